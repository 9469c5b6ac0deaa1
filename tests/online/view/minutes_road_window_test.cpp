// The general meeting's minutes on the page "Digital signering och
// inlämning" of the test company's closing, filed digitally, with its
// annual report made from the shipped digital template: the report holds
// the minutes as it is made, "Förhandsgranska" shows them with the meeting's
// signers, "Signera årsstämmoprotokoll" sends them to the signing service
// on the loopback interface; with no minutes in the report both buttons say
// where they are made, and nothing is printed or sent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "closing/settings/start_data.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "online/digital_submission_service.h"
#include "online/pdf/signing_pdf.h"
#include "online/service_login.h"
#include "online/service_protocol.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/finish_work.h"
#include "platform/http_client.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/check_page_ready_marks.h"
#include "tests/online/view/signing_road_support.h"
#include "tests/support/button_press.h"
#include "tests/support/pdf_text.h"
#include "tests/support/tls_loopback_server.h"

namespace fs = std::filesystem;
namespace sp = service_protocol;

namespace
{
constexpr int kDigitalPage = 14004;
constexpr char kNoMinutesToPreview[] =
    "Det finns inget årsstämmoprotokoll att förhandsgranska. Detta skapas under Årsredovisning.";
constexpr char kNoMinutesToSign[] =
    "Det finns inget årsstämmoprotokoll att skicka för signering. Detta skapas under Årsredovisning.";

class MinutesRoadTest : public CTestCompanySession
{
protected:
    MinutesRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_server.IsReady()) << m_server.Error();
        m_server.AddRoute("POST", sp::kHasAccess, 200,
                          R"J({"httpStatusCode": 200, "searchOrganizationResponseType": "Authorized"})J");
        m_server.AddRoute("POST", sp::kCreateSignDocument, 200,
                          R"J({"httpStatusCode": 200, "documentSubmissionId": "D-7"})J");
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        m_savedSources = GetFinishSources();
        // Filed digitally: the report page makes the report from the
        // shipped digital template when the user says yes.
        GetClosing().SetKFrameworkReport(true);
        GetReportClosing().TemplateVersion().SetLatestVersion();
        auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->Ctrl().ReloadTemplate());
        m_presenter.answers = {1, 1, 1};
        ASSERT_TRUE(m_frame->ShowPage(CArDlg::kPageId));
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().HasReportData());
        m_presenter.answers.clear();
        // The meeting's signers, and the user's login e-mail.
        m_savedBoard.CopyFrom(GetCompanyParts().board);
        SetTwoMinutesSigners(GetCompanyParts().board, "Stämmosson");
        CAppSettings::Get().SetKvittraEmail("byra@exempel.se");
        m_savedStart = &CAppSettings::Get().GetStartData();
        m_start = *m_savedStart;
        m_start.m_userEmail = "byra@exempel.se";
        CAppSettings::Get().SetStartData(&m_start);
        SetSubmissionLogin(std::make_unique<CLoopbackLogin>("https://127.0.0.1:" + std::to_string(m_server.Port())));
        SSubmissionProviders providers = DefaultSubmissionProviders();
        const std::string ca = m_server.CertificateFile();
        providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(5, ca); };
        providers.openFile = [this](const std::string& path) {
            m_previewed.push_back(testsupport::PdfPlainText(path));
            return true;
        };
        providers.signingPdf = [](ESigningDocument document) {
            return CreateSigningPdf(document, GetClosing().Environment().closingFolder + "bin/PdfLager/",
                                    GetClosing().IsDigitalFilingChosen());
        };
        InstallDigitalSubmission(GetClosing(), providers);
        m_presenter.boxes.clear();
    }
    void TearDown() override
    {
        SetSubmissionLogin(nullptr);
        GetFinishSources() = m_savedSources;
        GetCompanyParts().board.CopyFrom(m_savedBoard);
        if (m_savedStart)
            CAppSettings::Get().SetStartData(m_savedStart);
        if (m_frame)
            m_frame->Close(true);
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    CDigitalInlDlg* DigitalPage()
    {
        if (!m_frame->ShowPage(kDigitalPage))
            return nullptr;
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
        return view ? dynamic_cast<CDigitalInlDlg*>(view->GetDialog()) : nullptr;
    }
    CReportDoc& Data()
    {
        auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
        return *link->Ctrl().GetDataDoc();
    }
    int Told(const std::string& text) const
    {
        int count = 0;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            count += box.text.find(text) != std::string::npos;
        return count;
    }
    size_t SignRequests() const
    {
        size_t count = 0;
        for (const std::string& request : m_server.Requests())
            count += request.rfind("POST " + std::string(sp::kCreateSignDocument) + " ", 0) == 0;
        return count;
    }

    CTlsLoopbackServer m_server{"{}"};
    SFinishSources m_savedSources;
    CStyrelseKontaktLista m_savedBoard;
    const CKHAppData* m_savedStart = nullptr;
    CKHAppData m_start;
    std::vector<std::string> m_previewed;
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

TEST_F(MinutesRoadTest, TheMinutesArePreviewedAndSentAndTheirAbsenceIsTold)
{
    // The report made from the shipped template holds the minutes.
    int minutes = -1;
    for (int i = 0; i < Data().GetHeadingCount(); ++i)
        if (Data().GetHeading(i)->GetDocId() == "_Arsstammoprotokoll")
            minutes = i;
    ASSERT_GE(minutes, 0) << "the report holds no minutes";
    EXPECT_EQ(Data().GetHeading(minutes)->GetSwedishText(), "Årsstämmoprotokoll");

    CDigitalInlDlg* page = DigitalPage();
    ASSERT_NE(page, nullptr);
    page->Press(CDigitalInlDlg::kPreviewMinutes);
    windowtest::ProcessEvents();
    EXPECT_EQ(Told("kunde inte skrivas ut"), 0);
    ASSERT_EQ(m_previewed.size(), 1u) << (m_presenter.boxes.empty() ? "" : m_presenter.boxes.back().text);
    if (testsupport::HasPdfToText())
    {
        const std::string& shown = m_previewed[0];
        EXPECT_NE(shown.find("Årsstämmoprotokoll"), std::string::npos) << shown;
        EXPECT_NE(shown.find("§ 1 Stämmans öppnande"), std::string::npos) << shown;
        EXPECT_NE(shown.find("Anna Stämmosson"), std::string::npos) << "the meeting's signers: " << shown;
        EXPECT_EQ(shown.find("Balansräkning"), std::string::npos) << "only the minutes: " << shown;
    }

    page->Press(CDigitalInlDlg::kSignMinutes);
    windowtest::ProcessEvents();
    EXPECT_EQ(Told("kunde inte skrivas ut"), 0);
    EXPECT_EQ(SignRequests(), 1u);
    EXPECT_EQ(GetClosing().m_signingSubmissions[1].GetDocumentId(), "D-7");

    // A report without the minutes: both buttons say where they are made.
    ASSERT_TRUE(Data().RemoveHeadingAt(minutes));
    m_presenter.boxes.clear();
    page = DigitalPage();
    ASSERT_NE(page, nullptr);
    page->Press(CDigitalInlDlg::kPreviewMinutes);
    windowtest::ProcessEvents();
    page->Press(CDigitalInlDlg::kSignMinutes);
    windowtest::ProcessEvents();
    EXPECT_EQ(Told(kNoMinutesToPreview), 1);
    EXPECT_EQ(Told(kNoMinutesToSign), 1);
    EXPECT_EQ(m_previewed.size(), 1u) << "nothing more was printed";
    EXPECT_EQ(SignRequests(), 1u) << "nothing more was sent";
}

// Each signing send tells the user which document went: the minutes, the
// annual report, and the annual report whose auditors sign last.
TEST_F(MinutesRoadTest, EachSigningSendNamesTheDocumentThatWent)
{
    struct SCase
    {
        const char* what;
        int button;
        bool auditor;
        const char* told;
    };
    const SCase cases[] = {
        {"the minutes", CDigitalInlDlg::kSignMinutes, false, "Årsstämmoprotokollet har nu skickats för signering."},
        {"the report", CDigitalInlDlg::kSignReport, false, "Årsredovisningen har nu skickats för signering."},
        {"the report with an auditor", CDigitalInlDlg::kSignReport, true,
         "Årsredovisningen har nu skickats för signering. Då bolaget har revisor kommer signering i turordning att "
         "ske där revisor/revisorerna signerar dokumentet sist."},
    };
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    // What the closing check asks before the report goes for signing: the
    // board member who signs the certificate, with a personal number; its
    // warnings are marked ready on the check's page.
    ASSERT_GT(board.GetCount(), 0);
    board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
    board.GetAt(0)->SetPersonalIdNumber("198112289874");
    EXPECT_GT(MarkWarningsReadyOnTheCheckPage(*m_frame), 0);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.auditor)
        {
            auto auditor = std::make_unique<CStyrelseKontakt>();
            auditor->SetFirstName("Rut");
            auditor->SetLastName("Revisorsson");
            auditor->SetEmail("rut@revision.se");
            auditor->SetSignsAnnualReport(1);
            auditor->SetArRoll(5);
            auditor->SetId(board.NextId());
            board.Add(std::move(auditor), false);
            GetClosing().m_hasAuditor.SetValue(1);
        }
        CDigitalInlDlg* page = DigitalPage();
        ASSERT_NE(page, nullptr);
        // A document sent before is sent again ("&Ja").
        m_presenter.answers = {1, 1};
        m_presenter.boxes.clear();
        windowtest::PressButton(*page, c.button);
        windowtest::ProcessEvents();
        ASSERT_FALSE(m_presenter.boxes.empty());
        EXPECT_EQ(m_presenter.boxes.back().text, c.told);
        EXPECT_EQ(Told("Dokumentet har skickats för signering."), 0);
        EXPECT_EQ(Told("tamrellskontrollen"), 0) << m_presenter.boxes.front().text;
    }
}

