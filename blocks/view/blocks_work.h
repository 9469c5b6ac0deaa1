#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks/tree/appendix_tree.h"

class CBlkData;
class CBlkFrame;
class wxWindow;

// Registers the pages and commands of the appendix blocks and the appendix tree with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterBlocksWork();

// The page of the appendix tree and the commands that step through it.
inline constexpr int kAppendixPageId = 12002;
inline constexpr int kCmdCreateAppendix = 40800;
inline constexpr int kCmdChangeAppendix = 40801;
inline constexpr int kCmdPrintAppendixPdf = 33091;
inline constexpr int kCmdDeleteAppendix = 40803;
inline constexpr int kCmdAppendixPageActions = 32883;
inline constexpr int kCmdClosingTransactions = 32865;
inline constexpr int kCmdAddPage = 33047;
inline constexpr int kCmdRemovePage = 33048;
inline constexpr int kCmdFirstAppendix = 40806;
inline constexpr int kCmdPreviousAppendix = 40807;
inline constexpr int kCmdNextAppendix = 40808;
inline constexpr int kCmdLastAppendix = 40809;
// The main frame's commands that two entries of the appendix page's own menu
// stand for: "Åtgärder..." is "Åtgärder balans- och resultatkonton" on the
// chosen main appendix, "Tamrellstransaktioner..." the closing transactions
// page.
inline constexpr int kCmdMainAppendixActions = 33053;
inline constexpr int kCmdClosingTransactionsPage = 33122;

// For the main frame's navigation pane: the lines of the open closing's
// appendix tree (heading, number, icon, level, the block to open); empty
// without an open closing. The appendix work of `closing` is attached when
// none is, and the tree is built first when it is empty.
std::vector<CAppendixNavItem> GetAppendixNavItems(class CBokfData* closing = nullptr);
// Opens (or brings forward) the window of a navigation line's block; false
// when the closing has no such block.
bool OpenAppendixBlock(int blockType, int blockId);
// After a closing was opened: shows the notes the reading's conversion left
// (`lines`), then the appendices of an older file that exist in a newer
// layout or were changed slightly, one line each under their headings, in
// the conversion dialog over `parent`; nothing when there are none. False
// when nothing was shown.
bool ShowAppendixLayoutNotices(wxWindow* parent, std::vector<std::string> lines);
// Hands an external document's file to the desktop's program, only after
// its path was checked (a plain name inside the closing's "LinkedDoc", of
// an allowed kind); otherwise the user is told and nothing is opened.
bool OpenLinkedDocument(const class CBlkLinkBilaga& appendix);
// "Skapa ny bilaga" (create) or "Ändra bilaga" for the appendix selected on
// the appendix page; the dialog's end code.
// `chosen`, when given, is the appendix to change (or to create under)
// instead of the page's selected one.
int RunCreateAppendixDialog(class wxWindow* parent, bool create, class CBilageNodeInfo* chosen = nullptr);
// Prints the appendix selected on the appendix page into a PDF file (the
// user chooses the file when `path` is empty); false when nothing was written.
bool PrintSelectedAppendixToPdf(class wxWindow* parent, const std::string& path);
// Command 33091: the appendix selected on the appendix page as a PDF file
// "Larnex Tamrell utskrift_1.pdf" in a new private temporary folder (so no
// file of anyone else is replaced), opened with its program. Answers the
// file written, empty when none (no appendix, an OLE appendix, a failure).
std::string ShowSelectedAppendixAsPdf();
// The same for one appendix.
std::string ShowAppendixAsPdf(CBlkData& block);
// Deletes the appendix selected on the appendix page with the appendices
// below it, after asking; the lines removed (0 when nothing was deleted).
int DeleteSelectedAppendix(class CBokfData& closing, bool ask);
// The block window that was active last, or null.
CBlkFrame* GetActiveBlockWindow();
// "Lägg till sida" / "Ta bort sida" on the block of the active window: only
// for blocks of several pages that may change them; false when nothing ran.
bool ChangePagesOfActiveBlock(bool add);
bool MayChangePagesOfActiveBlock(bool add);
// The same for the block of one window.
bool ChangePagesOfBlockWindow(CBlkFrame& window, bool add);
bool MayChangePagesOfBlock(CBlkData& block, bool add);
// Closes every block window (the appendix page does when it goes).
void CloseAllBlockWindows();
// The open window of a block, or null.
CBlkFrame* FindBlockWindow(const CBlkData& block);
// Called for every block window made, before it is shown: the main frame
// adds its part of the window (header band, search box, ready mark).
void SetBlockWindowHook(std::function<void(CBlkFrame&)> hook);
