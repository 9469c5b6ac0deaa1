/*
 * Compares the dates and signature texts of an annual report and adds a finding to the list for a
 * rule that is broken. Dates from the closing and dates read from the signatures document are both
 * turned into SDay values, so that one set of comparisons serves both. Each check returns false
 * exactly when it has added a finding; true means that the rule holds or could not be judged. The
 * checks share no state and do not call each other, so their order decides only the order of the
 * findings.
 */
#include "check/date_rules.h"

#include <climits>
#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "check/check_dates.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr const char kSignaturesDocument[] = "UndertecknandeForetradareRevisionspateckningAbstract";
constexpr const char kContentDecided[] = "UndertecknandeArsredovisningDatum";

// A date as the comparisons see it: a closing date counts as valid when it
// is valid or empty, and an empty one sorts before every set date; a date
// read from a text is valid only when the text parses.
struct SDay
{
    bool valid = false;
    long long day = 0;
};

SDay ClosingDay(const CPDate& date)
{
    // Tested before IsValid, so that an unset date gets the lowest day whatever IsValid says of
    // it. Any readable signing date then lies after an unset year end.
    if (date.IsEmpty())
        return {true, LLONG_MIN};
    if (!date.IsValid())
        return {false, 0};
    return {true, date.GetJulianDay()};
}

SDay TextDay(const std::string& text)
{
    // Unlike an unset closing date, an empty text is invalid, so no comparison with it can
    // succeed.
    if (text.empty())
        return {false, 0};
    // Ten characters hold a date written as year, month and day with hyphens; a time of day after
    // it is cut off.
    const CPDateEx date(text.substr(0, 10).c_str());
    if (date.IsEmpty() || !date.IsValid())
        return {false, 0};
    return {true, date.GetJulianDay()};
}

// Not the opposite of OnOrBefore: with an invalid side both are false. A check that needs a
// successful comparison to pass therefore reports an unreadable date, while one that needs it to
// report stays silent.
bool After(SDay a, SDay b)
{
    return a.valid && b.valid && a.day > b.day;
}

bool OnOrBefore(SDay a, SDay b)
{
    return a.valid && b.valid && a.day <= b.day;
}

bool OnOrAfter(SDay a, SDay b)
{
    return a.valid && b.valid && a.day >= b.day;
}

// Files an error against the signatures document; AddBasicFinding files one against the basic data
// and names no document. In both the list takes over the finding.
void AddReportFinding(CCheckList& list, int code, int referenceId, const std::string& text, int advice, int group)
{
    list.AddCheck(std::make_unique<CDigitalARCheck>(kCheckError, code, "\t" + LoadResString(referenceId), text,
                                                    advice, group, kSignaturesDocument));
}

void AddBasicFinding(CCheckList& list, int code, int referenceId, const std::string& text, int advice, int group)
{
    list.AddCheck(std::make_unique<CDigitalGrunduppgifterCheck>(kCheckError, code, "\t" + LoadResString(referenceId),
                                                                text, advice, group));
}

// Lets an unset year end through, since ClosingDay can sort it; only a date that is set but
// invalid stops the checks that use this.
bool FiscalYearEndUsable(const SSigningFacts& facts)
{
    return facts.fiscalYearEnd.IsEmpty() || facts.fiscalYearEnd.IsValid();
}
} // namespace

std::string GetAuditorDeviationElementName(int regime, bool digitalTemplate, int templateVersion)
{
    // Each condition must hold for the name ending in "List": regime 2 with a digital template in
    // version 21 gives it, the same regime in version 22 gives the plain name.
    if ((regime == 2 || regime == 3) && digitalTemplate && (templateVersion == 21 || templateVersion == 33))
        return "RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningenList";
    return "RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningen";
}

// Looking at the latest signature is enough: if that one is not after the meeting, no earlier one
// is. Signing on the day of the meeting passes, and an unreadable date gives no finding.
bool CheckBoardSignedBeforeMeeting(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts)
{
    const std::string meeting = IsoDateText(facts.meetingDate);
    const std::string latest = document.GetLatestSignDate();
    if (!document.HasDocument() || meeting.empty() || latest.empty() || !After(TextDay(latest), TextDay(meeting)))
        return true;
    AddReportFinding(list, 70, check_text::kBoardAfterMeeting, LoadResString(check_text::kBoardAfterMeetingText),
                     check_text::kAdviceBoardAfterMeeting, 53);
    return false;
}

bool CheckBoardSignedAfterYearEnd(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts)
{
    const std::string earliest = document.GetEarliestSignDate();
    // A signature on the last day of the fiscal year is already too early. With no year end set
    // the comparison fails, and nothing is reported.
    if (!document.HasDocument() || earliest.empty() || !FiscalYearEndUsable(facts) ||
        !OnOrBefore(TextDay(earliest), ClosingDay(facts.fiscalYearEnd)))
        return true;
    AddReportFinding(list, 70, check_text::kBoardBeforeYearEnd, LoadResString(check_text::kBoardBeforeYearEndText),
                     check_text::kAdviceBoardBeforeYearEnd, 53);
    return false;
}

