/*
 * Shows the rows of the balance sheet or income statement template as a page where they can be
 * moved, edited, linked, translated, previewed, printed and transferred to and from files. The
 * editor object holds the rows and carries out changes, the list box draws them and turns mouse
 * drags into drops, and the page maps buttons, menu items and keys to commands. RunCommand is the
 * common path: it passes the list box's selection to the editor, runs the command, marks the page
 * modified when the editor reports a change and brings the list box in step.
 */
#include "report/templates/view/brrr_mall_dlg.h"

#include <cstdlib>

#include <wx/timer.h>
#include <wx/utils.h>

#include "report/templates/template_closing_state.h"
#include "report/templates/view/avr_diff_mall_dlg.h"
#include "report/templates/view/brrr_skapa_rad.h"
#include "report/templates/view/brrr_val_dlg.h"
#include "report/templates/view/forkortad_rr_dlg.h"
#include "report/templates/view/konto_koppla_rad_dlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ui/frame/app_key_filter.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/page_table.h"
#include "print/print_handler.h"
#include "closing/settings/app_settings.h"
#include "report/templates/page/brrr_tree_list_print.h"
#include "report/templates/page/rounding_rows.h"
#include "report/templates/page/template_transfer.h"
#include "report/templates/print/brrr_print.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "print/view/modal_preview_dlg.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "report/editor/view/translate_dlg.h"
#include "report/values/report_conditions.h"
#include "ui/ctrl/context_menu.h"
#include "ui/frame/command_binding.h"
#include "util/value/shortcut_key.h"

namespace
{
constexpr int kBalanceTitleId = 22716;
constexpr int kIncomeTitleId = 22717;
constexpr int kColumnTextId = 22718; // 22718..22721: text, this year, last year, other
constexpr int kSelectionId = 22724;
constexpr int kAllId = 22722;
constexpr int kUsedId = 22723;
constexpr int kExpandAllTextId = 22725;
constexpr int kHeadingsOnlyTextId = 22726;
constexpr int kDeleteTextId = 22727;
constexpr int kUpTextId = 22728;
constexpr int kDownTextId = 22729;
constexpr int kSaveTextId = 22730;
constexpr int kUndoTextId = 22731;
constexpr int kPreviewTextId = 22732;
constexpr int kEnglishPreviewTextId = 22733;
constexpr int kAbridgedBrPreviewTextId = 29500;
constexpr int kAbridgedRrPreviewTextId = 29501;
constexpr int kRoundingTextId = 22753;
constexpr int kImportQuestionId = 22768;
constexpr int kImportButtonsId = 22769;
constexpr int kExportTitleId = 22770;
constexpr int kImportTitleId = 22771;
constexpr int kImportTextId = 22772;
constexpr int kExportTextId = 22773;
constexpr int kFunctionDividedWarningId = 22756;
constexpr int kAccountsNotTranslatedId = 29120;
constexpr int kExportQuestionId = 29105;
constexpr int kExportButtonsId = 29106;
constexpr int kFileFilterId = 22774;
constexpr int kCreateTextId = 22796;
constexpr int kChangeTextId = 22797;
constexpr int kLinkRowTextId = 23602;
constexpr int kAbridgedTextId = 23609;
constexpr int kPrintTextId = 22734;

// The column headings and the lines both place their columns with these widths through
// ColumnEdges, so a change here moves both.
constexpr int kAmountWidth = 110;
constexpr int kOtherWidth = 70;

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// Returns the field at a zero-based index of a tab-separated text. With tabs between "Cash", "100"
// and "90", index 1 gives "100", and index 3 gives an empty string because the tabs run out.
std::string Field(const std::string& text, int index)
{
    size_t start = 0;
    for (int i = 0; i < index; ++i)
    {
        start = text.find('\t', start);
        if (start == std::string::npos)
            return std::string();
        ++start;
    }
    const size_t end = text.find('\t', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The column headings above the lines, at the lines' column edges.
class CColumnHeader : public wxWindow
{
public:
    explicit CColumnHeader(wxWindow* parent) : wxWindow(parent, wxID_ANY)
    {
        SetMinSize(wxSize(-1, GetCharHeight() + 6));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            wxFont font = GetFont();
            font.SetWeight(wxFONTWEIGHT_BOLD);
            dc.SetFont(font);
            int current = 0, previous = 0, other = 0;
            CBrRrTreeListBox::ColumnEdges(GetClientSize().GetWidth(), current, previous, other);
            const int top = 3;
            dc.DrawText(Res(kColumnTextId), 4, top);
            const auto right = [&](const wxString& text, int edge, int width) {
                dc.DrawText(text, edge + width - dc.GetTextExtent(text).GetWidth() - 4, top);
            };
            right(Res(kColumnTextId + 1), current, kAmountWidth);
            right(Res(kColumnTextId + 2), previous, kAmountWidth);
            dc.DrawText(Res(kColumnTextId + 3), other + 4, top);
        });
    }
};
} // namespace

