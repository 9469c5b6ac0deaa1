#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// One HTTPS request and its answer. Requests go to https addresses only
// (redirects included), with the server's certificate and name checked, and
// every answer is limited in size, so that nothing a server sends can make
// the program read without end.
struct SHttpRequest
{
    enum EMethod
    {
        kGet,
        kPost,
    };
    EMethod method = kGet;
    std::string url;
    // Extra header lines, each "Name: value".
    std::vector<std::string> headers;
    // The body of a POST (sent as it stands; its type goes in `headers`).
    std::string body;
    // The largest answer body taken; a longer one fails the request.
    size_t maxBody = size_t{1} << 20;
    // When set and true, the request stops as soon as it can (another
    // thread sets it); the request then fails.
    const std::atomic<bool>* cancel = nullptr;
};

// What a 2xx body that is no text turned out to be.
enum class EHttpBodyFault
{
    None,
    Gzip,     // compressed data (gzip), sent without being asked for
    Utf16,    // text in UTF-16 rather than UTF-8
    NulBytes, // other bytes with NULs among them
};

struct SHttpResponse
{
    long status = 0; // the HTTP status (0: no answer)
    std::string body;
    bool tooLarge = false; // the request failed on the size limit
    // Set when a 2xx answer came whose body is no text.
    EHttpBodyFault bodyFault = EHttpBodyFault::None;
};

// Which kind of non-text a body is, by its first bytes; None for a text.
EHttpBodyFault FindBodyFault(const std::string& body);

// Whether a received response is an answer: a 2xx status and a body without
// a NUL byte. False with `error` set (in Swedish: it reaches the user's
// messages) and the body emptied when it is not.
bool AcceptHttpAnswer(SHttpResponse& response, std::string& error);

class IHttpClient
{
public:
    virtual ~IHttpClient() = default;
    // False with `error` set when no answer with a 2xx status came, or the
    // answer's body holds a NUL byte (every answer read is a text); the
    // response then holds no body. The error is a Swedish phrase saying
    // what happened (it is shown inside the callers' messages).
    virtual bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) = 0;
    // A GET of `url` into `body` with the default size limit.
    bool Get(const std::string& url, std::string& body, std::string& error);
};

// The client over libcurl. Certificates are checked against the system's
// trust store, or, when a CA file is given (a test server's own
// certificate), against that file alone.
class CCurlHttpClient : public IHttpClient
{
public:
    explicit CCurlHttpClient(long timeoutSeconds = 20, std::string trustedCaFile = {})
        : m_timeoutSeconds(timeoutSeconds), m_trustedCaFile(std::move(trustedCaFile))
    {
    }
    bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) override;

private:
    long m_timeoutSeconds;
    std::string m_trustedCaFile;
};
