// The field-code appendices "072" (non-taxable income) and "073"
// (non-deductible costs): rows from the accounts mapped to each code, the
// free tables, the pages of 073, the one sign their totals keep on the way
// to 060, 015 and the tax calculation (a fake here), the tax-return fields,
// the account links, the focused account, clearing and the stored record.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk072_073.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
using C = CFieldCodeCells;

class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// The tax calculation "074" as far as 072 and 073 write into it.
class CFakeCalculation : public CBlkData2
{
public:
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        // 12000 takes the income and 12001 the costs, both in whole kronor, so rounding shows in
        // these cells.
        income.Bind(*this, 12000, 0, 0);
        costs.Bind(*this, 12001, 0, 0);
    }
    // Only logs the call; the test reads the last entry to see which cell was announced.
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    CBlkNum0E income, costs;
    std::vector<std::pair<int, int>> recalcs;
};

std::unique_ptr<CBlkData> MakeCalculation(int type)
{
    auto block = std::make_unique<CFakeCalculation>();
    // Gives the fake the type it was requested under, since the class itself knows none.
    block->SetType(type);
    return block;
}

// One line of the test's chart of accounts. The balance is text for Kr, so an account without a
// balance can be written as "".
struct SAccount
{
    int number;
    int sru;
    const char* name;
    const char* balance; // booked: income in credit is negative
};

class FieldCodeTest : public ::testing::Test
{
protected:
    // The facts read accounts and form when they are called. A test can change either one and
    // recalculate, without installing the facts again.
    FieldCodeTest()
    {
        SetBlkClosingInfo(&closing);
        CTaxFacts facts;
        facts.sumBySru = [this](int sru) {
            // Starts at zero, so a code without accounts sums to 0.00 and not to empty.
            CNum2 sum(0);
            for (const SAccount& a : accounts)
                if (a.sru == sru)
                    sum.Add(Kr(a.balance), sum);
            return sum;
        };
        facts.accountsOfSru = [this](int sru) {
            // Keeps the order of the accounts vector, which is also the order in which the rows of
            // a code are expected.
            std::vector<CTaxSruAccount> list;
            for (const SAccount& a : accounts)
                if (a.sru == sru)
                    list.push_back({a.number, a.name, Kr(a.balance)});
            return list;
        };
        facts.linkAccounts = [this](int type, int, const std::vector<int>& codes, const std::vector<int>& numbers) {
            // Remembers the latest call for each block type, replacing the one before; the block's
            // index is ignored.
            links[type] = {codes, numbers};
        };
        // The result from which 060 starts its base in the test of the totals.
        facts.resultBeforeAllocation = [] { return Kr("500000"); };
        facts.chartKind = [] { return 2; };
        SetTaxFacts(std::move(facts));
        // The company form decides which codes 072 lists and how they are numbered. It must be set
        // before the block recalculates.
        SetLedgerFacts({nullptr, nullptr, [this] { return form; }, nullptr, nullptr});
    }
    // The facts capture this fixture and are withdrawn before accounts and form disappear.
    ~FieldCodeTest() override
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
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        // Recalculates after the edit, so the account rows are built here too and not only the
        // sums of the free table.
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // The rows of a page as "field|account|text|balance|code total" lines,
    // empty rows left out.
    static std::vector<std::string> Rows(C& cells)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < C::kRows; ++i)
        {
            // The number is read only when the cell holds a value; otherwise the column stays
            // blank and isn't printed as a number.
            const std::string account =
                cells.account[i].GetState() == VALUESTATE_VALUE ? std::to_string(cells.account[i].GetValue()) : "";
            std::string row = cells.fieldNo[i].GetText() + "|" + account + "|" + cells.text[i].GetText() + "|" +
                              V(cells.balance[i]) + "|" + V(cells.codeTotal[i]);
            // A row with nothing in its five columns leaves just the four separators.
            if (row != "||||")
                rows.push_back(row);
        }
        return rows;
    }

    CClosing2025 closing;
    // The real classes must be registered before the next member puts the fake in place of "074";
    // declaration order sees to that.
    bool registered = (RegisterTaxBlockClasses(), true);
    CScopedBlockFactory f074{FindBlockTypeByCode("074"), &MakeCalculation};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    std::vector<SAccount> accounts;
    // By block type: the codes followed and the account numbers found on them.
    std::map<int, std::pair<std::vector<int>, std::vector<int>>> links;
    int form = 1;
};
} // namespace

