/*
 * Builds the appendix tree from the two templates, gives its nodes their blocks, re-links main
 * appendices when the templates change, and flattens the tree into lines for display. A node is
 * made first and its block after it, because the block copies the node's text and the two must end
 * up with the same id. Row links are kept in the nodes and handed to the blocks through the host's
 * takeRowLinks. Templates and callbacks in the build settings may be absent; the step that needs
 * them is then skipped.
 */
#include "blocks/tree/appendix_tree.h"

#include "util/file/cache_file.h"

#include <algorithm>
#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2.h"
#include "util/value/char_case.h"

namespace
{
// The shared empty list lets callers loop over an absent template without a test. It is static
// because the returned reference must outlive the call.
const CTemplateRows& RowsOr(const CTemplateRows* rows)
{
    static const CTemplateRows kNone;
    return rows ? *rows : kNone;
}

// Appends a main appendix for the row and gives it its block.
void AppendMainAppendix(CTreeNodePtrList& tree, const CTemplateRow& row, const CAppendixTreeBuild& build)
{
    auto node = MakeMainAppendixNode(row.text, row.id);
    // Taken before the move: the tree then owns the node, but the object itself stays where it is,
    // so the reference can still be used below.
    CBilageNodeInfo& added = *node;
    tree.Append(std::move(node));
    const int index = CreateAppendixBlock(added, build);
    CBlkCollection* blocks = build.host.blocks;
    // A fresh node has its row id in slot 0 and -1 in the others, so a count of 1 hands over all
    // its links.
    if (blocks && index >= 0 && index < blocks->GetBlockCount(kMainAppendixType) && build.host.takeRowLinks)
        build.host.takeRowLinks(*blocks->GetBlockData(kMainAppendixType, index), added.m_rowLinks, 1);
}

CBilageNodeInfo* NodeOfBlock(const CTreeNodePtrList& tree, int blockId)
{
    for (int i = 0; i < tree.GetCount(); ++i)
        if (auto* node = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(i)); node && node->HasId(blockId))
            return node;
    return nullptr;
}

// The block's own heading goes first and the node's text is the fallback, for a block of another
// class or one with an empty heading.
std::string HeadingOf(CBlkData& block, const CBilageNodeInfo& node)
{
    if (auto* appendix = dynamic_cast<CBlkData2*>(&block))
        if (!appendix->Heading().GetText().empty())
            return appendix->Heading().GetText();
    return node.m_text;
}

// Rows of the template with the id whose text (without line breaks) is the heading.
int RowsWithIdAndText(const CTemplateRows& rows, int id, const std::string& heading)
{
    int count = 0;
    for (const CTemplateRow& row : rows)
        if (row.id == id && RowTextIsHeading(row.text, heading))
            ++count;
    // Several hits in one template count as 1, so the sum over both templates tells whether one
    // template, both or neither has the row.
    return count > 0 ? 1 : 0;
}
} // namespace

bool CAppendixTree::Save(CPCacheFile& file)
{
    // The hook must run before the write, since it may change the links that the nodes are about
    // to store.
    if (m_beforeSave)
        m_beforeSave();
    return m_nodes.Write(file);
}

bool CAppendixTree::Load(CPCacheFile& file)
{
    m_readVersion = file.GetVersion();
    // The factory makes each node an appendix node, so its own Read takes in the block, parent and
    // link fields that follow the plain node fields.
    return m_nodes.Read(file, [] { return std::make_unique<CBilageNodeInfo>(); });
}

void EnsureAppendixTree(CTreeNodePtrList& tree, const CAppendixTreeBuild& build)
{
    // True for any tree that has nodes, renamed or not, so an existing tree is never built a
    // second time.
    if (RenameOldFirstHeading(tree))
        return;
    BuildBrAppendixNodes(tree, build);
    // The balance-sheet build already adds the income-statement part when the option is on. Where
    // no built mark is supplied this runs again, and then finds the heading and the row links in
    // place and adds nothing more.
    if (build.createIncomeStatementAppendices && !(build.incomeStatementBuilt && *build.incomeStatementBuilt))
        BuildRrAppendixNodes(tree, build);
}

