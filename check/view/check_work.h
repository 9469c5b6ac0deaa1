#pragma once

// Registers the closing-check page (14002) with its command (33046) and the
// control balance sheet page (14500) with the main frame's work registry;
// the program calls it once at start-up.
void RegisterCheckWork();