// ---- the lines ------------------------------------------------------------------

CBrRrTreeListBox::CBrRrTreeListBox(wxWindow* parent, CBrRrTreeList& list, wxWindowID id)
    : CPTreeListBox(parent, list, id), m_rows(list), m_scrollTimer(std::make_unique<wxTimer>())
{
    // Bound after the list box's own handlers, so these run first and pass on.
    Bind(wxEVT_LEFT_DOWN, &CBrRrTreeListBox::OnDragStart, this);
    Bind(wxEVT_MOTION, &CBrRrTreeListBox::OnDragMove, this);
    Bind(wxEVT_LEFT_UP, &CBrRrTreeListBox::OnDragEnd, this);
    // A window that captures the mouse must handle losing it, or wxWidgets asserts. The drag ends
    // here without a drop.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
    // Keeps the list scrolling while the pointer rests outside it, when no mouse moves arrive.
    // Each tick scrolls one line and repeats FollowMouse with the last known point; a tick that
    // comes after the drag has ended does nothing.
    m_scrollTimer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_scroll == 0 || !HasCapture())
            return;
        ScrollLines(m_scroll);
        FollowMouse(m_lastPoint);
    });
}

// The timer's handler uses this object, and wxWidgets does not allow a window to be destroyed
// while it holds the mouse, so both are let go first.
CBrRrTreeListBox::~CBrRrTreeListBox()
{
    m_scrollTimer->Stop();
    if (HasCapture())
        ReleaseMouse();
}

// Only remembers the pressed line. The mouse is captured with the first move, so a plain click
// stays an ordinary selection, which Skip leaves to the list box. A source of -1, from noDrag or a
// press below the last line, keeps OnDragMove from starting a drag.
void CBrRrTreeListBox::OnDragStart(wxMouseEvent& event)
{
    event.Skip();
    const int line = VirtualHitTest(event.GetPosition().y);
    m_sourceLine = noDrag ? -1 : line;
    m_targetLine = -1;
}

// Works out scrolling and drop target from one pointer position. With a height of 300, y = -5
// scrolls up, y = 300 scrolls down and y = 299 is still inside. There is a target only inside the
// box, and the tree list may name another row than the one under the pointer.
void CBrRrTreeListBox::FollowMouse(const wxPoint& point)
{
    m_lastPoint = point;
    const int height = GetClientSize().GetHeight();
    m_scroll = point.y < 0 ? -1 : point.y >= height ? 1 : 0;
    int target = -1;
    if (m_scroll == 0)
    {
        bool asChild = false;
        const int line = VirtualHitTest(point.y);
        const CBrRrMallNodeInfo* row = m_rows.FindDropTarget(true, asChild, m_sourceLine, line);
        target = row ? m_rows.FindLine(row) : -1;
    }
    // The box is repainted only when the target line changes, not on each mouse move.
    if (target != m_targetLine)
    {
        m_targetLine = target;
        Refresh();
    }
    SetCursor(wxCursor(target >= 0 ? wxCURSOR_HAND : wxCURSOR_NO_ENTRY));
    if (m_scroll != 0 && !m_scrollTimer->IsRunning())
        m_scrollTimer->Start(100);
    else if (m_scroll == 0)
        m_scrollTimer->Stop();
}

void CBrRrTreeListBox::OnDragMove(wxMouseEvent& event)
{
    event.Skip();
    if (m_sourceLine < 0 || !event.LeftIsDown())
        return;
    // The capture makes moves outside the box arrive too, which the scrolling at its edges depends
    // on. It also tells OnDragEnd that a drag took place.
    if (!HasCapture())
        CaptureMouse();
    FollowMouse(event.GetPosition());
}

void CBrRrTreeListBox::OnDragEnd(wxMouseEvent& event)
{
    event.Skip();
    if (!HasCapture())
    {
        m_sourceLine = -1;
        return;
    }
    // EndDrag resets the source line to -1, so it is copied first. The capture is given up before
    // Drop calls its handler.
    const int source = m_sourceLine;
    const int height = GetClientSize().GetHeight();
    const int y = event.GetPosition().y;
    // A release above or below the box gives -1, which Drop refuses. Inside, the line under the
    // pointer is passed on, not the highlighted target, and the drop handler decides what it
    // means.
    const int line = y < 0 || y >= height ? -1 : VirtualHitTest(y);
    EndDrag();
    Drop(source, line);
}

