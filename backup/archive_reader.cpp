// Reading an archive: probing volumes, the index, restoring modules through
// temporary files, skipping, and the rescue read without the index.

#include "backup/archive_engine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "backup/archive_format.h"
#include "backup/backup_texts.h"
#include "backup/file_times.h"
#include "backup/file_names.h"
#include "platform/explode.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

using namespace archive_format;
using file_names::EndsWithNoCase;
using file_names::ListFolderNames;
using file_names::WithSlash;

namespace {

constexpr std::size_t kCopyPiece = 32768;
constexpr uint32_t kMaxIndexEntries = 1u << 20;
constexpr const char* kOldFileMark = "~PBOLD~";
// One less than the usual Linux path limit of 4096, which counts the closing NUL.
constexpr std::size_t kMaxPathBytes = 4095;

bool IsRealFolder(const std::string& path)
{
    // lstat looks at the name itself, so a link to a folder answers false. Both the creation and
    // the removal of folders below depend on that.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder, also through a link: the owner chose the module's folder.
bool FolderExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path)
{
    // True for a link whose target is gone as well, because the link itself occupies the name.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Every regular file below the folder whose name ends with the mark; links
// are neither followed nor returned.
void FindMarkedFiles(const std::string& folder, const std::string& mark, std::vector<std::string>& out)
{
    // Names are appended to the folder as they are, so it must end in a slash; the recursive call
    // adds one for that reason. The mark counts on files, not on folder names.
    for (const auto& name : ListFolderNames(folder)) {
        const std::string path = folder + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            FindMarkedFiles(path + "/", mark, out);
        else if (S_ISREG(st.st_mode) && EndsWithNoCase(name, mark))
            out.push_back(path);
    }
}

// Creates the folders of a relative path below a root, refusing anything in
// the way that is not a real folder (a link could lead out of the root).
void CreateFoldersBelow(const std::string& root, const std::string& relativeFolder)
{
    // Works one part at a time: for "a/b" below "/r" it checks "/r/a" and then "/r/a/b". An empty
    // relative folder creates nothing, not even the root.
    std::string path = WithSlash(root);
    std::size_t start = 0;
    while (start < relativeFolder.size()) {
        std::size_t cut = relativeFolder.find('/', start);
        if (cut == std::string::npos)
            cut = relativeFolder.size();
        path += relativeFolder.substr(start, cut - start);
        if (!IsRealFolder(path)) {
            // The existence test catches a file or link that holds the name. The folder is checked
            // again after mkdir, so the next part is added only below something just seen to be a
            // real folder.
            if (PathExists(path) || ::mkdir(path.c_str(), 0777) != 0 || !IsRealFolder(path))
                throw CBackupFileError("cannot create the folder " + path);
        }
        path.push_back('/');
        start = cut + 1;
    }
}

// The module's own folder and its parents; links on the way are the
// owner's choice and are followed.
void MakeFolderTree(const std::string& folder)
{
    // "/a/b/" leads to mkdir for "/a/" and then "/a/b/". Results are ignored, since parents that
    // exist already make mkdir fail as a matter of course; a folder that is truly missing shows up
    // when files are created in it.
    std::string partial;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        partial.push_back(folder[i]);
        if ((folder[i] == '/' || i + 1 == folder.size()) && partial != "/")
            ::mkdir(partial.c_str(), 0777);
    }
}

void RemoveFolderContents(const std::string& folder)
{
    // The folder itself stays. A link inside is removed as a link, and the contents of the folder
    // it points to are left alone. Entries that cannot be removed are passed over.
    for (const auto& name : ListFolderNames(folder)) {
        const std::string path = folder + name;
        if (IsRealFolder(path)) {
            RemoveFolderContents(path + "/");
            ::rmdir(path.c_str());
        } else {
            ::unlink(path.c_str());
        }
    }
}

} // namespace

// What a file record says before the file's data. For stored data the size is the number of bytes
// that follow, possibly over several volumes. For compressed data the packed length comes
// separately after this header, and a size of 0 means there must be no data.
struct CPBackup::CFileHeader
{
    std::string name; // as stored, in UTF-8: backslashes between folders
    CClockReading creation;
    CClockReading modification;
    uint8_t attributes = 0;
    uint64_t size = 0;
};

// ---- Low-level reading ---------------------------------------------------------

uint16_t CPBackup::ReadTag()
{
    uint8_t bytes[2];
    // Throws when the volume ends inside the tag. Callers that may stand at the end of a volume
    // ask EnsureRoomRead for 2 bytes first.
    m_archive.ReadExact(bytes, 2);
    return GetU16(bytes);
}

uint16_t CPBackup::PeekTag()
{
    const uint16_t tag = ReadTag();
    // Goes back over the two bytes just read, so the next ReadTag or ReadFileHeader finds the same
    // tag again.
    m_archive.Seek(m_archive.Position() - 2);
    return tag;
}

