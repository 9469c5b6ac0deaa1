/*
 * Turns the text of a report cell into plain numbers and operators, working through its
 * placeholders from left to right; the arithmetic between the terms is not done here.
 * EvaluateCellFormula cuts the comment off first, then asks the account buffer, the key ratios and
 * the report fields in that order, and appends the answer to a calculation text and a display text
 * side by side. The amounts are written with the locale's separators, which ScaleAmountTextToUnit
 * also expects when it reads an amount back.
 */
#include "report/values/cell_formula.h"

#include "util/value/str_util.h"

#include "report/fields/ar_field_man.h"
#include "report/values/key_ratios.h"
#include "report/values/table_values.h"
#include "report/values/values_state.h"

namespace
{
constexpr int kRegimeNone = 0;

std::string DigitText(const CNum& value)
{
    char buffer[kNumDigitTextCapacity];
    const int length = value.ToDigitText(buffer, kNumSepLocale, kNumSepLocale);
    return std::string(buffer, static_cast<size_t>(length));
}

// Removes the pair "\r\n" without putting a space in its place, so "a\r\nb" becomes "ab". A lone
// "\r" or "\n" stays.
void RemoveCrLf(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    text.swap(out);
}

// Tests whether `word` stands in `a` at position `at`. The text alone is folded, and just for A to
// Z, so `word` must be given in lower case.
bool EqualsNoCase(const std::string& a, size_t at, const char* word)
{
    for (size_t i = 0; word[i]; ++i)
    {
        if (at + i >= a.size())
            return false;
        char c = a[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        if (c != word[i])
            return false;
    }
    return true;
}
} // namespace

int FindFormulaComment(const std::string& text, int start)
{
    // A start at the very end counts as outside, so an empty text gives -1 as well.
    if (start < 0 || static_cast<size_t>(start) >= text.size())
        return -1;
    size_t at = static_cast<size_t>(start);
    while ((at = text.find("//", at)) != std::string::npos)
    {
        // The length checks keep `at - 5` and `at - 6` from wrapping below zero when the slashes
        // stand near the start of the text. The scheme must be in lower case.
        const bool http = at >= 5 && text.compare(at - 5, 5, "http:") == 0;
        const bool https = at >= 6 && text.compare(at - 6, 6, "https:") == 0;
        if (!http && !https)
            return static_cast<int>(at);
        at += 2;
    }
    return -1;
}

bool StripBeloppSuffix(std::string& name)
{
    bool found = false;
    size_t at = 0;
    while (at < name.size())
    {
        // After an erase the position stays, because the text behind has moved up to it: in
        // "x.Belopp.Belopp" the second suffix is found at the same place.
        if (EqualsNoCase(name, at, ".belopp"))
        {
            name.erase(at, 7);
            found = true;
        }
        else
            ++at;
    }
    return found;
}

std::string ScaleAmountTextToUnit(const std::string& text)
{
    CNum value;
    // A text that is not an amount passes through unchanged, so the caller need not test it first.
    if (!value.Parse(text, kNumSepLocale, kNumSepLocale) || !value.IsValue())
        return text;
    const int divisor = ReportUnitDivisor();
    // With a divisor of 1000, 1234567 becomes 1235, while 400 becomes 0 and gives the zero text.
    const CNum0 scaled = Divide<0>(value, CNum(divisor));
    if (scaled.IsValue() && scaled.GetRaw() == 0)
        return GetZeroText();
    return DigitText(scaled);
}

// The result is in `formula` and `display`; the return value is false on every path. Except for
// the two carried-forward texts, `display` is appended to, so it should be empty on entry.
bool EvaluateCellFormula(CSaldoFromRadID& values, CKontoBuf& accounts, CArFieldMan* fields, std::string& formula,
                         std::string& display, bool keepLineBreaks, std::vector<CARSparaInfo>* trace)
{
    // These two are recognised only when they are the whole formula, letter for letter. The inputs
    // are fetched for them alone.
    const bool special = formula == "#-Balanseras i ny räkning#" || formula == "#Balanseras i ny räkning#";
    const CKeyRatioInputs inputs = special ? GetKeyRatioInputs() : CKeyRatioInputs();
    if (special && inputs.regime != kRegimeNone && inputs.digital)
    {
        if (formula == "#-Balanseras i ny räkning#")
        {
            const std::string carried = CarriedForwardText();
            // Without a carried-forward text the cell becomes empty instead of showing a lone "-".
            formula = carried.empty() ? std::string() : "-" + carried;
            display = formula;
            return false;
        }
        if (formula == "#Balanseras i ny räkning#")
        {
            formula = CarriedForwardText();
            display = formula;
            return false;
        }
    }
    std::string text = formula;
    const int comment = FindFormulaComment(text, 0);
    if (comment >= 0)
        text.resize(static_cast<size_t>(comment));

    std::string calc;
    size_t p = 0;
    while (p < text.size())
    {
        const size_t open = text.find('#', p);
        const size_t close = open == std::string::npos ? std::string::npos : text.find('#', open + 1);
        // A "#" without a partner ends the search; the rest of the text, with that "#", is copied
        // after the loop.
        if (close == std::string::npos)
            break;
        const std::string segment = text.substr(p, open - p);
        calc += segment;
        display += segment;
        if (close == open + 1)
        {
            calc += '#';
            display += '#';
            p = close + 1;
            continue;
        }
        std::string name = text.substr(open + 1, close - open - 1);
        p = close + 1;
        bool belopp = false;
        // This changes `name` before the lookups, so they, the trace and a placeholder left
        // unresolved all see it without the suffix.
        if (PrintingReportText())
            belopp = StripBeloppSuffix(name);

        CARSparaInfo record;
        if (trace)
        {
            record.placeholder = "#" + name + "#";
            record.name = name;
            // The first sign of this list found in the text since the previous placeholder is
            // recorded, not the one nearest to the name: " * 2 + " gives "+".
            for (const char* op : {"+", "-", "/", "*"})
            {
                if (segment.find(op) != std::string::npos)
                {
                    record.op = op;
                    break;
                }
            }
        }

        CNum value;
        if (accounts.EvaluateTerm(name, value, 0, trace ? &record : nullptr))
        {
            if (trace)
                trace->push_back(record);
            if (value.IsInvalid())
                ++ReportNumberErrors();
            // An invalid amount leaves a "#" in both texts and raises the error count, so the cell
            // cannot pass for a number.
            if (value.IsInvalid())
            {
                display += '#';
                calc += '#';
            }
            else if (!value.IsEmpty())
            {
                display += DigitText(CNum2(value));
                calc += DigitText(CNum0(value));
            }
            else if (display == "-" && calc == "-")
            {
                // An empty amount adds nothing, and a minus sign that stands alone before it is
                // dropped: "-#K1910#" without an amount gives an empty cell.
                display.clear();
                calc.clear();
            }
            continue;
        }
        // Also recorded for a name that neither the key ratios nor the fields know.
        record.isAccountTerm = 0;
        if (trace)
            trace->push_back(record);

        std::string named;
        if (values.LookupKeyRatio(name, named))
        {
            display += named;
            // A value without amount counts as zero inside a sum or
            // difference ("0-#Årets resultat fg år#" of a first year); alone
            // it stays empty.
            const bool alone = TrimWhite(text) == text.substr(open, close - open + 1);
            if (named.empty() && !alone)
                calc += "0";
            else
                calc += belopp ? ScaleAmountTextToUnit(named) : named;
            continue;
        }
        if (fields)
        {
            int found = 0;
            std::string field = fields->GetFieldValue(name, found);
            // `found` decides, not the text: a known but empty field replaces its placeholder with
            // nothing.
            if (found)
            {
                if (!keepLineBreaks)
                    RemoveCrLf(field);
                display += field;
                calc += field;
                continue;
            }
        }
        calc += "#" + name + "#";
        display += "#" + name + "#";
    }
    if (p < text.size())
    {
        calc += text.substr(p);
        display += text.substr(p);
    }
    formula = calc;
    return false;
}

bool ResolveCellFormula(CSaldoFromRadID& values, CKontoBuf& accounts, CArFieldMan* fields, std::string& formula,
                        bool keepLineBreaks)
{
    std::string display;
    return EvaluateCellFormula(values, accounts, fields, formula, display, keepLineBreaks, nullptr);
}
