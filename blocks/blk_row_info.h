#pragma once

#include <vector>

class CBlkReader;
class CBlkWriter;

// The rows of a block that list sub-appendices: per row {key a, key b,
// flag}. Free {-1, -1, 1}; reserved (typed into) {-1, -1, 0}; used {child
// block type, child block id, 1}.
class CBlkRowInfo
{
public:
    struct Entry
    {
        int a = -1;
        int b = -1;
        int flag = 1;
        bool IsFree() const { return a == -1 && b == -1 && flag == 1; }
    };

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void SetSize(int n, bool keep);
    int Find(int a, int b) const;
    int FindFree() const;
    bool Add(int a, int b);
    void Remove(int a, int b);
    void Reserve(int i);
    bool IsUsed(int i) const;
    bool HasKey(int i) const;
    const Entry* GetEntry(int i) const;
    int CountKey(int a) const;
    // A row inserted at `start` (remove false) or the row at `start`
    // deleted (remove true): the entries move by one, except those at the
    // fixed positions, the later page starts step, 2 step, 3 step, ...
    // (none for a step of 0 or less); the entry left vacant becomes free.
    // Starts outside the array change nothing.
    void ShiftRows(int start, bool remove, int step);
    static bool IsFixedRowPosition(int position, int step);

    void Write(CBlkWriter& out) const;
    // False for a damaged count (the entries stay as they were).
    bool Read(CBlkReader& in);

private:
    std::vector<Entry> m_entries;
};
