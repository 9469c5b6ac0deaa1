/*
 * Decoded Base64 documents become numbered files in the closing's Temp folder and are handed to a
 * program for viewing. OpenIXBRL drives the path: decode, WriteTempXhtml, then `open` or the
 * desktop's opener. WriteTempXhtml gets candidate names from MakeUniqueTempFileName and settles a
 * race for one by an exclusive create. RemovePreviewFiles later finds the files by their name
 * pattern alone, so the name format must stay the same in both places.
 */
#include "sie/sie_preview.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <regex>

#include "sie/sie_texts.h"
#include "util/file/log_file.h"
#include "util/file/path.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/base64.h"
#include "util/value/res_string.h"

namespace
{
std::string TempFolder(const std::string& closingFolder)
{
    std::string folder = closingFolder;
    AddTrailingSlash(folder);
    return folder + "Temp/";
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        // A write may take fewer bytes than asked: of 10000 bytes, 4096 written leaves `done` at
        // 4096 and the next round sends the other 5904. A signal before any byte was written gives
        // EINTR and is simply tried again.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, as a call that makes no progress would otherwise be repeated
        // forever.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Failed(const std::string& logLine)
{
    WriteAppLog(logLine);
    ShowInfoBox(LoadResString(kStrSiePreviewFailed));
    return false;
}
} // namespace

std::string MakeUniqueTempFileName(const std::string& folder, const std::string& extension)
{
    for (int n = 1;; ++n)
    {
        const std::string name = folder + "tmp" + std::to_string(n) + "." + extension;
        // lstat looks at a link itself, so a dangling link still occupies its name and is passed
        // over.
        struct stat st{};
        if (::lstat(name.c_str(), &st) != 0)
            return name;
    }
}

std::string WriteTempXhtml(const std::string& closingFolder, const std::string& content)
{
    const std::string folder = TempFolder(closingFolder);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    {
        WriteAppLog("Failed create tmp file: " + folder);
        return {};
    }
    // Another preview may take a name between the look and the open: the
    // exclusive create then fails and the next number is tried.
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        const std::string path = MakeUniqueTempFileName(folder, "xhtml");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            WriteAppLog("Failed create tmp file: " + path);
            return {};
        }
        const bool written = WriteAll(fd, content);
        // Closed whatever the write gave, so the descriptor does not leak. The close can itself
        // report a late write error, and then the file is dropped as incomplete.
        const bool closed = ::close(fd) == 0;
        if (!written || !closed)
        {
            ::unlink(path.c_str());
            WriteAppLog("Failed create tmp file: " + path);
            return {};
        }
        return path;
    }
    WriteAppLog("Failed create tmp file: " + folder);
    return {};
}

bool OpenIXBRL(const std::string& closingFolder, const std::string& base64,
               const std::function<bool(const std::string&)>& open)
{
    if (base64.empty())
        return false;
    try
    {
        std::string bytes;
        if (base64.size() % 4 != 0 || !Base64DecodeString(base64, bytes))
            return Failed("OpenIXBRL Failed");
        const std::string path = WriteTempXhtml(closingFolder, bytes);
        if (path.empty())
            return Failed("OpenIXBRL Failed empty filename");
        if (open)
            return open(path);
        // The desktop's opener decides the program; it shows nothing itself.
        if (ShellOpenFile(path) != kShellOpenOk)
            return Failed("OpenIXBRL Failed open: " + path);
        return true;
    }
    catch (...)
    {
        return Failed("OpenIXBRL Failed");
    }
}

int RemovePreviewFiles(const std::string& closingFolder)
{
    static const std::regex kPreview("tmp[0-9]+\\.xhtml");
    int removed = 0;
    std::error_code error;
    const std::string folder = TempFolder(closingFolder);
    // Gathered first and removed afterwards, so that the folder does not change under the
    // iterator. A missing Temp folder sets `error` at once and the answer is 0.
    std::vector<std::filesystem::path> victims;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (std::regex_match(it->path().filename().string(), kPreview) && it->is_regular_file(error))
            victims.push_back(it->path());
    for (const auto& path : victims)
        if (std::filesystem::remove(path, error))
            ++removed;
    return removed;
}
