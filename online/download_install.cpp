/*
 * Fetches a set of files into memory and puts them on disk as one set. DownloadAndInstall gathers
 * the accepted bodies in a map keyed by target path and touches no file until its loop has passed
 * every required one. InstallDownloadedFiles then works in two passes: it stages a temporary file
 * beside each target, and starts renaming only when the whole set is staged. A failure travels
 * back as a target's name or as a link refusal text, and DownloadAndInstall turns either into a
 * message.
 */
#include "online/download_install.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/posix_file.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace
{
constexpr int kYear = 2025;
constexpr int kTextEmptyReply = 29774;

// True only when the bytes are on disk as given: they are written and the file closed first, then
// the file is opened anew and compared.
bool WriteAndCheck(const std::string& path, const std::string& bytes)
{
    {
        const int fd = CreateFreshFile(path);
        bool written = fd >= 0 && posix::WriteAll(fd, bytes.data(), bytes.size());
        // Close stands before `written` in the condition so that the descriptor is released after
        // a failed write too. A failed close counts as a failed write, since an error may first
        // show there.
        written = fd >= 0 && posix::Close(fd) && written;
        if (!written)
            return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through the stream buffer leaves the stream's own state alone, so the state tells
    // whether the open worked. Without this test an unreadable file would pass when `bytes` is
    // empty.
    return in.good() || in.eof() ? back == bytes : false;
}
} // namespace

bool InstallDownloadedFiles(const std::map<std::string, std::string>& files, std::string& error,
                            std::string* linkRefusal)
{
    error.clear();
    std::vector<std::pair<std::string, std::string>> staged; // temporary, target
    // The process id keeps two running processes from staging under the same name: in process 812
    // the target "a.xml" is staged as "a.xml.download-812". Staying in the target's folder lets
    // the later rename replace the file without copying it.
    const std::string suffix = ".download-" + std::to_string(::getpid());
    for (const auto& [target, bytes] : files)
    {
        const std::string temporary = target + suffix;
        // A link in the place of the temporary file, or of the folder, is
        // never written through: it is named, and nothing is replaced.
        std::string folder = GetFolderPart(target);
        // A path ending in a slash resolves to what a link points to, so the slash must go before
        // the folder itself is tested.
        RemoveTrailingSlash(folder);
        const std::string linked = IsSymbolicLink(temporary) ? temporary
                                   : IsSymbolicLink(folder)  ? folder
                                                             : std::string();
        if (!linked.empty() || !WriteAndCheck(temporary, bytes))
        {
            error = target;
            if (linkRefusal && !linked.empty())
                *linkRefusal = LinkRefusalText(linked);
            std::error_code ignored;
            // A link found under the temporary name was not made here and stays; only a
            // half-written file is removed.
            if (linked.empty())
                fs::remove(temporary, ignored);
            // The files staged in earlier rounds go as well, so a failed set leaves none of them
            // behind.
            for (const auto& [written, unused] : staged)
                fs::remove(written, ignored);
            return false;
        }
        staged.emplace_back(temporary, target);
    }
    for (const auto& [temporary, target] : staged)
    {
        std::error_code failed;
        fs::rename(temporary, target, failed);
        if (failed && error.empty())
            error = target;
    }
    if (!error.empty())
    {
        std::error_code ignored;
        // Temporaries that were renamed are gone by now; removing a missing file is no error, so
        // the whole list can be walked.
        for (const auto& [temporary, target] : staged)
            fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

std::string DownloadFileAddress(const std::string& address, const std::string& name)
{
    // Every trailing slash is dropped so that exactly one joins the parts: "base//" and "a.xml"
    // give "base/tamrell2025/a.xml".
    std::string url = address;
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url + "/tamrell" + std::to_string(kYear) + "/" + name;
}

SDownloadResult DownloadAndInstall(const std::string& address, const std::vector<SDownloadFile>& files,
                                   const DownloadFetch& fetch, const SDownloadTexts& texts,
                                   const std::string& addressSettingName)
{
    SDownloadResult result;
    if (address.empty() || !fetch)
    {
        result.messages.push_back(FormatResArgs(texts.downloadsOff, addressSettingName));
        return result;
    }
    std::map<std::string, std::string> set;
    for (const SDownloadFile& file : files)
    {
        std::string body;
        std::string error;
        const bool fetched = fetch(DownloadFileAddress(address, file.name), body, error);
        // An empty reply came without a reason of the fetch's own.
        if (fetched && body.empty())
            error = LoadResString(texts.emptyReply ? texts.emptyReply : kTextEmptyReply);
        // A reply that is no such file (an error page, a cut-off transfer)
        // never replaces the file in use.
        if (fetched && !body.empty() && (!file.check || file.check(body, error)))
        {
            set[file.target] = std::move(body);
            continue;
        }
        // Reached by a failed fetch, an empty reply and a refused check alike; `error` holds the
        // reason of whichever it was.
        result.messages.push_back(FormatResArgs(texts.cannotFetch, error));
        result.messages.push_back(LoadResString(file.failureText));
        if (!file.optional)
            return result;
    }
    std::string failed;
    std::string linkRefusal;
    if (!InstallDownloadedFiles(set, failed, &linkRefusal))
    {
        // A refusal names the link itself and so replaces the general text about the target.
        result.messages.push_back(linkRefusal.empty() ? FormatResArgs(texts.installFailed, failed) : linkRefusal);
        if (texts.afterInstallFailure)
            result.messages.push_back(LoadResString(texts.afterInstallFailure));
        return result;
    }
    result.installed = true;
    if (texts.done)
        result.messages.push_back(LoadResString(texts.done));
    return result;
}
