#pragma once

#include <array>

#include "blocks/blk_row_info.h"
#include "blocks/lists/list_block.h"

// Liquid funds against the ledger in four sections (cash, postal giro,
// cheque account, other banks): the listed accounts' balances, one row per
// account with the counted or stated amount, and the difference. Cash
// counts (010), postal giro (048) and cheque reconciliations (047) filed
// under the block fill the row they occupy.

inline constexpr int kBlk061Type = 72;

class CBlk061 : public CListBlock
{
public:
    struct SSection
    {
        std::vector<int> accounts; // the account cells
        std::vector<int> shown;    // the account number at the head of each row
        std::vector<int> texts;
        std::vector<int> amounts;
        int ledgerSum;
        int difference;
        int subBlockType; // 0: none
        int requestCell;  // what the sub-appendix is asked for
    };
    static const std::array<SSection, 4>& Sections();

    CBlk061();
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    // The account cells 10068-10077 show their account; other cells nothing.
    int ShowFocusAccount(int cellId) override;
    void Clear() override;
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    bool MayLinkChild(int childType, int childIndex, int childId) override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    void RemoveChildRow(int childType, int childIndex, int childId) override;

    CBlkRowInfo& Links(int section) { return m_links[static_cast<std::size_t>(section)]; }
    int AccountIn(int cell) const;

private:
    int SectionOfType(int type) const;
    std::array<CBlkRowInfo, 4> m_links;
};
