/*
 * Paints a text in place of a window's rows through handlers bound to that window. Each paint asks
 * the predicate first and then the text, and falls back to the window's own painting when there is
 * nothing to say.
 */
#include "ui/ctrl/empty_hint.h"

#include <algorithm>
#include <memory>

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/window.h>

void DrawEmptyHint(wxDC& dc, const wxRect& area, const std::string& text, const wxWindow& window)
{
    dc.SetBackground(wxBrush(window.GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(window.GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    const wxString label = wxString::FromUTF8(text);
    const wxSize extent = dc.GetMultiLineTextExtent(label);
    // Near the top, where the first rows would be; never above the area.
    const int top = area.y + std::min(window.FromDIP(40), std::max(0, (area.height - extent.y) / 2));
    // An area 100 high with text 60 high puts the text 20 down; text taller than the area starts
    // at its top edge.
    dc.DrawLabel(label, wxRect(area.x, top, area.width, extent.y), wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
}

void AttachEmptyHint(wxWindow* window, std::function<bool()> isEmpty, std::function<std::string()> text)
{
    // Shared, because the paint and size handlers both outlive this call and ask the same
    // predicate.
    auto empty = std::make_shared<std::function<bool()>>(std::move(isEmpty));
    window->Bind(wxEVT_PAINT, [window, empty, text = std::move(text)](wxPaintEvent& event) {
        const std::string hint = (*empty)() ? text() : std::string();
        if (hint.empty())
        {
            // No wxPaintDC exists yet on this path, so the window's own handler can create its
            // own.
            event.Skip();
            return;
        }
        wxPaintDC dc(window);
        DrawEmptyHint(dc, wxRect(window->GetClientSize()), hint, *window);
    });
    // The hint stands centred: a new width moves it.
    window->Bind(wxEVT_SIZE, [window, empty](wxSizeEvent& event) {
        if ((*empty)())
            window->Refresh();
        event.Skip();
    });
}
