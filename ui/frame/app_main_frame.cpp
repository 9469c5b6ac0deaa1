#include "ui/frame/gradient_dock_art.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/app_main_frame.h"
#include "util/file/message_box.h"
#include "ui/frame/bar_state_check.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/srchctrl.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "ui/ctrl/menu_utils.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/mdi_dialog.h"
#include "ui/frame/menu_grab_repair.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/calculator_dlg.h"
#include "ui/frame/command_update_source.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/focusless_keys.h"
#include "ui/frame/frame_commands.h"
#include "util/value/menu_text.h"
#include "ui/frame/navigate_container.h"
#include "ui/frame/program_icons.h"
#include "ui/frame/shortcut_list.h"
#include "ui/frame/update_check.h"
#include "ui/frame/work_notebook.h"
#include "ui/frame/work_registry.h"
#include "ui/frame/worker_thread.h"
#include "util/file/ini_file.h"
#include "util/file/shell.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

// The display's own calls last: its names clash with the program's.
#include <gtk/gtk.h>

namespace
{
CAppMainFrame* g_mainFrame = nullptr;

constexpr const char* kNavigatePane = "NavigateBar";
constexpr const char* kLayoutKey = "TamrellBarState";
// The navigation bar's control id, part of the name its sizes are kept under.
constexpr int kNavigateBarId = 123;
// The texts of the caps-lock and num-lock panes.
constexpr int kTextCapsLock = 30276;
constexpr int kTextNumLock = 30277;

// The pictures named in menu texts.
wxBitmap MenuPicture(const std::string& name)
{
    static const std::pair<const char*, const char*> kPictures[] = {
        {"MENU_CALC", wxART_EXECUTABLE_FILE}, {"MENU_EXIT", wxART_QUIT},      {"MENU_HELP", wxART_HELP},
        {"MENU_HOME", wxART_GO_HOME},         {"MENU_CLOSE", wxART_CLOSE},    {"MENU_FIND", wxART_FIND},
    };
    for (const auto& [picture, art] : kPictures)
        if (name == picture)
            return wxArtProvider::GetBitmap(art, wxART_MENU);
    return wxNullBitmap;
}

// Appends a command; a picture named after "|" is shown when bitmap menus are on.
void AppendCommand(wxMenu* menu, int command, const std::string& text, bool bitmaps,
                   const std::string& help = std::string())
{
    const SMenuText parts = SplitMenuText(text);
    auto* item = new wxMenuItem(menu, WxCommandId(command), wxString::FromUTF8(WxMenuLabel(text)),
                                wxString::FromUTF8(help));
    if (bitmaps && !parts.picture.empty())
        if (const wxBitmap picture = MenuPicture(parts.picture); picture.IsOk())
            item->SetBitmap(picture);
    menu->Append(item);
}

wxBitmapBundle ToolBitmap(int id)
{
    const wxBitmapBundle picture = ToolBarPicture(id, wxSize(19, 19));
    return picture.IsOk() ? picture : wxArtProvider::GetBitmapBundle(wxART_MISSING_IMAGE, wxART_TOOLBAR, wxSize(19, 19));
}

// The tool tips of the tool bar's buttons; empty for a button without one.
const char* ToolTip(int id)
{
    switch (id)
    {
    case 32803: return "Startsida (F2)";
    case 40803: return "Radera";
    case 40806: return "Visa första";
    case 40807: return "Visa föregående";
    case 40808: return "Visa nästa";
    case 40809: return "Visa sista";
    case 33141: return "Utskriftscentral (Ctrl+P)";
    case 32860: return "Visa balansrapport";
    case 32861: return "Visa resultatrapport";
    case 33018: return "Visa kontoanalys (Ctrl+D)";
    case 33046: return "Tamrellskontroll";
    case 32867: return "Visa resultat";
    case 57670: return "Hjälp";
    case 33094: return "Min sida";
    case 40772: return "Miniräknare (F8)";
    default: return "";
    }
}
}

CAppMainFrame* GetAppMainFrame()
{
    return g_mainFrame;
}

