/*
 * Checks the appendix rules against fakes held in memory: CBlock plays an appendix with its cells,
 * and CContext plays the ledger, the company facts and the collection of blocks. A test fills
 * cells and balances, calls a rule, then changes one value and calls it again to see the finding
 * appear or vanish. Lists are often reused between calls, so an expected result may include
 * findings from earlier calls. Texts flattens entries and their chains, while GetSize counts the
 * entries alone.
 */
#include "check/appendix_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "check/check.h"

namespace
{
// An appendix whose answers are set by the test. The public members can be changed between calls,
// while type, number and name are fixed at construction; the name also serves as the heading.
class CBlock : public ICheckedBlock
{
public:
    CBlock(int type, std::string number, std::string name) : m_type(type), m_number(std::move(number)), m_name(std::move(name)) {}
    int GetBlockType() const override { return m_type; }
    int GetBlockIndex() const override { return index; }
    std::string GetAppendixNumber() const override { return m_number; }
    std::string GetHeading() const override { return m_name; }
    std::string GetName() const override { return m_name; }
    CNum2 GetCellAmount(int cell) const override
    {
        // A cell that was not filled in comes back as empty, not as zero, so a rule can tell a
        // blank cell from an entered 0.
        const auto it = cells.find(cell);
        if (it != cells.end())
            return it->second;
        CNum2 empty;
        empty.SetEmpty();
        return empty;
    }
    bool IsCellEmpty(int cell) const override { return GetCellAmount(cell).IsEmpty(); }
    // Having the key in the map is what marks a cell as set; the bool stored with it is not read.
    bool IsCellSet(int cell) const override { return yes.count(cell) != 0; }
    std::vector<CNum2> CollectBookingProposals() const override { return proposals; }

    std::map<int, CNum2> cells;
    std::map<int, bool> yes;
    std::vector<CNum2> proposals;
    int index = 0;

private:
    int m_type;
    std::string m_number, m_name;
};

// Holds plain pointers to blocks that the test owns, so the blocks must live at least as long as
// the context is used.
class CContext : public IAppendixRuleContext
{
public:
    bool AccountExists(int account) const override { return balances.count(account) != 0; }
    CNum2 GetBalance(int account) const override
    {
        const auto it = balances.find(account);
        // An account that is not in the ledger has balance 0 here, so AccountExists is the way to
        // tell it from an account that is there with nothing on it.
        return it == balances.end() ? CNum2(0) : it->second;
    }
    int GetBlockCount(int type) const override
    {
        int count = 0;
        for (const CBlock* block : blocks)
            count += block->GetBlockType() == type;
        return count;
    }
    const ICheckedBlock* GetBlock(int type, int index) const override
    {
        // index counts among blocks of the wanted type, not among all blocks: it is lowered just
        // when the type matches. An index past the last match gives nullptr.
        for (const CBlock* block : blocks)
            if (block->GetBlockType() == type && index-- == 0)
                return block;
        return nullptr;
    }
    std::vector<const ICheckedBlock*> GetTreeBlocks() const override
    {
        return std::vector<const ICheckedBlock*>(blocks.begin(), blocks.end());
    }
    int GetCompanyForm() const override { return companyForm; }
    CPDateEx GetFiscalYearStart() const override { return yearStart; }
    bool IsBrokenFiscalYear() const override { return broken; }
    // Base account 8810 is mapped to 8815, so a rule that compared with 8810 directly would miss
    // the match in the reserve test below.
    int FindAccountByBaseAccount(int base) const override { return base == 8810 ? 8815 : base; }

    std::map<int, CNum2> balances;
    std::vector<const CBlock*> blocks;
    int companyForm = 1;
    CPDateEx yearStart = CPDateEx(2025, 1, 1);
    bool broken = false;
};

// Reads an amount with a decimal comma and a space as thousands separator, so "1000,40" is one
// thousand and 40 öre.
CNum2 Kr(const char* text)
{
    CNum2 value;
    value.Parse(text, ',', ' ');
    return value;
}

// Walks each entry and then its GetNext chain, giving one flat list in report order whether
// findings were chained or added separately.
std::vector<std::string> Texts(const CCheckList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            texts.push_back(f->GetText());
    return texts;
}
} // namespace

