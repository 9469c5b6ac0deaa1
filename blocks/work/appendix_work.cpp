/*
 * Ties one closing's appendix tree, blocks, accounts and report templates together. The
 * constructor registers the work in the closing's hooks and in global slots, and the destructor
 * withdraws it. Template rows are copied into caches that RefreshTemplates fills and ForgetClosing
 * marks as stale. While the work runs, the row links of main appendices live in a map keyed by
 * block id: TakeRowLinks fills it from the nodes, and StoreLinksInNodes copies it back before a
 * save. Fill brings tree, blocks and links into step and then renumbers. AttachAppendixWork and
 * DetachAppendixWork manage the one work kept for the program.
 */
#include "blocks/work/appendix_work.h"

#include <algorithm>
#include <cstdlib>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "closing/bokf_data.h"
#include "transactions/actions/actions_section.h"
#include "transactions/actions/atgard_post.h"
#include "util/value/collate.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

namespace
{
// The work constructed last. A destructor clears it only when it still names that same work.
CAppendixWork* g_work = nullptr;

// An unset number stays apart from a zero balance: it gives no value instead of 0. The division
// drops the rest, so a raw 1239999 gives 123.
std::optional<std::int64_t> Hundredths(const CNum& value)
{
    if (!value.IsValue())
        return std::nullopt;
    return value.GetRaw() / 10000;
}


// A callback for the block accounts; `user` is the balance-sheet list the constructor passes
// along. Answers 1 for the asset side, 0 for the other side and -1 when the list or the row is not
// found.
int AssetSideOfRow(void* user, int rowId)
{
    auto* list = static_cast<const CBrRrTreeNodePtrList*>(user);
    if (!list)
        return -1;
    const CNodeInfo* row = list->FindRowById(rowId);
    if (!row)
        return -1;
    return list->IsOnAssetSide(row) ? 1 : 0;
}
} // namespace

