#pragma once

struct SWorkContext;

// The command that opens the allocation keys ("Hantera fördelningsnycklar..",
// the button of the function-divided income statement page).
inline constexpr int kCmdAllocationKeys = 8114;

// Runs the allocation-key dialog over the program's keys; the end code.
int RunAllocationKeyDialog(const SWorkContext& context);
