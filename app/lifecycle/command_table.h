#pragma once

#include <optional>
#include <vector>

// The main frame's commands as data: menu, text, the rule that enables them
// and, for page commands, the page they show. The rules are pure predicates
// over the frame's state, so they are decided without windows.

enum class ECommandRule
{
    Always,
    Open,        // a closing is open
    OpenNoCheck, // a closing is open; unchecked
    Mdi,         // a work window is active; unchecked
    AccProg,     // an accounting program is linked
    NotAlone,    // not stand-alone; unchecked
    Alone,       // stand-alone
    Nav,         // a work page is active; checked while the navigation bar shows
    Print,       // a closing is open and no preview window is active
    Account,     // an appendix with a block is active; unchecked
    LastApp,     // a last appendix is recorded; checked while an appendix with a block is active
    Actions,     // the closing page's appendix list has a selected block entry
    ArTempl,     // K2, digital filing and submission, template version 20
    Change,      // a closing is open and changeable
    ChangeNotAlone, // changeable and not stand-alone
    ReportPresent,  // a closing with an annual report
    VouchersPresent, // a closing with vouchers
    Page,        // a work page is active; the page's own rules decide further
    None,        // never enabled
};

// What the rules read.
struct SFrameState
{
    bool closingOpen = false;
    bool closingChangeable = false; // open for writing and not locked
    bool standAlone = false;
    int accountingProgram = 0;      // 0 none, 1 or 2 linked
    bool activeChild = false;       // a work window is active
    bool activeWorkPage = false;    // ... and it shows a work page
    bool activePreview = false;
    bool navigationShown = false;
    bool appendixWithBlock = false; // the active window shows an appendix with a block
    bool lastAppendix = false;      // a last used appendix is recorded
    bool actionsReady = false;      // the appendix list's selected entry holds a block
    int regime = 0;                 // 2 K2, 3 K3
    bool digitalFiling = false;
    bool digitalSubmission = false;
    int templateVersion = -1;
    bool annualReport = false;
    bool vouchersPresent = false;
};

struct SRuleResult
{
    bool enabled = false;
    std::optional<bool> checked; // empty: the rule leaves the check mark
};

SRuleResult EvaluateRule(ECommandRule rule, const SFrameState& state);

class CBokfData;
// The closing's part of the state: open, changeable (`userMayWrite` and not
// locked), the regime, digital filing and submission, the template version
// and whether an annual report exists. The window facts stay as they are.
void FillClosingState(SFrameState& state, const CBokfData& closing, bool userMayWrite);

enum class EFrameMenu
{
    None, // a tool-bar button, page link or shortcut only
    File,
    WorkWith,
    Command,
    Window,
    Help,
};

struct SFrameCommand
{
    int id = 0;
    EFrameMenu menu = EFrameMenu::None;
    // Menu text ("\t" shortcut); for a command without a menu item its
    // status text, "\n" and its tool tip, or empty.
    const char* text = "";
    ECommandRule rule = ECommandRule::Always;
    int pageId = 0;        // shows this page; 0: runs the command
    bool separatorBefore = false;
};

namespace commands
{
// Every command of the table in menu order.
const std::vector<SFrameCommand>& GetFrameCommands();
const SFrameCommand* FindFrameCommand(int id);
// The page a command shows for the income-statement kind (the template page
// commands depend on it); 0 for a command that shows no page.
int PageOfCommand(int id, int incomeStatementKind);
// The popup titles of the menus.
const char* MenuTitle(EFrameMenu menu);
// The "Arbeta med" menu holds one sub-menu per navigation group; the title
// of the sub-menu a command of that menu goes into, null for an item of the
// menu itself.
const char* WorkWithSubMenuOf(int id);
// The sub-menu titles in menu order.
const std::vector<const char*>& WorkWithSubMenus();
} // namespace commands
