/*
 * Checks the report's basic elements: bilingual texts, change tracking, headings, copying of
 * documents and headings, and the ordering of heading lists. Changes travel from an element to one
 * of two shared flags, for the data tree or the template tree, depending on the element's data
 * flag. Documents and headings own their children through unique_ptr, so the list tests also check
 * who holds a heading after a refused insert or a detach. The document tests build small trees and
 * compare names, indexes or id maps.
 */
#include <gtest/gtest.h>

#include "report/model/report_doc.h"
#include "tests/report/report_test_support.h"

namespace
{
class ReportElementTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(ReportElementTest, SplitAndJoinBilingualTexts)
{
    struct
    {
        const char* text;
        const char* swedish;
        const char* english;
    } cases[] = {
        {"", "", ""},
        {"Bara svenska", "Bara svenska", ""},
        {"Intäkter^^Income", "Intäkter", "Income"},
        {"Slut^^", "Slut", ""},
        {"^^Only English", "", "Only English"},
        {"A^^B^^C", "A", "B^^C"},
    };
    for (const auto& c : cases)
    {
        // Both outputs start filled, so a split that left one untouched would show up as "old".
        // The split is at the first "^^" only, which is why "A^^B^^C" gives "B^^C" as English.
        std::string swedish = "old";
        std::string english = "old";
        SplitBilingualText(c.text, swedish, english);
        EXPECT_EQ(swedish, c.swedish) << c.text;
        EXPECT_EQ(english, c.english) << c.text;
    }
    EXPECT_EQ(JoinBilingualText("", ""), "");
    EXPECT_EQ(JoinBilingualText("Sv", ""), "Sv");
    // The separator is written whenever there is English text, even with no Swedish, so that
    // splitting the result puts "En" back on the English side.
    EXPECT_EQ(JoinBilingualText("", "En"), "^^En");
    EXPECT_EQ(JoinBilingualText("Sv", "En"), "Sv^^En");
}

TEST_F(ReportElementTest, ChangesCountOnlyWhileTrackingAndRaiseTheirTreesFlag)
{
    CRepText text;
    // Tracking is still off, so the call leaves no trace on the element or on either tree.
    text.SetModified();
    EXPECT_FALSE(text.IsModified());
    EXPECT_FALSE(IsDataTreeChanged());
    EXPECT_FALSE(IsTemplateTreeChanged());

    text.SetTracking(1);
    // Set first to show that SetModified clears it.
    text.SetStateFlag(1);
    text.SetModified();
    EXPECT_TRUE(text.IsModified());
    EXPECT_EQ(text.GetStateFlag(), 0);
    EXPECT_TRUE(IsTemplateTreeChanged());
    EXPECT_FALSE(IsDataTreeChanged());

    CRepText data;
    data.SetTracking(1);
    // The data flag decides which tree is raised; without it the change goes to the template tree,
    // as above.
    data.SetDataFlag(1);
    data.SetModified();
    EXPECT_TRUE(IsDataTreeChanged());
    EXPECT_TRUE(data.IsTreeModified());
    // Clears the flag of this element's own tree. The template flag raised by the first text must
    // survive.
    data.ClearTreeModified();
    EXPECT_FALSE(IsDataTreeChanged());
    EXPECT_TRUE(IsTemplateTreeChanged());
}

TEST_F(ReportElementTest, HeadingNameWithTheOldMisspellingIsCorrected)
{
    EXPECT_EQ(CReportRub("UNDERSKRIFER ÅRSSTÄMMOPROTOKOLL").GetName(), "Underskrifter årsstämmoprotokoll");
    // The correction applies to the full heading name and not to the misspelled word on its own.
    EXPECT_EQ(CReportRub("Underskrifer").GetName(), "Underskrifer");
    // An empty name matches nothing, not even another empty name, and names are compared with
    // case.
    EXPECT_FALSE(CReportRub("").HasName(""));
    EXPECT_FALSE(CReportRub("Noter").HasName("noter"));
}

TEST_F(ReportElementTest, TextEqualityTrimsButKeepsCaseAndIgnoresElementName)
{
    CRepTextValues v;
    v.text = "Text^^English";
    v.elementName = "A";
    CRepText a(v);
    // Blanks are trimmed from each language half, so those before "^^" do not count either.
    v.text = "Text  ^^English ";
    v.elementName = "B";
    CRepText trimmedOther(v);
    EXPECT_TRUE(a.IsEqual(trimmedOther));
    v.text = "text^^English";
    EXPECT_FALSE(a.IsEqual(CRepText(v)));
    v.text = "Text^^English";
    v.bold = 1;
    EXPECT_FALSE(a.IsEqual(CRepText(v)));
}

TEST_F(ReportElementTest, CopiedDocumentKeepsFieldsButNoHeadings)
{
    CReportDoc doc("ArDok.bin");
    doc.m_formatVersion = "3";
    doc.m_footerText = "Sidfot";
    doc.GetFieldTable().SetValue("Ort", "Växjö");
    doc.AppendHeading(std::make_unique<CReportRub>("Förvaltningsberättelse"));
    CReportDoc copy(doc);
    // A caller that needs the headings must copy them itself; the constructor brings over the
    // document's own texts and its field table. That table comes out tracking and marked as data,
    // so later edits to it count as changes.
    EXPECT_EQ(copy.GetHeadingCount(), 0);
    EXPECT_EQ(copy.m_formatVersion, "3");
    EXPECT_EQ(copy.m_footerText, "Sidfot");
    EXPECT_EQ(copy.GetFieldTable().GetValue("Ort"), "Växjö");
    EXPECT_EQ(copy.GetFieldTable().GetTracking(), 1);
    EXPECT_EQ(copy.GetFieldTable().GetDataFlag(), 1);
}

// Joins the top headings' names in order, so a whole ordering can be compared as one string.
std::string Names(const CReportDoc& doc)
{
    std::string out;
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
        out += doc.GetHeading(i)->GetName();
    return out;
}

TEST_F(ReportElementTest, MovingTopHeadingsByName)
{
    // Moving down to a target places the heading just before it: A to C gives BACD. Moving up
    // places it just after: D to A gives ADBC. If it already stands there, it still moves one step
    // past the target's side, as A to B gives BACD, and D to C gives ABDC. An empty target also
    // means one step. At the end of the list the call succeeds without moving, while an unknown
    // name or target fails and leaves the order alone.
    struct
    {
        bool down;
        const char* name;
        const char* target;
        bool result;
        const char* order;
    } cases[] = {
        {true, "A", "C", true, "BACD"},  {true, "A", "B", true, "BACD"}, {true, "A", "", true, "BACD"},
        {false, "D", "A", true, "ADBC"}, {false, "D", "C", true, "ABDC"}, {true, "D", "", true, "ABCD"},
        {false, "A", "", true, "ABCD"},  {true, "X", "", false, "ABCD"}, {true, "A", "X", false, "ABCD"},
    };
    for (const auto& c : cases)
    {
        // Each case needs a fresh document, since a move changes the order for good.
        CReportDoc doc("d");
        for (const char* name : {"A", "B", "C", "D"})
            doc.AppendHeading(std::make_unique<CReportRub>(name));
        const bool result = c.down ? doc.MoveHeadingDown(c.name, c.target) : doc.MoveHeadingUp(c.name, c.target);
        EXPECT_EQ(result, c.result) << c.name << " " << c.target;
        EXPECT_EQ(Names(doc), c.order) << c.name << " " << c.target;
    }
}

TEST_F(ReportElementTest, DocumentIdsFollowingAGivenOne)
{
    CReportDoc doc("d");
    const char* ids[] = {"S0010", "S0020", "", "S1000", "S2000"};
    for (const char* id : ids)
    {
        auto heading = std::make_unique<CReportRub>(std::string("H") + id);
        heading->m_docId = id;
        // One heading in the middle gets sub headings, so that the search among notes has
        // something to find.
        if (std::string(id) == "S1000")
        {
            for (const char* sub : {"N1", "N2", ""})
            {
                auto note = std::make_unique<CReportRub>(std::string("Not ") + sub);
                note->m_docId = sub;
                heading->AddSubHeading(std::move(note));
            }
        }
        doc.AppendHeading(std::move(heading));
    }
    CDocIdMap top;
    // The given id is matched without regard to case and is itself left out, as is the heading
    // with an empty id.
    doc.CollectFollowingDocIds(top, "s0020", false);
    EXPECT_EQ(top, (CDocIdMap{{"S1000", "1"}, {"S2000", "1"}}));
    // The index counts every top heading, including the one without an id at position 2, so S1000
    // is at 3.
    EXPECT_EQ(doc.FindFirstHeadingInMap(top), 3);

    CDocIdMap notes;
    // With true the search runs among sub headings, and here an empty id is kept in the map.
    doc.CollectFollowingDocIds(notes, "N1", true);
    EXPECT_EQ(notes, (CDocIdMap{{"N2", "1"}, {"", "1"}}));
}
} // namespace

