/*
 * Lets the user pick SIE files, either one from a sorted folder list or a balance and voucher pair
 * through two such lists. CSieFileChoice starts the dialog that fits the mode and copies out the
 * paths only when it ends with wxID_OK. The list dialog scans a folder into rows, shows them, and
 * turns the selected row back into a path. List item numbers and row indexes must therefore stay
 * in step, so every scan or sort is followed by a refill. The pair dialog opens a fresh list for
 * each file and checks the two together before it ends.
 */
#include "sie/view/sie_file_choice.h"

#include <algorithm>
#include <filesystem>

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "sie/sie_texts.h"
#include "sie/view/sie_dialog_runner.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/file/progress.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
// The folder must end with a slash because RunOk builds the chosen path by plain joining of folder
// and file name.
std::string WithSlash(std::string folder)
{
    AddTrailingSlash(folder);
    return folder;
}

const char* const kColumns[] = {"Namn", "Pers-/orgnr", "Räk.år", "Filnamn", "Fildatum", "Kontoplantyp", "Typ"};
// Percent of the list's client width per column, in the order of kColumns; they add up to 100. The
// division rounds down, so the columns together never get wider than the list: at width 860 the
// first gets 860 * 23 / 100 = 197.
const int kColumnPercent[] = {23, 12, 15, 24, 10, 11, 5};

// The text of one cell, used for both showing and sorting, so the two agree. The cases must follow
// kColumns, and SortByColumn relies on the file name being column 3.
std::string Field(const CSieFileRow& row, int column)
{
    switch (column)
    {
    case 0: return row.companyName;
    case 1: return row.orgNo;
    case 2: return row.fiscalYears;
    case 3: return row.fileName;
    case 4: return row.fileDate;
    case 5: return row.chartType;
    default: return row.type;
    }
}
} // namespace

// ---- CMySelectFolderDialog ----------------------------------------------------

CMySelectFolderDialog::CMySelectFolderDialog(std::string title, std::string initialFolder, std::string filePattern)
    : m_title(std::move(title)), m_initialFolder(std::move(initialFolder)), m_pattern(std::move(filePattern))
{
}

// An empty pattern asks for a folder, any other for an existing file whose folder is then derived.
// Without a presenter, or when the user backs out, the answer is wxID_CANCEL and the stored folder
// and path keep their earlier values.
int CMySelectFolderDialog::DoModal()
{
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return wxID_CANCEL;
    if (m_pattern.empty())
    {
        std::string chosen;
        if (!presenter->ChooseFolder(m_initialFolder, m_title, chosen))
            return wxID_CANCEL;
        m_folder = WithSlash(chosen);
        m_filePath.clear();
        return wxID_OK;
    }
    CFileDialogRequest request;
    request.open = true;
    request.caption = m_title;
    request.initialFolder = m_initialFolder;
    // Pairs of label and pattern split by bars, closed by a double bar. "*.se" gives "SIE-filer
    // (*.se)|*.se|Alla filer (*.*)|*.*||".
    request.filter = "SIE-filer (" + m_pattern + ")|" + m_pattern + "|Alla filer (*.*)|*.*||";
    if (!presenter->ChooseFile(request))
        return wxID_CANCEL;
    m_filePath = request.path;
    // Taken from the chosen file and not from the initial folder, since the user may have moved
    // elsewhere: "/a/b/x.se" gives "/a/b/".
    m_folder = WithSlash(std::filesystem::path(request.path).parent_path().string());
    return wxID_OK;
}

// ---- CSieImportFileListDlg2 -------------------------------------------------------

CSieImportFileListDlg2::CSieImportFileListDlg2(int templateId, int listMode, int requiredType,
                                               const CSieChoiceInputs& inputs)
    : CBaseDialog(templateId), m_inputs(inputs), m_templateId(templateId), m_listMode(listMode),
      m_requiredType(requiredType)
{
    m_inputs.folder = WithSlash(m_inputs.folder);
    SetSizable(true);
}

