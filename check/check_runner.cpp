/*
 * Runs the rules of a closing check section by section and gathers their findings in one
 * CCheckList. A section that applies adds its heading and then calls rule functions with facts
 * from the run context, so the order of the calls decides the order of the list and which finding
 * heads a chain. Facts the context does not have come as null pointers; the rules needing them are
 * skipped or, for the signature document, given an object that reports no document.
 * CountClosingCheckFindings runs the sections on a temporary list, applies the ready marks and
 * hands back only the numbers.
 */
#include "check/check_runner.h"

#include <memory>

#include "check/account_rules.h"
#include "check/action_rules.h"
#include "check/appendix_coverage_rules.h"
#include "check/appendix_rules.h"
#include "check/balance_rules.h"
#include "check/cash_flow_rules.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "check/note_rules.h"
#include "check/ready_marks.h"
#include "check/report_rules.h"
#include "check/template_rules.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/res_string.h"

namespace
{
// A document that is not there: the rules that read it add nothing.
class CNoSignatureDocument : public ISignatureDocument
{
public:
    bool HasDocument() const override { return false; }
    std::string GetValue(const std::string&, bool& found) const override
    {
        found = false;
        return std::string();
    }
    std::string GetLatestSignDate() const override { return std::string(); }
    std::string GetEarliestSignDate() const override { return std::string(); }
};

// Lets callers use the document without testing for null. The fallback is static because the
// returned reference must stay valid after the call; it holds no state, so all runs can share it.
const ISignatureDocument& DocumentOf(ICheckRunContext& context)
{
    static const CNoSignatureDocument none;
    const ISignatureDocument* document = context.SignatureDocument();
    return document ? *document : none;
}
} // namespace

void CCheckRunner::AddHeading(int titleId)
{
    m_list.AddCheck(std::make_unique<CHeaderCheck>(LoadResString(titleId)));
}

// With digitalOnly set and digital filing not chosen, the list stays empty, without even a
// heading. BuildRows puts findings under the nearest heading above them, so the place of a section
// in this sequence is also its place in the list.
void CCheckRunner::RunAllSections(bool digitalOnly)
{
    CheckDigitalFiling();
    if (digitalOnly)
        return;
    CheckChartOfAccounts();
    CheckAppendices();
    CheckBalanceAndIncome(true, true);
    CheckUncheckedAppendices();
    CheckAnnualReport();
    CheckClosingTransactions();
    CheckGeneralActions();
    CheckAnnualReportActions();
    CheckAppendixActions();
}

