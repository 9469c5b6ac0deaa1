/*
 * Shows a block's page in a scrolled view, lets its cells be edited, and puts the view in a frame
 * with menus, zoom and splitting. Mouse positions are converted from client pixels to layout units
 * and handed with the keys to the document, which moves the focus between cells. The page itself
 * is painted through cairo, while check boxes and buttons are real child controls that are remade
 * when the zoom changes. The two panes of a split frame share one block and one document but have
 * an editor each. A view registers with the document when made and must be destroyed while the
 * document still lives.
 */
#include "blocks/view/blk_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

#include <cairo.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/document/blk_view_rules.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/render/blk_print_device.h"
#include "print/cairo_dc.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/help_request.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "blocks/view/blocks_texts.h"
#include "blocks/view/blk_split_box.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
// The screen counts as 96 dots per inch whatever the monitor reports. Fonts, page building and
// drawing have to agree on this value; the zoom is applied on top of it.
constexpr int kScreenDpi = 96;
// Pixels in one scroll unit, in both directions. Scroll and GetViewStart count in these units, so
// a pixel position is divided by it first: pixel 250 is unit 25.
constexpr int kScrollStep = 10;
}

// Starts hidden, as a one-pixel field outside the view. Tab and Enter are asked for so that they
// reach the key handler instead of moving the focus or pressing a default button.
CBlkCellEdit::CBlkCellEdit(wxWindow* parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(-10, -10), wxSize(1, 1),
                 wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER | wxBORDER_NONE)
{
    wxTextCtrl::Hide();
}

std::string CBlkCellEdit::GetText() const
{
    return GetValue().utf8_string();
}

// Replaces the text without sending a change event and keeps the modified flag as it was.
// ChangeValue marks the field as unmodified, so without restoring the flag, typed text would look
// untouched to GiveUpTypedText.
void CBlkCellEdit::SetText(const std::string& text)
{
    const bool modified = wxTextCtrl::IsModified();
    ChangeValue(wxString::FromUTF8(text));
    SetModified(modified);
}

void CBlkCellEdit::SetModified(bool modified)
{
    if (modified)
        MarkDirty();
    else
        DiscardEdits();
}

// Each edge is converted on its own and the size is the difference, so two cells that share a
// layout edge share its pixel edge too. A width or height that rounds to nothing becomes 1. The
// result is right only if the origin and zoom were set after the last scroll or zoom, as
// PlaceEditor does.
wxRect CBlkCellEdit::ClientRect(const BlkRect& rect) const
{
    const int left = BlkLayoutToClient(rect.left, m_origin.x, m_zoom);
    const int top = BlkLayoutToClient(rect.top, m_origin.y, m_zoom);
    const int right = BlkLayoutToClient(rect.right, m_origin.x, m_zoom);
    const int bottom = BlkLayoutToClient(rect.bottom, m_origin.y, m_zoom);
    return wxRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

// Opens the field over a cell. The layout rectangle is kept, not the pixels, so that PlaceEditor
// can work out the position again after a scroll or a zoom.
void CBlkCellEdit::Place(const BlkRect& rect, bool, int, int, int style, int limit)
{
    m_rect = rect;
    SetEditable((style & kBlkEditReadOnly) == 0);
    // A limit of 0 or less becomes 0, which for the toolkit means no limit.
    SetMaxLength(limit > 0 ? static_cast<unsigned long>(limit) : 0);
    SetSize(ClientRect(rect));
    Show();
}

// The kept rectangle moves off the page as well, so that placing the hidden field again does not
// put it back over its former cell. The cell number is left as it is.
void CBlkCellEdit::Hide()
{
    m_rect = {-10, -10, 1, 1};
    SetSize(-10, -10, 1, 1);
    wxTextCtrl::Hide();
}

void CBlkCellEdit::TakeFocus(bool selectAll)
{
    // A message box the cell asked closes onto the main window: the cell's
    // window comes forward again, so that the next key is the cell's.
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
        window && window->IsShown() && !window->IsActive())
        window->Raise();
    SetFocus();
    // Selected text is replaced by the next typed character; with the caret at the end, typing
    // continues the text.
    if (selectAll)
        SelectAll();
    else
        SetInsertionPointEnd();
}

// An empty field gives false, although its selection from 0 to 0 would otherwise match the whole
// text.
bool CBlkCellEdit::IsWholeTextSelected() const
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    return from == 0 && to == GetLastPosition() && to > 0;
}

bool CBlkCellEdit::HasSelection() const
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    return to > from;
}

// The editor is made before the handlers are bound, since several of them place it. Registering
// with the document comes last, once the editor and the cell controls exist.
CBlkView::CBlkView(wxWindow* parent, CBlkData& block, CBlkDocument& document)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      m_block(block), m_document(document)
{
    // The system does not erase the background before a paint, which avoids flicker; OnPaint fills
    // it itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_fonts.Create(kDescrScreen, kScreenDpi);
    m_editor = new CBlkCellEdit(this);
    UpdateVirtualSize();
    CreateCellControls();
    SetScrollRate(kScrollStep, kScrollStep);
    Bind(wxEVT_PAINT, &CBlkView::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBlkView::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CBlkView::OnRightDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CBlkView::OnContextMenu, this);
    Bind(wxEVT_SIZE, &CBlkView::OnSize, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CBlkView::OnScrolled, this);
    m_editor->Bind(wxEVT_KEY_DOWN, &CBlkView::OnEditorKey, this);
    document.AddView(this);
}

