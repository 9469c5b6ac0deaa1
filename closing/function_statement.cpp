/*
 * Stores the income statement by function in the closing's record file and reads it back from each
 * layout the table has had. Save writes the newest layout; Load picks the layout from the file
 * version and starts from an empty table, so whatever an old file lacks stays empty. The file has
 * no row markers, so both must handle the fields in exactly the same order.
 */
#include "closing/function_statement.h"

#include "util/file/cache_file.h"

namespace
{
// The layouts this table has had, by the file version that brought them.
constexpr int kCountStored = 191;     // the row count is stored
constexpr int kFlagsStored = 174;     // each row carries its flag
constexpr int kRowTableLayout = 100;  // rows instead of the first layout
constexpr int kRow19Restored = 143;   // files 100-142 have no row 19
constexpr int kOldRowCount = 23;
constexpr int kOldAmountPairs = 5;
constexpr int kOldTexts = 20;
}

void CFunctionStatementTable::Clear()
{
    for (CRow& row : m_rows)
    {
        row.current = CNum2();
        row.previous = CNum2();
        row.flag = false;
        row.intervals.clear();
    }
}

bool CFunctionStatementTable::Save(CPCacheFile& file) const
{
    file.WriteInt(kRowCount);
    for (const CRow& row : m_rows)
    {
        file.WriteNumber(row.current);
        file.WriteNumber(row.previous);
        file.WriteBool(row.flag);
    }
    // The texts follow after the amounts of all the rows, which is why Load also needs two loops.
    for (const CRow& row : m_rows)
        file.WriteString(row.intervals);
    return file.IsOk();
}

bool CFunctionStatementTable::Load(CPCacheFile& file, int version)
{
    Clear();
    if (version < kRowTableLayout)
    {
        // The first layout held the amounts of five rows and twenty texts;
        // texts 11, 17 and 18 belong to rows the table no longer has.
        static const int kAmountRows[kOldAmountPairs] = {1, 3, 4, 5, 6};
        static const int kTextRows[kOldTexts] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 14, 15, 16, 17, 18, -1, -1, 21};
        for (int row : kAmountRows)
        {
            file.ReadNumber(m_rows[row].current);
            file.ReadNumber(m_rows[row].previous);
        }
        for (int row : kTextRows)
        {
            // Read even when the row is -1; otherwise the texts after it would land in the wrong
            // rows.
            std::string text = file.ReadString();
            if (row >= 0)
                m_rows[row].intervals = std::move(text);
        }
        return file.IsOk();
    }
    // Versions 100 to 190 do not store a count and have 23 rows, so the last row, 23, stays
    // cleared.
    int count = kOldRowCount;
    if (version >= kCountStored)
    {
        count = file.ReadInt();
        // The count is used as an index limit for m_rows, so it is checked before any row is read.
        if (!file.IsOk() || count < 0 || count > kRowCount)
            return false;
    }
    const bool skipRow19 = version < kRow19Restored;
    for (int i = 0; i < count; ++i)
    {
        // Nothing is stored for this row, so versions 100 to 142 supply 22 rows: 0 to 18 and 20 to
        // 22.
        if (skipRow19 && i == 19)
            continue;
        file.ReadNumber(m_rows[i].current);
        file.ReadNumber(m_rows[i].previous);
        // Before version 174 there is no flag to read, and the false set by Clear remains.
        if (version >= kFlagsStored)
            m_rows[i].flag = file.ReadBool() == 1;
    }
    for (int i = 0; i < count; ++i)
    {
        if (skipRow19 && i == 19)
            continue;
        m_rows[i].intervals = file.ReadString();
    }
    return file.IsOk();
}

bool CFunctionStatementTable::operator==(const CFunctionStatementTable& other) const
{
    for (int i = 0; i < kRowCount; ++i)
    {
        const CRow& a = m_rows[i];
        const CRow& b = other.m_rows[i];
        // The state counts as well as the raw number: two amounts with equal raw numbers but
        // different states are not equal.
        if (a.current.GetState() != b.current.GetState() || a.previous.GetState() != b.previous.GetState() ||
            a.current.GetRaw() != b.current.GetRaw() ||
            a.previous.GetRaw() != b.previous.GetRaw() || a.flag != b.flag ||
            a.intervals != b.intervals)
            return false;
    }
    return true;
}
