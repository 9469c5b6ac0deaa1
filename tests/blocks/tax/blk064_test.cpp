// The limited company's tax-return adjustments "064": layouts by declaration
// period, the standard income on fund shares, the signed total and where it
// goes (065 and 074 as fakes, the real 060), the surcharges of the reserve
// appendices, the proposal from SRU sums, clearing and the stored record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk064.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Both dates can be moved by a test, because the closing date decides the declaration period and
// the day after the previous one starts the fiscal year.
class CReturnClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2025, 12, 31};
    CPDate previousDate{2024, 12, 31};
};

// The tax computation 065 and the tax calculation 074 of a later family:
// cell 12002 and the recalculations asked of them.
class CFakeTaxTarget : public CBlkData2
{
public:
    // Binds cell 12002, where 064 leaves its total in whole kronor. The same cell id serves for
    // both 065 and 074.
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        other.Bind(*this, 12002, 0, 0);
    }
    // The list of questions shows not only that 064 asked but how many times, which a test uses to
    // prove that nothing was handed on.
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    CBlkNum0E other;
    std::vector<std::pair<int, int>> recalcs;
};

// The type is set from the argument because the one class stands for two block types.
std::unique_ptr<CBlkData> MakeTarget(int type)
{
    auto block = std::make_unique<CFakeTaxTarget>();
    block->SetType(type);
    return block;
}

class Blk064Test : public ::testing::Test
{
protected:
    Blk064Test()
    {
        // This runs after the member initialisers, so it replaces the fakes that f065 and f074
        // have just put in. That is why both are registered once more below.
        RegisterTaxBlockClasses();
        // The real 065 and 074 are registered above: the fakes again.
        RegisterBlockFactory(FindBlockTypeByCode("065"), &MakeTarget);
        RegisterBlockFactory(FindBlockTypeByCode("074"), &MakeTarget);
        SetBlkClosingInfo(&closing);
        CTaxFacts facts;
        // The real 060 is used in some of the tests and needs a result to start from; 0 keeps it
        // out of the way.
        facts.resultBeforeAllocation = [] { return CNum2(0); };
        // Read at each call, so a test can fill sru_sums before it gives the command. A code that
        // is not in the map counts as 0.
        facts.sumBySru = [this](int sru) {
            const auto it = sru_sums.find(sru);
            return it == sru_sums.end() ? CNum2(0) : it->second;
        };
        SetTaxFacts(std::move(facts));
        SetLedgerFacts({nullptr, nullptr, [this] { return form; }, nullptr, nullptr});
    }
    // Takes back the closing, the tax facts and the ledger facts, which all refer to this
    // fixture's members.
    ~Blk064Test() override
    {
        SetBlkClosingInfo(nullptr);
        SetTaxFacts({});
        SetLedgerFacts({});
    }
    template <class Block>
    Block& Make(int type)
    {
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    CFakeTaxTarget& Target(const char* code) { return Make<CFakeTaxTarget>(FindBlockTypeByCode(code)); }
    // Expects the answer 1, so a cell that does not take the entry is reported with its id before
    // any amount is compared.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }

    CReturnClosing closing;
    CScopedBlockFactory f065{FindBlockTypeByCode("065"), &MakeTarget};
    CScopedBlockFactory f074{FindBlockTypeByCode("074"), &MakeTarget};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    std::map<int, CNum2> sru_sums;
    int form = 1;
};
} // namespace

TEST_F(Blk064Test, TheLayoutAndTheGroupRowFollowTheDeclarationPeriod)
{
    // The code is the closing year times ten plus a period digit: August 2018 gives 20183 and
    // September 2018 gives 20184. The cases lie on both sides of that limit, where the layout
    // changes and the group row starts to count.
    const struct
    {
        CPDate closingDate;
        int code, layout;
        const char* kept;
    } cases[] = {{CPDate(2018, 8, 31), 20183, 176, ""},
                 {CPDate(2018, 9, 30), 20184, 253, "5000.00"},
                 {CPDate(2019, 9, 30), 20194, 255, "5000.00"},
                 {CPDate(2025, 4, 30), 20251, 255, "5000.00"}};
    for (const auto& c : cases)
    {
        closing.closingDate = c.closingDate;
        // The previous closing is put exactly one year earlier, so that each case is a full fiscal
        // year.
        closing.previousDate = CPDate(c.closingDate.GetYear() - 1, c.closingDate.GetMonth(), c.closingDate.GetDay());
        CBlk064& block = Make<CBlk064>(kBlk064Type);
        block.RefreshHeaderCells();
        EXPECT_EQ(CBlk064::PeriodCode(c.closingDate), c.code);
        EXPECT_EQ(block.GetLayoutList(), (std::vector<int>{158, c.layout, 156, -1})) << c.code;
        // The entry itself is accepted in every period; before 20184 the amount comes back empty
        // all the same.
        Type(block, CBlk064::kGroupDeficit, "5000");
        EXPECT_EQ(V(block.Amount(CBlk064::kGroupDeficit)), c.kept) << c.code;
    }
}

