#include "ui/text/text_button.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>

#include "ui/dialog/base_dialog.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/wx_colors.h"
#include "ui/text/text_area.h"
#include "ui/text/text_button_model.h"
#include "ui/text/wx_text_device.h"
#include "util/file/deferred_open.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/str_util.h"

wxDEFINE_EVENT(EVT_TEXT_BUTTON_CLICKED, wxCommandEvent);

namespace
{
constexpr int kCantGoToId = 821;
constexpr ColorRef kInfoButtonColor = RgbColor(255, 255, 224);
} // namespace

CPTextButton::CPTextButton() = default;

CPTextButton::~CPTextButton()
{
    if (m_anchor != nullptr && m_anchor != this)
    {
        m_anchor->Unbind(wxEVT_DESTROY, &CPTextButton::OnAnchorDestroy, this);
        m_anchor->Unbind(wxEVT_SHOW, &CPTextButton::OnAnchorShow, this);
    }
}

void CPTextButton::OnAnchorShow(wxShowEvent& event)
{
    // A hidden text has no buttons to click or to cover other controls with.
    if (event.GetEventObject() == m_anchor)
        Show(event.IsShown());
    event.Skip();
}

void CPTextButton::OnAnchorDestroy(wxWindowDestroyEvent& event)
{
    // Without its text the button answers for itself.
    if (event.GetEventObject() == m_anchor)
        m_anchor = this;
    event.Skip();
}

bool CPTextButton::Create(CPDialog* dialog, wxWindow* anchor, const CTextAction& action, const SRect& rect)
{
    if (dialog == nullptr || anchor == nullptr)
        return false;
    m_action = action;
    m_text = action.text;
    m_dialog = dialog;
    m_anchor = anchor;
    m_textCtrlId = anchor->GetId();
    const int id = FindFreeCtrlId(dialog);
    if (id == -1)
        return false;
    wxWindow* parent = anchor->GetParent();
    if (!wxControl::Create(parent, id, wxPoint(rect.left, rect.top), wxSize(rect.Width() + 1, rect.Height()),
                           wxBORDER_NONE | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    MoveBeforeInTabOrder(anchor);
    Bind(wxEVT_PAINT, &CPTextButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CPTextButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPTextButton::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CPTextButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CPTextButton::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CPTextButton::OnKey, this);
    Bind(wxEVT_SET_FOCUS, &CPTextButton::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CPTextButton::OnFocus, this);
    anchor->Bind(wxEVT_DESTROY, &CPTextButton::OnAnchorDestroy, this);
    anchor->Bind(wxEVT_SHOW, &CPTextButton::OnAnchorShow, this);
    Show(anchor->IsShown());
    UpdateToolTip();
    return true;
}

void CPTextButton::UpdateToolTip()
{
    std::string tip;
    if (text_button::Tooltip(m_text, tip))
        SetToolTip(wxString::FromUTF8(tip));
    else if (!m_action.tooltip.empty())
        SetToolTip(wxString::FromUTF8(m_action.tooltip));
    else
        UnsetToolTip();
}

void CPTextButton::SetText(const std::string& text)
{
    m_text = text;
    UpdateToolTip();
    if (IsShown())
        Refresh();
}

bool CPTextButton::AnchorActive() const
{
    return m_anchor != nullptr && (m_anchor == this || (m_anchor->IsShown() && m_anchor->IsEnabled()));
}

void CPTextButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    wxWindow* parent = GetParent();
    const wxColour bk = m_infoStyle ? ToWxColour(kInfoButtonColor)
                                    : (parent != nullptr ? parent->GetBackgroundColour() : GetBackgroundColour());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(bk));
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (m_anchor == nullptr || (m_anchor != this && !m_anchor->IsShown()))
        return;

    CTextFont font = m_action.font;
    if (m_action.uFlag)
        font.underline = m_hover;
    dc.SetFont(ToWxFont(font));
    CWxTextDevice device(dc);
    device.SelectFont(font);
    const bool enabled = IsEnabled() && AnchorActive();
    device.SetTextColor(text_button::MapColor(m_action.color, m_hover && enabled, FromWxColour(bk), m_infoStyle));
    STextWindow window;
    window.enabled = enabled;
    SRect rect{0, 0, size.x, size.y};
    CPDrawText engine;
    CTextActionList none;
    engine.Draw(&window, device, text_button::Label(m_text), rect, kDtSingleLine, &none, m_area == nullptr);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(0, 0, size.x, size.y), 0);
}