TEST(AppendixRules, TheBlockAgainstTheLedger)
{
    CContext context;
    context.balances[1930] = Kr("1000");
    CBlock bank(31, "3", "Bank");
    CCheckList list;
    // Account 1940 is missing from the ledger, so the result is 0 and the missing account is the
    // sole finding; nothing is said about booking proposals.
    EXPECT_EQ(AddBilageKontoAndSaldoChecks(list, bank, 1940, context), 0);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"3 Bank"}) << "a missing account and no ledger finding";
    EXPECT_EQ(list.GetAt(0)->GetCheckCode(), 23);
    EXPECT_EQ(static_cast<CBilageCheck*>(list.GetAt(0))->GetCellId(), 60);
    // A null block is accepted and gives 0 without a lookup on it.
    EXPECT_EQ(AddBilageKontoSaknasCheck(list, nullptr, 1930, 60, context), 0);

    CCheckList proposals;
    // The account exists and the block has no proposals, so the result is 1 and nothing is added
    // to the list.
    EXPECT_EQ(AddBilageKontoAndSaldoChecks(proposals, bank, 1930, context), 1) << "no proposal";
    // The sign of a proposal is dropped in the text: -1234,5 is reported as a difference of 1
    // 234,50, with a non-breaking space between the thousands. A proposal of zero names the block
    // without an amount.
    bank.proposals = {Kr("-1234,5")};
    EXPECT_EQ(AddBilageSaldoDiffCheck(proposals, bank), 0);
    CBlock cash(32, "4", "Kassa");
    cash.proposals = {CNum2(0)};
    AddBilageSaldoDiffCheck(proposals, cash);
    CBlock third(33, "5", "Fordringar");
    third.proposals = {Kr("10")};
    AddBilageSaldoDiffCheck(proposals, third);
    EXPECT_EQ(Texts(proposals), (std::vector<std::string>{"3 Bank. Differens 1\u00a0234,50", "4 Kassa", "5 Fordringar. Differens 10,00"}));
    EXPECT_EQ(proposals.GetSize(), 1) << "one chain";

    CCheckList previous;
    // Here the sign is kept, and the difference is the second amount minus the first: 100 - 80
    // gives 20,00 and 80 - 100 gives -20,00.
    AddBilageFgSaldoDiffCheck(previous, bank, CNum2(80), CNum2(100), 60);
    AddBilageFgSaldoDiffCheck(previous, bank, CNum2(100), CNum2(80), 60);
    CNum2 invalid;
    // An amount that is invalid cannot be compared, so the third call adds nothing.
    invalid.SetInvalid();
    AddBilageFgSaldoDiffCheck(previous, bank, invalid, CNum2(80), 60);
    EXPECT_EQ(Texts(previous), (std::vector<std::string>{"3 Bank. Differens 20,00", "3 Bank. Differens -20,00"}));
}

TEST(AppendixRules, AnAppendixAmountAgainstItsAccount)
{
    CContext context;
    context.balances[2510] = Kr("1000");
    SAppendixAmount appendix{"Skatteskuld", 41, CNum2(1000), "7"};
    CCheckList list;
    AddBilageKontoDiffChecks(list, 2510, appendix, context);
    EXPECT_EQ(list.GetSize(), 0);
    // There is no tolerance for öre: 1000 against 1000,40 is reported. The text shows 0,40 without
    // a sign, although the appendix is the smaller of the two.
    context.balances[2510] = Kr("1000,40");
    AddBilageKontoDiffChecks(list, 2510, appendix, context);
    appendix.amount = CNum2(1200);
    context.balances[2510] = CNum2(1000);
    AddBilageKontoDiffChecks(list, 2510, appendix, context);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"7 Skatteskuld: Differens på konto 2510: 0,40",
                                                    "7 Skatteskuld: Differens på konto 2510: 200,00"}));
    CCheckList negated;
    // The negated variant expects the appendix to carry the opposite sign of the ledger, so -1000
    // agrees with a balance of 1000.
    appendix.amount = CNum2(-1000);
    AddBilageKontoDiffChecksNegated(negated, 2510, appendix, context);
    EXPECT_EQ(negated.GetSize(), 0);

    // An amount that cannot be read is named as unchecked, with the block's index.
    CCheckList unreadable;
    appendix.amount.SetInvalid();
    // The finding must carry the block's index, since the text alone does not tell which block it
    // belongs to.
    appendix.blockIndex = 3;
    AddBilageKontoDiffChecks(unreadable, 2510, appendix, context);
    EXPECT_EQ(Texts(unreadable), std::vector<std::string>{"7 Skatteskuld: beloppet för konto 2510 kan inte läsas."});
    ASSERT_EQ(unreadable.GetSize(), 1);
    EXPECT_EQ(dynamic_cast<const CBilageCheck*>(unreadable.GetAt(0))->GetBlockNumber(), 3);
}

