/*
 * Checks which closing entries the list blocks propose, and how many closing checks they raise,
 * when their totals differ from the account balances. A test sets up a CListClosing with accounts
 * in the global store, adds blocks to a collection and types amounts through SetAmount.
 * ExpectProposals then compares the proposed entries, while ChecksOf counts the checks through
 * CListRuleContext, which reads the same store and collection. The closing has to come before the
 * accounts and blocks, since its constructor clears the store and registers the block classes.
 */
#include <gtest/gtest.h>

#include <map>

#include "blocks/blk_collection.h"
#include "blocks/checks/blk_checked_block.h"
#include "check/check.h"
#include "tests/blocks/lists/list_test_support.h"

namespace
{
// Account 0 leaves the account field as CreateBlock left it, for blocks that have no account or
// that name their accounts in cells of their own. The returned reference must survive later
// additions: the test with two blocks still uses the first after creating the second.
template <class T>
T& Add(CBlkCollection& collection, int type, int account)
{
    const int index = collection.CreateBlock(type, false, true);
    auto* block = dynamic_cast<T*>(collection.GetBlockData(type, index));
    EXPECT_NE(block, nullptr);
    if (account != 0)
        block->Account().SetValue(account);
    return *block;
}

// Passes the changed cell on to Recalculate, because the tests read dependent totals, such as
// cells 1220 and 1230, straight after the call.
void SetAmount(CListBlock& block, int cell, const char* value)
{
    block.Num(cell) = Amount(value);
    block.Recalculate(0, cell);
}

struct SEntry
{
    int account;
    const char* amount;
    int side;
};

// Compares the entries in order, so a block that proposes two accounts must give them in the
// listed sequence. Amounts are compared as text, which also fixes the sign and the decimals. The
// size checks come first and leave this helper on a mismatch, so the loop cannot index past the
// end of out. An empty list means that nothing may be proposed.
void ExpectProposals(CBlkData2& block, std::vector<SEntry> expected)
{
    BookingProposals out;
    const int n = block.CollectBookingProposals(out);
    ASSERT_EQ(n, static_cast<int>(expected.size()));
    ASSERT_EQ(out.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(out[i].account, expected[i].account) << i;
        EXPECT_EQ(Text(out[i].amount), expected[i].amount) << i;
        EXPECT_EQ(out[i].side, expected[i].side) << i;
    }
}

// The closing around the blocks as the closing check sees it.
class CListRuleContext : public IAppendixRuleContext
{
public:
    explicit CListRuleContext(CBlkCollection& collection) : m_collection(collection) {}
    bool AccountExists(int account) const override { return CListClosing::Store().KontoExists(account); }
    CNum2 GetBalance(int account) const override { return CListClosing::Store().GetSaldo(account, false); }
    int GetBlockCount(int type) const override { return m_collection.GetBlockCount(type); }
    // Wraps a block on first request and hands out the same wrapper afterwards. The map owns the
    // wrappers, so a returned pointer is valid as long as this context lives. An entry that is
    // absent or is no CBlkData2 gives null and leaves no slot in the map.
    const ICheckedBlock* GetBlock(int type, int index) const override
    {
        auto* block = dynamic_cast<CBlkData2*>(m_collection.GetBlockData(type, index));
        if (!block)
            return nullptr;
        auto& slot = m_checked[{type, index}];
        if (!slot)
            slot = std::make_unique<CBlkCheckedBlock>(*block, "Bilaga");
        return slot.get();
    }
    std::vector<const ICheckedBlock*> GetTreeBlocks() const override { return {}; }
    int GetCompanyForm() const override { return 1; }
    // Fixed to 2024, the default year of CListClosing. The VAT test runs a closing for 2031 and
    // still gets this date.
    CPDateEx GetFiscalYearStart() const override { return CPDateEx(CPDate(2024, 1, 1)); }
    bool IsBrokenFiscalYear() const override { return false; }
    // Returning the base number itself is enough because the tests here map every account to its
    // own number.
    int FindAccountByBaseAccount(int base) const override { return base; }

private:
    CBlkCollection& m_collection;
    // Keyed by block type and index; mutable because the const GetBlock fills it on demand.
    mutable std::map<std::pair<int, int>, std::unique_ptr<CBlkCheckedBlock>> m_checked;
};

// Builds a new context for each call, so no wrapper from an earlier state of the blocks is reused
// when a test changes an amount and counts again.
int ChecksOf(CBlkData2& block, CBlkCollection& collection)
{
    CListRuleContext context(collection);
    CCheckList list;
    block.AddClosingChecks(list, context);
    return list.GetSize();
}
} // namespace

