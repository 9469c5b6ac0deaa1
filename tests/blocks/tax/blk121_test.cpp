// The yield-tax appendix "121": the rates of the closing's years with their
// floors and additions, the share of a year, the bases and taxes of the
// pension funds and insurances, the liability's booking, the amount for the
// tax calculation (a fake 074), the tax-return fields and the record.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/tax_blocks.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// The year's start and end can be changed between blocks or under an existing one; rates, year
// share and tax-return fields all depend on them.
class CYieldClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return end; }
    CPDate GetPreviousClosingDate() const override { return start - 1; }
    CPDate GetFiscalYearStart() const override { return start; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate start{2025, 1, 1};
    CPDate end{2025, 12, 31};
};

using B = CBlk121;

// Sets up the program-wide state the appendix reads: closing, ledger facts, rates and message
// presenter. The presenter is declared before the scoped object that takes its address, so it is
// destroyed after it.
class Blk121Test : public ::testing::Test
{
protected:
    Blk121Test()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        // The callback reads form through this when it is called, so a test can change the form
        // after the facts are installed.
        SetLedgerFacts({nullptr, nullptr, [this] { return form; }, nullptr, nullptr});
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.SetReportFunc([](const std::string&) {});
        // The store is shared by the whole program, so rates left by other tests must go before
        // new ones are set.
        store.Clear();
        // Kind 3 below the floor from 2017, kind 4 0.49 %, kind 5 15 %,
        // kind 6 30 %.
        for (int year = 2014; year <= 2026; ++year)
        {
            // Rates are stored as fractions and shown as percentages: 0.004 is 0.40 %, which the
            // floor raises to 0.50 for years starting in 2017 or later.
            store.SetConstant(3, year, 0.004);
            store.SetConstant(4, year, 0.0049);
            store.SetConstant(5, year, 0.15);
            store.SetConstant(6, year, 0.30);
        }
        // Replaces the value the loop gave 2024. With one year standing out, a rate taken from the
        // wrong year shows up in the result.
        store.SetConstant(3, 2024, 0.0262);
        // Both accounts start at zero, so a computed liability has not been booked yet.
        ledger.balances = {{2944, CNum2(0)}, {7550, CNum2(0)}};
    }
    ~Blk121Test() override
    {
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetReportFunc(nullptr);
        SetBlkClosingInfo(nullptr);
        SetLedgerFacts({});
    }
    B& Make()
    {
        const int index = blocks.CreateBlock(kBlk121Type, false, true);
        auto& block = *dynamic_cast<B*>(blocks.GetBlockData(kBlk121Type, index));
        // Fetches the rates for the closing's dates, so these must be set before Make is called.
        block.RefreshHeaderCells();
        return block;
    }
    static void Type(B& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        // Follows the same path as an edit on screen. Taxes, liability and the amount passed on to
        // the 074 are brought up to date here.
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(const B& block, int id)
    {
        const CNum& n = block.Amount(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    CYieldClosing closing;
    CLedgerFake ledger;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    int form = 1;
};
} // namespace

TEST_F(Blk121Test, PensionFundsForTheShareOfAYear)
{
    // The basis is provision x rate x share of the year, cut to whole kronor and then to whole
    // hundreds. For 200 days: 5000 x 200 / 365 = 2739.7, then 2739, then 2700, and 15 % of that is
    // 405.
    const struct
    {
        CPDate start, end, dissolved;
        const char* basis;
        const char* tax;
    } cases[] = {
        // 1 000 000 x 0.50 % (raised from 0.40) for a full year; 15 % of it.
        {{2025, 1, 1}, {2025, 12, 31}, CPDate(EDateInit::Unset), "5000", "750"},
        // 200 days: 2 739.7 cut to 2 739, then to 2 700.
        {{2025, 1, 1}, {2025, 7, 19}, CPDate(EDateInit::Unset), "2700", "405"},
        // Dissolved on 31 March: 90 days, 1 232.9 gives 1 200; a date
        // outside the year is ignored.
        {{2025, 1, 1}, {2025, 12, 31}, CPDate(2025, 3, 31), "1200", "180"},
        {{2025, 1, 1}, {2025, 12, 31}, CPDate(2026, 3, 31), "5000", "750"},
    };
    for (const auto& c : cases)
    {
        closing.start = c.start;
        closing.end = c.end;
        B& block = Make();
        EXPECT_EQ(V(block, B::kProvisionRate), "0.50");
        EXPECT_EQ(V(block, B::kPensionTaxRate), "15.00");
        if (c.dissolved.HasValue())
        {
            // The date is put straight into its cell, so the block has to be told of the edit
            // afterwards. An unset date in the table means the fund was not dissolved.
            block.DateCell(B::kDissolved) = c.dissolved;
            block.RecalculateAfterEdit(B::kDissolved, true);
        }
        Type(block, B::kOpeningProvision, "1000000");
        EXPECT_EQ(V(block, B::kPensionBasis), c.basis);
        EXPECT_EQ(V(block, B::kPensionBasis2), c.basis);
        EXPECT_EQ(V(block, B::kPensionTax), c.tax);
        // Nothing else is entered, so the pension tax makes up the whole liability.
        EXPECT_EQ(V(block, B::kLiability), c.tax);
    }
}

TEST_F(Blk121Test, LeapYearsFloorsAndAdditions)
{
    const struct
    {
        CPDate start, end;
        double divisor;
    } years[] = {{{2024, 2, 1}, {2025, 1, 31}, 366}, {{2023, 3, 1}, {2024, 2, 29}, 366}, {{2022, 3, 1}, {2023, 2, 28}, 365}};
    for (const auto& y : years)
    {
        closing.start = y.start;
        closing.end = y.end;
        B& block = Make();
        // Both the first and the last day count, hence the + 1. In all three cases the share comes
        // to exactly 1.
        EXPECT_DOUBLE_EQ(block.YearFraction(), (y.end.GetDayNumber() - y.start.GetDayNumber() + 1) / y.divisor);
    }
    // A fiscal year starting in 2016 keeps its 0.40 %.
    closing.start = CPDate(2016, 1, 1);
    closing.end = CPDate(2016, 12, 31);
    EXPECT_EQ(V(Make(), B::kProvisionRate), "0.40");

    // The floor goes by the year the fiscal year starts in: a year starting
    // in 2017 or later has at least 0.50 %, also for the pension funds'
    // rate; a broken year starting in 2016 keeps 0.40 % though it ends in
    // 2017.
    const struct
    {
        CPDate start, end;
        const char* rate;
    } floors[] = {{{2017, 1, 1}, {2017, 12, 31}, "0.50"},
                  {{2017, 7, 1}, {2018, 6, 30}, "0.50"},
                  {{2016, 7, 1}, {2017, 6, 30}, "0.40"}};
    for (const auto& f : floors)
    {
        closing.start = f.start;
        closing.end = f.end;
        B& block = Make();
        EXPECT_EQ(V(block, B::kProvisionRate), f.rate) << f.start.ToText(2, '-');
        EXPECT_EQ(V(block, B::kFpRate), f.rate) << f.start.ToText(2, '-');
    }

    // From these cases, years ending in 2018 add 1.00 and the one ending in June 2017 adds 0.75,
    // both with a floor of 1.25: 0.10 + 1.00 = 1.10 becomes 1.25, and 0.49 + 0.75 = 1.24 does too.
    // The year ending in June 2016 is left unchanged.
    const struct
    {
        CPDate end;
        const char* rate;
        const char* adjusted;
    } additions[] = {{{2018, 12, 31}, "0.49", "1.49"}, {{2018, 12, 31}, "0.10", "1.25"},
                     {{2017, 6, 30}, "0.49", "1.25"},  {{2017, 6, 30}, "0.60", "1.35"},
                     {{2016, 6, 30}, "0.10", "0.10"}};
    for (const auto& a : additions)
    {
        CNum2 rate;
        ASSERT_TRUE(rate.Parse(a.rate, '.', kNumSepNone));
        EXPECT_EQ(B::AdjustCapitalInsuranceRate(rate, a.end).FormatText(0, '.', kNumSepNone), a.adjusted)
            << a.rate;
    }
}

TEST_F(Blk121Test, InsurancesAndTheirYear)
{
    // A fiscal year ending in June takes kind 3 of the year before (2024:
    // 2.62 %); kind 4 0.49 % + 1.00.
    closing.start = CPDate(2024, 7, 1);
    closing.end = CPDate(2025, 6, 30);
    B& block = Make();
    // Had the rate been taken from 2025, the stored 0.40 raised to 0.50 would stand here.
    EXPECT_EQ(V(block, B::kFpRate), "2.62");
    EXPECT_EQ(V(block, B::kKfRate), "1.49");
    EXPECT_EQ(V(block, B::kKfShare), "50") << "a new appendix counts half";
    Type(block, B::kKfValue, "100000");
    Type(block, B::kKfPremium1, "20000");
    Type(block, B::kKfPremium2, "10000");
    // The second premium counts by the share, here half: 100000 + 20000 + 10000 x 50 % = 125000.
    EXPECT_EQ(V(block, B::kKfCapital), "125000");
    // 125 000 x 1.49 % = 1 862.5, cut to 1 800; 30 % of it.
    EXPECT_EQ(V(block, B::kKfComputed), "1800");
    EXPECT_EQ(V(block, B::kKfBasis), "1800") << "an edited input copies the basis";
    EXPECT_EQ(V(block, B::kKfTax), "540");
    Type(block, B::kKfBasis, "2000");
    // The added amount is no input to the computed basis, so editing it must not copy 1800 over
    // the typed 2000. It still goes into the liability.
    Type(block, B::kAdded, "10");
    EXPECT_EQ(V(block, B::kKfBasis), "2000") << "a typed basis stays";
    EXPECT_EQ(V(block, B::kKfTax), "600");

    Type(block, B::kFpValue, "500000");
    EXPECT_EQ(V(block, B::kFpComputed), "13100") << "500 000 x 2.62 %";
    EXPECT_EQ(V(block, B::kFpBasis), "13100");
    // 15 % of 13100. No other foreign insurance is entered, so the foreign tax below is the same
    // amount.
    EXPECT_EQ(V(block, B::kFpTax), "1965");
    EXPECT_EQ(V(block, B::kForeignTax), "1965");
    EXPECT_EQ(V(block, B::kLiability), "2575") << "600 + 1 965 + 10";

    // The next year's rate is 0.50 %: the computed basis follows into the
    // typed one.
    closing.start = CPDate(2025, 7, 1);
    closing.end = CPDate(2026, 6, 30);
    // No cell is edited here; the new dates alone must bring in the rate of 2025, raised from 0.40
    // to 0.50. 500000 x 0.50 % = 2500 replaces the old 13100.
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, B::kFpBasis), "2500");

    // An invalid input makes the results invalid, never 0.
    block.Amount(B::kKfPremium1).SetInvalid();
    // The invalid premium goes through capital and basis to the tax, and from there into the
    // liability, although the foreign tax is still valid.
    block.RecalculateAfterEdit(B::kKfPremium1, true);
    EXPECT_EQ(V(block, B::kKfCapital), "#");
    EXPECT_EQ(V(block, B::kKfTax), "#");
    EXPECT_EQ(V(block, B::kLiability), "#");
}

