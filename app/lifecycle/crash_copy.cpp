/*
 * Keeps a spare copy of a closing's data folder and swaps it in when the data cannot be read. The
 * flows hold no state of their own: what has been done so far shows only in which folders exist,
 * and the folder steps go through ICrashCopyFolders. SaveLastOpenedCopy belongs after a good open
 * and OfferCrashCopy after a failed one. When the offer returns true, the caller reads the data
 * again and must then call FinishCrashCopy with the outcome, since the failed data stays parked
 * until that call.
 */
#include "app/lifecycle/crash_copy.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"

namespace
{
class CFileSystemFolders : public ICrashCopyFolders
{
public:
    bool Exists(const std::string& folder) override { return FolderExists(folder); }
    bool IsEmpty(const std::string& folder) override { return IsFolderEmpty(folder); }
    bool Create(const std::string& folder) override { return CreateFolderTree(folder); }
    bool Copy(const std::string& source, const std::string& target) override
    {
        // The folder functions return 0 for success, which is turned into true here.
        return CopyFolderTree(source, target, true, true) == 0;
    }
    bool Move(const std::string& source, const std::string& target) override
    {
        return CreateFolderTree(target) && MoveFolderTree(source, target) == 0;
    }
    // A folder that is not there counts as removed, so the flows can call this without testing
    // first.
    bool Remove(const std::string& folder) override { return !FolderExists(folder) || RemoveFolderTree(folder); }
    std::time_t NewestFileTime(const std::string& folder) override
    {
        std::time_t newest = 0;
        std::error_code error;
        // With the error code a folder that cannot be listed gives an empty loop and the result 0
        // instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        {
            if (!entry.is_regular_file(error))
                continue;
            const auto written = entry.last_write_time(error);
            if (error)
                continue;
            // File times run on a clock of their own, so the age of the file is measured against
            // that clock's present and then added to the system clock's present.
            const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
            const std::time_t time = std::chrono::system_clock::to_time_t(system);
            if (time > newest)
                newest = time;
        }
        return newest;
    }
    std::time_t Now() override { return std::time(nullptr); }
};

std::string Join(const std::string& folder, const std::string& name)
{
    std::string path = folder;
    AddTrailingSlash(path);
    return path + name;
}

// True, after the first link among the folders is named, when one of them
// is a link: nothing of the crash copy is then copied, moved or removed.
bool RefusesLinkedFolder(ICrashCopyFolders& folders, std::initializer_list<std::string> paths)
{
    // Callers pass the folders before their first step, so a refusal comes while nothing has been
    // touched.
    for (const std::string& path : paths)
    {
        if (folders.IsLink(path))
        {
            ShowWarningBox(LinkRefusalText(path));
            return true;
        }
    }
    return false;
}

std::tm Local(std::time_t time)
{
    std::tm local{};
    // The _r form fills the caller's own struct, where plain localtime would share one static
    // buffer.
    localtime_r(&time, &local);
    return local;
}
} // namespace

bool ICrashCopyFolders::IsLink(const std::string& path)
{
    // Not pure in the interface: an implementation that does not override it, such as
    // CFileSystemFolders, asks the file system.
    return IsSymbolicLink(path);
}

ICrashCopyFolders& GetFileSystemCrashCopyFolders()
{
    static CFileSystemFolders folders;
    return folders;
}

