/*
 * Runs the check sections through CCheckRunner over a test context and compares the resulting list
 * as an outline of headings and findings. The context owns the fact objects and hands out
 * references to them, so a test sets their fields first and then starts the run. Without changes
 * the facts give few findings, which lets a full run be compared line by line. The argument of
 * RunAllSections separates the ordinary sections from the digital filing section.
 */
#include "check/check_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "check/account_rules.h"
#include "check/action_rules.h"
#include "check/balance_rules.h"
#include "check/check.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
// Equal totals, no rounding differences and no transactions keep the balance rules quiet, so a
// finding there can be traced to what the test sets in result.
class CQuietFacts : public IBalanceCheckFacts
{
public:
    SBalanceSheetTotals GetBalanceSheetTotals() override { return {CNum2(5), CNum2(5), CNum2(5), CNum2(5)}; }
    SRoundingDifferences GetBalanceSheetRoundingDifferences() override { return {}; }
    // hasRow is an output: the answer is that the row exists and has no difference to place.
    SRoundingDifferences GetIncomeStatementRoundingDifferences(bool, bool& hasRow) override
    {
        hasRow = true;
        return {};
    }
    SRoundingDifferences GetFunctionDividedRoundingDifferences() override { return {}; }
    int GetRoundingPlacement(ERoundingPlacement) const override { return -1; }
    int GetIncomeStatementLayout() const override { return 0; }
    int GetRegime() const override { return 2; }
    bool IsLargerCompany() const override { return false; }
    CNum2 GetYearResult() override { return result; }
    void ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>&) override {}
    CNum2 result = CNum2(0);
};

// Visits account 1930 in each run despite the class name, and then whatever a test has put in
// more.
class CNoAccounts : public IAccountCheckFacts
{
public:
    void ForEachTemplateAccountRow(bool, const std::function<void(const std::string&, int)>&) override {}
    void ForEachAccount(const std::function<void(const SAccount&)>& visit) override
    {
        visit({1930, "Bank", 0, true}); // a balance without a base account
        for (const SAccount& account : more)
            visit(account);
    }
    std::vector<SAccount> more;
    // Accepts any number, so 1930 is reported for its base account 0 and not for an unusable one.
    bool IsUsableBaseAccount(int) const override { return true; }
};

// The counts decide two sections of the full run: 0 general actions gives "Kontroll ej vald",
// while 1 annual report action leaves that heading without a finding. No appendix is visited,
// which gives the appendix section the same message.
class CActions : public IActionCheckFacts
{
public:
    bool IsStandAlone() const override { return standAlone; }
    int GetGeneralActionCount() const override { return 0; }
    int GetAnnualReportActionCount() const override { return 1; }
    void ForEachShownMainAppendix(const std::function<void(int)>&) const override {}
    bool standAlone = false;
};

// Several sources are null or empty by default, and the runner has to cope with that: with no
// report document the full run still writes the "Årsredovisningen" heading, just with nothing
// under it.
class CContext : public ICheckRunContext
{
public:
    IAccountCheckFacts& AccountFacts() override { return accounts; }
    const IActionCheckFacts& ActionFacts() override { return actions; }
    // Fields not set here keep their defaults. The digital run therefore reports a missing company
    // name even though reportCompanyName is filled in.
    SBasicDataFacts GetBasicData() const override
    {
        SBasicDataFacts facts;
        facts.digitalFiling = digital;
        facts.reportCompanyName = "Exempel AB";
        facts.yearStart[0] = CPDateEx(2025, 1, 1);
        facts.yearEnd[0] = CPDateEx(2025, 12, 31);
        return facts;
    }
    SSigningFacts GetSigningFacts() const override
    {
        SSigningFacts facts;
        facts.digitalFiling = digital;
        return facts;
    }
    SDigitalBasicFacts GetDigitalBasicFacts() const override
    {
        SDigitalBasicFacts facts;
        facts.digitalFiling = false; // these rules are tested on their own
        return facts;
    }
    SFunctionRemainderFacts GetFunctionRemainderFacts() override { return {}; }
    CReportDoc* GetReportDataDoc() override { return report; }
    std::vector<std::string> GetFunctionRowTexts() override { return {}; }
    void GetAbbreviatedTexts(std::string&, std::string&) const override {}
    bool HasLiquidator() const override { return false; }
    const IReportCollector* ReportCollector() override { return nullptr; }
    SReportDocumentFacts GetReportDocumentFacts() const override { return {}; }
    const ISignatureDocument* SignatureDocument() override { return nullptr; }
    const IMainAppendixFacts* MainAppendixFacts() override { return nullptr; }
    const IAppendixRuleContext* AppendixRules() override { return nullptr; }
    // Returned by reference from the getters above, so the context must outlive the runner that
    // uses it.
    CNoAccounts accounts;
    CActions actions;
    bool IsDigitalFilingChosen() const override { return digital; }
    int GetRegime() const override { return regime; }
    bool IsDigitalTemplateInUse() const override { return digitalTemplate; }
    int GetTemplateVersion() const override { return 21; }
    int GetIncomeStatementLayout() const override { return 0; }
    int GetEnglishTranslation() const override { return 0; }
    bool IsReducedDigitalCheck() const override { return false; }
    // Lets the context add a finding in the middle of a run. It appears as "- Block" directly
    // under "Tamrellsbilagor", which shows that the runner calls this between that heading and the
    // next. The numbers 31, 1 and 0 are block type, block number and cell.
    void AddAppendixBlockChecks(CCheckList& list) override
    {
        list.AddCheck(std::make_unique<CBilageCheck>(kCheckWarning, 3, "\tBlock", "", 0, 31, 1, 0, -1));
    }
    IBalanceCheckFacts& BalanceFacts() override { return facts; }