TEST_F(Blk121Test, TheLiabilityIsBookedAndGoesToTheTaxCalculation)
{
    const int type074 = FindBlockTypeByCode("074");
    // The 074 is placed in the same collection before the appendix is edited, so that the
    // recalculation finds it and can hand over the tax.
    auto* calc = dynamic_cast<CBlk074*>(blocks.GetBlockData(type074, blocks.CreateBlock(type074, false, true)));
    ASSERT_NE(calc, nullptr);
    B& block = Make();
    EXPECT_EQ(block.AccountCell(B::kCreditAccount).GetValue(), 2944);
    EXPECT_EQ(block.AccountCell(B::kDebitAccount).GetValue(), 7550);
    EXPECT_EQ(block.Account().GetValue(), 2944) << "the header account is the liability's";
    Type(block, B::kOpeningProvision, "1000000");
    // Typing the provision was enough to carry the 750 over; nothing is called on the 074 itself.
    EXPECT_EQ(calc->Amount(CBlk074::kYieldTax).FormatText(0, '.', kNumSepNone), "750");

    BookingProposals out;
    // One proposal per account, the liability in credit first and the cost in debit second.
    // Amounts are positive, and the side tells the direction.
    ASSERT_EQ(block.CollectBookingProposals(out), 2);
    EXPECT_EQ(out[0].account, 2944);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 7550);
    EXPECT_EQ(out[1].side, kSideDebit);
    EXPECT_EQ(out[0].amount.FormatText(0, '.', kNumSepNone), "750.00");
    // A credit balance is negative in the ledger, so -750 matches the liability in full. No
    // proposal is left, even though 7550 still stands at zero.
    ledger.balances[2944] = CNum2(-750);
    out.clear();
    EXPECT_EQ(block.CollectBookingProposals(out), 0) << "already booked";
}

