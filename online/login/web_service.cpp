#include "online/login/web_service.h"

#include "platform/http_client.h"
#include "util/file/log_file.h"
#include "util/value/format.h"

namespace online
{
namespace
{
constexpr size_t kMaxAnswer = size_t{256} << 10;

// The answer's code; kCodeNoAnswer when there is none to read.
int AnswerCode(const nlohmann::json& answer)
{
    const auto it = answer.find("code");
    if (it == answer.end() || !it->is_number_integer())
        return kCodeNoAnswer;
    const auto code = it->get<long long>();
    return code < -1000000 || code > 1000000 ? kCodeNoAnswer : static_cast<int>(code);
}

bool Post(IHttpClient& http, const std::string& url, const nlohmann::json& body, nlohmann::json& answer,
          std::string& error, const std::atomic<bool>* cancel = nullptr)
{
    SHttpRequest request;
    request.method = SHttpRequest::kPost;
    request.url = url;
    request.headers = {"Content-Type: application/json", "Accept: application/json"};
    request.body = body.dump();
    request.maxBody = kMaxAnswer;
    request.cancel = cancel;
    SHttpResponse response;
    if (!http.Send(request, response, error))
        return false;
    answer = nlohmann::json::parse(response.body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
    {
        error = "the answer is not a JSON object";
        return false;
    }
    return true;
}
} // namespace

bool IsLoginRefused(int code)
{
    return code == kCodeLoginRefused || code == kCodeUserDeactivated || code == kCodeNoUser;
}

bool IsPasswordExpired(int code)
{
    return code == kCodePasswordExpired || code == kCodePasswordExpiredToo;
}

std::string ErrorText(int code)
{
    switch (code)
    {
    case kCodeOk:
        return "OK";
    case kCodeLoginRefused:
        return "Felaktig e-postadress eller lösenord.";
    case kCodePasswordExpired:
    case kCodePasswordExpiredToo:
        return "Lösenordet har upphört att gälla.";
    case kCodeUserDeactivated:
        return "Användaren är inaktiverad.";
    case kCodeNoAnswer:
        return "Tjänsten svarade inte.";
    case kCodeNoUser:
        return "Användarnamn saknas.";
    default:
        return FormatArgs("Tjänsten svarade med felkod %d.", code);
    }
}

CWebServiceClient::CWebServiceClient(IHttpClient& http, std::string serviceDirectoryBase)
    : m_http(http), m_base(std::move(serviceDirectoryBase))
{
}

int CWebServiceClient::Call(SWebRequest& request) const
{
    if (m_base.empty())
    {
        WriteAppLog(FormatArgs("Error calling %s: %d: %s", request.call, kCodeNoAnswer, "no service address"));
        return kCodeNoAnswer;
    }
    if (request.needsLogin && request.userName.empty())
        return kCodeNoUser;
    nlohmann::json body = request.arguments;
    if (request.needsLogin)
    {
        body["user"] = request.userName;
        body["password"] = request.password;
    }
    nlohmann::json answer;
    std::string error;
    int code = kCodeNoAnswer;
    if (Post(m_http, m_base + "webservice/" + request.call, body, answer, error, request.cancel))
    {
        code = AnswerCode(answer);
        if (code == kCodeNoAnswer)
            error = "the answer carries no code";
    }
    if (code != kCodeOk)
    {
        WriteAppLog(FormatArgs("Error calling %s: %d: %s", request.call, code, error.empty() ? ErrorText(code) : error));
        return code;
    }
    request.answer = std::move(answer);
    return kCodeOk;
}

bool CWebServiceClient::GetServices(const std::vector<std::string>& keys,
                                    std::vector<std::pair<std::string, std::string>>& services, int& code) const
{
    services.clear();
    code = kCodeNoAnswer;
    if (m_base.empty())
        return false;
    nlohmann::json answer;
    std::string error;
    if (Post(m_http, m_base + "services", nlohmann::json{{"keys", keys}}, answer, error))
    {
        code = AnswerCode(answer);
        const auto list = answer.find("services");
        if (code == kCodeOk && (list == answer.end() || !list->is_array()))
            code = kCodeNoAnswer;
        if (code == kCodeOk)
        {
            for (const nlohmann::json& item : *list)
            {
                if (!item.is_object() || !item.contains("id") || !item.contains("uri") || !item["id"].is_string() ||
                    !item["uri"].is_string())
                    continue;
                services.emplace_back(item["id"].get<std::string>(), item["uri"].get<std::string>());
            }
            return true;
        }
    }
    WriteAppLog(FormatArgs("Error calling Service Directory: %d", code));
    return false;
}
} // namespace online