CBlkView::~CBlkView()
{
    m_document.RemoveView(this);
}

// Turns a button's layout text into the caption it shows; the first matching form decides. A lone
// "#" or "#-" becomes a return arrow, "b_name:Text" becomes "Text", and "b_name" without a colon
// gives an empty caption. Text without a known mark is kept whole.
std::string CBlkView::ButtonCaption(const std::string& text)
{
    if (text == "#" || text == "#-")
        return "\xE2\x86\xB5";
    if (text.rfind("b_", 0) == 0)
    {
        const std::size_t colon = text.find(':');
        return colon == std::string::npos ? std::string() : text.substr(colon + 1);
    }
    // The pound sign takes two bytes in UTF-8 and the letter one, so three bytes are cut:
    // "£ASpara" leaves "Spara", and "£A" alone leaves nothing.
    if (text.rfind("\xC2\xA3", 0) == 0) // the round buttons: the pound sign and a letter
        return text.size() > 3 ? text.substr(3) : std::string();
    // These marks differ in length, one byte for the first and two for the others, so the cut is
    // measured from the mark. One mark at most is removed, because the first match returns.
    for (const char* mark : {">", "\xC2\xA7", "\xC2\xA4"})
        if (text.rfind(mark, 0) == 0)
            return text.substr(std::string(mark).size());
    return text;
}

// The controls are children of the view and would stay on screen if they were just dropped from
// the list. A zoom of 0 is below what SetZoom lets through, so the next InvalidateAll sees a
// difference and makes the controls again.
void CBlkView::DestroyCellControls()
{
    for (const auto& [cell, control] : m_controls)
        control->Destroy();
    m_controls.clear();
    m_controlsZoom = 0;
}

// If several controls belong to the same cell, the one made first is returned.
wxWindow* CBlkView::FindCellControl(int cell) const
{
    for (const auto& [id, control] : m_controls)
        if (id == cell)
            return control;
    return nullptr;
}

// Gives -1 for a window that is not one of the cell controls, such as the editor.
int CBlkView::CellOfControl(const wxWindow* control) const
{
    for (const auto& [id, window] : m_controls)
        if (window == control)
            return id;
    return -1;
}

bool CBlkView::FocusControl(int cell)
{
    wxWindow* control = FindCellControl(cell);
    if (!control)
        return false;
    control->SetFocus();
    return true;
}

// Changes just what the box shows. SetValue sends no event, so the handler that writes to the
// block and recalculates does not run. A cell with a button or without a control is passed over.
void CBlkView::SetControlCheck(int cell, bool checked)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(FindCellControl(cell)))
        box->SetValue(checked);
}

// Makes the check boxes and buttons of the description's first page anew, at the current scroll
// position and zoom. The old ones go first, so a block without a description or page ends up with
// none.
void CBlkView::CreateCellControls()
{
    DestroyCellControls();
    CBlkDescr* descr = m_block.GetDescr();
    BlkPage* page = descr ? descr->GetPage(0) : nullptr;
    if (!page)
        return;
    // Children are placed in client pixels, so the scroll origin has to enter the conversion.
    // Without it, controls made after a scroll would lie away from their cells.
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    for (const BlkPageItem& item : page->items)
    {
        if (item.cell <= 0 || m_block.IsItemHidden(item.section))
            continue;
        const int left = BlkLayoutToClient(item.left, origin.x, m_zoom);
        const int top = BlkLayoutToClient(item.top, origin.y, m_zoom);
        const int right = BlkLayoutToClient(item.right, origin.x, m_zoom);
        const int bottom = BlkLayoutToClient(item.bottom, origin.y, m_zoom);
        wxWindow* control = nullptr;
        // Of the text items, those with bit 4 in extraFlags become check boxes; the others get no
        // control here.
        if (item.kind == kItemText && (item.extraFlags & 4))
        {
            // The zoom is expressed as a resolution: 150 percent gives 144 dots per inch, and 33
            // percent gives 31 after the integer division.
            const int dpi = kScreenDpi * m_zoom / 100;
            const int cell = item.cell;
            // The square alone, without a label beside it: a wider control
            // would lie over the line on the right of a narrow cell.
            auto* box = new wxCheckBox(this, wxID_ANY, wxString(),
                                       wxPoint(left + 1, bottom - BlkCheckBoxHeight(dpi) - 1),
                                       wxSize(BlkCheckBoxWidth(dpi), BlkCheckBoxHeight(dpi)));
            // A text starting with J or j means ticked; an empty text or one starting otherwise
            // means not ticked.
            const std::string text = m_block.GetCellText(item.cell);
            box->SetValue(!text.empty() && (text[0] == 'J' || text[0] == 'j'));
            // The toolkit has already changed the box when this runs, so a refused click has to
            // turn it back. An accepted one is stored first, so that the recalculation works with
            // the new value.
            box->Bind(wxEVT_CHECKBOX, [this, box, cell](wxCommandEvent&) {
                if (!m_block.MayEdit(cell, 0))
                {
                    box->SetValue(!box->GetValue());
                    wxBell();
                    return;
                }
                m_block.SetCheck(cell, box->GetValue());
                m_block.RecalculateAfterEdit(cell, true);
            });
            control = box;
        }
        else if (item.kind == kItemButton)
        {
            // Copied because the handler runs long after this loop and must not depend on the page
            // item.
            const int cell = item.cell;
            // At a small zoom a button could shrink to nothing; 8 pixels each way leaves something
            // to click.
            auto* button = new wxButton(this, wxID_ANY, wxString::FromUTF8(ButtonCaption(page->Text(item.text))),
                                        wxPoint(left, top), wxSize(std::max(8, right - left), std::max(8, bottom - top)),
                                        wxBU_EXACTFIT);
            wxFont font = button->GetFont();
            const int fontIndex = BlkButtonFont(item.font, m_zoom, screenWidth);
            // The font grows with the zoom and is reduced by 15 percent for font indexes 6 and 0.
            // A 10 point font at 150 percent becomes 15 points, or 12.75 with one of those
            // indexes.
            font.SetFractionalPointSize(font.GetFractionalPointSize() * m_zoom / 100.0
                                        * (fontIndex == 6 || fontIndex == 0 ? 0.85 : 1.0));
            button->SetFont(font);
            // RoutesButtonAsCommand is asked first; the click goes to OnCellCommand if the answer
            // is false.
            button->Bind(wxEVT_BUTTON, [this, cell](wxCommandEvent&) {
                if (!m_block.RoutesButtonAsCommand(cell))
                    m_block.OnCellCommand(cell);
            });
            control = button;
        }
        if (control)
            m_controls.emplace_back(item.cell, control);
    }
    // Reached just when there is a page. Without one the value stays 0, and the next InvalidateAll
    // tries again.
    m_controlsZoom = m_zoom;
}

