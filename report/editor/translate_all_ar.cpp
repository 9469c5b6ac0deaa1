/*
 * Fills in the English texts of a report document from a translation file that maps Swedish texts
 * to English. TranslateAllAr picks the document, TranslateReportDoc loads the map and starts the
 * walk, and the visitor's overrides hand headings, table texts and free texts to Translated. That
 * in turn calls TranslateText, which looks up whole texts or single lines. An existing English
 * text is replaced only when every part of the Swedish one could be translated.
 */
#include "report/editor/translate_all_ar.h"

// Only the controller's inline accessors are used, so no link to its library.
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

#include <vector>

namespace
{
// Stands in for a line break inside a text, so that a text of several lines can be looked up as
// one key.
const std::string kNewRow = "@NyRad";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos)
    {
        text.replace(pos, from.size(), to);
        // Continuing after the inserted text keeps a replacement that contains `from` from being
        // replaced again without end.
        pos += to.size();
    }
    return text;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string TrimLeftWhite(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    return text.substr(start);
}

bool IsDigitalOnly(const CReportRub& heading)
{
    // A heading without alternatives is not digital-only; the loop alone would say that it is.
    if (heading.GetAlternativeCount() == 0)
        return false;
    for (int i = 0; i < heading.GetAlternativeCount(); ++i)
    {
        const CReportAlt* alt = heading.GetAlternative(i);
        if (!alt || !alt->m_xbrlAlternative || alt->m_xbrlNoExport)
            return false;
    }
    return true;
}
} // namespace

bool CRepVisitorTranslateAllAr::LookupFirstLetterVariant(const std::string& key, std::string& english) const
{
    std::string upper = key;
    // If the map has "Summa" as "Total", the key "summa" gives "total": the English takes over the
    // case of the key's first letter. The upper-case variant is tried before the lower-case one.
    if (UpperFirstChar(upper) && upper != key)
    {
        auto it = m_translations.find(upper);
        if (it != m_translations.end() && !it->second.empty())
        {
            english = it->second;
            LowerFirstChar(english);
            return true;
        }
    }
    std::string lower = key;
    if (LowerFirstChar(lower) && lower != key)
    {
        auto it = m_translations.find(lower);
        if (it != m_translations.end() && !it->second.empty())
        {
            english = it->second;
            UpperFirstChar(english);
            return true;
        }
    }
    return false;
}

std::string CRepVisitorTranslateAllAr::TranslateText(const std::string& swedish, bool wholeText,
                                                     bool* complete) const
{
    std::vector<std::string> lines;
    if (wholeText)
    {
        lines.push_back(ReplaceAll(swedish, "\r\n", kNewRow));
    }
    else
    {
        std::size_t start = 0;
        for (;;)
        {
            const std::size_t lf = swedish.find('\n', start);
            // Splitting at "\n" leaves a "\r" at the end of each line of a "\r\n" text. Trimming
            // takes it off the key, and the lines are joined with "\r\n" again below.
            lines.push_back(swedish.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
            if (lf == std::string::npos)
                break;
            start = lf + 1;
        }
    }
    bool allFound = true;
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& original = lines[i];
        const std::string line = TrimLeftWhite(original);
        const std::string key = TrimWhite(line);
        std::string out;
        if (key.empty())
        {
            // A blank line needs no translation and does not make the result incomplete.
            out = original;
        }
        else if (auto it = m_translations.find(key); it != m_translations.end() && !it->second.empty())
        {
            out = it->second;
        }
        else if (LookupFirstLetterVariant(key, out))
        {
        }
        else if (key[0] == '#' || key.rfind("-#", 0) == 0)
        {
            // Only placeholder lines without a map entry get here. One that ends with "#" is kept
            // as it is, apart from the currency-unit one, which has an English counterpart. One
            // with other text after it counts as not found.
            if (TextEqualsNoCase(key, "#ENHETKR#"))
                out = "#ENHETKRENG#";
            else if (key.back() == '#')
                out = key;
            else
                allFound = false;
        }
        else
        {
            // `out` stays empty, so the missing line leaves a gap in the result, and `complete`
            // tells the caller about it.
            allFound = false;
        }
        // A blank line inside a "\r\n" text arrives as a lone "\r". Writing just the break keeps
        // "A", blank, "B" at two breaks without a stray "\r" in between.
        if (out == "\r")
        {
            result += "\r\n";
            continue;
        }
        if (i > 0)
            result += "\r\n";
        result += out;
    }
    if (complete)
        *complete = allFound;
    return ReplaceAll(result, kNewRow, "\r\n");
}

