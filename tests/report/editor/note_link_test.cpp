/*
 * Checks how a note is linked to rows of the balance sheet and income statement. Template nodes
 * are turned into rows with a check box, ShowNoteLinks() ticks those the note refers to, and
 * ApplyNoteLinks() writes the ticks back as references. References are row ids, so they do not
 * depend on a row's position in the list. The later tests cover the choice of income statement
 * rows and the one-line summary of a note's links.
 */
#include "report/editor/note_link.h"

#include "report/model/rep_not_def.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

#include "tests/report/report_test_support.h"

#include <gtest/gtest.h>

namespace
{
// Fills in just the fields that the row builder is tested on; the list takes ownership of the
// node.
void AddRow(CBrRrTreeNodePtrList& list, int kind, int id, const std::string& text, int noContent = 0)
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_noContent = noContent;
    list.Append(std::move(row));
}
} // namespace

TEST(NoteLink, OffersHeadingsAndSumsAndWritesChecksBack)
{
    CBrRrTreeNodePtrList balance;
    AddRow(balance, kNodeRoot, 1, "TILLGÅNGAR");
    AddRow(balance, kNodeFolder, 2, "Varulager\r\nm.m.");
    AddRow(balance, kNodeDocument, 3, "1400 Lager");
    AddRow(balance, kNodeSum, 4, "");
    AddRow(balance, kNodeSum, 5, "Summa tillgångar");
    AddRow(balance, kNodeFolder, 6, "Tomt", 1);
    AddRow(balance, kNodeEnd, 7, "");
    AddRow(balance, kNodeFolder, 8, "efter slut");

    std::vector<CNoteLinkRow> rows;
    // Three of the eight nodes remain: 1, 2 and 5. The document node, the sum without text and the
    // node marked as having no content are skipped, and the end node stops the walk, so node 8 is
    // never reached.
    AddTemplateRows(rows, balance, false, true);
    ASSERT_EQ(rows.size(), 3u);
    // The carriage return and the line feed each become a space, hence two spaces.
    EXPECT_EQ(rows[1].text, "Varulager  m.m.");
    EXPECT_TRUE(rows[0].enabled);
    std::vector<CNoteLinkRow> all;
    // With the two flags swapped the node without content is listed as well, giving four rows, and
    // the root row is shown but cannot be ticked.
    AddTemplateRows(all, balance, true, false);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FALSE(all[0].enabled);

    CReportRub note("Not 3 Varulager");
    note.m_noteFlag = 1;
    note.GetNoteDefinition().AddReference(5);
    note.GetNoteDefinition().AddReference(99); // a row that is not listed stays
    EXPECT_EQ(ShowNoteLinks(rows, note), 2);
    // Row id 5 sits at index 2 and row id 2 at index 1, so the note swaps reference 5 for 2.
    rows[2].checked = false;
    rows[1].checked = true;
    EXPECT_TRUE(ApplyNoteLinks(rows, note));
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(2));
    EXPECT_FALSE(note.GetNoteDefinition().HasReference(5));
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(99));
    // Applying the same ticks again changes nothing and returns false.
    EXPECT_FALSE(ApplyNoteLinks(rows, note));
}

TEST(NoteLink, DigitalFilingNeedsANoteHeading)
{
    CReportRub plain("Varulager");
    CReportRub lower("not 4 Skulder");
    EXPECT_TRUE(MayMakeNumberedNote(plain, false));
    EXPECT_FALSE(MayMakeNumberedNote(plain, true));
    // The heading has to begin with the word for note, but lower case is accepted. Without digital
    // filing the wording does not matter.
    EXPECT_TRUE(MayMakeNumberedNote(lower, true));
}

namespace
{
// Puts a minus sign before a disabled row, so one list of strings checks text, order and state
// together.
std::vector<std::string> Texts(const std::vector<CNoteLinkRow>& rows)
{
    std::vector<std::string> texts;
    for (const CNoteLinkRow& row : rows)
        texts.push_back((row.enabled ? "" : "-") + row.text);
    return texts;
}
} // namespace

