/*
 * Deletes an appendix entry with everything below it, both from the list and from the closing's
 * blocks. AskAndDeleteAppendixEntry asks the user and then calls DeleteAppendixEntry, which uses
 * GetAppendixSubtreeEnd to find the range to remove. A heading of the closing's own appendices
 * that is left empty goes too.
 */
#include "closing/appendix_delete.h"

#include <string>

#include "closing/appendix_hooks.h"
#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrYesNoButtons = 20200;
constexpr int kStrDeleteNamed = 59421;
constexpr int kStrDeleteLine = 59424;
constexpr int kStrDeleteWithChildren = 61068;

// The entry's name: its text up to the first tab.
std::string EntryName(const CAppendixEntry& entry)
{
    // Without a tab, find gives npos and the whole text is the name.
    return entry.text.substr(0, entry.text.find('\t'));
}

std::string WithName(int textId, const std::string& name)
{
    // Only the first %1 is replaced, so a name that contains %1 itself is not expanded again.
    std::string text = LoadResString(textId);
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// Takes the block of one entry out of the closing.
void RemoveEntryBlock(CBokfData& closing, IAppendixList& list, const CAppendixEntry& entry)
{
    IBlockCollection* blocks = closing.Hooks().blockCollection;
    if (!blocks || entry.blockType <= 0)
        return;
    // The position is looked up by id just before each delete, as earlier deletes may have moved
    // the blocks.
    const int index = blocks->FindBlockIndex(entry.blockType, entry.blockId);
    if (index >= 0)
        closing.DeleteBlock(entry.blockType, index);
    if (entry.blockType == kOleBlockType)
        list.ReleaseOleItem(entry.blockId);
    if (entry.blockType == kActionLinkedBlockType)
        list.RemoveLinkedActions(entry.blockId);
}

// The heading of the closing's own appendices at `line` with no appendix
// left below it.
bool IsEmptyOwnAppendixHeading(const IAppendixList& list, int line)
{
    if (line < 0 || line >= list.GetEntryCount())
        return false;
    const CAppendixEntry heading = list.GetEntry(line);
    if (heading.level != 0 || EntryName(heading) != kClosingAppendicesHeading)
        return false;
    return GetAppendixSubtreeEnd(list, line) == line + 1;
}
} // namespace

int GetAppendixSubtreeEnd(const IAppendixList& list, int line)
{
    const int count = list.GetEntryCount();
    if (line < 0 || line >= count)
        return line;
    const int level = list.GetEntry(line).level;
    int end = line + 1;
    while (end < count)
    {
        const CAppendixEntry next = list.GetEntry(end);
        if (next.entryKind == kAppendixEntryGroupEnd || next.level <= level)
            break;
        ++end;
    }
    return end;
}

int DeleteAppendixEntry(CBokfData& closing, IAppendixList& list, int line)
{
    if (line < 0 || line >= list.GetEntryCount())
        return 0;
    list.EnsureOleDocument();
    const int end = GetAppendixSubtreeEnd(list, line);
    const int selected = list.GetSelectedLine();
    // The blocks go first, while the list can still tell which they are, with children before
    // their parent.
    for (int i = end - 1; i >= line; --i)
        RemoveEntryBlock(closing, list, list.GetEntry(i));

    const int count = end - line;
    list.RemoveEntries(line, count);
    if (selected >= line && selected < end)
        list.SetSelectedLine(selected > 0 ? selected - 1 : 0);
    else if (selected >= end)
        list.SetSelectedLine(selected - count);

    int removed = count;
    if (IsEmptyOwnAppendixHeading(list, line - 1))
        removed += DeleteAppendixEntry(closing, list, line - 1);
    else
        list.Renumber();
    return removed;
}

int DeleteAppendixEntry(CBokfData& closing, int line)
{
    IAppendixList* list =
        closing.Hooks().appendixList ? closing.Hooks().appendixList->GetAppendixList(true) : nullptr;
    if (!list)
        return -1;
    return DeleteAppendixEntry(closing, *list, line);
}

// Answers -1 when there is no list or no such line, 0 when the entry is no block or the user
// declines, and otherwise the number of lines removed.
int AskAndDeleteAppendixEntry(CBokfData& closing, int line, bool ask)
{
    IAppendixList* list =
        closing.Hooks().appendixList ? closing.Hooks().appendixList->GetAppendixList(true) : nullptr;
    if (!list || line < 0 || line >= list->GetEntryCount())
        return -1;
    const CAppendixEntry entry = list->GetEntry(line);
    if (entry.entryKind != kAppendixEntryBlock)
        return 0;
    if (ask)
    {
        const std::string name = EntryName(entry);
        std::string question;
        if (name.empty())
            question = LoadResString(kStrDeleteLine);
        else if (GetAppendixSubtreeEnd(*list, line) > line + 1)
            question = WithName(kStrDeleteWithChildren, name);
        else
            question = WithName(kStrDeleteNamed, name);
        if (PMessageBoxQuestion(question, LoadResString(kStrYesNoButtons), 2) != 1)
            return 0;
    }
    // Must come before the delete, while the block still exists.
    list->PrepareBlockDelete(entry.blockType, entry.blockId);
    return DeleteAppendixEntry(closing, *list, line);
}
