/*
 * Runs the save and load commands for print lists as a chain of steps through IPrintListUi. A step
 * that is cancelled or fails ends the command with an empty title, before the later steps are
 * reached. Both commands get their folder from ChooseFolder, so a list saved as own or shared is
 * looked for in the same place.
 */
#include "report/print/print_list_commands.h"

#include "report/print/print_list_file.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

#include <filesystem>

namespace
{
constexpr int kTextAskSaveOwnOrShared = 21509;
constexpr int kButtonsOwnOrShared = 21510;
constexpr int kTextAskLoadOwnOrShared = 21511;
constexpr int kTextSaveTitle = 21512;
constexpr int kTextLoadTitle = 21513;
constexpr int kTextFilter = 21514;
constexpr int kTextSaved = 21515;

std::string Filter() { return FormatResArgs(kTextFilter, "*.rpt", "*.rpt"); }

// The folder of the lists; empty when the user cancelled the question.
std::string ChooseFolder(const CPrintListPlace& place, int question, IPrintListUi& ui)
{
    // In this mode own and shared lists are not told apart, so nothing is asked and no folder is
    // created.
    if (place.standAlone)
        return place.sharedFilesFolder;
    const int answer = ui.Ask(LoadResString(question), LoadResString(kButtonsOwnOrShared));
    if (answer != 1 && answer != 2)
        return std::string();
    const std::string folder = print_list::ListFolder(place.sharedFilesFolder, false, answer == 1, place.userName);
    // The sub-folder may not exist yet. With the error code a failed creation does not throw, and
    // the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}
} // namespace

std::string SavePrintListCommand(const PrintOptionSet& options, bool englishAvailable, const CPrintListPlace& place,
                                 IPrintListUi& ui)
{
    // Tested before any question, so the user is not led through the dialogs with choices that
    // cannot be stored.
    const std::string refusal = print_list::SaveRefusal(options, englishAvailable);
    if (!refusal.empty())
    {
        ui.ShowWarning(refusal);
        return std::string();
    }
    const std::string folder = ChooseFolder(place, kTextAskSaveOwnOrShared, ui);
    if (folder.empty())
        return std::string();
    const std::string path = ui.AskSavePath(LoadResString(kTextSaveTitle), Filter(), print_list::ProposedFile(folder));
    if (path.empty())
        return std::string();
    std::string error;
    if (!options.SaveToFile(path, &error))
    {
        ui.ShowWarning(error);
        return std::string();
    }
    ui.ShowInfo(LoadResString(kTextSaved));
    return GetFileTitlePart(path);
}

std::string LoadPrintListCommand(PrintOptionSet& options, const CPrintListPlace& place, int recordFileVersion,
                                 IPrintListUi& ui)
{
    const std::string folder = ChooseFolder(place, kTextAskLoadOwnOrShared, ui);
    if (folder.empty())
        return std::string();
    const std::string path = ui.AskOpenPath(LoadResString(kTextLoadTitle), Filter(), CombinePath(folder, "*.rpt"));
    if (path.empty())
        return std::string();
    std::string error;
    // A failed load leaves the options as they were, so the empty title goes with unchanged
    // choices.
    if (!options.LoadFromFile(path, recordFileVersion, &error))
    {
        ui.ShowWarning(error);
        return std::string();
    }
    return GetFileTitlePart(path);
}
