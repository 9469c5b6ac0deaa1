#pragma once

#include <string>

// Path texts: UTF-8, '/' as the separator. A folder path ends with one '/',
// a file path does not; each function says which form it returns. None of
// the joining and splitting functions touches the disk.

// Folder path of folder + name (see the .cpp for the exact rules).
std::string MakeFolderPath(const std::string& folder, const char* name = nullptr);
inline std::string MakeFolderPath(const std::string& folder, const std::string& name)
{
    return MakeFolderPath(folder, name.c_str());
}
// The same join without the final '/'.
std::string CombinePath(const std::string& folder, const char* name = nullptr);
inline std::string CombinePath(const std::string& folder, const std::string& name)
{
    return CombinePath(folder, name.c_str());
}
void AppendPath(std::string& path, const char* name);
// Adds '/' to a non-empty path that lacks one, then the name as it stands.
void AppendPathRaw(std::string& path, const std::string& name);
// Adds a '.' unless the extension starts with one, then the extension.
void AppendExtension(std::string& path, const std::string& extension);
void AddTrailingSlash(std::string& path);
// The same, answered as a new path.
std::string WithTrailingSlash(std::string path);
// Removes exactly one trailing '/'.
void RemoveTrailingSlash(std::string& path);

// Splits into folder part (up to and including the last '/'), title and
// extension (from the last '.' of the name, dot included). A null output is
// not filled. There are no drive letters on this system: drive is always empty.
void SplitPathParts(const std::string& path, std::string* drive, std::string* folder,
                    std::string* title, std::string* extension);
// folder gets a trailing '/' when not empty; with both name and extension
// wanted, name is the title; with only name wanted, name is title + extension.
void SplitPath(const std::string& path, std::string* folder, std::string* name,
               std::string* extension);
// Network form "//server/share/dir/file": the server (with its two slashes)
// and the share are taken off the folder part.
void SplitUncPath(const std::string& path, std::string* server, std::string* share,
                  std::string* drive, std::string* folder, std::string* title,
                  std::string* extension);
std::string GetFolderPart(const std::string& path);
std::string GetFileNamePart(const std::string& path);
std::string GetFileTitlePart(const std::string& path);
std::string GetFileExtension(const std::string& path);
// Parent folder (folder path) of a file or folder path.
std::string GetParentFolder(const std::string& path);
// "//server/share/" for network paths, else "/".
std::string GetRootFolder(const std::string& path);

// Well-known per-user folders (XDG base directories and user dirs).
enum class EShellFolder
{
    Home,      // $HOME
    Settings,  // $XDG_CONFIG_HOME or ~/.config
    Data,      // $XDG_DATA_HOME or ~/.local/share
    State,     // $XDG_STATE_HOME or ~/.local/state
    Cache,     // $XDG_CACHE_HOME or ~/.cache
    Documents, // XDG_DOCUMENTS_DIR (user-dirs.dirs) or ~/Documents
};

// The folder (folder path, trailing '/'); false and an empty output when it
// cannot be determined. The folder is not created.
bool GetShellFolderPath(std::string& path, EShellFolder folder);
// The name a user sees for the folder: its last path component.
bool GetShellFolderDisplayName(std::string& name, EShellFolder folder);
// The program's own folder below a shell folder (".../tamrell2025/").
bool GetAppFolderPath(std::string& path, EShellFolder folder);
// Name of the program's folders below the XDG folders.
extern const char* const kAppFolderName;

// The process's current directory (no '/' added); empty when unknown.
std::string GetCurrentFolder();

// A temporary folder (folder path). When envName names a set, non-empty
// environment variable (such as "PDFTEMP" or "BACKUPTEMP") its value is used.
// Otherwise the user's private temporary folder ($TMPDIR or /tmp, then
// "tamrell2025-<uid>/"), created with mode 0700 when missing and checked to be
// a real folder owned by the user that no one else can enter. Empty when no
// such folder can be had: callers must not fall back to a shared place.
std::string GetTempFolder(const char* envName = nullptr);

// Display forms: the real location of a shell folder replaced by its display
// name (or a given text), and back. Paths that do not begin with the location
// are returned unchanged. The comparison is exact: file names here are case-
// sensitive.
std::string ToPersonalDisplayPath(const std::string& path);
std::string FromShellDisplayPath(const std::string& path, EShellFolder folder);
std::string ReplaceShellFolderPrefix(const std::string& path, EShellFolder folder,
                                     const std::string& replacement);
std::string RestoreShellFolderPrefix(const std::string& path, EShellFolder folder,
                                     const std::string& text);
