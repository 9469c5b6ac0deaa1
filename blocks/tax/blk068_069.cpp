/*
 * Implements both account lists in one template, where WholeKronor decides limits, decimals and
 * the sign of results accounts. A changed account cell goes through Recalculate to FetchLine,
 * which fills the name and balance, and then the sum is rebuilt. Lines without an account keep
 * what was typed until Clear.
 */
#include "blocks/tax/blk068_069.h"

#include "blocks/blk_accounts.h"
#include "blocks/ledger/ledger_facts.h"

namespace
{
// Drops digits from the right until at most four remain, so 83105 counts as 8310 and falls among
// the results accounts.
int MainAccount(int account)
{
    while (account >= 10000)
        account /= 10;
    return account;
}
} // namespace

template <class Num>
void CBlkOldAccountList<Num>::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // WholeKronor and NameMax are pure virtual here, so a constructor of this class could not ask
    // them; the limits are set at binding.
    const bool whole = WholeKronor();
    for (int i = 0; i < kLines; ++i)
    {
        m_accounts[i].Bind(*this, kAccounts + i, 0, whole ? 9999 : 10000);
        m_names[i].Bind(*this, kNames + i, 0, NameMax());
        m_balances[i].Bind(*this, kBalances + i, 0, whole ? 100000000 : 99999999);
    }
    m_sum.Bind(*this, kSum, 0, whole ? 100000000 : 99999999);
    SetCellEditable(kSum, false);
}

template <class Num>
const CBlkRowTable* CBlkOldAccountList<Num>::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{kAccounts, kBalances + kLines - 1, 3, {kBalances, 0, 0}}, {}};
    return tables;
}

template <class Num>
void CBlkOldAccountList<Num>::FetchLine(int line)
{
    const CBlkLongE& account = m_accounts[line];
    // Returning early leaves a typed description and balance without an account untouched.
    if (account.IsEmpty() || account.GetValue() == 0)
        return;
    m_names[line].SetText(LedgerAccountName(account.GetValue()));
    CNum2 balance = GetSaldo(account.GetValue());
    // The results accounts 8000-8999 read as they affect the result, in
    // every fetch (a new closing's, too).
    if (WholeKronor() && MainAccount(account.GetValue()) >= 8000 && MainAccount(account.GetValue()) <= 8999)
        CNum::NegateKeepEmpty(balance, balance);
    Num value;
    value.Assign(balance, false, WholeKronor() ? 0 : 2);
    // An empty or invalid balance keeps its state in the cell. With a value, -500 on 8310 shows as
    // 500 in 068 and stays -500 in 069.
    if (!balance.IsValue())
        value.SetStateWithoutHook(balance.GetState());
    m_balances[line] = value;
}

template <class Num>
void CBlkOldAccountList<Num>::Recalculate(int calcKey, int cellId)
{
    // Balances are not fetched here, only linked and summed. OnRowsShifted comes this way too, so
    // the links follow accounts that moved to another line.
    if (calcKey == 0 && cellId == 0 && GetBlkAccounts())
    {
        // The links again, without questions about missing accounts.
        for (int i = 0; i < kLines; ++i)
            if (!m_accounts[i].IsEmpty() && m_accounts[i].GetValue() != 0)
                GetBlkAccounts()->RegisterKontoField(GetType(), GetId(), kAccounts + i, m_accounts[i].GetValue());
    }
    else if (cellId >= kAccounts && cellId < kAccounts + kLines)
    {
        CheckAccountCell(cellId);
        FetchLine(cellId - kAccounts);
    }
    CNum2 sum(0);
    for (const Num& balance : m_balances)
        sum.Add(balance, sum);
    Num total;
    total.Assign(sum, false, WholeKronor() ? 0 : 2);
    if (!sum.IsValue())
        total.SetStateWithoutHook(sum.GetState());
    m_sum = total;
}

template <class Num>
void CBlkOldAccountList<Num>::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < kLines; ++i)
    {
        if (!m_accounts[i].IsEmpty() && m_accounts[i].GetValue() != 0)
            FetchLine(i);
        else
        {
            m_names[i].SetText("");
            m_balances[i].SetEmpty();
        }
    }
    // Last, so that the sum is made from the new balances.
    Recalculate(0, 0);
}

// The member definitions are in this file and the header declares these instances extern, so
// another number type needs a line in both places.
template class CBlkOldAccountList<CBlkNum0E>;
template class CBlkOldAccountList<CBlkNum2E>;