TEST_F(FieldCodeTest, IncomeRowsShowEachCodeWithItsAccountsAsIncome)
{
    // 3991 has no balance: it gets no row below, but it is still among the linked accounts.
    accounts = {{8250, 7753, "Utdelning på aktier", "-10000"},
                {3990, 7754, "Övriga ersättningar", "-2500"},
                {3991, 7754, "Försäkringsersättning", ""}};
    CBlk072& block = Make<CBlk072>(kBlk072Type);
    // The first amount of the free table. It is added to code 7754 and gets a row of its own under
    // that code.
    Type(block, C::kPart, "300");
    C& cells = block.Cells072();
    // A code row carries the total and the rows below it carry the parts: 2 500 from account 3990
    // and 300 from the free table make 2 800 for 4.5.c. Credits are shown positive. A code without
    // accounts gets a notice row with 0.00 so that the page doesn't look unfinished.
    EXPECT_EQ(Rows(cells), (std::vector<std::string>{
                               "4.5.a||Ackordsvinster||0.00",
                               "||Inga konton finns kopplade till ovanstående Fältkod|0.00|",
                               "4.5.b||Utdelning||10000.00",
                               "|8250|Utdelning på aktier|10000.00|",
                               "4.5.c||Andra bokförda intäkter||2800.00",
                               "|3990|Övriga ersättningar|2500.00|",
                               "||Andra intäkter enligt uppställning nedan|300.00|",
                           }));
    // Adds the code totals, 0 + 10 000 + 2 800; the part rows are already inside them.
    EXPECT_EQ(V(cells.sum), "12800.00");
    EXPECT_EQ(cells.head1760.GetText(), "Fältkod");
    EXPECT_EQ(cells.headText.GetText(), "Text på INK2 / Kontonamn");
    EXPECT_EQ(cells.title.GetText(), "Specifikation av andra intäkter (Fältkod 4.5.c)");
    // The account store is told which codes and accounts the block follows.
    EXPECT_EQ(links[kBlk072Type].first, (std::vector<int>{7752, 7753, 7754}));
    // Ordered by code and then by account: 8250 comes first since 7753 precedes 7754.
    EXPECT_EQ(links[kBlk072Type].second, (std::vector<int>{8250, 3990, 3991}));

    // The tax return takes every code, income positive, 7754 with the
    // free table.
    std::vector<std::string> fields;
    for (const STaxReturnField& f : block.GetTaxReturnFields())
        fields.push_back(f.fieldCode + " " + std::to_string(f.sru) + " " + V(f.amount));
    EXPECT_EQ(fields, (std::vector<std::string>{"4.5.a 7752 0.00", "4.5.b 7753 10000.00", "4.5.c 7754 2800.00"}));
    std::vector<std::string> items;
    // The block's own items leave out 7753, although the tax return above includes it.
    for (const CSruItem& item : block.GetOwnSruItems(0, 3))
        items.push_back(item.code + " " + V(CNum2(item.amount)));
    EXPECT_EQ(items, (std::vector<std::string>{"7752 0.00", "7754 2800.00"}));
}

