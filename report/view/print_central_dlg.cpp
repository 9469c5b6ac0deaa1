/*
 * Runs the print centre: a checklist of reports, a settings page for each, and buttons that
 * preview, save, show or sign the chosen ones. OpenPrintCentre prepares the program's shared
 * PrintOptionSet, and the dialog edits that set in place. Changes in the controls end in
 * StoreOptions, which writes the page range and each tab's settings back and refreshes the
 * buttons. RunPrint then plans rows from the options, lets AllowAnnualReport decide on a draft,
 * and sends the rows to a PDF, to signing or to a print document. While m_filling is set, the
 * handlers that would store half-filled controls return at once.
 */
#include "report/view/print_central_dlg.h"

#include "report/print/print_centre_opening.h"
#include "report/print/print_list_commands.h"
#include "report/print/print_tab_rules.h"
#include "report/view/print_document.h"
#include "report/view/print_tab_page.h"
#include "print/printer_settings.h"
#include "print/printer_system.h"
#include "util/file/deferred_open.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/file/sys_helpers.h"
#include "util/value/res_string.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <wx/button.h>
#include <wx/utils.h>
#include <wx/checklst.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using print_centre::EPrintTab;

namespace
{
constexpr int kTextTitle = 23400;
constexpr int kTextChoose = 23401;
constexpr int kTextSettings = 23402;
constexpr int kTextSettingsOf = 23403;
constexpr int kTextNoList = 23404;
constexpr int kTextSaveList = 23405;
constexpr int kTextLoadList = 23406;
constexpr int kTextAllPages = 23407;
constexpr int kTextPages = 23408;
constexpr int kTextTo = 23409;
constexpr int kTextCopies = 23410;
constexpr int kTextPreview = 23411;
constexpr int kTextShowPdf = 23412;
constexpr int kTextSavePdf = 23413;
constexpr int kTextSign = 23414;
constexpr int kTextCancel = 23415;
constexpr int kTextPrint = 23417;
constexpr int kTextNothing = 23418;
constexpr int kTextSavePdfTitle = 23421;
constexpr int kTextPdfFilter = 23422;
constexpr int kTextPrinterSetup = 23427;
constexpr int kTextMissing = 23424;
constexpr int kTextCannotShow = 23426;
constexpr int kTextRunCheck = 27301;
constexpr int kTextShowCheck = 27302;
constexpr int kTextNoSigning = 27317;
constexpr int kTextOkOpenFolder = 846; // "&OK;&Öppna mapp"
constexpr int kTextPrintTheRest = 21559;
constexpr int kTextOkCancel = 21543;

wxString Res(int id) { return wxString::FromUTF8(LoadResString(id)); }

std::string Format(int id, const std::string& value)
{
    // Replaces the first %s by plain text search, not by printf, so percent signs in a file name
    // or caption do no harm. A text without %s comes back unchanged.
    std::string text = LoadResString(id);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The print-list commands' questions through the program's message boxes
// and file dialogs.
class CWxPrintListUi : public IPrintListUi
{
public:
    explicit CWxPrintListUi(wxWindow* parent) : m_parent(parent) {}
    int Ask(const std::string& question, const std::string& buttons) override
    {
        return PMessageBoxQuestion(question, buttons);
    }
    std::string AskSavePath(const std::string& title, const std::string& filter, const std::string& proposed) override
    {
        // The dialog wants folder and file name apart, so the proposal is split: "lists/mine.txt"
        // gives the folder "lists" and the name "mine.txt". A cancelled dialog returns empty text.
        const std::filesystem::path path(proposed);
        wxFileDialog dialog(m_parent, wxString::FromUTF8(title), wxString::FromUTF8(path.parent_path().string()),
                            wxString::FromUTF8(path.filename().string()), wxString::FromUTF8(filter),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
    }
    std::string AskOpenPath(const std::string& title, const std::string& filter, const std::string& initial) override
    {
        wxFileDialog dialog(m_parent, wxString::FromUTF8(title), wxString::FromUTF8(initial), wxString(),
                            wxString::FromUTF8(filter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        // Empty text means that the user cancelled, as for the save dialog.
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
    }
    void ShowWarning(const std::string& text) override { PMessageBoxWarning(text, std::string("OK")); }
    void ShowInfo(const std::string& text) override { PMessageBoxInfo(text, std::string("OK")); }

private:
    // Not owned; an instance is a local of one save or load command, with the dialog as its
    // parent.
    wxWindow* m_parent;
};

} // namespace

CPrintCentralDlg::CPrintCentralDlg(PrintOptionSet& options, CPrintCentreContext context)
    : CBaseDialog2(kTemplateId), m_options(options), m_context(std::move(context))
{
    SetSizable(true);
    // -1 marks a tab that has no page. The English tabs keep it when English is not available.
    m_tabPositions.fill(-1);
    // Read from m_context because the context parameter has already been moved from in the
    // initialiser list.
    const CPrintTabDocuments documents{m_context.documents, m_context.documentMarks};
    const bool english = m_context.run.englishAvailable;
    AddTab(new CPrintBokForTab(*this));
    AddTab(new CPrintVerifikationListTab(*this));
    AddTab(new CPrintHuvudBokTab(*this));
    AddTab(new CPrintRapportTab(*this));
    if (english)
        AddTab(new CPrintRapportEngTab(*this));
    AddTab(new CPrintKBTab(*this));
    AddTab(new CPrintBilageTab(*this));
    AddTab(new CPrintArsRedovisningTab(*this, documents));
    if (english)
        AddTab(new CPrintArsRedovisningEngTab(*this, documents));
    AddTab(new CPrintAtgarderTab(*this, 1));
    AddTab(new CPrintAtgarderTab(*this, 0));
    AddTab(new CPrintKopplingsTabellTab(*this));
    AddTab(new CPrintKontrollTab(*this));
    AddTab(new CPrintKontoTab(*this));
    // The report list chooses the page; the strip of tabs is not shown.
    ShowTabStrip(false);
}

void CPrintCentralDlg::AddTab(CPrintTab* tab)
{
    // Two tables are kept because a tab's kind and its page number are different things.
    // CPrintKBTab is added sixth with the English report tab, so its position is 5, and fifth
    // without it, so its position is 4. Code that shows a page must therefore go through
    // GetTabPosition.
    const std::size_t index = Index(tab->GetTab());
    tab->SetPageCaption(nullptr, true, print_centre::TabCaption(tab->GetTab(), ActionStandard()));
    // Taken before AddPageTab, when the page count still equals the number the new page will get.
    m_tabPositions[index] = GetPageCount();
    m_tabs[index] = tab;
    AddPageTab(tab);
}

CPrintCentralDlg::~CPrintCentralDlg()
{
    // A tab whose window was never made belongs to no window yet.
    for (CPrintTab* tab : m_tabs)
        if (tab && !tab->GetHandle())
            delete tab;
}

void CPrintCentralDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    top->Add(new wxStaticText(this, kHeaderTextId, Res(kTextTitle)), 0);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    auto* saveList = new wxButton(this, kIdSaveList, Res(kTextSaveList));
    auto* loadList = new wxButton(this, kIdLoadList, Res(kTextLoadList));
    m_printListName = new wxStaticText(this, kIdPrintListName, Res(kTextNoList));
    listRow->Add(saveList, 0, wxRIGHT, 6);
    listRow->Add(loadList, 0, wxRIGHT, 12);
    listRow->Add(m_printListName, 1, wxALIGN_CENTER_VERTICAL);
    top->Add(listRow, 0, wxEXPAND | wxALL, 8);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* chooseBox = new wxStaticBoxSizer(wxVERTICAL, this, Res(kTextChoose));
    m_list = new wxCheckListBox(chooseBox->GetStaticBox(), kIdReportList, wxDefaultPosition, wxSize(260, 320));
    chooseBox->Add(m_list, 1, wxEXPAND | wxALL, 4);
    body->Add(chooseBox, 0, wxEXPAND | wxRIGHT, 8);

    auto* settings = new wxStaticBoxSizer(wxVERTICAL, this, Res(kTextSettings));
    m_settingsBox = settings->GetStaticBox();
    m_settingsBox->SetId(kIdSettingsBox);
    // The anchor must exist before it goes into the sizer on the next line. It reserves the place
    // of the settings pages inside the box.
    UseTabAnchor();
    settings->Add(GetTabAnchor(), 1, wxEXPAND | wxALL, 4);
    body->Add(settings, 1, wxEXPAND);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* range = new wxBoxSizer(wxHORIZONTAL);
    m_allPages = new wxRadioButton(this, kIdAllPages, Res(kTextAllPages), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pageRange = new wxRadioButton(this, kIdPageRange, Res(kTextPages));
    m_firstPage = new wxTextCtrl(this, kIdFirstPage, wxString(), wxDefaultPosition, wxSize(50, -1));
    m_lastPage = new wxTextCtrl(this, kIdLastPage, wxString(), wxDefaultPosition, wxSize(50, -1));
    m_copies = new wxTextCtrl(this, kIdCopies, "1", wxDefaultPosition, wxSize(40, -1));
    range->Add(m_allPages, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    range->Add(m_pageRange, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    range->Add(m_firstPage, 0, wxRIGHT, 4);
    range->Add(new wxStaticText(this, wxID_ANY, Res(kTextTo)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    range->Add(m_lastPage, 0, wxRIGHT, 16);
    range->Add(new wxStaticText(this, wxID_ANY, Res(kTextCopies)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    range->Add(m_copies, 0);
    top->Add(range, 0, wxALL, 8);

    // The printer the output goes to, and its set-up.
    auto* printerRow = new wxBoxSizer(wxHORIZONTAL);
    m_printerName = new wxStaticText(this, kIdPrinterName, wxString());
    printerRow->Add(new wxButton(this, kIdPrinterSetup, Res(kTextPrinterSetup)), 0, wxRIGHT, 8);
    printerRow->Add(m_printerName, 1, wxALIGN_CENTER_VERTICAL);
    top->Add(printerRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    // The closing check: what the silent run found and "Vis&a...", or the
    // button that runs it, by the setting.
    {
        wxBusyCursor wait;
        // The counting may take a while, so it runs under a busy cursor whose block ends with it.
        // The result decides below which of the check's controls are visible.
        m_checkArea = print_centre::MakeClosingCheckArea(m_context.checkBeforePrint, m_context.countClosingCheck);
    }
    auto* checkRow = new wxBoxSizer(wxHORIZONTAL);
    auto* runCheck = new wxButton(this, kIdRunCheck, Res(kTextRunCheck));
    auto* checkResult = new wxStaticText(this, kIdCheckResult, wxString::FromUTF8(m_checkArea.resultText));
    auto* showCheck = new wxButton(this, kIdShowCheck, Res(kTextShowCheck));
    checkRow->Add(runCheck, 0, wxRIGHT, 8);
    checkRow->Add(checkResult, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    checkRow->Add(showCheck, 0);
    // Either the run button or the result with its show button is visible, never both. The show
    // button can be visible but disabled when there are no findings to show.
    runCheck->Show(!m_checkArea.showsResult);
    runCheck->Enable(!m_checkArea.showsResult);
    checkResult->Show(m_checkArea.showsResult);
    showCheck->Show(m_checkArea.showsResult);
    showCheck->Enable(m_checkArea.canShowFindings);
    top->Add(checkRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    // What the statements' findings mean for the annual report, in red.
    if (m_context.statementWarnings)
    {
        wxBusyCursor wait;
        // Collected once while the dialog is built. AllowAnnualReport later judges a run by this
        // same stored result, so the red line and the draft question rest on the same findings.
        m_statementWarnings = m_context.statementWarnings();
    }
    m_draftLine = new wxStaticText(this, kIdDraftLine,
                                   wxString::FromUTF8(print_centre::StatementWarningLine(m_statementWarnings)));
    m_draftLine->SetForegroundColour(*wxRED);
    m_draftLine->Show(!m_draftLine->GetLabel().empty());
    top->Add(m_draftLine, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* print = new wxButton(this, kIdPrint, Res(kTextPrint));
    // The hidden button takes no part in the choice of the user, but kIdPrint is bound to RunPrint
    // with the others below.
    print->Hide();
    buttons->Add(print, 0);
    buttons->Add(new wxButton(this, kIdPreview, Res(kTextPreview)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdSign, Res(kTextSign)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdShowPdf, Res(kTextShowPdf)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdSavePdf, Res(kTextSavePdf)), 0, wxRIGHT, 18);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, Res(kTextCancel)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_HELP, wxString::FromUTF8("&Hjälp")), 0);
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);

    // The tabs' windows, so that the settings take the room of the
    // tallest tab and no tab's groups are cut off at the opening size.
    wxSize settingsSize(420, 300);
    // Creating the windows now lets each tab report its best size. IncTo grows width and height
    // separately: from 420 by 300, a tab that wants 500 by 280 gives 506 by 300 with its margin of
    // 6.
    for (CPrintTab* tab : m_tabs)
        if (tab && tab->EnsureCreated())
            settingsSize.IncTo(tab->GetBestSize() + wxSize(6, 6));
    GetTabAnchor()->SetMinSize(settingsSize);
    SetSizer(top);
    // Taken after the anchor got its minimum size, so the dialog cannot be made smaller than the
    // largest tab needs.
    SetMinSize(top->GetMinSize());

    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnReportSelChange(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        const int line = m_list->GetSelection();
        // A double click flips the tick through SetLineChecked, so the options, the tab and the
        // buttons follow as they do for a click on the box itself.
        if (line != wxNOT_FOUND)
            SetLineChecked(line, !m_list->IsChecked(static_cast<unsigned>(line)));
    });
    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
        // A box can be ticked on a line that is not selected. OnReportSelChange reads the selected
        // line, so the ticked line is selected first; SetSelection sends no event of its own,
        // hence the direct call.
        m_list->SetSelection(event.GetInt());
        OnReportSelChange();
    });
    auto rangeChanged = [this](wxCommandEvent&) {
        if (m_filling)
            return;
        const wxString first = m_firstPage->GetValue();
        m_filling = true;
        // The radio buttons follow what is typed. An empty first page or "1" with no last page
        // means all pages; "3" alone, or "1" with "4" as last page, switches to the page range.
        if ((!first.empty() && first != "1") || !m_lastPage->GetValue().empty())
            m_pageRange->SetValue(true);
        else
            m_allPages->SetValue(true);
        // Cleared before StoreOptions, which would otherwise return without storing anything.
        m_filling = false;
        StoreOptions();
    };
    m_firstPage->Bind(wxEVT_TEXT, rangeChanged);
    m_lastPage->Bind(wxEVT_TEXT, rangeChanged);
    m_copies->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { StoreOptions(); });
    m_allPages->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { StoreOptions(); });
    m_pageRange->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { StoreOptions(); });
    for (int id : {kIdPrint, kIdPreview, kIdSign, kIdShowPdf, kIdSavePdf})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { RunPrint(id); }, id);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrinterSetup(); }, kIdPrinterSetup);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveList(); }, kIdSaveList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoadList(); }, kIdLoadList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClosingCheck(); }, kIdRunCheck);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClosingCheck(); }, kIdShowCheck);
    // The dialog's help, as F1 asks for it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, wxID_HELP);
}

