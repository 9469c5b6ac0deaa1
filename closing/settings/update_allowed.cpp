/*
 * Decides whether the program may update itself and carries the update through to the start of an
 * installer. RunProgramUpdate first asks IsUpdateAllowed, which puts its questions to an
 * IUpdateEnvironment, and only then creates, initialises and uses an updater.
 * CProgramUpdateEnvironment answers from the settings, the process environment and a folder scan.
 * That scan takes its folders from GetProgramFolders and judges each file name by the year in it.
 * The remote-session answer is kept for the life of the process, while the folders are scanned
 * anew on each call.
 */
#include "closing/settings/update_allowed.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "closing/settings/app_settings.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/file/sys_helpers.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"
#include "util/value/version.h"
#include "util/file/path.h"

namespace
{
constexpr int kTextUpdaterSwitchedOff = 20590;
constexpr int kTextRemoteSession = 20591;
constexpr int kTextDownloadServiceOff = 20592;

constexpr char kProgramNamePrefix[] = "Tamrell";

// A later year's executable in the folder: 1 yes, 0 no, -1 the folder
// cannot be read (errno kept in `error`).
int FolderHoldsLaterYear(const std::string& folder, int& error)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
    {
        // errno is copied at once, since a later library call may overwrite it.
        error = errno;
        return -1;
    }
    int found = 0;
    while (const dirent* entry = readdir(dir))
    {
        // The name is tested first, so stat runs only on the few entries that carry a later year.
        if (!IsLaterProgramYear(ProgramYearOfFileName(entry->d_name)))
            continue;
        // Only a program that can be run counts, not a left-over file.
        const std::string path = folder + "/" + entry->d_name;
        struct stat status{};
        // stat follows symbolic links, so a link to a runnable program counts too. 0111 accepts
        // the execute bit of the owner, the group or others.
        if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0111))
        {
            // Leaves the loop rather than the function, so that closedir still releases the
            // handle.
            found = 1;
            break;
        }
    }
    closedir(dir);
    return found;
}
} // namespace

std::string EscapeLinkAddress(const std::string& address)
{
    // Example: "a:b&c" becomes a, the character 1, then "b&&c".
    std::string escaped;
    for (char c : address)
    {
        if (c == ':')
            escaped += '\x01';
        else if (c == '&')
            escaped += "&&";
        else
            escaped += c;
    }
    return escaped;
}

std::string MakeRemoteSessionMessage(const std::string& downloadPage)
{
    // Only the address is escaped, not the finished message, so that markup in the resource text
    // keeps its meaning.
    return FormatResArgs(kTextRemoteSession, EscapeLinkAddress(downloadPage));
}

bool IsUpdateAllowed(bool atStartup, IUpdateEnvironment& environment)
{
    // Zero means that nothing speaks against the update. The first rule that matches wins, so with
    // the updater switched off no folder is scanned.
    int reason = 0; // string id of the message, or -1 for a silent refusal
    if (!environment.IsUpdaterSwitchedOn())
        reason = kTextUpdaterSwitchedOff;
    else if (environment.IsALaterYearVersionInstalled())
        reason = -1;
    else if (environment.IsRemoteSession())
        reason = kTextRemoteSession;
    else if (environment.IsAutomationServer())
        reason = -1;
    else if (!environment.IsDownloadServiceRunning())
        reason = kTextDownloadServiceOff;

    // The skip setting matters only at start-up, and only once no other rule has refused; a call
    // from the menu ignores it.
    if (reason == 0)
        return atStartup ? !environment.SkipStartCheck() : true;
    // The test for a positive reason keeps the silent -1 from being looked up as a string id.
    if (!atStartup && reason > 0)
    {
        const std::string text = reason == kTextRemoteSession
                                     ? MakeRemoteSessionMessage(environment.GetDownloadPageAddress())
                                     : LoadResString(reason);
        ShowInfoBox(text);
    }
    return false;
}

bool InitUpdater(IProgramUpdater& updater, bool atStartup)
{
    return updater.Init(kUpdaterProductNumber, GetOwnVersionString("ProductVersion"), atStartup);
}

SUpdateRun RunProgramUpdate(bool atStartup, IUpdateEnvironment& environment)
{
    // Starts as kNotAllowed with no updater, which is just what a refusal returns.
    SUpdateRun run;
    if (!IsUpdateAllowed(atStartup, environment))
        return run;
    run.updater = environment.CreateUpdater();
    // A missing updater and one that refuses Init give the same result. In the second case
    // run.updater stays set, so the caller can still ask it for its report.
    if (!run.updater || !InitUpdater(*run.updater, atStartup))
    {
        run.result = EUpdateRun::kInitFailed;
        return run;
    }
    // Filled by the check and handed on to StartInstaller; it is used only when the check answers
    // true.
    std::string installer;
    if (!run.updater->CheckAutomatically(installer))
    {
        run.result = EUpdateRun::kNothingPrepared;
        return run;
    }
    run.result = run.updater->StartInstaller(installer) ? EUpdateRun::kInstallerStarted : EUpdateRun::kInstallerFailed;
    return run;
}

// ---- versions of later years -------------------------------------------

