// The annual-report page's go-to buttons and links, its document-id label,
// the settings it reads, the change-text dialog of digitally filed reports
// and the question before a kept changed alternative is given up.

#include <wx/button.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "ui/frame/app_main_frame.h"
#include "print/font_map.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/ar_dialog_rules.h"
#include "report/editor/ar_font_settings.h"
#include "report/editor/ready_mark.h"
#include "report/editor/report_lookups.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/report_change_text.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "report/values/report_conditions.h"
#include "ui/ctrl/link_text.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kIdDescriptionButton = 9719;
constexpr int kIdDocumentId = 1014;
constexpr int kStrPreviewSwedish = 30310;
constexpr int kStrPreviewEnglish = 30311;

ReportChangeTextDialog& ChangeTextDialog()
{
    static ReportChangeTextDialog dialog;
    return dialog;
}

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// The heading of the same document in the template, if there is one.
CReportRub* TemplateHeading(CReportCtrl* report, const std::string& docId)
{
    CReportDoc* templ = report ? report->GetTemplateDoc() : nullptr;
    if (!templ || docId.empty())
        return nullptr;
    for (const CArTreeLine& line : BuildDocumentTree(*templ))
        if (TextEqualsNoCase(line.heading->GetDocId(), docId))
            return line.heading;
    return nullptr;
}

// The part at `part` of the template heading's alternative of the shown
// alternative's name (the default one when the name is not there).
const CRepAltItem* TemplatePart(CReportRub& templ, CReportRub& heading, int part)
{
    const CReportAlt* shown = heading.PeekActiveAlt();
    if (!shown)
        return nullptr;
    const CReportAlt* alt = templ.FindAlternativeByName(shown->GetName());
    if (!alt)
        alt = templ.GetAlternative(templ.DefaultAlternativeIndex());
    return alt ? alt->GetPart(part) : nullptr;
}

// The table of the same document in the template.
const CRepTabell* TemplateTable(CReportCtrl* report, CReportRub& heading, int part)
{
    CReportRub* templ = TemplateHeading(report, heading.GetDocId());
    const CRepAltItem* item = templ ? TemplatePart(*templ, heading, part) : nullptr;
    return item && item->IsTable() ? static_cast<const CRepTabell*>(item) : nullptr;
}

// The text of the same place in the template heading.
const CRepText* TemplateText(CReportRub& templ, CReportRub& heading, int part)
{
    const CRepAltItem* item = TemplatePart(templ, heading, part);
    return item && !item->IsTable() ? static_cast<const CRepText*>(item) : nullptr;
}
} // namespace

void SetReportChangeTextDialog(ReportChangeTextDialog dialog)
{
    ChangeTextDialog() = std::move(dialog);
}

const ReportChangeTextDialog& GetReportChangeTextDialog()
{
    return ChangeTextDialog();
}

void InstallReportChangeTextDialog()
{
    SetReportChangeTextDialog([](wxWindow* parent, SReportChangeText& request) {
        CReportChangeTextHolder holder(request);
        return RunChangeTextDialog(parent, request.standardText, true, &holder);
    });
}

namespace
{
// The installed change-text dialog over the request; without one the user
// is told, and nothing changes.
bool AskChangeText(wxWindow* parent, SReportChangeText& request)
{
    const ReportChangeTextDialog& dialog = GetReportChangeTextDialog();
    if (!dialog)
    {
        ShowInfoBox(LoadResString(29611));
        return false;
    }
    return dialog(parent, request);
}
} // namespace

