// A closing without an annual report, switched to K3 and digital filing: the
// report the user makes from the template on the report page is a change of
// the closing like any other, so the save writes it and the next start opens
// it again.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/editor_work.h"
#include "report/ctrl/report_ctrl.h"
#include "report/definition/template_file.h"
#include "report/model/report_closing.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"

namespace
{
class ReportFromTemplateWindowTest : public CTestCompanySession
{
protected:
    ReportFromTemplateWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}

    static CArDlg* ShownReportPage(CMainFrame& frame)
    {
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? dynamic_cast<CArDlg*>(view->GetDialog()) : nullptr;
    }
    std::string Boxes() const
    {
        std::string all;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            all += box.text + "\n";
        return all;
    }
};
} // namespace

TEST_F(ReportFromTemplateWindowTest, AReportMadeFromTheK3DigitalTemplateIsSavedAndOpensAtTheNextStart)
{
    ASSERT_TRUE(m_company.Written());
    const std::filesystem::path data = std::filesystem::path(m_company.ClosingFolder()) / "bin" / "ArDok.bin";
    {
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        CBokfData& closing = GetClosing();
        ASSERT_EQ(FindClosingReport(closing) ? FindClosingReport(closing)->GetDataDoc() : nullptr, nullptr);
        // K3 and "Digitalt", saved.
        ArTemplateVersion& version = GetReportClosing().TemplateVersion();
        version.SetRegime(3);
        version.SetDigital(true);
        closing.m_kFrameworkReport = true;
        closing.SetModified(true);
        ASSERT_TRUE(frame->SaveOpenClosing());
        ASSERT_EQ(GetTemplateFileNameForClosing(closing.m_yearStart[0].GetDate()), "ardokk3digital.mal");
        ASSERT_FALSE(closing.IsModified());

        m_presenter.answers = {1}; // "Ja": the report from the template
        ASSERT_TRUE(frame->ShowPage(CArDlg::kPageId)) << Boxes();
        windowtest::ProcessEvents();
        ASSERT_NE(ShownReportPage(*frame), nullptr) << Boxes();
        ASSERT_FALSE(m_presenter.boxes.empty());
        EXPECT_NE(m_presenter.boxes.front().text.find("ingen årsredovisning"), std::string::npos) << Boxes();
        EXPECT_EQ(Boxes().find("Mallfilen hittades inte"), std::string::npos) << Boxes();
        EXPECT_TRUE(closing.IsModified()) << "the report made from the template is no change of the closing";
        ASSERT_TRUE(frame->SaveOpenClosing());
        EXPECT_GT(std::filesystem::file_size(data), 0u) << "the save left the report's data file empty";
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
    m_presenter.boxes.clear();
    m_presenter.answers = {};
    CProgramStartup next(false);
    CMainFrame* frame = Start(next);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->ShowPage(CArDlg::kPageId)) << Boxes();
    windowtest::ProcessEvents();
    EXPECT_NE(ShownReportPage(*frame), nullptr) << Boxes();
    // The report is there: no question to make it, no template looked for.
    EXPECT_EQ(Boxes().find("ingen årsredovisning"), std::string::npos) << Boxes();
    EXPECT_EQ(Boxes().find("Mallfilen hittades inte"), std::string::npos) << Boxes();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
