/*
 * Hosts a template page or a by-function page and surrounds it with command buttons above and four
 * text links below. Apart from the print-centre button and the two page links, the controls, the
 * template page's menu commands and the saving step go through RunViewCommand, which tests the
 * command against a fresh state from GetViewState. Showing a page first resolves the wanted id to
 * the one that fits the closing, then renews the neighbour links, the header and the placement, in
 * that order. The closing used is the one given to SetViewClosing, or else the program's own.
 */
#include "app/guide/mall_dialog_view.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "ui/frame/frame_commands.h"
#include "app/guide/guide_work.h"
#include "app/guide/model/guide_texts.h"
#include "closing/closing_save.h"
#include "closing/bokf_data.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "ui/ctrl/link_text.h"
#include "util/value/res_string.h"

namespace
{
using namespace mallview;

// Results of SaveShownPage: kYes when the save command was passed to the page, kCancel in all
// other cases, including when there was nothing to save.
constexpr int kYes = 6;
constexpr int kCancel = 2;
// The header buttons, left to right: command, the label's text id (the
// tooltip's is the next) and width.
struct SHeaderButton
{
    int command;
    int labelId;
    int width;
};
// The order matters for the layout too: PlaceControls walks the buttons from the last to the first
// while it moves leftwards.
constexpr SHeaderButton kHeaderButtons[] = {
    {kCmdCreate, guide_texts::kMallCreateButton, 80},
    {kCmdChange, guide_texts::kMallChangeButton, 80},
    {kCmdRounding, guide_texts::kMallRoundingButton, 90},
    {mallview::kCmdPrintCentre, guide_texts::kMallPrintCentreButton, 110},
    {kCmdTranslate, guide_texts::kMallTranslateButton, 80},
};
constexpr int kButtonGap = 6;

constexpr const char* kUndoLabel = "Ångra";
constexpr const char* kUndoTip = "Ångra ändringar som gjorts";

// Returns a reference to the static pointer, so one function serves both reading and setting. The
// pointer is shared by the views of this class and does not own the closing, which must stay alive
// as long as it is set here.
CBokfData*& ViewClosing()
{
    static CBokfData* closing = nullptr;
    return closing;
}

CBokfData& Closing()
{
    return ViewClosing() ? *ViewClosing() : GetClosing();
}

// Replaces the last used id of a path, where -1 marks an unused slot: {12, 34, -1} with page 56
// becomes {12, 56, -1}. A path without any used slot becomes one that holds only the page.
NavigatePagePath WithLastId(NavigatePagePath path, int pageId)
{
    // The index is compared before it is decremented, so the body sees size - 1 down to 0 and the
    // unsigned value never wraps inside it.
    for (size_t i = path.ids.size(); i-- > 0;)
        if (path.ids[i] != -1)
        {
            path.ids[i] = pageId;
            return path;
        }
    path.ids[0] = pageId;
    path.ids[1] = -1;
    return path;
}

// Sends a command to a page that is no template page, as a menu item and
// as a button would.
void SendToPage(CBaseDialog2& page, int command)
{
    wxCommandEvent menu(wxEVT_MENU, WxCommandId(command));
    menu.SetEventObject(&page);
    // Once the menu event is handled the button event must not follow, or a page that binds both
    // would run the command twice.
    if (page.ProcessWindowEvent(menu))
        return;
    wxCommandEvent button(wxEVT_BUTTON, WxCommandId(command));
    button.SetEventObject(&page);
    page.ProcessWindowEvent(button);
}
} // namespace

