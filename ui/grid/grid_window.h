#pragma once

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/weakref.h>

#include "ui/ctrl/context_menu.h"
#include "ui/grid/grid_data.h"
#include "ui/grid/grid_layout.h"

class CGridTable;
class CPGridEdit;
class CPGridCombo;

// What a grid tells the window that owns it (the dialog). `message` is one of
// EGridMessage; handlers may set the answer (for UM_CTRLMAYINPUT: 0 refuses).
class CGridNotifyEvent : public wxCommandEvent
{
public:
    CGridNotifyEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new CGridNotifyEvent(*this); }

    int message = 0;
    long wparam = 0;
    long lparam = 0;
    long answer = 1;
};
wxDECLARE_EVENT(EVT_GRID_NOTIFY, CGridNotifyEvent);

// The data-bound grid window: a wxGrid whose every question about rows,
// columns, texts, looks and behaviour is answered by a CPGridData. It adds
// the key navigation with wrapping at row ends, sorting by a title click, the
// column widths of the data's width mode, title tips over clipped cells, the
// context menus and the notifications the owning dialog receives.
class CPGrid : public wxGrid, public CPGridLink, public IContextMenuOwner
{
public:
    CPGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize);
    ~CPGrid() override;

    // Binds the data; false for none. A non-zero dialog template id gives the
    // data its width key, under which column widths are loaded and saved.
    virtual bool AttachData(CPGridData* data, CGridMarkList* marks = nullptr, int templateId = 0);
    void SetData(CPGridData* data);
    CPGridData* GetData() const { return m_data; }
    // Re-reads rows, columns and settings from the data.
    void RefreshFromData();
    // Closes an open cell editor without storing its text, as when the
    // rows it was typed over are no longer shown (a refused text included).
    void DropCellEdit();

    bool SetCurCellQuiet(int row, int col);
    bool ReselectCurCell();
    void SortByColumn(int col);
    int GetColumnWidthPercent(int col);
    void DeleteCurrentRow() { RunRowCommand(GRIDCMD_DELETE_ROW); }
    void InsertRowBefore() { RunRowCommand(GRIDCMD_INSERT_BEFORE); }
    void InsertRowAfter() { RunRowCommand(GRIDCMD_INSERT_AFTER); }
    // Moves one cell as an arrow key does (directions of EGridDirection).
    virtual void MoveByKey(int direction, int key);
    // The check-box cell toggles (as a click or Space does); false when refused.
    bool ToggleCheckCell(int row, int col);
    // Opens the search box over a searchable column for a typed letter or
    // digit; false when the character goes to the cell as usual.
    bool OpenColumnSearch(int row, int col, int ch);
    wxWindow* GetSearchBox() const { return m_searchBox; }
    // Whether the current cell refuses text set from outside.
    bool IsCurrentCellReadOnly();
    // A text set from outside (the calculator, for one) goes through the
    // same checks as an edit: read-only and locked cells refuse it, and so
    // may the owner and the data. False when refused or without a current cell.
    bool SetCurrentCellText(const std::string& text);
    // The text the title tip would show over a cell; empty for none.
    std::string TitleTipFor(int row, int col);
    // What the grid says in its empty area while it holds no entries (empty
    // text: nothing), under the rows it shows. Without `isEmpty` the grid is
    // empty while it has no rows; a grid that keeps a row for typing a new
    // entry tells by its data.
    void SetEmptyText(const std::string& text, std::function<bool()> isEmpty = {});
    const std::string& GetEmptyText() const { return m_emptyText; }
    bool IsEmptyHintShown() const;

    // ---- CPGridLink ------------------------------------------------------------
    int GetControlId() const override { return GetId(); }
    bool GetCurCell(int& row, int& col) const override;
    bool SetCurCell(int row, int col, unsigned flags) override;
    bool HasFocusWithin() const override;
    bool IsCurrentCellEditing() const override { return IsCellEditControlEnabled(); }
    bool CommitCurrentCell() override;
    int GetClientWidth() const override;
    int GetKitColumnWidth(int kitCol) const override;
    int GetDefaultRowHeight() const override { return GetDefaultRowSize(); }
    void LayoutColumns() override;
    void FitRowHeights() override;
    void InvalidateGrid() override { ForceRefresh(); }
    void InvalidateRow(int row) override;
    void InvalidateCell(int row, int col) override;
    std::string GetActiveControlText() const override;
    bool HasOwner() const override { return GetParent() != nullptr; }
    long SendToOwner(int message, long wparam, long lparam) override;
    void PostToOwner(int message, long wparam, long lparam) override;
    void DataDestroyed() override;

    // A last word on the look of a cell before it is drawn or edited
    // (a renderer or editor of the grid's own); nothing by default.
    virtual void AdjustCellAttr(wxGridCellAttr& attr, int row, int col)
    {
        (void)attr;
        (void)row;
        (void)col;
    }

    // The last store the data refused (shown to the user, edit kept).
    EStoreResult GetLastStoreResult() const { return m_lastStore; }

    // The grid's cell entries after the edit entries of its open cell's editor.
    bool AddOwnMenuEntries(CRButtonMenu& menu, wxWindow* field) override;

