/*
 * Tests the version check without a network: the updater is handed an HTTP client that answers
 * from a map of pages and records each address asked for. One helper builds that pair, so a test
 * can compare what the updater returns and reports with what it fetched. The two tests differ in
 * the last argument to Init: true must fetch nothing, false must fetch the version file once.
 */
#include "app/version_check_updater.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct CountingFetcher : IHttpClient
{
    std::map<std::string, std::string> pages;
    std::vector<std::string>* asked = nullptr;
    bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) override
    {
        const std::string& url = request.url;
        std::string& body = response.body;
        // Noted before the lookup, so a failed request counts too; the unreachable case below
        // relies on it.
        asked->push_back(url);
        const auto it = pages.find(url);
        if (it == pages.end())
        {
            error = "HTTP 404";
            return false;
        }
        body = it->second;
        return true;
    }
};

const char* kSite = "https://upd.example/tamrell/";

// The updater owns the fetcher, which keeps a bare pointer to `asked`: declare the vector before
// the updater so that it outlives it.
std::unique_ptr<CVersionCheckUpdater> MakeUpdater(const std::string& latest, std::vector<std::string>& asked,
                                                  bool reachable = true)
{
    auto fetcher = std::make_unique<CountingFetcher>();
    fetcher->asked = &asked;
    // Without the page every address gives "HTTP 404", and `latest` has no effect.
    if (reachable)
        fetcher->pages[std::string(kSite) + "Version.ini"] =
            "[Moduler]\n1=Program\n[Program]\nFil=Tamrell2025\nSenaste=" + latest + "\nFrom1=2025.1;tamrell.pkg\n";
    return std::make_unique<CVersionCheckUpdater>(kSite, std::move(fetcher));
}
} // namespace

TEST(VersionCheckUpdater, StartupFetchesNothingAndNeverPreparesAnInstallation)
{
    std::vector<std::string> asked;
    auto updater = MakeUpdater("2025.2.0", asked);
    ASSERT_TRUE(updater->Init("49", "2025.1.0", true));
    // Filled beforehand, so the check below shows that the call empties it.
    std::string installer = "x";
    EXPECT_FALSE(updater->CheckAutomatically(installer));
    EXPECT_TRUE(installer.empty());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(updater->GetCheckReport().empty());
    EXPECT_FALSE(updater->StartInstaller("/bin/true"));

    EXPECT_FALSE(CVersionCheckUpdater("").Init("49", "2025.1.0", false));
}

TEST(VersionCheckUpdater, MenuCheckReportsWhatItFound)
{
    struct Case
    {
        const char* latest;
        bool reachable;
        std::string reportStart;
    };
    const Case cases[] = {
        {"2025.2.0", true, "Larnex Tamrell version 2025.2.0 finns tillgänglig.\n\nDen nya versionen installeras av"},
        {"2025.1.0", true, "Det finns inte någon senare version än 2025.1.0"},
        {"", false, "Det gick inte att kontrollera om det finns en ny programversion.\n\nHTTP 404"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.latest);
        std::vector<std::string> asked;
        auto updater = MakeUpdater(c.latest, asked, c.reachable);
        ASSERT_TRUE(updater->Init("49", "2025.1.0", false));
        std::string installer;
        EXPECT_FALSE(updater->CheckAutomatically(installer));
        EXPECT_EQ(asked, (std::vector<std::string>{std::string(kSite) + "Version.ini"}));
        // rfind from position 0 gives 0 only when the report begins with the expected text; what
        // follows is not compared.
        EXPECT_EQ(updater->GetCheckReport().rfind(c.reportStart, 0), 0u) << updater->GetCheckReport();
    }
}
