#pragma once

#include <array>

#include "blocks/blk_data2.h"

inline constexpr int kBlk060Type = 71;

// "060", the tax allocation reserves: this year's reversal of old reserves
// with its tax supplement, the largest allocation the year allows, and the
// seven-year table of allocations (row 0), reversals (rows 1-5 the five
// earlier years, row 6 this year) and what remains of each reserve. The
// result before tax comes from the accounts, the tax adjustments from the
// appendices 072, 073, 064/064Stift and 110; the unused deficit (3510) is
// shared with 015 and 074.
class CBlk060 : public CBlkData2
{
public:
    // Cells other appendices and the check read.
    static constexpr int kReserveAccount = 12000, kReversalAccount = 12010, kMustReverse = 10018,
                         kMaxReversal = 10019, kReversal = 10020, kSupplement = 10030, kAllocReserveAccount = 910,
                         kAllocResultAccount = 920, kBookedResult = 10007, kNonTaxable = 10009, kNonDeductible = 10011,
                         kStandardIncome = 3502, kOtherAdjustments = 10013, kDeficit = 3510, kBase = 10014,
                         kPercent = 13000, kBaseUsed = 10015, kMaxAllocation = 10016, kAllocation = 10017,
                         kFromAccounts = 15090;
    static constexpr int kColumns = 7, kRows = 7;
    // The cells of one year column, oldest (0) to this year (6).
    struct SColumn
    {
        int year, account, firstRow, percent, supplement, remaining, latest;
    };
    static const std::array<SColumn, kColumns> kColumnCells;
    static int RowCell(int column, int row) { return kColumnCells[column].firstRow + row; }

    CBlk060();

    void Attach(CBlkCollection* collection, int index) override;
    void OnCreated() override;
    void RefreshHeaderCells() override;
    // calcKey -99: the deficit was pushed in; 10007: asked by the block's
    // own fetch (no second fetch).
    void Recalculate(int calcKey, int cellId) override;
    // The reserve, reversal and allocation accounts show in the account
    // analysis; other cells leave it alone.
    int ShowFocusAccount(int cellId) override
    {
        return cellId == kReserveAccount || cellId == kReversalAccount || cellId == kAllocReserveAccount ||
                       cellId == kAllocResultAccount
                   ? AccountInCell(cellId)
                   : 0;
    }
    int OnCellCommand(int cellId) override;
    bool ReadCellHook(int cellId, const std::vector<std::uint8_t>& payload, int storedType) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void UpgradeHook(int flag) override;
    // The fix-ups of a record read from a file of `version`: up to 37 the
    // reversal rows move down one, up to 88 the reserves were typed in.
    void ApplyFileVersion(int version);
    void OnBlockDeleted(int type, int index) override;
    void Clear() override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlk060*>(this)->Amount(id); }
    CBlkLong& AccountCell(int id);
    int YearOf(int id) const;
    std::string RowLabel(int row) const;
    bool TakesAllocationsFromAccounts() const { return m_fromAccounts.Get(); }
    void SetAllocationsFromAccounts(bool on);

    // The base account of the reserve allocated in year `year`: 2110-2129
    // for the years before 2013, 2123-2129 for 2013-2019, and from 2020 on
    // 2120-2129 again year by year.
    static int ReserveAccountOfYear(int year);
    // The tax supplement (%) on a reserve of `fundYear` reversed in a fiscal
    // year starting in `startYear`; empty when none applies.
    static CNum2 SupplementPercent(int startYear, int fundYear);
    // A fiscal year that ends on 31 January 2013 or later is named by its
    // own year, not by the assessment year.
    static bool IsTaxYearByFiscalYear(const CPDate& closingDate);

private:
    void SetupYearColumns();
    void SetRowLabels();
    void ApplyAllocationRowMode();
    void FillAllocationsFromAccounts();
    void DistributeReversal(CNum& amount, int column, bool useRows);
    CNum0 RemainingAllocation(int column, bool useRows) const;
    void FetchSourceValues();
    void ShiftRowsOfVersion37();
    int ClosingYear();
    int StartYear();
    int FirstTypeBlock(const char* code) const;

    std::array<CBlkNum0E, 160> m_whole;
    std::array<int, 160> m_wholeIds{};
    int m_wholeCount = 0;
    std::array<CBlkLongE, 11> m_accounts;
    std::array<CBlkNum2E, 8> m_decimals;
    std::array<CBlkIntE, 14> m_years;
    std::array<CBlkString, 11> m_texts;
    CBlkBoolF m_fromAccounts;
    bool m_new = false;
    int m_fileVersion = -1;
};
