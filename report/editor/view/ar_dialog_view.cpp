/*
 * Gives a dialog page view the annual report's header buttons, its tab title and the hiding of the
 * navigation bar while the report is in front. The decisions that need no window are free
 * functions in arview; CARDialogView collects the present state, asks them and applies the answer.
 * Much of the program is reached through the functions of CSetup, which ProgramSetup completes
 * where the caller left them empty. OnPageShown records the page id, and the button state, the
 * report page lookup and the bar's hiding depend on it. A click goes from OnButton through
 * RunCommand to SendToPage, after which the buttons are brought up to date.
 */
#include "report/editor/view/ar_dialog_view.h"

#include <algorithm>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/treectrl.h>

#include "ui/frame/app_base_settings.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/drawing_resources.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/header_layout.h"
#include "ui/frame/navigate_auto_hide.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/navigate_container.h"
#include "ui/frame/program_icons.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_start_page.h"
#include "report/editor/view/editor_work.h"
#include "report/values/report_conditions.h"
#include "report/view/rich_edit_ctrl.h"
#include "util/file/ini_file.h"
#include "util/file/shell.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace arview
{
// With the report and its document shown, the setting on and a bar that can hide, coming to the
// front collapses the bar and leaving restores it. With the setting off both directions restore.
// Without the report or its document the bar is released, which drops one flag more than a
// restore. Suppression counts for leaving alone: an activation is still carried out.
ENavigateHide NavigateHideAction(const SNavigateHideInput& input)
{
    // While the program closes its windows a view going out of front
    // changes nothing.
    if (!input.activate && input.suppressed)
        return ENavigateHide::kNothing;
    if (input.reportHosted && input.hasDataDocument)
    {
        if (input.settingOn && input.barCanHide)
            return input.activate ? ENavigateHide::kCollapse : ENavigateHide::kRestore;
        // The setting turned off (or a floating bar): nothing is held hidden.
        return ENavigateHide::kRestore;
    }
    return ENavigateHide::kRelease;
}

void ApplyNavigateHide(CNavigateAutoHide& bar, ENavigateHide action)
{
    switch (action)
    {
    case ENavigateHide::kNothing:
        // Returns instead of breaking out of the switch, so that a pending show is left alone as
        // well.
        return;
    case ENavigateHide::kCollapse:
        bar.SetAutoHideFlag(CNavigateAutoHide::kHeldHidden);
        break;
    case ENavigateHide::kRestore:
        bar.ClearAutoHideFlag(CNavigateAutoHide::kHeldHidden);
        break;
    case ENavigateHide::kRelease:
        bar.ClearAutoHideFlag(CNavigateAutoHide::kHeldHidden);
        bar.ClearAutoHideFlag(CNavigateAutoHide::kKeepRunning);
        break;
    }
    // A show the pointer asked for before is no longer pending.
    bar.ClearAutoHideFlag(CNavigateAutoHide::kShowRunning);
}

// A page id other than kPageFarSite opens the second association's page, so the caller has to
// check the id first, as CARDialogView::ResolvePage does.
bool OpenAssociationPage(int pageId, const std::function<std::string(const char* key)>& setting,
                         const std::function<bool(const std::string& url)>& openUrl)
{
    return CArStartPage::OpenAssociationSite(pageId == kPageFarSite ? CArStartPage::kIdFar : CArStartPage::kIdSrf,
                                             setting, openUrl);
}

SPageStepNames PageStepNames(int pageId)
{
    switch (pageId)
    {
    case kPageStart:
        return {true, std::string(), LoadResString(kStrReportTitle)};
    case kPageReport:
        return {true, LoadResString(kStrStepReportStart), LoadResString(kStrStepReportActions)};
    case kPageActions:
        return {true, LoadResString(kStrReportTitle), std::string()};
    default:
        return {};
    }
}

// With a view named "Report", the page title "Actions" gives "Report - Actions", while an empty
// title or "Report" gives just "Report".
std::string DocumentTitle(const std::string& pageTitle)
{
    const std::string view = LoadResString(kStrReportTitle);
    // A page named as the view is named once.
    return pageTitle.empty() || pageTitle == view ? view : FormatArgs("%s - %s", view, pageTitle);
}
} // namespace arview

