#pragma once

#include <string>
#include <vector>

// One row of the column-definition grid: one column of a table.
struct CArDefAltRad
{
    std::string heading;
    std::string period;
    int type = -1;  // column type code; -1 when new
    int width = -1; // per cent of the table width; 0 not set, -1 when new
};

// The rows behind the column-definition grid of the document dialog
// (columns "Kolumnrubrik", "År", "Typ", "Bredd(%)"), without windows. The
// row array can hold more rows than are shown: rows beyond the shown count
// keep their values and come back when the count grows.
class CArDefAltRows
{
public:
    enum EColumn
    {
        kColHeading,
        kColPeriod,
        kColType,
        kColWidth,
        kColCount
    };

    CArDefAltRows(std::vector<CArDefAltRad> rows, int regime, bool digital);

    int GetShownCount() const { return m_shown; }
    // The text of a cell; empty outside the shown rows.
    std::string CellText(int row, int col) const;
    // Stores a typed text; false when the cell keeps its value (a period
    // that is none of the period names, a row outside the shown ones).
    bool StoreCell(int row, int col, const std::string& text);
    // Changes the number of shown rows (new rows are appended); the count.
    int SetColumnCount(int count);
    // A new row at `at`, the rows from there moving down; false outside.
    bool InsertRow(int at);
    // Row `at` moves to the end of the array and is no longer shown; false
    // for the last shown row or outside.
    bool DeleteRow(int at);
    // The shown rows: the table's columns.
    std::vector<CArDefAltRad> Result() const;

    // The name of a column type ("" for a code that is none of the ten),
    // and the code of a name ("Text" for a text that is none).
    static std::string TypeName(int code);
    static int TypeCode(const std::string& name);
    static std::vector<std::string> TypeNames();
    static const std::vector<std::string>& PeriodNames();

private:
    CArDefAltRad NewRow() const;
    void Normalise();

    std::vector<CArDefAltRad> m_rows;
    int m_shown = 0;
    int m_regime;
    bool m_digital;
};
