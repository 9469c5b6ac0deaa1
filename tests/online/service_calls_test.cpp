// The calls of the submission and e-signing services against an HTTPS
// server on 127.0.0.1 with routes: what is sent, what is read back, and what
// a refused login, an untrusted server, plain http or a damaged answer give.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "online/digital_submission_service.h"
#include "online/rest_client.h"
#include "online/service_login.h"
#include "online/service_protocol.h"
#include "online/signing_service.h"
#include "online/submission_service.h"
#include "online/template_version_check.h"
#include "platform/http_client.h"
#include "tests/support/tls_loopback_server.h"
#include "tests/util/file/scripted_presenter.h"

namespace sp = service_protocol;

namespace
{
// Stands in for the login dialog: hands out fixed credentials, counts the calls, and gives a new
// password as many times as acceptPrompts allows before it cancels.
class CFakeLogin : public ISubmissionLogin
{
public:
    SServiceLogin Prepare(EOnlineService service, bool) override
    {
        ++prepared;
        // Kept so that a test can tell which service's login was asked for.
        lastService = service;
        SServiceLogin login;
        login.ok = ok;
        // A login that is not ok brings the text the user is to see.
        login.message = ok ? "" : ServicesNotSetUpText();
        login.user = "anna@ab.se";
        login.password = "hemligt";
        login.customerId = "C-1";
        login.baseUrl = baseUrl;
        return login;
    }
    bool PromptAgain(const std::string&, std::string& password) override
    {
        // Counted before the limit is tested, so the cancelled prompt is included: acceptPrompts =
        // 2 answers true, true, false and leaves prompts at 3.
        ++prompts;
        if (prompts > acceptPrompts)
            return false;
        password = "nytt";
        return true;
    }
    bool ok = true;
    // Filled in by the fixture, as the server's port is known only once it runs.
    std::string baseUrl;
    int prepared = 0;
    int prompts = 0;
    // With zero, the first refused login is cancelled at once.
    int acceptPrompts = 0;
    EOnlineService lastService = EOnlineService::Submission;
};

// Everything one service call needs: server, client, login and a recorder for the message boxes.
// Tests make a second fixture when they need an empty request list and no earlier boxes.
struct CServiceFixture
{
    CServiceFixture() : server("{}"), http(5, server.CertificateFile()), rest(http), presenter(&boxes)
    {
        login.baseUrl = "https://127.0.0.1:" + std::to_string(server.Port());
    }
    bool Sent(const std::string& path) const
    {
        // The blank after the path makes it match as a whole, so a longer path with the same
        // beginning does not count. rfind from position 0 tests the start of the request alone.
        for (const std::string& request : server.Requests())
            if (request.rfind("POST " + path + " ", 0) == 0)
                return true;
        return false;
    }
    std::string Texts() const
    {
        std::string out;
        // Each text is closed with "|", so comparing the whole string also tells how many boxes
        // there were.
        for (const CMessageBoxRequest& box : boxes.boxes)
            out += box.text + "|";
        return out;
    }
    // The order of the members matters, as they are built in this order: the client reads the
    // server's certificate file, the REST client is built on the HTTP client, and the presenter is
    // given the address of the recorder. Moving one above what it needs would use it before it
    // exists.
    CTlsLoopbackServer server;
    CCurlHttpClient http;
    CRestClient rest;
    CFakeLogin login;
    CScriptedPresenter boxes;
    CScopedMessagePresenter presenter;
};

TEST(SubmissionService, VersionCheckAnswers)
{
    // answer, expected, a message holding
    const std::tuple<const char*, ETemplateAcceptance, const char*> cases[] = {
        {R"J({"isVersionValid": true, "validUntilUtc": "2026-06-30T00:00:00"})J", ETemplateAcceptance::Accepted,
         "till och med 2026-06-30"},
        {R"J({"isVersionValid": false, "errorMessage": "Mallen stöds inte"})J", ETemplateAcceptance::NotAccepted,
         "Mallen stöds inte"},
        // No verdict is no valid version, and the user is told.
        {R"J({"validUntilUtc": "2026-06-30"})J", ETemplateAcceptance::NotAccepted, "Mallversionen räknas som inte giltig"},
        {R"J(<html>fel</html>)J", ETemplateAcceptance::CallFailed, "kunde inte läsas (CheckTamrellVersion)"},
        {R"J({"isVersionValid": tr)J", ETemplateAcceptance::CallFailed, "kunde inte läsas"},
    };
    for (const auto& [body, expected, message] : cases)
    {
        // A new fixture for each answer, so the texts belong to this case and the request count
        // can be exactly one.
        CServiceFixture f;
        ASSERT_TRUE(f.server.IsReady()) << f.server.Error();
        f.server.AddRoute("POST", sp::kCheckVersion, 200, body);
        CSubmissionService service(f.rest, f.login);
        EXPECT_EQ(service.CheckTemplateVersion("K2(2021-10-31)", "1.0", false), expected) << body;
        // An accepted version is told as well, with its last valid day; the texts are searched for
        // a part, not compared whole.
        EXPECT_NE(f.Texts().find(message), std::string::npos) << f.Texts();
        // The version check carries no login.
        ASSERT_EQ(f.server.Requests().size(), 1u);
        EXPECT_EQ(f.server.Requests()[0].find("X-Tamrell-User"), std::string::npos);
        // Compared as text, so the blanks after colons and commas are part of what is expected.
        const std::string expectedBody = R"J({"taxonomyVersion": "K2(2021-10-31)", "templateVersion": "1.0"})J";
        EXPECT_NE(f.server.Requests()[0].find(expectedBody), std::string::npos);
    }
}

// Choosing "Digitalt" asks the service of the template version; a call that
// fails, silent or not, is told, and a choice then asks the user whether to
// file digitally all the same.
TEST(SubmissionService, AFailedVersionCheckLeavesTheChoiceToTheUser)
{
    struct SCase
    {
        int status;              // of the version route
        const char* body;
        std::deque<int> answers; // the failure's box, then the user's button: 1 "Ja", 2 "Nej"
        bool chosen;             // digital filing may be chosen
        bool asked;
    };
    const char* question = "Vill du ändå ändra till digital inlämning?";
    // Status 500 and a 200 that is no JSON are both failed calls and lead to the question. An
    // answer without a verdict is a refusal: digital filing may not be chosen and nothing is
    // asked. A valid version passes straight on.
    for (const SCase& c : {SCase{500, "{}", {1, 1}, true, true}, SCase{500, "{}", {1, 2}, false, true},
                           SCase{200, "inte json", {1, 2}, false, true},
                           SCase{200, R"J({"validUntilUtc": "2026-06-30"})J", {}, false, false},
                           SCase{200, R"J({"isVersionValid": true})J", {}, true, false}})
    {
        CServiceFixture f;
        ASSERT_TRUE(f.server.IsReady()) << f.server.Error();
        f.server.AddRoute("POST", sp::kCheckVersion, c.status, c.body);
        // The copy carries the address the fixture filled in. Calls made through it are counted in
        // the copy, not in f.login.
        SetSubmissionLogin(std::make_unique<CFakeLogin>(f.login));
        SSubmissionProviders providers = DefaultSubmissionProviders();
        const std::string ca = f.server.CertificateFile();
        // The factory holds its own copy of the certificate path and makes a new client each time
        // it is called. Without it the default client would not be given the test server's
        // certificate.
        providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(5, ca); };
        SetTemplateVersionCheck(std::make_unique<CServiceTemplateVersionCheck>(providers));
        // The buttons are scripted before the call, since the boxes are answered while it runs.
        f.boxes.answers = c.answers;
        EXPECT_EQ(DigitalFilingMayBeChosen(21), c.chosen) << c.status << " " << c.body << "\n" << f.Texts();
        EXPECT_EQ(f.Texts().find(question) != std::string::npos, c.asked) << f.Texts();
        // The unreadable answer with status 200 has a text of its own, so this text is expected
        // for status 500 alone.
        if (c.status != 200)
        {
            EXPECT_NE(f.Texts().find("Anrop misslyckades."), std::string::npos) << f.Texts();
        }

        // Opening a closing checks silently: the failure is told all the
        // same, nothing is asked and the version is not refused.
        f.boxes.boxes.clear();
        const ETemplateAcceptance silent = GetTemplateVersionCheck().CheckDigitalTemplateVersion(21, true);
        if (c.status != 200)
        {
            EXPECT_EQ(silent, ETemplateAcceptance::CallFailed);
            // With true for silent the answer is to go on, and no question is shown; the check of
            // the texts below confirms that.
            EXPECT_TRUE(AskContinueAfterVersionCheckFailure(true));
            EXPECT_NE(f.Texts().find("Anrop misslyckades."), std::string::npos) << f.Texts();
            EXPECT_EQ(f.Texts().find(question), std::string::npos) << f.Texts();
        }
        // Both settings outlive the loop body, while the server they point to ends with f. They
        // are reset so that nothing later calls an address that is gone.
        SetTemplateVersionCheck(nullptr);
        SetSubmissionLogin(nullptr);
    }
}

