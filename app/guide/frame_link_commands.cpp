/*
 * Puts the navigation-bar, report-link and account commands into the work registry and ties the
 * pin actions to the navigation pane's own button. Handlers look up the frame, the active page or
 * the appendix window when they run, so nothing about them is remembered between commands. Pin
 * decisions are made on a plain snapshot of the pane's state by the rules in the model; afterwards
 * the pane and the hide setting are brought in line with the result. The hide setting is reached
 * through callbacks in one static object, so they may be set before or after the commands are
 * registered.
 */
#include "app/guide/frame_link_commands.h"

#include <cstdlib>
#include <utility>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_select_dlg.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "app/guide/model/frame_link_rules.h"
#include "app/guide/model/navigation_pin.h"
#include "app/mainframe/work_page_view.h"
#include "blocks/blk_cell_map.h"
#include "blocks/blk_data.h"
#include "blocks/document/blk_document.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "util/file/shell.h"

namespace
{
constexpr int kCmdNavigationForMoment = 33143;
constexpr int kCmdPinNavigation = 33098;
constexpr int kCmdLinkReferences = 45008;
constexpr int kAnnualReportPage = 13002;
constexpr int kCellKindMask = 0x1f;

CAppMainFrame* MainFrame()
{
    return GetAppMainFrame();
}

// The bar shows while it keeps the focus, which it gets now.
void ShowNavigationForMoment()
{
    CAppMainFrame* frame = MainFrame();
    if (!frame)
        return;
    if (CNavigateBarPane* pane = frame->GetNavigatePane())
    {
        // Pending hide over; the keep timer (778) runs instead of the show timer (777).
        pane->GetAutoHide().SetAutoHideFlag(CNavigateAutoHide::kKeepRunning);
        pane->UpdateAutoHide();
    }
    if (CNavigateBar* bar = frame->GetNavigateBar(); bar && bar->GetTree())
        bar->GetTree()->SetFocus();
}

// The single copy of the callbacks. They are empty until SetNavigationHideSetting is called, which
// is why each use tests the callback before calling it.
SNavigationHideSetting& HideSetting()
{
    static SNavigationHideSetting setting;
    return setting;
}

// Turns the pane's bit field into the plain state the pin rules work on. The pin latch and the
// hide setting are not bits of that field and are read separately; without a read callback the
// setting counts as off.
SNavigationPinState PinStateOf(CNavigateBarPane& pane)
{
    const unsigned bits = pane.GetAutoHide().GetState();
    SNavigationPinState state;
    state.pendingHide = (bits & CNavigateAutoHide::kShowRunning) != 0;
    state.shownForMoment = (bits & CNavigateAutoHide::kKeepRunning) != 0;
    state.pinned = (bits & CNavigateAutoHide::kPinned) != 0;
    state.hiddenForReport = (bits & CNavigateAutoHide::kHeldHidden) != 0;
    state.pinnedByUser = pane.GetAutoHide().IsPinLatched();
    state.hideForAnnualReport = HideSetting().read && HideSetting().read();
    return state;
}

// Writes only on a difference, so a pin action that leaves the setting alone causes no write.
void StoreHideSetting(const SNavigationPinState& before, const SNavigationPinState& after)
{
    if (after.hideForAnnualReport != before.hideForAnnualReport && HideSetting().store)
        HideSetting().store(after.hideForAnnualReport);
}

// The annual-report page when it is the active page.
CBaseDialog2* ActiveAnnualReportPage()
{
    CAppMainFrame* frame = MainFrame();
    // A view of another class makes the cast null, and a work view with another page fails the id
    // test; both end as null.
    auto* view = frame ? dynamic_cast<CWorkPageView*>(frame->GetActiveView()) : nullptr;
    return view && view->GetShownPageId() == kAnnualReportPage ? view->GetDialog() : nullptr;
}

// Pins or unpins the bar; on the annual-report page this is the user's
// choice of the hide setting.
void PinNavigation(CNavigateBarPane& pane, bool pin)
{
    const SNavigationPinState before = PinStateOf(pane);
    SNavigationPinState after = before;
    const bool reportPage = ActiveAnnualReportPage() != nullptr;
    const bool reportHasData = reportPage && HideSetting().reportHasData && HideSetting().reportHasData();
    // Only the copy changes here. `before` is kept to tell whether the held-hidden flag is new and
    // whether the setting must be stored.
    PinNavigationBar(after, pin, reportPage, reportHasData);
    // A request to unpin can leave `pinned` set in the result. Calling Unpin in that case would
    // lose the pin on the other pages too, so the last branch only hides the bar.
    if (pin)
        pane.Pin();
    else if (!after.pinned)
        pane.Unpin();
    else
    {
        // Unpinned on the annual-report page: held hidden for the report,
        // pinned underneath.
        CNavigateAutoHide& bar = pane.GetAutoHide();
        if (after.hiddenForReport && !before.hiddenForReport)
            bar.SetAutoHideFlag(CNavigateAutoHide::kHeldHidden);
        // PinStateOf reads this flag as a pending hide; it is dropped before the pane works out
        // its state again.
        bar.ClearAutoHideFlag(CNavigateAutoHide::kShowRunning);
        pane.UpdateAutoHide();
    }
    StoreHideSetting(before, after);
}

// "Visa navigeringsfönster": pins the bar while it is unpinned or held
// hidden, else unpins it.
void TogglePinnedNavigation()
{
    CAppMainFrame* frame = MainFrame();
    if (CNavigateBarPane* pane = frame ? frame->GetNavigatePane() : nullptr)
        PinNavigation(*pane, PinRequestOfToggle(PinStateOf(*pane)));
}

void OpenReportSite(int command)
{
    // The rule is given one function that reads a setting by key and one that opens an address, so
    // it needs to know neither the settings nor the browser.
    RunReportSiteCommand(
        command, [](const char* key) { return CAppSettings::Get().GetSettingString(key); }, OpenUrlInBrowser);
}

// The active appendix window's current cell, as the account commands see it.
SAccountCellAccess ActiveAccountCell()
{
    SAccountCellAccess access;
    // Reading and writing each look the window up afresh instead of sharing a pointer, because a
    // modal dialog comes between the two.
    access.read = [](SAccountCell& cell) {
        CBlkFrame* window = GetActiveBlockWindow();
        CBlkView* view = window ? window->GetView() : nullptr;
        // A current cell below 0 means that none is chosen, and the command then gets no cell.
        if (!view || view->GetCurrentCell() < 0)
            return false;
        const int cellId = view->GetCurrentCell();
        // Text still being typed is committed first so that GetCellText sees it. The id was taken
        // before the commit and is focused again after it, which keeps the command on the user's
        // cell.
        window->GetDocument().CommitEdit(*view, false);
        window->GetDocument().FocusCell(*view, cellId, true);
        char buffer[64] = {};
        int type = 0, width = 0, status = 0;
        if (!window->GetBlock().GetCellText(cellId, type, width, buffer, sizeof buffer, &status))
            return false;
        // Bits above the low five are dropped: a type of 0x25 gives kind 0x05.
        cell.kind = type & kCellKindMask;
        cell.text = buffer;
        cell.editable = status == kCellStatusNormal;
        return true;
    };
    access.write = [](const std::string& account) {
        CBlkFrame* window = GetActiveBlockWindow();
        CBlkView* view = window ? window->GetView() : nullptr;
        if (!view)
            return;
        const int cellId = view->GetCurrentCell();
        window->GetDocument().CommitEdit(*view, false);
        // The block is recalculated only when OnCellChanged returns true. The focus, the edit text
        // and the window are refreshed either way, so that the edit field does not go on showing
        // the old text.
        if (window->GetBlock().OnCellChanged(cellId, account, true))
            window->GetBlock().RecalculateAfterEdit(cellId, true);
        window->GetDocument().FocusCell(*view, cellId, true);
        window->GetDocument().RefreshEditText(*view);
        view->Refresh();
    };
    return access;
}

// Lets the user pick an existing account, starting from the cell's text. The dialog reports
// through the pointer to `chosen`, which must stay alive until RunModal returns. 0 stands for no
// choice, so OK without an account also gives false, and `account` is then left as it was.
bool ChooseAccount(wxWindow* parent, const std::string& text, std::string& account)
{
    CKontoHanterare& store = GetKontoHanterare();
    int chosen = 0;
    const int code = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        auto* dialog = new CKontoSelectDlg(store, true, false, store.GetEnvironment().GetCompanyType());
        dialog->PresetNumberText(text);
        dialog->ReportChosenTo(&chosen);
        return dialog;
    });
    if (code != wxID_OK || chosen == 0)
        return false;
    account = std::to_string(chosen);
    return true;
}

