#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print/print_data.h"
#include "ui/grid/grid_cell_style.h"
#include "ui/grid/grid_link.h"
#include "ui/grid/grid_types.h"

class CPDateControlData;
class CPExport;
class CPClickHereGridData;
struct CExportOptions;
class CExportUi;

// One stored column width.
class CColumnWidth
{
public:
    virtual ~CColumnWidth() = default;
    int width = 0;
    bool setByUser = false;
};

// The model behind every data grid. A grid window bound to it asks it for
// everything it shows; the answers below are the defaults that a subclass
// overrides where it differs. Rows and columns are 0-based without the title
// row and column. Every grid data can also print itself as a table and export
// itself as tab-separated text or a workbook.
class CPGridData : public CPrintData
{
public:
    CPGridData();
    ~CPGridData() override;

    // ---- content ---------------------------------------------------------
    virtual int GetRowCount() = 0;
    virtual int GetColCount() = 0;
    virtual void GetCellText(std::string& out, int r, int c) = 0;
    // False refuses the edit.
    virtual bool StoreCellText(int r, int c, const std::string& text);
    virtual bool HasColumnTitles() { return false; }
    virtual void GetColumnTitle(std::string& out, int c);
    virtual bool IsCellReadOnly(int r, int c);
    virtual int GetCellValueKind(int r, int c);
    virtual int GetCellMaxLength(int r, int c);
    virtual bool UseVertScrollSetting9() { return true; }
    virtual bool UseHorzScrollSetting9() { return true; }
    virtual bool GetCellHorzAlignment(int r, int c, int& out);
    virtual bool GetCellVertAlignment(int r, int c, int& out);
    virtual int GetColumnTitleAlignment(int c);
    virtual bool AreTitlesBold() { return false; }
    virtual bool IsCurrentTitleBold() { return false; }
    virtual bool WrapTitles() { return true; }
    virtual void OnTitleActivated(int c);
    virtual bool HasRowTitles() { return false; }
    virtual void GetRowTitle(std::string& out, int r);
    virtual int GetRowTitleWidth() { return 5; }
    virtual int GetRowTitleAlignment(int r);
    virtual bool IsCellBold(int r, int c);
    virtual bool IsCellItalic(int r, int c);
    virtual bool WrapCellText(int r, int c);
    virtual void AddCellMenuItems(CGridMenu& menu, int r, int c);
    // Runs a command of the cell menu for the cell the menu was opened on;
    // false leaves the command to the grid's owner.
    virtual bool RunCellMenuCommand(int command, int r, int c);
    virtual bool CanResetColumnWidths();
    virtual void AddTitleMenuItems(CGridMenu& menu, int c);
    virtual void ResetColumnWidths();
    // key -1: the button image was clicked; else the typed character.
    virtual bool OnCellButton(int r, int c, int key);
    virtual int WantsTitleTip(int r, int c);
    virtual void GetTitleTipText(std::string& out, int r, int c, bool& suppress, bool& force);

    // ---- column widths (grid_data_widths.cpp) ------------------------------
    virtual int GetColumnWidthMode() { return 0; }
    virtual int GetColumnWidth(int c);
    virtual bool IsWidthModeNot1() { return GetColumnWidthMode() != 1; }
    virtual int GetColumnPercent(int c);
    virtual int GetColumnMinWidth(int c);
    virtual int GetColumnMaxWidth(int c);
    virtual int GetStoredWidthMin(int c);
    virtual int GetStoredWidthMax(int c);
    virtual int GetColumnPrintWidth(int c);
    virtual bool IsWidthMode0() { return GetColumnWidthMode() == 0; }
    virtual bool IsWidthModeNot0() { return GetColumnWidthMode() != 0; }
    virtual int GetFillColumn() { return GetColumnWidthMode() == 0 ? 0 : -1; }
    // True: the columns fit their texts (titles included) when first shown
    // and the fill column takes the free width (FitTextColumnWidths).
    virtual bool FitsColumnsToText() { return false; }
    // A second column that shares the free width with the fill column when
    // the columns fit their texts; -1 none.
    virtual int GetSharedFillColumn() { return -1; }
    virtual bool IsWidthMode0Too() { return GetColumnWidthMode() == 0; }
    virtual void OnColumnResized(int c, int width) { SetColumnWidth(c, width); }
    virtual int CanResizeColumn(int kitCol, int newWidth);
    virtual void RefreshColumnLayout();
    virtual void OnColumnsChanged(int kitCol, int width, int height);
    virtual bool IsWidthModeNot3() { return GetColumnWidthMode() != 3; }
    virtual void SetColumnWidth(int c, int width);
    virtual bool KeepsOwnWidths();
    virtual void FormatColumnWidths(std::string& out);
    virtual void ParseColumnWidths(const std::string& text);
    virtual int GetColumnShare(int c) { return GetStoredShare(c); }
    virtual bool SaveColumnWidths();
    virtual bool LoadColumnWidths();

