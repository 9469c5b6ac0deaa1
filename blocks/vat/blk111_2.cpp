/*
 * Keeps a fiscal year's VAT returns in a grid of rows by six period columns and a "Summa",
 * reported monthly, quarterly or yearly. The three boxes on the first page hold that choice for
 * the whole block; the page count, the headings and the open columns follow from it. An edit
 * reaches Recalculate, which settles the period type and then computes the pages in ascending
 * order, since each "Summa" continues from the page before. From EnsurePages until OnLoaded,
 * heading updates leave the page count alone. The factories for this and the other VAT blocks are
 * registered at the end.
 */
#include "blocks/vat/blk111_2.h"

#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/vat/blk066_050.h"
#include "blocks/vat/blk061.h"
#include "blocks/vat/blk067.h"
#include "blocks/vat/blk111.h"
#include "blocks/vat/blk128.h"
#include "blocks/vat/blk131_132.h"
#include "blocks/vat/vat_fiscal_year.h"
#include "blocks/vat/vat_texts.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "closing/record_io.h"

#include <algorithm>

namespace vat111
{
namespace
{
// The first-page id of each row's first period column, in the rows' own
// order; rows 37-40 step by 1 between columns, the others by 10.
constexpr int kRowBase[kRows] = {1110, 1210, 1310, 1410, 1510, 1610, 1710, 1810, 1910, 2010, 2110,
                                 2210, 2310, 2410, 2510, 2610, 2710, 2810, 2910, 3010, 3110, 3210,
                                 3310, 3410, 3510, 3610, 3710, 3810, 3910, 5010, 5110, 5210, 5310,
                                 5410, 5510, 5610, 5710, 2521, 2531, 2541, 2551};
} // namespace

int CellOf(int row, int column)
{
    // Row 37 runs from 2521 to 2527, between the ids 2520 and 2530 of row 14. With a step of 10
    // its second column would be 2531, the first id of row 38.
    const int step = row >= 37 ? 1 : 10;
    return kRowBase[row] + step * column;
}
} // namespace vat111

using namespace vat111;

namespace
{
// True for the cells that hold a date or voucher text. Column 6 of those two rows is bound as an
// amount, so it gives false.
bool IsPeriodCell(int row, int column)
{
    return column < 6 && (row == kDateRow || row == kVoucherRow);
}
} // namespace

// ---- page ----------------------------------------------------------------------------

CBlk111_2Variabler::CBlk111_2Variabler(CBlk111_2& block) : CBlkVariabler(block), m_owner(block) {}

void CBlk111_2Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    // Lock and ApplyPeriodType build cell ids from this page number.
    m_page = page;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 7; ++column)
        {
            const int id = Register(page, CellOf(row, column));
            if (!IsPeriodCell(row, column))
                m_amounts[row][column].Bind(m_block, id, 0, 99999999);
            else if (row == kDateRow)
                m_dates[column].Bind(m_block, id);
            else
                m_vouchers[column].Bind(m_block, id, 0, 20);
        }
    for (int n = 0; n < 3; ++n)
        m_boxes[n].Bind(m_block, Register(page, kMonthlyCell + 10 * n));
    for (int n = 0; n < 4; ++n)
        m_labels[n].Bind(m_block, Register(page, kPeriodLabelCell + n), 0, 20);
    m_periodName.Bind(m_block, Register(page, kPeriodNameCell), 0, 20);
    for (int c = 0; c < 6; ++c)
        m_headings[c].Bind(m_block, Register(page, kFirstHeadingCell + 10 * c), 0, 20);
}

void CBlk111_2Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    // Monthly headings are written again by AfterClearPage. Quarterly and yearly ones can be
    // edited and are not rewritten there, so they are kept. The test reads the boxes of page 0,
    // which must exist.
    if (m_owner.IsMonthly())
        for (CBlkString& heading : m_headings)
            heading.SetText("");
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 7; ++column)
            if (!IsPeriodCell(row, column))
                m_amounts[row][column].SetEmpty();
    for (CBlkDate& date : m_dates)
        date = CPDate(EDateInit::Unset);
    for (CBlkString& voucher : m_vouchers)
        voucher.SetText("");
}

