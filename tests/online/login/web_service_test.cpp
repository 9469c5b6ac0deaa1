// Reading the web service's answers: each kind of answer that cannot be
// used gets a code and a Swedish text of its own, and no answer, however
// it is built, brings the program down. The answers come from a local
// HTTPS server.
#include "online/login/web_service.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/http_client.h"
#include "tests/support/tls_loopback_server.h"

namespace
{
using namespace online;

// A nesting of `depth` arrays around nothing: "[[...]]".
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct CAnswerCase
{
    const char* name;
    int status;
    std::string body;
    int code;
};

TEST(WebServiceAnswer, EachUnusableAnswerHasItsOwnCodeAndText)
{
    const CAnswerCase cases[] = {
        {"a code of the service", 200, R"({"code":979})", kCodeLoginRefused},
        {"an HTML page", 200, "<html><body>Underhåll</body></html>", kCodeAnswerNotJson},
        {"a cut-off object", 200, R"({"code":0,"version":)", kCodeAnswerNotJson},
        {"an array", 200, R"([{"code":0}])", kCodeAnswerWrongType},
        {"a code as text", 200, R"({"code":"0"})", kCodeAnswerWrongType},
        {"no code", 200, R"({"version":"3.1"})", kCodeAnswerWrongType},
        {"a server error", 500, R"({"code":0})", kCodeServiceFailed},
        {"a missing call", 404, "", kCodeServiceFailed},
        {"more than 256 KB", 200, R"({"code":0,"x":")" + std::string(300 << 10, 'a') + R"("})", kCodeAnswerTooLarge},
        // 240 KB, inside the size limit, nested 120,000 deep.
        {"nested 120,000 deep", 200, Nested(120000), kCodeAnswerTooDeep},
        {"an object nested deep", 200, R"({"code":0,"a":)" + std::string(100000, '{') + "}", kCodeAnswerTooDeep},
        // The last of two codes is not taken for the answer's.
        {"a code given twice", 200, R"({"code":979,"code":0})", kCodeAnswerDuplicate},
        {"a member given twice inside", 200, R"({"code":0,"user":{"id":1,"id":2}})", kCodeAnswerDuplicate},
        // Bodies that came but are no text: told as what they are.
        {"a gzip body", 200, std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10), kCodeAnswerGzip},
        {"a UTF-16 body", 200, std::string("{\0\"\0c\0o\0d\0e\0\"\0:\0000\0}\0", 20), kCodeAnswerUtf16},
        {"a body with a NUL", 200, std::string("{\"code\":0}\0\0", 12), kCodeAnswerNulBytes},
        // The service's codes that are the program's own: the service's.
        {"the service's code -4", 200, R"({"code":-4})", kCodeServerOwnOffset - 4},
        {"the service's code 998", 200, R"({"code":998})", kCodeServerOwnOffset + kCodeNoAnswer},
        {"the service's code 999", 200, R"({"code":999})", kCodeServerOwnOffset + kCodeNoUser},
    };
    std::set<std::string> texts;
    for (const CAnswerCase& c : cases)
    {
        CTlsLoopbackServer server("");
        ASSERT_TRUE(server.IsReady()) << server.Error();
        server.AddRoute("POST", "/webservice/GetOnlineVersionString", c.status, c.body);
        CCurlHttpClient http(5, server.CertificateFile());
        SWebRequest request;
        request.call = "GetOnlineVersionString";
        request.needsLogin = false;
        const int code =
            CWebServiceClient(http, "https://127.0.0.1:" + std::to_string(server.Port()) + "/").Call(request);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_TRUE(request.answer.is_null()) << c.name << ": nothing of it is kept";
        if (c.code != kCodeLoginRefused)
        {
            EXPECT_FALSE(IsLoginRefused(code)) << c.name;
        }
        if (code >= kCodeServerOwnOffset - 1000000)
        {
            EXPECT_EQ(ErrorText(code), "Tjänsten svarade med felkod " + std::to_string(code - kCodeServerOwnOffset) + ".")
                << c.name;
        }
        texts.insert(ErrorText(code));
    }
    // One text per kind (the answers of each kind but the service's codes
    // share theirs), none of them the text of a service that did not answer
    // at all.
    EXPECT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts.count(ErrorText(kCodeNoAnswer)), 0u);
}

TEST(WebServiceAnswer, NestingWithinTheLimitIsRead)
{
    struct CCase
    {
        std::string body;
        int code;
    };
    const CCase cases[] = {
        {R"({"code":0,"a":)" + Nested(60) + "}", kCodeOk},
        {R"({"code":0,"a":)" + Nested(64) + "}", kCodeAnswerTooDeep}, // 65 with the answer's own object
        // Brackets inside a string, also after an escaped quote, are text.
        {R"({"code":0,"a":"\")" + std::string(1000, '[') + R"("})", kCodeOk},
        {"", kCodeAnswerNotJson},
    };
    for (const CCase& c : cases)
    {
        nlohmann::json answer;
        EXPECT_EQ(ReadAnswer(c.body, answer), c.code) << c.body.substr(0, 40);
        EXPECT_EQ(answer.is_object(), c.code == kCodeOk);
    }
}

} // namespace
