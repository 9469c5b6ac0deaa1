/*
 * Runs the date checks against a hand-filled signature document and a set of filing facts, and
 * counts the findings that come back. The tests start from facts whose dates follow one another
 * properly, then move one date to a limit and one day past it to pin down on which side the limit
 * day falls. The rule lambdas capture the document and the facts by reference, so a value assigned
 * between two expectations is what the next run sees. State carries over within a test, which
 * makes the order of the assignments matter.
 */
#include "check/date_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "check/check.h"

namespace
{
class CDocument : public ISignatureDocument
{
public:
    bool HasDocument() const override { return present; }
    // Sets found on both paths, so a caller can tell an absent element from one that is present
    // but empty. The deviation test rests on that difference: absent gives 0 findings, an empty
    // string gives 1.
    std::string GetValue(const std::string& name, bool& found) const override
    {
        const auto it = values.find(name);
        found = it != values.end();
        return found ? it->second : std::string();
    }
    std::string GetLatestSignDate() const override { return latest; }
    std::string GetEarliestSignDate() const override { return earliest; }

    bool present = true;
    std::map<std::string, std::string> values;
    std::string latest, earliest;
};

// The dates run in order: year end 2024-12-31, audit report 2025-04-10, meeting 2025-05-20, today
// 2025-06-01. A test can therefore break one relation by replacing one date.
SSigningFacts Facts()
{
    SSigningFacts facts;
    facts.fiscalYearEnd = CPDateEx(2024, 12, 31);
    facts.closingDate = CPDateEx(2024, 12, 31);
    facts.meetingDate = CPDateEx(2025, 5, 20);
    facts.auditReportDate = CPDateEx(2025, 4, 10);
    facts.today = CPDateEx(2025, 6, 1);
    facts.hasAuditor = 1;
    facts.digitalFiling = true;
    facts.closingFrom20240701 = true;
    return facts;
}

// Gives the rule a fresh list, so findings of an earlier call cannot be counted again. Findings
// hang in chains inside the list's entries, hence the inner walk over GetNext; GetSize alone would
// miss the chained ones.
template <class Rule> int Findings(Rule rule)
{
    CCheckList list;
    rule(list);
    int count = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            ++count;
    return count;
}
} // namespace

TEST(DateRules, TheBoardSignsAfterTheYearAndBeforeTheMeeting)
{
    CDocument document;
    SSigningFacts facts = Facts();
    const auto before = [&](CCheckList& l) { CheckBoardSignedBeforeMeeting(document, l, facts); };
    const auto after = [&](CCheckList& l) { CheckBoardSignedAfterYearEnd(document, l, facts); };
    document.latest = "2025-05-20";
    EXPECT_EQ(Findings(before), 0) << "on the meeting day";
    document.latest = "2025-05-21 10:00";
    EXPECT_EQ(Findings(before), 1);
    // The first signature must fall strictly after the year: 2024-12-31 gives a finding,
    // 2025-01-01 does not.
    document.earliest = "2024-12-31";
    EXPECT_EQ(Findings(after), 1) << "on the last day of the year";
    document.earliest = "2025-01-01";
    EXPECT_EQ(Findings(after), 0);
    document.present = false;
    // This date lies before the year end and would be a finding if a document existed, so the zero
    // comes from the missing document.
    document.earliest = "2024-06-01";
    EXPECT_EQ(Findings(after), 0) << "no signatures document";
}

TEST(DateRules, TheAuditReportComesBetweenTheYearEndAndTheMeeting)
{
    CDocument document;
    SSigningFacts facts = Facts();
    const auto meeting = [&](CCheckList& l) { CheckMeetingNotBeforeAuditReport(document, l, facts); };
    const auto yearEnd = [&](CCheckList& l) { CheckAuditReportAfterYearEnd(document, l, facts); };
    facts.auditReportDate = CPDateEx(2025, 5, 20);
    EXPECT_EQ(Findings(meeting), 0) << "a meeting on the day of the audit report";
    facts.auditReportDate = CPDateEx(2025, 5, 21);
    // A list of its own, because the wording is compared here and not just the count. The text
    // names the meeting date first, then the audit report's.
    CCheckList list;
    CheckMeetingNotBeforeAuditReport(document, list, facts);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0)->GetText(),
              "Datum för årsstämma/bolagsstämma (2025-05-20) får inte vara före revisionsberättelsens datering (2025-05-21).");
    // The limit is looser than for the board: an audit report dated on the year's last day passes,
    // and the day before is the first to fail.
    facts.auditReportDate = CPDateEx(2024, 12, 31);
    EXPECT_EQ(Findings(yearEnd), 0) << "on the last day of the year";
    facts.auditReportDate = CPDateEx(2024, 12, 30);
    EXPECT_EQ(Findings(yearEnd), 1);
    // The report date is still 2024-12-30, which gave a finding just above.
    facts.hasAuditor = 0;
    EXPECT_EQ(Findings(yearEnd) + Findings(meeting), 0) << "no auditor, no audit-report rule";
}