CAppMainFrame::CAppMainFrame(const std::string& title, const char* iniFile, const char* iniSection)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(1026, 770)),
      m_iniFile(iniFile ? iniFile : ""), m_iniSection(iniSection ? iniSection : ""), m_baseTitle(title)
{
    g_mainFrame = this;
    m_aui.SetManagedWindow(this);
    m_aui.SetArtProvider(new CGradientDockArt);

    CreateMenus();
    CreateTools();
    // Four text panes (the idle text first, the open closing in the last)
    // and the caps-lock and num-lock indicators.
    CreateStatusBar(kStatusPaneCount);
    const int widths[kStatusPaneCount] = {-2, 1, 1, -1, FromDIP(45), FromDIP(45)};
    GetStatusBar()->SetStatusWidths(kStatusPaneCount, widths);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        UpdateLockIndicators();
        event.Skip();
    });
    // The window's keys work while no control of it holds the focus.
    RouteFocuslessKeys(*this);
    // A menu the toolkit could not open never holds the windows' grab.
    WatchMenuGrabs();

    m_notebook = new CWorkNotebook(this, wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                             wxAUI_NB_CLOSE_ON_ACTIVE_TAB);
    m_notebook->SetEmptyText("Välj en sida i navigeringsfönstret till vänster.");
    // The pane holds the container; the tree is its only group.
    m_navigateContainer = new CNavigateContainerDlg(this);
    m_navigateBar = new CNavigateBar(m_navigateContainer);
    m_navigateContainer->AddGroup(m_navigateBar);
    m_navigateContainer->SwitchGroup(0, false, -1);
    m_navigator = std::make_unique<CPageNavigator>(m_navigateBar->GetRepr(), static_cast<INavigateHost&>(*this));
    m_navigateBar->SetOnEnter([this] {
        // A page chosen but not shown yet opens first.
        const int chosen = m_navigateBar->GetSelectedPageId();
        if (chosen != 0 && chosen != m_currentPageId && GetNodeCommand(chosen) == 0)
            ShowPage(chosen);
        FocusActivePage();
    });
    m_navigateBar->SetOnChoose([this](int previousId) {
                                   m_chosenFrom = previousId;
                                   m_navigator->BeforeSelectionChange(m_navigateBar->FindPageNode(previousId));
                               },
                               [this](int pageId) {
                                   if (GetNodeCommand(pageId) != 0)
                                   {
                                       // The node tells of a missing connection itself, and runs
                                       // nothing; once there is one it runs as always.
                                       const bool offline = NodeNeedsConnection(pageId) && !IsHelpConnected();
                                       m_navigateBar->SetOffline(pageId, offline);
                                       if (!offline)
                                           ShowPage(pageId);
                                       m_navigateBar->SelectPageId(m_currentPageId);
                                       return;
                                   }
                                   // A page chosen with the mouse takes the focus; one chosen
                                   // by a key leaves it in the tree, so the next key steps on,
                                   // even when the page shown took it for a control of its own.
                                   // The click's own note: a quick click's button is up again
                                   // before the event that tells of its press is handled.
                                   const bool byMouse =
                                       m_navigateBar->GetRepr().IsByMouse() || wxGetMouseState().LeftIsDown();
                                   bool treeHadFocus = false;
                                   for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
                                       treeHadFocus = treeHadFocus || w == m_navigateBar->GetTree();
                                   const int shown = m_navigateBar->GetRepr().IsByKey() ? KeyStepTarget(pageId)
                                                                                         : ResolveChosenPage(pageId);
                                   if (shown != pageId)
                                   {
                                       // A group shows one of its pages: that page's road.
                                       if (!ShowPage(shown))
                                       {
                                           m_navigateBar->SelectPageId(m_currentPageId);
                                           return;
                                       }
                                   }
                                   else if (!m_navigator->AfterSelectionChange(m_navigateBar->FindPageNode(pageId)))
                                       return;
                                   PlaceFocusAfterChoice(byMouse, treeHadFocus);
                               });

    m_aui.AddPane(m_navigateContainer, wxAuiPaneInfo()
                                             .Name(kNavigatePane)
                                             .Caption(wxString::FromUTF8("Navigering"))
                                             .Left()
                                             .BestSize(230, -1)
                                             .MinSize(120, -1)
                                             .CloseButton(true)
                                             .PinButton(true));
    m_aui.AddPane(m_notebook, wxAuiPaneInfo().Name("WorkPages").CenterPane().PaneBorder(false));
    const std::string layout = GetIniString(m_iniSection.c_str(), kLayoutKey, "", m_iniFile.c_str());
    // A layout that names a pane this frame does not have is dropped whole.
    if (!layout.empty() && VerifyBarState(layout, {kNavigatePane, "WorkPages"}))
        m_layoutRestored = m_aui.LoadPerspective(wxString::FromUTF8(layout), false);
    m_aui.Update();
    m_navigatePane = std::make_unique<CNavigateBarPane>(this, m_aui, kNavigatePane,
                                                        [this] { return GetActiveView() != nullptr; });
    // The bar's own sizes go with a layout that fits; the layout's dock
    // sizes keep the last word. Without one both stay at their defaults.
    if (m_layoutRestored)
        m_navigatePane->LoadBarState(m_iniFile, kLayoutKey, kNavigateBarId);

    BindCommands();
    GetPageTable().SetHost(this);
}

CAppMainFrame::~CAppMainFrame()
{
    CPageTable& table = GetPageTable();
    if (table.GetHost() == this)
        table.SetHost(nullptr);
    // The templates go with the frame; the slots must not keep them.
    for (unsigned n = 0; n < CPageTable::kSlotCount; ++n)
        for (const auto& t : m_templates)
            if (table.GetTemplate(n) == t.get())
                table.ClearTemplate(n);
    m_aui.UnInit();
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

void CAppMainFrame::CreateMenus()
{
    const bool bitmaps = GetIniInt(m_iniSection.c_str(), "NOBITMAPMENUES", 0, m_iniFile.c_str()) == 0;
    auto* file = new wxMenu;
    AppendCommand(file, cmd::kExit, "&Avsluta|MENU_EXIT", bitmaps);
    auto* tools = new wxMenu;
    AppendCommand(tools, cmd::kCalculator, "&Räknare...\tF8|MENU_CALC", bitmaps, "Räknare");
    auto* window = new wxMenu;
    AppendCommand(window, cmd::kCloseActive, "&Stäng\tCtrl+F4|MENU_CLOSE", bitmaps);
    AppendCommand(window, cmd::kCloseAllWindows, "Stäng &alla fönster", bitmaps);
    window->AppendSeparator();
    AppendCommand(window, cmd::kNextActive, "N&ästa\tCtrl+F6", bitmaps);
    AppendCommand(window, cmd::kPreviousActive, "&Föregående\tCtrl+Skift+F6", bitmaps);
    window->AppendSeparator();
    AppendCommand(window, cmd::kCascade, "&Överlappande", bitmaps);
    AppendCommand(window, cmd::kTileSideBySide, "Sida &vid sida", bitmaps);
    AppendCommand(window, cmd::kTileAboveEachOther, "Över/&under", bitmaps);
    AppendCommand(window, cmd::kArrangeIcons, "O&rdna ikoner", bitmaps);
    auto* help = new wxMenu;
    AppendCommand(help, cmd::kHelp, "&Hjälp om sidan\tF1|MENU_HELP", bitmaps);
    AppendCommand(help, cmd::kManual, "Hand&bok", bitmaps);
    AppendCommand(help, cmd::kSearchHelp, "Sö&k i hjälpen\tCtrl+F1|MENU_FIND", bitmaps);
    help->AppendSeparator();
    AppendCommand(help, cmd::kHomePage, "Hem&sida|MENU_HOME", bitmaps);
    AppendCommand(help, cmd::kSupport, "Larnex Trvx Su&pport", bitmaps);
    AppendCommand(help, cmd::kVersionNews, "Versions&nyheter", bitmaps);
    AppendCommand(help, cmd::kUpdateViaInternet, "Uppdatera program via internet", bitmaps);
    AppendCommand(help, cmd::kUpdateFromCd, "Uppdatera från C&D...", bitmaps);
    auto* bar = new wxMenuBar;
    bar->Append(file, wxString::FromUTF8("&Arkiv"));
    bar->Append(tools, wxString::FromUTF8("&Verktyg"));
    bar->Append(window, wxString::FromUTF8("&Fönster"));
    bar->Append(help, wxString::FromUTF8("&Hjälp"));
    SetMenuBar(bar);
}

void CAppMainFrame::CreateTools()
{
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, WxCommandId(cmd::kToolBar));
    bar->SetToolBitmapSize(wxSize(19, 19));
    for (int id : kToolBarButtons)
    {
        if (id == 0)
            bar->AddSeparator();
        else if (id == cmd::kSearchBox)
        {
            m_searchBox = new wxSearchCtrl(bar, WxCommandId(cmd::kSearchBox), wxEmptyString, wxDefaultPosition,
                                           wxSize(180, -1), wxTE_PROCESS_ENTER);
            m_searchBox->SetDescriptiveText(wxString::FromUTF8("Sök i hjälpen"));
            const auto search = [this](wxCommandEvent&) { OnHelpSearch(m_searchBox->GetValue().utf8_string()); };
            m_searchBox->Bind(wxEVT_SEARCH, search);
            m_searchBox->Bind(wxEVT_TEXT_ENTER, search);
            bar->AddControl(m_searchBox);
        }
        else
            bar->AddTool(WxCommandId(id), wxEmptyString, ToolBitmap(id), wxString::FromUTF8(ToolTip(id)));
    }
    bar->Realize();
}