namespace
{
using namespace arview;

// One source shared by the whole program, built at first use and so independent of the order of
// static initialisation. The default hideSetting looks it up at each call, so a source set later
// also reaches views that already exist; while it is empty, the ini file answers.
std::function<bool()>& HideSettingSource()
{
    static std::function<bool()> source;
    return source;
}

// Null without a main frame or while the frame is being deleted. The destructor of CARDialogView
// asks for the bar too, and can do so while the frame is going down.
CNavigateBarPane* ProgramNavigatePane()
{
    CAppMainFrame* frame = GetAppMainFrame();
    return frame && !frame->IsBeingDeleted() ? frame->GetNavigatePane() : nullptr;
}

// The picture a caption names ("b_CC_BOLD_TEXT_BTN|BOLD_TEXT_BTN_DIS"): the
// names begin after the flags and the layout ("b_CC_").
wxBitmapBundle HeaderPicture(const SButtonCaption& parts)
{
    // The prefix "b_CC_" is five characters long. A picture text of five characters or fewer names
    // nothing and gives an empty bundle, which ApplyCaption recognises by IsOk.
    return parts.pictures.size() > 5 ? CaptionPicture(parts.pictures.substr(5)) : wxBitmapBundle();
}

// Accepts null, as GetButton can return it: the cast then fails and nothing happens. The button's
// window name serves as the memory of the last caption, so other code must not rename these
// buttons, or the test for an unchanged caption no longer holds.
void ApplyCaption(wxWindow* window, const std::string& caption)
{
    const SButtonCaption parts = SplitButtonCaption(caption);
    auto* button = dynamic_cast<wxButton*>(window);
    if (!button)
        return;
    // A caption set again changes nothing: a new picture would lay the
    // header out again.
    const wxString name = wxString::FromUTF8(caption);
    if (button->GetName() == name)
        return;
    button->SetName(name);
    // A picture button keeps the empty label it was made with: GTK would
    // take its picture away with a new one. The toolkit greys the picture
    // of a disabled button itself.
    const wxBitmapBundle picture = HeaderPicture(parts);
    if (!parts.label.empty() || !picture.IsOk())
        button->SetLabel(wxString::FromUTF8(parts.label));
    if (picture.IsOk())
        button->SetBitmap(picture);
    button->SetToolTip(wxString::FromUTF8(parts.tooltip.empty() ? parts.label : parts.tooltip));
}

CReportCtrl* ProgramReport()
{
    CBokfData& closing = GetClosing();
    return closing.IsOpen() ? FindClosingReport(closing) : nullptr;
}

// Fills the functions the caller left empty, one by one, so a caller can replace a single one and
// keep the rest. The functions ask the program when they are called, not when the setup is made,
// so their answers follow the open closing and the frame. Two of them hold a reference to the
// view, which must therefore outlive the setup.
CARDialogView::CSetup ProgramSetup(CARDialogView::CSetup setup, CDialogPageView& view)
{
    if (!setup.hasDataDocument)
        setup.hasDataDocument = [] {
            CReportCtrl* report = ProgramReport();
            return report && report->GetDataDoc();
        };
    if (!setup.mayChangeReport)
        setup.mayChangeReport = [] {
            return IsClosingEditable(GetClosing()) && CPRichEditCtrl::MayEditReport() &&
                   !GetClosing().IsLocked(CBokfData::kPartAnnualReport);
        };
    if (!setup.unlockReport)
        setup.unlockReport = [] { return MayCreateReport(GetClosing()); };
    if (!setup.englishAvailable)
        setup.englishAvailable = [] { return IsEnglishTranslationAvailable(); };
    if (!setup.k2)
        setup.k2 = [] { return GetClosing().m_framework == 2; };
    if (!setup.viewActive)
        setup.viewActive = [&view] {
            CAppMainFrame* frame = GetAppMainFrame();
            return frame && frame->GetActiveView() == &view;
        };
    if (!setup.suppressed)
        setup.suppressed = [] { return CAppMainFrame::IsClosingWindows(); };
    if (!setup.hideSetting)
        setup.hideSetting = [] {
            if (const std::function<bool()>& source = HideSettingSource())
                return source();
            return GetIniInt(kAppIniSection, kHideNavigateKey, 0, kAppIniFile) != 0;
        };
    if (!setup.bar)
        setup.bar = []() -> CNavigateAutoHide* {
            CNavigateBarPane* pane = ProgramNavigatePane();
            return pane ? &pane->GetAutoHide() : nullptr;
        };
    if (!setup.barCanHide)
        setup.barCanHide = [] {
            CAppMainFrame* frame = GetAppMainFrame();
            if (!frame || !frame->GetNavigateContainer())
                return false;
            // For a window it does not manage, the manager returns a pane whose IsOk is false.
            // Such a pane and a floating one both count as unable to hide.
            const wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane(frame->GetNavigateContainer());
            return pane.IsOk() && !pane.IsFloating();
        };
    if (!setup.applyBar)
        setup.applyBar = [] {
            if (CNavigateBarPane* pane = ProgramNavigatePane())
                pane->UpdateAutoHide();
        };
    if (!setup.refreshNavigation)
        setup.refreshNavigation = [] {
            CAppMainFrame* frame = GetAppMainFrame();
            if (CNavigateBar* bar = frame ? frame->GetNavigateBar() : nullptr; bar && bar->GetTree())
                bar->GetTree()->Refresh();
        };
    if (!setup.setDocumentTitle)
        setup.setDocumentTitle = [&view](const std::string& title) {
            // The view's tab names its document.
            if (auto* notebook = dynamic_cast<wxAuiNotebook*>(view.GetParent()))
                if (const int index = notebook->GetPageIndex(&view); index != wxNOT_FOUND)
                    notebook->SetPageText(static_cast<size_t>(index), wxString::FromUTF8(title));
        };
    if (!setup.setting)
        setup.setting = [](const char* key) { return ReadProgramSetting(key); };
    if (!setup.openUrl)
        setup.openUrl = [](const std::string& url) { return OpenUrlInBrowser(url); };
    return setup;
}
} // namespace