namespace
{
class ReportListTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(ReportListTest, IndexRulesOfHeadingLists)
{
    CReportDoc doc("d");
    auto a = std::make_unique<CReportRub>("A");
    // The list is empty, so 0 is the one valid position; an index beyond the count is refused.
    EXPECT_FALSE(doc.InsertHeading(1, std::move(a)));
    ASSERT_NE(a, nullptr); // refused: the caller keeps it
    EXPECT_TRUE(doc.InsertHeading(0, std::move(a)));
    doc.AppendHeading(std::make_unique<CReportRub>("B"));
    EXPECT_EQ(doc.IndexOfHeadingByName("B"), 1);
    EXPECT_EQ(doc.GetHeading(2), nullptr);
    EXPECT_FALSE(doc.RemoveHeadingAt(2));
    EXPECT_EQ(doc.DetachHeadingAt(-1), nullptr);
    auto detached = doc.DetachHeadingAt(0);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetName(), "A");
    // A detached heading belongs to the caller and is no longer found in the list, so removing it
    // fails without touching it.
    EXPECT_FALSE(doc.RemoveHeading(detached.get()));
    EXPECT_TRUE(doc.RemoveHeading(doc.GetHeading(0)));
    EXPECT_EQ(doc.GetHeadingCount(), 0);

