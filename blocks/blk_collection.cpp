/*
 * Owns the appendix blocks of a closing in one list per block type and reads and writes them as a
 * section of the record file. Blocks refer to their parent by type and index, so removing one
 * shifts the indexes and parent links behind it. Saving builds the section in memory before the
 * file is touched. Loading creates each block from its record, and only when all are read gives
 * out missing ids, links children to parents and runs the blocks' follow-up steps.
 */
#include "blocks/blk_collection.h"

#include <algorithm>

#include "blocks/blk_data.h"
#include "blocks/blk_document.h"
#include "blocks/blk_io.h"
#include "blocks/blk_texts.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

CBlkData* CUserBlkTab::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

int CUserBlkTab::Append(std::unique_ptr<CBlkData> block)
{
    m_items.push_back(std::move(block));
    return GetCount() - 1;
}

bool CUserBlkTab::Remove(CBlkData* block)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [block](const auto& p) { return p.get() == block; });
    if (it == m_items.end())
        return false;
    // The block is told while it is still in the list and has its type, index and document.
    block->OnRemove();
    if (block->GetDocument())
    {
        block->GetDocument()->CloseDocument();
        block->SetDocument(nullptr);
    }
    // Type, index and collection are copied out before the block is destroyed, because the
    // renumbering below needs them.
    const int type = block->GetType();
    const int index = block->GetIndex();
    std::unique_ptr<CBlkData> owned = std::move(*it);
    m_items.erase(it);
    owned->SetType(-1);
    CBlkCollection* collection = owned->GetCollection();
    owned.reset();
    // The list stays dense: when index 2 goes, the block with index 3 becomes 2.
    for (auto& item : m_items)
        if (item->GetIndex() > index)
            item->SetIndex(item->GetIndex() - 1);
    if (collection)
    {
        for (int t = 0; t < kBlockTypeSlots; ++t)
        {
            const int count = collection->GetBlockCount(t);
            for (int i = 0; i < count; ++i)
            {
                CBlkData* other = collection->GetBlockData(t, i);
                // Links above the removed index move down with their parent: a child of type 5,
                // index 3 now names index 2. A link to the removed index itself is not touched
                // here; RemoveBlock clears those beforehand.
                if (other && other->GetParentType() == type && other->GetParentIndex() > index)
                    other->SetParentLink(type, other->GetParentIndex() - 1);
            }
        }
    }
    return true;
}

void CUserBlkTab::RemoveAll()
{
    // Each block goes through Remove, so it gets its OnRemove call and its document is closed.
    while (!m_items.empty())
        Remove(m_items.front().get());
}

// Only the pointers are exchanged: type, index, id and collection of the new block are the
// caller's to set. With an index outside the list the result is null and the block passed in is
// destroyed.
std::unique_ptr<CBlkData> CUserBlkTab::Replace(int index, std::unique_ptr<CBlkData> block)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    std::swap(m_items[static_cast<std::size_t>(index)], block);
    return block;
}

CBlkCollection::~CBlkCollection()
{
    // Must happen while every list still exists, since Remove walks all lists of the collection.
    // Left to the lists' own destructors, that walk would reach lists already destroyed.
    RemoveAllBlocks();
}

int CBlkCollection::GetBlockCount(int type) const
{
    if (type < 0 || type >= kBlockTypeSlots)
        return 0;
    return m_lists[type].GetCount();
}

CBlkData* CBlkCollection::GetBlockData(int type, int index) const
{
    // Type 0 is refused here, in CreateBlock and in ReplaceBlock, so slot 0 stays empty and loops
    // starting at 0 find nothing to dereference there.
    if (type < 1 || type >= kBlockTypeSlots)
        return nullptr;
    return m_lists[type].GetAt(index);
}

IAppendixBlock* CBlkCollection::GetBlock(int type, int index) const
{
    return GetBlockData(type, index);
}

CBlkData* CBlkCollection::FindBlockById(int type, int id) const
{
    const int count = GetBlockCount(type);
    for (int i = 0; i < count; ++i)
    {
        CBlkData* block = GetBlockData(type, i);
        if (block && block->GetId() == id)
            return block;
    }
    return nullptr;
}

int CBlkCollection::FindBlockIndex(int type, int blockId) const
{
    const CBlkData* block = FindBlockById(type, blockId);
    return block ? block->GetIndex() : -1;
}

int CBlkCollection::CreateBlock(int type, bool chooseParent, bool newId)
{
    if (type < 1 || type >= kBlockTypeSlots || !GetRegistryEntry(type))
        return -1;
    std::unique_ptr<CBlkData> block = CreateRegisteredBlock(type);
    if (!block)
        return -1;
    block->SetType(type);
    block->OnCreated();
    // The list takes over ownership in the next step; this pointer serves the rest of the setup.
    // The index is set before Attach, so the block already knows its place when it joins the
    // collection.
    CBlkData* raw = block.get();
    const int index = m_lists[type].Append(std::move(block));
    raw->SetIndex(index);
    // m_nextId holds the highest id given so far, so it is raised first: from its start value 1
    // the first new block gets 2. Reading passes newId false and leaves missing ids to
    // AssignMissingIds.
    if (newId)
        raw->SetId(++m_nextId);
    raw->Attach(this, index);
    if (chooseParent)
        raw->ChooseParent();
    return index;
}

