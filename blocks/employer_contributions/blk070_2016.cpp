/*
 * Fills, locks and calculates a two-page form of twelve month columns, either for the calendar
 * year 2016 or for the months of a fiscal year. Two stored flags decide this: one fixes the year
 * to 2016, the other chooses the start or end of the fiscal year as the source of the rate year.
 * From them follow the column months, the rates, the birth years in the captions and whether the
 * row for those under 26 is open. FetchValues prepares states, rates and texts, and Recalculate
 * derives the amounts page by page in rising order, because the Summa column carries over. The
 * deduction settings are read from page 0 for both pages.
 */
#include "blocks/employer_contributions/blk070_2016.h"

#include <cctype>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"
#include "closing/record_io.h"

namespace
{
using Page = CBlk070_2016Variabler;

// Rates-file ids: full (8), under 26 (9), the older band (10), no permanent
// establishment (12), those born 1937 or earlier (14).
constexpr int kFullRate = 8, kYoung = 9, kOlder = 10, kNoEstablishment = 12, kBorn1937 = 14;
constexpr const char* kYoungCaption = "Arbetsgivaravgifter ej fyllt 26 år";

// Replaces the first %d with the number, so "1938-%d" with 1950 gives "1938-1950". The format must
// contain %d: otherwise find returns npos and replace throws.
std::string Years(const char* format, int a)
{
    std::string text(format);
    return text.replace(text.find("%d"), 2, std::to_string(a));
}

std::string Years(const char* format, int a, int b)
{
    // The inner call fills the first %d and leaves the second for the outer call. The temporary
    // string behind c_str() lives until the outer call has returned.
    return Years(Years(format, a).c_str(), b);
}

// A one-character flag text: u16 length 1, the character and its zero.
bool ReadFlag(CBlkReader& in, bool& flag)
{
    // A length other than 1 is refused before the text is read, and the caller's flag is then left
    // as it was.
    const std::uint16_t length = in.U16();
    if (!in.Ok() || length != 1)
        return false;
    std::vector<std::uint8_t> text;
    if (!in.ReadBlock(text, 2))
        return false;
    // Any character other than '1' counts as false and is not an error.
    flag = text[0] == '1';
    return true;
}
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070_2016Variabler::CBlk070_2016Variabler(CBlk070_2016& block) : CContributionPage(block), m_2016(block) {}

// Binds the cells of one page. The caption ids are listed by hand here and again in SetRowTexts,
// so a new row has to be added in both places.
void CBlk070_2016Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int k = 0; k < 6; ++k)
    {
        BindText(page, Label(k), 80);
        BindText(page, Copy(k), 80);
        for (int r = 0; r < 5; ++r)
            BindNum2(page, Rate(k) + r);
        for (int r : {0, 1, 2, 5})
            BindNum0(page, Base(k) + r);
        // There are six kinds but only five rates: kind 5, staff posted to or from the USA, Canada
        // and Quebec, has its contribution entered in Recon offset 5.
        for (int r = 0; r < 6; ++r)
            BindNum0(page, Kind(k) + r);
        BindNum0(page, Regional(k));
        for (int r = 0; r < 11; ++r)
            BindNum0(page, Recon(k) + r);
        BindDate(page, Payment(k));
    }
    for (int id : {1100, 1101, 1102, 1103, 1104, 1350, 1351, 1352, 1354, 1355, 1680, 1760, 1761, 1762, 1763, 1764,
                   1765, 2400, 4200, 2370, 3000, 3111, 3112, 3121, 3130, 3161, 3163, kReconcileLabel})
        BindText(page, id, 80);
    // One caption for each of the eleven Recon rows: 2460 + r names the row at Recon(k) + r.
    for (int r = 0; r < 11; ++r)
        BindText(page, 2460 + r, 80);
    BindText(page, kReconcileNote, 200);
    for (int r = 0; r < 3; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumTotal);
    for (int r = 0; r < 6; ++r)
        BindNum0(page, kSumKind + r);
    BindNum0(page, kSumRegional);
    for (int r = 0; r < 11; ++r)
        BindNum0(page, kSumRecon + r);
    BindNum2(page, kRegionalPercent);
    BindNum2(page, kResearchPercent);
    m_regionalOption.Bind(m_block, Register(page, kRegionalOption));
    m_researchOption.Bind(m_block, Register(page, kResearchOption));
    Num(kRegionalPercent) = CNum2(10);
    Num(kResearchPercent) = CNum2(10);
}

