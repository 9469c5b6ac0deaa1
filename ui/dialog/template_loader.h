#pragma once

#include <cstddef>
#include <string>
#include <vector>

class wxDialog;
class wxWindow;

// The program's dialog templates: wxWidgets XRC files in resources/dialogs,
// compiled into the program. Each dialog is an object named by its template
// id (<object class="wxDialog" name="936">), its controls are named by their
// control numbers (name="1001"), which become their window ids, and sizes and
// positions are written in dialog units ("7,7d").

// Makes the embedded templates known to the XRC system; later calls do
// nothing. False when a template file does not load (named in `error`).
bool InitDialogTemplates(std::string* error = nullptr);
// Loads one template file from memory, as the embedded ones are loaded;
// false when it does not load. `name` must be unique per file.
bool LoadDialogTemplateBytes(const std::string& name, const void* bytes, std::size_t size);
// Also loads an XRC file from disk (tests, tools); false when it does not load.
bool LoadDialogTemplateFile(const std::string& path);
// Whether a template with that id is known.
bool HasDialogTemplate(int templateId);
// Creates `dialog` (constructed without a window) from the template; false
// when the template is missing or cannot be created.
bool LoadDialogFromTemplate(wxDialog* dialog, wxWindow* parent, int templateId);
// The names of the embedded template files.
std::vector<std::string> GetDialogTemplateFileNames();
