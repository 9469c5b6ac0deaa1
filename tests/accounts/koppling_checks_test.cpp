/*
 * Checks the tests run on a chart's mapping to base accounts: which accounts lack a usable base
 * account, which field codes differ from the base chart, and whether a mapping table on file
 * belongs to the same company or is the program's own latest save. The first two groups fill a
 * store, load a grid from it and collect account numbers into two lists, one for accounts with a
 * balance and one for those without. The grid must be loaded after the accounts are added, since
 * the checks walk its rows. The comparisons at the end need no fixture.
 */
#include "accounts/koppling_checks.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"

namespace
{
// The grid is given the store and the table, so it is declared after both: members are built in
// the order of declaration and destroyed in reverse.
class KopplingChecksTest : public ::testing::Test
{
protected:
    KopplingChecksTest() : m_table(true), m_grid(m_store, &m_table)
    {
        m_table.ParseBaseAccounts(
            "<?xml version=\"1.0\"?><Accounting><Accounts>"
            "<Account><BaseId>1930</BaseId><Name>Bank</Name><SRU corporation='7281'/></Account>"
            "<Account><BaseId>2330</BaseId><Name>Checkräkningskredit</Name><SRU corporation='7351'/></Account>"
            "<Account><BaseId>1999</BaseId><Name></Name></Account>"
            "</Accounts></Accounting>");
    }
    // A balance of 0 leaves the new account's balance unset; tests use this for accounts that
    // belong in the list without balance.
    CKonto* Add(int number, int base, int balance)
    {
        CKonto* konto = m_store.GetOrCreateKonto(number);
        konto->m_baskonto = base;
        if (balance != 0)
            konto->m_bokfSaldo = CNum2(balance);
        return konto;
    }
    CKontoHanterare m_store;
    CKopplingsTabellData m_table;
    CKopplingsGridData m_grid;
};
} // namespace

TEST_F(KopplingChecksTest, UnmappedAccountsAreListedByBalanceAndCut)
{
    Add(500, 0, 10);   // below 1000: never unmapped
    Add(1930, 1930, 5); // mapped
    Add(1940, 1999, 5); // a base account without a name
    Add(1950, 4711, 0); // not in the base chart
    for (int n = 2000; n < 2012; ++n)
        Add(n, 0, 0);
    m_grid.Load(-1, true);
    CKontoLists lists;
    ASSERT_TRUE(CollectUnmapped(m_grid, m_store, m_table, 10, lists));
    EXPECT_EQ(lists.withBalance, "1940");
    // Thirteen accounts qualify here: 1950 and 2000 to 2011. The limit of 10 lets through 1950 and
    // 2000 to 2008, and the ending tells that more were left out.
    EXPECT_EQ(lists.withoutBalance, "1950, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008 ... m. fl.");
    // This is an index, not an account number: the rows are 500, 1930 and 1940, so the first
    // unmapped one has index 2.
    EXPECT_EQ(lists.first, 2);
    EXPECT_EQ(BuildUnmappedMessage(lists),
              "Följande konton har saldo, men är inte kopplade till något baskonto:\n\n1940\n\n"
              "Följande konton utan saldo är inte kopplade till något baskonto:\n\n" +
                  lists.withoutBalance + "\n\n");
}

// The walk the checks share: a credit row counts by its own base account,
// and only a check that stops when full ends the walk at the limit.
TEST_F(KopplingChecksTest, TheSharedWalkTakesCreditRowsAndStopsOnlyWhenAsked)
{
    Add(1930, 1930, 5)->m_baskontoKredit = 4711; // the credit side is not in the base chart
    for (int n = 2000; n < 2004; ++n)
        Add(n, 0, 0);
    m_grid.Load(-1, true);
    CKontoLists lists;
    ASSERT_TRUE(CollectUnmapped(m_grid, m_store, m_table, 10, lists));
    EXPECT_EQ(lists.withBalance, "1930") << "the credit row";
    EXPECT_EQ(lists.withoutBalance, "2000, 2001, 2002, 2003");

    // Accepts each row, so that the limit alone decides what is listed and how long the walk goes
    // on.
    const auto every = [](const CKontoplanKontoInfo&) { return true; };
    for (const bool stop : {false, true})
    {
        int told = 0;
        ASSERT_TRUE(CollectKontoRows(m_grid, m_store, 2, stop, every, lists, [&told](int, bool) { ++told; }));
        EXPECT_EQ(lists.withoutBalance, "2000, 2001 ... m. fl.") << stop;
        // There are six rows: 1930 debit, 1930 credit and 2000 to 2003. With a limit of 2, the row
        // for 2002 is the one that finds its list full; it is still told, so a stopping walk tells
        // 5 and a full walk 6.
        EXPECT_EQ(told, stop ? 5 : static_cast<int>(m_grid.Rows().size())) << stop;
    }
}

