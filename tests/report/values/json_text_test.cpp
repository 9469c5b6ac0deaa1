// The text helpers of the submission JSON: escaping, dates, line building.

#include "report/values/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
TEST(JsonText, EscapeGivesTheTwoCharacterFormsAndValidUtf8)
{
    // input, expected inside of the JSON string
    const std::pair<std::string, std::string> cases[] = {
        {"a\\b", "a\\\\b"},
        {"1/2", "1\\/2"},
        {"sa \"ja\"", "sa \\\"ja\\\""},
        {"rad 1\r\nrad 2", "rad 1\\nrad 2"},
        {"a\tb", "a\\tb"},
        {"lone\nlf", "lone\\nlf"},
        {"lone\rcr", "lone\\rcr"},
        {std::string("nul\0x", 5), "nul\\u0000x"},
        {"\x01\x1f", "\\u0001\\u001f"},
        {"Årsredovisning för Bäck & Öst", "Årsredovisning för Bäck & Öst"},
        {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
        {"cut \xC3", "cut \xEF\xBF\xBD"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases)
    {
        const std::string escaped = EscapeJsonText(input);
        EXPECT_EQ(escaped, expected) << input;
        // The result is always the inside of a valid JSON string.
        const nlohmann::json parsed = nlohmann::json::parse("\"" + escaped + "\"");
        EXPECT_TRUE(parsed.is_string());
    }
    // Round trip of text that is valid UTF-8: what was escaped comes back
    // (CR LF comes back as LF: one line break on the wire).
    const std::string text = "Ö \"x\" \\ / \t\r";
    EXPECT_EQ(nlohmann::json::parse("\"" + EscapeJsonText(text) + "\"").get<std::string>(), text);
}

TEST(JsonText, LinesIndentByLevelAndBreakWithCrLf)
{
    EXPECT_EQ(JsonIndent(0), "");
    EXPECT_EQ(JsonIndent(1), "  ");
    EXPECT_EQ(JsonIndent(4), "        ");
    EXPECT_EQ(JsonIndent(5), "");
    EXPECT_EQ(JsonIndent(-1), "");
    std::string buffer;
    AppendJsonLine(1, "{", buffer);
    AppendJsonLine(2, "\"a\": 1", buffer);
    AppendJsonLine(0, "}", buffer);
    EXPECT_EQ(buffer, "  {\r\n    \"a\": 1\r\n}");
}

TEST(JsonText, DatesAndValueComparison)
{
    EXPECT_EQ(ToIsoDateTimeText("2024-12-31"), "2024-12-31T00:00:00");
    EXPECT_EQ(ToIsoDateTimeText("2023-02-29"), "");
    EXPECT_EQ(ToIsoDateTimeText("#"), "");
    EXPECT_EQ(ToIsoDateTimeText(""), "");
    EXPECT_EQ(ToIsoDateTimeText("20241231"), "");
    EXPECT_TRUE(AreDatesValid("2024-01-01", "2024-12-31"));
    EXPECT_FALSE(AreDatesValid("2024-01-01", ""));
    const std::string now = CurrentUtcTimestampText();
    ASSERT_EQ(now.size(), 19u);
    EXPECT_EQ(now[10], 'T');
    EXPECT_TRUE(IsDateText(now.substr(0, 10)));

    EXPECT_TRUE(EqualValueTexts("0", ""));
    EXPECT_TRUE(EqualValueTexts("Styrelsen", "STYRELSEN"));
    EXPECT_FALSE(EqualValueTexts("5", "50"));
    EXPECT_EQ(NormalizeBalanceKey("Aktiekapital_Ingaende:1"), "Aktiekapital_Ingaende");
    EXPECT_EQ(NormalizeBalanceKey("Lista#Namn:1"), "Lista#Namn:1");
}
} // namespace
