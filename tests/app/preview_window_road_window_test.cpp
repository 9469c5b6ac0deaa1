// A preview that is not modal, in the running program on the test company:
// it opens as a window beside the work pages, the main menu's page commands
// move over its pages with their enable rules, and Escape or the frame's
// "Stäng fönster" close it.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>

#include "app/main_window.h"
#include "report/view/preview_mdi.h"
#include "report/view/print_document.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/numbered_rows_print.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/frame_commands.h"

namespace
{
constexpr int kFirst = CPreviewDlgBase::kCmdFirstPage;
constexpr int kPrevious = CPreviewDlgBase::kCmdPreviousPage;
constexpr int kNext = CPreviewDlgBase::kCmdNextPage;
constexpr int kLast = CPreviewDlgBase::kCmdLastPage;

class PreviewWindowRoadTest : public CTestCompanySession
{
protected:
    PreviewWindowRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The printout of `data` previewed beside the work pages, as a print
    // document that asks for no modal preview.
    CPreviewMDI* OpenPreview(CPrintData& data)
    {
        auto document = CreatePrintDocument(CPrintDocument::kPreview, 1);
        document->SetModalPreview(false);
        document->AddHeader("Årsbokslut", "Tamrell AB", "Rader", true, true, &data);
        document->AddPrintData(&data, 0);
        EXPECT_TRUE(RunPrintDocument(std::move(document), m_frame, 0, 0, 100, 1));
        windowtest::ProcessEvents();
        wxAuiNotebook* notebook = m_frame->GetNotebook();
        return dynamic_cast<CPreviewMDI*>(notebook->GetCurrentPage());
    }

    void Send(int command)
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    }

    bool IsEnabled(int command)
    {
        wxUpdateUIEvent event(WxCommandId(command));
        m_frame->ProcessWindowEvent(event);
        return event.GetEnabled();
    }

    std::vector<bool> PageCommandsEnabled()
    {
        return {IsEnabled(kFirst), IsEnabled(kPrevious), IsEnabled(kNext), IsEnabled(kLast)};
    }

    bool IsInNotebook(wxWindow* page) { return m_frame->GetNotebook()->GetPageIndex(page) != wxNOT_FOUND; }

    CMainFrame* m_frame = nullptr;
};
} // namespace

TEST_F(PreviewWindowRoadTest, PageCommandsOfTheMainMenuMoveOverThePreviewAndEscapeClosesIt)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    m_frame = Start(startup);
    ASSERT_NE(m_frame, nullptr);

    CNumberedRowsPrint rows(400);
    CPreviewMDI* window = OpenPreview(rows);
    ASSERT_NE(window, nullptr) << "no preview window beside the work pages";
    EXPECT_EQ(CPreviewMDI::GetOpenCount(), 1);
    EXPECT_EQ(window->GetHelpId(), CPreviewMDI::kHelpId);
    const int tab = m_frame->GetNotebook()->GetPageIndex(window);
    EXPECT_EQ(m_frame->GetNotebook()->GetPageText(static_cast<size_t>(tab)).utf8_string(), "Förhandsgranskning");
    CPreviewDlg* preview = window->GetPreviewDlg();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTemplateId(), CPreviewDlg::kTemplateId);
    EXPECT_EQ(preview->GetFrame(), window);
    const int count = preview->PageCount();
    ASSERT_GE(count, 3);

    // Each command, from the page it starts on: the page it leads to and
    // which of "Visa första", "föregående", "nästa", "sista" can run there.
    EXPECT_EQ(PageCommandsEnabled(), (std::vector<bool>{false, false, true, true})) << "on the first page";
    const struct
    {
        int command;
        int page;
        std::vector<bool> enabled;
    } steps[] = {{kNext, 1, {true, true, true, true}},
                 {kLast, count - 1, {true, true, false, false}},
                 {kPrevious, count - 2, {true, true, true, true}},
                 {kFirst, 0, {false, false, true, true}}};
    for (const auto& step : steps)
    {
        Send(step.command);
        EXPECT_EQ(preview->GetPreview()->GetCurrentPage(), step.page) << step.command;
        EXPECT_EQ(PageCommandsEnabled(), step.enabled) << step.command;
    }

    // Escape in the preview closes its window, as "Stäng" does.
    wxWindow* close = preview->FindWindow(CPreviewDlgBase::kCloseId);
    ASSERT_NE(close, nullptr);
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(close);
    preview->GetEventHandler()->ProcessEvent(escape);
    windowtest::ProcessEvents();
    EXPECT_FALSE(IsInNotebook(window)) << "Escape left the preview open";
    EXPECT_EQ(CPreviewMDI::GetOpenCount(), 0);

    // A one-page printout: none of the page commands can run; the frame's
    // "Stäng fönster" closes the window.
    CNumberedRowsPrint one(3);
    window = OpenPreview(one);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPreviewDlg()->PageCount(), 1);
    EXPECT_EQ(PageCommandsEnabled(), (std::vector<bool>{false, false, false, false}));
    Send(cmd::kCloseWindow);
    EXPECT_FALSE(IsInNotebook(window)) << "\"Stäng fönster\" left the preview open";
    EXPECT_EQ(CPreviewMDI::GetOpenCount(), 0);

    EXPECT_TRUE(m_frame->Close());
    windowtest::ProcessEvents();
}
