#include "ui/frame/leave_check.h"

#include <gtest/gtest.h>

namespace
{
struct FakePage : ILeavePage
{
    int verdict = 0;
    int check = 0;
    bool leaveAnyway = false;
    int commits = 0;
    int asked = 0;
    CLeaveCheck* nested = nullptr; // checks again from inside its question
    bool nestedAnswer = false;

    int GetLeaveVerdict() override { return verdict; }
    void CommitEdit() override { ++commits; }
    int CheckPage() override { return check; }
    bool AskLeaveAnyway() override
    {
        ++asked;
        if (nested)
            nestedAnswer = nested->CanLeavePage(this, false);
        return leaveAnyway;
    }
};
}

TEST(LeaveCheck, VerdictsAndTheProblemQuestion)
{
    struct Case
    {
        const char* name;
        int viewVerdict, pageVerdict, check;
        bool silent, leaveAnyway;
        bool expected;
        int asked;
    };
    const Case cases[] = {
        {"clean page", 0, 0, 0, false, true, true, 1},
        {"problems, user leaves anyway", 0, 0, 1, false, true, true, 1},
        {"problems, user stays", 0, 0, 1, false, false, false, 1},
        {"problems already shown", 0, 0, 2, false, true, false, 0},
        {"silent check with problems", 0, 0, 1, true, true, false, 0},
        {"page says leave", 0, 1, 1, false, false, true, 0},
        {"page says stay", 0, 3, 0, false, true, false, 0},
        {"view overrides the page", 2, 3, 0, false, true, true, 0},
    };
    for (const Case& c : cases)
    {
        FakePage page;
        page.verdict = c.pageVerdict;
        page.check = c.check;
        page.leaveAnyway = c.leaveAnyway;
        CLeaveCheck check;
        check.noLeaveCheck = false;
        EXPECT_EQ(check.CanLeavePage(&page, c.silent, c.viewVerdict), c.expected) << c.name;
        EXPECT_EQ(page.asked, c.asked) << c.name;
        EXPECT_EQ(page.commits, 1) << c.name;
        EXPECT_FALSE(CSuppressLeaveCheck::IsActive()) << c.name;
    }
}

TEST(LeaveCheck, ShortcutsAndReentry)
{
    FakePage page;
    page.check = 1;
    CLeaveCheck check; // starts with no check needed
    EXPECT_TRUE(check.CanLeavePage(&page, false));
    EXPECT_EQ(page.commits, 0);
    check.noLeaveCheck = false;
    EXPECT_TRUE(check.CanLeavePage(nullptr, false));
    SetAppActivating(true);
    EXPECT_TRUE(check.CanLeavePage(&page, false));
    SetAppActivating(false);

    // A check asked for while one runs answers true and does not ask again.
    page.nested = &check;
    page.leaveAnyway = false;
    EXPECT_FALSE(check.CanLeavePage(&page, false));
    EXPECT_TRUE(page.nestedAnswer);
    EXPECT_EQ(page.asked, 1);
}

TEST(RecordEditState, Navigation)
{
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(26, 2, 5, 1)); // new record
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(1, 2, 0, 0));  // no records
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(1, 0, 5, 0));  // at the first
    EXPECT_TRUE(CRecordEditState::IsNavigationEnabled(1, 2, 5, 0));
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(1, 3, 5, 4)); // at the last
    EXPECT_TRUE(CRecordEditState::IsNavigationEnabled(20, 1, 5, 4)); // a changed record may move on (asks first)
}
