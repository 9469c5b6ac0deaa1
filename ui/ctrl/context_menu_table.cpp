/*
 * Holds the entries of a context menu as plain data, in display order. Items get consecutive ids
 * from kFirstId, by which FindById later finds the command and target of a choice.
 */
#include "ui/ctrl/context_menu_table.h"

#include "util/value/res_string.h"

std::string StripMenuAmpersands(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '&')
        {
            result += text[i];
            continue;
        }
        // A single ampersand is dropped, but a pair or one at the very end stays: "&Save && close"
        // becomes "Save && close", and "A&" is unchanged.
        if (i + 1 == text.size())
            result += '&';
        else if (text[i + 1] == '&')
        {
            result += "&&";
            ++i;
        }
    }
    return result;
}

int CContextMenuTable::AddItem(const std::string& text, int command, bool enabled, int target, bool checked)
{
    if (m_count >= kMaxEntries)
        return -1;
    SContextMenuEntry entry;
    entry.id = kFirstId + m_count;
    entry.text = StripMenuAmpersands(text);
    entry.command = command;
    entry.enabled = enabled;
    entry.checked = checked;
    entry.target = target;
    m_entries.push_back(entry);
    // Separators are not counted, so they neither use up kMaxEntries nor leave gaps in the ids.
    // FindById relies on this for its range check.
    ++m_count;
    return entry.id;
}

void CContextMenuTable::AddSeparator()
{
    if (m_entries.empty())
        return;
    SContextMenuEntry entry;
    entry.separator = true;
    m_entries.push_back(entry);
}

void CContextMenuTable::AddEditCommands(int target, bool editable, bool hasSelection, bool clipboardHasText,
                                        int undoState)
{
    AddSeparator();
    AddItem(LoadResString(816), EDITCMD_CUT, editable && hasSelection, target);
    AddItem(LoadResString(817), EDITCMD_COPY, hasSelection, target);
    AddItem(LoadResString(818), EDITCMD_PASTE, editable && clipboardHasText, target);
    AddItem(LoadResString(819), EDITCMD_CLEAR, editable && hasSelection, target);
    // An undoState of -1 leaves the undo entry out, 1 enables it in an editable field, and other
    // values show it disabled.
    if (undoState != -1)
        AddItem(LoadResString(820), EDITCMD_UNDO, editable && undoState == 1, target);
}

const SContextMenuEntry* CContextMenuTable::FindById(int id) const
{
    if (id < kFirstId || id >= kFirstId + m_count)
        return nullptr;
    for (const SContextMenuEntry& entry : m_entries)
        if (!entry.separator && entry.id == id)
            return &entry;
    return nullptr;
}
