#pragma once

#include <string>

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

#include "ui/ctrl/list_model.h"
#include "ui/ctrl/title_tip.h"
#include "ui/dialog/base_dialog.h"

class CPList;

// Sent to the list's parent when the header asks for a sort: GetInt() is
// the column, GetExtraLong() 1 for descending. The header never sorts
// itself; the dialog calls CPList::SortByColumn.
wxDECLARE_EVENT(EVT_PLIST_SORT_REQUEST, wxCommandEvent);

// The column header above a CPList: draws the titles with the sort mark,
// sorts on a click, resizes columns by dragging their edges, and offers
// sort, search and reset in its right-click menu.
class CPListHeader : public wxWindow, public CListHeaderLayout
{
public:
    CPListHeader(wxWindow* parent, wxWindowID id, CPList* owner, const wxPoint& pos, const wxSize& size);
    ~CPListHeader() override;
    // The list is going away first: forget it.
    void DetachOwner();

    CPList* GetOwnerList() const { return m_owner; }
    void SetNoMenu(bool noMenu) { m_noMenu = noMenu; }
    void SetBold(bool bold) { m_bold = bold; }
    // Opens the column search over the column (-1: the sort column).
    bool OpenSearch(int column, wxChar firstChar);
    // The x of the drag line, -1 when not dragging.
    int GetDragLineX() const { return m_dragX; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void DrawColumn(wxDC& dc, int index);
    void RepaintAll();

    CPList* m_owner;
    bool m_noMenu = false;
    bool m_bold = false;
    int m_dragX = -1;
    int m_menuColumn = -1;
};

// An optional row under the list whose cells line up with the header's columns.
class CPListFooter : public wxWindow
{
public:
    CPListFooter(wxWindow* parent, CPList* owner, const wxPoint& pos, const wxSize& size);
    ~CPListFooter() override;
    void DetachOwner() { m_owner = nullptr; }

private:
    void OnPaint(wxPaintEvent& event);

    CPList* m_owner;
};

// The small search window over a column: every change searches the list
// again; Enter or leaving keeps the found item, Escape goes back. A dialog
// of the library in a modeless window of its own, which it ends with itself.
class CListHeaderDlg : public CPDialog
{
public:
    static constexpr int kTemplateId = 901;

    // Opens the search over `parent` at `point`, captioned with the column's
    // title and started with `firstChar` (0: empty); null when it cannot be
    // made.
    static CListHeaderDlg* Open(wxWindow* parent, CListSearchBase* target, int column, const wxPoint& point,
                                const std::string& title, wxChar firstChar);
    // Makes the dialog as the page of the window `host`, with its caption.
    bool Create(wxWindow* host);
    wxTextCtrl* GetEdit() const { return m_edit; }
    // The window's close box keeps the found item.
    void OnCancelCommand() override { Finish(true); }

private:
    CListHeaderDlg(CListSearchBase* target, int column, std::string title);
    // Shows the window placed by Open and searches for what it starts with.
    void Start(wxChar firstChar);
    void OnText(wxCommandEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);
    void Finish(bool keep);

    CListSearchBase* m_target;
    int m_column;
    std::string m_title;
    wxTextCtrl* m_edit = nullptr;
    wxWindow* m_previousFocus = nullptr;
    bool m_closing = false;
};

// The library's list box: owner-drawn rows of TAB-separated columns under
// an optional header, shaded odd rows, data strings, sorting, type-ahead
// search in the sort column and title tips over cut-off cells.
class CPList : public wxVListBox, public CPListModel, public IListSortTarget
{
public:
    CPList(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0);
    ~CPList() override;

    // Header above the list; the list moves down under it.
    bool CreateHeader(const CPColumnDef* columns, const std::string& titles = {});
    CPListHeader* GetHeaderWnd() const { return m_headerWnd; }
    // A footer row directly under the list, of the given height.
    bool CreateFooter(int height);
    CPListFooter* GetFooterWnd() const { return m_footerWnd; }
    void SetFooterText(const std::string& text);
    void SetFooterColumnText(int column, const std::string& text);
    // Draws the footer cells under the header's columns.
    void DrawFooter(wxDC& dc, const wxRect& client) const;
    void SetListStyle(int style);
    int GetListStyle() const { return m_listStyle; }
    void SetShadedRows(bool shaded) { m_shadedRows = shaded; }
    void SetBoldHeader(bool bold) { m_boldHeader = bold; }
    std::string GetLayoutText() const;
    void SetLayoutText(const std::string& text);
    // Header and footer follow the list.
    void PositionHeader();

    virtual bool AlwaysHighlight() const { return false; }
    virtual void DrawColumnText(wxDC& dc, int item, int column, const wxRect& rect, bool selected) const;

    // The header or footer window is being destroyed before the list.
    void OnHeaderDestroyed(const CPListHeader* header);
    void OnFooterDestroyed(const CPListFooter* footer);

    // IListSortTarget: passes the request on to the dialog.
    void OnSortRequest(int column, bool descending) override;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnSelChangeNotify() override;
    void OnBeep() override;
    void OnContentChanged() override;
    void OnStateChanged() override;

private:
    void OnListBox(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void SyncFromModel();
    int GetCellTextAlignment(int column) const;

    CPListHeader* m_headerWnd = nullptr; // a sibling window; the parent destroys it
    CPListFooter* m_footerWnd = nullptr; // likewise
    CPTitleTip* m_tip = nullptr;
    int m_listStyle = 1;
    bool m_shadedRows = true;
    bool m_boldHeader = false;
    bool m_syncing = false;
    bool m_inListBox = false; // taking a selection the user made
    mutable int m_itemHeight = -1;
};
