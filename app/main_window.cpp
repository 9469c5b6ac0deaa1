#include "app/main_window.h"

#include <algorithm>
#include <functional>

#include <wx/dcclient.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "ui/ctrl/menu_shortcut.h"
#include "ui/frame/accel_names.h"
#include "app/appendix_window_frame.h"
#include "app/about_dlg.h"
#include "app/tamrell_app.h"
#include "app/auto_save.h"
#include "app/delete_dlg.h"
#include "app/frame_wiring.h"
#include "app/guide/frame_link_commands.h"
#include "app/guide/mall_dialog_view.h"
#include "app/guide/menu_adjust.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/navigate_container.h"
#include "ui/frame/record_navigation.h"
#include "ui/frame/work_registry.h"
#include "closing/closing_save.h"
#include "app/lifecycle/context_menu.h"
#include "app/lifecycle/file_menu.h"
#include "ui/ctrl/menu_utils.h"
#include "app/lifecycle/frame_shortcuts.h"
#include "app/lifecycle/frame_title.h"
#include "app/mainframe/work_page_view.h"
#include "app/min_sida_view.h"
#include "app/trans_work_view.h"
#include "app/program_update_command.h"
#include "sections/closing_sections.h"
#include "app/startup.h"
#include "app/work_page_steps.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "closing/appendix_hooks.h"
#include "closing/closing_hooks.h"
#include "closing/company_file.h"
#include "transactions/vouchers/trans_section.h"
#include "closing/settings/app_settings.h"
#include "report/model/report_closing.h"
#include "ui/dialog/no_redraw.h"
#include "report/view/preview_mdi.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCommandNotAvailable = 23001;
constexpr int kTextCannotSaveQuit = 23002;
constexpr int kTextCannotSaveQuitButtons = 23003;
constexpr int kTextIdleStatus = 57345;

// The menu item's text without its mnemonic marks, shortcut and bitmap name.
std::string PlainMenuText(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The shortcut, the picture and a tool tip after "\n" are not part of the name.
        if (text[i] == '\t' || text[i] == '|' || text[i] == '\n')
            break;
        if (text[i] == '&')
        {
            if (i + 1 < text.size() && text[i + 1] == '&')
                plain += '&', ++i;
            continue;
        }
        plain += text[i];
    }
    while (!plain.empty() && (plain.back() == '.' || plain.back() == ' '))
        plain.pop_back();
    return plain;
}

wxMenu* FindMenu(wxMenuBar* bar, const char* title)
{
    const int index = bar ? bar->FindMenu(wxString::FromUTF8(title)) : wxNOT_FOUND;
    return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
}
} // namespace

CMainFrame::CMainFrame() : CAppMainFrame("Tamrell2025")
{
    // Before the menus are first drawn.
    UseSwedishAcceleratorNames();
    // A lifted lock or a reset reaches the title at once.
    GetClosing().Hooks().statusChanged = [](CBokfData&) { UpdateMainFrameTitle(); };
    // Balances changed in a window of their own reach a shown control balance sheet.
    GetClosing().Hooks().accountsChanged = [](CBokfData&) { RefreshControlBalanceSheetPage(); };
    ApplyNavigationBarWidth();
    if (wxMenu* help = FindMenu(GetMenuBar(), "&Hjälp"))
    {
        help->AppendSeparator();
        help->Append(WxCommandId(kCmdAbout), wxString::FromUTF8("&Om Larnex Tamrell..."));
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowAbout(); }, WxCommandId(kCmdAbout));
    // The desktop's colours changed: the palette follows them (and the
    // stored colour settings), then the windows repaint in it.
    Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& event) {
        CTamrellApp::RefreshSystemColours();
        event.Skip();
    });
    // A page's button for a frame command follows the menu item's rule.
    CWorkRegistry::Get().SetFrameCommandRule([this](int command) { return IsCommandEnabledNow(command); });
    CWorkRegistry::Get().RegisterCommand(filemenu::kCmdSave, [](const SWorkContext&) {
        if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
            frame->SaveOpenClosing();
    });
    AddDeleteMenu();
    AddSettingsMenu();
    AddCommandMenus();
    AddAccountsMenu();
    AddShortcutKeys();
    AddProgramUpdateCommand(*this);
    RegisterWorkPages();
    BindAppendixLines();
    InstallFrameWiring();
    // Every save takes over the appendix cell being edited first.
    SetAppendixCommitHook([this] { CommitActiveAppendixEdit(); });
    // The file and help menus follow the open closing each time one opens.
    InstallGuideMenuAdjustment(*this);
    InstallGuideFrameKeys(*this);
    InstallNavigationPinHook(*this);
    // A preview that is not modal opens as a window beside the work pages.
    SetPreviewPageOpener(MakeNotebookPreviewOpener(GetNotebook()));
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == this)
            SetPreviewPageOpener(nullptr);
        event.Skip();
    });
    RefreshNavigation();
}

