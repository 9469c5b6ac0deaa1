#pragma once

#include <string>

#include <wx/bmpbndl.h>
#include <wx/control.h>

#include "ui/ctrl/push_button_model.h"
#include "ui/dialog/lib_ctrl.h"

class wxDC;

// The library's owner-drawn push button. Its caption may name bitmaps and a
// layout ("b_LC_BTNSAVE|BTNSAVEDISABLED:&Spara\ntooltip"); it draws its own
// rounded frame (or the native one, or a flat look), a hot look under the
// mouse, takes over the dialog's default-button role while focused, and a
// no-focus button hands the focus back after a click.
class CPButton : public wxControl, public CPLibCtrl
{
public:
    enum EFrameStyle
    {
        FRAME_ROUNDED = 0,
        FRAME_SYSTEM = 1,
        FRAME_FLAT = 2,
    };
    // The library-wide default frame style of new buttons.
    static inline int s_defaultFrameStyle = FRAME_ROUNDED;

    CPButton() = default;
    CPButton(wxWindow* parent, wxWindowID id, const std::string& caption, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, bool noFocus = false);
    bool CreateButton(wxWindow* parent, wxWindowID id, const std::string& caption,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      bool noFocus = false);
    // Takes the place of the dialog's button `id` (place, caption, tab order).
    bool SubclassCtrlById(wxWindow* dialog, int id);

    // The named bitmaps the captions refer to.
    static void RegisterBitmap(const std::string& name, const wxBitmapBundle& bitmap);
    static wxBitmapBundle FindBitmap(const std::string& name);

    virtual bool SetLatched(bool latched);
    virtual bool IsLatched() const { return m_latched; }
    void SetCaption(const std::string& caption);
    // A click by the program: at once when the setting "PostBMClick" is 0,
    // else (the default) from the event queue.
    void PostClick();
    const SButtonCaption& GetCaption() const { return m_caption; }
    bool IsPressedLook() const { return m_pressed || m_latched; }

    int frameStyle = s_defaultFrameStyle;
    bool noFocusRect = false;
    bool flat = false; // the frame only under the mouse or with the focus

    // wx
    bool AcceptsFocus() const override { return !m_noFocus && wxControl::AcceptsFocus(); }
    bool AcceptsFocusFromKeyboard() const override { return !m_noFocus && wxControl::AcceptsFocusFromKeyboard(); }
    // CPLibCtrl
    wxWindow* GetCtrlWnd() override { return this; }
    int GetCtrlState() override { return CTRLSTATE_VALID; }
    int OnCtrlNotify(int) override { return 1; }

protected:
    wxSize DoGetBestSize() const override;
    void OnHoverChanged() override { Refresh(); }

private:
    void BindEvents();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void Click();
    void DrawFrame(wxDC& dc, const wxRect& rect, bool isDefault, bool hot, bool pressed);

    SButtonCaption m_caption;
    bool m_noFocus = false;
    bool m_latched = false;
    bool m_pressed = false;
    bool m_spaceDown = false;
    wxWindow* m_focusBeforeClick = nullptr;
    wxWindow* m_savedDefault = nullptr;
};

// The lines of the library's button frame drawn on a device context.
void DrawButtonFrame(wxDC& dc, const wxRect& rect, bool isDefault, bool hot, bool pressed);
