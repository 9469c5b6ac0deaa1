/*
 * Pins the rules for a closing's years, months and choices by calling free functions with fixed
 * input and comparing what comes back. Dates travel as yyyy-mm-dd text, and an empty string stands
 * for no usable date, both going in and coming out. The guard tests fill a CChoices, let
 * ApplyAcceptedChoices settle it in place where choices conflict, and then read its fields or pass
 * it to CheckNext. CheckNext and MayChangeValue report by message text, so the tests search for a
 * telling part of it. The tests share no state and can run in any order.
 */
#include "app/guide/model/basic_data_rules.h"

#include <gtest/gtest.h>

using namespace basic_data;

TEST(BasicDataYears, ProposalsForCalendarAndBrokenYears)
{
    // The ends run from 2023 to 2026, one year before the given 2024 and two after it. For a
    // calendar year the starts cover the same four years.
    const auto calendar = ProposeYears("01-01", "12-31", 2024, "", "", "", "", true, false);
    EXPECT_EQ(calendar.starts, (std::vector<std::string>{"2023-01-01", "2024-01-01", "2025-01-01", "2026-01-01"}));
    EXPECT_EQ(calendar.ends, (std::vector<std::string>{"2023-12-31", "2024-12-31", "2025-12-31", "2026-12-31"}));
    EXPECT_EQ(calendar.startText, "2024-01-01");
    EXPECT_EQ(calendar.endText, "2024-12-31");
    // A zero-based index into ends: entry 1 is 2024-12-31, the same date as endText.
    EXPECT_EQ(calendar.selectedEnd, 1);

    // A year that crosses New Year keeps ends in 2023 to 2026 but moves the starts one year back,
    // to 2022 to 2025, so that starts[i] and ends[i] still belong to the same year.
    const auto broken = ProposeYears("05-01", "04-30", 2024, "", "", "", "", true, false);
    EXPECT_EQ(broken.starts, (std::vector<std::string>{"2022-05-01", "2023-05-01", "2024-05-01", "2025-05-01"}));
    EXPECT_EQ(broken.ends, (std::vector<std::string>{"2023-04-30", "2024-04-30", "2025-04-30", "2026-04-30"}));
}

TEST(BasicDataYears, PresetStartIsListedOnceAndKeptAsCurrent)
{
    // The preset start equals one of the proposals, so the list must stay at four entries instead
    // of getting the date twice.
    const auto years = ProposeYears("01-01", "12-31", 2024, "2024-01-01", "2024-12-31", "", "", true, false);
    EXPECT_EQ(years.starts, (std::vector<std::string>{"2023-01-01", "2024-01-01", "2025-01-01", "2026-01-01"}));
    EXPECT_EQ(years.startText, "2024-01-01");
    EXPECT_EQ(years.endText, "2024-12-31");
}

// Expected ends and previous years counted by hand on a calendar.
TEST(BasicDataYears, EndAndPreviousYearsAcrossLeapYears)
{
    struct Case
    {
        const char* start;
        const char* end;
        // Nearest year first: index 0 is the year just before start.
        const char* previousStarts[3];
        const char* previousEnds[3];
    };
    // Each previous end is the day before the start that follows it. From 2024-02-29 the start
    // goes back to 2023-02-28, as 2023 has no 29th; the end before that one is therefore
    // 2023-02-27, not 2023-02-28.
    const Case cases[] = {
        {"2024-03-01", "2025-02-28", {"2023-03-01", "2022-03-01", "2021-03-01"},
         {"2024-02-29", "2023-02-28", "2022-02-28"}},
        {"2024-02-29", "2025-02-28", {"2023-02-28", "2022-02-28", "2021-02-28"},
         {"2024-02-28", "2023-02-27", "2022-02-27"}},
        {"2025-01-01", "2025-12-31", {"2024-01-01", "2023-01-01", "2022-01-01"},
         {"2024-12-31", "2023-12-31", "2022-12-31"}},
        {"2023-03-01", "2024-02-29", {"2022-03-01", "2021-03-01", "2020-03-01"},
         {"2023-02-28", "2022-02-28", "2021-02-28"}},
        {"2024-07-01", "2025-06-30", {"2023-07-01", "2022-07-01", "2021-07-01"},
         {"2024-06-30", "2023-06-30", "2022-06-30"}},
    };
    for (const Case& c : cases)
    {
        // The checks below are the same lines for all rows, so a failure needs the start date to
        // tell which row it came from.
        SCOPED_TRACE(c.start);
        EXPECT_EQ(ProposeEnd(c.start), c.end);
        const CPreviousYears previous = ProposePreviousYears(c.start);
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(previous.start[k], c.previousStarts[k]);
            EXPECT_EQ(previous.end[k], c.previousEnds[k]);
        }
    }
    // Missing text and an impossible month both give an empty end, not an error or a nearby date.
    EXPECT_EQ(ProposeEnd(""), "");
    EXPECT_EQ(ProposeEnd("2024-13-01"), "");
}

