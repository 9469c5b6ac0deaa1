/*
 * Checks a request to create or change an appendix and carries it out on the appendix tree and the
 * block collection together. ApplyAppendixRequest validates first, then takes one path: change an
 * entry, make one main appendix per row, make the ticked standard lines, or make a single sub,
 * paper or external appendix. A new node enters the tree before its block is made from it, and the
 * number and the preparer's stamp are set on the finished block. A row is taken from the other
 * main appendices before it is linked to a new owner. The tree is renumbered once, after the last
 * node has been made.
 */
#include "blocks/work/appendix_create.h"

#include <cerrno>
#include <filesystem>
#include <memory>

#include "blocks/assets/property_list.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"
#include "blocks/standard_list.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/tree/appendix_tree.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_tree_list.h"
#include "blocks/work/appendix_work.h"
#include "closing/appendix_delete.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
namespace fs = std::filesystem;

constexpr int kStrMaxMerged = 23732;
constexpr int kStrFileMissing = 23733;
constexpr int kStrWrongDocumentKind = 23734;
constexpr int kStrCopyFailed = 23735;
constexpr int kStrChooseParent = 23737;
constexpr int kStrTickARow = 23738;
constexpr int kStrGiveHeading = 23751;
constexpr int kStrChooseSubKind = 23752;

// The heading of the appendix that stands in the way of another of `code`:
// the tree's entry of the block of that type (of that property kind for the
// property lists); the standard name when the tree has none.
std::string ExistingAppendixHeading(CAppendixWork& work, int type, const std::string& code,
                                    const std::string& standardName)
{
    // The kinds of property list share a block type, so for these two types the type alone does
    // not identify the appendix; the kind read from the code must match as well.
    const bool property = type == kBlk127Type || type == kBlk129Type;
    const int kind = property ? ParsePropertyKind(type, code) : 0;
    CTreeNodePtrList& nodes = work.Tree().Nodes();
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        const CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i));
        if (!node || node->m_blockType != type)
            continue;
        const CBlkData* block = node->GetBlock(&work.Blocks());
        if (!block)
            continue;
        if (property)
        {
            const auto* list = dynamic_cast<const CBlkFastighetUB*>(block);
            if (!list || list->GetKind() != kind)
                continue;
        }
        // Only the part before the first tab is the heading. Without a tab, find answers npos and
        // substr takes the whole text.
        return node->m_text.substr(0, node->m_text.find('\t'));
    }
    return standardName;
}

bool IsMainKind(int kind)
{
    return kind == kCreateMainBalance || kind == kCreateMainIncome;
}

std::string WithArgument(int id, const std::string& argument)
{
    std::string text = LoadResString(id);
    // Only one mark is filled: the first "%s", or the first "%d" when there is no "%s". "Max %d"
    // with "20" gives "Max 20"; a text without marks comes back unchanged.
    for (const char* mark : {"%s", "%d"})
        if (const std::size_t at = text.find(mark); at != std::string::npos)
        {
            text.replace(at, 2, argument);
            break;
        }
    return text;
}

// The text without its leading no-break spaces and blanks.
std::string TrimLeading(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size())
    {
        if (text[at] == ' ')
            ++at;
        else if (text.compare(at, 2, "\xC2\xA0") == 0)
            at += 2;
        else
            break;
    }
    return text.substr(at);
}

// Letter case does not matter, so "Avtal.PDF" is accepted as well as "avtal.pdf".
bool IsDocumentExtension(const std::string& path)
{
    const std::string ext = GetFileExtension(path);
    for (const char* allowed : {".docx", ".doc", ".xlsx", ".xls", ".pdf"})
        if (TextEqualsNoCase(ext, allowed))
            return true;
    return false;
}

// The group heading a new main appendix goes under; the income-statement
// heading is made when missing.
CNodeInfo* MainAnchor(CTreeNodePtrList& tree, bool incomeStatement)
{
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        CNodeInfo* node = tree.GetAt(i);
        if (incomeStatement ? IsRrGroupNode(node) : IsBrGroupNode(node))
            return node;
    }
    if (incomeStatement)
        return AddRrGroupNode(tree);
    // A tree without its balance-sheet heading gets it first.
    auto heading = std::make_unique<CBilageNodeInfo>(0, kBrGroupText, kNodeRoot, true, 1);
    heading->m_appendixKind = kAppendixKindGroup;
    CNodeInfo* raw = heading.get();
    // To get the heading in first, all nodes are taken out and appended again behind it in their
    // old order. Only ownership moves, so pointers to the nodes remain valid.
    std::vector<std::unique_ptr<CNodeInfo>> rest = tree.TakeAll();
    tree.Append(std::move(heading));
    for (auto& node : rest)
        tree.Append(std::move(node));
    return raw;
}

