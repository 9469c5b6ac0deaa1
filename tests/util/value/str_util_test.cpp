#include <gtest/gtest.h>

#include <string>

#include "util/value/ctrl_connector.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
// Counts refreshes of the bound value.
class CCountingCtrl : public CPCtrl
{
public:
    void UpdateCtrlFromValue() override { ++updates; }
    int updates = 0;
};
} // namespace

TEST(StrUtil, Printf)
{
    EXPECT_EQ(FormatPrintf("%s=%04d", "konto", 42), "konto=0042");
    EXPECT_EQ(FormatPrintf("%s", ""), "");
    EXPECT_EQ(FormatResPrintf(-123456), ""); // no such text
    // A loaded text without '%' comes back as it is; with one it is a format.
    ASSERT_FALSE(LoadResString(737).empty());
    EXPECT_EQ(FormatResPrintf(737, "unused"), LoadResString(737));
    // 613 is "%s (%s):\r\n%s".
    EXPECT_EQ(FormatResPrintf(613, "a", "b", "c"), "a (b):\r\nc");
}

TEST(StrUtil, Joining)
{
    std::string target;
    AppendWithSeparator(target, "", ";");
    EXPECT_EQ(target, "");
    AppendWithSeparator(target, "a", ";");
    AppendWithSeparator(target, "", ";");
    AppendWithTab(target, "b");
    EXPECT_EQ(target, "a\tb");

    target = "a";
    EXPECT_TRUE(AppendTabSeparated(target, ""));
    EXPECT_EQ(target, "a\t");
    target.clear();
    EXPECT_TRUE(AppendSeparated(target, "x", ", "));
    EXPECT_TRUE(AppendSeparated(target, "", ", "));
    EXPECT_EQ(target, "x, ");
    EXPECT_EQ(AppendTab(target), "x, \t");
}

TEST(StrUtil, AppendWithCommaRefreshesTheBoundControl)
{
    CDString value;
    CCountingCtrl ctrl;
    value.Connect(&ctrl);
    const int before = ctrl.updates;
    AppendWithComma(value, "");
    EXPECT_EQ(ctrl.updates, before);
    AppendWithComma(value, "Kassa");
    AppendWithComma(value, "Bank");
    EXPECT_EQ(value.Text(), "Kassa, Bank");
    EXPECT_EQ(ctrl.updates, before + 2);
}

TEST(StrUtil, SmallEdits)
{
    EXPECT_EQ(RemoveAmpersands("a&&b&c"), "a&bc");
    EXPECT_EQ(RemoveAmpersands("&Avbryt&"), "Avbryt");

    std::string text = "\xC3\xA5rsredovisning";
    EXPECT_TRUE(UpperFirstChar(text));
    EXPECT_EQ(text, "\xC3\x85rsredovisning");
    EXPECT_TRUE(LowerFirstChar(text));
    EXPECT_EQ(text, "\xC3\xA5rsredovisning");
    std::string empty;
    EXPECT_FALSE(UpperFirstChar(empty));

    EXPECT_EQ(DropLeft("\xC3\xA5\xC3\xA4x", 2), "x");
    EXPECT_EQ(DropRight("x\xC3\xA5\xC3\xA4", 2), "x");
    EXPECT_EQ(DropLeft("abc", 3), "");
    EXPECT_EQ(DropRight("abc", 7), "");
    EXPECT_EQ(DropRight("abc", 0), "abc");

    EXPECT_TRUE(IsBlank(" \t\r\n"));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_FALSE(IsBlank(" x "));
    EXPECT_EQ(TrimWhite("\t a b \n"), "a b");

    for (const char* yes : {"", "120", "9"})
        EXPECT_TRUE(IsNumberWithoutLeadingZero(yes)) << yes;
    for (const char* no : {"0", "012", "12a", "-1", " 1"})
        EXPECT_FALSE(IsNumberWithoutLeadingZero(no)) << no;
}

TEST(StrUtil, AppendToLine80AndCopyText)
{
    std::string aring12;
    for (int i = 0; i < 12; ++i)
        aring12 += "\xC3\xA5";
    std::string line(70, 'x');
    EXPECT_EQ(AppendToLine80(line, aring12.c_str()), 70);
    EXPECT_EQ(line, std::string(70, 'x') + aring12.substr(0, 9 * 2)); // 79 characters, 88 bytes
    EXPECT_EQ(AppendToLine80(line, "more"), 88); // full at 79: nothing added
    EXPECT_EQ(line.size(), 88u);
    std::string full(80, 'x');
    EXPECT_EQ(AppendToLine80(full, "a"), -1);
    std::string some = "ab";
    EXPECT_EQ(AppendToLine80(some, nullptr), 2);
    EXPECT_EQ(some, "ab");

    char buffer[4] = {'?', '?', '?', '?'};
    CopyText("abcdef", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abc");
    CopyText("a\xC3\xA5\xC3\xA4", buffer, sizeof buffer); // å fits, ä would be split
    EXPECT_STREQ(buffer, "a\xC3\xA5");
    CopyText(nullptr, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

TEST(StrUtil, SplitPostalAddress)
{
    struct Case
    {
        const char* line;
        const char* postalCode;
        const char* town;
    };
    const Case cases[] = {
        {"SE-11122 Stockholm", "SE-111 22", "Stockholm"},
        {"111 22 Stockholm", "111 22", "Stockholm"},
        {"  11122   Stockholm  ", "111 22", "Stockholm"},
        {"S-41301 G\xC3\xB6teborg", "S-413 01", "G\xC3\xB6teborg"},
        {"se 41301 G\xC3\xB6teborg", "se413 01", "G\xC3\xB6teborg"},
        {"NO-0150 Oslo", "", "NO-0150 Oslo"},
        {"Stockholm", "", "Stockholm"},
        {"1234 Ort", "", "1234 Ort"},
        {"111 223 Ort", "", "111 223 Ort"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        std::string postalCode = "stale";
        std::string town = "stale";
        SplitPostalAddress(c.line, postalCode, town);
        EXPECT_EQ(postalCode, c.postalCode);
        EXPECT_EQ(town, c.town);
    }
}

TEST(StrUtil, SplitInTwo)
{
    struct Case
    {
        const char* text;
        bool swap;
        char separator;
        const char* primary;
        const char* secondary;
    };
    const Case cases[] = {
        {" Anna Maria  Svensson ", false, ' ', "Svensson", "Anna Maria"},
        {"Svensson", false, ' ', "Svensson", ""},
        {"Svensson, Anna", false, ',', "Anna", "Svensson"},
        {"Svensson, Anna", true, ',', "Svensson", "Anna"},
        {"Anna Svensson", true, ' ', "Anna", "Svensson"},
        {"Svensson,", false, ',', "Svensson,", ""},
        {"", false, ' ', "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::string primary = "stale";
        std::string secondary = "stale";
        SplitInTwo(c.text, c.swap, c.separator, primary, secondary);
        EXPECT_EQ(primary, c.primary);
        EXPECT_EQ(secondary, c.secondary);
    }
}
