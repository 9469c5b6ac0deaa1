/*
 * Checks how an appendix is deleted together with its sub-appendices, its blocks and sometimes its
 * heading, and which question is asked first. The fixture connects a closing to in-memory models
 * of the block collection and the appendix list through the closing's hooks. Each test fills the
 * list, calls one function and reads back the remaining lines and the calls that the models
 * recorded.
 */
#include "closing/appendix_delete.h"

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "tests/closing/appendix_model.h"
#include "tests/closing/closing_test_support.h"

namespace
{
class AppendixDeleteTest : public ::testing::Test
{
protected:
    AppendixDeleteTest()
    {
        m_closing.Hooks().blockCollection = &m_blocks;
        m_closing.Hooks().appendixList = &m_list;
    }
    // Also creates a real block in m_blocks and puts its id in the line, so list and collection
    // agree. Replacing the list's entries later does not remove those blocks.
    CAppendixEntry Block(int level, int type, const std::string& name)
    {
        return {kAppendixEntryBlock, kOrdinaryAppendix, level, type, m_blocks.Add(type).GetBlockId(), true, name};
    }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CModelCollection m_blocks;
    CModelAppendixList m_list;
    // Declared after the models its hooks point to, so it is destroyed before them.
    CBokfData m_closing;
};

TEST_F(AppendixDeleteTest, SubtreeEndsAtTheSameLevelOrAGroupEnd)
{
    m_list.entries = {Block(1, 5, "A"), Block(2, 5, "A1"), Block(3, 5, "A11"), Block(1, 5, "B"),
                      Block(2, 5, "B1"), {kAppendixEntryGroupEnd, 0, 3, 0, -1, false, "-"}};
    EXPECT_EQ(GetAppendixSubtreeEnd(m_list, 0), 3);
    EXPECT_EQ(GetAppendixSubtreeEnd(m_list, 2), 3);
    EXPECT_EQ(GetAppendixSubtreeEnd(m_list, 3), 5);
}

TEST_F(AppendixDeleteTest, DeletesTheSubtreeWithItsBlocksAndMovesTheSelection)
{
    m_list.entries = {Block(1, 5, "A"), Block(2, kOleBlockType, "A1"), Block(2, kActionLinkedBlockType, "A2"),
                      Block(1, 5, "B")};
    // The ids are read now because the deletion removes these lines.
    const int oleId = m_list.entries[1].blockId;
    const int actionId = m_list.entries[2].blockId;
    m_list.selected = 0;

    EXPECT_EQ(DeleteAppendixEntry(m_closing, 0), 3);
    EXPECT_EQ(m_list.Names(), (std::vector<std::string>{"B"}));
    // Type 5 held A and B; only B's block is left.
    EXPECT_EQ(m_blocks.GetBlockCount(5), 1);
    EXPECT_EQ(m_blocks.GetBlockCount(kOleBlockType), 0);
    EXPECT_EQ(m_list.releasedOle, (std::vector<int>{oleId}));
    EXPECT_EQ(m_list.removedActions, (std::vector<int>{actionId}));
    EXPECT_EQ(m_list.selected, 0);
    // One renumbering serves the whole subtree, not one for each removed line.
    EXPECT_EQ(m_list.renumbered, 1);

    // A selection below the removed lines keeps its line.
    m_list.entries = {Block(1, 5, "C"), Block(1, 5, "D"), Block(1, 5, "E")};
    m_list.selected = 2;
    EXPECT_EQ(DeleteAppendixEntry(m_closing, 1), 1);
    EXPECT_EQ(m_list.selected, 1);
    EXPECT_EQ(m_list.GetEntry(1).text, "E");
}

TEST_F(AppendixDeleteTest, TheOnlyAppendixUnderTheOwnHeadingTakesTheHeadingAlong)
{
    const CAppendixEntry heading{1, 0, 0, 0, -1, false, kClosingAppendicesHeading};
    m_list.entries = {heading, Block(1, 5, "Enda"), {kAppendixEntryGroupEnd, 0, 0, 0, -1, false, "-"}};
    // Two lines go, the heading and its single appendix; the group end stays.
    EXPECT_EQ(DeleteAppendixEntry(m_closing, 1), 2);
    EXPECT_EQ(m_list.Names(), (std::vector<std::string>{"-"}));

    m_list.entries = {heading, Block(1, 5, "Första"), Block(1, 5, "Andra")};
    EXPECT_EQ(DeleteAppendixEntry(m_closing, 1), 1);
    EXPECT_EQ(m_list.Names(), (std::vector<std::string>{kClosingAppendicesHeading, "Andra"}));
}

TEST_F(AppendixDeleteTest, WithoutAListNothingHappens)
{
    m_list.open = false;
    m_closing.Hooks().appendixList = nullptr;
    // -1 tells a missing list apart from 0, which the asking variant returns when nothing was
    // deleted.
    EXPECT_EQ(DeleteAppendixEntry(m_closing, 0), -1);
}

TEST_F(AppendixDeleteTest, AsksWithTheQuestionThatFitsTheEntry)
{
    struct
    {
        std::vector<CAppendixEntry> entries;
        // The name is quoted up to its tab, a line with sub-appendices gets the longer wording,
        // and an empty name gives a question without a name.
        const char* question;
    } const cases[] = {
        {{Block(1, 5, "Inventarier\t12")}, "Ska 'Inventarier' tas bort?"},
        {{Block(1, 5, "Lån"), Block(2, 5, "Del")}, "Ska 'Lån' och dess underbilagor tas bort?"},
        {{Block(1, 5, "")}, "Ska aktuell rad tas bort?"},
    };
    for (const auto& c : cases)
    {
        m_list.entries = c.entries;
        m_presenter.texts.clear();
        m_presenter.answers = {2}; // Nej
        EXPECT_EQ(AskAndDeleteAppendixEntry(m_closing, 0, true), 0);
        ASSERT_EQ(m_presenter.texts.size(), 1u);
        EXPECT_EQ(m_presenter.texts[0], c.question);
        EXPECT_EQ(m_list.GetEntryCount(), static_cast<int>(c.entries.size()));
    }
    // Nej left the last case's line in the list, so this Ja has one line to delete. The single
    // prepared entry also shows that the three refusals prepared nothing.
    m_presenter.answers = {1};
    EXPECT_GT(AskAndDeleteAppendixEntry(m_closing, 0, true), 0);
    EXPECT_EQ(m_list.GetEntryCount(), 0);
    EXPECT_EQ(m_list.prepared.size(), 1u);

    // Only block appendices are deleted this way.
    m_list.entries = {{1, 0, 0, 0, -1, false, "Rubrik"}};
    EXPECT_EQ(AskAndDeleteAppendixEntry(m_closing, 0, false), 0);
    EXPECT_EQ(m_list.GetEntryCount(), 1);
}
} // namespace
