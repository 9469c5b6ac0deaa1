#include "blocks/employer_contributions/blk070_2019.h"

#include <algorithm>
#include <cctype>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "blocks/blk_layout.h"
#include "blocks/employer_contributions/contribution_frame.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "closing/record_io.h"
#include "util/value/format.h"

namespace
{
using Page = CBlk070_2019Variabler;

// Rates-file ids of the rate rows.
constexpr int kFullRate = 8, kOlderBand = 10, kOlderBandUntil2019 = 11, kNoEstablishment = 12,
              kBornBefore1938 = 14;

// Months from July 2019 take the new older-band rate and no special
// payroll tax for those born 1937 or earlier.
bool BeforeJuly2019(int year, int month)
{
    return year < 2019 || (year == 2019 && month <= 6);
}

// The birth years of the captions: the full rate from Y - 65 (Y - 66 from
// 2023, when the age limit rose), the older band up to one year before.
int FullRateFrom(int year)
{
    return year < 2023 ? year - 65 : year - 66;
}

bool IsReading()
{
    return ReadingFileVersion >= 0;
}

// contribution = rate x base / 100 in whole kronor, cut toward zero or
// rounded half away from zero. An empty rate or base gives 0; a rate the
// rates file lacked (invalid) gives invalid as soon as there is a base, so
// no total is built on a guess.
CNum0 Contribution(const CNum& rate, const CNum& base, bool cut)
{
    if (base.IsInvalid() || (rate.IsInvalid() && base.IsValue() && base.GetRaw() != 0))
    {
        CNum0 bad;
        bad.SetInvalidWithoutHook();
        return bad;
    }
    if (!rate.IsValue() || !base.IsValue())
        return CNum0(0);
    const CNum6 product = MultiplyExact<6>(rate, base);
    return Divide<0>(product, CNum(100), cut);
}

void AddInto(CNum& sum, const CNum& term)
{
    CNum0 s;
    sum.Add(term, s);
    sum = s;
}

void SubtractFrom(CNum& sum, const CNum& term)
{
    CNum0 s;
    sum.Subtract(term, s);
    sum = s;
}
} // namespace

// ---- page ------------------------------------------------------------------------------

CBlk070_2019Variabler::CBlk070_2019Variabler(CBlk070_2019& block) : CBlkVariabler(block), m_owner(block) {}

void CBlk070_2019Variabler::BindNum0(int page, int local)
{
    auto& cell = m_whole[local];
    cell = std::make_unique<CBlkNum0E>();
    cell->Bind(m_block, Register(page, local), 0, 99999999);
}

void CBlk070_2019Variabler::BindNum2(int page, int local)
{
    auto& cell = m_rates[local];
    cell = std::make_unique<CBlkNum2E>();
    cell->Bind(m_block, Register(page, local), 0, 99999999);
}

void CBlk070_2019Variabler::BindText(int page, int local, int max)
{
    auto& cell = m_texts[local];
    cell = std::make_unique<CBlkString>();
    cell->Bind(m_block, Register(page, local), 0, max);
}

void CBlk070_2019Variabler::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    for (int p = 0; p < 6; ++p)
    {
        BindText(page, kPeriodText + 10 * p, 80);
        for (int r = 0; r < 6; ++r)
            BindNum2(page, RateOf(p) + r);
        for (int k = 0; k < 3; ++k)
            BindNum0(page, Wage(p) + k);
        BindNum0(page, Total(p));
        for (int r = 0; r < 7; ++r)
            BindNum0(page, Base(p) + r);
        BindNum0(page, Regional(p));
        BindText(page, kPeriodCopy + 10 * p, 80);
        for (int r = 0; r < 12; ++r)
            BindNum0(page, Compute(p) + r);
        m_dates[p].Bind(m_block, Register(page, Payment(p)));
    }
    for (int r = 0; r < 6; ++r)
        BindText(page, kRateLabel + r, r < 4 ? 80 : 30);
    for (int id : {1350, 1351, 1352, kTotalLabel1, kTotalLabel2, kBaseHeading, kDeductionHeading, kRegionalLabel,
                   kComputeHeading, kPaymentLabel, kDeductionNote, kBirthYearNote, kRegionalText, kPercentSign,
                   kResearchText, kReconcileLabel})
        BindText(page, id, 80);
    for (int r = 0; r < 7; ++r)
        BindText(page, kBaseLabel + r, 80);
    for (int r = 0; r < 12; ++r)
        BindText(page, kComputeLabel + r, 80);
    BindText(page, kReconcileNote, 200);
    for (int k = 0; k < 3; ++k)
        BindNum0(page, kSumWage + k);
    BindNum0(page, kSumTotal);
    for (int r = 0; r < 7; ++r)
        BindNum0(page, kSumBase + r);
    BindNum0(page, kSumRegional);
    for (int r = 0; r < 12; ++r)
        BindNum0(page, kSumCompute + r);
    m_regionalOption.Bind(m_block, Register(page, kRegionalOption));
    m_researchOption.Bind(m_block, Register(page, kResearchOption));
    BindNum2(page, kRegionalPercent);
    *m_rates[kRegionalPercent] = CNum2(10);
}