// The amounts a user types, which RecalcPage reads and leaves alone. For k = 0 they are 1400 to
// 1402, 1861 to 1865, 2505 and 2509.
std::vector<int> CBlk070_2016Variabler::EnteredCells() const
{
    std::vector<int> cells;
    for (int k = 0; k < 6; ++k)
    {
        for (int r = 0; r < 3; ++r)
            cells.push_back(Base(k) + r);
        for (int r = 1; r < 6; ++r)
            cells.push_back(Kind(k) + r);
        cells.push_back(Recon(k) + 5);
        cells.push_back(Recon(k) + 9);
    }
    return cells;
}

// Besides the base class's clearing, this unsets the payment days and empties the monthly amounts,
// computed ones included. AfterClearPage then runs SetupPeriods, which restores labels and rates
// unless the closing is locked.
void CBlk070_2016Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int k = 0; k < 6; ++k)
    {
        Date(Payment(k)) = CPDate(EDateInit::Unset);
        for (int r = 0; r < 11; ++r)
            Num(Recon(k) + r).SetEmpty();
        for (int r : {0, 1, 2, 5})
            Num(Base(k) + r).SetEmpty();
        for (int r = 0; r < 6; ++r)
            Num(Kind(k) + r).SetEmpty();
    }
    Text(kReconcileNote).SetText("");
}

// The one test for the under-26 row: it is open on the first page of the fixed year 2016, January
// to June. Caption, rate and locking all ask here, so they cannot disagree.
bool CBlk070_2016Variabler::UnderTwentySixOpen(int page) const
{
    return page == 0 && m_2016.FixedYearFlag();
}

// Gives the calendar year and month of column k, counted from 0, through the two output
// parameters.
void CBlk070_2016Variabler::ColumnOf(int page, int k, int& year, int& month) const
{
    if (m_2016.FixedYearFlag())
    {
        // January to December of 2016.
        const int n = 6 * page + k;
        // Counts months from January 2016: page 1 with k = 5 gives n = 11, which is month 12 of
        // 2016.
        year = 2016 + n / 12;
        month = n % 12 + 1;
        return;
    }
    // A block made for the start or the end of a fiscal year shows that
    // fiscal year's own months.
    m_owner.ColumnMonth(page, k, year, month);
}

// Writes the labels and rates of one page. It does nothing in a locked closing, so what the cells
// hold there is kept.
void CBlk070_2016Variabler::SetupPeriods(int page)
{
    if (CContributionBlock::IsClosingLocked())
        return;
    const int rateYear = m_2016.GetRateYear();
    int c = 0, y = 0;
    // Only the first column's month is looked up for the labels. FirstLabelYear then settles the
    // starting year, and FormatPeriodLabel is called in month order from there.
    ColumnOf(page, 0, y, c);
    y = FirstLabelYear(page, c, y);
    for (int k = 0; k < 6; ++k)
    {
        Text(Label(k)).SetText(FormatPeriodLabel(page, k == 0, c, y));
        Text(Copy(k)).SetText(Text(Label(k)).GetText());
    }
    // The rates follow each column's own year, so a fiscal year across two calendar years can show
    // different rates. The row for those born 1937 or earlier is the exception and uses the rate
    // year in every column.
    for (int k = 0; k < 6; ++k)
    {
        int year = 0, month = 0;
        ColumnOf(page, k, year, month);
        FillRate(page, Rate(k), kFullRate, year, Kind(k));
        if (UnderTwentySixOpen(page))
        {
            // January to May take the rate from the rates file. June, column 5, gets a fixed 31.42
            // and is locked here because FillRate is not called for it.
            if (k < 5)
                FillRate(page, Rate(k) + 1, kYoung, year, Kind(k) + 1);
            else
            {
                Num(Rate(k) + 1) = CNum2(31.42);
                SetState(page, Rate(k) + 1, kCellStatusReadOnly);
            }
        }
        else
        {
            // Where the row is closed, the rate is emptied as well as locked, so no earlier rate
            // stays behind.
            Num(Rate(k) + 1).SetEmpty();
            SetState(page, Rate(k) + 1, kCellStatusReadOnly);
        }
        FillRate(page, Rate(k) + 2, kOlder, year, Kind(k) + 2);
        FillRate(page, Rate(k) + 3, kNoEstablishment, year, Kind(k) + 3);
        FillRate(page, Rate(k) + 4, kBorn1937, rateYear, Kind(k) + 4);
    }
    // Percentages and caps are kept on page 0, where the block's getters look, and later pages are
    // set to zero.
    if (page != 0)
    {
        Num(kRegionalPercent) = CNum2(0);
        Num(kResearchPercent) = CNum2(0);
        m_regionalCap = CNum0(0);
        m_researchCap = CNum0(0);
    }
}

