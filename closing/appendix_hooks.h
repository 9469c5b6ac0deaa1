#pragma once

#include <string>

// What the closing object needs of the appendix-block framework: the block
// collection, its blocks and the appendix list. The framework implements
// these and registers them on the closing object (CClosingHooks); tests put
// small models in their place.
//
// A block is addressed by its type (kFirstBlockType-kLastBlockType) and its
// index in the list of its type; its block id is unique in the closing and
// stays when other blocks are deleted.

inline constexpr int kFirstBlockType = 1;
inline constexpr int kLastBlockType = 139;
inline constexpr int kOleBlockType = 70;
inline constexpr int kActionLinkedBlockType = 1;

inline bool IsBlockTypeInRange(int type)
{
    return type >= kFirstBlockType && type <= kLastBlockType;
}

class IAppendixBlock
{
public:
    virtual ~IAppendixBlock() = default;
    virtual int GetBlockId() const = 0;
    // The block this one is a sub-appendix of; null for a main appendix.
    virtual IAppendixBlock* GetParentBlock() const = 0;
    // The child (type, index, id) goes away: the parent drops its row.
    virtual void OnChildRemoving(int type, int index, int blockId) = 0;
    // Sets the deletion-in-progress flag; returns the flag it had.
    virtual bool SetDeletionInProgress(bool on) = 0;
    // The block (type, index) of the closing was deleted (or a deletion of
    // it was attempted); blocks that refer to others adjust their references.
    virtual void OnBlockDeleted(int /*type*/, int /*index*/) {}
    // Refreshes the balance part of the page header ("Saldo" labels).
    virtual void RefreshBalanceHeader() {}
    // True when the block holds nothing worth keeping (the fixed-asset
    // appendices answer from their pages).
    virtual bool HasNothingToKeep() const { return false; }
};

class IBlockCollection
{
public:
    virtual ~IBlockCollection() = default;
    virtual int GetBlockCount(int type) const = 0;
    // Null outside the list.
    virtual IAppendixBlock* GetBlock(int type, int index) const = 0;
    // The index of the block with `blockId` in the list of `type`, or -1.
    virtual int FindBlockIndex(int type, int blockId) const = 0;
    // Creates a block of the type, appends it to its list (a new block id
    // when asked), opens its window when asked; the index or -1.
    virtual int CreateBlock(int type, bool open, bool newId) = 0;
    virtual bool OpenBlock(int type, int index) = 0;
    // A new block of the type with a new id, opened; the index or -1.
    virtual int NewBlock(int type) = 0;
    // The collection's own removal: the block marks itself and the closing
    // modified, is detached from its parent, may refuse (result 0, nothing
    // removed); otherwise its children are detached, it leaves its list and
    // the collection reports the change. The result is that of the removal
    // from the list.
    virtual int RemoveBlock(int type, int index) = 0;
    // Every block refills its header cells from the closing (company name,
    // dates, balances) and recomputes what depends on them.
    virtual void RefreshAllHeaders() {}
};

// One line of the appendix list.
struct CAppendixEntry
{
    int entryKind = 0;    // kAppendixEntryBlock, kAppendixEntryGroupEnd, ...
    int appendixKind = 0; // 1: an ordinary appendix with its own form
    int level = 0;
    int blockType = 0;
    int blockId = -1;
    bool documentNode = false; // the node stands for a block (tree kind DOK)
    std::string text;          // the name, then tab-separated columns
};

inline constexpr int kAppendixEntryBlock = 2;
inline constexpr int kAppendixEntryGroupEnd = 6;
inline constexpr int kOrdinaryAppendix = 1;
// The heading of the closing's own appendices in the list.
inline constexpr char kClosingAppendicesHeading[] = "RR Tamrellsbilagor";

// The appendix list dialog with its list and the services around it.
class IAppendixList
{
public:
    virtual ~IAppendixList() = default;
    virtual int GetEntryCount() const = 0;
    virtual CAppendixEntry GetEntry(int line) const = 0;
    // The selected line, -1 for none.
    virtual int GetSelectedLine() const = 0;
    virtual void SetSelectedLine(int line) = 0;
    // Selects the node of the block (type, id) in the tree, opening
    // collapsed parents; nothing when the tree has no such node.
    virtual void SelectBlockNode(int type, int blockId) = 0;
    virtual void RemoveEntries(int firstLine, int count) = 0;
    // Renumbers the appendices and their cross-references.
    virtual void Renumber() = 0;
    // The embedded-document store of the closing, made when missing.
    virtual void EnsureOleDocument() = 0;
    virtual void ReleaseOleItem(int blockId) = 0;
    // Drops the appendix actions linked to the block.
    virtual void RemoveLinkedActions(int blockId) = 0;
    // The block's own preparation before it is deleted on request.
    virtual void PrepareBlockDelete(int type, int blockId) = 0;
};

// Where the appendix list is found: the main frame opens the appendix page
// (12002) when asked to.
class IAppendixListHost
{
public:
    virtual ~IAppendixListHost() = default;
    // The open list, or null; with `openPage` the appendix page is shown
    // first when the list is not open.
    virtual IAppendixList* GetAppendixList(bool openPage) = 0;
};
