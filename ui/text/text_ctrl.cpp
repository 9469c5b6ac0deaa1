/*
 * Replaces a dialog's static control, or starts from a template text, with a control that paints
 * marked-up text and lays buttons over its action parts. Setup creates the window first, then
 * reads the directives and runs one measuring pass through Render, which finds the action parts
 * and makes their buttons. Later paints go through the same Render and reuse those buttons by
 * their stored ids. Moving a plain text shifts its buttons by the distance from the last recorded
 * position, so that position has to follow each move.
 */
#include "ui/text/text_ctrl.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/wx_colors.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_area.h"
#include "ui/text/text_button.h"
#include "ui/text/text_rules.h"
#include "ui/text/wx_text_device.h"

namespace
{
constexpr ColorRef kInfoBoxColor = RgbColor(255, 255, 224);

SRect ToSRect(const wxRect& r)
{
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}

// Maps the static's window style to drawing flags. Words always wrap; centring wins over right
// alignment when both bits are set, and a style of 0 gives left-aligned text.
unsigned FormatFromStyle(long style)
{
    unsigned format = kDtWordBreak;
    if ((style & wxALIGN_CENTRE_HORIZONTAL) != 0)
        format |= kDtCenter;
    else if ((style & wxALIGN_RIGHT) != 0)
        format |= kDtRight;
    if ((style & wxST_ELLIPSIZE_END) != 0)
        format |= kDtEndEllipsis;
    if ((style & wxST_ELLIPSIZE_MIDDLE) != 0)
        format |= kDtPathEllipsis;
    return format;
}

// A memory DC measures in a window's font before the window is shown.
class CWindowMeasureDC : public wxMemoryDC
{
public:
    explicit CWindowMeasureDC(wxWindow* window) : m_bitmap(1, 1)
    {
        // A memory DC needs a bitmap selected before it can be used. One pixel is enough, since
        // nothing drawn here is kept.
        SelectObject(m_bitmap);
        SetFont(window != nullptr && window->GetFont().IsOk() ? window->GetFont() : *wxNORMAL_FONT);
    }

private:
    wxBitmap m_bitmap;
};
} // namespace

// The rectangle passed in gives the space for the layout. The action parts found go to a scratch
// list, so measuring here makes no buttons.
int MeasureMarkup(wxWindow* window, const std::string& text, SRect& rect, unsigned format)
{
    CWindowMeasureDC dc(window);
    CWxTextDevice device(dc);
    CTextActionList scratch;
    CPDrawText engine;
    return engine.Draw(nullptr, device, text, rect, format | kDtCalcRect, &scratch);
}

CPText::CPText() = default;
CPText::~CPText() = default;

CPDialog2* CPText::GetDialog2() const
{
    return dynamic_cast<CPDialog2*>(m_dialog);
}

// Puts this control in the place of the static. Everything wanted from the old window is read
// before it is destroyed, and when there is none the function returns before changing anything.
bool CPText::TakeOverStatic(CPDialog* dialog, int id, std::string& templateText)
{
    wxWindow* old = dialog != nullptr ? dialog->GetCtrl(id) : nullptr;
    if (old == nullptr)
        return false;
    m_dialog = dialog;
    wxWindow* parent = old->GetParent();
    templateText = old->GetLabel().ToStdString(wxConvUTF8);
    const wxRect rect = old->GetRect();
    const wxFont font = old->GetFont();
    const long style = old->GetWindowStyleFlag();
    const bool shown = old->IsShown();
    const bool enabled = old->IsEnabled();
    m_format = FormatFromStyle(style);
    // The window after the static in tab order, so that this one takes its place.
    wxWindow* next = nullptr;
    // The neighbour is looked up before Create, which appends this control to the same list of
    // children. It stays null when the static was last, and then no move is needed.
    const wxWindowList& siblings = parent->GetChildren();
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (*it == old)
        {
            ++it;
            next = it != siblings.end() ? *it : nullptr;
            break;
        }
    // A plain text keeps the static's border; areas draw their own frame.
    long border = IsArea() ? 0 : (style & wxBORDER_MASK);
    if (border == 0)
        border = wxBORDER_NONE;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, rect.GetPosition(), rect.GetSize(), border | wxFULL_REPAINT_ON_RESIZE);
    // A static that a sizer places leaves its place to this text.
    if (wxSizer* sizer = old->GetContainingSizer())
    {
        // This class reports its current size as its best size, so the static's own best size is
        // kept as the minimum for the sizer. The swap precedes Destroy, while the sizer still
        // holds the static's slot.
        const wxSize best = old->GetBestSize();
        sizer->Replace(old, this, true);
        SetMinSize(best);
    }
    old->Destroy();
    SetFont(font);
    if (next != nullptr)
        MoveBeforeInTabOrder(next);
    Show(shown);
    Enable(enabled);
    Bind(wxEVT_PAINT, &CPText::OnPaint, this);
    return true;
}

