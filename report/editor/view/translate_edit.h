#pragma once

#include <string>

#include "report/editor/translate_text_control.h"
#include "ui/dialog/edit_ctrl.h"

class wxString;
class wxWindow;

// The heading edit of the annual-report editor: its window text is the
// Swedish text (lines end CR LF outside the box, as in the model), the English twin is kept beside it; changes made through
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
    // The element name of the heading shown (empty when none is set).
    void GetElementName(std::string& name) const override { name = m_elementName; }
    void SetElementName(const std::string& name) { m_elementName = name; }
    // The library's edit answers IsDigitalFiling and MayChange for the
    // translation only.
    using CTranslateTextControl::IsDigitalFiling;
    using CTranslateTextControl::MayChange;

    // Shows `text` (the model's form) as the heading's stored text, with `english` as its
    // stored English twin.
    void ShowStoredText(const std::string& text, const std::string& english = std::string());
    // Whether the shown text or the English twin differs from the stored
    // one. The library edit's modified flag cannot tell: it is reset
    // whenever the edit loses the focus and rewrites its text.
    bool IsTextChanged() const { return ReadSwedishText() != m_stored || GetEnglish() != m_storedEnglish; }
    // The shown text and the English twin have been stored.
    void MarkTextStored()
    {
        m_stored = ReadSwedishText();
        m_storedEnglish = GetEnglish();
    }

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
    std::string m_storedEnglish;
    std::string m_elementName;
};

// A plain text of the model (lines ending CR LF) as a plain text box shows it
// (LF), and back.
wxString ToBoxText(const std::string& text);
std::string FromBoxText(const wxString& text);

// Tells a window that speaks the control protocol of a change of `ctrlId`
// (`committed`: the input is finished); a window that does not is left alone.
void TellTranslateWindow(void* window, int ctrlId, bool committed);
// The may-input answer of a window for id 0 (true when it does not speak the
// control protocol).
bool AskTranslateOwner(wxWindow* owner);
