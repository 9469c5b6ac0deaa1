/*
 * Walks a report document and gathers its texts and table cells as values looked up by document
 * id, key and year. The m_collecting flag splits the visiting and lookup methods in two: when set,
 * values go through AddValue and the Collect methods, and lookups read m_docs and m_records;
 * otherwise SetValue fills a map keyed in lower case. In map mode VisitRub sets the current
 * document id, without which VisitText and VisitTabell store nothing. A visitor must therefore be
 * filled and asked in the same mode. CollectReportValues makes a visitor and runs it over a
 * report's data document.
 */
#include "report/values/visitor_get_data.h"

#include "report/ctrl/report_ctrl.h"
#include "report/fields/ar_field_man.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/values/json_text.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

namespace
{
constexpr const char* kOpeningSuffix = "_Ingaende";
const char* const kPeriods[] = {"Aktuellt", "Föregående", "FFöregående", "FFFöregående", "FFFFöregående"};

// The year a column's period names; -1 for a column without one.
int YearOfPeriod(const std::string& period)
{
    // The position in kPeriods is the number of years back: "Aktuellt" gives 0 and "FFöregående"
    // gives 2.
    for (int y = 0; y < 5; ++y)
        if (TextEqualsNoCase(period, kPeriods[y]))
            return y;
    return -1;
}

bool IsRowBlockDocument(const std::string& id)
{
    return TextEqualsNoCase(id, "S1900") || TextEqualsNoCase(id, "S1910");
}

// Line breaks of a stored value as backslash and "n", so that a value is
// one line of a row block.
std::string EscapeLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // CR LF is tested as a pair first, so that it gives one break and not two. A tab becomes a
    // space because AddRowBlock parts cells with tabs.
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            out += "\\n";
            ++i;
        }
        else if (text[i] == '\n' || text[i] == '\r')
            out += "\\n";
        else if (text[i] == '\t')
            out += ' ';
        else
            out += text[i];
    }
    return out;
}

std::string RemoveNoCase(std::string text, std::string_view part)
{
    // Each search resumes where the last piece was cut out, so the text before that point is not
    // scanned again.
    for (size_t at = FindNoCase(text, part); at != std::string::npos; at = FindNoCase(text, part, at))
        text.erase(at, part.size());
    return text;
}


std::string StripBeforeHash(const std::string& text)
{
    // Cuts at the first hash only; a text without one comes back whole.
    const size_t hash = text.find('#');
    return hash == std::string::npos ? text : text.substr(hash + 1);
}
} // namespace

// True only for a listed document without subheadings whose active alternative holds nothing but
// blank texts and tables; a part of another kind counts as written. Without an active alternative
// there is nothing to test and the answer is true.
bool IsUnwrittenUserDocument(CReportRub& heading)
{
    bool listed = false;
    for (const char* id : {"UppgiftNarmasteModerforetagTuple", "UppgiftModerforetagTuple", "NotUpplysningModerforetag",
                           "S1900", "S1920", "S1910"})
        listed = listed || TextEqualsNoCase(heading.GetDocId(), id);
    if (!listed || heading.GetSubHeadingCount() > 0)
        return false;
    // Peeked, not made active: asking changes nothing in the report.
    CReportAlt* alternative = heading.PeekActiveAlt();
    for (int i = 0; alternative && i < alternative->GetPartCount(); ++i)
    {
        CRepAltItem* part = alternative->GetPart(i);
        if (auto* text = dynamic_cast<CRepText*>(part))
        {
            if (!TrimWhite(text->GetSwedishText()).empty() || !TrimWhite(text->GetEnglishText()).empty())
                return false;
        }
        else if (auto* table = dynamic_cast<CRepTabell*>(part))
        {
            for (int r = 0; r < table->GetRowCount(); ++r)
                for (int c = 0; table->GetRow(r) && c < table->GetRow(r)->GetCellCount(); ++c)
                    if (CRepTabellCell* cell = table->GetRow(r)->GetCell(c); cell && !TrimWhite(cell->text).empty())
                        return false;
        }
        else
            return false;
    }
    return true;
}

// An empty key is dropped. In the map a repeated document, key and year keeps the last value
// written, so the visiting order decides.
void CVisitorGetData::SetValue(const std::string& documentId, const std::string& key, int year,
                               const std::string& value)
{
    if (key.empty())
        return;
    if (m_collecting)
    {
        AddValue(documentId, key, value, year);
        return;
    }
    const std::string id = LowerText(documentId);
    m_documents.insert(id);
    m_values[{id, LowerText(key), year}] = value;
    // An opening balance is also the year before's closing value.
    if (EndsWithNoCase(key, kOpeningSuffix))
    {
        // "Kapital_Ingaende" for year 0 is also stored as "kapital" for year 1.
        const std::string name = key.substr(0, key.size() - std::string_view(kOpeningSuffix).size());
        m_values[{id, LowerText(name), year + 1}] = value;
    }
}

