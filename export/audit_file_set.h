#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/export_folder.h"
#include "print/meta_file_creater.h"
#include "report/model/rep_visitor.h"

class CPrintData;
class CReportDoc;
class CReportRub;
class CSieFile;

// The printables of one page group, in print order, with the flags each
// prints with. The group owns them.
class CAuditPrintables
{
public:
    void Add(std::unique_ptr<CPrintData> data, unsigned flags = 0);
    // A page header with empty titles whose page hook is `data`, then `data`.
    void AddUnderHeader(std::unique_ptr<CPrintData> data, unsigned flags = 0);
    const std::vector<CMetaFileCreater::CObject>& Objects() const { return m_objects; }

private:
    std::vector<std::unique_ptr<CPrintData>> m_owned;
    std::vector<CMetaFileCreater::CObject> m_objects;
};

// Writes page groups into the page-data file and one "  #EMFSIDA offset
// length" line per page into the index: offset where the page's EMF data
// begins, length up to the next page's data (its length field included) or,
// for a group's last page, up to the group's end mark.
class CAuditPageWriter
{
public:
    CAuditPageWriter(CSieFile& index, std::FILE* pages) : m_index(index), m_pages(pages) {}
    bool WriteEmfPages(const CAuditPrintables& printables);
    // A page that could not be recorded, or a line or block not written.
    bool Failed() const { return m_failed; }
    CSieFile& Index() { return m_index; }
    // A record line with `indent` leading blanks.
    bool WriteLine(int indent, const std::string& keyword, const std::vector<std::string>& fields);

private:
    CSieFile& m_index;
    std::FILE* m_pages;
    CMetaFileCreater m_creater;
    bool m_failed = false;
};

// Walks the top-level headings of an annual report's data document: each
// level-1 heading gets " #RUB1 <document id> <text>" and its printed pages;
// sub-headings print with their heading and are not walked on their own.
class CRepVisitorEMF2File : public CRepVisitorAllData
{
public:
    using PrintableFn = std::function<std::unique_ptr<CPrintData>(CReportRub&)>;
    CRepVisitorEMF2File(CAuditPageWriter& writer, PrintableFn printable)
        : m_writer(writer), m_printable(std::move(printable))
    {
    }
    void VisitRub(CReportRub& heading) override;

private:
    CAuditPageWriter& m_writer;
    PrintableFn m_printable;
};

// The printer the audit pages are laid out for while it lives: a fixed A4
// page at 600 dots per inch, so that the pages do not depend on the printers
// of the machine (or on there being one).
class CExportPrinterContext
{
public:
    CExportPrinterContext();
    ~CExportPrinterContext();
    CExportPrinterContext(const CExportPrinterContext&) = delete;
    CExportPrinterContext& operator=(const CExportPrinterContext&) = delete;
    const CDeviceCaps& Caps() const { return m_caps; }

private:
    CDeviceCaps m_caps;
};

// One appendix of the tree as the audit index lists it.
struct CAuditAppendix
{
    int level = 1; // tree level (1 a main appendix)
    int blockType = 0;
    unsigned id = 0;
    std::string number;
    std::string title;
    std::string linkFile;      // an external document's file name
    std::vector<int> accounts; // the main closing appendix's non-zero row accounts
    // Adds the appendix's printables; unset for embedded and external documents.
    std::function<void(CAuditPrintables&)> addPages;
};

// Everything the audit file set is made of.
struct CAuditFileSetInput
{
    CExportHeaderFacts header;
    std::string exportFolder; // with a trailing '/'
    std::string binFolder;    // the closing's bin folder, with a trailing '/'
    bool automation = false;  // warnings are returned but never shown
    // Brings the closing's embedded objects up to date in bin/BlkOLE.bin.
    std::function<bool()> saveEmbeddedObjects;
    std::function<bool(const std::string& path)> writeFunctionRows;
    CReportDoc* report = nullptr;
    CRepVisitorEMF2File::PrintableFn headingPrintable;
    std::vector<CAuditAppendix> appendices;
    // The closing transactions' printout.
    std::function<std::unique_ptr<CPrintData>()> voucherList;
    // The main appendices' action elements for "TRL_ATG.xml".
    std::function<std::vector<std::string>()> appendixActions;
    // Told "Export av ..." between the steps.
    std::function<void(const std::string&)> status;
    // Called as the exchange component takes over: it shows a progress
    // dialog of its own and tells the user when the file is ready, so the
    // caller's dialog ends here.
    std::function<void()> handOver;
};

struct CAuditFileSetResult
{
    bool ok = false;
    std::string error;                 // why the index or page file was not written
    std::vector<std::string> warnings; // one per copy that failed (Swedish)
    std::string pagesFile;             // the page-data file written
};

// The audit program's file set in the export folder: copies of the embedded
// objects, linked documents and statement templates, the rows of the income
// statement by function, the page-data file "Trl2Rev<suffix>.bin" and its
// index "Trl2Rev<suffix>.xse". A failed copy is named in the warnings and
// marked "0" in the index; the two main files are written beside their
// place and put there only when complete.
CAuditFileSetResult WriteAuditFileSet(const CAuditFileSetInput& input);

// Writes the pages of a page-data file (as WriteAuditFileSet writes it) as
// one PDF file; false with the reason (Swedish) in `error`, no file made.
bool WriteAuditPagesPdf(const std::string& pagesFile, const std::string& pdfPath, std::string& error);

// The three-digit block code of the index ("012" for 12, the last three
// digits of longer numbers).
std::string AuditBlockCode(int blockType);

