#include "blocks/blk_cell_map.h"

#include <algorithm>
#include <cstdint>

#include "blocks/blk_field.h"

int CBlkCellMap::BucketOf(int key)
{
    // The platform's integer hash: a Park-Miller step by Schrage's method.
    std::int64_t h = 16807LL * (key % 127773) - 2836LL * (key / 127773);
    if (h < 0)
        h += 2147483647LL;
    return static_cast<int>(h % kBuckets);
}

CBlkCellMap::~CBlkCellMap()
{
    RemoveAll();
}

CBlkCellDesc& CBlkCellMap::AddCell(int cell, int calcKey, int type, int max, CBlkField* value)
{
    auto desc = std::make_unique<CBlkCellDesc>();
    desc->type = type;
    desc->calcKey = calcKey;
    desc->max = max;
    desc->value = value;
    auto& bucket = m_buckets[BucketOf(cell)];
    for (auto& entry : bucket)
    {
        if (entry.first == cell)
        {
            // The earlier value stays bound to the block and the id, but the
            // map no longer reaches it.
            entry.second = std::move(desc);
            return *entry.second;
        }
    }
    bucket.insert(bucket.begin(), Entry(cell, std::move(desc)));
    ++m_count;
    return *bucket.front().second;
}

CBlkCellDesc* CBlkCellMap::Lookup(int cell) const
{
    for (const auto& entry : m_buckets[BucketOf(cell)])
        if (entry.first == cell)
            return entry.second.get();
    return nullptr;
}

bool CBlkCellMap::Remove(int cell)
{
    auto& bucket = m_buckets[BucketOf(cell)];
    auto it = std::find_if(bucket.begin(), bucket.end(), [cell](const Entry& e) { return e.first == cell; });
    if (it == bucket.end())
        return false;
    std::unique_ptr<CBlkCellDesc> desc = std::move(it->second);
    bucket.erase(it);
    --m_count;
    if (desc->value && desc->value->GetCellId() == cell)
        desc->value->DetachFromCell();
    return true;
}

void CBlkCellMap::RemoveAll()
{
    for (auto& bucket : m_buckets)
    {
        std::vector<Entry> entries = std::move(bucket);
        bucket.clear();
        for (auto& entry : entries)
            if (entry.second->value && entry.second->value->GetCellId() == entry.first)
                entry.second->value->DetachFromCell();
    }
    m_count = 0;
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
    auto& b = m_buckets[CBlkCellMap::BucketOf(key)];
    b.insert(b.begin(), key);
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
    for (const auto& b : m_buckets)
        keys.insert(keys.end(), b.begin(), b.end());
    return keys;
}