TEST(AppendixRules, PayrollTaxTakesItsValuesFromTheFeeAppendix)
{
    CContext context;
    CBlock tax(122, "12", "Särskild löneskatt");
    CBlock fee(124, "9", "Upplupna avgifter");
    // The figures agree with the fee appendix below: 1020 equals 1770 (500), 1030 equals 1940 less
    // 1960 (50 - 10 = 40), and 1040 equals 3720 (7).
    tax.cells = {{1020, CNum2(500)}, {1030, CNum2(40)}, {1040, CNum2(7)}};
    fee.cells = {{1770, CNum2(500)}, {1940, CNum2(50)}, {1960, CNum2(10)}, {3720, CNum2(7)}};
    context.blocks = {&tax, &fee};
    CCheckList list;
    CheckPayrollTaxTransfersNH2011(&list, &tax, context);
    EXPECT_EQ(list.GetSize(), 0);
    // Changing one source cell from 7 to 8 breaks the third comparison. The index is set to 2 at
    // the same time, so that the finding can be traced back to the block.
    fee.cells[3720] = CNum2(8);
    tax.index = 2;
    CheckPayrollTaxTransfersNH2011(&list, &tax, context);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"12 Särskild löneskatt och  9 Upplupna avgifter."});
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(dynamic_cast<const CBilageCheck*>(list.GetAt(0))->GetBlockNumber(), 2) << "the go-to-fix finds the block";

    // Values that cannot be compared are named, not passed over.
    CBlock older(116, "8", "Äldre");
    context.blocks.push_back(&older);
    CCheckList ambiguous;
    CheckPayrollTaxTransfersNH2011(&ambiguous, &tax, context);
    EXPECT_EQ(Texts(ambiguous),
              std::vector<std::string>{"12 Särskild löneskatt: det finns flera bilagor som värdena kan hämtas från."})
        << "both an older and a newer fee appendix";
    CContext alone;
    alone.blocks = {&tax};
    CCheckList missing;
    CheckPayrollTaxTransfersNH2011(&missing, &tax, alone);
    EXPECT_EQ(Texts(missing), std::vector<std::string>{"12 Särskild löneskatt: bilagan som värdena hämtas från saknas."});
    // A null list must be accepted; the call passes if it returns.
    CheckPayrollTaxTransfersNH2011(nullptr, &tax, context);

    CBlock tax2025(139, "13", "Löneskatt 2025");
    CBlock fora(138, "10", "Fora");
    // The flag on cell 1040 is set together with the amounts, so the source block has both a
    // marked choice and values to transfer.
    fora.yes[1040] = true;
    // S1 is 1470 plus 1520, 100 + 20 = 120, and S2 is 4550, 30. The 2025 appendix must hold 120 in
    // 1020, 0 in 1030 and 30 in 1040.
    fora.cells = {{1470, CNum2(100)}, {1520, CNum2(20)}, {4550, CNum2(30)}};
    tax2025.cells = {{1020, CNum2(120)}, {1030, CNum2(0)}, {1040, CNum2(30)}};
    CContext foraContext;
    foraContext.blocks = {&tax2025, &fora};
    CCheckList foraList;
    CheckPayrollTaxTransfersNH2025(&foraList, &tax2025, foraContext);
    EXPECT_EQ(foraList.GetSize(), 0) << "1020 = S1, 1030 = 0, 1040 = S2";
    // Cell 1030 has to be zero in this case, so 5 gives a finding even though the other two cells
    // still agree.
    tax2025.cells[1030] = CNum2(5);
    CheckPayrollTaxTransfersNH2025(&foraList, &tax2025, foraContext);
    EXPECT_EQ(foraList.GetSize(), 1);
}

