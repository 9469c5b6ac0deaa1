// Block "139": one or two calendar-year periods of the ITP page, the tax
// base with its split and the tax account, the transfer from the Fora
// appendix, the monthly premium list and its stored text, the hand-over of
// the tax to the tax appendix after the closing is read, and the roll-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/blk_021nh_2025.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/payroll_tax/pension_tax_hooks.h"
#include "blocks/standard_list.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"

namespace
{
// The tax calculation 074 as far as the payroll-tax block reaches it.
class CFakeTaxBlock : public CBlkData2, public IPensionTaxReceiver
{
public:
    CFakeTaxBlock() { SetType(93); }
    void TakePensionTaxAmount(int senderType, const CNum& amount, bool) override
    {
        // An amount without a value is logged as -1, which keeps it apart from a real zero.
        received.push_back({senderType, amount.IsValue() ? amount.ToInt() : -1});
    }
    std::vector<std::pair<int, int>> received;
};
std::unique_ptr<CBlkData> MakeFakeTax(int) { return std::make_unique<CFakeTaxBlock>(); }

// Replaces the month dialog: it ignores its input, returns a fixed list whose amounts 100 and 2
// 500 add up to the total 2 600, and answers true as if the user had accepted.
bool EditMonths(const std::string&, const CPDate&, const CPDate&, std::string& text, CNum0E& total)
{
    text = "\t100\t\t2500";
    total = CNum0(2600);
    return true;
}

// Uses the real form 139 with fakes for the older form, the Fora appendix and the tax appendix.
// The form takes its period and carried item when it is created, so `closing` and the older form
// come first.
class CalendarYear2025Test : public ::testing::Test
{
protected:
    using Form = CBlk021NH_2025;
    CalendarYear2025Test()
    {
        RegisterPayrollTaxBlockClasses();
        // The registration above includes the real 122, so this fake has to be added after it to
        // take effect.
        fake122 = std::make_unique<CScopedBlockFactory>(122, &MakeFakeSource);
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        for (int account : {7533, 2514, 7532, 2943})
            ledger.balances[account] = CNum2(0);
        // Overrides the zero set by the loop. The credit balance -8 000 appears as 8 000 in 1500,
        // and the proposal test needs it to tell booked tax from tax still to book.
        ledger.balances[2514] = CNum2(-8000);
        ledger.previous[2514] = CNum2(-8000);
    }
    ~CalendarYear2025Test() override
    {
        SetBlkClosingInfo(nullptr);
        // The editor is a global hook that one test sets; without this reset it would stay in
        // place for the tests that follow.
        SetMonthPremiumEditor(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    Form& Make()
    {
        const int index = blocks.CreateBlock(kBlk021NH2025Type, false, true);
        return *dynamic_cast<Form*>(blocks.GetBlockData(kBlk021NH2025Type, index));
    }
    CFakeSourceBlock& Source(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        return *dynamic_cast<CFakeSourceBlock*>(blocks.GetBlockData(type, index));
    }
    static void Type(Form& block, int cellId, const char* text)
    {
        ASSERT_TRUE(block.OnCellChanged(cellId, text, true)) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string V(const Form& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // Common starting point for several tests. The base is 10 000 + 2 000 + 500 + 300 + 4 000 + 19
    // 000 + 1 000 - 1 827 = 34 973, so a change to an amount here moves the expected values in
    // each test that calls it.
    Form& Filled()
    {
        Form& block = Make();
        Type(block, 1020, "10000");
        Type(block, 1021, "2000");
        Type(block, 1030, "500");
        Type(block, 1040, "300");
        Type(block, 1060, "4000");
        Type(block, 1130, "100000"); // x 2.15 % x 85 %: 1 827.5, cut
        Type(block, 5120, "20000");
        Type(block, 5380, "-1000");
        return block;
    }

    CPayrollClosing closing{CPDate(2024, 12, 31), CPDate(2025, 12, 31)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    CScopedBlockFactory fake138{138, &MakeFakeSource};
    // The 2011 form stands in as a fake: registered after the real classes.
    std::unique_ptr<CScopedBlockFactory> fake122;
    CScopedBlockFactory fake074{93, &MakeFakeTax};
};
} // namespace

TEST_F(CalendarYear2025Test, PeriodsOfCalendarAndBrokenYears)
{
    Form& block = Make();
    EXPECT_EQ(block.Text(1000).GetText(), "2025-01-01 - 2025-12-31");
    EXPECT_EQ(block.Text(5130).GetText(), "2025-01-01 - 2025-12-31");
    EXPECT_EQ(block.Text(5250).GetText(), "");
    EXPECT_EQ(block.Int(5150).GetValue(), 12);
    // For a calendar year the second period is empty, not zero, and its group of cells is hidden.
    EXPECT_EQ(block.Int(5270).GetState(), VALUESTATE_EMPTY);
    EXPECT_TRUE(block.IsSectionHidden(Form::kSecondPeriodGroup));
    EXPECT_EQ(V(block, 1150), "85");
    EXPECT_EQ(V(block, 1140), "2.15") << "the average government borrowing rate of 2024";
    EXPECT_EQ(V(block, 1230), "24.26");
    EXPECT_EQ(block.Long(1260).GetValue(), 2514);
    EXPECT_EQ(block.Long(1541).GetValue(), 2514);

    // A separate collection, because the form already in `blocks` was made for the calendar year.
    CBlkCollection broken;
    closing.previous = CPDate(2024, 6, 30);
    closing.closing = CPDate(2025, 6, 30);
    auto& other = *dynamic_cast<Form*>(broken.GetBlockData(kBlk021NH2025Type, broken.CreateBlock(139, false, true)));
    EXPECT_EQ(other.Text(5130).GetText(), "2024-07-01 - 2024-12-31");
    EXPECT_EQ(other.Text(5250).GetText(), "2025-01-01 - 2025-06-30");
    EXPECT_EQ(other.Int(5150).GetValue(), 6);
    EXPECT_EQ(other.Int(5270).GetValue(), 6);
    EXPECT_FALSE(other.IsSectionHidden(Form::kSecondPeriodGroup));
    // The two halves are 184 and 181 days, together 365, so the share stays at the full 85
    // although the year crosses a new year.
    EXPECT_EQ(V(other, 1150), "85") << "365 days over a 365-day year";
}

TEST_F(CalendarYear2025Test, TaxBaseSplitTaxAndTaxAccount)
{
    Form& block = Filled();
    // Part B is 500 + 300 + 1 000 = 1 800, which leaves 33 173 for part A. At 24.26 % the whole
    // gives 8 484 and part A 8 047. 1300 is the rest, 437, although 1 800 x 24.26 % = 436.68 would
    // be cut to 436.
    const std::pair<int, const char*> expected[] = {
        {5370, "20000"}, {5390, "19000"}, {1055, "1000"}, {1050, "19000"}, {1170, "1827"}, {1200, "34973"},
        {1210, "33173"}, {1220, "1800"},  {1240, "8484"}, {1270, "8047"},  {1300, "437"},  {1310, "437"},
        {1320, "437"},   {1321, ""},      {1500, "8000"}, {1510, "8047"},  {1520, "16047"}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(V(block, id), value) << id;
    // The carried item 500 is larger than this year's 437, so the difference 63 moves from 1320 to
    // 1321 and 1320 becomes empty.
    Type(block, 1305, "500");
    EXPECT_EQ(V(block, 1320), "");
    EXPECT_EQ(V(block, 1321), "63");

    BookingProposals out;
    // Fatal, since the lines below index the proposals.
    ASSERT_EQ(block.CollectBookingProposals(out), 4);
    EXPECT_EQ(out[0].account, 2514);
    EXPECT_EQ(out[0].amount.ToInt(), 8047) << "16 047 less the 8 000 booked";
    EXPECT_EQ(out[2].account, 2943);
    // The proposal holds this year's whole item, 437, and not the difference of 63 from the
    // carried one.
    EXPECT_EQ(out[2].amount.ToInt(), 437);

    EXPECT_EQ(block.GetTaxReturnFields(1).codes.at(0), "1.4");
    EXPECT_EQ(block.GetTaxReturnFields(1).amounts.at(0).ToInt(), 33173);

    // The seed of the record fuzz target: this block alone, with a month text.
    block.SetMonthText("\t100\t\t2500");
    CBlkWriter seed;
    ASSERT_TRUE(blocks.WriteBlocks(seed));
    WriteRecordSeed(seed.Data(), "payroll_139_v280.bin");
}

// Hand-computed at 24,26 %: part A 1 108 849 gives 269 006,77, part B
// 493 825 gives 119 801,94, the whole 1 602 674 gives 388 808,71. Each cut
// on its own the parts would give 388 807; they add up to the printed sum.
TEST_F(CalendarYear2025Test, PartsAddUpToTheSum)
{
    Form& block = Make();
    // Nothing is typed in 1130, so no yield is deducted and the base is just these two amounts.
    Type(block, 1020, "1108849");
    Type(block, 1030, "493825");
    EXPECT_EQ(V(block, 1230), "24.26");
    EXPECT_EQ(V(block, 1240), "388808");
    EXPECT_EQ(V(block, 1270), "269006");
    EXPECT_EQ(V(block, 1300), "119802");
}

TEST_F(CalendarYear2025Test, TransferFromTheForaAppendix)
{
    struct SCase
    {
        bool paid1, paid3;
        const char *row1, *row3, *row4;
    };
    // S1 = 100 + 200 + 30 = 330 (page 1), S2 = 40 + 5 = 45 (page 3).
    const SCase cases[] = {{true, false, "330", "", "45"}, {true, true, "375", "", ""}, {false, false, "", "330", "45"}};
    for (const SCase& c : cases)
    {
        CBlkCollection fresh;
        const int index = fresh.CreateBlock(138, false, true);
        auto& fora = *dynamic_cast<CFakeSourceBlock*>(fresh.GetBlockData(138, index));
        fora[1470] = CNum2(100);
        fora[1520] = CNum2(200);
        fora[1930] = CNum2(30);
        fora[4550] = CNum2(40);
        fora[4640] = CNum2(5);
        fora.flags.at(1040)->SetValue(c.paid1);
        fora.flags.at(4015)->SetValue(c.paid3);
        auto& block = *dynamic_cast<Form*>(fresh.GetBlockData(139, fresh.CreateBlock(139, false, true)));
        // Written straight into the cell as a marker, so that a transfer which cleared or filled
        // row 2 would be noticed.
        block.Num(1021) = CNum0(7);
        block.OnCellCommand(Form::kTransferButton);
        EXPECT_EQ(V(block, 1020), c.row1) << c.paid1 << c.paid3;
        EXPECT_EQ(V(block, 1030), c.row3) << c.paid1 << c.paid3;
        EXPECT_EQ(V(block, 1040), c.row4) << c.paid1 << c.paid3;
        EXPECT_EQ(V(block, 1021), "7") << "row 2 is never touched";
    }
    Form& block = Make();
    block.OnCellCommand(Form::kTransferButton);
    // Exactly one box also proves that the three transfers in the loop raised none. The appendices
    // made there belong to other collections, so `blocks` has none at this point.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("Du har inte skapat bilagan", 0), 0u);
    Source(138);
    Source(138);
    block.OnCellCommand(Form::kTransferButton);
    EXPECT_EQ(presenter.boxes.back().text.rfind("Du har mer än en", 0), 0u);
}

TEST_F(CalendarYear2025Test, CarriedItemFromTheSingleOlderForm)
{
    CFakeSourceBlock& older = Source(122);
    older[1310] = CNum2(1234.5);
    // 1 234.5 is rounded up to whole kronor, not cut to 1 234.
    EXPECT_EQ(V(Make(), 1305), "1235");
    Source(122);
    EXPECT_EQ(V(Make(), 1305), "") << "two 2011 forms: nothing is guessed";
}

TEST_F(CalendarYear2025Test, MonthListAndTaxHandOverSurviveTheRecord)
{
    SetMonthPremiumEditor(&EditMonths);
    // The receiver must exist before the form is filled, or there would be nothing to hand the tax
    // to.
    blocks.CreateBlock(93, false, true);
    Form& block = Filled();
    block.OnCellCommand(Form::kMonthButton);
    EXPECT_EQ(block.MonthText(), "\t100\t\t2500");
    EXPECT_EQ(V(block, 1021), "2600");
    auto* tax = dynamic_cast<CFakeTaxBlock*>(blocks.GetBlockData(93, 0));
    ASSERT_FALSE(tax->received.empty());
    // The list's 2 600 replaces the 2 000 typed in 1021, so part A grows from 33 173 to 33 773,
    // and 24.26 % of that is 8 193. The last entry is compared because earlier recalculations may
    // have sent other amounts.
    EXPECT_EQ(tax->received.back(), std::make_pair(139, 8193)) << "the tax on base A with row 2's 2 600";

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    {
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280));
        auto* again = dynamic_cast<Form*>(read.GetBlockData(139, 0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->MonthText(), "\t100\t\t2500");
        // Only the read amount reaches the tax appendix, once it is read.
        auto* readTax = dynamic_cast<CFakeTaxBlock*>(read.GetBlockData(93, 0));
        // Without this check the loop below would pass on an empty log.
        ASSERT_FALSE(readTax->received.empty());
        for (const auto& got : readTax->received)
            EXPECT_EQ(got, std::make_pair(139, 8193));
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        EXPECT_EQ(second.Data(), out.Data());
    }
    {
        // Before 264 the record had no month text.
        CBlkCollection read;
        // The same bytes are now read as an older version: the read must succeed and leave the
        // month text empty, although the text is in the data.
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 263));
        EXPECT_EQ(dynamic_cast<Form*>(read.GetBlockData(139, 0))->MonthText(), "");
    }
    // A length past the record's end fails the open.
    std::vector<std::uint8_t> bad = out.Data();
    // The text serves as a landmark, since its length is stored in the two bytes just before it.
    // The real length is 10; the bytes FF 7F mean more than 32 000 in either byte order, far
    // beyond the data.
    const std::string text = "\t100\t\t2500";
    const auto at = std::search(bad.begin(), bad.end(), text.begin(), text.end());
    // Stops here if the text is not found, as stepping back from the end would change two
    // unrelated bytes.
    ASSERT_NE(at, bad.end());
    *(at - 2) = 0xFF;
    *(at - 1) = 0x7F;
    CBlkCollection read;
    CBlkReader in(bad.data(), bad.size());
    EXPECT_FALSE(read.ReadBlocks(in, 280));
}

TEST_F(CalendarYear2025Test, ClearCarriesTheNegativeBaseAndTheItem)
{
    Form& block = Filled();
    block.SetMonthText("\t1");
    Type(block, 1190, "40000"); // 1200 = -5 027
    ASSERT_EQ(V(block, 1200), "-5027");
    // Saved before Clear, which moves the item from 1310 to 1305.
    const std::string item = V(block, 1310);
    block.Clear();
    // The negative base comes back with its sign turned, as a deduction in 1190, the cell that
    // held 40 000 before.
    EXPECT_EQ(V(block, 1190), "5027");
    EXPECT_EQ(V(block, 1305), item);
    EXPECT_EQ(block.MonthText(), "");
    for (int id : {1020, 1021, 1130, 5120, 1200})
        EXPECT_EQ(V(block, id), "") << id;
    EXPECT_EQ(block.Long(1260).GetValue(), 2514) << "accounts stay";
}

TEST_F(CalendarYear2025Test, StandardListOffersTheForm)
{
    CStandardList list;
    ASSERT_TRUE(list.Load(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/bilagor.mal",
                          CPDate(2025, 1, 1), CPDate(2025, 12, 31)));
    const auto& entries = list.Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [](const CStandardListObject& e) { return e.code == "139"; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(FindBlockTypeByCode("139"), kBlk021NH2025Type);
    // The order of the layouts counts, and -1 ends the list.
    EXPECT_EQ(Make().GetLayoutList(), (std::vector<int>{158, 259, 260, 156, -1}));
}

TEST_F(CalendarYear2025Test, StoredSeedsReadBack)
{
    for (const auto& [name, type] : {std::pair{"payroll_123_v280.bin", 123}, std::pair{"payroll_139_v280.bin", 139}})
    {
        std::ifstream file(std::string(TAMRELL_TEST_DATA_DIR "/blocks/corpus/") + name, std::ios::binary);
        ASSERT_TRUE(file) << name;
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        // The first byte is not part of the record and is skipped below, so the file needs more
        // than that one byte.
        ASSERT_GT(bytes.size(), 1u);
        CBlkCollection read;
        CBlkReader in(bytes.data() + 1, bytes.size() - 1);
        // The version passed here must match the one in the file names, because the reader decides
        // by it which fields to expect.
        ASSERT_TRUE(read.ReadBlocks(in, 280)) << name;
        EXPECT_NE(read.GetBlockData(type, 0), nullptr) << name;
    }
}
