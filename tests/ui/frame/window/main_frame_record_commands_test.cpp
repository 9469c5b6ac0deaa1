/*
 * Drives the main frame by command id and checks that record commands reach the record page in
 * front and that their enabled state follows that page. The fixture registers a plain page and a
 * page over three records; the frame makes a page through its factory when ShowPage asks for it,
 * and that is when records gets its value. Results are read back from the page itself: its current
 * record, its edit state and its count of saves.
 */
#include "ui/frame/app_main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/frame/dialog_page_view.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/frame_commands.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/window_test.h"

namespace
{
// A record page over three records that counts what reaches it.
class CTestRecordPage : public CDialogPageView, public CDataDialogView
{
public:
    CTestRecordPage(wxWindow* parent, unsigned number)
        : CDialogPageView(parent, number, "Poster"), CDataDialogView(static_cast<CDialogPageView&>(*this))
    {
        SetNavigationBounded(true);
    }
    // Records are numbered from 0, so the valid positions are 0, 1 and 2, and Last must land on 2.
    int GetRecordCount() const override { return 3; }
    bool LoadRecord(int, int) override { return true; }
    bool ApplyListMode() override { return true; }
    bool CanLeavePage() override
    {
        // The base check is passed as a callback for CanLeaveDataPage to use. The class name in
        // front of the call matters: a plain CanLeavePage() would dispatch back to this override
        // and recurse.
        return CanLeaveDataPage([this] { return CDialogPageView::CanLeavePage(); });
    }
    bool SaveRecord() override
    {
        ++saves;
        // Clears the edit state that MarkChanged sets, so the page counts as unchanged after a
        // save.
        GetEditState().Set(0);
        return true;
    }
    int saves = 0;
};

class CPlainPage : public CDialogView
{
public:
    CPlainPage(wxWindow* parent, unsigned number) : CDialogView(parent, number, "Startsida") {}
};

class MainFrameRecordCommandsTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        MakeFrame("app_frame_record_commands_test");
        frame->RegisterPage(kViewStart, [](wxWindow* parent) { return new CPlainPage(parent, kViewStart); });
        frame->RegisterPage(kViewGrund, [this](wxWindow* parent) {
            // The pointer is kept only for the tests to look at; the parent window owns the page.
            // It stays null until the frame runs this factory.
            records = new CTestRecordPage(parent, kViewGrund);
            return records;
        });
        ShowFrame(frametest::kStartAndBasicData, 800, 500);
    }

    CTestRecordPage* records = nullptr;
};

using Nav = CRecordNavigation;
}

TEST_F(MainFrameRecordCommandsTest, CommandsSentToTheFrameReachTheActiveRecordPage)
{
    // Page id 11002 leads to the view kViewGrund, so this call runs the factory that fills
    // records. The asserts stop the test before a null page could be used.
    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(frame->GetActiveView(), records);

    // The walk starts on record 0 and visits 1, 2, 1 and 0, so each command has a visible effect.
    Send(Nav::kCmdNext);
    EXPECT_EQ(records->GetCurrentRecord(), 1);
    Send(Nav::kCmdLast);
    EXPECT_EQ(records->GetCurrentRecord(), 2);
    Send(Nav::kCmdPrevious);
    EXPECT_EQ(records->GetCurrentRecord(), 1);
    Send(Nav::kCmdFirst);
    EXPECT_EQ(records->GetCurrentRecord(), 0);

    // Save is disabled on an unchanged page, so the page must be marked before the command is
    // sent.
    records->GetEditState().MarkChanged();
    Send(Nav::kCmdSave);
    EXPECT_EQ(records->saves, 1);
}

TEST_F(MainFrameRecordCommandsTest, EnabledStateFollowsTheRecordPage)
{
    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_NE(records, nullptr);

    // On the first record of three, nothing changed.
    EXPECT_FALSE(IsEnabled(Nav::kCmdFirst));
    EXPECT_FALSE(IsEnabled(Nav::kCmdPrevious));
    EXPECT_TRUE(IsEnabled(Nav::kCmdNext));
    EXPECT_TRUE(IsEnabled(Nav::kCmdLast));
    EXPECT_FALSE(IsEnabled(Nav::kCmdSave));
    EXPECT_FALSE(IsEnabled(Nav::kCmdUndo));
    EXPECT_TRUE(IsEnabled(Nav::kCmdDelete));
    EXPECT_TRUE(IsEnabled(Nav::kCmdShowList));
    EXPECT_TRUE(IsEnabled(Nav::kCmdShowList2));

    // Moves the page directly, without a command: the frame must read the new position from the
    // page. With three records, 2 is the last one.
    records->SetCurrentRecord(2);
    EXPECT_TRUE(IsEnabled(Nav::kCmdFirst));
    EXPECT_FALSE(IsEnabled(Nav::kCmdNext));
    EXPECT_FALSE(IsEnabled(Nav::kCmdLast));

    records->GetEditState().MarkChanged();
    EXPECT_TRUE(IsEnabled(Nav::kCmdSave));
    EXPECT_TRUE(IsEnabled(Nav::kCmdUndo));
}

TEST_F(MainFrameRecordCommandsTest, WithoutARecordPageInFrontTheCommandsAreDisabled)
{
    // No page at all.
    for (int id : {Nav::kCmdDelete, Nav::kCmdSave, Nav::kCmdUndo, Nav::kCmdFirst, Nav::kCmdPrevious, Nav::kCmdNext,
                   Nav::kCmdLast, Nav::kCmdShowList, Nav::kCmdShowList2})
        EXPECT_FALSE(IsEnabled(id)) << id;

    // A plain page in front of an open record page: the record page gets nothing.
    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(frame->ShowPage(10000));
    ASSERT_NE(frame->GetActiveView(), records);
    for (int id : {Nav::kCmdDelete, Nav::kCmdSave, Nav::kCmdUndo, Nav::kCmdFirst, Nav::kCmdPrevious, Nav::kCmdNext,
                   Nav::kCmdLast, Nav::kCmdShowList, Nav::kCmdShowList2})
        EXPECT_FALSE(IsEnabled(id)) << id;
    // Sending the command tests the routing as well as the enabled state: the record page still
    // exists behind the plain one and must stay on record 0.
    Send(Nav::kCmdNext);
    EXPECT_EQ(records->GetCurrentRecord(), 0);

    // Back in front, it is served again.
    ASSERT_TRUE(frame->ShowPage(11002));
    EXPECT_TRUE(IsEnabled(Nav::kCmdNext));
    Send(Nav::kCmdNext);
    EXPECT_EQ(records->GetCurrentRecord(), 1);
}
