#include "blocks/employer_contributions/blk070_ny.h"

#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
using Page = CBlk070NyVariabler;

// Rates-file ids of the rate rows T+0 ... T+4.
constexpr int kRateIds[5] = {8, 10, 7, 12, 1002};
// The base each rate row applies to (for the closing check).
constexpr int kRateBase[5] = {0, 2, 3, 4, 1};

struct SCaption
{
    int cell;
    const char* text;
};

const SCaption kRowTexts[] = {
    {1100, "Full arbetsgivaravgift %"},
    {1101, "Arbetsgivaravgift för födda 1938 - 1940 %"},
    {1102, "Särskild löneskatt för födda t o m 1937 %"},
    {1103, "Arbetsgivaravg. utan fast driftsställe i Sv."},
    {1104, "Ålderspensionsavgift"},
    {1350, "Avgiftspliktig bruttolön utom förmåner"},
    {1351, "Avgiftspliktiga förmåner"},
    {1352, "Kostnadsavdrag (-)"},
    {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
    {1355, "och särskild löneskatt"},
    {1680, "Underlag för beräkning av arbetsgivaravg."},
    {1760, "Full arbetsgivaravgift för födda fr o m 1941"},
    {1761, "Endast ålderspensionsavgift"},
    {1762, "Arbetsgivaravgift för födda 1938-1940"},
    {1763, "Särskild löneskatt för födda t o m 1937"},
    {1764, "Företag/ambassader utan fast driftsställe i Sv."},
    {1765, "Personal utsänd till/från USA, Kanada, Quebec"},
    {2400, "Underlag för avdrag från arbetsgivaravg."},
    {4200, "Företagsstöd"},
    {4201, "Utvidgat företagsstöd"},
    {2370, "Uträkning av arbetsgivaravgift"},
    {2460, "Full arbetsgivaravgift"},
    {2461, "Endast ålderspensionsavgift"},
    {2462, "Arbetsgivaravgift för födda 1938-1940"},
    {2463, "Särskild löneskatt för födda t o m 1937"},
    {2464, "Företag/ambassader utan fast driftställe i Sv."},
    {2465, "Personal utsänd till/från USA, Kanada, Quebec"},
    {2466, "Företagsstöd (-)*"},
    {2467, "Utvidgat företagsstöd (-)"},
    {2468, "Summa redovisade arbetsgivaravgifter"},
    {2469, "Inbetalt"},
    {2470, "Differens"},
    {3000, "Betalningsdag"},
};

const SCaption kDeductionTexts[] = {
    {3110, "*) I en koncern ska avdraget i första hand göras av moderföretaget"},
    {3111, "Avdrag för företagsstöd görs med"},
    {3112, "%, max"},
    {3113, "kr."},
    {3127, ""},
    {3121, "Avdrag för utvidgat företagsstöd görs med"},
    {3123, "%, max"},
    {3125, "kr."},
    {3128, ""},
};
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070NyVariabler::CBlk070NyVariabler(CBlk070Ny& block) : CContributionPage(block), m_ny(block) {}

void CBlk070NyVariabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        for (int r = 0; r < 5; ++r)
            BindNum2(page, Rate(k) + r);
        for (int r : {0, 1, 2, 5})
            BindNum0(page, Base(k) + r);
        for (int r = 0; r < 6; ++r)
            BindNum0(page, Calc(k) + r);
        for (int r = 0; r < 2; ++r)
            BindNum0(page, Deduction(k) + r);
        for (int r = 0; r < 11; ++r)
            BindNum0(page, Recon(k) + r);
        BindDate(page, Payment(k));
    }
    for (const SCaption& caption : kRowTexts)
        BindText(page, caption.cell, 80);
    for (const SCaption& caption : kDeductionTexts)
        BindText(page, caption.cell, 80);
    BindText(page, 3120, 50);
    for (int r = 0; r < 3; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumTotal);
    for (int r = 0; r < 6; ++r)
        BindNum0(page, kSumCalc + r);
    for (int r = 0; r < 2; ++r)
        BindNum0(page, kSumDeduction + r);
    for (int r = 0; r < 11; ++r)
        BindNum0(page, kSumRecon + r);
    BindNum2(page, kSupportPercent);
    BindNum0(page, kSupportMax);
    BindNum2(page, kExtendedPercent);
    BindNum0(page, kExtendedMax);
    Num(kSupportPercent) = CNum2(5);
    Num(kSupportMax) = CNum0(3090);
    Num(kExtendedPercent) = CNum2(10);
    Num(kExtendedMax) = CNum0(7100);
}

