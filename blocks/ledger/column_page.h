#pragma once

#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_data2_multi.h"
#include "blocks/ledger/reconcile.h"

// A page of row columns as most list appendices have it: 35 rows, each
// column one cell a row (ids base + row), single cells for the totals and
// the label of the total row. Page n > 0 carries: row 0 of a carried column
// takes a cell of the page before it and is closed to input, and the first
// text column reads "TRANSPORTSUMMA".

inline constexpr int kLedgerRowsPerPage = 35;
inline constexpr char kCarriedRowText[] = "TRANSPORTSUMMA";

enum class EPageCellKind
{
    Text,
    Amount2, // two decimals, starts empty
    Whole0,  // whole units, starts empty
    Date,
    Account,
};

struct CPageColumn
{
    int base = 0; // page-relative id of row 0
    EPageCellKind kind = EPageCellKind::Text;
    int max = 0;  // length of a text, limit of a number
    // The cell of the page before whose value row 0 takes; 0 none. A text
    // column with -1 shows "TRANSPORTSUMMA" in row 0; -2 only closes row 0
    // to input.
    int carriedFrom = 0;
};

struct CPageCell
{
    int id = 0;
    EPageCellKind kind = EPageCellKind::Amount2;
    int max = 0;
    bool editable = false; // totals are display-only
};

struct CColumnPageDef
{
    std::vector<CPageColumn> columns;
    std::vector<CPageCell> cells;
    int label = 0; // the total row's label ("TRANSPORTSUMMA" / "SUMMA")
    int rows = kLedgerRowsPerPage;
};

class CColumnPage : public CBlkVariabler
{
public:
    CColumnPage(CBlkData2Multi& block, const CColumnPageDef& def);
    void RegisterCells(int page) override;
    void InitPage(int page) override;
    void CarryFrom(CBlkVariabler& previous) override;
    // Prepared-by and date refilled, then the block's own clearing of the page.
    void ClearPage(int page) override;

    // The value of a page-relative id (a column cell or a single cell); null
    // when the page has none or it is of another kind.
    CNum* Num(int local);
    CBlkString* Text(int local);
    CBlkDate* Date(int local);
    CBlkLongE* Account(int local);
    CBlkField* Field(int local);
    // Column `base`, row `row`.
    CNum& NumAt(int base, int row) { return *Num(base + row); }
    CBlkString& TextAt(int base, int row) { return *Text(base + row); }
    // The sum of a number column (empty counts as 0, invalid makes it invalid).
    CNum2 ColumnSum(int base);
    void SumInto(int base, int cell) { *Num(cell) = ColumnSum(base); }
    int Rows() const { return m_def.rows; }
    int PageIndex() const { return m_pageIndex; }
    const CColumnPageDef& PageDef() const { return m_def; }

private:
    struct Slot
    {
        int id = 0;
        int count = 0; // 1 for a single cell
        EPageCellKind kind = EPageCellKind::Text;
        std::vector<std::unique_ptr<CBlkField>> fields;
    };
    Slot* FindSlot(int local, int& offset);

    const CColumnPageDef& m_def;
    std::vector<Slot> m_slots;
    int m_pageIndex = 0;
};

// Finds the column of `bases` (35 rows each) that holds the page-relative
// id: its base and the row; false when none does.
bool FindPageColumn(int local, std::initializer_list<int> bases, int& base, int& row);

// Empties the listed number columns and single cells of a page.
void EmptyPageNumbers(CColumnPage& page, std::initializer_list<int> columns, std::initializer_list<int> cells);

// The common base of this family's list appendices: pages of a def, the
// account check on the header account and the reconciliation with the
// ledger.
class CColumnListBlock : public CBlkData2Multi, public IReconciledAppendix
{
public:
    CColumnListBlock(int type, const CColumnPageDef& def) : CBlkData2Multi(type), m_def(def)
    {
        SetInitialPages(1);
    }
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CColumnPage>(*this, m_def); }
    CColumnPage& PageAt(int index) const { return *static_cast<CColumnPage*>(GetPage(index)); }
    // A cell of any page by its full id (page x 100000 + id).
    CNum* NumCell(int cellId);

    // The amount compared with the ledger balance of the header account:
    // the cell `ReconcileCell` of the last page; empty without pages.
    virtual int ReconcileCell() const = 0;
    CNum2 GetReconcileAmount() const override;
    int GetAccount() const;
    // The account of column `accountBase` in the row of the focused cell's
    // page whose columns hold the cell; -1 when the cell lies in no row.
    int AccountOfRow(int cellId, int accountBase);
    // One proposal when the reconcile amounts of every appendix on the
    // account differ from its balance.
    int CollectBookingProposals(BookingProposals& out) override;
    // Clearing for a new year, per page (the recalculation follows).
    virtual void ClearPageValues(CColumnPage& /*page*/) {}
    // The account's existence, then the difference against the ledger.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

protected:
    // The header account is checked when it changed or on a full pass.
    void CheckAccountOnChange(int calcKey, int cellId);
    const CColumnPageDef& m_def;
};
