/*
 * Drives two dialogs without a user: the one that edits the actions of an appendix, and the one
 * that selects appendices to print. In the first, standard actions come from a template file
 * through a picker, are edited in a grid together with typed ones, and reach the closing's store
 * when the dialog is accepted. A picker runner takes the place of the modal picker and a scripted
 * presenter answers the message boxes. In the second, a fixed three-node source feeds a CBlkSel,
 * and the dialog's selection reaches that list through TakeSelection.
 */
#include "transactions/view/atgards_dlg.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "ui/grid/grid_window.h"

namespace
{
class AppendixActionsDlgTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // Two standard actions for the cash accounts, one for the payables (OEM text: 0x84 ä).
        target.templatePath = WriteFile(
            "BilAtgD.mal", "#ATG\r\n#NR 19\r\n#KONTOI \"1900-1999\"\r\n#SORTORDER 1900\r\n"
                           "#TEXTSTART \"St\x84m av kassa och bank\"\r\n#TEXTSLUT\r\n#SLUT\r\n"
                           "#ATG\r\n#NR 20\r\n#KONTOI \"1930\"\r\n#SORTORDER 1910\r\n"
                           "#TEXTSTART \"Kontrollera bankens saldobesked\"\r\n#TEXTSLUT\r\n#SLUT\r\n"
                           "#ATG\r\n#NR 24\r\n#KONTOI \"2400-2499\"\r\n#SORTORDER 2400\r\n"
                           "#TEXTSTART \"St\x84m av leverant\x94rsskulderna\"\r\n#TEXTSLUT\r\n#SLUT\r\n");
        // An action of another appendix, code 55 against block 12. It must survive the tests
        // untouched, and its number 10007 decides what the next typed action is numbered.
        auto other = std::make_unique<CAtgardPost>();
        other->number = 10007;
        other->sortOrder = 10400;
        other->code = 55;
        other->text = "Annan bilaga";
        closingStore.AddPost(std::move(other));
        target.store = &closingStore;
        target.blockId = 12;
        // 1930 lies in 1900-1999 and equals the second interval but is outside 2400-2499, so the
        // picker offers two of the three entries.
        target.baseAccounts = {1930};
        target.note = "Bankkonton";
        // Both callbacks write into the fixture, so the dialogs must not outlive it; each test
        // destroys its container before it ends.
        target.setNote = [this](const std::string& text) { note = text; };
        target.editor.signature = "EB";
        target.editor.today = CPDateEx(2025, 3, 14);
        target.editor.blockId = 12;
        target.afterAccept = [this] { ++accepted; };
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBilageAtgardHanterare closingStore;
    CAppendixActionTarget target;
    std::string note;
    int accepted = 0;
};

TEST_F(AppendixActionsDlgTest, TheFirstOpeningPicksAndCancellingChangesNothing)
{
    auto* container = windowtest::MakeInContainer(new CAtgardsDlg(target));
    auto& dialog = static_cast<CAtgardsDlg&>(*container->GetPage());
    // Starts at -1, a value no grid gives, so the check below also shows that the runner was
    // called.
    int pickerRows = -1;
    // The runner is called in place of showing the picker; what it returns stands for the button
    // that closed it.
    dialog.SetPickerRunner([&](CStandardAtgardsDlg& picker) {
        pickerRows = picker.GetGrid()->GetNumberRows();
        return wxID_CANCEL;
    });
    // Appendix 12 has no actions yet, so Run goes to the picker at once. Cancelling there ends the
    // whole dialog with cancel, and the store, the note and the accept count stay as they were.
    EXPECT_EQ(dialog.Run(), wxID_CANCEL);
    EXPECT_EQ(pickerRows, 2) << "the two entries whose intervals hold 1930";
    // The one action is that of appendix 55.
    EXPECT_EQ(closingStore.GetCount(), 1);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(note, "");
    windowtest::DestroyContainer(container);
}