CMallDialogView::CMallDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CWorkPageView(parent, viewNumber, title)
{
    // Plain buttons: the header's picture buttons need pictures the view has not.
    for (const SHeaderButton& entry : kHeaderButtons)
    {
        auto* button = new wxButton(this, WxCommandId(entry.command), wxString::FromUTF8(LoadResString(entry.labelId)),
                                    wxDefaultPosition, wxSize(entry.width, 24), wxBU_EXACTFIT);
        button->SetToolTip(wxString::FromUTF8(LoadResString(entry.labelId + 1)));
        // A click on a header button then leaves the focus in the field being edited on the page.
        button->SetCanFocus(false);
        m_buttons.push_back(button);
    }
    m_export = MakeLinkText(this, wxString::FromUTF8("Exportera mall..."));
    m_import = MakeLinkText(this, wxString::FromUTF8("Importera mall..."));
    m_previous = MakeLinkText(this, wxString());
    m_next = MakeLinkText(this, wxString());
    // Saving the closing first saves the page this view shows.
    SetPageSaveHook([view = wxWeakRef<CMallDialogView>(this)] {
        // The hook can outlive the view; the weak reference becomes null when the window is
        // destroyed.
        if (view)
            view->SaveShownPage();
    });
    m_undo = new wxButton(this, WxCommandId(kCmdUndo), wxString::FromUTF8(kUndoLabel), wxDefaultPosition,
                          wxSize(80, 24), wxBU_EXACTFIT);
    m_undo->SetToolTip(wxString::FromUTF8(kUndoTip));

    int number = 0;
    for (wxStaticText* link : {m_export, m_import, m_previous, m_next})
    {
        // The numbers 1 to 4 follow the list's order and must agree with GetLink and OnLink. Each
        // handler captures its own copy, because `number` goes on counting and is gone after the
        // constructor.
        const int n = ++number;
        link->Bind(wxEVT_LEFT_UP, [this, n](wxMouseEvent&) { OnLink(n); });
    }
    // Only the view's own buttons: the hosted page's buttons may carry the same ids.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        const int command = CommandFromWxId(event.GetId());
        if (!IsOwnButton(event.GetEventObject()))
        {
            event.Skip();
            return;
        }
        // The print centre is run by the frame and not by the hosted page, so it does not pass
        // through RunViewCommand.
        if (command == mallview::kCmdPrintCentre)
        {
            if (const auto& run = GetGuideFrameHooks().runCommand)
                run(command);
        }
        else
            RunViewCommand(command);
    });
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        // Enabling is answered here each time wxWidgets asks, while UpdateHeader only shows and
        // hides the buttons.
        if (IsOwnButton(event.GetEventObject()))
            event.Enable(IsViewCommandEnabled(CommandFromWxId(event.GetId())));
        else
            event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        PlaceControls();
    });
    UpdateHeader();
}

void CMallDialogView::SetViewClosing(CBokfData* closing)
{
    ViewClosing() = closing;
}

// The undo button is not in m_buttons, so kCmdUndo gives null here just as an unknown command
// does.
wxWindow* CMallDialogView::GetViewButton(int command) const
{
    for (wxWindow* button : m_buttons)
        if (button->GetId() == WxCommandId(command))
            return button;
    return nullptr;
}

bool CMallDialogView::IsOwnButton(const wxObject* object) const
{
    return object != nullptr && (object == m_undo || std::find(m_buttons.begin(), m_buttons.end(), object) != m_buttons.end());
}

// Null both when no page is hosted and when the page is of the other kind; code that must tell
// these apart asks GetDialog as well.
CBrRrMallDlg* CMallDialogView::GetTemplatePage() const
{
    return dynamic_cast<CBrRrMallDlg*>(GetDialog());
}

wxStaticText* CMallDialogView::GetLink(int number) const
{
    switch (number)
    {
    case 1: return m_export;
    case 2: return m_import;
    case 3: return m_previous;
    case 4: return m_next;
    default: return nullptr;
    }
}

void CMallDialogView::OnPagesUpdated()
{
    if (CBrRrMallDlg* page = GetTemplatePage())
        page->OnPagesUpdated();
    else
        CWorkPageView::OnPagesUpdated();
}

