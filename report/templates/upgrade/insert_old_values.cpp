/*
 * Carries the values of an old report into the documents of a new one. Entering a heading sets the
 * mapped document id, and the texts and tables visited under it look up their values by that id,
 * an element name and a year, where 0 is the current year. Tables are filled in one of three ways:
 * replaced row by row from a stored block, by cell names with opening balances, or by the general
 * search through row, cell and column names. Names are mapped from new to old before each of these
 * searches by element, and template cells with '#' markers are guarded by MayOverwriteCell.
 */
#include "report/templates/upgrade/insert_old_values.h"

#include <vector>

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/upgrade_name_maps.h"
#include "util/value/char_case.h"

namespace
{
constexpr int kRegimeK2 = 2;
constexpr int kRegimeK3 = 3;

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && TextEqualsNoCase(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && TextEqualsNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

// Every occurrence of `part` (any case) removed.
std::string RemoveNoCase(std::string text, const std::string& part)
{
    // The search goes on from the cut, not from the start, so a match formed across the cut stays:
    // removing "ab" from "aabb" leaves "ab".
    for (size_t at = FindNoCase(text, part); at != std::string::npos; at = FindNoCase(text, part, at))
        text.erase(at, part.size());
    return text;
}

// The pieces of `text` between the separators; an empty text has none.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    size_t start = 0;
    for (;;)
    {
        const size_t at = text.find(separator, start);
        // Empty pieces are kept, which holds field positions in place: "a", tab, tab, "b" gives
        // three pieces. A separator at the end gives a last empty piece.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

std::string Lowered(const std::string& text)
{
    return LowerText(text);
}
} // namespace

void COldReportValues::Set(const std::string& documentId, const std::string& key, int year, const std::string& value)
{
    // Document id and key are lowered here and in both lookups, so case never matters. A second
    // value for the same document, key and year replaces the first.
    m_values[{Lowered(documentId), Lowered(key), year}] = value;
}

bool COldReportValues::HasDocument(const std::string& documentId) const
{
    const std::string id = Lowered(documentId);
    // An empty key and the lowest int sort before any other entry of the document, so the first
    // entry from here on belongs to it if it has any. The lowest int is written as a difference
    // because 2147483648 does not fit an int.
    const auto found = m_values.lower_bound({id, std::string(), -2147483647 - 1});
    return found != m_values.end() && std::get<0>(found->first) == id;
}

bool COldReportValues::GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                               std::string& value) const
{
    const auto found = m_values.find({Lowered(documentId), Lowered(key), year});
    // The caller's string is left untouched when nothing is found.
    if (found == m_values.end())
        return false;
    value = found->second;
    return true;
}

std::string JoinWithTab(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + "\t" + b;
}

bool MayOverwriteCell(const CRepTabellCell& cell, const std::string& value)
{
    // The two total markers are never taken over from an old report, not even into an empty cell.
    if (TextEqualsNoCase(value, "#SUM#") || TextEqualsNoCase(value, "#DELSUM#"))
        return false;
    // A cell with a '#' gives way only to a value without one: "#SUM#" may become "500", but "#A"
    // does not become "#B".
    return cell.text.find('#') == std::string::npos || value.find('#') == std::string::npos;
}

std::string KeepWithoutMinus(const std::string& text)
{
    // A minus anywhere in the text counts, not only a leading one: "-500" gives an empty text and
    // "500" stays.
    return text.find('-') == std::string::npos ? text : std::string();
}

std::string KeepWithMinus(const std::string& text)
{
    return text.find('-') != std::string::npos ? text : std::string();
}

std::string StripBeforeHash(const std::string& text)
{
    // Cuts at the first '#': "A#B:3" becomes "B:3".
    const size_t hash = text.find('#');
    return hash == std::string::npos ? text : text.substr(hash + 1);
}

std::string ExpandLineBreaks(const std::string& text)
{
    return UnescapeTemplateText(text);
}

// The row's own name wins and gives kind 0. Otherwise the names of the cells are joined with tabs,
// each cell's own name (kind 1) going before its column's (kind 2), and kind tells what the last
// joined name came from. An empty key with kind -1 means that the row has nothing to look up.
std::string GetRowValueKey(const CRepTabellRad& row, int rowIndex, const CRepTabell& table, int& kind)
{
    kind = -1;
    if (!row.m_elementName.empty())
    {
        kind = 0;
        return row.m_elementName;
    }
    std::string key;
    for (int k = 0; k < row.GetCellCount(); ++k)
    {
        const CRepTabellCell* cell = row.GetCell(k);
        if (!cell)
            continue;
        if (!cell->elementName.empty())
        {
            key = JoinWithTab(key, cell->elementName);
            kind = 1;
        }
        else if (const CRepTabellKol* column = table.GetColumn(k); column && !column->m_xbrlElement.empty())
        {
            // The row number is part of a column's key: column element "P#Belopp" in row 3 gives
            // "Belopp:3".
            key = JoinWithTab(key, StripBeforeHash(column->m_xbrlElement + ":" + std::to_string(rowIndex)));
            kind = 2;
        }
    }
    return key;
}

void SetImportedText(CRepText& text, const std::string& value)
{
    std::string imported = value;
    // One line break at the end is dropped, not more: a text ending in two keeps one.
    if (imported.size() > 1 && imported.compare(imported.size() - 2, 2, "\r\n") == 0)
        imported.erase(imported.size() - 2);
    text.SetSwedishText(imported);
}

void CVisitorInsertValuesx::VisitRub(CReportRub& heading)
{
    const std::string& docId = heading.GetDocId();
    m_documentId = MapDocumentId(docId);
    std::string value;
    if (TextEqualsNoCase(docId, "S1910") &&
        m_swedish.GetDocumentValue("S1910", "SelectedAlternativS1910", value))
        heading.SelectAlternativeByName(value);
    // Here the mere presence of a value selects the alternative, whose name is fixed; for S1910
    // above, the value itself is the name.
    if (TextEqualsNoCase(docId, "_RapportFranAuktoriseradFARkonsult") &&
        m_swedish.GetDocumentValue(m_documentId, "_RapportFranAuktoriseradFARkonsult", value))
        heading.SelectAlternativeByName("Rapport från auktoriserad FAR-konsult");
    if (TextEqualsNoCase(docId, "_RapportOmArsredovisningenMedAnalys") &&
        m_swedish.GetDocumentValue(m_documentId, "_RapportOmArsredovisningenMedAnalys", value))
        heading.SelectAlternativeByName("Rapport om årsredovisningen med analys");
    // These documents are left as the template made them, sub-headings included. The equity table
    // is therefore filled from old values only outside K3.
    if (TextEqualsNoCase(m_documentId, "FusionOverlatandeForetagBalansrakningTuple") ||
        (m_regime == kRegimeK3 && TextEqualsNoCase(m_documentId, "ForandringEgetKapitalAbstract")))
        return;
    const std::string own = m_documentId;
    CRepVisitorAllData::VisitRub(heading);
    m_documentId = own;
}

void CVisitorInsertValuesx::VisitText(CRepText& text)
{
    std::string key = text.GetElementName();
    // Texts without an element name in these two documents are stored under fixed keys.
    if (key.empty() && TextEqualsNoCase(m_documentId, "S1900"))
        key = "_S1900Txt";
    else if (key.empty() && TextEqualsNoCase(m_documentId, "S1910"))
        key = "_S1910Txt";
    key = MapTextElementName(m_documentId, key);
    std::string value;
    // The escapes are expanded first, because SetImportedText looks for real line break characters
    // at the end.
    if (m_swedish.GetDocumentValue(m_documentId, key, value))
        SetImportedText(text, ExpandLineBreaks(value));
    // Only K2 takes over the old English text; under other regimes the text keeps what the new
    // template gave it.
    if (m_regime == kRegimeK2 && m_english.GetDocumentValue(m_documentId, key, value))
    {
        text.SetEnglishText(ExpandLineBreaks(value));
        text.SetModified();
    }
}

void CVisitorInsertValuesx::VisitTabell(CRepTabell& table)
{
    if (TextEqualsNoCase(m_documentId, "S1900"))
        FillRowBlock(table, "ValuesS1900");
    else if (TextEqualsNoCase(m_documentId, "S1910"))
        FillRowBlock(table, "ValuesS1910");
    else if (TextEqualsNoCase(m_documentId, "ForandringEgetKapitalAbstract"))
        FillEquityChangeTable(table);
    else
        FillCells(table);
}

void CVisitorInsertValuesx::FillRowBlock(CRepTabell& table, const std::string& key)
{
    // Neither lookup is checked: a missing block leaves its string empty, and without a Swedish
    // block the table ends up with no rows.
    std::string sv, en;
    m_swedish.GetDocumentValue(m_documentId, key, sv);
    m_english.GetDocumentValue(m_documentId, key, en);
    // Every row goes, however many the template had: the block replaces
    // them all.
    while (table.GetRowCount() > 0)
        table.DeleteRow(0);
    const std::vector<std::string> swedishLines = Split(sv, '\n');
    const std::vector<std::string> englishLines = Split(en, '\n');
    // English lines are paired with Swedish ones by position, so a differing number of lines rules
    // out all of them.
    bool swedishOnly = m_regime == kRegimeK3 || swedishLines.size() != englishLines.size();
    for (size_t i = 0; i < swedishLines.size(); ++i)
    {
        table.InsertRow(static_cast<int>(i));
        const std::vector<std::string> fields = Split(swedishLines[i], '\t');
        std::vector<std::string> englishFields;
        if (!swedishOnly)
        {
            englishFields = Split(englishLines[i], '\t');
            // One row with a differing number of fields ends the English for itself and all later
            // rows. If the second of three lines differs, only the first row gets English cells.
            if (englishFields.size() != fields.size())
                swedishOnly = true;
        }
        CRepTabellRad* row = table.GetRow(static_cast<int>(i));
        for (size_t k = 0; k < fields.size() && row; ++k)
        {
            CRepTabellCell* cell = row->GetCell(static_cast<int>(k));
            // Fields beyond the cells of the row are dropped.
            if (!cell)
                continue;
            cell->text = fields[k];
            if (!swedishOnly)
                cell->english = englishFields[k];
        }
    }
}

void CVisitorInsertValuesx::FillEquityChangeTable(CRepTabell& table)
{
    for (int i = 0; i < table.GetRowCount(); ++i)
    {
        CRepTabellRad* row = table.GetRow(i);
        for (int k = 0; row && k < row->GetCellCount(); ++k)
        {
            CRepTabellCell* cell = row->GetCell(k);
            if (!cell || cell->elementName.empty())
                continue;
            std::string name = cell->elementName;
            int year = 0;
            // An opening balance is the previous year's value: "X_Ingaende" is looked up as X for
            // year 1. The suffix must go before the name is mapped.
            if (EndsWithNoCase(name, "_Ingaende"))
            {
                year = 1;
                name = RemoveNoCase(name, "_Ingaende");
            }
            name = MapEquityChangeElement(name);
            std::string value;
            if (m_swedish.GetDocumentValueForYear("ForandringEgetKapitalAbstract", name, year, value) &&
                MayOverwriteCell(*cell, value))
                cell->text = value;
        }
    }
}

void CVisitorInsertValuesx::FillCells(CRepTabell& table)
{
    const bool k2 = m_regime == kRegimeK2;
    for (int i = 0; i < table.GetRowCount(); ++i)
    {
        int kind = -1;
        const std::string key = GetRowValueKey(*table.GetRow(i), i, table, kind);
        if (key.empty())
            continue;
        const std::vector<std::string> parts = Split(key, '\t');
        // For such a K2 row all four years move back one step, so values[0] holds year 1 and
        // values[3] year 4. Keys joined from several names are not moved.
        const int baseYear = k2 && EndsWithNoCase(key, "_Ingaende") && key.find('\t') == std::string::npos ? 1 : 0;
        for (size_t j = 0; j < parts.size(); ++j)
        {
            const std::string name = MapCellElementName(m_documentId, parts[j]);
            std::string lookup = m_documentId;
            // In this document two elements are looked up under other document ids than the
            // table's own.
            if (k2 && TextEqualsNoCase(m_documentId, "NotPagaendeArbetenAnnansRakning"))
            {
                if (TextEqualsNoCase(name, "PagaendeArbetenAnnansRakningOmsattningstillgangarAktiveradeUtgifter"))
                    lookup = "PagaendeArbetenAnnansRakningOmsattningstillgangarAbstract";
                else if (TextEqualsNoCase(name, "PagaendeArbetenAnnansRakningKortfristigaSkulderFaktureradeDelbelopp"))
                    lookup = "PagaendeArbetenAnnansRakningKortfristigaSkulderAbstract";
            }
            std::string values[4];
            for (int y = 0; y < 4; ++y)
                m_swedish.GetDocumentValueForYear(lookup, name, baseYear + y, values[y]);
            // The sign decides which of these two rows an amount may enter: "-500" is blanked in
            // the first and kept in the second, "500" the other way round.
            if (k2 && TextEqualsNoCase(key, "ForandringKassaflodeErhallnaKoncernbidragFinansieringsverksamheten"))
                for (std::string& v : values)
                    v = KeepWithoutMinus(v);
            else if (k2 && TextEqualsNoCase(key, "ForandringKassaflodeLamnadeKoncernbidragFinansieringsverksamheten"))
                for (std::string& v : values)
                    v = KeepWithMinus(v);
            // Values for the two older years alone do not fill a row.
            if (values[0].empty() && values[1].empty())
                continue;
            for (int l = 0; l < table.GetColumnCount(); ++l)
            {
                // In these two tables only the column with index 4 is filled.
                if ((TextEqualsNoCase(m_documentId, "Table_UppskjutenSkattefordran") ||
                     TextEqualsNoCase(m_documentId, "Table_UppskjutenSkatteskuld")) &&
                    l != 4)
                    continue;
                std::string chosen;
                const CRepTabellKol* column = table.GetColumn(l);
                const std::string period = column ? column->GetPeriod() : std::string();
                const char* const periods[4] = {"Aktuellt", "Föregående", "FFöregående", "FFFöregående"};
                // The column's period picks the year: a column marked "Föregående" takes
                // values[1]. A column without a known period gets nothing here.
                for (int y = 0; y < 4; ++y)
                    if (TextEqualsNoCase(period, periods[y]) && !values[y].empty())
                        chosen = values[y];
                bool skipKinds = false;
                if (l == 1 && StartsWithNoCase(name, "OvrigaAvsattningarSpecifikationAvsattningTyp:"))
                    chosen = values[0];
                if (l == 1 && StartsWithNoCase(name, "OvrigaAvsattningarSpecifikationAndraOvrigaAvsattningarTyp:"))
                {
                    // The fallback below is skipped for these rows, so an empty value goes on to
                    // the write and can blank the cell, where other rows would leave it alone.
                    chosen = values[0];
                    skipKinds = true;
                }
                if (chosen.empty() && !skipKinds)
                {
                    // Without a match by period, a name from a cell or column fills its own column
                    // with values[0]. A name from the row has no column of its own and needs the
                    // period.
                    if ((kind == 1 || kind == 2) && l == static_cast<int>(j))
                        chosen = values[0];
                    else
                        continue;
                }
                chosen = ExpandLineBreaks(chosen);
                // Fetched anew for each column, since the insertion below changes the table while
                // this loop runs.
                CRepTabellRad* row = table.GetRow(i);
                CRepTabellCell* cell = row ? row->GetCell(l) : nullptr;
                if (!cell)
                    continue;
                if (kind == 0)
                {
                    // Rows found by their own name keep the template's total markers even against
                    // a plain number; a named cell (kind 1) gives "#SUM#" up for "500".
                    if (!TextEqualsNoCase(cell->text, "#SUM#") && !TextEqualsNoCase(cell->text, "#DELSUM#") &&
                        MayOverwriteCell(*cell, chosen))
                        cell->text = chosen;
                }
                else if (kind == 1)
                {
                    if (MayOverwriteCell(*cell, chosen))
                        cell->text = chosen;
                }
                else if (kind == 2 && l == static_cast<int>(j) && MayOverwriteCell(*cell, chosen))
                {
                    cell->text = chosen;
                    // Lets a list grow to the length it had in the old report. After row 2 is
                    // filled, a new row 3 is inserted, the outer loop reaches it because it reads
                    // the row count each time, and its key asks for number 3. The growth ends at
                    // the first number without an old value, which leaves one unfilled row at the
                    // end.
                    if (l == 0 && i >= 2)
                        table.InsertRow(i + 1);
                }
            }
        }
    }
}
