#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/ctrl/context_menu_table.h"

class CRButtonMenu;

// A window that puts entries of its own into the menu of a text field it
// holds (a grid, for its cell editor's text), after the field's edit
// entries and before the windows above it are asked.
class IContextMenuOwner
{
public:
    virtual ~IContextMenuOwner() = default;
    // True when it added entries (the collection stops).
    virtual bool AddOwnMenuEntries(CRButtonMenu& menu, wxWindow* field) = 0;
};

// The one right-click menu of the program: begun for a window and a point,
// filled by the clicked control and the windows above it, then shown. A
// choice goes to the entry's target as a menu command with the entry's
// command value. Each shown menu routes through its own table, and the
// targets are weak references: a target gone by then gets nothing.
class CRButtonMenu
{
public:
    // Starts a new, empty menu for the window; the point is in its client coordinates.
    void Begin(wxWindow* window, int x, int y);
    // Null target: the menu's window. -1 when full or not begun.
    int AddItem(const std::string& text, int command, bool enabled = true, wxWindow* target = nullptr,
                bool checked = false);
    void AddSeparator();
    void AddEditCommands(wxWindow* target, bool editable, bool hasSelection, int undoState);
    int GetItemCount() const { return m_table ? m_table->GetItemCount() : 0; }
    // Asks the window's parents, nearest first, to add their entries until
    // one answers that it did (IContextMenuOwner, IControlHost::OnCollectMenu).
    void CollectItems(wxWindow* window);
    // Shows the menu; the chosen id, or 0 when nothing was chosen or the
    // menu is empty. The choice has been routed when this returns.
    int TrackMenu();
    // Sends the command of a chosen id to its target; false when the id is
    // not an entry or the target is gone.
    bool RouteCommand(int id);

    const CContextMenuTable* GetTable() const { return m_table.get(); }
    wxWindow* GetWindow() const { return m_window.get(); }

private:
    int TargetIndex(wxWindow* target);

    std::shared_ptr<CContextMenuTable> m_table;
    std::shared_ptr<std::vector<wxWeakRef<wxWindow>>> m_targets;
    wxWeakRef<wxWindow> m_window;
    wxPoint m_point;
};

// The shared menu, created on first use.
CRButtonMenu& GetContextMenu();
CRButtonMenu& BeginContextMenu(wxWindow* window, int x, int y);
