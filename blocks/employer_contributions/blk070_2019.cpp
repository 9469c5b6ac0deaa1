/*
 * Fills in and computes a year's employer contributions, six months to a page on two pages. The
 * block settles the year and drives the pages; a page addresses its cells by a column's first id
 * plus a row offset. A refresh first writes the period captions and rates, then takes the pages in
 * turn: locks, row labels, contributions, running sums, row visibility and deduction texts. Page 0
 * holds what both pages share: the two deduction options, the regional percentage and ceiling, and
 * the typed rate captions. Pages must be computed in ascending order, because a later page reads
 * page 0's captions and the sums of the page before.
 */
#include "blocks/employer_contributions/blk070_2019.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"
#include "closing/constants/constant_handler.h"
#include "closing/record_io.h"
#include "util/value/format.h"

namespace
{
using Page = CBlk070_2019Variabler;

// Rates-file ids of the rate rows.
constexpr int kFullRate = 8, kOlderBand = 10, kOlderBandUntil2019 = 11, kNoEstablishment = 12,
              kBornBefore1938 = 14, kYoungReduced = 1012;

// Months from July 2019 take the new older-band rate and no special
// payroll tax for those born 1937 or earlier.
bool BeforeJuly2019(int year, int month)
{
    return year < 2019 || (year == 2019 && month <= 6);
}

// The age at the start of the year from which the older band's reduced
// contributions apply: 65, 66 from 2023, 67 from 2026.
int OlderBandAge(int year)
{
    return year < 2023 ? 65 : year < 2026 ? 66 : 67;
}

// The birth years of the captions: the full rate from the year those born
// then reach the older band's age after the start of the year, the older band
// up to one year before.
int FullRateFrom(int year)
{
    // When the band's age goes up by one, the birth year stands still: 2022 gives 2022 - 65 =
    // 1957, and 2023 gives 2023 - 66 = 1957 too. The older band's captions then end at 1956.
    return year - OlderBandAge(year);
}

// The temporarily reduced contributions for young employees apply to the
// months April 2026 - September 2027, to those aged 18 to 22 at the start of
// the year, on pay up to 25 000 kronor a month (the rest at the full rate).
bool YoungReducedMonth(int year, int month)
{
    // Counting months from year 0 turns the period into one range that runs across the turn of the
    // year: December 2026 is 24324, between 24316 and 24333, while October 2027 is 24334 and falls
    // outside.
    const int n = year * 12 + month;
    return n >= 2026 * 12 + 4 && n <= 2027 * 12 + 9;
}

bool YoungReducedYear(int year)
{
    // Two months are enough to test because the period spans a turn of the year: 2026 is found by
    // its December and 2027 by its January. A period lying within a single year would need other
    // months tested.
    return YoungReducedMonth(year, 12) || YoungReducedMonth(year, 1);
}

// A form shows the young employees' rows in the reduction's years and in
// the year on either side of them; a form of any other year leaves them out.
bool YoungRowsShown(int year)
{
    // With the present period this is true for 2025 to 2028.
    return YoungReducedYear(year - 1) || YoungReducedYear(year) || YoungReducedYear(year + 1);
}

// The label of the young employees' rate and contribution rows: their birth
// years in a year with reduced months, else the period of the reduction.
std::string YoungCaption(int year)
{
    if (!YoungReducedYear(year))
        return "Arbetsgivaravg. unga, apr 2026 - sep 2027";
    // Those aged 18 to 22 at the start of the year had that birthday in the year before, hence 19
    // and 23: for 2026 the caption says 2003-2007.
    return "Arbetsgivaravg. unga födda " + std::to_string(year - 23) + "-" + std::to_string(year - 19);
}

std::string YoungBaseCaption(int year)
{
    if (!YoungReducedYear(year))
        return "Unga, lön t.o.m. 25 000 kr/mån, 2026-2027";
    return "Unga födda " + std::to_string(year - 23) + "-" + std::to_string(year - 19) +
           ", lön t.o.m. 25 000 kr/mån";
}

// Year and month of period column p of a page, the pages counting on from
// January of `firstYear`.
std::pair<int, int> MonthOf(int firstYear, int page, int p)
{
    // m0 counts months from 1 across the pages. Page 1, column 0 gives 7, July of firstYear; a
    // page 2 would start at 13, which becomes January of the year after.
    const int m0 = 6 * page + p + 1;
    return {firstYear + (m0 - 1) / 12, (m0 - 1) % 12 + 1};
}

bool IsReading()
{
    return ReadingFileVersion >= 0;
}

} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070_2019Variabler::CBlk070_2019Variabler(CBlk070_2019& block) : CContributionPage(block), m_2019(block) {}

