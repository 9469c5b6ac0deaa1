#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/editor/alt_grid_data.h"
#include "ui/grid/grid_window.h"

class CAltGridTable;
class CTranslateInterface;
class CRepTabell;
class wxTextCtrl;
class CRButtonMenu;

// The grid in which the annual-report editor shows one table of the chosen
// alternative. Its rows are the table's rows and the new-row line; the
// table's column titles are the grid's title row (edited by a double click
// on a title). The model answers texts, controls, looks and the context
// menu; the window adds the cell drawing (format marks, indentation,
// edges), the keys and the menu's own commands, and asks the editor before
// anything changes.
class CAltGrid : public CPGrid
{
public:
    CAltGrid(wxWindow* parent, wxWindowID id);
    ~CAltGrid() override;

    // Binds the model (not owned: the editor owns it) and shows its table.
    void BindData(CAltGridData* data);
    CAltGridData* GetAltData() const { return m_alt; }
    // Rows, columns, widths and looks read again from the model.
    void RefreshGrid();

    // The stored text of a cell of table row `row` (the grid's own row).
    std::string GetTableCellText(int row, int column) const;
    // The element name of the current cell, empty without one.
    std::string GetCurrentCellElementName() const;
    // Opens the editor of a column title; false when the title is read-only
    // or the editor says no.
    bool EditColumnTitle(int column);
    wxTextCtrl* GetTitleEditor() const { return m_titleEdit; }
    // Stores and closes an open title editor (`keep` false: discards it).
    void CloseTitleEditor(bool keep);

    // The context menu of a right click on grid row `row` (-1 the titles);
    // the copy-balance text is prepared on the way.
    std::vector<CAltMenuItem> MenuItems(int row);
    // A command of the menu: the cell styles and the line break are the
    // grid's own, every other command goes to the editor.
    bool RunMenuCommand(int command);
    // Whether the menu of the current cell offers the command enabled.
    bool IsCommandEnabled(int command);

    // Whether the report may change now (the lock question); null: yes.
    std::function<bool()> m_mayInput;
    // The cell whose change m_mayInput is asked about: the model's row (0 the
    // column titles, -1 without a current cell) and the column.
    int GetAskedRow() const { return m_askedRow; }
    int GetAskedColumn() const { return m_askedColumn; }
    // Told when the user starts to change a cell the grid keeps read-only
    // (the model's row and the column), so that the owner may offer its own
    // way to change the text.
    std::function<void(int row, int column)> m_changeLockedCell;
    // The editor's commands; answers whether it carried the command out.
    std::function<bool(int command)> m_runCommand;
    // The result of a cell formula for the copy-balance item.
    std::function<std::string(const std::string& formula)> m_evaluate;
    // The translation dialog over a cell (null: the program's own).
    std::function<bool(CTranslateInterface& item)> m_translate;
    int m_englishTranslation = 1;
    bool m_showCreateJson = false;

    void AdjustCellAttr(wxGridCellAttr& attr, int row, int col) override;

private:
    friend class CAltGridTable;
    void OnCharHook(wxKeyEvent& event);
    // The command of a menu key pressed in the grid, 0 for none.
    int CommandOfKey(const wxKeyEvent& event) const;
    void OnRightClick(wxGridEvent& event);
    // The right-click menu of a cell editor's text.
    void OnEditorContextMenu(wxContextMenuEvent& event);
    // The table's own entries of a cell's menu, after the edit entries; each
    // comes back as menu command kTableMenuCommand + its index.
    static constexpr int kTableMenuCommand = 0x7D00;
    void AddTableMenuItems(CRButtonMenu& menu, int row);
    void OnTableMenuCommand(wxCommandEvent& event);
    bool CanUndoCellEdit() const override;
    void UndoCellEdit() override { UndoLastEdit(); }
    void OnLabelDoubleClick(wxGridEvent& event);
    void OnNotify(CGridNotifyEvent& event);
    // The current cell's change, or that of the cell given.
    bool MayChange();
    bool MayChange(int row, int column);
    void ApplyTitleLook();

    // The last cell edit, for Ctrl+Z when no edit is pending.
    struct CUndo
    {
        bool valid = false;
        const CRepTabell* table = nullptr;
        int row = -1; // the model's row
        int column = -1;
        std::string text; // as stored before
        bool appended = false;
    };
    bool UndoLastEdit();

    CUndo m_undo;
    std::vector<CAltMenuItem> m_shownMenu;
    CAltGridData* m_alt = nullptr;
    std::unique_ptr<CAltGridTable> m_table;
    wxGridCellRenderer* m_renderer = nullptr;
    wxTextCtrl* m_titleEdit = nullptr;
    int m_titleColumn = -1;
    int m_askedRow = -1;
    int m_askedColumn = -1;
};
