/*
 * Builds a deferred tax appendix from three yearly inventories that share one cell layout. Attach
 * binds the cells to their ids. RefreshHeaderCells then sets the periods and rates, copies the
 * header to the second page and recalculates, in that order, because the tax needs the rates.
 * Recalculate goes from line differences to a sum and a deferred tax per table, and then to the
 * summary. The period labels double as memory: a rate is replaced only when its label changes.
 */
#include "blocks/tax/blk075.h"

#include "blocks/blk_closing_info.h"
#include "closing/constants/rate_functions.h"

namespace
{
// A change in one of these cells renews the second page's header; a change in another cell does
// not.
constexpr int kHeaderCells[] = {10, 20, 30, 40, 50, 60, 70, 80, 110, 30000, 30010};

// An unset date still gives a visible "#", so a period without a start reads "# - " and the end
// date.
std::string DateText(const CPDate& date) { return date.HasValue() ? date.ToText(2, '-') : "#"; }
} // namespace

CBlk075::CBlk075() { SetType(kBlk075Type); }

void CBlk075::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (int t = 0; t < kTables; ++t)
    {
        m_periodLabels[t].Bind(*this, kLabels + t, 0, 50);
        // The six summary cells hold two rows: 0-2 the deferred taxes, 3-5 the changes, both by
        // table number.
        m_summary[t].Bind(*this, kSummaryTax + t, 0, 99999999);
        m_summary[3 + t].Bind(*this, kSummaryChange + t, 0, 99999999);
        STable& table = m_tables[t];
        table.heading.Bind(*this, Base(t), 0, 50);
        for (int i = 0; i < kLines; ++i)
        {
            table.items[i].Bind(*this, ItemCell(t, i), 0, 20);
            table.booked[i].Bind(*this, BookedCell(t, i), 0, 99999999);
            table.taxValue[i].Bind(*this, TaxValueCell(t, i), 0, 99999999);
            table.difference[i].Bind(*this, DifferenceCell(t, i), 0, 99999999);
            SetCellEditable(DifferenceCell(t, i), false);
        }
        table.sum.Bind(*this, SumCell(t), 0, 99999999);
        table.rate.Bind(*this, RateCell(t), 0, 99999999);
        table.deferred.Bind(*this, DeferredCell(t), 0, 99999999);
        // Items, booked values, tax values and the rate are left out of this list, since they are
        // the input to Recalculate.
        for (int id : {kLabels + t, kSummaryTax + t, kSummaryChange + t, Base(t), SumCell(t), DeferredCell(t)})
            SetCellEditable(id, false);
    }
    m_company2.Bind(*this, 5000, 0, 9999);
    m_closingDate2.Bind(*this, 5020);
    m_number2.Bind(*this, 5030, 0, 20);
    m_heading2.Bind(*this, 5040, 0, 50);
    m_page2.Bind(*this, 5050, 0, 0);
    m_account2.Bind(*this, 5060, 0, 9999);
    m_status2.Bind(*this, 5070, 0, 9999);
    m_previousLabel2.Bind(*this, 5080, 0, 9999);
    m_closingLabel2.Bind(*this, 5090, 0, 9999);
    m_balance2.Bind(*this, 5100, 0, 9999);
    m_previousBalance2.Bind(*this, 5110, 0, 9999);
    // Relies on the second page's ids running in steps of ten; a cell bound outside that pattern
    // must be locked separately.
    for (int id = 5000; id <= 5110; id += 10)
        SetCellEditable(id, false);
}

CNum& CBlk075::Amount(int id)
{
    for (int t = 0; t < kTables; ++t)
    {
        if (id == kSummaryTax + t)
            return m_summary[t];
        if (id == kSummaryChange + t)
            return m_summary[3 + t];
        STable& table = m_tables[t];
        if (id == SumCell(t))
            return table.sum;
        if (id == RateCell(t))
            return table.rate;
        if (id == DeferredCell(t))
            return table.deferred;
        // The offset picks column and line: id 3204 gives 1204 for table 0, which matches nothing,
        // then 204 for table 1, so booked[4].
        const int line = id - Base(t);
        if (line >= 200 && line < 200 + kLines)
            return table.booked[line - 200];
        if (line >= 300 && line < 300 + kLines)
            return table.taxValue[line - 300];
        if (line >= 400 && line < 400 + kLines)
            return table.difference[line - 400];
    }
    // Shared by all unknown ids and made invalid again on each call, so a value written through an
    // earlier reference does not linger.
    static CNum2 none;
    none.SetInvalidWithoutHook();
    return none;
}

const CBlkString& CBlk075::Text(int id) const
{
    for (int t = 0; t < kTables; ++t)
    {
        if (id == kLabels + t)
            return m_periodLabels[t];
        if (id == Base(t))
            return m_tables[t].heading;
    }
    if (id == 5080)
        return m_previousLabel2;
    if (id == 5090)
        return m_closingLabel2;
    if (id == 5000)
        return m_company2;
    static const CBlkString none;
    return none;
}

CPDate CBlk075::YearBack(const CPDate& date)
{
    if (!date.HasValue())
        return CPDate(EDateInit::Unset);
    const int day = date.GetMonth() == 2 && date.GetDay() == 29 ? 28 : date.GetDay();
    return CPDate(date.GetYear() - 1, date.GetMonth(), day);
}

