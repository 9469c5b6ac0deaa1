/*
 * Builds the list of modules, submodules and files for a backup, finds and checks the folders its
 * volumes go to, and gives the virtual questions their default answers. The list grows at its
 * tail: AddModule sets m_filling, AddSubmodule appends to that module, and AddFiles puts files
 * into its last submodule, so the calls depend on that order. Info entries share the list with
 * ordinary modules and are told apart by name alone, which is why the lookups by number skip them.
 * Run hands over to WriteBackup or Restore, and PrepareVolumeFolder asks for a folder until one is
 * usable or the user gives up.
 */
#include "backup/archive_engine.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "backup/archive_format.h"
#include "backup/backup_texts.h"
#include "backup/file_names.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "util/value/str_wildcard.h"

using namespace archive_format;
using file_names::EndsWithNoCase;
using file_names::ListFolderNames;
using file_names::WithSlash;

CPBackup::CPBackup(int mode) : m_mode(mode)
{
    // Set here and not in Reset, which leaves the excluded names alone, so names the owner added
    // also outlive a Reset.
    m_excludedNames.push_back("TrLock.dat");
    Reset();
}

CPBackup::~CPBackup()
{
    m_archive.Abort();
    m_source.Abort();
    CloseTarget(false);
    DiscardWrittenVolumes();
}

void CPBackup::Reset()
{
    m_modules.clear();
    m_backupTime = GetClock().Now();
    // It pointed into the list just cleared and would dangle.
    m_filling = nullptr;
    m_moduleCount = 0;
    m_submoduleCount = 0;
    m_volumeFolder.clear();
    // PrepareVolumeFolder asks for m_volume + 1, so the first folder asked for after a Reset is
    // that of volume 0.
    m_volume = -1;
}

std::string CPBackup::AbortText() const
{
    return LoadResString(m_mode == kModeRestore ? backup_texts::kRestoreAborted : backup_texts::kBackupAborted);
}

// ---- Module list -------------------------------------------------------------

bool CPBackup::AddModule(const std::string& name, const std::string& folder)
{
    if (m_mode == kModeRestore)
        return false;
    // A previous module that got no files goes first, so it cannot raise the duplicate question
    // below.
    DropEmptyTail();
    for (auto it = m_modules.begin(); it != m_modules.end();) {
        if (!TextEqualsNoCase((*it)->name, name)) {
            ++it;
            continue;
        }
        WriteAppLog("Dubbla moduler: " + name);
        // Cancel (2) or No (7) refuses the new module, Yes (6) removes the earlier one of the same
        // name, and any other answer keeps both.
        const int answer = OnDuplicateModule();
        if (answer == 2 || answer == 7)
            return false;
        if (answer == 6) {
            // The pointer must be cleared before the erase destroys the module it points to.
            if (m_filling == it->get())
                m_filling = nullptr;
            it = m_modules.erase(it);
            --m_moduleCount;
        } else {
            ++it;
        }
    }
    auto module = std::make_unique<CPModuleInfo>();
    module->name = name;
    // CollectFiles joins folder and name by plain concatenation, so the slash at the end is
    // required.
    module->folder = WithSlash(folder);
    // The raw pointer stays valid while the vector grows or shifts, because each module lives in
    // its own unique_ptr; only erasing the module itself ends it.
    m_filling = module.get();
    m_modules.push_back(std::move(module));
    ++m_moduleCount;
    return true;
}

bool CPBackup::AddSubmodule(const std::string& name)
{
    if (m_mode == kModeRestore || m_filling == nullptr)
        return false;
    auto& subs = m_filling->submodules;
    // A submodule that received no files is dropped when the next one starts, and before the names
    // are compared.
    while (!subs.empty() && subs.back()->files.empty())
        subs.pop_back();
    for (auto it = subs.begin(); it != subs.end();) {
        if (!TextEqualsNoCase((*it)->name, name)) {
            ++it;
            continue;
        }
        WriteAppLog("Dubbla submoduler: " + name);
        // The answers work as in AddModule: 2 or 7 refuses the new submodule, 6 replaces the
        // earlier one, anything else keeps both under one name.
        const int answer = OnDuplicateSubmodule();
        if (answer == 2 || answer == 7)
            return false;
        it = answer == 6 ? subs.erase(it) : it + 1;
    }
    auto sub = std::make_unique<CPSubmoduleInfo>();
    sub->name = name;
    subs.push_back(std::move(sub));
    ++m_submoduleCount;
    return true;
}

