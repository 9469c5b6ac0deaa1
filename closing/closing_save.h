#pragma once

#include <functional>
#include <string>

class CBokfData;

// Saving the open closing from the main frame: only a closing that this
// program holds the folder lock of and that the user may write is written.
enum class ESaveOutcome
{
    NotNeeded, // nothing open, or nothing changed
    Saved,
    Refused,   // read-only or not locked by this program: nothing written (the user was told)
    Failed,    // the write failed (the save has reported why)
};

// Runs first in SaveIfModified on an open closing: the shown page view puts
// an unsaved page into the closing (after its own check and question), so
// the write takes it along. Unset: nothing.
void SetPageSaveHook(std::function<void()> hook);
// Runs first in every save of an open closing: the appendix window being
// edited takes over the text of its cell, so the save holds what the user
// typed. Unset: nothing.
void SetAppendixCommitHook(std::function<void()> hook);
// Runs beside the appendix hook (and before the autosave's write): the
// annual-report page stores what its text boxes hold. Unset: nothing.
void SetReportEditCommitHook(std::function<void()> hook);
// The two commit hooks above, for a save that writes the closing itself.
void CommitEditsBeforeSave(const CBokfData& closing);
// Saves the closing when it was changed. `mayWrite` is the user's write
// permission from the start data.
ESaveOutcome SaveIfModified(CBokfData& closing, bool mayWrite);
// Saves the closing whether changed or not, with the same checks.
ESaveOutcome SaveClosing(CBokfData& closing, bool mayWrite);
