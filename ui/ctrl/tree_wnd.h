#pragma once

#include <memory>

#include <wx/imaglist.h>
#include <wx/scrolwin.h>

#include "ui/ctrl/title_tip_tree.h"
#include "ui/ctrl/tree_repr.h"

// An image list of the tree.
class CPTreeImageList : public ITreeImageList
{
public:
    CPTreeImageList(int width, int height) : m_list(width, height, true) {}
    int GetImageWidth() const override;
    int GetImageHeight() const override;
    wxImageList& GetList() { return m_list; }
    const wxImageList& GetList() const { return m_list; }

private:
    wxImageList m_list;
};

// The window of the owner-drawn tree: paints the rows of its CPTreeRepr,
// turns mouse, keys, focus and scrolling into calls on it, keeps the
// current row in view and shows the title tip over cut-off rows. The window
// owns its tree; the dialog hears of changes through ITreeOwner.
class CPTreeWnd : public wxScrolled<wxWindow>, public ITreeView, public ITreeMeasure
{
public:
    static constexpr int kTreeCtrlId = 1415;

    CPTreeWnd(wxWindow* parent, wxWindowID id = kTreeCtrlId, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
    ~CPTreeWnd() override;

    CPTreeRepr& GetTree() { return *m_tree; }
    CPTreeNodeBase* GetCurrentNode() const { return m_tree->GetCurrent(); }
    CPTreeNodeBase* GetTipNode() const { return m_tree->GetTipNode(); }
    CPTitleTipTree* GetTitleTip() const { return m_tip; }
    void ResetHover();
    wxFont GetNodeFont(const CPTreeNodeBase& node, bool hot) const;
    // The point in content coordinates.
    wxPoint ToContent(const wxPoint& client) const;

    // ITreeView
    void InvalidateAll() override { Refresh(); }
    void InvalidateNode(const CPTreeNodeBase* node) override;
    void UpdateScrollBars() override;
    void EnsureCurrentVisible() override;
    void OnSubtreeDeleting(const CPTreeNodeBase* node) override;

    // ITreeMeasure
    int MeasureTextWidth(const CPTreeNodeBase& node, bool hot) const override;
    int MeasureTextHeight(const CPTreeNodeBase& node, bool hot) const override;
    int GetSmallIconWidth() const override { return 16; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnFocus(wxFocusEvent& event);
    void HandleClick(const wxPoint& client, bool doubleClick);
    void DrawNode(wxDC& dc, const CPTreeNodeBase& node, const wxRect& rect, bool isCurrent, bool isHot,
                  bool currentBelow);
    void DrawFocusFrame(wxDC& dc, const wxRect& rect);
    void DrawDotted(wxDC& dc, int x1, int y1, int x2, int y2);
    void ScrollToY(int y);
    // Home and End: the first or the last selectable row shown.
    CPTreeNodeBase* FirstOrLastSelectable(bool last) const;
    void ShowTipAt(const wxPoint& client);

    std::unique_ptr<CPTreeRepr> m_tree;
    CPTitleTipTree* m_tip = nullptr;
    wxFont m_font;
};
