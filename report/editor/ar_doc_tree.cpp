/*
 * Flattens a document's headings into tree lines, depth first, and picks out the texts and the
 * table of one heading that the page shows. The lines hold plain pointers to the document's
 * headings, so they can be used only while those headings exist. TopLevelDocumentOfLine relies on
 * the order in which BuildDocumentTree lists them.
 */
#include "report/editor/ar_doc_tree.h"

#include <algorithm>

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
void AddHeading(std::vector<CArTreeLine>& lines, CReportRub& heading, int depth)
{
    // The parent goes in before its sub-headings, so the nearest depth 0 line at or above a line
    // is its document.
    lines.push_back({&heading, depth, TreeLineTitle(heading)});
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        AddHeading(lines, *heading.GetSubHeading(i), depth + 1);
}
} // namespace

std::string TreeLineTitle(CReportRub& heading)
{
    std::string title = heading.GetHeadingText(1);
    if (title.empty())
        title = heading.GetSwedishText();
    return title;
}

std::vector<CArTreeLine> BuildDocumentTree(CReportDoc& document)
{
    std::vector<CArTreeLine> lines;
    for (int i = 0; i < document.GetHeadingCount(); ++i)
        AddHeading(lines, *document.GetHeading(i), 0);
    return lines;
}

int TopLevelDocumentOfLine(const std::vector<CArTreeLine>& lines, int line)
{
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return -1;
    int document = -1;
    for (int i = 0; i <= line; ++i)
        if (lines[static_cast<std::size_t>(i)].depth == 0)
            ++document;
    return document;
}

CArHeadingView DescribeHeading(CReportRub& heading, bool english)
{
    CArHeadingView view;
    view.headingText = english ? heading.GetEnglishText() : heading.GetSwedishText();
    // Looking at a heading makes no change: the active alternative is only peeked at.
    const CReportAlt* alt = heading.PeekActiveAlt();
    // Without an active alternative only the heading text is filled; the part indexes stay -1.
    if (!alt)
        return view;
    view.partCount = alt->GetPartCount();
    view.slotCount = std::min(view.partCount, CArHeadingView::kShownParts);
    for (int i = 0; i < view.slotCount; ++i)
    {
        const CRepAltItem* part = alt->GetPart(i);
        if (part->IsTable())
        {
            view.tablePart = i;
            continue;
        }
        const auto* text = static_cast<const CRepText*>(part);
        const std::string& markup = english ? text->GetEnglishText() : text->GetSwedishText();
        if (view.bodyPart < 0)
        {
            view.bodyPart = i;
            view.bodyMarkup = markup;
        }
        else if (view.secondPart < 0)
        {
            view.secondPart = i;
            view.secondMarkup = markup;
        }
    }
    return view;
}