bool CBlkCollection::OpenBlock(int type, int index)
{
    // The window layer opens the block's window; headless there is nothing
    // to open beyond the block itself.
    return GetBlockData(type, index) != nullptr;
}

int CBlkCollection::NewBlock(int type)
{
    const int index = CreateBlock(type, true, true);
    if (index >= 0)
        OpenBlock(type, index);
    return index;
}

int CBlkCollection::RemoveBlock(int type, int index)
{
    CBlkData* block = GetBlockData(type, index);
    if (!block)
        return 0;
    block->SetModified();
    block->SetParent(-1, -1);
    // A permanent block that needs a parent stays in the list and 0 is returned, though its own
    // parent link has already been cleared.
    if (block->IsPermanent() && block->NeedsParent())
        return 0;
    // Children lose their link before the list closes the gap; otherwise a child of the removed
    // block would end up naming the block that moves into its index.
    for (int t = 0; t < kBlockTypeSlots; ++t)
    {
        const int count = GetBlockCount(t);
        for (int i = 0; i < count; ++i)
        {
            CBlkData* other = GetBlockData(t, i);
            if (other && other != block && other->GetParent() == block)
                other->SetParent(-1, -1);
        }
    }
    const bool removed = m_lists[type].Remove(block);
    OnBlocksChanged();
    return removed ? 1 : 0;
}

void CBlkCollection::RemoveAllBlocks()
{
    for (auto& list : m_lists)
        list.RemoveAll();
}

void CBlkCollection::AssignMissingIds()
{
    // The first pass finds the highest id in use, so that the ids given in the second cannot
    // collide. With ids 4, -1 and 7 the middle block gets 8.
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
            m_nextId = std::max(m_nextId, GetBlockData(t, i)->GetId());
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
            if (CBlkData* block = GetBlockData(t, i); block->GetId() == -1)
                block->SetId(++m_nextId);
}

void CBlkCollection::RefreshAllBlocks()
{
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
            GetBlockData(t, i)->OnRefresh();
}

void CBlkCollection::RefreshAllHeaders()
{
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
            GetBlockData(t, i)->RefreshHeaderCells();
}

void CBlkCollection::LinkChildren(CBlkData& parent)
{
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
        {
            CBlkData* block = GetBlockData(t, i);
            // Turns a parent id into a type and index. ReadBlocks calls this after
            // AssignMissingIds, so no parent is compared while its id is still -1.
            if (block->GetParentId() == parent.GetId())
                block->SetParentLink(parent.GetType(), parent.GetIndex());
        }
}

std::unique_ptr<CBlkData> CBlkCollection::ReplaceBlock(int type, int index, std::unique_ptr<CBlkData> block)
{
    if (type < 1 || type >= kBlockTypeSlots)
        return nullptr;
    return m_lists[type].Replace(index, std::move(block));
}

int RenumberOldBlockType(int type, int version)
{
    if (version <= 16)
    {
        // The else keeps a type from moving twice: 61 becomes 62 and stops there.
        if (type == 62)
            type = 63;
        else if (type == 61)
            type = 62;
    }
    if (version <= 12)
        return type;
    // Reached only for versions 13 to 22. A type not listed passes through unchanged, as does the
    // end mark -1 in every version.
    if (version <= 22)
    {
        switch (type)
        {
        case 13: type = 82; break;
        case 14: type = 83; break;
        case 28: type = 84; break;
        case 9: type = 85; break;
        case 34: type = 86; break;
        case 36: type = 87; break;
        case 37: type = 88; break;
        default: break;
        }
    }
    if (version <= 63 && type == 81)
        type = 97;
    return type;
}

bool CBlkCollection::WriteBlocks(CBlkWriter& out)
{
    CBlkWriter section;
    for (int t = 0; t < kBlockTypeSlots; ++t)
    {
        if (!WriteType(t))
            continue;
        for (int i = 0; i < GetBlockCount(t); ++i)
        {
            CBlkData* block = GetBlockData(t, i);
            // The position is where this record's marker will stand once the section is appended
            // to out.
            BeforeWriteBlock(*block, out.Size() + section.Size());
            section.U32(kBlockMarker);
            section.U16(1);
            section.U16(static_cast<std::uint16_t>(t));
            section.U16(1);
            const std::size_t lengthAt = section.Size();
            section.U32(0);
            if (!block->WriteData(section))
                return false; // nothing reached `out`
            // The length counts its own four bytes: a block that writes 10 bytes gets 14, and
            // ReadBlocks takes 4 off again.
            section.PatchU32(lengthAt, static_cast<std::uint32_t>(section.Size() - lengthAt));
        }
    }
    // The section ends with a header of type 0xFFFF, which ReadBlocks reads as the signed value
    // -1.
    section.U32(kBlockMarker);
    section.U16(1);
    section.U16(0xFFFF);
    out.Bytes(section.Data().data(), section.Size());
    return true;
}

