#pragma once

#include <string>

#include <wx/control.h>
#include <wx/event.h>

#include "ui/text/draw_text.h"

class CPArea;
class CPDialog;

// A click on a numbered text button: the event's id is the text control's
// id, GetInt() the button's number. Posted to the dialog.
wxDECLARE_EVENT(EVT_TEXT_BUTTON_CLICKED, wxCommandEvent);

// The small button laid over an action part of a marked-up text: it draws
// its piece of markup itself, follows the mouse with its colour and
// underline, is reached with Tab, shows its tooltip, and acts when pressed:
// it toggles its area, tells the dialog its number, shows a help topic or
// opens a web or mail address.
class CPTextButton : public wxControl
{
public:
    CPTextButton();
    ~CPTextButton() override;

    // Makes the button on the dialog for the action of `anchor` (the text
    // control), at rect (dialog client coordinates), with the first free id.
    bool Create(CPDialog* dialog, wxWindow* anchor, const CTextAction& action, const SRect& rect);

    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    void SetInfoStyle(bool infoStyle) { m_infoStyle = infoStyle; }
    void SetOwningArea(CPArea* area) { m_area = area; }
    CPArea* GetOwningArea() const { return m_area; }
    int GetTextCtrlId() const { return m_textCtrlId; }
    const CTextAction& GetAction() const { return m_action; }
    bool IsHover() const { return m_hover; }
    // Performs the action (as a click does).
    void Execute();

    // Where help topics go (help file, topic); the program installs its viewer.
    static inline void (*s_showHelpTopic)(const std::string& helpFile, const std::string& topic) = nullptr;
    // Opens an allowed address; the program's opener unless a test puts its own here.
    static inline bool (*s_openUrl)(const std::string& url) = nullptr;

private:
    bool AnchorActive() const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnAnchorDestroy(wxWindowDestroyEvent& event);
    void OnAnchorShow(wxShowEvent& event);
    void UpdateToolTip();
    wxSize DoGetBestSize() const override { return GetSize(); }

    CPDialog* m_dialog = nullptr;
    wxWindow* m_anchor = nullptr; // not owned
    CPArea* m_area = nullptr;     // not owned
    int m_textCtrlId = 0;
    std::string m_text;
    bool m_infoStyle = false;
    bool m_hover = false;
    bool m_pressed = false;
    CTextAction m_action;
};
