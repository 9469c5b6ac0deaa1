/*
 * Joins, splits and rewrites '/'-separated paths as plain text, and finds the user's base folders
 * from the environment, the password database and user-dirs.dirs. Splitting rests on
 * SplitPathParts, joining on the trailing-slash helpers. GetShellFolderPath is the common entry to
 * the base folders; the display-name and prefix functions swap its result for a short text and
 * back. They rely on folder paths ending in '/', and on an empty path meaning that no folder was
 * found.
 */
#include "util/file/path.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

// Last step of the GetAppFolderPath results and start of the default temporary folder's name; a
// change points both at new folders and leaves existing files behind.
const char* const kAppFolderName = "tamrell2025";

namespace
{
bool EndsWithSlash(const std::string& text)
{
    return !text.empty() && text.back() == '/';
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A null name, an unset variable and an empty one all give an empty string, so callers need a
// single test.
std::string EnvValue(const char* name)
{
    const char* value = name ? std::getenv(name) : nullptr;
    return value ? std::string(value) : std::string();
}

std::string HomeFolder()
{
    std::string home = EnvValue("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // The call can return 0 with a null result when the user has no entry. pw_dir points into the
    // buffer, so it must be copied into the returned string before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir)
        return result->pw_dir;
    return {};
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback below the home folder.
std::string XdgFolder(const char* variable, const char* fallback)
{
    const std::string value = EnvValue(variable);
    if (!value.empty() && value.front() == '/')
        return value;
    // Without a home folder the result stays empty; joining would give the relative path
    // ".config", which depends on the current folder.
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : CombinePath(home, fallback);
}

// XDG_DOCUMENTS_DIR from user-dirs.dirs: a line XDG_DOCUMENTS_DIR="$HOME/Dokument".
std::string DocumentsFolder()
{
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    std::ifstream in(CombinePath(config, "user-dirs.dirs"));
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line))
    {
        if (!StartsWith(line, key))
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Drops the five characters of "$HOME": with home "/home/u", "$HOME/Dokument" becomes
        // "/home/u/Dokument".
        if (StartsWith(value, "$HOME"))
            value = home + value.substr(5);
        // A relative value, or one naming the home folder itself, is refused, and the fallback
        // below the home folder is used.
        if (!value.empty() && value.front() == '/' && value != home && value != home + "/")
            return value;
        // Only the first line with the key counts, even when its value was refused.
        break;
    }
    return CombinePath(home, "Documents");
}

// A folder only this user can enter: a real folder (not a link), owned by the
// user, without group or other permissions.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info{};
    if (lstat(path.c_str(), &info) != 0)
        return false;
    // Mode 0700 passes; 0750 fails because 0750 & 077 leaves 050.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// Compares text, not path steps, so callers pass `from` with a trailing slash: "/u/Doc/" does not
// match "/u/Docs/x", while "/u/Doc" would. An empty `from` changes nothing; otherwise it would
// match every path.
std::string ReplacePrefix(const std::string& path, const std::string& from, const std::string& to)
{
    if (from.empty() || !StartsWith(path, from))
        return path;
    return to + path.substr(from.size());
}
} // namespace

// Exactly one slash is kept at the joint when at most one stands on each side: "/a" with "docs"
// and "/a/" with "/docs" both give "/a/docs/". A null name only makes sure of the trailing slash.
std::string MakeFolderPath(const std::string& folder, const char* name)
{
    std::string result = folder;
    if (name && *name != '/')
        AddTrailingSlash(result);
    else
        RemoveTrailingSlash(result);
    if (name)
        result += name;
    AddTrailingSlash(result);
    return result;
}

// Joins as MakeFolderPath does but adds no slash at the end. An empty folder leaves a relative
// name relative, and a null name takes one trailing slash off the folder.
std::string CombinePath(const std::string& folder, const char* name)
{
    std::string result = folder;
    if (name && *name != '/')
        AddTrailingSlash(result);
    else
        RemoveTrailingSlash(result);
    if (name)
        result += name;
    return result;
}

void AppendPath(std::string& path, const char* name)
{
    path = CombinePath(path, name);
}

// Unlike AppendPath, this does not look at the start of the name: "/a" and "/b" give "/a//b".
void AppendPathRaw(std::string& path, const std::string& name)
{
    AddTrailingSlash(path);
    path += name;
}

// "txt" and ".txt" both turn "a" into "a.txt"; an empty extension still adds the dot, giving "a.".
void AppendExtension(std::string& path, const std::string& extension)
{
    if (extension.empty() || extension.front() != '.')
        path += '.';
    path += extension;
}

// An empty path stays empty: a slash would turn "no folder" into the root.
void AddTrailingSlash(std::string& path)
{
    if (!path.empty() && !EndsWithSlash(path))
        path += '/';
}

std::string WithTrailingSlash(std::string path)
{
    AddTrailingSlash(path);
    return path;
}

// Takes off one slash at most, and turns "/" into an empty string, so callers that may hold the
// root must allow for that.
void RemoveTrailingSlash(std::string& path)
{
    if (EndsWithSlash(path))
        path.pop_back();
}

// "/a.d/b.tar.gz" gives folder "/a.d/", title "b.tar" and extension ".gz"; the dot is sought in
// the name alone, so one in a folder does not count. ".profile" has an empty title and is all
// extension. Folder, title and extension joined give the path again. Null outputs are skipped.
void SplitPathParts(const std::string& path, std::string* drive, std::string* folder,
                    std::string* title, std::string* extension)
{
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(nameStart);
    const size_t dot = name.find_last_of('.');
    if (drive)
        drive->clear();
    if (folder)
        *folder = path.substr(0, nameStart);
    if (title)
        *title = dot == std::string::npos ? name : name.substr(0, dot);
    if (extension)
        *extension = dot == std::string::npos ? std::string() : name.substr(dot);
}

void SplitPath(const std::string& path, std::string* folder, std::string* name,
               std::string* extension)
{
    std::string dir, title, ext;
    SplitPathParts(path, nullptr, &dir, &title, &ext);
    if (folder)
    {
        *folder = dir;
        AddTrailingSlash(*folder);
    }
    // The name's content depends on the other argument: a caller that also asks for the extension
    // gets "b" for "b.txt", one that does not gets "b.txt".
    if (name)
        *name = extension ? title : title + ext;
    if (extension)
        *extension = ext;
}

// "//srv/share/dir/f.txt" gives server "//srv", share "share" and folder "/dir/": the server keeps
// its slashes, the share has none. A path that does not start with "//" leaves both empty and its
// folder whole.
void SplitUncPath(const std::string& path, std::string* server, std::string* share,
                  std::string* drive, std::string* folder, std::string* title,
                  std::string* extension)
{
    std::string dir, serverPart, sharePart;
    SplitPathParts(path, drive, &dir, title, extension);
    if (StartsWith(path, "//") && dir.size() > 2)
    {
        const size_t cut = dir.find('/', 2);
        if (cut != std::string::npos)
        {
            serverPart = dir.substr(0, cut);
            dir = dir.substr(cut);
        }
        if (dir.size() > 1)
        {
            const size_t next = dir.find('/', 1);
            if (next != std::string::npos)
            {
                sharePart = dir.substr(1, next - 1);
                dir = dir.substr(next);
            }
        }
    }
    if (server)
        *server = serverPart;
    if (share)
        *share = sharePart;
    if (folder)
        *folder = dir;
}

std::string GetFolderPart(const std::string& path)
{
    std::string folder;
    SplitPath(path, &folder, nullptr, nullptr);
    return folder;
}

std::string GetFileNamePart(const std::string& path)
{
    std::string name;
    SplitPath(path, nullptr, &name, nullptr);
    return name;
}

std::string GetFileTitlePart(const std::string& path)
{
    std::string title;
    SplitPathParts(path, nullptr, nullptr, &title, nullptr);
    return title;
}

std::string GetFileExtension(const std::string& path)
{
    std::string extension;
    SplitPathParts(path, nullptr, nullptr, nullptr, &extension);
    return extension;
}

std::string GetParentFolder(const std::string& path)
{
    std::string rest = path;
    // The root stays the root: its parent is itself.
    if (rest == "/")
        return rest;
    // Without this, "/a/b/" would be its own folder part; with it the parent is "/a/".
    RemoveTrailingSlash(rest);
    return GetFolderPart(rest);
}

// "//srv/share/dir/f.txt" gives "//srv/share/"; a path without a server part gives "/", even a
// relative one.
std::string GetRootFolder(const std::string& path)
{
    std::string server, share;
    SplitUncPath(path, &server, &share, nullptr, nullptr, nullptr, nullptr);
    if (!server.empty())
        return server + "/" + (share.empty() ? std::string() : share + "/");
    return "/";
}

bool GetShellFolderPath(std::string& path, EShellFolder folder)
{
    switch (folder)
    {
    case EShellFolder::Home: path = HomeFolder(); break;
    case EShellFolder::Settings: path = XdgFolder("XDG_CONFIG_HOME", ".config"); break;
    case EShellFolder::Data: path = XdgFolder("XDG_DATA_HOME", ".local/share"); break;
    case EShellFolder::State: path = XdgFolder("XDG_STATE_HOME", ".local/state"); break;
    case EShellFolder::Cache: path = XdgFolder("XDG_CACHE_HOME", ".cache"); break;
    case EShellFolder::Documents: path = DocumentsFolder(); break;
    default: path.clear(); break;
    }
    // A found path ends in '/', which the prefix functions need; an empty one stays empty and so
    // reports failure. Whether the folder exists is not checked.
    AddTrailingSlash(path);
    return !path.empty();
}

bool GetShellFolderDisplayName(std::string& name, EShellFolder folder)
{
    std::string path;
    name.clear();
    if (!GetShellFolderPath(path, folder))
        return false;
    // The slash must go first, since the name part of "/home/u/Dokument/" is empty; after it the
    // name is "Dokument".
    RemoveTrailingSlash(path);
    name = GetFileNamePart(path);
    return !name.empty();
}

// Only builds the path and does not create the folder. On failure the path is left empty.
bool GetAppFolderPath(std::string& path, EShellFolder folder)
{
    if (!GetShellFolderPath(path, folder))
        return false;
    path = MakeFolderPath(path, kAppFolderName);
    return true;
}

std::string GetCurrentFolder()
{
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr)
    {
        // Only ERANGE, a buffer too small, is worth another try. The size doubles from 4096 up to
        // 2 MiB; any other error, or a failure at that size, gives an empty string.
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// A non-empty variable is used as given, with a slash added. Otherwise the folder is a per-user
// one, such as "/tmp/tamrell2025-1000" for user id 1000, created when absent. An empty result
// means that there is no usable folder, so callers must test for it.
std::string GetTempFolder(const char* envName)
{
    std::string path = EnvValue(envName);
    if (!path.empty())
    {
        AddTrailingSlash(path);
        return path;
    }
    std::string base = EnvValue("TMPDIR");
    if (base.empty() || base.front() != '/')
        base = "/tmp";
    path = CombinePath(base, std::string(kAppFolderName) + "-" + std::to_string(geteuid()));
    // EEXIST is the usual case after the first run; since another user could have made that name
    // in a shared folder, IsPrivateFolder then decides.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!IsPrivateFolder(path))
        return {};
    AddTrailingSlash(path);
    return path;
}

std::string ToPersonalDisplayPath(const std::string& path)
{
    std::string display, real;
    if (!GetShellFolderDisplayName(display, EShellFolder::Documents))
        return path;
    AddTrailingSlash(display);
    if (!GetShellFolderPath(real, EShellFolder::Documents))
        return path;
    std::string result = path;
    // Lets the folder itself match as well: "/home/u/Documents" gains a slash and becomes
    // "Documents/", just as "/home/u/Documents/a.txt" becomes "Documents/a.txt".
    if (result + "/" == real)
        result += '/';
    return ReplacePrefix(result, real, display);
}

// The reverse of ToPersonalDisplayPath, for any of the folders: "Documents/a.txt" becomes
// "/home/u/Documents/a.txt". A path that does not start with the display name comes back
// unchanged.
std::string FromShellDisplayPath(const std::string& path, EShellFolder folder)
{
    std::string display, real;
    if (!GetShellFolderDisplayName(display, folder))
        return path;
    AddTrailingSlash(display);
    std::string result = path;
    if (result + "/" == display)
        result += '/';
    if (!GetShellFolderPath(real, folder))
        return result;
    return ReplacePrefix(result, display, real);
}

std::string ReplaceShellFolderPrefix(const std::string& path, EShellFolder folder,
                                     const std::string& replacement)
{
    std::string real;
    if (!GetShellFolderPath(real, folder))
        return path;
    std::string text = replacement;
    // The slash stands in for the one at the end of the replaced prefix: with "CFG",
    // "/home/u/.config/x" becomes "CFG/x". An empty replacement stays empty and leaves the
    // relative "x".
    AddTrailingSlash(text);
    return ReplacePrefix(path, real, text);
}

// Undoes ReplaceShellFolderPrefix when given the same non-empty text: "CFG/x" becomes
// "/home/u/.config/x" again. With an empty text the path comes back unchanged.
std::string RestoreShellFolderPrefix(const std::string& path, EShellFolder folder,
                                     const std::string& text)
{
    std::string real;
    if (!GetShellFolderPath(real, folder))
        return path;
    std::string prefix = text;
    AddTrailingSlash(prefix);
    return ReplacePrefix(path, prefix, real);
}
