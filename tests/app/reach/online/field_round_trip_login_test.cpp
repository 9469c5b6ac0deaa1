// The field round trip over the online services' login dialog and their
// company choice, reached as the user reaches them: "Min sida" from the
// menu, with the login e-mail and the service directory set, asks the local
// service (HTTPS on 127.0.0.1, speaking the services' interface) for the
// user's customer accounts; the service refuses the login without a
// password, so the login dialog asks for it, and with the password taken it
// names three accounts, so the company dialog asks which one "Min sida" is
// to use. The password is typed by keys (or put in by the right-click menu),
// the remember box clicked, and the company chosen by a click on its row in
// the drop-down. What the program keeps is checked when it asks again, and
// after it is saved, closed and started anew: the password only while
// "Spara lösenordet" is ticked, and then never in the clear; the company
// once and for all.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/kel_web_browser.h"
#include "app/mainframe/min_sida_page.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/login/service_settings.h"
#include "online/login/web_service.h"
#include "online/view/login_dlg.h"
#include "online/view/login_ui.h"
#include "online/view/select_company_dlg.h"
#include "platform/http_client.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/modal_page.h"
#include "tests/support/tls_loopback_server.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/frame_commands.h"
#include "util/file/ini_file.h"

namespace
{
using namespace std::chrono_literals;

constexpr int kCmdMinSida = 33094;
constexpr const char* kEmail = "anna.lind@example.se";
constexpr const char* kPasswordSection = "Inloggning";

struct SCustomer
{
    const char* guid;
    const char* orgNo;
    const char* name;
};
const SCustomer kCustomers[] = {
    {"C-1", "556000-0001", "Byrån AB"},
    {"C-2", "556000-0002", "Verkstan i Lund AB"},
    {"C-3", "556000-0003", "Handeln HB"},
};
// The row the walk clicks: not the first, so that a choice that is not
// taken (the first row by default) shows.
constexpr int kChosenRow = 1;

// The window that shows the web page: the link it is sent to is what the
// walk checks (the page itself is no window of the program's).
class CRecordingBrowser : public IKelWebBrowser
{
public:
    CRecordingBrowser(wxWindow* parent, std::vector<std::string>& shown) : m_window(new wxPanel(parent)), m_shown(shown)
    {
    }
    wxWindow* GetWindow() override { return m_window; }
    bool Navigate(const std::string& url) override
    {
        m_shown.push_back(url);
        return true;
    }
    bool NavigateToHtml(const std::string&) override { return true; }
    void Reload() override {}
    void SetContextMenuEnabled(bool) override {}

private:
    wxWindow* m_window;
    std::vector<std::string>& m_shown;
};

// The login's dialogs as they come while the program waits on them: each
// is worked by its own step; any other modal dialog is noted and ended
// with Cancel, as is one of the two that its step leaves open.
class CLoginDialogs : public wxTimer
{
public:
    ~CLoginDialogs() override { Stop(); }
    void Notify() override
    {
        if (m_busy)
            return;
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal())
                continue;
            m_busy = true;
            windowtest::ProcessEvents(100ms);
            if (auto* login = windowtest::PageIn<CLarnexTrvxLoginDlg>(*dialog))
            {
                seen.push_back("login");
                if (onLogin)
                    onLogin(*login, *dialog);
            }
            else if (auto* company = windowtest::PageIn<FelnetSelectCompanyDlg>(*dialog))
            {
                seen.push_back("company");
                if (onCompany)
                    onCompany(*company, *dialog);
            }
            else
                seen.push_back("other: " + dialog->GetTitle().utf8_string());
            windowtest::ProcessEvents();
            if (dialog->IsModal())
            {
                left.push_back(seen.back());
                dialog->EndModal(wxID_CANCEL);
            }
            m_busy = false;
            return;
        }
    }
    std::function<void(CLarnexTrvxLoginDlg&, wxDialog&)> onLogin;
    std::function<void(FelnetSelectCompanyDlg&, wxDialog&)> onCompany;
    std::vector<std::string> seen; // in the order they came
    std::vector<std::string> left; // those still open when their step ended

private:
    bool m_busy = false;
};

// The files under `folder` that hold `text` as it was typed.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, const std::string& text)
{
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        if (error || !it->is_regular_file(error) || it->file_size(error) > (64u << 20))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos)
            found.push_back(it->path().string());
    }
    return found;
}

