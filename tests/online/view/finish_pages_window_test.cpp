#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>

#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "tests/support/navigation_click.h"
#include "ui/frame/work_registry.h"
#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "online/service_login.h"
#include "online/view/avsluta_start_sida_dlg.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/finish_work.h"
#include "online/view/exchange_work.h"
#include "online/view/lock_dlg.h"
#include "platform/dde_transport.h"
#include "util/file/dde.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "check/view/check_work.h"
#include "closing/settings/start_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/check_page_ready_marks.h"
#include "tests/support/button_press.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
// Today as YYYY-MM-DD from the C library's clock.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

// The files of a folder with their bytes (none when it does not exist).
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class FinishPagesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        RegisterFinishWork();
        // The closing check's page, where the finishing pages lead.
        RegisterCheckWork();
        m_savedSources = GetFinishSources();
    }
    void TearDown() override
    {
        GetFinishSources() = m_savedSources;
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CMainFrame* Start(CProgramStartup& startup)
    {
        return startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    }

    // A click on the page's node in the navigation tree (below its group's
    // node: the groups' first pages share one name).
    static bool ChooseInTree(CMainFrame& frame, int pageId)
    {
        const SNavigationNode* node = navigation::FindNode(frame.GetNavigationNodes(), pageId);
        if (!node)
            return false;
        const SNavigationNode* parent =
            node->parentId ? navigation::FindNode(frame.GetNavigationNodes(), node->parentId) : nullptr;
        CNavigateBar& bar = *frame.GetNavigateBar();
        CPTreeNodeBase* item = windowtest::FindNavigationText(bar, node->text, parent ? parent->text : std::string());
        return windowtest::ClickNavigationNode(bar, item);
    }
    static CWorkPageView* ActivePage(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }
    template <class T>
    static T* Shown(CMainFrame& frame)
    {
        CWorkPageView* view = ActivePage(frame);
        return view ? dynamic_cast<T*>(view->GetDialog()) : nullptr;
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    SFinishSources m_savedSources;
};

// Filed digitally the closing check asks for what the filing needs; the
// test company's closing has the login e-mail of the online services (the
// client-manager program's start data) and the board member who signs the
// certificate, but no meeting date: one error. Undone at the end.
class CDigitalFilingWithoutMeetingDate
{
public:
    explicit CDigitalFilingWithoutMeetingDate(CBokfData& closing) : m_closing(closing)
    {
        m_savedFiling = closing.m_kFrameworkReport;
        closing.m_kFrameworkReport = true;
        closing.m_meetingDate.SetEmpty();
        m_savedStart = &CAppSettings::Get().GetStartData();
        m_start = *m_savedStart;
        m_start.m_userEmail = "byra@exempel.se";
        CAppSettings::Get().SetStartData(&m_start);
        m_savedEmail = CAppSettings::Get().GetKvittraEmail();
        CAppSettings::Get().SetKvittraEmail("byra@exempel.se");
        CStyrelseKontaktLista& board = GetCompanyParts().board;
        m_savedBoard.CopyFrom(board);
        if (board.GetCount() > 0)
        {
            board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
            board.GetAt(0)->SetPersonalIdNumber("198112289874");
        }
    }
    ~CDigitalFilingWithoutMeetingDate()
    {
        GetCompanyParts().board.CopyFrom(m_savedBoard);
        CAppSettings::Get().SetStartData(m_savedStart);
        CAppSettings::Get().SetKvittraEmail(m_savedEmail);
        m_closing.m_kFrameworkReport = m_savedFiling;
    }
    CDigitalFilingWithoutMeetingDate(const CDigitalFilingWithoutMeetingDate&) = delete;
    CDigitalFilingWithoutMeetingDate& operator=(const CDigitalFilingWithoutMeetingDate&) = delete;

private:
    CBokfData& m_closing;
    bool m_savedFiling = false;
    const CKHAppData* m_savedStart = nullptr;
    CKHAppData m_start;
    std::string m_savedEmail;
    CStyrelseKontaktLista m_savedBoard;
};
} // namespace