TEST_F(FieldCodeTest, APartnershipListsTwoIncomeCodesOnItsOwnForm)
{
    // Set before the block is made, so that rows, headings and numbering follow the partnership's
    // form from the start.
    form = 3;
    accounts = {{8250, 7753, "Utdelning på aktier", "-10000"}, {3990, 7754, "Övriga ersättningar", "-2500"}};
    CBlk072& block = Make<CBlk072>(kBlk072Type);
    block.Recalculate(0, 0);
    C& cells = block.Cells072();
    // 7753 isn't listed for this form, so its 10 000 is absent and 7754 moves up from 4.5.c to
    // 4.5.b. The free table's row remains even when empty, with an empty amount and not a zero.
    EXPECT_EQ(Rows(cells), (std::vector<std::string>{
                               "4.5.a||Ackordsvinster||0.00",
                               "||Inga konton finns kopplade till ovanstående Fältkod|0.00|",
                               "4.5.b||Andra bokförda intäkter||2500.00",
                               "|3990|Övriga ersättningar|2500.00|",
                               "||Andra intäkter enligt uppställning nedan||",
                           }));
    EXPECT_EQ(cells.headText.GetText(), "Text på INK4 / Kontonamn");
    EXPECT_EQ(cells.title.GetText(), "Specifikation av andra intäkter (Fältkod 4.5.b)");
    EXPECT_EQ(block.GetTaxReturnFields().size(), 2u);

    // 073 lists both its codes whatever the form, with the form's numbers.
    CBlk073& costs = Make<CBlk073>(kBlk073Type);
    costs.Recalculate(0, 0);
    EXPECT_EQ(costs.PageAt(0).Cells().fieldNo[0].GetText(), "4.3.b");
    // Row 2 and not row 1, because the first code has no accounts and is followed by its notice
    // row.
    EXPECT_EQ(costs.PageAt(0).Cells().fieldNo[2].GetText(), "4.3.a");
    EXPECT_EQ(costs.PageAt(0).Cells().title.GetText(), "Specifikation av andra kostnader (Fältkod 4.3.b)");
}

TEST_F(FieldCodeTest, CodesWhoseAccountsDoNotFitStillAllCount)
{
    // 30 accounts on 7754 leave no room for the account rows: the codes
    // stand alone, and the SUMMA is the sum of every code.
    accounts = {{8250, 7753, "Utdelning", "-1000"}};
    // Accounts 3900 to 3929 with 100 each in credit, 3 000 in all on the code.
    for (int k = 0; k < 30; ++k)
        accounts.push_back({3900 + k, 7754, "Intäkt", "-100"});
    CBlk072& block = Make<CBlk072>(kBlk072Type);
    block.Recalculate(0, 0);
    // The account rows go for the whole page and not just for the crowded code: 8250 and the
    // notice under 4.5.a are missing too, while the free table's row stays.
    EXPECT_EQ(Rows(block.Cells072()), (std::vector<std::string>{
                                          "4.5.a||Ackordsvinster||0.00",
                                          "4.5.b||Utdelning||1000.00",
                                          "4.5.c||Andra bokförda intäkter||3000.00",
                                          "||Andra intäkter enligt uppställning nedan||",
                                      }));
    // 0 + 1 000 + 3 000. Summing the visible account rows would lose these amounts.
    EXPECT_EQ(V(block.Cells072().sum), "4000.00");
}

TEST_F(FieldCodeTest, FreeTableSums)
{
    CBlk072& income = Make<CBlk072>(kBlk072Type);
    Type(income, C::kPart, "100");
    // Two typed amounts that cancel out. 072 then shows an empty sum, whereas 073 below shows 0.00
    // for the same pair.
    Type(income, C::kPart + 1, "-100");
    Type(income, C::kBooked, "5000"); // shown, never summed
    EXPECT_EQ(V(income.Cells072().freeSum), "");

    CBlk073& costs = Make<CBlk073>(kBlk073Type);
    Type(costs, C::kPart, "100");
    Type(costs, C::kPart + 1, "-100");
    C& page = costs.PageAt(0).Cells();
    EXPECT_EQ(V(page.partSum), "0.00");
    // VAT needs both the rate and the basis: 25 % of 1 000 is 250, and the table's sum becomes 0 +
    // 250.
    Type(costs, C::kVatRate, "25");
    Type(costs, C::kVatBasis, "1000");
    EXPECT_EQ(V(page.vat[0]), "250.00");
    EXPECT_EQ(V(page.freeSum), "250.00");
    // Without a rate the VAT is empty and not zero. The table's sum turns empty with it, although
    // the two parts still stand there and cancel out.
    Type(costs, C::kVatRate, "");
    EXPECT_EQ(V(page.vat[0]), "");
    EXPECT_EQ(V(page.freeSum), "");
}

