#include "app/tamrell_app.h"

#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/program_wiring.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/command_line.h"
#include "util/file/path.h"
#include "util/file/sys_helpers.h"
#include "app/startup_window.h"
#include "app/tamrell_color.h"
#include "print/view/pdf_save_ui.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/first_paint_probe.h"
#include "ui/sys/toolkit_assert.h"
#include "util/file/message_box.h"
#include "util/value/codepage.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextArgumentNotText = 20508;
}

CTamrellApp::CTamrellApp() : m_startup(std::make_unique<CProgramStartup>())
{
}

CTamrellApp::~CTamrellApp() = default;

bool CTamrellApp::OnInit()
{
    // A failed check of the toolkit goes to the program's log, never to the
    // user as the toolkit's own box.
    InstallToolkitAssertHandler();
    InstallFirstPaintProbe();
    // wxApp's own option parser is not used: the program's switches
    // ("-sim", "-k", ...) are read by the start itself. The mapping
    // service's data files lie beside the program, as the templates do.
    SProgramWiring wiring;
    wiring.mappingDataFolder = ProgramMappingDataFolder(GetFolderPart(GetModuleFileNameText()));
    WireProgramStart(*m_startup, CAppSettings::Get(), std::move(wiring));
    // The arguments as bytes: a path that is not UTF-8 is still a path here
    // (the toolkit's copies lose it). Where the toolkit took options of its
    // own out, its copies are traced back to the bytes they came from.
    bool raw = false;
    std::vector<std::string> args = ReadOwnArguments(raw);
    if (!raw || args.size() != static_cast<size_t>(argc > 0 ? argc - 1 : 0))
    {
        std::vector<std::string> copies;
        for (int i = 1; i < argc; ++i)
            copies.push_back(argv[i].utf8_string());
        std::vector<std::string> lost;
        args = raw ? MatchToolkitArguments(args, copies, lost) : copies;
        for (const std::string& argument : lost)
            ShowWarningBox(FormatResArgs(kTextArgumentNotText, DecodeToUtf8(argument, ECodePage::Windows1252)));
    }
    CMainFrame* window = m_startup->Run(args);
    if (!window)
        return false;
    // Previews save their PDF files through the save dialog of the frame.
    InstallPrintWindows(window);
    SetTopWindow(window);
    return true;
}

int CTamrellApp::OnExit()
{
    CProgramStartup::CloseOpenClosing();
    RemoveAppKeyFilter();
    return wxApp::OnExit();
}

void CTamrellApp::RefreshSystemColours()
{
    RefreshProgramColors(CAppSettings::Get());
}