bool CPrintCentralDlg::OnInitDialog()
{
    // The base places the tabs as the dialog's pages.
    const bool done = CBaseDialog2::OnInitDialog();
    ShowCurrentPrinter();
    m_filling = true;
    m_allPages->SetValue(true);
    m_filling = false;
    RefreshReportList();
    StoreOptions();
    return done;
}

wxCheckListBox* CPrintCentralDlg::GetDocumentList(bool english) const
{
    // The English tab may be absent, and then the result is null; callers have to test it.
    const CPrintTab* tab = GetTab(english ? EPrintTab::AnnualReportEnglish : EPrintTab::AnnualReport);
    return tab ? tab->GetDocumentList() : nullptr;
}

CPrintTab* CPrintCentralDlg::TabOfLine(int line) const
{
    // Line numbers come from the list control, where no selection is a negative number, so both
    // ends are checked before m_lines is indexed.
    if (line < 0 || line >= static_cast<int>(m_lines.size()))
        return nullptr;
    return GetTab(m_lines[static_cast<std::size_t>(line)].tab);
}

const CPrintRunRegistry& CPrintCentralDlg::Registry() const
{
    // A registry in the context takes the place of the program's own, which is used when none is
    // given.
    return m_context.registry ? *m_context.registry : CPrintRunRegistry::Instance();
}

