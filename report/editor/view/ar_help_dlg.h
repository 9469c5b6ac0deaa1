#pragma once

#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

// The description window "Beskrivning": a modeless window with one edit
// that shows the description of the document and alternative shown in the
// annual-report dialog. The program keeps one at most; while none is open
// the latest description waits and is shown when the window opens.
class CARHelpDlg : public wxDialog
{
public:
    static constexpr int kDialogId = 801;
    static constexpr int kIdEdit = 9719;

    // The open window, or null.
    static CARHelpDlg* Find();
    // Focuses the open window, or opens one (without owner, at the top right
    // corner of the screen) that shows the waiting description.
    static CARHelpDlg* ShowWindow();
    // The description changed: the open window shows it at once, else it
    // waits for the next opening.
    static void SetDescription(const std::string& text);
    static const std::string& GetDescription();

    wxTextCtrl* GetEdit() const { return m_edit; }
    ~CARHelpDlg() override;

private:
    CARHelpDlg();
    void ShowText(const std::string& text);

    wxTextCtrl* m_edit = nullptr;
};
