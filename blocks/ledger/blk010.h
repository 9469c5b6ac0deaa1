#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk010Type = 11;

// "010", the count of a cash till at the closing date: notes and coins by
// denomination, the items not yet booked, the counted balance against the
// ledger balance of the cash account, and the certificate lines.
class CBlk010 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kCoinSum = 1180, kCounted = 1210, kLedger = 1220, kDifference = 1230, kDate = 1240,
                         kEstablished = 1250;
    static constexpr int kItems = 6;
    CBlk010();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    void GetReferenceText(int requesterType, int key, CBlkString& text) override;
    void SetAppendixNumber(const std::string& text) override;

    CNum& Number(int id);

private:
    void Sums();
    CBlkNum0E m_counts[10];
    CBlkNum2E m_amounts[10];
    CBlkString m_itemTexts[kItems];
    CBlkNum2E m_items[kItems];
    CBlkNum2E m_coinSum, m_counted, m_ledger, m_difference, m_established;
    CBlkDate m_date;
    CBlkString m_countedBy, m_certified;
};