void CArDlg::CreateGoToControls(wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto addLink = [&](int id, int text) {
        wxStaticText* link = MakeLinkText(this, wxControl::RemoveMnemonics(Res(text)), id);
        link->Bind(wxEVT_LEFT_UP, [this, id](wxMouseEvent&) { RunCommand(id); });
        row->Add(link, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
        m_goTo.emplace_back(id, link);
    };
    addLink(kCmdExpandAll, 29607);
    addLink(kCmdCollapseAll, 29608);
    row->AddSpacer(20);
    auto* label = new wxStaticText(this, wxID_ANY, Res(29602));
    wxFont bold = label->GetFont();
    bold.MakeBold();
    label->SetFont(bold);
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    const std::pair<int, int> buttons[] = {{ardlg::kIdBalanceTemplate, 29603},
                                           {ardlg::kIdIncomeTemplate, 29604},
                                           {ardlg::kIdAppendices, 29605},
                                           {ardlg::kIdAccountSummary, 29606},
                                           {kCmdPreviewSwedish, kStrPreviewSwedish},
                                           {kCmdPreviewEnglish, kStrPreviewEnglish},
                                           {kIdDescriptionButton, 29609},
                                           {kCmdFields, 29610}};
    for (const auto& [id, text] : buttons)
    {
        auto* button = new wxButton(this, id, Res(text), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        m_goTo.emplace_back(id, button);
        const int command = id;
        button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) {
            if (command == kIdDescriptionButton)
                RunListStep(kCmdDescription);
            else if (command == kCmdFields || command == kCmdPreviewSwedish || command == kCmdPreviewEnglish)
                RunCommand(command);
            else
                RunGoToButton(command);
        });
        // The description window and the field dialog are reached through
        // their commands; their buttons stay hidden.
        if (id == kIdDescriptionButton || id == kCmdFields)
        {
            button->Hide();
            button->Disable();
        }
        // The English preview only where the report has English texts.
        if (id == kCmdPreviewEnglish && !IsEnglishTranslationAvailable())
        {
            button->Hide();
            button->Disable();
        }
    }
    row->AddStretchSpacer();
    auto* docId = new wxStaticText(this, kIdDocumentId, wxEmptyString);
    docId->Hide();
    row->Add(docId, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_docIdLabel = docId;
    sizer->Add(row, 0, wxEXPAND | wxALL, 5);

    // A heading that only the change-text dialog may change opens it at the
    // first key that would change it.
    m_heading->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool moves = key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN ||
                           key == WXK_HOME || key == WXK_END || key == WXK_TAB || key == WXK_SHIFT ||
                           key == WXK_CONTROL || key == WXK_ALT || key == WXK_PAGEUP || key == WXK_PAGEDOWN ||
                           (event.ControlDown() && (key == 'C' || key == 'A'));
        if (!moves && !m_review && HeadingGoesToChangeText())
        {
            m_focusedId = kIdHeading;
            ChangeTextInDigitalReport();
            return;
        }
        event.Skip();
    });
}

wxWindow* CArDlg::GetGoToControl(int id) const
{
    for (const auto& [command, window] : m_goTo)
        if (command == id)
            return window;
    return nullptr;
}

bool CArDlg::RunGoToButton(int id)
{
    const int pageId = ardlg::GoToPage(id, m_incomeForm);
    if (pageId == 0)
        return false;
    // The page change closes this page, which stores what it holds.
    StoreShown();
    if (m_showPage)
        m_showPage(pageId);
    else if (auto* frame = dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(this)))
    {
        // After this click has been handled: the new page may replace this one.
        frame->CallAfter([frame, pageId] { frame->ShowPage(pageId); });
    }
    return true;
}

void CArDlg::SetCommandButtonsShown(bool shown)
{
    if (!m_buttonRow)
        return;
    m_buttonRow->ShowItems(shown);
    Layout();
}

void CArDlg::UpdateDocumentIdLabel()
{
    if (!m_docIdLabel)
        return;
    CReportRub* heading = m_selected >= 0 ? m_lines[m_selected].heading : nullptr;
    const std::string docId = heading ? heading->GetDocId() : std::string();
    const bool inTemplate = !m_digitalFiling || (m_report && ReportHasDocument(m_report->GetTemplateDoc(), docId));
    const ardlg::SDocumentIdLabel label = ardlg::DocumentIdLabel(heading != nullptr, docId,
                                                                 ardlg::ShowDocumentIdSetting(), m_digitalFiling,
                                                                 inTemplate);
    static_cast<wxStaticText*>(m_docIdLabel)->SetLabel(wxString::FromUTF8(label.text));
    m_docIdLabel->Show(label.shown);
    Layout();
}

