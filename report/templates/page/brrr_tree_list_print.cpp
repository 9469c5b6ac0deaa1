/*
 * Prints a template in two parts: first the lines as the page shows them, with amounts, then a
 * table of rows and their intervals. PrintContents drives both and raises a flag while each part
 * runs; OnPageTop reads the flags to repeat the right column titles on a new page. The first part
 * follows the tree's visible lines, while the second walks the whole list, so rows in closed
 * branches appear there too.
 */
#include "report/templates/page/brrr_tree_list_print.h"

#include "report/templates/print/brrr_print.h"

#include "print/column_titles.h"
#include "print/label_lines.h"

#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/row_text_format.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
constexpr int kBalanceTitleId = 22716;
constexpr int kIncomeTitleId = 22717;
constexpr int kRowId = 23611;
constexpr int kIntervalsId = 23612;
constexpr int kColumnTextId = 22718; // 22718..22721: text, this year, last year, other

// Where the shown lines' amount columns end and the last column begins.
constexpr int kCurrentColumn = 78;
constexpr int kPreviousColumn = 92;
constexpr int kOtherColumn = 93;

// Where a wrapped interval list begins, and how far a row's text ends short
// of its intervals, so the two never touch.
constexpr int kWrappedIntervalsLeft = 60;
constexpr int kLabelGap = 2;

// Line breaks inside a row text become blanks, which keeps the text on one printed line.
std::string Blanks(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text. This matters when the replacement contains the
    // search text, as with "," to ", ": starting again at the same place would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The intervals broken after their commas into lines that fit the room;
// an interval is never cut in two.
std::vector<std::string> IntervalLines(CPrintData& print, const std::string& intervals, int left, int right)
{
    // The blanks exist only to give WrapLabel places to break, so a line is measured without them,
    // in the form that gets printed. It fits when FitText returns it uncut.
    const auto fits = [&](const std::string& line) {
        const std::string joined = ReplaceAll(line, ", ", ",");
        return print.FitText(joined, left, right, 0) == joined;
    };
    std::vector<std::string> lines = WrapLabel(ReplaceAll(intervals, ",", ", "), fits);
    for (std::string& line : lines)
        line = ReplaceAll(line, ", ", ",");
    return lines;
}
} // namespace

void CBrRrTreeListPrint::PrintRowTableHeadings()
{
    const CReportFonts& fonts = ReportFonts();
    // Nine tenths of the table size, rounded, and at least 1: size 10 gives 95 / 10 = 9.
    // PrintContents uses the same formula for the rows, and the two must stay equal for headings
    // and rows to match.
    const int size = std::max(1, (fonts.tableSize * 9 + 5) / 10);
    SetFont(fonts.tableFace.c_str(), 32, size, false);
    PrintColumnTitles(*this, {{0, LoadResString(kRowId), true}, {100, LoadResString(kIntervalsId)}});
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
}

void CBrRrTreeListPrint::PrintLineHeadings()
{
    const CReportFonts& fonts = ReportFonts();
    SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize, true);
    PrintColumnTitles(*this, {{0, LoadResString(kColumnTextId), true},
                              {kCurrentColumn, LoadResString(kColumnTextId + 1)},
                              {kPreviousColumn, LoadResString(kColumnTextId + 2)},
                              {kOtherColumn, LoadResString(kColumnTextId + 3), true}});
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
}

int CBrRrTreeListPrint::OnPageTop(int, int pageInGroup)
{
    const std::string title = LoadResString(m_tree.IsBalanceSheet() ? kBalanceTitleId : kIncomeTitleId);
    // An installed header replaces the title and page number below, but the column titles are
    // still printed here.
    if (const auto& header = BrRrPrintContext().pageHeader)
    {
        // The closing's own page header, when the program installed it.
        header(*this, title);
        NewLine(100);
        if (m_inLines)
            PrintLineHeadings();
        if (m_inRowTable)
            PrintRowTableHeadings();
        return 1;
    }
    const CReportFonts& fonts = ReportFonts();
    SetFont(fonts.tableFace.c_str(), 32, fonts.heading1Size, true);
    PrintAt(0, title, 0);
    // Pages are counted from 0 within the group, so the first one reads "Sida 1".
    PrintRight(100, "Sida " + std::to_string(pageInGroup + 1), 0);
    NewLine(100);
    NewLine(100);
    if (m_inLines)
        PrintLineHeadings();
    if (m_inRowTable)
        PrintRowTableHeadings();
    return 1;
}

