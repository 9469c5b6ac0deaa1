// Page 14004 on the test company with the real service against an HTTPS
// server on 127.0.0.1: the annual report goes for signing, the statuses are
// fetched and shown in the signer grid; the agreement dialog 89. The meeting
// minutes go, since they need no printed annual report.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "online/digital_submission_service.h"
#include "report/editor/editor_links.h"
#include "report/values/visitor_get_data_facts.h"
#include "online/service_login.h"
#include "online/service_protocol.h"
#include "online/view/digital_agreement_dlg.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/select_sign_items_dlg.h"
#include "online/view/finish_work.h"
#include "online/view/digital_submission_install.h"
#include "online/login/service_settings.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"
#include "util/file/shell.h"
#include "platform/http_client.h"
#include "print/print_handler.h"
#include "tests/app/startup/test_company.h"
#include "tests/online/view/signing_road_support.h"
#include "tests/support/pdf_text.h"
#include "tests/support/tls_loopback_server.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"

namespace fs = std::filesystem;
namespace sp = service_protocol;

namespace
{
// Joins the first and third columns of the grid, row by row, as "name/status|". A signer without a
// status still leaves the slash, as in "Anna Test/|", and an empty grid gives an empty string.
// Comparing the whole string checks the number of rows and their order too.
std::string GridTexts(CSignerGridModel& model)
{
    std::string out;
    for (int r = 0; r < model.GetRowCount(); ++r)
        out += model.GetCellText(r, 0) + "/" + model.GetCellText(r, 2) + "|";
    return out;
}

// Runs one long story on a single open page: a send, a status refresh, a failed resend, a deletion
// by the service, a submission status and the submission document. The steps lean on each other.
// The refresh needs the document id "D-1" stored by the send, and the failed resend is judged by
// the statuses the refresh left in the grid.
TEST(DigitalServiceWindow, SignersAfterASendAndAStatusRefresh)
{
    CTestCompanyFolder company;
    ASSERT_TRUE(company.Written());
    // The working directory belongs to the whole process, so it is noted before the program starts
    // and put back as the last step, for the tests that run afterwards.
    const fs::path savedFolder = fs::current_path();
    CAppFolderRoots roots;
    // The three roots lie inside the test company's folder, which keeps settings and documents
    // away from the user's own. string() gives no closing slash for these paths, so it is added by
    // hand.
    roots.commonData = (company.Root() / "data").string() + "/";
    roots.userSettings = (company.Root() / "config").string() + "/";
    roots.documents = (company.Root() / "dok").string() + "/";
    CAppSettings settings(roots, (company.Root() / "s.ini").string(), "TRVX Tamrell");
    CScriptedPresenter presenter;
    // Message boxes now go to the presenter, which records them in boxes and replies from answers.
    // It is declared before this guard, so it is still alive when the guard is destroyed.
    CScopedMessagePresenter scoped(&presenter);
    // The registry is one object for the whole process. It is emptied before the finish work is
    // registered, so entries from an earlier test cannot mix with these.
    CWorkRegistry::Get().Clear();
    RegisterFinishWork();
    // This is a copy, not a reference. The teardown assigns it back through the reference that
    // GetFinishSources returns.
    const SFinishSources savedSources = GetFinishSources();

    CTlsLoopbackServer server("{}");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    // The access question has to be answered "Authorized" for the send to go ahead; other answers
    // lead to a question for the user, as the next test shows.
    server.AddRoute("POST", sp::kHasAccess, 200, R"J({"httpStatusCode": 200, "searchOrganizationResponseType": "Authorized"})J");
    server.AddRoute("POST", sp::kCreateSignDocument, 200, R"J({"httpStatusCode": 200, "documentSubmissionId": "D-1"})J");
    SetSubmissionLogin(std::make_unique<CLoopbackLogin>("https://127.0.0.1:" + std::to_string(server.Port())));

    CProgramStartup startup(false);
    CMainFrame* frame =
        startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    // The user's login e-mail of the online services.
    CAppSettings::Get().SetKvittraEmail("byra@exempel.se");
    const CKHAppData* savedStart = &CAppSettings::Get().GetStartData();
    // The e-mail is changed in a local copy that is handed over by address. The copy is declared
    // at test level so that it still exists when savedStart is put back during teardown.
    CKHAppData start = *savedStart;
    start.m_userEmail = "byra@exempel.se";
    CAppSettings::Get().SetStartData(&start);
    // Starts from the program's own providers and replaces just the PDF source and the HTTP
    // client. Both must be in place before InstallDigitalSubmission receives the set.
    SSubmissionProviders providers = DefaultSubmissionProviders();
    // The same short text stands in for the PDF whichever document is asked for. That makes the
    // Base64 in the request predictable: 24 bytes become exactly 32 characters, with no padding.
    providers.signingPdf = [](ESigningDocument) { return std::string("%PDF-1.4 signeringskopia"); };
    const std::string ca = server.CertificateFile();
    // Each client is given the loopback server's own certificate file, since that certificate is
    // what the HTTPS connection has to be checked against. The path is captured by value, so the
    // function does not depend on a local variable.
    providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(5, ca); };
    InstallDigitalSubmission(closing, providers);