void CPTextButton::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ENTER_WINDOW || type == wxEVT_LEAVE_WINDOW)
    {
        const bool hover = type == wxEVT_ENTER_WINDOW;
        // The hand only while the text is there to act.
        SetCursor(hover && AnchorActive() ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
        if (hover != m_hover)
        {
            m_hover = hover;
            Refresh();
        }
    }
    else if (type == wxEVT_LEFT_DOWN)
    {
        m_pressed = true;
        if (AcceptsFocus())
            SetFocus();
    }
    else if (type == wxEVT_LEFT_UP)
    {
        const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
        if (m_pressed && inside && AnchorActive())
            Execute();
        m_pressed = false;
    }
    event.Skip();
}

void CPTextButton::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_TAB:
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        if (AnchorActive())
            Execute();
        return;
    case WXK_ESCAPE:
        if (m_dialog != nullptr && m_dialog->IsModal())
            m_dialog->EndModal(wxID_CANCEL);
        return;
    case WXK_UP:
        if (event.AltDown() && m_area != nullptr)
        {
            m_area->SetExpanded(0);
            return;
        }
        Navigate(wxNavigationKeyEvent::IsBackward);
        return;
    case WXK_DOWN:
        if (event.AltDown() && m_area != nullptr)
        {
            m_area->SetExpanded(1);
            if (m_area->IsExpanded())
                m_area->FocusFirstControl();
            return;
        }
        Navigate(wxNavigationKeyEvent::IsForward);
        return;
    default: event.Skip(); return;
    }
}

void CPTextButton::OnFocus(wxFocusEvent& event)
{
    Refresh();
    if (event.GetEventType() == wxEVT_SET_FOCUS && m_dialog != nullptr)
        m_dialog->OnCtrlGotFocus(GetId(), CTRLCODE_BUTTON_SETFOCUS);
    event.Skip();
}

void CPTextButton::Execute()
{
    using text_button::EAction;
    switch (text_button::ActionFor(m_action.kind, m_action.target, m_area != nullptr))
    {
    case EAction::ToggleArea:
    {
        CPArea* area = m_area;
        area->SetExpanded(-1);
        if (area->IsExpanded())
        {
            if (auto* dialog2 = dynamic_cast<CPDialog2*>(m_dialog))
            {
                const wxRect r = area->GetRect();
                dialog2->EnsureVisible(r.GetLeft(), r.GetBottom(), r.GetLeft() + 1, r.GetBottom() + 1);
            }
            area->FocusFirstControl();
        }
        break;
    }
    case EAction::NotifyDialog:
        if (m_dialog != nullptr)
        {
            wxCommandEvent event(EVT_TEXT_BUTTON_CLICKED, m_textCtrlId);
            event.SetInt(text_button::ButtonNumber(m_action.target));
            event.SetEventObject(this);
            wxPostEvent(m_dialog, event);
        }
        break;
    case EAction::ShowHelp:
        if (s_showHelpTopic != nullptr)
            s_showHelpTopic(std::string(), m_action.target); // the program's own help
        break;
    case EAction::OpenLink:
    {
        const std::string address = text_button::LinkAddress(m_action.target);
        // The browser's window may come forward over this one.
        AllowForegroundForProcess(nullptr);
        if (!(s_openUrl != nullptr ? s_openUrl(address) : OpenUrlInBrowser(address)))
            ShowWarningBox(FormatResPrintf(kCantGoToId, address.c_str()));
        break;
    }
    case EAction::RefuseLink:
        ShowWarningBox(FormatResPrintf(kCantGoToId, text_button::LinkAddress(m_action.target).c_str()));
        break;
    case EAction::None: break;
    }
}
