#pragma once

// A measure of the program's start, off unless the environment variable
// TAMRELL_FIRST_PAINT_PROBE is set (to anything but "" or "0"). Then the
// first paint of a window of the main frame (GetAppMainFrame) writes
//
//   first-paint-ms: <milliseconds since the process started>
//
// to standard error, and the program ends right after that paint, without
// writing its settings (the closing's lock goes with the process). The
// start-up benchmark starts the program this way.

// The environment variable's name.
inline constexpr const char* kFirstPaintProbeVariable = "TAMRELL_FIRST_PAINT_PROBE";

// Installs the probe when the variable asks for it; true when installed.
// Call before the main frame is shown.
bool InstallFirstPaintProbe();
