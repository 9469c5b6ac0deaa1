/*
 * Prints one table of the annual report, from choosing its form down to the single cell.
 * VisitTabell sends a few headings to printers of their own; for the others a count-only run of
 * PrintTable calculates the values and finds the hidden columns, and from that the table prints
 * whole or as two halves. PrintTable turns the column widths into edges in percent of the line,
 * keeps the heading together with the first rows, and hands edges, alignments and row flags to
 * PrintRows. The heading name in ReportPrintState steers most special cases, so it must be set
 * before a table is visited. Column flags are indexed by the table's own columns, while edges,
 * alignments and headings are indexed by printed columns; the loops therefore carry both i and c.
 */
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "report/model/report_closing.h"
#include "report/definition/picture_ref.h"
#include "report/print/cell_number_text.h"
#include "report/print/visitor/rep_visitor_print.h"
#include "report/print/visitor/report_print_state.h"
#include "report/print/visitor/report_print_texts.h"
#include "report/print/visitor/equity_table.h"
#include "print/label_lines.h"
#include "report/values/report_formula.h"
#include "report/values/table_values.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

#include <algorithm>
#include <numeric>

namespace
{
constexpr int kSwiss = 32;

bool Is(const std::string& name, const char* other) { return TextEqualsNoCase(name, other); }

bool IsSignatureDocId(const std::string& name)
{
    return Is(name, "s1880") || Is(name, "UndertecknandeForetradareAbstract") ||
           Is(name, "UndertecknandeForetradareRevisionspateckningAbstract");
}

// "\r\n", a lone "\r" and a lone "\n" each count as one break, so "a\r\nb\rc" gives three lines.
// The result is never empty: an empty text gives one empty line, and a text that ends in a break
// gets an empty last line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Widths as percentages that add up to 100 (a table without widths shares
// the width equally).
void NormaliseWidths(std::vector<int>& widths)
{
    // Without a column there is nothing to divide by, and back() below needs an element.
    if (widths.empty())
        return;
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total <= 0)
    {
        for (int& w : widths)
            w = 100 / static_cast<int>(widths.size());
    }
    else
    {
        for (int& w : widths)
            w = w * 100 / total;
    }
    // Integer division loses the fractions, and the last column takes up the difference. Widths of
    // 20, 20 and 20 become 33 each, which adds up to 99, so the last one ends at 34.
    const int sum = std::accumulate(widths.begin(), widths.end(), 0);
    widths.back() += 100 - sum;
}
} // namespace

// Looks at the heading being printed and not at the table, so the two halves of a split table get
// the same answer as the whole.
bool CRepVisitorPrint::IsEquityChange() const
{
    return equity::IsEquityChangeDocId(GetReportPrintState().currentHeadingName);
}