wxRect CPrintCentralDlg::GetCtrlRect(int controlId)
{
    wxWindow* control = FindWindow(controlId);
    if (!control)
        return wxRect();
    wxRect rect = control->GetRect();
    // GetRect is relative to the control's parent, so a control inside a box or tab is converted
    // by way of screen coordinates. A control at 10, 20 in a parent whose client area starts at
    // 100, 50 in the dialog comes out at 110, 70. An unknown id gives an empty rectangle.
    if (control->GetParent() != this)
        rect.SetPosition(ScreenToClient(control->GetParent()->ClientToScreen(rect.GetPosition())));
    return rect;
}

void CPrintCentralDlg::UpdatePrintButtons()
{
    const bool any = m_options.HasAnythingToPrint();
    for (int id : {kIdPreview, kIdSavePdf, kIdShowPdf, kIdSign})
        if (wxWindow* button = FindWindow(id))
            button->Enable(any);
    // Whatever is stored may differ from the list that was saved or loaded, so the list's name is
    // taken away here. Code that wants to show a name must set it after the last StoreOptions.
    m_printListName->SetLabel(Res(kTextNoList));
}

void CPrintCentralDlg::RefreshReportList()
{
    // Filling the list must not store anything, since the lines and the control do not match until
    // the loop is done.
    m_filling = true;
    // m_lines and the control's lines run in parallel: line i of one belongs to line i of the
    // other, and the rest of the dialog relies on that.
    m_lines = print_centre::BuildReportList(m_options, m_context.run.englishAvailable, ActionStandard());
    m_list->Clear();
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        // The tab's own caption replaces the one from the list builder, so the list and the
        // settings box use the same words.
        if (const CPrintTab* tab = GetTab(m_lines[i].tab))
            m_lines[i].caption = tab->GetCaption();
        m_list->Append(wxString::FromUTF8(m_lines[i].caption));
        m_list->Check(static_cast<unsigned>(i), m_lines[i].checked);
        EnablePage(static_cast<int>(i), m_lines[i].checked);
    }
    if (!m_lines.empty())
        m_list->SetSelection(print_centre::InitiallySelectedLine(m_lines));
    // The flag must be off before the call below, which returns at once while it is on. That call
    // shows the page of the selected line and stores the options.
    m_filling = false;
    OnReportSelChange();
}

