/*
 * Checks who signs an annual report, with which titles and dates, and how those answers reach the
 * signature table and the certificate. The fixture fills one board and one closing, and the object
 * under test reads both live, so a test changes a role, a setting or the open flag and asks again.
 * Signers and auditors come from the same board list and are told apart by report role. Writes go
 * the other way: an accepted date or text lands in the board or the closing and marks the closing
 * as modified.
 */
#include "report/editor/company_signature_data.h"

#include <memory>

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "company/styrelse_kontakt.h"

namespace
{
// Signing is on by default, so a test person is left out only when signs is passed as 0. That mark
// alone does not make a board signer; the report role counts too.
std::unique_ptr<CStyrelseKontakt> Person(const std::string& first, const std::string& last, int arRole, int signs = 1)
{
    auto p = std::make_unique<CStyrelseKontakt>();
    p->SetFirstName(first);
    p->SetLastName(last);
    p->SetArRoll(arRole);
    p->SetSignsAnnualReport(signs);
    return p;
}

struct CSignatureFixture : ::testing::Test
{
    // The lambda reads closingOpen each time it is called, so a test can close the closing after
    // construction and the next question to data already sees a null pointer.
    CSignatureFixture() : data(board, [this] { return closingOpen ? &closing : nullptr; })
    {
        auto chair = Person("Anna", "Berg", 1);
        // Anna holds two positions, the report role 1 and managing director, which is what gives
        // her the combined title "VD, Styrelseordförande".
        chair->SetRoll(kRollManagingDirector, 1);
        chair->SetReportSignedDate("2025-03-14");
        board.Add(std::move(chair), false);
        board.Add(Person("Bo", "Ek", 2), false);
        board.Add(Person("Cia", "Ås", 2, 0), false); // does not sign
        board.Add(Person("Dan", "Lind", 6), false);
        // Eva is added after Dan on purpose: only then does putting the principal auditor first
        // differ from plain list order.
        auto principal = Person("Eva", "Holm", 5);
        principal->SetRoll(kRollPrincipalAuditor, 1);
        board.Add(std::move(principal), false);
        closing.m_hasAuditor = 1;
        closing.m_auditorChoice = 1;
        closing.m_auditFirm = "Revisionsbyrån AB";
        closing.m_yearStart[0].SetFromDate(CPDate(2024, 7, 1));
        // Clears the mark after the setup, so that a later IsModified() tells of the call being
        // tested and not of the assignments above.
        closing.SetModified(false);
    }

    // Members are built in declaration order and destroyed in reverse. data must stay last, since
    // it works on board and its lambda reads closing and closingOpen.
    CStyrelseKontaktLista board;
    CBokfData closing;
    bool closingOpen = true;
    CCompanySignatureData data;
};
} // namespace

TEST_F(CSignatureFixture, BoardSignersWithTitlesAndDates)
{
    const auto signers = data.GetSigners(false);
    // Two of five remain: Cia is marked as not signing, while Dan and Eva are marked as signing
    // but have the roles 6 and 5, which place them among the auditors.
    ASSERT_EQ(signers.size(), 2u);
    EXPECT_EQ(signers[0].name, "Anna Berg");
    EXPECT_EQ(signers[0].title, "VD, Styrelseordförande");
    EXPECT_EQ(signers[0].signing, "2025-03-14");
    EXPECT_EQ(signers[1].name, "Bo Ek");
    EXPECT_EQ(signers[1].title, "Styrelseledamot");
    EXPECT_EQ(signers[1].signing, "");
    // The argument picks the language of the title: true gives English, false Swedish.
    EXPECT_EQ(data.GetSigners(true)[1].title, "Board member");
}

TEST_F(CSignatureFixture, AuditorsFollowTheAuditorSettingAndFirm)
{
    // A firm: the principal auditor first, the firm's name shown, no dates.
    auto auditors = data.GetAuditors(false);
    // The board lists Dan before Eva. With the firm setting the principal auditor moves to the
    // front, so the order here is the reverse of the list.
    ASSERT_EQ(auditors.size(), 2u);
    EXPECT_EQ(auditors[0].name, "Eva Holm");
    EXPECT_EQ(auditors[0].title, "Huvudansvarig revisor, Auktoriserad revisor");
    EXPECT_EQ(auditors[1].name, "Dan Lind");
    EXPECT_EQ(auditors[0].signing, "");
    EXPECT_TRUE(data.IsAuditFirm());
    EXPECT_EQ(data.GetAuditFirmName(), "Revisionsbyrån AB");

    // Auditors chosen as persons: the list order, no firm name.
    closing.m_auditorChoice = 2;
    auditors = data.GetAuditors(false);
    ASSERT_EQ(auditors.size(), 2u);
    EXPECT_EQ(auditors[0].name, "Dan Lind");
    EXPECT_EQ(data.GetAuditFirmName(), "");

    // No auditor: none shown whoever is listed.
    closing.m_hasAuditor = 0;
    EXPECT_EQ(data.GetAuditorSetting(), 0);
    EXPECT_TRUE(data.GetAuditors(false).empty());
}

