#pragma once

class wxWindow;

// The saved place of a dialog's top-level window under "DialogPos<templateId>"
// in the program settings, for pages shown in a modal container (the
// library dialog keeps its own).
void SaveDialogPosition(int templateId, const wxWindow* window);
// False when nothing was saved; the place is moved into the work area.
bool RestoreDialogPosition(int templateId, wxWindow* window);
