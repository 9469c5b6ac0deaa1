#include "closing/bin_folder_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/posix_file.h"
#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"

namespace
{
constexpr char kCommitLastLine[] = ".";

struct CEntry
{
    std::string name;
    bool folder = false;
    ino_t inode = 0;
};

// The entries of a folder (without "." and ".."), by lstat.
std::vector<CEntry> ListFolder(const std::string& folder)
{
    std::vector<CEntry> entries;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat st = {};
        if (::lstat((folder + "/" + entry->d_name).c_str(), &st) != 0)
            continue;
        entries.push_back({entry->d_name, S_ISDIR(st.st_mode), st.st_ino});
    }
    closedir(dir);
    return entries;
}

bool Exists(const std::string& path)
{
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A save writes only files and folders: an entry of any other kind (a link
// leading out of the closing, above all) means the staging folder is no set
// of this program's, and nothing of it is ever taken.
bool HoldsOnlyFilesAndFolders(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    bool plain = true;
    while (const dirent* entry = readdir(dir))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st = {};
        if (::lstat(path.c_str(), &st) != 0 ||
            !(S_ISREG(st.st_mode) || (S_ISDIR(st.st_mode) && HoldsOnlyFilesAndFolders(path))))
        {
            plain = false;
            break;
        }
    }
    closedir(dir);
    return plain;
}

// A plain file itself, not a link to one.
bool IsRealFile(const std::string& path)
{
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ino_t InodeOf(const std::string& path)
{
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Temporary names of saves ("~BlkData.tmp", "~Br.bin.tmp", the marker): never
// part of a set.
bool IsSaveTemporary(const std::string& name)
{
    return name.size() > 5 && name[0] == '~' && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

// The error of a file system that cannot swap two folders.
bool ExchangeRefused(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// A new file, never written through a link left in its place.
bool WriteSmallFile(const std::string& path, const std::string& bytes, bool sync)
{
    const int fd = CreateFreshFile(path);
    if (fd < 0)
        return false;
    const bool written = posix::WriteAll(fd, bytes.data(), bytes.size()) && (!sync || posix::Fsync(fd));
    return posix::Close(fd) && written;
}

// Puts the bytes of the files on disk, all syncs at once (posix::FsyncAll).
bool SyncFiles(const std::vector<std::string>& paths)
{
    std::vector<int> fds;
    fds.reserve(paths.size());
    bool ok = true;
    for (const std::string& path : paths)
    {
        const int fd = posix::Open(path, O_RDONLY);
        if (fd < 0)
        {
            ok = false;
            break;
        }
        fds.push_back(fd);
    }
    ok = ok && posix::FsyncAll(fds);
    for (const int fd : fds)
        ok = posix::Close(fd) && ok;
    return ok;
}
} // namespace

bool RemoveStagingTree(const std::string& folder)
{
    struct stat st = {};
    if (::lstat(folder.c_str(), &st) != 0)
        return true;
    if (!S_ISDIR(st.st_mode))
        return posix::Unlink(folder); // a link is removed, never followed
    bool removed = true;
    for (const CEntry& entry : ListFolder(folder))
    {
        const std::string path = folder + "/" + entry.name;
        removed = (entry.folder ? RemoveStagingTree(path) : posix::Unlink(path)) && removed;
    }
    return posix::RemoveFolder(folder) && removed;
}

CBinFolderSet::CBinFolderSet(std::string binFolder) : m_binFolder(std::move(binFolder))
{
    RemoveTrailingSlash(m_binFolder);
    const size_t slash = m_binFolder.find_last_of('/');
    const std::string name = slash == std::string::npos ? m_binFolder : m_binFolder.substr(slash + 1);
    m_parent = slash == std::string::npos ? std::string(".") : m_binFolder.substr(0, slash + 1);
    const std::string prefix = slash == std::string::npos ? std::string() : m_parent;
    m_staging = prefix + "~" + name + ".new";
    m_commit = prefix + "~" + name + ".commit";
}

std::string CBinFolderSet::StagedPath(const std::string& name) const
{
    return m_staging + "/" + name;
}

// ---- Saving --------------------------------------------------------------------

bool CBinFolderSet::BeginSave()
{
    m_movedFolder.clear();
    m_placesKnown = false;
    // Nothing is written through a bin folder that is a link: the set would
    // be replaced wherever it points.
    if (IsSymbolicLink(m_binFolder))
    {
        m_movedFolder = m_binFolder;
        return false;
    }
    // What an earlier save of this program left is older than what is saved now.
    if (!Settle())
        return false;
    if (!RemoveStagingTree(m_staging))
        return false;
    const std::string marker = m_binFolder + "/" + kSetMarkerName;
    if (Exists(marker) && !posix::Unlink(marker))
        return false;
    if (!posix::MakeFolder(m_staging, 0777))
        return false;
    // The new bin folder keeps the old one's permissions (a shared folder's
    // group rights, for one).
    struct stat st = {};
    if (::stat(m_binFolder.c_str(), &st) == 0)
        ::chmod(m_staging.c_str(), st.st_mode & 07777);
    m_places = PlacesNow();
    m_placesKnown = true;
    return true;
}

CBinFolderSet::CPlaces CBinFolderSet::PlacesNow() const
{
    CPlaces places;
    struct stat st = {};
    // The closing folder as its path reaches it (it may lie behind a link of
    // the user's); the bin and staging folders as entries of their own.
    std::string parent = m_parent;
    RemoveTrailingSlash(parent);
    if (::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        places.parent = {st.st_dev, st.st_ino};
    if (::lstat(m_binFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        places.bin = {st.st_dev, st.st_ino};
    if (::lstat(m_staging.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        places.staging = {st.st_dev, st.st_ino};
    return places;
}

bool CBinFolderSet::PlacesUnchanged()
{
    if (!m_placesKnown)
        return true; // no save began: the open's own steps
    const CPlaces now = PlacesNow();
    if (now.parent != m_places.parent)
    {
        std::string parent = m_parent;
        RemoveTrailingSlash(parent);
        m_movedFolder = parent;
    }
    else if (now.bin != m_places.bin)
        m_movedFolder = m_binFolder;
    else if (now.staging != m_places.staging)
        m_movedFolder = m_staging;
    else
        return true;
    WriteAppLog("Did not save into " + m_binFolder + ": " + m_movedFolder + " was moved or replaced during the save");
    return false;
}

void CBinFolderSet::FileWritten(const std::string& name)
{
    m_earlySync.Start(StagedPath(name));
}

bool CBinFolderSet::LinkUnchanged(const std::string& from, const std::string& to,
                                  const std::vector<std::string>& skip)
{
    for (const CEntry& entry : ListFolder(from))
    {
        if (IsSaveTemporary(entry.name) || std::find(skip.begin(), skip.end(), entry.name) != skip.end())
            continue;
        const std::string source = from + "/" + entry.name;
        const std::string target = to + "/" + entry.name;
        if (entry.folder)
        {
            if (!posix::MakeFolder(target, 0777) || !LinkUnchanged(source, target, {}))
                return false;
            continue;
        }
        if (posix::Link(source, target))
            continue;
        // Some file systems refuse hard links: the file is copied instead.
        const bool refused = errno == EPERM || errno == EMLINK || errno == EXDEV || errno == EOPNOTSUPP;
        if (!refused || CopyFileViaTemp(source, target, false) != 0)
            return false;
    }
    return true;
}

bool CBinFolderSet::CommitSave(const std::vector<std::string>& written)
{
    m_syncFailed = false;
    // A folder swapped since the save began (for a link, above all) would
    // take the set elsewhere; what is staged stays for the next open to drop.
    if (!PlacesUnchanged())
    {
        AbortSave();
        return false;
    }
    if (!LinkUnchanged(m_binFolder, m_staging, written))
    {
        AbortSave();
        return false;
    }
    // Every byte and every entry of the new set is on disk before the marker
    // exists, so a marker found after a crash always means a complete set.
    std::vector<std::string> paths;
    paths.reserve(written.size());
    for (const std::string& name : written)
        paths.push_back(StagedPath(name));
    // A file whose early sync failed fails the commit even when its sync
    // here succeeds: the system told of the lost write only to the first.
    const bool syncedEarly = m_earlySync.Wait();
    if (!SyncFiles(paths) || !syncedEarly || !posix::SyncFolder(m_staging))
    {
        m_syncFailed = true;
        AbortSave();
        return false;
    }
    if (!PlacesUnchanged())
    {
        AbortSave();
        return false;
    }
    // The marker needs no sync of its own. Lost in a crash before the swap,
    // it leaves a set the next open drops (the old set stays); lost after
    // it, the folder beside the bin folder holds the old set without a
    // marker, which the open drops too. The sync after the swap (or the
    // commit record's) puts it on disk with the rest.
    if (!WriteSmallFile(StagedPath(kSetMarkerName), std::string(), false))
    {
        AbortSave();
        return false;
    }
    return PutInPlace(written);
}

void CBinFolderSet::AbortSave()
{
    m_earlySync.Wait();
    // Through a folder swapped under the save, the staging folder's path
    // leads elsewhere: nothing there is removed (the next open drops what
    // the save left in the real one).
    if (m_movedFolder.empty() && PlacesUnchanged())
        RemoveStagingTree(m_staging);
}

bool CBinFolderSet::PutInPlace(const std::vector<std::string>& written)
{
    if (posix::Exchange(m_staging, m_binFolder))
    {
        // The new set is in place; what follows only tidies up, and the next
        // open finishes it after a crash.
        if (!posix::SyncFolder(m_parent))
            WriteAppLog("Syncing the closing folder after a save failed: " + std::string(std::strerror(errno)));
        posix::Unlink(m_binFolder + "/" + kSetMarkerName);
        RemoveStagingTree(m_staging);
        return true;
    }
    if (!ExchangeRefused(errno))
    {
        AbortSave();
        return false;
    }
    // The commit record is the moment the new set counts as saved.
    if (!WriteCommitRecord(written))
    {
        if (Exists(m_commit))
            posix::Unlink(m_commit);
        AbortSave();
        return false;
    }
    return FinishCommitted();
}

bool CBinFolderSet::WriteCommitRecord(const std::vector<std::string>& names)
{
    std::string bytes;
    for (const std::string& name : names)
        bytes += name + "\n";
    bytes += std::string(kCommitLastLine) + "\n";
    const std::string temp = m_commit + ".tmp";
    if (!WriteSmallFile(temp, bytes, true))
    {
        posix::Unlink(temp);
        return false;
    }
    if (!posix::Rename(temp, m_commit))
    {
        posix::Unlink(temp);
        return false;
    }
    return posix::SyncFolder(m_parent);
}

bool CBinFolderSet::FinishCommitted()
{
    std::string bytes;
    if (!ReadWholeFile(m_commit, bytes))
        return false;
    std::vector<std::string> names;
    bool complete = false;
    size_t start = 0;
    while (start < bytes.size())
    {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            break;
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (line == kCommitLastLine)
        {
            complete = true;
            break;
        }
        // Names of the bin folder only; nothing may lead out of it. A zero
        // byte would cut the name short to the folder itself.
        if (!line.empty() && line.find('/') == std::string::npos && line.find('\0') == std::string::npos &&
            line != "..")
            names.push_back(line);
    }
    const bool staged = IsRealFolder(m_staging);
    if (complete && !staged)
        WriteAppLog("Dropped the commit record " + m_commit + ": its staging folder is no folder of the closing");
    if (complete && staged)
    {
        for (const std::string& name : names)
        {
            const std::string staged = StagedPath(name);
            if (!Exists(staged))
                continue;
            // Only what a save writes is moved: a staged link would lead the
            // bin folder out of the closing.
            if (!IsRealFile(staged) && !(IsRealFolder(staged) && HoldsOnlyFilesAndFolders(staged)))
            {
                WriteAppLog("Left out " + staged + " of a committed save: it is no file of the closing");
                continue;
            }
            if (!posix::Rename(staged, m_binFolder + "/" + name))
                return false;
        }
        if (!posix::SyncFolder(m_binFolder))
            return false;
    }
    else
        WriteAppLog("Dropped the damaged commit record " + m_commit);
    // The staging folder no longer holds a set to offer; its marker goes
    // before the record, so that the folder is never offered again.
    const std::string marker = StagedPath(kSetMarkerName);
    if (staged && Exists(marker) && !posix::Unlink(marker))
        return false;
    if (!posix::Unlink(m_commit))
        return false;
    RemoveStagingTree(m_staging);
    return true;
}

// ---- Opening ----------------------------------------------------------------------

bool CBinFolderSet::Settle()
{
    if (Exists(m_commit))
    {
        WriteAppLog("Finishing the interrupted save recorded in " + m_commit);
        if (!FinishCommitted())
            return false;
    }
    if (Exists(m_commit + ".tmp"))
        posix::Unlink(m_commit + ".tmp");
    const std::string marker = m_binFolder + "/" + kSetMarkerName;
    if (Exists(marker))
    {
        // The folders were swapped: the staging folder holds the old set.
        if (Exists(m_staging))
        {
            WriteAppLog("Removed the previous set of a save in " + m_staging);
            RemoveStagingTree(m_staging);
        }
        posix::Unlink(marker);
    }
    if (IsRealFolder(m_staging) && !HoldsOnlyFilesAndFolders(m_staging))
    {
        WriteAppLog("Removed the staging folder " + m_staging + ": it holds links or other entries no save writes");
        RemoveStagingTree(m_staging);
    }
    if (FindLeftover() == ELeftoverSet::Incomplete)
    {
        WriteAppLog("Removed the incomplete set of an interrupted save in " + m_staging);
        RemoveStagingTree(m_staging);
    }
    return true;
}

ELeftoverSet CBinFolderSet::FindLeftover() const
{
    if (!Exists(m_staging))
        return ELeftoverSet::None;
    if (!IsRealFolder(m_staging) || !HoldsOnlyFilesAndFolders(m_staging))
        return ELeftoverSet::Incomplete; // removed as it is, never followed
    return IsRealFile(StagedPath(kSetMarkerName)) ? ELeftoverSet::Complete : ELeftoverSet::Incomplete;
}

bool CBinFolderSet::TakeStaged()
{
    if (FindLeftover() != ELeftoverSet::Complete)
    {
        WriteAppLog("Did not take the staging folder " + m_staging + ": it holds no complete set of a save");
        return false;
    }
    // The files the interrupted save wrote are those that are not links of
    // the bin folder's own.
    std::vector<std::string> written;
    for (const CEntry& entry : ListFolder(m_staging))
    {
        if (!entry.folder && entry.name != kSetMarkerName &&
            entry.inode != InodeOf(m_binFolder + "/" + entry.name))
            written.push_back(entry.name);
    }
    return PutInPlace(written);
}

bool CBinFolderSet::DropStaged()
{
    return RemoveStagingTree(m_staging);
}

void RemoveSaveTemporaries(const std::string& binFolder)
{
    std::string folder = binFolder;
    RemoveTrailingSlash(folder);
    for (const CEntry& entry : ListFolder(folder))
    {
        if (entry.folder || !IsSaveTemporary(entry.name))
            continue;
        const std::string path = folder + "/" + entry.name;
        if (posix::Unlink(path))
            WriteAppLog("Removed the temporary file " + path + " of an interrupted save");
    }
}
