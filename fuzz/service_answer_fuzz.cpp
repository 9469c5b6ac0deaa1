// Feeds arbitrary bytes as the answer of every submission and signing call:
// no crash, no answer taken in part (a failed read gives empty results), and
// the status lines always have three fields without breaks of their own.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "online/signing_service.h"
#include "online/submission_service.h"

namespace
{
// Gives every Post the same successful answer, whatever its arguments, so one input serves as the
// reply to each call of both services.
class CFixedRest : public IRestClient
{
public:
    SRestAnswer Post(const std::string&, const std::string&, const std::string&, const SRestLogin*) override
    {
        SRestAnswer answer;
        answer.code = rest_code::kOk;
        answer.httpStatus = 200;
        answer.body = body;
        return answer;
    }
    std::string body;
};

// Login that succeeds at once and declines a second prompt, leaving the prompt's string argument
// untouched.
class CFixedLogin : public ISubmissionLogin
{
public:
    SServiceLogin Prepare(EOnlineService, bool) override
    {
        SServiceLogin login;
        login.ok = true;
        login.baseUrl = "https://127.0.0.1:1";
        return login;
    }
    bool PromptAgain(const std::string&, std::string&) override { return false; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::CCountingPresenter presenter(1);
    CScopedMessagePresenter scope(&presenter);
    CFixedRest rest;
    rest.body.assign(reinterpret_cast<const char*>(data), size);
    CFixedLogin login;
    // The services are declared after rest and login, so they are destroyed before the objects
    // they were given.
    CSubmissionService submission(rest, login);
    submission.CheckTemplateVersion("K2(2021-10-31)", "1.0", true);
    submission.Validate("{}", [](const std::string&, bool) { return true; });
    submission.Preview("{}");
    const SSubmissionResult sent = submission.Submit("{}", [](const std::string&, bool) { return false; });
    // Looks for "true" anywhere in the body, so this is only a necessary condition: a result with
    // an id and an acceptance from the body "{}" fails.
    fuzz::Check(sent.id.empty() || !sent.agreementAccepted || rest.body.find("true") != std::string::npos,
                "an accepted submission without an acceptance in its answer");
    submission.GetStatus("S-1", true);

    CSigningService signing(rest, login);
    int code = 0;
    signing.HasAccessToOrganization("556677-8899", true, code);
    signing.RequestAccessToOrganization("556677-8899", true, code);
    signing.CreateSignDocument("{}");
    const SSignStatus status = signing.GetDocumentStatus("D-1", true);
    size_t start = 0;
    // Empty lines pass without a check. For "a\tb\tc\r\n", end is 5 and start becomes 7, the size,
    // which ends the loop.
    while (start < status.lines.size())
    {
        const size_t end = status.lines.find("\r\n", start);
        // Must hold before end is used: npos + 2 wraps to 1 and would send the loop back.
        fuzz::Check(end != std::string::npos, "a status line without its CR LF");
        const std::string line = status.lines.substr(start, end - start);
        // The search stopped at the first CR LF pair, so this finds a lone CR or LF.
        fuzz::Check(line.find_first_of("\r\n") == std::string::npos, "a break inside a status line");
        size_t tabs = 0;
        for (const char c : line)
            tabs += c == '\t';
        // Empty fields count too: "\t\t" passes.
        fuzz::Check(tabs == 2, "a status line without three fields");
        start = end + 2;
    }
    return 0;
}
