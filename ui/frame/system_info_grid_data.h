#pragma once

#include <vector>

#include "ui/frame/system_info.h"
#include "ui/grid/tab_grid_data.h"

// The system-information table as grid data: two untitled columns, the
// labels and the values, each value computed when the grid asks for it.
class CSystemInfoGridData : public CPTabGridData
{
public:
    static constexpr int kCmdOpenFolder = 9031;

    CSystemInfoGridData(std::vector<SSystemInfoRow> rows, SSystemInfoSources sources);

    // The label column 22 %, the value column 78 % of the grid's width.
    static std::vector<CTabColumn> Columns();

    int GetRowCount() override { return m_info.GetRowCount(); }
    void GetCellText(std::string& out, int r, int c) override { out = m_info.GetCellText(r, c); }
    // An edit is taken and dropped: the cell shows the computed value again.
    bool StoreCellText(int, int, const std::string&) override { return true; }
    bool HasColumnTitles() override { return false; }
    bool IsCellDisabled(int r, int c) override { return m_info.IsCellDisabled(r, c); }
    // A folder row offers "Öppna mapp ...", enabled while its folder exists.
    // The row becomes the current one, whose folder the command opens.
    void AddCellMenuItems(CGridMenu& menu, int r, int c) override;

private:
    CSystemInfoData m_info;
};
