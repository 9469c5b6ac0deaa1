#include "ui/frame/app_main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/button.h>
#include <wx/statusbr.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "ui/frame/calculator_dlg.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/work_notebook.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/navigation_click.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "util/file/ini_file.h"

namespace
{
// A work page with one amount field; it can be told to refuse being left.
class CTestPage : public CDialogView
{
public:
    CTestPage(wxWindow* parent, unsigned number, const std::string& title, const std::string& amount)
        : CDialogView(parent, number, title)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(title)), 0, wxALL, 12);
        field = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(amount));
        sizer->Add(field, 0, wxLEFT, 12);
        SetSizer(sizer);
    }
    bool CanLeavePage() override
    {
        ++leaveChecks;
        return !refuseLeave;
    }
    wxTextCtrl* field = nullptr;
    bool refuseLeave = false;
    int leaveChecks = 0;
};

const std::vector<SNavigateEntry> kEntries = {
    {10000, "Startsida", 0},
    {11000, "Start", 0},
    {11001, "Förstasida", 11000},
    {11002, "Grunduppgifter", 11000},
    {15000, "Utskrifter", 0},
};

class MainFrameTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        MakeFrame("app_frame_window_test");
        frame->RegisterPage(kViewStart, [this](wxWindow* parent) {
            start = new CTestPage(parent, kViewStart, "Startsida", "");
            return start;
        });
        frame->RegisterPage(kViewGrund, [this](wxWindow* parent) {
            grund = new CTestPage(parent, kViewGrund, "Grunduppgifter", "12 345,50");
            return grund;
        });
        ShowFrame(kEntries, 900, 600);
    }

    CTestPage* start = nullptr;
    CTestPage* grund = nullptr;
};
}

TEST_F(MainFrameTest, SwitchesBetweenRegisteredPagesByPageId)
{
    ASSERT_NE(frame->GetToolBar(), nullptr);
    EXPECT_NE(frame->GetToolBar()->FindById(WxCommandId(cmd::kCalculator)), nullptr);
    EXPECT_NE(frame->GetSearchBox(), nullptr);
    EXPECT_TRUE(frame->GetAuiManager().GetPane("NavigateBar").IsShown());
    EXPECT_TRUE(frame->GetNavigateBar()->IsReady());

    ASSERT_TRUE(frame->ShowPage(10000));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(frame->GetActiveView(), start);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 10000);
    windowtest::ProcessEvents();
    windowtest::SaveScreenshot(frame, "app_frame_start_page");

    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_NE(grund, nullptr);
    EXPECT_EQ(frame->GetActiveView(), grund);
    EXPECT_EQ(frame->GetTitle().utf8_string(), "Tamrell - Grunduppgifter");
    frame->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    // A second shot of the same screen area can come back unchanged, so the
    // page itself is taken first.
    windowtest::SaveScreenshot(grund, "app_frame_grund_fields");
    windowtest::SaveScreenshot(frame, "app_frame_grund_page");

    // The open start page comes forward; no second one opens.
    CTestPage* firstStart = start;
    ASSERT_TRUE(frame->ShowPage(10000));
    EXPECT_EQ(start, firstStart);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(frame->GetActiveView(), start);

    // Another page of the same view does not reopen it either.
    ASSERT_TRUE(frame->ShowPage(11001));
    EXPECT_EQ(frame->GetActiveView(), grund);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 2u);

    // Unregistered views and the print centre switch nothing.
    EXPECT_FALSE(frame->ShowPage(12002));
    EXPECT_FALSE(frame->ShowPage(15000));
    EXPECT_EQ(frame->GetActiveView(), grund);

    GetPageTable().BroadcastUpdate();
    EXPECT_EQ(start->GetUpdateCount(), 1);
    EXPECT_EQ(grund->GetUpdateCount(), 1);
}

