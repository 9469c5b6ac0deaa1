/*
 * Tests an account store from the outside: saving and loading its file section, lookup, sorting,
 * balances, field codes, base accounts, interval texts and old tables. Add puts accounts into the
 * store, CEnvironment answers what the store asks about period and transactions, and the outcome
 * is read back through the store. File tests compare written bytes with a record laid out by
 * Record, or feed such bytes to the loader and check where reading stopped. Messages land in a
 * recording presenter, so a test can tell a report from silence. Amounts are compared as raw
 * millionths: 1234.50 is 1234500000.
 */
#include "accounts/konto_hanterare.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "accounts/kopplings_tabell_data.h"
#include "closing/record_io.h"
#include "tests/accounts/accounts_test_support.h"

namespace
{
// Reads with a decimal point and no thousands separator. Nothing here checks whether the text
// could be read, so callers must pass well-formed amounts.
CNum2E Amount(const char* text)
{
    CNum2E value;
    value.Parse(text, U'.', kNumSepNone);
    return value;
}

// A number already in the store gives its existing record, so a second Add overwrites balance and
// base instead of making a duplicate. The store owns the record; the pointer is returned so that a
// test can set further fields on it.
CKonto* Add(CKontoHanterare& store, int number, const char* balance = "", int base = 0)
{
    CKonto* konto = store.GetOrCreateKonto(number);
    konto->m_bokfSaldo = Amount(balance);
    // Empty and zero are different states which the tests tell apart, so a missing text is turned
    // into empty explicitly.
    if (!*balance)
        konto->m_bokfSaldo.SetEmpty();
    konto->m_baskonto = base;
    return konto;
}

// Keeps the store's own order, which is what the sort tests compare.
std::vector<int> Numbers(const CKontoHanterare& store)
{
    std::vector<int> numbers;
    for (const auto& konto : store.GetKonton())
        numbers.push_back(konto->m_nummer);
    return numbers;
}

// The public fields are the answers, read at the moment the store asks. A test can therefore
// change one between two calls and see the same store answer differently.
class CEnvironment : public IKontoEnvironment
{
public:
    int GetPeriodCode() const override { return periodCode; }
    int GetCompanyType() const override { return companyType; }
    bool HasNoPreviousYearDates() const override { return noPreviousYear; }
    CKopplingsTabellData* GetMappingTable() const override { return table; }
    // One account at a time has transactions. Any other number gets two empty sums, not zeros,
    // which gives the tests the case of an account without transactions.
    void SumKontoTrans(int number, CNum2& debit, CNum2& credit) const override
    {
        debit.SetEmpty();
        credit.SetEmpty();
        if (number == transAccount)
        {
            debit = transDebit;
            credit = transCredit;
        }
    }
    int periodCode = 20254;
    int companyType = 1;
    bool noPreviousYear = false;
    // Not owned: a test that sets it must keep the table alive for as long as the store may ask
    // for it.
    CKopplingsTabellData* table = nullptr;
    // Zero matches none of the accounts whose balance is asked for, so there are no transactions
    // until a test names an account here.
    int transAccount = 0;
    CNum2 transDebit;
    CNum2 transCredit;
};

// The order of the members matters. m_presenter stands before the scope object that takes its
// address, and m_env before m_store, so that the store, destroyed first, does not outlive the
// environment it was given.
class KontoHanterareTest : public ::testing::Test
{
protected:
    KontoHanterareTest() { m_store.SetEnvironment(&m_env); }
    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CEnvironment m_env;
    CKontoHanterare m_store;
    CTmpDirectory m_tmp;
};

// One account record laid out by hand: number, name, base, codes, three
// amounts (three more before version 80), appendix, flag, status, credit.
CBytes& Record(CBytes& b, int version, int number, const std::string& name, int code1)
{
    // The number is written twice, as account number and as base account. In the tail "" stands
    // for an empty budget and "#" for an invalid m_fgSaldo; 2099 is the base account for credit.
    b.Int(number).Text(name).Int(number).Int(code1).Int(0).Text("1234.50");
    // These three are there to be skipped. A reader that did not skip them would take "1" as the
    // budget, which the version test expects to be empty.
    if (version < 80)
        b.Text("1").Text("2").Text("3");
    return b.Text("").Text("#").Text("Bil 1").Int(1).Int(2).Int(2099).Int(0).Int(0);
}
} // namespace