uint64_t CPBackup::ReadWide()
{
    uint8_t bytes[8];
    // The width belongs to the volume whose header was read last: 4 bytes for versions 100 to 199,
    // 8 bytes for 200. The header must therefore be read before any call.
    if (m_oldFormat) {
        m_archive.ReadExact(bytes, 4);
        return GetU32(bytes);
    }
    m_archive.ReadExact(bytes, 8);
    return GetU64(bytes);
}

std::string CPBackup::ReadCountedName()
{
    uint8_t bytes[4];
    m_archive.ReadExact(bytes, 4);
    const uint32_t n = GetU32(bytes);
    // The count includes the closing NUL, so even an empty name has 1. The limit is tested before
    // the string is allocated, which keeps a damaged count from asking for up to 4 GB.
    if (n == 0 || n > kMaxCountedName)
        throw CBackupFileError("bad name length in " + m_archive.Path());
    std::string stored(n, '\0');
    m_archive.ReadExact(stored.data(), n);
    // The count takes the name and its closing NUL: a NUL before that would
    // cut the name to another one, a file of another name, maybe of the set.
    if (stored.find('\0') < n - 1)
        throw CBackupFileError("NUL inside a name in " + m_archive.Path());
    // For "ab" the count is 3 and the NUL sits at 2, which passes. A name with no NUL at all
    // passes as well, since npos is not below n - 1, and is then used in full.
    return FromStoredText(stored);
}

CPBackup::CFileHeader CPBackup::ReadFileHeader()
{
    // Only the tag may move reading on to the next volume. The rest of the header has to lie in
    // the same volume, because the exact reads throw at its end.
    EnsureRoomRead(2);
    if (ReadTag() != kTagFile)
        throw CBackupFileError("file record expected in " + m_archive.Path());
    CFileHeader header;
    header.name = ReadCountedName();
    char stamp[kStampSize];
    m_archive.ReadExact(stamp, kStampSize);
    header.creation = ParseTimeStamp(std::string_view(stamp, kStampSize));
    m_archive.ReadExact(stamp, kStampSize);
    header.modification = ParseTimeStamp(std::string_view(stamp, kStampSize));
    m_archive.ReadExact(&header.attributes, 1);
    header.size = ReadWide();
    return header;
}

void CPBackup::ReadVolumeHeader()
{
    uint8_t bytes[8];
    m_archive.ReadExact(bytes, 2);
    const uint16_t signature = GetU16(bytes);
    if (signature != m_signature && !AcceptSignature(signature, m_signature)) {
        OnWrongBackupType(signature);
        throw CBackupFileError("not a backup volume: " + m_archive.Path());
    }
    // A plain Read lets a file that ends here be reported as version 0 through OnNewerVersion,
    // instead of failing without that notice.
    const std::size_t got = m_archive.Read(bytes, 4);
    const uint32_t version = got == 4 ? GetU32(bytes) : 0;
    if (got != 4 || version < kOldestVersion || version > kWriteVersion) {
        OnNewerVersion(static_cast<int>(version));
        throw CBackupFileError("unknown archive version in " + m_archive.Path());
    }
    // Has to be settled before the next line, since it decides how many bytes ReadWide takes.
    m_oldFormat = version < kWideVersion;
    // The index offset is of use to ProbeVolume; here it and the stamp are read to get past them.
    // Afterwards the position is at the first record, byte 29 in the wide format and byte 25 in
    // the old one.
    ReadWide();
    char stamp[kStampSize];
    m_archive.ReadExact(stamp, kStampSize);
}

void CPBackup::OpenVolumeForReading()
{
    // Callers set both m_volumeFolder and m_volume before they come here.
    const std::string path = WithSlash(m_volumeFolder) + GetVolumeFileName();
    if (!m_archive.Open(path, CArchiveFile::EOpen::Read)) {
        OnOpenError(path);
        throw CBackupFileError("cannot open " + path);
    }
    ReadVolumeHeader();
}

bool CPBackup::EnsureRoomRead(uint64_t n)
{
    // At position 1000 of a 1001-byte volume, a request for 2 bytes moves on to the next volume
    // and the last byte stays unread. An empty folder means no volume has been chosen yet;
    // SequentialRead uses this with m_volume at 0 to start at volume 1.
    if (!m_volumeFolder.empty() && m_archive.IsOpen() && m_archive.Position() + n <= m_archive.Length())
        return true;
    m_archive.Abort();
    std::string folder;
    for (;;) {
        // Asks until the next volume is found or the user gives up. A sequential read takes the
        // folder without looking for the volume.
        if (!PrepareVolumeFolder(folder))
            throw CBackupCancelled();
        if (m_sequential || VolumePresent(m_volume + 1, folder))
            break;
    }
    m_volumeFolder = folder;
    // Raised only after the loop, so m_volume still names the finished volume while the folder is
    // being asked for.
    ++m_volume;
    OpenVolumeForReading();
    // Compressed data goes on in a new volume behind a continuation record, whose length replaces
    // what was left of the chunk. Without that record the two bytes are given back. The flag is
    // set only while ExplodeInto runs; other readers see the tag themselves.
    if (m_inCompressedData && m_currentModule && m_currentModule->compressed) {
        if (ReadTag() == kTagContinuation)
            m_chunkLeft = ReadWide();
        else
            m_archive.Seek(m_archive.Position() - 2);
    }
    return true;
}

