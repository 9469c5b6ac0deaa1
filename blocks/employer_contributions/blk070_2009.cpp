/*
 * Runs the 2009 employer-contribution block in two variants, a plain one and a revised one with an
 * extra research deduction and birth years worked out from the fiscal year. FetchValues prepares
 * the pages in a fixed order: cell states, periods and rates, row captions, then deduction texts.
 * Recalculate then goes through the pages from first to last, because each page's sums start from
 * those of the page before. The deduction percentages, caps and options are read from page 0 for
 * the whole block, and later pages hide those cells.
 */
#include "blocks/employer_contributions/blk070_2009.h"

#include <algorithm>
#include <span>

#include "blocks/blk_layout.h"
#include "closing/constants/constant_handler.h"
#include "blocks/employer_contributions/contribution_frame.h"

namespace
{
using Page = CBlk070_2009Variabler;

// Rates-file ids: full (8), those born 1983-1989 (9), the old-age pension
// fee (10), no fixed establishment (12).
constexpr int kRateIds[4] = {8, 9, 10, 12};

// Captions of the plain layout, with fixed birth years. The last digit of 2460-2468 is the row
// offset that RecalcPage uses within a month: 2465 names row 5, where the regional deduction is
// stored.
const std::pair<int, const char*> kRowTexts[] = {
    {1100, "Full arbetsgivaravgift %"},
    {1101, "Arbetsgivaravgift för födda 1983-1989 %"},
    {1102, "Ålderspensionsavg för födda 1938-1942%"},
    {1103, "Arbetsgivaravg. utan fast driftställe i Sv.*"},
    {1350, "Avgiftspliktig bruttolön utom förmåner"},
    {1351, "Avgiftspliktiga förmåner"},
    {1352, "Kostnadsavdrag (-)"},
    {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
    {1355, "och särskild löneskatt"},
    {1680, "Underlag för beräkning av arbetsgivaravg."},
    {1760, "Full arbetsgivaravgift för födda fr o m 1943"},
    {1761, "Arbetsgivaravgift för födda 1983-1989"},
    {1762, "Ålderspensionsavgift för födda 1938-1942"},
    {1763, "Företag/ambassader utan fast driftställe i Sv.*"},
    {1764, "Personal utsänd till/från USA, Kanada, Quebec"},
    {2400, "Underlag för avdrag från arbetsgivaravg."},
    {4200, "Regionalt stöd"},
    {2370, "Uträkning av arbetsgivaravgift"},
    {2460, "Full arbetsgivaravgift"},
    {2461, "Arbetsgivaravgift för födda 1983-1989"},
    {2462, "Ålderspensionsavgift för födda 1938-1942"},
    {2463, "Företag/ambassader utan fast driftställe i Sv.*"},
    {2464, "Personal utsänd till/från USA, Kanada, Quebec"},
    {2465, "Regionalt stöd (-)"},
    {2466, "Summa redovisade arbetsgivaravgifter"},
    {2467, "Inbetalda arbetsgivaravgifter"},
    {2468, "Differens"},
    {3000, "Betalningsdag"},
};

// Captions of the revised layout. Research takes 2466, so the reported sum, the paid amount and
// the difference each lie one row lower than in the plain layout. The %d marks are filled in by
// SetRowTexts and are not meant to be shown as they stand.
const std::pair<int, const char*> kRevisedTexts[] = {
    {1100, "Full arbetsgivaravgift %"},
    {1101, "Arbetsgivaravgifter ej fyllt 26 år"},
    {1102, "Ålderspensionsavg för födda 1938-%d"},
    {1103, "Arbetsgivaravg. utan fast driftställe i Sv.*"},
    {1350, "Avgiftspliktig bruttolön utom förmåner"},
    {1351, "Avgiftspliktiga förmåner"},
    {1352, "Kostnadsavdrag (-)"},
    {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
    {1355, "och särskild löneskatt"},
    {1680, "Underlag för beräkning av arbetsgivaravg."},
    {1760, "Full arbetsgivaravgift för födda %d-%d"},
    {1761, "Arbetsgivaravgifter ej fyllt 26 år"},
    {1762, "Ålderspensionsavgift för födda 1938-%d"},
    {1763, "Företag/ambassader utan fast driftställe i Sv."},
    {1764, "Personal utsänd till/från USA, Kanada, Quebec"},
    {2400, "Underlag för avdrag från arbetsgivaravg."},
    {4200, "Regionalt stöd"},
    {2370, "Uträkning av arbetsgivaravgift"},
    {2460, "Full arbetsgivaravgift"},
    {2461, "Arbetsgivaravgifter ej fyllt 26 år"},
    {2462, "Ålderspensionsavgift för födda 1938-%d"},
    {2463, "Företag/ambassader utan fast driftställe i Sv."},
    {2464, "USA, Kanada, Quebec"},
    {2465, "Regionalt stöd (-)"},
    {2466, "Forskning och utveckling (-)"},
    {2467, "Summa redovisade arbetsgivaravgifter"},
    {2468, "Inbetalda arbetsgivaravgifter"},
    {2469, "Differens"},
    {3000, "Betalningsdag"},
};

using Captions = std::span<const std::pair<int, const char*>>;

// The caption with its birth years: %d from `a`, a second %d from `b`.
std::string WithYears(const char* format, int a, int b = 0)
{
    // Plain text replacement rather than printf formatting, so a lone percent sign, as in "Full
    // arbetsgivaravgift %", passes through untouched.
    std::string text(format);
    if (const std::size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(a));
    // The first mark is already digits by now, so searching from the start finds the second one.
    // "%d-%d" with 1949 and 1987 becomes "1949-1987"; with a single mark `b` goes unused.
    if (const std::size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(b));
    return text;
}

// "10" for 10.00, "5,28" for 5.28: two decimals with trailing zeros and a
// trailing decimal sign cut.
std::string PercentText(const CNum& n)
{
    // An invalid number shows as "#", whereas an empty one leaves the caption with nothing before
    // its percent sign.
    if (n.IsInvalid())
        return "#";
    if (n.IsEmpty())
        return {};
    return n.FormatText(3, kNumSepLocale, kNumSepLocale);
}
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070_2009Variabler::CBlk070_2009Variabler(CBlk070_2009& block)
    : CContributionPage(block), m_2009(block), m_revised(block.IsRevised())
{
}

// Binds the cells that the other methods reach through Num, Text and Date, so it has to run before
// them. Which captions, reconciliation rows and deduction cells exist depends on m_revised, fixed
// when the page is constructed.
void CBlk070_2009Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        for (int r = 0; r < 4; ++r)
            BindNum2(page, Rate(k) + r);
        // Rows 0-2 are the typed amounts and row 5 is their total; rows 3 and 4 have no number
        // cell.
        for (int r : {0, 1, 2, 5})
            BindNum0(page, Base(k) + r);
        for (int r = 0; r < 5; ++r)
            BindNum0(page, Calc(k) + r);
        BindNum0(page, Regional(k));
        for (int r = 0; r < ReconRows(); ++r)
            BindNum0(page, Recon(k) + r);
        BindDate(page, Payment(k));
    }
    for (const auto& [cell, text] : m_revised ? Captions(kRevisedTexts) : Captions(kRowTexts))
        BindText(page, cell, 80);
    for (int id : {3111, 3112, 3113, 3120, 3121, 3123, 3125, 3130, 3140, 3142, 3144, kReconcileLabel})
        BindText(page, id, 80);
    BindText(page, kReconcileNote, 200);
    for (int r = 0; r < 3; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumTotal);
    for (int r = 0; r < 5; ++r)
        BindNum0(page, kSumCalc + r);
    BindNum0(page, kSumRegional);
    for (int r = 0; r < ReconRows(); ++r)
        BindNum0(page, kSumRecon + r);
    BindNum2(page, kOlderPercent);
    BindNum2(page, kYoungerPercent);
    m_olderOption.Bind(m_block, Register(page, kOlderOption));
    m_youngerOption.Bind(m_block, Register(page, kYoungerOption));
    // Each page starts with these defaults, but SetupPeriods later sets them to zero on pages
    // after the first.
    Num(kOlderPercent) = CNum2(10);
    Num(kYoungerPercent) = CNum2(5.28);
    if (m_revised)
    {
        for (int id : {3161, 3163, kFootnote})
            BindText(page, id, 200);
        BindNum2(page, kResearchPercent);
        m_researchOption.Bind(m_block, Register(page, kResearchOption));
        Num(kResearchPercent) = CNum2(10);
    }
    else
    {
        // The plain layout keeps its monthly maximum in a cell the user can see. The revised one
        // has no such cell and takes its cap from RegionalCap().
        BindNum0(page, kCap);
        Num(kCap) = CNum0(7100);
    }
}

// Lists nine cells a month, 54 a page: three base amounts, four contribution groups, the
// staff-abroad amount and the amount paid. LockComputedCells locks the computed rows of the same
// bands, so the two methods must change together.
std::vector<int> CBlk070_2009Variabler::EnteredCells() const
{
    std::vector<int> cells;
    for (int k = 0; k < 6; ++k)
    {
        for (int r = 0; r < 3; ++r)
            cells.push_back(Base(k) + r);
        // Starts at 1 because row 0, the full contribution base, is what RecalcPage has left after
        // the other groups.
        for (int r = 1; r < 5; ++r)
            cells.push_back(Calc(k) + r);
        cells.push_back(Recon(k) + 4);
        cells.push_back(Recon(k) + PaidRow());
    }
    return cells;
}

void CBlk070_2009Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int k = 0; k < 6; ++k)
    {
        // The payment day is a date and gets an explicit unset value; the number cells below are
        // emptied instead.
        Date(Payment(k)) = CPDate(EDateInit::Unset);
        for (int r = 0; r < ReconRows(); ++r)
            Num(Recon(k) + r).SetEmpty();
        for (int r : {0, 1, 2, 5})
            Num(Base(k) + r).SetEmpty();
        for (int r = 0; r < 5; ++r)
            Num(Calc(k) + r).SetEmpty();
    }
    Text(kReconcileNote).SetText("");
}

