/*
 * Builds a column list out of sibling windows: a virtual list box, a header above it and a footer
 * below, with a small search window opened on demand. The header holds the column rectangles, and
 * the list draws both its rows and the footer's texts from them. The model base class holds
 * contents and selection: SyncFromModel pushes them to the list box and OnListBox brings the
 * user's changes back, with m_syncing and m_inListBox stopping echoes. List, header and footer
 * hold plain pointers to one another, so whichever is destroyed first must clear the others'
 * pointers.
 */
#include "ui/ctrl/list.h"

#include <algorithm>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "ui/ctrl/wx_draw.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/modal_container_dlg.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

// Handled by the list's parent: the int is the column and the extra long is 1 for descending, 0
// for ascending.
wxDEFINE_EVENT(EVT_PLIST_SORT_REQUEST, wxCommandEvent);

namespace
{
// The ids must stay consecutive, because the header binds one handler to the range from the first
// to the last.
enum EHeaderMenu : int
{
    MENU_SORT_ASCENDING = 501,
    MENU_SORT_DESCENDING = 502,
    MENU_SEARCH = 503,
    MENU_RESET_WIDTHS = 504,
};

int ToWxAlignment(int alignment)
{
    switch (alignment)
    {
    case COLALIGN_CENTER:
        return wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    case COLALIGN_RIGHT:
        return wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL;
    default:
        return wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL;
    }
}

// Null when the parent is no control host; the list then takes input unasked and reports nothing.
IControlHost* HostOf(wxWindow* window)
{
    return window ? dynamic_cast<IControlHost*>(window->GetParent()) : nullptr;
}

wxColour ParentBackground(const wxWindow* window)
{
    const wxWindow* parent = window->GetParent();
    return parent ? parent->GetBackgroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}
} // namespace

// ----------------------------------------------------------------- header

CPListHeader::CPListHeader(wxWindow* parent, wxWindowID id, CPList* owner, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE), m_owner(owner)
{
    // The buffered paint DC used in OnPaint requires this style, which also keeps the system from
    // erasing the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPListHeader::OnPaint, this);
    Bind(wxEVT_SIZE, &CPListHeader::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CPListHeader::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CPListHeader::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CPListHeader::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &CPListHeader::OnRightDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CPListHeader::OnCaptureLost, this);
    Bind(wxEVT_MENU, &CPListHeader::OnMenu, this, MENU_SORT_ASCENDING, MENU_RESET_WIDTHS);
    // The header never keeps the focus, so typing after a click on a title still reaches the list.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) {
        if (m_owner)
            m_owner->SetFocus();
    });
}

// Lets the list drop its pointers, or it would go on reading column rectangles from a dead header.
CPListHeader::~CPListHeader()
{
    if (m_owner)
        m_owner->OnHeaderDestroyed(this);
}

// Called when the list dies or replaces its header. From then on the header sends no sort requests
// to the list, and its destructor does not call back.
void CPListHeader::DetachOwner()
{
    m_owner = nullptr;
    SetSortTarget(nullptr);
}

void CPListHeader::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    // Qualified, because this class's own OnSize hides the layout's. The column rectangles must be
    // new before the list is repainted, since its cells follow them.
    CListHeaderLayout::OnSize(size.GetWidth(), size.GetHeight());
    Refresh();
    if (m_owner)
        m_owner->Refresh();
    event.Skip();
}

void CPListHeader::RepaintAll()
{
    Refresh();
    if (m_owner)
        m_owner->Refresh();
}

