/*
 * Maps a click on a previewed page to a heading record. The print handler gathers the heading
 * positions with the page targets and drops them with them; PositionOnPage scales the click to the
 * records' units and FindHeadingRecordAt picks the record.
 */
#include "report/editor/review_click.h"

#include "print/page_store.h"

void CPrintHandlerClick::CollectPageTargets(CMetaHandleStorage& store, int pageCount, std::vector<void*>& targets)
{
    CPrintHandler::CollectPageTargets(store, pageCount, targets);
    m_records.clear();
    CollectHeadingMarkers(store.GetEngine(), pageCount, m_dpi, m_records);
}

void CPrintHandlerClick::ResetPageTargets()
{
    CPrintHandler::ResetPageTargets();
    m_records.clear();
}

int FindHeadingRecordAt(const std::vector<HeadingMarkerPosition>& records, int page, int y)
{
    if (records.empty())
        return -1;
    int found = -1;
    // The early exit relies on the records of a page being in ascending order of y.
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
    {
        const HeadingMarkerPosition& record = records[static_cast<std::size_t>(i)];
        if (record.page != page)
            continue;
        if (record.y <= y)
        {
            found = i;
            continue;
        }
        if (found < 0)
        {
            // Above the page's first heading: the document of the heading
            // before, when that one began on an earlier page.
            if (i > 0 && records[static_cast<std::size_t>(i - 1)].page < page)
                return i - 1;
            return i;
        }
        break;
    }
    return found >= 0 ? found : static_cast<int>(records.size()) - 1;
}

int PositionOnPage(int offset, int shownHeight, int frameHeightMm100, int dpi)
{
    if (shownHeight <= 0)
        return 0;
    // There are 2540 hundredths of a millimetre to the inch: 29700 at 96 dpi gives 1122 pixels, so
    // offset 300 on a page shown 561 high becomes 600.
    const long long pageHeight = static_cast<long long>(frameHeightMm100) * dpi / 2540;
    return static_cast<int>(static_cast<long long>(offset) * pageHeight / shownHeight);
}