// True means that the pattern was taken, not that a file matched it. The second argument has no
// effect.
bool CPBackup::AddFiles(const std::string& pattern, int)
{
    if (m_mode == kModeRestore || m_filling == nullptr)
        return false;
    const auto cut = pattern.rfind('/');
    const std::string relative = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    const std::string mask = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    CollectFiles(m_filling->folder + relative, relative, mask.empty() ? "*" : mask);
    return true;
}

bool CPBackup::IsExcludedName(const std::string& name) const
{
    return std::any_of(m_excludedNames.begin(), m_excludedNames.end(),
                       [&](const std::string& excluded) { return TextEqualsNoCase(name, excluded); });
}

void CPBackup::CollectFiles(const std::string& folder, const std::string& relativeFolder, const std::string& mask)
{
    for (const auto& name : ListFolderNames(folder)) {
        const std::string path = folder + name;
        struct stat st {};
        // Links are never followed: they could lead out of the module's folder.
        if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        if (!MatchWildcard(name, mask, false))
            continue;
        if (S_ISDIR(st.st_mode)) {
            CollectFiles(path + "/", relativeFolder + name + "/", mask);
            continue;
        }
        if (!S_ISREG(st.st_mode))
            continue;
        // Collecting also tidies the source folder: a leftover temporary file that matches the
        // mask is deleted, and it stays out of the list even if the deletion fails.
        if (EndsWithNoCase(name, kTempMark)) {
            // Left by an interrupted restore.
            ::chmod(path.c_str(), st.st_mode | S_IWUSR);
            ::unlink(path.c_str());
            continue;
        }
        if (IsExcludedName(name))
            continue;
        // Files added without an AddSubmodule call go into a submodule with an empty name, so
        // back() below has an element to return.
        if (m_filling->submodules.empty())
            AddSubmodule(std::string());
        auto file = std::make_unique<CPFileInfo>();
        // The stored name is relative to the module's folder, for example "Sub/a.dat", so a
        // restore can place the file below another folder.
        file->name = relativeFolder + name;
        file->size = static_cast<uint64_t>(st.st_size);
        m_filling->submodules.back()->files.push_back(std::move(file));
    }
}

// Trims empty submodules from the end of the module being filled, then the module itself if none
// is left. After that m_filling is null, and AddSubmodule and AddFiles refuse until the next
// AddModule.
void CPBackup::DropEmptyTail()
{
    if (m_filling == nullptr)
        return;
    auto& subs = m_filling->submodules;
    while (!subs.empty() && subs.back()->files.empty())
        subs.pop_back();
    // An info entry carries its data in its name and has no submodules, so being empty is no
    // reason to drop it.
    if (subs.empty() && !IsInfoModuleName(m_filling->name)) {
        auto it = std::find_if(m_modules.begin(), m_modules.end(),
                               [&](const auto& m) { return m.get() == m_filling; });
        if (it != m_modules.end()) {
            m_modules.erase(it);
            --m_moduleCount;
        }
        m_filling = nullptr;
    }
}

bool CPBackup::SetInfo(const std::string& key, const std::string& value)
{
    if (m_mode == kModeRestore)
        return false;
    // Key and value are packed into the name of a module, with tabs between the fields. Setting a
    // key again, in any letter case, renames its entry in place; a new key goes to the front of
    // the list, ahead of the ordinary modules.
    const std::string name = MakeInfoModuleName(key, value);
    for (auto& module : m_modules) {
        if (IsInfoModuleName(module->name) && TextEqualsNoCase(GetDelimitedField(module->name, 1, '\t'), key)) {
            module->name = name;
            return true;
        }
    }
    auto module = std::make_unique<CPModuleInfo>();
    module->name = name;
    m_modules.insert(m_modules.begin(), std::move(module));
    ++m_moduleCount;
    return true;
}

