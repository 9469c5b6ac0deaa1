#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backup/archive_file.h"
#include "backup/file_times.h"
#include "backup/module_info.h"
#include "util/value/clock.h"

// The engine of backup archives: one object does one job. In a backup mode
// the owner fills the module list (AddModule, AddSubmodule, AddFiles,
// SetInfo) and calls Run; in restore mode it calls ReadIndex, then
// SetModuleDestination for the modules it wants, then Run.
//
// Questions, warnings and progress go through the virtual operations below;
// subclasses replace them. Their answers are dialog results: 1 OK, 2 Cancel,
// 3 Abort, 4 Retry, 6 Yes, 7 No.
//
// Volumes are written under temporary names and get their final names only
// when the whole archive is written, so an older archive of the same name
// stays intact until the new one is complete. A restore writes temporary
// files that replace the old ones only when every selected module was read,
// and puts the old files back when a replacement fails.
class CPBackup
{
public:
    enum EMode
    {
        kModeBackup = 0,
        kModeRestore = 1,
        kModeMail = 2,
    };

    explicit CPBackup(int mode);
    virtual ~CPBackup();
    CPBackup(const CPBackup&) = delete;
    CPBackup& operator=(const CPBackup&) = delete;

    void Reset();

    // ---- Building the module list (backup modes only) -----------------------
    bool AddModule(const std::string& name, const std::string& folder);
    bool AddSubmodule(const std::string& name);
    // Every file that matches the pattern (relative to the module's folder;
    // the mask is the part after the last '/', with '*' and '?') in that
    // folder and its subfolders, into the module's last submodule.
    bool AddFiles(const std::string& pattern, int flag = 0);
    bool SetInfo(const std::string& key, const std::string& value);
    std::string GetInfo(const std::string& key) const;

    // From a list position, the next module that is not (is) an info entry;
    // the position moves past it. Null when the list ends.
    CPModuleInfo* NextNonInfoModule(std::size_t& position) const;
    CPModuleInfo* NextInfoModule(std::size_t& position) const;

    bool Run(const std::string& folder);
    bool WriteBackup();

    // ---- Reading -----------------------------------------------------------
    // Number of modules that are not info entries, or -1.
    int ReadIndex();
    // The i-th module that is not an info entry; empty out of range.
    std::string GetModuleName(int i) const;
    // Selects the i-th module that is not an info entry; false out of range.
    bool SetModuleDestination(int i, const std::string& folder);
    bool Restore(const std::string& folder);
    bool ProbeVolume(const std::string& path, bool reportWrongType);
    bool RenameAllTempFiles(const std::string& folder);
    bool DeleteTempFiles(const std::string& folder);

    bool IsWriteProtected(const std::string& folder);

    int GetMode() const { return m_mode; }
    int GetModuleCount() const { return m_moduleCount; }
    const std::vector<std::unique_ptr<CPModuleInfo>>& Modules() const { return m_modules; }
    int GetVolume() const { return m_volume; }
    const std::string& GetCurrentVolumeFolder() const { return m_volumeFolder; }
    void SetSequential(bool on) { m_sequential = on; }
    bool IsSequential() const { return m_sequential; }
    void SetIgnoreBadVersion(bool on) { m_ignoreBadVersion = on; }
    uint64_t GetIndexField() const { return m_indexField; }
    bool IsOldFormat() const { return m_oldFormat; }

    // Names never put into an archive (compared without regard to case); the
    // lock file of a closing folder is the one there by default.
    void AddExcludedFileName(const std::string& name) { m_excludedNames.push_back(name); }

    static constexpr const char* kTempMark = "~PBTMP~";
    // The longest file name a restore takes: a name's limit here less the
    // marks of its temporary name.
    static constexpr std::size_t kMaxRestoredNameBytes = 255 - 2 * std::char_traits<char>::length(kTempMark);
    // Whether a file at the relative path ('/') below the folder can be
    // restored: its temporary name fits the limits of a name and of a path.
    static bool FitsTempName(const std::string& folder, const std::string& relativePath);

protected:
    // ---- Virtual operations --------------------------------------------------
    virtual int BeforeCommitTempFiles(const std::string& folder);
    virtual bool ShouldEmptyModuleFolder(const CPModuleInfo& module);
    virtual std::string GetVolumeFolder(int volume);
    virtual std::string GetVolumeFolderRetry(int volume);
    virtual int OnDuplicateModule();
    virtual int OnDuplicateSubmodule();
    virtual int OnWriteError();
    virtual int OnReadError(int value);
    virtual int OnOpenError(const std::string& path);
    virtual int OnFolderMissing(const std::string& folder);
    virtual int OnOutOfMemory();
    virtual void OnWriteProtected(const std::string& folder);
    virtual int AskRestoreFile(const std::string& moduleFolder, const std::string& fileName);
    virtual std::string GetMailRequest();
    virtual int ConfirmSendMail();
    virtual void OnWrongBackupType(int signature);
    virtual void OnNewerVersion(int version);
    virtual int OnModuleFolderMissing(const std::string& folder);
    virtual int AskRestoreSubmodule(const std::string& moduleName, const std::string& submoduleName);
    virtual void OnCancelled();
    virtual void OnFinished();
    virtual int OnProgress(const std::string& moduleName, const std::string& moduleFolder,
                           const std::string& submoduleName, const std::string& fileName, uint64_t done,
                           uint64_t total);
    virtual std::string GetAuxText1();
    virtual std::string GetAuxText2();
    virtual std::string GetVolumeFileName();
    virtual std::string GetExtension();
    virtual bool PrepareDestination(const std::string& folder);
    virtual std::string MapRestoredFileName(const std::string& name);
    virtual void OnSubmoduleRestored(const std::string& moduleName, const std::string& submoduleName);
    virtual bool BeforeSubmoduleWrite(const std::string& moduleName, const std::string& submoduleName);
    virtual bool AcceptSignature(int found, int expected);
    virtual std::string GetBaseName();
    virtual int GetVolumeNumber(const std::string& fileTitle);
    virtual bool UsesNumberedVolumes();
    // Bytes the medium of the folder still takes; unknown counts as unlimited.
    virtual uint64_t GetFreeSpace(const std::string& folder);
    // Sends the mail request of e-mail mode; 2 when no mail program started.
    virtual int SendMailRequest(const std::string& request);
    // Asked by the closing message to show the backup folder.
    virtual void OpenFolder(const std::string& folder);
    // A stored name that would lead outside the module's folder; the restore
    // then stops without changing anything.
    virtual void OnRefusedFileName(const std::string& name);
    // A file whose temporary name would be too long at `path`: 1 skips the
    // file, anything else cancels the restore. The default asks in a
    // message box.
    virtual int AskNameTooLong(const std::string& path);
    // Times and attribute byte of a file to be backed up.
    virtual bool ReadSourceTimes(const std::string& path, CFileTimes& times);