void CPrintCentralDlg::OnReportSelChange()
{
    if (m_filling)
        return;
    const int line = m_list->GetSelection();
    // Nothing selected: the box gets its general caption, and the options are still stored so that
    // the buttons are brought up to date.
    if (line == wxNOT_FOUND)
    {
        m_settingsBox->SetLabel(Res(kTextSettings));
        StoreOptions();
        return;
    }
    const bool checked = m_list->IsChecked(static_cast<unsigned>(line));
    CPrintTab* tab = TabOfLine(line);
    if (tab)
    {
        // The page is found by the tab's position, not by the line number, because lines and pages
        // need not be numbered alike.
        SelectPage(GetTabPosition(tab->GetTab()), false);
        // The tick is written to the options before StoreOptions runs, so that the test for
        // anything to print already sees it.
        tab->SetChosen(m_options, checked);
    }
    // Kept in step with the control, so m_lines still holds the present tick after the user's
    // change.
    m_lines[static_cast<std::size_t>(line)].checked = checked;
    EnablePage(line, checked);
    m_settingsBox->SetLabel(wxString::FromUTF8(Format(kTextSettingsOf, m_lines[static_cast<std::size_t>(line)].caption)));
    if (tab)
        tab->Refresh();
    StoreOptions();
}

void CPrintCentralDlg::SetLineChecked(int line, bool checked)
{
    if (line < 0 || line >= static_cast<int>(m_list->GetCount()))
        return;
    // Check and SetSelection send no events when called from code, so the handler is called
    // directly to carry the change further.
    m_list->Check(static_cast<unsigned>(line), checked);
    m_list->SetSelection(line);
    OnReportSelChange();
}

