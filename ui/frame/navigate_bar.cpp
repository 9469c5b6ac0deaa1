/*
 * Shows the program's pages as a tree and reports the user's choices through callbacks. SetEntries
 * builds the tree from a flat list; a click then comes back through the two ITreeOwner
 * notifications, and ExpandCurrentGroup closes the other top-level groups. m_selecting mutes the
 * callbacks while the code itself changes the selection, and m_expanding stops expansion from
 * calling itself. Offline marks are kept beside the tree, by page id.
 */
#include "ui/frame/navigate_bar.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/ctrl/wx_draw.h"

namespace
{
// Themed icons in the order of the navigation table's image indexes.
void FillNodeImages(wxImageList& images)
{
    const wxArtID ids[CNavigateBar::kNodeImageCount] = {
        wxART_GO_HOME,      wxART_NORMAL_FILE, wxART_NEW,  wxART_FOLDER,      wxART_REPORT_VIEW,
        wxART_TICK_MARK,    wxART_HELP,        wxART_INFORMATION, wxART_PRINT, wxART_LIST_VIEW,
    };
    const wxSize size(16, 16);
    for (const wxArtID& id : ids)
    {
        wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_MENU, size);
        // An icon of another size is replaced too, so every image in the list is 16 by 16.
        if (!bitmap.IsOk() || bitmap.GetSize() != size)
        {
            // A theme without the icon: an empty image keeps the indexes.
            wxImage blank(size.x, size.y);
            // A new image is black; without the zeroed alpha channel the placeholder would show as
            // a black square.
            blank.InitAlpha();
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x)
                    blank.SetAlpha(x, y, 0);
            bitmap = wxBitmap(blank);
        }
        images.Add(bitmap);
    }
}
} // namespace

CNavigateBar::CNavigateBar(wxWindow* parent) : wxPanel(parent, wxID_ANY), m_images(16, 16)
{
    FillNodeImages(m_images.GetList());
    m_tree = new CPTreeWnd(this, CPTreeWnd::kTreeCtrlId);
    CPTreeRepr& repr = m_tree->GetTree();
    repr.SetOwner(this);
    repr.expansionEnabled = true;
    repr.imageList = &m_images;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, 1, wxEXPAND);
    SetSizer(sizer);
    // Enter in the tree is the dialog's OK: the page shown takes the focus.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_onEnter)
            m_onEnter();
    }, wxID_OK);
}

void CNavigateBar::SetEntries(const std::vector<SNavigateEntry>& entries)
{
    // The saved texts belong to the old nodes. Entries start unmarked after a rebuild, so
    // SetOffline has to be called again for those still offline.
    m_offline.clear();
    m_selecting = true;
    CPTreeRepr& repr = GetRepr();
    // The earlier state is put back at the end, so a caller that had already suspended painting
    // stays suspended.
    const bool suspended = repr.SetPaintSuspended(true);
    repr.ClearCurrent();
    repr.DeleteChildren(nullptr);
    // Rows as high as the window's font needs, in its size.
    wxClientDC dc(m_tree);
    dc.SetFont(m_tree->GetFont());
    const int fontSize = std::max(6, m_tree->GetFont().GetPointSize());
    // The 16-pixel images need 20, so a character height of 12 gives rows of 20 and one of 17
    // gives rows of 23.
    const int rowHeight = std::max({16, dc.GetCharHeight() + 6, m_images.GetImageHeight() + 4});
    for (const SNavigateEntry& e : entries)
    {
        CNodeProp prop = repr.InitNodeProp();
        prop.fontSize = fontSize;
        prop.rowHeight = rowHeight;
        prop.leftImage = e.image >= 0 && e.image < kNodeImageCount ? e.image : -1;
        // The parent is looked up among the nodes added so far, so a group must come before its
        // entries in the list. An entry whose parent is not found is added like a top-level one.
        CPTreeNodeBase* parent = e.parentId != 0 ? repr.FindNodeById(nullptr, e.parentId) : nullptr;
        if (CPTreeNodeBase* node = repr.AddNode(parent, e.text, e.pageId, prop, e.pageNumber); node && parent)
            parent->expanded = false; // groups start closed; the selection opens its own
    }
    repr.SetPaintSuspended(suspended);
    ExpandCurrentGroup();
    m_tree->UpdateScrollBars();
    m_tree->Refresh();
    m_selecting = false;
}

