/*
 * Keeps a table of projects with five amount columns, where the fourth is the sum of the first
 * three, and compares two of the column sums with two ledger accounts. Rows are either typed or
 * filled from a linked child block; RowInfo records which, and UpdateRowStates locks the linked
 * ones. Typing, row shifts and child changes all go through Recalculate, which renews one column
 * and one row at a time. Its two arguments tell typing apart from changes made by the program.
 */
#include "blocks/ledger/blk038.h"

#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"

namespace
{
constexpr int kLimit = 99999999;
constexpr int kType009 = 10;
// The position here is the column index used throughout, and kSums, m_columns and m_sums follow
// the same order. Loops over 0 to 2 (the costs) and over 0, 1, 2, 4 (all but the row sum) depend
// on it.
constexpr int kColumns[5] = {CBlk038::kMaterial, CBlk038::kLabour, CBlk038::kIndirect, CBlk038::kRowSum,
                             CBlk038::kAdvance};
constexpr int kSums[5] = {CBlk038::kMaterialSum, CBlk038::kLabourSum, CBlk038::kIndirectSum, CBlk038::kWipSum,
                          CBlk038::kAdvanceSum};

// The column (0-4 for the amounts, -1 the project text) and row of a cell;
// false outside the table.
bool FindCell(int cellId, int& column, int& row)
{
    // On false, `column` and `row` are left untouched, so callers must test the result before
    // using them.
    if (cellId >= CBlk038::kProject && cellId < CBlk038::kProject + CBlk038::kRows)
    {
        column = -1;
        row = cellId - CBlk038::kProject;
        return true;
    }
    for (int c = 0; c < 5; ++c)
        if (cellId >= kColumns[c] && cellId < kColumns[c] + CBlk038::kRows)
        {
            column = c;
            row = cellId - kColumns[c];
            return true;
        }
    return false;
}

bool HasAccount(const CBlkLongE& account)
{
    return account.GetState() == VALUESTATE_VALUE && account.GetValue() != 0;
}
} // namespace

CBlk038::CBlk038()
{
    SetType(kBlk038Type);
    // One link entry per table row: the index in RowInfo is the row number itself.
    RowInfo().SetSize(kRows, false);
}

void CBlk038::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Registered (and stored) in this order.
    auto column = [this](int c) {
        for (int i = 0; i < kRows; ++i)
            m_columns[c][i].Bind(*this, kColumns[c] + i, 0, kLimit);
    };
    // The sequence below differs from the column index order on purpose of storage: 0, 4, 2, then
    // the accounts, 1, the projects and 3. Rearranging it would change the stored layout.
    m_sums[0].Bind(*this, kMaterialSum, 0, kLimit);
    column(0);
    m_sums[4].Bind(*this, kAdvanceSum, 0, kLimit);
    column(4);
    m_sums[2].Bind(*this, kIndirectSum, 0, kLimit);
    column(2);
    m_advanceAccount.Bind(*this, kAdvanceAccount, 0, 9999);
    m_wipAccount.Bind(*this, kWipAccount, 0, 9999);
    m_sums[1].Bind(*this, kLabourSum, 0, kLimit);
    column(1);
    for (int i = 0; i < kRows; ++i)
        m_projects[i].Bind(*this, kProject + i, 0, 50);
    m_sums[3].Bind(*this, kWipSum, 0, kLimit);
    column(3);
    // The block keeps two accounts of its own: the header's is unused.
    SetCellEditable(kCellAccount, false);
}

