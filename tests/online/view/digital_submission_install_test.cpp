// The program's install of the digital submission: the submission calls log
// in with the program's login to the online services, and "Granska digital
// fil" without a service writes the program's own iXBRL into the closing's
// Temp folder and opens it.

#include <gtest/gtest.h>

#include <filesystem>

#include <libxml/parser.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "online/digital_submission.h"
#include "online/local_ixbrl_preview.h"
#include "online/service_login.h"
#include "online/template_version_check.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/digital_submission_install.h"
#include "online/view/finish_work.h"
#include "online/view/login_ui.h"
#include "online/web_services_login.h"
#include "report/editor/editor_links.h"
#include "report/values/visitor_get_data_facts.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"
#include "xbrl/ixbrl_facts.h"

namespace fs = std::filesystem;

namespace
{
TEST(DigitalSubmissionInstall, LoginOfTheOnlineServicesAndTheOwnPreview)
{
    CTestCompanyFolder company;
    ASSERT_TRUE(company.Written());
    const fs::path savedFolder = fs::current_path();
    CAppFolderRoots roots;
    roots.commonData = (company.Root() / "data").string() + "/";
    roots.userSettings = (company.Root() / "config").string() + "/";
    roots.documents = (company.Root() / "dok").string() + "/";
    CAppSettings settings(roots, (company.Root() / "s.ini").string(), "TRVX Tamrell");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CWorkRegistry::Get().Clear();
    RegisterFinishWork();
    const SFinishSources savedSources = GetFinishSources();

    CProgramStartup startup(false);
    CMainFrame* frame = startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    ResetProgramWebServices();
    InstallDigitalSubmissionService();

    // The calls go through the program's login; with no service directory
    // set they say so and nothing is sent.
    auto* login = dynamic_cast<CWebServicesSubmissionLogin*>(&GetSubmissionLogin());
    ASSERT_NE(login, nullptr);
    const SServiceLogin prepared = login->Prepare(EOnlineService::Submission, true);
    EXPECT_FALSE(prepared.ok);
    EXPECT_EQ(prepared.message, "Onlinetjänsterna är inte inställda. Ange adressen under Programinställningar.");
    // Digital filing can be chosen: no service refuses the template version.
    ASSERT_TRUE(GetCompanyParts().digitalTemplateCheck);
    EXPECT_TRUE(GetCompanyParts().digitalTemplateCheck(21, true));

    ASSERT_TRUE(frame->ShowPage(14004));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CDigitalInlDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);

    const bool savedFiling = closing.m_kFrameworkReport;
    closing.m_kFrameworkReport = true;
    // Filed digitally, the closing check first asks what the filing needs:
    // without it the user hears of its errors and nothing more.
    presenter.boxes.clear();
    page->Press(CDigitalInlDlg::kPreviewFile);
    windowtest::ProcessEvents();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Det finns fel i tamrellskontrollen som måste rättas innan du kan förhandsgranska filen.");
    // What the filing needs: the meeting's date, the login e-mail of the
    // online services and the board member who signs the certificate.
    closing.m_meetingDate.SetDate(2026, 5, 20);
    // (Under the client-manager program the login e-mail is the start data's.)
    const CKHAppData* savedStart = &CAppSettings::Get().GetStartData();
    CKHAppData start = *savedStart;
    start.m_userEmail = "byra@exempel.se";
    CAppSettings::Get().SetStartData(&start);
    CAppSettings::Get().SetKvittraEmail("byra@exempel.se");
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    CStyrelseKontaktLista savedBoard;
    savedBoard.CopyFrom(board);
    ASSERT_GT(board.GetCount(), 0);
    board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
    board.GetAt(0)->SetPersonalIdNumber("198112289874");
    // The test company has no annual report loaded: past the check's
    // warnings ("&Ja") the page says so.
    presenter.boxes.clear();
    presenter.answers = {1, 1};
    page->Press(CDigitalInlDlg::kPreviewFile);
    windowtest::ProcessEvents();
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Finns ingen årsredovisning att förhandsgranska.");
    for (const CMessageBoxRequest& box : presenter.boxes)
        EXPECT_EQ(box.text.find("Det finns fel"), std::string::npos) << box.text;
    presenter.answers.clear();
    board.CopyFrom(savedBoard);
    CAppSettings::Get().SetStartData(savedStart);
    closing.m_kFrameworkReport = savedFiling;

    closing.SetModified(false);
    SetSubmissionLogin(nullptr);
    SetDigitalSubmission(nullptr);
    SetSubmissionDataBuilder(nullptr);
    SetStatementRowFactsSource(nullptr);
    SetTableColumnRule(nullptr);
    SetTemplateVersionCheck(nullptr);
    GetCompanyParts().digitalTemplateCheck = nullptr;
    ResetProgramWebServices();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    GetFinishSources() = savedSources;
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}

TEST(DigitalSubmissionInstall, OwnPreviewFindsTheShippedNamesTables)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    const std::string json =
        R"J({"Metadata": {"TaxonomyVersion": "K2(2021-10-31)", "CompanyName": "Test AB",
              "OrganizationNumber": "5566778899", "AmountFormatType": "NORMALFORM",
              "ReconciliationPeriods": [{"YearId": 0, "StartDate": "2025-01-01", "EndDate": "2025-12-31"}]},
             "DocumentValues": [
              {"DocumentId": "ResultatrakningAbstract", "Key": "Nettoomsattning", "Value": "1 234", "YearId": 0},
              {"DocumentId": "BalansrakningAbstract", "Key": "KassaBank", "Value": "-5", "YearId": 0}]})J";
    // The program in the build tree's "bin" finds the tables it ships.
    const std::string text = ProgramIxbrlPreview(TAMRELL_BUILD_DIR "/bin")(json);
    ASSERT_FALSE(text.empty()) << (presenter.boxes.empty() ? "" : presenter.boxes.back().text);
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "preview.xhtml", "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << "not well-formed";
    xmlFreeDoc(doc);
    EXPECT_NE(text.find(kLocalPreviewHeading), std::string::npos);
    xbrl::CXBRLFacts facts;
    std::string error;
    ASSERT_TRUE(facts.ReadIxbrlText(text, "preview.xhtml", error)) << error;
    EXPECT_EQ(facts.GetFactValue("Nettoomsattning", 0), "1234");
    EXPECT_EQ(facts.GetFactValue("KassaBank", 0), "-5");

    // A program without the tables beside it says why there is no preview.
    presenter.boxes.clear();
    EXPECT_TRUE(ProgramIxbrlPreview("/nonexistent/bin")(json).empty());
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.back().text.find("Namntabellerna"), std::string::npos) << presenter.boxes.back().text;
}
} // namespace
