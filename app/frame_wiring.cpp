#include "app/frame_wiring.h"

#include <wx/display.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_menu.h"
#include "app/appendix_window_frame.h"
#include "app/backup/backup_dlg.h"
#include "app/backup/backup_paths.h"
#include "app/file_open_steps.h"
#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/report_text_export.h"
#include "blocks/blk_cell_map.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "export/audit_export.h"
#include "sie/view/sie_work.h"
#include "ui/ctrl/static_link.h"
#include "ui/dialog/base_dialog.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/help_request.h"
#include "ui/text/text_button.h"
#include "util/file/ini_file.h"
#include "util/file/sys_helpers.h"
#include "closing/settings/app_settings.h"

namespace
{
CMainFrame* ProgramFrame()
{
    return dynamic_cast<CMainFrame*>(GetAppMainFrame());
}

bool OpenChosenClosing(const SWorkContext& context, const std::string& closingFolder,
                       const std::string& companyFolder)
{
    if (CMainFrame* frame = ProgramFrame())
        return frame->OpenClosing(closingFolder, companyFolder);
    // Without the main window (a tool, a test) into the context's closing.
    if (!context.closing)
        return false;
    context.closing->Clear();
    context.closing->UnlockFolder();
    CClosingOpenRequest request;
    request.closingFolder = closingFolder;
    request.companyFolder = companyFolder;
    return OpenClosingFolder(*context.closing, request) == kReadOk;
}
} // namespace

void InstallFrameWiring()
{
    InstallAppendixWindowFrame();
    // The Help buttons of message boxes and text dialogs, and help links,
    // show their topic through the frame's help.
    SetHelpHandler([](int context) {
        CAppMainFrame* frame = GetAppMainFrame();
        if (!frame || context <= 0)
            return false;
        frame->ShowHelp(static_cast<unsigned long>(context), kHelpContext);
        return true;
    });
    CStaticLink::SetHelpHandler([](const std::string& topic) { return OpenHelpTopic(std::string(), topic); });
    // The library's dialogs ("&Hjälp", F1) and the help links of marked-up
    // texts take the same way.
    CPDialog::s_showHelp = [](int helpId) { ShowHelpContext(helpId); };
    CPTextButton::s_showHelpTopic = [](const std::string& helpFile, const std::string& topic) {
        OpenHelpTopic(helpFile, topic);
    };
    // The appendix windows' zoom ("ScrAdj", "PrAdj") is read from the program
    // settings' file each time a form is laid out.
    SetBlkSettingReader([](const std::string& section, const std::string& key) {
        return GetIniString(section.c_str(), key.c_str(), "", CAppSettings::Get().GetIniFile().c_str());
    });
    // A screen 799 pixels wide or narrower shows the forms smaller.
    SetBlkScreenWidth(wxDisplay(0u).GetGeometry().GetWidth());
    // A backup asks which companies to back up.
    InstallBackupCompanyDialog();
    // Restored and received closings take the program's run mode.
    SetTakenInClosingMarker(MarkClosingWithRunMode);
    SetSieOpenClosingHandler(OpenChosenClosing);
    // The folder an audit file went to is the next backup's proposal.
    SetAuditFolderObserver([](const std::string& folder) { SetLastDiskPath(folder); });

    SGuideFrameHooks hooks;
    hooks.showPage = [](int pageId) {
        CMainFrame* frame = ProgramFrame();
        return frame && frame->ShowPage(pageId);
    };
    hooks.runCommand = [](int command) {
        if (CMainFrame* frame = ProgramFrame())
            frame->RunCommand(command);
    };
    hooks.closeAndSave = [] {
        CMainFrame* frame = ProgramFrame();
        return !frame || frame->CloseClosing();
    };
    hooks.openClosing = [](const std::string& closingFolder, const std::string& companyFolder) {
        CMainFrame* frame = ProgramFrame();
        return frame && frame->OpenClosing(closingFolder, companyFolder);
    };
    hooks.readClosing = [](const std::string& closingFolder, const std::string& companyFolder) {
        return OpenClosingToRead(GetClosing(), ProgramFrame(), closingFolder, companyFolder);
    };
    hooks.countCheckFindings = [](int& errors, int& warnings) {
        errors = warnings = 0;
        CBokfData& closing = GetClosing();
        if (!closing.IsOpen())
            return false;
        CountClosingCheckFindings(closing, false, errors, warnings);
        return true;
    };
    hooks.activeAppendixCells = [] {
        SCellLookup lookup;
        if (!GetActiveBlockWindow())
            return lookup;
        // The window is looked up at each call: it may have gone meanwhile.
        lookup.cellValue = [](int cellId, std::string& value) {
            CBlkFrame* window = GetActiveBlockWindow();
            if (!window || !window->GetBlock().Cells().Lookup(cellId))
                return false;
            value = window->GetBlock().GetCellText(cellId);
            return true;
        };
        lookup.focusCell = [](int cellId) {
            if (CBlkFrame* window = GetActiveBlockWindow(); window && window->GetView())
            {
                window->GetView()->SetCurrentCell(cellId);
                window->GetView()->Refresh();
                window->Raise();
            }
        };
        return lookup;
    };
    hooks.refreshNavigation = [] {
        if (CMainFrame* frame = ProgramFrame())
        {
            frame->RefreshNavigation();
            // A closing the guide made names its company and year in the title.
            frame->ShowClosingCaption(GetClosing().IsOpen() ? startup::GetOpenClosingCaption(GetClosing())
                                                            : std::string());
        }
    };
    // The guide's chart step shows the chart in its guide form, with the
    // guide's own buttons; "<< Föregående" goes back a page.
    hooks.editChart = [](wxWindow* parent) {
        return RunKontoGuideStep(parent, GetKontoHanterare().GetEnvironment().GetCompanyType()) == wxID_OK;
    };
    // The copy of an annual report about to be deleted: the report's RTF
    // export, its error given back rather than shown.
    hooks.writeReportRtf = [](const std::string& path, std::string& error) {
        return ExportAnnualReportDocuments(path, error, false, true, true);
    };
    SetGuideFrameHooks(std::move(hooks));
}
