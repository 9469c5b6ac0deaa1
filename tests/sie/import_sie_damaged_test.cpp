// The SIE reader on damaged files and the files other programs write in
// their own ways: nothing is accepted silently, a file that held nothing
// changes nothing, and what is taken is named in the warnings. The fixtures
// in tests/data/sie_damaged/ are cut from the public files of tests/data/sie/
// (its README says how); the inline files follow the same public files.
#include "sie/import_sie_konto.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "sie/sie_import_run.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"

namespace
{
// Ends with a slash, so a file name is appended directly.
const std::string kDamaged = TAMRELL_TEST_DATA_DIR "/sie_damaged/";

// The stream is a temporary that is destroyed at the end of its statement, so the bytes are on
// file before the path is returned. Binary mode keeps line ends as given. A name used again by the
// same process replaces the earlier file, which the loops over cases rely on.
std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + "sie_damaged_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Tells an empty amount from zero, which formatted text alone might not show. Values have a
// decimal point and no thousands separators, unlike the Swedish form used in the reader's
// messages.
std::string Text(const CNum& amount)
{
    if (amount.IsEmpty())
        return "empty";
    return amount.FormatText(0, U'.', kNumSepNone);
}

// The ids of the store's vouchers in store order ("K 1").
std::vector<std::string> VoucherIds(const CImportSIEKonto& reader)
{
    std::vector<std::string> ids;
    for (const auto& trans : reader.GetStore().Vouchers())
        ids.push_back(trans->series + " " + std::to_string(trans->number));
    return ids;
}

// Sum of the rows' debits and credits over every voucher, in öre.
std::pair<long long, long long> Totals(const CImportSIEKonto& reader)
{
    long long debit = 0;
    long long credit = 0;
    for (const auto& trans : reader.GetStore().Vouchers())
        for (const auto& row : trans->Rows())
        {
            debit += row.debit.IsValue() ? row.debit.GetRaw() / 10000 : 0;
            credit += row.credit.IsValue() ? row.credit.GetRaw() / 10000 : 0;
        }
    return {debit, credit};
}

// The file's lines, each with its line end.
std::vector<std::string> FileLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    // A carriage return before the line feed stays in the line. The last line gets a line feed
    // even if the file had none, so joining all lines does not show whether the file ended inside
    // a line.
    while (std::getline(in, line))
        lines.push_back(line + "\n");
    return lines;
}

std::string Join(const std::vector<std::string>& lines, size_t from, size_t to)
{
    std::string bytes;
    for (size_t i = from; i < to && i < lines.size(); ++i)
        bytes += lines[i];
    return bytes;
}

// A closing's facts, register and voucher stores, empty, as an import's target.
struct CClosingParts
{
    CBokfData closing;
    CKontoHanterare accounts;
    CTransHanterare imported{true};
    CTransHanterare closingTransactions{false};
    // The target holds pointers to these members, so the parts must live as long as the target is
    // used.
    CSieImportTarget Target() { return {&closing, &accounts, &imported, &closingTransactions}; }
};

