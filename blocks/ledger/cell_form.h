#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "blocks/blk_data2.h"

// The single-page equity appendices keep their cells in one table: account
// cells, texts and two-decimal amounts by id, registered (and stored) in the
// order of the table.
class CCellFormBlock : public CBlkData2
{
public:
    enum class EKind
    {
        Account, // 9999 at most, starts empty
        Text,
        Amount, // two decimals, starts empty
        Whole,  // whole units, starts empty
    };
    struct CSlot
    {
        int id;
        EKind kind;
        int count = 1; // ids id, id + 1, ...
        int step = 1;
    };

    void Attach(CBlkCollection* collection, int index) override;

    CNum& Amount(int id);
    CBlkLongE& Account(int id);
    CBlkString& Text(int id);
    // The account of a cell, 0 when it holds none.
    int AccountOf(int id);
    // The sum with the number rules (empty counts as 0, invalid spreads).
    CNum2 Sum(std::initializer_list<int> ids);
    void SetSum(int target, std::initializer_list<int> ids) { Amount(target) = Sum(ids); }

protected:
    // The table: the derived class's constructor hands it over.
    void DefineCells(std::vector<CSlot> slots);

private:
    std::vector<CSlot> m_slots;
    std::map<int, std::unique_ptr<CBlkLongE>> m_accounts;
    std::map<int, std::unique_ptr<CBlkString>> m_texts;
    std::map<int, std::unique_ptr<CBlkNum2E>> m_amounts;
    std::map<int, std::unique_ptr<CBlkNum0E>> m_wholes;
};