// Paints one title cell: the background, a raised edge unless the header is flat, the title, and
// the triangle of the sort column.
void CPListHeader::DrawColumn(wxDC& dc, int index)
{
    const CPColumn& column = *GetColumn(index);
    wxRect cell = ToWxRect(column.rect);
    dc.SetBrush(wxBrush(ParentBackground(this)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(cell);
    wxRect text = cell;
    if (!IsFlat())
    {
        // These are the last pixels inside the cell. DrawLine leaves out its end point, hence the
        // r + 1 further down.
        const int r = cell.GetRight();
        const int b = cell.GetBottom();
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(cell.x, b, cell.x, cell.y);
        dc.DrawLine(cell.x, cell.y, r, cell.y);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawLine(cell.x + 1, b - 1, r - 1, b - 1);
        dc.DrawLine(r - 1, cell.y + 1, r - 1, b);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
        dc.DrawLine(cell.x, b, r + 1, b);
        dc.DrawLine(r, cell.y, r, b);
        text.Deflate(3);
    }
    else
    {
        text.Deflate(3);
        // Takes back the left inset, so the first title of a flat header starts at the cell's
        // edge.
        if (index == 0)
        {
            text.x -= 3;
            text.width += 3;
        }
    }
    wxFont font = GetParent()->GetFont();
    font.SetWeight(m_bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    const bool isSort = index == GetSortColumn();
    if (isSort && (GetFlags() & LISTSTYLE_SMALL_SORT_TITLE))
        font.SetPointSize(std::max(1, font.GetPointSize() - 1));
    dc.SetFont(font);
    dc.SetTextForeground(GetParent()->GetForegroundColour());
    const wxString title = wxString::FromUTF8(column.title);
    // Being the sort column is not enough: a mark of 0 means no direction to show.
    const bool arrow = isSort && column.sortable && column.sortMark != 0;
    constexpr int kArrowWidth = 8;
    constexpr int kArrowHeight = 7;
    // Leaves room for the triangle behind the title. In a cell 100 pixels wide at 0 the text
    // starts at 3 and gets at most 99 - 8 - 13 - 3 = 75 pixels; the triangle then starts at 88 and
    // ends at 95. The rectangle shrinks to the title, so a right-aligned title moves left beside
    // its triangle.
    if (arrow)
        text.width = std::min(dc.GetTextExtent(title).GetWidth() + 1, cell.GetRight() - kArrowWidth - 13 - text.x);
    const wxString shown = (GetFlags() & LISTSTYLE_NO_ELLIPSIS)
                               ? title
                               : wxControl::Ellipsize(title, dc, wxELLIPSIZE_END, std::max(0, text.width));
    // Needed when ellipsis is off, as a long title would run into the next cell.
    dc.SetClippingRegion(text);
    dc.DrawLabel(shown, text, ToWxAlignment(column.alignment));
    dc.DestroyClippingRegion();
    if (arrow)
    {
        // A filled triangle, up for ascending and down for descending.
        const int x = text.GetRight() + 11;
        const int y = cell.y + (cell.height - kArrowHeight) / 2;
        wxPoint points[3];
        if (column.sortMark == 1)
        {
            points[0] = wxPoint(x + kArrowWidth / 2, y);
            points[1] = wxPoint(x, y + kArrowHeight - 1);
            points[2] = wxPoint(x + kArrowWidth - 1, y + kArrowHeight - 1);
        }
        else
        {
            points[0] = wxPoint(x, y);
            points[1] = wxPoint(x + kArrowWidth - 1, y);
            points[2] = wxPoint(x + kArrowWidth / 2, y + kArrowHeight - 1);
        }
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawPolygon(3, points);
    }
}

void CPListHeader::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(ParentBackground(this)));
    dc.Clear();
    if (!IsFlat())
    {
        // The sunken frame ends before the scroll margin, which CreateHeader sets to the scroll
        // bar's width plus 5.
        const int right = size.GetWidth() - 1 - GetScrollMargin();
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawLine(0, size.GetHeight() - 1, 0, 0);
        dc.DrawLine(0, 0, right + 2, 0);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
        dc.DrawLine(1, size.GetHeight() - 1, 1, 1);
        dc.DrawLine(1, 1, right + 1, 1);
        dc.DrawLine(2, size.GetHeight() - 1, right + 1, size.GetHeight() - 1);
        dc.DrawLine(right + 1, size.GetHeight() - 1, right + 1, 1);
    }
    for (int i = 0; i < GetColumnCount(); ++i)
    {
        // Counts on the columns running from left to right: once one starts beyond the window, the
        // rest are out of sight too.
        if (GetColumnRect(i).left > size.GetWidth())
            break;
        DrawColumn(dc, i);
    }
    // -1 means that no column edge is being dragged.
    if (m_dragX != -1)
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(m_dragX, 0, m_dragX, size.GetHeight());
    }
}

