#include "app/frame_wiring.h"

#include "app/appendix_window_frame.h"
#include "app/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "app/main_window.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "sie/view/sie_work.h"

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
    SetSieOpenClosingHandler(OpenChosenClosing);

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
    hooks.countCheckFindings = [](int& errors, int& warnings) {
        errors = warnings = 0;
        CBokfData& closing = GetClosing();
        if (!closing.IsOpen())
            return false;
        CountClosingCheckFindings(closing, false, errors, warnings);
        return true;
    };
    SetGuideFrameHooks(std::move(hooks));
}
