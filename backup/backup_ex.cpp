/*
 * Lets the user choose a backup archive and then answers the engine's questions about a volume:
 * its folder, file name, number and destination. SelectArchive settles backupFolder and baseName,
 * and the overrides work from these two, so it belongs before the volumes are handled.
 * VolumeFileNameFor builds the names, and GetVolumeNumber reads the number back out of a title.
 * m_agreedOverwrite carries the choice into PrepareDestination, so the same file is not asked
 * about twice. An empty folder from GetVolumeFolder means that the user declined.
 */
#include "backup/backup_ex.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "backup/backup_texts.h"
#include "backup/file_names.h"
#include "util/file/file_dialog.h"
#include "util/file/ini_file.h"
#include "util/file/key_state.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

using file_names::WithSlash;

namespace {

// Texts of the archive choice and the volume checks.
constexpr const char* kFilterFormat = "Säkerhetskopior (*.%s)|*.%s||";
constexpr const char* kOpenTitle = "Välj säkerhetskopia att återställa";
constexpr const char* kSaveTitle = "Välj namn och katalog för säkerhetskopian";
constexpr const char* kFileNotFound = "Hittar ej filen '%s'";
constexpr const char* kHashNotAllowed = "Tecknet '#' är inte tillåtet i filnamnet.";
constexpr const char* kNameNotAllowed = "Filnamnet %s är inte tillåtet. Välj ett annat.";
constexpr const char* kNoRoom = "Utrymme saknas för säkerhetskopian. Frigör mer utrymme eller sätt i en ny disk.";
constexpr const char* kEarlierBackups =
    "Katalogen %s innehåller tidigare säkerhetskopior från %s. Ska dessa tas bort innan den nya säkerhetskopian "
    "skapas?";
constexpr const char* kCannotDelete = "Filen '%s' kunde inte tas bort.";
constexpr const char* kReplaceFile = "Filen '%s' finns redan. Ska den ersättas?";

constexpr const char* kSettingsSection = "TRVX Tamrell";
constexpr const char* kSettingsFile = "TAMRELL.INI";

// lstat looks at the entry itself, so a link whose target is gone still counts as existing and
// still occupies the name.
bool FileExistsNoFollow(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A failed unlink still counts as success when lstat no longer finds the entry, for example
// because something else removed it first.
bool DeleteFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 || !FileExistsNoFollow(path);
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

CPBackupEx::CPBackupEx(int mode) : CPBackup(mode) {}
CPBackupEx::~CPBackupEx() = default;

std::string CPBackupEx::GetFileFilter()
{
    const std::string ext = GetExtension();
    // The extension fills both places, the label and the pattern: "PBU" gives "Säkerhetskopior
    // (*.PBU)|*.PBU||".
    return FormatPrintf(kFilterFormat, ext.c_str(), ext.c_str());
}

std::string CPBackupEx::GetOpenTitle() { return kOpenTitle; }
std::string CPBackupEx::GetSaveTitle() { return kSaveTitle; }

std::string CPBackupEx::GetDefaultName()
{
    CPDate today;
    today.SetToday();
    return FormatArgs("%s %D", LoadResString(backup_texts::kProgramTitle), today);
}

std::string CPBackupEx::ReadBackupPathSetting()
{
    return GetIniString(kSettingsSection, "BackupPath", "", kSettingsFile);
}

void CPBackupEx::WriteBackupPathSetting(const std::string& path)
{
    IniWriteString(kSettingsSection, "BackupPath", path.c_str(), kSettingsFile);
}

namespace {

// The first character of a sysfs attribute file; 0 when there is none.
char FirstCharOf(const std::string& path)
{
    std::ifstream in(path);
    char c = 0;
    return in.get(c) ? c : 0;
}

bool FileExists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

// The absolute form of a folder, with a trailing '/'; the nearest existing
// folder above it when it does not exist.
std::string ExistingFolder(const std::string& folder)
{
    // Climbs one folder per pass until realpath succeeds. With only /mnt/usb present,
    // "/mnt/usb/new/sub/" is cut to "/mnt/usb/new", then to "/mnt/usb", and the answer is
    // "/mnt/usb/". A relative name with no '/' left falls back to ".", the current folder.
    std::string path = folder.empty() ? std::string(".") : folder;
    for (;;) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr)
            return WithSlash(resolved);
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        const size_t cut = path.rfind('/');
        if (cut == std::string::npos)
            path = ".";
        else
            path = cut == 0 ? std::string("/") : path.substr(0, cut);
    }
}

} // namespace

