#include "ui/dialog/extended_dialog.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/scrolbar.h>
#include <wx/scrolwin.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ui/dialog/edit_ctrl.h"
#include "util/value/ctrl_connector.h"
#include "util/value/res_string.h"

namespace
{
// Nesting limits of the fitting steps, shared by all dialogs.
int g_fitDepth = 0;
int g_scrollBarDepth = 0;

class CDepthGuard
{
public:
    CDepthGuard(int& depth, int limit) : m_depth(depth), m_ok(depth < limit) { ++m_depth; }
    ~CDepthGuard() { --m_depth; }
    bool Ok() const { return m_ok; }

private:
    int& m_depth;
    bool m_ok;
};

SRect ToSRect(const wxRect& r)
{
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}

// A scroll bar of the dialog's content: the mouse's, never a tab stop.
class CContentBar : public wxScrollBar
{
public:
    CContentBar(wxWindow* parent, long style) : wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
    {
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

int VerticalBarWidth(const wxWindow* window)
{
    return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, window);
}

int HorizontalBarHeight(const wxWindow* window)
{
    return wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, window);
}

// Scrolls `scrolled` by whole steps so that `control`, somewhere inside it,
// shows in its window (as far as it fits).
void ScrollIntoView(wxScrolledWindow& scrolled, const wxWindow& control)
{
    const wxRect r(scrolled.ScreenToClient(control.GetScreenPosition()), control.GetSize());
    const wxSize view = scrolled.GetClientSize();
    int stepX = 0, stepY = 0, x = 0, y = 0;
    scrolled.GetScrollPixelsPerUnit(&stepX, &stepY);
    scrolled.GetViewStart(&x, &y);
    const auto move = [](int from, int to, int size, int step) {
        if (step <= 0)
            return 0;
        if (to > size && to - from <= size)
            return (to - size + step - 1) / step;
        if (from < 0)
            return -((-from + step - 1) / step);
        return 0;
    };
    const int dx = move(r.x, r.GetRight() + 1, view.x, stepX);
    const int dy = move(r.y, r.GetBottom() + 1, view.y, stepY);
    if (dx != 0 || dy != 0)
        scrolled.Scroll(x + dx, y + dy);
}

// The value side of a window control: the library's edits and combos, and
// its check boxes, which are no CPLibCtrl.
CPCtrl* BoundCtrlOf(wxWindow* window)
{
    return dynamic_cast<CPCtrl*>(window);
}
} // namespace

CPDialog2::CPDialog2() : CPDialog2(0) {}

CPDialog2::CPDialog2(int templateId) : CPDialog(templateId)
{
    Bind(wxEVT_MOUSEWHEEL, &CPDialog2::OnMouseWheel, this);
    Bind(wxEVT_CHILD_FOCUS, &CPDialog2::OnChildFocus, this);
}

CPDialog2::~CPDialog2() = default;

bool CPDialog2::OnInitDialog()
{
    CPDialog::OnInitDialog();
    const wxSize client = GetClientSize();
    m_contentRect = {0, 0, client.x, client.y};
    m_initialClientRect = m_contentRect;
    m_vBarFlag = m_hBarFlag = false;
    ComputeMargins();
    FitToWorkArea();
    m_initialised = true;
    return true;
}

void CPDialog2::ResetLayoutState()
{
    m_margins = SMargins();
    m_marginsMeasured = false;
    m_vBarFlag = m_hBarFlag = false;
    m_initialised = false;
}

// ---- binding ------------------------------------------------------------------------------