void CBlk070_2009Variabler::SetupPeriods(int page)
{
    // A locked closing keeps the month labels, rates and parameters it already has.
    if (CContributionBlock::IsClosingLocked())
        return;
    // Done once per round, on page 0, before any page asks which months its columns stand for.
    if (page == 0)
        m_owner.FitPagesToFiscalYear();
    int c = 0, y = 0;
    m_owner.ColumnMonth(page, 0, y, c);
    y = FirstLabelYear(page, c, y);
    for (int k = 0; k < 6; ++k)
        Text(Label(k)).SetText(FormatPeriodLabel(page, k == 0, c, y));
    // Pairs each rate row with the contribution row it applies to. The mapping is one to one here;
    // the fifth contribution row has no rate.
    static const int kBaseOf[4] = {0, 1, 2, 3};
    for (int k = 0; k < 6; ++k)
    {
        int year = 0, month = 0;
        m_owner.ColumnMonth(page, k, year, month);
        // The revised layout has the rates of no year after 2014.
        if (m_revised)
            year = std::min(year, 2014);
        // The year is looked up per column, so a page that crosses New Year can hold two years'
        // rates. In the revised layout a column in March 2016 takes the rates of 2014, while the
        // plain layout asks for 2016.
        for (int r = 0; r < 4; ++r)
            FillRate(page, Rate(k) + r, kRateIds[r], year, Calc(k) + kBaseOf[r]);
    }
    // The block's getters read these parameters from page 0 alone, so later pages hold zeros that
    // take no part in the calculation.
    if (page != 0)
    {
        Num(kOlderPercent) = CNum2(0);
        Num(kYoungerPercent) = CNum2(0);
        Num(kCap) = CNum0(0);
        Num(kResearchPercent) = CNum2(0);
        m_regionalCap = CNum0(0);
        m_researchCap = CNum0(0);
    }
}

