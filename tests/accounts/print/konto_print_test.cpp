/*
 * Prints the account reports through print jobs to PDF files and checks the text read back from
 * them. The fixture builds six accounts, a ledger with one voucher and a set of closing
 * transactions, and ties them together in the sources that the printouts are constructed from.
 * Closing sums reach the account store through the environment class, so one set of rows feeds
 * both the balances and the printed lines. Tests that need other data change the sources before
 * they construct a printout.
 */
#include "accounts/print/konto_print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/print/huvud_bok.h"
#include "print/print_handler.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/num_text.h"

namespace
{
namespace fs = std::filesystem;

// Input is parsed with a decimal point and no thousand separator, independent of the comma and
// space that SetUp chooses for printed amounts. Empty text skips the parse and returns the value
// as constructed.
CNum2E Amount(const char* text)
{
    CNum2E value;
    if (*text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

const auto RunCommand = &testsupport::CommandOutput;

// The closing transactions feed the store's closing balances.
class CEnvironment : public IKontoEnvironment
{
public:
    explicit CEnvironment(const CTransHanterare& closing) : m_closing(closing) {}
    void SumKontoTrans(int number, CNum2& debit, CNum2& credit) const override
    {
        CNum2E d, c;
        m_closing.SumKontoTrans(number, d, c);
        debit = d;
        credit = c;
        // Emptiness is passed on explicitly, so that an account without closing rows is reported
        // as having no amount, whatever the assignment above makes of an empty sum.
        if (d.IsEmpty())
            debit.SetEmpty();
        if (c.IsEmpty())
            credit.SetEmpty();
    }

private:
    // Held by reference: the handler must outlive this object, and rows added to it after
    // construction are included in later sums.
    const CTransHanterare& m_closing;
};

// Give one of the two amounts and leave the other as "". A row of kind 0 takes part in the sums;
// the fixture uses kind 2 for a removed row, which does not.
void AddRow(CTrans& trans, int account, const char* debit, const char* credit, int kind = 0)
{
    CTransRad& row = trans.AddRow();
    row.account = account;
    row.debit = Amount(debit);
    row.credit = Amount(credit);
    row.kind = kind;
}

class KontoPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // The process id keeps simultaneous test runs out of each other's folder. Tests in the
        // same process reuse the name, each after the previous TearDown has deleted it.
        folder = fs::temp_directory_path() / ("konto_print_test_" + std::to_string(getpid()));
        fs::create_directories(folder);
        // From here the store gets its closing sums from env, which reads the closing handler
        // filled further down.
        store.SetEnvironment(&env);
        // Each account drives a case. 1630 is negative and has a credit base account, 1930 and
        // 19301 share base account 1930, 4010 has no field code, and 5010 is zero in both years
        // and has no transactions. Status 1 prints as "Klar" and 2 as "Ändrad". Changing an amount
        // here changes the totals expected in several tests.
        struct
        {
            int number;
            const char* name;
            const char* bokf;
            const char* fg;
            int base;
            int sru1;
            int sru2;
            int creditBase;
            int creditSru1;
            int status;
        } accounts[] = {
            {1630, "Skattekonto", "-300", "", 1630, 7281, 0, 2510, 7368, 0},
            {1930, "Företagskonto", "10000", "8000", 1930, 7281, 0, 0, 0, 1},
            {19301, "Bank 2", "500", "", 1930, 7281, 0, 0, 0, 2},
            {3010, "Försäljning", "-50000", "-40000", 3010, 7410, 0, 0, 0, 0},
            {4010, "Inköp", "20000", "", 4010, 0, 0, 0, 0, 0},
            {5010, "Lokalhyra", "0", "0", 5010, 0, 0, 0, 0, 0},
        };
        for (const auto& a : accounts)
        {
            CKonto* konto = store.GetOrCreateKonto(a.number);
            konto->m_namn = a.name;
            konto->m_bokfSaldo = Amount(a.bokf);
            konto->m_fgSaldo = Amount(a.fg);
            konto->m_baskonto = a.base;
            konto->m_faltkod1 = a.sru1;
            konto->m_faltkod2 = a.sru2;
            konto->m_baskontoKredit = a.creditBase;
            konto->m_faltkod1Kredit = a.creditSru1;
            konto->m_status = a.status;
        }
        // This voucher moves 1 000 from 1930 to 4010. The book balances above already include it,
        // so the opening balances are worked out backwards from it.
        CTrans* hyra = ledger.NewTrans("A");
        hyra->series = "A";
        hyra->number = 1;
        hyra->date = CPDateEx(2025, 3, 1);
        hyra->text = "Hyra mars";
        AddRow(*hyra, 1930, "", "1000");
        AddRow(*hyra, 4010, "1000", "");
        CTrans* period = closing.NewTrans(nullptr);
        period->number = 1;
        period->date = CPDateEx(2025, 12, 31);
        period->text = "Periodisering";
        AddRow(*period, 4010, "500", "");
        AddRow(*period, 1630, "", "500");
        // The removed row. If it were summed, 4010 would close at 21 499 instead of 20 500.
        AddRow(*period, 4010, "999", "", 2);
        // The sources take addresses, so whatever they point to has to live until the printing is
        // done. Tests that swap in a local handler declare it before the printout for that reason.
        sources.store = &store;
        sources.ledger = &ledger;
        sources.closing = &closing;
        sources.companyName = "Provbolaget AB";
        sources.closingDate = CPDateEx(2025, 12, 31);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Prints through a job to a PDF and reads its text back.
    std::string PdfText(CPrintData& print, const std::string& name)
    {
        CPrintHandler handler;
        AddKontoPrintToJob(handler, print);
        // The pages are prepared before the save. EXPECT is used because ASSERT cannot return from
        // a function that yields a value, so after a failure the file is still read.
        EXPECT_TRUE(handler.PreparePrinterPages(0, 0));
        std::string path = (folder / name).string();
        EXPECT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, name)) << name;
        return testsupport::PdfText(path);
    }

