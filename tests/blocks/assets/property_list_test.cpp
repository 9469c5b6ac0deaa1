// The property lists 127, 129 and 130: kinds from the codes, the fee or
// tax per row from its share and assessed value or a typed basis, the
// checks on typed values, carried totals and the stored kind.
#include <gtest/gtest.h>

#include <fstream>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"

namespace
{
// A closing for the calendar year 2025. The previous closing date is the day before the year
// begins, and the rates are looked up for this year.
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

class PropertyListTest : public ::testing::Test
{
protected:
    // The closing info and the program store are shared by the whole process. The store is cleared
    // before it is pointed at the shipped rate file, so rates loaded by an earlier test cannot
    // answer a lookup here.
    PropertyListTest()
    {
        SetBlkClosingInfo(&closing);
        RegisterAssetBlockClasses();
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2027);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    // The closing registered above is a member of the fixture, so the global pointer must be reset
    // before that member goes away. The store is emptied too, which keeps these rates from
    // reaching other tests.
    ~PropertyListTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Adds a new block to the shared collection on each call and gives it the code that decides
    // its kind. The cast to a reference throws if the registered class for the type is another
    // one, so a wrong registration stops the test here.
    CBlkFastighetUB& Make(int type, const char* code)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<CBlkFastighetUB*>(blocks.GetBlockData(type, index));
        block.SetCreateParameter(code);
        return block;
    }
    // Enters a value the way a user does: the cell takes the text first, then the block
    // recalculates with that cell as the changed one. The cell id matters in the second step too,
    // because a typed basis is treated differently from a derived one.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    CClosing2025 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST(PropertyKind, FromTheCodes)
{
    // The letter is read without regard to case, and a missing or unknown letter gives -1 for 127
    // and 129. The two lists share one number series: 129 holds 3 and 4, so 127.D is 5. For 130 a
    // letter makes no difference and the kind is 12.
    const std::tuple<int, const char*, int> cases[] = {
        {127, "127.a", 0}, {127, "127.D", 5}, {127, "127.J", 11}, {127, "127.K", -1}, {127, "127", -1},
        {129, "129.A", 3}, {129, "129.b", 4}, {129, "129.C", -1}, {130, "130", 12}, {130, "130.A", 12}};
    for (const auto& [type, code, kind] : cases)
        EXPECT_EQ(ParsePropertyKind(type, code), kind) << code;
}

TEST_F(PropertyListTest, TaxFromShareAndAssessedValue)
{
    // Industry 2025 at 0.5 %: half of 1 000 000 gives 500 000 and 2 500.
    CBlkFastighetUB& list = Make(kBlk127Type, "127.H");
    EXPECT_EQ(list.GetKindCode(), "127.H");
    Type(list, CPropertyPage::kName, "Verkstaden 1:4");
    Type(list, CPropertyPage::kAssessed, "1000000");
    Type(list, CPropertyPage::kShare, "50");
    CPropertyPage& page = list.PageAt(0);
    EXPECT_EQ(T(page.Num(CPropertyPage::kBasis)), "500000");
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "2500");
    EXPECT_EQ(T(page.Num(CPropertyPage::kTotal)), "2500");
    // A typed basis is used as it stands.
    Type(list, CPropertyPage::kBasis, "200000");
    // 0.5 % of the typed 200 000 is 1 000. Share and assessed value are still filled in and would
    // give 500 000, so this also shows that they no longer decide the basis.
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "1000");
    EXPECT_EQ(T(page.Num(CPropertyPage::kBasis)), "200000");
}