// Neighbouring fields hold different values, so a reader taking them in another order than the
// writer is found out. A mistake made alike on both sides would pass here; the byte comparison in
// the next test is what catches it.
TEST_F(KontoHanterareTest, SectionRoundTripKeepsEveryFieldAndComment)
{
    CKonto* a = Add(m_store, 1930, "-12.34", 1930);
    a->m_namn = "Företagskonto";
    a->m_faltkod1 = 7281;
    a->m_faltkod2 = 72517252;
    // Invalid is a state of its own and has to survive the file, as must the empty balance of 3001
    // below.
    a->m_budget.SetInvalid();
    a->m_fgSaldo = Amount("0.01");
    a->m_bilaga = "B1";
    a->m_ingarBrRr = true;
    a->m_status = kStatusChanged;
    a->m_baskontoKredit = 2330;
    a->m_faltkod1Kredit = 7351;
    a->m_faltkod2Kredit = 7352;
    Add(m_store, 3001, "", 3001);
    // The line break, tab and decimal comma are part of the text; none of them may end it or split
    // it.
    m_store.SetKontoKommentar(1930, "Rad ett\n100,00\tRad två");
    m_store.SetKontoKommentar(3001, "");

    const std::string bytes = WrittenBytes(m_tmp, [&](CPCacheFile& f) { ASSERT_TRUE(m_store.Save(f)); });
    // This store gets no environment, so loading at the current version has to work without one.
    CKontoHanterare read;
    CPCacheFile file;
    OpenBytes(m_tmp, bytes, file);
    std::string error;
    ASSERT_TRUE(read.LoadFromStream(file, kRecordFileVersion, error)) << error;
    ASSERT_EQ(read.GetKontoCount(), 2);
    EXPECT_TRUE(*read.GetKontoAt(0) == *m_store.GetKontoAt(0));
    EXPECT_TRUE(*read.GetKontoAt(1) == *m_store.GetKontoAt(1));
    EXPECT_EQ(read.GetKommentarer(), m_store.GetKommentarer());
    // The loader must stop exactly at the end of its section, because in a whole file the next
    // section starts there.
    EXPECT_EQ(file.GetPosition(), bytes.size());
}

TEST_F(KontoHanterareTest, WriterProducesTheSectionLayoutByteForByte)
{
    // Number, base and credit base are all 2099 to agree with Record, which writes the first two
    // from one argument and the third as a fixed value.
    CKonto* a = Add(m_store, 2099, "1234.50", 2099);
    a->m_namn = "\xC3\x85ret"; // "Året": one byte in the file
    a->m_faltkod1 = 7302;
    a->m_budget.SetEmpty();
    a->m_fgSaldo.SetInvalid();
    a->m_bilaga = "Bil 1";
    a->m_ingarBrRr = true;
    a->m_status = 2;
    a->m_baskontoKredit = 2099;
    CBytes expected;
    // Comments come before accounts in the section, each part led by its count: no comments, one
    // account.
    expected.Int(0).Int(1);
    Record(expected, kRecordFileVersion, 2099, "\xC5ret", 7302);
    EXPECT_EQ(WrittenBytes(m_tmp, [&](CPCacheFile& f) { m_store.Save(f); }), expected.Get());
}

TEST_F(KontoHanterareTest, VersionRulesOfTheSection)
{
    struct Case
    {
        int version;
        int periodCode;
        int number;
        int code;
        int expectedCode;
    };
    // Before 80 three amounts follow the book balance; before 152 retired
    // codes are converted for years ending September 2017 or later.
    const Case cases[] = {
        {79, 20174, 2371, 7353, 7354}, {80, 20173, 2371, 7353, 7353}, {151, 20174, 2473, 7367, 7369},
        {152, 20174, 2371, 7353, 7353}, {151, 20254, 8133, 7415, 7423}, {151, 20254, 1930, 7281, 7281},
    };
    // Row one meets both rules: version 79 carries the extra amounts, and with period 20174 it has
    // 7353 turned into 7354. In row two the period is 20173 and in row four the version is 152, so
    // there 7353 stays. The last row is old enough and late enough, but 7281 on account 1930 is
    // not a code to convert.
    for (const Case& c : cases)
    {
        // Has to be set before the load, since the conversion takes place while the records are
        // read.
        m_env.periodCode = c.periodCode;
        CBytes b;
        // One comment entry: the count, the account number as text, the comment itself. The last 1
        // is the number of accounts.
        b.Int(1).Text("1930").Text("kommentar").Int(1);
        Record(b, c.version, c.number, "Konto", c.code);
        b.Int(0x55555555); // the next section
        CPCacheFile file;
        OpenBytes(m_tmp, b.Get(), file);
        std::string error;
        ASSERT_TRUE(m_store.LoadFromStream(file, c.version, error)) << c.version << error;
        // The same store is loaded in every round, so a count of 1 also shows that a load replaces
        // the accounts of the round before.
        ASSERT_EQ(m_store.GetKontoCount(), 1);
        const CKonto& k = *m_store.GetKontoAt(0);
        EXPECT_EQ(k.m_faltkod1, c.expectedCode) << c.version << " " << c.periodCode;
        // The balance is the last field before the version-dependent amounts. A wrong step there
        // would shift budget, m_fgSaldo, appendix and the rest, which is why they are checked for
        // each version.
        EXPECT_EQ(k.m_bokfSaldo.GetRaw(), 1234500000);
        EXPECT_TRUE(k.m_budget.IsEmpty());
        EXPECT_TRUE(k.m_fgSaldo.IsInvalid());
        EXPECT_EQ(k.m_bilaga, "Bil 1");
        EXPECT_TRUE(k.m_ingarBrRr);
        EXPECT_EQ(k.m_baskontoKredit, 2099);
        EXPECT_EQ(file.ReadInt(), 0x55555555) << "section consumed exactly, version " << c.version;
        EXPECT_EQ(m_store.GetKontoKommentar(1930), "kommentar");
    }
}

