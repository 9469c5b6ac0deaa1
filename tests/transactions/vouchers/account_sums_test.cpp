#include <gtest/gtest.h>

#include "transactions/vouchers/account_sums.h"
#include "transactions/vouchers/trans_hanterare.h"

namespace
{
void AddRow(CTrans* trans, int account, double debit, double credit, int kind = CTransRad::kOrdinary)
{
    CTransRad& row = trans->AddRow();
    row.account = account;
    if (debit != 0)
        row.debit = debit;
    if (credit != 0)
        row.credit = credit;
    row.kind = kind;
}
} // namespace

// An edit of the closing transactions announces exactly the accounts whose
// sums it moved: a new voucher, a changed amount, a removed voucher, and a
// removed row, but not an account whose rows were only moved around.
TEST(AccountSums, AnEditMovesOnlyTheAccountsWhoseSumsChanged)
{
    CTransHanterare store(false);
    CTrans* first = store.NewTrans("A");
    AddRow(first, 1930, 0, 500);
    AddRow(first, 6110, 500, 0);
    const CAccountSums start = SumsByAccount(store);
    EXPECT_EQ(start.at(1930), (std::pair<std::int64_t, std::int64_t>{0, CNum2(500).GetRaw()}));
    EXPECT_TRUE(ChangedAccounts(start, start).empty());

    CTrans* second = store.NewTrans("A");
    AddRow(second, 2440, 0, 200);
    AddRow(second, 6110, 200, 0);
    AddRow(second, 8999, 0, 0);                          // an empty row moves nothing
    AddRow(second, 1510, 300, 0, CTransRad::kRemoved);   // a removed row is never summed
    const CAccountSums booked = SumsByAccount(store);
    EXPECT_EQ(ChangedAccounts(start, booked), (std::vector<int>{2440, 6110}));

    first->Rows()[0].credit = 450;
    first->Rows()[1].debit = 450;
    EXPECT_EQ(ChangedAccounts(booked, SumsByAccount(store)), (std::vector<int>{1930, 6110}));

    const CAccountSums beforeDelete = SumsByAccount(store);
    ASSERT_TRUE(store.DeleteTrans(store.GetDisplayIndexOf(second), false));
    EXPECT_EQ(ChangedAccounts(beforeDelete, SumsByAccount(store)), (std::vector<int>{2440, 6110}));
}

// A voucher counts on an account with what it leaves there: a row reversed
// and booked again in the same voucher (the sale of a computer booked, taken
// back and booked anew) is one credit, not a debit and two credits; other
// vouchers keep their own side, and removed rows count for nothing.
TEST(AccountSums, NetVoucherSumsNetEachVoucherBeforeTakingItsSide)
{
    CTransHanterare store(false);
    CTrans* purchase = store.NewTrans("A");
    AddRow(purchase, 1220, 20000, 0);
    AddRow(purchase, 1930, 0, 20000);
    CTrans* sale = store.NewTrans("A");
    AddRow(sale, 1220, 0, 15333);
    AddRow(sale, 1220, 15333, 0);
    AddRow(sale, 1229, 8437, 0);
    AddRow(sale, 1229, 0, 8437);
    AddRow(sale, 1220, 0, 15333);
    AddRow(sale, 1229, 8437, 0);
    AddRow(sale, 1220, 999, 0, CTransRad::kRemoved);
    AddRow(sale, 1930, 6896, 0);
    CTrans* depreciation = store.NewTrans("A");
    AddRow(depreciation, 1229, 0, 16252);
    AddRow(depreciation, 7832, 16252, 0);
    CTrans* reversedOnly = store.NewTrans("A");
    AddRow(reversedOnly, 1220, 500, 0);
    AddRow(reversedOnly, 1220, 0, 500);

    using Sums = std::pair<std::int64_t, std::int64_t>;
    const auto raw = [](double amount) { return CNum2(amount).GetRaw(); };
    EXPECT_EQ(NetVoucherSums(store, 1220), (Sums{raw(20000), raw(15333)}));
    EXPECT_EQ(NetVoucherSums(store, 1229), (Sums{raw(8437), raw(16252)}));
    EXPECT_EQ(NetVoucherSums(store, 1930), (Sums{raw(6896), raw(20000)}));
    EXPECT_EQ(NetVoucherSums(store, 1510), (Sums{0, 0}));
    // The gross sums stay as they were: the ledger shows every row.
    EXPECT_EQ(SumsByAccount(store).at(1220), (Sums{raw(20000 + 15333 + 500), raw(15333 * 2 + 500)}));
}
