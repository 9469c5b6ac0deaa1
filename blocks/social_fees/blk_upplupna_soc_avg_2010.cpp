/*
 * Computes the older accrued fee forms, with one settlement page or two, over numbered cells whose
 * ids shift by 2000 on the second settlement page. Attach binds the cells once and fills in a new
 * form. Header changes and the rate switch run through SetPeriodLabels or UpdateRates into
 * Recalculate, which settles the pages first and then builds the accrual page on their pension
 * differences. Booking proposals, closing checks and the item for the next year's form read the
 * result cells, so they depend on a finished Recalculate. Clear carries the year's item over
 * before it empties the cells.
 */
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"

#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "closing/constants/constant_handler.h"
#include "util/value/format.h"

namespace
{
// A row of a settlement page (ids of the first; the broken-year form's
// second page adds 2000): wage sum, percentage, premium, the constant of the
// rate (0: typed), whether it is part of the pension (declaration item).
struct SRow
{
    int wage, percent, premium, constant;
    bool pension;
};
// In each row the percentage id is the wage id plus 100 and the premium id plus 200, so the second
// settlement page has 3001, 3101 and 3201 for the first row. Settle adds the three pension rows
// apart from the others, because their difference goes on into the declaration item.
constexpr SRow kRows[] = {
    {1001, 1101, 1201, 17, false},   {1002, 1102, 1202, 18, false},   {1003, 1103, 1203, 19, false},
    {1004, 1104, 1204, 23, false},   {1005, 1105, 1205, 15, true},    {1006, 1106, 1206, 16, true},
    {1007, 1107, 1207, 1006, true},  {1011, 1111, 1211, 25, false},   {1012, 1112, 1212, 26, false},
    {1013, 1113, 1213, 1008, false}, {1014, 1114, 1214, 1009, false}, {1015, 1115, 1215, 1010, false},
    {1016, 1116, 1216, 1011, false}, {1117, 1217, 1317, 0, false},    {1118, 1218, 1318, 0, false},
    {1119, 1219, 1319, 0, false},
};
// The accrual page's rates from one constant each (3070 is two together).
constexpr std::pair<int, int> kAccrualRates[] = {{2070, 19}, {2080, 15}, {2090, 16}, {1406, 1006}};
// These have no constant in the rates file. 2130 and 2140 apply to the wage sum 2050, 3130 and
// 3140 to 3050, and Clear empties them because no refill would replace last year's figures.
constexpr int kTypedPercents[] = {2130, 3130, 2140, 3140};
// The first four add up to 2050 and the last four to 3050, the two wage sums that the accrual
// premiums are taken on.
constexpr int kAccrualInputs[] = {2010, 2020, 2030, 2040, 3010, 3020, 3030, 3040};
// Recalculate writes these cells, so they are locked, with one exception: 2230 is the carried
// item, which Clear sets and a recalculation leaves alone.
constexpr int kAccrualResults[] = {2050, 3050, 4070, 3080, 3090, 3100, 4130, 4140, 2150, 3150,
                                   4150, 2160, 2170, 4180, 4190, 2210, 2220, 2230};
// The page-header cells of the page after the first settlement (the
// broken-year form's third page adds 500).
constexpr int kHeaderTexts[] = {5000, 5010, 5040, 5050, 5070, 5090};
constexpr int kHeaderAmounts[] = {5060, 5080};
// Base accounts of a new form (the second settlement page of the broken
// year takes the first page's).
constexpr std::pair<int, int> kDefaultAccounts[] = {{1501, 7571}, {1601, 2951}, {1502, 7572}, {1602, 2959},
                                                    {1503, 1689}, {1603, 7571}, {1504, 1688}, {1604, 7572}};
// Pairs of a locked copy on the accrual page and the first-page cell it repeats.
constexpr std::pair<int, int> kAccrualAccounts[] = {{2180, 1501}, {3180, 1601}, {2190, 1502}, {3190, 1602}};

// The id offsets of a form's repeated pages: the first only, or the
// broken-year form's second as well.
std::vector<int> Offsets(bool broken, int step) { return broken ? std::vector<int>{0, step} : std::vector<int>{0}; }

// A number without a value counts as not positive, which is why Settle handles an invalid
// settlement before it relies on this test.
bool IsPositive(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }

CNum0 Negated(const CNum& n)
{
    CNum0 out;
    CNum::Negate(n, out);
    return out;
}

// Starts from 0, so a sum of nothing but empty cells shows 0. The terms are passed as addresses,
// so a computed premium must first be stored in a named variable.
CNum0 Sum(std::initializer_list<const CNum*> terms)
{
    CNum0 sum(0);
    for (const CNum* t : terms)
        AddTerm(sum, *t);
    return sum;
}

// a - b, an empty operand counting as 0.
CNum0 Minus(const CNum& a, const CNum& b)
{
    CNum0 d(0);
    AddTerm(d, a);
    AddTerm(d, Negated(b));
    return d;
}

std::string DateText(const CPDate& d)
{
    return d.HasValue() ? FormatArgs("%04d-%02d-%02d", d.GetYear(), d.GetMonth(), d.GetDay()) : std::string();
}

// Without closing information the closing counts as open, and texts and rates are refreshed.
bool ClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}

