#pragma once

#include <functional>
#include <string>

#include "closing/settings/association_sites.h"

// The frame's link commands to outside web pages and its account commands
// on the active appendix cell, without their windows.

// Commands 33159 and 33160: the professional bodies' pages with their
// closing reports (the addresses of association_sites.h).
constexpr int kCmdFarReport = 33159;
constexpr int kCmdSrfReport = 33160;
// The address the command opens: the setting (read through `setting`, an
// empty text when unset) or the default; empty for another command and for
// an address that is not http or https (such a setting is never opened).
std::string ReportSiteAddress(int command, const std::function<std::string(const char* key)>& setting);
// Runs the command: opens the address through `openUrl`, or, when the
// setting holds no web address, tells the user which setting to mend
// (text 26033) and opens nothing. True when the address was handed over
// and `openUrl` took it.
bool RunReportSiteCommand(int command, const std::function<std::string(const char* key)>& setting,
                          const std::function<bool(const std::string& url)>& openUrl);

// Commands 45001 ("Välj konto") and 33032 ("Skapa konto") on the active
// cell of the shown appendix.
constexpr int kCmdChooseAccount = 45001;
constexpr int kCmdCreateAccount = 33032;
// The cell kind of account cells.
constexpr int kAccountCellKind = 4;

struct SAccountCell
{
    int kind = 0;
    std::string text;
    bool editable = false;
};
// What the command needs of the appendix.
struct SAccountCellAccess
{
    // Commits a pending edit and reads the active cell; false without one.
    std::function<bool(SAccountCell& cell)> read;
    // Commits the cell, writes the account number into it and recomputes
    // the appendix from it.
    std::function<void(const std::string& account)> write;
};
// The account dialog (choose or create): given the cell's text, true with
// the chosen or created account's number.
using AccountDialog = std::function<bool(const std::string& cellText, std::string& account)>;
// Runs the command: only an account cell opens the dialog, and only an
// editable one takes its answer. True when the cell was written.
bool RunAccountCellCommand(const SAccountCellAccess& access, const AccountDialog& dialog);