void CNavigateBar::CollapseAll(CPTreeNodeBase* node)
{
    // Children are closed before their parent, so a group opened later does not show old open
    // branches. Nodes already closed are left alone.
    for (CPTreeNodeBase* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        CollapseAll(child);
    if (node->HasChildren() && node->IsExpanded())
        GetRepr().Expand(node, 0);
}

void CNavigateBar::ExpandCurrentGroup()
{
    // A nested call (from the tree's own expand notifications) does nothing.
    if (m_expanding)
        return;
    m_expanding = true;
    CPTreeRepr& repr = GetRepr();
    CPTreeNodeBase* root = repr.GetRoot();
    CPTreeNodeBase* group = nullptr;
    // Climbs until the next parent is the root, leaving the top-level entry in `group`. With C
    // selected in A > B > C that is A, and the loop further down opens B, then A. Without a
    // selection it stays null and every group is closed.
    for (CPTreeNodeBase* n = repr.GetCurrent(); n && n != root; n = n->GetParent())
        group = n;
    for (CPTreeNodeBase* top = root->GetFirstChild(); top; top = top->GetNextSibling())
        if (top != group)
            CollapseAll(top);
    // From the selection's parent up to its group.
    if (CPTreeNodeBase* current = repr.GetCurrent())
        for (CPTreeNodeBase* n = current->GetParent(); n && n != root; n = n->GetParent())
            if (n->HasChildren())
                repr.Expand(n, 1);
    m_tree->UpdateScrollBars();
    m_tree->Refresh();
    m_expanding = false;
}

CPTreeNodeBase* CNavigateBar::FindPageNode(int pageId) const
{
    return GetRepr().FindNodeById(nullptr, pageId);
}

bool CNavigateBar::SelectPageId(int pageId)
{
    CPTreeNodeBase* node = FindPageNode(pageId);
    if (!node)
        return false;
    // The old value is restored rather than false, so a call made while the callbacks are already
    // muted does not switch them on again.
    const bool old = m_selecting;
    m_selecting = true;
    GetRepr().SelectNode(node);
    // The group has to be open before the scroll, as a row inside a closed group has no place to
    // scroll to.
    ExpandCurrentGroup();
    m_tree->EnsureCurrentVisible();
    m_selecting = old;
    return true;
}

int CNavigateBar::GetSelectedPageId() const
{
    const CPTreeNodeBase* node = GetRepr().GetCurrent();
    return node ? node->GetId() : 0;
}

void CNavigateBar::ClearSelection()
{
    GetRepr().ClearCurrent();
    m_tree->Refresh();
}

void CNavigateBar::OnTreeSelChanging(const TreeNotifyInfo&)
{
    if (m_selecting || !m_onChanging)
        return;
    // Relies on the tree still having the old node as current during this notification.
    m_onChanging(GetSelectedPageId());
}

void CNavigateBar::OnTreeSelChanged(const TreeNotifyInfo&)
{
    if (m_selecting)
        return;
    // An id of 0 means no selection and is not reported. The group is opened after the callback,
    // so a selection changed by the callback is the one that counts.
    const int pageId = GetSelectedPageId();
    if (m_onChoose && pageId != 0)
        m_onChoose(pageId);
    ExpandCurrentGroup();
}

bool CNavigateBar::SetOffline(int pageId, bool offline)
{
    CPTreeNodeBase* node = FindPageNode(pageId);
    if (!node)
        return false;
    const auto marked = m_offline.find(pageId);
    // Marking twice does nothing; otherwise the note would be added again and the saved text would
    // already contain it.
    if (offline && marked == m_offline.end())
    {
        // Text and colour are saved before either is changed, since unmarking restores exactly
        // these.
        m_offline[pageId] = {node->GetText(), node->prop.textColor};
        node->prop.textColor = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        GetRepr().SetNodeText(node, node->GetText() + kOfflineNote);
    }
    else if (!offline && marked != m_offline.end())
    {
        node->prop.textColor = marked->second.color;
        GetRepr().SetNodeText(node, marked->second.text);
        m_offline.erase(marked);
    }
    m_tree->Refresh();
    return true;
}

bool CNavigateBar::IsOffline(int pageId) const
{
    return m_offline.count(pageId) != 0;
}
