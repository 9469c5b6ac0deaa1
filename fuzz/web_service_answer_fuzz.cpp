// Feeds arbitrary bytes as the web service's answer, to the reader and to
// both calls over it: no crash however deep the text nests, an answer is
// taken only as a JSON object, every failure has a text of its own, and a
// failed listing of the services keeps none.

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
    bool Send(const SHttpRequest&, SHttpResponse& response, std::string&) override
    {
        response.status = 200;
        response.body = body;
        return true;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace online;
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json answer;
    const int read = ReadAnswer(text, answer);
    fuzz::Check(read == kCodeOk || read == kCodeAnswerNotJson || read == kCodeAnswerWrongType ||
                    read == kCodeAnswerTooDeep,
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

    std::vector<std::pair<std::string, std::string>> services;
    int directoryCode = 0;
    const bool listed = client.GetServices({"minsida"}, services, directoryCode);
    fuzz::Check(listed == (directoryCode == kCodeOk), "a listing whose code says otherwise");
    fuzz::Check(listed || services.empty(), "services kept from a failed listing");
    return 0;
}