// The three pages by the tree on the test company: the start page counts
// the closing check and links on, the lock page locks and stamps, and the
// digital page shows its frame with the notice.
TEST_F(FinishPagesWindowTest, TheTreeReachesTheFinishingPagesAndTheyWork)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());

    ASSERT_TRUE(ChooseInTree(*frame, 14001));
    auto* start = Shown<CAvslutaStartSidaDlg>(*frame);
    ASSERT_NE(start, nullptr);
    // The test company's closing: no errors, and the warnings the check's
    // page lists, nobody having marked them ready yet.
    const std::string counted = start->GetCheckText();
    // All but two of them marked ready on the check's page: the start page
    // counts the two.
    const int marked = MarkWarningsReadyOnTheCheckPage(*frame, 2);
    EXPECT_GT(marked, 0);
    EXPECT_EQ(counted, "innehåller 0 fel och " + std::to_string(marked + 2) + " varningar");
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 14001);
    start = Shown<CAvslutaStartSidaDlg>(*frame);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetCheckText(), "innehåller 0 fel och 2 varningar");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "finish_start_page_14001").empty());

    // The third link goes to the lock page.
    start->FollowLink(8096);
    windowtest::ProcessEvents();
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 14003);
    auto* lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetStaticText(9575), "");

    // Locking the annual report locks the closing too, after the check's
    // question: filed digitally without the meeting's date, one error.
    std::optional<CDigitalFilingWithoutMeetingDate> filing(std::in_place, closing);
    m_presenter.answers = {1};
    windowtest::ClickCheckBox(*lock, 9574);
    windowtest::ProcessEvents();
    filing.reset();
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Tamrellskontrollen innehåller 1 fel och 2 varningar.\n\nVill du ändå låsa?");
    EXPECT_TRUE(lock->GetLockBox(9573)->GetValue());
    EXPECT_TRUE(lock->GetLockBox(9574)->GetValue());
    EXPECT_EQ(closing.m_closingLocked.GetValue(), 1);
    EXPECT_EQ(closing.m_reportLocked.GetValue(), 1);
    const std::string stamp = lock->GetStaticText(9575);
    EXPECT_EQ(stamp.rfind("Låst av: ", 0), 0u) << stamp;
    EXPECT_EQ(stamp.substr(stamp.size() - 10), Today()) << stamp;
    EXPECT_EQ(lock->GetStaticText(9576), stamp);
    EXPECT_TRUE(closing.IsModified());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "finish_lock_page_14003").empty());

    // An export nobody registered yet says so.
    m_presenter.boxes.clear();
    lock->Press(8084);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Funktionen finns inte i programmet ännu.");
    // A registered export runs on the open closing when it may.
    bool mayRun = false;
    CBokfData* ranOn = nullptr;
    CWorkRegistry::Get().RegisterCommand(
        33042, [&ranOn](const SWorkContext& context) { ranOn = context.closing; },
        [&mayRun](const SWorkContext&) { return mayRun; });
    lock->Press(8084);
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[1].text, "Funktionen kan inte användas för det här tamrellet.");
    EXPECT_EQ(ranOn, nullptr);
    mayRun = true;
    lock->Press(8084);
    EXPECT_EQ(ranOn, &closing);
    EXPECT_EQ(m_presenter.boxes.size(), 2u);

    // Unlocking the closing on the page opens both again.
    windowtest::ClickCheckBox(*lock, 9573);
    EXPECT_FALSE(lock->GetLockBox(9574)->GetValue());
    EXPECT_EQ(closing.m_reportLocked.GetValue(), 0);
    EXPECT_EQ(lock->GetStaticText(9575), "");

    ASSERT_TRUE(ChooseInTree(*frame, 14004));
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 14004);
    auto* digital = Shown<CDigitalInlDlg>(*frame);
    ASSERT_NE(digital, nullptr);
    EXPECT_NE(digital->GetNotice().find("finns inte i programmet ännu"), std::string::npos);
    // A closing not filed digitally: the submission's controls are off, and
    // the submission says why if it is reached.
    closing.m_kFrameworkReport = false;
    digital->UpdateEnabling();
    EXPECT_FALSE(digital->FindWindow(CDigitalInlDlg::kSubmit)->IsEnabled());
    // Signing needs the signing service, which this program has not got.
    EXPECT_FALSE(digital->FindWindow(CDigitalInlDlg::kSignReport)->IsEnabled());
    m_presenter.boxes.clear();
    digital->Press(CDigitalInlDlg::kSubmit);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Endast för tamrell som ska lämnas in digitalt");
    // The signer grids: the board signers and then the auditors; the
    // meeting signers beside them.
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    CStyrelseKontaktLista saved;
    saved.CopyFrom(board);
    board.Clear();
    const auto person = [&board](const char* first, int ar, int meeting) {
        auto member = std::make_unique<CStyrelseKontakt>();
        member->SetFirstName(first);
        member->SetLastName("Test");
        member->SetEmail(std::string(first) + "@exempel.se");
        member->SetSignsAnnualReport(ar != 0 ? 1 : 0);
        member->SetArRoll(ar);
        member->SetStammaRoll(meeting);
        board.Add(std::move(member), false);
    };
    person("Cecilia", 5, kStammaNone); // an auditor, entered first
    person("Anna", 1, kStammaNone);    // the chairman of the board
    person("Dan", 0, kStammaChairman); // chairs the meeting only
    EXPECT_EQ(digital->GetFieldText(CDigitalInlDlg::kAdoptionName), "");
    // Anna also signs the adoption certificate.
    board.GetAt(1)->SetRoll(kRollSignsCertificate, 1);
    board.GetAt(1)->SetPersonalIdNumber("198112289874");
    digital->RefreshPage();
    EXPECT_EQ(digital->GetFieldText(CDigitalInlDlg::kAdoptionName), "Anna Test");
    EXPECT_EQ(digital->GetFieldText(CDigitalInlDlg::kAdoptionNumber), "19811228-9874");
    EXPECT_EQ(digital->GetFieldText(CDigitalInlDlg::kAdoptionEmail), "Anna@exempel.se");
    CSignerGridModel& report = digital->SignerGrid(0).Model();
    ASSERT_EQ(report.GetRowCount(), 2);
    EXPECT_EQ(report.GetCellText(0, 0), "Anna Test");
    EXPECT_EQ(report.GetCellText(1, 0), "Cecilia Test");
    EXPECT_EQ(report.GetCellText(1, 1), "Cecilia@exempel.se");
    CSignerGridModel& minutes = digital->SignerGrid(1).Model();
    ASSERT_EQ(minutes.GetRowCount(), 1);
    EXPECT_EQ(minutes.GetCellText(0, 0), "Dan Test");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "finish_digital_page_signers").empty());
    // The minutes need a secretary too: the page says so and can lead to
    // the annual report's basic data.
    // (With a signing service set: without one the page says that first.)
    class CSetSigningLogin : public ISubmissionLogin
    {
    public:
        SServiceLogin Prepare(EOnlineService, bool) override
        {
            SServiceLogin login;
            login.baseUrl = "https://signering.example.se/";
            return login;
        }
        bool PromptAgain(const std::string&, std::string&) override { return false; }
    };
    SetSubmissionLogin(std::make_unique<CSetSigningLogin>());
    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    digital->Press(CDigitalInlDlg::kSignMinutes);
    SetSubmissionLogin(nullptr);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text.rfind("Det måste minst finnas en ordförande och en protokollförare", 0), 0u);
    windowtest::ProcessEvents();
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 11003);
    ASSERT_TRUE(ChooseInTree(*frame, 14004));
    digital = Shown<CDigitalInlDlg>(*frame);
    ASSERT_NE(digital, nullptr);
    board.CopyFrom(saved);
    digital->RefreshPage();

    // The signing settings are the closing's.
    auto* validity = dynamic_cast<wxChoice*>(digital->FindWindow(CDigitalInlDlg::kValidity[1]));
    ASSERT_NE(validity, nullptr);
    validity->SetSelection(2);
    wxCommandEvent chosen(wxEVT_CHOICE, validity->GetId());
    chosen.SetEventObject(validity);
    validity->ProcessWindowEvent(chosen);
    EXPECT_EQ(closing.m_signingSettings[1].daysValid, 30);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "finish_digital_page_14004").empty());

    // The page commands show their pages; 33043 is the lock page's.
    for (const auto& [command, page] : {std::pair{33116, 14001}, {33119, 14003}, {33135, 14004}, {33043, 14003}})
    {
        frame->RunCommand(command);
        windowtest::ProcessEvents();
        EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), page) << command;
    }
    ASSERT_TRUE(frame->ShowPage(14004));

    // The group node comes back to its remembered page.
    ASSERT_TRUE(frame->ShowPage(14000));
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 14004);
    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The digital page left open in its tab while the certificate's signer is