// Takes each row, whatever its kind, so an index in the result is also the index in the list.
CTemplateRows TemplateRowsOf(const CBrRrTreeNodePtrList& list)
{
    CTemplateRows rows;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* node = list.Row(i);
        CTemplateRow row;
        row.id = node->m_id;
        row.kind = node->m_kind;
        row.text = node->m_text;
        row.interval = node->m_intervals;
        row.balance = Hundredths(node->m_current);
        row.previousBalance = Hundredths(node->m_previous);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CBlk000TemplateRow> Blk000RowsOf(const CBrRrTreeNodePtrList& list)
{
    std::vector<CBlk000TemplateRow> rows;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* node = list.Row(i);
        if (!node->IsHeading())
            continue;
        CBlk000TemplateRow row;
        row.id = node->m_id;
        row.text = node->m_text;
        row.intervals = node->m_intervals;
        // The account rows directly below the heading.
        for (int j = i + 1; j < list.GetCount(); ++j)
        {
            // With a heading at level 2, document rows at level 3 are taken, rows at level 4 are
            // passed over, and the first row at level 2 or less ends the search. A heading at
            // level 3 does not end it; the accounts below that one go to its own entry.
            const CBrRrMallNodeInfo* below = list.Row(j);
            if (below->m_level <= node->m_level || below->m_kind == kNodeEnd)
                break;
            if (below->m_kind == kNodeDocument && below->m_level == node->m_level + 1)
                row.items.push_back(CBlk000TemplateItem{below->m_text, below->m_signCondition});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Null templates fall back to the program-wide ones. The lists are kept as pointers and read again
// at each refresh, so a list passed in must outlive the work.
CAppendixWork::CAppendixWork(CBokfData& closing, CBlkCollection& blocks, CKontoHanterare& accounts,
                             const CBrRrTreeNodePtrList* balanceSheet, const CBrRrTreeNodePtrList* incomeStatement)
    : m_closing(closing), m_blocks(blocks), m_accounts(accounts),
      m_brList(balanceSheet ? balanceSheet : &BrRr().balanceSheet),
      m_rrList(incomeStatement ? incomeStatement : &BrRr().incomeStatement), m_blkAccounts(accounts)
{
    m_host.blocks = &m_blocks;
    m_host.isBalanceSheetNode = [this](const CBilageNodeInfo& node) { return IsBalanceSheetNode(node); };
    // Only a main appendix can be in use here: it has account rows, or it is marked to be kept
    // when empty. Blocks of other types answer false.
    m_host.isInUse = [](CBlkData& block) {
        auto* main = dynamic_cast<CBlk000*>(&block);
        return main && (main->HasAccountRows() || main->GetKeepWhenEmpty() != 0);
    };
    m_host.takeRowLinks = [this](CBlkData& block, const int* links, int count) { TakeRowLinks(block, links, count); };
    m_host.hasTakenRowLinks = [this](CBlkData& block) { return m_links.count(block.GetId()) != 0; };
    m_tree.m_beforeSave = [this] { StoreLinksInNodes(); };
    m_tree.m_afterClear = [this] { ForgetClosing(); };
    // The appendix actions live in the closing's action store.
    m_host.actions = [this](int blockId) { return CountAppendixActions(blockId); };
    // The action store is looked up when the call comes, so one hooked in after the work was made
    // is found, and a missing one means that nothing is removed.
    m_removeLinkedActions = [this](int blockId) {
        if (auto* actions = dynamic_cast<CActionsSection*>(m_closing.Hooks().actions))
            actions->Appendix().RemovePostsForAppendix(blockId);
    };
    m_closing.Hooks().appendixTree = &m_tree;
    m_closing.Hooks().appendixList = this;
    m_blkAccounts.SetAssetSide(AssetSideOfRow, const_cast<CBrRrTreeNodePtrList*>(m_brList));
    // The global slot is taken only when it is free. The flag remembers this, so that the
    // destructor does not clear a slot somebody else filled.
    if (!GetBlkAccounts())
    {
        SetBlkAccounts(&m_blkAccounts);
        m_ownsBlkAccounts = true;
    }
    SetDefaultBlk000Context(this);
    SetAppendixTreeHost(&m_host);
    // Blocks read before the work was made have no context from it yet.
    for (CBlk000* main : GetMainAppendices())
        main->SetContext(this);
    g_work = this;
    RefreshTemplates();
}

void CAppendixWork::ForgetClosing()
{
    // The program keeps one work for every closing it opens: the next one
    // starts as the first of a fresh process does.
    m_links.clear();
    m_incomeStatementBuilt = false;
    m_createIncomeStatementAppendices = true;
    m_flags = CBlk000ClosingFlags();
    m_selectedLine = -1;
    // The template rows kept are those of that closing's chart: the next
    // main appendix to take its links takes them anew from the templates
    // of the closing read by then.
    m_templatesTaken = false;
}

CAppendixWork::~CAppendixWork()
{
    // The callback captures this work and empties its link map, so it must be gone before the
    // members are destroyed, in case the tree is cleared after that.
    m_tree.m_afterClear = nullptr;
    // The hooks are given up only while they still point here; a registration made by another work
    // stays.
    if (m_closing.Hooks().appendixTree == &m_tree)
        m_closing.Hooks().appendixTree = nullptr;
    if (m_closing.Hooks().appendixList == this)
        m_closing.Hooks().appendixList = nullptr;
    if (m_ownsBlkAccounts && GetBlkAccounts() == &m_blkAccounts)
        SetBlkAccounts(nullptr);
    for (CBlk000* main : GetMainAppendices())
        if (main->GetContext() == this)
            main->SetContext(nullptr);
    SetDefaultBlk000Context(nullptr);
    if (GetAppendixTreeHost() == &m_host)
        SetAppendixTreeHost(nullptr);
    if (g_work == this)
        g_work = nullptr;
}

CAppendixWork* GetAppendixWork()
{
    return g_work;
}

// The result points to the template caches and the built flag of this work, and its functions
// capture `this`, so it must not outlive the work. A later RefreshTemplates shows through those
// pointers.
CAppendixTreeBuild CAppendixWork::Build()
{
    TakeTemplatesIfStale();
    CAppendixTreeBuild build;
    build.host = m_host;
    build.balanceSheet = &m_brRows;
    build.incomeStatement = &m_rrRows;
    // The closing's own choice, made in the new-closing guide, decides
    // whether the income statement gets appendices too.
    build.createIncomeStatementAppendices = m_createIncomeStatementAppendices && m_closing.m_appendixListFlags[0];
    build.incomeStatementBuilt = &m_incomeStatementBuilt;
    // Searches the map at the time of the call, so links taken after Build has returned count too.
    build.rowHasMainAppendix = [this](int rowId) {
        for (const auto& [id, links] : m_links)
            if (links.Contains(rowId))
                return true;
        return false;
    };
    build.initMainAppendix = [this](CBlkData& block) {
        if (auto* main = dynamic_cast<CBlk000*>(&block))
            main->SetContext(this);
    };
    return build;
}

// The account side knows the block by type and id through its own lookup. Without a lookup, or
// when it does not find the block, the answer is false.
bool CAppendixWork::IsAccountLinkedBelow(const CBlk000& block, int account) const
{
    const IKontoBlockLookup* lookup = m_accounts.GetEnvironment().GetBlockLookup();
    const IKontoBlock* self = lookup ? lookup->FindKontoBlock(block.GetType(), block.GetId()) : nullptr;
    return self && m_accounts.IsKontoLinkedBelowBlock(self, account);
}

// Replaces the caches as a whole, which ends the life of pointers got earlier from FindTemplateRow
// and GetTemplateRows. The heading rows of both templates share one vector, with the balance sheet
// first.
void CAppendixWork::RefreshTemplates()
{
    m_templatesTaken = true;
    m_brRows = TemplateRowsOf(*m_brList);
    m_rrRows = TemplateRowsOf(*m_rrList);
    m_blk000Rows = Blk000RowsOf(*m_brList);
    std::vector<CBlk000TemplateRow> rr = Blk000RowsOf(*m_rrList);
    m_blk000Rows.insert(m_blk000Rows.end(), std::make_move_iterator(rr.begin()), std::make_move_iterator(rr.end()));
}

// Loads the templates, notes the links each node has, lets RelinkMainAppendices change the nodes,
// and hands changed links on to the blocks. The text returned is made from the messages of the
// relinking.
std::string CAppendixWork::RelinkToTemplates(int regime, bool digital)
{
    RefreshTemplates();
    const CAppendixTreeBuild build = Build();
    std::vector<int> taken;
    bool oldLayout = false;
    CollectBalanceRows(m_brRows, m_rrRows, taken, oldLayout);
    CTreeNodePtrList& nodes = m_tree.Nodes();
    // The links before, so that only the main appendices whose links changed
    // take them anew.
    std::map<int, std::vector<int>> before;
    for (int i = 0; i < nodes.GetCount(); ++i)
        if (const CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i)); node && node->m_blockType == kMainAppendixType)
            before[node->m_blockId].assign(std::begin(node->m_rowLinks), std::end(node->m_rowLinks));
    const CRelinkMessages messages = RelinkMainAppendices(nodes, build, taken, oldLayout, regime, digital);
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i));
        if (!node || node->m_blockType != kMainAppendixType)
            continue;
        // The comparison goes place by place, so the same rows in another order count as changed.
        // A node that was not there before has nothing to compare with and takes its links too.
        const auto was = before.find(node->m_blockId);
        if (was != before.end() && std::equal(was->second.begin(), was->second.end(), std::begin(node->m_rowLinks)))
            continue;
        if (CBlkData* block = node->GetBlock(&m_blocks))
        {
            TakeRowLinks(*block, node->m_rowLinks, kRowLinkCount);
            block->SetModified();
        }
    }
    return FormatRelinkMessages(messages);
}