void CPListHeader::OnLeftDown(wxMouseEvent& event)
{
    const int hit = CListHeaderLayout::HitTest(event.GetX(), event.GetY());
    if (hit < 0)
        return;
    // A hit packs its kind and its column into one number, kind * 65536 + column, so 65538 is kind
    // 1 on column 2. Negative means nothing was hit, and must be sorted out before the division.
    const int kind = hit / 65536;
    const int column = hit % 65536;
    if (kind == HEADERHIT_TITLE)
    {
        if (!ClickTitle(column))
            wxBell();
        return;
    }
    // Gets the whole packed hit, and answers false where no drag can start.
    if (BeginDrag(hit, event.GetX()))
    {
        SetCursor(wxCursor(wxCURSOR_SIZEWE));
        // With the mouse captured, moves and the release arrive even when the pointer leaves the
        // narrow header.
        CaptureMouse();
        m_dragX = DragTo(event.GetX());
        // The list is repainted too, because its rows continue the drag line.
        RepaintAll();
    }
}

void CPListHeader::OnMotion(wxMouseEvent& event)
{
    if (IsDragging())
    {
        m_dragX = DragTo(event.GetX());
        RepaintAll();
        return;
    }
    SetCursor(CanDragAt(CListHeaderLayout::HitTest(event.GetX(), event.GetY())) ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
}

void CPListHeader::OnLeftUp(wxMouseEvent& event)
{
    if (!IsDragging())
        return;
    // Releasing a capture the window does not hold is an error in wx, so it is checked first.
    if (HasCapture())
        ReleaseMouse();
    SetCursor(wxNullCursor);
    EndDrag(event.GetX());
    // Reset before the repaint, so that the line disappears from header and rows.
    m_dragX = -1;
    RepaintAll();
}

void CPListHeader::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The event carries no position, so the drag ends where the line was last drawn. The capture
    // is already gone and must not be released here.
    if (IsDragging())
        EndDrag(m_dragX);
    m_dragX = -1;
    RepaintAll();
}

void CPListHeader::OnRightDown(wxMouseEvent& event)
{
    const int hit = CListHeaderLayout::HitTest(event.GetX(), event.GetY());
    if (hit < 0 || m_noMenu)
        return;
    // Kept for OnMenu, whose event tells only which command was chosen, not on which column.
    m_menuColumn = hit % 65536;
    const CPColumn* column = GetColumn(m_menuColumn);
    wxMenu menu;
    if (column->sortable)
    {
        menu.AppendCheckItem(MENU_SORT_ASCENDING, wxString::FromUTF8(LoadResString(601)))
            ->Check(column->sortMark == 1);
        menu.AppendCheckItem(MENU_SORT_DESCENDING, wxString::FromUTF8(LoadResString(602)))
            ->Check(column->sortMark == -1);
        if (!(GetFlags() & LISTSTYLE_NO_SEARCH))
        {
            menu.AppendSeparator();
            // An ampersand in a menu text would mark a shortcut letter, so the title goes in
            // without them.
            const std::string title = RemoveAmpersands(column->title);
            menu.Append(MENU_SEARCH, wxString::Format(wxString::FromUTF8(LoadResString(603)),
                                                      wxString::FromUTF8(title)));
        }
        menu.AppendSeparator();
    }
    // Shown but disabled when the columns are laid out in percent.
    menu.Append(MENU_RESET_WIDTHS, wxString::FromUTF8(LoadResString(604)))->Enable(!IsPercentLayout());
    PopupMenu(&menu, event.GetPosition());
}

void CPListHeader::OnMenu(wxCommandEvent& event)
{
    if (!m_owner)
        return;
    // Looked up again and tested for null, rather than relying on the state when the menu was
    // opened.
    const CPColumn* column = GetColumn(m_menuColumn);
    switch (event.GetId())
    {
    case MENU_SORT_ASCENDING:
    case MENU_SORT_DESCENDING:
        if (column && column->sortable)
            RequestSort(m_menuColumn, event.GetId() == MENU_SORT_ASCENDING ? 1 : -1);
        else
            wxBell();
        break;
    case MENU_SEARCH:
        OpenSearch(m_menuColumn, 0);
        break;
    case MENU_RESET_WIDTHS:
        if (!IsPercentLayout())
        {
            ResetWidths();
            RepaintAll();
        }
        break;
    }
}

// Opens the search window over the middle of a column's title. Column -1 stands for the sort
// column, which is what typing in the list uses; firstChar 0 starts with an empty field. False
// when there is no list, no such column or no window.
bool CPListHeader::OpenSearch(int column, wxChar firstChar)
{
    if (!m_owner)
        return false;
    if (column == -1)
        column = GetSortColumn();
    const CPColumn* def = GetColumn(column);
    if (!def)
        return false;
    const SRect cell = def->rect;
    const wxPoint point = ClientToScreen(wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    return CListHeaderDlg::Open(this, m_owner, column, point, RemoveAmpersands(def->title), firstChar) != nullptr;
}

// ----------------------------------------------------------------- footer

CPListFooter::CPListFooter(wxWindow* parent, CPList* owner, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE), m_owner(owner)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPListFooter::OnPaint, this);
}