int CBrRrTreeListPrint::PrintContents(unsigned)
{
    const CReportFonts& fonts = ReportFonts();
    StartPageGroup();
    // The lines the page shows, indented by level, under the page's column
    // titles.
    PrintLineHeadings();
    // Raised only after the titles are printed, so that a page top before this point does not
    // print them a second time.
    m_inLines = true;
    SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize, false);
    for (int line = 0; line < m_tree.GetLineCount(); ++line)
    {
        const auto* row = static_cast<const CBrRrMallNodeInfo*>(m_tree.GetNodeAtLine(line));
        if (!row)
            continue;
        const std::string columns = CBrRrTreeList::RowColumns(*row);
        // Three columns per level, kept between 0 and 20: level 3 gives 9, and level 7 would give
        // 21 but stops at 20.
        const int indent = std::min(20, std::max(0, row->m_level) * 3);
        // Rows down to level 1 are bold unless they are accounts; sum rows are bold one level
        // deeper.
        const bool bold = (row->m_kind != kNodeDocument && row->m_level <= 1) ||
                          (row->m_kind == kNodeSum && row->m_level <= 2);
        // Set again for each row, because boldness varies and the titles at a page top leave a
        // bold font behind.
        SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize, bold);
        PrintAt(indent, FitText(Blanks(GetDelimitedField(columns, 0, '\t')), indent, 60, 0), 0);
        PrintRight(kCurrentColumn, GetDelimitedField(columns, 1, '\t'), 0);
        PrintRight(kPreviousColumn, GetDelimitedField(columns, 2, '\t'), 0);
        PrintAt(kOtherColumn, GetDelimitedField(columns, 3, '\t'), 0);
        NewLine(100);
    }
    m_inLines = false;
    // The rows and their intervals.
    const CBrRrTreeNodePtrList& list = m_tree.GetList();
    if (list.IsEmpty())
        return 1;
    const int size = std::max(1, (fonts.tableSize * 9 + 5) / 10);
    SetFont(fonts.tableFace.c_str(), 32, size, false);
    NewLine(300);
    // Room is asked for while m_inRowTable is still false, so a page change here does not double
    // the headings that follow.
    NeedLines(10);
    PrintRowTableHeadings();
    m_inRowTable = true;
    for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        if (row.m_kind == kNodeDocument)
            continue;
        // Up to 40 characters go on one right-aligned line, and the text gives way to them.
        // Intervals starting at column 45 end the text at 43; starting at 85, the text still ends
        // at 58.
        if (row.m_intervals.size() <= 40)
        {
            // The text ends short of where its intervals begin.
            const int right = std::min(kWrappedIntervalsLeft, RightAlignedStartColumn(row.m_intervals, 100)) - kLabelGap;
            PrintAt(0, FitText(Blanks(row.m_text), 0, std::max(1, right), 0), 0);
            PrintRight(100, row.m_intervals, 0);
            NewLine(100);
        }
        else
        {
            const std::vector<std::string> lines = IntervalLines(*this, row.m_intervals, kWrappedIntervalsLeft, 100);
            // Asks for room for the whole block, to keep the row's text and its wrapped intervals
            // on the same page.
            NeedLines(static_cast<int>(lines.size()));
            PrintAt(0, FitText(Blanks(row.m_text), 0, kWrappedIntervalsLeft - kLabelGap, 0), 0);
            for (const std::string& line : lines)
            {
                PrintAt(kWrappedIntervalsLeft, line, 0);
                NewLine(100);
            }
            // The loop has already ended the last line, so this adds an empty one after a wrapped
            // block.
            NewLine(100);
        }
    }
    m_inRowTable = false;
    return 1;
}
