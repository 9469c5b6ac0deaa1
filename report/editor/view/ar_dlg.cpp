/*
 * Builds and runs the annual-report editing page: a document list on the left, and on the right
 * the shown heading's title, texts and table, or in review mode a preview of the printed document.
 * Selecting a line stores pending edits, then ShowHeading describes the heading in the page's
 * language and loads the controls. Buttons, menus and keys meet in RunCommand, whose handlers
 * store what is on screen, ask OnCtrlMayInput before changing the report and then redraw. m_lines
 * and m_selected tie list, controls and report together, so structure changes go through
 * ShowAfterStructureChange. m_filling and m_loading mark updates made by the page itself.
 */
#include "report/editor/view/ar_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/menu.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include "ui/ctrl/context_menu.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/text_context_menu.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "report/ctrl/rep_diff_doc.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/alternative_choice.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/editor_keys.h"
#include "report/editor/editor_links.h"
#include "report/editor/ready_mark.h"
#include "report/editor/report_lookups.h"
#include "report/editor/column_widths.h"
#include "report/model/report_closing.h"
#include "report/editor/alt_grid_context.h"
#include "report/values/table_values.h"
#include "report/editor/ar_font_settings.h"
#include "report/editor/document_commands.h"
#include "report/editor/modify_doc_model.h"
#include "report/editor/view/ar_field_dlg.h"
#include "report/editor/view/element_props_dlg.h"
#include "report/editor/properties_model.h"
#include "report/editor/view/ar_s_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "print/print_handler.h"
#include "print/view/preview_ctrl.h"
#include "print/view/preview_dialog.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/editor/view/trace_account_dlg.h"
#include "report/editor/field_picker.h"
#include "report/editor/picture_ref.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/view/rich_markup_text_box.h"
#include "report/view/rich_edit_ctrl.h"
#include "report/editor/view/translate_dlg.h"
#include "report/editor/view/untranslated_texts.h"
#include "report/editor/ar_dialog_rules.h"
#include "report/values/report_conditions.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/values/key_ratios.h"
#include "ui/sys/clipboard.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrDeleteRowQuestion = 59424;

// Converts the program's UTF-8 text for the controls. FromUTF8 gives an empty string for bytes
// that are not valid UTF-8, so text in another encoding would silently show as nothing.
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The program's file dialogs for the document files.
class CWxDocumentFiles : public IDocumentFileChooser
{
public:
    explicit CWxDocumentFiles(wxWindow* parent) : m_parent(parent) {}
    // An empty path means that the user cancelled. The dialog itself asks before an existing file
    // is overwritten, because of wxFD_OVERWRITE_PROMPT.
    std::string ChooseExportPath(const std::string& defaultName) override
    {
        wxFileDialog dialog(m_parent, Wx(LoadResString(27252)), wxEmptyString, Wx(defaultName), Filter(),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
    }
    std::string ChooseImportPath() override
    {
        wxFileDialog dialog(m_parent, Wx(LoadResString(27253)), wxEmptyString, "*.usd", Filter(),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
    }

private:
    static wxString Filter() { return Wx(LoadResString(27254)); }
    // Only the parent window for the dialogs. The page makes this chooser on the stack for one
    // export or import, so it does not outlive the page.
    wxWindow* m_parent;
};

} // namespace

// Only stores the report and the mode; the windows come later in CreateControls and the contents
// in OnInitDialog. A null report gives an empty document list, and the methods that read the
// document test for it first.
CArDlg::CArDlg(CReportCtrl* report, bool reviewMode)
    : CMDIDialog(kTemplateId), m_report(report), m_review(reviewMode)
{
}

CArDlg::~CArDlg()
{
    // The preview shows the review job's pages: let go of them first.
    if (m_preview)
        m_preview->SetPageStore(nullptr);
}

// Builds the windows once and binds their events, without loading any report data. The callbacks
// capture this and read members such as m_review and m_digitalFiling when they run, so a later
// change of mode needs no new binding.
void CArDlg::CreateControls()
{
    BindListSteps();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The command ids lie above the window-id range, so the buttons get ids
    // of their own and are bound by pointer.
    auto addButton = [&](int command, const std::string& caption, bool small, int gap) {
        wxButton* button = small ? new wxButton(this, wxID_ANY, Wx(caption), wxDefaultPosition, wxDefaultSize,
                                                wxBU_EXACTFIT)
                                 : new wxButton(this, wxID_ANY, Wx(caption));
        // Small buttons are the three style buttons: each shows its letter in the style it sets,
        // and the fixed minimum width keeps them equally wide although bold and italic letters
        // measure differently.
        if (small)
        {
            wxFont font = button->GetFont();
            if (command == kCmdBold)
                font.MakeBold();
            else if (command == kCmdItalic)
                font.MakeItalic();
            else
                font.MakeUnderlined();
            button->SetFont(font);
            button->SetMinSize(FromDIP(wxSize(30, -1)));
        }
        buttons->Add(button, 0, wxRIGHT, gap);
        // Kept in pairs with the command so that UpdateEditable can find the style buttons again;
        // the window id says nothing about the command here.
        m_buttons.emplace_back(command, button);
        button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { RunCommand(command); });
    };
    addButton(kCmdBold, "F", true, 5);
    addButton(kCmdItalic, "K", true, 5);
    addButton(kCmdUnderline, "U", true, 15);
    m_editButton = new wxToggleButton(this, wxID_ANY, Wx(LoadResString(26016)));
    buttons->Add(m_editButton, 0, wxRIGHT, 15);
    // The toggle button has already flipped itself when this runs. UpdateEditable sets its value
    // from m_review afterwards, so the button follows the page's mode and not the click.
    m_editButton->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { RunCommand(kCmdEdit); });
    addButton(kCmdSwedish, LoadResString(26017), false, 5);
    addButton(kCmdEnglish, LoadResString(26018), false, 10);
    addButton(kCmdTranslate, LoadResString(26054), false, 5);
    top->Add(buttons, 0, wxALL, 5);
    m_buttonRow = buttons;

    // List and editing area are both children of the splitter, not of the page. Coordinates from
    // their events must therefore be converted through the window that sent them.
    auto* splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
    m_tree = new CArTreeListBox(splitter, kIdTree);
    CreateTreeIcons();
    auto* right = new wxPanel(splitter);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_headingLabel = new wxStaticText(right, wxID_ANY, Wx(LoadResString(26019)));
    column->Add(m_headingLabel, 0, wxLEFT | wxTOP, 5);
    // The heading edit asks this page before every change and tells it of
    // changes and of finished input.
    m_heading = new CPTranslateEdit(this);
    m_heading->CreateEdit(right, kIdHeading, kDefaultEditStyle, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    // The rule is asked through a lambda and not passed as a value, so that the edit sees the
    // digital filing setting as it is at the time of the question.
    m_heading->SetDigitalFilingRule([this] { return m_digitalFiling; });
    m_heading->SetMinSize(FromDIP(wxSize(-1, 40)));
    column->Add(m_heading, 0, wxEXPAND | wxALL, 5);
    // The heading's alternatives, with their number.
    m_alternativeRow = new wxBoxSizer(wxHORIZONTAL);
    auto* alternativesLabel = new wxStaticText(right, wxID_ANY, Wx(LoadResString(30010)));
    wxFont boldLabel = alternativesLabel->GetFont();
    boldLabel.MakeBold();
    alternativesLabel->SetFont(boldLabel);
    m_alternativeRow->Add(alternativesLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_alternativeCount = new wxStaticText(right, kIdAlternativeCount, wxEmptyString);
    m_alternativeRow->Add(m_alternativeCount, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_alternatives = new wxChoice(right, kIdAlternatives);
    m_alternativeRow->Add(m_alternatives, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(m_alternativeRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_alternatives->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { ChooseAlternativeEntry(event.GetSelection()); });
    m_bodyLabel = new wxStaticText(right, wxID_ANY, Wx(LoadResString(26020)));
    column->Add(m_bodyLabel, 0, wxLEFT, 5);
    // The report's rich text boxes, one for each of the alternative's first
    // two texts: they ask the page before each change and are read-only
    // while the report may not be changed.
    const ArFontSettings& fonts = GetReportFontSettings();
    // Makes a box together with its converter, which gets this page and the control id. Both start
    // hidden; LoadTextBox shows a box only when the heading's alternative has a part for it.
    auto makeTextBox = [&](int id, std::unique_ptr<CTranslateRichEditTxtConverter>& text) {
        auto* box = new CPRichEditCtrl(right, id);
        text = std::make_unique<CTranslateRichEditTxtConverter>(box, this, id);
        text->SetDigitalFilingRule([this] { return m_digitalFiling; });
        box->SetTextFont(fonts.bodyFace, fonts.bodySize);
        box->SetMinSize(FromDIP(wxSize(-1, 100)));
        box->Hide();
        return box;
    };
    m_body = makeTextBox(kIdBody, m_bodyText);
    m_secondBody = makeTextBox(kIdSecondBody, m_secondText);
    // The boxes and the grid share this area in the order of their parts.
    m_content = new wxBoxSizer(wxVERTICAL);
    column->Add(m_content, 1, wxEXPAND);
    m_gridData = std::make_unique<CAltGridData>();
    m_grid = new CAltGrid(right, kIdGrid);
    // The grid asks this before it lets a cell be edited. Review mode is tested first, so no lock
    // question comes up there.
    m_grid->m_mayInput = [this] { return !m_review && OnCtrlMayInput(AltGridControl::kEdit, 0); };
    // A cell the grid keeps read-only may still be one whose text the
    // change-text dialog changes.
    m_grid->m_changeLockedCell = [this](int row, int column) {
        if (!m_review && CellGoesToChangeText(row))
            ChangeCellTextInDigitalReport(row, column);
    };
    // The grid's basic-data command opens the field dialog for the current cell; its other
    // commands are the page's own and go the ordinary way through RunCommand.
    m_grid->m_runCommand = [this](int command) {
        return command == AltGridCommand::kBasicData ? InsertField(true) : RunCommand(command);
    };
    m_grid->m_evaluate = [this](const std::string& formula) {
        return m_report ? EvaluateFormulaText(*m_report, formula) : std::string();
    };
    // Typing in a cell editor is a change of the table; the text the editor
    // starts with is not.
    m_grid->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        // Skipped first so that the editor gets the event whatever the test below decides.
        event.Skip();
        const int row = m_grid->GetGridCursorRow();
        const int col = m_grid->GetGridCursorCol();
        // The editor gets its start text before it takes the focus.
        auto* editor = dynamic_cast<wxWindow*>(event.GetEventObject());
        // Four things must hold before this counts as typing: the page is not loading, a cell
        // editor is open on a valid cell, that editor has the focus, and its text differs from the
        // cell's. Without the focus test, opening an editor would already mark the table as
        // changed.
        if (!m_loading && m_grid->IsCellEditControlShown() && row >= 0 && col >= 0 && editor &&
            editor == FindFocus() && event.GetString() != m_grid->GetCellValue(row, col))
            OnCtrlChanged(kIdGrid, 0);
    });
    m_grid->SetMinSize(FromDIP(wxSize(-1, 100)));
    m_grid->Hide();
    // A first order only, which gives each window a place in the sizer. LayoutContent empties the
    // sizer and adds them again in the order of the shown alternative's parts.
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_body, m_grid, m_secondBody})
        m_content->Add(window, 1, wxEXPAND | wxALL, 5);
    // Review mode shows the document as it prints in place of the edit controls.
    m_preview = new CPreviewCtrlMeta();
    m_preview->Create(right, kIdPreview);
    m_preview->Hide();
    column->Add(m_preview, 3, wxEXPAND | wxALL, 5);
    m_preview->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { RunCommand(kCmdEdit); });
    // The preview hands a right click on to its parent, in the parent's coordinates.
    right->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        // The event arrives in the panel's coordinates, while SelectDocumentAtPreviewPoint expects
        // the preview's, hence the subtraction. With the preview at (5, 5), a click at (105, 205)
        // becomes (100, 200).
        if (m_preview->IsShown() && m_preview->GetRect().Contains(event.GetPosition()))
            SelectDocumentAtPreviewPoint(event.GetPosition() - m_preview->GetPosition());
    });
    right->SetSizer(column);
    splitter->SplitVertically(m_tree, right, FromDIP(280));
    splitter->SetMinimumPaneSize(FromDIP(120));
    top->Add(splitter, 1, wxEXPAND);
    CreateGoToControls(top);
    SetSizer(top);

    m_tree->SetOnSelect([this](int line) { OnTreeSelection(line); });
    // A double click in the document list switches between editing and review.
    m_tree->SetOnOpen([this](int) { RunCommand(kCmdEdit); });
    m_tree->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        const wxPoint screen = event.GetPosition();
        // A context menu opened from the keyboard has no mouse position and carries
        // wxDefaultPosition. That value is passed on unconverted, because ShowDocumentListMenu
        // tests for it.
        ShowDocumentListMenu(screen == wxDefaultPosition ? screen : m_tree->ScreenToClient(screen));
    });
    // A column heading's own format.
    m_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, [this](wxGridEvent& event) {
        // Only column headings get this menu: a label click has row -1 for a column heading, and
        // column -1 for a row label or the corner.
        if (event.GetCol() < 0 || event.GetRow() >= 0)
            return;
        // OpenCellProperties takes its column from the grid cursor, so the cursor must move to the
        // clicked column first. The row stays where it was, or becomes 0 when there was no current
        // row (-1).
        m_grid->SetGridCursor(std::max(0, m_grid->GetGridCursorRow()), event.GetCol());
        wxMenu menu;
        AppendMenuText(menu, 1, LoadResString(28333));
        if (m_grid->GetPopupMenuSelectionFromUser(menu, event.GetPosition()) == 1)
            OpenCellProperties(true);
    });
    // The grid and the document list tell the page of the focus as the
    // library's controls do.
    m_grid->Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        OnCtrlGotFocus(kIdGrid, 0);
        event.Skip();
    });
    m_tree->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        OnCtrlGotFocus(kIdTree, 0);
        event.Skip();
    });
    // Both text boxes and the heading box show the page's box menu.
    for (int id : {kIdBody, kIdSecondBody})
        TextBoxView(id).box->Bind(wxEVT_CONTEXT_MENU,
                                  [this, id](wxContextMenuEvent& event) { ShowBoxMenu(id, event.GetPosition()); });
    m_heading->Bind(wxEVT_CONTEXT_MENU,
                    [this](wxContextMenuEvent& event) { ShowBoxMenu(kIdHeading, event.GetPosition()); });
    // The frame hands its menu commands for this page on as menu events.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        // The id may be a window id that stands for a command, or the command's own number. The
        // translated one is tried first, then the plain id; what the page does not want is skipped
        // so that the next handler gets it.
        const int command = CommandFromWxId(event.GetId());
        if (WantsCommand(command) && command != event.GetId())
            RunCommand(command);
        else if (WantsCommand(event.GetId()))
            RunCommand(event.GetId());
        else
            event.Skip();
    });
    // The page's entries of a box menu (bound after the frame's commands, so called before them).
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { RunBoxMenuItem(m_boxMenuCtrl, event.GetId() - kBoxMenuCommand); },
         kBoxMenuCommand + 1, kBoxMenuCommand + kBoxMenuProperties);
    // Ctrl+Ö and Ctrl+Ä, by the letter the key gives on the user's layout.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Alt+Enter: the properties of the focused element; with Shift those of the row.
        if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && event.AltDown() &&
            !event.RawControlDown())
        {
            // Handled here without Skip, so the focused box or cell editor does not get the Enter
            // as well. Control is excluded above because AltGr arrives as Ctrl+Alt on Windows.
            RunCommand(event.ShiftDown() ? kCmdRowProperties : kCmdPropertiesOfFocus);
            return;
        }
        const int command = editor_keys::CommandForKey(static_cast<int>(event.GetUnicodeKey()), event.RawControlDown(),
                                                       event.AltDown(), event.ShiftDown());
        // Skip lets the key go on as ordinary typing when it maps to no command, or when
        // RunCommand does not know the command.
        if (command == 0 || !RunCommand(command))
            event.Skip();
    });
}

