// Feeds arbitrary bytes as the web service's answer, to the reader and to
// both calls over it: no crash however deep the text nests, an answer is
// taken only as a JSON object naming each member once, every failure has a
// text of its own, and a failed listing of the services keeps none. The same bytes come with an
// HTTP status picked by the first byte, as the HTTP client hands them on:
// only a 2xx status with a body free of NUL bytes is an answer.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "online/login/web_service.h"
#include "platform/http_client.h"

namespace
{
struct SFixedAnswer : IHttpClient
{
    std::string body;
    long status = 200;
    bool Send(const SHttpRequest&, SHttpResponse& response, std::string& error) override
    {
        response.status = status;
        response.body = body;
        return AcceptHttpAnswer(response, error);
    }
};

bool IsAnswer(long status, const std::string& body)
{
    return status >= 200 && status <= 299 && body.find('\0') == std::string::npos;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace online;
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json answer;
    const int read = ReadAnswer(text, answer);
    fuzz::Check(read == kCodeOk || read == kCodeAnswerNotJson || read == kCodeAnswerWrongType ||
                    read == kCodeAnswerTooDeep || read == kCodeAnswerDuplicate || read == kCodeAnswerGzip,
                "a reading of the answer with a code of its own");
    fuzz::Check((read == kCodeOk) == answer.is_object(), "an answer kept that is no object, or one lost");
    fuzz::Check(read == kCodeOk || ErrorText(read) != ErrorText(kCodeNoAnswer), "a failure told as no answer");

    SFixedAnswer http;
    http.body = text;
    CWebServiceClient client(http, "https://127.0.0.1:1/");
    SWebRequest request;
    request.call = "GetOnlineVersionString";
    request.needsLogin = false;
    const int code = client.Call(request);
    fuzz::Check(code != kCodeOk || request.answer.is_object(), "a successful call without its answer");
    fuzz::Check(!ErrorText(code).empty(), "a code without a text");
    fuzz::Check(code != kCodeOk || IsAnswer(http.status, text), "a body with a NUL taken as an answer");

    // The status a server may send instead of 200.
    static const long kStatuses[] = {0, 200, 201, 204, 301, 302, 304, 400, 404, 500, 503};
    if (size > 0)
    {
        SFixedAnswer other;
        other.body = text;
        other.status = kStatuses[data[0] % (sizeof kStatuses / sizeof kStatuses[0])];
        SHttpResponse response;
        std::string error;
        const bool accepted = other.Send(SHttpRequest(), response, error);
        fuzz::Check(accepted == IsAnswer(other.status, text), "a response taken or refused against its status");
        fuzz::Check(accepted ? response.body == text : response.body.empty() && !error.empty(),
                    "a refused response that keeps its body or has no reason");
        CWebServiceClient otherClient(other, "https://127.0.0.1:1/");
        SWebRequest again;
        again.call = "GetOnlineVersionString";
        again.needsLogin = false;
        const int otherCode = otherClient.Call(again);
        fuzz::Check(otherCode != kCodeOk || accepted, "an answer taken that the HTTP client refused");
    }

    std::vector<std::pair<std::string, std::string>> services;
    int directoryCode = 0;
    const bool listed = client.GetServices({"minsida"}, services, directoryCode);
    fuzz::Check(listed == (directoryCode == kCodeOk), "a listing whose code says otherwise");
    fuzz::Check(listed || services.empty(), "services kept from a failed listing");
    return 0;
}
