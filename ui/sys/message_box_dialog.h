#pragma once

#include "util/file/message_box.h"

#include <wx/dialog.h>

#include <vector>

class wxButton;
class wxCheckBox;
class wxStaticText;

// The library's own message box: an icon, the message, buttons with any
// labels (their 1-based position is the result), an optional help button and
// check box. It sizes itself to its text and buttons: the message is wrapped
// at the buttons' span or at three quarters of the template text width,
// whichever is wider, and only when that is taller than the template text
// area at the full template text width.
class CPMessageBox : public wxDialog
{
public:
    CPMessageBox(wxWindow* parent, const CMessageBoxRequest& request);

    bool IsChecked() const;
    // The buttons in order (for tests and the layout).
    const std::vector<wxButton*>& GetButtons() const { return m_buttons; }
    wxStaticText* GetTextCtrl() const { return m_text; }
    wxCheckBox* GetCheckBox() const { return m_check; }
    int GetIconKind() const { return m_request.iconKind; }

    // What Esc and the close box do: end with the escape result, or beep when
    // the box cannot be closed that way.
    void RequestCancel();

private:
    void Build();
    int WrapWidth(int buttonSpan) const;
    void OnInit(wxInitDialogEvent& event);

    CMessageBoxRequest m_request;
    wxStaticText* m_text = nullptr;
    wxCheckBox* m_check = nullptr;
    std::vector<wxButton*> m_buttons;
};

// Shows the request modally with focus handling and placement; returns the
// position, the escape result or -1. Updates request.checked.
int RunMessageBoxDialog(CMessageBoxRequest& request);