void CAppMainFrame::BindCommands()
{
    Bind(wxEVT_MENU, &CAppMainFrame::OnCalculator, this, WxCommandId(cmd::kCalculator));
    Bind(wxEVT_MENU, &CAppMainFrame::OnExit, this, WxCommandId(cmd::kExit));
    Bind(wxEVT_MENU, &CAppMainFrame::OnCloseWindow, this, WxCommandId(cmd::kCloseWindow));
    Bind(wxEVT_MENU, &CAppMainFrame::OnCloseAllWindows, this, WxCommandId(cmd::kCloseAllWindows));
    Bind(wxEVT_MENU, &CAppMainFrame::OnNextWindow, this, WxCommandId(cmd::kNextWindow));
    Bind(wxEVT_MENU, &CAppMainFrame::OnPreviousWindow, this, WxCommandId(cmd::kPreviousWindow));
    Bind(wxEVT_MENU, &CAppMainFrame::OnCloseWindow, this, WxCommandId(cmd::kCloseActive));
    Bind(wxEVT_MENU, &CAppMainFrame::OnNextWindow, this, WxCommandId(cmd::kNextActive));
    Bind(wxEVT_MENU, &CAppMainFrame::OnPreviousWindow, this, WxCommandId(cmd::kPreviousActive));
    Bind(wxEVT_MENU, &CAppMainFrame::OnHomePage, this, WxCommandId(cmd::kHomePage));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowHelp(0, kHelpContents); }, WxCommandId(cmd::kSupport));
    // The program that has a handbook registers its command; without one
    // the help's contents open.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (const WorkCommandHandler* manual = CWorkRegistry::Get().FindCommand(cmd::kManual))
            (*manual)(SWorkContext{nullptr, this});
        else
            ShowHelp(0, kHelpContents);
    }, WxCommandId(cmd::kManual));
    // The page in front names its help; without a page the contents open.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        const CDialogView* view = GetActiveView();
        const int helpId = view ? view->GetHelpId() : -1;
        if (helpId > 0)
            ShowHelp(static_cast<unsigned long>(helpId), kHelpContext);
        else
            ShowHelp(0, kHelpContents);
    }, WxCommandId(cmd::kHelp));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowHelp(0x10000 + cmd::kVersionNews, kHelpContext); },
         WxCommandId(cmd::kVersionNews));
    Bind(wxEVT_MENU, &CAppMainFrame::OnUpdateViaInternet, this, WxCommandId(cmd::kUpdateViaInternet));
    Bind(wxEVT_MENU, &CAppMainFrame::OnUpdateFromCd, this, WxCommandId(cmd::kUpdateFromCd));
    Bind(wxEVT_MENU, &CAppMainFrame::OnSearchHelp, this, WxCommandId(cmd::kSearchHelp));
    Bind(wxEVT_MENU, &CAppMainFrame::OnShowShortcuts, this, WxCommandId(cmd::kShowShortcuts));
    Bind(wxEVT_UPDATE_UI, &CAppMainFrame::OnUpdateNeedsActiveChild, this, WxCommandId(cmd::kShowShortcuts));
    // The shortcut list has no menu item; the program's tool bar may carry
    // a button for it, and this key reaches it from anywhere in the frame.
    // Ctrl+H asks the page shown for its annual report's documents.
    AddAccelerators({wxAcceleratorEntry(wxACCEL_CTRL, WXK_F10, WxCommandId(cmd::kShowShortcuts)),
                     wxAcceleratorEntry(wxACCEL_CTRL, 'H', WxCommandId(cmd::kReportDocuments))});
    Bind(wxEVT_CLOSE_WINDOW, &CAppMainFrame::OnClose, this);
    Bind(wxEVT_SIZE, &CAppMainFrame::OnSize, this);
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        if (!IsMaximized() && !IsIconized())
        {
            const wxRect r = GetRect();
            m_normalRect = SWinRect{r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1};
        }
        event.Skip();
    });
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &CAppMainFrame::OnPageClose, this);
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &CAppMainFrame::OnPageChanging, this);
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CAppMainFrame::OnPageChanged, this);

    // One shared rule for each group of commands.
    for (int id : {cmd::kCalculator, cmd::kExit, cmd::kVersionNews, cmd::kManual, cmd::kHelp, cmd::kSearchHelp,
                   cmd::kCloseAllWindows})
        Bind(wxEVT_UPDATE_UI, &CAppMainFrame::OnUpdateAlwaysEnabled, this, WxCommandId(id));
    for (int id : {cmd::kCloseWindow, cmd::kNextWindow, cmd::kPreviousWindow, cmd::kCloseActive, cmd::kNextActive,
                   cmd::kPreviousActive})
        Bind(wxEVT_UPDATE_UI, &CAppMainFrame::OnUpdateNeedsActiveChild, this, WxCommandId(id));
    for (int id : {cmd::kHomePage, cmd::kSupport, cmd::kUpdateFromCd, cmd::kUpdateViaInternet})
        Bind(wxEVT_UPDATE_UI, &CAppMainFrame::OnUpdateNeedsBrowser, this, WxCommandId(id));
    for (int id : {cmd::kCascade, cmd::kTileSideBySide, cmd::kTileAboveEachOther, cmd::kArrangeIcons})
    {
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { ArrangeWindows(id); }, WxCommandId(id));
        // Arranging needs two windows; the icons are arranged with one.
        Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& event) {
            event.Enable(m_notebook->GetPageCount() >= (id == cmd::kArrangeIcons ? 1u : 2u));
        }, WxCommandId(id));
    }
    for (int id : {CRecordNavigation::kCmdDelete, CRecordNavigation::kCmdSave, CRecordNavigation::kCmdUndo,
                   CRecordNavigation::kCmdFirst, CRecordNavigation::kCmdPrevious, CRecordNavigation::kCmdNext,
                   CRecordNavigation::kCmdLast, CRecordNavigation::kCmdShowList, CRecordNavigation::kCmdShowList2})
    {
        Bind(wxEVT_MENU, &CAppMainFrame::OnRecordCommand, this, WxCommandId(id));
        Bind(wxEVT_UPDATE_UI, &CAppMainFrame::OnUpdateRecordCommand, this, WxCommandId(id));
    }
}

