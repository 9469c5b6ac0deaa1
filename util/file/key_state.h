#pragma once

#include <functional>

// Whether Shift and Ctrl are both held down at this moment, as the window
// layer sees the keyboard. Without a window layer (tools, headless tests)
// nobody holds a key and the answer is false.
using ShiftCtrlQuery = std::function<bool()>;

void SetShiftCtrlQuery(ShiftCtrlQuery query);
bool AreShiftAndCtrlDown();