// An account number of 0 is treated like an empty cell, so no account check is made for it.
template <class Cell> bool HasAccount(const Cell& cell) { return cell.GetState() == VALUESTATE_VALUE && cell.GetValue() != 0; }
} // namespace

COldFeeForm::COldFeeForm(int type, bool broken) : m_broken(broken) { SetType(type); }

// Binds one settlement page at offset 0 or 2000. Premiums, totals, debts and claims are locked
// because Settle overwrites them, while 1430 and 1450, the payments it subtracts, stay open.
void COldFeeForm::BindSettlement(int o)
{
    // Accounts are typed on the first page. On the second page they are locked copies kept by
    // CopyAccounts.
    const bool input = o == 0;
    for (const SRow& r : kRows)
    {
        BindWhole(r.wage + o);
        BindPercent(r.percent + o);
        BindWhole(r.premium + o);
        SetCellEditable(r.premium + o, false);
    }
    for (int id : {1017, 1018, 1019, kPeriod})
        BindText(id + o, 50);
    // These repeat the text of the period cell, and Recalculate copies it here when that cell is
    // edited.
    for (int id : {1400, 1420, 1440})
    {
        BindText(id + o, 50);
        SetCellEditable(id + o, false);
    }
    for (int id : {1430, 1450})
        BindWhole(id + o);
    for (int id : {1410, 1460, 1701, 1702, 1703, 1704})
    {
        BindWhole(id + o);
        SetCellEditable(id + o, false);
    }
    for (int id : {1501, 1502, 1503, 1504, 1601, 1602, 1603, 1604})
    {
        BindLong(id + o, 99999999);
        SetCellEditable(id + o, input);
    }
}

void COldFeeForm::BindCells()
{
    BindSettlement(0);
    if (m_broken)
        BindSettlement(2000);
    for (const auto& [cell, constant] : kAccrualRates)
        BindPercent(cell);
    // Bound apart from kAccrualRates because its rate is the sum of two constants, which the
    // one-to-one table can't express.
    BindPercent(3070);
    for (int id : kTypedPercents)
        BindPercent(id);
    for (int id : kAccrualInputs)
        BindWhole(id);
    for (int id : kAccrualResults)
    {
        BindWhole(id);
        SetCellEditable(id, false);
    }
    for (const auto& [cell, source] : kAccrualAccounts)
    {
        BindLong(cell, 99999999);
        SetCellEditable(cell, false);
    }
    for (int o : Offsets(m_broken, 500))
    {
        for (int id : kHeaderTexts)
        {
            BindText(id + o, 50);
            SetCellEditable(id + o, false);
        }
        for (int id : kHeaderAmounts)
        {
            BindWhole(id + o);
            SetCellEditable(id + o, false);
        }
        for (int id : {5030, 5100})
        {
            BindLong(id + o, 9999);
            SetCellEditable(id + o, false);
        }
        BindDate(5020 + o);
        SetCellEditable(5020 + o, false);
    }
    BindSwitch(kUpdateRates);
}

// The cells must exist before the common attach, since the header refresh writes to them. HasCells
// keeps a second attach from binding them again.
void COldFeeForm::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindCells();
    CFeeBlock::Attach(collection, index);
    // OnCreated sets the flag and it is cleared at once, so the default accounts and the switch
    // are set a single time and a later attach leaves the user's choices alone.
    if (m_new)
    {
        m_new = false;
        SetSwitch(kUpdateRates, true);
        // A base account missing from the chart of accounts is skipped, and its cell stays as it
        // was. CopyAccounts has to come after this loop to pass the result on to the other pages.
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        CopyAccounts();
        SetPeriodLabels();
        RefreshPageHeaders();
    }
}