void CAppMainFrame::AddAccelerators(const std::vector<wxAcceleratorEntry>& entries)
{
    m_accelerators.insert(m_accelerators.end(), entries.begin(), entries.end());
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(m_accelerators.size()), m_accelerators.data()));
}

void CAppMainFrame::RegisterPage(unsigned viewNumber, std::function<CDialogView*(wxWindow* parent)> factory)
{
    auto pageTemplate = std::make_unique<CDialogViewTemplate>(m_notebook, std::move(factory));
    if (GetPageTable().CreateTemplate(pageTemplate.get(), viewNumber))
        m_templates.push_back(std::move(pageTemplate));
}

void CAppMainFrame::SetNavigateEntries(const std::vector<SNavigateEntry>& entries)
{
    std::vector<SNavigateEntry> withPages = entries;
    for (SNavigateEntry& e : withPages)
        e.pageNumber = GetViewForPageId(e.pageId);
    m_navigateBar->SetEntries(withPages);
    m_navigateBar->SetReady();
}

CDialogView* CAppMainFrame::GetActiveView() const
{
    const int selection = m_notebook->GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    return dynamic_cast<CDialogView*>(m_notebook->GetPage(static_cast<size_t>(selection)));
}

// An arrow key steps line by line: a group it reaches stands for its first
// page, the line below it, or, reached from one of its pages (Up from the
// first), for the line above it. A click on a group shows the page it
// showed last.
int CAppMainFrame::KeyStepTarget(int pageId)
{
    const int resolved = ResolveChosenPage(pageId);
    CPTreeNodeBase* group = m_navigateBar->FindPageNode(pageId);
    if (resolved == pageId || !group || !group->HasChildren())
        return resolved;
    const CPTreeNodeBase* from = m_navigateBar->FindPageNode(m_chosenFrom);
    if (from && from != group && group->IsInSubtree(from))
    {
        const CPTreeNodeBase* above = m_navigateBar->GetRepr().PrevSelectable(group);
        return above ? above->GetId() : m_chosenFrom;
    }
    return group->GetFirstChild()->GetId();
}

bool CAppMainFrame::ShowPage(int pageId)
{
    if (const int command = GetNodeCommand(pageId))
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        ProcessWindowEvent(event);
        return false;
    }
    pageId = ResolveChosenPage(pageId);
    const NavigatePagePath path = navpath::GetPagePath(GetNavigateTree(), pageId);
    if (path.IsEmpty() || m_inRoad)
        return false;
    m_inRoad = true;
    const bool shown = m_navigator->ActivatePagePath(path, true);
    m_inRoad = false;
    return shown;
}

IPathView* CAppMainFrame::GetPageViewForPage(int pageNumber)
{
    auto* view = dynamic_cast<CDialogView*>(GetPageTable().GetWindow(static_cast<unsigned>(pageNumber)));
    return view && IsViewAlive(view) ? view : nullptr;
}

bool CAppMainFrame::SwitchGroup(int /*groupId*/, bool activate, int pageNumber)
{
    CDialogView* current = GetActiveView();
    // A page that has just been left on this road is not asked twice.
    if (current && !current->TakeJustLeft() && !current->CanLeavePage())
        return false;
    if (!activate)
        return true;
    return pageNumber >= 0 && GetPageTable().ActivatePage(static_cast<unsigned>(pageNumber));
}

bool CAppMainFrame::SelectNode(CPTreeNodeBase* node)
{
    return node && m_navigateBar->SelectPageId(node->GetId());
}

bool CAppMainFrame::OnPageSelected(CPTreeNodeBase* node, const NavigatePagePath& path)
{
    const int pageNumber = navpath::PageNumberOf(node);
    // A click in the tree has not switched yet; a switch by page id has.
    if (!m_inRoad)
    {
        if (!SwitchGroup(GetGroupId(), true, pageNumber))
            return false;
    }
    if (auto* view = dynamic_cast<CDialogView*>(GetPageTable().GetWindow(static_cast<unsigned>(pageNumber))))
    {
        view->SetStoredPath(path);
        if (!view->ShowPagePath(path))
            return false;
        view->OnPageShown();
        // A page reached by the menu or a key, whose control that had the
        // focus went with the page left, gives the focus to its first control.
        CallAfter([this, view] {
            if (GetActiveView() != view || !IsViewAlive(view))
                return;
            // The focus the user put elsewhere (the tree, the search box) stays;
            // none, or the work windows' tabs, gives way to the page.
            wxWindow* focus = wxWindow::FindFocus();
            bool inTabs = false;
            for (wxWindow* w = focus; w && !inTabs; w = w->GetParent())
            {
                if (w == view)
                    return;
                inTabs = w == m_notebook;
            }
            if (inTabs || !FocusIsShownInside(this))
                FocusActivePage();
        });
    }
    m_currentPageId = node->GetId();
    RefreshTitle();
    return true;
}