void CAppendixWork::Fill()
{
    // The tree follows the templates as they are now (an import or a new
    // mapping changes their account rows after the work was made).
    RefreshTemplates();
    CTreeNodePtrList& nodes = m_tree.Nodes();
    for (CBlk000* main : GetMainAppendices())
        main->SetContext(this);
    const CAppendixTreeBuild build = Build();
    EnsureAppendixTree(nodes, build);
    CreateMissingBlocks(nodes, build);
    // Every main appendix holds the links of its node.
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        auto* node = AsAppendixNode(nodes.GetAt(i));
        if (!node || node->m_blockType != kMainAppendixType)
            continue;
        // A block that already has an entry keeps it: links changed since the last save are newer
        // than those in the node, and filling again must not overwrite them.
        if (CBlkData* block = node->GetBlock(&m_blocks); block && !m_links.count(block->GetId()))
        {
            node->PackLinks();
            TakeRowLinks(*block, node->m_rowLinks, kRowLinkCount);
        }
    }
    // Last, because the steps above may have added nodes and blocks that need numbers.
    Renumber();
}


// A type of 0 or less marks a node without a block, so the collection is not asked.
CBlkData* CAppendixWork::FindBlock(int blockType, int blockId) const
{
    return blockType > 0 ? m_blocks.FindBlockById(blockType, blockId) : nullptr;
}