TEST(DateRules, TheDateTheContentWasDecided)
{
    CDocument document;
    SSigningFacts facts = Facts();
    document.earliest = "2025-03-01";
    const auto decided = [&](CCheckList& l) { CheckContentDecidedDate(document, l, facts); };
    const auto yearEnd = [&](CCheckList& l) { CheckContentDecidedAfterYearEnd(document, l, facts); };
    EXPECT_EQ(Findings(decided), 1) << "missing";
    // A missing date is reported by one rule; the year-end rule stays quiet, so one gap does not
    // give two findings.
    EXPECT_EQ(Findings(yearEnd), 0) << "nothing to compare";
    document.values["UndertecknandeArsredovisningDatum"] = "2025-03-01";
    EXPECT_EQ(Findings(decided), 0) << "on the day of the first signature";
    // The first signature is dated 2025-03-01, so a decision made the day after comes too late.
    document.values["UndertecknandeArsredovisningDatum"] = "2025-03-02";
    EXPECT_EQ(Findings(decided), 1);
    document.values["UndertecknandeArsredovisningDatum"] = "2024-12-31";
    EXPECT_EQ(Findings(yearEnd), 1) << "on the last day of the year";
    document.values["UndertecknandeArsredovisningDatum"] = "2025-01-01";
    EXPECT_EQ(Findings(yearEnd), 0);
    facts.closingFrom20240701 = false;
    // An absent value gave a finding at the start of the test; with the flag off it gives none.
    document.values.clear();
    EXPECT_EQ(Findings(decided) + Findings(yearEnd), 0) << "a year before 2024-07-01";
}

TEST(DateRules, DeviationTextAndTheMeetingDate)
{
    CDocument document;
    SSigningFacts facts = Facts();
    const auto deviation = [&](CCheckList& l) { CheckAuditorDeviationText(document, l, facts); };
    EXPECT_EQ(Findings(deviation), 0) << "an absent element";
    document.values["RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningen"] = "";
    EXPECT_EQ(Findings(deviation), 1);
    EXPECT_EQ(GetAuditorDeviationElementName(2, true, 21),
              "RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningenList");

    facts.meetingDate = CPDateEx(2024, 12, 31);
    EXPECT_EQ(Findings([&](CCheckList& l) { CheckMeetingAfterClosingDate(l, facts); }), 1) << "on the closing date";
    facts.meetingDate = CPDateEx(2025, 1, 1);
    EXPECT_EQ(Findings([&](CCheckList& l) { CheckMeetingAfterClosingDate(l, facts); }), 0);
    // The facts set today to 2025-06-01, so this day passes and the day after is still to come.
    facts.meetingDate = CPDateEx(2025, 6, 1);
    EXPECT_EQ(Findings([&](CCheckList& l) { CheckFilingAfterMeeting(l, facts); }), 0) << "a meeting today";
    facts.meetingDate = CPDateEx(2025, 6, 2);
    EXPECT_EQ(Findings([&](CCheckList& l) { CheckFilingAfterMeeting(l, facts); }), 1);
    // A default-constructed date stands for no date given. The same empty date is accepted once
    // digital filing is off.
    facts.meetingDate = CPDateEx();
    EXPECT_EQ(Findings([&](CCheckList& l) { CheckMeetingDateGiven(l, facts); }), 1);
    facts.digitalFiling = false;
    EXPECT_EQ(Findings([&](CCheckList& l) { CheckMeetingDateGiven(l, facts); }), 0);
}
