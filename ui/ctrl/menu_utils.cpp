/*
 * Edits wxMenu trees whose entries are named by position, by command id, or, for a popup, by the
 * id of its first entry. The two recursive finders return a position together with the menu that
 * owns it, and the replace, modify, delete and enable functions pass that pair to ItemAt, which
 * turns a failed search into null so that the edit does nothing. New command entries go through
 * the shortcut-aware helpers of menu_shortcut.h. Popups from resources come from one registered
 * loader, and CPPopupMenu wraps a menu, its own or another's, for showing on screen.
 */
#include "ui/ctrl/menu_utils.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "ui/ctrl/context_menu_table.h"
#include "ui/ctrl/menu_shortcut.h"

namespace
{
// A function-local static, so it exists even when the loader is registered while other globals are
// still being constructed.
std::function<wxMenu*(int)>& Loader()
{
    static std::function<wxMenu*(int)> loader;
    return loader;
}

// The range check is what lets callers pass a finder's result unchecked: a null owner or position
// -1 gives null here, where the cast below would turn -1 into a huge index.
wxMenuItem* ItemAt(wxMenu* menu, int position)
{
    if (!menu || position < 0 || position >= static_cast<int>(menu->GetMenuItemCount()))
        return nullptr;
    return menu->FindItemByPosition(static_cast<size_t>(position));
}

// A command entry with id 0 counts as a separator too; a popup never does, whatever its id.
bool IsSeparatorEntry(const wxMenuItem* item)
{
    return item->IsSeparator() || (!item->IsSubMenu() && item->GetId() == 0);
}

// The position must already lie in 0..count. Id -1 is tested first, so it gives a separator even
// with asPopup set. The menu takes ownership of a loaded popup; when the loader returns null
// nothing is inserted.
void InsertEntry(wxMenu* menu, int position, int idOrResource, const std::string& text, bool asPopup)
{
    const size_t pos = static_cast<size_t>(position);
    if (idOrResource == -1)
        menu->InsertSeparator(pos);
    else if (asPopup)
    {
        if (wxMenu* popup = LoadMenuResource(idOrResource))
            menu->Insert(pos, wxID_ANY, wxString::FromUTF8(text), popup);
    }
    else
        InsertMenuText(*menu, pos, idOrResource, text);
}
} // namespace

void SetMenuResourceLoader(std::function<wxMenu*(int)> loader)
{
    Loader() = std::move(loader);
}

wxMenu* LoadMenuResource(int resourceId)
{
    // Calling an empty std::function throws, so without a registered loader every resource counts
    // as missing. The caller owns the returned menu.
    return Loader() ? Loader()(resourceId) : nullptr;
}

// The position counts within *owner, not within the menu passed in: for an id at position 1 of a
// popup that is itself entry 2, the result is 1 and *owner is that popup. A popup's own id is
// never compared, only the commands inside it.
int FindMenuItem(wxMenu* menu, int id, wxMenu** owner)
{
    if (owner)
        *owner = nullptr;
    if (!menu)
        return -1;
    const int count = static_cast<int>(menu->GetMenuItemCount());
    for (int i = 0; i < count; ++i)
    {
        wxMenuItem* item = ItemAt(menu, i);
        if (item->IsSubMenu())
        {
            const int inner = FindMenuItem(item->GetSubMenu(), id, owner);
            if (inner >= 0)
                return inner;
        }
        else if (!item->IsSeparator() && item->GetId() == id)
        {
            if (owner)
                *owner = menu;
            return i;
        }
    }
    return -1;
}

// Tests each popup's first entry before descending into it. Say entry 1 is popup B, starting with
// id 200, and B's entry 1 is popup C, starting with id 210: a search for 210 fails on B's first
// entry, recurses into B, and returns 1 with B as the owner. A first entry that is a popup or
// separator never matches.
int FindPopupByFirstId(wxMenu* menu, int id, wxMenu** owner)
{
    if (owner)
        *owner = nullptr;
    if (!menu || menu->GetMenuItemCount() == 0)
        return -1;
    wxMenuItem* first = ItemAt(menu, 0);
    if (!first->IsSubMenu() && !first->IsSeparator() && first->GetId() == id)
        return 0;
    const int count = static_cast<int>(menu->GetMenuItemCount());
    for (int i = 0; i < count; ++i)
    {
        wxMenuItem* item = ItemAt(menu, i);
        if (!item->IsSubMenu())
            continue;
        wxMenu* sub = item->GetSubMenu();
        if (sub->GetMenuItemCount() > 0)
        {
            wxMenuItem* subFirst = ItemAt(sub, 0);
            if (!subFirst->IsSubMenu() && !subFirst->IsSeparator() && subFirst->GetId() == id)
            {
                if (owner)
                    *owner = menu;
                return i;
            }
        }
        // A separate variable, because the recursive call can also answer 0 without an owner,
        // which does not name a popup inside sub.
        wxMenu* innerOwner = nullptr;
        const int inner = FindPopupByFirstId(sub, id, &innerOwner);
        if (inner >= 0 && innerOwner)
        {
            if (owner)
                *owner = innerOwner;
            return inner;
        }
    }
    return -1;
}

