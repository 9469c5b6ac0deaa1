/*
 * Checks the rules for adding, changing and moving a heading through CArRubMan, and for its
 * document id. The manager works on a flat list of tree items, and the positions passed to it are
 * indexes into that list. A test sets the tree, then the current item, then whether the heading is
 * new (true) or an existing one (false), since the name and move checks depend on all three.
 * ApplyToHeading finally carries the result over to a real heading.
 */
#include <gtest/gtest.h>

#include "report/ctrl/ar_rub_man.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"

namespace
{
class HeadingManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = std::make_unique<CReportDoc>("DataOut");
        auto notes = std::make_unique<CReportRub>("Noter");
        notes->SetName("Noter");
        notes->SetLevel(1);
        auto first = std::make_unique<CReportRub>("Not 1");
        first->SetName("Not 1");
        first->SetLevel(2);
        first->m_docId = "E3";
        auto deep = std::make_unique<CReportRub>("Djup");
        deep->SetName("Djup");
        deep->SetLevel(5);
        deep->m_docId = "E12";
        first->AddSubHeading(std::move(deep));
        notes->AddSubHeading(std::move(first));
        data->AppendHeading(std::move(notes));
        // The tree holds plain pointers into the report, so they are taken after the headings have
        // been moved into it, and data must live as long as the tree is used. Index 0 is the root,
        // 1 Noter, 2 Not 1, 3 Djup and 4 the end mark.
        CReportRub* n = data->GetHeading(0);
        tree = {{CArTreeItem::kRoot, 0, nullptr},
                {CArTreeItem::kHeading, 1, n},
                {CArTreeItem::kHeading, 2, n->GetSubHeading(0)},
                {CArTreeItem::kHeading, 5, n->GetSubHeading(0)->GetSubHeading(0)},
                {CArTreeItem::kEnd, 0, nullptr}};
    }


    std::unique_ptr<CReportDoc> data;
    std::vector<CArTreeItem> tree;
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
};

TEST_F(HeadingManager, NamesMustBeUniqueAmongSiblings)
{
    CArRubMan man;
    man.SetTree(&tree);
    // A new heading under "Noter", which has the sub-heading "Not 1".
    man.SetCurrentItem(1);
    man.SetSource(true);
    ASSERT_EQ(man.SetTargetParent(1), 1);
    EXPECT_FALSE(man.IsNameAvailable("   "));
    // Letter case is ignored, so this clashes with "Not 1".
    EXPECT_FALSE(man.IsNameAvailable("NOT 1"));
    EXPECT_TRUE(man.IsNameAvailable("Not 2"));
    EXPECT_TRUE(man.SetName("  Not 2 "));
    EXPECT_EQ(man.GetName(), "Not 2");

    // Changing "Not 1" itself keeps its own name available.
    CArRubMan edit;
    edit.SetTree(&tree);
    edit.SetCurrentItem(2);
    edit.SetSource(false);
    EXPECT_EQ(edit.GetTargetParent(), 1);
    EXPECT_EQ(edit.GetWorkingHeading().GetDocId(), "E3");
    EXPECT_TRUE(edit.IsNameAvailable("not 1"));
}

TEST_F(HeadingManager, MovesNeverGoBelowItselfOrTooDeep)
{
    CArRubMan man;
    man.SetTree(&tree);
    man.SetCurrentItem(1);
    man.SetSource(false);
    // Noter may not go under itself (1) or under its descendants (2 and 3); only the root is left.
    EXPECT_FALSE(man.CanMoveTo(1));
    EXPECT_FALSE(man.CanMoveTo(2));
    EXPECT_FALSE(man.CanMoveTo(3));
    EXPECT_TRUE(man.CanMoveTo(0));
    CArRubMan fresh;
    fresh.SetTree(&tree);
    fresh.SetCurrentItem(3);
    fresh.SetSource(false);
    EXPECT_FALSE(fresh.CanMoveTo(3));
    EXPECT_TRUE(fresh.CanMoveTo(2));
    // As a new heading it is no longer the item at index 3, so it may be placed under it.
    fresh.SetSource(true);
    EXPECT_TRUE(fresh.CanMoveTo(3));
    int selected = -1;
    const auto entries = fresh.FillPlaceCombo(2, selected);
    // The root and the three headings give four entries; the end mark is left out.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "Årsredovisning");
    EXPECT_EQ(selected, 2);
}

TEST_F(HeadingManager, ApplyGivesANewOwnDocumentId)
{
    CTestLocations where;
    CReportCtrl ctrl(&where);
    WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"),
                        DefinitionText("\\MALLFIL", "", Heading("A", "Std", "a")));
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    ctrl.GetDataDoc()->GetHeading(0)->m_docId = "E12";
    CArRubMan man;
    man.SetTree(&tree);
    man.SetController(&ctrl);
    man.SetCurrentItem(1);
    man.SetSource(true);
    man.SetTargetParent(1);
    // The two carets separate the Swedish text from the English one.
    man.SetText("Ny not^^New note");
    EXPECT_EQ(man.AddNoteReference(1010), 1);
    // The calls return how many references changed, so adding a duplicate gives 0, as does
    // removing one that is gone.
    EXPECT_EQ(man.AddNoteReference(1010), 0);
    CReportRub target("x");
    man.ApplyToHeading(target);
    // The highest E id in use is E12, so the new heading gets E13. Its level is one below that of
    // its parent Noter: 1 + 1 = 2.
    EXPECT_EQ(target.GetDocId(), "E13");
    EXPECT_EQ(target.GetSwedishText(), "Ny not");
    EXPECT_EQ(target.GetEnglishText(), "New note");
    EXPECT_EQ(target.GetLevel(), 2);
    EXPECT_EQ(target.GetNoteDefinition().GetIdsText(), man.GetWorkingHeading().GetNoteDefinition().GetIdsText());
    EXPECT_EQ(man.RemoveNoteReference(1010), 1);
    EXPECT_EQ(man.RemoveNoteReference(1010), 0);
}

// The return value tells whether the id changed. The digital regime refuses the change; otherwise
// an id that differs only in letter case counts as the same.
TEST_F(HeadingManager, DigitalReportKeepsItsDocumentIds)
{
    closing.SetRegime(2, true, 21);
    CReportRub heading("x");
    heading.m_docId = "S1000";
    EXPECT_FALSE(ApplyDocumentIdRule(heading, "E5"));
    EXPECT_EQ(heading.GetDocId(), "S1000");
    closing.SetRegime(2);
    EXPECT_FALSE(ApplyDocumentIdRule(heading, "s1000"));
    EXPECT_TRUE(ApplyDocumentIdRule(heading, "E5"));
    EXPECT_EQ(heading.GetDocId(), "E5");
}
} // namespace
