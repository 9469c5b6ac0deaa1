/*
 * Makes work folders whose names carry host and process id, and later removes those whose process
 * has ended. Creation and clean-up build the name from the same host text, so both must keep to
 * the same layout. A name that does not fit it exactly is left alone.
 */
#include "util/file/leftover_folders.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "util/file/log_file.h"
#include "util/file/path.h"

namespace
{
// This computer's name as a part of a file name.
std::string HostPart()
{
    char name[256] = {};
    // One byte less than the buffer is offered, so the zero-filled array stays terminated even for
    // a cut-off name.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "host";
    std::string host = name;
    for (char& c : host)
    {
        // A separator in the host name would split the folder name into two path components.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            c = '_';
    }
    return host;
}

bool ProcessIsGone(long pid)
{
    // Signal 0 delivers nothing and only tests for the process. Only ESRCH means gone; EPERM means
    // it lives under another user. Zero and negative ids are kept out because kill takes them as
    // process groups.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The pid a folder name of `stem` on this computer gives; 0 for any other.
long OwnerOf(const std::string& name, const std::string& stem, const std::string& host)
{
    const std::string start = stem + "." + host + ".";
    if (name.size() <= start.size() + 7 || name.compare(0, start.size(), start) != 0)
        return 0;
    const std::string rest = name.substr(start.size()); // "<pid>.<random>"
    const auto dot = rest.find('.');
    // For stem "w" and host "pc", "w.pc.4711.a1B2c3" leaves "4711.a1B2c3": the dot is at 4, six
    // characters follow, the first non-digit is the dot, and the owner is 4711.
    if (dot == std::string::npos || dot == 0 || rest.size() - dot - 1 != 6 ||
        rest.find_first_not_of("0123456789") != dot)
        return 0;
    return std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
}
} // namespace

std::string MakeOwnedWorkFolder(const std::string& parent, const std::string& stem)
{
    std::string pattern =
        WithTrailingSlash(parent) + stem + "." + HostPart() + "." + std::to_string(::getpid()) + ".XXXXXX";
    // mkdtemp replaces the six X in place, so `pattern` holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern + "/";
}

int RemoveLeftoverWorkFolders(const std::string& parent, const std::string& stem)
{
    const std::string host = HostPart();
    const std::string folder = WithTrailingSlash(parent);
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        const long pid = OwnerOf(name, stem, host);
        struct stat st {};
        // lstat does not follow links, so a link with a fitting name is no directory here and
        // stays.
        if (pid == 0 || pid == ::getpid() || !ProcessIsGone(pid) || ::lstat((folder + name).c_str(), &st) != 0 ||
            !S_ISDIR(st.st_mode))
            continue;
        std::error_code gone;
        std::filesystem::remove_all(folder + name, gone);
        if (gone)
            WriteAppLog("Could not remove the work folder a killed run left: " + folder + name);
        else
            ++removed;
    }
    return removed;
}
