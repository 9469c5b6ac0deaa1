#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "util/value/format.h"
#include "util/value/format_report.h"

namespace {

// A value type that records what the formatter hands it and answers with a
// text of its own choosing.
class CRecordingValue : public CPFormatBaseClass
{
public:
    explicit CRecordingValue(std::string answer) : m_answer(std::move(answer)) {}

    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override
    {
        m_directive = directive;
        m_directiveLength = directiveLength;
        m_conversion = conversion;
        m_modifier = modifier;
        ++m_calls;
        out = m_conversion == 'N' ? m_answer : std::string(kUnservedFormatText);
        return out;
    }

    std::string m_answer;
    mutable std::string m_directive;
    mutable int m_directiveLength = 0;
    mutable char m_conversion = 0;
    mutable char m_modifier = 0;
    mutable int m_calls = 0;
};

struct FormatCase
{
    const char* name;
    std::string result;
    std::string expected;
    std::vector<std::string> reports; // messages expected, in order
};

class FormatterTest : public ::testing::Test
{
protected:
    // The message part of each report captured so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const std::string& report : m_capture.Reports())
        {
            const std::size_t lineEnd = report.find("\r\n");
            messages.push_back(lineEnd == std::string::npos ? report : report.substr(lineEnd + 2));
        }
        return messages;
    }

    CScopedAssertReportCapture m_capture;
};

const std::string kShortMsg = "Typprefixet 'h' saknas vid datatypen short.";
const std::string kCharMsg =
    "Tecken kommer att skrivas ut som tal! För att slippa varning gör en explicit cast till int.";
const std::string kIntMsg = "Felktigt typprefix vid datatyperna int/long.";
const std::string kI64Msg = "Typprefixet I64 stöds ej.";
const std::string kBadDirectiveMsg = "Felaktig formatangivelse.";

} // namespace