// ---- Probing and the index ---------------------------------------------------

bool CPBackup::ProbeVolume(const std::string& path, bool reportWrongType)
{
    // Reset first, so that a probe that fails cannot leave the offset of an earlier volume behind.
    // The local file keeps m_archive out of the probing.
    m_indexField = 0;
    CArchiveFile file;
    if (!file.Open(path, CArchiveFile::EOpen::Read)) {
        OnOpenError(path);
        return false;
    }
    uint8_t bytes[8];
    const bool haveSignature = file.Read(bytes, 2) == 2;
    const uint16_t signature = haveSignature ? GetU16(bytes) : 0;
    if (!haveSignature || (signature != m_signature && !AcceptSignature(signature, m_signature))) {
        if (reportWrongType)
            OnWrongBackupType(signature);
        return false;
    }
    const std::size_t got = file.Read(bytes, 4);
    const uint32_t version = got == 4 ? GetU32(bytes) : 0;
    // Unlike a wrong signature, an unknown version throws and so ends the whole search in
    // ReadIndex, unless m_ignoreBadVersion is set. A version let through is still judged by its
    // number: 250 reads an 8-byte field, 50 a 4-byte one.
    if ((got != 4 || version < kOldestVersion || version > kWriteVersion) && !m_ignoreBadVersion) {
        OnNewerVersion(static_cast<int>(version));
        throw CBackupFileError("unknown archive version in " + path);
    }
    m_oldFormat = version < kWideVersion;
    if (m_oldFormat) {
        file.ReadExact(bytes, 4);
        m_indexField = GetU32(bytes);
    } else {
        file.ReadExact(bytes, 8);
        m_indexField = GetU64(bytes);
    }
    return true;
}

int CPBackup::ReadIndex()
{
    // The result is the number of modules without the info entries, or -1 when no index was
    // loaded. Info entries are kept in m_modules all the same, so the result can be smaller than
    // m_moduleCount.
    if (m_mode != kModeRestore)
        return -1;
    try {
        m_volumeFolder = GetVolumeFolder(-1);
        int indexVolume = 0;
        if (UsesNumberedVolumes()) {
            const std::string ext = "." + GetExtension();
            // The index may be in any of the volumes, and a nonzero index field in the header
            // marks the one that has it. The search goes through the folder's volumes and asks for
            // a folder again when none fits; an empty answer ends it.
            while (indexVolume == 0) {
                if (m_volumeFolder.empty())
                    return -1;
                m_volumeFolder = WithSlash(m_volumeFolder);
                const auto files = FindVolumeFiles(m_volumeFolder);
                if (files.empty()) {
                    m_volumeFolder = GetVolumeFolderRetry(-1);
                    if (m_sequential)
                        break;
                    continue;
                }
                for (const auto& name : files) {
                    // The extension is cut off together with its dot before the number is taken.
                    // Names that give 0 are passed over without being opened.
                    const int number = GetVolumeNumber(name.substr(0, name.size() - ext.size()));
                    if (number != 0 && ProbeVolume(m_volumeFolder + name, true) && m_indexField != 0) {
                        indexVolume = number;
                        break;
                    }
                }
                if (indexVolume != 0 || m_sequential)
                    break;
                m_volumeFolder = GetVolumeFolder(-1);
            }
        } else {
            if (m_volumeFolder.empty())
                return -1;
            m_volumeFolder = WithSlash(m_volumeFolder);
            if (!ProbeVolume(m_volumeFolder + GetVolumeFileName(), true) || m_indexField == 0)
                return -1;
            indexVolume = 1;
        }
        if (m_sequential) {
            // The rescue read fills no module list, so the answer is -1 even if it saved files.
            SequentialRead();
            return -1;
        }

        m_volume = indexVolume;
        const uint64_t indexOffset = m_indexField;
        OpenVolumeForReading();
        m_archive.Seek(indexOffset);
        if (ReadTag() != kTagIndex)
            throw CBackupFileError("index expected in " + m_archive.Path());
        uint8_t bytes[8];
        m_archive.ReadExact(bytes, 4);
        const uint32_t count = GetU32(bytes);
        // The limit of 1048576 entries is tested before the loop, so a damaged count does not
        // start a long run of allocations.
        if (count > kMaxIndexEntries)
            throw CBackupFileError("implausible index in " + m_archive.Path());
        m_modules.clear();
        m_moduleCount = 0;
        int regular = 0;
        for (uint32_t i = 0; i < count; ++i) {
            // The index may run over several volumes, but it can change volumes only between
            // entries: once the name's count has room, the rest of the entry must be in the same
            // volume.
            EnsureRoomRead(4);
            auto module = std::make_unique<CPModuleInfo>();
            module->name = ReadCountedName();
            m_archive.ReadExact(bytes, 2);
            module->volume = GetU16(bytes);
            module->offset = ReadWide();
            m_archive.ReadExact(bytes, 4);
            module->compressed = GetU32(bytes);
            if (!IsInfoModuleName(module->name))
                ++regular;
            m_modules.push_back(std::move(module));
            ++m_moduleCount;
        }
        m_archive.Abort();
        return regular;
    } catch (const CBackupCancelled&) {
        m_archive.Abort();
        return -1;
    } catch (const CBackupFileError&) {
        OnReadError(0);
        m_archive.Abort();
        // Entries read before the error are dropped, so that a partial index is not offered for
        // restoring.
        m_modules.clear();
        m_moduleCount = 0;
        return -1;
    } catch (const std::bad_alloc&) {
        OnOutOfMemory();
        m_archive.Abort();
        return -1;
    }
}