long CArDlg::GetPageHelpContext() const
{
    return ardlg::HelpContext(m_selected >= 0 ? m_lines[m_selected].heading->GetDocId() : std::string());
}

int CArDlg::GetHelpId() const
{
    const long context = GetPageHelpContext();
    return context == kTemplateId ? CMDIDialog::GetHelpId() : static_cast<int>(context);
}

bool CArDlg::ToggleReviewOrCopy()
{
    if (ardlg::ReviewToggleCopiesSubmission(wxGetKeyState(WXK_SHIFT), ardlg::ServiceDirectoryBaseUrl()))
        return CopySubmissionDataToClipboard();
    SetReviewMode(!m_review);
    return true;
}

bool CArDlg::IsK3OrLatestTemplate() const
{
    return GetReportClosing().TemplateVersion().GetRegime() == 3 || IsLatestDigitalTemplate();
}

bool CArDlg::AreHeadingsReadOnly() const
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    return ardlg::AreHeadingsReadOnly(m_digitalFiling, version.GetRegime(), version.IsDigital(),
                                      version.GetVersion());
}

void CArDlg::ApplyHeadingStyle()
{
    // Our library edit refuses all typing with the read-only style, so the
    // free-text documents, whose headings stay open, keep the normal one.
    const bool readOnly = m_selected >= 0 && AreHeadingsReadOnly() &&
                          !IsFixedStatementDocId(m_lines[m_selected].heading->GetDocId());
    m_heading->SetStyleFlags(readOnly ? EDITSTYLE_READONLY : EDITSTYLE_EDITABLE);
    ApplyHeadingFont();
}

void CArDlg::ApplyHeadingFont()
{
    if (m_selected < 0)
        return;
    CTextFormatInfo format;
    format.Init(false);
    GetReportFontSettings().FormatHeading(format, *m_lines[m_selected].heading);
    wxFontInfo info(format.size > 0 ? format.size : m_heading->GetFont().GetPointSize());
    if (!format.face.empty())
        info.FaceName(wxString::FromUTF8(print_fonts::MapFontFace(format.face)));
    info.Bold(format.bold != 0).Italic(format.italic != 0).Underlined(format.underline != 0);
    const wxFont font(info);
    if (font == m_heading->GetFont())
        return;
    // A new font is no edit of the text.
    const bool modified = m_heading->IsModified();
    m_heading->SetFont(font);
    if (!modified)
        m_heading->DiscardEdits();
}

bool CArDlg::ToggleHeadingStyle(int which)
{
    if (m_selected < 0 || which < 1 || which > 3)
        return false;
    CReportRub* heading = m_lines[m_selected].heading;
    CTextFormatInfo format;
    format.Init(false);
    GetReportFontSettings().FormatHeading(format, *heading);
    if (which == 1)
        heading->m_bold = format.bold ? 0 : 1;
    else if (which == 2)
        heading->m_italic = format.italic ? 0 : 1;
    else
        heading->m_underline = format.underline ? 0 : 1;
    heading->SetModified();
    ApplyHeadingFont();
    return true;
}

bool CArDlg::ToggleTextStyle(int command)
{
    if (m_review || m_selected < 0)
        return false;
    if (m_digitalFiling && !IsFixedStatementDocId(m_lines[m_selected].heading->GetDocId()))
        return false;
    if (m_focusedId == kIdHeading)
    {
        if (!OnCtrlMayInput(kIdHeading, 0))
            return false;
        return ToggleHeadingStyle(command == kCmdBold ? 1 : command == kCmdItalic ? 2 : 3);
    }
    // The grid's own style commands carry the same numbers and ask themselves.
    if (m_focusedId == kIdGrid)
        return m_grid->RunMenuCommand(command);
    return ToggleBodyStyle(command);
}

