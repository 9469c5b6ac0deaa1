// The frame's account commands on an open appendix window: "Välj konto"
// from the cell menu of the account cell writes the chosen account; a
// read-only cell keeps its text.

#include "app/guide/frame_link_commands.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include "accounts/account_hooks.h"
#include "blocks/blk_registry.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_select_dlg.h"
#include "ui/frame/work_registry.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class FrameAccountCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CWorkRegistry::Get().Clear();
        RegisterBlocksWork();
        // A plain appendix: the list appendix of this type asks about a
        // partly typed account as soon as it is typed.
        RegisterBlockFactory(4, nullptr);
        RegisterFrameLinkCommands();
        for (const auto& [number, name] : {std::pair{1910, "Kassa"}, std::pair{1930, "Företagskonto"}})
            GetKontoHanterare().GetOrCreateKonto(number)->m_namn = name;
        GetClosing().SetOpen(true);
    }
    void TearDown() override
    {
        CloseAllBlockWindows();
        windowtest::ProcessEvents();
        GetClosing().SetOpen(false);
        for (int number : {1910, 1930})
            GetKontoHanterare().DeleteKonto(number);
        CWorkRegistry::Get().Clear();
    }
    // Chooses the line of `account` in the select dialog once it shows, and
    // notes the number it was opened with.
    void ChooseWhenAsked(int account)
    {
        wxTheApp->CallAfter([this, account] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window))
                    if (auto* dialog = dynamic_cast<CKontoSelectDlg*>(container->GetPage()); dialog && dialog->IsModal())
                {
                    ++asked;
                    typed = dialog->GetModel().GetNumberText();
                    const auto& lines = dialog->GetModel().GetLines();
                    for (size_t i = 0; i < lines.size(); ++i)
                        if (lines[i].rfind(std::to_string(account), 0) == 0)
                            dialog->GetModel().ChooseLine(static_cast<int>(i));
                    dialog->EndModal(wxID_OK);
                }
        });
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    int asked = 0;
    std::string typed;
};
} // namespace

TEST_F(FrameAccountCommandsTest, TheCellMenuChoosesAnAccountIntoTheAccountCell)
{
    blocks.CreateBlock(4, false, true);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(4, 0));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->OpenView(true), 1);
    windowtest::ProcessEvents();
    CBlkFrame* window = GetActiveBlockWindow();
    ASSERT_NE(window, nullptr);
    CBlkView* view = window->GetView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(block->OnCellChanged(kCellAccount, "19", true), 1);
    view->SetCurrentCell(kCellAccount);

    ChooseWhenAsked(1930);
    view->RunMenuCommand(45001);
    windowtest::ProcessEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(typed, "19") << "the dialog starts from the cell's text";
    EXPECT_EQ(block->GetCellText(kCellAccount), "1930");

    // A cell closed to input shows the dialog and keeps its account.
    block->SetCellEditable(kCellAccount, false);
    ChooseWhenAsked(1910);
    view->RunMenuCommand(45001);
    windowtest::ProcessEvents();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(block->GetCellText(kCellAccount), "1930");

    // Another cell than the account cell opens nothing.
    block->SetCellEditable(kCellAccount, true);
    view->SetCurrentCell(kCellHeading);
    ChooseWhenAsked(1910);
    view->RunMenuCommand(45001);
    windowtest::ProcessEvents();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(block->GetCellText(kCellAccount), "1930");
}

#include <wx/treectrl.h>

#include "ui/frame/dialog_view.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/navigate_bar_pane.h"
#include "tests/ui/frame/window/frame_test_fixture.h"

namespace
{
class CPlainPage : public CDialogView
{
public:
    CPlainPage(wxWindow* parent, unsigned number) : CDialogView(parent, number, "Grunduppgifter") {}
};

class FrameNavigationCommandsTest : public frametest::CFrameTest<>
{
protected:
    void Run(int command)
    {
        const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(command);
        ASSERT_NE(handler, nullptr) << command;
        (*handler)(SWorkContext{nullptr, frame});
        windowtest::ProcessEvents();
    }
};
} // namespace

// "Visa navigeringsfönster" unpins the bar, which then hides behind the
// work page; Ctrl+H shows it for a moment with the focus in it; the command
// pins it again.
TEST_F(FrameNavigationCommandsTest, PinningAndShowingTheBarForAMoment)
{
    CWorkRegistry::Get().Clear();
    RegisterFrameLinkCommands();
    MakeFrame("guide_navigation_commands");
    frame->RegisterPage(2, [](wxWindow* parent) { return new CPlainPage(parent, 2); });
    InstallGuideFrameKeys(*frame);
    ShowFrame(frametest::kStartAndBasicData, 1000, 700);
    ASSERT_TRUE(frame->ShowPage(11002));
    windowtest::ProcessEvents();
    CNavigateBarPane* pane = frame->GetNavigatePane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsPinned());

    Run(33098);
    EXPECT_FALSE(pane->IsPinned());
    EXPECT_FALSE(pane->IsPaneShown()) << "an unpinned bar hides behind the work page";

    // Ctrl+H through the frame's key hook.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = 'H';
    key.m_controlDown = true;
    key.SetEventObject(frame);
    frame->ProcessWindowEvent(key);
    windowtest::ProcessEvents();
    EXPECT_TRUE(pane->IsPaneShown());
    EXPECT_NE(pane->GetAutoHide().GetState() & CNavigateAutoHide::kKeepRunning, 0u);
    EXPECT_EQ(wxWindow::FindFocus(), frame->GetNavigateBar()->GetTree());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_navigation_for_a_moment").empty());

    Run(33098);
    EXPECT_TRUE(pane->IsPinned());
    EXPECT_TRUE(pane->IsPaneShown());
    CWorkRegistry::Get().Clear();
}