// The field the walk found for `window`: its key.
std::string KeyOf(wxWindow* root, wxWindow* window)
{
    for (const roundtrip::SField& field : roundtrip::CollectFields(root))
        if (field.window == window)
            return field.key;
    return std::string();
}

// A password of the round's own, typed as a user types one: letters of
// both cases and digits.
const std::vector<roundtrip::SFieldRule> kLoginRules = {
    {"Login", "CPEdit:1499", "Hemlig%dQz7", "a password: letters and digits of its own, looked for in the files"},
};

class FieldRoundTripLoginTest : public CFieldRoundTripSession, public testing::WithParamInterface<roundtrip::EEdit>
{
protected:
    void SetUp() override
    {
        CFieldRoundTripSession::SetUp();
        ASSERT_TRUE(m_server.IsReady()) << m_server.Error();
        m_self = "https://127.0.0.1:" + std::to_string(m_server.Port());
        // The service directory names the server for the customer site and "Min sida".
        nlohmann::json directory = {{"code", 0}, {"services", nlohmann::json::array()}};
        for (const auto& [key, path] : {std::pair<const char*, const char*>{"BaseUrl.LXO", "/"},
                                        {"BaseUrl.Min-sida", "/minsida"},
                                        {"Endpoint.LarnexConnect.ForgotPassword", "/glomt"}})
            directory["services"].push_back({{"id", key}, {"uri", m_self + path}});
        m_server.AddRoute("POST", "/services", 200, directory.dump());
        m_server.AddRoute("POST", "/webservice/GetOnlineVersionString", 200, R"J({"code": 0, "version": "25.1"})J");
        // The calls with a login take the user's e-mail with the password
        // the user typed last, and no other.
        const auto loggedIn = [this](const std::string& body, const nlohmann::json& answer) {
            const nlohmann::json asked = nlohmann::json::parse(body, nullptr, false);
            const bool known = asked.is_object() && asked.value("user", "") == kEmail &&
                               !Password().empty() && asked.value("password", "") == Password();
            return (known ? answer : nlohmann::json{{"code", online::kCodeLoginRefused}}).dump();
        };
        nlohmann::json customers = nlohmann::json::array();
        for (const SCustomer& customer : kCustomers)
            customers.push_back({{"guid", customer.guid}, {"orgNo", customer.orgNo}, {"name", customer.name}});
        m_server.AddRoute("POST", "/webservice/GetRelatedCustomersOrgNo", [loggedIn, customers](const std::string& body) {
            return loggedIn(body, {{"code", 0}, {"customers", customers}});
        });
        m_server.AddRoute("POST", "/webservice/GetPasswordExpiredDays", [loggedIn](const std::string& body) {
            return loggedIn(body, {{"code", 0}, {"days", 200}});
        });
        m_server.AddRoute("POST", "/webservice/GetSingleUseLink", [this, loggedIn](const std::string& body) {
            const nlohmann::json asked = nlohmann::json::parse(body, nullptr, false);
            const std::string customer = asked.is_object() ? asked.value("customerId", "") : std::string();
            return loggedIn(body, {{"code", 0}, {"link", m_self + "/engang?kund=" + customer}});
        });
        // The program's client trusts the server's own certificate.
        SetProgramWebServicesHttp(std::make_shared<CCurlHttpClient>(10, m_server.CertificateFile()));
        SetMinSidaBrowserFactory([this](wxWindow* parent) -> std::unique_ptr<IKelWebBrowser> {
            return std::make_unique<CRecordingBrowser>(parent, m_shown);
        });
    }
    void TearDown() override
    {
        if (m_savedStart)
            m_settings->SetStartData(m_savedStart);
        // The login's settings as they were: no service directory, no stored password.
        IniDeleteKey(kPasswordSection, kEmail, kAppIniFile);
        IniWriteString(kAppIniSection, online::kServiceDirectoryKey, "", kAppIniFile);
        SetMinSidaBrowserFactory({});
        SetProgramWebServicesHttp(nullptr);
        CFieldRoundTripSession::TearDown();
    }

    // The user of the program on its own, with the online services set in
    // its settings: the login e-mail and the service directory. (The test
    // company starts as the client-manager program starts it, which names
    // the user and the customer account itself.)
    void AsTheStandAloneUser()
    {
        m_settings->SetStandAlone(true);
        if (m_settings->GetKvittraEmail().empty())
        {
            m_settings->SetKvittraEmail(kEmail);
            IniWriteString(kAppIniSection, online::kServiceDirectoryKey, m_self.c_str(), kAppIniFile);
            ResetProgramWebServices();
        }
    }

