#pragma once

#include <memory>

#include <wx/dialog.h>

#include "ui/frame/system_info.h"

class wxGrid;

// The read-only table of system facts with "Stäng"; a folder row's context
// menu opens that folder.
class CSystemInfoDlg : public wxDialog
{
public:
    static constexpr int kCmdOpenFolder = 9031;

    CSystemInfoDlg(wxWindow* parent, std::vector<SSystemInfoRow> rows, SSystemInfoSources sources);
    wxGrid* GetGrid() const { return m_grid; }
    const CSystemInfoData& GetData() const { return *m_data; }

private:
    void OnCellRightClick(class wxGridEvent& event);

    std::shared_ptr<CSystemInfoData> m_data;
    wxGrid* m_grid = nullptr;
};