void CMainFrame::AddDeleteMenu()
{
    wxMenu* file = FindMenu(GetMenuBar(), "&Arkiv");
    if (!file)
        return;
    // The menu's order puts them into its "Ta bort" sub-menu.
    file->Append(WxCommandId(kCmdDeleteClosing), wxString::FromUTF8("Ta bort &tamrell..."));
    file->Append(WxCommandId(kCmdDeleteCompany), wxString::FromUTF8("Ta bort &företag..."));

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowDeleteDialog(true); }, WxCommandId(kCmdDeleteClosing));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowDeleteDialog(false); }, WxCommandId(kCmdDeleteCompany));
    // The closings listed are those of the open closing's company.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(!GetClosing().Environment().companyFolder.empty()); },
         WxCommandId(kCmdDeleteClosing));
}

bool CMainFrame::IsOwnCommand(int commandId) const
{
    // Commands the frame runs itself, bound where their menu items are made.
    static constexpr int kOwn[] = {kCmdAbout, kCmdDeleteClosing, kCmdDeleteCompany, kCmdSettings,
                                   cmd::kCalculator, cmd::kExit};
    return std::find(std::begin(kOwn), std::end(kOwn), commandId) != std::end(kOwn);
}

void CMainFrame::BindCommand(int commandId)
{
    if (IsOwnCommand(commandId) ||
        std::find(m_boundCommands.begin(), m_boundCommands.end(), commandId) != m_boundCommands.end())
        return;
    m_boundCommands.push_back(commandId);
    Bind(wxEVT_MENU, [this, commandId](wxCommandEvent& event) {
        // A command handed to the page that the page left comes back: it
        // goes on as not taken, never round again.
        if (m_commandForPage == commandId)
            event.Skip();
        else
            RunCommand(commandId);
    }, WxCommandId(commandId));
    Bind(wxEVT_UPDATE_UI, [this, commandId](wxUpdateUIEvent& event) { OnUpdateCommand(event, commandId); },
         WxCommandId(commandId));
}

