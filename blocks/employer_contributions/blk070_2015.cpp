/*
 * Fills, locks and calculates the two-page form for the twelve months of 2015, with six month
 * columns on a page. The block drives the pages: FetchValues resets states and writes labels,
 * rates and captions, and Recalculate derives the amounts. Page 0 holds the options, percentages
 * and caps of the deductions, and the block's getters read them there for both pages. Pages must
 * be calculated in rising order, because the Summa column of page 1 starts from the sums of page
 * 0. Cells are addressed by a month's first id plus a row offset, and the same offsets recur in
 * registration, locking, calculation and summing.
 */
#include "blocks/employer_contributions/blk070_2015.h"

#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
using Page = CBlk070_2015_Variabler;

constexpr int kYear = 2015;
constexpr int kFullRate = 8, kYouthRate = 9, kOlder = 10, kNoEstablishment = 12;
// The rate of the youth bands after their reduction ended, fixed by the form.
const double kYouthEnded = 25.46;

// One table serves three uses: RegisterCells binds these cells, SetRowTexts fills them and
// ResetCellStates makes them normal. A caption added here therefore needs no further code.
const std::pair<int, const char*> kRowTexts[] = {
    {1100, "Full arbetsgivaravgift %"},
    {1101, "Ålderspensionsavg för födda 1938-1949"},
    {1102, "Arbetsgivaravg. utan fast driftställe i Sv.*"},
    {1103, "Arbetsgivaravg. 2015, födda 1989-"},
    {1104, "Anställda födda 1989"},
    {1105, "Anställda födda 1990-1991"},
    {1106, "Anställda födda 1992-"},
    {1350, "Avgiftspliktig bruttolön utom förmåner"},
    {1351, "Avgiftspliktiga förmåner"},
    {1352, "Kostnadsavdrag (-)"},
    {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
    {1355, "och särskild löneskatt"},
    {1680, "Underlag för beräkning av arbetsgivaravg."},
    {1760, "Full arbetsgivaravgift för födda 1950-1988"},
    {1761, "Anställda födda 1989"},
    {1762, "Anställda födda 1990-1991"},
    {1763, "Anställda födda 1992-"},
    {1764, "Ålderspensionsavgift för födda 1938-1949"},
    {1765, "Företag/ambassader utan fast driftställe i Sv."},
    {1766, "Personal utsänd till/från USA, Kanada, Quebec"},
    {2400, "Underlag för avdrag från arbetsgivaravg."},
    {4200, "Regionalt stöd"},
    {2370, "Uträkning av arbetsgivaravgift"},
    {2460, "Full arbetsgivaravgift"},
    {2461, "Anställda födda 1989"},
    {2462, "Anställda födda 1990-1991"},
    {2463, "Anställda födda 1992-"},
    {2464, "Ålderspensionsavgift för födda 1938-1949"},
    {2465, "Företag/ambassader utan fast driftställe i Sv."},
    {2466, "USA, Kanada, Quebec"},
    {2467, "Regionalt stöd (-)"},
    {2468, "Forskning och utveckling (-)"},
    {2469, "Summa redovisade arbetsgivaravgifter"},
    {2470, "Inbetalda arbetsgivaravgifter"},
    {2471, "Differens"},
    {3000, "Betalningsdag"},
};
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070_2015_Variabler::CBlk070_2015_Variabler(CBlk070_2015& block) : CContributionPage(block), m_2015(block) {}

// Cells are bound here before the other methods use them. The offsets bound must cover those that
// RecalcPage writes.
void CBlk070_2015_Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        BindText(page, Copy(k), 80);
        // Offset 3 is bound like the others, but SetupPeriods fills no rate there: its caption,
        // 1103, heads the three youth rows below it.
        for (int r = 0; r < 7; ++r)
            BindNum2(page, Rate(k) + r);
        // Offsets 0 to 2 are the entered amounts and 5 is their total; 3 and 4 are not bound in
        // this group.
        for (int r : {0, 1, 2, 5})
            BindNum0(page, Base(k) + r);
        for (int r = 0; r < 7; ++r)
            BindNum0(page, Band(k) + r);
        BindNum0(page, Regional(k));
        // Offsets 0 to 5 are the calculated contributions, 6 an entered one, 7 and 8 the
        // deductions, 9 the reported sum, 10 the amount paid and 11 the difference.
        for (int r = 0; r < 12; ++r)
            BindNum0(page, Recon(k) + r);
        BindDate(page, Payment(k));
    }
    for (const auto& [cell, text] : kRowTexts)
        BindText(page, cell, 80);
    // These captions are not in kRowTexts, since SetDeductionTexts writes them and hides most of
    // them after page 0.
    for (int id : {3111, 3112, 3121, 3130, 3140, 3142, 3144, 3161, 3163, kReconcileLabel})
        BindText(page, id, 80);
    BindText(page, kReconcileNote, 200);
    for (int r = 0; r < 3; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumTotal);
    for (int r = 0; r < 7; ++r)
        BindNum0(page, kSumBand + r);
    BindNum0(page, kSumRegional);
    for (int r = 0; r < 12; ++r)
        BindNum0(page, kSumRecon + r);
    BindNum2(page, kRegionalPercent);
    BindNum2(page, kYouthPercent);
    BindNum2(page, kResearchPercent);
    m_regionalOption.Bind(m_block, Register(page, kRegionalOption));
    m_youthOption.Bind(m_block, Register(page, kYouthOption));
    m_researchOption.Bind(m_block, Register(page, kResearchOption));
    // Starting percentages for a new page. They are ordinary cells, so a changed value is what
    // CappedPercent later reads from page 0.
    Num(kRegionalPercent) = CNum2(10);
    Num(kYouthPercent) = CNum2(5.28);
    Num(kResearchPercent) = CNum2(10);
}