void CBrRrTreeListBox::EndDrag()
{
    m_scrollTimer->Stop();
    m_scroll = 0;
    if (HasCapture())
        ReleaseMouse();
    m_sourceLine = -1;
    m_targetLine = -1;
    SetCursor(wxNullCursor);
    Refresh();
}

// Returns true only when the handler accepted the move. The box is synchronised just in that case,
// since a refused drop leaves the lines as they were.
bool CBrRrTreeListBox::Drop(int sourceLine, int targetLine)
{
    if (noDrag || sourceLine < 0 || targetLine < 0 || sourceLine == targetLine || !onDrop)
        return false;
    if (!onDrop(sourceLine, targetLine))
        return false;
    SyncFromList();
    return true;
}

void CBrRrTreeListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    // A selected line keeps its selection colour even when it is the drop target.
    if (!IsSelected(n) && static_cast<int>(n) == m_targetLine)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(128, 160, 192)));
        dc.DrawRectangle(rect);
        return;
    }
    CPTreeListBox::OnDrawBackground(dc, rect, n);
}

// Gives the left edges of the columns, counted from the right so that the text column takes the
// remaining width. A width of 600 gives 530 for other, 420 for previous and 310 for current. On a
// narrow box the edges stop at 0 instead of turning negative: a width of 200 gives 130, 20 and 0.
void CBrRrTreeListBox::ColumnEdges(int width, int& current, int& previous, int& other)
{
    other = std::max(0, width - kOtherWidth);
    previous = std::max(0, other - kAmountWidth);
    current = std::max(0, previous - kAmountWidth);
}

// Draws the four columns from RowColumns and ignores the text passed in. The edges are counted
// from 0, so the left side of the line's rectangle is added to each of them.
void CBrRrTreeListBox::DrawLineText(wxDC& dc, const wxRect& rect, size_t n, int left, int top,
                                    const std::string&) const
{
    const auto* row = static_cast<const CBrRrMallNodeInfo*>(m_rows.GetNodeAtLine(static_cast<int>(n)));
    if (!row)
        return;
    const std::string columns = CBrRrTreeList::RowColumns(*row);
    int current = 0, previous = 0, other = 0;
    ColumnEdges(rect.GetWidth(), current, previous, other);
    current += rect.GetLeft();
    previous += rect.GetLeft();
    other += rect.GetLeft();
    wxFont font = GetFont();
    // Rows other than account rows are bold at levels 0 and 1, and sum rows also at level 2.
    const bool bold = (row->m_kind != kNodeDocument && row->m_level <= 1) ||
                      (row->m_kind == kNodeSum && row->m_level <= 2);
    if (bold)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(font);
    // A long row text is cut where the first amount column begins. The clipping has to be removed
    // before the amounts are drawn, as they lie outside it. A deep indent past that edge gives
    // width 0, not a negative one.
    dc.SetClippingRegion(wxRect(left, rect.GetTop(), std::max(0, current - left), rect.GetHeight()));
    dc.DrawText(wxString::FromUTF8(Field(columns, 0)), left, top);
    dc.DestroyClippingRegion();
    const auto right = [&](const std::string& text, int edge, int width) {
        const wxString t = wxString::FromUTF8(text);
        dc.DrawText(t, edge + width - dc.GetTextExtent(t).GetWidth(), top);
    };
    right(Field(columns, 1), current, kAmountWidth);
    right(Field(columns, 2), previous, kAmountWidth);
    dc.DrawText(wxString::FromUTF8(Field(columns, 3)), other + 4, top);
}

// ---- the page ---------------------------------------------------------------------

CBrRrMallDlg::CBrRrMallDlg(bool balanceSheet)
    : CTamrellBaseDialog(kTemplateId, false), m_balanceSheet(balanceSheet)
{
    // Created here and not in CreateControls, because the list box is later built on the editor's
    // tree. The callbacks below let the editor ask the page whether changes are allowed and tell
    // it about state changes.
    m_editor = std::make_unique<CBrRrMallEditor>(balanceSheet);
    m_editor->mayChange = [this] { return IsChangeAllowed(); };
    m_editor->digitalClosing = BrRr().digitalFiling;
    m_editor->onViewStateChanged = [this](int oldState, int newState) { OnViewStateChanged(oldState, newState); };
    SetPageCaption(nullptr, true, LoadResString(balanceSheet ? kBalanceTitleId : kIncomeTitleId));
}

CBrRrMallDlg::~CBrRrMallDlg()
{
    // The callback points at this page, so it is cut before the tree is cleared and the members
    // are destroyed.
    m_editor->onViewStateChanged = nullptr;
    m_editor->Tree().ClearLines();
}

