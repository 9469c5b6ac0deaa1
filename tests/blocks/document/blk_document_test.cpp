// The editing rules of a block form: focus and editor set-up, validation
// and storing with its messages, Tab/Enter/page keys, row insert and delete.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/blk_descr.h"
#include "blocks/document/blk_document.h"
#include "tests/blocks/document/fake_doc_view.h"
#include "tests/blocks/blocks_test_support.h"
#include "blocks/blk_data2.h"
#include "tests/blocks/text_amount_block.h"

namespace
{
// A block whose own store accepts any text, so that the document's own
// checks show; validation answers as told.
class CCommitBlock : public CTestBlock
{
public:
    int OnCellChanged(int cellId, const std::string& t, bool changed) override
    {
        stored.push_back(t);
        return acceptAll ? 1 : CTestBlock::OnCellChanged(cellId, t, changed);
    }
    bool ValidateCellText(int, const std::string&, bool, std::string& message, bool& mayContinue) override
    {
        message = refusal;
        mayContinue = refusalMayContinue;
        return refusal.empty();
    }
    bool acceptAll = false;
    std::string refusal;
    bool refusalMayContinue = false;
    std::vector<std::string> stored;
};

const std::vector<std::string> kContinueButtons{"Fortsätt ändå", "Avbryt"};

class BlkDocumentCommitTest : public ::testing::Test
{
protected:
    BlkDocumentCommitTest()
    {
        block.Attach(nullptr, 0);
        document.SetBlock(&block);
        document.AddView(&view);
        blk_message_depth::Reset();
        CellEditorLosingFocus = false;
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CCommitBlock block;
    CBlkDocument document;
    CFakeView view;
};

TEST_F(BlkDocumentCommitTest, NumberAndDateRules)
{
    struct Case
    {
        const char* what;
        int cell;
        std::string text;
        bool acceptAll;
        bool ask;
        std::deque<int> answers;
        bool result;
        std::string message; // empty: no box
        bool question;
    };
    const std::string badDate = "Felaktigt datum.\n\nAnge datum i formatet År-Månad-Dag.";
    const Case cases[] = {
        {"32000 is in range", 1010, "32000", true, true, {}, true, "", false},
        {"-32000 is in range", 1010, "-32000", true, true, {}, true, "", false},
        {"32001 asked, going on", 1010, "32001", true, true, {1}, true, "Felaktigt tal.", true},
        {"32001 asked, back to the cell", 1010, "32001", true, true, {2}, false, "Felaktigt tal.", true},
        {"-32001 without asking: a warning, the focus leaves", 1010, "-32001", true, false, {}, true,
         "Felaktigt tal.", false},
        {"not a number passes the range check", 1010, "abc", true, true, {}, true, "", false},
        {"an amount the block refuses", 1020, "12x", false, false, {}, true, "Felaktigt tal.", false},
        {"an invalid date, asked, going on", 1050, "2024-13-45", false, true, {1}, true, badDate, true},
        {"a text the block refuses has no message of its own", 1000, std::string(200, 'x'), false, true,
         {}, true, "", false},
    };
    for (const Case& c : cases)
    {
        presenter.boxes.clear();
        presenter.answers = c.answers;
        block.acceptAll = c.acceptAll;
        view.editor.cell = c.cell;
        view.editor.Type(c.text);
        EXPECT_EQ(document.CommitEdit(view, c.ask), c.result) << c.what;
        if (c.message.empty())
        {
            EXPECT_TRUE(presenter.boxes.empty()) << c.what;
        }
        else
        {
            ASSERT_EQ(presenter.boxes.size(), 1u) << c.what;
            EXPECT_EQ(presenter.boxes[0].text, c.message) << c.what;
            if (c.question)
            {
                EXPECT_EQ(presenter.boxes[0].buttons, kContinueButtons) << c.what;
            }
        }
        // Back to the cell keeps the text in the editor; else the editor is free.
        EXPECT_EQ(view.editor.cell, c.result ? -1 : c.cell) << c.what;
        if (!c.result)
        {
            EXPECT_EQ(view.editor.text, c.text) << c.what;
        }
        EXPECT_EQ(blk_message_depth::Get(), 0) << c.what;
    }
}

TEST_F(BlkDocumentCommitTest, NoSecondMessageWhileOneIsShown)
{
    block.acceptAll = true;
    blk_message_depth::Raise();
    view.editor.cell = 1010;
    view.editor.Type("40000");
    EXPECT_TRUE(document.CommitEdit(view, true));
    EXPECT_TRUE(presenter.boxes.empty());
    blk_message_depth::Reset();
}

TEST_F(BlkDocumentCommitTest, TheBlocksValidationRefusesOrAsks)
{
    block.refusal = "Kontot saknas.";
    view.editor.cell = 1000;
    view.editor.Type("Kassa");
    EXPECT_FALSE(document.CommitEdit(view, true));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Kontot saknas.");
    EXPECT_TRUE(block.stored.empty());
    EXPECT_EQ(view.editor.cell, 1000);
    EXPECT_TRUE(view.editor.modified);

    block.refusalMayContinue = true;
    presenter.answers = {2};
    EXPECT_FALSE(document.CommitEdit(view, true));
    EXPECT_EQ(presenter.boxes.back().buttons, kContinueButtons);
    presenter.answers = {1};
    EXPECT_TRUE(document.CommitEdit(view, true));
    EXPECT_EQ(block.stored, std::vector<std::string>{"Kassa"});
    EXPECT_EQ(block.GetCellText(1000), "Kassa");
}

TEST_F(BlkDocumentCommitTest, ModifiedEntriesRecalculateUnlessTheEditorIsLosingFocus)
{
    view.editor.cell = 1000;
    view.editor.Type("Bank");
    EXPECT_TRUE(document.CommitEdit(view, false));
    EXPECT_EQ(block.recalcs.size(), 1u);
    EXPECT_EQ(view.editor.hidden, 1);
    view.editor.cell = 1000;
    view.editor.modified = false;
    EXPECT_TRUE(document.CommitEdit(view, false));
    EXPECT_EQ(block.recalcs.size(), 1u);
    CellEditorLosingFocus = true;
    view.editor.cell = 1000;
    view.editor.Type("Kassa");
    EXPECT_TRUE(document.CommitEdit(view, false));
    EXPECT_EQ(block.recalcs.size(), 1u);
    CellEditorLosingFocus = false;
    // No cell in the editor: nothing to commit.
    EXPECT_TRUE(document.CommitEdit(view, true));
}

// The text-and-amount block on its built screen layout.
class CFormBlock : public CTextAmountBlock
{
public:
    int OnCellCommand(int cellId) override
    {
        commands.push_back(cellId);
        return 1;
    }
    bool MakeRoomForRow() override { return roomAnswers-- > 0 && AddPage(false); }
    void OnRowsShifted(int row, bool deleted) override { shifted.push_back({row, deleted}); }
    std::vector<int> commands;
    std::vector<std::pair<int, bool>> shifted;
    int roomAnswers = 0;
};

class BlkDocumentFormTest : public ::testing::Test
{
protected:
    BlkDocumentFormTest()
    {
        blk_message_depth::Reset();
        blocks.CreateBlock(2, false, true);
        block = dynamic_cast<CFormBlock*>(blocks.GetBlockData(2, 0));
        descr = block->GetDescr();
        descr->BuildFromLayoutList(block->GetLayoutList(), {}, 100, {}, CBlkDevice(), block, false);
        document.SetBlock(block);
        document.AddView(&view);
    }
    ~BlkDocumentFormTest() override
    {
        document.RemoveView(&view);
        descr->Release();
    }
    // Types a text into the cell as the user does: focus, type, Tab.
    void Enter(int cell, const std::string& text)
    {
        ASSERT_TRUE(document.FocusCell(view, cell, false));
        view.editor.Type(text);
        ASSERT_TRUE(document.OnTabOrEnter(view, 9));
    }
    std::vector<std::string> Column(int first, int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(block->GetCellText(first + i));
        return out;
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CFormBlock>(); }};
    CBlkCollection blocks;
    CFormBlock* block = nullptr;
    CBlkDescr* descr = nullptr;
    CBlkDocument document;
    CFakeView view;
};

TEST_F(BlkDocumentFormTest, FocusSetsTheEditorUpForTheCell)
{
    block->OnCellChanged(1100, "1234567", true);
    ASSERT_TRUE(document.FocusCell(view, 1100, false));
    const BlkPageItem* item = descr->GetItemByCell(1100);
    EXPECT_EQ(view.editor.cell, 1100);
    EXPECT_EQ(view.editor.text, "1234567,00"); // no grouping in the editor
    EXPECT_EQ(view.editor.rect, (BlkRect{item->left + 1, item->top + 1, item->right - 1, item->bottom - 1}));
    EXPECT_EQ(view.editor.style, kCellNum2 | kBlkEditInput);
    EXPECT_EQ(view.editor.limit, 20);
    EXPECT_TRUE(view.editor.selectAll);
    EXPECT_EQ(view.current, 1100);
    // The sum is computed: read-only, no limit.
    ASSERT_TRUE(document.FocusCell(view, 1200, false));
    EXPECT_EQ(view.editor.style, kBlkEditReadOnly);
    EXPECT_EQ(view.editor.limit, 0);
    // -1: the first cell that takes input, the appendix number of the
    // header; a cell of no item cannot take the focus.
    ASSERT_TRUE(document.FocusCell(view, -1, false));
    EXPECT_EQ(view.current, kCellAppendixNumber);
    EXPECT_FALSE(document.FocusCell(view, 4242, false));
    EXPECT_EQ(document.GetTitle(), block->GetTitle());
}

TEST_F(BlkDocumentFormTest, TabAndEnterMoveThroughTheFormAndStoreTheEntry)
{
    Enter(1000, "Kassa");
    EXPECT_EQ(view.current, 1100);
    Enter(1100, "150");
    EXPECT_EQ(view.current, 1001);
    EXPECT_EQ(block->GetCellText(1000), "Kassa");
    EXPECT_EQ(block->GetCellText(1200), "150,00"); // recalculated
    view.shift = true;
    ASSERT_TRUE(document.OnTabOrEnter(view, 13));
    EXPECT_EQ(view.current, 1100);
    view.shift = false;
    EXPECT_FALSE(document.OnTabOrEnter(view, 'a'));
    // A refused entry keeps the focus and the character is taken.
    ASSERT_TRUE(document.FocusCell(view, 1101, false));
    view.editor.Type("tolv");
    presenter.answers = {2};
    EXPECT_TRUE(document.OnTabOrEnter(view, 13));
    EXPECT_EQ(view.current, 1101);
    EXPECT_EQ(view.editor.cell, 1101);
}

TEST_F(BlkDocumentFormTest, EnterPassesLinkButtonsAndRunsTheEnterArrow)
{
    // A link button right after the first text: Tab stops on it, Enter
    // passes it.
    BlkPage* page = descr->GetPage(0);
    const int at = descr->FindItemByCell(1000);
    BlkPageItem link = page->items[static_cast<std::size_t>(descr->FindItemByCell(kAddPageCell))];
    link.cell = 900;
    link.text = page->AddText("Bilaga >");
    page->items.insert(page->items.begin() + at + 1, link);
    ASSERT_TRUE(document.FocusCell(view, 1000, false));
    ASSERT_TRUE(document.OnTabOrEnter(view, 9));
    EXPECT_EQ(view.current, 900);
    ASSERT_TRUE(document.FocusCell(view, 1000, false));
    ASSERT_TRUE(document.OnTabOrEnter(view, 13));
    EXPECT_EQ(view.current, 1100);

    // An enter-arrow button after an unchanged cell runs its command.
    page->items[static_cast<std::size_t>(at + 1)].text = page->AddText("b_CC_ENTERARROW:");
    ASSERT_TRUE(document.FocusCell(view, 1000, false));
    ASSERT_TRUE(document.OnTabOrEnter(view, 13));
    EXPECT_EQ(block->commands, std::vector<int>{900});
    EXPECT_EQ(view.current, 1000);
    // Changed, Enter moves on.
    view.editor.Type("Bank");
    ASSERT_TRUE(document.OnTabOrEnter(view, 13));
    EXPECT_EQ(view.current, 900);
}

TEST_F(BlkDocumentFormTest, PageKeysFocusTheInputCellsInView)
{
    const BlkPageItem* row3 = descr->GetItemByCell(1003);
    const BlkPageItem* row5 = descr->GetItemByCell(1005);
    view.visible = {0, row3->top, 20000, row5->bottom + 1};
    document.FocusFirstVisibleCell(view, 1); // Page Up: the first in view
    EXPECT_EQ(view.current, 1003);
    document.FocusFirstVisibleCell(view, -1); // Page Down: the last in view
    EXPECT_EQ(view.current, 1105);
    // Only the computed sum in view: it is taken.
    const BlkPageItem* sum = descr->GetItemByCell(1200);
    view.visible = {0, sum->top, 20000, sum->bottom + 1};
    document.FocusFirstVisibleCell(view, -1);
    EXPECT_EQ(view.current, 1200);
    EXPECT_TRUE(view.scrolls.empty());
    // Focusing with scrolling moves a cell outside the view into it.
    ASSERT_TRUE(document.FocusCell(view, 1000, true));
    ASSERT_EQ(view.scrolls.size(), 1u);
    EXPECT_EQ(view.scrolls[0].second, std::max(0, descr->GetItemByCell(1000)->top - view.visible.Height() / 2));
}

TEST_F(BlkDocumentFormTest, InsertAndDeleteRowsMoveWholeTexts)
{
    const std::string longText(180, 'L'); // longer than any fixed buffer
    block->OnCellChanged(1000, "A", true);
    block->OnCellChanged(1001, "B", true);
    block->OnCellChanged(1002, longText, true);
    block->OnCellChanged(1101, "2", true);
    block->OnCellChanged(1102, "3", true);
    block->OnCellChanged(1134, "0", true); // the last row shows 0,00: empty
    block->RecalculateAll();

    document.InsertOrDeleteRow(view, 1001, false);
    EXPECT_EQ(Column(1000, 4), (std::vector<std::string>{"A", "", "B", longText}));
    EXPECT_EQ(Column(1100, 4), (std::vector<std::string>{"", "", "2,00", "3,00"}));
    EXPECT_EQ(block->GetCellText(1200), "5,00");
    EXPECT_EQ(block->shifted, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_EQ(presenter.beeps, 0);

    document.InsertOrDeleteRow(view, 1101, true); // the amount of row 1 deletes row 1
    EXPECT_EQ(Column(1000, 4), (std::vector<std::string>{"A", "B", longText, ""}));
    EXPECT_EQ(Column(1100, 4), (std::vector<std::string>{"", "2,00", "3,00", ""}));
    // Deleting the last row only empties it.
    block->OnCellChanged(1034, "Sist", true);
    document.InsertOrDeleteRow(view, 1034, true);
    EXPECT_EQ(block->GetCellText(1034), "");
    EXPECT_EQ(block->GetCellText(1033), "");
    EXPECT_EQ(block->GetCellText(1002), longText);
}

TEST_F(BlkDocumentFormTest, RowCommandsThatCannotRunOnlyBeep)
{
    block->OnCellChanged(1034, "Full", true);
    document.InsertOrDeleteRow(view, 1000, false); // full last row, no room
    EXPECT_EQ(presenter.beeps, 1);
    EXPECT_EQ(block->GetCellText(1034), "Full");
    document.InsertOrDeleteRow(view, 1200, false); // outside every row range
    EXPECT_EQ(presenter.beeps, 2);
    EXPECT_TRUE(block->shifted.empty());
    // A block that can make room adds a page and the insert goes on: the
    // last row moves to the first free row of the new page.
    block->roomAnswers = 1;
    document.InsertOrDeleteRow(view, 1000, false);
    EXPECT_EQ(presenter.beeps, 2);
    EXPECT_EQ(block->GetPageCount(), 2);
    EXPECT_EQ(block->GetCellText(1034), "");
    EXPECT_EQ(block->GetCellText(101001), "Full"); // ranges of later pages begin at their second row
}

TEST_F(BlkDocumentFormTest, ContextMenuOfACellInARowRange)
{
    const BlkPageItem* item = descr->GetItemByCell(1001);
    const std::vector<CBlkEditMenuEntry> menu = document.ContextMenu(view, item->left + 10, item->top + 5);
    EXPECT_EQ(view.current, 1001);
    // The editing entries, the row entries, then after a separator the
    // appendix's own entries ("Ändra bilaga...", "Åtgärder...", ...).
    const std::vector<CBlkMenuEntry> own = block->AddContextMenuItems(1001);
    ASSERT_FALSE(own.empty());
    ASSERT_EQ(menu.size(), 8u + 1u + own.size());
    EXPECT_EQ(menu[6], (CBlkEditMenuEntry{kBlkCmdInsertRow, "&Skjut in rad ...\tCtrl+Ins", true}));
    EXPECT_EQ(menu[7], (CBlkEditMenuEntry{kBlkCmdDeleteRow, "&Ta bort rad ...\tCtrl+Delete", true}));
    EXPECT_EQ(menu[8].command, 0);
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(menu[9 + i], (CBlkEditMenuEntry{own[i].command, own[i].text, true}));
    const BlkPageItem* sum = descr->GetItemByCell(1200);
    EXPECT_EQ(document.ContextMenu(view, sum->left + 10, sum->top + 5).size(), 5u + 1u + own.size()); // no row entries
}

TEST_F(BlkDocumentFormTest, ACellOfAHiddenGroupHasNoContextMenu)
{
    BlkPageItem& item = descr->GetPage(0)->items[static_cast<std::size_t>(descr->FindItemByCell(1001))];
    item.section = 5;
    block->ShowGroup(5, false);
    EXPECT_TRUE(document.ContextMenu(view, item.left + 10, item.top + 5).empty());
    EXPECT_NE(view.current, 1001) << "the hidden cell does not take the focus";
    block->ShowGroup(5, true);
    EXPECT_EQ(document.ContextMenu(view, item.left + 10, item.top + 5).size(),
              8u + 1u + block->AddContextMenuItems(1001).size());
}
} // namespace

// A refused amount keeps what the cell held, as an integer cell does; an
// amount of more decimals than the cell keeps is taken rounded, and said.
TEST_F(BlkDocumentCommitTest, ARefusedAmountKeepsItsValueAndARoundedOneIsSaid)
{
    const auto commit = [&](const char* text) {
        presenter.boxes.clear();
        view.editor.cell = 1020;
        view.editor.Type(text);
        EXPECT_TRUE(document.CommitEdit(view, false)) << text;
    };
    commit("1500");
    EXPECT_TRUE(presenter.boxes.empty());
    const std::string typed = block.GetCellText(1020);
    commit("12x");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Felaktigt tal.");
    EXPECT_EQ(block.GetCellText(1020), typed) << "not \"#\"";
    commit("12,345");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Värdet 12,345 avrundades till " + block.GetCellText(1020) + ": fältet tar inte fler decimaler.");
    EXPECT_TRUE(block.amount.IsValue());
    commit("12,50");
    EXPECT_TRUE(presenter.boxes.empty()) << "nothing rounded";
}
