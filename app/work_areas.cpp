#include "app/work_areas.h"

#include "app/mainframe/first_pages.h"
#include "app/mainframe/frame_work_commands.h"
#include "app/guide/guide_work.h"
#include "app/guide/frame_link_commands.h"
#include "app/guide/exchange_dialogs.h"
#include "app/appendix_window_frame.h"
#include "app/report_text_export.h"
#include "app/app_setup_hooks.h"
#include "app/report_settings_store.h"
#include "app/report_font_setup.h"

#include "accounts/view/accounts_work.h"
#include "blocks/view/blocks_work.h"
#include "check/view/check_work.h"
#include "company/view/company_work.h"
#include "online/view/digital_submission_install.h"
#include "online/view/finish_work.h"
#include "report/editor/view/ar_dialog_view.h"
#include "report/editor/view/editor_work.h"
#include "report/ctrl/report_ctrl.h"
#include "closing/bokf_data.h"
#include "report/templates/view/templates_work.h"
#include "report/values/view/values_work.h"
#include "report/view/report_work.h"
#include "closing/settings/app_settings.h"
#include "sie/view/sie_work.h"
#include "transactions/view/transactions_work.h"
#include "mapping/view/ref_mapping_dlg.h"
#include "export/view/company_links_work.h"

void RegisterWorkAreas()
{
    // The main frame's own pages first; an area may register its own in their place.
    RegisterFirstPages();
    InstallFirstPageCheck();
    RegisterFrameWorkCommands();
    RegisterAppendixWindowCommands();
    RegisterReportTextExportCommands();
    RegisterAccountsWork();
    RegisterTransactionsWork();
    SetStartEditQuestionSetting([] { return GetReportSettings().askBeforeStartModify; });
    RegisterCompanyWork();
    RegisterSieWork();
    RegisterTemplatesWork();
    RegisterBlocksWork();
    RegisterReportWork();
    RegisterCheckWork();
    RegisterValuesWork();
    RegisterEditorWork();
    CARDialogView::SetHideSettingSource([] { return GetReportSettings().hideNavigateBarInAR; });
    GetAppSetupHooks().onHideNavigateChanged = [] { CARDialogView::OnHideSettingChanged(); };
    // Pinning the navigation bar on the annual-report page is the user's
    // choice of the hide setting: it is kept at once.
    SetNavigationHideSetting({[] { return GetReportSettings().hideNavigateBarInAR; },
                              [](bool hide) {
                                  GetReportSettings().hideNavigateBarInAR = hide;
                                  SaveReportSettingsLogged();
                                  CARDialogView::OnHideSettingChanged();
                              },
                              [] {
                                  CReportCtrl* report = FindClosingReport(GetClosing());
                                  return report && report->GetDataDoc();
                              }});
    // The print centre proposes the folder a PDF was last saved in; only a
    // program of its own keeps a new one (under the client manager the
    // company's folders decide).
    SetPdfFolderSetting({[] { return GetReportSettings().pdfPath; },
                         [](const std::string& folder) {
                             if (!CAppSettings::Get().IsStandAlone())
                                 return;
                             GetReportSettings().pdfPath = folder.substr(0, 260);
                             SaveReportSettingsLogged();
                         }});
    InstallReportFontSetup();
    RegisterGuideWork();
    InstallExchangeService();
    RegisterFinishWork();
    InstallDigitalSubmissionService();
    InstallReferenceMappingDialog();
    InstallCompanyDataLinks();
}
