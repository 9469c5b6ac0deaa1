#pragma once

#include <string>

#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/lib_rect.h"
#include "util/value/ctrl_connector.h"

class wxWindow;
class CPDialog;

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
    // Focus through the dialog (visible and enabled controls only, unless
    // onlyIfVisible is false).
    virtual void SetFocusToCtrl(bool onlyIfVisible);
    // The id given with SetDialog, else the window's own id.
    int GetCtrlId() const;

    // Remembers the window the control belongs to; sets dialogIsPDialog.
    void SetDialog(wxWindow* parent, int id);
    wxWindow* GetDialog() const { return m_dialog; }
    // The dialog when it is a library dialog, else null.
    CPDialog* GetPDialog() const;
    // The nearest window up the parent chain that speaks the control protocol;
    // null when none does (then every question gets its default answer).
    IControlHost* GetHost() const;

    // Connector (value) access; the texts are empty and ints -1 without one.
    void SetConnector(CPCtrlConnector* connector);
    void DisconnectConnector();
    std::string GetValueText() const;
    int GetValueInt() const;
    void SetValueText(const std::string& text);
    void SetValueInt(int value);
    bool IsValueValid() const;

    // Through the dialog when it is a library dialog.
    void EnableCtrl(bool enable);
    bool IsCtrlEnabled();
    void ShowCtrl(bool show);
    bool IsCtrlVisible();
    // Window rectangle in the parent's client coordinates; empty when missing.
    SRect GetCtrlRect();
    // Tab order only: the control comes right after `after`.
    void PlaceAfter(wxWindow* after);
    // The host's tooltip for this control; false when it has none.
    bool AskCtrlToolTip(std::string& text);

    // The field whose own right-click menu is open, or null. The focus a
    // field loses to its menu is no leaving: the menu's entry acts on the
    // text and selection the user left there.
    static void SetMenuOpenOn(wxWindow* field);
    static wxWindow* MenuOpenOn();
    // The field's own right-click menu has closed.
    virtual void OnOwnMenuClosed() {}

    // Hover tracking, driven by the control's mouse events (client coordinates).
    void TrackHover(int x, int y);
    void OnHoverLeave();
    void RefreshHover(int x, int y);
    bool IsPointInside(int x, int y);
    bool IsCursorInside();
    void EndHoverIfInside(int x, int y);
    int GetHoverState() const { return m_hoverState; }

protected:
    // Repaints after the hover state changed.
    virtual void OnHoverChanged();

private:
    void SetHoverState(int inside);

    wxWindow* m_dialog = nullptr; // not owned
    bool m_dialogIsPDialog = false;
    int m_ctrlId = -1;
    int m_hoverState = -1;
    bool m_trackingLeave = false;
};

// The library control of a window, or null.
CPLibCtrl* GetLibCtrlOf(wxWindow* window);
