#include "report/definition/report_file.h"

#include "report/definition/rep_lex.h"
#include "report/definition/rep_visitor_data.h"
#include "report/definition/report_builder.h"
#include "report/definition/report_saver.h"
#include "report/model/report_doc.h"
#include "util/value/codepage.h"

bool ReadReportDefinition(std::string_view bytes, const std::string& fileName, CReportBuilder& builder,
                          bool showMessages, std::vector<std::string>* messages)
{
    // Building a tree reaches the closing (the regime keywords set its
    // template version, new fields its company fields), so the text is
    // checked first: a damaged file changes nothing, not even the builder.
    CRepNullBuilder check;
    CRepLex checking(check);
    checking.SetShowMessages(showMessages);
    const int checked = checking.Parse(bytes, fileName);
    if (messages)
        *messages = checking.Messages();
    if (checked != 1)
        return false;
    CRepLex lex(builder);
    lex.SetShowMessages(showMessages);
    const int result = lex.Parse(bytes, fileName);
    if (messages)
        *messages = lex.Messages();
    return result == 1;
}

std::string WriteReportDefinition(CReportDoc& document, bool exportFile, bool* pictures)
{
    std::string text;
    CReportSaver saver(text);
    if (exportFile)
    {
        CRepVisitorExportDataDoc visitor(&saver);
        visitor.VisitDoc(document);
        if (pictures)
            *pictures = visitor.HasPictures();
    }
    else
    {
        CRepVisitorData visitor(&saver);
        visitor.VisitDoc(document);
        if (pictures)
            *pictures = false;
    }
    return EncodeFromUtf8(text, ECodePage::Windows1252);
}

bool IsReadableReportDefinition(std::string_view bytes, std::vector<std::string>* messages)
{
    CRepNullBuilder check;
    CRepLex lex(check);
    lex.SetShowMessages(false);
    const int result = lex.Parse(bytes, std::string());
    if (messages)
        *messages = lex.Messages();
    return result == 1;
}

