#pragma once

// blk000: the main closing appendix (block 000), one per statement row with accounts: its accounts, balances, comments and difference rows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk000/blk000_context.h"
#include "blocks/blk_accounts.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/routines/blk_routines.h"

class CBlk000;

inline constexpr int kBlk000Type = 1;
inline constexpr int kBlk000RowsPerPage = 100;

// Local cell ids of a row i of a page (page p adds p x 100000).
inline constexpr int kBlk000AccountCol = 1000;
inline constexpr int kBlk000TextCol = 2000;
inline constexpr int kBlk000AmountCol = 3000;
inline constexpr int kBlk000BalanceCol = 4000;
inline constexpr int kBlk000PreviousCol = 5000;
inline constexpr int kBlk000HeadingCol = 6000;
inline constexpr int kBlk000OrgNoCell = 990;
inline constexpr int kBlk000StatusCell = 2500;
inline constexpr int kBlk000DateCell = 7000;
inline constexpr int kBlk000PreviousDateCell = 8000;

// Kinds of text rows and of page rows.
inline constexpr int kBlk000TextRow = 1;
inline constexpr int kBlk000DiffRow = 2;

class CBlk000RadText
{
public:
    std::string text;
    CNum2E amount;
    int pageRow = -1; // global row index on the pages; -1 not laid out
    int kind = kBlk000TextRow;
};

struct CBlk000SumLine
{
    std::string label;
    CNum2 thisYear;
    CNum2 previousYear;
};

// One listed account with its text rows and the sum lines that follow it.
class CBlk000RadKonto
{
public:
    std::unique_ptr<CBlk000SumLine> groupSum;
    std::unique_ptr<CBlk000SumLine> grandTotal;
    CBlk000RadText* diffLine = nullptr; // also in textRows
    std::unique_ptr<std::string> heading;
    int account = 0;
    std::string name;
    std::string thisYearText;
    std::string previousYearText;
    CNum2 thisYearBalance; // the value behind thisYearText; invalid for a cross reference
    std::vector<std::unique_ptr<CBlk000RadText>> textRows;
};

// One page of the main appendix: 100 rows of six columns and its header cells.
class CBlk000Variabler : public CBlkVariabler
{
public:
    explicit CBlk000Variabler(CBlk000& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    bool HasOptionalHeaderCell() const override { return false; }
    void ClearRows();

    CBlkLongE account[kBlk000RowsPerPage];
    CBlkString text[kBlk000RowsPerPage];
    CBlkNum2E amount[kBlk000RowsPerPage];
    CBlkString thisYear[kBlk000RowsPerPage];
    CBlkString previousYear[kBlk000RowsPerPage];
    CBlkString heading[kBlk000RowsPerPage];
    CBlkString orgNo;
    CBlkString status;
    CBlkDate date;
    CBlkDate previousDate;
    int page = 0;
};

// The main closing appendix: the accounts of up to ten linked template rows
// with their balances, group sums and grand total, and the text rows the
// user types under each account (the account's comment, shared by every
// main appendix listing the account).
class CBlk000 : public CBlkData2Multi
{
public:
    explicit CBlk000(IBlk000Context* context = nullptr);
    ~CBlk000() override;

    void SetContext(IBlk000Context* context) { m_context = context; }
    IBlk000Context* GetContext() const { return m_context; }
    // The appendix's name as the appendix list and its window show it; a
    // block read from a file without one keeps its title.
    std::string GetAppendixName() const { return GetTreeHeading().empty() ? GetTitleText() : GetTreeHeading(); }

    // ---- the rebuild -------------------------------------------------------
    int SetLinkedRows(const int* rowIds, int count) override;
    void RefreshLinkedRows();
    bool HasAccountRows();
    bool LinksRow(int rowId) const;
    void LinkRow(int rowId);
    void UnlinkRow(int rowId);
    const std::vector<std::unique_ptr<CBlk000RadKonto>>& GetAccountRows() const { return m_rows; }
    const CNum2& GetGrandTotal() const { return m_grandTotal; }
    // Rows of the last layout that found no room on the pages.
    int GetRowsPastCapacity() const { return m_rowsPastCapacity; }

    // ---- block operations --------------------------------------------------
    void Recalculate(int itemIndex, int cellId) override;
    void ClearReadyMarkAndRecalc(int arg) override;
    void OnMarkedReady() override;
    void ShowStatus() override { Recalculate(0, 0); }
    void Clear() override;
    void Recalc(bool /*markModified*/) override { Recalculate(0, kBlk000TextCol); }
    void RefreshHeaderCells() override;
    int OnCellCommand(int /*cellId*/) override { return 1; }
    bool MayChangePages() const override { return false; }
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    std::vector<int> GetPageLayoutList() const override { return {100, -1}; }
    std::unique_ptr<CBlkVariabler> CreatePage() override;
    // Before the block is deleted: the comments of its accounts go, except
    // those another main appendix still lists.
    void OnBeforeDelete();

