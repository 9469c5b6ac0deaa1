#pragma once

#include <vector>

#include "transactions/printouts/blk_sel.h"
#include "ui/frame/base_dialog.h"

class wxListBox;
class wxStaticText;

// "Skriv ut utvalda bilagor": the printable appendices indented by level,
// with the quick selections; OK writes the selected marks into the list.
class CPrDeklSel : public CBaseDialog
{
public:
    enum : int
    {
        kIdList = 9525,
        kIdCount = 9526,
        kIdSelected = 9527,
        kIdAll = 9528,
        kIdUsed = 7986,
        kIdMain = 1845,
        kIdBalanceSheet = 2847,
        kIdIncomeStatement = 2848,
        kIdBranch = 2666,
        kIdNone = 9529,
    };

    static constexpr int kTemplateId = 131;

    explicit CPrDeklSel(CBlkSel& list);
    // Shows the dialog modally over `parent`; true when it ended with OK.
    static bool Run(wxWindow* parent, CBlkSel& list);

    void Pick(EAppendixPick pick);
    // "&Gren" from the current line (the one last clicked).
    void PickBranch();
    void SetCurrentLine(int line);
    // "&OK": the selected lines become the selected items.
    void TakeSelection();
    void OnOK() override;
    std::vector<bool> GetLines() const;
    wxListBox* GetList() const { return m_list; }
    int GetSelectedCount() const;

protected:
    void CreateControls() override;

private:
    void SetLines(const std::vector<bool>& lines);
    void UpdateCounters();

    CBlkSel& m_items;
    wxListBox* m_list = nullptr;
    wxStaticText* m_selected = nullptr;
    int m_current = -1;
};