// The link list: the balance sheet with its first level checkable, then the
// income statement (first level disabled) or, presented by function, the
// disabled heading and the function-divided rows.
TEST(NoteLink, RowsFollowTheIncomeStatementPresentation)
{
    CBrRrTreeNodePtrList balance;
    AddRow(balance, kNodeRoot, 1, "TILLGÅNGAR");
    AddRow(balance, kNodeFolder, 2, "Varulager");
    AddRow(balance, kNodeEnd, 3, "");
    CBrRrTreeNodePtrList income;
    AddRow(income, kNodeRoot, 11, "RÖRELSENS INTÄKTER");
    AddRow(income, kNodeSum, 12, "Summa intäkter");
    AddRow(income, kNodeEnd, 13, "");
    const std::vector<std::pair<int, std::string>> byFunction = {{2000000001, "Nettoomsättning"},
                                                                 {2000000002, "Kostnad för\r\nsålda varor"}};
    const struct
    {
        int form;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {"TILLGÅNGAR", "Varulager", "-RÖRELSENS INTÄKTER", "Summa intäkter"}},
        {2, {"TILLGÅNGAR", "Varulager", "-RÖRELSENS INTÄKTER", "Summa intäkter"}},
        {1, {"TILLGÅNGAR", "Varulager", "-FUNKTIONSINDELAD RESULTATRAPPORT", "Nettoomsättning",
             "Kostnad för  sålda varor"}},
    };
    for (const auto& c : cases)
    {
        const std::vector<CNoteLinkRow> rows = NoteLinkRows(balance, income, true, c.form, byFunction);
        EXPECT_EQ(Texts(rows), c.texts) << c.form;
        if (c.form == 1)
        {
            // A function row keeps the id it was passed in with, which is what a reference would
            // store.
            EXPECT_EQ(rows.back().id, 2000000002);
        }
    }
}

// The document dialog's line of linked rows: each reference's row text,
// line breaks left out, joined by ", "; a reference to no row is skipped.
TEST(NoteLink, LinkedRowsAsOneLine)
{
    CFakeReportClosing closing;
    closing.rows = {{2, "@Varulager"}};
    // Declared after closing, so it is destroyed first and the installed pointer does not outlive
    // its object.
    CScopedReportClosing installed(&closing);
    CBrRrTreeNodePtrList balance;
    AddRow(balance, kNodeRoot, 1, "TILLGÅNGAR");
    AddRow(balance, kNodeFolder, 2, "Varulager\r\nm.m.");
    AddRow(balance, kNodeSum, 5, "Summa tillgångar");
    AddRow(balance, kNodeEnd, 7, "");
    CBrRrTreeNodePtrList income;
    AddRow(income, kNodeSum, 12, "Årets resultat");
    AddRow(income, kNodeEnd, 13, "");
    const std::vector<CNoteLinkRow> rows = NoteLinkRows(balance, income, true, 0, {});

    CReportRub note("Not 3 Varulager");
    CRepNotDef& definition = note.GetNoteDefinition();
    // The names text mixes a name and plain row numbers. The installed closing resolves @Varulager
    // to row 2, so Synchronize() gives the references 2, 12, 99 and 5.
    definition.SetNamesText("@Varulager, 12, 99, 5");
    definition.Synchronize();
    ASSERT_EQ(definition.GetReferenceCount(), 4);
    // The order is that of the references and not of the rows: 12 comes before 5. Row 99 does not
    // exist and is dropped without leaving an extra comma, and the double space in the first text
    // is reduced to one.
    EXPECT_EQ(NoteLinkRowTexts(definition, rows), "Varulager m.m., Årets resultat, Summa tillgångar");
    definition.Clear();
    EXPECT_EQ(NoteLinkRowTexts(definition, rows), "");
}
