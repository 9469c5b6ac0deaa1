/*
 * Checks how the company pages hook into the main program. Registering the company work fills the
 * global work registry with page factories and a command, which the tests look up by number and
 * run with a closing and a frame as context. Further tests follow the effect on shared state: the
 * company parts, the allocation keys, the board and the open pages of a frame. That state outlives
 * a test, so the registry is cleared before and after, and the program's closing gets back the
 * values it had.
 */
#include "company/view/company_work.h"

#include <gtest/gtest.h>

#include "ui/frame/work_registry.h"
#include "company/view/company_work_commands.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/foretags_uppg_dlg.h"
#include "tests/company/view/company_view_fixture.h"

class CompanyWorkTest : public CCompanyViewTest
{
protected:
    void SetUp() override
    {
        CCompanyViewTest::SetUp();
        CWorkRegistry::Get().Clear();
        RegisterCompanyWork();
    }
    void TearDown() override
    {
        CWorkRegistry::Get().Clear();
        CCompanyViewTest::TearDown();
    }
};

TEST_F(CompanyWorkTest, PagesAndTheKeyCommandAreRegistered)
{
    const CWorkRegistry& registry = CWorkRegistry::Get();
    const PageDialogFactory* basic = registry.FindPage(11002);
    const PageDialogFactory* annual = registry.FindPage(11003);
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(annual, nullptr);
    EXPECT_NE(registry.FindCommand(kCmdAllocationKeys), nullptr);

    // Without a closing the pages say so and give nothing.
    EXPECT_EQ((*basic)(SWorkContext{nullptr, frame}), nullptr);
    EXPECT_TRUE(presenter.Saw("Inget tamrell är öppet."));

    // The factory hands over a raw pointer. Held here, the page is deleted at the end of the test
    // body, while the frame from the context still lives; TearDown destroys the frame afterwards.
    std::unique_ptr<CBaseDialog2> page((*basic)(SWorkContext{&closing, frame}));
    EXPECT_NE(dynamic_cast<CForetagsUppgDlg*>(page.get()), nullptr);
    std::unique_ptr<CBaseDialog2> arPage((*annual)(SWorkContext{&closing, frame}));
    EXPECT_NE(dynamic_cast<CForetagsUppgARDlg*>(arPage.get()), nullptr);
}

#include <wx/app.h>
#include <wx/dialog.h>

#include "company/company_parts.h"
#include "company/view/ford_dlg.h"

namespace
{
// Searches depth first, the window itself before its children, because the key dialog may be the
// modal window or sit somewhere inside it. Gives null when there is none.
CFordDlg* FindKeyDialog(wxWindow* window)
{
    if (auto* dialog = dynamic_cast<CFordDlg*>(window))
        return dialog;
    for (wxWindow* child : window->GetChildren())
        if (CFordDlg* found = FindKeyDialog(child))
            return found;
    return nullptr;
}
} // namespace

// The command of the key button: the box ticked and confirmed reaches the
// closing's own setting (saved with it), a cancelled run leaves it.
TEST_F(CompanyWorkTest, TheKeyCommandKeepsTheSettingInTheClosing)
{
    closing.SetOpen(true);
    closing.SetModified(false);
    // The command does not return until its modal dialog closes, so the clicks are queued
    // beforehand and run inside the dialog's own event loop. The result tells whether a modal key
    // dialog was met; without it, a run in which nothing opened would pass the checks for a
    // cancelled one.
    const auto run = [this](bool tick, bool confirm) {
        bool shown = false;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
            {
                auto* modal = dynamic_cast<wxDialog*>(top);
                // The condition takes both tests together: a top-level window that is no dialog,
                // such as the frame, or a dialog not running modally gives null and is passed
                // over.
                CFordDlg* dialog = modal && modal->IsModal() ? FindKeyDialog(modal) : nullptr;
                if (!dialog)
                    continue;
                shown = true;
                dialog->SetUseKeys(tick);
                // Confirm is called only in a confirming run, and if it refuses, the dialog ends
                // as cancelled.
                modal->EndModal(confirm && dialog->Confirm() ? wxID_OK : wxID_CANCEL);
            }
        });
        (*CWorkRegistry::Get().FindCommand(kCmdAllocationKeys))(SWorkContext{&closing, frame});
        return shown;
    };
    ASSERT_TRUE(run(true, false));
    EXPECT_FALSE(UsesAllocationKeys(closing));
    EXPECT_FALSE(closing.IsModified());
    ASSERT_TRUE(run(true, true));
    EXPECT_TRUE(UsesAllocationKeys(closing));
    EXPECT_EQ(closing.m_reportFlag.GetValue(), 1);
    EXPECT_TRUE(closing.IsModified());
}

#include "report/values/funk_data.h"

// The statement by function distributes by the program's keys exactly
// while the program's closing has the allocation-key setting on.
TEST_F(CompanyWorkTest, TheStatementByFunctionUsesTheKeysOfTheSetting)
{
    IFunkAllocationKeys* keys = GetFunkAllocationKeys();
    ASSERT_NE(keys, nullptr);
    // This is the program's global closing, not the fixture's, so its setting is remembered and
    // put back at the end.
    const bool before = UsesAllocationKeys(GetClosing());
    SetUsesAllocationKeys(GetClosing(), false);
    EXPECT_FALSE(keys->UseAllocationKeys());
    SetUsesAllocationKeys(GetClosing(), true);
    EXPECT_TRUE(keys->UseAllocationKeys());
    SetUsesAllocationKeys(GetClosing(), before);
    // The keys are reached through a global pointer as well; clearing it keeps them from carrying
    // over into the next test.
    SetFunkAllocationKeys(nullptr);
}