// Builds the captions anew on each call, since they depend on the rate year and on whether the
// under-26 row is open on this page.
void CBlk070_2016Variabler::SetRowTexts(int page)
{
    const int y = m_2016.GetRateYear();
    // A closed row gets an empty caption in all three places, 1101, 1761 and 2461, but its cells
    // stay in the layout.
    const std::string young = UnderTwentySixOpen(page) ? kYoungCaption : "";
    // For the rate year 2016 this gives 1938-1950, and the full-rate caption below gives
    // 1951-1989, so the two ranges meet without overlapping.
    const std::string older = Years("Arbetsgivaravgifter för födda 1938-%d", y - 66);
    const std::pair<int, std::string> texts[] = {
        {1100, "Full arbetsgivaravgift %"},
        {1101, young},
        {1102, older},
        {1103, "Arbetsgivaravg. utan fast driftställe i Sv."},
        {1104, "Särskild löneskatt födda 1937 el. tidigare"},
        {1350, "Avgiftspliktig bruttolön utom förmåner"},
        {1351, "Avgiftspliktiga förmåner"},
        {1352, "Kostnadsavdrag (-)"},
        {1354, "Sammanlagt underlag för arbetsgivaravgifter"},
        {1355, "och särskild löneskatt"},
        {1680, "Underlag för beräkning av arbetsgivaravg."},
        {1760, Years("Full arbetsgivaravgift för födda %d-%d", y - 65, y - 27)},
        {1761, young},
        {1762, older},
        {1763, "Företag/ambassader utan fast driftställe i Sv."},
        {1764, "Särskild löneskatt för födda 1937 eller tidigare"},
        {1765, "Personal utsänd till/från USA, Kanada, Quebec"},
        {2400, "Underlag för avdrag från arbetsgivaravg."},
        {4200, "Regionalt stöd"},
        {2370, "Uträkning av arbetsgivaravgift"},
        {2460, "Full arbetsgivaravgift"},
        {2461, young},
        {2462, older},
        {2463, "Företag/ambassader utan fast driftställe i Sv."},
        {2464, "Särskild löneskatt för födda 1937 eller tidigare"},
        {2465, "USA, Kanada, Quebec"},
        {2466, "Regionalt stöd (-)"},
        {2467, "Forskning och utveckling (-)"},
        {2468, "Summa redovisade arbetsgivaravgifter"},
        {2469, "Inbetalda arbetsgivaravgifter"},
        {2470, "Differens"},
        {3000, "Betalningsdag"},
    };
    for (const auto& [cell, text] : texts)
        Text(cell).SetText(text);
}

