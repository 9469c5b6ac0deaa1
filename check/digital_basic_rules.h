#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"

class CCheckList;

// A board member as the digital-filing rules read it.
struct SDigitalSigner
{
    bool signsAnnualReport = false;
    bool signsCertificate = false;
    int arRole = 0; // 5-7 the auditor roles
    std::string email;
    std::string personalNumber; // as typed; empty when none
};

// The basic data a digital filing needs beyond a paper report.
struct SDigitalBasicFacts
{
    bool digitalFiling = false;
    int hasAuditor = 0;
    std::vector<SDigitalSigner> board;
    std::string organisationNumber;
    std::string registeredOffice;
    CPDateEx fiscalYearEnd;
    std::string loginEmail;
};

int CheckAuditorSetting(CCheckList& list, const SDigitalBasicFacts& facts);
int CheckAdoptionCertificateSignatory(CCheckList& list, const SDigitalBasicFacts& facts);
int CheckOrganisationNumbers(CCheckList& list, const SDigitalBasicFacts& facts);
int CheckAnnualReportSignatory(CCheckList& list, const SDigitalBasicFacts& facts);
int CheckEndDateSupported(CCheckList& list, const SDigitalBasicFacts& facts);
int CheckRegisteredOffice(CCheckList& list, const SDigitalBasicFacts& facts);
int CheckLoginEmail(CCheckList& list, const SDigitalBasicFacts& facts);

// The number test: an organisation number (10 digits) or a personal identity
// number (12 digits) that parses, has the right check digit and is not empty.
bool IsValidOrgOrPersonNumber(const std::string& text, bool personalNumber);
