#pragma once

#include <string>
#include <vector>

#include "ui/dialog/ctrl_protocol.h" // the edit commands

// The entries of the shared right-click menu without the menu itself:
// at most 48 entries with ids 35280-35327, each remembering the command
// value its target gets, separators, and the standard edit commands. The
// window layer (context_menu.h) keeps one table per shown menu, with the
// targets as weak references.

// Mnemonic marks go: "&&" stays (shown as one '&'), a single '&' before a
// character is dropped, a '&' at the end stays.
std::string StripMenuAmpersands(const std::string& text);

struct SContextMenuEntry
{
    bool separator = false;
    int id = 0; // 35280 + n for commands
    std::string text;
    int command = 0;
    bool enabled = true;
    bool checked = false;
    int target = -1; // index of the target window in the layer's list; -1 = the menu's window
};

class CContextMenuTable
{
public:
    static constexpr int kFirstId = 35280;
    static constexpr int kMaxEntries = 48;

    // An id, or -1 when the menu is full.
    int AddItem(const std::string& text, int command, bool enabled, int target = -1, bool checked = false);
    void AddSeparator();
    // Cut, copy, paste, delete and (unless undoState is -1) undo.
    void AddEditCommands(int target, bool editable, bool hasSelection, bool clipboardHasText, int undoState);
    int GetCommandCount() const { return m_count; }
    int GetItemCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<SContextMenuEntry>& GetEntries() const { return m_entries; }
    // The entry of a chosen id; null outside the range.
    const SContextMenuEntry* FindById(int id) const;

private:
    std::vector<SContextMenuEntry> m_entries;
    int m_count = 0;
};