void CCheckRunner::CheckDigitalFiling()
{
    // Without digital filing the section adds nothing, not even its heading.
    if (!m_context.IsDigitalFilingChosen())
        return;
    AddHeading(check_text::kSectionDigitalFiling);
    const SBasicDataFacts basic = m_context.GetBasicData();
    CheckCompanyName(m_list, basic);
    CheckCompanyNameForReports(m_list, basic);
    CheckFiscalYearLength(m_list, basic);
    CheckFiscalYearDates(m_list, basic);
    const SSigningFacts signing = m_context.GetSigningFacts();
    const ISignatureDocument& document = DocumentOf(m_context);
    if (!m_context.IsReducedDigitalCheck())
    {
        CheckMeetingAfterClosingDate(m_list, signing);
        if (!m_context.IsReducedDigitalCheck())
        {
            CheckMeetingDateGiven(m_list, signing);
            CheckFilingAfterMeeting(m_list, signing);
        }
    }
    const SDigitalBasicFacts digital = m_context.GetDigitalBasicFacts();
    const IReportCollector* collector = m_context.ReportCollector();
    const SReportDocumentFacts documents = m_context.GetReportDocumentFacts();
    if (collector)
        CheckMandatoryDocuments(*collector, m_list, documents);
    CheckAdoptionCertificateSignatory(m_list, digital);
    CheckAdoptionCertificateDisposition(m_list, m_context.GetReportDataDoc(), documents);
    CheckUnfiledDocuments(m_list, m_context.GetReportDataDoc(), documents);
    CheckAnnualReportSignatory(m_list, digital);
    CheckAuditorSetting(m_list, digital);
    CheckAuditorDeviationText(document, m_list, signing);
    if (!m_context.IsReducedDigitalCheck())
    {
        if (collector)
        {
            // The closing date picks exactly one of the two signature rules. CheckAnnualReport
            // makes the same choice, so a change to the limit has to be made in both places.
            if (documents.closingBefore20240701)
                CheckSignaturePlaceAndDate(*collector, m_list, documents);
            else
                CheckSignatureDates(*collector, m_list);
            CheckAuditReportDate(*collector, m_list, documents);
        }
        CheckBoardSignedBeforeMeeting(document, m_list, signing);
        CheckBoardSignedAfterYearEnd(document, m_list, signing);
        if (!m_context.IsReducedDigitalCheck())
        {
            CheckMeetingNotBeforeAuditReport(document, m_list, signing);
            CheckAuditReportAfterYearEnd(document, m_list, signing);
            CheckContentDecidedDate(document, m_list, signing);
            CheckContentDecidedAfterYearEnd(document, m_list, signing);
        }
    }
    CheckStatementsHoldAmounts(m_list, m_context.BalanceFacts());
    CheckEndDateSupported(m_list, digital);
    CheckRegisteredOffice(m_list, digital);
    CheckLoginEmail(m_list, digital);
    CheckOrganisationNumbers(m_list, digital);
    if (collector)
    {
        CheckNoteDifferences(*collector, m_list, documents);
        CheckValuesToReview(*collector, m_list);
        CheckMissingColumnValues(*collector, m_list);
        CheckWrongDocuments(*collector, m_list);
    }
    const int regime = m_context.GetRegime();
    const int version = m_context.GetTemplateVersion();
    // Regime 3 gets this rule with any template; the last argument is true only for the digital
    // template in version 33.
    if (collector && regime == 3)
        CheckOtherProvisionsNote(*collector, m_list, true,
                                 DigitalTemplate() && version == 33);
    // Both versions get the cash flow rule in any regime, while the provision rule also needs
    // regime 3 and version 33. Regime 3 with version 21 thus gets only the first, as does regime 2
    // with version 33.
    if (collector && DigitalTemplate() && (version == 21 || version == 33))
    {
        CheckCashFlowRows(*collector, m_list, regime);
        if (regime == 3 && version == 33)
            CheckProvisionSpecification(*collector, m_list, regime);
    }
}

void CCheckRunner::CheckChartOfAccounts()
{
    // Added without conditions, so the heading is there even when neither rule finds anything;
    // BuildRows then shows no row for it, but the printout still prints the title.
    AddHeading(check_text::kSectionChartOfAccounts);
    CheckBaseAccountSides(m_list, m_context.AccountFacts());
    CheckAccountsMappedToBaseAccount(m_list, m_context.AccountFacts());
}

void CCheckRunner::CheckAppendices()
{
    AddHeading(check_text::kSectionAppendices);
    m_context.AddAppendixBlockChecks(m_list);
    const IAppendixRuleContext* blocks = m_context.AppendixRules();
    if (blocks)
        CheckPayrollTaxAppendixCount(&m_list, *blocks);
    if (const IMainAppendixFacts* appendices = m_context.MainAppendixFacts())
    {
        CheckBalanceRowsWithoutMainAppendix(m_list, *appendices);
        CheckIncomeRowsWithoutMainAppendix(m_list, *appendices);
        CheckPeriodisationFundAppendix(m_list, *appendices);
    }
    // This second test of the same pointer keeps the main appendix findings between the payroll
    // tax count and the remaining block rules; merging the two blocks would reorder the list.
    if (blocks)
    {
        CheckDeficitCarryForwardValues(m_list, *blocks);
        CheckTaxDebtAppendixCount(m_list, *blocks);
        CheckNewerSocialFeeAppendices(m_list, *blocks);
        CheckNewerPayrollTaxAppendices(m_list, *blocks);
    }
}

