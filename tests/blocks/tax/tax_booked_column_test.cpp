// The booked column of the tax calculations: rows summed from the ledger
// with their balance filters and shown negated, the taxable result's row
// handed on as the ledger total, a changed account refetching only the rows
// that hold it, and fetches started from inside a fetch dropped.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "blocks/tax/tax_ledger.h"

namespace
{
// Row id of the taxable result. Its total goes to the second hook and is not written to a cell.
constexpr int kTaxable = 9;
// Each row is an id, the base accounts it sums and a balance filter: 0 takes every balance, 1
// debit balances and -1 credit balances. Rows 2 and 3 hold the same account, so a balance on 8810
// lands in one of them and leaves the other at 0.
constexpr STaxBookedRow kRows[] = {
    {1, "3000..3999", 0}, {2, "8810", 1}, {3, "8810", -1}, {kTaxable, "3000..8999", 0}, {4, "8910,8920", 0},
};

// Keeps invalid ("#") and empty ("") apart from a real 0, so a row that could not be fetched
// cannot pass as a zero balance.
std::string V(const CNum& n) { return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone); }

class TaxBookedColumnTest : public ::testing::Test
{
protected:
    TaxBookedColumnTest()
    {
        CTaxLedger facts;
        // Returns a copy of the map as it stands at the call, so a test can change the ledger
        // after the column is built and see the new balances at the next fetch.
        facts.baseBalances = [this] {
            ++refills;
            return ledger;
        };
        // The base account is the account without its last digit: 30105 gives 3010, 88101 gives
        // 8810 and 500 gives 50.
        facts.basesOfAccount = [](int account) { return std::make_pair(account / 10, 0); };
        facts.listen = [this](std::function<void(int)> changed) {
            listeners.push_back(std::move(changed));
            // The token is the listener's position counted from 1, which is why stopListening
            // subtracts one.
            return static_cast<int>(listeners.size());
        };
        // The slot is emptied, not erased, so the tokens of other listeners still point at their
        // own slots.
        facts.stopListening = [this](int token) { listeners[token - 1] = nullptr; };
        SetTaxLedger(std::move(facts));
    }
    // The installed functions capture this fixture, so they are replaced before its members are
    // destroyed.
    ~TaxBookedColumnTest() override { SetTaxLedger({}); }

    CTaxBookedColumn::SHooks Hooks()
    {
        // The map creates a cell the first time it is asked for. A row missing from it was
        // therefore never requested by the column, which is what the count of kTaxable relies on.
        return {[this](int cell) -> CNum& { return cells[cell]; },
                [this](const CNum0& total) {
                    totals.push_back(V(total));
                    if (onTaxable)
                        onTaxable();
                },
                [this] { ++fetched; }};
    }

    std::map<int, CNum2> ledger{{3000, CNum2(-500)}, {3010, CNum2(-200)}, {8810, CNum2(300)}, {8910, CNum2(50)}};
    std::map<int, CNum0E> cells;
    std::vector<std::string> totals;
    std::vector<std::function<void(int)>> listeners;
    std::function<void()> onTaxable;
    int fetched = 0;
    int refills = 0;
};
} // namespace

TEST_F(TaxBookedColumnTest, RowsShowTheirBalancesNegatedAndTheTaxableRowGetsTheLedgerTotal)
{
    // Building the column fetches nothing; it stays pending until the first fetch. The argument -1
    // asks for all rows.
    CTaxBookedColumn column(kRows, kTaxable, Hooks());
    EXPECT_TRUE(column.Pending());
    column.Fetch(-1);
    EXPECT_FALSE(column.Pending());
    EXPECT_EQ(V(cells[1]), "700");
    EXPECT_EQ(V(cells[2]), "-300") << "the debit balance of 8810";
    EXPECT_EQ(V(cells[3]), "0") << "8810 holds no credit balance";
    EXPECT_EQ(V(cells[4]), "-50");
    EXPECT_EQ(cells.count(kTaxable), 0u) << "the block writes the taxable result itself";
    // -500 - 200 + 300 + 50 = -350. The total keeps the ledger's sign, while the cells show theirs
    // turned: -700 becomes 700.
    EXPECT_EQ(totals, std::vector<std::string>{"-350"}) << "3000..8999 as booked, debit positive";
    EXPECT_EQ(fetched, 1);
}