void CBlk111_2Variabler::AfterClearPage(int page)
{
    SetColumnHeadings(page, false);
}

// Monthly headings are derived from the fiscal year on each call, whatever `reset` says. For the
// other types `reset` replaces the headings with the standard text; without it the user's own text
// stays.
void CBlk111_2Variabler::SetColumnHeadings(int page, bool reset)
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    m_owner.FiscalYear(start, end);
    int months = m_owner.FiscalMonths();
    if (months == 0)
    {
        // Without the fiscal year: the calendar year of today.
        const CPDate today;
        start = CPDate(today.GetYear(), 1, 1);
        end = CPDate(today.GetYear(), 12, 31);
        months = 12;
    }
    if (m_owner.IsMonthly())
    {
        int m = page < 2 ? start.GetMonth() + 6 * page : start.GetMonth();
        // The year the next January will show, except on page 0, where the first column shows it
        // at once and moves it on.
        int year = page == 0 ? start.GetYear()
                   : page == 1 ? start.GetYear() + 1
                               : start.GetYear() + (end.GetYear() - start.GetYear() != 1 ? 2 : 1);
        const std::string names = LoadResString(kStrVatMonthNames);
        // A year of 10 months leaves 10 - 6 = 4 for page 1, so its columns 5 and 6 get blank
        // headings.
        const int onPage = months - 6 * page;
        for (int k = 1; k <= 6; ++k)
        {
            if (k > onPage)
            {
                m_headings[k - 1].SetText("");
                continue;
            }
            std::string yearText;
            if ((k == 1 && page == 0) || m == 1 || m == 13)
                yearText = std::to_string(year++);
            // The counter runs past 12 to 13 before it wraps; the label is the one before it.
            const int label = AdvancePeriodCounter(m) - 1;
            const std::string name = GetDelimitedField(names, label, '\t');
            m_headings[k - 1].SetText(name + " " + yearText);
        }
        return;
    }
    if (!reset)
        return;
    for (int c = 0; c < 6; ++c)
    {
        // All six quarterly columns get the same text, for the user to complete; a yearly return
        // uses the first column alone.
        if (m_owner.IsQuarterly())
            m_headings[c].SetText(LoadResString(kStrVatQuarterHeading));
        else
            m_headings[c].SetText(c == 0 ? LoadResString(kStrVatYearHeading) : std::string());
    }
}

// Opens the cell when `open` is true; otherwise closes it and also empties its value. Closing is
// therefore destructive, and opening it again does not bring the figure back.
void CBlk111_2Variabler::Lock(int localId, bool open)
{
    const int id = m_page * kPageIdStep + localId;
    m_block.SetCellEditable(id, open);
    if (open)
        return;
    // An id that is not found gives a null field; the casts below then all fail and nothing is
    // cleared.
    CBlkField* field = m_block.Cells().Lookup(id) ? m_block.Cells().Lookup(id)->value : nullptr;
    if (auto* number = dynamic_cast<CNum*>(field))
        number->SetEmpty();
    else if (auto* date = dynamic_cast<CBlkDate*>(field))
        *date = CPDate(EDateInit::Unset);
    else if (auto* text = dynamic_cast<CBlkString*>(field))
        text->SetText("");
}

