#pragma once

#include <string>

#include <wx/panel.h>

class CBlkData2;
class CBlkFrame;
class CStatus;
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

// The number the search box's text names: its decimal value when that is
// 1 or more, else 0 (nothing is opened).
int SearchNumber(const std::string& text);
// The ready mark toggled: none (0) or changed since (2) become ready,
// ready (1) is cleared.
void ToggleReady(CStatus& status);
// Opens the appendix of the appendix tree's entry with the number, unless
// the entry is of kind 6; false when nothing was opened.
bool OpenBySearch(int number);
// The appendix the user works on: the block of the active appendix window,
// else the block of the line selected on the appendix page; null for none.
CBlkData2* GetCurrentAppendixBlock();
// Command 33033 on the current appendix, after the closing's consent to a
// change; false when nothing changed.
bool MarkCurrentAppendixReady();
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