namespace
{
// Whether two document lists list the same headings in the same order.
bool SameHeadings(const std::vector<CArTreeLine>& shown, const std::vector<CArTreeLine>& current)
{
    // The form with four iterators also compares the lengths, so a list that only grew or shrank
    // at its end counts as different. Titles are left out on purpose: a changed title needs no
    // rebuild, only RefreshTreeTitle.
    return std::equal(shown.begin(), shown.end(), current.begin(), current.end(),
                      [](const CArTreeLine& a, const CArTreeLine& b) { return a.heading == b.heading; });
}
} // namespace

bool CArDlg::OnInitDialog()
{
    if (!CMDIDialog::OnInitDialog())
        return false;
    // The list must be filled before a line is selected, and UpdateEditable comes last because
    // which boxes it shows depends on the heading that SelectLine loaded into m_shown.
    FillTree();
    if (!m_lines.empty())
        SelectLine(0);
    UpdateEditable();
    return true;
}

void CArDlg::FillTree()
{
    // While this is set OnTreeSelection ignores the selection events of the list. Otherwise
    // filling it could select a line, and store edits, with m_lines half replaced.
    m_filling = true;
    m_lines.clear();
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    // The notes numbered as the printout numbers them (a note without
    // amounts left out) before their titles are shown.
    if (document)
    {
        NumberNotesAsPrinted();
        m_lines = BuildDocumentTree(*document);
    }
    m_tree->Fill(m_lines);
    m_filling = false;
}

void CArDlg::NumberNotesAsPrinted()
{
    if (!m_report || !m_report->GetDataDoc())
        return;
    // Whether a note has amounts is read from the statements' rows: they
    // are worked out first, as the printout works them out.
    GetKeyRatioRows().RecalculateAll(GetKeyRatioInputs().incomeForm);
    m_report->RenumberNotes();
}

// Brings the list in step with the report when the page is shown again. The same headings in the
// same order only need new numbers and titles; anything else needs a full rebuild.
void CArDlg::RefreshPage()
{
    // The list's lines point into the report: when another window took a
    // heading out or put one in while the page was hidden, the list is
    // built again before anything reads a line (the shown heading then is
    // the one now in its place).
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    if (document && !SameHeadings(m_lines, BuildDocumentTree(*document)))
    {
        const int shown = m_selected;
        // With no selection SelectLine cannot take its shortcut for an unchanged line, and
        // StoreShown returns at once, so the old boxes are not written into whichever heading now
        // has that index.
        m_selected = -1;
        FillTree();
        if (!m_lines.empty())
            SelectLine(std::clamp(shown, 0, static_cast<int>(m_lines.size()) - 1));
        UpdateEditable();
        return;
    }
    NumberNotesAsPrinted();
    for (int line = 0; line < static_cast<int>(m_lines.size()); ++line)
        RefreshTreeTitle(line);
}

void CArDlg::UpdateTreeIcons()
{
    // The list draws each line's icon from its heading's ready mark.
    m_tree->Refresh();
}

int CArDlg::GetTreeIcon(int line) const
{
    return m_tree->GetIcon(line);
}

std::string CArDlg::GetTreeTitle(int line) const
{
    return m_tree->GetTitle(line);
}

// Works out the title of one line again and touches the list only when it differs, so going
// through every line in RefreshPage redraws no more than needed. An index outside the list is
// ignored.
void CArDlg::RefreshTreeTitle(int line)
{
    if (line < 0 || line >= static_cast<int>(m_lines.size()))
        return;
    CArTreeLine& entry = m_lines[static_cast<std::size_t>(line)];
    const std::string title = TreeLineTitle(*entry.heading);
    if (title == entry.title)
        return;
    entry.title = title;
    m_tree->SetTitle(line, title);
}

