#include "ui/text/text_area.h"

#include <algorithm>
#include <optional>

#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "ui/dialog/extended_dialog.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_button.h"
#include "util/value/int_value.h"

namespace
{
// One program-wide guard: opening an area must not re-enter through the
// areas it opens or moves.
bool g_settingExpanded = false;

class CReentryGuard
{
public:
    CReentryGuard() { g_settingExpanded = true; }
    ~CReentryGuard() { g_settingExpanded = false; }
};

class CMovingFlag
{
public:
    CMovingFlag() { CPArea::s_moving = true; }
    ~CMovingFlag() { CPArea::s_moving = false; }
};

SRect ToSRect(const wxRect& r)
{
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}

std::vector<int> WithEnd(const std::vector<int>& ids)
{
    std::vector<int> out = ids;
    out.push_back(-1);
    return out;
}

constexpr const char* kFrameName = "areaframe";

bool Holds(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

bool IsAreaFrame(const wxWindow* window)
{
    return window != nullptr && window->GetName() == kFrameName;
}

CPArea::CPArea() = default;
CPArea::~CPArea() = default;

bool CPArea::Create(CPDialog* dialog, int id)
{
    m_expanded = true;
    // The frame goes first: windows made later are drawn over it, so the
    // caption line and its buttons stay on top of the frame's edge.
    wxWindow* old = dialog != nullptr ? dialog->GetCtrl(id) : nullptr;
    if (old == nullptr)
        return false;
    if (IsTitledArea(old->GetLabel().ToStdString(wxConvUTF8)))
        m_frame = new wxStaticBox(old->GetParent(), wxID_ANY, wxString(), old->GetPosition(), old->GetSize(), 0,
                                  kFrameName);
    if (!Attach(dialog, id))
        return false;
    int width = 0;
    int height = 0;
    wxControl::DoGetSize(&width, &height);
    m_areaRect = SRect::FromSize(GetPosition().x, GetPosition().y, width, height);
    m_ctrlId = id; // from here on the window only takes the caption line
    m_captionHeight = -1;
    m_fullHeight = height;
    Bind(wxEVT_SIZE, &CPArea::OnSizeOrMove, this);
    Bind(wxEVT_MOVE, &CPArea::OnSizeOrMove, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CPArea::OnErase, this);
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (m_frame != nullptr)
            m_frame->Show(event.IsShown() && m_expanded);
        event.Skip();
    });
    m_sizerMode = ContentItem() != nullptr;
    if (m_sizerMode)
    {
        m_lists = SAreaLists{};
        CollectContentIds(*ContentItem());
        // An area without a caption takes no room of its own.
        if (DisplayedText(m_text).empty())
            SetMinSize(wxSize(1, 1));
        m_listsBuilt = true;
        UpdateSizerRect();
        return true;
    }
    if (!m_listsBuilt)
        BuildControlLists();
    PlaceWindow();
    return true;
}

wxSizerItem* CPArea::ContentItem() const
{
    wxSizer* sizer = GetContainingSizer();
    if (sizer == nullptr)
        return nullptr;
    const wxSizerItemList& items = sizer->GetChildren();
    for (auto it = items.begin(); it != items.end(); ++it)
        if ((*it)->GetWindow() == this)
        {
            ++it;
            return it != items.end() ? *it : nullptr;
        }
    return nullptr;
}

void CPArea::CollectContentIds(wxSizerItem& item)
{
    if (wxWindow* window = item.GetWindow())
        m_lists.inside.push_back(window->GetId());
    else if (wxSizer* sizer = item.GetSizer())
        for (wxSizerItem* child : sizer->GetChildren())
            CollectContentIds(*child);
}

