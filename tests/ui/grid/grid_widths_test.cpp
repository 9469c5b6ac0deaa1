/*
 * Follows column widths from a saved text through dragging, resizing and printing and back to the
 * settings file. The data keeps the stored widths together with a reference width, and works out
 * the current widths from these and the client width reported by the link. The width mode decides
 * whether widths are stored at all and how free space is shared. Asking for a width can itself
 * lower the reference width, so the order of the calls matters in the mode 4 tests.
 */
#include <unistd.h>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/ui/grid/grid_test_support.h"
#include "util/file/ini_file.h"
#include "util/value/app_support.h"

namespace
{
class ThreeColumns : public CTableData
{
public:
    explicit ThreeColumns(int mode) : CTableData({"A", "B", "C"}, {{"1", "2", "3"}}) { widthMode = mode; }
};
} // namespace

TEST(GridWidths, SavedTextRestoresWidthsOnlyForTheSameColumnCount)
{
    ThreeColumns data(4);
    // The text starts with the column count 3, has the widths 120, 80 and 200 from the fourth
    // field on, and ends with the reference width 400.
    data.ParseColumnWidths("3;0;0;120;80;200;400");
    ASSERT_EQ(data.GetStoredWidths().size(), 3u);
    EXPECT_EQ(data.GetStoredWidths()[1].width, 80);
    EXPECT_EQ(data.GetReferenceWidth(), 400);
    std::string text;
    data.FormatColumnWidths(text);
    EXPECT_EQ(text, "3;0;0;120;80;200;400");

    CTableData four({"A", "B", "C", "D"}, {});
    four.widthMode = 4;
    four.ParseColumnWidths("3;0;0;120;80;200;400");
    EXPECT_FALSE(four.HasStoredWidths());
    // The count fits this table, but the text is too short to hold four widths and a reference
    // width, so all of it is rejected.
    four.ParseColumnWidths("4;0;0;1;2");
    EXPECT_FALSE(four.HasStoredWidths());
    four.FormatColumnWidths(text);
    // The string still held the text of the first table, so formatting without stored widths has
    // to clear it.
    EXPECT_EQ(text, "");
}

TEST(GridWidths, DragInModeTwoTakesTheDifferenceFromTheNextColumn)
{
    ThreeColumns data(2);
    CRecordingLink link;
    // Nothing is stored yet, so the drag starts from the widths the grid shows now.
    link.kitWidths = {100, 100, 100};
    data.BindGrid(&link);
    data.SetColumnWidth(1, 150);
    EXPECT_EQ(data.GetStoredWidths()[1].width, 150);
    EXPECT_TRUE(data.GetStoredWidths()[1].setByUser);
    // Column 1 grew by 50, so column 2 shrinks from 100 to 50 and the sum stays the same.
    EXPECT_EQ(data.GetStoredWidths()[2].width, 50);
    data.SetColumnWidth(1, 400);
    // Growing from 150 to 400 would take 250 from a column of 50, so it stops at the minimum of 3.
    EXPECT_EQ(data.GetStoredWidths()[2].width, 3);
    ASSERT_FALSE(link.posted.empty());
    // The parameter is 1 after a width was set and 0 after the reset below.
    EXPECT_EQ(link.posted.back(), std::make_pair(static_cast<int>(UM_GRIDCOLUMNSLAIDOUT), 1L));
    data.SetColumnWidth(7, 10); // out of range: nothing
    EXPECT_EQ(data.GetStoredWidths().size(), 3u);

    data.ResetColumnWidths();
    EXPECT_FALSE(data.HasStoredWidths());
    EXPECT_EQ(link.posted.back(), std::make_pair(static_cast<int>(UM_GRIDCOLUMNSLAIDOUT), 0L));
    data.BindGrid(nullptr);
}

TEST(GridWidths, ModeThreePercentagesLetTheLastColumnEndBeforeTheEdge)
{
    ThreeColumns data(3);
    data.percents = {30, 30, 40};
    CRecordingLink link;
    link.clientWidth = 305;
    data.BindGrid(&link);
    // 30 % of 305 is 91.5 and is rounded up to 92. The last column gets 305 - 1 - 184 = 120 in
    // place of its 40 %, which would be 122.
    EXPECT_EQ(data.GetColumnWidth(0), 92);
    EXPECT_EQ(data.GetColumnWidth(1), 92);
    EXPECT_EQ(data.GetColumnWidth(2), 120);
    // Three columns have the indexes 0 to 2, so 3 is out of range and gives -1.
    EXPECT_EQ(data.GetColumnWidth(3), -1);
    data.BindGrid(nullptr);
}

TEST(GridWidths, ModeFourSharesFreeSpaceEvenly)
{
    ThreeColumns data(4);
    CRecordingLink link;
    link.clientWidth = 430;
    data.BindGrid(&link);
    data.ParseColumnWidths("3;0;0;100;100;100;290");
    // Wider than when captured: 130 pixels free over three columns, 43 each,
    // the last one takes the rest.
    EXPECT_EQ(data.GetColumnWidth(0), 143);
    EXPECT_EQ(data.GetColumnWidth(1), 143);
    EXPECT_EQ(data.GetColumnWidth(2), 144);
    // Narrower than the stored sum: the stored widths stand.
    link.clientWidth = 200;
    EXPECT_EQ(data.GetColumnWidth(2), 100);
    data.BindGrid(nullptr);
}

