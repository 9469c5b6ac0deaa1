/*
 * Checks the account grid's model: which accounts get a row, in what order, and what an edited
 * cell does to the store. The grid keeps an index of rows over the store, and RebuildIndex lays it
 * out after a change of filter or sorting. Row numbers hold only for the present index, so the
 * tests look rows up by account number. COwner takes the window's place: it answers the grid's
 * questions and records its warnings and edits.
 */
#include "accounts/konto_grid_data.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "util/value/num_text.h"

namespace
{
// Gives three kinds of value: null makes an invalid amount, "" an empty one, and other text a
// number, where "0" is a value and not empty.
CNum2E Amount(const char* text)
{
    CNum2E value;
    if (text == nullptr)
        value.SetInvalid();
    else if (*text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

struct CRow
{
    int number;
    const char* name;
    const char* bokf;
    const char* budget;
    const char* fg;
};

void Fill(CKontoHanterare& store, std::initializer_list<CRow> rows)
{
    for (const CRow& row : rows)
    {
        CKonto* konto = store.GetOrCreateKonto(row.number);
        konto->m_namn = row.name;
        konto->m_bokfSaldo = Amount(row.bokf);
        konto->m_budget = Amount(row.budget);
        konto->m_fgSaldo = Amount(row.fg);
    }
}

// Rows without an account, such as the entry row of guide mode, are left out, so the list can be
// shorter than the row count.
std::vector<int> Column0(const CKontoGridData& grid)
{
    std::vector<int> numbers;
    for (int r = 0; r < grid.GetRowCount(); ++r)
        if (const CKonto* konto = grid.GetKontoAtRow(r))
            numbers.push_back(konto->m_nummer);
    return numbers;
}

// By default a short number is accepted and no name is proposed; a test that needs other answers
// sets the fields itself.
class COwner : public IKontoGridOwner
{
public:
    bool ProposeNames() const override { return propose; }
    std::string ProposeName(int number) const override { return "Förslag " + std::to_string(number); }
    bool ConfirmShortKontoNumber(int number) override
    {
        asked.push_back(number);
        return shortAnswer;
    }
    void ShowWarning(const std::string& text) override { warnings.push_back(text); }
    void AfterKontoEdited(int number, int column) override { edits.emplace_back(number, column); }
    bool propose = false;
    bool shortAnswer = true;
    std::vector<int> asked;
    std::vector<std::string> warnings;
    std::vector<std::pair<int, int>> edits;
};

class KontoGridDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // The data holds the awkward cases: two equal names, one name in lower case, a zero
        // budget, a negative amount and an invalid balance. 19302 is put in last, so that store
        // order differs from number order.
        Fill(store, {{1930, "Bank", "1500.50", "", ""},
                     {19301, "bank 2", "", "", ""},
                     {1931, "Kassa", "", "", "-20"},
                     {2440, "Leverantörsskulder", "", "0", ""},
                     {3010, "Åkeri", nullptr, "", ""},
                     {4010, "Zink", "", "100", ""},
                     {19302, "Bank", "", "", ""}});
    }
    CKontoHanterare store;
    COwner owner;
};

TEST_F(KontoGridDataTest, UsedAccountsAndCellTexts)
{
    CKontoGridData grid(store, &owner);
    grid.RebuildIndex(false);
    // 1930 has a balance, 1931 a previous year's balance, 4010 a budget;
    // 2440's zero budget and 3010's invalid balance do not make them used.
    EXPECT_EQ(Column0(grid), (std::vector<int>{1930, 1931, 4010}));
    // Columns 2, 3 and 4 are book balance, budget and last year's balance. An empty amount gives
    // an empty text, not 0,00.
    EXPECT_EQ(grid.GetCellText(0, 2), "1 500,50");
    EXPECT_EQ(grid.GetCellText(0, 3), "");
    EXPECT_EQ(grid.GetCellText(1, 4), "-20,00");

    // 19302 has no amounts at all, so only the keeping gives it a row, and it is there after the
    // next rebuild.
    grid.KeepKonto(19302);
    grid.RebuildIndex(false);
    EXPECT_EQ(Column0(grid), (std::vector<int>{1930, 19302, 1931, 4010})) << "a kept account stays visible";

    // True takes in every account, used or not.
    grid.RebuildIndex(true);
    EXPECT_EQ(grid.GetRowCount(), 7);
    const int row = grid.FindRowOfKonto(3010);
    // An invalid amount shows as #, which tells it from an empty one.
    EXPECT_EQ(grid.GetCellText(row, 2), "#");
    EXPECT_EQ(grid.GetCellText(row, 0), "3010");
    EXPECT_EQ(grid.GetCellText(row, 1), "Åkeri");
    EXPECT_EQ(grid.RebuildIndex(true, "1931"), grid.FindRowOfKonto(1931)) << "the current account is found again";
}

TEST_F(KontoGridDataTest, SortsByEveryColumnInATotalOrder)
{
    CKontoGridData grid(store, &owner);
    // Numbers sort as text, so 19301 stands between 1930 and 1931. By balance the invalid 3010
    // comes first, the five empty ones follow as zero in number order, and 1930 with 1500.50 is
    // last.
    struct
    {
        int column;
        bool descending;
        std::vector<int> expected;
    } cases[] = {
        {0, false, {1930, 19301, 19302, 1931, 2440, 3010, 4010}},
        {0, true, {4010, 3010, 2440, 1931, 19302, 19301, 1930}},
        // Swedish order: case folded, a prefix first, Å after Z; equal names
        // by number.
        {1, false, {1930, 19302, 19301, 1931, 2440, 4010, 3010}},
        // An invalid balance first, empty ones as zero, ties by number.
        {2, false, {3010, 19301, 19302, 1931, 2440, 4010, 1930}},
        {4, false, {1931, 1930, 19301, 19302, 2440, 3010, 4010}},
    };
    for (const auto& c : cases)
    {
        grid.SetSort(c.column, c.descending);
        grid.RebuildIndex(true);
        EXPECT_EQ(Column0(grid), c.expected) << "column " << c.column << (c.descending ? " descending" : "");
    }
    // A strict order: nothing is less than itself, and of two positions
    // exactly one is less.
    for (int column = 0; column < 5; ++column)
    {
        grid.SetSort(column, false);
        // The positions are those of the store, not grid rows, so the new sorting applies to the
        // comparison without a rebuild.
        for (int a = 0; a < store.GetKontoCount(); ++a)
        {
            EXPECT_FALSE(grid.CompareKontoRows(a, a));
            for (int b = 0; b < store.GetKontoCount(); ++b)
            {
                if (a != b)
                {
                    // Equal names or amounts must still be put in order, here by number, or tied
                    // rows could change places between two rebuilds.
                    EXPECT_NE(grid.CompareKontoRows(a, b), grid.CompareKontoRows(b, a))
                        << column << " " << a << " " << b;
                }
            }
        }
    }
}

TEST_F(KontoGridDataTest, HeaderClicksToggleAndKeepTheCurrentAccount)
{
    CKontoGridData grid(store, &owner);
    grid.RebuildIndex(true);
    int select = -1;
    // The first click on another column sorts it ascending, and further clicks on the same column
    // turn the order. The last argument receives the row where the current account ended up.
    ASSERT_TRUE(grid.OnHeaderClick(1, grid.FindRowOfKonto(3010), select));
    EXPECT_FALSE(grid.IsDescending());
    EXPECT_EQ(grid.GetKontoAtRow(select)->m_nummer, 3010);
    // The row from the last click goes in as the current row of this one, so 3010 is followed
    // through each new order.
    ASSERT_TRUE(grid.OnHeaderClick(1, select, select));
    EXPECT_TRUE(grid.IsDescending());
    EXPECT_EQ(select, 0) << "Åkeri first when descending";
    ASSERT_TRUE(grid.OnHeaderClick(1, select, select));
    EXPECT_FALSE(grid.IsDescending());

    CKontoGridData guide(store, &owner);
    guide.SetGuideMode(true);
    guide.RebuildIndex(true);
    EXPECT_FALSE(guide.OnHeaderClick(1, 0, select)) << "no sorting in guide mode";
    // Guide mode shows the accounts as they were filled in, with 19302 last, where sorting by
    // number would put it third.
    EXPECT_EQ(Column0(guide), (std::vector<int>{1930, 19301, 1931, 2440, 3010, 4010, 19302})) << "store order";
}

TEST_F(KontoGridDataTest, StoringCells)
{
    CKontoGridData grid(store, &owner);
    grid.RebuildIndex(true);
    const int bank = grid.FindRowOfKonto(1930);
    // This answer is for the window to act on. StoreCellText does not refuse such a cell: further
    // down it takes a new number in column 0 of this same row.
    EXPECT_TRUE(grid.IsCellReadOnly(bank, 0));
    EXPECT_TRUE(grid.IsCellReadOnly(bank, 1));
    EXPECT_FALSE(grid.IsCellReadOnly(bank, 2));

    ASSERT_TRUE(grid.StoreCellText(bank, 3, "1 234,5"));
    EXPECT_EQ(grid.GetCellText(bank, 3), "1 234,50");
    ASSERT_TRUE(grid.StoreCellText(bank, 4, "tolv"));
    EXPECT_EQ(grid.GetCellText(bank, 4), "#") << "text that is no amount is stored as invalid";
    // The owner hears of the unreadable amount too, since it was stored.
    EXPECT_EQ(owner.edits, (std::vector<std::pair<int, int>>{{1930, 3}, {1930, 4}}));

    // A number another account has: warned, nothing changes.
    ASSERT_TRUE(grid.StoreCellText(bank, 0, "1931"));
    // A true result does not mean that the number was changed: a refused one gives true as well.
    // False comes at the end, for a row that does not exist.
    ASSERT_EQ(owner.warnings.size(), 1u);
    EXPECT_EQ(owner.warnings[0], "Konto 1931 finns redan.");
    EXPECT_TRUE(store.KontoExists(1930));

    // A text that is no number keeps the account's number, unasked.
    for (const char* text : {"Bank", "0", "-5"})
    {
        ASSERT_TRUE(grid.StoreCellText(bank, 0, text));
        EXPECT_TRUE(store.KontoExists(1930)) << text;
    }
    EXPECT_TRUE(owner.asked.empty());
    EXPECT_FALSE(store.KontoExists(0));

    // A short number is asked for; no stops.
    owner.shortAnswer = false;
    // 999 has three digits and is asked about. The refusal leaves the account under its old
    // number.
    ASSERT_TRUE(grid.StoreCellText(bank, 0, "999"));
    EXPECT_EQ(owner.asked, std::vector<int>{999});
    EXPECT_TRUE(store.KontoExists(1930));
    owner.shortAnswer = true;
    owner.propose = true;
    // The account is renumbered in place, so 1930 is gone afterwards. As the owner proposes names,
    // "Bank" is replaced too.
    ASSERT_TRUE(grid.StoreCellText(bank, 0, "1940"));
    EXPECT_FALSE(store.KontoExists(1930));
    EXPECT_EQ(store.FindKonto(1940)->m_namn, "Förslag 1940");
    EXPECT_FALSE(grid.StoreCellText(99, 1, "x")) << "no account and no entry row";
}

// The pages computed from the statement rows hear of the edits that move
// amounts between rows: a book balance, a new number, a deletion. A name, a
// budget, last year's balance or a refused number do not concern them.
TEST_F(KontoGridDataTest, EditsThatMoveStatementAmountsAreTold)
{
    // Counts the calls and leaves the rest to the interface's defaults.
    struct CEnv : IKontoEnvironment
    {
        void OnStatementAccountsChanged() override { ++told; }
        int told = 0;
    } env;
    store.SetEnvironment(&env);
    CKontoGridData grid(store, &owner);
    grid.RebuildIndex(true);
    const struct
    {
        int column;
        const char* text;
        int told;
    } cases[] = {
        {1, "Bankkonto", 0}, {3, "100", 0}, {4, "200", 0}, {2, "300", 1},
        {0, "1931", 0}, // another account's number: refused
        {0, "1940", 1},
    };
    // The cases work on one account in turn, so their order matters: the refused 1931 leaves 1930
    // to be found again, and 1940 must come last because no row has 1930 after it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        env.told = 0;
        ASSERT_TRUE(grid.StoreCellText(grid.FindRowOfKonto(1930), c.column, c.text));
        EXPECT_EQ(env.told, c.told);
    }
    env.told = 0;
    // The account is 1940 by now, through the last case above.
    ASSERT_TRUE(DeleteKontoAndUnlink(store, 1940));
    EXPECT_EQ(env.told, 1);
    // The store belongs to the fixture and outlives the local environment.
    store.SetEnvironment(nullptr);
}

