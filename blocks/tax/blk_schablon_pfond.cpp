/*
 * Works out the standard income on tax allocation reserves and hands it to the blocks that use it.
 * A header refresh runs UpdatePeriod, which sets days and share from the closing's dates and then
 * calls Recalculate. That writes the texts, reads last year's balances, computes the income for a
 * year and for the period, and ends in PushToReserves. Receivers either get the amount written
 * into a cell or fetch it through GetReferenceAmount, so kResult must be set before the push.
 */
#include "blocks/tax/blk_schablon_pfond.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/tax_facts.h"
#include "check/appendix_rules.h"
#include "closing/constants/rate_functions.h"

namespace
{
// Position i is the cell bound to m_whole[i], and kTextIds pairs with m_texts in the same way, so
// ids and array sizes must change together.
constexpr int kWholeIds[] = {1120, 1220, 1275, 1330, 1320};
constexpr int kTextIds[] = {1100, 1110, 1200, 1210, 1230, 1240, 1260, 1270, 1280};

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }

// Gives null both for an id the block lacks and for a cell that holds no number.
CNum* CellOf(CBlkData& block, int cell)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cell);
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}

// x cut toward zero to whole kronor after rounding to millionths.
CNum0 CutToKronor(double x)
{
    // A product that should be 468 can come out as 467.99999999999 in binary arithmetic; without
    // the rounding the cut would lose a krona.
    const double micro = std::round(x * 1e6) / 1e6;
    CNum0 whole;
    whole.SetFromDouble(true, 0, micro);
    return whole;
}

// A rate in per cent with as many decimals as it has, at least two and at
// most five (a share of three decimals times a rate of two).
std::string ExactRateText(double percent)
{
    CNum5 exact;
    exact.SetFromDouble(false, 5, percent);
    std::string text = exact.FormatText(5, kNumSepLocale, kNumSepLocale);
    // The last character that is not a digit is the decimal separator, whichever the locale uses.
    const size_t separator = text.find_last_not_of("0123456789");
    if (separator == std::string::npos)
        return text;
    // The limit keeps the separator and two decimals: 0.46800 becomes 0.468, but 0.50000 stops at
    // 0.50.
    while (text.size() > separator + 3 && text.back() == '0')
        text.pop_back();
    return text;
}

// The amount in whole kronor (half away from zero); a non-value gives 0
// with its state.
CNum0 Whole(const CNum& amount)
{
    CNum0 whole(0);
    if (!amount.IsValue())
    {
        whole.SetStateWithoutHook(amount.GetState());
        return whole;
    }
    whole.Assign(amount, false, 0);
    return whole;
}
} // namespace

CBlkSchablonPFond::CBlkSchablonPFond() { SetType(kBlkSchablonPFondType); }

void CBlkSchablonPFond::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (size_t i = 0; i < std::size(kWholeIds); ++i)
        m_whole[i].Bind(*this, kWholeIds[i], 0, 99999999);
    for (size_t i = 0; i < std::size(kTextIds); ++i)
        m_texts[i].Bind(*this, kTextIds[i], 0, 20);
    m_share.Bind(*this, kShare, 0, 9999);
    m_rateUsed.Bind(*this, kRateUsed, 0, 99999999);
    m_days.Bind(*this, kDays, 0, 9999);
    m_yearDays.Bind(*this, kYearDays, 0, 9999);
    for (int id : kWholeIds)
        SetCellEditable(id, false);
    for (int id : kTextIds)
        SetCellEditable(id, false);
    SetCellEditable(kRateUsed, false);
    // A share already in the cell is kept here; UpdatePeriod sets it anew once both dates are
    // known.
    if (m_share.IsEmpty())
        SetShare();
}

CNum& CBlkSchablonPFond::Amount(int id)
{
    for (size_t i = 0; i < std::size(kWholeIds); ++i)
        if (kWholeIds[i] == id)
            return m_whole[i];
    if (id == kShare)
        return m_share;
    if (id == kRateUsed)
        return m_rateUsed;
    // An unknown id gets this shared cell, set to invalid at each such call, so a result based on
    // it cannot pass for a real amount.
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlkSchablonPFond::Text(int id)
{
    for (size_t i = 0; i < std::size(kTextIds); ++i)
        if (kTextIds[i] == id)
            return m_texts[i];
    static CBlkString none;
    return none;
}

CPDate CBlkSchablonPFond::FiscalYearStart() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
}