std::string CPBackup::GetInfo(const std::string& key) const
{
    for (const auto& module : m_modules) {
        if (!IsInfoModuleName(module->name) || !TextEqualsNoCase(GetDelimitedField(module->name, 1, '\t'), key))
            continue;
        const auto first = module->name.find('\t');
        const auto second = module->name.find('\t', first + 1);
        // The value is everything after the second tab, so a value that holds tabs itself comes
        // back whole.
        return second == std::string::npos ? std::string() : module->name.substr(second + 1);
    }
    return {};
}

// ---- Module cursor -----------------------------------------------------------

CPModuleInfo* CPBackup::NextNonInfoModule(std::size_t& position) const
{
    while (position < m_modules.size()) {
        CPModuleInfo* module = m_modules[position++].get();
        if (!IsInfoModuleName(module->name))
            return module;
    }
    return nullptr;
}

CPModuleInfo* CPBackup::NextInfoModule(std::size_t& position) const
{
    while (position < m_modules.size()) {
        CPModuleInfo* module = m_modules[position++].get();
        if (IsInfoModuleName(module->name))
            return module;
    }
    return nullptr;
}

std::string CPBackup::GetModuleName(int i) const
{
    if (m_mode != kModeRestore || i < 0)
        return {};
    int n = 0;
    for (const auto& module : m_modules) {
        if (IsInfoModuleName(module->name))
            continue;
        // Only ordinary modules are counted: in a list of one info entry, A and B, index 0 is A
        // and index 1 is B.
        if (n++ == i)
            return module->name;
    }
    return {};
}

bool CPBackup::SetModuleDestination(int i, const std::string& folder)
{
    if (m_mode != kModeRestore || i < 0)
        return false;
    int n = 0;
    for (auto& module : m_modules) {
        if (IsInfoModuleName(module->name))
            continue;
        // Counts in the same way as GetModuleName, so an index that gave a name there selects the
        // same module here.
        if (n++ == i) {
            module->folder = WithSlash(folder);
            module->selected = 1;
            return true;
        }
    }
    return false;
}

// ---- Run -----------------------------------------------------------------------

bool CPBackup::Run(const std::string& folder)
{
    // Only a restore uses the folder argument; a backup gets its folders from GetVolumeFolder.
    if (m_mode == kModeRestore)
        return Restore(folder);
    const bool ok = WriteBackup();
    if (ok && m_mode == kModeMail) {
        // If the user declines, nothing is sent and no warning appears. The volume is deleted
        // below in either case, so an override of SendMailRequest must be done with the file when
        // it returns.
        if (ConfirmSendMail() == 1 && SendMailRequest(GetMailRequest()) == 2)
            ShowWarningBoxRes(backup_texts::kNoMailProgram);
        const std::string path = WithSlash(m_volumeFolder) + GetVolumeFileName();
        ::chmod(path.c_str(), 0644);
        ::unlink(path.c_str());
    }
    return ok;
}

// ---- Volume folders ------------------------------------------------------------

bool CPBackup::PrepareVolumeFolder(std::string& folder)
{
    // An unusable folder leads to a new question, and only an empty answer ends the loop with
    // false. An override of GetVolumeFolder therefore needs a way to return an empty string.
    for (;;) {
        folder = GetVolumeFolder(m_volume + 1);
        if (folder.empty())
            return false;
        folder = WithSlash(folder);
        std::string partial;
        // Creates the path level by level: "/a/b/" makes "/a/" and then "/a/b/", while the root
        // alone is skipped. Failures are ignored because a level that already exists fails too;
        // the stat below decides.
        for (std::size_t i = 0; i < folder.size(); ++i) {
            partial.push_back(folder[i]);
            if (folder[i] == '/' && partial.size() > 1)
                ::mkdir(partial.c_str(), 0777);
        }
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            OnFolderMissing(folder);
            continue;
        }
        // A restore only reads from the folder, so it may be write-protected.
        if (m_mode != kModeRestore && IsWriteProtected(folder))
            continue;
        return true;
    }
}

