/*
 * Caches the last backup path and the last opened company and closing in one process-wide state,
 * reading each from the settings at first use. Setters replace the cached values without writing
 * to the settings.
 */
#include "app/backup/backup_paths.h"

#include "closing/settings/app_settings.h"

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
        state.diskPath = Settings().GetLastDiskPath();
        if (state.diskPath.empty())
            state.diskPath = Settings().GetUserDocumentsFolder();
    }
    return state.diskPath;
}

void SetLastDiskPath(const std::string& path)
{
    // Marking the path as read keeps the next GetLastDiskPath from overwriting it with the stored
    // one.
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

// Values already read stay cached; ResetLastPaths makes the new settings count.
void SetLastPathsSettings(CAppSettings* settings)
{
    State().settings = settings;
}

void ResetLastPaths()
{
    // The settings pointer is carried over, so the next read uses the same source.
    CAppSettings* settings = State().settings;
    State() = CLastPaths();
    State().settings = settings;
}
