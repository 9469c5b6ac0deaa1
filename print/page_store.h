#pragma once

#include "print/line_print.h"
#include "print/recorded_page.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct CPrinterNames;
struct CPrinterMode;

// One recorded page with the settings the layout gave it.
struct CMetaPage
{
    std::shared_ptr<CRecordedPage> page; // owned by the store
    bool blockStart = false;  // the page must fall on a front side when duplex
    int duplex = -2;          // 1 simplex, 2/3 duplex, -1 the printer's
    int orientation = -2;     // 1 portrait, 2 landscape, -1 the printer's
    int scaleX = 100;
    int scaleY = 100;
    const CPrinterNames* printerNames = nullptr; // not owned; null: the job's printer
    const CPrinterMode* printerMode = nullptr;
    bool printerShift = false; // moved by the printer's own shift on paper
};

// The shift of a printer in millimetres, to the right and down (negative:
// left and up), given the printer the pages go to.
using PrinterShiftSource = std::function<void(const CPrinterNames& printer, int& rightMm, int& downMm)>;

// The page filter of printing and PDF output (0-based page indexes).
struct CPageSelection
{
    int first = 0;
    int last = INT_MAX;
    int copies = 1;
    bool oddPages = true;  // page numbers 1, 3, 5 ... (even indexes)
    bool evenPages = true;

    bool Includes(int index) const
    {
        if (index < first || index > last)
            return false;
        return (index % 2 == 0) ? oddPages : evenPages;
    }
};

// The recorded pages of a print job, with the job's layout engine, which
// lives exactly as long as the pages.
class CMetaHandleStorage
{
public:
    CMetaHandleStorage() = default;
    virtual ~CMetaHandleStorage() = default;

    void AddPage(std::shared_ptr<CRecordedPage> page, bool blockStart, int duplex, int orientation, int scaleX,
                 int scaleY, const CPrinterNames* names, const CPrinterMode* mode, bool printerShift = false);
    CMetaPage* GetPage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    void FreePages()
    {
        m_pages.clear();
        m_pageFile.reset();
    }
    // The file the job's pages keep their drawing in (made on first use);
    // it lives as long as any page drawn into it.
    const std::shared_ptr<CPageFile>& GetPageFile();

    // Plays the selected pages on the printer; returns the number of pages
    // sent (blank pages included), 0 when nothing was printed. The
    // application's printer settings are never changed: the job works on a
    // copy, and every open document is ended, also after a failure.
    int PrintToPrinter(bool showPrintDialog, const CPageSelection* selection, const std::string& documentName);
    int PrintToPrinterDirect(const CPageSelection* selection, const std::string& documentName)
    {
        return PrintToPrinter(false, selection, documentName);
    }

    CLinePrint& GetEngine() { return m_engine; }
    const CLinePrint& GetEngine() const { return m_engine; }

    // Where the shift of the pages marked for it comes from when they are
    // printed on paper (preview and PDF are never shifted); none: no shift.
    void SetPrinterShiftSource(PrinterShiftSource source) { m_shiftSource = std::move(source); }

    // The print scale of the preview (percent) applied to every printed page.
    static void SetGlobalPrintScale(int percent);

private:
    std::vector<CMetaPage> m_pages;
    std::shared_ptr<CPageFile> m_pageFile;
    CLinePrint m_engine;
    PrinterShiftSource m_shiftSource;
};