protected:
    // The edit entries of a cell's menu while no editor is open on it: they
    // act on the cell's whole text, through its editor as typing does, and
    // their commands come back to the grid.
    void AddCellEditEntries(CRButtonMenu& menu, int row, int col, bool editable);
    // The cell menu's "Ångra": the last stored cell edit, none by default.
    virtual bool CanUndoCellEdit() const { return false; }
    virtual void UndoCellEdit() {}
    wxSize DoGetBestSize() const override;
    // Whether the nearest dialog above is a work page whose content scrolls
    // once it is larger than its view.
    bool LiesOnScrollingPage() const;

private:
    friend class CGridTable;
    friend class CPGridEdit;

    void ApplyGridSettings();
    void ApplyFrozenCells();
    void OnCellChanging(wxGridEvent& event);
    void OnEditorShown(wxGridEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnEditorContextMenu(wxContextMenuEvent& event);
    void ReleaseEditorMenuGuard(wxIdleEvent& event);
    // Lays the columns out once the cell editor that held a layout back has closed.
    void LayoutColumnsWhenEditorClosed(wxIdleEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLabelLeftClick(wxGridEvent& event);
    void OnLabelRightClick(wxGridEvent& event);
    void OnCellLeftClick(wxGridEvent& event);
    void OnCellRightClick(wxGridEvent& event);
    void OnCellDoubleClick(wxGridEvent& event);
    void OnColSize(wxGridSizeEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnGridMotion(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    // A text cell's menu (row and column given) has the edit entries first.
    void ShowMenu(const CGridMenu& menu, const wxPoint& where, int row = -1, int col = -1);
    void AddGridMenuEntries(CRButtonMenu& menu, const CGridMenu& gridMenu);
    void OnCellEditCommand(wxCommandEvent& event);
    void RunRowCommand(int command);
    void ReportRefusedStore(EStoreResult result, int row, int col, const wxString& text);
    void ReopenRefusedEdit(int row, int col, const wxString& text, unsigned putAways);
    void OnIdleReopen(wxIdleEvent& event);
    bool MayInput();
    // Closes an open cell editor without storing its text, through the
    // editor that was shown rather than the cell's present look: the cell
    // may be gone or the data half destroyed by then.
    void PutAwayEditor();
    void ForgetShownEditor();

    CPGridData* m_data = nullptr;
    CGridTable* m_table = nullptr; // owned by wxGrid
    int m_lastRow = -1, m_lastCol = -1;
    bool m_inLayout = false;
    bool m_layoutAfterEdit = false; // a layout came while a cell's editor was open
    bool m_inSelect = false;
    EStoreResult m_lastStore = EStoreResult::Stored;
    // How many stores of an edited cell were refused (a key tells by it
    // whether its own store was).
    unsigned m_refusals = 0;
    // How often an editor was put away without storing (a refused text
    // waiting to reopen its editor stays away after one).
    unsigned m_putAways = 0;
    // Reopens a refused text's editor once the grid, left hidden, shows.
    std::function<void()> m_reopenWhenShown;
    // The editor of the open cell, held while it shows.
    wxGridCellEditor* m_shownEditor = nullptr;
    // The editor whose right-click menu was shown, and its cell handler,
    // which lets focus losses pass until the editor has the focus again.
    wxWeakRef<wxWindow> m_menuEditor;
    wxEvtHandler* m_menuHandler = nullptr;
    // The commands of the menu shown last (its items carry their window
    // ids) and the cell it was opened on (-1 over the titles).
    std::vector<int> m_menuCommands;
    int m_menuRow = -1, m_menuCol = -1;
    std::string m_tipText;
    wxWindow* m_searchBox = nullptr;
    // The columns' text widths of a grid that fits them, and the row count
    // they were measured at.
    std::vector<int> m_textWidths;
    int m_textWidthRows = -1;
    // Places the hint under the last row, or hides it.
    void UpdateEmptyHint();
    std::string m_emptyText;
    std::function<bool()> m_isEmpty;
    wxWindow* m_emptyHint = nullptr;
};