    // ---- layout and look ---------------------------------------------------
    virtual bool AutoFitRowHeights() { return false; }
    virtual bool IsRowFitSuspended() { return false; }
    virtual bool HideVertScrollBar() { return false; }
    virtual bool HideHorzScrollBar() { return false; }
    virtual int GetFrozenColCount() { return 0; }
    virtual int GetFrozenRowCount() { return 0; }
    virtual bool RefusesColumnQuery() { return false; }
    virtual bool ShowVertLines() { return true; }
    virtual bool ShowHorzLines() { return true; }
    virtual GridColor GetCellTextColor(int r, int c);
    virtual GridColor GetTitleTextColor(int c);
    virtual GridColor GetEditableCellBackColor(int r, int c);
    virtual GridColor GetReadOnlyCellBackColor(int r, int c);
    virtual GridColor GetGridLineColor() { return kGridSilver; }
    virtual GridColor GetTitleBackColor() { return kGridSilver; }
    virtual GridColor GetColumnTitleBackColor(int) { return GetTitleBackColor(); }
    virtual GridColor GetRowTitleBackColor(int) { return GetTitleBackColor(); }
    virtual bool Use3dTitles() { return true; }
    virtual bool IsListMode() { return false; }
    virtual bool GetHighlightColors(GridColor& textFocused, GridColor& editableBackFocused,
                                    GridColor& readOnlyBackFocused, GridColor& textUnfocused,
                                    GridColor& backUnfocused);
    virtual bool IsHighlightedRow(int r);
    virtual void OnCurrentRowMoved(int oldR, int oldC, int newR, int newC);
    virtual void* QueryCell(int r, int c);

    // ---- navigation and input ----------------------------------------------
    virtual int SkipReadOnlyCells() { return 1; }
    virtual bool CanMoveOnKey(int key, int fromR, int fromC, int toR, int toC);
    virtual bool UpDownLeavesCell(int key) { (void)key; return false; }
    virtual bool LeftRightLeavesCell(int key) { (void)key; return false; }
    // Enter or Tab commits the active cell; false lets the grid go on.
    virtual bool OnGridKey(int key, bool keyDown);
    virtual bool GetExtraOption() { return false; }
    virtual int GetRowHeight(int r);
    virtual int GetDefaultRowHeightPercent() { return 100; }
    virtual int GetRowFitFirstCol() { return 0; }
    virtual int GetRowFitLastCol() { return GetColCount(); }
    virtual bool AreReadOnlyCellsDisabled() { return false; }
    virtual bool IsCellDisabled(int, int) { return AreReadOnlyCellsDisabled(); }
    virtual void OnReadOnlyInput(int r, int c);
    virtual int GetCellActivateFlags(int, int) { return GetActivateFlags(); }
    virtual int GetActivateFlags() { return 4; }
    virtual int GetCellControl(int r, int c);
    virtual int GetTitleControl(int r, int c);
    virtual void GetChoiceList(std::string& out, int r, int c);
    virtual int GetCellTag(int r, int c);
    virtual void GetCheckChoiceList(std::string& out, int r, int c);
    virtual bool CenterCheckButton(int r, int c);
    // The checked and unchecked texts of a check-box cell ("1" and "0").
    virtual void GetCheckValues(int r, int c, std::string& checked, std::string& unchecked, bool& triState);
    virtual CPDateControlData* GetDateData(int r, int c);
    virtual void OnCellNotify(int r, int c, CGridRange& screenRect);
    virtual void OnGridFocus(int value);
    virtual void GetControlText(std::string& out, int r, int c);
    virtual void* GetExtraObject() { return nullptr; }
    virtual bool IsCellMarked(int r, int c);
    virtual void SetMarkList(CGridMarkList* list) { m_markList = list; }
    CPGridLink* GetGrid() const { return m_grid; }
    virtual bool PrintColumnTitles() { return false; }
    virtual void GetCornerText(std::string& out);
    virtual int GetCornerAlignment() { return 0; }
    virtual void RefreshCurrentRow(bool activate);
    virtual int AnswerRangeQuery(int flag, int newR, int newC, int oldR, int oldC);
    virtual void GetCellTextCopy(std::string& out, int r, int c) { GetCellText(out, r, c); }
    virtual bool ClearPending();
    // Non-zero with a text: a small note shown in the cell's corner.
    virtual int GetCellNote(int r, int c, int& value, std::string& text);
    virtual int AnswerCellQuery(int kitRow, int kitCol);
    // Sorts by c; `currentRow` follows the record that was current.
    virtual bool SortByColumn(int c, int& currentRow);
    virtual void GetSortMark(std::string& out, int c);
    virtual CGridRange GetCoveredCells(int kitRow, int kitCol);
    virtual void StyleHook(CGridCellStyle& style, int r, int c);
    virtual bool OnCellClicked(int r, int c, int x, int y);
    virtual bool OnCellDoubleClicked(int r, int c);
    virtual bool OnCellButtonEvent(int r, int c, int x, int y);
    virtual bool AnswerCellEvent(int r, int c);
    virtual bool OnCellLeft(int r, int c, int newR, int newC);
    virtual bool OnCellModified(int r, int c);
    virtual void OnGridClick(int flags, int x, int y);
    virtual bool SortsOnTitleClick() { return true; }
    virtual void DeleteRow(int r);
    virtual void InsertRow(int r, bool after);
    virtual bool IsColumnSearchable(int r, int c);
    // Moves to the next row whose text in c starts with the prefix.
    virtual void FindInColumn(std::string& out, const std::string& prefix, int c);
    virtual double GetPrintLineFactor() { return 1.5; }
    virtual void GetPrintFontNameCopy(std::string& out) { GetPrintFontName(out); }
    virtual int GetPrintFontSizeCopy() { return GetPrintFontSize(); }
    virtual void GetPrintFontName(std::string& out) { out = "Arial"; }
    virtual int GetPrintFontSize() { return 7; }

