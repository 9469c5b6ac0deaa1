/*
 * Deletes closing or company folders and renames a new closing's folder, reaching the user and the
 * open windows only through hooks. A deletion closes the windows, asks, clears the open closing
 * and only then touches the disk, so a refusal at either of the first two steps leaves the files
 * alone. Renaming loops until it succeeds or the user declines another try.
 */
#include "app/guide/model/folder_commands.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string WithoutSlash(std::string path)
{
    // A lone "/" is kept. Without the trimming, filename() on "a/b/" would be empty and the
    // question would show no name.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void RemoveOwnFiles(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        // A separate error code keeps one file that can't be removed from ending the loop, which
        // tests `error`.
        std::error_code kind;
        if (!it->is_directory(kind))
            fs::remove(it->path(), kind);
    }
    fs::remove(folder, error); // fails, and is meant to, while other folders remain
}

} // namespace

bool DeleteClosingOrCompany(const std::string& path, bool closing, const SFolderCommandHooks& hooks)
{
    if (path.find('/') == std::string::npos)
        return false;
    if (hooks.closeWindows && !hooks.closeWindows())
        return false;
    const fs::path folder(WithoutSlash(path));
    const std::string name = folder.filename().string();
    const std::string question = FormatArgs(
        LoadResString(closing ? guide_texts::kAskDeleteClosing : guide_texts::kAskDeleteCompany).c_str(), name);
    // Only button 1 goes on; a missing ask hook counts as a no.
    if (!hooks.ask || hooks.ask(question, LoadResString(guide_texts::kYesCancelButtons), 2, 2) != 1)
        return false;
    if (hooks.clearClosing)
        hooks.clearClosing();
    std::error_code error;
    if (closing)
    {
        // A tree that doesn't exist is no error for remove_all, so the list may name both
        // spellings of bin.
        for (const char* tree : {"bin", "BIN", "LastFileOpened", "SIE-Lager"})
            fs::remove_all(folder / tree, error);
        RemoveOwnFiles(folder);
    }
    else
    {
        fs::remove_all(folder, error);
    }
    if (hooks.inform)
        hooks.inform(LoadResString(closing ? guide_texts::kClosingDeleted : guide_texts::kCompanyDeleted));
    return true;
}

bool RenameFolderWithRetry(const std::string& from, const std::string& to, const SFolderCommandHooks& hooks)
{
    for (int attempt = 0;; ++attempt)
    {
        if (hooks.wait)
            hooks.wait(1);
        std::error_code error;
        fs::rename(WithoutSlash(from), WithoutSlash(to), error);
        if (!error)
            return true;
        // The first failure is retried without a question, 11 seconds later: 10 here and 1 at the
        // top of the loop.
        if (attempt == 0)
        {
            if (hooks.inform)
                hooks.inform(FormatArgs(LoadResString(guide_texts::kCreatingClosingIn).c_str(), to));
            if (hooks.wait)
                hooks.wait(10);
            continue;
        }
        const std::string question =
            FormatArgs(LoadResString(guide_texts::kCannotRenameRetry).c_str(), error.value());
        if (!hooks.ask || hooks.ask(question, LoadResString(guide_texts::kRetryCancelButtons), 1, 2) != 1)
            return false;
    }
}