    // ---- Shared steps for subclasses ---------------------------------------
    bool PrepareVolumeFolder(std::string& folder);
    bool VolumePresent(int volume, const std::string& folder);
    // The files of the folder whose names look like volume files.
    std::vector<std::string> FindVolumeFiles(const std::string& folder);
    std::string AbortText() const;
    // Bytes written into the volume being written (0 when none is open).
    uint64_t CurrentVolumeBytes() const { return m_archive.IsOpen() ? m_archive.Position() : 0; }

    int m_mode;
    bool m_sequential = false;
    bool m_ignoreBadVersion = false;
    std::string m_baseName = "QX";
    uint16_t m_signature = 0x4265;
    int m_volume = -1;
    std::string m_volumeFolder;
    // The removable medium's folder that the base volume prompt answers.
    std::string m_mediaFolder;
    CClockReading m_backupTime;

private:
    friend class CArchiveReadSteps;

    // Module list.
    void DropEmptyTail();
    void CollectFiles(const std::string& folder, const std::string& relativeFolder, const std::string& mask);
    bool IsExcludedName(const std::string& name) const;

    // Writing.
    void EnsureRoomWrite(uint64_t n);
    void StartVolume(uint64_t room);
    void FinishVolume();
    void PatchChunkLength();
    void WriteIndexOffset();
    void WriteFile(CPModuleInfo& module, CPFileInfo& file);
    void ReportProgress(const std::string& submoduleName, const std::string& fileName, uint64_t done,
                        uint64_t total);
    std::size_t ReadForImplode(uint8_t* buffer, std::size_t size);
    bool WriteForImplode(const uint8_t* data, std::size_t size);
    void DiscardWrittenVolumes();
    bool CommitWrittenVolumes();
    void RemoveStaleVolumes();
    void StampVolumeFile(const std::string& path);

    // Reading.
    bool EnsureRoomRead(uint64_t n);
    void OpenVolumeForReading();
    void ReadVolumeHeader();
    uint16_t ReadTag();
    uint16_t PeekTag();
    uint64_t ReadWide();
    std::string ReadCountedName();
    struct CFileHeader;
    CFileHeader ReadFileHeader();
    void RestoreModule(CPModuleInfo& module, bool sequential);
    void RestoreFile(CPModuleInfo& module, const std::string& submoduleName, const CFileHeader& header,
                     int answer);
    void SkipFiles(const CPModuleInfo& module);
    void SkipCompressedData();
    void CopyStoredData(const CPModuleInfo& module, const std::string& submoduleName, const std::string& name,
                        uint64_t size, bool write);
    // 0 created, 1 cancel, 2 skip the file.
    int CreateTempTarget(const CPModuleInfo& module, const std::string& relativePath);
    void ExplodeInto();
    std::size_t ReadForExplode(uint8_t* buffer, std::size_t size);
    void SequentialRead();
    bool CommitTempFiles(const std::vector<std::string>& folders);
    void CloseTarget(bool keep);

    std::vector<std::unique_ptr<CPModuleInfo>> m_modules;
    int m_moduleCount = 0;
    int m_submoduleCount = 0;
    CPModuleInfo* m_filling = nullptr;
    std::vector<std::string> m_excludedNames;

    CArchiveFile m_archive;
    CArchiveFile m_source;
    CArchiveFile m_target;
    std::string m_targetTempPath;
    uint64_t m_indexField = 0;
    uint64_t m_bytesDone = 0;
    uint64_t m_chunkField = 0;
    uint64_t m_chunkLeft = 0;
    bool m_inCompressedData = false;
    bool m_oldFormat = true;
    CPModuleInfo* m_currentModule = nullptr;
    std::string m_currentSubmoduleName;
    std::string m_currentFileName;
    uint64_t m_currentFileSize = 0;
    bool m_writeFailed = false;

    // Volumes written so far: their temporary and final paths.
    struct CPendingVolume
    {
        std::string tempPath;
        std::string finalPath;
    };
    std::vector<CPendingVolume> m_writtenVolumes;
};
