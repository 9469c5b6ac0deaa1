#pragma once

// rr_funk: the window of the income statement (rr) by function.

#include <memory>

#include "ui/frame/base_dialog.h"
#include "transactions/analysis/rr_funk_page.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxButton;
class wxTextCtrl;

// The statement's rows as the grid window sees them.
class CRRFunkGridData : public CPGridData
{
public:
    explicit CRRFunkGridData(CRRFunkPageModel& model) : m_model(model) {}
    int GetRowCount() override { return m_model.Statement().GetRowCount(); }
    int GetColCount() override { return 8; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.Statement().GetRowText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = m_model.Statement().GetColumnTitle(c); }
    bool IsCellReadOnly(int r, int c) override { return m_model.IsReadOnly(r, c); }
    int GetCellValueKind(int, int c) override { return c == 0 ? 1 : 10; }
    bool GetCellHorzAlignment(int, int c, int& out) override
    {
        out = c == 0 ? 0 : 2;
        return true;
    }
    // Read-only cells light yellow, editable ones white.
    GridColor GetReadOnlyCellBackColor(int, int) override { return 0xC0FFFF; }
    GridColor GetEditableCellBackColor(int, int) override { return 0xFFFFFF; }
    int GetColumnPercent(int c) override { return c == 0 ? 30 : 10; }
    bool SortsOnTitleClick() override { return false; }
    // Set when the grid stored a change.
    bool changed = false;

private:
    CRRFunkPageModel& m_model;
};

// "Resultaträkning funktionsindelad": the statement's rows with their
// distribution over the cost functions, the amount to distribute and what
// is left, the allocation keys, the template switch and the previews.
class CRRFunkDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplate = 64;
    enum : int
    {
        kIdGrid = 1164,
        kIdToDistribute = 2052,
        kIdToDistributePrevious = 1301,
        kIdLeft = 1266,
        kIdLeftPrevious = 1767,
        kIdTemplate = 8115,
        kIdKeys = 8114,
        kIdPreview = 8110,
        kIdPreviewEnglish = 8111,
        // The commands of the hosting view's header buttons.
        kCmdRounding = 32815,
        kCmdTranslate = 45023,
    };

    CRRFunkDlg(std::unique_ptr<IRRFunkStatement> statement, CRRFunkPageContext context);
    ~CRRFunkDlg() override;

    CRRFunkPageModel& GetModel() { return m_model; }
    CPGrid* GetGrid() const { return m_grid; }
    std::string GetFieldText(int id) const;
    void RefreshPage();
    void SwitchTemplate();
    void ManageKeys();
    void Preview(bool english);
    // "Översätt" on the grid's current row; a locked closing: nothing.
    void TranslateCurrentRow();
    // "Avrundning": the rounding-difference dialog, the page repainted after OK.
    void RunRounding();
    int GetLeaveVerdict() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    std::unique_ptr<IRRFunkStatement> m_statement;
    CRRFunkPageModel m_model;
    CRRFunkGridData m_data;
    CPGrid* m_grid = nullptr;
    wxButton* m_templateButton = nullptr;
};