// Lists the amounts that RecalcPage reads but does not compute, which are also those
// LockComputedCells leaves open. For k = 1 they are 1450 to 1452, 1961 to 1966, 2566 and 2570.
// Band offset 0 is left out because it is a remainder.
std::vector<int> CBlk070_2015_Variabler::EnteredCells() const
{
    std::vector<int> cells;
    for (int k = 0; k < 6; ++k)
    {
        for (int r = 0; r < 3; ++r)
            cells.push_back(Base(k) + r);
        for (int r = 1; r < 7; ++r)
            cells.push_back(Band(k) + r);
        cells.push_back(Recon(k) + 6);
        cells.push_back(Recon(k) + 10);
    }
    return cells;
}

// Empties the monthly amounts and payment days on top of the base class's clearing. The regional
// bases and the Summa cells are not listed here; RecalcPage overwrites them. AfterClearPage puts
// labels and rates back through SetupPeriods.
void CBlk070_2015_Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int k = 0; k < 6; ++k)
    {
        Date(Payment(k)) = CPDate(EDateInit::Unset);
        for (int r = 0; r < 12; ++r)
            Num(Recon(k) + r).SetEmpty();
        for (int r : {0, 1, 2, 5})
            Num(Base(k) + r).SetEmpty();
        for (int r = 0; r < 7; ++r)
            Num(Band(k) + r).SetEmpty();
    }
    Text(kReconcileNote).SetText("");
}

