/*
 * Turns one call into an HTTP POST and its outcome into one of the rest_code values. Post builds
 * the address and headers, sends once and sorts the result; it neither retries nor shows anything.
 * A caller gets the text of a code from GetRestErrorText.
 */
#include "online/rest_client.h"

#include "online/service_protocol.h"
#include "platform/http_client.h"

namespace
{
// Drops one slash at the end of the base, so "base/" and "base" both give "base/call" for the path
// "/call". The path must bring its own leading slash, as none is added.
std::string JoinUrl(const std::string& base, const std::string& path)
{
    if (!base.empty() && base.back() == '/')
        return base.substr(0, base.size() - 1) + path;
    return base + path;
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}
} // namespace

SRestAnswer CRestClient::Post(const std::string& baseUrl, const std::string& path, const std::string& body,
                              const SRestLogin* login)
{
    SRestAnswer answer;
    SHttpRequest request;
    request.method = SHttpRequest::kPost;
    request.url = JoinUrl(baseUrl, path);
    request.body = body;
    request.maxBody = service_protocol::kMaxAnswer;
    request.headers.push_back(service_protocol::kContentType);
    request.headers.push_back("Accept: application/json");
    if (login)
    {
        // A header value with a line break would start a header of its own.
        if (HasLineBreak(login->user) || HasLineBreak(login->password) || HasLineBreak(login->customerId))
        {
            // Nothing is sent: the status stays 0 and the caller sees the same code as for a login
            // the server refused, so it can ask for another.
            answer.code = rest_code::kLoginRefused;
            return answer;
        }
        request.headers.push_back(std::string(service_protocol::kUserHeader) + ": " + login->user);
        request.headers.push_back(std::string(service_protocol::kCustomerHeader) + ": " + login->customerId);
        request.headers.push_back(std::string(service_protocol::kAuthorizationHeader) + ": Bearer " + login->password);
    }
    SHttpResponse response;
    std::string error;
    const bool ok = m_http.Send(request, response, error);
    // Kept for failures too, so a caller can tell a 500 from a 404 when the code is kHttpError for
    // both.
    answer.httpStatus = response.status;
    // The order of the tests decides when several hold. A 403 with an unreadable body counts as a
    // refused login, and a 500 with too long a body as kTooLarge; a plain 500 becomes kHttpError.
    // Status 0 with no other finding means no answer. The body is handed on only after success.
    if (ok)
    {
        answer.code = rest_code::kOk;
        answer.body = std::move(response.body);
    }
    else if (response.status == 401 || response.status == 403)
        answer.code = rest_code::kLoginRefused;
    else if (response.bodyFault != EHttpBodyFault::None)
        answer.code = rest_code::kNotText;
    else if (response.tooLarge)
        answer.code = rest_code::kTooLarge;
    else if (response.status != 0)
        answer.code = rest_code::kHttpError;
    else
        answer.code = rest_code::kNoAnswer;
    return answer;
}

std::string GetRestErrorText(int code)
{
    switch (code)
    {
    case rest_code::kOk: return "Inget fel.";
    case rest_code::kLoginRefused: return "Inloggningen godtogs inte.";
    case rest_code::kNoAnswer: return "Servern kunde inte nås.";
    case rest_code::kTooLarge: return "Svaret från servern var för stort.";
    case rest_code::kHttpError: return "Servern svarade med ett fel.";
    case rest_code::kNotText: return "Servern svarade, men svaret var ingen text.";
    case rest_code::kCancelled: return "Avbrutet.";
    // Codes from outside rest_code, such as a service's own, end here.
    default: return "Okänt fel.";
    }
}
