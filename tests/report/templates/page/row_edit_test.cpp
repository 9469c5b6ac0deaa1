// Creating and changing template rows: placement, the sum row of a new
// heading, the checks that refuse an OK without leaving a row behind, and
// base accounts that another row already holds.

#include "report/templates/page/row_edit.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "tests/util/file/scripted_presenter.h"

using namespace tpl_test;

namespace
{
// Account 1930 is held twice from the start, inside 1910..1939 on row 12 and by itself on row 13.
// Tests that change either row's intervals must either expect the question about duplicates or
// choose intervals that avoid it.
const char kBalanceSheet[] =
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Omsättningstillgångar\r\n#ID 11\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 12\r\n#NIVÅ 2\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar\r\n#ID 13\r\n#NIVÅ 2\r\n#INTERVALL 1510..1519,1930\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 16\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";

struct Page
{
    // The shared state gets its accounts before the template is read, and the editor is created
    // once the rows are in place. No accounts are added, so the row counts below concern template
    // rows.
    Page()
    {
        BrRr().accounts = &accounts;
        BrRr().showAllRows = true;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        editor = std::make_unique<CBrRrMallEditor>(true);
        editor->ExpandAll();
    }
    // Looks the row up by id at the time of the call, so a test can check a row after an Apply
    // that has changed or moved it without keeping an old pointer.
    CBrRrMallNodeInfo* Row(int id) { return BrRr().balanceSheet.FindRowById(id); }
    int Count() { return BrRr().balanceSheet.GetCount(); }

    // The guard is declared first and so destroyed last, after the editor and the accounts. The
    // presenter must come before scoped, which is given its address.
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    std::unique_ptr<CBrRrMallEditor> editor;
};
} // namespace

TEST(RowEdit, ANewHeadingGoesUnderItsPlacementWithItsSumRow)
{
    Page p;
    // A null row means that Apply creates one. Passing an existing row, as later tests do, makes
    // it change that row instead.
    CBrRrRowEdit edit(*p.editor, nullptr);
    SRowEditInput input;
    input.type = kRowHeading;
    input.text = "Varulager";
    input.placement = p.Row(11);
    // Written with a hyphen on purpose: the row stores the interval in the template's own form,
    // 1410..1499.
    input.intervals = "1410-1499";
    input.createSum = true;
    const int before = p.Count();
    ASSERT_TRUE(edit.Apply(input));
    // One Apply adds two rows, the heading and the sum that createSum asks for.
    EXPECT_EQ(p.Count(), before + 2);
    CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
    CBrRrMallNodeInfo* row = list.FindRowByText("Varulager");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_kind, kNodeFolder);
    // The level follows from the placement: row 11 is on level 1, so its new child is on 2. The
    // sum row goes one deeper, to 3, like the template's own sum 16, which is one level below root
    // 10.
    EXPECT_EQ(row->m_level, 2);
    EXPECT_EQ(list.GetParent(row), p.Row(11));
    EXPECT_EQ(row->m_intervals, "1410..1499");
    const auto* sum = static_cast<const CBrRrMallNodeInfo*>(list.GetNext(row));
    EXPECT_EQ(sum->m_kind, kNodeSum);
    EXPECT_EQ(sum->m_text, "S:a Varulager");
    EXPECT_EQ(sum->m_level, 3);
    // The sum needs an id of its own, since rows are looked up by id.
    EXPECT_NE(sum->m_id, row->m_id);
    // After a successful creation the edit object refers to the new heading, not to its sum row.
    EXPECT_EQ(edit.Row(), row);
}

TEST(RowEdit, RefusedOksLeaveNoRowBehind)
{
    Page p;
    const int before = p.Count();
    // One case for each check: a heading text that row 12 already has, a missing placement, an
    // account with a letter in it, and an interval whose start is above its end.
    struct Case
    {
        const char* text;
        bool placed;
        const char* intervals;
        const char* message;
    } cases[] = {
        {"Kassa", true, "", "Rubriken 'Kassa' finns redan.\nVälj Urval - Alla i Balansräkningsmallen för att se vilka "
                            "rubriker som finns."},
        {"Ny", false, "", "Du måste ange var posten ska placeras"},
        {"Ny", true, "19x0", "Felaktigt konto (19x0)"},
        {"Ny", true, "1910..1900", "Felaktigt kontointervall (1910 är större än 1900)"},
    };
    for (const Case& c : cases)
    {
        // The same edit object takes both OKs. A row left in the list by the first refusal would
        // show in the count, or could make the second attempt behave differently.
        CBrRrRowEdit edit(*p.editor, nullptr);
        SRowEditInput input;
        input.type = kRowHeading;
        input.text = c.text;
        input.placement = c.placed ? p.Row(11) : nullptr;
        input.intervals = c.intervals;
        for (int ok = 0; ok < 2; ++ok) // a second OK after the refusal
            EXPECT_FALSE(edit.Apply(input)) << c.text;
        EXPECT_EQ(p.Count(), before) << c.text;
        if (c.message)
        {
            EXPECT_EQ(p.presenter.boxes.back().text, c.message);
        }
    }
    // "Avbryt" to a heading placed under a row with accounts.
    CBrRrRowEdit edit(*p.editor, nullptr);
    SRowEditInput input;
    input.type = kRowHeading;
    input.text = "Under kassa";
    // Row 12 has the interval 1910..1939, so placing a heading below it leads to a question
    // instead of a plain refusal.
    input.placement = p.Row(12);
    p.presenter.answers = {2};
    EXPECT_FALSE(edit.Apply(input));
    EXPECT_EQ(p.Count(), before);
    p.presenter.answers = {1}; // "Fortsätt ändå"
    EXPECT_TRUE(edit.Apply(input));
    // Only one row is added this time, as createSum isn't set on this input.
    EXPECT_EQ(p.Count(), before + 1);
}