TEST_F(Blk121Test, TaxReturnFieldsByFormAndPeriod)
{
    // Both the form and the end of the year choose the codes. Form 3 has two fields for a year
    // ending in June 2017 and four for one ending in September.
    const struct
    {
        int form;
        CPDate end;
        std::vector<std::string> codes;
    } cases[] = {{3, {2017, 6, 30}, {"1.3", "1.4"}},
                 {3, {2017, 9, 30}, {"1.3a", "1.3b", "1.4a", "1.4b"}},
                 {2, {2017, 4, 30}, {"1.7", "1.8"}},
                 {2, {2025, 12, 31}, {"1.5a", "1.5b", "1.6a", "1.6b"}},
                 {1, {2025, 12, 31}, {"1.6a", "1.6b", "1.7a", "1.7b"}}};
    for (const auto& c : cases)
    {
        form = c.form;
        closing.start = CPDate(c.end.GetYear() - 1, c.end.GetMonth(), 1) ;
        closing.end = c.end;
        B& block = Make();
        // The four amounts are set directly and not recalculated, so the fields must report the
        // cells as they stand.
        block.Amount(B::kPensionBasis) = CNum0(5000);
        block.Amount(B::kFpBasis) = CNum0(300);
        block.Amount(B::kKfComputed) = CNum0(1800);
        block.Amount(B::kFkfBasis) = CNum0(900);
        const std::vector<STaxReturnField> fields = block.GetTaxReturnFields();
        // The loops below index the expected codes and amounts by field number, so a wrong count
        // has to stop the test here.
        ASSERT_EQ(fields.size(), c.codes.size());
        for (std::size_t k = 0; k < fields.size(); ++k)
            EXPECT_EQ(fields[k].fieldCode, c.codes[k]);
        // With two fields the first two amounts are added, 5000 + 300 = 5300, and the 1800 is not
        // reported. With four fields each amount has its own.
        const std::vector<std::string> amounts = fields.size() == 2
                                                     ? std::vector<std::string>{"5300.00", "900.00"}
                                                     : std::vector<std::string>{"5000.00", "300.00", "1800.00", "900.00"};
        for (std::size_t k = 0; k < fields.size(); ++k)
            EXPECT_EQ(fields[k].amount.FormatText(0, '.', kNumSepNone), amounts[k]) << fields[k].fieldCode;
    }
}

