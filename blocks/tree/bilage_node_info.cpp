/*
 * Holds what an appendix node adds to a plain tree node: references to its block and its parent,
 * and links to template rows, with their file format, icons, visibility and numbering. Blocks are
 * looked up by type and id at each use, so a node can exist without its block. Visibility depends
 * on the shared AppendixSelection, and a sub-appendix follows the node that owns it. Numbering
 * asks the same visibility test, so the numbers reflect the selection in force when
 * RefreshAppendixNumbers last ran.
 */
#include "blocks/tree/bilage_node_info.h"

#include <algorithm>
#include <map>
#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2.h"
#include "blocks/ready_mark_text.h"
#include "closing/tree/tree_node_list.h"
#include "util/file/cache_file.h"

// 0 leaves both parts visible, 1 keeps the balance-sheet part and 2 the income-statement part.
// IsShown reads it on each call.
int AppendixSelection = 0;

// Group nodes are recognised by these exact texts, which are also stored with the tree. Changing
// one means that groups in trees already saved are no longer found, unless they are renamed on the
// way in.
const char kBrGroupText[] = "BR Tamrellsbilagor";
const char kRrGroupText[] = "RR Tamrellsbilagor";

namespace
{
const char kOldGroupText[] = "Tamrellsbilagor";

std::string WithoutCrLf(const std::string& text, const char* replacement)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, "\r\n") == 0)
        {
            out += replacement;
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}
} // namespace

CBilageNodeInfo::CBilageNodeInfo()
{
    ClearLinks();
}

CBilageNodeInfo::CBilageNodeInfo(int level, const std::string& text, int kind, bool expanded, int id)
    : CNodeInfo(level, text, kind, expanded, id)
{
    ClearLinks();
}

// Turns a type number from an older file into the current one. The steps run from the oldest
// change to the newest, so a file of version 10 passes through all three. Numbers not listed stay
// as they are.
int CBilageNodeInfo::RenumberBlockType(int type, int version)
{
    if (version <= 16)
    {
        // The else keeps a type from moving twice: an old 61 becomes 62 and stops there, while an
        // old 62 becomes 63.
        if (type == 62)
            type = 63;
        else if (type == 61)
            type = 62;
    }
    if (version <= 22)
    {
        static constexpr std::pair<int, int> kMoves[] = {{9, 85},  {13, 82}, {14, 83}, {28, 84},
                                                         {34, 86}, {36, 87}, {37, 88}};
        for (const auto& [from, to] : kMoves)
            if (type == from)
            {
                type = to;
                break;
            }
    }
    if (version <= 63 && type == 81)
        type = 97;
    return type;
}

// Reads the fields in the order Write stores them; a change in one needs the same change in the
// other. Both type fields are renumbered, since a parent type ages just as the block type does.
bool CBilageNodeInfo::Read(CPCacheFile& file)
{
    if (!CNodeInfo::Read(file))
        return false;
    const int version = file.GetVersion();
    m_blockType = RenumberBlockType(file.ReadInt(), version);
    m_blockId = file.ReadInt();
    m_englishText = file.ReadString();
    m_parentType = RenumberBlockType(file.ReadInt(), version);
    m_parentId = file.ReadInt();
    // Slots the file has no value for must read as unlinked (-1).
    ClearLinks();
    const int count = file.ReadInt();
    for (int i = 0; i < count && file.IsOk(); ++i)
    {
        const int value = file.ReadInt();
        // Values beyond the slots are read and dropped, so the appendix kind after them is still
        // read from the right place.
        if (i < kRowLinkCount)
            m_rowLinks[i] = value;
    }
    m_appendixKind = file.ReadInt();
    // Older files can hold line breaks in the node text; they become blanks, as in the text of a
    // newly made main appendix.
    if (version < 48)
        m_text = WithoutCrLf(m_text, " ");
    return file.IsOk();
}

bool CBilageNodeInfo::Write(CPCacheFile& file) const
{
    if (!CNodeInfo::Write(file))
        return false;
    file.WriteInt(m_blockType);
    file.WriteInt(m_blockId);
    file.WriteString(m_englishText);
    file.WriteInt(m_parentType);
    file.WriteInt(m_parentId);
    // The count is stored before the links, so a reader with another number of slots can still
    // find the field that follows.
    file.WriteInt(kRowLinkCount);
    for (int link : m_rowLinks)
        file.WriteInt(link);
    file.WriteInt(m_appendixKind);
    return file.IsOk();
}