TEST_F(KopplingChecksTest, FieldCodesAreComparedWithTheBaseChartAndUpdated)
{
    Add(1930, 1930, 5)->m_faltkod1 = 7281;    // as the base chart says
    Add(1931, 1930, 0)->m_faltkod1 = 7280;    // differs
    // The debit side agrees with the chart here, so only the credit side can put 1932 in the list.
    CKonto* split = Add(1932, 1930, 7);
    split->m_faltkod1 = 7281;
    split->m_baskontoKredit = 2330;           // credit codes 0, chart 7351
    Add(9100, 1930, 1)->m_faltkod1 = 1;       // class 9 is not checked
    m_grid.Load(-1, true);
    CKontoLists lists;
    ASSERT_TRUE(CheckFieldCodes(m_grid, m_store, m_table, 20, lists));
    EXPECT_EQ(lists.withBalance, "1932");
    EXPECT_EQ(lists.withoutBalance, "1931");
    EXPECT_NE(BuildFieldCodeMessage(lists).find("fältkoder som avviker"), std::string::npos);

    int missing = 0;
    EXPECT_TRUE(UpdateFieldCodes(m_grid, m_table, missing));
    // False means that no deviation is left: the update has copied the chart's codes into the
    // rows.
    EXPECT_FALSE(CheckFieldCodes(m_grid, m_store, m_table, 20, lists));
    // An unmapped account is no account with a wrong base account.
    m_grid.Rows()[0].m_baskonto = -1;
    EXPECT_TRUE(UpdateFieldCodes(m_grid, m_table, missing));
    EXPECT_EQ(missing, 0);
    m_grid.Rows()[0].m_baskonto = 4711;
    EXPECT_FALSE(UpdateFieldCodes(m_grid, m_table, missing));
    // The number reported is that of the account, 1930, not the base account 4711 that the chart
    // lacks.
    EXPECT_EQ(missing, 1930);
}

TEST(IktContent, SameMappingWithoutLayoutAndCase)
{
    EXPECT_TRUE(SameIktContent("<Accounts a='X'>\r\n\t<Id>1</Id>\r\n", "<accounts a='x'><id>1</id>"));
    EXPECT_FALSE(SameIktContent("<Id>1</Id>", "<Id>2</Id>"));
}

TEST(CommonTable, QuestionsFollowWhatDiffers)
{
    // The first row shows that a hyphen in the organisation number and the case of the name, Å
    // included, make no difference. The last row brings a question although both sides are spelled
    // alike.
    struct Case
    {
        const char* fileOrg;
        const char* fileName;
        const char* closingOrg;
        const char* closingName;
        const char* question; // the start of the question, "" none
    };
    const Case cases[] = {
        {"556036-0793", "Åre AB", "5560360793", "ÅRE AB", ""},
        {"556036-0793", "Åre AB", "556036-0794", "Åre AB", "Filens org nr '556036-0793' stämmer inte med tamrellets org nr '556036-0794'"},
        {"556036-0793", "Åre AB", "556036-0793", "Umeå AB", "Filens företagsnamn 'Åre AB' stämmer inte"},
        {"556036-0793", "Åre AB", "x", "Umeå AB", "Filens org nr '556036-0793' och företagsnamn 'Åre AB'"},
        {"abc", "Åre AB", "abc", "Åre AB", ""},
        {"abcdefghijklmn", "Åre AB", "abcdefghijklmn", "Åre AB", "Filens org nr"},
    };
    for (const Case& c : cases)
    {
        const std::string question = CommonTableQuestion(MakeCommonTableCompany(c.fileOrg, c.fileName),
                                                         MakeCommonTableCompany(c.closingOrg, c.closingName));
        EXPECT_EQ(question.substr(0, std::string(c.question).size()), c.question) << c.fileOrg << " " << c.closingName;
        // An empty expected text is the beginning of any string, so the comparison above would
        // pass for an unexpected question; this line catches that.
        EXPECT_EQ(question.empty(), std::string(c.question).empty()) << c.fileOrg;
    }
}

TEST(CommonTable, OwnLatestSaveNeedsSameContentDatesAndProgram)
{
    // Equal dates count as the own save, and so does the program name in another case. Each later
    // call changes one condition and must turn the answer to false.
    CPDateEx run, file;
    run.Parse("2025-03-14");
    file.Parse("2025-03-14");
    EXPECT_TRUE(IsOwnLatestCommonTable(true, run, file, "larnex tamrell"));
    EXPECT_FALSE(IsOwnLatestCommonTable(false, run, file, "Larnex Tamrell"));
    EXPECT_FALSE(IsOwnLatestCommonTable(true, run, file, "Annat program"));
    EXPECT_FALSE(IsOwnLatestCommonTable(true, CPDateEx(), file, "Larnex Tamrell")) << "no save in this run";
    file.Parse("2025-03-15");
    EXPECT_FALSE(IsOwnLatestCommonTable(true, run, file, "Larnex Tamrell")) << "the file is newer";
}