    // ---- export (grid_data_export.cpp) ---------------------------------------
    // 0 failed, 1 done, 2 cancelled by the user.
    virtual int ExportGridWith(CExportUi* ui, CExportOptions& options, CPExport& writer, int partCount,
                               int partIndex, const std::string& sheetName);
    virtual int ExportGrid(CExportUi* ui, CExportOptions& options);
    // The plain text export; false when the file could not be written.
    bool ExportTextFile(const std::string& fileName, bool flattenLineBreaks);

    // ---- printing (grid_data_print.cpp) --------------------------------------
    int PrintContents(unsigned flags) override;
    void PrintTitleRow();
    // Lines a printed cell may take (-1 none).
    int m_maxPrintLines = -1;

    // ---- non-virtual helpers -------------------------------------------------
    bool GoFirstRow();
    bool GoLastRow();
    bool GoNextRow();
    bool GoPrevRow();
    bool CanGoFirstRow();
    bool CanGoLastRow();
    bool CanGoNextRow();
    bool CanGoPrevRow();
    int PixelsToPercent(int pixels);
    void InvalidateGrid();
    CPGridLink* GetWrapperGrid() const;
    bool GetCurCell(int& r, int& c) const;
    bool SetCurCell(int r, int c);
    bool SetCurCellQuiet(int r, int c);
    bool CommitCurrentCell();
    bool GridHasFocus() const;
    bool IsCurrentCell(int r, int c) const;
    bool IsCurrentRow(int r) const;
    bool IsCurrentCol(int c) const;
    void CaptureColumnWidths();
    int GetAvailableWidth();
    int GetStoredShare(int c);

    // Binding, done by the grid window.
    void BindGrid(CPGridLink* grid) { m_grid = grid; }
    void SetWidthKey(const std::string& key) { m_widthKey = key; }
    const std::string& GetWidthKey() const { return m_widthKey; }
    void SetRowWrapper(CPClickHereGridData* wrapper) { m_rowWrapper = wrapper; }
    CPClickHereGridData* GetRowWrapper() const { return m_rowWrapper; }

    // Stored widths (read by the grid window's layout).
    bool HasStoredWidths() const { return m_referenceWidth != 0; }
    int GetReferenceWidth() const { return m_referenceWidth; }
    const std::vector<CColumnWidth>& GetStoredWidths() const { return m_storedWidths; }

    // Sorting state a sorting subclass keeps.
    int m_descending = 1;
    int m_sortColumn = -1;

    // The process-wide quiet flag: set while a cell is made current quietly.
    static bool IsQuiet();

protected:
    // The wrapper's view of the current row, mapped to this data's rows.
    bool GetMappedCurCell(int& r, int& c) const;

    bool m_zebra = true;
    std::vector<CColumnWidth> m_storedWidths;
    int m_referenceWidth = 0;
    std::string m_widthKey;
    std::unique_ptr<CPDateControlData> m_dateData;
    CGridMarkList* m_markList = nullptr;
    CPGridLink* m_grid = nullptr;
    CPClickHereGridData* m_rowWrapper = nullptr;
    bool m_pending = false;
};

// Horizontal alignment of a cell that the data leaves to the grid: check-box
// cells centred when asked, text-like kinds left, every other kind right.
int DefaultHorzAlignment(int valueKind, int control, bool centerCheck);

// The style of a data cell, a column title and a row title as the grid shows it.
CGridCellStyle BuildDataCellStyle(CPGridData& data, int r, int c, bool isCurrentCell);
CGridCellStyle BuildColumnTitleStyle(CPGridData& data, int c, bool isCurrentCol);
CGridCellStyle BuildRowTitleStyle(CPGridData& data, int r, bool isCurrentRow);

// Outcome of storing an edited text through the data.
enum class EStoreResult
{
    Stored,
    Refused,  // the data said no
    ReadOnly, // the cell does not take input
    Busy,     // the same grid is already storing (re-entry from the data)
};
// Stores through the data with the checks every store path needs: read-only
// cells are refused, and a store re-entered from the data is refused instead
// of being reported as done.
EStoreResult StoreThroughData(CPGridData& data, const void* grid, int r, int c, const std::string& text);