void CRepVisitorPrint::VisitTabell(CRepTabell& table)
{
    ReportPrintState& state = GetReportPrintState();
    // A copy, so the tests below keep to the name the table started under even if the shared state
    // changes while it prints.
    const std::string name = state.currentHeadingName;
    // The destructor clears the per-table state on each way out of the method, including the early
    // returns for special tables, so the next table doesn't inherit the row rule or the caption.
    struct CReset
    {
        ReportPrintState& state;
        ~CReset()
        {
            state.fifthRowRule = false;
            state.tableCaption.clear();
        }
    } reset{state};
    ProcessedHeadingDocId() = name;
    // "#Balanseras i ny räkning#" in the cells of this table: the total the
    // statement of changes in equity carries forward, while this table is
    // printed.
    struct CCarriedForward
    {
        // Also runs when m_fields is null and no context was set. With a context set, it ends the
        // use of the evaluator below, which holds m_fields by reference.
        ~CCarriedForward() { equity::ResetTableContext(); }
    } carriedForward;
    if (m_fields)
    {
        ArTemplateVersion& version = GetReportClosing().TemplateVersion();
        // The printout leaves the closing's digital flag as it is.
        bool digital = version.IsDigital();
        const std::vector<equity::SEquityCell> lastColumn = equity::LastColumnCells(table);
        CArFieldMan& fields = *m_fields;
        equity::SetTableContext(name, IsEquityChange() ? name : std::string("ForandringEgetKapital"),
                                version.GetRegime(), digital, version.GetStoredVersion(), lastColumn,
                                [&fields](const std::string& formula) {
                                    // EvaluateInPlace overwrites the string it is given, so it
                                    // works on a copy and the caller's formula stays as it was.
                                    std::string copy = formula;
                                    GetReportFormulaEvaluator().EvaluateInPlace(copy, fields);
                                    return copy;
                                });
    }

    // The signatures and the provisions line leave before the count-only run, so this method
    // hasn't calculated their values when their printers take over.
    if (IsSignatureDocId(name))
    {
        PrintSignaturesTable(table);
        return;
    }
    if (Regime() == 3 && Digital() && Version() == 33 && MatchPrefixNoCase(name, "OvrigaAvsattningar_Typ_") != std::string::npos)
    {
        PrintOtherProvisionsLine(table);
        return;
    }
    int split = -1, hidden = 0;
    // Comes before the auditor notes although they ignore the answer: the count-only run inside it
    // also calculates the table's values when m_fields is set, and PrintAuditorNote gets the table
    // in that state.
    const bool doSplit = ShouldSplitTable(table, split, hidden);
    if (Is(name, "S4307") || Is(name, "S4308"))
    {
        PrintAuditorNote(table, Is(name, "S4307") ? 1 : 0);
        return;
    }
    if ((Regime() == 3 || (Regime() == 2 && Version() == 21)) && Digital() && IsEquityChange())
    {
        // Reads the cell text itself and skips column 0, so a row that has nothing but its caption
        // counts as empty.
        auto rowHasText = [&](int j) {
            for (int i = 1; i < table.GetColumnCount(); ++i)
                if (!TrimWhite(table.GetCellText(i, j)).empty())
                    return true;
            return false;
        };
        // Rows count from 0, so this tests the third and fourth rows; text in either of them keeps
        // the fifth row. It is set after the count-only run, which returns before it selects rows.
        state.fifthRowRule = !rowHasText(2) && !rowHasText(3);
    }
    // The split column must leave something on both sides, or the table prints whole.
    if (doSplit && split > 0 && split < table.GetColumnCount())
    {
        CRepTabell first(table);
        CRepTabell second(table);
        // The values are calculated while both copies still have all their columns. PrintTable
        // then gets compute false, so the shortened halves aren't calculated again.
        if (m_fields)
        {
            CalculateValues(first, *m_fields, m_swedish);
            CalculateValues(second, *m_fields, m_swedish);
        }
        // The first half keeps columns 0 to split - 1, the second keeps column 0 and those from
        // split on. With 11 columns and split 6 that is 0-5, and 0 with 6-10, so the row captions
        // stand in both.
        while (first.GetColumnCount() > split)
            first.DeleteColumn(first.GetColumnCount() - 1);
        // Deletes from the right, so the indexes of the columns still to go don't move.
        for (int i = split - 1; i >= 1; --i)
            second.DeleteColumn(i);
        PrintTable(first, false, false, false, hidden);
        // Without a period PrintTable prints no title, so the period title stands over the first
        // half alone.
        second.SetPeriod(std::string());
        PrintTable(second, false, false, true, hidden);
        return;
    }
    // The count-only run of ShouldSplitTable has computed the values already.
    PrintTable(table, false, false, false, -1);
}