int BuildBrAppendixNodes(CTreeNodePtrList& tree, const CAppendixTreeBuild& build)
{
    AddBrGroupNode(tree);
    for (const CTemplateRow& row : RowsOr(build.balanceSheet))
        if (IsAccountBearingRow(row))
            AppendMainAppendix(tree, row, build);
    if (build.createIncomeStatementAppendices)
        BuildRrAppendixNodes(tree, build);
    return 1;
}

int BuildRrAppendixNodes(CTreeNodePtrList& tree, const CAppendixTreeBuild& build)
{
    if (!HasRrGroupNode(tree))
        AddRrGroupNode(tree);
    for (const CTemplateRow& row : RowsOr(build.incomeStatement))
    {
        if (!IsAccountBearingRow(row))
            continue;
        // A row already summarised by a main appendix (of this build or an
        // earlier one) gets no second one.
        bool linked = build.rowHasMainAppendix && build.rowHasMainAppendix(row.id);
        // The tree is searched anew for each row, so nodes appended earlier in this loop count
        // too. Links hold bare row ids: a main appendix linked to the same id counts whichever
        // template it was made from.
        for (int i = 0; i < tree.GetCount() && !linked; ++i)
        {
            auto* node = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(i));
            linked = node && node->m_blockType == kMainAppendixType && node->HasLink(row.id);
        }
        if (!linked)
            AppendMainAppendix(tree, row, build);
    }
    // Set even when no row gave an appendix, as the mark records that the part was built, not that
    // it has content.
    if (build.incomeStatementBuilt)
        *build.incomeStatementBuilt = true;
    return 1;
}

CBilageNodeInfo* AddBondLoansNode(CTreeNodePtrList& tree)
{
    auto node = std::make_unique<CBilageNodeInfo>(1, "Obligationslån", kNodeDocument, false, kBondLoansRowId);
    node->m_englishText = "Bond loans";
    node->m_blockType = kMainAppendixType;
    node->m_appendixKind = kAppendixKindBlock;
    node->m_rowLinks[0] = kBondLoansRowId;
    // Kept for the return value, because the node pointer is empty once the tree has taken it
    // over. The tree owns the node; callers must not delete it.
    CBilageNodeInfo* raw = node.get();
    for (int i = 0; i < tree.GetCount(); ++i)
        if (tree.GetAt(i)->m_text == "Övriga skulder")
        {
            // The match is on the exact text, and the first such node wins. The new node goes
            // directly after it, whatever comes next in the tree.
            tree.InsertAfter(std::move(node), tree.GetAt(i));
            return raw;
        }
    tree.Append(std::move(node));
    return raw;
}

int CreateAppendixBlock(CBilageNodeInfo& node, const CAppendixTreeBuild& build)
{
    CBlkCollection* blocks = build.host.blocks;
    // Group headings have no block type above 0 and so end here without a block.
    if (!blocks || node.m_blockType <= 0)
        return -1;
    // The last argument is true for a node that has no block id yet. A node with an id keeps it,
    // and the block is given that id further down.
    const int index = blocks->CreateBlock(node.m_blockType, false, node.m_blockId == -1);
    CBlkData* block = index < 0 ? nullptr : blocks->GetBlockData(node.m_blockType, index);
    if (!block)
        return -1;
    block->SetTreeHeading(node.m_text);
    if (auto* appendix = dynamic_cast<CBlkData2*>(block))
    {
        appendix->Heading().SetTextQuiet(node.m_text);
        appendix->RefreshHeaderCells();
        appendix->StampPreparedByAndDate();
    }
    // Runs before the ids are settled, so a set-up that reads the node's block id can still see -1
    // here.
    if (build.setUpBlock)
        build.setUpBlock(*block, node);
    // A node that already has an id passes it on to the new block, so sub-appendices that name it
    // as their parent still find it. A new node takes the block's id instead.
    if (node.m_blockId != -1)
        block->SetId(node.m_blockId);
    else
        node.m_blockId = block->GetId();
    // Main appendices stop here: they have no parent block to attach to.
    if (node.m_blockType == kMainAppendixType)
    {
        if (build.initMainAppendix)
            build.initMainAppendix(*block);
        return index;
    }
    if (node.m_parentType > 0)
    {
        // The node stores its parent by id, while the block wants the parent's index within its
        // type. A parent whose block does not exist yet is left unset, so parents should come
        // before their children.
        const int parentIndex = blocks->FindBlockIndex(node.m_parentType, node.m_parentId);
        if (parentIndex >= 0)
            block->SetParent(node.m_parentType, parentIndex);
    }
    return index;
}