TEST(SubmissionService, ValidationWithTheAgreementFirst)
{
    CServiceFixture f;
    // The validation answer holds both the agreement still to be accepted and the findings. The
    // agreement is shown first, its acceptance is sent, and then the findings are returned.
    f.server.AddRoute("POST", sp::kValidate, 200,
                      R"J({"error": 0, "userAgreementAccepted": false, "userAgreementText": "Villkor",
                          "userAgreementVersion": "3",
                          "validationResponses": [{"code": "1031", "type": 2, "text": "Datum saknas"},
                                                  {"code": "9999", "type": 1, "text": "Inte visad"},
                                                  {"code": "1202", "type": 7, "text": "Okänd"}]})J");
    f.server.AddRoute("POST", sp::kAcceptAgreement, 200, R"J({"error": 0})J");
    CSubmissionService service(f.rest, f.login);
    std::string shown;
    // `after` arrives as false here, which gives "/före"; returning true accepts the agreement.
    const std::string findings = service.Validate(R"J({"Metadata": {}})J", [&](const std::string& text, bool after) {
        shown = text + (after ? "/efter" : "/före");
        return true;
    });
    EXPECT_EQ(shown, "Villkor/före");
    // Type 2 is headed "Fel" and the entry of type 1 is left out. Type 7 is unknown to the client
    // but is still shown, under a heading that says so, and not lost.
    EXPECT_EQ(findings, "Fel (kod: 1031)\r\nDatum saknas\r\n\r\nOkänd typ av fel (kod: 1202)\r\nOkänd\r\n\r\n");
    EXPECT_TRUE(f.Sent(sp::kAcceptAgreement));
    // The validation is the first request, sent ahead of the acceptance. Its headers carry the
    // user, the customer and the password from the login.
    const std::string request = f.server.Requests()[0];
    EXPECT_NE(request.find("X-Tamrell-User: anna@ab.se\r\n"), std::string::npos);
    EXPECT_NE(request.find("X-Tamrell-Customer: C-1\r\n"), std::string::npos);
    EXPECT_NE(request.find("Authorization: Bearer hemligt\r\n"), std::string::npos);
    // The blank line ends the headers, so this checks that the JSON given to Validate is sent
    // unchanged as the body.
    EXPECT_NE(request.find("\r\n\r\n{\"Metadata\": {}}"), std::string::npos);

    // Declined: no findings and no acceptance sent.
    CServiceFixture g;
    g.server.AddRoute("POST", sp::kValidate, 200,
                      R"J({"userAgreementAccepted": false, "userAgreementText": "V", "userAgreementVersion": "3"})J");
    CSubmissionService declined(g.rest, g.login);
    EXPECT_EQ(declined.Validate("{}", [](const std::string&, bool) { return false; }), "");
    EXPECT_FALSE(g.Sent(sp::kAcceptAgreement));
}

