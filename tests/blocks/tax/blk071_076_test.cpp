// The stock certificates "071" (valuation, with its compilation) and "076"
// (physical count): the booked values and sums, the second signature, the
// default texts, the new closing and the stored record.
#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk071_076.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class CStockClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

class StockCertificateTest : public ::testing::Test
{
protected:
    StockCertificateTest()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
    }
    // The closing facts point at a member, so they must be gone before it is.
    ~StockCertificateTest() override { SetBlkClosingInfo(nullptr); }
    template <class Block>
    Block& Make(int type)
    {
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    // Goes the way of a user's edit, so that sums and the second signature follow from the typed
    // cell.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // The lookup result is used unchecked, so the id must be a cell of the block. The tests below
    // read 0 as shown and other values as hidden.
    static int Status(CBlkData& block, int id) { return block.Cells().Lookup(id)->status; }
    CStockClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(StockCertificateTest, TheCompilationsBookedValuesAndSums)
{
    CBlk071& block = Make<CBlk071>(kBlk071Type);
    // The row names and headings are there as soon as the block is created, before a
    // recalculation.
    EXPECT_EQ(block.Text(1100).GetText(), "Råvaror och förnödenheter");
    EXPECT_EQ(block.Text(107).GetText(), "Bokfört");
    block.Recalculate(0, 0);
    for (int id : CBlk071::kSums)
        EXPECT_EQ(V(block.Amount(id)), "") << "no amounts, no sums";
    Type(block, CBlk071::Counted(0), "5000");
    // Without a deduction the booked value is the counted one.
    EXPECT_EQ(V(block.Amount(CBlk071::Booked(0))), "5000.00");
    Type(block, CBlk071::Counted(5), "12000");
    Type(block, CBlk071::Deduction(5), "2000");
    Type(block, CBlk071::Counted(2), "700");
    Type(block, CBlk071::Deduction(2), "700");
    EXPECT_EQ(V(block.Amount(CBlk071::Booked(2))), "") << "nothing left is empty, not zero";
    // 5 000 + 12 000 + 700 counted. The deductions are 2 000 + 700, and the booked values 5 000 +
    // 10 000 with an empty third, so 17 700 - 2 700 = 15 000 holds across the sums.
    EXPECT_EQ(V(block.Amount(114)), "17700.00");
    EXPECT_EQ(V(block.Amount(115)), "2700.00");
    EXPECT_EQ(V(block.Amount(116)), "15000.00");
}

TEST_F(StockCertificateTest, TheSecondSignatureKeepsATypedName)
{
    CBlk076& block = Make<CBlk076>(kBlk076Type);
    // The first signature has its line and placeholder from the start. The second pair, 180 and
    // 200, depends on the choice made in kTwoSignatures.
    EXPECT_EQ(block.Text(170).GetText(), CBlkStockCertificate::kSignatureLine);
    EXPECT_EQ(block.Text(190).GetText(), "/Namn/");
    EXPECT_EQ(block.Text(180).GetText(), "") << "one signature in a new block";
    EXPECT_NE(Status(block, 200), 0);

    // "J" switches the second signature on and an empty cell switches it off. The placeholder is
    // filled in only when no name has been typed.
    Type(block, CBlkStockCertificate::kTwoSignatures, "J");
    EXPECT_EQ(block.Text(180).GetText(), CBlkStockCertificate::kSignatureLine);
    EXPECT_EQ(block.Text(200).GetText(), "/Namn/");
    EXPECT_EQ(Status(block, 200), 0);
    Type(block, 200, "Bo Ek");
    Type(block, CBlkStockCertificate::kTwoSignatures, "");
    EXPECT_EQ(block.Text(180).GetText(), "");
    EXPECT_EQ(block.Text(200).GetText(), "Bo Ek") << "the name stays, out of sight";
    EXPECT_NE(Status(block, 200), 0);
    // Switching on a second time must find the typed name and not put the placeholder over it.
    Type(block, CBlkStockCertificate::kTwoSignatures, "J");
    EXPECT_EQ(block.Text(200).GetText(), "Bo Ek");
}

TEST_F(StockCertificateTest, DefaultTextsAndANewClosing)
{
    CBlk071& valuation = Make<CBlk071>(kBlk071Type);
    // Line breaks are carriage return plus line feed, and their number sets the distance between
    // the points, so the strings are compared whole.
    EXPECT_EQ(CBlk071::DefaultPoints(), "1.\r\n\r\n\r\n2.\r\n\r\n3.\r\n\r\n\r\n4.\r\n\r\n\r\n\r\n5.");
    EXPECT_EQ(CBlk076::DefaultPoints(), "3.\r\n\r\n4.\r\n\r\n5.\r\n\r\n6.\r\n\r\n7.");
    EXPECT_NE(CBlk071::DefaultText().find("(\"först-in-först-ut\"),\r\n\r\natt för varor"), std::string::npos);
    // The 22 bytes compared are plain ASCII, so the cut can't fall inside a multi-byte letter.
    EXPECT_EQ(CBlk076::DefaultText().substr(0, 22), "att de inventerade var");
    Type(valuation, 1100, "Reservdelar");
    Type(valuation, CBlk071::Counted(0), "5000");
    Type(valuation, 2000, "Egen text");
    Type(valuation, 119, "Lund");
    // Set directly on the cell, without the edit helper, so the clearing has a date to remove.
    valuation.Date(117) = CPDate(2025, 12, 31);
    // Three outcomes in one call: the row name in 1100 is kept, the long text in 2000 returns to
    // its default, and amounts, date, place and name are emptied.
    valuation.Clear();
    EXPECT_EQ(valuation.Text(1100).GetText(), "Reservdelar");
    EXPECT_EQ(V(valuation.Amount(CBlk071::Counted(0))), "");
    EXPECT_EQ(V(valuation.Amount(114)), "");
    EXPECT_FALSE(valuation.Date(117).HasValue());
    EXPECT_EQ(valuation.Text(2000).GetText(), CBlk071::DefaultText());
    EXPECT_EQ(valuation.Text(120).GetText(), "") << "the first name is emptied, not /Namn/";
    EXPECT_EQ(valuation.Text(119).GetText(), "");
}

TEST_F(StockCertificateTest, RecordRoundTripIsExact)
{
    CBlk071& block = Make<CBlk071>(kBlk071Type);
    Type(block, CBlk071::Counted(1), "900,5");
    // A cell that must survive in the record although its text is only carried along.
    Type(block, 2003, "kvar från en äldre version");
    Type(block, CBlkStockCertificate::kTwoSignatures, "J");
    Type(block, 121, "Bo Ek");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk071*>(read.GetBlockData(kBlk071Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text(2003).GetText(), "kvar från en äldre version");
    EXPECT_EQ(again->Text(121).GetText(), "Bo Ek");
    EXPECT_TRUE(again->TwoSignatures());
    // The default text was never typed here, yet it must come back from the stored record.
    EXPECT_EQ(again->Text(2000).GetText(), CBlk071::DefaultText());
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
}
