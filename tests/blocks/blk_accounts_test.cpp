// Balances of appendices with the sign rule, and the typed-account check.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "blocks/blk_accounts.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class CFakeAccounts : public IBlkAccounts
{
public:
    bool KontoExists(int account) const override { return balances.count(account) != 0; }
    CNum2 GetSaldo(int account) const override { return Balance(account); }
    CNum2 GetFgSaldo(int account) const override
    {
        const CNum2 now = Balance(account);
        return now.IsEmpty() ? now : CNum2(now.ToDouble() / 2);
    }
    CNum2 GetBokfSaldo(int account) const override { return Balance(account); }
    void RegisterKontoField(int type, int id, int cell, int account) override
    {
        links.push_back({type, id, cell, account});
    }
    int IsAssetSideRow(int rowId) const override
    {
        auto it = assetSide.find(rowId);
        return it == assetSide.end() ? -1 : it->second;
    }
    bool ChooseAccount(const std::string& search, std::string& account) override
    {
        searched = search;
        account = chosen;
        return !chosen.empty();
    }
    bool CreateAccount(const std::string&, std::string& account) override
    {
        account = chosen;
        return !chosen.empty();
    }
    int GetEffectiveBaseAccount(int account) const override
    {
        auto it = bases.find(account);
        return it == bases.end() ? 0 : it->second;
    }
    int GetCreditBaseAccount(int account) const override
    {
        auto it = creditBases.find(account);
        return it == creditBases.end() ? 0 : it->second;
    }
    CNum2 Balance(int account) const
    {
        auto it = balances.find(account);
        if (it == balances.end())
        {
            CNum2 empty;
            empty.SetEmpty();
            return empty;
        }
        return CNum2(it->second);
    }

    std::map<int, double> balances{{1510, 1000.0}, {3010, -5000.0}, {2440, -700.0}, {12345, 40.0}};
    std::map<int, int> bases;
    std::map<int, int> creditBases;
    std::map<int, int> assetSide{{47, 1}, {115, 0}};
    std::vector<std::array<int, 4>> links;
    std::string chosen;
    std::string searched;
};

class BlkAccountsTest : public ::testing::Test
{
protected:
    BlkAccountsTest() { SetBlkAccounts(&accounts); }
    ~BlkAccountsTest() override { SetBlkAccounts(nullptr); }
    CBlkData2& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        return *dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
    }
    static std::string Text(const CNum& n) { return n.FormatText(0, '.', kNumSepNone); }

    CFakeAccounts accounts;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};

TEST_F(BlkAccountsTest, SignRuleOfAppendixBalances)
{
    CBlkData2& main = Make(1);
    CBlkData2& sub = Make(4);
    sub.SetParent(1, main.GetIndex());
    // No linked row: balances keep their sign, revenue is negated.
    EXPECT_EQ(Text(sub.GetSaldo(1510)), "1000.00");
    EXPECT_EQ(Text(sub.GetSaldo(3010)), "5000.00");
    EXPECT_EQ(Text(sub.GetSaldo(12345)), "40.00"); // main account 1234
    EXPECT_EQ(Text(sub.GetSaldo(0)), "0.00");
    EXPECT_TRUE(sub.GetFgSaldo(4711).IsEmpty());
    // Linked to a row under a heading without the asset-side mark: negated.
    main.SetLinkedTemplateRow(115);
    EXPECT_EQ(Text(sub.GetSaldo(2440)), "700.00");
    EXPECT_EQ(Text(sub.GetSaldo(3010)), "5000.00"); // either reason negates, once
    main.SetLinkedTemplateRow(47);
    EXPECT_EQ(Text(sub.GetSaldo(2440)), "-700.00");
    main.SetLinkedTemplateRow(999); // a row in neither template
    EXPECT_EQ(Text(sub.GetSaldo(2440)), "-700.00");
}

// An account turns as its base account's accounts turn: one numbered
// outside 3000-3999 but mapped into it (an SIE file's "9999 Obs-konto" mapped
// to 3108) is negated with the sales, one numbered inside but mapped outside
// is not; an account with a credit base account turns by that one while its
// balance is a credit; an unmapped account counts by its own number.
TEST_F(BlkAccountsTest, TheBaseAccountDecidesTheSign)
{
    accounts.balances.insert({{9999, 11120.0}, {9998, -300.0}, {9997, 300.0}, {3990, 250.0}, {3740, -80.0}});
    accounts.bases = {{9999, 3108}, {9998, 1510}, {9997, 1510}, {3990, 1510}, {30101, 3010}};
    accounts.creditBases = {{9998, 3010}, {9997, 3010}};
    accounts.balances[30101] = -60.0;
    CBlkData2& main = Make(1);
    main.SetLinkedTemplateRow(47); // asset side: only the sales accounts turn
    struct SCase
    {
        int account;
        const char* now;
        const char* previous;
    };
    for (const SCase& c : {SCase{9999, "-11120.00", "-5560.00"}, SCase{9998, "300.00", "150.00"},
                           SCase{9997, "300.00", "150.00"}, SCase{3990, "250.00", "125.00"},
                           SCase{3740, "80.00", "40.00"}, SCase{30101, "60.00", "30.00"}})
    {
        EXPECT_EQ(Text(main.GetSaldo(c.account)), c.now) << c.account;
        EXPECT_EQ(Text(main.GetFgSaldo(c.account)), c.previous) << c.account;
        EXPECT_EQ(Text(main.GetBokfSaldo(c.account)), c.now) << c.account;
    }
}

TEST_F(BlkAccountsTest, BalanceCellsFollowTheAccountCell)
{
    CBlkData2& block = Make(4);
    block.OnCellChanged(60, "1510", true);
    EXPECT_EQ(Text(block.Balance()), "1000.00");
    EXPECT_EQ(Text(block.PreviousBalance()), "500.00");
    block.OnCellChanged(60, "4711", true);
    EXPECT_TRUE(block.Balance().IsEmpty());
}

TEST_F(BlkAccountsTest, TypedAccountsAreChecked)
{
    CBlkData2& block = Make(4);
    // An existing account and an empty cell register without a question.
    block.OnCellChanged(60, "1510", true);
    EXPECT_TRUE(block.CheckAccountCell(60));
    block.OnCellChanged(60, "", true);
    EXPECT_TRUE(block.CheckAccountCell(60));
    EXPECT_TRUE(presenter.boxes.empty());

    // A missing account, "Nej": the cell is emptied, the link has account 0.
    block.OnCellChanged(60, "1999", true);
    presenter.answers = {2};
    EXPECT_TRUE(block.CheckAccountCell(60));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Konto '1999' finns inte. Vill du välja/skapa ett konto i kontoplanen?");
    EXPECT_EQ(block.GetCellText(60), "");

    // "Ja" and a chosen account of more than nine characters: nine kept.
    block.OnCellChanged(60, "1999", true);
    presenter.answers = {1};
    accounts.chosen = "1930123456";
    EXPECT_TRUE(block.CheckAccountCell(60));
    EXPECT_EQ(accounts.searched, "1999");
    EXPECT_EQ(block.GetCellText(60), "193012345");
    ASSERT_EQ(accounts.links.size(), 4u);
    EXPECT_EQ(accounts.links[0][3], 1510);
    EXPECT_EQ(accounts.links[1][3], 0);
    EXPECT_EQ(accounts.links[2][3], 0);
    EXPECT_EQ(accounts.links[3][3], 193012345);
    EXPECT_EQ(accounts.links[3][0], 4);
    EXPECT_EQ(accounts.links[3][2], 60);
}
} // namespace
