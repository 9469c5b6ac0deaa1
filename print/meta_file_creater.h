#pragma once

#include "print/print_dc.h"

#include <cstdio>
#include <string>
#include <vector>

class CLinePrint;
class CPrintData;

// Lays printable objects out without a print job and writes their pages as
// a block of EMF data into a file, for the export files other programs read:
//   u32 N, then N times (u32 length L, L bytes of one page's EMF), then
//   u32 0xFFFFFFFF; all little-endian.
class CMetaFileCreater
{
public:
    struct CObject
    {
        CPrintData* data = nullptr;
        unsigned flags = 0;
    };

    CMetaFileCreater() = default;
    virtual ~CMetaFileCreater() = default;

    // Writes the block at the file's current position and returns the page
    // count; `positions` gets N + 1 file positions: where each page's data
    // starts, then where the terminator is. A page that cannot be recorded
    // is written with length 0 and reported; Failed() then tells so.
    int WritePages(std::FILE* file, const CObject* objects, int count, std::vector<long>& positions);
    int WritePages(std::FILE* file, CPrintData* object, unsigned flags, std::vector<long>& positions);
    // Lays the objects out into `engine` and returns the page count; they
    // stay bound to it.
    int CountPages(CLinePrint& engine);
    // Records one page of `engine` and writes its EMF data (no length field).
    bool WritePage(CLinePrint& engine, int pageNumber, std::FILE* file);
    void EndPrintAll();
    bool Failed() const { return m_failed; }

    // The printer of the export (its paper and resolution); null: the screen.
    static void SetExportPrinter(const CDeviceCaps* caps);

private:
    std::string RecordPage(CLinePrint& engine, int pageNumber);

    const CObject* m_objects = nullptr;
    int m_count = 0;
    bool m_failed = false;
};
