#pragma once

#include <array>

#include "blocks/blk_data2.h"

inline constexpr int kBlk068Type = 79;
inline constexpr int kBlk069Type = 80;

// "068" and "069", the older account lists: 37 lines of account, name or
// description and balance, with their sum. 068 keeps whole kronor and shows
// the results accounts 8000-8999 with their sign changed; 069 keeps two
// decimals. Not reconciled against an account.
template <class Num>
class CBlkOldAccountList : public CBlkData2
{
public:
    static constexpr int kLines = 37, kAccounts = 1000, kNames = 1100, kBalances = 1300, kSum = 1400;

    void Attach(CBlkCollection* collection, int index) override;
    bool UsesAccountCell() const override { return false; }
    // A changed account fetches its line; every recalculation sums.
    void Recalculate(int calcKey, int cellId) override;
    // A line's account, from any of its three cells.
    int ShowFocusAccount(int cellId) override
    {
        for (int base : {kAccounts, kNames, kBalances})
            if (cellId >= base && cellId < base + kLines)
                return AccountInCell(kAccounts + cellId - base);
        return 0;
    }
    void OnRowsShifted(int /*line*/, bool /*deleted*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    // A new closing fetches every account's name and balance again.
    void Clear() override;

    CBlkLongE& AccountCell(int line) { return m_accounts[line]; }
    CBlkString& NameCell(int line) { return m_names[line]; }
    Num& Balance(int line) { return m_balances[line]; }
    Num& Sum() { return m_sum; }

protected:
    virtual bool WholeKronor() const = 0;
    virtual int NameMax() const = 0;

private:
    void FetchLine(int line);

    std::array<CBlkLongE, kLines> m_accounts;
    std::array<CBlkString, kLines> m_names;
    std::array<Num, kLines> m_balances;
    Num m_sum;
};

class CBlk068 : public CBlkOldAccountList<CBlkNum0E>
{
public:
    CBlk068() { SetType(kBlk068Type); }

protected:
    bool WholeKronor() const override { return true; }
    int NameMax() const override { return 100; }
};

class CBlk069 : public CBlkOldAccountList<CBlkNum2E>
{
public:
    CBlk069() { SetType(kBlk069Type); }

protected:
    bool WholeKronor() const override { return false; }
    int NameMax() const override { return 30; }
};

extern template class CBlkOldAccountList<CBlkNum0E>;
extern template class CBlkOldAccountList<CBlkNum2E>;
