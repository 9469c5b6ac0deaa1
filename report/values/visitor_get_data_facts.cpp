/*
 * Collects the values a submission needs from the closing, the board list and the report document
 * into one SSubmissionFacts. SubmissionFactsOf drives the work: it turns dates into text, copies
 * the signers, fills the certificate block through the smaller functions, which can also be called
 * alone, and lets the installed source add the statement rows last. That source and the table
 * column rule sit in function-local statics shared by the whole program, so a later Set call
 * replaces the earlier one.
 */
#include "report/values/visitor_get_data_facts.h"

#include <vector>

#include "closing/bokf_data.h"
#include "closing/element_id_check.h"
#include "company/styrelse_kontakt.h"
#include "report/ctrl/report_closing_link.h"
#include "report/model/rubrik_finder.h"
#include "report/values/konto_buf.h"
#include "util/value/date.h"

namespace
{
// The annual report's lock stamp among the closing's stamps: the user who
// locked it, then the date.
constexpr int kReportLockDateStamp = 3;

std::string DateText(const CPDate& date)
{
    // An unset date becomes empty text, so the text fields of the facts show a missing date by
    // being empty.
    return date.HasValue() ? date.ToText() : std::string();
}

std::string RoleOf(const CStyrelseKontakt& person)
{
    // The test for managing director comes first, so a person who also has another report role is
    // still shown as managing director.
    if (person.HasRoll(kRollManagingDirector))
        return "Verkställande direktör";
    return GetArRollText(person.GetArRoll(), true);
}

SSubmissionSigner SignerOf(const CStyrelseKontakt& person)
{
    SSubmissionSigner signer;
    signer.firstName = person.GetFirstName();
    signer.lastName = person.GetLastName();
    signer.role = RoleOf(person);
    signer.date = DateText(person.GetReportSignedDate());
    signer.principalAuditor = person.HasRoll(kRollPrincipalAuditor);
    return signer;
}
std::function<void(SSubmissionFacts&)>& StatementRowFactsSource()
{
    // Built on the first call, so a source can be installed during start-up without depending on
    // the order in which other statics are constructed.
    static std::function<void(SSubmissionFacts&)> source;
    return source;
}

STableColumnRule& TableColumnRule()
{
    static STableColumnRule rule;
    return rule;
}
} // namespace

void SetTableColumnRule(STableColumnRule rule)
{
    TableColumnRule() = std::move(rule);
}

const STableColumnRule& GetTableColumnRule()
{
    return TableColumnRule();
}

void SetStatementRowFactsSource(std::function<void(SSubmissionFacts&)> source)
{
    StatementRowFactsSource() = std::move(source);
}

CNum2 GetProfitCarriedForward(const CKontoHanterare* accounts)
{
    // The retained profit or loss and the year's result on their base
    // accounts, signs as booked: a credit balance is a profit.
    CKontoBuf buffer(accounts);
    buffer.Fill();
    CNum2 booked;
    // When no amount is found the value goes back without the change of sign; SubmissionFactsOf
    // tests it with IsValue() before using it.
    if (!buffer.GetTermAmount("B!2091,2093..2095,2097..2099", booked, 0))
        return booked;
    // A booked credit of -150 comes back as 150, a profit; a booked debit of 40 comes back as -40,
    // a loss.
    return -booked;
}

bool ReportHasIncomeStatement(const CBokfData& closing)
{
    // The cast gives null both for a null hook and for a hook of another type, so a closing
    // without a report ends in false.
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    CReportDoc* data = link ? link->Ctrl().GetDataDoc() : nullptr;
    if (!data)
        return false;
    CRepVisitorRubrikFinder finder(closing.m_incomeStatementForm.GetValue());
    finder.VisitDoc(*data);
    return finder.HasIncomeStatement();
}

std::string ReportLockDateText(const CBokfData& closing)
{
    // The lock flag is tested before the stamp, so stamp text that remains on an unlocked closing
    // gives no date.
    if (closing.m_reportLocked.GetValue() != 1)
        return std::string();
    // The stamp of the report's lock: the user, then the date.
    CPDate date(EDateInit::Unset);
    const std::string& text = closing.m_stamps[kReportLockDateStamp].Text();
    // A missing stamp, one that does not parse and one that parses to an unset date all end in
    // empty text.
    if (text.empty() || !date.Parse(text, kDateRangeFull) || !date.HasValue())
        return std::string();
    return date.ToText(2, '-');
}