// The flags can limit the section to one statement, but some rules run whatever their values, and
// CheckYearResultAgrees runs only when both are set. A full run passes true for both.
void CCheckRunner::CheckBalanceAndIncome(bool balanceSheet, bool incomeStatement)
{
    AddHeading(check_text::kSectionBalanceAndIncome);
    CheckAccountsOnceInTemplates(m_list, balanceSheet, incomeStatement, m_context.AccountFacts());
    CheckAccountsInTemplates(m_list, m_context.AccountFacts());
    if (const IMainAppendixFacts* appendices = m_context.MainAppendixFacts())
        CheckMainAppendicesSameRow(m_list, *appendices);
    if (incomeStatement)
    {
        const SFunctionRemainderFacts functionFacts = m_context.GetFunctionRemainderFacts();
        CheckFunctionDividedRemainder(m_list, functionFacts);
        CheckFunctionDividedResult(m_list, functionFacts);
    }
    IBalanceCheckFacts& facts = m_context.BalanceFacts();
    CheckBalanceSheetTotals(balanceSheet, m_list, incomeStatement, facts);
    CheckResultAccountRow(m_list, facts);
    if (m_context.GetIncomeStatementLayout() != 1)
    {
        if (balanceSheet)
            CheckRowsWithAccountsAndSubrows(true, m_list);
        if (incomeStatement)
            CheckRowsWithAccountsAndSubrows(false, m_list);
    }
    if (balanceSheet)
        CheckHeadingIntervals(true, m_list);
    if (incomeStatement)
        CheckHeadingIntervals(false, m_list);
    if (balanceSheet)
        CheckResultBooked(m_list, facts);
    CheckBaseAccountOverlaps(m_list, balanceSheet, incomeStatement);
    // The digital K3 template gets no translation check here, and CheckAnnualReport likewise
    // returns before its own translation check for it.
    const bool k3Digital = m_context.GetRegime() == 3 && DigitalTemplate();
    if (!k3Digital && m_context.GetEnglishTranslation() == 1)
    {
        if (balanceSheet)
            CheckBrRrTemplateTranslation(m_list, BrRr().balanceSheet, true);
        if (incomeStatement)
        {
            // Each layout has its own source of texts: the template for 0, the function rows from
            // the context for 1 and a pair of texts for 2. Layout 2 in regime 2 gets no
            // translation check of the income statement.
            const int layout = m_context.GetIncomeStatementLayout();
            if (layout == 0)
                CheckBrRrTemplateTranslation(m_list, BrRr().incomeStatement, false);
            else if (layout == 1)
                CheckFunctionalRRTranslation(m_list, m_context.GetFunctionRowTexts());
            else if (layout == 2 && m_context.GetRegime() != 2)
            {
                std::string swedish, english;
                m_context.GetAbbreviatedTexts(swedish, english);
                CheckAbbreviatedRRTexts(m_list, swedish, english);
            }
        }
    }
    CheckAbbreviatedIncomeStatement(m_list, facts);
    if (balanceSheet)
    {
        if (incomeStatement)
            CheckYearResultAgrees(m_list, facts);
        CheckStatementRowSides(m_list, facts);
    }
}

void CCheckRunner::CheckUncheckedAppendices()
{
    AddHeading(check_text::kSectionUncheckedAppendices);
    if (const IAppendixRuleContext* blocks = m_context.AppendixRules())
        CheckAppendicesOutsideCheck(m_list, *blocks);
}

