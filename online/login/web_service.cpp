#include "online/login/web_service.h"

#include "online/login/json_strict.h"
#include "platform/http_client.h"
#include "util/file/log_file.h"
#include "util/value/format.h"

namespace online
{
namespace
{
constexpr size_t kMaxAnswer = size_t{256} << 10;
// Far deeper than any answer of the services, and far from what the JSON
// reader's recursion can take.
constexpr int kMaxDepth = 64;

// Whether arrays and objects nest deeper than `limit`; brackets inside
// strings do not count.
bool NestsDeeperThan(const std::string& text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > limit)
                return true;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

// The answer's code; kCodeAnswerWrongType when it carries none.
int AnswerCode(const nlohmann::json& answer)
{
    const auto it = answer.find("code");
    if (it == answer.end() || !it->is_number_integer())
        return kCodeAnswerWrongType;
    const auto code = it->get<long long>();
    if (code < -1000000 || code > 1000000)
        return kCodeAnswerWrongType;
    // The service's code, never one the program gives itself.
    if (code < kCodeOk || code == kCodeNoAnswer || code == kCodeNoUser)
        return kCodeServerOwnOffset + static_cast<int>(code);
    return static_cast<int>(code);
}

// The code of a 2xx answer whose body is no text.
int BodyFaultCode(EHttpBodyFault fault)
{
    switch (fault)
    {
    case EHttpBodyFault::Gzip:
        return kCodeAnswerGzip;
    case EHttpBodyFault::Utf16:
        return kCodeAnswerUtf16;
    default:
        return kCodeAnswerNulBytes;
    }
}

// kCodeOk with `answer` read, or the code of what went wrong (with `error`
// for the log when the transfer says more).
int Post(IHttpClient& http, const std::string& url, const nlohmann::json& body, nlohmann::json& answer,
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
    {
        if (response.tooLarge)
            return kCodeAnswerTooLarge;
        if (response.bodyFault != EHttpBodyFault::None)
            return BodyFaultCode(response.bodyFault);
        if (response.status > 0 && (response.status < 200 || response.status > 299))
            return kCodeServiceFailed;
        return kCodeNoAnswer;
    }
    return ReadAnswer(response.body, answer);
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
    case kCodeAnswerNotJson:
        return "Tjänstens svar kunde inte läsas.";
    case kCodeAnswerWrongType:
        return "Tjänstens svar saknar det som efterfrågades.";
    case kCodeServiceFailed:
        return "Tjänsten kunde inte utföra anropet (fel hos tjänsten).";
    case kCodeAnswerTooLarge:
        return "Tjänstens svar är större än tillåtet.";
    case kCodeAnswerTooDeep:
        return "Tjänstens svar är för djupt nästlat för att läsas.";
    case kCodeAnswerDuplicate:
        return "Tjänstens svar anger samma uppgift två gånger och kan inte användas.";
    case kCodeAnswerGzip:
        return "Tjänsten svarade med komprimerade data (gzip) i stället för text. Svaret kunde inte läsas.";
    case kCodeAnswerUtf16:
        return "Tjänsten svarade med text i UTF-16 i stället för UTF-8. Svaret kunde inte läsas.";
    case kCodeAnswerNulBytes:
        return "Tjänsten svarade med data som inte är text. Svaret kunde inte läsas.";
    case kCodeNoUser:
        return "Användarnamn saknas.";
    default:
    {
        const bool own = code >= kCodeServerOwnOffset - 1000000 && code <= kCodeServerOwnOffset + kCodeNoUser;
        return FormatArgs("Tjänsten svarade med felkod %d.", own ? code - kCodeServerOwnOffset : code);
    }
    }
}

int ReadAnswer(const std::string& body, nlohmann::json& answer)
{
    answer = nlohmann::json();
    if (body.size() > kMaxAnswer)
        return kCodeAnswerTooLarge;
    if (NestsDeeperThan(body, kMaxDepth))
        return kCodeAnswerTooDeep;
    if (FindBodyFault(body) == EHttpBodyFault::Gzip)
        return kCodeAnswerGzip;
    std::string duplicate;
    nlohmann::json parsed = ParseAnswerJson(body, duplicate);
    if (!duplicate.empty())
        return kCodeAnswerDuplicate;
    if (parsed.is_discarded())
        return kCodeAnswerNotJson;
    if (!parsed.is_object())
        return kCodeAnswerWrongType;
    answer = std::move(parsed);
    return kCodeOk;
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
    int code = Post(m_http, m_base + "webservice/" + request.call, body, answer, error, request.cancel);
    if (code == kCodeOk)
        code = AnswerCode(answer);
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
    code = Post(m_http, m_base + "services", nlohmann::json{{"keys", keys}}, answer, error);
    if (code == kCodeOk)
    {
        code = AnswerCode(answer);
        const auto list = answer.find("services");
        if (code == kCodeOk && (list == answer.end() || !list->is_array()))
            code = kCodeAnswerWrongType;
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
