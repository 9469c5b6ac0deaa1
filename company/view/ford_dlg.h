#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "company/ford_data.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxCheckBox;

// What the key edit dialog gives back to the key dialog.
struct SKeyEditRequest
{
    // Copies of the table's rows (the dialog may take accounts out of the
    // other rows when the user agrees) and the id of the edited one.
    std::vector<CFordRad> rows;
    int editedId = -1;
    bool viewOnly = false;
    std::string heading;
    std::string intervals;
};

// "Fördelningsnycklar" (template 67): the heading and the account intervals
// of one allocation key. OK checks the text and offers to take accounts away
// from other keys; view-only edits change nothing unless the closing is
// unlocked.
class CFordelningsNyckelDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 67;

    explicit CFordelningsNyckelDlg(SKeyEditRequest& request);

    void OnOK() override;
    void SetTexts(const std::string& heading, const std::string& intervals);

protected:
    void CreateControls() override;

private:
    SKeyEditRequest& m_request;
};

class CFordDlg;

// The key table in the dialog's grid: ten columns, a totals row, the
// percentage cells editable only while changes are allowed.
class CFordGridData : public CPGridData
{
public:
    CFordGridData(CFordData& table, std::function<bool()> editable, std::function<void()> changed)
        : m_table(table), m_editable(std::move(editable)), m_changed(std::move(changed))
    {
    }

    int GetRowCount() override { return m_table.GetRowCount() + 1; }
    int GetColCount() override { return CFordData::kColumns; }
    void GetCellText(std::string& out, int r, int c) override { out = m_table.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    // Shares of the grid's width.
    int GetColumnWidthMode() override { return 3; }
    int GetColumnPercent(int c) override;
    int GetCellValueKind(int /*r*/, int c) override { return c == 0 ? 1 : 10; }
    bool IsCellReadOnly(int r, int c) override;
    GridColor GetReadOnlyCellBackColor(int r, int c) override;
    GridColor GetEditableCellBackColor(int r, int c) override;
    int OnPageTop(int argument, int pageInGroup) override;

private:
    CFordData& m_table;
    std::function<bool()> m_editable;
    std::function<void()> m_changed;
};

// "Fördelningsnycklar" (template 66): the closing's allocation keys with the
// balances they split, edited on a copy that goes back to the closing's list
// only on OK.
class CFordDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 66;
    static constexpr int kIdGrid = 1164;
    static constexpr int kIdUseKeys = 8164;
    static constexpr int kCmdNew = 1618;
    static constexpr int kCmdChange = 1666;
    static constexpr int kCmdRemove = 1667;
    static constexpr int kCmdDown = 9831;
    static constexpr int kCmdUp = 9832;
    static constexpr int kCmdSave = 1002;
    static constexpr int kCmdLoad = 1006;
    static constexpr int kCmdPrint = 1004;
    static constexpr int kCmdShowHint = 33134;

    // `keys` and `useKeys` are the closing's; `closingOpen` false makes the
    // table view-only.
    CFordDlg(CFordelningsNyckelLista& keys, bool& useKeys, std::vector<CKeyBalance> balances, bool closingOpen);
    ~CFordDlg() override;

    // Runs the key edit dialog; tests answer for it. Answers the end code.
    void SetKeyEditRunner(std::function<int(SKeyEditRequest&)> runner) { m_runEdit = std::move(runner); }

    CFordData& Table() { return m_table; }
    CPGrid* GetGrid() const { return m_grid; }
    bool ChangesAllowed() const;
    void SetUseKeys(bool on);
    void NewKey();
    void ChangeKey();
    void RemoveKey();
    void MoveKey(bool down);
    bool SaveAsFile(const std::string& path);
    bool LoadFromFile(const std::string& path);
    void Print();
    // The confirm step; true when the dialog may close with OK.
    bool Confirm();
    void OnOK() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    int CurrentRow() const;
    void Recalculate();
    int RunEdit(SKeyEditRequest& request);
    void ChooseAndSave();
    void ChooseAndLoad();

    CFordelningsNyckelLista& m_keys;
    bool& m_useKeys;
    std::vector<CKeyBalance> m_balances;
    bool m_closingOpen;
    bool m_checked = false;
    CFordData m_table;
    std::unique_ptr<CFordGridData> m_gridData;
    CPGrid* m_grid = nullptr;
    wxCheckBox* m_check = nullptr;
    std::function<int(SKeyEditRequest&)> m_runEdit;
};
