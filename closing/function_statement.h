#pragma once

#include <string>

#include "util/value/num_types.h"

class CPCacheFile;

// The row table of the income statement by function: 24 rows of a current-
// and a previous-year amount with a row flag, and each row's account
// intervals. It is kept in the closing's record file among the closing fields.
class CFunctionStatementTable
{
public:
    static constexpr int kRowCount = 24;

    struct CRow
    {
        CNum2 current;
        CNum2 previous;
        bool flag = false;
        std::string intervals;
    };

    CFunctionStatementTable() { Clear(); }
    void Clear();

    CRow& Row(int index) { return m_rows[index]; }
    const CRow& Row(int index) const { return m_rows[index]; }

    // Count, the rows' amounts and flags, then the interval texts.
    bool Save(CPCacheFile& file) const;
    // Reads the layout of the file version `version`. False when the file
    // holds an impossible row count or a read failed.
    bool Load(CPCacheFile& file, int version);

    bool operator==(const CFunctionStatementTable& other) const;

private:
    CRow m_rows[kRowCount];
};