TEST_F(KontoHanterareTest, UpToVersion74TheSectionHoldsOnlyCommentsAndKeepsTheAccounts)
{
    Add(m_store, 1910);
    CBytes b;
    // No account count follows the comments here. A reader expecting one would swallow the marker
    // 0x55555555 and take it for the number of records.
    b.Int(1).Text("1910").Text("Kassa").Int(0x55555555);
    CPCacheFile file;
    OpenBytes(m_tmp, b.Get(), file);
    std::string error;
    ASSERT_TRUE(m_store.LoadFromStream(file, 74, error));
    EXPECT_EQ(Numbers(m_store), std::vector<int>{1910});
    EXPECT_EQ(m_store.GetKontoKommentar(1910), "Kassa");
    EXPECT_EQ(file.ReadInt(), 0x55555555);
}

TEST_F(KontoHanterareTest, DamagedSectionIsRefusedAndLeavesTheStoreAsItWas)
{
    Add(m_store, 1910, "5.00");
    m_store.SetKontoKommentar(1910, "gammal");
    CBytes b;
    // The count promises three accounts, but the bytes end inside the first. The load must
    // therefore fail with part of a record already read, and still leave both the old account and
    // the old comment in place.
    b.Int(0).Int(3);
    Record(b, kRecordFileVersion, 1930, "Bank", 7281);
    const std::string cut = b.Get().substr(0, b.Get().size() - 6);
    CPCacheFile file;
    OpenBytes(m_tmp, cut, file);
    // Load takes no version argument, so the version is handed over in this global. It is put back
    // to -1 directly after the call to keep it from reaching other tests.
    ReadingFileVersion = kRecordFileVersion;
    EXPECT_FALSE(m_store.Load(file));
    ReadingFileVersion = -1;
    EXPECT_EQ(Numbers(m_store), std::vector<int>{1910});
    EXPECT_EQ(m_store.GetKontoKommentar(1910), "gammal");
}

TEST_F(KontoHanterareTest, SortIsStableByMainAccountAndReportsDroppedDuplicates)
{
    // 19302, 1930 and 19301 share the main account 1930, so they keep their order of arrival and
    // come before 2010. Ordering by the full number would give 1930, 2010, 19301, 19302 instead.
    Add(m_store, 19302, "1.00");
    Add(m_store, 1930, "2.00");
    Add(m_store, 2010);
    m_store.GetOrCreateKonto(19301);
    // A duplicate can only arrive as a record of its own (an import, a file).
    CKontoList list;
    m_store.CopyKontonTo(list);
    // Copies 1930, the second account, to the end of the list. Its balance of 99.00 against the
    // original's 2.00 shows afterwards which of the two was kept.
    list.push_back(std::make_unique<CKonto>(*list[1]));
    list.back()->m_bokfSaldo = Amount("99.00");
    m_store.ReplaceKonton(list);

    // The dropped number is both returned and reported: one entry in the result and one message.
    EXPECT_EQ(m_store.SortKonton(), std::vector<int>{1930});
    EXPECT_EQ(Numbers(m_store), (std::vector<int>{19302, 1930, 19301, 2010}));
    EXPECT_EQ(m_store.GetBokfSaldo(1930).GetRaw(), 2000000) << "the first record stays";
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_TRUE(m_presenter.Saw("1930"));
}