void CBlk070_2009Variabler::SetRowTexts()
{
    if (!m_revised)
    {
        for (const auto& [cell, text] : kRowTexts)
            Text(cell).SetText(text);
        return;
    }
    // The year is at most 2014, in step with the limit on the rates in SetupPeriods.
    const int y = m_2009.GetAgeLimitYear();
    // Only caption 1760 has two years. With y = 2014 it reads 1949-1987, and the old-age captions
    // end at 1948, the year just before. Captions without a mark come back unchanged.
    for (const auto& [cell, text] : kRevisedTexts)
        Text(cell).SetText(cell == 1760 ? WithYears(text, y - 65, y - 27) : WithYears(text, y - 66));
    CConstantHandler& rates = CConstantHandler::GetProgramStore();
    auto percent = [&](int id) {
        const std::optional<double> v = rates.GetConstant(id, y);
        // The stored constant is a fraction, so 0.1021 is shown as 10.21. A constant missing for
        // that year gives "#" instead of a false zero.
        return v ? CNum2(*v * 100.0).FormatText(5, kNumSepLocale, kNumSepLocale) : std::string("#");
    };
    // The two age groups must meet without a gap: for y = 2014 the first ends at 1987 (y - 27) and
    // the second begins at 1988 (y - 26).
    Text(kFootnote).SetText("* Procentsatsen är olika beroende på ålder:\nfödda " + std::to_string(y - 65) + "-" +
                            std::to_string(y - 27) + "  = " + percent(12) + " %\nfödda " + std::to_string(y - 26) +
                            " -           = " + percent(13) + " %\nvissa försäkringar  = " + percent(7) + " %");
}

