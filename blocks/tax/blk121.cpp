/*
 * Computes the yield tax on pension funds and three kinds of insurance, and passes the liability
 * on to booking, tax calculation and tax return. RefreshHeaderCells sets the order: RefreshRates
 * fills rates from the closing's dates, ComputeYearFraction sets m_fraction, and Recalculate turns
 * them into bases, taxes and liability. Recalculate also runs after single edits and uses the
 * edited cell's id to decide which typed bases it may replace. Number cells are reached by id
 * through Amount, and an invalid operand makes the product built on it invalid.
 */
#include "blocks/tax/blk121.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/tax_facts.h"
#include "blocks/tax/tax_transfer.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/rate_functions.h"

namespace
{
// Position i here is the cell bound to m_whole[i], and kRateCells pairs with m_rates in the same
// way. The header sizes those arrays at 29 and 8, so a new id needs a larger array as well.
constexpr int kWholeCells[] = {2120, 2150, 2160, 2180, 3000, 3010, 3020, 3030, 3040, 3060, 3070, 3090, 2190, 2302, 2303,
                               2304, 2305, 2210, 2220, 2240, 2296, 2298, 2299, 2301, 2245, 2250, 2260, 2270, 2295};
constexpr int kRateCells[] = {2130, 2170, 3050, 3080, 2306, 2230, 2297, 2300};
// Filled by the block; the user types the rest.
constexpr int kComputedCells[] = {2110, 2150, 2160, 2180, 3040, 3060, 3090, 2305, 2210,
                                  2240, 2298, 2301, 2245, 2270, 2295};
// Emptied for a new closing.
constexpr int kClearedCells[] = {2120, 2130, 2150, 2160, 2170, 2180, 3000, 3040, 3050, 3060, 3070, 3080, 3090, 2190,
                                 2297, 2210, 2220, 2230, 2300, 2306, 2240, 2245, 2250, 2260, 2270, 2295};

// The product of the operands times `factor` cut toward zero to whole
// kronor; an invalid operand makes it invalid, an empty one counts as 0.
CNum0 TruncatedProduct(std::initializer_list<const CNum*> operands, double factor)
{
    // The product is cut once, at the end: 12 345 x 15 x 0.01 is 1 851.75 and gives 1 851. An
    // invalid operand ends the loop at once, even when an earlier one was empty.
    CNum0 result(0);
    double x = factor;
    for (const CNum* n : operands)
    {
        if (n->IsInvalid())
        {
            result.SetInvalidWithoutHook();
            return result;
        }
        x *= n->IsEmpty() ? 0.0 : n->ToDouble();
    }
    result = std::trunc(x);
    return result;
}

// trunc(a x share / 100 + (b + c)): the capital basis of an insurance.
CNum0 CapitalBasis(const CNum& secondHalf, const CNum& share, const CNum& value, const CNum& firstHalf)
{
    for (const CNum* n : {&secondHalf, &share, &value, &firstHalf})
        if (n->IsInvalid())
        {
            CNum0 invalid(0);
            invalid.SetInvalidWithoutHook();
            return invalid;
        }
    const auto d = [](const CNum& n) { return n.IsEmpty() ? 0.0 : n.ToDouble(); };
    CNum0 basis;
    // Only the second half's premium is weighted by the share. With 1 001 in that half, a share of
    // 50, a value of 20 000 and 3 000 in the first half, 500.5 + 23 000 gives 23 500.
    basis = std::trunc(d(secondHalf) * d(share) * 0.01 + (d(firstHalf) + d(value)));
    return basis;
}

// Unless the fiscal year starts before 2017, a rate below 0.50 % counts
// as 0.50 %.
void ApplyRateFloor(CNum& rate, const CPDate& start)
{
    // A start date that is not set gets the floor too. The floor touches values only: 0.27 becomes
    // 0.50, while an empty or invalid rate keeps its state.
    if (start.HasValue() && start.GetYear() < 2017)
        return;
    if (rate.IsValue() && rate < CNum2(0.5))
        rate = CNum2(0.5);
}

// Two cells that both lack a value do not count as the same.
bool SameValue(const CNum& a, const CNum& b) { return a.IsValue() && b.IsValue() && a.GetRaw() == b.GetRaw(); }
} // namespace

