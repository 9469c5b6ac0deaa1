#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/dialog.h>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxButton;
class wxRadioButton;
class wxStaticText;

// The mapping rows as the grid window sees them.
class CKopplingsGridView : public CPGridData
{
public:
    explicit CKopplingsGridView(CKopplingsGridData& model, std::function<void()> changed)
        : m_model(model), m_changed(std::move(changed))
    {
    }
    int GetRowCount() override { return m_model.GetVisibleRowCount(); }
    int GetColCount() override { return 5; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int, int c) override { return c < 2; }
    int GetColumnPercent(int c) override;
    int GetFillColumn() override { return 0; }
    bool SortsOnTitleClick() override { return false; }

private:
    CKopplingsGridData& m_model;
    std::function<void()> m_changed;
};

// "Kopplingstabell": every account mapped to a base account and two field
// codes. Edits go to the rows; "Spara" writes them into the account store,
// "Avbryt" puts the accounts back as they were.
class CKopplingDlg : public wxDialog
{
public:
    enum : int
    {
        kIdInfo = 1487,
        kIdGrid = 1164,
        kIdNew = 1618,
        kIdChange = 1666,
        kIdDelete = 1667,
        kIdShowAll = 2002,
        kIdUsedOnly = 2003,
        kIdSave = 1000,
        kIdNextUnmapped = 1842,
    };
    CKopplingDlg(wxWindow* parent, CKontoHanterare& store, CKopplingsTabellData* table, const CIktCompany& company,
                 bool mayEdit, int currentKonto = -1);
    ~CKopplingDlg() override;

    // Commands (also for tests).
    bool Save();
    void Cancel();
    bool DeleteRow();
    bool GoToNextUnmapped();
    void RebuildRows();
    // The unmapped accounts with and without a balance, ", "-separated
    // (" ... m. fl." past the limit); the visible row to select next (-1).
    bool CollectUnmapped(std::string* withBalance, std::string* withoutBalance, int limit, int& nextRow) const;
    std::string GetInfoText() const;

    CPGrid* GetGrid() const { return m_grid; }
    CKopplingsGridData& GetModel() { return m_model; }
    CPGridData* GetGridData() const { return m_view.get(); }
    wxRadioButton* GetShowAll() const { return m_showAll; }
    bool IsModified() const { return m_modified; }

private:
    void UpdateInfoTexts();
    bool IsUnmapped(const CKontoplanKontoInfo& row) const;
    bool HasBalance(int konto) const;
    int CurrentRow() const;

    CKontoHanterare& m_store;
    CKopplingsTabellData* m_table;
    CKopplingsGridData m_model;
    std::unique_ptr<CKopplingsGridView> m_view;
    CKontoList m_snapshot;
    bool m_mayEdit;
    bool m_modified = false;
    CPGrid* m_grid = nullptr;
    wxRadioButton* m_showAll = nullptr;
    wxRadioButton* m_usedOnly = nullptr;
    wxStaticText* m_info = nullptr;
};