TEST(ListProposals, TheLedgerDifferenceOfTheStatementTotal)
{
    CListClosing closing;
    closing.AddAccount(1930, 1930, "1200.00");
    CBlkCollection collection;
    CBlk003& bank = Add<CBlk003>(collection, list_type::k003, 1930);
    SetAmount(bank, 1200, "1000.00");
    SetAmount(bank, 1201, "234.56");
    // 1000.00 + 234.56 = 1234.56. Against the ledger's 1200.00 that leaves 34.56 to debit.
    EXPECT_EQ(Text(bank.GetReconcileAmount()), "1234.56");
    ExpectProposals(bank, {{1930, "34.56", kSideDebit}});
    // The difference warning, the account being there.
    EXPECT_EQ(ChecksOf(bank, collection), 1);

    SetAmount(bank, 1201, "200.00");
    ExpectProposals(bank, {});
    EXPECT_EQ(ChecksOf(bank, collection), 0);
}

TEST(ListProposals, BlocksOnOneAccountAreReconciledTogetherAndProposeOnce)
{
    CListClosing closing;
    closing.AddAccount(1930, 1930, "1200.00");
    CBlkCollection collection;
    CBlk003& first = Add<CBlk003>(collection, list_type::k003, 1930);
    CBlk003& second = Add<CBlk003>(collection, list_type::k003, 1930);
    // Together 500 + 700 meet the balance of 1200, although neither block does so alone.
    SetAmount(first, 1200, "500.00");
    SetAmount(second, 1200, "700.00");
    ExpectProposals(first, {});
    ExpectProposals(second, {});

    // 500 + 500 against 1 200: the combined difference, by the first only.
    SetAmount(second, 1200, "500.00");
    ExpectProposals(first, {{1930, "-200.00", kSideCredit}});
    ExpectProposals(second, {});
    EXPECT_EQ(ChecksOf(first, collection), 1);
    EXPECT_EQ(ChecksOf(second, collection), 0);
}

TEST(ListProposals, AMissingAccountProposesNothingAndIsReported)
{
    CListClosing closing;
    CBlkCollection collection;
    CBlk003& bank = Add<CBlk003>(collection, list_type::k003, 0);
    SetAmount(bank, 1200, "100.00");
    // Without an account there is no balance to compare with, so the 100.00 gives no entry, but
    // the closing check still has one thing to report.
    ExpectProposals(bank, {});
    EXPECT_EQ(ChecksOf(bank, collection), 1);
    // 029 and the forms stand for nothing.
    CBlk029& bills = Add<CBlk029>(collection, list_type::k029, 0);
    SetAmount(bills, 1400, "100.00");
    EXPECT_EQ(Text(bills.GetReconcileAmount()), "0.00");
    ExpectProposals(bills, {});
    EXPECT_EQ(ChecksOf(bills, collection), 0);
}

TEST(ListProposals, MembersReconciledByTheirOwnTotal)
{
    CListClosing closing;
    closing.AddAccount(1810, 1810, "1000.00");
    closing.AddAccount(2350, 2350, "-5000.00");
    closing.AddAccount(1680, 1680, "0.00");
    CBlkCollection collection;
    CBlk004& shares = Add<CBlk004>(collection, list_type::k004, 1810);
    SetAmount(shares, 1500, "1200");
    // 1200 in the block less 1000 in the ledger gives 200 to debit.
    ExpectProposals(shares, {{1810, "200.00", kSideDebit}});

    // Loans: the long-term part, in the credit sign of a liability.
    CBlk030& loans = Add<CBlk030>(collection, list_type::k030, 2350);
    SetAmount(loans, 1300, "1000.00");
    SetAmount(loans, 1380, "4000.00");
    SetAmount(loans, 1415, "2000.00");
    // The total matches 4000 + 2000; the 1000 in cell 1300 does not add to it. As a liability it
    // stands as -6000 against the ledger's -5000, which leaves -1000 to credit.
    EXPECT_EQ(Text(loans.GetReconcileAmount()), "6000.00");
    ExpectProposals(loans, {{2350, "-1000.00", kSideCredit}});

    // 039's amount is the sum of its lines.
    CBlk039& other = Add<CBlk039>(collection, list_type::k039, 1680);
    SetAmount(other, 1200, "30.00");
    SetAmount(other, 1201, "20.00");
    ExpectProposals(other, {{1680, "50.00", kSideDebit}});
    // A proposal does not have to come with a check: this block proposes 50.00 and still raises
    // none.
    EXPECT_EQ(ChecksOf(other, collection), 0);
}

