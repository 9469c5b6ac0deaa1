#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/panel.h>

#include "transactions/actions/action_grid.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxRadioButton;
class wxTextCtrl;

// The grid of a general or annual-report action list: one row per action
// and an empty row for a new one.
class CResAtgardsGridData : public CPGridData
{
public:
    CResAtgardsGridData(CStandardAtgardHanterare& store, std::function<CActionEditor()> editor)
        : m_store(store), m_editor(std::move(editor))
    {
    }
    // Whether the page allows a change now (the unlock question).
    void SetMayChange(std::function<bool()> mayChange) { m_mayChange = std::move(mayChange); }
    bool MayChange() const { return !m_mayChange || m_mayChange(); }
    int GetRowCount() override { return m_store.GetCount() + 1; }
    int GetColCount() override { return kActionColumnCount; }
    void GetCellText(std::string& out, int r, int c) override { out = ActionCellText(m_store, r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int, int c) override { return IsActionCellReadOnly(c); }
    int GetCellControl(int r, int c) override;
    void GetCheckValues(int r, int c, std::string& checked, std::string& unchecked, bool& triState) override;
    bool WrapCellText(int, int c) override { return c == kColText || c == kColComment || c == kColReference; }
    int GetCellMaxLength(int, int c) override { return c == kColText ? 1000 : 0; }
    GridColor GetCellTextColor(int r, int c) override;
    int GetColumnWidthMode() override { return 2; }
    int GetColumnPercent(int c) override;

private:
    CStandardAtgardHanterare& m_store;
    std::function<CActionEditor()> m_editor;
    std::function<bool()> m_mayChange;
};

// The standard-action picker: the Reko or Rex entries of the template with a
// search field; ticked entries become actions on OK.
class CResStandardAtgardsDlg : public CTamrellBaseDialog
{
public:
    // `rekoRex` is the setting "RekoRex"; the picker writes the choice back
    // through `saveRekoRex`.
    static constexpr int kTemplateId = 173;

    CResStandardAtgardsDlg(CStandardAtgardHanterare& store, std::string rekoRex,
                           std::function<void(const std::string&)> saveRekoRex);
    ~CResStandardAtgardsDlg() override;
    // Shows the picker modally over `parent`.
    static int Run(wxWindow* parent, CStandardAtgardHanterare& store, const std::string& rekoRex,
                   std::function<void(const std::string&)> saveRekoRex);

    void SetSearchText(const std::string& text);
    void ChooseRex(bool rex);
    CPGrid* GetGrid() const { return m_grid; }
    int GetShownCount() const { return static_cast<int>(m_rows.size()); }
    // Ticks the entry in a shown row ("1" chosen).
    void Tick(int row, const std::string& text);
    // OK: the ticked entries join the list.
    void TakeChosen();
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    class CPickerData;
    void Filter();

    CStandardAtgardHanterare& m_store;
    std::function<void(const std::string&)> m_saveRekoRex;
    std::string m_rekoRex;
    std::vector<int> m_rows;
    std::unique_ptr<CPickerData> m_data;
    CPGrid* m_grid = nullptr;
    wxTextCtrl* m_search = nullptr;
    wxRadioButton* m_reko = nullptr;
    wxRadioButton* m_rex = nullptr;
};

// The page of the general list (or, in annual-report mode, of the
// annual-report list): the grid and the list's note.
class CResAtgardsPage : public wxPanel
{
public:
    CResAtgardsPage(wxWindow* parent, CStandardAtgardHanterare& store, bool annualReport,
                    std::function<CActionEditor()> editor, std::string* note);
    ~CResAtgardsPage() override;

    CPGrid* GetGrid() const { return m_grid; }
    CResAtgardsGridData& GetData() { return m_data; }
    // "Ta bort": the action in the grid's current row, after the question.
    bool RemoveCurrent();

private:
    CStandardAtgardHanterare& m_store;
    CResAtgardsGridData m_data;
    CPGrid* m_grid = nullptr;
    wxTextCtrl* m_note = nullptr;
};
