/*
 * Exercises the models behind the report editor without a window: note numbering, the note choice
 * list, column widths, the selection list and the control that tracks the chosen heading. Apart
 * from the column width test, each test builds the small document from NoteDoc() and hands its raw
 * pointer to the class under test. Headings are compared by address, which still holds after one
 * is detached and inserted elsewhere in the same document. Numbers and node lists do not follow
 * such a move by themselves; Renumber() or RefreshDocumentNodes() is called after it.
 */
#include "report/editor/ar_ctrl.h"
#include "report/editor/ar_sel.h"
#include "report/editor/column_widths.h"
#include "report/editor/rep_not_man.h"

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
// The docId matters as much as the note flag: a note without one, like N4 below, is numbered but
// does not appear in the note choice list.
std::unique_ptr<CReportRub> Heading(const std::string& name, bool note, const std::string& docId = "")
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->m_noteFlag = note ? 1 : 0;
    heading->m_docId = docId;
    return heading;
}

// Doc: A (no note) { N1 note { N2 note } }, N3 note, B { C, N4 note }.
std::unique_ptr<CReportDoc> NoteDoc()
{
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    auto a = Heading("A", false);
    auto n1 = Heading("Not Redovisningsprinciper", true, "S3000");
    n1->AddSubHeading(Heading("Not Inre", true, "S3001"));
    a->AddSubHeading(std::move(n1));
    doc->AppendHeading(std::move(a));
    auto n3 = Heading("Not Anställda", true, "S3100");
    // N3 and N4 both refer to id 77, so a lookup for that id has to return two note numbers.
    n3->GetNoteDefinition().AddReference(77);
    doc->AppendHeading(std::move(n3));
    auto b = Heading("B", false);
    b->AddSubHeading(Heading("C", false));
    auto n4 = Heading("Not Skulder", true);
    n4->GetNoteDefinition().AddReference(77);
    b->AddSubHeading(std::move(n4));
    doc->AppendHeading(std::move(b));
    return doc;
}
} // namespace

TEST(RepNotMan, NumbersNotesPreOrderAcrossTheDocument)
{
    auto doc = NoteDoc();
    CRepNotMan notes;
    // Without a document, renumbering is allowed and leaves the list of notes empty.
    notes.Renumber();
    EXPECT_TRUE(notes.GetNoteHeadings().empty());
    notes.SetDocument(doc.get());
    notes.Renumber();
    ASSERT_EQ(notes.GetNoteHeadings().size(), 4u);
    CReportRub* n1 = doc->GetHeading(0)->GetSubHeading(0);
    // Numbers follow a depth-first walk, parent before child: N1 gets 1, its child N2 gets 2, N3
    // gets 3 and N4 inside B gets 4. A is no note and keeps 0.
    EXPECT_EQ(n1->m_noteNumber, 1);
    EXPECT_EQ(n1->GetSubHeading(0)->m_noteNumber, 2);
    EXPECT_EQ(doc->GetHeading(1)->m_noteNumber, 3);
    EXPECT_EQ(doc->GetHeading(2)->GetSubHeading(1)->m_noteNumber, 4);
    EXPECT_EQ(doc->GetHeading(0)->m_noteNumber, 0);
    EXPECT_EQ(notes.CollectNotesForId(77), (std::vector<unsigned>{3, 4}));
    EXPECT_EQ(notes.NoteNumbersText(77), "3, 4");
    EXPECT_TRUE(notes.CollectNotesForId(5).empty());

    // A note moved to the front takes number 1 at the next request.
    doc->InsertHeading(0, doc->DetachHeadingAt(1));
    notes.Renumber();
    EXPECT_EQ(doc->GetHeading(0)->m_noteNumber, 1);
    EXPECT_EQ(n1->m_noteNumber, 2);
}

TEST(RepNotMan, NoteChoiceListHasEmptyEntryAndSeparator)
{
    auto data = NoteDoc();
    CReportDoc templateDoc("Mall");
    const std::vector<CNoteChoice> list = BuildNoteChoiceList(data.get(), &templateDoc);
    // The template document has no headings, so nothing follows the separator. With two null
    // documents the empty entry and the separator still remain, which gives the size 2 below.
    ASSERT_EQ(list.size(), 5u); // empty, three notes with ids, separator
    EXPECT_EQ(list.front(), CNoteChoice());
    EXPECT_EQ(list[1].value, "S3000");
    EXPECT_EQ(list[3].value, "S3100");
    EXPECT_EQ(list.back(), (CNoteChoice{kNoteListSeparator, ""}));
    EXPECT_EQ(BuildNoteChoiceList(nullptr, nullptr).size(), 2u);
}