void CMainFrame::AddCommandMenus()
{
    wxMenuBar* bar = GetMenuBar();
    if (!bar)
        return;
    wxMenu* file = FindMenu(bar, "&Arkiv");
    auto* workWith = new wxMenu;
    // The sub-menus of "Arbeta med", one per navigation group, in their order.
    std::vector<std::pair<const char*, wxMenu*>> groups;
    for (const char* title : commands::WorkWithSubMenus())
    {
        auto* group = new wxMenu;
        workWith->AppendSubMenu(group, wxString::FromUTF8(title));
        groups.emplace_back(title, group);
    }
    const auto groupMenu = [&groups, workWith](int id) {
        if (const char* title = commands::WorkWithSubMenuOf(id))
            for (const auto& [name, menu] : groups)
                if (name == title)
                    return menu;
        return workWith;
    };
    auto* command = new wxMenu;
    wxMenu* window = FindMenu(bar, "&Fönster");
    wxMenu* help = FindMenu(bar, "&Hjälp");
    // The record commands among them go to the active record view (the frame base binds them).
    static constexpr int kRecordCommands[] = {CRecordNavigation::kCmdDelete, CRecordNavigation::kCmdFirst,
                                              CRecordNavigation::kCmdPrevious, CRecordNavigation::kCmdNext,
                                              CRecordNavigation::kCmdLast};
    const auto isRecordCommand = [](int id) {
        return std::find(std::begin(kRecordCommands), std::end(kRecordCommands), id) != std::end(kRecordCommands);
    };
    for (const SFrameCommand& entry : commands::GetFrameCommands())
    {
        if (!isRecordCommand(entry.id))
            BindCommand(entry.id);
        wxMenu* menu = nullptr;
        switch (entry.menu)
        {
        case EFrameMenu::File: menu = file; break;
        case EFrameMenu::WorkWith: menu = groupMenu(entry.id); break;
        case EFrameMenu::Command: menu = command; break;
        case EFrameMenu::Window: menu = window; break;
        case EFrameMenu::Help: menu = help; break;
        case EFrameMenu::None: break;
        }
        if (!menu || !*entry.text || bar->FindItem(WxCommandId(entry.id)))
            continue;
        // A shortcut on a letter outside ASCII is no accelerator the toolkit
        // takes: the item is made without it and shows it below, once the
        // file menu has its order.
        const wxString text = wxString::FromUTF8(ToolkitMenuText(entry.text));
        if (menu == file)
            file->Append(WxCommandId(entry.id), text); // put in its place below
        else if (menu == workWith && workWith->GetMenuItemCount() == groups.size())
        {
            // The first item of its own ("&Startsida") stands above the groups.
            workWith->Insert(0, WxCommandId(entry.id), text);
            workWith->InsertSeparator(1);
        }
        else
        {
            if (entry.separatorBefore && menu->GetMenuItemCount() > 0)
                menu->AppendSeparator();
            menu->Append(WxCommandId(entry.id), text);
        }
    }
    if (file)
        ArrangeFileMenu(*file);
    const int fileIndex = bar->FindMenu(wxString::FromUTF8("&Arkiv"));
    const size_t after = fileIndex == wxNOT_FOUND ? 0 : static_cast<size_t>(fileIndex) + 1;
    bar->Insert(after, workWith, wxString::FromUTF8(commands::MenuTitle(EFrameMenu::WorkWith)));
    bar->Insert(after + 1, command, wxString::FromUTF8(commands::MenuTitle(EFrameMenu::Command)));
    ShowWideShortcuts(*bar);
    // The tool bar's buttons run through the same road, so a button nobody
    // registered is disabled as its menu item would be.
    for (int id : kToolBarButtons)
    {
        if (id != 0 && id != cmd::kSearchBox && !commands::FindFrameCommand(id) && !isRecordCommand(id))
            BindCommand(id);
    }
}

void CMainFrame::ShowWideShortcuts(wxMenuBar& bar)
{
    for (const SFrameCommand& entry : commands::GetFrameCommands())
        if (wxMenuItem* item = bar.FindItem(WxCommandId(entry.id)))
            ShowWideShortcut(*item, entry.text);
}

void CMainFrame::ArrangeFileMenu(wxMenu& file)
{
    // Every item is taken out (those of sub-menus too) and put back in the
    // menu's order; the items keep their pictures and texts.
    std::vector<wxMenuItem*> items;
    const std::function<void(wxMenu&)> takeOut = [&](wxMenu& menu) {
        while (menu.GetMenuItemCount() > 0)
        {
            wxMenuItem* item = menu.FindItemByPosition(0);
            if (item->IsSubMenu())
            {
                takeOut(*item->GetSubMenu());
                menu.Destroy(item);
            }
            else if (item->IsSeparator())
                menu.Destroy(item);
            else
                items.push_back(menu.Remove(item));
        }
    };
    takeOut(file);
    const auto take = [&items](int command) -> wxMenuItem* {
        for (auto it = items.begin(); it != items.end(); ++it)
            if ((*it)->GetId() == WxCommandId(command))
            {
                wxMenuItem* item = *it;
                items.erase(it);
                return item;
            }
        return nullptr;
    };
    // A separator only between items: none at an end or twice in a row.
    const auto addSeparator = [](wxMenu& menu) {
        const size_t count = menu.GetMenuItemCount();
        if (count > 0 && !menu.FindItemByPosition(count - 1)->IsSeparator())
            menu.AppendSeparator();
    };
    const std::vector<filemenu::SEntry>& layout = filemenu::Layout();
    for (size_t i = 0; i < layout.size();)
    {
        const char* title = layout[i].subMenu;
        wxMenu* target = &file;
        if (title)
            target = new wxMenu;
        for (; i < layout.size() && layout[i].subMenu == title; ++i)
        {
            if (layout[i].command == 0)
                addSeparator(*target);
            else if (wxMenuItem* item = take(layout[i].command))
                target->Append(item);
        }
        if (!title)
            continue;
        if (size_t count = target->GetMenuItemCount(); count > 0 && target->FindItemByPosition(count - 1)->IsSeparator())
            target->Destroy(target->FindItemByPosition(count - 1));
        if (target->GetMenuItemCount() == 0)
            delete target;
        else
            file.AppendSubMenu(target, wxString::FromUTF8(title));
    }
    // An item the order does not name stays in the menu, above the settings.
    if (!items.empty())
    {
        size_t position = file.GetMenuItemCount();
        if (!file.FindChildItem(WxCommandId(kCmdSettings), &position))
            position = file.GetMenuItemCount();
        for (wxMenuItem* item : items)
            file.Insert(position++, item);
    }
}

