#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/value/orgno.h"

// A board member as the client-manager program hands it over.
struct CStartBoardMember
{
    std::string firstName;
    std::string lastName;
    std::string personalNumber;
    std::string email;
    int role = 0; // annual-report role 0-10 (see GetBoardRoleFromText)
    // Role flags 9-15: 9 VD, 10 Firmatecknare, 11 vVD, 12 Ekonomiansvarig;
    // the file never gives 13-15: the program sets them on its board list,
    // which keeps them for the same person when the board is read again.
    bool flags[7] = {};

    bool GetFlag(int flag) const { return flag >= 9 && flag <= 15 && flags[flag - 9]; }
    void SetFlag(int flag, bool on)
    {
        if (flag >= 9 && flag <= 15)
            flags[flag - 9] = on;
    }
    bool HasAnyFlag() const;
};

// Annual-report role of a "Styrelseuppdrag" text (without case); 0 for none.
int GetBoardRoleFromText(const std::string& text);

// The start data: the client company, the user, the board and the paths that
// the client-manager program hands over (or, stand-alone, the few of them the
// program fills itself).
class CKHAppData
{
public:
    CKHAppData() = default;
    CKHAppData(const CKHAppData&) = default;
    CKHAppData& operator=(const CKHAppData&) = default;
    virtual ~CKHAppData() = default;

    bool m_filling = false; // while set, the board list keeps no flags 13-15 when read again

    std::string m_dataFolder; // folder path of the client's data ('/' at the end)
    std::string m_clientProgramPath;
    std::string m_productName;
    std::string m_baseFolder;
    std::string m_clientName;
    std::string m_clientVersion;
    std::string m_customerNumber;
    std::string m_clientData;
    std::string m_bureauVersion;
    std::string m_comServer;
    std::string m_comDatabaseInfo;
    CPOrgNo m_orgNo;
    std::string m_fiscalYear;
    std::string m_fiscalYearLong;
    std::string m_companyName;
    std::string m_streetAddress;
    std::string m_postalAddress;
    std::string m_postCode;
    std::string m_town;
    std::string m_signature;
    std::string m_userName;
    std::string m_userEmail;
    std::string m_companyFormText;
    std::string m_secondOrgNo;
    std::string m_contact;
    std::string m_visitingAddress;
    std::string m_telephone;
    std::string m_fax;
    std::string m_email;
    std::string m_category;
    std::string m_responsible;
    std::string m_sharesA;
    std::string m_sharesB;
    std::string m_nominalA;
    std::string m_nominalB;
    std::string m_votesA;
    std::string m_votesB;
    std::string m_womenNow;
    std::string m_womenPrevious;
    std::string m_menNow;
    std::string m_menPrevious;
    std::string m_boardTown;
    std::string m_boardCount;
    int m_companyForm = 0; // 0 none chosen, 1 AB/ek. för., 2 ideell/stiftelse, 3 HB/KB, 4 EF
    std::string m_accountingProgramPath;
    std::string m_accountingProgramFolder;
    std::string m_accountingConnectInfo;
    bool m_databaseType = false;
    std::vector<std::string> m_oldBoardTexts = std::vector<std::string>(8);
    std::vector<CStartBoardMember> m_board;
    std::string m_bureauId;
    std::string m_bureauOrgNo;
    int m_readWrite = 1; // 1: the closing may be changed
    std::string m_kOption;
    std::string m_parameterFilePath;
    std::string m_rawParameterText; // the whole parameter file as read
    std::string m_reportCompanyName;
    std::string m_logoExtension;
    std::vector<std::pair<std::string, std::string>> m_userValues;
};