// Falls back on the closing year when the fiscal year's start is unknown, and gives 0 when there
// is no closing date either. Callers take 0 to mean that no year is known.
int COldFeeForm::FiscalStartYear()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    if (start.HasValue())
        return start.GetYear();
    return ClosingYear();
}

int COldFeeForm::ClosingYear() { return ClosingDate().HasValue() ? ClosingDate().GetYear() : 0; }

// For a fiscal year from 2010-05-01 to 2011-04-30, the first page gets 2010-01-01 - 2010-12-31 and
// the second 2011-01-01 - 2011-04-30. A text whose year is unknown keeps its old content, but the
// rates step still runs.
void COldFeeForm::SetPeriodLabels()
{
    // A locked closing keeps the texts it was locked with.
    if (ClosingLocked())
        return;
    if (const int y = FiscalStartYear())
    {
        const std::string period = FormatArgs("%04d-01-01 - %04d-12-31", y, y);
        for (int id : {kPeriod, 1400, 1420, 1440})
            Text(id).SetText(period);
    }
    if (m_broken && ClosingDate().HasValue())
    {
        const std::string period = FormatArgs("%04d-01-01 - ", ClosingYear()) + DateText(ClosingDate());
        for (int id : {kPeriod2, 3400, 3420, 3440})
            Text(id).SetText(period);
    }
    UpdateRates();
}

// Rows with constant 0 are passed over, so a percentage the user typed there survives a refill.
void COldFeeForm::FillSettlementRates(int o, int year)
{
    for (const SRow& r : kRows)
        if (r.constant)
            FillPercent(r.percent + o, r.constant, year);
}

// Refills the rates if the switch is set and both years are known, and recalculates in either
// case, so callers need no Recalculate of their own. In a locked closing it does neither.
void COldFeeForm::UpdateRates()
{
    if (ClosingLocked())
        return;
    const int y1 = FiscalStartYear();
    // The broken-year form's accrual page is the closing's calendar year.
    const int y2 = m_broken ? ClosingYear() : y1;
    // With a fiscal year from May 2010 to April 2011, y1 is 2010 for the first page and y2 is 2011
    // for the second settlement page and the accrual page. In the calendar-year form both are the
    // same year.
    if (y1 && y2 && Switch(kUpdateRates))
    {
        // The list of missing rates is emptied before the fills, so that a rate which has since
        // become available is no longer reported.
        ClearMissing();
        FillSettlementRates(0, y1);
        if (m_broken)
            FillSettlementRates(2000, y2);
        for (const auto& [cell, constant] : kAccrualRates)
            FillPercent(cell, constant, y2);
        // The salaried employees' rate is TFA and AGB together; a missing
        // part leaves the whole open and listed.
        CConstantHandler& rates = CConstantHandler::GetProgramStore();
        const std::optional<CNum4> tfa = PercentFromRates(rates, 17, y2);
        const std::optional<CNum4> agb = PercentFromRates(rates, 18, y2);
        if (tfa && agb)
        {
            // Both parts were found, so the sum is complete and the cell can be locked. With 0.5
            // and 0.25 percent the cell would show 0.75.
            CNum4 both = *tfa;
            both.Add(*agb, both);
            Num(3070) = both;
            SetCellEditable(3070, false);
        }
        else
        {
            if (!tfa)
                FillPercent(3070, 17, y2);
            if (!agb)
                FillPercent(3070, 18, y2);
        }
    }
    // Cell id 0 stands for no particular cell. It differs from kUpdateRates, so Recalculate runs
    // to its end and does not call back here.
    Recalculate(0, 0);
}

void COldFeeForm::LockRateCells()
{
    // With the switch set, UpdateRates locks what the rates file gave and
    // opens what it lacked; without it every rate is typed.
    if (Switch(kUpdateRates))
        return;
    for (const SRow& r : kRows)
        if (r.constant)
        {
            SetCellEditable(r.percent, true);
            if (m_broken)
                SetCellEditable(r.percent + 2000, true);
        }
    for (const auto& [cell, constant] : kAccrualRates)
        SetCellEditable(cell, true);
    SetCellEditable(3070, true);
}

