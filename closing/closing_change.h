#pragma once

class CBokfData;

// The check before a command changes the open closing. A closing this
// program may not write (`writable` false: the user's start is read-only, or
// the folder lock is held by no one or someone else) is refused with a
// message naming it, and nothing is asked; a locked closing or report (the
// closing's `part`) asks to be unlocked first. True to go on.
bool ConfirmClosingChange(CBokfData& closing, bool writable, int part);
// The refusal of a change to a closing this program may not write, naming it.
void TellClosingNotChangeable(const CBokfData& closing);

inline constexpr int kTextClosingNotChangeable = 30460;
