#pragma once

#include <string>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/scrolwin.h>

#include "ui/ctrl/app_view_model.h"
#include "ui/ctrl/combo_hooks.h"
#include "ui/dialog/ctrl_protocol.h"

class wxDC;

// The scroll-view base of the program's work views. A button command from a
// child first lets an edit with the focus finish its input, then asks the
// sending control, which may absorb it; the view answers the drop-down
// combos on it (IComboHooks) and paints the header band (gradient and title
// box) for the views that have one.
class CAppView : public wxScrolledWindow, public IComboHooks, public IControlHost
{
public:
    CAppView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL);

    // Runs once, after the view's first layout.
    virtual void OnViewReady() {}
    // Whether the frame may leave or close the view.
    virtual bool QueryLeaveView() { return true; }

    // The gradient part of a header band (window coordinates).
    static void DrawHeaderGradient(wxDC& dc, int left, int top, int right, int bottom);
    // The dark title box at the band's right end and, when the window has a
    // visible control `searchCtrlId` (-1: none), the label "Sök:" left of it.
    static void DrawHeaderTitle(wxDC& dc, const std::string& title, const wxRect& band, const wxRect& label,
                                wxWindow* window, int searchCtrlId);
    // The font of the title in the box; the box's width follows the title's width in it.
    static wxFont TitleFont();

protected:
    // The pre-check runs before any handler of the view sees the command.
    bool TryBefore(wxEvent& event) override;

private:
    // True when the command is absorbed.
    bool PreCheckCommand(wxCommandEvent& event);
};
