#include "accounts/view/accounts_work.h"

#include "accounts/account_hooks.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/konto_samman_dlg.h"
#include "accounts/view/print_run_parts.h"
#include "accounts/view/resultat_dlg.h"
#include "accounts/view/template_placement.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "report/print/print_run.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/message_box.h"

namespace
{
bool IsClosingOpen(const SWorkContext& context)
{
    return context.closing && context.closing->IsOpen();
}

// Pages and commands need an open closing; without one the user is told.
bool RequireClosing(const SWorkContext& context)
{
    if (IsClosingOpen(context))
        return true;
    PMessageBoxInfo("Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn",
                    std::string("OK"));
    return false;
}
}

void RegisterAccountsWork()
{
    // New base accounts are placed in the program's templates.
    static CTemplatePlacement placement([] { GetClosing().SetModified(true); });
    SetBaskontoPlacement(&placement);
    RegisterAccountPrinting(CPrintRunRegistry::Instance());
    // Every change of the totals shows in an open result window at once.
    SetResultatRefresh(RefreshKontostellningDlg);
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(kPageKontoplan, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!RequireClosing(context))
            return nullptr;
        return new CKontoDlg(GetKontoHanterare(), MakeKontoPageSetup(context.parent));
    });
    registry.RegisterPage(kPageKontoSamman, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!RequireClosing(context))
            return nullptr;
        // The opening balances and the ledger's debit and credit come from
        // the imported vouchers, as in the printout.
        auto* vouchers = dynamic_cast<CTransactionsSection*>(context.closing->Hooks().transactions);
        return new CKontoSammandlg(GetKontoHanterare(), vouchers ? &vouchers->ImportedVouchers() : nullptr);
    });
    // The chart page: on the work page when the frame shows it, else in a window of its own.
    registry.RegisterCommand(
        kCmdKontoplanPage,
        [](const SWorkContext& context) {
            if (!RequireClosing(context))
                return;
            if (CAppMainFrame* frame = GetAppMainFrame(); frame && frame->ShowPage(kPageKontoplan))
                return;
            if (auto* frame = dynamic_cast<wxFrame*>(context.parent))
                OpenKontoplanPage(*frame);
        },
        IsClosingOpen);
    registry.RegisterCommand(
        kCmdKopplingstabell, [](const SWorkContext& context) { RunKopplingDlg(context.parent); }, IsClosingOpen);
    registry.RegisterCommand(
        kCmdVisaResultat,
        [](const SWorkContext& context) {
            if (IsClosingOpen(context))
                OpenProgramResultWindow(context.parent);
        },
        IsClosingOpen);
}