// Takes the row from every other main appendix; one left as an unlinked
// leaf is deleted with its entry.
void TakeRowFromOthers(CAppendixWork& work, int row, const CBlkData* own)
{
    // `own` is the block that may keep the row; with null, no main appendix is exempt.
    for (CBlk000* other : work.GetMainAppendices())
    {
        if (other == own || !other->LinksRow(row))
            continue;
        // The row has to go first, since the test below asks whether the appendix has become an
        // unlinked leaf.
        other->UnlinkRow(row);
        if (!other->IsUnlinkedLeaf())
            continue;
        CTreeNodePtrList& tree = work.Tree().Nodes();
        for (int i = 0; i < tree.GetCount(); ++i)
            if (auto* node = AsAppendixNode(tree.GetAt(i));
                node && node->m_blockType == kMainAppendixType && node->m_blockId == other->GetId())
            {
                // The deletion removes the tree entry and its block, so neither the index nor
                // `other` may be used afterwards; the break sees to that.
                DeleteAppendixEntry(work.Closing(), work, i);
                break;
            }
    }
}

// Acts only on blocks derived from CBlkData2. The flag is set in both directions, but the number
// is written only when it is reserved and differs from the present one; without a reservation the
// old text is left alone.
void SetNumber(CBlkData* block, const CAppendixCreateRequest& request)
{
    auto* appendix = dynamic_cast<CBlkData2*>(block);
    if (!appendix)
        return;
    appendix->SetHasAppendixNumber(request.reservedNumber);
    if (request.reservedNumber && appendix->AppendixNumber().GetText() != request.number)
        appendix->SetAppendixNumber(request.number);
}

void FinishNewBlock(CBlkData* block, const CAppendixCreateRequest& request)
{
    SetNumber(block, request);
    if (auto* main = dynamic_cast<CBlk000*>(block))
        main->SetKeepWhenEmpty(1);
    if (auto* appendix = dynamic_cast<CBlkData2*>(block))
        appendix->StampPreparedByAndDate();
}

// Puts the node under `parent` as its last child and makes its block: the
// block takes the parent's block as its parent, the creation parameter of
// the code (its text after ".") and the document of an external document.
CBilageNodeInfo* AddUnder(CAppendixWork& work, CNodeInfo* parent, std::unique_ptr<CBilageNodeInfo> node,
                          const std::string& code, const std::string& documentName,
                          const CAppendixCreateRequest& request)
{
    // A group heading has no block (its type is not above 0), so a node placed under it keeps its
    // parent fields as they were constructed. They are filled in before CreateAppendixBlock is
    // given the node.
    if (const auto* parentNode = dynamic_cast<const CBilageNodeInfo*>(parent); parentNode && parentNode->m_blockType > 0)
    {
        node->m_parentType = parentNode->m_blockType;
        node->m_parentId = parentNode->m_blockId;
    }
    // The pointer is taken before ownership passes to the tree, and it is what the caller gets
    // back.
    CBilageNodeInfo* raw = node.get();
    CTamrellsBilTreeList(work).InsertAfterSubtree(std::move(node), parent);
    const int index = CreateAppendixBlock(*raw, work.Build());
    // A negative index means that no block was made; the node then stays in the tree without
    // number, stamp or parameter.
    if (CBlkData* block = index < 0 ? nullptr : work.Blocks().GetBlockData(raw->m_blockType, index))
    {
        if (auto* linked = dynamic_cast<CBlkLinkBilaga*>(block))
            linked->SetFileName(documentName);
        // A code such as "X.3" gives the parameter "3"; a code without a dot sets none.
        if (const std::size_t dot = code.find('.'); dot != std::string::npos)
            block->SetCreateParameter(code.substr(dot + 1));
        FinishNewBlock(block, request);
    }
    return raw;
}

// The message naming the entries that were not made because only one
// appendix of their kind is kept (`names` as MayCreateAnother joins them).
std::string RefusedEntriesText(int count, const std::string& names)
{
    if (count == 1)
        return "Endast en version av '" + names + "' hanteras";
    return "Endast en version av följande blanketter hanteras:\n" + names;
}

