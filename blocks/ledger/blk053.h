#pragma once

#include "blocks/ledger/cell_form.h"

inline constexpr int kBlk053Type = 67;

// "053", changes in equity of an economic association: five equity columns
// with one account each and a total column, the opening row from the
// previous year's balances, the year's movements as typed and the closing
// row; up to ten co-owners with their paid-in contribution and share in
// per cent.
class CBlk053 : public CCellFormBlock
{
public:
    static constexpr int kColumnAccounts[5] = {1000, 1010, 1020, 1030, 1040};
    static constexpr int kOpening[5] = {1060, 1070, 1080, 1090, 1100};
    static constexpr int kOwners = 10, kOwnerName = 1350, kContribution = 1380, kShare = 1400;
    static constexpr int kContributionTotal = 1650, kShareTotal = 1660;

    CBlk053();
    // Only the column account cells show their account.
    int ShowFocusAccount(int cellId) override;
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void Clear() override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
};
