#pragma once

#include "print/print_data.h"
#include "print/view/text_wnd.h"

#include "ui/dialog/extended_dialog.h"

#include <array>
#include <functional>
#include <string>

struct CTextDialogRequest;

class wxButton;

// Lets a button of the long-text dialog scroll the text while it has the
// focus: the navigation keys go to the text window, Enter presses the
// button, Escape cancels.
class CMLTextDlgButton
{
public:
    CMLTextDlgButton() = default;
    ~CMLTextDlgButton() { Unhook(); }
    CMLTextDlgButton(const CMLTextDlgButton&) = delete;
    CMLTextDlgButton& operator=(const CMLTextDlgButton&) = delete;
    void Hook(wxButton* button);
    void Unhook();
    // False for keys left to the button's default handling.
    bool HandleKey(int keyCode, bool shift);
    bool IsHooked() const { return m_button != nullptr; }

private:
    void OnKeyDown(wxKeyEvent& event);
    wxButton* m_button = nullptr;
};

// The modal dialog around a long "@"-marked text: a caption, the text, a
// close button and a print button; resizable, and printable itself.
// Template 903 is the standard one; 707 adds "&Importera" and "&Hjälp".
//
// The dialog is a panel, the page of a modal container of its own
// (CreatePageInModalContainer); Destroy destroys that window.
class CMLTextDlg : public CPDialog2, public CPrintData
{
public:
    enum
    {
        kTextId = 9002,
        kCloseId = 9012,
        kPrintId = 9013,
        kCancelId = 9048,
        kHelpId = wxID_HELP // 57670 does not fit a window id
    };

    CMLTextDlg(bool resizable, int templateId, int width = -1);
    ~CMLTextDlg() override;

    // Makes the window as the page of its modal container `host`, which
    // takes the title as its caption; false when it cannot be made. The
    // initialisation (when it is shown) makes the text window and sizes the
    // container.
    bool Create(wxWindow* host);
    bool Destroy() override;
    // Escape, the close box and "&Avbryt" end the dialog with IDCANCEL.
    void OnCancel() override;
    // Shows the dialog make() gives modally in a modal container of its own
    // over `parent`: IDOK (1) closed, IDCANCEL (2) cancelled, -1 when it
    // could not be made. The dialog is gone on return.
    static int RunModal(wxWindow* parent, const std::function<CMLTextDlg*()>& make);

    void SetTitleText(const std::string& title)
    {
        m_title = title;
        m_printTitle = title;
    }
    void SetPrintTitle(const std::string& title) { m_printTitle = title; }
    void SetFont(const std::string& face, int size)
    {
        m_screenFace = m_printFace = face;
        m_screenSize = m_printSize = size;
    }
    void SetPrintFont(const std::string& face, int size)
    {
        m_printFace = face;
        m_printSize = size;
    }
    void SetHeight(int height) { m_height = height; }
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    void SetCloseButtonText(const std::string& text) { m_closeText = text; }
    void SetHelpId(int id) { m_helpId = id; }
    void SetPrintOption(int option) { m_printOption = option; }
    // What "Skriv ut" does instead of printing the dialog's own text (the
    // collection the text came from prints itself); set before the window is made.
    void SetPrintAction(std::function<void()> print) { m_printAction = std::move(print); }
    // Without a print button (a text nobody prints); set before the window is made.
    void SetPrintable(bool printable) { m_printable = printable; }

    virtual int GetTextWidthLimit() const { return m_widthLimit; }
    int GetHelpId() const override;
    CTextWnd* GetTextWnd() const { return m_textWnd; }
    // Prints the text (the print button).
    bool PrintText();

    // The print entry the program installs (print mode of a printable);
    // without one the text goes to the current printer through a job of its own.
    static inline bool (*s_printPrintable)(CPrintData& printable, CPrintInfoStruct* settings) = nullptr;

    // CPrintData: the text, word-wrapped in the print font, then a page break.
    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct* settings) override;

protected:
    bool OnInitDialog() override;
    // Lays out the controls around the text: a window with id kTextId marks
    // where the text goes. A dialog with more controls builds its own.
    virtual void CreateControls();
    // Lets the button scroll the text while it has the focus (three buttons at most).
    void HookScrollKeys(wxButton* button);

private:
    void OnCommand(int id);
    void Finish(int result);

    std::string m_title = "#";
    std::string m_screenFace = "Arial";
    int m_screenSize = 9;
    std::string m_printTitle = "#";
    std::string m_printFace = "Arial";
    int m_printSize = 11;
    int m_widthLimit;
    int m_templateId;
    int m_helpId = 0;
    CTextWnd* m_textWnd = nullptr; // a child window
    std::string m_text;
    std::array<CMLTextDlgButton, 3> m_buttons;
    int m_printOption = -1;
    int m_width;
    int m_height = 600;
    std::string m_closeText;
    std::function<void()> m_printAction;
    bool m_printable = true;
};

// Shows the long-text request of a message collection (template 903, or 707
// with "&Importera") in the long-text dialog: IDOK when closed or imported,
// IDCANCEL on cancel.
int RunLongTextDialog(const CTextDialogRequest& request);
// Makes the program's window presenter show its long texts in the long-text dialog.
void InstallLongTextDialog();
