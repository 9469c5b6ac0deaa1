#pragma once

#include <string>
#include <vector>

// Editing of account-term formulas of report cells ("#" + "K"/"B" + "F"? +
// "-"/"!"? + interval list + "#", terms joined by operators). The choices
// of the trace dialog change only the flags of the terms, never operators,
// numbers or other placeholders.
struct CTermFlags
{
    bool baseAccounts = true;  // B, else K
    bool previousYear = false; // F
    bool reverseSign = false;  // -
    bool keepSign = false;     // !
    bool operator==(const CTermFlags&) const = default;
};

// One account term found in a formula.
struct CAccountTerm
{
    std::size_t begin = 0; // the opening "#"
    std::size_t end = 0;   // one past the closing "#"
    CTermFlags flags;
    std::string intervals; // "3000..3999,4010"
};

std::vector<CAccountTerm> FindAccountTerms(const std::string& formula);
// The flags of the last term (what the dialog's choices show); defaults without one.
CTermFlags LastTermFlags(const std::string& formula);

enum class ETermChoice
{
    BaseAccounts,
    CustomerAccounts,
    CurrentYear,
    PreviousYear,
    ReverseSign,   // on: keep-sign off
    NoReverseSign,
    KeepSign,      // on: reverse-sign off
    NoKeepSign,
};
// Applies one choice to one term's flags.
void ApplyChoiceToFlags(CTermFlags& flags, ETermChoice choice);
// Applies one choice to every account term of the formula.
std::string ApplyTermChoice(const std::string& formula, ETermChoice choice);

// The term text of flags and intervals.
std::string MakeAccountTerm(const CTermFlags& flags, const std::string& intervals);
// Adds an interval ("4000..4999" or "4010"): a new term for an empty
// formula, else after the last digit.
std::string AddIntervalToFormula(const std::string& formula, const std::string& interval, const CTermFlags& flags);
// The intervals of the formula as the list shows them.
std::vector<std::string> FormulaIntervals(const std::string& formula);
// Replaces (or with an empty replacement removes) an interval item.
std::string ReplaceIntervalInFormula(const std::string& formula, const std::string& item,
                                     const std::string& replacement);

// Whether the formula is made of account terms only (at least one; no other
// placeholder), so the trace can show every part of it.
bool IsTraceFormula(const std::string& formula);
// Whether an account of `interval` ("4000..4999" or "4010") lies in an
// interval of the formula other than `changedItem` (the one being changed;
// empty when adding).
bool IntervalOverlapsFormula(const std::string& formula, const std::string& interval, const std::string& changedItem);
