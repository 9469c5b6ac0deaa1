#include "blocks/view/asset_import_dialogs.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "blocks/assets/import/tree/asset_import_host.h"
#include "blocks/blk_closing_info.h"
#include "blocks/view/asset_import_choice_print.h"
#include "blocks/work/appendix_work.h"
#include "blocks/work/import_removals.h"
#include "closing/bokf_data.h"
#include "closing/closing_change.h"
#include "closing/settings/app_settings.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_small_dlgs.h"
#include "sie/view/sie_work.h"
#include "ui/frame/work_registry.h"

namespace
{
wxString W(const std::string& text) { return wxString::FromUTF8(text); }

CAssetImportDialogRunner& Runner()
{
    static CAssetImportDialogRunner runner;
    return runner;
}

// The register's export files of the SIE folder, for the company of the
// start data; the chosen file's path, empty when none was chosen.
std::string PickExportFile(wxWindow* parent, const CBokfData& closing)
{
    const std::string folder = GetSieFolder(closing, true);
    const std::string companyName = CAppSettings::Get().GetStartData().m_companyName;
    CSieDialogRun<COpenImportAnlDlg> dialog(parent, [&] { return new COpenImportAnlDlg(folder, companyName); });
    if (!dialog.Get())
        return {};
    return RunAssetImportDialog(*dialog.GetContainer()) == wxID_OK ? dialog.Get()->GetFolder() : std::string();
}

wxBoxSizer* ButtonRow(wxDialog& dialog, std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (const auto& [id, label] : buttons)
        row->Add(new wxButton(&dialog, id, W(label)), 0, wxLEFT, 6);
    return row;
}
} // namespace

void SetAssetImportDialogRunner(CAssetImportDialogRunner runner) { Runner() = std::move(runner); }

int RunAssetImportDialog(wxDialog& dialog) { return Runner() ? Runner()(dialog) : dialog.ShowModal(); }


// ---- 223 ------------------------------------------------------------------

CImportAnlComVilkenDlg::CImportAnlComVilkenDlg(wxWindow* parent, bool registerAvailable)
    : wxDialog(parent, wxID_ANY, W("Larnex Tamrell"))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticBitmap(this, kIdIcon, wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX)), 0,
              wxALL, 10);
    body->Add(new wxStaticText(this, wxID_ANY,
                               W("Hur ska importen ske? Från en exporterad fil eller direkt ifrån\nLarnex Ormaro?")),
              1, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    top->Add(body, 1, wxEXPAND);
    top->Add(ButtonRow(*this, {{kIdFile, "Exporterad fil"}, {kIdRegister, "Larnex Ormaro"}, {wxID_CANCEL, "Avbryt"},
                               {kIdHelp, "&Hjälp"}}),
             0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    m_register = static_cast<wxButton*>(FindWindow(kIdRegister));
    m_register->Enable(registerAvailable);
    static_cast<wxButton*>(FindWindow(kIdFile))->SetDefault();
    FindWindow(kIdHelp)->Enable(false);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kIdFile);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kIdRegister); }, kIdRegister);
    CentreOnParent();
}

int AskImportSource(wxWindow* parent)
{
    CImportAnlComVilkenDlg dialog(parent, GetAssetRegisterLink().available());
    const int result = RunAssetImportDialog(dialog);
    return result == wxID_OK ? kImportFromFile : result == CImportAnlComVilkenDlg::kIdRegister ? kImportFromRegister
                                                                                             : kImportCancelled;
}

// ---- 222 ------------------------------------------------------------------

