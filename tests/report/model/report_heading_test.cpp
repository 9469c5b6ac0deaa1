/*
 * Checks how a heading picks its alternative, makes an active body from it, tracks edits to that
 * body and formats its titles. The regime and company form come from the closing in the test scope
 * and are set before the heading is asked. Most tests build headings through HeadingWith, where an
 * alternative is a template and GetActiveAlt returns a separate body copied from it. Edits are
 * made to that body, and switching alternatives moves an edited body into a single saved slot.
 */
#include <gtest/gtest.h>

#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "tests/report/report_test_support.h"

namespace
{
// One row of settings for an alternative. A regimeMarker of 2 or 3 ties it to K2 or K3, and -1
// leaves it unbound; companyForm 3 is the partnership form in the cases below.
struct CAltShape
{
    const char* name;
    int defaultFlag;
    const char* condition;
    int regimeMarker;
    int companyForm;
    int k2Only;
    int k3Only;
};

std::unique_ptr<CReportRub> HeadingWith(std::initializer_list<CAltShape> shapes)
{
    auto heading = std::make_unique<CReportRub>("Redovisningsprinciper");
    for (const CAltShape& shape : shapes)
    {
        auto alt = std::make_unique<CReportAlt>(shape.name);
        alt->SetDefaultFlag(shape.defaultFlag);
        alt->SetDefaultCondition(shape.condition);
        alt->m_regimeMarker = shape.regimeMarker;
        alt->m_companyForm = shape.companyForm;
        alt->m_k2Only = shape.k2Only;
        alt->m_k3Only = shape.k3Only;
        // Gives each alternative exactly one part, which the part counts in later tests build on.
        alt->InsertNewText(-1);
        heading->AddAlternative(std::move(alt));
    }
    return heading;
}

class ReportHeadingTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(ReportHeadingTest, DefaultAlternativeByRegimeCompanyFormAndCondition)
{
    // Lists the condition texts that count as true; "FALSE" is not among them and fails. An empty
    // condition holds.
    scope.closing.holding = {"HOLDS"};
    // Candidates are the alternatives with the default flag, tried in order, and index 0 is the
    // fallback. K2 differs: with no K2-marked alternative the answer is -1, and a partnership
    // alternative whose condition holds wins over a flagged one. The last case gives 0 for a
    // heading with no alternatives, so the index must be checked against the count before use.
    struct
    {
        const char* what;
        int regime;
        int companyForm;
        std::initializer_list<CAltShape> alts;
        int index;
    } cases[] = {
        {"no default candidate holds: the first", 0, 1,
         {{"A", 0, "", -1, -1, 0, 0}, {"B", 1, "FALSE", -1, -1, 0, 0}}, 0},
        {"first candidate whose condition holds", 0, 1,
         {{"A", 0, "", -1, -1, 0, 0}, {"B", 1, "FALSE", -1, -1, 0, 0}, {"C", 1, "HOLDS", -1, -1, 0, 0}}, 2},
        {"K2 without K2 alternatives: none", 2, 1,
         {{"A", 0, "", -1, -1, 0, 0}, {"B", 0, "", -1, -1, 0, 0}}, -1},
        {"K2 with a K2 alternative but no candidate: the first", 2, 1,
         {{"A", 0, "", -1, -1, 0, 0}, {"B", 0, "", 2, -1, 0, 0}}, 0},
        {"K2 partnership alternative wins without default flag", 2, 3,
         {{"A", 1, "", 2, -1, 0, 0}, {"HB", 0, "HOLDS", 2, 3, 0, 0}}, 1},
        {"K2-only candidate skipped outside K2", 0, 1,
         {{"A", 0, "", -1, -1, 0, 0}, {"K2", 1, "", -1, -1, 1, 0}, {"C", 1, "", -1, -1, 0, 0}}, 2},
        {"K2-only candidate skipped in K3", 3, 1,
         {{"K2", 1, "", -1, -1, 1, 0}, {"K3", 1, "", 3, -1, 0, 1}}, 1},
        {"no alternatives outside K2", 0, 1, {}, 0},
    };
    for (const auto& c : cases)
    {
        // The regime and form are read from the closing, so they must be in place before the index
        // is asked for.
        scope.closing.SetRegime(c.regime);
        scope.closing.m_companyForm = c.companyForm;
        auto heading = HeadingWith(c.alts);
        EXPECT_EQ(heading->DefaultAlternativeIndex(), c.index) << c.what;
    }
}

TEST_F(ReportHeadingTest, K2HeadingWhoseDefaultIsNoK2AlternativeHasNoBody)
{
    scope.closing.SetRegime(2);
    auto heading = HeadingWith({{"A", 0, "", -1, -1, 0, 0}, {"B", 0, "", 2, -1, 0, 0}});
    // The fallback index points at A, which has no K2 marker, so the index alone does not promise
    // a body.
    EXPECT_EQ(heading->DefaultAlternativeIndex(), 0);
    EXPECT_EQ(heading->GetActiveAlt(), nullptr);
}

TEST_F(ReportHeadingTest, ActiveAlternativeIsMadeOnceAndReadingItIsNoChange)
{
    auto heading = HeadingWith({{"A", 0, "", -1, -1, 0, 0}, {"B", 1, "", -1, -1, 0, 0}});
    heading->SetDataFlag(1);
    // Tracking starts before the body is made, so that a change raised by making it would be seen.
    heading->StartTracking();
    CReportAlt* first = heading->GetActiveAlt();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "B");
    // The body is a copy, so editing it leaves the template alternative as it was.
    EXPECT_NE(first, heading->GetAlternative(1));
    EXPECT_EQ(heading->GetActiveAlt(), first);
    // Making the body from the template's default is not an edit.
    EXPECT_FALSE(IsDataTreeChanged());
    EXPECT_FALSE(heading->IsModified());
    // The body tracks: editing it is.
    first->InsertNewText(-1);
    EXPECT_TRUE(IsDataTreeChanged());
    EXPECT_TRUE(heading->IsActiveAltModified());
}

