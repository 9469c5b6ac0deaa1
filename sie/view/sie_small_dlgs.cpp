/*
 * Builds the small modal dialogs around the SIE commands: the accounting program, the ledgers to
 * fetch, the export file to read, and the import result. The controls are laid out and their
 * events bound in the constructor or in CreateControls. In the choosing dialogs the handlers copy
 * the answer into members and then call FinishSieDialog, and the caller reads it through the
 * getters, so a member needs its final value before the dialog is finished. The file dialog uses
 * one string for two things: the folder while the list is shown, the chosen file's path after
 * import.
 */
#include "sie/view/sie_small_dlgs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/settings/app_settings.h"
#include "sie/sie_texts.h"
#include "sie/view/sie_dialog_runner.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
// The size test comes first because the iterator arithmetic would otherwise start before the text.
// An empty tail matches any text; "a.ale" matches ".ALE".
bool EndsWithNoCase(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()), [](char a, char b) {
               // The cast is needed because tolower is undefined for negative char values, which
               // bytes outside ASCII can have.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The caller must bind okId itself. The buttons belong to the parent window, the returned sizer to
// the sizer it is added to.
wxSizer* OkCancel(wxWindow* parent, int okId, const char* okLabel)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(parent, okId, SieW(okLabel));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(parent, wxID_CANCEL, SieW("Avbryt")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(parent, wxID_HELP, SieW("&Hjälp")), 0);
    return buttons;
}
} // namespace

// ---- CSelectAccountingPrgDlg ---------------------------------------------------------

CSelectAccountingPrgDlg::CSelectAccountingPrgDlg(wxWindow* parent, int choice, bool hideNone)
    : wxDialog(parent, wxID_ANY, SieW("Välj bokföringsprogram")), m_choice(choice)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    const std::pair<int, const char*> programs[] = {
        {kIdFendral, "Larnex &Fendral"}, {kIdPyldra, "Larnex &Pyldra"}, {kIdNone, "&Inget bokföringsprogram"}};
    for (int i = 0; i < 3; ++i)
    {
        // wxRB_GROUP on the first button alone makes the three one group, so checking one clears
        // the others.
        m_buttons[i] = new wxRadioButton(this, programs[i].first, SieW(programs[i].second), wxDefaultPosition,
                                         wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        outer->Add(m_buttons[i], 0, wxALL, 6);
    }
    // Neither program has an installation on this desktop to link to.
    const bool fendral = !GetAppPathFromRegistry("larnexfnd.exe").empty() ||
                         !GetAppPathFromRegistry("trvxfnd.exe").empty();
    // Either of the two program names found in the registry is enough to enable the first button.
    m_buttons[0]->Enable(fendral);
    m_buttons[1]->Enable(!GetAppPathFromRegistry("pyldra.exe").empty());
    // Hidden before SetSizerAndFit, so the sizer reserves no room for it.
    if (hideNone)
        m_buttons[2]->Hide();
    // A choice other than 1 or 2 lands on the third button, even when that one is hidden. OK
    // without a pick then gives 0, which the caller has to handle.
    const int index = choice == 1 ? 0 : choice == 2 ? 1 : 2;
    m_buttons[index]->SetValue(true);
    outer->Add(OkCancel(this, 1000, "OK"), 0, wxALL | wxEXPAND, 8);
    SetSizerAndFit(outer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOk(); }, 1000);
}

// The reverse of the constructor's mapping: choice 2 checks button 1, and button 1 gives 2 back.
// m_choice changes only here, so after Cancel it still holds the value passed in.
void CSelectAccountingPrgDlg::RunOk()
{
    m_choice = m_buttons[0]->GetValue() ? 1 : m_buttons[1]->GetValue() ? 2 : 0;
    FinishSieDialog(*this, wxID_OK);
}

// ---- CImportFendralDlg ----------------------------------------------------------------

CImportFendralDlg::CImportFendralDlg() : CBaseDialog2(kTemplateId) {}

void CImportFendralDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, kHeaderTextId, SieW("Import från Larnex Fendral/Pyldra")));
    outer->Add(new wxStaticText(this, wxID_ANY, SieW("Markera de &bilagor som ska skapas")), 0, wxALL, 8);
    m_list = new wxCheckListBox(this, kIdList, wxDefaultPosition, FromDIP(wxSize(320, 80)));
    m_list->Append(SieW("Kundfordringar m momsspec"));
    m_list->Append(SieW("Leverantörsskuld m momsspec"));
    m_list->Check(0, m_customers);
    m_list->Check(1, m_suppliers);
    outer->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
    outer->Add(OkCancel(this, kIdOk, "OK"), 0, wxALL | wxEXPAND, 8);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    // Each click is copied to the members at once, so WantsCustomers and WantsSuppliers follow the
    // list while the dialog is still up.
    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent&) { ReadChecks(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, wxID_HELP);
}

// The checks are read again because a check set from code with Check() sends no event, and the
// members could lag behind the list.
void CImportFendralDlg::OnOK()
{
    ReadChecks();
    FinishSieDialog(*this, wxID_OK);
}

// Indexes 0 and 1 rest on the order of the Append calls in CreateControls. The list must exist by
// then.
void CImportFendralDlg::ReadChecks()
{
    m_customers = m_list->IsChecked(0);
    m_suppliers = m_list->IsChecked(1);
}

// ---- CBaseFileOpenDlg -----------------------------------------------------------------

CBaseFileOpenDlg::CBaseFileOpenDlg(std::string folder, const std::string& companyName, std::string preselectName)
    : CBaseDialog(kTemplateId), m_folder(std::move(folder)), m_companyName(companyName),
      m_preselect(std::move(preselectName))
{
}

