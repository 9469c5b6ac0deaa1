#include "check/view/check_work.h"

#include <memory>

#include <wx/app.h>
#include <wx/toplevel.h>

#include "accounts/account_hooks.h"
#include "app/frame/app_main_frame.h"
#include "app/frame/work_registry.h"
#include "check/check_texts.h"
#include "check/closing_check_context.h"
#include "check/ready_marks.h"
#include "check/view/check_dekl_dlg.h"
#include "check/view/check_navigator.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdClosingCheck = 33046;

CTransHanterare* ClosingTransactionsOf(CBokfData& closing)
{
    auto* section = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions);
    return section ? &section->ClosingTransactions() : nullptr;
}

CCheckDeklDlg::CSetup MakeSetup(CBokfData& closing, wxWindow* parent)
{
    CCheckDeklDlg::CSetup setup;
    setup.run = [&closing](CCheckList& list) {
        CClosingCheckContext context(closing, GetKontoHanterare(), ClosingTransactionsOf(closing));
        CCheckRunner(context, list).RunAllSections(false);
    };
    setup.navigator = std::make_shared<CFrameCheckNavigator>(closing, parent);
    setup.marks = &GetReadyMarks();
    setup.signature = [] { return CAppSettings::Get().GetSignature(); };
    setup.changed = [&closing] { closing.SetModified(true); };
    setup.print = [parent](const CCheckList& list) {
        auto job = std::make_unique<CPrintHandler>();
        job->AddOwnedPrintData(std::make_unique<CCheckListPrint>(list), 0);
        ShowPrintPreview(parent, std::move(job));
    };
    return setup;
}
} // namespace

void RegisterCheckWork()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(CCheckDeklDlg::kPageId, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return nullptr;
        return new CCheckDeklDlg(MakeSetup(*context.closing, context.parent));
    });
    registry.RegisterCommand(
        kCmdClosingCheck,
        [](const SWorkContext& context) {
            if (!context.closing)
                return;
            CAppMainFrame* frame = context.parent ? dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(context.parent))
                                                  : nullptr;
            if (!frame && wxTheApp)
                frame = dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow());
            if (frame && frame->ShowPage(CCheckDeklDlg::kPageId))
                return;
            // Without the page, the check is shown on its own.
            CBokfData& closing = *context.closing;
            CCheckList probe;
            CClosingCheckContext checkContext(closing, GetKontoHanterare(), ClosingTransactionsOf(closing));
            CCheckRunner(checkContext, probe).RunAllSections(false);
            if (probe.HasOnlyHeaders())
            {
                PMessageBox(LoadResString(check_text::kNothingFound), "OK", MB_ICONINFORMATION);
                return;
            }
            CBaseDialog::RunModal(context.parent, [&]() -> CBaseDialog* {
                CCheckDeklDlg::CSetup setup = MakeSetup(closing, context.parent);
                setup.modal = true;
                return new CCheckDeklDlg(std::move(setup));
            });
        },
        [](const SWorkContext& context) { return context.closing != nullptr; });
}