void CBlk070_2016Variabler::SetDeductionTexts(int page)
{
    const int y = m_2016.GetRateYear();
    Text(3111).SetText("Avdrag för regionalt stöd i stödområde och för forskning och utveckling");
    // The same two offsets as in caption 1760, so the deduction names the birth years of the
    // full-rate row: 1951 - 1989 for 2016.
    Text(3112).SetText(Years("Avdrag för födda %d - %d", y - 65, y - 27));
    Text(3121).SetText("För regionalt stöd görs med");
    Text(3130).SetText("%");
    Text(3161).SetText("För forskning och utveckling");
    Text(3163).SetText("%");
    // The section is shown on page 0 only. Cells and check box controls are hidden separately, the
    // controls by their page-qualified ids.
    if (page != 0)
    {
        for (int id : {3111, 3112, 3121, kRegionalPercent, 3130, 3161, kResearchPercent, 3163, kRegionalOption,
                       kResearchOption})
            SetState(page, id, kCellStatusHidden);
        m_block.ShowCellControl(page * kPageIdStep + kRegionalOption, false);
        m_block.ShowCellControl(page * kPageIdStep + kResearchOption, false);
    }
    Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
    // Tested against the current page count on each call, so that only the last page shows the
    // note.
    const bool last = page == m_owner.GetPageCount() - 1;
    SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
    SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
}

void CBlk070_2016Variabler::ResetCellStates(int page)
{
    for (int id : {1100, 1101, 1102, 1355, 1680, 2370, 3000, 1350, 1351, 1352})
        SetState(page, id, kCellStatusNormal);
    for (int r = 0; r < 6; ++r)
        SetState(page, 1760 + r, kCellStatusNormal);
    for (int r = 0; r < 11; ++r)
        SetState(page, 2460 + r, kCellStatusNormal);
    for (int k = 0; k < 6; ++k)
    {
        SetState(page, Label(k), kCellStatusNormal);
        SetState(page, Copy(k), kCellStatusNormal);
    }
}

// Makes computed cells read-only, and where the under-26 row is closed also its amount and rate.
// The first test skips a page where Base(0) + 5 is not registered.
void CBlk070_2016Variabler::LockComputedCells(int page)
{
    if (!IsRegistered(page, 1405))
        return;
    for (int k = 0; k < 6; ++k)
    {
        if (!UnderTwentySixOpen(page))
        {
            SetState(page, Kind(k) + 1, kCellStatusReadOnly);
            SetState(page, Rate(k) + 1, kCellStatusReadOnly);
        }
        SetState(page, Base(k) + 5, kCellStatusReadOnly);
        SetState(page, Kind(k), kCellStatusReadOnly);
        SetState(page, Regional(k), kCellStatusReadOnly);
        // Offsets 5 and 9 are missing from the list because they are entered: the contribution of
        // kind 5 and the amount paid.
        for (int r : {0, 1, 2, 3, 4, 6, 7, 8, 10})
            SetState(page, Recon(k) + r, kCellStatusReadOnly);
    }
}