bool CPDialog2::ConnectCtrl(CPCtrlConnector& connector, int id, unsigned styleFlags, int textLimit, CPLibCtrl* ctrl)
{
    wxWindow* window = GetCtrl(id);
    if (window == nullptr)
        return false;
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
    {
        auto* edit = dynamic_cast<CPEdit*>(ctrl);
        if (ctrl != nullptr && edit == nullptr)
            return false;
        if (edit == nullptr)
            edit = CPEdit::AttachTo(this, id, styleFlags);
        else if (edit->GetHandle() == nullptr)
        {
            if (!edit->SubclassCtrl(this, id, styleFlags))
                return false;
        }
        else if (edit != text)
            return false;
        else
            edit->SetStyleFlags(styleFlags);
        if (edit == nullptr)
            return false;
        const int limit = textLimit == -1 ? connector.GetMaxLength() : textLimit;
        if (limit > 0)
            edit->SetMaxLength(static_cast<unsigned long>(limit));
        connector.Connect(edit);
        return true;
    }
    if (dynamic_cast<wxCheckBox*>(window) != nullptr)
    {
        CPCtrl* check = ctrl;
        if (check == nullptr && s_checkButtonFactory != nullptr)
            check = s_checkButtonFactory(this, id);
        if (check == nullptr)
            return false;
        connector.Connect(check);
        return true;
    }
    return false;
}

bool CPDialog2::ConnectRadioGroup(CPCtrlConnector& connector, const int* pairs, int /*unused*/)
{
    const int count = CountRadioPairs(pairs);
    if (count < 0 || s_radioGroupFactory == nullptr)
        return false;
    std::vector<int> ids, values;
    for (int i = 0; i < count; ++i)
    {
        ids.push_back(pairs[2 * i]);
        values.push_back(pairs[2 * i + 1]);
    }
    CPCtrl* group = s_radioGroupFactory(this, ids, values);
    if (group == nullptr)
        return false;
    connector.Connect(group);
    return true;
}

bool CPDialog2::ConnectComboText(CPCtrlConnector& connector, int comboId, bool autoComplete, int textId,
                                 CPLibCtrl* combo)
{
    if (combo == nullptr && s_comboTextFactory != nullptr)
        combo = s_comboTextFactory(this, comboId, autoComplete, textId == -1 ? std::string() : LoadResString(textId));
    if (combo == nullptr)
        return false;
    connector.Connect(combo);
    return true;
}

bool CPDialog2::ConnectCombo(CPCtrlConnector& connector, int comboId, bool autoComplete,
                             const std::vector<std::pair<int, std::string>>& items, CPLibCtrl* combo)
{
    if (combo == nullptr && s_comboFactory != nullptr)
        combo = s_comboFactory(this, comboId, autoComplete, items);
    if (combo == nullptr)
        return false;
    connector.Connect(combo);
    return true;
}

bool CPDialog2::ReconnectCtrl(CPCtrlConnector& connector, int id)
{
    CPCtrl* ctrl = BoundCtrlOf(GetCtrl(id));
    if (ctrl == nullptr)
        return false;
    connector.Connect(ctrl);
    return true;
}

CPLibCtrl* CPDialog2::GetLibCtrl(int id) const
{
    return dynamic_cast<CPLibCtrl*>(GetCtrl(id));
}

CPCtrlConnector* CPDialog2::GetCtrlConnector(int id) const
{
    CPCtrl* ctrl = BoundCtrlOf(GetCtrl(id));
    return ctrl ? ctrl->GetConnector() : nullptr;
}

CPEdit* CPDialog2::GetEdit(int id) const
{
    return dynamic_cast<CPEdit*>(GetCtrl(id));
}

#define TAMRELL_CTRL_VALUE(Type, Name, Accessor)                                                                   \
    Type* CPDialog2::Name(int id) const                                                                            \
    {                                                                                                              \
        CPCtrlConnector* connector = GetCtrlConnector(id);                                                         \
        return connector ? connector->Accessor() : nullptr;                                                        \
    }
TAMRELL_CTRL_VALUE(CDString, GetCtrlDString, AsDString)
TAMRELL_CTRL_VALUE(CNum0, GetCtrlNum0, AsNum0)
TAMRELL_CTRL_VALUE(CNum1, GetCtrlNum1, AsNum1)
TAMRELL_CTRL_VALUE(CNum2, GetCtrlNum2, AsNum2)
TAMRELL_CTRL_VALUE(CNum3, GetCtrlNum3, AsNum3)
TAMRELL_CTRL_VALUE(CNum4, GetCtrlNum4, AsNum4)
TAMRELL_CTRL_VALUE(CNum5, GetCtrlNum5, AsNum5)
TAMRELL_CTRL_VALUE(CNum6, GetCtrlNum6, AsNum6)
TAMRELL_CTRL_VALUE(CInt, GetCtrlInt, AsInt)
TAMRELL_CTRL_VALUE(CPDate, GetCtrlDate, AsDate)
TAMRELL_CTRL_VALUE(CNum, GetCtrlNum, AsNum)
TAMRELL_CTRL_VALUE(CPOrgNo, GetCtrlOrgNo, AsOrgNo)
#undef TAMRELL_CTRL_VALUE

