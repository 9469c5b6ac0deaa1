/*
 * Keeps a six-month contribution table on each page, as numbered cells. FetchValues restores cell
 * states and then fills in month names, rates and captions, while Recalculate derives every column
 * from the amounts entered. The percentage and maximum of the company-support deduction are read
 * from page 0 and handed to each page, so all pages work with the same limits. Cells must have
 * been bound by RegisterCells before the other steps can reach them.
 */
#include "blocks/employer_contributions/blk070_gml.h"

#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
using Page = CBlk070GmlVariabler;

// Constant numbers that FillRate looks up for a year, not percentages.
constexpr int kFullRate = 8, kPayrollTax = 7;

struct SCaption
{
    int cell;
    const char* text;
};

// RegisterCells, SetRowTexts and ResetCellStates all walk this table, so a new caption needs only
// a row here. Cell 2463 is absent because its text quotes the current percentage and maximum and
// is built in SetDeductionTexts.
const SCaption kRowTexts[] = {
    {1100, "Arbetsgivaravgifter %"},
    {1101, "Löneskatt %"},
    {1350, "Avgiftspliktig bruttolön utan förmåner"},
    {1351, "Avgiftspliktiga förmåner"},
    {1352, "Kostnadsavdrag (-)"},
    {1353, "Summa underlag för arbetsgivaravgifter"},
    {1680, "Underlag för beräkning av arbetsgivaravg."},
    {1760, "Full arbetsgivaravgift"},
    {1761, "Lägre arbetsgivaravgift i stödområde"},
    {1762, "Arbetsgivaravgift för utsänd personal m.fl."},
    {1763, "Företagsstöd"},
    {1764, "Särskild löneskatt"},
    {2370, "Uträkning av arbetsgivaravgift"},
    {2460, "Full arbetsgivaravgift"},
    {2461, "Lägre arbetsgivaravgift i stödområde (- 8%)"},
    {2462, "Arbetsgivaravgift (utsänd personal, full avg.)"},
    {2464, "Särskild löneskatt"},
    {2465, "Summa redovisade arbetsgivaravgifter"},
    {2466, "Inbetalt"},
    {2467, "Differens"},
    {3000, "Betalningsdag"},
};

// Invalid is tested first and shows as "#"; an empty number gives an empty string, so the caption
// simply has a gap there.
std::string NumberText(const CNum& n)
{
    return n.IsInvalid() ? "#" : n.IsEmpty() ? std::string() : n.FormatText(0, kNumSepLocale, kNumSepNone);
}
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070GmlVariabler::CBlk070GmlVariabler(CBlk070Gml& block) : CContributionPage(block) {}

void CBlk070GmlVariabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        for (int r = 0; r < 2; ++r)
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
    for (int id : {2463, 3110, 3111, 3112, 3113})
        BindText(page, id, 80);
    BindNum2(page, kPercent);
    BindNum0(page, kMax);
    // The defaults must come after the binding, since Num returns a throwaway number for an id
    // that is not bound. SetupPeriods zeroes both cells again on later pages.
    Num(kPercent) = CNum2(5);
    Num(kMax) = CNum0(3550);
}

// These are the amounts a user types, the counterpart of the cells locked in LockComputedCells.
// HasEntries uses the list to decide whether a page may go without a question, so a cell that
// changes from computed to entered must change in both places.
std::vector<int> CBlk070GmlVariabler::EnteredCells() const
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

void CBlk070GmlVariabler::ClearPage(int page)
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

void CBlk070GmlVariabler::SetupPeriods(int page)
{
    // In a locked closing the captions and rates stay as they are stored, and the page count is
    // left alone.
    if (CContributionBlock::IsClosingLocked())
        return;
    // A fiscal year of more than twelve months gets its third page here
    // too, so that no month is left without a column.
    if (page == 0)
        m_owner.FitPagesToFiscalYear();
    for (int k = 0; k < 6; ++k)
    {
        int year = 0, month = 0;
        m_owner.ColumnMonth(page, k, year, month);
        Text(Label(k)).SetText(ShortMonthName(month));
        // The last argument is the base cell that decides whether a missing rate matters in
        // NeededMissingRates: the remainder in Calc(k) for the full rate, Calc(k) + 4 for the
        // payroll tax.
        FillRate(page, Rate(k), kFullRate, year, Calc(k));
        FillRate(page, Rate(k) + 1, kPayrollTax, year, Calc(k) + 4);
    }
    // Only page 0 supplies the deduction limits, so the copies on later pages are set to zero.
    if (page != 0)
        for (int id : {kPercent, kMax})
            Num(id) = CNum0(0);
}

void CBlk070GmlVariabler::SetRowTexts()
{
    for (const SCaption& caption : kRowTexts)
        Text(caption.cell).SetText(caption.text);
}

// Runs after every recalculation as well as in FetchValues, because the caption in 2463 repeats
// the limits and would go stale when either is edited.
void CBlk070GmlVariabler::SetDeductionTexts(int page, const CNum0& max, const CNum2& percent)
{
    Text(2463).SetText("Avdrag (företagsstöd), " + NumberText(percent) + " %, max " + NumberText(max) + " kr(-)*");
    Text(3110).SetText("*) I en koncern ska avdraget i första hand göras av moderföretaget.");
    Text(3111).SetText("Avdrag för företagsstöd görs med");
    Text(3112).SetText("%, max");
    Text(3113).SetText("kr.");
    if (page == 0)
        return;
    for (int id : {3110, 3111, 3112, 3113, kMax, kPercent})
        SetState(page, id, kCellStatusHidden);
}