bool CArDlg::HeadingGoesToChangeText() const
{
    if (m_selected < 0)
        return false;
    return ardlg::UsesChangeTextDialog(m_digitalFiling, IsK3OrLatestTemplate(), m_lines[m_selected].heading->GetDocId(),
                                       GetSignaturesDocumentId(CurrentDigitalDocContext()));
}

bool CArDlg::CellGoesToChangeText(int gridRow) const
{
    if (m_selected < 0)
        return false;
    const std::string& docId = m_lines[m_selected].heading->GetDocId();
    const bool uses = ardlg::UsesChangeTextDialog(m_digitalFiling, IsK3OrLatestTemplate(), docId,
                                                  GetSignaturesDocumentId(CurrentDigitalDocContext()));
    return ardlg::GridCellGoesToChangeText(uses, DocumentAllowsRowEditing(docId), docId, gridRow);
}

bool CArDlg::DocumentAllowsRowEditing(const std::string& docId) const
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    return ardlg::IsTupleTableDocId(docId, m_digitalFiling, IsK3OrLatestTemplate(), version.GetRegime(),
                                    version.IsDigital(), version.GetVersion());
}

bool CArDlg::ChangeTextInDigitalReport()
{
    if (m_selected < 0)
        return false;
    // The grid's cells have their own request (by the cell asked for).
    if (m_focusedId == kIdGrid)
        return ChangeCellTextInDigitalReport(m_grid->GetGridCursorRow() + 1, m_grid->GetGridCursorCol(),
                                             m_grid->GetCurrentCellElementName());
    ArChangeTextInterface::CArChangeTextInterface* control = GetChangeTextInterface();
    if (!control)
        return false;
    const int ctrlId = m_focusedId;
    CReportRub* heading = m_lines[m_selected].heading;
    SReportChangeText request;
    std::string name;
    control->GetElementName(name);
    request.elementName = ardlg::ChangeTextElementName(name, heading->GetDocId());
    const bool k2 = GetReportClosing().TemplateVersion().GetRegime() == 2;
    request.readOnly = ardlg::IsChangeTextReadOnly(request.elementName, k2, CPRichEditCtrl::MayEditReport(),
                                                   m_lines[m_selected].depth + 1);
    control->GetText(request.ownText);
    // The template's text of the same place, in the language the box shows.
    if (CReportRub* templ = TemplateHeading(m_report, heading->GetDocId()))
    {
        if (ctrlId == kIdHeading)
            request.standardText = m_boxesEnglish ? templ->GetEnglishText() : templ->GetSwedishText();
        else if (const CRepText* text = TemplateText(*templ, *heading, TextBoxView(ctrlId).part))
            request.standardText = m_boxesEnglish ? text->GetEnglishText() : text->GetSwedishText();
    }
    // The lock question alone, without this page's own rules.
    request.beginChange = [this, ctrlId] { return ConfirmReportChange(ctrlId, 0); };
    request.store = [control](const std::string& text) { control->SetText(text); };
    const bool changed = AskChangeText(this, request);
    if (changed && ctrlId == kIdHeading)
        StoreHeading();
    else if (changed)
        StoreTexts();
    ShowHeading();
    return changed;
}

bool CArDlg::ShownTextHasElementName(int ctrlId) const
{
    const CRepText* text = ShownText(ctrlId);
    return text && !text->GetElementName().empty();
}

bool CArDlg::ChangeCellTextInDigitalReport(int gridRow, int column)
{
    return ChangeCellTextInDigitalReport(gridRow, column, m_gridData->GetCellElementName(gridRow - 1, column));
}

