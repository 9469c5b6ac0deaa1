/*
 * Serves the two languages from different places: Swedish goes through the control's own read and
 * write hooks, while English is only held in a member until the editor collects it.
 */
#include "report/editor/translate_text_control.h"


void CTranslateTextControl::GetTexts(std::string& swedish, std::string& english, int& kind) const
{
    swedish = ReadSwedishText();
    english = m_english;
    kind = m_kind;
}

bool CTranslateTextControl::SetSwedishText(const std::string& text)
{
    WriteSwedishText(text);
    return true;
}

bool CTranslateTextControl::SetEnglishText(const std::string& text)
{
    m_english = text;
    return true;
}

void CTranslateTextControl::NotifyChanged(void* window)
{
    if (!window)
        return;
    TellWindow(window, false);
    TellWindow(window, true);
}

int CTranslateTextControl::MayChange() const
{
    if (!HasOwner())
        return m_mayChangeWithoutOwner;
    return OwnerMayInput() ? 1 : 0;
}

void CTranslateTextControl::GetText(std::string& text) const
{
    // GetTexts fills all three values, so the English text and kind are fetched here and dropped.
    std::string english;
    int kind = 0;
    GetTexts(text, english, kind);
}
