/*
 * Prints vouchers through CVerifikationsLista to a PDF and checks the text read back from it, so
 * selection, titles, names and number formats are tested as they appear on paper. The fixture
 * fills a ledger with one voucher and a closing store with three transactions, and points a
 * CVoucherListSource at both. Print varies the options while that source stays shared. The last
 * two tests go through the print registry instead, where a callback supplies the source; it has to
 * be set before the reports are added and cleared afterwards.
 */
#include "report/print/vouchers/verifikations_lista.h"

#include "accounts/konto_hanterare.h"
#include "print/print_handler.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/num_text.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace
{
// An empty text skips Parse and leaves the default-constructed number, which the list prints as a
// blank cell. Other texts are read with a point as decimal sign, whatever sign the printout uses:
// "12500.5" prints as "12 500,50".
CNum2E Amount(const char* text)
{
    CNum2E value;
    if (*text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

void AddRow(CTrans& trans, int account, const char* debit, const char* credit, int kind = 0, const char* text = "")
{
    CTransRad& row = trans.AddRow();
    row.account = account;
    row.debit = Amount(debit);
    row.credit = Amount(credit);
    row.kind = kind;
    row.transText = text;
}

const auto RunCommand = &testsupport::CommandOutput;

class VoucherList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separators are global settings, so they are set for each test here; expected texts
        // such as "12 500,50" depend on them.
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("voucher_list_test_" + std::to_string(getpid()));
        fs::create_directories(folder);
        store.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
        store.GetOrCreateKonto(4010)->m_namn = "Inköp";
        CTrans* rent = ledger.NewTrans("A");
        rent->series = "A";
        rent->number = 1;
        rent->date = CPDateEx(2025, 3, 1);
        rent->text = "Hyra mars";
        AddRow(*rent, 4010, "12500.5", "");
        AddRow(*rent, 1930, "", "12500.5");
        for (int n : {1, 2, 3})
        {
            CTrans* t = closingStore.NewTrans(nullptr);
            t->number = n;
            t->date = CPDateEx(2025, 12, 31);
            t->text = "Periodisering " + std::to_string(n);
            // Number 3 has to stay unstored: it proves the filter, and the page count in
            // OnePerPage relies on two printed transactions.
            t->stored = n != 3; // the third is not finished
            AddRow(*t, 4010, "500", "", 0, n == 1 ? "Egen radtext" : "");
            AddRow(*t, 1930, "", "500", n == 2 ? 2 : 0);
            if (n == 1)
                t->comment = "Lång text om periodiseringen.";
        }
        source.ledger = &ledger;
        source.closing = &closingStore;
        source.accounts = &store;
        source.companyName = "Provbolaget AB";
        source.voucherDate = "2025-12-31";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs of spaces are squeezed to one so that a search can span several cells, as in "4010
    // Inköp 12 500,50". This also makes debit and credit amounts read alike in the text.
    std::string Print(CVerListPrintInfoStruct options, bool withResultUnits = false)
    {
        source.resultUnits = withResultUnits;
        CVerifikationsLista list(source);
        CPrintHandler job;
        job.AddHeaderHookA(&list, 0);
        job.AddPrintDataWithSettings(&list, std::make_unique<CVerListPrintInfoStruct>(options));
        // EXPECT is used because the ASSERT macros need a function returning void.
        EXPECT_TRUE(job.PreparePrinterPages(0, 0));
        std::string path = (folder / "list.pdf").string();
        EXPECT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "list.pdf"));
        return std::regex_replace(testsupport::PdfText(path), std::regex(" +"), " ");
    }

    CTransHanterare ledger{true};
    CTransHanterare closingStore{false};
    CKontoHanterare store;
    // Holds pointers to the three stores above, so it must not outlive them.
    CVoucherListSource source;
    fs::path folder;
};
} // namespace

TEST_F(VoucherList, ImportedVouchersWithNamesAndAmounts)
{
    CVerListPrintInfoStruct options;
    // This flag picks the imported ledger and the title "Verifikationslista"; default options
    // print the closing transactions as "Bokföringsorder".
    options.IsVoucherList = 1;
    const std::string text = Print(options);
    EXPECT_NE(text.find("Verifikationslista"), std::string::npos) << text;
    EXPECT_NE(text.find("Verifikationsdatum: 2025-12-31"), std::string::npos) << text;
    EXPECT_NE(text.find("A1 2025-03-01 Hyra mars"), std::string::npos) << text;
    EXPECT_NE(text.find("4010 Inköp 12 500,50"), std::string::npos) << text;
    EXPECT_NE(text.find("1930 Företagskonto 12 500,50"), std::string::npos) << text;
    EXPECT_NE(text.find("Attest"), std::string::npos);
    EXPECT_EQ(text.find("Re "), std::string::npos); // result units off
}