// Called after each recalculation as well as on fetching, so the percentages quoted in the plain
// layout's text follow what the user types. The revised branch leaves both arguments unused, since
// its captions quote no percentage.
void CBlk070_2009Variabler::SetDeductionTexts(int page, const CNum2& older, const CNum2& younger)
{
    if (m_revised)
    {
        const int y = m_2009.GetAgeLimitYear();
        Text(3111).SetText("Avdrag för regionalt stöd i stödområde och för forskning och utveckling");
        Text(3112).SetText(WithYears("För födda %d - %d", y - 65, y - 27));
        Text(3121).SetText("Avdrag för regionalt stöd görs med");
        Text(3130).SetText("%");
        Text(3161).SetText("Avdrag för forskning och utveckling");
        Text(3163).SetText("%");
        Text(3140).SetText(WithYears("För födda fr.o.m. %d", y - 26));
        Text(3142).SetText("Avdrag för regionalt stöd görs med");
        Text(3144).SetText("%");
        if (page != 0)
        {
            for (int id : {3111, 3112, 3121, kOlderPercent, 3130, 3161, kResearchPercent, 3163, 3140, 3142,
                           kYoungerPercent, 3144, kOlderOption, kResearchOption, kYoungerOption})
                SetState(page, id, kCellStatusHidden);
            // The option controls are hidden separately from their cells, and are addressed by
            // block-wide id: the page number times kPageIdStep plus the local id.
            for (int id : {kOlderOption, kResearchOption, kYoungerOption})
                m_block.ShowCellControl(page * kPageIdStep + id, false);
        }
        Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
        // Both states are set each time, not just the hidden one, so the note moves along when
        // another page becomes the last.
        const bool last = page == m_owner.GetPageCount() - 1;
        SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
        SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
        return;
    }
    Text(3111).SetText("Avdrag för regionalt stöd i stödområde");
    // The birth years are fixed text in this layout; only the percentage varies.
    Text(3112).SetText("För födda 1944 - 1982 är avdraget " + PercentText(older) + "%");
    Text(3130).SetText("%");
    Text(3121).SetText("Avdrag för regionalt stöd görs med");
    Text(3123).SetText("Avdraget får sammanlagt vara");
    Text(3125).SetText("kr per månad.");
    Text(3140).SetText("För födda fr.o.m. 1983 är avdraget " + PercentText(younger) + "%");
    Text(3142).SetText("Avdrag för regionalt stöd görs med");
    Text(3144).SetText("%");
    if (page != 0)
    {
        for (int id : {3111, 3112, 3121, kOlderPercent, 3130, 3140, 3142, kYoungerPercent, 3144, 3123, kCap, 3125,
                       kOlderOption, kYoungerOption})
            SetState(page, id, kCellStatusHidden);
        m_block.ShowCellControl(page * kPageIdStep + kOlderOption, false);
        m_block.ShowCellControl(page * kPageIdStep + kYoungerOption, false);
    }
    Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
    const bool last = page == m_owner.GetPageCount() - 1;
    SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
    SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
}

// Has to run before SetDeductionTexts, which hides cells again where needed. The four captions
// left out of the loop keep the state they have.
void CBlk070_2009Variabler::ResetCellStates(int page)
{
    for (const auto& [cell, text] : m_revised ? Captions(kRevisedTexts) : Captions(kRowTexts))
        if (cell != 1103 && cell != 1354 && cell != 2400 && cell != 4200)
            SetState(page, cell, kCellStatusNormal);
    for (int k = 0; k < 6; ++k)
        SetState(page, Label(k), kCellStatusNormal);
}

void CBlk070_2009Variabler::LockComputedCells(int page)
{
    // Cell 1405 is the total row of the first month and stands for the whole page: if it isn't
    // registered, there is nothing to lock yet.
    if (!IsRegistered(page, 1405))
        return;
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Base(k) + 5, kCellStatusReadOnly);
        SetState(page, Calc(k), kCellStatusReadOnly);
        SetState(page, Regional(k), kCellStatusReadOnly);
        // Row 4, staff sent abroad, and the paid row stay open because they are typed in.
        for (int r = 0; r < ReconRows(); ++r)
            if (r != 4 && r != PaidRow())
                SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

