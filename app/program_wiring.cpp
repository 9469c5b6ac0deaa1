#include "app/program_wiring.h"

#include <utility>

#include "app/picture_kinds.h"
#include "accounts/account_hooks.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/work_registry.h"
#include "app/startup_window.h"
#include "app/work_areas.h"
#include "app/report_settings_store.h"
#include "app/guide/month_fora_dlg.h"
#include "blocks/payroll_tax/pension_tax_hooks.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/view/login_ui.h"
#include "print/print_state.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/view/editor_work.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/report_conditions.h"
#include "report/values/rows/template_key_ratio_rows.h"
#include "report/values/view/values_work.h"

void WireProgramStart(CProgramStartup& startup, CAppSettings& settings, SProgramWiring wiring)
{
    // The logo, the report's and the appendices' pictures are read in the
    // kinds a user has them in.
    RegisterPictureKinds();
    // Dialogs that change the closing ask its lock first; the key ratios
    // read the templates' amounts as the templates compute them.
    CTamrellBaseDialog::SetChangeLock(&GetClosingChangeLock());
    // Every printout uses the print settings of the program settings.
    ApplyPrintSettings();
    // "ONEPAGEPERDOC" of the settings file, asked at every print: each page
    // goes to the printer as a document of its own.
    print_state::SetOnePagePerDocumentSource(
        [] { return GetIniInt(kAppIniSection, "ONEPAGEPERDOC", 0, kAppIniFile) != 0; });
    // A digitally filed K3 report numbers its pages "3/12", others "3(12)".
    print_state::SetPageNumberRegimeSource([](bool& digitalAnnualReport, int& accountingRegime) {
        const CBokfData& closing = GetClosing();
        digitalAnnualReport = closing.IsOpen() && closing.IsDigitalFilingChosen();
        accountingRegime = closing.m_framework;
    });
    InstallEditorReportHooks(settings.GetTemplateFilePath(std::string()));
    InstallTemplateKeyRatioRows([](CBrRrTreeNodePtrList& list, int flags) { return list.CalculateRowAmounts(flags); });
    // The payroll-tax appendix's monthly premiums are typed in the month dialog.
    SetMonthPremiumEditor([](const std::string& monthText, const CPDate& start, const CPDate& closing,
                             std::string& textOut, CNum0E& totalOut) {
        textOut = monthText;
        return RunMonthForaDialog(nullptr, textOut, totalOut, start, closing);
    });
    // The report template's conditions ("KTVÅ", "ÅR STORT", ...) by the closing's report settings and rules.
    SetReportConditionTest([](CBokfData& closing, const std::string& condition) {
        return IsConditionMet(ConditionFactsOf(closing, closing.m_framework), nullptr, nullptr, condition);
    });
    // The closing's sections are registered by the start before any closing
    // is read, and the work areas right after them: the sections are the one
    // place that gives the program's closing its parts. The run mode is
    // known by then, and with it the mapping tables' folder.
    startup.SetBeforeWindow([&settings, wiring = std::move(wiring)] {
        CWorkRegistry::Get().Clear();
        RegisterWorkAreas();
        // The mapping folder is made when a table is first saved there, not
        // by every start (an automation start leaves the user's folders as
        // they were).
        StartMappingService(wiring.mappingDataFolder, settings.MappingTableFolderPath());
        // The online services read their addresses; nothing is fetched yet.
        ResetProgramWebServices();
        ProgramWebServices();
        if (wiring.afterWorkAreas)
            wiring.afterWorkAreas();
    });
}

std::string ProgramMappingDataFolder(const std::string& programFolder)
{
    return programFolder + "../share/tamrell2025/mapping/";
}