// The scroll range is the page's extent at the current zoom plus 20 pixels each way. Without a
// description just those 20 pixels remain, and a size that has not changed is not set again.
void CBlkView::UpdateVirtualSize()
{
    int width = 0;
    int height = 0;
    if (CBlkDescr* descr = m_block.GetDescr())
        descr->GetExtent(width, height);
    const wxSize wanted(BlkLayoutToClient(width, 0, m_zoom) + 20, BlkLayoutToClient(height, 0, m_zoom) + 20);
    if (GetVirtualSize() != wanted)
        SetVirtualSize(wanted);
}

// Brings the scroll range up to date before the repaint, since the page's extent may have changed.
// The controls are remade if they were made for another zoom; at the same zoom the existing ones
// stay.
void CBlkView::InvalidateAll()
{
    UpdateVirtualSize();
    if (m_controlsZoom != m_zoom)
        CreateCellControls();
    Refresh();
}

// The part of the page now in the window, in layout units. It holds until the next scroll, zoom or
// change of size.
BlkRect CBlkView::GetVisibleRect() const
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize size = GetClientSize();
    return {BlkClientToLayout(0, origin.x, m_zoom), BlkClientToLayout(0, origin.y, m_zoom),
            BlkClientToLayout(size.x, origin.x, m_zoom), BlkClientToLayout(size.y, origin.y, m_zoom)};
}

// Takes layout units. The division rounds down to a whole scroll step, so the point may end up to
// 9 pixels inside the window: pixel 257 scrolls to 250.
void CBlkView::ScrollTo(int x, int y)
{
    Scroll(BlkLayoutToClient(x, 0, m_zoom) / kScrollStep, BlkLayoutToClient(y, 0, m_zoom) / kScrollStep);
    PlaceEditor();
    Refresh();
}

// Borrows the editor's conversion, whose origin and zoom must be brought up to date first.
void CBlkView::InvalidateRect(const BlkRect& rect)
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    m_editor->SetOrigin(origin);
    m_editor->SetZoom(m_zoom);
    const wxRect at = m_editor->ClientRect(rect);
    // Takes in one pixel more on the left and top and two more on the right and bottom, so that
    // lines drawn on the cell's edge are repainted too.
    RefreshRect(wxRect(at.x - 1, at.y - 1, at.width + 3, at.height + 3));
}

// Has to follow whatever scrolls the page or changes the zoom, or the field stays where its cell
// used to be. The origin and zoom are set even with no cell open (-1), so that they are current
// for the next one.
void CBlkView::PlaceEditor()
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    m_editor->SetOrigin(origin);
    m_editor->SetZoom(m_zoom);
    if (m_editor->GetCell() != -1)
        m_editor->SetSize(m_editor->ClientRect(m_editor->GetLayoutRect()));
}

void CBlkView::SetZoom(int percent)
{
    // A zoom of 5 becomes 10 and one of 1000 becomes 800. If the result equals the present zoom,
    // nothing is remade.
    percent = std::clamp(percent, 10, 800);
    if (percent == m_zoom)
        return;
    // The new value is stored before the rest, because the scroll range, the controls and the
    // editor are computed from it. The range comes next, since changing it may move the scroll
    // position from which the other two are placed.
    m_zoom = percent;
    UpdateVirtualSize();
    CreateCellControls();
    PlaceEditor();
    Refresh();
}