bool CAppendixWork::OpenAppendix(int blockType, int blockId)
{
    CBlkData* block = FindBlock(blockType, blockId);
    return block && block->OpenView(true) != 0;
}

bool CAppendixWork::IsBalanceSheetNode(const CBilageNodeInfo& node) const
{
    TakeTemplatesIfStale();
    // By the first row link: a row of the balance sheet unless the income
    // statement has it. Both templates use id 115; the texts settle it.
    const int first = node.m_rowLinks[0];
    if (first != -1)
    {
        if (first == 115
            && (CompareCollated(node.m_text, "Överkursfond") == 0
                || (m_closing.m_framework == 0 && CompareCollated(node.m_text, "Eget kapital vid räkenskapsårets början") == 0)))
            return true;
        // An id that neither template has also counts as balance sheet. Id 115 comes here when the
        // text is none of those above, and is then decided by whether the income statement has
        // such a row.
        return !std::any_of(m_rrRows.begin(), m_rrRows.end(), [first](const CTemplateRow& row) { return row.id == first; });
    }
    // Without links: the place in the tree, before the income-statement heading.
    const CTreeNodePtrList& nodes = m_tree.Nodes();
    const int at = nodes.IndexOf(&node);
    for (int i = 0; i < nodes.GetCount() && i < at; ++i)
        if (IsRrGroupNode(nodes.GetAt(i)))
            return false;
    return true;
}

// Replaces the links the block held. `links` must not point into the block's own map entry, since
// that is emptied before the new links are read.
void CAppendixWork::TakeRowLinks(CBlkData& block, const int* links, int count)
{
    // Lists and the navigation take links as they show a line, also before
    // anything fills the work after a closing was opened.
    TakeTemplatesIfStale();
    CBlk000RowLinks& taken = m_links[block.GetId()];
    taken = CBlk000RowLinks{};
    // Free places hold -1 and are skipped: 12, -1, 15 is added as 12 and then 15. Links beyond
    // kMaxRowLinks are not read.
    for (int i = 0; i < std::min(count, kMaxRowLinks); ++i)
        if (links[i] != -1)
            taken.Add(links[i]);
    // Only an unset linked row is filled in, with the first link; a row that is already set stays
    // even when the links change.
    if (auto* appendix = dynamic_cast<CBlkData2*>(&block); appendix && appendix->GetLinkedTemplateRow() == -1)
        appendix->SetLinkedTemplateRow(taken.ids[0]);
    if (auto* main = dynamic_cast<CBlk000*>(&block))
    {
        // The map is filled by now, so a block that asks its context for GetRowLinks while
        // refreshing gets the new links.
        main->SetContext(this);
        main->RefreshLinkedRows();
    }
}