// Stored while the window was wider than the columns: once the window has
// been narrower than their sum the reference drops below that sum, so the
// columns take up free space again when the window grows back.
TEST(GridWidths, ModeFourNarrowWindowLowersTheReferenceWidth)
{
    ThreeColumns data(4);
    CRecordingLink link;
    data.BindGrid(&link);
    data.ParseColumnWidths("3;0;0;100;100;100;400");
    link.clientWidth = 360; // wider than the sum, narrower than the reference
    EXPECT_EQ(data.GetColumnWidth(0), 100);
    // A window of 360 still holds the stored sum of 300, so the reference width is left alone.
    EXPECT_EQ(data.GetReferenceWidth(), 400);

    link.clientWidth = 250;
    EXPECT_EQ(data.GetColumnWidth(0), 100);
    // The width query above lowered this value: 250 is less than the sum of 300, and the reference
    // becomes 300 - 1 = 299. Without that query it would still be 400.
    EXPECT_EQ(data.GetReferenceWidth(), 299);
    std::string text;
    data.FormatColumnWidths(text);
    // The lowered reference is part of the saved text, so it also survives a restart.
    EXPECT_EQ(text, "3;0;0;100;100;100;299");

    // Now 360 exceeds the reference of 299, so the columns share free space again. With the old
    // reference of 400 they would have stayed at 100.
    link.clientWidth = 360; // 60 pixels free, 20 to each column
    EXPECT_EQ(data.GetColumnWidth(0), 120);
    EXPECT_EQ(data.GetColumnWidth(1), 120);
    EXPECT_EQ(data.GetColumnWidth(2), 120);
    data.BindGrid(nullptr);
}

TEST(GridWidths, PrintWidthInTwips)
{
    ThreeColumns data(1);
    data.percents = {10, 10, 10};
    CRecordingLink link;
    link.clientWidth = 960;
    data.BindGrid(&link);
    // 10 % of 960 is 96 pixels, which is one inch or 1440 twips.
    EXPECT_EQ(data.GetColumnPrintWidth(0), 1440); // 96 pixels at 96 per inch
    data.BindGrid(nullptr);
    // At 15 twips to the pixel, 100 pixels make 1500.
    EXPECT_EQ(data.GetColumnPrintWidth(0), 1500); // 10 % of 1000 without a grid
}

TEST(GridWidths, SavedAndLoadedUnderTheWidthKey)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tamrell_grid_widths-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CAppSupport app;
    app.m_settingsSectionName = "Test";
    app.m_settingsFilePath = (dir / "settings.ini").string();
    // The application object is a local variable, so the shared pointer to it must be cleared
    // again before the test ends.
    SetAppSupport(&app);

    ThreeColumns data(4);
    data.ParseColumnWidths("3;0;0;120;80;200;400");
    EXPECT_FALSE(data.SaveColumnWidths()); // no key: not saved
    // 300 * 65536 + 1164 = 19661964, the number in the key read back from the file below.
    data.SetWidthKey("CWidth" + std::to_string(300 * 65536 + 1164));
    EXPECT_TRUE(data.SaveColumnWidths());
    EXPECT_EQ(ReadIniValue(app.m_settingsFilePath, "Test", "CWidth19661964").value_or(""),
              "3;0;0;120;80;200;400");

    ThreeColumns again(4);
    again.SetWidthKey(data.GetWidthKey());
    EXPECT_TRUE(again.LoadColumnWidths());
    EXPECT_EQ(again.GetReferenceWidth(), 400);

    ThreeColumns percentOnly(1);
    percentOnly.SetWidthKey(data.GetWidthKey());
    // The key has a saved value, but mode 1 works by percentages alone and does not load it.
    EXPECT_FALSE(percentOnly.LoadColumnWidths());

    SetAppSupport(nullptr);
    std::filesystem::remove_all(dir);
}

TEST(GridWidths, ResetItemOnlyWhenWidthsAreStored)
{
    ThreeColumns data(2);
    CRecordingLink link;
    data.BindGrid(&link);
    CGridMenu menu;
    data.AddTitleMenuItems(menu, 0);
    ASSERT_EQ(menu.Items().size(), 1u);
    EXPECT_EQ(menu.Items()[0].command, GRIDCMD_RESET_WIDTHS);
    // The item is offered even when there is nothing to reset, but disabled.
    EXPECT_EQ(menu.Items()[0].text, "Återställ kolumnbredder");
    EXPECT_FALSE(menu.Items()[0].enabled);
    data.ParseColumnWidths("3;0;0;10;20;30;60");
    CGridMenu second;
    second.AddItem("Annat", 9, true);
    data.AddTitleMenuItems(second, 0);
    // The menu already had an item, so a separator comes before the reset item. The empty menu
    // above got none.
    ASSERT_EQ(second.Items().size(), 3u);
    EXPECT_TRUE(second.Items()[1].separator);
    EXPECT_TRUE(second.Items()[2].enabled);
    EXPECT_TRUE(data.CanResetColumnWidths());
    ThreeColumns percent(1);
    // Mode 1 keeps no widths of its own, so there is nothing to reset.
    EXPECT_FALSE(percent.CanResetColumnWidths());
    data.BindGrid(nullptr);
}