// ---- Restore ---------------------------------------------------------------------

bool CPBackup::Restore(const std::string& folder)
{
    if (m_mode != kModeRestore)
        return false;
    const std::string restoreFolder = WithSlash(folder);
    m_currentModule = nullptr;
    // An index entry's volume is never negative, so -1 makes the first module look for its volume
    // anew. With 1 kept, a module in volume 1 is opened from the folder already known.
    if (m_volume != 1)
        m_volume = -1;
    std::vector<std::string> moduleFolders;
    auto cleanUp = [&] {
        // The target is closed and deleted first, while its path is still known; the sweep over
        // the folders then removes the temporary files finished earlier.
        m_archive.Abort();
        CloseTarget(false);
        m_inCompressedData = false;
        m_currentModule = nullptr;
        if (!restoreFolder.empty())
            DeleteTempFiles(restoreFolder);
        for (const auto& f : moduleFolders)
            DeleteTempFiles(f);
    };
    try {
        for (auto& module : m_modules) {
            if (IsInfoModuleName(module->name) || !module->selected)
                continue;
            module->folder = WithSlash(module->folder);
            // Noted before the restore starts, so that the files of a module that fails halfway
            // are cleared too.
            moduleFolders.push_back(module->folder);
            RestoreModule(*module, false);
        }
        m_currentModule = nullptr;
        // The last point to stop while all restored files still have temporary names; the
        // exception leads to their removal.
        if (BeforeCommitTempFiles(restoreFolder) == 2)
            throw CBackupCancelled();
        m_archive.Abort();
    } catch (const CBackupCancelled&) {
        cleanUp();
        return false;
    } catch (const CBackupFileError& error) {
        WriteAppLog(std::string("Restore failed: ") + error.what());
        cleanUp();
        OnReadError(0);
        return false;
    } catch (const std::bad_alloc&) {
        cleanUp();
        OnOutOfMemory();
        return false;
    }
    // So far new files exist under marked names only, and here they take their real ones. If that
    // fails, CommitTempFiles has moved them back, and they are deleted below.
    if (!CommitTempFiles(moduleFolders)) {
        for (const auto& f : moduleFolders)
            WriteAppLog("Error in RenameAllTempFiles('" + f + "').");
        for (const auto& f : moduleFolders)
            DeleteTempFiles(f);
        OnWriteError();
        return false;
    }
    OnFinished();
    return true;
}

