#pragma once

// Shared fakes of the payroll-tax tests: a closing with its dates, and the
// other appendices as the payroll-tax blocks read them (amounts and check
// boxes by cell id).

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_field.h"

class CPayrollClosing : public IBlkClosingInfo
{
public:
    CPayrollClosing(CPDate previousClosing, CPDate closingDate) : previous(previousClosing), closing(closingDate) {}
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closing; }
    CPDate GetPreviousClosingDate() const override { return previous; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate previous;
    CPDate closing;
};

class CFakeSourceBlock : public CBlkData2
{
public:
    explicit CFakeSourceBlock(int type) { SetType(type); }
    void Attach(CBlkCollection* collection, int index) override
    {
        for (int id : {1305, 1310, 1350, 1450, 1550, 1560, 1610, 1620, 1630, 1640, 1702, 1704, 1770, 1940, 1960, 3540, 3550,
                       3560, 3600, 3610, 3620, 3630, 3720, 4190, 1470, 1520, 1570, 1780, 1830, 1880, 1930, 2010, 2020, 2030, 2040, 3006,
                       3007, 3090, 3100, 3110, 3190, 4550, 4560, 4570, 4610, 4620, 4630, 4640, 6170, 6180, 6190, 6290})
        {
            auto& cell = cells[id];
            cell = std::make_unique<CBlkNum2E>();
            cell->Bind(*this, id, 0, 99999999);
            cell->SetEmpty();
        }
        // 124 keeps a check box where 118 keeps a wage sum.
        if (GetType() != 124)
        {
            cells[3005] = std::make_unique<CBlkNum2E>();
            cells[3005]->Bind(*this, 3005, 0, 99999999);
            cells[3005]->SetEmpty();
        }
        for (int id : {1005, 1040, 3005, 4015, 6082})
        {
            if (id == 3005 && GetType() != 124)
                continue;
            auto& flag = flags[id];
            flag = std::make_unique<CBlkBoolF>();
            flag->Bind(*this, id);
        }
        CBlkData2::Attach(collection, index);
    }
    CBlkNum2E& operator[](int id) { return *cells.at(id); }
    std::map<int, std::unique_ptr<CBlkNum2E>> cells;
    std::map<int, std::unique_ptr<CBlkBoolF>> flags;
};

inline std::unique_ptr<CBlkData> MakeFakeSource(int type) { return std::make_unique<CFakeSourceBlock>(type); }

// Writes a block section as a seed of the block-record fuzz target (a first
// byte of 13 picks version 280) when TAMRELL_WRITE_FUZZ_SEEDS names the
// seed folder.
inline void WriteRecordSeed(const std::vector<std::uint8_t>& section, const std::string& name)
{
    const char* folder = std::getenv("TAMRELL_WRITE_FUZZ_SEEDS");
    if (!folder)
        return;
    std::ofstream file(std::string(folder) + "/" + name, std::ios::binary);
    const char version = 13;
    file.write(&version, 1);
    file.write(reinterpret_cast<const char*>(section.data()), static_cast<std::streamsize>(section.size()));
}
