#include "report/editor/review_click.h"

#include <gtest/gtest.h>

namespace
{
HeadingMarkerPosition Record(int page, int y)
{
    HeadingMarkerPosition record;
    record.page = page;
    record.y = y;
    return record;
}
} // namespace

TEST(ReviewClick, TheDocumentUnderTheMouse)
{
    // Page 0: headings at 100 and 500; page 1: none; page 2: at 300 and 700.
    const std::vector<HeadingMarkerPosition> records{Record(0, 100), Record(0, 500), Record(2, 300), Record(2, 700)};
    const struct
    {
        int page, y, expected;
    } cases[] = {
        {0, 100, 0}, // on a heading
        {0, 499, 0}, // below the first heading
        {0, 900, 1}, // below the last heading of the page
        {0, 20, 0},  // above the first heading of the first page: that heading
        {2, 100, 1}, // above the page's first heading: the document from the page before
        {2, 300, 2},
        {2, 1000, 3},
        {1, 400, 3}, // a page without headings: the last record
        {5, 0, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindHeadingRecordAt(records, c.page, c.y), c.expected) << c.page << " " << c.y;
    EXPECT_EQ(FindHeadingRecordAt({}, 0, 0), -1);
}

TEST(ReviewClick, ClickPositionsAreBroughtToTheFullSizePage)
{
    // An A4 page (297 mm) at 96 dpi is 1122 pixels high.
    EXPECT_EQ(PositionOnPage(561, 561, 29700, 96), 1122);
    EXPECT_EQ(PositionOnPage(280, 561, 29700, 96), 560);
    EXPECT_EQ(PositionOnPage(100, 1122, 29700, 96), 100);
    EXPECT_EQ(PositionOnPage(10, 0, 29700, 96), 0);
}
