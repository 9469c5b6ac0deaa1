/*
 * Tests the update check from version comparison up to fetches over real sockets. CheckForUpdate
 * gets the version file through an IHttpFetcher, compares the latest version in it with the
 * installed one and names the update file that fits. TableFetcher answers from memory for the
 * decision tests; CCurlFetcher talks to CLoopbackServer over HTTP or CTlsLoopbackServer over HTTPS
 * for the transport tests. CLoopbackServer handles a single connection on its own thread, so a
 * test whose fetch is refused makes one more connection to let that thread finish.
 */
#include "ui/frame/update_check.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <map>
#include <thread>

#include "tests/ui/frame/tls_loopback_server.h"

namespace
{
// Answers from a table of paths, no network involved.
struct TableFetcher : IHttpFetcher
{
    std::map<std::string, std::string> pages;
    std::vector<std::string> asked;
    bool Get(const std::string& url, std::string& body, std::string& error) override
    {
        asked.push_back(url);
        const auto it = pages.find(url);
        if (it == pages.end())
        {
            error = "404";
            return false;
        }
        body = it->second;
        return true;
    }
};

// [Moduler] lists the section names of the modules. In a module's section Senaste is the latest
// version, Fil the module's file, and each From entry a start version and its update file, split
// by a semicolon.
const char* kVersionFile = "[Moduler]\r\n1=Program\r\n\r\n[Program]\r\nFil=tamrell2025\r\nSenaste=10.2.0\r\n"
                           "From1=9.5;tamrell-9.5-10.2.pkg\r\nFrom2=9.0;tamrell-9.0-10.2.pkg\r\n";

// A one-shot HTTP server on the loopback interface, answering every
// request with the given body.
class CLoopbackServer
{
public:
    explicit CLoopbackServer(std::string body) : m_body(std::move(body))
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so parallel runs do not collide; getsockname
        // then reads back the number that Port hands to the tests.
        address.sin_port = 0;
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_socket, 4);
        // Started last, when the socket is listening and all members exist, because Serve uses
        // them at once. A client that connects before accept runs waits in the listen queue.
        m_thread = std::thread([this] { Serve(); });
    }
    ~CLoopbackServer()
    {
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        // The join must come before the members go: Serve uses m_body and m_request, and a
        // std::thread destroyed while joinable ends the program.
        m_thread.join();
    }
    int Port() const { return m_port; }
    std::string LastRequest() const { return m_request; }

private:
    void Serve()
    {
        const int client = accept(m_socket, nullptr, nullptr);
        if (client < 0)
            return;
        char buffer[4096];
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        // Stored before the reply is sent, so the request is in place by the time a client has its
        // answer.
        if (n > 0)
            m_request.assign(buffer, static_cast<size_t>(n));
        const std::string response = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + m_body;
        send(client, response.data(), response.size(), 0);
        close(client);
    }
    std::string m_body;
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
    std::string m_request;
};