TEST_F(MainFrameTest, APageThatRefusesToBeLeftStays)
{
    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_TRUE(frame->ShowPage(10000));
    start->refuseLeave = true;
    EXPECT_FALSE(frame->ShowPage(11002));
    EXPECT_EQ(frame->GetActiveView(), start);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 10000);

    // A click in the tree that is refused puts the selection back.
    CNavigateBar& bar = *frame->GetNavigateBar();
    CPTreeNodeBase* group = bar.GetRepr().GetRoot()->GetFirstChild()->GetNextSibling();
    CPTreeNodeBase* grundItem = group->GetLastChild();
    ASSERT_EQ(grundItem->GetText(), "Grunduppgifter");
    const int checksBefore = start->leaveChecks;
    ASSERT_TRUE(windowtest::ClickNavigationNode(bar, grundItem));
    EXPECT_GT(start->leaveChecks, checksBefore);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 10000);
    EXPECT_EQ(frame->GetActiveView(), start);
    start->refuseLeave = false;
    ASSERT_TRUE(windowtest::ClickNavigationNode(bar, grundItem));
    EXPECT_EQ(frame->GetActiveView(), grund);
    EXPECT_EQ(frame->GetCurrentPageId(), 11002);
    start->refuseLeave = true;
    ASSERT_TRUE(frame->ShowPage(10000)); // grund lets go

    // Closing all pages stops at the refusing one and keeps the kept page.
    EXPECT_FALSE(frame->CloseAllChildrenExcept(grund));
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 2u);
    start->refuseLeave = false;
    EXPECT_TRUE(frame->CloseAllChildrenExcept(grund));
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(GetPageTable().GetWindow(kViewStart), nullptr);
    EXPECT_TRUE(frame->CloseAllChildrenExcept(nullptr));
    EXPECT_FALSE(GetPageTable().HasPages());
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 0);
}

TEST_F(MainFrameTest, F8OpensTheCalculatorAndTransfersToTheField)
{
    ASSERT_TRUE(frame->ShowPage(11002));
    frame->Raise();
    grund->field->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    // Runs inside the calculator's modal loop.
    bool seen = false;
    bool done = false;
    int ticksShown = 0;
    std::string startDisplay;
    bool secondOpened = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        auto* calc = windowtest::ShownModalPage<CCalculatorDlg>();
        if (!calc || done)
            return;
        if (!seen)
        {
            seen = true;
            startDisplay = calc->GetModel().GetDisplay();
            // F8 while it is open opens no second one.
            secondOpened = RunCalculator(frame) != 0;
            calc->Type("+4,5=");
        }
        // Give the dialog time to be painted before it is photographed.
        if (++ticksShown < 6)
            return;
        done = true;
        timer.Stop();
        calc->Refresh();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        windowtest::SaveScreenshot(calc->GetDialogWindow(), "app_frame_calculator");
        calc->Press(calcid::kTransfer);
    });
    timer.Start(50);

    wxUIActionSimulator sim;
    sim.Char(WXK_F8);
    const bool opened = windowtest::WaitFor([&] { return done; }, std::chrono::milliseconds(3000));
    if (!opened)
    {
        // Without a keyboard simulator on this display the menu command is what F8 gives.
        wxCommandEvent command(wxEVT_MENU, WxCommandId(cmd::kCalculator));
        frame->ProcessWindowEvent(command);
    }
    timer.Stop();
    EXPECT_TRUE(seen);
    EXPECT_EQ(startDisplay, "12345,50");
    EXPECT_FALSE(secondOpened);
    EXPECT_EQ(grund->field->GetValue().utf8_string(), "12350");
    EXPECT_FALSE(CCalculatorDlg::IsOpen());
    if (!opened)
        GTEST_SKIP() << "the key press could not be simulated; the calculator was opened by its command";
}

TEST_F(MainFrameTest, CalculatorWithoutANumericTargetOnlyCloses)
{
    ASSERT_TRUE(frame->ShowPage(10000));
    start->field->SetValue("Bank");
    start->field->SetFocus();
    windowtest::ProcessEvents();
    auto* page = new CCalculatorDlg();
    CModalContainerDlg container(frame, [page](wxWindow* host) -> CContainerPage* {
        EXPECT_TRUE(page->Create(host));
        return page;
    });
    CCalculatorDlg& dialog = *page;
    EXPECT_EQ(dialog.GetTargetKind(), CCalculatorDlg::kTargetNone);
    EXPECT_EQ(dialog.GetButton(calcid::kTransfer)->GetLabel().utf8_string(), "Stäng");
    EXPECT_FALSE(dialog.GetButton(wxID_CANCEL)->IsShown());
    dialog.Type("7");
    dialog.Transfer();
    EXPECT_EQ(start->field->GetValue().utf8_string(), "Bank");
}

TEST_F(MainFrameTest, PlacementAndLayoutAreSavedAtClose)
{
    frame->SetSize(50, 60, 700, 500);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    frame->Close(true);
    windowtest::ProcessEvents();
    const std::string pos = GetIniString(kAppIniSection, "LastAppWindowPos", "", ini.c_str());
    int l = 0, t = 0, r = 0, b = 0;
    ASSERT_EQ(std::sscanf(pos.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b), 4) << pos;
    EXPECT_EQ(r - l, 700);
    EXPECT_EQ(b - t, 500);
    EXPECT_NE(GetIniString(kAppIniSection, "TamrellBarState", "", ini.c_str()).find("NavigateBar"),
              std::string::npos);
}