    // Passes when a line of the text holds the parts. A miss does not stop the test, so one run
    // can report several. The failure is located in this helper and not at the caller, which makes
    // the printed parts the way to find the check.
    static void ExpectLine(const std::string& text, const std::vector<std::string>& parts)
    {
        if (testsupport::HasLineWith(text, parts))
            return;
        ADD_FAILURE() << "no line with " << testing::PrintToString(parts) << " in\n" << text;
    }

    CTransHanterare ledger{true};
    // Declared before env, which refers to it: members are built in this order and destroyed in
    // reverse.
    CTransHanterare closing{false};
    CEnvironment env{closing};
    CKontoHanterare store;
    CKontoPrintSources sources;
    CCollectingPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    fs::path folder;
};

TEST_F(KontoPrintTest, AccountSummary)
{
    CKontoPr print(sources);
    const std::string text = PdfText(print, "kontosammanstallning.pdf");
    ExpectLine(text, {"Kontosammanställning", "Provbolaget AB", "Sida 1"});
    // The title too wide for its column wraps over it; no two titles run together.
    ExpectLine(text, {"Saldo f."});
    ExpectLine(text, {"Konto", "Ing saldo", "Debet", "Kredit", "tamrl.tr.", "Debet", "Kredit", "Utg saldo",
                      "Utg saldo fg", "Klar"});
    for (const char* together : {"KreditSaldo", "Kredittamrl", "tamrl.tr.Debet", "fgKlar"})
        EXPECT_EQ(text.find(together), std::string::npos) << together << "\n" << text;
    // Opening = book balance - ledger debit + ledger credit.
    ExpectLine(text, {"1930 Företagskonto", "11 000,00", "1 000,00", "10 000,00", "10 000,00", "8 000,00", "Klar"});
    // The removed closing row is not summed: 20 000 + 500.
    ExpectLine(text, {"4010 Inköp", "19 000,00", "1 000,00", "20 000,00", "500,00", "20 500,00"});
    ExpectLine(text, {"19301 Bank 2", "500,00", "Ändrad"});
    // The book balance of -300 less the closing credit of 500 gives -800. There is no ledger
    // movement on this account.
    ExpectLine(text, {"1630 Skattekonto", "-300,00", "500,00", "-800,00"});
    EXPECT_EQ(text.find("5010 Lokalhyra"), std::string::npos) << "only used accounts";
    // Profit: -(-50 000 + 20 500).
    ExpectLine(text, {"Obokat resultat 29 500,00 kr"});

    CKontoPr all(sources);
    all.m_baraAnvanda = false;
    // "Debet" heads both the ledger columns and the closing columns, so its absence below shows
    // that this switch removes both pairs.
    all.m_printDebetKreditCol = false;
    const std::string allText = PdfText(all, "alla.pdf");
    ExpectLine(allText, {"5010 Lokalhyra"});
    EXPECT_EQ(allText.find("Debet"), std::string::npos);
}