CPListFooter::~CPListFooter()
{
    if (m_owner)
        m_owner->OnFooterDestroyed(this);
}

void CPListFooter::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(ParentBackground(this)));
    dc.Clear();
    // A footer whose list is gone still paints its background.
    if (!m_owner)
        return;
    dc.SetFont(m_owner->GetFont());
    dc.SetTextForeground(GetParent()->GetForegroundColour());
    // The list does the drawing, as it has both the texts and the column rectangles.
    m_owner->DrawFooter(dc, GetClientRect());
}

// ---------------------------------------------------------- column search

CListHeaderDlg::CListHeaderDlg(CListSearchBase* target, int column, std::string title)
    : CPDialog(kTemplateId), m_target(target), m_column(column), m_title(std::move(title)),
      m_previousFocus(wxWindow::FindFocus())
{
}

CListHeaderDlg* CListHeaderDlg::Open(wxWindow* parent, CListSearchBase* target, int column, const wxPoint& point,
                                     const std::string& title, wxChar firstChar)
{
    CListHeaderDlg* search = nullptr;
    // The window ends itself with the dialog in it (Finish).
    wxWindow* window =
        CreatePageInModalContainer(parent, [&] { return new CListHeaderDlg(target, column, title); }, search,
                                   wxCAPTION | wxSYSTEM_MENU)
            .release();
    if (!window)
        return nullptr;
    // Placed 32 pixels above the point but never at a negative position: a point at height 20
    // would give -12 and ends up at 0.
    window->Move(std::max(0, point.x), std::max(0, point.y - 32));
    search->Start(firstChar);
    return search;
}

// Runs while the container is being built, so the caption goes to the host window and the dialog
// itself holds just the edit field.
bool CListHeaderDlg::Create(wxWindow* host)
{
    if (!CreateWindow(host))
        return false;
    host->SetLabel(wxString::FromUTF8("Sök på kolumn: " + m_title));
    m_edit = new wxTextCtrl(this, 9009, wxEmptyString, wxDefaultPosition, wxSize(220, -1), wxTE_PROCESS_ENTER);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_edit, 1, wxALL, 1);
    SetSizerAndFit(sizer);
    return true;
}

// The order matters: the list's position is saved before the first search can move it, and the
// window is shown only when its handlers are in place.
void CListHeaderDlg::Start(wxChar firstChar)
{
    wxWindow* window = GetParent();
    RunInitDialog();
    m_target->SaveSearchStart();
    // ChangeValue sends no text event, so the first search runs once, from the explicit OnText
    // call at the end.
    if (firstChar)
        m_edit->ChangeValue(wxString(firstChar));
    m_edit->Bind(wxEVT_TEXT, &CListHeaderDlg::OnText, this);
    Bind(wxEVT_CHAR_HOOK, &CListHeaderDlg::OnKey, this);
    window->Bind(wxEVT_ACTIVATE, &CListHeaderDlg::OnActivate, this);
    window->Show();
    m_edit->SetFocus();
    // Puts the caret behind the first character, so further typing continues the word instead of
    // replacing it.
    m_edit->SetInsertionPointEnd();
    wxCommandEvent first;
    OnText(first);
}

void CListHeaderDlg::OnText(wxCommandEvent&)
{
    const std::string text = m_edit->GetValue().utf8_string();
    // Emptying the field starts no search; the list stays at the last match until Escape takes it
    // back.
    if (!text.empty())
        m_target->SearchColumn(m_column, text);
}

// A char hook gets the keys before the edit field does, so Enter and Escape end the search
// wherever the focus is in the dialog.
void CListHeaderDlg::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        Finish(false);
    else if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
        Finish(true);
    else
        event.Skip();
}

void CListHeaderDlg::OnActivate(wxActivateEvent& event)
{
    // Clicking elsewhere counts as accepting the match. Finish itself can deactivate the window,
    // which the flag keeps from ending the search twice.
    if (!event.GetActive() && !m_closing)
        Finish(true);
    event.Skip();
}