TEST_F(KontoHanterareTest, LookupNeverMatchesZeroAndRepairsItsCache)
{
    // Even after a request to create number 0 a lookup of it must give null, because 0 means "no
    // account", as in the base field that Add leaves at 0.
    m_store.GetOrCreateKonto(0);
    EXPECT_EQ(m_store.FindKonto(0), nullptr);
    Add(m_store, 1910);
    Add(m_store, 1930);
    Add(m_store, 2010);
    // This lookup must come before the deletion: it makes the store remember where 2010 is, and
    // removing 1910 then moves the account away from that place.
    ASSERT_NE(m_store.FindKonto(2010), nullptr);
    m_store.DeleteKonto(1910); // 2010's cached index is now stale
    ASSERT_NE(m_store.FindKonto(2010), nullptr);
    EXPECT_EQ(m_store.FindKonto(2010)->m_nummer, 2010);
    EXPECT_EQ(m_store.FindKonto(1910), nullptr);
    EXPECT_EQ(m_store.GetKontoNamn(0), "");
}

TEST_F(KontoHanterareTest, BalancesFollowTheEmptyAndZeroRules)
{
    Add(m_store, 1930, "100.00");
    m_env.transAccount = 1930;
    // Book balance plus debit minus credit: 100 + 0 - 100 = 0. The second argument of GetSaldo
    // then decides the form, true giving a zero as empty and false giving it as the value 0.
    m_env.transDebit = CNum2(0);
    m_env.transCredit = CNum2(100);
    EXPECT_TRUE(m_store.GetSaldo(1930, true).IsEmpty());
    EXPECT_TRUE(m_store.GetSaldo(1930, false).IsValue());
    EXPECT_EQ(m_store.GetSaldo(1930, false).GetRaw(), 0);
    // An unknown account differs from one whose balance is zero: it gives a value even when zeros
    // are asked for as empty.
    EXPECT_TRUE(m_store.GetSaldo(4711, true).IsValue());

    Add(m_store, 2440);
    // The record is the same in both calls; the environment's answer alone makes the previous
    // balance empty or a value.
    m_env.noPreviousYear = true;
    EXPECT_TRUE(m_store.GetFgSaldo(2440).IsEmpty());
    m_env.noPreviousYear = false;
    EXPECT_TRUE(m_store.GetFgSaldo(2440).IsValue());
}

// Without closing transactions the balance is the book balance, zero and
// empty alike given as empty, an invalid one kept invalid.
TEST_F(KontoHanterareTest, BalanceWithoutTransactionsIsTheBookBalance)
{
    // transAccount is still 0, so SumKontoTrans gives two empty sums for each of these accounts
    // and the book balance stands alone.
    Add(m_store, 1910);
    Add(m_store, 1920, "0.00");
    Add(m_store, 1930, "-12.34");
    Add(m_store, 1940)->m_bokfSaldo.SetInvalid();
    EXPECT_TRUE(m_store.GetSaldo(1910, true).IsEmpty());
    EXPECT_TRUE(m_store.GetSaldo(1920, true).IsEmpty());
    EXPECT_EQ(m_store.GetSaldo(1920, false).GetRaw(), 0);
    EXPECT_TRUE(m_store.GetSaldo(1930, true).IsValue());
    EXPECT_EQ(m_store.GetSaldo(1930, true).GetRaw(), -12340000);
    EXPECT_TRUE(m_store.GetSaldo(1940, true).IsInvalid());
    // The same account with a transaction runs through the sum.
    m_env.transAccount = 1930;
    // A debit adds to the balance: -12.34 + 2 = -10.34.
    m_env.transDebit = CNum2(2);
    EXPECT_EQ(m_store.GetSaldo(1930, true).GetRaw(), -10340000);
}

TEST_F(KontoHanterareTest, BlocksGetTheExactBalance)
{
    Add(m_store, 1930, "1234.56")->m_namn = "Bank";
    std::string name;
    CNum2 balance;
    // Name and balance come back through the last two arguments, and the decimals must arrive
    // unrounded.
    m_store.GetSaldoForBlock(1930, name, balance);
    EXPECT_EQ(name, "Bank");
    EXPECT_EQ(balance.GetRaw(), 1234560000);
}