void CArDlg::ShowDocumentListMenu(const wxPoint& point)
{
    // A right click first selects the line under the mouse, so that the menu's commands work on
    // the document the user pointed at. Opened from the keyboard, the menu applies to the line
    // already shown.
    if (point != wxDefaultPosition)
    {
        const int line = m_tree->DocumentLineAt(point);
        if (line >= 0)
            SelectLine(line);
    }
    // The two arrays are parallel: the caption at an index belongs to the command at the same
    // index. An entry added to one must be added at the same place in the other, or the menu shows
    // the wrong text.
    static const int kCaptions[] = {27255, 27256, 28403, 27257, 27258, 27259};
    static const int kCommands[] = {kCmdCreateDocument, kCmdModifyDocument, kCmdLinkReferences,
                                    kCmdExportDocument, kCmdDeleteDocument, kCmdImportDocument};
    wxMenu menu;
    const std::vector<int> commands = DocumentMenuCommands();
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        for (std::size_t k = 0; k < std::size(kCommands); ++k)
        {
            // Menu ids are the position in the command list plus one. The second command thus gets
            // id 2 and is read back below as commands[1]; a cancelled menu gives an id outside the
            // range and runs nothing.
            if (kCommands[k] == commands[i])
                AppendMenuText(menu, static_cast<int>(i) + 1, LoadResString(kCaptions[k]));
        }
    }
    const int chosen = m_tree->GetPopupMenuSelectionFromUser(menu, point);
    if (chosen >= 1 && chosen <= static_cast<int>(commands.size()))
    {
        // The list's own menu: the references need no focus test.
        if (commands[chosen - 1] == kCmdLinkReferences)
            LinkReferences(true);
        else
            RunCommand(commands[chosen - 1]);
    }
}

// Moves the page to another line. Returns false only for an index outside the list; the line
// already shown counts as success and is not reloaded, so a caller that needs a reload sets
// m_selected to -1 first or calls ShowHeading.
bool CArDlg::SelectLine(int index)
{
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return false;
    if (index == m_selected)
        return true;
    // Must come before m_selected changes: the edits are stored to the heading m_selected points
    // at, and with the new index they would land in the wrong document.
    StorePendingEdits();
    m_selected = index;
    ShowHeading();
    // Keep the list's selection in step without a second store; the
    // branches above the line open.
    m_filling = true;
    m_tree->SelectDocumentLine(index);
    m_filling = false;
    return true;
}

void CArDlg::ShowHeading()
{
    // What the controls are given here is no change of the report.
    const bool loading = m_loading;
    m_loading = true;
    ShowHeadingParts();
    m_loading = loading;
}

void CArDlg::ShowHeadingParts()
{
    // Loads every control from the selected heading; needs a valid m_selected. m_shown is filled
    // first, because the box views, the table lookup and the layout all read their part numbers
    // from it.
    CReportRub* heading = m_lines[m_selected].heading;
    m_shown = DescribeHeading(*heading, m_english);
    UpdateDescription();
    UpdateDocumentIdLabel();
    // The boxes show the texts of the page's language; beside them they
    // keep the English twins, stored back with the Swedish texts.
    m_boxesEnglish = m_english;
    m_heading->ShowStoredText(m_shown.headingText, heading->GetEnglishText());
    m_heading->SetElementName(heading->GetName());
    ApplyHeadingStyle();
    LoadTextBox(TextBoxView(kIdBody), m_shown.bodyMarkup);
    LoadTextBox(TextBoxView(kIdSecondBody), m_shown.secondMarkup);
    ShowTable(ShownTable());
    FillAlternatives();
    // The preview is a rendering of the shown document and not a live view, so it has to be made
    // again for each newly shown heading.
    if (m_review)
        RenderReview();
}

// Gathers what belongs to one text box: window, converter, stored English text and part number. An
// id that is neither of the two boxes gives an empty view, which the box menu code reads as "this
// is the heading".
CArDlg::STextBoxView CArDlg::TextBoxView(int ctrlId)
{
    if (ctrlId == kIdBody)
        return {kIdBody, m_body, m_bodyText.get(), &m_bodyStoredEnglish, m_shown.bodyPart};
    if (ctrlId == kIdSecondBody)
        return {kIdSecondBody, m_secondBody, m_secondText.get(), &m_secondStoredEnglish, m_shown.secondPart};
    return {};
}

// The text box a command works on: the one last used if the shown heading has a text for it, else
// the first. The part number must still be tested by the caller, since a heading may have no text
// at all.
CArDlg::STextBoxView CArDlg::CommandTextBox()
{
    const STextBoxView last = TextBoxView(m_lastTextBox);
    return last.part >= 0 ? last : TextBoxView(kIdBody);
}

// A box has something to store when its visible text was modified or when the English twin the
// converter holds differs from the one loaded. The second case leaves no mark in the box itself,
// so the modified flag alone would miss it.
bool CArDlg::IsTextBoxPending(const STextBoxView& view) const
{
    return view.box && view.part >= 0 &&
           (view.box->IsTextModified() || view.text->GetEnglish() != *view.storedEnglish);
}

bool CArDlg::AreTextBoxesPending()
{
    return IsTextBoxPending(TextBoxView(kIdBody)) || IsTextBoxPending(TextBoxView(kIdSecondBody));
}

void CArDlg::SetBoxMarkup(const STextBoxView& view, const std::string& markup)
{
    // The box keeps its selection (or its caret) over the new text, as far
    // as the new text reaches.
    CPRichEditCtrl* box = view.box;
    // Read before SetMarkup, since replacing the text loses both selection and caret.
    long from = 0, to = 0;
    box->GetSelection(&from, &to);
    const bool selected = box->HasSelection() && from >= 0 && to > from;
    const long caret = box->GetInsertionPoint();
    view.text->SetMarkup(markup);
    const long end = box->GetLastPosition();
    // Both ends are cut to the new length. Selection 3 to 10 in a text that now ends at 6 becomes
    // 3 to 6; selection 7 to 10 would be empty, so only the caret is set, at 6. A caret at 12
    // likewise moves to 6.
    if (selected && std::min(from, end) < std::min(to, end))
        box->SetSelection(std::min(from, end), std::min(to, end));
    else
        box->SetInsertionPoint(std::clamp(selected ? std::min(to, end) : caret, 0L, end));
}

void CArDlg::LoadTextBox(const STextBoxView& view, const std::string& markup)
{
    // The order matters: text first, then the English twin, then the modified flag cleared.
    // Cleared earlier, the flag could be set again by the loading, and IsTextBoxPending would
    // report edits nobody made.
    SetBoxMarkup(view, markup);
    const CRepText* text = ShownText(view.id);
    *view.storedEnglish = text ? text->GetEnglishText() : std::string();
    view.text->SetEnglishText(*view.storedEnglish);
    view.box->ClearTextModified();
    view.box->SetEditable(!m_review && CPRichEditCtrl::MayEditReport());
    // A negative part means that the shown alternative has no text for this box: it is then both
    // disabled and hidden, so it can neither take the focus nor any input.
    view.box->Enable(view.part >= 0);
    view.box->Show(!m_review && view.part >= 0);
}

void CArDlg::LayoutContent()
{
    // Every control stays in the area (a hidden one takes no room); the
    // shown ones come first, in the order of their parts.
    m_content->Clear(false);
    const std::pair<wxWindow*, int> controls[] = {
        {m_body, m_shown.bodyPart}, {m_grid, m_shown.tablePart}, {m_secondBody, m_shown.secondPart}};
    int placed = 0;
    for (int slot = 0; slot < m_shown.slotCount; ++slot)
    {
        for (const auto& [window, part] : controls)
        {
            // Goes place by place, not control by control, which gives the order of the report.
            // With the table as part 0 and the text as part 1, the grid is added first although
            // the body stands first in the array.
            if (part == slot && window->IsShown())
            {
                m_content->Add(window, 1, wxEXPAND | wxALL, 5);
                ++placed;
            }
        }
    }
    // A place whose part has no control (a third text) keeps its share, empty.
    for (int empty = placed; !m_review && placed > 0 && empty < m_shown.slotCount; ++empty)
        m_content->AddStretchSpacer(1);
    for (const auto& [window, part] : controls)
    {
        // Hidden controls go back in as well, so that a later Show finds them in the sizer.
        // GetItem keeps a window that was placed above from being added twice.
        if (!m_content->GetItem(window))
            m_content->Add(window, 1, wxEXPAND | wxALL, 5);
    }
    if (wxWindow* area = m_body->GetParent())
        area->Layout();
}

// Fills the choice with the alternatives offered for the shown heading and selects the one in use.
// It also serves to put the choice back after a refused change, as in ChooseAlternativeEntry.
void CArDlg::FillAlternatives()
{
    m_alternatives->Clear();
    m_alternativeEntries.clear();
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    if (!document || m_selected < 0)
    {
        m_alternatives->Disable();
        m_alternativeCount->SetLabel(wxEmptyString);
        return;
    }
    CArCtrl ctrl;
    ctrl.Attach(document);
    ctrl.SelectNode(m_selected);
    const int regime = GetReportClosing().TemplateVersion().GetRegime();
    const std::string& docId = m_lines[m_selected].heading->GetDocId();
    // The adoption certificate is recognised by its document id, compared without regard to case.
    // An empty id is ruled out first, so that a heading without one cannot match an empty answer.
    const bool adoption = m_digitalFiling && !docId.empty() &&
                          TextEqualsNoCase(docId, GetAdoptionCertificateDocumentId(CurrentDigitalDocContext()));
    const altchoice::SOffer offer = altchoice::OfferedAlternatives(ctrl, regime == 2, regime, adoption);
    for (const altchoice::SEntry& entry : offer.entries)
    {
        m_alternatives->Append(Wx(entry.title));
        // Kept in step with the choice: position n in the choice holds the alternative with the
        // index in m_alternativeEntries[n]. The two can differ when not every alternative is
        // offered, so a choice position must not be used as an alternative's index.
        m_alternativeEntries.push_back(entry.index);
    }
    m_alternatives->SetSelection(offer.selected);
    m_alternatives->Enable(!offer.entries.empty());
    m_alternativeCount->SetLabel(wxString::Format(Wx(LoadResString(30011)), static_cast<int>(offer.entries.size())));
    // The count was laid out for the text it had; the choice beside it
    // moves over for a longer one.
    m_alternativeRow->Layout();
}