// Settles the folder before any control is built, since Fill lists it at the end. The tail
// "/Tamrell/" has 9 characters and 8 are cut, which keeps the slash in front: "/a/Tamrell/"
// becomes "/a/SIE-lager".
void CBaseFileOpenDlg::CreateControls()
{
    // A folder of the program itself stands for its sibling "SIE-lager".
    if (EndsWithNoCase(m_folder, "/Tamrell/"))
        m_folder = m_folder.substr(0, m_folder.size() - 8) + "SIE-lager";
    // With an error code the test does not throw; a folder that is missing or can't be examined
    // counts as no directory, and the user's documents folder takes its place.
    std::error_code error;
    if (!std::filesystem::is_directory(m_folder, error))
    {
        m_folder = CAppSettings::Get().GetUserDocumentsFolder();
        PMessageBoxWarning(FormatArgs("Företagets katalog 'SIE-lager' saknas. Byter till katalogen %s.", m_folder),
                           std::string("OK"));
    }
    // RunImport appends the bare file name to m_folder, so the separator has to be there already.
    AddTrailingSlash(m_folder);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, SieW("Importera från Larnex Ormaro")));
    outer->Add(new wxStaticText(this, kIdLabel, SieW(FormatArgs("Välj fil att importera för %s", m_companyName))), 0,
               wxALL, 8);
    m_list = new wxListBox(this, kIdList, wxDefaultPosition, FromDIP(wxSize(380, 200)), 0, nullptr, wxLB_SORT);
    outer->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdBrowse, SieW("&Bläddra")), 0);
    buttons->AddStretchSpacer();
    auto* import = new wxButton(this, kIdImport, SieW("&Importera"));
    import->SetDefault();
    buttons->Add(import, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, SieW("Avbryt")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_HELP, SieW("&Hjälp")), 0);
    outer->Add(buttons, 0, wxALL | wxEXPAND, 8);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { EnableCtrl(kIdImport, m_list->GetSelection() >= 0); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RunImport(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunImport(); }, kIdImport);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunBrowse(); }, kIdBrowse);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, wxID_HELP);
    // Comes last because it fills m_list and switches the Import button, which both must exist.
    Fill();
}

// Called again after each browse, so it clears the list first. It calls the concrete class's
// GetPattern and therefore can't run from the base constructor.
void CBaseFileOpenDlg::Fill()
{
    m_list->Clear();
    const std::string pattern = GetPattern();
    // Drops the leading star: "*.ALE" gives ".ALE". A pattern of one character or none gives an
    // empty ending, which lets all names through.
    const std::string extension = pattern.size() > 1 ? pattern.substr(1) : std::string();
    std::error_code error;
    // The error code overloads end the listing quietly when the folder can't be read; the names
    // found so far stay in the list.
    for (std::filesystem::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || !it->is_regular_file(error) || !EndsWithNoCase(name, extension))
            continue;
        m_list->Append(SieW(name));
    }
    // Looked up after the filling because the list sorts itself, so positions are not settled
    // until all names are in. Case is ignored.
    for (unsigned i = 0; i < m_list->GetCount(); ++i)
        if (!m_preselect.empty() && m_list->GetString(i).IsSameAs(SieW(m_preselect), false))
            m_list->SetSelection(static_cast<int>(i));
    // SetSelection from code sends no event, so the button's state is set here as well as in the
    // list's handler.
    EnableCtrl(kIdImport, m_list->GetSelection() >= 0);
}

// Shared by the button, a double click and Return. Return can arrive with nothing selected, hence
// the test. The name is added to m_folder, "/d/" and "x.ALE" giving "/d/x.ALE", so this must run
// once only per dialog.
void CBaseFileOpenDlg::RunImport()
{
    const int selected = m_list->GetSelection();
    if (selected < 0)
        return;
    m_folder += SieU(m_list->GetString(static_cast<unsigned>(selected)));
    FinishSieDialog(*this, wxID_OK);
}

// Picking a file here does not import it; the list moves to its folder with the file selected. A
// file whose ending doesn't match the pattern is not listed, and Import then stays disabled.
void CBaseFileOpenDlg::RunBrowse()
{
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return;
    CFileDialogRequest request;
    request.open = true;
    request.filter = GetFilter();
    request.initialFolder = m_folder;
    if (!presenter->ChooseFile(request))
        return;
    // "/d/x.ALE" splits into "/d/" and "x.ALE", keeping the slash that RunImport relies on.
    const size_t slash = request.path.rfind('/');
    m_folder = slash == std::string::npos ? std::string() : request.path.substr(0, slash + 1);
    m_preselect = slash == std::string::npos ? request.path : request.path.substr(slash + 1);
    Fill();
}

// Passes no name to preselect, so the first listing has no selection and Import starts out
// disabled.
COpenImportAnlDlg::COpenImportAnlDlg(std::string folder, const std::string& companyName)
    : CBaseFileOpenDlg(std::move(folder), companyName)
{
}

// ---- CSieImportResultDlg ---------------------------------------------------------------

CSieImportResultDlg::CSieImportResultDlg(wxWindow* parent, const std::string& text)
    : wxDialog(parent, wxID_ANY, SieW(LoadResString(kStrSieResultTitle)), wxDefaultPosition, wxSize(620, 440),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // An empty outcome is replaced by a text saying so rather than shown as a blank window.
    // Read-only still lets the user select and copy the lines.
    m_text = new wxTextCtrl(this, 1487, SieW(text.empty() ? LoadResString(kStrSieResultNothing) : text),
                            wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    outer->Add(m_text, 1, wxALL | wxEXPAND, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    // wxID_OK is closed by wxDialog itself, so no handler is bound.
    auto* ok = new wxButton(this, wxID_OK, SieW("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0);
    outer->Add(buttons, 0, wxALL | wxEXPAND, 8);
    SetSizer(outer);
}