TEST_F(KontoPrintTest, AccountSummaryWithoutVouchersHasNoOpeningBalance)
{
    CTransHanterare empty(true);
    // A ledger without vouchers takes the place of the fixture's, while the closing transactions
    // stay.
    sources.ledger = &empty;
    CKontoPr print(sources);
    print.m_printDebetKreditCol = false;
    const std::string text = PdfText(print, "utan.pdf");
    // Without the opening balance the book balance is the first amount.
    ExpectLine(text, {"1930 Företagskonto", "10 000,00", "10 000,00", "8 000,00"});
    // 11 000 is the opening balance that the voucher would have given 1930 (10 000 + 1 000), so
    // finding it would mean that the ledger was still used.
    EXPECT_EQ(text.find("11 000,00"), std::string::npos);
}

TEST_F(KontoPrintTest, MappingTables)
{
    // The company type takes part in turning a stored field code into the text printed: with 1,
    // code 7281 comes out as "2.26" and 7410 as "3.1".
    sources.companyType = 1;
    CKopplingPr byAccount(sources);
    const std::string text = PdfText(byAccount, "koppling.pdf");
    ExpectLine(text, {"Konto", "Baskonto", "Fältkod 1", "Fältkod 2", "saldo"});
    ExpectLine(text, {"1930 Företagskonto", "1930", "2.26", "10 000,00"});
    // An account with a credit base account takes two rows, "Debet" and "Kredit", each with its
    // own base account. 1930 has none and fits on one row without those words.
    ExpectLine(text, {"1630 Skattekonto", "Debet", "1630", "2.26", "-800,00"});
    ExpectLine(text, {"Kredit", "2510"});
    ExpectLine(text, {"3010 Försäljning", "3010", "3.1", "-50 000,00"});

    CKopplingPrBasNummer byBase(sources);
    const std::string base = PdfText(byBase, "baskonto.pdf");
    ExpectLine(base, {"Baskonto", "Konto", "Fältkod", "Saldo", "Saldo fg år"});
    // 1930 and 19301 share a base account: a subtotal.
    ExpectLine(base, {"1930", "1930 Företagskonto", "2.26", "10 000,00", "8 000,00"});
    ExpectLine(base, {"19301 Bank 2", "500,00"});
    // The subtotal is 10 000 + 500 for this year. For last year 19301 has no amount, so 1930's 8
    // 000 stands alone.
    ExpectLine(base, {"10 500,00", "8 000,00"});
    // A negative balance with a credit base account goes under that one.
    ExpectLine(base, {"2510", "1630 Skattekonto", "-800,00"});
    EXPECT_EQ(base.find("5010 Lokalhyra"), std::string::npos) << "both balances zero";
    // 3010 also has a balance for last year, -40 000, so this year's amount must not be the last
    // thing on a line.
    EXPECT_EQ(base.find("-50 000,00\n"), std::string::npos);
}

// A base account's name longer than its column is shortened with "..." to
// the column, on the credit row as on the main row, and stops before the
// field codes: they stand apart on the line.
TEST_F(KontoPrintTest, MappingTableShortensLongBaseAccountNames)
{
    const std::string longName = "Nedskrivningar av andelar i och långfristiga fordringar hos intresseföretag, "
                                 "gemensamt styrda företag och övriga företag";
    CKopplingsTabellData mapping(true);
    // Both base accounts of 1630, debit 1630 and credit 2510, get the long name, so both of its
    // rows have to shorten it. If the XML is refused the test ends here, since nothing would need
    // shortening.
    ASSERT_TRUE(mapping.ParseBaseAccounts("<?xml version=\"1.0\"?><Accounting><Accounts>"
                                          "<Account><BaseId>1630</BaseId><Name>" + longName + "</Name></Account>"
                                          "<Account><BaseId>2510</BaseId><Name>" + longName + "</Name></Account>"
                                          "</Accounts></Accounting>"));
    sources.mapping = &mapping;
    sources.companyType = 1;
    CKopplingPr byAccount(sources);
    const std::string text = PdfText(byAccount, "koppling_lang.pdf");
    EXPECT_EQ(text.find(longName), std::string::npos) << text;
    // Debit row: the shortened name, then field code 1 (7281) and the balance.
    ExpectLine(text, {"1630 Skattekonto", "Debet", "1630 Nedskrivningar", "...", " 2.26 ", "-800,00"});
    // Credit row: the same for the credit base account and its field code (7368).
    ExpectLine(text, {"Kredit", "2510 Nedskrivningar", "...", " " + GetSruFieldCodeText(7368, 1)});
}