void CBlkView::SetZoomMode(int mode)
{
    m_zoomMode = mode;
    ApplyZoomMode();
}

void CBlkView::ApplyZoomMode()
{
    int width = 0;
    int height = 0;
    if (CBlkDescr* descr = m_block.GetDescr())
        descr->GetExtent(width, height);
    const wxSize client = GetClientSize();
    // When the computed zoom equals the present one, SetZoom returns at once, so repeated size
    // events do not remake the controls.
    SetZoom(BlkZoomForMode(m_zoomMode, m_zoom, client.x, client.y, width, kScreenDpi));
}

void CBlkView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Put off until the size event is done: a new zoom changes the scroll range and may show or
    // hide scroll bars, which changes the size again. A fixed zoom does not depend on the window.
    if (m_zoomMode != kBlkZoomFixed)
        CallAfter([this] { ApplyZoomMode(); });
}

// Returns true when the key is used up here and false when the editor should still get it. Left,
// Right, Esc, Delete and plain Home and End belong to the editor, but first bring the current cell
// into view, so that the user sees what the key acts on.
bool CBlkView::OnKeyNavigate(int key, bool control)
{
    CBlkDescr* descr = m_block.GetDescr();
    // The modes used below are 0 for Ctrl+Home, 1 for Ctrl+End, 2 for Down and 3 for Up. The key
    // counts as used even when there is no cell to go to.
    auto focus = [&](int mode) {
        const int cell = descr ? descr->NextCell(&m_block, m_current, mode) : -1;
        if (cell > 0)
            m_document.FocusCell(*this, cell, true);
        return true;
    };
    switch (key)
    {
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    {
        // A page is four fifths of the window's height, so that part of the old view stays in
        // sight: 600 pixels give 480, which is 48 scroll steps.
        const int page = GetClientSize().y * 4 / 5 / kScrollStep;
        int x = 0;
        int y = 0;
        GetViewStart(&x, &y);
        Scroll(x, std::max(0, y + (key == WXK_PAGEUP ? -page : page)));
        PlaceEditor();
        // With Ctrl the page just scrolls and the current cell keeps the focus; without it the
        // document moves the focus to a cell now in view.
        if (!control)
            m_document.FocusFirstVisibleCell(*this, key == WXK_PAGEUP ? 1 : -1);
        return true;
    }
    case WXK_HOME:
    case WXK_END:
        if (control)
            return focus(key == WXK_HOME ? 0 : 1);
        m_document.EnsureCurrentCellVisible(*this);
        return false;
    case WXK_UP:
    case WXK_DOWN:
        // Ctrl with an arrow scrolls by one step of 10 pixels and leaves the current cell alone.
        if (control)
        {
            int x = 0;
            int y = 0;
            GetViewStart(&x, &y);
            Scroll(x, std::max(0, y + (key == WXK_UP ? -1 : 1)));
            PlaceEditor();
            return true;
        }
        return focus(key == WXK_UP ? 3 : 2);
    case WXK_ESCAPE:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_DELETE:
        m_document.EnsureCurrentCellVisible(*this);
        return false;
    default: return false;
    }
}

// Gives the help id of the current cell, also when it is merely shown as a number. It gives 0, and
// shows nothing, when the cell has no help.
long CBlkView::ShowHelp()
{
    const long id = m_block.GetHelpContext(m_current);
    if (id == 0)
        return 0;
    // With Scroll Lock on the id is shown instead of the help.
    if (wxGetKeyState(WXK_SCROLL))
    {
        std::string text = LoadResString(kStrHelpId);
        // The resource text carries a printf placeholder, which is filled in by replacement; a
        // text without it is shown unchanged.
        if (const std::size_t at = text.find("%ld"); at != std::string::npos)
            text.replace(at, 3, std::to_string(id));
        ShowInfoBox(text);
    }
    else if (CAppMainFrame* frame = GetAppMainFrame())
        frame->ShowHelp(static_cast<unsigned long>(id), kHelpContext);
    return id;
}

std::vector<CBlkEditMenuEntry> CBlkView::MenuAt(int x, int y)
{
    return m_document.ContextMenu(*this, x, y);
}

// Cut, copy and paste act on this view's editor. The row commands go to the block first and to the
// document if the block does not handle them. Other commands are offered to the block, then to the
// window and last to the command registry, and stop at the first that takes them.
void CBlkView::RunMenuCommand(int command)
{
    switch (command)
    {
    case kBlkCmdCut: m_editor->Cut(); break;
    case kBlkCmdCopy: m_editor->Copy(); break;
    case kBlkCmdPaste: m_editor->Paste(); break;
    case kBlkCmdClear: m_editor->Remove(m_editor->GetInsertionPoint(), m_editor->GetInsertionPoint()); break;
    case kBlkCmdDeleteRow:
        if (!m_block.HandleDeleteRow(m_current))
            m_document.InsertOrDeleteRow(*this, m_current, true);
        break;
    case kBlkCmdInsertRow:
        if (!m_block.HandleInsertRow(m_current))
            m_document.InsertOrDeleteRow(*this, m_current, false);
        break;
    default:
        // The window's own commands (changing the appendix, its pages, ...)
        // run on this window's appendix; the frame's (choosing or creating
        // an account) as the frame runs them.
        if (m_block.OnMenuCommand(command))
            break;
        if (auto* window = dynamic_cast<CBlkFrame*>(wxGetTopLevelParent(this)); window && window->RunWindowCommand(command))
            break;
        if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(command))
        {
            // The closing is null when none is open. The handler runs if the registry finds the
            // command enabled for this very context.
            const SWorkContext context{GetClosing().IsOpen() ? &GetClosing() : nullptr, this};
            if (CWorkRegistry::Get().IsCommandEnabled(command, context))
                (*handler)(context);
        }
        break;
    }
}