void CreateMissingBlocks(CTreeNodePtrList& tree, const CAppendixTreeBuild& build)
{
    CBlkCollection* blocks = build.host.blocks;
    if (!blocks)
        return;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        CNodeInfo* base = tree.GetAt(i);
        // The end node closes the list; what follows it is not handled.
        if (base->m_kind == kNodeEnd)
            break;
        auto* node = dynamic_cast<CBilageNodeInfo*>(base);
        if (!node || base->m_kind != kNodeDocument || node->m_blockType <= 0 || node->GetBlock(blocks))
            continue;
        const int index = CreateAppendixBlock(*node, build);
        // All slots are passed, not just the first as for a fresh node, since a node read from
        // file may be linked to several rows.
        if (node->m_blockType == kMainAppendixType && index >= 0 && build.host.takeRowLinks)
            if (CBlkData* block = blocks->GetBlockData(kMainAppendixType, index))
                build.host.takeRowLinks(*block, node->m_rowLinks, kRowLinkCount);
    }
    // Comes last so that it covers the blocks made in the loop.
    blocks->AssignMissingIds();
}

// Goes through the main appendix blocks in block order, not tree order. When re-linking, each row
// found is added to `taken`, so an earlier block wins a row that a later one could also claim.
// Without re-linking `taken` is only read, to pick out the appendices to report.
CRelinkMessages RelinkMainAppendices(CTreeNodePtrList& tree, const CAppendixTreeBuild& build,
                                     std::vector<int>& taken, bool relink, int regime, bool digital)
{
    CRelinkMessages messages;
    if (regime == 2)
        messages.heading = digital ? "@fVid övergång till digital inlämning har kopplingen mellan "
                                     "balans-/resultaträkning och huvudbilagor ändrats."
                                   : "@fVid övergång till Mindre företag K2 har kopplingen mellan "
                                     "balans-/resultaträkning och huvudbilagor ändrats.";
    if (relink)
    {
        messages.heading += "@n";
        messages.entries.push_back(
            "Tamrellet innehåller tamrellsbilagor som inte automatiskt kan kopplas till en "
            "balans-/resultaträkningsrad.\n\nGenom att välja @fTamrellskontrollen@n så ser du vilka bilagor som "
            "inte är kopplade.\nDu kopplar huvudbilaga mot rätt balans-/resultaträkningsrad genom att markera "
            "aktuell huvudbilaga, välja @fÄndra@n och markera vilken/vilka balans-/resultaträkningsrader bilagan "
            "ska vara kopplad till. Du hittar alla huvudbilagor genom att välja @fUrval-Alla@n i Bilageträdet.");
    }
    else
        messages.heading += "\n\nSe över placeringen av underbilagor till följande huvudbilagor:@n";

    const CTemplateRows& br = RowsOr(build.balanceSheet);
    const CTemplateRows& rr = RowsOr(build.incomeStatement);
    CBlkCollection* blocks = build.host.blocks;
    const int count = blocks ? blocks->GetBlockCount(kMainAppendixType) : 0;
    for (int b = 0; b < count; ++b)
    {
        CBlkData* block = blocks->GetBlockData(kMainAppendixType, b);
        CBilageNodeInfo* node = block ? NodeOfBlock(tree, block->GetId()) : nullptr;
        if (!node)
            continue;
        // Packing first makes slots 0 and 1 enough to tell whether there is exactly one link.
        node->PackLinks();
        auto* appendix = dynamic_cast<CBlkData2*>(block);
        int principal = appendix ? appendix->GetLinkedTemplateRow() : -1;
        const std::string heading = HeadingOf(*block, *node);
        const bool single = node->m_rowLinks[0] != -1 && node->m_rowLinks[1] == -1;
        bool marked = false;
        for (int c = 0; c < kRowLinkCount; ++c)
        {
            // A copy of the old link: the slot below refers to the same element and may be
            // overwritten before the old value is compared.
            const int h = node->m_rowLinks[c];
            if (h == -1)
                continue;
            int& slot = node->m_rowLinks[c];
            if (relink)
            {
                // A sum of 1 means that exactly one template has this id with this heading. With 0
                // the row is gone or renamed, and with 2 the id is ambiguous, so both cases go to
                // the search by heading.
                const bool stays = single && c == 0
                                   && RowsWithIdAndText(br, h, heading) + RowsWithIdAndText(rr, h, heading) == 1;
                if (!stays)
                    slot = FindRowByHeading(br, rr, heading, taken);
                if (principal == h || c > 0)
                    principal = slot;
                // Links that stay are recorded too, otherwise a later appendix could be given the
                // same row.
                if (slot != -1)
                    taken.push_back(slot);
            }
            else if (!IsAccountRowId(br, h) && !IsAccountRowId(rr, h))
            {
                // Must be tested before the principal row is reset below, or the search would be
                // for -1. An appendix that loses no link is not tested and so not reported.
                if (std::find(taken.begin(), taken.end(), principal) != taken.end())
                    marked = true;
                if (principal == h)
                    principal = -1;
                slot = -1;
            }
        }
        // Dropped links leave gaps; packing moves the remaining ones to the front again.
        node->PackLinks();
        if (appendix)
            appendix->SetLinkedTemplateRow(principal);
        if (marked)
            messages.entries.push_back(heading);
    }
    // Re-linking is reported in any case, while dropping links shows a message only if some
    // appendix was marked.
    messages.show = !messages.entries.empty() || relink;
    return messages;
}

