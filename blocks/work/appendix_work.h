#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_context.h"
#include "blocks/ole/blk_ole_file.h"
#include "blocks/tree/appendix_tree.h"
#include "blocks/work/blk_ole_bilaga.h"
#include "closing/appendix_hooks.h"
#include "closing/closing_conversion.h"

#include <functional>

class CBokfData;
class CBlkCollection;
class CBrRrTreeNodePtrList;
class CKontoHanterare;

// The template rows the appendix tree is built from, taken from a template
// list: the headings and folders with their intervals and balances.
CTemplateRows TemplateRowsOf(const CBrRrTreeNodePtrList& list);
// The rows a main appendix can be linked to, each with the account rows
// below it as its items.
std::vector<CBlk000TemplateRow> Blk000RowsOf(const CBrRrTreeNodePtrList& list);

// The appendix side of an open closing: its appendix tree (the record
// file's appendix-tree section), the context of its main appendices over
// the closing's accounts and templates, and the building, numbering and
// opening of appendices. While it lives it is the closing's appendix tree
// section and the context new main appendices start with.
class CAppendixWork : public IBlk000Context, public IAppendixList, public IAppendixListHost, public IOleConversionHost
{
public:
    // The templates are the program's template lists unless given.
    CAppendixWork(CBokfData& closing, CBlkCollection& blocks, CKontoHanterare& accounts,
                  const CBrRrTreeNodePtrList* balanceSheet = nullptr,
                  const CBrRrTreeNodePtrList* incomeStatement = nullptr);
    ~CAppendixWork() override;
    CAppendixWork(const CAppendixWork&) = delete;
    CAppendixWork& operator=(const CAppendixWork&) = delete;

    CAppendixTree& Tree() { return m_tree; }
    // The closing's embedded objects and their side file "BlkOLE.bin" (to be
    // registered among the closing's side files).
    COleHandler& Ole() { return m_ole; }
    COleSideFile& OleSideFile() { return m_oleSide; }
    CBlkCollection& Blocks() { return m_blocks; }
    CBokfData& Closing() { return m_closing; }
    // The template rows the tree and the dialogs work from.
    const CTemplateRows& BalanceSheetRows() const
    {
        TakeTemplatesIfStale();
        return m_brRows;
    }
    const CTemplateRows& IncomeStatementRows() const
    {
        TakeTemplatesIfStale();
        return m_rrRows;
    }
    const CAppendixTreeHost& Host() const { return m_host; }
    CAppendixTreeBuild Build();

    // What the appendix list does when it fills: builds the tree when it is
    // empty, makes blocks its nodes lost, gives every main appendix its
    // links and renumbers. Call it after a closing was read or made.
    void Fill();
    // Takes the templates again (after they changed).
    void RefreshTemplates();
    // After the templates of a new year: every main appendix's links to rows
    // that no longer carry accounts are dropped (over templates of the older
    // balance-sheet numbering each link is looked up again by the
    // appendix's heading), and the main appendices take the links. The text
    // to show the user; "" when there is nothing to say.
    std::string RelinkToTemplates(int regime, bool digital);
    // The navigation lines of the tree under the current selection.
    std::vector<CAppendixNavItem> NavItems() { return CollectAppendixNavItems(m_tree.Nodes(), m_host); }
    // The block of a navigation line; null when it has none.
    CBlkData* FindBlock(int blockType, int blockId) const;
    // Opens the block's window (through the block's document opener).
    bool OpenAppendix(int blockType, int blockId);

    // The closing's option to create income-statement appendices.
    bool m_createIncomeStatementAppendices = true;
    bool m_incomeStatementBuilt = false;

    // Whether the main appendix has no row link and no sub-appendix (the last
    // node of the tree counts when it is a main appendix).
    bool IsUnlinkedLeaf(const CBlk000& block) const override;
    // Drops the appendix actions of a block id; the closing's action store
    // unless replaced.
    std::function<void(int blockId)> m_removeLinkedActions;
    // The appendix actions of a block id in the closing's action store: how
    // many, and how many are done.
    std::pair<int, int> CountAppendixActions(int blockId) const;

