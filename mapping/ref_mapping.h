#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mapping/ref_template.h"
#include "mapping/ref_usage.h"

class CRepTabell;
class CReportDoc;
class CReportRub;

// One report table being connected to the group program's rows: a private
// copy of the table that every edit goes to, the grid it is shown as (row
// mode: row text, group row name, reference; cell mode: the row texts, then
// a name and a reference column per current- or previous-year column), the
// usage counts that tell whether a reference is taken, and the group
// program's lists it offers. Nothing reaches the report before WriteBack.
class CRefMapping
{
public:
    CRefMapping(CReportRub& heading, CRepTabell& table);
    ~CRefMapping();

    // ---- the grid ---------------------------------------------------------
    int RowCount() const;
    int ColCount() const;
    std::string CellText(int row, int col) const;
    std::string ColumnTitle(int col) const;
    bool IsReadOnly(int row, int col) const;
    // A place that holds a reference (the drop-down cells).
    bool IsReferenceCell(int row, int col) const;
    // Puts `text` as the reference of a place; a reference another row of
    // the same year already has is given only when `ask` agrees. False when
    // refused.
    bool Store(int row, int col, const std::string& text);
    int MinColumnWidth(int col) const;
    int MaxColumnWidth(int col) const;

    // ---- the dialog -------------------------------------------------------
    // Counts the references of the whole report; the table being edited in
    // the present mode when `withTable`.
    void Recount(CReportDoc* report, bool withTable);
    // The group row name of a reference (the first row that has it).
    std::string GroupRowName(const std::string& reference) const;
    // The rows the drop-down offers: the selected document's rows (note
    // form) or its selected alternative's rows (group form).
    std::vector<CNotRadInfo> ReferenceRows() const;
    // The last document that stands for the heading; -1 none.
    int MatchingDocument() const;
    // The default alternative of a document (the last marked one, else the
    // first), as an index among its alternatives; -1 when it has none.
    int DefaultAlternative(int document) const;
    // The question before row-level mapping of a table with more than one
    // current- or previous-year column; empty when there is no reason.
    std::string SeveralYearColumnsQuestion() const;
    // Sets the mode: row mode and the row-level flag follow.
    void SetRowMode(bool rowMode);
    // Writes the alternative index, the row-level flag and the references
    // into the report's heading and table; the group document chosen
    // becomes the heading's document id unless the report is filed
    // digitally, where that id names the heading in the filed report.
    void WriteBack();

    const CRepTabell& Working() const { return *m_working; }
    CRepTabell& Working() { return *m_working; }
    const CRepTabell& ReportTable() const { return m_table; }
    const CReportRub& Heading() const { return m_heading; }
    std::string HeadingText() const;

    int groupAlternativeIndex = -1;
    bool rowLevel = false;
    std::string groupDocumentId;
    bool rowMode = false;
    bool digitalFiling = false; // the annual report is filed digitally
    CRefUsage currentYear;
    CRefUsage previousYear;
    CRefTemplate lists;
    bool groupForm = true; // the group template (else a note-reference file)
    int selectedDocument = -1;
    int selectedAlternative = -1; // among the selected document's alternatives
    std::function<bool(const std::string& question)> ask;

private:
    struct CColumn
    {
        bool isName = false;
        int tableColumn = 0;
        bool currentYear = false;
    };
    bool IsSumRow(int tableRow) const;
    std::string* ReferenceAt(int row, int col);

    CReportRub& m_heading;
    CRepTabell& m_table;
    std::unique_ptr<CRepTabell> m_working;
    std::vector<CColumn> m_columns;
};

// "Referensen finns redan vald för annan rad. Vill du fortsätta?"
std::string DuplicateReferenceQuestion();
