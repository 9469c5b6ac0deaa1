#include "app/frame/navigate_bar.h"

#include <map>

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
}

CNavigateBar::CNavigateBar(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_SINGLE);
    m_tree->AddRoot("");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, 1, wxEXPAND);
    SetSizer(sizer);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGING, &CNavigateBar::OnSelChanging, this);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CNavigateBar::OnSelChanged, this);
}

void CNavigateBar::SetEntries(const std::vector<SNavigateEntry>& entries)
{
    m_selecting = true;
    m_tree->DeleteChildren(m_tree->GetRootItem());
    std::map<int, wxTreeItemId> items;
    for (const SNavigateEntry& e : entries)
    {
        const auto parent = items.find(e.parentId);
        const wxTreeItemId under = parent == items.end() ? m_tree->GetRootItem() : parent->second;
        items[e.pageId] = m_tree->AppendItem(under, wxString::FromUTF8(e.text), -1, -1, new CPageIdData(e.pageId));
    }
    m_tree->ExpandAll();
    m_selecting = false;
}

bool CNavigateBar::SelectPageId(int pageId)
{
    const wxTreeItemId item = FindItem(m_tree, m_tree->GetRootItem(), pageId);
    if (!item.IsOk())
        return false;
    m_selecting = true;
    m_tree->SelectItem(item);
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
}