TEST_F(PropertyListTest, EachRowKeepsItsOwnBasis)
{
    // A row's cell is the column's id plus the row number, so kAssessed + 1 is the assessed value
    // of row 1.
    CBlkFastighetUB& list = Make(kBlk127Type, "127.H");
    Type(list, CPropertyPage::kBasis, "100000");  // row 0: a typed basis only
    Type(list, CPropertyPage::kAssessed + 1, "400000");
    Type(list, CPropertyPage::kShare + 1, "100");
    CPropertyPage& page = list.PageAt(0);
    // Row 0 has neither share nor assessed value. The recalculations started by typing in row 1
    // must leave its basis of 100 000 alone: 0.5 % gives 500, and row 1 gives 2 000 from 400 000.
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "500") << "row 0 from its typed basis";
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee + 1)), "2000");
    EXPECT_EQ(T(page.Num(CPropertyPage::kTotal)), "2500");
}

TEST_F(PropertyListTest, TypedValuesOutsideTheirRangeAreRefused)
{
    CBlkFastighetUB& list = Make(kBlk127Type, "127.A");
    CPropertyPage& page = list.PageAt(0);
    // A refused value leaves the cell empty and shows one box. The count is asserted here so that
    // the total at the end can be traced to the two refusals.
    Type(list, CPropertyPage::kValueYear, "2030");
    EXPECT_TRUE(page.Int(CPropertyPage::kValueYear).IsEmpty());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The decimal comma is understood, and 100,5 is refused for lying above 100 %.
    Type(list, CPropertyPage::kShare, "100,5");
    EXPECT_TRUE(page.Num(CPropertyPage::kShare).IsEmpty());
    Type(list, CPropertyPage::kShare, "100");
    EXPECT_FALSE(page.Num(CPropertyPage::kShare).IsEmpty());
    // Exactly 100 is within the range, so it adds no third box.
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

TEST_F(PropertyListTest, HyreshusListAlwaysUsesTheHyreshusRules)
{
    CBlkFastighetUB& list = Make(kBlk130Type, "130");
    EXPECT_EQ(list.GetKind(), 12);
    EXPECT_EQ(list.GetKindCode(), "130");
    // No dwellings: the cap cannot be told, the fee is invalid.
    Type(list, CPropertyPage::kAssessed, "2000000");
    Type(list, CPropertyPage::kShare, "100");
    // Invalid is a state of its own, apart from empty and zero: the row has an assessed value and
    // a share, but without the number of dwellings there is no telling whether the cap applies.
    EXPECT_TRUE(list.PageAt(0).Num(CPropertyPage::kFee).IsInvalid());
}

// The cap of 2025 over the shipped rates: 10 x 1 724 (1 027 indexed by the
// income base amount) = 17 240 is below 0,3 % of 10 000 000 = 30 000, so the
// basis is lowered to the cap and the fee is the cap; the closing check's
// pass computes the same.
TEST_F(PropertyListTest, HyreshusFeeIsCappedPerDwelling)
{
    CBlkFastighetUB& list = Make(kBlk130Type, "130");
    Type(list, CPropertyPage::kName, "Storgatan 3");
    Type(list, CPropertyPage::kDwellings, "10");
    Type(list, CPropertyPage::kShare, "100");
    Type(list, CPropertyPage::kAssessed, "10000000");
    CPropertyPage& page = list.PageAt(0);
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "17240");
    // 17 240 / 0,003 is 5 746 666.67, and the basis shown is the next whole ten. At 0,3 % it gives
    // 17 240.01, cut to 17 240, whereas 5 746 660 would give 17 239.98 and be cut to 17 239. A
    // later pass starting from the shown basis thus ends at the same fee.
    EXPECT_EQ(T(page.Num(CPropertyPage::kBasis)), "5746670");
    CCheckContextFake context(blocks, ledger);
    CCheckList list2;
    list.AddClosingChecks(list2, context);
    EXPECT_EQ(list2.GetSize(), 0);
    // Read again after the closing check because that check makes its own pass over the rows; a
    // basis already lowered must not be lowered once more.
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "17240");
    EXPECT_EQ(T(page.Num(CPropertyPage::kTotal)), "17240");
}