void CAppMainFrame::PlaceFocusAfterChoice(bool byMouse, bool treeHadFocus)
{
    if (byMouse)
        CallAfter([this] { FocusActivePage(); });
    else if (treeHadFocus && m_navigateBar)
    {
        // After the page's own focus, which it may have set late.
        m_navigateBar->GetTree()->SetFocus();
        CallAfter([this] {
            if (m_navigateBar)
                m_navigateBar->GetTree()->SetFocus();
        });
    }
}

void CAppMainFrame::FocusActivePage()
{
    // The page's panel hands the focus on to its first control.
    if (CDialogView* view = GetActiveView())
        view->SetFocus();
}

bool CAppMainFrame::CloseAllChildrenExcept(CDialogView* keep)
{
    if (s_closeAllGuard)
        return false;
    s_closingWindows = true;
    s_closeAllGuard = true;
    // The tree paints nothing while the windows go.
    const bool suspended = m_navigateBar->GetRepr().SetPaintSuspended(true);
    bool result = true;
    for (size_t i = m_notebook->GetPageCount(); i-- > 0;)
    {
        auto* view = dynamic_cast<CDialogView*>(m_notebook->GetPage(i));
        if (view == keep)
            continue;
        if (view && !view->CanLeavePage())
        {
            result = false;
            break;
        }
        m_notebook->DeletePage(i);
    }
    m_navigateBar->GetRepr().SetPaintSuspended(suspended);
    m_navigateBar->GetTree()->Refresh();
    s_closeAllGuard = false;
    s_closingWindows = false;
    return result;
}

void CAppMainFrame::ApplyStartPlacement(const SStartPlacement& placement)
{
    switch (placement.kind)
    {
    case SStartPlacement::kAsCreated: break;
    case SStartPlacement::kRect:
        SetSize(placement.rect.left, placement.rect.top, placement.rect.Width(), placement.rect.Height());
        // The toolkit asks for a place only when it differs from the one it
        // holds, which is (0, 0) for a window not yet shown: without asking,
        // the window manager places the window where it likes (at the
        // screen's lower right, partly beyond it, as the window grows).
        if (!IsShown())
            gtk_window_move(GTK_WINDOW(GetHandle()), placement.rect.left, placement.rect.top);
        break;
    case SStartPlacement::kMaximised:
        if (placement.rect.Width() > 0)
            SetSize(placement.rect.left, placement.rect.top, placement.rect.Width(), placement.rect.Height());
        Maximize();
        break;
    }
}

void CAppMainFrame::ApplySettings(bool startMinimised)
{
    m_settings.Load(m_iniFile.c_str(), m_iniSection.c_str());
    GetToolBar()->Show(m_settings.toolbarShown);
    GetStatusBar()->Show(m_settings.statusBarShown);
    const wxRect area = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(this)))).GetClientArea();
    const std::string stored = GetIniString(m_iniSection.c_str(), "LastAppWindowPos", "", m_iniFile.c_str());
    const SStartPlacement placement =
        ComputeStartPlacement(m_settings.startLastPos, stored, area.GetWidth(), area.GetHeight(), startMinimised);
    m_startAtLastPosition = placement.startAtLastPosition;
    ApplyStartPlacement(placement);
    Layout();
    m_settingsLoaded = true;
}

std::string CAppMainFrame::GetUpdateAddress() const
{
    // The site is configuration: a setting, with the maker's address as default.
    std::string address = GetIniString(m_iniSection.c_str(), "UpdateAddress",
                                       "https://www.larnex.se/downloads/tamrell/", m_iniFile.c_str());
    AddTrailingSlash(address);
    return address + GetIniString(m_iniSection.c_str(), "UpdateSubDir", "uppdat/", m_iniFile.c_str());
}

std::string CAppMainFrame::GetHomePageAddress() const
{
    return GetIniString(m_iniSection.c_str(), "HomePage", "https://www.larnex.se", m_iniFile.c_str());
}

std::string CAppMainFrame::GetProgramVersion() const
{
    return "2025.1.0";
}

// The help's web addresses are settings, empty until set: the maker's pages
// do not exist for this program, and an empty one is told as not set.
std::string CAppMainFrame::GetSearchUrl(const std::string& text)
{
    const std::string base = GetIniString(m_iniSection.c_str(), "HelpSearchUrl", "", m_iniFile.c_str());
    return base.empty() ? base : base + UrlEncode(text);
}

std::string CAppMainFrame::GetF1HelpUrl(unsigned long helpId)
{
    const std::string base = GetIniString(m_iniSection.c_str(), "HelpF1Url", "", m_iniFile.c_str());
    return base.empty() ? base : base + std::to_string(helpId);
}

std::string CAppMainFrame::GetSupportUrl()
{
    return GetIniString(m_iniSection.c_str(), "SupportUrl", "", m_iniFile.c_str());
}

bool CAppMainFrame::MapHelpTopic(unsigned long, std::string&)
{
    return false;
}

bool CAppMainFrame::IsConnected()
{
    const std::string address = MakeHomePageUrl(GetHomePageAddress());
    return IsInternetAvailable([address] {
        CCurlHttpClient fetcher(4);
        std::string body, error;
        return fetcher.Get(address, body, error);
    });
}

bool CAppMainFrame::IsHelpConnected()
{
    return m_helpBrowser ? m_helpBrowser->IsConnected() : IsConnected();
}

