#pragma once

#include <string>

class wxWindow;

// One step of undo for the text fields, which the toolkit's fields do not
// keep. A field remembers the text it had when it took the focus; "Ångra"
// (or Ctrl+Z) puts that text back, and the text it replaced becomes the one
// a second undo brings back, as an edit field on Windows does; a key typed
// after an undo starts a new run, taken back to the text the undo left. The restored
// text reaches the field as typed text does, so its value and its window see
// the change.

// A field whose content is more than its characters (a rich text box keeps
// its styles) gives undo its whole content and takes it back; undo then
// remembers and restores that, and the field handles Ctrl+Z itself.
class IUndoableText
{
public:
    virtual ~IUndoableText() = default;
    virtual std::string UndoContent() const = 0;
    // Puts the content back as an edit of the user's.
    virtual void RestoreUndoContent(const std::string& content) = 0;
};

// True when `field` (a text entry) holds an edit that undo can take back.
bool CanUndoText(const wxWindow* field);
// Takes the field's latest edit back; false when there was none.
bool UndoText(wxWindow* field);
// The field's content was replaced by the program (another document shown
// in it): undo starts from what it holds now.
void RestartTextUndo(const wxWindow* field);
// Makes every text field remember its text as it takes the focus, and Ctrl+Z
// undo in a plain text field (the library's edits handle the key
// themselves). Once; later calls do nothing.
void InstallTextUndo();