// Heading cells are closed for monthly reporting, where they are computed. Under yearly reporting
// the columns after the first are closed and emptied, "Summa" included; ComputePage fills "Summa"
// again afterwards.
void CBlk111_2Variabler::ApplyPeriodType()
{
    const bool quarterly = m_owner.IsQuarterly();
    const bool yearly = m_owner.IsYearly();
    m_block.SetCellEditable(m_page * kPageIdStep + kFirstHeadingCell, quarterly || yearly);
    for (int c = 1; c < 6; ++c)
        m_block.SetCellEditable(m_page * kPageIdStep + kFirstHeadingCell + 10 * c, quarterly);
    // The "Summa" cells of the date and voucher rows are left out here, as they are in the totals
    // of ComputePage.
    for (int row = 0; row < kRows; ++row)
        for (int column = 1; column < 7; ++column)
            if (!(column == 6 && (row == kDateRow || row == kVoucherRow)))
                Lock(CellOf(row, column), !yearly);
}

// Fills the target row column by column from the listed rows; a negative entry subtracts that row.
// Row 0 can be added but not subtracted, because -0 is 0.
void CBlk111_2Variabler::SumRows(int target, std::initializer_list<int> rows)
{
    for (int c = 0; c < 6; ++c)
    {
        CNum0 total(0);
        for (int entry : rows)
        {
            if (entry >= 0)
                total.Add(m_amounts[entry][c], total);
            else
                total.Subtract(m_amounts[-entry][c], total);
        }
        m_amounts[target][c] = total;
    }
}

void CBlk111_2Variabler::ComputePage(int page)
{
    m_page = page;
    // Must run before the sums: after a switch to yearly, old figures in columns 1 to 5 would
    // otherwise still count in "Summa".
    ApplyPeriodType();
    // A row that is itself a sum must be computed before the rows that use it: 24 before 28, 35
    // before 30, 36 before 32. With 1000 in row 35 and 900 in row 29, row 30 becomes 100.
    SumRows(24, {4, 5, 6, 12, 13, 14, 38, 39, 40, -23});
    SumRows(28, {24, 27});
    SumRows(35, {0, 1, 2, 3, 15, 16, 37});
    SumRows(30, {35, -29});
    SumRows(36, {7});
    SumRows(32, {36, -31});
    SumRows(34, {15, 18, 19, -33});
    // The previous page must already be computed, as its "Summa" is the opening value here. The
    // last page thus shows the whole year.
    CBlk111_2Variabler* previous = page > 0 ? &m_owner.PageAt(page - 1) : nullptr;
    for (int row = 0; row < kRows; ++row)
    {
        if (row == kDateRow || row == kVoucherRow)
            continue;
        CNum0 total(0);
        if (previous)
            total.Add(previous->Amount(row, 6), total);
        for (int c = 0; c < 6; ++c)
            total.Add(m_amounts[row][c], total);
        m_amounts[row][6] = total;
    }
    // The choice of period type is shown on the first page alone; later pages hide its boxes and
    // labels below.
    if (page == 0)
    {
        m_labels[0].SetText(LoadResString(kStrVatPeriodLabel));
        m_labels[1].SetText(LoadResString(kStrVatMonthly));
        m_labels[2].SetText(LoadResString(kStrVatQuarterly));
        m_labels[3].SetText(LoadResString(kStrVatYearly));
        m_periodName.SetText(LoadResString(m_owner.IsYearly()      ? kStrVatYearly
                                           : m_owner.IsQuarterly() ? kStrVatQuarterly
                                                                   : kStrVatMonthly));
        return;
    }
    for (int n = 0; n < 3; ++n)
        m_block.ShowCellControl(page * kPageIdStep + kMonthlyCell + 10 * n, false);
    for (int n = 0; n < 4; ++n)
        if (CBlkCellDesc* desc = m_block.Cells().Lookup(page * kPageIdStep + kPeriodLabelCell + n))
            desc->status = kCellStatusHidden;
}

// ---- block ----------------------------------------------------------------------------

CBlk111_2::CBlk111_2() : CBlkData2Multi(kBlk111_2Type)
{
    SetInitialPages(3);
    SetPeriodType(0);
}

