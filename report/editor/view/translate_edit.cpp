/*
 * Makes an edit box serve as the Swedish half of a translatable text, turning the model's CR LF
 * line ends into LF on the way in and back on the way out. The free functions below carry the
 * control protocol to an owner or a told window.
 */
#include "report/editor/view/translate_edit.h"

#include <wx/window.h>

#include "ui/dialog/ctrl_protocol.h"

CPTranslateEdit::CPTranslateEdit(wxWindow* owner)
    : CTranslateTextControl(kTranslateHeadingEditId, 1, 1), m_owner(owner)
{
}

// Before the native window exists the text reads as empty.
std::string CPTranslateEdit::ReadSwedishText() const
{
    if (GetHandle() == nullptr)
        return std::string();
    return FromBoxText(GetValue());
}

void CPTranslateEdit::ShowStoredText(const std::string& text, const std::string& english)
{
    // The base class is named because this class's own SetText leads to SetSwedishText. The text
    // is marked as stored last, since the mark reads the box back.
    CPEdit::SetText(ToBoxText(text).utf8_string());
    CTranslateTextControl::SetEnglishText(english);
    MarkTextStored();
}

void CPTranslateEdit::WriteSwedishText(const std::string& text)
{
    CPEdit::SetText(ToBoxText(text).utf8_string());
    if (GetHandle() != nullptr && HasFocus() && SelectsTextOnFocus())
        SelectOnFocus();
}

bool CPTranslateEdit::OwnerMayInput() const
{
    return AskTranslateOwner(m_owner);
}

void CPTranslateEdit::TellWindow(void* window, bool committed)
{
    TellTranslateWindow(window, GetTranslateCtrlId(), committed);
}

// The pointer must have started as a wxWindow*, as the cast back relies on it.
void TellTranslateWindow(void* window, int ctrlId, bool committed)
{
    auto* host = dynamic_cast<IControlHost*>(static_cast<wxWindow*>(window));
    if (!host)
        return;
    if (committed)
        host->OnCtrlInputDone(ctrlId, 0);
    else
        host->OnCtrlChanged(ctrlId, 0);
}

bool AskTranslateOwner(wxWindow* owner)
{
    auto* host = dynamic_cast<IControlHost*>(owner);
    return !host || host->OnCtrlMayInput(0, 0);
}

// Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR stays.
wxString ToBoxText(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    }
    return wxString::FromUTF8(plain);
}

// Expects bare LF line ends, as each LF gains a CR.
std::string FromBoxText(const wxString& text)
{
    std::string out;
    for (char c : text.utf8_string())
    {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}
