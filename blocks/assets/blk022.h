#pragma once

#include <string>

#include "blocks/assets/schedule_block.h"
#include "export/tax_blocks.h"

inline constexpr int kBlk022Type = 35;
inline constexpr int kBlk022PlanType = 62;
inline constexpr int kBlk022DPlanType = 90;
inline constexpr int kBlk040Type = 58;

// "022", the per-asset tax depreciation of one asset group (A-F, from the
// code it is created under), 27 assets a page.
class CBlk022 : public CScheduleBlock
{
public:
    CBlk022();
    static const CScheduleMap& Map();

    // "022.A" ... "022.F" choose the group; no letter or another letter D.
    void SetCreateParameter(const std::string& codeText) override;
    int GetGroup() const { return m_group; }
    // The code with the group's letter, "022.B".
    std::string GetGroupCode() const;
    static int GroupOfCode(const std::string& codeText);

    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    void UpgradeAfterRead(int flag) override;

    // Acquisition values before and within the fiscal year for the tax
    // form (codes "720"/"721" for D, "740"/"741" for E and F); no codes for
    // the other groups or a trading partnership.
    int GetSruValues(std::vector<std::string>& codes, CNum0 values[2], int companyForm);

protected:
    int ImportList() const override;
    long long ImportedBasis(const CImportValues& asset) const override;

private:
    int m_group = 1;
    int m_readVersion = 0;
};

// "022Plan", the depreciation according to plan of other assets, 28 a
// page; the acquisition date is kept as text.
class CBlk022Plan : public CScheduleBlock
{
public:
    CBlk022Plan();
    static const CScheduleMap& Map();
    bool ReadExtraData(CBlkReader& in, int version) override;
    void UpgradeAfterRead(int flag) override;
    // Plan schedules have no tax-form values and answer only block 016.

protected:
    bool IsPlanSchedule() const override { return true; }
    int ImportList() const override { return CImportAnl::kPlan; }
    std::vector<int> CheckedAccountOrder() const override
    {
        return {kSchedAccumAccount, kSchedCostAccount, kSchedCostOfYearAccount};
    }

private:
    int m_readVersion = 0;
};

// "022DPlan", buildings and land by plan, 28 a page; its book value goes to
// the excess and under depreciation block 040 it may be filed under.
class CBlk022DPlan : public CScheduleBlock, public ISruItemBlock
{
public:
    CBlk022DPlan();
    static const CScheduleMap& Map();
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    // The asset account's base account is 1110-1112. A missing account is
    // no building account (and a finding of the closing check).
    bool IsBuildingAccount() const;
    // The tax-form values of a building: acquisitions before and within the
    // fiscal year ("720", "721") and the last page's accumulated
    // depreciation before the year, the year's depreciation and the book
    // value ("725", "724", "726"); the number of codes, 0 for a trading
    // partnership, an account that is no building account, or a fiscal year
    // without its first day.
    int GetSruValues(std::vector<std::string>& codes, CNum0 values[5], int companyForm);
    // The tax transfer takes a plan of buildings only, with its tax-form values.
    bool PassesExportTest() const override { return IsBuildingAccount(); }
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const override;

protected:
    bool IsPlanSchedule() const override { return true; }
    int ImportList() const override { return CImportAnl::kBuildings; }
    std::vector<int> CheckedAccountOrder() const override
    {
        return {kSchedAccumAccount, kSchedCostAccount, kSchedCostOfYearAccount};
    }
};
