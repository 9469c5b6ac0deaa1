#pragma once

#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/modal_container_dlg.h"
#include "util/file/message_box.h"

#include <memory>
#include <vector>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxStaticText;

// The library's own message box: an icon, the message, buttons with any
// labels (their 1-based position is the result), an optional help button.
// It sizes itself to its text and buttons: the message is wrapped at the
// buttons' span or at three quarters of the template text width, whichever
// is wider, and only when that is taller than the template text area at the
// full template text width. A dialog of the library (template 900, or the
// request's 914 or 934 for the check variants) shown in a modal container
// that carries the request's caption; it lives for one call.
class CPMessageBox : public CPDialog2
{
public:
    explicit CPMessageBox(const CMessageBoxRequest& request);

    // The box of the request (a CPCheckMessageBox when it has a check box)
    // as the page of a new modal container over `parent` with the request's
    // caption, centred there and not yet shown. A box that cannot be made
    // leaves no container: `box` and the answer are null.
    static std::unique_ptr<CModalContainerDlg> MakeInContainer(wxWindow* parent, const CMessageBoxRequest& request,
                                                               CPMessageBox*& box);
    // Makes the window as a child of `parent` and lays it out.
    bool Create(wxWindow* parent);

    bool IsChecked() const;
    // The buttons in order (for tests and the layout).
    const std::vector<wxButton*>& GetButtons() const { return m_buttons; }
    wxStaticText* GetTextCtrl() const { return m_text; }
    wxCheckBox* GetCheckBox() const { return m_check; }
    int GetIconKind() const { return m_request.iconKind; }
    // The box's own window: its modal container.
    wxWindow* GetBoxWindow() const { return GetParent(); }

    // What Esc and the close box do: end with the escape result, or beep when
    // the box cannot be closed that way.
    void RequestCancel();
    void OnCancel() override { RequestCancel(); }

protected:
    // Focuses the default button when it is there and enabled (on a box
    // not yet shown: once it is shown).
    bool OnInitDialog() override;
    // After the box has laid out its text and buttons: its new size and the
    // change of its width and height. Nothing here.
    virtual void AfterLayout(const wxSize& /*size*/, int /*dx*/, int /*dy*/) {}

    const CMessageBoxRequest& Request() const { return m_request; }
    wxBoxSizer* TopSizer() const { return m_top; }
    wxCheckBox* m_check = nullptr;

private:
    void Build();
    int WrapWidth(int buttonSpan) const;
    void FocusDefaultButton();

    CMessageBoxRequest m_request;
    wxBoxSizer* m_top = nullptr;
    wxStaticText* m_text = nullptr;
    std::vector<wxButton*> m_buttons;
};

// The message box with a check box (9039) under the text, by default
// "&Visa inte detta meddelande igen." (template 914, with a line 9040 above
// it) or the caller's text (934); the caller keeps its state.
class CPCheckMessageBox : public CPMessageBox
{
public:
    explicit CPCheckMessageBox(const CMessageBoxRequest& request) : CPMessageBox(request) {}

protected:
    bool OnInitDialog() override;
    void AfterLayout(const wxSize& size, int dx, int dy) override;
};

// Shows the request modally with focus handling and placement; returns the
// position, the escape result or -1. Updates request.checked.
int RunMessageBoxDialog(CMessageBoxRequest& request);
