/*
 * Works out the amount that the statement of changes in equity carries forward and keeps it in one
 * process-wide string. SetTableContext decides whether the current table is that statement and, if
 * so, stores the result of SumEquityChangeColumn, which filters the cells by a list chosen from
 * the regime. The text then stays for later tables until it is computed again or ResetTableContext
 * empties it, so the statement has to be handled before the tables that read it. ApplyOwnText is
 * independent of this state.
 */
#include "report/model/equity_carry.h"

#include "util/value/num_types.h"
#include "util/value/str_search.h"

namespace equity
{
namespace
{
// Each name is enclosed in "xx" so that a search matches whole names only:
// "xxAretsResultatEgetKapitalxx" is not found in "xxAretsResultatEgetKapital_Ingaendexx". A new
// entry needs both markers and a blank before the next one.
constexpr char kK2Version21[] =
    "xxAretsResultatEgetKapital_Ingaendexx xxForandringEgetKapitalAretsResultatUtdelningxx "
    "xxForandringEgetKapitalAretsResultatAterbetalningAktieagartillskottxx "
    "xxForandringEgetKapitalAretsResultatFondemissionxx xxForandringEgetKapitalAretsResultatReservfondxx";
constexpr char kK2[] =
    "xxAretsResultatEgetKapitalxx xxForandringEgetKapitalAretsResultatUtdelningxx "
    "xxForandringEgetKapitalAretsResultatAterbetalningAktieagartillskottxx "
    "xxForandringEgetKapitalAretsResultatReservfondxx xxForandringEgetKapitalAretsResultatFondemissionxx";
constexpr char kK3[] =
    "xxAretsResultatEgetKapital_Ingaendexx xxForandringEgetKapitalAretsResultatEffektByteRedovisningsprincipxx "
    "xxForandringEgetKapitalAretsResultatEffektRattelseFelxx xxForandringEgetKapitalJusteradAretsResultatxx "
    "xxForandringEgetKapitalAretsResultatUtdelningxx "
    "xxForandringEgetKapitalAretsResultatAterbetalningAktieagartillskottxx "
    "xxForandringEgetKapitalAretsResultatFondemissionxx xxForandringEgetKapitalAretsResultatReservfondxx "
    "xxForandringEgetKapitalAretsResultatTackningForlustxx "
    "xxForandringEgetKapitalAretsResultatAktiveringUtvecklingsutgifterxx";

const char* ElementList(int regime, bool digitalSubmission, int templateVersion)
{
    if (regime == 2)
        return digitalSubmission && templateVersion == 21 ? kK2Version21 : kK2;
    if (regime == 3)
        return kK3;
    return nullptr;
}

bool Same(const std::string& a, const char* b)
{
    return CompareNoCase(a, b) == 0;
}
} // namespace

std::string SumEquityChangeColumn(const std::vector<SEquityCell>& lastColumn, int regime, bool digitalSubmission,
                                  int templateVersion, const CellEvaluator& evaluate)
{
    CNum2 total(0);
    const char* list = ElementList(regime, digitalSubmission, templateVersion);
    for (const SEquityCell& cell : lastColumn)
    {
        if (!cell.present || cell.text.empty() || Same(cell.text, "#SUM#"))
            continue;
        // A null list means no filter, so every remaining cell counts. With a list, a cell with an
        // empty element is left out, since "xxxx" occurs in none of them.
        if (list && FindTextPos(list, "xx" + cell.element + "xx", 0, false) < 0)
            continue;
        const std::string result = evaluate ? evaluate(cell.text) : cell.text;
        CNum2 value(0);
        if (!Same(result, "#DELSUM#"))
            value.Parse(result, kNumSepLocale, kNumSepLocale);
        // Assignment discards what was summed so far, so row order matters: without a filter, 10,
        // then 100 for this element, then 5 gives 105, not 115.
        if (Same(cell.element, "AretsResultatEgetKapital"))
            total = value;
        else
            total += value;
    }
    if (!total.IsValue() && !total.IsEmpty())
        return "#";
    if (total.IsEmpty())
        return std::string();
    char digits[kNumDigitTextCapacity];
    total.ToDigitText(digits, kNumSepLocale, kNumSepLocale);
    return digits;
}

std::string& CarriedForwardText()
{
    static std::string text;
    return text;
}

void SetTableContext(const std::string& documentId, const std::string& equityDocumentId, int regime,
                     bool& digitalSubmission, int templateVersion, const std::vector<SEquityCell>& lastColumn,
                     const CellEvaluator& evaluate)
{
    if (regime == 0)
    {
        digitalSubmission = false;
        return;
    }
    if (!digitalSubmission || CompareNoCase(documentId, equityDocumentId) != 0)
        return;
    CarriedForwardText() = SumEquityChangeColumn(lastColumn, regime, digitalSubmission, templateVersion, evaluate);
}

void ResetTableContext()
{
    CarriedForwardText().clear();
}

bool ApplyOwnText(const std::string& openingText, const std::string& editedText,
                  const std::function<void(const std::string&)>& store)
{
    // Exact comparison: "aktiekapital" to "Aktiekapital" is a change too.
    if (editedText == openingText)
        return false;
    // The result reports the change itself, so it is true even when no `store` function was given.
    if (store)
        store(editedText);
    return true;
}
} // namespace equity