TEST_F(KontoHanterareTest, TwoCodeFieldCodeSumsBySignOfTheBalance)
{
    // An eight-digit code holds two codes, 7251 and 7252, and the sign of the balance picks one.
    // 1511 is negative and counts under 7252; 1510 and the empty 1512 count under 7251, together
    // with 1513, which has that code alone.
    Add(m_store, 1510, "10.00")->m_faltkod2 = 72517252;
    Add(m_store, 1511, "-4.00")->m_faltkod2 = 72517252;
    Add(m_store, 1512, "")->m_faltkod2 = 72517252; // empty counts as zero or above
    Add(m_store, 1513, "1.00")->m_faltkod2 = 7251;
    std::string text;
    CNum2 sum;
    m_store.ListKontonForSru(7251, text, sum);
    EXPECT_EQ(text, "1510\t1512\t1513");
    // 10.00 + 1.00, the empty 1512 adding nothing though it is listed; the -4.00 of 1511 is left
    // for 7252.
    EXPECT_EQ(sum.GetRaw(), 11000000);
    EXPECT_EQ(m_store.SumSaldoBySru(7252).GetRaw(), -4000000);
    int first = 0, second = 0;
    // The first four and the last four digits are taken, so in a six-digit number they overlap:
    // 123456 gives 1234 and 3456. A four-digit code is no pair and gives false.
    EXPECT_TRUE(SplitSruCodes(123456, first, second));
    EXPECT_EQ(first, 1234);
    EXPECT_EQ(second, 3456);
    EXPECT_FALSE(SplitSruCodes(7251, first, second));
}

TEST_F(KontoHanterareTest, ResultTotalsAreInvalidWhenABalanceIsInvalid)
{
    // Income is negative and cost positive here: -1000 + 400 = -600, and the year's result is
    // given with the sign turned, 600. The 600.00 on 1930 is not part of it.
    Add(m_store, 3001, "-1000.00", 3001);
    Add(m_store, 5010, "400.00", 5010);
    Add(m_store, 1930, "600.00", 1930);
    Add(m_store, 9100, "7.00"); // class 9 by its own number
    EXPECT_EQ(m_store.GetArsResultat().GetRaw(), 600000000);
    EXPECT_EQ(m_store.GetKlass9Saldo().GetRaw(), 7000000);
    m_store.FindKonto(5010)->m_bokfSaldo.SetInvalid();
    m_store.FindKonto(9100)->m_bokfSaldo.SetInvalid();
    // The balances were changed directly on the records, so the totals have to be declared out of
    // date before they are asked for again.
    m_store.InvalidateResultat();
    EXPECT_TRUE(m_store.GetArsResultat().IsInvalid());
    EXPECT_TRUE(m_store.GetKlass9Saldo().IsInvalid());
    EXPECT_TRUE(m_store.GetBokatResultat(false).IsInvalid()) << "no account on 8990/8999";
    // The booked result is read from this account with its sign kept, so -600.00 stays negative,
    // and the invalid balance on 5010 does not affect it.
    Add(m_store, 8999, "-600.00", 8999);
    EXPECT_EQ(m_store.GetBokatResultat(false).GetRaw(), -600000000);
}

TEST_F(KontoHanterareTest, BaseAccountOfKindAndOwnNumberRules)
{
    // 500, 9100 and 4010 have no base account set. The first two then stand as their own base,
    // while 4010 gives 0, as does the missing 4711.
    Add(m_store, 500);
    Add(m_store, 9100);
    Add(m_store, 1930, "", 1930)->m_baskontoKredit = 2330;
    Add(m_store, 4010);
    EXPECT_EQ(m_store.GetBaskonto(500, 0), 500);
    EXPECT_EQ(m_store.GetBaskonto(9100, 1), 9100);
    // The second argument chooses the side: 1 gives m_baskonto, 2 gives m_baskontoKredit, and 3 is
    // no known kind and gives 0.
    EXPECT_EQ(m_store.GetBaskonto(1930, 1), 1930);
    EXPECT_EQ(m_store.GetBaskonto(1930, 2), 2330);
    EXPECT_EQ(m_store.GetBaskonto(1930, 3), 0);
    EXPECT_EQ(m_store.GetBaskonto(4010, 0), 0);
    EXPECT_EQ(m_store.GetBaskonto(4711, 0), 0);
    std::string list;
    Add(m_store, 19301, "", 1930);
    EXPECT_EQ(m_store.ListKontonForBaskonto(1930, list), 2);
    EXPECT_EQ(list, "1930\t19301");
    // No account here has 2650 as its base, and the number asked for comes back.
    EXPECT_EQ(m_store.FindKontoByBaskonto(2650), 2650);
}

