#pragma once

#include <vector>

#include "ui/frame/base_dialog.h"

#include "ui/frame/system_info_grid_data.h"

class CPGrid;
class CGridNotifyEvent;

// The read-only table of system facts with "Stäng"; a folder row's context
// menu opens that folder.
class CSystemInfoDlg : public CBaseDialog
{
public:
    static constexpr int kIdGrid = 1495;

    static constexpr int kTemplateId = 1408;

    CSystemInfoDlg(std::vector<SSystemInfoRow> rows, SSystemInfoSources sources);
    CPGrid* GetGrid() const { return m_grid; }

protected:
    void CreateControls() override;

private:
    void OnGridNotify(CGridNotifyEvent& event);
    // Opens the folder of the current cell's row with the desktop's opener.
    void OpenCurrentFolder();

    CSystemInfoGridData m_data;
    CPGrid* m_grid = nullptr;
};