    // The user of a program the client-manager program started: its start
    // data name the login e-mail and, by `company`, the customer account
    // (empty: none), as its parameter file does.
    void AsTheClientManagersUser(const std::string& company)
    {
        if (!m_savedStart)
            m_savedStart = &m_settings->GetStartData();
        m_start = *m_savedStart;
        m_start.m_userEmail = kEmail;
        m_start.m_bureauId = company;
        m_settings->SetStartData(&m_start);
        m_settings->SetStandAlone(false);
        IniWriteString(kAppIniSection, online::kServiceDirectoryKey, m_self.c_str(), kAppIniFile);
        ResetProgramWebServices();
    }

    std::string Password()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_password;
    }
    void SetPassword(const std::string& password)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_password = password;
    }

    // "Min sida" from the menu, its login dialogs worked by `dialogs`; the
    // link the page was sent to ("" when none).
    std::string OpenMinSida(CMainFrame& frame, CLoginDialogs& dialogs)
    {
        const size_t before = m_shown.size();
        dialogs.Start(50);
        ChooseFromMenu(frame, kCmdMinSida);
        windowtest::WaitFor([&] { return m_shown.size() > before; }, 10s);
        dialogs.Stop();
        windowtest::ProcessEvents();
        return m_shown.size() > before ? m_shown.back() : std::string();
    }

    // "Min sida" closed by "Stäng" of the window menu (Ctrl+F4), as the user
    // closes the window in front.
    void LeaveMinSida(CMainFrame& frame)
    {
        ASSERT_NE(frame.GetMinSidaView(), nullptr);
        ChooseFromMenu(frame, cmd::kCloseActive);
        windowtest::WaitFor([&] { return frame.GetMinSidaView() == nullptr; });
        ASSERT_EQ(frame.GetMinSidaView(), nullptr) << "\"Stäng\" left \"Min sida\" open";
    }

    // The login dialog as it opens: nothing typed, the password kept by
    // default, OK greyed until a password is typed, and no control ruled
    // from outside the dialog.
    void ExpectFreshLogin(CLarnexTrvxLoginDlg& login, wxDialog& dialog, const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(login.GetPasswordEdit()->GetValue().utf8_string(), "")
            << "a password is never shown again: it is kept only sealed";
        EXPECT_TRUE(login.GetRemember()) << "keeping the password is ticked at every opening, the program's default";
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        EXPECT_FALSE(ok->IsEnabled());
        const std::vector<std::string> ruled = roundtrip::ControlsRuledFromOutside(&dialog, &dialog);
        EXPECT_TRUE(ruled.empty()) << roundtrip::Lines(ruled);
    }

    // Every field of the login dialog changed by `edit` (the password typed,
    // the remember box clicked); the service then takes the password shown,
    // and OK is clicked. The typed password and the remember box's state.
    std::pair<std::string, bool> WalkLogin(wxDialog& dialog, CLarnexTrvxLoginDlg& login, int round)
    {
        m_presenter.answers.assign(50, 1);
        const roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
            &dialog, &dialog, round, GetParam(), m_presenter.boxes, "Login", kLoginRules, {});
        m_presenter.answers.clear();
        EXPECT_TRUE(walked.problems.empty()) << roundtrip::Lines(walked.problems);
        EXPECT_TRUE(walked.opened.empty()) << roundtrip::Lines(walked.opened);
        EXPECT_EQ(walked.changed, 2) << "the password and the remember box";
        EXPECT_EQ(KeyOf(&dialog, login.GetPasswordEdit()), "CPEdit:1499");
        const std::string typed = login.GetPassword();
        EXPECT_EQ(typed, "Hemlig" + std::to_string(round) + "Qz7");
        return {typed, login.GetRemember()};
    }

    void ClickOk(wxDialog& dialog)
    {
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->IsEnabled());
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK left the dialog open";
    }

    // The company of `row` chosen by a click on its row in the drop-down,
    // and taken by OK and the question's "Ja".
    void ChooseCompany(FelnetSelectCompanyDlg& company, wxDialog& dialog, int row)
    {
        const std::vector<std::string> ruled = roundtrip::ControlsRuledFromOutside(&dialog, &dialog);
        EXPECT_TRUE(ruled.empty()) << roundtrip::Lines(ruled);
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        EXPECT_FALSE(ok->IsEnabled()) << "no company is chosen yet";
        CPDialogCombo* combo = company.GetCombo();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetText(), "<Företag ej valt>");
        // The drop button at the combo's right end.
        const wxRect comboRect = combo->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(comboRect.GetRight() - CPDialogCombo::kButtonWidth / 2, comboRect.y + comboRect.height / 2);
        windowtest::ProcessEvents(20ms);
        mouse.MouseClick();
        windowtest::WaitFor([] { return dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown) != nullptr; });
        auto* dropDown = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
        ASSERT_NE(dropDown, nullptr) << "the drop button opened no list";
        windowtest::ProcessEvents(100ms);
        CPComboDialogList* list = dropDown->GetList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), static_cast<int>(std::size(kCustomers)));
        int line = -1;
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItemKey(i) == std::to_string(row))
                line = i;
        ASSERT_GE(line, 0);
        wxRect item = list->GetItemRect(static_cast<size_t>(line));
        item.SetPosition(list->ClientToScreen(item.GetPosition()));
        mouse.MouseMove(item.x + std::min(item.width / 2, 40), item.y + item.height / 2);
        windowtest::ProcessEvents(20ms);
        mouse.MouseClick();
        windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown == nullptr; });
        windowtest::ProcessEvents(50ms);
        EXPECT_EQ(CPDialogComboEdit::s_pDropDown, nullptr) << "the click left the list open";
        EXPECT_EQ(company.GetChosenRow(), row);
        const SCustomer& chosen = kCustomers[row];
        EXPECT_EQ(combo->GetText(), std::string(chosen.orgNo) + " - " + chosen.name);
        const size_t boxes = m_presenter.boxes.size();
        m_presenter.answers = {1};
        ClickOk(dialog);
        m_presenter.answers.clear();
        ASSERT_EQ(m_presenter.boxes.size(), boxes + 1) << "OK did not ask whether the choice is right";
        EXPECT_EQ(m_presenter.boxes.back().text.rfind("Är du riktigt säker på att du har valt rätt företag", 0), 0u)
            << m_presenter.boxes.back().text;
    }

    std::string LinkFor(int row) const { return m_self + "/engang?kund=" + kCustomers[row].guid; }

    std::string StoredPassword() const { return GetIniString(kPasswordSection, kEmail, "", kAppIniFile); }

    // Where the program keeps what it keeps: the user's settings folder and the company's folders.
    std::vector<std::string> FilesHoldingInTheClear(const std::string& password) const
    {
        std::vector<std::string> found = FilesHolding(m_company.Root(), password);
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            for (const std::string& file : FilesHolding(config, password))
                found.push_back(file);
        return found;
    }

    CTlsLoopbackServer m_server{"{}"};
    std::string m_self;
    std::vector<std::string> m_shown;
    std::mutex m_mutex;
    std::string m_password;
    const CKHAppData* m_savedStart = nullptr;
    CKHAppData m_start;
};

