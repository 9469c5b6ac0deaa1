// The template page's commands without its window: deleting rows, moving
// them, linking an account to another row, undo, the lock question, and the
// columns and drop targets of the tree list.

#include "report/templates/page/brrr_mall_editor.h"

#include <cstdio>

#include "print/print_handler.h"
#include "report/templates/page/brrr_tree_list_print.h"
#include "report/templates/print/brrr_print.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/account_intervals.h"
#include "report/templates/row_lookups.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "util/value/num_text.h"

using namespace tpl_test;

namespace
{
const char kBalanceSheet[] =
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1900..1999\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar\r\n#ID 12\r\n#NIVÅ 1\r\n#INTERVALL 1510,1511\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#RUBRIK Korta\r\n#ID 24\r\n#NIVÅ 2\r\n#INTERVALL 2440\r\n#SLUT\r\n"
    "#LINJE\r\n#ID 25\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";

// Common setup for the page tests. Members are destroyed in reverse order, so the editor goes
// before the presenter and the accounts it works with, and the guard goes last.
struct Page
{
    Page()
    {
        // number, base, balance
        for (const auto& [number, base, balance] :
             std::vector<std::tuple<int, int, int>>{{1930, 1930, 1000}, {1515, 1510, 300}, {2440, 2440, -700}})
        {
            // 1515 is the account whose base account differs from its number. It is placed by
            // 1510, and 1510 is therefore what leaves or enters a heading's intervals when its row
            // is deleted or linked elsewhere.
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto";
            konto->m_baskonto = base;
            konto->m_bokfSaldo = balance;
            konto->m_ingarBrRr = true;
        }
        BrRr().accounts = &accounts;
        BrRr().showAllRows = true;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        // Account rows are not in the file; they are built from the accounts, which needs
        // BrRr().accounts set and the template read. The editor comes after, so its tree has them
        // when it is expanded.
        RebuildAccountRows(BrRr().balanceSheet);
        editor = std::make_unique<CBrRrMallEditor>(true);
        editor->ExpandAll();
    }
    // Fails if no row has the text or the tree cannot select it, so the tests assert on it before
    // a command that acts on the selection.
    bool Select(const std::string& text)
    {
        CBrRrMallNodeInfo* row = BrRr().balanceSheet.FindRowByText(text);
        return row && editor->Tree().SelectNode(row);
    }
    std::string Intervals(int id) { return BrRr().balanceSheet.FindRowById(id)->m_intervals; }

    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    std::unique_ptr<CBrRrMallEditor> editor;
};
} // namespace

TEST(TemplatePage, ADeletedAccountRowStaysAwayBecauseItsBaseAccountLeavesTheHeading)
{
    Page p;
    // 1515 sits under "Kundfordringar" through its base account 1510.
    ASSERT_TRUE(p.Select("1515 Konto"));
    // Queues the reply to the next question: 1 confirms a deletion, 2 is "Nej".
    p.presenter.answers = {1};
    ASSERT_TRUE(p.editor->DeleteSelected());
    EXPECT_EQ(p.presenter.boxes.back().text, "Ska '1515 Konto' tas bort?");
    // The heading had "1510,1511"; removing base account 1510 leaves 1511. Had it stayed, the
    // rebuild would put 1515 back.
    EXPECT_EQ(p.Intervals(12), "1511");
    EXPECT_EQ(FindAccountRow(1515, true), nullptr); // not back after the rebuild
    // viewState is 1 in the opening state and 20 after a change.
    EXPECT_EQ(p.editor->viewState, 20);
}

TEST(TemplatePage, DeletingAHeadingClearsItsAccountsMarksAndRootsWithRowsAreRefused)
{
    Page p;
    ASSERT_TRUE(p.Select("Skulder"));
    p.presenter.answers = {1};
    ASSERT_TRUE(p.editor->DeleteSelected());
    EXPECT_EQ(p.presenter.boxes.back().text, "Ska 'Skulder' och dess underbilagor tas bort?");
    // Account 2440 sits under "Korta", which goes together with "Skulder", so the mark is cleared
    // through the whole branch; 1930 on the other side keeps its mark.
    EXPECT_FALSE(p.accounts.FindKonto(2440)->m_ingarBrRr);
    EXPECT_TRUE(p.accounts.FindKonto(1930)->m_ingarBrRr);
    EXPECT_EQ(BrRr().balanceSheet.FindRowById(24), nullptr);
    // The selection went to the previous sibling's place or the parent.
    ASSERT_NE(p.editor->Selected(), nullptr);

    ASSERT_TRUE(p.Select("TILLGÅNGAR"));
    EXPECT_FALSE(p.editor->DeleteSelected());
    EXPECT_EQ(p.presenter.boxes.back().text,
              "För att radera aktuell rad så måste du först ta bort raderna som ligger under.");

    // "Nej" keeps the row.
    ASSERT_TRUE(p.Select("Kassa"));
    p.presenter.answers = {2};
    EXPECT_FALSE(p.editor->DeleteSelected());
    EXPECT_NE(BrRr().balanceSheet.FindRowById(11), nullptr);
}

