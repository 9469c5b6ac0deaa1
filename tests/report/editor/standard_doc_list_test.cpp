/*
 * Tests the list of standard documents a user can tick: how its lines are made from a comparison
 * tree, how one tick changes others, how a line is searched for and when creation is refused. A
 * line carries its level, and the lines below it with deeper levels are its sub-lines, so the
 * order of the vector matters. CStandardDocContext switches rules on, which is why several tests
 * repeat a call with a default context. Chosen lines are finally marked back in the tree through
 * the item index each of them holds.
 */
#include "report/editor/standard_doc_list.h"

#include "report/ctrl/rep_diff_doc.h"
#include "report/editor/ar_s_tree.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
// Builds a line whose name equals its id, so a test can search by name or apply rules by id with
// the same text.
CStandardDocLine Line(const std::string& id, int level, bool present = false, bool checked = false)
{
    CStandardDocLine line;
    line.id = id;
    line.name = id;
    line.level = level;
    line.present = present;
    // A document already in the report counts as checked, as it does in the lines made from a
    // tree.
    line.checked = checked || present;
    return line;
}

std::vector<bool> Checks(const std::vector<CStandardDocLine>& lines)
{
    std::vector<bool> checks;
    for (const auto& line : lines)
        checks.push_back(line.checked);
    return checks;
}
} // namespace

TEST(StandardDocList, LinesOfTheTreeCarryPresenceConditionAndItem)
{
    // Template: Noter { Not Personal (condition "ja") }, present only the notes.
    CReportRub notes("Noter"), staff("Not Personal");
    notes.m_docId = "S1000";
    staff.m_docId = "NotPersonal";
    staff.SetDefaultCondition("ja");
    auto alt = std::make_unique<CReportAlt>("Standard");
    // The copy must be taken before alt is moved into staff below, since alt is null after that.
    notes.AddAlternative(std::make_unique<CReportAlt>(*alt));
    staff.AddAlternative(std::move(alt));
    CRepDiffDoc comparison;
    CRepDiffRub* top = comparison.AddItem();
    top->m_heading = &notes;
    // Found makes the notes line present; the child is marked missing instead and becomes a line
    // that can still be chosen.
    top->m_found = 1;
    CRepDiffRub* child = top->AddChild();
    child->m_heading = &staff;
    child->m_parent = top;
    child->m_missing = 1;
    CArSTree tree;
    tree.Build(comparison, 0);

    // Holds for "ja" alone, so conditionHolds on the second line can only come from the condition
    // set on staff.
    class CYes : public CNeutralReportClosing
    {
    public:
        bool TestCondition(const std::string& c) override { return c == "ja"; }
    } closing;
    const std::vector<CStandardDocLine> lines = StandardDocLinesOfTree(tree, closing);
    // Stops the test if the count is wrong, because both lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].present);
    EXPECT_TRUE(lines[0].checked);
    EXPECT_FALSE(lines[1].present);
    EXPECT_TRUE(lines[1].conditionHolds);
    EXPECT_EQ(lines[1].level, 2);
    // The item is the line's index in the tree, the same number that IsChosen takes further down.
    EXPECT_EQ(lines[1].item, 1);
    EXPECT_EQ(StandardDocLineText(lines[1]), "\xC2\xA0      Not Personal");

    // The checked new line marks its item and its parent for the template.
    std::vector<CStandardDocLine> chosen = lines;
    chosen[1].checked = true;
    // The result tells whether a line that is not yet present is checked. Marking item 1 also
    // marks item 0, its parent.
    EXPECT_TRUE(MarkChosenStandardDocs(chosen, tree));
    EXPECT_TRUE(tree.IsChosen(1));
    EXPECT_TRUE(tree.IsChosen(0));
    chosen[1].checked = false;
    EXPECT_FALSE(MarkChosenStandardDocs(chosen, tree)); // the present line is no choice
}