void CSieImportFileListDlg2::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId,
                                SieW(m_templateId == kTemplateGuide ? "Nytt Tamrell - steg 3: Välj SIE-fil"
                                                                    : "Import från bokföringen (SIE-fil)")));
    std::string guidance;
    // List mode 1 decides the text before the required type is looked at. In other modes, required
    // type 2 leaves the guidance empty.
    if (m_listMode == 1)
        guidance = "Vid årstamrell rekommenderar vi en SIE1-fil eller SIE4-fil. Om du väljer SIE4-fil läses även "
                   "verifikationer in.";
    else if (m_requiredType == 0)
        guidance = "Välj SIE2-fil i listan nedan.";
    else if (m_requiredType == 1)
        guidance = "Välj SIE4-fil i listan nedan.";
    outer->Add(new wxStaticText(this, kIdGuidance, SieW(guidance)), 0, wxALL | wxEXPAND, 8);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderRow->Add(new wxStaticText(this, wxID_ANY, SieW("Katalog:")), 0, wxRIGHT, 6);
    m_folderText = new wxStaticText(this, kIdFolder, SieW(m_inputs.folder));
    folderRow->Add(m_folderText, 1);
    outer->Add(folderRow, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
    m_list = new wxListCtrl(this, kIdList, wxDefaultPosition, FromDIP(wxSize(860, 330)),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    for (int c = 0; c < 7; ++c)
        m_list->AppendColumn(SieW(kColumns[c]));
    outer->Add(m_list, 1, wxALL | wxEXPAND, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdBrowse, SieW("&Bläddra ...")), 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    if (m_templateId == kTemplateGuide)
        buttons->Add(new wxButton(this, kIdBack, SieW("<< &Föregående")), 0, wxRIGHT, 6);
    auto* ok = new wxButton(this, kIdOk, SieW(m_templateId == kTemplateGuide ? "&Nästa >>" : "OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, SieW("Avbryt")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdHelp, SieW("&Hjälp")), 0);
    outer->Add(buttons, 0, wxALL | wxEXPAND, 8);
    SetSizer(outer);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOk(); }, kIdOk);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunBrowse(); }, kIdBrowse);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, kIdHelp);
    // Ends with kIdBack itself as the code, which CSieFileChoice hands on so that its caller can
    // tell a step back from a cancel. Only the guide template has the button.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishSieDialog(*this, kIdBack); }, kIdBack);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { RunOk(); });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortByColumn(event.GetColumn()); });
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const int width = m_list->GetClientSize().GetWidth();
        for (int c = 0; c < 7; ++c)
            m_list->SetColumnWidth(c, width * kColumnPercent[c] / 100);
        // Skipping lets the list's own size handling run as well.
        event.Skip();
    });
}

bool CSieImportFileListDlg2::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    // Scan must come before Fill, which shows the rows it found. Fill also writes to the list and
    // the folder label, so CreateControls must have run by now.
    Scan();
    Fill();
    // The start size is the smallest the window gets.
    SetMinSize(GetSizer()->GetMinSize());
    if (m_inputs.filterByYear)
    {
        ShowCtrl(kIdBrowse, false);
        ShowCtrl(kIdHelp, false);
    }
    return done;
}

// Replaces m_rows from the current folder but leaves the list control alone; call Fill afterwards,
// or the items shown no longer match the rows.
void CSieImportFileListDlg2::Scan()
{
    wxBusyCursor busy;
    // A bar over the folder's entries, without a cancel button.
    CAbortDlg2 progress;
    const bool shown = progress.Start(256, 8044, false);
    if (shown)
    {
        progress.RemoveCancelButton();
        if (IProgressView* view = progress.GetView())
            view->SetStatusText(1487, LoadResString(kStrSieScanningFiles));
    }
    std::vector<std::string> warnings;
    // A null year start means no filtering by year. Only the start of the year is passed on, not
    // yearEnd.
    m_rows = ScanSieFolder(m_inputs.folder, m_inputs.filterByYear ? &m_inputs.yearStart : nullptr, &warnings,
                           [&](int position, int count) {
                               // The number of entries is known first inside the scan, so the bar
                               // gets its range at the first position.
                               if (position == 1)
                                   progress.SetRange(0, count, 1);
                               progress.SetPos(position);
                               progress.PumpMessages(false);
                           });
    // The bar goes away before the warnings collected during the scan are shown, one box each.
    progress.DestroyWindow();
    for (const std::string& warning : warnings)
        PMessageBoxWarning(warning, std::string("OK"));
}

// Rebuilds the list so that item i is m_rows[i], which RunOk depends on. The selection is lost
// with the old items and comes back only through preselectName; if no row has that name, nothing
// is selected and OK is disabled.
void CSieImportFileListDlg2::Fill()
{
    m_list->DeleteAllItems();
    int selected = -1;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const long item = m_list->InsertItem(static_cast<long>(i), SieW(Field(m_rows[i], 0)));
        for (int c = 1; c < 7; ++c)
            m_list->SetItem(item, c, SieW(Field(m_rows[i], c)));
        // Letter case is ignored, so "BOK.SE" finds "bok.se". Should several rows match, the last
        // one is selected.
        if (!m_inputs.preselectName.empty() && wxString::FromUTF8(m_rows[i].fileName).IsSameAs(
                                                   SieW(m_inputs.preselectName), false))
            selected = static_cast<int>(i);
    }
    if (selected >= 0)
        SelectRow(selected);
    m_folderText->SetLabel(SieW(m_inputs.folder));
    UpdateButtons();
}

void CSieImportFileListDlg2::UpdateButtons()
{
    EnableCtrl(kIdOk, m_list->GetSelectedItemCount() > 0);
}