void CMainFrame::AddShortcutKeys()
{
    // The ASCII keys go into the accelerator table; the others come through
    // the key filter (OnFrameKey).
    std::vector<wxAcceleratorEntry> entries;
    for (const SFrameShortcut& shortcut : shortcuts::GetFrameShortcuts())
    {
        if (!shortcuts::IsAsciiLetter(shortcut.key.letter))
            continue;
        const int flags = (shortcut.key.ctrl ? wxACCEL_CTRL : 0) | (shortcut.key.shift ? wxACCEL_SHIFT : 0) |
                          (shortcut.key.alt ? wxACCEL_ALT : 0);
        entries.emplace_back(flags, static_cast<int>(shortcut.key.letter), WxCommandId(shortcut.command));
        BindCommand(shortcut.command);
    }
    AddAccelerators(entries);
}

bool CMainFrame::OnFrameKey(const wxKeyEvent& key)
{
    const SShortcutKey pressed{key.RawControlDown(), key.ShiftDown(), key.AltDown(),
                               static_cast<char32_t>(key.GetUnicodeKey())};
    if (pressed.letter == 0 || shortcuts::IsAsciiLetter(shortcuts::UpperLetter(pressed.letter)))
        return false;
    const int command = shortcuts::FindShortcutCommand(pressed);
    // A command that cannot run leaves the key to the window it was pressed in.
    if (command == 0 || !IsCommandEnabledNow(command))
        return false;
    RunCommand(command);
    return true;
}

bool CMainFrame::IsCommandEnabledNow(int commandId)
{
    wxUpdateUIEvent event(WxCommandId(commandId));
    OnUpdateCommand(event, commandId);
    return event.GetEnabled();
}

void CMainFrame::AddAccountsMenu()
{
    wxMenuBar* bar = GetMenuBar();
    if (!bar)
        return;
    auto* menu = new wxMenu;
    menu->Append(WxCommandId(kCmdChartOfAccounts), wxString::FromUTF8("&Kontoplan och saldon..."));
    menu->Append(WxCommandId(kCmdMappingTable), wxString::FromUTF8("K&opplingstabell..."));
    menu->Append(WxCommandId(kCmdAccountSummary), wxString::FromUTF8("Konto&sammanställning..."));
    menu->AppendSeparator();
    menu->Append(WxCommandId(kCmdShowResult), wxString::FromUTF8("V&isa resultat"));
    const int windowIndex = bar->FindMenu(wxString::FromUTF8("&Fönster"));
    if (windowIndex == wxNOT_FOUND)
        bar->Append(menu, wxString::FromUTF8("Kon&ton"));
    else
        bar->Insert(static_cast<size_t>(windowIndex), menu, wxString::FromUTF8("Kon&ton"));
    for (int id : {kCmdChartOfAccounts, kCmdMappingTable, kCmdAccountSummary, kCmdShowResult})
        BindCommand(id);
}