void CBrRrMallDlg::OnPagesUpdated()
{
    m_editor->RebuildAndRefill();
    Sync();
}

// Only a change to state 20 matters here: it closes the work page holding the kViewKontrollBalans
// view. If that view is not open, the cast gives null and nothing happens.
void CBrRrMallDlg::OnViewStateChanged(int /*oldState*/, int newState)
{
    if (newState != 20)
        return;
    if (auto* view = dynamic_cast<CDialogView*>(GetPageTable().GetWindow(kViewKontrollBalans)))
        CloseContainingWorkPage(view);
}

void CBrRrMallDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kHeaderTextId, Res(m_balanceSheet ? kBalanceTitleId : kIncomeTitleId)), 0,
               wxALL, 6);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* selection = new wxStaticBoxSizer(wxHORIZONTAL, this, Res(kSelectionId));
    // wxRB_GROUP on the first radio button makes the two exclusive. The second must follow without
    // the flag, or it would begin a group of its own.
    m_all = new wxRadioButton(selection->GetStaticBox(), kAllRadioId, Res(kAllId), wxDefaultPosition,
                              wxDefaultSize, wxRB_GROUP);
    m_used = new wxRadioButton(selection->GetStaticBox(), kUsedRadioId, Res(kUsedId));
    selection->Add(m_all, 0, wxALL, 4);
    selection->Add(m_used, 0, wxALL, 4);
    top->Add(selection, 0, wxALL, 4);
    top->AddStretchSpacer();
    for (const auto& [id, text] : {std::pair{kImportId, kImportTextId}, {kExportId, kExportTextId},
                                   {kExpandAllId, kExpandAllTextId}, {kHeadingsOnlyId, kHeadingsOnlyTextId}})
        top->Add(MakeButton(id, text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    sizer->Add(top, 0, wxEXPAND);

    m_columnHeader = new CColumnHeader(this);
    sizer->Add(m_columnHeader, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_box = new CBrRrTreeListBox(this, m_editor->Tree(), kTreeId);
    // With digital filing the rows cannot be dragged: both the start of a drag and Drop test this
    // flag.
    m_box->noDrag = BrRr().digitalFiling;
    m_box->onDrop = [this](int source, int target) { return m_editor->DropLine(source, target); };
    m_box->SetMinSize(wxSize(600, 300));
    sizer->Add(m_box, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    // The columns are placed from the right edge, so a new width moves them all and the whole
    // heading must be repainted, not just the newly uncovered strip.
    m_columnHeader->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_columnHeader->Refresh();
        event.Skip();
    });

    // The buttons wrap onto a second row on a narrow page.
    auto* buttons = new wxWrapSizer(wxHORIZONTAL);
    for (const auto& [id, text] : {std::pair{kCreateId, kCreateTextId}, {kChangeId, kChangeTextId},
                                   {kLinkRowId, kLinkRowTextId},
                                   {kUpId, kUpTextId}, {kDownId, kDownTextId}, {kDeleteId, kDeleteTextId},
                                   {kUndoId, kUndoTextId}, {kSaveId, kSaveTextId}, {kRoundingId, kRoundingTextId},
                                   {kPreviewId, kPreviewTextId}, {kEnglishPreviewId, kEnglishPreviewTextId},
                                   {kPrintId, kPrintTextId}, {kAbridgedId, kAbridgedTextId}})
        buttons->Add(MakeButton(id, text), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 2);
    SetSizer(sizer);
    // The radio buttons' ids are themselves commands, with their own cases in RunCommand.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { RunCommand(event.GetId()); });
    // Right-click on a line: that line's row commands.
    m_box->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        wxPoint point = event.GetPosition();
        point = point == wxDefaultPosition ? wxPoint(0, 0) : m_box->ScreenToClient(point);
        const int line = m_box->VirtualHitTest(point.y);
        if (line != wxNOT_FOUND)
            m_box->SetSelection(line);
        ShowContextMenu(point);
    });
    // The row menu's keys on letters outside ASCII (Ctrl+Ö "Översätt ..."),
    // which the toolkit's accelerators cannot take, on the list's row.
    m_box->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const SShortcutKey pressed{event.RawControlDown(), event.ShiftDown(), event.AltDown(),
                                   static_cast<char32_t>(event.GetUnicodeKey())};
        // The items are built anew for each key press, so a key works only while its command is
        // offered for the selected row. A match returns without Skip, and the key goes no further.
        for (const STemplateMenuItem& item : ContextMenuItems())
            if (shortcuts::IsWideShortcutOf(item.text, pressed))
            {
                // The press runs its command here only, not in the frame's handling too.
                if (TakeKeyPress(event))
                    RunCommand(item.command);
                return;
            }
        event.Skip();
    });
    // The view's commands that the frame's menu and keys hand the page.
    for (const int command : {kCreateId, kChangeId, kDeleteId})
    {
        // These commands take another way than the page's own buttons: a button goes to
        // RunCommand, while the frame's menu and keys go to m_viewCommands.run, and only if the
        // enabled rule says yes at that moment. An unset rule gives no value and counts as no.
        BindCommand(*this, command, [this, command] {
            if (m_viewCommands.run && IsCommandEnabled(command).value_or(false))
                m_viewCommands.run(command);
        });
    }
    for (const int command : {kTemplateRowCommand, kTemplateLinkRowCommand, kTemplateTranslateCommand,
                              kPlacePrevRoundingId, kRemoveRoundingId, kExpandBranchId, kFirstLineId, kFirstLineId + 1, kFirstLineId + 2, kLastLineId})
    {
        BindCommand(*this, command, [this, command] { RunCommand(command); });
    }
}