bool CPText::CreateFromTemplate(wxWindow* parent, int id, const std::string& templateText, const wxSize& size)
{
    // On a parent that is not a CPDialog this becomes null: the text is still laid out and
    // painted, but no action buttons are made and the tab order is left alone.
    m_dialog = dynamic_cast<CPDialog*>(parent);
    m_format = FormatFromStyle(0);
    if (!Create(parent, id, wxDefaultPosition, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPText::OnPaint, this);
    return ReadTemplate(id, templateText);
}

bool CPText::Attach(CPDialog* dialog, int id)
{
    std::string templateText;
    if (!TakeOverStatic(dialog, id, templateText))
        return false;
    return ReadTemplate(id, templateText);
}

// Needs the window to exist with its final font and size, because the measuring pass depends on
// them. Only the info directives ask for a place in the tab order; "#SUBINFO" alone does not.
bool CPText::ReadTemplate(int id, const std::string& templateText)
{
    const STextDirectives directives = ReadTextDirectives(templateText);
    m_subInfo = directives.subInfo;
    m_infoFrame = directives.infoFrame;
    m_text = directives.text;
    if (directives.info)
        PlaceInTabOrder(id);
    // The first pass only measures, and makes the action buttons.
    m_firstLayout = true;
    CWindowMeasureDC dc(this);
    Render(dc, nullptr);
    return true;
}

void CPText::PlaceInTabOrder(int id)
{
    // Which controls lie on the box is known only once the sizers have
    // placed them: a box made before that sits at the origin and would be
    // put in front of whatever starts there.
    CallAfter([this, id] { PlaceInTabOrderNow(id); });
}

// Runs later from the event queue, so it looks up the parent and the box afresh and gives up
// quietly when either is gone or nothing lies on the box.
void CPText::PlaceInTabOrderNow(int id)
{
    wxWindow* parent = GetParent();
    wxWindow* box = m_dialog != nullptr ? m_dialog->GetCtrl(id) : nullptr;
    if (parent == nullptr || box == nullptr)
        return;
    std::vector<SChildRect> children;
    for (wxWindow* child : parent->GetChildren())
        children.push_back({child->GetId(), ToSRect(child->GetRect())});
    const int first = FirstChildOnBox(id, ToSRect(box->GetRect()), children);
    if (first == -1)
        return;
    wxWindow* firstOnBox = nullptr;
    for (wxWindow* child : parent->GetChildren())
        if (child->GetId() == first)
            firstOnBox = child;
    if (firstOnBox == nullptr)
        return;
    box->MoveBeforeInTabOrder(firstOnBox);
    // The box's own links stay just before it. A move relinks the parent's
    // list of children, so they are gathered before any is moved.
    std::vector<CPTextButton*> links;
    for (wxWindow* child : parent->GetChildren())
        if (auto* button = dynamic_cast<CPTextButton*>(child); button != nullptr && button->GetTextCtrlId() == id)
            links.push_back(button);
    // Each link goes directly before the box, which keeps their order: moving A and then B gives
    // A, B, box.
    for (CPTextButton* link : links)
        link->MoveBeforeInTabOrder(box);
}

void CPText::SetText(const std::string& text)
{
    // The buttons are not laid out again here. A hidden text only stores the new string, which is
    // used at its next paint.
    m_text = text;
    if (IsShown())
        Refresh(true);
}

wxSize CPText::GetTextExtent()
{
    CWindowMeasureDC dc(this);
    // The box is the limit for wrapping; the layout updates the rectangle, whose size is then
    // returned.
    SRect rect{0, 0, 1024, 1024};
    Render(dc, &rect);
    return wxSize(rect.Width(), rect.Height());
}

int CPText::GetActionButtonId(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_buttonIds.size()))
        return 0;
    return m_buttonIds[static_cast<size_t>(index)];
}

