/*
 * Walks an annual-report document twice with one visitor to find element names that recur for the
 * same year. The first walk records keys of name and year; the second turns them into numbers or
 * marks and writes these into texts and cells. MapElementName serves both walks and switches on
 * m_collecting, so the first walk must be complete before SetCollecting(false). Rows of the
 * balance-sheet and income-statement templates go through the same keys when the matching
 * statement heading is met, which is how they are counted and later listed.
 */
#include "xbrl/tools/doublet_marker.h"

#include <map>
#include <set>

#include "closing/tree/node_info.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "xbrl/taxonomy_versions.h"

namespace xbrl::tools {

namespace {

std::string RemoveAllNoCase(std::string text, std::string_view part)
{
    for (std::size_t at = FindNoCase(text, part); at != std::string::npos; at = FindNoCase(text, part, at))
        text.erase(at, part.size());
    return text;
}

// An opening amount is the closing amount of the year before. Rows with these labels therefore
// count one year further back in ColumnYear, which makes both amounts share a key.
bool IsOpeningRowText(const std::string& text)
{
    return MatchPrefixNoCase(text, "Ingående ") != std::string::npos || TextEqualsNoCase(text, "Belopp vid årets ingång") ||
           TextEqualsNoCase(text, "Utestående vid årets början") || TextEqualsNoCase(text, "Likvida medel vid årets början");
}

// 1, 2, 3 for the columns of the earlier years, else 0; one more on an opening row.
int ColumnYear(const CRepTabellKol* column, bool openingRow)
{
    const std::string period = column ? column->GetPeriod() : std::string();
    // An unknown or missing period counts as the current year. "FFF" on an opening row gives 3 + 1
    // = 4, beyond the prefixes in MapElementName.
    int year = 0;
    if (TextEqualsNoCase(period, "Föregående") || TextEqualsNoCase(period, "F"))
        year = 1;
    else if (TextEqualsNoCase(period, "FFöregående") || TextEqualsNoCase(period, "FF"))
        year = 2;
    else if (TextEqualsNoCase(period, "FFFöregående") || TextEqualsNoCase(period, "FFF"))
        year = 3;
    return year + (openingRow ? 1 : 0);
}

class CVisitorFindAllDoublets : public CRepVisitorAllData
{
public:
    CVisitorFindAllDoublets(EDoubletMode mode, int version, const CBrRrTreeNodePtrList& br,
                            const CBrRrTreeNodePtrList& rr)
        : m_mode(mode), m_facts{2, version, true, true}, m_br(br), m_rr(rr)
    {
    }

    void SetCollecting(bool on) { m_collecting = on; }
    const std::string& Listing() const { return m_listing; }

    void VisitRub(CReportRub& heading) override
    {
        m_noteTable = IsNoteTableElement(heading.GetDocId(), m_facts);
        const std::string& id = heading.GetDocId();
        const bool statement = TextEqualsNoCase(id, "BalansrakningAbstract") ||
                               TextEqualsNoCase(id, "ResultatrakningKostnadsslagsindeladAbstract");
        const bool markMode = m_mode == EDoubletMode::MarkStatement;
        // In the numbering modes the statement rows go through MapElementName in both walks, first
        // to be counted and then to be listed. In MarkStatement mode only the first walk does so,
        // to fill m_seen, and that mode leaves the listing empty.
        if (statement && !(markMode && !m_collecting))
            ListStatementRows(TextEqualsNoCase(id, "BalansrakningAbstract"));
        if (markMode && m_collecting)
            return; // the statements' names are collected, nothing else
        if (markMode && statement)
            return;
        CRepVisitorAllData::VisitRub(heading);
    }

    void VisitText(CRepText& text) override
    {
        if (text.GetElementName().empty())
            return;
        // The call is needed in the first walk as well, since it records the name. The text is
        // replaced by the result in both walks, and ends up empty when the name has no number or
        // mark.
        text.SetBilingualText(MapElementName(text.GetElementName(), 0));
    }