    // ---- IAppendixList: the tree's nodes as the lines of the appendix list --
    int GetEntryCount() const override { return m_tree.Nodes().GetCount(); }
    CAppendixEntry GetEntry(int line) const override;
    int GetSelectedLine() const override { return m_selectedLine; }
    void SetSelectedLine(int line) override;
    void SelectBlockNode(int type, int blockId) override;
    // The nodes go; their blocks were removed by the closing before.
    void RemoveEntries(int firstLine, int count) override;
    // Numbers the appendices as the tree shows them, or as they are printed
    // while a printed numbering is held.
    void Renumber() override;
    // The numbering of what is printed: the used appendices only, numbered
    // straight through whatever the tree shows. It is the one numbering of
    // the printed appendix index, the appendix pages and the print centre's
    // lists; while anyone holds the answer it stays (also through a
    // Renumber), and the tree's own numbering comes back when the last
    // holder lets go.
    std::shared_ptr<void> HoldPrintedNumbering();
    // Also of IOleConversionHost.
    void EnsureOleDocument() override;
    void ReleaseOleItem(int blockId) override;
    void RemoveLinkedActions(int blockId) override;
    // Only when the user deletes an appendix: main appendices clear the
    // comments of their own accounts, external documents delete their file.
    // Blocks dropped while a closing is read are not asked.
    void PrepareBlockDelete(int type, int blockId) override;
    // ---- IOleConversionHost: the embedded-object appendices turned into
    // external documents while an older closing is read. The extractor is
    // ExtractOleDocument, run in the program itself.
    bool ExtractOleContent(int blockId, const std::string& basePath) override;
    bool RunExtractor(const std::string& basePath, const std::string& folder) override;
    std::string GetExtractorPath() const override;
    bool CreateLinkedDocumentBlock(int line, int oleIndex, const std::string& documentName) override;
    std::string DescribeBlock(int oleIndex) const override;
    // ---- IAppendixListHost ----------------------------------------------
    IAppendixList* GetAppendixList(bool /*openPage*/) override { return this; }

    // ---- IBlk000Context -------------------------------------------------
    CKontoHanterare& Accounts() override { return m_accounts; }
    const CBlk000TemplateRow* FindTemplateRow(int rowId) const override;
    std::vector<const CBlk000TemplateRow*> GetTemplateRows() const override;
    CBlk000RowLinks* GetRowLinks(const CBlk000& block) override;
    std::vector<CBlk000*> GetMainAppendices() override;
    CBlk000ClosingFlags& ClosingFlags() override { return m_flags; }
    // Through the account links of the closing's blocks.
    bool IsAccountLinkedBelow(const CBlk000& block, int account) const override;
    int GetRegime() const override;
    std::string GetCompanyName() const override;
    std::string GetOrganisationNumber() const override;
    CPDate GetClosingEndDate() const override;
    CPDate GetPreviousEndDate() const override;
    // The closing's appendix actions of the main appendix, in their store's order.
    std::vector<CBlk000ActionItem> GetActionItems(int blockId) const override;

private:
    // Drops what the work kept for the closing that was open (the main
    // appendices' row links, the marks of what was built, the selection).
    void ForgetClosing();
    // The template rows of the open closing, taken anew when the ones kept
    // were those of the closing open before (the work is never const: the
    // const readers share the one copy).
    void TakeTemplatesIfStale() const
    {
        if (!m_templatesTaken)
            const_cast<CAppendixWork*>(this)->RefreshTemplates();
    }
    bool IsBalanceSheetNode(const CBilageNodeInfo& node) const;
    void TakeRowLinks(CBlkData& block, const int* links, int count);
    // The links the blocks hold go back into their nodes before saving.
    void StoreLinksInNodes();

    CBokfData& m_closing;
    CBlkCollection& m_blocks;
    CKontoHanterare& m_accounts;
    const CBrRrTreeNodePtrList* m_brList;
    const CBrRrTreeNodePtrList* m_rrList;
    CAppendixTree m_tree;
    CAppendixTreeHost m_host;
    CTemplateRows m_brRows, m_rrRows;
    std::vector<CBlk000TemplateRow> m_blk000Rows;
    std::map<int, CBlk000RowLinks> m_links; // by block id
    CBlk000ClosingFlags m_flags;
    CKontoBlkAccounts m_blkAccounts;
    COleHandler m_ole;
    COleSideFile m_oleSide{m_ole};
    bool m_ownsBlkAccounts = false;
    // Whether the template rows were taken for the open closing.
    bool m_templatesTaken = false;
    int m_selectedLine = -1;
    std::weak_ptr<void> m_printedNumbering;
    // Lets a hold that outlives the work know it is gone.
    std::shared_ptr<CAppendixWork*> m_self = std::make_shared<CAppendixWork*>(this);
};

// The open closing's appendix work, or null.
CAppendixWork* GetAppendixWork();

// The appendix work of a closing, made on first use from the closing's
// block collection and account register (its hooks), and kept until
// detached. Attach it before a closing file is read, so that the appendix
// tree and "BlkOLE.bin" are read with it; null when the closing has no
// block collection or no account register yet.
CAppendixWork* AttachAppendixWork(CBokfData& closing);
void DetachAppendixWork();