TEST_F(KontoPrintTest, FieldCodes)
{
    sources.companyType = 1;
    // The item carries code 7281, the same as the bank accounts. If this printout collected it,
    // the sum for 2.26 would be 11 734 and not 10 500.
    sources.appendixItems = [] {
        CSruAppendixItem item;
        item.firstText = "Bilaga";
        item.numberText = "B3";
        item.code = "7281";
        item.amount = CNum2(1234);
        return std::vector<CSruAppendixItem>{item};
    };
    // The flag selects field code 1, the same choice as the last argument of EffectiveSruCode.
    CSRUPr code1(sources, true);
    const std::string one = PdfText(code1, "sru1.pdf");
    ExpectLine(one, {"Fältkod 1", "Konto", "Utgående saldo"});
    ExpectLine(one, {"ENLIGT KOPPLINGSTABELL:"});
    // 1930 + 19301; 1630's negative balance counts under its credit code.
    ExpectLine(one, {"2.26 Summa", "10 500,00"});
    // 4010 has 0 as field code 1. It is listed under this heading with its closing balance, 20 000
    // + 500, and is not dropped.
    ExpectLine(one, {"SRU-kod saknas"});
    ExpectLine(one, {"4010 Inköp", "20 500,00"});
    EXPECT_EQ(one.find("ENLIGT BILAGA:"), std::string::npos) << "field code 1 collects no items";
    EXPECT_LT(one.find("2.26 Summa"), one.find("3.1 Summa")) << "in field-text order";
}

TEST_F(KontoPrintTest, OneJobHoldsThePrintoutsEachNumberedFromOne)
{
    std::unique_ptr<CPrintHandler> job = MakeKontoPrintJob(sources, true, true, true);
    // The rest reads the saved file, so a failure to prepare or save ends the test at once.
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    std::string path = (folder / "alla.pdf").string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "alla.pdf"));
    const std::string text = testsupport::PdfText(path);
    const size_t summary = text.find("Kontosammanställning");
    const size_t mapping = text.find("Kopplingstabell");
    ASSERT_NE(summary, std::string::npos);
    ASSERT_NE(mapping, std::string::npos);
    EXPECT_LT(summary, mapping);
    EXPECT_NE(text.find("Baskonto", mapping), std::string::npos);
    // With this little data each printout fits on one page. Numbering that ran on through the job
    // would therefore show up as "Sida 2" on the second printout.
    EXPECT_EQ(text.find("Sida 2"), std::string::npos) << "each printout numbers its own pages";
}

TEST(KontoPrintRulesTest, SortKeysAndEffectiveCodes)
{
    // The parts compare as numbers. As plain text "2.10" would come before "2.9", because '1'
    // sorts before '9'.
    EXPECT_LT(FieldTextSortKey("2.9"), FieldTextSortKey("2.10"));
    EXPECT_LT(FieldTextSortKey("2.10"), FieldTextSortKey("3.1"));
    EXPECT_EQ(FieldTextSortKey("b1"), FieldTextSortKey("B1"));

    CKonto konto;
    // Eight digits hold two codes of four: 1234 applies to a balance of zero or more and 5678 to a
    // negative one.
    konto.m_faltkod2 = 12345678;
    konto.m_faltkod1 = 7281;
    // The credit code needs both a negative balance and a credit base account. With -10, base 0
    // still gives 7281 and base 2510 gives 7368, while +10 with base 2510 stays at 7281.
    struct
    {
        const char* balance;
        int baskontoKredit;
        bool code1;
        int expected;
    } cases[] = {
        {"10", 0, false, 1234}, {"0", 0, false, 1234}, {"-10", 0, false, 5678},
        {"-10", 0, true, 7281}, {"-10", 2510, true, 7368}, {"10", 2510, true, 7281},
    };
    // The credit codes are filled in for every case, so that the credit base account and the sign
    // alone decide whether they are used.
    konto.m_faltkod1Kredit = 7368;
    konto.m_faltkod2Kredit = 7368;
    for (const auto& c : cases)
    {
        konto.m_baskontoKredit = c.baskontoKredit;
        EXPECT_EQ(EffectiveSruCode(konto, CNum2(Amount(c.balance)), c.code1), c.expected) << c.balance;
    }
}

