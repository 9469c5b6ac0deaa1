/*
 * Replaces single files and whole folder trees by writing full copies under marked names in the
 * target's folder and renaming them into place. CopyFileViaTemp does this for one file, and the
 * move functions delete the source once the copy is in place. CopyFolderTree runs separate passes
 * over the trees. The passes share nothing but the marked file names on disk, so they must agree
 * on the marking and on the recurse flag.
 */
#include "util/file/copy_via_temp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/posix_file.h"
#include "util/file/file_find.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/file/progress.h"
#include "util/value/char_case.h"

const char* const kTempCopyMarker = "~PTMP~";

namespace
{
constexpr int kSourceMissing = 2;
constexpr int kVerifyFailed = -1;
constexpr int kAborted = -2;
// Must equal the length of kTempCopyMarker, because names are cut and compared by this count.
constexpr size_t kMarkerLength = 6;
constexpr size_t kChunk = 1 << 16;

constexpr int kCopyFailedId = 780;
constexpr int kRenameFailedId = 781;
constexpr int kDeleteOldFailedId = 782;
constexpr int kVerifyFailedId = 783;

// Keeps a failure from being returned as 0, which callers take as success. It has to run before
// another call can change errno.
int ErrnoOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// Copies the content of `source` into a new file at `temp` (replacing a
// leftover one, never following a link there), with the source's mode (made
// writable for the owner) and modification time, synced to disk. 0 or errno.
int CopyToTemp(const std::string& source, const std::string& temp)
{
    struct stat info{};
    const int in = posix::Open(source, O_RDONLY);
    if (in < 0)
        return ErrnoOr(EIO);
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode))
    {
        const int error = S_ISREG(info.st_mode) ? ErrnoOr(EIO) : EISDIR;
        posix::Close(in);
        return error;
    }
    const int out = CreateFreshFile(temp, (info.st_mode & 0777) | S_IWUSR);
    if (out < 0)
    {
        const int error = ErrnoOr(EIO);
        posix::Close(in);
        return error;
    }
    int error = 0;
    char buffer[kChunk];
    for (;;)
    {
        if (posix::InjectedFault(posix::EFileOp::Copy))
        {
            error = ErrnoOr(EIO);
            break;
        }
        const ssize_t n = posix::ReadFull(in, buffer, sizeof buffer);
        if (n < 0)
        {
            error = ErrnoOr(EIO);
            break;
        }
        if (n > 0 && !posix::WriteAll(out, buffer, static_cast<size_t>(n)))
        {
            error = ErrnoOr(EIO);
            break;
        }
        // A chunk that is not full marks the end. A file of 70000 bytes takes reads of 65536 and
        // 4464; one of exactly 65536 needs a second read, which gives 0 bytes and writes nothing.
        if (static_cast<size_t>(n) < sizeof buffer)
            break;
    }
    if (error == 0)
    {
        // The mode is set again because fchmod, unlike file creation, is not subject to the umask.
        // The times come after the last write, which would move the modification time, and before
        // the sync, so that it covers them.
        fchmod(out, (info.st_mode & 0777) | S_IWUSR);
        const struct timespec times[2] = {{0, UTIME_NOW}, info.st_mtim};
        futimens(out, times);
        if (!posix::Fsync(out))
            error = ErrnoOr(EIO);
    }
    // A delayed write error can surface at close, so this result counts, but an earlier error is
    // kept.
    if (!posix::Close(out) && error == 0)
        error = ErrnoOr(EIO);
    posix::Close(in);
    if (error != 0)
        ::unlink(temp.c_str());
    return error;
}

// True when both files hold the same bytes.
bool SameContent(const std::string& a, const std::string& b)
{
    struct stat infoA{}, infoB{};
    // Unequal sizes settle it without reading. A failure to stat, open or read also gives false,
    // so a comparison that could not be made does not pass as a match.
    if (stat(a.c_str(), &infoA) != 0 || stat(b.c_str(), &infoB) != 0 ||
        infoA.st_size != infoB.st_size)
        return false;
    const int fdA = posix::Open(a, O_RDONLY);
    const int fdB = fdA < 0 ? -1 : posix::Open(b, O_RDONLY);
    bool same = fdA >= 0 && fdB >= 0;
    std::vector<char> bufferA(kChunk), bufferB(kChunk);
    while (same)
    {
        const ssize_t nA = posix::ReadFull(fdA, bufferA.data(), kChunk);
        const ssize_t nB = posix::ReadFull(fdB, bufferB.data(), kChunk);
        // The count is known to be non-negative and equal on both sides before memcmp uses it. Two
        // empty files count as the same.
        if (nA < 0 || nA != nB || std::memcmp(bufferA.data(), bufferB.data(), static_cast<size_t>(nA)) != 0)
            same = false;
        else if (static_cast<size_t>(nA) < kChunk)
            break;
    }
    if (fdA >= 0)
        posix::Close(fdA);
    if (fdB >= 0)
        posix::Close(fdB);
    return same;
}