CBlkData* CBilageNodeInfo::GetBlock(const CBlkCollection* blocks) const
{
    if (!blocks || m_blockType <= 0)
        return nullptr;
    return blocks->FindBlockById(m_blockType, m_blockId);
}

// The type picks a set of four icons, and the state of the block picks one of them: no block,
// ready, changed, or none of these.
int CBilageNodeInfo::GetIcon(const CAppendixTreeHost& host) const
{
    if (m_blockType == -1)
        return 0;
    struct Icons
    {
        int missing, ready, changed, other;
    };
    Icons icons{267, 324, 325, 267};
    CBlkData* block = GetBlock(host.blocks);
    switch (m_blockType)
    {
    case kMainAppendixType: icons = {266, 318, 319, 266}; break;
    case kPaperAppendixType: icons = {268, 953, 954, 268}; break;
    case kOleAppendixType: icons = {265, 951, 952, 265}; break;
    case kExternalDocumentType:
    {
        // Without a block or a callback the kind is 0, which falls to the last of the three sets.
        const int kind = block && host.documentKind ? host.documentKind(*block) : 0;
        icons = kind == 1 ? Icons{265, 960, 959, 959} : kind == 2 ? Icons{265, 957, 956, 956} : Icons{265, 963, 962, 962};
        break;
    }
    default: break;
    }
    if (!block)
        return icons.missing;
    auto* appendix = dynamic_cast<CBlkData2*>(block);
    // Only a mark with a text (ready or changed) has an icon of its own.
    if (!appendix || !HasStatusText(appendix->Status()))
        return icons.other;
    return appendix->Status().GetState() == 1 ? icons.ready : icons.changed;
}

int CBilageNodeInfo::GetActionIcon(const CAppendixTreeHost& host) const
{
    if (!host.actions)
        return 0;
    const auto [total, done] = host.actions(m_blockId);
    if (total <= 0)
        return 0;
    // Three actions with two done give 279, and three with three done give 955.
    return done < total ? 279 : 955;
}

void CBilageNodeInfo::ClearLinks()
{
    std::fill(std::begin(m_rowLinks), std::end(m_rowLinks), -1);
}

// Fills the first free slot. When all are in use the new link is dropped without notice, and a row
// already linked is not detected.
void CBilageNodeInfo::AddLink(int rowId)
{
    for (int& link : m_rowLinks)
        if (link == -1)
        {
            link = rowId;
            return;
        }
}

bool CBilageNodeInfo::HasAnyLink() const
{
    return std::any_of(std::begin(m_rowLinks), std::end(m_rowLinks), [](int link) { return link != -1; });
}

bool CBilageNodeInfo::HasLink(int rowId) const
{
    return std::find(std::begin(m_rowLinks), std::end(m_rowLinks), rowId) != std::end(m_rowLinks);
}

void CBilageNodeInfo::RemoveLink(int rowId)
{
    // Removes one occurrence and then closes the gap, so the links stay at the front.
    for (int& link : m_rowLinks)
        if (link == rowId)
        {
            link = -1;
            break;
        }
    PackLinks();
}

void CBilageNodeInfo::PackLinks()
{
    // The order of the links is kept, because slot 0 has a meaning of its own: 5, -1, 7 becomes 5,
    // 7, -1.
    std::stable_partition(std::begin(m_rowLinks), std::end(m_rowLinks), [](int link) { return link != -1; });
}

namespace
{
// Not owned: whoever sets the host must keep it alive until another one or null is set.
const CAppendixTreeHost* g_treeHost = nullptr;
}

void SetAppendixTreeHost(const CAppendixTreeHost* host)
{
    g_treeHost = host;
}

const CAppendixTreeHost* GetAppendixTreeHost()
{
    return g_treeHost;
}

bool CBilageNodeInfo::IsShownIn(const CTreeNodePtrList& list, int flag) const
{
    return IsShown(list, flag != 0, g_treeHost ? *g_treeHost : CAppendixTreeHost{});
}

