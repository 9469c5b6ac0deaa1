#pragma once

// Registers the closing-check page (14002) and its command (33046) with the
// main frame's work registry; the program calls it once at start-up.
void RegisterCheckWork();