// Looks for the node whose heading is the very object shown, instead of trusting that the list's
// line number is also the node number. False when the heading is no longer in the report, and the
// caller must then change nothing.
bool CArDlg::SelectShownHeading(CArCtrl& ctrl) const
{
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    if (!document || m_selected < 0)
        return false;
    ctrl.Attach(document);
    const CReportRub* shown = m_lines[m_selected].heading;
    for (int node = 0; node < ctrl.GetNodeCount(); ++node)
    {
        if (ctrl.GetNode(node)->heading == shown)
            return ctrl.SelectNode(node);
    }
    return false;
}

bool CArDlg::ChooseAlternativeEntry(int entry)
{
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    // The tests run from left to right: pending edits are stored only when the entry is valid, and
    // the may-input question comes only when they were stored. On any refusal the choice has
    // already moved, so it is filled again to show the alternative really in use.
    if (m_review || !document || m_selected < 0 || entry < 0 ||
        entry >= static_cast<int>(m_alternativeEntries.size()) || !StoreShown() ||
        !OnCtrlMayInput(kIdAlternatives, 0))
    {
        FillAlternatives();
        return false;
    }
    CArCtrl ctrl;
    ctrl.Attach(document);
    ctrl.SelectNode(m_selected);
    const bool chosen = altchoice::ChooseAlternative(ctrl, m_alternativeEntries[static_cast<std::size_t>(entry)]);
    // Reloads whether or not the alternative was taken: the boxes, the table and the choice then
    // show what the report holds.
    ShowHeading();
    return chosen;
}

// The table of the shown alternative for reading, found through PeekActiveAlt. Null when nothing
// is selected, when the alternative has no table part, or when that part turns out not to be a
// table, so the cast below is made only on a table.
CRepTabell* CArDlg::ShownTable() const
{
    if (m_selected < 0 || m_shown.tablePart < 0)
        return nullptr;
    const CReportAlt* alt = m_lines[m_selected].heading->PeekActiveAlt();
    CRepAltItem* part = alt ? alt->GetPart(m_shown.tablePart) : nullptr;
    return part && part->IsTable() ? static_cast<CRepTabell*>(part) : nullptr;
}

// The same lookup through GetActiveAlt, for the methods that go on to change the table. Call it
// after OnCtrlMayInput when the table is to be written, and do not mix its result with one taken
// earlier from ShownTable.
CRepTabell* CArDlg::ShownTablePart()
{
    if (m_selected < 0 || m_shown.tablePart < 0)
        return nullptr;
    CReportAlt* alt = m_lines[m_selected].heading->GetActiveAlt();
    CRepAltItem* part = alt ? alt->GetPart(m_shown.tablePart) : nullptr;
    return part && part->IsTable() ? static_cast<CRepTabell*>(part) : nullptr;
}

void CArDlg::ShowTable(CRepTabell* table)
{
    // Set around the binding so that events from the grid being refilled are not taken for typing;
    // see the wxEVT_TEXT handler in CreateControls.
    const bool loading = m_loading;
    m_loading = true;
    // The grid reads the table through its model, in the look it prints in.
    if (table && m_selected >= 0)
        m_gridData->SetSource(table, MakeEditorGridContext(m_report, *m_lines[m_selected].heading, m_shown.tablePart,
                                                           m_english, m_digitalFiling));
    else
        m_gridData->SetSource(nullptr, CAltGridContext());
    m_grid->m_englishTranslation = m_englishReportOn ? 1 : 0;
    m_grid->BindData(m_gridData.get());
    // Null shows no grid, and in review mode the grid stays hidden even though it has its data,
    // ready for the switch back to editing.
    m_grid->Show(table != nullptr && !m_review);
    LayoutContent();
    m_loading = loading;
}

// Applies m_review to every control: either the edit controls or the preview are shown, never
// both. It stores nothing and loads no texts, so pending edits must be stored before the mode
// changes.
void CArDlg::UpdateEditable()
{
    const bool editable = !m_review;
    // The heading edit can be read-only by a rule of its own, and leaving review mode must not
    // lift that.
    m_heading->SetEditable(editable && !m_heading->IsReadOnlyEdit());
    m_body->SetEditable(editable);
    m_secondBody->SetEditable(editable);
    m_grid->EnableEditing(editable);
    for (const auto& [command, button] : m_buttons)
    {
        if (command == kCmdBold || command == kCmdItalic || command == kCmdUnderline)
            button->Enable(editable);
    }
    // Setting the value from code sends no toggle event, so this cannot start RunCommand(kCmdEdit)
    // again.
    if (m_editButton)
        m_editButton->SetValue(editable);
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_headingLabel, m_heading, m_bodyLabel})
        window->Show(editable);
    m_body->Show(editable && m_shown.bodyPart >= 0);
    m_secondBody->Show(editable && m_shown.secondPart >= 0);
    m_alternativeRow->ShowItems(editable);
    m_grid->Show(editable && ShownTable() != nullptr);
    m_preview->Show(!editable);
    if (!editable)
        RenderReview();
    // Last, because LayoutContent places only the controls that are shown by now.
    LayoutContent();
}

void CArDlg::SetReviewMode(bool review)
{
    // Compares the two as truth values and returns when nothing changes, which also keeps the
    // listener from being told of a switch that did not take place.
    if (!review == !m_review)
        return;
    // Before m_review is set: StoreShown does nothing in review mode, so edits left until
    // afterwards would stay out of the report and out of the preview.
    if (review)
        StorePendingEdits();
    m_review = review;
    UpdateEditable();
    if (m_modeListener)
        m_modeListener();
}

void CArDlg::SetEnglish(bool english)
{
    if (english == m_english)
        return;
    // Stored while m_english still has the language the boxes were loaded in; after the switch the
    // boxes are filled with the texts of the other language.
    StorePendingEdits();
    m_english = english;
    if (m_selected >= 0)
        ShowHeading();
}

// Writes the heading and the texts to the report if they changed. True also when there was nothing
// to store; false only when the change was refused, and callers then give up their own action.
// Table cells are not handled here: they are written through the grid and WriteCell.
bool CArDlg::StoreShown()
{
    if (m_selected < 0 || m_review)
        return true;
    const bool headingChanged = m_heading->IsTextChanged();
    const bool firstChanged = IsTextBoxPending(TextBoxView(kIdBody));
    const bool bodyChanged = firstChanged || IsTextBoxPending(TextBoxView(kIdSecondBody));
    if (!headingChanged && !bodyChanged)
        return true;
    // The lock question (and the may-input rules) before anything changes.
    if (!OnCtrlMayInput(bodyChanged ? (firstChanged ? kIdBody : kIdSecondBody) : kIdHeading, 0))
    {
        // Refused: the boxes are loaded from the report again, so what the user typed is dropped
        // and the page shows what is stored.
        ShowHeading();
        return false;
    }
    if (headingChanged)
        StoreHeading();
    if (bodyChanged)
        StoreTexts();
    return true;
}

// True means that the page knows the command, not that it was carried out: a deletion the user
// declines still gives true. The key handler relies on this to decide whether the key is used up.
bool CArDlg::RunCommand(int command)
{
    // The list steps and the description window have their own handling.
    if (IsListStepCommand(command))
        return RunListStep(command);
    switch (command)
    {
    case kCmdBold:
    case kCmdItalic:
    case kCmdUnderline:
        ToggleTextStyle(command);
        return true;
    case kCmdSuperscript:
        ToggleBodyStyle(command);
        return true;
    case kCmdEdit:
        ToggleReviewOrCopy();
        return true;
    case kCmdSwedish:
        SetEnglish(false);
        return true;
    case kCmdEnglish:
        SetEnglish(true);
        return true;
    case kCmdTranslate:
        TranslateShown();
        return true;
    case kCmdMoveDown:
    case kCmdMoveUp:
        MoveShownDocument(command == kCmdMoveDown);
        return true;
    case kCmdDeleteDocument:
        DeleteShownDocument();
        return true;
    case kCmdCopyBalance:
        CopyBalanceToClipboard();
        return true;
    case kCmdCreateDocument:
        CreateDocument();
        return true;
    case kCmdModifyDocument:
    case kCmdModifyDocumentKey:
        OpenModifyDocumentDialog(false, false);
        return true;
    case kCmdTraceAccount:
        TraceAccount();
        return true;
    case kCmdInsertPicture:
        InsertPicture();
        return true;
    case kCmdExpandAll:
        ExpandAllDocuments();
        return true;
    case kCmdCollapseAll:
        // The top-level documents stay in sight (the report line is hidden).
        m_tree->CollapseAll();
        return true;
    case kCmdOpenBranch:
        if (m_selected >= 0)
        {
            // The branch of the document of level 2 (or 1) that holds the line.
            int line = m_selected;
            // Walks back to the ancestor at depth 1, following only lines that lie higher than the
            // last one found. For depths 0, 1, 2, 3, 3 with the last line shown it steps over the
            // other 3, takes the 2, then the 1, and opens that branch.
            for (int depth = m_lines[m_selected].depth; depth > 1 && line > 0;)
            {
                --line;
                if (m_lines[static_cast<std::size_t>(line)].depth < depth)
                    depth = m_lines[static_cast<std::size_t>(line)].depth;
            }
            m_tree->ExpandBranch(line);
            m_filling = true;
            m_tree->SelectDocumentLine(m_selected);
            m_filling = false;
        }
        return true;
    case kCmdInsertRow:
    case kCmdDeleteRow:
        InsertOrDeleteRow(command == kCmdInsertRow);
        return true;
    case kCmdPreviewSwedish:
    case kCmdPreviewEnglish:
        PreviewReport(command == kCmdPreviewSwedish);
        return true;
    case kCmdFields:
    case kCmdFieldsMenu:
    {
        // The same command serves texts and table: the field goes into the grid when the focus is
        // there or in a cell editor inside it, else into a text box.
        wxWindow* focus = FindFocus();
        const bool grid = focus && (focus == m_grid || m_grid->IsDescendant(focus));
        InsertField(grid);
        return true;
    }
    case kCmdExportDocument:
        ExportShownDocument();
        return true;
    case kCmdImportDocument:
        ImportDocument();
        return true;
    case kCmdRowProperties:
        OpenRowProperties();
        return true;
    case kCmdCellProperties:
        OpenCellProperties();
        return true;
    case kCmdTextProperties:
        OpenTextProperties();
        return true;
    case kCmdHeadingProperties:
        OpenHeadingProperties();
        return true;
    case kCmdPropertiesOfFocus:
        OpenPropertiesOfFocus();
        return true;
    case kCmdLinkReferences:
        LinkReferences();
        return true;
    case kCmdCreateJson:
        CopySubmissionDataToClipboard();
        return true;
    case kCmdReadyMark:
        ToggleReadyMark();
        return true;
    default:
        return false;
    }
}

