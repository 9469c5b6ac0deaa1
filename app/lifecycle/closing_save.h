#pragma once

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

// Saves the closing when it was changed. `mayWrite` is the user's write
// permission from the start data.
ESaveOutcome SaveIfModified(CBokfData& closing, bool mayWrite);
// Saves the closing whether changed or not, with the same checks.
ESaveOutcome SaveClosing(CBokfData& closing, bool mayWrite);
