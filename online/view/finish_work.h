#pragma once

#include <functional>
#include <string>

class CBokfData;

// Where the finishing pages take what other areas do: the silent closing
// check, and the exports of subsystems that are not in the program yet
// (unset: the page says the export is not there yet).
struct SFinishSources
{
    std::function<void(CBokfData&, int& errors, int& warnings)> countFindings;
    // The exports run for the page: true when every file was written, else
    // false with the reason in `error` (the page tells the user).
    std::function<bool(CBokfData&, bool interactive, std::string& error)> exportToOtherPrograms;
    std::function<bool(CBokfData&, bool interactive, std::string& error)> exportAuditFile;
    // Whether the page of closing transactions holds an unfinished change
    // (unset: never).
    std::function<bool()> transactionEditPending;
};
SFinishSources& GetFinishSources();

// The user the finishing stamps name: the start data's user, else the
// signature of the settings, else the login name.
std::string FinishUserName();

// Runs a main-frame command through the work registry; a command nobody
// registered, or one that cannot run on this closing, says so.
void RunFinishCommand(int commandId, CBokfData* closing, class wxWindow* parent);

// Registers the finishing group's pages: 14001 "Förstasida", 14003
// "Lås & Exportera" and 14004 "Digital signering och inlämning" (14002, the
// closing check, is the check area's). The program calls it once at start-up.
void RegisterFinishWork();