CARDialogView::CARDialogView(CDialogPageView& view, CSetup setup)
    : m_view(view), m_setup(ProgramSetup(std::move(setup), view))
{
    const wxFont& font = GetDrawingResources().headerFont;
    for (const SHeaderButton& entry : HeaderButtons())
    {
        // A size of 0 in the table becomes 1 here. This is a provisional size; PlaceButtons sets
        // the real one.
        auto* button = new wxButton(&view, WxCommandId(entry.id), wxString(), wxDefaultPosition,
                                    wxSize(std::max(entry.width, 1), std::max(entry.height, 1)), wxBU_EXACTFIT);
        ApplyCaption(button, ButtonCaption(entry));
        if (font.IsOk() && entry.id != kCmdPlaceholder)
            button->SetFont(font);
        // Header buttons are no tab stops.
        button->SetCanFocus(false);
        // Stays hidden until UpdateButtonBar decides, from the page shown, which buttons belong in
        // the header.
        button->Hide();
        // The buttons are kept in the order of HeaderButtons(). PlaceButtons matches its places to
        // them by index, so the two orders must stay the same.
        m_buttons.emplace_back(entry.id, button);
    }
    m_view.Bind(wxEVT_BUTTON, &CARDialogView::OnButton, this);
    m_view.Bind(wxEVT_UPDATE_UI, &CARDialogView::OnUpdate, this);
    m_view.Bind(wxEVT_SIZE, &CARDialogView::OnSize, this);
    // The view comes to the front and leaves it as its tab is chosen.
    if (auto* notebook = dynamic_cast<wxAuiNotebook*>(view.GetParent()))
    {
        m_notebook = notebook;
        notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CARDialogView::OnNotebookPageChanged, this);
    }
    // Marks Swedish as the chosen language. It has to follow the loop above, since it sets the
    // fonts of the two language buttons.
    if (m_setup.englishAvailable())
        SwitchLanguage(true);
}

