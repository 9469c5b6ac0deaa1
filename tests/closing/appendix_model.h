#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "closing/appendix_hooks.h"

// A block that records what it is told.
class CModelBlock : public IAppendixBlock
{
public:
    explicit CModelBlock(int id) : m_id(id) {}
    int GetBlockId() const override { return m_id; }
    IAppendixBlock* GetParentBlock() const override { return parent; }
    void OnChildRemoving(int type, int index, int blockId) override
    {
        removedChildren.push_back({type, index});
        removedChildIds.push_back(blockId);
        // Keeps the flag as it was during the call, so a test can tell whether it was set before
        // the child was removed, even if it has been reset since.
        sawDeletionFlag = deletionInProgress;
    }
    // Returns the earlier value so that a caller can restore it, which matters when deletions
    // nest.
    bool SetDeletionInProgress(bool on) override
    {
        const bool previous = deletionInProgress;
        deletionInProgress = on;
        return previous;
    }
    void OnBlockDeleted(int type, int index) override { deletedNotices.push_back({type, index}); }
    void RefreshBalanceHeader() override { ++balanceRefreshes; }
    bool HasNothingToKeep() const override { return empty; }

    // Not owned; whoever sets it must keep the parent alive.
    IAppendixBlock* parent = nullptr;
    bool deletionInProgress = false;
    bool sawDeletionFlag = false;
    // Read by the collection's RemoveBlock, which then leaves the block in place and returns 0.
    bool refuses = false;
    bool empty = false;
    int balanceRefreshes = 0;
    std::vector<std::pair<int, int>> removedChildren;
    std::vector<int> removedChildIds;
    std::vector<std::pair<int, int>> deletedNotices;

private:
    int m_id;
};

// Lists of blocks by type.
class CModelCollection : public IBlockCollection
{
public:
    // Ids start at 1, are shared by all types and are not reused after a removal. The returned
    // reference survives later additions, since the vector moves only the owning pointers; it ends
    // when the block is removed.
    CModelBlock& Add(int type)
    {
        m_lists[type].push_back(std::make_unique<CModelBlock>(++m_lastId));
        return *m_lists[type].back();
    }
    int GetBlockCount(int type) const override
    {
        const auto it = m_lists.find(type);
        return it == m_lists.end() ? 0 : static_cast<int>(it->second.size());
    }
    IAppendixBlock* GetBlock(int type, int index) const override { return Model(type, index); }
    // Gives the concrete type, so a test can set a block's fields; an unknown type or an index out
    // of range gives null.
    CModelBlock* Model(int type, int index) const
    {
        const auto it = m_lists.find(type);
        if (it == m_lists.end() || index < 0 || index >= static_cast<int>(it->second.size()))
            return nullptr;
        return it->second[static_cast<size_t>(index)].get();
    }
    // An index holds only until a block before it is removed, while the id stays the same; -1
    // means not found.
    int FindBlockIndex(int type, int blockId) const override
    {
        for (int i = 0; i < GetBlockCount(type); ++i)
        {
            if (Model(type, i)->GetBlockId() == blockId)
                return i;
        }
        return -1;
    }
    int CreateBlock(int type, bool, bool) override
    {
        if (failCreate)
            return -1;
        Add(type);
        // New blocks go last, so the third block of a type gets index 2.
        return GetBlockCount(type) - 1;
    }
    bool OpenBlock(int type, int index) override
    {
        opened.push_back({type, index});
        return true;
    }
    int NewBlock(int type) override
    {
        const int index = CreateBlock(type, true, true);
        // A failed creation returns -1 and records no opening.
        if (index >= 0)
            OpenBlock(type, index);
        return index;
    }
    int RemoveBlock(int type, int index) override
    {
        CModelBlock* block = Model(type, index);
        if (!block || block->refuses)
            return 0;
        auto& list = m_lists[type];
        // Destroys the block and moves later ones down a step: after removing index 1 of three,
        // the former index 2 is 1. No block is notified from here.
        list.erase(list.begin() + index);
        return 1;
    }

    bool failCreate = false;
    std::vector<std::pair<int, int>> opened;

private:
    std::map<int, std::vector<std::unique_ptr<CModelBlock>>> m_lists;
    int m_lastId = 0;
};

// The appendix list as lines, with the calls it received.
class CModelAppendixList : public IAppendixList, public IAppendixListHost
{
public:
    IAppendixList* GetAppendixList(bool openPage) override
    {
        // Opening lasts: once asked for with openPage, the list is also returned to callers that
        // pass false.
        if (openPage)
            open = true;
        return open ? this : nullptr;
    }
    int GetEntryCount() const override { return static_cast<int>(entries.size()); }
    // Returns a copy, so changing it leaves the list as it was; a line out of range throws
    // std::out_of_range.
    CAppendixEntry GetEntry(int line) const override { return entries.at(static_cast<size_t>(line)); }
    int GetSelectedLine() const override { return selected; }
    void SetSelectedLine(int line) override { selected = line; }
    // Only records the request; the selected line does not move.
    void SelectBlockNode(int type, int blockId) override { selectedNodes.push_back({type, blockId}); }
    void RemoveEntries(int first, int count) override
    {
        entries.erase(entries.begin() + first, entries.begin() + first + count);
    }
    void Renumber() override { ++renumbered; }
    void EnsureOleDocument() override {}
    void ReleaseOleItem(int blockId) override { releasedOle.push_back(blockId); }
    void RemoveLinkedActions(int blockId) override { removedActions.push_back(blockId); }
    void PrepareBlockDelete(int, int blockId) override { prepared.push_back(blockId); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const CAppendixEntry& entry : entries)
            names.push_back(entry.text);
        return names;
    }

    bool open = true;
    std::vector<CAppendixEntry> entries;
    // -1 means that no line is selected.
    int selected = -1;
    int renumbered = 0;
    std::vector<std::pair<int, int>> selectedNodes;
    std::vector<int> releasedOle;
    std::vector<int> removedActions;
    std::vector<int> prepared;
};