// Writes the month labels and the rates, which change within the year for the youth bands. In a
// locked closing it returns at once, so labels, rates, percentages and caps keep what they hold.
void CBlk070_2015_Variabler::SetupPeriods(int page)
{
    if (CContributionBlock::IsClosingLocked())
        return;
    // Page 0 starts at month 1 and page 1 at month 7. The loop below does not step c or y itself,
    // so the labels rely on FormatPeriodLabel moving them on, and the calls must stay in month
    // order.
    int c = 6 * page + 1, y = kYear;
    for (int k = 0; k < 6; ++k)
    {
        Text(Label(k)).SetText(FormatPeriodLabel(page, k == 0, c, y));
        Text(Copy(k)).SetText(Text(Label(k)).GetText());
    }
    for (int k = 0; k < 6; ++k)
    {
        // The calendar month from 1 to 12: page 1 with k = 1 gives 6 + 1 + 1 = 8, August.
        const int m = 6 * page + k + 1;
        // Rate rows and band rows are ordered differently: rate offset 1 belongs to band 4, 2 to
        // band 5, and 4 to 6 to bands 1 to 3. RecalcPage repeats this pairing, so change both
        // together. Band 6 has no rate, as its contribution is entered by hand.
        const int t = Rate(k), b = Band(k);
        FillRate(page, t, kFullRate, kYear, b);
        FillRate(page, t + 1, kOlder, kYear, b + 4);
        FillRate(page, t + 2, kNoEstablishment, kYear, b + 5);
        // The youth bands: the reduced rate until their reduction ended.
        FillRate(page, t + 4, m <= 4 ? kYouthRate : kFullRate, kYear, b + 1);
        // This band keeps the youth rate through July, while the band above has gone over to the
        // full rate from May. July is column 0 of page 1, so the change falls inside that page.
        if (m <= 7)
            FillRate(page, t + 5, kYouthRate, kYear, b + 2);
        else
        {
            Num(t + 5) = CNum2(kYouthEnded);
            // The fixed rate is written without FillRate, so the cell has to be locked here.
            SetState(page, t + 5, kCellStatusReadOnly);
        }
        // The youngest band has three stages: the youth rate for January to April, the rate with
        // id 10 for May to July, and the fixed rate from August.
        if (m <= 7)
            FillRate(page, t + 6, m <= 4 ? kYouthRate : kOlder, kYear, b + 3);
        else
        {
            Num(t + 6) = CNum2(kYouthEnded);
            SetState(page, t + 6, kCellStatusReadOnly);
        }
    }
    // The regional and research settings count on page 0 only. Later pages get zeros, and the
    // block's getters never read them from there.
    if (page != 0)
    {
        for (int id : {kRegionalPercent, kResearchPercent})
            Num(id) = CNum2(0);
        m_regionalCap = CNum0(0);
        m_researchCap = CNum0(0);
    }
}

void CBlk070_2015_Variabler::SetRowTexts()
{
    for (const auto& [cell, text] : kRowTexts)
        Text(cell).SetText(text);
}

// Writes the captions of the deduction section on the given page, then hides the section on pages
// after the first. It runs again after each recalculation, which also keeps the reconciliation
// note in step with the page count.
void CBlk070_2015_Variabler::SetDeductionTexts(int page)
{
    Text(3111).SetText("Avdrag för regionalt stöd i stödområde och för forskning och utveckling");
    Text(3112).SetText("Avdrag för födda 1950 - 1988");
    Text(3121).SetText("För regionalt stöd görs med");
    Text(3130).SetText("%");
    Text(3161).SetText("För forskning och utveckling");
    Text(3163).SetText("%");
    Text(3140).SetText("Avdrag för ungdomar");
    Text(3142).SetText("För regionalt stöd görs med");
    Text(3144).SetText("%");
    if (page != 0)
    {
        for (int id : {3111, 3112, 3121, kRegionalPercent, 3130, 3161, kResearchPercent, 3163, 3140, 3142,
                       kYouthPercent, 3144, kRegionalOption, kResearchOption, kYouthOption})
            SetState(page, id, kCellStatusHidden);
        // The check boxes are controls besides being cells, so the hidden state is followed by
        // switching off the control, addressed by its page-qualified id.
        for (int id : {kRegionalOption, kResearchOption, kYouthOption})
            m_block.ShowCellControl(page * kPageIdStep + id, false);
    }
    Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
    // The reconciliation note and its label belong to the whole form and are shown on the last
    // page only.
    const bool last = page == m_owner.GetPageCount() - 1;
    SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
    SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
}

void CBlk070_2015_Variabler::ResetCellStates(int page)
{
    for (const auto& [cell, text] : kRowTexts)
        SetState(page, cell, kCellStatusNormal);
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Label(k), kCellStatusNormal);
        SetState(page, Copy(k), kCellStatusNormal);
    }
}

// Makes the derived amounts read-only. What stays open here must agree with EnteredCells, or a
// typed amount would be overwritten by the next calculation.
void CBlk070_2015_Variabler::LockComputedCells(int page)
{
    // 1405 is Base(0) + 5, the first total. If it is not registered, the page has no cells to
    // lock.
    if (!IsRegistered(page, 1405))
        return;
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Base(k) + 5, kCellStatusReadOnly);
        SetState(page, Band(k), kCellStatusReadOnly);
        SetState(page, Regional(k), kCellStatusReadOnly);
        // Offsets 6 and 10, the entered contribution and the amount paid, stay open for typing.
        for (int r = 0; r < 12; ++r)
            if (r != 6 && r != 10)
                SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

