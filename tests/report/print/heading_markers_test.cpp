/*
 * Checks that heading markers placed among a page's print commands are collected with their page,
 * position and heading. The first test fills a CLinePrint by hand to try the unit conversion and
 * the page limit. The second lays out a small report through CHeadingMarkerPrintHandler and reads
 * the list the handler has gathered.
 */
#include "report/print/heading_markers.h"

#include "print/line_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Headings stand for the report model's headings only by their address.
CReportRub* Heading(int& tag) { return reinterpret_cast<CReportRub*>(&tag); }

TEST(HeadingMarkers, ConvertsTwipsToDeviceUnitsRoundingHalvesAwayFromZero)
{
    int a = 0, b = 0;
    CLinePrint engine;
    struct Placed
    {
        int page, y;
        CReportRub* heading;
    };
    const Placed placed[] = {{0, 1000, Heading(a)}, {0, 720, Heading(b)}, {2, -720, Heading(a)}, {2, 2160, Heading(b)}};
    for (const Placed& p : placed)
    {
        auto marker = std::make_unique<CRepPrintPlaceHolderPrintCommand>(p.heading);
        marker->y = p.y;
        marker->text = "rubrik";
        engine.GetPageList(p.page).Add(std::move(marker));
    }
    // Five commands are placed and four markers come back, so a placeholder of the plain kind must
    // be passed over.
    engine.GetPageList(0).Add(std::make_unique<CPlaceHolderPrintCommand>()); // not a heading's
    std::vector<HeadingMarkerPosition> markers;
    // At one unit per inch the halves show: 720 twips are 0.5 and become 1, -720 become -1, and
    // 2160 are 1.5 and become 2.
    CollectHeadingMarkers(engine, 3, 1, markers);
    ASSERT_EQ(markers.size(), 4u);
    const int expectedY[] = {1, 1, -1, 2}; // 1000/1440, 720/1440, -720/1440, 2160/1440
    const int expectedPage[] = {0, 0, 2, 2};
    for (std::size_t i = 0; i < markers.size(); ++i)
    {
        EXPECT_EQ(markers[i].y, expectedY[i]) << i;
        EXPECT_EQ(markers[i].page, expectedPage[i]) << i;
        EXPECT_EQ(markers[i].heading, placed[i].heading) << i;
    }
    markers.clear();
    CollectHeadingMarkers(engine, 1, 300, markers);
    ASSERT_EQ(markers.size(), 2u) << "only the pages asked for";
    EXPECT_EQ(markers[0].y, 208); // 1000 * 300 / 1440 = 208.3
    EXPECT_EQ(markers[1].y, 150);
}

// Three notes on the second page of a laid-out job.
class NotesReport : public CPrintData
{
public:
    explicit NotesReport(int* tags) : m_tags(tags) {}
    int PrintContents(unsigned) override
    {
        PrintAt(0, "F\xC3\xB6rsta sidan", 1);
        RequestPageBreak();
        for (int i = 0; i < 3; ++i)
        {
            int x = 0, y = 0, page = 0;
            PrintAt(0, "", 0); // the pending page break happens here
            // Read after the break and before the note's own text, so the marker gets the page and
            // height where that text starts.
            GetPosition(x, y, page);
            auto marker = std::make_unique<CRepPrintPlaceHolderPrintCommand>(Heading(m_tags[i]));
            marker->y = y;
            marker->text = "Not " + std::to_string(i + 1);
            AddCommandAtY(std::move(marker));
            PrintAt(0, "Not " + std::to_string(i + 1), 1);
            PrintAt(0, "Text", 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    // Not owned: the caller's array of at least three ints, which must outlive the report because
    // their addresses serve as headings.
    int* m_tags;
};

TEST(HeadingMarkers, ALaidOutJobListsItsMarkersWithTheirPages)
{
    int tags[3] = {};
    NotesReport report(tags);
    CHeadingMarkerPrintHandler job;
    job.AddPrintData(&report, 0);
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    const auto& markers = job.GetHeadingMarkers();
    ASSERT_EQ(markers.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        // Pages count from 0, so 1 is the page after the break.
        EXPECT_EQ(markers[static_cast<std::size_t>(i)].page, 1) << i;
        EXPECT_EQ(markers[static_cast<std::size_t>(i)].text, "Not " + std::to_string(i + 1));
        EXPECT_EQ(markers[static_cast<std::size_t>(i)].heading, Heading(tags[i]));
        if (i > 0)
        {
            // Each note prints two lines after its marker, so the next marker must lie further
            // down the page.
            EXPECT_GT(markers[static_cast<std::size_t>(i)].y, markers[static_cast<std::size_t>(i - 1)].y);
        }
    }
}
} // namespace