TEST_F(ReportHeadingTest, DefaultWalkDoesNotMarkTheReportChanged)
{
    CReportDoc doc("ArDok.bin");
    doc.AppendHeading(HeadingWith({{"A", 0, "", -1, -1, 0, 0}}));
    // Marking as data and tracking must both come before the walk; otherwise a change would go
    // unnoticed or to the other tree.
    doc.MarkAsData();
    doc.StartTracking();
    CRepVisitorAllData walk;
    walk.VisitDoc(doc);
    EXPECT_FALSE(IsDataTreeChanged());
    // The walk had to make the body to visit it, which is the step that could have raised the
    // flag.
    EXPECT_TRUE(doc.GetHeading(0)->HasActiveAlt());
}

TEST_F(ReportHeadingTest, SwitchingFromAnEditedAlternativeKeepsOneSavedCopy)
{
    auto heading = HeadingWith({{"A", 0, "", -1, -1, 0, 0}, {"B", 0, "", -1, -1, 0, 0}, {"C", 0, "", -1, -1, 0, 0}});
    heading->SetDataFlag(1);
    heading->StartTracking();
    // The body now has two parts, the one from HeadingWith and this one. The edit is what makes
    // the switch to B keep A.
    heading->GetActiveAlt()->InsertNewText(0);
    ASSERT_TRUE(heading->SelectAlternativeByName("B"));
    ASSERT_TRUE(heading->HasSavedAlt());
    EXPECT_EQ(heading->GetSavedAlt()->GetName(), "A");
    EXPECT_EQ(heading->GetSavedAlt()->GetPartCount(), 2);

    heading->GetActiveAlt()->InsertNewText(0);
    // There is one slot, so the edited B pushes out the saved A.
    ASSERT_TRUE(heading->SelectAlternativeAt(2));
    EXPECT_EQ(heading->GetSavedAlt()->GetName(), "B");
    EXPECT_EQ(heading->GetActiveAlt()->GetName(), "C");

    // The saved body becomes active again and the slot is emptied; C is given up.
    heading->RestoreSavedAlt();
    EXPECT_EQ(heading->GetActiveAlt()->GetName(), "B");
    EXPECT_FALSE(heading->HasSavedAlt());
    EXPECT_FALSE(heading->SelectAlternativeByName("X"));
}

TEST_F(ReportHeadingTest, DecoratedTitle)
{
    CReportAlt alt("Alternativ");
    EXPECT_EQ(alt.GetTitle(true), "Alternativ");
    alt.SetTracking(1);
    // Takes effect because tracking is on. The star marks the modified state, and the state flag
    // adds "¤" in front of it.
    alt.SetModified();
    EXPECT_EQ(alt.GetTitle(true), "Alternativ*");
    alt.SetStateFlag(1);
    EXPECT_EQ(alt.GetTitle(true), "Alternativ¤*");
    EXPECT_EQ(alt.GetTitle(false), "Alternativ");
}

TEST_F(ReportHeadingTest, ContentsHeadings)
{
    // A contents heading is recognised by its document id or by its name; either is enough.
    CReportRub byId("X");
    byId.m_docId = "s0040";
    EXPECT_TRUE(byId.IsContentsHeading());
    CReportRub byName("INNEHÅLLSFÖRTECKNING ÅRSTAMRELL");
    EXPECT_TRUE(byName.IsContentsHeading());
    EXPECT_FALSE(byName.IsAutomaticContents());
    // Whether the contents are automatic is told from the alternative's name, so a heading without
    // alternatives is not automatic.
    byName.AddAlternative(std::make_unique<CReportAlt>("Innehåll AUTOMATISK"));
    EXPECT_TRUE(byName.IsAutomaticContents());
    EXPECT_FALSE(CReportRub("Noter").IsContentsHeading());
}