void CPBackup::RestoreModule(CPModuleInfo& module, bool sequential)
{
    // EnsureRoomRead consults this when a file continues in the next volume, so it must be set
    // before reading begins. In a sequential call the module's tag has been read already, and
    // folder and volume are ready.
    m_currentModule = &module;
    if (!sequential) {
        const std::string& folder = module.folder;
        // The length test keeps "/" from being emptied. Emptying happens at once, outside the
        // scheme of temporary files, so a later cancel does not bring the old contents back.
        if (ShouldEmptyModuleFolder(module) && folder.size() > 1 && FolderExists(folder))
            RemoveFolderContents(folder);
        if (!FolderExists(folder)) {
            // 2 cancels the restore, 7 leaves out this module, 6 creates the folder, and any other
            // answer goes on without creating it.
            const int answer = OnModuleFolderMissing(folder);
            if (answer == 2)
                throw CBackupCancelled();
            if (answer == 7)
                return;
            if (answer == 6)
                MakeFolderTree(folder);
        }
        if (m_volume != module.volume) {
            m_archive.Abort();
            // While the folder is being asked for, m_volume names the volume before the wanted
            // one, the same state EnsureRoomRead has when it asks. The real number is set once the
            // volume has been found.
            m_volume = module.volume - 1;
            std::string volumeFolder;
            for (;;) {
                if (!PrepareVolumeFolder(volumeFolder))
                    throw CBackupCancelled();
                if (VolumePresent(module.volume, volumeFolder))
                    break;
            }
            m_volumeFolder = volumeFolder;
            m_volume = module.volume;
        }
        // If the previous module ended in the same volume, the file is still open and a seek is
        // enough.
        if (!m_archive.IsOpen())
            OpenVolumeForReading();
        m_archive.Seek(module.offset);
        EnsureRoomRead(2);
        if (ReadTag() != kTagModule)
            throw CBackupFileError("module record expected in " + m_archive.Path());
    }
    for (;;) {
        EnsureRoomRead(2);
        // A module holds submodules, and those hold files. The tag that ends a level is only
        // peeked at, so that the level above, or SequentialRead after the last one, can read it
        // itself.
        const uint16_t tag = PeekTag();
        if (tag != kTagSubmodule) {
            // Only the next module or the index may follow a module.
            if (tag != kTagModule && tag != kTagIndex)
                throw CBackupFileError("unknown record in " + m_archive.Path());
            ReportProgress(std::string(), std::string(), 0, 0);
            return;
        }
        ReadTag();
        EnsureRoomRead(4);
        const std::string submodule = ReadCountedName();
        m_currentSubmoduleName = submodule;
        if (!sequential) {
            const int answer = AskRestoreSubmodule(module.name, submodule);
            if (answer == 2)
                throw CBackupCancelled();
            if (answer == 7) {
                // The files still have to be run through, since records carry no link to the next
                // submodule.
                SkipFiles(module);
                continue;
            }
        }
        for (;;) {
            EnsureRoomRead(2);
            const uint16_t next = PeekTag();
            if (next != kTagFile) {
                if (next != kTagSubmodule && next != kTagModule && next != kTagIndex)
                    throw CBackupFileError("unknown record in " + m_archive.Path());
                break;
            }
            CFileHeader header = ReadFileHeader();
            // Mapped before the question and before CreateTempTarget, so the path checks there
            // apply to the mapped name and not just to the stored one.
            header.name = MapRestoredFileName(header.name);
            const int answer = AskRestoreFile(module.folder, header.name);
            if (answer == 2)
                throw CBackupCancelled();
            // 7 leaves out the rest of the submodule. This file's header has been read already, so
            // its data must be passed first, which the answer 10 tells RestoreFile to do;
            // SkipFiles then starts at a record.
            if (answer == 7) {
                RestoreFile(module, submodule, header, 10);
                SkipFiles(module);
                break;
            }
            RestoreFile(module, submodule, header, answer);
        }
        OnSubmoduleRestored(module.name, submodule);
    }
}

void CPBackup::RestoreFile(CPModuleInfo& module, const std::string& submoduleName, const CFileHeader& header,
                           int answer)
{
    m_currentFileName = header.name;
    m_currentFileSize = header.size;
    bool written = false;
    if (!module.compressed) {
        CopyStoredData(module, submoduleName, header.name, header.size, answer != 10);
        // CopyStoredData leaves the path empty when the user chose to leave out a file with too
        // long a name, so no times are set for it.
        written = answer != 10 && !m_targetTempPath.empty();
    } else {
        m_chunkLeft = ReadWide();
        // 0 means the target is open, 1 cancel, 2 leave out. A file not wanted takes the value 2
        // directly, without a target being created.
        const int created = answer == 10 ? 2 : CreateTempTarget(module, header.name);
        if (created == 1)
            throw CBackupCancelled();
        if (created == 2) {
            SkipCompressedData();
        } else {
            // An empty file has no compressed stream to unpack, so its chunk length must be 0 and
            // the target simply stays empty.
            if (header.size > 0)
                ExplodeInto();
            else if (m_chunkLeft != 0)
                throw CBackupFileError("data for an empty file in " + m_archive.Path());
            written = true;
        }
    }
    if (!written)
        return;
    // Copied because CloseTarget clears the member. The times are set after closing, since the
    // final flush would change the modification time again; the later rename keeps them.
    const std::string temp = m_targetTempPath;
    CloseTarget(true);
    SetFileTimes(temp, header.creation, header.modification);
    SetFileAttributes(temp, header.attributes);
}

void CPBackup::ExplodeInto()
{
    // From here on EnsureRoomRead takes continuation records by itself, so the unpacker sees one
    // unbroken stream across volumes.
    m_inCompressedData = true;
    m_bytesDone = 0;
    auto read = [this](uint8_t* buffer, std::size_t size) { return ReadForExplode(buffer, size); };
    auto write = [this](const uint8_t* data, std::size_t size) {
        try {
            m_target.Write(data, size);
        } catch (const CBackupFileError&) {
            // Reported here because Restore's own handler announces a read error for this
            // exception type.
            OnWriteError();
            throw;
        }
        return true;
    };
    const ExplodeResult result = Explode(read, write);
    if (result != ExplodeResult::Ok)
        throw CBackupFileError(std::string("damaged compressed data: ") + ExplodeResultText(result));
    m_inCompressedData = false;
    // Bytes of the chunk after the end of the stream belong to no file.
    if (m_chunkLeft > 0) {
        // Seek accepts an offset beyond the end of the file, so the length has to be compared
        // first.
        if (m_archive.Position() + m_chunkLeft > m_archive.Length())
            throw CBackupFileError("damaged chunk in " + m_archive.Path());
        m_archive.Seek(m_archive.Position() + m_chunkLeft);
        m_chunkLeft = 0;
    }
}