CImportAnlComDlg::CImportAnlComDlg(wxWindow* parent, const std::vector<CForetagsInfo>& companies)
    : wxDialog(parent, wxID_ANY, W("Välj företag i Larnex Ormaro")), m_companies(companies)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, W("Välj &företag:")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_list = new wxListCtrl(this, kIdList, wxDefaultPosition, wxSize(420, 200), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(W("Orgnr"), wxLIST_FORMAT_LEFT, 120);
    m_list->AppendColumn(W("Namn"), wxLIST_FORMAT_LEFT, 280);
    for (std::size_t i = 0; i < companies.size(); ++i)
    {
        const long line = m_list->InsertItem(static_cast<long>(i), W(companies[i].orgNo));
        m_list->SetItem(line, 1, W(companies[i].name));
        m_list->SetItemData(line, static_cast<long>(i));
    }
    top->Add(m_list, 1, wxEXPAND | wxALL, 10);
    top->Add(ButtonRow(*this, {{kIdOk, "OK"}, {wxID_CANCEL, "Avbryt"}, {wxID_HELP, "&Hjälp"}}), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    m_ok = static_cast<wxButton*>(FindWindow(kIdOk));
    m_ok->SetDefault();
    FindWindow(wxID_HELP)->Enable(false);
    if (!companies.empty())
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    UpdateOk();
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateOk(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateOk(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { Choose(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(); }, kIdOk);
    CentreOnParent();
}

void CImportAnlComDlg::UpdateOk()
{
    m_ok->Enable(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) >= 0);
}

void CImportAnlComDlg::Choose()
{
    const long line = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (line < 0)
        return;
    m_chosen = m_companies[static_cast<std::size_t>(m_list->GetItemData(line))].id;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

// ---- 189 ------------------------------------------------------------------

CImportAnlDlg::CImportAnlDlg(wxWindow* parent, CImportAnl& run, std::vector<CImportChoiceRow>& rows)
    : wxDialog(parent, wxID_ANY, W("Import från Larnex Ormaro")), m_run(run), m_rows(rows)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, W("Markera de &bilagor som ska skapas")), 0,
             wxLEFT | wxRIGHT | wxTOP, 10);
    m_list = new wxCheckListBox(this, kIdList, wxDefaultPosition, wxSize(620, 220));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        m_list->Append(W(rows[i].text));
        m_list->Check(static_cast<unsigned>(i), rows[i].ticked);
    }
    top->Add(m_list, 1, wxEXPAND | wxALL, 10);
    auto* buttons = ButtonRow(*this, {{kIdOk, "&OK"}, {wxID_CANCEL, "Avbryt"}, {wxID_HELP, "&Hjälp"}});
    buttons->Insert(0, new wxButton(this, kIdPrint, W("Skriv ut ...")), 0);
    top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    static_cast<wxButton*>(FindWindow(kIdOk))->SetDefault();
    FindWindow(wxID_HELP)->Enable(false);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPrintPreview(this, MakePrintJob()); }, kIdPrint);
    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) { OnTicked(event.GetInt()); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        ReadTicks();
        EndModal(wxID_OK);
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ReadTicks();
        if (IsModal())
            EndModal(wxID_OK);
        else
            SetReturnCode(wxID_OK);
    }, kIdOk);
    CentreOnParent();
}

void CImportAnlDlg::ReadTicks()
{
    for (unsigned i = 0; i < m_list->GetCount() && i < m_rows.size(); ++i)
        m_rows[i].ticked = m_list->IsChecked(i);
}

std::unique_ptr<CPrintHandler> CImportAnlDlg::MakePrintJob()
{
    ReadTicks();
    const IBlkClosingInfo* closing = GetBlkClosingInfo();
    auto job = std::make_unique<CPrintHandler>();
    job->AddOwnedPrintData(std::make_unique<CImportChoicePrint>(closing ? closing->GetCompanyName() : "", m_rows), 0);
    return job;
}

void CImportAnlDlg::OnTicked(int row)
{
    ReadTicks();
    m_run.OnCheckChange(m_rows, row);
    for (unsigned i = 0; i < m_list->GetCount() && i < m_rows.size(); ++i)
        m_list->Check(i, m_rows[i].ticked);
}

// ---- the command ----------------------------------------------------------

void RunAssetImportCommand(const SWorkContext& context)
{
    CAppendixWork* work = GetAppendixWork();
    if (!context.closing || !work)
        return;
    // As the program's other imports: never into a closing this program may
    // not write, and into a locked one only once unlocked.
    const bool writable = CAppSettings::Get().GetStartData().m_readWrite != 0 && context.closing->IsLockHeld();
    if (!ConfirmClosingChange(*context.closing, writable, CBokfData::kPartClosing))
        return;
    const int source = AskImportSource(context.parent);
    if (source == kImportCancelled)
        return;
    if (!ConfirmAssetImportRemovals(work->Tree().Nodes(), work->Blocks()))
        return;
    const CImportAnl::ChooseFunction choose = [&context](CImportAnl& run, std::vector<CImportChoiceRow>& rows) {
        CImportAnlDlg dialog(context.parent, run, rows);
        return RunAssetImportDialog(dialog) == wxID_OK;
    };
    if (source == kImportFromFile)
    {
        const std::string path = PickExportFile(context.parent, *context.closing);
        if (path.empty())
            return;
        wxBusyCursor busy;
        RunAssetImport(*work, path, false, choose);
        return;
    }
    CRegisterCompanyContext company;
    const CKHAppData& start = CAppSettings::Get().GetStartData();
    company.orgNo = start.m_orgNo.GetStoredText();
    company.customerNo = context.closing->GetCustomerNumber();
    company.standAlone = context.closing->Environment().standAlone;
    company.dataFolder = start.m_dataFolder;
    std::vector<CForetagsInfo> companies;
    const std::optional<std::string> reply =
        FetchFromRegister(GetAssetRegisterLink(), companies, company, context.closing->m_yearEnd[0],
                          [&context](const std::vector<CForetagsInfo>& listed, int& id) {
                              CImportAnlComDlg dialog(context.parent, listed);
                              if (RunAssetImportDialog(dialog) != wxID_OK || dialog.GetChosenId() < 0)
                                  return false;
                              id = dialog.GetChosenId();
                              return true;
                          });
    if (reply)
        RunAssetImport(*work, *reply, true, choose);
}
