#pragma once

#include "report/view/rich_markup_text_box.h"
#include "ui/dialog/lib_ctrl.h"
#include "ui/dialog/text_undo.h"

#include <functional>
#include <string>

// The rich text box of the report's texts as a control of the dialog
// library: before any change it asks its host (which may offer to unlock
// the closing or the report), it is read-only while the closing or the
// annual report may not be changed, it pastes plain text only, offers the
// edit commands in its context menu and reports focus, change and finished
// input to its host (ctrl_protocol.h). Its undo is the text fields' one
// step (text_undo.h), over its markup so that the styles come back too.
class CPRichEditCtrl : public CRichMarkupTextBox, public CPLibCtrl, public IUndoableText
{
public:
    // Style flags: edit kind 1 (text) and 0x400; with the bits 0xC00 equal
    // to 0x800 the box refuses every change without asking.
    static constexpr unsigned kDefaultStyle = 0x401;

    CPRichEditCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags = kDefaultStyle);

    unsigned GetStyleFlags() const { return m_styleFlags; }
    void SetStyleFlags(unsigned flags) { m_styleFlags = flags; }
    bool RefusesAll() const { return (m_styleFlags & 0xC00) == 0x800; }

    // Whether the closing and its annual report may be changed now; the
    // program installs the rule over the open closing (default: always).
    static void SetEditableRule(std::function<bool()> rule);
    static bool MayEditReport();
    // The box is made read-only when the rule says no.
    void ApplyReadOnlyRule();

    // Asks the host before a change (never twice at once); the selection is
    // kept.
    bool AskMayInput();

    // The edit commands, with the same checks as their keys.
    void DoCopy();
    void DoCut();
    void DoPaste();
    void DoClear();
    void DoUndo();

    // CPLibCtrl
    wxWindow* GetCtrlWnd() override { return this; }
    bool IsCtrlLocked(int code) override;

    // The toolkit's rich text undo steps one character at a time and misses
    // deletions; the text fields' undo takes their place.
    bool CanUndo() const override;
    void Undo() override;
    std::string UndoContent() const override { return GetMarkup(); }
    void RestoreUndoContent(const std::string& markup) override;

private:
    bool MayChange();
    void Refuse();
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    unsigned m_styleFlags;
};

// On while a converter replaces a box's whole content: hosts ignore the
// change notifications meanwhile.
bool& SettingRichText();

// Binds a rich text box to a markup text: puts the markup into the box,
// reads the box back as markup, and toggles the styles of the selection
// (nothing while the report may not be changed).
class CRichEditTxtConverter
{
public:
    explicit CRichEditTxtConverter(CPRichEditCtrl* control) : m_control(control) {}

    void SetMarkup(const std::string& markup);
    // Empty when the box has no window.
    std::string GetMarkup() const;
    // Arial 9 points for text that has no font of its own.
    void SetDefaultFont();

    void ToggleBold() { Toggle(IMarkupTextBox::EStyle::Bold); }
    void ToggleItalic() { Toggle(IMarkupTextBox::EStyle::Italic); }
    void ToggleUnderline() { Toggle(IMarkupTextBox::EStyle::Underline); }
    void ToggleSuperscript() { Toggle(IMarkupTextBox::EStyle::Superscript); }

private:
    void Toggle(IMarkupTextBox::EStyle style);

    CPRichEditCtrl* m_control;
};
