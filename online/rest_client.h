#pragma once

#include <string>

class IHttpClient;

// The program's REST client of its online services: one JSON POST per call,
// over the HTTPS client (https only, certificates checked, answers limited
// in size). Codes: 0 success; 997 the login was refused; 895 no answer from
// the server; 896 an answer over the size limit; 898 an answer with another
// HTTP error; 894 an answer that is no text (compressed, UTF-16, NULs); -1 needs no message (the user cancelled).

namespace rest_code
{
constexpr int kOk = 0;
constexpr int kLoginRefused = 997;
constexpr int kNoAnswer = 895;
constexpr int kTooLarge = 896;
constexpr int kHttpError = 898;
constexpr int kNotText = 894;
constexpr int kCancelled = -1;
} // namespace rest_code

struct SRestLogin
{
    std::string user;
    std::string password;
    std::string customerId;
};

struct SRestAnswer
{
    int code = rest_code::kNoAnswer;
    long httpStatus = 0;
    std::string body;
};

class IRestClient
{
public:
    virtual ~IRestClient() = default;
    // `login` may be null for calls without one.
    virtual SRestAnswer Post(const std::string& baseUrl, const std::string& path, const std::string& body,
                             const SRestLogin* login) = 0;
};

class CRestClient : public IRestClient
{
public:
    explicit CRestClient(IHttpClient& http) : m_http(http) {}
    SRestAnswer Post(const std::string& baseUrl, const std::string& path, const std::string& body,
                     const SRestLogin* login) override;

private:
    IHttpClient& m_http;
};

// The Swedish text of a code.
std::string GetRestErrorText(int code);
