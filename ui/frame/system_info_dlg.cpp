/*
 * Shows the system facts in a grid above a close button. CreateControls measures the labels first,
 * because the grid's starting width depends on them, then binds the grid to m_data. A menu command
 * comes back as a grid notification, and OnGridNotify opens the folder of the row that m_data
 * holds as current.
 */
#include "ui/frame/system_info_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/grid/grid_window.h"
#include "ui/grid/tab_grid_window.h"
#include "util/file/deferred_open.h"

namespace
{
constexpr int kGridHeight = 200;
constexpr int kMinGridWidth = 600;
}

CSystemInfoDlg::CSystemInfoDlg(std::vector<SSystemInfoRow> rows, SSystemInfoSources sources)
    : CBaseDialog(kTemplateId), m_data(std::move(rows), std::move(sources))
{
    SetSizable(true);
}

void CSystemInfoDlg::CreateControls()
{
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, wxString::FromUTF8("Systeminfo"));
    // The label column has 22 % of the width: the grid starts wide enough
    // for the longest label to show whole.
    int labelWidth = 0;
    {
        // The block ends the device context before the child windows are created.
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        std::string label;
        for (int r = 0; r < m_data.GetRowCount(); ++r)
        {
            m_data.GetCellText(label, r, 0);
            labelWidth = std::max(labelWidth, dc.GetTextExtent(wxString::FromUTF8(label)).x);
        }
    }
    // Solves width * 22 / 100 >= label plus 16 pixels of margin: a 200 pixel label gives 216 * 100
    // / 22 = 981. Labels up to 116 pixels stay at the 600 minimum.
    const int width = std::max(kMinGridWidth, (labelWidth + 16) * 100 / 22);
    m_grid = new CPGrid(this, kIdGrid, wxDefaultPosition, wxSize(width, kGridHeight));
    SetColumnsAndBind(*m_grid, m_data, CSystemInfoGridData::Columns());
    // Column 1, since the label cells are disabled.
    if (m_data.GetRowCount() > 0)
        m_grid->SetGridCursor(0, 1);
    Bind(EVT_GRID_NOTIFY, &CSystemInfoDlg::OnGridNotify, this, kIdGrid);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* close = new wxButton(this, wxID_OK, wxString::FromUTF8("Stäng"));
    close->SetDefault();
    sizer->Add(close, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
}

void CSystemInfoDlg::OnGridNotify(CGridNotifyEvent& event)
{
    // The command id is in the low 16 bits of wparam; other notifications are skipped on to
    // further handlers.
    if (event.message == GRIDMSG_COMMAND && (event.wparam & 0xFFFF) == CSystemInfoGridData::kCmdOpenFolder)
        OpenCurrentFolder();
    else
        event.Skip();
}

void CSystemInfoDlg::OpenCurrentFolder()
{
    // AddCellMenuItems made the clicked row current when it built the menu, so this is the row the
    // user chose.
    const int row = m_data.GetCurrentRow();
    if (row < 0)
        return;
    std::string folder;
    m_data.GetCellText(folder, row, 1);
    // Deferred: the folder opens once the menu and this message are done.
    OpenWithShell(true, folder, true);
}
