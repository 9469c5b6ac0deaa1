#include "ui/frame/app_main_frame.h"

#include <gtest/gtest.h>

#include "ui/frame/dialog_view.h"
#include "ui/frame/frame_commands.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/window_test.h"

namespace
{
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
        ShowFrame(frametest::kStartAndBasicData, 800, 500);
    }
};

constexpr int kRecordCommands[] = {cmd::kRecordDelete, cmd::kRecordSave,     cmd::kRecordUndo,
                                   cmd::kRecordFirst,  cmd::kRecordPrevious, cmd::kRecordNext,
                                   cmd::kRecordLast,   cmd::kRecordShowList, cmd::kRecordShowList2};
}

TEST_F(MainFrameRecordCommandsTest, WithoutARecordPageInFrontTheCommandsAreDisabled)
{
    // No page at all.
    for (int id : kRecordCommands)
        EXPECT_FALSE(IsEnabled(id)) << id;

    // A page that does not step over records.
    ASSERT_TRUE(frame->ShowPage(10000));
    for (int id : kRecordCommands)
        EXPECT_FALSE(IsEnabled(id)) << id;
    Send(cmd::kRecordNext); // nothing takes it, nothing breaks
}
