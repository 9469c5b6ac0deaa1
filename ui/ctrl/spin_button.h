#pragma once

#include <wx/timer.h>
#include <wx/window.h>

#include "ui/ctrl/spin_model.h"
#include "ui/dialog/edit_ctrl.h"

// The spin button at the right edge of an edit: steps the edit's value
// (the edit decides how, keeping decimals) while the mouse holds a half,
// or per 2 pixels when dragged from the middle.
class CPMScroll : public wxWindow, public ISpinTarget, public IEditSpinButton
{
public:
    // shrinkEdit: the edit gets narrower to make room.
    CPMScroll(CPEdit* edit, bool shrinkEdit);
    ~CPMScroll() override;

    // Back to the edit's right edge.
    void Reposition();

    // ISpinTarget
    bool SpinMayInput() override;
    int SpinStep(int step) override;

    const CSpinModel& GetModel() const { return m_model; }
    CPEdit* GetEdit() const { return m_edit; }

    // IEditSpinButton: the edit went first; the button does nothing more.
    void OnEditDestroyed() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void EndHold();
    void DrawHalf(wxDC& dc, const wxRect& rect, bool pressed, bool up);

    CPEdit* m_edit; // not owned: a sibling; null once the edit is destroyed
    CSpinModel m_model;
    wxTimer m_timer;
};
