#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class IHttpClient;

// One call of the online services' web-service interface: a JSON POST to
// "<service directory base>webservice/<call>" whose answer carries the
// call's result code ("code", 0 for success) and its values. The result
// codes are those the login relies on; an answer that did not come gives
// kCodeNoAnswer, and one that came but cannot be used a negative code of
// its own below kCodeCancelled, each with its own text.
namespace online
{
inline constexpr int kCodeOk = 0;
inline constexpr int kCodeCancelled = -1;   // the user cancelled the login prompt
inline constexpr int kCodeAnswerNotJson = -2;   // the answer is no JSON text
inline constexpr int kCodeAnswerWrongType = -3; // JSON, but no object with an integer "code"
inline constexpr int kCodeServiceFailed = -4;   // an HTTP status other than 2xx
inline constexpr int kCodeAnswerTooLarge = -5;  // longer than the answers are allowed to be
inline constexpr int kCodeAnswerTooDeep = -6;   // nested deeper than any answer of the services
inline constexpr int kCodeAnswerDuplicate = -7; // an object names a member twice
inline constexpr int kCodeAnswerGzip = -8;      // compressed data, not text
inline constexpr int kCodeAnswerUtf16 = -9;     // text in UTF-16, not UTF-8
inline constexpr int kCodeAnswerNulBytes = -10; // bytes with NULs among them, not text
inline constexpr int kCodeLoginRefused = 979; // wrong e-mail address or password
inline constexpr int kCodePasswordExpired = 980;
inline constexpr int kCodePasswordExpiredToo = 981;
inline constexpr int kCodeUserDeactivated = 997;
inline constexpr int kCodeNoAnswer = 998;
inline constexpr int kCodeNoUser = 999;
// A code the service answered that is one of the program's own above (a
// negative one, 998, 999) is kept apart, as this offset plus the code, so
// that it is never taken for what the program means by it.
inline constexpr int kCodeServerOwnOffset = 10000000;

bool IsLoginRefused(int code);
bool IsPasswordExpired(int code);
// The Swedish text of a result code.
std::string ErrorText(int code);

// Reads an answer body: kCodeOk with `answer` the JSON object, or the code
// of what is wrong with it. Nesting is bounded before the text is parsed.
int ReadAnswer(const std::string& body, nlohmann::json& answer);

// A call with its arguments and, after it, its answer. Calls that need a
// login carry the user name and password; `remember` tells whether the
// password was typed with "Spara lösenordet" checked.
struct SWebRequest
{
    std::string call;
    nlohmann::json arguments = nlohmann::json::object();
    bool needsLogin = true;
    std::string userName;
    std::string password;
    bool remember = false;
    // Stops the call when set (the connection check's time-out).
    const std::atomic<bool>* cancel = nullptr;
    // Set on success: the answer's values.
    nlohmann::json answer;
};

class CWebServiceClient
{
public:
    CWebServiceClient(IHttpClient& http, std::string serviceDirectoryBase);
    // The result code; the answer is kept in `request` only after 0. A
    // failure writes one log line: the call, the code and the message,
    // never the request or the answer.
    int Call(SWebRequest& request) const;
    // The service directory: the address of each key asked for; keys the
    // directory does not know are left out. False (logged) when the
    // directory did not answer.
    bool GetServices(const std::vector<std::string>& keys, std::vector<std::pair<std::string, std::string>>& services,
                     int& code) const;

private:
    IHttpClient& m_http;
    std::string m_base;
};
} // namespace online
