/*
 * Feeds the basic-data checks for digital filing with one complete set of facts, spoils a field at
 * a time and compares the check codes that come out. The codes are compared as ordered vectors, so
 * both the order of the rule calls and the order of findings within a rule are part of what is
 * tested.
 */
#include "check/digital_basic_rules.h"

#include <gtest/gtest.h>

#include "check/check.h"

namespace
{
std::vector<int> Codes(const std::function<void(CCheckList&)>& run)
{
    CCheckList list;
    run(list);
    std::vector<int> codes;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            codes.push_back(f->GetCheckCode());
    return codes;
}

// Facts that give no finding at all, so a code that appears later comes from the field the test
// changed. The second signatory has neither e-mail nor personal number and still passes.
SDigitalBasicFacts Complete()
{
    SDigitalBasicFacts facts;
    facts.digitalFiling = true;
    facts.hasAuditor = 1;
    facts.board = {{true, true, 1, "anna@exempel.se", "198112189876"}, {true, false, 5, "", ""}};
    facts.organisationNumber = "5560000001";
    facts.registeredOffice = "Lund";
    facts.fiscalYearEnd = CPDateEx(2024, 12, 31);
    facts.loginEmail = "byra@exempel.se";
    return facts;
}

// The call order decides the order of the codes in the expected vectors. A rule moved here breaks
// comparisons such as 61, 68, 62 even when the findings themselves are unchanged.
std::vector<int> All(const SDigitalBasicFacts& facts)
{
    return Codes([&](CCheckList& list) {
        CheckAuditorSetting(list, facts);
        CheckAdoptionCertificateSignatory(list, facts);
        CheckOrganisationNumbers(list, facts);
        CheckAnnualReportSignatory(list, facts);
        CheckEndDateSupported(list, facts);
        CheckRegisteredOffice(list, facts);
        CheckLoginEmail(list, facts);
    });
}
} // namespace

TEST(DigitalBasicRules, EachGapOfTheBasicData)
{
    EXPECT_TRUE(IsValidOrgOrPersonNumber("5560000001", false));
    EXPECT_FALSE(IsValidOrgOrPersonNumber("5560000002", false)) << "a wrong check digit";
    EXPECT_FALSE(IsValidOrgOrPersonNumber("", false));
    EXPECT_TRUE(IsValidOrgOrPersonNumber("198112189876", true));
    EXPECT_FALSE(IsValidOrgOrPersonNumber("5560000001", true)) << "a personal number has twelve digits";

    EXPECT_EQ(All(Complete()), std::vector<int>{});

    SDigitalBasicFacts facts = Complete();
    facts.digitalFiling = false;
    facts.loginEmail.clear();
    facts.board.clear();
    EXPECT_EQ(All(facts), std::vector<int>{}) << "nothing without digital filing";

    facts = Complete();
    facts.board[1].signsAnnualReport = false; // the auditor is listed but does not sign
    EXPECT_EQ(All(facts), std::vector<int>{79});
    // Code 79 covers both mismatches: an auditor set but not signing, and an auditor signing
    // though none is set.
    facts.hasAuditor = 0;
    facts.board[1].signsAnnualReport = true;
    EXPECT_EQ(All(facts), std::vector<int>{79});

    facts = Complete();
    // Assigning a new board also drops the first signatory, so this one change gives three codes.
    facts.board = {{true, false, 6, "", ""}};
    EXPECT_EQ(All(facts), (std::vector<int>{61, 68, 62})) << "only an approved auditor signs";

    facts = Complete();
    // The last digit goes from 6 to 7, so the length is right and the check digit is not. An empty
    // number adds 71 ahead of 68.
    facts.board[0].personalNumber = "198112189877";
    EXPECT_EQ(All(facts), std::vector<int>{68}) << "a wrong check digit only";
    facts.board[0].personalNumber.clear();
    EXPECT_EQ(All(facts), (std::vector<int>{71, 68}));

    facts = Complete();
    facts.fiscalYearEnd = CPDateEx(2021, 12, 30);
    facts.registeredOffice.clear();
    facts.loginEmail.clear();
    facts.organisationNumber = "5560000002";
    EXPECT_EQ(All(facts), (std::vector<int>{69, 87, 64, 65}));
    // Moving the year end one day, from 2021-12-30 to 2021-12-31, removes code 87. The other three
    // stay because their fields are still wrong.
    facts.fiscalYearEnd = CPDateEx(2021, 12, 31);
    EXPECT_EQ(All(facts), (std::vector<int>{69, 64, 65}));
}
