// Opening, recreating and printing blocks, and the common block's editing
// guard, context menu and zoom.

#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_descr.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
CRecordingDocument* g_document = nullptr;
CBlkData* g_opened = nullptr;

// The hook is a plain function with no room for context, so it reaches the current fixture's
// document through the global.
IBlkDocument* OpenRecording(CBlkData& block, bool)
{
    g_opened = &block;
    return g_document;
}

// Notes that the recreation hooks ran, but copies nothing itself. Values found in the new block
// after a recreation were therefore carried over by the common code and not by CopyFrom.
class CFamilyBlock : public CBlkData2
{
public:
    void OnRecreate() override { recreated = true; }
    void CopyFrom(CBlkData& old) override { copiedFrom = old.GetId(); }
    bool recreated = false;
    int copiedFrom = -1;
};

class BlkViewTest : public ::testing::Test
{
protected:
    BlkViewTest() { SetBlkDocumentOpener(OpenRecording); g_document = &document; }
    ~BlkViewTest() override
    {
        // These settings outlive the fixture, and g_document would point to a destroyed member.
        // Without the reset a later test would start with this test's opener, reader or width.
        SetBlkDocumentOpener(nullptr);
        g_document = nullptr;
        SetBlkSettingReader(nullptr);
        SetBlkScreenWidth(1920);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // Declared before the blocks, so it is destroyed after them: an open block may still hold a
    // pointer to it.
    CRecordingDocument document;
    CBlkCollection blocks;
};

TEST_F(BlkViewTest, OpeningBuildsTheSharedLayoutOnce)
{
    // Type 59 (own appendix) has the common header alone.
    blocks.CreateBlock(59, false, true);
    blocks.CreateBlock(59, false, true);
    CBlkData* a = blocks.GetBlockData(59, 0);
    CBlkData* b = blocks.GetBlockData(59, 1);
    ASSERT_EQ(a->OpenView(true), 1);
    EXPECT_EQ(g_opened, a);
    EXPECT_EQ(a->GetDocument(), &document);
    ASSERT_EQ(b->OpenView(true), 1);
    CBlkDescr* shared = GetSharedDescr(59);
    EXPECT_EQ(a->GetDescr(), shared);
    // Each open view counts as one user of the description, and closing gives that use back, so
    // the count goes 2, then 0. Both blocks get the same recording document, which is why it
    // counts two closings.
    EXPECT_EQ(shared->GetUserCount(), 2);
    EXPECT_GE(shared->FindItemByCell(30), 0);
    a->CloseView();
    b->CloseView();
    EXPECT_EQ(document.closed, 2);
    EXPECT_EQ(shared->GetUserCount(), 0);

    // Without an opener the view cannot open: the result is 0 and the block is left with no
    // document.
    SetBlkDocumentOpener(nullptr);
    EXPECT_EQ(a->OpenView(true), 0);
    EXPECT_EQ(a->GetDocument(), nullptr);
}

TEST_F(BlkViewTest, HelpByScreenPageAndCellControls)
{
    // A two-page block shows both pages on one screen page list; help
    // follows the page of the current cell.
    blocks.CreateBlock(2, false, true);
    auto* block = dynamic_cast<CBlkData2Multi*>(blocks.GetBlockData(2, 0));
    EXPECT_EQ(block->GetHelpContext(30), 0); // no window
    block->AddPage(false);
    ASSERT_EQ(block->OpenView(true), 1);
    // Cell ids of later pages are shifted by 100000, so 101000 is cell 1000 of page index 1. The
    // context is type * 65536 plus that index: 131072 for the first page and 131073 for the
    // second.
    document.currentCell = 1000;
    EXPECT_EQ(block->GetHelpContext(30), 2 * 65536);
    document.currentCell = 101000;
    EXPECT_EQ(block->GetHelpContext(30), 2 * 65536 + 1);
    // With no block view the page part becomes -1, giving 131071, although the current cell still
    // lies on the second page.
    document.blockView = false;
    EXPECT_EQ(block->GetHelpContext(30), 2 * 65536 - 1);
    document.blockView = true;

    // Hiding sets the item's content to 0 and showing brings back 8. Both calls are also passed on
    // to the document, in order.
    block->ShowCellControl(300, false);
    EXPECT_EQ(block->GetDescr()->GetItemByCell(300)->content, 0);
    block->ShowCellControl(300, true);
    EXPECT_EQ(block->GetDescr()->GetItemByCell(300)->content, 8);
    EXPECT_EQ(document.controls, (std::vector<std::pair<int, bool>>{{300, false}, {300, true}}));
    block->CloseView();
}

TEST_F(BlkViewTest, ABlockWithoutItsLayoutOpensEmptyAfterAMessage)
{
    // Type 24 lists layout 123, which no resource holds.
    blocks.CreateBlock(24, false, true);
    CBlkData* block = blocks.GetBlockData(24, 0);
    ASSERT_EQ(block->OpenView(true), 1);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Blankettlayout 123 saknas.");
    // Opening still succeeds, but the description that could not be built gets no user, and a
    // later print pass is refused with 0.
    EXPECT_EQ(block->GetDescr()->GetUserCount(), 0);
    block->CloseView();
    EXPECT_EQ(block->BeginBlockPrint(CBlkDevice()), 0);
}

TEST_F(BlkViewTest, RecreationKeepsIdentityAndDocument)
{
    blocks.CreateBlock(4, false, true);
    blocks.CreateBlock(4, false, true);
    CBlkData* old = blocks.GetBlockData(4, 1);
    old->SetParentLink(4, 0);
    old->SetParentId(blocks.GetBlockData(4, 0)->GetId());
    old->BlockNumber().SetValue(3);
    old->SetTreeHeading("Hyror");
    old->SetReservedWord(9);
    old->OpenView(true);
    // Read before the swap, because afterwards the slot belongs to the new block and the old
    // pointer should not be relied on.
    const int id = old->GetId();
    // Registered only now, so both blocks above were made as the common class and the recreation
    // has a different class to change to.
    CScopedBlockFactory family{4, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CFamilyBlock>(); }};
    auto* fresh = dynamic_cast<CFamilyBlock*>(old->RecreateAsRegisteredClass());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(blocks.GetBlockData(4, 1), fresh);
    EXPECT_EQ(fresh->GetId(), id);
    EXPECT_EQ(fresh->GetParent(), blocks.GetBlockData(4, 0));
    EXPECT_EQ(fresh->GetBlockNumber(), 3);
    EXPECT_EQ(fresh->GetTreeHeading(), "Hyror");
    EXPECT_EQ(fresh->GetReservedWord(), 9);
    EXPECT_EQ(fresh->GetDocument(), &document);
    // Carrying the values over does not count as a change by the user.
    EXPECT_FALSE(fresh->IsModified());
    EXPECT_TRUE(fresh->recreated);
    EXPECT_EQ(fresh->copiedFrom, id);
    EXPECT_NE(fresh->Cells().Lookup(40), nullptr);
    fresh->CloseView();
}