TEST_F(FieldCodeTest, CostsRunOverPagesThatCarryTheirSumma)
{
    // Enough accounts to overflow one page: the code row and 6000 to 6025 fill rows 0 to 26, and
    // the last four accounts move on to the next.
    for (int k = 0; k < 30; ++k)
        accounts.push_back({6000 + k, 7653, "Kostnad", "100"});
    accounts.push_back({8270, 7652, "Nedskrivning", "2000"});
    CBlk073& block = Make<CBlk073>(kBlk073Type);
    Type(block, C::kPart, "500");
    ASSERT_EQ(block.GetPageCount(), 2);
    C& first = block.PageAt(0).Cells();
    C& second = block.PageAt(1).Cells();
    EXPECT_EQ(first.fieldNo[0].GetText(), "4.3.c");
    EXPECT_EQ(V(first.codeTotal[0]), "3500.00"); // 30 x 100 + the free table
    // Row 26 is the last one used on the first page; row 27 stays empty although more accounts
    // follow.
    EXPECT_EQ(first.account[26].GetValue(), 6025);
    EXPECT_EQ(first.text[27].GetText(), "");
    // A code total counts in full on the page where the code starts. The sum carried on is
    // therefore 3 500, although four of the accounts and the free table's row stand on page two.
    EXPECT_EQ(V(first.sum), "3500.00");
    std::vector<std::string> rows = Rows(second);
    ASSERT_EQ(rows.size(), 8u);
    // The second page opens with the sum brought forward, so its accounts begin in row 1 with 6026
    // and end in row 4 with 6029.
    EXPECT_EQ(rows[0], "||TRANSPORTSUMMA||3500.00");
    EXPECT_EQ(rows[4], "|6029|Kostnad|100.00|");
    EXPECT_EQ(rows[5], "4.3.b||Nedskrivning av finansiella tillgångar||2000.00");
    // The free table's row closes the list, after the last code, although its 500 belongs to the
    // total of 4.3.c.
    EXPECT_EQ(rows[7], "||Andra kostnader enligt uppställning|500.00|");
    // 3 500 + 2 000: each code is counted once, and the sum brought forward isn't added on top.
    EXPECT_EQ(V(block.Total()), "5500.00");
    EXPECT_EQ(second.head1760.GetText(), "SUMMA");
    // The label depends on the page's place: the last page ends with SUMMA, the one before it with
    // an amount to carry on.
    EXPECT_EQ(first.head1760.GetText(), "TRANSPORTSUMMA");
    // The free table is typed on the first page only.
    EXPECT_EQ(block.Cells().Lookup(kPageIdStep + C::kPart)->status, kCellStatusReadOnly);
    EXPECT_NE(block.Cells().Lookup(C::kPart)->status, kCellStatusReadOnly);

    // Fewer accounts: the surplus page goes.
    accounts.resize(3);
    // Changing the vector tells the block nothing, so the rows are rebuilt by this call. The page
    // count drops, and the reference to the second page must not be used afterwards.
    block.Recalculate(0, 0);
    EXPECT_EQ(block.GetPageCount(), 1);
    // Three accounts of 100 and the free table's 500; 8270 was last in the vector and went with
    // the resize.
    EXPECT_EQ(V(block.Total()), "800.00");
}

