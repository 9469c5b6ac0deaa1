/*
 * Gives a refusal only when the income statement form is 1 and a gap text is found; the gap comes
 * first in the message, then the Swedish explanation.
 */
#include "online/statement_filing_check.h"

#include "closing/bokf_data.h"
#include "report/values/funk_result_gap.h"

namespace
{
constexpr int kIncomeByFunction = 1;
}

std::string FunctionStatementFilingRefusal(const CBokfData& closing)
{
    if (closing.m_incomeStatementForm.GetValue() != kIncomeByFunction)
        return std::string();
    const std::string gap = FunkResultGapText(FindFunkResultGap());
    if (gap.empty())
        return std::string();
    return gap + "\r\n\r\nÅrsredovisningen kan inte lämnas in förrän den funktionsindelade resultaträkningen slutar "
                 "på årets resultat.";
}