// splitColumn is an index among all the table's columns, hidden ones included, because VisitTabell
// deletes columns by that index. The limits on `printed` count visible columns, with the caption
// column among them when it is shown. The method changes the table: its count-only run fills in
// the values.
bool CRepVisitorPrint::ShouldSplitTable(CRepTabell& table, int& splitColumn, int& hiddenCount)
{
    ReportPrintState& state = GetReportPrintState();
    const std::string& name = state.currentHeadingName;
    const int columns = table.GetColumnCount();
    // Cleared before the run and again after it is read, so a choice made for one table can't
    // reach another.
    state.chosenSplitColumn = -1;
    hiddenCount = PrintTable(table, true, true, false, -1);
    const int printed = columns - hiddenCount;
    const int chosen = state.chosenSplitColumn;
    state.chosenSplitColumn = -1;
    splitColumn = -1;
    const int regime = Regime();
    const bool digital = Digital();
    if (regime != 0 && digital && (Version() == 21 || Version() == 33) &&
        (Is(name, "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple") ||
         Is(name, "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple")))
    {
        if (printed < 6)
            return false;
        splitColumn = regime == 3 ? 5 : 4;
        return true;
    }
    if (IsEquityChange())
    {
        if (regime == 3)
        {
            if ((columns != 11 && columns != 12) || printed <= 6)
                return false;
            // The column picked by the count-only run goes first; the fixed 5 or 6 applies when
            // that run chose none.
            splitColumn = chosen > 0 ? chosen : printed <= 8 ? 5 : 6;
            return true;
        }
        if (regime == 2 && digital && Version() == 21)
        {
            if (columns != 9 || printed <= 5)
                return false;
            splitColumn = chosen > 0 ? chosen : printed == 6 ? 3 : 5;
            return true;
        }
        if (columns != 8 || printed <= 5)
            return false;
        // This branch doesn't use the column the count-only run chose: six printed columns split
        // at 4, more than six at 5.
        splitColumn = printed == 6 ? 4 : 5;
        return true;
    }
    // These tables, and the two tuples below, split on their full column count alone, however many
    // columns are hidden.
    if ((Is(name, "S6022") || Is(name, "S4114")) && columns == 9)
    {
        splitColumn = 6;
        return true;
    }
    // Tests the tuple name of the table, unlike the checks above, which go by the heading.
    if ((Is(table.GetTupleName(), "InnehavAndelarIntresseforetagTuple") ||
         Is(table.GetTupleName(), "InnehavAndelarKoncernforetagTuple")) &&
        columns == 7)
    {
        splitColumn = 5;
        return true;
    }
    return false;
}

void CRepVisitorPrint::PrintOtherProvisionsLine(CRepTabell& table)
{
    // The heading's title comes first, as in front of every other table.
    PrintPendingHeading(GetReportPrintState().keepLines);
    ApplyFont(m_fonts.table);
    // Cells are addressed as (column, row): the text comes from column 1 of the second row, or of
    // the first row when that is blank.
    std::string text = TrimWhite(table.GetCellText(1, 1));
    if (text.empty())
        text = TrimWhite(table.GetCellText(1, 0));
    PrintAt(0, text, 0);
    NewLine(50);
}

// A title value of "0" means the current fiscal year and any other value, blank included, the
// previous one. The result is the year's last day, or "first - last" when showFirstDate is set.
std::string CRepVisitorPrint::FormatTableTitle(const std::string& titleValue, bool showFirstDate) const
{
    const bool current = TrimWhite(titleValue) == "0";
    const std::string& first = current ? m_settings.yearStart : m_settings.previousYearStart;
    const std::string& last = current ? m_settings.yearEnd : m_settings.previousYearEnd;
    return showFirstDate ? first + " - " + last : last;
}

