/*
 * Describes the rates file as a download of one entry and leaves fetching, checking and installing
 * to DownloadAndInstall. What belongs to the rates file is its name, its target, its check and its
 * message numbers.
 */
#include "online/rates_download.h"

#include "util/value/res_string.h"

namespace ratesdownload
{
namespace
{
// Five of these numbers go along with the download; kTextDone is loaded by DoneText alone, which a
// caller asks for separately.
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
    // Without a check no reply can be taken for a rates file.
    const Validate check = validate ? validate : [](const std::string&, std::string&) { return false; };
    const SDownloadTexts texts{.downloadsOff = kTextDownloadsOff,
                               .cannotFetch = kTextCannotFetch,
                               .installFailed = kTextInstallFailed,
                               .emptyReply = kTextEmptyReply,
                               .afterInstallFailure = kTextFailed};
    // kTextFailed goes in twice, as the entry's own text and as the one after a failed
    // installation.
    return DownloadAndInstall(address, {{kFileName, targetPath, false, kTextFailed, check}}, fetch, texts,
                              addressSettingName);
}

std::string DoneText()
{
    return LoadResString(kTextDone);
}
} // namespace ratesdownload