// Run by the tree before it saves. A node whose block is missing, or whose links were never taken,
// keeps the links it has.
void CAppendixWork::StoreLinksInNodes()
{
    CTreeNodePtrList& nodes = m_tree.Nodes();
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        auto* node = AsAppendixNode(nodes.GetAt(i));
        if (!node || node->m_blockType != kMainAppendixType)
            continue;
        auto it = m_links.find(node->m_blockId);
        if (it == m_links.end() || !node->GetBlock(&m_blocks))
            continue;
        // Copies all places, unused ones included, so links removed since the last save disappear
        // from the node too. The node's array must have room for all of them.
        std::copy(std::begin(it->second.ids), std::end(it->second.ids), node->m_rowLinks);
    }
}

const CBlk000TemplateRow* CAppendixWork::FindTemplateRow(int rowId) const
{
    TakeTemplatesIfStale();
    // The first match wins, so for a heading id used in both templates the balance-sheet row is
    // the one found.
    for (const CBlk000TemplateRow& row : m_blk000Rows)
        if (row.id == rowId)
            return &row;
    return nullptr;
}

std::vector<const CBlk000TemplateRow*> CAppendixWork::GetTemplateRows() const
{
    TakeTemplatesIfStale();
    std::vector<const CBlk000TemplateRow*> rows;
    for (const CBlk000TemplateRow& row : m_blk000Rows)
        rows.push_back(&row);
    return rows;
}

// Null means that no links were taken for the block, which is not the same as an empty set. The
// pointer goes into the map itself: a change made through it is what the next save stores, and it
// dies when RemoveEntries or ForgetClosing drops the entry.
CBlk000RowLinks* CAppendixWork::GetRowLinks(const CBlk000& block)
{
    auto it = m_links.find(block.GetId());
    return it == m_links.end() ? nullptr : &it->second;
}

std::vector<CBlk000*> CAppendixWork::GetMainAppendices()
{
    std::vector<CBlk000*> out;
    for (int i = 0; i < m_blocks.GetBlockCount(kMainAppendixType); ++i)
        if (auto* main = dynamic_cast<CBlk000*>(m_blocks.GetBlockData(kMainAppendixType, i)))
            out.push_back(main);
    return out;
}

int CAppendixWork::GetRegime() const
{
    return m_closing.m_framework;
}

std::string CAppendixWork::GetCompanyName() const
{
    return m_closing.GetCompanyName();
}

std::string CAppendixWork::GetOrganisationNumber() const
{
    return m_closing.GetOrganisationNumber();
}

CPDate CAppendixWork::GetClosingEndDate() const
{
    return m_closing.m_yearEnd[0];
}

CPDate CAppendixWork::GetPreviousEndDate() const
{
    return m_closing.m_yearEnd[1];
}

// True for a main appendix with no linked row and no entry nested under it; a block without a node
// in the tree gives false.
bool CAppendixWork::IsUnlinkedLeaf(const CBlk000& block) const
{
    const CTreeNodePtrList& nodes = m_tree.Nodes();
    const CBilageNodeInfo* node = NodeOfBlock(nodes, kMainAppendixType, block.GetId());
    if (!node)
        return false;
    // The links the block holds are the current ones; the node's are those saved.
    auto held = m_links.find(block.GetId());
    if (held != m_links.end() ? !held->second.IsEmpty() : node->HasAnyLink())
        return false;
    const CNodeInfo* next = nodes.GetNext(node);
    // The tree is a flat list in which a child follows its parent at a greater level. A node at
    // level 3 followed by one at level 4 has a child; followed by level 3 or 2 it is a leaf.
    if (next && next->m_kind != kNodeEnd)
        return node->m_level >= next->m_level;
    return node->m_blockType == kMainAppendixType;
}

