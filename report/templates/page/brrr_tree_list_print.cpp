#include "report/templates/page/brrr_tree_list_print.h"

#include "report/templates/print/brrr_print.h"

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

std::string Blanks(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}
} // namespace

int CBrRrTreeListPrint::OnPageTop(int, int pageInGroup)
{
    const std::string title = LoadResString(m_tree.IsBalanceSheet() ? kBalanceTitleId : kIncomeTitleId);
    if (const auto& header = BrRrPrintContext().pageHeader)
    {
        // The closing's own page header, when the program installed it.
        header(*this, title);
        NewLine(100);
        return 1;
    }
    const CReportFonts& fonts = ReportFonts();
    SetFont(fonts.tableFace.c_str(), 32, fonts.heading1Size, true);
    PrintAt(0, title, 0);
    PrintRight(100, "Sida " + std::to_string(pageInGroup + 1), 0);
    NewLine(100);
    NewLine(100);
    return 1;
}

int CBrRrTreeListPrint::PrintContents(unsigned)
{
    const CReportFonts& fonts = ReportFonts();
    StartPageGroup();
    // The lines the page shows, indented by level.
    SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize, false);
    for (int line = 0; line < m_tree.GetLineCount(); ++line)
    {
        const auto* row = static_cast<const CBrRrMallNodeInfo*>(m_tree.GetNodeAtLine(line));
        if (!row)
            continue;
        const std::string columns = CBrRrTreeList::RowColumns(*row);
        const int indent = std::min(20, std::max(0, row->m_level) * 3);
        const bool bold = (row->m_kind != kNodeDocument && row->m_level <= 1) ||
                          (row->m_kind == kNodeSum && row->m_level <= 2);
        SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize, bold);
        PrintAt(indent, FitText(Blanks(GetDelimitedField(columns, 0, '\t')), indent, 60, 0), 0);
        PrintRight(78, GetDelimitedField(columns, 1, '\t'), 0);
        PrintRight(92, GetDelimitedField(columns, 2, '\t'), 0);
        PrintAt(93, GetDelimitedField(columns, 3, '\t'), 0);
        NewLine(100);
    }
    // The rows and their intervals.
    const CBrRrTreeNodePtrList& list = m_tree.GetList();
    if (list.IsEmpty())
        return 1;
    const int size = std::max(1, (fonts.tableSize * 9 + 5) / 10);
    SetFont(fonts.tableFace.c_str(), 32, size, false);
    NewLine(300);
    NeedLines(10);
    PrintAt(0, LoadResString(kRowId), 0);
    PrintRight(100, LoadResString(kIntervalsId), 0);
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        if (row.m_kind == kNodeDocument)
            continue;
        PrintAt(0, FitText(Blanks(row.m_text), 0, 60, 0), 0);
        if (row.m_intervals.size() <= 40)
        {
            PrintRight(100, row.m_intervals, 0);
            NewLine(100);
        }
        else
        {
            PrintWrappedText(row.m_intervals, fonts.tableFace.c_str(), size, 60, 100);
            NewLine(100);
        }
    }
    return 1;
}
