/*
 * Finds the fiscal year, from an installed source first and otherwise from the closing info.
 */
#include "blocks/vat/vat_fiscal_year.h"

#include "blocks/blk_closing_info.h"

namespace
{
VatFiscalYearSource g_source = nullptr;
}

void SetVatFiscalYearSource(VatFiscalYearSource source)
{
    g_source = source;
}

bool GetVatFiscalYear(CPDate& start, CPDate& end)
{
    start = CPDate(EDateInit::Unset);
    end = CPDate(EDateInit::Unset);
    // A source that fails or leaves either date unset is passed over for the closing info.
    if (g_source && g_source(start, end) && start.HasValue() && end.HasValue())
        return true;
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (!info)
        return false;
    end = info->GetClosingDate();
    start = info->GetFiscalYearStart();
    if (!end.HasValue() || !start.HasValue())
    {
        start = end = CPDate(EDateInit::Unset);
        return false;
    }
    return true;
}
