/*
 * Remembers which headings a layout has placed and where their markers ended up on the pages.
 * Creating a marker command records its heading in a process-wide set; once pages are laid out,
 * CollectPageTargets walks their commands and turns the markers into device positions.
 */
#include "report/print/heading_markers.h"

#include "print/line_print.h"
#include "print/page_store.h"

#include <algorithm>
#include <set>

namespace
{
// The pointers serve as keys and are not followed here. Entries stay until ForgetPlacedHeadings,
// so that has to run before a new layout.
std::set<const CReportRub*>& PlacedHeadings()
{
    static std::set<const CReportRub*> placed;
    return placed;
}
} // namespace

void NoteHeadingPlaced(const CReportRub* heading)
{
    if (heading)
        PlacedHeadings().insert(heading);
}

bool HasPlacedTitle(const CReportRub* heading)
{
    return heading && PlacedHeadings().count(heading) > 0;
}

void ForgetPlacedHeadings()
{
    PlacedHeadings().clear();
}

void CollectHeadingMarkers(CLinePrint& engine, int pageCount, int dpi, std::vector<HeadingMarkerPosition>& out)
{
    // The caller's count may exceed the laid-out pages; the smaller number keeps the index within
    // the list.
    const int pages = std::min(pageCount, engine.GetPageListCount());
    for (int page = 0; page < pages; ++page)
    {
        for (const auto& command : engine.GetPageList(page).commands)
        {
            const auto* marker = dynamic_cast<const CRepPrintPlaceHolderPrintCommand*>(command.get());
            if (!marker)
                continue;
            const long long scaled = static_cast<long long>(marker->y) * dpi;
            HeadingMarkerPosition position;
            position.page = page;
            // An inch has 1440 twips, and adding half of that rounds to nearest: y = 1000 at 96
            // dpi gives 96720 / 1440 = 67, and -1000 gives -67.
            position.y = static_cast<int>(scaled >= 0 ? (scaled + 720) / 1440 : (scaled - 720) / 1440);
            position.text = marker->text;
            position.heading = marker->GetHeading();
            out.push_back(position);
        }
    }
}

void CHeadingMarkerPrintHandler::CollectPageTargets(CMetaHandleStorage& store, int pageCount,
                                                    std::vector<void*>& targets)
{
    CPrintHandler::CollectPageTargets(store, pageCount, targets);
    CLinePrint& engine = store.GetEngine();
    const CPrintDC* dc = engine.GetMeasuringDC();
    // At 1440 dpi a twip equals a device unit, so without a usable resolution the positions stay
    // in twips.
    const int dpi = dc ? dc->GetDeviceCaps().dpiY : 1440;
    // Appends to m_markers; without ResetPageTargets in between, a second collection would list
    // the markers twice.
    CollectHeadingMarkers(engine, pageCount, dpi > 0 ? dpi : 1440, m_markers);
}
