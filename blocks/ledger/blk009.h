#pragma once

#include "blocks/blk_data2.h"

inline constexpr int kBlk009Type = 10;

// "009", the cost of one project: materials used and work done, overheads
// on materials, on work and per hour, and the advances invoiced. It has no
// account; the asset, inventory and work-in-progress appendices read its
// figures and text by their type and cell.
class CBlk009 : public CBlkData2
{
public:
    static constexpr int kMaterialRows = 8, kWorkRows = 7, kAdvanceRows = 5;
    CBlk009();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void Clear() override;
    bool UsesAccountCell() const override { return false; }
    void GetReferenceValues(int requesterType, int key, CNum& a, CNum& b) override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    void GetReferenceText(int requesterType, int key, CBlkString& text) override;

    CNum& Number(int id);

private:
    void SumMaterials();
    void SumWork();
    void Overheads(int cellId, bool full);
    void Totals();

    CBlkString m_number, m_description;
    CBlkNum0E m_salesPrice, m_calcPrice;
    CBlkString m_materialText[kMaterialRows], m_workText[kWorkRows], m_advanceText[kAdvanceRows];
    CBlkNum2E m_quantity[kMaterialRows], m_materialPrice[kMaterialRows], m_materialSum[kMaterialRows];
    CBlkNum2E m_hours[kWorkRows], m_workPrice[kWorkRows], m_workSum[kWorkRows];
    CBlkNum2E m_offer[kAdvanceRows], m_invoiced[kAdvanceRows];
    CBlkDate m_advanceDate[kAdvanceRows];
    CBlkNum2E m_totals[20];
};
