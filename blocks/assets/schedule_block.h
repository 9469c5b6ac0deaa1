#pragma once

#include <string>

#include "blocks/assets/asset_dates.h"
#include "blocks/assets/import/import_run.h"
#include "blocks/assets/schedule_page.h"

// The engine of the per-asset depreciation schedules (022, 022Plan,
// 022DPlan): one asset a row, its year's depreciation from the depreciable
// amount, the period or rate and the days of the fiscal period it was held,
// totals carried from page to page. The settings (accounts, unit, unlock,
// import mark) are kept on page 0 and copied to the others.
class CScheduleBlock : public CBlkData2Multi, public IAssetImportTarget
{
public:
    CScheduleBlock(int type, const CScheduleMap& map);

    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CSchedulePage>(*this, m_map); }
    CSchedulePage& PageAt(int index) const { return *static_cast<CSchedulePage*>(GetPage(index)); }
    CSchedulePage& LastPage() const { return PageAt(GetPageCount() - 1); }
    const CScheduleMap& Map() const { return m_map; }

    void Recalculate(int calcKey, int cellId) override;
    void Recalc(bool /*markModified*/) override;
    bool UsesAccountCell() const override { return false; }
    // An account cell of any page shows page 0's account of that cell (the
    // later pages hold copies); other cells leave the analysis alone.
    int ShowFocusAccount(int cellId) override;
    int OnCellCommand(int cellId) override;
    bool MayEdit(int cellId, int flag) override;
    const CBlkRowTable* GetRowTables() const override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool IsFilledByImport(EImportSource source) const override
    {
        return source == EImportSource::AssetRegister && IsImported();
    }
    void Clear() override;
    bool ReadExtraData(CBlkReader& in, int version) override;

    bool IsImported() const;
    void SetImported(bool on) override;
    // The register's assets of the creator's account from the run's list of
    // this schedule, one a row from the first free row on; pages are added
    // without asking until the block holds 61.
    void ImportRows(const CBlk2Create& creator, const CImportAnl& run, int& position) override;
    // Adds a page and keeps the settings and the row bookkeeping in step.
    bool AddSchedulePage(bool ask);

    // The year's depreciation of a row: whole kronor cut toward zero; empty
    // without a depreciable amount or a period; invalid out of range.
    CNum0 YearDepreciation(CSchedulePage& page, int row) const;
    const CAssetPeriod& Period() const { return m_period; }
    // Takes the fiscal period of the open closing and recomputes every row.
    void RefreshPeriod();
    // A changed fiscal period (a new closing date) recomputes every row.
    void RefreshHeaderCells() override;

    void CopyAccountsToPages();
    void CopyUnitsToPages();
    void CopyImportMarkerToPages();
    void UpdateColumnLocks();

protected:
    // The accounts in the order the check names them.
    virtual std::vector<int> CheckedAccountOrder() const
    {
        return {kSchedCostAccount, kSchedAccumAccount, kSchedCostOfYearAccount};
    }
    // The schedules by plan treat the acquisition value as the floor of an
    // empty book value; 022 the depreciable amount.
    virtual bool IsPlanSchedule() const { return false; }
    void RecalcRow(CSchedulePage& page, int row, int start);
    // The run's list this schedule takes its assets from; -1 none.
    virtual int ImportList() const = 0;
    // The depreciable amount of an imported asset.
    virtual long long ImportedBasis(const CImportValues& asset) const;
    bool ImportAssetRow(const CImportValues& asset, int& slot);
    bool FindColumn(int local, int& column, int& row) const;
    void ApplyUnitRule(CSchedulePage& page, int changed);
    void ShowImportState();

    const CScheduleMap& m_map;
    CAssetPeriod m_period;
    CLong m_periodLength;

private:
    mutable CBlkRowTable m_rowTables[2];
};

inline constexpr char kScheduleImportQuestion[] =
    "Innehållet på bilagan är importerad från Larnex Ormaro. Om du ändrar i något fält på bilagan kommer denna inte "
    "längre att stämma överens med Larnex Ormaro. Vill du fortsätta?";
inline constexpr char kScheduleImportNote[] = "Bilagan är uppdaterad från Larnex Ormaro";
inline constexpr char kScheduleUnlockText[] = "Lås upp alla fält";
