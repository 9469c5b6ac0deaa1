/*
 * Computes employer contributions month by month, six month columns to a page, from entered
 * payroll amounts down to the difference between reported and paid. FetchValues prepares the pages
 * with states, month labels, rates and captions; Recalculate then derives the amounts of each
 * column from top to bottom. The percentage and ceiling of the company support deduction are held
 * on page 0 alone, and the other pages reach them through the block. Cells are addressed as a
 * column's base id plus a row offset, so the offsets must agree between registering, clearing,
 * locking and calculating.
 */
#include "blocks/employer_contributions/blk070.h"

#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
using Page = CBlk070Variabler;

// Rates-file ids: the full contribution, those born 1938-1939, the
// special payroll tax.
constexpr int kFullRate = 8, kBorn1938 = 10, kPayrollTax = 7;

struct SCaption
{
    int cell;
    const char* text;
};

// Registering, filling and resetting the state of these captions all loop over this table, so a
// new entry is covered by all three.
const SCaption kRowTexts[] = {
    {1100, "Arbetsgivaravgifter %"},
    {1101, "Arbetsgivaravgift för födda 1938-1939 %"},
    {1102, "Löneskatt %"},
    {1350, "Avgiftspliktig bruttolön utan förmåner"},
    {1351, "Avgiftspliktiga förmåner"},
    {1352, "Kostnadsavdrag (-)"},
    {1353, "Summa underlag för arbetsgivaravgifter"},
    {1680, "Underlag för beräkning av arbetsgivaravg."},
    {1760, "Full arbetsgivaravgift"},
    {1761, "Arbetsgivaravgift för födda 1938-1939"},
    {1762, "Arbetsgivaravgift för utsänd personal m.fl."},
    {1763, "Företagsstöd inkl stödområde"},
    {1764, "Särskild löneskatt"},
    {2370, "Uträkning av arbetsgivaravgift"},
    {2460, "Full arbetsgivaravgift"},
    {2461, "Arbetsgivaravgift för födda 1938-1939"},
    {2462, "Arbetsgivaravgift (utsänd personal, full avg.)"},
    {2464, "Särskild löneskatt"},
    {2465, "Summa redovisade arbetsgivaravgifter"},
    {2466, "Inbetalt"},
    {2467, "Differens"},
    {3000, "Betalningsdag"},
};

// Filled on every page, but beyond page 0 all except 2463 are hidden. The list of cells to hide
// stands in SetDeductionTexts, so a caption added here must be added there too if it belongs to
// page 0 alone.
const SCaption kDeductionTexts[] = {
    {2463, "Avdrag (företagsstöd), enligt % eller max kr(-)*"},
    {3110, "*) I en koncern ska avdraget i första hand göras av moderföretaget."},
    {3111, "Avdrag för företagsstöd görs med"},
    {3112, "%, max"},
    {3113, "kr."},
    {3127, "T o m 2004-12-31"},
    {3121, "Avdrag för företagsstöd görs med"},
    {3123, "%, max"},
    {3125, "kr."},
    {3128, "Fr o m 2005-01-01"},
};
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070Variabler::CBlk070Variabler(CBlk070& block) : CContributionPage(block), m_070(block) {}

bool CBlk070Variabler::IsRateCell(int local)
{
    const int offset = local - Rate(0);
    // Takes the columns to lie ten ids apart with their rates in the first three: offset 12 is the
    // third rate of column 1, offset 13 is no rate.
    return (offset >= 0 && offset < 60 && offset % 10 < 3) || local == kPercentUntil2004 ||
           local == kPercentFrom2005;
}

void CBlk070Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        for (int r = 0; r < 3; ++r)
            BindNum2(page, Rate(k) + r);
        for (int r = 0; r < 4; ++r)
            BindNum0(page, Base(k) + r);
        for (int r = 0; r < 5; ++r)
            BindNum0(page, Calc(k) + r);
        for (int r = 0; r < 8; ++r)
            BindNum0(page, Recon(k) + r);
        BindDate(page, Payment(k));
    }
    for (const SCaption& caption : kRowTexts)
        BindText(page, caption.cell, 80);
    for (const SCaption& caption : kDeductionTexts)
        if (caption.cell != 2463)
            BindText(page, caption.cell, 80);
    BindText(page, 2463, 80);
    BindText(page, 3120, 50);
    BindNum2(page, kPercentUntil2004);
    BindNum0(page, kMaxUntil2004);
    BindNum2(page, kPercentFrom2005);
    BindNum0(page, kMaxFrom2005);
    // Every page starts with these defaults; SetupPeriods sets them to 0 on the pages after the
    // first.
    Num(kPercentUntil2004) = CNum2(5);
    Num(kMaxUntil2004) = CNum0(3550);
    Num(kPercentFrom2005) = CNum2(5);
    Num(kMaxFrom2005) = CNum0(3090);
}