int FindMenuPosition(wxMenu* menu, int id)
{
    if (!menu)
        return -1;
    const int count = static_cast<int>(menu->GetMenuItemCount());
    for (int i = 0; i < count; ++i)
    {
        wxMenuItem* item = ItemAt(menu, i);
        if (!item->IsSubMenu() && !item->IsSeparator() && item->GetId() == id)
            return i;
    }
    wxMenu* owner = nullptr;
    const int position = FindPopupByFirstId(menu, id, &owner);
    return owner ? position : -1;
}

wxMenu* GetMenuContaining(wxMenu* menu, int id)
{
    wxMenu* owner = nullptr;
    FindMenuItem(menu, id, &owner);
    return owner;
}

bool IsDirectSubmenu(wxMenu* menu, wxMenu* submenu)
{
    if (!menu || !submenu)
        return false;
    // Looks at one level only. Entries that are not popups have a null submenu, which cannot equal
    // the non-null argument.
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->GetSubMenu() == submenu)
            return true;
    return false;
}

void InsertMenuEntryAt(wxMenu* menu, int position, int idOrResource, const std::string& text, bool asPopup)
{
    // A position equal to the count is allowed and appends.
    if (!menu || position < 0 || position > static_cast<int>(menu->GetMenuItemCount()))
        return;
    InsertEntry(menu, position, idOrResource, text, asPopup);
}

void InsertBeforePopup(wxMenu* menu, int firstId, int idOrResource, const std::string& text, bool asPopup)
{
    wxMenu* owner = nullptr;
    const int position = FindPopupByFirstId(menu, firstId, &owner);
    // Position 0 without an owner means the id is the first entry of the menu itself, so the new
    // entry goes to the front of that menu. When nothing is found the null menu makes the call
    // below do nothing.
    InsertMenuEntryAt(owner ? owner : (position == 0 ? menu : nullptr), position, idOrResource, text, asPopup);
}

void ReplaceMenuEntryAt(wxMenu* menu, int position, int idOrResource, const std::string& text, bool asPopup)
{
    wxMenuItem* old = ItemAt(menu, position);
    if (!old)
        return;
    // Copied before the Destroy below, which deletes the item the label belongs to.
    const std::string shown = text.empty() ? old->GetItemLabel().utf8_string() : text;
    // Removing first frees the slot, so the new entry takes the same position; for the last entry
    // that position now equals the count, which insertion accepts.
    menu->Destroy(old);
    InsertEntry(menu, position, idOrResource == -1 ? wxID_ANY : idOrResource, shown, asPopup);
}

void ReplaceMenuItemById(wxMenu* menu, int id, int newId, const std::string& text)
{
    wxMenu* owner = nullptr;
    const int position = FindMenuItem(menu, id, &owner);
    ReplaceMenuEntryAt(owner, position, newId, text, false);
}

void ReplacePopupByFirstId(wxMenu* menu, int firstId, int idOrResource, const std::string& text, bool asPopup)
{
    wxMenu* owner = nullptr;
    const int position = FindPopupByFirstId(menu, firstId, &owner);
    ReplaceMenuEntryAt(owner, position, idOrResource, text, asPopup);
}

void ModifyPopupByFirstId(wxMenu* menu, int firstId, const std::string& text)
{
    wxMenu* owner = nullptr;
    const int position = FindPopupByFirstId(menu, firstId, &owner);
    // When the id is the first entry of the menu itself there is no owner, so no label changes.
    if (wxMenuItem* item = ItemAt(owner, position))
        item->SetItemLabel(wxString::FromUTF8(text));
}

void AppendMenuEntry(wxMenu* menu, int id, const std::string& text)
{
    if (!menu)
        return;
    if (id == -1)
        menu->AppendSeparator();
    else
        AppendMenuText(*menu, id, text);
}

void AppendMenuItem(wxMenu* menu, int id, const std::string& text)
{
    AppendMenuEntry(menu, id, id == -1 ? text : StripMenuAmpersands(text));
}

void AppendMenuResource(wxMenu* menu, int resourceId)
{
    wxMenu* source = LoadMenuResource(resourceId);
    if (!menu || !source)
        return;
    // Entries are rebuilt from id and label instead of being moved, so the source still owns its
    // items and can be deleted whole afterwards. Help text, check state and enabled state are not
    // carried over, unlike in CopyMenuTree.
    for (wxMenuItem* item : source->GetMenuItems())
    {
        if (item->IsSubMenu() || item->IsSeparator())
            menu->AppendSeparator();
        else
            AppendMenuText(*menu, item->GetId(), item->GetItemLabel().utf8_string());
    }
    delete source;
}