TEST(BasicDataYears, InterimEnd)
{
    // The end is the day before the start moved on by the months: 2024-01-01 plus 6 is 2024-07-01,
    // less a day 2024-06-30. In the next case 2024-03-01 less a day lands on the leap day.
    EXPECT_EQ(InterimEnd("2024-01-01", "2024-12-31", 6), "2024-06-30");
    EXPECT_EQ(InterimEnd("2023-09-01", "2024-08-31", 6), "2024-02-29");
    // Eighteen months would reach 2025-06-30, past the end of the year, so the year's own end is
    // returned.
    EXPECT_EQ(InterimEnd("2024-01-01", "2024-12-31", 18), "2024-12-31");
    EXPECT_EQ(InterimEnd("2024-01-01", "2024-12-31", 0), "");
}

TEST(BasicDataMonths, SpinAndClamp)
{
    struct Case
    {
        const char* text;
        int step;
        const char* expected;
    };
    // Results stay within 1 to 18. Empty text and "x" both step up to 1, as if they had been 0,
    // and a step of -5 from 1 stops at 1.
    const Case spins[] = {{"", 1, "1"}, {"1", -1, "1"}, {"2", -1, "1"}, {"18", 1, "18"},
                          {"17", 1, "18"}, {"1", -5, "1"}, {"x", 1, "1"}};
    for (const Case& c : spins)
        EXPECT_EQ(SpinMonths(c.text, c.step), c.expected) << c.text << " " << c.step;
    EXPECT_EQ(ClampMonths("0"), "1");
    EXPECT_EQ(ClampMonths("19"), "18");
    EXPECT_EQ(ClampMonths("6"), "6");
}

TEST(BasicDataGuards, RegimeAndFormDecideTheSubmissionChoice)
{
    // Under this regime a digital choice made earlier must be dropped and its buttons disabled.
    CChoices k2annual;
    k2annual.regime = kRegimeK2Annual;
    k2annual.digital = kDigital;
    ApplyAcceptedChoices(k2annual);
    EXPECT_EQ(k2annual.digital, kNotChosen);
    EXPECT_FALSE(k2annual.digitalButtonsEnabled);

    // With company form 3 the submission choice is hidden as well as cleared, so CheckNext must
    // not demand it.
    CChoices otherForm;
    otherForm.companyForm = 3;
    otherForm.digital = kDigital;
    ApplyAcceptedChoices(otherForm);
    EXPECT_EQ(otherForm.digital, kNotChosen);
    EXPECT_FALSE(otherForm.submissionShown);
    // CheckNext takes the name by reference and trims it in place, so the caller's string is
    // changed.
    std::string name = "  2024  ";
    EXPECT_EQ(CheckNext(otherForm, name, "2024-12-31"), "");
    EXPECT_EQ(name, "2024");

    // Digital submission under K3 overrules two other choices: English is switched off and
    // disabled, and the interim report falls back to the annual closing.
    CChoices k3digital;
    k3digital.regime = kRegimeK3;
    k3digital.digital = kDigital;
    k3digital.english = true;
    k3digital.reportType = kInterimReport;
    ApplyAcceptedChoices(k3digital);
    EXPECT_FALSE(k3digital.englishEnabled);
    EXPECT_FALSE(k3digital.english);
    EXPECT_EQ(k3digital.reportType, kAnnualClosing);
}

