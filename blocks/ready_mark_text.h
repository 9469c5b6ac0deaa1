#pragma once

#include <string>

class CStatus;

// The text of a ready mark: "Klar" when ready, "Ändrad" when changed after
// it was marked ready, empty for any other state.
std::string GetStatusText(const CStatus& mark);
bool HasStatusText(const CStatus& mark);
// No mark or changed: ready; ready: no mark; any other state stays. Goes
// through the mark's own operations, so a block's mark reacts as it does.
void ToggleReadyMark(CStatus& mark);