void CopyMenuTree(const wxMenu* source, wxMenu* target)
{
    if (!source || !target)
        return;
    for (const wxMenuItem* item : source->GetMenuItems())
    {
        if (item->IsSubMenu())
        {
            auto* copy = new wxMenu();
            // The copy is filled before it is attached; from then on the target owns it.
            CopyMenuTree(item->GetSubMenu(), copy);
            target->AppendSubMenu(copy, item->GetItemLabel());
        }
        else if (IsSeparatorEntry(item))
            target->AppendSeparator();
        else
        {
            // The kind has to be given at creation, as it decides whether the check state below
            // can be set. The remaining state is applied once the item is in the menu.
            wxMenuItem* added = AppendMenuText(*target, item->GetId(), item->GetItemLabel().utf8_string(), item->GetKind());
            added->SetHelp(item->GetHelp());
            added->Enable(item->IsEnabled());
            if (item->IsCheckable())
                added->Check(item->IsChecked());
        }
    }
}

void DeleteMenuItemById(wxMenu* menu, int id)
{
    wxMenu* owner = nullptr;
    const int position = FindMenuItem(menu, id, &owner);
    // Destroy has to be called on the owner, since the item may sit in a nested popup.
    if (wxMenuItem* item = ItemAt(owner, position))
        owner->Destroy(item);
}

void DeletePopupByFirstId(wxMenu* menu, int firstId)
{
    wxMenu* owner = nullptr;
    const int position = FindPopupByFirstId(menu, firstId, &owner);
    if (wxMenuItem* item = ItemAt(owner, position))
        owner->Destroy(item);
}

void DeleteAllMenuItems(wxMenu* menu)
{
    // Deletes from the front until the menu is empty, as positions shift after each removal.
    // Popups are destroyed with their contents.
    while (menu && menu->GetMenuItemCount() > 0)
        menu->Destroy(ItemAt(menu, 0));
}

void EnableMenuItemById(wxMenu* menu, int id, bool enable)
{
    wxMenu* owner = nullptr;
    const int position = FindMenuItem(menu, id, &owner);
    if (wxMenuItem* item = ItemAt(owner, position))
        item->Enable(enable);
}

void EnablePopupByFirstId(wxMenu* menu, int firstId, bool enable)
{
    wxMenu* owner = nullptr;
    const int position = FindPopupByFirstId(menu, firstId, &owner);
    if (wxMenuItem* item = ItemAt(owner, position))
        item->Enable(enable);
}

// Works on the menu in place. With S for a separator, S A S S B S becomes A S B: the loop drops
// the first S and the second of the pair, and the last step drops the one at the end.
void CleanMenuSeparators(wxMenu* menu)
{
    if (!menu)
        return;
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->IsSubMenu())
            CleanMenuSeparators(item->GetSubMenu());
    bool previousSeparator = true; // a separator at the start goes
    for (int i = 0; i < static_cast<int>(menu->GetMenuItemCount());)
    {
        wxMenuItem* item = ItemAt(menu, i);
        const bool separator = IsSeparatorEntry(item);
        if (separator && previousSeparator)
        {
            menu->Destroy(item);
            // The index stays, because the next entry has moved into the freed slot.
            continue;
        }
        previousSeparator = separator;
        ++i;
    }
    // The loop has already collapsed runs, so at most one separator can be left at the end.
    const int count = static_cast<int>(menu->GetMenuItemCount());
    if (count > 0 && IsSeparatorEntry(ItemAt(menu, count - 1)))
        menu->Destroy(ItemAt(menu, count - 1));
}

// ---- popup ---------------------------------------------------------------------------------

CPPopupMenu::CPPopupMenu() : m_own(new wxMenu())
{
}

CPPopupMenu::CPPopupMenu(int resourceId) : m_own(new wxMenu())
{
    AppendMenuResource(m_own, resourceId);
}

// m_own stays null here, so the destructor leaves the other menu alone. That menu must outlive
// this object.
CPPopupMenu::CPPopupMenu(wxMenu* other) : m_other(other)
{
}

CPPopupMenu::~CPPopupMenu()
{
    delete m_own;
}

int CPPopupMenu::GetItemCount() const
{
    return GetMenu() ? static_cast<int>(GetMenu()->GetMenuItemCount()) : 0;
}

bool CPPopupMenu::Track(int x, int y, wxWindow* owner)
{
    if (!owner || !GetMenu())
        return false;
    // PopupMenu expects coordinates relative to the owner's client area, while the callers give
    // screen ones.
    return owner->PopupMenu(GetMenu(), owner->ScreenToClient(wxPoint(x, y)));
}

bool CPPopupMenu::TrackAtToolbarButton(wxToolBar* toolbar, wxWindow* owner)
{
    if (!toolbar || !owner)
        return false;
    // The toolkit does not give a tool's rectangle; the toolbar's own is used.
    const wxRect bar = toolbar->GetScreenRect();
    const wxPoint mouse = wxGetMousePosition();
    const wxPoint at = bar.Contains(mouse) ? mouse : bar.GetBottomLeft();
    return Track(at.x, at.y, owner);
}

bool CPPopupMenu::TrackAtFrameToolbar(wxFrame* frame)
{
    // A frame without a toolbar passes null on, which gives false.
    return frame && TrackAtToolbarButton(frame->GetToolBar(), frame);
}
