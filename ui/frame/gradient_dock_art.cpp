#include "ui/frame/gradient_dock_art.h"

#include "ui/ctrl/app_view_model.h"
#include "ui/dialog/wx_colors.h"

#include <cmath>

#include <wx/aui/framemanager.h>
#include <wx/dc.h>
#include <wx/settings.h>

CGradientDockArt::CGradientDockArt()
    : m_first(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      m_third(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE))
{
    m_second = wxColour((m_first.Red() + m_third.Red()) / 2, (m_first.Green() + m_third.Green()) / 2,
                        (m_first.Blue() + m_third.Blue()) / 2);
    SetMetric(wxAUI_DOCKART_CAPTION_SIZE, 26);
}

int CGradientDockArt::GetSplitPoint(int left, int width, double divisor)
{
    if (divisor <= 0)
        return left + width;
    return left + static_cast<int>(std::floor(static_cast<double>(width) / divisor));
}

void CGradientDockArt::DrawCaption(wxDC& dc, wxWindow* /*window*/, const wxString& text, const wxRect& rect,
                                   wxAuiPaneInfo& pane)
{
    // The header colours and split the start-up set, read at every paint,
    // so that the bars show the same band as the work views' headers.
    const SHeaderGradient& header = HeaderGradient();
    const bool set = header.IsSet();
    const wxColour first = set ? ToWxColour(header.start) : m_first;
    const wxColour second = set ? ToWxColour(header.middle) : m_second;
    const wxColour third = set ? ToWxColour(header.end) : m_third;
    const int width = m_bandWidth > 0 ? m_bandWidth : rect.width;
    const int split = GetSplitPoint(rect.x, width, set ? header.split : 2.0);
    dc.SetClippingRegion(rect);
    dc.GradientFillLinear(wxRect(rect.x, rect.y, split - rect.x, rect.height), first, second, wxEAST);
    dc.GradientFillLinear(wxRect(split, rect.y, rect.x + width - split, rect.height), second, third, wxEAST);
    dc.DestroyClippingRegion();
    dc.SetFont(GetFont(wxAUI_DOCKART_CAPTION_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    int buttons = 0;
    if (pane.HasCloseButton())
        ++buttons;
    if (pane.HasPinButton())
        ++buttons;
    const wxRect textRect(rect.x + 4, rect.y, rect.width - 8 - buttons * 16, rect.height);
    dc.SetClippingRegion(textRect);
    dc.DrawLabel(text, textRect, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    dc.DestroyClippingRegion();
}