TEST_F(MainFrameTest, StartsAtTheStoredPositionAndKeepsTheSetting)
{
    IniWriteString(kAppIniSection, "StartLastPos", "1", ini.c_str());
    IniWriteString(kAppIniSection, "LastAppWindowPos", "40,30,740,530", ini.c_str());
    IniWriteString(kAppIniSection, "Statbar", "0", ini.c_str());
    frame->ApplySettings();
    // The window manager answers the new size when it gets to it: wait for
    // that answer, not for a time (the limit only ends a test that failed).
    EXPECT_TRUE(windowtest::WaitFor([this] { return frame->GetSize() == wxSize(700, 500); },
                                    std::chrono::seconds(60)))
        << frame->GetSize().x << "x" << frame->GetSize().y;
    EXPECT_FALSE(frame->GetStatusBar()->IsShown());
    EXPECT_TRUE(frame->GetToolBar()->IsShown());
    frame->Close(true);
    windowtest::ProcessEvents();
    EXPECT_EQ(GetIniInt(kAppIniSection, "StartLastPos", -1, ini.c_str()), 1);
    EXPECT_EQ(GetIniInt(kAppIniSection, "Statbar", 1, ini.c_str()), 0);
}


TEST_F(MainFrameTest, ClickingATabBringsItsPageForwardAndTheTreeFollows)
{
    ASSERT_TRUE(frame->ShowPage(10000));
    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_EQ(frame->GetActiveView(), grund);
    wxAuiNotebook* notebook = frame->GetNotebook();

    ASSERT_TRUE(windowtest::ClickPageTab(notebook, start));
    EXPECT_TRUE(windowtest::WaitFor([&] { return frame->GetActiveView() == start; }));
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 10000);
    EXPECT_EQ(frame->GetCurrentPageId(), 10000);
    EXPECT_EQ(frame->GetTitle().utf8_string(), "Tamrell - Startsida");
    windowtest::SaveScreenshot(frame, "app_frame_after_tab_click");

    // A page that refuses to be left keeps its tab in front.
    start->refuseLeave = true;
    ASSERT_TRUE(windowtest::ClickPageTab(notebook, grund));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(frame->GetActiveView(), start);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 10000);
    start->refuseLeave = false;

    // A double click switches as well.
    ASSERT_TRUE(windowtest::ClickPageTab(notebook, grund, true));
    EXPECT_TRUE(windowtest::WaitFor([&] { return frame->GetActiveView() == grund; }));
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 11002);

    // The window keys move the tree along too.
    Send(cmd::kNextWindow);
    windowtest::ProcessEvents();
    EXPECT_EQ(frame->GetActiveView(), start);
    EXPECT_EQ(frame->GetNavigateBar()->GetSelectedPageId(), 10000);
}

TEST_F(MainFrameTest, TabsShowTheirWholeCaptionAsToolTip)
{
    ASSERT_TRUE(frame->ShowPage(10000));
    ASSERT_TRUE(frame->ShowPage(11002));
    wxAuiNotebook* notebook = frame->GetNotebook();
    const int index = notebook->GetPageIndex(grund);
    ASSERT_NE(index, wxNOT_FOUND);
    const wxString caption = wxString::FromUTF8("Start - Grunduppgifter för årsredovisningen och styrelsen");
    notebook->SetPageText(static_cast<size_t>(index), caption);
    EXPECT_EQ(notebook->GetPageToolTip(static_cast<size_t>(index)), caption);
    // A page added with its caption alone gets the tip once it is shown.
    EXPECT_EQ(notebook->GetPageToolTip(static_cast<size_t>(notebook->GetPageIndex(start))), "Startsida");

    // Every tab is wide enough for its caption in the bold font of the active tab.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    wxAuiTabCtrl* strip = nullptr;
    int stripIndex = -1;
    ASSERT_TRUE(notebook->FindTab(grund, &strip, &stripIndex));
    wxClientDC dc(strip);
    dc.SetFont(notebook->GetFont().Bold());
    EXPECT_GT(strip->GetPage(static_cast<size_t>(stripIndex)).rect.width, dc.GetTextExtent(caption).x);
    windowtest::SaveScreenshot(frame, "app_frame_long_tab_caption");

    // With every page closed the empty area says what to do.
    EXPECT_TRUE(frame->CloseAllChildrenExcept(nullptr));
    EXPECT_FALSE(frame->GetWorkNotebook()->GetEmptyText().empty());
    frame->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_TRUE(frame->GetWorkNotebook()->IsEmptyHintShown());
    windowtest::SaveScreenshot(frame, "app_frame_no_page_open");
    ASSERT_TRUE(frame->ShowPage(10000));
    windowtest::ProcessEvents();
    EXPECT_FALSE(frame->GetWorkNotebook()->IsEmptyHintShown());
}