// Ends the search once, whichever of Enter, Escape or deactivation comes first; keep false puts
// the list back where Start found it.
void CListHeaderDlg::Finish(bool keep)
{
    if (m_closing)
        return;
    // Set before the focus moves, because that move can deactivate the window and lead back here
    // through OnActivate.
    m_closing = true;
    if (!keep)
        m_target->RestoreSearchStart();
    if (m_previousFocus && m_previousFocus->IsEnabled())
        m_previousFocus->SetFocus();
    // The window goes with the dialog in it.
    if (wxWindow* window = GetParent(); window && window->IsTopLevel())
        window->Destroy();
    else
        Destroy();
}

// ------------------------------------------------------------------- list

CPList::CPList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxVListBox(parent, id, pos, size, style | wxBORDER_SUNKEN | wxWANTS_CHARS)
{
    // The model follows the window style, so model and list box agree on the kind of selection.
    SetSingleSelection(!HasMultipleSelection());
    m_tip = new CPTitleTip(this);
    Bind(wxEVT_LISTBOX, &CPList::OnListBox, this);
    Bind(wxEVT_CHAR, &CPList::OnChar, this);
    Bind(wxEVT_MOTION, &CPList::OnMotion, this);
    Bind(wxEVT_SIZE, &CPList::OnSize, this);
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        PositionHeader();
        event.Skip();
    });
    Bind(wxEVT_DESTROY, &CPList::OnDestroy, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        IControlHost* host = HostOf(this);
        if (host && !host->OnCtrlMayInput(GetId(), 0))
        {
            // Returning without Skip keeps the press from the list box, so a refused click leaves
            // the selection as it was.
            host->OnCtrlRefused(GetId());
            return;
        }
        event.Skip();
    });
}

CPList::~CPList()
{
    // Header and footer are windows of the dialog; whichever goes first
    // tells the other.
    if (m_headerWnd)
        m_headerWnd->DetachOwner();
    if (m_footerWnd)
        m_footerWnd->DetachOwner();
    // The model base has its own pointer to the header's layout, which must go as well.
    SetHeader(nullptr);
}

void CPList::OnHeaderDestroyed(const CPListHeader* header)
{
    if (header != m_headerWnd)
        return;
    // Both pointers are cleared: this one is for the window, the model's is for the column layout.
    m_headerWnd = nullptr;
    SetHeader(nullptr);
}

void CPList::OnFooterDestroyed(const CPListFooter* footer)
{
    if (footer == m_footerWnd)
        m_footerWnd = nullptr;
}

void CPList::OnDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events travel up from child windows, so only the list's own event counts.
    if (event.GetWindow() == this)
        RememberOnDestroy();
    event.Skip();
}

// Puts the header at the top of the list's present rectangle and moves the list down below it. The
// column array ends with a COLALIGN_END entry; one that starts with it has no columns, and the
// answer is false.
bool CPList::CreateHeader(const CPColumnDef* columns, const std::string& titles)
{
    if (!columns || columns->alignment == COLALIGN_END)
        return false;
    if (m_headerWnd)
    {
        CPListHeader* old = m_headerWnd;
        // The old header is detached first, so its destructor, which may run later, cannot touch
        // the new one.
        old->DetachOwner();
        m_headerWnd = nullptr;
        SetHeader(nullptr);
        old->Destroy();
    }
    const wxRect rect = GetRect();
    const int height = GetCharHeight() + 11;
    // A child of the list's parent, not of the list, so its position is in the dialog's
    // coordinates.
    m_headerWnd = new CPListHeader(GetParent(), wxID_ANY, this, rect.GetTopLeft(), wxSize(rect.width, height));
    m_headerWnd->SetFlags(m_listStyle);
    m_headerWnd->SetBold(m_boldHeader);
    m_headerWnd->SetScrollMargin(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + 5);
    m_headerWnd->AddColumns(columns);
    if (!titles.empty())
        m_headerWnd->SetTitles(titles);
    m_headerWnd->SetSortTarget(this);
    // The columns came after the window got its size, so the layout is given that size by hand.
    m_headerWnd->CListHeaderLayout::OnSize(rect.width, height);
    SetHeader(m_headerWnd);
    // The list covers the header's bottom line, except under a flat header.
    const int shift = (m_listStyle & LISTSTYLE_FLAT_HEADER) ? height : height - 2;
    // The bottom edge stays in place. With a header of 26 pixels, a list at 50 with height 200
    // goes to 74 with height 176, the shift being 24; a flat header shifts it by the full 26. A
    // list lower than the shift ends at height 0.
    SetSize(rect.x, rect.y + shift, rect.width, std::max(0, rect.height - shift));
    m_headerWnd->MoveBeforeInTabOrder(this);
    return true;
}

