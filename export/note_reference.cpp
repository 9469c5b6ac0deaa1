/*
 * Turns the notes of an annual report into an XML section that ties table rows to references. A
 * visitor walks the report, remembers the heading it is in and hands each table row to a writer,
 * which opens a `Not` element at the first row and closes it when the heading ends. Amounts are
 * recalculated first if the input has fields, and are written as whole numbers. Visitor and writer
 * share the heading name and the output string, so rows must be added in document order.
 */
#include "export/note_reference.h"

#include <cmath>

#include "export/xml_export.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/values/table_values.h"
#include "util/value/char_case.h"
#include "util/value/num.h"

namespace {

bool SamePeriod(const std::string& period, const char* name)
{
    return TextEqualsNoCase(period, name);
}

// The open `Not` element and the rows written into it.
struct CNoteWriter
{
    // The caller's string, appended to in place; it must outlive the writer.
    std::string& out;
    bool open = false;
    std::string currentName;
    // The heading the open element was made for, while `currentName` is the heading visited last.
    // The two differ when a subheading begins before its parent's element is closed.
    std::string openName;
    int row = 0;

    void Close()
    {
        if (open)
            out += "</Not>";
        open = false;
        // `UnikID` starts again at 0 in each `Not`, so it is unique only within its element.
        row = 0;
    }
    void AddRow(const std::string& name, const std::string& reference, const std::string& current,
                const std::string& previous, bool sum, bool partSum)
    {
        // Rows under a new heading first close the element of the former one, which keeps `Not`
        // elements from nesting.
        if (!openName.empty() && openName != currentName)
            Close();
        // Opened by the first row, so a heading without rows leaves no empty element.
        if (!open)
        {
            out += "<Not Namn='" + XmlExportEscape(currentName) + "'>";
            openName = currentName;
            open = true;
        }
        out += "<NotRad UnikID='" + std::to_string(row) + "' RadNamn='" + XmlExportEscape(name) + "' KopplingsRef='" +
               XmlExportEscape(reference) + "'";
        if (!current.empty())
            out += " Saldo='" + XmlExportEscape(current) + "'";
        if (!previous.empty())
            out += " SaldoFG='" + XmlExportEscape(previous) + "'";
        out += std::string(" IsSumma='") + (sum ? "1" : "0") + "' IsDelSumma='" + (partSum ? "1" : "0") + "'/>";
        ++row;
    }
};

class CRepVisitorXMLKopplingRef : public CRepVisitorAllData
{
public:
    CRepVisitorXMLKopplingRef(CNoteWriter& writer, const CNoteReferenceInput& input) : m_writer(writer), m_input(input)
    {
    }
    void VisitRub(CReportRub& heading) override
    {
        m_writer.currentName = heading.GetSwedishText().empty() ? heading.GetName() : heading.GetSwedishText();
        const bool saved = m_rowLevel;
        // The setting holds for this heading's content only; the former value is put back
        // afterwards, so that it does not carry over to what follows.
        m_rowLevel = heading.m_linkRowLevel == 1;
        CRepVisitorAllData::VisitRub(heading);
        m_rowLevel = saved;
        m_writer.Close();
    }
    void VisitTabell(CRepTabell& visited) override
    {
        // The table given in the input stands in for the one in the report, and brings its own
        // row-level setting instead of the heading's.
        const bool replaced = m_input.substituted && &visited == m_input.substituted && m_input.replacement;
        CRepTabell& table = replaced ? *m_input.replacement : visited;
        const bool rowLevel = replaced ? m_input.replacementRowLevel : m_rowLevel;
        // A last index of -1 means that the table has no column of that period; `amount` then
        // gives an empty text.
        int currentCount = 0, previousCount = 0, lastCurrent = -1, lastPrevious = -1;
        for (int c = 0; c < table.GetColumnCount(); ++c)
        {
            const std::string period = table.GetColumnPeriod(c);
            if (SamePeriod(period, "Aktuellt"))
                ++currentCount, lastCurrent = c;
            else if (SamePeriod(period, "Föregående"))
                ++previousCount, lastPrevious = c;
        }
        // Has to come before any cell is read, since the amounts below are taken from the cells'
        // values.
        if (m_input.fields)
            CalculateValues(table, *m_input.fields, true);
        const auto amount = [&table](int row, int column) {
            const CRepTabellCell* cell = column >= 0 ? table.GetCell(column, row) : nullptr;
            return cell ? WholeAmountText(cell->value) : std::string();
        };
        for (int r = 0; r < table.GetRowCount(); ++r)
        {
            const CRepTabellRad* row = table.GetRow(r);
            if (!row)
                continue;
            const std::string name = row->GetCellCount() > 0 ? row->GetCell(0)->text : std::string();
            const bool sum = row->HasCellText("#SUM#");
            const bool partSum = row->HasCellText("#DELSUM#");
            // At row level the row carries the reference and gives at most one `NotRad`, with the
            // amounts of the last column of each period. Rows without name, reference and amounts
            // are left out.
            if (rowLevel)
            {
                const std::string current = amount(r, lastCurrent);
                const std::string previous = amount(r, lastPrevious);
                if (!name.empty() || !row->m_linkReference.empty() || !current.empty() || !previous.empty())
                    m_writer.AddRow(name, row->m_linkReference, current, previous, sum, partSum);
                continue;
            }
            bool anyReference = false;
            for (int c = 0; c < row->GetCellCount(); ++c)
            {
                const CRepTabellCell* cell = row->GetCell(c);
                if (!cell || cell->linkRowReference.empty())
                    continue;
                anyReference = true;
                const std::string period = table.GetColumnPeriod(c);
                const std::string value = WholeAmountText(cell->value);
                // Every linked cell gets a `NotRad` of its own, and its column's period decides
                // the attribute. A row with links under both "Aktuellt" and "Föregående" gives two
                // entries, one with `Saldo` and one with `SaldoFG`.
                m_writer.AddRow(name, cell->linkRowReference, SamePeriod(period, "Aktuellt") ? value : std::string(),
                                SamePeriod(period, "Föregående") ? value : std::string(), sum, partSum);
            }
            // The linked cells have already been written, so the row is not repeated without a
            // reference.
            if (anyReference)
                continue;
            // An amount is taken only when exactly one column has the period; with two, nothing
            // tells which of them is the row's balance.
            const std::string current = currentCount == 1 ? amount(r, lastCurrent) : std::string();
            const std::string previous = previousCount == 1 ? amount(r, lastPrevious) : std::string();
            // In tables with several columns of both periods, sum rows are dropped entirely, even
            // when they have a name.
            if ((sum || partSum) && currentCount >= 2 && previousCount >= 2)
                continue;
            if (!name.empty() || !current.empty() || !previous.empty())
                m_writer.AddRow(name, std::string(), current, previous, sum, partSum);
        }
    }

private:
    // Both references must stay valid while the visitor is in use.
    CNoteWriter& m_writer;
    const CNoteReferenceInput& m_input;
    bool m_rowLevel = true;
};

} // namespace

