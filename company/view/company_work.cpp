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
    return CBaseDialog::RunModal(context.parent, [&] {
        return new CFordDlg(parts.keys, parts.useKeys, balances, open);
    });
}

void RegisterCompanyWork()
{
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
