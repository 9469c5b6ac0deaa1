// A start whose start data are read-only, as the client-manager program
// hands them over: the closing it opens takes no change. The first key
// typed into an appendix cell is refused at once with the message that the
// closing cannot be changed, the cell and the closing stay as they were, and
// a locked closing is not offered to be unlocked.
#include <gtest/gtest.h>

#include <string>

#include <wx/uiaction.h>

#include "blocks/blk000/blk000.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/start_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/blocks/view/road/appendix_road.h"

namespace
{
constexpr char kNotChangeable[] = "är skrivskyddat eller låst av någon annan och kan inte ändras.";
constexpr char kUnlockQuestion[] = "Tamrellet är låst. Vill du låsa upp och börja ändra?";

class RoadReadOnlyStartTest : public CRoadProgramTest
{
protected:
    // The program started on start data that let nothing be written.
    CMainFrame* StartReadOnly()
    {
        return Start([this] {
            m_readOnly = m_settings->GetStartData();
            m_readOnly.m_readWrite = 0;
            m_settings->SetStartData(&m_readOnly);
        });
    }
    void TearDown() override
    {
        CRoadProgramTest::TearDown();
        m_settings->SetStartData(nullptr);
    }
    int Told(const char* text) const
    {
        int count = 0;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            count += box.text.find(text) != std::string::npos;
        return count;
    }

    CKHAppData m_readOnly;
};
} // namespace

TEST_F(RoadReadOnlyStartTest, TheFirstChangeIsRefusedAtOnce)
{
    ASSERT_NE(StartReadOnly(), nullptr);
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    for (const bool locked : {false, true})
    {
        SCOPED_TRACE(locked ? "a locked closing" : "an unlocked closing");
        closing.m_closingLocked = locked ? 1 : 0;
        closing.SetModified(false);
        CBlk000* block = appendixroad::ChooseMainAppendix(*m_frame);
        ASSERT_NE(block, nullptr) << "no main appendix with an account row";
        GetAppendixDialog()->GetListBox()->ActivateSelected();
        windowtest::ProcessEvents();
        CBlkFrame* window = GetActiveBlockWindow();
        ASSERT_NE(window, nullptr) << "the main appendix did not open";
        block = dynamic_cast<CBlk000*>(&window->GetBlock());
        ASSERT_NE(block, nullptr);
        const int pageRow = block->GetAccountRows().front()->textRows.front()->pageRow;
        const int cell = (pageRow / 100) * 100000 + 2000 + pageRow % 100;
        const std::string before = block->GetCellText(cell);
        m_presenter.boxes.clear();
        ASSERT_TRUE(ClickIntoCell(*window, cell));
        wxUIActionSimulator typing;
        typing.Char('x');
        windowtest::ProcessEvents();
        EXPECT_GE(Told(kNotChangeable), 1) << "the first key was not refused with a word";
        EXPECT_EQ(Told(kUnlockQuestion), 0) << "a read-only closing was offered to be unlocked";
        EXPECT_EQ(window->GetView()->CellEdit().GetText(), before);
        EXPECT_FALSE(window->GetView()->CellEdit().IsModified());
        EXPECT_FALSE(closing.IsModified());
        EXPECT_EQ(closing.m_closingLocked.GetValue(), locked ? 1 : 0);
        window->Close();
        windowtest::ProcessEvents();
        EXPECT_EQ(block->GetCellText(cell), before);
        EXPECT_FALSE(closing.IsModified());
    }
    closing.m_closingLocked = 0;
}