void CBlkView::OnRightDown(wxMouseEvent& event)
{
    ShowBlockMenu(event.GetPosition());
}

void CBlkView::OnContextMenu(wxContextMenuEvent& event)
{
    // The open cell's editor asks for a menu: the block's menu of the cell,
    // whose edit entries come first, in place of a text field's plain one.
    if (event.GetEventObject() != m_editor)
    {
        event.Skip();
        return;
    }
    const wxPoint screen = event.GetPosition();
    const wxRect cell = m_editor->GetRect();
    // A menu asked for from the keyboard has no mouse position; it opens just inside the top left
    // corner of the cell. A mouse position comes in screen coordinates and is converted.
    ShowBlockMenu(screen == wxDefaultPosition ? cell.GetPosition() + wxPoint(1, 1) : ScreenToClient(screen));
}

// The point is converted to layout units to find the entries, while the menu opens at the client
// point itself. The chosen command runs after the menu has closed, and closing it without a choice
// runs nothing.
void CBlkView::ShowBlockMenu(const wxPoint& clientPoint)
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const int x = BlkClientToLayout(clientPoint.x, origin.x, m_zoom);
    const int y = BlkClientToLayout(clientPoint.y, origin.y, m_zoom);
    const std::vector<CBlkEditMenuEntry> entries = MenuAt(x, y);
    if (entries.empty())
        return;
    // The commands' numbers lie above the toolkit's id range: the items
    // carry their toolkit ids, and the chosen one is the entry's command.
    wxMenu menu;
    for (const CBlkEditMenuEntry& entry : entries)
    {
        // Command 0 stands for a separator, which is why the search after the menu passes over it.
        if (entry.command == 0)
        {
            menu.AppendSeparator();
            continue;
        }
        wxString text = wxString::FromUTF8(entry.text);
        // The entry's text has a backslash followed by a t where the toolkit wants a real tab
        // between label and shortcut.
        text.Replace("\\t", "\t");
        AppendMenuText(menu, WxCommandId(entry.command), text.utf8_string())->Enable(entry.enabled);
    }
    const int chosenId = GetPopupMenuSelectionFromUser(menu, clientPoint);
    for (const CBlkEditMenuEntry& entry : entries)
        if (entry.command != 0 && WxCommandId(entry.command) == chosenId)
        {
            RunMenuCommand(entry.command);
            break;
        }
}

void CBlkView::OnScrolled(wxScrollWinEvent& event)
{
    // A thumb position that arrives wrapped below zero is taken back into
    // its range (one 16-bit wrap) before the window scrolls to it.
    const wxEventType type = event.GetEventType();
    if ((type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) && event.GetPosition() < 0)
    {
        const int position = BlkUnwrapThumbPosition(event.GetPosition());
        int x = 0;
        int y = 0;
        GetViewStart(&x, &y);
        if (event.GetOrientation() == wxVERTICAL)
            Scroll(x, position);
        else
            Scroll(position, y);
        CallAfter([this] { PlaceEditor(); });
        // The event is not skipped, or the base class would scroll to the negative position after
        // all.
        return;
    }
    event.Skip();
    // The window has not scrolled yet: the skipped event lets the base class do that after this
    // handler. The editor is therefore placed later from the event loop, when the new origin
    // holds.
    CallAfter([this] { PlaceEditor(); });
}

// Moves and scales the cairo context by scroll position and zoom, so that the page can be drawn in
// plain layout units.
void CBlkView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Made after the paint DC and so destroyed before it, which lets the graphics context finish
    // its drawing while the DC still exists.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    cairo_t* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr)
        return;
    const BlkRect visible = GetVisibleRect();
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    cairo_save(cr);
    // The origin is in client pixels, so the shift has to come before the scaling. At 200 percent,
    // scrolled by 100 pixels, layout position 60 lands on pixel 60 * 2 - 100 = 20.
    cairo_translate(cr, -origin.x, -origin.y);
    cairo_scale(cr, m_zoom / 100.0, m_zoom / 100.0);
    CDeviceCaps caps;
    caps.dpiX = kScreenDpi;
    caps.dpiY = kScreenDpi;
    CCairoDC cairoDc(cr, caps);
    CBlkPrintDevice device(cairoDc, false, kScreenDpi, visible);
    blk_render::PaintBackground(device, m_block, visible);
    if (CBlkDescr* descr = m_block.GetDescr())
        blk_render::DrawPage(device, *descr, m_block, -1, m_fonts);
    cairo_restore(cr);
}