// The exact complement of what RecalcPage writes in the base, calculation and reconciliation rows.
// A row that changes between entered and computed must move here and in LockComputedCells as well.
std::vector<int> CBlk070Variabler::EnteredCells() const
{
    std::vector<int> cells;
    for (int k = 0; k < 6; ++k)
    {
        for (int r = 0; r < 3; ++r)
            cells.push_back(Base(k) + r);
        for (int r : {1, 2, 4})
            cells.push_back(Calc(k) + r);
        cells.push_back(Recon(k) + 6);
    }
    return cells;
}

void CBlk070Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int k = 0; k < 6; ++k)
    {
        Date(Payment(k)) = CPDate(EDateInit::Unset);
        for (int r = 0; r < 4; ++r)
            Num(Base(k) + r).SetEmpty();
        for (int r = 0; r < 5; ++r)
            Num(Calc(k) + r).SetEmpty();
        for (int r = 0; r < 8; ++r)
            Num(Recon(k) + r).SetEmpty();
    }
}

void CBlk070Variabler::AfterClearPage(int page)
{
    SetupPeriods(page);
}

void CBlk070Variabler::SetupPeriods(int page)
{
    // While closing is locked, labels, rates and page count all stay as they are.
    if (CContributionBlock::IsClosingLocked())
        return;
    // The page count is settled once per pass, before the first page.
    if (page == 0)
        m_owner.FitPagesToFiscalYear();
    const CPDate start = m_owner.FiscalStart();
    const bool dated = m_owner.FiscalMonths() > 0;
    int c = 1;
    int y = CPDate().GetYear();
    if (dated)
    {
        // Pages 0 and 1 cover months 1-6 and 7-12 of the fiscal year; page 2 begins again at the
        // starting month, one year later.
        c = page == 2 ? start.GetMonth() : start.GetMonth() + 6 * page;
        y = start.GetYear() + (page < 2 ? 1 : 2);
    }
    for (int k = 0; k < 6; ++k)
    {
        // Only the column whose counter stands at 13 (a January after the
        // fiscal year's first month) carries its year.
        const std::string yearText = c == 13 ? std::to_string(y) : std::string();
        Text(Label(k)).SetText(yearText + " " + ShortMonthName(c));
        // The counter may stand at 13 for one column so that January gets its year, then 14 wraps
        // to 2. With a July start page 1 runs 13, 2, 3, 4, 5, 6.
        if (++c > 13)
            c %= 12;
    }
    for (int k = 0; k < 6; ++k)
    {
        int year = 0, month = 0;
        m_owner.ColumnMonth(page, k, year, month);
        FillRate(page, Rate(k), kFullRate, year, Calc(k));
        FillRate(page, Rate(k) + 1, kBorn1938, year, Calc(k) + 1);
        FillRate(page, Rate(k) + 2, kPayrollTax, year, Calc(k) + 4);
    }
    // The deduction terms are read from page 0 only, so the copies on later pages are zeroed.
    if (page != 0)
        for (int id : {kPercentUntil2004, kMaxUntil2004, kPercentFrom2005, kMaxFrom2005})
            Num(id) = CNum0(0);
}

void CBlk070Variabler::SetRowTexts()
{
    for (const SCaption& caption : kRowTexts)
        Text(caption.cell).SetText(caption.text);
}

void CBlk070Variabler::SetDeductionTexts(int page)
{
    for (const SCaption& caption : kDeductionTexts)
        Text(caption.cell).SetText(caption.text);
    if (page == 0)
        return;
    for (int id : {3110, 3111, 3112, 3113, 3127, kMaxUntil2004, kPercentUntil2004, 3121, 3123, 3125, 3128,
                   kMaxFrom2005, kPercentFrom2005})
        SetState(page, id, kCellStatusHidden);
}

void CBlk070Variabler::ResetCellStates(int page)
{
    for (const SCaption& caption : kRowTexts)
        SetState(page, caption.cell, kCellStatusNormal);
    SetState(page, 2463, kCellStatusNormal);
    for (int k = 0; k < 6; ++k)
        SetState(page, Label(k), kCellStatusNormal);
}