TEST_F(KontoPrintTest, GeneralLedger)
{
    // An upper limit of 0 after a given account means that account only, so 3000 and 0 give 3000
    // to 3000. With both 0 the range is 0 to 9999. An upper limit below the lower one is replaced
    // by 9999, as for 4000 and 3000.
    struct
    {
        int from;
        int to;
        int low;
        int high;
    } bounds[] = {{0, 0, 0, 9999}, {3000, 0, 3000, 3000}, {4000, 3000, 4000, 9999}, {1000, 1999, 1000, 1999}};
    for (const auto& b : bounds)
    {
        // The start value -1 is in none of the expected ranges, so a bound left unset is noticed.
        int low = -1, high = -1;
        CHuvudBok::GetBounds({false, false, b.from, b.to}, low, high);
        EXPECT_EQ(low, b.low);
        EXPECT_EQ(high, b.high);
    }

    CHuvudBok ledgerPrint(sources, {false, false, 4000, 4999});
    const std::string text = PdfText(ledgerPrint, "huvudbok.pdf");
    ExpectLine(text, {"Huvudbok", "Sida 1"});
    ExpectLine(text, {"Verifikationsdatum: 2025-12-31"});
    ExpectLine(text, {"Vernr", "Datum", "Text/Transaktionsinfo", "Debet", "Kredit"});
    ExpectLine(text, {"4010", "Inköp"});
    // The book balance of 20 000 less the voucher's debit of 1 000.
    ExpectLine(text, {"Ingående saldo", "19 000,00"});
    ExpectLine(text, {"A1", "2025-03-01", "Hyra mars", "1 000,00"});
    ExpectLine(text, {"2025-12-31", "Periodisering", "999,00"}); // the removed row is printed
    // Opening 19 000 + 1 000 + 500; the removed 999 is left out.
    ExpectLine(text, {"Utgående saldo", "20 500,00"});
    EXPECT_EQ(text.find("1930 "), std::string::npos) << "outside the range";

    // The first flag leaves out the imported vouchers, and the range 1930 to 0 is this one
    // account. The balance it opens with is then the book balance of 10 000, with the voucher
    // included, and not the 11 000 of the account summary.
    CHuvudBok onlyClosing(sources, {true, false, 1930, 0});
    const std::string bank = PdfText(onlyClosing, "bank.pdf");
    EXPECT_EQ(bank.find("Hyra mars"), std::string::npos);
    // No closing rows on 1930: the opening balance alone.
    ExpectLine(bank, {"Ingående saldo", "10 000,00"});
}
}

// Without imported vouchers the book balance already holds the year's
// movement: the ledger names it the balance before the closing transactions,
// with closing rows on the account (4010) and without (1930).
TEST_F(KontoPrintTest, GeneralLedgerWithoutVouchersPrintsNoOpeningBalance)
{
    CTransHanterare empty(true);
    sources.ledger = &empty;
    CHuvudBok ledgerPrint(sources, {false, false, 0, 0});
    const std::string text = PdfText(ledgerPrint, "utan_verifikationer.pdf");
    ExpectLine(text, {"Saldo före tamrellstrans.", "10 000,00"});
    ExpectLine(text, {"Saldo före tamrellstrans.", "20 000,00"});
    // 4010 ends at 20 000 + 500, the same as with the voucher, since only the naming and the start
    // of the calculation differ.
    ExpectLine(text, {"Utgående saldo", "20 500,00"});
    EXPECT_EQ(text.find("Ingående saldo"), std::string::npos) << text;
}