namespace crashcopy
{
std::string StampName(std::time_t time)
{
    const std::tm t = Local(time);
    char text[80]; // room for any int the fields hold
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 2024-03. The fixed widths
    // make the names sort in order of time.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string CopyTimeText(std::time_t time)
{
    const std::tm t = Local(time);
    char text[40];
    // The hour has no leading zero but the minute has: five past nine reads "kl. 9.05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d kl. %d.%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min);
    return text;
}

bool SaveLastOpenedCopy(const std::string& closingFolder, ICrashCopyFolders& folders)
{
    if (closingFolder.empty())
        return false;
    const std::string bin = Join(closingFolder, kBin);
    const std::string copy = Join(closingFolder, kLastOpened);
    const std::string old = Join(closingFolder, kLastOpenedOld);
    if (RefusesLinkedFolder(folders, {copy, old}))
        return false;
    // On the first save there is no previous copy, and the flow goes straight to making the new
    // one.
    if (folders.Exists(copy))
        folders.Move(copy, old);
    if (folders.Create(copy) && folders.Copy(bin, copy))
    {
        // The previous copy goes only now that the new one is complete; until here it is what the
        // failure path below falls back on.
        folders.Remove(old);
        return true;
    }
    // The previous copy comes back; when it cannot, both stay as they are.
    if (folders.Exists(old) && folders.Remove(copy) && folders.Move(old, copy))
        folders.Remove(old);
    return false;
}

bool OfferCrashCopy(const std::string& closingFolder, ICrashCopyFolders& folders, ICrashCopyQuestion& question,
                    ECrashCopyStop* stop)
{
    // Stands in when the caller passes no `stop`, so the code below can set the reason without
    // testing the pointer.
    ECrashCopyStop ignored;
    ECrashCopyStop& why = stop ? *stop : ignored;
    why = ECrashCopyStop::NoCopy;
    if (closingFolder.empty())
        return false;
    const std::string bin = Join(closingFolder, kBin);
    const std::string parked = Join(closingFolder, kParked);
    const std::string copy = Join(closingFolder, kLastOpened);
    const std::string crashed = Join(closingFolder, kCrashed);
    if (!folders.Exists(copy) || folders.IsEmpty(copy))
        return false;
    if (RefusesLinkedFolder(folders, {bin, parked, copy, crashed}))
    {
        why = ECrashCopyStop::LinkRefused;
        return false;
    }
    why = ECrashCopyStop::Declined;
    if (!question.AskRestore(CopyTimeText(folders.NewestFileTime(copy))))
        return false;
    // Set ahead of the steps, so each plain return below already carries the right reason; the
    // special cases overwrite it.
    why = ECrashCopyStop::StepFailed;
    // What an unfinished restore parked is kept, not deleted.
    if (folders.Exists(parked) && !folders.IsEmpty(parked))
    {
        const std::string kept = Join(crashed, StampName(folders.Now()));
        if (!folders.Move(parked, kept))
        {
            why = ECrashCopyStop::ParkedNotKept;
            return false;
        }
    }
    // Move deletes files and may leave the folder itself, so it is cleared here; BIN then moves
    // into a place with nothing in it.
    if (!folders.Remove(parked))
        return false;
    if (!folders.Move(bin, parked))
        return false;
    if (!folders.Copy(copy, bin))
    {
        // The copy may have stopped halfway, so the failure path of FinishCrashCopy clears BIN and
        // brings the parked data back.
        if (!FinishCrashCopy(closingFolder, false, folders))
            why = ECrashCopyStop::BinNotPutBack;
        return false;
    }
    why = ECrashCopyStop::None;
    return true;
}

// Relies on OfferCrashCopy having parked BIN: on failure BIN is deleted first and then filled
// again from the parked folder.
bool FinishCrashCopy(const std::string& closingFolder, bool succeeded, ICrashCopyFolders& folders)
{
    const std::string bin = Join(closingFolder, kBin);
    const std::string parked = Join(closingFolder, kParked);
    if (RefusesLinkedFolder(folders, {parked, Join(closingFolder, kCrashed)}))
        return false;
    if (succeeded)
    {
        const std::string kept = Join(Join(closingFolder, kCrashed), StampName(folders.Now()));
        // A failed move returns before the removal, so parked data is not deleted unless it has
        // reached its kept folder.
        if (!folders.Move(parked, kept))
            return false;
        return folders.Remove(parked);
    }
    if (!folders.Remove(bin))
        return false;
    if (!folders.Move(parked, bin))
        return false;
    return folders.Remove(parked);
}
} // namespace crashcopy