TEST(KontoNumbers, MainAccountAndPeriodCode)
{
    // The main account is the first four digits, so 10000 belongs to 1000. A number with fewer
    // digits, here the negative -5, is left as it is.
    const std::pair<int, int> mains[] = {{1930, 1930}, {19301, 1930}, {193012, 1930}, {10000, 1000}, {-5, -5}};
    for (const auto& [number, main] : mains)
        EXPECT_EQ(GetMainAccountNumber(number), main) << number;
    // The code is the year followed by a digit for the part of the year in which the closing month
    // falls. August and September 2017 lie on either side of a limit, 20173 and 20174, as do April
    // and June 2025.
    EXPECT_EQ(GetDeclarationPeriodCode(2017, 8), 20173);
    EXPECT_EQ(GetDeclarationPeriodCode(2017, 9), 20174);
    EXPECT_EQ(GetDeclarationPeriodCode(2025, 4), 20251);
    EXPECT_EQ(GetDeclarationPeriodCode(2025, 6), 20252);
    // Conversion depends on more than the code: for 1685 the company type decides, 3 giving 7234
    // and 1 keeping 7264. For 2371 the period 20173 is too early.
    EXPECT_EQ(ConvertOldSruCode(1685, 7264, 20174, 3), 7234);
    EXPECT_EQ(ConvertOldSruCode(1685, 7264, 20174, 1), 7264);
    EXPECT_EQ(ConvertOldSruCode(2371, 7353, 20173, 1), 7353);
}