bool CreateAccount(wxWindow* parent, const std::string& text, std::string& account)
{
    CKontoHanterare& store = GetKontoHanterare();
    // The number offered comes from the start of the cell's text: atoi reads "1930 Bank" as 1930,
    // and a text that starts with a letter as 0.
    CKontoSkapaRun shown(parent, store, nullptr, std::atoi(text.c_str()), store.GetEnvironment().GetCompanyType(),
                          store.GetEnvironment().GetMappingTable());
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return false;
    if (shown.ShowModal() != wxID_OK || dialog->GetSavedNumber() == 0)
        return false;
    // Marked here, because the account has been saved whether or not the cell then takes its
    // number.
    GetClosing().SetModified(true);
    account = std::to_string(dialog->GetSavedNumber());
    return true;
}

void RunAccountCommand(bool create)
{
    CBlkFrame* window = GetActiveBlockWindow();
    if (!window)
        return;
    RunAccountCellCommand(ActiveAccountCell(), [window, create](const std::string& text, std::string& account) {
        return create ? CreateAccount(window, text, account) : ChooseAccount(window, text, account);
    });
}

void PassToAnnualReport(int command)
{
    CBaseDialog2* page = ActiveAnnualReportPage();
    if (!page)
        return;
    // The page gets the command as a menu event with itself as the source. Processing is
    // immediate, so the page has handled it when this returns.
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(page);
    page->ProcessWindowEvent(event);
}
} // namespace

