#pragma once

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

// The look of the program's docked bars. Docking itself, rows of bars that
// share their length, dragging the inner edges, floating frames and
// double-click docking are wxAUI's (panes, sashes, floating panes); what
// stays ours is the caption: a band in two gradient parts, from the first
// colour to the second up to a split point and on to the third, so that
// every bar shows its part of one band that spans the main window.
class CGradientDockArt : public wxAuiDefaultDockArt
{
public:
    CGradientDockArt();
    // The band spans `bandWidth` pixels from the bar's left (0: the bar's own width).
    void SetBandWidth(int bandWidth) { m_bandWidth = bandWidth; }

    void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;

    // Where the first part of the band ends: left + width / divisor, cut to whole pixels.
    static int GetSplitPoint(int left, int width, double divisor);

private:
    wxColour m_first;
    wxColour m_second;
    wxColour m_third;
    int m_bandWidth = 0;
};