std::size_t CPBackup::ReadForExplode(uint8_t* buffer, std::size_t size)
{
    // Must come before the sizes are worked out, as it may open another volume and set a new
    // m_chunkLeft. With 1000 bytes left in both chunk and volume, one call can take all 1000 and
    // the next one goes on in the following volume.
    EnsureRoomRead(1);
    const uint64_t inVolume = m_archive.Length() - m_archive.Position();
    const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>({size, m_chunkLeft, inVolume}));
    // An exhausted chunk with no continuation gives 0, which tells the unpacker that the input has
    // ended.
    if (want == 0)
        return 0;
    m_archive.ReadExact(buffer, want);
    m_bytesDone += want;
    m_chunkLeft -= want;
    ReportProgress(m_currentSubmoduleName, m_currentFileName, m_bytesDone, m_currentFileSize);
    return want;
}

void CPBackup::SkipCompressedData()
{
    for (;;) {
        // Jumps from chunk to chunk without unpacking. A chunk must end within its volume; data
        // that goes on elsewhere has a continuation record of its own.
        if (m_archive.Position() + m_chunkLeft > m_archive.Length())
            throw CBackupFileError("damaged chunk in " + m_archive.Path());
        m_archive.Seek(m_archive.Position() + m_chunkLeft);
        m_chunkLeft = 0;
        // m_inCompressedData is off here, so EnsureRoomRead leaves the continuation tag unread and
        // this loop can take it. With the flag on, the tag would be gone and the new length
        // overlooked.
        EnsureRoomRead(2);
        const uint16_t tag = ReadTag();
        if (tag == kTagContinuation) {
            m_chunkLeft = ReadWide();
            continue;
        }
        // The tag belongs to the next record and is given back for the caller to read.
        m_archive.Seek(m_archive.Position() - 2);
        if (tag != kTagFile && tag != kTagIndex && tag != kTagModule && tag != kTagSubmodule)
            throw CBackupFileError("unknown record in " + m_archive.Path());
        return;
    }
}

void CPBackup::SkipFiles(const CPModuleInfo& module)
{
    for (;;) {
        EnsureRoomRead(2);
        const uint16_t tag = PeekTag();
        // Stops in front of the tag that ends the submodule. Any other tag goes to ReadFileHeader,
        // which throws unless it is a file record.
        if (tag == kTagIndex || tag == kTagModule || tag == kTagSubmodule)
            return;
        const CFileHeader header = ReadFileHeader();
        if (module.compressed) {
            m_chunkLeft = ReadWide();
            SkipCompressedData();
        } else {
            CopyStoredData(module, m_currentSubmoduleName, header.name, header.size, false);
        }
    }
}

void CPBackup::CopyStoredData(const CPModuleInfo& module, const std::string& submoduleName, const std::string& name,
                              uint64_t size, bool write)
{
    // RestoreFile takes a path left here as the sign that a file was written, so one from an
    // earlier file must not remain.
    m_targetTempPath.clear();
    if (write) {
        const int created = CreateTempTarget(module, name);
        if (created == 1)
            throw CBackupCancelled();
        // A file left out still has its data passed below, otherwise the next record would not be
        // found.
        write = created == 0;
    }
    std::vector<uint8_t> buffer(write ? kCopyPiece : 0);
    uint64_t remaining = size;
    while (remaining > 0) {
        if (write)
            ReportProgress(submoduleName, name, size - remaining, size);
        EnsureRoomRead(1);
        // Stored data crosses volumes without a continuation record. With 50000 bytes to go and
        // 40000 in this volume, the pieces are 32768 and 7232, then 10000 from the next volume.
        const uint64_t inVolume = m_archive.Length() - m_archive.Position();
        const std::size_t piece = static_cast<std::size_t>(std::min<uint64_t>({remaining, inVolume, kCopyPiece}));
        if (write) {
            if (m_archive.Read(buffer.data(), piece) != piece) {
                OnReadError(0);
                throw CBackupFileError("short read in " + m_archive.Path());
            }
            m_target.Write(buffer.data(), piece);
        } else {
            m_archive.Seek(m_archive.Position() + piece);
        }
        remaining -= piece;
    }
    // Completes the progress at the full size; for an empty file it is the only report.
    if (write)
        ReportProgress(submoduleName, name, size, size);
}

