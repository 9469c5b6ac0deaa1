/*
 * Talks to the e-signing service: asks about and requests access to an organization's account,
 * creates a document to sign and fetches its status. The calls post JSON through m_caller and have
 * the answer checked by CheckAnswer; the words for access and document status become state numbers
 * through three tables. Send chains the access question, the access request and the creation,
 * while FetchStatus wraps GetDocumentStatus. Both pass failed states to ShowAccessError, which
 * picks the message by state and falls back on a general one with the code.
 */
#include "online/signing_service.h"

#include <nlohmann/json.hpp>

#include "closing/signing_submission.h"
#include "online/json_answer.h"
#include "online/service_protocol.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/char_case.h"

namespace sp = service_protocol;

namespace
{
// Pairs a word from the service with a state number. The numbers must stay unique across the three
// tables, because ShowAccessError switches on them without knowing which call they came from.
struct SWord
{
    const char* word;
    int state;
};
constexpr SWord kAccessWords[] = {{"OrganizationDoesNotExist", 1}, {"Authorized", 2},
                                  {"Unauthorized", 3},             {"RequestForAccessPending", 4},
                                  {"AuthorizationCancelled", 5},   {"OrganizationNumberFormatError", 6},
                                  {"TechnicalError", 7}};
constexpr SWord kRequestWords[] = {{"Undefined", 9},         {"RequestSent", 10},
                                   {"RequestPending", 11},    {"AlreadyAuthorized", 12},
                                   {"TechnicalError", 13},    {"OrganizationNumberFormatError", 14},
                                   {"OrganizationDoesNotExist", 15}};
constexpr SWord kDocumentWords[] = {{"New", 17},
                                    {"Pending", 18},
                                    {"Signed", 19},
                                    {"Deleted", 20},
                                    {"Cancelled", 21},
                                    {"FailedEmailValidationError", 22},
                                    {"FailedInvalidSignatureType", 23},
                                    {"FailedUnauthorizedToActAsOrganization", 24},
                                    {"FailedOrganizationNotFound", 25},
                                    {"FailedDocumentNotFound", 26},
                                    {"FailedTechnicalError", 27},
                                    {"TechnicalError", 28},
                                    {"Failed", 31},
                                    {"Received", 32}};

// The table size is deduced, so a new row needs no change here. A word that is not in the table
// gives the fallback of its group.
template <size_t N> int Lookup(const SWord (&words)[N], const std::string& word, int fallback)
{
    for (const SWord& w : words)
        if (TextEqualsNoCase(w.word, word))
            return w.state;
    return fallback;
}

std::string FieldText(const nlohmann::json& item, const char* name)
{
    const auto found = item.find(name);
    // A missing field, or one that is not text, such as null, gives an empty text instead of an
    // exception from get.
    return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A line of the status list may hold neither a tab nor a line break of its own.
std::string LineField(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}
} // namespace

// The group is needed because the same word stands in several tables: "TechnicalError" is 7 for
// access, 13 for an access request and 28 for a document.
int SignAccessStateOf(ESignAnswerGroup group, const std::string& word)
{
    switch (group)
    {
    case ESignAnswerGroup::Access: return Lookup(kAccessWords, word, sign_state::kAccessOther);
    case ESignAnswerGroup::AccessRequest: return Lookup(kRequestWords, word, sign_state::kRequestOther);
    // 29 marks a document word that is not in the table. FetchStatus does not count it among its
    // quiet states, so a fetch that is not silent reports it.
    default: return Lookup(kDocumentWords, word, 29);
    }
}

// The returned status means something only when valid comes back true. A status other than 200 is
// just logged; telling the user is left to the caller.
long long CSigningService::ReadHttpStatus(const char* call, const std::string& body, bool& valid)
{
    const CJsonAnswer answer(body);
    valid = CServiceCaller::CheckAnswer(call, answer, false);
    const long long status = answer.Int("httpStatusCode");
    if (valid && status != 200)
        WriteAppLog(std::string("Error in result from ") + call + ": httpStatusCode " + std::to_string(status));
    return status;
}

int CSigningService::HasAccessToOrganization(const std::string& orgNo, bool silent, int& code)
{
    if (orgNo.empty())
    {
        // Codes 800 to 802 are set here and not by the service: 800 for no organization number,
        // 801 for a cancelled call, 802 for no usable answer. ShowAccessError relies on 801 to
        // stay quiet.
        code = 800;
        return sign_state::kAccessNoAnswer;
    }
    const char* call = "HasAccessToOrganization";
    const SRestAnswer answer =
        m_caller.Call(EOnlineService::Signing, call, sp::kHasAccess, JsonObjectOfTexts({{"orgNo", orgNo}}), silent);
    if (answer.code != rest_code::kOk)
    {
        code = answer.code == rest_code::kCancelled ? 801 : 802;
        return sign_state::kAccessNoAnswer;
    }
    const CJsonAnswer json(answer.body);
    if (!CServiceCaller::CheckAnswer(call, json, silent))
    {
        code = 802;
        return sign_state::kAccessNoAnswer;
    }
    // From here on the code is the service's own status. It is not compared with 200; the word
    // alone decides the state.
    code = static_cast<int>(json.Int("httpStatusCode"));
    return SignAccessStateOf(ESignAnswerGroup::Access, json.Text("searchOrganizationResponseType"));
}

int CSigningService::RequestAccessToOrganization(const std::string& orgNo, bool silent, int& code)
{
    if (orgNo.empty())
    {
        // The scheme of HasAccessToOrganization again: 810 for no number, 811 for cancelled, 812
        // for no usable answer.
        code = 810;
        return sign_state::kRequestNoAnswer;
    }
    const char* call = "RequestAccessToOrganization";
    const SRestAnswer answer =
        m_caller.Call(EOnlineService::Signing, call, sp::kRequestAccess, JsonObjectOfTexts({{"orgNo", orgNo}}), silent);
    if (answer.code != rest_code::kOk)
    {
        code = answer.code == rest_code::kCancelled ? 811 : 812;
        return sign_state::kRequestNoAnswer;
    }
    const CJsonAnswer json(answer.body);
    if (!CServiceCaller::CheckAnswer(call, json, silent))
    {
        code = 812;
        return sign_state::kRequestNoAnswer;
    }
    code = static_cast<int>(json.Int("httpStatusCode"));
    return SignAccessStateOf(ESignAnswerGroup::AccessRequest, json.Text("requestAccessResponseType"));
}

// An id comes back only when the call went through, the answer is valid, its status is 200 and it
// holds an id. Every other outcome gives an empty text, so the caller cannot tell the reasons
// apart.
std::string CSigningService::CreateSignDocument(const std::string& requestJson)
{
    const char* call = "createdocument";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Signing, call, sp::kCreateSignDocument, requestJson, false);
    if (answer.code != rest_code::kOk)
        return std::string();
    bool valid = false;
    const long long status = ReadHttpStatus(call, answer.body, valid);
    if (!valid)
        return std::string();
    if (status != 200)
    {
        // The code shown is the status from the answer's body, and the advice is to contact
        // support, not to try again.
        ShowServiceError("Tekniskt fel.", static_cast<int>(status), false);
        return std::string();
    }
    const std::string id = CJsonAnswer(answer.body).Text("documentSubmissionId");
    // A 200 without an id goes through CheckAnswer as an empty body, so it is handled like an
    // answer without content; the returned id stays empty.
    if (id.empty())
        CServiceCaller::CheckAnswer(call, CJsonAnswer(""), false);
    return id;
}