// Takes layout units. The editor is placed first, so that its origin and zoom are current when the
// document moves the focus to the new cell. A click beside the cells changes nothing.
void CBlkView::ClickAt(int x, int y)
{
    CBlkDescr* descr = m_block.GetDescr();
    const int cell = descr ? descr->CellAtPoint(x, y, &m_block) : -1;
    if (cell > 0)
    {
        PlaceEditor();
        m_document.FocusCell(*this, cell, false);
    }
}

void CBlkView::OnLeftDown(wxMouseEvent& event)
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    ClickAt(BlkClientToLayout(event.GetPosition().x, origin.x, m_zoom),
            BlkClientToLayout(event.GetPosition().y, origin.y, m_zoom));
    event.Skip();
}

// Sees each key before the text field does. A step that takes the key returns without skipping the
// event, so the field does not act on it as well; what reaches the end is ordinary editing.
void CBlkView::OnEditorKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    PlaceEditor();
    if (key == WXK_TAB && m_document.OnTabOrEnter(*this, 9))
        return;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && m_document.OnTabOrEnter(*this, 13))
        return;
    // Comes before the steps below, which would treat Delete as an edit of the cell's text.
    // Shift+Insert and Shift+Delete therefore work on rows here, not on the clipboard.
    if ((event.ControlDown() || event.ShiftDown()) && (key == WXK_INSERT || key == WXK_DELETE))
    {
        RunMenuCommand(key == WXK_DELETE ? kBlkCmdDeleteRow : kBlkCmdInsertRow);
        return;
    }
    if (key == WXK_F1)
    {
        ShowHelp();
        return;
    }
    if (OnKeyNavigate(key, event.ControlDown()))
        return;
    // A key that changes the cell asks the block first (a read-only or
    // locked closing, a block marked ready); refused, it changes nothing.
    const wxChar typed = event.GetUnicodeKey();
    // Printable characters without Ctrl or Alt, Backspace, both Delete keys, Ctrl+V and Ctrl+X
    // count as changes. Moving the caret or copying with Ctrl+C does not, so a locked cell can
    // still be read and copied.
    const bool changes = (!event.ControlDown() && !event.AltDown() && typed != WXK_NONE && typed >= 32) ||
                         key == WXK_BACK || key == WXK_DELETE || key == WXK_NUMPAD_DELETE ||
                         (event.ControlDown() && (key == 'V' || key == 'X'));
    if (changes && m_editor->GetCell() >= 0 && m_editor->IsEditable() && !m_block.MayEdit(m_editor->GetCell(), 0))
    {
        wxBell();
        return;
    }
    event.Skip();
}

namespace
{
// The window over the main window's work area: a child of it that stays
// above it, never larger than the main window.
wxRect BlockWindowRect(wxWindow* parent)
{
    const wxSize standard(900, 700);
    if (!parent || !parent->IsShown())
        return wxRect(wxDefaultPosition, standard);
    const wxRect outer = parent->GetScreenRect();
    // Leaves a margin around the window: over a main window of 800 by 600 it becomes 740 by 520,
    // centred. If less than 300 by 200 would remain, the standard size is used and the system
    // chooses the place.
    const wxSize size(std::min(standard.x, outer.width - 60), std::min(standard.y, outer.height - 80));
    if (size.x < 300 || size.y < 200)
        return wxRect(wxDefaultPosition, standard);
    return wxRect(outer.x + (outer.width - size.x) / 2, outer.y + (outer.height - size.y) / 2, size.x, size.y);
}

// Whether the rates store now has a rate the block lacked.
bool AnyLackedRateGiven(const CBlkData& block)
{
    // One rate found is enough to make a new reading worthwhile; a block that lacked none gives
    // false.
    for (const auto& [id, year] : block.LackedRates())
        if (CConstantHandler::GetProgramStore().GetConstant(id, year))
            return true;
    return false;
}

constexpr int kIdClose = wxID_CLOSE;
// Ids above wxID_HIGHEST cannot collide with the toolkit's own.
constexpr int kIdRereadRates = wxID_HIGHEST + 4;
constexpr int kIdFitWidth = wxID_HIGHEST + 1;
constexpr int kIdWholePage = wxID_HIGHEST + 2;
constexpr int kIdActualSize = wxID_HIGHEST + 3;
constexpr int kIdSplit = wxID_HIGHEST + 5;
} // namespace