// The footer goes just below the list, which is not made smaller, so the caller must leave room.
// When there already is a footer, its height stays and the argument is ignored.
bool CPList::CreateFooter(int height)
{
    if (m_footerWnd)
        return true;
    const wxRect rect = GetRect();
    m_footerWnd = new CPListFooter(GetParent(), this, wxPoint(rect.x, rect.GetBottom() + 1), wxSize(rect.width, height));
    return true;
}

void CPList::SetFooterText(const std::string& text)
{
    CPListModel::SetFooterText(text);
    if (m_footerWnd)
        m_footerWnd->Refresh();
}

void CPList::SetFooterColumnText(int column, const std::string& text)
{
    CPListModel::SetFooterColumnText(column, text);
    if (m_footerWnd)
        m_footerWnd->Refresh();
}

void CPList::DrawFooter(wxDC& dc, const wxRect& client) const
{
    const CListHeaderLayout* header = GetHeader();
    if (!header)
        return;
    for (int c = 0; c < header->GetColumnCount(); ++c)
    {
        const CPColumn* column = header->GetColumn(c);
        // The same insets as in OnDrawItem; change both together, or the footer's texts no longer
        // line up with the rows. A column from 100 to 200 gives 101 to 198 when left-aligned and
        // 100 to 195 when right-aligned.
        const int left = column->rect.left + (column->alignment == COLALIGN_LEFT ? 1 : 0);
        const int right = column->rect.right - 2 - (column->alignment == COLALIGN_RIGHT ? 3 : 0);
        const wxRect cell(left, client.y, std::max(0, right - left), client.height);
        const wxString text = wxString::FromUTF8(GetFooterColumnText(c));
        const wxString shown = (m_listStyle & LISTSTYLE_NO_ELLIPSIS)
                                   ? text
                                   : wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, cell.width);
        dc.SetClippingRegion(cell);
        dc.DrawLabel(shown, cell, ToWxAlignment(column->alignment));
        dc.DestroyClippingRegion();
    }
}

void CPList::SetListStyle(int style)
{
    // A style without a kind keeps the list's present kind, or takes kind 1 when it has none yet.
    if ((style & LISTSTYLE_KIND_MASK) == 0)
        style |= (m_listStyle & LISTSTYLE_KIND_MASK) ? (m_listStyle & LISTSTYLE_KIND_MASK) : 1;
    m_listStyle = style;
    if (m_headerWnd)
        m_headerWnd->SetFlags(m_headerWnd->GetFlags() | style);
    Refresh();
}

std::string CPList::GetLayoutText() const
{
    return m_headerWnd ? m_headerWnd->GetLayoutText() : std::string();
}

void CPList::SetLayoutText(const std::string& text)
{
    if (!m_headerWnd)
        return;
    m_headerWnd->SetLayoutText(text);
    m_headerWnd->Refresh();
    Refresh();
}

void CPList::PositionHeader()
{
    const wxRect rect = GetRect();
    if (m_headerWnd)
    {
        // The header follows the list only sideways. Its own top and height stay, because
        // CreateHeader's move of the list down below it also ends up here.
        const wxRect header = m_headerWnd->GetRect();
        m_headerWnd->SetSize(rect.x, header.y, rect.width, header.height);
    }
    // The footer follows the list's bottom edge and keeps its height.
    if (m_footerWnd)
        m_footerWnd->SetSize(rect.x, rect.GetBottom() + 1, rect.width, m_footerWnd->GetSize().GetHeight());
}

void CPList::OnSize(wxSizeEvent& event)
{
    PositionHeader();
    event.Skip();
}