// Returns the number of hidden columns, or 0 for a table without columns or rows. With countOnly
// it stops after selecting the columns and prints nothing. splitHidden is the hidden count of the
// whole table when one half prints and -1 when the table isn't split; it has a part only in the
// font reduction of equity tables.
int CRepVisitorPrint::PrintTable(CRepTabell& table, bool compute, bool countOnly, bool secondPart, int splitHidden)
{
    ReportPrintState& state = GetReportPrintState();
    const int nColumns = table.GetColumnCount();
    const int nRows = table.GetRowCount();
    if (nColumns == 0 || nRows == 0)
        return 0;
    if (compute && m_fields)
        CalculateValues(table, *m_fields, m_swedish);
    const CTableSelectionContext context = SelectionContext();
    std::vector<bool> columns;
    int hidden = 0;
    SelectPrintedColumns(table, context, columns, hidden);
    if (countOnly)
    {
        if (IsEquityChange())
        {
            // Halves the visible columns after column 0 and takes the first one of the second
            // half. With 11 columns, 3 of them hidden and column 0 shown, 7 remain, h is 3 and the
            // fourth visible one becomes the split: three amount columns in the first part, four
            // in the second.
            const int h = (nColumns - 1 - hidden) / 2;
            int seen = 0;
            for (int i = 1; i < nColumns; ++i)
                if (columns[static_cast<std::size_t>(i)] && ++seen == h + 1)
                {
                    state.chosenSplitColumn = i;
                    break;
                }
        }
        return hidden;
    }
    const int regime = Regime();
    const bool digital = Digital();
    const int version = Version();
    const std::string& name = state.currentHeadingName;
    const int printedCount = nColumns - hidden;

    // Font reduction of wide tables of the digital templates.
    int reduce = 0;
    // The rules from here on overwrite each other and the last one that applies wins, so their
    // order matters.
    if (regime == 3 && digital && printedCount > 7)
        reduce = 2;
    if (regime == 3 && digital && version == 33 && Is(name, "UppgiftModerforetagTuple"))
        reduce = 2;
    if (IsEquityChange())
    {
        // splitHidden is 0 only for a half of a table in which no column was hidden. A first half
        // of that kind with six columns gets 2 and the others 1, until the next test puts 2 on
        // more than six columns.
        if (regime == 3 && digital && version == 33)
            reduce = (printedCount == 6 && !secondPart && splitHidden == 0) ? 2 : 1;
        if (printedCount > 6)
            reduce = 2;
    }
    if (regime == 2 && digital && version == 21 && Is(name, "NotStalldaSakerheter"))
        reduce = m_swedish ? 1 : 2;
    if ((regime == 3 || (regime != 0 && (version == 21 || version == 33))) && digital)
    {
        if (Is(name, "InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple"))
            reduce = 3;
        if (Is(name, "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple") ||
            Is(name, "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple"))
            reduce = (version == 21 || version == 33) ? 1 : 3;
        if (Is(name, "InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple"))
            reduce = 3;
    }
    if ((version == 21 || version == 33) && digital && Is(name, "NotErsattningRevisorer"))
        reduce = 2;
    if (regime == 3 && digital)
    {
        if (Is(name, "LonerAndraErsattningarPubliktAktiebolagTuple") || Is(name, "UpplysningModerforetagTuple"))
            reduce = 1;
        if (Is(name, "NotRattelseFel") || Is(name, "FusionBolagTuple"))
            reduce = 2;
    }

    // Widths and edges.
    std::vector<int> widths(static_cast<std::size_t>(nColumns));
    for (int i = 0; i < nColumns; ++i)
    {
        const auto k = static_cast<std::size_t>(i);
        // Equity tables ignore their stored widths. A hidden column gets 1 percent for now, which
        // is handed on further down, and column 0 waits for what the others leave over.
        if (IsEquityChange())
            widths[k] = i == 0 ? 0 : !columns[k] ? 1 : regime == 2 ? 17 : 13;
        else
            widths[k] = table.GetColumnWidth(i);
    }
    // With five visible amount columns of 13 percent and none hidden, column 0 gets 35. Eight of
    // them already make 104, so the lower bound keeps the width at 0 and NormaliseWidths scales
    // the rest down to 100.
    if (IsEquityChange() && widths[0] == 0)
        widths[0] = std::max(0, 100 - std::accumulate(widths.begin() + 1, widths.end(), 0));
    NormaliseWidths(widths);
    // Finds the column that takes over the width of the hidden ones: the first printed column
    // aligned to the left, where longer text gains from it, or else the first printed column.
    int firstLeft = -1;
    for (int i = 0; i < nColumns; ++i)
        if (columns[static_cast<std::size_t>(i)] && ColumnAlignment(table.GetColumnType(i)) == 0)
        {
            firstLeft = i;
            break;
        }
    if (firstLeft < 0)
        for (int i = 0; i < nColumns; ++i)
            if (columns[static_cast<std::size_t>(i)])
            {
                firstLeft = i;
                break;
            }
    for (int i = 0; i < nColumns; ++i)
        if (!columns[static_cast<std::size_t>(i)] && firstLeft >= 0)
        {
            // The sum stays at 100. Widths 40, 20, 20, 20 with the third column hidden become 60,
            // 20, 0, 20 when column 0 is the one that gains, and the edges are 0, 60, 80, 100.
            widths[static_cast<std::size_t>(firstLeft)] += widths[static_cast<std::size_t>(i)];
            widths[static_cast<std::size_t>(i)] = 0;
        }
    std::vector<int> edges{0};
    std::vector<int> alignments;
    for (int i = 0; i < nColumns; ++i)
        if (columns[static_cast<std::size_t>(i)])
        {
            edges.push_back(edges.back() + widths[static_cast<std::size_t>(i)]);
            alignments.push_back(ColumnAlignment(table.GetColumnType(i)));
        }
    const int printedColumns = static_cast<int>(alignments.size());
    // With no visible column the method leaves before the pending heading is printed, so that
    // heading stays pending.
    if (printedColumns == 0)
        return hidden;

    std::vector<bool> rows;
    const int printedRows = SelectPrintedRows(table, columns, context, rows);

    // The deferred-tax tuples of K3 put the two years over their column pairs.
    const bool deferredTax = regime == 3 && digital &&
                             (Is(name, "UppskjutenSkattSkillnaderSkattefordranTuple") ||
                              Is(name, "UppskjutenSkattSkillnaderSkatteskuldTuple"));

    // Header lines: the most lines of a printed column's heading.
    int headerLines = 1;
    std::vector<std::vector<std::string>> headings;
    for (int i = 0; i < nColumns; ++i)
    {
        if (!columns[static_cast<std::size_t>(i)])
            continue;
        std::string heading = table.GetColumnHeading(i, m_swedish);
        // The year is cut out of the single headings because it prints once over each pair of
        // columns further down. This has to happen before Resolve replaces the field by its text.
        if (deferredTax)
            for (const char* year : {"#AktÅrBR#\r\n", "#FgÅrBR#\r\n"})
                for (std::size_t at; (at = heading.find(year)) != std::string::npos;)
                    heading.erase(at, std::string(year).size());
        // Compares the unresolved heading, so only a column called exactly "Belopp" or "Amounts"
        // gets the unit added, such as "Belopp i kkr".
        if (state.appropriationHeading && (heading == (m_swedish ? "Belopp" : "Amounts")))
            heading = FormatAmountCaption(heading, m_swedish, m_settings.amountUnit);
        heading = Resolve(heading);
        headings.push_back(SplitLines(heading));
        // SplitLines gives a blank heading one empty line; clearing it lets anyHeading tell that
        // no column has a heading, and the heading block is then left out.
        if (TrimWhite(heading).empty())
            headings.back().clear();
        headerLines = std::max(headerLines, static_cast<int>(headings.back().size()));
    }
    const bool anyHeading = std::any_of(headings.begin(), headings.end(), [](const auto& h) { return !h.empty(); });

    // Keep the table with the heading in front of it.
    const bool hasTitle = !TrimWhite(table.GetPeriod()).empty();
    int lines = hasTitle ? headerLines + printedRows + 2 : printedRows + headerLines + 1;
    // Long tables ask for no more than their heading lines and six more, so they can start on a
    // page and run over to the next.
    lines = std::min(lines, headerLines + 6);
    if (state.pendingHeading && !TrimWhite(state.pendingHeading->GetSwedishText()).empty())
        lines += 2;
    // If at most two lines would be left over, the whole table is kept together. One heading line
    // and seven rows make 9 against the limit of 7, so 9 are asked for; with ten rows five are
    // left over and the request stays at 7.
    if (printedRows + headerLines + 1 - lines <= 2 && printedRows + headerLines + 1 > lines)
        lines = printedRows + headerLines + 1;
    // Room is asked for before the heading prints, so that a page break comes in front of the
    // heading and not between it and the table.
    NeedLines(lines);
    // Cleared first, so that what it holds after the call is the title PrintPendingHeading has
    // just printed, or nothing. The copy keeps it for the test at the end of the method.
    m_lastPrintedTitle.clear();
    PrintPendingHeading(lines);
    const std::string titleInFront = m_lastPrintedTitle;

    // Title.
    if (hasTitle)
    {
        SetFont(m_fonts.heading[0].face.c_str(), kSwiss, 10, false, true);
        const std::string tuple = table.GetTupleName();
        // For these tuples the title shows the whole fiscal year; other tables show its last day
        // alone.
        const bool both = Is(tuple, "RedovisningsprinciperImmateriellaAnlaggningstillgangarTuple") ||
                          Is(tuple, "RedovisningsprinciperMateriellaAnlaggningstillgangarTuple") ||
                          Is(tuple, "ForandringEgetKapitalBFNTuple") ||
                          Is(tuple, "ForandringIngaendeEgetKapitalKorrigeringOvergangK2Abstract") ||
                          Is(tuple, "UpplysningAktiekapitalTuple");
        PrintAt(0, FormatTableTitle(table.GetPeriod(), both), 0);
        NewLine(100);
        NewLine(100);
    }

    SetTableColumns(printedColumns, edges.data(), alignments.data());
    // edges has one entry more than there are printed columns, so edges[5] exists only from five
    // columns on. The years end at the right edge of the third and of the fifth printed column,
    // above the last column of each pair.
    if (deferredTax && printedColumns >= 5)
    {
        CReportFont font = m_fonts.table;
        font.bold = m_fonts.headingRowBold;
        ApplyFont(font, reduce);
        PrintRight(edges[3] - 2, Resolve("#AktÅrBR#"), 0);
        PrintRight(edges[5] - 2, Resolve("#FgÅrBR#"), 0);
        NewLine(100);
        DrawLine(0, 100, 0);
    }
    // Column headings, line by line; shorter headings start lower.
    if (anyHeading)
    {
        for (int line = 0; line < headerLines; ++line)
        {
            for (int c = 0, i = 0; c < printedColumns; ++c, ++i)
            {
                // c counts printed columns and i the table's own, so i skips the hidden ones to
                // stay with c.
                while (i < table.GetColumnCount() && !columns[static_cast<std::size_t>(i)])
                    ++i;
                const auto& h = headings[static_cast<std::size_t>(c)];
                // Headings are aligned at the bottom. Out of three heading lines, a heading of one
                // line has offset 2, so its index is negative on the first two lines and it prints
                // on the third.
                const int offset = headerLines - static_cast<int>(h.size());
                const int index = line - offset;
                const std::string text = index >= 0 && index < static_cast<int>(h.size()) ? h[static_cast<std::size_t>(index)] : std::string();
                const int left = edges[static_cast<std::size_t>(c)];
                const int right = edges[static_cast<std::size_t>(c) + 1];
                // Row -1 stands for the heading row. The returned alignment is the one to print
                // with, and it may differ from the column's.
                const int alignment = ApplyCellFont(table, -1, i, alignments[static_cast<std::size_t>(c)], reduce);
                PrintAligned(alignment, left, right - 2, IsRtfMode() && text.empty() ? " " : text);
            }
            NewLine(100);
        }
        if (table.GetLines() == 1)
            DrawLine(0, 100, 0);
        if (IsRtfMode())
            NewLine(50);
    }
    if (Is(table.GetTupleName(), "OvrigaAnsvarsforbindelserTuple"))
        PrintNoneMarks(table, columns, edges, alignments, reduce);
    PrintRows(table, columns, rows, edges, alignments, reduce);
    NewLine(100);
    if (IsRtfMode())
        SetTableColumns(0, nullptr, nullptr);
    // The contents page follows the table that stood under the cover's title, which is why the
    // title had to be kept from before the rows printed.
    if (digital && titleInFront == "Försättsblad årsredovisning")
        PrintContentsPage(true);
    return hidden;
}

