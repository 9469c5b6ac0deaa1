/*
 * Prints a cover part and then one line per listed appendix, walking the tree in order and asking
 * each node's block for its heading and number. The constructor takes the printed-numbering hold
 * before anything is printed, and the object keeps it for as long as it lives. The page-break
 * callback shares one flag with the printing loop, which tells it whether the list is being
 * printed.
 */
#include "blocks/work/appendix_index_print.h"

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrOrgNumber = 23760;
constexpr int kStrAppendices = 23761;
constexpr int kStrFiscalYear = 23762;
constexpr int kStrContents = 23763;
constexpr int kStrAppendixColumn = 23764;
// Where the appendix numbers stand; a heading ends short of them.
constexpr int kNumberColumn = 92;

std::string DateText(const CPDate& date)
{
    std::string text;
    return date.FormatText(text, 2, '-');
}
} // namespace

CBilageForteckning::CBilageForteckning(CAppendixWork& work, int mode)
    : m_work(work), m_mode(mode), m_hold(work.HoldPrintedNumbering())
{
}

int CBilageForteckning::OnPageTop(int, int)
{
    // Outside the list a new page gets no column titles, so a break within the cover part adds
    // nothing.
    if (m_inList)
    {
        PrintListHeadings();
        NewLine(50);
    }
    return 1;
}

void CBilageForteckning::PrintListHeadings()
{
    SetFont(nullptr, 0, FontSize(120), true, false, true);
    PrintAt(5, LoadResString(kStrContents), 0);
    PrintRight(95, LoadResString(kStrAppendixColumn), 1);
}

int CBilageForteckning::PrintContents(unsigned)
{
    CBokfData& closing = m_work.Closing();
    NeedLines(100);
    SetFont(nullptr, 0, FontSize(160), true);
    NewLine(300);
    PrintCentered(0, 100, closing.GetCompanyName(), 1);
    SetFont(nullptr, 0, FontSize(120));
    PrintCentered(0, 100, LoadResString(kStrOrgNumber) + closing.GetOrganisationNumber(), 1);
    NewLine(300);
    SetFont(nullptr, 0, FontSize(160), true);
    PrintCentered(0, 100, LoadResString(kStrAppendices), 1);
    NewLine(200);
    SetFont(nullptr, 0, FontSize(120));
    PrintCentered(0, 100,
                  LoadResString(kStrFiscalYear) + DateText(closing.m_yearStart[0]) + " - " + DateText(closing.m_yearEnd[0]),
                  1);
    NewLine(200);
    PrintListHeadings();
    SetFont(nullptr, 0, FontSize(100));
    // Set only after the first titles are out: a page break before this point would otherwise
    // print them twice.
    m_inList = true;

    // Anything changed since the index was made is numbered as printed again.
    m_work.Renumber();
    const CTreeNodePtrList& nodes = m_work.Tree().Nodes();
    const CAppendixTreeHost& host = m_work.Host();
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        const auto* node = dynamic_cast<const CBilageNodeInfo*>(nodes.GetAt(i));
        if (!node || node->m_kind == kNodeRoot || node->m_kind == kNodeEnd || !node->IsShown(nodes, true, host))
            continue;
        auto* block = dynamic_cast<CBlkData2*>(node->GetBlock(&m_work.Blocks()));
        // A node without a block of this class has no heading or number to print and is left out
        // in both modes; in modes other than 1 a sub-appendix is left out as well.
        if (!block || (block->GetType() != kMainAppendixType && m_mode != 1))
            continue;
        // Three columns per tree level: level 1 starts at column 5, level 2 at column 8.
        const int indent = node->m_level * 3 + 2;
        PrintAt(indent, FitText(block->Heading().GetText(), indent, kNumberColumn - 2, 0), 0);
        PrintAt(kNumberColumn, block->AppendixNumber().GetText(), 1);
    }
    m_inList = false;
    return 1;
}