std::unique_ptr<CBlkVariabler> CBlk111_2::CreatePage()
{
    return std::make_unique<CBlk111_2Variabler>(*this);
}

std::vector<int> CBlk111_2::GetPageLayoutList() const
{
    return {158, 231, 156, -1};
}

void CBlk111_2::FiscalYear(CPDate& start, CPDate& end) const
{
    // The result is not passed on. Callers must start with unset dates and test them, as
    // FiscalMonths does.
    GetVatFiscalYear(start, end);
}

int CBlk111_2::FiscalMonths() const
{
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    FiscalYear(start, end);
    if (!start.HasValue() || !end.HasValue())
        return 0;
    // Both end months count: January to December of one year gives 0 + 12 - 1 + 1 = 12.
    return (end.GetYear() - start.GetYear()) * 12 + end.GetMonth() - start.GetMonth() + 1;
}

// Ticks one box and clears the other two, so a box number from 0 to 2 leaves exactly one type
// chosen. Page count and headings are not touched; the caller updates them.
void CBlk111_2::SetPeriodType(int box)
{
    if (GetPageCount() == 0)
        return;
    for (int n = 0; n < 3; ++n)
        PageAt(0).Box(n).SetValue(n == box);
}

void CBlk111_2::SetPageCount(int n)
{
    n = std::clamp(n, 1, 3);
    // A failed AddPage ends the loop, which would otherwise never finish.
    while (GetPageCount() < n)
        if (!AddPage(false))
            break;
    while (GetPageCount() > n)
        RemoveLastPage(false);
}

void CBlk111_2::SetHeadingsAllPages(bool reset)
{
    if (GetPageCount() == 0)
        return;
    const int months = FiscalMonths();
    // While a record is read the pages it stores must all be there.
    const bool reading = m_reading || ReadingFileVersion >= 0;
    // An unknown fiscal year changes no page count. Monthly reporting of 6, 12 and 18 months gives
    // one, two and three pages.
    if (months > 0 && !reading)
        SetPageCount(!IsMonthly() || months <= 6 ? 1 : months <= 12 ? 2 : 3);
    for (int p = 0; p < GetPageCount(); ++p)
        PageAt(p).SetColumnHeadings(p, reset);
}

void CBlk111_2::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    // Setting the headings can add or remove pages, so a nested call returns here instead of
    // starting the work again.
    if (m_inHeadings)
        return;
    m_inHeadings = true;
    SetHeadingsAllPages(false);
    m_inHeadings = false;
}

int CBlk111_2::OnCellCommand(int /*cellId*/)
{
    return 1;
}

bool CBlk111_2::ReadExtraData(CBlkReader& in, int version)
{
    // Goes straight to CBlkData2, past CBlkData2Multi. The flag was set by EnsurePages if the
    // stored page count was out of range.
    if (m_badPageCount || !CBlkData2::ReadExtraData(in, version))
        return false;
    if (version >= 118 && version <= 122)
    {
        // Files of these versions keep the quarterly choice here.
        const std::string field = in.CountedText();
        // "1" means quarterly and "0" monthly; other text fails the record.
        if (!in.Ok() || (field != "0" && field != "1"))
            return false;
        SetPeriodType(field == "1" ? 1 : 0);
    }
    return true;
}

// Does not call the base class and adds no pages. The reading flag set here stays on until
// OnLoaded, so each load must end there for the page count to follow the fiscal year again.
void CBlk111_2::EnsurePages(int n)
{
    // The block keeps its own page count; a count no block can have marks
    // the record as damaged.
    m_reading = true;
    if (n < 0 || n > kMaxBlockPages)
        m_badPageCount = true;
}

void CBlk111_2::OnLoaded()
{
    m_reading = false;
    const int months = FiscalMonths();
    // A monthly block gets at least two pages here, also when the fiscal year is unknown.
    SetPageCount(!IsMonthly() ? 1 : months > 12 ? 3 : 2);
}

