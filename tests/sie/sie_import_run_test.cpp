// The import of chosen SIE files into a closing, and the transfer into the
// register of a copied closing with its questions.
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "closing/bokf_data.h"
#include "sie/sie_import_run.h"
#include "sie/sie_texts.h"
#include "tests/closing/closing_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace
{
// Returns the full path, with the process id in it so that simultaneous runs do not overwrite each
// other's files. The text is written as the UTF-8 of this source, although the header fields of
// these files do not ask for it.
std::string Write(const std::string& name, const std::string& text)
{
    const std::string path = testing::TempDir() + "sie_run_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The same amount is used for the balance, the result and both voucher rows, so the file balances:
// "100" gives 1930 100 and 3010 -100. The minus sign is put in front of the text, so `bank` must
// be an unsigned amount with a decimal point.
std::string Sie4(int year, const char* bank)
{
    const std::string y = std::to_string(year);
    return "#FLAGGA 0\r\n#SIETYP 4\r\n#KPTYP BAS2024\r\n#ORGNR 556677-8899\r\n#RAR 0 " + y + "0101 " + y +
           "1231\r\n#KONTO 1930 \"Företagskonto\"\r\n#KONTO 3010 \"Försäljning\"\r\n#UB 0 1930 " + bank +
           "\r\n#RES 0 3010 -" + bank + "\r\n#VER A 1 " + y + "0105 \"Kassa\"\r\n{\r\n#TRANS 1930 {} " + bank +
           "\r\n#TRANS 3010 {} -" + bank + "\r\n}\r\n";
}

// One voucher of 100 on 1930/3010 in a file of the given fiscal year;
// `extraAccount` adds account 4010 to the file's chart.
std::string Sie4Of(const std::string& yearStart, const std::string& yearEnd, const std::string& voucherDate,
                   bool extraAccount = false)
{
    // The dates go into the file as they are, so they must be eight digits such as 20250201. The
    // voucher date is separate from the year, which lets a test place it inside two fiscal years
    // at once.
    return "#FLAGGA 0\r\n#SIETYP 4\r\n#KPTYP BAS2024\r\n#ORGNR 556677-8899\r\n#RAR 0 " + yearStart + " " + yearEnd +
           "\r\n#KONTO 1930 \"Företagskonto\"\r\n#KONTO 3010 \"Försäljning\"\r\n" +
           (extraAccount ? "#KONTO 4010 \"Inköp\"\r\n" : "") + "#UB 0 1930 100\r\n#RES 0 3010 -100\r\n#VER A 1 " +
           voucherDate + " \"Kassa\"\r\n{\r\n#TRANS 1930 {} 100\r\n#TRANS 3010 {} -100\r\n}\r\n";
}

// Tells an amount that was never set ("empty") from a zero, and gives the others with a decimal
// point and no thousands separator.
std::string Amount(const CNum& value)
{
    return value.IsEmpty() ? "empty" : value.FormatText(0, U'.', kNumSepNone);
}

// Every test gets a fresh closing, chart and two transaction registers, but the cases looped over
// inside one test share them. Such a test must therefore clear what the previous round left
// behind.
class SieImportRun : public ::testing::Test
{
protected:
    SieImportRun() : scope(&presenter) {}
    // The target holds pointers to the fixture's own members, so each import in a test works on
    // the same data and the test can look at it directly afterwards.
    CSieImportTarget Target()
    {
        return CSieImportTarget{&closing, &accounts, &imported, &closingTransactions};
    }
    // Gives the box texts in the order they were shown, which is how the tests prove that one
    // question comes before another.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }

    CScriptedPresenter presenter;
    // Declared after the presenter because it is given its address: members are destroyed in
    // reverse order, so the scope ends while the presenter still exists.
    CScopedMessagePresenter scope;
    CBokfData closing;
    CKontoHanterare accounts;
    CTransHanterare imported{true};
    CTransHanterare closingTransactions{false};
};
} // namespace

TEST_F(SieImportRun, OneSie4FileGivesChartBalancesAndVouchers)
{
    // The same path is passed as balance file and as voucher file, which is how a single SIE4 file
    // gives both.
    const std::string path = Write("one.se", Sie4(2024, "1250.50"));
    presenter.answers = {2}; // no previous-year values
    CSieImportResult result;
    ASSERT_TRUE(ImportSieFiles(Target(), path, path, {}, result)) << FormatSieImportResult(result);
    EXPECT_TRUE(result.balancesApplied);
    EXPECT_TRUE(result.vouchersApplied);
    ASSERT_TRUE(accounts.KontoExists(1930));
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "1250.50");
    // The sign of the file is kept: #RES -1250.50 arrives as a negative balance.
    EXPECT_EQ(Amount(accounts.FindKonto(3010)->m_bokfSaldo), "-1250.50");
    ASSERT_EQ(imported.GetCount(), 1);
    EXPECT_EQ(imported.GetTransAt(0)->FormatVerNr(), "A1");
    EXPECT_EQ(closing.m_sieFileRead, "\t" + path) << "one file for both";
    EXPECT_EQ(closing.m_baseChartOfAccounts, 2) << "a new closing takes the file's chart type";
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Ska även föregående års värden importeras?");
    // rfind from position 0 that returns 0 means "starts with"; what follows in the message is
    // left open.
    EXPECT_EQ(texts[1].rfind("Saldon och en verifikation är inlästa.", 0), 0u) << texts[1];
    ASSERT_EQ(result.files.size(), 1u) << "the file is read once";
    const std::string shown = FormatSieImportResult(result);
    EXPECT_NE(shown.find("Teckenkodning: UTF-8"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Verifikationer: 1"), std::string::npos) << shown;
}

// The closing's own transactions are numbered again after a balance import
// (the vouchers it dropped no longer hold numbers of the series).
TEST_F(SieImportRun, TheClosingTransactionsAreRenumberedAfterTheImport)
{
    // The transactions to be booked are tied to the register of imported vouchers before they are
    // numbered.
    closingTransactions.SetContext(nullptr, nullptr, &imported);
    CTrans* own = closingTransactions.NewTrans("");
    own->state = CTrans::kNotExported;
    // A lone transaction would not be given number 7 by a new numbering from the start, so the 1
    // expected below shows that it really took place.
    own->number = 7;
    const std::string path = Write("renumber.se", Sie4(2024, "10"));
    presenter.answers = {2};
    CSieImportResult result;
    ASSERT_TRUE(ImportSieFiles(Target(), path, "", {}, result)) << FormatSieImportResult(result);
    EXPECT_EQ(own->number, 1);
}

// A file of another chart type than the closing's is refused, naming the
// accounting program when the file came from it.
TEST_F(SieImportRun, AnotherChartTypeIsRefusedNamingTheSource)
{
    // The two texts differ only by the program name in the UI settings: when it is empty the
    // message speaks of the import file.
    const struct
    {
        const char* program;
        const char* text;
    } cases[] = {
        {"", "Importfilen har inte samma kontoplan som tamrellet."},
        {"Larnex Fendral", "Bokföringen från Larnex Fendral hade inte samma kontoplan som tamrellet."},
    };
    const std::string path = Write("bas95.se", Sie4(2024, "100"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.program);
        // Set in every round, so that the second case meets the same mismatch as the first: 1 in
        // the closing against 2 for the BAS2024 of the file.
        closing.m_baseChartOfAccounts = 1; // BAS 95/96; the file's is BAS 2024
        presenter.boxes.clear();
        presenter.answers = {2};
        CSieImportUi ui;
        ui.programName = c.program;
        CSieImportResult result;
        EXPECT_FALSE(ImportSieFiles(Target(), path, "", ui, result));
        EXPECT_TRUE(accounts.GetKonton().empty());
        ASSERT_FALSE(presenter.boxes.empty());
        // The last box is compared, since the question about previous-year values may come before
        // the refusal.
        EXPECT_EQ(presenter.boxes.back().text, c.text);
    }
}

// Each file is valid by itself; only the pair is wrong, 2023 against 2024. Chart, vouchers and the
// note of the file read must all be untouched.
TEST_F(SieImportRun, FilesOfDifferentYearsApplyNothing)
{
    const std::string balances = Write("y2023.se", Sie4(2023, "100"));
    const std::string vouchers = Write("y2024.se", Sie4(2024, "100"));
    presenter.answers = {2};
    CSieImportResult result;
    EXPECT_FALSE(ImportSieFiles(Target(), balances, vouchers, {}, result));
    EXPECT_TRUE(accounts.GetKonton().empty());
    EXPECT_EQ(imported.GetCount(), 0);
    EXPECT_TRUE(closing.m_sieFileRead.empty());
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text,
              "Räkenskapsåret skiljer sig mellan de båda sie-filerna. Kan inte fortsätta.");
}

// A voucher file whose fiscal year does not hold the closing's start: of a
// chosen file the user is asked, from the accounting program it is refused
// naming the program; nothing is applied unless the user goes on.
TEST_F(SieImportRun, AVoucherFileOfAnotherYearIsAskedOrRefused)
{
    closing.m_yearStart[0].SetDate(2025, 1, 1);
    closing.m_yearEnd[0].SetDate(2025, 12, 31);
    closing.m_periodEnd[0].SetDate(2025, 12, 31);
    // The year of this file runs from 2025-02-01 to 2026-01-31 and so misses the closing's start,
    // 2025-01-01. The voucher date 2025-03-05 lies in both years, so it is the year of the file
    // that decides and not the date of the voucher.
    const std::string shifted = Write("shifted.se", Sie4Of("20250201", "20260131", "20250305"));
    const std::string sameYear = Write("same_year.se", Sie4Of("20250101", "20251231", "20250305"));
    const std::string question = "Bokföringsåret stämmer inte med importfilens. Vill du trots detta importera?";
    // Answer 0 means that no answer is scripted. An empty first box means that the year must not
    // be mentioned in any box.
    const struct
    {
        const char* name;
        std::string file;
        std::string program;
        int answer;
        bool applied;
        std::string firstBox;
    } cases[] = {
        {"chosen file, Ja", shifted, "", 1, true, question},
        {"chosen file, Nej", shifted, "", 2, false, question},
        {"from the program", shifted, "Larnex Fendral", 0, false,
         "Bokföringsåret fanns inte i Larnex Fendral.\nIngen import gjordes."},
        {"from the program, its year", sameYear, "Larnex Fendral", 0, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The registers are shared by the rounds: the voucher and the file name taken in the first
        // case would otherwise make the refused second case look applied.
        imported.RemoveAll();
        closing.m_sieFileRead.clear();
        presenter.boxes.clear();
        presenter.answers.clear();
        if (c.answer)
            presenter.answers = {c.answer};
        CSieImportUi ui;
        ui.programName = c.program;
        CSieImportResult result;
        EXPECT_EQ(ImportSieFiles(Target(), "", c.file, ui, result), c.applied) << FormatSieImportResult(result);
        EXPECT_EQ(imported.GetCount(), c.applied ? 1 : 0);
        // The name of the file is noted in the closing only when the import was applied.
        EXPECT_EQ(closing.m_sieFileRead.empty(), !c.applied);
        const std::vector<std::string> texts = Texts();
        // Other boxes may still be shown when the year matches, so the texts are searched for the
        // word instead of being expected to be none.
        if (c.firstBox.empty())
        {
            for (const std::string& text : texts)
                EXPECT_EQ(text.find("Bokföringsåret"), std::string::npos) << text;
            continue;
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], c.firstBox);
        if (!c.applied)
        {
            EXPECT_EQ(texts.size(), 1u) << "nothing follows a refusal";
        }
    }
}

// A voucher file whose vouchers use the series of the closing transactions
// to be booked asks before it is taken, when the closing has transactions
// in that series too; a negative voucher number counts as well.
TEST_F(SieImportRun, TheSeriesOfTheClosingTransactionsInTheFileIsAsked)
{
    // The closing gets the same year as the files, so the question about another fiscal year
    // cannot mix with the one tested here.
    closing.m_yearStart[0].SetDate(2024, 1, 1);
    closing.m_yearEnd[0].SetDate(2024, 12, 31);
    closing.m_periodEnd[0].SetDate(2024, 12, 31);
    // The series is read from the closing instead of being written out, so the test follows its
    // default. It must not be empty, or the second voucher of the file would have no series before
    // its number.
    const std::string series = closing.m_notPostedSeries.Text();
    ASSERT_FALSE(series.empty());
    const std::string head = "#FLAGGA 0\r\n#SIETYP 4\r\n#KPTYP BAS2024\r\n#RAR 0 20240101 20241231\r\n"
                             "#KONTO 1930 \"Bank\"\r\n#KONTO 3010 \"Sälj\"\r\n";
    // The id is the series and the number together, such as "A 1", and each voucher balances at
    // 100.
    auto voucher = [](const std::string& id) {
        return "#VER " + id + " 20240105 \"Kassa\"\r\n{\r\n#TRANS 1930 {} 100\r\n#TRANS 3010 {} -100\r\n}\r\n";
    };
    // The voucher in the closing's series is numbered -3, so this file also shows that a negative
    // number counts.
    const std::string inSeries = Write("series_in.se", head + voucher("A 1") + voucher(series + " -3"));
    const std::string otherSeries = Write("series_other.se", head + voucher("A 1") + voucher("A 2"));
    const std::string question = LoadResString(kStrSieSeriesInFile);
    // The question needs the series on both sides, so the two last cases each leave it out on one
    // side and expect no question.
    const struct
    {
        const char* name;
        std::string file;
        bool ownInSeries;
        int answer; // 0: not asked
        bool applied;
    } cases[] = {
        {"both have the series, Ja", inSeries, true, 1, true},
        {"both have the series, Nej", inSeries, true, 2, false},
        {"only the file has it", inSeries, false, 0, true},
        {"only the closing has it", otherSeries, true, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        imported.RemoveAll();
        closingTransactions.RemoveAll();
        // Without the closing's series the transaction is put in "A", which both files use as
        // well. That shared series must not bring up the question: only the one for transactions
        // to be booked does.
        closingTransactions.NewTrans(c.ownInSeries ? series.c_str() : "A");
        presenter.boxes.clear();
        presenter.answers.clear();
        if (c.answer)
            presenter.answers = {c.answer};
        CSieImportResult result;
        EXPECT_EQ(ImportSieFiles(Target(), "", c.file, {}, result), c.applied) << FormatSieImportResult(result);
        // Both vouchers are taken after a Ja, the one with the negative number included, and none
        // after a Nej.
        EXPECT_EQ(imported.GetCount(), c.applied ? 2 : 0);
        const std::vector<std::string> texts = Texts();
        // All boxes are searched and not just the first, since other messages may be shown in the
        // same import.
        const bool asked = std::find(texts.begin(), texts.end(), question) != texts.end();
        EXPECT_EQ(asked, c.answer != 0);
    }
}

// A voucher file whose chart has an account more than the balance file's is
// not taken as matching: the user chooses between the balances alone and
// nothing.
TEST_F(SieImportRun, UnequalAccountListsAskBeforeTheVouchersAreTaken)
{
    // The two files agree on year, balances and voucher; the only difference is account 4010 in
    // the chart of the second.
    const std::string balances = Write("lists_balances.se", Sie4Of("20240101", "20241231", "20240105"));
    const std::string vouchers = Write("lists_vouchers.se", Sie4Of("20240101", "20241231", "20240105", true));
    const struct
    {
        int answer;
        bool applied;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        // An account left from the first round would turn the second into an update of an existing
        // chart, which takes another path.
        accounts.Clear();
        imported.RemoveAll();
        presenter.boxes.clear();
        presenter.answers = {2, c.answer}; // no previous-year values; then the lists' question
        CSieImportResult result;
        EXPECT_EQ(ImportSieFiles(Target(), balances, vouchers, {}, result), c.applied);
        const std::vector<std::string> texts = Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[1], "Kontoplan/saldo skiljer mellan filerna. SIE-filer som importeras samtidigt måste vara "
                            "skapade vid samma tillfälle. Inga transaktioner kommer att läsas in från SIE4-filen.");
        // Answer 1 takes the balances alone, so account 1930 exists; answer 2 takes nothing.
        EXPECT_EQ(accounts.KontoExists(1930), c.applied);
        EXPECT_EQ(imported.GetCount(), 0) << "the vouchers are never taken";
    }
}

TEST_F(SieImportRun, ADamagedVoucherFileLeavesTheClosingAlone)
{
    const std::string balances = Write("good.se", Sie4(2024, "100"));
    // The length is given because the text contains NUL characters: six for "<html>" and three
    // NULs make 9. Built from the literal alone, the string would end after six.
    const std::string junk = Write("junk.se", std::string("<html>\0\0\0", 9));
    presenter.answers = {2};
    CSieImportResult result;
    EXPECT_FALSE(ImportSieFiles(Target(), balances, junk, {}, result));
    EXPECT_TRUE(accounts.GetKonton().empty()) << "the balances read first wait for the whole import";
    EXPECT_EQ(closing.m_baseChartOfAccounts, 0) << "nor does the first file's chart type reach the closing";
    // The error must name the damaged file, since two were chosen and the other one is good.
    EXPECT_NE(result.error.find(junk), std::string::npos) << result.error;
}

TEST_F(SieImportRun, AnExistingChartIsUpdatedThroughTheChangedAccounts)
{
    // One account is enough to make the chart an existing one, and the import then hands its
    // changes to the callback instead of just filling the chart.
    accounts.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
    // Set to the chart type of the file, or the import would be refused before any change was
    // shown.
    closing.m_baseChartOfAccounts = 2;
    const std::string path = Write("update.se", Sie4(2024, "300"));
    presenter.answers = {2};
    std::vector<std::pair<int, int>> shown;
    CSieImportUi ui;
    // Each pair is a position in the reader's account list and the flags for what has changed
    // there. The callback itself has to apply the changes, here all of them, and true lets the
    // import go on. The list is copied so that it can be checked after the import.
    ui.changedAccounts = [&](CImportSIEKonto& reader, const std::vector<std::pair<int, int>>& changed, bool) {
        shown = changed;
        for (const auto& [position, flags] : changed)
            reader.ApplyChange(accounts, *reader.GetKonton()[static_cast<size_t>(position)], flags, false);
        return true;
    };
    CSieImportResult result;
    ASSERT_TRUE(ImportSieFiles(Target(), path, "", ui, result));
    // Two changes are expected: the balance of 1930, which exists, and account 3010, which is new.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "300.00");
    EXPECT_TRUE(accounts.KontoExists(3010));
    EXPECT_EQ(imported.GetCount(), 0) << "a balance file alone reads no vouchers";
}

namespace
{
// Plays the user in the transfer: it keeps what was asked and shown, and takes its answers from a
// list filled by the test.
class CTransferUi : public ITransferAccountsUi
{
public:
    // Records the question first, so that a cancelled account is seen in `asked` too. The answers
    // are used from the front, one per call, and when none are left the result is 0, which stands
    // for a cancelled dialog. The number is left as proposed, although the reference would allow
    // changing it.
    int CreateKonto(int& number, const std::string& name) override
    {
        asked.push_back(number);
        names.push_back(name);
        return answers.empty() ? 0 : [&] {
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }();
    }
    void Status(const std::string& text) override { status.push_back(text); }
    std::vector<int> answers;
    std::vector<int> asked;
    std::vector<std::string> names;
    std::vector<std::string> status;
};

// Puts an account with a closing balance straight into the reader, so the transfer is tested
// without any file. The reader takes over ownership; the amount must use a decimal point and no
// thousands separator.
void Add(CImportSIEKonto& reader, int number, const char* name, const char* amount)
{
    auto konto = std::make_unique<CImpKonto>();
    konto->number = number;
    konto->name = name;
    konto->closingBalance.Parse(amount, U'.', kNumSepNone);
    reader.InsertImpKonto(std::move(konto));
}
} // namespace

TEST_F(SieImportRun, CopyModeAcceptAllAtTheFirstNewAccount)
{
    // Account 1930 is already in the register, so it gets its balance without a dialog or a status
    // text; only 3010 and 4010 are new.
    accounts.GetOrCreateKonto(1930)->m_namn = "Bank";
    CImportSIEKonto reader;
    Add(reader, 1930, "Bank", "500");
    Add(reader, 3010, "Försäljning", "-300");
    Add(reader, 4010, "Inköp", "200");
    CTransferUi ui;
    // A single answer is scripted. If 4010 were asked about too, it would get 0 and the transfer
    // would be stopped, so the answer has to hold for the rest.
    ui.answers = {kCtrlGodkannAlla};
    presenter.answers = {1, 1}; // "&Kontrollera", then OK on the closing note
    ASSERT_TRUE(reader.TransferToAccounts(accounts, 2, true, 2, &ui));
    EXPECT_EQ(ui.asked, (std::vector<int>{3010})) << "after accept-all no further dialog";
    // Both new accounts are reported, the one accepted without a dialog as well.
    EXPECT_EQ(ui.status, (std::vector<std::string>{"Importerar konto: 3010 Försäljning", "Importerar konto: 4010 Inköp"}));
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "500.00");
    ASSERT_TRUE(accounts.KontoExists(4010));
    EXPECT_EQ(accounts.FindKonto(4010)->m_namn, "Inköp");
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Det finns ett eller flera nya konton. Vill du kontrollera föreslagen baskontokoppling?");
    EXPECT_EQ(texts[1].rfind("Tänk på att det kan finnas konton som saknar koppling till baskonto.", 0), 0u);
}

