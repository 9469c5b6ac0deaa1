/*
 * Toggles the ready status of headings and keeps the tree consistent both ways. A heading that
 * becomes ready passes the status down its whole subtree; one that ends up not ready takes it from
 * its ready ancestors, which are found by depth in the flat list of tree lines.
 */
#include "report/editor/ready_mark.h"

#include "report/model/report_rub.h"
#include "util/value/res_string.h"

namespace readymark
{
namespace
{
void MarkReadyBelow(CReportRub& heading)
{
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
    {
        CReportRub* sub = heading.GetSubHeading(i);
        // Any earlier status is overwritten, a changed one included; SetModified is called just
        // for the heading that was toggled.
        sub->m_status = kReady;
        MarkReadyBelow(*sub);
    }
}
} // namespace

bool IsReady(const CReportRub& heading)
{
    return heading.m_status == kReady;
}

void ToggleDocumentReadyMark(CReportRub& heading)
{
    if (heading.m_status == kNone || heading.m_status == kChanged)
        heading.m_status = kReady;
    else if (heading.m_status == kReady)
        heading.m_status = kNone;
    if (heading.m_status == kReady)
        MarkReadyBelow(heading);
    heading.SetModified();
}

bool ToggleReadyMarkOfLine(const std::vector<CArTreeLine>& lines, int selected)
{
    if (selected < 0 || selected >= static_cast<int>(lines.size()) || !lines[selected].heading)
        return false;
    CReportRub& current = *lines[selected].heading;
    ToggleDocumentReadyMark(current);
    if (IsReady(current))
        return true;
    // The lines above with a smaller depth, nearest first, are its ancestors.
    int depth = lines[selected].depth;
    for (int i = selected - 1; i >= 0 && depth > 0; --i)
    {
        if (lines[i].depth >= depth)
            continue;
        depth = lines[i].depth;
        if (lines[i].heading && IsReady(*lines[i].heading))
            ToggleDocumentReadyMark(*lines[i].heading);
    }
    return true;
}

EDocumentIcon DocumentIcon(int status, int depth)
{
    const int offset = status == kReady ? 1 : status == kChanged ? 2 : 0;
    return static_cast<EDocumentIcon>((depth > 0 ? kIconSubDocument : kIconDocument) + offset);
}

std::string ChangeReadyQuestion()
{
    return LoadResString(29613);
}

std::string ChangeReadyButtons()
{
    return LoadResString(29614);
}
} // namespace readymark
