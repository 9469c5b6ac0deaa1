#pragma once

#include <string>

class CBokfData;
class CPDate;

// Rules that follow from the closing's date and accounting regime.

// Year times ten plus the period: 1 for months 1-4, 2 for 5-6, 3 for 7-8,
// 4 for 9-12 (the end of December 2018 gives 20184). 0 for a date without
// a value.
int PeriodCode(const CPDate& date);
// The period code of the closing date (the balance-sheet date of the
// current year).
int ClosingPeriodCode(const CBokfData& closing);
bool IsClosingBefore2018P4(const CBokfData& closing);
bool IsClosingBefore2019P4(const CBokfData& closing);

// Generations of the three built-in account and mapping tables: 0 the
// oldest. The first two tables have two generations, the third three.
struct CAccountTableGenerations
{
    int first = 1;
    int second = 1;
    int third = 2;
    bool operator==(const CAccountTableGenerations&) const = default;
};

// The account layer switches its tables (start-up selects the newest).
class IAccountTableSelector
{
public:
    virtual ~IAccountTableSelector() = default;
    virtual void SelectGenerations(const CAccountTableGenerations& generations) = 0;
};

CAccountTableGenerations AccountTablesForPeriodCode(int periodCode);
// Chooses the tables for the closing date and hands them to the closing's
// account-table hook; the choice is returned as well.
CAccountTableGenerations SelectAccountTablesForClosingDate(CBokfData& closing);

// The default balance-sheet and income-statement template file of the
// closing's framework, digital flag, template version and company form.
struct CDefaultTemplate
{
    std::string fileName;
    // True: found through the program's template path ("mall"); false:
    // joined to the program-data folder's "mall" folder.
    bool viaTemplatePath = false;
};
constexpr int kCompanyFormPartnership = 3;
CDefaultTemplate GetDefaultBrTemplateName(CBokfData& closing, int companyForm);
CDefaultTemplate GetDefaultRrTemplateName(CBokfData& closing, int companyForm);

// Framework K2 and the company form of a trading or limited partnership.
bool IsPartnershipReport(const CBokfData& closing, int companyForm);
// False for a digital K3 report; otherwise whether the report variant value
// is 1.
bool IsReportVariantOne(const CBokfData& closing, int reportVariant);
