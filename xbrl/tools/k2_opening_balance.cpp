/*
 * Collects opening-balance rows from the three-column tables under note headings of a report
 * template. VisitRub notes the current heading, and VisitTabell then compares each row with the
 * label of the row before it. BuildK2OpeningBalanceRowList loads the template and passes its
 * document to ListK2OpeningBalanceRows, which runs the visitor.
 */
#include "xbrl/tools/k2_opening_balance.h"

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "util/value/str_search.h"
#include "xbrl/template_files.h"

namespace xbrl::tools {
namespace {

// The text after its first `n` characters (UTF-8).
std::string SkipChars(const std::string& text, std::size_t n)
{
    std::size_t at = 0;
    while (at < text.size() && n > 0) {
        ++at;
        // Continuation bytes belong to the character just counted, so a letter such as "å" counts
        // once.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
        --n;
    }
    return text.substr(at);
}

class COpeningBalanceVisitor : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        m_heading = heading.GetHeadingText(0);
        m_noteHeading = heading.GetNoteFlag() == 1;
        CRepVisitorAllData::VisitRub(heading);
    }

    void VisitTabell(CRepTabell& table) override
    {
        // Other tables are passed over whole and leave m_previous unchanged.
        if (!m_noteHeading || table.GetColumnCount() != 3)
            return;
        for (int j = 0; j < table.GetRowCount(); ++j) {
            const CRepTabellRad* row = table.GetRow(j);
            if (!row || row->GetCellCount() < 1)
                continue;
            const std::string first = table.GetCellText(0, j);
            // The j > 0 test below keeps a table's first row from pairing with the last row of an
            // earlier table, whose label m_previous still holds.
            const std::string amount = row->GetCellCount() > 1 ? table.GetCellText(1, j) : std::string();
            // The sum formula is "#SUM#"; a sum row is no opening balance.
            if (!amount.empty() && FindNoCase(first, "Vid årets början") != std::string::npos &&
                !TextEqualsNoCase(amount, "#SUM#") && j > 0 && TextStartsWith(m_previous, "Ackumulerade", false)) {
                // "Ackumulerade " is 13 characters: "Ackumulerade avskrivningar:" becomes
                // "avskrivningar", listed as "Ingående avskrivningar".
                const std::string what = ReplaceText(SkipChars(m_previous, 13), ":", "", true);
                AppendLine(m_text, m_heading + "\tIngående " + what + "\t" + amount);
            }
            // Set for each row that has cells, listed or not, since the next row is judged by it.
            m_previous = first;
        }
    }

    const std::string& Text() const { return m_text; }

private:
    std::string m_heading;
    bool m_noteHeading = false;
    // The first cell of the row before, across tables, for one listing.
    std::string m_previous;
    std::string m_text;
};

} // namespace

std::string ListK2OpeningBalanceRows(CReportDoc& document)
{
    COpeningBalanceVisitor visitor;
    document.Accept(visitor);
    return visitor.Text();
}

bool BuildK2OpeningBalanceRowList(const std::string& templateFolder, std::string& text, std::string& error)
{
    const std::string path = templateFolder + "/ardokk2from2016.mal";
    if (!FileExists(path)) {
        error = "Kan inte läsa '" + path + "'.";
        return false;
    }
    CReportCtrl report;
    if (!report.LoadTemplate(path) || !report.GetTemplateDoc()) {
        error = "Mallen '" + path + "' kan inte läsas.";
        return false;
    }
    text = ListK2OpeningBalanceRows(*report.GetTemplateDoc());
    return true;
}

} // namespace xbrl::tools
