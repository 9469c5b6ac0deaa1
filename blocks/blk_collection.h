#pragma once

#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_data.h"
#include "blocks/blk_registry.h"
#include "closing/appendix_hooks.h"
#include "closing/closing_hooks.h"

class CBlkReader;
class CBlkWriter;

// The live blocks of one block type, in the order of their index; the list
// owns them.
class CUserBlkTab
{
public:
    CUserBlkTab() = default;
    CUserBlkTab(const CUserBlkTab&) = delete;
    CUserBlkTab& operator=(const CUserBlkTab&) = delete;
    ~CUserBlkTab() { RemoveAll(); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Null outside the list.
    CBlkData* GetAt(int index) const;
    int Append(std::unique_ptr<CBlkData> block);
    // Tells the block it goes, deletes it and renumbers the later blocks of
    // the list and the parent links that name them; false when the block
    // is not in the list.
    bool Remove(CBlkData* block);
    void RemoveAll();
    // Puts `block` in place of the one at `index` and hands the old one back.
    std::unique_ptr<CBlkData> Replace(int index, std::unique_ptr<CBlkData> block);

private:
    std::vector<std::unique_ptr<CBlkData>> m_items;
};

// Every appendix block of one closing, grouped by block type, with the
// closing-wide block ids and the block section of the record file.
class CBlkCollection : public IBlockCollection, public IClosingSection
{
public:
    static constexpr std::uint32_t kBlockMarker = 0x12345678;

    CBlkCollection() = default;
    CBlkCollection(const CBlkCollection&) = delete;
    CBlkCollection& operator=(const CBlkCollection&) = delete;
    ~CBlkCollection() override;

    // ---- IBlockCollection -------------------------------------------------
    int GetBlockCount(int type) const override;
    IAppendixBlock* GetBlock(int type, int index) const override;
    int FindBlockIndex(int type, int blockId) const override;
    int CreateBlock(int type, bool chooseParent, bool newId) override;
    bool OpenBlock(int type, int index) override;
    int NewBlock(int type) override;
    int RemoveBlock(int type, int index) override;

    // ---- IClosingSection (the block section of the record file) --------------
    void Clear() override { RemoveAllBlocks(); m_nextId = 1; }
    bool Save(CPCacheFile& file) override;
    bool Load(CPCacheFile& file) override;

    CBlkData* GetBlockData(int type, int index) const;
    CBlkData* FindBlockById(int type, int id) const;
    void RemoveAllBlocks();
    void AssignMissingIds();
    int GetNextId() const { return m_nextId; }
    void SetNextId(int id) { m_nextId = id; }
    // The name used in messages about the data file.
    void SetDataFileName(const std::string& name) { m_dataFileName = name; }

    // The block section. Writing builds everything in memory first: false
    // (after a message) leaves `out` as it was. Reading a damaged section
    // answers false after a message and leaves the collection empty.
    bool WriteBlocks(CBlkWriter& out);
    bool ReadBlocks(CBlkReader& in, int version);

    // ---- hooks ----------------------------------------------------------
    virtual void OnBlocksChanged() {}
    virtual void OnBlockOpened(int /*type*/, int /*index*/, int /*flag*/) {}
    virtual int ChooseParent(int /*childType*/, int& parentType, int& parentIndex)
    {
        parentType = -1;
        parentIndex = -1;
        return 0;
    }
    void RefreshAllBlocks();
    void RefreshAllHeaders() override;
    virtual bool AcceptType(int /*type*/, int& /*flag*/) { return true; }
    virtual int MapType(int type) { return type; }
    virtual bool WriteType(int /*type*/) { return true; }
    virtual void BeforeWriteBlock(CBlkData& /*block*/, std::size_t /*position*/) {}
    virtual bool KeepReadBlock(CBlkData& /*block*/, int /*storedType*/, std::size_t /*position*/) { return true; }
    virtual void AfterRead() {}
    virtual void LinkChildren(CBlkData& parent);

    // For the block's recreation as its registered class.
    std::unique_ptr<CBlkData> ReplaceBlock(int type, int index, std::unique_ptr<CBlkData> block);

private:
    CUserBlkTab m_lists[kBlockTypeSlots];
    int m_nextId = 1;
    std::string m_dataFileName = "BlkData.bin";
};

// The renumbering of block types stored by older record files.
int RenumberOldBlockType(int type, int version);
