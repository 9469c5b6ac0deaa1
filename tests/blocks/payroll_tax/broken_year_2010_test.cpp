// Block "119": the 2010 broken-year form with the yield taxes: workers'
// premiums of both calendar-year parts, the accrued Fora estimate, the tax
// base with rows A and B, the yield taxes and the debt that holds both, the
// version-104 fix-up and the declaration item the roll-over keeps for the
// 2011 form.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021nb_2010.h"
#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
class BrokenYear2010Test : public ::testing::Test
{
protected:
    using Form = CBlk021NB_2010;
    BrokenYear2010Test()
    {
        RegisterPayrollTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~BrokenYear2010Test() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    Form& Make(CBlkCollection& in)
    {
        return *dynamic_cast<Form*>(in.GetBlockData(kBlk021NB2010Type, in.CreateBlock(119, false, true)));
    }
    static void Type(CPayrollTaxBlock& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string V(const CPayrollTaxBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }

    // 2010-07-01 to 2011-06-30: part 1 at the rates of 2010, part 2 of 2011.
    CPayrollClosing closing{CPDate(2010, 6, 30), CPDate(2011, 6, 30)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(BrokenYear2010Test, PremiumsOfBothPartsTheEstimateAndTheTaxes)
{
    Form& block = Make(blocks);
    EXPECT_EQ(block.Text(3120).GetText(), "2010-07-01 - 2010-12-31");
    EXPECT_EQ(block.Text(3220).GetText(), "2011-01-01 - 2011-06-30");
    EXPECT_EQ(block.Int(3590).GetValue(), 6);
    EXPECT_EQ(block.Int(3710).GetValue(), 6);
    EXPECT_EQ(V(block, 3135), "4.1");
    EXPECT_EQ(V(block, 3240), "4.3");
    EXPECT_EQ(V(block, 3480), "4.3000") << "the estimate takes part 2's rate";
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {3130, "100000"}, {3230, "100000"}, {3370, "10001"}, {2120, "1000000"}, {2190, "500000"},
             {2250, "100"}, {2260, "1000"}})
        Type(block, cell, text);
    const std::pair<int, const char*> expected[] = {
        // 4.1 % and 4.3 % of 100 000; the estimate 4.3 % of 10 001 = 430.04
        // rounded, and the premium waiver 0.12 % of it = 12.
        {3140, "4100"}, {3250, "4300"}, {3360, "8400"}, {3490, "430"}, {3530, "12"}, {3540, "442"},
        {1020, "8400"}, {1040, "442"},
        // 1 000 000 x 3.1 % (kind 3 of 2010) x 365 / 365, in hundreds; 15 % of it.
        {2150, "31000"}, {2180, "4650"},
        // 500 000 x 3.1 % = 15 500; 27 % of it = 4 185.
        {2210, "15500"}, {2220, "15500"}, {2240, "4185"},
        // The debt holds both yield taxes: 4 185 + 100 - 1 000 + 4 650.
        {2270, "7935"}, {2295, "7935"},
        // 8 400 less the opening-balance deduction 1 000 000 x 3.1 % x 85 % = 26 350.
        {1170, "26350"}, {1210, "-17950"}, {1220, "442"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;
}

TEST_F(BrokenYear2010Test, OldFilesJoinTheAdjustmentAndTheKeptItemReachesThe2011Form)
{
    Form& block = Make(blocks);
    Type(block, 3340, "500");
    block.Num(3210) = CNum0(200);
    Type(block, 3370, "100000"); // the estimate 4 300 forms row B
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    {
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 104));
        auto* again = dynamic_cast<Form*>(read.GetBlockData(119, 0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(V(*again, 3340), "700");
        EXPECT_EQ(V(*again, 3210), "");
    }
    const std::string item = V(block, 1310);
    ASSERT_FALSE(item.empty());
    block.Clear();
    EXPECT_EQ(V(block, Form::kPreviousDeclarationItem), item);
    auto& newer = *dynamic_cast<CBlk021NB_2011*>(blocks.GetBlockData(123, blocks.CreateBlock(123, false, true)));
    EXPECT_EQ(V(newer, 1340), item);
}