TEST_F(Blk064Test, StandardIncomeOnFundSharesIsCutToOre)
{
    CBlk064& block = Make<CBlk064>(kBlk064Type);
    // The rate is there from the start and is a percentage: 100 000 * 0.40 % = 400.
    EXPECT_EQ(V(block.Amount(CBlk064::kFundRate)), "0.40");
    Type(block, CBlk064::kFundBase, "100000");
    EXPECT_EQ(V(block.Amount(CBlk064::kFundIncome)), "400.00");
    Type(block, CBlk064::kFundBase, "12345,67");
    EXPECT_EQ(V(block.Amount(CBlk064::kFundIncome)), "49.38") << "49.38268 cut, not rounded";
    // An income typed by hand takes the place of the calculated one. The base is emptied, since it
    // would no longer explain the amount, and the total follows the typed 60.
    Type(block, CBlk064::kFundIncome, "60");
    EXPECT_EQ(V(block.Amount(CBlk064::kFundBase)), "");
    EXPECT_EQ(V(block.Amount(CBlk064::kTotal)), "60.00");
}

TEST_F(Blk064Test, TheSignedTotalReachesTheTaxBlocksAndTheReserves)
{
    // The receivers are created before 064, so each of them exists when the first entry is handed
    // on.
    CFakeTaxTarget& computation = Target("065");
    CFakeTaxTarget& calculation = Target("074");
    CBlk060& reserve = Make<CBlk060>(kBlk060Type);
    CBlk064& block = Make<CBlk064>(kBlk064Type);
    // + 4.7.e 2 000 - 4.7.a 500 - 4.4.a 265.50 = 1 234.50
    Type(block, 10150, "2000");
    Type(block, 10148, "500");
    Type(block, 10184, "265,50");
    EXPECT_EQ(V(block.Amount(CBlk064::kTotal)), "1234.50");
    for (const CFakeTaxTarget* target : {&computation, &calculation})
    {
        // 1 234.50 is rounded half away from zero, to 1 235, and below -1 234.50 likewise to -1
        // 235. 064's own total keeps its öre.
        EXPECT_EQ(V(target->other), "1235");
        ASSERT_FALSE(target->recalcs.empty());
        EXPECT_EQ(target->recalcs.back(), std::make_pair(0, 10234));
    }
    EXPECT_EQ(V(reserve.Amount(CBlk060::kOtherAdjustments)), "1235");

    // -469 - 500 - 265.50 = -1 234.50: a negative entry simply counts against the row's sign.
    Type(block, 10150, "-469");
    EXPECT_EQ(V(block.Amount(CBlk064::kTotal)), "-1234.50");
    EXPECT_EQ(V(calculation.other), "-1235");
    // The reserve appendix's own question hands nothing on.
    const size_t asked = calculation.recalcs.size();
    Type(block, 10150, "0");
    // Set directly on the cell, without an entry, so that the recalculation below is the only one
    // that can bring it into the total.
    block.Amount(10150) = CNum2(100);
    // With this key the total is worked out, 100 - 765.50 = -665.50, but 074 still holds the -766
    // from the typed 0. Were it handed on here, 060's question would set off new recalculations in
    // the blocks around it.
    block.Recalculate(CBlk064::kSurcharge, 0);
    EXPECT_EQ(V(block.Amount(CBlk064::kTotal)), "-665.50");
    EXPECT_EQ(calculation.recalcs.size(), asked + 1) << "only the typed 0 was handed on";
    EXPECT_EQ(V(calculation.other), "-766");
}

