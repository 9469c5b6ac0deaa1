#pragma once

#include <array>

#include "blocks/blk_data2.h"

inline constexpr int kBlk075Type = 96;

// "075", the deferred tax: for the closing's fiscal year and the two before
// it, an inventory of booked and tax values per balance-sheet item, the sum
// of the temporary differences times the year's rate, and a summary of the
// three deferred taxes with the change from year to year. The second page
// carries its own copy of the header.
class CBlk075 : public CBlkData2
{
public:
    static constexpr int kTables = 3, kLines = 15;
    // Table t (0 two years back, 1 last year, 2 this year) starts at
    // 2000 + 1000 t.
    static int Base(int table) { return 2000 + 1000 * table; }
    static int ItemCell(int table, int line) { return Base(table) + 100 + line; }
    static int BookedCell(int table, int line) { return Base(table) + 200 + line; }
    static int TaxValueCell(int table, int line) { return Base(table) + 300 + line; }
    static int DifferenceCell(int table, int line) { return Base(table) + 400 + line; }
    static int SumCell(int table) { return Base(table) + 500; }
    static int RateCell(int table) { return Base(table) + 550; }
    static int DeferredCell(int table) { return Base(table) + 600; }
    static constexpr int kLabels = 1000, kSummaryTax = 1010, kSummaryChange = 1020;

    CBlk075();

    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    int OnCellChanged(int cellId, const std::string& text, bool changed) override;
    void SetAppendixNumber(const std::string& text) override;
    void ShowStatus() override;
    bool UsesAccountCell() const override { return false; }
    // Always the whole block.
    void Recalculate(int calcKey, int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    // A new closing keeps the lines, rates and labels; computed cells go.
    void Clear() override;

    // The three tables' periods, this year's first; a rate is set to the
    // statutory one when its table's period changed.
    void SetPeriods();
    void RefreshSecondPageHeader();
    // One year back, month and day kept; 29 February gives 28 February.
    static CPDate YearBack(const CPDate& date);

    CNum& Amount(int id);
    const CBlkString& Text(int id) const;

private:
    std::array<CBlkString, 3> m_periodLabels;
    std::array<CBlkNum2E, 6> m_summary;
    struct STable
    {
        CBlkString heading;
        std::array<CBlkString, kLines> items;
        std::array<CBlkNum2E, kLines> booked, taxValue, difference;
        CBlkNum2E sum, rate, deferred;
    };
    std::array<STable, kTables> m_tables;
    CBlkString m_company2, m_number2, m_heading2, m_status2, m_previousLabel2, m_closingLabel2;
    CBlkDate m_closingDate2;
    CBlkLongE m_page2, m_account2;
    CBlkNum0E m_balance2, m_previousBalance2;
};