void CVisitorGetData::VisitRub(CReportRub& heading)
{
    if (m_collecting)
    {
        CollectRecordsOfHeading(heading);
        return;
    }
    // The outer id is put back after the base visit, so that a heading visited inside this one
    // cannot leave its own id behind for the parts that follow.
    const std::string outer = m_documentId;
    m_documentId = heading.GetDocId();
    if (!m_documentId.empty())
    {
        m_documents.insert(LowerText(m_documentId));
        if (CReportAlt* alt = heading.PeekActiveAlt())
            SetValue(m_documentId, "SelectedAlternativ" + m_documentId, 0, alt->GetName());
    }
    CRepVisitorAllData::VisitRub(heading);
    m_documentId = outer;
}

void CVisitorGetData::VisitText(CRepText& text)
{
    if (m_collecting)
    {
        std::string key = text.GetElementName();
        // In upgrade mode an unnamed text of these two documents gets a key made from the id, such
        // as "_S1900Txt"; other unnamed texts are left out below.
        if (m_switches.upgradeMode && key.empty() &&
            (TextEqualsNoCase(m_currentDocument, "S1900") || TextEqualsNoCase(m_currentDocument, "S1910")))
            key = "_" + m_currentDocument + "Txt";
        const std::string& raw = m_switches.firstText ? text.GetSwedishText() : text.GetEnglishText();
        // Outside upgrade mode a text with one of these keys takes its whole document out. This
        // comes before the test for an empty text, so an empty one does it too.
        if (!m_switches.upgradeMode && (TextEqualsNoCase(key, "_RapportOmArsredovisningenMedAnalys_INTERNAL") ||
                                        TextEqualsNoCase(key, "_RapportFranAuktoriseradFARkonsult_INTERNAL")))
        {
            RemoveDocument(m_currentDocument);
            return;
        }
        // The submitted text reads as the printed one: its report fields
        // ("#Styrelsens säte#") filled. The upgrade carries texts as written.
        if (!key.empty() && !raw.empty())
            AddValue(m_currentDocumentId, key,
                     m_switches.upgradeMode || m_useStoredTexts ? raw : ResolveReportText(raw, m_facts.fields),
                     0);
        return;
    }
    if (m_documentId.empty())
        return;
    std::string key = text.GetElementName();
    // Without this fallback the unnamed texts of row-block documents would have no key and be
    // skipped.
    if (key.empty() && IsRowBlockDocument(m_documentId))
        key = "_" + m_documentId + "Txt";
    const std::string& value = m_swedish ? text.GetSwedishText() : text.GetEnglishText();
    if (!key.empty() && !value.empty())
        SetValue(m_documentId, key, 0, EscapeLineBreaks(value));
}

// Adds the table to the document's single block under the key "Values" plus the id. The block
// stored so far is read back first, so a second table continues it instead of replacing it. Rows
// A, B and C, D become "A", tab, "B", newline, "C", tab, "D".
void CVisitorGetData::AddRowBlock(CRepTabell& table)
{
    std::string block;
    std::string stored;
    const std::string key = "Values" + m_documentId;
    if (GetDocumentValue(m_documentId, key, stored))
        block = stored;
    for (int i = 0; i < table.GetRowCount(); ++i)
    {
        const CRepTabellRad* row = table.GetRow(i);
        std::string line;
        for (int k = 0; row && k < row->GetCellCount(); ++k)
        {
            const CRepTabellCell* cell = row->GetCell(k);
            // The tab goes in even when the cell is missing, so later cells keep their column
            // position.
            if (k > 0)
                line += '\t';
            if (cell)
                line += EscapeLineBreaks(m_swedish ? cell->text : cell->english);
        }
        if (!block.empty())
            block += '\n';
        block += line;
    }
    if (!block.empty())
        SetValue(m_documentId, key, 0, block);
}