// A line without a node gives the default entry. For a line with a block the appendix number
// follows the text after a tab, so heading "Kassa" with number 3 becomes "Kassa", tab, "3".
CAppendixEntry CAppendixWork::GetEntry(int line) const
{
    CAppendixEntry entry;
    const CNodeInfo* base = m_tree.Nodes().GetAt(line);
    if (!base)
        return entry;
    entry.level = base->m_level;
    entry.text = base->m_text;
    entry.documentNode = base->m_kind == kNodeDocument;
    if (base->m_kind == kNodeEnd)
        entry.entryKind = kAppendixEntryGroupEnd;
    if (const auto* node = dynamic_cast<const CBilageNodeInfo*>(base))
    {
        entry.appendixKind = node->m_appendixKind;
        if (node->m_blockType > 0)
        {
            entry.entryKind = kAppendixEntryBlock;
            entry.blockType = node->m_blockType;
            entry.blockId = node->m_blockId;
            if (auto* appendix = dynamic_cast<CBlkData2*>(node->GetBlock(&m_blocks)))
                entry.text += "\t" + appendix->AppendixNumber().GetText();
        }
    }
    return entry;
}

void CAppendixWork::SetSelectedLine(int line)
{
    // A line outside the list clears the selection (-1) instead of keeping the old one.
    m_selectedLine = line >= 0 && line < GetEntryCount() ? line : -1;
}

// When no node has this block, the selection stays as it was.
void CAppendixWork::SelectBlockNode(int type, int blockId)
{
    const CTreeNodePtrList& nodes = m_tree.Nodes();
    for (int i = 0; i < nodes.GetCount(); ++i)
        if (const auto* node = dynamic_cast<const CBilageNodeInfo*>(nodes.GetAt(i));
            node && node->m_blockType == type && node->m_blockId == blockId)
        {
            m_selectedLine = i;
            return;
        }
}

void CAppendixWork::RemoveEntries(int firstLine, int count)
{
    CTreeNodePtrList& nodes = m_tree.Nodes();
    for (int i = firstLine + count - 1; i >= firstLine; --i)
        if (CNodeInfo* node = nodes.GetAt(i))
        {
            // Fill leaves a block with an entry alone, so an entry left behind would pass the old
            // links on to a later block with the same id.
            if (const auto* appendix = dynamic_cast<const CBilageNodeInfo*>(node))
                m_links.erase(appendix->m_blockId);
            nodes.RemoveNode(node, true);
        }
}

void CAppendixWork::Renumber()
{
    // The printed numbering counts what "only used" shows; the tree's own
    // selection comes back at once.
    const int shown = AppendixSelection;
    // While somebody holds the printed numbering, each renumbering uses it, also one that Fill
    // starts in the meantime.
    if (!m_printedNumbering.expired())
        AppendixSelection = 3;
    RefreshAppendixNumbers(m_tree.Nodes(), m_host, m_closing.m_mainAppendicesNumbered.GetValue() != 0);
    AppendixSelection = shown;
}

// Callers at the same time share one hold, and the printed numbering ends when the last of them
// lets go. The work itself keeps only a weak pointer, so it does not prolong the hold.
std::shared_ptr<void> CAppendixWork::HoldPrintedNumbering()
{
    std::shared_ptr<void> hold = m_printedNumbering.lock();
    if (!hold)
    {
        const std::weak_ptr<CAppendixWork*> self = m_self;
        // The deleter does not delete the work; it numbers the tree anew. The weak pointer has
        // already expired when it runs, so Renumber then follows the tree's own selection. Going
        // through m_self lets a hold that outlives the work end without touching it.
        hold = std::shared_ptr<void>(this, [self](void*) {
            if (const std::shared_ptr<CAppendixWork*> work = self.lock())
                (*work)->Renumber();
        });
        m_printedNumbering = hold;
    }
    // After the weak pointer is set, since Renumber looks at it to choose the numbering.
    Renumber();
    return hold;
}

void CAppendixWork::EnsureOleDocument()
{
    if (!m_ole.IsInitialised())
        m_ole.NewDocument();
}

void CAppendixWork::ReleaseOleItem(int blockId)
{
    m_ole.DeleteItem(static_cast<std::uint32_t>(blockId));
}