std::vector<int> CBlk070NyVariabler::EnteredCells() const
{
    std::vector<int> cells;
    for (int k = 0; k < 6; ++k)
    {
        for (int r = 0; r < 3; ++r)
            cells.push_back(Base(k) + r);
        for (int r = 1; r < 6; ++r)
            cells.push_back(Calc(k) + r);
        cells.push_back(Deduction(k) + 1);
        cells.push_back(Recon(k) + 5);
        cells.push_back(Recon(k) + 9);
    }
    return cells;
}

void CBlk070NyVariabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int k = 0; k < 6; ++k)
    {
        Date(Payment(k)) = CPDate(EDateInit::Unset);
        for (int r : {0, 1, 2, 5})
            Num(Base(k) + r).SetEmpty();
        for (int r = 0; r < 6; ++r)
            Num(Calc(k) + r).SetEmpty();
        // The extended company-support base is the user's too: a cleared
        // block starts without it.
        Num(Deduction(k) + 1).SetEmpty();
        for (int r = 0; r < 11; ++r)
            Num(Recon(k) + r).SetEmpty();
    }
}

void CBlk070NyVariabler::SetupPeriods(int page)
{
    if (CContributionBlock::IsClosingLocked())
        return;
    if (page == 0)
        m_owner.FitPagesToFiscalYear();
    const CPDate start = m_owner.FiscalStart();
    int c = 1;
    int y = CPDate().GetYear();
    if (m_owner.FiscalMonths() > 0)
    {
        const int m0 = start.GetMonth(), y0 = start.GetYear();
        c = page == 2 ? m0 : m0 + 6 * page;
        y = page == 0 ? y0 : page == 1 ? y0 + 1 : (m0 == 1 ? y0 + 1 : y0 + 2);
    }
    for (int k = 0; k < 6; ++k)
        Text(Label(k)).SetText(FormatPeriodLabel(page, k == 0, c, y));
    for (int k = 0; k < 6; ++k)
    {
        int year = 0, month = 0;
        m_owner.ColumnMonth(page, k, year, month);
        for (int r = 0; r < 5; ++r)
            FillRate(page, Rate(k) + r, kRateIds[r], year, Calc(k) + kRateBase[r]);
    }
    if (page != 0)
        for (int id : {kSupportPercent, kSupportMax, kExtendedPercent, kExtendedMax})
            Num(id) = CNum0(0);
}

void CBlk070NyVariabler::SetRowTexts()
{
    for (const SCaption& caption : kRowTexts)
        Text(caption.cell).SetText(caption.text);
}

void CBlk070NyVariabler::SetDeductionTexts(int page)
{
    for (const SCaption& caption : kDeductionTexts)
        Text(caption.cell).SetText(caption.text);
    if (page == 0)
        return;
    for (int id : {3110, 3111, 3112, 3113, 3127, kSupportMax, kSupportPercent, 3121, 3123, 3125, 3128, kExtendedMax,
                   kExtendedPercent})
        SetState(page, id, kCellStatusHidden);
}

void CBlk070NyVariabler::ResetCellStates(int page)
{
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Label(k), kCellStatusNormal);
        for (int r = 0; r < 5; ++r)
            SetState(page, Rate(k) + r, kCellStatusNormal);
    }
    for (const SCaption& caption : kRowTexts)
        SetState(page, caption.cell, kCellStatusNormal);
}