// One sub-appendix per ticked line of the standard list, in list order,
// each under the nearest earlier one made of a smaller level, else under
// the parent.
std::vector<CBilageNodeInfo*> MakeStandardLines(CAppendixWork& work, const CAppendixCreateRequest& request,
                                                std::string* error)
{
    // `made` and `levels` run in parallel: a skipped line enters neither, so an index into one is
    // valid in the other. That is what lets the nesting answer below be used to look up the parent
    // node.
    std::vector<CBilageNodeInfo*> made;
    std::vector<int> levels;
    std::string refusedNames;
    int refused = 0;
    for (const CAppendixCreateRequest::SubLine& line : request.subLines)
    {
        CStandardListObject entry;
        entry.name = line.name;
        entry.code = line.code;
        entry.level = line.level;
        const int type = FindBlockTypeByCode(line.code);
        if (type <= 0)
            continue; // no block of that code: not made, and no name to give
        // Asked inside the loop, after the earlier lines have got their blocks, so two ticked
        // lines of a once-only kind give one appendix and one refusal. The refused names gather in
        // one text for the message.
        if (!CStandardList::MayCreateAnother(&entry, work.Blocks(), refusedNames, &PropertyKindExists))
        {
            ++refused;
            continue;
        }
        levels.push_back(line.level);
        // The level just added is the last, so the last answer is for this line. With levels 1, 2,
        // 3, 2 the fourth line goes under the first; -1 or lower means directly under the
        // requested parent.
        const int under = NestCreatedEntries(levels).back();
        CNodeInfo* parent = under < 0 ? request.parent : made[static_cast<std::size_t>(under)];
        // The tree level comes from the actual parent and not from the list's level, so a list
        // line of level 3 made on its own still stands one step below its parent.
        auto node = std::make_unique<CBilageNodeInfo>(parent->m_level + 1, TrimLeading(line.name), kNodeDocument,
                                                      false, 1);
        node->m_blockType = type;
        node->m_appendixKind = kAppendixKindBlock;
        made.push_back(AddUnder(work, parent, std::move(node), line.code, std::string(), request));
    }
    // A refusal does not undo the others: the caller can get both a filled list and a message.
    if (refused > 0 && error)
        *error = RefusedEntriesText(refused, refusedNames);
    if (!made.empty())
        work.Renumber();
    return made;
}
} // namespace

// Removes a group name in brackets at the end of a line: "Övriga fordringar (Kortfristiga
// fordringar)" becomes "Övriga fordringar". Any other text in brackets is kept.
std::string MainAppendixHeadingOfLine(const std::string& lineText)
{
    std::string text = lineText;
    for (const char* group : {"Finansiella anläggningstillgångar", "Kortfristiga fordringar", "Långfristiga skulder",
                              "Kortfristiga skulder"})
    {
        const std::string suffix = std::string(" (") + group + ")";
        if (TextEndsWith(text, suffix, false))
            text.erase(text.size() - suffix.size());
    }
    return text;
}

// Tries the name itself, then numbers built on the original stem: "Avtal.pdf", "Avtal_1.pdf",
// "Avtal_2.pdf". The search gives up at "_9999" and returns that name untested; the copy that
// follows refuses an existing file, so nothing is overwritten.
std::string FreeDocumentName(const std::string& folder, const std::string& fileName)
{
    const fs::path name(fileName);
    std::error_code ignored;
    std::string candidate = fileName;
    // A link, dangling or not, takes its name: it is never followed.
    for (int n = 1; fs::exists(fs::symlink_status(fs::path(folder) / candidate, ignored)) && n < 10000; ++n)
        candidate = name.stem().string() + "_" + std::to_string(n) + name.extension().string();
    return candidate;
}

namespace
{
// The documents' folder made (as a folder of its own, not a link) and the
// document's own name checked: a link at either would take the copy to
// wherever it points. The refusal naming the link, else empty.
std::string RefuseLinkedDocumentPlace(const std::string& folder, const std::string& document)
{
    std::error_code failed;
    fs::create_directories(fs::path(folder).parent_path(), failed);
    // errno is read only when the call has failed, and straight after it, before another call can
    // change it. Failures other than a link pass here and show up when the document is copied.
    if (!EnsureRealFolder(folder) && errno == ELOOP)
        return LinkRefusalText(folder);
    // filename() drops the folders of the source path, so the place looked at lies directly in the
    // documents' folder.
    const std::string place = (fs::path(folder) / fs::path(document).filename()).string();
    if (IsSymbolicLink(place))
        return LinkRefusalText(place);
    return {};
}
} // namespace