// The annual report goes for signing only past the closing check's question:
// with its errors "Visa tamrellskontroll" leads to the check and sends
// nothing; with the board member who signs the certificate given, its
// warnings are asked about and "&Ja" sends the report.
TEST_F(MinutesRoadTest, TheReportsFindingsAreAskedAboutBeforeItGoesForSigning)
{
    CDigitalInlDlg* page = DigitalPage();
    ASSERT_NE(page, nullptr);
    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    windowtest::PressButton(*page, CDigitalInlDlg::kSignReport);
    windowtest::ProcessEvents();
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text,
              "Det finns fel i tamrellskontrollen som bör rättas innan signering. Vill du ändå skicka in för "
              "signering?");
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShownPageId(), 14002);
    EXPECT_EQ(SignRequests(), 0u) << "nothing was sent";

    CStyrelseKontaktLista& board = GetCompanyParts().board;
    ASSERT_GT(board.GetCount(), 0);
    board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
    board.GetAt(0)->SetPersonalIdNumber("198112289874");
    page = DigitalPage();
    ASSERT_NE(page, nullptr);
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    windowtest::PressButton(*page, CDigitalInlDlg::kSignReport);
    windowtest::ProcessEvents();
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Det finns varningar i tamrellskontrollen. Vill du ändå skicka in för signering?");
    EXPECT_EQ(m_presenter.boxes[1].text, "Årsredovisningen har nu skickats för signering.");
    EXPECT_EQ(SignRequests(), 1u);
    EXPECT_EQ(GetClosing().m_signingSubmissions[0].GetDocumentId(), "D-7");
}
