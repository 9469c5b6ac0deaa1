#include "company/view/company_work.h"

#include "app/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "company/company_parts.h"
#include "company/view/foretags_uppg_dlg.h"

void RegisterCompanyWork()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    // "Start > Grunduppgifter".
    registry.RegisterPage(11002, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return nullptr;
        return new CForetagsUppgDlg(*context.closing, GetCompanyParts().Record());
    });
}