TEST(SubmissionService, SubmissionKeepsAnIdWhoseAgreementWasDeclined)
{
    CServiceFixture f;
    f.server.AddRoute("POST", sp::kCreateSubmission, 200,
                      R"J({"error": 0, "id": "S-77", "userAgreementAccepted": false, "userAgreementText": "V"})J");
    CSubmissionService service(f.rest, f.login);
    // The id arrives in the same answer as the agreement, before the user has said no. It is kept
    // with agreementAccepted false, so the caller can tell a submission without acceptance from
    // one that was never created.
    const SSubmissionResult declined = service.Submit("{}", [](const std::string&, bool) { return false; });
    EXPECT_EQ(declined.id, "S-77");
    EXPECT_FALSE(declined.agreementAccepted);
    EXPECT_NE(f.Texts().find("Inlämnandet avbröts."), std::string::npos);

    // An acceptance that the service answers with an error is no acceptance.
    f.server.AddRoute("POST", sp::kAcceptSubmissionAgreement, 200, R"J({"error": 5, "errorMessage": "Nej"})J");
    // The user says yes this time and the HTTP status is 200, but error 5 in the body decides.
    const SSubmissionResult failed = service.Submit("{}", [](const std::string&, bool) { return true; });
    EXPECT_EQ(failed.id, "S-77");
    EXPECT_FALSE(failed.agreementAccepted);

    // A missing acceptance flag is no acceptance either.
    CServiceFixture g;
    g.server.AddRoute("POST", sp::kCreateSubmission, 200, R"J({"id": "S-78"})J");
    CSubmissionService other(g.rest, g.login);
    // No callback is given: the missing flag has to give false without an agreement being shown.
    EXPECT_FALSE(other.Submit("{}", nullptr).agreementAccepted);

    // An answer that is no JSON gives no id at all.
    CServiceFixture h;
    h.server.AddRoute("POST", sp::kCreateSubmission, 200, "S-79");
    CSubmissionService broken(h.rest, h.login);
    EXPECT_EQ(broken.Submit("{}", nullptr).id, "");
    EXPECT_NE(h.Texts().find("kunde inte läsas (CreateSubmission)"), std::string::npos);
}