void CBlkSchablonPFond::SetShare()
{
    const CPDate start = FiscalYearStart();
    CNum3 share;
    // A fiscal year that starts before 2019 takes 72 % of the rate; a later start, or none, takes
    // all of it. The point is named as separator so that the locale cannot change how the text is
    // read.
    share.Parse(start.HasValue() && start < CPDate(2019, 1, 1) ? "0.720" : "1.000", '.', kNumSepNone);
    m_share = share;
}

void CBlkSchablonPFond::UpdatePeriod()
{
    const CPDate start = FiscalYearStart();
    const CPDate end = ClosingDate();
    if (start.HasValue() && end.HasValue())
    {
        m_days = GetPeriodLengthInDays(start, end).GetValue();
        const int y = end.GetYear();
        // The year of the closing date alone decides the divisor: 366 for a closing in 2020, 365
        // for one in 2100.
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        m_yearDays = y < 100 ? -1 : leap ? 366 : 365;
        SetShare();
    }
    // Runs without dates as well, so that texts and amounts are still filled in; the days then
    // keep their earlier values.
    Recalculate(0, 0);
}

void CBlkSchablonPFond::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    UpdatePeriod();
}

void CBlkSchablonPFond::Recalculate(int, int)
{
    const CPDate end = ClosingDate();
    // Without a closing date the current year picks both the wording and the rate.
    const int w = end.HasValue() ? end.GetYear() : CPDate::TodayYear();
    Text(1100).SetText("Beräkning av skattepliktig schablonintäkt på periodiseringsfonder");
    char line[160];
    // A closing in 2012 is worded as tax 2013, one in 2013 as the fiscal year 2013 itself.
    if (w >= 2013)
        std::snprintf(line, sizeof line, "Följande schablonintäkt ska tas upp som inkomst vid beskattningsår %d", w);
    else
        std::snprintf(line, sizeof line, "Följande schablonintäkt ska tas upp som inkomst vid tax %d", w + 1);
    Text(1110).SetText(line);
    Text(1200).SetText("Underlag för schablonintäkten");
    Text(1210).SetText("Total avsättning till periodiseringsfond vid beskattningsårets ingång");
    Text(1230).SetText("Räntesats vid beräkning av schablonintäkt:");
    Text(1260).SetText("Beräkning av schablonintäkt som ska tas upp som inkomst:");
    Text(1280).SetText("Justering pga annat räkenskapsår:");

    // The rate of the year; a year the rates file lacks leaves every result
    // invalid (it is typed in the rates, never taken as 0).
    CNum2 rate = MakeRateNum2(4, w);
    const CPDate start = FiscalYearStart();
    // An unknown start date counts as 2017 or later. The comparison must come before the rate is
    // replaced, since the text below needs to know whether it was raised.
    const bool floor = !start.HasValue() || start.GetYear() >= 2017;
    // "Justerad" only where the floor raised the rate.
    const bool raised = floor && rate.IsValue() && rate < CNum2(0.5);
    if (raised)
        rate = CNum2(0.5);
    const std::string rateText = rate.IsInvalid() ? "#" : rate.IsEmpty() ? "" : rate.FormatText(2, kNumSepLocale, kNumSepLocale);
    std::snprintf(line, sizeof line, raised ? " x %s %% (Justerad statslåneränta)" : " x %s %% (statslåneränta)",
                  rateText.c_str());
    Text(kRateText).SetText(line);

    // The reserves at the start of the year: last year's balances of the
    // accounts mapped to 2110-2139.
    CNum2 reserves(0);
    IBlkAccounts* accounts = GetBlkAccounts();
    for (int base = 2110; base <= 2139; ++base)
        for (int account : TaxAccountsOfBase(base))
        {
            // Registering ties the account to this block even when its balance is 0.
            if (accounts)
                accounts->RegisterKontoField(GetType(), GetId(), 0, account);
            reserves.Add(GetFgSaldo(account), reserves);
        }
    // Liabilities have negative balances, so -100 000 becomes reserves of 100 000. An invalid sum
    // is not compared and stays invalid.
    if (reserves.IsValue() && reserves < CNum2(0))
        CNum::Negate(reserves, reserves);
    Amount(kReserves) = Whole(reserves);

    // The income takes the share of the rate as it stands (72 % of 0.65 %
    // is 0.468 %); the rate cell shows it to two decimals.
    const bool haveRate = rate.IsValue() && m_share.IsValue();
    const double exactRate = haveRate ? m_share.ToDouble() * rate.ToDouble() : 0.0;
    CNum2 used;
    if (haveRate)
        used = CNum2(exactRate);
    else
        used.SetInvalidWithoutHook();
    m_rateUsed = used;
    const std::string reservesText = Amount(kReserves).IsInvalid() ? "#" : Amount(kReserves).FormatText(0, kNumSepLocale, kNumSepLocale);
    const std::string usedText = haveRate ? ExactRateText(exactRate) : "#";
    std::snprintf(line, sizeof line, "%s x %s %%", reservesText.c_str(), usedText.c_str());
    Text(1270).SetText(line);

    CNum0 yearIncome;
    // Reserves of 100 000 at 0.468 % give 468. The unrounded rate is used, since the 0.47 of the
    // rate cell would give 470.
    if (haveRate && Amount(kReserves).IsValue())
        yearIncome = CutToKronor(exactRate * Amount(kReserves).ToDouble() / 100.0);
    else
        yearIncome.SetInvalidWithoutHook();
    Amount(kYearIncome) = yearIncome;
    Amount(1330) = yearIncome;
    CNum0 income(0);
    const int yearDays = m_yearDays.GetState() == VALUESTATE_VALUE ? m_yearDays.GetValue() : 0;
    const int days = m_days.GetState() == VALUESTATE_VALUE ? m_days.GetValue() : 0;
    if (!yearIncome.IsValue())
        income = yearIncome;
    else if (yearDays != 0)
        income = CutToKronor(yearIncome.ToDouble() * days / yearDays);
    Amount(kIncome) = income;
    Amount(kResult) = income;
    PushToReserves();
}

