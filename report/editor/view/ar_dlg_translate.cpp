#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/translate_dlg.h"
#include "report/editor/view/translate_rich_edit_converter.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"

bool CArDlg::TranslateBodyBox(CReportRub& heading, CRepText& text)
{
    CTranslateRichEditTxtConverter converter(m_body, this, kIdBody);
    converter.SetDigitalFilingRule([this] { return m_digitalFiling; });
    converter.SetEnglishText(text.GetEnglishText());
    const bool changed = RunTranslateDialog(&converter, this, m_englishReportOn);
    if (changed)
    {
        std::string swedish;
        std::string unused;
        int kind = 0;
        converter.GetTexts(swedish, unused, kind);
        if (swedish != text.GetSwedishText())
            text.SetSwedishText(swedish);
        if (converter.GetEnglish() != text.GetEnglishText())
            text.SetEnglishText(converter.GetEnglish());
        heading.MarkActiveAltModified();
    }
    m_body->ClearTextModified();
    ShowHeading();
    return changed;
}