// Calculates the month columns and then the Summa column of one page. Page n - 1 must already be
// calculated, as its sums are the starting point here.
void CBlk070_2016Variabler::RecalcPage(int page)
{
    // While a file is being read, nothing is changed, so the amounts being loaded are not replaced
    // by results from a half-read form.
    if (ReadingFileVersion >= 0)
        return;
    LockComputedCells(page);
    SetRowTexts(page);
    // These are empty unless the matching option is ticked on page 0.
    const CNum0 regionalCap = m_2016.GetDeductionMax(false), researchCap = m_2016.GetResearchDeductionMax();
    const CNum2 regionalPercent = m_2016.GetDeductionPercent(false),
                researchPercent = m_2016.GetResearchDeductionPercent();
    for (int k = 0; k < 6; ++k)
    {
        const int b = Base(k), c = Kind(k), r = Recon(k), t = Rate(k);
        // Pay plus benefits less the cost deduction: 200000 + 8000 - 3000 gives 205000.
        CNum0 total(0);
        AddTo(total, Num(b));
        AddTo(total, Num(b + 1));
        SubtractFrom(total, Num(b + 2));
        Num(b + 5) = total;
        // Kinds 1 to 5 are entered and the full-rate kind is the remainder: with 15000 in kind 1
        // and 20000 in kind 2, 205000 leaves 170000.
        CNum0 full = total;
        for (int n = 1; n < 6; ++n)
            SubtractFrom(full, Num(c + n));
        Num(c) = full;
        // The regional base shown is the one the deduction is taken on.
        Num(Regional(k)) = Num(c);
        Num(r) = ContributionOf(Num(t), Num(c), true);
        // Rate, kind and result share the offset n, so no pairing table is needed. The loop stops
        // before 5, because writing there would destroy the entered contribution.
        for (int n = 1; n < 5; ++n)
            Num(r + n) = ContributionOf(Num(t + n), Num(c + n), false);
        // Both deductions are taken on the full-rate amount alone, each with its own cap and
        // percentage.
        Num(r + 6) = CalcCappedDeduction3(Num(c), regionalCap, regionalPercent);
        Num(r + 7) = CalcCappedDeduction3(Num(c), researchCap, researchPercent);
        // Offsets 0 to 7 make up the reported sum: five calculated contributions, the entered one
        // and the two deductions, which are added with the sign they already have.
        CNum0 reported(0);
        for (int n = 0; n < 8; ++n)
            AddTo(reported, Num(r + n));
        Num(r + 8) = reported;
        // Reported less paid: 60000 reported and 55000 paid leaves 5000.
        CNum0 difference = reported;
        SubtractFrom(difference, Num(r + 9));
        Num(r + 10) = difference;
    }
    Page* previous = page > 0 ? &m_2016.PageOf(page - 1) : nullptr;
    // Adds the six months of a row to the same Summa cell of the previous page, so the last page
    // ends with the total of all twelve months.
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
        sumRow(kSumKind + n, [n](int k) { return Kind(k) + n; });
    sumRow(kSumRegional, [](int k) { return Regional(k); });
    for (int n = 0; n < 11; ++n)
        sumRow(kSumRecon + n, [n](int k) { return Recon(k) + n; });
}

// ---- block -----------------------------------------------------------------------------

CBlk070_2016::CBlk070_2016() : CContributionBlock(kBlk070_2016Type)
{
    SetInitialPages(2);
}

std::unique_ptr<CBlkVariabler> CBlk070_2016::CreatePage()
{
    return std::make_unique<CBlk070_2016Variabler>(*this);
}

// The count asked for is ignored, so a fiscal year of another length still gets the two pages set
// in the constructor.
void CBlk070_2016::EnsurePages(int /*n*/)
{
    // Always the two pages of the calendar year.
}

// The year behind the birth-year captions and the 1937 rate. For a fiscal year from July 2016 to
// June 2017 it is 2016 with the start flag and 2017 without it. If the date has no value, the year
// of a default CPDate is used.
int CBlk070_2016::GetRateYear() const
{
    if (m_fixedYear)
        return 2016;
    const CPDate date = m_startDate ? FiscalStart() : FiscalEnd();
    return date.HasValue() ? date.GetYear() : CPDate().GetYear();
}

// Chooses the fiscal-year mode from the text before the first dot, or from the whole text if there
// is none. An empty option changes neither flag. "Startdatum" in any letter case selects the start
// of the year, and any other text selects the end.
void CBlk070_2016::SetCreateParameter(const std::string& codeText)
{
    const std::string option = codeText.substr(0, codeText.find('.'));
    if (option.empty())
        return;
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold for Swedish letters.
    for (char c : option)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_fixedYear = false;
    m_startDate = lower == "startdatum";
    // Comes after both flags are set, so that the header is refreshed with the new choice in
    // place.
    RefreshHeaderCells();
}

// Writes the start flag, then the fixed-year flag, then the base class's data. ReadExtraData reads
// in this same order, so a change here needs one there and a new version limit.
bool CBlk070_2016::WriteExtraData(CBlkWriter& out)
{
    if (!out.CountedText(m_startDate ? "1" : "0") || !out.CountedText(m_fixedYear ? "1" : "0"))
        return false;
    return CContributionBlock::WriteExtraData(out);
}

bool CBlk070_2016::ReadExtraData(CBlkReader& in, int version)
{
    // Data before version 152 holds no flags and is taken as the fixed year 2016. The defaults are
    // set first so that earlier values in the object do not remain.
    m_startDate = false;
    m_fixedYear = true;
    if (version >= 152 && (!ReadFlag(in, m_startDate) || !ReadFlag(in, m_fixedYear)))
        return false;
    return CContributionBlock::ReadExtraData(in, version);
}

