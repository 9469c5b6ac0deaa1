// The signing-status refresh over the closing's signing records and the
// board list: which document states forget the sent document, which apply
// the signers' lines, and that a failed request changes nothing.

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "company/styrelse_kontakt.h"
#include "online/signing_status_refresh.h"

namespace
{
// Answers every status request with one service state and its lines.
class CFakeStatus : public ISigningStatusService
{
public:
    CFakeStatus(int state, std::string lines) : m_state(state), m_lines(std::move(lines)) {}
    bool IsConnected() override { return true; }
    // Notes the id, turns the configured state into a refresh code with the program's own
    // function, and hands out the lines only for the code that means success. For other codes the
    // reply is emptied, so a failed request cannot pass lines on by accident.
    int RequestDocumentStatus(const std::string& id, bool, std::string& reply) override
    {
        asked.push_back(id);
        const int code = SigningRefreshCodeOf(m_state);
        reply = code == SigningStatus::kOkFirst ? m_lines : std::string();
        return code;
    }
    // The ids in the order they were asked for; empty proves that no request was made.
    std::vector<std::string> asked;

private:
    int m_state;
    std::string m_lines;
};

// A closing with both documents sent, the annual report as record 0 and the minutes as record 1,
// and a board of one member and one auditor.
struct CSigningFixture
{
    CSigningFixture()
    {
        Add("Anna", "anna@ab.se", 2);
        Add("Per", "per@rev.se", 5);
        closing.m_signingSubmissions[0].SetSent("AR-1", "ABC", "2025-03-01 14.05.09");
        closing.m_signingSubmissions[1].SetSent("PR-1", "ABC", "2025-03-01 14.06.00");
        // Comes last in the setup, so that IsModified afterwards tells only what the refresh did.
        closing.SetModified(false);
    }
    void Add(const std::string& name, const std::string& email, int role)
    {
        auto person = std::make_unique<CStyrelseKontakt>();
        person->SetFirstName(name);
        person->SetEmail(email);
        person->SetArRoll(role);
        person->SetSignsAnnualReport(1);
        person->SetId(board.NextId());
        board.Add(std::move(person), false);
    }
    CBokfData closing;
    CStyrelseKontaktLista board;
};

TEST(SigningStatusRefresh, DocumentStatesByWhatTheyDo)
{
    // A line is address, status word and date, split by tabs and ended by CR LF. The date may be
    // empty, but its tab is still there.
    const std::string lines = "ANNA@ab.se\tSigned\t2025-03-04\r\nper@rev.se\tNew\t\r\n";
    struct CCase
    {
        int state;
        const char* word;
        bool forgotten; // record cleared, signers reset
        int annaStatus; // after the refresh
    };
    const CCase cases[] = {
        {17, "New", false, 4},
        {18, "Pending", false, 4},
        {19, "Signed", false, 4},
        {32, "Received", false, 3},
        {20, "Deleted", true, 2},
        {21, "Cancelled", true, 2},
        {23, "FailedInvalidSignatureType", true, 2},
        {26, "FailedDocumentNotFound", true, 2},
        {22, "FailedEmailValidationError", false, 3},
        {27, "FailedTechnicalError", false, 3},
        {29, "anything else", false, 3},
        {30, "no answer", false, 3},
    };
    // The first signer starts at 3, which tells the three outcomes apart: 4 when the lines were
    // applied, 2 when the document was forgotten and the signers reset, and 3 when nothing was
    // touched. State 20 thus clears the record and gives 2, while state 22 is a failure that keeps
    // the record, so the document can be asked about again.
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.word);
        CSigningFixture f;
        f.board.GetAt(0)->SetReportSignStatus(3);
        CFakeStatus service(c.state, lines);
        CClosingSigningRecords records(f.closing, f.board, "byra@exempel.se");
        const CSigningRefreshResult result = RefreshSigningStatus(service, records, true);
        // Both documents are asked about, the report first, even when the answer for the report
        // makes it forgotten.
        EXPECT_EQ(service.asked, (std::vector<std::string>{"AR-1", "PR-1"}));
        EXPECT_EQ(f.closing.m_signingSubmissions[0].HasBeenSent(), !c.forgotten);
        EXPECT_EQ(result.cleared, c.forgotten);
        EXPECT_EQ(f.board.GetAt(0)->GetReportSignStatus(), c.annaStatus);
        // Only a change marks the closing changed.
        EXPECT_EQ(f.closing.IsModified(), c.forgotten || c.annaStatus == 4);
    }
}

TEST(SigningStatusRefresh, LinesGoToTheirDocumentAndTheAuditDate)
{
    CSigningFixture f;
    // Leaves the report as the one sent document, so the lines can belong to nothing else.
    f.closing.m_signingSubmissions[1].Clear();
    CFakeStatus service(19, "anna@ab.se\tSigned\t2025-03-04\r\nper@rev.se\tSigned\t2025-03-06\r\n");
    CClosingSigningRecords records(f.closing, f.board, "byra@exempel.se");
    const CSigningRefreshResult result = RefreshSigningStatus(service, records, true);
    EXPECT_EQ(service.asked, (std::vector<std::string>{"AR-1"}));
    // Counts the signers whose line was applied, here both.
    EXPECT_EQ(result.updated, 2);
    EXPECT_EQ(f.board.GetAt(0)->GetReportSignedDate().ToText(), "2025-03-04");
    // The status lines do not name a document; they apply to the one whose id was asked for, so
    // the minutes stay unsigned.
    EXPECT_EQ(f.board.GetAt(0)->GetMinutesSignStatus() == 4, false);
    // The only auditor has signed: the audit report is dated by it.
    EXPECT_EQ(f.closing.m_auditReportDate.ToText(), "2025-03-06");
}

TEST(SigningStatusRefresh, NothingWithoutLoginOrSentDocument)
{
    CSigningFixture f;
    CFakeStatus service(19, "anna@ab.se\tSigned\t2025-03-04\r\n");
    // An empty login address is enough to stop the refresh before a request, although both
    // documents are recorded as sent.
    CClosingSigningRecords noLogin(f.closing, f.board, "");
    RefreshSigningStatus(service, noLogin, true);
    EXPECT_TRUE(service.asked.empty());

    f.closing.m_signingSubmissions[0].Clear();
    f.closing.m_signingSubmissions[1].Clear();
    CClosingSigningRecords records(f.closing, f.board, "byra@exempel.se");
    RefreshSigningStatus(service, records, true);
    // The service object is the same as above, so the list must have stayed empty through both
    // refreshes.
    EXPECT_TRUE(service.asked.empty());
}
} // namespace
