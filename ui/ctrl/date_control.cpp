/*
 * Draws the month calendar in a wx window and turns the window's mouse, key, focus and timer
 * events into calls on CDateControlCore, which holds the grid logic and the link to the data.
 * Those calls change the CPDateControlData or the core's focus and pressed-button state, and the
 * core comes back through overrides such as InvalidateCell and OnEscapeKey. Painting reads the
 * data afresh each time, so the clickable title areas must be computed with the same fonts and
 * positions as the drawing. GetData is null once the model has gone, which the paint and mouse
 * handlers check before they touch the grid.
 */
#include "ui/ctrl/date_control.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "ui/ctrl/wx_draw.h"
#include "ui/dialog/ctrl_protocol.h"

namespace
{
// Both menus count their ids from here; each is built, shown and dropped within one call, so the
// two ranges may overlap.
constexpr int kMenuFirstId = 35280;

} // namespace

// wxWANTS_CHARS lets Tab, Enter and the arrow keys reach OnKeyDown; otherwise a surrounding panel
// or dialog may take them for navigation.
CPDateControl::CPDateControl(wxWindow* parent, CPDateControlData* data, wxWindowID id, const wxPoint& pos)
    : wxWindow(parent, id, pos, wxDefaultSize, wxBORDER_THEME | wxWANTS_CHARS), m_timer(this)
{
    // Required by the wxAutoBufferedPaintDC in OnPaint; it also keeps the background from being
    // erased before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Comes before the sizing: GetControlWidth and GetControlHeight read the cell and title sizes
    // from the data, so the constructor needs non-null data.
    AttachData(data);
    SetClientSize(GetControlWidth(3), GetControlHeight());
    SetMinClientSize(GetClientSize());
    Bind(wxEVT_PAINT, &CPDateControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPDateControl::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as another left-down;
    // without this, fast clicking on a month button would lose every other step.
    Bind(wxEVT_LEFT_DCLICK, &CPDateControl::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CPDateControl::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CPDateControl::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &CPDateControl::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CPDateControl::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CPDateControl::OnFocus, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnRepeatTimer(); });
}

// The bases go after this body, CDateControlCore before wxWindow, so the core detaches from the
// data while the window part still exists.
CPDateControl::~CPDateControl()
{
    m_timer.Stop();
    m_destroyed = true;
}

// A parent that implements IControlHost hears of the change first and of the finished input
// second; for other parents this does nothing.
void CPDateControl::NotifyParent()
{
    if (auto* host = dynamic_cast<IControlHost*>(GetParent()))
    {
        host->OnCtrlChanged(GetId(), 0x300);
        if (!m_destroyed)
            host->OnCtrlInputDone(GetId(), 0x300);
    }
}

SRect CPDateControl::GetCalendarClientRect() const
{
    const wxSize size = GetClientSize();
    return {0, 0, size.GetWidth(), size.GetHeight()};
}

// The cell rectangles are computed from the data, and a focus event can still arrive after the
// data has gone, hence the check.
void CPDateControl::InvalidateCell(int index)
{
    if (GetData())
        RefreshRect(ToWxRect(GetCellRect(index)));
}

void CPDateControl::InvalidateButtons()
{
    if (!GetData())
        return;
    RefreshRect(ToWxRect(GetPrevButtonRect()));
    RefreshRect(ToWxRect(GetNextButtonRect()));
}

void CPDateControl::OnTabKey(bool shift)
{
    Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
}

// Acts like a press of the parent's Cancel button. The result tells HandleCalendarKey whether
// someone handled it; if so, the key ends there without another look at the focus.
bool CPDateControl::OnEscapeKey()
{
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(this);
    return GetParent() && GetParent()->GetEventHandler()->ProcessEvent(cancel);
}

// Callers pass the data's font size, the title two points more: a size of 8 gives 9 points for the
// days and 11 for the title.
wxFont CPDateControl::TextFont(bool bold, int points) const
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // The calendar's sizes are for a small font; keep it readable on screens
    // whose default font is larger than that.
    font.SetPointSize(points + 1);
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    return font;
}

