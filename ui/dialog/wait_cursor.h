#pragma once

// The application's wait-cursor nesting (the busy cursor of wx): a dialog
// opened during a long operation sets it to 0 while it is open and puts it
// back afterwards.
int GetWaitCursorCount();
void SetWaitCursorCount(int count);
void ResetWaitCursorCount();