int CPBackup::CreateTempTarget(const CPModuleInfo& module, const std::string& name)
{
    // Answers 0 with the target open, 1 to cancel and 2 to leave the file out. A refused name
    // throws instead, which ends the whole restore.
    const auto relative = ToSafeRelativePath(name);
    // A stored name holding the restore's own marks would be taken for one of
    // its temporary or set-aside files when they are renamed or cleared.
    if (!relative || FindNoCase(*relative, kTempMark) != std::string_view::npos ||
        FindNoCase(*relative, kOldFileMark) != std::string_view::npos) {
        WriteAppLog("Refused file name in backup archive: " + name);
        OnRefusedFileName(name);
        throw CBackupCancelled();
    }
    const auto cut = relative->rfind('/');
    const std::string subfolder = cut == std::string::npos ? std::string() : relative->substr(0, cut);
    const std::string file = cut == std::string::npos ? *relative : relative->substr(cut + 1);
    const std::string folder = WithSlash(module.folder) + (subfolder.empty() ? "" : subfolder + "/");
    // The file lies in its final folder from the start, so committing it is a plain rename. The
    // closing mark is what FindMarkedFiles looks for, and CommitTempFiles takes off both.
    const std::string temp = folder + kTempMark + file + kTempMark;
    // Tested before any folder is created, so a file left out leaves no empty folders behind.
    if (!FitsTempName(module.folder, *relative))
        return AskNameTooLong(folder + file) == 1 ? 2 : 1;
    CreateFoldersBelow(module.folder, subfolder);
    // CreateNew fails on a name that exists, so a leftover of an earlier run has to go first. A
    // link in its place is itself removed.
    if (PathExists(temp))
        ::unlink(temp.c_str());
    // Tries again after each report until the file opens or the answer is 3.
    while (!m_target.Open(temp, CArchiveFile::EOpen::CreateNew)) {
        if (OnOpenError(temp) == 3)
            return 1;
    }
    // Set only once the file is open, so CloseTarget does not delete something this restore did
    // not create.
    m_targetTempPath = temp;
    m_bytesDone = 0;
    return 0;
}

void CPBackup::CloseTarget(bool keep)
{
    if (keep) {
        // If this throws, m_targetTempPath stays set, and the later CloseTarget(false) still
        // deletes the incomplete file.
        m_target.Close();
    } else {
        m_target.Abort();
        if (!m_targetTempPath.empty())
            ::unlink(m_targetTempPath.c_str());
    }
    m_targetTempPath.clear();
}

int CPBackup::AskNameTooLong(const std::string& path)
{
    const std::string question = FormatResPrintf(backup_texts::kNameTooLong, path.c_str());
    return PMessageBoxQuestion(question, LoadResString(backup_texts::kNameTooLongButtons));
}

bool CPBackup::FitsTempName(const std::string& folder, const std::string& relativePath)
{
    // Measures the temporary path, which is longer than the final one by both marks. For "a/b.txt"
    // below "/r/" the file part has 5 bytes and the path 3 + 7 bytes plus the marks.
    const auto cut = relativePath.rfind('/');
    const std::size_t file = relativePath.size() - (cut == std::string::npos ? 0 : cut + 1);
    const std::size_t marks = 2 * std::string_view(kTempMark).size();
    return file <= kMaxRestoredNameBytes && WithSlash(folder).size() + relativePath.size() + marks <= kMaxPathBytes;
}

// ---- Temporary files ---------------------------------------------------------------

bool CPBackup::DeleteTempFiles(const std::string& folder)
{
    std::vector<std::string> files;
    FindMarkedFiles(WithSlash(folder), kTempMark, files);
    // Stops at the first file that cannot be deleted; the ones after it keep their places.
    for (const auto& path : files) {
        if (::unlink(path.c_str()) != 0)
            return false;
    }
    return true;
}

bool CPBackup::RenameAllTempFiles(const std::string& folder)
{
    return CommitTempFiles({WithSlash(folder)});
}