// On the early returns before the answer is read, the state keeps its default and only the code
// gives the reason: 830 for no document id, 831 for cancelled, 832 for no usable answer.
SSignStatus CSigningService::GetDocumentStatus(const std::string& documentId, bool silent)
{
    SSignStatus out;
    if (documentId.empty())
    {
        out.code = 830;
        return out;
    }
    const char* call = "GetDocumentStatus";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Signing, call, sp::kDocumentStatus,
                                             JsonObjectOfTexts({{"documentSubmissionId", documentId}}), silent);
    if (answer.code != rest_code::kOk)
    {
        out.code = answer.code == rest_code::kCancelled ? 831 : 832;
        return out;
    }
    const CJsonAnswer json(answer.body);
    if (!CServiceCaller::CheckAnswer(call, json, silent))
    {
        out.code = 832;
        return out;
    }
    out.code = static_cast<int>(json.Int("httpStatusCode"));
    out.state = SignAccessStateOf(ESignAnswerGroup::DocumentStatus, json.Text("documentStatus"));
    // State and code are already filled in, so the caller can still see why there are no lines.
    if (out.code != 200 || out.state == sign_state::kDocumentReceived)
        return out;
    const auto invitations = json.Json().find("invitations");
    if (invitations != json.Json().end() && invitations->is_array())
        for (const nlohmann::json& item : *invitations)
        {
            if (!item.is_object())
                continue;
            // A missing field leaves its place empty but the tabs stay, so each line splits into
            // three fields; without a signDate the line ends in a tab before its line break.
            out.lines += LineField(FieldText(item, "email")) + "\t" + LineField(FieldText(item, "status")) + "\t" +
                         LineField(FieldText(item, "signDate")) + "\r\n";
        }
    // Unlike a status line this text has no tabs, which a reader that splits the lines into fields
    // must allow for. A silent fetch leaves the lines empty.
    if (out.lines.empty() && !silent)
        out.lines = "Inga inbjudningar hittade";
    return out;
}

SSignStatus CSigningService::FetchStatus(const std::string& documentId, const std::string& orgNo, bool silent)
{
    SSignStatus status = GetDocumentStatus(documentId, silent);
    const int s = status.state;
    // The quiet states are New, Pending, Signed, Deleted, Cancelled, FailedDocumentNotFound and
    // Received; the caller gets them without a message from here.
    if (!silent && !(s == 17 || s == 18 || s == 19 || s == 20 || s == 21 || s == 26 || s == 32))
        ShowAccessError(s, status.code, "Hämtning av status misslyckades.", orgNo);
    return status;
}