bool CheckMeetingNotBeforeAuditReport(const ISignatureDocument& document, CCheckList& list,
                                      const SSigningFacts& facts)
{
    if (facts.hasAuditor != 1 || facts.meetingDate.IsEmpty() || facts.auditReportDate.IsEmpty() ||
        !document.HasDocument())
        return true;
    // An audit report dated on the day of the meeting passes. A date that is set but invalid makes
    // the comparison fail and so leads to the finding.
    if (OnOrBefore(ClosingDay(facts.auditReportDate), ClosingDay(facts.meetingDate)))
        return true;
    AddBasicFinding(list, 70, check_text::kMeetingBeforeAudit,
                    FormatArgs(LoadResString(check_text::kMeetingBeforeAuditText), IsoDateText(facts.meetingDate),
                               IsoDateText(facts.auditReportDate)),
                    check_text::kAdviceMeetingBeforeAudit, 53);
    return false;
}

bool CheckAuditReportAfterYearEnd(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts)
{
    if (facts.hasAuditor != 1 || facts.auditReportDate.IsEmpty() || !document.HasDocument() ||
        !FiscalYearEndUsable(facts))
        return true;
    // The year end itself is accepted here, while CheckBoardSignedAfterYearEnd rejects a signature
    // on that day.
    if (OnOrAfter(ClosingDay(facts.auditReportDate), ClosingDay(facts.fiscalYearEnd)))
        return true;
    AddReportFinding(list, 63, check_text::kAuditReportDate, LoadResString(check_text::kAuditReportDateText),
                     check_text::kAdviceAuditReportDate, 57);
    return false;
}

bool CheckContentDecidedDate(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts)
{
    if (!document.HasDocument() || !facts.closingFrom20240701)
        return true;
    bool found = false;
    const std::string decided = document.GetValue(kContentDecided, found);
    // The found flag is not looked at, so a missing element and one with an empty text give the
    // same finding.
    if (decided.empty())
    {
        AddReportFinding(list, 63, check_text::kContentDecidedMissing,
                         LoadResString(check_text::kContentDecidedMissingText), check_text::kAdviceContentDecidedMissing,
                         66);
        return false;
    }
    const std::string earliest = document.GetEarliestSignDate();
    // Without a signature there is nothing to compare with yet. Otherwise the date may fall on the
    // first signing day at the latest, and a decided date that cannot be read is reported.
    if (earliest.empty() || OnOrBefore(TextDay(decided), TextDay(earliest)))
        return true;
    AddReportFinding(list, 63, check_text::kContentDecidedWrong, LoadResString(check_text::kContentDecidedAfterSigning),
                     check_text::kAdviceContentDecidedAfterSigning, 66);
    return false;
}

bool CheckContentDecidedAfterYearEnd(const ISignatureDocument& document, CCheckList& list,
                                     const SSigningFacts& facts)
{
    if (!document.HasDocument() || !facts.closingFrom20240701)
        return true;
    bool found = false;
    const std::string decided = document.GetValue(kContentDecided, found);
    // A missing date is left to CheckContentDecidedDate, so that it does not give two findings.
    if (decided.empty() || !FiscalYearEndUsable(facts))
        return true;
    // The first day that passes is the one after the year end.
    if (After(TextDay(decided), ClosingDay(facts.fiscalYearEnd)))
        return true;
    AddReportFinding(list, 63, check_text::kContentDecidedWrong, LoadResString(check_text::kContentDecidedBeforeYearEnd),
                     check_text::kAdviceContentDecidedBeforeYearEnd, 67);
    return false;
}

bool CheckAuditorDeviationText(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts)
{
    if (!document.HasDocument())
        return true;
    bool found = false;
    const std::string text = document.GetValue(
        GetAuditorDeviationElementName(facts.regime, facts.digitalTemplate, facts.templateVersion), found);
    // Only an element that exists but is empty is reported; a document without the element passes.
    if (!found || !text.empty())
        return true;
    AddReportFinding(list, 80, check_text::kDeviationMissing, LoadResString(check_text::kDeviationMissingText),
                     check_text::kAdviceDeviationMissing, 58);
    return false;
}

bool CheckMeetingAfterClosingDate(CCheckList& list, const SSigningFacts& facts)
{
    if (!facts.digitalFiling || facts.meetingDate.IsEmpty())
        return true;
    // The meeting must be strictly later than the closing date; the same day is reported. An unset
    // closing date sorts lowest, so any valid meeting date passes.
    if (After(ClosingDay(facts.meetingDate), ClosingDay(facts.closingDate)))
        return true;
    AddBasicFinding(list, 70, check_text::kMeetingNotAfterClosing, LoadResString(check_text::kMeetingNotAfterClosingText),
                    check_text::kAdviceMeetingDate, 47);
    return false;
}

// Covers the case the two other meeting checks for digital filing let through: with no meeting
// date they return true, and the finding comes from here alone.
bool CheckMeetingDateGiven(CCheckList& list, const SSigningFacts& facts)
{
    if (!facts.digitalFiling || !IsoDateText(facts.meetingDate).empty())
        return true;
    AddBasicFinding(list, 70, check_text::kMeetingMissing, LoadResString(check_text::kMeetingMissingText),
                    check_text::kAdviceMeetingDate, 47);
    return false;
}

bool CheckFilingAfterMeeting(CCheckList& list, const SSigningFacts& facts)
{
    const std::string meeting = IsoDateText(facts.meetingDate);
    // A meeting held today passes, one dated tomorrow is reported. The result thus depends on the
    // day in facts.today and can change without any change to the closing.
    if (!facts.digitalFiling || meeting.empty() || OnOrBefore(TextDay(meeting), ClosingDay(facts.today)))
        return true;
    AddBasicFinding(list, 70, check_text::kFilingBeforeMeeting, LoadResString(check_text::kFilingBeforeMeetingText),
                    check_text::kAdviceMeetingDate, 47);
    return false;
}
