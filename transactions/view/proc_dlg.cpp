/*
 * Shows the rates in an editable grid, replaces them by download on request and writes them to
 * file on OK. Rates pass from a file into m_store, from there into m_table, and m_data presents
 * the table to the grid. Edits stay in the table until SaveAndClose writes it, and its modified
 * mark decides whether anything is written at all.
 */
#include "transactions/view/proc_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kIdUpdate = 8003;
constexpr int kIdGrid = 1164;
}

int CProcGridData::GetRowCount()
{
    // The grid shows at most kShownRows rows, even when the table holds more.
    return std::min(CProcTable::kShownRows, m_table.GetRowCount());
}

void CProcGridData::GetCellText(std::string& out, int r, int c)
{
    out = m_table.GetCellText(r, c, m_decimalSign);
}

bool CProcGridData::StoreCellText(int r, int c, const std::string& text)
{
    // A read-only cell is refused silently; the warning below is only for text the table could not
    // take.
    if (IsCellReadOnly(r, c))
        return false;
    if (m_table.StoreCellText(r, c, text, m_decimalSign))
        return true;
    ShowWarningBox("Ange procentsatsen som ett tal, till exempel 31,42.");
    return false;
}

// m_data is built from m_setup, not from the parameter, which has been moved from by then. This
// relies on m_setup and m_table being declared before m_data.
CProcDlg::CProcDlg(CProcDlgSetup setup)
    : CBaseDialog2(kTemplateId), m_setup(std::move(setup)), m_store(1),
      m_data(m_table, m_setup.editable, m_setup.decimalSign)
{
    SetSizable(true);
    m_store.SetProgramYear(0);
    // Without a path no file is read, but the table is still loaded from the store.
    if (!m_setup.readPath.empty())
        m_store.ReadRatesFile(m_setup.readPath);
    m_table.LoadTable(m_store);
}

int CProcDlg::Run(wxWindow* parent, CProcDlgSetup setup)
{
    // The factory moves the setup away, so it can build only one dialog with it.
    return CBaseDialog::RunModal(parent, [&setup]() -> CBaseDialog* { return new CProcDlg(std::move(setup)); });
}

void CProcDlg::CreateControls()
{
    SetTitle("Procentsatser/belopp");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_grid = new CPGrid(this, kIdGrid);
    m_grid->AttachData(&m_data);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const bool canDownload = !m_setup.downloadAddress.empty();
    m_update = new wxButton(this, kIdUpdate,
                            wxString::FromUTF8(canDownload ? "&Uppdatera från internet"
                                                           : "Uppdatera från internet (ingen adress inställd)"));
    m_update->Enable(canDownload);
    buttons->Add(m_update, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetInitialSize(wxSize(900, 620));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UpdateFromInternet(); }, kIdUpdate);
}

CProcDlg::~CProcDlg() = default;

bool CProcDlg::SaveAndClose()
{
    // A refused cell keeps the user's text for mending; the dialog stays.
    if (m_grid && !m_grid->CommitCurrentCell())
        return false;
    // Without changes neither the path is asked for nor afterWrite run; the dialog just closes.
    if (m_table.IsModified())
    {
        // A missing writePath, an empty path and a failed write all end in the same message, with
        // the dialog still open and the edits kept.
        const std::string path = m_setup.writePath ? m_setup.writePath() : std::string();
        if (path.empty() || !m_table.Write(m_store, path))
        {
            PMessageBox("Kan inte spara", "OK", MB_ICONEXCLAMATION);
            return false;
        }
        if (m_setup.afterWrite)
            m_setup.afterWrite();
    }
    // Outside a modal run there is no loop to end, and the result is only returned.
    if (IsModal())
        EndModal(wxID_OK);
    return true;
}

void CProcDlg::UpdateFromInternet()
{
    if (m_setup.binFolder.empty())
    {
        PMessageBoxInfo("Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn",
                        std::string("OK"));
        return;
    }
    std::string error;
    // On failure the function returns before the store or the table is touched, so the user's
    // edits remain.
    if (!DownloadRatesFile(m_setup.fetch, m_setup.downloadAddress, m_setup.binFolder, error))
    {
        PMessageBoxWarning(error, std::string("OK"));
        return;
    }
    std::string folder = m_setup.binFolder;
    // back() needs a non-empty string, which the check at the top guarantees.
    if (folder.back() != '/')
        folder += '/';
    m_store.ReadRatesFile(folder + "procent.mal");
    // Loading the table anew replaces its contents with the downloaded rates. The mark set next
    // makes OK write them to the path from writePath, though the user edited no cell.
    m_table.LoadTable(m_store);
    m_table.SetModified(true);
    m_grid->RefreshFromData();
    PMessageBoxInfo("Importen klar", std::string("OK"));
}
