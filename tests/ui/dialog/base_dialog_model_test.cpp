#include "ui/dialog/base_dialog_model.h"

#include <set>

#include <gtest/gtest.h>

namespace
{
TEST(BaseDialogModel, SavedPositionRoundTripsAndRejectsShortTexts)
{
    EXPECT_EQ(DialogPosKey(936), "DialogPos936");
    EXPECT_EQ(FormatDialogPos({-5, 10, 400, 300}), "-5,10,400,300");
    EXPECT_EQ(ParseDialogPos("-5,10,400,300"), (SRect{-5, 10, 400, 300}));
    EXPECT_FALSE(ParseDialogPos("1,2,3").has_value());
    EXPECT_FALSE(ParseDialogPos("").has_value());
}

TEST(BaseDialogModel, SavedPositionIsMovedIntoTheWorkArea)
{
    const SRect workArea{0, 0, 1024, 768};
    EXPECT_EQ(ClampDialogPos({-50, 10, 450, 200}, workArea), (SRect{0, 10, 500, 200}));
    EXPECT_EQ(ClampDialogPos({900, 700, 1100, 800}, workArea), (SRect{824, 668, 1024, 768}));
    EXPECT_EQ(ClampDialogPos({0, -20, 100, 80}, workArea), (SRect{0, 0, 100, 100}));
    // Larger than the work area: cut to it.
    EXPECT_EQ(ClampDialogPos({0, 0, 2000, 100}, workArea), (SRect{0, 0, 1024, 100}));
}

TEST(BaseDialogModel, FlagsAndIds)
{
    EXPECT_EQ(GetHelpIdForTemplate(0), 0);
    EXPECT_EQ(GetHelpIdForTemplate(100), 0x20000 + 100);
    EXPECT_TRUE(HandlesWaitCursor(0));
    EXPECT_TRUE(HandlesWaitCursor(2));
    EXPECT_FALSE(HandlesWaitCursor(1));
    EXPECT_FALSE(HandlesWaitCursor(3));
    EXPECT_FALSE(HandlesWaitCursor(8));

    CModifiedState state;
    const int old = state.SetLock(1);
    state.SetModified();
    EXPECT_FALSE(state.IsModified());
    state.SetLock(old);
    state.SetModified();
    EXPECT_EQ(state.GetModifiedFlags(), kModifiedFlag);

    const std::set<int> used{20001, 20002};
    EXPECT_EQ(FindFreeCtrlIdIn([&](int id) { return used.count(id) > 0; }), 20003);
    EXPECT_EQ(FindFreeCtrlIdIn([](int) { return true; }), -1);
}

TEST(BaseDialogModel, EnterKeyDecision)
{
    EXPECT_EQ(DecideEnterKey(EEnterFocusKind::PushButton, 0), EEnterAction::ClickButton);
    EXPECT_EQ(DecideEnterKey(EEnterFocusKind::Edit, 7), EEnterAction::GotoCtrl);
    EXPECT_EQ(DecideEnterKey(EEnterFocusKind::Edit, 0), EEnterAction::NextCtrl);
    EXPECT_EQ(DecideEnterKey(EEnterFocusKind::Other, 0), EEnterAction::NextCtrl);
    EXPECT_EQ(DecideEnterKey(EEnterFocusKind::BigList, 0), EEnterAction::OpenListItem);
    EXPECT_EQ(DecideEnterKey(EEnterFocusKind::None, 0), EEnterAction::Nothing);
}

TEST(BaseDialogModel, PlacesProgressWindowsInTheMainWindow)
{
    const SRect main{100, 100, 900, 700};
    EXPECT_EQ(PlaceInMainWindowRect(main, 1920, 1080, {0, 0, 200, 100}, 3), (SRect{400, 266, 600, 366}));
    EXPECT_EQ(PlaceInMainWindowRect(main, 1920, 1080, {0, 0, 200, 100}, -1)->top, 1080);
    EXPECT_FALSE(PlaceInMainWindowRect(main, 1920, 1080, {0, 0, 900, 100}, 3).has_value());
    EXPECT_FALSE(PlaceInMainWindowRect(main, 1920, 1080, {0, 0, 10, 10}, 0).has_value());
}
} // namespace
