/*
 * Runs a contribution layout whose rows, rates and captions come from an SSplitLayout table
 * instead of code. The page binds six period columns of cells, fills captions and rates, and
 * computes each column from the typed bases down to the difference against what was paid. The
 * block drives its pages in ascending order, which the running sums need because each page starts
 * from the sums of the one before. The deduction percentages and caps are shared: every page reads
 * them from page 0 through the block.
 */
#include "blocks/employer_contributions/split_layout.h"

#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"

// ---- page ------------------------------------------------------------------------------

CSplitLayoutPage::CSplitLayoutPage(CSplitLayoutBlock& block, const SSplitLayout& layout)
    : CContributionPage(block), m_split(block), m_layout(layout)
{
}

// The row offsets bound here are the ones RecalcPage computes with: base rows 0 and 1 are added,
// row 2 is subtracted and row 5 is the total; calc row 0 is what remains after the categories,
// rows 1 and up. An offset used there must be bound here first.
void CSplitLayoutPage::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    const int rates = static_cast<int>(m_layout.rateIds.size());
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        for (int r = 0; r < rates; ++r)
            BindNum2(page, Rate(k) + r);
        for (int r : {0, 1, 2, 5})
            BindNum0(page, Base(k) + r);
        for (int r = 0; r <= m_layout.categories; ++r)
            BindNum0(page, Calc(k) + r);
        for (int r = 0; r < 2; ++r)
            BindNum0(page, Deduction(k) + r);
        for (int r = 0; r < ReconRows(); ++r)
            BindNum0(page, Recon(k) + r);
        BindDate(page, Payment(k));
    }
    for (const SCaptionText& caption : m_layout.rowTexts)
        BindText(page, caption.cell, 80);
    for (const SCaptionText& caption : m_layout.deductionTexts)
        BindText(page, caption.cell, 80);
    BindText(page, 3120, 50);
    for (int r = 0; r < 3; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumTotal);
    for (int r = 0; r <= m_layout.categories; ++r)
        BindNum0(page, kSumCalc + r);
    for (int r = 0; r < 2; ++r)
        BindNum0(page, kSumDeduction + r);
    for (int r = 0; r < ReconRows(); ++r)
        BindNum0(page, kSumRecon + r);
    BindNum2(page, kSupportPercent);
    BindNum0(page, kSupportMax);
    BindNum2(page, kExtendedPercent);
    BindNum0(page, kExtendedMax);
    if (m_layout.reconciliationNote)
    {
        BindText(page, kReconcileNote, 200);
        BindText(page, kReconcileLabel, 80);
    }
    // The table holds percentages in hundredths, so 1000 becomes 10.00. The defaults come after
    // the binding because Num finds a cell by its id.
    Num(kSupportPercent) = CNum2(m_layout.supportPercent / 100.0);
    Num(kSupportMax) = CNum0(m_layout.supportMax);
    Num(kExtendedPercent) = CNum2(m_layout.extendedPercent / 100.0);
    Num(kExtendedMax) = CNum0(m_layout.extendedMax);
}

// Must match what the user can type: the computed base total, calc row 0, deduction row 0 and the
// other reconciliation rows are left out, or a page with nothing but calculated amounts would
// count as filled in.
std::vector<int> CSplitLayoutPage::EnteredCells() const
{
    std::vector<int> cells;
    for (int k = 0; k < 6; ++k)
    {
        for (int r = 0; r < 3; ++r)
            cells.push_back(Base(k) + r);
        for (int r = 1; r <= m_layout.categories; ++r)
            cells.push_back(Calc(k) + r);
        cells.push_back(Deduction(k) + 1);
        cells.push_back(Recon(k) + PostedRow());
        cells.push_back(Recon(k) + PaidRow());
    }
    return cells;
}

void CSplitLayoutPage::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int k = 0; k < 6; ++k)
    {
        Date(Payment(k)) = CPDate(EDateInit::Unset);
        for (int r : {0, 1, 2, 5})
            Num(Base(k) + r).SetEmpty();
        for (int r = 0; r <= m_layout.categories; ++r)
            Num(Calc(k) + r).SetEmpty();
        // The extended company-support base is the user's too: a cleared
        // block starts without it.
        Num(Deduction(k) + 1).SetEmpty();
        for (int r = 0; r < ReconRows(); ++r)
            Num(Recon(k) + r).SetEmpty();
    }
    // The note is bound only for layouts that have one, so it is touched under the same condition
    // as in RegisterCells.
    if (m_layout.reconciliationNote)
        Text(kReconcileNote).SetText("");
}