TEST(AppendixRules, DeficitsCarriedForwardMustAgree)
{
    CContext context;
    CBlock tax(28, "15", "Skatt"), reserves(71, "60", "Periodiseringsfond"), calc(93, "74", "Skatteberäkning");
    // The tax and reserve blocks store the deficit as -5000 and the calculation block stores it as
    // 5000; these agree because the calculation uses the opposite sign.
    tax.cells[2141] = CNum2(-5000);
    reserves.cells[3510] = CNum2(-5000);
    calc.cells[3510] = CNum2(5000);
    context.blocks = {&tax, &reserves, &calc};
    CCheckList list;
    CheckDeficitCarryForwardValues(list, context);
    EXPECT_EQ(list.GetSize(), 0);
    // With the same sign as the other two the calculation now disagrees, and one finding names all
    // three appendices by number.
    calc.cells[3510] = CNum2(-5000);
    CheckDeficitCarryForwardValues(list, context);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"Kontrollera följande bilagor: 15, 60, 74."});

    CContext twoTaxBlocks;
    // Two tax blocks with the same deficit agree with each other, so the comparison is silent and
    // the count rule alone reacts. Both rules write to one list to show that a single finding
    // results.
    CBlock second(28, "16", "Skatt 2");
    second.cells[2141] = CNum2(-5000);
    tax.cells[2141] = CNum2(-5000);
    twoTaxBlocks.blocks = {&tax, &second};
    CCheckList count;
    CheckDeficitCarryForwardValues(count, twoTaxBlocks);
    CheckTaxDebtAppendixCount(count, twoTaxBlocks);
    ASSERT_EQ(count.GetSize(), 1) << "equal deficits: only the count finding";
    EXPECT_EQ(count.GetAt(0)->GetCheckCode(), 47);
}

TEST(AppendixRules, KindsAndVersionsOfAppendices)
{
    CContext context;
    // Four payroll tax types stand side by side, but the findings name just 22 and 23; neither the
    // block of type 34 nor the one of type 139 is named.
    CBlock a(34, "21", "Löneskatt"), b(122, "22", "Löneskatt NH"), c(95, "23", "Löneskatt NB"), d(139, "24", "2025");
    CBlock fee(111, "9", "Avgifter"), fee2(111, "10", "Avgifter 2"), own(59, "30", "Egen bilaga");
    context.blocks = {&a, &b, &c, &d, &fee, &fee2, &own};
    CCheckList list;
    CheckPayrollTaxAppendixCount(&list, context);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"22: Normalt bör endast en bilaga av denna typ finnas.",
                                                    "23: Normalt bör endast en bilaga av denna typ finnas."}));
    CCheckList newer;
    CheckNewerSocialFeeAppendices(newer, context);
    ASSERT_EQ(newer.GetSize(), 1) << "one finding for two blocks of type 111";
    // The finding refers to the first of the two blocks, number 9, and the second adds none of its
    // own.
    EXPECT_EQ(newer.GetAt(0)->GetReferenceField(0), "9");
    CCheckList outside;
    CheckAppendicesOutsideCheck(outside, context);
    EXPECT_EQ(Texts(outside), std::vector<std::string>{"30 Egen bilaga"});

    // The calendar-year appendix, type 122, does not fit a broken fiscal year and is reported;
    // type 95 passes in the same year.
    context.broken = true;
    CCheckList years;
    CheckLoneskattBilaga(&years, &b, context);
    CheckLoneskattBilaga(&years, &c, context);
    EXPECT_EQ(Texts(years), std::vector<std::string>{"22: Bilagan Löneskatt, kalenderår används trots att tamrellet är brutet."});
    // Without a list the result is 0, although the same block gave a finding just above.
    EXPECT_EQ(CheckLoneskattBilaga(nullptr, &b, context), 0);

    // Runs the form rule on a fresh block and list and returns the codes. It changes companyForm
    // in the captured context, and the last form used stays there afterwards.
    const auto forms = [&](int type, int form) {
        CBlock block(type, "64", "Övriga justeringar");
        context.companyForm = form;
        CCheckList l;
        CheckTaxAdjustmentAppendixForm(l, block, context);
        std::vector<int> codes;
        for (int i = 0; i < l.GetSize(); ++i)
            codes.push_back(l.GetAt(i)->GetCheckCode());
        return codes;
    };
    // The outcome depends on type and company form together: type 133 gives 35 for form 1 and 36
    // for form 3 but nothing for form 2, while type 75 gives 49 for form 2.
    EXPECT_EQ(forms(133, 1), std::vector<int>{35});
    EXPECT_EQ(forms(133, 3), std::vector<int>{36});
    EXPECT_EQ(forms(133, 2), std::vector<int>{});
    EXPECT_EQ(forms(75, 2), std::vector<int>{49});
    EXPECT_EQ(forms(110, 4), std::vector<int>{});
}