// A main appendix is judged by selection, children and use; this happens when forced or when a
// part is selected. Other nodes ask their owner first, and group headings are hidden when the
// other part is selected.
bool CBilageNodeInfo::IsShown(const CTreeNodePtrList& tree, bool force, const CAppendixTreeHost& host) const
{
    if ((force || AppendixSelection != 0) && m_blockType == kMainAppendixType)
    {
        CBlkData* block = GetBlock(host.blocks);
        if (!block)
            return true;
        // The links must reach the block before the questions below are asked about it. This packs
        // the node's own slots, so a call on a const node can still reorder them.
        if (host.hasTakenRowLinks && !host.hasTakenRowLinks(*block))
        {
            auto* self = const_cast<CBilageNodeInfo*>(this);
            self->PackLinks();
            if (host.takeRowLinks)
                host.takeRowLinks(*block, m_rowLinks, kRowLinkCount);
        }
        const bool balanceSheet = host.isBalanceSheetNode && host.isBalanceSheetNode(*this);
        if ((AppendixSelection == 1 && !balanceSheet) || (AppendixSelection == 2 && balanceSheet))
            return false;
        // A deeper node directly after this one is a sub-appendix, and a main appendix with
        // sub-appendices is shown even if it is not in use itself.
        const CNodeInfo* next = tree.GetNext(this);
        if (next && next->m_kind != kNodeEnd && next->m_level > m_level)
            return true;
        return host.isInUse && host.isInUse(*block);
    }
    if (m_parentId != -1)
    {
        for (int i = 0; i < tree.GetCount(); ++i)
        {
            auto* owner = dynamic_cast<const CBilageNodeInfo*>(tree.GetAt(i));
            // The node itself is passed over, as one that matched its own parent id would
            // otherwise call itself without end.
            if (owner && owner != this && owner->HasId(m_parentId))
                return owner->IsShown(tree, force, host);
        }
    }
    if (AppendixSelection == 1 && IsRrGroupNode(this))
        return false;
    if (AppendixSelection == 2 && IsBrGroupNode(this))
        return false;
    return true;
}

CBilageNodeInfo* AsAppendixNode(CNodeInfo* node)
{
    return dynamic_cast<CBilageNodeInfo*>(node);
}

bool IsBrGroupNode(const CNodeInfo* node)
{
    return node && node->m_level == 0 && node->m_text == kBrGroupText;
}

bool IsRrGroupNode(const CNodeInfo* node)
{
    return node && node->m_level == 0 && node->m_text == kRrGroupText;
}

bool HasRrGroupNode(const CTreeNodePtrList& tree)
{
    const CNodeInfo* first = tree.GetFirst();
    if (!first || first->m_kind == kNodeEnd)
        return false;
    // Checks the first node and its next sibling, so the income-statement group has to be one of
    // the first two top-level nodes to be found.
    return IsRrGroupNode(first) || IsRrGroupNode(tree.GetNextSibling(first));
}

namespace
{
CBilageNodeInfo* AddGroupNode(CTreeNodePtrList& tree, const char* text)
{
    auto node = std::make_unique<CBilageNodeInfo>(0, text, kNodeRoot, true, 1);
    node->m_appendixKind = kAppendixKindGroup;
    CBilageNodeInfo* raw = node.get();
    tree.Append(std::move(node));
    return raw;
}
} // namespace

CBilageNodeInfo* AddBrGroupNode(CTreeNodePtrList& tree)
{
    return AddGroupNode(tree, kBrGroupText);
}

CBilageNodeInfo* AddRrGroupNode(CTreeNodePtrList& tree)
{
    return AddGroupNode(tree, kRrGroupText);
}

// The heading gets blanks for line breaks, a form that RowTextIsHeading accepts, so re-linking can
// later find the row from the heading. The row id goes into the first link slot; the node's own id
// is 1 for all of them.
std::unique_ptr<CBilageNodeInfo> MakeMainAppendixNode(const std::string& rowText, int rowId)
{
    auto node = std::make_unique<CBilageNodeInfo>(1, WithoutCrLf(rowText, " "), kNodeDocument, false, 1);
    node->m_blockType = kMainAppendixType;
    node->m_appendixKind = kAppendixKindBlock;
    node->m_rowLinks[0] = rowId;
    return node;
}

bool RenameOldFirstHeading(CTreeNodePtrList& tree)
{
    if (tree.IsEmpty())
        return false;
    CNodeInfo* first = tree.GetAt(0);
    if (first->m_text == kOldGroupText)
        first->m_text = kBrGroupText;
    // Tells that the tree has nodes, not that a heading was changed.
    return true;
}