// "Inga" in the place of the second and of the third column when none of
// the rows from the third on that name something has text there.
void CRepVisitorPrint::PrintNoneMarks(CRepTabell& table, const std::vector<bool>& columns, const std::vector<int>& edges,
                                      const std::vector<int>& alignments, int reduce)
{
    bool text[3] = {false, false, false};
    for (int j = 2; j < table.GetRowCount(); ++j)
    {
        // A row without text in column 0 doesn't count, even if it has text further to the right.
        if (TrimWhite(table.GetCellText(0, j)).empty())
            continue;
        for (int i = 1; i <= 2; ++i)
            if (!TrimWhite(table.GetCellText(i, j)).empty())
                text[i] = true;
    }
    bool printed = false;
    ApplyFont(m_fonts.table, reduce);
    int c = 0;
    for (int i = 0; i < table.GetColumnCount() && i <= 2; ++i)
    {
        if (!columns[static_cast<std::size_t>(i)])
            continue;
        // Both marks go on the same line, each in its own column, and one line feed follows. With
        // no row that counts, both columns get the mark.
        if (i >= 1 && !text[i])
        {
            const int left = edges[static_cast<std::size_t>(c)];
            const int right = edges[static_cast<std::size_t>(c) + 1];
            const int alignment = alignments[static_cast<std::size_t>(c)];
            if (alignment == 2)
                PrintRight(right - 2, "Inga", 0);
            else if (alignment == 1)
                PrintCentered(left, right, "Inga", 0);
            else
                PrintAt(left, "Inga", 0);
            printed = true;
        }
        ++c;
    }
    if (printed)
        NewLine(100);
}