TEST_F(FormatterTest, BuiltInArgumentsAgainstTheirDirectives)
{
    const unsigned short big = 40000;
    const short negative = -5;
    const FormatCase cases[] = {
        {"percent", FormatArgs("100%%", 1), "100%", {}},
        {"lone percent at end", FormatArgs("50 %", 1), "50 ", {}},
        {"int", FormatArgs("%d, %s", 12, "tolv"), "12, tolv", {}},
        {"int width flags", FormatArgs("[%-5d|%05d|%+d|%x|%X|%o]", 42, 42, 42, 255, 255, 8),
         "[42   |00042|+42|ff|FF|10]", {}},
        {"int with l is 32 bits", FormatArgs("%ld", -7), "-7", {}},
        {"int machine form", FormatArgs("%08md", -1234), "-1234", {}},
        {"int with h", FormatArgs("%hd", 5), "###", {kIntMsg}},
        {"int with m and x", FormatArgs("%mx", 5), "###", {kIntMsg}},
        {"int with s", FormatArgs("%s", 5), "###", {}},
        {"text with d", FormatArgs("%d", "x"), "###", {}},
        {"unsigned", FormatArgs("%u", 4000000000u), "4000000000", {}},
        {"short without h", FormatArgs("%d", negative), "-5", {kShortMsg}},
        {"short with h", FormatArgs("%hd", negative), "-5", {}},
        {"unsigned short with hu", FormatArgs("%hu", big), "40000", {}},
        // Widened without its sign: 40000, not 4294941760.
        {"unsigned short with u", FormatArgs("%u", big), "40000", {kShortMsg}},
        {"char as number", FormatArgs("%d", 'A'), "65", {kCharMsg}},
        {"char as hex", FormatArgs("%x", 'A'), "41", {kCharMsg}},
        {"char", FormatArgs("%c", 'A'), "A", {}},
        {"char NUL", FormatArgs("[%c]", '\0'), "[]", {}},
        {"char with width", FormatArgs("%3c", 'A'), "###", {}},
        {"char with lc and width", FormatArgs("%3lc", 'A'), "A", {}},
        {"char XML form", FormatArgs("%mc", '<'), "&lt;", {}},
        {"char with s", FormatArgs("%s", 'A'), "###", {}},
        {"char Windows-1252 byte", FormatArgs("%c", static_cast<unsigned char>(0xE5)), "å", {}},
        {"char as number with h", FormatArgs("%hd", 'A'), "###", {kCharMsg, kIntMsg}},
        {"double fixed", FormatArgs("%.2f", 3.14159), "3.14", {}},
        {"double exponent", FormatArgs("%E", 1234.5), "1.234500E+03", {}},
        {"double with d", FormatArgs("%d", 2.5), "###", {}},
        {"text width refused", FormatArgs("%-20s|", "abc"), "###|", {}},
        {"text width ignored with l", FormatArgs("%-20ls|", "abc"), "abc|", {}},
        {"text XML form", FormatArgs("%ms", "  a<b & 'c' \"d\"\t "), "a&lt;b &amp; &#x27;c&#x27; &quot;d&quot;", {}},
        {"null text", FormatArgs("[%s]", static_cast<const char*>(nullptr)), "[]", {}},
        {"I64 prefix", FormatArgs("%I64d", 5), "###", {kI64Msg}},
        {"percent as conversion", FormatArgs("%5%", 5), "###", {kBadDirectiveMsg}},
        {"q refused silently", FormatArgs("%qd", 5), "###", {}},
        {"long is 64 bits", FormatArgs("%d", 5000000000L), "5000000000", {}},
        {"size_t", FormatArgs("%u", static_cast<std::size_t>(18446744073709551615ull)), "18446744073709551615", {}},
        {"unsafe directive", FormatArgs("%*d", 5), "###", {}},
        {"huge width", FormatArgs("%99999d", 5), "###", {}},
    };
    for (const FormatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
    // Reports arrive in the order of the cases; check them as one list.
    std::vector<std::string> expectedReports;
    for (const FormatCase& c : cases)
        expectedReports.insert(expectedReports.end(), c.reports.begin(), c.reports.end());
    EXPECT_EQ(Messages(), expectedReports);
}

TEST_F(FormatterTest, WalkRules)
{
    // Too few arguments: the rest of a directive is copied as text.
    EXPECT_EQ(FormatArgs("%d %5.2f", 1), "1 5.2f");
    // Too many: surplus arguments leave no trace.
    EXPECT_EQ(FormatArgs("%d", 1, 2, 3), "1");
    // A directive without a conversion letter runs to the end of the format.
    EXPECT_EQ(FormatArgs("5% rabatt", 7), "5###");
    // A directive longer than 28 characters: "###" for every remaining
    // argument, then the characters after the '%' as text.
    const std::string longDirective = "%" + std::string(28, '1') + "d"; // 30 characters
    EXPECT_EQ(FormatArgs(longDirective, 1, 2, 3), "#########" + longDirective.substr(1));
    // 28 characters is still a directive.
    const std::string directive28 = "%" + std::string(24, '0') + "26d";
    EXPECT_EQ(FormatArgs("[" + directive28 + "]", 7), "[" + std::string(25, '0') + "7]");
    EXPECT_TRUE(m_capture.Reports().empty());
}

TEST_F(FormatterTest, ValueTypesFormatThemselvesOnceWithTheWholeDirective)
{
    CRecordingValue value("1 234,50");
    EXPECT_EQ(FormatArgs("Summa: %2hN kr", value), "Summa: 1 234,50 kr");
    EXPECT_EQ(value.m_directive, "%2hN");
    EXPECT_EQ(value.m_directiveLength, 4);
    EXPECT_EQ(value.m_conversion, 'N');
    EXPECT_EQ(value.m_modifier, 'h');
    EXPECT_EQ(value.m_calls, 1); // measured and built from one formatting

    EXPECT_EQ(FormatArgs("%N", value), "1 234,50");
    EXPECT_EQ(value.m_modifier, ' ');
    // The value decides what it serves; 'q' never reaches it.
    EXPECT_EQ(FormatArgs("%D", value), "###");
    const int callsBefore = value.m_calls;
    EXPECT_EQ(FormatArgs("%qN", value), "###");
    EXPECT_EQ(value.m_calls, callsBefore);
    // Built-in arguments do not serve the value types' letters.
    EXPECT_EQ(FormatArgs("%N|%D|%T|%O", 1, 2.0, "x", 3), "###|###|###|###");
}

TEST_F(FormatterTest, BoundTextFormatsAsItsText)
{
    CDString bound("Kassa");
    EXPECT_EQ(FormatArgs("%s!", bound), "Kassa!");
}

TEST_F(FormatterTest, ContainerMeasuresWhatItBuilds)
{
    CPFContainer c(3.5);
    EXPECT_EQ(c.GetFormattedLength("%08.3f"), 8);
    EXPECT_EQ(c.GetText(), "0003.500");
    EXPECT_EQ(c.GetTag(), CPFContainer::TAG_TEXT);
}

TEST_F(FormatterTest, ThirtyOneArgumentsInOrder)
{
    std::string format;
    std::string expected;
    for (int i = 1; i <= 31; ++i)
    {
        format += "%d,";
        expected += std::to_string(i) + ",";
    }
    EXPECT_EQ(FormatArgs(format, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                         23, 24, 25, 26, 27, 28, 29, 30, 31),
              expected);
}

TEST_F(FormatterTest, FormatResArgsUsesTheStringTable)
{
    EXPECT_EQ(FormatResArgs(613, "a", "b", "c"), "a (b):\r\nc");
    // An id without a text gives an empty result and formats nothing.
    CRecordingValue value("x");
    EXPECT_EQ(FormatResArgs(64999, value, 1), "");
    EXPECT_EQ(value.m_calls, 0);
}

TEST_F(FormatterTest, FormatPiecesJoinsThePieces)
{
    EXPECT_EQ(FormatPieces("%s\t", "1910", "%d\t", 5, "%.1f", 2.25), "1910\t5\t2.2");
    // Closing piece after the last argument.
    EXPECT_EQ(FormatPieces("%d", 12, " kr"), "12 kr");
    // Pieces pair with arguments by position only.
    EXPECT_EQ(FormatPieces("%s", "a", "\t", "b"), "a\t");
    // Piece 0 an id without a text: the next piece's directive takes argument 0.
    EXPECT_EQ(FormatPieces(64999, "x", "\t%s", "y"), "\tx");
    // Piece 0 from the string table.
    EXPECT_EQ(FormatPieces(613, "a", "", "b", "", "c"), "a (b):\r\nc");
    // All pieces null.
    EXPECT_EQ(FormatPieces(nullptr, 1, static_cast<const char*>(nullptr), 2), "");
}

TEST(AssertReport, PlaceTextAndDefaultSink)
{
    CScopedAssertReportCapture capture;
    ReportAssertFailure("src/x.cpp", 42, "Fel.", "Func");
    ReportAssertFailure("src/x.cpp", 7, "Fel.", nullptr);
    ASSERT_EQ(capture.Reports().size(), 2u);
    EXPECT_EQ(capture.Reports()[0], "src/x.cpp (42, Func):\r\nFel.");
    EXPECT_EQ(capture.Reports()[1], "src/x.cpp (7):\r\nFel.");
}

TEST(AssertReport, FormatterReportNamesItsFunction)
{
    CScopedAssertReportCapture capture;
    FormatArgs("%I64d", 1);
    ASSERT_EQ(capture.Reports().size(), 1u);
    EXPECT_NE(capture.Reports()[0].find(", CPFContainer::GetFormattedLength):\r\n"), std::string::npos);
}

// Arbitrary formats against every kind of argument: nothing may crash or
// read an argument wider than it is (run under the sanitizers to see the
// latter), and unsafe printf features ('*', '$', 'n') never get through.
TEST(FormatterStress, ArbitraryFormatsAreSafe)
{
    CScopedAssertReportCapture capture;
    std::mt19937 rng(12345);
    const std::string alphabet = "%%%%%-+ #0123456789.*$hlLqmIdiouXxEefgGSsNDTOcCnpaz \t";
    for (int round = 0; round < 20000; ++round)
    {
        std::string format;
        const int length = static_cast<int>(rng() % 40);
        for (int i = 0; i < length; ++i)
            format += alphabet[rng() % alphabet.size()];
        const std::string result = FormatArgs(format, 1, -2.5, "txt", 'c', static_cast<unsigned short>(40000),
                                              static_cast<short>(-3), 7u, 9L, static_cast<unsigned char>(200));
        ASSERT_LT(result.size(), 20000u) << format;
    }
}