// Asks before the pages after the first are given up. With one page there is nothing to drop and
// no question; otherwise just the answer 1 counts as consent.
bool CBlk111_2::ConfirmLeaveMonthly(int pages)
{
    if (pages <= 1)
        return true;
    const std::string which = LoadResString(pages == 3 ? kStrVatPages2And3 : kStrVatPage2);
    return PMessageBoxQuestion(FormatArgs(LoadResString(kStrVatAskLeaveMonthly), which),
                               LoadResString(kStrVatYesNo), 2, 2) == 1;
}

// Expects the id of the box the user changed; other ids return at once. The box of the old type is
// still ticked at this point, which is how the old type is known, so `changed` must be worked out
// before SetPeriodType clears it.
void CBlk111_2::OnPeriodTypeChanged(int cellId)
{
    bool changed = false;
    switch (cellId)
    {
    case kMonthlyCell:
        changed = IsQuarterly() || IsYearly();
        // Also ticks the box again if the user cleared the one already chosen, so the block is not
        // left without a type.
        SetPeriodType(0);
        break;
    case kQuarterlyCell:
        if (IsMonthly() && !ConfirmLeaveMonthly(GetPageCount()))
        {
            // On refusal the old box is ticked again and neither pages nor headings change.
            SetPeriodType(0);
            return;
        }
        changed = IsMonthly() || IsYearly();
        SetPeriodType(1);
        break;
    case kYearlyCell:
        if (IsMonthly() && !ConfirmLeaveMonthly(GetPageCount()))
        {
            SetPeriodType(0);
            return;
        }
        // The question is needed because a yearly return empties the columns after the first at
        // the next ComputePage.
        if (IsQuarterly()
            && PMessageBoxQuestion(LoadResString(kStrVatAskQuarterToYear), LoadResString(kStrVatYesNo), 2, 2) != 1)
        {
            SetPeriodType(1);
            return;
        }
        changed = IsMonthly() || IsQuarterly();
        SetPeriodType(2);
        break;
    default: return;
    }
    // Sets the page count for the new type and replaces the headings. Skipped when the same type
    // is chosen again, so edited headings survive.
    if (changed)
        SetHeadingsAllPages(true);
}

void CBlk111_2::Recalculate(int /*calcKey*/, int cellId)
{
    // Comes first because it may change the number of pages the loop runs over.
    OnPeriodTypeChanged(cellId);
    for (int p = 0; p < GetPageCount(); ++p)
        PageAt(p).ComputePage(p);
}

void CBlk111_2::AdjustPageMargins(std::vector<int>& margins)
{
    // The table lies 1 mm higher than the framework puts it, on the pages
    // that exist; the table's last entry is its end mark.
    for (int k = 0; k < GetPageCount(); ++k)
    {
        // Three pages touch entries 3, 9 and 15. The test below skips an index that is the last
        // entry or beyond it, so the end mark is not overwritten.
        const std::size_t at = 3 + 6 * static_cast<std::size_t>(k);
        if (at + 1 < margins.size())
            margins[at] = -10;
    }
}

// Ties each block type number to a function that makes an empty block of that class. The factories
// ignore their argument. A new VAT block type needs its line here to be created through the
// registry.
void RegisterVatBlockClasses()
{
    RegisterBlockFactory(kBlk111_2Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk111_2>(); });
    RegisterBlockFactory(kBlk066Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk066>(); });
    RegisterBlockFactory(kBlk061Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk061>(); });
    RegisterBlockFactory(kBlk111Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk111>(); });
    RegisterBlockFactory(kBlk067Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk067>(); });
    RegisterBlockFactory(kBlk131Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkMomsRettelse>(); });
    RegisterBlockFactory(kBlk132Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkMomsSpec>(); });
    RegisterBlockFactory(kBlk128Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkMomsArsvis>(); });
    RegisterBlockFactory(kBlk050Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk050>(); });
}