bool CArDlg::OnKillActive()
{
    // The page's last chance to store what was typed before it stops being active. A refusal does
    // not keep the page open; StoreShown has then put the stored texts back.
    StoreShown();
    return CMDIDialog::OnKillActive();
}

void CArDlg::OnTreeSelection(int line)
{
    // Set while the page itself moves the selection in the list; without this test SelectLine
    // would be entered again from inside its own update.
    if (m_filling)
        return;
    SelectLine(line);
}

// Writes one cell in the language the page shows, marks the alternative as changed and binds the
// grid anew. Needs a valid m_selected and a table from ShownTablePart. The table's own methods
// take the column before the row, the reverse of this one.
void CArDlg::WriteCell(CRepTabell* table, int row, int col, const std::string& text)
{
    CReportRub* heading = m_lines[m_selected].heading;
    if (m_english)
        table->SetCellTextEnglish(col, row, text);
    else
        table->SetCellText(col, row, text);
    heading->MarkActiveAltModified();
    ShowTable(table);
}

void CArDlg::ExpandAllDocuments()
{
    m_tree->ExpandAll();
    // The list's first item, now selected, is the one the page shows.
    const int line = m_tree->GetSelectedDocumentLine();
    if (line >= 0)
        SelectLine(line);
}

// To be called after anything that adds, removes or moves headings: the lines hold pointers into
// the report, and old ones may no longer be valid. The given heading is compared by address only,
// so one that was removed just fails to match, and the first line is shown instead.
void CArDlg::ShowAfterStructureChange(CReportRub* select)
{
    // Keeps SelectLine from storing the old boxes and from taking its shortcut when the new line
    // happens to have the old index.
    m_selected = -1;
    FillTree();
    int line = m_lines.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i)
    {
        if (m_lines[i].heading == select)
            line = i;
    }
    if (line >= 0)
    {
        SelectLine(line);
        return;
    }
    // The report has no headings left. m_shown is emptied first, because the text box views and
    // the table lookup read their part numbers from it.
    m_shown = CArHeadingView();
    m_heading->ShowStoredText(std::string());
    for (int id : {kIdBody, kIdSecondBody})
        LoadTextBox(TextBoxView(id), std::string());
    ShowTable(nullptr);
}

bool CArDlg::MoveShownDocument(bool down)
{
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    // The usual opening of a structure change: a selection and a document, then pending edits
    // stored, then the may-input question. Storing first matters because the list is rebuilt
    // afterwards and the boxes are loaded anew.
    if (m_selected < 0 || !document || !StoreShown() || !OnCtrlMayInput(kIdTree, 0))
        return false;
    CArCtrl ctrl;
    ctrl.Attach(document);
    ctrl.SelectNode(m_selected);
    if (down)
        ctrl.MoveDocumentDown();
    else
        ctrl.MoveDocumentUp();
    // The control keeps the moved heading selected, so the page follows the document to its new
    // place instead of staying on the old line number.
    ShowAfterStructureChange(ctrl.GetSelectedHeading());
    return true;
}

bool CArDlg::DeleteShownDocument()
{
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    if (m_selected < 0 || !document || !StoreShown() || !OnCtrlMayInput(kIdTree, 0))
        return false;
    CReportRub* heading = m_lines[m_selected].heading;
    // The reason a document has to stay, or an empty text when it may go. Tested before the
    // question, so the user is not asked about something that is then refused.
    const std::string refusal =
        DocumentDeleteRefusal(heading->GetDocId(), CurrentDigitalDocContext(), m_digitalFiling, document);
    if (!refusal.empty())
    {
        ShowInfoBox(refusal);
        return false;
    }
    const std::string title = m_lines[m_selected].title;
    std::string question = LoadResString(title.empty() ? 59424 : 59421);
    // The title replaces the first %1 in the question. A wording without the mark is used as it
    // is.
    if (const std::size_t at = question.find("%1"); at != std::string::npos)
        question.replace(at, 2, title);
    if (PMessageBoxQuestion(question, std::string("&Ja;&Nej"), 2, 2) != 1)
        return false;
    CArCtrl ctrl;
    ctrl.Attach(document);
    ctrl.SelectNode(m_selected);
    ctrl.DeleteCurrentDocument();
    ShowAfterStructureChange(ctrl.GetSelectedHeading());
    return true;
}

// Opens the reference dialog for the shown table. From a key or the main menu the focus must be in
// the grid or the document list; the list's own menu passes true, since its line was chosen by the
// click.
bool CArDlg::LinkReferences(bool focusChecked)
{
    if (!focusChecked)
    {
        wxWindow* focus = FindFocus();
        const bool inGrid = focus && (focus == m_grid || m_grid->IsDescendant(focus));
        const bool inList = focus && (focus == m_tree || m_tree->IsDescendant(focus));
        if (!inGrid && !inList)
            return false;
    }
    CRepTabell* table = ShownTable();
    if (!table || m_selected < 0)
        return false;
    // A cell being edited goes into the table first.
    if (m_grid->IsCellEditControlEnabled())
    {
        // Saved and closed in this order: the dialog gets the table itself, and a value still in
        // the editor would not be in it.
        m_grid->SaveEditControlValue();
        m_grid->DisableCellEditControl();
    }
    const ReferenceLinkDialog& dialog = GetReferenceLinkDialog();
    if (!dialog)
    {
        ShowInfoBox(LoadResString(29000));
        return false;
    }
    wxBusyCursor wait;
    // A connection written into the report is a change of the closing, to
    // be saved like any other change of the report.
    if (dialog(CReferenceLinkData{m_lines[m_selected].heading, table, m_shown.tablePart}) && m_storedListener)
        m_storedListener();
    return true;
}

bool CArDlg::CopySubmissionDataToClipboard()
{
    const SubmissionDataBuilder& builder = GetSubmissionDataBuilder();
    if (!builder)
    {
        ShowInfoBox(LoadResString(29002));
        return false;
    }
    // Before the builder runs, so that the data is built from the report with the latest edits in
    // it.
    StoreShown();
    CSubmissionDataText data;
    {
        wxBusyCursor wait;
        data = builder();
    }
    if (!data.built)
    {
        if (!data.message.empty())
            ShowInfoBox(data.message);
        return false;
    }
    CPClipboard clipboard;
    if (!clipboard.SetText(data.text))
        return false;
    ShowInfoBox(SubmissionCopiedMessage(data.message));
    return true;
}

bool CArDlg::CopyBalanceToClipboard()
{
    // A reference to a text shared with other code, not a copy. It is emptied below whether or not
    // the clipboard took it, so a second command without a new text copies nothing and returns
    // false.
    std::string& text = BalanceClipboardText();
    CPClipboard clipboard;
    const bool copied = !text.empty() && clipboard.SetText(text);
    text.clear();
    return copied;
}

bool CArDlg::CreateDocument()
{
    // Review mode too: the dialogs open there, and the page shows the
    // document they made as it prints.
    if (!m_report || !m_report->GetDataDoc())
        return false;
    // Digital filing offers only the standard documents, so the question between template, own
    // note and own document is left out.
    if (m_digitalFiling)
        return CreateStandardDocuments();
    // Functions in m_dialogs take the place of the real dialogs when they are set; the other
    // commands follow the same pattern, so the code after a dialog must work with either.
    const int choice = m_dialogs.chooseNew ? m_dialogs.chooseNew() : RunNewDocumentDialog(this);
    if (choice == CARNewDokumentDlg::kIdFromTemplate)
        return CreateStandardDocuments();
    if (choice == CARNewDokumentDlg::kIdOwnNote || choice == CARNewDokumentDlg::kIdOwnDocument)
        return OpenModifyDocumentDialog(true, choice == CARNewDokumentDlg::kIdOwnNote);
    return false;
}

// Serves both a new document and a change of the shown one; only a change needs a selected line.
// The dialog works on a heading manager, and the report is touched only after it was confirmed, so
// cancelling leaves it as it was.
bool CArDlg::OpenModifyDocumentDialog(bool create, bool ownNote)
{
    CReportDoc* document = m_report ? m_report->GetDataDoc() : nullptr;
    if (!document || (!create && m_selected < 0))
        return false;
    if (!StoreShown() || !OnCtrlMayInput(kIdTree, 0))
        return false;
    CArCtrl ctrl;
    ctrl.Attach(m_report);
    ctrl.SelectNode(m_selected);
    CArRubMan manager;
    ctrl.PrepareHeadingManager(manager);
    manager.SetSource(create);
    if (create && ownNote)
        manager.SetNoteFlag(1);
    CModifyDocModel model(ctrl, manager, create, ownNote);
    const bool confirmed =
        m_dialogs.modify ? m_dialogs.modify(model) : RunModifyDocumentDialog(this, model, m_digitalFiling);
    if (!confirmed)
        return false;
    CReportRub* heading = ctrl.ApplyHeadingEdit(manager);
    ctrl.StoreDocParts();
    // The edit may give back no heading; then the one the control has selected is shown.
    ShowAfterStructureChange(heading ? heading : ctrl.GetSelectedHeading());
    return true;
}

