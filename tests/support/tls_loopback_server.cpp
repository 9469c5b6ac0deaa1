#include "tests/support/tls_loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace
{
// These deleters free the OpenSSL objects on every return path of MakeCertificate.
struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree
{
    void operator()(X509* cert) const { X509_free(cert); }
};

std::string OpenSslError(const char* what)
{
    char text[256] = {};
    // Takes the oldest error from OpenSSL's queue for this thread, the one nearest to the cause.
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return std::string(what) + ": " + text;
}

bool AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension made here is freed whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}
}

CTlsLoopbackServer::CTlsLoopbackServer(std::string body) : m_body(std::move(body))
{
    // A client that hangs up early must not end the test process.
    signal(SIGPIPE, SIG_IGN);
    // A folder only this user can read, for the certificate file.
    std::string pattern = (std::filesystem::temp_directory_path() / "tamrell-tls-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        m_error = "no temporary folder";
        return;
    }
    m_folder = pattern;
    m_certFile = m_folder / "server.pem";
    if (!MakeCertificate() || !Listen())
        return;
    // Reached only with both a certificate and a listening socket. The thread starts last because
    // Serve uses m_socket and m_ctx from its first client on.
    m_ready = true;
    m_thread = std::thread([this] { Serve(); });
}