TEST(TemplatePage, EveryChangeAsksTheLockAndARefusalChangesNothing)
{
    Page p;
    int asked = 0;
    // The refusing lock counts its calls, so the test can tell that delete, link, move and undo
    // ask it once each: 4 in all.
    p.editor->mayChange = [&] {
        ++asked;
        return false;
    };
    ASSERT_TRUE(p.Select("1515 Konto"));
    p.presenter.answers = {1};
    EXPECT_FALSE(p.editor->DeleteSelected());
    EXPECT_FALSE(p.editor->LinkSelectedAccountToRow(11));
    ASSERT_TRUE(p.Select("Kassa"));
    EXPECT_FALSE(p.editor->MoveSelected(true));
    EXPECT_FALSE(p.editor->Undo());
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(p.Intervals(12), "1510,1511");
    // The opening state is itself the first undo entry, so a depth of 1 means nothing was
    // recorded.
    EXPECT_EQ(p.editor->UndoDepth(), 1);
    EXPECT_EQ(p.editor->viewState, 1);
}

TEST(TemplatePage, LinkMoveAndUndoBackToTheOpeningState)
{
    Page p;
    const std::string opening = BrRr().balanceSheet.FormatTemplate();
    ASSERT_TRUE(p.Select("1515 Konto"));
    ASSERT_TRUE(p.editor->LinkSelectedAccountToRow(11)); // 1510 moves to "Kassa"
    // The base account is appended at the end of the target's intervals, not sorted in.
    EXPECT_EQ(p.Intervals(11), "1900..1999,1510");
    EXPECT_EQ(p.Intervals(12), "1511");
    EXPECT_EQ(FindAccountRowParent(1515, true)->m_id, 11);
    EXPECT_EQ(p.editor->Selected()->m_text, "1515 Konto");
    // A link to the row's present heading is refused and leaves no undo entry, which the depth
    // below depends on.
    EXPECT_FALSE(p.editor->LinkSelectedAccountToRow(11)); // already there

    ASSERT_TRUE(p.Select("Kundfordringar"));
    EXPECT_TRUE(p.editor->MoveSelected(false)); // above "Kassa"
    EXPECT_LT(BrRr().balanceSheet.IndexOf(BrRr().balanceSheet.FindRowById(12)),
              BrRr().balanceSheet.IndexOf(BrRr().balanceSheet.FindRowById(11)));
    ASSERT_TRUE(p.Select("Kundfordringar"));
    EXPECT_FALSE(p.editor->MoveSelected(false)); // first of its siblings: recorded anyway
    // Opening state 1, link 2, move 3, and the move that had nowhere to go 4. Three undo steps
    // therefore lead back to the opening state.
    EXPECT_EQ(p.editor->UndoDepth(), 4);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p.editor->Undo());
    // Account rows are taken out before the comparison and built again for the last undo. The
    // opening text was taken with them in place, so they have no part in the formatted template.
    RemoveAccountRows(BrRr().balanceSheet);
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    EXPECT_EQ(br.FormatTemplate(), opening);
    EXPECT_EQ(p.editor->viewState, 1);
    RebuildAccountRows(br);
    EXPECT_FALSE(p.editor->Undo()); // nothing older: the state stays
    EXPECT_EQ(p.editor->UndoDepth(), 1);
}

TEST(TemplatePage, CancelAsksOnlyAfterAChange)
{
    Page p;
    EXPECT_EQ(p.editor->AskOnCancel(), -1);
    EXPECT_TRUE(p.presenter.boxes.empty());
    p.editor->RecordChange();
    // Answer 1 gives 1, 2 gives -1 and 3 gives 0; -1 is thus also the result when nothing has
    // changed and no question is put. The recorded change stays after a question, so the three
    // answers can be tried in a row.
    for (const auto& [answer, result] : std::vector<std::pair<int, int>>{{1, 1}, {2, -1}, {3, 0}})
    {
        p.presenter.answers = {answer};
        EXPECT_EQ(p.editor->AskOnCancel(), result);
    }
    EXPECT_EQ(p.presenter.boxes.back().text, "Ska de ändringar du gjort sparas?");
}

