#include "export/upgrade/upgrade_conversion.h"

#include "accounts/konto_environment.h"
#include "accounts/konto_hanterare.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "export/upgrade/appendix_links.h"
#include "export/closing_upgrade.h"

bool CExportUpgradeConversion::ConvertAfterRead(int fileVersion)
{
    CClosingHooks& hooks = m_closing.Hooks();
    if (fileVersion < 91)
        ReplaceShareCountPlaceholders(m_closing, GetAppendixWork());
    if (fileVersion < 97 && hooks.startData && hooks.startData->GetCompanyForm() > 0)
        if (auto* accounts = dynamic_cast<CKontoHanterare*>(hooks.accounts))
            RefreshAccountSruCodes(*accounts, accounts->GetEnvironment().GetMappingTable());
    return !m_next || m_next->ConvertAfterRead(fileVersion);
}