// The capped basis follows the dwellings: a change of their number derives
// the fee again, and the full pass and the closing check keep it.
TEST_F(PropertyListTest, HyreshusFeeFollowsTheNumberOfDwellings)
{
    CBlkFastighetUB& list = Make(kBlk130Type, "130");
    Type(list, CPropertyPage::kName, "Storgatan 3");
    Type(list, CPropertyPage::kDwellings, "10");
    Type(list, CPropertyPage::kShare, "100");
    Type(list, CPropertyPage::kAssessed, "10000000");
    CPropertyPage& page = list.PageAt(0);
    // Asserted, since the change below says something only if the row was capped for ten dwellings
    // to begin with.
    ASSERT_EQ(T(page.Num(CPropertyPage::kFee)), "17240");
    Type(list, CPropertyPage::kDwellings, "5");
    // 5 x 1 724 = 8 620. The basis left by the first calculation was derived from ten dwellings,
    // so keeping it as if it had been typed would leave the fee at 17 240.
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "8620");
    // Recalculating from the total stands for the full pass, where no single input cell has
    // changed.
    list.Recalculate(0, CPropertyPage::kTotal);
    CCheckContextFake context(blocks, ledger);
    CCheckList checks;
    list.AddClosingChecks(checks, context);
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "8620");
    EXPECT_EQ(T(page.Num(CPropertyPage::kTotal)), "8620");
}

// With a share under 100 % the fee is the owner's share of the dwellings'
// whole cap, cut once to kronor.
TEST_F(PropertyListTest, HyreshusFeeOfAShareIsCutOnce)
{
    // Only the two dates differ from the 2025 closing; they move together so that the year stays
    // twelve months long.
    class CClosing2024 : public CClosing2025
    {
    public:
        CPDate GetClosingDate() const override { return CPDate(2024, 12, 31); }
        CPDate GetPreviousClosingDate() const override { return CPDate(2023, 12, 31); }
    };
    CClosing2024 closing2024;
    // In both rows the cap decides. At 0,3 % the uncapped fees would be 15 000 (half of 10 000
    // 000) and 2 400 (40 % of 2 000 000), above 8 620 and 1 956.
    const struct
    {
        IBlkClosingInfo* closing;
        const char* dwellings;
        const char* assessed;
        const char* share;
        const char* fee;
    } cases[] = {
        {&closing, "10", "10000000", "50", "8620"},    // 1 724 x 10 x 50 %
        {&closing2024, "3", "2000000", "40", "1956"}, // 1 630 x 3 x 40 %
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fee);
        // The closing is changed before the list is made, so the list is created and calculated
        // under the year whose cap the row expects.
        SetBlkClosingInfo(c.closing);
        CBlkFastighetUB& list = Make(kBlk130Type, "130");
        Type(list, CPropertyPage::kName, "Storgatan 3");
        Type(list, CPropertyPage::kDwellings, c.dwellings);
        Type(list, CPropertyPage::kShare, c.share);
        Type(list, CPropertyPage::kAssessed, c.assessed);
        CPropertyPage& page = list.PageAt(0);
        EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), c.fee);
        list.Recalculate(0, CPropertyPage::kTotal);
        EXPECT_EQ(T(page.Num(CPropertyPage::kTotal)), c.fee);
    }
    // closing2024 is a local object and ends with this body, before the fixture's destructor runs.
    // The global pointer is therefore moved back to the fixture's own closing.
    SetBlkClosingInfo(&closing);
}

