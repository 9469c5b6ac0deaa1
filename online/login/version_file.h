#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http_client.h"

// The check for a newer program version. The update site holds a version
// file ("Version.ini") naming the modules, their latest version and, per
// older version, the file that updates from it. The check only reports what
// is available; nothing fetched is ever run.

// Compares dotted version numbers part by part as numbers ("10" > "9");
// missing parts count as 0, trailing non-digits of a part compare as text.
// Negative, 0 or positive like strcmp.
int CompareVersions(const std::string& a, const std::string& b);

struct SUpdateModule
{
    std::string section;
    std::string file;   // "Fil": the module whose installed version counts
    std::string latest; // "Senaste"
    // "Nyheter": the news of the latest version ("\n" in the file breaks
    // the line); "Lank": where the version is described, taken only when it
    // is an https address.
    std::string news;
    std::string link;
    // "From1", "From2", ...: {version, file updating from it}
    std::vector<std::pair<std::string, std::string>> from;
};
// Reads the version file's text; modules in the order of section "Moduler".
std::vector<SUpdateModule> ParseVersionFile(const std::string& text);

struct SUpdateCheck
{
    enum EResult
    {
        kFailed = 0,    // nothing could be checked; error holds why
        kAvailable = 1, // a newer version with an update file for this one
        kNoUpdate = 2,  // current, or not updatable from here; message says which
    };
    EResult result = kFailed;
    std::string latest;
    std::string downloadFile;
    // The available version's news and link ("Nyheter", "Lank").
    std::string news;
    std::string link;
    std::string message;
    std::string error;
};

// The check against the update address (ending in "/"): fetches
// address + "Version.ini". installedVersion gives the installed version of a
// module's file; ownVersion is the running program's version.
SUpdateCheck CheckForUpdate(IHttpClient& fetcher, const std::string& address, const std::string& ownVersion,
                            const std::function<std::string(const std::string& file)>& installedVersion,
                            const std::string& productName = "Larnex Tamrell");
