#pragma once

// Shared fakes of this family's tests: the ledger's accounts, the closing
// check's view of the blocks, amounts from text.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_accounts.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/checks/blk_checked_block.h"
#include "check/appendix_rules.h"
#include "check/check.h"

// Balances after closing transactions and of the year before, by account.
class CLedgerFake : public IBlkAccounts
{
public:
    CLedgerFake() { SetBlkAccounts(this); }
    ~CLedgerFake() override { SetBlkAccounts(nullptr); }
    bool KontoExists(int account) const override { return balances.count(account) != 0; }
    CNum2 GetSaldo(int account) const override { return Find(balances, account); }
    CNum2 GetFgSaldo(int account) const override { return Find(previous, account); }
    CNum2 GetBokfSaldo(int account) const override { return Find(balances, account); }
    void RegisterKontoField(int, int, int, int) override {}
    int IsAssetSideRow(int) const override { return -1; }
    bool ChooseAccount(const std::string&, std::string&) override { return false; }
    bool CreateAccount(const std::string&, std::string&) override { return false; }
    // A chart where every account stands for its own main number unless
    // mapped otherwise.
    int GetEffectiveBaseAccount(int account) const override
    {
        if (!KontoExists(account))
            return 0;
        if (const auto it = bases.find(account); it != bases.end())
            return it->second;
        while (account >= 10000)
            account /= 10;
        return account;
    }
    int GetCreditBaseAccount(int account) const override
    {
        const auto it = creditBases.find(account);
        return it == creditBases.end() ? 0 : it->second;
    }

    std::map<int, CNum2> balances;
    std::map<int, CNum2> previous;
    std::map<int, int> bases;
    std::map<int, int> creditBases;

private:
    static CNum2 Find(const std::map<int, CNum2>& map, int account)
    {
        const auto it = map.find(account);
        return it == map.end() ? CNum2(0) : it->second;
    }
};

// The closing check's view of a collection: every block of it, the ledger
// of the fake.
class CCheckContextFake : public IAppendixRuleContext
{
public:
    CCheckContextFake(CBlkCollection& blocks, const CLedgerFake& ledger) : m_blocks(blocks), m_ledger(ledger) {}
    bool AccountExists(int account) const override { return m_ledger.KontoExists(account); }
    CNum2 GetBalance(int account) const override { return m_ledger.GetSaldo(account); }
    int GetBlockCount(int type) const override { return m_blocks.GetBlockCount(type); }
    const ICheckedBlock* GetBlock(int type, int index) const override
    {
        auto* block = dynamic_cast<CBlkData2*>(m_blocks.GetBlockData(type, index));
        if (!block)
            return nullptr;
        m_checked.push_back(std::make_unique<CBlkCheckedBlock>(*block, block->GetCode()));
        return m_checked.back().get();
    }
    std::vector<const ICheckedBlock*> GetTreeBlocks() const override { return {}; }
    int GetCompanyForm() const override { return companyForm; }
    CPDateEx GetFiscalYearStart() const override { return CPDateEx(2025, 1, 1); }
    bool IsBrokenFiscalYear() const override { return false; }
    int FindAccountByBaseAccount(int base) const override { return base; }
    int companyForm = 1;

private:
    CBlkCollection& m_blocks;
    const CLedgerFake& m_ledger;
    mutable std::vector<std::unique_ptr<CBlkCheckedBlock>> m_checked;
};

// "1234.50" as a two-decimal amount; "" empty.
inline CNum2 Kr(const char* text)
{
    CNum2 value;
    if (*text == 0)
        value.SetEmpty();
    else
        value.Parse(text, '.', kNumSepNone);
    return value;
}

inline std::string T(const CNum& n) { return n.FormatText(0, '.', kNumSepNone); }

// The codes of a check list's findings (those of a group in a chain), in order.
inline std::vector<int> CheckCodes(const CCheckList& list)
{
    std::vector<int> codes;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            codes.push_back(f->GetCheckCode());
    return codes;
}
