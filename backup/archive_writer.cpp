// Writing an archive: the volume cut by free space, the records and the
// compressed file data.

#include "backup/archive_engine.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "backup/archive_format.h"
#include "backup/file_times.h"
#include "platform/implode.h"

using namespace archive_format;

namespace {

constexpr const char* kNewVolumeMark = "~PBNEW~";
constexpr unsigned kImplodeDictionary = 2048;

} // namespace

void CPBackup::EnsureRoomWrite(uint64_t n)
{
    if (!m_volumeFolder.empty() && GetFreeSpace(m_volumeFolder) >= n)
        return;
    if (m_archive.IsOpen()) {
        PatchChunkLength();
        FinishVolume();
    }
    StartVolume(kHeaderSize + n + (m_inCompressedData ? 10 : 0));
}

void CPBackup::StartVolume(uint64_t room)
{
    std::string folder;
    if (UsesNumberedVolumes()) {
        for (;;) {
            if (!PrepareVolumeFolder(folder))
                throw CBackupCancelled();
            if (PrepareDestination(folder) && GetFreeSpace(folder) >= room)
                break;
        }
    } else {
        if (!PrepareVolumeFolder(folder) || GetFreeSpace(folder) < room)
            throw CBackupCancelled();
    }
    m_volumeFolder = folder;
    ++m_volume;

    // The volume gets its final name when the whole archive is written.
    const std::string name = GetVolumeFileName();
    CPendingVolume volume{folder + kNewVolumeMark + name, folder + name};
    while (!m_archive.Open(volume.tempPath, CArchiveFile::EOpen::CreateReplace)) {
        if (OnOpenError(volume.tempPath) == 3)
            throw CBackupFileError("cannot create " + volume.tempPath);
    }
    m_writtenVolumes.push_back(volume);

    std::string header;
    PutU16(header, m_signature);
    PutU32(header, kWriteVersion);
    m_indexField = header.size();
    PutU64(header, 0);
    header += FormatTimeStamp(m_backupTime);
    if (m_inCompressedData && m_currentModule && m_currentModule->compressed) {
        PutU16(header, kTagContinuation);
        m_chunkField = header.size();
        PutU64(header, m_currentFileSize);
    }
    m_archive.Write(header);
}

void CPBackup::FinishVolume()
{
    m_archive.Close();
}

void CPBackup::PatchChunkLength()
{
    if (!m_inCompressedData || m_currentModule == nullptr || !m_currentModule->compressed)
        return;
    std::string length;
    PutU64(length, m_archive.Position() - m_chunkField - 8);
    m_archive.WriteAt(m_chunkField, length);
}

void CPBackup::WriteIndexOffset()
{
    std::string offset;
    PutU64(offset, m_archive.Position());
    m_archive.WriteAt(m_indexField, offset);
}

void CPBackup::StampVolumeFile(const std::string& path)
{
    SetFileTimes(path, m_backupTime, m_backupTime);
}

void CPBackup::DiscardWrittenVolumes()
{
    m_archive.Abort();
    for (const auto& volume : m_writtenVolumes)
        ::unlink(volume.tempPath.c_str());
    m_writtenVolumes.clear();
}

bool CPBackup::CommitWrittenVolumes()
{
    for (std::size_t i = 0; i < m_writtenVolumes.size(); ++i) {
        const auto& volume = m_writtenVolumes[i];
        if (::rename(volume.tempPath.c_str(), volume.finalPath.c_str()) != 0) {
            m_writtenVolumes.erase(m_writtenVolumes.begin(), m_writtenVolumes.begin() + static_cast<long>(i));
            DiscardWrittenVolumes();
            return false;
        }
        StampVolumeFile(volume.finalPath);
    }
    m_writtenVolumes.clear();
    RemoveStaleVolumes();
    return true;
}

void CPBackup::RemoveStaleVolumes()
{
    // Volumes of an older archive of the same name beyond the new last one
    // would mislead a later restore (one of them holds the old index).
    const int last = m_volume;
    for (int n = last + 1; n <= last + 9999; ++n) {
        m_volume = n;
        const std::string path = m_volumeFolder + GetVolumeFileName();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            break;
        bool isVolume = false;
        try {
            CArchiveFile probe;
            uint8_t signature[2];
            isVolume = probe.Open(path, CArchiveFile::EOpen::Read) && probe.Read(signature, 2) == 2 &&
                       GetU16(signature) == m_signature;
        } catch (const CBackupFileError&) {
        }
        if (!isVolume)
            break;
        ::unlink(path.c_str());
    }
    m_volume = last;
}

void CPBackup::ReportProgress(const std::string& submoduleName, const std::string& fileName, uint64_t done,
                              uint64_t total)
{
    const std::string moduleName = m_currentModule ? m_currentModule->name : std::string();
    const std::string moduleFolder = m_currentModule ? m_currentModule->folder : std::string();
    if (OnProgress(moduleName, moduleFolder, submoduleName, fileName, done, total) == 0) {
        OnCancelled();
        throw CBackupCancelled();
    }
}

std::size_t CPBackup::ReadForImplode(uint8_t* buffer, std::size_t size)
{
    // Never more than the size in the file record, so the record stays true
    // for a file that grows while it is read.
    const uint64_t left = m_currentFileSize - m_bytesDone;
    const std::size_t n = m_source.Read(buffer, static_cast<std::size_t>(std::min<uint64_t>(size, left)));
    m_bytesDone += n;
    ReportProgress(m_currentSubmoduleName, m_currentFileName, m_bytesDone, m_currentFileSize);
    return n;
}