// The commands in menu order. ShowDocumentListMenu derives its menu ids from the positions in this
// list and has a caption for each command here; a command without one would be left out of the
// menu.
std::vector<int> CArDlg::DocumentMenuCommands() const
{
    std::vector<int> commands{kCmdCreateDocument, kCmdModifyDocument};
    if (ShownTable())
        commands.push_back(kCmdLinkReferences);
    commands.insert(commands.end(), {kCmdExportDocument, kCmdDeleteDocument});
    if (!m_digitalFiling)
        commands.push_back(kCmdImportDocument);
    return commands;
}

bool CArDlg::ExportShownDocument()
{
    if (m_selected < 0 || !m_report || !StoreShown())
        return false;
    CReportRub* top = nullptr;
    // Lines are listed with parents before children, so the nearest earlier line at depth 0 is the
    // top document of the selection. For depths 0, 1, 0, 1 with the last line selected, that is
    // the third line.
    for (int i = m_selected; i >= 0 && !top; --i)
    {
        if (m_lines[i].depth == 0)
            top = m_lines[i].heading;
    }
    if (!top)
        return false;
    CWxDocumentFiles own(this);
    return ExportReportDocument(*m_report, *m_lines[m_selected].heading, *top, m_digitalFiling,
                                m_files ? *m_files : own);
}

bool CArDlg::ImportDocument()
{
    if (!m_report || !m_report->GetDataDoc() || !StoreShown() || !OnCtrlMayInput(kIdTree, 0))
        return false;
    CWxDocumentFiles own(this);
    CReportRub* placed = ImportReportDocument(*m_report, m_englishReportOn, m_files ? *m_files : own);
    if (!placed)
        return false;
    ShowAfterStructureChange(placed);
    return true;
}

bool CArDlg::CreateStandardDocuments()
{
    if (!m_report || !m_report->GetDataDoc() || !StoreShown() || !OnCtrlMayInput(kIdTree, 0))
        return false;
    CArCtrl ctrl;
    ctrl.Attach(m_report);
    ctrl.SelectNode(m_selected);
    CReportRub* shown = ctrl.GetSelectedHeading();
    // Taken now, because the list is rebuilt after the dialog; comparing the two lists of ids is
    // how a newly added document is found below.
    const std::vector<std::string> before = LineDocIds();
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    CStandardDocContext context;
    context.regime = version.GetRegime();
    context.digital = version.IsDigital();
    context.templateVersion = version.GetVersion();
    context.digitalFiling = m_digitalFiling;
    context.signaturesDocId = GetSignaturesDocumentId(CurrentDigitalDocContext());
    // The dialog gets the chosen audit firm from the report's basic data.
    context.auditFirmName = ChosenAuditFirmName(m_report->GetDataDoc());
    // Added from this dialog, a deep heading joins the report only inside a
    // heading of level 1 or 2; the last heading added is shown afterwards.
    LastAddedHeading() = nullptr;
    DeepHeadingRestriction() = true;
    const bool confirmed = m_dialogs.standardDocs ? m_dialogs.standardDocs(ctrl, context)
                                                  : RunStandardDocumentsDialog(this, ctrl, context);
    const bool applied = confirmed && ctrl.ApplyChosenStructure();
    DeepHeadingRestriction() = false;
    CReportRub* added = LastAddedHeading();
    LastAddedHeading() = nullptr;
    if (!applied)
        return false;
    // The document shown before is selected first and thereby becomes the fallback: if neither
    // search below finds an added one, the page stays on it.
    ShowAfterStructureChange(shown);
    // Every branch open, and the last heading added shown (or else the
    // first document the dialog added).
    ExpandAllDocuments();
    for (int i = 0; added && i < static_cast<int>(m_lines.size()); ++i)
    {
        if (m_lines[static_cast<std::size_t>(i)].heading == added)
        {
            SelectLine(i);
            return true;
        }
    }
    const std::vector<std::string> after = LineDocIds();
    for (int i = 0; i < static_cast<int>(after.size()); ++i)
    {
        const std::string& id = after[static_cast<std::size_t>(i)];
        // Ids are compared without regard to case, and headings without an id are passed over,
        // since an empty id cannot tell a new document from an old one.
        if (!id.empty() && std::none_of(before.begin(), before.end(),
                                        [&id](const std::string& old) { return TextEqualsNoCase(old, id); }))
        {
            SelectLine(i);
            break;
        }
    }
    return true;
}

std::vector<std::string> CArDlg::LineDocIds() const
{
    std::vector<std::string> ids;
    for (const CArTreeLine& line : m_lines)
        ids.push_back(line.heading->GetDocId());
    return ids;
}

namespace
{
// The text and the selection of the grid's open cell editor.
struct SCellSelection
{
    // True only when an open editor with a text field was found; the other members mean something
    // only then.
    bool active = false;
    wxString value;
    long from = 0;
    long to = 0;
};

SCellSelection CellEditorSelection(CAltGrid& grid)
{
    SCellSelection selection;
    if (!grid.IsCellEditControlShown())
        return selection;
    if (wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol()))
    {
        if (auto* edit = dynamic_cast<wxTextEntry*>(editor->GetControl()))
        {
            selection.active = true;
            selection.value = edit->GetValue();
            edit->GetSelection(&selection.from, &selection.to);
        }
        // GetCellEditor hands out a counted reference, so each call needs its DecRef, also when
        // the control is no text field. The early return above comes before a reference is taken.
        editor->DecRef();
    }
    return selection;
}

// `text` in place of the selection taken before, in the current cell's
// editor (opened again when a dialog closed it), which then stores the
// cell. A selection of the whole text, or one of a text that has changed
// since, becomes the end of the text.
bool ReplaceCellSelection(CAltGrid& grid, const SCellSelection& selection, const wxString& text)
{
    // The field dialog takes the focus, which can close the editor. When it cannot be opened
    // again, false sends the caller on to write the cell directly.
    if (!grid.IsCellEditControlShown())
        grid.EnableCellEditControl();
    if (!grid.IsCellEditControlShown())
        return false;
    wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
    auto* edit = editor ? dynamic_cast<wxTextEntry*>(editor->GetControl()) : nullptr;
    if (edit)
    {
        const long end = edit->GetLastPosition();
        long from = selection.from;
        long to = selection.to;
        // With "100" in the cell and 0 to 3 selected, as an editor selects its text on opening,
        // the field is put at position 3 and the amount is kept. A selection of 0 to 1 is
        // replaced, provided the text is still the one it was taken from.
        if (edit->GetValue() != selection.value || (from == 0 && to >= end))
            from = to = end;
        edit->Replace(from, to, text);
    }
    if (editor)
        editor->DecRef();
    if (!edit)
        return false;
    // Saving must come before closing, and both before the return: the caller treats true as "the
    // cell is stored" and writes nothing more.
    grid.SaveEditControlValue();
    grid.DisableCellEditControl();
    return true;
}
} // namespace

// Lets the user pick a field and puts its placeholder into the table cell or the text box. The
// dialog opens in review mode too, where it can still lead to the basic data page, but nothing is
// inserted there.
bool CArDlg::InsertField(bool intoGrid)
{
    if (!m_report || m_selected < 0)
        return false;
    const bool textTarget = !intoGrid;
    // The selection of a cell being edited, taken before the dialog takes the focus.
    const SCellSelection cellSelection = intoGrid ? CellEditorSelection(*m_grid) : SCellSelection();
    std::string name;
    const int code = m_dialogs.fields ? m_dialogs.fields(textTarget, name)
                                      : RunFieldDialog(this, *m_report, m_review, textTarget, m_digitalFiling, name);
    if (code == CArFieldDlg::kResultBasicData)
    {
        if (CAppMainFrame* frame = dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(this)))
            frame->ShowPage(kBasicDataPageId);
        return false;
    }
    if ((code != CArFieldDlg::kResultTransfer && code != CArFieldDlg::kResultAmount) || name.empty() || m_review)
        return false;
    const std::string placeholder = FieldPlaceholder(name, code == CArFieldDlg::kResultAmount);
    if (textTarget)
    {
        const STextBoxView target = CommandTextBox();
        CPRichEditCtrl* box = target.box;
        if (target.part < 0 || !OnCtrlMayInput(target.id, 0))
            return false;
        // A selection of the whole text is not replaced: the field goes in at its end.
        long from = 0, to = 0;
        box->GetSelection(&from, &to);
        const long end = box->GetLastPosition();
        // A full selection of 0 to 12 in a text of 12 characters is dropped and the field added at
        // 12; a partial one is deleted and the field takes its place. Without the test, a box with
        // everything selected would lose its whole text.
        if (from != to && from == 0 && to >= end)
        {
            box->SelectNone();
            box->SetInsertionPoint(end);
        }
        else if (box->HasSelection())
            box->DeleteSelection();
        box->WriteText(Wx(placeholder));
        box->MarkDirty();
        // MarkDirty above is what makes StoreShown see the box as changed. The field thus reaches
        // the report at once, and the result tells whether it was accepted.
        return StoreShown();
    }
    CRepTabell* shownTable = ShownTable();
    const int row = m_grid->GetGridCursorRow();
    const int col = m_grid->GetGridCursorCol();
    if (!shownTable || row < 0 || col < 0 || !OnCtrlMayInput(kIdGrid, 0))
        return false;
    // A cell that was being edited takes the field at its selection, through its editor.
    if (cellSelection.active && ReplaceCellSelection(*m_grid, cellSelection, Wx(placeholder)))
        return true;
    CRepTabell* table = ShownTablePart();
    if (!table)
        return false;
    // No editor was open, so the placeholder is added to the end of the cell's table text. That
    // text is used and not the displayed one, which may be an evaluated value instead of the
    // formula.
    const std::string text = m_grid->GetTableCellText(row, col) + placeholder;
    m_grid->SetCellValue(row, col, ToBoxText(text));
    WriteCell(table, row, col, text);
    return true;
}