void CBlk070NyVariabler::LockComputedCells(int page)
{
    if (!IsRegistered(page, 1405))
        return;
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Base(k) + 5, kCellStatusReadOnly);
        SetState(page, Calc(k), kCellStatusReadOnly);
        SetState(page, Deduction(k), kCellStatusReadOnly);
        for (int r : {0, 1, 2, 3, 4, 6, 7, 8, 10})
            SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

void CBlk070NyVariabler::RecalcPage(int page)
{
    LockComputedCells(page);
    SetRowTexts();
    const CNum0 supportMax = m_ny.GetDeductionMax(true), extendedMax = m_ny.GetDeductionMax(false);
    const CNum2 supportPercent = m_ny.GetDeductionPercent(true), extendedPercent = m_ny.GetDeductionPercent(false);
    for (int k = 0; k < 6; ++k)
    {
        const int b = Base(k), c = Calc(k), d = Deduction(k), r = Recon(k), t = Rate(k);
        CNum0 total(0);
        AddTo(total, Num(b));
        AddTo(total, Num(b + 1));
        SubtractFrom(total, Num(b + 2));
        Num(b + 5) = total;
        CNum0 full = total;
        for (int n = 1; n < 6; ++n)
            SubtractFrom(full, Num(c + n));
        Num(c) = full;
        CNum0 support(0);
        for (int n : {0, 1, 2, 4, 5})
            AddTo(support, Num(c + n));
        Num(d) = support;
        Num(r) = ContributionOf(Num(t), Num(c), true);
        Num(r + 1) = ContributionOf(Num(t + 4), Num(c + 1), false);
        Num(r + 2) = ContributionOf(Num(t + 1), Num(c + 2), false);
        Num(r + 3) = ContributionOf(Num(t + 2), Num(c + 3), false);
        Num(r + 4) = ContributionOf(Num(t + 3), Num(c + 4), false);
        Num(r + 6) = CalcCappedDeduction(Num(d), supportMax, supportPercent);
        Num(r + 7) = CalcCappedDeduction(Num(d + 1), extendedMax, extendedPercent);
        CNum0 reported(0);
        for (int n = 0; n < 8; ++n)
            AddTo(reported, Num(r + n));
        Num(r + 8) = reported;
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + 9));
        Num(r + 10) = difference;
    }
    Page* previous = page > 0 ? &m_ny.PageOf(page - 1) : nullptr;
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
    for (int n = 0; n < 6; ++n)
        sumRow(kSumCalc + n, [n](int k) { return Calc(k) + n; });
    for (int n = 0; n < 2; ++n)
        sumRow(kSumDeduction + n, [n](int k) { return Deduction(k) + n; });
    for (int n = 0; n < 11; ++n)
        sumRow(kSumRecon + n, [n](int k) { return Recon(k) + n; });
}

// ---- block -----------------------------------------------------------------------------

CBlk070Ny::CBlk070Ny() : CContributionBlock(kBlk070NyType)
{
    AddInitialPages();
}

std::unique_ptr<CBlkVariabler> CBlk070Ny::CreatePage()
{
    return std::make_unique<CBlk070NyVariabler>(*this);
}

void CBlk070Ny::UpgradeFromVersion(int version)
{
    if (version >= 0 && version <= 68 && GetPageCount() > 0)
    {
        PageOf(0).Num(Page::kExtendedPercent) = CNum2(10);
        PageOf(0).Num(Page::kExtendedMax) = CNum0(7100);
    }
}

CNum2 CBlk070Ny::GetDeductionPercent(bool first)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CNum& percent = PageOf(0).Num(first ? Page::kSupportPercent : Page::kExtendedPercent);
    result = percent;
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

CNum0 CBlk070Ny::GetDeductionMax(bool first)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    result = PageOf(0).Num(first ? Page::kSupportMax : Page::kExtendedMax);
    return result;
}

void CBlk070Ny::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    ClearMissing();
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts();
    GetDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i);
}

void CBlk070Ny::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i);
        PageOf(i).SetDeductionTexts(i);
    }
}

void CBlk070Ny::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 11}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    OrderItemsByColumn(items, count, kBands, kPayments, 3113, false);
}