TEST_F(BlkViewTest, NestedPrintPassesShareOneDescription)
{
    blocks.CreateBlock(2, false, true);
    auto* block = dynamic_cast<CBlkData2Multi*>(blocks.GetBlockData(2, 0));
    block->AddPage(false);
    ASSERT_EQ(block->BeginBlockPrint(CBlkDevice()), 1);
    CBlkDescr* descr = block->GetPrintDescr();
    ASSERT_NE(descr, nullptr);
    EXPECT_EQ(block->BeginBlockPrint(CBlkDevice()), 1);
    EXPECT_EQ(block->GetPrintDescr(), descr);
    int first = 0;
    int last = 0;
    block->GetPrintPageRange(5, first, last);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 2); // two printed pages: nothing from page 5 on
    // Begin and end calls nest: the first end only closes the inner pass, and the description goes
    // away with the last one. Each successful begin therefore needs its own end.
    block->EndBlockPrint();
    EXPECT_EQ(block->GetPrintDescr(), descr);
    block->EndBlockPrint();
    EXPECT_EQ(block->GetPrintDescr(), nullptr);
}

TEST_F(BlkViewTest, ReadyMarkedAppendixAsksBeforeAChange)
{
    blocks.CreateBlock(4, false, true);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(4, 0));
    EXPECT_TRUE(block->MayEdit(40, 0));
    EXPECT_TRUE(presenter.boxes.empty());
    // From here a change needs consent. Answer 2 refuses it and leaves the state at 1; answer 1
    // allows it and clears the state to 0. The unmarked block above was editable without a
    // question, so just two boxes are counted at the end.
    block->Status().SetReady();
    presenter.answers = {2}; // "Avbryt"
    EXPECT_FALSE(block->MayEdit(40, 0));
    EXPECT_EQ(block->Status().GetState(), 1);
    presenter.answers = {1}; // "OK"
    EXPECT_TRUE(block->MayEdit(40, 0));
    EXPECT_EQ(block->Status().GetState(), 0);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Bilagan är klarmarkerad. Vill du ta bort klarmarkeringen och fortsätta ändra bilagan?");
}