TEST(RowEdit, BaseAccountsAnotherRowHoldsAreRemovedFromItOnYes)
{
    Page p;
    CBrRrRowEdit edit(*p.editor, p.Row(12));
    // Initial fills the input from the row being changed, so a test alters just the fields it is
    // about and the rest is applied as it was.
    SRowEditInput input = edit.Initial();
    EXPECT_EQ(input.placement, p.Row(11));
    EXPECT_EQ(input.intervals, "1910..1939");
    // 1510 lies in row 13's interval 1510..1519, which brings up the question.
    input.intervals = "1910..1939,1510";
    p.presenter.answers = {2};
    EXPECT_FALSE(edit.Apply(input));
    // Declining leaves the edited row as it was too; the new interval isn't stored alongside the
    // duplicate.
    EXPECT_EQ(p.Row(12)->m_intervals, "1910..1939");
    EXPECT_EQ(p.presenter.boxes.back().text,
              "Ett konto i baskontointervallet finns redan på en annan rad. Kontot finns på nedanstående rad:\n\n"
              "Baskontointervall Balans-/Resultaträkningsrad\n1510..1519,1930 Kundfordringar\n\n"
              "Ska alla dubblettkonton tas bort från ovanstående rad?");
    p.presenter.answers = {1};
    EXPECT_TRUE(edit.Apply(input));
    EXPECT_EQ(p.Row(12)->m_intervals, "1910..1939,1510");
    // The yes covers all duplicates, not just the account that was added. Taking 1510 out of
    // 1510..1519 leaves 1511..1519, and 1930 disappears because row 12's 1910..1939 contains it.
    EXPECT_EQ(p.Row(13)->m_intervals, "1511..1519");
}

TEST(RowEdit, ChangingMovesTheRowAndRefusesAMoveIntoItself)
{
    Page p;
    CBrRrRowEdit top(*p.editor, p.Row(11));
    SRowEditInput input = top.Initial();
    // Row 12 lies below row 11, so this placement would make the row its own ancestor and cut the
    // branch off from the tree.
    input.placement = p.Row(12); // its own child
    EXPECT_FALSE(top.Apply(input));
    EXPECT_EQ(p.presenter.boxes.back().text, "Kan inte flytta rad så att den kopplas till sig själv.");

    CBrRrRowEdit edit(*p.editor, p.Row(13));
    input = edit.Initial();
    input.text = "Fordringar";
    // Leaving out 1930 removes the overlap with row 12, so no question comes up and no answer has
    // to be scripted.
    input.intervals = "1510..1519"; // 1930 is Kassa's already
    input.placement = p.Row(10);
    ASSERT_TRUE(edit.Apply(input));
    EXPECT_EQ(p.Row(13)->m_text, "Fordringar");
    // The level is worked out again from the new parent: root 10 is on level 0, so the row goes
    // from 2 to 1.
    EXPECT_EQ(p.Row(13)->m_level, 1);
    EXPECT_EQ(BrRr().balanceSheet.GetParent(p.Row(13)), p.Row(10));
    // A top heading needs no placement.
    CBrRrRowEdit root(*p.editor, p.Row(10));
    input = root.Initial();
    EXPECT_EQ(input.placement, nullptr);
    EXPECT_TRUE(input.assetSide);
    // A null placement is accepted here because the row is already a root, whereas a new heading
    // without one is refused. Changing the side must not change the row's kind.
    input.assetSide = false;
    ASSERT_TRUE(root.Apply(input));
    EXPECT_EQ(p.Row(10)->m_assetSide, 0);
    EXPECT_EQ(p.Row(10)->m_kind, kNodeRoot);
}

namespace
{
// Collects the calls made through the renameAppendixOfRow hook. It outlives a single test, so it
// is cleared before use.
std::vector<std::pair<int, std::string>> g_renamed;
bool RecordRename(int rowId, const std::string& name)
{
    g_renamed.emplace_back(rowId, name);
    return true;
}
} // namespace

// A changed heading renames its appendix only when asked to; creating a
// row never does.
TEST(RowEdit, AChangedHeadingRenamesItsAppendixWhenAsked)
{
    Page p;
    g_renamed.clear();
    BrRr().renameAppendixOfRow = &RecordRename;
    struct Case
    {
        bool rename;
        const char* text;
        // Both cases change row 12's text, the second starting from the text the first one left,
        // so the flag alone decides whether the hook is called.
        size_t renames;
    } cases[] = {{false, "Kassa och bank", 0}, {true, "Likvida medel", 1}};
    for (const Case& c : cases)
    {
        g_renamed.clear();
        CBrRrRowEdit edit(*p.editor, p.Row(12));
        SRowEditInput input = edit.Initial();
        input.text = c.text;
        input.intervals = "1910..1929"; // no account another row holds
        input.renameAppendix = c.rename;
        ASSERT_TRUE(edit.Apply(input)) << c.text;
        EXPECT_EQ(p.Row(12)->m_text, c.text);
        ASSERT_EQ(g_renamed.size(), c.renames) << c.text;
        if (c.renames)
        {
            // The hook receives the row's id and the new text, not the old one.
            EXPECT_EQ(g_renamed[0], std::make_pair(12, std::string(c.text)));
        }
    }
    g_renamed.clear();
    CBrRrRowEdit create(*p.editor, nullptr);
    SRowEditInput input;
    input.type = kRowHeading;
    input.text = "Varulager";
    input.placement = p.Row(11);
    // The flag is set on purpose: a new row has no earlier heading, so the request must have no
    // effect.
    input.renameAppendix = true;
    ASSERT_TRUE(create.Apply(input));
    EXPECT_TRUE(g_renamed.empty());
}