namespace
{
// Numbers the nodes below a heading, such as 1, 2, 2.1. Blocks that already report an appendix
// number keep it, and generated numbers step around those. The tree and host are held by reference
// and must outlive the object.
class CNumbering
{
public:
    CNumbering(const CTreeNodePtrList& tree, const CAppendixTreeHost& host, bool includeMain)
        : m_tree(tree), m_host(host), m_includeMain(includeMain)
    {
        // Collected before any number is given out, so a fixed number further down the tree is
        // already known when the first ones are made.
        for (int i = 0; i < tree.GetCount(); ++i)
            if (CBlkData2* block = BlockOf(tree.GetAt(i)); block && block->HasAppendixNumber())
                m_manual[block->AppendixNumber().GetText()] = block;
    }

    // Returns the last number used, so that the caller can carry on from it.
    int NumberSubtree(const CNodeInfo* parent, int counter)
    {
        const CNodeInfo* node = m_tree.GetNext(parent);
        while (node && node->m_kind != kNodeEnd && !Shown(node))
            node = m_tree.GetNext(node);
        while (node && node->m_kind != kNodeEnd && node->m_level > parent->m_level)
        {
            const auto* appendix = dynamic_cast<const CBilageNodeInfo*>(node);
            const bool main = appendix && appendix->m_blockType == kMainAppendixType;
            // Main appendices that are left out, and hidden nodes, lose any generated number so
            // that no old one lingers.
            if ((!m_includeMain && main) || !Shown(node))
            {
                if (CBlkData2* block = BlockOf(node); block && !block->HasAppendixNumber())
                    block->SetAppendixNumber(std::string());
            }
            else if (node->m_level == parent->m_level + 1
                     || (!m_includeMain && parent->m_kind == kNodeRoot && node->m_level == 2))
            {
                // Reached for direct children. With main appendices left out, level 2 nodes under
                // a group count as well, so they are numbered in one run across all main
                // appendices.
                counter = NumberNode(parent, node, counter);
                // The children start again from 1 under this node. The loop still walks over them
                // afterwards, but their level keeps them from being numbered twice.
                NumberSubtree(node, 0);
            }
            node = m_tree.GetNext(node);
        }
        return counter;
    }

private:
    CBlkData2* BlockOf(const CNodeInfo* node) const
    {
        const auto* appendix = dynamic_cast<const CBilageNodeInfo*>(node);
        return appendix ? dynamic_cast<CBlkData2*>(appendix->GetBlock(m_host.blocks)) : nullptr;
    }

    bool Shown(const CNodeInfo* node) const
    {
        const auto* appendix = dynamic_cast<const CBilageNodeInfo*>(node);
        return !appendix || appendix->IsShown(m_tree, false, m_host);
    }

    int NumberNode(const CNodeInfo* parent, const CNodeInfo* node, int counter)
    {
        CBlkData2* block = BlockOf(node);
        // The counter comes back unchanged, so such a node uses up no number.
        if (!block || block->HasAppendixNumber())
            return counter;
        const auto* parentAppendix = dynamic_cast<const CBilageNodeInfo*>(parent);
        std::string prefix;
        const bool parentMain = parentAppendix && parentAppendix->m_blockType == kMainAppendixType;
        if (!(parent->m_kind == kNodeRoot || (!m_includeMain && parentMain)))
        {
            CBlkData2* parentBlock = BlockOf(parent);
            if (!parentBlock)
                return counter;
            // A parent numbered 2 gives its children 2.1, 2.2 and so on. Directly under a group
            // there is no prefix.
            prefix = parentBlock->AppendixNumber().GetText();
        }
        std::string candidate;
        // With 2 already fixed elsewhere, the number after 1 is 3.
        do
        {
            ++counter;
            candidate = prefix.empty() ? std::to_string(counter) : prefix + "." + std::to_string(counter);
        } while (m_manual.count(candidate));
        block->SetAppendixNumber(candidate);
        return counter;
    }

    const CTreeNodePtrList& m_tree;
    const CAppendixTreeHost& m_host;
    bool m_includeMain;
    std::map<std::string, CBlkData2*> m_manual;
};
} // namespace

void RefreshAppendixNumbers(const CTreeNodePtrList& tree, const CAppendixTreeHost& host, bool includeMain)
{
    const CNodeInfo* first = tree.GetFirst();
    if (!first || first->m_kind == kNodeEnd || tree.IsEmpty())
        return;
    CNumbering numbering(tree, host, includeMain);
    const int counter = numbering.NumberSubtree(first, 0);
    const CNodeInfo* second = tree.GetNextSibling(first);
    // The second group continues the count: if the first ends at 7, this one starts at 8.
    if (second && second->m_kind != kNodeEnd)
        numbering.NumberSubtree(second, counter);
}
