/*
 * Runs the curl-based HTTP client against a TLS server on the loopback address and compares what
 * the client hands back with what the server recorded. A test first asserts that the server is
 * ready, then gives its address and certificate file to a client, so requests pass real
 * certificate checks. Failing requests are judged by three things: the false result, an emptied
 * body and a telling fragment of the error text. Where a request must not get through, the
 * server's last request or a bare listening socket shows that nothing arrived.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "tests/support/tls_loopback_server.h"

namespace
{
std::string Address(const CTlsLoopbackServer& server, const std::string& path)
{
    return "https://127.0.0.1:" + std::to_string(server.Port()) + path;
}

// A listening socket on 127.0.0.1 that serves nothing: it tells whether a
// client connected.
class CListeningPort
{
public:
    CListeningPort()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // The port was left zero by the brace initialisation, so bind lets the system pick a free
        // one. getsockname writes that choice back into address, in network byte order, and length
        // must hold the buffer's size beforehand.
        socklen_t length = sizeof address;
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        ::listen(m_socket, 4);
        ::fcntl(m_socket, F_SETFL, O_NONBLOCK);
    }
    ~CListeningPort() { ::close(m_socket); }
    int Port() const { return m_port; }
    bool SomeoneConnected() const
    {
        // The kernel completes connections on its own and queues them, so one made earlier is
        // found here even if nobody was waiting for it. The socket is non-blocking; otherwise this
        // call would hang when no one has connected. Each call takes one connection off the queue.
        const int client = ::accept(m_socket, nullptr, nullptr);
        if (client < 0)
            return false;
        ::close(client);
        return true;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};
} // namespace

TEST(HttpClient, GetsAndPostsWithHeadersOverHttps)
{
    CTlsLoopbackServer server("the answer");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    CCurlHttpClient client(10, server.CertificateFile());

    std::string body, error;
    ASSERT_TRUE(client.Get(Address(server, "/file.txt"), body, error)) << error;
    EXPECT_EQ(body, "the answer");
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(server.LastRequest().rfind("GET /file.txt HTTP/1.1\r\n", 0), 0u) << server.LastRequest();

    SHttpRequest post;
    post.method = SHttpRequest::kPost;
    post.url = Address(server, "/api/submit");
    post.headers = {"Content-Type: application/json", "X-Tamrell-Check: 42"};
    post.body = R"({"orgnr":"556677-8899"})";
    SHttpResponse response;
    ASSERT_TRUE(client.Send(post, response, error)) << error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "the answer");
    const std::string request = server.LastRequest();
    EXPECT_EQ(request.rfind("POST /api/submit HTTP/1.1\r\n", 0), 0u) << request;
    // The line breaks on both sides pin the whole header line: a longer value or a longer header
    // name ending the same way would not match.
    EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nX-Tamrell-Check: 42\r\n"), std::string::npos) << request;
    // The length is that of the JSON text above: 2 braces, 7 characters for the quoted key, 1
    // colon and 13 for the quoted number make 23.
    EXPECT_NE(request.find("\r\nContent-Length: 23\r\n"), std::string::npos) << request;
    // The body is the last part of the request, so exactly its length is cut from the end and
    // compared.
    EXPECT_EQ(request.substr(request.size() - post.body.size()), post.body);
    EXPECT_EQ(server.FailedHandshakes(), 0);
}

// A certificate that does not check out ends the request with an error that
// says so; nothing of the body comes through.
TEST(HttpClient, AnUntrustedOrMismatchedCertificateFailsTheRequest)
{
    CTlsLoopbackServer server("secret");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::string port = std::to_string(server.Port());
    struct Case
    {
        const char* what;
        std::string url;
        std::string caFile;
    } const cases[] = {
        {"system trust store", "https://127.0.0.1:" + port + "/", ""},
        // The certificate names 127.0.0.1 only.
        {"other host name", "https://localhost:" + port + "/", server.CertificateFile()},
    };
    for (const Case& c : cases)
    {
        CCurlHttpClient client(10, c.caFile);
        // The body starts out filled, so the check below proves that a failed Get clears it rather
        // than merely leaving it alone.
        std::string body = "stale", error;
        EXPECT_FALSE(client.Get(c.url, body, error)) << c.what;
        EXPECT_TRUE(body.empty()) << c.what;
        EXPECT_NE(error.find("certifikat"), std::string::npos) << c.what << ": " << error;
    }
    // The handshake fails before any HTTP is sent, so the server must not have seen a request line
    // or header from either case.
    EXPECT_TRUE(server.LastRequest().empty());
}

// Plain HTTP is refused before any connection, a trusted CA file or not.
TEST(HttpClient, PlainHttpIsRefusedWithoutConnecting)
{
    // This server is here only for its certificate file; the requests go to the plain listening
    // port.
    CTlsLoopbackServer tls("");
    ASSERT_TRUE(tls.IsReady()) << tls.Error();
    CListeningPort plain;
    // Schemes are case-insensitive, so the upper-case spelling must be refused as well, and ftp
    // shows that the rule is "https only" and not "anything but http".
    for (const std::string scheme : {"http", "HTTP", "ftp"})
    {
        CCurlHttpClient client(5, tls.CertificateFile());
        std::string body = "stale", error;
        EXPECT_FALSE(client.Get(scheme + "://127.0.0.1:" + std::to_string(plain.Port()) + "/", body, error)) << scheme;
        EXPECT_TRUE(body.empty());
        EXPECT_NE(error.find("https"), std::string::npos) << error;
    }
    // One look after the loop covers all three attempts, since a connection from any of them would
    // still be waiting in the queue.
    EXPECT_FALSE(plain.SomeoneConnected());
}

// An answer past the request's limit fails it, and nothing of it is kept.
TEST(HttpClient, AnAnswerLargerThanTheLimitFailsTheRequest)
{
    CTlsLoopbackServer server(std::string(5000, 'x'));
    ASSERT_TRUE(server.IsReady()) << server.Error();
    CCurlHttpClient client(10, server.CertificateFile());
    SHttpRequest request;
    request.url = Address(server, "/big");
    // The limit is inclusive: 5000 bytes against 4999 fail by a single byte, while the same answer
    // against 5000 passes further down. The error has to name the limit that was exceeded.
    request.maxBody = 4999;
    SHttpResponse response;
    std::string error;
    EXPECT_FALSE(client.Send(request, response, error));
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(error.find("4999"), std::string::npos) << error;

    request.maxBody = 5000;
    ASSERT_TRUE(client.Send(request, response, error)) << error;
    EXPECT_EQ(response.body.size(), 5000u);
}

// Only a 2xx status with a text is an answer: a redirect without a place to
// go, a server error or a body with a NUL in it fails the request, and
// nothing of the body is kept.
TEST(HttpClient, OnlyATextWithA2xxStatusIsAnAnswer)
{
    CTlsLoopbackServer server("default");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::string json = R"({"Status":0,"Answer":"x"})";
    server.AddRoute("GET", "/moved", 302, json);
    server.AddRoute("GET", "/not-modified", 304, "");
    server.AddRoute("GET", "/created", 201, json);
    // The length is given explicitly because a plain C string would end at the NUL: 7 characters,
    // the NUL and 7 more make 15.
    server.AddRoute("GET", "/nul", 200, std::string("{\"a\":1}\0{\"b\":2}", 15));
    server.AddRoute("GET", "/failed", 500, json);
    struct Case
    {
        const char* path;
        bool ok;
        long status;
        // An empty part is found in any string, so the successful row demands nothing of the error
        // text.
        const char* errorPart;
    } const cases[] = {
        {"/moved", false, 302, "302"},
        {"/not-modified", false, 304, "304"},
        {"/created", true, 201, ""},
        {"/nul", false, 200, "nollbyte"},
        // libcurl's own (English) text never reaches the messages.
        {"/failed", false, 500, "servern svarade med HTTP-status 500"},
    };
    CCurlHttpClient client(10, server.CertificateFile());
    for (const Case& c : cases)
    {
        SHttpRequest request;
        request.url = Address(server, c.path);
        SHttpResponse response;
        std::string error;
        EXPECT_EQ(client.Send(request, response, error), c.ok) << c.path;
        // The status is reported for refused answers too, so a caller can tell a 302 from a 500
        // although the body is gone.
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.body, c.ok ? json : "") << c.path;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.path << ": " << error;
        std::string body = "stale";
        // Get must apply the same rules as Send, and must replace the old text on success and
        // clear it on failure.
        EXPECT_EQ(client.Get(request.url, body, error), c.ok) << c.path;
        EXPECT_EQ(body.empty(), !c.ok) << c.path;
    }
}