bool CBlk070_2019Variabler::IsRateCell(int local)
{
    // The rates lie in six groups of ten ids, one group per period column, of which only the first
    // kRateRows ids are rates. Offset 23 is thus column 2, row 3.
    const int offset = local - kRate;
    return offset >= 0 && offset < 60 && offset % 10 < kRateRows;
}

// Binds the page's cells to their ids; the other methods reach them through Num, Text and Date, so
// a cell they use has to be bound here first.
void CBlk070_2019Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int p = 0; p < 6; ++p)
    {
        BindText(page, kPeriodText + 10 * p, 80);
        for (int r = 0; r < kRateRows; ++r)
            BindNum2(page, RateOf(p) + r);
        for (int k = 0; k < 3; ++k)
            BindNum0(page, Wage(p) + k);
        BindNum0(page, Total(p));
        for (int r = 0; r < kBaseRows; ++r)
            BindNum0(page, Base(p) + r);
        BindNum0(page, Regional(p));
        BindText(page, kPeriodCopy + 10 * p, 80);
        for (int r = 0; r < kComputeRows; ++r)
            BindNum0(page, Compute(p) + r);
        BindDate(page, Payment(p));
    }
    for (int r = 0; r < kRateRows; ++r)
        BindText(page, kRateLabel + r, r == 4 || r == 5 ? 30 : 80);
    for (int id : {1350, 1351, 1352, kTotalLabel1, kTotalLabel2, kBaseHeading, kDeductionHeading, kRegionalLabel,
                   kComputeHeading, kPaymentLabel, kDeductionNote, kBirthYearNote, kRegionalText, kPercentSign,
                   kResearchText, kReconcileLabel})
        BindText(page, id, 80);
    for (int r = 0; r < kBaseRows; ++r)
        BindText(page, kBaseLabel + r, 80);
    for (int r = 0; r < kComputeRows; ++r)
        BindText(page, kComputeLabel + r, 80);
    BindText(page, kReconcileNote, 200);
    for (int k = 0; k < 3; ++k)
        BindNum0(page, kSumWage + k);
    BindNum0(page, kSumTotal);
    for (int r = 0; r < kBaseRows; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumRegional);
    for (int r = 0; r < kComputeRows; ++r)
        BindNum0(page, kSumCompute + r);
    m_regionalOption.Bind(m_block, Register(page, kRegionalOption));
    m_researchOption.Bind(m_block, Register(page, kResearchOption));
    BindNum2(page, kRegionalPercent);
    // The starting percentage is set on whichever page is registered; SetPeriodsAndRates puts it
    // back to zero on pages after the first.
    Num(kRegionalPercent) = CNum2(10);
}

// Lists the amounts typed by the user. Base row 0 is left out because ComputePage derives it as a
// remainder, and of the contribution rows only 4 (the USA, Canada and Quebec row), 8 (the research
// deduction) and 10 (the contributions paid) are typed.
std::vector<int> CBlk070_2019Variabler::EnteredCells() const
{
    std::vector<int> cells;
    for (int p = 0; p < 6; ++p)
    {
        for (int k = 0; k < 3; ++k)
            cells.push_back(Wage(p) + k);
        for (int r = 1; r < kBaseRows; ++r)
            cells.push_back(Base(p) + r);
        for (int r : {4, 8, 10})
            cells.push_back(Compute(p) + r);
    }
    return cells;
}

// On top of the base class's clearing, amounts are made empty rather than zero and payment days
// unset, so a cleared month looks unfilled.
void CBlk070_2019Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int p = 0; p < 6; ++p)
        Date(Payment(p)) = CPDate(EDateInit::Unset);
    for (int p = 0; p < 6; ++p)
    {
        for (int r = 0; r < kComputeRows; ++r)
            Num(Compute(p) + r).SetEmpty();
        for (int k = 0; k < 3; ++k)
            Num(Wage(p) + k).SetEmpty();
        Num(Total(p)).SetEmpty();
        for (int r = 0; r < kBaseRows; ++r)
            Num(Base(p) + r).SetEmpty();
    }
    Text(kReconcileNote).SetText("");
}