// Answers the total first and the finished ones second: three posts with ready 1, 0 and 1 give {3,
// 2}. Without an action store, or with a negative id, both are 0.
std::pair<int, int> CAppendixWork::CountAppendixActions(int blockId) const
{
    auto* actions = dynamic_cast<CActionsSection*>(m_closing.Hooks().actions);
    if (!actions || blockId < 0)
        return {0, 0};
    const CBilageAtgardHanterare& store = actions->Appendix();
    const int total = store.CountPostsForAppendix(blockId);
    int done = 0;
    for (int n = 0; n < total; ++n)
        if (const CAtgardPost* post = store.GetPostForAppendix(blockId, n); post && post->ready == 1)
            ++done;
    return {total, done};
}

std::vector<CBlk000ActionItem> CAppendixWork::GetActionItems(int blockId) const
{
    std::vector<CBlk000ActionItem> items;
    auto* actions = dynamic_cast<CActionsSection*>(m_closing.Hooks().actions);
    if (!actions || blockId < 0)
        return items;
    const CBilageAtgardHanterare& store = actions->Appendix();
    const int total = store.CountPostsForAppendix(blockId);
    for (int n = 0; n < total; ++n)
        if (const CAtgardPost* post = store.GetPostForAppendix(blockId, n))
        {
            CBlk000ActionItem item;
            item.check = post->text;
            item.ready = post->ready == 1;
            // A post without a date leaves the item's date at its default.
            if (post->date.HasValue())
                item.readyDate = post->date;
            item.signature = post->signature;
            item.comment = post->comment;
            item.reference = post->reference;
            item.previousComment = post->previousComment;
            item.previousReference = post->previousReference;
            items.push_back(std::move(item));
        }
    return items;
}

void CAppendixWork::RemoveLinkedActions(int blockId)
{
    if (m_removeLinkedActions)
        m_removeLinkedActions(blockId);
}

// Lets the block run its own preparations before it is deleted; the deletion itself is not done
// here. A block that is not found, or is of another type, passes both casts as null and nothing
// happens.
void CAppendixWork::PrepareBlockDelete(int type, int blockId)
{
    CBlkData* block = FindBlock(type, blockId);
    if (auto* main = dynamic_cast<CBlk000*>(block))
        main->OnBeforeDelete();
    else if (auto* linked = dynamic_cast<CBlkLinkBilaga*>(block))
        linked->OnBeforeDelete();
}

namespace
{
// Made at the first call and owned here until DetachAppendixWork or the end of the program.
std::unique_ptr<CAppendixWork>& AttachedWork()
{
    static std::unique_ptr<CAppendixWork> work;
    return work;
}
} // namespace

CAppendixWork* AttachAppendixWork(CBokfData& closing)
{
    std::unique_ptr<CAppendixWork>& work = AttachedWork();
    // Attaching the same closing again gives back the same work, with its links and selection
    // kept.
    if (work && &work->Closing() == &closing)
        return work.get();
    auto* blocks = dynamic_cast<CBlkCollection*>(closing.Hooks().blocks);
    auto* accounts = dynamic_cast<CKontoHanterare*>(closing.Hooks().accounts);
    // Checked before the old work is let go, so a closing that lacks blocks or accounts leaves the
    // earlier work attached.
    if (!blocks || !accounts)
        return nullptr;
    // The old work must be gone before the new one is constructed. Assigning over it would destroy
    // it afterwards, and its destructor would then clear the default context that the new work had
    // just set.
    DetachAppendixWork();
    work = std::make_unique<CAppendixWork>(closing, *blocks, *accounts);
    // The side file of the embedded objects goes into the first free slot; slots already in use
    // are left alone.
    for (IClosingSideFile*& slot : closing.Hooks().sideFiles)
        if (!slot)
        {
            slot = &work->OleSideFile();
            break;
        }
    return work.get();
}

void DetachAppendixWork()
{
    std::unique_ptr<CAppendixWork>& work = AttachedWork();
    if (!work)
        return;
    // The slots point to a side file reached through the work, so they are emptied before it is
    // destroyed. Both this loop and the destructor use the closing, which must therefore still
    // exist.
    for (IClosingSideFile*& slot : work->Closing().Hooks().sideFiles)
        if (slot == &work->OleSideFile())
            slot = nullptr;
    work.reset();
}
