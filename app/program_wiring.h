#pragma once

#include <functional>
#include <string>

class CAppSettings;
class CProgramStartup;

// What the program's start installs around the main window, in one place
// for the program and for the tests that start it as the program does.
struct SProgramWiring
{
    // The mapping service's data files (the program's are beside its folder).
    std::string mappingDataFolder;
    // Runs right after the work areas registered, before the window is made.
    std::function<void()> afterWorkAreas;
};

// Installs the start's wiring on `startup`, which then runs on `settings`:
// the lock that dialogs ask before they change the closing, the editor's
// report hooks over the settings' template folder, the key ratios over the
// templates' amounts, and, once the closing's sections are in place, the
// work areas (the registry emptied first, so a second start registers
// anew), the mapping service over the settings' mapping-table folder and
// the online services over their settings.
// `settings` must outlive the start.
void WireProgramStart(CProgramStartup& startup, CAppSettings& settings, SProgramWiring wiring);

// The mapping service's data files of the program in `programFolder` (with
// a trailing separator): <bin>/../share/tamrell2025/mapping/, in the build
// tree as after an install.
std::string ProgramMappingDataFolder(const std::string& programFolder);