// Used for a rate that doesn't exist in the column's month. Making the cell read-only as well
// keeps a rate from being typed into a month that has none.
void CBlk070_2019Variabler::ZeroRate(int page, int column, int row)
{
    const int local = RateOf(column) + row;
    Num(local) = CNum2(0);
    SetState(page, local, kCellStatusReadOnly);
}

void CBlk070_2019Variabler::SetPeriodsAndRates(int page)
{
    // In a locked closing the stored captions and rates stay as they were, even if the rates file
    // has changed since.
    if (const IBlkClosingInfo* info = GetBlkClosingInfo(); info && info->IsClosingLocked())
        return;
    const int y0 = m_2019.GetYear();
    int month = 6 * page + 1;
    int year = y0 + (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    int labelMonth = month, labelYear = year;
    for (int p = 0; p < 6; ++p)
    {
        // The label is formatted once per column and stored twice, so that the caption and its
        // copy agree.
        const std::string label = FormatPeriodLabel(page, p == 0, labelMonth, labelYear, EPeriodLabelOrder::MonthFirst);
        Text(kPeriodText + 10 * p).SetText(label);
        Text(kPeriodCopy + 10 * p).SetText(label);
    }
    for (int p = 0; p < 6; ++p)
    {
        const auto [y, m] = MonthOf(y0, page, p);
        // Rates are chosen per month, not per form: in 2019 page 0 takes the older band's former
        // rate and the special payroll tax, while page 1 takes the new rate and a zeroed tax row.
        const bool before = BeforeJuly2019(y, m);
        FillRate(page, RateOf(p), kFullRate, y, Base(p));
        FillRate(page, RateOf(p) + 1, before ? kOlderBandUntil2019 : kOlderBand, y, Base(p) + 1);
        FillRate(page, RateOf(p) + 2, kNoEstablishment, y, Base(p) + 2);
        if (before)
            FillRate(page, RateOf(p) + 3, kBornBefore1938, y, Base(p) + 3);
        else
            ZeroRate(page, p, 3);
        // In a 2026 form January to March get a zero rate and April onwards the reduced one.
        if (YoungReducedMonth(y, m))
            FillRate(page, RateOf(p) + kYoungRate, kYoungReduced, y, Base(p) + kYoungBase);
        else
            ZeroRate(page, p, kYoungRate);
    }
    // The regional percentage and ceiling count for the whole block and are read from page 0, so
    // later pages hold zeros.
    if (page != 0)
    {
        Num(kRegionalPercent) = CNum2(0);
        m_ceiling = CNum0(0);
    }
}

// The rate captions have to be written before the base and contribution captions, because rows 5
// and 6 of those copy rate rows 4 and 5. Pages must be labelled in ascending order, as a later
// page takes the same two captions from page 0.
void CBlk070_2019Variabler::SetRowLabels(int page)
{
    const int y = m_2019.GetYear();
    const std::string olderBand = "Arbetsgivaravgifter för födda 1938-" + std::to_string(FullRateFrom(y) - 1);
    Text(kRateLabel).SetText("Full arbetsgivaravgift %");
    Text(kRateLabel + 1).SetText(olderBand);
    Text(kRateLabel + 2).SetText("Arbetsgivaravg. utan fast driftställe i Sv.");
    Text(kRateLabel + 3).SetText("Särskild löneskatt födda 1937 el. tidigare");
    Text(kRateLabel + kYoungRate).SetText(YoungCaption(y));
    if (page != 0 && m_2019.GetPageCount() > 0)
        for (int r = 4; r < 6; ++r)
            Text(kRateLabel + r).SetText(m_2019.PageAt(0).Text(kRateLabel + r).GetText());
    Text(1350).SetText("Avgiftspliktig bruttolön utom förmåner");
    Text(1351).SetText("Avgiftspliktiga förmåner");
    Text(1352).SetText("Kostnadsavdrag (-)");
    Text(kTotalLabel1).SetText("Sammanlagt underlag för arbetsgivaravgifter");
    Text(kTotalLabel2).SetText("och särskild löneskatt");
    Text(kBaseHeading).SetText("Underlag för beräkning av arbetsgivaravg.");
    Text(kBaseLabel).SetText("Full arbetsgivaravgift för födda " + std::to_string(FullRateFrom(y)) + " el. senare");
    Text(kBaseLabel + 1).SetText(olderBand);
    Text(kBaseLabel + 2).SetText("Företag/ambassader utan fast driftställe i Sv.");
    Text(kBaseLabel + 3).SetText("Särskild löneskatt för födda 1937 eller tidigare");
    Text(kBaseLabel + 4).SetText("Personal utsänd till/från USA, Kanada, Quebec");
    Text(kBaseLabel + 5).SetText(Text(kRateLabel + 4).GetText());
    Text(kBaseLabel + 6).SetText(Text(kRateLabel + 5).GetText());
    Text(kBaseLabel + kYoungBase).SetText(YoungBaseCaption(y));
    Text(kDeductionHeading).SetText("Underlag för avdrag från arbetsgivaravg.");
    Text(kRegionalLabel).SetText("Regionalt stöd");
    Text(kComputeHeading).SetText("Uträkning av arbetsgivaravgift");
    // A nullptr marks a row whose caption depends on the year or on a typed rate caption; those
    // rows are filled in after the loop.
    static const char* const kCompute[] = {"Full arbetsgivaravgift", nullptr,
                                           "Företag/ambassader utan fast driftställe i Sv.",
                                           "Särskild löneskatt för födda 1937 eller tidigare", "USA, Kanada, Quebec",
                                           nullptr, nullptr, "Regionalt stöd (-)", "Forskning och utveckling (-)",
                                           "Summa redovisade arbetsgivaravgifter", "Inbetalda arbetsgivaravgifter",
                                           "Differens"};
    for (int r = 0; r < 12; ++r)
        if (kCompute[r])
            Text(kComputeLabel + r).SetText(kCompute[r]);
    Text(kComputeLabel + 1).SetText(olderBand);
    Text(kComputeLabel + 5).SetText(Text(kRateLabel + 4).GetText());
    Text(kComputeLabel + 6).SetText(Text(kRateLabel + 5).GetText());
    Text(kComputeLabel + kYoungCompute).SetText(YoungCaption(y));
    Text(kPaymentLabel).SetText("Betalningsdag");
    // This has to come last, since hiding the rows also blanks the captions written above.
    ShowYoungRows(page, YoungRowsShown(y));
}

void CBlk070_2019Variabler::ShowYoungRows(int page, bool shown)
{
    const int sums[] = {kSumBase + kYoungBase, kSumCompute + kYoungCompute};
    if (shown)
    {
        // The other cells of the rows take their states from the rates and
        // the locks; the sums have none of their own.
        for (int id : sums)
            if (const CBlkCellDesc* desc = m_block.Cells().Lookup(page * kPageIdStep + id);
                desc && desc->status == kCellStatusHidden)
                SetState(page, id, kCellStatusNormal);
        return;
    }
    // Hiding covers the whole rows: captions, rates, bases, contributions and sums. The captions
    // are emptied as well as hidden.
    std::vector<int> cells(std::begin(sums), std::end(sums));
    for (int label : {kRateLabel + kYoungRate, kBaseLabel + kYoungBase, kComputeLabel + kYoungCompute})
    {
        Text(label).SetText("");
        cells.push_back(label);
    }
    for (int p = 0; p < 6; ++p)
        for (int id : {RateOf(p) + kYoungRate, Base(p) + kYoungBase, Compute(p) + kYoungCompute})
            cells.push_back(id);
    for (int id : cells)
        SetState(page, id, kCellStatusHidden);
}

// Hides the base and contribution cells of the two rates the user may name, while nothing is
// entered for them. The rate cells and their captions are not hidden here, so there is a place to
// start: typing a caption or a rate brings the row back at the next computation.
void CBlk070_2019Variabler::ShowOwnRateRows(int page)
{
    // An invalid number counts as content, so a faulty entry stays in view; an empty or zero one
    // does not.
    const auto holds = [](const CNum& n) { return n.IsInvalid() || (n.IsValue() && n.GetRaw() != 0); };
    for (int r = 4; r < 6; ++r)
    {
        // Rate row r carries on into base row r + 1 and contribution row
        // r + 1, under the caption typed in the rate row (copied to later
        // pages); the Summa column carries what earlier pages hold.
        const int row = r + 1;
        // Testing the sums makes a row used only on page 0 show on page 1 too, where the carried
        // amount would otherwise be added out of sight. It doesn't work backwards: a row with
        // amounts only on page 1 stays hidden on page 0.
        bool used = !Text(kRateLabel + r).GetText().empty() || holds(Num(kSumBase + row))
                    || holds(Num(kSumCompute + row));
        // Each cell with the state it takes when shown again: the bases
        // are typed, the contributions and sums computed.
        std::vector<std::pair<int, int>> cells{{kSumBase + row, kCellStatusNormal},
                                               {kSumCompute + row, kCellStatusNormal}};
        for (int p = 0; p < 6; ++p)
        {
            used = used || holds(Num(RateOf(p) + r)) || holds(Num(Base(p) + row));
            cells.push_back({Base(p) + row, kCellStatusNormal});
            cells.push_back({Compute(p) + row, kCellStatusReadOnly});
        }
        // A used row changes state only if it is hidden now, so a state given to a visible cell
        // elsewhere is kept.
        for (const auto& [id, open] : cells)
        {
            const CBlkCellDesc* desc = m_block.Cells().Lookup(page * kPageIdStep + id);
            if (!used)
                SetState(page, id, kCellStatusHidden);
            else if (desc && desc->status == kCellStatusHidden)
                SetState(page, id, open);
        }
    }
}

void CBlk070_2019Variabler::SetDeductionTexts(int page)
{
    const int y = m_2019.GetYear();
    Text(kDeductionNote).SetText("Avdrag för regionalt stöd i stödområde och för forskning och utveckling");
    // For 2019 this gives 1954 - 1992.
    Text(kBirthYearNote)
        .SetText("Avdrag för födda " + std::to_string(FullRateFrom(y)) + " - " + std::to_string(y - 27));
    Text(kRegionalText).SetText("För regionalt stöd görs med");
    Text(kPercentSign).SetText("%");
    Text(kResearchText).SetText("För forskning och utveckling");
    // The options and the percentage apply to the whole block, so they are offered on page 0
    // alone. The check boxes are controls of their own and are hidden separately from their cells.
    if (page != 0)
    {
        for (int id : {kDeductionNote, kBirthYearNote, kRegionalText, kRegionalPercent, kPercentSign, kResearchText,
                       kRegionalOption, kResearchOption})
            SetState(page, id, kCellStatusHidden);
        m_block.ShowCellControl(page * kPageIdStep + kRegionalOption, false);
        m_block.ShowCellControl(page * kPageIdStep + kResearchOption, false);
    }
    Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
    // The reconciliation note belongs to the form as a whole and shows on the last page only.
    const bool last = page == m_2019.GetPageCount() - 1;
    SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
    SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
}

// Resets the captions to the normal state. FetchValues runs this before SetRowLabels, which may
// hide the young employees' captions again; run afterwards, it would bring them back as blank
// cells.
void CBlk070_2019Variabler::UnlockLabelCells(int page)
{
    for (int p = 0; p < 6; ++p)
    {
        SetState(page, kPeriodText + 10 * p, kCellStatusNormal);
        SetState(page, kPeriodCopy + 10 * p, kCellStatusNormal);
    }
    for (int id : {kRateLabel, kRateLabel + 1, kRateLabel + 2, 1350, 1351, 1352, kTotalLabel2, kBaseHeading,
                   kComputeHeading, kPaymentLabel})
        SetState(page, id, kCellStatusNormal);
    for (int r = 0; r < kBaseRows; ++r)
        SetState(page, kBaseLabel + r, kCellStatusNormal);
    for (int r = 0; r < kComputeRows; ++r)
        SetState(page, kComputeLabel + r, kCellStatusNormal);
}

void CBlk070_2019Variabler::LockComputedCells(int page)
{
    // One bound cell stands for the whole page: if the first total isn't registered, there is
    // nothing to lock.
    if (!m_block.Cells().Lookup(page * kPageIdStep + Total(0)))
        return;
    for (int r : {0, 1, 2, 3, kYoungRate})
        SetState(page, kRateLabel + r, kCellStatusReadOnly);
    // The captions of the user's own rates are typed on page 0; on later pages they are copies,
    // and anything typed there would be overwritten.
    if (page != 0)
        for (int r = 4; r < 6; ++r)
            SetState(page, kRateLabel + r, kCellStatusReadOnly);
    const bool research = m_2019.GetPageCount() > 0 && m_2019.PageAt(0).ResearchOption().Get();
    for (int p = 0; p < 6; ++p)
    {
        SetState(page, Total(p), kCellStatusReadOnly);
        SetState(page, Base(p), kCellStatusReadOnly);
        SetState(page, Regional(p), kCellStatusReadOnly);
        for (int r : {0, 1, 2, 3, 5, 6, 7, 9, 11, kYoungCompute})
            SetState(page, Compute(p) + r, kCellStatusReadOnly);
        // A month without the young employees' reduction takes no base for
        // it: what was entered there would be left out of the full rate.
        const auto [y, m] = MonthOf(m_2019.GetYear(), page, p);
        const bool young = YoungReducedMonth(y, m);
        SetState(page, Base(p) + kYoungBase, young ? kCellStatusNormal : kCellStatusReadOnly);
        // In a 2026 form this empties the January to March cells at each computation.
        if (!young)
            Num(Base(p) + kYoungBase).SetEmpty();
        // The research amount can be typed only while page 0's option is ticked. Unticking it
        // erases the amounts on both pages at the next computation, and ticking it again does not
        // bring them back.
        SetState(page, Compute(p) + 8, research ? kCellStatusNormal : kCellStatusReadOnly);
        if (!research)
            Num(Compute(p) + 8).SetEmpty();
    }
}

void CBlk070_2019Variabler::ComputePage(int page)
{
    // While a file is being read the cells may be only partly loaded, and computing now would
    // replace stored results with sums of incomplete amounts.
    if (IsReading())
        return;
    // Locking comes first for two reasons: it empties amounts that don't apply before they can
    // enter the sums, and it gives the young employees' cells visible states, which SetRowLabels
    // must then be able to override by hiding the rows.
    LockComputedCells(page);
    SetRowLabels(page);
    // Without force both values come back empty while the regional option is unticked, so they
    // carry the option's setting into the deduction below.
    const CNum0 ceiling = m_2019.GetRegionalMonthlyMax(false);
    const CNum2 percent = m_2019.GetRegionalPercent(false);
    for (int p = 0; p < 6; ++p)
    {
        const int w = Wage(p), b = Base(p), c = Compute(p), rate = RateOf(p);
        // Pay of 100 000 plus benefits of 5 000 less a cost deduction of 3 000 gives a total of
        // 102 000.
        CNum0 total(0);
        AddTo(total, Num(w));
        AddTo(total, Num(w + 1));
        SubtractFrom(total, Num(w + 2));
        Num(Total(p)) = total;
        // The full-rate base is what the typed bases leave of the total. With 20 000 entered for
        // the older band and nothing else, 82 000 of the 102 000 remains.
        CNum0 full = total;
        for (int r = 1; r < kBaseRows; ++r)
            SubtractFrom(full, Num(b + r));
        Num(b) = full;
        Num(Regional(p)) = Num(b);
        // Each rate's contribution drops its öre, as the employer
        // declaration computes it, so the form reconciles with it.
        Num(c) = ContributionOf(Num(rate), Num(b), true);
        // Rate, base and contribution share row numbers up to row 3. Base and contribution row 4
        // has no rate, its contribution being typed, so from there on a rate belongs one row
        // further down: rate 4 to row 5, rate 5 to row 6.
        for (int r = 1; r < 4; ++r)
            Num(c + r) = ContributionOf(Num(rate + r), Num(b + r), true);
        Num(c + 5) = ContributionOf(Num(rate + 4), Num(b + 5), true);
        Num(c + 6) = ContributionOf(Num(rate + 5), Num(b + 6), true);
        Num(c + kYoungCompute) = ContributionOf(Num(rate + kYoungRate), Num(b + kYoungBase), true);
        Num(c + 7) = CappedPercentOfBase(Num(b), ceiling, percent);
        // Rows 0 to 6 and the young employees' row are added, the two deductions subtracted. With
        // 30 000 and 1 000 less 2 000 regional and 500 research, 28 500 is reported; if 28 000 was
        // paid, the difference is 500.
        CNum0 sum(0);
        for (int r = 0; r < 7; ++r)
            AddTo(sum, Num(c + r));
        AddTo(sum, Num(c + kYoungCompute));
        SubtractFrom(sum, Num(c + 7));
        SubtractFrom(sum, Num(c + 8));
        Num(c + 9) = sum;
        CNum0 difference = sum;
        SubtractFrom(difference, Num(c + 10));
        Num(c + 11) = difference;
    }
    // The Summa column runs on from the page before.
    Page* previous = page > 0 ? &m_2019.PageAt(page - 1) : nullptr;
    // Starts from the same row's sum on the page before and adds this page's six months, so page 1
    // ends with the whole year. If page 0 were computed after page 1, page 1 would carry on from
    // outdated sums.
    auto sumRow = [&](int sumId, auto cellOf) {
        CNum0 s(0);
        if (previous)
            AddTo(s, previous->Num(sumId));
        for (int p = 0; p < 6; ++p)
            AddTo(s, Num(cellOf(p)));
        Num(sumId) = s;
    };
    for (int k = 0; k < 3; ++k)
        sumRow(kSumWage + k, [k](int p) { return Wage(p) + k; });
    sumRow(kSumTotal, [](int p) { return Total(p); });
    for (int r = 0; r < kBaseRows; ++r)
        sumRow(kSumBase + r, [r](int p) { return Base(p) + r; });
    sumRow(kSumRegional, [](int p) { return Regional(p); });
    for (int r = 0; r < kComputeRows; ++r)
        sumRow(kSumCompute + r, [r](int p) { return Compute(p) + r; });
    // This must follow both the locking, which makes contribution rows 5 and 6 visible again, and
    // the sums, which it tests.
    ShowOwnRateRows(page);
}

// ---- block -----------------------------------------------------------------------------

CBlk070_2019::CBlk070_2019() : CContributionBlock(kBlk070_2019Type)
{
    SetInitialPages(2);
}

std::unique_ptr<CBlkVariabler> CBlk070_2019::CreatePage()
{
    return std::make_unique<CBlk070_2019Variabler>(*this);
}

void CBlk070_2019::EnsurePages(int /*n*/)
{
    // The block always has its two pages; cells of any other stored page
    // are not registered and so are skipped.
}

// Finds the year that captions, rates and month columns are built on; the columns count from its
// January even when the fiscal year doesn't start there. For a fiscal year July 2025 - June 2026
// it is 2025 with the start flag set and otherwise 2026, from the closing date. A missing start
// date falls through to the closing date, first the block's own and then the closing's.
int CBlk070_2019::GetYear() const
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (m_yearFromStart && info)
        if (const CPDate start = info->GetFiscalYearStart(); start.HasValue())
            return start.GetYear();
    CPDate end = const_cast<CBlk070_2019*>(this)->ClosingDate();
    if (!end.HasValue() && info)
        end = info->GetClosingDate();
    if (end.HasValue())
        return end.GetYear();
    return CPDate().GetYear();
}