bool CPBackup::WriteForImplode(const uint8_t* data, std::size_t size)
{
    while (size > 0) {
        // A volume that cannot be continued fails the file and the backup.
        EnsureRoomWrite(1);
        const std::size_t piece =
            static_cast<std::size_t>(std::min<uint64_t>(size, GetFreeSpace(m_volumeFolder)));
        m_archive.Write(data, piece);
        data += piece;
        size -= piece;
    }
    return true;
}

void CPBackup::WriteFile(CPModuleInfo& module, CPFileInfo& file)
{
    std::string name = file.name;
    name.erase(0, name.find_first_not_of('/'));
    const std::string path = module.folder + name;
    while (!m_source.Open(path, CArchiveFile::EOpen::Read)) {
        if (OnOpenError(path) == 3)
            throw CBackupCancelled();
    }
    CFileTimes times;
    if (!ReadSourceTimes(path, times))
        throw CBackupFileError("cannot read the status of " + path);
    m_currentFileSize = m_source.Length();
    m_currentFileName = name;
    m_bytesDone = 0;

    const std::string storedName = ToStoredText(ToArchivePath(name));
    EnsureRoomWrite(storedName.size() + 69);
    std::string record;
    PutU16(record, kTagFile);
    PutCountedName(record, storedName);
    record += FormatTimeStamp(times.creation);
    record += FormatTimeStamp(times.modification);
    record.push_back(static_cast<char>(times.attributes));
    PutU64(record, m_currentFileSize);
    m_chunkField = m_archive.Position() + record.size();
    PutU64(record, m_currentFileSize);
    m_archive.Write(record);

    m_inCompressedData = true;
    if (m_currentFileSize > 0) {
        auto read = [this](uint8_t* buffer, std::size_t size) { return ReadForImplode(buffer, size); };
        auto write = [this](const uint8_t* data, std::size_t size) { return WriteForImplode(data, size); };
        if (Implode(read, write, ImplodeLiteralMode::Ascii, kImplodeDictionary) != ImplodeResult::Ok)
            throw CBackupFileError("compression failed for " + path);
        if (m_bytesDone != m_currentFileSize)
            throw CBackupFileError("file changed while it was read: " + path);
    }
    PatchChunkLength();
    m_inCompressedData = false;
    ReportProgress(m_currentSubmoduleName, m_currentFileName, m_currentFileSize, m_currentFileSize);
    m_source.Abort();
}

bool CPBackup::WriteBackup()
{
    if (m_mode == kModeRestore)
        return false;
    DropEmptyTail();
    if (m_modules.empty())
        return false;
    m_volume = 0;
    m_volumeFolder.clear();
    m_inCompressedData = false;
    m_writtenVolumes.clear();
    try {
        for (auto& module : m_modules) {
            m_currentModule = module.get();
            EnsureRoomWrite(2);
            module->offset = m_archive.Position();
            std::string tag;
            PutU16(tag, kTagModule);
            m_archive.Write(tag);
            module->volume = static_cast<uint16_t>(m_volume);
            module->compressed = 1;
            for (auto& sub : module->submodules) {
                if (!BeforeSubmoduleWrite(module->name, sub->name))
                    continue;
                m_currentSubmoduleName = sub->name;
                const std::string storedName = ToStoredText(sub->name);
                EnsureRoomWrite(2);
                tag.clear();
                PutU16(tag, kTagSubmodule);
                m_archive.Write(tag);
                EnsureRoomWrite(storedName.size() + 5);
                std::string counted;
                PutCountedName(counted, storedName);
                m_archive.Write(counted);
                for (auto& file : sub->files)
                    WriteFile(*module, *file);
            }
        }
        m_currentModule = nullptr;
        ReportProgress(std::string(), std::string(), 0, 0);

        EnsureRoomWrite(10);
        WriteIndexOffset();
        std::string index;
        PutU16(index, kTagIndex);
        PutU32(index, static_cast<uint32_t>(m_modules.size()));
        m_archive.Write(index);
        for (const auto& module : m_modules) {
            const std::string storedName = ToStoredText(module->name);
            EnsureRoomWrite(storedName.size() + 19);
            std::string entry;
            PutCountedName(entry, storedName);
            PutU16(entry, module->volume);
            PutU64(entry, module->offset);
            PutU32(entry, module->compressed);
            m_archive.Write(entry);
        }
        m_archive.Close();
        if (!CommitWrittenVolumes()) {
            OnWriteError();
            return false;
        }
    } catch (const CBackupCancelled&) {
        m_source.Abort();
        DiscardWrittenVolumes();
        m_inCompressedData = false;
        m_currentModule = nullptr;
        return false;
    } catch (const CBackupFileError&) {
        OnWriteError();
        m_source.Abort();
        DiscardWrittenVolumes();
        m_inCompressedData = false;
        m_currentModule = nullptr;
        return false;
    } catch (const std::bad_alloc&) {
        OnOutOfMemory();
        m_source.Abort();
        DiscardWrittenVolumes();
        m_inCompressedData = false;
        m_currentModule = nullptr;
        return false;
    }
    OnFinished();
    return true;
}