// chosen on another page: brought forward again, it shows that signer.
TEST_F(FinishPagesWindowTest, TheDigitalPageShowsTheCertificateSignerChosenWhileItWasBehind)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    ASSERT_GT(board.GetCount(), 0);
    CStyrelseKontaktLista saved;
    saved.CopyFrom(board);
    for (int i = 0; i < board.GetCount(); ++i)
        board.GetAt(i)->SetRoll(kRollSignsCertificate, 0);

    ASSERT_TRUE(ChooseInTree(*frame, 14004));
    CWorkPageView* view = ActivePage(*frame);
    auto* digital = Shown<CDigitalInlDlg>(*frame);
    ASSERT_NE(digital, nullptr);
    EXPECT_EQ(digital->GetFieldText(CDigitalInlDlg::kAdoptionName), "");

    // Another page in front (the control balance sheet, a view of its own);
    // meanwhile the first board member comes to sign the certificate.
    ASSERT_TRUE(ChooseInTree(*frame, 14500));
    ASSERT_NE(ActivePage(*frame), view);
    board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
    const std::string signer = board.GetAt(0)->GetFullName();
    ASSERT_FALSE(signer.empty());

    // Fönster › Nästa brings the digital page's tab forward again (its
    // long title stands scrolled out of the tab strip).
    ChooseFromMenu(*frame, cmd::kNextActive);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    ASSERT_EQ(ActivePage(*frame), view);
    EXPECT_EQ(digital->GetFieldText(CDigitalInlDlg::kAdoptionName), signer);
    board.CopyFrom(saved);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Leaving the lock page after a lock changed marks the closing changed, so