#include "company/foretags_uppg_ar.h"
#include "report/ctrl/report_closing_link.h"

// The annual-report company page works on the field manager and the report
// of the closing's report link; without one it keeps the parts' own.
TEST_F(CompanyWorkTest, TheAnnualReportPageTakesTheClosingsReport)
{
    CCompanyParts& parts = GetCompanyParts();
    const PageDialogFactory* annual = CWorkRegistry::Get().FindPage(11003);
    ASSERT_NE(annual, nullptr);
    {
        CReportClosingLink link(closing, std::string());
        ASSERT_TRUE(link.Attach());
        std::unique_ptr<CBaseDialog2> page((*annual)(SWorkContext{&closing, frame}));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(&parts.FieldMan(), &link.Ctrl().GetFieldManager());
        ASSERT_NE(parts.reportRebuilder, nullptr);
        EXPECT_FALSE(parts.reportRebuilder->HasReport());
        // The fixture's closing spells its set folder "BIN": the report's file lies there.
        EXPECT_EQ(parts.reportRebuilder->GetDataFilePath(), closing.Environment().closingFolder + "BIN/ArDok.bin");
        // The page has to go before the link, whose field manager it works on.
        page.reset();
    }
    // With the link gone, building the page again must lead back to the parts' own field manager
    // and to no rebuilder, not to objects that ended with the link.
    std::unique_ptr<CBaseDialog2> page((*annual)(SWorkContext{&closing, frame}));
    EXPECT_EQ(&parts.FieldMan(), &parts.ownFieldMan);
    EXPECT_EQ(parts.reportRebuilder, nullptr);
}

#include "ui/frame/dialog_page_view.h"
#include "ui/frame/page_table.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "company/view/company_view_host.h"

namespace
{
// A frame that counts the rebuilds of its navigation tree.
class CCountingFrame : public CAppMainFrame
{
public:
    using CAppMainFrame::CAppMainFrame;
    // The base version is not called, so counting is all that happens and the tree itself stays as
    // it is.
    void RefreshNavigation() override { ++refreshes; }
    int refreshes = 0;
};

class CompanyFrameEventTest : public frametest::CFrameTest<CCountingFrame>
{
protected:
    void SetUp() override
    {
        CWorkRegistry::Get().Clear();
        RegisterCompanyWork();
        MakeFrame("company_frame_event_test");
        // The factory lambda captures the view number by value because it is kept and run later,
        // when a page is shown; a reference to the loop variable would be dead by then.
        for (unsigned view : {kViewMall, kViewAR})
            frame->RegisterPage(view, [view](wxWindow* parent) { return new CDialogPageView(parent, view, "Sida"); });
        ShowFrame({{10000, "Startsida", 0}, {11005, "Balansräkning", 0}, {13001, "Årsredovisning", 0}}, 900, 600);
        ASSERT_TRUE(frame->ShowPage(11005));
        ASSERT_TRUE(frame->ShowPage(13001));
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        frametest::CFrameTest<CCountingFrame>::TearDown();
        CWorkRegistry::Get().Clear();
    }
    std::vector<unsigned> OpenViews()
    {
        std::vector<unsigned> views;
        for (size_t i = 0; i < frame->GetNotebook()->GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CDialogView*>(frame->GetNotebook()->GetPage(i)))
                views.push_back(page->GetViewNumber());
        return views;
    }
};

TEST_F(CompanyFrameEventTest, ChangedLayoutsCloseTheTemplatesAndChangedReportDataTheReport)
{
    ASSERT_EQ(OpenViews(), (std::vector<unsigned>{kViewMall, kViewAR}));
    CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::StatementLayoutChanged);
    // The open pages are compared after the pending events have run, since closing a page may be
    // left to the event loop.
    windowtest::ProcessEvents();
    EXPECT_EQ(OpenViews(), (std::vector<unsigned>{kViewAR}));
    EXPECT_EQ(frame->refreshes, 1);
    CCompanyViewHost::NotifyFrame(CCompanyViewHost::EFrameEvent::ReportDataChanging);
    windowtest::ProcessEvents();
    EXPECT_TRUE(OpenViews().empty());
    // The count stays at 1: changed report data closes the report page without rebuilding the
    // navigation tree, unlike a changed layout.
    EXPECT_EQ(frame->refreshes, 1);
}
} // namespace

#include "closing/bokf_data.h"
#include "report/editor/alt_grid_context.h"

TEST_F(CompanyWorkTest, SignaturesPageReadsTheProgramsBoard)
{
    ISignatureData* signatures = GetEditorSignatureData();
    ASSERT_NE(signatures, nullptr);

    CBokfData& program = GetClosing();
    const bool wasOpen = program.IsOpen();
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    auto person = std::make_unique<CStyrelseKontakt>();
    person->SetFirstName("Greta");
    person->SetLastName("Nord");
    person->SetArRoll(1);
    person->SetSignsAnnualReport(1);
    board.Add(std::move(person), false);
    // The board belongs to the program and may already hold people, so the new person is checked
    // as the last signer and removed again by this position.
    const int added = board.GetCount() - 1;

    program.SetOpen(false);
    // While the program's closing is not open no signers are given, although the board now holds
    // one.
    EXPECT_TRUE(signatures->GetSigners(false).empty());
    program.SetOpen(true);
    const auto signers = signatures->GetSigners(false);
    ASSERT_FALSE(signers.empty());
    EXPECT_EQ(signers.back().name, "Greta Nord");
    EXPECT_EQ(signers.back().title, "Styrelseordförande");

    board.RemoveAt(added);
    program.SetOpen(wasOpen);
}
