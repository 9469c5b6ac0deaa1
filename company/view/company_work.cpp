#include "company/view/company_work.h"

#include "accounts/account_hooks.h"
#include "app/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "company/company_parts.h"
#include "company/company_texts.h"
#include "util/file/message_box.h"
#include "company/view/company_work_commands.h"
#include "company/view/ford_dlg.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/foretags_uppg_dlg.h"
#include "report/values/funk_data.h"

namespace
{
CBaseDialog2* NoClosing()
{
    ShowInfoBoxRes(kStrNoClosingOpen);
    return nullptr;
}
} // namespace

int RunAllocationKeyDialog(const SWorkContext& context)
{
    CCompanyParts& parts = GetCompanyParts();
    std::vector<CKeyBalance> balances;
    if (context.closing)
        balances = CollectKeyBalances(GetKontoHanterare());
    const bool open = context.closing != nullptr;
    // The dialog sets the setting only on OK; the closing keeps it.
    bool useKeys = open && UsesAllocationKeys(*context.closing);
    const int result = CBaseDialog::RunModal(context.parent, [&] {
        return new CFordDlg(parts.keys, useKeys, balances, open);
    });
    if (open)
        SetUsesAllocationKeys(*context.closing, useKeys);
    return result;
}

void RegisterCompanyWork()
{
    // The income statement by function distributes by the program's keys
    // while the program's closing uses them.
    static CFunkKeyList statementKeys(GetCompanyParts().keys, [] { return UsesAllocationKeys(GetClosing()); });
    SetFunkAllocationKeys(&statementKeys);
    CWorkRegistry& registry = CWorkRegistry::Get();
    // "Start > Grunduppgifter".
    registry.RegisterPage(11002, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return NoClosing();
        return new CForetagsUppgDlg(*context.closing, GetCompanyParts().Record());
    });
    // "Grunduppgifter årsredovisning".
    registry.RegisterPage(11003, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return NoClosing();
        return new CForetagsUppgARDlg(*context.closing, GetCompanyParts());
    });
    // "Hantera fördelningsnycklar.." of the function-divided income statement.
    registry.RegisterCommand(kCmdAllocationKeys, [](const SWorkContext& context) { RunAllocationKeyDialog(context); });
}