int ProgramYearOfFileName(const std::string& name)
{
    // sizeof counts the closing NUL, so one is taken off: 7 characters for "Tamrell".
    constexpr size_t prefixLength = sizeof kProgramNamePrefix - 1;
    if (name.size() <= prefixLength || !TextStartsWith(name, kProgramNamePrefix, false))
        return 0;
    int year = 0;
    // Reading stops at the first character that is no digit: "Tamrell2031.bin" gives 2031, and
    // "Tamrell.bin" gives 0.
    for (size_t i = prefixLength; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    {
        // Tested before the next digit is added, so the number stays below 100000. A name with
        // exactly five digits leaves the loop with its value and is turned into 0 by the return
        // below.
        if (year >= 10000)
            return 0; // far too long for a year; stops the number overflowing too
        year = year * 10 + (name[i] - '0');
    }
    return year >= 10000 ? 0 : year;
}

bool IsLaterProgramYear(int year)
{
    // 9999 itself is excluded, although ProgramYearOfFileName can return it.
    return year > CAppSettings::kProgramYear && year < 9999;
}

SProgramFolders GetProgramFolders()
{
    SProgramFolders folders;
    // Without a known executable path installFolder stays empty and the scan passes over it; the
    // folders of PATH are still collected.
    const std::string self = GetModuleFileNameText();
    if (!self.empty())
    {
        const std::filesystem::path folder = std::filesystem::path(self).parent_path();
        folders.installFolder = folder.string();
        // The root directory is its own parent, so the comparison keeps it from being listed a
        // second time.
        if (folder.has_parent_path() && folder.parent_path() != folder)
            folders.others.push_back(folder.parent_path().string());
    }
    if (const char* path = std::getenv("PATH"))
    {
        std::string list = path;
        size_t start = 0;
        // For "a::b" the loop takes "a", skips the empty entry and takes "b". After the last
        // entry, start is one past the size, which ends the loop.
        while (start <= list.size())
        {
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                folders.others.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    return folders;
}

bool IsALaterYearVersionInstalled(const SProgramFolders& folders)
{
    if (!folders.installFolder.empty())
    {
        int error = 0;
        const int found = FolderHoldsLaterYear(folders.installFolder, error);
        if (found < 0)
        {
            char line[96];
            std::snprintf(line, sizeof line, "IsALaterYearVersionInstalled:Error open registry. Errorcode %d", error);
            WriteAppLog(line);
        }
        if (found != 0)
            return true;
    }
    for (const std::string& folder : folders.others)
    {
        int error = 0;
        if (FolderHoldsLaterYear(folder, error) == 1)
            return true;
    }
    return false;
}

bool IsALaterYearVersionInstalled()
{
    return IsALaterYearVersionInstalled(GetProgramFolders());
}

// ---- the program's own environment -------------------------------------

bool IsRemoteSessionEnvironment(const std::function<const char*(const char*)>& getEnvironment)
{
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY", "XRDP_SESSION"})
    {
        const char* value = getEnvironment(name);
        // A variable that is set but empty counts as not set.
        if (value && *value)
            return true;
    }
    return false;
}

bool IsRemoteSession()
{
    // The environment is read at the first call only; later changes to it are not noticed.
    static const bool remote = IsRemoteSessionEnvironment([](const char* name) { return std::getenv(name); });
    return remote;
}

// The settings are held by reference and must outlive this object.
CProgramUpdateEnvironment::CProgramUpdateEnvironment(const CAppSettings& settings, bool automationServer,
                                                     UpdaterFactory factory)
    : m_settings(settings), m_automationServer(automationServer), m_factory(std::move(factory))
{
}

std::string CProgramUpdateEnvironment::GetUpdateAddress() const
{
    std::string address = m_settings.GetSettingString(kUpdateAddressKey);
    // IsUpdaterSwitchedOn tests the text after this step, so an unset address has to come out of
    // it still empty.
    AddTrailingSlash(address);
    return address;
}

bool CProgramUpdateEnvironment::IsUpdaterSwitchedOn()
{
    return !GetUpdateAddress().empty();
}

bool CProgramUpdateEnvironment::IsALaterYearVersionInstalled()
{
    // The leading :: is needed: the bare name would find this member function instead of the free
    // one. IsRemoteSession below does the same.
    return ::IsALaterYearVersionInstalled();
}

bool CProgramUpdateEnvironment::IsRemoteSession()
{
    return ::IsRemoteSession();
}

bool CProgramUpdateEnvironment::SkipStartCheck()
{
    return m_settings.GetSettingInt(kSkipStartCheckKey, 0) != 0;
}

std::string CProgramUpdateEnvironment::GetDownloadPageAddress()
{
    const std::string page = m_settings.GetSettingString(kDownloadPageKey);
    // A configured page is passed on as it stands; only the fallback address has gone through the
    // trailing-slash step.
    return page.empty() ? GetUpdateAddress() : page;
}

std::unique_ptr<IProgramUpdater> CProgramUpdateEnvironment::CreateUpdater()
{
    // Without a factory the result is null, which RunProgramUpdate reports as kInitFailed.
    return m_factory ? m_factory(GetUpdateAddress()) : nullptr;
}
