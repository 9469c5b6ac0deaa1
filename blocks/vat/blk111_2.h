#pragma once

#include <memory>
#include <string>

#include "blocks/blk_data2_multi.h"
#include "blocks/lists/reconciled_block.h"

// The VAT returns of the fiscal year, period by period: the boxes as
// reported, box 49, the payment and the reconciliation differences, with a
// "Summa" column over the whole year. Monthly reporting takes one to three
// pages of six months; quarterly and yearly reporting one page.

inline constexpr int kBlk111_2Type = 120;

namespace vat111
{
inline constexpr int kMonthlyCell = 400;
inline constexpr int kQuarterlyCell = 410;
inline constexpr int kYearlyCell = 420;
inline constexpr int kPeriodLabelCell = 500;
inline constexpr int kPeriodNameCell = 555;
inline constexpr int kFirstHeadingCell = 1010;
inline constexpr int kRows = 41;
inline constexpr int kDateRow = 25;
inline constexpr int kVoucherRow = 26;

// The id of row `row` in period column `column` (0-5), or its "Summa"
// cell with column 6, on the first page.
int CellOf(int row, int column);
} // namespace vat111

class CBlk111_2;

class CBlk111_2Variabler : public CBlkVariabler
{
public:
    explicit CBlk111_2Variabler(CBlk111_2& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override;

    void SetColumnHeadings(int page, bool reset);
    void ComputePage(int page);
    CNum& Amount(int row, int column) { return m_amounts[row][column]; }
    CBlkDate& PaymentDate(int column) { return m_dates[column]; }
    CBlkString& Voucher(int column) { return m_vouchers[column]; }
    CBlkString& Heading(int column) { return m_headings[column]; }
    CBlkBoolF& Box(int n) { return m_boxes[n]; }

private:
    void ApplyPeriodType();
    void SumRows(int target, std::initializer_list<int> rows);
    void Lock(int localId, bool open);

    CBlk111_2& m_owner;
    int m_page = 0;
    CBlkNum0E m_amounts[vat111::kRows][7];
    CBlkDate m_dates[6];
    CBlkString m_vouchers[6];
    CBlkString m_headings[6];
    CBlkBoolF m_boxes[3];
    CBlkString m_labels[4]; // 500-503
    CBlkString m_periodName;
};

class CBlk111_2 : public CBlkData2Multi
{
public:
    CBlk111_2();

    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override;
    void RefreshHeaderCells() override;
    int OnCellCommand(int cellId) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void OnLoaded() override;
    void EnsurePages(int n) override;
    void Recalculate(int calcKey, int cellId) override;
    void AdjustPageMargins(std::vector<int>& margins) override;
    bool UsesAccountCell() const override { return false; }

    CBlk111_2Variabler& PageAt(int n) const { return *static_cast<CBlk111_2Variabler*>(GetPage(n)); }
    bool IsMonthly() { return PageAt(0).Box(0).Get(); }
    bool IsQuarterly() { return PageAt(0).Box(1).Get(); }
    bool IsYearly() { return PageAt(0).Box(2).Get(); }
    void SetPeriodType(int box);
    void SetPageCount(int n);
    void SetHeadingsAllPages(bool reset);
    // Months of the fiscal year; 0 when a date is missing.
    int FiscalMonths() const;
    void FiscalYear(CPDate& start, CPDate& end) const;

private:
    void OnPeriodTypeChanged(int cellId);
    bool ConfirmLeaveMonthly(int pages);
    bool m_badPageCount = false;
    bool m_reading = false;
    bool m_inHeadings = false;
};

void RegisterVatBlockClasses();
