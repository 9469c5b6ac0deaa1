#pragma once

#include <functional>

#include "ui/grid/grid_data.h"

// Whether the open closing may be edited and whether its annual report is
// locked; the application keeps them, the report grids read them.
struct CReportEditState
{
    bool mayEdit = true;
    bool reportLocked = false;
    bool closingLocked = false;
};
CReportEditState& GetReportEditState();
// Where the application takes the state from: the report grids take it
// afresh at every question, as the closing's flags stand then. Without a
// source the state stays as it was set.
void SetReportEditStateSource(std::function<CReportEditState()> source);

// The table of an annual-report grid. A subclass answers rows, columns and
// texts; the model adds the report grids' rules: one extra row to append to,
// every cell read-only while the report may not be edited, edits through the
// report's edit cell, and the closing marked modified only after a store the
// subclass accepted.
class CArGridModel : public CPGridData
{
public:
    static constexpr int kArEditControl = 64160;

    virtual int GetArRowCount() = 0;
    virtual void GetArCellText(std::string& out, int r, int c) = 0;
    // False refuses the edit.
    virtual bool StoreArCell(int r, int c, const std::string& text) = 0;
    virtual bool IsArCellReadOnly(int, int) { return false; }
    virtual bool HasExtraRow() { return true; }
    virtual bool GetCellCornerMarks(int, int, bool& right, bool& left)
    {
        right = left = false;
        return false;
    }

    int GetRowCount() override { return GetArRowCount() + (HasExtraRow() ? 1 : 0); }
    void GetCellText(std::string& out, int r, int c) override { GetArCellText(out, r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool IsCellReadOnly(int r, int c) override;
    GridColor GetReadOnlyCellBackColor(int, int) override { return kGridSilver; }
    GridColor GetEditableCellBackColor(int r, int c) override;
    bool WrapCellText(int, int) override { return true; }
    bool GetCellHorzAlignment(int, int, int& out) override
    {
        out = 0;
        return true;
    }

    // Called with true after every accepted store (the closing's SetModified).
    std::function<void(bool)> m_setModified;
};
