/*
 * A button drawn and operated entirely by its own handlers on top of a bare wxControl. SetCaption
 * parses the caption string into text, tooltip, bitmap names and framing, and measuring and
 * painting both work from that parsed form, looking bitmaps up by name in a registry shared by all
 * buttons. Mouse and keyboard handlers keep the pressed and space-down flags and end in Click,
 * which sends wxEVT_BUTTON. Since a command may destroy the button, handlers finish their own work
 * before calling Click. Focus handlers report to the dialog host and make the button the window's
 * temporary default.
 */
#include "ui/ctrl/push_button.h"

#include <map>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "ui/ctrl/wx_draw.h"
#include "ui/dialog/app_support_ex.h"
#include "util/value/app_support.h"

namespace
{
std::map<std::string, wxBitmapBundle>& Bitmaps()
{
    static std::map<std::string, wxBitmapBundle> bitmaps;
    return bitmaps;
}

wxColour PenColour(EButtonPen pen)
{
    switch (pen)
    {
    case EButtonPen::Face:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    case EButtonPen::Dark:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
    case EButtonPen::Shadow:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    case EButtonPen::Light:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    }
    // Reached only for a value outside the enumerators.
    return *wxBLACK;
}

// Removes the mnemonic mark for measuring and drawing. The mark's old index is then the index of
// the letter it marked: "Sp&ara" has the mark at 2, and in "Spara" index 2 is the marked a.
// OnPaint relies on this for the underline.
wxString WithoutFirstAmpersand(const std::string& text)
{
    std::string out = text;
    const size_t amp = out.find('&');
    if (amp != std::string::npos)
        out.erase(amp, 1);
    return wxString::FromUTF8(out);
}
} // namespace