void CBlk070_2019::RefreshPeriodColumns()
{
    // A locked closing gets no new rates from the loop below, so what was noted as missing is left
    // alone too.
    if (!IsClosingLocked())
        ClearMissing();
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).SetPeriodsAndRates(i);
}

void CBlk070_2019::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).UnlockLabelCells(i);
    RefreshPeriodColumns();
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).SetRowLabels(i);
    // Called for its effect on the cell, not its result: a percentage above 100 is cut to 100
    // there even while the option is unticked.
    GetRegionalPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).SetDeductionTexts(i);
}

void CBlk070_2019::RefreshHeaderCells()
{
    // The header cells, then the year's captions and rates, then the
    // computation (the engine's refresh in this block's order).
    CBlkData2Multi::RefreshHeaderCells();
    if (GetPageCount() == 0)
        return;
    RefreshPeriodColumns();
    Recalculate(0, 0);
}

void CBlk070_2019::SetCreateParameter(const std::string& codeText)
{
    // The part after the block code, up to a further '.'.
    const std::string option = codeText.substr(0, codeText.find('.'));
    std::string lower;
    for (char c : option)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The comparison ignores case: "StartDatum.x" sets the flag, while any other option, or none,
    // clears it. The year may change with it, hence the full refresh afterwards.
    m_yearFromStart = lower == "startdatum";
    RefreshHeaderCells();
}

