/*
 * Backs up companies' closings into an archive and restores them, by answering the questions that
 * the backup engine in the base class asks as it works. DoBackupOrRestore clears the state of the
 * last run and calls RunSelected, which picks the archive, collects the modules (companies) and
 * submodules (company file and closings) and then starts Run. In a backup, a closing is locked and
 * its files listed anew just before it is written. In a restore, a closing is unpacked into a
 * staging folder beside its target and swapped in by renaming once it is complete. Closings left
 * out or not put in place are gathered in m_skipped and m_failed, which shape the closing message;
 * m_failed also makes the run answer false.
 */
#include "app/backup/backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/backup/app_backup_texts.h"
#include "app/backup/backup_paths.h"
#include "app/backup/company_scan.h"
#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "backup/file_names.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/file/progress.h"
#include "util/value/char_case.h"
#include "util/value/clock.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "util/value/str_util.h"

using namespace app_backup_texts;

namespace
{
constexpr int kProgressTemplate = 107;
constexpr int kProgressStatusCtrl = 1487;
// An automatic backup of up to this many submodules runs without a progress window: 30 shows none,
// 31 shows one.
constexpr int kAutoProgressSubmodules = 30;
// In client mode the closings lie one level deeper, in this folder inside the company's folder,
// and their names in the archive start with it.
constexpr const char* kClientClosingsFolder = "Tamrell";
constexpr const char* kBackupPathKey = "BackupPath";
// Closing 2023 is unpacked in a folder named .2023.restore~ beside its target. AskRestoreSubmodule
// refuses closings whose name begins with a dot, so none from an archive can bear such a name.
constexpr const char* kStagingEnd = ".restore~";
constexpr const char* kRestoreTempMark = CPBackup::kTempMark;

// Module names are tab-separated records counted from 0: organisation number, company name,
// company key, company form. A stand-alone backup writes the first two fields only, with the
// company's folder name as the number.
std::string Field(const std::string& text, int n)
{
    return GetDelimitedField(CTextOrId(text), n, '\t');
}

// A single folder name that stays where it is put.
bool IsSafeFolderName(const std::string& name)
{
    // The length 3 puts the null character into the set of refused characters; without it the set
    // would end there and hold just the two slashes.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool StartsWithNoCase(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() && TextEqualsNoCase(std::string_view(text).substr(0, start.size()), start);
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    // The size test has to come first: with a text shorter than the ending, the subtraction would
    // wrap round and substr would throw.
    return text.size() >= end.size() && TextEqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

// The same folder on disk, however the two paths spell it.
bool SameFolder(const std::string& a, const std::string& b)
{
    // An empty path matches nothing, so when the caller has registered no locked folder,
    // BeforeSubmoduleWrite goes on to take the lock itself.
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    // Resolves links and dots for the part of the path that exists and accepts a tail that
    // doesn't. An error counts as a different folder.
    const std::filesystem::path first = std::filesystem::weakly_canonical(a, error);
    if (error)
        return false;
    const std::filesystem::path second = std::filesystem::weakly_canonical(b, error);
    if (error)
        return false;
    std::string x = first.string();
    std::string y = second.string();
    RemoveTrailingSlash(x);
    RemoveTrailingSlash(y);
    return x == y;
}

std::string WithoutSlash(std::string path)
{
    RemoveTrailingSlash(path);
    return path;
}

// The slash is taken off because lstat follows a symbolic link when the path ends in one. A link
// to a folder therefore answers false, and backup and restore don't treat it as a folder of their
// own.
bool IsRealFolder(const std::string& path)
{
    struct stat st {};
    return ::lstat(WithoutSlash(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}
}

CBackup::CBackup(int mode, CBackupEnvironment environment) : CPBackupEx(mode), m_env(std::move(environment)) {}

// An object that goes away in the middle of a restore may still have a half filled staging folder
// on disk and the target's lock.
CBackup::~CBackup()
{
    DropStaging();
}

// BeforeSubmoduleWrite backs this closing up without taking its lock, so the caller must keep
// holding it until the backup has ended.
void CBackup::SetFolderLockedByCaller(const std::string& closingFolder)
{
    m_callerLockedFolder = closingFolder;
}

// For the company folder data/12 this is data/12 itself in stand-alone mode and data/12/Tamrell in
// client mode.
std::string CBackup::ClosingsFolderOf(const std::string& moduleFolder) const
{
    return m_env.standAlone ? MakeFolderPath(moduleFolder, nullptr) : MakeFolderPath(moduleFolder, kClientClosingsFolder);
}

// ---- Backup and restore ---------------------------------------------------

std::string CBackup::ReadBackupPathSetting()
{
    // Settings given in the environment replace the base class's store. WriteBackupPathSetting
    // makes the same choice, so a path written is found again here.
    return m_env.settings ? m_env.settings->GetSettingString(kBackupPathKey) : CPBackupEx::ReadBackupPathSetting();
}

void CBackup::WriteBackupPathSetting(const std::string& path)
{
    if (m_env.settings)
        m_env.settings->WriteSettingString(kBackupPathKey, path);
    else
        CPBackupEx::WriteBackupPathSetting(path);
}

// Runs one backup or restore from start to end. The object may be used again, so the results of an
// earlier run are cleared first. The answer is false when the user breaks off, when the run fails,
// and also when the run itself went through but a closing could not be put in place.
bool CBackup::DoBackupOrRestore(bool all)
{
    restoreAll = all;
    m_passedCompany.clear();
    cancelRequested = false;
    restoredCount = 0;
    foundCompanyData = false;
    m_skipped.clear();
    m_failed.clear();
    m_nothingToBackUp = false;

    // A key that stays empty makes a backup take all the companies that the scan of the data
    // folder finds. A restore doesn't use the key; its companies come from the archive's index.
    std::string companyKey;
    if (!m_env.standAlone)
        companyKey = m_env.clientCompanyKey;
    else if (automatic)
        companyKey = autoName;
    else if (m_mode != kModeRestore && m_env.chooseCompanies && !m_env.chooseCompanies(m_env.dataFolder, companyKey))
        return false;

    const bool ok = RunSelected(companyKey);
    // BeforeSubmoduleWrite gives a lock back only when the next submodule begins, so the lock of
    // the last closing written is still held here.
    m_writeLock.Unlock();
    // Done after a failed or cancelled restore too, as that is when unfinished folders are left
    // behind.
    if (m_mode == kModeRestore)
        CleanUpAfterRestore();
    m_progress.reset();
    return ok && m_failed.empty();
}

bool CBackup::RunSelected(const std::string& companyKey)
{
    // An automatic backup has its folder and file name from AutoBackup already and must not ask
    // for them.
    if (!automatic)
    {
        for (;;)
        {
            if (!SelectArchive())
                return false;
            // A backup made just before this restore would get the same name.
            if (m_mode == kModeRestore && TextEqualsNoCase(baseName, MakeAutoBackupName(std::string())))
            {
                ShowWarningBoxRes(kCopyAndRename);
                continue;
            }
            break;
        }
    }
    if (!CollectModules(companyKey))
        return false;

    // The backup before the restore is made by an object of its own, so its run doesn't touch the
    // modules collected for this restore. Its empty name makes it cover all companies in
    // stand-alone mode. When the setting is missing, the default 1 has the backup made.
    if (m_mode == kModeRestore && !automatic &&
        (m_env.settings ? m_env.settings->GetSettingInt("DoBackupBeforeRestore", 1) : 1) == 1)
    {
        CBackup safety(kModeBackup, m_env);
        safety.m_env.chooseCompanies = nullptr;
        // Having nothing to back up is no failure: on a first restore into an empty data folder
        // there is nothing that could be lost.
        if (!safety.AutoBackup("SavedBeforeRestore", std::string()) && !safety.NothingToBackUp())
        {
            WriteAppLog("The backup before the restore failed.");
            // Only answer 1 goes on without the backup; any other ends here, before Run has
            // restored anything.
            if (PMessageBoxWarning(LoadResString(kAskRestoreWithoutBackup), LoadResString(kYesNoButtons), 2, 2) != 1)
                return false;
        }
    }

    OpenProgress();
    return Run(m_env.dataFolder);
}

void CBackup::OpenProgress()
{
    int submodules = 0;
    for (const auto& module : Modules())
        submodules += static_cast<int>(module->submodules.size());
    if (automatic && submodules <= kAutoProgressSubmodules)
        return;
    m_progress = std::make_unique<CAbortDlg>();
    // Only a backup started by the user can be cancelled in the window, so only it needs the
    // question. A restore is broken off at its own questions instead.
    if (m_mode != kModeRestore && !automatic)
        m_progress->m_cancelQuestion = kAskCancelBackup;
    m_progress->Start(kProgressTemplate);
    if (m_mode == kModeRestore || automatic)
        m_progress->RemoveCancelButton();
    if (automatic)
        m_progress->SetStatusText(kProgressStatusCtrl, LoadResString(kBackupBeforeRestoreRunning));
}

// Fills the engine's list of modules and answers whether there is anything to work on. A restore
// gives each usable module of the archive its destination folder; a backup adds a module for each
// company folder with its closings as submodules.
bool CBackup::CollectModules(const std::string& companyKeys)
{
    bool found = false;
    if (m_mode == kModeRestore)
    {
        const int count = ReadIndex();
        // A negative count is a failed read, not an empty archive, so it ends without the message
        // that there is no data.
        if (count < 0)
            return false;
        for (int i = 0; i < count; ++i)
        {
            const std::string name = GetModuleName(i);
            std::string destination;
            // In client mode all modules point to the one client folder; AskRestoreSubmodule
            // passes over those with another organisation number.
            if (!m_env.standAlone)
                destination = m_env.clientCompanyFolder;
            else if (name.empty())
                destination = m_env.dataFolder;
            else if (IsSafeFolderName(Field(name, 0)))
                destination = MakeCompanyFolderPath(m_env.dataFolder, Field(name, 0));
            else
            {
                // An organisation number that is no folder name is refused
                // here, before it could name a path.
                WriteAppLog("Backup module refused: " + name);
                continue;
            }
            // AskRestoreSubmodule and OnSubmoduleRestored look the folder up by module name. A
            // refused module has no entry and is passed over there.
            m_moduleDestinations[name] = destination;
            SetModuleDestination(i, destination);
            found = true;
        }
    }
    else
    {
        std::vector<std::string> keys;
        if (companyKeys.empty())
            keys = ScanCompanyKeys(m_env.dataFolder);
        else
            for (int i = 0;; ++i)
            {
                // The first empty field ends the list: keys A and B with a tab between them give
                // two keys, and field 2 stops the loop.
                const std::string key = Field(companyKeys, i);
                if (key.empty())
                    break;
                keys.push_back(key);
            }
        for (const std::string& key : keys)
        {
            if (!IsSafeFolderName(key))
                continue;
            const std::string folder = MakeFolderPath(m_env.dataFolder, key);
            if (!IsRealFolder(folder))
                continue;
            if (m_env.standAlone)
            {
                // Stand-alone archives carry the company file as a submodule of its own, ahead of
                // the closings. In client mode there is none, so name, key and form travel in the
                // module name instead.
                AddModule(key + "\t" + ReadCompanyName(folder), folder);
                AddSubmodule(kCompanyFileName);
                AddFiles(kCompanyFileName);
            }
            else
            {
                AddModule(m_env.clientOrgNo + "\t" + m_env.clientCompanyName + "\t" + key + "\t" +
                              std::to_string(m_env.clientCompanyForm),
                          folder);
            }
            const std::string prefix = m_env.standAlone ? std::string() : std::string(kClientClosingsFolder) + "/";
            for (const std::string& closing : ScanClosingNames(ClosingsFolderOf(folder)))
            {
                AddSubmodule(closing);
                AddFiles(prefix + closing + "/*");
            }
            // The company folder itself counts, even when it holds no closing.
            found = true;
        }
    }
    if (!found)
    {
        // Lets RunSelected tell an empty data folder from a failed backup, as both make AutoBackup
        // answer false.
        m_nothingToBackUp = m_mode != kModeRestore;
        if (!automatic)
            PMessageBox(LoadResString(kNoData), LoadResString(kOk), MB_ICONEXCLAMATION);
    }
    return found;
}

// ---- Automatic backups --------------------------------------------------

bool CBackup::AutoBackup(const std::string& folderName, const std::string& name)
{
    // Mode and automatic flag are changed for this one run and put back at the end. A return added
    // in between would leave the object in automatic mode, where questions and messages are
    // suppressed.
    const int savedMode = m_mode;
    m_mode = kModeBackup;
    automatic = true;
    bool ok = false;
    autoFolder = GetAutoBackupFolder(folderName);
    if (autoFolder.empty())
    {
        // Never relative to whatever the current folder is.
        WriteAppLog("No folder for automatic backups: " + folderName);
    }
    else
    {
        backupFolder = autoFolder;
        baseName = MakeAutoBackupName(name);
        autoName = name;
        const std::string path = autoFolder + baseName + "." + GetExtension();
        // A backup made earlier in the same minute has the same path and is replaced. A failed
        // delete matters only if the file is still there afterwards.
        if (FileExists(path) && !DeleteFileNotify(CTextOrId(path), true) && FileExists(path))
            ShowWarningBox(FormatResPrintf(kCannotDeleteFile, path.c_str()));
        else if (DoBackupOrRestore(false))
        {
            ok = true;
            autoName.clear();
        }
        // OnFinished is silent in an automatic run, so the log is the one place that tells of
        // these closings. They don't make the backup a failure.
        if (!m_skipped.empty())
            WriteAppLog("Closings in use were left out of the automatic backup: " + JoinLines(m_skipped));
    }
    automatic = false;
    m_mode = savedMode;
    return ok;
}

std::string CBackup::MakeAutoBackupName(const std::string& name)
{
    const CClockReading now = GetClock().Now();
    int hour = now.hour;
    // The time is rounded to the nearest minute: 9:06:45 ends the name in 9 07, and 14:59:30
    // becomes minute 60, which is carried over to 15 00. The hour has no leading zero.
    int minute = now.minute + (now.second >= 30 ? 1 : 0);
    if (minute == 60)
    {
        minute = 0;
        hour = (hour + 1) % 24;
    }
    return FormatPrintf("Larnex Tamrell %s %04d-%02d-%02d %d %02d", name.c_str(), now.year, now.month, now.day,
                        hour, minute);
}

std::string CBackup::GetAutoBackupRoot() const
{
    const std::string base = m_env.autoBackupBase;
    if (base.empty())
        return {};
    if (!FolderExists(base))
        return MakeFolderPath(base, nullptr);
    const std::string root = MakeFolderPath(MakeFolderPath(base, "TRVX"), "TRVX Tamrell");
    if (!FolderExists(root) && !CreateFolderTree(root))
    {
        WriteAppLog("Can't create '" + root + "'.");
        return {};
    }
    return root;
}

std::string CBackup::GetAutoBackupFolder(const std::string& folderName) const
{
    const std::string root = GetAutoBackupRoot();
    if (root.empty() || !IsSafeFolderName(folderName))
        return {};
    const std::string folder = MakeFolderPath(root, folderName);
    // The result of the creation is not used; whether the folder exists afterwards decides, so one
    // that another program made meanwhile is accepted too.
    if (!FolderExists(folder))
        CreateFolderTree(folder);
    return FolderExists(folder) ? folder : std::string();
}

// ---- Engine questions and messages ---------------------------------------

int CBackup::BeforeCommitTempFiles(const std::string& folder)
{
    // Goes through the company folders of the data folder and clears away those in which a restore
    // left nothing but an unfinished company file. The answer is 0 as soon as one can't be
    // removed, otherwise 1.
    for (const std::string& name : file_names::ListFolderNames(folder))
    {
        const std::string path = MakeFolderPath(folder, name);
        if (IsRealFolder(path) && !RemoveAbandonedCompanyFolder(path))
            return 0;
    }
    return 1;
}

bool CBackup::RemoveAbandonedCompanyFolder(const std::string& folder)
{
    const std::vector<std::string> entries = file_names::ListFolderNames(folder);
    const std::string temp = std::string(kRestoreTempMark) + kCompanyFileName + kRestoreTempMark;
    // Only a folder whose single entry is the company file under its temporary name is taken as
    // abandoned. One more entry of any kind keeps the folder, and that is no error.
    if (entries.size() != 1 || entries[0] != temp)
        return true;
    DeleteFileNotify(CTextOrId(CombinePath(folder, temp)), true);
    return RemoveFolderTree(folder);
}

int CBackup::OnWriteError()
{
    // The user has cancelled already, so the run ends without another question about the write
    // error.
    if (cancelRequested)
        return 3;
    // Nobody is there to answer a box in an automatic backup, so it logs the error and gives up.
    // The read and open errors below are treated the same way.
    if (automatic)
    {
        WriteAppLog("Write error in the automatic backup " + autoFolder);
        return 3;
    }
    return CPBackupEx::OnWriteError();
}

int CBackup::OnReadError(int)
{
    if (automatic)
    {
        WriteAppLog("Read error in the automatic backup " + autoFolder);
        return 3;
    }
    ShowWarningBoxRes(kReadErrorDataFiles);
    return 3;
}

// Answers 4 to try the file again and 3 to give up. Retry comes only from the first button of the
// box.
int CBackup::OnOpenError(const std::string& path)
{
    if (automatic)
    {
        WriteAppLog("Cannot open '" + path + "' for the automatic backup.");
        return 3;
    }
    if (PMessageBoxWarning(FormatResPrintf(kCannotReadFile, path.c_str()), LoadResString(kRetryCancelButtons)) == 1)
        return 4;
    ShowWarningBox(AbortText());
    return 3;
}

void CBackup::OnWriteProtected(const std::string& folder)
{
    if (automatic)
        WriteAppLog("Cannot write in " + folder);
    else
        ShowWarningBox(FormatResPrintf(kFolderWriteProtected, folder.c_str()));
}

void CBackup::OnWrongBackupType(int)
{
    ShowWarningBoxRes(kWrongBackupType);
}

int CBackup::OnModuleFolderMissing(const std::string& folder)
{
    // Made by the engine on this answer; removed again when nothing came in.
    m_createdFolders.push_back(folder);
    return 6;
}

bool CBackup::AcceptSignature(int found, int expected)
{
    // Lets just this one mismatch through, and in this direction only: 0x4265 found where 0x4264
    // is expected is refused.
    return found == 0x4264 && expected == 0x4265;
}

std::string CBackup::GetVolumeFolder(int volume)
{
    // An automatic backup has one fixed folder and nobody to ask for media.
    if (automatic && volume != 1 && volume != -1)
        return {};
    return CPBackupEx::GetVolumeFolder(volume);
}

bool CBackup::PrepareDestination(const std::string& folder)
{
    // The folder of an automatic backup was made or found by GetAutoBackupFolder, so the base
    // class's preparation is left out.
    return automatic || CPBackupEx::PrepareDestination(folder);
}

int CBackup::OnProgress(const std::string&, const std::string&, const std::string&, const std::string& fileName,
                        uint64_t, uint64_t)
{
    // A short automatic backup has no window and so can't be aborted here.
    if (m_progress)
    {
        if (m_progress->PumpAndCheckAborted())
        {
            // OnWriteError reads this flag, so that stopping the run doesn't lead to a question
            // about a write error.
            cancelRequested = true;
            return 0;
        }
        // An automatic backup keeps the fixed status text that OpenProgress set.
        if (!automatic && !fileName.empty())
            m_progress->SetStatusText(kProgressStatusCtrl, fileName);
    }
    return 1;
}

void CBackup::OnFinished()
{
    if (automatic)
        return;
    if (m_mode == kModeRestore)
    {
        // Failures come first: a restore that lost a closing must not be reported as done, even
        // when others were restored.
        if (!m_failed.empty())
            ShowWarningBox(FormatResPrintf(kRestoreIncomplete, JoinLines(m_failed).c_str()));
        else if (m_env.standAlone || foundCompanyData)
            PMessageBoxInfo(FormatResPrintf(kRestoreDone, restoredCount), LoadResString(kOk));
        else
            PMessageBoxWarning(LoadResString(kNoClosingForCompany), LoadResString(kOk));
    }
    else if (!m_skipped.empty())
    {
        ShowWarningBox(FormatResPrintf(kBackupDoneSkipped, JoinLines(m_skipped).c_str()));
    }
    else
    {
        PMessageBoxInfo(LoadResString(kBackupDone), LoadResString(kOk));
    }
    foundCompanyData = false;
}

// ---- Backup of one closing under its lock -------------------------------

bool CBackup::BeforeSubmoduleWrite(const std::string& moduleName, const std::string& submoduleName)
{
    // Gives back the lock of the closing before this one, so that a long backup holds one closing
    // at a time and others can be opened meanwhile.
    m_writeLock.Unlock();
    CPModuleInfo* module = nullptr;
    for (const auto& candidate : Modules())
        if (candidate->name == moduleName)
            module = candidate.get();
    // The company file lies outside the closings and has no closing lock to take.
    if (module == nullptr || TextEqualsNoCase(submoduleName, kCompanyFileName))
        return true;
    CPSubmoduleInfo* submodule = nullptr;
    for (const auto& candidate : module->submodules)
        if (candidate->name == submoduleName)
            submodule = candidate.get();
    const std::string closing = MakeFolderPath(ClosingsFolderOf(module->folder), submoduleName);
    // Only a closing folder can be locked and listed anew; for anything else the file list from
    // CollectModules stands.
    if (submodule == nullptr || !IsClosingFolder(closing))
        return true;
    if (!SameFolder(closing, m_callerLockedFolder) && !m_writeLock.Lock(closing))
    {
        // Labels the closing with the company's folder key, which is field 0 in stand-alone mode
        // and field 2 in client mode: key 12 and closing 2023 give 12/2023.
        m_skipped.push_back(Field(moduleName, m_env.standAlone ? 0 : 2) + "/" + submoduleName);
        WriteAppLog("Closing in use, left out of the backup: " + closing);
        return false;
    }
    // The files as they are now, under the lock: the list made before may be
    // out of date when the closing was saved in between.
    const std::string relative = m_env.standAlone ? submoduleName + "/"
                                                  : std::string(kClientClosingsFolder) + "/" + submoduleName + "/";
    // RefreshFiles only appends, so without clearing first the files would be listed twice.
    submodule->files.clear();
    RefreshFiles(*submodule, module->folder, relative);
    return true;
}

void CBackup::RefreshFiles(CPSubmoduleInfo& submodule, const std::string& moduleFolder, const std::string& relative)
{
    // The two parts are joined as they are, so moduleFolder and relative must both end in a slash.
    // The stored name keeps the relative part, as in Tamrell/2023/sub/a.dat.
    const std::string folder = moduleFolder + relative;
    for (const std::string& name : file_names::ListFolderNames(folder))
    {
        const std::string path = folder + name;
        struct stat st {};
        // A file that has vanished since the folder was listed is passed over. As lstat doesn't
        // follow links, a link is neither a folder nor a regular file here and is left out of the
        // archive.
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
        {
            RefreshFiles(submodule, moduleFolder, relative + name + "/");
            continue;
        }
        // The lock file belongs to the running program, and names ending in the temporary mark are
        // remains of a restore that was broken off; neither is part of the closing.
        if (!S_ISREG(st.st_mode) || TextEqualsNoCase(name, kLockFileName) || EndsWithNoCase(name, kRestoreTempMark))
            continue;
        auto file = std::make_unique<CPFileInfo>();
        file->name = relative + name;
        file->size = static_cast<uint64_t>(st.st_size);
        submodule.files.push_back(std::move(file));
    }
}

// ---- Restore questions ------------------------------------------------------

int CBackup::AskRestoreSubmodule(const std::string& moduleName, const std::string& submoduleName)
{
    // The answers are 6 to restore the submodule, 7 to pass over it and 2 to end the restore. A
    // staging still set at this point belongs to a closing that never reached OnSubmoduleRestored,
    // so it is thrown away before the next one starts.
    DropStaging();
    const std::string orgNo = Field(moduleName, 0);
    const std::string name = Field(moduleName, 1);
    if (!m_env.standAlone)
    {
        if (!TextEqualsNoCase(orgNo, m_env.clientOrgNo))
            return 7;
    }
    else if (orgNo.empty())
    {
        PMessageBoxWarning(LoadResString(kNoOrgNo), LoadResString(kOk));
        return 7;
    }
    // Set before any question, so a user who declines every closing isn't told that the archive
    // has none for the company.
    foundCompanyData = true;

    const auto destination = m_moduleDestinations.find(moduleName);
    if (destination == m_moduleDestinations.end())
        return 7;
    const std::string companyFolder = destination->second;
    if (TextEqualsNoCase(submoduleName, kCompanyFileName))
    {
        // Client-manager mode keeps the company's data in the start data.
        if (!m_env.standAlone)
            return 7;
        // A company file already there is kept; the archive's is used only for a folder that isn't
        // a company folder yet.
        return IsCompanyFolder(companyFolder) ? 7 : 6;
    }
    // Names with a leading dot are refused because the staging folders are named that way.
    if (!IsSafeFolderName(submoduleName) || submoduleName[0] == '.')
    {
        WriteAppLog("Closing with an unusable name left out of the restore: " + submoduleName);
        return 7;
    }

    const std::string target = MakeFolderPath(ClosingsFolderOf(companyFolder), submoduleName);
    // "Gå till nästa bolag" passed over the rest of this company.
    if (!m_passedCompany.empty() && m_passedCompany == moduleName)
        return 7;
    // A restore of everything asks only before it replaces a closing there.
    int answer = 1;
    if (!restoreAll)
    {
        const std::string question =
            name.empty() ? FormatResPrintf(kAskRestore, submoduleName.c_str(), orgNo.c_str())
                         : FormatResPrintf(kAskRestoreWithName, submoduleName.c_str(), orgNo.c_str(), name.c_str());
        switch (AskRestoreClosing(question))
        {
        case kRestoreYes: answer = 1; break;
        case kRestoreRemaining:
            restoreAll = true;
            answer = 1;
            break;
        case kRestoreNo: answer = 2; break;
        case kRestoreNextCompany:
            m_passedCompany = moduleName;
            answer = 2;
            break;
        default: answer = 3; break;
        }
    }
    // Asked even after the user chose to restore all the rest, since it replaces existing work. A
    // folder that is there but empty is filled without asking. The box answers in the same numbers
    // as above.
    if (answer == 1 && FolderExists(target) && !IsFolderEmpty(target))
    {
        const std::string exists =
            name.empty() ? FormatResPrintf(kExists, submoduleName.c_str(), orgNo.c_str())
                         : FormatResPrintf(kExistsWithName, submoduleName.c_str(), orgNo.c_str(), name.c_str());
        answer = PMessageBoxQuestion(exists, LoadResString(kYesNoCancelButtons), 2, 3);
    }
    if (answer == 2)
        return 7;
    if (answer != 1)
    {
        // The closings read so far are in place already.
        BeforeCommitTempFiles(m_env.dataFolder);
        return 2;
    }
    // When the closing is in use or its old staging folder can't be removed, just this closing is
    // passed over and the restore goes on.
    return StartStaging(moduleName, submoduleName, target) ? 6 : 7;
}

int CBackup::AskRestoreClosing(const std::string& question)
{
    CMessageBoxRequest request;
    request.templateId = kRestoreQuestionTemplate;
    request.caption = "Återställ säkerhetskopia";
    request.text = question;
    request.buttons = {"&Ja", "Ja, återställ &resterande filer", "&Nej", "&Gå till nästa bolag", "&Avbryt återställ"};
    request.iconKind = kIconQuestion;
    request.defaultButton = 1;
    request.escapeResult = 5;
    // Stands in the order of the buttons above, so the two must be changed together: button 4
    // gives kAnswers[3], the next company. The fifth button and Escape give IDCANCEL, which ends
    // the restore.
    static constexpr int kAnswers[] = {kRestoreYes, kRestoreRemaining, kRestoreNo, kRestoreNextCompany};
    const int chosen = ShowMessageBoxRequest(request);
    return chosen >= 1 && chosen <= 4 ? kAnswers[chosen - 1] : IDCANCEL;
}

int CBackup::AskRestoreFile(const std::string&, const std::string& fileName)
{
    // A lock file of an older archive would only block the restored closing.
    const size_t cut = fileName.find_last_of("\\/");
    // Both kinds of slash are cut at, so the lock file is recognised in any subfolder. Answer 10
    // leaves the file out, 6 restores it.
    const std::string name = cut == std::string::npos ? fileName : fileName.substr(cut + 1);
    return TextEqualsNoCase(name, kLockFileName) ? 10 : 6;
}

std::string CBackup::MapRestoredFileName(const std::string& stored)
{
    // Closings restore into the layout of the current run mode.
    const std::string clientPrefix = std::string(kClientClosingsFolder) + "\\";
    // Example for closing 2023: a stored Tamrell\2023\a.dat becomes 2023\a.dat in stand-alone
    // mode, and a stored 2023\a.dat becomes Tamrell\2023\a.dat in client mode. With a staging set,
    // these go on to .2023.restore~\a.dat and Tamrell\.2023.restore~\a.dat.
    std::string name = stored;
    if (m_env.standAlone)
    {
        if (StartsWithNoCase(name, clientPrefix))
            name.erase(0, clientPrefix.size());
    }
    else
    {
        name = clientPrefix + (StartsWithNoCase(name, clientPrefix) ? name.substr(clientPrefix.size()) : name);
    }
    if (!m_staging)
        return name;
    // The closing's own files go into its staging folder.
    const std::string base = m_env.standAlone ? std::string() : clientPrefix;
    const std::string closingPrefix = base + m_staging->submodule + "\\";
    // A file outside the closing being staged keeps its mapped name and doesn't go through the
    // staging folder.
    if (!StartsWithNoCase(name, closingPrefix))
        return name;
    return base + "." + m_staging->submodule + kStagingEnd + "\\" + name.substr(closingPrefix.size());
}

void CBackup::OnSubmoduleRestored(const std::string& moduleName, const std::string& submoduleName)
{
    const auto destination = m_moduleDestinations.find(moduleName);
    if (destination == m_moduleDestinations.end())
        return;
    const std::string companyFolder = destination->second;
    // Both names are compared, so a staging is never put in place on behalf of another submodule.
    const bool staged = m_staging && m_staging->moduleName == moduleName && m_staging->submodule == submoduleName;
    std::string closingFolder;
    if (staged)
    {
        // Copied first, because CommitStaging empties m_staging and the folder is still needed for
        // marking the run mode.
        closingFolder = m_staging->target;
        // CommitStaging has told the user and noted the closing in m_failed by now, so it is
        // simply not counted.
        if (!CommitStaging())
            return;
        CountRestoredClosing(Field(moduleName, 0), submoduleName);
        // The archive may come from a program of the other run mode.
        if (m_env.markRunMode)
            m_env.markRunMode(closingFolder);
    }
    if (!m_env.standAlone)
        return;
    // The only other submodule restored is the company file, which is
    // restored only where there is none; just it is put in place (a walk of
    // the whole company folder would also rename what an earlier, broken off
    // restore left behind in other closings).
    if (!staged && TextEqualsNoCase(submoduleName, kCompanyFileName))
    {
        const std::string mark = kRestoreTempMark;
        for (const std::string& entry : file_names::ListFolderNames(companyFolder))
        {
            // The entry must be longer than the two marks together, so that a name remains between
            // them: with a mark of three characters, an entry of six would leave nothing.
            if (entry.size() <= 2 * mark.size() || !StartsWithNoCase(entry, mark) || !EndsWithNoCase(entry, mark))
                continue;
            const std::string finalName = entry.substr(mark.size(), entry.size() - 2 * mark.size());
            if (!TextEqualsNoCase(finalName, kCompanyFileName))
                continue;
            const std::string temp = CombinePath(companyFolder, entry);
            if (std::rename(temp.c_str(), CombinePath(companyFolder, finalName).c_str()) != 0)
            {
                WriteAppLog("The restored company file could not be put in place: " + temp);
                m_failed.push_back(Field(moduleName, 0) + "/" + submoduleName);
                return;
            }
        }
    }
    // An archive made in client mode has no company file, so one is written from the module name.
    // Field 3, the company form, is empty in stand-alone archives and then counts as 0.
    if (!IsCompanyFolder(companyFolder))
    {
        const std::string form = Field(moduleName, 3);
        if (!WriteCompanyFile(companyFolder, Field(moduleName, 1), form.empty() ? 0 : std::atoi(form.c_str())))
        {
            PMessageBoxWarning(FormatResPrintf(kCannotCreateDataFile, companyFolder.c_str()), LoadResString(kOk));
            return;
        }
    }
}

void CBackup::CountRestoredClosing(const std::string& orgNo, const std::string& closing)
{
    ++restoredCount;
    if (!m_env.standAlone)
        return;
    std::string lastCompany;
    std::string lastClosing;
    GetLastOpenedCompanyAndClosing(lastCompany, lastClosing);
    // The first closing restored becomes the last opened one. If the second belongs to the same
    // company, the closing is cleared and only the company stays: 12/2022 followed by 12/2023
    // leaves company 12 with no closing. Later ones change nothing.
    if (restoredCount == 1)
        SetLastOpenedCompanyAndClosing(orgNo, closing);
    else if (restoredCount == 2 && TextEqualsNoCase(orgNo, lastCompany))
        SetLastOpenedCompanyAndClosing(lastCompany, std::string());
}

// ---- Staging -------------------------------------------------------------------

bool CBackup::StartStaging(const std::string& moduleName, const std::string& submodule, const std::string& target)
{
    CStaging staging;
    staging.moduleName = moduleName;
    staging.submodule = submodule;
    staging.target = target;
    // Lies in the same parent folder as the target, so CommitStaging can swap the two by renaming,
    // which doesn't work across file systems.
    staging.staging = MakeFolderPath(GetParentFolder(WithoutSlash(target)), "." + submodule + kStagingEnd);
    // An open closing is never replaced under its owner's feet.
    if (IsRealFolder(target))
    {
        // The lock is stored in the staging and so lasts from here until the closing has been
        // swapped in or dropped.
        staging.lock = std::make_unique<CClosingFolderLock>();
        if (!staging.lock->Lock(target))
        {
            const std::string company = Field(moduleName, 0);
            PMessageBoxWarning(FormatResPrintf(kClosingInUse, submodule.c_str(), company.c_str()), LoadResString(kOk));
            return false;
        }
    }
    // Left over from an interrupted restore.
    if (!RemoveFolderTree(WithoutSlash(staging.staging)))
        return false;
    m_staging = std::move(staging);
    return true;
}

bool CBackup::CommitStaging()
{
    // Moved into a local variable, so m_staging is empty whichever way this ends, while the lock
    // on the target is held until the function returns.
    CStaging staging = std::move(*m_staging);
    m_staging.reset();
    const std::string label = Field(staging.moduleName, 0) + "/" + staging.submodule;
    // Common way out for the failures below: the unpacked files are removed and the closing goes
    // into m_failed, which makes DoBackupOrRestore answer false.
    auto fail = [&](const std::string& why) {
        WriteAppLog("Restored closing not put in place (" + why + "): " + staging.target);
        RemoveFolderTree(WithoutSlash(staging.staging));
        m_failed.push_back(label);
        PMessageBoxWarning(FormatResPrintf(kCannotPutInPlace, staging.submodule.c_str(),
                                           Field(staging.moduleName, 0).c_str()),
                           LoadResString(kOk));
        return false;
    };
    if (!IsRealFolder(staging.staging))
        CreateFolderTree(staging.staging); // a closing without files
    // The files get their final names while still in staging, so a failure here leaves the
    // existing closing as it was.
    if (!RenameAllTempFiles(staging.staging))
        return fail("renaming");
    const std::string target = WithoutSlash(staging.target);
    const std::string old = WithoutSlash(staging.staging) + ".old";
    const bool hadTarget = IsRealFolder(target);
    if (hadTarget)
    {
        // A folder can't be renamed onto one that has files in it, so what an earlier swap left
        // under this name has to go first.
        RemoveFolderTree(old);
        if (std::rename(target.c_str(), old.c_str()) != 0)
            return fail("moving the old closing aside");
    }
    // The old closing was moved aside rather than deleted, so if this second rename fails it can
    // be moved back under its own name.
    if (std::rename(WithoutSlash(staging.staging).c_str(), target.c_str()) != 0)
    {
        if (hadTarget)
            std::rename(old.c_str(), target.c_str());
        return fail("moving the restored closing in");
    }
    // The restored closing is in place by now, so an old copy that can't be removed is logged and
    // the restore still counts as done.
    if (hadTarget && !RemoveFolderTree(old))
        WriteAppLog("The replaced closing could not be removed: " + old);
    return true;
}

void CBackup::DropStaging()
{
    if (!m_staging)
        return;
    // The folder is removed before the reset, which gives up the lock on the target.
    RemoveFolderTree(WithoutSlash(m_staging->staging));
    m_staging.reset();
}

void CBackup::CleanUpAfterRestore()
{
    // Has to come before the loop: a staging folder left inside a newly made company folder would
    // keep that folder from being empty.
    DropStaging();
    for (const std::string& folder : m_createdFolders)
        RemoveEmptyFolderTree(WithoutSlash(folder));
    m_createdFolders.clear();
}