TEST_F(FieldCodeTest, TotalsKeepOneSignOnTheirWayToTheReceivers)
{
    // A worked closing: a result of 500 000 that holds 40 000 of tax-free
    // dividends (credit) and 12 345.50 of non-deductible costs (debit).
    accounts = {{8250, 7753, "Utdelning på aktier", "-40000"}, {6072, 7653, "Representation", "12345.50"}};
    // The receivers are made before the senders, so that the totals have cells to land in.
    CFakeCalculation& calculation = Make<CFakeCalculation>(FindBlockTypeByCode("074"));
    CBlk060& reserve = Make<CBlk060>(kBlk060Type);
    CBlk072& income = Make<CBlk072>(kBlk072Type);
    CBlk073& costs = Make<CBlk073>(kBlk073Type);
    // Senders first: each recalculation pushes its total into the tax calculation, and 060 is
    // recalculated last with both in place.
    income.Recalculate(0, 0);
    costs.Recalculate(0, 0);
    reserve.Recalculate(0, 0);

    EXPECT_EQ(V(income.Cells072().sum), "40000.00");
    // The tax calculation deducts a negative amount and adds a positive one.
    EXPECT_EQ(V(calculation.income), "-40000");
    EXPECT_EQ(V(calculation.costs), "12346");
    // The receiving cell is passed as the calculation key and the cell id is 0. It is the costs
    // cell since 073 was recalculated last.
    EXPECT_EQ(calculation.recalcs.back(), std::make_pair(12001, 0));
    // 060 and 015 deduct the income: the taxable base is lower, not higher.
    EXPECT_EQ(V(reserve.Amount(CBlk060::kNonTaxable)), "40000");
    // 12 345.50 is already a whole 12 346 in the base, so the sum below has no decimals to lose.
    EXPECT_EQ(V(reserve.Amount(CBlk060::kNonDeductible)), "12346");
    EXPECT_EQ(V(reserve.Amount(CBlk060::kBase)), "472346"); // 500 000 - 40 000 + 12 346
    CNum2 forTaxCost;
    // The answer comes through the last argument and is positive for income; the receiver
    // subtracts it.
    income.GetReferenceAmount(28, 2000, forTaxCost);
    EXPECT_EQ(V(forTaxCost), "40000.00");
    costs.GetReferenceAmount(28, 2070, forTaxCost);
    // Two decimals in the type but whole kronor in the value: the amount is rounded before it is
    // handed over.
    EXPECT_EQ(V(forTaxCost), "12346.00");
    // The tax return and the transfer file see the same amounts.
    EXPECT_EQ(V(income.GetTaxReturnFields()[1].amount), "40000.00");
    // The tax return keeps the exact 12 345.50, unlike the rounded amounts that went to the other
    // blocks.
    EXPECT_EQ(V(costs.GetTaxReturnFields()[0].amount), "12345.50");
}

TEST_F(FieldCodeTest, TotalsArePassedOnInWholeKronor)
{
    struct SCase
    {
        const char* balance;
        const char* whole;
    };
    // Halves go away from zero on both sides: 1 234.50 becomes 1 235 and -1 234.50 becomes -1 235.
    // A debit on an income account comes out negative, and 0.49 falls to zero.
    for (const SCase& c : {SCase{"-1234.50", "1235.00"}, SCase{"1234.50", "-1235.00"}, SCase{"-0.49", "0.00"}})
    {
        accounts = {{8250, 7753, "Utdelning", c.balance}};
        // A collection for each case, so the only 072 it holds is the one built from this balance.
        CBlkCollection own;
        // Written out because Make creates its blocks in the fixture's collection.
        CBlk072& income = *dynamic_cast<CBlk072*>(own.GetBlockData(kBlk072Type, own.CreateBlock(kBlk072Type, false, true)));
        income.Recalculate(0, 0);
        CNum2 amount;
        income.GetReferenceAmount(71, 10009, amount);
        EXPECT_EQ(V(amount), c.whole) << c.balance;
    }
}

TEST_F(FieldCodeTest, TheFocusedRowShowsItsAccount)
{
    for (int k = 0; k < 30; ++k)
        accounts.push_back({6000 + k, 7653, "Kostnad", "100"});
    accounts.push_back({3990, 7754, "Övriga ersättningar", "-2500"});
    CBlk072& income = Make<CBlk072>(kBlk072Type);
    income.Recalculate(0, 0);
    CBlk073& costs = Make<CBlk073>(kBlk073Type);
    costs.Recalculate(0, 0);
    struct SFocus
    {
        CBlkData2* block;
        int cell, account;
    };
    // In these ids the columns lie 50 apart and the rest is the row. 1055 and 1205 are both row 5
    // of 072, where 3990 stands after three code rows and two notices. Code rows and the row
    // brought forward answer 0, as does 1400. On page two row 1 is 6026.
    for (const SFocus& f : {SFocus{&income, 1055, 3990}, SFocus{&income, 1205, 3990}, SFocus{&income, 1002, 0},
                            SFocus{&income, 1400, 0}, SFocus{&costs, 1101, 6000}, SFocus{&costs, 1000, 0},
                            SFocus{&costs, kPageIdStep + 1151, 6026}, SFocus{&costs, kPageIdStep + 1100, 0}})
        EXPECT_EQ(f.block->ShowFocusAccount(f.cell), f.account) << f.cell;
}