    void VisitTabell(CRepTabell& table) override
    {
        // In a note table the element names can sit on the columns, so its first row stands for
        // all rows; counting further rows would make each column a duplicate of itself.
        const int rows = m_noteTable ? std::min(1, table.GetRowCount()) : table.GetRowCount();
        for (int j = 0; j < rows; ++j)
        {
            const CRepTabellRad* row = table.GetRow(j);
            if (!row)
                continue;
            const bool opening = IsOpeningRowText(table.GetCellText(0, j));
            for (int i = 0; i < table.GetColumnCount(); ++i)
            {
                // The row's name takes precedence, then the cell's, then in a note table the
                // column's. Column 0 is passed over as a label unless it takes its name from the
                // note-table column.
                std::string element = row->m_elementName;
                if (element.empty() && table.GetCell(i, j))
                    element = table.GetCell(i, j)->elementName;
                if (element.empty() && m_noteTable && table.GetColumn(i))
                    element = table.GetColumn(i)->m_tupleElementName;
                else if (i == 0)
                    continue; // the row labels
                if (element.empty())
                    continue;
                const std::string id = MapElementName(element, ColumnYear(table.GetColumn(i), opening));
                // Cells stay untouched in the first walk, so the emptiness test below sees the
                // template's own content.
                if (m_collecting)
                    continue;
                const bool empty = table.GetCellText(i, j).empty();
                if (m_mode == EDoubletMode::MarkStatement)
                {
                    if (!id.empty() && empty)
                        table.SetCellText(i, j, id);
                }
                else if (m_mode == EDoubletMode::NumberCells)
                {
                    if (!id.empty())
                        table.SetCellText(i, j, empty ? id : std::string());
                }
                else
                    table.SetCellText(i, j, id);
            }
        }
    }

private:
    std::string MapElementName(const std::string& name, int year)
    {
        // Without the two suffixes an opening and a closing element share a key. "X_Ingaende" on
        // an opening row of the current-year column gives "X:1", as does "X_Utgaende" on an
        // ordinary row of the "F" column.
        const std::string key =
            RemoveAllNoCase(RemoveAllNoCase(name, "_Ingaende"), "_Utgaende") + ":" + std::to_string(year);
        if (m_collecting)
        {
            // The first occurrence is only remembered; the second gets a number. A third takes the
            // next number and replaces the earlier one, so the numbers in the result need not be
            // consecutive.
            if (!m_seen.insert(key).second)
                m_numbers[key] = std::to_string(m_next++);
            return {};
        }
        if (m_mode == EDoubletMode::MarkStatement)
            return m_seen.count(key) ? "#XXXX#" : std::string();
        auto it = m_numbers.find(key);
        if (it == m_numbers.end())
            return {};
        static const char* const kPrefixes[] = {"", "-", "20", "30"};
        // The prefix tells the year: number 7 becomes "7", "-7", "207" or "307" for years 0 to 3.
        // Year 4 has no prefix.
        return (year >= 0 && year <= 3 ? kPrefixes[year] : "") + it->second;
    }

    void ListStatementRows(bool balanceSheet)
    {
        const CBrRrTreeNodePtrList& rows = balanceSheet ? m_br : m_rr;
        for (int i = 0; i < rows.GetCount(); ++i)
        {
            const CBrRrMallNodeInfo* row = rows.Row(i);
            if (!row || (row->m_kind != kNodeFolder && row->m_kind != kNodeSum))
                continue;
            const std::string current = MapElementName(row->m_elementName, 0);
            const std::string previous = MapElementName(row->m_elementName, 1);
            // Both are empty throughout the first walk, so rows are listed in the second walk
            // only.
            if (current.empty() && previous.empty())
                continue;
            std::string swedish, english;
            int kind = 0;
            row->GetTexts(swedish, english, kind);
            std::string text;
            for (char c : swedish)
                if (c != '\r' && c != '\n')
                    text += c;
            // The column line comes with the first row, so a listing without duplicates stays
            // empty.
            if (m_listing.empty())
                m_listing = "BR\tNamn\tElementnamn\tId innevarande år\t id föregående år\tElementnamn\tNotkopplingar";
            m_listing += std::string("\r\n") + (balanceSheet ? "TRUE" : "FALSE") + "\t" + text + "\t" + row->m_elementName +
                         "\t" + current + "\t" + previous + "\tNot" + row->m_elementName + "\t" + row->m_noteRef;
        }
    }

    EDoubletMode m_mode;
    CTaxonomyFacts m_facts;
    const CBrRrTreeNodePtrList& m_br;
    const CBrRrTreeNodePtrList& m_rr;
    bool m_collecting = true;
    bool m_noteTable = false;
    std::set<std::string> m_seen;
    std::map<std::string, std::string> m_numbers;
    int m_next = 1;
    std::string m_listing;
};

} // namespace

bool MarkTemplateDoublets(const CDoubletMarkerInput& input, const std::string& outputPath, std::string& listing,
                          std::string& error)
{
    for (const std::string* path : {&input.reportTemplate, &input.balanceSheet, &input.incomeStatement})
        if (!FileExists(*path))
        {
            error = "Kan inte läsa '" + *path + "'.";
            return false;
        }
    CReportCtrl report;
    if (!report.LoadTemplate(input.reportTemplate) || !report.GetTemplateDoc())
    {
        error = "Mallen '" + input.reportTemplate + "' kan inte läsas.";
        return false;
    }
    CBrRrTreeNodePtrList br, rr;
    CTemplateReadInfo brInfo, rrInfo;
    if (!br.ReadTemplate(input.balanceSheet, true, false, &brInfo) || brInfo.readError ||
        !rr.ReadTemplate(input.incomeStatement, false, false, &rrInfo) || rrInfo.readError)
    {
        error = "Balans- eller resultaträkningsmallen kan inte läsas.";
        return false;
    }
    CVisitorFindAllDoublets visitor(input.mode, input.templateVersion, br, rr);
    report.GetTemplateDoc()->Accept(visitor);
    visitor.SetCollecting(false);
    report.GetTemplateDoc()->Accept(visitor);
    if (!report.SaveTemplateFile(outputPath))
    {
        error = "Kan inte skriva '" + outputPath + "'.";
        return false;
    }
    // Set only after the save, so a failed run leaves the caller's listing as it was.
    listing = visitor.Listing();
    return true;
}

} // namespace xbrl::tools
