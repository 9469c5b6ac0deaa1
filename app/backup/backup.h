#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/backup/backup_environment.h"
#include "app/backup/closing_lock.h"
#include "backup/backup_ex.h"

class CAbortDlg;

// The program's backups and restores of companies and closings.
//
// A backup holds one module per company: stand-alone "key\tname" with the
// submodule "BOLAG.BIN" and one submodule per closing folder; client-manager
// "orgNo\tname\tkey\tform" with one submodule per closing below "Tamrell/".
// Each closing is copied while its folder lock is held, as the files are on
// disk and without opening it; a closing that another program holds open is
// left out and named in the closing message.
//
// A restore reads each accepted closing into a hidden staging folder beside
// its target and swaps it in when all its files were read, so nothing of the
// old closing stays behind and a failure leaves the old closing as it was.
// A restore of everything asks nothing of each closing but before it
// replaces one that is there. The lock file is neither archived nor restored.
class CBackup : public CPBackupEx
{
public:
    CBackup(int mode, CBackupEnvironment environment);
    ~CBackup() override;

    // One backup or restore with all its questions. True only when the
    // engine ran through and every accepted closing is in place.
    bool DoBackupOrRestore(bool restoreAll);
    // A backup without dialogs into the automatic-backup folder folderName;
    // stand-alone, name is also the key of the company backed up (empty:
    // every company).
    bool AutoBackup(const std::string& folderName, const std::string& name);

    // The closing folder the caller holds locked already (a closing that is
    // being opened); it is copied under the caller's lock.
    void SetFolderLockedByCaller(const std::string& closingFolder);

    std::string GetAutoBackupRoot() const;
    // Empty when there is no root or the folder cannot be made.
    std::string GetAutoBackupFolder(const std::string& folderName) const;
    // "Larnex Tamrell <name> <YYYY-MM-DD> <h mm>" at this moment.
    static std::string MakeAutoBackupName(const std::string& name);

    // After a run: closings left out of a backup because they were in use
    // ("key/closing"), closings a restore could not put in place, and
    // whether there was nothing at all to back up.
    const std::vector<std::string>& GetSkippedClosings() const { return m_skipped; }
    const std::vector<std::string>& GetFailedClosings() const { return m_failed; }
    bool NothingToBackUp() const { return m_nothingToBackUp; }

    bool automatic = false;
    std::string autoName;
    std::string autoFolder;
    bool cancelRequested = false;
    int restoredCount = 0;
    bool foundCompanyData = false;
    bool restoreAll = false;

    // The restore question for one closing of one company ("Återställ
    // säkerhetskopia", template 208) and its answers.
    static constexpr int kRestoreQuestionTemplate = 208;
    enum ERestoreAnswer : int
    {
        kRestoreYes = 10,
        kRestoreRemaining = 11, // this one and the remaining files without asking
        kRestoreNo = 12,
        kRestoreNextCompany = 13, // none of this company's further closings
    };
    // 10 to 13, or IDCANCEL to stop restoring.
    static int AskRestoreClosing(const std::string& question);

protected:
    bool CollectModules(const std::string& companyKeys);
    // The company whose further closings the user passed over.
    std::string m_passedCompany;

    int BeforeCommitTempFiles(const std::string& folder) override;
    int OnWriteError() override;
    int OnReadError(int value) override;
    int OnOpenError(const std::string& path) override;
    void OnWriteProtected(const std::string& folder) override;
    void OnWrongBackupType(int signature) override;
    int OnModuleFolderMissing(const std::string& folder) override;
    int AskRestoreSubmodule(const std::string& moduleName, const std::string& submoduleName) override;
    int AskRestoreFile(const std::string& moduleFolder, const std::string& fileName) override;
    void OnFinished() override;
    int OnProgress(const std::string& moduleName, const std::string& moduleFolder, const std::string& submoduleName,
                   const std::string& fileName, uint64_t done, uint64_t total) override;
    std::string MapRestoredFileName(const std::string& name) override;
    void OnSubmoduleRestored(const std::string& moduleName, const std::string& submoduleName) override;
    bool BeforeSubmoduleWrite(const std::string& moduleName, const std::string& submoduleName) override;
    bool AcceptSignature(int found, int expected) override;
    std::string GetVolumeFolder(int volume) override;
    bool PrepareDestination(const std::string& folder) override;
    // "BackupPath" of the environment's settings (the program's), else of
    // the program's settings file.
    std::string ReadBackupPathSetting() override;
    void WriteBackupPathSetting(const std::string& path) override;

private:
    // A closing being restored into its staging folder.
    struct CStaging
    {
        std::string moduleName;
        std::string submodule;
        std::string target;  // the closing folder
        std::string staging; // the hidden folder beside it
        std::unique_ptr<CClosingFolderLock> lock;
    };

    bool RunSelected(const std::string& companyKey);
    bool RemoveAbandonedCompanyFolder(const std::string& folder);
    // Where the closing folders of a module's folder lie.
    std::string ClosingsFolderOf(const std::string& moduleFolder) const;
    bool StartStaging(const std::string& moduleName, const std::string& submodule, const std::string& target);
    bool CommitStaging();
    void DropStaging();
    void CountRestoredClosing(const std::string& orgNo, const std::string& closing);
    void RefreshFiles(CPSubmoduleInfo& submodule, const std::string& moduleFolder, const std::string& relative);
    void OpenProgress();
    void CleanUpAfterRestore();

    CBackupEnvironment m_env;
    std::unique_ptr<CAbortDlg> m_progress;
    CClosingFolderLock m_writeLock;
    std::string m_callerLockedFolder;
    std::optional<CStaging> m_staging;
    std::map<std::string, std::string> m_moduleDestinations; // module name -> target folder
    std::vector<std::string> m_createdFolders;
    std::vector<std::string> m_skipped;
    std::vector<std::string> m_failed;
    bool m_nothingToBackUp = false;
};
