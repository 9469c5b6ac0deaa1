#include "report/templates/view/templates_work.h"

#include "accounts/account_hooks.h"
#include "app/frame/app_main_frame.h"
#include "app/frame/work_registry.h"
#include "closing/settings/app_settings.h"
#include "report/templates/template_loading.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "util/file/path.h"

namespace
{
constexpr int kBalanceSheetPage = 11005;
constexpr int kIncomeStatementPage = 11006;
constexpr int kBalanceSheetTemplateCommand = 33105;

// The templates work on the program's account register; a program that
// has not loaded its templates yet shows the default ones.
void PrepareTemplates()
{
    CBrRrState& s = BrRr();
    if (!s.accounts)
        s.accounts = &GetKontoHanterare();
    if (s.templateFolder.empty())
        s.templateFolder = MakeFolderPath(CAppSettings::Get().GetProgramDataFolder(), "mall");
    if (s.balanceSheet.IsEmpty() && s.incomeStatement.IsEmpty())
        LoadBrRrTemplates(true, true, true);
}

CBaseDialog2* MakePage(bool balanceSheet)
{
    PrepareTemplates();
    return new CBrRrMallDlg(balanceSheet);
}
} // namespace

void RegisterTemplatesWork()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(kBalanceSheetPage, [](const SWorkContext&) { return MakePage(true); });
    registry.RegisterPage(kIncomeStatementPage, [](const SWorkContext&) { return MakePage(false); });
    registry.RegisterCommand(kBalanceSheetTemplateCommand, [](const SWorkContext&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowPage(kBalanceSheetPage);
    });
}