// The area's rectangle: its caption line and, while open, what it holds.
void CPArea::UpdateSizerRect()
{
    m_rectPending = false;
    int width = 0;
    int height = 0;
    wxControl::DoGetSize(&width, &height);
    const wxPoint at = GetPosition();
    SRect rect = SRect::FromSize(at.x, at.y, width, height);
    if (wxSizerItem* content = ContentItem(); content != nullptr && m_expanded)
    {
        const wxRect inner = content->GetRect();
        constexpr int kPadding = 4;
        rect.left = std::min(rect.left, inner.x - kPadding);
        rect.right = std::max(rect.right, inner.GetRight() + 1 + kPadding);
        rect.bottom = std::max(rect.bottom, inner.GetBottom() + 1 + kPadding);
    }
    m_areaRect = rect;
    if (m_frame != nullptr)
    {
        m_frame->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
        m_frame->Show(IsShown() && m_expanded);
    }
    UpdateCaptionButtons();
}

// Closing: what the dialog itself hid or disabled inside is remembered, then all of it is hidden.
void CPArea::HideInside()
{
    m_lists.hiddenInside.clear();
    m_lists.disabledInside.clear();
    for (int id : m_lists.inside)
        if (wxWindow* ctrl = m_dialog->GetCtrl(id))
        {
            if (!ctrl->IsShown())
                m_lists.hiddenInside.push_back(id);
            if (!ctrl->IsThisEnabled())
                m_lists.disabledInside.push_back(id);
        }
    const std::vector<int> inside = WithEnd(m_lists.inside);
    m_dialog->ShowCtrls(inside.data(), false);
}

// Hides or shows what the area holds, keeping what the dialog itself hid
// or disabled, and lets the sizers place the controls anew.
void CPArea::ApplySizerState()
{
    wxSizerItem* content = ContentItem();
    if (content == nullptr || m_dialog == nullptr)
        return;
    CMovingFlag moving;
    if (m_expanded)
    {
        HideInside();
        content->Show(false);
    }
    else
    {
        content->Show(true);
        for (int id : m_lists.inside)
            if (wxWindow* ctrl = m_dialog->GetCtrl(id))
            {
                ctrl->Show(!Holds(m_lists.hiddenInside, id));
                ctrl->Enable(!Holds(m_lists.disabledInside, id));
            }
    }
    RelayoutSizers();
}

void CPArea::RelayoutSizers()
{
    // The windows from the area's parent up to the dialog, outermost laid out first.
    std::vector<wxWindow*> chain;
    for (wxWindow* window = GetParent(); window != nullptr; window = window->GetParent())
    {
        chain.push_back(window);
        if (window == m_dialog || window->IsTopLevel())
            break;
    }
    for (wxWindow* window : chain)
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(window))
            scrolled->FitInside();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if ((*it)->GetSizer() != nullptr)
            (*it)->Layout();
}

int CPArea::CaptionHeight()
{
    // The height the area's own text takes, help links included.
    if (m_captionHeight < 0)
    {
        SRect r{0, 0, m_areaRect.Width(), m_areaRect.Height()};
        m_captionHeight = MeasureMarkup(this, DisplayedText(m_text), r, 0);
    }
    return m_captionHeight;
}

// The window takes the caption line of the area; the frame the whole area.
void CPArea::PlaceWindow()
{
    if (m_placing)
        return;
    if (m_sizerMode)
    {
        UpdateSizerRect();
        return;
    }
    m_placing = true;
    const int strip = std::max(1, std::min(m_areaRect.Height(), CaptionHeight()));
    wxControl::DoSetSize(m_areaRect.left, m_areaRect.top, m_areaRect.Width(), strip, wxSIZE_ALLOW_MINUS_ONE);
    if (m_frame != nullptr)
    {
        m_frame->SetSize(m_areaRect.left, m_areaRect.top, m_areaRect.Width(), m_areaRect.Height());
        m_frame->Show(IsShown() && m_expanded);
    }
    m_placing = false;
}