bool CMallDialogView::ShowPagePath(const NavigatePagePath& path)
{
    const CBokfData& closing = Closing();
    const int chosen = LastId(path);
    // The framework and the income-statement form of the closing decide which page fits, so a
    // request for one page may end in another.
    const int pageId = ResolvePage(chosen, closing.m_framework, closing.m_incomeStatementForm.GetValue());
    if (pageId == 0)
        return true; // not a page of this view: nothing changes
    // The path is rewritten only when another page was resolved, so that the path handed on names
    // the page that is shown.
    if (!CWorkPageView::ShowPagePath(pageId == chosen ? path : WithLastId(path, pageId)))
        return false;
    // Taken after the switch, since the neighbours belong to the page now shown and not to the one
    // asked for.
    m_links = PageLinks(GetShownPageId());
    // The frame's menu items and keys for the header's commands reach the
    // page: they follow the header buttons' rule and run as they do.
    if (CBrRrMallDlg* page = GetTemplatePage())
        page->SetViewCommands({[this](int command) -> std::optional<bool> {
                                   // No answer means that the command is not the view's concern.
                                   // That differs from false, which claims the command but shows
                                   // it as disabled.
                                   if (!RoutesCommand(command, GetViewState()))
                                       return std::nullopt;
                                   return IsViewCommandEnabled(command);
                               },
                               [this](int command) { RunViewCommand(command); }});
    UpdateHeader();
    return true;
}

// Built anew on each call, so a change of page, row or closing counts at once. With no page
// hosted, templateHosted and byFunctionHosted are both false; they are never both true.
mallview::SViewState CMallDialogView::GetViewState() const
{
    CBokfData& closing = Closing();
    SViewState state;
    CBrRrMallDlg* page = GetTemplatePage();
    state.templateHosted = page != nullptr;
    state.byFunctionHosted = GetDialog() != nullptr && page == nullptr;
    state.digitalSubmission = closing.IsDigitalFilingChosen();
    // Without a selected row, or on a by-function page, the row kind keeps its default value.
    if (page)
        if (const CBrRrMallNodeInfo* row = page->Editor().Selected())
            state.selectedRowKind = row->m_kind;
    state.regime = closing.m_framework;
    state.digitalReport = closing.m_digitalReport;
    state.englishReport = closing.m_englishReport.GetValue();
    return state;
}

bool CMallDialogView::IsViewCommandEnabled(int command) const
{
    return GetDialog() != nullptr && IsCommandEnabled(command, GetViewState());
}

// False means that the page was not touched, because there is none or the command is not routed or
// not enabled. True means that the command was passed on, not that it succeeded.
bool CMallDialogView::RunViewCommand(int command)
{
    CBaseDialog2* dialog = GetDialog();
    const SViewState state = GetViewState();
    if (!dialog || !RoutesCommand(command, state) || !IsCommandEnabled(command, state))
        return false;
    if (CBrRrMallDlg* page = GetTemplatePage())
        page->RunCommand(command);
    else
        SendToPage(*dialog, command);
    return true;
}

int CMallDialogView::SaveShownPage()
{
    CBaseDialog2* dialog = GetDialog();
    if (!dialog)
        return kCancel;
    wxBusyCursor wait;
    // A template page tells its unsaved changes by its editor's state.
    const bool changed = GetTemplatePage() ? GetTemplatePage()->Editor().viewState != 1 : dialog->IsModified();
    // An editor state of 1 counts as unchanged; such a page is left without a check or a question.
    if (!changed)
        return kCancel;
    // A result of 0 from CheckPage goes straight on to saving. With any other result the user is
    // asked, and declining keeps the page unsaved.
    if (dialog->CheckPage() != 0 && !dialog->AskLeaveAnyway())
        return kCancel;
    return RunViewCommand(kCmdSave) ? kYes : kCancel;
}

void CMallDialogView::OnLink(int number)
{
    // The template links lead to commands. The page links have none and fall through to the ids
    // kept in m_links, where 0 means that there is no neighbour.
    if (const int command = LinkCommand(number))
    {
        RunViewCommand(command);
        return;
    }
    const int pageId = number == 3 ? m_links.previous.pageId : number == 4 ? m_links.next.pageId : 0;
    if (pageId == 0)
        return;
    // Shown after this click has been handled: the new page may replace this one.
    CallAfter([pageId] {
        // Only the id was captured, because m_links may have been renewed by the time this runs.
        if (const auto& show = GetGuideFrameHooks().showPage)
            show(pageId);
    });
}