void DrawButtonFrame(wxDC& dc, const wxRect& rect, bool isDefault, bool hot, bool pressed)
{
    for (const SButtonLine& line : ButtonFrameLines(FromWxRect(rect), isDefault, hot, pressed))
    {
        dc.SetPen(wxPen(PenColour(line.pen)));
        dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

CPButton::CPButton(wxWindow* parent, wxWindowID id, const std::string& caption, const wxPoint& pos,
                   const wxSize& size, bool noFocus)
{
    CreateButton(parent, id, caption, pos, size, noFocus);
}

// The caption has to be set before the size: with a default size, SetInitialSize asks
// DoGetBestSize, which measures the parsed caption. wxWANTS_CHARS lets Enter reach OnKeyDown
// instead of being taken by dialog navigation.
bool CPButton::CreateButton(wxWindow* parent, wxWindowID id, const std::string& caption, const wxPoint& pos,
                            const wxSize& size, bool noFocus)
{
    m_noFocus = noFocus;
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    // wxAutoBufferedPaintDC requires this style; OnPaint then has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetDialog(parent, id);
    SetCaption(caption);
    BindEvents();
    if (size == wxDefaultSize)
        SetInitialSize(wxDefaultSize);
    return true;
}

// Puts this button in the place of an existing control with the same id, taking over its
// rectangle, label and tab position. A button that already has a window is left as it is and
// counts as success.
bool CPButton::SubclassCtrlById(wxWindow* dialog, int id)
{
    if (GetHandle())
        return true;
    wxWindow* old = dialog ? dialog->FindWindow(id) : nullptr;
    if (!old)
        return false;
    // Everything needed from the old control is read before Destroy. Destroying it before the new
    // one is created also keeps two controls from sharing the id.
    const wxRect rect = old->GetRect();
    const std::string caption = old->GetLabel().utf8_string();
    wxWindow* before = old->GetPrevSibling();
    old->Destroy();
    if (!CreateButton(dialog, id, caption, rect.GetPosition(), rect.GetSize()))
        return false;
    // A new child comes last in the tab order, so it is moved to follow the old control's
    // predecessor.
    if (before)
        MoveAfterInTabOrder(before);
    return true;
}

// An existing name is overwritten. Buttons look the name up at each paint, so they pick up the new
// bitmap when next redrawn.
void CPButton::RegisterBitmap(const std::string& name, const wxBitmapBundle& bitmap)
{
    Bitmaps()[name] = bitmap;
}

// An unknown name gives an empty bundle, which callers detect with IsOk. Using find keeps a lookup
// from adding an entry.
wxBitmapBundle CPButton::FindBitmap(const std::string& name)
{
    const auto it = Bitmaps().find(name);
    return it == Bitmaps().end() ? wxBitmapBundle() : it->second;
}

void CPButton::SetCaption(const std::string& caption)
{
    m_caption = ParseButtonCaption(caption);
    wxControl::SetLabel(wxString::FromUTF8(m_caption.text));
    if (!m_caption.tooltip.empty())
        SetToolTip(wxString::FromUTF8(m_caption.tooltip));
    Refresh();
}

// Returns the state from before the call.
bool CPButton::SetLatched(bool latched)
{
    const bool old = m_latched;
    m_latched = latched;
    Refresh();
    return old;
}

void CPButton::BindEvents()
{
    Bind(wxEVT_PAINT, &CPButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double-click event instead of a button-down,
    // so without this binding every second fast click would be lost.
    Bind(wxEVT_LEFT_DCLICK, &CPButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CPButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CPButton::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPButton::OnLeave, this);
    Bind(wxEVT_KEY_DOWN, &CPButton::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CPButton::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &CPButton::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CPButton::OnKillFocus, this);
    // Once capture is lost the release may never arrive; clearing the flag ends the press without
    // a click.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_pressed = false;
        Refresh();
    });
}

// Adds padding to the content, then applies a minimum of 75 by 25. Text of 40 by 15 gives 64 by
// 27, so 75 by 27. With a 16 by 16 bitmap on the left it is 80 by 26; with the bitmap stacked on
// the text it is 56 by 43, widened to 75 by 43.
wxSize CPButton::DoGetBestSize() const
{
    wxClientDC dc(const_cast<CPButton*>(this));
    dc.SetFont(GetFont());
    const wxSize text = dc.GetTextExtent(WithoutFirstAmpersand(m_caption.text));
    wxSize best(text.x + 24, text.y + 12);
    if (!m_caption.bitmap.empty())
    {
        const wxSize bmp = FindBitmap(m_caption.bitmap).GetDefaultSize();
        if (m_caption.BitmapLeftOfText())
            best = wxSize(bmp.x + text.x + 24, std::max(bmp.y, text.y) + 10);
        else
            best = wxSize(std::max(bmp.x, text.x) + 16, bmp.y + text.y + 12);
    }
    return wxSize(std::max(best.x, 75), std::max(best.y, 25));
}

// The system style leaves all states to the native renderer. In the other styles a pressed look
// wins over hover and default. At rest, a frame is drawn only for a rounded button that is not
// flat; a flat one gets its frame on hover, and not while disabled. FRAME_FLAT shows just a thin
// grey rectangle on hover.
void CPButton::DrawFrame(wxDC& dc, const wxRect& rect, bool isDefault, bool hot, bool pressed)
{
    if (!m_caption.framed)
        return;
    if (frameStyle == FRAME_SYSTEM)
    {
        int flags = 0;
        if (pressed)
            flags |= wxCONTROL_PRESSED;
        if (hot)
            flags |= wxCONTROL_CURRENT;
        if (isDefault)
            flags |= wxCONTROL_ISDEFAULT;
        wxRendererNative::Get().DrawPushButton(this, dc, rect, flags);
        return;
    }
    if (!hot)
    {
        if (pressed || m_spaceDown)
            DrawButtonFrame(dc, rect, false, false, true);
        else if (frameStyle == FRAME_ROUNDED && !flat)
            DrawButtonFrame(dc, rect, isDefault, false, false);
        return;
    }
    if (pressed)
        DrawButtonFrame(dc, rect, false, false, true);
    else if (frameStyle == FRAME_ROUNDED && !(flat && !IsEnabled()))
        DrawButtonFrame(dc, rect, isDefault, true, false);
    else if (frameStyle == FRAME_FLAT)
    {
        dc.SetPen(wxPen(wxColour(192, 192, 192)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rect);
    }
}

void CPButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect rect(GetClientSize());
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour()
                                         : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const bool focused = HasFocus();
    const bool pressed = IsPressedLook();
    // A flat button has no frame at rest, so focus counts as hover to make it visible to keyboard
    // users.
    const bool hot = GetHoverState() == 1 || (flat && focused);
    // A focused framed button is always drawn as default. Otherwise the top-level window is asked,
    // and its answer is the temporary default while another button holds one, so the heavy frame
    // follows the focus.
    bool isDefault = m_caption.framed && focused;
    if (!focused && m_caption.framed)
        if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)))
            isDefault = tlw->GetDefaultItem() == this;
    if (m_caption.framed)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(rect);
    }
    DrawFrame(dc, rect, isDefault, hot, pressed);
    // Framed content shifts one pixel right and down while pressed; unframed content stays put.
    const int offset = m_caption.framed && pressed ? 1 : 0;
    dc.SetFont(GetFont());
    const wxString measured = WithoutFirstAmpersand(m_caption.text);
    const wxSize textSize = m_caption.text.empty() ? wxSize(0, 0) : dc.GetTextExtent(measured);
    SSize bitmapSize;
    wxBitmap bitmap;
    if (!m_caption.bitmap.empty())
    {
        wxBitmapBundle bundle;
        // The caption's disabled bitmap is preferred for a disabled button, with the normal one as
        // fallback when that name is not registered. Greying is computed only when the caption
        // names no disabled bitmap.
        if (!IsEnabled() && !m_caption.disabledBitmap.empty())
            bundle = FindBitmap(m_caption.disabledBitmap);
        if (!bundle.IsOk())
            bundle = FindBitmap(m_caption.bitmap);
        if (!bundle.IsOk())
            return; // a missing bitmap leaves the face without content
        bitmap = bundle.GetBitmapFor(this);
        if (!IsEnabled() && m_caption.disabledBitmap.empty() && m_caption.framed)
            bitmap = bitmap.ConvertToDisabled();
        bitmapSize = {bitmap.GetWidth(), bitmap.GetHeight()};
    }
    // The layout gets the text size without the mnemonic mark, matching what is drawn.
    const SButtonContentLayout layout =
        LayoutButtonContent(m_caption, FromWxRect(rect), bitmapSize, {textSize.x, textSize.y}, dc.GetTextExtent(" ").x);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, layout.bitmapX + offset, layout.bitmapY + offset, true);
    wxRect textRect = ToWxRect(layout.text);
    textRect.Offset(offset, offset);
    if (!m_caption.text.empty())
    {
        dc.SetTextForeground(!IsEnabled() && m_caption.framed ? wxColour(128, 128, 128)
                                                              : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        // The mnemonic is underlined.
        const wxString full = wxString::FromUTF8(m_caption.text);
        // Without a mark Find gives -1, which DrawLabel takes as no underline.
        const int accel = full.Find('&');
        // This style ignores the computed text rectangle and right-aligns the text, 5 pixels in
        // from the edge.
        if (frameStyle == FRAME_FLAT)
            dc.DrawLabel(measured, wxRect(rect).Deflate(5, 0), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, accel);
        else
            dc.DrawLabel(measured, textRect, wxALIGN_LEFT | wxALIGN_TOP, accel);
    }
    if (!noFocusRect && focused)
    {
        // Inflate changes textRect itself, so this has to come after the text is drawn. rect is
        // const, so its Deflate returns a copy.
        const wxRect focusRect = m_caption.text.empty() ? (frameStyle == FRAME_FLAT ? rect : rect.Deflate(5, 3))
                                                        : textRect.Inflate(2, 1);
        wxRendererNative::Get().DrawFocusRect(this, dc, focusRect);
    }
}