std::string CPDialog2::FormatComboItemText(int /*comboId*/, const std::string& itemText)
{
    std::string out;
    for (char c : itemText)
    {
        if (c == '\t')
            out += " - ";
        else
            out += c;
    }
    return out;
}

// ---- layout -------------------------------------------------------------------------------

CPDialog2::SPageHost CPDialog2::FindPageHost() const
{
    SPageHost found;
    for (wxWindow* window = GetParent(); window != nullptr; window = window->GetParent())
    {
        found.direct = window == GetParent();
        if (auto* dialog = dynamic_cast<CPDialog2*>(window))
        {
            found.dialog = dialog;
            return found;
        }
        if (auto* host = dynamic_cast<IDialogPageHost*>(window))
        {
            found.host = host;
            return found;
        }
        if (window->IsTopLevel())
            break;
    }
    return {};
}

SRect CPDialog2::GetWorkArea() const
{
    if (GetHandle() == nullptr)
        return {};
    return GetWorkAreaOf(GetParent() ? GetParent() : this);
}

std::vector<SRect> CPDialog2::VisibleChildRects(bool useCaptured) const
{
    std::vector<SRect> rects;
    const CResizeLayout& layout = GetResizeLayout();
    for (wxWindow* child : GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown() || IsContentBar(child))
            continue;
        SRect rect = ToSRect(child->GetRect());
        if (useCaptured && layout.IsCaptured())
        {
            const int row = layout.FindRow(child->GetId());
            if (const CtrlResizeLayout* captured = layout.GetResizeInfo(child->GetId()); row >= 0 && captured)
            {
                const CtrlResizeEntry& entry = layout.GetTable()[row];
                if (entry.hAnchor > 0)
                    rect.right = rect.left + captured->rect.Width() - m_scrollX;
                else if (entry.hAnchor < 0)
                    rect.right = captured->rect.right - m_scrollX;
                if (entry.vAnchor > 0)
                    rect.bottom = rect.top + captured->rect.Height() - m_scrollY;
                else if (entry.vAnchor < 0)
                    rect.bottom = captured->rect.bottom - m_scrollY;
            }
        }
        rects.push_back(rect);
    }
    return rects;
}

void CPDialog2::ComputeMargins()
{
    if (m_marginsMeasured)
        return;
    m_marginsMeasured = true;
    const wxSize client = GetClientSize();
    m_margins = ::ComputeMargins(VisibleChildRects(false), client.x, client.y, placementFlags);
}

void CPDialog2::SizeToContent()
{
    ComputeMargins();
    const SRect content = ComputeContentRect(VisibleChildRects(true), m_margins, m_scrollX, m_scrollY);
    OnContentSized(content);
    if (placementFlags & (PLACEMENT_NAVIGATION | PLACEMENT_WORK_AREA))
        return;
    if (placementFlags & PLACEMENT_HOSTED_PAGE)
    {
        const SPageHost found = FindPageHost();
        if (CPDialog2* host = found.dialog; host && found.direct)
        {
            host->SetContentRect(content);
            host->SetClientSize(content.Width(), content.Height());
            const wxPoint hostScroll = host->GetScrollOffset();
            SetContentRect(content);
            SetSize(-hostScroll.x, -hostScroll.y, content.Width(), content.Height());
        }
        else if (found.host)
        {
            // The host sizes itself to the content and lays the page out in it.
            SetContentRect(content);
            found.host->SizeHostToPage(content);
        }
        return;
    }
    if (placementFlags != 0 && placementFlags != PLACEMENT_SELF_FIT)
        return;
    SetClientSize(content.Width(), content.Height());
    // A dialog in a container of its own sizes the container to it.
    if (wxWindow* frame = GetDialogWindow(); frame != this && frame == GetParent())
        frame->SetClientSize(content.Width(), content.Height());
    SetContentRect(content);
}

