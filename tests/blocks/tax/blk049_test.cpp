// The salary-debt reconciliation "049": the period's cost from the debts and
// the paid salaries, the cost accounts from the ledger, "Diff" between them,
// a full recalculation, the new closing and the stored record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk049.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// The dates are fixed, since no test here depends on the closing's year.
class CSalaryClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

using B = CBlk013440;

// The closing and the name lookup are global settings, installed for each test and removed again
// before the members they refer to are destroyed.
class Blk049Test : public ::testing::Test
{
protected:
    Blk049Test()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        // Accounts other than 7010 and 7210 get the name "Försäljning", so the lookup always has
        // an answer.
        SetLedgerFacts({nullptr, [](int account) { return account == 7010 ? "Löner till kollektivanställda"
                                                                           : account == 7210 ? "Löner till tjänstemän"
                                                                                             : "Försäljning"; },
                        nullptr, nullptr, nullptr});
        // The half krona on 7210 makes sure that öre are carried through the sums. The revenue
        // account 3010 has a credit balance and is therefore negative.
        ledger.balances = {{7010, CNum2(700000)}, {7210, CNum2(354000.5)}, {3010, CNum2(-2500)}};
    }
    ~Blk049Test() override
    {
        SetBlkClosingInfo(nullptr);
        SetLedgerFacts({});
    }
    B& Make()
    {
        const int index = blocks.CreateBlock(kBlk049Type, false, true);
        return *dynamic_cast<B*>(blocks.GetBlockData(kBlk049Type, index));
    }
    // As the window does: the typed text, then the recalculation its cell asks for.
    static void Type(B& block, int cellId, const char* text)
    {
        // ASSERT leaves only this helper when a cell refuses the text: the recalculation is
        // skipped, but the calling test goes on.
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(B& block, int id)
    {
        const CNum& n = block.Amount(id);
        // Two decimals and no thousands separator give texts such as "1010000.00". Invalid is
        // shown as "#" and empty as "", which keeps both apart from "0.00".
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // These are the common starting figures: 1 000 000 paid + 60 000 closing debt - 50 000 opening
    // debt gives a period cost of 1 010 000.
    B& Filled()
    {
        B& block = Make();
        Type(block, B::kOpeningDebt, "50000");
        Type(block, B::kClosingDebt, "60000");
        Type(block, B::kPaid1, "1000000");
        return block;
    }
    CSalaryClosing closing;
    CLedgerFake ledger;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk049Test, ThePeriodsCostFollowsEachEditThroughItsChain)
{
    B& block = Filled();
    EXPECT_EQ(V(block, B::kOpening), "50000.00");
    EXPECT_EQ(V(block, B::kPaid), "1000000.00");
    EXPECT_EQ(V(block, B::kClosing), "60000.00");
    EXPECT_EQ(V(block, B::kPeriodCost), "1010000.00");
    // Diff is the period's cost less the cost accounts, so without accounts it equals the whole
    // cost.
    EXPECT_EQ(V(block, B::kDiff), "1010000.00") << "no cost accounts yet";

    // Holiday-pay debts and a second declaration line with a deduction:
    // 1 000 000 + 30 000 - 5 000 + 60 000 + 25 000 - 50 000 - 20 000.
    Type(block, B::kOpeningHoliday, "20000");
    Type(block, B::kClosingHoliday, "25000");
    Type(block, B::kPaid2, "30000");
    Type(block, B::kPaid2Less, "5000");
    EXPECT_EQ(V(block, B::kPaid2Net), "25000.00");
    EXPECT_EQ(V(block, B::kPeriodCost), "1040000.00");

    // The cell is changed directly and not by an edit, so the recalculation has to be started by
    // hand from this cell. The invalid state then passes through the net amount to Diff.
    block.Amount(B::kPaid1Less).SetInvalidWithoutHook();
    block.RecalculateAfterEdit(B::kPaid1Less, true);
    EXPECT_EQ(V(block, B::kPaid1Net), "#");
    EXPECT_EQ(V(block, B::kDiff), "#") << "an invalid term spreads to Diff";
}

TEST_F(Blk049Test, CostAccountsFillTheirLinesAndDiffIsTheDisagreement)
{
    B& block = Filled();
    // Typing an account number fills in both the name and the ledger balance of its line.
    Type(block, B::kAccounts + 0, "7010");
    EXPECT_EQ(block.NameCell(0).GetText(), "Löner till kollektivanställda");
    EXPECT_EQ(V(block, B::kAmounts + 0), "700000.00");
    // Index 14 is the fifteenth line: 700 000 + 354 000.50 = 1 054 000.50.
    Type(block, B::kAccounts + 14, "7210");
    EXPECT_EQ(V(block, B::kAccountSum), "1054000.50") << "the fifteenth line counts";
    EXPECT_EQ(V(block, B::kAccountNet), "1054000.50") << "no small salaries";
    // The debts give 1 010 000, the accounts 1 054 000.50.
    EXPECT_EQ(V(block, B::kDiff), "-44000.50");

    // A typed amount takes the place of the ledger's balance. 700 000 + 310 000 equals the
    // period's cost, so Diff must be a real zero and not empty.
    Type(block, B::kAmounts + 14, "310000");
    EXPECT_EQ(V(block, B::kDiff), "0.00") << "agreeing figures leave nothing";

    Type(block, B::kNames + 0, "Egna löner");
    EXPECT_EQ(V(block, B::kDiff), "0.00") << "a name changes nothing";

    // A revenue account's balance has its sign changed.
    Type(block, B::kAccounts + 3, "3010");
    // The ledger holds -2 500 for this account, and the line shows it as a positive amount.
    EXPECT_EQ(V(block, B::kAmounts + 3), "2500.00");

    EXPECT_NE(block.Cells().Lookup(B::kSmallSalaries)->status, 0);
    EXPECT_NE(block.Cells().Lookup(B::kDiff)->status, 0);
}

TEST_F(Blk049Test, AFullRecalculationComputesEveryCell)
{
    B& block = Filled();
    Type(block, B::kAccounts + 0, "7010");
    // Stored results that no longer fit their terms, as after reading.
    block.Amount(B::kPeriodCost) = CNum2(1);
    block.Amount(B::kAccountSum) = CNum2(2);
    block.Amount(B::kDiff) = CNum2(3);
    // Diff has to be computed after the two sums it is built from. Taken from the old figures it
    // would be 1 - 2 = -1 instead of 1 010 000 - 700 000 = 310 000.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, B::kPeriodCost), "1010000.00");
    EXPECT_EQ(V(block, B::kAccountSum), "700000.00");
    EXPECT_EQ(V(block, B::kDiff), "310000.00");
}

TEST_F(Blk049Test, ANewClosingOpensWithLastYearsClosingDebts)
{
    B& block = Filled();
    Type(block, B::kClosingHoliday, "8000");
    Type(block, B::kAccounts + 0, "7010");
    // This typed amount must not survive the new closing; the balance set on the next line has to
    // replace it.
    Type(block, B::kAmounts + 0, "1");
    ledger.balances[7010] = CNum2(900000);
    // The closing debts must be moved to the opening cells before they are emptied, or last year's
    // figures would be lost.
    block.Clear();
    EXPECT_EQ(V(block, B::kOpeningDebt), "60000.00");
    EXPECT_EQ(V(block, B::kOpeningHoliday), "8000.00");
    for (int id : {B::kPaid1, B::kPaid2, B::kClosingDebt, B::kClosingHoliday})
        EXPECT_EQ(V(block, id), "") << id;
    EXPECT_EQ(block.AccountCell(0).GetValue(), 7010) << "the accounts stay";
    EXPECT_EQ(V(block, B::kAmounts + 0), "900000.00") << "read again from the new year";
    // Empty cells count as 0, which leaves only the opening debts: -60 000 - 8 000 = -68 000.
    // Taking off the 900 000 on the account gives a Diff of -968 000.
    EXPECT_EQ(V(block, B::kPeriodCost), "-68000.00");
    EXPECT_EQ(V(block, B::kDiff), "-968000.00");
}

TEST_F(Blk049Test, RecordRoundTripIsExact)
{
    B& block = Filled();
    Type(block, B::kAccounts + 0, "7010");
    // This line has a name but no account, so the name can only come back from the record and not
    // from the ledger.
    Type(block, B::kNames + 1, "Semesterlöner");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Without this environment variable the step is skipped. With it, the record is also saved to
    // the named file, one version byte followed by the same bytes that are read back below.
    if (const char* seed = std::getenv("TAMRELL_WRITE_SALARY_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<B*>(read.GetBlockData(kBlk049Type, 0));
    ASSERT_NE(again, nullptr);
    // The stored result is read back as 1 010 000 - 700 000, with no edit made in the new
    // collection.
    EXPECT_EQ(V(*again, B::kDiff), "310000.00");
    EXPECT_EQ(again->NameCell(1).GetText(), "Semesterlöner");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Equal bytes after a second writing show that reading neither drops nor changes any stored
    // field.
    EXPECT_EQ(second.Data(), out.Data());
}
