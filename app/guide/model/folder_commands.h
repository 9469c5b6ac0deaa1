#pragma once

#include <functional>
#include <string>

// The deleting of a closing or company folder and the renaming of a new
// closing's folder, with the frame's part behind hooks.
struct SFolderCommandHooks
{
    // Closes the work windows (no save); false stops the command.
    std::function<bool()> closeWindows;
    // Empties the open closing and refreshes the navigation.
    std::function<void()> clearClosing;
    // Asks a question with buttons; answers the 1-based button.
    std::function<int(const std::string& text, const std::string& buttons, int defaultButton, int escape)> ask;
    // Shows information with an OK button.
    std::function<void(const std::string& text)> inform;
    // Waits the given seconds (tests pass a no-op).
    std::function<void(int seconds)> wait;
};

// Deletes the closing folder (its bin, LastFileOpened and SIE-Lager trees,
// then its own files and the folder when nothing else is left) or the whole
// company folder, after the question. The open closing is emptied only once
// the user has said yes. False when nothing was deleted.
bool DeleteClosingOrCompany(const std::string& path, bool closing, const SFolderCommandHooks& hooks);

// Moves a folder to its new name, asking again while the move fails: after
// the first failure an information and a longer wait, after later failures
// the retry question. False when the user gives up.
bool RenameFolderWithRetry(const std::string& from, const std::string& to, const SFolderCommandHooks& hooks);