std::string FormatRelinkMessages(const CRelinkMessages& messages)
{
    if (!messages.show)
        return {};
    std::string text = messages.heading;
    for (const std::string& entry : messages.entries)
        text += "\n" + entry;
    return text;
}

const CBilageNodeInfo* NodeOfBlock(const CTreeNodePtrList& tree, int blockType, int blockId)
{
    for (int i = 0; i < tree.GetCount(); ++i)
        if (const auto* node = dynamic_cast<const CBilageNodeInfo*>(tree.GetAt(i));
            node && node->m_blockType == blockType && node->m_blockId == blockId)
            return node;
    return nullptr;
}

std::vector<CAppendixNavItem> CollectAppendixNavItems(const CTreeNodePtrList& tree, const CAppendixTreeHost& host)
{
    std::vector<CAppendixNavItem> items;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        const CNodeInfo* base = tree.GetAt(i);
        if (base->m_kind == kNodeEnd)
            break;
        const auto* node = dynamic_cast<const CBilageNodeInfo*>(base);
        // Follows the current selection without forcing, so a hidden main appendix takes its
        // sub-appendices out of the list as well.
        if (!node || !node->IsShown(tree, false, host))
            continue;
        CAppendixNavItem item;
        item.level = base->m_level;
        item.heading = base->m_text;
        item.group = base->m_kind == kNodeRoot;
        item.icon = node->GetIcon(host);
        item.actionIcon = node->GetActionIcon(host);
        // The index in the tree, which differs from the position in the result as soon as a node
        // has been skipped.
        item.nodeIndex = i;
        // A node whose block is missing still gets a line, but keeps -1 for type and id and has no
        // number.
        if (CBlkData* block = node->GetBlock(host.blocks))
        {
            item.blockType = node->m_blockType;
            item.blockId = node->m_blockId;
            if (auto* appendix = dynamic_cast<CBlkData2*>(block))
                item.number = appendix->AppendixNumber().GetText();
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::pair<std::string, int>> CollectAppendixChoices(const CTreeNodePtrList& tree,
                                                                const CAppendixTreeHost& host,
                                                                const std::string& filter, bool showAll)
{
    std::vector<std::pair<std::string, int>> lines;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        const auto* node = dynamic_cast<const CBilageNodeInfo*>(tree.GetAt(i));
        if (!node || node->m_blockType <= 0)
            continue;
        auto* block = dynamic_cast<CBlkData2*>(node->GetBlock(host.blocks));
        if (!block)
            continue;
        const std::string number = block->AppendixNumber().GetText();
        // Numbers come from the blocks, so appendices that numbering has left blank cannot be
        // chosen.
        if (number.empty())
            continue;
        // One hit is enough: the filter "2.1" finds an appendix by its number, and a word finds it
        // by its text.
        if (!showAll && !filter.empty() && FindNoCase(node->m_text, filter) == std::string::npos
            && FindNoCase(number, filter) == std::string::npos)
            continue;
        lines.emplace_back(number + "\t" + node->m_text, node->m_blockId);
    }
    return lines;
}
