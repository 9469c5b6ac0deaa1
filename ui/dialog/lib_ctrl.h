#pragma once

#include <string>

#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/lib_rect.h"
#include "util/value/ctrl_connector.h"

class wxWindow;

// The part every control of the library shares (the second base next to its
// wx control class): the dialog and id it belongs to, the value connector
// (through CPCtrl), the host it talks to, and hover tracking.
//
// Controls are owned by their parent window, as every wx window is: they are
// created with new and deleted with their window.
class CPLibCtrl : public CPCtrl, public IHostedCtrl
{
public:
    CPLibCtrl() = default;
    ~CPLibCtrl() override;

    // The control's own window.
    virtual wxWindow* GetCtrlWnd() = 0;
    // Focus to the control (visible and enabled controls only, unless
    // onlyIfVisible is false).
    virtual void SetFocusToCtrl(bool onlyIfVisible);
    // The id given with SetDialog, else the window's own id.
    int GetCtrlId() const;

    // Remembers the window the control belongs to.
    void SetDialog(wxWindow* parent, int id);
    wxWindow* GetDialog() const { return m_dialog; }
    // The nearest window up the parent chain that speaks the control protocol;
    // null when none does (then every question gets its default answer).
    IControlHost* GetHost() const;

    // Hover tracking, driven by the control's mouse events (client coordinates).
    void TrackHover(int x, int y);
    void OnHoverLeave();
    bool IsPointInside(int x, int y);
    bool IsCursorInside();
    int GetHoverState() const { return m_hoverState; }

protected:
    // Repaints after the hover state changed.
    virtual void OnHoverChanged();

private:
    void SetHoverState(int inside);

    wxWindow* m_dialog = nullptr; // not owned
    int m_ctrlId = -1;
    int m_hoverState = -1;
    bool m_trackingLeave = false;
};

