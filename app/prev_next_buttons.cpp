/*
 * Handles two wxButtons as one control: the object itself is the previous button, and m_next, a
 * sibling under the same view, is the next one. Create must succeed first, since it makes m_next;
 * the other methods check that pointer for null. Texts and positions come from the prevnext
 * functions, and this code only applies them.
 */
#include "app/prev_next_buttons.h"

#include "ui/frame/drawing_resources.h"
#include "app/prev_next_layout.h"

namespace
{
void ApplyText(wxButton* button, const std::string& text)
{
    std::string caption, tooltip;
    prevnext::SplitButtonText(text, caption, tooltip);
    button->SetLabel(wxString::FromUTF8(caption));
    button->SetToolTip(wxString::FromUTF8(tooltip));
}

prevnext::SRect ToRect(const wxRect& rect)
{
    // wxRect's right edge is inclusive, so GetRight() would be one short; SRect's edges are
    // exclusive: left 100 with width 80 gives right 180, not 179.
    return {rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(), rect.GetTop() + rect.GetHeight()};
}
} // namespace

bool CPrevNextButtons::Create(wxWindow* view)
{
    const wxPoint position(100, 0);
    const wxSize size(80, 20);
    if (!wxButton::Create(view, kIdPrevious, wxString(), position, size))
        return false;
    // The view, as parent window, owns and deletes this button.
    m_next = new wxButton(view, kIdNext, wxString(), position, size);
    const wxFont& font = GetDrawingResources().headerFont;
    if (font.IsOk())
    {
        SetFont(font);
        m_next->SetFont(font);
    }
    SetTexts(std::string(), std::string());
    return true;
}

void CPrevNextButtons::SetTexts(const std::string& previousName, const std::string& nextName)
{
    ApplyText(this, prevnext::ButtonText(false, previousName));
    if (m_next)
        ApplyText(m_next, prevnext::ButtonText(true, nextName));
}

void CPrevNextButtons::MoveTo(const wxRect& header)
{
    if (!m_next)
        return;
    prevnext::SRect previous = ToRect(GetRect()), next = ToRect(m_next->GetRect());
    prevnext::PlaceButtons(ToRect(header), previous, next);
    // Already there: nothing to move or repaint.
    if (GetPosition() == wxPoint(previous.left, previous.top) &&
        m_next->GetPosition() == wxPoint(next.left, next.top))
        return;
    Move(previous.left, previous.top);
    m_next->Move(next.left, next.top);
    Refresh();
    m_next->Refresh();
}

void CPrevNextButtons::FixTabOrder(wxWindow* window)
{
    if (window)
        MoveAfterInTabOrder(window);
    if (m_next)
        m_next->MoveAfterInTabOrder(this);
}