TEST_F(KontoGridDataTest, EntryRowCreatesAccounts)
{
    CKontoGridData grid(store, &owner);
    grid.SetGuideMode(true);
    grid.RebuildIndex(false);
    // In guide mode the last row is the empty one for new accounts.
    const int entry = grid.GetRowCount() - 1;
    EXPECT_TRUE(grid.IsEntryRow(entry));
    EXPECT_EQ(grid.GetCellText(entry, 0), "");
    EXPECT_FALSE(grid.IsCellReadOnly(0, 0)) << "every cell is editable in guide mode";
    // On the entry row the text is read as an account number even in an amount column: 5010 in
    // column 2 makes account 5010, not a balance.
    ASSERT_TRUE(grid.StoreCellText(entry, 2, "5010"));
    EXPECT_TRUE(store.KontoExists(5010));
    EXPECT_NE(grid.FindRowOfKonto(5010), -1) << "the new empty account is kept among the used";
    // The row is worked out again because the new account has changed the index, and the old entry
    // row number may now be another account's.
    ASSERT_TRUE(grid.StoreCellText(grid.GetRowCount() - 1, 0, "1930"));
    EXPECT_EQ(owner.warnings, std::vector<std::string>{"Konto 1930 finns redan."});
}

TEST(KontoDeleteTest, DeleteNotifiesAndUnlinks)
{
    struct CBlock : IKontoBlock
    {
        void OnAccountChanged(int) override {}
        void ClearReadyMarkAndRecalc(int index) override { recalcs.push_back(index); }
        std::vector<int> recalcs;
    } block;
    // Returns the one block whatever it is asked for, so the test does not check which block and
    // period are looked up.
    struct CLookup : IKontoBlockLookup
    {
        IKontoBlock* block = nullptr;
        IKontoBlock* FindKontoBlock(int, int) const override { return block; }
    } lookup;
    lookup.block = &block;
    struct CEnv : IKontoEnvironment
    {
        const IKontoBlockLookup* lookup = nullptr;
        const IKontoBlockLookup* GetBlockLookup() const override { return lookup; }
    } env;
    env.lookup = &lookup;
    // Declared after the environment and so destroyed before it, which is why nothing has to be
    // disconnected at the end.
    CKontoHanterare store;
    store.SetEnvironment(&env);
    store.GetOrCreateKonto(1930);
    store.GetOrCreateKonto(1910);
    // The third argument is the index that the block later gets back in its recalculation, so 7
    // stands for the link to 1930 and 8 for the one to 1910.
    store.RegisterKontoField(5, 1, 7, 1930);
    store.RegisterKontoField(5, 1, 8, 1910);
    ASSERT_TRUE(DeleteKontoAndUnlink(store, 1930));
    EXPECT_FALSE(store.KontoExists(1930));
    EXPECT_EQ(block.recalcs, std::vector<int>{7}) << "the linked block was told once, before the unlinking";
    ASSERT_EQ(store.GetLinks().GetItems().size(), 1u);
    EXPECT_EQ(store.GetLinks().GetItems()[0].m_konto, 1910) << "only the deleted account's link went";
    // The account is already gone, and a deletion that finds nothing returns false.
    EXPECT_FALSE(DeleteKontoAndUnlink(store, 1930));
}
}
