/*
 * Leads the user through importing appendices from the asset register, either from an exported
 * file or by a direct fetch. RunAssetImportCommand is the entry: it gets consent to change the
 * closing, asks for the source, has removals confirmed and then starts the import. Three dialogs
 * serve it, for the source, the company and the appendices to create. Each is a page inside a
 * modal container, and they are all run through RunAssetImportDialog, so a replaced runner takes
 * over every one of them. Cancelling a step ends the command without going on to the next.
 */
#include "blocks/view/asset_import_dialogs.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checklst.h>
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
#include "ui/ctrl/list.h"
#include "ui/frame/work_registry.h"

namespace
{
wxString W(const std::string& text) { return wxString::FromUTF8(text); }

// Kept inside a function so that it is constructed at first use, whichever source file asks first.
// It starts empty, which means the normal modal loop.
CAssetImportDialogRunner& Runner()
{
    static CAssetImportDialogRunner runner;
    return runner;
}

// The register's export files of the SIE folder, for the company of the
// start data; the chosen file's path, empty when none was chosen.
std::string PickExportFile(wxWindow* parent, const CBokfData& closing)
{
    // The start data supplies the company name that the dialog is given along with the folder.
    const std::string folder = GetSieFolder(closing, true);
    const std::string companyName = CAppSettings::Get().GetStartData().m_companyName;
    CSieDialogRun<COpenImportAnlDlg> dialog(parent, [&] { return new COpenImportAnlDlg(folder, companyName); });
    if (!dialog.Get())
        return {};
    // The dialog is read only after OK. Every other way out gives the same empty path as a dialog
    // that could not be made.
    return RunAssetImportDialog(*dialog.GetContainer()) == wxID_OK ? dialog.Get()->GetFolder() : std::string();
}

// The stretch spacer comes first and pushes the buttons to the right. The row is handed to the
// caller, whose sizer takes it over; the ids given here are what FindWindow and Bind look for
// afterwards.
wxBoxSizer* ButtonRow(wxWindow& dialog, std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (const auto& [id, label] : buttons)
        row->Add(new wxButton(&dialog, id, W(label)), 0, wxLEFT, 6);
    return row;
}
} // namespace

void SetAssetImportDialogRunner(CAssetImportDialogRunner runner) { Runner() = std::move(runner); }

// The runner must return what ShowModal would, since the callers compare the result with wxID_OK
// and the dialogs' own button ids.
int RunAssetImportDialog(wxDialog& dialog) { return Runner() ? Runner()(dialog) : dialog.ShowModal(); }


// ---- 223 ------------------------------------------------------------------

CImportAnlComVilkenDlg::CImportAnlComVilkenDlg(bool registerAvailable)
    : CPDialog2(kTemplateId), m_registerMissing(!registerAvailable)
{
}

std::unique_ptr<CModalContainerDlg> CImportAnlComVilkenDlg::MakeInContainer(wxWindow* parent, bool registerAvailable,
                                                                            CImportAnlComVilkenDlg*& dialog)
{
    // The page is reported through the reference parameter and the container through the return
    // value. The container has to stay alive for as long as the page is used.
    return CreatePageInModalContainer(parent, [&] { return new CImportAnlComVilkenDlg(registerAvailable); }, dialog);
}

bool CImportAnlComVilkenDlg::Create(wxWindow* parent)
{
    if (!CreateWindow(parent))
        return false;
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
    // The window title of the container.
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, W("Larnex Tamrell"));
    // The buttons were made by ButtonRow, which returns no pointers, so they are found again by
    // id.
    m_register = static_cast<wxButton*>(FindWindow(kIdRegister));
    static_cast<wxButton*>(FindWindow(kIdFile))->SetDefault();
    // Help is shown but cannot be pressed, as no handler is bound to it here.
    EnableCtrl(kIdHelp, false);
    // The two sources end the dialog with different results, wxID_OK for the file and the button's
    // own id for the register. AskImportSource tells them apart by that.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(wxID_OK); }, kIdFile);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kIdRegister); }, kIdRegister);
    return true;
}

bool CImportAnlComVilkenDlg::OnInitDialog()
{
    if (!CPDialog2::OnInitDialog())
        return false;
    // Without a reachable register only the file remains. It is also the default button and gets
    // the focus, so Enter picks it in both cases.
    EnableCtrl(kIdRegister, !m_registerMissing);
    GotoCtrl(kIdFile);
    return true;
}

// Turns the dialog's result into one of three answers. Anything but the two source buttons counts
// as cancelled, as does a page that could not be made.
int AskImportSource(wxWindow* parent)
{
    CImportAnlComVilkenDlg* dialog = nullptr;
    const std::unique_ptr<CModalContainerDlg> container =
        CImportAnlComVilkenDlg::MakeInContainer(parent, GetAssetRegisterLink().available(), dialog);
    if (!dialog)
        return kImportCancelled;
    // Runs OnInitDialog, which sets the state of the register button, so it has to come before the
    // dialog is shown.
    dialog->InitDialog();
    const int result = RunAssetImportDialog(*container);
    return result == wxID_OK ? kImportFromFile : result == CImportAnlComVilkenDlg::kIdRegister ? kImportFromRegister
                                                                                             : kImportCancelled;
}

