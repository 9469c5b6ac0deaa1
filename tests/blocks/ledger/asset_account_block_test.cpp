// The fixed-asset account "016": the year from opening to closing values,
// values from its sub-appendices (fakes), the three proposals.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/ledger/blk016.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// The sales appendix "018" as 016 asks it: (sold, scrapped) by cell.
class CFakeSales : public CBlkData2
{
public:
    // Key 1035 gives 10000 sold, and other keys give 6000. The second value is 5000 either way.
    // The sums 15000 and 11000 expected below show that 016 adds the pair.
    void GetReferenceValues(int, int key, CNum& a, CNum& b) override
    {
        a = key == 1035 ? Kr("10000") : Kr("6000");
        b = CNum2(5000);
    }
};

// Types as a user would: the text is stored, then the recalculation for that cell updates the
// sums, so an expectation right after a call sees finished values.
void Type(CBlkData& block, int cellId, const char* text)
{
    block.OnCellChanged(cellId, text, true);
    block.Recalculate(0, cellId);
}
} // namespace

TEST(AssetAccount, TheYearFromOpeningToBookValue)
{
    RegisterLedgerBlockClasses();
    CScopedBlockFactory sales{31, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CFakeSales>(); }};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    ledger.balances[1220] = Kr("104000");
    // The previous balances become the year's opening values. The credit of 40000 on 1229 is shown
    // as a positive 40000 in cell 1060.
    ledger.previous[1220] = Kr("100000");
    ledger.balances[1229] = Kr("-50000");
    ledger.previous[1229] = Kr("-40000");
    ledger.balances[7832] = Kr("21000");
    CBlkCollection blocks;
    auto& block = *dynamic_cast<CBlk016*>(blocks.GetBlockData(kBlk016Type, blocks.CreateBlock(kBlk016Type, false, true)));
    Type(block, 1000, "1220");
    Type(block, 1005, "1229");
    Type(block, 1015, "7832");
    EXPECT_EQ(T(block.Amount(1025)), "100000.00");
    EXPECT_EQ(T(block.Amount(1060)), "40000.00");
    Type(block, 1030, "20000");
    Type(block, 1100, "21000");
    const int sale = blocks.CreateBlock(31, false, true);
    // The sale is not linked with SetParent here, so the test itself tells the account block that
    // its child has changed.
    block.OnChildChanged(31, sale, 0);
    EXPECT_EQ(T(block.Amount(1045)), "15000.00");
    EXPECT_EQ(T(block.Amount(1050)), "105000.00");
    EXPECT_EQ(T(block.Amount(1090)), "11000.00");
    EXPECT_EQ(T(block.Amount(1110)), "50000.00");
    // Acquisition 100000 + 20000 - 15000 = 105000, depreciation 40000 - 11000 + 21000 = 50000,
    // which leaves 55000.
    EXPECT_EQ(T(block.Amount(1120)), "55000.00");

    BookingProposals out;
    ASSERT_EQ(1, block.CollectBookingProposals(out)) << "only the acquisition value differs";
    EXPECT_EQ(out[0].account, 1220);
    // 105000 against 104000 in the ledger leaves 1000. Accounts 1229 and 7832 already agree with
    // the block, at 50000 and 21000.
    EXPECT_EQ(T(out[0].amount), "1000.00");

    block.Clear();
    EXPECT_TRUE(block.Amount(1030).IsEmpty());
    EXPECT_EQ(T(block.Amount(1120)), "60000.00") << "100000 less 40000";
}