void CMainFrame::RegisterWorkPages()
{
    static const char* const kViewTitles[] = {"Startsida", "Min sida", "Start", "Tamrell", "Årsredovisning",
                                              "Färdigställ och signering", "Mallar", "Tamrellstransaktioner",
                                              "Bilagor", "Kontrollbalansräkning"};
    for (unsigned view = 0; view < std::size(kViewTitles); ++view)
    {
        const std::string title = kViewTitles[view];
        CAppMainFrame::RegisterPage(view, [view, title](wxWindow* parent) -> CDialogView* {
            if (view == kViewMall)
                return MakeMallDialogView(parent, view, title);
            if (view == kViewKvittra)
                return new CMinSidaView(parent, view, title);
            if (view == kViewTrans)
                return new CTransWorkView(parent, view, title);
            return new CSteppedWorkPageView(parent, view, title);
        });
    }
}

void CMainFrame::RefreshNavigation()
{
    const CBokfData& closing = GetClosing();
    // The path of the entry selected now: the same entry is selected again
    // when it is still in the rebuilt tree (a page id may stand elsewhere).
    const CPTreeRepr& tree = GetNavigateTree();
    const NavigatePagePath current = navpath::PathOf(tree, tree.GetCurrent());
    m_nodes = navigation::BuildNavigationTable(closing.IsOpen(), closing.m_incomeStatementForm.GetValue());
    std::vector<SNavigateEntry> entries;
    entries.reserve(m_nodes.size());
    for (const SNavigationNode& node : m_nodes)
        entries.push_back({node.pageId, node.text, node.parentId, node.image});
    AddAppendixLines(entries);
    SetNavigateEntries(entries);
    // Top entries and groups in bold.
    for (CPTreeNodeBase* top = tree.GetRoot()->GetFirstChild(); top; top = top->GetNextSibling())
        top->prop.bold = true;
    // An entry that runs a command (a web link, the print centre, an
    // appendix's window) shows no page to mark: a click runs it, while the
    // arrow keys step past it as past a page they cannot stay on.
    for (CPTreeNodeBase* node = tree.GetRoot()->GetFirstChild(); node; node = tree.GetNextVisible(node, true))
        node->prop.mouseOnlySelect = GetNodeCommand(node->GetId()) != 0;
    GetNavigateBar()->GetTree()->UpdateScrollBars();
    if (navpath::HasPath(tree, current))
        GetNavigateBar()->SelectPageId(navpath::FindNode(tree, current)->GetId());
    GetNavigateBar()->GetTree()->Refresh();
}

void CMainFrame::DoGiveHelp(const wxString& /*text*/, bool /*show*/)
{
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(wxString::FromUTF8(LoadResString(kTextIdleStatus)), 0);
}

bool CMainFrame::NodeNeedsConnection(int pageId) const
{
    return pageId == navigation::kLinkNews || pageId == navigation::kLinkSupport;
}

int CMainFrame::GetNodeCommand(int pageId) const
{
    const SNavigationNode* node = navigation::FindNode(m_nodes, pageId);
    if (pageId == navigation::kPagePrints)
        return navigation::kCmdPrintCentre;
    if (pageId >= kAppendixLineBase && pageId < kAppendixLineBase + kAppendixLineLimit)
        return pageId; // opens the line's appendix
    return node && node->kind == ENavigationNodeKind::Link ? pageId : 0;
}

int CMainFrame::ResolveChosenPage(int pageId)
{
    const SNavigationTarget target = m_memory.Resolve(m_nodes, pageId);
    return target.kind == SNavigationTarget::EKind::Page ? target.pageId : pageId;
}

