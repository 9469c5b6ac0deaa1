#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>

#include "report/editor/ar_tree_items.h"
#include "ui/ctrl/tree_list_box.h"

class CPTitleTip;

// Holds the items so that they exist before the list box that shows them.
struct CArTreeItemsHolder
{
    CArTreeItemList m_items;
};

// The annual-report page's document list: its items' lines with their
// expand boxes, each heading drawn with the icon of its ready mark, and the
// whole title in a tip when the list is too narrow for it.
class CArTreeListBox : private CArTreeItemsHolder, public CPTreeListBox
{
public:
    CArTreeListBox(wxWindow* parent, wxWindowID id);

    CArTreeItemList& GetItems() { return m_items; }
    const CArTreeItemList& GetItems() const { return m_items; }
    // Empties the list and fills it with the document lines (branches closed).
    void Fill(const std::vector<CArTreeLine>& lines);
    // Every item, shown or not.
    int GetDocumentCount() const { return m_items.GetNodeList().GetCount(); }
    // The document line under a point (client coordinates), -1 for none.
    int DocumentLineAt(const wxPoint& point) const;
    // Selects and shows the item of a document line; false when there is none.
    bool SelectDocumentLine(int docLine);
    int GetSelectedDocumentLine() const { return m_items.GetSelectedDocumentLine(); }

    bool IsDocumentExpanded(int docLine) const;
    // Opens every branch and selects the first item.
    void ExpandAll();
    void CollapseAll();
    // Opens the sub-tree of a document line and everything below it.
    void ExpandBranch(int docLine);

    // The icon of a document line as the list draws it, -1 for no line.
    int GetIcon(int docLine) const;
    std::string GetTitle(int docLine) const;
    void SetTitle(int docLine, const std::string& title);
    // The icons by readymark::EDocumentIcon.
    void SetIcons(std::vector<wxBitmap> icons) { m_icons = std::move(icons); }

    // Called with the document line whenever the user selects another line.
    void SetOnSelect(std::function<void(int)> onSelect) { m_onSelect = std::move(onSelect); }
    // Called with the document line on a double click or Enter.
    void SetOnOpen(std::function<void(int)> onOpen) { m_onOpen = std::move(onOpen); }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    bool HasLineIcons() const override { return true; }
    void OnSelectionMoved() override;

private:
    void Changed();
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void HideTip();

    std::vector<wxBitmap> m_icons;
    CPTitleTip* m_tip = nullptr;
    int m_tipLine = -1;
    std::function<void(int)> m_onSelect;
    std::function<void(int)> m_onOpen;
};