// Fits the buttons to the statement's form: the preview button's text follows the abridged
// setting, and the abridged button shows only for an abridged income statement. Layout comes last
// because shown and hidden buttons change how the rows wrap.
void CBrRrMallDlg::ApplyStatementForm()
{
    const bool abridged = m_balanceSheet ? BrRr().abridgedBalance : BrRr().abridgedIncome;
    const int previewText = !abridged ? kPreviewTextId
                            : m_balanceSheet ? kAbridgedBrPreviewTextId
                                             : kAbridgedRrPreviewTextId;
    if (wxButton* preview = GetButton(kPreviewId))
        preview->SetLabel(Res(previewText));
    const auto offer = [this](int command, bool offered) {
        wxButton* button = GetButton(command);
        if (!button)
            return;
        // The focus is moved on before the button is hidden, so that the keyboard is not left on
        // an invisible control.
        if (!offered && button->HasFocus())
            button->Navigate();
        button->Show(offered);
        button->Enable(offered);
    };
    offer(kAbridgedId, !m_balanceSheet && abridged);
    offer(kEnglishPreviewId, IsEnglishTranslationAvailable());
    Layout();
}

// Builds the commands for the selected row, used both by the right-click menu and by the key
// handler, so an item added here reaches both. The root row gets the removal of rounding
// differences but not the placing, and the end row gets neither.
std::vector<STemplateMenuItem> CBrRrMallDlg::ContextMenuItems()
{
    if (m_box && m_box->GetSelection() != wxNOT_FOUND)
        m_editor->Tree().SetSelectedLine(m_box->GetSelection());
    std::vector<STemplateMenuItem> items = TemplateContextMenuItems(m_editor->Selected(), IsEnglishTranslationAvailable());
    // The rounding differences: last year's on this row (an account row's
    // heading), or all of the statement's removed.
    if (const CBrRrMallNodeInfo* row = m_editor->Selected(); row && row->m_kind != kNodeEnd)
    {
        if (row->m_kind != kNodeRoot)
            items.push_back({"Placera föregående års avrundningsdifferens här", kPlacePrevRoundingId});
        items.push_back({"Ta bort avrundningsdifferenser ...", kRemoveRoundingId});
    }
    return items;
}

void CBrRrMallDlg::ShowContextMenu(const wxPoint& point)
{
    CRButtonMenu& menu = BeginContextMenu(m_box, point.x, point.y);
    for (const STemplateMenuItem& item : ContextMenuItems())
        menu.AddItem(item.text, item.command, true, this);
    if (menu.GetItemCount() > 0)
        menu.TrackMenu();
}

void CBrRrMallDlg::SetEditAccount(EditAccount edit)
{
    EditAccountHandler() = std::move(edit);
}

CBrRrMallDlg::EditAccount& CBrRrMallDlg::EditAccountHandler()
{
    // One handler serves all pages of the class. As a static inside the function it is built at
    // first use, so it can be set at any time, also before a page exists.
    static EditAccount handler;
    return handler;
}

// Account rows only give a message, headings and sums open the translation dialog, and other rows
// are passed over. The change is recorded only when the dialog reports one; RunCommand then marks
// the page modified.
void CBrRrMallDlg::TranslateSelected()
{
    CBrRrMallNodeInfo* row = m_editor->Selected();
    if (!row)
        return;
    if (row->m_kind == kNodeDocument)
    {
        PMessageBoxInfo(LoadResString(kAccountsNotTranslatedId), std::string("OK"));
        return;
    }
    if (!(row->IsHeading() || row->m_kind == kNodeSum))
        return;
    if (RunTranslateDialog(row, this, true))
        m_editor->RecordChange();
}

