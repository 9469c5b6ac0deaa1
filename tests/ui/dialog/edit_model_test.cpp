/*
 * Checks the rules of an edit field as plain functions on text and flags, without a window. The
 * flags choose the kind of field, and the kind decides which characters may be typed, whether a
 * text is valid, how it steps up or down and how a paste is cleaned. Most tests run a table of
 * cases through one function, and the failure message names the flags or the text of the case.
 */
#include "ui/dialog/edit_model.h"

#include <gtest/gtest.h>

#include "util/value/clock.h"

namespace
{
// The low digits select the kind. The cases add 0x40 to refuse a minus sign and 0x80 to admit a
// plus sign.
constexpr unsigned kText = 0x401;
constexpr unsigned kInt = 0x402;
constexpr unsigned kDate = 0x406;
constexpr unsigned kTime = 0x407;
constexpr unsigned kNum2 = 0x40A;
constexpr unsigned kOrgNo = 0x410;

struct SValidCase
{
    unsigned flags;
    const char* text;
    bool valid;
};

TEST(EditModel, JudgesTextByKind)
{
    // An empty text is valid for integers, dates and times but not for kOrgNo. The check digit
    // there is a Luhn digit: 556036-079 sums to 37, so 3 completes it and 4 fails. For 550101-123
    // the sum is 18, which needs 2, so the number ending in 1 fails.
    const SValidCase cases[] = {
        {kInt, "", true},
        {kInt, "-12", true},
        {kInt | 0x40, "-12", false},
        {kInt, "+12", false},
        {kInt | 0x80, "+12", true},
        {kInt, "12a", false},
        {kInt, "-", false},
        {kNum2, "12,75", true},
        {kNum2, "12,7,5", false},
        // A grouped display text is the same valid value.
        {kNum2, "1\u00A0234,56", true},
        {kNum2, "1 234,56", true},
        {kInt, "1\u00A0234", true},
        // Organisation and personal numbers: both forms, check digit, nothing after.
        {kOrgNo, "556036-0793", true},
        {kOrgNo, "5560360793", true},
        {kOrgNo, "19550101-1231", false},
        {kOrgNo, "5560360793XYZ", false},
        {kOrgNo, "556036-0794", false},
        {kOrgNo, "556036-079", false},
        {kOrgNo, "", false},
        // Dates and times: empty or parsable.
        {kDate, "", true},
        {kDate, "2024-12-31", true},
        {kDate, "2024-13-31", false},
        {kDate, "skräp", false},
        {kTime, "", true},
        {kTime, "08:30", true},
        {kTime, "25:99", false},
        {kText, "vad som helst", true},
    };
    for (const SValidCase& c : cases)
        EXPECT_EQ(IsEditTextValid(c.flags, c.text), c.valid) << std::hex << c.flags << " '" << c.text << "'";
}

TEST(EditModel, PersonalNumberWithCenturyIsValid)
{
    // 19811218-9876: a well-formed twelve-digit number with a correct check digit.
    EXPECT_TRUE(IsEditTextValid(kOrgNo, "19811218-9876"));
    // Kind 0x411 takes the form without century. The digits 811218-987 sum to 44, so the check
    // digit is 6 with or without the century.
    EXPECT_TRUE(IsEditTextValid(0x411, "811218-9876"));
}

struct SCharCase
{
    unsigned flags;
    const char* text;
    // Control keys arrive as character codes: 3 is Ctrl+C, 8 Backspace, 22 Ctrl+V and 26 Ctrl+Z.
    char32_t ch;
    bool ctrl;
    bool allowed;
};

TEST(EditModel, FiltersCharactersByKind)
{
    // The text already in the field matters too: a dash may follow 556036, but a second one is
    // refused.
    const SCharCase cases[] = {
        {kInt, "", U'-', false, true},
        {kInt | 0x40, "", U'-', false, false},
        {kInt, "", U'+', false, false},
        {kInt | 0x80, "", U'+', false, true},
        {kInt, "", U',', false, false},
        {kNum2, "1", U',', false, true},
        {kNum2, "1", U'a', false, false},
        {kDate, "", U'/', false, true},
        {kDate, "", U'.', false, false},
        {kTime, "", U':', false, true},
        {kOrgNo, "556036", U'-', false, true},
        {kOrgNo, "556036-", U'-', false, false},
        {kOrgNo, "", U'a', false, false},
        {kText, "", U'å', false, true},
        // Read-only: copying and Tab only.
        {0x801, "", U'a', false, false},
        {0x801, "", 3, true, true},
        {0x801, "", 22, true, false},
        {kText, "", 22, true, true},
        {kText, "", 8, false, true},
    };
    for (const SCharCase& c : cases)
        EXPECT_EQ(IsCharAllowed(false, c.flags, c.text, c.ch, c.ctrl), c.allowed)
            << std::hex << c.flags << " char " << static_cast<int>(c.ch);
    // Ctrl+Z passes or fails on the first argument alone, with the same flags and text.
    EXPECT_FALSE(IsCharAllowed(false, kText, "", 26, true));
    EXPECT_TRUE(IsCharAllowed(true, kText, "", 26, true));
}

TEST(EditModel, ClassifiesKeys)
{
    EXPECT_EQ(ClassifyChar(3, true, false), KEYCLASS_COPY);
    EXPECT_EQ(ClassifyChar(22, true, false), KEYCLASS_CHANGE);
    EXPECT_EQ(ClassifyChar(26, true, false), KEYCLASS_NONE);
    EXPECT_EQ(ClassifyChar(U'a', false, false), KEYCLASS_CHANGE);
    // A control code without Ctrl is not text, so it does not count as a change.
    EXPECT_EQ(ClassifyChar(1, false, false), KEYCLASS_NONE);
    EXPECT_EQ(ClassifyKeyDown(EEditKey::Delete, false, false, false, false), KEYCLASS_ASK);
    // Up concerns the edit model only when the last argument is set; otherwise it is left alone.
    EXPECT_EQ(ClassifyKeyDown(EEditKey::Up, false, false, false, false), KEYCLASS_NONE);
    EXPECT_EQ(ClassifyKeyDown(EEditKey::Up, false, false, false, true), KEYCLASS_ASK);
    EXPECT_EQ(ClassifyKeyDown(EEditKey::Insert, false, true, false, false), KEYCLASS_ASK);
}

struct SStepCase
{
    unsigned flags;
    const char* text;
    int step;
    // 0 means no limit; otherwise the result may have at most this many characters, so 99 cannot
    // step to 100 under a limit of 2.
    int limit;
    const char* expected; // null: nothing changes
};

TEST(EditModel, StepsNumbersKeepingDecimals)
{
    // A step adds whole units and keeps the decimals, while grouping is dropped: 1 234,50 less 1
    // is 1233,50. An empty integer counts as 0, and dates step by days across the year end. Where
    // the result would break the field's rules, as -0,75 does under 0x40, nothing is returned.
    const SStepCase cases[] = {
        {kNum2, "12,75", 1, 0, "13,75"},
        {kNum2, "1\u00A0234,50", -1, 0, "1233,50"},
        {kNum2, "0,25", -1, 0, "-0,75"},
        {kNum2 | 0x40, "0,25", -1, 0, nullptr},
        {kInt, "", 1, 0, "1"},
        {kInt, "99", 1, 2, nullptr},
        {kInt, "5", 0, 0, nullptr},
        {kText, "41", 1, 0, "42"},
        {kText, "abc", 1, 0, nullptr},
        {kText, "-", 1, 0, nullptr},
        {kDate, "2024-12-31", 1, 0, "2025-01-01"},
        {kOrgNo, "5560360793", 1, 0, nullptr},
    };
    for (const SStepCase& c : cases)
    {
        const auto result = StepEditText(c.flags, c.text, c.step, c.limit);
        // A null expectation is handled apart, because comparing a string with a null pointer is
        // undefined.
        if (c.expected == nullptr)
            EXPECT_FALSE(result.has_value()) << c.text;
        else
            EXPECT_EQ(result.value_or("<none>"), c.expected) << c.text;
    }
}

TEST(EditModel, SteppingAnUnparsableDateGivesToday)
{
    // The clock is fixed for this scope. Both directions give today itself, so the step is not
    // applied to the substituted date.
    CScopedFixedClock clock({2025, 3, 14, 10, 0, 0, 0});
    EXPECT_EQ(StepEditText(kDate, "", 1, 0).value_or(""), "2025-03-14");
    EXPECT_EQ(StepEditText(kDate, "32/13", -1, 0).value_or(""), "2025-03-14");
}

TEST(EditModel, AppendsDashAfterSixDigitsWithoutCentury)
{
    EXPECT_TRUE(NeedsAutomaticDash(EDITKIND_ORGNO, "556036", 6, 6));
    // 195501 starts like a year with its century, so the date may need two more digits before the
    // dash.
    EXPECT_FALSE(NeedsAutomaticDash(EDITKIND_ORGNO, "195501", 6, 6));
    EXPECT_FALSE(NeedsAutomaticDash(EDITKIND_ORGNO, "556036", 3, 3));
    EXPECT_FALSE(NeedsAutomaticDash(EDITKIND_ORGNO, "55603", 5, 5));
    EXPECT_FALSE(NeedsAutomaticDash(EDITKIND_TEXT, "556036", 6, 6));
}

TEST(EditModel, CleansPastedText)
{
    // In a single-line text CR and LF become one space each, and a tab becomes four. Numeric kinds
    // drop the line break instead, so 1 and 2 join as 12.
    EXPECT_EQ(CleanPastedText("a\r\nb", false, EDITKIND_TEXT), "a  b");
    EXPECT_EQ(CleanPastedText("1\r\n2", false, EDITKIND_NUM0 + 2), "12");
    EXPECT_EQ(CleanPastedText("a\tb", false, EDITKIND_TEXT), "a    b");
    EXPECT_EQ(CleanPastedText("a\r\nb", true, EDITKIND_TEXT), "a\r\nb");
}

TEST(EditModel, MergesStyleFlags)
{
    // The kind is replaced, not combined: OR-ing 0x401 with 0x0A would give 0x40B. In the same way
    // 0x800 displaces 0x400, and a style of 0 falls back to 0x401.
    EXPECT_EQ(MergeEditStyle(0x401, 0x0A), 0x40Au);
    EXPECT_EQ(MergeEditStyle(0x40A, 0x800), 0x80Au);
    EXPECT_EQ(MergeEditStyle(0, 0), 0x401u);
    EXPECT_EQ(MergeEditStyle(0x401, 0x40 | 0x402), 0x442u);
    EXPECT_TRUE(IsReadOnlyStyle(0x801));
    EXPECT_FALSE(IsReadOnlyStyle(0xC01));
}

TEST(EditModel, EditFormAndSmallAnswers)
{
    EXPECT_EQ(GetEditForm(EDITKIND_NUM0 + 2, "1\u00A0234,56"), "1234,56");
    EXPECT_EQ(GetEditForm(EDITKIND_TEXT, "1\u00A0234"), "1\u00A0234");
    EXPECT_EQ(StrToIntNoSep("1\u00A0234,9"), 1234);
    // Too large a number stops at the largest int instead of wrapping, even with 200 digits.
    EXPECT_EQ(StrToIntNoSep("99999999999999999999"), 2147483647);
    EXPECT_EQ(StrToIntNoSep(std::string(200, '7')), 2147483647);
    // A negative target answers its positive value unconditionally, a positive one only when the
    // flag is true.
    EXPECT_EQ(EnterTargetAnswer(-5, false), 5);
    EXPECT_EQ(EnterTargetAnswer(5, false), 0);
    EXPECT_EQ(EnterTargetAnswer(5, true), 5);
    EXPECT_EQ(EditColorKind(true, 0, 0x801), 2);
    EXPECT_EQ(EditColorKind(false, 4, 0x401), 2);
    EXPECT_EQ(EditColorKind(true, 4, 0x401), 4);
    // -1 leaves the alignment to the kind, which puts numbers to the right; 2 asks for the right
    // side whatever the kind.
    EXPECT_TRUE(IsRightAligned(-1, EDITKIND_NUM0 + 2));
    EXPECT_FALSE(IsRightAligned(-1, EDITKIND_DATE));
    EXPECT_TRUE(IsRightAligned(2, EDITKIND_TEXT));
}
} // namespace