TEST(BasicDataGuards, NextAndChangeChecks)
{
    CChoices form1;
    form1.regime = kRegimeK2Small;
    std::string name = "2024";
    EXPECT_NE(CheckNext(form1, name, "2024-12-31").find("Val av inlämning"), std::string::npos);

    CChoices interim;
    interim.companyForm = 2;
    interim.reportType = kInterimReport;
    // CheckNext refuses a month count of 0 with a message, whereas ClampMonths would turn it into
    // 1.
    interim.months = "0";
    EXPECT_NE(CheckNext(interim, name, "").find("hur många månader"), std::string::npos);

    CChoices digital;
    digital.digital = kDigital;
    const CChangeCheck toInterim = MayChangeValue(digital, kInterimReport, "");
    EXPECT_EQ(toInterim.answer, EChangeAnswer::Refuse);
    EXPECT_NE(toInterim.message.find("digital inlämning"), std::string::npos);

    // The template check is made for the regime being chosen.
    const CChangeCheck toK3 = MayChangeValue(digital, 8155, "556677-8899");
    EXPECT_EQ(toK3.answer, EChangeAnswer::CheckTemplateThenAsk);
    EXPECT_EQ(toK3.checkRegime, kRegimeK3);
    EXPECT_TRUE(toK3.message.empty());
    digital.regime = kRegimeK3;
    EXPECT_EQ(MayChangeValue(digital, 8154, "").checkRegime, kRegimeK2Small);

    CChoices paper;
    // The same answer can carry a text or none: here the message quotes the number passed in,
    // while the change to K3 above left it empty.
    const CChangeCheck turnOn = MayChangeValue(paper, 2939, "802000-1111");
    EXPECT_EQ(turnOn.answer, EChangeAnswer::CheckTemplateThenAsk);
    EXPECT_NE(turnOn.message.find("'802000-1111' verkar inte"), std::string::npos);
    EXPECT_EQ(MayChangeValue(paper, 2751, "").answer, EChangeAnswer::Refuse);
}

TEST(BasicDataYears, BasedOnAnEarlierClosing)
{
    // The earlier closing's own year becomes previous year 0 and its previous years move one place
    // down, so 2021-01-01 goes from index 1 to index 2. The new year starts the day after the
    // earlier end and is named by its own end date.
    const std::string previousStarts[2] = {"2022-01-01", "2021-01-01"};
    const std::string previousEnds[2] = {"2022-12-31", "2021-12-31"};
    const CShiftedYears years = ShiftFromEarlierClosing("2023-01-01", "2023-12-31", previousStarts, previousEnds);
    EXPECT_EQ(years.start, "2024-01-01");
    EXPECT_EQ(years.end, "2024-12-31");
    EXPECT_EQ(years.name, "2024-12-31");
    EXPECT_EQ(years.previous.start[0], "2023-01-01");
    EXPECT_EQ(years.previous.end[0], "2023-12-31");
    EXPECT_EQ(years.previous.start[2], "2021-01-01");
    EXPECT_EQ(years.previous.end[1], "2022-12-31");

    // A broken year that ends on 29 February goes on from 1 March.
    const std::string none[2] = {"", ""};
    const CShiftedYears broken = ShiftFromEarlierClosing("2023-03-01", "2024-02-29", none, none);
    EXPECT_EQ(broken.start, "2024-03-01");
    EXPECT_EQ(broken.end, "2025-02-28");
}
