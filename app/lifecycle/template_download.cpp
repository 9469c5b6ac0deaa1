/*
 * Downloads the year's template files and installs them as one set. DownloadTemplateSet walks the
 * list from TemplateFiles, builds each address with FileAddress and keeps the contents in memory
 * until the last file is in. Only then does one call write them to the folder, so a required file
 * that fails leaves the installed templates as they were. What happened is told through the
 * messages in the result.
 */
#include "app/lifecycle/template_download.h"

#include <map>

#include "app/lifecycle/download_install.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace templatedownload
{
namespace
{
constexpr int kTextDownloadsOff = 23127;
constexpr int kTextCannotFetch = 23128;
constexpr int kTextDone = 23129;
constexpr int kTextInstallFailed = 23064;
// Part of each download address, so a new year's set is reached by changing this value.
constexpr int kYear = 2025;
} // namespace

// Each entry holds the file name, whether the set may go without the file, and the text shown when
// it cannot be fetched. The list is built once, and its order is the order of download.
const std::vector<STemplateFile>& TemplateFiles()
{
    static const std::vector<STemplateFile> files = {
    {"br.mal", false, 23130},
    {"rr.mal", false, 23131},
    {"br_rr_ori.mal", false, 23132},
    {"brk2.mal", false, 23133},
    {"brk2digital.mal", true, 23134},
    {"brk3digital.mal", true, 23135},
    {"brk2digital21.mal", true, 23136},
    {"brk3digital21.mal", true, 23137},
    {"rrk2hb.mal", false, 23138},
    {"brk2hb.mal", false, 23139},
    {"rrk2.mal", false, 23140},
    {"rrk2digital.mal", true, 23141},
    {"rrk3digital.mal", true, 23142},
    {"rrk3digital21.mal", true, 23143},
    {"rrk2digital21.mal", true, 23144},
    {"k2br_rr_ori.mal", false, 23145},
    {"k2br_rr_oridigital.mal", true, 23146},
    {"k3br_rr_oridigital.mal", true, 23147},
    {"k3br_rr_oridigital21.mal", true, 23148},
    {"k2br_rr_oridigital21.mal", true, 23149},
    {"k2hbbr_rr_ori.mal", false, 23150},
    {"ardokk.mal", false, 23151},
    {"ardokk2.mal", false, 23152},
    {"ardokk2digital.mal", false, 23153},
    {"ardokk3digital.mal", false, 23154},
    {"ardokk3digital21.mal", false, 23155},
    {"ardokk2digital21.mal", false, 23156},
    {"ardokk2from2016.mal", false, 23157},
    {"ardokk3.mal", false, 23158},
    {"rrk2arstamrell.mal", false, 23159},
    {"brk2arstamrell.mal", false, 23160},
    {"k2br_rr_oriarstamrell.mal", false, 23161},
    {"ardoctexts.mal", false, 23162},
    {"k3malltexts.mal", false, 23163},
    };
    return files;
}

// Trailing slashes are cut so that the join has exactly one: "srv//" and "br.mal" give
// "srv/tamrell2025/br.mal".
std::string FileAddress(const std::string& address, const std::string& name)
{
    std::string url = address;
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url + "/tamrell" + std::to_string(kYear) + "/" + name;
}

SDownloadResult DownloadTemplateSet(const std::string& address, const std::string& folder, const Fetch& fetch,
                                    const std::string& addressSettingName)
{
    SDownloadResult result;
    if (address.empty() || !fetch)
    {
        result.messages.push_back(FormatResArgs(kTextDownloadsOff, addressSettingName));
        return result;
    }
    std::string base = folder;
    AddTrailingSlash(base);
    std::map<std::string, std::string> set;
    for (const STemplateFile& file : TemplateFiles())
    {
        std::string body;
        std::string error;
        // An empty body counts as a failure even when the fetch reports success; otherwise an
        // empty file would replace a working template.
        if (fetch(FileAddress(address, file.name), body, error) && !body.empty())
        {
            set[base + file.name] = std::move(body);
            continue;
        }
        result.messages.push_back(FormatResArgs(kTextCannotFetch, error));
        result.messages.push_back(LoadResString(file.failureText));
        // The old set stays whole: nothing is installed.
        if (!file.optional)
            return result;
    }
    std::string failed;
    if (!InstallDownloadedFiles(set, failed))
    {
        result.messages.push_back(FormatResArgs(kTextInstallFailed, failed));
        return result;
    }
    result.installed = true;
    result.messages.push_back(LoadResString(kTextDone));
    return result;
}
} // namespace templatedownload