void CPArea::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    if (m_sizerMode)
    {
        // The sizer places the caption line; the rest follows once it has
        // placed what the area holds.
        wxControl::DoSetSize(x, y, width, height, sizeFlags);
        if (!m_rectPending)
        {
            m_rectPending = true;
            CallAfter([this] { UpdateSizerRect(); });
        }
        return;
    }
    if (m_placing || m_ctrlId == 0)
    {
        wxControl::DoSetSize(x, y, width, height, sizeFlags);
        m_areaRect = SRect::FromSize(x == wxDefaultCoord ? m_areaRect.left : x, y == wxDefaultCoord ? m_areaRect.top : y,
                                     width < 0 ? m_areaRect.Width() : width, height < 0 ? m_areaRect.Height() : height);
        return;
    }
    const bool useExisting = (sizeFlags & wxSIZE_USE_EXISTING) != 0 || (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) == 0;
    if (x == wxDefaultCoord && (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) == 0)
        x = m_areaRect.left;
    if (y == wxDefaultCoord && (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) == 0)
        y = m_areaRect.top;
    if (width < 0 && useExisting)
        width = m_areaRect.Width();
    if (height < 0 && useExisting)
        height = m_areaRect.Height();
    m_areaRect = SRect::FromSize(x, y, std::max(0, width), std::max(0, height));
    PlaceWindow();
}

void CPArea::DoGetSize(int* width, int* height) const
{
    if (m_ctrlId == 0)
    {
        wxControl::DoGetSize(width, height);
        return;
    }
    if (width != nullptr)
        *width = m_areaRect.Width();
    if (height != nullptr)
        *height = m_areaRect.Height();
}

void CPArea::DoGetClientSize(int* width, int* height) const
{
    if (m_ctrlId == 0)
    {
        wxControl::DoGetClientSize(width, height);
        return;
    }
    DoGetSize(width, height);
}

void CPArea::BuildControlLists()
{
    wxWindow* parent = GetParent();
    if (parent == nullptr)
        return;
    std::vector<SChildRect> children;
    for (wxWindow* child : parent->GetChildren())
    {
        SChildRect c;
        c.id = child->GetId();
        c.rect = ToSRect(child->GetRect());
        c.visible = child->IsShown();
        c.enabled = child->IsThisEnabled();
        c.ownButton = child == this || Holds(m_buttonIds, c.id);
        if (child == this)
            c.rect = m_areaRect;
        if (IsAreaFrame(child))
            continue;
        children.push_back(c);
    }
    m_lists = BuildAreaLists(m_areaRect, children);
    m_listsBuilt = true;
}

bool CPArea::ContainsId(int id) const
{
    return Holds(m_lists.inside, id);
}

bool CPArea::ContainsCtrl(const wxWindow* window) const
{
    return window != nullptr && ContainsId(window->GetId());
}

bool CPArea::IsCollapsedFromDefault() const
{
    if (m_expanded || m_boundField == nullptr)
        return false;
    auto* dialog = GetDialog2();
    if (dialog == nullptr)
        return true;
    CInt* field = nullptr;
    return dialog_texts::IsAreaExpanded(*dialog, m_ctrlId, field);
}

void CPArea::ApplyInitialState()
{
    bool state = true;
    if (auto* dialog = GetDialog2())
        state = dialog_texts::IsAreaExpanded(*dialog, m_ctrlId, m_boundField);
    if (m_boundField != nullptr)
    {
        if (m_boundField->GetValue() == 0 && m_boundField->IsEmpty())
            m_boundField->SetValue(state ? 1 : 0);
        else
            state = m_boundField->GetValue() == 1;
    }
    SetExpanded(state ? 1 : 0);
}

int CPArea::CollapsedHeight(const SRect& rect)
{
    if (IsHelpLinkArea(m_text))
        return 0;
    SRect r = rect;
    return MeasureMarkup(this, DisplayedText(m_text), r, 0);
}

void CPArea::SetExpanded(int state)
{
    if (g_settingExpanded)
        return;
    std::optional<CReentryGuard> guard(std::in_place);
    if (state == -1)
        state = m_expanded ? 0 : 1;
    const bool open = state == 1;
    if (open == m_expanded)
    {
        if (frozen && open != m_requested)
            m_requested = open;
        return;
    }
    if (frozen)
    {
        m_requested = open;
        return;
    }
    if (m_sizerMode)
        ApplySizerState();
    else
    {
        const SRect rect = ToSRect(GetRect());
        if (m_expanded)
            m_fullHeight = rect.Height();
        const int h = CollapsedHeight(rect);
        ApplyExpandState(h < m_fullHeight ? m_fullHeight - h : 0);
    }
    m_expanded = !m_expanded;
    PlaceWindow();
    if (m_boundField != nullptr)
        m_boundField->SetValue(m_expanded ? 1 : 0);
    m_requested = m_expanded;

    guard.reset();
    UpdateCaptionButtons();
    auto* dialog = GetDialog2();
    if (m_expanded && dialog != nullptr)
    {
        const std::vector<int> inside = WithEnd(m_lists.inside);
        dialog_texts::InitHelpLinkAreas(*dialog, inside.data());
        RestoreNestedAreas();
    }
    if (dialog != nullptr)
    {
        dialog->OnAreaExpanded(m_ctrlId, m_expanded ? 1 : 0);
        dialog->FitToWorkArea();
    }
}