TEST_F(AppendixActionsDlgTest, PickedAndTypedActionsReachTheClosingOnOk)
{
    auto* container = windowtest::MakeInContainer(new CAtgardsDlg(target));
    auto& dialog = static_cast<CAtgardsDlg&>(*container->GetPage());
    dialog.SetPickerRunner([](CStandardAtgardsDlg& picker) {
        EXPECT_EQ(picker.GetGrid()->GetCellValue(0, 1).utf8_string(), "Stäm av kassa och bank");
        // Column 0 of the picker holds the tick and column 1 the text, whereas the dialog's own
        // grid has the text in column 0.
        EXPECT_TRUE(picker.Tick(0, "1"));
        // No button is pressed here, so the chosen entries are taken over by hand before wxID_OK
        // is returned.
        picker.TakeChosen();
        return wxID_OK;
    });
    ASSERT_TRUE(dialog.PickMore());
    CPGrid* grid = dialog.GetGrid();
    // One picked action and the empty row that ends the grid.
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), "Stäm av kassa och bank");
    // A second pick shows the chosen entry ticked and refuses to untick it.
    dialog.SetPickerRunner([](CStandardAtgardsDlg& picker) {
        EXPECT_EQ(picker.GetGrid()->GetCellValue(0, 0).utf8_string(), "1");
        EXPECT_FALSE(picker.Tick(0, "0"));
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog.PickMore());
    EXPECT_EQ(grid->GetNumberRows(), 2);

    // A user action typed into the empty row: numbered past every action of the store.
    CPGridData* data = grid->GetData();
    ASSERT_TRUE(data->StoreCellText(1, kColText, "Kontrollera kassaboken"));
    // Marking the action ready fills in its date and signature from target.editor: 2025-03-14 and
    // EB.
    ASSERT_TRUE(data->StoreCellText(1, kColReady, "1"));
    grid->RefreshFromData();
    // The typed row is now an action of its own, and a new empty row follows it: 2 + 1.
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetCellValue(1, kColDate).utf8_string(), "2025-03-14");
    EXPECT_EQ(grid->GetCellValue(1, kColSign).utf8_string(), "EB");
    // There is no month 13, so the cell refuses the text.
    EXPECT_FALSE(data->StoreCellText(1, kColDate, "2025-13-01"));
    EXPECT_EQ(closingStore.GetCount(), 1) << "nothing reaches the closing before OK";

    dialog.GetNote()->SetValue(wxString::FromUTF8("Bankkonton, avstämda mot årsbesked"));
    // The container was made without being shown; it is shown now for the screenshot.
    container->Show();
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "appendix_actions_dialog").empty());
    // Writes the actions and the note to their targets and calls afterAccept once.
    dialog.Accept();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(note, "Bankkonton, avstämda mot årsbesked");
    ASSERT_EQ(closingStore.CountPostsForAppendix(12), 2);
    // Index 0 is the picked action and index 1 the typed one. The highest number in the store was
    // 10007, on the other appendix, so this one becomes 10008; counting only appendix 12 would
    // have risked giving a number twice.
    EXPECT_EQ(closingStore.GetPostForAppendix(12, 1)->number, 10008);
    EXPECT_EQ(closingStore.CountPostsForAppendix(55), 1) << "the other appendix keeps its action";
    windowtest::DestroyContainer(container);
}

TEST_F(AppendixActionsDlgTest, RemovingAsksAndTheEmptyRowRemovesNothing)
{
    // Stored before the dialog is made, so the grid opens with this action on row 0 and the empty
    // row on row 1.
    auto post = std::make_unique<CAtgardPost>();
    post->number = 19;
    post->code = 12;
    post->text = "Stäm av kassa och bank";
    closingStore.AddPost(std::move(post));
    auto* container = windowtest::ShowInContainer(new CAtgardsDlg(target));
    auto& dialog = static_cast<CAtgardsDlg&>(*container->GetPage());
    windowtest::ProcessEvents();
    CPGrid* grid = dialog.GetGrid();
    ASSERT_TRUE(grid->SetCurCell(1, 0, kCurCellShow));
    // Answer 1 agrees to the removal and 2 is Avbryt. Agreeing on the empty row still removes
    // nothing.
    presenter.answers = {1};
    EXPECT_FALSE(dialog.RemoveCurrent()) << "the empty row";
    ASSERT_TRUE(grid->SetCurCell(0, 0, kCurCellShow));
    presenter.answers = {2};
    EXPECT_FALSE(dialog.RemoveCurrent()) << "Avbryt keeps it";
    presenter.answers = {1};
    EXPECT_TRUE(dialog.RemoveCurrent());
    // Three calls, three boxes: the call on the empty row put up its box too.
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes.back().text, "Ska åtgärden tas bort?");
    // What remains is the empty row.
    EXPECT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(closingStore.CountPostsForAppendix(12), 1) << "still in the closing until OK";

    // A locked closing: nothing is removed, no question.
    target.mayEdit = [] { return false; };
    // The store still holds the action, as the first dialog was never accepted, so this grid has
    // something that could be removed. The refusal comes from mayEdit, before a box is shown.
    auto* lockedContainer = windowtest::MakeInContainer(new CAtgardsDlg(target));
    auto& locked = static_cast<CAtgardsDlg&>(*lockedContainer->GetPage());
    EXPECT_FALSE(locked.RemoveCurrent());
    EXPECT_EQ(presenter.boxes.size(), 3u);
    windowtest::DestroyContainer(lockedContainer);
    windowtest::DestroyContainer(container);
}