TEST(TemplateTreeList, RowColumns)
{
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    // The columns are text, current amount, previous amount and sign word, separated by tabs, with
    // four spaces after an amount. Folder rows leave both amounts out, even an invalid one; sum
    // rows print zero as 0,00. With sign 2 the document's amounts of -1500 are left blank but keep
    // the four spaces, and the last column says "Kredit".
    struct Case
    {
        int kind, sign;
        const char *current, *previous, *text;
    } cases[] = {
        {kNodeDocument, 2, "-1500", "-1500", "1930 Bank\t    \t    \tKredit"},
        {kNodeDocument, 0, "-1500", "", "1930 Bank\t-1 500,00    \t    \t"},
        {kNodeFolder, 0, "0", "0", "1930 Bank\t\t\t"},
        {kNodeSum, 0, "0", "0", "1930 Bank\t0,00    \t0,00    \t"},
        {kNodeSum, 1, "#", "7", "1930 Bank\t#    \t7,00    \tDebet"},
        {kNodeFolder, 0, "#", "", "1930 Bank\t\t\t"},
    };
    for (const Case& c : cases)
    {
        CBrRrMallNodeInfo row;
        row.m_kind = c.kind;
        row.m_text = "1930 Bank";
        row.m_signCondition = c.sign;
        // Three states have to be told apart: "#" makes the amount invalid, an empty text makes it
        // empty, and "0" is a real zero.
        for (auto [amount, text] : {std::pair{&row.m_current, c.current}, std::pair{&row.m_previous, c.previous}})
        {
            if (std::string(text) == "#")
                amount->SetInvalid();
            else if (*text)
                *amount = CNum(std::atoi(text));
            else
                amount->SetEmpty();
        }
        EXPECT_EQ(CBrRrTreeList::RowColumns(row), c.text) << c.kind << " " << c.current;
    }
}

TEST(TemplateTreeList, DropTargets)
{
    Page p;
    CBrRrTreeList& tree = p.editor->Tree();
    const auto line = [&](const char* text) { return tree.FindLine(BrRr().balanceSheet.FindRowByText(text)); };
    const auto target = [&](const char* from, const char* to, bool allowSame = false) {
        bool asChild = false;
        // 0 stands for a refused drop, which works since no row in the template has that id.
        // asChild is filled in but not tested here.
        const CBrRrMallNodeInfo* row = tree.FindDropTarget(allowSame, asChild, line(from), line(to));
        return row ? row->m_id : 0;
    };
    // Levels decide between headings: "Korta" is on level 2, so a target on level 1 is accepted
    // and a root is not.
    EXPECT_EQ(target("Korta", "TILLGÅNGAR"), 0);                   // two levels up: refused
    EXPECT_EQ(target("Korta", "1930 Konto"), 11);                  // an account row walks up to "Kassa", level 1
    EXPECT_EQ(target("Korta", "Skulder"), 22);                     // one level up
    EXPECT_EQ(target("1930 Konto", "Kundfordringar"), 12);
    EXPECT_EQ(target("1930 Konto", "Korta"), 0);                   // other side of the balance sheet
    EXPECT_EQ(target("1930 Konto", "Kassa"), 0);                   // its own heading
    EXPECT_EQ(target("1930 Konto", "Kassa", true), 11);
    EXPECT_EQ(target("1930 Konto", "Skulder"), 0);                 // a heading with a heading below it
    EXPECT_EQ(target("TILLGÅNGAR", "Skulder"), 20);                // a root to the other root
    EXPECT_EQ(target("TILLGÅNGAR", "Kassa"), 0);
    EXPECT_EQ(target("SUMMA TILLGÅNGAR", "Kassa"), 0);             // sum rows are not dragged
}

TEST(TemplatePage, PrintoutShowsTheLinesAndTheRowsWithTheirIntervals)
{
    Page p;
    CBrRrTreeListPrint print(p.editor->Tree());
    CPrintHandler handler;
    // The same object serves as header hook and as print data, so it must stay alive while the
    // handler works.
    handler.AddHeaderHookA(&print, 0);
    handler.AddPrintData(&print, 0);
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
    std::string path = p.folder / "mall.pdf";
    ASSERT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "mall.pdf"));
    const std::string text = testsupport::PdfText(path);
    EXPECT_NE(text.find("Balansräkningsmall"), std::string::npos) << text;
    EXPECT_NE(text.find("1930 Konto"), std::string::npos) << text;
    EXPECT_NE(text.find("Baskontointervall"), std::string::npos) << text;
    // The table line of a heading: its text, then its intervals.
    const size_t at = text.rfind("Kundfordringar");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(text.find("1510,1511", at), std::string::npos) << text;
}

