#pragma once

#include <memory>

#include "blocks/blk_data2_multi.h"

// The older monthly VAT reconciliation: six months a page, two pages or
// three for a fiscal year of more than twelve months, its stored ids as
// the form's rows had them.

inline constexpr int kBlk111Type = 102;

class CBlk111;

class CBlk111Variabler : public CBlkVariabler
{
public:
    static constexpr int kRows = 28;
    explicit CBlk111Variabler(CBlk111& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override;
    void SetHeadings(int page);
    void ComputePage(int page);
    CNum& Amount(int row, int column) { return m_amounts[row][column]; }
    CBlkString& Heading(int column) { return m_headings[column]; }
    // The first-page id of `row` in `column` (0-5), or its "Summa" cell.
    static int CellOf(int row, int column);

private:
    CBlk111& m_owner;
    CBlkString m_headings[6];
    CBlkString m_notes[4];
    CBlkNum0E m_amounts[kRows][7];
    CBlkDate m_dates[2][6];
    CBlkString m_vouchers[2][6];
};

class CBlk111 : public CBlkData2Multi
{
public:
    CBlk111();
    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override;
    bool MayChangePages() const override { return false; }
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    void RefreshHeaderCells() override;
    // A stored page count no block can have marks the record as damaged.
    void EnsurePages(int n) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    CBlk111Variabler& PageAt(int n) const { return *static_cast<CBlk111Variabler*>(GetPage(n)); }
    // More than twelve months add a third page; twelve or fewer take it away.
    void AdjustPageCount();

private:
    bool m_badPageCount = false;
};