void CAppMainFrame::ShowHelp(unsigned long helpId, unsigned command, const std::string& searchText)
{
    if (!m_helpFilter.Accept(helpId, command, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count()))
        return;
    // The connection is tried only when a help address is set: without one
    // the request says which setting is missing, at once.
    const bool anySet = !GetSearchUrl(std::string()).empty() || !GetF1HelpUrl(0).empty() || !GetSupportUrl().empty();
    const bool connected = command == kHelpForceFile ? false
                           : !anySet                 ? true
                                                     : (m_helpBrowser ? m_helpBrowser->IsConnected() : IsConnected());
    const SHelpAction action = DecideHelpAction(helpId, command, searchText, connected, *this);
    // The program's own help is a folder of HTML pages shown in the browser.
    const std::string local = GetIniString(m_iniSection.c_str(), "HelpFolder", "/usr/share/doc/tamrell2025/help/",
                                           m_iniFile.c_str());
    if ((action.kind == SHelpAction::kOpenLocal || action.kind == SHelpAction::kSearchLocal) && !m_helpBrowser &&
        !std::filesystem::is_directory(local))
    {
        PMessageBoxWarning("Programmets egen hjälp finns inte: mappen " + local +
                               " saknas. Ange hjälpens mapp i inställningen \"HelpFolder\" i programmets inställningsfil.",
                           std::string("OK"));
        return;
    }
    switch (action.kind)
    {
    case SHelpAction::kNothing: break;
    case SHelpAction::kOpenUrl: OpenInBrowser(action.text); break;
    case SHelpAction::kOpenLocal:
        OpenInBrowser("file://" + local + (action.topic.empty() ? "index.html" : action.topic));
        break;
    case SHelpAction::kSearchLocal: OpenInBrowser("file://" + local + "search.html?q=" + UrlEncode(action.text)); break;
    case SHelpAction::kShowMessage:
        // Through the program's message boxes, like every other message.
        PMessageBoxWarning(action.text, std::string("OK"));
        break;
    }
}

void CAppMainFrame::OpenInBrowser(const std::string& address)
{
    if (m_helpBrowser)
        m_helpBrowser->Open(address);
    // A web page through the desktop's opener, which says when none starts.
    else if (IsAllowedUrl(address))
        OpenUrlInBrowser(address);
    else if (!wxLaunchDefaultBrowser(wxString::FromUTF8(address)))
        PMessageBoxWarning("Hjälpsidan " + address + " kunde inte öppnas: ingen webbläsare kunde startas.",
                           std::string("OK"));
}

void CAppMainFrame::OnHelpSearch(const std::string& text)
{
    ShowHelp(0, kHelpPartialKey, text);
}

void CAppMainFrame::OnLastPageClosedHook()
{
    m_navigateBar->ClearSelection();
    m_currentPageId = 0;
    // The page leaves the notebook after its slot: the title names no page
    // once it is gone.
    RefreshTitle();
    CallAfter([this] { RefreshTitle(); });
}

bool CAppMainFrame::HasActiveChild() const
{
    return m_notebook && m_notebook->GetPageCount() > 0;
}

bool CAppMainFrame::IsViewAlive(const IPageView* view) const
{
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        if (dynamic_cast<IPageView*>(m_notebook->GetPage(i)) == view)
            return true;
    return false;
}

void CAppMainFrame::UpdateLockIndicators()
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar || bar->GetFieldsCount() != kStatusPaneCount)
        return;
    const wxString caps = wxGetKeyState(WXK_CAPITAL) ? wxString::FromUTF8(LoadResString(kTextCapsLock)) : wxString();
    const wxString num = wxGetKeyState(WXK_NUMLOCK) ? wxString::FromUTF8(LoadResString(kTextNumLock)) : wxString();
    if (bar->GetStatusText(kCapsLockPane) != caps)
        bar->SetStatusText(caps, kCapsLockPane);
    if (bar->GetStatusText(kNumLockPane) != num)
        bar->SetStatusText(num, kNumLockPane);
}

void CAppMainFrame::ApplyNavigationBarWidth()
{
    // A remembered layout keeps the width the user gave the pane.
    if (m_layoutRestored)
        return;
    wxAuiPaneInfo& pane = m_aui.GetPane(kNavigatePane);
    if (!pane.IsOk())
        return;
    // The dock keeps the size of its first layout: the least width makes
    // it take the new one.
    const int width = GetNavigationBarWidth();
    pane.BestSize(width, -1).MinSize(width, -1);
    m_aui.Update();
}

long CAppMainFrame::OnUpdatePages()
{
    RefreshTitle();
    return 1;
}

void CAppMainFrame::SetBaseTitle(const std::string& title)
{
    m_baseTitle = title;
    RefreshTitle();
}

void CAppMainFrame::RefreshTitle()
{
    std::string title = m_baseTitle;
    if (CDialogView* view = GetActiveView())
        title += " - " + view->GetDocumentTitle();
    SetTitle(wxString::FromUTF8(title));
}

bool CAppMainFrame::TryBefore(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_UPDATE_UI && !IsCommandPlaceUpdate(event))
        return true;
    return wxFrame::TryBefore(event);
}

void CAppMainFrame::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void CAppMainFrame::OnUpdateNeedsActiveChild(wxUpdateUIEvent& event)
{
    event.Check(false);
    event.Enable(HasActiveChild());
}

void CAppMainFrame::OnUpdateNeedsBrowser(wxUpdateUIEvent& event)
{
    // Web pages open through the desktop's opener: without it they cannot.
    event.Enable(HasHtmAssociation());
}

void CAppMainFrame::CommitActivePageInput()
{
    if (auto* view = dynamic_cast<CDialogPageView*>(GetActiveView()))
        if (CBaseDialog2* dialog = view->GetDialog())
            dialog->CommitFocusedInput();
}

CDataDialogView* CAppMainFrame::GetActiveRecordView() const
{
    return dynamic_cast<CDataDialogView*>(GetActiveView());
}

CBaseDialog2* CAppMainFrame::GetActiveRecordDialog(int command) const
{
    const auto* view = dynamic_cast<const CDialogPageView*>(GetActiveView());
    CBaseDialog2* dialog = view ? view->GetDialog() : nullptr;
    // A window beside the pages (a preview) gives its dialog the commands too.
    if (const int selection = m_notebook->GetSelection(); !dialog && selection != wxNOT_FOUND)
        if (auto* mdi = dynamic_cast<CBaseMDI*>(m_notebook->GetPage(static_cast<size_t>(selection))))
            dialog = mdi->GetDialog();
    if (!dialog || !dialog->WantsCommand(command) || !dialog->IsCommandEnabled(command))
        return nullptr;
    return dialog;
}