CBlk121::CBlk121() { SetType(kBlk121Type); }

void CBlk121::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (std::size_t i = 0; i < std::size(kWholeCells); ++i)
        m_whole[i].Bind(*this, kWholeCells[i], kWholeCells[i] == kPensionBasis2 ? kPensionTax : 0, 99999999);
    for (std::size_t i = 0; i < std::size(kRateCells); ++i)
        m_rates[i].Bind(*this, kRateCells[i], 0, 99999999);
    m_start.Bind(*this, kStartDate, 99999999);
    m_dissolved.Bind(*this, kDissolved, 99999999);
    m_debit.Bind(*this, kDebitAccount, 0, 9999);
    m_credit.Bind(*this, kCreditAccount, 0, 9999);
    for (int id : kComputedCells)
        SetCellEditable(id, false);
    // The rates follow the constants store at every refresh: typing one
    // would not last.
    for (int id : kRateCells)
        SetCellEditable(id, false);
    // OnCreated sets m_new, so it must run before Attach for these defaults to be filled in. The
    // flag is dropped first, so attaching again does not overwrite shares or accounts changed
    // since.
    if (m_new)
    {
        // A new appendix: half of the second half-year's premiums count,
        // and the accounts of the liability and its cost from the chart.
        m_new = false;
        Amount(kKfShare) = CNum0(50);
        Amount(kFkfShare) = CNum0(50);
        IBlkAccounts* accounts = GetBlkAccounts();
        for (const auto& [cell, base] : {std::pair{kCreditAccount, 2944}, std::pair{kDebitAccount, 7550}})
        {
            const int account = TaxAccountOfBase(base);
            if (accounts && accounts->KontoExists(account))
                AccountCell(cell).SetValue(account);
        }
        // The header's account mirrors the credit account, here as in SyncAccountsFromHeader; when
        // the chart lacks the credit account both can be empty.
        if (m_credit.IsEmpty())
            Account().SetEmpty();
        else
            Account().SetValue(m_credit.GetValue());
    }
}

// Finds a number cell by its id, whole kronor first, then rates. Dates and accounts are not among
// them. Any other id gets one shared cell, set to invalid again at each such call, so a value
// written to it is lost and a product that uses it turns invalid.
CNum& CBlk121::Amount(int id)
{
    for (std::size_t i = 0; i < std::size(kWholeCells); ++i)
        if (kWholeCells[i] == id)
            return m_whole[i];
    for (std::size_t i = 0; i < std::size(kRateCells); ++i)
        if (kRateCells[i] == id)
            return m_rates[i];
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CPDate CBlk121::Start() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
}

CPDate CBlk121::End() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetClosingDate() : CPDate(EDateInit::Unset);
}

// The rates follow different years. For 1 July 2019 to 30 June 2020 the provision rate and the
// foreign pension tax rate are those of 2019, the two capital insurance tax rates those of 2020.
// The pension fund tax rate is left to ComputeYearFraction.
void CBlk121::RefreshRates()
{
    const CPDate s = Start(), e = End();
    if (s.HasValue() && e.HasValue() && s <= e)
    {
        Amount(kProvisionRate) = MakeRateNum2(3, s.GetYear());
        ApplyRateFloor(Amount(kProvisionRate), s);
        m_start = s;
        Amount(kFkfTaxRate) = MakeRateNum2(6, e.GetYear());
        Amount(kKfTaxRate) = MakeRateNum2(6, e.GetYear());
        Amount(kFpTaxRate) = MakeRateNum2(5, s.GetYear());
        RefreshInsuranceRates();
        return;
    }
    m_start = CPDate(EDateInit::Unset);
    // Empty rates count as 0 in the products, so without usable dates the taxes become 0, not
    // invalid. ComputeYearFraction empties kPensionTaxRate under the same condition.
    for (int id : {kProvisionRate, kFpRate, kFkfTaxRate, kKfTaxRate, kFkfRate, kKfRate, kFpTaxRate})
        Amount(id).SetEmpty();
}