TEST_F(AppendixActionsDlgTest, AnAppendixWithoutAccountsCannotPick)
{
    // Without accounts no interval can match, and appendix 12 has no actions to show, so Run tells
    // the user and returns cancel without opening the dialog.
    target.baseAccounts.clear();
    EXPECT_EQ(CAtgardsDlg::Run(nullptr, target), wxID_CANCEL);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, kNoAppendixActionsText);
}
}

#include <wx/listbox.h>
#include <wx/stattext.h>

#include "transactions/view/pr_dekl_sel.h"

namespace
{
// A fixed tree of three nodes: a main appendix on the balance sheet, an appendix of type 12 below
// it, and a main appendix on the income statement.
class CTwoMainAppendices : public IAppendixSelSource
{
public:
    std::vector<CAppendixSelNode> GetNodes() const override
    {
        std::vector<CAppendixSelNode> nodes(3);
        const char* const names[] = {"Kassa och bank", "Bankavstämning", "Nettoomsättning"};
        for (int i = 0; i < 3; ++i)
        {
            nodes[i].blockType = i == 1 ? 12 : 1;
            nodes[i].level = i == 1 ? 2 : 1;
            nodes[i].number = std::to_string(i + 1);
            nodes[i].name = names[i];
            nodes[i].included = nodes[i].includedWithoutKeep = nodes[i].hasContent = true;
            nodes[i].balanceSheetNode = i == 0;
            // parentNode is an index into this same vector, and -1 means no parent. Node 1 points
            // to node 0.
            nodes[i].parentNode = i == 1 ? 0 : -1;
        }
        return nodes;
    }
};

TEST(AppendixPrintSelectionTest, PicksCountAndOnlyOkKeepsTheSelection)
{
    CTwoMainAppendices tree;
    CBlkSel list(&tree);
    list.Rebuild(true);
    {
        // The page is allocated with new and handed to the container; destroying the container is
        // what ends it.
        auto* page = new CPrDeklSel(list);
        auto* container = windowtest::ShowInContainer(page);
        CPrDeklSel& dialog = *page;
        EXPECT_EQ(dialog.GetList()->GetCount(), 3u);
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled()) << "nothing selected";
        EXPECT_FALSE(dialog.FindWindow(CPrDeklSel::kIdBranch)->IsEnabled()) << "no current line";
        dialog.Pick(EAppendixPick::BalanceSheet);
        // The balance-sheet mark is on node 0 alone, yet two lines are selected: node 1 follows
        // its parent.
        EXPECT_EQ(dialog.GetSelectedCount(), 2);
        EXPECT_EQ(static_cast<wxStaticText*>(dialog.FindWindow(CPrDeklSel::kIdSelected))->GetLabel(), "2");
        EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
        windowtest::ProcessEvents();
        EXPECT_FALSE(windowtest::SaveScreenshot(container, "appendix_print_selection").empty());
        container->Destroy();
        windowtest::ProcessEvents();
    } // closed without OK
    // The dialog keeps its selection to itself until TakeSelection, so closing it leaves the list
    // as it was.
    EXPECT_FALSE(list.GetItem(0).selected);
    auto* page = new CPrDeklSel(list);
    auto* container = windowtest::ShowInContainer(page);
    CPrDeklSel& dialog = *page;
    dialog.Pick(EAppendixPick::IncomeStatement);
    // PickBranch works from the current line, so that is set first.
    dialog.SetCurrentLine(0);
    dialog.PickBranch();
    // Copies the dialog's selection to the list, which the checks then read directly.
    dialog.TakeSelection();
    EXPECT_TRUE(list.GetItem(0).selected);
    EXPECT_TRUE(list.GetItem(1).selected);
    EXPECT_TRUE(list.GetItem(2).selected);
    container->Destroy();
    windowtest::ProcessEvents();
}
}
