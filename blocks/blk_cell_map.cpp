/*
 * Maps a block's cell ids, and in a second class plain ints, to 17 hash buckets whose visiting
 * order is part of the contract. Both classes share BucketOf and append new keys at a bucket's
 * end, and reading runs each bucket backwards, newest key first. Descriptors live in a deque, so
 * pointers to them survive growth, and a removed one waits in a free list for the next new cell.
 */
#include "blocks/blk_cell_map.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "blocks/blk_field.h"

int CBlkCellMap::BucketOf(int key)
{
    // The platform's integer hash: a Park-Miller step by Schrage's method.
    std::int64_t h = 16807LL * (key % 127773) - 2836LL * (key / 127773);
    // A negative key gives a negative h, and this addition brings it into range, since h stays
    // above -2147483647. Key 100 gives 1680700, which leaves 12 modulo 17, so it goes to bucket
    // 12.
    if (h < 0)
        h += 2147483647LL;
    return static_cast<int>(h % kBuckets);
}

CBlkCellMap::~CBlkCellMap()
{
    RemoveAll();
}

CBlkCellDesc* CBlkCellMap::NewDesc()
{
    if (m_freeDescs.empty())
        return &m_descs.emplace_back();
    CBlkCellDesc* desc = m_freeDescs.back();
    m_freeDescs.pop_back();
    return desc;
}

CBlkCellDesc& CBlkCellMap::AddCell(int cell, int calcKey, int type, int max, CBlkField* value)
{
    const CBlkCellDesc fresh{type, calcKey, max, value, kCellStatusNormal};
    auto& bucket = m_buckets[BucketOf(cell)];
    for (auto& entry : bucket)
    {
        // A repeated id keeps its place in the bucket and the count stays as it was; only the
        // descriptor's contents change.
        if (entry.cell == cell)
        {
            // The earlier value stays bound to the block and the id, but the
            // map no longer reaches it.
            *entry.desc = fresh;
            return *entry.desc;
        }
    }
    CBlkCellDesc* desc = NewDesc();
    *desc = fresh;
    bucket.push_back({cell, desc});
    ++m_count;
    return *desc;
}

CBlkCellDesc* CBlkCellMap::Lookup(int cell) const
{
    for (const auto& entry : m_buckets[BucketOf(cell)])
        if (entry.cell == cell)
            return entry.desc;
    return nullptr;
}

bool CBlkCellMap::Remove(int cell)
{
    auto& bucket = m_buckets[BucketOf(cell)];
    // A block's values go newest first: the newest key is nearest the end.
    auto it = std::find_if(bucket.rbegin(), bucket.rend(), [cell](const Entry& e) { return e.cell == cell; });
    if (it == bucket.rend())
        return false;
    CBlkCellDesc* desc = it->desc;
    // Stepping the reverse iterator once and taking its base gives the forward iterator to the
    // same entry, which erase needs.
    bucket.erase(std::next(it).base());
    --m_count;
    CBlkField* value = desc->value;
    *desc = CBlkCellDesc{};
    m_freeDescs.push_back(desc);
    // The cell is already out of the map here, so a Lookup made during the detach finds nothing. A
    // value that now carries another cell id is left alone.
    if (value && value->GetCellId() == cell)
        value->DetachFromCell();
    return true;
}

void CBlkCellMap::RemoveAll()
{
    for (auto& bucket : m_buckets)
    {
        // The entries are moved out first, so a call back into the map from DetachFromCell cannot
        // change the vector being walked. The descriptors they point to are freed only after the
        // last bucket.
        std::vector<Entry> entries = std::move(bucket);
        bucket.clear();
        for (const Entry& entry : entries)
            if (entry.desc->value && entry.desc->value->GetCellId() == entry.cell)
                entry.desc->value->DetachFromCell();
    }
    m_count = 0;
    m_freeDescs.clear();
    m_descs.clear();
}

bool CBlkIntSet::Contains(int key) const
{
    const auto& b = m_buckets[CBlkCellMap::BucketOf(key)];
    return std::find(b.begin(), b.end(), key) != b.end();
}

bool CBlkIntSet::Add(int key)
{
    if (Contains(key))
        return false;
    m_buckets[CBlkCellMap::BucketOf(key)].push_back(key);
    return true;
}

bool CBlkIntSet::Remove(int key)
{
    auto& b = m_buckets[CBlkCellMap::BucketOf(key)];
    auto it = std::find(b.begin(), b.end(), key);
    if (it == b.end())
        return false;
    b.erase(it);
    return true;
}

void CBlkIntSet::Clear()
{
    for (auto& b : m_buckets)
        b.clear();
}

int CBlkIntSet::GetCount() const
{
    int n = 0;
    for (const auto& b : m_buckets)
        n += static_cast<int>(b.size());
    return n;
}

std::vector<int> CBlkIntSet::Keys() const
{
    std::vector<int> keys;
    // Same order as CBlkCellMap::ForEach: 1 and 18 both fall in bucket 11, so adding 1 and then 18
    // yields 18 before 1.
    for (const auto& b : m_buckets)
        keys.insert(keys.end(), b.rbegin(), b.rend());
    return keys;
}
