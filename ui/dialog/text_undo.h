#pragma once

class wxWindow;

// One step of undo for the text fields, which the toolkit's fields do not
// keep. A field remembers the text it had when it took the focus; "Ångra"
// (or Ctrl+Z) puts that text back, and the text it replaced becomes the one
// a second undo brings back, as an edit field on Windows does. The restored
// text reaches the field as typed text does, so its value and its window see
// the change.

// True when `field` (a text entry) holds an edit that undo can take back.
bool CanUndoText(const wxWindow* field);
// Takes the field's latest edit back; false when there was none.
bool UndoText(wxWindow* field);
// Makes every text field remember its text as it takes the focus, and Ctrl+Z
// undo in a plain text field (the library's edits handle the key
// themselves). Once; later calls do nothing.
void InstallTextUndo();