wxString CPDateControl::TitleText() const
{
    const CPDate first = GetData()->GetFirstOfMonth();
    return wxString::FromUTF8(CPDate::GetMonthName(first.GetMonth()) + " " + std::to_string(first.GetYear()));
}

// The clickable part of the title that opens the month menu. The title is centred as a whole, so
// the month starts at the left end of the full text: in a band 200 wide with a title 90 wide and a
// month 50 wide, it covers 55 to 105. The font must be the one OnPaint uses for the title, or the
// area drifts off the text.
wxRect CPDateControl::GetMonthTextRect() const
{
    wxClientDC dc(const_cast<CPDateControl*>(this));
    dc.SetFont(TextFont(true, GetData()->GetFontSize() + 2));
    const SRect band = GetTitleRect();
    const wxSize whole = dc.GetTextExtent(TitleText());
    const CPDate first = GetData()->GetFirstOfMonth();
    const wxSize month = dc.GetTextExtent(wxString::FromUTF8(CPDate::GetMonthName(first.GetMonth())));
    const int left = band.Width() / 2 - whole.GetWidth() / 2;
    return wxRect(left, band.Height() / 2 - whole.GetHeight() / 2, month.GetWidth(), whole.GetHeight());
}

// Measured back from the right end of the centred title: with the band of 200, the title of 90 and
// a year 35 wide, the right end is 145 and the area runs from 110. The space between month and
// year belongs to neither area.
wxRect CPDateControl::GetYearTextRect() const
{
    wxClientDC dc(const_cast<CPDateControl*>(this));
    dc.SetFont(TextFont(true, GetData()->GetFontSize() + 2));
    const SRect band = GetTitleRect();
    const wxSize whole = dc.GetTextExtent(TitleText());
    const wxSize year = dc.GetTextExtent(wxString::Format("%d", GetData()->GetShownYear()));
    const int right = band.Width() / 2 - whole.GetWidth() / 2 + whole.GetWidth();
    return wxRect(right - year.GetWidth(), band.Height() / 2 - whole.GetHeight() / 2, year.GetWidth(),
                  whole.GetHeight());
}

// A pressed button gets a flat one-pixel rim, a raised one two nested bevels. The face is inset
// evenly in both states, so the arrow's centre stays put when the button goes down.
void CPDateControl::DrawMonthButton(wxDC& dc, const wxRect& area, bool next, bool pressed)
{
    wxRect rect = area;
    if (pressed)
    {
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
    }
    else
    {
        auto frame = [&](const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
            dc.SetPen(wxPen(topLeft));
            dc.DrawLine(r.x, r.GetBottom(), r.x, r.y);
            dc.DrawLine(r.x, r.y, r.GetRight(), r.y);
            dc.SetPen(wxPen(bottomRight));
            dc.DrawLine(r.GetRight(), r.y, r.GetRight(), r.GetBottom());
            // DrawLine leaves out its end point, so the line runs one pixel further to cover the
            // bottom left corner.
            dc.DrawLine(r.GetRight(), r.GetBottom(), r.x - 1, r.GetBottom());
        };
        frame(rect, wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT),
              wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW));
        rect.Deflate(1);
        frame(rect, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT),
              wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    }
    rect.Deflate(1);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    // The arrow: a small triangle pointing left or right.
    const int cx = rect.x + rect.width / 2;
    const int cy = rect.y + rect.height / 2;
    wxPoint points[3];
    if (next)
    {
        points[0] = wxPoint(cx - 2, cy - 4);
        points[1] = wxPoint(cx + 2, cy);
        points[2] = wxPoint(cx - 2, cy + 4);
    }
    else
    {
        points[0] = wxPoint(cx + 2, cy - 4);
        points[1] = wxPoint(cx - 2, cy);
        points[2] = wxPoint(cx + 2, cy + 4);
    }
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawPolygon(3, points);
}

void CPDateControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (!GetData())
        return; // the model went first: nothing to show
    CPDateControlData& data = *GetData();
    const int W = data.GetDayWidth();
    const int H = data.GetRowHeight();
    const int K = data.GetWeekColumnWidth();
    const int T = data.GetTitleHeight();
    const int points = data.GetFontSize();
    dc.SetBackground(wxBrush(ToWxColour(data.GetBackColor())));
    dc.Clear();

    const wxRect band = ToWxRect(GetTitleRect());
    dc.SetBrush(wxBrush(ToWxColour(0x800000)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(band);
    dc.SetFont(TextFont(true, points + 2));
    dc.SetTextForeground(*wxWHITE);
    dc.DrawLabel(TitleText(), band, wxALIGN_CENTER);
    dc.SetTextForeground(*wxBLACK);
    DrawMonthButton(dc, ToWxRect(GetPrevButtonRect()), false, IsPrevPressed());
    DrawMonthButton(dc, ToWxRect(GetNextButtonRect()), true, IsNextPressed());

    dc.SetFont(TextFont(false, points));
    for (int c = 0; c < 7; ++c)
    {
        // The columns start on Monday, so column 6 is Sunday and gets a colour of its own.
        dc.SetTextForeground(ToWxColour(c == 6 ? 0x0000FF : data.GetHeaderColor()));
        dc.DrawLabel(wxString::FromUTF8(CPDate::GetDayName(c)), ToWxRect(GetWeekdayCellRect(c)),
                     wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    }
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(K + 4, T + H - 2, K + 7 * W, T + H - 2);

    dc.SetTextForeground(ToWxColour(data.GetHeaderColor()));
    int top = T + H;
    for (int week : GetWeekNumbers())
    {
        dc.DrawLabel(wxString::Format("%d", week), wxRect(0, top, K - 3, H), wxALIGN_CENTER);
        top += H;
    }
    // Must follow the loop: top now is the lower edge of the last week row, so the line is as long
    // as the shown month needs.
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(K - 2, T + H + 4, K - 2, top - 4);

    const CPDate first = GetFirstVisibleDate();
    const int count = GetVisibleCount();
    const CPDate today;
    // The drop-down calendar asks for the frame at all times, since its keys may come from the
    // combo's edit while the calendar has no focus itself.
    const bool showFocus = HasFocus() || data.IsFocusAlwaysShown();
    for (int i = 0; i < count; ++i)
    {
        const CPDate date = first + i;
        wxRect r = ToWxRect(GetCellRect(i));
        wxBrush cellBrush(ToWxColour(data.GetDayBackColor(date)));
        dc.SetBrush(cellBrush);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(r);
        // The layers build up from here: focus frame on the cell's edge, selection one pixel
        // inside so that the frame survives, the ring for today, and the number last.
        if (i == GetFocusIndex() && showFocus)
        {
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawRectangle(r);
        }
        r.Deflate(1);
        wxBrush fill = cellBrush;
        if (data.IsSelected(date))
        {
            fill = wxBrush(ToWxColour(0x800000));
            dc.SetBrush(fill);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(r);
        }
        if (date == today)
        {
            // DrawEllipse fills its inside with the current brush; using the fill below it keeps a
            // selected day's colour within the ring.
            dc.SetBrush(fill);
            dc.SetPen(wxPen(ToWxColour(0x0000FF), 1));
            dc.DrawEllipse(r);
        }
        r.Inflate(1);
        dc.SetTextForeground(ToWxColour(data.GetDayTextColor(date)));
        dc.DrawLabel(wxString::Format("%d", date.GetDay()), r, wxALIGN_CENTER);
    }
}

void CPDateControl::ShowMonthMenu(const wxPoint& at)
{
    wxMenu menu;
    for (int month = 1; month <= 12; ++month)
        menu.Append(kMenuFirstId + month - 1, wxString::FromUTF8(CPDate::GetMonthName(month)));
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    // The menu returns wxID_NONE when closed without a choice. Otherwise March, entry 35282, gives
    // 35282 - 35279 = 3.
    if (chosen != wxID_NONE)
        GetData()->SetMonth(chosen - (kMenuFirstId - 1));
}

// Offers ten years either side of the shown one. With 2024 shown, the first entry reads 2014 and
// has id 35280; choosing it gives 35280 + 2024 - 35290 = 2014.
void CPDateControl::ShowYearMenu(const wxPoint& at)
{
    const int shown = GetData()->GetShownYear();
    wxMenu menu;
    for (int n = 0; n <= 20; ++n)
        menu.Append(kMenuFirstId + n, wxString::Format("%d", shown - 10 + n));
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    if (chosen != wxID_NONE)
        GetData()->SetYear(chosen + shown - (kMenuFirstId + 10));
}

void CPDateControl::OnLeftDown(wxMouseEvent& event)
{
    if (!GetData())
        return;
    if (TakesFocusOnClick())
        SetFocus();
    const wxPoint p = event.GetPosition();
    // The month buttons win over the title text, should a long month name reach under them.
    if (!GetPrevButtonRect().Contains(p.x, p.y) && !GetNextButtonRect().Contains(p.x, p.y))
    {
        if (GetMonthTextRect().Contains(p))
        {
            ShowMonthMenu(p);
            return;
        }
        if (GetYearTextRect().Contains(p))
        {
            ShowYearMenu(p);
            return;
        }
    }
    OnMouseDown(p.x, p.y, event.ShiftDown(), event.ControlDown());
    // With the mouse captured, the release arrives even outside the window, so OnLeftUp can end
    // the repeat. A press on a day takes no capture.
    if (!m_destroyed && (IsPrevPressed() || IsNextPressed()) && !HasCapture())
        CaptureMouse();
}

void CPDateControl::OnMotion(wxMouseEvent& event)
{
    SetCursor(wxNullCursor);
    if (GetData())
        OnMouseMove(event.GetX(), event.GetY(), event.LeftIsDown());
}

void CPDateControl::OnLeftUp(wxMouseEvent&)
{
    OnMouseUp();
    if (HasCapture())
        ReleaseMouse();
}

void CPDateControl::OnKeyDown(wxKeyEvent& event)
{
    int key = 0;
    switch (event.GetKeyCode())
    {
    // A modifier alone is no key of its own: Shift+Tab is the calendar's
    // Tab with Shift, not a key that closes it before the Tab comes.
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
        event.Skip();
        return;
    case WXK_TAB: key = DATEKEY_TAB; break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: key = DATEKEY_RETURN; break;
    case WXK_ESCAPE: key = DATEKEY_ESCAPE; break;
    case WXK_SPACE: key = DATEKEY_SPACE; break;
    case WXK_PAGEUP: key = DATEKEY_PRIOR; break;
    case WXK_PAGEDOWN: key = DATEKEY_NEXT; break;
    case WXK_LEFT: key = DATEKEY_LEFT; break;
    case WXK_UP: key = DATEKEY_UP; break;
    case WXK_RIGHT: key = DATEKEY_RIGHT; break;
    case WXK_DOWN: key = DATEKEY_DOWN; break;
    default: key = event.GetKeyCode(); break;
    }
    // Keys the calendar does not use are passed on for the default handling. Codes without a
    // DATEKEY name go in unchanged and end up in OnOtherKey.
    if (!HandleCalendarKey(key, event.ShiftDown(), event.ControlDown()))
        event.Skip();
}

void CPDateControl::OnFocus(wxFocusEvent& event)
{
    // Losing the focus ends a held month button as a release would: the pressed state, the repeat
    // timer and the capture all go.
    if (event.GetEventType() == wxEVT_KILL_FOCUS)
    {
        OnFocusLost();
        if (HasCapture())
            ReleaseMouse();
    }
    // The focus frame depends on HasFocus, so its cell is redrawn on gain and loss alike.
    InvalidateCell(GetFocusIndex());
    event.Skip();
}