CTlsLoopbackServer::~CTlsLoopbackServer()
{
    // The order matters: the thread must have ended before the socket is closed and the context
    // freed, as it may still be using both.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        close(m_socket);
    SSL_CTX_free(m_ctx);
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

bool CTlsLoopbackServer::MakeCertificate()
{
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, CertFree> cert(X509_new());
    if (!key || !cert)
    {
        m_error = OpenSslError("key");
        return false;
    }
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clears the top bit of the serial number's first byte: 0xC5 becomes 0x45, and the number
    // stays within 63 bits.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    // Valid from one minute ago until one hour from now; both offsets are in seconds.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(cert.get(), name);
    // The "hash" identifier is computed from the public key, so the key has to be set before this.
    // The signature covers all the fields and comes last; a change after it would make it invalid.
    // Clients that connect by address match it against the IP entry, not a DNS name.
    if (!AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !AddExtension(cert.get(), NID_subject_key_identifier, "hash") ||
        !AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1") ||
        X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0)
    {
        m_error = OpenSslError("certificate");
        return false;
    }
    FILE* file = std::fopen(m_certFile.c_str(), "w");
    if (!file)
    {
        m_error = "certificate file";
        return false;
    }
    // Only the certificate goes to the file, for clients to trust; the private key stays in
    // memory.
    const bool written = PEM_write_X509(file, cert.get()) == 1;
    std::fclose(file);
    m_ctx = SSL_CTX_new(TLS_server_method());
    if (!written || !m_ctx || SSL_CTX_use_certificate(m_ctx, cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(m_ctx, key.get()) != 1)
    {
        m_error = OpenSslError("server context");
        return false;
    }
    return true;
}

bool CTlsLoopbackServer::Listen()
{
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at 0, so the system picks a free one and getsockname tells which. Runs side
    // by side therefore do not compete for a fixed port.
    socklen_t length = sizeof address;
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(m_socket, 4) != 0)
    {
        m_error = "socket";
        return false;
    }
    m_port = ntohs(address.sin_port);
    return true;
}

void CTlsLoopbackServer::Serve()
{
    // Polls, so that the server ends soon after it is told to.
    while (!m_stop)
    {
        pollfd waiting{m_socket, POLLIN, 0};
        // Waits at most 50 ms for a client, so an idle server sees m_stop within about that time.
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = accept(m_socket, nullptr, nullptr);
        if (client < 0)
            continue;
        // A client that stops talking cannot hold the server.
        timeval limit{2, 0};
        // The two seconds apply to each receive or send, not to the whole exchange.
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        Answer(client);
        close(client);
    }
}

void CTlsLoopbackServer::Answer(int client)
{
    SSL* ssl = SSL_new(m_ctx);
    if (!ssl)
        return;
    SSL_set_fd(ssl, client);
    // A client that rejects the certificate can end up here; it is counted, and the error queue is
    // emptied so that its errors are not blamed on the next connection.
    if (SSL_accept(ssl) != 1)
    {
        ++m_failedHandshakes;
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    std::string request;
    char buffer[4096];
    constexpr size_t kRequestLimit = size_t{16} << 20;
    // Reads until the blank line that ends the headers. The size is checked before each read, so
    // the text can pass 65536 by less than one buffer.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
    {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // A request with a body (a POST) is read whole, as its length says.
    const size_t headerEnd = request.find("\r\n\r\n");
    const size_t lengthAt = request.find("\r\nContent-Length: ");
    if (headerEnd != std::string::npos && lengthAt != std::string::npos && lengthAt < headerEnd)
    {
        // 18 is the length of the searched text with its leading line break. With the headers
        // ending at 120 and a length of 30, reading goes on until 154 bytes are there: 120, the 4
        // of the blank line, and 30.
        const size_t length = std::stoul(request.substr(lengthAt + 18));
        while (request.size() < headerEnd + 4 + length && request.size() < kRequestLimit)
        {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
        }
    }
    {
        // Recorded before the reply is sent, so a client that has its answer finds the request in
        // Requests().
        std::lock_guard lock(m_mutex);
        m_request = request;
        m_requests.push_back(request);
    }
    // "METHOD /path?query HTTP/1.1"
    const size_t space = request.find(' ');
    // The path ends at the query or the next space: "GET /rates?year=2024 HTTP/1.1" gives the
    // method "GET" and the path "/rates". Routes therefore match whatever the query is.
    const size_t pathEnd = space == std::string::npos ? std::string::npos : request.find_first_of(" ?", space + 1);
    const std::string method = space == std::string::npos ? std::string() : request.substr(0, space);
    const std::string path = pathEnd == std::string::npos ? std::string() : request.substr(space + 1, pathEnd - space - 1);
    int status = 200;
    std::string body = m_body;
    std::function<std::string(const std::string&)> answer;
    {
        // The route is copied out under the lock and its function called after it, so that
        // function may itself call AddRoute or Requests without blocking on m_mutex.
        std::lock_guard lock(m_mutex);
        for (const SRoute& route : m_routes)
            if (route.method == method && route.path == path)
            {
                status = route.status;
                body = route.body;
                answer = route.answer;
                break;
            }
    }
    if (answer)
        body = answer(headerEnd == std::string::npos ? std::string() : request.substr(headerEnd + 4));
    const std::string response = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Status") +
                                 "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
    SSL_write(ssl, response.data(), static_cast<int>(response.size()));
    // Tells the client that the data ended on purpose, and does not wait for its reply.
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
}

// A route with the same method and path is replaced, so each pair occurs once and a test can
// change an answer between requests.
void CTlsLoopbackServer::AddRoute(const std::string& method, const std::string& path, int status, std::string body)
{
    std::lock_guard lock(m_mutex);
    for (SRoute& route : m_routes)
        if (route.method == method && route.path == path)
        {
            route.status = status;
            route.body = std::move(body);
            // Without this an earlier function would go on overriding the new fixed body.
            route.answer = nullptr;
            return;
        }
    m_routes.push_back({method, path, status, std::move(body), {}});
}

void CTlsLoopbackServer::AddRoute(const std::string& method, const std::string& path,
                                  std::function<std::string(const std::string& requestBody)> answer)
{
    // Makes or resets the route first, so the loop below is sure to find it. The call has to come
    // before the lock, since it takes m_mutex itself.
    AddRoute(method, path, 200, std::string());
    std::lock_guard lock(m_mutex);
    for (SRoute& route : m_routes)
        if (route.method == method && route.path == path)
            route.answer = std::move(answer);
}

// Returns a copy, which the caller can read while the server's thread records more.
std::vector<std::string> CTlsLoopbackServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string CTlsLoopbackServer::LastRequest() const
{
    std::lock_guard lock(m_mutex);
    return m_request;
}
