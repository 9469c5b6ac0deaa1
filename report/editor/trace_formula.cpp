/*
 * Finds the account terms in a formula text and edits their flags and intervals as text.
 * FindAccountTerms gives each term's half-open range, flags and interval list, and the flag
 * editing, the interval listing and the IsTraceFormula check build on it. Adding and replacing an
 * interval search the raw text instead. The items FormulaIntervals returns are meant to be passed
 * back to ReplaceIntervalInFormula or IntervalOverlapsFormula as they are. No state is kept
 * between calls.
 */
#include "report/editor/trace_formula.h"

#include "report/values/konto_buf.h"

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Parses the text between two "#" as an account term body.
bool ParseTermBody(const std::string& body, CTermFlags& flags, std::string& intervals)
{
    // The parts are read in a fixed order: account kind, year, sign, intervals. "KF-3000..3999"
    // gives previousYear, reverseSign and the list "3000..3999". Letters count in either case.
    std::size_t i = 0;
    if (i >= body.size() || (body[i] != 'K' && body[i] != 'B' && body[i] != 'k' && body[i] != 'b'))
        return false;
    flags = CTermFlags();
    flags.baseAccounts = body[i] == 'B' || body[i] == 'b';
    ++i;
    if (i < body.size() && (body[i] == 'F' || body[i] == 'f'))
    {
        flags.previousYear = true;
        ++i;
    }
    if (i < body.size() && body[i] == '-')
    {
        flags.reverseSign = true;
        ++i;
    }
    else if (i < body.size() && body[i] == '!')
    {
        flags.keepSign = true;
        ++i;
    }
    // The list must start with a digit, so "#K#" is not a term.
    if (i >= body.size() || !IsDigit(body[i]))
        return false;
    intervals = body.substr(i);
    for (char c : intervals)
    {
        if (!IsDigit(c) && c != '.' && c != ',' && c != ' ')
            return false;
    }
    return true;
}

std::string Normalise(std::string list)
{
    // Each pass erases one comma, so a longer run such as ",,," also shrinks to a single comma.
    for (std::size_t pos; (pos = list.find(",,")) != std::string::npos;)
        list.erase(pos, 1);
    // Cutting from the first to the last digit also strips the "#K" and "#" around a single term:
    // "#K3000,,3010#" becomes "3000,3010".
    const std::size_t first = list.find_first_of("0123456789");
    const std::size_t last = list.find_last_of("0123456789");
    if (first == std::string::npos)
        return std::string();
    return list.substr(first, last - first + 1);
}

// The first occurrence of an item; a single account (four characters) must
// not be followed by "." (it would be the low end of an interval).
std::size_t FindItem(const std::string& formula, const std::string& item)
{
    // For "3000" in "#K3000..3999,3000#" the first hit is passed over and the second one returned.
    std::size_t pos = formula.find(item);
    if (item.size() != 4)
        return pos;
    while (pos != std::string::npos && pos + 4 < formula.size() && formula[pos + 4] == '.')
        pos = formula.find(item, pos + 1);
    return pos;
}
} // namespace

std::vector<CAccountTerm> FindAccountTerms(const std::string& formula)
{
    std::vector<CAccountTerm> terms;
    std::size_t pos = 0;
    while ((pos = formula.find('#', pos)) != std::string::npos)
    {
        // A last "#" without a partner ends the search, and the terms found so far are kept.
        const std::size_t close = formula.find('#', pos + 1);
        if (close == std::string::npos)
            break;
        CAccountTerm term;
        if (ParseTermBody(formula.substr(pos + 1, close - pos - 1), term.flags, term.intervals))
        {
            term.begin = pos;
            term.end = close + 1;
            terms.push_back(term);
            pos = close + 1;
        }
        else
        {
            // Not a term: the closing "#" may open the next placeholder.
            pos = close + 1;
        }
    }
    return terms;
}

CTermFlags LastTermFlags(const std::string& formula)
{
    const std::vector<CAccountTerm> terms = FindAccountTerms(formula);
    return terms.empty() ? CTermFlags() : terms.back().flags;
}

std::string MakeAccountTerm(const CTermFlags& flags, const std::string& intervals)
{
    std::string term = "#";
    // The letters are written in upper case, so a term read as "#kf3000#" comes back as
    // "#KF3000#". A term has room for one sign mark, and reverseSign wins if both flags are set.
    term += flags.baseAccounts ? 'B' : 'K';
    if (flags.previousYear)
        term += 'F';
    if (flags.reverseSign)
        term += '-';
    else if (flags.keepSign)
        term += '!';
    return term + intervals + "#";
}

void ApplyChoiceToFlags(CTermFlags& flags, ETermChoice choice)
{
    switch (choice)
    {
    case ETermChoice::BaseAccounts: flags.baseAccounts = true; break;
    case ETermChoice::CustomerAccounts: flags.baseAccounts = false; break;
    case ETermChoice::CurrentYear: flags.previousYear = false; break;
    case ETermChoice::PreviousYear: flags.previousYear = true; break;
    // The two sign flags exclude each other because the term text can hold only one of "-" and
    // "!". Turning one off leaves the other as it is.
    case ETermChoice::ReverseSign: flags.reverseSign = true, flags.keepSign = false; break;
    case ETermChoice::NoReverseSign: flags.reverseSign = false; break;
    case ETermChoice::KeepSign: flags.keepSign = true, flags.reverseSign = false; break;
    case ETermChoice::NoKeepSign: flags.keepSign = false; break;
    }
}