// Calculates each month column from top to bottom, then the Summa column. The order matters: the
// total feeds the full band, which feeds the contributions and deductions, which feed the reported
// sum and the difference.
void CBlk070_2015_Variabler::RecalcPage(int page)
{
    LockComputedCells(page);
    SetRowTexts();
    // Without force, the getters return empty values for a deduction whose option is not ticked on
    // page 0.
    const CNum0 cap = m_2015.GetDeductionMax(false), researchCap = m_2015.GetResearchDeductionMax();
    const CNum2 percent = m_2015.GetDeductionPercent(false), researchPercent = m_2015.GetResearchDeductionPercent();
    CNum2 youth = m_2015.GetSecondDeductionPercent(false);
    for (int k = 0; k < 6; ++k)
    {
        const int b = Base(k), c = Band(k), r = Recon(k), t = Rate(k);
        // Gross pay plus benefits less the cost deduction: 100000 + 5000 - 2000 gives 103000.
        CNum0 total(0);
        AddTo(total, Num(b));
        AddTo(total, Num(b + 1));
        SubtractFrom(total, Num(b + 2));
        Num(b + 5) = total;
        // The full band is what remains after bands 1 to 6. With 103000 in total, 10000 in band 1
        // and 13000 in band 4, it becomes 80000.
        CNum0 full = total;
        for (int n = 1; n < 7; ++n)
            SubtractFrom(full, Num(c + n));
        Num(c) = full;
        // The regional base shown adds the three youth bands back to the full band: 80000 + 10000
        // gives 90000. The deduction below takes the two parts separately, since each has its own
        // percentage.
        CNum0 regional = full;
        for (int n = 1; n < 4; ++n)
            AddTo(regional, Num(c + n));
        Num(Regional(k)) = regional;
        Num(r) = ContributionOf(Num(t), Num(c), true);
        Num(r + 1) = ContributionOf(Num(t + 4), Num(c + 1), false);
        Num(r + 2) = ContributionOf(Num(t + 5), Num(c + 2), false);
        Num(r + 3) = ContributionOf(Num(t + 6), Num(c + 3), false);
        Num(r + 4) = ContributionOf(Num(t + 1), Num(c + 4), false);
        Num(r + 5) = ContributionOf(Num(t + 2), Num(c + 5), false);
        // The youth part of the regional support ended with July.
        if (page == 1 && k > 0)
            youth = CNum2(0);
        // Both bases and both percentages go into one call together with the single cap, so the
        // cap is not applied once for each part.
        CNum0 young(0);
        for (int n = 1; n < 4; ++n)
            AddTo(young, Num(c + n));
        Num(r + 7) = CalcCappedDeduction2(Num(c), young, cap, percent, youth);
        Num(r + 8) = CalcCappedDeduction(Num(c), researchCap, researchPercent);
        // Adds offsets 0 to 8, including the entered contribution. The deductions in 7 and 8 are
        // added with no change of sign here, so they must arrive with the sign they are to count
        // with.
        CNum0 reported(0);
        for (int n = 0; n < 9; ++n)
            AddTo(reported, Num(r + n));
        Num(r + 9) = reported;
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + 10));
        Num(r + 11) = difference;
    }
    // The Summa column runs on across pages: if page 0 ends at 480000 and page 1 has six months of
    // 80000, page 1 shows 960000. Page 0 has no predecessor and starts from zero.
    Page* previous = page > 0 ? &m_2015.PageOf(page - 1) : nullptr;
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
    for (int n = 0; n < 7; ++n)
        sumRow(kSumBand + n, [n](int k) { return Band(k) + n; });
    sumRow(kSumRegional, [](int k) { return Regional(k); });
    // The sum ids follow the same offsets as the monthly rows, so sum 4670 + 9 collects the
    // reported amounts.
    for (int n = 0; n < 12; ++n)
        sumRow(kSumRecon + n, [n](int k) { return Recon(k) + n; });
}

// ---- block -----------------------------------------------------------------------------

CBlk070_2015::CBlk070_2015() : CContributionBlock(kBlk070_2015Type)
{
    SetInitialPages(2);
}