    // ---- accounts ----------------------------------------------------------
    bool IsLinkedWithSign(int account, int sign) const;
    CNum2 GetReconcileAmount(int /*account*/) const { return CNum2(0); }
    int GetCellAccount(int cellId) const;
    // The focused row's account follows into the account analysis.
    int ShowFocusAccount(int cellId) override { return GetCellAccount(cellId); }
    std::string GetAccountListText() const;
    void MarkReadyIfAllAccountsReady();
    // One proposal per account with a difference row whose amount is a value
    // other than 0.
    int CollectBookingProposals(BookingProposals& out) override;
    void AfterProposalBooked() override { RefreshLinkedRows(); }
    // A difference row that proposes a closing transaction is a finding:
    // the appendix does not agree with the ledger.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    // The block's element of the appendix export; nothing for an appendix
    // without action items.
    void WriteExportXml(std::string& out) const;
    bool IncludeAccount(const CBlk000TemplateItem& item, int account);
    // The block's node has no row link and no sub-appendix (the
    // create-appendix dialog asks).
    bool IsUnlinkedLeaf() const { return m_context && m_context->IsUnlinkedLeaf(*this); }
    // Every account item under the linked rows whose text begins with a
    // number other than 0 gives its base account (by the item's sign).
    void CollectAccountsForActions(const std::function<void(int baseAccount)>& add) const;
    bool GetItemAmount(const CBlk000TemplateItem& item, bool previousYear, CNum2& out);

    // ---- text rows ----------------------------------------------------------
    // Insert-row and delete-row entries for an open text or amount cell of
    // the first page, then the common entries.
    std::vector<CBlkMenuEntry> AddContextMenuItems(int cellId) override;
    bool HandleDeleteRow(int cellId) override;
    bool HandleInsertRow(int cellId) override;

    int GetKeepWhenEmpty() const { return m_keepWhenEmpty; }
    void SetKeepWhenEmpty(int flag) { m_keepWhenEmpty = flag; }

    CBlk000Variabler* GetBlkPage(int index) const;

    static std::string FormatBalance(const CNum& value);

private:
    void WriteCommentsBack();
    void BuildTextRows(CBlk000RadKonto& row);
    std::string CrossReferenceText(int account, int sign) const;
    void LayOut();
    void SetRowKind(int globalRow, int kind);
    void SetFreeRowsFrom(int globalRow);
    // The page and row of a global row index, adding pages as needed; false
    // when no page can be had.
    bool PlaceRow(int globalRow, CBlk000Variabler*& page, int& row, bool addPages);
    bool LocateCell(int cellId, int& page, int& column, int& row) const;
    bool FindTextRow(int cellId, CBlk000RadKonto*& account, int& index);
    void UpdateStatusCells();

    IBlk000Context* m_context = nullptr;
    int m_rowsBuilt = 0;
    int m_keepWhenEmpty = 0;
    std::vector<std::unique_ptr<CBlk000RadKonto>> m_rows;
    int m_busy = 0;
    CNum2 m_grandTotal;
    bool m_inRebuild = false;
    bool m_inRecalculate = false;
    int m_rowsPastCapacity = 0;
};

// The context blocks made by the block registry start with; the open
// closing installs it.
void SetDefaultBlk000Context(IBlk000Context* context);
// Makes the registry create CBlk000 for block type 1.
void RegisterBlk000Class();

// The main appendix a template row or an account belongs to.
CBlk000* FindMainAppendixForRow(IBlk000Context& context, int rowId);
// The main appendix of an account: through its base account (else its own
// number below 1000 or of main number 9000-9999) and the first template row
// whose intervals hold that number; null when none.
CBlk000* FindMainAppendixForAccount(IBlk000Context& context, int account);
// Refreshes every main appendix (rowId -1) or those linking the row.
void RefreshMainAppendixLinks(IBlk000Context& context, int rowId);

// The appendix balances of the block framework taken from the account store,
// with the asset-side mark of the templates.
class CKontoBlkAccounts : public IBlkAccounts
{
public:
    using AssetSideFunc = int (*)(void* user, int rowId);
    explicit CKontoBlkAccounts(CKontoHanterare& store) : m_store(store) {}
    void SetAssetSide(AssetSideFunc func, void* user)
    {
        m_assetSide = func;
        m_user = user;
    }
    bool KontoExists(int account) const override;
    CNum2 GetSaldo(int account) const override;
    CNum2 GetFgSaldo(int account) const override;
    CNum2 GetBokfSaldo(int account) const override;
    void GetSaldoForBlock(int account, std::string& name, CNum2& balance) const override;
    void RegisterKontoField(int blockType, int blockId, int cellId, int account) override;
    int IsAssetSideRow(int rowId) const override { return m_assetSide ? m_assetSide(m_user, rowId) : -1; }
    int GetEffectiveBaseAccount(int account) const override;
    int GetCreditBaseAccount(int account) const override;
    bool ChooseAccount(const std::string&, std::string&) override { return false; }
    bool CreateAccount(const std::string&, std::string&) override { return false; }

private:
    CKontoHanterare& m_store;
    AssetSideFunc m_assetSide = nullptr;
    void* m_user = nullptr;
};
