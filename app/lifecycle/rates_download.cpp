/*
 * Fetches the rates file into memory, has it validated and only then installs it at the target
 * path. Each step that fails adds its messages to the result and returns at once, so the target is
 * not touched before the reply has passed validation.
 */
#include "app/lifecycle/rates_download.h"

#include <map>

#include "app/lifecycle/download_install.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace ratesdownload
{
namespace
{
constexpr int kTextCannotFetch = 29770;
constexpr int kTextFailed = 29771;
constexpr int kTextDone = 29772;
constexpr int kTextDownloadsOff = 29773;
constexpr int kTextEmptyReply = 29774;
constexpr int kTextInstallFailed = 23064;
} // namespace

SRatesDownload DownloadRates(const std::string& address, const std::string& targetPath,
                             const templatedownload::Fetch& fetch, const Validate& validate,
                             const std::string& addressSettingName)
{
    SRatesDownload result;
    // Without an address or a fetch function no download is tried; the single message names the
    // setting that holds the address.
    if (address.empty() || !fetch)
    {
        result.messages.push_back(FormatResArgs(kTextDownloadsOff, addressSettingName));
        return result;
    }
    std::string body;
    std::string error;
    const bool fetched = fetch(templatedownload::FileAddress(address, kFileName), body, error);
    // An empty reply counts as a failure even though the fetch succeeded, and it gets its own text
    // as the reason.
    if (fetched && body.empty())
        error = LoadResString(kTextEmptyReply);
    if (!fetched || body.empty())
    {
        result.messages.push_back(FormatResArgs(kTextCannotFetch, error));
        result.messages.push_back(LoadResString(kTextFailed));
        return result;
    }
    // A reply that is no rates file (an error page, a cut-off transfer)
    // never replaces the file in use.
    if (!validate || !validate(body, error))
    {
        result.messages.push_back(FormatResArgs(kTextCannotFetch, error));
        result.messages.push_back(LoadResString(kTextFailed));
        return result;
    }
    std::string failed;
    if (!InstallDownloadedFiles({{targetPath, body}}, failed))
    {
        result.messages.push_back(FormatResArgs(kTextInstallFailed, failed));
        result.messages.push_back(LoadResString(kTextFailed));
        return result;
    }
    // Set only after the install succeeded; the earlier returns leave it at its initial value.
    result.installed = true;
    return result;
}

std::string DoneText()
{
    return LoadResString(kTextDone);
}
} // namespace ratesdownload