bool IsOnRemovableMedium(const std::string& folder, const std::string& sysfsRoot,
                         const std::vector<std::string>& mediaFolders)
{
    const std::string existing = ExistingFolder(folder);
    if (existing.empty())
        return false;
    // Both sides end in '/', so the comparison stops at a folder boundary: "/media/u1" matches
    // "/media/u1/disk/" but not "/media/u10/".
    for (const std::string& media : mediaFolders)
        if (!media.empty() && existing.compare(0, WithSlash(media).size(), WithSlash(media)) == 0)
            return true;
    struct stat st{};
    if (::stat(existing.c_str(), &st) != 0)
        return false;
    // /sys/dev/block/<major>:<minor> leads to the device of the file system.
    const std::string link = sysfsRoot + "/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                             std::to_string(minor(st.st_dev));
    char device[PATH_MAX];
    if (::realpath(link.c_str(), device) == nullptr)
        return false; // no block device (tmpfs, network and overlay file systems)
    const std::string dir = device;
    // A whole disk has its own "removable" attribute. A partition has "partition" instead, and the
    // flag sits in the folder above: for .../block/sdb/sdb1 it is read from .../block/sdb.
    if (FileExists(dir + "/removable"))
        return FirstCharOf(dir + "/removable") == '1';
    if (FileExists(dir + "/partition"))
        return FirstCharOf(dir + "/../removable") == '1';
    return false;
}

std::vector<std::string> UserMediaFolders()
{
    const passwd* user = ::getpwuid(::geteuid());
    // Without a user name the paths would become "/media//" and "/run/media//", so the list stays
    // empty and the sysfs flag alone decides.
    if (user == nullptr || user->pw_name == nullptr || *user->pw_name == '\0')
        return {};
    const std::string name = user->pw_name;
    return {"/media/" + name + "/", "/run/media/" + name + "/"};
}

bool CPBackupEx::IsRemovableMedium(const std::string& folder)
{
    return IsOnRemovableMedium(folder, "/sys", UserMediaFolders());
}

bool CPBackupEx::AreRescueKeysDown() { return AreShiftAndCtrlDown(); }

// folder and fileName prefill the dialog, so they must be set before the call. A missing presenter
// is answered like a cancel, and path is written only when 1 is returned.
int CPBackupEx::ShowArchiveFileDialog(std::string& path)
{
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (presenter == nullptr)
        return 2;
    const bool open = m_mode == kModeRestore;
    CFileDialogRequest request = MakeFileDialogRequest(open, "*." + GetExtension(), CTextOrId(fileName),
                                                       GetFileFilter(), folder);
    request.caption = open ? GetOpenTitle() : GetSaveTitle();
    if (!presenter->ChooseFile(request))
        return 2;
    path = request.path;
    return 1;
}

bool CPBackupEx::IsAllowedName(const std::string& name) const
{
    // A trailing space is refused directly, so trimming matters for leading spaces: "  .." is
    // caught as well as "..".
    const std::string trimmed = Trim(name);
    if (name.empty() || name.back() == ' ' || trimmed == "." || trimmed == "..")
        return false;
    if (name.find_first_of("<>:\"/\\|*?\t\r\n") != std::string::npos)
        return false;
    // The engine's own base name is reserved, because VolumeFileNameFor numbers it without '#'. An
    // archive with that name would get the other naming scheme, and its first volume would not
    // match m_agreedOverwrite.
    return !TextEqualsNoCase(name, m_baseName);
}