TEST_F(Blk121Test, RecordRoundTripAndOlderFilesGetTodaysRates)
{
    // Shortens the year to 200 days, so that a year share lost in reading would show as a basis of
    // 5000 and not 2700.
    closing.end = CPDate(2025, 7, 19);
    B& block = Make();
    Type(block, B::kOpeningProvision, "1000000");
    Type(block, B::kFkfValue, "40000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    {
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280));
    }
    auto* again = dynamic_cast<B*>(read.GetBlockData(kBlk121Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, B::kPensionBasis), "2700") << "the short year again";
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());

    // A file of version 279 had other rates: they are read again, then the
    // taxes follow.
    CConstantHandler::GetProgramStore().SetConstant(5, 2025, 0.20);
    CBlkCollection old;
    CBlkReader in(out.Data().data(), out.Size());
    // The same bytes are read as version 279. Entered values stay, but the rate is renewed: 2700 x
    // 20 % = 540.
    ASSERT_TRUE(old.ReadBlocks(in, 279));
    auto* older = dynamic_cast<B*>(old.GetBlockData(kBlk121Type, 0));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(V(*older, B::kPensionTaxRate), "20.00");
    EXPECT_EQ(V(*older, B::kPensionTax), "540");
}

// The rates of the shipped rates file (resources/procent.mal, generated from
// resources/tables/rates.tsv): 2024's average government borrowing rate
// 2.15 % is kind 3 of 2025, the yield taxes 15 % and 30 %; kind 3 of 2022
// is missing, so a fiscal year of 2022 shows "#", never 0.
TEST(Blk121Rates, ReadFromTheShippedRatesFile)
{
    // This test has no fixture, so it installs the closing and the store's functions itself and
    // must reset them at the end.
    RegisterTaxBlockClasses();
    CYieldClosing closing;
    SetBlkClosingInfo(&closing);
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    const std::string path = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/procent.mal";
    // Answers with the same file whatever number is asked for.
    store.SetPathFunc([path](int) { return path; });
    store.SetReportFunc([](const std::string&) {});
    // Drops rates still held from earlier tests, so that the expected ones have to come from the
    // file.
    store.Clear();
    {
        // The inner scope destroys the blocks before the store and the closing they use are reset.
        CBlkCollection blocks;
        auto& block = *dynamic_cast<CBlk121*>(blocks.GetBlockData(kBlk121Type, blocks.CreateBlock(kBlk121Type, false, true)));
        block.RefreshHeaderCells();
        const auto text = [&](int id) {
            const CNum& n = block.Amount(id);
            return n.IsInvalid() ? std::string("#") : n.FormatText(0, '.', kNumSepNone);
        };
        // 2.15 lies above the floor of 0.50 and is used as it is.
        EXPECT_EQ(text(CBlk121::kProvisionRate), "2.15");
        EXPECT_EQ(text(CBlk121::kPensionTaxRate), "15.00");
        EXPECT_EQ(text(CBlk121::kKfTaxRate), "30.00");

        closing.start = CPDate(2022, 1, 1);
        closing.end = CPDate(2022, 12, 31);
        // Moves the existing block to the year without a rate. The floor must not step in for a
        // missing rate, as 0.50 would look like a real one.
        block.RefreshHeaderCells();
        block.OnCellChanged(CBlk121::kOpeningProvision, "1000000", true);
        block.RecalculateAfterEdit(CBlk121::kOpeningProvision, true);
        EXPECT_EQ(text(CBlk121::kProvisionRate), "#");
        // The missing rate makes the basis invalid and, through the tax, the liability too, even
        // with a valid provision typed in.
        EXPECT_EQ(text(CBlk121::kPensionBasis), "#");
        EXPECT_EQ(text(CBlk121::kLiability), "#");

        // The closing check names the missing rate.
        CLedgerFake ledger;
        CCheckContextFake context(blocks, ledger);
        CCheckList list;
        block.AddClosingChecks(list, context);
        bool named = false;
        // Searches all the texts, so the test does not depend on how many checks the block adds or
        // in which order.
        for (int i = 0; i < list.GetSize(); ++i)
            named = named || list.GetAt(i)->GetText().find("Procentsatsen för året saknas") != std::string::npos;
        EXPECT_TRUE(named);
    }
    // The store outlives the test: its rates, path and report functions are all taken away so that
    // later tests start without them.
    store.Clear();
    store.SetPathFunc(nullptr);
    store.SetReportFunc(nullptr);
    SetBlkClosingInfo(nullptr);
}
