/*
 * Checks how CRecordNavigation turns commands into record changes, using CTestRecords as the data
 * behind it. OnRecordCommand asks about unsaved changes where the edit state calls for it and has
 * LoadRecord fetch the target; the index moves when that succeeds. CTestRecords answers from plain
 * fields and counts the questions, so a test sets the fields first, sends a command and then reads
 * the index, edit state and counters.
 */
#include "ui/frame/record_navigation.h"

#include <gtest/gtest.h>

namespace
{
class CTestRecords : public CRecordNavigation
{
public:
    int GetRecordCount() const override { return count; }
    bool LoadRecord(int oldIndex, int newIndex) override
    {
        loads.emplace_back(oldIndex, newIndex);
        return !failLoad;
    }
    bool ApplyListMode() override { return listAccepts; }
    // The answer is a button number counted from one: 1 saves and 3 cancels the move.
    int AskSaveQuestion(bool) override
    {
        ++questions;
        return answer;
    }
    // Reports success without touching the edit state, so a clean state after saving is the work
    // of CRecordNavigation itself.
    bool SaveRecord() override { return true; }
    bool UndoRecord() override { return true; }
    void DiscardNew() override { ++discards; }
    bool ConfirmDelete() override
    {
        ++deleteQuestions;
        return true;
    }

    int count = 5;
    bool failLoad = false;
    bool listAccepts = true;
    int answer = 1;
    int questions = 0;
    int discards = 0;
    int deleteQuestions = 0;
    std::vector<std::pair<int, int>> loads;
};
}

TEST(RecordNavigation, NextAndLastRespectTheBound)
{
    struct Case
    {
        bool bounded;
        int start;
        int command;
        int expected;
    };
    // With five records the last index is 4. Bounded, Next stops there and Last jumps to it;
    // unbounded, Next goes on from 4 to 5 and Last stays where it is.
    const Case cases[] = {
        {true, 4, CRecordNavigation::kCmdNext, 4},
        {false, 4, CRecordNavigation::kCmdNext, 5},
        {true, 1, CRecordNavigation::kCmdLast, 4},
        {false, 1, CRecordNavigation::kCmdLast, 1},
        {true, 0, CRecordNavigation::kCmdPrevious, 0},
        {true, 3, CRecordNavigation::kCmdFirst, 0},
    };
    for (const Case& c : cases)
    {
        CTestRecords records;
        records.SetCurrentRecord(c.start);
        records.SetNavigationBounded(c.bounded);
        // True also where the record does not move, as for Next at 4 when bounded, so the result
        // cannot be used to detect a move.
        EXPECT_TRUE(records.OnRecordCommand(c.command));
        EXPECT_EQ(records.GetCurrentRecord(), c.expected) << c.command << " from " << c.start;
    }
}

TEST(RecordNavigation, AFailedLoadKeepsTheRecord)
{
    CTestRecords records;
    records.SetNavigationBounded(true);
    records.SetCurrentRecord(2);
    records.failLoad = true;
    records.OnRecordCommand(CRecordNavigation::kCmdNext);
    EXPECT_EQ(records.GetCurrentRecord(), 2);
    // The load from 2 to 3 was tried, but the index is taken over only after a load succeeds.
    EXPECT_EQ(records.loads.back(), std::make_pair(2, 3));
}

TEST(RecordNavigation, ChangedRecordAsksBeforeMovingAndCancelStays)
{
    CTestRecords records;
    records.SetNavigationBounded(true);
    records.GetEditState().Set(kRecordChanged | kRecordEditing);
    records.answer = 3; // cancel
    records.OnRecordCommand(CRecordNavigation::kCmdNext);
    EXPECT_EQ(records.questions, 1);
    EXPECT_EQ(records.GetCurrentRecord(), 0);
    records.answer = 1; // save
    records.OnRecordCommand(CRecordNavigation::kCmdNext);
    EXPECT_EQ(records.GetCurrentRecord(), 1);
    EXPECT_EQ(records.GetEditState().Get(), kRecordClean);
}

TEST(RecordNavigation, CommandStates)
{
    CTestRecords records;
    // Unbounded: no navigation, no list.
    EXPECT_FALSE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdNext));
    EXPECT_FALSE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdShowList));
    records.SetNavigationBounded(true);
    EXPECT_FALSE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdFirst));
    EXPECT_TRUE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdNext));
    records.SetCurrentRecord(4);
    EXPECT_TRUE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdPrevious));
    EXPECT_FALSE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdLast));
    // A new record blocks navigation and deleting; saving is possible.
    records.GetEditState().Set(26);
    EXPECT_FALSE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdPrevious));
    EXPECT_FALSE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdDelete));
    EXPECT_TRUE(records.IsRecordCommandEnabled(CRecordNavigation::kCmdSave));
}

TEST(RecordNavigation, DeletingAPendingRecordDiscardsItWithoutAsking)
{
    CTestRecords records;
    records.GetEditState().Set(26);
    // False although the pending record is discarded: that does not count as a deletion. With a
    // clean state the user is asked first and the result is true.
    EXPECT_FALSE(records.DeleteRecord());
    EXPECT_EQ(records.discards, 1);
    EXPECT_EQ(records.deleteQuestions, 0);
    records.GetEditState().Set(kRecordClean);
    EXPECT_TRUE(records.DeleteRecord());
    EXPECT_EQ(records.deleteQuestions, 1);
}

TEST(RecordNavigation, ListModeTogglesBackWhenRefused)
{
    CTestRecords records;
    records.OnRecordCommand(CRecordNavigation::kCmdShowList);
    EXPECT_FALSE(records.IsListMode());
    records.listAccepts = false;
    records.OnRecordCommand(CRecordNavigation::kCmdShowList2);
    // A refusal by ApplyListMode leaves the mode as it stood before the command, which was off.
    EXPECT_FALSE(records.IsListMode());
}

TEST(RecordNavigation, SaveQuestionTexts)
{
    CTestRecords records;
    EXPECT_EQ(records.GetSaveQuestionForNew(), "Ska aktuell post sparas?");
    EXPECT_EQ(records.GetSaveButtons(), "&Ja;&Nej, ångra ändringarna;Avbryt");
    // Counted from one in the semicolon-separated list, 3 is Avbryt, which matches answer 3,
    // cancel, in the test of a changed record.
    EXPECT_EQ(records.GetSaveDefaultButton(), 3);
}
