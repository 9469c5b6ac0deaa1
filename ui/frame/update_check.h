#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The check for a newer program version. The update site holds a version
// file ("Version.ini") naming the modules, their latest version and, per
// older version, the file that updates from it. The check only reports what
// is available; nothing fetched is ever run.

// Fetches an address into memory.
class IHttpFetcher
{
public:
    virtual ~IHttpFetcher() = default;
    // False with a reason when nothing could be fetched.
    virtual bool Get(const std::string& url, std::string& body, std::string& error) = 0;
};

// libcurl over HTTPS only (plain HTTP only when allowed, for a loopback test
// server), certificates checked, redirects limited, the body limited in size.
// Certificates are checked against the system's trust store, or, when a CA
// file is given (a test server's own certificate), against that file alone.
class CCurlFetcher : public IHttpFetcher
{
public:
    explicit CCurlFetcher(bool allowPlainHttp = false, long timeoutSeconds = 20, std::string trustedCaFile = {})
        : m_allowPlainHttp(allowPlainHttp), m_timeoutSeconds(timeoutSeconds), m_trustedCaFile(std::move(trustedCaFile))
    {
    }
    bool Get(const std::string& url, std::string& body, std::string& error) override;
    static constexpr size_t kMaxBody = 1 << 20;

private:
    bool m_allowPlainHttp;
    long m_timeoutSeconds;
    std::string m_trustedCaFile;
};

// Compares dotted version numbers part by part as numbers ("10" > "9");
// missing parts count as 0, trailing non-digits of a part compare as text.
// Negative, 0 or positive like strcmp.
int CompareVersions(const std::string& a, const std::string& b);

struct SUpdateModule
{
    std::string section;
    std::string file;   // "Fil": the module whose installed version counts
    std::string latest; // "Senaste"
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
    std::string message;
    std::string error;
};

// The check against the update address (ending in "/"): fetches
// address + "Version.ini". installedVersion gives the installed version of a
// module's file; ownVersion is the running program's version.
SUpdateCheck CheckForUpdate(IHttpFetcher& fetcher, const std::string& address, const std::string& ownVersion,
                            const std::function<std::string(const std::string& file)>& installedVersion,
                            const std::string& productName = "Larnex Tamrell");