// Works out each month from top to bottom, since every step reads cells written just before it,
// and only then the running sums. Page 0's options decide the deductions, and the previous page
// must already be recalculated.
void CBlk070_2009Variabler::RecalcPage(int page)
{
    LockComputedCells(page);
    SetRowTexts();
    // Passing false respects the option boxes: an unticked option gives an empty percentage, and
    // the cap is empty when both are unticked.
    const CNum0 cap = m_2009.GetDeductionMax(false);
    const CNum2 older = m_2009.GetDeductionPercent(false), younger = m_2009.GetSecondDeductionPercent(false);
    const CNum0 researchCap = m_2009.GetResearchDeductionMax();
    const CNum2 researchPercent = m_2009.GetResearchDeductionPercent();
    for (int k = 0; k < 6; ++k)
    {
        const int b = Base(k), c = Calc(k), r = Recon(k), t = Rate(k);
        // Say wages are 100,000, benefits 5,000 and cost deductions 3,000: the total is 102,000.
        // With 20,000 in the young group and 2,000 in the old-age group, 80,000 is left as the
        // full base, and the base for regional support is 80,000 + 20,000 = 100,000.
        CNum0 total(0);
        AddTo(total, Num(b));
        AddTo(total, Num(b + 1));
        SubtractFrom(total, Num(b + 2));
        Num(b + 5) = total;
        CNum0 full = total;
        for (int n = 1; n < 5; ++n)
            SubtractFrom(full, Num(c + n));
        Num(c) = full;
        CNum0 regional = full;
        AddTo(regional, Num(c + 1));
        Num(Regional(k)) = regional;
        Num(r) = ContributionOf(Num(t), Num(c), true);
        // Rows 1-3 have a rate of their own. Row 4 is left alone here because the user enters that
        // contribution directly.
        for (int n = 1; n < 4; ++n)
            Num(r + n) = ContributionOf(Num(t + n), Num(c + n), false);
        // One cap covers both age groups together, with the older percentage applied to the full
        // base and the younger one to the young group.
        Num(r + 5) = CalcCappedDeduction2(Num(c), Num(c + 1), cap, older, younger);
        if (m_revised)
            Num(r + ResearchRow()) = CalcCappedDeduction(Num(c), researchCap, researchPercent);
        // Adds every row above the reported one, deductions included, so the deductions' sign has
        // to come from the helpers that computed them.
        CNum0 reported(0);
        for (int n = 0; n < ReportedRow(); ++n)
            AddTo(reported, Num(r + n));
        Num(r + ReportedRow()) = reported;
        // Reported minus paid: 25,000 reported and 24,000 paid leaves 1,000, and a negative figure
        // means more was paid than reported.
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + PaidRow()));
        Num(r + DifferenceRow()) = difference;
    }
    // Sums run on from page to page. If page 0 ends at 600,000 and the six months here add
    // 150,000, this page shows 750,000, so the last page carries the total of the whole block.
    Page* previous = page > 0 ? &m_2009.PageOf(page - 1) : nullptr;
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
    for (int n = 0; n < 5; ++n)
        sumRow(kSumCalc + n, [n](int k) { return Calc(k) + n; });
    sumRow(kSumRegional, [](int k) { return Regional(k); });
    for (int n = 0; n < ReconRows(); ++n)
        sumRow(kSumRecon + n, [n](int k) { return Recon(k) + n; });
}

// ---- block -----------------------------------------------------------------------------

CBlk070_2009::CBlk070_2009(int type) : CContributionBlock(type)
{
    // The page class asks IsRevised() before the type is set by the
    // collection.
    m_revisedType = type == kBlk070_2009_1Type;
    // Must come after m_revisedType is set, because a page reads IsRevised() once, in its
    // constructor, and keeps the answer.
    AddInitialPages();
}

int CBlk070_2009::GetAgeLimitYear() const
{
    const CPDate start = FiscalStart();
    // A fiscal year starting in July 2013 gives 2013, and one starting in 2016 gives 2014. Without
    // any fiscal months the year of a default CPDate is used, under the same limit.
    return std::min(FiscalMonths() > 0 ? start.GetYear() : CPDate().GetYear(), 2014);
}

