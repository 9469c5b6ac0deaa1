#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Fetches one address into `body`; false with `error` on failure.
using DownloadFetch = std::function<bool(const std::string& url, std::string& body, std::string& error)>;
// Whether a fetched text is a whole file of its kind; false with the reason.
using DownloadCheck = std::function<bool(const std::string& text, std::string& error)>;

// The address of a file on the download host: "<address>/tamrell2025/<name>".
std::string DownloadFileAddress(const std::string& address, const std::string& name);

struct SDownloadFile
{
    std::string name;      // on the download host
    std::string target;    // the file it replaces
    bool optional = false; // a failure is told and the download goes on
    int failureText = 0;   // told after the reason of a failed fetch
    DownloadCheck check;   // none: any text that is not empty will do
};

// The texts of one kind of download, by string id.
struct SDownloadTexts
{
    int downloadsOff = 0;        // "%s": the setting that holds the address
    int cannotFetch = 0;         // "%s": the reason
    int installFailed = 0;       // "%s": the file that could not be put in place
    int emptyReply = 0;          // the reason told for an empty reply; 0: "Svaret från servern var tomt."
    int afterInstallFailure = 0; // told after `installFailed`; 0: nothing more
    int done = 0;                // the last message of an installed set; 0: none
};

struct SDownloadResult
{
    bool installed = false;
    std::vector<std::string> messages; // in the order they are shown
};

// Puts a set of downloaded files in place as one set: every file is written
// to a temporary name beside its target and read back; only when all of
// them are whole do they replace their targets, one rename each right after
// the other. A file that cannot be written or read back leaves every target
// as it was; no temporary file is left, and `error` names the file. Nothing
// is written through a link found in the place of a temporary file or of a
// target's folder: `linkRefusal` (when given) then holds the message naming it.
bool InstallDownloadedFiles(const std::map<std::string, std::string>& files, std::string& error,
                            std::string* linkRefusal = nullptr);

// Fetches every file from the host at `address` and, when all that are not
// optional came whole (not empty, passing their check), installs them as
// one set (InstallDownloadedFiles). A failed file is told with
// `cannotFetch` and its own text; one that is not optional ends the
// download with nothing installed, so the old files stay as they were.
// With an empty address or no fetch nothing is fetched (downloads are off).
SDownloadResult DownloadAndInstall(const std::string& address, const std::vector<SDownloadFile>& files,
                                   const DownloadFetch& fetch, const SDownloadTexts& texts,
                                   const std::string& addressSettingName);
