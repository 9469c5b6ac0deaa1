#pragma once

#include <string>
#include <vector>

#include "app/lifecycle/start_guide.h"

// The open closing's balances brought in again from the linked accounting
// program or from the client-manager program's files of the fiscal year.
namespace balanceupdate
{
// What the updates need of the frame and the open closing.
class IBalanceUpdateSteps
{
public:
    virtual ~IBalanceUpdateSteps() = default;
    // Whether a closing transaction has been exported to the accounting program.
    virtual bool HasExportedTransactions() = 0;
    // The question of the text id with "&Ja;&Nej"; true on yes.
    virtual bool AskYesNo(int textId) = 0;
    // The accounting program chosen (when none is linked) and its SIE export
    // of the year: balances and vouchers. False when it refused or failed
    // (the user has been told); `program` is the program linked.
    virtual bool FetchFromProgram(int& program, std::string& balances, std::string& vouchers) = 0;
    // The SIE import of the files into the closing; `programName` names the
    // accounting program they came from (empty: files). True when applied.
    virtual bool ImportFiles(const std::string& programName, const std::string& balances,
                             const std::string& vouchers) = 0;
    // The closing's record of where its balances came from.
    virtual void RecordSource(const std::string& text) = 0;
    virtual void DeleteFetchedFiles(const std::string& balances, const std::string& vouchers) = 0;
    // Every open page shows the changed data.
    virtual void UpdatePages() = 0;
    // The SIE file and the mapping table of the closing's fiscal year.
    virtual startguide::SYearImport FindYearFiles() = 0;
    // One of several SIE files of the year; false when none was chosen.
    // `holdsVouchers` when the file chosen is of SIE type 4.
    virtual bool ChooseYearSieFile(const startguide::SYearImport& found, std::string& file, bool& holdsVouchers) = 0;
    virtual bool LoadYearMappingTable(const std::string& file) = 0;
    virtual void Warn(int textId, const std::vector<std::string>& arguments) = 0;
};

// The balances and vouchers of the accounting program's SIE export. When
// closing transactions have been exported before (and the small program is
// not the linked one) the user is asked first. The fetched files are
// deleted afterwards. True when something was applied.
bool UpdateFromAccountingProgram(IBalanceUpdateSteps& steps, int linkedProgram);

// The balances of the client-manager program's SIE file of the fiscal year,
// then its mapping table for the year. Without both files nothing is read
// and the user is told (a table whose file name is damaged by its name);
// a mapping table that cannot be loaded is told too.
// True when the balances were applied.
bool UpdateFromClientManager(IBalanceUpdateSteps& steps, const std::string& clientManagerName);

// Text ids of the updates' messages.
inline constexpr int kTextExportedBefore = 30072;
inline constexpr int kTextMappingNotLoaded = 30073;
inline constexpr int kTextNoYearData = 30114;
} // namespace balanceupdate