    // Two members sign the minutes, with addresses of their own.
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    // The board belongs to the open company, so its members are copied here before the two test
    // signers replace them, and copied back during teardown.
    CStyrelseKontaktLista saved;
    saved.CopyFrom(board);
    SetTwoMinutesSigners(board);
    // Wide enough for both signer grids in the screenshots.
    frame->SetSize(wxSize(1580, 1100));
    ASSERT_TRUE(frame->ShowPage(14004));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CDigitalInlDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    // The notice must not contain the Swedish words for "is not in the program yet".
    EXPECT_EQ(page->GetNotice().find("finns inte i programmet ännu"), std::string::npos);

    // Emptied before the press, so that the last box checked below must come from this send.
    presenter.boxes.clear();
    page->Press(CDigitalInlDlg::kSignMinutes);
    windowtest::ProcessEvents();
    // Index 1 is the minutes, both among the closing's submissions and in the page's signer grids.
    EXPECT_EQ(closing.m_signingSubmissions[1].GetDocumentId(), "D-1");
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Årsstämmoprotokollet har nu skickats för signering.");
    // The request carried both signers and the PDF.
    std::string sent;
    // Keeps the last request that matches. rfind with position 0 tests for a prefix, and the space
    // after the path stops a longer path with the same beginning from matching.
    for (const std::string& request : server.Requests())
        if (request.rfind(std::string("POST ") + sp::kCreateSignDocument + " ", 0) == 0)
            sent = request;
    EXPECT_NE(sent.find("\"Email\" : \"Anna@exempel.se\""), std::string::npos);
    EXPECT_NE(sent.find("\"Base64Content\" : \"JVBERi0xLjQgc2lnbmVyaW5nc2tvcGlh\""), std::string::npos);
    // Both signers are shown as awaited straight after the send, before a status answer has been
    // set up on the server.
    EXPECT_EQ(GridTexts(page->SignerGrid(1).Model()), "Anna Test/Inväntar signering|Bo Test/Inväntar signering|");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "digital_page_14004_after_send").empty());

    // Anna's answer differs from her board address in case and must still find her row. "Signed"
    // becomes "Signerat" plus the date, while "Expired" is shown as still awaiting a signature and
    // its date is left out.
    server.AddRoute("POST", sp::kDocumentStatus, 200,
                    R"J({"httpStatusCode": 200, "documentStatus": "Pending", "invitations": [
                        {"email": "anna@EXEMPEL.se", "status": "Signed", "signDate": "2025-03-02"},
                        {"email": "bo@exempel.se", "status": "Expired", "signDate": "2025-03-03"}]})J");
    // The send left one status refresh pending; it runs now instead of in 3 s.
    ASSERT_TRUE(page->RunPendingStatusRefresh());
    windowtest::ProcessEvents();
    EXPECT_EQ(GridTexts(page->SignerGrid(1).Model()), "Anna Test/Signerat 2025-03-02|Bo Test/Inväntar signering|");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "digital_page_14004_after_status").empty());

    // A resend that the service does not take keeps the sent document and
    // the statuses fetched for it.
    server.AddRoute("POST", sp::kCreateSignDocument, 500, "{}");
    // The box from the successful send is removed, so the error text checked below cannot be
    // confused with it.
    presenter.boxes.clear();
    page->Press(CDigitalInlDlg::kSignMinutes);
    windowtest::ProcessEvents();
    EXPECT_EQ(closing.m_signingSubmissions[1].GetDocumentId(), "D-1");
    EXPECT_EQ(GridTexts(page->SignerGrid(1).Model()), "Anna Test/Signerat 2025-03-02|Bo Test/Inväntar signering|");
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.back().text.find("Felkod: 898"), std::string::npos) << presenter.boxes.back().text;
    // A refused resend must not start a new wait for statuses, as there is no new document to ask
    // about.
    EXPECT_FALSE(page->IsStatusTimerRunning());

    // The service has deleted the document: 8174 forgets it and its statuses.
    server.AddRoute("POST", sp::kDocumentStatus, 200, R"J({"httpStatusCode": 200, "documentStatus": "Deleted"})J");
    page->Press(CDigitalInlDlg::kSigningStatus);
    windowtest::ProcessEvents();
    // After the deletion the minutes count as never sent. The signers' rows remain in the grid
    // with empty statuses, because the people on the board have not changed.
    EXPECT_FALSE(closing.m_signingSubmissions[1].HasBeenSent());
    EXPECT_EQ(GridTexts(page->SignerGrid(1).Model()), "Anna Test/|Bo Test/|");

    // The submission's status, fetched for the id the closing keeps.
    server.AddRoute("POST", sp::kSubmissionStatus, 200, R"J({"error": 0, "statusMessage": "Registrerad"})J");
    // The id is set by hand, as nothing has been submitted in this test. The label must then
    // combine this id with the statusMessage from the server. The id and the text are emptied
    // afterwards.
    closing.m_digitalIds[2] = "S-9";
    page->Press(CDigitalInlDlg::kSubmitStatus);
    windowtest::ProcessEvents();
    auto* state = dynamic_cast<wxStaticText*>(page->FindWindow(CDigitalInlDlg::kSubmissionState));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetLabel().utf8_string(), "Inlämningens id: S-9    Status för filen: Registrerad");
    closing.m_digitalIds[2].clear();
    closing.m_digitalText = "";

    // The submission document of the test company, as the editor's 45030 copies it.
    const bool savedFiling = closing.m_kFrameworkReport;
    closing.m_kFrameworkReport = true;
    // The builder is a function object put in place by the install. It is tested before the call
    // because calling an empty one would throw.
    ASSERT_TRUE(GetSubmissionDataBuilder());
    const CSubmissionDataText copied = GetSubmissionDataBuilder()();
    // A closing whose report is not loaded gets the message instead.
    EXPECT_EQ(copied.built, closing.HasReportData()) << copied.message;
    if (copied.built)
    {
        // parse throws on malformed JSON, so text that cannot be read fails the test here.
        const nlohmann::json parsed = nlohmann::json::parse(copied.text);
        EXPECT_EQ(parsed["Metadata"]["CompanyName"], closing.GetReportCompanyName(true));
        EXPECT_EQ(parsed["Metadata"]["ProgramName"], "Larnex Tamrell");
        EXPECT_TRUE(parsed["DocumentValues"].is_array());
    }
    else
        EXPECT_EQ(copied.message, "Årsredovisningen lämnas inte in digitalt eller saknas.");
    closing.m_kFrameworkReport = savedFiling;

    board.CopyFrom(saved);
    // The steps above have changed fields of the closing. It is marked as unmodified before the
    // frame closes, since none of those changes are meant to be kept.
    closing.SetModified(false);
    // These hooks outlive the test unless they are cleared. The login, for one, holds the address
    // of a server that stops when this function returns.
    SetSubmissionLogin(nullptr);
    SetDigitalSubmission(nullptr);
    SetSubmissionDataBuilder(nullptr);
    SetStatementRowFactsSource(nullptr);
    SetTemplateVersionCheck(nullptr);
    // Must happen while the local start is still alive, since its address was what the settings
    // were given.
    CAppSettings::Get().SetStartData(savedStart);
    EXPECT_TRUE(frame->Close());
    // Closing a top-level window is finished in the event loop, so pending events are run before
    // the registry is emptied and the closing is let go.
    windowtest::ProcessEvents();
    GetFinishSources() = savedSources;
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}