void CPDialog2::SetContentRect(const SRect& rect)
{
    const CResizeLayout& layout = GetResizeLayout();
    m_contentRect = LimitContentRect(rect, m_initialClientRect, layout.StretchesHorizontally(),
                                     layout.StretchesVertically());
}

void CPDialog2::GrowContentRect(int dx, int dy)
{
    SRect grown = m_contentRect;
    grown.right += dx;
    grown.bottom += dy;
    SetContentRect(grown);
}

void CPDialog2::FitToWorkArea()
{
    CDepthGuard guard(g_fitDepth, 4);
    if (!guard.Ok())
        return;
    ComputeMargins();
    const SRect workArea = GetWorkArea();
    if (workArea.IsNull())
        return;
    const unsigned flags = placementFlags;
    // The window that fits: the dialog's container when it stands alone.
    wxWindow* frame = GetDialogWindow();
    if (frame == nullptr || (frame != this && frame != GetParent()))
        frame = this;
    const bool navigation = (flags & PLACEMENT_NAVIGATION) && !(flags & PLACEMENT_HOSTED_PAGE);
    if ((flags & PLACEMENT_WORK_AREA) || navigation)
        frame->SetSize(workArea.left, workArea.top, workArea.Width(), workArea.Height());
    const bool fitsItself = flags == 0 || (flags & (PLACEMENT_NAVIGATION | PLACEMENT_HOSTED_PAGE)) == 0;
    if (fitsItself && !(flags & PLACEMENT_WORK_AREA))
    {
        const SRect fitted =
            FitRectIntoWorkArea(ToSRect(frame->GetRect()), WorkAreaForFrame(frame, workArea), m_vBarFlag, m_hBarFlag);
        frame->SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
    }
    if ((flags & PLACEMENT_HOSTED_PAGE) && !(flags & PLACEMENT_NAVIGATION))
    {
        const SPageHost found = FindPageHost();
        if (CPDialog2* host = found.dialog)
        {
            if (found.direct)
            {
                const SRect fitted = FitRectIntoWorkArea(ToSRect(host->GetRect()), WorkAreaForFrame(host, workArea),
                                                         m_vBarFlag, m_hBarFlag);
                host->SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
            }
            host->FitToWorkArea();
        }
        else if (found.host)
            found.host->FitHostToWorkArea(workArea, m_vBarFlag, m_hBarFlag);
    }
    if ((flags & PLACEMENT_WORK_AREA) || (!(flags & PLACEMENT_HOSTED_PAGE) && (flags == 0 || (flags & 5))))
        UpdateScrollBars();
}

void CPDialog2::UpdateScrollBars()
{
    CDepthGuard guard(g_scrollBarDepth, 3);
    if (!guard.Ok())
        return;
    // A sizer's dialog gets its ranges and bars from its layout.
    if (GetSizer() != nullptr && GetAutoLayout() && ScrollsWhenLarger())
    {
        Layout();
        OnScrollBarsUpdated();
        return;
    }
    LibSettings::LayoutDeferral = true;
    const SRect window = ToSRect(GetRect());
    const wxSize clientSize = GetClientSize();
    const SRect client{0, 0, clientSize.x, clientSize.y};
    // The content scrolls inside the window it has; the ranges say how far.
    m_ranges = ComputeScrollRanges(m_contentRect.Width(), m_contentRect.Height(), window, client,
                                   SRect{0, 0, window.Width(), window.Height()}, 0, 0);
    const int limitX = std::max(0, m_ranges.horizontal - client.Width());
    const int limitY = std::max(0, m_ranges.vertical - client.Height());
    ScrollContentTo(std::min(m_scrollX, limitX), std::min(m_scrollY, limitY));
    ShowContentBars();
    LibSettings::LayoutDeferral = false;
    ApplyLayout();
    OnScrollBarsUpdated();
}