CARDialogView::~CARDialogView()
{
    // The view and the notebook hold handlers that point at this object, so what the constructor
    // bound is unbound here.
    if (m_notebook)
        m_notebook->Unbind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CARDialogView::OnNotebookPageChanged, this);
    m_view.Unbind(wxEVT_BUTTON, &CARDialogView::OnButton, this);
    m_view.Unbind(wxEVT_UPDATE_UI, &CARDialogView::OnUpdate, this);
    m_view.Unbind(wxEVT_SIZE, &CARDialogView::OnSize, this);
    // A view that goes while it holds the bar hidden lets it go.
    if (m_collapsed)
        if (CNavigateAutoHide* bar = m_setup.bar())
        {
            // A restore, not a release: it lifts the hold this view placed and leaves kKeepRunning
            // as it is.
            ApplyNavigateHide(*bar, ENavigateHide::kRestore);
            m_setup.applyBar();
        }
}

void CARDialogView::SetHideSettingSource(std::function<bool()> source)
{
    HideSettingSource() = std::move(source);
}

// Acts on the view in front, if it carries this extension. A view in the background reads the
// setting when it next comes to the front.
void CARDialogView::OnHideSettingChanged()
{
    CAppMainFrame* frame = GetAppMainFrame();
    auto* view = frame ? dynamic_cast<CDialogPageView*>(frame->GetActiveView()) : nullptr;
    if (auto* part = view ? dynamic_cast<CARDialogView*>(view->GetExtension()) : nullptr)
        part->UpdateNavigateHiding(true);
}

void CARDialogView::UpdateNavigateHiding(bool activate)
{
    CNavigateAutoHide* bar = m_setup.bar();
    if (!bar)
        return;
    SNavigateHideInput input;
    input.activate = activate;
    input.suppressed = m_setup.suppressed();
    input.reportHosted = GetReportPage() != nullptr;
    // The document is asked for when the report page is hosted; otherwise the answer could not
    // change the action.
    input.hasDataDocument = input.reportHosted && m_setup.hasDataDocument();
    input.settingOn = m_setup.hideSetting();
    input.barCanHide = m_setup.barCanHide();
    const ENavigateHide action = NavigateHideAction(input);
    // Leaves before m_collapsed is touched. A view that goes out of front while the windows close
    // thus still counts as holding the bar, and its destructor restores it.
    if (action == ENavigateHide::kNothing)
        return;
    // The flags are set first, because applyBar makes the pane act on them. m_collapsed is what
    // tells the destructor that a hold remains to be lifted.
    ApplyNavigateHide(*bar, action);
    m_collapsed = action == ENavigateHide::kCollapse;
    m_setup.applyBar();
}

// With this view in front, choosing another tab makes active false while m_active is true, so the
// bar is updated. A further switch between two other tabs finds both false and changes nothing.
void CARDialogView::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    auto* notebook = static_cast<wxAuiNotebook*>(m_notebook);
    const int selection = event.GetSelection();
    // The selection may be wxNOT_FOUND or lie outside the present pages, so it is checked before
    // the page is looked up.
    const bool active = selection != wxNOT_FOUND && static_cast<size_t>(selection) < notebook->GetPageCount() &&
                        notebook->GetPage(static_cast<size_t>(selection)) == &m_view;
    // Only a change of front matters: a switch between two other views does not.
    if (active == m_active)
        return;
    m_active = active;
    UpdateNavigateHiding(active);
}