// The signing service refuses access: "Ja" to its question opens the page
// the question names on the service's web site of the settings, through the
// desktop's opener; without that address set the user is told so.
TEST(DigitalServiceWindow, AnAccessRefusalLeadsToTheServicesOwnPage)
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
    // What the desktop's opener is handed, line by line.
    const fs::path opened = company.Root() / "opened";
    const fs::path opener = company.Root() / "opener";
    // The script adds its first argument as one line to the opened file. The stream is a
    // temporary, so the script is written and closed at the end of this statement, before it is
    // made executable and later run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    // Replaces the desktop's opener for the whole process, so no browser starts. The teardown sets
    // it back with an empty value.
    SetShellOpenProgram(opener.string());

    // No routes are added here; the loop sets the access answer anew for each case.
    CTlsLoopbackServer server("{}");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::string site = "https://127.0.0.1:" + std::to_string(server.Port());
    SetSubmissionLogin(std::make_unique<CLoopbackLogin>(site));

    CProgramStartup startup(false);
    CMainFrame* frame = startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    CAppSettings::Get().SetKvittraEmail("byra@exempel.se");
    const CKHAppData* savedStart = &CAppSettings::Get().GetStartData();
    CKHAppData start = *savedStart;
    start.m_userEmail = "byra@exempel.se";
    CAppSettings::Get().SetStartData(&start);
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    CStyrelseKontaktLista saved;
    saved.CopyFrom(board);
    SetTwoMinutesSigners(board);
    SSubmissionProviders providers = DefaultSubmissionProviders();
    providers.signingPdf = [](ESigningDocument) { return std::string("%PDF-1.4 signeringskopia"); };
    const std::string ca = server.CertificateFile();
    providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(5, ca); };
    // The program's own reading of the address typed in its settings.
    providers.signingWebHost = SigningWebHostSetting;
    InstallDigitalSubmission(closing, providers);
    ASSERT_TRUE(frame->ShowPage(14004));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CDigitalInlDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);

    // One refusal and what it should lead to. In address, "site" and "site/" are markers that the
    // loop turns into the server's real address, which is known only at run time.
    struct SCase
    {
        const char* access;  // the service's answer on access
        const char* address; // typed in the settings
        const char* button;  // of the question
        std::string page;    // opened; empty: none
    };
    const SCase cases[] = {
        {"OrganizationDoesNotExist", "site/", "Till Registrera konto", site + "/sv/register?affiliate=LARNEXTRVX"},
        {"RequestForAccessPending", "site", "Logga in (Larnex Sign)", site + "/sv/login?affiliate=LARNEXTRVX"},
        {"OrganizationDoesNotExist", "", "Till Registrera konto", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.access) + " " + c.address);
        const std::string address = std::string(c.address) == "site/" ? site + "/"
                                    : std::string(c.address) == "site" ? site
                                                                        : std::string();
        // The page stays open and the install ran once, so the address has to be read at the time
        // of the press. A value remembered from the second case would open a page in the third.
        ASSERT_TRUE(IniWriteString(kAppIniSection, online::kESignAddressKey, address.c_str(), kAppIniFile));
        server.AddRoute("POST", sp::kHasAccess, 200,
                        std::string(R"J({"httpStatusCode": 200, "searchOrganizationResponseType": ")J") + c.access +
                            "\"}");
        // The script appends, so an old file would hand this case the previous address. Removing a
        // file that does not exist is not an error.
        fs::remove(opened);
        presenter.boxes.clear();
        presenter.answers = {1};
        page->Press(CDigitalInlDlg::kSignMinutes);
        windowtest::ProcessEvents();
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_NE(presenter.boxes[0].buttons.end(),
                  std::find(presenter.boxes[0].buttons.begin(), presenter.boxes[0].buttons.end(), c.button))
            << presenter.boxes[0].text;
        std::string handed;
        // The opener is a process of its own and may write late, so the file is reopened up to 50
        // times with 100 ms between, about 5 seconds in all. A case that expects no page skips the
        // wait.
        for (int wait = 0; wait < 50 && !c.page.empty() && handed.empty(); ++wait)
        {
            std::ifstream in(opened);
            std::getline(in, handed);
            if (handed.empty())
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
        }
        EXPECT_EQ(handed, c.page);
        if (c.page.empty())
        {
            // The question comes first, then the message that no address is set.
            ASSERT_EQ(presenter.boxes.size(), 2u);
            EXPECT_EQ(presenter.boxes[1].text, "Ingen adress till tjänsten för digital signering är inställd. Ange den "
                                               "under Programinställningar.");
            EXPECT_FALSE(fs::exists(opened));
        }
        EXPECT_FALSE(closing.m_signingSubmissions[1].HasBeenSent()) << "nothing was sent";
    }

    // The address was written to the program's settings file, so it is emptied again for later
    // tests.
    IniWriteString(kAppIniSection, online::kESignAddressKey, "", kAppIniFile);
    SetShellOpenProgram({});
    board.CopyFrom(saved);
    CAppSettings::Get().SetStartData(savedStart);
    closing.SetModified(false);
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