// The list does not sort by itself. ProcessEvent runs the parent's handler before it returns, so a
// handler that sorts at once is finished by then.
void CPList::OnSortRequest(int column, bool descending)
{
    wxCommandEvent event(EVT_PLIST_SORT_REQUEST, GetId());
    event.SetEventObject(this);
    event.SetInt(column);
    event.SetExtraLong(descending ? 1 : 0);
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

int CPList::GetCellTextAlignment(int column) const
{
    const CPColumn* def = GetHeader() ? GetHeader()->GetColumn(column) : nullptr;
    return ToWxAlignment(def ? def->alignment : COLALIGN_LEFT);
}

void CPList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    const bool selected = IsSelected(n);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour windowText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    wxColour background = window;
    if (selected)
    {
        // Grey marks a selection without the focus, but only in the plain white and black colour
        // scheme. In other schemes a fixed light grey could make the text unreadable, so the
        // highlight colour stays.
        const bool defaults = window == *wxWHITE && windowText == *wxBLACK;
        background = !AlwaysHighlight() && !HasFocus() && defaults
                         ? wxColour(192, 192, 192)
                         : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    }
    else if (m_shadedRows && (n % 2) == 1 && window == *wxWHITE)
        background = wxColour(244, 244, 244);
    dc.SetBrush(wxBrush(background));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    // The dotted frame marks the current row, which in a list with multiple selection need not be
    // a selected one.
    if (HasFocus() && IsCurrent(n))
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(windowText, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(rect);
    }
}

void CPList::DrawColumnText(wxDC& dc, int item, int column, const wxRect& rect, bool) const
{
    const wxString text = wxString::FromUTF8(GetItemColumnText(item, column));
    // Without a header there are no column widths to fit, and the text is simply clipped.
    const bool ellipsis = GetHeader() && !(m_listStyle & LISTSTYLE_NO_ELLIPSIS);
    const wxString shown = ellipsis ? wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, std::max(0, rect.width)) : text;
    dc.SetClippingRegion(rect);
    dc.DrawLabel(shown, rect, GetCellTextAlignment(column));
    dc.DestroyClippingRegion();
}

void CPList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const int item = static_cast<int>(n);
    // The list box keeps its own row count, which can be ahead of the model until the next
    // SyncFromModel.
    if (item >= GetCount())
        return;
    const bool selected = IsSelected(n);
    const bool highlight = selected && (AlwaysHighlight() || HasFocus() ||
                                        wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW) != *wxWHITE);
    dc.SetTextForeground(highlight ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                   : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetFont(GetFont());
    const CListHeaderLayout* header = GetHeader();
    // Without columns the whole row is the text of column 0.
    if (!header)
    {
        DrawColumnText(dc, item, 0, rect, selected);
        return;
    }
    // Header columns are in the header's coordinates; both windows share their left edge.
    const int count = header->GetColumnCount();
    for (int c = 0; c < count; ++c)
    {
        const CPColumn* column = header->GetColumn(c);
        int left = column->rect.left + (column->alignment == COLALIGN_LEFT ? 1 : 0);
        int right = column->rect.right - 2 - (column->alignment == COLALIGN_RIGHT ? 3 : 0);
        DrawColumnText(dc, item, c, wxRect(left, rect.y, std::max(0, right - left), rect.height), selected);
        // The last column gets no line after it.
        if ((m_listStyle & LISTSTYLE_GRID_LINES) && c + 1 < count)
        {
            dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
            dc.DrawLine(column->rect.right - 2, rect.y, column->rect.right - 2, rect.GetBottom() + 1);
        }
    }
    // Each row draws its own piece of the line, so together they carry the header's drag line down
    // through the list.
    if (m_headerWnd && m_headerWnd->GetDragLineX() != -1)
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(m_headerWnd->GetDragLineX() - 2, rect.y, m_headerWnd->GetDragLineX() - 2, rect.GetBottom() + 1);
    }
}

wxCoord CPList::OnMeasureItem(size_t) const
{
    // Measured once for the whole list, as its rows are equally high; -1 means not measured yet. A
    // new font has no effect on the height until the value is -1 again.
    if (m_itemHeight == -1)
    {
        wxClientDC dc(const_cast<CPList*>(this));
        dc.SetFont(GetFont());
        m_itemHeight = dc.GetTextExtent(wxString::FromUTF8("Åg")).GetHeight() + 2;
    }
    return m_itemHeight;
}

// Carries row count, selection, caret and scroll position from the model to the list box. The
// count goes first, since the list box accepts only rows it knows of.
void CPList::SyncFromModel()
{
    // While set, OnStateChanged and OnListBox do nothing, so the calls below cannot start another
    // round.
    m_syncing = true;
    if (static_cast<int>(GetItemCount()) != GetCount())
        SetItemCount(GetCount());
    if (IsSingleSelection())
        wxVListBox::SetSelection(GetCurSel());
    else
    {
        for (int i = 0; i < GetCount(); ++i)
            wxVListBox::Select(i, GetSel(i));
        if (GetCount() > 0)
            DoSetCurrent(GetCaretIndex());
    }
    // The model's top row is restored first and the current row is brought into view after it, so
    // where the two conflict the current row wins.
    if (GetTopIndex() != static_cast<int>(GetVisibleRowsBegin()))
        ScrollToRow(GetTopIndex());
    const int current = GetCurrentIndex();
    if (current >= 0 && !IsRowVisible(current))
        ScrollToRow(current);
    m_syncing = false;
    RefreshAll();
}