std::unique_ptr<CBlkVariabler> CBlk070_2015::CreatePage()
{
    return std::make_unique<CBlk070_2015_Variabler>(*this);
}

// A requested count is ignored and the two pages asked for in the constructor remain. RecalcPage
// relies on this when it treats page 1 as July to December.
void CBlk070_2015::EnsurePages(int /*n*/)
{
    // Always the two pages of 2015.
}

// Reads a percentage from page 0 and limits it to 100. The cell is held by reference, so an
// entered 150 both returns 100 and is changed to 100 on the form. An invalid value is returned as
// it is. Callers must first check that page 0 exists.
CNum2 CBlk070_2015::CappedPercent(int cell)
{
    CNum& percent = PageOf(0).Num(cell);
    CNum2 result;
    result = percent;
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

// Gives an empty value, not zero, when there is no page 0 or the option is not ticked. With force
// the option is disregarded, which lets FetchValues limit the cell in any case.
CNum2 CBlk070_2015::GetDeductionPercent(bool force)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || (!force && !PageOf(0).RegionalOption().Get()))
        return result;
    return CappedPercent(Page::kRegionalPercent);
}

CNum2 CBlk070_2015::GetSecondDeductionPercent(bool force)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || (!force && !PageOf(0).YouthOption().Get()))
        return result;
    return CappedPercent(Page::kYouthPercent);
}

// The regional and youth parts share this cap, so one ticked option is enough to return it. It is
// empty only when both are unticked without force, or when page 0 does not exist.
CNum0 CBlk070_2015::GetDeductionMax(bool force)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    if (!force && !PageOf(0).RegionalOption().Get() && !PageOf(0).YouthOption().Get())
        return result;
    result = PageOf(0).RegionalCap();
    return result;
}

// There is no force here, so the research percentage is limited to 100 only while its option is
// ticked.
CNum2 CBlk070_2015::GetResearchDeductionPercent()
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || !PageOf(0).ResearchOption().Get())
        return result;
    return CappedPercent(Page::kResearchPercent);
}

CNum0 CBlk070_2015::GetResearchDeductionMax()
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || !PageOf(0).ResearchOption().Get())
        return result;
    result = PageOf(0).ResearchCap();
    return result;
}

// Brings the form up to date without calculating amounts: caption and label states first, then
// periods and rates, then the texts.
void CBlk070_2015::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    ClearMissing();
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts();
    // The results are dropped on purpose. The calls are made for their side effect, limiting the
    // two percentages on page 0 to 100 even when the options are unticked.
    GetDeductionPercent(true);
    GetSecondDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i);
}

// Whichever cell changed, the whole form is recalculated, since a setting on page 0 affects both
// pages and the sums carry over.
void CBlk070_2015::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i);
        PageOf(i).SetDeductionTexts(i);
    }
}

// The font change replaces bits 10 to 14 of the item's word and keeps the rest: 0x8001 becomes
// 0xCC01.
void CBlk070_2015::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The caption of the contributions paid takes the headings' font.
    for (int i = 0; i < count; ++i)
        if (items[i].cell == 2470)
            items[i].word = static_cast<std::uint16_t>((items[i].word & ~0x7C00) | (19 << 10));
    // The first ids of the six month columns in each group. They repeat what Base, Band, Regional
    // and Recon return for k = 0 to 5 and must be changed with them.
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 8},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 8},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 13}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    OrderItemsByColumn(items, count, kBands, kPayments, 3600, false);
}

std::vector<std::uint8_t> CBlk070_2015::GetBlockHiddenSections(bool /*forPrint*/)
{
    return ContributionLayoutStyle(GetPageCount());
}

// Screen use and selectors 1000 to 1999 take the layout style. Other printing uses the print
// style, except that a single page falls back to the base class.
std::vector<std::uint8_t> CBlk070_2015::GetHiddenSections(bool forPrint, int selector)
{
    if (!forPrint || (selector >= 1000 && selector <= 1999))
        return ContributionLayoutStyle(GetPageCount());
    if (GetPageCount() == 1)
        return CBlkData2::GetHiddenSections(forPrint, selector);
    return ContributionPrintStyle(GetPageCount(), PrintCentreRunning);
}
