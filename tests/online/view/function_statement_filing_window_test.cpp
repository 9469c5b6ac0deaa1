// Page 14004 on the test company filed digitally with its income statement
// by function: the wages it books by kind (7010) reach no function, so the
// statement ends on 19 850 kr where the year's result is -150 kr. "Lämna in"
// refuses with a message that names the account, and nothing reaches the
// submission service (an HTTPS server on 127.0.0.1 that would take it).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/digital_submission_service.h"
#include "online/template_version_check.h"
#include "online/service_login.h"
#include "online/service_protocol.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/digital_submission_install.h"
#include "online/view/finish_work.h"
#include "platform/http_client.h"
#include "report/editor/editor_links.h"
#include "report/values/visitor_get_data_facts.h"
#include "tests/app/startup/test_company.h"
#include "tests/online/view/signing_road_support.h"
#include "tests/support/button_press.h"
#include "tests/support/tls_loopback_server.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"

namespace fs = std::filesystem;
namespace sp = service_protocol;

// Three separate signs are read after the press: the message box, the requests the loopback server
// received and the id kept in the closing. Much of what is set here is shared by the whole
// process, so the last lines put it back.
TEST(FunctionStatementFiling, AStatementThatMissesTheYearsResultIsNeverFiled)
{
    CTestCompanyFolder company;
    ASSERT_TRUE(company.Written());
    const fs::path savedFolder = fs::current_path();
    CAppFolderRoots roots;
    roots.commonData = (company.Root() / "data").string() + "/";
    roots.userSettings = (company.Root() / "config").string() + "/";
    roots.documents = (company.Root() / "dok").string() + "/";
    CAppSettings settings(roots, (company.Root() / "s.ini").string(), "TRVX Tamrell");
    // Declared before scoped, which is given its address, so it is destroyed after it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // Entries left by an earlier test go first, so the registry starts from what
    // RegisterFinishWork() adds.
    CWorkRegistry::Get().Clear();
    RegisterFinishWork();
    // A copy, because GetFinishSources() hands out a reference that is assigned back at the end.
    const SFinishSources savedSources = GetFinishSources();

    CTlsLoopbackServer server("{}");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    // A filing that got past the check would succeed here with S-1 and be seen among the requests,
    // instead of failing for another reason.
    server.AddRoute("POST", sp::kCreateSubmission, 200, R"J({"error": 0, "submissionId": "S-1"})J");
    SetSubmissionLogin(std::make_unique<CLoopbackLogin>("https://127.0.0.1:" + std::to_string(server.Port())));

    CProgramStartup startup(false);
    CMainFrame* frame = startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    SSubmissionProviders providers = DefaultSubmissionProviders();
    // The lambda captures the certificate path by value, so it stays valid for as long as the
    // provider is kept.
    const std::string ca = server.CertificateFile();
    providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(5, ca); };
    InstallDigitalSubmission(closing, providers);
    // Filed digitally, the income statement by function.
    closing.m_kFrameworkReport = true;
    closing.m_incomeStatementForm = 1;

    ASSERT_TRUE(frame->ShowPage(14004));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CDigitalInlDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    // Boxes shown during startup or page opening are dropped, so front() below is the first one
    // the press caused.
    presenter.boxes.clear();
    // Four answers wait though one box is expected: a question asked after the refusal would get
    // its answer, and the count of boxes below would show it.
    presenter.answers.assign(4, 1);
    windowtest::PressButton(*page, CDigitalInlDlg::kSubmit);
    windowtest::ProcessEvents();

    ASSERT_FALSE(presenter.boxes.empty());
    const std::string& refusal = presenter.boxes.front().text;
    EXPECT_NE(refusal.find("Den funktionsindelade resultaträkningen slutar inte på årets resultat"), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("7010 Löner till kollektivanställda"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Årsredovisningen kan inte lämnas in förrän den funktionsindelade resultaträkningen "
                           "slutar på årets resultat."),
              std::string::npos)
        << refusal;
    EXPECT_EQ(presenter.boxes.size(), 1u) << "nothing asked or sent after the refusal";
    // Other requests may arrive; the path for creating a submission must not occur in them.
    for (const std::string& request : server.Requests())
        EXPECT_EQ(request.find(sp::kCreateSubmission), std::string::npos) << request;
    EXPECT_TRUE(closing.m_digitalIds[2].empty());

    closing.m_kFrameworkReport = false;
    closing.m_incomeStatementForm = 0;
    // Comes after the two fields are reset and before Close(), so the closing does not count as
    // changed when the frame closes.
    closing.SetModified(false);
    // The login holds this server's address and the provider its certificate path, and the server
    // ends with the test, so the installed objects are removed.
    SetSubmissionLogin(nullptr);
    SetDigitalSubmission(nullptr);
    SetSubmissionDataBuilder(nullptr);
    SetStatementRowFactsSource(nullptr);
    SetTemplateVersionCheck(nullptr);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    GetFinishSources() = savedSources;
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}