// ---- 222 ------------------------------------------------------------------

namespace
{
// Two columns take 30 and 70; the COLALIGN_END entry closes the table and must stay last. The
// tab-separated header and row texts follow the same order.
const CPColumnDef kCompanyColumns[] = {
    {COLALIGN_LEFT, 30, 1, 1, 0, nullptr, nullptr, 0},
    {COLALIGN_LEFT, 70, 1, 1, 0, nullptr, nullptr, 0},
    {COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0},
};
} // namespace

CImportAnlComDlg::CImportAnlComDlg(const std::vector<CForetagsInfo>& companies)
    : CPDialog2(kTemplateId), m_companies(companies)
{
}

std::unique_ptr<CModalContainerDlg> CImportAnlComDlg::MakeInContainer(wxWindow* parent,
                                                                      const std::vector<CForetagsInfo>& companies,
                                                                      CImportAnlComDlg*& dialog)
{
    return CreatePageInModalContainer(parent, [&] { return new CImportAnlComDlg(companies); }, dialog);
}

bool CImportAnlComDlg::Create(wxWindow* parent)
{
    if (!CreateWindow(parent))
        return false;
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, W("Välj &företag:")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    // The list and its header share one place in the layout: the header
    // takes the top of the list's rectangle when it is made.
    m_list = new CPList(this, kIdList);
    // The extra height of one text line and 11 pixels is room for the header, so the rows still
    // have about the 200 units meant for them.
    const wxSize listSize = FromDIP(wxSize(420, 200)) + wxSize(0, GetCharHeight() + 11);
    // The sizer gets an empty space and not the list itself. Once the layout is done, the list is
    // given the rectangle of that space.
    wxSizerItem* place = top->Add(listSize.x, listSize.y, 1, wxEXPAND | wxALL, 10);
    top->Add(ButtonRow(*this, {{kIdOk, "OK"}, {wxID_CANCEL, "Avbryt"}, {wxID_HELP, "&Hjälp"}}), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    m_list->SetSize(place->GetRect());
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, W("Välj företag i Larnex Ormaro"));
    m_ok = static_cast<wxButton*>(FindWindow(kIdOk));
    m_ok->SetDefault();
    EnableCtrl(wxID_HELP, false);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        event.Skip();
        // UpdateOk waits until the list has finished with the click, so that it reads the new
        // selection and not the one before.
        CallAfter([this] { UpdateOk(); });
    });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
    return true;
}

bool CImportAnlComDlg::OnInitDialog()
{
    if (!CPDialog2::OnInitDialog())
        return false;
    // The rows are filled before the header is made, and CreateHeader then takes its share of the
    // rectangle that the list was given.
    FillList();
    m_list->CreateHeader(kCompanyColumns, "Orgnr\tNamn");
    return true;
}

void CImportAnlComDlg::FillList()
{
    m_list->ResetContent();
    // The company's id is stored with the row, so the choice does not depend on the row's
    // position. OnOK reads it back.
    for (const CForetagsInfo& company : m_companies)
        m_list->AddStringWithId(company.orgNo + "\t" + company.name, company.id);
    // The first company is preselected, so OK works at once. With an empty list there is no
    // selection, and UpdateOk disables the button.
    if (m_list->GetCount() > 0)
        m_list->SetCurSel(0);
    UpdateOk();
}

void CImportAnlComDlg::UpdateOk() { EnableCtrl(kIdOk, m_list->GetCurSel() >= 0); }

void CImportAnlComDlg::OnOK()
{
    int id = -1;
    // A double click also ends up here, so a selection is not taken for granted. Without one the
    // dialog stays open and m_chosen is unchanged.
    if (m_list->GetCurSelDataInt(id) < 0)
        return;
    m_chosen = id;
    EndDialog(wxID_OK);
}

// ---- 189 ------------------------------------------------------------------

CImportAnlDlg::CImportAnlDlg(CImportAnl& run, std::vector<CImportChoiceRow>& rows)
    : CTamrellBaseDialog(kTemplateId, false), m_run(run), m_rows(rows)
{
}

std::unique_ptr<CModalContainerDlg> CImportAnlDlg::MakeInContainer(wxWindow* parent, CImportAnl& run,
                                                                   std::vector<CImportChoiceRow>& rows,
                                                                   CImportAnlDlg*& dialog)
{
    return CreatePageInModalContainer(parent, [&] { return new CImportAnlDlg(run, rows); }, dialog);
}

void CImportAnlDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    top->Add(new wxStaticText(this, kHeaderTextId, W("Import från Larnex Ormaro")));
    top->Add(new wxStaticText(this, wxID_ANY, W("Markera de &bilagor som ska skapas")), 0,
             wxLEFT | wxRIGHT | wxTOP, 10);
    m_list = new wxCheckListBox(this, kIdList, wxDefaultPosition, wxSize(620, 220));
    // Row i of the list is row i of m_rows. ReadTicks and OnTicked depend on this, so the list
    // must not be sorted or filtered.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
    {
        m_list->Append(W(m_rows[i].text));
        m_list->Check(static_cast<unsigned>(i), m_rows[i].ticked);
    }
    top->Add(m_list, 1, wxEXPAND | wxALL, 10);
    auto* buttons = ButtonRow(*this, {{kIdOk, "&OK"}, {wxID_CANCEL, "Avbryt"}, {wxID_HELP, "&Hjälp"}});
    // Inserted ahead of the row's stretch spacer, which puts the print button at the left and
    // keeps the others at the right.
    buttons->Insert(0, new wxButton(this, kIdPrint, W("Skriv ut ...")), 0);
    top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    static_cast<wxButton*>(FindWindow(kIdOk))->SetDefault();
    FindWindow(wxID_HELP)->Enable(false);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPrintPreview(this, MakePrintJob()); }, kIdPrint);
    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) { OnTicked(event.GetInt()); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
}

void CImportAnlDlg::OnOK()
{
    ReadTicks();
    EndDialog(wxID_OK);
}

void CImportAnlDlg::ReadTicks()
{
    // Both counts limit the loop, so a list and a vector of different length cannot lead to an
    // index outside either.
    for (unsigned i = 0; i < m_list->GetCount() && i < m_rows.size(); ++i)
        m_rows[i].ticked = m_list->IsChecked(i);
}

std::unique_ptr<CPrintHandler> CImportAnlDlg::MakePrintJob()
{
    // The printout shows the ticks as they are on screen now, even though OK has not been pressed.
    ReadTicks();
    const IBlkClosingInfo* closing = GetBlkClosingInfo();
    auto job = std::make_unique<CPrintHandler>();
    // Without closing information the name is empty, and the printout then leaves its company line
    // out.
    auto print = std::make_unique<CImportChoicePrint>(closing ? closing->GetCompanyName() : "", m_rows);
    // Its page top heads every page the list goes on to.
    job->AddHeaderHookA(print.get(), 0);
    // The hook above holds a plain pointer to the same object. Moving the unique_ptr does not move
    // the object, so the pointer stays valid, but it must be taken before the move.
    job->AddOwnedPrintData(std::move(print), 0);
    return job;
}

void CImportAnlDlg::OnTicked(int row)
{
    ReadTicks();
    // The run may change other rows as a result of this one. The user's ticks are therefore read
    // into the rows first, and the rows are written back to the list afterwards. Check sends no
    // event, so this does not call itself again.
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
    // Consent is asked before any dialog opens, so the user does not work through the choices only
    // to be refused at the end.
    if (!ConfirmClosingChange(*context.closing, writable, CBokfData::kPartClosing))
        return;
    const int source = AskImportSource(context.parent);
    if (source == kImportCancelled)
        return;
    // Asked before anything is fetched or read. A refusal leaves the appendices as they are.
    if (!ConfirmAssetImportRemovals(work->Tree().Nodes(), work->Blocks()))
        return;
    // The import calls this when it knows which appendices it can create. False means cancelled or
    // no dialog. The context is captured by reference, so the function must not be kept beyond
    // this command.
    const CImportAnl::ChooseFunction choose = [&context](CImportAnl& run, std::vector<CImportChoiceRow>& rows) {
        CImportAnlDlg* dialog = nullptr;
        const std::unique_ptr<CModalContainerDlg> container =
            CImportAnlDlg::MakeInContainer(context.parent, run, rows, dialog);
        return dialog && RunAssetImportDialog(*container) == wxID_OK;
    };
    if (source == kImportFromFile)
    {
        const std::string path = PickExportFile(context.parent, *context.closing);
        if (path.empty())
            return;
        // Lasts until the return just below, so the pointer shows work in progress for the whole
        // import.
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
    // The callback is for choosing among several companies and hands the id back through its
    // second parameter; false gives up the choice.
    const std::optional<std::string> reply =
        FetchFromRegister(GetAssetRegisterLink(), companies, company, context.closing->m_yearEnd[0],
                          [&context](const std::vector<CForetagsInfo>& listed, int& id) {
                              CImportAnlComDlg* dialog = nullptr;
                              const std::unique_ptr<CModalContainerDlg> container =
                                  CImportAnlComDlg::MakeInContainer(context.parent, listed, dialog);
                              if (!dialog)
                                  return false;
                              dialog->InitDialog();
                              // An id below 0 is no company, so it counts as a cancelled choice
                              // even after OK.
                              if (RunAssetImportDialog(*container) != wxID_OK || dialog->GetChosenId() < 0)
                                  return false;
                              id = dialog->GetChosenId();
                              return true;
                          });
    // Tests whether there is a reply, not what it holds. The third argument tells the import that
    // it gets the reply itself, where the file branch passes a path and false.
    if (reply)
        RunAssetImport(*work, *reply, true, choose);
}
