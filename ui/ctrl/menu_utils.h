#pragma once

#include <functional>
#include <string>

class wxMenu;
class wxWindow;
class wxToolBar;
class wxFrame;

// Finding, inserting, replacing, enabling and deleting menu entries by
// command id or by position (the main frame's menu handling uses them).
// Positions count from 0; a separator is an entry without id.

// The menus that "menu resources" stand for: the program registers a
// builder that makes a new popup for a resource id (null: no such menu).
void SetMenuResourceLoader(std::function<wxMenu*(int resourceId)> loader);
wxMenu* LoadMenuResource(int resourceId);

// Position of the entry with the id and the (sub)menu holding it, searching
// popups depth first; -1 and no owner when not found.
int FindMenuItem(wxMenu* menu, int id, wxMenu** owner);
// The popup whose first entry has the id: its position in its parent and that parent.
// 0 with no owner when the id is the first entry of `menu` itself; -1 when none.
int FindPopupByFirstId(wxMenu* menu, int id, wxMenu** owner);
// The id's position when it is an entry of the menu itself, else the
// position of the popup it starts (when it has an owner), else -1.
int FindMenuPosition(wxMenu* menu, int id);
wxMenu* GetMenuContaining(wxMenu* menu, int id);
bool IsDirectSubmenu(wxMenu* menu, wxMenu* submenu);

// id -1 inserts a separator; asPopup inserts the menu resource
// idOrResource as a popup titled `text`; else a command entry.
void InsertMenuEntryAt(wxMenu* menu, int position, int idOrResource, const std::string& text, bool asPopup);
void InsertBeforePopup(wxMenu* menu, int firstId, int idOrResource, const std::string& text, bool asPopup);
// Replaces the entry at the position; an empty text keeps the old entry's text.
void ReplaceMenuEntryAt(wxMenu* menu, int position, int idOrResource, const std::string& text, bool asPopup);
void ReplaceMenuItemById(wxMenu* menu, int id, int newId, const std::string& text);
void ReplacePopupByFirstId(wxMenu* menu, int firstId, int idOrResource, const std::string& text, bool asPopup);
void ModifyPopupByFirstId(wxMenu* menu, int firstId, const std::string& text);
// A command entry, or a separator for id -1; the text's mnemonic marks are kept.
void AppendMenuEntry(wxMenu* menu, int id, const std::string& text);
// Like AppendMenuEntry, with the mnemonic marks removed (context menus have none).
void AppendMenuItem(wxMenu* menu, int id, const std::string& text);
// The resource's top-level entries: commands with their texts, popups as separators.
void AppendMenuResource(wxMenu* menu, int resourceId);
// Appends a copy of every entry of source (popups copied recursively).
void CopyMenuTree(const wxMenu* source, wxMenu* target);
void DeleteMenuItemById(wxMenu* menu, int id);
void DeletePopupByFirstId(wxMenu* menu, int firstId);
void DeleteAllMenuItems(wxMenu* menu);
void EnableMenuItemById(wxMenu* menu, int id, bool enable);
void EnablePopupByFirstId(wxMenu* menu, int firstId, bool enable);
// Drops separators at the start and end and doubled ones, popups first.
void CleanMenuSeparators(wxMenu* menu);

// A popup built from entries or a menu resource, or standing for another menu.
class CPPopupMenu
{
public:
    static constexpr int kQuickChoiceCommand = 32810;

    CPPopupMenu();
    explicit CPPopupMenu(int resourceId);
    // Acts on `other` (not owned).
    explicit CPPopupMenu(wxMenu* other);
    ~CPPopupMenu();
    CPPopupMenu(const CPPopupMenu&) = delete;
    CPPopupMenu& operator=(const CPPopupMenu&) = delete;

    wxMenu* GetMenu() const { return m_other ? m_other : m_own; }
    void AppendResource(int resourceId) { AppendMenuResource(GetMenu(), resourceId); }
    void AppendMenuEntry(int id, const std::string& text) { ::AppendMenuEntry(GetMenu(), id, text); }
    int GetItemCount() const;
    // Shows the popup at a screen point; the chosen command goes to owner.
    bool Track(int x, int y, wxWindow* owner);
    // Under the quick-choice tool of the toolbar: at the cursor when it is
    // over the toolbar, else at the toolbar's bottom-left corner.
    bool TrackAtToolbarButton(wxToolBar* toolbar, wxWindow* owner);
    bool TrackAtFrameToolbar(wxFrame* frame);

private:
    wxMenu* m_own = nullptr;
    wxMenu* m_other = nullptr;
};
