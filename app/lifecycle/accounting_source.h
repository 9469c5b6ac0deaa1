#pragma once

#include <functional>
#include <string>

#include "util/value/date.h"

class CKHAppData;

// Where a new closing's accounting data come from: the linked accounting
// program (1 the large, 2 the small one), its SIE export of the fiscal year,
// the question before an existing chart of accounts is replaced, and the
// newest mapping table that suits the new closing.
namespace accountingsource
{
constexpr int kProgramLarge = 1;
constexpr int kProgramSmall = 2;

// "Larnex Fendral", "Larnex Pyldra" or empty, by the linked program.
std::string GetAccountingProgramName(int program);
// The source text of imported balances: the program's short text twice,
// tab-separated; empty without a program.
std::string GetImportSourceText(int program);

// Asks before a chart of accounts that holds accounts is emptied and, when
// the answer is yes (or no question is to be asked), empties it with
// `clearAll` (the accounts and both closing-transaction stores). 1 go on,
// 2 no, 3 cancel; an empty chart answers 1 at once.
int ConfirmClearChartOfAccounts(bool importAgain, bool noQuestion, bool willRemove, int accountCount,
                                const std::function<void()>& clearAll);

// The accounting programs and the client-manager program as a new closing
// sees them. On this system none of them is installed (the default link
// says so), and the data come from SIE files instead.
class IAccountingDataLink
{
public:
    virtual ~IAccountingDataLink() = default;
    virtual bool IsSmallProgramInstalled() = 0;
    // The program-choice dialog in its new-closing mode; false unless OK.
    virtual bool ChooseProgram(int& program) = 0;
    virtual void LinkProgram(int program) = 0;
    // The client-manager program's version text; empty when unknown.
    virtual std::string GetClientManagerVersion() = 0;
    // The client manager's access check for the year's accounting data;
    // its answer ("1" or "2" grant access).
    virtual std::string CheckAccountingAccess(const std::string& customer, const std::string& yearStart,
                                              const std::string& yearEnd, const std::string& user, int program) = 0;
    // The small program's SIE export of the year into the two paths; false
    // with `error` set when it failed.
    virtual bool ExportSmallProgram(const std::string& fiscalYear, std::string& sie2, std::string& sie4,
                                    std::string& error) = 0;
    // The large program's file and its company folder for the company.
    virtual bool FindCompany(const std::string& companyFolder, std::string& programFile,
                             std::string& programCompany) = 0;
    // The large program's SIE export of the year (type 2 and 4).
    virtual bool ExportLargeProgram(const std::string& programFile, const std::string& programCompany,
                                    const std::string& fiscalYear, std::string& sie2, std::string& sie4) = 0;
};
// The link of this system: no accounting program is installed.
IAccountingDataLink& NotInstalledLink();

struct SDataSourceRequest
{
    bool standAlone = true;
    bool testMode = false;
    int startProgram = 0; // client-manager mode: the program of the start data
    std::string customer;
    std::string user;
    CPDate yearStart;
    CPDate yearEnd;
    std::string fiscalYearText;
    std::string companyFolder;
    // Client-manager mode: the large program's file and company folder of the start data.
    std::string startProgramFile;
    std::string startProgramCompany;
};
// The start data's part of a request: the customer, the user, the large
// program's file and company folder and, in client-manager mode (set
// `standAlone` first), the program.
void TakeStartData(SDataSourceRequest& request, const CKHAppData& startData);

// Chooses the accounting program and fetches its SIE export of the fiscal
// year into `sie2` and `sie4`. Every refusal is told to the user; false
// sends the caller back to its previous step.
bool SelectAccountingDataSource(IAccountingDataLink& link, const SDataSourceRequest& request, std::string& sie2,
                                std::string& sie4);

// The mapping table for a new closing: the file `nameFor` gives for the
// year, else (looking one year back each time, while the start year is 1996
// or later) for the earlier years. Empty when none exists.
std::string FindMappingTableForNewClosing(const std::function<std::string(const CPDate&, const CPDate&)>& nameFor,
                                          const std::function<bool(const std::string&)>& exists,
                                          const CPDate& yearStart, const CPDate& yearEnd);
// Whether a mapping table of that chart-type text suits a closing's chart
// type (1 "BAS95", 2 "EUBAS", 3 "NE2007").
bool MappingChartTypeMatches(const std::string& chartTypeText, int chartType);
} // namespace accountingsource
