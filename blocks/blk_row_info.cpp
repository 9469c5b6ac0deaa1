/*
 * Keeps a table of row entries, each found by its pair a and b or by its index. Add and Reserve
 * take free entries, Remove gives them back, and ShiftRows moves entries when rows are inserted or
 * deleted. Add never grows the table, so SetSize or Read must have made room first.
 */
#include "blocks/blk_row_info.h"

#include <algorithm>

#include "blocks/blk_io.h"

void CBlkRowInfo::SetSize(int n, bool keep)
{
    // A negative n gives an empty table; with keep, shrinking from 5 to 3 drops the last two
    // entries.
    std::vector<Entry> entries(static_cast<std::size_t>(std::max(n, 0)));
    if (keep)
        std::copy_n(m_entries.begin(), std::min(m_entries.size(), entries.size()), entries.begin());
    m_entries = std::move(entries);
}

int CBlkRowInfo::Find(int a, int b) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].a == a && m_entries[i].b == b && !m_entries[i].IsFree())
            return i;
    return -1;
}

int CBlkRowInfo::FindFree() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].IsFree())
            return i;
    return -1;
}

bool CBlkRowInfo::Add(int a, int b)
{
    // The search starts at the last entry whose a is not -1, so earlier gaps stay open: with a
    // values 5, -1, 7, -1 it starts at index 2 and does not fill index 1.
    int start = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].a != -1)
            start = i;
    for (int i = start; i < GetCount(); ++i)
    {
        if (m_entries[i].IsFree())
        {
            m_entries[i] = {a, b, 1};
            return true;
        }
    }
    return false;
}

void CBlkRowInfo::Remove(int a, int b)
{
    const int i = Find(a, b);
    if (i >= 0)
        m_entries[i] = Entry();
}

void CBlkRowInfo::Reserve(int i)
{
    if (i >= 0 && i < GetCount() && m_entries[i].IsFree())
        m_entries[i].flag = 0;
}

bool CBlkRowInfo::IsUsed(int i) const
{
    return i >= 0 && i < GetCount() && !m_entries[i].IsFree();
}

bool CBlkRowInfo::HasKey(int i) const
{
    return IsUsed(i) && !(m_entries[i].a == -1 && m_entries[i].b == -1);
}

const CBlkRowInfo::Entry* CBlkRowInfo::GetEntry(int i) const
{
    // The pointer goes into m_entries, so a later SetSize leaves it dangling.
    return IsUsed(i) ? &m_entries[i] : nullptr;
}

int CBlkRowInfo::CountKey(int a) const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [a](const Entry& e) { return !e.IsFree() && e.a == a; }));
}

bool CBlkRowInfo::IsFixedRowPosition(int position, int step)
{
    // Every page start after the first: step, 2 step, 3 step, ...
    return step > 0 && position >= step && position % step == 0;
}

void CBlkRowInfo::ShiftRows(int start, bool remove, int step)
{
    const int n = GetCount();
    if (start < 0 || start >= n)
        return;
    auto fixed = [step](int i) { return IsFixedRowPosition(i, step); };
    // The movable positions from start on, in order; the fixed ones keep
    // their entries and are jumped over.
    std::vector<int> positions;
    for (int i = start; i < n; ++i)
        if (!fixed(i))
            positions.push_back(i);
    if (positions.empty())
        return;
    if (remove)
    {
        // With 7 entries, start 1 and step 3, positions are 1, 2, 4, 5: 4 moves to 2, across the
        // fixed 3.
        for (std::size_t k = 0; k + 1 < positions.size(); ++k)
            m_entries[positions[k]] = m_entries[positions[k + 1]];
        m_entries[positions.back()] = Entry();
    }
    else
    {
        // Runs backwards so each entry is read before it is overwritten; the last movable entry
        // drops out.
        for (std::size_t k = positions.size() - 1; k > 0; --k)
            m_entries[positions[k]] = m_entries[positions[k - 1]];
        m_entries[positions.front()] = Entry();
    }
}

void CBlkRowInfo::Write(CBlkWriter& out) const
{
    out.I32(GetCount());
    for (const Entry& e : m_entries)
    {
        out.I32(e.a);
        out.I32(e.b);
        out.I32(e.flag);
    }
}

bool CBlkRowInfo::Read(CBlkReader& in)
{
    const int count = in.I32();
    // Each entry takes three 32-bit values, 12 bytes. Checking in 64 bits before SetSize stops a
    // damaged count from overflowing or forcing a huge allocation.
    if (!in.Ok() || count < 0 || static_cast<std::uint64_t>(count) * 12 > in.Remaining())
    {
        in.Fail();
        return false;
    }
    SetSize(count, false);
    for (Entry& e : m_entries)
    {
        e.a = in.I32();
        e.b = in.I32();
        e.flag = in.I32();
    }
    return in.Ok();
}
