#pragma once

#include <deque>
#include <vector>

class CBlkField;

// One registered cell of a block.
struct CBlkCellDesc
{
    int type = 0;     // kCell... in the low five bits, kCellUnsigned
    int calcKey = -1; // handed to Recalculate when the cell changes
    int max = 0;      // the limit given at registration
    CBlkField* value = nullptr; // not owned
    // 0 takes input; 1 closed to input; 2 not stored and closed; 3 not drawn.
    int status = 0;
};

inline constexpr int kCellStatusNormal = 0;
inline constexpr int kCellStatusReadOnly = 1;
inline constexpr int kCellStatusNotStored = 2;
inline constexpr int kCellStatusHidden = 3;

// Cell id -> descriptor. The map keeps the order of a 17-bucket integer hash
// map: buckets 0 to 16, in a bucket the most recently inserted key first.
// That is the order in which a block's cells are written to its record, so
// it is kept exactly. The same map kind also serves as an ordered int set.
//
// A block registers several hundred cells when it is made, so a bucket holds
// its keys oldest first (a new key is appended) and is visited backwards;
// the descriptors live in chunks of their own rather than one allocation
// each, and keep their addresses while the map grows.
class CBlkCellMap
{
public:
    static constexpr int kBuckets = 17;
    static int BucketOf(int key);

    CBlkCellMap() = default;
    CBlkCellMap(const CBlkCellMap&) = delete;
    CBlkCellMap& operator=(const CBlkCellMap&) = delete;
    ~CBlkCellMap();

    // Creates a descriptor {type, calc key, max, value, status 0} under the
    // id; an id already present gets the new descriptor in its place.
    CBlkCellDesc& AddCell(int cell, int calcKey, int type, int max, CBlkField* value);
    CBlkCellDesc* Lookup(int cell) const;
    // Removes the cell; its value is detached first. False when absent.
    bool Remove(int cell);
    // Removes every cell, detaching every value.
    void RemoveAll();
    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // Visits (id, descriptor) in the map's iteration order.
    template <typename F>
    void ForEach(F f) const
    {
        for (const auto& bucket : m_buckets)
            for (auto it = bucket.rbegin(); it != bucket.rend(); ++it)
                f(it->cell, *it->desc);
    }

private:
    struct Entry
    {
        int cell;
        CBlkCellDesc* desc; // in m_descs
    };
    CBlkCellDesc* NewDesc();

    std::vector<Entry> m_buckets[kBuckets]; // each oldest first
    std::deque<CBlkCellDesc> m_descs;
    std::vector<CBlkCellDesc*> m_freeDescs; // of removed cells, for reuse
    int m_count = 0;
};

// An ordered set of ints with the same order (the hidden layout sections).
class CBlkIntSet
{
public:
    bool Contains(int key) const;
    // False when present already.
    bool Add(int key);
    bool Remove(int key);
    void Clear();
    int GetCount() const;
    std::vector<int> Keys() const;

private:
    std::vector<int> m_buckets[CBlkCellMap::kBuckets]; // each oldest first
};