void CVisitorGetData::VisitTabell(CRepTabell& table)
{
    if (m_collecting)
    {
        CollectTable(table);
        return;
    }
    if (m_documentId.empty())
        return;
    // These documents keep the whole table as one text, so neither the element names nor the
    // filter for sum markers below applies to them.
    if (IsRowBlockDocument(m_documentId))
    {
        AddRowBlock(table);
        return;
    }
    // The row number becomes part of the key for cells named by their column: element "a#b" in row
    // 2 gives "b:2". It counts from the top of the table, missing rows included.
    for (int i = 0; i < table.GetRowCount(); ++i)
    {
        const CRepTabellRad* row = table.GetRow(i);
        if (!row)
            continue;
        for (int k = 0; k < row->GetCellCount(); ++k)
        {
            const CRepTabellCell* cell = row->GetCell(k);
            const CRepTabellKol* column = table.GetColumn(k);
            if (!cell)
                continue;
            const std::string value = EscapeLineBreaks(m_swedish ? cell->text : cell->english);
            // Sums are the report's own arithmetic, not a value of the user.
            if (value.empty() || TextEqualsNoCase(value, "#SUM#") || TextEqualsNoCase(value, "#DELSUM#"))
                continue;
            const int year = column ? YearOfPeriod(column->GetPeriod()) : -1;
            // The cell's own name wins over the row's, and the row's over the column's. A named
            // cell in a column without a period is stored for year 0.
            if (!cell->elementName.empty())
                SetValue(m_documentId, cell->elementName, year < 0 ? 0 : year, value);
            else if (!row->m_elementName.empty())
            {
                // A named row keeps its values by period; its texts are labels.
                if (year >= 0)
                    SetValue(m_documentId, row->m_elementName, year, value);
            }
            else if (column && !column->m_xbrlElement.empty())
                SetValue(m_documentId, StripBeforeHash(column->m_xbrlElement + ":" + std::to_string(i)), 0, value);
        }
    }
}

bool CVisitorGetData::HasDocument(const std::string& documentId) const
{
    if (m_collecting)
    {
        for (const CARDocument& doc : m_docs)
            if (TextEqualsNoCase(doc.ElementName, documentId))
                return true;
        return false;
    }
    // VisitRub adds the id as well as SetValue, so a heading with an id counts even when it yields
    // no value.
    return m_documents.count(LowerText(documentId)) > 0;
}

// On a miss the collecting branch leaves value empty, while the map branch leaves it untouched;
// callers should go by the returned flag.
bool CVisitorGetData::GetDocumentValue(const std::string& documentId, const std::string& key,
                                       std::string& value) const
{
    if (m_collecting)
    {
        value.clear();
        // For this key the flag itself is the answer, whatever document is asked for, and value
        // stays empty.
        if (TextEqualsNoCase(key, GetAuditDisclaimerElementName(m_version, m_digital)))
            return m_auditDisclaimer;
        for (const CDocumentValues& record : m_records)
            if (TextEqualsNoCase(record.Key, key) && TextEqualsNoCase(record.DocumentId, documentId))
            {
                value = record.Value;
                return true;
            }
        return false;
    }
    // Reads year 0 only, the year under which texts, row blocks and cells named by their column
    // are stored.
    const auto found = m_values.find({LowerText(documentId), LowerText(key), 0});
    if (found == m_values.end())
        return false;
    value = found->second;
    return true;
}

bool CVisitorGetData::GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                              std::string& value) const
{
    if (m_collecting)
        return FindRecordForYear(documentId, key, year, value);
    const std::string id = LowerText(documentId);
    const std::string name = LowerText(key);
    const auto found = m_values.find({id, name, year});
    if (found != m_values.end())
    {
        value = found->second;
        return true;
    }
    // With no exact match, the document's keys are compared again with "belopp" cut out, so asking
    // for "loner" finds a stored "lonerbelopp" of the same year. The map sorts by id, key and
    // year, so the empty key with the smallest int starts the scan at the document's first entry,
    // and the loop ends at the next id.
    for (auto it = m_values.lower_bound({id, std::string(), -2147483647 - 1});
         it != m_values.end() && std::get<0>(it->first) == id; ++it)
    {
        if (std::get<2>(it->first) == year && RemoveNoCase(std::get<1>(it->first), "belopp") == name)
        {
            value = it->second;
            return true;
        }
    }
    return false;
}

// Returns null when the report has no data document, so callers must test the pointer before
// asking for values.
std::unique_ptr<CVisitorGetData> CollectReportValues(CReportCtrl& report, bool swedish)
{
    CReportDoc* data = report.GetDataDoc();
    if (!data)
        return nullptr;
    auto collected = std::make_unique<CVisitorGetData>(swedish);
    collected->VisitDoc(*data);
    return collected;
}