TEST_F(Blk064Test, TheReservesSurchargesAreSummedFrom2019)
{
    for (const auto& [start, expected] : {std::pair{CPDate(2019, 1, 1), "6000.00"}, {CPDate(2018, 7, 1), ""}})
    {
        // The fiscal year starts the day after the previous closing. The second case runs from
        // July 2018 to June 2019: it closes in 2019 but started in 2018, and that is enough to
        // give no surcharge.
        closing.previousDate = start - 1;
        closing.closingDate = CPDate(start.GetYear() + 1, start.GetMonth(), 1) - 1;
        // A collection for each case, so that the sum covers one reserve appendix and not also the
        // one from the case before.
        CBlkCollection own;
        CBlk060& reserve = *dynamic_cast<CBlk060*>(own.GetBlockData(kBlk060Type, own.CreateBlock(kBlk060Type, false, true)));
        // The supplement is set straight into the result cell, so no reserves or rates are needed
        // to get 6 000.
        reserve.Amount(CBlk060::kSupplement) = CNum0(6000);
        auto& block = *dynamic_cast<CBlk064*>(own.GetBlockData(kBlk064Type, own.CreateBlock(kBlk064Type, false, true)));
        block.Recalculate(CBlk064::kSurcharge, 0);
        EXPECT_EQ(V(block.Amount(CBlk064::kSurcharge)), expected) << start.GetYear();
        // The surcharge row is empty when the rule does not apply, but the sum below it is a real
        // 0.
        EXPECT_EQ(V(block.Amount(CBlk064::kSurchargeSum)), *expected ? "6000.00" : "0.00");
    }
}

TEST_F(Blk064Test, TheProposalTakesTheSruSumsWithTheirSigns)
{
    sru_sums[7755] = Kr("-800");   // a booked gain: credit balance, negated into 4.7.a
    sru_sums[7658] = Kr("1500");   // taxable capital gain
    sru_sums[7668] = Kr("50000");  // fund shares: the base of 4.6 b
    CBlk064& block = Make<CBlk064>(kBlk064Type);
    // One command fills the rows and recalculates: the fund income, 50 000 * 0.40 % = 200, is not
    // proposed itself but follows from the proposed base.
    EXPECT_EQ(block.OnCellCommand(CBlk064::kPropose), 1);
    EXPECT_EQ(V(block.Amount(10148)), "800.00");
    EXPECT_EQ(V(block.Amount(10150)), "1500.00");
    EXPECT_EQ(V(block.Amount(CBlk064::kFundBase)), "50000.00");
    EXPECT_EQ(V(block.Amount(CBlk064::kFundIncome)), "200.00");
    EXPECT_EQ(V(block.Amount(10160)), "0.00") << "nothing mapped: 0, also in a negated row";
    EXPECT_EQ(V(block.Amount(10152)), "0.00");
    // - 800 + 1 500 + 200
    EXPECT_EQ(V(block.Amount(CBlk064::kTotal)), "900.00");
}

TEST_F(Blk064Test, ClearingKeepsTheRateNoteAndStoredRecordsReadBackExactly)
{
    CBlk064& block = Make<CBlk064>(kBlk064Type);
    EXPECT_EQ(block.Text(CBlk064::kSurchargeNote).GetText(), "Från bil. Periodiseringsfond specifikation");
    Type(block, 10147, "Aktier i Dotter AB");
    Type(block, 10148, "12000");
    Type(block, 10300, "Egen justering");
    Type(block, 10302, "300");
    // A rate other than the one a new block has, so that the clearing below can be seen to bring
    // 0.40 back.
    Type(block, CBlk064::kFundRate, "0,5");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk064*>(read.GetBlockData(kBlk064Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text(10147).GetText(), "Aktier i Dotter AB");
    // -12 000 + 300: the total stands right after reading, without a recalculation being asked for
    // here.
    EXPECT_EQ(V(again->Amount(CBlk064::kTotal)), "-11700.00");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());

    // Done last, on the block that was written, so the record above still had the typed rows in
    // it. The texts and amounts go, while the rate and the note return to what a new block has.
    block.Clear();
    EXPECT_EQ(block.Text(10147).GetText(), "");
    EXPECT_EQ(V(block.Amount(10148)), "");
    EXPECT_EQ(V(block.Amount(CBlk064::kFundRate)), "0.40");
    EXPECT_EQ(block.Text(CBlk064::kSurchargeNote).GetText(), "Från bil. Periodiseringsfond specifikation");
    EXPECT_EQ(V(block.Amount(CBlk064::kTotal)), "0.00");
}

