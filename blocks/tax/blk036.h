#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk036Type = 45;

// "036", the reversal of the old tax equalisation reserve over the
// assessments 1995-2001: from the reserves of the 1993 and 1994
// assessments and the 1993 tax deficit the base, its tax-free tenth and the
// taxable rest, the least reversal of each assessment (prefilled as what is
// reversed) and a summary of what is reversed and what remains. It stays
// for the closings that hold one.
class C036 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kFirst = 1010, kLast = 1380;
    // The item group of the layout left out everywhere: a foot line and a
    // button without a command.
    static constexpr int kUnusedGroup = 101;

    C036();
    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    int OnCellCommand(int /*cellId*/) override { return 1; }
    void Recalculate(int calcKey, int cellId) override;
    CNum2 GetReconcileAmount() const override { return CNum2(0); }
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int layoutId) override;

    CBlkNum0E& Amount(int id) { return m_cells[(id - kFirst) / 10]; }

private:
    std::array<CBlkNum0E, (kLast - kFirst) / 10 + 1> m_cells;
    bool m_bound = false;
};