    CReportDoc* report = nullptr;
    bool digital = false;
    int regime = 2;
    bool digitalTemplate = false;
    CQuietFacts facts;
};

// A heading is shown by its field 0 and a finding by field 1 with "- " before it, so "\tBlock"
// becomes "- Block". GetNext is not followed: a chain counts as one line, that of its first
// finding.
std::vector<std::string> Outline(const CCheckList& list)
{
    std::vector<std::string> outline;
    for (int i = 0; i < list.GetSize(); ++i)
        outline.push_back(list.GetAt(i)->IsHeader() ? list.GetAt(i)->GetReferenceField(0)
                                                    : "- " + list.GetAt(i)->GetReferenceField(1));
    return outline;
}
} // namespace

TEST(CheckRunner, AFullRunHasTheNineHeadingsInOrderWithTheFindingsUnderThem)
{
    CContext context;
    // The four totals are all 5, yet with a year's result of 100 the run reports that the sheet
    // does not balance and asks for the result to be booked.
    context.facts.result = CNum2(100);
    CCheckList list;
    CCheckRunner(context, list).RunAllSections(false);
    // Sections without findings keep their headings, so a heading may be followed directly by the
    // next one.
    const std::vector<std::string> expected = {
        "Kontoplan",
        "- Konton med saldon som inte är kopplade till något baskonto",
        "Tamrellsbilagor",
        "- Block",
        "Balans- och resultaträkningen",
        "- Balansräkningens tillgångs- och skuldsida balanserar inte. Boka upp resultatet.",
        "Bilagor som inte kontrolleras",
        "Årsredovisningen",
        "Tamrellstransaktion",
        "Generella åtgärder, Reko/Rex",
        "- Kontroll ej vald",
        "Åtgärder årsredovisning, Reko/Rex",
        "Åtgärder tamrellsbilagor",
        "- Kontroll ej vald",
    };
    EXPECT_EQ(Outline(list), expected);
}

TEST(CheckRunner, TheDigitalSectionRunsOnlyWhenDigitalFilingIsChosen)
{
    CContext context;
    CCheckList list;
    // True asks for the digital section alone: none of the nine ordinary headings appear, here or
    // in the second run.
    CCheckRunner(context, list).RunAllSections(true);
    EXPECT_EQ(list.GetSize(), 0) << "not even the heading";
    EXPECT_TRUE(list.HasOnlyHeaders());

    // The same list is used again, which works because the first run left it empty.
    context.digital = true;
    context.regime = 0;
    context.digitalTemplate = true;
    CCheckRunner(context, list).RunAllSections(true);
    EXPECT_EQ(Outline(list), (std::vector<std::string>{"Digital inlämning",
                                                       "- Grunduppgifter - Företagsnamn måste vara angivet.",
                                                       "- Grunduppgifter årsredovisning - Datum för årsstämma saknas."}));
    EXPECT_TRUE(context.digitalTemplate) << "the check only reads the digital-template mark";
}

// A bank loan with a balance at the year's end and a report without pledged
// assets: a warning under the annual report's heading. A loan paid off
// during the year (no balance after the closing) gives none.
TEST(CheckRunner, ABankLoanWithoutPledgesIsWarnedUnderTheAnnualReport)
{
    // The context keeps a plain pointer to the report, so the report is declared first and
    // destroyed last.
    CReportDoc report("d");
    auto notes = std::make_unique<CReportRub>("Noter");
    // Set before the move, since notes is null once AppendHeading has taken the heading.
    notes->m_level = 1;
    report.AppendHeading(std::move(notes));
    CContext context;
    context.report = &report;
    // The two loans have the same flags except the last one, which is false for the loan paid off.
    context.accounts.more = {{2350, "Banklån", 2350, true, true}, {2330, "Checkräkningskredit", 2330, true, false}};
    CCheckList list;
    CCheckRunner(context, list).RunAllSections(false);
    const std::vector<std::string> outline = Outline(list);
    // Both assertions are needed before heading + 1 is read: the heading must exist and must not
    // be the last line.
    const auto heading = std::find(outline.begin(), outline.end(), "Årsredovisningen");
    ASSERT_NE(heading, outline.end());
    ASSERT_NE(heading + 1, outline.end());
    EXPECT_EQ(*(heading + 1), "- Årsredovisning - Ställda säkerheter saknas");
    // The search includes the closing parenthesis, so it would fail if the text named another
    // account after 2350.
    bool named = false;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i)->GetText().find("konto 2350)") != std::string::npos)
            named = true;
    EXPECT_TRUE(named) << "the text names the loan with a balance, not the one paid off";
}
