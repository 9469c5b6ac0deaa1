#include "app/tamrell_app.h"

#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "util/file/path.h"
#include "util/file/sys_helpers.h"
#include "app/startup_window.h"
#include "app/tamrell_color.h"
#include "app/work_areas.h"
#include "print/view/pdf_save_ui.h"
#include "app/frame/base_dialog.h"
#include "report/editor/view/editor_work.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/rows/template_key_ratio_rows.h"
#include "report/values/view/values_work.h"

CTamrellApp::CTamrellApp() : m_startup(std::make_unique<CProgramStartup>())
{
}

CTamrellApp::~CTamrellApp() = default;

bool CTamrellApp::OnInit()
{
    // wxApp's own option parser is not used: the program's switches
    // ("-sim", "-k", ...) are read by the start itself.
    // The closing's sections are registered by the start, before any
    // closing is read (RegisterProgramClosingSections), and the work areas
    // right after them: the sections are the one place that gives the
    // program's closing its parts.
    m_startup->SetBeforeWindow(RegisterWorkAreas);
    // Dialogs that change the closing ask its lock first; the key ratios
    // read the templates' amounts as the templates compute them.
    CTamrellBaseDialog::SetChangeLock(&GetClosingChangeLock());
    InstallEditorReportHooks(CAppSettings::Get().GetTemplateFilePath(std::string()));
    InstallTemplateKeyRatioRows([](CBrRrTreeNodePtrList& list, int flags) { return list.CalculateRowAmounts(flags); });
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    CMainFrame* window = m_startup->Run(args);
    if (!window)
        return false;
    // The mapping service's data files lie beside the program's folder.
    StartMappingService(GetFolderPart(GetModuleFileNameText()) + "../mapping",
                        CAppSettings::Get().GetMappingTableFolder());
    // Previews save their PDF files through the save dialog of the frame.
    InstallPrintWindows(window);
    SetTopWindow(window);
    return true;
}

int CTamrellApp::OnExit()
{
    CProgramStartup::CloseOpenClosing();
    return wxApp::OnExit();
}

void CTamrellApp::RefreshSystemColours()
{
    RefreshProgramColors(CAppSettings::Get());
}