// Shows the dialog until a choice passes the checks or the user cancels. A refused choice leaves
// its folder and name in the members, so the next dialog opens with them. backupFolder and
// baseName change only once a choice is accepted, so a cancel leaves them as they were.
bool CPBackupEx::SelectArchive()
{
    folder = WithSlash(!backupFolder.empty() ? backupFolder : ReadBackupPathSetting());
    fileName = m_mode == kModeRestore ? std::string() : (!baseName.empty() ? baseName : GetDefaultName());
    const std::string ext = GetExtension();
    for (;;) {
        std::string path;
        if (ShowArchiveFileDialog(path) != 1)
            return false;
        const auto slash = path.rfind('/');
        folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        std::string chosenExt;
        const auto dot = name.rfind('.');
        // Only the archive extension is cut off, so "Bok 1.2" keeps its ".2". The chosen spelling
        // is kept in chosenExt because file names here can differ by case: "Bok.pbu" must be
        // looked up as "pbu", not "PBU".
        if (dot != std::string::npos && TextEqualsNoCase(name.substr(dot + 1), ext)) {
            chosenExt = name.substr(dot + 1);
            name.resize(dot);
        }
        fileName = name;

        if (m_mode == kModeRestore) {
            const std::string volumePath = folder + fileName + "." + (chosenExt.empty() ? ext : chosenExt);
            if (!FileExistsNoFollow(volumePath)) {
                ShowWarningBox(FormatPrintf(kFileNotFound, volumePath.c_str()));
                continue;
            }
            if (!ProbeVolumeSafe(volumePath, true))
                continue;
            // Any volume may be picked, and the base name is worked out from it. "Bok#3" gives
            // "Bok"; with m_baseName "QX", "QX12" gives "QX", while "QX0" and "QXa" are ordinary
            // names and stay whole. The size test ensures at least one digit for stoll, and the
            // cut to nine digits keeps the value in range.
            const auto hash = fileName.find('#');
            if (hash != std::string::npos) {
                baseName = fileName.substr(0, hash);
            } else if (fileName.size() > m_baseName.size() &&
                       TextEqualsNoCase(fileName.substr(0, m_baseName.size()), m_baseName) &&
                       std::all_of(fileName.begin() + static_cast<long>(m_baseName.size()), fileName.end(),
                                   [](char c) { return c >= '0' && c <= '9'; }) &&
                       std::stoll(fileName.substr(m_baseName.size()).substr(0, 9)) > 0) {
                baseName = m_baseName;
            } else {
                baseName = fileName;
            }
            fileName = baseName;
            break;
        }

        // '#' separates the base name from the volume number. An archive called "Bok#2" would be
        // taken for volume 2 of "Bok" at restore.
        if (fileName.find('#') != std::string::npos) {
            ShowWarningBox(kHashNotAllowed);
            continue;
        }
        if (!IsAllowedName(fileName)) {
            ShowWarningBox(FormatPrintf(kNameNotAllowed, fileName.c_str()));
            continue;
        }
        if (IsWriteProtected(folder))
            continue;
        // The existing archive is replaced only once the new one is complete.
        m_agreedOverwrite = folder + fileName + "." + ext;
        break;
    }
    backupFolder = folder;
    if (m_mode != kModeRestore)
        baseName = fileName;
    // Only an ordinary backup updates the remembered folder; restoring or mailing leaves the
    // setting alone.
    if (m_mode == kModeBackup)
        WriteBackupPathSetting(folder);
    SetSequential(AreRescueKeysDown());
    return true;
}

std::string CPBackupEx::VolumeFileNameFor(int volume)
{
    const std::string ext = GetExtension();
    // Mailing can run without a chosen archive, and the dated default name then stands in for the
    // empty base name.
    if (baseName.empty() && m_mode == kModeMail)
        return GetDefaultName() + "." + ext;
    if (TextEqualsNoCase(baseName, m_baseName))
        return baseName + std::to_string(volume) + "." + ext;
    if (volume == 1)
        return baseName + "." + ext;
    return baseName + "#" + std::to_string(volume) + "." + ext;
}

std::string CPBackupEx::GetVolumeFileName() { return VolumeFileNameFor(m_volume); }
std::string CPBackupEx::GetBaseName() { return baseName; }

// The reverse of VolumeFileNameFor, for a title without extension; 0 means that it holds no volume
// number. With baseName "Bok", "Bok" gives 1 and "Bok#12" gives 12. With the engine's own name
// "QX", "QX3" gives 3.
int CPBackupEx::GetVolumeNumber(const std::string& title)
{
    if (TextEqualsNoCase(title, baseName))
        return 1;
    const auto hash = title.find('#');
    std::string digits;
    if (hash == std::string::npos) {
        if (!TextEqualsNoCase(baseName, m_baseName) || title.size() <= baseName.size())
            return 0;
        digits = title.substr(baseName.size());
    } else {
        digits = title.substr(hash + 1);
    }
    // At most nine digits are accepted, so the largest value, 999999999, fits an int and stoi
    // cannot throw.
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return 0;
    return std::stoi(digits);
}