TEST_F(VoucherList, OnlyFinishedClosingTransactionsWithTheirTexts)
{
    const std::string text = Print(CVerListPrintInfoStruct());
    EXPECT_NE(text.find("Bokföringsorder"), std::string::npos) << text;
    EXPECT_NE(text.find("Periodisering 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Periodisering 2"), std::string::npos);
    EXPECT_EQ(text.find("Periodisering 3"), std::string::npos);
    EXPECT_NE(text.find("Egen radtext"), std::string::npos);
    EXPECT_NE(text.find("Lång text om periodiseringen."), std::string::npos);
    EXPECT_NE(text.find("500,00"), std::string::npos);
}

TEST_F(VoucherList, SelectionByNumberingAndRange)
{
    CVerListPrintInfoStruct internal;
    internal.SelectionKind = 1;
    // Both bounds are inclusive: 2..2 leaves transaction 2.
    internal.IntFrom = 2;
    internal.IntTo = 2;
    std::string text = Print(internal);
    EXPECT_EQ(text.find("Periodisering 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Periodisering 2"), std::string::npos) << text;
    // Only one bound given: no range applies.
    internal.IntTo.SetEmpty();
    text = Print(internal);
    EXPECT_NE(text.find("Periodisering 1"), std::string::npos) << text;
    // External numbering: no closing transaction.
    CVerListPrintInfoStruct external;
    external.SelectionKind = 2;
    text = Print(external);
    EXPECT_EQ(text.find("Periodisering"), std::string::npos) << text;
}

TEST_F(VoucherList, OnePerPage)
{
    CVerListPrintInfoStruct options;
    options.OnePerPage = 1;
    const std::string text = Print(options);
    // One form feed for each printed voucher: 1 and 2 are stored, 3 is not.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;
}

TEST(VoucherListAmount, Texts)
{
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    CNum2E invalid;
    // An invalid number shows as "#" and an empty one as nothing, which keeps a failed amount
    // apart from a missing one.
    invalid.SetInvalid();
    EXPECT_EQ(VoucherListAmountText(invalid), "#");
    EXPECT_EQ(VoucherListAmountText(CNum2E()), "");
    EXPECT_EQ(VoucherListAmountText(Amount("1234567.5")), "1 234 567,50");
    EXPECT_EQ(VoucherListAmountText(Amount("-3")), "-3,00");
}

// The print centre's closing-transaction choices reach the printout.
TEST_F(VoucherList, ThroughThePrintRun)
{
    // The callback captures this fixture and copies out a source that points into it, so it must
    // be removed before the test object is destroyed.
    SetVoucherListSource([this](CVoucherListSource& out) {
        out = source;
        return true;
    });
    CPrintRunRegistry registry;
    RegisterVoucherListPrinting(registry);
    PrintOptionSet options;
    options.Transaktioner.Vald = true;
    options.Transaktioner.Urval = 1;
    options.Transaktioner.IntFrom = 1;
    options.Transaktioner.IntTo = 1;
    options.Verifikationslista.Vald = true;
    CPrintHandler job;
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(options, CPrintRunContext()), options, registry);
    // Cleared before the first ASSERT, which could leave the function early and keep a callback to
    // a dead fixture for later tests. The reports are already added to the job by now.
    SetVoucherListSource(nullptr);
    ASSERT_TRUE(result.added);
    EXPECT_TRUE(result.missing.empty());
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    std::string path = (folder / "run.pdf").string();
    ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "run.pdf"));
    const std::string text = testsupport::PdfText(path);
    EXPECT_NE(text.find("Periodisering 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("Periodisering 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Hyra mars"), std::string::npos) << text;
    EXPECT_NE(text.find("Bokföringsorder"), std::string::npos);
    EXPECT_NE(text.find("Verifikationslista"), std::string::npos);
}

// Without the closing's vouchers the chosen lists are named, not skipped.
TEST(VoucherListRun, WithoutASourceTheListsAreNamedAsMissing)
{
    SetVoucherListSource(nullptr);
    CPrintRunRegistry registry;
    RegisterVoucherListPrinting(registry);
    PrintOptionSet options;
    options.Verifikationslista.Vald = true;
    CPrintHandler job;
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(options, CPrintRunContext()), options, registry);
    EXPECT_FALSE(result.added);
    EXPECT_EQ(result.missing, std::vector<std::string>{"Verifikationslista"});
}