// Gives all temporary files of the folders their final names, or none: the moves are collected
// first and then carried out one by one, with replaced files set aside so that a failure can be
// undone.
bool CPBackup::CommitTempFiles(const std::vector<std::string>& folders)
{
    struct CMove
    {
        std::string temp;
        std::string final;
        std::string old; // where the replaced file waits until all moves worked
        bool moved = false;
    };
    std::vector<CMove> moves;
    const std::string mark = kTempMark;
    for (const auto& folder : folders) {
        if (folder.empty())
            continue;
        std::vector<std::string> files;
        FindMarkedFiles(WithSlash(folder), mark, files);
        for (const auto& path : files) {
            const auto slash = path.rfind('/');
            std::string name = path.substr(slash + 1);
            // The closing mark is certain from the search, the one in front is removed if present.
            // A name made up of marks alone becomes empty and is passed over.
            name.resize(name.size() - mark.size());
            if (TextEqualsNoCase(std::string_view(name).substr(0, std::min(name.size(), mark.size())), mark))
                name.erase(0, mark.size());
            if (name.empty())
                continue;
            moves.push_back({path, path.substr(0, slash + 1) + name, std::string(), false});
        }
    }
    // Modules may share a folder or have one inside another, so the same file can be found twice,
    // and its second move would fail and undo everything. Sorting comes first because unique
    // removes neighbours only.
    std::sort(moves.begin(), moves.end(), [](const CMove& a, const CMove& b) { return a.temp < b.temp; });
    moves.erase(std::unique(moves.begin(), moves.end(), [](const CMove& a, const CMove& b) { return a.temp == b.temp; }),
                moves.end());

    bool ok = true;
    std::size_t done = 0;
    for (; done < moves.size(); ++done) {
        CMove& move = moves[done];
        struct stat st {};
        if (::lstat(move.final.c_str(), &st) == 0) {
            // A folder under the final name cannot be replaced by a file, so the commit stops and
            // is undone.
            if (S_ISDIR(st.st_mode)) {
                ok = false;
                break;
            }
            move.old = move.final + kOldFileMark;
            ::unlink(move.old.c_str());
            if (::rename(move.final.c_str(), move.old.c_str()) != 0) {
                // Nothing was set aside, so the rollback must not try to bring it back.
                move.old.clear();
                ok = false;
                break;
            }
        }
        if (::rename(move.temp.c_str(), move.final.c_str()) != 0) {
            ok = false;
            break;
        }
        move.moved = true;
    }
    if (!ok) {
        // Put everything back as it was: the new files under their temporary
        // names (deleted by the caller), the old ones under their names.
        for (std::size_t i = std::min(done + 1, moves.size()); i-- > 0;) {
            // Begins with the move that failed, because its old file may be set aside although the
            // new one never arrived. The new file leaves the final name before the old one returns
            // to it.
            CMove& move = moves[i];
            if (move.moved)
                ::rename(move.final.c_str(), move.temp.c_str());
            if (!move.old.empty())
                ::rename(move.old.c_str(), move.final.c_str());
        }
        return false;
    }
    // The replaced files are deleted only now that all moves have worked; until here each could
    // still be put back.
    for (const auto& move : moves) {
        if (!move.old.empty())
            ::unlink(move.old.c_str());
    }
    return true;
}

// ---- Rescue read -------------------------------------------------------------------

void CPBackup::SequentialRead()
{
    CPModuleInfo rescue;
    // Whether a module is compressed is recorded in the index, which this read does without. All
    // modules are therefore read as compressed, with a chunk length after each file header.
    rescue.compressed = 1;
    rescue.selected = 1;
    const std::string temp = GetTempFolder();
    if (temp.empty()) {
        OnReadError(0);
        return;
    }
    const std::string rescueFolder = WithSlash(temp) + "SeqBackupRead/";
    ::mkdir(rescueFolder.c_str(), 0700);
    // Emptied before reading, since marked files left from an earlier run would otherwise be
    // renamed along with the new ones at the end.
    RemoveFolderContents(rescueFolder);
    // Volume 0 and an empty folder make the first EnsureRoomRead ask for a folder and open volume
    // 1.
    m_volume = 0;
    m_volumeFolder.clear();
    try {
        bool more = true;
        for (int n = 1; more; ++n) {
            rescue.name = "Module" + std::to_string(n);
            // The first module goes into the rescue folder itself, the second into "Module2/"
            // below it, and so on.
            rescue.folder = n == 1 ? rescueFolder : rescueFolder + rescue.name + "/";
            ::mkdir(rescue.folder.c_str(), 0700);
            // Later rounds find their module tag already read, by the check at the end of the
            // round before.
            if (n == 1) {
                EnsureRoomRead(2);
                if (ReadTag() != kTagModule)
                    throw CBackupFileError("module record expected in " + m_archive.Path());
            }
            RestoreModule(rescue, true);
            // The module ends at the next module or at the index, which ends
            // the archive.
            EnsureRoomRead(2);
            const uint16_t tag = ReadTag();
            if (tag == kTagIndex)
                more = false;
            else if (tag != kTagModule)
                throw CBackupFileError("unknown record in " + m_archive.Path());
        }
    } catch (const CBackupCancelled&) {
    } catch (const std::bad_alloc&) {
        OnOutOfMemory();
    } catch (const CBackupFileError&) {
        m_archive.Abort();
        CloseTarget(false);
        m_inCompressedData = false;
        m_currentModule = nullptr;
        if (!m_volumeFolder.empty())
            OnReadError(0);
        return;
    }
    // Reached after a cancel or lack of memory too, so files finished by then are kept. The open
    // target must be deleted before the commit, which would otherwise find the half-written file
    // by its mark and give it its final name.
    m_archive.Abort();
    CloseTarget(false);
    m_inCompressedData = false;
    m_currentModule = nullptr;
    CommitTempFiles({rescueFolder});
}
