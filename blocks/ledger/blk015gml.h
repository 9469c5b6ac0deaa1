#pragma once

#include <memory>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk015GmlType = 84;

// "015Gml", the old form of the tax cost appendix: typed result before tax,
// nine non-deductible cost rows and four non-taxable income rows from
// accounts, a loss deduction, the tax at a typed rate and the tax debt or
// claim (cell 1560), reconciled with the header account.
class CBlk015Gml : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kCostRows = 9;
    CBlk015Gml();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    // The header cell and the cells of a cost or income row show that account.
    int ShowFocusAccount(int cellId) override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;

    CNum& Amount(int id);

private:
    void FetchRow(int accountCell, int nameCell, int amountCell, bool positive);
    std::vector<std::unique_ptr<CBlkField>> m_fields;
};