bool CArDlg::ToggleBodyStyle(int command)
{
    const STextBoxView box = CommandTextBox();
    if (m_review || m_selected < 0 || box.part < 0)
        return false;
    // In digital filing bold, italic and underline are allowed only in the fixed statement
    // documents; superscript is exempt and works in every document.
    if (command != kCmdSuperscript && m_digitalFiling &&
        !IsFixedStatementDocId(m_lines[m_selected].heading->GetDocId()))
        return false;
    if (!OnCtrlMayInput(box.id, 0))
        return false;
    CRichEditTxtConverter converter(box.box);
    if (command == kCmdBold)
        converter.ToggleBold();
    else if (command == kCmdItalic)
        converter.ToggleItalic();
    else if (command == kCmdUnderline)
        converter.ToggleUnderline();
    else
        converter.ToggleSuperscript();
    // A change of style alters no characters, so the box is marked by hand; otherwise
    // IsTextBoxPending would not see it and the style would not be stored.
    box.box->MarkDirty();
    return true;
}

bool CArDlg::TraceAccount()
{
    const int row = m_grid->GetGridCursorRow();
    const int col = m_grid->GetGridCursorCol();
    if (m_review || m_selected < 0 || !ShownTable() || row < 0 || col < 0)
        return false;
    const std::string cellText = m_grid->GetTableCellText(row, col);
    std::string formula = cellText;
    const bool confirmed = m_dialogs.trace ? m_dialogs.trace(formula) : RunTraceAccountDialog(this, formula);
    // The cell's own text back is no change: nothing to ask and nothing to write.
    if (!confirmed || formula == cellText)
        return false;
    // Writing the formula is a change of the report: the lock question first.
    if (!OnCtrlMayInput(kIdGrid, 0))
        return false;
    CRepTabell* table = ShownTablePart();
    if (!table)
        return false;
    m_grid->SetCellValue(row, col, ToBoxText(formula));
    WriteCell(table, row, col, formula);
    return true;
}

bool CArDlg::InsertPicture()
{
    const int row = m_grid->GetGridCursorRow();
    const int col = m_grid->GetGridCursorCol();
    if (m_review || m_selected < 0 || !ShownTable() || row < 0 || col < 0 || m_closingFolder.empty())
        return false;
    // The grid's last row only takes a new row: no cell there could hold the picture.
    if (const CRepTabell* table = ShownTablePart(); table == nullptr || row >= table->GetRowCount())
    {
        ShowInfoBox("En bild kan bara infogas i en cell i tabellens rader.");
        return false;
    }
    const std::string cellText = m_grid->GetTableCellText(row, col);
    // A picture takes the whole cell, so one that already holds text is refused before any file is
    // chosen.
    if (!cellText.empty())
    {
        ShowInfoBox(LoadResString(26003));
        return false;
    }
    std::string chosen;
    if (m_dialogs.choosePicture)
        chosen = m_dialogs.choosePicture();
    else
    {
        const wxString pictures = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
        wxFileDialog dialog(this, Wx(LoadResString(27293)), pictures, wxEmptyString, Wx(LoadResString(27294)),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK)
            chosen = dialog.GetPath().utf8_string();
    }
    // The copy into the closing folder is a change too: the lock question first.
    if (chosen.empty() || !OnCtrlMayInput(kIdGrid, 0))
        return false;
    wxImage image;
    {
        wxLogNull quiet; // an unreadable file is refused below with our own message
        image.LoadFile(wxString::FromUTF8(chosen));
    }
    std::string newText, message;
    // The size is passed only for an image that loaded and is 0 by 0 otherwise. On refusal newText
    // is not used, and the message, if there is one, is shown.
    if (!InsertPictureFile(m_closingFolder, cellText, chosen, image.IsOk(), image.IsOk() ? image.GetWidth() : 0,
                           image.IsOk() ? image.GetHeight() : 0, newText, message))
    {
        if (!message.empty())
            ShowInfoBox(message);
        return false;
    }
    CRepTabell* table = ShownTablePart();
    if (!table)
        return false;
    m_grid->SetCellValue(row, col, ToBoxText(newText));
    WriteCell(table, row, col, newText);
    return true;
}

bool CArDlg::PreviewReport(bool swedish)
{
    if (!m_report || !m_report->GetDataDoc() || !StoreShown())
        return false;
    // Only for the English preview, and after the edits are stored, so that a translation just
    // typed is not reported as missing.
    if (!swedish)
        WarnUntranslatedTexts(m_report->GetDataDoc(), IsEnglishTranslationAvailable());
    CAnnualReportPrintSource source;
    if (!GetAnnualReportPrintSource(source))
    {
        source.report = m_report;
        source.fields = &m_report->GetFieldManager();
    }
    CReportRub* top = nullptr;
    // The preview prints the whole top document, not just the shown part: the loop goes back to
    // the nearest line at depth 0. Without a selection top stays null.
    for (int i = m_selected; i >= 0 && !top; --i)
    {
        if (m_lines[i].depth == 0)
            top = m_lines[i].heading;
    }
    std::unique_ptr<CRepVisitorPrint> visitor = MakeDocumentPrintable(source, top, swedish);
    if (!visitor)
        return false;
    auto job = std::make_unique<CPrintHandler>();
    // The job takes over the visitor, and the job itself is moved into the preview, so neither may
    // be used here afterwards.
    job->AddOwnedPrintData(std::move(visitor), 0);
    if (m_dialogs.preview)
        m_dialogs.preview(std::move(job));
    else
        ShowPrintPreview(this, std::move(job));
    return true;
}

void CArDlg::RenderReview()
{
    // The preview points at the pages inside the review job. It must let go of them before the job
    // is destroyed on the next line, for the same reason as in the destructor.
    m_preview->SetPageStore(nullptr);
    m_reviewJob.reset();
    if (!m_report || !m_report->GetDataDoc())
        return;
    CAnnualReportPrintSource source;
    // Without a print source from the program, the page's own report and its fields are used, so
    // the preview works in either case.
    if (!GetAnnualReportPrintSource(source))
    {
        source.report = m_report;
        source.fields = &m_report->GetFieldManager();
    }
    // With the digital templates of K3 (or the latest ones) a deep
    // sub-document is shown within its document of level 2.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    const bool climb = ardlg::ReviewShowsLevel2Document(version.GetRegime(), version.IsDigital(),
                                                        IsLatestDigitalTemplate());
    CReportRub* element = !climb && m_selected >= 0 ? m_lines[m_selected].heading : nullptr;
    // Runs only when climbing. For depths 0, 1, 2, 3 with the last line selected it passes 3 and 2
    // and stops at depth 1; a selected line at depth 0 or 1 is taken as it is.
    for (int i = m_selected; climb && i >= 0 && !element; --i)
    {
        if (m_lines[i].depth <= 1 && (i == m_selected || m_lines[i].depth < m_lines[m_selected].depth))
            element = m_lines[i].heading;
    }
    std::unique_ptr<CRepVisitorPrint> visitor = MakeDocumentPrintable(source, element, !m_english);
    if (!visitor)
        return;
    // Laid out at the screen's resolution, because the pages are drawn in the window. This kind of
    // job also keeps the records that SelectDocumentAtPreviewPoint uses to find the heading under
    // a click.
    m_reviewJob = std::make_unique<CPrintHandlerClick>(wxScreenDC().GetPPI().y);
    m_reviewJob->AddOwnedPrintData(std::move(visitor), 0);
    if (!m_reviewJob->PreparePrinterPages(1, 10000))
        return;
    // Only a job whose pages are ready is given to the preview. When the preparation fails the
    // preview stays without pages instead of showing the former document.
    m_preview->SetPageStore(&m_reviewJob->GetPageStore());
    m_preview->GoToPage(0);
    m_preview->Refresh();
}

// The entries that make sense for the shown table now. In digital filing rows may be changed only
// in the fixed statements, and the picture and properties entries need a current row.
std::vector<int> CArDlg::GridMenuCommands() const
{
    std::vector<int> commands;
    const bool rowsMayChange = !m_digitalFiling || (m_selected >= 0 &&
                                                    IsFixedStatementDocId(m_lines[m_selected].heading->GetDocId()));
    if (rowsMayChange)
    {
        commands.push_back(kCmdInsertRow);
        commands.push_back(kCmdDeleteRow);
    }
    commands.push_back(kCmdTraceAccount);
    commands.push_back(kCmdFields);
    if (m_grid->GetGridCursorRow() >= 0)
    {
        commands.push_back(kCmdInsertPicture);
        commands.push_back(kCmdRowProperties);
        commands.push_back(kCmdCellProperties);
    }
    return commands;
}

bool CArDlg::InsertOrDeleteRow(bool insert)
{
    const int row = m_grid->GetGridCursorRow();
    // Inserting works without a current row (-1), as in a table that has none yet; deleting needs
    // one.
    if (m_review || m_selected < 0 || !ShownTable() || (!insert && row < 0))
        return false;
    const std::string& docId = m_lines[m_selected].heading->GetDocId();
    // In digital filing the document must either be a fixed statement or be one that allows row
    // editing. Tested here as well as for the menu, since the command can also come from
    // elsewhere.
    if (m_digitalFiling && !IsFixedStatementDocId(docId) && !DocumentAllowsRowEditing(docId))
        return false;
    if (!OnCtrlMayInput(kIdGrid, 0))
        return false;
    // "Ska aktuell rad tas bort?" before a row goes.
    if (!insert && PMessageBoxQuestion(LoadResString(kStrDeleteRowQuestion), std::string("&Ja;&Nej"), 1, 2) != 1)
        return false;
    // The structure control makes the shown alternative the heading's own
    // before its table changes.
    CArCtrl ctrl;
    if (!SelectShownHeading(ctrl))
        return false;
    const int part = m_shown.tablePart;
    if (!(insert ? ctrl.InsertTableRow(part, row) : ctrl.DeleteTableRow(part, row)))
        return false;
    // Read before ShowTable binds the grid anew, so that the cursor can go back to the same
    // column.
    const int column = std::max(0, m_grid->GetGridCursorCol());
    m_lines[m_selected].heading->MarkActiveAltModified();
    ShowTable(ShownTable());
    if (m_grid->GetNumberRows() > 0)
        m_grid->SetGridCursor(std::clamp(row, 0, m_grid->GetNumberRows() - 1), column);
    StoreTexts();
    // The alternative is now the heading's own and changed: its entry shows so.
    FillAlternatives();
    return true;
}

