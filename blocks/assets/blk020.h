#pragma once

#include <map>
#include <memory>

#include "blocks/assets/asset_dates.h"
#include "blocks/assets/import/import_run.h"
#include "blocks/blk_data2.h"

inline constexpr int kBlk020Type = 33;

// The fraction of a year a period makes, cut at every year end (each part
// its days over the days of its own year); 0 without both dates.
double YearFraction(const CPDate& start, const CPDate& end);
// The same held with two decimals, halves away from zero.
CNum2 YearFractionRounded(const CPDate& start, const CPDate& end);

// "020", the tax depreciation of equipment: the lowest residual value by
// the main rule (30 % a year) and by the complementary rule (20 % a year
// over five years of acquisitions), and which of them is lower.
class CBlk020 : public CBlkData2, public IAssetImportTarget
{
public:
    static constexpr int kOpening = 1015, kBought = 1020, kSold = 1025, kGrants = 1030, kRest = 1040,
                         kMainPercent = 1052, kMainValue = 1050, kTableTotal = 1310, kChoice = 1320,
                         kChosen = 1330, kNote = 16010, kImportMark = 2000, kOffered = 1005, kSpare = 1010;
    // The rows of the complementary rule: R, G, U, P, L of each.
    static constexpr int kRowBase[5] = {1060, 1110, 1160, 1210, 1260};
    enum { kR = 0, kG = 10, kU = 20, kP = 30, kL = 40 };

    CBlk020();
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void RefreshHeaderCells() override;
    bool MayEdit(int cellId, int flag) override;
    // A typed percentage (the main rule's, a row's of the supplementary
    // rule) outside 0-100 % is refused with the range.
    bool ValidateCellText(int cellId, const std::string& text, bool store, std::string& message,
                          bool& mayContinue) override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    // The check names a residual value that could not be computed.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool IsFilledByImport(EImportSource source) const override
    {
        return source == EImportSource::AssetRegister && IsImported();
    }
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Clear() override;

    bool IsImported() const;
    void SetImported(bool on) override;
    // The register's tax-depreciation record; the closing is marked changed.
    void ImportTaxRule(const CImportTaxRule& rule) override;
    CNum& Num(int cell) { return dynamic_cast<CNum&>(*m_cells.at(cell)); }
    CBlkString& Text(int cell) { return dynamic_cast<CBlkString&>(*m_cells.at(cell)); }
    // The period and the three fiscal years before it (twelve months each
    // before the period's start).
    CPDate YearStart(int n) const;
    CPDate YearEnd(int n) const;
    // Sets the table's percentages from the year lengths.
    void SetPercentages(bool creation);
    const CNum2& ComputedPercentage(int row) const { return m_computed[row]; }

private:
    void SetImportCellState(bool imported);
    void RefreshPercentages(bool skip, bool creation);
    CNum2 GetYearFraction(int n);
    // The fiscal year's start or closing date is not set.
    bool PeriodMissing() const;
    void ShiftPercentages(const CNum2& p1);

    std::map<int, std::unique_ptr<CBlkField>> m_cells;
    std::map<int, int> m_bounds; // length or largest value by cell
    CAssetPeriod m_period;
    CNum2 m_computed[4];
    bool m_attached = false;
};
