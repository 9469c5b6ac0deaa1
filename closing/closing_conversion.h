#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CBokfData;
class IAppendixList;

// The steps that bring closings of older versions up to date and belong to
// the closing itself: the year columns of note tables, the bond-loan rows
// of digital K3 reports, and turning embedded OLE appendices into appendices
// with an external document. The report model, the templates and the OLE
// store are reached through the interfaces below.

// ---- Note tables of report data up to version 35 -----------------------------

enum EYearHeading
{
    kNotAYearHeading,
    kCurrentYearHeading,  // "#AKTÅR#", "#AKTÅRRR#", "#AKTÅRBR#"
    kPreviousYearHeading, // "#FGÅR#", "#FGÅRRR#", "#FGÅRBR#"
};
// Trimmed, without regard to case.
EYearHeading ClassifyYearHeading(std::string_view heading);

// A table of the report as the conversion sees it.
class INoteTable
{
public:
    virtual ~INoteTable() = default;
    virtual int GetColumnCount() const = 0;
    virtual std::string GetColumnHeading(int column) const = 0;
    // Also marks the column and the table modified.
    virtual void SetColumnHeading(int column, const std::string& heading) = 0;
    virtual int GetRowCount() const = 0;
    // False for a missing cell.
    virtual bool GetCellText(int row, int column, std::string& text) const = 0;
    // Marks the cell for reconciliation with its note: of the current year
    // (STÄMAVNOT) or of the previous year (FGSTÄMAVNOT). False for a
    // missing cell.
    virtual bool SetReconcileFlag(int row, int column, bool previousYear) = 0;
};

struct CYearColumns
{
    int current = -1;
    int previous = -1;
};
// Exactly one current-year and one previous-year column; false otherwise.
bool FindYearColumns(const INoteTable& table, CYearColumns& columns);
// The last row with a "#SUM#" cell (any case) among the table's columns; -1.
int FindSumRow(const INoteTable& table);

// Ids of the template rows: the balance sheet, and the income statement
// with the function-divided one. Built once, when the first table needs them.
struct CTemplateRowIds
{
    std::set<std::string> balanceSheet;
    std::set<std::string> incomeStatement;
};

// Gives note tables of report data up to version 35 the year forms of their
// statement, and (up to version 22) marks their sum cells for reconciliation.
// The report walk calls VisitNoteHeading for every heading marked as a note
// and VisitTable for every table, in document order.
class CRepVisitorUpdateVersion
{
public:
    using CRowIdBuilder = std::function<void(CTemplateRowIds&)>;
    CRepVisitorUpdateVersion(int fileVersion, CRowIdBuilder buildRowIds)
        : m_fileVersion(fileVersion), m_buildRowIds(std::move(buildRowIds))
    {
    }
    // A note heading with the reference text of its note (the rows it
    // belongs to, comma-separated).
    void VisitNoteHeading(const std::string& referenceText);
    void VisitTable(INoteTable& table);

private:
    int m_fileVersion;
    CRowIdBuilder m_buildRowIds;
    bool m_inNote = false;
    std::string m_noteReferences;
    bool m_rowIdsBuilt = false;
    CTemplateRowIds m_rowIds;
};

// ---- Bond-loan rows ----------------------------------------------------------

// A row of the balance-sheet template as the bond-loan step sees it.
struct CBalanceTemplateRow
{
    int id = -1;
    std::string swedish;
    std::string english;
    int kind = 0;
    int level = 0;
    std::string noteReference;
    std::string intervals;
    std::string elementName;
};

class IBondLoanTarget
{
public:
    virtual ~IBondLoanTarget() = default;
    // The position of the first row with the id in the balance-sheet
    // template, or -1.
    virtual int FindTemplateRow(int rowId) const = 0;
    virtual std::string GetRowIntervals(int position) const = 0;
    virtual void SetRowIntervals(int position, const std::string& intervals) = 0;
    virtual void InsertTemplateRow(int position, const CBalanceTemplateRow& row) = 0;
    virtual void AddBondLoanAppendixNode() = 0;
    virtual void RefreshMainAppendixLinks() = 0;
};

inline constexpr int kBondLoanRowId = 374;
// The new row of short-term bond loans (account 2841).
CBalanceTemplateRow BondLoanRow();
// For the basis of a new closing with a digital K3 report of template
// version 33: adds the bond-loan row after row 358, takes account 2841 out
// of row 370 and adds the appendix node. False when nothing was to be done.
bool AddBondLoanRows(CBokfData& closing, bool basisOfNewClosing, IBondLoanTarget& target);

// ---- OLE appendices ----------------------------------------------------------

inline constexpr int kLinkedDocumentBlockType = 134;
inline constexpr int kLinkedDocumentAppendixKind = 5;

// The OLE store and the external extractor.
class IOleConversionHost
{
public:
    virtual ~IOleConversionHost() = default;
    // Makes sure the OLE document of the closing exists.
    virtual void EnsureOleDocument() = 0;
    // Saves the content of the block's OLE item as a compound file at
    // `basePath`; false when there is no item or it cannot be saved.
    virtual bool ExtractOleContent(int blockId, const std::string& basePath) = 0;
    // Runs the extractor on `basePath` in `folder` (30 s at most); false
    // when it cannot be started or does not end in time.
    virtual bool RunExtractor(const std::string& basePath, const std::string& folder) = 0;
    // The extractor program's path, for the log.
    virtual std::string GetExtractorPath() const = 0;
    // Makes the external-document block that takes the place of the OLE
    // block at `oleIndex` (same block id, its appendix number, number flag
    // and ready mark, the document's file name) and turns the appendix node
    // at `line` into its node. False when it cannot be made; then nothing
    // has changed.
    virtual bool CreateLinkedDocumentBlock(int line, int oleIndex, const std::string& documentName) = 0;
    // Takes the OLE item of the block out of the OLE document.
    virtual void ReleaseOleItem(int blockId) = 0;
    // "<appendix number> <heading>" of the OLE block.
    virtual std::string DescribeBlock(int oleIndex) const = 0;
};

struct COleConversionResult
{
    int converted = 0;
    // Appendices left as they were.
    std::vector<std::string> notConverted;
    // The extractor could not run: the rest was not tried.
    bool stopped = false;
};

// Converts every OLE appendix (type 70) of the appendix list whose content
// the extractor turns into a PDF, Word or Excel document in `linkedFolder`.
// The new block is made before the old one is deleted, so an appendix is
// never lost half-way. The appendices left unconverted are shown in a list
// unless the conversion stopped.
COleConversionResult ConvertOleBilagor(CBokfData& closing, IAppendixList& list, IOleConversionHost& host,
                                       const std::string& linkedFolder);

// The conversion-information list: closing without having printed it asks
// first. True when the list may close.
bool MayCloseConversionList(bool printed);
