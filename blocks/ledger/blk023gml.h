#pragma once

#include "blocks/blk_data2.h"

inline constexpr int kBlk023GmlType = 87;
inline constexpr int kBlk024GmlType = 88;

// "023Gml", the old single-page inventory list without the lowest value,
// the sub-appendix of the old valuation "024GML", which reads its heading,
// number and the pair of totals.
class CBlk023Gml : public CBlkData2
{
public:
    static constexpr int kRows = 32;
    static constexpr int kCostTotal = 1610, kFairTotal = 1620;
    CBlk023Gml();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void Clear() override;
    void SetAppendixNumber(const std::string& text) override;
    void GetReferenceValues(int requesterType, int key, CNum& a, CNum& b) override;
    void GetReferenceText(int requesterType, int key, CBlkString& text) override;

    CNum& Number(int id);

private:
    CBlkString m_basis, m_texts[kRows], m_units[kRows];
    CBlkNum2E m_quantity[kRows], m_unitValue[kRows], m_cost[kRows], m_fair[kRows];
    CBlkNum2E m_costTotal, m_fairTotal;
};