SSubmissionFacts SubmissionFactsOf(const CBokfData& closing, const CStyrelseKontaktLista& board)
{
    SSubmissionFacts facts;
    for (int k = 0; k < 4 && k < CBaseBokfData::kYears; ++k)
    {
        facts.periodStart[k] = DateText(closing.m_yearStart[k]);
        facts.periodEnd[k] = DateText(closing.m_yearEnd[k]);
    }
    CPDate today;
    today.SetToday();
    facts.today = today.ToText();
    // The limit is compared as text, which relies on ToText writing year, month and day in that
    // order with leading zeros: "2024-06-30" gives false and "2024-07-01" gives true. A closing
    // without a year end counts as true.
    facts.closingFrom20240701 = !closing.m_yearEnd[0].HasValue() || facts.periodEnd[0] >= "2024-07-01";
    facts.hasLiquidator = board.HasLiquidator();
    facts.hasManagingDirector = board.FindByRoll(kRollManagingDirector) != nullptr;
    facts.hasAuditor = closing.m_hasAuditor.GetValue() == 1;
    facts.auditFirmSetting = closing.m_auditorChoice.GetValue();
    facts.auditFirmName = closing.m_auditFirm.Text();
    facts.auditReportDate = DateText(closing.m_auditReportDate);
    facts.auditRemark = closing.m_deviationText;

    std::vector<unsigned> ids;
    board.CollectBoardSignerIds(ids);
    // An id that FindById does not know is skipped, so the list can be shorter than the ids.
    for (const unsigned id : ids)
        if (const CStyrelseKontakt* person = board.FindById(static_cast<int>(id)))
            facts.representatives.push_back(SignerOf(*person));
    // The vector is used twice; clearing it keeps the board signers' ids from being listed among
    // the auditors.
    ids.clear();
    board.GetSignerIds(ids, facts.auditFirmSetting == 1);
    for (const unsigned id : ids)
        if (const CStyrelseKontakt* person = board.FindById(static_cast<int>(id)))
            facts.auditors.push_back(SignerOf(*person));
    facts.auditorsSingular = facts.auditors.size() == 1 && facts.auditFirmSetting != 1;
    if (!facts.hasAuditor)
        facts.auditors.clear();

    SCertificateFacts& certificate = facts.certificate;
    certificate.meetingDate = DateText(closing.m_meetingDate);
    certificate.digitalFiling = closing.IsDigitalFilingChosen();
    certificate.reportLocked = closing.m_reportLocked.GetValue() == 1;
    certificate.lockDate = ReportLockDateText(closing);
    certificate.today = facts.today;
    // The decision sentence follows the sign of the profit carried forward;
    // a report without an income statement certifies its balance sheet alone.
    const CNum2 carriedForward = GetProfitCarriedForward();
    // A missing amount and an amount of zero both give 0; 250 gives 1 and -250 gives -1. IsValue()
    // is tested first, so the comparisons never see a missing amount.
    certificate.profitSign = !carriedForward.IsValue() || carriedForward == CNum2(0) ? 0
                             : carriedForward > CNum2(0)                            ? 1
                                                                                     : -1;
    certificate.hasIncomeStatement = ReportHasIncomeStatement(closing);
    if (const CStyrelseKontakt* signer = board.FindSignsCertificate())
    {
        certificate.hasSigner = true;
        certificate.signerFirstName = signer->GetFirstName();
        certificate.signerLastName = signer->GetLastName();
        certificate.signerIsManagingDirector = signer->HasRoll(kRollManagingDirector);
        certificate.signerRole = signer->GetArRoll();
        certificate.signerPersonalNumber = signer->GetPersonalIdNumberText();
        certificate.signerEmail = signer->GetEmail();
    }
    facts.isTemplateHeading = [](const std::string& elementName, const std::string& headingText) {
        return ElementIdMatchesHeading(elementName, headingText);
    };
    // This points at the report's own field manager, so the facts must not be used after that
    // report has been replaced or destroyed.
    if (auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report))
        facts.fields = &link->Ctrl().GetFieldManager();
    // The source runs last, so it receives facts whose periods, signers and certificate are
    // already filled in.
    if (StatementRowFactsSource())
        StatementRowFactsSource()(facts);
    return facts;
}
