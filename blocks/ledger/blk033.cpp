/*
 * Works out fees from account balances and rates in two tables, adds amounts entered by hand and a
 * premium per employee, and cuts the sum to a whole amount for the reconciliation. One slot list
 * drives both the constructor, which creates the cells, and Attach, which binds them; they are
 * kept by id in maps for texts, accounts and amounts. Recalculate takes the changed cell, updates
 * its row and then the sums in order, each step reading the cell written before it. Clear uses the
 * same path to fetch the balances again.
 */
#include "blocks/ledger/blk033.h"

#include <cmath>
#include <vector>

#include "blocks/blk_accounts.h"
#include "blocks/ledger/ledger_facts.h"

namespace
{
constexpr int kLimit = 99999999;

// The kind picks the map a cell lives in. Whole is the exception: it stands for the grand total,
// which is the member m_total.
enum class EKind
{
    Text,
    Account,
    Amount,
    Whole,
};

// A run of count cells with consecutive ids: {1020, 6, Account} covers 1020 to 1025.
struct CSlot
{
    int id;
    int count;
    EKind kind;
    int length; // of a text
};

// The cells in the order they are registered (and stored).
const std::vector<CSlot>& Slots()
{
    static const std::vector<CSlot> slots = [] {
        std::vector<CSlot> s = {{1030, 6, EKind::Text, 20}, {1020, 6, EKind::Account, 0}};
        // The two text columns are registered in turn, 2000, 2100, 2001, 2101 and so on, not one
        // column after the other. Joining them into two runs would change the stored order.
        for (int i = 0; i < 6; ++i)
        {
            s.push_back({2000 + i, 1, EKind::Text, 2});
            s.push_back({2100 + i, 1, EKind::Text, 2});
        }
        for (int i = 0; i < 10; ++i)
        {
            s.push_back({2200 + i, 1, EKind::Text, 2});
            s.push_back({2300 + i, 1, EKind::Text, 2});
        }
        const std::vector<CSlot> rest = {
            {1000, 1, EKind::Text, 10},    {1010, 1, EKind::Amount, 0},  {1070, 1, EKind::Amount, 0},
            {1080, 1, EKind::Amount, 0},   {1040, 6, EKind::Amount, 0},  {1050, 6, EKind::Amount, 0},
            {1060, 6, EKind::Amount, 0},   {1490, 1, EKind::Amount, 0},  {1491, 1, EKind::Amount, 0},
            {1140, 10, EKind::Text, 50},   {1120, 10, EKind::Account, 0}, {1160, 10, EKind::Amount, 0},
            {1180, 10, EKind::Amount, 0},  {1230, 1, EKind::Amount, 0},  {1240, 1, EKind::Amount, 0},
            {1200, 10, EKind::Amount, 0},  {1560, 1, EKind::Amount, 0},  {1530, 1, EKind::Amount, 0},
            {1540, 1, EKind::Amount, 0},   {1011, 1, EKind::Text, 20},   {1013, 1, EKind::Text, 20},
            {1012, 1, EKind::Amount, 0},   {1014, 1, EKind::Amount, 0},  {1580, 1, EKind::Whole, 0},
            {1559, 1, EKind::Amount, 0}};
        s.insert(s.end(), rest.begin(), rest.end());
        return s;
    }();
    return slots;
}

void AddTo(CNum& sum, const CNum& term) { sum.Add(term, sum); }

// An account number of 0 counts as no account, just like an empty cell.
bool HasAccount(const CBlkLongE& account)
{
    return account.GetState() == VALUESTATE_VALUE && account.GetValue() != 0;
}
} // namespace

CBlk033::CBlk033()
{
    SetType(kBlk033Type);
    // Only creates the cells; they have no id until Attach binds them. A Whole slot creates
    // nothing, since its number is a member.
    for (const CSlot& slot : Slots())
        for (int i = 0; i < slot.count; ++i)
        {
            const int id = slot.id + i;
            if (slot.kind == EKind::Text)
                m_texts[id] = std::make_unique<CBlkString>();
            else if (slot.kind == EKind::Account)
                m_accounts[id] = std::make_unique<CBlkLongE>();
            else if (slot.kind == EKind::Amount)
                m_amounts[id] = std::make_unique<CBlkNum2E>();
        }
}

void CBlk033::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Walks the same list as the constructor, so every map entry used here exists.
    for (const CSlot& slot : Slots())
        for (int i = 0; i < slot.count; ++i)
        {
            const int id = slot.id + i;
            switch (slot.kind)
            {
            case EKind::Text:
                m_texts[id]->Bind(*this, id, 0, slot.length);
                break;
            case EKind::Account:
                m_accounts[id]->Bind(*this, id, 0, 9999);
                break;
            case EKind::Amount:
                m_amounts[id]->Bind(*this, id, 0, kLimit);
                break;
            case EKind::Whole:
                m_total.Bind(*this, id, 0, kLimit);
                break;
            }
        }
}

