#pragma once

#include <string>

#include "print/print_data.h"

// A printout of numbered rows, one a line: over several pages when there
// are many.
class CNumberedRowsPrint : public CPrintData
{
public:
    explicit CNumberedRowsPrint(int rows) : m_rows(rows) {}
    int PrintContents(unsigned) override
    {
        SetTitle("Rader");
        for (int i = 1; i <= m_rows; ++i)
            PrintAt(0, "Rad " + std::to_string(i), 1);
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    int m_rows;
};
