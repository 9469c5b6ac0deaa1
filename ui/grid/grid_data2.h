#pragma once

#include <climits>
#include <string>
#include <vector>

#include "print/print_data.h"
#include "ui/grid/grid_cell_style.h"
#include "ui/grid/grid_link.h"
#include "ui/grid/grid_types.h"

class CPExport;
struct CExportOptions;
class CExportUi;

// Cell-control ids of the second grid family; each is also the string id of
// the control's registration name.
enum EGrid2Control : int
{
    GRID2CTRL_EDIT = 59777,
    GRID2CTRL_COMBO = 59778,
    GRID2CTRL_COMBO_LIST = 59779,
    GRID2CTRL_CHECK = 64168,
};

// The choices of a tab-separated choice list: every part with text, the
// part after the last tab included.
std::vector<std::string> SplitChoiceText(const std::string& text);

// The older grid-data interface: the model behind a CPGrid2. It answers the
// same per-cell questions as CPGridData with its own, smaller set of
// operations, and can export itself as text or a workbook, print itself as a
// table and search a column. Rows and columns are 0-based without titles.
class CPGridData2 : public CPrintData
{
public:
    CPGridData2() = default;
    ~CPGridData2() override;

    // ---- content ---------------------------------------------------------
    virtual int GetRowCount() = 0;
    virtual int GetColCount() = 0;
    virtual void GetCellText(std::string& out, int r, int c) = 0;
    // False leaves the alignment to the grid (text left, other kinds right).
    virtual bool GetCellHorzAlignment(int, int, int&) { return false; }
    // False refuses the edit.
    virtual bool StoreCellText(int, int, const std::string&) { return false; }
    virtual bool IsCellReadOnly(int, int) { return false; }
    virtual void GetColumnTitle(std::string& out, int) { out.clear(); }
    virtual bool HasColumnTitles() { return false; }
    virtual int GetColumnTitleAlignment(int) { return 0; }
    virtual int GetCellValueKind(int, int) { return GRIDKIND_TEXT; }
    virtual bool IsCellBold(int, int) { return false; }
    virtual bool AreTitlesBold() { return false; }
    virtual bool IsCellItalic(int, int) { return false; }
    // True with a text: a small note shown in the cell's corner.
    virtual bool GetCellNote(int, int, int&, std::string&) { return false; }
    virtual int AnswerCellQuery(int, int) { return 1; }

    // ---- column widths ---------------------------------------------------
    // True: the grid fits the columns to their contents instead of sharing
    // its width out by percentages.
    virtual bool IsWidthModeFixed() { return true; }
    virtual int GetColumnPercent(int) { return 0; }
    virtual int GetColumnMinWidth(int) { return 0; }
    virtual int GetColumnMaxWidth(int) { return INT_MAX; }
    virtual int GetFillColumn() { return 0; }
    // Called for every column before an export writes its title row.
    virtual void PrepareExportColumn(int) {}

    // ---- look ------------------------------------------------------------
    virtual GridColor GetReadOnlyCellBackColor(int, int) { return kGridSilver; }
    virtual GridColor GetEditableCellBackColor(int, int) { return kGridWhite; }
    virtual GridColor GetCellTextColor(int, int) { return 0; }
    virtual GridColor GetGridLineColor() { return kGridSilver; }
    virtual bool AreReadOnlyCellsDisabled() { return false; }
    virtual int GetCellControl(int, int) { return GRID2CTRL_EDIT; }
    // Tab-separated choices of a combo cell.
    virtual void GetChoiceList(std::string& out, int, int) { out.clear(); }
    virtual int GetFrozenColCount() { return 0; }
    virtual int GetFrozenRowCount() { return 0; }
    virtual bool ShowVertLines() { return true; }
    virtual bool ShowHorzLines() { return true; }
    // Percent of the default row height, on screen and in print.
    virtual int GetDefaultRowHeightPercent() { return 100; }
    virtual bool AutoFitRowHeights() { return false; }
    virtual CGridRange GetCoveredCells(int kitRow, int kitCol) { return {kitRow, kitCol, kitRow, kitCol}; }
    virtual void StyleHook(CGridCellStyle&, int, int) {}

    // ---- behaviour ---------------------------------------------------------
    // Sorts by c; `currentRow` follows the record that was current.
    virtual bool SortByColumn(int, int&) { return false; }
    virtual void OnSizeChanged() {}
    virtual bool SkipReadOnlyCells() { return true; }
    virtual void PassToGridCore(void*) {}
    virtual void DeleteRow(int) {}
    virtual void InsertRow(int, bool) {}
    virtual bool IsColumnSearchable(int, int) { return false; }
    // Moves to the next row below the current one (wrapping) whose text in c
    // starts with the prefix; `out` is its text, empty when none.
    virtual void FindInColumn(std::string& out, const std::string& prefix, int c);

    // ---- export ------------------------------------------------------------
    // 0 failed, 1 done, 2 cancelled by the user.
    virtual int ExportGridWith(CExportUi* ui, CExportOptions& options, CPExport& writer, int partCount,
                               int partIndex, const std::string& sheetName);
    int ExportGrid(CExportUi* ui, CExportOptions& options);
    // Tab-separated text, the titles first; false when the file could not be
    // written (an existing file is then left as it was).
    bool ExportTextFile(const std::string& fileName);

    // ---- printing ----------------------------------------------------------
    int PrintContents(unsigned flags) override;
    void PrintTitleRow();
    // Twips of a printed column.
    int GetColumnPrintWidth(int c);
    void GetSortMark(std::string& out, int c);

    // Binding, done by the grid.
    void BindGrid(CPGridLink* grid) { m_grid = grid; }
    CPGridLink* GetGrid() const { return m_grid; }

    int m_descending = 0;
    int m_sortColumn = -1;

protected:
    CPGridLink* m_grid = nullptr;
};