// The total is not in the map and is answered first. An unknown id gives a shared number that is
// made invalid again on each call.
CNum& CBlk033::Amount(int id)
{
    if (id == kTotal)
        return m_total;
    const auto it = m_amounts.find(id);
    if (it != m_amounts.end())
        return *it->second;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

// Unlike Amount, these two throw std::out_of_range for an id without such a cell, so callers must
// pass a valid one.
CBlkLongE& CBlk033::Account(int id) { return *m_accounts.at(id); }
CBlkString& CBlk033::Text(int id) { return *m_texts.at(id); }

// The rate is a percentage: 50,000 at 31.42 gives 1,571,000 / 100 = 15,710.
CNum2 CBlk033::Fee(const CNum& amount, const CNum& rate) { return Product(amount, rate, 100); }

CNum2 CBlk033::Product(const CNum& amount, const CNum& rate, int divisor)
{
    CNum2 fee(0);
    // An invalid factor makes the result invalid, while an empty one gives 0, so a row not yet
    // filled in adds nothing to the sums.
    if (amount.IsInvalid() || rate.IsInvalid())
    {
        fee.SetInvalidWithoutHook();
        return fee;
    }
    if (amount.IsEmpty() || rate.IsEmpty())
        return fee;
    // Product and quotient are held with six decimals, and only the end result is reduced to two.
    CNum6 product;
    CNum::MultiplyExact(amount, rate, product, false);
    CNum6 quotient;
    CNum::Divide(product, CNum6(divisor), quotient, false);
    fee.Assign(quotient, false, 2);
    // A product or quotient that became invalid on the way must not pass as an ordinary fee.
    if (product.IsInvalid() || quotient.IsInvalid())
        fee.SetInvalidWithoutHook();
    return fee;
}

// Finds the row of a cell in the account, amount, rate or fee column and reports whether it was
// the account. The name column is left out, so a change there starts no calculation; -1 means the
// cell is not in these columns.
int CBlk033::RowOf(const CTable& table, int cellId, bool& isAccount)
{
    isAccount = false;
    for (int base : {table.account, table.amount, table.rate, table.fee})
        if (cellId >= base && cellId < base + table.rows)
        {
            isAccount = base == table.account;
            return cellId - base;
        }
    return -1;
}

void CBlk033::FetchRow(const CTable& table, int row)
{
    const int id = table.account + row;
    CheckAccountCell(id);
    CBlkLongE& account = Account(id);
    if (!HasAccount(account))
    {
        // Without an account the name and amount of the previous one must go, or the fee would
        // still be based on them.
        Text(table.name + row).SetText("");
        Amount(table.amount + row) = CNum2(0);
        return;
    }
    Text(table.name + row).SetText(LedgerAccountName(account.GetValue()));
    IBlkAccounts* accounts = GetBlkAccounts();
    // Without an account source the balance counts as 0.
    CNum2 balance = accounts ? accounts->GetSaldo(account.GetValue()) : CNum2(0);
    // A debt of the balance sheet has a credit balance: shown positive.
    if (SignMainAccount(accounts, account.GetValue(), balance) <= 2999)
        CNum::Negate(balance, balance);
    // A balance of -40,000 with a main account of up to 2999 is stored here as 40,000.
    Amount(table.amount + row) = balance;
}

// Reads the amount cell, so after a change of account FetchRow has to run first.
void CBlk033::ComputeFee(const CTable& table, int row)
{
    Amount(table.fee + row) = Fee(Amount(table.amount + row), Amount(table.rate + row));
}

// Always sums the whole table from zero, so the target never builds on its old value.
void CBlk033::SumFees(const CTable& table, int target)
{
    CNum2 sum(0);
    for (int i = 0; i < table.rows; ++i)
        AddTo(sum, Amount(table.fee + i));
    Amount(target) = sum;
}

void CBlk033::Recalculate(int calcKey, int cellId)
{
    // The month line belongs to closings whose contributions are not all in
    // the year's December return: hidden under K2 with a calendar year.
    const CPDate& end = ClosingDate();
    const bool calendarK2 =
        LedgerAccountingFramework() == 2 && end.HasValue() && end.GetMonth() == 12 && end.GetDay() == 31;
    // The declared amount goes into the contributions below, so it is emptied before its line is
    // hidden; otherwise an amount nobody can see would be counted.
    if (calendarK2)
        Amount(kDeclared).SetEmpty();
    ShowGroup(kMonthGroup, !calendarK2);

    // The signs between amount and rate are ordinary text cells and are written anew on every run.
    for (int i = 0; i < kDebtRows; ++i)
    {
        Text(kDebtTable.times + i).SetText("x");
        Text(kDebtTable.percent + i).SetText("%");
    }
    for (int i = 0; i < kAfaRows; ++i)
    {
        Text(kAfaTable.times + i).SetText("x");
        Text(kAfaTable.percent + i).SetText("%");
    }

    // A run for no particular cell checks the header account and every account filled in; empty
    // account cells are passed over.
    if (calcKey == 0 && cellId == 0)
    {
        for (const CTable* table : {&kDebtTable, &kAfaTable})
            for (int i = 0; i < table->rows; ++i)
                if (HasAccount(Account(table->account + i)))
                    CheckAccountCell(table->account + i);
        CheckAccountCell(kCellAccount);
    }
    else if (cellId == kCellAccount)
        CheckAccountCell(kCellAccount);

    bool isAccount = false;
    int row = RowOf(kDebtTable, cellId, isAccount);
    if (row >= 0)
    {
        // Only a new account fetches the balance; a typed amount or rate keeps the amount and just
        // renews the fee. A change in the fee cell itself also brings back the calculated fee.
        if (isAccount)
            FetchRow(kDebtTable, row);
        ComputeFee(kDebtTable, row);
        SumFees(kDebtTable, kDebtSum);
    }
    CNum2 contributions(0);
    // Comes after the debt table, whose sum is one of the four terms.
    for (int id : {kDeclared, kDebtSum, kFix1, kFix2})
        AddTo(contributions, Amount(id));
    Amount(kContributions) = contributions;

    row = RowOf(kAfaTable, cellId, isAccount);
    if (row >= 0)
    {
        if (isAccount)
            FetchRow(kAfaTable, row);
        ComputeFee(kAfaTable, row);
    }
    // Unlike the debt sum, this one is made on every run, whichever cell changed.
    SumFees(kAfaTable, kAfaSum);
    CNum2 afaNet(0);
    AddTo(afaNet, Amount(kAfaSum));
    afaNet.Subtract(Amount(kAfaPaid), afaNet);
    Amount(kAfaNet) = afaNet;
    // The net amount is stored twice, and the subtotal reads the copy, so the copy has to be
    // written first.
    Amount(kAfaNetCopy) = afaNet;

    CNum2 subtotal(0);
    AddTo(subtotal, Amount(kContributions));
    AddTo(subtotal, Amount(kAfaNetCopy));
    Amount(kSubtotal) = subtotal;
    // Divisor 1 makes this a plain product: a premium of 25 for 4 employees gives 100.
    Amount(kTgl) = Product(Amount(kTglPremium), Amount(kEmployees), 1);
    CNum2 total(0);
    AddTo(total, Amount(kSubtotal));
    AddTo(total, Amount(kTgl));
    // The total has no decimals: 12,345.99 becomes 12,345.
    CNum0 whole;
    whole.Assign(total, true, 0); // cut toward zero
    // The invalid state is set explicitly, so a sum that cannot be calculated does not end up as a
    // number in the total.
    if (total.IsInvalid())
        whole.SetInvalidWithoutHook();
    m_total = whole;
}

void CBlk033::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    // The closing date and the framework decide whether the month line shows, so they are looked
    // at again here. Cell -1 lies in no table, so no balance is fetched and amounts typed in the
    // rows stay.
    Recalculate(0, -1);
}

