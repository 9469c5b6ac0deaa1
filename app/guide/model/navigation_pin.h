#pragma once

// The frame's pinning of the navigation bar (command 33098 and the bar's
// own notices), with the annual-report page's setting "hide the navigation
// bar while the annual report is shown". The frame applies the state to
// the bar and its timers 777 and 778.
struct SNavigationPinState
{
    bool pendingHide = false;     // bit 0
    bool shownForMoment = false;  // bit 1
    bool pinned = false;          // bit 2
    bool hiddenForReport = false; // bit 3
    bool pinnedByUser = false;
    // The program setting.
    bool hideForAnnualReport = false;
};

// What command 33098 asks for: pin while the bar is not pinned or is
// hidden for the annual report, else unpin.
bool PinRequestOfToggle(const SNavigationPinState& state);

// Pins (pin true) or unpins the bar. On the annual-report page pinning
// turns the hide setting off; unpinning there turns it on and hides the
// bar for the report only while the report has a data document and the
// bar is not hidden for it yet (the bar stays pinned underneath).
void PinNavigationBar(SNavigationPinState& state, bool pin, bool annualReportPageActive, bool reportHasData);

// The bar's notice 8 (its pin was used) turns the hide setting off unless
// the bar is hidden for the annual report.
void OnNavigationBarNotify(SNavigationPinState& state, int code);
