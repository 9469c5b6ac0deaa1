#pragma once

#include <functional>

#include <wx/window.h>

// The split box of an appendix window: a thin bar over the top of the
// view's vertical scroll bar. Dragging it down splits the window where the
// mouse is let go; a double click splits it in the middle.
class CBlkSplitBox : public wxWindow
{
public:
    // `split` gets the screen row where the lower pane is to start, or -1
    // for the middle.
    CBlkSplitBox(wxWindow* parent, std::function<void(int screenY)> split);

    static constexpr int kHeight = 7;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    std::function<void(int)> m_split;
};