void CBlk121::RefreshInsuranceRates()
{
    const CPDate s = Start(), e = End();
    const CPDate& f = e; // the fiscal year ends on the closing date
    if (!e.HasValue())
        return;
    // A year that ends in January to June takes the rate of the calendar year before: a closing on
    // 30 June 2020 uses 2019, one on 31 July 2020 uses 2020.
    const int y = e.GetYear() - (f.GetMonth() <= 6 ? 1 : 0);
    // The old rate must be saved before the cell is overwritten. The basis, which the user may
    // have typed, is replaced only when one known rate gives way to a different one; filling an
    // empty rate leaves it alone.
    const CNum2 before(Amount(kFpRate));
    Amount(kFpRate) = MakeRateNum2(3, y);
    ApplyRateFloor(Amount(kFpRate), s);
    if (before.IsValue() && Amount(kFpRate).IsValue() && !SameValue(before, Amount(kFpRate)))
    {
        Amount(kFpComputed) = TruncatedProduct({&Amount(kFpValue), &Amount(kFpRate)}, 0.01);
        TruncateToHundreds(Amount(kFpComputed));
        if (!SameValue(Amount(kFpBasis), Amount(kFpComputed)))
            Amount(kFpBasis) = CNum0(Amount(kFpComputed));
    }
    Amount(kFkfRate) = MakeRateNum2(4, y);
    Amount(kKfRate) = MakeRateNum2(4, y);
    if (s.HasValue())
        for (int id : {kFkfRate, kKfRate})
            Amount(id) = AdjustCapitalInsuranceRate(CNum2(Amount(id)), f);
}

// The later limit is tested first, since such a date passes the earlier one too. A year ending on
// 31 December 2018 turns 0.51 into 1.51, while 0.10 becomes 1.10 and is lifted to 1.25. One ending
// exactly on 30 June 2018 still adds 0.75, and one ending on 30 June 2016 or before keeps its
// rate, with no lower limit.
CNum2 CBlk121::AdjustCapitalInsuranceRate(const CNum2& rate, const CPDate& fiscalEnd)
{
    if (!rate.IsValue() || !fiscalEnd.HasValue())
        return rate;
    CNum2 added;
    if (fiscalEnd > CPDate(2018, 6, 30))
        added = CNum2(1);
    else if (fiscalEnd > CPDate(2016, 6, 30))
        added = CNum2(0.75);
    else
        return rate;
    CNum2 sum;
    rate.Add(added, sum);
    if (sum < CNum2(1.25))
        sum = CNum2(1.25);
    return sum;
}

// Sets m_fraction, which only the pension fund basis uses, and the pension fund tax rate of the
// starting year. Without usable dates the rate is emptied and the fraction keeps its last value.
void CBlk121::ComputeYearFraction()
{
    const CPDate s = Start(), e = End();
    if (!(s.HasValue() && e.HasValue() && s <= e))
    {
        Amount(kPensionTaxRate).SetEmpty();
        return;
    }
    // The divisor is 366 for 1 July 2019 to 30 June 2020 and 365 for 1 March 2020 to 28 February
    // 2021. The leap year test must stand before the comparison, so that 29 February is built only
    // for a year that has it.
    const bool leap = (s.GetMonth() <= 2 && CPDate::IsLeapYear(s.GetYear())) ||
                      (e.GetYear() > s.GetYear() && CPDate::IsLeapYear(e.GetYear()) && e >= CPDate(e.GetYear(), 2, 29));
    long long days = GetPeriodLengthInDays(s, e).GetValue();
    // A dissolution inside the fiscal year shortens the days but not the divisor; a date outside
    // the year is ignored.
    if (m_dissolved.HasValue() && s <= m_dissolved && m_dissolved <= e)
        days = GetPeriodLengthInDays(s, m_dissolved).GetValue();
    m_fraction = static_cast<double>(days) / (leap ? 366.0 : 365.0);
    Amount(kPensionTaxRate) = MakeRateNum2(5, s.GetYear());
}