TEST_F(CSignatureFixture, ClosingDateRuleAroundJuly2024)
{
    // The limit is inclusive and looks at the first day of the year: 30 June 2024 is outside, 1
    // July 2024 is the first day inside.
    struct
    {
        CPDate start;
        bool from;
    } cases[] = {{CPDate(2024, 6, 30), false}, {CPDate(2024, 7, 1), true}, {CPDate(2025, 1, 1), true}};
    for (const auto& c : cases)
    {
        closing.m_yearStart[0].SetFromDate(c.start);
        EXPECT_EQ(data.IsDatedFromJuly2024(), c.from) << c.start.ToText();
    }
}

TEST_F(CSignatureFixture, StoresDatesAndTextsAndMarksTheClosingChanged)
{
    // The index counts signers, not board members or ids. Index 1 is Bo, the second member added,
    // whose id is 2.
    EXPECT_TRUE(data.SetSignerDate(1, "2025-04-02"));
    EXPECT_EQ(board.FindById(2)->GetReportSignedDate().ToText(), "2025-04-02");
    EXPECT_TRUE(closing.IsModified());

    // The mark is reset so that the refused calls below can be shown to leave it alone. A month 13
    // is rejected and Bo keeps his earlier date.
    closing.SetModified(false);
    EXPECT_FALSE(data.SetSignerDate(1, "2025-13-40"));
    EXPECT_FALSE(data.SetSignerDate(2, "2025-04-02")); // only two signers
    EXPECT_EQ(board.FindById(2)->GetReportSignedDate().ToText(), "2025-04-02");
    EXPECT_FALSE(closing.IsModified());

    EXPECT_FALSE(data.SetAuditReportDate("i morgon"));
    EXPECT_EQ(data.GetAuditReportDate(), "");
    EXPECT_TRUE(data.SetAuditReportDate("2025-04-20"));
    EXPECT_EQ(data.GetAuditReportDate(), "2025-04-20");
    EXPECT_TRUE(closing.IsModified());

    closing.SetModified(false);
    data.SetDeviationText("Vi har i denna avstyrkt att resultaträkningen fastställs.");
    EXPECT_EQ(closing.m_deviationText, "Vi har i denna avstyrkt att resultaträkningen fastställs.");
    EXPECT_TRUE(closing.IsModified());
}

TEST_F(CSignatureFixture, NoOpenClosingShowsAndStoresNothing)
{
    // The board is still full here, so the empty answers come from the missing closing alone.
    closingOpen = false;
    EXPECT_TRUE(data.GetSigners(false).empty());
    EXPECT_TRUE(data.GetAuditors(false).empty());
    EXPECT_FALSE(data.SetSignerDate(0, "2025-04-02"));
    EXPECT_FALSE(data.SetAuditReportDate("2025-04-20"));
    EXPECT_EQ(data.GetDeviationText(), "");
}

TEST_F(CSignatureFixture, SignatureTableShowsTheBoard)
{
    // Two signers: P(2) = 3, so f = 13; two auditors with a firm: F = 16,
    // e = 16, g = 23.
    CSignatureTable table(data, 4, "Underskrifter");
    EXPECT_EQ(table.StatementRow(), 13);
    EXPECT_EQ(table.FirmRow(), 16);
    EXPECT_EQ(table.LastRow(), 23);
    // This callback answers every cell with an empty string, so the texts expected below must come
    // from the table itself.
    auto own = [](int, int) { return std::string(); };
    // Signers stand side by side: the first has its name in column 0 and date in column 1, the
    // second starts at column 2, and the title is one row below the name.
    EXPECT_EQ(table.GetCellText(6, 0, false, own), "Anna Berg");
    EXPECT_EQ(table.GetCellText(6, 1, false, own), "2025-03-14");
    EXPECT_EQ(table.GetCellText(6, 2, false, own), "Bo Ek");
    EXPECT_EQ(table.GetCellText(7, 2, false, own), "Styrelseledamot");
    EXPECT_EQ(table.GetCellText(16, 0, false, own), "Revisionsbyrån AB");
    EXPECT_EQ(table.GetCellText(17, 0, false, own), "Eva Holm");
}

// The certificate is signed by the first member marked to sign it: the
// managing director as such, a board member by the report role; the date is
// the locked report's lock date.
TEST_F(CSignatureFixture, TheCertificateSignerIsTheMarkedMemberWithTheLockDate)
{
    // With nobody marked the result is an empty member rather than an error.
    EXPECT_EQ(data.GetCertificateSigner(false).firstName, "");
    board.GetAt(1)->SetRoll(kRollSignsCertificate, 1);
    const auto member = data.GetCertificateSigner(false);
    EXPECT_EQ(member.firstName + " " + member.lastName, "Bo Ek");
    EXPECT_EQ(member.role, "Styrelseledamot");
    EXPECT_EQ(data.GetCertificateSigner(true).role, "Board member");
    board.GetAt(1)->SetRoll(kRollSignsCertificate, 0);
    board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
    // The certificate spells out the managing director's title and drops the chair role, unlike
    // the "VD, Styrelseordförande" of the signer list.
    EXPECT_EQ(data.GetCertificateSigner(false).role, "Verkställande direktör");

    EXPECT_EQ(data.GetCertificateDate(), "");
    closing.m_stamps[2] = "anna";
    closing.m_stamps[3] = "2025-04-02";
    EXPECT_EQ(data.GetCertificateDate(), "") << "the report is not locked";
    // The stamp alone is not enough: the date in m_stamps[3] is given out only once the lock flag
    // is set as well.
    closing.m_reportLocked = 1;
    EXPECT_EQ(data.GetCertificateDate(), "2025-04-02");
}
