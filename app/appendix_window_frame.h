#pragma once

#include <string>
#include <vector>

#include <wx/panel.h>

class CBlkData2;
class CBokfData;
class CBlkFrame;
class wxComboBox;

// The main frame's part of every appendix window: a header band with the
// title " Bilagor", the ready-mark button and the search box that opens an
// appendix by its number; the ready mark (command 33033) of the appendix
// the user works on; and the navigation's "Bilagor" node made current when
// an appendix window comes forward.
namespace appendixframe
{
inline constexpr int kCmdReady = 33033;
inline constexpr int kIdSearch = 8031;
inline constexpr int kBandHeight = 30;
inline constexpr int kPageAppendices = 12002;
// Tree entries of this kind are never opened from the search box.
inline constexpr int kKindNotOpened = 6;

// The header buttons of an appendix window, in their order; the search box
// stands at 8031's place, 33124 is made hidden.
struct SHeaderButton
{
    int command;
    const char* caption; // empty: the tip is shown
    const char* tip;
    int width;           // pixels at 96 dpi
    int gap;             // after the control
};
const SHeaderButton* HeaderButtons(int& count);

// The number the search box's text names: its decimal value when that is
// 1 or more, else 0 (nothing is opened).
int SearchNumber(const std::string& text);
// Opens the appendix of the appendix tree's entry with the number, unless
// the entry is of kind 6; false when nothing was opened.
bool OpenBySearch(int number);
// The appendix the user works on: the block of the active appendix window,
// else the block of the line selected on the appendix page; null for none.
// `notABlock`, when given, tells whether the selected line is a heading
// rather than an appendix (it is false whenever a block is answered).
CBlkData2* GetCurrentAppendixBlock(bool* notABlock = nullptr);
// Command 33033 on the current appendix, after the closing's consent to a
// change; false when nothing changed. An open account analysis showing an
// account and the appendix page show the new mark.
bool MarkCurrentAppendixReady();
// Selects the appendix page's line again, so that it is drawn anew.
void RefreshAppendixListSelection();

// The latest appendices: the closing's most recently activated blocks,
// newest first, at most five; 33125 offers them in a menu, 33126-33130
// open the one at that place.
inline constexpr int kCmdLatestMenu = 33125;
inline constexpr int kCmdFirstLatest = 33126;
inline constexpr int kLatestAppendices = 5;
struct SLatestAppendix
{
    int position = 0; // in the closing's activation history
    int blockType = -1;
    int blockIndex = -1;
    std::string text; // the appendix number, a tab and the appendix's heading
};
// The entries whose blocks still exist.
std::vector<SLatestAppendix> LatestAppendices(const CBokfData& closing);
// Opens the block at that place of the history (and puts it first); false
// when there is none.
bool OpenLatestAppendix(CBokfData& closing, int position);
// With one latest appendix it is opened at once, with more a menu of them
// is shown at the mouse over `parent`.
void ShowLatestAppendixMenu(wxWindow* parent);

// "Visa senast använda bilaga": the appendix the closing's history names
// first, while its block (type 1-139) still exists. A vanished one is
// forgotten (every entry of that pair goes) and the answer is false, -1, -1.
inline constexpr int kCmdLastUsed = 32896;
bool GetLastUsedAppendix(CBokfData& closing, int& blockType, int& blockIndex);
// Opens the last used appendix; false when there is none.
bool OpenLastUsedAppendix(CBokfData& closing);

// "Föreslå tamrellstransaktion" (45002): the closing transactions the current
// appendix proposes, in the booking dialog with a text made from the
// appendix's heading. Once they are booked the appendix keeps that it made
// a proposal and links its rows again. False when nothing was booked.
inline constexpr int kCmdProposeTransaction = 45002;
bool ProposeClosingTransactions(wxWindow* parent);

// The appendix window's own commands: its "Kommando" menu in order (0 a
// separator; the key after the tab) and the header band's buttons of the
// same numbers. Create and change work on the window's appendix, the pages
// are its block's, "Åtgärder" (32883) runs the main appendix's actions,
// "Visa listan" (40827) and 32865 show the appendix list and the closing
// transactions.
inline constexpr int kCmdWindowActions = 32883;
inline constexpr int kCmdShowList = 40827;
inline constexpr int kCmdShowClosingTransactions = 32865;
struct SWindowCommand
{
    int command;
    const char* text;
};
const std::vector<SWindowCommand>& WindowCommands();
bool IsWindowCommand(int command);
bool IsWindowCommandEnabled(CBlkFrame& window, int command);
// Runs a window command on the window's appendix (nothing while it is
// disabled); false for any other command.
bool RunWindowCommand(CBlkFrame& window, int command);
// The window command of a key that the toolkit's accelerators cannot take
// (a letter outside ASCII, Ctrl+Ä), 0 for none.
int WindowCommandOfKey(bool ctrl, bool shift, bool alt, char32_t letter);
} // namespace appendixframe

class CAppendixHeaderBand : public wxPanel
{
public:
    explicit CAppendixHeaderBand(wxWindow* parent);
    wxComboBox* GetSearchBox() const { return m_search; }
    // The search box's choice: opens the numbered appendix, then empties the box.
    void OnSearchChoice();

private:
    void OnPaint(class wxPaintEvent& event);
    wxComboBox* m_search = nullptr;
    bool m_inChoice = false;
};

// Sets the appendix windows' hook: each new window gets the header band and
// tells the navigation when it comes forward.
void InstallAppendixWindowFrame();
// Registers command 33033 with the work registry.
void RegisterAppendixWindowCommands();