void CPList::OnContentChanged()
{
    SyncFromModel();
    if (m_headerWnd)
        m_headerWnd->Refresh(); // the sort mark may have moved
}

void CPList::OnStateChanged()
{
    // A change that comes from the list box is already on the screen; syncing in the middle of
    // OnListBox would push back a selection only half copied.
    if (!m_syncing && !m_inListBox)
        SyncFromModel();
}

// The list box is brought up to date before the host hears of the change, so a host looking at the
// list sees the new selection.
void CPList::OnSelChangeNotify()
{
    SyncFromModel();
    if (IControlHost* host = HostOf(this))
    {
        host->OnCtrlChanged(GetId(), 1);
        host->OnCtrlInputDone(GetId(), 1);
    }
}

void CPList::OnBeep()
{
    wxBell();
}

// The way back from SyncFromModel: copies what the user did in the list box into the model, then
// tells the host.
void CPList::OnListBox(wxCommandEvent& event)
{
    if (m_syncing)
        return;
    m_inListBox = true;
    if (IsSingleSelection())
        SetCurSel(wxVListBox::GetSelection());
    else
    {
        // Goes through every row, because one click with Shift held can change many of them.
        for (int i = 0; i < GetCount(); ++i)
            SetSel(i, wxVListBox::IsSelected(i));
        SetCaretIndex(event.GetInt());
    }
    // The scroll position is copied too, or the next sync would scroll back to an older top row.
    SetTopIndex(static_cast<int>(GetVisibleRowsBegin()));
    // Cleared before the host is told, so changes the host makes in its handlers reach the list
    // box again.
    m_inListBox = false;
    if (IControlHost* host = HostOf(this))
    {
        host->OnCtrlChanged(GetId(), 1);
        host->OnCtrlInputDone(GetId(), 1);
    }
    event.Skip();
}

// Typing a printable character opens the search on the sort column with that character already in
// the field. Space is 32 and counts as one; keys without a character, such as the arrows, go on to
// the list box.
void CPList::OnChar(wxKeyEvent& event)
{
    IControlHost* host = HostOf(this);
    if (host && !host->OnCtrlMayInput(GetId(), 0))
    {
        host->OnCtrlRefused(GetId());
        return;
    }
    const wxChar ch = event.GetUnicodeKey();
    if (m_headerWnd && !(m_listStyle & LISTSTYLE_NO_SEARCH) && ch >= 32 && ch != WXK_NONE)
    {
        // The tip would otherwise stay on the screen beside the search window.
        m_tip->HideTip();
        m_headerWnd->OpenSearch(-1, ch);
        return;
    }
    event.Skip();
}

void CPList::OnMotion(wxMouseEvent& event)
{
    // Skipped at the start, so the early returns below still leave the move to the list box.
    event.Skip();
    if (!m_headerWnd || event.ButtonIsDown(wxMOUSE_BTN_ANY))
        return;
    const int item = VirtualHitTest(event.GetY());
    if (item == wxNOT_FOUND || item >= GetCount())
        return;
    const CListHeaderLayout* header = GetHeader();
    for (int c = 0; c < header->GetColumnCount(); ++c)
    {
        const CPColumn* column = header->GetColumn(c);
        // The header's columns are taken 3 pixels to the left here: a column from 100 to 200
        // covers the list's positions 97 to 196.
        if (event.GetX() < column->rect.left - 3 || event.GetX() >= column->rect.right - 3)
            continue;
        const wxRect row = GetItemRect(item);
        // Cut at the visible width, so a column running out of the window counts as only as wide
        // as can be seen. The bottom is one past the row's last pixel.
        const SRect cell{column->rect.left - 3, row.y, std::min(column->rect.right - 3, GetClientSize().GetWidth()),
                         row.GetBottom() + 1};
        const int offset = column->alignment == COLALIGN_LEFT ? 3 : column->alignment == COLALIGN_CENTER ? 0 : -1;
        m_tip->ShowTip(GetItemColumnText(item, c), offset, false, cell, GetFont());
        return;
    }
}
