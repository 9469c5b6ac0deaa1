#pragma once

#include <string>

#include "ui/ctrl/dialog_combo.h"

struct CPColumnDef;

// A cell of a grid in the grid data's coordinates (rows and columns from 0).
struct SGridComboCell
{
    int gridId = -1;
    int row = -1;
    int column = -1;
};

// What a drop-down combo inside a grid cell asks the grid: first the grid
// data's cell hooks (each answers false or null when it has nothing to say,
// and the dialog that holds the grid is asked next), then the grid core's
// services. The grid layer implements it.
class IGridComboHost
{
public:
    virtual ~IGridComboHost() = default;

    // The current cell, in data coordinates.
    virtual SGridComboCell GetComboCell() const = 0;

    virtual bool GetCellComboTextColumn(const SGridComboCell&, int& /*column*/) { return false; }
    virtual bool FormatCellComboItemText(const SGridComboCell&, const std::string& /*item*/, std::string& /*out*/)
    {
        return false;
    }
    virtual bool FillCellComboList(const SGridComboCell&, CPComboDialogList*, const std::string& /*filter*/,
                                   bool /*notTyping*/)
    {
        return false;
    }
    virtual bool GetCellComboColumnTitles(const SGridComboCell&, std::string& /*titles*/) { return false; }
    virtual const CPColumnDef* GetCellComboColumns(const SGridComboCell&) { return nullptr; }
    // True when the grid data created the item itself.
    virtual bool OnCellComboNewButton(const SGridComboCell&) { return false; }
    virtual bool CellComboHasNewButton(const SGridComboCell&) { return false; }
    virtual bool GetCellComboNewButtonText(const SGridComboCell&, std::string& /*text*/) { return false; }
    virtual bool CellComboHasAutoDropDown(const SGridComboCell&) { return false; }
    virtual bool* GetCellComboAutoDropDownFlag(const SGridComboCell&) { return nullptr; }
    // May move the screen rectangle the drop-down opens under.
    virtual void GetCellComboDropRect(const SGridComboCell&, SRect& /*rect*/) {}
    virtual void OnCellComboClosed(const SGridComboCell&, int /*how*/) {}

    // Grid core: Tab, Enter, Esc, Left, Up and Right move the current cell;
    // true when the grid used the key.
    virtual bool ProcessComboKey(int /*key*/, bool /*shift*/) { return false; }
    // Stores the active cell control's value into the grid now.
    virtual void StoreComboCell() {}
    // The user changed the cell's text.
    virtual void OnComboCellModified() {}
    virtual bool IsComboCellReadOnly() { return false; }
};

// The drop-down combo as the cell control of a grid: flat, a narrower
// button, and every item question asked of the grid data first and of the
// dialog holding the grid second. The grid moves it over the current cell
// while it is active and shows the cell as plain text otherwise.
class CGridDialogCombo : public CPDialogCombo
{
public:
    static constexpr int kCellButtonWidth = 15;

    // Creates the hidden combo inside the grid window; `host` answers the cell hooks.
    CGridDialogCombo(wxWindow* grid, IGridComboHost* host, int ctrlId, CPDateControlData* calendar = nullptr);

    // ---- what the grid calls -----------------------------------------------------------
    // The cell became current: its value, the text limit (-1 none) and, for
    // a date cell, the calendar data of the cell; takeFocus unless the
    // program itself is moving the current cell.
    void InitForCell(const std::string& value, int textLimit, CPDateControlData* cellCalendar, bool takeFocus);
    // Whether a store should write GetText() into the cell; a read-only cell
    // drops the typed text (restoring `value`) and answers false.
    bool StoreCell(const std::string& value);
    // Shows the combo over the cell rectangle (grid client coordinates).
    void PlaceOverCell(const wxRect& cell);
    void HideCell();
    // A press in the cell (combo client coordinates).
    void OnCellClick(const wxPoint& point) { OnButtonClick(point); }
    bool IsCellActive() const { return m_active; }
    void SetCellActive(bool active) { m_active = active; }

    // ---- CPDialogCombo ---------------------------------------------------------------------
    int GetTextColumn(int ctrlId) override;
    std::string FormatItemText(int ctrlId, const std::string& itemText) override;
    void FillList(int ctrlId, CPComboDialogList* list, const std::string& filter, bool notTyping) override;
    std::string GetColumnTitles() override;
    const CPColumnDef* GetColumns() override;
    void OnNewButton() override;
    bool HasNewButton() override;
    std::string GetNewButtonText() override;
    bool HasAutoDropDownSetting() override;
    bool IsFlat() const override { return true; }
    void SetModifiedFlag(bool modified) override;
    int GetModifiedFlag() override { return m_modified ? 1 : 0; }
    void OnDropDownClosed(int how) override;
    bool OnEditKey(int key, bool shift) override;
    void AdjustDropRect(SRect& rect) override;
    void OnCtrlChanged(int ctrlId, int code) override;

protected:
    wxRect EditRect() const override;

private:
    IComboHooks* DialogHooks() const;
    int GridId() const;

    IGridComboHost* m_host;
    bool m_active = false;
    bool m_modified = false;
};
