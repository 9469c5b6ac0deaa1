#pragma once

#include <map>
#include <memory>
#include <vector>

#include "blocks/blk_data2_multi.h"
#include "blocks/blk_field.h"

// The page ids of a per-asset depreciation schedule. The three schedules
// share their single cells and differ in the ids of some row columns and
// in the number of rows.
struct CScheduleMap
{
    int rows = 27;
    bool dateIsText = false; // the acquisition date as typed text (15)
    int date = 1050, description = 1080, cost = 1150, basis = 1250, period = 1280, before = 1350, year = 1450,
        through = 1550, book = 1650;
    int costTotal = 1750, basisTotal = 1755, beforeTotal = 1770, yearTotal = 1780, throughTotal = 1790,
        bookTotal = 1800;
    // Further stored cells of a schedule: row columns kept but not computed
    // and single cells that old files used.
    std::vector<int> extraColumns; // whole-krona columns
    std::vector<int> extraAmounts; // whole-krona single cells
    bool oldPeriodCell = false;    // 1020, two decimals
    bool noteCell = false;         // 3000, text 200
};

// Single cells of every schedule page.
inline constexpr int kSchedHeadingText = 1015, kSchedCostAccount = 1025, kSchedAccumAccount = 1030,
                     kSchedCostOfYearAccount = 1040, kSchedUnitYears = 1035, kSchedUnitMonths = 15000,
                     kSchedUnitPercent = 1045, kSchedUnlock = 1036, kSchedUnlockLabel = 1037,
                     kSchedImportMark = 16000, kSchedImportNote = 16010, kSchedLabel = 15001, kSchedOldPeriod = 1020,
                     kSchedNote = 3000;
inline constexpr int kSchedPeriodHeader[4] = {1047, 2000, 2002, 2004};

class CSchedulePage : public CBlkVariabler
{
public:
    CSchedulePage(CBlkData2Multi& block, const CScheduleMap& map);
    void RegisterCells(int page) override;
    void InitPage(int page) override;
    void CarryFrom(CBlkVariabler& previous) override;
    void ClearPage(int page) override;

    CNum& Num(int local);
    CBlkString& Text(int local);
    CBlkBoolF& Flag(int local);
    CBlkLongE& Account(int local);
    CBlkDate& Date(int row);
    CNum& At(int column, int row) { return Num(column + row); }
    // The acquisition date of a row whatever form the schedule keeps it in.
    CPDate AcquisitionDate(int row);
    const CScheduleMap& Map() const { return m_map; }
    int PageIndex() const { return m_page; }

private:
    template <class T>
    T& Add(int local)
    {
        auto field = std::make_unique<T>();
        T& ref = *field;
        m_fields[local] = std::move(field);
        return ref;
    }
    void Bind(int page, int local, int max);

    const CScheduleMap& m_map;
    std::map<int, std::unique_ptr<CBlkField>> m_fields;
    int m_page = 0;
};
