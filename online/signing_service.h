#pragma once

#include <functional>
#include <string>

#include "online/service_call.h"
#include "online/signing_request_json.h"

// The calls of the e-signing service: access to the organisation's signing
// account, the sign document and its status, one line per invited signer.

// The answers of the service as one numbering (see SignAccessStateOf).
namespace sign_state
{
constexpr int kAccessOther = 0;
constexpr int kAuthorized = 2;
constexpr int kUnauthorized = 3;
constexpr int kAccessNoAnswer = 8;
constexpr int kRequestOther = 9;
constexpr int kAlreadyAuthorized = 12;
constexpr int kRequestNoAnswer = 16;
constexpr int kDocumentNew = 17;
constexpr int kDocumentReceived = 32;
constexpr int kDocumentNoAnswer = 30;
} // namespace sign_state

enum class ESignAnswerGroup
{
    Access,
    AccessRequest,
    DocumentStatus,
};
// The state of a service word, compared without regard to case.
int SignAccessStateOf(ESignAnswerGroup group, const std::string& word);

struct SSignStatus
{
    int state = sign_state::kDocumentNoAnswer;
    int code = 0;
    // "e-mail TAB status TAB date CR LF" per invitation.
    std::string lines;
};

struct SSignSendResult
{
    // The service's id of the sign document; empty when nothing was sent.
    std::string documentId;
    // The user has been told why nothing was sent (no access, no account).
    bool noAccess = false;
};

class CSigningService
{
public:
    CSigningService(IRestClient& rest, ISubmissionLogin& login) : m_caller(rest, login) {}

    int HasAccessToOrganization(const std::string& orgNo, bool silent, int& code);
    int RequestAccessToOrganization(const std::string& orgNo, bool silent, int& code);
    // The id of the created document, or empty: an answer that is not HTTP
    // 200 creates nothing, whatever id it holds.
    std::string CreateSignDocument(const std::string& requestJson);
    SSignStatus GetDocumentStatus(const std::string& documentId, bool silent);

    // The whole send: access first (asked for when missing; sent when the
    // service says it is already granted), then the document, whose request
    // `buildRequest` makes (empty: nothing to send).
    SSignSendResult Send(const std::string& orgNo, const std::function<std::string()>& buildRequest);
    // The status with its messages unless silent.
    SSignStatus FetchStatus(const std::string& documentId, const std::string& orgNo, bool silent);

    void ShowAccessError(int state, int code, const std::string& fallback, const std::string& orgNo);
    static void ShowServiceError(const std::string& text, int code, bool retryAdvice);

    // The web pages of the service (host from the settings); empty without a host.
    static std::string LoginUrl(const std::string& host);
    static std::string RegisterUrl(const std::string& host);
    // Opens the page in the browser, or says that no address is set.
    static void OpenWebPage(const std::string& url);
    // The service's web site, from the program's settings.
    std::string m_webHost;

private:
    long long ReadHttpStatus(const char* call, const std::string& body, bool& valid);
    CServiceCaller m_caller;
};