bool CPDialog2::Layout()
{
    wxSizer* sizer = GetSizer();
    if (sizer == nullptr || !GetAutoLayout() || GetHandle() == nullptr || !ScrollsWhenLarger())
        return CPDialog::Layout();
    const wxSize content = FitContentBars(sizer->GetMinSize());
    sizer->SetDimension(wxPoint(-m_scrollX, -m_scrollY), content);
    ShowContentBars();
    return true;
}

wxSize CPDialog2::FitContentBars(const wxSize& needed)
{
    const wxSize client = GetClientSize();
    bool vertical = needed.y > client.y;
    const bool horizontal = needed.x > client.x - (vertical ? VerticalBarWidth(this) : 0);
    if (horizontal && !vertical)
        vertical = needed.y > client.y - HorizontalBarHeight(this);
    const wxSize shown(client.x - (vertical ? VerticalBarWidth(this) : 0),
                       client.y - (horizontal ? HorizontalBarHeight(this) : 0));
    const wxSize content(std::max(shown.x, needed.x), std::max(shown.y, needed.y));
    m_contentRect = {0, 0, content.x, content.y};
    m_ranges.horizontal = horizontal ? content.x : 0;
    m_ranges.vertical = vertical ? content.y : 0;
    m_scrollX = std::clamp(m_scrollX, 0, std::max(0, m_ranges.horizontal - shown.x));
    m_scrollY = std::clamp(m_scrollY, 0, std::max(0, m_ranges.vertical - shown.y));
    return content;
}

bool CPDialog2::ScrollsWhenLarger() const
{
    // A work page has the room its view gives it; a dialog of its own
    // window sizes the window to its content, and its lists scroll.
    return (placementFlags & PLACEMENT_NAVIGATION) != 0;
}

wxSize CPDialog2::GetContentClientSize() const
{
    wxSize size = GetClientSize();
    if (m_vBar && m_vBar->IsShown())
        size.x -= m_vBar->GetSize().x;
    if (m_hBar && m_hBar->IsShown())
        size.y -= m_hBar->GetSize().y;
    return size;
}

bool CPDialog2::IsContentBar(const wxWindow* window) const
{
    return window != nullptr && (window == m_vBar || window == m_hBar);
}

void CPDialog2::ShowContentBars()
{
    const bool vertical = m_ranges.vertical > 0;
    const bool horizontal = m_ranges.horizontal > 0;
    if (!vertical && !horizontal && !m_vBar && !m_hBar)
        return;
    const auto make = [this](wxScrollBar*& bar, long style) {
        if (bar == nullptr)
        {
            bar = new CContentBar(this, style);
            for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                     wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                                     wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
                bar->Bind(type, &CPDialog2::OnContentBarScroll, this);
        }
        return bar;
    };
    const wxSize client = GetClientSize();
    const int barWidth = vertical ? VerticalBarWidth(this) : 0;
    const int barHeight = horizontal ? HorizontalBarHeight(this) : 0;
    const wxSize shown(client.x - barWidth, client.y - barHeight);
    if (vertical)
    {
        wxScrollBar* bar = make(m_vBar, wxSB_VERTICAL);
        bar->SetSize(shown.x, 0, barWidth, shown.y);
        bar->SetScrollbar(m_scrollY, shown.y, m_ranges.vertical, std::max(1, shown.y - 24));
        bar->Show();
    }
    else if (m_vBar)
        m_vBar->Hide();
    if (horizontal)
    {
        wxScrollBar* bar = make(m_hBar, wxSB_HORIZONTAL);
        bar->SetSize(0, shown.y, shown.x, barHeight);
        bar->SetScrollbar(m_scrollX, shown.x, m_ranges.horizontal, std::max(1, shown.x - 24));
        bar->Show();
    }
    else if (m_hBar)
        m_hBar->Hide();
}

void CPDialog2::OnContentBarScroll(wxScrollEvent& event)
{
    if (event.GetOrientation() == wxVERTICAL)
        ScrollContentTo(m_scrollX, event.GetPosition());
    else
        ScrollContentTo(event.GetPosition(), m_scrollY);
}