TEST_F(ReportHeadingTest, SubHeadingMovesAndPartInsertion)
{
    CReportRub heading("H");
    for (const char* name : {"A", "B", "C"})
        heading.AddSubHeading(std::make_unique<CReportRub>(name));
    // C is already last, so the call succeeds and the order stays.
    EXPECT_TRUE(heading.MoveSubHeadingDown("C"));
    EXPECT_EQ(heading.GetSubHeading(2)->GetName(), "C");
    EXPECT_FALSE(heading.MoveSubHeadingDown("X"));
    EXPECT_TRUE(heading.MoveSubHeadingUp("B"));
    EXPECT_EQ(heading.GetSubHeading(0)->GetName(), "B");

    CReportAlt alt("A");
    alt.InsertNewTable(0);
    // Both -1 and the current part count mean append, giving table, text, text.
    EXPECT_TRUE(alt.InsertNewText(-1));
    EXPECT_TRUE(alt.InsertNewText(alt.GetPartCount()));
    EXPECT_TRUE(alt.IsTableAt(0));
    EXPECT_TRUE(alt.IsTextAt(1));
    EXPECT_TRUE(alt.IsTextAt(2));
    EXPECT_FALSE(alt.IsTextAt(3));
    // Looks at the first part alone: it is a table, so no text is taken although two follow.
    // Taking the table then removes it and leaves two parts.
    EXPECT_EQ(alt.TakeFirstText(), nullptr);
    EXPECT_NE(alt.TakeFirstTable(), nullptr);
    EXPECT_EQ(alt.GetPartCount(), 2);
}

TEST_F(ReportHeadingTest, NoteCaption)
{
    CReportRub note("Not Redovisningsprinciper");
    note.m_noteFlag = 1;
    note.m_noteNumber = 3;
    // The leading "Not " is cut from the title before the number is put in front, or the word
    // would appear twice.
    EXPECT_EQ(note.GetHeadingText(1), "Not 3  Redovisningsprinciper");
    // This document id keeps the full title and joins it with " - " instead of two spaces.
    note.m_docId = "_NotRapportOmArsredovisningen";
    EXPECT_EQ(note.GetHeadingText(1), "Not 3 - Not Redovisningsprinciper");
    EXPECT_EQ(note.GetHeadingText(0), "Not Redovisningsprinciper");
}

TEST_F(ReportHeadingTest, NoteWithoutNumberCaptionIsItsTitle)
{
    struct SCase
    {
        const char* text;
        const char* docId;
        bool swedish;
        int number;
        const char* caption;
    };
    // With number 0 the prefix is still cut but no number is added. The cut ignores case and
    // follows the language: "Not " in Swedish, "Note " in English. A title without the prefix is
    // left whole.
    const SCase cases[] = {
        {"Not Varulager", "", true, 0, "Varulager"},
        {"not Varulager", "", true, 0, "Varulager"},
        {"Varulager", "", true, 0, "Varulager"},
        {"Note Inventories", "", false, 0, "Inventories"},
        {"Rapport", "_NotRapportOmArsredovisningen", true, 0, "Rapport"},
        // numbered notes keep their number
        {"Varulager", "", true, 1, "Not 1  Varulager"},
        {"Note Inventories", "", false, 12, "Note 12  Inventories"},
        {"Rapport", "_NotRapportOmArsredovisningen", false, 7, "Note 7 - Rapport"},
    };
    for (const SCase& c : cases)
    {
        CReportRub note(c.text);
        note.m_noteFlag = 1;
        note.m_docId = c.docId;
        note.m_noteNumber = c.number;
        EXPECT_EQ(FormatNoteCaption(note, c.text, c.swedish), c.caption) << c.text << " " << c.number;
    }
}

TEST_F(ReportHeadingTest, FindAlternativeByNameFollowsTheRegime)
{
    // The three share a name and differ in regime marker, so the name alone does not identify one.
    // The regime is read at each lookup: 0 finds the unmarked one, 3 the second and 2 the third.
    auto heading = HeadingWith({{"A", 0, "", -1, -1, 0, 0}, {"A", 0, "", 3, -1, 0, 0}, {"A", 0, "", 2, -1, 0, 0}});
    EXPECT_EQ(heading->FindAlternativeByName("A"), heading->GetAlternative(0));
    scope.closing.SetRegime(3);
    EXPECT_EQ(heading->FindAlternativeByName("A"), heading->GetAlternative(1));
    scope.closing.SetRegime(2);
    EXPECT_EQ(heading->FindAlternativeByName("A"), heading->GetAlternative(2));
    EXPECT_EQ(heading->FindAlternativeByName(""), nullptr);
}
} // namespace