// The order matters. The block and the document are joined first, then lacking rates are taken and
// the page is built from the layout. The views come after that, because on creation they take
// their scroll range and controls from the finished page.
CBlkFrame::CBlkFrame(wxWindow* parent, CBlkData& block, bool buildDescription)
    : wxFrame(parent, wxID_ANY, wxEmptyString, BlockWindowRect(parent).GetPosition(), BlockWindowRect(parent).GetSize(),
              wxDEFAULT_FRAME_STYLE | (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_block(block)
{
    m_document.SetBlock(&block);
    block.SetDocument(&m_document);
    // A block made while a rate was missing takes the rates again on
    // opening once the rates file gives one of them.
    if (AnyLackedRateGiven(block))
        RereadRates();
    SetTitle(wxString::FromUTF8(m_document.GetTitle()));
    CBlkDescr* descr = buildDescription ? block.GetDescr() : nullptr;
    // m_built notes that the page was built here and has to be released by the destructor. It is
    // not set by a build that yields nothing.
    if (descr)
        m_built = descr->BuildFromLayoutList(block.GetLayoutList(), block.GetBlockHiddenSections(false),
                                             block.GetLayoutZoom(false), block.GetLayoutOffsets(false),
                                             CBlkDevice{kScreenDpi, kScreenDpi}, &block, false)
                  > 0;
    // The strip: the block's title on white over a sunken edge.
    auto* strip = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, kStripHeight));
    strip->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The title is read from the block at each paint, so a changed title appears with the next
    // repaint. The block has to outlive the strip.
    strip->Bind(wxEVT_PAINT, [strip, &block](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(strip);
        const wxSize size = strip->GetClientSize();
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, size.x, size.y);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
        dc.DrawLine(0, size.y - 1, 0, 0);
        dc.DrawLine(0, 0, size.x, 0);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT)));
        dc.DrawLine(size.x - 1, 0, size.x - 1, size.y - 1);
        dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(wxString::FromUTF8(block.GetTitle()), 6, 6);
    });
    // The user joins the panes again by double-clicking the bar between
    // them or dragging it to an edge, as well as through the menu.
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_LIVE_UPDATE | wxSP_3D | wxSP_PERMIT_UNSPLIT);
    // Thanks to wxSP_PERMIT_UNSPLIT the user can still join the panes with the mouse although a
    // minimum size is set.
    m_splitter->SetMinimumPaneSize(10);
    m_view = new CBlkView(m_splitter, block, m_document);
    m_splitter->Initialize(m_view);
    // The splitter merely hides a pane it removes. Destroying it here takes it out of the
    // document, and a null m_second is how the rest of the frame knows that the window is not
    // split.
    m_splitter->Bind(wxEVT_SPLITTER_UNSPLIT, [this](wxSplitterEvent& event) {
        if (event.GetWindowBeingRemoved() == m_second)
        {
            m_second->Destroy();
            m_second = nullptr;
        }
        else if (event.GetWindowBeingRemoved() == m_view && m_second)
        {
            // The lower pane stays: it becomes the window's view.
            m_view->Destroy();
            m_view = m_second;
            m_second = nullptr;
        }
        ShowSplitState();
    });
    // The split box lies over the top of the vertical scroll bar while the
    // window is not split; the panes keep their place below the strip.
    m_splitBox = new CBlkSplitBox(this, [this](int screenY) { SplitAt(screenY); });
    // The box is a child of the frame but not in its sizer, so it has to be moved by hand whenever
    // the splitter changes size.
    m_splitter->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        PlaceSplitBox();
        event.Skip();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(strip, 0, wxEXPAND);
    sizer->Add(m_splitter, 1, wxEXPAND);
    SetSizer(sizer);
    AddCommands();
}

void CBlkFrame::AddCommands()
{
    auto* file = new wxMenu;
    if (m_block.UsesRates())
    {
        file->Append(kIdRereadRates, wxString::FromUTF8("Hämta &procentsatserna på nytt"));
        file->AppendSeparator();
    }
    file->Append(kIdClose, wxString::FromUTF8("&Stäng\tCtrl+W"));
    auto* view = new wxMenu;
    view->AppendRadioItem(kIdFitWidth, wxString::FromUTF8("Anpassa till &fönstret"));
    view->AppendRadioItem(kIdWholePage, wxString::FromUTF8("&Hela sidan"));
    view->AppendRadioItem(kIdActualSize, wxString::FromUTF8("&100 %"));
    view->Check(kIdActualSize, true);
    view->AppendSeparator();
    view->AppendCheckItem(kIdSplit, wxString::FromUTF8("&Dela fönstret"));
    auto* bar = new wxMenuBar;
    bar->Append(file, wxString::FromUTF8("&Arkiv"));
    bar->Append(view, wxString::FromUTF8("&Visa"));
    SetMenuBar(bar);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, kIdClose);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RereadRates(); }, kIdRereadRates);
    // The item works as a switch; its tick is then set from m_second by ShowSplitState.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_second ? Unsplit() : Split(); }, kIdSplit);
    m_zoomMenu = view;
    // Applies to both panes, so that they keep the same zoom mode. The percentage counts in the
    // fixed mode; in the other two it is worked out from the window's size, which is why they pass
    // 0.
    const auto zoom = [this](int mode, int percent) {
        for (CBlkView* pane : {m_view, m_second})
            if (pane)
            {
                pane->SetZoomMode(mode);
                if (mode == kBlkZoomFixed)
                    pane->SetZoom(percent);
            }
    };
    Bind(wxEVT_MENU, [zoom](wxCommandEvent&) { zoom(kBlkZoomPageWidth, 0); }, kIdFitWidth);
    Bind(wxEVT_MENU, [zoom](wxCommandEvent&) { zoom(kBlkZoomWholePage, 0); }, kIdWholePage);
    Bind(wxEVT_MENU, [zoom](wxCommandEvent&) { zoom(kBlkZoomFixed, 100); }, kIdActualSize);
    // Esc leaves one level at a time: a cell that holds typed text gives it
    // up, else the window closes as with Ctrl+W. The key goes no further,
    // never to the main window behind.
    // While one of the window's menus is open Esc is the menu's, however
    // it was opened.
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        // A count and not a flag, since a submenu can open while its parent is open. It is kept
        // from going below 0 if a close comes without its opening.
        ++m_openMenus;
        event.Skip();
    });
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
        m_openMenus = std::max(0, m_openMenus - 1);
        event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE || event.GetModifiers() != wxMOD_NONE || m_openMenus > 0)
        {
            event.Skip();
            return;
        }
        if (!GiveUpTypedText())
            Close();
    });
}

