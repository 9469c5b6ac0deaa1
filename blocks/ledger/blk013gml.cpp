/*
 * Keeps a fixed list of accounts with amounts and one total that is reconciled with the header
 * account. Recalculate reacts to two kinds of edit: an account cell fetches the account's name,
 * and an amount cell sums the column into m_total. The proposals are built on the reconciled
 * amount, so the total has to be current first.
 */
#include "blocks/ledger/blk013gml.h"

#include "blocks/ledger/ledger_facts.h"

CBlk013Gml::CBlk013Gml() { SetType(kBlk013GmlType); }

void CBlk013Gml::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (int i = 0; i < kRows; ++i)
    {
        m_accounts[i].Bind(*this, kAccount + i, 0, 9999);
        m_names[i].Bind(*this, kName + i, 0, 50);
        m_periods[i].Bind(*this, kPeriod + i, 0, 50);
        m_amounts[i].Bind(*this, kAmount + i, 0, 999999999);
    }
    m_total.Bind(*this, kTotal, 0, 99999999);
    SetCellEditable(kTotal, false);
}

void CBlk013Gml::Recalculate(int calcKey, int cellId)
{
    const bool full = calcKey == 0 && cellId == 0;
    // A full call checks the filled-in accounts but leaves their names alone; a name is fetched
    // again only when its account cell is edited.
    if (full)
        for (int i = 0; i < kRows; ++i)
            if (m_accounts[i].GetState() == VALUESTATE_VALUE && m_accounts[i].GetValue() != 0)
                CheckAccountCell(kAccount + i);
    if (cellId >= kAccount && cellId < kAccount + kRows)
    {
        const int row = cellId - kAccount;
        CheckAccountCell(cellId);
        // An emptied or invalid account counts as 0, which also clears the name beside it.
        const int account = m_accounts[row].GetState() == VALUESTATE_VALUE ? m_accounts[row].GetValue() : 0;
        m_names[row].SetText(account ? LedgerAccountName(account) : std::string());
        return;
    }
    if (full || (cellId >= kAmount && cellId < kAmount + kRows))
    {
        CNum0 sum(0);
        for (const CBlkNum0E& amount : m_amounts)
            sum.Add(amount, sum);
        m_total = sum;
    }
}

const CBlkRowTable* CBlk013Gml::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1000, 1334, 4, {1300, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk013Gml::Clear()
{
    CBlkData2::Clear();
    // The accounts and their names stay; the periods and amounts start over.
    for (int i = 0; i < kRows; ++i)
    {
        m_periods[i].SetText("");
        m_amounts[i].SetEmpty();
    }
    // Sums the emptied column, so the total becomes 0 and does not keep last year's amount.
    Recalculate(0, 0);
}

int CBlk013Gml::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

// Maps a cell to the account of its row by the offset in its column: 1207 is row 7 of the periods
// and gives the account in cell 1007.
int CBlk013Gml::ShowFocusAccount(int cellId)
{
    for (int base : {kAccount, kName, kPeriod, kAmount})
    {
        if (cellId >= base && cellId < base + kRows)
            return AccountInCell(kAccount + cellId - base);
    }
    return 0;
}
