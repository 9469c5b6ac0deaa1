#include "app/lifecycle/balance_update.h"

#include "app/lifecycle/accounting_source.h"
#include "accounts/mapping_file_name.h"

namespace balanceupdate
{
bool UpdateFromAccountingProgram(IBalanceUpdateSteps& steps, int linkedProgram)
{
    // The small program's export never holds the exported booking orders
    // twice; the large program's balances may.
    if (linkedProgram != accountingsource::kProgramSmall && steps.HasExportedTransactions() &&
        !steps.AskYesNo(kTextExportedBefore))
        return false;
    int program = linkedProgram;
    std::string balances, vouchers;
    if (!steps.FetchFromProgram(program, balances, vouchers))
        return false;
    const bool applied =
        steps.ImportFiles(accountingsource::GetAccountingProgramName(program), balances, vouchers);
    if (applied)
        steps.RecordSource(accountingsource::GetImportSourceText(program));
    steps.DeleteFetchedFiles(balances, vouchers);
    steps.UpdatePages();
    return applied;
}

bool UpdateFromClientManager(IBalanceUpdateSteps& steps, const std::string& clientManagerName)
{
    const startguide::SYearImport found = steps.FindYearFiles();
    // A table whose name is damaged is named, not passed over as missing.
    if (found.mappingFile.empty() && !found.badMappingFile.empty())
    {
        steps.Warn(kTextBadMappingName, {found.badMappingFile});
        return false;
    }
    if (found.sieFile.empty() || found.mappingFile.empty())
    {
        steps.Warn(kTextNoYearData, {found.start, found.end, clientManagerName});
        return false;
    }
    std::string balances = found.sieFile;
    std::string vouchers;
    if (found.several)
    {
        bool holdsVouchers = false;
        if (!steps.ChooseYearSieFile(found, balances, holdsVouchers) || balances.empty())
            return false;
        if (holdsVouchers)
            vouchers = balances;
    }
    if (!steps.ImportFiles(std::string(), balances, vouchers))
        return false;
    // A chosen SIE 4 file that also gave the vouchers is recorded as the
    // vouchers' file, as the guide's import records one file for both.
    const std::string source = clientManagerName + ". " + balances;
    steps.RecordSource(vouchers.empty() ? source + "\t" : "\t" + source);
    if (!steps.LoadYearMappingTable(found.mappingFile))
        steps.Warn(kTextMappingNotLoaded, {found.mappingFile});
    steps.UpdatePages();
    return true;
}
} // namespace balanceupdate