std::string ApplyTermChoice(const std::string& formula, ETermChoice choice)
{
    std::string result;
    std::size_t at = 0;
    for (const CAccountTerm& term : FindAccountTerms(formula))
    {
        // The text between terms is copied unchanged: PreviousYear turns "#K3000#+#B4010#" into
        // "#KF3000#+#BF4010#".
        result += formula.substr(at, term.begin - at);
        CTermFlags flags = term.flags;
        ApplyChoiceToFlags(flags, choice);
        result += MakeAccountTerm(flags, term.intervals);
        at = term.end;
    }
    // Without terms `at` is still 0, so the whole formula comes back unchanged.
    result += formula.substr(at);
    return result;
}

std::string AddIntervalToFormula(const std::string& formula, const std::string& interval, const CTermFlags& flags)
{
    if (formula.empty())
        return MakeAccountTerm(flags, interval);
    // Adding "4010" to "#K3000..3999#" gives "#K3000..3999,4010#". The term that is extended keeps
    // its own flags; `flags` matters only where a new term is made.
    const std::size_t last = formula.find_last_of("0123456789");
    if (last == std::string::npos)
        return formula + MakeAccountTerm(flags, interval);
    return formula.substr(0, last + 1) + "," + interval + formula.substr(last + 1);
}

std::vector<std::string> FormulaIntervals(const std::string& formula)
{
    // The intervals of every account term in turn; a text without one is
    // read as a bare interval list.
    const std::vector<CAccountTerm> terms = FindAccountTerms(formula);
    // The recursion is one level deep, because a term's interval text contains no "#". A single
    // term goes through the plain list reading below.
    if (terms.size() > 1)
    {
        std::vector<std::string> items;
        for (const CAccountTerm& term : terms)
            for (std::string& item : FormulaIntervals(term.intervals))
                items.push_back(std::move(item));
        return items;
    }
    std::vector<std::string> items;
    const std::string list = Normalise(formula);
    std::size_t start = 0;
    while (start < list.size())
    {
        const std::size_t comma = list.find(',', start);
        // Items are cut out verbatim, inner spaces included, so ReplaceIntervalInFormula can
        // search for the same text.
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty())
            items.push_back(item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

std::string ReplaceIntervalInFormula(const std::string& formula, const std::string& item,
                                     const std::string& replacement)
{
    const std::size_t pos = FindItem(formula, item);
    // An empty item would be found at position 0 and the replacement put in front of the formula,
    // so it is turned away here.
    if (pos == std::string::npos || item.empty())
        return formula;
    std::string result = formula.substr(0, pos) + replacement + formula.substr(pos + item.size());
    if (!replacement.empty())
        return result;
    // Only a removal can leave stray commas. Taking "4010" out of "#K3000,4010#" first leaves
    // "#K3000,#", which the loop below turns into "#K3000#". Removing the only item leaves "#K#",
    // which no longer parses as a term.
    for (std::size_t p; (p = result.find(",,")) != std::string::npos;)
        result.erase(p, 1);
    // A comma left next to a term's flags or its closing "#" goes too.
    for (std::size_t p = 0; (p = result.find(',', p)) != std::string::npos;)
    {
        const bool digitBefore = p > 0 && IsDigit(result[p - 1]);
        const bool digitAfter = p + 1 < result.size() && IsDigit(result[p + 1]);
        // After an erase `p` already points at the next character, so it moves on only when the
        // comma stays.
        if (!digitBefore || !digitAfter)
            result.erase(p, 1);
        else
            ++p;
    }
    return result;
}

bool IsTraceFormula(const std::string& formula)
{
    const std::vector<CAccountTerm> terms = FindAccountTerms(formula);
    if (terms.empty())
        return false;
    // Any other placeholder is a part the trace cannot show.
    std::size_t at = 0;
    for (const CAccountTerm& term : terms)
    {
        // The search reaches the term's own opening "#" at the latest; an earlier hit belongs to
        // something that is not an account term.
        if (formula.find('#', at) < term.begin)
            return false;
        at = term.end;
    }
    return formula.find('#', at) == std::string::npos;
}

bool IntervalOverlapsFormula(const std::string& formula, const std::string& interval, const std::string& changedItem)
{
    std::string others;
    bool skipped = false;
    for (const std::string& item : FormulaIntervals(formula))
    {
        // Only the first equal item is left out, so a second copy of the changed interval still
        // counts as an overlap.
        if (!skipped && !changedItem.empty() && item == changedItem)
        {
            skipped = true;
            continue;
        }
        others += (others.empty() ? "" : ",") + item;
    }
    const char* cursor = interval.c_str();
    int low = 0;
    int high = 0;
    // Nothing to compare with, or an interval that cannot be parsed, is reported as no overlap.
    if (others.empty() || !ParseInterval(cursor, low, high))
        return false;
    // Every account number of the interval is tried in turn: "4000..4999" against "4010" is found
    // when `number` reaches 4010.
    for (int number = low; number <= high; ++number)
    {
        if (IsInIntervalList(number, others))
            return true;
    }
    return false;
}