// Rates and fraction must be in place before Recalculate, which reads both. The zero arguments
// make it a full recalculation, which leaves typed bases as they are.
void CBlk121::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    if (!GetCollection())
        return;
    RefreshRates();
    ComputeYearFraction();
    Recalculate(0, 0);
}

// An edit of the header account is copied to the credit cell first, as the copy back below would
// otherwise overwrite it with the old credit account. An edit of the credit cell needs only the
// copy back. Balances come last because the account may have changed.
void CBlk121::SyncAccountsFromHeader(int cellId)
{
    if (cellId == kCellAccount)
    {
        CheckAccountCell(kCellAccount);
        if (Account().IsEmpty())
            m_credit.SetEmpty();
        else
            m_credit.SetValue(Account().GetValue());
    }
    CheckAccountCell(kCreditAccount);
    if (m_credit.IsEmpty())
        Account().SetEmpty();
    else
        Account().SetValue(m_credit.GetValue());
    RefreshBalanceCells();
}

void CBlk121::Recalculate(int calcKey, int cellId)
{
    if (cellId == kCellAccount || cellId == kCreditAccount)
        SyncAccountsFromHeader(cellId);
    else if (cellId == kDebitAccount)
        CheckAccountCell(kDebitAccount);
    else if (calcKey == 0 && cellId == 0 && GetBlkAccounts())
    {
        // The links only: a full recalculation (after reading, too) asks
        // nothing about missing accounts.
        for (CBlkLongE* account : {&m_debit, &m_credit})
            if (!account->IsEmpty() && account->GetValue() != 0)
                GetBlkAccounts()->RegisterKontoField(GetType(), GetId(), account == &m_debit ? kDebitAccount
                                                                                             : kCreditAccount,
                                                     account->GetValue());
    }
    else if (cellId == kDissolved)
        ComputeYearFraction();

    // Pension funds: the opening provision for the part of a year, cut to
    // hundreds.
    Amount(kPensionBasis) = TruncatedProduct({&Amount(kOpeningProvision), &Amount(kProvisionRate)}, 0.01 * m_fraction);
    // An opening provision of 1 234 567 at 0.50 % for a full year gives 6 172, cut to 6 100 here.
    TruncateToHundreds(Amount(kPensionBasis));
    Amount(kPensionBasis2) = CNum0(Amount(kPensionBasis));
    Amount(kPensionTax) = TruncatedProduct({&Amount(kPensionBasis2), &Amount(kPensionTaxRate)}, 0.01);

    // Swedish capital insurance.
    Amount(kKfCapital) = CapitalBasis(Amount(kKfPremium2), Amount(kKfShare), Amount(kKfValue), Amount(kKfPremium1));
    Amount(kKfComputed) = TruncatedProduct({&Amount(kKfRate), &Amount(kKfCapital)}, 0.01);
    TruncateToHundreds(Amount(kKfComputed));
    // The basis can be typed, so it follows the computed figure only when one of its four inputs
    // was edited. With any other cell, or in a full recalculation, a typed basis stays, and the
    // tax is taken from it.
    if (cellId == kKfValue || cellId == kKfPremium1 || cellId == kKfPremium2 || cellId == kKfShare)
        Amount(kKfBasis) = CNum0(Amount(kKfComputed));
    Amount(kKfTax) = TruncatedProduct({&Amount(kKfTaxRate), &Amount(kKfBasis)}, 0.01);

    // Foreign capital insurance.
    Amount(kFkfCapital) =
        CapitalBasis(Amount(kFkfPremium2), Amount(kFkfShare), Amount(kFkfValue), Amount(kFkfPremium1));
    Amount(kFkfComputed) = TruncatedProduct({&Amount(kFkfRate), &Amount(kFkfCapital)}, 0.01);
    TruncateToHundreds(Amount(kFkfComputed));
    // The same rule as for the Swedish insurance: only these four inputs replace a typed basis.
    if (cellId == kFkfValue || cellId == kFkfPremium1 || cellId == kFkfPremium2 || cellId == kFkfShare)
        Amount(kFkfBasis) = CNum0(Amount(kFkfComputed));
    Amount(kFkfTax) = TruncatedProduct({&Amount(kFkfTaxRate), &Amount(kFkfBasis)}, 0.01);

    // Foreign pension insurance.
    Amount(kFpComputed) = TruncatedProduct({&Amount(kFpRate), &Amount(kFpValue)}, 0.01);
    TruncateToHundreds(Amount(kFpComputed));
    // Only the value replaces the basis here; a changed rate does so in RefreshInsuranceRates.
    if (cellId == kFpValue)
        Amount(kFpBasis) = CNum0(Amount(kFpComputed));
    Amount(kFpTax) = TruncatedProduct({&Amount(kFpTaxRate), &Amount(kFpBasis)}, 0.01);

    CNum0 foreign;
    Amount(kFkfTax).Add(Amount(kFpTax), foreign);
    Amount(kForeignTax) = foreign;
    // Taxes of 915, 1 500 and 0 with nothing added and 2 000 prepaid leave a liability of 415. A
    // larger prepayment makes it negative, and the booking amount follows it.
    CNum0 liability;
    Amount(kPensionTax).Add(Amount(kKfTax), liability);
    liability.Add(Amount(kForeignTax), liability);
    liability.Add(Amount(kAdded), liability);
    liability.Subtract(Amount(kPrepaid), liability);
    Amount(kLiability) = liability;
    Amount(kBooking) = liability;
    TransferToTaxCalculation(true);
}