    CRepRubIter iter = detached->GetSubHeadingIterator();
    EXPECT_EQ(iter.First(), nullptr);
    detached->AddSubHeading(std::make_unique<CReportRub>("A1"));
    detached->AddSubHeading(std::make_unique<CReportRub>("A2"));
    // A new iterator is taken after the additions and stands on the first sub heading without a
    // call to First.
    iter = detached->GetSubHeadingIterator();
    EXPECT_EQ(iter.Current()->GetName(), "A1");
    EXPECT_EQ(iter.Next()->GetName(), "A2");
    EXPECT_EQ(iter.Next(), nullptr);
    EXPECT_FALSE(iter.IsValid());
}

TEST_F(ReportListTest, CopiedHeadingTakesItsSubHeadingsOnRequest)
{
    CReportRub source("Noter");
    source.m_status = 2;
    source.m_noteNumber = 4;
    source.m_caption = "Not 4  Noter";
    for (const char* name : {"N1", "N2"})
        source.AddSubHeading(std::make_unique<CReportRub>(name));
    source.AddAlternative(std::make_unique<CReportAlt>("alt"));
    // Makes the active body, so that there is one for the copies to carry over.
    source.GetActiveAlt();

    // Status and caption fall back to 0 and empty in the copy, while the note number, alternatives
    // and active body come along.
    CReportRub flat(source, false);
    EXPECT_EQ(flat.GetSubHeadingCount(), 0);
    EXPECT_EQ(flat.m_status, 0);
    EXPECT_EQ(flat.m_caption, "");
    EXPECT_EQ(flat.m_noteNumber, 4);
    EXPECT_TRUE(flat.HasActiveAlt());
    EXPECT_EQ(flat.GetAlternativeCount(), 1);

    CReportRub deep(source, true);
    EXPECT_EQ(deep.GetSubHeadingCount(), 2);
    // The third argument limits the copy to that one sub heading.
    CReportRub one(source, true, source.GetSubHeading(1));
    ASSERT_EQ(one.GetSubHeadingCount(), 1);
    EXPECT_EQ(one.GetSubHeading(0)->GetName(), "N2");
}
} // namespace