SFrameState CMainFrame::GetFrameState() const
{
    const CBokfData& closing = GetClosing();
    SFrameState state;
    FillClosingState(state, closing, CAppSettings::Get().GetStartData().m_readWrite != 0);
    state.standAlone = CAppSettings::Get().IsStandAlone();
    // The notebook's selected page (a work page or a preview), or an open
    // appendix window, is the active work window.
    wxWindow* selected = nullptr;
    if (const int page = GetNotebook()->GetSelection(); page != wxNOT_FOUND)
        selected = GetNotebook()->GetPage(static_cast<size_t>(page));
    state.appendixWithBlock = state.closingOpen && GetActiveBlockWindow() != nullptr;
    state.activeChild = selected != nullptr || state.appendixWithBlock;
    state.activePreview = dynamic_cast<CPreviewMDI*>(selected) != nullptr;
    state.activeWorkPage = dynamic_cast<CWorkPageView*>(GetActiveView()) != nullptr;
    state.navigationShown = GetNavigateContainer() && GetNavigateContainer()->IsShownOnScreen();
    state.accountingProgram = CAppSettings::Get().GetAccountingProgramKind();
    // The appendix list's selected line holds a block: the block's actions
    // and its ready mark can run.
    if (const CAppendixWork* work = GetAppendixWork(); work && state.closingOpen)
        state.actionsReady = work->GetEntry(work->GetSelectedLine()).entryKind == kAppendixEntryBlock;
    // The last used appendix (a vanished one is forgotten here).
    int lastType = -1;
    int lastIndex = -1;
    state.lastAppendix = state.closingOpen && appendixframe::GetLastUsedAppendix(GetClosing(), lastType, lastIndex);
    CClosingHooks& hooks = GetClosing().Hooks();
    if (CClosingSections* sections = GetProgramClosingSections();
        sections && hooks.transactions == &sections->Transactions())
        state.vouchersPresent = sections->Transactions().ImportedVouchers().GetCount() > 0 ||
                                sections->Transactions().ClosingTransactions().GetCount() > 0;
    return state;
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event, int commandId)
{
    const SWorkContext context{GetClosing().IsOpen() ? &GetClosing() : nullptr, this};
    // A page command shows its page (see RunCommand): its rule alone decides.
    const bool pageCommand = commands::PageOfCommand(commandId, GetClosing().m_incomeStatementForm.GetValue()) != 0;
    bool enabled = pageCommand || CWorkRegistry::Get().IsCommandEnabled(commandId, context);
    if (const SFrameCommand* entry = commands::FindFrameCommand(commandId))
    {
        const SRuleResult rule = EvaluateRule(entry->rule, GetFrameState());
        enabled = enabled && rule.enabled;
        if (rule.checked && event.IsCheckable())
            event.Check(*rule.checked);
    }
    // The active page's own commands follow the page's rules: a record
    // view's own, else those of the page that takes them.
    if (const SFrameCommand* entry = commands::FindFrameCommand(commandId); entry && entry->rule == ECommandRule::Page)
    {
        enabled = EvaluateRule(entry->rule, GetFrameState()).enabled;
        if (auto* record = dynamic_cast<CDataDialogView*>(GetActiveView()); record && record->WantsViewCommand(commandId))
            enabled = enabled && record->IsViewCommandEnabled(commandId);
        else if (auto* view = dynamic_cast<CDialogPageView*>(GetActiveView()); view && view->GetDialog() &&
                                                                            view->GetDialog()->WantsCommand(commandId))
            enabled = enabled && view->GetDialog()->IsCommandEnabled(commandId).value_or(true);
        else
            enabled = false;
    }
    // The start and closing views decide their header commands by the page
    // they show: a page that takes the command follows the view's rule alone.
    if (auto* view = dynamic_cast<CWorkPageView*>(GetActiveView()))
        if (const std::optional<bool> rule = view->IsHeaderCommandEnabled(commandId))
        {
            const CBaseDialog2* page = view->GetDialog();
            enabled = page && const_cast<CBaseDialog2*>(page)->WantsCommand(commandId) ? *rule : enabled && *rule;
            if (event.IsCheckable())
                event.Check(false);
        }
    event.Enable(enabled);
}