// The base call comes first because the radio buttons are used right after it. SetValue sends no
// event in wxWidgets, so setting the button does not run its command, and the lines are filled
// here instead.
bool CBrRrMallDlg::OnInitDialog()
{
    const bool ok = CTamrellBaseDialog::OnInitDialog();
    ApplyStatementForm();
    (BrRr().showAllRows ? m_all : m_used)->SetValue(true);
    m_editor->RefillLines();
    Sync();
    // The import waits until the page is shown.
    CallAfter(&CBrRrMallDlg::ImportOnOpen);
    return ok;
}

// Brings the page up to date without the full rebuild of OnPagesUpdated. The box is repainted
// explicitly, since amounts may differ while the lines stay the same.
void CBrRrMallDlg::RefreshPage()
{
    RefreshAccountRowsIfMappingChanged(m_balanceSheet);
    m_editor->RefillLines();
    Sync();
    if (m_box)
        m_box->Refresh();
}

// When the page was opened in order to import, a refused, cancelled or failed import closes it
// again.
void CBrRrMallDlg::ImportOnOpen()
{
    if (m_importOnOpen && !Import())
        EndDialog(wxID_CANCEL);
}

void CBrRrMallDlg::Sync()
{
    if (m_box)
        m_box->SyncFromList();
}

wxButton* CBrRrMallDlg::MakeButton(int command, int textId)
{
    // Window ids stop below 32767; the commands above keep their own.
    auto* button = new wxButton(this, command < 32767 ? command : wxID_ANY, Res(textId));
    button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { RunCommand(command); });
    // Filed under the command and not the window id, which may be wxID_ANY.
    m_buttons[command] = button;
    return button;
}

// An enabled answer of false still means that the page wants the command; only no answer at all
// leaves it to others.
bool CBrRrMallDlg::WantsCommand(int id)
{
    return IsCommandEnabled(id).has_value();
}

// Gives three answers: no value when the command is not one of the three or no rule is set,
// otherwise the rule's yes or no.
std::optional<bool> CBrRrMallDlg::IsCommandEnabled(int id)
{
    if (!m_viewCommands.enabled || (id != kCreateId && id != kChangeId && id != kDeleteId))
        return std::nullopt;
    // The list box's selection is the one the rule looks at.
    if (m_box && m_box->GetSelection() != wxNOT_FOUND)
        m_editor->Tree().SetSelectedLine(m_box->GetSelection());
    return m_viewCommands.enabled(id);
}

void CBrRrMallDlg::RunCommand(int id)
{
    // The list box's selection is the editor's.
    if (m_box && m_box->GetSelection() != wxNOT_FOUND)
        m_editor->Tree().SetSelectedLine(m_box->GetSelection());
    // A case that ends with break goes on to the modified mark and Sync below; one that returns
    // skips both. A new command that changes rows must therefore end with break.
    switch (id)
    {
    case kUpId: m_editor->MoveSelected(false); break;
    case kDownId: m_editor->MoveSelected(true); break;
    case kDeleteId: m_editor->DeleteSelected(); break;
    case kUndoId: m_editor->Undo(); break;
    case kSaveId: m_editor->Save(); break;
    case kExpandAllId: m_editor->ExpandAll(); break;
    case kHeadingsOnlyId: m_editor->HeadingsOnly(); break;
    case kAllRadioId: m_editor->SetShowAllRows(true); break;
    case kUsedRadioId: m_editor->SetShowAllRows(false); break;
    case kPreviewId: Preview(false); return;
    case kEnglishPreviewId:
        if (IsEnglishTranslationAvailable())
            Preview(true);
        return;
    case kExpandBranchId:
        if (CBrRrMallNodeInfo* row = m_editor->Selected())
            m_editor->Tree().ExpandSubtree(row);
        break;
    case kFirstLineId:
    case kFirstLineId + 1:
    case kFirstLineId + 2:
    case kLastLineId:
    {
        // First, previous, next, last: the tree list numbers them 0, 2, 1, 3.
        static constexpr int kHow[] = {0, 2, 1, 3};
        if (m_box)
            m_box->SetFocus();
        // The four line commands must have consecutive ids, because the difference is the index.
        // kFirstLineId + 1 picks kHow[1], which is 2, the previous line.
        m_editor->Tree().MoveSelection(kHow[id - kFirstLineId]);
        break;
    }
    case kPrintId:
    {
        auto job = std::make_unique<CPrintHandler>();
        auto print = std::make_unique<CBrRrTreeListPrint>(m_editor->Tree());
        // The hook takes the plain pointer before the next line moves the ownership into the job;
        // afterwards print is null.
        job->AddHeaderHookA(print.get(), 0);
        job->AddOwnedPrintData(std::move(print), 0);
        job->SetPreview(1);
        if (!job->PreparePrinterPages(job->GetFirstPage(), job->GetLastPage()))
            return;
        CModalPreviewDlg::Run(this, std::move(job));
        return;
    }
    case kImportId: Import(); break;
    case kCreateId: RunRowDialog(this, *m_editor, nullptr); break;
    case kLinkRowId: RunRowLinkDialog(this, *m_editor); break;
    case kAbridgedId:
    {
        // Asked before the dialog opens, because the dialog stores the print format at once and
        // not first on OK.
        if (!IsChangeAllowed())
            break;
        // The print format is stored at once and stays when the dialog is cancelled.
        bool printChanged = false;
        const int result = CBaseDialog::RunModal(this, [&printChanged] {
            auto* dialog = new CForkortadRRDlg;
            dialog->TellPrintChangeTo(&printChanged);
            return dialog;
        });
        if (result == wxID_OK || printChanged)
            m_editor->RecordChange();
        break;
    }
    case kTemplateRowCommand:
        if (CBrRrMallNodeInfo* row = m_editor->Selected(); row && row->m_kind == kNodeDocument)
        {
            // An account row stands for its account.
            if (EditAccountHandler() && EditAccountHandler()(this, std::atoi(row->m_text.c_str())))
                m_editor->SetViewState(20);
            break;
        }
        // Rows other than account rows are edited in the row dialog, just as with kChangeId, which
        // itself passes over account rows and the end row.
        [[fallthrough]];
    case kChangeId:
        if (CBrRrMallNodeInfo* row = m_editor->Selected(); row && row->m_kind != kNodeDocument && row->m_kind != kNodeEnd)
            RunRowDialog(this, *m_editor, row);
        break;
    case kExportId: Export(); return;
    case kTemplateTranslateCommand: TranslateSelected(); break;
    case kRoundingId:
        RunRoundingDialog(this, *m_editor);
        m_editor->RefillLines();
        break;
    case kPlacePrevRoundingId:
        if (PlacePreviousYearDifference(*m_editor))
            m_editor->RefillLines();
        break;
    case kRemoveRoundingId:
        if (RemoveRoundingDifferences(*m_editor))
            m_editor->RefillLines();
        break;
    default: return;
    }
    if (m_editor->changed)
        SetModified(true);
    Sync();
}