CNum& CBlk038::Amount(int id)
{
    int column = 0, row = 0;
    // A project cell is found with column -1, which must not be used as an index; it falls through
    // to the invalid cell below.
    if (FindCell(id, column, row) && column >= 0)
        return m_columns[column][row];
    for (int c = 0; c < 5; ++c)
        if (kSums[c] == id)
            return m_sums[c];
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBlk038::UpdateRowStates()
{
    for (int i = 0; i < kRows; ++i)
    {
        // Amounts of a linked row come from the child, and OnChildChanged would overwrite anything
        // typed there.
        const bool linked = RowInfo().HasKey(i);
        for (int base : kColumns)
            SetCellEditable(base + i, !linked);
    }
}

void CBlk038::Recalculate(int calcKey, int cellId)
{
    if (calcKey != 0 || cellId != 0)
    {
        if (cellId == kWipAccount || cellId == kAdvanceAccount)
            CheckAccountCell(cellId);
    }
    else
    {
        // In a full pass only account cells that are filled in are checked; an empty one is left
        // alone.
        if (HasAccount(m_wipAccount))
            CheckAccountCell(kWipAccount);
        if (HasAccount(m_advanceAccount))
            CheckAccountCell(kAdvanceAccount);
    }
    int column = 0, row = 0;
    bool found = FindCell(cellId, column, row);
    // A row typed into is no longer offered to a project appendix.
    if (found)
        RowInfo().Reserve(row); // only a free row changes
    // A change made by the program passes its cell as calcKey with cellId 0. It renews the sums as
    // typing does, but skips the reservation above, so emptying or refilling a linked row doesn't
    // reserve it.
    if (!found)
        found = FindCell(calcKey, column, row) && column >= 0;
    // Typing a project text gives column -1: the row is reserved, but there is nothing to sum.
    if (found && column >= 0)
    {
        // Column 3 waits, because its cell in this row is rewritten below and must be in place
        // before it is summed.
        if (column != 3)
        {
            CNum2 sum(0);
            for (int i = 0; i < kRows; ++i)
                sum.Add(m_columns[column][i], sum);
            m_sums[column] = sum;
        }
        // A row's sum is material, labour and indirect costs (never typed).
        CNum2 rowSum(0);
        // Material 100, labour 50 and indirect costs 25 give a row sum of 175; if the other rows
        // hold 300, the sum of column 3 becomes 475. Advances stay outside both.
        for (int c = 0; c < 3; ++c)
            rowSum.Add(m_columns[c][row], rowSum);
        m_columns[3][row] = rowSum;
        CNum2 wip(0);
        for (int i = 0; i < kRows; ++i)
            wip.Add(m_columns[3][i], wip);
        m_sums[3] = wip;
    }
    UpdateRowStates();
}

const CBlkRowTable* CBlk038::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1020, 1552, 6, {1220, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk038::OnRowsShifted(int row, bool deleted)
{
    for (int c : {0, 1, 2, 4})
        Recalculate(kColumns[c] + row, 0);
    // The links move along with the rows. Recalculate has just set the locks from the old links,
    // so they must be set once more afterwards.
    RowInfo().ShiftRows(row, deleted, 0);
    UpdateRowStates();
}

bool CBlk038::MayLinkChild(int childType, int childIndex, int childId)
{
    // A project takes a row; a 34th is refused.
    if (childType != kType009)
        return true;
    return CBlkData2::MayLinkChild(childType, childIndex, childId);
}

void CBlk038::OnChildChanged(int childType, int childIndex, int /*flag*/)
{
    if (childType == kType009)
    {
        CBlkData2* child = GetBlockAt(childType, childIndex);
        // The row is found by the child's id, not its index. A child that is gone or has no row
        // here changes nothing.
        const int row = child ? RowInfo().Find(childType, child->GetId()) : -1;
        if (row < 0)
            return;
        child->GetReferenceText(GetType(), kProject, m_projects[row]);
        // Each call fills two cells: first material and labour, then indirect costs and advances.
        // The row sum isn't fetched; the recalculation below derives it.
        child->GetReferenceValues(GetType(), 1120, m_columns[0][row], m_columns[1][row]);
        child->GetReferenceValues(GetType(), 1320, m_columns[2][row], m_columns[4][row]);
        for (int c : {0, 1, 2, 4})
            Recalculate(kColumns[c] + row, 0);
    }
    UpdateRowStates();
}

void CBlk038::ClearChildRow(int /*childType*/, int /*childIndex*/, int row)
{
    // The row is used directly as an array index below, so one outside the table must stop here.
    if (row < 0 || row >= kRows)
        return;
    m_projects[row].SetText("");
    for (auto& column : m_columns)
        column[row].SetEmpty();
    for (int c : {0, 1, 2, 4})
        Recalculate(kColumns[c] + row, 0);
}

void CBlk038::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < kRows; ++i)
    {
        m_projects[i].SetText("");
        for (auto& column : m_columns)
            column[i].SetEmpty();
    }
    // The sums are emptied directly instead of recalculated, so a cleared page shows blank sums.
    for (CBlkNum2E& sum : m_sums)
        sum.SetEmpty();
}

int CBlk038::CollectBookingProposals(BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    // One proposal covers both accounts, so both must be filled in and exist in the chart;
    // otherwise none is made.
    if (!accounts || !HasAccount(m_wipAccount) || !HasAccount(m_advanceAccount)
        || !accounts->KontoExists(static_cast<int>(m_wipAccount.GetValue()))
        || !accounts->KontoExists(static_cast<int>(m_advanceAccount.GetValue())))
        return 0;
    const int wipAccount = static_cast<int>(m_wipAccount.GetValue());
    const int advanceAccount = static_cast<int>(m_advanceAccount.GetValue());
    // Work in progress is an asset (a debit balance); the advances are a
    // debt (a credit balance, negative in the ledger).
    return MakeTwoAccountProposal(*accounts, wipAccount, m_sums[3], advanceAccount, m_sums[4], out);
}

void CBlk038::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    const int wip = HasAccount(m_wipAccount) ? static_cast<int>(m_wipAccount.GetValue()) : 0;
    const int advance = HasAccount(m_advanceAccount) ? static_cast<int>(m_advanceAccount.GetValue()) : 0;
    // Both accounts are checked before the results are combined, so each can be reported on its
    // own. The balance comparison is added only when both calls answer 1.
    const int wipPresent = AddBilageKontoSaknasCheck(list, self, wip, kWipAccount, context);
    const int advancePresent = AddBilageKontoSaknasCheck(list, self, advance, kAdvanceAccount, context);
    if (wipPresent == 1 && advancePresent == 1)
        AddBilageSaldoDiffCheck(list, *self);
}

int CBlk038::ShowFocusAccount(int cellId)
{
    // Table rows carry no account of their own, so their cells answer 0.
    return cellId == kWipAccount || cellId == kAdvanceAccount ? AccountInCell(cellId) : 0;
}