void CMainFrame::RunCommand(int commandId)
{
    const int pageId = commands::PageOfCommand(commandId, GetClosing().m_incomeStatementForm.GetValue());
    if (pageId != 0)
    {
        // A key reaches a page command whose menu item is greyed (no closing open).
        if (!EvaluateRule(commands::FindFrameCommand(commandId)->rule, GetFrameState()).enabled)
            return;
        ShowPage(pageId);
        // The lock page's command shows the lock state in the title too.
        if (commandId == kCmdLockPage)
            ShowClosingCaption(GetClosingCaption());
        return;
    }
    // A record view's own commands ("Skapa" of the closing transactions) go
    // to the view, wherever the focus is.
    if (auto* record = dynamic_cast<CDataDialogView*>(GetActiveView()); record && record->WantsViewCommand(commandId))
    {
        if (record->IsViewCommandEnabled(commandId))
        {
            record->SyncFromPage();
            record->RunViewCommand(commandId);
        }
        return;
    }
    // A page that takes the command itself (its own list's ready mark, say)
    // gets it before the frame's handler.
    if (auto* view = dynamic_cast<CWorkPageView*>(GetActiveView()))
        if (CBaseDialog2* page = view->GetDialog(); page && page->WantsCommand(commandId))
        {
            if (m_commandForPage == commandId)
                return;
            const int outer = m_commandForPage;
            m_commandForPage = commandId;
            const struct SRestore
            {
                int& field;
                int value;
                ~SRestore() { field = value; }
            } restore{m_commandForPage, outer};
            wxCommandEvent menu(wxEVT_MENU, WxCommandId(commandId));
            menu.SetEventObject(page);
            if (!page->ProcessWindowEvent(menu))
            {
                wxCommandEvent button(wxEVT_COMMAND_BUTTON_CLICKED, WxCommandId(commandId));
                button.SetEventObject(page);
                page->ProcessWindowEvent(button);
            }
            return;
        }
    const SWorkContext context{GetClosing().IsOpen() ? &GetClosing() : nullptr, this};
    if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(commandId))
    {
        if (CWorkRegistry::Get().IsCommandEnabled(commandId, context))
            (*handler)(context);
        return;
    }
    std::string name;
    if (const SFrameCommand* entry = commands::FindFrameCommand(commandId))
        name = PlainMenuText(entry->text);
    if (name.empty())
    {
        if (wxMenuBar* bar = GetMenuBar())
            if (wxMenuItem* item = bar->FindItem(WxCommandId(commandId)))
                name = PlainMenuText(item->GetItemLabel().utf8_string());
    }
    if (name.empty())
        name = std::to_string(commandId);
    PMessageBoxInfo(FormatResArgs(kTextCommandNotAvailable, name), std::string("OK"));
}

void CMainFrame::ShowDeleteDialog(bool closingsMode)
{
    const CAppSettings& settings = CAppSettings::Get();
    const std::string folder = closingsMode ? GetClosing().Environment().companyFolder : settings.GetDataFolder();
    if (folder.empty())
        return;
    // The work windows go and an open closing is saved first; a window that
    // refuses or a save that fails stops the command (the open closing
    // itself is never deleted).
    if (!CloseAllChildrenExcept(nullptr))
        return;
    if (GetClosing().IsOpen())
    {
        const ESaveOutcome saved = SaveIfModified(GetClosing(), settings.GetStartData().m_readWrite != 0);
        if (saved == ESaveOutcome::Failed || saved == ESaveOutcome::Refused)
            return;
    }
    CDeleteDlg::Run(this, folder, settings.GetStartData().m_companyName, closingsMode);
}

void CMainFrame::ShowAbout()
{
    CAboutDlg::Run(this);
}

void CMainFrame::ShowClosingCaption(const std::string& caption)
{
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(wxString::FromUTF8(caption), kClosingPane);
    const CBokfData& closing = GetClosing();
    // The customer number of the company; none leaves the pane empty.
    const std::string customer = closing.GetCustomerNumber();
    SetStatusPaneText(customer.empty() ? std::string() : "Knr: " + customer, kCustomerPane);
    // The program's version and the digital report template the closing uses.
    const std::string tag =
        closing.IsOpen() ? GetReportClosing().TemplateVersion().GetDigitalTemplateVersionTag() : std::string();
    SetStatusPaneText("Version " + CAppSettings::GetProgramVersionText() + " " + tag, kVersionPane);
    std::string title = "Tamrell2025";
    if (closing.IsOpen())
    {
        SFrameTitleFacts facts;
        facts.companyName = closing.GetCompanyName();
        if (facts.companyName.empty() && !closing.Environment().companyFolder.empty())
            facts.companyName = ReadCompanyName(closing.Environment().companyFolder);
        facts.yearStart = closing.m_yearStart[0];
        facts.yearEnd = closing.m_yearEnd[0];
        facts.readOnly = CAppSettings::Get().GetStartData().m_readWrite == 0;
        facts.closingLocked = closing.m_closingLocked.GetValue() != 0;
        facts.reportLocked = closing.m_reportLocked.GetValue() != 0;
        const std::string text = FormatFrameTitle(facts, CPDate::TodayYear());
        if (!text.empty())
            title += " - " + text;
    }
    SetBaseTitle(title);
}