CNum& CBlk070_2019Variabler::Num(int local)
{
    if (auto it = m_whole.find(local); it != m_whole.end())
        return *it->second;
    if (auto it = m_rates.find(local); it != m_rates.end())
        return *it->second;
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlk070_2019Variabler::Text(int local)
{
    if (auto it = m_texts.find(local); it != m_texts.end())
        return *it->second;
    static CBlkString none;
    return none;
}

void CBlk070_2019Variabler::SetState(int page, int local, int state)
{
    const int id = page * kPageIdStep + local;
    if (CBlkCellDesc* desc = m_block.Cells().Lookup(id))
        if (desc->status != state)
        {
            desc->status = state;
            m_block.InvalidateCell(id);
        }
}

void CBlk070_2019Variabler::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (CBlkDate& date : m_dates)
        date = CPDate(EDateInit::Unset);
    for (int p = 0; p < 6; ++p)
    {
        for (int r = 0; r < 12; ++r)
            Num(Compute(p) + r).SetEmpty();
        for (int k = 0; k < 3; ++k)
            Num(Wage(p) + k).SetEmpty();
        Num(Total(p)).SetEmpty();
        for (int r = 0; r < 7; ++r)
            Num(Base(p) + r).SetEmpty();
    }
    Text(kReconcileNote).SetText("");
}

void CBlk070_2019Variabler::FillRate(int page, int column, int row, int constant, int year)
{
    const int local = RateOf(column) + row;
    CNum& rate = Num(local);
    if (const std::optional<double> value = CConstantHandler::GetProgramStore().GetConstant(constant, year))
    {
        CNum2 percent;
        percent.SetFromDouble(false, 2, *value * 100.0);
        rate = percent;
        SetState(page, local, kCellStatusReadOnly);
        return;
    }
    // Not in the rates file: a rate the user typed stays; one that came
    // from the file for another year does not.
    const CBlkCellDesc* desc = m_block.Cells().Lookup(page * kPageIdStep + local);
    if (!rate.IsValue() || (desc && desc->status == kCellStatusReadOnly))
        rate.SetInvalid();
    SetState(page, local, kCellStatusNormal);
    m_owner.NoteMissing({constant, year, page, local, Base(column) + row});
}

void CBlk070_2019Variabler::ZeroRate(int page, int column, int row)
{
    const int local = RateOf(column) + row;
    Num(local) = CNum2(0);
    SetState(page, local, kCellStatusReadOnly);
}

