/*
 * Follows the version file from its text to the decision about an update: version numbers are
 * compared, modules parsed, and the update file chosen that fits the installed version.
 * CheckForUpdate gets the file either from TableFetcher, which answers from memory, or from the
 * curl client talking to a TLS server on the loopback address. The installed version comes in
 * through a callback, so no installed program is needed.
 */
#include "online/login/version_file.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/tls_loopback_server.h"

namespace
{
// Answers from a table of paths, no network involved.
struct TableFetcher : IHttpClient
{
    std::map<std::string, std::string> pages;
    // Holds the addresses in call order, also those that miss, so a test can check which address
    // was built from the site.
    std::vector<std::string> asked;
    bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) override
    {
        const std::string& url = request.url;
        std::string& body = response.body;
        asked.push_back(url);
        const auto it = pages.find(url);
        // A miss fails the way a transport does, with false and a text in `error`;
        // OutcomesByInstalledVersion expects that text back in check.error.
        if (it == pages.end())
        {
            error = "404";
            return false;
        }
        body = it->second;
        return true;
    }
};

// Each From key holds the lowest installed version its update file takes, then the file. From1
// covers 9.5 and up, From2 covers 9.0 and up. The text ends inside [Program], so keys appended to
// it belong to that module.
const char* kVersionFile = "[Moduler]\r\n1=Program\r\n\r\n[Program]\r\nFil=tamrell2025\r\nSenaste=10.2.0\r\n"
                           "From1=9.5;tamrell-9.5-10.2.pkg\r\nFrom2=9.0;tamrell-9.0-10.2.pkg\r\n";

std::function<std::string(const std::string&)> Installed(const std::string& version)
{
    // The version is captured by value, since the argument is often a temporary that is gone when
    // the callback runs. The same version is given whatever is asked for.
    return [version](const std::string&) { return version; };
}
}

TEST(UpdateCheck, VersionsCompareAsNumbers)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts are compared one by one: "9.10" beats "9.9" because 10 > 9. A missing part counts as
    // zero, leading zeros do not matter, and a letter after the number ranks above the bare
    // number. 12345678901234567890 does not fit a signed 64-bit integer but must still compare as
    // larger than 9.
    const Case cases[] = {
        {"10", "9", 1},       {"9.10", "9.9", 1}, {"2025.1", "2025.1.0", 0}, {"1.02", "1.2", 0},
        {"1.2b", "1.2a", 1},  {"1.2", "1.2a", -1}, {"", "0", 0},             {"3.0.1", "3.0", 1},
        {"12345678901234567890", "9", 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must give the exact negative, so the result is held to -1, 0 or
        // 1.
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(UpdateCheck, ReadsModulesAndTheirUpdateFiles)
{
    const std::vector<SUpdateModule> modules = ParseVersionFile(kVersionFile);
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].file, "tamrell2025");
    EXPECT_EQ(modules[0].latest, "10.2.0");
    ASSERT_EQ(modules[0].from.size(), 2u);
    // The update files keep the order of their keys, so index 1 is From2.
    EXPECT_EQ(modules[0].from[1], (std::pair<std::string, std::string>{"9.0", "tamrell-9.0-10.2.pkg"}));
    // [Program] alone is no module; it has to be named under [Moduler].
    EXPECT_TRUE(ParseVersionFile("[Program]\nSenaste=1\n").empty());
}