std::string Folder(const std::string& path)
{
    return MakeFolderPath(path);
}

bool IsSourceFile(const CPFileFind& find)
{
    // Links to files are copied as files; links to folders are passed over.
    if (find.IsDots() || find.IsDirectory())
        return false;
    // stat follows links, so a link to a regular file passes, while a dangling link, a pipe or a
    // device does not.
    struct stat info{};
    return stat(find.GetFilePath().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

bool IsTempCopyName(const std::string& name)
{
    // A name no longer than the marker is compared whole, which keeps substr in range.
    const std::string tail =
        name.size() <= kMarkerLength ? name : name.substr(name.size() - kMarkerLength);
    return TextEqualsNoCase(tail, kTempCopyMarker);
}

// Expects a name that IsTempCopyName accepts, because the last six characters are cut without a
// look. "~PTMP~a.dat~PTMP~" and "a.dat~PTMP~" both give "a.dat"; the bare marker gives an empty
// text.
std::string FinalNameOfTempCopy(const std::string& name)
{
    std::string result = name.size() <= kMarkerLength ? std::string()
                                                      : name.substr(0, name.size() - kMarkerLength);
    if (result.compare(0, kMarkerLength, kTempCopyMarker) == 0)
        result = result.substr(kMarkerLength);
    return result;
}

// The copy lies in the target's own folder, so the final rename stays within one file system and
// can be a single step.
std::string TempCopyPath(const std::string& target)
{
    return GetFolderPart(target) + kTempCopyMarker + GetFileNamePart(target) + kTempCopyMarker;
}

int CopyFileViaTemp(const std::string& source, const std::string& target, bool verify)
{
    struct stat info{};
    if (stat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        errno = ENOENT;
        return kSourceMissing;
    }
    const std::string temp = TempCopyPath(target);
    if (const int error = CopyToTemp(source, temp))
        return error;
    if (verify && !SameContent(source, temp))
    {
        ::unlink(temp.c_str());
        return kVerifyFailed;
    }
    // One step: the target is either the old file or the new one.
    if (!posix::Rename(temp, target))
    {
        const int error = ErrnoOr(EIO);
        ::unlink(temp.c_str());
        return error;
    }
    posix::FsyncFolderOf(target);
    return 0;
}

int MoveFileViaTemp(const std::string& source, const std::string& target, bool verify)
{
    const int result = CopyFileViaTemp(source, target, verify);
    if (result != 0)
        return result;
    // When this deletion fails, the result is non-zero although the target is already the new
    // file.
    return DeleteFileNotify(source, true) ? 0 : ErrnoOr(EIO);
}

int MoveFileOver(const std::string& source, const std::string& target)
{
    if (posix::Rename(source, target))
    {
        posix::FsyncFolderOf(target);
        return 0;
    }
    return MoveFileViaTemp(source, target, true);
}

// Deletes whatever stands at the target after a failure: the old file if the copy failed, the new
// one if just the source could not be deleted.
int MoveFileViaTempOrDiscard(const std::string& source, const std::string& target, bool verify)
{
    const int result = MoveFileViaTemp(source, target, verify);
    if (result != 0)
        DeleteFileNotify(target, true);
    return result;
}

int CopyTreeToTemp(const std::string& sourcePath, const std::string& targetPath, bool recurse,
                   CAbortDlg* dialog, int itemId)
{
    const std::string source = Folder(sourcePath);
    const std::string target = Folder(targetPath);
    // A target folder (or sub-folder) that is a link would carry the copy
    // elsewhere.
    CreateFolderTree(target);
    // The target folder is made before the source is searched, so an empty source folder still
    // gets its counterpart. This check, not the result of the creation, decides whether the copy
    // goes on.
    if (!EnsureRealFolder(target))
        return ErrnoOr(EIO);
    CPFileFind find;
    if (!find.FindFile(source + "*.*"))
        return 0;
    while (find.FindNextFile())
    {
        if (find.IsDots())
            continue;
        const std::string name = find.GetFileName();
        if (find.IsDirectory())
        {
            if (!recurse)
                continue;
            if (const int result =
                    CopyTreeToTemp(source + name, target + name, recurse, dialog, itemId))
                return result;
            continue;
        }
        if (!IsSourceFile(find))
            continue;
        // Asked before a file is copied, so an abort leaves no half-written file; the copies
        // already made stay for the caller to remove.
        if (dialog)
        {
            dialog->SetStatusText(itemId, name);
            if (!dialog->PumpAndCheckAborted())
                return kAborted;
        }
        if (const int error =
                CopyToTemp(source + name, target + kTempCopyMarker + name + kTempCopyMarker))
            return error;
    }
    return 0;
}

// Uses the same filters as CopyTreeToTemp; a file passed over there but checked here would fail
// for want of a copy. Extra files in the target are not looked at.
int VerifyTreeCopy(const std::string& sourcePath, const std::string& targetPath, bool recurse)
{
    const std::string source = Folder(sourcePath);
    const std::string target = Folder(targetPath);
    CPFileFind find;
    if (!find.FindFile(source + "*.*"))
        return 0;
    while (find.FindNextFile())
    {
        if (find.IsDots())
            continue;
        const std::string name = find.GetFileName();
        if (find.IsDirectory())
        {
            if (recurse)
                if (const int result = VerifyTreeCopy(source + name, target + name, recurse))
                    return result;
            continue;
        }
        if (!IsSourceFile(find))
            continue;
        std::string copy = target + name + kTempCopyMarker;
        if (!FileExists(copy))
            copy = target + kTempCopyMarker + name + kTempCopyMarker;
        if (!SameContent(source + name, copy))
            return kVerifyFailed;
    }
    return 0;
}

int DeleteTreeFiles(const std::string& folderPath, bool tempOnly, bool recurse)
{
    const std::string folder = Folder(folderPath);
    CPFileFind find;
    if (!find.FindFile(folder + "*.*"))
        return 0;
    while (find.FindNextFile())
    {
        if (find.IsDots())
            continue;
        const std::string name = find.GetFileName();
        if (find.IsDirectory())
        {
            if (recurse)
                if (const int result = DeleteTreeFiles(folder + name, tempOnly, recurse))
                    return result;
            continue;
        }
        // With tempOnly set, "a.dat" is passed over and "~PTMP~a.dat~PTMP~" is deleted; without
        // it, the other way round.
        if (IsTempCopyName(name) != tempOnly)
            continue;
        if (!DeleteFileNotify(folder + name, true))
            return ErrnoOr(EIO);
    }
    return 0;
}

int RenameTreeTemps(const std::string& folderPath, bool recurse)
{
    const std::string folder = Folder(folderPath);
    CPFileFind find;
    if (!find.FindFile(folder + "*.*"))
        return 0;
    while (find.FindNextFile())
    {
        if (find.IsDots())
            continue;
        const std::string name = find.GetFileName();
        if (find.IsDirectory())
        {
            if (recurse)
                if (const int result = RenameTreeTemps(folder + name, recurse))
                    return result;
            continue;
        }
        if (!IsTempCopyName(name))
            continue;
        const std::string final = FinalNameOfTempCopy(name);
        // A file named by the bare marker has no final name; renaming it would aim at the folder
        // itself.
        if (final.empty())
            continue;
        if (!posix::Rename(folder + name, folder + final))
            return ErrnoOr(EIO);
    }
    return 0;
}

int DeleteTreeTemps(const std::string& folder)
{
    return DeleteTreeFiles(folder, true, true);
}

int CopyFolderTree(const std::string& sourcePath, const std::string& targetPath, bool recurse,
                   bool verify, CAbortDlg* dialog, int itemId)
{
    const std::string source = Folder(sourcePath);
    const std::string target = Folder(targetPath);
    if (IsSymbolicLink(target))
    {
        ShowWarningBox(LinkRefusalText(target));
        return ELOOP;
    }
    int result = CopyTreeToTemp(source, target, recurse, dialog, itemId);
    if (result != 0)
    {
        ShowWarningBoxRes(kCopyFailedId);
        // Removes the copies made so far, with the same recurse flag so that none stay in
        // sub-folders. The result returned is still that of the failed phase.
        DeleteTreeFiles(target, true, recurse);
        return result;
    }
    if (verify && (result = VerifyTreeCopy(source, target, recurse)) != 0)
    {
        ShowWarningBoxRes(kVerifyFailedId);
        DeleteTreeFiles(target, true, recurse);
        return result;
    }
    // From here on the marked files are the new content with no old files to fall back on, so the
    // failures below delete none of them. Files of the target that the source lacks are deleted
    // too.
    if ((result = DeleteTreeFiles(target, false, recurse)) != 0)
    {
        ShowWarningBoxRes(kDeleteOldFailedId);
        return result;
    }
    if ((result = RenameTreeTemps(target, recurse)) != 0)
    {
        ShowWarningBoxRes(kRenameFailedId);
        return result;
    }
    return 0;
}

int MoveFolderTree(const std::string& source, const std::string& target)
{
    // The source's files are deleted afterwards: through a link they would
    // be another folder's.
    if (IsSymbolicLink(source))
        return ELOOP;
    const int result = CopyFolderTree(source, target, true, true);
    if (result != 0)
        return result;
    return DeleteTreeFiles(source, false, true);
}