void CBlk070_2019Variabler::SetPeriodsAndRates(int page)
{
    if (const IBlkClosingInfo* info = GetBlkClosingInfo(); info && info->IsClosingLocked())
        return;
    const int y0 = m_owner.GetYear();
    int month = 6 * page + 1;
    int year = y0 + (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    int labelMonth = month, labelYear = year;
    for (int p = 0; p < 6; ++p)
    {
        const std::string label = FormatPeriodLabel(page, p == 0, labelMonth, labelYear, EPeriodLabelOrder::MonthFirst);
        Text(kPeriodText + 10 * p).SetText(label);
        Text(kPeriodCopy + 10 * p).SetText(label);
    }
    for (int p = 0; p < 6; ++p)
    {
        const int m0 = 6 * page + p + 1;
        const int y = y0 + (m0 - 1) / 12;
        const int m = (m0 - 1) % 12 + 1;
        const bool before = BeforeJuly2019(y, m);
        FillRate(page, p, 0, kFullRate, y);
        FillRate(page, p, 1, before ? kOlderBandUntil2019 : kOlderBand, y);
        FillRate(page, p, 2, kNoEstablishment, y);
        if (before)
            FillRate(page, p, 3, kBornBefore1938, y);
        else
            ZeroRate(page, p, 3);
    }
    if (page != 0)
    {
        Num(kRegionalPercent) = CNum2(0);
        m_ceiling = CNum0(0);
    }
}

void CBlk070_2019Variabler::SetRowLabels(int page)
{
    const int y = m_owner.GetYear();
    const std::string olderBand = "Arbetsgivaravgifter för födda 1938-" + std::to_string(FullRateFrom(y) - 1);
    Text(kRateLabel).SetText("Full arbetsgivaravgift %");
    Text(kRateLabel + 1).SetText(olderBand);
    Text(kRateLabel + 2).SetText("Arbetsgivaravg. utan fast driftställe i Sv.");
    Text(kRateLabel + 3).SetText("Särskild löneskatt födda 1937 el. tidigare");
    if (page != 0 && m_owner.GetPageCount() > 0)
        for (int r = 4; r < 6; ++r)
            Text(kRateLabel + r).SetText(m_owner.PageAt(0).Text(kRateLabel + r).GetText());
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
    Text(kDeductionHeading).SetText("Underlag för avdrag från arbetsgivaravg.");
    Text(kRegionalLabel).SetText("Regionalt stöd");
    Text(kComputeHeading).SetText("Uträkning av arbetsgivaravgift");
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
    Text(kPaymentLabel).SetText("Betalningsdag");
}

void CBlk070_2019Variabler::SetDeductionTexts(int page)
{
    const int y = m_owner.GetYear();
    Text(kDeductionNote).SetText("Avdrag för regionalt stöd i stödområde och för forskning och utveckling");
    Text(kBirthYearNote)
        .SetText("Avdrag för födda " + std::to_string(FullRateFrom(y)) + " - " + std::to_string(y - 27));
    Text(kRegionalText).SetText("För regionalt stöd görs med");
    Text(kPercentSign).SetText("%");
    Text(kResearchText).SetText("För forskning och utveckling");
    if (page != 0)
    {
        for (int id : {kDeductionNote, kBirthYearNote, kRegionalText, kRegionalPercent, kPercentSign, kResearchText,
                       kRegionalOption, kResearchOption})
            SetState(page, id, kCellStatusHidden);
        m_block.ShowCellControl(page * kPageIdStep + kRegionalOption, false);
        m_block.ShowCellControl(page * kPageIdStep + kResearchOption, false);
    }
    Text(kReconcileLabel).SetText("Avstämt mot kontrolluppgifter:");
    const bool last = page == m_owner.GetPageCount() - 1;
    SetState(page, kReconcileNote, last ? kCellStatusNormal : kCellStatusHidden);
    SetState(page, kReconcileLabel, last ? kCellStatusNormal : kCellStatusHidden);
}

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
    for (int r = 0; r < 7; ++r)
        SetState(page, kBaseLabel + r, kCellStatusNormal);
    for (int r = 0; r < 12; ++r)
        SetState(page, kComputeLabel + r, kCellStatusNormal);
}

void CBlk070_2019Variabler::LockComputedCells(int page)
{
    if (!m_block.Cells().Lookup(page * kPageIdStep + Total(0)))
        return;
    for (int r = 0; r < 4; ++r)
        SetState(page, kRateLabel + r, kCellStatusReadOnly);
    if (page != 0)
        for (int r = 4; r < 6; ++r)
            SetState(page, kRateLabel + r, kCellStatusReadOnly);
    const bool research = m_owner.GetPageCount() > 0 && m_owner.PageAt(0).ResearchOption().Get();
    for (int p = 0; p < 6; ++p)
    {
        SetState(page, Total(p), kCellStatusReadOnly);
        SetState(page, Base(p), kCellStatusReadOnly);
        SetState(page, Regional(p), kCellStatusReadOnly);
        for (int r : {0, 1, 2, 3, 5, 6, 7, 9, 11})
            SetState(page, Compute(p) + r, kCellStatusReadOnly);
        SetState(page, Compute(p) + 8, research ? kCellStatusNormal : kCellStatusReadOnly);
        if (!research)
            Num(Compute(p) + 8).SetEmpty();
    }
}

