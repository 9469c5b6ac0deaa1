#include "report/editor/note_link.h"

#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

#include <gtest/gtest.h>

namespace
{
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
    AddTemplateRows(rows, balance, false, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text, "Varulager  m.m.");
    EXPECT_TRUE(rows[0].enabled);
    std::vector<CNoteLinkRow> all;
    AddTemplateRows(all, balance, true, false);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FALSE(all[0].enabled);

    CReportRub note("Not 3 Varulager");
    note.m_noteFlag = 1;
    note.GetNoteDefinition().AddReference(5);
    note.GetNoteDefinition().AddReference(99); // a row that is not listed stays
    EXPECT_EQ(ShowNoteLinks(rows, note), 2);
    rows[2].checked = false;
    rows[1].checked = true;
    EXPECT_TRUE(ApplyNoteLinks(rows, note));
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(2));
    EXPECT_FALSE(note.GetNoteDefinition().HasReference(5));
    EXPECT_TRUE(note.GetNoteDefinition().HasReference(99));
    EXPECT_FALSE(ApplyNoteLinks(rows, note));
}

TEST(NoteLink, DigitalFilingNeedsANoteHeading)
{
    CReportRub plain("Varulager");
    CReportRub lower("not 4 Skulder");
    EXPECT_TRUE(MayMakeNumberedNote(plain, false));
    EXPECT_FALSE(MayMakeNumberedNote(plain, true));
    EXPECT_TRUE(MayMakeNumberedNote(lower, true));
}
