// The test company's pages as "make run" shows them: the program is started
// in test mode on the company the tool writes, and the pages are opened from
// the navigation tree as the user opens them.
#include <gtest/gtest.h>

#include <string>

#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/navigate_bar.h"

namespace
{
constexpr int kPageStart = 10000;
constexpr int kPageBasicData = 11002;
constexpr int kPageReportBasicData = 11003;
constexpr int kCmdSave = 57603;

class TestCompanyPagesWindowTest : public CTestCompanySession
{
protected:
    TestCompanyPagesWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // A click on the page's line in the navigation tree; the page shown.
    static CBaseDialog2* Open(CMainFrame& frame, int pageId)
    {
        if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId))
            return nullptr;
        auto* view = dynamic_cast<CDialogPageView*>(frame.GetActiveView());
        return view && frame.GetCurrentPageId() == pageId ? view->GetDialog() : nullptr;
    }

    static void Quit(CMainFrame* frame)
    {
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
};
} // namespace

// The test company is an aktiebolag: "Grunduppgifter årsredovisning" offers
// the filing choice the guide's message sends the user to, and
// "Grunduppgifter" names the company form of the company file.
TEST_F(TestCompanyPagesWindowTest, TheAnnualReportBasicDataOfferTheFilingChoice)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    CBaseDialog2* basic = Open(*frame, kPageBasicData);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->FindWindow(8116)->GetLabel().utf8_string(), "Aktiebolag, ekonomisk förening");

    CBaseDialog2* annual = Open(*frame, kPageReportBasicData);
    ASSERT_NE(annual, nullptr);
    for (const int id : {8192, 2939, 8191})
    {
        SCOPED_TRACE(id);
        ASSERT_NE(annual->FindWindow(id), nullptr);
        EXPECT_TRUE(annual->FindWindow(id)->IsShown());
    }
    EXPECT_TRUE(annual->FindWindow(2939)->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "test_company_report_basic_data").empty());
    Quit(frame);
}

// "Anteckning:" on the start page is the closing's note: typed, saved and
// the program quit, it is there again when the closing is opened next time.
TEST_F(TestCompanyPagesWindowTest, TheStartPagesNoteIsKeptWithTheClosing)
{
    ASSERT_TRUE(m_company.Written());
    const std::string note = "Ring revisorn om\nlagervärderingen före den 15 mars.";
    {
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        CBaseDialog2* start = Open(*frame, kPageStart);
        ASSERT_NE(start, nullptr);
        auto* edit = dynamic_cast<wxTextCtrl*>(start->FindWindow(8097));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->GetValue().empty());
        edit->SetFocus();
        edit->SetValue(wxString::FromUTF8(note));
        windowtest::ProcessEvents();
        EXPECT_TRUE(GetClosing().IsModified());
        frame->RunCommand(kCmdSave);
        windowtest::ProcessEvents();
        EXPECT_FALSE(GetClosing().IsModified());
        Quit(frame);
    }
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBaseDialog2* start = Open(*frame, kPageStart);
    ASSERT_NE(start, nullptr);
    auto* edit = dynamic_cast<wxTextCtrl*>(start->FindWindow(8097));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetValue().utf8_string(), note);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "test_company_start_page_note").empty());
    Quit(frame);
}

namespace
{
// The texts of the boxes shown from `from` on, one a line.
std::string BoxesFrom(const CScriptedPresenter& presenter, size_t from)
{
    std::string texts;
    for (size_t i = from; i < presenter.boxes.size(); ++i)
        texts += presenter.boxes[i].text + "\n";
    return texts;
}
} // namespace

// No online service has an address: choosing "Digitalt" on "Grunduppgifter
// årsredovisning" and every button of "Digital signering och inlämning" that
// needs a service say so in the words of every online feature.
TEST_F(TestCompanyPagesWindowTest, WithoutServiceAddressesDigitalFilingAndItsButtonsSaySo)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const std::string notSet = "Onlinetjänsterna är inte inställda. Ange adressen under Programinställningar.";

    CBaseDialog2* annual = Open(*frame, kPageReportBasicData);
    ASSERT_NE(annual, nullptr);
    size_t from = m_presenter.boxes.size();
    m_presenter.answers = {1, 1, 1, 1};
    auto* digital = annual->FindWindow(2939);
    ASSERT_NE(digital, nullptr);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, 2939);
    chosen.SetEventObject(digital);
    digital->ProcessWindowEvent(chosen);
    windowtest::ProcessEvents();
    EXPECT_NE(BoxesFrom(m_presenter, from).find(notSet), std::string::npos) << BoxesFrom(m_presenter, from);
    m_presenter.answers.clear();

    // Leaving the page takes the choice (and builds the report again).
    CBaseDialog2* page = Open(*frame, 14004);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(GetClosing().IsDigitalFilingChosen()) << BoxesFrom(m_presenter, from);
    // "Kontroll mot Bolagsverket", "Lämna in", its "Uppdatera status", the two
    // "Signera" and the signing's "Uppdatera status"; the previews are the
    // program's own.
    for (const int id : {2748, 8170, 2741, 8171, 8178, 8174})
    {
        SCOPED_TRACE(id);
        wxWindow* button = page->FindWindow(id);
        ASSERT_NE(button, nullptr);
        from = m_presenter.boxes.size();
        wxCommandEvent pressed(wxEVT_BUTTON, id);
        pressed.SetEventObject(button);
        button->ProcessWindowEvent(pressed);
        windowtest::ProcessEvents();
        EXPECT_EQ(BoxesFrom(m_presenter, from), notSet + "\n");
    }
    Quit(frame);
}
