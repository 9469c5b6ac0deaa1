#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "closing/tree/node_info.h"

class CBlkCollection;
class CBlkData;
class CTreeNodePtrList;

// How an appendix node was made.
inline constexpr int kAppendixKindOther = 0;
inline constexpr int kAppendixKindBlock = 1;
inline constexpr int kAppendixKindPaper = 2;
inline constexpr int kAppendixKindGroup = 4;
inline constexpr int kAppendixKindExternal = 5;

inline constexpr int kMainAppendixType = 1;
inline constexpr int kRowLinkCount = 10;

// The selection of the appendix tree: 0 all, 1 balance-sheet appendices,
// 2 income-statement appendices, 3 only those in use.
extern int AppendixSelection;

// What the visibility of main appendices asks of the rest of the program:
// whether a node lies on the balance-sheet side, and whether a main
// appendix is in use (lists an account, or is marked in use).
struct CAppendixTreeHost
{
    CBlkCollection* blocks = nullptr;
    std::function<bool(const class CBilageNodeInfo&)> isBalanceSheetNode;
    std::function<bool(CBlkData&)> isInUse;
    // Hands a main appendix its row links (count of them).
    std::function<void(CBlkData&, const int* links, int count)> takeRowLinks;
    std::function<bool(CBlkData&)> hasTakenRowLinks;
    // The kind of an external document's linked file: 1 Word, 2 Excel, 0 other.
    std::function<int(CBlkData&)> documentKind;
    // The appendix actions of a block id: how many, and how many are done.
    std::function<std::pair<int, int>(int blockId)> actions;
};

// The host the tree lists ask through IsShownIn (the open closing's; none
// by default).
void SetAppendixTreeHost(const CAppendixTreeHost* host);
const CAppendixTreeHost* GetAppendixTreeHost();

inline constexpr int kPaperAppendixType = 59;
inline constexpr int kOleAppendixType = 70;
inline constexpr int kExternalDocumentType = 134;

// One node of a closing's appendix tree: a group heading, or an appendix
// standing for one block of the closing's block collection.
class CBilageNodeInfo : public CNodeInfo
{
public:
    CBilageNodeInfo();
    CBilageNodeInfo(int level, const std::string& text, int kind, bool expanded, int id);

    // The record after the base fields: block type, block id, English text,
    // parent type and id, the link count (10) and the links, the appendix
    // kind. Older files (the list's version) get their block types
    // renumbered, and before 48 line breaks in the text become blanks.
    bool Read(CPCacheFile& file) override;
    bool Write(CPCacheFile& file) const override;
    // Nodes are found by the id of their block.
    bool HasId(int id) const override { return m_blockId == id; }
    bool IsShownIn(const CTreeNodePtrList& list, int flag) const override;
    // Whether the node gets a line in the tree under the selection.
    bool IsShown(const CTreeNodePtrList& tree, bool force, const CAppendixTreeHost& host) const;

    CBlkData* GetBlock(const CBlkCollection* blocks) const;
    // The icon resource of the node by its block type and the status of its
    // block (ready, changed); 0 for none.
    int GetIcon(const CAppendixTreeHost& host) const;
    // 279 while some action of the block is not done, 955 when all are; 0
    // without actions.
    int GetActionIcon(const CAppendixTreeHost& host) const;

    void ClearLinks();
    void AddLink(int rowId);
    bool HasAnyLink() const;
    bool HasLink(int rowId) const;
    void RemoveLink(int rowId);
    void PackLinks();

    // The block type a record of a file of `version` names today.
    static int RenumberBlockType(int type, int version);

    int m_blockType = -1;
    int m_blockId = -1;
    int m_parentType = -1;
    int m_parentId = -1;
    std::string m_englishText;
    int m_appendixKind = kAppendixKindOther;
    int m_rowLinks[kRowLinkCount];
};

// The group headings of the appendix tree.
extern const char kBrGroupText[];
extern const char kRrGroupText[];

CBilageNodeInfo* AsAppendixNode(CNodeInfo* node);
bool IsBrGroupNode(const CNodeInfo* node);
bool IsRrGroupNode(const CNodeInfo* node);
bool HasRrGroupNode(const CTreeNodePtrList& tree);
CBilageNodeInfo* AddBrGroupNode(CTreeNodePtrList& tree);
CBilageNodeInfo* AddRrGroupNode(CTreeNodePtrList& tree);
// A main appendix node for a template row (its text with line breaks as
// blanks, its first link the row).
std::unique_ptr<CBilageNodeInfo> MakeMainAppendixNode(const std::string& rowText, int rowId);
// An old tree's first heading "Tamrellsbilagor" becomes the balance-sheet
// heading; true when the tree had nodes (nothing is built then).
bool RenameOldFirstHeading(CTreeNodePtrList& tree);

// Numbers every appendix of the tree: main appendices 1, 2, 3 ..., their
// children 1.1, 1.2 ...; with `includeMain` off the main appendices stay
// without number and the sub-appendices of a group are numbered straight
// through. Numbers the user typed are kept and skipped.
void RefreshAppendixNumbers(const CTreeNodePtrList& tree, const CAppendixTreeHost& host, bool includeMain);