TEST(DigitalServiceWindow, AgreementDialogShowsTheTextAndAsksBeforeCancelling)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // A bare frame is enough here, with no company or service. wxWidgets parents own their
    // children, so destroying the frame at the end also deletes the dialog.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Avtal", wxDefaultPosition, wxSize(700, 480));
    auto* dialog = new CDigitalAgreementTextDlg("Villkor för inlämning\r\n1. Uppgifterna är riktiga.", true);
    ASSERT_TRUE(dialog->Create(frame));
    frame->Show();
    windowtest::ProcessEvents();
    auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDigitalAgreementTextDlg::kText));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsEditable());
    // Looks for one sentence instead of the whole text, so it does not matter how the control
    // stores the "\r\n" line break.
    EXPECT_NE(text->GetValue().utf8_string().find("Uppgifterna är riktiga."), std::string::npos);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "digital_agreement_dialog_89").empty());
    // "Nej" keeps the dialog.
    presenter.answers = {2};
    dialog->OnCancel();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("För att lämna in filen till Bolagsverket måste avtalet godkännas.", 0), 0u);

    // "Skriv ut ...": the heading with today's date, a rule, then the text.
    static std::unique_ptr<CPrintHandler> shown;
    // Takes over the print job instead of showing it, so the job survives PrintAgreement and can
    // be saved below. shown is static, which lets the lambda reach it without a capture.
    CDigitalAgreementTextDlg::s_showPrintout = [](wxWindow*, std::unique_ptr<CPrintHandler> job) {
        shown = std::move(job);
        return true;
    };
    EXPECT_TRUE(dialog->PrintAgreement());
    // Removed before the next assertion, which could leave the test early and let the hook reach
    // other tests.
    CDigitalAgreementTextDlg::s_showPrintout = nullptr;
    ASSERT_NE(shown, nullptr);
    // Without a PDF text reader on the machine the printed content goes unchecked; that a job was
    // made has already been tested.
    if (testsupport::HasPdfToText())
    {
        // The process id in the name keeps test runs at the same time from writing to the same
        // file.
        std::string path = (fs::temp_directory_path() / ("agreement_" + std::to_string(getpid()) + ".pdf")).string();
        ASSERT_TRUE(shown->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "avtal.pdf"));
        const std::string text = testsupport::PdfPlainText(path);
        fs::remove(path);
        CPDate today;
        today.SetToday();
        const size_t heading = text.find("Avtalstext Bolagsverket " + today.ToText());
        EXPECT_NE(heading, std::string::npos) << text;
        // Also fails when the heading is missing, because npos is the largest value of its type
        // and no position exceeds it.
        EXPECT_GT(text.find("1. Uppgifterna är riktiga."), heading) << text;
    }
    // A static would otherwise keep the print job until the program exits, long after the windows
    // of this test are gone.
    shown.reset();
    frame->Destroy();
    windowtest::ProcessEvents();
}
TEST(DigitalServiceWindow, DocumentChoiceNeedsOneDocument)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Dokument", wxDefaultPosition, wxSize(460, 420));
    // The dialog gets this vector's address and fills it when OK is accepted. It therefore has to
    // outlive the dialog, which goes with the frame at the end.
    std::vector<bool> chosen;
    // Names and ticks belong together by position, so the first and third documents start ticked.
    auto* dialog = new CSelectARSignItemsDlg({"Försättsblad årsredovisning", "Förvaltningsberättelse", "Noter"},
                                             {true, false, true}, &chosen);
    ASSERT_TRUE(dialog->Create(frame));
    frame->Show();
    windowtest::ProcessEvents();
    wxCheckListBox* list = dialog->GetList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_TRUE(list->IsChecked(0));
    EXPECT_FALSE(list->IsChecked(1));
    EXPECT_TRUE(list->IsChecked(2));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "select_sign_items_dialog_175").empty());

    // Nothing ticked: OK says so and the dialog stays.
    for (unsigned i = 0; i < 3; ++i)
        list->Check(i, false);
    dialog->OnOK();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ange vilka dokument som ska ingå.");
    // The refused OK must leave the result untouched, not filled with three false values.
    EXPECT_TRUE(chosen.empty());

    list->Check(1, true);
    dialog->OnOK();
    // The result has one entry per document in list order, not just the chosen ones: ticking the
    // second of three gives false, true, false.
    EXPECT_EQ(chosen, (std::vector<bool>{false, true, false}));
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

