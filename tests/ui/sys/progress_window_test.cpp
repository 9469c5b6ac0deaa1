/*
 * Runs the abort dialogs against real windows supplied by a CWindowProgressFactory. Calls on the
 * dialog object change the window behind it, which the tests reach through GetProgressWindow and
 * read directly. A second frame stands by to show whether other windows can be used meanwhile.
 */
#include "ui/sys/progress_window.h"

#include "tests/support/window_test.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace
{
class ProgressWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetProgressViewFactory(&factory);
        other = new wxFrame(nullptr, wxID_ANY, "Annat");
        other->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // The factory is a member of this fixture, so it is taken out of use before it goes.
        SetProgressViewFactory(nullptr);
        other->Destroy();
        // Destroy leaves the deletion of a frame to the event loop, hence the events run here.
        windowtest::ProcessEvents();
    }
    CWindowProgressFactory factory;
    wxFrame* other = nullptr;
};

TEST_F(ProgressWindowTest, BarDialogShowsPercentAndBlocksOtherWindows)
{
    {
        CAbortDlg2 dialog;
        ASSERT_TRUE(dialog.Start(701, 9032, true));
        CProgressWindow* window = GetProgressWindow(dialog.GetView());
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(other->IsEnabled()); // no input for other windows while the work runs
        dialog.SetRange(0, 200, 1);
        // 50 in a range from 0 to 200 is a quarter: the bar holds 50 and the label says 25%.
        dialog.SetPos(50);
        EXPECT_EQ(window->GetBar()->GetValue(), 50);
        auto* percent = dynamic_cast<wxStaticText*>(window->FindWindow(9033));
        ASSERT_NE(percent, nullptr);
        EXPECT_EQ(percent->GetLabel(), "25%");
        dialog.PumpMessages(true);
        EXPECT_FALSE(windowtest::SaveScreenshot(window, "progress_bar").empty());

        // The cancel button works through the pump.
        wxButton* cancel = window->GetCancelButton();
        wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
        click.SetEventObject(cancel);
        // The click is just queued here; it is handled when StepAndPump runs the events, which
        // then returns true for the abort.
        cancel->GetEventHandler()->AddPendingEvent(click);
        EXPECT_TRUE(dialog.StepAndPump(true));
        EXPECT_TRUE(dialog.IsAborted());
    }
    EXPECT_TRUE(other->IsEnabled()); // back when the dialog closes
    EXPECT_TRUE(IsNoProgressDialogOpen());
}

TEST_F(ProgressWindowTest, StatusTextGrowsTheDialogAndNeverShrinksIt)
{
    CAbortDlg dialog;
    dialog.Start(700);
    CProgressWindow* window = GetProgressWindow(dialog.GetView());
    ASSERT_NE(window, nullptr);
    windowtest::WaitFramed(*window);
    const wxSize start = window->GetSize();
    const int buttonTop = window->GetCancelButton()->GetPosition().y;
    std::string longText;
    for (int i = 0; i < 8; ++i)
        longText += "Kopierar verifikationer ";
    dialog.SetStatusText(9002, longText);
    windowtest::WaitFramed(*window);
    const wxSize grown = window->GetSize();
    EXPECT_GT(grown.y, start.y);
    EXPECT_GT(window->GetCancelButton()->GetPosition().y, buttonTop);
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "progress_status").empty());
    dialog.SetStatusText(9002, "Klart");
    EXPECT_EQ(window->GetSize().y, grown.y);

    dialog.RemoveCancelButton();
    // Unlike a shorter status text, removing the button does make the window lower.
    EXPECT_LT(window->GetSize().y, grown.y);
    EXPECT_FALSE(window->IsCancelUsable());
    EXPECT_TRUE(PumpAbortMessages());
}
}