void CAppMainFrame::OnRecordCommand(wxCommandEvent& event)
{
    CDataDialogView* view = GetActiveRecordView();
    if (!view)
    {
        // A page that moves over its records itself takes them, when it may.
        const int command = CommandFromWxId(event.GetId());
        CBaseDialog2* dialog = GetActiveRecordDialog(command);
        if (!dialog || ComesFromInside(event, dialog) || !dialog->IsCommandEnabled(command).value_or(false))
        {
            event.Skip();
            return;
        }
        wxCommandEvent menu(wxEVT_MENU, WxCommandId(command));
        menu.SetEventObject(dialog);
        dialog->ProcessWindowEvent(menu);
        return;
    }
    // The view's own handlers only, so an event it leaves does not come back here.
    wxWindow& window = view->GetView();
    if (ComesFromInside(event, &window) || !window.GetEventHandler()->ProcessEventLocally(event))
        event.Skip();
}

void CAppMainFrame::OnUpdateRecordCommand(wxUpdateUIEvent& event)
{
    if (!GetActiveRecordView())
        if (CBaseDialog2* dialog = GetActiveRecordDialog(CommandFromWxId(event.GetId())))
        {
            event.Check(false);
            event.Enable(dialog->IsCommandEnabled(CommandFromWxId(event.GetId())).value_or(false));
            return;
        }
    CDataDialogView* view = GetActiveRecordView();
    if (view && ComesFromInside(event, &view->GetView()))
    {
        event.Skip(); // the view has given its state already
        return;
    }
    if (!view || !view->GetView().GetEventHandler()->ProcessEventLocally(event))
    {
        event.Check(false);
        event.Enable(false);
    }
}

void CAppMainFrame::OnShowShortcuts(wxCommandEvent& event)
{
    CDialogView* view = GetActiveView();
    // Nothing in front, or the page has had the command already.
    if (!view || ComesFromInside(event, view))
        return;
    // From the focus inside the page up: a child page, the page dialog,
    // then the view itself answers, each with its own id.
    wxWindow* target = view;
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == view)
        {
            target = wxWindow::FindFocus();
            break;
        }
    wxCommandEvent routed(wxEVT_MENU, event.GetId());
    routed.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(routed);
}

void CAppMainFrame::ShowContextMenu(int /*kind*/, wxWindow* window)
{
    const std::vector<SShortcutCommand> commands = CollectShortcutCommands(GetMenuBar());
    if (commands.empty())
        return;
    CPPopupMenu popup;
    for (const SShortcutCommand& c : commands)
        popup.AppendMenuEntry(WxCommandId(c.command), c.text);
    // The chosen command goes to the frame, as from its menu bar.
    if (!window || !window->IsShownOnScreen())
    {
        popup.TrackAtFrameToolbar(this);
        return;
    }
    // At the pointer when it is over the window, else at the window's corner.
    const wxPoint mouse = wxGetMousePosition();
    const wxPoint at = window->GetScreenRect().Contains(mouse) ? mouse : window->ClientToScreen(wxPoint(8, 8));
    popup.Track(at.x, at.y, this);
}

void CAppMainFrame::OnCalculator(wxCommandEvent&)
{
    RunCalculator(this);
}

void CAppMainFrame::OnCloseWindow(wxCommandEvent&)
{
    if (!SaveBeforeWindowClose())
        return;
    const int selection = m_notebook->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    wxWindow* page = m_notebook->GetPage(static_cast<size_t>(selection));
    // A window beside the pages asks its dialog and closes itself.
    if (auto* mdi = dynamic_cast<CBaseMDI*>(page))
    {
        if (mdi->MayClose())
            mdi->CloseFrame();
        return;
    }
    auto* view = dynamic_cast<CDialogView*>(page);
    if (!view || view->CanLeavePage())
        m_notebook->DeletePage(static_cast<size_t>(selection));
}

void CAppMainFrame::OnCloseAllWindows(wxCommandEvent&)
{
    CloseAllChildrenExcept(nullptr);
}

void CAppMainFrame::OnNextWindow(wxCommandEvent&)
{
    FollowNotebookSwitch();
    m_notebook->AdvanceSelection(true);
}

void CAppMainFrame::OnPreviousWindow(wxCommandEvent&)
{
    FollowNotebookSwitch();
    m_notebook->AdvanceSelection(false);
}

void CAppMainFrame::OnHomePage(wxCommandEvent&)
{
    OpenInBrowser(MakeHomePageUrl(GetHomePageAddress()));
}

void CAppMainFrame::OnUpdateViaInternet(wxCommandEvent&)
{
    // Only a check: nothing is installed and the program goes on, so no work
    // window is saved or closed for it.
    wxBusyCursor busy;
    CCurlHttpClient fetcher;
    const std::string own = GetProgramVersion();
    const SUpdateCheck check = CheckForUpdate(fetcher, GetUpdateAddress(), own, nullptr);
    std::string text;
    switch (check.result)
    {
    case SUpdateCheck::kFailed: text = "Kan inte uppdatera programmet.\n\n" + check.error; break;
    case SUpdateCheck::kAvailable:
        // Only the notice: the user installs the new version the usual way.
        text = check.message + "\n\nHämta den från " + MakeHomePageUrl(GetHomePageAddress()) + ".";
        break;
    case SUpdateCheck::kNoUpdate: text = check.message; break;
    }
    PMessageBoxWarning(text, std::string("OK"));
}

void CAppMainFrame::OnUpdateFromCd(wxCommandEvent&)
{
    // No installer is run from removable media; new versions come as packages.
    PMessageBoxInfo("Uppdatering från CD görs inte av programmet. Installera den nya versionen med systemets "
                    "pakethantering.",
                    std::string("OK"));
}

void CAppMainFrame::OnExit(wxCommandEvent&)
{
    Close();
}

void CAppMainFrame::OnSearchHelp(wxCommandEvent&)
{
    if (m_searchBox)
        m_searchBox->SetFocus();
}