void RegisterFrameLinkCommands()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    const auto open = [](const SWorkContext& context) { return context.closing != nullptr; };
    registry.RegisterCommand(kCmdNavigationForMoment, [](const SWorkContext&) { ShowNavigationForMoment(); });
    registry.RegisterCommand(kCmdPinNavigation, [](const SWorkContext&) { TogglePinnedNavigation(); });
    for (int command : {kCmdFarReport, kCmdSrfReport})
        registry.RegisterCommand(command, [command](const SWorkContext&) { OpenReportSite(command); });
    // Stricter than `open`: the account commands also need an appendix window, as its current cell
    // is what they read and fill.
    const auto appendixShown = [](const SWorkContext& context) {
        return context.closing != nullptr && GetActiveBlockWindow() != nullptr;
    };
    registry.RegisterCommand(kCmdChooseAccount, [](const SWorkContext&) { RunAccountCommand(false); },
                             appendixShown);
    registry.RegisterCommand(kCmdCreateAccount, [](const SWorkContext&) { RunAccountCommand(true); }, appendixShown);
    registry.RegisterCommand(kCmdLinkReferences, [](const SWorkContext&) { PassToAnnualReport(kCmdLinkReferences); },
                             open);
}

void SetNavigationHideSetting(SNavigationHideSetting setting)
{
    HideSetting() = std::move(setting);
}

void InstallNavigationPinHook(CAppMainFrame& frame)
{
    CNavigateBarPane* pane = frame.GetNavigatePane();
    if (!pane)
        return;
    // On the annual-report page the caption's pin is the user's choice of
    // the hide setting, as the menu command is: unpinned there, the bar is
    // hidden for the report only and stays pinned on every other page.
    pane->SetPinPressHandler([pane] {
        // On other pages false leaves the press to the pane's own handling; true says that it has
        // been dealt with here.
        if (!ActiveAnnualReportPage())
            return false;
        PinNavigation(*pane, PinRequestOfToggle(PinStateOf(*pane)));
        return true;
    });
    // The pane has already changed its state when it reports.
    pane->SetOnPinChanged([pane](unsigned bit) {
        // `before` therefore already holds the new pane bits. What StoreHideSetting compares is
        // the hide setting alone, which the rule may change in `after`.
        const SNavigationPinState before = PinStateOf(*pane);
        SNavigationPinState after = before;
        OnNavigationBarNotify(after, static_cast<int>(bit));
        StoreHideSetting(before, after);
    });
}

void InstallGuideFrameKeys(wxFrame& frame)
{
    frame.Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+H is passed on like other keys.
        if (event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'H' || event.GetKeyCode() == 'h'))
        {
            // The context carries the closing only while it is open; null stands for none, which
            // is what the registered conditions test.
            if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(kCmdNavigationForMoment))
                (*handler)(SWorkContext{GetClosing().IsOpen() ? &GetClosing() : nullptr, MainFrame()});
            // Returning without Skip uses up the key, so the focused control does not get Ctrl+H
            // as well. Other keys have to reach the Skip below, or typing in the frame would stop
            // working.
            return;
        }
        event.Skip();
    });
}
