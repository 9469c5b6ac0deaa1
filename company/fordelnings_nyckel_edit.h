#pragma once

#include <string>
#include <vector>

#include "company/fordelnings_nyckel.h"

// Whether the keys of the closing may be changed now (the unlock question of
// a locked closing); the window layer asks, tests answer.
class IKeyChangeGuard
{
public:
    virtual ~IKeyChangeGuard() = default;
    virtual bool ConfirmUnlockForChange() = 0;
};

enum class EKeyEditResult
{
    Stay,      // the dialog stays open
    Accept,    // close with OK: the opener takes the two texts
    Unchanged, // close without any change (view-only and not unlocked)
};

// The account numbers as an intervals text: runs of consecutive numbers as
// "a..b", single numbers alone, joined by ", ".
std::string MakeIntervalText(std::vector<int> numbers);

// The confirm step of editing one key of `rows` (the row with `editedId`):
// dashes become "..", the heading must not be empty, the accounts must
// parse; accounts another row covers too are offered for removal from those
// rows. In view-only mode the guard is asked first; unless it unlocks,
// nothing is changed, no other row either.
EKeyEditResult ConfirmKeyEdit(std::vector<CFordRad>& rows, int editedId, const std::string& heading,
                              std::string& intervals, bool viewOnly, IKeyChangeGuard* guard);
