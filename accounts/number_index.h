#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A map from account number to a position, in one flat table (open
// addressing, linear probing): the lookup cache of the account store, filled
// for thousands of accounts at a time without an allocation per entry.
// Number 0 is never a key.
class CNumberIndex
{
public:
    void Clear()
    {
        m_slots.clear();
        m_count = 0;
    }
    void Reserve(size_t count)
    {
        if (count * 2 > m_slots.size())
            Rehash(count * 2);
    }
    bool Empty() const { return m_count == 0; }
    // Keeps an existing entry unless `replace`.
    void Insert(int key, size_t value, bool replace)
    {
        if (key == 0)
            return;
        if ((m_count + 1) * 2 > m_slots.size())
            Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        CSlot& slot = m_slots[Probe(key)];
        if (slot.key == key)
        {
            if (replace)
                slot.value = value;
            return;
        }
        slot.key = key;
        slot.value = value;
        ++m_count;
    }
    bool Find(int key, size_t& value) const
    {
        if (key == 0 || m_slots.empty())
            return false;
        const CSlot& slot = m_slots[Probe(key)];
        if (slot.key != key)
            return false;
        value = slot.value;
        return true;
    }

private:
    struct CSlot
    {
        int key = 0; // 0: free
        size_t value = 0;
    };

    size_t Probe(int key) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = (static_cast<uint32_t>(key) * 2654435761u) & mask;
        while (m_slots[i].key != 0 && m_slots[i].key != key)
            i = (i + 1) & mask;
        return i;
    }

    void Rehash(size_t wanted)
    {
        size_t size = 16;
        while (size < wanted)
            size *= 2;
        std::vector<CSlot> old;
        old.swap(m_slots);
        m_slots.assign(size, CSlot());
        m_count = 0;
        for (const CSlot& slot : old)
        {
            if (slot.key != 0)
                Insert(slot.key, slot.value, false);
        }
    }

    std::vector<CSlot> m_slots;
    size_t m_count = 0;
};
