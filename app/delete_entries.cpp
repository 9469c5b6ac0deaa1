/*
 * Finds the folders that can be deleted and carries out one deletion. ListEntries gives each
 * folder a shown text and a key, EntryPath turns a key back into a path, and DeleteEntry takes
 * that path. DeleteEntry works in a fixed order: ask, refuse the open closing, lock each closing
 * concerned, remove the tree, unlock and report. The refusals come before the first file is
 * removed.
 */
#include "app/delete_entries.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextAskClosing = 20520;
constexpr int kTextAskCompany = 20521;
constexpr int kTextAskButtons = 20522;
constexpr int kTextClosingDeleted = 20523;
constexpr int kTextCompanyDeleted = 20524;
constexpr int kTextClosingIsOpen = 20525;
constexpr int kTextClosingInUse = 20526;
constexpr int kTextNotDeleted = 20527;

// Puts the name in place of the first "%s"; a text without one comes back unchanged.
std::string FillName(int textId, const std::string& name)
{
    std::string text = LoadResString(textId);
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// Resolves links and ".." so that two spellings of one folder compare equal; a path that cannot be
// resolved is used as given. The final slash makes StartsWith match whole folder names:
// "/data/Ab/" is not the front of "/data/Abc/2023/".
std::string Canonical(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    std::string text = error ? path : canonical.string();
    AddTrailingSlash(text);
    return text;
}

bool StartsWith(const std::string& text, const std::string& front)
{
    return text.compare(0, front.size(), front) == 0;
}

std::string LastName(std::string path)
{
    RemoveTrailingSlash(path);
    return GetFileNamePart(path);
}

// Every closing folder of a company folder, the guide's temporary ones
// included: a guide that still runs holds its folder's lock, and the company
// is not deleted under it.
std::vector<std::string> ClosingFoldersOf(const std::string& companyFolder)
{
    std::vector<std::string> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator it(companyFolder, error), end; !error && it != end; it.increment(error))
    {
        const std::string path = deletion::EntryPath(companyFolder, it->path().filename().string());
        // Kept apart from the loop's error, so an entry whose kind cannot be read is passed over
        // without ending the walk.
        std::error_code kindError;
        if (it->is_directory(kindError) && IsClosingFolder(path))
            folders.push_back(path);
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}
} // namespace

namespace deletion
{
std::vector<SEntry> ListEntries(const std::string& folder, bool closingsMode)
{
    std::vector<SEntry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (!it->is_directory(error))
            continue;
        const std::string name = it->path().filename().string();
        const std::string path = EntryPath(folder, name);
        if (closingsMode)
        {
            if (IsListedClosingFolder(folder, name))
                entries.push_back({name, name});
        }
        else if (IsCompanyFolder(path))
        {
            // The tab splits the text into the dialog's two columns, company name and folder name.
            // The key stays the bare folder name, since EntryPath builds the path from it.
            entries.push_back({ReadCompanyName(path) + "\t" + name, name});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.key < b.key; });
    return entries;
}

std::string EntryPath(const std::string& folder, const std::string& key)
{
    // Folder "/data" and key "A1" give "/data/A1/".
    std::string path = folder;
    AddTrailingSlash(path);
    path += key;
    AddTrailingSlash(path);
    return path;
}

bool MayDelete(bool standAlone, int readWrite)
{
    return standAlone || readWrite != 0;
}

bool DeleteEntry(const std::string& path, bool isClosing, const CBokfData& openClosing)
{
    const std::string shownName = isClosing ? LastName(path) : ReadCompanyName(path);
    // A company whose name reads as empty is called by its folder name in the messages.
    const std::string name = shownName.empty() ? LastName(path) : shownName;
    if (PMessageBoxQuestion(FillName(isClosing ? kTextAskClosing : kTextAskCompany, name),
                            LoadResString(kTextAskButtons)) != 1)
        return false;

    // The open closing, or the company that holds it, stays.
    const std::string target = Canonical(path);
    // One test serves both cases: for a closing the two paths are equal, for a company the target
    // is the front of the open closing's path.
    if (openClosing.IsOpen() && StartsWith(Canonical(openClosing.Environment().closingFolder), target))
    {
        PMessageBoxWarning(FillName(kTextClosingIsOpen, LastName(openClosing.Environment().closingFolder)),
                           std::string("OK"));
        return false;
    }

    // Every closing to go is locked first, so one that another program has
    // open is not pulled away under it; the locks go with the folders.
    std::vector<std::unique_ptr<CBokfData>> locks;
    // A closing is locked alone, a company through all the closing folders found in it. One
    // refusal ends the whole deletion while the tree is still untouched.
    for (const std::string& closingFolder : isClosing ? std::vector<std::string>{path} : ClosingFoldersOf(path))
    {
        auto lock = std::make_unique<CBokfData>();
        lock->Environment().closingFolder = closingFolder;
        lock->Environment().automationServer = true; // refusals are told below
        if (!lock->LockFolder())
        {
            PMessageBoxWarning(FillName(kTextClosingInUse, LastName(closingFolder)), std::string("OK"));
            return false;
        }
        // Kept in the vector so that each lock lasts beyond its loop round, until the removal is
        // done.
        locks.push_back(std::move(lock));
    }
    const bool removed = RemoveFolderTree(path);
    // Runs after a failed removal too, so what is left of the folders does not stay locked.
    for (auto& lock : locks)
        lock->UnlockFolder();
    if (!removed)
    {
        PMessageBoxWarning(FillName(kTextNotDeleted, name), std::string("OK"));
        return false;
    }
    PMessageBoxInfo(LoadResString(isClosing ? kTextClosingDeleted : kTextCompanyDeleted), std::string("OK"));
    return true;
}
} // namespace deletion