bool CPBackup::IsWriteProtected(const std::string& folder)
{
    const std::string probe = WithSlash(folder) + "~T~R~V~X.~~~";
    // O_EXCL ensures that the file removed below is one this call created, never one that was
    // there before.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    // The user is told here, so PrepareVolumeFolder can simply ask again.
    OnWriteProtected(folder);
    return true;
}

std::vector<std::string> CPBackup::FindVolumeFiles(const std::string& folder)
{
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return found;
    const std::string base = GetBaseName();
    const std::string ext = "." + GetExtension();
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The length test keeps base and extension from overlapping: with base "QX" and extension
        // "abc" the shortest match is "QX.abc". What stands between them is not checked.
        if (name.size() >= base.size() + ext.size() && TextEqualsNoCase(name.substr(0, base.size()), base) &&
            EndsWithNoCase(name, ext))
            found.push_back(name);
    }
    ::closedir(dir);
    // The folder is read in no fixed order. Sorting goes by text, not by number, so "QX10.abc"
    // comes before "QX2.abc".
    std::sort(found.begin(), found.end());
    return found;
}

bool CPBackup::VolumePresent(int volume, const std::string& folder)
{
    const std::string ext = "." + GetExtension();
    for (const auto& name : FindVolumeFiles(folder)) {
        // FindVolumeFiles has made sure that the name ends in the extension, so the subtraction
        // cannot wrap. "QX3.abc" is cut to "QX3" and counts as volume 3.
        if (GetVolumeNumber(name.substr(0, name.size() - ext.size())) == volume)
            return true;
    }
    return false;
}

uint64_t CPBackup::GetFreeSpace(const std::string& folder)
{
    struct statvfs fs {};
    if (folder.empty() || ::statvfs(folder.c_str(), &fs) != 0)
        return std::numeric_limits<uint64_t>::max();
    // Widened before multiplying so that large disks do not overflow: 1000 free blocks of 4096
    // bytes give 4,096,000.
    return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
}

// ---- Base behaviour of the virtual operations -----------------------------------

int CPBackup::BeforeCommitTempFiles(const std::string&) { return 1; }
bool CPBackup::ShouldEmptyModuleFolder(const CPModuleInfo&) { return false; }

std::string CPBackup::GetVolumeFolder(int volume)
{
    // Volume -1 asks for the last disk, any other for its number. Cancel gives an empty folder,
    // which PrepareVolumeFolder takes as giving up; an unset m_mediaFolder has the same effect.
    const std::string text = volume == -1 ? LoadResString(backup_texts::kInsertLastDisk)
                                          : FormatResPrintf(backup_texts::kInsertDisk, volume);
    return AskQuestionBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK ? m_mediaFolder : std::string();
}

std::string CPBackup::GetVolumeFolderRetry(int volume) { return GetVolumeFolder(volume); }

int CPBackup::OnDuplicateModule()
{
    ShowWarningBoxRes(backup_texts::kDuplicateModule);
    // Yes makes AddModule replace the earlier module, so without an override the user is informed
    // but has no choice.
    return 6;
}

int CPBackup::OnDuplicateSubmodule()
{
    ShowWarningBoxRes(backup_texts::kDuplicateModule);
    return 6;
}

// The base versions of the write, read, open and memory errors offer no retry: they show the
// reason with the abort text and answer Abort.
int CPBackup::OnWriteError()
{
    ShowWarningBox(FormatResPrintf(backup_texts::kWriteError, AbortText().c_str()));
    return 3;
}

int CPBackup::OnReadError(int)
{
    ShowWarningBox(FormatResPrintf(backup_texts::kReadError, AbortText().c_str()));
    return 3;
}

int CPBackup::OnOpenError(const std::string&)
{
    ShowWarningBox(FormatResPrintf(backup_texts::kOpenError, AbortText().c_str()));
    return 3;
}

int CPBackup::OnFolderMissing(const std::string& folder)
{
    ShowWarningBox(FormatResPrintf(backup_texts::kFolderMissing, folder.c_str()));
    return 6;
}

int CPBackup::OnOutOfMemory()
{
    ShowWarningBox(FormatResPrintf(backup_texts::kOutOfMemory, AbortText().c_str()));
    return 3;
}