std::string CRepVisitorTranslateAllAr::Translated(const std::string& swedish, const std::string& current,
                                                  bool wholeText) const
{
    bool complete = true;
    std::string english = TranslateText(swedish, wholeText, &complete);
    // An incomplete translation does not overwrite English text that is already there. With no
    // such text the partial result is used, gaps included.
    if (!complete && !TrimWhite(current).empty())
        return current;
    return english;
}

void CRepVisitorTranslateAllAr::VisitRub(CReportRub& heading)
{
    // Returning here leaves out the heading's alternatives and sub-headings as well.
    if (IsDigitalOnly(heading))
        return;
    heading.SetEnglishText(Translated(heading.GetSwedishText(), heading.GetEnglishText(), true));
    heading.SetModified();
    // Without `m_allAlternatives` the base class decides what is visited below the heading. With
    // it, every alternative is walked here, then the sub-headings by recursion.
    if (!m_allAlternatives)
    {
        CRepVisitorAllData::VisitRub(heading);
        return;
    }
    for (int i = 0; i < heading.GetAlternativeCount(); ++i)
    {
        CReportAlt* alt = heading.GetAlternative(i);
        if (!alt)
            break;
        VisitAlt(*alt);
    }
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        VisitRub(*heading.GetSubHeading(i));
}

void CRepVisitorTranslateAllAr::VisitAlt(CReportAlt& alternative)
{
    // An exported digital alternative is skipped with all its contents unless it is marked for K2
    // only or K3 only.
    if (alternative.m_xbrlAlternative && !alternative.m_k2Only && !alternative.m_k3Only &&
        !alternative.m_xbrlNoExport)
        return;
    CRepVisitorAllData::VisitAlt(alternative);
}

void CRepVisitorTranslateAllAr::VisitTabell(CRepTabell& table)
{
    const int columns = table.GetColumnCount();
    for (int i = 0; i < columns; ++i)
    {
        CRepTabellKol* column = table.GetColumn(i);
        const std::string heading = TrimWhite(column->GetHeading(true));
        if (heading.empty())
            continue;
        // The markers keep a heading with "\r\n" breaks together as one key although the text is
        // translated line by line.
        const std::string english =
            Translated(ReplaceAll(heading, "\r\n", kNewRow), column->GetHeading(false), false);
        // TranslateText has already put the breaks back, so this matters only when Translated
        // returns the current English heading.
        column->SetHeading(ReplaceAll(english, kNewRow, "\r\n"), false);
        column->SetModified();
        table.SetModified();
    }
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        CRepTabellRad* row = table.GetRow(j);
        if (!row)
            continue;
        // A row may have fewer or more cells than the table has columns; only cells present in
        // both are translated.
        const int cells = std::min(columns, row->GetCellCount());
        for (int i = 0; i < cells; ++i)
        {
            CRepTabellCell* cell = row->GetCell(i);
            if (!cell || TrimWhite(cell->text).empty())
                continue;
            const std::string english = Translated(ReplaceAll(cell->text, "\r\n", kNewRow), cell->english, false);
            cell->english = ReplaceAll(english, kNewRow, "\r\n");
        }
    }
}

void CRepVisitorTranslateAllAr::VisitText(CRepText& text)
{
    text.SetEnglishText(Translated(text.GetSwedishText(), text.GetEnglishText(), false));
    text.SetModified();
}

bool TranslateReportDoc(CReportDoc& document, bool allAlternatives, const std::string& path)
{
    CTranslationMap map;
    // A file that cannot be loaded leaves the document untouched.
    if (!LoadTranslationFile(path, map, false))
        return false;
    CRepVisitorTranslateAllAr visitor(allAlternatives, std::move(map));
    visitor.CRepVisitorAllData::VisitDoc(document);
    return true;
}

bool IsReportTranslatable()
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    // Only the two together rule translation out: regime 3 without digital submission, or a
    // digital report under another regime, can be translated.
    return !(version.GetRegime() == 3 && version.IsDigital());
}

void TranslateAllAr(CReportCtrl& controller, bool templateDoc, const std::string& path)
{
    if (!IsReportTranslatable())
        return;
    // `templateDoc` decides two things: which document is translated, and, passed on below,
    // whether all alternatives are visited.
    CReportDoc* document = templateDoc ? controller.GetTemplateDoc() : controller.GetDataDoc();
    if (document)
        TranslateReportDoc(*document, templateDoc, path);
}