void CPArea::RestoreNestedAreas()
{
    if (m_dialog == nullptr)
        return;
    for (int id : m_lists.inside)
    {
        auto* nested = dynamic_cast<CPArea*>(m_dialog->GetCtrl(id));
        if (nested != nullptr && !IsInCollapsedNestedArea(nested))
            nested->SetExpanded(nested->m_requested ? 1 : 0);
    }
}

bool CPArea::IsInCollapsedNestedArea(const wxWindow* window) const
{
    for (int id : m_lists.inside)
    {
        auto* nested = dynamic_cast<CPArea*>(m_dialog->GetCtrl(id));
        if (nested != nullptr && nested != window && !nested->IsExpanded() && nested->ContainsCtrl(window))
            return true;
    }
    return false;
}

void CPArea::SetNestedFrozen(bool flag)
{
    for (int id : m_lists.inside)
    {
        auto* nested = dynamic_cast<CPArea*>(m_dialog->GetCtrl(id));
        if (nested != nullptr && !IsInCollapsedNestedArea(nested))
            nested->frozen = flag;
    }
}

void CPArea::MoveList(const std::vector<int>& ids, int dy, bool grow)
{
    // The lists hold the text buttons too: each moves once, by the list.
    const bool stayed = CPText::s_buttonsStay;
    CPText::s_buttonsStay = true;
    for (int id : ids)
    {
        wxWindow* ctrl = m_dialog->GetCtrl(id);
        if (ctrl == nullptr)
            continue;
        const wxRect r = ctrl->GetRect();
        if (grow)
            ctrl->SetSize(r.x, r.y, r.width, std::max(0, r.height + dy));
        else
            ctrl->Move(r.x, r.y + dy);
        ctrl->Refresh();
    }
    CPText::s_buttonsStay = stayed;
}

void CPArea::ShiftStoredLayout(int delta)
{
    int distRight = 0;
    int distBottom = 0;
    SRect stored;
    for (int id : m_lists.above)
        if (m_dialog->GetResizeInfo(id, &distRight, &distBottom, &stored))
            m_dialog->SetResizeInfo(id, distRight, distBottom + delta, &stored, false);
    for (int id : m_lists.below)
        if (m_dialog->GetResizeInfo(id, &distRight, &distBottom, &stored))
        {
            stored.Offset(0, delta);
            m_dialog->SetResizeInfo(id, distRight, distBottom, &stored, false);
        }
    if (m_dialog->GetResizeInfo(m_ctrlId, &distRight, &distBottom, &stored))
    {
        stored.bottom += delta;
        m_dialog->SetResizeInfo(m_ctrlId, distRight, distBottom, &stored, false);
    }
}

void CPArea::ApplyExpandState(int delta)
{
    if (m_dialog == nullptr)
        return;
    CMovingFlag moving;
    const wxRect r = GetRect();
    if (m_expanded)
    {
        HideInside();
        SetNestedFrozen(true);
        SetSize(r.x, r.y, r.width, r.height - delta);
        MoveList(m_lists.below, -delta, false);
        MoveList(m_lists.spanning, -delta, true);
        ShiftStoredLayout(-delta);
    }
    else
    {
        for (int id : m_lists.inside)
            if (wxWindow* ctrl = m_dialog->GetCtrl(id))
            {
                ctrl->Show(true);
                ctrl->Enable(true);
            }
        const std::vector<int> hidden = WithEnd(m_lists.hiddenInside);
        m_dialog->ShowCtrls(hidden.data(), false);
        for (int id : m_lists.disabledInside)
            if (wxWindow* ctrl = m_dialog->GetCtrl(id))
                ctrl->Enable(false); // truly disabled, whatever the read-only option says
        SetNestedFrozen(false);
        SetSize(r.x, r.y, r.width, r.height + delta);
        MoveList(m_lists.below, delta, false);
        MoveList(m_lists.spanning, delta, true);
        ShiftStoredLayout(delta);
    }
    if (auto* dialog = GetDialog2())
        dialog->SizeToContent();
    Refresh();
}

