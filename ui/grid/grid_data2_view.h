#pragma once

#include <functional>

#include "ui/grid/grid_data.h"
#include "ui/grid/grid_data2.h"

// CPGridData as the grid window and the table printer know it, answered by a
// CPGridData2: the older interface's questions are passed on, its cell
// controls mapped to the grid's, and its width rules expressed as width mode
// 0 (percentages when they add up to 1 ... 100, else fitted to the contents).
class CGridData2View : public CPGridData
{
public:
    explicit CGridData2View(CPGridData2& data) : m_data2(data) {}

    CPGridData2& GetData2() const { return m_data2; }

    int GetRowCount() override { return m_data2.GetRowCount(); }
    int GetColCount() override { return m_data2.GetColCount(); }
    void GetCellText(std::string& out, int r, int c) override { m_data2.GetCellText(out, r, c); }
    // The closing is marked modified only once the data took the text.
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return m_data2.HasColumnTitles(); }
    void GetColumnTitle(std::string& out, int c) override { m_data2.GetColumnTitle(out, c); }
    bool IsCellReadOnly(int r, int c) override { return m_data2.IsCellReadOnly(r, c); }
    int GetCellValueKind(int r, int c) override { return m_data2.GetCellValueKind(r, c); }
    bool GetCellHorzAlignment(int r, int c, int& out) override { return m_data2.GetCellHorzAlignment(r, c, out); }
    int GetColumnTitleAlignment(int c) override { return m_data2.GetColumnTitleAlignment(c); }
    bool AreTitlesBold() override { return m_data2.AreTitlesBold(); }
    bool IsCellBold(int r, int c) override { return m_data2.IsCellBold(r, c); }
    bool IsCellItalic(int r, int c) override { return m_data2.IsCellItalic(r, c); }
    int GetCellNote(int r, int c, int& value, std::string& text) override;
    int AnswerCellQuery(int kitRow, int kitCol) override { return m_data2.AnswerCellQuery(kitRow, kitCol); }

    int GetColumnWidthMode() override { return 0; }
    bool IsWidthModeNot0() override { return false; }
    int GetColumnPercent(int c) override { return m_data2.IsWidthModeFixed() ? 0 : m_data2.GetColumnPercent(c); }
    int GetColumnMinWidth(int c) override { return m_data2.GetColumnMinWidth(c); }
    int GetColumnMaxWidth(int c) override { return m_data2.GetColumnMaxWidth(c); }
    int GetFillColumn() override { return m_data2.GetFillColumn(); }
    int GetColumnShare(int c) override { return m_data2.GetColumnPercent(c); }
    void OnColumnResized(int c, int width) override;

    GridColor GetReadOnlyCellBackColor(int r, int c) override { return m_data2.GetReadOnlyCellBackColor(r, c); }
    GridColor GetEditableCellBackColor(int r, int c) override { return m_data2.GetEditableCellBackColor(r, c); }
    GridColor GetCellTextColor(int r, int c) override { return m_data2.GetCellTextColor(r, c); }
    GridColor GetGridLineColor() override { return m_data2.GetGridLineColor(); }
    bool AreReadOnlyCellsDisabled() override { return m_data2.AreReadOnlyCellsDisabled(); }
    int GetCellControl(int r, int c) override;
    // One choice per line, as the grid's combo cells read them.
    void GetChoiceList(std::string& out, int r, int c) override;
    int GetFrozenColCount() override { return m_data2.GetFrozenColCount(); }
    int GetFrozenRowCount() override { return m_data2.GetFrozenRowCount(); }
    bool ShowVertLines() override { return m_data2.ShowVertLines(); }
    bool ShowHorzLines() override { return m_data2.ShowHorzLines(); }
    int GetDefaultRowHeightPercent() override { return m_data2.GetDefaultRowHeightPercent(); }
    bool AutoFitRowHeights() override { return m_data2.AutoFitRowHeights(); }
    CGridRange GetCoveredCells(int kitRow, int kitCol) override { return m_data2.GetCoveredCells(kitRow, kitCol); }
    void StyleHook(CGridCellStyle& style, int r, int c) override;

    bool SortByColumn(int c, int& currentRow) override;
    int SkipReadOnlyCells() override { return m_data2.SkipReadOnlyCells() ? 1 : 0; }
    void DeleteRow(int r) override { m_data2.DeleteRow(r); }
    void InsertRow(int r, bool after) override { m_data2.InsertRow(r, after); }
    bool IsColumnSearchable(int r, int c) override { return m_data2.IsColumnSearchable(r, c); }
    void FindInColumn(std::string& out, const std::string& prefix, int c) override
    {
        m_data2.FindInColumn(out, prefix, c);
    }

    // Called with true after every store the data accepted.
    std::function<void(bool)> m_setModified;

private:
    CPGridData2& m_data2;
};