// Repeats the first page's header on the following pages, whose cells are locked and have no other
// source. It must run after a change of closing date, appendix number, page or account.
void COldFeeForm::RefreshPageHeaders()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    const bool paged = Page().GetState() == VALUESTATE_VALUE && Page().GetValue() >= 0;
    for (int o : Offsets(m_broken, 500))
    {
        Text(5000 + o).SetText(CompanyName().GetText());
        Text(5010 + o).SetText(StatusText().GetText());
        Date(5020 + o) = ClosingDate();
        // If the form starts on page 3, the next page shows 4 and the broken-year form's third
        // page shows 5.
        if (paged)
            Long(5030 + o) = Page().GetValue() + 1 + (o ? 1 : 0);
        else
            Long(5030 + o).SetEmpty();
        Text(5040 + o).SetText(AppendixNumber().GetText());
        Text(5050 + o).SetText(Heading().GetText());
        Text(5090 + o).SetText(ClosingDate().HasValue() ? "Saldo " + DateText(ClosingDate()) : std::string());
        Text(5070 + o).SetText(previous.HasValue() ? "Saldo " + DateText(previous) : std::string());
        if (HasAccount(Account()))
            Long(5100 + o) = Account().GetValue();
        else
            Long(5100 + o).SetEmpty();
    }
}

// The period texts are rewritten when the fiscal year has changed. Otherwise just the rates are
// refreshed, so a period the user typed is not overwritten by every header refresh.
void COldFeeForm::RefreshHeaderCells()
{
    CFeeBlock::RefreshHeaderCells();
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && info->FiscalYearChanged())
        SetPeriodLabels();
    else
        UpdateRates();
    RefreshPageHeaders();
}

void COldFeeForm::SetAppendixNumber(const std::string& text)
{
    CFeeBlock::SetAppendixNumber(text);
    RefreshPageHeaders();
}

// For the broken-year form an id above 3000 is moved back by 2000 before the range test, so 3501
// is tested as 1501 and 3604 as 1604.
bool COldFeeForm::IsFocusAccountCell(int cellId) const
{
    for (const auto& [cell, source] : kAccrualAccounts)
        if (cellId == cell)
            return true;
    // The settlement accounts of page 1, and their copies on the broken
    // year's second settlement page.
    const int id = m_broken && cellId > 3000 ? cellId - 2000 : cellId;
    return (id >= 1501 && id <= 1504) || (id >= 1601 && id <= 1604);
}

// Brings the locked account cells in line with the first page. An emptied source empties its
// copies as well, since the whole cell is assigned.
void COldFeeForm::CopyAccounts()
{
    for (const auto& [cell, source] : kAccrualAccounts)
        Long(cell) = Long(source);
    if (m_broken)
        for (int id : {1501, 1502, 1503, 1504, 1601, 1602, 1603, 1604})
            Long(id + 2000) = Long(id);
}

// The common handling comes first because the copies made here read the cells it has just updated.
// Its answer is returned unchanged.
int COldFeeForm::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int taken = CFeeBlock::OnCellChanged(cellId, text, changed);
    if (!changed)
        return taken;
    switch (cellId)
    {
    case 10: case 20: case 30: case 40: case 50: case 60: case kCellPreparedBy: case kCellPreparedDate:
        RefreshPageHeaders();
        break;
    case 1501: case 1502: case 1503: case 1504: case 1601: case 1602: case 1603: case 1604:
        CopyAccounts();
        break;
    default:
        break;
    }
    return taken;
}

// Works out the page at offset o and returns the pension difference with its sign, positive for a
// debt and negative for a claim. Recalculate adds that figure to the year's item.
CNum0 COldFeeForm::Settle(int o)
{
    CNum0 insurance(0), pension(0);
    for (const SRow& r : kRows)
    {
        // The premium is stored in its cell before it is added, so the totals are built from the
        // same figures as the page shows.
        Num(r.premium + o) = PremiumOf(Num(r.wage + o), Num(r.percent + o));
        AddTerm(r.pension ? pension : insurance, Num(r.premium + o));
    }
    CNum0 total = insurance;
    AddTerm(total, pension);
    Num(1410 + o) = total;
    // Both payments are taken from the total here, while further down each is taken from its own
    // part. The two ways agree: the settlement equals the fee difference plus the pension
    // difference.
    CNum0 settlement = Minus(total, Num(1430 + o));
    AddTerm(settlement, Negated(Num(1450 + o)));
    Num(1460 + o) = settlement;
    if (settlement.IsInvalid())
    {
        // Nothing is built on a settlement that is not a value.
        for (int id : {1701, 1702, 1703, 1704})
            Num(id + o).SetInvalid();
        // An invalid number is returned instead of 0, because 0 would look like a pension that is
        // settled in full.
        CNum0 carry;
        carry.SetInvalidWithoutHook();
        return carry;
    }
    // A settlement of 0 can still be an insurance-fee debt offset by a
    // pension claim: both are kept.
    const CNum0 di = Minus(insurance, Num(1430 + o));
    const CNum0 dp = Minus(pension, Num(1450 + o));
    // With insurance 100 against 150 paid and pension 80 against 30 paid, the settlement is 0, yet
    // 1703 gets a claim of 50 and 1702 a debt of 50. The opposite cell is emptied so that an
    // earlier result can't linger. A difference of exactly 0 is shown as a claim of 0.
    for (const auto& [difference, debt, claim] : {std::tuple{&di, 1701, 1703}, std::tuple{&dp, 1702, 1704}})
        if (IsPositive(*difference))
        {
            Num(debt + o) = *difference;
            Num(claim + o).SetEmpty();
        }
        else
        {
            Num(claim + o) = Negated(*difference);
            Num(debt + o).SetEmpty();
        }
    return dp;
}

