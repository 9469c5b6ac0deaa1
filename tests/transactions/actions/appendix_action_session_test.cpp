/*
 * Follows one appendix's actions through an editing session: an account is linked, a template is
 * picked, cells are typed, and the result is accepted into the closing's store. The session edits
 * a working copy, so the closing stays as it was until Accept. The closing already holds another
 * appendix's action, which influences new numbers but must survive the exchange.
 */
#include "transactions/actions/appendix_action_session.h"

#include <gtest/gtest.h>

#include "tests/util/file/temp_folder_fixture.h"

namespace
{
class AppendixActionsTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because WriteFile below needs its temporary folder.
        CTempFolderTest::SetUp();
        // The template is OEM text on disk (0x84 ä, 0x94 ö).
        templatePath = WriteFile("BilAtgD.mal", "#ATG\r\n#NR 19\r\n#KONTOI \"1900-1999\"\r\n#SORTORDER 1900\r\n"
                                                "#TEXTSTART \"St\x84m av kassa och bank\"\r\n#TEXTSLUT\r\n#SLUT\r\n"
                                                "#ATG\r\n#NR 24\r\n#KONTOI \"2400-2499\"\r\n#SORTORDER 2400\r\n"
                                                "#TEXTSTART \"St\x84m av leverant\x94rsskulderna\"\r\n#TEXTSLUT\r\n#SLUT\r\n");
        // Another appendix's action, numbered up to 10007, sorted up to 10400.
        auto other = std::make_unique<CAtgardPost>();
        other->number = 10007;
        other->sortOrder = 10400;
        other->code = 55;
        other->text = "Annan bilaga";
        closing.AddPost(std::move(other));
        editor.signature = "EB";
        editor.today = CPDateEx(2025, 3, 14);
        editor.blockId = 12;
    }
    std::string templatePath;
    CBilageAtgardHanterare closing;
    CActionEditor editor;
};

TEST_F(AppendixActionsTest, EditsStayInTheWorkingCopyUntilAccepted)
{
    CAppendixActionSession session(closing, 12, templatePath);
    EXPECT_TRUE(session.HasNoActions());
    EXPECT_FALSE(session.CanPick()) << "no account linked yet";
    // 1930 lies within 1900-1999, so the first template becomes available to appendix 12; the
    // 2400-2499 one does not.
    session.AssignAccount(1930);
    ASSERT_TRUE(session.CanPick());
    CBilageAtgardHanterare& working = session.Working();
    working.MarkChosenTemplates();
    // Marking comes before the choice: it sets the state of templates already used, and 1 then
    // picks this one for AddChosenTemplates.
    working.GetTemplateForAppendix(12, 0)->choice = 1;
    working.AddChosenTemplates();
    // One action plus the empty row where a new one is typed.
    EXPECT_EQ(session.GetRowCount(), 2);
    EXPECT_EQ(AppendixActionCellText(working, 12, 0, kColText), "Stäm av kassa och bank");

    // A user action in the empty row: numbers and sort orders over the store.
    ASSERT_TRUE(StoreAppendixActionCell(working, 12, 1, kColText, "Kontrollera kassaboken", editor));
    const CAtgardPost& added = *working.GetPostForAppendix(12, 1);
    // Counted over the whole store, other appendices included: 10007 + 1 for the number and 10400
    // + 100 for the sort order.
    EXPECT_EQ(added.number, 10008);
    EXPECT_EQ(added.sortOrder, 10500);
    EXPECT_EQ(added.code, 12);
    // Ticking ready also fills in the date, taken from editor.today.
    ASSERT_TRUE(StoreAppendixActionCell(working, 12, 0, kColReady, "1", editor));
    EXPECT_EQ(AppendixActionCellText(working, 12, 0, kColDate), "2025-03-14");
    EXPECT_FALSE(StoreAppendixActionCell(working, 12, 0, kColDate, "fel", editor));
    EXPECT_FALSE(session.RemoveRow(2)) << "the empty row removes nothing";

    EXPECT_EQ(closing.CountPostsForAppendix(12), 0) << "nothing reached the closing yet";
    const auto print = AppendixPrintCopy(working, 12);
    EXPECT_EQ(print->GetCount(), 2);
    session.Accept(closing);
    // Both edited actions arrive, and the one with code 55 is still there.
    EXPECT_EQ(closing.CountPostsForAppendix(12), 2);
    EXPECT_EQ(closing.CountPostsForAppendix(55), 1);
}
}
