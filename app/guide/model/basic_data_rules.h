#pragma once

#include <string>
#include <vector>

// The rules of the new closing's basic-data page (fiscal year, previous years,
// report type, regime and submission), without windows. Dates are texts
// "YYYY-MM-DD"; an empty text means no date.
namespace basic_data {

// Report types (the radio buttons' ids).
constexpr int kAnnualClosing = 2600;
constexpr int kInterimReport = 2601;

// Regimes (the values of the regime group).
constexpr int kRegimeK2Annual = 0;
constexpr int kRegimeK2Small = 2;
constexpr int kRegimeK3 = 3;

// Digital submission: 1 digital, 0 on paper, -1 not chosen.
constexpr int kDigital = 1;
constexpr int kPaper = 0;
constexpr int kNotChosen = -1;

constexpr int kMaxInterimMonths = 18;

// The fiscal years the start and end combos offer.
struct CYearProposals
{
    std::vector<std::string> starts; // the combo's list in order
    std::vector<std::string> ends;
    int selectedEnd = -1; // the end that equals the combo's current text
    // The combos' texts after the proposals (unchanged when not set here).
    std::string startText;
    std::string endText;
};

// startMonthDay/endMonthDay "MM-DD"; year the proposal year; presetStart and
// presetEnd the dates the command gave (may be empty); currentStart/End the
// combos' texts; firstTime and basedOnEarlier as the page has them.
CYearProposals ProposeYears(const std::string& startMonthDay, const std::string& endMonthDay, int year,
                            const std::string& presetStart, const std::string& presetEnd,
                            const std::string& currentStart, const std::string& currentEnd, bool firstTime,
                            bool basedOnEarlier);

// Normalises a typed date to "YYYY-MM-DD"; empty when it is not a date.
std::string NormaliseDate(const std::string& text);

// The last day of a fiscal year that begins on `start`: twelve months on,
// less one day (a year from 29 February ends on 28 February). Empty when the
// start is not a date.
std::string ProposeEnd(const std::string& start);

// The three previous fiscal years before a year that begins on `start`:
// each starts twelve months before the following one (the day kept, or the
// last day of a shorter month) and ends the day before the following start.
struct CPreviousYears
{
    std::string start[3];
    std::string end[3];
};
CPreviousYears ProposePreviousYears(const std::string& start);

// The end of an interim report of `months` months from `start` within the
// fiscal year ending `fiscalEnd`: the last day of the months-th month, the
// fiscal-year end when that lies beyond it; empty when months < 1 or a date
// is missing.
std::string InterimEnd(const std::string& start, const std::string& fiscalEnd, int months);

// The month count after a spin step (`text` the field's text): empty gives
// "1"; otherwise clamped to 1..18; a sum of 0 leaves the text as it was.
std::string SpinMonths(const std::string& text, int step);
// The month count text the general part leaves: below 1 becomes "1", above
// 18 becomes "18"; text that is not a number becomes "1".
std::string ClampMonths(const std::string& text);

// The page's choices as far as the guards look at them.
struct CChoices
{
    int companyForm = 1;
    int regime = kRegimeK2Small;
    int digital = kNotChosen;
    int reportType = kAnnualClosing;
    std::string months; // the month count field's text
    bool basedOnEarlier = false;
    int earlierRegime = -1;     // of the closing it is based on
    bool earlierDigital = false;
    bool englishEnabled = true;
    bool english = false;
    bool digitalButtonsEnabled = true;
    bool submissionShown = true;
    bool monthsReadOnly = true;
};

// What follows an accepted change of the regime, submission or report
// type: the general part of the page's value check.
void ApplyAcceptedChoices(CChoices& choices);

// What a change of one control asks before it is made.
enum class EChangeAnswer
{
    Accept,
    Refuse,                // with `message`
    CheckTemplateThenAsk,  // run the accepted-template check for `checkRegime`,
                           // then, when `message` is set, ask it (Ja;Nej)
};
struct CChangeCheck
{
    EChangeAnswer answer = EChangeAnswer::Accept;
    int checkRegime = -1;
    std::string message;
};
// controlId: 2939 digital, 8154 K2 small, 8155 K3, 2601 interim, 2751 month
// count. orgNo the company's number (may be empty).
CChangeCheck MayChangeValue(const CChoices& choices, int controlId, const std::string& orgNo);

// The message that keeps the page on Next, or empty. `name` is trimmed.
std::string CheckNext(const CChoices& choices, std::string& name, const std::string& periodEnd);

} // namespace basic_data

namespace basic_data {

// The fiscal years of a closing based on an earlier one: the earlier
// closing's year becomes previous year 1, its previous years move one place
// down, and the new year follows the earlier one (the day after its end, a
// year long). The proposed closing name is the new end. earlierStart/End
// and earlierPrevious* are the earlier closing's stored dates.
struct CShiftedYears
{
    std::string start, end, name;
    CPreviousYears previous;
};
CShiftedYears ShiftFromEarlierClosing(const std::string& earlierStart, const std::string& earlierEnd,
                                      const std::string earlierPreviousStart[2],
                                      const std::string earlierPreviousEnd[2]);

} // namespace basic_data