void CPButton::OnLeftDown(wxMouseEvent&)
{
    // Read before SetFocus below, which would make this button the answer. Click uses it to give
    // the focus back.
    wxWindow* focus = wxWindow::FindFocus();
    m_focusBeforeClick = focus == this ? nullptr : focus;
    if (!m_noFocus)
        SetFocus();
    m_pressed = true;
    // Capture brings the release here even when the mouse has left the button, so the pressed
    // state always gets cleared.
    if (!HasCapture())
        CaptureMouse();
    Refresh();
}

// Capture and the pressed flag are given up before Click, since the command may open a dialog or
// destroy the button. A release outside the client area cancels the click.
void CPButton::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    const bool wasPressed = m_pressed;
    m_pressed = false;
    Refresh();
    if (wasPressed && wxRect(GetClientSize()).Contains(event.GetPosition()))
        Click();
}

// Sends the command, then for a no-focus button returns the focus to the window that had it before
// the press, or to the parent if that window is gone or none was recorded, as with a click from
// the keyboard. The weak references turn null if the command destroys their windows.
void CPButton::Click()
{
    wxWeakRef<CPButton> self(this);
    wxWeakRef<wxWindow> before(m_focusBeforeClick);
    wxWeakRef<wxWindow> parent(GetParent());
    const bool noFocus = m_noFocus;
    // Cleared before the command runs, so that a later click without a mouse press does not reuse
    // an old window.
    m_focusBeforeClick = nullptr;
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
    // The command may have destroyed the button or its dialog.
    if (!self || !noFocus)
        return;
    if (before)
        before->SetFocus();
    else if (parent)
        parent->SetFocus();
}

