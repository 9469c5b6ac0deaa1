#pragma once

#include <string>
#include <vector>

#include "ui/grid/grid_data.h"
#include "util/value/int_value.h"

// One column of a CPTabGridData.
struct CTabColumn
{
    std::string title;  // shown as it stands unless titleId is set
    int titleId = 0;    // a string id, loaded when non-zero
    int valueKind = GRIDKIND_TEXT;
    int width = 0;      // percent of the available width; 0 takes the rest
    bool readOnly = false;
    int maxLength = 0;  // 0: by value kind
    int control = GRIDCTRL_EDIT;
    int titleAlignment = 0;
};

// Grid data whose columns are described by a table of descriptors, shown all
// or as a mapped subset in any order. Subclasses provide the rows. In list
// mode the grid works as a selectable list.
class CPTabGridData : public CPGridData
{
public:
    int GetColCount() override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int r, int c) override;
    int GetCellValueKind(int r, int c) override;
    int GetCellMaxLength(int r, int c) override;
    bool UseVertScrollSetting9() override { return false; }
    bool UseHorzScrollSetting9() override { return false; }
    int GetColumnTitleAlignment(int c) override;
    bool WrapTitles() override { return false; }
    bool HasRowTitles() override { return false; }
    void GetRowTitle(std::string& out, int r) override { out = std::to_string(r + 1); }
    int GetRowTitleWidth() override { return 20; }
    bool WrapCellText(int, int) override { return false; }
    int GetColumnWidthMode() override { return 4; }
    int GetColumnPercent(int c) override;
    int GetFillColumn() override;
    GridColor GetTitleBackColor() override;
    bool GetHighlightColors(GridColor& textFocused, GridColor& editableBackFocused, GridColor& readOnlyBackFocused,
                            GridColor& textUnfocused, GridColor& backUnfocused) override;
    int SkipReadOnlyCells() override { return !IsListMode(); }
    bool CanMoveOnKey(int key, int fromR, int fromC, int toR, int toC) override;
    bool UpDownLeavesCell(int) override { return IsListMode(); }
    int GetRowHeight(int) override { return -1; }
    int GetDefaultRowHeightPercent() override { return m_defaultRowHeight; }
    bool AreReadOnlyCellsDisabled() override { return !IsListMode(); }
    int GetCellActivateFlags(int r, int c) override;
    int GetActivateFlags() override { return IsListMode() ? 8 : 4; }
    int GetCellControl(int r, int c) override;
    bool OnCellDoubleClicked(int r, int c) override;

    virtual void ClearColumnMap();
    virtual int AddMappedColumn(int descriptor);
    virtual int MapColumn(int c);
    virtual int FindMappedColumn(int descriptor);
    virtual void OnTabNotify(int) {}
    virtual CInt GetRowKey(int) { return CInt(-1); }

    // The descriptors are copied.
    bool SetColumns(const std::vector<CTabColumn>& columns);
    const CTabColumn* GetDescriptor(int c);
    bool SetCurrentRow(int r);
    int GetCurrentRow();
    // Background of titles; the window layer sets the dialog's colour.
    void SetTitleBackColor(GridColor color) { m_titleBack = color; m_hasTitleBack = true; }

private:
    std::vector<CTabColumn> m_columns;
    bool m_mapInUse = false;
    std::vector<unsigned> m_map;
    int m_defaultRowHeight = 100;
    GridColor m_titleBack = kGridSilver;
    bool m_hasTitleBack = false;
};