TEST(KontoIntervals, InclusiveRangesEveryNumberAndBadTextReported)
{
    // Numbers and verdict are checked apart, since a bad part does not discard the good ones:
    // "19x0, 2010" gives false and still yields 2010. An empty part between two commas is no
    // error, but a range running backwards is, and it adds nothing.
    struct Case
    {
        const char* text;
        std::vector<int> numbers;
        bool ok;
    };
    const Case cases[] = {
        {"1930..1932, 2010", {1930, 1931, 1932, 2010}, true},
        {"1930-1930", {1930}, true},
        {"1930,,1940", {1930, 1940}, true},
        {"10000, 0", {10000, 0}, true},
        {"99998-100000", {99998, 99999, 100000}, true},
        {"1932-1930", {}, false},
        {"19x0, 2010", {2010}, false},
        {"-1930", {}, false},
    };
    for (const Case& c : cases)
    {
        std::vector<int> numbers;
        EXPECT_EQ(ParseKontoIntervals(numbers, c.text), c.ok) << c.text;
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
}

TEST_F(KontoHanterareTest, OldKontoTableFillsTheChartAndAMissingOneIsReported)
{
    std::map<std::string, COldTable> tables;
    // Indexing the map creates the entry with a default table. A chart table without records still
    // lets the load succeed, but the user is told.
    tables["KONTO.DBF"];
    EXPECT_TRUE(m_store.LoadOldTables(tables));
    EXPECT_EQ(m_store.GetKontoCount(), 0);
    EXPECT_TRUE(m_presenter.Saw("KONTO.DBF"));

    // Texts as the table reader gives them: decoded as Windows-1252 from OEM
    // bytes ("\x8e" is Ä in code page 850, "Ž" in Windows-1252).
    tables["KONTO.DBF"].records = {
        {{"KONTONR", "3001"}, {"KONTONAMN", "F\xC2\x8F\xC5\xBD" "rs"}, {"BASKONTO", "3001"}, {"SRU1", "7410"},
         {"BOKSALDO", "-125.50"}, {"FGSALDO", ""}, {"KLAR", "2"}, {"INGARBRRR", "1"}, {"SRU2KREDIT", "7"}},
        {{"KONTONR", "1930 "}, {"KLAR", "x"}, {"BUDGET", "abc"}},
    };
    // Clears the message of the first load, so that the check below speaks of the second alone.
    m_presenter.texts.clear();
    EXPECT_TRUE(m_store.LoadOldTables(tables));
    EXPECT_TRUE(m_presenter.texts.empty());
    // The records arrive as 3001, 1930 and come out in account order; the space after "1930 " does
    // not get in the way.
    EXPECT_EQ(Numbers(m_store), (std::vector<int>{1930, 3001}));
    const CKonto& k = *m_store.FindKonto(3001);
    // The two letters arrived as U+008F and Ž, the bytes 8F and 8E read as Windows-1252. Taken
    // back to bytes and read as code page 850 they are Å and Ä.
    EXPECT_EQ(k.m_namn, "F\xC3\x85\xC3\x84rs");
    EXPECT_EQ(k.m_bokfSaldo.GetRaw(), -125500000);
    EXPECT_TRUE(k.m_fgSaldo.IsEmpty());
    EXPECT_EQ(k.m_status, 2);
    EXPECT_TRUE(k.m_ingarBrRr);
    EXPECT_EQ(k.m_faltkod2Kredit, 7);
    // Unreadable text ends differently by type: "x" in the whole number KLAR becomes 0, while
    // "abc" in an amount becomes invalid.
    EXPECT_EQ(m_store.FindKonto(1930)->m_status, 0);
    EXPECT_TRUE(m_store.FindKonto(1930)->m_budget.IsInvalid());
}

TEST_F(KontoHanterareTest, LookupFindsARecordGivenANewNumber)
{
    Add(m_store, 1910);
    Add(m_store, 1930);
    EXPECT_EQ(m_store.FindKonto(4711), nullptr); // the cache now holds every account
    // The number is changed on the record without telling the store, so the cache still has an
    // entry for 1910 and none for 4711. Lookup must check what an entry points to, and search the
    // records before it reports a miss.
    m_store.FindKonto(1910)->m_nummer = 4711;
    ASSERT_NE(m_store.FindKonto(4711), nullptr);
    EXPECT_EQ(m_store.FindKonto(1910), nullptr);
    EXPECT_EQ(m_store.FindKonto(1930)->m_nummer, 1930);
}

// Stores of every size up to two steps of the miss scan and a tail: a
// record renumbered at any place is found by its new number, and a number
// no record holds is still missing.
TEST_F(KontoHanterareTest, LookupFindsARenumberedRecordAtAnyPlaceOfTheStore)
{
    for (int size = 1; size <= 9; ++size)
    {
        for (int place = 0; place < size; ++place)
        {
            CKontoHanterare store;
            for (int i = 0; i < size; ++i)
                store.GetOrCreateKonto(3000 + i);
            ASSERT_EQ(store.FindKonto(4711), nullptr); // the cache now holds every account
            store.GetKontoAt(place)->m_nummer = 4711;
            // Compares the record itself and not just its number, so a hit at the wrong place
            // cannot pass.
            ASSERT_EQ(store.FindKonto(4711), store.GetKontoAt(place)) << size << " accounts, at " << place;
            EXPECT_EQ(store.FindKonto(3000 + place), nullptr) << size << " accounts, at " << place;
            EXPECT_EQ(store.FindKonto(4712), nullptr) << size << " accounts, at " << place;
            // A create that missed the renumbered record would add a second one; the count after
            // it guards the same rule.
            EXPECT_EQ(store.GetOrCreateKonto(4711), store.GetKontoAt(place)) << size << " accounts, at " << place;
            EXPECT_EQ(store.GetKontoCount(), size);
        }
    }
}

// An import's chart in a scrambled order, each account asked for before it
// is made: one record a number, each found again, and the sort orders them
// by main account keeping the order of arrival within one.
TEST_F(KontoHanterareTest, AccountsCreatedInScrambledOrderAreFoundAndSortByMainAccount)
{
    std::vector<int> numbers;
    // 7919 and 8000 have no common factor, so the 600 numbers are all different and lie between
    // 1000 and 8999: 1000, 8919, 8838 and so on.
    for (int i = 0; i < 600; ++i)
        numbers.push_back(1000 + (i * 7919) % 8000);
    numbers.insert(numbers.begin() + 100, {19302, 19301, 1930});
    numbers.push_back(1930); // asked for twice
    for (const int number : numbers)
    {
        if (!m_store.KontoExists(number))
            Add(m_store, number);
    }
    // 600 numbers plus 19302, 19301 and 1930; the second request for 1930 finds the first and adds
    // nothing.
    ASSERT_EQ(m_store.GetKontoCount(), 603);
    for (const int number : numbers)
    {
        ASSERT_NE(m_store.FindKonto(number), nullptr) << number;
        EXPECT_EQ(m_store.FindKonto(number)->m_nummer, number);
    }
    EXPECT_TRUE(m_store.SortKonton(false).empty());
    const std::vector<int> sorted = Numbers(m_store);
    for (size_t i = 1; i < sorted.size(); ++i)
        ASSERT_LE(GetMainAccountNumber(sorted[i - 1]), GetMainAccountNumber(sorted[i])) << i;
    // These three share the main account 1930, and no other number here does, so they must stand
    // side by side in the order they arrived.
    const auto at = std::find(sorted.begin(), sorted.end(), 19302);
    ASSERT_NE(at, sorted.end());
    EXPECT_EQ(std::vector<int>(at, at + 3), (std::vector<int>{19302, 19301, 1930}));
    // Sorting moved the records, so places remembered from the lookups above no longer hold and
    // each number has to be found afresh.
    for (const int number : numbers)
        ASSERT_EQ(m_store.FindKonto(number)->m_nummer, number);
}

TEST_F(KontoHanterareTest, BaseAccountsAreCreatedAndLongNamesTakeTheBaseChartName)
{
    CKopplingsTabellData table(true);
    ASSERT_TRUE(table.ParseBaseAccounts(
        "<?xml version=\"1.0\"?><Accounting><Accounts>"
        "<Account><BaseId>2514</BaseId><Name>Beräknad särskild löneskatt</Name><SRU corporation='7368'/></Account>"
        "<Account><BaseId>7532</BaseId><Name>Särskild löneskatt</Name><SRU corporation='7514'/></Account>"
        "<Account><BaseId>1688</BaseId><Name>Kort namn</Name></Account>"
        "</Accounts></Accounting>"));
    // The environment keeps just the address of this local table, so the store may ask for it no
    // longer than this test body runs.
    m_env.table = &table;
    const std::string sixty(60, 'a');
    CKonto* long60 = Add(m_store, 1688, "", 1688);
    long60->m_namn = sixty;
    // The account already exists, so the call reports success and makes no new one; what may
    // change is a name that is too long.
    EXPECT_TRUE(m_store.CreateKontoFromBaskonto(1688));
    EXPECT_EQ(long60->m_namn, sixty) << "60 characters stay";
    long60->m_namn = sixty + "ä"; // 61 characters, 62 bytes
    EXPECT_TRUE(m_store.CreateKontoFromBaskonto(1688));
    EXPECT_EQ(m_store.FindKonto(1688)->m_namn, "Kort namn");

    // Creates accounts from the base chart: 2514 and 7532 are in the table above and appear, while
    // 2253 is not and stays out.
    m_store.EnsureBaseAccounts();
    ASSERT_TRUE(m_store.KontoExists(2514));
    EXPECT_EQ(m_store.FindKonto(2514)->m_faltkod1, 7368);
    ASSERT_TRUE(m_store.KontoExists(7532));
    EXPECT_EQ(m_store.FindKonto(7532)->m_faltkod2, 76406682) << "the corporation's code of 7532";
    EXPECT_FALSE(m_store.KontoExists(2253)) << "not in the base chart";
    EXPECT_EQ(m_store.GetKontoListLines().front(), "1688 Kort namn");
    EXPECT_EQ(m_store.GetSingleKontoForBaskonto(2514), 2514);
    // The account number is read from the start of a list line, the same "number name" form that
    // GetKontoListLines gives.
    EXPECT_EQ(m_store.GetBaskontoOfItem("2514 Beräknad", 1), 2514);
    CKontoList list;
    m_store.CopyKontonTo(list);
    // Records are matched by address, not by number. CopyKontonTo makes new records, so the
    // store's own first account is not in the list although its copy is.
    EXPECT_EQ(ContainsKonto(list, list[0].get()), 1);
    EXPECT_EQ(ContainsKonto(list, m_store.GetKontoAt(0)), 0);
    EXPECT_EQ(ContainsKonto(list, nullptr), 0);
    // An allocation key's account numbers: number 0 is no account.
    const std::vector<int> numbers = {5010, 5011, 0};
    EXPECT_EQ(ContainsKonto(numbers, 5011), 1);
    EXPECT_EQ(ContainsKonto(numbers, 5012), 0);
    EXPECT_EQ(ContainsKonto(numbers, 0), 0);
}

TEST_F(KontoHanterareTest, BadIntervalTextIsReported)
{
    std::vector<int> numbers;
    EXPECT_TRUE(ParseKontoIntervalsReported(numbers, "3000-3099"));
    EXPECT_TRUE(m_presenter.texts.empty());
    // Differs from the plain parser in that the faulty text is also shown to the user; the good
    // text before it must leave the presenter silent.
    EXPECT_FALSE(ParseKontoIntervalsReported(numbers, "3099-3000"));
    EXPECT_TRUE(m_presenter.Saw("3099-3000"));
}
