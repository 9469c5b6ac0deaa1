#pragma once

#include <string>

#include "ui/dialog/extended_dialog.h"

class CPEdit;
class wxTextCtrl;

// The description window "Beskrivning": a modeless window with one edit
// that shows the description of the document and alternative shown in the
// annual-report dialog. The program keeps one at most; while none is open
// the latest description waits and is shown when the window opens.
//
// The dialog is a panel in a window of its own (the dialog container, shown
// without being modal); OK, Cancel, Escape and the close box destroy that
// window.
class CARHelpDlg : public CPDialog2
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

    wxTextCtrl* GetEdit() const;
    // Makes the window as the page of its container `host`, with the
    // container's caption; it is initialised (and placed) when it opens.
    bool Create(wxWindow* host);
    ~CARHelpDlg() override;
    // Destroys the window that holds the dialog.
    bool Destroy() override;
    void EndDialog(int code) override;

protected:
    bool OnInitDialog() override;

private:
    CARHelpDlg();
    void ShowText(const std::string& text);

    CPEdit* m_edit = nullptr;
};