bool CArDlg::RunProperties(const CElementProps& props, bool readOnly)
{
    return m_dialogs.properties ? m_dialogs.properties(props, readOnly) : RunElementPropsDialog(this, props, readOnly);
}

bool CArDlg::OpenRowProperties()
{
    const int row = m_grid->GetGridCursorRow();
    const int col = m_grid->GetGridCursorCol();
    if (m_review || m_selected < 0 || !ShownTable() || row < 0 || !OnCtrlMayInput(kIdGrid, 0))
        return false;
    CRepTabell* table = ShownTablePart();
    if (!table)
        return false;
    const CElementProps props = CElementProps::MakeRow(GetReportFontSettings(), *table, row);
    // Digital filing opens the row's properties for reading only. The report is marked as changed,
    // and the table drawn again, only after the dialog was confirmed.
    if (!RunProperties(props, m_digitalFiling))
        return false;
    m_lines[m_selected].heading->MarkActiveAltModified();
    ShowTable(table);
    if (row < m_grid->GetNumberRows() && col >= 0 && col < m_grid->GetNumberCols())
        m_grid->SetGridCursor(row, col);
    return true;
}

bool CArDlg::OpenCellProperties(bool columnHeading)
{
    const int row = m_grid->GetGridCursorRow();
    const int col = m_grid->GetGridCursorCol();
    if (m_review || m_selected < 0 || !ShownTable() || col < 0 || (!columnHeading && row < 0) ||
        !OnCtrlMayInput(kIdGrid, 0))
        return false;
    CRepTabell* table = ShownTablePart();
    if (!table)
        return false;
    // Row -1 stands for the column heading, so one dialog serves both cells and headings. That is
    // why a missing current row is accepted above when columnHeading is set.
    const CElementProps props = CElementProps::MakeCell(GetReportFontSettings(), *table, columnHeading ? -1 : row, col);
    if (!RunProperties(props, m_digitalFiling))
        return false;
    m_lines[m_selected].heading->MarkActiveAltModified();
    ShowTable(table);
    if (row >= 0 && row < m_grid->GetNumberRows() && col < m_grid->GetNumberCols())
        m_grid->SetGridCursor(row, col);
    return true;
}

bool CArDlg::OpenTextProperties()
{
    const STextBoxView box = CommandTextBox();
    if (m_review || m_selected < 0 || box.part < 0 || !StoreShown() || !OnCtrlMayInput(box.id, 0))
        return false;
    CReportRub* heading = m_lines[m_selected].heading;
    CReportAlt* alt = heading->GetActiveAlt();
    CRepAltItem* part = alt ? alt->GetPart(box.part) : nullptr;
    if (!part || part->IsTable())
        return false;
    // The cast is sound because a table part was turned away just above. Unlike rows and cells,
    // texts may have their properties changed in digital filing too.
    const CElementProps props = CElementProps::MakeText(GetReportFontSettings(), *static_cast<CRepText*>(part));
    if (!RunProperties(props, false))
        return false;
    heading->MarkActiveAltModified();
    return true;
}

bool CArDlg::OpenHeadingProperties()
{
    if (m_review || m_selected < 0 || !StoreShown() || !OnCtrlMayInput(kIdHeading, 0))
        return false;
    CReportRub* heading = m_lines[m_selected].heading;
    const CElementProps props = CElementProps::MakeHeading(GetReportFontSettings(), *heading);
    if (!RunProperties(props, false))
        return false;
    // The whole heading is loaded again, since its style and texts are read from the heading when
    // it is shown.
    ShowHeading();
    return true;
}

bool CArDlg::OpenPropertiesOfFocus()
{
    wxWindow* focus = FindFocus();
    // The focus is often in a child, such as an open cell editor in the grid, so descendants count
    // as well as the control itself. Without any focused window no control matches and nothing
    // opens.
    auto within = [focus](wxWindow* window) { return focus && (focus == window || window->IsDescendant(focus)); };
    if (within(m_body) || within(m_secondBody))
        return OpenTextProperties();
    if (within(m_grid))
        return OpenCellProperties();
    if (within(m_heading))
        return OpenHeadingProperties();
    if (within(m_tree))
        return OpenModifyDocumentDialog(false, false);
    return false;
}

void CArDlg::FillBoxMenu(int ctrlId, CRButtonMenu& menu)
{
    // The menu's event carries only the entry's id. The control it was opened for is remembered
    // here and read back when RunBoxMenuItem is called.
    m_boxMenuCtrl = ctrlId;
    const STextBoxView view = TextBoxView(ctrlId);
    CPRichEditCtrl* box = view.box;
    const auto add = [&menu, this](int item, int text, bool enabled = true) {
        menu.AddItem(LoadResString(text), kBoxMenuCommand + item, enabled, this);
    };
    // Page commands are packed into a small range above kBoxMenuCommand: command 45012 becomes
    // item 13, and RunBoxMenuItem turns 13 back into 45012. The added one keeps item 0 free, which
    // counts as no choice.
    add(kCmdFieldsMenu - 45000 + 1, 27298);
    menu.AddSeparator();
    add(kBoxMenuProperties, box ? 28334 : 28335);
    if (box)
    {
        // The styles need a selection in the box.
        menu.AddSeparator();
        const bool selection = box->HasSelection();
        const std::pair<int, int> styles[] = {{kCmdBold, 28336}, {kCmdItalic, 28337}, {kCmdUnderline, 28338},
                                              {kCmdSuperscript, 28339}};
        for (const auto& [command, caption] : styles)
            add(command - 45000 + 1, caption, selection);
    }
    if (IsEnglishAvailable())
        add(kCmdTranslate - 45000 + 1, 28413);
}

bool CArDlg::RunBoxMenuItem(int ctrlId, int item)
{
    if (m_review || item <= 0)
        return false;
    const STextBoxView view = TextBoxView(ctrlId);
    CPRichEditCtrl* box = view.box;
    // Only the heading may come without a text box; another id without one is refused.
    if (!box && ctrlId != kIdHeading)
        return false;
    // The box that was clicked is the one every command works on, as if it
    // had the focus (the menu opens before the focus event arrives).
    OnCtrlGotFocus(ctrlId, 0);
    if (box)
    {
        switch (item)
        {
        case wxID_UNDO:
            box->DoUndo();
            return true;
        case wxID_CUT:
            box->DoCut();
            return true;
        case wxID_COPY:
            box->DoCopy();
            return true;
        case wxID_PASTE:
            box->DoPaste();
            return true;
        default:
            break;
        }
    }
    if (item == kBoxMenuProperties)
        return RunCommand(box ? kCmdTextProperties : kCmdHeadingProperties);
    // Called directly and not through RunCommand, which would look at the focus and could put the
    // field into the grid instead of the clicked box.
    if (item == kCmdFieldsMenu - 45000 + 1)
        return InsertField(false);
    if (item < kBoxMenuProperties)
        return RunCommand(item + 45000 - 1);
    return false;
}

void CArDlg::ShowBoxMenu(int ctrlId, const wxPoint& screen)
{
    if (m_review)
        return;
    CPRichEditCtrl* box = TextBoxView(ctrlId).box;
    wxWindow* window = ctrlId == kIdHeading ? static_cast<wxWindow*>(m_heading) : box;
    if (!window)
        return;
    // The read-only state is settled before the menu is built, so that its edit entries fit what
    // the box allows now.
    if (box)
        box->ApplyReadOnlyRule();
    // The program's text menu: the box's edit entries first, then the page's.
    const wxPoint client = screen == wxDefaultPosition ? wxPoint(1, 1) : window->ScreenToClient(screen);
    ShowTextContextMenu(window, client, [this, ctrlId](CRButtonMenu& menu) { FillBoxMenu(ctrlId, menu); });
}

// Finds the document printed at the clicked place, leaves review mode and shows that document for
// editing. Returns false and stays in review mode when the click hits no page or no known heading.
bool CArDlg::SelectDocumentAtPreviewPoint(const wxPoint& point)
{
    if (!m_review || !m_reviewJob)
        return false;
    int page = -1;
    if (!m_preview->HitTest(point, page))
        return false;
    const CMetaPage* shown = m_reviewJob->GetPageStore().GetPage(page);
    if (!shown || !shown->page)
        return false;
    const wxRect rect = m_preview->GetPageRect(page);
    // The click is measured from the top of the page as drawn, and passed with the drawn height,
    // the page's own height and the job's resolution, to get a position on the same scale as the
    // heading records.
    const int y = PositionOnPage(point.y - rect.GetTop(), rect.GetHeight(), shown->page->GetFrameHeight(),
                                 m_reviewJob->GetDpi());
    const std::vector<HeadingMarkerPosition>& records = m_reviewJob->GetRecords();
    const int found = FindHeadingRecordAt(records, page, y);
    CReportRub* heading = found >= 0 ? records[static_cast<std::size_t>(found)].heading : nullptr;
    if (!heading)
        return false;
    // The printed heading is the report's own, or one with the same document id.
    int line = -1;
    for (int i = 0; i < static_cast<int>(m_lines.size()) && line < 0; ++i)
    {
        if (m_lines[i].heading == heading)
            line = i;
    }
    // Runs only when the object itself was not found. A heading with an empty id is not looked up
    // this way, since it would match the first line that also lacks one.
    for (int i = 0; i < static_cast<int>(m_lines.size()) && line < 0 && !heading->GetDocId().empty(); ++i)
    {
        if (m_lines[i].heading->GetDocId() == heading->GetDocId())
            line = i;
    }
    if (line < 0)
        return false;
    // Review mode is left before the line is selected; the other way round, ShowHeadingParts would
    // render a preview of the new document that is hidden at once.
    SetReviewMode(false);
    SelectLine(line);
    return true;
}