TEST_F(SieImportRun, CopyModeStoppedByTheUserRestoresTheRegister)
{
    CKonto* bank = accounts.GetOrCreateKonto(1930);
    bank->m_namn = "Bank";
    // A balance that differs from the 500 of the import, so that putting it back can be told from
    // leaving the new one.
    bank->m_bokfSaldo.Parse("1", U'.', kNumSepNone);
    CImportSIEKonto reader;
    // Added before 3010, so the balance of an existing account is handled before the user stops at
    // the new one.
    Add(reader, 1930, "Bank", "500");
    Add(reader, 3010, "Försäljning", "-300");
    CTransferUi ui;
    // 0 cancels the dialog for 3010, and the second box answer then confirms that the whole
    // transfer is to stop.
    ui.answers = {0};
    presenter.answers = {1, 1}; // "&Kontrollera", then "&Ja - avbryt"
    EXPECT_FALSE(reader.TransferToAccounts(accounts, 2, true, 2, &ui));
    EXPECT_FALSE(accounts.KontoExists(3010));
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "1.00") << "the balance set before is put back";
    // Only the restoring is reported: the account was cancelled before any text about importing
    // it.
    EXPECT_EQ(ui.status, (std::vector<std::string>{"Återställer kontoplanen."}));
}

// Another company's file (another #ORGNR, or one that is no valid number)
// is asked, as the mapping-table import asks, before any other question and
// before anything of it is read.
TEST_F(SieImportRun, AnotherCompanysFileIsAskedBeforeItIsTaken)
{
    CTestStartData startData;
    // A valid number, but not the one in the file, so the question is about a difference and not
    // about an invalid number. It is stored without a hyphen, yet the question shows it as
    // 556677-8907.
    startData.orgNo = "5566778907";
    // The closing keeps the address of this local object, so changing its number further down
    // takes effect at once.
    closing.Hooks().startData = &startData;
    const std::string path = Write("other.se", Sie4(2024, "300"));
    const std::string question =
        "Filens org nr '556677-8899' stämmer inte med tamrellets org nr '556677-8907'.\n\nFortsätt importen?";
    {
        SCOPED_TRACE("cancelled");
        presenter.answers = {2}; // Avbryt
        CSieImportResult result;
        EXPECT_FALSE(ImportSieFiles(Target(), path, path, {}, result));
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 1u) << "no previous-year question before it";
        EXPECT_EQ(texts[0], question);
        EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
        // Escape must mean Avbryt, so that closing the box never takes another company's file.
        EXPECT_EQ(presenter.boxes[0].escapeResult, 2);
        EXPECT_TRUE(result.files.empty()) << "nothing read, nothing to report";
        EXPECT_TRUE(accounts.GetKonton().empty());
        EXPECT_EQ(imported.GetCount(), 0);
        EXPECT_TRUE(closing.m_sieFileRead.empty());
    }
    {
        SCOPED_TRACE("a voucher file alone, taken");
        // The boxes pile up through the test, so each part starts by clearing them.
        presenter.boxes.clear();
        presenter.answers = {1};
        CSieImportResult result;
        EXPECT_TRUE(ImportSieFiles(Target(), "", path, {}, result)) << FormatSieImportResult(result);
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_EQ(presenter.boxes[0].text, question);
        EXPECT_EQ(imported.GetCount(), 1);
    }
    {
        SCOPED_TRACE("the company's own file");
        presenter.boxes.clear();
        // The same number as in the file, now written with a hyphen; the number above had none,
        // and both forms are accepted.
        startData.orgNo = "556677-8899";
        // This 2 is meant for the question about previous-year values. If the company question
        // were asked it would read as Avbryt and the import would fail.
        presenter.answers = {2};
        CSieImportResult result;
        EXPECT_TRUE(ImportSieFiles(Target(), path, path, {}, result)) << FormatSieImportResult(result);
        for (const std::string& text : Texts())
            EXPECT_EQ(text.find("org nr"), std::string::npos) << text;
    }
    {
        // The public file's #ORGNR 1655710918 fails the check digit: it is
        // no proof that the file is this company's.
        SCOPED_TRACE("a number that is no valid number");
        // The check doubles every other digit, starting with the first, and adds up the digits of
        // the results. 1655710918 gives 39, which is not a multiple of ten, while 556677-8899
        // gives 60 and is valid.
        presenter.boxes.clear();
        presenter.answers = {2}; // Avbryt
        CSieImportResult result;
        const std::string file = TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE";
        EXPECT_FALSE(ImportSieFiles(Target(), file, file, {}, result));
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], "Filens org nr '1655710918' är inget giltigt organisationsnummer och kan inte jämföras "
                            "med tamrellets org nr '556677-8899'; filen kan tillhöra ett annat företag.\n\n"
                            "Fortsätt importen?");
        EXPECT_TRUE(result.files.empty());
        // Still one voucher although the same file was taken twice above: a new import does not
        // add to the vouchers of the one before.
        EXPECT_EQ(imported.GetCount(), 1) << "the vouchers taken before stay";
    }
    // The start data is local to this test and is destroyed before the fixture's closing, so the
    // pointer is taken back first.
    closing.Hooks().startData = nullptr;
}
