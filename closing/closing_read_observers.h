#pragma once

#include "closing/closing_hooks.h"

// Puts `observer` into the first free after-read slot of the hooks, once;
// false when it is not there and every slot is taken.
inline bool AddClosingReadObserver(CClosingHooks& hooks, void (*observer)(CBokfData& closing, int fileVersion))
{
    for (auto* slot : hooks.afterRead)
        if (slot == observer)
            return true;
    for (auto*& slot : hooks.afterRead)
        if (!slot)
        {
            slot = observer;
            return true;
        }
    return false;
}