TEST(ColumnWidths, Normalise)
{
    constexpr int T = 63040, N = 63041, N1 = 63080;
    // Widths are percentages. In the first row each 63041 column takes 17 and the text column the
    // rest, 100 - 2 * 17 = 66. A single zero among the widths makes the whole row be worked out
    // again, so the 50 in the third case is lost.
    const struct
    {
        std::vector<int> types;
        std::vector<int> widths;
        int regime;
        bool digital;
        std::vector<int> expected;
    } cases[] = {
        {{T, N, N}, {0, 0, 0}, 0, false, {66, 17, 17}},
        {{T, T, T, T}, {0, 0, 0, 0}, 0, false, {25, 25, 25, 25}},
        {{T, N, N}, {50, 0, 0}, 0, false, {66, 17, 17}},
        {{T, N, N}, {50, 30, 30}, 0, false, {50, 30, 30}},          // all set: untouched
        {{T, N, N, N, N}, {0, 0, 0, 0, 0}, 2, true, {40, 15, 15, 15, 15}},
        {{T, N, N, N, N}, {0, 0, 0, 0, 0}, 0, true, {32, 17, 17, 17, 17}}, // digital needs a regime
        {{T, N, N, N, N, N1}, {0, 0, 0, 0, 0, 0}, 3, true, {35, 13, 13, 13, 13, 13}},
        {std::vector<int>(12, N), std::vector<int>(12, 0), 3, true, std::vector<int>(12, 8)},
        {{T, N, N, N, N, N, N}, {0, 0, 0, 0, 0, 0, 0}, 0, false, {10, 5, 17, 17, 17, 17, 17}}, // 112: the first column wider than 12 gives it up
    };
    for (const auto& c : cases)
    {
        std::vector<int> widths = c.widths;
        // The vector is changed in place, so each case works on a copy. The last case ends as 10 +
        // 5 + 5 * 17 = 100.
        NormaliseColumnWidths(widths, c.types, c.regime, c.digital);
        EXPECT_EQ(widths, c.expected);
    }
}

TEST(ARSel, CollectsTopLevelDocumentsUnselected)
{
    CARSel selection;
    EXPECT_TRUE(selection.CollectDocuments(nullptr));
    EXPECT_EQ(selection.GetCount(), 0);
    auto doc = NoteDoc();
    EXPECT_TRUE(selection.CollectDocuments(doc.get()));
    // Collecting a second time replaces the entries: the count stays 3 and does not become 6.
    EXPECT_TRUE(selection.CollectDocuments(doc.get()));
    ASSERT_EQ(selection.GetCount(), 3);
    EXPECT_EQ(selection.GetEntry(0)->heading, doc->GetHeading(0));
    EXPECT_EQ(selection.GetEntry(2)->heading, doc->GetHeading(2));
    EXPECT_FALSE(selection.IsSelected(doc->GetHeading(1)));
    selection.SelectAll(true);
    EXPECT_TRUE(selection.IsSelected(doc->GetHeading(1)));
}

TEST(ArCtrl, SelectsDocumentsWithoutChangingTheReport)
{
    auto doc = NoteDoc();
    CReportRub* note = doc->GetHeading(1);
    auto alt = std::make_unique<CReportAlt>("Standard");
    alt->AddText(std::make_unique<CRepText>());
    alt->AddTable(std::make_unique<CRepTabell>(0));
    note->AddAlternative(std::move(alt));
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    // The nodes are the seven headings in document order, A, N1, N2, N3, B, C, N4, with depth
    // counted from 0. Node 2 is therefore N2 at depth 2, and its top-level heading is A.
    ASSERT_EQ(ctrl.GetNodeCount(), 7);
    EXPECT_EQ(ctrl.GetNode(2)->depth, 2);
    ASSERT_TRUE(ctrl.SelectNode(2));
    EXPECT_EQ(ctrl.GetTopLevelHeading(), doc->GetHeading(0));
    // Index 7 is one past the end; the refusal leaves the earlier selection in place.
    EXPECT_FALSE(ctrl.SelectNode(7));
    EXPECT_EQ(ctrl.GetSelectedNode(), 2);

    ASSERT_TRUE(ctrl.SelectNode(3));
    EXPECT_EQ(ctrl.GetSelectedHeading(), note);
    EXPECT_EQ(ctrl.GetPartCount(), 2);
    EXPECT_NE(ctrl.GetTextPart(0), nullptr);
    EXPECT_NE(ctrl.GetTablePart(1), nullptr);
    EXPECT_EQ(ctrl.GetTablePart(0), nullptr);
    EXPECT_FALSE(note->HasActiveAlt()); // looking made nothing
    ASSERT_NE(ctrl.MakeCurrentAltOwn(), nullptr);
    EXPECT_TRUE(note->HasActiveAlt());

    EXPECT_EQ(ctrl.GetNoteNumbersText(77), "3, 4");
    doc->InsertHeading(0, doc->DetachHeadingAt(1));
    // The selection follows the heading and not the index: the note was node 3 and is now first.
    // Its number goes from 3 to 1, while N4 keeps 4.
    ctrl.RefreshDocumentNodes();
    EXPECT_EQ(ctrl.GetSelectedHeading(), note);
    EXPECT_EQ(ctrl.GetNoteNumbersText(77), "1, 4");
}