void CARDialogView::Register()
{
    // No setup is passed here, so ProgramSetup completes the default one with the program's own
    // functions.
    CWorkRegistry::Get().RegisterViewExtension(kViewNumber, [](CDialogPageView& view) {
        return std::unique_ptr<IWorkViewExtension>(new CARDialogView(view));
    });
}

// Turns the page asked for into the page the view is to show, which can be a different one.
int CARDialogView::ResolvePage(int pageId)
{
    // The associations' pages open in the browser; the view stays as it is.
    if (pageId == kPageFarSite || pageId == kPageSrfSite)
    {
        OpenAssociationPage(pageId, m_setup.setting, m_setup.openUrl);
        // Answering with the page already shown keeps the view unchanged. Before a first page
        // there is no such id, and the start page is used.
        return m_pageId > 0 ? m_pageId : kPageStart;
    }
    // unlockReport is handed over uncalled, so the rule decides for itself whether to ask, while
    // the two answers before it are worked out here.
    return arview::ResolvePage(pageId, m_setup.hasDataDocument(), m_setup.mayChangeReport(), m_setup.unlockReport);
}

void CARDialogView::OnPageShown(int pageId)
{
    // Has to come first: GetReportPage and GetViewState, used below, both read m_pageId.
    m_pageId = pageId;
    if (CArDlg* page = GetReportPage())
    {
        // The header carries the page's command buttons.
        page->SetCommandButtonsShown(false);
        // Which buttons show and what the edit button says depend on the page's review mode, so a
        // change of mode updates the header.
        page->SetModeListener([this] { UpdateButtonBar(); });
        // m_swedish outlives the single page, so a newly made report page is given the language
        // chosen earlier.
        if (m_setup.englishAvailable())
            page->SetEnglish(!m_swedish);
        // The page's controls fill the view.
        page->Layout();
    }
    UpdateButtonBar();
    CBaseDialog2* dialog = m_view.GetDialog();
    // The page's own header text comes first; the title registered for the page id stands in when
    // there is no dialog or its text is empty.
    std::string pageTitle = dialog ? dialog->GetHeaderText() : std::string();
    if (pageTitle.empty())
        pageTitle = m_view.GetPageTitle(pageId);
    m_documentTitle = DocumentTitle(pageTitle);
    m_setup.setDocumentTitle(m_documentTitle);
    // A new page in the same tab brings no tab change, so the bar is updated from here. For a view
    // in the background the hold is not touched; a pending show is merely cancelled.
    if (m_setup.viewActive())
    {
        m_active = true;
        UpdateNavigateHiding(true);
    }
    else if (CNavigateAutoHide* bar = m_setup.bar())
        bar->ClearAutoHideFlag(CNavigateAutoHide::kShowRunning);
    m_setup.refreshNavigation();
}

// The id alone is not enough, as another dialog may stand where the report page was asked for.
// Null is an ordinary answer that callers have to handle.
CArDlg* CARDialogView::GetReportPage() const
{
    return m_pageId == kPageReport ? dynamic_cast<CArDlg*>(m_view.GetDialog()) : nullptr;
}

// Collected afresh at each call, so that the header rules work on the present page. Without a
// report page the review mode, line and selection fields keep their defaults.
arview::SViewState CARDialogView::GetViewState() const
{
    SViewState state;
    state.hostedPage = m_view.GetDialog() ? m_pageId : 0;
    if (state.hostedPage == kPageReport && !GetReportPage())
        state.hostedPage = 0; // the report page could not be made: a notice stands there
    state.englishAvailable = m_setup.englishAvailable();
    state.hasDataDocument = m_setup.hasDataDocument();
    state.k2 = m_setup.k2();
    if (CArDlg* page = GetReportPage())
    {
        state.reviewMode = page->IsReviewMode();
        state.lineCount = static_cast<int>(page->GetLines().size());
        state.selectedLine = page->GetSelectedLine();
        // A negative line number means that no line is selected.
        state.selectionHasElement = state.selectedLine >= 0;
    }
    return state;
}

