/*
 * Appends definition text to the caller's string, piece by piece as the builder calls come in,
 * using the keyword spellings of CRepLangDb. The order of the calls becomes the order of the file.
 * Unset attributes, such as -1 or an empty string, are left out. Two flags carry state between
 * calls: a row leaves its line open for the cells that follow, and the next keyword outside a cell
 * closes it.
 */
#include "report/definition/report_saver.h"

#include "report/model/rep_tabell.h"
#include "util/value/char_case.h"
#include "util/value/str_search.h"

namespace
{
std::string ReplaceExact(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceText(text, from, to, true);
}

using namespace RepKw;

} // namespace

CReportSaver::CReportSaver(std::string& out) : m_out(out) {}

std::string CReportSaver::EscapeQuotes(const std::string& text)
{
    // Backslashes are copied as they are: say "hi" becomes say \"hi\", while C:\tmp stays the
    // same.
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

void CReportSaver::WriteKeyword(int keyword, bool lineEnd)
{
    // AddRow leaves its line open. Keywords written inside a cell stay on that line; the first
    // keyword outside one, such as the next row's, ends it here.
    if (m_pendingLineBreak && !m_insideCell)
    {
        m_out += m_keywords.Text(CRLF);
        m_pendingLineBreak = false;
    }
    m_out += m_keywords.Text(BACKSLASH);
    m_out += UpperText(m_keywords.Text(keyword));
    m_out += lineEnd ? m_keywords.Text(CRLF) : std::string(" ");
}

void CReportSaver::WriteQuoted(const std::string& text, bool lineEnd)
{
    std::string escaped = EscapeQuotes(text);
    if (!escaped.empty() && escaped.back() == '\\')
        escaped += ' ';
    m_out += '"';
    m_out += escaped;
    m_out += '"';
    m_out += lineEnd ? m_keywords.Text(CRLF) : std::string(" ");
}

void CReportSaver::WriteTextBlock(int keyword, const std::string& text)
{
    WriteKeyword(keyword, true);
    const std::string marker = m_keywords.Text(BACKSLASH) + m_keywords.Text(TEXTSLUT);
    // The marker is built once and used both for the search and as the real end of the block, so
    // the two have the same spelling.
    std::string body = ReplaceExact(text, marker, m_keywords.Text(BACKSLASH) + marker);
    if (!body.empty() && body.back() == '\\')
        body += m_keywords.Text(CRLF);
    m_out += body;
    m_out += marker;
    m_out += m_keywords.Text(CRLF);
}

void CReportSaver::WriteTextAttribute(int keyword, const std::string& text)
{
    if (text.empty())
        return;
    WriteKeyword(keyword, false);
    WriteQuoted(text, false);
}

void CReportSaver::WriteNumberAttribute(int keyword, int n)
{
    // -1 stands for not set; 0 is a value and is written.
    if (n == -1)
        return;
    WriteKeyword(keyword, false);
    WriteQuoted(std::to_string(n), false);
}

void CReportSaver::WriteYesNoAttribute(int keyword, int v)
{
    // Three states: -1 writes nothing, 0 writes Nej and another value writes Ja.
    if (v == -1)
        return;
    WriteKeyword(keyword, false);
    WriteQuoted(v != 0 ? "Ja" : "Nej", false);
}

void CReportSaver::WriteFlag(int keyword, bool condition)
{
    // A flag has no value in the text: its presence says yes, and a false condition leaves no
    // trace.
    if (condition)
        WriteKeyword(keyword, false);
}

void CReportSaver::WriteTypeKeyword(int typeCode)
{
    // A type code without a keyword gives -1 and writes nothing.
    const int keyword = CRepLangDb::KeywordOfTypeCode(typeCode);
    if (keyword != -1)
        WriteKeyword(keyword, false);
}

void CReportSaver::WriteRegime(int keyword)
{
    m_out += m_keywords.Text(CRLF);
    WriteKeyword(keyword, true);
}

void CReportSaver::BeginDocument(const std::string&) {}

void CReportSaver::SetFormatVersion(const std::string& version)
{
    WriteKeyword(FORMATVERSION, false);
    WriteQuoted(version, true);
}

void CReportSaver::SetFileKind(int kind, const std::string& customerNumber, const std::string& closingName)
{
    // A kind other than these two writes no line, and the customer number and closing name go into
    // data files alone.
    if (kind == kRepFileTemplate)
    {
        WriteKeyword(MALLFIL, true);
    }
    else if (kind == kRepFileData)
    {
        WriteKeyword(DATAFIL, false);
        WriteQuoted(customerNumber, false);
        WriteQuoted(closingName, true);
    }
}

void CReportSaver::SetK1Closing()
{
    WriteRegime(K1TAMRELL);
}

void CReportSaver::SetK2Closing()
{
    WriteRegime(K2TAMRELL);
}

void CReportSaver::SetK3Closing()
{
    WriteRegime(K3TAMRELL);
}

void CReportSaver::SetK3Closing21()
{
    WriteRegime(K3_21TAMRELL);
}

void CReportSaver::SetK2Closing21()
{
    WriteRegime(K2_21TAMRELL);
}

void CReportSaver::SetFooter(const std::string& text)
{
    m_out += m_keywords.Text(CRLF);
    WriteTextBlock(SIDFOT, text);
}

void CReportSaver::SetPageHeading(const std::string& text)
{
    m_out += m_keywords.Text(CRLF);
    WriteTextBlock(SIDRUBRIK, text);
}

void CReportSaver::SetContentsHeadings(const std::string& left, const std::string& right)
{
    m_out += m_keywords.Text(CRLF);
    WriteKeyword(INHTEXT, false);
    WriteQuoted(left, false);
    WriteQuoted(right, true);
}

void CReportSaver::AddHeading(const CRepHeadingArgs& a)
{
    // A level 1 heading gets one more line break than the others. After a table row the first of
    // these ends the row's line, and WriteKeyword adds the pending one as well.
    const int breaks = a.level == 1 ? 3 : 2;
    for (int i = 0; i < breaks; ++i)
        m_out += m_keywords.Text(CRLF);
    WriteKeyword(CRepLangDb::HeadingKeyword(a.level), false);
    WriteQuoted(a.name, false);
    WriteQuoted(ReplaceExact(a.text, "\r\n", "\\n"), false);
    // The mark decides, not the list: a marked heading with an empty note list still gets NOTDEF
    // and an empty string.
    if (a.noteMark != 0)
    {
        WriteKeyword(NOTDEF, false);
        WriteQuoted(a.noteList, false);
    }
    WriteTextAttribute(TYPSNITT, a.font);
    WriteNumberAttribute(STORLEK, a.size);
    WriteYesNoAttribute(FET, a.bold);
    WriteYesNoAttribute(KURSIV, a.italic);
    WriteFlag(UNDERSTRUKEN, a.underline == 1);
    WriteTextAttribute(TTEXTPLACERING, a.placement);
    WriteFlag(FF, a.pageBreak != 0);
    // The page settings are written for level 1 alone; a value of -1 is left out there too.
    if (a.level == 1)
    {
        WriteYesNoAttribute(VISASIDHUVUD, a.showPageHeader);
        WriteYesNoAttribute(VISASIDNUM, a.showPageNumber);
        WriteYesNoAttribute(PABORJASIDNUM, a.restartPageNumbering);
    }
    WriteTextAttribute(DOCID, a.docId);
    WriteNumberAttribute(KOPPLINGALTIX, a.linkAltIndex);
    WriteYesNoAttribute(KOPPLINGRADNIVA, a.linkRowLevel);
    WriteNumberAttribute(STATUS, a.status);
    WriteFlag(K2DEFAULT, a.k2Default != 0);
    WriteFlag(K3DEFAULT, a.k3Default != 0);
    m_out += m_keywords.Text(CRLF);
}

void CReportSaver::AddAlternative(const CRepAlternativeArgs& a)
{
    m_out += m_keywords.Text(CRLF);
    WriteKeyword(a.edited != 0 ? ALTSTAR : ALT, false);
    WriteQuoted(a.name, false);
    WriteFlag(XBRLALT, a.xbrl != 0);
    WriteFlag(XBRLNOEXPORT, a.noExport != 0);
    WriteFlag(K2ALT, a.altRegime == 2);
    WriteFlag(K3ALT, a.altRegime == 3);
    WriteFlag(K2NODEFAULT, a.k2NoDefault != 0);
    WriteFlag(K3NODEFAULT, a.k3NoDefault != 0);
    WriteFlag(K2ONLY, a.k2Only != 0);
    WriteFlag(K3ONLY, a.k3Only != 0);
    WriteFlag(INAKTIV, a.inactive == 1);
    WriteNumberAttribute(VERSIONALT, a.version);
    m_out += m_keywords.Text(CRLF);
}

void CReportSaver::SetHelpText(const std::string& text)
{
    if (!text.empty())
        WriteTextBlock(HJALPTEXT, text);
}

void CReportSaver::AddBodyText(const CRepTextValues& t)
{
    WriteTextBlock(BRODTEXT, t.text);
    WriteTextAttribute(ELEMENTNAMN, t.elementName);
    WriteTextAttribute(TYPSNITT, t.font);
    WriteNumberAttribute(STORLEK, t.size);
    WriteYesNoAttribute(FET, t.bold);
    WriteYesNoAttribute(KURSIV, t.italic);
    WriteFlag(UNDERSTRUKEN, t.underline == 1);
    WriteTextAttribute(TTEXTPLACERING, t.placement);
}

void CReportSaver::AddTable(int lines, const std::string& tupleName, const std::string& period)
{
    // The line end follows INGENLINJE when there is one, so that keyword stays on the table's
    // line.
    if (lines != 0)
    {
        WriteKeyword(TABELL, true);
    }
    else
    {
        WriteKeyword(TABELL, false);
        WriteKeyword(INGENLINJE, true);
    }
    WriteTextAttribute(XBRLTUPLE, tupleName);
    WriteTextAttribute(XBRLPERIOD, period);
}

void CReportSaver::AddColumn(const CRepColumnValues& c)
{
    WriteKeyword(KOLUMN, false);
    WriteTypeKeyword(c.type);
    // Ends the line after the heading; the column's attributes stand on the next one.
    WriteQuoted(c.heading, true);
    WriteTextAttribute(TYPSNITT, c.font);
    WriteNumberAttribute(STORLEK, c.size);
    WriteYesNoAttribute(FET, c.bold);
    WriteYesNoAttribute(KURSIV, c.italic);
    WriteFlag(UNDERSTRUKEN, c.underline == 1);
    WriteTextAttribute(TTEXTPLACERING, c.placement);
    // A width of 0 counts as unset here, besides the -1 that WriteNumberAttribute leaves out.
    if (c.width != 0)
        WriteNumberAttribute(KKOLUMNBREDD, c.width);
    WriteTextAttribute(XBRLTAX, c.taxonomyElement);
    WriteFlag(XBRLINSTANT, c.instant != 0);
    WriteFlag(XBRLANDELAR, c.shares != 0);
    WriteFlag(XBRLPROCENT, c.percent != 0);
    WriteFlag(XBRLCREDIT, c.credit != 0);
    WriteTextAttribute(TUPLEKOLUMNELEMENTNAMN, c.tupleElementName);
    // The model keeps the period by name but the text carries its code; a name without a code
    // writes no ARINFO.
    const std::string code = PeriodCodeOfName(c.period);
    if (!code.empty())
    {
        WriteKeyword(ARINFO, false);
        WriteQuoted(code, false);
    }
    m_out += m_keywords.Text(CRLF);
}

void CReportSaver::AddRow(const CRepRowValues& r)
{
    WriteKeyword(RAD, false);
    WriteTextAttribute(ELEMENTNAMN, r.elementName);
    WriteTextAttribute(TYPSNITT, r.font);
    WriteNumberAttribute(STORLEK, r.size);
    WriteYesNoAttribute(FET, r.bold);
    WriteYesNoAttribute(KURSIV, r.italic);
    WriteTextAttribute(TTEXTPLACERING, r.placement);
    WriteNumberAttribute(RRADAVSTAND, r.rowSpacing);
    WriteFlag(INGAREJISUMMA, r.notInSum == 1);
    WriteFlag(DELRUBRIK, r.subHeading == 1);
    WriteFlag(UNDERDELRUBRIK, r.subSubHeading == 1);
    WriteFlag(NYSUMMA, r.newSum == 1);
    WriteTextAttribute(KOPPLINGSREF, r.linkReference);
    // No line end yet, because the cells belong on this line.
    m_pendingLineBreak = true;
}

void CReportSaver::AddCell(const CRepCellValues& c)
{
    // A cell has no keyword of its own, so its quoted text is written even when empty: its place
    // in the row is what ties it to a column. The flag keeps the attributes from ending the row's
    // line.
    m_insideCell = true;
    WriteQuoted(c.text, false);
    WriteTextAttribute(CELLELEMENTNAMN, c.elementName);
    WriteTextAttribute(TYPSNITT, c.font);
    WriteNumberAttribute(STORLEK, c.size);
    WriteYesNoAttribute(FET, c.bold);
    WriteYesNoAttribute(KURSIV, c.italic);
    WriteFlag(UNDERSTRUKEN, c.underline == 1);
    WriteTextAttribute(TTEXTPLACERING, c.placement);
    WriteFlag(STAMAVNOT, c.noteReconcile == 1);
    WriteFlag(FGSTAMAVNOT, c.previousNoteReconcile == 1);
    WriteFlag(CELLAVRUNDDIFF, c.roundingDifference == 1);
    WriteTextAttribute(KOPPLINGSRADREF, c.linkRowReference);
    WriteTypeKeyword(c.type);
    m_insideCell = false;
}

void CReportSaver::AddFieldDef(const std::string& key, const std::string& value)
{
    WriteKeyword(FALTDEF, false);
    WriteQuoted(key, false);
    WriteQuoted(value, true);
}