TEST(SubmissionService, PreviewAndStatus)
{
    CServiceFixture f;
    f.server.AddRoute("POST", sp::kPreview, 200, R"J({"error": 0, "ixbrlFile": "<html>rapport</html>"})J");
    // The service reports its error inside an answer with status 200. The status text is then
    // empty, and the user is pointed to another place to look.
    f.server.AddRoute("POST", sp::kSubmissionStatus, 200,
                      R"J({"error": 10, "errorMessage": "Angivet ID för inlämning finns inte."})J");
    CSubmissionService service(f.rest, f.login);
    EXPECT_EQ(service.Preview("{}"), "<html>rapport</html>");
    EXPECT_EQ(service.GetStatus("S-1", false), "");
    EXPECT_NE(f.Texts().find("Status går att se på Bolagsverkets hemsida."), std::string::npos);
    // An empty id must not lead to a call; the count of two below is one preview and one status.
    EXPECT_EQ(service.GetStatus("", false), "");
    EXPECT_EQ(f.server.Requests().size(), 2u);
}

TEST(SubmissionService, RefusedLoginAsksAgainUntilCancelled)
{
    CServiceFixture f;
    // The route refuses every call, so the course is call, "nytt", call, "nytt", call, and a third
    // prompt that is cancelled because 3 > 2.
    f.server.AddRoute("POST", sp::kPreview, 401, "{}");
    f.login.acceptPrompts = 2;
    CSubmissionService service(f.rest, f.login);
    EXPECT_EQ(service.Preview("{}"), "");
    // Three calls, two new passwords, then cancelled: no failure box for it.
    EXPECT_EQ(f.server.Requests().size(), 3u);
    EXPECT_EQ(f.login.prompts, 3);
    // The repeated call must carry the new password and not the one from Prepare.
    EXPECT_NE(f.server.Requests()[1].find("Authorization: Bearer nytt"), std::string::npos);
    EXPECT_EQ(f.Texts().find("Anrop misslyckades"), std::string::npos);
}