wxWindow* CARDialogView::GetButton(int command) const
{
    for (const auto& [id, button] : m_buttons)
        if (id == command)
            return button;
    return nullptr;
}

bool CARDialogView::IsOwnButton(const wxObject* object) const
{
    for (const auto& entry : m_buttons)
        if (entry.second == object)
            return true;
    return false;
}

// The order matters: visibility and captions are set before PlaceButtons, which skips hidden
// buttons and measures the labels.
void CARDialogView::UpdateButtonBar()
{
    const SViewState state = GetViewState();
    for (const auto& [id, button] : m_buttons)
        button->Show(IsHeaderButtonShown(id, state));
    ApplyCaption(GetButton(kCmdNew), NewButtonCaption(state));
    ApplyCaption(GetButton(kCmdEdit), EditButtonCaption(state.reviewMode));
    // HeaderButtons() must contain these three ids, since the result of GetButton is used
    // directly.
    for (int id : {kCmdBold, kCmdItalic, kCmdUnderline})
        GetButton(id)->Enable();
    PlaceButtons();
    m_view.Refresh();
}

void CARDialogView::PlaceButtons()
{
    const wxSize client = m_view.GetClientSize();
    // Without height there is no header to lay out; a later size event places the buttons.
    if (client.y <= 0)
        return;
    std::vector<SHeaderButtonLayout> table;
    std::vector<bool> visible;
    for (const SHeaderButton& entry : HeaderButtons())
    {
        // A button the theme cannot draw as narrow as the table asks gets
        // the width it needs to show its label.
        wxWindow* button = GetButton(entry.id);
        // The best size is in screen pixels while the table counts in units of 96 DPI. At 144 DPI
        // a button that needs 150 pixels gives 150 * 96 / 144 = 100, so an entry of 80 is widened
        // to 100. An entry of width 0 stays 0.
        const int best = button->GetBestSize().x * 96 / std::max(1, m_view.GetDPI().x > 0 ? m_view.GetDPI().x : 96);
        const int width = entry.width > 0 ? std::max(entry.width, best) : 0;
        table.push_back({entry.id, std::string(), width, entry.height, entry.gap, false});
        // IsShown is the button's own flag, so the answer is right even while the view itself is
        // hidden.
        visible.push_back(button->IsShown());
    }
    const wxSize dpi = m_view.GetDPI();
    const std::vector<SPlaceRect> places = ::LayoutHeaderButtons(
        table, visible, kHeaderTopMargin, dpi.x > 0 ? dpi.x : 96, dpi.y > 0 ? dpi.y : 96);
    // The places follow the table's order, and so does m_buttons. A button with an empty place
    // keeps its old position.
    for (std::size_t i = 0; i < places.size() && i < m_buttons.size(); ++i)
        if (!places[i].IsEmpty())
        {
            m_buttons[i].second->SetSize(places[i].x, places[i].y, places[i].width, places[i].height);
            m_buttons[i].second->Raise();
        }
    // The band is painted again behind the buttons where they stand now.
    const SPlaceRect page = m_view.GetPlacement();
    // Repaints from the top down to where the page begins, or the whole client area when no page
    // is placed.
    m_view.RefreshRect(wxRect(0, 0, client.x, page.IsEmpty() ? client.y : page.y));
}

