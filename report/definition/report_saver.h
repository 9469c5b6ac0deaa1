#pragma once

#include <string>

#include "report/definition/rep_abstract_builder.h"
#include "report/definition/rep_lang_db.h"

// Writes a report definition text (UTF-8 into `out`; the caller converts it
// to the file's code page). The visitors drive it in file order.
//
// Two texts that the format cannot carry as they stand are written so that
// they read back: a quoted string that ends with a backslash gets one blank
// after it (a backslash before the closing quote would make the quote part
// of the string), and inside a text block every backslash-TEXTSLUT gets one
// more backslash in front, and a block that ends with a backslash ends on a
// line of its own.
class CReportSaver : public CRepAbstractBuilder
{
public:
    explicit CReportSaver(std::string& out);

    void BeginDocument(const std::string& fileName) override;
    void SetFormatVersion(const std::string& version) override;
    void SetFileKind(int kind, const std::string& customerNumber, const std::string& closingName) override;
    void SetK1Closing() override;
    void SetK2Closing() override;
    void SetK3Closing() override;
    void SetK3Closing21() override;
    void SetK2Closing21() override;
    void SetFooter(const std::string& text) override;
    void SetPageHeading(const std::string& text) override;
    void SetContentsHeadings(const std::string& left, const std::string& right) override;
    void AddHeading(const CRepHeadingArgs& heading) override;
    void AddAlternative(const CRepAlternativeArgs& alternative) override;
    void SetHelpText(const std::string& text) override;
    void AddBodyText(const CRepTextValues& text) override;
    void AddTable(int lines, const std::string& tupleName, const std::string& period) override;
    void AddColumn(const CRepColumnValues& column) override;
    void AddRow(const CRepRowValues& row) override;
    void AddCell(const CRepCellValues& cell) override;
    void AddFieldDef(const std::string& key, const std::string& value) override;

    // A backslash before every double quote.
    static std::string EscapeQuotes(const std::string& text);

private:
    void WriteKeyword(int keyword, bool lineEnd);
    void WriteQuoted(const std::string& text, bool lineEnd);
    void WriteTextBlock(int keyword, const std::string& text);
    void WriteTextAttribute(int keyword, const std::string& text);
    void WriteNumberAttribute(int keyword, int n);
    void WriteYesNoAttribute(int keyword, int v);
    void WriteFlag(int keyword, bool condition);
    void WriteTypeKeyword(int typeCode);
    void WriteRegime(int keyword);

    std::string& m_out;
    CRepLangDb m_keywords;
    bool m_pendingLineBreak = false;
    bool m_insideCell = false;
};
