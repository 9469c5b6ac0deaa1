#pragma once

#include "app/guide/model/cell_lookup.h"

#include <functional>
#include <string>

class wxWindow;

// What the start page, the welcome dialog and the guide's commands ask of
// the main frame. Each hook has a default that works without the frame's
// help: pages open through the program's main frame, commands through the
// work registry.
struct SGuideFrameHooks
{
    // Opens a work page; false when it could not be shown.
    std::function<bool(int pageId)> showPage;
    // Runs a frame command.
    std::function<void(int command)> runCommand;
    // Closes the work windows and saves the open closing when it has
    // changes, then empties the closing; false stops the command.
    std::function<bool()> closeAndSave;
    // Opens a closing folder (ending with '/') of a company folder.
    std::function<bool(const std::string& closingFolder, const std::string& companyFolder)> openClosing;
    // Opens a closing only to read it (quiet, read-only, no crash copy), as
    // sending does; empty: openClosing.
    std::function<bool(const std::string& closingFolder, const std::string& companyFolder)> readClosing;
    // Counts the closing check's errors and warnings without showing them;
    // false when no check could run.
    std::function<bool(int& errors, int& warnings)> countCheckFindings;
    // The cells of the appendix in the active work window, for the value
    // help (command 33064); empty answers when no appendix is shown.
    std::function<SCellLookup()> activeAppendixCells;

    // The new-closing guide's work of other areas; each may be left empty.
    // Builds the navigation tree again after a closing was made or dropped.
    std::function<void()> refreshNavigation;
    // The chart-of-accounts dialog of the guide; false goes back a page.
    // Empty: the registered chart page is shown.
    std::function<bool(wxWindow* parent)> editChart;
    // The mapping-table dialog of the guide; true when it ended with OK.
    std::function<bool(wxWindow* parent)> editMapping;
    // The base chart the accounts themselves tell (1 BAS 95/96, 2 BAS 2025,
    // 3 NE 2025), 0 when they do not.
    std::function<int()> baseChartFromAccounts;
    // Whether accounts with a balance still lack a base account.
    std::function<bool()> accountsLackMapping;
    // Writes the open closing's annual report in Swedish as RTF (the copy
    // kept when the report is deleted); false with the reason in `error`.
    // Without it a report that needs a copy is not deleted.
    std::function<bool(const std::string& path, std::string& error)> writeReportRtf;
    // Waits the given seconds between the attempts to move a new closing
    // to its folder; empty: the thread sleeps.
    std::function<void(int seconds)> wait;
};
void SetGuideFrameHooks(SGuideFrameHooks hooks);
const SGuideFrameHooks& GetGuideFrameHooks();

// Registers the start page (10000) and the guide's commands: the welcome
// dialog (33150), sending (33084) and receiving (33085) closings, backup
// (33086), restore (33087) and the value help (33064). The month-amount dialog is reached from its
// block through RunMonthForaDialog.
void RegisterGuideWork();

// The welcome dialog's choice as its result code (1617, 1618, 8096, 1909,
// 8097, or wxID_CANCEL), and the command it leads to (0 for none).
int RunWelcomeDialog(wxWindow* parent);
int WelcomeChoiceCommand(int choice);