// the lock is saved with it.
TEST_F(FinishPagesWindowTest, ALockChangedOnThePageIsSavedWithTheClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();

    // The check's warnings marked ready: nothing left to ask about.
    EXPECT_GT(MarkWarningsReadyOnTheCheckPage(*frame), 0);
    ASSERT_TRUE(ChooseInTree(*frame, 14003));
    auto* lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    windowtest::ClickCheckBox(*lock, 9573);
    EXPECT_TRUE(m_presenter.boxes.empty()) << "no findings: no question";
    ASSERT_TRUE(ChooseInTree(*frame, 14001));
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 14001);
    EXPECT_TRUE(closing.IsModified());

    // Closing the frame saves; the reopened closing is locked with its stamp.
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
    CProgramStartup again(false);
    CMainFrame* second = Start(again);
    ASSERT_NE(second, nullptr);
    windowtest::ProcessEvents();
    EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 1);
    EXPECT_EQ(GetClosing().m_stamps[1].Text(), Today());
    EXPECT_TRUE(second->Close());
    windowtest::ProcessEvents();
}

// The lock check boxes are bound to the closing's lock fields: a click locks
// the closing and the box shows it again when the page is opened anew. With
// findings, "Gå till tamrellskontrollen ..." leaves the closing open and
// shows the closing check once the click is done.
TEST_F(FinishPagesWindowTest, TheLockBoxesShowTheClosingsLocksAndTheCheckQuestionCanLeadAway)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    ASSERT_EQ(closing.m_closingLocked.GetValue(), 0);

    ASSERT_TRUE(ChooseInTree(*frame, 14003));
    auto* lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetCtrlConnector(9573), static_cast<CPCtrlConnector*>(&closing.m_closingLocked));
    EXPECT_EQ(lock->GetCtrlConnector(9574), static_cast<CPCtrlConnector*>(&closing.m_reportLocked));
    // The bound boxes stand where the user sees them, with room for their
    // text, left of their stamps.
    for (const auto& [box, stamp] : {std::pair{9573, 9575}, std::pair{9574, 9576}})
    {
        wxWindow* shown = lock->FindWindow(box);
        ASSERT_NE(shown, nullptr) << box;
        EXPECT_TRUE(shown->IsShownOnScreen()) << box;
        EXPECT_GE(shown->GetSize().x, shown->GetBestSize().x) << box;
        EXPECT_GT(shown->GetSize().y, 0) << box;
        ASSERT_NE(lock->FindWindow(stamp), nullptr) << stamp;
        EXPECT_GE(lock->FindWindow(stamp)->GetPosition().x, shown->GetRect().GetRight()) << stamp;
    }
    {
        CDigitalFilingWithoutMeetingDate filing(closing);
        m_presenter.answers = {3};
        windowtest::ClickCheckBox(*lock, 9573);
        windowtest::ProcessEvents();
    }
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    const std::string asked = m_presenter.boxes[0].text;
    EXPECT_EQ(closing.m_closingLocked.GetValue(), 0);
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 14002);

    // Filed on paper, with the warnings the question counted marked ready,
    // the check finds nothing and the click locks at once.
    const int marked = MarkWarningsReadyOnTheCheckPage(*frame);
    EXPECT_GT(marked, 0);
    EXPECT_EQ(asked.rfind("Tamrellskontrollen innehåller 1 fel och " + std::to_string(marked) + " varningar.", 0), 0u)
        << asked;
    m_presenter.boxes.clear();
    ASSERT_TRUE(ChooseInTree(*frame, 14003));
    lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->GetLockBox(9573)->GetValue());
    windowtest::ClickCheckBox(*lock, 9573);
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes[0].text;
    EXPECT_EQ(closing.m_closingLocked.GetValue(), 1);
    EXPECT_EQ(closing.m_stamps[1].Text(), Today());
    ASSERT_TRUE(ChooseInTree(*frame, 14001));
    ASSERT_TRUE(ChooseInTree(*frame, 14003));
    lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->GetLockBox(9573)->GetValue());
    EXPECT_FALSE(lock->GetLockBox(9574)->GetValue());
    EXPECT_EQ(lock->GetStaticText(9575).rfind("Låst av: ", 0), 0u);
    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The accounting-program button hands the booking orders over; a hand-over