void CAppMainFrame::OnSize(wxSizeEvent& event)
{
    if (!IsMaximized() && !IsIconized())
    {
        const wxRect r = GetRect();
        m_normalRect = SWinRect{r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1};
    }
    event.Skip();
}

void CAppMainFrame::SavePlacement()
{
    const char* file = m_iniFile.c_str();
    const char* section = m_iniSection.c_str();
    const wxRect r = GetRect();
    const std::string stored = GetIniString(section, "LastAppWindowPos", "", file);
    const std::string value = FormatLastWindowPos(IsMaximized(), {r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1},
                                                  m_normalRect, stored);
    IniWriteString(section, "LastAppWindowPos", value.c_str(), file);
    if (m_navigatePane)
        m_navigatePane->SaveBarState(m_iniFile, kLayoutKey, kNavigateBarId);
    // The navigation pane is kept as its pin says, not as the auto-hide
    // holds it at this moment: a pinned bar hidden behind a page (the
    // annual report's) is pinned at the next start.
    wxAuiPaneInfo& pane = m_aui.GetPane(kNavigatePane);
    const bool shown = pane.IsOk() && pane.IsShown();
    if (pane.IsOk() && m_navigatePane)
        pane.Show(m_navigatePane->IsPinned());
    IniWriteString(section, kLayoutKey, m_aui.SavePerspective().utf8_str(), file);
    if (pane.IsOk())
        pane.Show(shown);
}

void CAppMainFrame::OnClose(wxCloseEvent& event)
{
    // The layout is kept before the close routine asks its questions, so a
    // close that is cancelled and tried again loses nothing.
    if (!m_keepUserSettings)
        SavePlacement();
    if (event.CanVeto() && (!CloseProgram(false) || !CloseAllChildrenExcept(nullptr)))
    {
        event.Veto();
        return;
    }
    if (m_settingsLoaded && !m_keepUserSettings)
    {
        m_settings.toolbarShown = GetToolBar()->IsShown();
        m_settings.statusBarShown = GetStatusBar()->IsShown();
        m_settings.Save(m_startAtLastPosition, m_iniFile.c_str(), m_iniSection.c_str());
    }
    Destroy();
}

void CAppMainFrame::OnPageClose(wxAuiNotebookEvent& event)
{
    wxWindow* page = m_notebook->GetPage(static_cast<size_t>(event.GetSelection()));
    auto* view = dynamic_cast<CDialogView*>(page);
    if (view && !s_closingWindows && !view->CanLeavePage())
        event.Veto();
    // A window beside the pages asks its dialog.
    if (auto* mdi = dynamic_cast<CBaseMDI*>(page); mdi && !s_closingWindows && !mdi->MayClose())
        event.Veto();
}

void CAppMainFrame::ArrangeWindows(int command)
{
    const size_t count = m_notebook->GetPageCount();
    if (count < 2)
        return;
    wxWindow* selected = m_notebook->GetCurrentPage();
    // Moving the windows is no page switch: no leave checks run.
    const bool wasInRoad = m_inRoad;
    m_inRoad = true;
    // First every window back into one strip, in its order.
    std::vector<std::pair<wxWindow*, wxString>> pages;
    for (size_t i = 0; i < count; ++i)
        pages.emplace_back(m_notebook->GetPage(i), m_notebook->GetPageText(i));
    for (size_t i = count; i-- > 0;)
        m_notebook->RemovePage(i);
    for (const auto& [page, text] : pages)
        m_notebook->AddPage(page, text, false);
    if (command == cmd::kTileSideBySide || command == cmd::kTileAboveEachOther)
        for (size_t i = 1; i < count; ++i)
            m_notebook->Split(i, command == cmd::kTileSideBySide ? wxRIGHT : wxBOTTOM);
    const int index = m_notebook->GetPageIndex(selected);
    if (index != wxNOT_FOUND)
        m_notebook->SetSelection(static_cast<size_t>(index));
    m_notebook->RefreshToolTips();
    m_inRoad = wasInRoad;
}

void CAppMainFrame::OnPageChanging(wxAuiNotebookEvent& event)
{
    // A click on a tab first comes from the tab strip; the notebook's own
    // handler of that event switches through SetSelection, whose event is
    // the one checked below. The strip's event must reach that handler.
    if (event.GetEventObject() != m_notebook)
    {
        FollowNotebookSwitch();
        event.Skip();
        return;
    }
    event.Skip();
    // A click on another tab is a page switch like any other: the page may refuse.
    if (m_inRoad || GetPageTable().GetActivationGuard() != -1)
        return;
    CDialogView* current = GetActiveView();
    if (current && event.GetSelection() != event.GetOldSelection() && !current->CanLeavePage())
        event.Veto();
}

void CAppMainFrame::FollowNotebookSwitch()
{
    // Cleared once the click or key has been handled, switched or refused.
    if (!m_followNotebook)
        CallAfter([this] { m_followNotebook = false; });
    m_followNotebook = true;
}

void CAppMainFrame::OnPageChanged(wxAuiNotebookEvent& event)
{
    m_notebook->RefreshToolTips();
    RefreshTitle();
    CDialogView* view = GetActiveView();
    // A page brought forward by its tab or the window keys, by the close of
    // the page in front or by a control of its own taking the focus: the
    // navigation marks the page it shows, as a choice in the tree would
    // have. A switch on the navigation's own road marks its page itself.
    if (view && !m_inRoad && (m_followNotebook || GetPageTable().GetActivationGuard() == -1))
    {
        const int pageId = LastId(view->GetStoredPath());
        if (pageId != 0 && m_navigateBar->SelectPageId(pageId))
        {
            m_currentPageId = pageId;
            RefreshTitle();
        }
    }
    // The page brought forward gets the record keys (Ctrl+Home, Ctrl+PageDown, ...).
    if (const auto* pageView = dynamic_cast<const CDialogPageView*>(view); pageView && pageView->GetDialog())
        SetCurrentDialogWindow(pageView->GetDialog());
    if (view)
        view->OnBecameCurrent();
    if (m_navigatePane)
        m_navigatePane->UpdateAutoHide();
    event.Skip();
}

wxAuiNotebook* CAppMainFrame::GetNotebook() const
{
    return m_notebook;
}
