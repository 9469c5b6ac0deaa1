#include "blocks/social_fees/blk_upplupna_soc_avg_one_page.h"

#include <initializer_list>

#include "blocks/blk_closing_info.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "util/value/format.h"

namespace
{
// A premium row: wage sum, percentage, premium, the constant of the rate
// (0: typed), whether the premium is an agreement fee (else AFA/SAF-LO).
struct SRow
{
    int wage, percent, premium, constant;
    bool agreement;
};
constexpr SRow kRows[] = {
    {1001, 1101, 1201, 17, false},  {1002, 1102, 1202, 19, false},    {1003, 1103, 1203, 15, false},
    {1004, 1104, 1204, 1004, false}, {1890, 1900, 1910, 23, false}, {1710, 1730, 1830, 0, false},
    {1720, 1740, 1840, 0, false},   {1005, 1105, 1205, 25, true},   {1006, 1106, 1206, 26, true},
    {1007, 1107, 1207, 1008, true}, {1008, 1108, 1208, 1009, true}, {1009, 1109, 1209, 1010, true},
    {1010, 1110, 1210, 1011, true}, {1790, 1800, 1850, 0, true},    {1810, 1820, 1860, 0, true},
};
// The second form has one SAF-LO row for all wages, kept under its own
// constant; the first form's row is the part under 7.5 income base amounts.
constexpr int kSafLoPercent = 1103;
constexpr int kSecondFormSafLo = 1003;
// The first form's SAF-LO row for wage parts over 7.5 income base amounts.
constexpr SRow kUpperRow = {1960, 1970, 1980, 16, false};
// The accrual's rates: (cell, constant); read for the closing's year.
constexpr std::pair<int, int> kAccrualRates[] = {{1405, 15}, {1406, 16}, {1505, 17}};
constexpr int kAccrualInputs[] = {1401, 1402, 1403, 1404, 1501, 1502, 1503, 1504, 1330, 1610};
constexpr int kResults[] = {1300, 1310, 1320, 1340, 1407, 1507, 1600, 1620, 1700};
constexpr int kInputTexts[] = {1750, 1760, 1770, 1780, 1920, 1930, 1950};

std::string DateText(const CPDate& d)
{
    return d.HasValue() ? FormatArgs("%04d-%02d-%02d", d.GetYear(), d.GetMonth(), d.GetDay()) : std::string();
}

bool ClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}

template <class Cell> bool HasAccount(const Cell& cell)
{
    return cell.GetState() == VALUESTATE_VALUE && cell.GetValue() != 0;
}

// x + y + ... in double precision from the stored values, an operand that
// is not a value counting as 0.
double Plain(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }
} // namespace

COnePageFeeForm::COnePageFeeForm(int type, bool upperRow) : m_upperRow(upperRow) { SetType(type); }

void COnePageFeeForm::BindCells()
{
    auto bindRow = [this](const SRow& r) {
        BindWhole(r.wage);
        BindPercent(r.percent);
        BindWhole(r.premium);
        SetCellEditable(r.premium, false);
    };
    for (const SRow& r : kRows)
        bindRow(r);
    if (m_upperRow)
        bindRow(kUpperRow);
    for (const auto& [cell, constant] : kAccrualRates)
        BindPercent(cell);
    BindPercent(1506);
    SetCellEditable(1506, false);
    for (int id : kAccrualInputs)
        BindWhole(id);
    for (int id : kResults)
    {
        BindWhole(id);
        SetCellEditable(id, false);
    }
    for (int id : kInputTexts)
        BindText(id, 50);
    for (int id : {1350, 1360})
    {
        BindText(id, 50);
        SetCellEditable(id, false);
    }
    for (int id : {kBalanceAccount, kResultAccount})
        BindLong(id, 99999999);
    BindSwitch(kUpdateRates);
}

void COnePageFeeForm::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindCells();
    CFeeBlock::Attach(collection, index);
    if (m_new)
    {
        m_new = false;
        SetSwitch(kUpdateRates, true);
        SetPeriodLabels();
    }
}

void COnePageFeeForm::SetPeriodLabels()
{
    // A locked closing keeps the texts it was locked with.
    if (ClosingLocked())
        return;
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    const CPDate end = ClosingDate();
    if (start.HasValue() && end.HasValue())
    {
        const int ys = start.GetYear(), yc = end.GetYear();
        const std::string year = FormatArgs("%04d-01-01 - %04d-12-31", ys, ys);
        for (int id : {1920, 1350, 1360})
            Text(id).SetText(year);
        // The accrual has a period of its own when the fiscal year does not
        // end on 31 December of the year it starts in.
        const bool calendar = yc == ys && end.GetMonth() == 12 && end.GetDay() == 31;
        const std::string accrual = calendar ? std::string() : FormatArgs("%04d-01-01 - ", yc) + DateText(end);
        Text(1930).SetText(accrual);
        Text(1950).SetText(accrual);
    }
    UpdateRates();
}