// Only the first 074 block is served, and without one nothing happens. Recalculate passes true;
// with false the cell is written directly in whole kronor and its change announced, without
// SetPensionYieldTax.
void CBlk121::TransferToTaxCalculation(bool refetch)
{
    auto* target = dynamic_cast<CBlk074*>(TaxFirstBlock(*this, "074"));
    if (!target)
        return;
    if (refetch)
    {
        // The tax calculation takes the amount and refetches its booked column.
        target->SetPensionYieldTax(GetType(), Amount(kBooking));
        return;
    }
    if (CNum* cell = TaxCellOf(*target, kTaxCalculationCell))
    {
        *cell = TaxWholeKronor(Amount(kBooking));
        cell->OnValueChanged();
    }
}

// The version is kept for UpgradeHook; -1 means that no extra data has been read.
bool CBlk121::ReadExtraData(CBlkReader& in, int version)
{
    m_fileVersion = version;
    return CBlkData2::ReadExtraData(in, version);
}

void CBlk121::UpgradeHook(int flag)
{
    // Files written before the rates came from the constants store get
    // every rate again; all get the insurance rates of today's store.
    if (m_fileVersion >= 0 && m_fileVersion < 280)
        RefreshRates();
    else
        RefreshInsuranceRates();
    // m_fraction starts as 1.0 and is set nowhere else, so without this call a shortened year
    // would count as a full one.
    ComputeYearFraction();
    FinishUpgrade(flag);
}

