#include "app/backup/backup_paths.h"

#include "app/settings/app_settings.h"
#include "util/file/ini_file.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"

namespace
{
struct CLastPaths
{
    bool diskPathRead = false;
    std::string diskPath;
    bool openedRead = false;
    std::string company;
    std::string closing;
    CAppSettings* settings = nullptr;
};

CLastPaths& State()
{
    static CLastPaths state;
    return state;
}

// The settings file and section of the program's settings (as CAppSettings
// resolves them); the disk path has no reader there.
std::string ReadDiskPathSetting()
{
    std::string file = "tamrell2025.ini";
    std::string section = LoadResString(CAppSupport::kSettingsSectionId);
    if (const CAppSupport* support = GetAppSupport())
    {
        if (!support->m_settingsFilePath.empty())
            file = support->m_settingsFilePath;
        if (!support->m_settingsSectionName.empty())
            section = support->m_settingsSectionName;
    }
    return GetIniString(section.c_str(), "SenastDiskPath", "", file.c_str());
}

CAppSettings& Settings()
{
    CLastPaths& state = State();
    return state.settings ? *state.settings : CAppSettings::Get();
}
}

std::string GetLastDiskPath()
{
    CLastPaths& state = State();
    if (!state.diskPathRead)
    {
        state.diskPathRead = true;
        state.diskPath = ReadDiskPathSetting();
        if (state.diskPath.empty())
            state.diskPath = Settings().GetUserDocumentsFolder();
    }
    return state.diskPath;
}

void SetLastDiskPath(const std::string& path)
{
    State().diskPathRead = true;
    State().diskPath = path;
}

void GetLastOpenedCompanyAndClosing(std::string& company, std::string& closing)
{
    CLastPaths& state = State();
    if (!state.openedRead)
    {
        state.openedRead = true;
        Settings().GetLastOpened(state.company, state.closing);
    }
    company = state.company;
    closing = state.closing;
}

void SetLastOpenedCompanyAndClosing(const std::string& company, const std::string& closing)
{
    State().openedRead = true;
    State().company = company;
    State().closing = closing;
}

void SetLastPathsSettings(CAppSettings* settings)
{
    State().settings = settings;
}

void ResetLastPaths()
{
    CAppSettings* settings = State().settings;
    State() = CLastPaths();
    State().settings = settings;
}