// An empty answer lets the request through, otherwise the first problem found is the answer. The
// order matters: a missing parent is refused before the checks of the other kinds, and
// ApplyAppendixRequest relies on that when it uses the parent.
std::string ValidateAppendixRequest(const CAppendixWork& work, const CAppendixCreateRequest& request)
{
        const bool main = IsMainKind(request.kind);
    if (!request.create)
    {
        if (!request.entry)
            return {};
        // The limit applies to a change, where all ticked rows are merged into one appendix;
        // creating makes one appendix per row and has no such limit.
        if (main && request.rows.size() > static_cast<std::size_t>(kMaxMergedRows))
            return WithArgument(kStrMaxMerged, std::to_string(kMaxMergedRows));
        if (main && request.rows.empty())
            return LoadResString(kStrTickARow);
        if (TrimLeading(request.heading).empty())
            return LoadResString(kStrGiveHeading);
        return {};
    }
    if (main)
    {
        if (request.rows.empty())
            return LoadResString(kStrTickARow);
        // With several rows each appendix is named after its own line, so a typed heading is
        // needed only for a single row.
        if (request.rows.size() == 1 && TrimLeading(request.heading).empty())
            return LoadResString(kStrGiveHeading);
        return {};
    }
    if (!request.parent)
        return LoadResString(kStrChooseParent);
    // Several standard-list lines are named and checked one by one.
    if (request.kind == kCreateSub && !request.subLines.empty())
        return {};
    if (request.kind == kCreateSub && request.subBlockType <= 0)
        return LoadResString(kStrChooseSubKind);
    // A type the registry allows once (each property kind once) is refused
    // when one exists.
    if (request.kind == kCreateSub)
    {
        CStandardListObject entry;
        const CBlkRegistryEntry* record = GetRegistryEntry(request.subBlockType);
        // The request's own code comes first because it can carry the property kind after the dot.
        // The registry's code for the type is the substitute, and with neither the once-only check
        // is skipped.
        entry.code = !request.subCode.empty() ? request.subCode : record ? std::string(record->code) : std::string();
        entry.name = request.heading;
        std::string refused;
        // The accessors for the blocks and the tree are used here through a non-const reference;
        // the cast serves these lookups while the function keeps its const parameter.
        CAppendixWork& changeable = const_cast<CAppendixWork&>(work);
        if (!entry.code.empty() &&
            !CStandardList::MayCreateAnother(&entry, changeable.Blocks(), refused, &PropertyKindExists))
            return RefusedEntriesText(
                1, ExistingAppendixHeading(changeable, FindBlockTypeByCode(entry.code), entry.code, refused));
    }
    if (TrimLeading(request.heading).empty())
        return LoadResString(kStrGiveHeading);
    if (request.kind == kCreateExternal)
    {
        std::error_code ignored;
        // With an error code the call answers false instead of throwing, so an unreadable path is
        // reported like a missing file.
        if (!fs::is_regular_file(request.externalPath, ignored))
            return WithArgument(kStrFileMissing, request.externalPath);
        if (!IsDocumentExtension(request.externalPath))
            return LoadResString(kStrWrongDocumentKind);
    }
    return {};
}

