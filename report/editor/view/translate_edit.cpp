#include "report/editor/view/translate_edit.h"

#include <wx/window.h>

#include "ui/dialog/ctrl_protocol.h"

CPTranslateEdit::CPTranslateEdit(wxWindow* owner)
    : CTranslateTextControl(kTranslateHeadingEditId, 1, 1), m_owner(owner)
{
}

std::string CPTranslateEdit::ReadSwedishText() const
{
    if (GetHandle() == nullptr)
        return std::string();
    return GetValue().utf8_string();
}

void CPTranslateEdit::ShowStoredText(const std::string& text)
{
    CPEdit::SetText(text);
    m_stored = ReadSwedishText();
}

void CPTranslateEdit::WriteSwedishText(const std::string& text)
{
    CPEdit::SetText(text);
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