void CRepVisitorPrint::PrintRows(CRepTabell& table, const std::vector<bool>& columns, const std::vector<bool>& rows,
                                 const std::vector<int>& edges, const std::vector<int>& alignments, int reduce)
{
    const int regime = Regime();
    const bool digital = Digital();
    const int version = Version();
    const CReportFontSettings& fonts = m_fonts;
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        if (!rows[static_cast<std::size_t>(j)])
            continue;
        const CRepTabellRad* row = table.GetRow(j);
        // Sum lines over the sum cells.
        bool sumRow = false;
        int c = 0;
        for (int i = 0; i < table.GetColumnCount(); ++i)
        {
            if (!columns[static_cast<std::size_t>(i)])
                continue;
            // The marker is looked for in the cell text, since the calculated value is a figure
            // and no longer shows that the cell is a sum.
            const std::string raw = TrimWhite(table.GetCellText(i, j));
            if (raw == "#SUM#" || raw == "#DELSUM#")
            {
                if (!sumRow && !IsRtfMode())
                {
                    // One line feed of 20 percent for the whole row below.
                }
                sumRow = true;
                DrawLine(edges[static_cast<std::size_t>(c)], edges[static_cast<std::size_t>(c) + 1] - 2, 0);
            }
            ++c;
        }
        // The feed waits until all cells of the row have been looked at, so the sum lines stand at
        // one height with the amounts below them.
        if (sumRow)
            NewLine(20);
        c = 0;
        int x = 0, top = 0, page = 0;
        EngineGetPosition(x, top, page);
        // The furthest point reached by the cells so far. The page is compared before the height,
        // because a cell that runs over to a new page ends at a smaller y.
        int bottomY = top, bottomPage = page;
        // A picture takes its height in the row: the next row starts below it.
        int pictureBottom = -1, picturePage = -1;
        const auto printPicture = [&](const std::string& file, int scale, int left, int right) {
            const int height = PrintImageAt(file, 1, scale, left, right);
            int px = 0, py = 0, ppage = 0;
            EngineGetPosition(px, py, ppage);
            if (height > 0 && (ppage > picturePage || (ppage == picturePage && py + height > pictureBottom)))
            {
                pictureBottom = py + height;
                picturePage = ppage;
            }
        };
        for (int i = 0; i < table.GetColumnCount(); ++i)
        {
            if (!columns[static_cast<std::size_t>(i)])
                continue;
            const int type = table.GetCellType(i, j);
            std::string value = table.GetCellValue(i, j);
            const std::string raw = table.GetCellText(i, j);
            // A text cell without a value falls back to its own text in the report's language. A
            // value cell stays empty, so its formula text doesn't print.
            std::string text = value.empty() && !IsValueColumnType(type) ? (m_swedish ? raw : table.GetCellTextEnglish(i, j)) : value;
            const bool figure = IsValueColumnType(type) && type != RepType::kNumberText && type != RepType::kDate &&
                                type != RepType::kChoiceList;
            if (!IsValueColumnType(type))
                text = Resolve(text);
            // The zero text ("-") is what a zero amount prints, not an
            // expression: read as one it would come back empty.
            else if (figure && text != GetZeroText())
            {
                text = FormatCellNumberText(text);
                // A number of fixed decimals keeps them, so ratios beside
                // each other read alike ("51,0" beside "16,7").
                if (type == RepType::kNumber1 || type == RepType::kNumber2)
                    FormatCellValueText(text, type, true);
            }
            int logoSize = 100;
            bool behind = false;
            std::string picture;
            // The logo's placeholder is read as typed: as a field it resolves
            // to nothing.
            if (!IsValueColumnType(type) && ParseLogoCell(TrimWhite(raw), m_settings.digitalFiling, logoSize, behind))
            {
                // The placeholder becomes a space in any case, so it doesn't show in RTF output or
                // when there is no logo file.
                if (!m_settings.logoFile.empty() && !IsRtfMode())
                {
                    std::string file;
                    if (IsClosingImageFile(m_settings.logoFile, m_settings.closingFolder, &file))
                        printPicture(file, logoSize, edges[static_cast<std::size_t>(c)], edges[static_cast<std::size_t>(c) + 1] - 2);
                }
                text = " ";
            }
            else if (int scale = 100; ResolveCellPicture(text, m_settings.closingFolder, &picture, &scale))
            {
                if (!IsRtfMode())
                    printPicture(picture, scale, edges[static_cast<std::size_t>(c)], edges[static_cast<std::size_t>(c) + 1] - 2);
                text = " ";
            }
            else if (IsPictureReference(TrimWhite(text)))
                text = " "; // a reference without a picture file prints nothing
            if (IsRtfMode() && text.empty())
                text = " ";
            const std::string& heading = GetReportPrintState().currentHeadingName;
            if (Is(heading, "NotErsattningRevisorer") && text == "Revsionsverksamhet utöver revsionsuppdraget")
                text = "Revsionsverksamhet\r\nutöver\r\nrevsionsuppdraget";
            // The lone \r in these captions works like the \r\n above: SplitLines makes a separate
            // line of each part.
            if (regime == 3 && digital && version == 33 && Is(heading, "StalldaSakerheterEgnaSkulderAvsattningarTuple"))
            {
                // Long captions of the pledged assets break where the form does.
                static const std::pair<const char*, const char*> kBreaks[] = {
                    {"Skulder till intresseföretag och gemensamt styrda företag",
                     "Skulder till intresseföretag och\rgemensamt styrda företag"},
                    {"Skulder till övriga företag som det finns ett ägarintresse i",
                     "Skulder till övriga företag som\rdet finns ett ägarintresse i"},
                    {"Transportfordon med äganderättsförbehåll", "Transportfordon med\räganderättsförbehåll"},
                    {"Maskiner och inventarier med äganderättsförbehåll",
                     "Maskiner och inventarier med\räganderättsförbehåll"},
                    {"Andra tillgångar med äganderättsförbehåll", "Andra tillgångar med\räganderättsförbehåll"},
                };
                for (const auto& [from, to] : kBreaks)
                    if (text == from)
                        text = to;
            }
            const int left = edges[static_cast<std::size_t>(c)];
            const int right = edges[static_cast<std::size_t>(c) + 1];
            // Has to come before the text is wrapped: FitText takes no font argument, and the
            // row's indent depends on the alignment returned here.
            const int alignment = ApplyCellFont(table, j, i, alignments[static_cast<std::size_t>(c)], reduce);
            const int indent = (row && row->m_subSubHeading == 1 && alignment == 0) ? 2 : 0;
            // A text wider than its column wraps between words inside it
            // rather than running into the next column's amounts.
            std::vector<std::string> lines;
            for (const std::string& line : SplitLines(text))
            {
                // Amounts and other values are never wrapped, since a figure broken over two lines
                // could be misread.
                if (IsValueColumnType(type))
                {
                    lines.push_back(line);
                    continue;
                }
                const auto fits = [&](const std::string& part) {
                    // A part fits when FitText returns it unshortened. The limits are the same as
                    // in PrintAligned below, with the indent on the left and the gap of 2 percent
                    // on the right.
                    return FitText(part, left + indent, right - 2, 0) == part;
                };
                for (std::string& part : WrapLabel(line, fits))
                    lines.push_back(std::move(part));
            }
            for (std::size_t l = 0; l < lines.size(); ++l)
            {
                if (l > 0)
                    NewLine(100);
                PrintAligned(alignment, left + indent, right - 2, lines[l]);
            }
            int cx = 0, cy = 0, cpage = 0;
            EngineGetPosition(cx, cy, cpage);
            if (cpage > bottomPage || (cpage == bottomPage && cy > bottomY))
            {
                bottomY = cy;
                bottomPage = cpage;
            }
            ++c;
        }
        // Goes down to the deepest cell before the row's own line feed, so the next row doesn't
        // run into a cell of several lines.
        if (!IsRtfMode())
            EngineMoveTo(x, bottomY, bottomPage);
        // A row's own spacing counts from 50 up; below that the table's spacing applies, and 100
        // if that isn't positive. A row with 40 and a table spacing of 0 thus gets a full line.
        const int spacing = row && row->m_rowSpacing >= 50 ? row->m_rowSpacing : fonts.tableSpacing;
        NewLine(spacing > 0 ? spacing : 100);
        // A picture taller than the row's text moves the next row below it.
        if (picturePage >= 0)
        {
            int nextX = 0, nextY = 0, nextPage = 0;
            EngineGetPosition(nextX, nextY, nextPage);
            // Compared after the line feed, so the picture moves the next row only if it reaches
            // below the point where that row would start anyway. picturePage stays -1 in RTF,
            // where no picture is printed.
            if (picturePage > nextPage || (picturePage == nextPage && pictureBottom > nextY))
                EngineMoveTo(nextX, pictureBottom, picturePage);
        }
        if (sumRow && digital && (regime == 3 || version == 21 || version == 33))
            NewLine(50);
    }
}