TEST(SubmissionService, UntrustedServerPlainHttpAndNoLogin)
{
    CServiceFixture f;
    f.server.AddRoute("POST", sp::kPreview, 200, R"J({"error": 0, "ixbrlFile": "x"})J");
    // A client that trusts only the system store does not take the test certificate.
    CCurlHttpClient strict(5);
    CRestClient strictRest(strict);
    CSubmissionService untrusted(strictRest, f.login);
    EXPECT_EQ(untrusted.Preview("{}"), "");
    // 895 is the code the user sees when the server's certificate is not accepted.
    EXPECT_NE(f.Texts().find("Felkod: 895"), std::string::npos);

    // Same server and port, with the scheme changed from https to http.
    f.login.baseUrl = "http://127.0.0.1:" + std::to_string(f.server.Port());
    CSubmissionService plain(f.rest, f.login);
    EXPECT_EQ(plain.Preview("{}"), "");
    // Covers both attempts above. The route would have answered with a preview, so an empty list
    // shows that neither a refused certificate nor plain http got a request with the login
    // through.
    EXPECT_TRUE(f.server.Requests().empty());

    CServiceFixture g;
    g.login.ok = false;
    CSubmissionService none(g.rest, g.login);
    EXPECT_EQ(none.Preview("{}"), "");
    // The whole text is compared: one box with the login's own message, and no failure box after
    // it.
    EXPECT_EQ(g.Texts(), ServicesNotSetUpText() + "|");
    EXPECT_TRUE(g.server.Requests().empty());
}

TEST(SigningService, AccessStatesByWord)
{
    // Case does not matter: "authorized" here and "Authorized" in the sending tests both mean
    // access. A word that is not known, or an empty one, gets a number that depends on the group:
    // 0 for Access, 9 for AccessRequest and 29 for DocumentStatus.
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::Access, "authorized"), 2);
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::Access, "Något"), 0);
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::AccessRequest, "AlreadyAuthorized"), 12);
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::AccessRequest, ""), 9);
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::DocumentStatus, "RECEIVED"), 32);
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::DocumentStatus, "Failed"), 31);
    EXPECT_EQ(SignAccessStateOf(ESignAnswerGroup::DocumentStatus, "Konstig"), 29);
}

TEST(SigningService, SendAsksForAccessAndSendsWhenAlreadyGranted)
{
    CServiceFixture f;
    // The route answers lead through all three calls: no access, so access is requested;
    // "AlreadyAuthorized" counts as granted, so the document is created in the same Send.
    f.server.AddRoute("POST", sp::kHasAccess, 200,
                      R"J({"httpStatusCode": 200, "searchOrganizationResponseType": "Unauthorized"})J");
    f.server.AddRoute("POST", sp::kRequestAccess, 200,
                      R"J({"httpStatusCode": 200, "requestAccessResponseType": "AlreadyAuthorized"})J");
    f.server.AddRoute("POST", sp::kCreateSignDocument, 200, R"J({"httpStatusCode": 200, "documentSubmissionId": "D-9"})J");
    CSigningService service(f.rest, f.login);
    const std::string request = R"J({"DocumentName" : "x"})J";
    // Send takes a function that gives the request text, not the text itself. The lambda refers to
    // `request`, which lives until the test ends.
    const SSignSendResult sent = service.Send("556677-8899", [&] { return request; });
    EXPECT_EQ(sent.documentId, "D-9");
    EXPECT_FALSE(sent.noAccess);
    // CFakeLogin starts with Submission here, so this holds only if Send asked for the signing
    // login.
    EXPECT_EQ(f.login.lastService, EOnlineService::Signing);
    EXPECT_TRUE(f.Sent(sp::kCreateSignDocument));
    EXPECT_TRUE(f.boxes.boxes.empty());

    // "RequestSent": the access instructions, nothing sent.
    CServiceFixture g;
    // These answers leave out httpStatusCode, and the course still goes on to the access request;
    // a missing status is not taken for an error.
    g.server.AddRoute("POST", sp::kHasAccess, 200, R"J({"searchOrganizationResponseType": "Unauthorized"})J");
    g.server.AddRoute("POST", sp::kRequestAccess, 200, R"J({"requestAccessResponseType": "RequestSent"})J");
    CSigningService other(g.rest, g.login);
    const SSignSendResult refused = other.Send("556677-8899", [] { return std::string("{}"); });
    EXPECT_TRUE(refused.noAccess);
    EXPECT_FALSE(g.Sent(sp::kCreateSignDocument));
    EXPECT_NE(g.Texts().find("Godkänn tillgång till Larnex Sign"), std::string::npos);
}