TEST_F(TaxBookedColumnTest, AChangedAccountRefetchesOnlyTheRowsThatHoldIt)
{
    CTaxBookedColumn column(kRows, kTaxable, Hooks());
    column.StartListening();
    column.StartListening();
    ASSERT_EQ(listeners.size(), 1u) << "one listener however often it starts";
    column.Fetch(-1);
    ledger[3010] = CNum2(-1200);
    ledger[8810] = CNum2(-400);
    totals.clear();
    // 3010 lies in row 1 and in the taxable row, so two rows are refetched. Row 1 becomes 500 +
    // 1200 = 1700, and the total -500 - 1200 - 400 + 50 = -2050 already includes the new balance
    // of 8810.
    listeners[0](30105); // an account whose base account is 3010
    EXPECT_EQ(V(cells[1]), "1700");
    EXPECT_EQ(V(cells[2]), "-300") << "8810's rows wait for their own account";
    EXPECT_EQ(totals, std::vector<std::string>{"-2050"}) << "the ledger as it is now";
    // 8810 is now a credit of 400: the debit row falls to 0 and the credit row shows 400. With the
    // taxable row that makes three refetches.
    listeners[0](88101);
    EXPECT_EQ(V(cells[2]), "0");
    EXPECT_EQ(V(cells[3]), "400");
    EXPECT_EQ(fetched, 1 + 2 + 3) << "one whole fetch, then one per row refetched";
    listeners[0](500); // base 50: outside the base-account range
    EXPECT_EQ(fetched, 6);
}

TEST_F(TaxBookedColumnTest, AFetchFromInsideAFetchIsDropped)
{
    CTaxBookedColumn column(kRows, kTaxable, Hooks());
    // Runs from the total hook, in the middle of a fetch. If the nested calls were carried out,
    // each would reach this hook again and never end.
    onTaxable = [&] {
        EXPECT_TRUE(column.Fetching());
        column.Fetch(-1);
        column.RefreshFromAccount(3000);
    };
    column.Fetch(-1);
    // A single total shows that the nested requests were dropped and not queued for later.
    EXPECT_EQ(totals.size(), 1u);
    EXPECT_EQ(fetched, 1);
    EXPECT_FALSE(column.Fetching());
}

TEST_F(TaxBookedColumnTest, WithoutALedgerEveryRowIsInvalid)
{
    // Removes the ledger the fixture installed, so balances and listening are both unavailable
    // when the column starts.
    SetTaxLedger({});
    CTaxBookedColumn column(kRows, kTaxable, Hooks());
    column.StartListening();
    column.Fetch(-1);
    EXPECT_EQ(V(cells[1]), "#");
    EXPECT_EQ(V(cells[3]), "#");
    EXPECT_EQ(totals, std::vector<std::string>{"#"});
}

TEST_F(TaxBookedColumnTest, AColumnThatGoesStopsListening)
{
    {
        CTaxBookedColumn column(kRows, kTaxable, Hooks());
        column.StartListening();
        ASSERT_EQ(listeners.size(), 1u);
    }
    // The column's destructor handed back its token, which emptied the slot; a callback left there
    // would point at a destroyed column.
    EXPECT_FALSE(listeners[0]);
}

TEST(TaxableFromLedger, IncomePositiveLessAdjustmentsCutToTens)
{
    CNum0 invalid;
    invalid.SetInvalidWithoutHook();
    CNum0 empty;
    empty.SetEmpty();
    const CNum0 nonTaxable(-1000), nonDeductible(2345);
    // -(-100 000 - (-1 000) - 2 345) = 101 345
    EXPECT_EQ(V(TaxableFromLedger(CNum0(-100000), {&nonTaxable, &nonDeductible})), "101340");
    // 12345 is a debit, thus a loss of -12345, and the empty adjustment counts as 0. Cutting
    // toward zero gives -12340, where rounding down would give -12350.
    EXPECT_EQ(V(TaxableFromLedger(CNum0(12345), {&empty})), "-12340") << "a loss, toward zero";
    // One invalid adjustment makes the whole result invalid, even though the other amounts are
    // known.
    EXPECT_EQ(V(TaxableFromLedger(CNum0(-100000), {&nonTaxable, &invalid})), "#");
}