bool CBlk070_2019::WriteExtraData(CBlkWriter& out)
{
    // The flag goes ahead of the inherited data, and ReadExtraData takes them in the same order;
    // moving it would make stored blocks unreadable.
    if (!out.CountedText(m_yearFromStart ? "1" : "0"))
        return false;
    return CBlkData2::WriteExtraData(out);
}

bool CBlk070_2019::ReadExtraData(CBlkReader& in, int version)
{
    // Records below version 171 hold no flag, so those blocks take their year from the closing
    // date.
    m_yearFromStart = false;
    if (version >= 171)
    {
        // The flag is written as a one-character text; any other length is
        // a damaged record.
        const std::uint16_t length = in.U16();
        if (!in.Ok() || length != 1)
            return false;
        std::vector<std::uint8_t> text;
        if (!in.ReadBlock(text, 2))
            return false;
        // Only the first of the bytes read decides; a character other than '1' leaves the flag
        // off.
        m_yearFromStart = text[0] == '1';
    }
    return CContributionBlock::ReadExtraData(in, version);
}

// Gives an empty value, not zero, when there is no page or when the option is unticked and not
// forced.
CNum2 CBlk070_2019::GetRegionalPercent(bool force)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CBlk070_2019Variabler& first = PageAt(0);
    if (!force && !first.RegionalOption().Get())
        return result;
    CNum& percent = first.Num(CBlk070_2019Variabler::kRegionalPercent);
    result = percent;
    // An entry of 150 becomes 100 both in the result and in page 0's cell, so the form shows the
    // percentage it computes with. An invalid entry is passed on as it is.
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