// Brings the income to the other blocks; a code without a registered type is skipped.
void CBlkSchablonPFond::PushToReserves()
{
    CBlkCollection* blocks = GetCollection();
    if (!blocks)
        return;
    // 015 asks for the income itself (GetReferenceAmount); it recalculates.
    if (const int t015 = TypeOf("015"); t015 >= 0)
        for (int i = 0; i < blocks->GetBlockCount(t015); ++i)
            if (CBlkData* block = blocks->GetBlockData(t015, i))
                block->Recalculate(0, 2139);
    // These blocks get the amount written into cell 3502, which must happen before they
    // recalculate from it. An empty or invalid income keeps its state there.
    if (const int t060 = TypeOf("060"); t060 >= 0)
        for (int i = 0; i < blocks->GetBlockCount(t060); ++i)
            if (CBlkData* block = blocks->GetBlockData(t060, i))
                if (CNum* target = CellOf(*block, 3502))
                {
                    *target = Whole(Amount(kResult));
                    target->OnValueChanged();
                    block->Recalculate(3502, 0);
                }
    // Only the first 074 block is told of the change; it gets the amount by asking
    // GetReferenceAmount.
    if (const int t074 = TypeOf("074"); t074 >= 0)
        if (CBlkData* block = blocks->GetBlockData(t074, 0))
            block->OnChildChanged(GetType(), -1, -1);
}

// The key 2139 is the one PushToReserves gives the 015 blocks.
void CBlkSchablonPFond::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    // The tax cost appendix's standard-income row.
    if (key == 2139 || requesterType == TypeOf("074"))
        a = Amount(kResult);
    else
        CBlkData2::GetReferenceAmount(requesterType, key, a);
}

void CBlkSchablonPFond::Clear()
{
    CBlkData2::Clear();
    // Texts, rate and amounts are derived, so they are rebuilt at once and the new income is
    // passed on.
    Recalculate(0, 0);
}

void CBlkSchablonPFond::OnRemove()
{
    // The reserve appendices lose this income.
    Amount(kResult).SetEmpty();
    // The result is emptied first, or the receivers would take the old income again. Recalculate
    // would fill it back in, so the push is called directly, before the base class handles the
    // removal.
    PushToReserves();
    CBlkData2::OnRemove();
}

void CBlkSchablonPFond::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    CheckStandardIncomeRateShare(&list, context.GetBlock(GetType(), GetIndex()), context);
}

std::vector<STaxReturnField> CBlkSchablonPFond::GetTaxReturnFieldsOfForm(int) const
{
    // The form makes no difference: the income for the period is the single field.
    return {{"7654", 7654, 1, CNum2(Amount(kResult))}};
}
