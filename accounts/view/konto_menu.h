#pragma once

class wxFrame;
class CKontoDlg;

// The program command that opens the chart-of-accounts page.
inline constexpr int kCmdKontoplanPage = 33301;
// Its window id (commands from 0x8000 up are offset into the range menus take).
inline constexpr int kWxIdKontoplanPage = kCmdKontoplanPage - 0x8000;

// Adds "Kon&ton" with "&Kontoplan och saldon..." to the frame's menu bar
// (before "&Fönster"); the item opens the page on the program's account store
// and the open closing.
void AddKontoMenu(wxFrame& frame);
// Opens (or brings forward) the page; null when no closing is open.
CKontoDlg* OpenKontoplanPage(wxFrame& frame);