TEST_F(Blk064Test, APartnershipIsToldToUseItsOwnForm)
{
    CBlk064& block = Make<CBlk064>(kBlk064Type);
    // The check goes by the company form in this context. The fixture's own form is 1 throughout
    // and does not affect the codes.
    CCheckContextFake context(blocks, ledger);
    for (const auto& [companyForm, codes] :
         {std::pair{1, std::vector<int>{}}, {3, std::vector<int>{36}}, {2, std::vector<int>{49}}})
    {
        context.companyForm = companyForm;
        // A new list for each form, so that codes from the case before are not counted again.
        CCheckList list;
        block.AddClosingChecks(list, context);
        EXPECT_EQ(CheckCodes(list), codes) << companyForm;
    }
}

TEST_F(Blk064Test, TheReturnFieldsCarryTheirCodesAndAmounts)
{
    CBlk064& block = Make<CBlk064>(kBlk064Type);
    Type(block, 10150, "2000");
    // The free row's field code is typed by the user, and its amount stands in 10302. The list of
    // fields must carry the typed code, here "4.13".
    Type(block, 10303, "4.13");
    Type(block, 10302, "10");
    const std::vector<STaxReturnField> fields = block.GetTaxReturnFields();
    // The count is asserted because the lines below index up to field 27.
    ASSERT_EQ(fields.size(), 28u);
    EXPECT_EQ(fields[1].fieldCode, "4.7.e");
    EXPECT_EQ(fields[1].sru, 7658);
    EXPECT_EQ(V(fields[1].amount), "2000.00");
    EXPECT_EQ(fields[26].fieldCode, "4.13");
    EXPECT_EQ(V(fields[26].amount), "10.00");
    EXPECT_EQ(fields[27].sign, -1);
}

TEST(Blk064Fields, CodesAndSignsAgreeWithTheSruTable)
{
    // resources/tables/sru-ink2.tsv: code, form, row ("4.7a", "4.10+"), sign.
    std::ifstream file(TAMRELL_TEST_DATA_DIR "/../../resources/tables/sru-ink2.tsv");
    ASSERT_TRUE(file);
    // By SRU code: the form's row and the sign it has there, both as text.
    std::map<int, std::pair<std::string, std::string>> rows;
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream fields(line);
        std::string code, form, row, sign;
        std::getline(fields, code, '\t');
        std::getline(fields, form, '\t');
        std::getline(fields, row, '\t');
        std::getline(fields, sign, '\t');
        // Only rows of this form whose code starts with a digit are kept. A heading or an empty
        // code would make std::stoi throw.
        if (form == "INK2S" && !code.empty() && std::isdigit(static_cast<unsigned char>(code[0])))
            rows[std::stoi(code)] = {row, sign};
    }
    int checked = 0;
    for (const CBlk064::SField& field : CBlk064::kFields)
    {
        // A field without an SRU code has no row in the table to be compared with.
        if (!field.sru)
            continue;
        const auto found = rows.find(field.sru);
        ASSERT_NE(found, rows.end()) << field.code << " " << field.sru;
        // "4.7.a" is the form's "4.7a"; the two lines of 4.10 are "4.10+" and "4.10-".
        std::string code = field.code;
        // The dot before the letter is the fourth character when the row number has one digit, and
        // the last but one when it has two: "4.10.a" would become "4.10a". A code such as "4.13"
        // matches neither and is left alone.
        if (code.size() > 4 && code[3] == '.')
            code.erase(3, 1);
        else if (code.size() > 3 && code[code.size() - 2] == '.')
            code.erase(code.size() - 2, 1);
        code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
        const std::string& row = found->second.first;
        // Compares only as many characters as the field's code has, so a sign after the row number
        // in the table does not disturb.
        EXPECT_EQ(row.substr(0, code.size()), code) << field.sru;
        // The proposal negates the rows whose booked balance has the other sign.
        const std::string sign = found->second.second;
        EXPECT_EQ(sign == "-" ? -1 : 1, field.sign) << field.sru << " " << row;
        ++checked;
    }
    // Without the count the test would also pass if the loop had compared nothing. A field that
    // gains or loses its SRU code must change this number.
    EXPECT_EQ(checked, 25);
}