// Remembers the choice even when the report page is not shown; OnPageShown passes it on later.
// Without English available neither the choice nor the fonts change.
void CARDialogView::SwitchLanguage(bool swedish)
{
    if (!m_setup.englishAvailable())
        return;
    m_swedish = swedish;
    // The chosen one of the two is shown as checked.
    for (int id : {kCmdSwedish, kCmdEnglish})
        if (wxWindow* button = GetButton(id))
        {
            wxFont font = GetDrawingResources().headerFont.IsOk() ? GetDrawingResources().headerFont : button->GetFont();
            // Bold goes to the button whose language matches the choice. With swedish false, the
            // English button compares false == false and becomes bold, while the Swedish one
            // compares true == false and becomes normal.
            font.SetWeight((id == kCmdSwedish) == swedish ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
            button->SetFont(font);
        }
    if (CArDlg* page = GetReportPage())
        page->RunCommand(swedish ? kCmdSwedish : kCmdEnglish);
}

bool CARDialogView::IsCommandEnabled(int command) const
{
    return arview::IsCommandEnabled(command, GetViewState());
}

// Page changes and languages are handled here without the enabled check; other commands must pass
// it before they go to the page. False means that the command was not sent.
bool CARDialogView::RunCommand(int command)
{
    switch (command)
    {
    case kCmdAnnualReport:
    case kCmdActions:
    {
        // The delayed call captures the page number alone, so it does not depend on this object
        // still existing when it runs.
        const int pageId = command == kCmdAnnualReport ? kPageReport : kPageActions;
        // After this click has been handled: the new page replaces the shown one.
        m_view.CallAfter([pageId] {
            if (CAppMainFrame* frame = GetAppMainFrame())
                frame->ShowPage(pageId);
        });
        return true;
    }
    case kCmdSwedish:
    case kCmdEnglish:
        SwitchLanguage(command == kCmdSwedish);
        return true;
    default:
        break;
    }
    // The enabled state is checked here too, because a command need not come from a button that
    // the toolkit has greyed.
    if (!m_view.GetDialog() || !IsForwardedCommand(command) || !IsCommandEnabled(command))
        return false;
    SendToPage(command);
    // The command may have changed the page's mode or lines, on which the buttons depend.
    UpdateButtonBar();
    return true;
}

// Needs a shown dialog, which RunCommand has checked. Delete is translated before the report page
// is asked, so WantsCommand sees the page's own number. A command the report does not want is sent
// to the dialog as a menu event.
void CARDialogView::SendToPage(int command)
{
    CBaseDialog2* page = m_view.GetDialog();
    // The page's own delete command removes the shown document.
    if (command == kCmdDelete && GetReportPage())
        command = CArDlg::kCmdDeleteDocument;
    if (CArDlg* report = GetReportPage(); report && report->WantsCommand(command))
    {
        report->RunCommand(command);
        return;
    }
    // A page may have bound the command by its window id or by its number.
    for (int id : {WxCommandId(command), command})
    {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(page);
        // Stops at the first id that a handler takes, so the command is not carried out twice.
        if (page->ProcessWindowEvent(menu))
            return;
    }
}

void CARDialogView::OnButton(wxCommandEvent& event)
{
    // Button events travel up from child windows, so clicks inside the hosted page arrive here as
    // well. They are passed on, and their ids are not read as header commands.
    if (!IsOwnButton(event.GetEventObject()))
    {
        event.Skip();
        return;
    }
    // The buttons were created with WxCommandId, so the window id has to be turned back into the
    // command number first.
    RunCommand(CommandFromWxId(event.GetId()));
}

// The toolkit sends this event repeatedly while idle, so the buttons follow a changed selection or
// document without a call from the page.
void CARDialogView::OnUpdate(wxUpdateUIEvent& event)
{
    if (!IsOwnButton(event.GetEventObject()))
    {
        event.Skip();
        return;
    }
    event.Enable(IsCommandEnabled(CommandFromWxId(event.GetId())));
}

void CARDialogView::OnSize(wxSizeEvent& event)
{
    // Lets the view handle the new size itself. The buttons are placed afterwards, when
    // GetPlacement answers for the new layout.
    event.Skip();
    m_view.CallAfter([this] { PlaceButtons(); });
}