void CPArea::UpdateCaptionButtons()
{
    if (m_dialog == nullptr)
        return;
    const int inset = m_expanded ? dialog_texts::GetAreaFrameInset(*m_dialog, m_ctrlId, nullptr, {}) : 0;
    const wxPoint origin = GetPosition();
    int i = 0;
    for (int id : m_buttonIds)
    {
        auto* button = dynamic_cast<CPTextButton*>(m_dialog->GetCtrl(id));
        if (button == nullptr)
            continue;
        const wxSize size = button->GetSize();
        button->Move(origin.x + inset, origin.y + inset + i * (size.y + 1));
        std::string label = button->GetText();
        const std::string from = m_expanded ? "{fm11:4" : "{fm11:6";
        const std::string to = m_expanded ? "{fm11:6" : "{fm11:4";
        for (size_t at = label.find(from); at != std::string::npos; at = label.find(from, at + to.size()))
            label.replace(at, from.size(), to);
        if (label != button->GetText())
            button->SetText(label);
        button->Raise();
        ++i;
    }
}

void CPArea::SetCaptionText(const std::string& text)
{
    if (m_buttonIds.empty() || m_dialog == nullptr)
        return;
    auto* button = dynamic_cast<CPTextButton*>(m_dialog->GetCtrl(m_buttonIds.front()));
    if (button == nullptr)
        return;
    const std::string& old = button->GetText();
    const size_t close = old.find('}');
    button->SetText(close == std::string::npos ? text : old.substr(0, close) + "}" + text);
}

void CPArea::FocusFirstControl()
{
    if (m_dialog == nullptr)
        return;
    for (int id : m_lists.inside)
    {
        wxWindow* ctrl = m_dialog->GetCtrl(id);
        if (ctrl != nullptr && ctrl->IsShown() && ctrl->IsEnabled() && ctrl->CanAcceptFocus())
        {
            ctrl->SetFocus();
            return;
        }
    }
}

void CPArea::EnableCtrl(int id, bool enable)
{
    if (!ContainsId(id) || m_dialog == nullptr)
        return;
    if (m_expanded)
    {
        m_dialog->EnableCtrl(id, enable);
        return;
    }
    auto& list = m_lists.disabledInside;
    if (enable)
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    else if (!Holds(list, id))
        list.push_back(id);
}

void CPArea::ShowCtrl(int id, bool show)
{
    if (!ContainsId(id) || m_dialog == nullptr)
        return;
    if (m_expanded)
    {
        m_dialog->ShowCtrl(id, show);
        return;
    }
    auto& list = m_lists.hiddenInside;
    if (show)
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    else if (!Holds(list, id))
        list.push_back(id);
}

bool CPArea::AddIdToLists(int newId, int refId)
{
    bool any = false;
    for (std::vector<int>* list : {&m_lists.inside, &m_lists.hiddenInside, &m_lists.disabledInside, &m_lists.below,
                                   &m_lists.above, &m_lists.spanning})
        if (Holds(*list, refId) && !Holds(*list, newId))
        {
            list->push_back(newId);
            any = true;
        }
    return any;
}

void CPArea::OnSizeOrMove(wxEvent& event)
{
    event.Skip();
    UpdateCaptionButtons();
}

void CPArea::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    wxWindow* parent = GetParent();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(parent != nullptr ? parent->GetBackgroundColour() : GetBackgroundColour()));
    dc.DrawRectangle(0, 0, size.x, size.y);
    Render(dc, nullptr);
}
