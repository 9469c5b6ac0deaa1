#pragma once

#include <string>
#include <vector>

#include "report/editor/ar_doc_tree.h"

// The list steps of the document list (first, previous, next, last) and the
// description text of the shown document, without windows.
namespace doc_list
{
inline constexpr int kCmdFirst = 40806;
inline constexpr int kCmdPrevious = 40807;
inline constexpr int kCmdNext = 40808;
inline constexpr int kCmdLast = 40809;

// Whether the menu or tool-bar item of a step is enabled: first and
// previous while the selection is not line 0 (also without a selection),
// next and last while the list has lines and the selection is not the last.
// `selected` is -1 without a selection.
bool IsStepEnabled(int command, int lineCount, int selected);
// The line a step selects; -1 when the step does nothing there (previous at
// the first line, next and last at the last line, any step in an empty list).
int StepTarget(int command, int lineCount, int selected);

// The description of line `selected`: the help text of the heading itself
// or of its nearest parent heading that has one, then, when both are there,
// a blank line and the help text of the heading's active alternative.
// Empty without a selection.
std::string DescriptionText(const std::vector<CArTreeLine>& lines, int selected);
} // namespace doc_list