// The nodes returned are owned by the tree and must not be deleted by the caller. After a refusal
// the list is empty and `error`, when given, holds the message.
std::vector<CBilageNodeInfo*> ApplyAppendixRequest(CAppendixWork& work, const CAppendixCreateRequest& request,
                                                   const std::string& linkedDocFolder, std::string* error)
{
    std::vector<CBilageNodeInfo*> made;
    const std::string problem = ValidateAppendixRequest(work, request);
    if (!problem.empty())
    {
        if (error)
            *error = problem;
        return made;
    }
    CTreeNodePtrList& tree = work.Tree().Nodes();
    CBlkCollection& blocks = work.Blocks();
    const CAppendixTreeBuild build = work.Build();

    if (!request.create)
    {
        CBilageNodeInfo& entry = *request.entry;
        const std::string heading = TrimLeading(request.heading);
        CBlkData* block = entry.GetBlock(&blocks);
        if (entry.m_text != heading)
        {
            entry.m_text = heading;
            if (block)
            {
                // The tree entry and the block keep separate copies of the heading, so all are set
                // together. The parent block is notified last, when the new text is in place.
                block->SetTreeHeading(heading);
                block->SetTitleText(heading);
                if (auto* appendix = dynamic_cast<CBlkData2*>(block))
                    appendix->Heading().SetText(heading);
                block->NotifyParentBlock();
            }
        }
        if (IsMainKind(request.kind) && entry.m_blockType == kMainAppendixType)
        {
            for (int row : request.rows)
                TakeRowFromOthers(work, row, block);
            // The links are built anew, so a row no longer ticked is dropped. With rows 10 and 12
            // linked and 12 and 15 requested, 15 is first taken from its holder, then the entry
            // links 12 and 15, and 10 is free.
            entry.ClearLinks();
            for (int row : request.rows)
                entry.AddLink(row);
            if (block && build.host.takeRowLinks)
                build.host.takeRowLinks(*block, entry.m_rowLinks, kRowLinkCount);
        }
        SetNumber(entry.GetBlock(&blocks), request);
        made.push_back(&entry);
        return made;
    }

    if (IsMainKind(request.kind))
    {
        const bool income = request.kind == kCreateMainIncome;
        std::vector<std::size_t> order(request.rows.size());
        // Income rows are handled backwards: three rows go 2, 1, 0. Each node is inserted after
        // the same group heading, so the one handled last stands nearest to it and the rows end up
        // in request order. The returned list follows the order of handling.
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = income ? order.size() - 1 - i : i;
        for (std::size_t i : order)
        {
            const int row = request.rows[i];
            std::string heading = TrimLeading(request.heading);
            // One row keeps the typed heading. Several rows take their line's text, and a row
            // without a text falls back to the typed heading.
            if (request.rows.size() > 1 || heading.empty())
                heading = MainAppendixHeadingOfLine(i < request.rowTexts.size() ? request.rowTexts[i] : heading);
            TakeRowFromOthers(work, row, nullptr);
            // Looked up again for each row, after the row was taken, because that step can delete
            // entries from the tree.
            CNodeInfo* anchor = MainAnchor(tree, income);
            auto node = std::make_unique<CBilageNodeInfo>(anchor->m_level + 1, heading, kNodeDocument, false, 1);
            node->m_blockType = kMainAppendixType;
            node->m_appendixKind = kAppendixKindBlock;
            // The link must be on the node before its links are handed to the new block below.
            node->AddLink(row);
            CBilageNodeInfo* raw = node.get();
            tree.InsertAfter(std::move(node), anchor);
            const int index = CreateAppendixBlock(*raw, build);
            if (CBlkData* block = index < 0 ? nullptr : blocks.GetBlockData(kMainAppendixType, index))
            {
                if (build.host.takeRowLinks)
                    build.host.takeRowLinks(*block, raw->m_rowLinks, kRowLinkCount);
                FinishNewBlock(block, request);
            }
            made.push_back(raw);
        }
        work.Renumber();
        return made;
    }

    if (request.kind == kCreateSub && !request.subLines.empty())
        return MakeStandardLines(work, request, error);

    // A document is copied in first: a failed copy leaves the tree as it was.
    std::string documentName;
    if (request.kind == kCreateExternal)
    {
        const std::string refusal = RefuseLinkedDocumentPlace(linkedDocFolder, request.externalPath);
        if (!refusal.empty())
        {
            if (error)
                *error = refusal;
            return made;
        }
        std::error_code failed;
        documentName = FreeDocumentName(linkedDocFolder, fs::path(request.externalPath).filename().string());
        // Never over an entry that came since: the name was free.
        fs::copy_file(request.externalPath, fs::path(linkedDocFolder) / documentName, fs::copy_options::none, failed);
        if (failed)
        {
            if (error)
                *error = LoadResString(kStrCopyFailed);
            return made;
        }
    }
    CNodeInfo* parent = request.parent;
    // The parent is not null here, since validation refuses a sub, paper or external appendix
    // without one.
    auto node = std::make_unique<CBilageNodeInfo>(parent->m_level + 1, TrimLeading(request.heading), kNodeDocument,
                                                  false, 1);
    switch (request.kind)
    {
    case kCreateSub:
        node->m_blockType = request.subBlockType;
        node->m_appendixKind = kAppendixKindBlock;
        break;
    case kCreatePaper:
        node->m_blockType = kPaperAppendixType;
        node->m_appendixKind = kAppendixKindPaper;
        break;
    // Main appendices have returned above, so what remains for this branch is the external
    // document, whose file is already in place.
    default:
        node->m_blockType = kExternalDocumentType;
        node->m_appendixKind = kAppendixKindExternal;
        break;
    }
    made.push_back(AddUnder(work, parent, std::move(node), request.subCode, documentName, request));
    work.Renumber();
    return made;
}