TEST(SigningService, ADocumentNotCreatedIsNoSend)
{
    CServiceFixture f;
    f.server.AddRoute("POST", sp::kHasAccess, 200, R"J({"searchOrganizationResponseType": "Authorized"})J");
    // The HTTP status is 200 but the body says 500. The body decides, and the id that came with it
    // is dropped, so the caller does not take the document for sent.
    f.server.AddRoute("POST", sp::kCreateSignDocument, 200, R"J({"httpStatusCode": 500, "documentSubmissionId": "D-1"})J");
    CSigningService service(f.rest, f.login);
    EXPECT_EQ(service.Send("556677-8899", [] { return std::string("{}"); }).documentId, "");
    EXPECT_NE(f.Texts().find("Tekniskt fel. Kontakta supporten."), std::string::npos);
    EXPECT_NE(f.Texts().find("kod: 500"), std::string::npos);
}

TEST(SigningService, StatusLines)
{
    CServiceFixture f;
    f.server.AddRoute("POST", sp::kDocumentStatus, 200,
                      R"J({"httpStatusCode": 200, "documentStatus": "Pending", "invitations": [
                          {"email": "anna@ab.se", "status": "Signed", "signDate": "2025-03-02"},
                          {"email": "per@ab.se", "status": "New\tx"}]})J");
    CSigningService service(f.rest, f.login);
    const SSignStatus status = service.FetchStatus("D-1", "556677-8899", false);
    // 18 is the state for "Pending" in the document status group.
    EXPECT_EQ(status.state, 18);
    // One line per invitation: address, status and date with tabs between, ended by CRLF. The \t
    // in the second status is JSON's escape for a tab; it becomes a blank, as it would otherwise
    // read as one more column. A missing date leaves the last column empty but keeps its tab.
    EXPECT_EQ(status.lines, "anna@ab.se\tSigned\t2025-03-02\r\nper@ab.se\tNew x\t\r\n");
    const std::string expectedBody = R"J({"documentSubmissionId": "D-1"})J";
    // The closing brace is part of the text, so the document id is all the body holds; the
    // organisation number is not in it.
    EXPECT_NE(f.server.Requests()[0].find(expectedBody), std::string::npos);

    // Without an id there is no document to ask about. The result is state 30 with code 830, and
    // the user is told both the failure and the code.
    const SSignStatus none = service.FetchStatus("", "556677-8899", false);
    EXPECT_EQ(none.state, 30);
    EXPECT_EQ(none.code, 830);
    EXPECT_NE(f.Texts().find("Hämtning av status misslyckades."), std::string::npos);
    EXPECT_NE(f.Texts().find("kod: 830"), std::string::npos);

    CServiceFixture g;
    g.server.AddRoute("POST", sp::kDocumentStatus, 200, R"J({"httpStatusCode": 200, "documentStatus": "Received"})J");
    CSigningService received(g.rest, g.login);
    // An answer without invitations is no error: the lines are empty and no box is shown.
    EXPECT_EQ(received.FetchStatus("D-1", "556677-8899", false).lines, "");
    EXPECT_TRUE(g.boxes.boxes.empty());
}
} // namespace
