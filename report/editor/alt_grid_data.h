#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/editor/rep_not_man.h"
#include "report/editor/signature_table.h"

class CRepTabell;

// What the grid of one table knows of where it stands.
struct CAltGridContext
{
    std::string docId;           // the heading's document id
    std::string alternativeName; // the shown alternative
    int regime = 0;
    bool digital = false;        // digital filing chosen
    int templateVersion = -1;
    bool unrestricted = false;   // the alternative's unrestricted-edit flag
    bool tupleTable = false;     // a table of repeated entries (digital filing)
    std::vector<CNoteChoice> notes;       // the note-reference list
    ISignatureData* signatures = nullptr; // for the signatures page
};

// One table of an alternative as grid rows and columns: row 0 the column
// titles, row r table row r - 1, then the new-row line.
class CAltGridData
{
public:
    CAltGridData(CRepTabell* table, CAltGridContext context);
    ~CAltGridData();

    int GetRowCount() const;
    int GetColCount() const;
    std::string GetCellText(int row, int column) const { return FormatCellText(row, column, false); }
    std::string FormatCellText(int row, int column, bool english) const;
    bool StoreCellText(int row, int column, const std::string& text) { return StoreCellTextEx(row, column, text, false); }
    bool StoreCellTextEx(int row, int column, const std::string& text, bool english);
    bool IsCellReadOnly(int row, int column) const;
    std::string GetCellElementName(int tableRow, int column) const;
    // Per cent of the grid width, completed where the table sets none.
    const std::vector<int>& GetColumnWidths() const { return m_widths; }
    void RefreshColumnWidths();

    bool IsSignatureTable() const { return m_signature != nullptr; }
    bool IsSignatureLike() const;
    CRepTabell* GetTable() const { return m_table; }

private:
    bool IsSumRowInTupleTable(int row) const;
    std::string OwnCellText(int tableRow, int column, bool english) const;

    CRepTabell* m_table;
    CAltGridContext m_context;
    std::unique_ptr<CSignatureTable> m_signature;
    std::vector<int> m_widths;
};

bool IsSumRowText(const std::string& text);
bool IsFixedStatementDocId(const std::string& docId);