int CMainFrame::GetNavigationBarWidth() const
{
    const int least = contextmenu::NavigationBarWidth(GetDPI().y > 0 ? GetDPI().y : 96);
    CNavigateBar* bar = GetNavigateBar();
    CPTreeWnd* tree = bar ? bar->GetTree() : nullptr;
    if (!tree)
        return least;
    // Wide enough for the longest label of an open closing's tree, the top
    // entries in bold, with the expander, the picture and the indent of
    // each level in front.
    wxClientDC dc(tree);
    const wxFont normal = tree->GetFont();
    const wxFont bold = normal.Bold();
    const int step = std::max<int>(tree->GetTree().indentWidth, FromDIP(18));
    int widest = 0;
    for (const SNavigationNode& node : navigation::BuildNavigationTable(true, 0))
    {
        dc.SetFont(node.parentId == 0 ? bold : normal);
        const int level = node.parentId == 0 ? 1 : 2;
        widest = std::max(widest, dc.GetTextExtent(wxString::FromUTF8(node.text)).x + level * step + FromDIP(40));
    }
    return std::max(least, widest);
}

long CMainFrame::OnUpdatePages()
{
    const CBokfData& closing = GetClosing();
    ShowClosingCaption(closing.IsOpen() ? startup::GetOpenClosingCaption(closing) : std::string());
    // A shown control balance sheet follows the changed data.
    if (closing.IsOpen())
        RefreshControlBalanceSheetPage();
    return CAppMainFrame::OnUpdatePages();
}

void RefreshControlBalanceSheetPage()
{
    auto* frame = GetAppMainFrame();
    auto* view = frame ? dynamic_cast<CWorkPageView*>(frame->GetActiveView()) : nullptr;
    if (auto* page = view ? dynamic_cast<CKontrollBalansDlg*>(view->GetDialog()) : nullptr)
    {
        page->Reload();
        page->Refresh();
    }
}

void UpdateMainFrameTitle()
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
        frame->OnUpdatePages();
}

std::string CMainFrame::GetClosingCaption() const
{
    if (wxStatusBar* bar = GetStatusBar())
        return bar->GetStatusText(kClosingPane).utf8_string();
    return std::string();
}

bool CMainFrame::SaveBeforeWindowClose()
{
    const ESaveOutcome saved = SaveIfModified(GetClosing(), CAppSettings::Get().GetStartData().m_readWrite != 0);
    return saved != ESaveOutcome::Refused && saved != ESaveOutcome::Failed;
}

bool CMainFrame::SaveBeforeClose()
{
    // Every work window first; one that refuses keeps the program open.
    if (!CloseAllChildrenExcept(nullptr))
        return false;
    CBokfData& closing = GetClosing();
    const ESaveOutcome saved = SaveIfModified(closing, CAppSettings::Get().GetStartData().m_readWrite != 0);
    if ((saved == ESaveOutcome::Failed || saved == ESaveOutcome::Refused) && closing.IsOpen())
    {
        // "OK" goes on without saving; "Avbryt" (the default) stays.
        if (PMessageBox(LoadResString(kTextCannotSaveQuit), LoadResString(kTextCannotSaveQuitButtons),
                        MB_ICONEXCLAMATION, 2, 2) != 1)
            return false;
    }
    return true;
}

void CMainFrame::ShowContextMenu(int kind, wxWindow* window)
{
    // An appendix window is the program's split window: it has a menu of its own.
    const std::vector<SContextMenuItem> items = contextmenu::Items(kind, dynamic_cast<CBlkFrame*>(window) != nullptr);
    if (items.empty() || !window)
    {
        CAppMainFrame::ShowContextMenu(kind, window);
        return;
    }
    CPPopupMenu popup;
    for (const SContextMenuItem& item : items)
    {
        const int id = item.command == 0 ? -1 : WxCommandId(item.command);
        popup.AppendMenuEntry(id, item.text);
        if (item.greyed)
            EnableMenuItemById(popup.GetMenu(), id, false);
    }
    // At the cursor. The chosen command goes first to the window that asked
    // (the page's own commands, such as its line steps), then up to the frame.
    const wxPoint mouse = wxGetMousePosition();
    popup.Track(mouse.x, mouse.y, window->IsShownOnScreen() ? window : this);
}
