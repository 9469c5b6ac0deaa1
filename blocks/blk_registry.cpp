/*
 * Maps each block type number to its static record, its shared screen description and the factory
 * that builds its blocks. A function-local static holds the tables, and an in-range lookup by type
 * fills them on first use. Creation checks for a record, then calls the registered factory or
 * falls back to a common block.
 */
#include "blocks/blk_registry.h"

#include <array>

#include "blocks/blk_data2.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "util/value/char_case.h"

namespace
{
struct CRegistry
{
    std::array<const CBlkRegistryEntry*, kBlockTypeSlots> entries{};
    std::array<BlockFactory, kBlockTypeSlots> factories{};
    std::array<std::unique_ptr<CBlkDescr>, kBlockTypeSlots> shared;
    bool filled = false;
};

CRegistry& Registry()
{
    static CRegistry registry;
    return registry;
}

void EnsureFilled()
{
    CRegistry& r = Registry();
    if (r.filled)
        return;
    // Set before the loops, so a nested call during the fill returns at once.
    r.filled = true;
    // Slots 0, 60 and 61 get a description too, though no record numbers it.
    for (int t = 0; t < kBlockTypeSlots; ++t)
        if (!r.shared[t])
            r.shared[t] = std::make_unique<CBlkDescr>(kDescrScreen);
    for (const CBlkRegistryEntry& entry : kBlockRegistryRecords)
    {
        r.entries[entry.type] = &entry;
        r.shared[entry.type]->SetBlockType(entry.type);
    }
}

// The common block of a type until its family registers its class.
std::unique_ptr<CBlkData> MakeCommonBlock(int type)
{
    const CBlkRegistryEntry* entry = GetRegistryEntry(type);
    if (!entry)
        return nullptr;
    if (entry->multiPage)
        return std::make_unique<CBlkData2MultiGeneric>(type);
    return std::make_unique<CBlkData2>();
}
} // namespace

std::vector<int> CBlkRegistryEntry::LayoutList() const
{
    std::vector<int> list;
    for (const int* p = layouts; *p != -1; ++p)
        list.push_back(*p);
    list.push_back(-1);
    return list;
}

void RegisterBlockTypes()
{
    EnsureFilled();
}

const CBlkRegistryEntry* GetRegistryEntry(int type)
{
    if (type < 0 || type >= kBlockTypeSlots)
        return nullptr;
    EnsureFilled();
    return Registry().entries[type];
}

CBlkDescr* GetSharedDescr(int type)
{
    if (type < 0 || type >= kBlockTypeSlots)
        return nullptr;
    EnsureFilled();
    return Registry().shared[type].get();
}

int FindBlockTypeByCode(std::string_view codeText)
{
    // "024gml.1" is cut to "024gml" and finds type 88, code "024GML"; ".1" leaves nothing and
    // gives -1.
    const std::string_view code = codeText.substr(0, codeText.find('.'));
    if (code.empty())
        return -1;
    for (int t = 0; t < kBlockTypeSlots; ++t)
    {
        const CBlkRegistryEntry* entry = GetRegistryEntry(t);
        if (entry && TextEqualsNoCase(code, entry->code))
            return t;
    }
    return -1;
}

// The fill does not touch the factories, so a family may register before or after it; the last
// registration wins.
void RegisterBlockFactory(int type, BlockFactory factory)
{
    if (type >= 0 && type < kBlockTypeSlots)
        Registry().factories[type] = factory;
}

std::unique_ptr<CBlkData> CreateRegisteredBlock(int type)
{
    // This also keeps the index into factories below in range.
    if (!GetRegistryEntry(type))
        return nullptr;
    BlockFactory factory = Registry().factories[type];
    return factory ? factory(type) : MakeCommonBlock(type);
}
