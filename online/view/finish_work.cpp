#include "online/view/finish_work.h"

#include <wx/utils.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/digital_submission.h"
#include "online/finish_texts.h"
#include "online/view/avsluta_start_sida_dlg.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/exchange_work.h"
#include "online/view/lock_dlg.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextNotThereYet = 28538;
constexpr int kTextNotForThisClosing = 28550;
// "Det finns inget tamrell inläst. ..." of the main frame's first pages.
constexpr int kTextNoClosing = 23074;

// A page that needs the open closing tells the user when there is none.
bool HasClosing(const SWorkContext& context)
{
    if (context.closing)
        return true;
    PMessageBoxInfo(LoadResString(kTextNoClosing), std::string("OK"));
    return false;
}
} // namespace

SFinishSources& GetFinishSources()
{
    static SFinishSources sources = [] {
        SFinishSources initial;
        initial.countFindings = [](CBokfData& closing, int& errors, int& warnings) {
            CountClosingCheckFindings(closing, false, errors, warnings);
        };
        return initial;
    }();
    return sources;
}

std::string FinishUserName()
{
    const CKHAppData& start = CAppSettings::Get().GetStartData();
    if (!start.m_userName.empty())
        return start.m_userName;
    const std::string signature = CAppSettings::Get().GetSignature();
    return signature.empty() ? wxGetUserId().utf8_string() : signature;
}

void RunFinishCommand(int commandId, CBokfData* closing, wxWindow* parent)
{
    const SWorkContext context{closing && closing->IsOpen() ? closing : nullptr, parent};
    CWorkRegistry& registry = CWorkRegistry::Get();
    const WorkCommandHandler* handler = registry.FindCommand(commandId);
    if (!handler)
    {
        PMessageBoxInfo(LoadResString(kTextNotThereYet), std::string("OK"));
        return;
    }
    if (!registry.IsCommandEnabled(commandId, context))
    {
        PMessageBoxInfo(LoadResString(kTextNotForThisClosing), std::string("OK"));
        return;
    }
    (*handler)(context);
}

void RegisterFinishWork()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(finish::kPageStart, [](const SWorkContext& context) -> CBaseDialog2* {
        // The start page shows its links without a closing too.
        return new CAvslutaStartSidaDlg(context.closing);
    });
    registry.RegisterPage(finish::kPageLock, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!HasClosing(context))
            return nullptr;
        return new CLockDlg(*context.closing, MakeLockPageServices(*context.closing, context.parent));
    });
    registry.RegisterPage(finish::kPageDigital, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!HasClosing(context))
            return nullptr;
        return new CDigitalInlDlg(*context.closing);
    });
    // Sending the annual report for signing: from the signing page, on a
    // closing open for writing, while the signing service is there. Run
    // from elsewhere it shows that page.
    registry.RegisterCommand(
        CDigitalInlDlg::kSignReport,
        [](const SWorkContext&) {
            if (CAppMainFrame* frame = GetAppMainFrame())
                frame->ShowPage(finish::kPageDigital);
        },
        [](const SWorkContext& context) {
            return HasClosing(context) && context.closing->m_writeAccess && GetDigitalSubmission().IsAvailable();
        });
    RegisterExchangeCommands();
}