CNum0 CBlk070_2019::GetRegionalMonthlyMax(bool force)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CBlk070_2019Variabler& first = PageAt(0);
    if (!force && !first.RegionalOption().Get())
        return result;
    result = first.RegionalCeiling();
    return result;
}

// Recomputes both pages whichever cell changed, since an amount or option on page 0 also affects
// page 1.
void CBlk070_2019::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    GetRegionalMonthlyMax(true);
    // Cuts an excessive percentage down before the pages read it.
    GetRegionalPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageAt(i).ComputePage(i);
        PageAt(i).SetDeductionTexts(i);
    }
}

// Edits the items in place, for screen and print alike. The font change replaces bits 10 to 14 of
// the word with 19 and keeps the other bits.
void CBlk070_2019::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The row label of the contributions paid takes the headings' font.
    for (int i = 0; i < count; ++i)
        if (items[i].cell == CBlk070_2019Variabler::kComputeLabel + 10)
            items[i].word = static_cast<std::uint16_t>((items[i].word & ~0x7C00) | (19 << 10));
    // Each band lists one id per period column. They are written out because the spacing isn't
    // even in all of them: the last goes from 2500 to 2560 and then on by 100.
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 4},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 8},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 13}};
    static const int kDates[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    OrderItemsByColumn(items, count, kBands, kDates, 3600, false);
}

std::vector<std::uint8_t> CBlk070_2019::GetBlockHiddenSections(bool /*forPrint*/)
{
    return ContributionLayoutStyle(GetPageCount());
}

std::vector<std::uint8_t> CBlk070_2019::GetHiddenSections(bool forPrint, int selector)
{
    // The screen, and selectors 1000 to 1999 even in print, use the layout's own style. Other
    // printing depends on the page count: a single page takes the general block sections, several
    // take the contribution print style.
    if (!forPrint || (selector >= 1000 && selector <= 1999))
        return ContributionLayoutStyle(GetPageCount());
    if (GetPageCount() == 1)
        return CBlkData2::GetHiddenSections(forPrint, selector);
    return ContributionPrintStyle(GetPageCount(), PrintCentreRunning);
}

