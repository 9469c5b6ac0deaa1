#pragma once

#include "ui/ctrl/toolkit_id.h"

// Command ids of the main frame; they keep their numbers, because the
// program's menus, tool bar and key filter all refer to them.
namespace cmd
{
inline constexpr int kNewDocument = 32803;
// The list of the shortcut keys that suit the page or window in front.
inline constexpr int kShowShortcuts = 32810;
inline constexpr int kCalculator = 40772;
inline constexpr int kExit = 40773;
inline constexpr int kSearchHelp = 40774;
inline constexpr int kVersionNews = 40775;
inline constexpr int kCloseWindow = 40776;
inline constexpr int kCloseAllWindows = 40777;
inline constexpr int kHomePage = 40778;
inline constexpr int kSupport = 40779;
inline constexpr int kUpdateFromCd = 40781;
inline constexpr int kUpdateViaInternet = 40782;
inline constexpr int kManual = 40825;
inline constexpr int kSearchBox = 40831;
inline constexpr int kNextWindow = 57680;
// The window menu's own numbers for closing the active window and stepping
// between the windows; they do what kCloseWindow, kPreviousWindow and
// kNextWindow do.
inline constexpr int kCloseActive = 33001;
inline constexpr int kPreviousActive = 33002;
inline constexpr int kNextActive = 33003;
// The annual report's documents (Ctrl+H), taken by the page that shows them.
inline constexpr int kReportDocuments = 33012;
inline constexpr int kPreviousWindow = 57681;
// The window menu's arrangement of the work windows: all as tabs of one
// strip (cascade, arrange icons), or split beside or below each other.
inline constexpr int kArrangeIcons = 57649;
inline constexpr int kCascade = 57650;
inline constexpr int kTileAboveEachOther = 57651;
inline constexpr int kTileSideBySide = 57652;
inline constexpr int kPrintCentre = 33056;
inline constexpr int kHelpIndex = 57666;
// Help about the page in front (F1, the tool bar's help button).
inline constexpr int kHelp = 57670;
inline constexpr int kToolBar = 0xE800;
}

// The tool bar's buttons in order; 0 is a separator, kSearchBox the place of
// the search box. The client-manager program's command (33023) has no
// button: it is run by the closing question only.
inline constexpr int kToolBarButtons[] = {32803, 0,     40803, 0,     40806, 40807, 40808, 40809, 0,     33141, 0,
                                          33018, 33046, 0,     32860, 32861, 32867, 40831, 0,     57670, 0,
                                          40772, 33094};


