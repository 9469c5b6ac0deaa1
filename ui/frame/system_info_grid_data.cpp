#include "ui/frame/system_info_grid_data.h"

#include "util/value/res_string.h"

namespace
{
constexpr int kTextOpenFolder = 1821;
}

CSystemInfoGridData::CSystemInfoGridData(std::vector<SSystemInfoRow> rows, SSystemInfoSources sources)
    : m_info(std::move(rows), std::move(sources))
{
}

std::vector<CTabColumn> CSystemInfoGridData::Columns()
{
    // The labels are read-only as well as disabled: the grid keeps only
    // read-only disabled cells from becoming the current cell.
    return {{"", 0, GRIDKIND_TEXT, 22, true, 0, GRIDCTRL_EDIT, 0},
            {"", 0, GRIDKIND_TEXT, 78, false, 0, GRIDCTRL_EDIT, 0}};
}

void CSystemInfoGridData::AddCellMenuItems(CGridMenu& menu, int r, int)
{
    if (!m_info.IsFolderRow(r))
        return;
    SetCurrentRow(r);
    if (menu.HasItems())
        menu.AddSeparator();
    menu.AddItem(LoadResString(kTextOpenFolder), kCmdOpenFolder, m_info.CanOpenFolder(r));
}
