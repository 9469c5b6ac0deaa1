#include "ui/frame/navigate_bar.h"

#include <wx/settings.h>

#include <map>

#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>

namespace
{
class CPageIdData : public wxTreeItemData
{
public:
    explicit CPageIdData(int id) : pageId(id) {}
    int pageId;
};

wxTreeItemId FindItem(wxTreeCtrl* tree, const wxTreeItemId& from, int pageId)
{
    if (!from.IsOk())
        return {};
    if (auto* data = static_cast<CPageIdData*>(tree->GetItemData(from)); data && data->pageId == pageId)
        return from;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(from, cookie); child.IsOk();
         child = tree->GetNextChild(from, cookie))
        if (wxTreeItemId found = FindItem(tree, child, pageId); found.IsOk())
            return found;
    return {};
}

// Themed icons in the order of the navigation table's image indexes.
wxImageList* MakeNodeImages()
{
    const wxArtID ids[CNavigateBar::kNodeImageCount] = {
        wxART_GO_HOME,      wxART_NORMAL_FILE, wxART_NEW,  wxART_FOLDER,      wxART_REPORT_VIEW,
        wxART_TICK_MARK,    wxART_HELP,        wxART_INFORMATION, wxART_PRINT, wxART_LIST_VIEW,
    };
    const wxSize size(16, 16);
    auto* images = new wxImageList(size.x, size.y, true, CNavigateBar::kNodeImageCount);
    for (const wxArtID& id : ids)
    {
        wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_MENU, size);
        if (!bitmap.IsOk() || bitmap.GetSize() != size)
        {
            // A theme without the icon: an empty image keeps the indexes.
            wxImage blank(size.x, size.y);
            blank.InitAlpha();
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x)
                    blank.SetAlpha(x, y, 0);
            bitmap = wxBitmap(blank);
        }
        images->Add(bitmap);
    }
    return images;
}
} // namespace

CNavigateBar::CNavigateBar(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_SINGLE);
    m_tree->AddRoot("");
    m_tree->AssignImageList(MakeNodeImages());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, 1, wxEXPAND);
    SetSizer(sizer);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGING, &CNavigateBar::OnSelChanging, this);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CNavigateBar::OnSelChanged, this);
}

void CNavigateBar::SetEntries(const std::vector<SNavigateEntry>& entries)
{
    m_offlineTexts.clear();
    m_selecting = true;
    m_tree->DeleteChildren(m_tree->GetRootItem());
    std::map<int, wxTreeItemId> items;
    for (const SNavigateEntry& e : entries)
    {
        const auto parent = items.find(e.parentId);
        const wxTreeItemId under = parent == items.end() ? m_tree->GetRootItem() : parent->second;
        const int image = e.image >= 0 && e.image < kNodeImageCount ? e.image : -1;
        items[e.pageId] =
            m_tree->AppendItem(under, wxString::FromUTF8(e.text), image, image, new CPageIdData(e.pageId));
    }
    ExpandCurrentGroup();
    m_selecting = false;
}

void CNavigateBar::ExpandCurrentGroup()
{
    // A nested call (the toolkit's expand and select events) does nothing.
    if (m_expanding)
        return;
    m_expanding = true;
    const wxTreeItemId root = m_tree->GetRootItem();
    wxTreeItemId group;
    std::vector<wxTreeItemId> chain;
    for (wxTreeItemId item = m_tree->GetSelection(); item.IsOk() && item != root; item = m_tree->GetItemParent(item))
    {
        chain.push_back(item);
        group = item;
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId top = m_tree->GetFirstChild(root, cookie); top.IsOk(); top = m_tree->GetNextChild(root, cookie))
        if (top != group && m_tree->ItemHasChildren(top) && m_tree->IsExpanded(top))
            m_tree->CollapseAllChildren(top);
    // From the group down to the selection's own parent.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (m_tree->ItemHasChildren(*it) && *it != chain.front())
            m_tree->Expand(*it);
    if (group.IsOk() && m_tree->ItemHasChildren(group))
        m_tree->Expand(group);
    m_expanding = false;
}

bool CNavigateBar::SelectPageId(int pageId)
{
    const wxTreeItemId item = FindItem(m_tree, m_tree->GetRootItem(), pageId);
    if (!item.IsOk())
        return false;
    m_selecting = true;
    m_tree->SelectItem(item);
    ExpandCurrentGroup();
    m_selecting = false;
    return true;
}

int CNavigateBar::GetSelectedPageId() const
{
    const wxTreeItemId item = m_tree->GetSelection();
    if (!item.IsOk())
        return 0;
    auto* data = static_cast<CPageIdData*>(m_tree->GetItemData(item));
    return data ? data->pageId : 0;
}

void CNavigateBar::ClearSelection()
{
    m_selecting = true;
    // A single-selection tree keeps its selection through UnselectAll on some toolkits.
    m_tree->Unselect();
    m_tree->UnselectAll();
    m_selecting = false;
}

void CNavigateBar::OnSelChanging(wxTreeEvent&)
{
    if (m_selecting || !m_onChanging)
        return;
    m_onChanging(GetSelectedPageId());
}

void CNavigateBar::OnSelChanged(wxTreeEvent& event)
{
    if (m_selecting || !m_onChoose)
        return;
    auto* data = static_cast<CPageIdData*>(m_tree->GetItemData(event.GetItem()));
    if (data)
        m_onChoose(data->pageId);
    ExpandCurrentGroup();
}

bool CNavigateBar::SetOffline(int pageId, bool offline)
{
    const wxTreeItemId item = FindItem(m_tree, m_tree->GetRootItem(), pageId);
    if (!item.IsOk())
        return false;
    const auto marked = m_offlineTexts.find(pageId);
    if (offline && marked == m_offlineTexts.end())
    {
        const std::string text = m_tree->GetItemText(item).utf8_string();
        m_offlineTexts[pageId] = text;
        m_tree->SetItemText(item, wxString::FromUTF8(text + kOfflineNote));
        m_tree->SetItemTextColour(item, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    }
    else if (!offline && marked != m_offlineTexts.end())
    {
        m_tree->SetItemText(item, wxString::FromUTF8(marked->second));
        m_tree->SetItemTextColour(item, wxNullColour);
        m_offlineTexts.erase(marked);
    }
    return true;
}

bool CNavigateBar::IsOffline(int pageId) const
{
    return m_offlineTexts.count(pageId) != 0;
}
