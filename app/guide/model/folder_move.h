#pragma once

#include <functional>
#include <string>

// The moving of a new closing's folder to its chosen name, with the move
// itself and the user's part behind hooks.
struct SFolderMoveHooks
{
    // Moves the folder; 0 when it has its new name, else the system's
    // error code.
    std::function<int(const std::string& from, const std::string& to)> move;
    // Asks a question with buttons; answers the 1-based button.
    std::function<int(const std::string& text, const std::string& buttons, int defaultButton, int escape)> ask;
    // Shows information with an OK button.
    std::function<void(const std::string& text)> inform;
    // Waits the given seconds.
    std::function<void(int seconds)> wait;
};

// Moves a folder to its new name, asking again while the move fails: after
// the first failure an information and a longer wait, after later failures
// the retry question. False when the user gives up.
bool RenameFolderWithRetry(const std::string& from, const std::string& to, const SFolderMoveHooks& hooks);