void CBlk070Variabler::LockComputedCells(int page)
{
    // Cell 1403 serves as the probe for the whole page: until it is registered no state is set.
    if (!IsRegistered(page, 1403))
        return;
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Base(k) + 3, kCellStatusReadOnly);
        SetState(page, Calc(k), kCellStatusReadOnly);
        SetState(page, Calc(k) + 3, kCellStatusReadOnly);
        for (int r : {0, 1, 2, 3, 4, 5, 7})
            SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

// Works strictly downwards, since each row uses results stored just before it. Entered bases of
// 100000 and 5000 less a cost deduction of 2000 give 103000; with 10000 for those born 1938-1939,
// nothing for posted staff and 3000 under payroll tax, the full-rate base is 90000 and the support
// base 100000.
void CBlk070Variabler::RecalcPage(int page)
{
    LockComputedCells(page);
    SetRowTexts();
    for (int k = 0; k < 6; ++k)
    {
        const int b = Base(k), c = Calc(k), r = Recon(k), t = Rate(k);
        CNum0 total(0);
        AddTo(total, Num(b));
        AddTo(total, Num(b + 1));
        SubtractFrom(total, Num(b + 2));
        Num(b + 3) = total;
        CNum0 full = total;
        SubtractFrom(full, Num(c + 1));
        SubtractFrom(full, Num(c + 2));
        SubtractFrom(full, Num(c + 4));
        Num(c) = full;
        CNum0 support = total;
        SubtractFrom(support, Num(c + 4));
        Num(c + 3) = support;
        Num(r) = ContributionOf(Num(t), Num(c), true);
        Num(r + 1) = ContributionOf(Num(t + 1), Num(c + 1), false);
        // Posted staff have no rate row of their own and use the full rate of the column.
        Num(r + 2) = ContributionOf(Num(t), Num(c + 2), false);
        int year = 0, month = 0;
        m_owner.ColumnMonth(page, k, year, month);
        // Chosen per column, not per page, so a page that spans the turn of 2004 to 2005 uses both
        // sets of terms. A year left at 0 counts as early.
        const bool early = year <= 2004;
        Num(r + 3) = CalcCappedDeduction(Num(c + 3), m_070.GetDeductionMax(early), m_070.GetDeductionPercent(early));
        Num(r + 4) = ContributionOf(Num(t + 2), Num(c + 4), false);
        CNum0 reported(0);
        // The deduction in row 3 is added like the rest, with whatever sign CalcCappedDeduction
        // gives it.
        for (int n = 0; n < 5; ++n)
            AddTo(reported, Num(r + n));
        Num(r + 5) = reported;
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + 6));
        Num(r + 7) = difference;
    }
}

// ---- block -----------------------------------------------------------------------------

CBlk070::CBlk070() : CContributionBlock(kBlk070Type)
{
    // Stands in this constructor's body, where a virtual call to CreatePage already reaches the
    // override below; during the base constructor it would not.
    AddInitialPages();
}

std::unique_ptr<CBlkVariabler> CBlk070::CreatePage()
{
    return std::make_unique<CBlk070Variabler>(*this);
}

void CBlk070::UpgradeFromVersion(int version)
{
    // Data of versions 0 to 68 gets the default terms from 2005 on page 0, replacing what those
    // two cells hold; a negative version changes nothing.
    if (version >= 0 && version <= 68 && GetPageCount() > 0)
    {
        PageOf(0).Num(Page::kPercentFrom2005) = CNum2(5);
        PageOf(0).Num(Page::kMaxFrom2005) = CNum0(3090);
    }
}

// Besides reading, this corrects the cell: an entered 150 is returned as 100 and also stored as
// 100, because `percent` refers to the cell itself. An invalid value is returned unchanged, and
// without a first page the result is empty.
CNum2 CBlk070::GetDeductionPercent(bool first)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CNum& percent = PageOf(0).Num(first ? Page::kPercentUntil2004 : Page::kPercentFrom2005);
    result = percent;
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

CNum0 CBlk070::GetDeductionMax(bool first)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    result = PageOf(0).Num(first ? Page::kMaxUntil2004 : Page::kMaxFrom2005);
    return result;
}

void CBlk070::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    ClearMissing();
    // The page count is read anew on each round because SetupPeriods may change it while handling
    // page 0.
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts();
    // Called for its side effect, so that a percentage above 100 is cut in the cell; the result is
    // not needed.
    GetDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i);
}

// Both arguments are ignored: any change recalculates all pages, since an edit of the terms on
// page 0 affects columns on the others.
void CBlk070::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i);
        PageOf(i).SetDeductionTexts(i);
    }
}

void CBlk070::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // Six start cells in each band and six payment cells, matching the six month columns of a
    // page.
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 9}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    OrderItemsByColumn(items, count, kBands, kPayments, 3113, true);
}
