/*
 * Joins the lexer, the builder and the saver into operations on whole files. Reading parses the
 * bytes twice, first into a CRepNullBuilder and then into the real builder. Writing lets a visitor
 * walk the document and drive a CReportSaver, whose UTF-8 text is encoded to Windows-1252 at the
 * end. Saving runs the written bytes through the reading check before they reach the disk.
 */
#include "report/definition/report_file.h"

#include "report/definition/rep_lex.h"
#include "report/definition/rep_visitor_data.h"
#include "report/definition/report_builder.h"
#include "report/definition/report_saver.h"
#include "report/model/report_doc.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/codepage.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrNotReadable = 20736;
constexpr int kStrCannotWrite = 20737;

std::string FillName(std::string pattern, const std::string& name)
{
    // Fills the first %s; a pattern without one comes back unchanged.
    const std::size_t pos = pattern.find("%s");
    if (pos != std::string::npos)
        pattern.replace(pos, 2, name);
    return pattern;
}
} // namespace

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
    // Set before the early return, so the caller gets the messages of a failed check too.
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
    // The saver keeps a reference to this string, so it must outlive the saver and the visitor.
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
        // A plain definition write reports no pictures, so the caller's flag is set on both paths.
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

bool SaveReportDefinitionFile(CReportDoc& document, const std::string& path, bool exportFile)
{
    // The same bytes are checked and then written, so the check covers the code page conversion
    // too.
    const std::string bytes = WriteReportDefinition(document, exportFile);
    if (!IsReadableReportDefinition(bytes))
    {
        PMessageBoxWarning(FillName(LoadResString(kStrNotReadable), path), std::string("OK"));
        return false;
    }
    if (!WriteFileAtomically(path, bytes))
    {
        PMessageBoxWarning(FillName(LoadResString(kStrCannotWrite), path), std::string("OK"));
        return false;
    }
    return true;
}