TEST(TemplatePage, DroppingRowsMovesThemAndAnAccountsBaseAccount)
{
    Page p;
    CBrRrTreeList& tree = p.editor->Tree();
    CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
    // Looked up afresh for each drop, because a move shifts the lines of other rows.
    const auto line = [&](const char* text) { return tree.FindLine(list.FindRowByText(text)); };
    const auto parentId = [&](const char* text) {
        const auto* parent = static_cast<const CBrRrMallNodeInfo*>(list.GetParent(list.FindRowByText(text)));
        return parent ? parent->m_id : 0;
    };
    const int depth = p.editor->UndoDepth();

    // The bank account's base account 1930 leaves "Kassa" for "Kundfordringar".
    ASSERT_TRUE(p.editor->DropLine(line("1930 Konto"), line("Kundfordringar")));
    // Removing 1930 splits 1900..1999, so 1931 stays with "Kassa" while 1930 is gone; 1510 was in
    // "Kundfordringar" before and must not be lost.
    EXPECT_TRUE(IntervalsContainAccount(p.Intervals(12), 1930));
    EXPECT_TRUE(IntervalsContainAccount(p.Intervals(12), 1510));
    EXPECT_FALSE(IntervalsContainAccount(p.Intervals(11), 1930));
    EXPECT_TRUE(IntervalsContainAccount(p.Intervals(11), 1931));
    EXPECT_EQ(parentId("1930 Konto"), 12);
    ASSERT_NE(p.editor->Selected(), nullptr);
    EXPECT_EQ(p.editor->Selected()->m_text, "1930 Konto");
    // One drop is one undo step, although the intervals of two headings change.
    EXPECT_EQ(p.editor->UndoDepth(), depth + 1);
    EXPECT_EQ(p.editor->viewState, 20);

    // A heading becomes the first child of a heading one level up.
    ASSERT_TRUE(p.editor->DropLine(line("Korta"), line("Kassa")));
    EXPECT_EQ(parentId("Korta"), 11);
    // The place right after the parent in the list is that of the first child. A heading may cross
    // to the other side of the balance sheet, which an account row may not.
    EXPECT_EQ(list.IndexOf(list.FindRowById(24)), list.IndexOf(list.FindRowById(11)) + 1);

    // The second root moves above the first.
    ASSERT_TRUE(p.editor->DropLine(line("EGET KAPITAL OCH SKULDER"), line("TILLGÅNGAR")));
    EXPECT_EQ(list.Row(0)->m_id, 20);

    // Sum rows are not dragged; nothing happens without a target.
    EXPECT_FALSE(p.editor->DropLine(line("SUMMA TILLGÅNGAR"), line("Kassa")));
    EXPECT_FALSE(p.editor->DropLine(line("Kassa"), -1));
}

TEST(TemplatePage, DropsAreRefusedUnderDigitalFilingAndByTheLock)
{
    Page p;
    CBrRrTreeList& tree = p.editor->Tree();
    const auto line = [&](const char* text) { return tree.FindLine(BrRr().balanceSheet.FindRowByText(text)); };
    // The digital filing flag refuses on its own: the test has set no lock function at this point.
    p.editor->digitalClosing = true;
    EXPECT_FALSE(p.editor->DropLine(line("1930 Konto"), line("Kundfordringar")));
    p.editor->digitalClosing = false;
    int asked = 0;
    p.editor->mayChange = [&] {
        ++asked;
        return false;
    };
    EXPECT_FALSE(p.editor->DropLine(line("1930 Konto"), line("Kundfordringar")));
    EXPECT_FALSE(p.editor->DropLine(line("Korta"), line("Kassa")));
    // Both drops reached the lock, one call each, and the refusal left intervals and state
    // untouched.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(p.Intervals(12), "1510,1511");
    EXPECT_EQ(p.editor->viewState, 1);
}

// With the closing's page header installed, every page of the printout
// starts with it, titled after the template.
TEST(TemplatePage, PrintoutPagesStartWithTheClosingsPageHeader)
{
    Page p;
    std::vector<std::string> titles;
    // The hook sits in a shared context, not in the print object, and captures the local titles by
    // reference, so it has to be removed before the test ends.
    BrRrPrintContext().pageHeader = [&](CPrintData& print, const std::string& title) {
        titles.push_back(title);
        print.PrintAt(0, "Sidhuvud " + title, 1);
    };
    CBrRrTreeListPrint print(p.editor->Tree());
    CPrintHandler handler;
    handler.AddHeaderHookA(&print, 0);
    handler.AddPrintData(&print, 0);
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
    // Removed before the check on the titles, which may end the test early. They are already
    // collected, as the header runs while the pages are prepared.
    BrRrPrintContext().pageHeader = nullptr;
    ASSERT_FALSE(titles.empty());
    for (const std::string& title : titles)
        EXPECT_EQ(title, "Balansräkningsmall");
}