// An empty documentId with noAccess false means that access was there but no document came of it:
// the request was empty or its creation failed.
SSignSendResult CSigningService::Send(const std::string& orgNo, const std::function<std::string()>& buildRequest)
{
    SSignSendResult out;
    int code = 0;
    int state = HasAccessToOrganization(orgNo, false, code);
    // The request replaces both state and code, so a later message speaks of the last call made.
    // "Unauthorized" followed by "RequestSent" ends as state 10, with the steps for granting
    // access.
    if (state == sign_state::kUnauthorized)
        state = RequestAccessToOrganization(orgNo, false, code);
    // Access granted before this request asked for it: the document goes.
    if (state == sign_state::kAuthorized || state == sign_state::kAlreadyAuthorized)
    {
        // The request is built only once access is there, so buildRequest does not run for an
        // organization that is refused. An empty text ends the send without a message.
        const std::string request = buildRequest ? buildRequest() : std::string();
        if (!request.empty())
            out.documentId = CreateSignDocument(request);
        return out;
    }
    ShowAccessError(state, code, "Tekniskt fel.", orgNo);
    out.noAccess = true;
    return out;
}

// The state is looked at first; code and fallback matter only in the default branch. A new state
// number without a case of its own therefore gets the general message.
void CSigningService::ShowAccessError(int state, int code, const std::string& fallback, const std::string& orgNo)
{
    switch (state)
    {
    case 1:
    case 15:
    case 25:
        if (PMessageBoxQuestion("Vi hittar inget konto i Larnex Sign för organisationsnumret " + orgNo +
                                    ". Du behöver först registrera ett konto för ditt företag.",
                                std::string("Till Registrera konto;Avbryt"), 1, 2) == 1)
            OpenWebPage(RegisterUrl(m_webHost));
        return;
    case 4:
    case 5:
    case 10:
    case 11:
    case 24:
        if (PMessageBoxQuestion("För att kunna signera behöver Larnex Tamrell ha tillgång till ditt konto hos Larnex "
                                "Sign. För att ge tillgång, följ dessa steg:\r\n\r\n   1. Logga in till Larnex "
                                "Sign.\r\n   2. Gå till Inställningar - Integrationer.\r\n   3. Godkänn tillgång till "
                                "Larnex Sign för Larnex Tamrell.",
                                std::string("Logga in (Larnex Sign);Stäng"), 1, 2) == 1)
            OpenWebPage(LoginUrl(m_webHost));
        return;
    case 6:
    case 14:
        ShowInfoBox("Felaktigt format för organisationsnummer. Ska vara XXXXXX-NNNN eller XXXXXXNNNN.");
        return;
    case 22:
        ShowInfoBox("Dokumentet kunde inte skapas hos Larnex Sign på grund av felaktig e-postadress.");
        return;
    case 23:
        ShowInfoBox("Dokumentet kunde inte skickas pga felaktig inställning i Larnex Sign. Stark autensiering måste "
                    "tillåtas under Inställningar - Inbjudningsinställningar.");
        return;
    // Access is already there, so there is nothing to tell.
    case 2:
    case 12:
        return;
    default:
        // Code -1 family: the user has already been told (no login, cancelled).
        if (code == 801 || code == 811 || code == 831)
            return;
        // States such as 7, 13 and 28, the three forms of "TechnicalError", end here with the
        // caller's text and the advice to try again.
        ShowServiceError(fallback, code, true);
    }
}

void CSigningService::ShowServiceError(const std::string& text, int code, bool retryAdvice)
{
    std::string now = CurrentSigningTimeText();
    ShowInfoBox(text + " " +
                (retryAdvice ? "Försök igen om en stund. Kvarstår felet kontakta supporten." : "Kontakta supporten.") +
                "\nTidpunkt: " + now + ", kod: " + std::to_string(code));
}

namespace
{
std::string WithoutTrailingSlash(std::string host)
{
    // All slashes at the end go, because the paths added below begin with one: a host ending in
    // "//" still gives a single slash before "sv".
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}
} // namespace

std::string CSigningService::LoginUrl(const std::string& host)
{
    // An empty host must give an empty address, since OpenWebPage tests for that; a bare path
    // would be opened as if it were a page.
    return host.empty() ? std::string() : WithoutTrailingSlash(host) + "/sv/login?affiliate=LARNEXTRVX";
}

std::string CSigningService::RegisterUrl(const std::string& host)
{
    return host.empty() ? std::string() : WithoutTrailingSlash(host) + "/sv/register?affiliate=LARNEXTRVX";
}

void CSigningService::OpenWebPage(const std::string& url)
{
    // Without the service's address in the settings there is no page to open.
    if (url.empty())
        ShowInfoBox("Ingen adress till tjänsten för digital signering är inställd. Ange den under "
                    "Programinställningar.");
    else
        OpenUrlInBrowser(url);
}
