#pragma once

#include "report/print/print_option_set.h"

#include <string>

// What the print centre's print-list commands ask of the user.
class IPrintListUi
{
public:
    virtual ~IPrintListUi() = default;
    // The chosen button of a question with ";"-separated buttons (1 the
    // first); anything else cancels.
    virtual int Ask(const std::string& question, const std::string& buttons) = 0;
    // The chosen file, or empty when the user cancelled.
    virtual std::string AskSavePath(const std::string& title, const std::string& filter,
                                    const std::string& proposedPath) = 0;
    virtual std::string AskOpenPath(const std::string& title, const std::string& filter,
                                    const std::string& initialPath) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
};

// Where print lists are kept.
struct CPrintListPlace
{
    std::string sharedFilesFolder;
    bool standAlone = true;
    std::string userName; // from the start parameters
};

// "Spara utskriftslista": refuses choices a list cannot hold, asks own or
// shared list (not in stand-alone mode), asks the file and saves it. The
// file's title for the print centre's label, or empty when nothing was
// saved (a failed save is reported, never announced as saved).
std::string SavePrintListCommand(const PrintOptionSet& options, bool englishAvailable, const CPrintListPlace& place,
                                 IPrintListUi& ui);

// "Hämta utskriftslista": asks own or shared list (not in stand-alone mode)
// in the same folders the save uses, asks the file and loads it. The file's
// title, or empty when nothing was loaded (a damaged list is reported and
// changes nothing).
std::string LoadPrintListCommand(PrintOptionSet& options, const CPrintListPlace& place, int recordFileVersion,
                                 IPrintListUi& ui);