void CPrintCentralDlg::EnablePage(int index, bool enable)
{
    // The index is a line of the report list, not a page number. A line without a tab is ignored.
    if (CPrintTab* tab = TabOfLine(index))
        tab->EnableAll(enable);
}

int CPrintCentralDlg::GetShownPage() const { return GetCurrentPage(); }

void CPrintCentralDlg::StoreOptions()
{
    // Called from many handlers, some of which fire while the dialog fills its own controls;
    // storing then would overwrite options with unfinished values.
    if (m_filling)
        return;
    print_centre::StoreRange(m_options, m_allPages->GetValue(), m_firstPage->GetValue().utf8_string(),
                             m_lastPage->GetValue().utf8_string(), m_copies->GetValue().utf8_string());
    // Each existing tab writes its settings, not just the visible one, so a run uses what was set
    // on pages the user has left.
    for (CPrintTab* tab : m_tabs)
        if (tab)
            tab->Apply();
    UpdatePrintButtons();
}

bool CPrintCentralDlg::RunPrint(int id)
{
    // Text that was typed last may not have reached the options yet, so they are stored before the
    // plan is made from them.
    StoreOptions();
    const std::vector<CPrintRunRow> rows = PlanPrintRun(m_options, m_context.run);
    // A ticked line that prints nothing is named before anything is made.
    const std::vector<std::string> empty = ChosenWithNothingToPrint(m_options, m_context.run);
    // With no rows there is nothing to run. The message names the ticked reports that came out
    // empty, when there are any.
    if (rows.empty())
    {
        const std::string nothing = LoadResString(kTextNothing);
        PMessageBoxInfo(empty.empty() ? nothing : nothing + "\n\n" + NothingToPrintMessage(empty), std::string("OK"));
        return false;
    }
    // Some rows remain, so the user may print the rest. Any answer but the first button stops the
    // run before a file or document has been made.
    if (!empty.empty() &&
        PMessageBoxQuestion(NothingToPrintMessage(empty) + "\n\n" + LoadResString(kTextPrintTheRest),
                            LoadResString(kTextOkCancel), 1, 2) != 1)
        return false;
    bool draft = false;
    // Asked before the output is chosen, because a refusal ends the whole run, including its other
    // reports.
    if (!AllowAnnualReport(rows, id, draft))
        return false;
    // The choice holds for this run only.
    struct CDraftRun
    {
        bool& flag;
        // The options outlive the dialog, so the flag is cleared by a destructor, which covers
        // each of the returns below. Otherwise the next run could come out as a draft.
        ~CDraftRun() { flag = false; }
    } draftRun{m_options.Draft};
    m_options.Draft = draft;
    // Signing leaves here, with the draft flag already set and still covered by the guard above.
    if (id == kIdSign)
        return RunSigning(rows);
    int first = 1, last = 1;
    GetPrintPageRange(m_options, first, last);
    const CPrintRunFlags flags(m_options);
    if (id == kIdSavePdf || id == kIdShowPdf)
    {
        std::string target;
        if (id == kIdSavePdf)
        {
            // The program's file chooser (the one every save command uses);
            // the toolkit's own dialog only where none is installed.
            if (IFileDialogPresenter* chooser = GetFileDialogPresenter())
            {
                CFileDialogRequest request;
                request.open = false;
                request.caption = LoadResString(kTextSavePdfTitle);
                request.defaultExtension = "pdf";
                request.fileName = "Utskrift.pdf";
                request.filter = LoadResString(kTextPdfFilter);
                request.initialFolder = SaveFolder();
                // A cancelled chooser and an empty path both end the run with nothing written.
                if (!chooser->ChooseFile(request) || request.path.empty())
                    return false;
                target = request.path;
            }
            else
            {
                wxFileDialog dialog(this, Res(kTextSavePdfTitle), wxString::FromUTF8(SaveFolder()), "Utskrift.pdf",
                                    Res(kTextPdfFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
                if (dialog.ShowModal() != wxID_OK)
                    return false;
                target = dialog.GetPath().utf8_string();
            }
            // Remembered before the file is made, so the folder is kept even if the merge fails.
            KeepPdfFolder(target);
        }
        else
        {
            // A private folder of this run; the viewer reads the file later.
            std::string pattern = (std::filesystem::temp_directory_path() / "tamrell_pdf_XXXXXX").string();
            // mkdtemp replaces the six X's in place, so it needs a writable buffer, and afterwards
            // pattern holds the folder's real name. The run ends quietly if the folder cannot be
            // created.
            if (!mkdtemp(pattern.data()))
                return false;
            target = MakeUniquePdfName(pattern + "/");
        }
        const CPrintRunResult result = MergePlannedReports(rows, m_options, Registry(), target);
        // Three endings: a file to show is opened, and a message follows only if reports are
        // missing; a saved file is confirmed with an offer to open its folder; a failed merge,
        // from either button, gets just the message.
        if (id == kIdShowPdf && result.merged)
        {
            if (ShellOpenFile(target) != kShellOpenOk)
                PMessageBoxWarning(Format(kTextCannotShow, target), std::string("OK"));
            if (!result.missing.empty())
                PMessageBoxInfo(PrintRunMessage(result, target), std::string("OK"));
        }
        else if (result.merged)
        {
            // The saved file's folder is one click away.
            if (PMessageBoxInfo(PrintRunMessage(result, target), LoadResString(kTextOkOpenFolder), 1, 1) == 2)
                OpenWithShell(false, std::filesystem::path(target).parent_path().string(), true);
        }
        else
            PMessageBoxInfo(PrintRunMessage(result, target), std::string("OK"));
        return result.merged;
    }
    // Preview is kind 2; the remaining button that gets this far, kIdPrint, is kind 1. The same
    // number goes to the document and to FinishPrintJob, so the two agree.
    const int kind = id == kIdPreview ? 2 : 1;
    auto document = CreatePrintDocument(kind, m_options.Copies);
    const CPrintRunResult result = AddPlannedReports(*document, rows, m_options, Registry());
    if (!result.missing.empty())
    {
        std::string names;
        // The separator is added before each name but the first, so two missing reports read "A,
        // B".
        for (const std::string& name : result.missing)
            names += (names.empty() ? "" : ", ") + name;
        PMessageBoxInfo(Format(kTextMissing, names), std::string("OK"));
    }
    // Missing reports alone do not stop the run; it stops when not one report was added.
    if (!result.added)
    {
        PMessageBoxInfo(LoadResString(kTextNothing), std::string("OK"));
        return false;
    }
    // The document is moved into this call and must not be used here afterwards.
    return FinishPrintJob(std::move(document), this, kind, first, last, m_options.Copies);
}

std::string CPrintCentralDlg::SaveFolder() const
{
    // The folder the user saved in last; else the closing's own folder; the
    // documents folder without a closing.
    std::error_code error;
    for (const std::string* folder : {&m_context.pdfFolder, &m_context.closingFolder})
        if (!folder->empty() && std::filesystem::is_directory(*folder, error))
            return *folder;
    return m_context.documentFolder;
}

std::string CPrintCentralDlg::SigningFolder() const
{
    std::error_code error;
    // Unlike SaveFolder this does not try the closing's folder, so without a usable last folder
    // signing starts in the documents folder.
    if (!m_context.pdfFolder.empty() && std::filesystem::is_directory(m_context.pdfFolder, error))
        return m_context.pdfFolder;
    return m_context.documentFolder;
}

void CPrintCentralDlg::KeepPdfFolder(const std::string& target)
{
    const std::string folder = std::filesystem::path(target).parent_path().string();
    // A target without a folder part keeps nothing. Without the callback the folder is not
    // remembered in this dialog either.
    if (folder.empty() || !m_context.keepPdfFolder)
        return;
    // Updates the dialog's own copy for the next save, while the callback carries the folder out
    // of the dialog.
    m_context.pdfFolder = folder;
    m_context.keepPdfFolder(folder);
}

bool CPrintCentralDlg::AllowAnnualReport(const std::vector<CPrintRunRow>& rows, int id, bool& draft)
{
    // Cleared first, so a path that refuses the run never leaves the flag set.
    draft = false;
    const bool annualReport = std::any_of(rows.begin(), rows.end(), [](const CPrintRunRow& row) {
        return row.report == EPrintReport::AnnualReport || row.report == EPrintReport::AnnualReportEnglish;
    });
    // The findings concern the annual report, so a run without it, in either language, goes on
    // without a question.
    if (!annualReport || m_statementWarnings.Empty())
        return true;
    // The preview shows what would be printed: a draft, without asking.
    if (id == kIdPreview)
    {
        draft = true;
        return true;
    }
    const print_centre::CDraftQuestion question = print_centre::MakeDraftQuestion(m_statementWarnings);
    if (id == kIdSign)
    {
        // Errors stop the signing, while warnings alone let it go on as a final report. A draft is
        // never signed by this path.
        if (m_statementWarnings.errors.empty())
            return true;
        std::string lines;
        // Each error gets its own line in the message, so the user sees what has to be put right.
        for (const std::string& error : m_statementWarnings.errors)
            lines += (lines.empty() ? "" : "\n") + error;
        PMessageBoxWarning(Format(kTextNoSigning, lines), std::string("OK"));
        return false;
    }
    const int answer = PMessageBox(question.text, question.buttons, MB_ICONEXCLAMATION);
    if (answer == question.draftAnswer)
    {
        draft = true;
        return true;
    }
    // A finalAnswer of 0 means that the question offers no final printout, and then any answer but
    // the draft one refuses the run. The test for 0 keeps an answer of 0 from counting as consent.
    return question.finalAnswer != 0 && answer == question.finalAnswer;
}

bool CPrintCentralDlg::RunSigning(const std::vector<CPrintRunRow>& rows)
{
    std::string title = GetPrintTitle(m_options, m_context.run);
    // The file name is built from the title, so a run without one gets a general word.
    if (title.empty())
        title = "Utskrift";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills a local structure instead of the C library's shared one.
    localtime_r(&now, &local);
    const std::string name =
        MakeDatedPdfName(title, m_context.yearStart, m_context.yearEnd, m_context.companyName, local);
    const std::string proposed = (std::filesystem::path(SigningFolder()) / name).string();
    std::string target;
    // The callback stands in for the file dialog when one is given. Both leave target empty when
    // no path was chosen, which the test below treats as a cancel.
    if (m_context.askSigningPath)
        target = m_context.askSigningPath(proposed);
    else
    {
        wxFileDialog dialog(this, Res(kTextSavePdfTitle), wxString::FromUTF8(SigningFolder()),
                            wxString::FromUTF8(name), Res(kTextPdfFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() == wxID_OK)
            target = dialog.GetPath().utf8_string();
    }
    if (target.empty())
        return false;
    KeepPdfFolder(target);
    const CPrintRunFlags flags(m_options);
    CShellESigningDesk shell;
    // The desk given in the context is used if there is one. The local shell is declared before
    // the reference and lives until the function returns, so the reference stays valid through
    // RunESigning.
    IESigningDesk& desk = m_context.esigningDesk ? *m_context.esigningDesk : shell;
    const CESigningResult result = RunESigning(rows, m_options, Registry(), target, m_context.esigning, desk);
    if (!result.message.empty())
        PMessageBoxInfo(result.message, std::string("OK"));
    // True says that the PDF was made. How the signing itself went reaches the user through the
    // message, not through this value.
    return result.run.merged;
}

void CPrintCentralDlg::OnClosingCheck()
{
    // The print centre stays open unless the user went on to a finding.
    if (!m_context.showClosingCheck || !m_context.showClosingCheck(this))
        return;
    EndDialog(wxID_CANCEL);
}

void CPrintCentralDlg::OnPrinterSetup()
{
    CPrinterNames names;
    // A cancelled set-up leaves the shown printer name as it was.
    if (ChooseCurrentPrinter(names))
        ShowCurrentPrinter();
}

void CPrintCentralDlg::ShowCurrentPrinter()
{
    std::string driver, device, port;
    // Only the device name is shown. If no current printer is reported, the label keeps its
    // earlier text, which is empty when the dialog opens.
    if (GetPrinterSystem().GetCurrentPrinterNames(driver, device, port))
        m_printerName->SetLabel(wxString::FromUTF8(device));
}

void CPrintCentralDlg::OnSaveList()
{
    CWxPrintListUi ui(this);
    const std::string title = SavePrintListCommand(m_options, m_context.run.englishAvailable, m_context.listPlace, ui);
    // An empty title means that nothing was saved, so the shown name stays.
    if (!title.empty())
        m_printListName->SetLabel(wxString::FromUTF8(title));
}

void CPrintCentralDlg::OnLoadList()
{
    CWxPrintListUi ui(this);
    const std::string title = LoadPrintListCommand(m_options, m_context.listPlace, m_context.recordFileVersion, ui);
    if (title.empty())
        return;
    // Refreshing ends in StoreOptions, which resets the name, so the loaded list's title must be
    // set after it.
    RefreshReportList();
    m_printListName->SetLabel(wxString::FromUTF8(title));
}

void OpenPrintCentre(wxWindow* parent, bool closingOpen, const CPrintCentreContext& context, const EPrintTab* preselect,
                     const std::function<void(PrintOptionSet&)>& preselectOptions)
{
    if (!closingOpen)
        return;
    // A reference to the program's own set, so choices made in the dialog are still there after it
    // has closed.
    PrintOptionSet& options = ProgramPrintOptions();
    CPrintCentreOpening opening;
    opening.documentCount = static_cast<int>(context.documents.size());
    opening.currentBlockType = context.currentBlockType;
    opening.currentBlockNumber = context.currentBlockId;
    opening.currentAppendixText = context.currentAppendixText;
    if (preselect)
    {
        opening.preselect = true;
        opening.preselected = *preselect;
    }
    // The order counts: the general preparation comes first, then the caller's own settings, which
    // can therefore override it, and last the choice of documents, which sees the result of both.
    PreparePrintOptions(options, opening);
    // The caller's settings apply only together with a preselected tab; without one the function
    // is not called.
    if (preselect && preselectOptions)
        preselectOptions(options);
    SelectPreselectedDocuments(options);
    // The dialog takes its own copy of the context but a reference to the options, so edits to the
    // options last while a change of folder leaves the dialog only through its callback.
    CBaseDialog::RunModal(parent, [&] { return new CPrintCentralDlg(options, context); });
}