void COnePageFeeForm::UpdateRates()
{
    if (ClosingLocked())
        return;
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    if (Switch(kUpdateRates) && start.HasValue() && ClosingDate().HasValue())
    {
        const int ys = start.GetYear(), yc = ClosingDate().GetYear();
        ClearMissing();
        for (const SRow& r : kRows)
            if (r.constant)
                FillPercent(r.percent, r.percent == kSafLoPercent && !m_upperRow ? kSecondFormSafLo : r.constant, ys);
        if (m_upperRow)
            FillPercent(kUpperRow.percent, kUpperRow.constant, ys);
        for (const auto& [cell, constant] : kAccrualRates)
            FillPercent(cell, constant, yc);
        Num(1506).SetEmpty();
    }
    Recalculate(0, 0);
}

void COnePageFeeForm::LockRateCells()
{
    // With the switch set, UpdateRates locks what the rates file gave and
    // opens what it lacked; without it every rate is typed.
    if (Switch(kUpdateRates))
        return;
    for (const SRow& r : kRows)
        if (r.constant)
            SetCellEditable(r.percent, true);
    if (m_upperRow)
        SetCellEditable(kUpperRow.percent, true);
    for (const auto& [cell, constant] : kAccrualRates)
        SetCellEditable(cell, true);
}

void COnePageFeeForm::RefreshHeaderCells()
{
    CFeeBlock::RefreshHeaderCells();
    SetPeriodLabels();
}

void COnePageFeeForm::Recalculate(int /*calcKey*/, int cellId)
{
    // The accounts are checked when everything is recomputed and after an
    // edit of an account, a text or the switch; a number edit leaves them,
    // so a missing account is not asked about on every amount typed.
    if (cellId == 0 || cellId == kBalanceAccount || cellId == kResultAccount || cellId == kUpdateRates ||
        m_texts.count(cellId) != 0)
        for (int id : {kBalanceAccount, kResultAccount})
            if (HasAccount(Long(id)))
                CheckAccountCell(id);
    LockRateCells();
    if (cellId == kUpdateRates)
    {
        UpdateRates();
        return;
    }
    CNum0 afa(0), agreement(0);
    auto premium = [&](const SRow& r) {
        Num(r.premium) = PremiumOf(Num(r.wage), Num(r.percent));
        AddTerm(r.agreement ? agreement : afa, Num(r.premium));
    };
    for (const SRow& r : kRows)
        premium(r);
    if (m_upperRow)
        premium(kUpperRow);
    Num(1300) = afa;
    Num(1310) = agreement;
    CNum0 year = afa;
    AddTerm(year, agreement);
    Num(1320) = year;
    CNum0 toPay = year;
    if (!Num(1330).IsEmpty())
    {
        CNum0 paid;
        CNum::Negate(Num(1330), paid);
        AddTerm(toPay, paid);
    }
    Num(1340) = toPay;

    // The standard accrual: workers pay the lower rate on the wage parts
    // under 7.5 income base amounts and on both accrued debts and the upper
    // rate on the parts over; salaried employees one rate on all four.
    auto accrued = [this](std::initializer_list<int> lower, int lowerRate, int upper, int upperRate) {
        CNum0 out;
        bool missing = false;
        double base = 0.0;
        for (int id : lower)
            base += Plain(Num(id));
        double sum = base * Plain(Num(lowerRate)) / 100.0;
        if (Num(lowerRate).IsInvalid() && base != 0.0)
            missing = true;
        if (upper)
        {
            const double parts = Plain(Num(upper));
            sum += parts * Plain(Num(upperRate)) / 100.0;
            if (Num(upperRate).IsInvalid() && parts != 0.0)
                missing = true;
        }
        if (missing)
            out.SetInvalidWithoutHook();
        else
            out.SetFromDouble(false, 0, sum);
        return out;
    };
    Num(1407) = accrued({1401, 1403, 1404}, 1405, 1402, 1406);
    Num(1507) = accrued({1501, 1502, 1503, 1504}, 1505, 0, 0);
    CNum0 fees(0);
    AddTerm(fees, Num(1407));
    AddTerm(fees, Num(1507));
    Num(1600) = fees;
    CNum0 debt = fees;
    if (!Num(1610).IsEmpty())
    {
        CNum0 paid;
        CNum::Negate(Num(1610), paid);
        AddTerm(debt, paid);
    }
    Num(1620) = debt;
    CNum0 total = debt;
    AddTerm(total, Num(1340));
    Num(kTotal) = total;
}

int COnePageFeeForm::CollectBookingProposals(BookingProposals& out)
{
    if (!Num(kTotal).IsValue())
        return 0;
    return AddBookingEntry(Long(kBalanceAccount).GetValue(), Long(kResultAccount).GetValue(), Num(kTotal), out);
}

void COnePageFeeForm::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddProposalCheck(list, context);
}

void COnePageFeeForm::Clear()
{
    CFeeBlock::Clear();
    for (const SRow& r : kRows)
    {
        Num(r.wage).SetEmpty();
        Num(r.premium).SetEmpty();
        if (!r.constant)
            Num(r.percent).SetEmpty();
    }
    if (m_upperRow)
    {
        Num(kUpperRow.wage).SetEmpty();
        Num(kUpperRow.premium).SetEmpty();
    }
    for (int id : kAccrualInputs)
        Num(id).SetEmpty();
    for (int id : kResults)
        Num(id).SetEmpty();
    SetPeriodLabels();
}
