#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "util/value/datetime.h"
#include "util/value/text_or_id.h"

// Looking at and changing the file system. Paths follow util/file/path.h.
// Nothing here follows a symbolic link when deleting: a link is removed as
// an entry of its own and whatever it points to stays.

// Path states returned by GetPathState.
enum EPathState : int
{
    kPathFolder = 0,
    kPathFile = 1,
    kPathNotFound = 2,
    kPathError = 3, // a missing parent folder, no permission or any other error
    kPathBadNetPath = 4,
    kPathBadNetName = 5,
};

int GetPathState(const std::string& path);
// True for existing files and folders (links are followed); false for
// wildcard patterns and empty paths.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when the folder holds no entry (also when it cannot be listed).
bool IsFolderEmpty(const std::string& folder);
// True when no file exists anywhere below the folder (empty folders do not
// count); true when the path is not an existing folder.
bool FolderTreeHasNoFiles(const std::string& folder);

// File status with local times. A time that cannot be converted (outside the
// date range) makes the whole query fail.
struct CPFileStatus
{
    CPDateTime creationTime; // birth time where kept, else modification time
    CPDateTime modificationTime;
    CPDateTime accessTime;
    uint64_t size = 0;
    uint32_t attributes = 0; // the kFileAttr... bits of util/file/file_find.h
    std::string fullPath;    // absolute path
};
bool GetFileStatus(const std::string& path, CPFileStatus& status);

// Creates one folder (one trailing '/' removed first); true when it exists
// afterwards as a folder.
bool CreateFolder(const CTextOrId& path);
// Creates the folder and every missing parent. False for an empty path and
// when something that is not a folder stands in the way.
bool CreateFolderTree(const std::string& path);
// Deletes everything below the folder and the folder itself; true when the
// path is not an existing folder. Links are removed, never entered. When the
// current directory is the folder, it is moved to the parent first.
bool RemoveFolderTree(const std::string& path);
// The same walk, but stops with false at the first file (file-less folders
// met before it are already gone).
bool RemoveEmptyFolderTree(const std::string& path);
// Removes every sub-folder whose tree holds no file, and the folder itself
// when the whole tree holds none; false when some file was found.
bool RemoveEmptyFolders(const std::string& path);

// Deletes one file; true when it is gone afterwards. A read-only file (no
// write permission for its owner) is deleted only with clearReadOnly.
bool DeleteFileNotify(const CTextOrId& path, bool clearReadOnly);
// Deletes the files of the folder matching the mask (case-blind, such as
// "*.pdf"), with recurse in sub-folders too; read-only files are deleted as
// well. A failed deletion is written to the program log and the walk goes
// on; true when every matching file went.
bool DeleteFilesInFolder(const CTextOrId& folder, const std::string& mask, bool recurse);
// Gives the owner write permission; 0 or the errno of the failing call.
int ClearReadOnly(const std::string& path);
// Hidden files here are those whose name begins with '.': a name cannot be
// changed through an attribute, so the result is 0 when the name already
// agrees with `hide` and ENOTSUP when it does not (ENOENT when missing).
int SetHiddenAttribute(const std::string& path, bool hide);
// True when the file exists now or appears within about 15 seconds (slow
// network file systems report new files late).
bool WaitForFile(const std::string& path);

// The characters never allowed in file names here: < > : " / \ | * ? tab CR LF.
const std::string& GetIllegalFileNameChars();
bool IsValidFileName(const std::string& name);
// A legal name: illegal characters become '_', white space trimmed, "" gives
// "_", "." "_._" and ".." "_.._"; cut to 255 bytes at a character boundary.
std::string MakeValidFileName(const std::string& name);
// The first name base + n (n = 1, 2, ...) that does not exist in the folder;
// empty when the folder does not exist or a state cannot be read.
std::string FindFreeName(const std::string& folder, const std::string& base);

// A new, private (mode 0700) folder below the user's temporary folder, made
// with mkdtemp: its name is `name` (default "~tmp") followed by six random
// characters, so nothing that exists is ever reused or deleted. Returns the
// folder path; empty on failure, after a warning with messageId unless quiet.
std::string CreateTempFolder(const CTextOrId& name, int messageId, bool quiet);

// Owns a temporary folder and removes it with its content on destruction.
class CTmpDirectory
{
public:
    CTmpDirectory() = default;
    virtual ~CTmpDirectory();
    CTmpDirectory(const CTmpDirectory&) = delete;
    CTmpDirectory& operator=(const CTmpDirectory&) = delete;

    // CreateTempFolder with message 718; the folder becomes the object's.
    // A folder created earlier by this object is removed first.
    std::string Create(const CTextOrId& name = CTextOrId());
    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
};

// Replaces (or creates) the file with the bytes: written to a temporary name in
// the same folder, flushed to disk, closed and renamed over the file. On any
// failure the old file stays as it was, the temporary file is removed, false is
// returned and `error` (when given) holds the errno.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, int* error = nullptr,
                         mode_t mode = 0644);
// The whole content of a file; false (errno set) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
