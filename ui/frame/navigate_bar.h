#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "ui/ctrl/tree_wnd.h"

// One entry of the navigation tree: a page id, its text and the id of its
// group (0 for a top-level entry).
struct SNavigateEntry
{
    int pageId = 0;
    std::string text;
    int parentId = 0;
    int image = -1;      // index in the bar's node images (see NodeImages), -1 none
    int pageNumber = -1; // page-table slot of the entry's work view, -1 none
};

// The navigation bar: the owner-drawn tree of the program's pages (control
// 1415), docked at the left of the main frame. Choosing an entry asks the
// frame to show that page; Enter hands the focus to the page shown.
class CNavigateBar : public wxPanel, private ITreeOwner
{
public:
    explicit CNavigateBar(wxWindow* parent);

    void SetEntries(const std::vector<SNavigateEntry>& entries);
    // Selects the entry without asking for a page switch; false when unknown.
    bool SelectPageId(int pageId);
    int GetSelectedPageId() const;
    void ClearSelection();
    // A click: first the page id that was selected (0 none), then the chosen one.
    void SetOnChoose(std::function<void(int previousPageId)> onChanging, std::function<void(int pageId)> onChoose)
    {
        m_onChanging = std::move(onChanging);
        m_onChoose = std::move(onChoose);
    }
    // Enter in the tree.
    void SetOnEnter(std::function<void()> onEnter) { m_onEnter = std::move(onEnter); }
    CPTreeWnd* GetTree() const { return m_tree; }
    CPTreeRepr& GetRepr() const { return m_tree->GetTree(); }
    // The entry of the page; null when the tree has none.
    CPTreeNodeBase* FindPageNode(int pageId) const;
    // Opens the group of the selected entry (its top-level entry and every
    // entry above the selection) and closes every other top-level entry.
    void ExpandCurrentGroup();
    // The node images, as many as the navigation table's image indexes
    // use: Min sida, Startsida, the four groups, support, news, prints and
    // the control balance sheet.
    static constexpr int kNodeImageCount = 10;
    bool IsReady() const { return m_ready; }
    // An entry that needs the internet says in its own text that there is
    // no connection (greyed, the note after its text), or is shown as
    // before; false for an unknown page id.
    bool SetOffline(int pageId, bool offline);
    bool IsOffline(int pageId) const;
    // The note an entry without a connection shows after its text.
    static constexpr const char* kOfflineNote = " (ingen internetanslutning)";
    void SetReady() { m_ready = true; }

private:
    // ITreeOwner
    void OnTreeSelChanging(const TreeNotifyInfo& info) override;
    void OnTreeSelChanged(const TreeNotifyInfo& info) override;
    void CollapseAll(CPTreeNodeBase* node);

    struct SOffline
    {
        std::string text;
        ColorRef color;
    };

    CPTreeWnd* m_tree = nullptr;
    CPTreeImageList m_images;
    std::function<void(int)> m_onChanging;
    std::function<void(int)> m_onChoose;
    std::function<void()> m_onEnter;
    bool m_selecting = false;
    bool m_expanding = false;
    bool m_ready = false;
    std::map<int, SOffline> m_offline; // the entries marked offline, with their own text and colour
};
