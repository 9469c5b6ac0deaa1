#include "ui/frame/system_info_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{
// The grid asks the facts for every cell; edits are dropped, so an edited
// cell shows the computed value again.
class CSystemInfoTable : public wxGridTableBase
{
public:
    explicit CSystemInfoTable(std::shared_ptr<CSystemInfoData> data) : m_data(std::move(data)) {}
    int GetNumberRows() override { return m_data->GetRowCount(); }
    int GetNumberCols() override { return CSystemInfoData::kColumnCount; }
    wxString GetValue(int row, int col) override { return wxString::FromUTF8(m_data->GetCellText(row, col)); }
    void SetValue(int, int, const wxString&) override {}

private:
    std::shared_ptr<CSystemInfoData> m_data;
};
}

CSystemInfoDlg::CSystemInfoDlg(wxWindow* parent, std::vector<SSystemInfoRow> rows, SSystemInfoSources sources)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Systeminfo"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_data(std::make_shared<CSystemInfoData>(std::move(rows), std::move(sources)))
{
    m_grid = new wxGrid(this, 1495, wxDefaultPosition, wxSize(600, 200));
    m_grid->SetTable(new CSystemInfoTable(m_data), true);
    m_grid->HideColLabels();
    m_grid->HideRowLabels();
    // Widths 22:78, the labels never cut.
    m_grid->AutoSizeColumn(0, false);
    const int labelWidth = std::max(m_grid->GetColSize(0), 600 * 22 / 100);
    m_grid->SetColSize(0, labelWidth);
    m_grid->SetColSize(1, std::max(600 - labelWidth, 600 * 78 / 100 - 40));
    for (int row = 0; row < m_data->GetRowCount(); ++row)
        m_grid->SetReadOnly(row, 0);
    if (m_data->GetRowCount() > 0)
        m_grid->SetGridCursor(0, 1);
    // Label cells never become the current cell.
    m_grid->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
        if (m_data->IsCellDisabled(event.GetRow(), event.GetCol()))
            event.Veto();
        else
            event.Skip();
    });
    m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CSystemInfoDlg::OnCellRightClick, this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* close = new wxButton(this, wxID_OK, wxString::FromUTF8("Stäng"));
    close->SetDefault();
    sizer->Add(close, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
    SetEscapeId(wxID_OK);
}

void CSystemInfoDlg::OnCellRightClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    if (!m_data->IsFolderRow(row))
        return;
    wxMenu menu;
    menu.Append(kCmdOpenFolder, wxString::FromUTF8("Öppna mapp ..."));
    menu.Enable(kCmdOpenFolder, m_data->CanOpenFolder(row));
    if (GetPopupMenuSelectionFromUser(menu) == kCmdOpenFolder)
        wxLaunchDefaultApplication(wxString::FromUTF8(m_data->GetCellText(row, 1)));
}
