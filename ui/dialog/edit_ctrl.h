#pragma once

#include <string>

#include <wx/textctrl.h>

#include "ui/dialog/check_handler.h"
#include "ui/dialog/edit_model.h"
#include "ui/dialog/lib_ctrl.h"

// The spin button beside an edit: told when the edit is destroyed first,
// so that it never reaches the edit afterwards.
class IEditSpinButton
{
public:
    virtual void OnEditDestroyed() = 0;

protected:
    ~IEditSpinButton() = default;
};

// The edit-click state shared with the message boxes: 1 while an edit
// field handles a mouse click, 2 when a box interrupted that click, else 0.
int& EditClickState();

// The library's edit field for typed values: the kind in its style flags
// (edit_model.h) decides which keys it takes, how its text is shown with and
// without the focus (numbers without grouping while edited), when the text is
// valid and how a spin button steps it. Typing goes into the bound value at
// once; when the field loses the focus a valid value shows its display form.
// It asks its host before every change and reports changes, focus and
// finished input (ctrl_protocol.h).
//
// A CPEdit is created on the heap and owned by its parent window. It takes
// the place of a template's text control (SubclassCtrl), or is named in the
// template as the control's class (subclass="CPEdit").
class CPEdit : public wxTextCtrl, public CPLibCtrl, public ICheckMarkable
{
public:
    CPEdit();
    ~CPEdit() override;

    // The toolkit's fields keep no undo: the program's one step does.
    bool CanUndo() const override;
    void Undo() override;

    // Takes the place of the dialog's text control `id` (same place, size,
    // text, tab order); a control that already is a CPEdit is used as it is
    // (the new object then stays without window). False when there is no
    // text control with that id.
    bool SubclassCtrl(wxWindow* dialog, int id, unsigned styleFlags);
    // The CPEdit for the dialog's control `id`: the control itself when it is
    // one, else a new CPEdit in its place; null when there is no text control.
    static CPEdit* AttachTo(wxWindow* dialog, int id, unsigned styleFlags);
    // Creates a new field directly.
    bool CreateEdit(wxWindow* parent, int id, unsigned styleFlags, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0);

    unsigned SetStyleFlags(unsigned flags);
    unsigned GetStyleFlags() const { return m_styleFlags; }
    int GetKind() const { return EditKindOf(m_styleFlags); }
    void SetReadOnly(bool readOnly);
    // A disabled edit shows the dialog's colours.
    bool Enable(bool enable = true) override;
    bool IsReadOnlyEdit() const { return IsReadOnlyStyle(m_styleFlags); }
    void CopySettings(const CPEdit& other);
    virtual void SetText(const std::string& text);
    void SetCtrlText(const std::string& text);
    void CopyTextFrom(CPEdit& other);
    virtual std::string GetText();
    int GetIntValue() { return StrToIntNoSep(GetText()); }
    bool IsTextEmpty() { return GetText().empty(); }
    void RefreshText();
    // The stored text as it is edited (numbers without grouping).
    std::string GetEditText() const { return GetEditForm(GetKind(), m_text); }
    virtual bool IsMultiLine() const;
    virtual bool SelectsTextOnFocus() const;
    // A list of the edit's own is open under it: Return picks its marked
    // item there and is no key of the dialog.
    virtual bool HasOpenList() const { return false; }
    void SelectOnFocus();
    // Asks the host whether input may happen (code 0 for typing).
    bool AskMayInput(int code);
    // Runs the focus-loss processing while keeping the focus, so that the
    // bound value holds the text before a command uses it.
    void CommitInput();

    int alignment = -1;
    // What GetCtrlColorKind answers for part 0 (ctrl_protocol.h); after a
    // change ApplyColours shows it.
    int colourKind = 0;
    int enterTarget = 0;
    bool comboEdit = false;
    // Short fields whose whole value is retyped select it on focus whatever
    // the program-wide select-on-focus option says.
    bool selectAllOnFocus = false;

    // The text limit in characters (0: none).
    void SetMaxLength(unsigned long length) override
    {
        m_maxLength = static_cast<int>(length);
        wxTextCtrl::SetMaxLength(length);
    }
    int GetMaxLength() const { return m_maxLength; }

    // Gives the edit the colours its dialog chooses for its colour kind:
    // the focus highlight while it has the focus, the dialog's colours when
    // it is read-only or disabled, the error mark, or its own pair.
    void ApplyColours();

    void SetSpinButton(wxWindow* spin);
    wxWindow* GetSpinButton() const { return m_spin; }

    // The edit commands (menu and keys).
    void DoCopy();
    void DoCut();
    void DoPaste();
    void DoUndo();
    void DoClear();

    // CPCtrl
    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;
    // CPLibCtrl / IHostedCtrl
    wxWindow* GetCtrlWnd() override { return this; }
    void OnOwnMenuClosed() override;
    int GetCtrlState() override;
    unsigned GetCtrlColorKind(int part) override;
    int GetEnterTarget() override;
    bool IsCtrlLocked(int code) override;
    int OnCtrlStep(int step) override;
    // ICheckMarkable: the error colour and the check's text as the tooltip.
    void MarkCheck(const std::string& text) override;
    void UnmarkCheck() override;
    void FocusForCheck(bool onlyIfVisible) override { SetFocusToCtrl(onlyIfVisible); }

private:
    void BindEvents();
    void TakeOver(wxTextCtrl* old, unsigned styleFlags);
    void Refuse();
    void SetWindowText(const std::string& text);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void AfterDigit();
    void FocusGained();
    void FocusLost();
    void ApplyColours(bool focused);

    std::string m_text;
    unsigned m_styleFlags = kDefaultEditStyle;
    bool m_suppressChange = false;
    // The focus went to the field's own right-click menu: its leaving and
    // coming back are not taken as such.
    bool m_focusInMenu = false;
    wxWindow* m_spin = nullptr; // not owned; a sibling window
    int m_maxLength = 0;
    std::string m_savedToolTip;

    wxDECLARE_DYNAMIC_CLASS(CPEdit);
};