void CBlk075::SetPeriods()
{
    // Without closing info the start is unset and only the block's own closing date gives the
    // periods an end.
    IBlkClosingInfo* info = GetBlkClosingInfo();
    CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    CPDate end = info ? info->GetClosingDate() : CPDate(ClosingDate());
    // Runs from this year backwards because start and end are carried along: 2024 in table 2 gives
    // 2023 in table 1 and 2022 in table 0.
    for (int t = kTables - 1; t >= 0; --t)
    {
        if (t < kTables - 1)
        {
            start = YearBack(start);
            end = YearBack(end);
        }
        const std::string period = DateText(start) + " - " + DateText(end);
        // Must be read before the label is overwritten below, or no change of period would ever be
        // seen.
        const std::string before = m_periodLabels[t].GetText();
        m_tables[t].heading.SetText("Inventering " + period);
        m_periodLabels[t].SetText(period);
        // A typed rate stays while its table's year stays.
        if (period != before)
            m_tables[t].rate = CorporateTaxRateForYear(start);
    }
}

void CBlk075::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    if (!GetCollection())
        return;
    SetPeriods();
    RefreshSecondPageHeader();
    Recalculate(0, 0);
}

void CBlk075::RefreshSecondPageHeader()
{
    m_company2.SetText(CompanyName().GetText());
    m_closingDate2 = CPDate(ClosingDate());
    m_number2.SetText(AppendixNumber().GetText());
    // The second page is numbered one after the first, 3 giving 4; an empty or negative page
    // number leaves it empty.
    if (Page().IsEmpty() || Page().GetValue() < 0)
        m_page2.SetEmpty();
    else
        m_page2.SetValue(Page().GetValue() + 1);
    if (Account().IsEmpty())
        m_account2.SetEmpty();
    else
        m_account2.SetValue(Account().GetValue());
    m_heading2.SetText(Heading().GetText());
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate closing = info ? info->GetClosingDate() : CPDate(ClosingDate());
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    m_closingLabel2.SetText("Saldo " + (closing.HasValue() ? closing.ToText(2, '-') : std::string()));
    m_previousLabel2.SetText("Saldo " + (previous.HasValue() ? previous.ToText(2, '-') : std::string()));
    m_status2.SetText(StatusText().GetText());
}

int CBlk075::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    // The base class goes first, so that the copy is taken from the header as it stands
    // afterwards.
    const int result = CBlkData2::OnCellChanged(cellId, text, changed);
    if (changed)
        for (int id : kHeaderCells)
            if (id == cellId)
            {
                RefreshSecondPageHeader();
                break;
            }
    return result;
}

// The second page holds its own copy of the number, which must follow each new one.
void CBlk075::SetAppendixNumber(const std::string& text)
{
    CBlkData2::SetAppendixNumber(text);
    RefreshSecondPageHeader();
}

void CBlk075::ShowStatus()
{
    CBlkData2::ShowStatus();
    RefreshSecondPageHeader();
}

// Both arguments are ignored, since a change in one table can also alter the next year's change in
// the summary.
void CBlk075::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (STable& table : m_tables)
    {
        CNum2 sum(0);
        for (int i = 0; i < kLines; ++i)
        {
            CNum2 difference;
            table.booked[i].Subtract(table.taxValue[i], difference);
            table.difference[i] = difference;
            sum.Add(difference, sum);
        }
        table.sum = sum;
        // An invalid sum or rate shows "#", never a tax of 0.00.
        CNum2 deferred;
        // The rate is in per cent, hence the 0.01: booked 500 000 less tax value 400 000 at 20
        // gives 20 000. An empty rate counts as 0.
        if (sum.IsInvalid() || table.rate.IsInvalid())
            deferred.SetInvalidWithoutHook();
        else
            deferred.SetFromDouble(false, 2, sum.ToDouble() * (table.rate.IsEmpty() ? 0.0 : table.rate.ToDouble()) * 0.01);
        table.deferred = deferred;
    }
    for (int t = 0; t < kTables; ++t)
        m_summary[t] = CNum2(m_tables[t].deferred);
    // The oldest table has no earlier year to compare with, so its change stays empty. Deferred
    // taxes of 100, 150 and 120 give changes of 50 and -30.
    m_summary[3].SetEmpty();
    for (int t = 1; t < kTables; ++t)
    {
        CNum2 change;
        m_tables[t].deferred.Subtract(m_tables[t - 1].deferred, change);
        m_summary[3 + t] = change;
    }
}

// Each entry spans one table from its first item cell to its last difference cell, as 2100 to
// 2414: four columns, 100 apart, of 15 lines. The difference column is named separately. The ids
// must follow the layout functions in the class.
const CBlkRowTable* CBlk075::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{2100, 2414, 4, {2400, 0, 0}},
                                          {3100, 3414, 4, {3400, 0, 0}},
                                          {4100, 4414, 4, {4400, 0, 0}},
                                          {}};
    return tables;
}

// Period labels and rates are not touched here. Emptying the labels would make the next SetPeriods
// see new periods and overwrite typed rates.
void CBlk075::Clear()
{
    CBlkData2::Clear();
    for (STable& table : m_tables)
    {
        for (CBlkNum2E& difference : table.difference)
            difference.SetEmpty();
        table.sum.SetEmpty();
        table.deferred.SetEmpty();
    }
    for (CBlkNum2E& cell : m_summary)
        cell.SetEmpty();
}