void CSieImportFileListDlg2::SelectRow(int row)
{
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
    UpdateButtons();
}

// A click on the column already sorted by turns the order round; a new column starts ascending.
// Values compare as text without regard to case, so "10" comes before "9". The sort is stable:
// sorting by type and then by company keeps the type order within each company.
void CSieImportFileListDlg2::SortByColumn(int column)
{
    if (column < 0 || column > 6)
        return;
    m_sortDescending = column == m_sortColumn ? !m_sortDescending : false;
    m_sortColumn = column;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CSieFileRow& a, const CSieFileRow& b) {
        const int order = SieW(Field(a, column)).CmpNoCase(SieW(Field(b, column)));
        // Equal values answer false in both directions, as the sort requires, and so keep their
        // previous order when it is descending too.
        return m_sortDescending ? order > 0 : order < 0;
    });
    // The rows are already reordered but the list still shows the old order, so the selected
    // item's number no longer fits m_rows. The file name is read from the list itself, and Fill
    // uses it to select the same file at its new place.
    const long chosen = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (chosen >= 0)
        m_inputs.preselectName = m_rows.empty() ? std::string() : SieU(m_list->GetItemText(chosen, 3));
    Fill();
}

// Reached from the button, from Return and from activating a row. Without a selection the dialog
// ends as cancelled. A file of the wrong type gives a warning and leaves the dialog open with the
// chosen path and type untouched.
void CSieImportFileListDlg2::RunOk()
{
    const long item = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item < 0)
    {
        FinishSieDialog(*this, wxID_CANCEL);
        return;
    }
    const CSieFileRow& row = m_rows[static_cast<size_t>(item)];
    const int type = row.GetSieType();
    const std::string refusal = CheckRequiredSieType(m_requiredType, type);
    if (!refusal.empty())
    {
        PMessageBoxWarning(refusal, std::string("OK"));
        return;
    }
    // Set before the dialog ends, because the caller reads both once Run has returned.
    m_chosenType = type;
    m_chosenPath = m_inputs.folder + row.fileName;
    FinishSieDialog(*this, wxID_OK);
}

void CSieImportFileListDlg2::RunBrowse()
{
    // The pattern puts the picker in file mode, so the user points at a file and the list moves to
    // its folder.
    CMySelectFolderDialog picker("Välj SIE-fil", m_inputs.folder, "*.se");
    if (picker.DoModal() == wxID_OK)
    {
        m_inputs.folder = picker.GetFolder();
        m_inputs.preselectName = std::filesystem::path(picker.GetFilePath()).filename().string();
        Scan();
        Fill();
        // The picked name has served its purpose once Fill has selected it, and must not steer a
        // later refill.
        m_inputs.preselectName.clear();
    }
    UpdateButtons();
}

// ---- CSelectSieFilesDlg ---------------------------------------------------------------

CSelectSieFilesDlg::CSelectSieFilesDlg(bool newClosingGuide, int listMode, const CSieChoiceInputs& inputs,
                                       int importedVoucherCount)
    : CBaseDialog(newClosingGuide ? kTemplateGuide : kTemplateChoice), m_newClosingGuide(newClosingGuide),
      m_listMode(listMode), m_inputs(inputs), m_importedVoucherCount(importedVoucherCount)
{
}

void CSelectSieFilesDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId,
                                SieW(m_newClosingGuide ? "Nytt Tamrell - steg 3: Välj SIE-fil"
                                                       : "Välj SIE-filer för import")));
    outer->Add(new wxStaticText(this, kIdGuidance,
                                SieW(m_newClosingGuide ? "Vid delårstamrell måste du välja en SIE2-fil. Vill du ha "
                                                         "med verifikationer läser du även in en SIE4-fil."
                                                       : "För att uppdatera saldo väljer du en SIE 2-fil. För att "
                                                         "läsa in verifikationer väljer du en SIE4-fil.")),
               0, wxALL, 8);
    // Adds a label and, below it, a read-only path box with its button. As the boxes can't be
    // typed in, their contents change only through SetPaths.
    auto addFile = [&](const char* label, int editId, int buttonId, const char* button) {
        outer->Add(new wxStaticText(this, wxID_ANY, SieW(label)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* edit = new wxTextCtrl(this, editId, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(420, -1)),
                                    wxTE_READONLY);
        row->Add(edit, 1, wxRIGHT, 6);
        row->Add(new wxButton(this, buttonId, SieW(button)), 0);
        outer->Add(row, 0, wxALL | wxEXPAND, 8);
        return edit;
    };
    m_edit2 = addFile("Välj fil för import av kontosaldon(SIE2-fil):", kIdSie2, kIdChoose2, "Välj SIE&2-fil ...");
    m_edit4 = addFile("Välj fil för import av transaktioner(SIE4-fil):", kIdSie4, kIdChoose4, "Välj SIE&4-fil ...");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    if (m_newClosingGuide)
        buttons->Add(new wxButton(this, kIdBack, SieW("<< &Föregående")), 0, wxRIGHT, 6);
    auto* ok = new wxButton(this, kIdNext, SieW(m_newClosingGuide ? "&Nästa >>" : "OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, SieW("Avbryt")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_HELP, SieW("&Hjälp")), 0);
    outer->Add(buttons, 0, wxALL | wxEXPAND, 8);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunChoose(false); }, kIdChoose2);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunChoose(true); }, kIdChoose4);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOk(); }, kIdNext);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, wxID_HELP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishSieDialog(*this, kIdBack); }, kIdBack);
}

