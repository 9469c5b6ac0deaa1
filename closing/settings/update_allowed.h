#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "closing/settings/program_updater.h"

class CAppSettings;

// Whether the program may try to update itself, and the update run at
// start-up and from the Help menu.

// The facts the decision reads, asked one by one in the order of the rules
// (a later question is not asked once an earlier one has decided).
class IUpdateEnvironment
{
public:
    virtual ~IUpdateEnvironment() = default;
    virtual bool IsUpdaterSwitchedOn() = 0;
    virtual bool IsALaterYearVersionInstalled() = 0;
    virtual bool IsRemoteSession() = 0;
    virtual bool IsAutomationServer() = 0;
    virtual bool IsDownloadServiceRunning() = 0;
    // "LarnexUpdateSkipStartCheck" of the program's section is non-zero.
    virtual bool SkipStartCheck() = 0;
    // The web page where the new version can be fetched by hand.
    virtual std::string GetDownloadPageAddress() = 0;
    virtual std::unique_ptr<IProgramUpdater> CreateUpdater() = 0;
};

// True when the caller may go on with the updater. From the menu
// (atStartup false) the first reason against is shown; at start-up
// nothing is shown.
bool IsUpdateAllowed(bool atStartup, IUpdateEnvironment& environment);

// Hands the program's identity to the updater; its answer.
bool InitUpdater(IProgramUpdater& updater, bool atStartup);
inline constexpr char kUpdaterProductNumber[] = "49";

enum class EUpdateRun
{
    kNotAllowed,       // nothing was created
    kInitFailed,       // the updater refused to start
    kNothingPrepared,  // checked; no installation ready
    kInstallerFailed,  // a prepared installer could not be started
    kInstallerStarted, // the program must end now
};
struct SUpdateRun
{
    EUpdateRun result = EUpdateRun::kNotAllowed;
    // The updater used (null when none was created), for its report.
    std::unique_ptr<IProgramUpdater> updater;
};
// The whole sequence: decision, updater, automatic check, installer.
SUpdateRun RunProgramUpdate(bool atStartup, IUpdateEnvironment& environment);

// The message for a session over a remote connection, with the address
// made fit for the message box's link markup.
std::string MakeRemoteSessionMessage(const std::string& downloadPage);
// Every ':' becomes the character 1 (the markup's own separator is ':')
// and every '&' is doubled.
std::string EscapeLinkAddress(const std::string& address);

// ---- versions of later years -------------------------------------------

// The year in a program file name "Tamrell<digits>..." (without regard to
// case), or 0 when the name has no such year. Years of more than four
// digits give 0 as well.
int ProgramYearOfFileName(const std::string& name);
// A year that belongs to a later program than this one.
bool IsLaterProgramYear(int year);

// Where installed programs are looked for: the program's own installation
// folder, and others where programs are installed beside it.
struct SProgramFolders
{
    std::string installFolder;
    std::vector<std::string> others;
};
// The folder of the running executable; its parent and PATH's folders.
SProgramFolders GetProgramFolders();

// True when an executable of a later year's program lies in one of the
// folders. An installation folder that cannot be read is logged and counts
// as true (the update must not replace what may be a newer installation);
// other folders that cannot be read (PATH names missing ones often) are
// passed over.
bool IsALaterYearVersionInstalled(const SProgramFolders& folders);
bool IsALaterYearVersionInstalled();

// ---- the program's own environment -------------------------------------

// True when the environment names a remote login (SSH, remote desktop).
bool IsRemoteSessionEnvironment(const std::function<const char*(const char*)>& getEnvironment);
// The same for this process, read once.
bool IsRemoteSession();

// "LarnexUpdateAddress": where the update site's version file lies; empty
// (the default) leaves the updater switched off.
inline constexpr char kUpdateAddressKey[] = "LarnexUpdateAddress";
// "LarnexUpdateDownloadPage": the page named in the remote-session message;
// defaults to the update address.
inline constexpr char kDownloadPageKey[] = "LarnexUpdateDownloadPage";
inline constexpr char kSkipStartCheckKey[] = "LarnexUpdateSkipStartCheck";

using UpdaterFactory = std::function<std::unique_ptr<IProgramUpdater>(const std::string& updateAddress)>;

class CProgramUpdateEnvironment : public IUpdateEnvironment
{
public:
    CProgramUpdateEnvironment(const CAppSettings& settings, bool automationServer, UpdaterFactory factory);

    bool IsUpdaterSwitchedOn() override;
    bool IsALaterYearVersionInstalled() override;
    bool IsRemoteSession() override;
    bool IsAutomationServer() override { return m_automationServer; }
    // Nothing here can tell cheaply whether the site answers; the check
    // itself reports a failure.
    bool IsDownloadServiceRunning() override { return true; }
    bool SkipStartCheck() override;
    std::string GetDownloadPageAddress() override;
    std::unique_ptr<IProgramUpdater> CreateUpdater() override;

    std::string GetUpdateAddress() const;

private:
    const CAppSettings& m_settings;
    bool m_automationServer;
    UpdaterFactory m_factory;
};