void CPDialog2::ScrollContentTo(int x, int y)
{
    const wxSize client = GetContentClientSize();
    x = std::clamp(x, 0, std::max(0, m_ranges.horizontal - client.x));
    y = std::clamp(y, 0, std::max(0, m_ranges.vertical - client.y));
    const int dx = x - m_scrollX;
    const int dy = y - m_scrollY;
    if (dx == 0 && dy == 0)
        return;
    m_scrollX = x;
    m_scrollY = y;
    Freeze();
    for (wxWindow* child : GetChildren())
        if (!child->IsTopLevel() && !IsContentBar(child))
            child->Move(child->GetPosition() - wxPoint(dx, dy));
    Thaw();
    if (m_vBar && m_vBar->GetThumbPosition() != m_scrollY)
        m_vBar->SetThumbPosition(m_scrollY);
    if (m_hBar && m_hBar->GetThumbPosition() != m_scrollX)
        m_hBar->SetThumbPosition(m_scrollX);
    Refresh();
}

void CPDialog2::EnsureVisible(int left, int top, int right, int bottom)
{
    if ((placementFlags & PLACEMENT_HOSTED_PAGE) && !(placementFlags & (PLACEMENT_NAVIGATION | PLACEMENT_WORK_AREA)))
    {
        const SPageHost found = FindPageHost();
        if (CPDialog2* host = found.dialog)
        {
            // In the host's content coordinates: through the screen, as the
            // page may sit in panels of the host.
            const wxPoint hostScroll = host->GetScrollOffset();
            const wxPoint origin = host->ScreenToClient(ClientToScreen(wxPoint(0, 0)));
            host->EnsureVisible(left + origin.x - hostScroll.x, top + origin.y - hostScroll.y,
                                right + origin.x - hostScroll.x, bottom + origin.y - hostScroll.y);
            return;
        }
        if (found.host && found.host->EnsurePageRectVisible(this, {left, top, right, bottom}))
            return;
    }
    const wxSize clientSize = GetContentClientSize();
    const SRect client{0, 0, clientSize.x, clientSize.y};
    const SScrollDelta delta =
        EnsureVisibleDelta({left, top, right, bottom}, client, m_scrollX, m_scrollY,
                           std::max(0, m_ranges.horizontal - client.Width()),
                           std::max(0, m_ranges.vertical - client.Height()));
    if (delta.dx != 0 || delta.dy != 0)
        ScrollContentTo(m_scrollX + delta.dx, m_scrollY + delta.dy);
}

void CPDialog2::OnMouseWheel(wxMouseEvent& event)
{
    const int pixels = WheelScrollPixels(event.GetWheelRotation());
    if (pixels != 0 && (m_ranges.vertical > 0))
        ScrollContentTo(m_scrollX, m_scrollY - pixels);
    event.Skip();
}

void CPDialog2::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    wxWindow* focused = event.GetWindow();
    if (focused == nullptr || focused == this || IsContentBar(focused))
        return;
    // A grid keeps its cells and editors in view itself; the page does not
    // jump as the grid or its editor takes the focus back.
    for (wxWindow* w = focused; w != this; w = w->GetParent())
        if (w == nullptr || w->IsTopLevel() || dynamic_cast<wxGrid*>(w))
            return;
    // The control that took the focus may sit in a group box or a panel of
    // the dialog, or be the edit inside a combo: what comes into view is the
    // control, a composite one whole, in the dialog's own coordinates.
    wxWindow* shown = focused;
    for (wxWindow* parent = shown->GetParent(); parent != this; parent = parent->GetParent())
    {
        if (dynamic_cast<wxStaticBox*>(parent) || dynamic_cast<wxPanel*>(parent))
            break;
        shown = parent;
    }
    // A control the user clicked lies under the pointer: the page stays as
    // it is, so that what was clicked does not move away from under it.
    if (shown->GetScreenRect().Contains(wxGetMousePosition()))
        return;
    // A scrolled area of the page between them brings it into its view first.
    for (wxWindow* w = shown->GetParent(); w != this; w = w->GetParent())
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(w))
            ScrollIntoView(*scrolled, *shown);
    const wxRect r(ScreenToClient(shown->GetScreenPosition()), shown->GetSize());
    EnsureVisible(r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1);
}
