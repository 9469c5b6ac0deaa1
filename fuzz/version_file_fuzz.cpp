// Feeds arbitrary text to the update check's version file reader and to
// the check over it: no crash, a link is always an https address, and an
// offered update file is always a plain file name.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/login/version_file.h"

namespace
{
struct SFixedAnswer : IHttpClient
{
    std::string body;
    bool Send(const SHttpRequest&, SHttpResponse& response, std::string&) override
    {
        response.body = body;
        return true;
    }
};

bool IsHttps(const std::string& link)
{
    if (link.size() <= 8)
        return false;
    std::string scheme = link.substr(0, 8);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https://";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const SUpdateModule& module : ParseVersionFile(text))
    {
        if (!module.link.empty() && !IsHttps(module.link))
            std::abort();
        if (module.link.find_first_of(" \t\r\n") != std::string::npos)
            std::abort();
    }
    SFixedAnswer fetcher;
    fetcher.body = text;
    const SUpdateCheck check = CheckForUpdate(fetcher, "https://u/", "1.0", nullptr);
    if (check.result == SUpdateCheck::kAvailable && check.downloadFile.find_first_of("/\\") != std::string::npos)
        std::abort();
    if (!check.link.empty() && !IsHttps(check.link))
        std::abort();
    return 0;
}
