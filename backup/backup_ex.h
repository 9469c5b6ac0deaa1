#pragma once

#include <string>
#include <vector>

#include "backup/archive_engine.h"

// Whether a folder lies on a medium that is changed between volumes: the
// block device of its file system is marked removable in sysfs (the device
// itself or, for a partition, the disk it is part of), or the folder lies in
// one of the media folders where the desktop mounts such media. A folder that
// does not exist yet is judged by the nearest folder above it that does.
bool IsOnRemovableMedium(const std::string& folder, const std::string& sysfsRoot,
                         const std::vector<std::string>& mediaFolders);
// The media folders of the user running the program: /media/<user>/ and
// /run/media/<user>/.
std::vector<std::string> UserMediaFolders();

// The engine with a remembered backup folder, an archive chosen by the user
// and volume files named after it: "name.PBU" for the first volume and
// "name#2.PBU", "name#3.PBU", ... for the others ("QX1.PBU", ... for the
// engine's own base name).
class CPBackupEx : public CPBackup
{
public:
    explicit CPBackupEx(int mode);
    ~CPBackupEx() override;

    // The whole choice of the archive; false when the user cancelled.
    virtual bool SelectArchive();
    virtual std::string GetFileFilter();
    virtual std::string GetOpenTitle();
    virtual std::string GetSaveTitle();
    virtual std::string GetDefaultName();

    // The file dialog of the choice (through the process-wide file dialog
    // presenter); 1 OK with the chosen path, 2 cancelled.
    virtual int ShowArchiveFileDialog(std::string& path);
    // ProbeVolume with every file error reported and answered false.
    bool ProbeVolumeSafe(const std::string& path, bool reportWrongType);

    std::string backupFolder; // folder of the volumes
    std::string baseName;     // base of the volume file names
    std::string fileName;     // name shown during the choice, without extension
    std::string folder;       // folder shown during the choice, with a trailing '/'
    int volumeAsked = 0;

protected:
    std::string GetVolumeFolder(int volume) override;
    std::string GetVolumeFileName() override;
    bool PrepareDestination(const std::string& folder) override;
    std::string GetBaseName() override;
    int GetVolumeNumber(const std::string& fileTitle) override;

    // The "BackupPath" setting of the program's settings.
    virtual std::string ReadBackupPathSetting();
    virtual void WriteBackupPathSetting(const std::string& path);
    // Whether the folder lies on a medium that is changed between volumes
    // (IsOnRemovableMedium with the system's sysfs and the user's media
    // folders).
    virtual bool IsRemovableMedium(const std::string& folder);
    // Whether Shift and Ctrl are held down as the archive is chosen, which
    // asks for the rescue read (the window layer answers; see key_state.h).
    virtual bool AreRescueKeysDown();

private:
    std::string VolumeFileNameFor(int volume);
    std::string Prompt(int volume);
    std::string NoRoomQuestion();
    bool IsAllowedName(const std::string& name) const;

    // The archive the user chose to overwrite in the file dialog; it is
    // replaced when the new archive is complete, and not asked about again.
    std::string m_agreedOverwrite;
    // The first volume's folder was already given once on a fixed medium.
    bool m_firstVolumeGiven = false;
};