TEST(UpdateCheck, NewsAndLinkAreOptionalAndTheLinkHttpsOnly)
{
    // "\\n" is a backslash and an n in the file, and becomes a line break in the news, while the
    // backslash in "C:\\mall" stays. A link with http, without a host, with a blank or with
    // another scheme comes back empty.
    const struct
    {
        const char* keys;
        const char* news;
        const char* link;
    } cases[] = {
        {"", "", ""},
        {"Nyheter=Snabbare import.\\nNy blankett.\r\nLank=https://www.example.se/nyheter/10.2\r\n",
         "Snabbare import.\nNy blankett.", "https://www.example.se/nyheter/10.2"},
        {"Nyheter=Sökväg C:\\mall\r\nLank=http://www.example.se/nyheter\r\n", "Sökväg C:\\mall", ""},
        {"Lank=https:///utan-värd\r\n", "", ""},
        {"Lank=https://www.example.se/ med blank\r\n", "", ""},
        {"Lank=javascript:alert(1)\r\n", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        TableFetcher fetcher;
        fetcher.pages["https://u/Version.ini"] = std::string(kVersionFile) + c.keys;
        const std::vector<SUpdateModule> modules = ParseVersionFile(fetcher.pages["https://u/Version.ini"]);
        ASSERT_EQ(modules.size(), 1u);
        EXPECT_EQ(modules[0].news, c.news);
        EXPECT_EQ(modules[0].link, c.link);
        // A link that is dropped must not cost the user the update: the result stays kAvailable,
        // and the news still comes through.
        const SUpdateCheck check = CheckForUpdate(fetcher, "https://u/", "9.7", Installed("9.7"));
        ASSERT_EQ(check.result, SUpdateCheck::kAvailable);
        EXPECT_EQ(check.news, c.news);
        EXPECT_EQ(check.link, c.link);
    }
}

TEST(UpdateCheck, OutcomesByInstalledVersion)
{
    TableFetcher fetcher;
    fetcher.pages["https://upd.example/uppdat/Version.ini"] = kVersionFile;
    const std::string site = "https://upd.example/uppdat/";

    // 9.7 is older than 10.2 by number (as text "9.7" > "10.2").
    SUpdateCheck check = CheckForUpdate(fetcher, site, "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kAvailable);
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");
    EXPECT_EQ(check.latest, "10.2.0");
    EXPECT_EQ(fetcher.asked.back(), site + "Version.ini");

    // 9.2 is below the 9.5 of From1, so the choice falls to From2, which starts at 9.0.
    check = CheckForUpdate(fetcher, site, "9.2", Installed("9.2"));
    EXPECT_EQ(check.downloadFile, "tamrell-9.0-10.2.pkg");

    // "10.2" equals the latest "10.2.0", as the missing part counts as zero.
    check = CheckForUpdate(fetcher, site, "10.2", Installed("10.2"));
    EXPECT_EQ(check.result, SUpdateCheck::kNoUpdate);
    EXPECT_NE(check.message.find("Det finns inte någon senare version än 10.2"), std::string::npos);

    // Older than every update file: the major version decides the message.
    check = CheckForUpdate(fetcher, site, "8.1", Installed("8.1"));
    EXPECT_EQ(check.result, SUpdateCheck::kNoUpdate);
    // 8.1 lies below 9.0, the lowest start in the file. The text names 10.0, the first version of
    // the latest one's major number.
    EXPECT_NE(check.message.find("måste du ha version 10.0 eller senare"), std::string::npos) << check.message;

    // 10.1 is above both starts, 9.5 and 9.0; the file with the higher start is the one offered.
    check = CheckForUpdate(fetcher, site, "10.1", Installed("10.1"));
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");

    check = CheckForUpdate(fetcher, "https://other.example/", "10.1", Installed("10.1"));
    EXPECT_EQ(check.result, SUpdateCheck::kFailed);
    EXPECT_EQ(check.error, "404");
}

TEST(UpdateCheck, FileNamesWithFoldersAreNeverOffered)
{
    TableFetcher fetcher;
    // 1.0 meets the start of From1 and 2.0 is newer, so an update would be offered if the file
    // name held no folders.
    fetcher.pages["https://u/Version.ini"] = "[Moduler]\n1=P\n[P]\nSenaste=2.0\nFrom1=1.0;../../bin/evil\n";
    const SUpdateCheck check = CheckForUpdate(fetcher, "https://u/", "1.0", Installed("1.0"));
    EXPECT_EQ(check.result, SUpdateCheck::kFailed);
    EXPECT_TRUE(check.downloadFile.empty());
}

TEST(UpdateCheck, FetchesOverHttpsFromAServerWhoseCertificateIsTrusted)
{
    CTlsLoopbackServer server(kVersionFile);
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::string site = "https://127.0.0.1:" + std::to_string(server.Port()) + "/downloads/tamrell/uppdat/";
    // The server's own certificate file is given as the one to trust, which lets the handshake
    // succeed.
    CCurlHttpClient fetcher(10, server.CertificateFile());
    const SUpdateCheck check = CheckForUpdate(fetcher, site, "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kAvailable) << check.error;
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");
    EXPECT_NE(server.LastRequest().find("GET /downloads/tamrell/uppdat/Version.ini"), std::string::npos);
    EXPECT_EQ(server.FailedHandshakes(), 0);
}

// A certificate that does not check out fails the check with the reason;
// the client's own tests hold the other refusals.
TEST(UpdateCheck, AnUntrustedCertificateFailsTheCheck)
{
    CTlsLoopbackServer server(kVersionFile);
    ASSERT_TRUE(server.IsReady()) << server.Error();
    CCurlHttpClient systemStore(10);
    const SUpdateCheck check =
        CheckForUpdate(systemStore, "https://127.0.0.1:" + std::to_string(server.Port()) + "/", "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kFailed);
    EXPECT_FALSE(check.error.empty());
    // The handshake ends before any HTTP is sent, so the server has no request to show.
    EXPECT_TRUE(server.LastRequest().empty());
}