bool CArDlg::ChangeCellTextInDigitalReport(int gridRow, int column, const std::string& cellElementName)
{
    CRepTabell* table = ShownTable();
    if (m_selected < 0 || !table || gridRow < 0 || gridRow > table->GetRowCount() || !table->IsValidColumn(column))
        return false;
    CReportRub* heading = m_lines[m_selected].heading;
    auto textOf = [this, gridRow, column](const CRepTabell& source) {
        if (gridRow == 0)
            return source.GetColumnHeading(column, !m_english);
        return m_english ? source.GetCellTextEnglish(column, gridRow - 1) : source.GetCellText(column, gridRow - 1);
    };
    SReportChangeText request;
    request.elementName = ardlg::ChangeTextElementName(cellElementName, heading->GetDocId());
    const bool k2 = GetReportClosing().TemplateVersion().GetRegime() == 2;
    request.readOnly = ardlg::IsChangeTextReadOnly(request.elementName, k2, CPRichEditCtrl::MayEditReport(),
                                                   m_lines[m_selected].depth + 1);
    request.ownText = textOf(*table);
    if (const CRepTabell* templ = TemplateTable(m_report, *heading, m_shown.tablePart))
        if (gridRow == 0 || gridRow <= templ->GetRowCount())
            request.standardText = textOf(*templ);
    request.beginChange = [this] { return ConfirmReportChange(kIdGrid, 0); };
    request.store = [this, gridRow, column](const std::string& text) {
        m_gridData->StoreCellTextEx(gridRow, column, text, m_english);
    };
    const bool changed = AskChangeText(this, request);
    if (changed)
        ShowTable(ShownTable());
    return changed;
}

bool CArDlg::AskAboutKeptAlternative(int ctrlId)
{
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    CReportRub* heading = m_selected >= 0 ? m_lines[m_selected].heading : nullptr;
    if (!document || !heading || !heading->HasSavedAlt() || heading->IsActiveAltModified())
        return true;
    // The selection of the box being typed into outlives the question.
    CPRichEditCtrl* box = TextBoxView(ctrlId).box;
    long from = 0, to = 0;
    if (box)
        box->GetSelection(&from, &to);
    const int answer =
        PMessageBoxQuestion(ardlg::KeptAlternativeQuestion(), ardlg::KeptAlternativeButtons(), 3, 3);
    if (answer == ardlg::kKeptAltContinue)
    {
        // The kept alternative is given up for the one being changed.
        heading->DropSavedAlt();
        heading->SetModified();
        if (box)
            box->SetSelection(from, to);
        return true;
    }
    if (answer == ardlg::kKeptAltChoose)
    {
        // The own entry with the user's choice brings the kept one back.
        CArCtrl ctrl;
        ctrl.Attach(document);
        ctrl.SelectNode(m_selected);
        ctrl.SelectAlternative(heading->GetAlternativeCount(), true);
        ShowHeading();
    }
    return false;
}

bool CArDlg::ToggleReadyMark()
{
    if (m_selected < 0 || !ConfirmReportChange(kIdTree, 0))
        return false;
    readymark::ToggleReadyMarkOfLine(m_lines, m_selected);
    UpdateTreeIcons();
    Refresh();
    return true;
}

bool CArDlg::AskAboutReadyMark()
{
    CReportRub* heading = m_selected >= 0 ? m_lines[m_selected].heading : nullptr;
    if (!heading || !readymark::IsReady(*heading))
        return true;
    if (PMessageBoxQuestion(readymark::ChangeReadyQuestion(), readymark::ChangeReadyButtons(), 1, 2) != 1)
        return false;
    // Its own mark only: the documents above keep theirs.
    readymark::ToggleDocumentReadyMark(*heading);
    UpdateTreeIcons();
    Refresh();
    return true;
}

bool CArDlg::StorePendingEdits()
{
    const bool pending = !m_review && m_selected >= 0 && (m_heading->IsTextChanged() || AreTextBoxesPending());
    if (!StoreShown())
        return false;
    if (pending && m_storedListener)
        m_storedListener();
    return true;
}

