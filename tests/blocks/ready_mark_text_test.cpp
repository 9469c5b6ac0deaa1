// The ready mark's text and its toggle, through the mark's own operations.

#include "blocks/ready_mark_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "blocks/blk_data2.h"

namespace
{
// A mark that records which of its operations ran.
class CRecordingStatus : public CStatus
{
public:
    void Reset() override
    {
        // Noted first, then passed on to the base class, so the mark's state really changes and
        // the next toggle starts from it.
        calls.push_back('R');
        CStatus::Reset();
    }
    void SetReady() override
    {
        calls.push_back('K');
        CStatus::SetReady();
    }
    std::vector<char> calls;
};

TEST(ReadyMarkText, TextsByState)
{
    // 3 and -1 stand for states without a text of their own: they give an empty text, just as 0
    // does.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "Klar"}, {2, "Ändrad"}, {3, ""}, {-1, ""}};
    for (const auto& [state, text] : cases)
    {
        CStatus mark;
        mark.SetStateQuiet(state);
        EXPECT_EQ(GetStatusText(mark), text) << state;
        EXPECT_EQ(HasStatusText(mark), *text != '\0') << state;
    }
}

TEST(ReadyMarkText, ToggleFromChangedGivesReadyThenNoMark)
{
    CRecordingStatus mark;
    mark.SetStateQuiet(2);
    ToggleReadyMark(mark);
    EXPECT_EQ(GetStatusText(mark), "Klar");
    ToggleReadyMark(mark);
    EXPECT_EQ(mark.GetState(), 0);
    ToggleReadyMark(mark);
    EXPECT_EQ(mark.GetState(), 1);
    // The states run 2, 1, 0, 1. Setting the state quietly leaves no entry, so the list holds the
    // toggles alone.
    EXPECT_EQ(mark.calls, (std::vector<char>{'K', 'R', 'K'}));
}

TEST(ReadyMarkText, AnUnknownStateIsLeftAlone)
{
    CRecordingStatus mark;
    mark.SetStateQuiet(3);
    ToggleReadyMark(mark);
    EXPECT_EQ(mark.GetState(), 3);
    // An unchanged state is not enough: neither operation may have run at all.
    EXPECT_TRUE(mark.calls.empty());
}
} // namespace
