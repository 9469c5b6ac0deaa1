#pragma once

#include <vector>

#include "print/print_handler.h"
#include "report/print/heading_markers.h"

// The review preview's print job: it keeps where each printed heading
// landed, in pixels of the screen at 100 % zoom, so that a click on a page
// finds the document under the mouse.
class CPrintHandlerClick : public CPrintHandler
{
public:
    // `screenDpi`: the screen's vertical pixels per inch.
    explicit CPrintHandlerClick(int screenDpi) : m_dpi(screenDpi > 0 ? screenDpi : 96) {}

    void CollectPageTargets(CMetaHandleStorage& store, int pageCount, std::vector<void*>& targets) override;
    void ResetPageTargets() override;
    const std::vector<HeadingMarkerPosition>& GetRecords() const { return m_records; }
    int GetDpi() const { return m_dpi; }

private:
    int m_dpi;
    std::vector<HeadingMarkerPosition> m_records;
};

// The heading record at a position on a page (both in the records' units):
// the last record of the page at or above the position; above the page's
// first record, the record before it when that one lies on an earlier page
// (its document goes on here), else that first record; on a page without
// records the last record of all. -1 for an empty list.
int FindHeadingRecordAt(const std::vector<HeadingMarkerPosition>& records, int page, int y);

// A click `offset` pixels below the top of a page shown `shownHeight` pixels
// high, in screen pixels at 100 % zoom for a page `frameHeightMm100` high.
int PositionOnPage(int offset, int shownHeight, int frameHeightMm100, int dpi);