// Puts a scripted presenter in place of message boxes for the length of a test. Tests set its
// answers before a read and look at the boxes afterwards. In the questions about damaged files 1
// takes the rest and 2 refuses.
class SieDamaged : public ::testing::Test
{
protected:
    SieDamaged() : scope(&presenter) {}
    // Reads into the fixture's reader, which keeps the errors, warnings and vouchers for the
    // checks that follow. Silent does not suppress the questions: a cut file still asks whether to
    // take the rest.
    bool Read(const std::string& path, int* chartType = nullptr)
    {
        CSieImportOptions options;
        options.silent = true;
        return reader.ImportFile(path, chartType, options);
    }
    // Searches the boxes collected since the list was last cleared, so a test with several steps
    // clears it between them.
    bool Shown(const std::string& part) const
    {
        for (const auto& box : presenter.boxes)
            if (box.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Declared before the scope that points at it, so it is built first and destroyed last.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    CImportSIEKonto reader;
};

const char kHead[] = "#FLAGGA 0\r\n#SIETYP 4\r\n#RAR 0 20240101 20241231\r\n";
} // namespace

// One cut file is read twice with different answers, by separate readers so that nothing from the
// refused reading can carry over.
TEST_F(SieDamaged, AVoucherCutOffIsRefusedUnlessTheRestIsTaken)
{
    const std::string cut = kDamaged + "BLBLOV_SIE4_cut.SE";
    // Its last voucher (line 947 of the file) stops after its first row.
    const std::string named = "'" + cut + "' rad 947: verifikation N 1 avslutas inte";
    {
        SCOPED_TRACE("refused");
        // Refuses to take the rest. The reader must then stay unusable: it reports itself
        // incomplete and won't transfer accounts either.
        presenter.answers = {2};
        EXPECT_FALSE(Read(cut));
        EXPECT_FALSE(reader.IsComplete());
        EXPECT_NE(reader.GetErrorText().find(named), std::string::npos) << reader.GetErrorText();
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_NE(presenter.boxes[0].text.find("Vill du läsa in resten av filen?"), std::string::npos);
        CKontoHanterare accounts;
        EXPECT_FALSE(reader.TransferToAccounts(accounts, 2));
    }
    {
        SCOPED_TRACE("the rest taken");
        presenter.boxes.clear();
        presenter.answers = {1};
        CImportSIEKonto rest;
        CSieImportOptions options;
        options.silent = true;
        ASSERT_TRUE(rest.ImportFile(cut, nullptr, options)) << rest.GetErrorText();
        // 20 vouchers in the whole file, the cut one left out and listed.
        EXPECT_EQ(rest.GetStore().GetCount(), 19);
        EXPECT_EQ(rest.GetBadVoucherCount(), 1);
        EXPECT_NE(rest.GetWarningText().find(named), std::string::npos) << rest.GetWarningText();
        const auto [debit, credit] = Totals(rest);
        // Holds only if the cut voucher is left out as a whole. Its one row that was read would
        // otherwise tip the sums.
        EXPECT_EQ(debit, credit);
    }
}

// A new #VER does not close the voucher before it, and neither does the end of the file. The
// unclosed voucher is dropped and named, while complete ones after it are kept.
TEST_F(SieDamaged, ABlockEndsAtItsBraceOnlyNeverAtTheNextVoucherOrTheEnd)
{
    struct CCase
    {
        const char* name;
        std::string body;
        int answer;
        bool read;
        std::vector<std::string> ids;
        // Looked for in the warnings when the file is read and in the error text when it is
        // refused. Empty means that no message is checked.
        std::string message;
    };
    const std::string row = "#TRANS 1930 {} 10.00\r\n#TRANS 3010 {} -10.00\r\n";
    // Each line opens a block, and the next #VER comes before a brace closes it. Not one of the
    // 200000 vouchers is whole, so the reader has to get through a very long run of broken blocks.
    std::string braceOnVerLines;
    for (int i = 1; i <= 200000; ++i)
        braceOnVerLines += "#VER A " + std::to_string(i) + " 20240105 {\r\n";
    const std::vector<CCase> cases = {
        {"next #VER inside the block", "#KONTO 1930 Bank\r\n#VER A 1 20240105\r\n{\r\n" + row + "#VER A 2 20240106\r\n{\r\n" + row + "}\r\n",
         1, true, {"A 2"}, "rad 5: verifikation A 1 avslutas inte"},
        {"brace on the #VER line, closed", "#KONTO 1930 Bank\r\n#VER A 1 20240105 \"Kassa\" {\r\n" + row + "}\r\n", 1, true, {"A 1"}, ""},
        {"200000 brace lines, refused", braceOnVerLines, 2, false, {}, "rad 4: verifikation A 1 avslutas inte"},
        // Taking the rest leaves nothing: the file is still refused.
        {"200000 brace lines, the rest taken", braceOnVerLines, 1, false, {}, "inga konton, saldon eller verifikationer"},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        presenter.boxes.clear();
        presenter.answers = {c.answer};
        CImportSIEKonto one;
        CSieImportOptions options;
        options.silent = true;
        const std::string path = WriteTemp("block.se", std::string(kHead) + c.body);
        EXPECT_EQ(one.ImportFile(path, nullptr, options), c.read) << one.GetErrorText();
        if (c.read)
        {
            EXPECT_EQ(VoucherIds(one), c.ids);
        }
        const std::string said = c.read ? one.GetWarningText() : one.GetErrorText();
        if (!c.message.empty())
        {
            // Only the start is printed on failure, since a message about 200000 vouchers can be
            // very long.
            EXPECT_NE(said.find(c.message), std::string::npos) << said.substr(0, 400);
        }
    }
}

// A refused import must leave the target as it was. The test fills the closing from a good file,
// tries two files that give nothing, and then takes a file that has vouchers but no balances.
TEST_F(SieDamaged, AFileThatGaveNothingIsRefusedAndTheClosingKeepsItsBooks)
{
    // First the whole public file, then files that hold no account, balance
    // or voucher as a second import.
    CClosingParts parts;
    const CSieImportTarget target = parts.Target();
    CKontoHanterare& accounts = parts.accounts;
    CTransHanterare& imported = parts.imported;
    CSieImportResult result;
    presenter.answers = {1, 1, 1, 1};
    // The same path is given as balance file and as voucher file, so one file supplies both the
    // balances and the vouchers.
    ASSERT_TRUE(ImportSieFiles(target, TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE",
                               TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE", {}, result));
    const int vouchers = imported.GetCount();
    const std::string bank = Text(accounts.FindKonto(1930)->m_bokfSaldo);
    // Without vouchers and a balance in place, the checks below for unchanged books would pass
    // without proving a thing.
    ASSERT_GT(vouchers, 0);
    ASSERT_NE(bank, "empty");
    // The first file is only the head of the public one. The second has a complete, balanced
    // voucher dated 2017 in a file for 2024, so it falls outside the year and nothing is left to
    // import.
    for (const std::string& empty :
         {kDamaged + "BLBLOV_SIE4_head.SE", WriteTemp("only_vouchers_out_of_year.se",
                                                       std::string(kHead) + "#VER A 1 20170105\r\n{\r\n"
                                                                            "#TRANS 1930 {} 1.00\r\n#TRANS 3010 {} -1.00\r\n}\r\n")})
    {
        SCOPED_TRACE(empty);
        presenter.answers = {1, 1, 1, 1};
        EXPECT_FALSE(ImportSieFiles(target, empty, empty, {}, result));
        EXPECT_NE(result.error.find("'" + empty + "'"), std::string::npos) << result.error;
        EXPECT_EQ(imported.GetCount(), vouchers);
        EXPECT_EQ(Text(accounts.FindKonto(1930)->m_bokfSaldo), bank);
    }
    // The result still belongs to the last file of the loop, the one whose only voucher was
    // outside the year.
    EXPECT_NE(result.error.find("inga konton, saldon eller verifikationer"), std::string::npos) << result.error;
    // A file of vouchers only takes its vouchers and leaves the balances.
    presenter.answers = {2};
    ASSERT_TRUE(ImportSieFiles(target, kDamaged + "Sie4_unbalanced.se", kDamaged + "Sie4_unbalanced.se", {}, result))
        << FormatSieImportResult(result);
    EXPECT_FALSE(result.balancesApplied);
    // The file's three vouchers take the place of those imported before, while the balance of 1930
    // stays from the first file.
    EXPECT_EQ(imported.GetCount(), 3);
    EXPECT_EQ(Text(accounts.FindKonto(1930)->m_bokfSaldo), bank);
    CImportSIEKonto head;
    CSieImportOptions options;
    options.silent = true;
    // The same head read directly is refused already by the reader, with a message of its own, and
    // not first by the import around it.
    EXPECT_FALSE(head.ImportFile(kDamaged + "BLBLOV_SIE4_head.SE", nullptr, options));
    EXPECT_NE(head.GetErrorText().find("den innehåller inga SIE-poster"), std::string::npos) << head.GetErrorText();
}

// A lone carriage return must end a line just as CRLF does. Accounts, balances, vouchers and
// totals are compared with those of the public file.
TEST_F(SieDamaged, CrOnlyLineEndsReadAsTheOriginal)
{
    CImportSIEKonto original;
    CSieImportOptions options;
    options.silent = true;
    ASSERT_TRUE(original.ImportFile(TAMRELL_TEST_DATA_DIR "/sie/Exempelbolaget_SIE_110322_B_33.si", nullptr, options));
    ASSERT_TRUE(Read(kDamaged + "Exempelbolaget_cr.si")) << reader.GetErrorText();
    ASSERT_GT(original.GetKonton().size(), 0u);
    // The loop below uses one index for both lists, so the sizes must agree before it starts.
    ASSERT_EQ(reader.GetKonton().size(), original.GetKonton().size());
    for (size_t i = 0; i < original.GetKonton().size(); ++i)
    {
        EXPECT_EQ(reader.GetKonton()[i]->name, original.GetKonton()[i]->name);
        EXPECT_EQ(Text(reader.GetKonton()[i]->closingBalance), Text(original.GetKonton()[i]->closingBalance));
    }
    EXPECT_EQ(VoucherIds(reader), VoucherIds(original));
    EXPECT_EQ(Totals(reader), Totals(original));
}

// The first part uses a public file with unnumbered vouchers only; the second mixes given, missing
// and invalid numbers in one file.
TEST_F(SieDamaged, VouchersWithoutNumberGetTheNextFreeNumbersOfTheirSeries)
{
    // The public import file: two vouchers "K" "" of one cash register.
    ASSERT_TRUE(Read(TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SI")) << reader.GetErrorText();
    EXPECT_EQ(VoucherIds(reader), (std::vector<std::string>{"K 1", "K 2"}));
    EXPECT_EQ(reader.GetVoucherErrorCount(), 0);

    // Numbers the file gives stay; the others follow the highest, in file
    // order, each series on its own; a number that is no number is named.
    const std::string voucher = "\r\n{\r\n#TRANS 1930 {} 1.00\r\n#TRANS 3010 {} -1.00\r\n}\r\n";
    // Each voucher takes five lines, so the #VER lines are 4, 9, 14, 19 and 24. The highest number
    // given in series K is 7, so the unnumbered ones get 8 and 9, even though the first of them
    // stands before number 7. An empty series becomes A and starts at 1.
    const std::string path = WriteTemp("numbers.si", std::string(kHead) + "#VER K \"\" 20240102" + voucher +
                                                         "#VER K 7 20240103" + voucher + "#VER \"\" \"\" 20240104" +
                                                         voucher + "#VER K \"\" 20240105" + voucher +
                                                         "#VER K x1 20240106" + voucher);
    CImportSIEKonto numbered;
    CSieImportOptions options;
    options.silent = true;
    ASSERT_TRUE(numbered.ImportFile(path, nullptr, options)) << numbered.GetErrorText();
    // The store keeps the file's order, so K 8 comes before K 7. The voucher numbered x1 is
    // missing: it counts as an error and is named with its line.
    EXPECT_EQ(VoucherIds(numbered), (std::vector<std::string>{"K 8", "K 7", "A 1", "K 9"}));
    EXPECT_EQ(numbered.GetVoucherErrorCount(), 1);
    // The numbers given are listed with the line of each #VER.
    EXPECT_NE(numbered.GetWarningText().find("fick nästa lediga nummer i sin serie: K 8 (rad 4), A 1 (rad 14), "
                                             "K 9 (rad 19)"),
              std::string::npos)
        << numbered.GetWarningText();
    EXPECT_NE(reader.GetWarningText().find("fick nästa lediga nummer i sin serie: K 1 (rad 8), K 2 (rad 14)"),
              std::string::npos)
        << reader.GetWarningText();
    EXPECT_NE(numbered.GetWarningText().find("'" + path + "' rad 24: ogiltigt verifikationsnummer \"x1\"."),
              std::string::npos)
        << numbered.GetWarningText();
}

// A row that can't be read takes its whole voucher with it, since the remaining rows would no
// longer balance. The voucher after it is still read.
TEST_F(SieDamaged, ARowWithoutAmountOrAccountLeavesItsVoucherOut)
{
    struct CCase
    {
        const char* row;
        const char* message;
    };
    // The account is missing in the last two rows. "{}" directly after #TRANS must be taken as the
    // object list and not as an account, so the message shows an empty account.
    const CCase cases[] = {
        {"#TRANS 3010 {}", "rad 7: beloppet saknas i en verifikationsrad."},
        {"#TRANS 3010", "rad 7: beloppet saknas i en verifikationsrad."},
        {"#TRANS {} -10.00", "rad 7: ogiltigt konto \"\" i en verifikationsrad."},
        {"#TRANS", "rad 7: ogiltigt konto \"\" i en verifikationsrad."},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.row);
        const std::string path = WriteTemp("row.se", std::string(kHead) + "#VER A 1 20240105\r\n{\r\n"
                                                                         "#TRANS 1930 {} 10.00\r\n" +
                                                         c.row + "\r\n}\r\n#VER A 2 20240106\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n");
        CImportSIEKonto one;
        CSieImportOptions options;
        options.silent = true;
        ASSERT_TRUE(one.ImportFile(path, nullptr, options)) << one.GetErrorText();
        EXPECT_EQ(VoucherIds(one), std::vector<std::string>{"A 2"});
        EXPECT_EQ(one.GetBadVoucherCount(), 1);
        EXPECT_NE(one.GetWarningText().find("'" + path + "' " + c.message), std::string::npos) << one.GetWarningText();
    }
}

// An unbalanced voucher is complete, so it is kept and only warned about. This differs from a cut
// voucher, which is left out.
TEST_F(SieDamaged, UnbalancedVouchersAreListedAndTaken)
{
    const std::string path = kDamaged + "Sie4_unbalanced.se";
    int chartType = 0;
    // A chart type is asked for here, so the question about it could appear. The check below makes
    // sure that it doesn't, since the file has no chart.
    ASSERT_TRUE(Read(path, &chartType)) << reader.GetErrorText();
    EXPECT_EQ(VoucherIds(reader), (std::vector<std::string>{"1 1", "1 2", "1 3"}));
    const std::string& warning = reader.GetWarningText();
    EXPECT_NE(warning.find("Följande verifikationer balanserar inte"), std::string::npos) << warning;
    // The differences are given with a decimal comma, along with the line of the voucher. The
    // first voucher balances and must not be listed.
    EXPECT_NE(warning.find("1 2 2014-01-31: differens 0,10 (rad 17)"), std::string::npos) << warning;
    EXPECT_NE(warning.find("1 3 2014-01-31: differens 2,00 (rad 22)"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("1 1 2014-01-31"), std::string::npos) << warning;
    // A file of vouchers only: no chart question, and no "Saldon" said.
    EXPECT_FALSE(Shown("Vilken baskontoplan"));
    CTransHanterare imported{true};
    // Cleared so that the one box expected below is the message of the move and not one left from
    // reading.
    presenter.boxes.clear();
    ASSERT_TRUE(reader.MoveVouchersToStore(imported, nullptr));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // A position of 0 means that the message starts with this sentence, so nothing about balances
    // comes before it.
    EXPECT_EQ(presenter.boxes[0].text.rfind("3 verifikationer är inlästa.", 0), 0u) << presenter.boxes[0].text;
}

// In a file with period balances, the opening balance plus the periods is used as the balance, and
// the file's own #UB only serves as a check on it.
TEST_F(SieDamaged, PeriodFilesListAClosingBalanceThatThePeriodsDoNotGive)
{
    ASSERT_TRUE(Read(kDamaged + "Sie2_ub.se")) << reader.GetErrorText();
    ASSERT_TRUE(reader.IsPeriodBalanceMode());
    // 1930: IB -5 250 055,64 plus the period -99 261,25 against the file's UB.
    const std::string& warning = reader.GetWarningText();
    EXPECT_NE(warning.find("1930: UB i filen -5 349 000,00, IB plus periodsaldon -5 349 316,89"), std::string::npos)
        << warning;
    // The computed sum is used and not the file's -5349000.00: -5250055.64 - 99261.25 =
    // -5349316.89.
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->GetCurrentBalance(true)), "-5349316.89");
    // 1320 agrees; 1010 has no period movement: its UB is the balance.
    EXPECT_EQ(warning.find("1320:"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("1010:"), std::string::npos) << warning;
    EXPECT_EQ(Text(reader.FindImpKonto(1320)->GetCurrentBalance(true)), "-35000.00");
    EXPECT_EQ(Text(reader.FindImpKonto(1010)->GetCurrentBalance(true)), "1500.00");
    // ... and the user is told so.
    EXPECT_NE(warning.find("deras saldo är taget från UB i filen: 1010\n"), std::string::npos) << warning;
}

// Two unrelated cases: a file refused for one overlong line, and a file that is read but warned
// about.
TEST_F(SieDamaged, SmallerRefusalsAndWarningsSaySoInSwedish)
{
    {
        SCOPED_TRACE("a line too long");
        const std::string path = WriteTemp("long.se", std::string(kHead, 22) + "#KONTO 1930 \"" +
                                                          std::string(1100000, 'x') + "\"\r\n");
        EXPECT_FALSE(Read(path));
        EXPECT_EQ(reader.GetErrorText(),
                  "'" + path + "' rad 3 är för lång (över en miljon tecken): filen är ingen SIE-fil.");
    }
    {
        SCOPED_TRACE("repeated voucher ids");
        const std::string voucher = " 20240105\r\n{\r\n#TRANS 1930 {} 1.00\r\n#TRANS 3010 {} -1.00\r\n}\r\n";
        // B 3 occurs once and A 1 twelve times. The repeated vouchers are all kept, 13 in the
        // store, and only A 1 is named.
        std::string body = std::string(kHead) + "#VER B 3" + voucher;
        for (int i = 0; i < 12; ++i)
            body += "#VER A 1" + voucher;
        CImportSIEKonto repeated;
        CSieImportOptions options;
        options.silent = true;
        ASSERT_TRUE(repeated.ImportFile(WriteTemp("repeated.se", body), nullptr, options));
        EXPECT_EQ(repeated.GetStore().GetCount(), 13);
        EXPECT_NE(repeated.GetWarningText().find("Följande verifikationsnummer förekommer flera gånger i filen: A 1"),
                  std::string::npos)
            << repeated.GetWarningText();
        EXPECT_EQ(repeated.GetWarningText().find("B 3"), std::string::npos);
    }
}

// Damages the last voucher at four different places and removes the opening brace of the first
// one. In each case one voucher of 20 is lost, and the other 19 can be taken.
TEST_F(SieDamaged, AFileCutInOrAfterAVoucherLineOrAVoucherWithoutItsBlockIsRefusedUnlessTheRestIsTaken)
{
    // The public file's 20 vouchers; its last, N 1, stands on line 947 and
    // its first, A 1, on line 821 with its "{" on line 822.
    const std::vector<std::string> lines = FileLines(TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE");
    ASSERT_EQ(lines.size(), 954u);
    ASSERT_EQ(lines[946].rfind("#VER N 1 20170125 ", 0), 0u);
    ASSERT_EQ(lines[821], "{\n");
    const struct
    {
        const char* name;
        std::string bytes;
        std::string named;
    } cases[] = {
        {"cut inside the text of the last #VER", Join(lines, 0, 946) + lines[946].substr(0, 20),
         "rad 947: verifikation N 1 har inget block"},
        {"cut inside the date of the last #VER", Join(lines, 0, 946) + lines[946].substr(0, 13),
         "rad 947: verifikation N 1 har inget block"},
        {"cut after the last #VER line", Join(lines, 0, 947), "rad 947: verifikation N 1 har inget block"},
        {"cut after the last block's brace", Join(lines, 0, 948), "rad 947: verifikation N 1 avslutas inte"},
        {"a block's brace missing mid-file", Join(lines, 0, 821) + Join(lines, 822, 954),
         "rad 821: verifikation A 1 har inget block"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTemp("cut_voucher.se", c.bytes);
        presenter.boxes.clear();
        presenter.answers = {2};
        CImportSIEKonto refused;
        CSieImportOptions options;
        options.silent = true;
        EXPECT_FALSE(refused.ImportFile(path, nullptr, options));
        EXPECT_NE(refused.GetErrorText().find("'" + path + "' " + c.named), std::string::npos)
            << refused.GetErrorText();
        // A refused reader may still hold vouchers, but then it must report itself incomplete.
        EXPECT_EQ(refused.GetStore().GetCount() == 0 || !refused.IsComplete(), true);
        CKontoHanterare accounts;
        EXPECT_FALSE(refused.TransferToAccounts(accounts, 2));

        presenter.answers = {1};
        CImportSIEKonto rest;
        ASSERT_TRUE(rest.ImportFile(path, nullptr, options)) << rest.GetErrorText();
        EXPECT_EQ(rest.GetStore().GetCount(), 19);
        EXPECT_EQ(rest.GetBadVoucherCount(), 1);
        // A voucher without its block must not get into the store as an empty voucher.
        for (const auto& trans : rest.GetStore().Vouchers())
            EXPECT_GT(trans->GetRowCount(), 0) << trans->series << " " << trans->number;
        EXPECT_NE(rest.GetWarningText().find(c.named), std::string::npos) << rest.GetWarningText();
    }
}

// A last line without a line end may have lost part of its value without looking wrong. The file
// is still read, but the warning names the line. A closing brace is the exception, as nothing can
// be missing from it.
TEST_F(SieDamaged, AFileEndingInsideALineIsNamedAsPossiblyCut)
{
    const std::vector<std::string> lines = FileLines(TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE1.SE");
    // Pins the last line that the two written files build on, so a changed public file is noticed
    // here.
    ASSERT_EQ(lines.size(), 544u);
    ASSERT_EQ(lines[543], "#RES -1 7834 20000.00\n");
    const std::string unended = "rad 544: filens sista rad slutar utan radslut";
    const struct
    {
        const char* name;
        std::string path;
        bool named;
    } cases[] = {
        {"whole", TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE1.SE", false},
        // "20000.00" cut to "200": the amount read is not the file's.
        {"cut inside its last amount", WriteTemp("cut_amount.se", Join(lines, 0, 543) + "#RES -1 7834 200"), true},
        {"without its last line end", WriteTemp("no_end.se", Join(lines, 0, 543) + "#RES -1 7834 20000.00"), true},
        // A public file whose last "}" has no line end loses nothing.
        {"a last brace without line end", TAMRELL_TEST_DATA_DIR "/sie/Sie4.si", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CImportSIEKonto one;
        CSieImportOptions options;
        options.silent = true;
        ASSERT_TRUE(one.ImportFile(c.path, nullptr, options)) << one.GetErrorText();
        EXPECT_EQ(one.GetWarningText().find("'" + c.path + "' " + unended) != std::string::npos, c.named)
            << one.GetWarningText();
        EXPECT_EQ(one.GetWarningText().find("slutar utan radslut") != std::string::npos, c.named);
    }
}

// Result accounts (3010, 3040, 4010) use #RES and balance accounts (1930) use #UB when the file
// gives both. The figure not used is listed if it differs.
TEST_F(SieDamaged, ResultAccountsTakeResAndBalanceAccountsUbAndADisagreementIsListed)
{
    const std::string head = "#FLAGGA 0\r\n#SIETYP 1\r\n#RAR 0 20170101 20171231\r\n#RAR -1 20160101 20161231\r\n"
                             "#KONTO 1930 Bank\r\n#KONTO 3010 \"F\x94rs\x84ljning\"\r\n#KONTO 3040 Tj\x84nster\r\n"
                             "#KONTO 4010 Ink\x94p\r\n";
    // 3040 has equal figures, 4010 has #UB only, and 1930 has a #RES that differs from its #UB.
    // Between them they cover a match, a missing figure and a balance account.
    const std::string agreeing = "#RES 0 3040 -500.00\r\n#UB 0 3040 -500.00\r\n#UB 0 4010 300.00\r\n"
                                 "#UB 0 1930 1000.00\r\n#RES 0 1930 900.00\r\n";
    const std::string ub3010 = "#UB 0 3010 -196455.00\r\n#UB -1 3010 -90.00\r\n";
    const std::string res3010 = "#RES 0 3010 -114067.00\r\n#RES -1 3010 -100.00\r\n";
    // Both orders are tried because the choice must depend on the kind of account and not on which
    // line comes first.
    for (const bool ubFirst : {true, false})
    {
        SCOPED_TRACE(ubFirst ? "#UB first" : "#RES first");
        const std::string path =
            WriteTemp("ub_res.se", head + agreeing + (ubFirst ? ub3010 + res3010 : res3010 + ub3010));
        CImportSIEKonto one;
        CSieImportOptions options;
        options.silent = true;
        // 4010 has #UB 0 alone: the user is asked and takes it.
        presenter.answers = {1};
        ASSERT_TRUE(one.ImportFile(path, nullptr, options)) << one.GetErrorText();
        EXPECT_TRUE(Shown("4010: 300,00 från #UB"));
        const struct
        {
            int account;
            const char* closing;
        } balances[] = {{3010, "-114067.00"}, {3040, "-500.00"}, {4010, "300.00"}, {1930, "1000.00"}};
        for (const auto& b : balances)
        {
            ASSERT_NE(one.FindImpKonto(b.account), nullptr) << b.account;
            EXPECT_EQ(Text(one.FindImpKonto(b.account)->closingBalance), b.closing) << b.account;
        }
        // The same rule holds for the previous year: -100.00 from #RES, not -90.00 from #UB.
        EXPECT_EQ(Text(one.FindImpKonto(3010)->pairValue), "-100.00");
        const std::string& warning = one.GetWarningText();
        for (const char* listed : {"3010: #RES -114 067,00, #UB -196 455,00 (innevarande år)",
                                   "3010: #RES -100,00, #UB -90,00 (föregående år)",
                                   "1930: #RES 900,00, #UB 1 000,00 (innevarande år)"})
            EXPECT_NE(warning.find(listed), std::string::npos) << warning;
        // Equal figures are no disagreement, and neither is the lone #UB of 4010, which was
        // handled by the question instead.
        EXPECT_EQ(warning.find("3040:"), std::string::npos) << warning;
        EXPECT_EQ(warning.find("4010: #RES"), std::string::npos) << warning;
    }
}

TEST_F(SieDamaged, ThePeriodCheckGoesPerAccountAndSaysWhatWasTaken)
{
    // 1930: #IB 100 and periods 50 + 25 + 25 (February doubled) against #UB
    // 175; 1910: a period of the year before, outside the file's year, and
    // #IB 10 + 5 = #UB 15; 1010: no period at all, #UB 500 against #IB 400.
    const std::string path = WriteTemp(
        "periods.se", "#FLAGGA 0\r\n#SIETYP 2\r\n#RAR 0 20240101 20241231\r\n#KONTO 1930 Bank\r\n#KONTO 1910 Kassa\r\n"
                      "#KONTO 1010 Utvecklingsutgifter\r\n#IB 0 1930 100.00\r\n#IB 0 1910 10.00\r\n"
                      "#IB 0 1010 400.00\r\n#UB 0 1930 175.00\r\n#UB 0 1910 15.00\r\n#UB 0 1010 500.00\r\n"
                      "#PSALDO 0 202312 1910 {} 99.00\r\n#PSALDO 0 202401 1910 {} 5.00\r\n"
                      "#PSALDO 0 202401 1930 {} 50.00\r\n#PSALDO 0 202402 1930 {} 25.00\r\n"
                      "#PSALDO 0 202402 1930 {} 25.00\r\n");
    // The first case leaves the period end unset and takes the whole year: 100 + 50 + 25 + 25 =
    // 200. The second ends with January: 100 + 50 = 150. The doubled February row is added both
    // times and is what the check against #UB 175 reveals.
    const struct
    {
        const char* name;
        CPDateEx periodEnd;
        const char* bank;
        const char* listed;
    } cases[] = {
        {"the whole year", CPDateEx(), "200.00", "1930: UB i filen 175,00, IB plus periodsaldon 200,00\n"},
        // A closing of January takes January's period only; the file's #UB
        // is still checked against its whole year, and the message names
        // the months' figure that is used.
        {"a closing of January", CPDateEx(2024, 1, 31), "150.00",
         "1930: UB i filen 175,00, IB plus periodsaldon för filens år 200,00; för bokslutets perioder används "
         "150,00\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CImportSIEKonto one;
        CSieImportOptions options;
        options.silent = true;
        // The closing's year is the same as the file's, so only the period end decides which
        // months are used.
        options.yearStart = CPDateEx(2024, 1, 1);
        options.yearEnd = CPDateEx(2024, 12, 31);
        options.periodEnd = c.periodEnd;
        ASSERT_TRUE(one.ImportFile(path, nullptr, options)) << one.GetErrorText();
        EXPECT_EQ(Text(one.FindImpKonto(1930)->GetCurrentBalance(true)), c.bank);
        // 10 + 5 = 15. The 99.00 of December 2023 is left out, and with it left out the account
        // agrees with its #UB in both cases.
        EXPECT_EQ(Text(one.FindImpKonto(1910)->GetCurrentBalance(true)), "15.00");
        EXPECT_EQ(Text(one.FindImpKonto(1010)->GetCurrentBalance(true)), "500.00");
        const std::string& warning = one.GetWarningText();
        EXPECT_NE(warning.find(c.listed), std::string::npos) << warning;
        // With the colon this looks only for a line in the list of differences. The account number
        // itself does appear, in the message about periods outside the year.
        EXPECT_EQ(warning.find("1910:"), std::string::npos) << warning;
        EXPECT_NE(warning.find("utanför filens räkenskapsår; de lästes inte in: 1910\n"), std::string::npos)
            << warning;
        EXPECT_NE(warning.find("deras saldo är taget från UB i filen: 1010\n"), std::string::npos) << warning;
    }
}

// Each block imports something that could easily be lost without notice. The blocks are not
// independent: the first one fills the shared parts, and the third needs that chart to be in
// place.
TEST_F(SieDamaged, NothingReadIsDroppedWithoutAWord)
{
    CClosingParts parts;
    const CSieImportTarget target = parts.Target();
    CKontoHanterare& accounts = parts.accounts;
    CTransHanterare& imported = parts.imported;
    CSieImportResult result;
    {
        SCOPED_TRACE("a chart without balances into a new closing");
        presenter.answers = {1, 2};
        const std::string file = TAMRELL_TEST_DATA_DIR "/sie/Exempelbolaget_SIE_110322_B_33.si";
        ASSERT_TRUE(ImportSieFiles(target, file, file, {}, result)) << FormatSieImportResult(result);
        EXPECT_EQ(accounts.GetKonton().size(), 10u);
        EXPECT_EQ(imported.GetCount(), 13);
    }
    {
        SCOPED_TRACE("an SIE 4 chart without balances or vouchers into a new closing");
        // Parts of its own, because a chart alone is accepted only when the closing has no chart
        // yet.
        CClosingParts fresh;
        presenter.boxes.clear();
        presenter.answers = {1};
        const std::string file = WriteTemp("chart_only.se", std::string(kHead) + "#KPTYP BAS2014\r\n"
                                                            "#KONTO 1930 Bank\r\n#KONTO 3010 \"F\x94rs\x84ljning\"\r\n");
        ASSERT_TRUE(ImportSieFiles(fresh.Target(), file, file, {}, result)) << FormatSieImportResult(result);
        EXPECT_EQ(fresh.accounts.GetKonton().size(), 2u);
        // A chart-only file brings no vouchers, and the user shouldn't get a message counting zero
        // of them.
        EXPECT_FALSE(Shown("0 verifikationer")) << presenter.boxes.back().text;
    }
    {
        SCOPED_TRACE("accounts only, into a closing that has a chart");
        presenter.answers = {1, 2};
        const std::string file = WriteTemp("accounts_only.se", std::string(kHead) + "#KONTO 1930 Bank\r\n");
        // Unlike in the new closing above, the chart here would change nothing that the user asked
        // for, so the file is refused. The counts of 10 accounts and 13 vouchers from the first
        // block must stand.
        EXPECT_FALSE(ImportSieFiles(target, file, file, {}, result));
        EXPECT_NE(result.error.find("'" + file + "': filen har konton men inga saldon och inga verifikationer"),
                  std::string::npos)
            << result.error;
        EXPECT_EQ(imported.GetCount(), 13);
        EXPECT_EQ(accounts.GetKonton().size(), 10u);
    }
    {
        SCOPED_TRACE("an SIE 3 file in UTF-8 with vouchers, as the balance file");
        CClosingParts fresh;
        CKontoHanterare& chart = fresh.accounts;
        CTransHanterare& store = fresh.imported;
        // The text is in UTF-8, and no line in the file says so. The account name is written the
        // same way and must reach the chart with the same bytes.
        const std::string voucher = " 20240105 \"F\xC3\xB6rs\xC3\xA4ljning\"\r\n{\r\n#TRANS 1930 {} 10.00\r\n"
                                    "#TRANS 3010 {} -10.00\r\n}\r\n";
        const std::string file = WriteTemp(
            "sie3_utf8.se", "#FLAGGA 0\r\n#SIETYP 3\r\n#RAR 0 20240101 20241231\r\n#KPTYP BAS2014\r\n"
                            "#KONTO 1930 Bank\r\n#KONTO 3010 \"F\xC3\xB6rs\xC3\xA4ljning\"\r\n#UB 0 1930 20.00\r\n"
                            "#RES 0 3010 -20.00\r\n#VER A 1" + voucher + "#VER A 2" + voucher);
        presenter.answers = {1};
        // No voucher file is given. Since the balance file is of type 3 and has vouchers, they are
        // expected to come along anyway.
        ASSERT_TRUE(ImportSieFiles(fresh.Target(), file, std::string(), {}, result))
            << FormatSieImportResult(result);
        EXPECT_TRUE(result.vouchersApplied);
        EXPECT_EQ(store.GetCount(), 2);
        ASSERT_NE(chart.FindKonto(3010), nullptr);
        EXPECT_EQ(chart.FindKonto(3010)->m_namn, "F\xC3\xB6rs\xC3\xA4ljning");
    }
    {
        SCOPED_TRACE("an SIE 4 file as the balance file only");
        CClosingParts fresh;
        CTransHanterare& store = fresh.imported;
        presenter.answers = {1};
        // A type 4 file given only as balance file leaves its 20 vouchers unread. The result text
        // must say so, since the user may have expected them.
        ASSERT_TRUE(ImportSieFiles(fresh.Target(), TAMRELL_TEST_DATA_DIR "/sie/BLBLOV_SIE4.SE",
                                   std::string(), {}, result));
        EXPECT_FALSE(result.vouchersApplied);
        EXPECT_EQ(store.GetCount(), 0);
        EXPECT_NE(FormatSieImportResult(result).find("Verifikationer i filen som inte lästes in: 20 (filen valdes "
                                                     "bara som saldofil)."),
                  std::string::npos)
            << FormatSieImportResult(result);
    }
}

// Rows that belong to no voucher are a sign that part of the file is gone, so they lead to the
// same question as a cut block.
TEST_F(SieDamaged, RowsOutsideAVoucherAreACutBlockRefusedUnlessTheRestIsTaken)
{
    const std::string rows = "#TRANS 1930 {} 10.00\r\n#TRANS 3010 {} -10.00\r\n";
    const std::string voucher = "#VER A 1 20240105\r\n{\r\n" + rows + "}\r\n";
    const struct
    {
        const char* name;
        std::string body;
        const char* named;
        int kept;
    } cases[] = {
        // Line 4 is the first after the head's three.
        {"a block without its #VER line", "#KONTO 1930 Bank\r\n" + voucher + "{\r\n" + rows + "}\r\n" + voucher,
         "rad 10: verifikationsrad utanför en verifikation", 2},
        {"rows after the last brace", "#KONTO 1930 Bank\r\n" + voucher + rows, "rad 10: verifikationsrad utanför",
         1},
        {"an added and a removed row after a voucher", voucher + "#RTRANS 1930 {} 1.00\r\n#BTRANS 3010 {} 1.00\r\n",
         "rad 9: verifikationsrad utanför", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTemp("outside.se", std::string(kHead) + c.body);
        presenter.boxes.clear();
        presenter.answers = {2};
        CImportSIEKonto refused;
        // Read with the default options, not the silent ones, so the refusal and its question are
        // also covered for an ordinary import.
        EXPECT_FALSE(refused.ImportFile(path, nullptr, CSieImportOptions{}));
        EXPECT_NE(refused.GetErrorText().find("'" + path + "' " + c.named), std::string::npos)
            << refused.GetErrorText();
        EXPECT_TRUE(Shown("Vill du läsa in resten av filen?"));

        presenter.answers = {1};
        CImportSIEKonto rest;
        CSieImportOptions options;
        options.silent = true;
        ASSERT_TRUE(rest.ImportFile(path, nullptr, options)) << rest.GetErrorText();
        EXPECT_EQ(rest.GetStore().GetCount(), c.kept);
        EXPECT_NE(rest.GetWarningText().find(c.named), std::string::npos) << rest.GetWarningText();
    }
}

// The block is closed, so the file isn't treated as cut, and it is read without a scripted answer.
// The voucher still counts as bad because it has no rows.
TEST_F(SieDamaged, AnEmptyVoucherBlockIsLeftOutAndListed)
{
    const std::string path = WriteTemp(
        "empty_block.se", std::string(kHead) + "#KONTO 1930 Bank\r\n#VER A 1 20240105\r\n{\r\n}\r\n"
                                               "#VER A 2 20240106\r\n{\r\n#TRANS 1930 {} 10.00\r\n"
                                               "#TRANS 3010 {} -10.00\r\n}\r\n");
    ASSERT_TRUE(Read(path)) << reader.GetErrorText();
    EXPECT_EQ(VoucherIds(reader), std::vector<std::string>{"A 2"});
    EXPECT_EQ(reader.GetBadVoucherCount(), 1);
    EXPECT_NE(reader.GetWarningText().find("'" + path + "' rad 5: verifikation A 1 har inga rader"), std::string::npos)
        << reader.GetWarningText();
}

// The first figure is used when an account has several for the same year. Only different figures
// are listed: 1910 repeats 3.00, and the line break after "3010" in the text looked for shows that
// it isn't on the list.
TEST_F(SieDamaged, TwoDifferentClosingBalancesOfOneAccountAreListed)
{
    const std::string path = WriteTemp(
        "two_ub.se", std::string(kHead) + "#KONTO 1930 Bank\r\n#KONTO 3010 Sales\r\n#KONTO 1910 Kassa\r\n"
                                          "#UB 0 1930 100.00\r\n#UB 0 1930 120.00\r\n#RES 0 3010 -5.00\r\n"
                                          "#RES 0 3010 -7.00\r\n#UB 0 1910 3.00\r\n#UB 0 1910 3.00\r\n");
    ASSERT_TRUE(Read(path)) << reader.GetErrorText();
    const std::string& warning = reader.GetWarningText();
    EXPECT_NE(warning.find("flera olika UB eller RES för innevarande år i filen; det första används: 1930, 3010\n"),
              std::string::npos)
        << warning;
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->closingBalance), "100.00");
    EXPECT_EQ(Text(reader.FindImpKonto(3010)->closingBalance), "-5.00");
    EXPECT_EQ(Text(reader.FindImpKonto(1910)->closingBalance), "3.00");
}

// Two files that look like text but break the reader's line or byte rules: the first is repaired
// with a warning, the second is refused.
TEST_F(SieDamaged, ALineFeedInAQuotedNameAndAUtf16FileAreNamed)
{
    {
        SCOPED_TRACE("a line feed inside a quoted name");
        const std::string path = WriteTemp("name_lf.se", std::string(kHead) + "#KONTO 1930 \"F\x94retags\nkonto\"\r\n"
                                                                              "#UB 0 1930 10.00\r\n");
        ASSERT_TRUE(Read(path)) << reader.GetErrorText();
        ASSERT_NE(reader.FindImpKonto(1930), nullptr);
        // The line feed becomes a space and the name is kept whole. The balance on the next line
        // is still read, so the reader finds its place again after the broken name.
        EXPECT_EQ(reader.FindImpKonto(1930)->name, "F\xC3\xB6retags konto");
        EXPECT_EQ(Text(reader.FindImpKonto(1930)->closingBalance), "10.00");
        EXPECT_NE(reader.GetWarningText().find("'" + path + "' rad 4: en text inom citattecken fortsätter"),
                  std::string::npos)
            << reader.GetWarningText();
    }
    // Without the mark the encoding has to be recognised from the zero bytes between the
    // characters. Both forms must give the same message.
    for (const bool withMark : {true, false})
    {
        SCOPED_TRACE(withMark ? "UTF-16 with its byte-order mark" : "UTF-16 without it");
        std::string bytes = withMark ? std::string("\xFF\xFE", 2) : std::string();
        // For plain ASCII, the character followed by a zero byte is its UTF-16 little-endian form,
        // which agrees with the mark FF FE.
        for (const char c : std::string(kHead) + "#KONTO 1930 Bank\r\n")
            bytes += std::string(1, c) + '\0';
        const std::string path = WriteTemp("utf16.se", bytes);
        CImportSIEKonto one;
        EXPECT_FALSE(one.ImportFile(path, nullptr, CSieImportOptions{}));
        EXPECT_EQ(one.GetErrorText(), "'" + path + "' är sparad i UTF-16 och kan inte läsas som SIE-fil. Spara om "
                                      "filen i PC8, UTF-8 eller ISO-8859-1 och försök igen.");
    }
}

// Result accounts that have no #RES may carry old balances. The user sees the amounts and what
// they do to the year's result, and can take them, leave them out or stop.
TEST_F(SieDamaged, ResultAccountsFromUbOrIbAreListedWithTheResultAndTheUserChooses)
{
    // 3040 and 4010 carry #IB 0 = #UB 0 over from the year before and have
    // no #RES and no voucher; the file's #RES total and its vouchers give
    // the year's result 100.
    const std::string path = WriteTemp(
        "result_ub.se", std::string(kHead) + "#KONTO 1930 Bank\r\n#KONTO 3010 Sales\r\n#KONTO 3040 Other\r\n"
                                             "#KONTO 4010 Buy\r\n#UB 0 1930 100.00\r\n#RES 0 3010 -100.00\r\n"
                                             "#IB 0 3040 -60.00\r\n#UB 0 3040 -60.00\r\n#IB 0 4010 25.00\r\n"
                                             "#UB 0 4010 25.00\r\n#VER A 1 20240105\r\n{\r\n"
                                             "#TRANS 1930 {} 100.00\r\n#TRANS 3010 {} -100.00\r\n}\r\n");
    // The amount expected for 3040 after each answer. Left out means an empty balance and not
    // zero; a stopped import has no balance to check.
    const struct
    {
        const char* name;
        int answer;
        bool read;
        const char* other;
    } cases[] = {
        {"taken", 1, true, "-60.00"},
        {"left out", 2, true, "empty"},
        {"stopped", 3, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        presenter.boxes.clear();
        presenter.answers = {c.answer};
        CImportSIEKonto one;
        CSieImportOptions options;
        options.silent = true;
        EXPECT_EQ(one.ImportFile(path, nullptr, options), c.read) << one.GetErrorText();
        ASSERT_FALSE(presenter.boxes.empty());
        const std::string& asked = presenter.boxes[0].text;
        // With the listed amounts the accounts sum to -100 - 60 + 25 = -135, which is a result of
        // 135. The file's #RES and its vouchers both give 100, so each difference is 100 - 135 =
        // -35.
        for (const char* part : {"3040: -60,00 från #UB\n4010: 25,00 från #UB\n",
                                 "Årets resultat med dessa belopp: 135,00",
                                 "Årets resultat enligt filens #RES: 100,00 (skillnad -35,00)",
                                 "Årets resultat enligt filens verifikationer: 100,00 (skillnad -35,00)"})
            EXPECT_NE(asked.find(part), std::string::npos) << asked;
        if (!c.read)
            continue;
        EXPECT_EQ(Text(one.FindImpKonto(3040)->GetCurrentBalance(false)), c.other);
        // 3010 has a #RES of its own, so the answer must not affect it.
        EXPECT_EQ(Text(one.FindImpKonto(3010)->GetCurrentBalance(false)), "-100.00");
        // The warning keeps a record of which choice was made, also after the question is gone.
        EXPECT_NE(one.GetWarningText().find(c.answer == 1 ? "Beloppen togs med." : "Beloppen lämnades utanför."),
                  std::string::npos)
            << one.GetWarningText();
    }
}
