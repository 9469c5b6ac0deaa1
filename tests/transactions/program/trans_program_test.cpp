/*
 * Checks the transaction sections as a closing sees them: the lookup from a closing to its
 * sections, the change mark an action list sets, and the path from a voucher row to account
 * balances and the year's result. The fixture registers the account store and the sections on its
 * own closing, then fills the program-wide store with five accounts. Since that store outlives the
 * fixture, TearDown empties it again.
 */
#include "transactions/program/trans_program.h"

#include <gtest/gtest.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/actions/actions_section.h"
#include "transactions/vouchers/trans_section.h"

namespace
{
class TransProgramTest : public ::testing::Test
{
protected:
    // Registration comes first, since the accounts below go into the store that GetKontoHanterare
    // returns. The balances sum to zero: 45 000 - 90 000 + 45 000.
    void SetUp() override
    {
        RegisterKontoHanterare(closing);
        RegisterTransactionSections(closing);
        closing.SetOpen(true);
        closing.m_numberSeries = "A";
        closing.m_startNumber = 1;
        closing.m_yearEnd[0].Parse("2024-12-31");
        CKontoHanterare& store = GetKontoHanterare();
        for (auto [number, name, balance] : {std::tuple{1930, "Företagskonto", 45000}, std::tuple{2099, "Årets resultat", 0},
                                             std::tuple{3010, "Försäljning", -90000},
                                             std::tuple{5010, "Lokalhyra", 45000}, std::tuple{8999, "Årets resultat", 0}})
        {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = name;
            // Mapped to the base account of its own number, as a mapped chart is.
            konto->m_baskonto = number;
            // The two accounts with 0 keep their initial book balance, so a balance seen on them
            // later must come from a voucher.
            if (balance != 0)
                konto->m_bokfSaldo = CNum2(balance);
        }
    }
    // The accounts and the transaction sums hook are shared by the whole program; left in place
    // they would reach into the next test.
    void TearDown() override
    {
        GetKontoHanterare().DeleteAllKonton();
        SetKontoTransSums(nullptr);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
};

TEST_F(TransProgramTest, TheClosingFindsBothSectionsOfTheProgram)
{
    EXPECT_EQ(FindTransactionsSection(&closing), &GetTransactionsSection());
    EXPECT_EQ(FindActionsSection(&closing), &GetActionsSection());
    // Nothing was registered on this closing, so the lookup gives null, as it does for a null
    // closing.
    CBokfData other;
    EXPECT_EQ(FindTransactionsSection(&other), nullptr);
    EXPECT_EQ(FindActionsSection(nullptr), nullptr);

    // A change of an action list marks the closing changed.
    closing.SetModified(false);
    // The flag is cleared beforehand, so the mark can only come from adding the post and
    // notifying.
    auto post = std::make_unique<CAtgardPost>();
    post->text = "Stäm av kassan";
    GetActionsSection().General().AddPost(std::move(post));
    GetActionsSection().General().NotifyChanged();
    EXPECT_TRUE(closing.IsModified());
}

TEST_F(TransProgramTest, ClosingTransactionsReachTheAccountBalancesAndTheYearResult)
{
    CKontoHanterare& store = GetKontoHanterare();
    // 3010 -90 000 and 5010 45 000: a profit of 45 000, debit positive -45 000.
    CYearResultFacts facts = MakeYearResultFacts(store);
    EXPECT_EQ(facts.result, CNum2(-45000));
    EXPECT_EQ(facts.accountDigits, 4);

    // The result booked away: 8999 debit 45 000, 2099 credit 45 000.
    CTransHanterare& vouchers = GetTransactionsSection().ClosingTransactions();
    CTrans* trans = vouchers.NewTrans("A");
    trans->AddRow().account = 8999;
    trans->Rows()[0].debit = 45000;
    trans->AddRow().account = 2099;
    trans->Rows()[1].credit = 45000;
    // The rows were filled directly, so what is derived from them is renewed before reading: the
    // vouchers' balances, the kept sums, then the store's result.
    vouchers.RecalcAllBalances();
    vouchers.ForgetSums();
    store.InvalidateResultat();
    // Debit counts as plus and credit as minus: 8999 goes from 0 to 45 000, 2099 from 0 to -45
    // 000.
    EXPECT_EQ(store.GetSaldo(8999, false), CNum2(45000));
    EXPECT_EQ(store.GetSaldo(2099, false), CNum2(-45000));
    EXPECT_EQ(store.GetSaldo(1930, false), CNum2(45000)) << "untouched accounts keep their book balance";
    // -90 000 + 45 000 on the result accounts, plus the 45 000 now on 8999, makes 0.
    EXPECT_EQ(MakeYearResultFacts(store).result, CNum2(0)) << "nothing left to book";

    CKontoTransAccounts accounts(store);
    EXPECT_TRUE(accounts.IsKnownAccount(8999));
    EXPECT_FALSE(accounts.IsKnownAccount(8990));
    EXPECT_EQ(accounts.GetAccountName(3010), "Försäljning");
    EXPECT_EQ(accounts.GetBookBalance(8999), CNum2(0)) << "the book balance leaves the closing transactions out";
    // 4000 does not exist in the store and reads as zero.
    EXPECT_EQ(accounts.GetBookBalance(4000), CNum2(0));
}
}