void CPBackup::OnWriteProtected(const std::string&) { ShowWarningBoxRes(backup_texts::kWriteProtected); }
int CPBackup::AskRestoreFile(const std::string&, const std::string&) { return 6; }

std::string CPBackup::GetMailRequest()
{
    // The path starts at offset 5, after five bytes of value 1, and an override of SendMailRequest
    // has to read it from there.
    std::string request(5, '\1');
    request += WithSlash(m_volumeFolder) + GetVolumeFileName();
    return request;
}

int CPBackup::ConfirmSendMail() { return 1; }
void CPBackup::OnWrongBackupType(int) { ShowWarningBoxRes(backup_texts::kWrongBackupType); }
void CPBackup::OnNewerVersion(int) { ShowWarningBoxRes(backup_texts::kNewerVersion); }
int CPBackup::OnModuleFolderMissing(const std::string&) { return 7; }
int CPBackup::AskRestoreSubmodule(const std::string&, const std::string&) { return 6; }
void CPBackup::OnCancelled() { ShowWarningBox(AbortText()); }

void CPBackup::OnFinished()
{
    if (m_mode == kModeRestore) {
        ShowInfoBoxRes(backup_texts::kRestoreDone);
        return;
    }
    // Mail mode has no folder worth showing, since Run deletes the volume after the mail step.
    if (m_mode == kModeMail || m_volumeFolder.empty()) {
        ShowInfoBoxRes(backup_texts::kBackupDone);
        return;
    }
    if (PMessageBoxQuestion(LoadResString(backup_texts::kBackupDone), LoadResString(backup_texts::kDoneButtons)) == 2)
        OpenFolder(m_volumeFolder);
}

int CPBackup::OnProgress(const std::string&, const std::string&, const std::string&, const std::string&, uint64_t,
                         uint64_t)
{
    return 1;
}

std::string CPBackup::GetAuxText1() { return {}; }
std::string CPBackup::GetAuxText2() { return {}; }

std::string CPBackup::GetVolumeFileName()
{
    // With base name "QX", volume 0 and extension "abc" this gives "QX0.abc". VolumePresent
    // searches by GetBaseName, GetExtension and GetVolumeNumber, so an override must keep to a
    // pattern that those recognise.
    return m_baseName + std::to_string(m_volume) + "." + GetExtension();
}

std::string CPBackup::GetExtension() { return LoadResString(backup_texts::kExtension); }
bool CPBackup::PrepareDestination(const std::string&) { return true; }
std::string CPBackup::MapRestoredFileName(const std::string& name) { return name; }
void CPBackup::OnSubmoduleRestored(const std::string&, const std::string&) {}
bool CPBackup::BeforeSubmoduleWrite(const std::string&, const std::string&) { return true; }
bool CPBackup::AcceptSignature(int, int) { return false; }
std::string CPBackup::GetBaseName() { return m_baseName; }

// Reads the digits that follow the base name and stops at the first other character: "QX12" gives
// 12 and "QX3a" gives 3. A title no longer than the base gives 0. Only the length of the base
// counts here, so the caller must have matched its text.
int CPBackup::GetVolumeNumber(const std::string& fileTitle)
{
    const std::string base = GetBaseName();
    if (fileTitle.size() <= base.size())
        return 0;
    int number = 0;
    for (std::size_t i = base.size(); i < fileTitle.size(); ++i) {
        const char c = fileTitle[i];
        // The limit is tested before each digit is added, so the largest result is 100000 * 10 + 9
        // = 1,000,009, which fits an int.
        if (c < '0' || c > '9' || number > 100000)
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool CPBackup::UsesNumberedVolumes() { return true; }
// Answers that no mail program started, so Run shows its warning in mail mode unless a subclass
// does the sending.
int CPBackup::SendMailRequest(const std::string&) { return 2; }
void CPBackup::OpenFolder(const std::string&) {}

void CPBackup::OnRefusedFileName(const std::string& name)
{
    ShowWarningBox(FormatPrintf(backup_texts::kRefusedName, name.c_str()) + "\n" + AbortText());
}
bool CPBackup::ReadSourceTimes(const std::string& path, CFileTimes& times) { return GetFileTimes(path, times); }
