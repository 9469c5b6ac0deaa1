#pragma once

#include "ui/frame/base_dialog.h"
#include "blocks/routines/fora_grid_data.h"

#include <memory>

class CPGrid;
class CPDate;

// "Månadsfakturering enligt Fora": the monthly premiums of the pension
// payroll-tax appendix in a grid of months with a sum row. The block reads
// the month text and the sum back after OK.
class CMonthForaDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 231;
    static constexpr int kGridId = 2916;

    CMonthForaDlg(const std::string& monthText, const CPDate& fiscalStart, const CPDate& closingDate);
    ~CMonthForaDlg() override;

    CForaGridData& GetData() { return m_data; }
    CPGrid* GetGrid() const { return m_grid; }
    void OnOK() override;
    // Where OK writes the month text and the sum.
    void SetResultTargets(std::string* monthText, CNum0E* sum)
    {
        m_textOut = monthText;
        m_sumOut = sum;
    }

protected:
    void CreateControls() override;

private:
    class CAdapter;
    CForaGridData m_data;
    std::unique_ptr<CAdapter> m_adapter;
    CPGrid* m_grid = nullptr;
    std::string* m_textOut = nullptr;
    CNum0E* m_sumOut = nullptr;
};

// Runs the dialog; true on OK with the new month text and sum.
bool RunMonthForaDialog(wxWindow* parent, std::string& monthText, CNum0E& sum, const CPDate& fiscalStart,
                        const CPDate& closingDate);