void CPButton::PostClick()
{
    // Read once, at the first call, and kept for the rest of the run; 1 applies when the support
    // object is not a CAppSupportEx. 0 makes the click synchronous.
    static const int postSetting = [] {
        auto* support = dynamic_cast<CAppSupportEx*>(GetAppSupport());
        return support ? support->GetSettingInt("PostBMClick", 1) : 1;
    }();
    if (postSetting == 0)
    {
        Click();
        return;
    }
    // Posting lets the caller's current event finish first. The weak reference drops the click if
    // the button is destroyed in the meantime.
    wxWeakRef<CPButton> self(this);
    CallAfter([self] {
        if (self)
            self->Click();
    });
}

void CPButton::OnMotion(wxMouseEvent& event)
{
    TrackHover(event.GetX(), event.GetY());
    event.Skip();
}

void CPButton::OnLeave(wxMouseEvent& event)
{
    OnHoverLeave();
    event.Skip();
}

// Enter clicks on the press, Space only shows the button pressed and clicks on release. Handled
// keys are not skipped, so the dialog does not act on them as well.
void CPButton::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        Click();
        return;
    case WXK_SPACE:
        m_spaceDown = true;
        Refresh();
        return;
    default:
        event.Skip();
    }
}

void CPButton::OnKeyUp(wxKeyEvent& event)
{
    // The flag ensures the Space was pressed here: a release whose press went to another control
    // does not click, and OnKillFocus clears the flag when focus leaves in between.
    if (event.GetKeyCode() == WXK_SPACE && m_spaceDown)
    {
        m_spaceDown = false;
        Refresh();
        Click();
        return;
    }
    event.Skip();
}

void CPButton::OnFocus(wxFocusEvent& event)
{
    // Skipping lets the toolkit do its own focus handling too.
    event.Skip();
    if (IControlHost* host = GetHost())
        host->OnCtrlGotFocus(GetId(), CTRLCODE_BUTTON_SETFOCUS);
    // While focused this button is what Enter presses.
    if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)))
        if (IsEnabled() && tlw->GetDefaultItem() != this)
            m_savedDefault = tlw->SetTmpDefaultItem(this);
    Refresh();
}

void CPButton::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (IControlHost* host = GetHost())
        host->OnCtrlLostFocus(GetId(), CTRLCODE_BUTTON_KILLFOCUS);
    // The temporary default is removed only if it is still this button, so one already set by the
    // newly focused button survives. Afterwards Enter falls back to the window's regular default.
    if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)))
        if (tlw->GetTmpDefaultItem() == this)
            tlw->SetTmpDefaultItem(nullptr);
    m_savedDefault = nullptr;
    m_spaceDown = false;
    Refresh();
}