// that fails leaves the transactions unmarked, no export stamp and no
// exchange file behind.
TEST_F(FinishPagesWindowTest, AFailedHandOverOfBookingOrdersRecordsNothing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    auto* transactions = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions);
    ASSERT_NE(transactions, nullptr);
    CTrans* trans = transactions->ClosingTransactions().NewTrans("T");
    trans->number = 1;
    trans->text = "Avskrivning";
    trans->state = CTrans::kNotExported; // to be booked
    CTransRad& debit = trans->AddRow();
    debit.account = 7832;
    debit.debit = 500.0;
    CTransRad& credit = trans->AddRow();
    credit.account = 1229;
    credit.credit = 500.0;
    closing.m_integrationChoice.SetValue(2);
    const fs::path store = fs::path(closing.Environment().closingFolder) / "SIE-Lager";
    const std::map<std::string, std::string> before = FilesIn(store);

    ASSERT_TRUE(ChooseInTree(*frame, 14003));
    auto* lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    lock->Press(8085);
    windowtest::ProcessEvents();
    std::vector<std::string> texts;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Det finns ingen koppling till Larnex Pyldra på den här datorn.",
                                               "Exporten till Larnex Pyldra misslyckades."}));
    EXPECT_EQ(trans->state, CTrans::kNotExported);
    EXPECT_EQ(closing.m_stamps[8].Text(), "");
    EXPECT_EQ(closing.m_stamps[9].Text(), "");
    EXPECT_EQ(FilesIn(store), before) << "the exchange file went, nothing else changed";
    lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetStaticText(9579), "");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Handed over to Larnex Fendral through its conversation service (a fake
// program here), the booking orders are marked exported when the user
// agrees, the export is stamped and the exchange file goes.
TEST_F(FinishPagesWindowTest, BookingOrdersTakenByTheProgramAreMarkedAndStamped)
{
    ASSERT_TRUE(m_company.Written());
    // A private, short folder for the service's socket.
    char pattern[] = "/tmp/booking_dde_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    struct SSocketFolder
    {
        fs::path path;
        ~SSocketFolder()
        {
            SetDdeSocketFolder({});
            fs::remove_all(path);
        }
    } const sockets{pattern};
    SetDdeSocketFolder(sockets.path.string());
    std::vector<std::string> log;
    std::mutex logMutex;
    CDdeServer program;
    CDdeServer::CHandlers handlers;
    handlers.connect = [](const std::string& topic) { return topic == "System" || topic == "Bokf"; };
    handlers.execute = [&](const std::string& topic, const std::string& command) {
        std::lock_guard<std::mutex> lock(logMutex);
        log.push_back(topic + ": " + command);
        return EDdeReply::Ack;
    };
    handlers.request = [](const std::string&, const std::string&, std::string& text) {
        text = "/data/Testab";
        return EDdeReply::Ack;
    };
    ASSERT_TRUE(program.Start(CPDDE::kService, handlers));

    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    CBokfData& closing = GetClosing();
    auto* transactions = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions);
    ASSERT_NE(transactions, nullptr);
    CTrans* trans = transactions->ClosingTransactions().NewTrans("T");
    trans->number = 1;
    trans->text = "Avskrivning";
    trans->state = CTrans::kNotExported;
    CTransRad& debit = trans->AddRow();
    debit.account = 7832;
    debit.debit = 500.0;
    CTransRad& credit = trans->AddRow();
    credit.account = 1229;
    credit.credit = 500.0;
    closing.m_integrationChoice.SetValue(1);
    closing.m_programLinkCompany = "/data/Testab";
    CAppSettings::Get().WriteSettingString(kFendralProgramKey, "/bin/true");
    // The store holds the company's SIE file (imp1.se) and a file left for
    // a hand-over by hand: both keep their bytes, the exchange file takes the
    // next free name.
    const fs::path store = fs::path(closing.Environment().closingFolder) / "SIE-Lager";
    ASSERT_TRUE(fs::exists(store / "imp1.se"));
    std::ofstream(store / "imp2.se", std::ios::binary) << "#FLAGGA 0\r\n";
    const std::map<std::string, std::string> before = FilesIn(store);

    ASSERT_TRUE(ChooseInTree(*frame, 14003));
    auto* lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    m_presenter.answers = {1, 1};
    lock->Press(8085);
    windowtest::ProcessEvents();
    program.Stop();

    const fs::path exchange = store / "imp3.se";
    std::vector<std::string> texts;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ska bokföringsorder markeras som exporterade?",
                                               "Exporten till Larnex Fendral är klar."}));
    {
        std::lock_guard<std::mutex> guard(logMutex);
        EXPECT_NE(std::find(log.begin(), log.end(), "Bokf: [SieImport('" + exchange.string() + "')]"), log.end());
    }
    EXPECT_EQ(trans->state, CTrans::kExported);
    EXPECT_FALSE(closing.m_stamps[8].Text().empty());
    EXPECT_EQ(closing.m_stamps[9].Text(), Today());
    EXPECT_FALSE(fs::exists(exchange));
    EXPECT_EQ(FilesIn(store), before);
    lock = Shown<CLockDlg>(*frame);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetStaticText(9579), "Exporterad av: " + closing.m_stamps[8].Text() + " " + Today());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Without an open closing the start page's links only tell the user so.
TEST(FinishStartPageWindow, WithoutAClosingTheLinksOnlyTellWhy)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 600));
    auto* page = new CAvslutaStartSidaDlg(nullptr);
    ASSERT_TRUE(page->Create(frame));
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetCheckText(), "") << "no closing, no check";
    for (int link : {1842, 1843, 8096, CAvslutaStartSidaDlg::kCheckButton})
        page->FollowLink(link);
    ASSERT_EQ(presenter.boxes.size(), 4u);
    for (const CMessageBoxRequest& box : presenter.boxes)
        EXPECT_EQ(box.text, "Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn");

    // The pages that work on the closing are not made without one, and say why.
    presenter.boxes.clear();
    CWorkRegistry::Get().Clear();
    RegisterFinishWork();
    for (int pageId : {14003, 14004})
    {
        const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(pageId);
        ASSERT_NE(factory, nullptr) << pageId;
        EXPECT_EQ((*factory)(SWorkContext{nullptr, frame}), nullptr) << pageId;
    }
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, "Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn");
    CWorkRegistry::Get().Clear();
    frame->Destroy();
    windowtest::ProcessEvents();
}
