// The signing request's body and the status lines applied to the board list.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "company/styrelse_kontakt.h"
#include "online/signer_status.h"
#include "online/signing_request_json.h"

namespace
{
// Fixes the request text byte for byte. Lines of the document end in CR LF, while a CR LF inside
// the message becomes one escaped \n; quotes and slashes in values get a backslash. The
// invitations keep their order. The three bytes of the PDF text become the four characters JVBE,
// with no padding.
TEST(SigningRequestJson, GoldenAnnualReportRequest)
{
    SSigningRequest r;
    r.companyName = "Bäck \"AB\"";
    r.validDays = 30;
    r.readBeforeSigning = false;
    r.message = "Hej!\r\nSignera/skriv under";
    r.invitations = {{"anna@ab.se", "Anna Berg"}, {"per@rev.se", "Per \"Rev\" Ek"}};
    r.useInvitationOrder = true;
    r.pdf = "%PD";
    const std::string expected = "{\r\n"
                                 "\"DocumentName\" : \"Bäck \\\"AB\\\" Årsredovisning\",\r\n"
                                 "\"InvitationsValidDays\" : 30,\r\n"
                                 "\"InvitationMessage\" : \"Hej!\\nSignera\\/skriv under\",\r\n"
                                 "\"RequireDocumentFullyReadBeforeSign\" : false,\r\n"
                                 "\"SendSignedDocumentAfterFullySigned\" : true,\r\n"
                                 "\"UseInvitationOrder\" : true,\r\n"
                                 "\"Invitations\" : [\r\n"
                                 "{\r\n"
                                 "   \"Email\" : \"anna@ab.se\",\r\n"
                                 "   \"Name\" : \"Anna Berg\"\r\n"
                                 "},\r\n"
                                 "{\r\n"
                                 "   \"Email\" : \"per@rev.se\",\r\n"
                                 "   \"Name\" : \"Per \\\"Rev\\\" Ek\"\r\n"
                                 "}\r\n"
                                 "],\r\n"
                                 "\"Filename\" : \"Årsredovisning.pdf\",\r\n"
                                 "\"Base64Content\" : \"JVBE\"\r\n"
                                 "}";
    EXPECT_EQ(BuildSigningRequestJson(r), expected);
    // Comparing text shows the layout; parsing it shows that the result is valid JSON and that the
    // escaped quotes come back as they were.
    const nlohmann::json parsed = nlohmann::json::parse(BuildSigningRequestJson(r));
    EXPECT_EQ(parsed["Invitations"][1]["Name"], "Per \"Rev\" Ek");
}

TEST(SigningRequestJson, MinutesNamesPaddingAndNoPdf)
{
    SSigningRequest r;
    r.document = ESigningDocument::MeetingMinutes;
    // That is 51 characters. The document name keeps the first 50, so å stays and ö is dropped. A
    // cut at 50 bytes would split å in two and leave invalid UTF-8, which the parser below
    // rejects.
    r.companyName = std::string(49, 'x') + "åö";
    r.useInvitationOrder = true;
    // PDF lengths 1, 2, 3: two, one and no pad characters.
    const std::pair<const char*, const char*> pads[] = {{"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}};
    for (const auto& [pdf, base64] : pads)
    {
        r.pdf = pdf;
        const nlohmann::json parsed = nlohmann::json::parse(BuildSigningRequestJson(r));
        EXPECT_EQ(parsed["Base64Content"], base64);
        // The flag was set to true above, but the minutes are sent without an order between the
        // signers.
        EXPECT_EQ(parsed["UseInvitationOrder"], false);
        EXPECT_EQ(parsed["Filename"], "Årsstämmoprotokoll.pdf");
        EXPECT_EQ(parsed["DocumentName"], std::string(49, 'x') + "å Årsstämmoprotokoll");
        EXPECT_TRUE(parsed["Invitations"].empty());
    }
    // Without a PDF the result is an empty text and not a request with empty content.
    r.pdf.clear();
    EXPECT_EQ(BuildSigningRequestJson(r), "");
}

// A board list with one signer of role 2 and one of role 5, the auditor in the tests below. The
// first address is stored in mixed case so that the lookups, which spell it differently, prove
// that case is ignored.
struct CBoard
{
    CBoard()
    {
        Add("Anna", "Anna@AB.se", 2);
        Add("Per", "per@rev.se", 5);
    }
    void Add(const std::string& name, const std::string& email, int role)
    {
        auto person = std::make_unique<CStyrelseKontakt>();
        person->SetFirstName(name);
        person->SetEmail(email);
        person->SetArRoll(role);
        person->SetSignsAnnualReport(1);
        person->SetId(board.NextId());
        // The list takes over the person here and the local pointer is empty afterwards, so the
        // fields must be set before this line.
        board.Add(std::move(person), false);
    }
    CStyrelseKontaktLista board;
};

// The status word is matched without regard to case, and "Signed" counts only together with a
// date. Applied words give 2, 3 or 4; a rejected or expired invitation leaves the person as before
// and is reported as Unchanged.
TEST(SignerStatus, StatusLinesByWordAndDate)
{
    // status, date, result, report status after, report date after
    const std::tuple<const char*, const char*, ESignerStatusResult, int, const char*> cases[] = {
        {"New", "", ESignerStatusResult::Applied, 2, ""},
        {"waitingforsend", "", ESignerStatusResult::Applied, 3, ""},
        {"Signed", "2025-03-02", ESignerStatusResult::Applied, 4, "2025-03-02"},
        {"SIGNED", "2025-03-02", ESignerStatusResult::Applied, 4, "2025-03-02"},
        {"Signed", "", ESignerStatusResult::Unchanged, 0, ""},
        {"Rejected", "2025-03-02", ESignerStatusResult::Unchanged, 0, ""},
        {"Expired", "2025-03-02", ESignerStatusResult::Unchanged, 0, ""},
    };
    for (const auto& [status, date, result, after, dateAfter] : cases)
    {
        CBoard b;
        CStyrelseKontakt* anna = b.board.GetAt(0);
        // No applied word in the table gives 0, so a 0 afterwards proves that the status was left
        // alone.
        anna->SetReportSignStatus(0);
        std::string auditDate;
        EXPECT_EQ(ApplySignerStatus(b.board, "anna@ab.SE", status, date, ESigningDocument::AnnualReport, false,
                                    auditDate),
                  result)
            << status;
        EXPECT_EQ(anna->GetReportSignStatus(), after) << status;
        // An unset date is compared as empty text, so ToText is called only when there is a value.
        EXPECT_EQ(anna->GetReportSignedDate().HasValue() ? anna->GetReportSignedDate().ToText() : "", std::string(dateAfter))
            << status;
        EXPECT_EQ(anna->GetMinutesSignStatus() == 4, false);
    }
    CBoard b;
    std::string auditDate;
    // An address that nobody on the board has gets a result of its own, apart from the Unchanged
    // of a known signer.
    EXPECT_EQ(ApplySignerStatus(b.board, "okand@ab.se", "Signed", "2025-03-02", ESigningDocument::AnnualReport, false,
                                auditDate),
              ESignerStatusResult::UnknownSigner);
}

TEST(SignerStatus, TheLastAuditorGivesTheAuditReportDate)
{
    CBoard b;
    std::string auditDate;
    // The board has a single person with role 5, so this signature completes the auditors and the
    // date is handed out through the last argument.
    ApplySignerStatus(b.board, "per@rev.se", "Signed", "2025-03-05", ESigningDocument::AnnualReport, false, auditDate);
    EXPECT_EQ(auditDate, "2025-03-05");
    // A date already set stays.
    std::string kept = "2025-03-01";
    ApplySignerStatus(b.board, "per@rev.se", "Signed", "2025-03-09", ESigningDocument::AnnualReport, false, kept);
    EXPECT_EQ(kept, "2025-03-01");
    // The second line carried a later date, yet the signer's own date is still the first one: a
    // repeated "Signed" does not move it.
    EXPECT_EQ(b.board.GetAt(1)->GetReportSignedDate().ToText(), "2025-03-05");
    // The minutes keep their own date.
    ApplySignerStatus(b.board, "anna@ab.se", "Signed", "2025-04-01", ESigningDocument::MeetingMinutes, false, auditDate);
    EXPECT_EQ(b.board.GetAt(0)->GetMinutesSignStatus(), 4);
    // The two documents have separate fields for each person, so signing the minutes must not look
    // like signing the report.
    EXPECT_FALSE(b.board.GetAt(0)->GetReportSignedDate().HasValue());
}
} // namespace