// The order matters: period texts and account checks, then the editable state of the rates, then
// the settlement pages, and last the accrual page, which needs their pension differences.
void COldFeeForm::Recalculate(int /*calcKey*/, int cellId)
{
    if (cellId == kPeriod || (m_broken && cellId == kPeriod2))
    {
        const int o = cellId == kPeriod ? 0 : 2000;
        for (int id : {1400, 1420, 1440})
            Text(id + o).SetText(Text(kPeriod + o).GetText());
    }
    for (int o : Offsets(m_broken, 2000))
        for (int id : {1501, 1502, 1503, 1504, 1601, 1602, 1603, 1604})
            if (HasAccount(Long(id + o)))
                CheckAccountCell(id + o);
    for (const auto& [cell, source] : kAccrualAccounts)
        if (HasAccount(Long(cell)))
            CheckAccountCell(cell);
    LockRateCells();
    if (cellId == kUpdateRates)
    {
        // Refills the rates and comes back here for the whole computation.
        UpdateRates();
        return;
    }

    // Holds the signed pension differences of the settlement pages. In the broken-year form a debt
    // of 70 on one page and a claim of 20 on the other leave 50.
    CNum0 carry = Settle(0);
    if (m_broken)
        AddTerm(carry, Settle(2000));

    // The accrual page: standard-rate premiums on accrued wages and
    // vacation pay.
    Num(2050) = Sum({&Num(2010), &Num(2020), &Num(2030), &Num(2040)});
    Num(3050) = Sum({&Num(3010), &Num(3020), &Num(3030), &Num(3040)});
    // w and s are the fee premiums on the two wage sums. They are kept in variables because they
    // go into both the row total 4070 and the column totals 2150 and 3150.
    const CNum0 w = PremiumOf(Num(2050), Num(2070));
    const CNum0 s = PremiumOf(Num(3050), Num(3070));
    Num(4070) = Sum({&w, &s});
    // The pension premiums are taken on the first column alone, split into 2010 with 2030 and 2020
    // with 2040, since the two halves have different rates.
    const CNum0 lower = Sum({&Num(2010), &Num(2030)});
    const CNum0 upper = Sum({&Num(2020), &Num(2040)});
    Num(3080) = PremiumOf(lower, Num(2080));
    Num(3090) = PremiumOf(upper, Num(2090));
    Num(3100) = PremiumOf(lower, Num(1406));
    const CNum0 t1 = PremiumOf(Num(2050), Num(2130)), t2 = PremiumOf(Num(3050), Num(3130));
    const CNum0 u1 = PremiumOf(Num(2050), Num(2140)), u2 = PremiumOf(Num(3050), Num(3140));
    Num(4130) = Sum({&t1, &t2});
    Num(4140) = Sum({&u1, &u2});
    // The same premiums are added up twice: by column into 2150 and 3150, and by kind into 2160
    // for fees and 2170 for pension. Either pair gives 4150, so a new premium has to be added to
    // both.
    Num(2150) = Sum({&Num(3080), &Num(3090), &w, &Num(3100), &t1, &u1});
    Num(3150) = Sum({&s, &t2, &u2});
    Num(4150) = Sum({&Num(2150), &Num(3150)});
    Num(2160) = Sum({&Num(4070), &Num(4130), &Num(4140)});
    Num(2170) = Sum({&Num(3080), &Num(3090), &Num(3100)});
    Num(4180) = Num(2160);
    Num(kSecondPageItem) = Num(2170);
    // The declaration item is the accrued pension premiums plus the settlement's pension
    // difference. Accrued premiums of 300 and a claim of 50 give 250.
    Num(kYearItem) = Sum({&Num(kSecondPageItem), &carry});
    Num(2220) = Num(kYearItem);
}