// Returns page 0's regional percentage, limited to 100, or an empty value if the option is
// unticked and force is not given. The limit is also written back: an entered 120 becomes 100 on
// the form.
CNum2 CBlk070_2016::GetDeductionPercent(bool force)
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    CBlk070_2016Variabler& first = PageOf(0);
    if (!force && !first.RegionalOption().Get())
        return result;
    CNum& percent = first.Num(CBlk070_2016Variabler::kRegionalPercent);
    result = percent;
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

// The cap follows the same option as the percentage, so the two are empty together when regional
// support is not chosen.
CNum0 CBlk070_2016::GetDeductionMax(bool force)
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0))
        return result;
    if (!force && !PageOf(0).RegionalOption().Get())
        return result;
    result = PageOf(0).RegionalCap();
    return result;
}

// Always requires the ticked option, so an unticked research percentage is neither returned nor
// limited.
CNum2 CBlk070_2016::GetResearchDeductionPercent()
{
    CNum2 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || !PageOf(0).ResearchOption().Get())
        return result;
    CNum& percent = PageOf(0).Num(CBlk070_2016Variabler::kResearchPercent);
    result = percent;
    if (!result.IsInvalid() && result > CNum2(100))
    {
        result = CNum2(100);
        percent = CNum2(100);
    }
    return result;
}

CNum0 CBlk070_2016::GetResearchDeductionMax()
{
    CNum0 result;
    result.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (GetPageCount() == 0 || !GetPage(0) || !PageOf(0).ResearchOption().Get())
        return result;
    result = PageOf(0).ResearchCap();
    return result;
}

// Refreshes states, periods and texts. The amounts are left to Recalculate.
void CBlk070_2016::FetchValues()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).ResetCellStates(i);
    ClearMissing();
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetupPeriods(i);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetRowTexts(i);
    // Called for its side effect of limiting the stored percentage; the result is not needed.
    GetDeductionPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageOf(i).SetDeductionTexts(i);
}

// Both arguments are ignored and all pages are recalculated, first to last, so that each page
// finds finished sums on the one before.
void CBlk070_2016::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageOf(i).RecalcPage(i);
        PageOf(i).SetDeductionTexts(i);
    }
}

void CBlk070_2016::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The caption of the contributions paid takes the headings' font.
    for (int i = 0; i < count; ++i)
        if (items[i].cell == 2469)
            items[i].word = static_cast<std::uint16_t>((items[i].word & ~0x7C00) | (19 << 10));
    // The column ids must match Base, Kind, Regional and Recon. Recon starts at 2500 and then goes
    // on from 2560 in steps of 100, so the list is not evenly spaced.
    static const std::vector<SContributionBand> kBands = {
        {{1400, 1450, 1500, 1550, 1600, 1650}, 5},
        {{1860, 1960, 2060, 2160, 2260, 2360}, 6},
        {{4210, 4220, 4230, 4240, 4250, 4260}, 3},
        {{2500, 2560, 2660, 2760, 2860, 2960}, 12}};
    static const int kPayments[6] = {3100, 3200, 3300, 3400, 3500, 3600};
    OrderItemsByColumn(items, count, kBands, kPayments, 3600, false);
}

std::vector<std::uint8_t> CBlk070_2016::GetBlockHiddenSections(bool /*forPrint*/)
{
    return ContributionLayoutStyle(GetPageCount());
}

// The print style is used only when printing more than one page with a selector outside 1000 to
// 1999. A single printed page is left to the base class.
std::vector<std::uint8_t> CBlk070_2016::GetHiddenSections(bool forPrint, int selector)
{
    if (!forPrint || (selector >= 1000 && selector <= 1999))
        return ContributionLayoutStyle(GetPageCount());
    if (GetPageCount() == 1)
        return CBlkData2::GetHiddenSections(forPrint, selector);
    return ContributionPrintStyle(GetPageCount(), PrintCentreRunning);
}