// Keeps the stored paths and the boxes equal; RunOk checks the stored ones. The boxes must exist,
// so call it only after CreateControls.
void CSelectSieFilesDlg::SetPaths(const std::string& sie2, const std::string& sie4)
{
    m_sie2 = sie2;
    m_sie4 = sie4;
    m_edit2->SetValue(SieW(sie2));
    m_edit4->SetValue(SieW(sie4));
}

// The list gets its own copy of m_inputs, so browsing to another folder there does not carry over
// to the next choice. Required type 1 asks for an SIE 4 file, 0 for SIE 2 or 3.
void CSelectSieFilesDlg::RunChoose(bool sie4)
{
    CSieDialogRun<CSieImportFileListDlg2> list(this, [&] {
        return new CSieImportFileListDlg2(CSieImportFileListDlg2::kTemplateList, m_listMode, sie4 ? 1 : 0, m_inputs);
    });
    if (list.Run() != wxID_OK)
        return;
    // The run object owns the container and thereby the dialog, so the path is fetched while it is
    // in scope. The other file's path is passed back unchanged.
    if (sie4)
        SetPaths(m_sie2, list.Get()->GetChosenPath());
    else
        SetPaths(list.Get()->GetChosenPath(), m_sie4);
}

// Any message from the pair check stops here and leaves the dialog open, shown as information or
// as a warning. If the check instead asks about voucher loss, only answer 1 goes on to end the
// dialog.
void CSelectSieFilesDlg::RunOk()
{
    const CSieFilePairCheck check = CheckSieFilePair(m_sie2, m_sie4, m_newClosingGuide, m_importedVoucherCount);
    if (!check.message.empty())
    {
        if (check.info)
            PMessageBoxInfo(check.message, std::string("OK"));
        else
            PMessageBoxWarning(check.message, std::string("OK"));
        return;
    }
    if (check.askVoucherLoss &&
        PMessageBox(LoadResString(kStrSieOnlySie2Question), LoadResString(kStrSieYesNo), MB_ICONQUESTION) != 1)
        return;
    FinishSieDialog(*this, wxID_OK);
}

// ---- CSieFileChoice ----------------------------------------------------------------------

int CSieFileChoice::Run(int mode)
{
    // RunPair hands the mode on as the list mode, so it has to be stored before the call.
    m_mode = mode;
    return mode == 1 ? RunList() : RunPair();
}

// Accepts any SIE type. The path goes into m_sie2 whatever the type, and into m_sie4 too when the
// type is 4; a type 1 file leaves m_sie4 empty, even if an earlier run had filled it. With any
// other end code the earlier paths stay.
int CSieFileChoice::RunList()
{
    CSieDialogRun<CSieImportFileListDlg2> dialog(parent, [&] {
        return new CSieImportFileListDlg2(m_newClosingGuide ? CSieImportFileListDlg2::kTemplateGuide
                                                            : CSieImportFileListDlg2::kTemplateList,
                                          1, 2, inputs);
    });
    const int result = dialog.Run();
    if (result == wxID_OK)
    {
        m_sie2 = dialog.Get()->GetChosenPath();
        m_sie4 = dialog.Get()->GetChosenType() == 4 ? dialog.Get()->GetChosenPath() : std::string();
    }
    return result;
}

int CSieFileChoice::RunPair()
{
    CSieDialogRun<CSelectSieFilesDlg> dialog(
        parent, [&] { return new CSelectSieFilesDlg(m_newClosingGuide, m_mode, inputs, importedVoucherCount); });
    // The paths go in after the dialog is made and before it is shown. The caller fills shownSie2
    // and shownSie4; the result of a run is not written back to them.
    if (dialog.Get() && (!shownSie2.empty() || !shownSie4.empty()))
        dialog.Get()->SetPaths(shownSie2, shownSie4);
    const int result = dialog.Run();
    // A dialog that could not be made gives wxID_CANCEL, so Get is not null here.
    if (result == wxID_OK)
    {
        m_sie2 = dialog.Get()->GetSie2Path();
        m_sie4 = dialog.Get()->GetSie4Path();
    }
    return result;
}
