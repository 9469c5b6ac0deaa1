#pragma once

// The parts of the file and folder choosers that need no window: filters,
// default names, initial folders and writing a file with a fallback folder.
// The window layer shows the choosers through IFileDialogPresenter.

#include "util/value/text_or_id.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Filters in the form "description|pattern|description|pattern||".
using CFilterEntries = std::vector<std::pair<std::string, std::string>>;
CFilterEntries SplitFilter(const std::string& filter);
// The zero-based entry whose pattern is the default extension (case-blind,
// for example "*.pdf"); -1 when there is none or either text is empty.
int FindFilterIndex(const std::string& defaultExtension, const std::string& filter);
// The patterns of one filter entry ("*.se" or "*.jpg;*.png") written so that
// they match a name whatever the case of its letters: "*.se" becomes
// "*.[sS][eE]", so that a file "Test4.SE" from another program is listed.
// Bracket expressions are kept as they stand; one result per pattern.
std::vector<std::string> CaseBlindPatterns(const std::string& patterns);

// One file chooser as the presenter shows it.
struct CFileDialogRequest
{
    bool open = true;              // false: a save dialog (asks before overwriting)
    std::string caption;           // empty: the system's title
    std::string defaultExtension;  // for example "*.pdf" or "pdf"
    std::string fileName;          // proposed name, already made legal
    std::string filter;
    std::string initialFolder;
    int filterIndex = -1;          // in: entry to select; out: the chosen one
    std::string path;              // out: the chosen file
};

class IFileDialogPresenter
{
public:
    virtual ~IFileDialogPresenter() = default;
    // Shows the chooser; false when cancelled.
    virtual bool ChooseFile(CFileDialogRequest& request) = 0;
    // Shows a folder chooser in `initialFolder`; false when cancelled.
    virtual bool ChooseFolder(const std::string& initialFolder, const std::string& caption,
                              std::string& chosen) = 0;
};

// The process-wide presenter (not owned); null: no choosers can be shown.
IFileDialogPresenter* GetFileDialogPresenter();
void SetFileDialogPresenter(IFileDialogPresenter* presenter);

// The request of a file chooser: the name (a text or a string-table id) made
// legal, the initial folder created, the filter entry of the default
// extension selected.
CFileDialogRequest MakeFileDialogRequest(bool open, const std::string& defaultExtension, const CTextOrId& fileName,
                                         const std::string& filter, const std::string& initialFolder);

// The folder a folder chooser opens in: empty means the default data folder;
// a relative folder is refused with a warning and replaced by the default
// data folder; a missing folder is created when the user agrees (answer
// false and use the default data folder when not). The result is created.
bool ResolveInitialFolder(const std::string& folder, std::string& initialFolder);

// Opens a file for writing through `open`. When that fails, asks whether to
// save in the default data folder (Ja), in another folder (Nej: the chooser
// opens in the tried folder) or not at all (Avbryt), and tries again in the
// chosen folder. `message` holds one %s for the path (empty: the standard
// text). True when a file was opened; `resultPath` gets the path used.
bool CreateFileWithFallback(const std::string& path, const std::function<bool(const std::string&)>& open,
                            const std::string& message = {}, std::string* resultPath = nullptr);