namespace
{
// The help's browser: it records the addresses it is asked to open.
class CRecordingBrowser : public CAppMainFrame::IHelpBrowser
{
public:
    bool IsConnected() override { return connected; }
    void Open(const std::string& address) override { opened.push_back(address); }
    bool connected = true;
    std::vector<std::string> opened;
};
} // namespace

// F1 opens the help as the status bar's idle text promises: the page's own
// topic when the page names one, else the contents.
TEST_F(MainFrameTest, F1OpensTheHelpOfThePageInFront)
{
    CRecordingBrowser browser;
    frame->SetHelpBrowser(&browser);
    ASSERT_TRUE(IniWriteString(kAppIniSection, "HelpF1Url", "https://help.example/hjalp?cshid=", ini.c_str()));
    ASSERT_TRUE(frame->ShowPage(10000));
    start->SetHelpId(0x20000 + 123);
    windowtest::ProcessEvents();
    start->field->SetFocus();
    wxUIActionSimulator sim;
    sim.Char(WXK_F1);
    const bool byKey = windowtest::WaitFor([&] { return !browser.opened.empty(); }, std::chrono::milliseconds(1500));
    if (!byKey)
        Send(cmd::kHelp);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_NE(browser.opened[0].find("cshid=" + std::to_string(0x20000 + 123)), std::string::npos)
        << browser.opened[0];
    EXPECT_TRUE(IsEnabled(cmd::kHelp));
    frame->SetHelpBrowser(nullptr);
    if (!byKey)
        GTEST_SKIP() << "the key press could not be simulated; the help ran by its command";
}

namespace
{
// A frame whose support link opens the support pages on the web.
class CLinkFrame : public CAppMainFrame
{
public:
    using CAppMainFrame::CAppMainFrame;
    int GetNodeCommand(int pageId) const override
    {
        return pageId == cmd::kSupport ? cmd::kSupport : CAppMainFrame::GetNodeCommand(pageId);
    }
    bool NodeNeedsConnection(int pageId) const override { return pageId == cmd::kSupport; }
};

class OnlineLinkTest : public frametest::CFrameTest<CLinkFrame>
{
protected:
    void SetUp() override
    {
        MakeFrame("app_frame_online_link_test");
        frame->RegisterPage(kViewStart, [](wxWindow* parent) { return new CTestPage(parent, kViewStart, "Startsida", ""); });
        frame->SetHelpBrowser(&browser);
        IniWriteString(kAppIniSection, "SupportUrl", "https://help.example/support/", ini.c_str());
        ShowFrame({{10000, "Startsida", 0}, {cmd::kSupport, "Support", 10000}}, 900, 600);
    }
    void TearDown() override
    {
        frame->SetHelpBrowser(nullptr);
        frametest::CFrameTest<CLinkFrame>::TearDown();
    }
    // Chooses an entry in the tree as a click does.
    void Choose(int pageId)
    {
        CNavigateBar& bar = *frame->GetNavigateBar();
        CPTreeRepr& tree = bar.GetRepr();
        CPTreeNodeBase* item = nullptr;
        for (CPTreeNodeBase* n = tree.GetRoot()->GetFirstChild(); n && !item; n = tree.GetNextVisible(n, true))
        {
            const std::string text = n->GetText();
            if ((pageId == 10000 && text == "Startsida") || (pageId != 10000 && text.rfind("Support", 0) == 0))
                item = n;
        }
        ASSERT_NE(item, nullptr) << pageId;
        ASSERT_TRUE(windowtest::ClickNavigationNode(bar, item));
    }
    std::string SupportText()
    {
        const CPTreeNodeBase* start = frame->GetNavigateBar()->GetRepr().GetRoot()->GetFirstChild();
        return start->GetFirstChild()->GetText();
    }

    CRecordingBrowser browser;
};
} // namespace

// Without a connection the support link says so in its own text and opens
// nothing (no message box); with one it opens its page and the note goes.
TEST_F(OnlineLinkTest, AWebLinkWithoutAConnectionSaysSoInTheTree)
{
    browser.connected = false;
    Choose(cmd::kSupport);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(SupportText(), std::string("Support") + CNavigateBar::kOfflineNote);
    EXPECT_TRUE(frame->GetNavigateBar()->IsOffline(cmd::kSupport));
    windowtest::SaveScreenshot(frame, "app_frame_offline_link");

    // Asked again, it stays marked once only.
    Choose(10000);
    Choose(cmd::kSupport);
    EXPECT_EQ(SupportText(), std::string("Support") + CNavigateBar::kOfflineNote);

    browser.connected = true;
    Choose(10000);
    Choose(cmd::kSupport);
    EXPECT_EQ(SupportText(), "Support");
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_NE(browser.opened[0].find("support"), std::string::npos) << browser.opened[0];
}
