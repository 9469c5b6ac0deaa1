#pragma once

#include <optional>
#include <string>

// How long the running process has existed, by the kernel's record of its
// start: the start-up probe reports it, so that the loading of the shared
// libraries before main counts too. The kernel keeps the start in clock
// ticks (10 ms on common systems), which bounds the figure's precision.

// The start-time field (the 22nd) of a /proc/<pid>/stat line, in clock ticks
// after boot; empty when the line is not such a line. The program name in
// parentheses may itself hold spaces and ')', so the fields are counted
// after its last ')'.
std::optional<unsigned long long> ParseProcessStartTicks(const std::string& statLine);

// Milliseconds from the running process's start to now; empty when the
// system cannot tell.
std::optional<double> ProcessAgeMilliseconds();