void CCheckRunner::CheckAnnualReport()
{
    AddHeading(check_text::kSectionAnnualReport);
    CReportDoc* report = m_context.GetReportDataDoc();
    // The note rules need both the facts and the report. The rules further down are passed the
    // report pointer without this test, so they have to cope with null themselves.
    if (INoteCheckFacts* notes = m_context.NoteFacts(); notes && report)
    {
        SNoteCheckSettings settings;
        settings.digitalFiling = m_context.IsDigitalFilingChosen();
        settings.regime = m_context.GetRegime();
        settings.digitalTemplate = DigitalTemplate();
        settings.templateVersion = m_context.GetTemplateVersion();
        settings.incomeStatementLayout = m_context.GetIncomeStatementLayout();
        CheckNotesAgainstBrRr(m_list, *report, settings, *notes);
        CheckNoteAmountsShown(m_list, *report, *notes);
        CheckEquityChangesReconcile(m_list, *report, *notes);
    }
    const SSigningFacts dates = m_context.GetSigningFacts();
    // The empty and validity tests come first, so DaysBetween sees only a real date and a missing
    // year end gives false. The limit itself counts: a year ending 31 January 2013 gives 0 days,
    // hence true.
    const bool from2013 = !dates.fiscalYearEnd.IsEmpty() && dates.fiscalYearEnd.IsValid() &&
                          CPDate::DaysBetween(dates.fiscalYearEnd, CPDateEx(2013, 1, 31)) >= 0;
    CheckTaxeringText(m_list, report, from2013);
    CheckResultDispositionInLiquidation(m_list, report, m_context.GetRegime(), DigitalTemplate(),
                                        m_context.HasLiquidator());
    // Collects accounts with a non-zero current amount that are loans by their own number or by
    // their base account. An account matched through its base account is still listed under its
    // own number.
    std::vector<int> loans;
    m_context.AccountFacts().ForEachAccount([&](const IAccountCheckFacts::SAccount& account) {
        if (account.currentNonZero &&
            (IsCreditInstitutionLoanAccount(account.number) || IsCreditInstitutionLoanAccount(account.baseAccount)))
            loans.push_back(account.number);
    });
    CheckPledgesForBankLoans(m_list, report, loans);
    CheckBusinessDescription(m_list, report);
    if (m_context.GetRegime() == 3)
        CheckK3CitedForItsYears(m_list, report, dates.fiscalYearEnd);
    if (m_context.GetRegime() == 3 && DigitalTemplate())
        return;
    if (m_context.GetEnglishTranslation() == 1)
        RunTranslationCheck(m_list, report);
    // Only regime 0, or a template that is not digital, goes on to the signature rules. Regime 2
    // with the digital template has had its translation check by now but stops here.
    if (m_context.GetRegime() != 0 && DigitalTemplate())
        return;
    const ISignatureDocument& document = DocumentOf(m_context);
    // Without a document the rules below that read only the collector are skipped too, even if the
    // context has a collector.
    if (!document.HasDocument())
        return;
    const SSigningFacts signing = m_context.GetSigningFacts();
    const IReportCollector* collector = m_context.ReportCollector();
    const SReportDocumentFacts documents = m_context.GetReportDocumentFacts();
    if (collector)
    {
        if (documents.closingBefore20240701)
            CheckSignaturePlaceAndDate(*collector, m_list, documents);
        else
            CheckSignatureDates(*collector, m_list);
    }
    CheckBoardSignedBeforeMeeting(document, m_list, signing);
    CheckBoardSignedAfterYearEnd(document, m_list, signing);
    CheckMeetingNotBeforeAuditReport(document, m_list, signing);
    CheckAuditReportAfterYearEnd(document, m_list, signing);
    CheckContentDecidedDate(document, m_list, signing);
    CheckContentDecidedAfterYearEnd(document, m_list, signing);
    CheckAuditorDeviationText(document, m_list, signing);
    if (collector)
        CheckAuditReportDate(*collector, m_list, documents);
}

void CCheckRunner::CheckClosingTransactions()
{
    AddHeading(check_text::kSectionClosingTransactions);
    CheckTransactionsBalance(m_list, m_context.BalanceFacts());
}

// This section and the next two read the same action facts; each puts its own heading before the
// one rule it runs.
void CCheckRunner::CheckGeneralActions()
{
    AddHeading(check_text::kSectionGeneralActions);
    CheckGeneralActionsChosen(m_list, m_context.ActionFacts());
}

void CCheckRunner::CheckAnnualReportActions()
{
    AddHeading(check_text::kSectionAnnualReportActions);
    CheckAnnualReportActionsChosen(m_list, m_context.ActionFacts());
}

void CCheckRunner::CheckAppendixActions()
{
    AddHeading(check_text::kSectionAppendixActions);
    CheckAppendixActionsChosen(m_list, m_context.ActionFacts());
}

int CountClosingCheckFindings(ICheckRunContext& context, const CReadyMarks& marks, bool digitalOnly, int& errors,
                              int& warnings)
{
    CCheckList list;
    CCheckRunner(context, list).RunAllSections(digitalOnly);
    // The marks need the findings to exist and must be set before the count, which leaves out
    // findings marked ready: two errors and three warnings, with one warning marked, give errors
    // 2, warnings 2 and the result 4.
    marks.ApplyTo(list);
    return list.CountErrorsAndWarnings(errors, warnings);
}