std::string AmountUnitText(int setting)
{
    static const char* const kUnits[] = {"kr", "kkr", "Mkr", "SEK", "Euro", "H Euro", "T Euro", "Tkr"};
    // A setting outside 0 to 7 falls back to "kr" instead of reading past the table.
    return setting >= 0 && setting <= 7 ? kUnits[setting] : "kr";
}

// "1 234,60" loses its spaces and is rounded to "1235". Blank text stays empty, so AddRow leaves
// out the attribute, while text that is no number gives "#".
std::string WholeAmountText(const std::string& cellText)
{
    std::string text;
    for (char c : cellText)
        if (c != ' ')
            text += c;
    // A no-break space groups digits too.
    for (std::size_t at; (at = text.find("\xC2\xA0")) != std::string::npos;)
        text.erase(at, 2);
    if (text.empty())
        return {};
    CNum number;
    if (!number.Parse(text, U',', U' ') || !number.IsValue())
        return "#";
    return std::to_string(std::llround(number.ToDouble()));
}

std::string BuildNoteReferenceXml(const CNoteReferenceInput& input)
{
    std::string out = "<ArsRedovisningKopplingsRefNot Enhet=\"" + AmountUnitText(input.amountUnit) + "\" XBRL=\"Nej\">";
    // Filled in the order the members are declared, so a new member of CNoteWriter must be added
    // here too unless it comes last.
    CNoteWriter writer{out, false, {}, {}, 0};
    CRepVisitorXMLKopplingRef visitor(writer, input);
    if (input.report)
        visitor.VisitDoc(*input.report);
    // Closes an element opened by a table outside any heading; otherwise there is nothing left to
    // close. Without a report the section is still written, just empty.
    writer.Close();
    out += "</ArsRedovisningKopplingsRefNot>";
    return out;
}