void CSplitLayoutPage::SetupPeriods(int page)
{
    // In a locked closing the captions, rates and page count stay as they are.
    if (CContributionBlock::IsClosingLocked())
        return;
    // Done once per refresh, from page 0, before later pages are set up; this can change the
    // number of pages.
    if (page == 0)
        m_owner.FitPagesToFiscalYear();
    const CPDate start = m_owner.FiscalStart();
    int c = 1;
    int y = CPDate().GetYear();
    if (m_owner.FiscalMonths() > 0)
    {
        // Every caption that shows a year shows its own month's year.
        const int m0 = start.GetMonth(), y0 = start.GetYear();
        // Page 2 begins twelve months after page 0 and so in the same month. For a September 2015
        // start page 0 begins in month 9, page 1 in month 15 - 12 = 3 and page 2 in month 9 again.
        c = page == 2 ? m0 : m0 + 6 * page;
        if (c > 12 && page != 2)
            c -= 12;
        // The counter holds the next year to be printed, not always that of the first column: with
        // a September 2015 start page 2 opens in September 2016, and its first printed year is
        // 2017, at January.
        y = page == 0 ? y0 : page == 1 ? y0 + 1 : (m0 == 1 ? y0 + 1 : y0 + 2);
    }
    // FormatPeriodLabel advances c and y, so the columns must be captioned in this order.
    for (int k = 0; k < 6; ++k)
        Text(Label(k)).SetText(FormatPeriodLabel(page, k == 0, c, y));
    for (int k = 0; k < 6; ++k)
    {
        // Rates follow each column's own calendar year: with a September start the first four
        // columns take one year's rates and the last two the next year's.
        int year = 0, month = 0;
        m_owner.ColumnMonth(page, k, year, month);
        for (int r = 0; r < static_cast<int>(m_layout.rateIds.size()); ++r)
        {
            // Finds the calc row this rate is applied to, which FillRate needs as the base. The
            // last matching pair wins, and a rate without a pair falls back to row 0.
            int category = 0;
            for (const auto& [rateRow, calcRow] : m_layout.contributions)
                if (rateRow == r)
                    category = calcRow;
            FillRate(page, Rate(k) + r, m_layout.rateIds[static_cast<std::size_t>(r)], year, Calc(k) + category);
        }
    }
    // The deduction terms are read from page 0 alone, so later pages hold zeros instead of the
    // defaults set at registration.
    if (page != 0)
        for (int id : {kSupportPercent, kSupportMax, kExtendedPercent, kExtendedMax})
            Num(id) = CNum0(0);
}

void CSplitLayoutPage::SetRowTexts()
{
    for (const SCaptionText& caption : m_layout.rowTexts)
        Text(caption.cell).SetText(caption.text);
}

void CSplitLayoutPage::SetDeductionTexts(int page)
{
    for (const SCaptionText& caption : m_layout.deductionTexts)
        Text(caption.cell).SetText(caption.text);
    if (m_layout.reconciliationNote)
    {
        Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
        // Which page is last depends on the page count, so the states are set again at every
        // recalculation and after the pages have been fitted.
        const bool last = page == m_owner.GetPageCount() - 1;
        SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
        SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
    }
    if (page == 0)
        return;
    // The captions and cells of the deduction terms are shown on page 0 only.
    for (int id : {3110, 3111, 3112, 3113, 3127, kSupportMax, kSupportPercent, 3121, 3123, 3125, 3128, kExtendedMax,
                   kExtendedPercent})
        SetState(page, id, kCellStatusHidden);
}

// Has to run before SetupPeriods: FillRate decides afterwards which rates are read-only, and a
// later reset would undo that.
void CSplitLayoutPage::ResetCellStates(int page)
{
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Label(k), kCellStatusNormal);
        for (int r = 0; r < static_cast<int>(m_layout.rateIds.size()); ++r)
            SetState(page, Rate(k) + r, kCellStatusNormal);
    }
    for (const SCaptionText& caption : m_layout.rowTexts)
        SetState(page, caption.cell, kCellStatusNormal);
}

void CSplitLayoutPage::LockComputedCells(int page)
{
    // No states are set on a page where cell 1405 is not registered.
    if (!IsRegistered(page, 1405))
        return;
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Base(k) + 5, kCellStatusReadOnly);
        SetState(page, Calc(k), kCellStatusReadOnly);
        SetState(page, Deduction(k), kCellStatusReadOnly);
        // The posted and paid rows are typed by the user and keep their state.
        for (int r = 0; r < ReconRows(); ++r)
            if (r != PostedRow() && r != PaidRow())
                SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

