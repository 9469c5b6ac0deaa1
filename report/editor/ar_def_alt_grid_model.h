#pragma once

#include <string>
#include <vector>

#include "report/editor/ar_def_alt_rows.h"

class CArFieldMan;

// Control ids of the column-definition grid's cells and lists.
namespace defalt
{
constexpr int kCtrlHeading = 63094; // edit with a drop-down of preset headings
constexpr int kCtrlPeriod = 63030;  // the period names
constexpr int kCtrlType = 63040;    // the type names
constexpr int kCtrlFields = 63039;  // the field placeholders; no cell shows it
constexpr int kCtrlWidth = 64160;   // the report grids' plain edit
constexpr int kCmdDeleteRow = 505;
constexpr int kCmdInsertRow = 506;
} // namespace defalt

// One item of the grid's context menu.
struct CDefAltMenuItem
{
    std::string text; // empty: a separator
    int command = 0;
    bool enabled = false;
    bool operator==(const CDefAltMenuItem&) const = default;
};

// The column-definition grid without its window: the rows, the rules of
// editing them from the grid (digital filing refuses every store, the row
// commands follow the current row) and the lists its cells offer.
class CArDefAltGridModel
{
public:
    // `digitalSubmission` sizes the widths; `digitalFiling` refuses changes;
    // the signature table's columns are fixed.
    CArDefAltGridModel(std::vector<CArDefAltRad> rows, int regime, bool digitalSubmission, bool digitalFiling,
                       bool signatureDocument);

    CArDefAltRows& Rows() { return m_rows; }
    const CArDefAltRows& Rows() const { return m_rows; }
    int GetShownCount() const { return m_rows.GetShownCount(); }
    bool IsDigitalFiling() const { return m_digitalFiling; }

    // The control of a column (kCtrlHeading, kCtrlPeriod, kCtrlType, kCtrlWidth).
    static int CellControl(int column);
    static std::string ColumnTitle(int column);

    // A typed text for a cell. False when nothing was stored because the
    // change is refused (`message` then says why); an unknown period is
    // dropped silently and counts as handled.
    bool Store(int row, int column, const std::string& text, std::string& message);

    // The context menu: a separator first when the menu has items already.
    std::vector<CDefAltMenuItem> MenuItems(bool menuHasItems) const;
    // Runs 505 or 506 on the current row (-1 none); false when nothing
    // changed. `currentRow` becomes the row to make current.
    bool RunCommand(int command, int& currentRow);
    // The new number of shown rows; a current row below the last one moves
    // up to it.
    int SetColumnCount(int count, int& currentRow);

    // The lists of the two combos, one item a line.
    static std::string ChoiceList(int column);
    // Every field name of the manager as "#name#" (standard fields first).
    static std::vector<std::string> FieldPlaceholders(const CArFieldMan& fields);
    void SetFieldPlaceholders(std::vector<std::string> items) { m_placeholders = std::move(items); }
    const std::vector<std::string>& GetFieldPlaceholders() const { return m_placeholders; }

private:
    CArDefAltRows m_rows;
    bool m_digitalFiling;
    bool m_signatureDocument;
    std::vector<std::string> m_placeholders;
};

// The drop-down of the heading cell: titles "Förinställda
// kolumnrubriker\tGranskningstext" and one "#name#\tvalue" entry for each
// period placeholder the field manager knows, the value up to its first
// line break.
std::string HeadingPickTitles();
std::vector<std::string> HeadingPickEntries(const CArFieldMan& fields);