// Returns false and changes nothing for a block without rates or a locked closing. When there is
// no closing information the lock cannot be asked, and the rates are read. The constructor calls
// this before any view exists.
bool CBlkFrame::RereadRates()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (!m_block.UsesRates() || (info && info->IsClosingLocked()))
        return false;
    // The header refresh takes the rates of the closing's years from the
    // rates file again; typed rates stay.
    m_block.RefreshHeaderCells();
    m_document.RedrawAll();
    return true;
}

void CBlkFrame::FitFormToWindow()
{
    m_zoomMenu->Check(kIdFitWidth, true);
    // Check sets the mark without sending an event, so the command is sent by hand. It is handled
    // at once and reaches both panes, just as a choice in the menu does.
    wxCommandEvent fit(wxEVT_MENU, kIdFitWidth);
    ProcessWindowEvent(fit);
}

// Cancels the edit in each pane with modified text and tells whether there was one. An open cell
// without changes does not count, so Esc then closes the window.
bool CBlkFrame::GiveUpTypedText()
{
    bool gaveUp = false;
    for (CBlkView* pane : {m_view, m_second})
        if (pane && pane->CellEdit().GetCell() >= 0 && pane->CellEdit().IsModified())
        {
            m_document.CancelEdit(*pane);
            gaveUp = true;
        }
    return gaveUp;
}

// Does nothing when the window is already split, which lets SplitAt call it in either state. The
// new pane starts with the zoom of the upper one.
void CBlkFrame::Split()
{
    if (m_second)
        return;
    m_second = new CBlkView(m_splitter, m_block, m_document);
    m_second->SetZoom(m_view->GetZoom());
    m_splitter->SplitHorizontally(m_view, m_second);
    ShowSplitState();
}

void CBlkFrame::SplitAt(int screenY)
{
    Split();
    const int height = m_splitter->GetClientSize().y;
    // A negative row asks for the middle: 300 in a splitter 600 high. A row on or outside the
    // splitter's edges leaves the sash where it is.
    const int row = screenY < 0 ? height / 2 : m_splitter->ScreenToClient(wxPoint(0, screenY)).y;
    if (row > 0 && row < height)
        m_splitter->SetSashPosition(row);
}

// Takes both the menu's tick and the box's visibility from m_second, so that they agree however
// the split was made or undone.
void CBlkFrame::ShowSplitState()
{
    if (m_zoomMenu)
        m_zoomMenu->Check(kIdSplit, m_second != nullptr);
    if (m_splitBox)
        m_splitBox->Show(m_second == nullptr);
}

void CBlkFrame::PlaceSplitBox()
{
    if (!m_splitBox)
        return;
    const wxRect area = m_splitter->GetRect();
    const wxSize box = m_splitBox->GetSize();
    // GetRight is the last pixel inside the area, hence the 1: an area 900 wide from 0 ends at
    // 899, and a box 15 wide is placed at 885.
    m_splitBox->Move(area.GetRight() + 1 - box.x, area.y);
    // The splitter is a sibling in the same place and could otherwise cover the box.
    m_splitBox->Raise();
}

void CBlkFrame::Unsplit()
{
    if (!m_second)
        return;
    CBlkView* second = m_second;
    m_splitter->Unsplit(second);
    // The unsplit handler destroys the pane and clears m_second. If it has run during the call
    // above, this test keeps the pane from being destroyed a second time.
    if (m_second == second)
    {
        second->Destroy();
        m_second = nullptr;
    }
    ShowSplitState();
}

CBlkFrame::~CBlkFrame()
{
    // From here on no pane counts as having an open cell while the document is closed and the
    // windows are taken down.
    m_view->CellEdit().SetCell(-1);
    if (m_second)
        m_second->CellEdit().SetCell(-1);
    // A window the block opened itself is closed through the block, which
    // releases the description it built.
    if (m_block.GetDocument() == &m_document)
        m_block.CloseView();
    else
        m_document.CloseDocument();
    // The view unhooks itself from the document in its destructor: destroy
    // it while the document (a member of this frame) still lives, not in the
    // base class's destructor after the members are gone.
    DestroyChildren();
    m_view = nullptr;
    m_second = nullptr;
    m_splitBox = nullptr;
    // Comes after the views are gone, since they draw from the description. One that was not built
    // here is left alone.
    if (m_built)
        if (CBlkDescr* descr = m_block.GetDescr())
            descr->Release();
}