TEST_F(FieldCodeTest, ClearingEmptiesTheFreeTables)
{
    accounts = {{3990, 7754, "Övriga ersättningar", "-2500"}};
    CBlk072& income = Make<CBlk072>(kBlk072Type);
    Type(income, C::kKind, "Skadestånd");
    Type(income, C::kPart, "300");
    income.Clear();
    EXPECT_EQ(income.Cells072().kind[0].GetText(), "");
    EXPECT_EQ(V(income.Cells072().part[0]), "");
    // The account's 2 500 is fetched from the books again, and only the typed 300 has left the
    // sum.
    EXPECT_EQ(V(income.Cells072().sum), "2500.00");

    CBlk073& costs = Make<CBlk073>(kBlk073Type);
    Type(costs, C::kPart, "700");
    // Rate and basis are filled in so that the clearing has a computed VAT amount to remove.
    Type(costs, C::kVatRate, "25");
    Type(costs, C::kVatBasis, "100");
    costs.Clear();
    EXPECT_EQ(V(costs.PageAt(0).Cells().part[0]), "");
    EXPECT_EQ(V(costs.PageAt(0).Cells().vat[0]), "");
    // Zero and not empty: without accounts or typed amounts the code totals are still 0.00.
    EXPECT_EQ(V(costs.Total()), "0.00");
}

TEST_F(FieldCodeTest, RecordsReadBackWhole)
{
    // Makes 073 run to two pages, so that the record has to carry a page beyond the first.
    for (int k = 0; k < 30; ++k)
        accounts.push_back({6000 + k, 7653, "Kostnad", "100"});
    accounts.push_back({3990, 7754, "Övriga ersättningar", "-2500"});
    CBlk072& income = Make<CBlk072>(kBlk072Type);
    Type(income, C::kKind, "Skadestånd");
    Type(income, C::kPart, "300");
    CBlk073& costs = Make<CBlk073>(kBlk073Type);
    Type(costs, C::kPart, "700");
    ASSERT_EQ(costs.GetPageCount(), 2);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    // The accounts are unchanged during the read, so the rows built from them must match those
    // that were written.
    ASSERT_TRUE(read.ReadBlocks(in, 281));
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
    auto* back = dynamic_cast<CBlk073*>(read.GetBlockData(kBlk073Type, 0));
    ASSERT_NE(back, nullptr);
    // 30 x 100 + 700 on both sides; the free table's part can come only from the record.
    EXPECT_EQ(V(back->Total()), V(costs.Total()));
}

TEST_F(FieldCodeTest, AStoredSecondPageWithoutItsAccountsIsReadAndDropped)
{
    for (int k = 0; k < 30; ++k)
        accounts.push_back({6000 + k, 7653, "Kostnad", "100"});
    // Builds the two pages that the record is to contain; nothing is typed, so their amounts come
    // from the accounts alone.
    Make<CBlk073>(kBlk073Type).Recalculate(0, 0);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // The accounts are gone when the closing is opened again: the read
    // ends, and the rows fit one page.
    accounts.clear();
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    // The second page must still be read to its end, although there is nothing left to put on it.
    ASSERT_TRUE(read.ReadBlocks(in, 281));
    auto* back = dynamic_cast<CBlk073*>(read.GetBlockData(kBlk073Type, 0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPageCount(), 1);
    // The total follows the books as they are now and not the 3 000 of the stored rows.
    EXPECT_EQ(V(back->Total()), "0.00");
}