// Prints from a separate list filled from the editor's rows. The list is declared before the job,
// so it still exists when the job is destroyed.
void CBrRrMallDlg::Preview(bool english)
{
    auto copy = std::make_shared<CBrRrTreeNodePtrList>();
    copy->CopyFrom(m_editor->List());
    const int flags = PreviewPrintFlags(m_balanceSheet, m_balanceSheet ? BrRr().abridgedBalance : BrRr().abridgedIncome,
                                        english);
    // This flag lies in the shared print context. It must be set before the print is built and
    // cleared on every way out, so an early return added between here and the reset would leave it
    // on for later prints.
    BrRrPrintContext().editorPreview = true;
    auto job = std::make_unique<CPrintHandler>();
    auto print = std::make_unique<CBrRrPrint>(*copy, flags);
    job->AddHeaderHookA(print.get(), 0);
    job->AddOwnedPrintData(std::move(print), 0);
    // The pages are laid out before the preview shows them.
    job->SetPreview(1);
    if (job->PreparePrinterPages(job->GetFirstPage(), job->GetLastPage()))
        CModalPreviewDlg::Run(this, std::move(job));
    BrRrPrintContext().editorPreview = false;
    m_editor->RefillLines();
    Sync();
}

namespace
{
// Shared by all pages, like the account handler above. While it is empty, OnOK goes on without a
// check.
CBrRrMallDlg::TemplateCheck& InstalledTemplateCheck()
{
    static CBrRrMallDlg::TemplateCheck check;
    return check;
}

CBrRrMallDlg::LeaveFindings& InstalledLeaveFindings()
{
    static CBrRrMallDlg::LeaveFindings findings;
    return findings;
}

constexpr int kLeaveQuestionId = 27403;
} // namespace

void CBrRrMallDlg::SetLeaveFindings(LeaveFindings findings)
{
    InstalledLeaveFindings() = std::move(findings);
}

// Returns 1 when there are findings and 0 otherwise. The old findings are cleared first, so that
// AskLeaveAnyway does not ask about an earlier check when this one stops early. The findings are
// collected only in state 20 and with a handler installed.
int CBrRrMallDlg::CheckPage()
{
    m_leaveFindings.clear();
    const LeaveFindings& findings = InstalledLeaveFindings();
    if (!findings || m_editor->viewState != 20)
        return 0;
    wxBusyCursor wait;
    m_leaveFindings = findings(m_balanceSheet);
    return m_leaveFindings.empty() ? 0 : 1;
}

