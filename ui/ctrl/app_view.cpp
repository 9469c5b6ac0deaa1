/*
 * Screens the button and check box commands of a work view's children and paints its header band.
 * TryBefore passes each such command to PreCheckCommand, which commits a focused edit, then asks
 * the sending control, and only an unabsorbed command reaches the normal handlers. The drawing
 * functions are static and take their geometry from LayoutHeaderGradient, TitleBoxLeft and
 * SearchLabelRect.
 */
#include "ui/ctrl/app_view.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "ui/ctrl/push_button.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/lib_ctrl.h"
#include "ui/dialog/lib_settings.h"
#include "util/value/res_string.h"

namespace
{
// The lowest byte is red: 0xBDB0A2 gives red 162, green 176, blue 189.
wxColour ToColour(unsigned bgr)
{
    return wxColour(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
} // namespace

CAppView::CAppView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style)
{
    // Deferred because a virtual call made inside this constructor would reach CAppView's own
    // empty OnViewReady. The weak reference covers a view destroyed before the call comes up.
    wxWeakRef<CAppView> self(this);
    CallAfter([self] {
        if (self)
            self->OnViewReady();
    });
}

bool CAppView::TryBefore(wxEvent& event)
{
    // Both event types carry a wxCommandEvent, which the static_cast relies on.
    if (event.GetEventType() == wxEVT_BUTTON || event.GetEventType() == wxEVT_CHECKBOX)
        if (PreCheckCommand(static_cast<wxCommandEvent&>(event)))
            return true;
    return wxScrolledWindow::TryBefore(event);
}

bool CAppView::PreCheckCommand(wxCommandEvent& event)
{
    auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!control || control == this)
        return false;
    // An edit with the focus validates and stores its value before a button's command runs.
    wxWindow* focus = wxWindow::FindFocus();
    // A check box is neither button type, so clicking one does not commit the edit here.
    if ((dynamic_cast<wxButton*>(control) || dynamic_cast<CPButton*>(control)) && focus != control)
        if (auto* edit = dynamic_cast<CPEdit*>(focus))
            edit->CommitInput();
    // The flag is shared by the whole program, so a value left by an earlier command would absorb
    // this one.
    LibSettings::CommandHandledByCtrl = false;
    // The control's handler may destroy this view. The command then counts as absorbed, which
    // keeps TryBefore from calling the base class on a dead object.
    wxWeakRef<CAppView> self(this);
    if (CPLibCtrl* ctrl = GetLibCtrlOf(control))
        if (ctrl->OnCtrlNotify(event.GetId()) == -1)
            return true;
    return LibSettings::CommandHandledByCtrl || !self;
}

void CAppView::DrawHeaderGradient(wxDC& dc, int left, int top, int right, int bottom)
{
    const SHeaderGradient& g = HeaderGradient();
    if (!g.IsSet())
        return;
    // Stays 0 without a top window, and the gradient is then laid out over the band alone.
    int mainWidth = 0;
    if (wxTheApp && wxTheApp->GetTopWindow())
        mainWidth = wxTheApp->GetTopWindow()->GetSize().x;
    const SGradientSpans spans = LayoutHeaderGradient(left, right, mainWidth, g.split);
    const int height = bottom - top;
    // In a narrow band a span can have zero or negative width, and it is then skipped.
    if (spans.middle > spans.x0)
        dc.GradientFillLinear(wxRect(spans.x0, top, spans.middle - spans.x0, height), ToColour(g.start),
                              ToColour(g.middle), wxEAST);
    if (spans.x1 > spans.middle)
        dc.GradientFillLinear(wxRect(spans.middle, top, spans.x1 - spans.middle, height), ToColour(g.middle),
                              ToColour(g.end), wxEAST);
}

wxFont CAppView::TitleFont()
{
    return wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).Light());
}

void CAppView::DrawHeaderTitle(wxDC& dc, const std::string& title, const wxRect& band, const wxRect& label,
                               wxWindow* window, int searchCtrlId)
{
    const wxColour oldText = dc.GetTextForeground();
    const wxFont oldFont = dc.GetFont();
    const int bottom = band.GetBottom(); // one above the band's end
    // Set before the title is measured, since the box width depends on the text extent in this
    // font.
    dc.SetFont(TitleFont());
    const wxString text = wxString::FromUTF8(title);
    // For a band ending at 1000 and a title 100 wide, TitleBoxLeft gives 817. Adding the stripe's
    // 23 puts the dark box at 840 to 1000, with the stripe filling 817 to 840.
    const int boxLeft = TitleBoxLeft(band.GetRight() + 1, dc.GetTextExtent(text).x) + kTitleStripeWidth;
    const wxRect box(boxLeft, band.y, band.GetRight() + 1 - boxLeft, bottom - band.y);
    // Without a pen the rectangles get no outline and cover just their own area.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(4, 37, 71)));
    dc.DrawRectangle(box);
    dc.SetBrush(wxBrush(wxColour(169, 226, 48)));
    dc.DrawRectangle(box.x - kTitleStripeWidth, box.y, kTitleStripeWidth, box.height);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawLabel(text, box, wxALIGN_CENTER);
    // Restored before the search label is drawn, so the label appears in the caller's font and
    // colour.
    dc.SetFont(oldFont);
    dc.SetTextForeground(oldText);
    if (searchCtrlId != -1 && window)
    {
        wxWindow* ctrl = window->FindWindow(searchCtrlId);
        if (ctrl && ctrl->IsShown())
        {
            // This rectangle is relative to the control's parent, so label must use the same
            // coordinates.
            const wxRect c = ctrl->GetRect();
            const SRect r = SearchLabelRect(SRect::FromSize(label.x, label.y, label.width, label.height),
                                            SRect::FromSize(c.x, c.y, c.width, c.height));
            dc.DrawLabel(wxString::FromUTF8(LoadResString(880)), wxRect(r.left, r.top, r.Width(), r.Height()),
                         wxALIGN_RIGHT | wxALIGN_TOP);
        }
    }
}
