#pragma once

#include <functional>
#include <memory>

#include "report/editor/ar_def_alt_grid_model.h"
#include "ui/ctrl/grid_dialog_combo.h"
#include "ui/grid/ar_grid.h"

class CArDefAltGrid;
class CArDefAltTable;
class CArFieldMan;

// The heading cell's control: the library's drop-down edit combo as a grid
// cell control. Its list is the one the dialog holding the grid serves.
class CGridDialogComboAr : public CGridDialogCombo
{
public:
    static constexpr int kCtrlId = defalt::kCtrlHeading;
    // A hidden child of the grid's cell window.
    explicit CGridDialogComboAr(CArDefAltGrid& grid);
};

// The column-definition grid of the document dialog: one row per table
// column with its heading (a drop-down edit of preset headings), period and
// type (combos that also take typed text; while their list is closed the
// arrow keys move between the rows) and width in per cent. The rows
// and their rules are the model's; the grid shows them, edits them through
// its cell controls and runs the row commands 505 and 506 of its menu.
class CArDefAltGrid : public CArGrid, public IGridComboHost
{
public:
    CArDefAltGrid(wxWindow* dialog, CArDefAltGridModel& model, wxWindowID id = 1164);
    ~CArDefAltGrid() override;

    // Binds the model, raises the row height, fills the field placeholders
    // (from `fields` when given) and shows the rows.
    void Init(const CArFieldMan* fields);
    CArDefAltGridModel& GetDefModel() { return m_model; }
    // Rows, titles and widths read again from the model.
    void Redraw();

    // The user changed the number of columns; the shown count.
    int SetColumnCount(int count);
    // 505 (delete the current row) or 506 (insert one at it), after the
    // owner's permission; false when nothing changed.
    bool RunCommand(int command);
    // The heading cell's control, null until the heading cell is first edited.
    CGridDialogComboAr* GetHeadingCombo() const { return m_headingCombo; }
    void SetHeadingCombo(CGridDialogComboAr* combo) { m_headingCombo = combo; }

    // Told the new row count after an insert or a delete (the dialog's
    // column-count field).
    std::function<void(int count)> m_countChanged;

    // ---- CPGrid ----------------------------------------------------------------------------
    // "År" 100, "Typ" 120 and "Bredd(%)" 70 pixels; the heading the rest.
    void LayoutColumns() override;
    void AdjustCellAttr(wxGridCellAttr& attr, int row, int col) override;

    // ---- IGridComboHost: the heading cell's list comes from the dialog ---------------------
    SGridComboCell GetComboCell() const override;
    bool GetCellComboTextColumn(const SGridComboCell&, int& column) override;
    bool FormatCellComboItemText(const SGridComboCell&, const std::string& item, std::string& out) override;
    bool FillCellComboList(const SGridComboCell&, CPComboDialogList* list, const std::string& filter,
                           bool notTyping) override;
    bool GetCellComboColumnTitles(const SGridComboCell&, std::string& titles) override;
    const CPColumnDef* GetCellComboColumns(const SGridComboCell&) override;
    bool ProcessComboKey(int key, bool shift) override;
    void StoreComboCell() override;
    bool IsComboCellReadOnly() override { return IsCurrentCellReadOnly(); }

private:
    friend class CArDefAltTable;
    bool MayChangeRows();
    void RowsChanged(int currentRow);
    IComboHooks* DialogHooks() const;

    CArDefAltGridModel& m_model;
    std::unique_ptr<CArDefAltTable> m_table;
    wxGridCellEditor* m_headingEditor = nullptr;
    // The period and type cells' combo.
    wxGridCellEditor* m_comboEditor = nullptr;
    CGridDialogComboAr* m_headingCombo = nullptr;
};