bool CBrRrMallDlg::AskLeaveAnyway()
{
    if (m_leaveFindings.empty())
        return true;
    std::string text;
    // The line break goes before each finding but the first, so "A" and "B" become two lines with
    // no empty line at the end.
    for (const std::string& finding : m_leaveFindings)
        text += (text.empty() ? "" : "\r\n") + finding;
    return AskWarningBox(FormatResArgs(kLeaveQuestionId, text), MB_YESNO) == IDYES;
}

void CBrRrMallDlg::SetTemplateCheck(TemplateCheck check)
{
    InstalledTemplateCheck() = std::move(check);
}

// A failed template check returns before the base class is called, and the page stays open. The
// appendix links are refreshed last, once the base class has handled OK.
void CBrRrMallDlg::OnOK()
{
    const TemplateCheck& check = InstalledTemplateCheck();
    if (check)
    {
        wxBusyCursor wait;
        if (!check(m_balanceSheet, this))
            return;
    }
    CTamrellBaseDialog::OnOK();
    if (BrRr().refreshAppendixLinks)
        BrRr().refreshAppendixLinks(0);
}

// Answer 1 ends the page directly with wxID_OK, not by way of OnOK, and -1 cancels it in the usual
// way. Any other answer leaves the page open.
void CBrRrMallDlg::OnCancel()
{
    const int answer = m_editor->AskOnCancel();
    if (answer == 1)
        EndDialog(wxID_OK);
    else if (answer == -1)
        CTamrellBaseDialog::OnCancel();
}

void CBrRrMallDlg::Export()
{
    if (!MayTransferTemplates(true))
        return;
    if (PMessageBoxWarning(LoadResString(kExportQuestionId), LoadResString(kExportButtonsId), 1, 2) != 1)
        return;
    bool br = false, rr = false;
    if (!ChooseTemplates(this, true, br, rr))
        return;
    ExportChosenTemplates(br, rr);
}

void CBrRrMallDlg::ExportChosenTemplates(bool br, bool rr)
{
    // An income statement by function is not written to template files.
    if (rr && BrRr().functionDividedIncome)
    {
        PMessageBoxWarning(LoadResString(kFunctionDividedWarningId), std::string("OK"));
        // Only the income statement is dropped; a balance sheet chosen along with it is still
        // exported.
        rr = false;
    }
    // The name carries the company of the start data, as the program's
    // other exported files do.
    const std::string name = DefaultExportFileName(br, rr, CAppSettings::Get().GetCompanyNameForFileName());
    // An empty proposed name ends the export before a file dialog is shown.
    if (name.empty())
        return;
    IFileDialogPresenter* chooser = GetFileDialogPresenter();
    if (!chooser)
        return;
    CFileDialogRequest request = MakeFileDialogRequest(false, "*.mal", name, LoadResString(kFileFilterId),
                                                       CAppSettings::Get().GetCommonFilesFolder());
    request.caption = LoadResString(kExportTitleId);
    if (chooser->ChooseFile(request))
        ExportTemplates(request.path, br, rr);
}

// Returns true only when templates were really taken in. ImportOnOpen relies on this: each false,
// also from a cancelled file dialog, makes it close the page.
bool CBrRrMallDlg::Import()
{
    if (!MayTransferTemplates(false))
        return false;
    std::string path;
    if (PMessageBoxInfo(LoadResString(kImportQuestionId), LoadResString(kImportButtonsId), 1, 3) == 2)
        path = BrRr().templateFolder + StandardTemplateFileName();
    else
    {
        IFileDialogPresenter* chooser = GetFileDialogPresenter();
        if (!chooser)
            return false;
        CFileDialogRequest request = MakeFileDialogRequest(true, "*.mal", std::string("*.mal"),
                                                           LoadResString(kFileFilterId),
                                                           CAppSettings::Get().GetCommonFilesFolder());
        request.caption = LoadResString(kImportTitleId);
        if (!chooser->ChooseFile(request))
            return false;
        path = request.path;
    }
    std::string warning;
    // The file is tested before its sections are read, so an incompatible one gives its warning
    // and changes nothing.
    if (!CheckImportCompatibility(path, warning))
    {
        PMessageBoxWarning(warning, std::string("OK"));
        return false;
    }
    bool br = false, rr = false;
    TemplateFileSections(path, br, rr);
    // A file with both templates asks which of them to take.
    if (br && rr && !ChooseTemplates(this, false, br, rr))
        return false;
    if (!ImportTemplates(*m_editor, path, br, rr))
        return false;
    // Set only after a successful import, so the earlier ways out leave it as it was.
    m_imported = true;
    return true;
}