bool CBlkCollection::ReadBlocks(CBlkReader& in, int version)
{
    // A damaged section opens nothing: what was read is dropped again and
    // the open fails, so that no later save writes over the file.
    auto fail = [&](int textId, int arg) {
        RemoveAllBlocks();
        if (arg >= 0)
            ShowWarningBox(FormatResArgs(textId, arg));
        else
            ShowWarningBoxRes(textId);
        return false;
    };
    std::vector<std::uint8_t> record;
    for (;;)
    {
        // The start of this record's header, handed to KeepReadBlock further down.
        const std::uint64_t p0 = in.Consumed();
        int type;
        if (version >= 13)
        {
            in.U32();
            in.U16();
            type = in.I16();
        }
        else
        {
            // Before version 13 a record has just a 16-bit type in front of its data, with no
            // marker and no length.
            type = in.I16();
        }
        if (!in.Ok())
            return fail(kStrBlkCannotRead, -1);
        type = RenumberOldBlockType(type, version);
        if (type == -1)
            break;
        std::uint32_t length = 0;
        if (version >= 13)
        {
            in.U16();
            length = in.U32();
            if (!in.Ok())
                return fail(kStrBlkCannotRead, -1);
            // The lower bound is tested first because length is unsigned: for a length of 3,
            // length - 4 would wrap around to 4294967295.
            if (length < 4 || length - 4 > in.Remaining())
                return fail(kStrBlkRecordDamaged, type);
        }
        if (type < 1 || type >= kBlockTypeSlots)
            return fail(kStrBlkUnknownType, type);
        int flag = 0;
        if (!AcceptType(type, flag))
        {
            // A refused type can only be passed over by its length, so in a version below 13 it
            // ends the reading with an error.
            if (version < 13 || !in.Skip(length - 4))
                return fail(kStrBlkFileError, -1);
            continue;
        }
        const int mapped = MapType(type);
        // Neither a parent is asked for nor an id given: the ids still at -1 are filled in after
        // the loop.
        const int index = CreateBlock(mapped, false, false);
        CBlkData* block = index >= 0 ? GetBlockData(mapped, index) : nullptr;
        if (!block)
            return fail(kStrBlkUnknownType, type);
        bool ok;
        if (version >= 13)
        {
            // The record is read whole, so the next header always starts at
            // the record's end, whatever the block made of its record.
            if (!in.ReadBlock(record, length - 4))
                return fail(kStrBlkCannotRead, -1);
            CBlkReader recordReader(record.data(), record.size());
            ok = block->ReadData(recordReader, version, m_dataFileName);
        }
        else
        {
            // With no length to go by, the next header is expected wherever the block stops
            // reading, so it must consume exactly its own record.
            ok = block->ReadData(in, version, m_dataFileName);
        }
        if (!ok)
        {
            RemoveAllBlocks();
            return false; // ReadData showed its message
        }
        // KeepReadBlock is asked only about a block that is valid, and it gets the type before
        // MapType, while the removal uses the mapped one.
        if (!block->IsValidAfterRead() || !KeepReadBlock(*block, type, p0))
            RemoveBlock(mapped, index);
    }
    // The order matters: linking compares ids, so they must be complete first. Each block's
    // children are linked just before its own OnLoaded, and UpgradeAfterRead waits until every
    // block has been loaded and AfterRead has run.
    AssignMissingIds();
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
        {
            CBlkData* block = GetBlockData(t, i);
            LinkChildren(*block);
            block->OnLoaded();
        }
    AfterRead();
    for (int t = 0; t < kBlockTypeSlots; ++t)
        for (int i = 0; i < GetBlockCount(t); ++i)
            GetBlockData(t, i)->UpgradeAfterRead(1);
    return true;
}

bool CBlkCollection::Save(CPCacheFile& file)
{
    CBlkWriter out;
    if (!WriteBlocks(out))
        return false;
    // The file is written only after the whole section has been built, so a block that fails to
    // write leaves it untouched.
    if (!file.Write(out.Data().data(), static_cast<std::uint32_t>(out.Size())) || !file.IsOk())
    {
        ShowWarningBoxRes(kStrBlkCannotWrite);
        return false;
    }
    return true;
}

bool CBlkCollection::Load(CPCacheFile& file)
{
    // The blocks go but m_nextId stays; Clear is what sets it back to 1.
    RemoveAllBlocks();
    CBlkReader in(file);
    // A ReadingFileVersion of 0 or more takes precedence over the file's own version.
    const int version = ReadingFileVersion >= 0 ? ReadingFileVersion : file.GetVersion();
    return ReadBlocks(in, version);
}