// Rates without the cap: the fee cannot be told and stays unknown through
// every later pass (the closing check's, the summary's) instead of being
// charged on the uncapped basis, and the check names it.
TEST_F(PropertyListTest, AFeeWhoseCapIsMissingStaysUnknownAndIsListed)
{
    CTmpDirectory tmp;
    const std::string path = tmp.Create() + "procent.mal";
    {
        // The keywords are taken from the key table by number, so the file spells them as the
        // store expects. Two keys are written for 2025, and none of them supplies the cap's
        // amount. The inner block closes the stream, so the text is on disk before the store reads
        // it.
        const CConstantKeyTable& keys = CConstantKeyTable::Get();
        std::ofstream file(path, std::ios::binary);
        file << "#Text x\r\n#" << keys.GetKeyword(35) << " 2025 0.003000\r\n#Text y\r\n#" << keys.GetKeyword(32)
             << " 2025 80600.000000\r\n";
    }
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    // Cleared before the path is changed, or rates already loaded from the shipped file could
    // supply the very cap that is to be missing.
    store.Clear();
    store.SetPathFunc([path](int) { return path; });
    CBlkFastighetUB& list = Make(kBlk130Type, "130");
    Type(list, CPropertyPage::kName, "Storgatan 3");
    Type(list, CPropertyPage::kDwellings, "10");
    Type(list, CPropertyPage::kShare, "100");
    Type(list, CPropertyPage::kAssessed, "10000000");
    CPropertyPage& page = list.PageAt(0);
    EXPECT_TRUE(page.Num(CPropertyPage::kFee).IsInvalid());
    // A basis of 10 000 000 left in the cell would look like a typed one to the next pass, which
    // would then charge 0,3 % of it, 30 000, without any cap.
    EXPECT_TRUE(page.Num(CPropertyPage::kBasis).IsInvalid()) << "no uncapped basis to take as typed";
    CCheckContextFake context(blocks, ledger);
    CCheckList checks;
    list.AddClosingChecks(checks, context);
    // The check recalculates before it reports, so the unknown state has to survive that pass and
    // reach the total as well; a total leaving out the row would look complete.
    EXPECT_TRUE(page.Num(CPropertyPage::kFee).IsInvalid()) << T(page.Num(CPropertyPage::kFee));
    EXPECT_TRUE(page.Num(CPropertyPage::kTotal).IsInvalid());
    // Asserted because the next line reads the first finding.
    ASSERT_EQ(checks.GetSize(), 1);
    const std::string finding = checks.GetAt(0)->GetReferens();
    EXPECT_NE(finding.find("Storgatan 3"), std::string::npos) << finding;
    EXPECT_NE(finding.find("takbelopp"), std::string::npos) << finding;
    // The cap's rates arrive: the same row is computed on the next pass.
    store.Clear();
    store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    // Nothing is typed again: the inputs were kept while the result was unknown, so a plain pass
    // is enough to bring fee and basis back.
    list.Recalculate(0, CPropertyPage::kTotal);
    EXPECT_EQ(T(page.Num(CPropertyPage::kFee)), "17240");
    EXPECT_EQ(T(page.Num(CPropertyPage::kBasis)), "5746670");
}

TEST_F(PropertyListTest, KindIsStored)
{
    CBlkFastighetUB& list = Make(kBlk129Type, "129.B");
    Type(list, CPropertyPage::kAssessed, "1000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    // 280 is the file version that the reader is told the data has; it decides which fields are
    // expected.
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlkFastighetUB*>(copy.GetBlockData(kBlk129Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKindCode(), "129.B");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Writing the copy again and comparing the bytes also covers fields without an assertion of
    // their own: one that was read but not kept would differ here.
    EXPECT_EQ(out.Data(), again.Data());
}

TEST_F(PropertyListTest, ExtraDataWithABadKindFailsTheOpen)
{
    CBlkFastighetUB& list = Make(kBlk127Type, "127.C");
    CBlkWriter out;
    ASSERT_TRUE(list.WriteExtraData(out));
    std::vector<std::uint8_t> bytes = out.Data();
    // Guards the subtraction below, which would wrap around for a shorter record.
    ASSERT_GE(bytes.size(), 4u);
    // The number is stored in four bytes with the lowest first, so this byte alone changes the
    // kind. 13 is the first value after 12, the kind of list 130.
    bytes[bytes.size() - 4] = 13; // the kind is the last field
    CBlkReader in(bytes.data(), bytes.size());
    // The damaged data is read into a new block with a valid kind of its own, so the refusal comes
    // from the data and not from the block's earlier state.
    EXPECT_FALSE(Make(kBlk127Type, "127.A").ReadExtraData(in, 280));
}