std::function<std::string(const std::string&)> Installed(const std::string& version)
{
    // The version is captured by value, because the returned function is used after this call has
    // ended. Its own argument is ignored, so each module asked about gets the same version.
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
    // Parts compare by value, so 9.10 beats 9.9 and 1.02 equals 1.2, and a missing part counts as
    // 0. A letter suffix ranks above none: 1.2a beats 1.2. The twenty-digit number is beyond a
    // signed 64-bit integer and must still come out larger than 9.
    const Case cases[] = {
        {"10", "9", 1},       {"9.10", "9.9", 1}, {"2025.1", "2025.1.0", 0}, {"1.02", "1.2", 0},
        {"1.2b", "1.2a", 1},  {"1.2", "1.2a", -1}, {"", "0", 0},             {"3.0.1", "3.0", 1},
        {"12345678901234567890", "9", 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must turn the sign round; the results are exactly -1, 0 or 1, not
        // just any negative or positive number.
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
    EXPECT_EQ(modules[0].from[1], (std::pair<std::string, std::string>{"9.0", "tamrell-9.0-10.2.pkg"}));
    EXPECT_TRUE(ParseVersionFile("[Program]\nSenaste=1\n").empty());
}

TEST(UpdateCheck, OutcomesByInstalledVersion)
{
    TableFetcher fetcher;
    fetcher.pages["https://upd.example/uppdat/Version.ini"] = kVersionFile;
    const std::string site = "https://upd.example/uppdat/";

    // 9.7 is older than 10.2 by number (as text "9.7" > "10.2").
    SUpdateCheck check = CheckForUpdate(fetcher, site, "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kAvailable);
    // Of the From versions 9.5 and 9.0, the nearest one not above 9.7 is 9.5, so its file is
    // chosen; 9.2 falls below 9.5 and gets the file for 9.0.
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");
    EXPECT_EQ(check.latest, "10.2.0");
    EXPECT_EQ(fetcher.asked.back(), site + "Version.ini");

    check = CheckForUpdate(fetcher, site, "9.2", Installed("9.2"));
    EXPECT_EQ(check.downloadFile, "tamrell-9.0-10.2.pkg");

    check = CheckForUpdate(fetcher, site, "10.2", Installed("10.2"));
    EXPECT_EQ(check.result, SUpdateCheck::kNoUpdate);
    EXPECT_NE(check.message.find("Det finns inte någon senare version än 10.2"), std::string::npos);

    // Older than every update file: the major version decides the message.
    check = CheckForUpdate(fetcher, site, "8.1", Installed("8.1"));
    // 10.2.0 is newer than 8.1, but 8.1 lies below 9.0, the lowest From version, so no file fits;
    // that is reported as kNoUpdate with advice, not as kFailed.
    EXPECT_EQ(check.result, SUpdateCheck::kNoUpdate);
    EXPECT_NE(check.message.find("måste du ha version 10.0 eller senare"), std::string::npos) << check.message;

    check = CheckForUpdate(fetcher, site, "10.1", Installed("10.1"));
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");

    check = CheckForUpdate(fetcher, "https://other.example/", "10.1", Installed("10.1"));
    EXPECT_EQ(check.result, SUpdateCheck::kFailed);
    EXPECT_EQ(check.error, "404");
}

TEST(UpdateCheck, FileNamesWithFoldersAreNeverOffered)
{
    TableFetcher fetcher;
    fetcher.pages["https://u/Version.ini"] = "[Moduler]\n1=P\n[P]\nSenaste=2.0\nFrom1=1.0;../../bin/evil\n";
    const SUpdateCheck check = CheckForUpdate(fetcher, "https://u/", "1.0", Installed("1.0"));
    // Version 1.0 would be due for the update to 2.0; the folder parts in the file name turn that
    // into kFailed, with no file name handed out.
    EXPECT_EQ(check.result, SUpdateCheck::kFailed);
    EXPECT_TRUE(check.downloadFile.empty());
}

// Plain HTTP is used here only because the test server on 127.0.0.1 has no
// certificate; the program's fetcher allows HTTPS only.
TEST(UpdateCheck, FetchesTheVersionFileFromAServer)
{
    CLoopbackServer server(kVersionFile);
    CCurlFetcher fetcher(/*allowPlainHttp=*/true, 10);
    const std::string site = "http://127.0.0.1:" + std::to_string(server.Port()) + "/downloads/tamrell/uppdat/";
    const SUpdateCheck check = CheckForUpdate(fetcher, site, "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kAvailable) << check.error;
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");
    EXPECT_NE(server.LastRequest().find("GET /downloads/tamrell/uppdat/Version.ini"), std::string::npos);
}

TEST(UpdateCheck, PlainHttpIsRefusedByDefault)
{
    CLoopbackServer server(kVersionFile);
    CCurlFetcher fetcher;
    std::string body, error;
    EXPECT_FALSE(fetcher.Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/Version.ini", body, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(body.empty());
    // Wake the server so that it ends.
    CCurlFetcher plain(true, 5);
    plain.Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/", body, error);
}

TEST(UpdateCheck, FetchesOverHttpsFromAServerWhoseCertificateIsTrusted)
{
    CTlsLoopbackServer server(kVersionFile);
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::string site = "https://127.0.0.1:" + std::to_string(server.Port()) + "/downloads/tamrell/uppdat/";
    CCurlFetcher fetcher(/*allowPlainHttp=*/false, 10, server.CertificateFile());
    const SUpdateCheck check = CheckForUpdate(fetcher, site, "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kAvailable) << check.error;
    EXPECT_EQ(check.downloadFile, "tamrell-9.5-10.2.pkg");
    EXPECT_NE(server.LastRequest().find("GET /downloads/tamrell/uppdat/Version.ini"), std::string::npos);
    EXPECT_EQ(server.FailedHandshakes(), 0);
}

// A certificate that does not check out ends the fetch with an error that
// says so; nothing of the body comes through.
TEST(UpdateCheck, AnUntrustedOrMismatchedCertificateFailsTheFetch)
{
    CTlsLoopbackServer server(kVersionFile);
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::string port = std::to_string(server.Port());
    struct Case
    {
        const char* what;
        std::string url;
        std::string caFile;
    };
    const Case cases[] = {
        {"system trust store", "https://127.0.0.1:" + port + "/Version.ini", ""},
        // The certificate names 127.0.0.1 only.
        {"other host name", "https://localhost:" + port + "/Version.ini", server.CertificateFile()},
    };
    for (const Case& c : cases)
    {
        CCurlFetcher fetcher(false, 10, c.caFile);
        // Filled beforehand to show that a failed Get empties the body rather than leaving old
        // content in it.
        std::string body = "stale", error;
        EXPECT_FALSE(fetcher.Get(c.url, body, error)) << c.what;
        EXPECT_TRUE(body.empty()) << c.what;
        // Lowered so that the search below does not depend on capitals in the error text. The
        // unsigned char cast is needed because tolower is undefined for negative values other than
        // EOF.
        std::string lower = error;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(lower.find("certificate"), std::string::npos) << c.what << ": " << error;
    }
    CCurlFetcher systemStore(false, 10);
    const SUpdateCheck check = CheckForUpdate(systemStore, "https://127.0.0.1:" + port + "/", "9.7", Installed("9.7"));
    EXPECT_EQ(check.result, SUpdateCheck::kFailed);
    EXPECT_FALSE(check.error.empty());
    // The client gives up during the handshake, before it sends a request, so none of the three
    // fetches left one here.
    EXPECT_TRUE(server.LastRequest().empty());
}

// Trusting a CA file does not open the door to plain HTTP.
TEST(UpdateCheck, PlainHttpIsRefusedAlsoWithATrustedCaFile)
{
    // Wanted for its certificate file alone; the fetch goes to the plain server below.
    CTlsLoopbackServer tls("");
    ASSERT_TRUE(tls.IsReady()) << tls.Error();
    CLoopbackServer server(kVersionFile);
    CCurlFetcher fetcher(false, 5, tls.CertificateFile());
    std::string body, error;
    EXPECT_FALSE(fetcher.Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/Version.ini", body, error));
    EXPECT_FALSE(error.empty());
    // Must be read before the closing call, which sends a request of its own.
    EXPECT_TRUE(server.LastRequest().empty());
    // Wake the server so that it ends.
    CCurlFetcher plain(true, 5);
    plain.Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/", body, error);
}