TEST(ListProposals, SupplierLedgerDifferenceAndProposalAgree)
{
    CListClosing closing;
    closing.AddAccount(2440, 2440, "-10000.00");
    CBlkCollection collection;
    CBlk013422& payables = Add<CBlk013422>(collection, list_type::k043, 2440);
    // No cell has been typed yet, so this call is what brings the ledger balance into cell 1000
    // before it is read.
    payables.Recalculate(0, 0);
    // The credit balance of the payables account as the ledger lists it.
    EXPECT_EQ(Text(payables.Num(1000)), "10000.00");
    SetAmount(payables, 1010, "10000.00");
    EXPECT_EQ(Text(payables.Num(1230)), "0.00");
    ExpectProposals(payables, {});

    SetAmount(payables, 1010, "-10000.00");
    // Cell 1230 is the ledger balance less the sub-ledger total: 10000 - (-10000) = 20000. The
    // wrong sign in the sub-ledger thus doubles the difference instead of cancelling it.
    EXPECT_EQ(Text(payables.Num(1230)), "20000.00");
    ExpectProposals(payables, {{2440, "20000.00", kSideDebit}});

    // Invoices count into the sub-ledger total; a ticked invoice changes nothing.
    SetAmount(payables, 1010, "9000.00");
    SetAmount(payables, 1120, "600.00");
    SetAmount(payables, 1121, "400.00");
    // 9000 + 600 + 400 = 10000, equal to cell 1000, so the difference returns to zero.
    EXPECT_EQ(Text(payables.Num(1220)), "10000.00");
    EXPECT_EQ(Text(payables.Num(1230)), "0.00");
}

TEST(ListProposals, CustomerLedgerOnADebitAccount)
{
    CListClosing closing;
    closing.AddAccount(1510, 1510, "10000.00");
    CBlkCollection collection;
    CBlk042& receivables = Add<CBlk042>(collection, list_type::k042, 1510);
    receivables.Recalculate(0, 0);
    EXPECT_EQ(Text(receivables.Num(1000)), "10000.00");
    EXPECT_EQ(Text(receivables.Num(1220)), "0.00");
    EXPECT_EQ(Text(receivables.Num(1230)), "10000.00");
    SetAmount(receivables, 1010, "9000.00");
    SetAmount(receivables, 1120, "-250.00");
    // 9000 - 250 = 8750. The entry is the sub-ledger total less the balance, 8750 - 10000 = -1250,
    // while cell 1230 counts the other way round.
    EXPECT_EQ(Text(receivables.Num(1220)), "8750.00");
    ExpectProposals(receivables, {{1510, "-1250.00", kSideCredit}});
    // A typed ledger balance changes the difference at once.
    SetAmount(receivables, 1000, "8750.00");
    EXPECT_EQ(Text(receivables.Num(1230)), "0.00");
}

TEST(ListProposals, DoubtfulReceivablesBookTheWriteDownOnTwoAccounts)
{
    CListClosing closing;
    closing.AddAccount(1519, 1519, "-600.00");
    closing.AddAccount(6352, 6352, "0.00");
    CBlkCollection collection;
    CBlk012& doubtful = Add<CBlk012>(collection, list_type::k012, 0);
    // This block names its two accounts in cells of its own, so Add was given 0 and both are set
    // here.
    dynamic_cast<CBlkLong*>(doubtful.Field(CBlk012::kBalanceAccountCell))->SetValue(1519);
    dynamic_cast<CBlkLong*>(doubtful.Field(CBlk012::kCostAccountCell))->SetValue(6352);
    SetAmount(doubtful, 1800, "1000.00");
    // The write-down of 1000 less the 600 already on 1519 leaves 400. Both amounts are positive
    // and only the side tells them apart, unlike the one-account blocks, where a credit carries a
    // minus sign.
    ExpectProposals(doubtful, {{1519, "400.00", kSideCredit}, {6352, "400.00", kSideDebit}});
    EXPECT_EQ(ChecksOf(doubtful, collection), 1);

    // AddAccount on an existing number replaces its balance. The write-down is then booked in full
    // and nothing remains to propose.
    closing.AddAccount(1519, 1519, "-1000.00");
    ExpectProposals(doubtful, {});
    EXPECT_EQ(ChecksOf(doubtful, collection), 0);

    // A missing cost account is reported and the difference is not checked.
    dynamic_cast<CBlkLong*>(doubtful.Field(CBlk012::kCostAccountCell))->SetValue(6999);
    // The count was 0 just before, so this one check comes from account 6999 not being in the
    // store.
    EXPECT_EQ(ChecksOf(doubtful, collection), 1);
}

TEST(ListProposals, AMissingVatRateIsListedByTheCheck)
{
    // No rate is stored for 2031. The list is built here instead of through ChecksOf because the
    // text of the check is needed, not just the count.
    CListClosing closing(2031, std::nullopt);
    CBlkCollection collection;
    CBlk011& bills = Add<CBlk011>(collection, list_type::k011, 0);
    CListRuleContext context(collection);
    CCheckList list;
    bills.AddClosingChecks(list, context);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_NE(list.GetAt(0)->GetText().find("2031"), std::string::npos) << list.GetAt(0)->GetText();
}