TEST(StandardDocList, CheckRules)
{
    // The default context has neither digital reports nor digital filing, so just the general
    // rules apply.
    CStandardDocContext plain;
    std::string refusal;
    // A document in the report stays checked.
    std::vector<CStandardDocLine> lines = {Line("S1000", 1, true), Line("NotA", 2), Line("NotA1", 3),
                                           Line("NotB", 2)};
    // A refused change returns false, fills in the message and leaves the check as it was.
    EXPECT_FALSE(ChangeStandardDocCheck(lines, 0, false, plain, refusal));
    EXPECT_EQ(refusal, "Du kan inte ta bort skapade standarddokument i dialogen.");
    EXPECT_TRUE(lines[0].checked);
    // Checking a sub-line checks its own sub-lines (the parents are there).
    EXPECT_TRUE(ChangeStandardDocCheck(lines, 1, true, plain, refusal));
    // NotA1 at level 3 follows NotA; NotB at level 2 ends that section and is left alone.
    EXPECT_EQ(Checks(lines), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(ChangeStandardDocCheck(lines, 1, false, plain, refusal));
    EXPECT_EQ(Checks(lines), (std::vector<bool>{true, false, false, false}));

    // Digital filing keeps the mandatory ones.
    CStandardDocContext filing;
    filing.regime = 3;
    filing.digital = true;
    filing.digitalFiling = true;
    std::vector<CStandardDocLine> required = {Line("NoterAbstract", 1, false, true)};
    // This line is not present in the report, so it is the filing context that refuses here, with
    // a message of its own.
    EXPECT_FALSE(ChangeStandardDocCheck(required, 0, false, filing, refusal));
    EXPECT_EQ(refusal, "Dokumentet är obligatoriskt och får inte tas bort.");
    EXPECT_TRUE(required[0].checked);

    // Provision pairs follow each other in a digital report.
    std::vector<CStandardDocLine> pairs = {Line("OvrigaAvsattningar", 1), Line("OvrigaAvsattningar_Typ_0", 2),
                                           Line("OvrigaAvsattningar_Table_0", 2)};
    EXPECT_TRUE(ChangeStandardDocCheck(pairs, 1, true, filing, refusal));
    // Checking Typ_0 brings its partner Table_0 and the level 1 line above them.
    EXPECT_EQ(Checks(pairs), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(ChangeStandardDocCheck(pairs, 2, false, filing, refusal));
    // Unchecking either half removes the other, and the line above goes too once neither is left.
    EXPECT_EQ(Checks(pairs), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(ChangeStandardDocCheck(pairs, 1, true, plain, refusal)); // no pairs outside digital reports
    // With the plain context the line above is still checked, but Table_0 stays as it was.
    EXPECT_EQ(Checks(pairs), (std::vector<bool>{true, true, false}));
}

TEST(StandardDocList, SearchWrapsAndTheDispositionNeedsItsDocument)
{
    std::vector<CStandardDocLine> lines = {Line("Not Personal", 1), Line("Förvaltning", 1), Line("Noter", 1),
                                           Line("Underskrifter", 1)};
    // The last line does not contain "not", so the search goes on from the top and finds "Not
    // Personal".
    EXPECT_EQ(FindStandardDocLine(lines, "not", 3), 0); // wraps to the top
    // Case is ignored, and the search runs onward from the given place: "Noter" at 2 is found
    // before "Not Personal" at 0.
    EXPECT_EQ(FindStandardDocLine(lines, "NOT", 1), 2);
    // An empty search text matches nothing, rather than the first line.
    EXPECT_EQ(FindStandardDocLine(lines, "", 0), -1);
    EXPECT_EQ(FindStandardDocLine(lines, "saknas", 0), -1);

    CStandardDocContext k3;
    k3.regime = 3;
    k3.digital = true;
    std::vector<CStandardDocLine> disposition = {Line("Resultatdisposition_Forvaltningsberattelse", 1),
                                                 Line("Resultatdisposition_Not", 2, false, true)};
    // Only the first 26 bytes are compared, enough to tell which refusal it is without fixing the
    // whole text.
    EXPECT_EQ(StandardDocCreateRefusal(disposition, k3).substr(0, 26), "\"Noten Resultatdisposition");
    disposition[0].checked = true;
    EXPECT_EQ(StandardDocCreateRefusal(disposition, k3), "");
    // Restores the combination refused above, so that the context is the only difference in the
    // last check.
    disposition[0].checked = false;
    EXPECT_EQ(StandardDocCreateRefusal(disposition, CStandardDocContext()), "");
}
