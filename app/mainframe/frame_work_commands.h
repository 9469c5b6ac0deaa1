#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/download_install.h"

// Registers the main frame's own commands that have no work area: the
// client-manager program's commands (33023 starts the program the start
// data name; 33088 asks its link, which says when it is not installed), the balance updates from the accounting program (33039) and
// from the client-manager program's files of the year (33045), the remote support (40821: the program the setting
// names, else a message), the links to the outside programs (33044 the audit program, 33067 and 33090 the tax,
// group and analysis programs: the program the setting names, started on
// the open closing's folder, else a message) and the download of the
// template files (33096), the manual (33149), the printer set-up (57606)
// and the annual report's documents key (33012, which the page showing them takes).
void RegisterFrameWorkCommands();

struct SWorkContext;
namespace accountingsource
{
class IAccountingDataLink;
}
// The link to the accounting programs the balance update uses; null (the
// default) is this system's own, where none is installed.
void SetAccountingDataLink(accountingsource::IAccountingDataLink* link);
// 33039: the balances and vouchers of the accounting program's SIE export
// of the fiscal year into the open closing; true when something was applied.
bool RunBalanceUpdateFromProgram(const SWorkContext& context);
// 33045: the SIE file and the mapping table of the fiscal year in the SIE
// folder into the open closing; true when the balances were applied.
bool RunBalanceUpdateFromClientManager(const SWorkContext& context);

// The setting that names the HTTPS address the templates are fetched from
// (command 33096); empty, the default, leaves the download off.
inline constexpr char kTemplatesAddressKey[] = "LarnexTemplatesAddress";
// 33096: closes the closing, fetches every template file from that address
// through `fetch` (none: the program's HTTPS fetcher) and, when the set was
// installed, reads the rates again and lets every appendix compute again.
void DownloadTemplates(const DownloadFetch& fetch = {});

// The setting that names the remote-support program (an absolute path); empty: none.
inline constexpr char kRemoteSupportKey[] = "RemoteSupportProgram";

// An outside program a command hands the open closing to: the setting that
// names it (an absolute path; empty: none) and its name in the messages.
struct SLinkedProgram
{
    int command;
    const char* settingKey;
    const char* name;
};
// 33044, 33067 and 33090, in that order (33076 imports from the fixed-asset
// register, which the appendix work registers).
const std::vector<SLinkedProgram>& LinkedPrograms();

// Starts the program of the link's setting on the arguments (each one word
// as it is, no shell). None set: the user is told which setting names it;
// a program that is no absolute path or cannot be started: the user is
// told too. True when it was started.
bool RunLinkedProgram(const SLinkedProgram& link, const std::vector<std::string>& arguments);

// The report of 32860 (balance) or 32861 (income): the open closing's
// balance sheet or income statement with the accounts of each row, laid out
// for the preview; null when there is nothing to print.
class CPrintHandler;
std::unique_ptr<CPrintHandler> MakeStatementReportJob(bool balance);

// The help of the tool bar's help button (57670): the help id of the page
// the frame shows (0: none, the help's contents are shown).
class CAppMainFrame;
unsigned long ShownPageHelpId(const CAppMainFrame& frame);

// The manual (33149, and the Hjälp menu's "Handbok"): "handbok.pdf" in the
// program's folder, opened with the desktop's opener; false when it could
// not be opened, and the user is told whether the file is missing or no
// program could open it.
bool OpenManual(const std::string& programFolder);