// Brings captions and month names back to normal whatever state they had before. FetchValues runs
// this first, ahead of the steps that hide or lock cells.
void CBlk070GmlVariabler::ResetCellStates(int page)
{
    for (const SCaption& caption : kRowTexts)
        SetState(page, caption.cell, kCellStatusNormal);
    SetState(page, 2463, kCellStatusNormal);
    for (int k = 0; k < 6; ++k)
        SetState(page, Label(k), kCellStatusNormal);
}

void CBlk070GmlVariabler::LockComputedCells(int page)
{
    // Cell 1403 is Base(0) + 3, the first cell locked below; if it is not registered, the page has
    // no table to lock.
    if (!IsRegistered(page, 1403))
        return;
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Base(k) + 3, kCellStatusReadOnly);
        SetState(page, Calc(k), kCellStatusReadOnly);
        SetState(page, Calc(k) + 3, kCellStatusReadOnly);
        // Row 6 is left out because the amount paid is typed in.
        for (int r : {0, 1, 2, 3, 4, 5, 7})
            SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

// Works through each column from top to bottom: the total base, its split into categories, the
// contribution of each category, then the sum and the difference from what was paid. Each step
// reads cells written just before, so the order matters.
void CBlk070GmlVariabler::RecalcPage(int page, const CNum0& max, const CNum2& percent)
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
        // The full-rate base is what remains once the three entered categories are taken away. A
        // total of 100000 with 20000, 0 and 10000 entered leaves 70000.
        CNum0 full = total;
        SubtractFrom(full, Num(c + 1));
        SubtractFrom(full, Num(c + 2));
        SubtractFrom(full, Num(c + 4));
        Num(c) = full;
        // The deduction base leaves out only the payroll-tax amount, so in the same example it is
        // 90000.
        CNum0 support = total;
        SubtractFrom(support, Num(c + 4));
        Num(c + 3) = support;
        Num(r) = ContributionOf(Num(t), Num(c), false);
        // The lower rate of a support area: the full rate less eight
        // points, never below nothing; a missing full rate stays missing.
        CNum2 lower;
        // A full rate of 32 gives 24, and one of 5 gives 0 instead of -3. Copying the state of a
        // missing rate lets ContributionOf tell it apart from a rate of zero.
        if (Num(t).IsValue())
        {
            Num(t).Subtract(CNum2(8), lower);
            if (lower.GetRaw() < 0)
                lower = CNum2(0);
        }
        else
            lower.SetStateWithoutHook(Num(t).GetState());
        Num(r + 1) = ContributionOf(lower, Num(c + 1), false);
        Num(r + 2) = ContributionOf(Num(t), Num(c + 2), false);
        Num(r + 3) = CalcCappedDeduction(Num(c + 3), max, percent);
        Num(r + 4) = ContributionOf(Num(t + 1), Num(c + 4), false);
        // All five lines are added as they stand, the deduction included, so its sign is the one
        // CalcCappedDeduction gave it.
        CNum0 reported(0);
        for (int n = 0; n < 5; ++n)
            AddTo(reported, Num(r + n));
        Num(r + 5) = reported;
        // Reported less paid: 30000 reported and 28000 paid leaves 2000, and paying too much gives
        // a negative figure.
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + 6));
        Num(r + 7) = difference;
    }
}

// ---- block -----------------------------------------------------------------------------

CBlk070Gml::CBlk070Gml() : CContributionBlock(kBlk070GmlType)
{
    // Pages are added here because virtual calls made while a base constructor runs do not reach
    // this class's CreatePage.
    AddInitialPages();
}

std::unique_ptr<CBlkVariabler> CBlk070Gml::CreatePage()
{
    return std::make_unique<CBlk070GmlVariabler>(*this);
}

// Gives an empty number when there is no page 0, so callers need no check of their own.
CNum2 CBlk070Gml::GetDeductionPercent()
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CNum& percent = PageOf(0).Num(Page::kPercent);
    result = percent;
    // The cap is written back through the reference, so an entered 150 becomes 100 in the cell as
    // well as in the result. An invalid entry is passed on without being compared.
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

CNum0 CBlk070Gml::GetDeductionMax()
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    result = PageOf(0).Num(Page::kMax);
    return result;
}

void CBlk070Gml::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    // The list of missing rates is emptied before SetupPeriods fills it again through FillRate;
    // otherwise rates since found would still be listed.
    ClearMissing();
    // Setting up page 0 can add or remove the third page. The count is read anew on each turn, so
    // an added page is set up in this same loop.
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts();
    const CNum2 percent = GetDeductionPercent();
    const CNum0 max = GetDeductionMax();
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i, max, percent);
}

void CBlk070Gml::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    const CNum2 percent = GetDeductionPercent();
    const CNum0 max = GetDeductionMax();
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i, max, percent);
        PageOf(i).SetDeductionTexts(i, max, percent);
    }
}

void CBlk070Gml::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The column ids repeat the results of Base, Calc, Recon and Payment in the page class and
    // must be changed together with them.
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 9}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    OrderItemsByColumn(items, count, kBands, kPayments, 3113, true);
}