// Each step reads cells written by the step before it, so the order matters: total, remainder,
// support base, contributions, deductions, reported, difference and then the sums.
void CSplitLayoutPage::RecalcPage(int page)
{
    LockComputedCells(page);
    SetRowTexts();
    const CNum0 supportMax = m_split.GetDeductionMax(true), extendedMax = m_split.GetDeductionMax(false);
    const CNum2 supportPercent = m_split.GetDeductionPercent(true),
                extendedPercent = m_split.GetDeductionPercent(false);
    for (int k = 0; k < 6; ++k)
    {
        const int b = Base(k), c = Calc(k), d = Deduction(k), r = Recon(k), t = Rate(k);
        CNum0 total(0);
        AddTo(total, Num(b));
        AddTo(total, Num(b + 1));
        SubtractFrom(total, Num(b + 2));
        Num(b + 5) = total;
        // The remainder after the categories: 100000 + 5000 - 3000 gives a total of 102000, and a
        // category of 20000 leaves 82000 in calc row 0.
        CNum0 full = total;
        for (int n = 1; n <= m_layout.categories; ++n)
            SubtractFrom(full, Num(c + n));
        Num(c) = full;
        CNum0 support(0);
        for (int n : m_layout.supportBase)
            AddTo(support, Num(c + n));
        Num(d) = support;
        for (int n = 0; n < PostedRow(); ++n)
        {
            // The table needs a pair for every row below PostedRow, as the index is not checked.
            // Only the first contribution is cut: 31.42 % of 10005 is 3143.571, giving 3143 there
            // but 3144 in any other row.
            const auto& [rateRow, calcRow] = m_layout.contributions[static_cast<std::size_t>(n)];
            Num(r + n) = ContributionOf(Num(t + rateRow), Num(c + calcRow), n == 0);
        }
        Num(r + SupportRow()) = CalcCappedDeduction(Num(d), supportMax, supportPercent);
        Num(r + ExtendedRow()) = CalcCappedDeduction(Num(d + 1), extendedMax, extendedPercent);
        // Adds the rows numbered below ReportedRow as they stand; a deduction among them is
        // already negative and lowers the sum.
        CNum0 reported(0);
        for (int n = 0; n < ReportedRow(); ++n)
            AddTo(reported, Num(r + n));
        Num(r + ReportedRow()) = reported;
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + PaidRow()));
        Num(r + DifferenceRow()) = difference;
    }
    CSplitLayoutPage* previous = page > 0 ? &m_split.PageOf(page - 1) : nullptr;
    // Sums run on from page to page: 600 on page 0 and 400 in the columns of page 1 show as 1000
    // on page 1. Starting from a local zero keeps repeated recalculations from adding up.
    auto sumRow = [&](int sumId, auto cellOf) {
        CNum0 s(0);
        if (previous)
            AddTo(s, previous->Num(sumId));
        for (int k = 0; k < 6; ++k)
            AddTo(s, Num(cellOf(k)));
        Num(sumId) = s;
    };
    for (int n = 0; n < 3; ++n)
        sumRow(kSumBase + n, [n](int k) { return Base(k) + n; });
    sumRow(kSumTotal, [](int k) { return Base(k) + 5; });
    for (int n = 0; n <= m_layout.categories; ++n)
        sumRow(kSumCalc + n, [n](int k) { return Calc(k) + n; });
    for (int n = 0; n < 2; ++n)
        sumRow(kSumDeduction + n, [n](int k) { return Deduction(k) + n; });
    for (int n = 0; n < ReconRows(); ++n)
        sumRow(kSumRecon + n, [n](int k) { return Recon(k) + n; });
}

// ---- block -----------------------------------------------------------------------------

CSplitLayoutBlock::CSplitLayoutBlock(const SSplitLayout& layout) : CContributionBlock(layout.type), m_layout(layout)
{
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's CreatePage; m_layout, which the pages are given, is set by now.
    AddInitialPages();
}

std::unique_ptr<CBlkVariabler> CSplitLayoutBlock::CreatePage()
{
    return std::make_unique<CSplitLayoutPage>(*this, m_layout);
}

// Reading also corrects: a percentage above 100 on page 0 is set to 100 in the cell itself, so 120
// is shown as 100 afterwards. An invalid value passes through and makes the deduction invalid;
// without a page 0 the answer is empty.
CNum2 CSplitLayoutBlock::GetDeductionPercent(bool first)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CNum& percent = PageOf(0).Num(first ? CSplitLayoutPage::kSupportPercent : CSplitLayoutPage::kExtendedPercent);
    result = percent;
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

CNum0 CSplitLayoutBlock::GetDeductionMax(bool first)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    result = PageOf(0).Num(first ? CSplitLayoutPage::kSupportMax : CSplitLayoutPage::kExtendedMax);
    return result;
}

void CSplitLayoutBlock::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    ClearMissing();
    // The page count is read anew at each turn, so a page added while page 0 is set up gets its
    // captions and rates in the same loop.
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts();
    // Called for its effect on the cell, the limit of 100; the result is not needed.
    GetDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i);
}

// Ignores which cell changed and recomputes everything, since an amount on page 0 reaches the sums
// of all later pages. Ascending order is required for the same reason.
void CSplitLayoutBlock::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i);
        PageOf(i).SetDeductionTexts(i);
    }
}

// The font number sits in bits 10 to 14 of the item's word; the mask clears just those and 19 is
// put in, leaving the other bits alone.
void CSplitLayoutBlock::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The caption the layout picks out takes the headings' font.
    if (const int adjusted = AdjustedCell())
        for (int i = 0; i < count; ++i)
            if (items[i].cell == adjusted)
                items[i].word = static_cast<std::uint16_t>((items[i].word & ~0x7C00) | (19 << 10));
    // Column 0 thus takes 1400-1404, 1860-1865, 4210-4212 and 2500-2510, then 3100. The last band
    // steps by 60 once and then by 100, so its starts are listed, not calculated.
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 11}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    // Band cells count only before the first 3113 item, while the payment cells are picked up
    // wherever they stand.
    OrderItemsByColumn(items, count, kBands, kPayments, 3113, false);
}