// The signing explanation ends with two links: "skapa ett konto" opens the
// signing service's registration page at the address typed in the settings
// (or says none is typed), "här" the page about the service and its prices.
TEST(DigitalServiceWindow, TheSigningExplanationsLinksOpenTheRegistrationAndPricePages)
{
    // No server, login or submission is set up here, because the two links depend only on the
    // settings and the opener. The teardown is shorter for the same reason.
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
    const fs::path opened = company.Root() / "opened";
    const fs::path opener = company.Root() / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    SetShellOpenProgram(opener.string());

    CProgramStartup startup(false);
    CMainFrame* frame = startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_TRUE(frame->ShowPage(14004));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CDigitalInlDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);

    // Sends the link's event straight to its handler, without a mouse click, and returns the label
    // for comparison. If the control is missing it returns "no link", which fails the comparison
    // with a readable text.
    const auto click = [page](int id) {
        auto* link = dynamic_cast<wxHyperlinkCtrl*>(page->FindWindow(id));
        if (!link)
            return std::string("no link");
        wxHyperlinkEvent event(link, link->GetId(), link->GetURL());
        link->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents();
        return link->GetLabel().utf8_string();
    };
    // Waits up to about 5 seconds for the opener's process to write its line. It is called only
    // when a page is expected, as otherwise the whole wait would be spent for nothing.
    const auto handed = [&opened] {
        std::string line;
        for (int wait = 0; wait < 50 && line.empty(); ++wait)
        {
            std::ifstream in(opened);
            std::getline(in, line);
            if (line.empty())
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
        }
        return line;
    };
    struct SCase
    {
        int link;
        // A null value leaves the setting as it is, which is how the built-in price page is
        // tested. An empty string is written out, and the second case needs that to wipe the
        // address left by the first.
        const char* key;   // setting typed first
        const char* value;
        const char* label;
        std::string page; // opened; empty: none, and the user is told why
    };
    const SCase cases[] = {
        {CDigitalInlDlg::kRegisterLink, online::kESignAddressKey, "https://sign.exempel.se/", "skapa ett konto",
         "https://sign.exempel.se/sv/register?affiliate=LARNEXTRVX"},
        {CDigitalInlDlg::kRegisterLink, online::kESignAddressKey, "", "skapa ett konto", ""},
        {CDigitalInlDlg::kPriceLink, "ESignPricePage", nullptr, "här", "https://www.larnex.se/e-signering/"},
        {CDigitalInlDlg::kPriceLink, "ESignPricePage", "https://www.exempel.se/priser", "här",
         "https://www.exempel.se/priser"},
    };
    for (const SCase& c : cases)
    {
        // The trace shows the expected page, so it is empty for the case where nothing opens.
        SCOPED_TRACE(c.page);
        if (c.value)
        {
            ASSERT_TRUE(IniWriteString(kAppIniSection, c.key, c.value, kAppIniFile));
        }
        fs::remove(opened);
        presenter.boxes.clear();
        EXPECT_EQ(click(c.link), c.label);
        if (c.page.empty())
        {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].text, "Ingen adress till tjänsten för digital signering är inställd. Ange den "
                                               "under Programinställningar.");
            // The message replaces the opening, so the script must not have run at all.
            EXPECT_FALSE(fs::exists(opened));
        }
        else
        {
            EXPECT_EQ(handed(), c.page);
            EXPECT_TRUE(presenter.boxes.empty());
        }
    }

    // Both settings changed by the cases are emptied, so that later tests do not find these
    // addresses in the settings file.
    IniWriteString(kAppIniSection, online::kESignAddressKey, "", kAppIniFile);
    IniWriteString(kAppIniSection, "ESignPricePage", "", kAppIniFile);
    SetShellOpenProgram({});
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}
