/*
 * Keeps the pin flags of the navigation bar consistent by changing a state object that the caller
 * owns and applies.
 */
#include "app/guide/model/navigation_pin.h"

bool PinRequestOfToggle(const SNavigationPinState& state)
{
    return !state.pinned || state.hiddenForReport;
}

void PinNavigationBar(SNavigationPinState& state, bool pin, bool annualReportPageActive, bool reportHasData)
{
    // A waiting hide is dropped on every path, even when the unpin below changes nothing else.
    state.pendingHide = false;
    if (pin)
    {
        state.pinned = true;
        state.shownForMoment = false;
        state.hiddenForReport = false;
        state.pinnedByUser = true;
        if (annualReportPageActive)
            state.hideForAnnualReport = false;
        return;
    }
    if (annualReportPageActive)
    {
        if (reportHasData && !state.hiddenForReport)
        {
            // The pinned flag stays set here, so PinRequestOfToggle relies on hiddenForReport to
            // ask for a pin next time.
            state.hideForAnnualReport = true;
            state.hiddenForReport = true;
            state.pinnedByUser = false;
        }
        return;
    }
    state.pinned = false;
    state.pinnedByUser = false;
}

void OnNavigationBarNotify(SNavigationPinState& state, int code)
{
    if (code == 8 && !state.hiddenForReport)
        state.hideForAnnualReport = false;
}