void CBlk033::Clear()
{
    CBlkData2::Clear();
    for (int id : {kMonth, kFixText1, kFixText2})
        Text(id).SetText("");
    for (int id : {kDeclared, kFix1, kFix2})
        Amount(id).SetEmpty();
    // The rates go before the accounts are run again below, so each fee is then calculated with an
    // empty rate and becomes 0.
    for (const CTable* table : {&kDebtTable, &kAfaTable})
        for (int i = 0; i < table->rows; ++i)
        {
            Amount(table->rate + i).SetEmpty();
            Amount(table->fee + i) = CNum2(0);
        }
    for (int id : {kTglPremium, kEmployees, kAfaNetCopy, kAfaPaid, kTgl})
        Amount(id).SetEmpty();
    // The account rows stay: their balances are fetched again for the new
    // year, which recomputes every fee and sum.
    for (int i = 0; i < kDebtRows; ++i)
        Recalculate(0, kDebtTable.account + i);
    for (int i = 0; i < kAfaRows; ++i)
        Recalculate(0, kAfaTable.account + i);
}

// The whole total is reconciled, not the sum with decimals behind it.
CNum2 CBlk033::GetReconcileAmount() const { return CNum2(m_total); }

int CBlk033::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBlk033::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
}

// Leads from any cell of a table row to that row's account, here including the name column, which
// RowOf leaves out. A cell outside both tables gives 0.
int CBlk033::ShowFocusAccount(int cellId)
{
    for (const CTable& table : {kDebtTable, kAfaTable})
    {
        for (int base : {table.account, table.name, table.amount, table.rate, table.fee})
        {
            if (cellId >= base && cellId < base + table.rows)
                return AccountInCell(table.account + cellId - base);
        }
    }
    return 0;
}
