/*
 * Answers, from plain numbers and the tree lines, which list steps are possible, where a step
 * lands and which help text belongs to the selected line. The caller owns the list and its
 * selection; nothing is kept between calls.
 */
#include "report/editor/doc_list_steps.h"

#include "report/model/report_rub.h"

namespace doc_list
{
bool IsStepEnabled(int command, int lineCount, int selected)
{
    switch (command)
    {
    case kCmdFirst:
    case kCmdPrevious:
        return selected < 0 || (lineCount > 0 && selected != 0);
    case kCmdNext:
    case kCmdLast:
        return lineCount > 0 && selected != lineCount - 1;
    default:
        return false;
    }
}

int StepTarget(int command, int lineCount, int selected)
{
    if (lineCount <= 0)
        return -1;
    switch (command)
    {
    case kCmdFirst:
        return selected != 0 ? 0 : -1;
    case kCmdPrevious:
        return selected > 0 && selected < lineCount ? selected - 1 : -1;
    case kCmdNext:
        return selected < lineCount - 1 ? selected + 1 : -1;
    case kCmdLast:
        return selected != lineCount - 1 ? lineCount - 1 : -1;
    default:
        return -1;
    }
}

std::string DescriptionText(const std::vector<CArTreeLine>& lines, int selected)
{
    if (selected < 0 || selected >= static_cast<int>(lines.size()) || !lines[selected].heading)
        return std::string();
    // Walk up to the nearest heading with a help text: a parent is the
    // closest line above with a smaller depth.
    std::string first;
    int depth = lines[selected].depth + 1;
    for (int i = selected; i >= 0; --i)
    {
        if (lines[i].depth >= depth)
            continue;
        depth = lines[i].depth;
        if (!lines[i].heading)
            break;
        if (!lines[i].heading->GetHelpText().empty())
        {
            first = lines[i].heading->GetHelpText();
            break;
        }
        if (depth == 0)
            break;
    }
    const CReportAlt* alt = lines[selected].heading->PeekActiveAlt();
    const std::string second = alt ? alt->GetHelpText() : std::string();
    if (!first.empty() && !second.empty())
        return first + "\r\n\r\n" + second;
    return first.empty() ? second : first;
}
} // namespace doc_list
