#include "blocks/routines/blk_routines.h"

#include <cmath>
#include <cstdlib>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"
#include "blocks/blk_accounts.h"
#include "blocks/blk_data.h"

namespace
{
CNum2 Zero() { return CNum2(0); }

bool IsNonZeroValue(const CNum& n) { return n.IsValue() && n.GetRaw() != 0; }
bool IsAboveZero(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }
bool IsBelowZero(const CNum& n) { return n.IsValue() && n.GetRaw() < 0; }

CNum2 ToCents(const CNum& n)
{
    CNum2 out;
    out.Assign(n, false, 2);
    return out;
}

CNum2 Difference(const CNum& a, const CNum& b)
{
    CNum2 d = ToCents(a);
    d.Subtract(b, d);
    return d;
}

CNum2 Balance(const CKontoHanterare& accounts, int account) { return accounts.GetSaldo(account, false); }
// The blocks' accounts interface may answer an empty balance: it counts as 0.
CNum2 Balance(const IBlkAccounts& accounts, int account)
{
    const CNum2 balance = accounts.GetSaldo(account);
    return balance.IsEmpty() ? Zero() : balance;
}

// One entry for a difference that is a value other than 0: debit when above 0.
int AddSignedEntry(int account, const CNum2& d, BookingProposals& out)
{
    if (!IsNonZeroValue(d))
        return 0;
    out.push_back({account, d, IsAboveZero(d) ? kSideDebit : kSideCredit});
    return 1;
}

int ClassFromBase(int base, int account)
{
    if (base != 0)
        return base;
    if (account < 1000)
        return account;
    const int main = GetMainAccountNumber(account);
    return (main >= 9000 && main <= 9999) ? account : 0;
}

// The makers that need no account signs, over the account store or the
// blocks' accounts interface.
template <class Accounts>
int TransferProposalOver(const Accounts& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out)
{
    if (!accounts.KontoExists(account))
        return 0;
    CNum2 s = ToCents(amount);
    s.Add(Balance(accounts, account), s);
    if (!IsNonZeroValue(s))
        return 0;
    const bool above = IsAboveZero(s);
    out.push_back({account, s, above ? kSideCredit : kSideDebit});
    out.push_back({counterAccount, s, above ? kSideDebit : kSideCredit});
    return 2;
}
} // namespace

// ---- rounding ------------------------------------------------------------------

void RoundToCents(CNum& value)
{
    value.Round(2);
    value.OnValueChanged();
}

void TruncateToTens(CNum& value)
{
    value.Truncate(-1);
    value.OnValueChanged();
}

void TruncateToHundreds(CNum& value)
{
    value.Truncate(-2);
    value.OnValueChanged();
}

// ---- account signs ------------------------------------------------------------

int GetAccountClass(const CKontoHanterare& accounts, int account)
{
    const CKonto* konto = accounts.FindKonto(account);
    return konto ? ClassFromBase(konto->m_baskonto, account) : 0;
}

int GetAccountCreditClass(const CKontoHanterare& accounts, int account)
{
    const CKonto* konto = accounts.FindKonto(account);
    return (konto && konto->m_baskontoKredit != 0) ? konto->m_baskontoKredit : 0;
}

bool IsNegatingClass(int b)
{
    if ((b >= 2000 && b <= 2999) || b == 1869 || (b >= 3000 && b <= 8999))
        return true;
    return b >= 1000 && b <= 1599 && b % 10 == 9;
}

CNum2 ApplyAccountSign(const CKontoHanterare& accounts, int account, const CNum& amount)
{
    int b = GetAccountClass(accounts, account);
    const int e = GetAccountCreditClass(accounts, account);
    if (e != 0 && IsBelowZero(Balance(accounts, account)))
        b = e;
    CNum2 out = ToCents(amount);
    if (IsNegatingClass(b))
        CNum::Negate(out, out);
    return out;
}

// ---- booking proposals ----------------------------------------------------------

int MakeAdjustProposal(const CKontoHanterare& accounts, int account, const CNum& target, BookingProposals& out)
{
    if (account == 0 || !accounts.KontoExists(account))
        return 0;
    const CNum2 d = Difference(ApplyAccountSign(accounts, account, target), Balance(accounts, account));
    return AddSignedEntry(account, d, out);
}

int MakeTransferProposal(const CKontoHanterare& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out)
{
    return TransferProposalOver(accounts, account, counterAccount, amount, out);
}

int MakeTransferProposal(const IBlkAccounts& accounts, int account, int counterAccount, const CNum& amount,
                         BookingProposals& out)
{
    return TransferProposalOver(accounts, account, counterAccount, amount, out);
}

// ---- VAT rows ----------------------------------------------------------------------

std::optional<double> GetVatRate(CConstantHandler& constants, int year)
{
    return constants.GetConstant(kVatRateConstantId, year);
}

bool ComputeVatRow(const CVatTable& table, int changedCell, std::optional<double> rate)
{
    int row = 0;
    int base = 0;
    if (!rate || *rate < 0 || !table.net || !table.vat || !table.gross)
        return false;
    if (!CBlkData::FindRowBase(changedCell, row, base, table.bases, 3, table.rows) || row < 0
        || row >= table.rows)
        return false;
    CNum& net = table.net[row];
    CNum& vat = table.vat[row];
    CNum& gross = table.gross[row];
    const CNum6 rateValue(*rate);
    CNum6 onePlusRate(1);
    onePlusRate += rateValue;
    if (base == table.bases[0])
    {
        CNum2 v;
        CNum::MultiplyExact(net, rateValue, v, false);
        if (net.IsInvalid())
            v.SetInvalidWithoutHook();
        vat = v;
        gross = ToCents(net) + ToCents(vat);
    }
    else if (base == table.bases[1])
    {
        if (!net.IsEmpty())
            gross = ToCents(net) + ToCents(vat);
        else if (!gross.IsEmpty())
            net = ToCents(gross) - ToCents(vat);
    }
    else
    {
        // VAT = gross x rate / (1 + rate), rounded to cents once.
        CNum product;
        CNum::MultiplyExact(gross, rateValue, product, false);
        CNum2 v;
        CNum::Divide(product, onePlusRate, v, false);
        if (gross.IsInvalid())
            v.SetInvalidWithoutHook();
        vat = v;
        net = ToCents(gross) - ToCents(vat);
    }
    if (table.netSum)
        SumNumberCells(*table.netSum, std::span<CNum>(table.net, static_cast<size_t>(table.rows)));
    if (table.vatSum)
        SumNumberCells(*table.vatSum, std::span<CNum>(table.vat, static_cast<size_t>(table.rows)));
    if (table.grossSum)
        SumNumberCells(*table.grossSum, std::span<CNum>(table.gross, static_cast<size_t>(table.rows)));
    return true;
}