std::string EditName(const testing::TestParamInfo<roundtrip::EEdit>& info)
{
    return info.param == roundtrip::EEdit::Menu ? "EditedByTheMenu" : "TypedByKeys";
}

// The first login: the password typed (or put in by the menu) and "Spara
// lösenordet" clicked off, the second company chosen. The program keeps the
// company, and the password for the run only: "Min sida" opened again asks
// nothing. After a restart the login dialog asks again, as new, and not the
// company; the password typed then with the box left ticked is kept sealed:
// after the next restart "Min sida" asks nothing and logs in with it, and no
// file holds a typed password in the clear.
TEST_P(FieldRoundTripLoginTest, ThePasswordIsKeptSealedOnlyWhenAskedAndTheCompanyOnce)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(200ms);
    AsTheStandAloneUser();
    const int round = GetParam() == roundtrip::EEdit::Menu ? 2 : 1;

    // The first login.
    std::pair<std::string, bool> first;
    CLoginDialogs dialogs;
    dialogs.onLogin = [&](CLarnexTrvxLoginDlg& login, wxDialog& dialog) {
        ExpectFreshLogin(login, dialog, "the first login");
        first = WalkLogin(dialog, login, round);
        SetPassword(first.first);
        ClickOk(dialog);
    };
    dialogs.onCompany = [&](FelnetSelectCompanyDlg& company, wxDialog& dialog) {
        ChooseCompany(company, dialog, kChosenRow);
    };
    EXPECT_EQ(OpenMinSida(*frame, dialogs), LinkFor(kChosenRow));
    EXPECT_EQ(dialogs.seen, (std::vector<std::string>{"login", "company"})) << "each is asked once";
    EXPECT_TRUE(dialogs.left.empty()) << roundtrip::Lines(dialogs.left);
    EXPECT_FALSE(first.second) << "the walk clicked the remember box off";
    EXPECT_EQ(StoredPassword(), "") << "a password the user chose not to keep is not kept";
    EXPECT_TRUE(FilesHoldingInTheClear(first.first).empty()) << roundtrip::Lines(FilesHoldingInTheClear(first.first));

    // "Min sida" again in the same run: the run's login and the kept company.
    LeaveMinSida(*frame);
    CLoginDialogs again;
    EXPECT_EQ(OpenMinSida(*frame, again), LinkFor(kChosenRow));
    EXPECT_TRUE(again.seen.empty()) << "asked again in the same run:" << roundtrip::Lines(again.seen);

    // Saved, closed and started again: the password is asked for, the company is not.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(100ms);
    AsTheStandAloneUser();
    CLoginDialogs restarted;
    restarted.onLogin = [&](CLarnexTrvxLoginDlg& login, wxDialog& dialog) {
        ExpectFreshLogin(login, dialog, "after a restart");
        SetPassword("Andra" + std::to_string(round) + "Qz9");
        roundtrip::TypeKeys(login.GetPasswordEdit(), Password());
        EXPECT_EQ(login.GetPassword(), Password());
        ClickOk(dialog);
    };
    EXPECT_EQ(OpenMinSida(*frame, restarted), LinkFor(kChosenRow));
    EXPECT_EQ(restarted.seen, std::vector<std::string>{"login"}) << "the company is chosen once";
    EXPECT_TRUE(restarted.left.empty()) << roundtrip::Lines(restarted.left);
    const std::string kept = Password();
    EXPECT_NE(StoredPassword(), "") << "the password is kept while \"Spara lösenordet\" is ticked";
    EXPECT_EQ(StoredPassword().find(kept), std::string::npos);

    // Started once more: the kept password logs in, nothing is asked.
    CProgramStartup last(false);
    frame = SaveAndStartAgain(*frame, last);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(100ms);
    AsTheStandAloneUser();
    CLoginDialogs quiet;
    EXPECT_EQ(OpenMinSida(*frame, quiet), LinkFor(kChosenRow));
    EXPECT_TRUE(quiet.seen.empty()) << roundtrip::Lines(quiet.seen);
    for (const std::string& typed : {first.first, kept})
    {
        const std::vector<std::string> clear = FilesHoldingInTheClear(typed);
        EXPECT_TRUE(clear.empty()) << "a password in the clear in:" << roundtrip::Lines(clear);
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Started by the client-manager program, the start data name the company
// of "Min sida": no company is asked. Start data that name none leave the
// page at its plain address, asking nothing (a choice there could not be
// kept, so it would be asked at every use), and the next opening the same;
// start data that name one log in to that company, and only the password
// is asked.
TEST_P(FieldRoundTripLoginTest, OutsideStandAloneTheStartDataNameTheCompanyAndNoneIsAsked)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(200ms);
    const int round = GetParam() == roundtrip::EEdit::Menu ? 2 : 1;

    AsTheClientManagersUser("");
    for (const char* when : {"the first opening", "the next opening"})
    {
        SCOPED_TRACE(when);
        CLoginDialogs none;
        const std::string shown = OpenMinSida(*frame, none);
        EXPECT_EQ(shown.rfind(m_self + "/minsida", 0), 0u) << shown;
        EXPECT_TRUE(none.seen.empty()) << "asked with no company to keep:" << roundtrip::Lines(none.seen);
        EXPECT_EQ(m_settings->GetMyPageCompanyGuid(), "");
        LeaveMinSida(*frame);
    }

    AsTheClientManagersUser(kCustomers[2].guid);
    CLoginDialogs named;
    named.onLogin = [&](CLarnexTrvxLoginDlg& login, wxDialog& dialog) {
        ExpectFreshLogin(login, dialog, "under the client-manager program");
        SetPassword("Byra" + std::to_string(round) + "Qz5");
        roundtrip::TypeKeys(login.GetPasswordEdit(), Password());
        ClickOk(dialog);
    };
    EXPECT_EQ(OpenMinSida(*frame, named), LinkFor(2));
    EXPECT_EQ(named.seen, std::vector<std::string>{"login"}) << "the start data's company is not asked";
    EXPECT_TRUE(named.left.empty()) << roundtrip::Lines(named.left);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripLoginTest, testing::Values(roundtrip::EEdit::Keys, roundtrip::EEdit::Menu),
                         EditName);
} // namespace