int CBlk121::CollectBookingProposals(BookingProposals& out)
{
    const CNum& amount = Amount(kBooking);
    IBlkAccounts* accounts = GetBlkAccounts();
    // Nothing is proposed for a liability without a value or of 0, or for a credit account that is
    // empty or not in the chart. A missing debit account does not stop the proposal; it is passed
    // on as 0.
    if (!amount.IsValue() || amount.GetRaw() == 0 || !accounts || m_credit.IsEmpty() ||
        !accounts->KontoExists(m_credit.GetValue()))
        return 0;
    // The liability less what the credit account already holds (a
    // liability's balance is negative), moved from the debit account.
    const int debit = m_debit.IsEmpty() ? 0 : m_debit.GetValue();
    return MakeTransferProposal(*accounts, m_credit.GetValue(), debit, amount, out);
}

void CBlk121::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddBilageSaldoDiffCheck(list, *self);
    // A rate the constants store lacks for the year leaves its tax unknown.
    for (int id : kRateCells)
        if (Amount(id).IsInvalid())
        {
            list.AddCheck(std::make_unique<CBilageCheck>(
                kCheckWarning, 43, "\tProcentsats saknas i konstanttabellen.",
                self->GetAppendixNumber() + " " + self->GetHeading() +
                    ": Procentsatsen för året saknas, så avkastningsskatten kan inte beräknas.",
                0, GetType(), GetIndex(), id, 23));
            // One warning is enough for the block, so the search ends at the first invalid rate,
            // the cell the check points to. An empty rate gives no warning.
            break;
        }
}

void CBlk121::Clear()
{
    CBlkData2::Clear();
    m_start = CPDate(EDateInit::Unset);
    m_dissolved = CPDate(EDateInit::Unset);
    // The two share cells are not in kClearedCells, so this loop leaves them as they are. The
    // rates it empties are filled again by the next header refresh.
    for (int id : kClearedCells)
        Amount(id).SetEmpty();
    m_debit.SetEmpty();
    m_credit.SetEmpty();
}

std::vector<STaxReturnField> CBlk121::GetTaxReturnFieldsOfForm(int form) const
{
    const CPDate f = End();
    const int month = f.HasValue() ? f.GetMonth() : 12;
    const int q = month <= 4 ? 1 : month <= 6 ? 2 : month <= 8 ? 3 : 4;
    // Year and period join into one comparable number: a closing in December 2017 gives 20174 and
    // takes the four-field layout, one in August 2017 gives 20173 and takes the older one. Without
    // a closing date the year is 0, which also means the older layout.
    const int period = 10 * (f.HasValue() ? f.GetYear() : 0) + q;
    const auto whole = [](const CNum& n) {
        CNum0 r;
        // Assigning may not carry an empty or invalid state, so the state is set separately
        // afterwards.
        r.Assign(n, false, 0);
        r.SetStateWithoutHook(n.GetState());
        return CNum2(r);
    };
    std::vector<STaxReturnField> fields;
    if (period >= 20174)
    {
        const char* const* codes;
        static const char* const partnership[] = {"1.3a", "1.3b", "1.4a", "1.4b"};
        static const char* const association[] = {"1.5a", "1.5b", "1.6a", "1.6b"};
        static const char* const other[] = {"1.6a", "1.6b", "1.7a", "1.7b"};
        // Codes and cells are paired by position, so the order within each code table must match
        // that of `cells`.
        codes = form == 3 ? partnership : form == 2 ? association : other;
        const int cells[] = {kPensionBasis, kFpBasis, kKfComputed, kFkfBasis};
        for (int k = 0; k < 4; ++k)
            fields.push_back({codes[k], 0, 1, whole(Amount(cells[k]))});
        return fields;
    }
    // The older layout reports the pension fund and foreign pension bases as one sum, and the
    // foreign capital insurance basis by itself.
    CNum0 first;
    Amount(kPensionBasis).Add(Amount(kFpBasis), first);
    const char* a = form == 3 ? "1.3" : form == 2 ? "1.7" : "1.6";
    const char* b = form == 3 ? "1.4" : form == 2 ? "1.8" : "1.7";
    fields.push_back({a, 0, 1, CNum2(first)});
    fields.push_back({b, 0, 1, whole(Amount(kFkfBasis))});
    return fields;
}