std::unique_ptr<CBlkVariabler> CBlk070_2009_1::CreatePage()
{
    return std::make_unique<CBlk070_2009_1Variabler>(*this);
}

CNum2 CBlk070_2009::GetResearchDeductionPercent()
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    // The result stays empty rather than zero in the plain layout, without a first page, or with
    // the research option unticked.
    if (!IsRevised() || GetPageCount() == 0 || !GetPage(0) || !PageOf(0).ResearchOption().Get())
        return result;
    return CappedPercent(CBlk070_2009Variabler::kResearchPercent);
}

CNum0 CBlk070_2009::GetResearchDeductionMax()
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (!IsRevised() || GetPageCount() == 0 || !GetPage(0) || !PageOf(0).ResearchOption().Get())
        return result;
    // The cap is a value kept by page 0 and not a cell, unlike the percentage.
    result = PageOf(0).ResearchCap();
    return result;
}

std::unique_ptr<CBlkVariabler> CBlk070_2009::CreatePage()
{
    return std::make_unique<CBlk070_2009Variabler>(*this);
}

// Callers must first make sure that page 0 exists. This getter can also write: an entry of 150 is
// returned as 100 and the cell itself is corrected to 100, while an invalid entry is passed on
// untouched.
CNum2 CBlk070_2009::CappedPercent(int cell)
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

// With `force` the option box is ignored. The texts use that to quote the percentage even when the
// deduction is off, while the calculation passes false.
CNum2 CBlk070_2009::GetDeductionPercent(bool force)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || (!force && !PageOf(0).OlderOption().Get()))
        return result;
    return CappedPercent(CBlk070_2009Variabler::kOlderPercent);
}

CNum2 CBlk070_2009::GetSecondDeductionPercent(bool force)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || (!force && !PageOf(0).YoungerOption().Get()))
        return result;
    return CappedPercent(CBlk070_2009Variabler::kYoungerPercent);
}

CNum0 CBlk070_2009::GetDeductionMax(bool force)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CBlk070_2009Variabler& first = PageOf(0);
    // Either option is enough, since both deductions share this maximum.
    if (!force && !first.OlderOption().Get() && !first.YoungerOption().Get())
        return result;
    if (IsRevised())
        result = first.RegionalCap();
    else
        result = first.Num(CBlk070_2009Variabler::kCap);
    return result;
}

// The order matters: states are reset before anything is hidden, and periods are set before the
// texts, which quote page 0's percentages.
void CBlk070_2009::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    ClearMissing();
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts();
    const CNum2 older = GetDeductionPercent(true), younger = GetSecondDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i, older, younger);
}

// Recalculates everything whichever cell changed, because a change on one page alters the running
// sums on all later pages. The loop must go upwards for the same reason.
void CBlk070_2009::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    const CNum2 older = GetDeductionPercent(true), younger = GetSecondDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i);
        PageOf(i).SetDeductionTexts(i, older, younger);
    }
}

void CBlk070_2009::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The caption of the contributions paid takes the headings' font.
    const int adjusted = IsRevised() ? 2468 : 2467;
    // Replaces bits 10-14 of the word with 19 and leaves the rest, so 0x0401 becomes 0x4C01.
    for (int i = 0; i < count; ++i)
        if (items[i].cell == adjusted)
            items[i].word = static_cast<std::uint16_t>((items[i].word & ~0x7C00) | (19 << 10));
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 11}};
    // Differs from the plain bands only in the last number, 12 instead of 11, in step with the
    // extra research row.
    static const std::vector<SContributionBand> kRevisedBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 12}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    if (IsRevised())
        OrderItemsByColumn(items, count, kRevisedBands, kPayments, 3600, false);
    else
        OrderItemsByColumn(items, count, kBands, kPayments, 3125, false);
}

std::vector<std::uint8_t> CBlk070_2009::GetBlockHiddenSections(bool /*forPrint*/)
{
    return ContributionLayoutStyle(GetPageCount());
}

std::vector<std::uint8_t> CBlk070_2009::GetHiddenSections(bool forPrint, int selector)
{
    // The style for several printed pages is used only when printing, for selectors outside
    // 1000-1999, and with a page count other than one.
    if (!forPrint || (selector >= 1000 && selector <= 1999))
        return ContributionLayoutStyle(GetPageCount());
    if (GetPageCount() == 1)
        return CBlkData2::GetHiddenSections(forPrint, selector);
    return ContributionPrintStyle(GetPageCount(), PrintCentreRunning);
}
