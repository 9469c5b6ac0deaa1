/*
 * Builds, shows and routes the one shared context menu. BeginContextMenu must come first, as it
 * creates the table and the target list that the other calls need; then the entries are added, and
 * TrackMenu shows them and sends the choice. Table entries hold a number into the target list
 * instead of a window pointer, so a window destroyed in the meantime is found as null when the
 * command is sent.
 */
#include "ui/ctrl/context_menu.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/toolkit_id.h"

#include "ui/dialog/ctrl_protocol.h"

CRButtonMenu& GetContextMenu()
{
    static CRButtonMenu menu;
    return menu;
}

CRButtonMenu& BeginContextMenu(wxWindow* window, int x, int y)
{
    CRButtonMenu& menu = GetContextMenu();
    menu.Begin(window, x, y);
    return menu;
}

void CRButtonMenu::Begin(wxWindow* window, int x, int y)
{
    // New objects are made instead of clearing the old ones, because a TrackMenu still running
    // holds the previous pair and must find its entries unchanged.
    m_table = std::make_shared<CContextMenuTable>();
    m_targets = std::make_shared<std::vector<wxWeakRef<wxWindow>>>();
    m_window = window;
    m_point = wxPoint(x, y);
}

int CRButtonMenu::TargetIndex(wxWindow* target)
{
    if (!target)
        target = m_window.get();
    for (size_t i = 0; i < m_targets->size(); ++i)
        if ((*m_targets)[i].get() == target)
            return static_cast<int>(i);
    // Each window gets one slot, shared by all its entries. Slots are only appended, so the
    // numbers already stored in the table stay valid.
    m_targets->emplace_back(target);
    return static_cast<int>(m_targets->size()) - 1;
}

int CRButtonMenu::AddItem(const std::string& text, int command, bool enabled, wxWindow* target, bool checked)
{
    if (!m_table)
        return -1;
    return m_table->AddItem(text, command, enabled, TargetIndex(target), checked);
}

void CRButtonMenu::AddSeparator()
{
    if (m_table)
        m_table->AddSeparator();
}

void CRButtonMenu::AddEditCommands(wxWindow* target, bool editable, bool hasSelection, int undoState)
{
    if (!m_table)
        return;
    bool clipboardHasText = false;
    // The clipboard is opened only for an editable field and closed again at once. If it cannot be
    // opened, paste is shown disabled.
    if (editable && wxTheClipboard->Open())
    {
        clipboardHasText = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
        wxTheClipboard->Close();
    }
    m_table->AddEditCommands(TargetIndex(target), editable, hasSelection, clipboardHasText, undoState);
}

void CRButtonMenu::CollectItems(wxWindow* window)
{
    for (wxWindow* parent = window ? window->GetParent() : nullptr; parent; parent = parent->GetParent())
    {
        // A parent that has both interfaces is asked as IContextMenuOwner first, and as
        // IControlHost only if it added nothing. The window itself is not asked, since the walk
        // starts at its parent.
        if (auto* owner = dynamic_cast<IContextMenuOwner*>(parent); owner && owner->AddOwnMenuEntries(*this, window))
            return;
        if (auto* host = dynamic_cast<IControlHost*>(parent); host && host->OnCollectMenu())
            return;
    }
}

int CRButtonMenu::TrackMenu()
{
    wxWindow* window = m_window.get();
    if (!m_table || !window || m_table->GetItemCount() == 0)
        return 0;
    // This menu's own table: a new begin while it shows does not reroute its choice.
    const std::shared_ptr<CContextMenuTable> table = m_table;
    const auto targets = m_targets;
    wxMenu menu;
    for (const SContextMenuEntry& entry : table->GetEntries())
    {
        if (entry.separator)
        {
            menu.AppendSeparator();
            continue;
        }
        // The entry numbers lie above the toolkit's id range.
        const int itemId = WxCommandId(entry.id);
        // Only a checkable item may be given a check mark, so the kind is chosen before Check is
        // called.
        wxMenuItem* item = AppendMenuText(menu, itemId, entry.text, entry.checked ? wxITEM_CHECK : wxITEM_NORMAL);
        if (entry.checked)
            item->Check(true);
        item->Enable(entry.enabled);
    }
    const int chosenId = window->GetPopupMenuSelectionFromUser(menu, m_point);
    if (chosenId == wxID_NONE)
        return 0;
    int chosen = chosenId;
    // The menu answers with the toolkit's id, while FindById and the caller expect the table's
    // own, so the choice is mapped back by converting each entry's id the same way.
    for (const SContextMenuEntry& entry : table->GetEntries())
        if (!entry.separator && WxCommandId(entry.id) == chosenId)
            chosen = entry.id;
    const SContextMenuEntry* entry = table->FindById(chosen);
    if (entry && entry->target >= 0 && entry->target < static_cast<int>(targets->size()))
        if (wxWindow* target = (*targets)[entry->target].get())
        {
            wxCommandEvent command(wxEVT_MENU, entry->command);
            command.SetEventObject(target);
            target->GetEventHandler()->ProcessEvent(command);
        }
    // The id is returned even when the target is gone and no command was sent.
    return chosen;
}

// Looks in the table of the latest Begin, not in that of a menu still showing. The result is also
// false when no handler of the target processes the command.
bool CRButtonMenu::RouteCommand(int id)
{
    if (!m_table)
        return false;
    const SContextMenuEntry* entry = m_table->FindById(id);
    if (!entry || entry->target < 0 || entry->target >= static_cast<int>(m_targets->size()))
        return false;
    wxWindow* target = (*m_targets)[entry->target].get();
    if (!target)
        return false;
    wxCommandEvent command(wxEVT_MENU, entry->command);
    command.SetEventObject(target);
    return target->GetEventHandler()->ProcessEvent(command);
}
