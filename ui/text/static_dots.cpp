/*
 * Keeps a control's label cut to its width, ending in dots when the full text does not fit. The
 * full text stays in m_text and the control shows a copy made by ShortenWithDots, so a size event
 * can rebuild the label from the original. Attach must find the control first; until then SetText
 * just stores the text.
 */
#include "ui/text/static_dots.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include "util/value/res_string.h"

namespace
{
constexpr std::string_view kDots = " ...";

// Drops the last character (a whole UTF-8 sequence).
void DropLastChar(std::string& text)
{
    while (!text.empty())
    {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes are 10xxxxxx, so the loop ends at the lead byte: for C3 A9 it removes
        // A9, then C3, and stops.
        if ((c & 0xC0) != 0x80)
            return;
    }
}
} // namespace

std::string ShortenWithDots(const std::string& text, int width, const std::function<int(std::string_view)>& widthOf)
{
    if (widthOf(text) <= width)
        return text;
    const int dots = widthOf(kDots);
    std::string cut = text;
    // With 10 units a character, width 70 and "abcdefgh", the dots take 40, so the cut stops at
    // "abc". The dots are added even when nothing else is left.
    while (!cut.empty() && widthOf(cut) + dots > width)
        DropLastChar(cut);
    return cut + std::string(kDots);
}

CPStaticDots::~CPStaticDots()
{
    if (m_ctrl != nullptr)
    {
        m_ctrl->Unbind(wxEVT_SIZE, &CPStaticDots::OnSize, this);
        m_ctrl->Unbind(wxEVT_DESTROY, &CPStaticDots::OnDestroy, this);
    }
}

void CPStaticDots::OnDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events also travel up from child windows, so the source is compared before the
    // pointer is dropped.
    if (event.GetEventObject() == m_ctrl)
        m_ctrl = nullptr;
    event.Skip();
}

bool CPStaticDots::Attach(wxWindow* dialog)
{
    m_dialog = dialog;
    m_ctrl = dialog != nullptr ? dialog->FindWindow(kCtrlId) : nullptr;
    if (m_ctrl == nullptr)
        return false;
    m_ctrl->Bind(wxEVT_SIZE, &CPStaticDots::OnSize, this);
    m_ctrl->Bind(wxEVT_DESTROY, &CPStaticDots::OnDestroy, this);
    SetText(m_ctrl->GetLabel().ToStdString(wxConvUTF8));
    return true;
}

void CPStaticDots::SetText(const std::string& text)
{
    m_text = text;
    if (m_ctrl == nullptr)
        return;
    wxClientDC dc(m_ctrl);
    dc.SetFont(m_dialog->GetFont());
    const std::string shown = ShortenWithDots(text, m_ctrl->GetSize().x, [&dc](std::string_view part) {
        return dc.GetTextExtent(wxString::FromUTF8(part.data(), part.size())).x;
    });
    m_ctrl->SetLabel(wxString::FromUTF8(shown));
}

void CPStaticDots::SetTextFrom(int stringId)
{
    SetText(LoadResString(stringId));
}

void CPStaticDots::OnSize(wxSizeEvent& event)
{
    event.Skip();
    SetText(m_text);
}
