/*
 * Tests the text functions that read and edit account formulas. A term stands between two # signs:
 * B or K for the kind of account, an optional F for the previous year, an optional - or ! for the
 * sign, then accounts and intervals separated by commas. The functions take a formula and return a
 * new text or an answer about it, so the tests are mostly tables of input and expected output.
 */
#include "report/editor/trace_formula.h"

#include <gtest/gtest.h>

TEST(TraceFormula, ChoicesChangeOnlyTheTermFlags)
{
    // A choice is applied to each term of the formula, as the two-term rows show. The signs - and
    // ! replace each other, so "#B!3000#" reversed becomes "#B-3000#", and a flag already there is
    // not added twice. "#BFF#" starts like a term but has no account number, so it is left alone.
    const struct
    {
        const char* formula;
        ETermChoice choice;
        const char* expected;
    } cases[] = {
        {"#B3000..3999#", ETermChoice::PreviousYear, "#BF3000..3999#"},
        {"#BF3000..3999#", ETermChoice::CurrentYear, "#B3000..3999#"},
        {"#B3000..3999#", ETermChoice::CustomerAccounts, "#K3000..3999#"},
        {"#KF-3000#", ETermChoice::BaseAccounts, "#BF-3000#"},
        {"#B3000#", ETermChoice::ReverseSign, "#B-3000#"},
        {"#B!3000#", ETermChoice::ReverseSign, "#B-3000#"},
        {"#B-3000#", ETermChoice::KeepSign, "#B!3000#"},
        {"#B-3000#", ETermChoice::NoReverseSign, "#B3000#"},
        // Operators, other placeholders and texts stay as they are.
        {"#B3000..3999#-#K4000#", ETermChoice::NoReverseSign, "#B3000..3999#-#K4000#"},
        {"#B3000#-#K4000#", ETermChoice::PreviousYear, "#BF3000#-#KF4000#"},
        {"#BFF#+#B3000#", ETermChoice::PreviousYear, "#BFF#+#BF3000#"},
        {"#Årets resultat#-#B8999#", ETermChoice::CustomerAccounts, "#Årets resultat#-#K8999#"},
        {"#BF3000#", ETermChoice::PreviousYear, "#BF3000#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyTermChoice(c.formula, c.choice), c.expected) << c.formula;
    // The flags come from the last term, KF!: not base accounts, previous year, no reversed sign,
    // sign kept. The first term would give other values.
    EXPECT_EQ(LastTermFlags("#B3000#-#KF!4000#"), (CTermFlags{false, true, false, true}));
    EXPECT_EQ(LastTermFlags(""), CTermFlags());
}

TEST(TraceFormula, IntervalsAddedChangedAndRemoved)
{
    // An empty formula gets a new term, built from the flags: K, F and - in that order.
    EXPECT_EQ(AddIntervalToFormula("", "3000..3999", {false, true, true, false}), "#KF-3000..3999#");
    // An existing term is extended after a comma and keeps its own letters.
    EXPECT_EQ(AddIntervalToFormula("#B3000..3999#", "4000..4999", {}), "#B3000..3999,4000..4999#");
    // The empty place between the two commas is skipped, not listed as an interval.
    EXPECT_EQ(FormulaIntervals("#B3000..3999,,4010#"), (std::vector<std::string>{"3000..3999", "4010"}));
    // A formula of several terms lists the intervals of each.
    EXPECT_EQ(FormulaIntervals("#K3000..3999#-#KF4000..4999,5010#"),
              (std::vector<std::string>{"3000..3999", "4000..4999", "5010"}));
    // A single account is not the low end of an interval.
    EXPECT_EQ(ReplaceIntervalInFormula("#B3000..3999,3000#", "3000", "3010"), "#B3000..3999,3010#");
    // An empty replacement removes the interval together with one comma, whether it stands first
    // or last, so none is left dangling.
    EXPECT_EQ(ReplaceIntervalInFormula("#B3000..3999,4010#", "3000..3999", ""), "#B4010#");
    EXPECT_EQ(ReplaceIntervalInFormula("#B3000..3999,4010#", "4010", ""), "#B3000..3999#");
    // An interval the formula does not hold changes nothing.
    EXPECT_EQ(ReplaceIntervalInFormula("#B4010#", "5000", ""), "#B4010#");
}

// Which cell texts the trace can show in full, and which intervals meet the
// formula's others (the changed one left out).
TEST(TraceFormula, TraceFormulasAndOverlappingIntervals)
{
    // At least one account term is needed, and each placeholder must be one: a single named value
    // is enough to refuse the formula, and so is a # that is never closed. Plain arithmetic around
    // the terms, such as *2, is accepted.
    const struct
    {
        const char* formula;
        bool trace;
    } formulas[] = {
        {"#B3000..3999#", true},
        {"#KF-3000..3999,4010#-#B!8999#", true},
        {"#B3000#*2", true},
        {"", false},
        {"1250", false},
        {"#Årets resultat#", false},
        {"#Årets resultat#-#B8999#", false},
        {"#B3000#+#", false},
    };
    for (const auto& c : formulas)
        EXPECT_EQ(IsTraceFormula(c.formula), c.trace) << c.formula;

    // Both ends belong to an interval: 3999 meets 3000..3999, while 4000..4999 does not. Leaving
    // out the changed interval spares only that one, so 3500 in place of 4010 still meets
    // 3000..3999.
    const struct
    {
        const char* formula;
        const char* interval;
        const char* changed;
        bool overlaps;
    } intervals[] = {
        {"#B3000..3999#", "3500..4500", "", true},
        {"#B3000..3999#", "3999", "", true},
        {"#B3000..3999#", "4000..4999", "", false},
        {"#B3000..3999,4010#", "4005..4010", "", true},
        {"#B3000..3999,4010#", "4011..4020", "", false},
        // The interval being changed does not count against itself.
        {"#B3000..3999#", "3000..3499", "3000..3999", false},
        {"#B3000..3999,4010#", "3500", "4010", true},
        {"", "3000..3999", "", false},
    };
    for (const auto& c : intervals)
        EXPECT_EQ(IntervalOverlapsFormula(c.formula, c.interval, c.changed), c.overlaps)
            << c.formula << " " << c.interval << " " << c.changed;
}
