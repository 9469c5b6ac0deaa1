/*
 * Checks the two gates a user passes when leaving a page: the page's own check in CLeaveCheck, and
 * the save question of CRecordEditState for a page that edits a record. CanLeaveRecordPage joins
 * them, asking about the record first and going on to the page check only for some outcomes. The
 * fakes return preset answers and count the calls, so a test can tell a refusal from a question
 * that was never put. Some settings live outside the check object and have to be restored by the
 * test that changes them.
 */
#include "ui/frame/leave_check.h"

#include <gtest/gtest.h>

namespace
{
// The preset fields steer the answers and the counters record what was called. With nested set,
// the question calls back into the check, as a message loop inside a real dialog could.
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

struct FakeRecord : IRecordPage
{
    int answer = 1;
    bool saveOk = true;
    bool undoOk = true;
    int questions = 0;
    bool lastQuestionNew = false;
    std::vector<std::pair<int, int>> changes;
    int AskSaveQuestion(bool isNew) override
    {
        ++questions;
        lastQuestionNew = isNew;
        return answer;
    }
    bool SaveRecord() override { return saveOk; }
    bool UndoRecord() override { return undoOk; }
    // Keeps each reported pair of old and new state, so that a test can count the notifications.
    void OnEditStateChanged(int o, int n) override { changes.emplace_back(o, n); }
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
    // A view verdict of 2 lets the user leave although the page's 3 would refuse. Page verdicts 1
    // and 3 settle the matter without a question, and so do problems that were already shown
    // (check 2) or a silent call.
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
        // The edit is committed once in each row, even where a verdict decides, so text still
        // being typed is not left out of the check.
        EXPECT_EQ(page.commits, 1) << c.name;
        // Suppression must end with the call; if it stayed active it would carry over into the
        // next row.
        EXPECT_FALSE(CSuppressLeaveCheck::IsActive()) << c.name;
    }
}

TEST(LeaveCheck, ShortcutsAndReentry)
{
    FakePage page;
    page.check = 1;
    CLeaveCheck check; // starts with no check needed
    // With the initial setting the answer is yes before the page is touched, which is why no
    // commit is counted.
    EXPECT_TRUE(check.CanLeavePage(&page, false));
    EXPECT_EQ(page.commits, 0);
    check.noLeaveCheck = false;
    EXPECT_TRUE(check.CanLeavePage(nullptr, false));
    // This is a free function whose setting is not part of the check object. It has to be switched
    // off again, or the nested case below would be answered true at once.
    SetAppActivating(true);
    EXPECT_TRUE(check.CanLeavePage(&page, false));
    SetAppActivating(false);

    // A check asked for while one runs answers true and does not ask again.
    page.nested = &check;
    // The outer call reaches the question, whose callback gets true from the inner call; the outer
    // one then returns the page's own refusal. The count of 1 shows that the inner call put no
    // second question.
    page.leaveAnyway = false;
    EXPECT_FALSE(check.CanLeavePage(&page, false));
    EXPECT_TRUE(page.nestedAnswer);
    EXPECT_EQ(page.asked, 1);
}

TEST(RecordEditState, SaveQuestionOutcomes)
{
    struct Case
    {
        const char* name;
        int state;
        int answer;
        bool saveOk, undoOk;
        int expected;
        int stateAfter;
        int questions;
    };
    // The answers are 1 to save, 2 to undo and 3 to cancel. A result of 6 means saved or nothing
    // to save, 7 undone and 2 stay. When saving or undoing fails the state remains 20, so the
    // change is still pending and can be asked about again. State 4, editing without a change, is
    // undone with no question.
    const Case cases[] = {
        {"nothing pending", 1, 1, true, true, 6, 1, 0},
        {"changed, saved", 20, 1, true, true, 6, 1, 1},
        {"changed, save fails", 20, 1, false, true, 2, 20, 1},
        {"changed, undone", 20, 2, true, true, 7, 1, 1},
        {"changed, undo fails", 20, 2, true, false, 2, 20, 1},
        {"changed, cancelled", 20, 3, true, true, 2, 20, 1},
        {"editing without change is undone silently", 4, 1, true, true, 7, 1, 0},
        {"new record", 26, 1, true, true, 6, 1, 1},
    };
    for (const Case& c : cases)
    {
        FakeRecord record;
        record.answer = c.answer;
        record.saveOk = c.saveOk;
        record.undoOk = c.undoOk;
        CRecordEditState state(record);
        state.Set(c.state);
        EXPECT_EQ(state.AskSaveChanges(), c.expected) << c.name;
        EXPECT_EQ(state.Get(), c.stateAfter) << c.name;
        EXPECT_EQ(record.questions, c.questions) << c.name;
    }
    FakeRecord record;
    CRecordEditState state(record);
    // State 26 is a new record, and the question is told so through its flag.
    state.Set(26);
    state.AskSaveChanges();
    EXPECT_TRUE(record.lastQuestionNew);
}

TEST(RecordEditState, EditingAndNavigation)
{
    FakeRecord record;
    CRecordEditState state(record);
    state.Set(kRecordClean);
    state.OnBeginEdit();
    EXPECT_EQ(state.Get(), 5);
    state.Set(26);
    state.OnBeginEdit(); // a new record stays new
    EXPECT_EQ(state.Get(), 26);
    // Two Set calls and the first OnBeginEdit are reported; the second OnBeginEdit leaves 26 as it
    // is and reports nothing.
    EXPECT_EQ(record.changes.size(), 3u);

    // The arguments are state, direction, record count and current index from 0, so index 4 of 5
    // is the last record. Direction 0 is refused at the first record and direction 3 at the last.
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(26, 2, 5, 1)); // new record
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(1, 2, 0, 0));  // no records
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(1, 0, 5, 0));  // at the first
    EXPECT_TRUE(CRecordEditState::IsNavigationEnabled(1, 2, 5, 0));
    EXPECT_FALSE(CRecordEditState::IsNavigationEnabled(1, 3, 5, 4)); // at the last
    EXPECT_TRUE(CRecordEditState::IsNavigationEnabled(20, 1, 5, 4)); // a changed record may move on (asks first)
}

TEST(RecordEditState, RecordPageLeaveCheck)
{
    FakeRecord record;
    FakePage page;
    CRecordEditState state(record);
    CLeaveCheck check;
    check.noLeaveCheck = false;
    state.Set(kRecordClean);
    EXPECT_TRUE(CanLeaveRecordPage(state, check, &page, false));
    EXPECT_EQ(page.commits, 0); // nothing pending: no page check

    state.Set(20);
    record.answer = 3;
    // Cancelling keeps state 20, so the next call asks again without a new Set. Undoing returns
    // the record to clean, which is why the state is set once more further down.
    EXPECT_FALSE(CanLeaveRecordPage(state, check, &page, false));
    record.answer = 2;
    EXPECT_TRUE(CanLeaveRecordPage(state, check, &page, false)); // undone: leaves without the check
    EXPECT_EQ(page.commits, 0);

    state.Set(20);
    // After a save the page check still runs and can refuse; after an undo it is skipped.
    record.answer = 1;
    page.check = 1;
    page.leaveAnyway = false;
    EXPECT_FALSE(CanLeaveRecordPage(state, check, &page, false)); // saved, but the page has problems
    EXPECT_EQ(page.asked, 1);
}
