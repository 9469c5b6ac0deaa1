#pragma once

#include <atomic>
#include <functional>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

// An HTTPS server on 127.0.0.1 for tests, answering a request whose method
// and path have a route with the route's status and body, and every other
// request with the given body (status 200). It keeps every request it
// received. Its certificate is made when the server starts: self-signed,
// for the address 127.0.0.1, valid for an hour, written as PEM into a
// private temporary folder that goes with the server. Nothing is run
// outside the test process; the serving thread ends with the server.
class CTlsLoopbackServer
{
public:
    explicit CTlsLoopbackServer(std::string body);
    ~CTlsLoopbackServer();
    CTlsLoopbackServer(const CTlsLoopbackServer&) = delete;
    CTlsLoopbackServer& operator=(const CTlsLoopbackServer&) = delete;

    // False (with Error()) when the certificate or the socket could not be made.
    bool IsReady() const { return m_ready; }
    const std::string& Error() const { return m_error; }
    int Port() const { return m_port; }
    // The server's own certificate; a client that trusts it reaches the server.
    std::string CertificateFile() const { return m_certFile.string(); }
    // A route for a method and a path (without its query); a second route for
    // the same ones replaces the first.
    void AddRoute(const std::string& method, const std::string& path, int status, std::string body);
    // A route whose answer (status 200) is made from the request's body, on
    // the serving thread.
    void AddRoute(const std::string& method, const std::string& path,
                  std::function<std::string(const std::string& requestBody)> answer);
    std::string LastRequest() const;
    // Every request received, whole (head and body), in order.
    std::vector<std::string> Requests() const;
    int FailedHandshakes() const { return m_failedHandshakes; }

private:
    bool MakeCertificate();
    bool Listen();
    void Serve();
    void Answer(int client);

    std::string m_body;
    std::filesystem::path m_folder;
    std::filesystem::path m_certFile;
    SSL_CTX* m_ctx = nullptr;
    int m_socket = -1;
    int m_port = 0;
    bool m_ready = false;
    std::string m_error;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_failedHandshakes{0};
    mutable std::mutex m_mutex;
    std::string m_request;
    std::vector<std::string> m_requests;
    struct SRoute
    {
        std::string method;
        std::string path;
        int status = 200;
        std::string body;
        std::function<std::string(const std::string&)> answer;
    };
    std::vector<SRoute> m_routes;
    std::thread m_thread;
};