TEST_F(BlkViewTest, ContextMenuEntries)
{
    blocks.CreateBlock(4, false, true);
    blocks.CreateBlock(2, false, true);
    auto commands = [](const std::vector<CBlkMenuEntry>& entries) {
        std::vector<int> out;
        for (const auto& e : entries)
            out.push_back(e.command);
        return out;
    };
    auto* single = dynamic_cast<CBlkData2*>(blocks.GetBlockData(4, 0));
    // The account cell puts two entries ahead of the three that the block gives for no cell (-1).
    // A multi-page block adds 33047 after the first common entry, and 33048 only once it has a
    // second page.
    const auto accountMenu = single->AddContextMenuItems(60);
    EXPECT_EQ(commands(accountMenu), (std::vector<int>{45001, 33032, 40801, 32883, 33091}));
    EXPECT_EQ(accountMenu[0].text, "Välj konto ...\tCtrl+K");
    EXPECT_EQ(commands(single->AddContextMenuItems(-1)), (std::vector<int>{40801, 32883, 33091}));
    auto* multi = dynamic_cast<CBlkData2Multi*>(blocks.GetBlockData(2, 0));
    EXPECT_EQ(commands(multi->AddContextMenuItems(40)), (std::vector<int>{40801, 33047, 32883, 33091}));
    multi->AddPage(false);
    EXPECT_EQ(commands(multi->AddContextMenuItems(40)), (std::vector<int>{40801, 33047, 33048, 32883, 33091}));
}

std::string g_scaleAll;
std::string g_scaleOwn;
// Answers for one section only: "Scale*" holds the value for all types and "Scale4" the one for
// type 4, the type of the block under test.
std::string ReadScale(const std::string& section, const std::string& key)
{
    if (section != "PrAdj")
        return {};
    return key == "Scale*" ? g_scaleAll : key == "Scale4" ? g_scaleOwn : std::string();
}

TEST_F(BlkViewTest, ZoomFromTheSettings)
{
    blocks.CreateBlock(4, false, true);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(4, 0));
    EXPECT_EQ(block->GetScalePercent(true), 100);
    SetBlkScreenWidth(799);
    EXPECT_EQ(block->GetScalePercent(false), 81);
    SetBlkSettingReader(ReadScale);
    // A value counts only as "x" and a number from 5 to 199; "x4", "x200" and "90" fall back to
    // 100. The type's own value wins over the common one, but an own value out of range is passed
    // over: "x90" with "x300" gives 90.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"x4", "", 100}, {"x5", "", 5}, {"x199", "", 199}, {"x200", "", 100}, {"90", "", 100}, {"x90", "x120", 120},
        {"x90", "x300", 90},
    };
    for (const auto& [all, own, expected] : cases)
    {
        g_scaleAll = all;
        g_scaleOwn = own;
        EXPECT_EQ(block->GetScalePercent(true), expected) << all << " " << own;
    }
}
} // namespace
