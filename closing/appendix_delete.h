#pragma once

class CBokfData;
class IAppendixList;

// Deleting an entry of the appendix list together with its sub-entries and
// the blocks they name.

// The first line after the entry's subtree: the entry and the lines below it
// with a deeper level, up to a group end or a line of the same or a higher
// level.
int GetAppendixSubtreeEnd(const IAppendixList& list, int line);

// Deletes the entry at `line` of an open list: the blocks of its subtree
// (last first) leave the closing, the lines leave the list, a heading of the
// closing's own appendices left empty goes too, and the list is renumbered.
// The number of lines removed; 0 when `line` is not in the list.
int DeleteAppendixEntry(CBokfData& closing, IAppendixList& list, int line);
// The same through the appendix list of the closing's hooks (the appendix
// page is opened when needed); -1 without a list.
int DeleteAppendixEntry(CBokfData& closing, int line);
// For block appendices only: asks first when `ask` is set, lets the block
// prepare itself and deletes. Above 0 on success.
int AskAndDeleteAppendixEntry(CBokfData& closing, int line, bool ask);