void CMallDialogView::UpdateHeader()
{
    const SViewState state = GetViewState();
    const bool hosted = GetDialog() != nullptr;
    for (const SHeaderButton& entry : kHeaderButtons)
        if (wxWindow* button = GetViewButton(entry.command))
            button->Show(hosted && IsHeaderButtonShown(entry.command, state));
    // A previous page with the text "A" is shown as "< A" and a next page "B" as "B >". Without a
    // neighbour the label is emptied and the link is hidden further down.
    m_previous->SetLabel(m_links.previous.text.empty() ? wxString() : wxString::FromUTF8("< " + m_links.previous.text));
    m_next->SetLabel(m_links.next.text.empty() ? wxString() : wxString::FromUTF8(m_links.next.text + " >"));
    for (wxWindow* control : {static_cast<wxWindow*>(m_export), static_cast<wxWindow*>(m_import), m_undo})
        control->Show(hosted);
    m_previous->Show(hosted && !m_links.previous.text.empty());
    m_next->Show(hosted && !m_links.next.text.empty());
    // After the page in the tab order.
    if (wxWindow* page = GetDialog())
    {
        // Gives the order page, export, import, undo. Each call refers to the control placed just
        // before it, so the three lines cannot be swapped.
        m_export->MoveAfterInTabOrder(page);
        m_import->MoveAfterInTabOrder(m_export);
        m_undo->MoveAfterInTabOrder(m_import);
    }
    // Comes last because the placement passes over hidden buttons and measures the labels set
    // above.
    PlaceControls();
    Refresh();
}

void CMallDialogView::PlaceControls()
{
    const SPlaceRect place = GetPlacement();
    // The undo button is the last control the constructor creates, so once it exists the links and
    // header buttons used below exist too.
    if (place.IsEmpty() || !m_undo)
        return;
    const wxSize size = GetClientSize();
    // The undo button at the right of the header band, the shown header
    // buttons left of it.
    const wxSize undo = m_undo->GetSize();
    // The left edge of the control placed last. In a client width of 800 an undo button 80 wide
    // stands at 710; the next shown button, also 80 wide, goes to 710 - 80 - 6 = 624.
    int right = size.x - undo.x - 10;
    m_undo->Move(std::max(0, right), std::max(0, (place.y - undo.y) / 2));
    for (auto button = m_buttons.rbegin(); button != m_buttons.rend(); ++button)
    {
        // Hidden buttons take no room, so the shown ones close up without gaps.
        if (!(*button)->IsShown())
            continue;
        const wxSize extent = (*button)->GetSize();
        right -= extent.x + kButtonGap;
        (*button)->Move(std::max(0, right), std::max(0, (place.y - extent.y) / 2));
    }
    // The template links at the left of the footer band, the page links at its right.
    const int footer = place.y + place.height;
    m_export->Move(10, footer + 3);
    m_import->Move(10, footer + 3 + m_export->GetSize().y + 2);
    // Centres the page links in the band below the page: with the footer at 560, a client height
    // of 600 and a text height of 16 the result is 560 + 24 / 2 = 572.
    const int middle = footer + (size.y - footer - m_previous->GetBestSize().y) / 2;
    const int nextWidth = m_next->GetBestSize().x;
    m_next->SetSize(std::max(0, size.x - nextWidth - 12), middle, nextWidth, -1);
    const int previousWidth = m_previous->GetBestSize().x;
    // Leaves 24 pixels between the two links. With a width of 800, a next link of 60 and a
    // previous link of 70, next starts at 728 and previous runs from 634 to 704.
    m_previous->SetSize(std::max(0, size.x - nextWidth - previousWidth - 36), middle, previousWidth, -1);
    // Keeps the view's own controls above the hosted page wherever they would overlap.
    for (wxWindow* control : {static_cast<wxWindow*>(m_export), static_cast<wxWindow*>(m_import),
                              static_cast<wxWindow*>(m_previous), static_cast<wxWindow*>(m_next), m_undo})
        control->Raise();
    for (wxWindow* button : m_buttons)
        button->Raise();
}

// The parent window destroys its children, so the caller must not delete the view itself.
CDialogView* MakeMallDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title)
{
    return new CMallDialogView(parent, viewNumber, title);
}
