#pragma once

#include <memory>

#include "blocks/blk_data2_multi.h"

// The VAT returns of the fiscal year's twelve months copied in and checked:
// two pages of six months, the tax to pay or get back per month, the
// difference to what was paid, and three check differences.

inline constexpr int kBlk067Type = 78;

class CBlk067;

class CBlk067Variabler : public CBlkVariabler
{
public:
    static constexpr int kReturnRows = 13;
    static constexpr int kPaymentRows = 2;
    static constexpr int kCheckRows = 7;
    explicit CBlk067Variabler(CBlk067& block);
    void RegisterCells(int page) override;
    void ClearPage(int page) override;
    void AfterClearPage(int page) override;

    void SetPeriodHeadings(int page);
    void ComputePage(int page);
    // Files of version 57 and older lack row 5: the rows from it move down.
    void ShiftRowsFromOldVersion();

    CNum& Return(int row, int column) { return m_returns[row][column]; }
    CNum& Payment(int row, int column) { return m_payments[row][column]; }
    CNum& Check(int row, int column) { return m_checks[row][column]; }
    CBlkString& Heading(int column) { return m_headings[column]; }
    CBlkString& Label(int n) { return m_labels[n]; }

private:
    int m_page = 0;
    CBlkString m_headings[6];
    CBlkString m_labels[kReturnRows + kPaymentRows + kCheckRows];
    CBlkNum0E m_returns[kReturnRows][6];
    CBlkNum0E m_payments[kPaymentRows][6];
    CBlkNum0E m_checks[kCheckRows][6];
    CBlkDate m_paidDates[6], m_differenceDates[6];
    CBlkString m_paidVouchers[6], m_differenceVouchers[6];
    CBlkString m_notes[4];
};

class CBlk067 : public CBlkData2Multi
{
public:
    CBlk067();
    std::unique_ptr<CBlkVariabler> CreatePage() override;
    std::vector<int> GetPageLayoutList() const override;
    bool MayChangePages() const override { return false; }
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    void RefreshHeaderCells() override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    // A stored page count no block can have marks the record as damaged.
    void EnsurePages(int n) override;
    // Keyboard order down each period column rather than along the rows.
    void AdjustLayout(bool forPrint, int layout, BlkLayoutItem* items, int count, int page) override;
    void UpgradeHook(int flag) override;
    CBlk067Variabler& PageAt(int n) const { return *static_cast<CBlk067Variabler*>(GetPage(n)); }

protected:
    // The version of the record just read; -1 when none was read.
    int m_fileVersion = -1;

private:
    bool m_badPageCount = false;
};
