/*
 * Feeds cell texts to FormatCellNumberText and compares what is printed: plain numbers are
 * regrouped and lose trailing decimal zeros, arithmetic is worked out, and other text comes back
 * unchanged. The last test calls EvaluateNumberExpression directly, whose result tells an invalid
 * expression from an empty one.
 */
#include "report/print/cell_number_text.h"

#include <gtest/gtest.h>

namespace
{
// A no-break space in UTF-8. It must stay a literal of its own between the digits: a hex escape
// takes in every hex digit that follows, so "\xA0000" would be read as one escape.
#define NBSP "\xC2\xA0"

struct Case
{
    const char* text;
    const char* printed;
};

TEST(FormatCellNumberText, NumbersAreWrittenInTheProgramsFormat)
{
    const Case cases[] = {
        {"1 000", "1" NBSP "000"},
        {"1" NBSP "000", "1" NBSP "000"},
        {"12,50", "12,5"},
        {"12,00", "12"},
        {"-1 000,50", "-1" NBSP "000,5"},
        {"1234567", "1" NBSP "234" NBSP "567"},
        {"0,000001", "0,000001"},
        {"", ""},
        {"   ", ""},
        {"ord", "ord"},
        {"12 kr", "12 kr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCellNumberText(c.text), c.printed) << c.text;
}

TEST(FormatCellNumberText, ExpressionsBindMultiplicationAndDivisionFirst)
{
    // Operators of equal rank go from left to right: 8/4*2 is 4, not 1, and 10-5-3 is 2, not 8.
    // Quotients are rounded to six decimals, so 2/3 ends in a 7.
    const Case cases[] = {
        {"2*3+4", "10"},
        {"2+3*4", "14"},
        {"8/4*2", "4"},
        {"10-5-3", "2"},
        {"1-2*3+4", "-1"},
        {"10-6/2-1", "6"},
        {"12/2/3", "2"},
        {"2*3/4*5", "7,5"},
        {"1+2-3", "0"},
        {"--5", "5"},
        {"3--2", "5"},
        {"(2+3)*4", "20"},
        {"2*(3+4)", "14"},
        {"-(2+3)", "-5"},
        {"((1+1)*(2+2))/4", "2"},
        {"10/4", "2,5"},
        {"1/3", "0,333333"},
        {"2/3", "0,666667"},
        {"1 000 + 500,25", "1" NBSP "500,25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCellNumberText(c.text), c.printed) << c.text;
}

TEST(FormatCellNumberText, ProductsAreExactAndRoundedHalfAwayFromZero)
{
    // 0,000003*0,5 is 0,0000015 and rounds up to 0,000002, while -0,0000005 goes to -0,000001. The
    // first case has sixteen digits; a double of that size could not hold its sixth decimal.
    const Case cases[] = {
        {"9999999999,999999*1", "9" NBSP "999" NBSP "999" NBSP "999,999999"},
        {"0,000003*0,5", "0,000002"},
        {"-0,000001*0,5", "-0,000001"},
        {"0,000001*0,4", "0"},
        {"1,000001*1,000001", "1,000002"},
        {"123456789,123456*100", "12" NBSP "345" NBSP "678" NBSP "912,3456"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCellNumberText(c.text), c.printed) << c.text;
}

TEST(EvaluateNumberExpression, ImpossibleExpressionsAreInvalidNotZero)
{
    const char* cases[] = {"5/0", "5/(2-2)", "0/0", "()", "(2+3", "2*(", "((1)", "(abc)+1", "1)", "5/",
                           "9999999999999*9999999999999"};
    for (const char* text : cases)
    {
        EXPECT_TRUE(EvaluateNumberExpression(text).IsInvalid()) << text;
        // Text that can't be worked out is printed as typed, so 5/0 stays "5/0" in the cell.
        EXPECT_EQ(FormatCellNumberText(text), text) << text;
    }
    EXPECT_TRUE(EvaluateNumberExpression("").IsEmpty());
    // The parentheses are balanced around a plain 1, yet the result is invalid: nesting this deep
    // is refused.
    std::string deep(200, '(');
    deep += "1";
    deep += std::string(200, ')');
    EXPECT_TRUE(EvaluateNumberExpression(deep).IsInvalid());
}
} // namespace
