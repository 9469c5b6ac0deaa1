#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_data2.h"

inline constexpr int kBlk035Type = 44;

// "035", the breakdown of equity: restricted equity (share capital,
// reserve fund, revaluation reserve, other restricted equity) and
// unrestricted equity (free funds, retained earnings, the year's result),
// each group up to three account rows (two for the result) with the
// account's name and balance, a group sum and the three totals. "Hämta
// konton" fills the empty account cells from the base-account mapping. A row
// whose amount differs from the ledger is a booking proposal.
class CBlk035 : public CBlkData2
{
public:
    static constexpr int kFetchButton = 990;
    static constexpr int kShareSum = 1170, kRestricted = 1720, kUnrestricted = 1730, kEquity = 1740;
    struct CRow
    {
        int account, name, amount;
    };
    struct CGroup
    {
        std::vector<CRow> rows;
        int sum;
        std::vector<int> bases; // the base accounts "Hämta konton" takes, in order
    };
    // The groups in the order of the page; restricted equity first.
    static const std::vector<CGroup>& Groups();

    CBlk035();
    // A cell of an account row shows the row's account; sums nothing.
    int ShowFocusAccount(int cellId) override;
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void Clear() override;
    // After reading, the sums only: an amount typed over a balance is kept
    // (a full recalculation would put the balance back).
    void UpgradeAfterRead(int flag) override;

    CNum& Amount(int id);
    CBlkLongE& Account(int id);
    CBlkString& Name(int id);
    // The balance as the page shows it: credit balances of equity positive.
    CNum2 AppendixBalance(int account);

private:
    void RefreshRow(const CRow& row);
    void Sum();
    // "Hämta konton": fills the empty account cells group by group; the
    // accounts that found no free cell are answered.
    std::vector<int> FetchAccounts();

    std::map<int, std::unique_ptr<CBlkLongE>> m_accounts;
    std::map<int, std::unique_ptr<CBlkString>> m_names;
    std::map<int, std::unique_ptr<CBlkNum2E>> m_amounts;
    std::map<int, std::unique_ptr<CBlkNum0E>> m_shares;
};
