#include "report/editor/text_translate_item.h"

#include "report/editor/translate_all_ar.h"
#include "report/model/report_element.h"
#include "util/value/char_case.h"

void CRepTextTranslateItem::GetTexts(std::string& swedish, std::string& english, int& kind) const
{
    swedish = m_text.GetSwedishText();
    english = m_text.GetEnglishText();
    kind = 2;
}

bool CRepTextTranslateItem::SetSwedishText(const std::string& text)
{
    if (text != m_text.GetSwedishText())
        m_text.SetSwedishText(text);
    return true;
}

bool CRepTextTranslateItem::SetEnglishText(const std::string& text)
{
    if (text != m_text.GetEnglishText())
        m_text.SetEnglishText(text);
    return true;
}

void CRepTextTranslateItem::NotifyChanged(void*)
{
    if (m_changed)
        m_changed();
}

bool MayRunTranslateDialog(const CTranslateInterface* item, bool englishReportOn)
{
    return item && englishReportOn && IsReportTranslatable();
}

std::string ShownSwedishText(const std::string& text, bool digitalFiling)
{
    const bool sum = TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#");
    return digitalFiling && sum ? std::string() : text;
}
