#pragma once

// The one road by which any printable object is printed or previewed. The
// print layer implements it (a print document over its print handler, the
// modal preview dialog or a preview window); the closing code only names it.

class CPrintData;
struct CPrintInfo;

// Output modes of a print document.
enum EPrintMode : int
{
    kPrintModeNone = 0,
    kPrintModePrint = 1,
    kPrintModePreview = 2,
    kPrintModePdf = 3,
};

class IPrintEntry
{
public:
    virtual ~IPrintEntry() = default;
    // Prints (mode 1) or previews (mode 2) the printable: one page header
    // with empty titles, the print info and the printable as the job's only
    // entries, pages 1-10000. `copies` -1 means the printer's default. A
    // preview is modal when asked, else in a preview window. False when the
    // layout failed.
    virtual bool PrintPrintable(CPrintData& printable, int mode, int copies, bool modal, CPrintInfo* info) = 0;
};

// The program's print entry; null until the print layer installs one.
IPrintEntry* GetPrintEntry();
void SetPrintEntry(IPrintEntry* entry);