// Proposes up to four entries from the cells Recalculate left, and returns how many were added to
// a list that may already hold other blocks' entries.
int COldFeeForm::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    // The broken-year form's second page books on the first page's accounts.
    auto both = [this](int id) {
        CNum0 sum(0);
        AddTerm(sum, Num(id));
        if (m_broken)
            AddTerm(sum, Num(id + 2000));
        return sum;
    };
    // Debts are booked together with the accrued premiums: fees with 4180, pension with 4190.
    CNum0 fee = both(1701), pension = both(kPensionDebt);
    AddTerm(fee, Num(4180));
    AddTerm(pension, Num(kSecondPageItem));
    // Claims are kept apart from debts. If one page has a debt of 100 and the other a claim of 40,
    // two entries are proposed rather than one of 60.
    const CNum0 feeClaim = both(1703), pensionClaim = both(kPensionClaim);
    if (fee.IsValue() && fee.GetRaw() != 0)
        AddBookingEntry(Long(1601).GetValue(), Long(1501).GetValue(), fee, out);
    if (pension.IsValue() && pension.GetRaw() != 0)
        AddBookingEntry(Long(1602).GetValue(), Long(1502).GetValue(), pension, out);
    // Claim cells hold positive amounts, so the sign is turned here and a claim of 50 is booked as
    // -50.
    if (feeClaim.IsValue() && feeClaim.GetRaw() != 0)
        AddBookingEntry(Long(1503).GetValue(), Long(1603).GetValue(), Negated(feeClaim), out);
    if (pensionClaim.IsValue() && pensionClaim.GetRaw() != 0)
        AddBookingEntry(Long(1504).GetValue(), Long(1604).GetValue(), Negated(pensionClaim), out);
    return static_cast<int>(out.size() - before);
}

// Needs the block as the rule context knows it, and adds nothing when the context doesn't have it.
// The account comparison also requires an account in 1604.
void COldFeeForm::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    AddBilageSaldoDiffCheck(list, *self);
    if (HasAccount(Long(1604)))
    {
        SAppendixAmount item;
        item.name = self->GetName();
        item.blockType = GetType();
        item.blockIndex = GetIndex();
        item.appendixNumber = self->GetAppendixNumber();
        item.amount = self->GetCellAmount(kYearItem);
        AddBilageKontoDiffChecks(list, Long(1604).GetValue(), item, context);
    }
}

// The carried item wins as soon as it has a value, even 0, because after a roll-over the year's
// item has been emptied and computed anew.
CNum0 COldFeeForm::ItemForNextForm()
{
    return Num(kCarriedItem).IsValue() ? CNum0(Num(kCarriedItem)) : CNum0(Num(kYearItem));
}

// Empties the form for a new year but leaves the accounts, the switch and the percentages that
// come from the rates file. Text and amount cells are emptied one by one because the ids are
// spread over several ranges.
void COldFeeForm::Clear()
{
    CFeeBlock::Clear();
    // Must come before the loops, which empty kYearItem along with the other results.
    Num(kCarriedItem) = Num(kYearItem);
    for (int o : Offsets(m_broken, 2000))
    {
        for (const SRow& r : kRows)
        {
            Num(r.wage + o).SetEmpty();
            Num(r.premium + o).SetEmpty();
        }
        for (int id : {1410, 1430, 1450, 1460, 1701, 1702, 1703, 1704})
            Num(id + o).SetEmpty();
        for (int id : {1017, 1018, 1019, kPeriod, 1400, 1420, 1440})
            Text(id + o).SetText("");
    }
    for (int id : kAccrualInputs)
        Num(id).SetEmpty();
    // The carried item is in this table too and has to be skipped, or the value saved above would
    // be lost.
    for (int id : kAccrualResults)
        if (id != kCarriedItem)
            Num(id).SetEmpty();
    for (int id : kTypedPercents)
        Num(id).SetEmpty();
    for (int o : Offsets(m_broken, 500))
    {
        for (int id : kHeaderTexts)
            Text(id + o).SetText("");
        for (int id : kHeaderAmounts)
            Num(id + o).SetEmpty();
        Date(5020 + o) = CPDate(EDateInit::Unset);
        Long(5030 + o).SetEmpty();
        Long(5100 + o).SetEmpty();
    }
    // Writes the period texts again and, through UpdateRates, refills the rates and recalculates.
    // In a locked closing the cells stay empty.
    SetPeriodLabels();
}