TEST(AppendixRules, TaxAllocationReserves)
{
    CContext context;
    CBlock standard(101, "110", "Schablonintäkt");
    CNum2 share;
    share.Parse("0,72", ',', ' ');
    standard.cells[1340] = share;
    CCheckList list;
    // The start of the fiscal year decides which share applies, so a year starting on 1 December
    // 2018 still uses 0,72 although most of it falls in 2019.
    context.yearStart = CPDateEx(2018, 12, 1);
    CheckStandardIncomeRateShare(&list, &standard, context);
    EXPECT_EQ(list.GetSize(), 0) << "before 2019 the share is 0,72";
    context.yearStart = CPDateEx(2019, 1, 1);
    CheckStandardIncomeRateShare(&list, &standard, context);
    EXPECT_EQ(list.GetSize(), 1);
    // From 2019 the whole share, 1, is expected; the same block that failed with 0,72 now passes.
    standard.cells[1340] = CNum2(1);
    CCheckList whole;
    CheckStandardIncomeRateShare(&whole, &standard, context);
    EXPECT_EQ(whole.GetSize(), 0);

    CBlock reserve(71, "60", "Periodiseringsfond");
    // Cells 10016 and 10017 are equal, which is within the limit. Cells 12010 and 920 both hold
    // 8815, the account that the context gives for base 8810, yet code 39 is expected just once.
    reserve.cells = {{10016, CNum2(1000)}, {10017, CNum2(1000)}, {10020, CNum2(200)}, {12010, CNum2(8815)},
                     {920, CNum2(8815)}, {10030, CNum2(12)}};
    CCheckList reserves;
    CheckTaxAllocationReserve(&reserves, &reserve, context);
    std::vector<int> codes;
    for (int i = 0; i < reserves.GetSize(); ++i)
        codes.push_back(reserves.GetAt(i)->GetCheckCode());
    EXPECT_EQ(codes, (std::vector<int>{39, 74})) << "8810's account once, and the missing adjustment appendix";
    // One krona above the 1000 in cell 10016 is enough for code 45, which comes first in the list,
    // ahead of the other findings.
    reserve.cells[10017] = CNum2(1001);
    CCheckList tooLarge;
    CheckTaxAllocationReserve(&tooLarge, &reserve, context);
    EXPECT_EQ(tooLarge.GetAt(0)->GetCheckCode(), 45);

    CBlock foundation(133, "64", "Stiftelse");
    // The adjustment appendix is looked for among the context's blocks, and type 133 counts as
    // one, so no finding is made for the tax block described by the arguments.
    context.blocks = {&foundation};
    CCheckList covered;
    CheckReversalAdjustmentAppendix(&covered, 28, "15", "Skatt", context);
    EXPECT_EQ(covered.GetSize(), 0) << "the foundation's adjustment appendix is there";
}
