#pragma once

#include <string>

#include <wx/vlbox.h>

#include "closing/tree/tree_list.h"

// Sent to the parent when a document line is activated; GetInt() is the line.
wxDECLARE_EVENT(EVT_TREE_NODE_OPEN, wxCommandEvent);

// The owner-drawn list box of a tree list: shows the lines of its
// CPTreeList, draws them (tree lines, expand boxes, texts) and turns keys
// and clicks into the list's operations.
class CPTreeListBox : public wxVListBox
{
public:
    CPTreeListBox(wxWindow* parent, CPTreeList& list, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    CPTreeList& GetList() { return m_list; }
    // Shows the list's lines and selection again after it changed.
    void SyncFromList();
    // The expand box under a point (client coordinates) is clicked: true
    // when a line was opened or closed.
    bool ClickBoxAt(const wxPoint& point);
    // A double click: documents are reported to the parent, other lines
    // open or close.
    void ActivateSelected();

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    // Whether lines leave room for their node icons (sum rows are drawn only
    // then).
    virtual bool HasLineIcons() const { return false; }
    // Draws a line's text from `left` (after its tree lines and box); the
    // text's columns are tab-separated. The base draws them in one piece.
    virtual void DrawLineText(wxDC& dc, const wxRect& rect, size_t n, int left, int top,
                              const std::string& text) const;
    // After a key or a click on an expand box moved the list's selection
    // (the box sends no selection event then).
    virtual void OnSelectionMoved() {}

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSelect(wxCommandEvent& event);

    CPTreeList& m_list;
    int m_lineHeight = 20;
};
