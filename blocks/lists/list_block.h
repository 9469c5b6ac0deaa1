#pragma once

#include <map>
#include <memory>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/lists/reconciled_block.h"

// The list appendices: single-page blocks that specify one balance-sheet
// item line by line. Each member is a table of cells and sums
// (SListTable) over one common block class; members with a line formula add
// it in ComputeLines.

enum class EListCell
{
    Text,   // CBlkString
    Amount, // CBlkNum2E, two decimals
    Whole,  // CBlkNum0E, whole kronor
    Six,    // CBlkNum6E, six decimals
    Date,   // CBlkDate
    Long,   // CBlkLongE, account and voucher numbers
    Int,    // CBlkIntE, short account numbers
    Check,  // CBlkBoolF
};

// `count` cells base, base + step, ...; a single cell has count 1.
struct SListColumn
{
    int base = 0;
    int count = 1;
    EListCell kind = EListCell::Amount;
    int max = 99999999;
    int step = 1;
};

// target = the sum of `count` cells from `first` in steps of `step`.
struct SListSum
{
    int target = 0;
    int first = 0;
    int count = 1;
    int step = 1;
};

struct SListTable
{
    int type = 0;
    std::vector<SListColumn> cells;
    // Recomputed at every recalculation, in this order.
    std::vector<SListSum> sums;
    // The line tables for inserting and deleting lines (no end entry).
    std::vector<CBlkRowTable> rowTables;
    // Column bases (or single cells) that a new closing must not take over.
    std::vector<int> clearColumns;
    // The cell whose amount the block stands for; 0: a valid zero.
    int reconcileCell = 0;
    // Cell 60 is looked up in the chart of accounts.
    bool checksAccount = false;
    // The account and balance-difference checks of the closing check.
    bool ledgerChecks = false;
    // The ledger-difference booking proposal.
    bool proposes = false;
};

class CListBlock : public CBlkData2, public IReconciledBlock
{
public:
    explicit CListBlock(const SListTable& table);
    ~CListBlock() override;

    const SListTable& Table() const { return m_table; }

    // The value bound to a cell (null when the block has no such cell).
    CBlkField* Field(int cellId) const;
    CNum& Num(int cellId) const;
    CBlkString& Text(int cellId) const;
    CBlkDate& Date(int cellId) const;
    bool HasCell(int cellId) const { return m_fields.count(cellId) != 0; }

    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int row, bool deleted) override;
    const CBlkRowTable* GetRowTables() const override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    int OnCellCommand(int cellId) override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    // Empties every cell of a column (or a single cell).
    void EmptyColumn(int base);
    // Every sum of the table.
    void ComputeSums();

protected:
    // The member's line formula for the changed cell; a full recalculation
    // and a line shift pass 0. The sums follow.
    virtual void ComputeLines(int /*cellId*/) {}
    // The account the proposal and the checks are made on.
    virtual int ProposalAccount() { return Account().IsEmpty() ? 0 : Account().GetValue(); }

private:
    const SListTable& m_table;
    std::map<int, std::unique_ptr<CBlkField>> m_fields;
    std::vector<CBlkRowTable> m_rowTables;
};

// The line index of `cellId` in a column of `count` cells from `base`; -1
// outside it.
inline int LineInColumn(int cellId, int base, int count)
{
    return cellId >= base && cellId < base + count ? cellId - base : -1;
}
