#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

// An HTTPS server on 127.0.0.1 for tests, answering every request with the
// given body. Its certificate is made when the server starts: self-signed,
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
    std::string LastRequest() const;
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
    std::thread m_thread;
};
