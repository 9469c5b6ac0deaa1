/*
 * Drives CMinSidaPage from its loading page to the web page, the offline page or an error page,
 * depending on what the connection check answers. The browser, the login link and the check are
 * replaced through free setter functions, which a test calls before it creates the page. Show()
 * then puts the page in the frame and runs events, and the recording browser writes each page it
 * is given into the fixture's `shown`, which the tests compare in order. Two tests clear the
 * browser factory to work with the real web view instead, and the last test calls LoadErrorPageFor
 * without a window.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/mainframe/kel_web_browser.h"
#include "app/mainframe/min_sida_page.h"
#include "closing/settings/app_settings.h"
#include "tests/support/window_test.h"

namespace
{
using namespace std::chrono_literals;

// A port of this machine where nothing listens: a socket is bound to a
// free one and closed again.
int ClosedLocalPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the empty initialiser, so bind lets the system pick a free one and
    // getsockname reads back which it was. If a step fails the function returns 0, which the
    // caller must check for.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// The text of the page the web view of `window` shows now.
std::string ShownSource(wxWindow* window)
{
    // Empty for a window that is not a web view and while a page is still loading. A search in the
    // result then finds nothing, so a wait built on it goes on polling instead of reading a
    // half-loaded page.
    auto* view = dynamic_cast<wxWebView*>(window);
    return view && !view->IsBusy() ? view->GetPageSource().utf8_string() : std::string();
}

// A browser that records what it is asked to show.
class CRecordingBrowser : public IKelWebBrowser
{
public:
    // The panel belongs to its wx parent and is not deleted here. `shown` is held by reference, so
    // the vector must outlive the browser.
    CRecordingBrowser(wxWindow* parent, std::vector<std::string>& shown) : m_window(new wxPanel(parent)), m_shown(shown)
    {
    }
    wxWindow* GetWindow() override { return m_window; }
    bool Navigate(const std::string& url) override
    {
        m_shown.push_back(url);
        return true;
    }
    bool NavigateToHtml(const std::string& html) override
    {
        // The program's own pages are noted by a short name, told apart by a phrase in their text,
        // while Navigate notes the full address. A check that fails thus leaves {"loading",
        // "offline"}.
        m_shown.push_back(html.find("Ansluter") != std::string::npos  ? "loading"
                          : html.find("kan inte visas") != std::string::npos ? "offline"
                                                                             : "other");
        return true;
    }
    void Reload() override {}
    void SetContextMenuEnabled(bool) override {}

private:
    wxWindow* m_window;
    std::vector<std::string>& m_shown;
};

class MinSidaPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Min sida", wxDefaultPosition, wxSize(800, 500));
        frame->Show();
        // The factory captures the fixture, so TearDown has to take it out again before the
        // fixture is gone.
        SetMinSidaBrowserFactory([this](wxWindow* parent) -> std::unique_ptr<IKelWebBrowser> {
            return std::make_unique<CRecordingBrowser>(parent, shown);
        });
        // No login: the page's own address.
        SetMinSidaLoginLink([](const std::string& address) { return address; });
    }
    void TearDown() override
    {
        // wx delays the deletion of a top-level window until events run. Running them here lets
        // the frame and its page go while the replaced functions and `shown` still exist; only
        // then are the functions reset.
        frame->Destroy();
        windowtest::ProcessEvents();
        SetMinSidaBrowserFactory({});
        SetMinSidaConnectionQuery({});
        SetMinSidaLoginLink({});
        // The timeout test changes this setting, and it would otherwise carry over to the tests
        // that follow.
        CAppSettings::Get().WriteSettingString(minsida::kTimeoutKey, "");
    }
    CMinSidaPage* Show(const std::string& address)
    {
        auto* page = new CMinSidaPage(address);
        EXPECT_TRUE(page->Create(frame));
        Place(page);
        // The callers compare `shown` as soon as this returns, so the check and the page that
        // follows it have to be finished within these events.
        windowtest::ProcessEvents(100ms);
        return page;
    }

    // The page fills the frame before any event runs: its check starts with
    // the first events.
    void Place(wxWindow* page)
    {
        // The frame takes over the sizer. When a test shows a second page in the same frame,
        // SetSizer deletes the sizer of the first.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Layout();
    }

    wxFrame* frame = nullptr;
    std::vector<std::string> shown;
};

TEST_F(MinSidaPageTest, LoadingThenTheWebPageOrTheOfflinePage)
{
    // A check that answers with some text lets the page go on to its address; an empty answer
    // leads to the offline page.
    const struct
    {
        const char* answer;
        const char* last;
    } cases[] = {{"3.1", "https://min.example/sida?ref=TMRL"}, {"", "offline"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        shown.clear();
        SetMinSidaConnectionQuery([&] {
            return MinSidaConnectionQuery([&](const std::atomic<bool>&) { return std::string(c.answer); });
        });
        CMinSidaPage* page = Show("https://min.example/sida?ref=TMRL");
        ASSERT_NE(page->GetBrowser(), nullptr);
        EXPECT_EQ(shown, (std::vector<std::string>{"loading", c.last}));
        // Removes the page before the next case, so that the two do not share the frame.
        page->Destroy();
    }
}

TEST_F(MinSidaPageTest, WithALoginThePageLoadsTheSingleUseLink)
{
    SetMinSidaConnectionQuery([] {
        return MinSidaConnectionQuery([](const std::atomic<bool>&) { return std::string("3.1"); });
    });
    // Comparing whole vectors shows that the link was asked for once, with the unchanged address,
    // and that the browser was given the link and not the address.
    std::vector<std::string> asked;
    SetMinSidaLoginLink([&](const std::string& address) {
        asked.push_back(address);
        return std::string("https://min.example/engang/abc");
    });
    Show("https://min.example/sida");
    EXPECT_EQ(asked, std::vector<std::string>{"https://min.example/sida"});
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "https://min.example/engang/abc"}));
}

TEST_F(MinSidaPageTest, ATimedOutCheckShowsTheOfflinePage)
{
    CAppSettings::Get().WriteSettingString(minsida::kTimeoutKey, "1");
    // Atomic because the worker sets it and the test reads it. It lives on the test's stack, so
    // the worker must have ended before the test returns.
    std::atomic<bool> ended{false};
    SetMinSidaConnectionQuery([&] {
        // Answers only after it has been cancelled, and then with a text that would count as
        // success. The offline page expected below shows that such a late answer is not used.
        return MinSidaConnectionQuery([&](const std::atomic<bool>& cancel) {
            while (!cancel.load())
                std::this_thread::sleep_for(5ms);
            ended = true;
            return std::string("3.1");
        });
    });
    const auto start = std::chrono::steady_clock::now();
    Show("https://min.example/sida");
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "offline"}));
    EXPECT_TRUE(ended.load()) << "the worker was joined";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST_F(MinSidaPageTest, WithoutAnAddressThePageSaysTheServicesAreNotSet)
{
    CMinSidaPage* page = Show("");
    EXPECT_EQ(page->GetBrowser(), nullptr);
    EXPECT_TRUE(shown.empty());
    bool found = false;
    // Looks at the page's direct children only; one label with exactly this text is enough.
    for (wxWindow* child : page->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            found |= text->GetLabel().utf8_string() ==
                     "Onlinetjänsterna är inte inställda. Ange adressen under Programinställningar.";
    EXPECT_TRUE(found);
}

// The program's own pages in the real browser, as the user sees them.
TEST_F(MinSidaPageTest, ScreenshotsOfTheLoadingAndOfflinePages)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "no web engine";
    SetMinSidaBrowserFactory({});
    // Declared before the query because the query captures it by reference, and tested there for
    // null because the query may run before it is set.
    CMinSidaPage* page = nullptr;
    std::string loadingShot;
    // The check starts once the loading page is up: the picture is taken
    // then, and the services do not answer.
    SetMinSidaConnectionQuery([&] {
        // Runs events inside the query, which gives the engine time to draw the loading page
        // before the picture is taken.
        windowtest::ProcessEvents(1500ms);
        if (page && page->GetShownPage() == minsida::kLoadingPage)
            loadingShot = windowtest::SaveScreenshot(frame, "min_sida_loading").string();
        return MinSidaConnectionQuery([](const std::atomic<bool>&) { return std::string(); });
    });
    // Not done through Show(), which returns the page only after its events have run: `page` would
    // still be null when the query looks at it, and no loading picture would be taken.
    page = new CMinSidaPage("https://min.example/sida");
    ASSERT_TRUE(page->Create(frame));
    Place(page);
    ASSERT_NE(page->GetBrowser(), nullptr);
    windowtest::WaitFor([&] { return page->GetShownPage() == minsida::kOfflinePage; }, 5000ms);
    windowtest::ProcessEvents(1500ms);
    EXPECT_FALSE(loadingShot.empty());
    EXPECT_EQ(page->GetShownPage(), minsida::kOfflinePage);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "min_sida_offline").empty());
}

// An address that refuses shows the program's Swedish page, which names the
// server and what to do, and not the engine's English one; "Uppdatera"
// tries the address again.
TEST_F(MinSidaPageTest, AnAddressThatRefusesShowsTheProgramsOwnErrorPage)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "no web engine";
    const int port = ClosedLocalPort();
    ASSERT_GT(port, 0);
    SetMinSidaBrowserFactory({});
    // The check succeeds here, so the page goes on to load the address and it is the load itself
    // that fails. Otherwise the offline page would show instead.
    SetMinSidaConnectionQuery([] {
        return MinSidaConnectionQuery([](const std::atomic<bool>&) { return std::string("3.1"); });
    });
    const std::string server = "https://127.0.0.1:" + std::to_string(port);
    CMinSidaPage* page = Show(server + "/sida");
    ASSERT_NE(page->GetBrowser(), nullptr);
    wxWindow* view = page->GetBrowser()->GetWindow();
    const auto showsErrorPage = [&] { return ShownSource(view).find("Sidan kan inte visas") != std::string::npos; };
    ASSERT_TRUE(windowtest::WaitFor(showsErrorPage, 15000ms)) << ShownSource(view);
    const std::string source = ShownSource(view);
    EXPECT_NE(source.find("<b>" + server + "</b>"), std::string::npos) << source;
    EXPECT_NE(source.find("servern kunde inte nås"), std::string::npos) << source;
    EXPECT_NE(source.find("Programinställningar"), std::string::npos) << source;
    EXPECT_EQ(source.find("Error"), std::string::npos) << source;
    EXPECT_EQ(source.find("/sida?"), std::string::npos) << "the address's path and query stay out: " << source;
    // The engine draws the page a moment after it has loaded it.
    windowtest::ProcessEvents(1500ms);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "min_sida_load_error").empty());

    // "Uppdatera" loads the address again, which still refuses: the page stays.
    wxCommandEvent reload(wxEVT_MENU, minsida::kCmdReload);
    page->GetEventHandler()->ProcessEvent(reload);
    EXPECT_TRUE(windowtest::WaitFor(showsErrorPage, 15000ms)) << ShownSource(view);
}

// The error page by what failed: the reason in Swedish, the server alone of
// the address, and text of the address taken as text.
TEST(LoadErrorPageTest, NamesTheServerAndTheReason)
{
    using E = IKelWebBrowser::ELoadError;
    const struct
    {
        const char* url;
        E why;
        const char* server;
        const char* reason;
    } cases[] = {
        {"https://m.example/sida?login=hemligt", E::connection, "https://m.example", "servern kunde inte nås"},
        {"https://m.example", E::notFound, "https://m.example", "sidan finns inte"},
        {"https://m.example:8443#x", E::security, "https://m.example:8443", "certifikat"},
        {"https://a<b>.example/", E::login, "https://a&lt;b&gt;.example", "inloggning"},
        {"http://m.example/", E::other, "http://m.example", "svarade med ett fel"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        const std::string page = LoadErrorPageFor(c.url, c.why);
        EXPECT_NE(page.find("Sidan kan inte visas"), std::string::npos);
        EXPECT_NE(page.find(std::string("<b>") + c.server + "</b>"), std::string::npos) << page;
        EXPECT_NE(page.find(c.reason), std::string::npos) << page;
        // This word is in the query of the first case, so finding it would mean that the page
        // gives away more of the address than the server.
        EXPECT_EQ(page.find("hemligt"), std::string::npos);
        EXPECT_EQ(page.find('%'), std::string::npos) << page;
    }
}
} // namespace