// Volume -1 stands for the last disk, whose number is not known. OK returns the unchanged
// backupFolder, as the new disk is expected at the same place; any other answer returns an empty
// text.
std::string CPBackupEx::Prompt(int volume)
{
    const std::string text = volume == -1 ? LoadResString(backup_texts::kInsertLastDisk)
                                          : FormatResPrintf(backup_texts::kInsertDisk, volume);
    return AskQuestionBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK ? backupFolder : std::string();
}

std::string CPBackupEx::NoRoomQuestion()
{
    return AskQuestionBox(kNoRoom, MB_OKCANCEL | MB_ICONQUESTION) == IDOK ? backupFolder : std::string();
}

std::string CPBackupEx::GetVolumeFolder(int volume)
{
    const bool removable = IsRemovableMedium(backupFolder);
    if (m_mode == kModeRestore) {
        // The first request for a volume is answered without a question, since the right disk may
        // already be in place. A second request in a row for the same volume means that it was not
        // accepted, so the user is prompted.
        if (volume != volumeAsked) {
            volumeAsked = volume;
            return backupFolder;
        }
        return Prompt(volume);
    }
    // When writing to a removable medium, only the first request for volume 1 passes silently.
    // Later volumes prompt for a new disk each time.
    if (volume != volumeAsked && removable && volume == 1) {
        volumeAsked = 1;
        return backupFolder;
    }
    if (removable)
        return Prompt(volume);
    // Asked again for the first volume (its file may not be replaced): the
    // user decides, so the request cannot go round without end.
    if (volume == 1 && !m_firstVolumeGiven) {
        m_firstVolumeGiven = true;
        return backupFolder;
    }
    // On a fixed medium there is no disk to change, so a request for volume 2 or later leads
    // straight to the question about room.
    return NoRoomQuestion();
}

bool CPBackupEx::PrepareDestination(const std::string& destination)
{
    const std::string dir = WithSlash(destination);
    const std::string ext = "." + GetExtension();
    if (IsRemovableMedium(dir)) {
        std::vector<std::string> names;
        // The names are gathered before anything is deleted, because readdir does not promise what
        // it returns for entries removed during the walk. Sorting them replaces the arbitrary
        // folder order with a fixed one.
        if (DIR* d = ::opendir(dir.c_str())) {
            while (dirent* entry = ::readdir(d)) {
                const std::string name = entry->d_name;
                if (name.size() > ext.size() && TextEqualsNoCase(name.substr(name.size() - ext.size()), ext))
                    names.push_back(name);
            }
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        bool asked = false;
        for (const auto& name : names) {
            // A matching extension is not enough: a file that the probe does not accept as a
            // volume is left alone and does not trigger the question.
            if (!ProbeVolumeSafe(dir + name, false))
                continue;
            // One question covers all the files. No keeps them and goes on with the backup, while
            // a file that cannot be deleted ends the preparation, with those before it already
            // gone.
            if (!asked) {
                asked = true;
                const std::string question = FormatPrintf(kEarlierBackups, dir.c_str(),
                                                          LoadResString(backup_texts::kProgramTitle).c_str());
                if (AskQuestionBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
                    break;
            }
            if (!DeleteFile(dir + name)) {
                ShowWarningBox(FormatPrintf(kCannotDelete, (dir + name).c_str()));
                return false;
            }
        }
    }
    // m_volume still counts the volume before the one prepared here. At 0 this is the first
    // volume, "Bok.PBU", which was agreed in the dialog; at 1 it is "Bok#2.PBU", which gets its
    // own question if it exists.
    const std::string next = dir + VolumeFileNameFor(m_volume + 1);
    if (FileExistsNoFollow(next) && next != m_agreedOverwrite) {
        // Replaced when the whole archive is written; until then it stays.
        if (AskQuestionBox(FormatPrintf(kReplaceFile, next.c_str()), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    return true;
}

bool CPBackupEx::ProbeVolumeSafe(const std::string& path, bool reportWrongType)
{
    try {
        return ProbeVolume(path, reportWrongType);
    } catch (const CBackupFileError&) {
        // Only CBackupFileError ends here, so SelectArchive can show the dialog again and
        // PrepareDestination can skip the file; other exceptions pass through to the caller.
        OnReadError(0);
        return false;
    }
}
