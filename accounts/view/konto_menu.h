#pragma once

class wxFrame;
class wxWindow;
class CKontoDlg;

// The program command that opens the chart-of-accounts page.
inline constexpr int kCmdKontoplanPage = 33301;
// Its window id (commands from 0x8000 up are offset into the range menus take).
inline constexpr int kWxIdKontoplanPage = kCmdKontoplanPage - 0x8000;

// The main frame's command "Kopplingstabell".
inline constexpr int kCmdKopplingstabell = 32853;
inline constexpr int kWxIdKopplingstabell = kCmdKopplingstabell - 0x8000;

// The main frame's command "V&isa resultat".
inline constexpr int kCmdVisaResultat = 32867;
inline constexpr int kWxIdVisaResultat = kCmdVisaResultat - 0x8000;

// Adds "Kon&ton" with "&Kontoplan och saldon..." "K&opplingstabell...", "Konto&sammanställning..." and "V&isa resultat" to the frame's menu bar
// (before "&Fönster"); the item opens the page on the program's account store
// and the open closing.
void AddKontoMenu(wxFrame& frame);
// Opens (or brings forward) the page; null when no closing is open.
CKontoDlg* OpenKontoplanPage(wxFrame& frame);
// Runs the mapping dialog modally on the open closing; true after a save.
bool RunKopplingDlg(wxWindow* parent);
