#pragma once

#include <functional>
#include <memory>
#include <string>

#include "transactions/analysis/rr_funk_page.h"

class CBokfData;
class CRRFunkData;
class CRRFunkSettings;

// The income statement by function of the report values as its page sees
// it: rows, cells and totals of one CRRFunkData over the closing's stored
// table, so that the page's edits go straight into the closing.
class CRRFunkStatement : public IRRFunkStatement
{
public:
    CRRFunkStatement();
    ~CRRFunkStatement() override;

    int GetRowCount() const override;
    std::string GetRowText(int row, int column) const override;
    std::string GetColumnTitle(int column) const override;
    bool IsCellEditable(int row, int column) const override;
    bool SetCellText(int row, int column, const std::string& text) override;
    void GetRowTexts(int row, std::string& swedish, std::string& english) const override;
    void GetRowStyle(int row, bool& bold, bool& italic) const override;
    void Recalculate() override;
    void GetDistributedTotals(CNum2& current, CNum2& previous) const override;
    void GetAmountToDistribute(CNum2& current, CNum2& previous) const override;
    void ResetToDefaultLayout() override;

    CRRFunkData& Data() { return *m_data; }

private:
    std::unique_ptr<CRRFunkData> m_data;
};

// The page's ties to the closing: the lock, the template choice (the split
// statement is the newer template), the changed mark, the allocation-key
// command through the work registry and a preview in the print sign.
CRRFunkPageContext MakeRRFunkPageContext(CBokfData& closing);

// The dialogs behind the page's "Översätt" and "Avrundning", which belong
// to the report templates; they install them. Without them the commands do
// nothing.
struct SRRFunkDialogs
{
    std::function<bool(std::string& swedish, std::string& english)> translate;
    std::function<bool()> rounding;
};
void SetRRFunkDialogs(SRRFunkDialogs dialogs);
