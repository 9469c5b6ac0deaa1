#pragma once

#include <string>

#include "report/editor/translate_text_control.h"
#include "ui/dialog/edit_ctrl.h"

class wxWindow;

// The heading edit of the annual-report editor: its window text is the
// Swedish text, the English twin is kept beside it; changes made through
// the translation or change-text dialog are told as control 9725.
class CPTranslateEdit : public CPEdit, public CTranslateTextControl
{
public:
    // `owner` answers the may-input query (not owned, may be null).
    explicit CPTranslateEdit(wxWindow* owner);

    using CPEdit::GetText;
    using CTranslateTextControl::GetText;
    // Setting the edit's text and setting its Swedish text are one thing.
    void SetText(const std::string& text) override { SetSwedishText(text); }
    void GetElementName(std::string& name) const override { name.clear(); }
    // The library's edit answers IsDigitalFiling and MayChange for the
    // translation only.
    using CTranslateTextControl::IsDigitalFiling;
    using CTranslateTextControl::MayChange;

    // Shows `text` as the heading's stored text.
    void ShowStoredText(const std::string& text);
    // Whether the shown text differs from the stored one. The library edit's
    // modified flag cannot tell: it is reset whenever the edit loses the
    // focus and rewrites its text.
    bool IsTextChanged() const { return ReadSwedishText() != m_stored; }
    // The shown text has been stored.
    void MarkTextStored() { m_stored = ReadSwedishText(); }

protected:
    std::string ReadSwedishText() const override;
    // The text is selected again when the edit has the focus and the
    // library selects on focus.
    void WriteSwedishText(const std::string& text) override;
    bool HasOwner() const override { return m_owner != nullptr; }
    bool OwnerMayInput() const override;
    void TellWindow(void* window, bool committed) override;

private:
    wxWindow* m_owner;
    std::string m_stored;
};

// Tells a window that speaks the control protocol of a change of `ctrlId`
// (`committed`: the input is finished); a window that does not is left alone.
void TellTranslateWindow(void* window, int ctrlId, bool committed);
// The may-input answer of a window for id 0 (true when it does not speak the
// control protocol).
bool AskTranslateOwner(wxWindow* owner);