void CBlk070_2019Variabler::ComputePage(int page)
{
    if (IsReading())
        return;
    LockComputedCells(page);
    SetRowLabels(page);
    const CNum0 ceiling = m_owner.GetRegionalMonthlyMax(false);
    const CNum2 percent = m_owner.GetRegionalPercent(false);
    for (int p = 0; p < 6; ++p)
    {
        const int w = Wage(p), b = Base(p), c = Compute(p), rate = RateOf(p);
        CNum0 total(0);
        AddInto(total, Num(w));
        AddInto(total, Num(w + 1));
        SubtractFrom(total, Num(w + 2));
        Num(Total(p)) = total;
        CNum0 full = total;
        for (int r = 1; r < 7; ++r)
            SubtractFrom(full, Num(b + r));
        Num(b) = full;
        Num(Regional(p)) = Num(b);
        Num(c) = Contribution(Num(rate), Num(b), true);
        for (int r = 1; r < 4; ++r)
            Num(c + r) = Contribution(Num(rate + r), Num(b + r), false);
        Num(c + 5) = Contribution(Num(rate + 4), Num(b + 5), false);
        Num(c + 6) = Contribution(Num(rate + 5), Num(b + 6), false);
        Num(c + 7) = CappedPercentOfBase(Num(b), ceiling, percent);
        CNum0 sum(0);
        for (int r = 0; r < 7; ++r)
            AddInto(sum, Num(c + r));
        SubtractFrom(sum, Num(c + 7));
        SubtractFrom(sum, Num(c + 8));
        Num(c + 9) = sum;
        CNum0 difference = sum;
        SubtractFrom(difference, Num(c + 10));
        Num(c + 11) = difference;
    }
    // The Summa column runs on from the page before.
    Page* previous = page > 0 ? &m_owner.PageAt(page - 1) : nullptr;
    auto sumRow = [&](int sumId, auto cellOf) {
        CNum0 s(0);
        if (previous)
            AddInto(s, previous->Num(sumId));
        for (int p = 0; p < 6; ++p)
            AddInto(s, Num(cellOf(p)));
        Num(sumId) = s;
    };
    for (int k = 0; k < 3; ++k)
        sumRow(kSumWage + k, [k](int p) { return Wage(p) + k; });
    sumRow(kSumTotal, [](int p) { return Total(p); });
    for (int r = 0; r < 7; ++r)
        sumRow(kSumBase + r, [r](int p) { return Base(p) + r; });
    sumRow(kSumRegional, [](int p) { return Regional(p); });
    for (int r = 0; r < 12; ++r)
        sumRow(kSumCompute + r, [r](int p) { return Compute(p) + r; });
}

// ---- block -----------------------------------------------------------------------------

CBlk070_2019::CBlk070_2019() : CBlkData2Multi(kBlk070_2019Type)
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

std::vector<std::pair<int, int>> CBlk070_2019::NeededMissingRates()
{
    std::vector<std::pair<int, int>> needed;
    for (const SMissingRate& missing : m_missing)
    {
        if (missing.page >= GetPageCount())
            continue;
        CBlk070_2019Variabler& page = PageAt(missing.page);
        const CNum& base = page.Num(missing.baseCell);
        if (page.Num(missing.rateCell).IsValue() || !base.IsValue() || base.GetRaw() == 0)
            continue;
        const auto pair = std::make_pair(missing.constant, missing.year);
        if (std::find(needed.begin(), needed.end(), pair) == needed.end())
            needed.push_back(pair);
    }
    return needed;
}

void CBlk070_2019::RefreshPeriodColumns()
{
    if (const IBlkClosingInfo* info = GetBlkClosingInfo(); !info || !info->IsClosingLocked())
        m_missing.clear();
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
    GetRegionalPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).SetDeductionTexts(i);
}

void CBlk070_2019::RefreshHeaderCells()
{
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
    m_yearFromStart = lower == "startdatum";
    RefreshHeaderCells();
}

bool CBlk070_2019::WriteExtraData(CBlkWriter& out)
{
    if (!out.CountedText(m_yearFromStart ? "1" : "0"))
        return false;
    return CBlkData2::WriteExtraData(out);
}

bool CBlk070_2019::ReadExtraData(CBlkReader& in, int version)
{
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
        m_yearFromStart = text[0] == '1';
    }
    return CBlkData2::ReadExtraData(in, version);
}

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

void CBlk070_2019::Recalculate(int /*calcKey*/, int /*cellId*/)
{
    GetRegionalMonthlyMax(true);
    GetRegionalPercent(true);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        PageAt(i).ComputePage(i);
        PageAt(i).SetDeductionTexts(i);
    }
}

void CBlk070_2019::AdjustLayout(bool /*forPrint*/, int /*layout*/, BlkLayoutItem* items, int count, int /*page*/)
{
    // The row label of the contributions paid takes the headings' font.
    for (int i = 0; i < count; ++i)
        if (items[i].cell == CBlk070_2019Variabler::kComputeLabel + 10)
            items[i].word = static_cast<std::uint16_t>((items[i].word & ~0x7C00) | (19 << 10));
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
    if (!forPrint || (selector >= 1000 && selector <= 1999))
        return ContributionLayoutStyle(GetPageCount());
    if (GetPageCount() == 1)
        return CBlkData2::GetHiddenSections(forPrint, selector);
    return ContributionPrintStyle(GetPageCount(), PrintCentreRunning);
}

void CBlk070_2019::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    // A rate the rates file lacks leaves the contributions on it open: the
    // user types it before the appendix is done.
    for (const auto& [constant, year] : NeededMissingRates())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38,
            "\tProcentsats " + std::to_string(constant) + " för " + std::to_string(year) +
                " saknas i procentfilen. Skriv in den i bilagan.",
            self->GetAppendixNumber() + " " + self->GetName() + ": procentsats saknas", 0, GetType(), GetIndex(), 0,
            1));
}