// Works in three ways. With `measure` it only lays out into that rectangle; on the first layout it
// measures in the client area and makes the buttons; otherwise it fills the background, draws the
// text and refreshes the buttons.
void CPText::Render(wxDC& dc, SRect* measure)
{
    const std::string text = DisplayedText(m_text);
    const wxSize client = GetClientSize();
    const SRect full{0, 0, client.x, client.y};
    SRect inner = full;
    // The text keeps 3 pixels from each edge of a framed box: a 100 x 40 client area leaves 3, 3
    // to 97, 37.
    if (m_infoFrame)
        inner = {full.left + 3, full.top + 3, full.right - 3, full.bottom - 3};
    if (IsArea() && IsExpanded() && m_dialog != nullptr)
    {
        // Only an open area is inset, and only at the left and top; the right and bottom limits
        // stay.
        const int inset = dialog_texts::GetAreaFrameInset(*m_dialog, GetId(), nullptr, full);
        inner.left += inset;
        inner.top += inset;
    }
    dc.SetFont(GetFont());
    CWxTextDevice device(dc);
    device.SetTextColor(FromWxColour(GetForegroundColour()));
    STextWindow window;
    window.enabled = IsEnabled();
    window.infoText = IsInfoBox();
    CTextActionList actions;
    CPDrawText engine;
    if (measure != nullptr)
    {
        engine.Draw(&window, device, text, *measure, m_format | kDtCalcRect, &actions);
        return;
    }
    // The first layout is given a measuring DC, so there is no background to fill.
    if (!m_firstLayout)
    {
        if (!m_subInfo && !m_infoFrame)
        {
            if (!IsArea())
            {
                wxWindow* parent = GetParent();
                const wxColour bk = parent != nullptr ? parent->GetBackgroundColour() : GetBackgroundColour();
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(bk));
                dc.DrawRectangle(inner.left, inner.top, inner.Width(), inner.Height());
            }
        }
        else
        {
            // The panel covers the full client area rather than the inner rectangle, so the frame
            // line lies outside the text. Without an info frame the yellow panel has no outline.
            dc.SetPen(m_infoFrame ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(ToWxColour(kInfoBoxColor)));
            dc.DrawRectangle(full.left, full.top, full.Width(), full.Height());
        }
    }
    engine.Draw(&window, device, text, inner, m_format | (m_firstLayout ? kDtCalcRect : 0), &actions);
    // Buttons are made once, from the first layout that finds action parts. A text that starts
    // without any can therefore still get them at a paint after SetText, but existing buttons are
    // never replaced here.
    if ((m_firstLayout || !m_buttonsMade) && !actions.empty())
    {
        CreateActionButtons(actions);
        m_buttonsMade = true;
    }
    m_firstLayout = false;
    // The buttons lie over the text just drawn, so they are asked to repaint after it.
    if (m_dialog != nullptr)
        for (int id : m_buttonIds)
            if (wxWindow* button = m_dialog->GetCtrl(id))
                button->Refresh();
}

void CPText::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Render(dc, nullptr);
}

void CPText::DoMoveWindow(int x, int y, int width, int height)
{
    wxControl::DoMoveWindow(x, y, width, height);
    if (IsArea() || m_dialog == nullptr || m_buttonIds.empty())
        return;
    // The base class has already moved the window, so this is the distance covered: from 10, 20 to
    // 10, 50 the buttons go down by 30.
    const wxPoint delta = GetPosition() - m_buttonsPlacedAt;
    // Recorded even when the buttons are to stay, or the next move would add the skipped distance
    // to its own.
    m_buttonsPlacedAt = GetPosition();
    if (delta == wxPoint(0, 0) || s_buttonsStay)
        return;
    for (int id : m_buttonIds)
        if (wxWindow* button = m_dialog->GetCtrl(id))
            button->Move(button->GetPosition() + delta);
}

void CPText::CreateActionButtons(const CTextActionList& actions)
{
    if (m_dialog == nullptr)
        return;
    wxPoint origin = GetPosition();
    m_buttonsPlacedAt = origin;
    if (!IsArea())
    {
        // The parts lie in the client area, inside the text's border.
        const wxSize border = (GetSize() - GetClientSize()) / 2;
        origin += wxPoint(border.x, border.y);
    }
    for (const CTextAction& action : actions)
    {
        SRect rect = action.area;
        rect.Offset(origin.x, origin.y);
        auto* button = new CPTextButton();
        if (!button->Create(m_dialog, this, action, rect))
        {
            // A button that could not be created has no parent to delete it, so it is freed here
            // and its action is skipped.
            delete button;
            continue;
        }
        button->SetInfoStyle(IsInfoBox());
        m_buttonIds.push_back(button->GetId());
        // The cast is unchecked, so IsArea may return true only in a CPArea. A plain text's button
        // is instead entered in the areas beside the text's own id.
        if (IsArea())
            button->SetOwningArea(static_cast<CPArea*>(this));
        else
            dialog_texts::AddCtrlToAreas(*m_dialog, button->GetId(), GetId());
    }
}