void CArDlg::OnCtrlChanged(int ctrlId, int code)
{
    CMDIDialog::OnCtrlChanged(ctrlId, code);
    if (m_review || m_filling || m_loading || m_selected < 0)
        return;
    // Only a real edit counts: loading a text into a box changes nothing.
    bool edited = false;
    if (ctrlId == kIdHeading)
        edited = m_heading->IsTextChanged();
    else if (ctrlId == kIdBody || ctrlId == kIdSecondBody)
        edited = IsTextBoxPending(TextBoxView(ctrlId));
    else if (ctrlId == kIdGrid)
        edited = true; // the grid tells only of typed cell text
    if (!edited)
        return;
    CReportRub* heading = m_lines[m_selected].heading;
    if (ctrlId != kIdHeading && !heading->IsActiveAltModified())
    {
        // The first change makes the alternative the heading's own, marked
        // modified, so the alternatives show its "*" from the first
        // keystroke on. The cell being typed into is stored when it is done.
        if (ctrlId == kIdGrid)
        {
            if (CReportAlt* alt = heading->GetActiveAlt())
                alt->MarkModified();
        }
        else
            StoreTexts();
        FillAlternatives();
    }
    if (m_changedListener)
        m_changedListener();
}

void CArDlg::CommitEdit()
{
    StorePendingEdits();
}

void CArDlg::OnCtrlInputDone(int ctrlId, int code)
{
    CMDIDialog::OnCtrlInputDone(ctrlId, code);
    // The heading edit and the text boxes store what they hold once their
    // input is done (the focus left them, or a translation changed them).
    auto pending = [this, ctrlId] {
        if (m_review)
            return false;
        return ctrlId == kIdHeading ? m_heading->IsTextChanged() : IsTextBoxPending(TextBoxView(ctrlId));
    };
    if ((ctrlId != kIdHeading && ctrlId != kIdBody && ctrlId != kIdSecondBody) || !pending())
        return;
    // After the focus change has been handled: storing may ask the lock question.
    CallAfter([this, pending] {
        if (pending())
            StorePendingEdits();
    });
}

bool CArDlg::ConfirmReportChange(int ctrlId, int code)
{
    // A locked annual report is unlocked only when the user says so; a
    // read-only closing refuses here too.
    IChangeLock* lock = CTamrellBaseDialog::GetChangeLock();
    if (lock && !lock->ConfirmUnlockForChange(true))
        return false;
    return CMDIDialog::OnCtrlMayInput(ctrlId, code);
}

bool CArDlg::OnCtrlMayInput(int ctrlId, int code)
{
    return IsEditable(ctrlId, nullptr, code) != 0;
}

int CArDlg::IsEditable(int ctrlId, wxWindow* /*window*/, int code)
{
    if (ctrlId == AltGridControl::kEdit)
    {
        // A cell of the grid: in a digitally filed report some are changed
        // through the change-text dialog; otherwise it counts as the grid.
        if (CellGoesToChangeText(m_grid->GetAskedRow()))
        {
            ChangeCellTextInDigitalReport(m_grid->GetAskedRow(), m_grid->GetAskedColumn());
            return 0;
        }
        ctrlId = kIdGrid;
    }
    if (ctrlId == kIdHeading && HeadingGoesToChangeText())
    {
        // The heading box asks while it has the focus.
        m_focusedId = kIdHeading;
        ChangeTextInDigitalReport();
        return 0;
    }
    if (m_selected >= 0 && AreHeadingsReadOnly() && !IsFixedStatementDocId(m_lines[m_selected].heading->GetDocId()))
    {
        // Only the free-text documents take a heading, or a text without element name.
        if (ctrlId == kIdHeading)
            return 0;
        if ((ctrlId == kIdBody || ctrlId == kIdSecondBody) && !ShownTextHasElementName(ctrlId))
            return 0;
    }
    if (!ConfirmReportChange(ctrlId, code) || !AskAboutReadyMark())
        return 0;
    if (ctrlId == kIdBody || ctrlId == kIdSecondBody || ctrlId == kIdGrid || ctrlId == kCmdFields)
        return AskAboutKeptAlternative(ctrlId) ? 1 : 0;
    return 1;
}
