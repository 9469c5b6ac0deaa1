// The SIE reader: records and their values, the faults it must not repeat
// (junk taken as an empty success, values that do not parse, dropped
// vouchers, garbled names) and the encoding of files in the wild.
#include "sie/import_sie_konto.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/file/message_box.h"

namespace
{
std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + "sie_import_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

// Records every box; answers each with `answer`.
class CRecordingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    std::vector<std::string> texts;
    int answer = 1;
};

std::string Cents(const CNum& amount)
{
    if (amount.IsEmpty())
        return "empty";
    if (amount.IsInvalid())
        return "invalid";
    return amount.FormatText(0, U'.', kNumSepNone);
}

CSieImportOptions Year2024()
{
    CSieImportOptions options;
    options.yearStart = CPDateEx(2024, 1, 1);
    options.yearEnd = CPDateEx(2024, 12, 31);
    options.previousYearStart = CPDateEx(2023, 1, 1);
    options.previousYearEnd = CPDateEx(2023, 12, 31);
    options.silent = true;
    return options;
}

const char kHead[] = "#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 4\r\n#RAR 0 20240101 20241231\r\n";
} // namespace

TEST(SieImport, BalanceRecordsFollowThePairRules)
{
    const std::string path = WriteTemp("balances.se", std::string(kHead) +
        "#IB 0 1930 50.00\r\n"               // before its #KONTO: named later
        "#KONTO 1930 \"Företagskonto\"\r\n"
        "#KONTO 1910 Kassa\r\n"
        "#KONTO 1910 Bank\r\n"               // repeated: the first name stays
        "#UB -1 1910 100.00\r\n"
        "#IB 0 1910 120.00\r\n"              // differs from UB -1: not added
        "#UB -1 1920 100.00\r\n"
        "#IB 0 1920 100.00\r\n"              // equal: added once
        "#UB 0 1920 300.00\r\n"
        "#RES 0 3010 -5000.00\r\n"
        "#IB -1 1920 40.00\r\n"
        "#UB 7 1920 1.00\r\n"                // other index: ignored
        "kontO 1999 x\r\n"                   // no '#': not a record
        "#kontO 2010 \"Eget kapital\"\r\n"); // keyword without case
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024()));
    const CImpKonto* k1930 = reader.FindImpKonto(1930);
    ASSERT_NE(k1930, nullptr);
    EXPECT_EQ(k1930->name, "Företagskonto");
    EXPECT_EQ(Cents(k1930->openingBased), "50.00");
    const CImpKonto* k1910 = reader.FindImpKonto(1910);
    EXPECT_EQ(k1910->name, "Kassa");
    EXPECT_EQ(Cents(k1910->pairValue), "100.00");
    EXPECT_EQ(Cents(k1910->openingBased), "empty");
    const CImpKonto* k1920 = reader.FindImpKonto(1920);
    EXPECT_EQ(Cents(k1920->pairValue), "100.00");
    EXPECT_EQ(Cents(k1920->openingBased), "100.00");
    EXPECT_EQ(Cents(k1920->closingBalance), "300.00");
    EXPECT_EQ(Cents(k1920->previousOpeningBased), "40.00");
    EXPECT_TRUE(reader.HasPreviousOpeningData());
    EXPECT_EQ(Cents(reader.FindImpKonto(3010)->closingBalance), "-5000.00");
    EXPECT_EQ(reader.FindImpKonto(1999), nullptr);
    ASSERT_NE(reader.FindImpKonto(2010), nullptr);
    const std::string& warning = reader.GetWarningText();
    EXPECT_NE(warning.find("Följande konton förekom flera gånger: 1910"), std::string::npos) << warning;
    EXPECT_NE(warning.find("Följande konton hade olika UB fg. år och IB akt. år: 1910"), std::string::npos);
    // 1930 got its name after its #IB; the two others never got one.
    EXPECT_NE(warning.find("Följande konton saknar benämning: 1920, 3010\n"), std::string::npos);
}

// A chart listed in any order reads as the ascending one: the same accounts
// ascending, the first of a repeated number kept and the same warnings,
// also where balances and sub-accounts come between the #KONTO lines.
TEST(SieImport, AChartInAnyOrderReadsAsTheAscendingOne)
{
    const std::vector<std::string> ascending = {
        "#KONTO 1910 Kassa\r\n",      "#KONTO 1920 Plusgiro\r\n", "#IB 0 1930 50.00\r\n",
        "#KONTO 1930 \"Företagskonto\"\r\n", "#KONTO 1930 Bank\r\n", "#KONTO 3010 Försäljning\r\n",
        "#SRU 3010 7410\r\n",         "#KONTO 19101 Växelkassa\r\n", "#KONTO 19102 Handkassa\r\n",
        "#RES 0 30101 -10.00\r\n",     "#KONTO 1234567 Lång\r\n"};
    const std::vector<std::vector<size_t>> orders = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},   // ascending
        {9, 5, 6, 10, 7, 2, 3, 0, 8, 4, 1},   // shuffled
        {0, 7, 8, 1, 2, 3, 4, 5, 6, 9, 10}};  // each account followed by its sub-accounts
    std::string expected;
    for (const std::vector<size_t>& order : orders)
    {
        std::string file = kHead;
        for (const size_t line : order)
            file += ascending[line];
        CImportSIEKonto reader;
        ASSERT_TRUE(reader.ImportFile(WriteTemp("order.se", file), nullptr, Year2024()));
        // Out-of-order accounts are found before the list is read whole.
        ASSERT_NE(reader.FindImpKonto(19102), nullptr);
        EXPECT_EQ(reader.FindImpKonto(1930)->name, "Företagskonto");
        std::string list;
        for (const auto& konto : reader.GetKonton())
            list += std::to_string(konto->number) + " " + konto->name + " " + std::to_string(konto->sru1) + "\n";
        if (order == orders[0])
            expected = list;
        else
            EXPECT_EQ(list, expected);
        EXPECT_NE(reader.GetWarningText().find("Följande konton förekom flera gånger: 1930"), std::string::npos);
        EXPECT_NE(reader.GetWarningText().find("Följande konton gick ej att importera: 1234567"), std::string::npos);
    }
    EXPECT_EQ(expected, "1910 Kassa 0\n1920 Plusgiro 0\n1930 Företagskonto 0\n3010 Försäljning 7410\n"
                        "19101 Växelkassa 0\n19102 Handkassa 0\n30101  0\n");
}

// Many accounts out of order (merged by walking their index) and a few
// (merged by sorting them) come out the same: ascending, each number once.
TEST(SieImport, ManyOrFewAccountsOutOfOrderComeOutAscending)
{
    for (const int count : {50, 30000})
    {
        CImportSIEKonto reader;
        const auto insert = [&reader](int number) {
            auto konto = std::make_unique<CImpKonto>();
            konto->number = number;
            konto->name = std::to_string(number);
            return reader.InsertImpKonto(std::move(konto));
        };
        EXPECT_TRUE(insert(500000));
        for (int i = count; i > 0; --i)
            EXPECT_TRUE(insert(i * 7));
        EXPECT_FALSE(insert(7));
        EXPECT_FALSE(insert(500000));
        EXPECT_TRUE(insert(-3));
        EXPECT_FALSE(insert(1000000));
        ASSERT_NE(reader.FindImpKonto(14), nullptr);
        EXPECT_EQ(reader.FindImpKonto(14)->name, "14");
        EXPECT_EQ(reader.FindImpKonto(15), nullptr);
        const auto& konton = reader.GetKonton();
        ASSERT_EQ(konton.size(), static_cast<size_t>(count) + 2);
        EXPECT_EQ(konton.front()->number, -3);
        EXPECT_EQ(konton.back()->number, 500000);
        for (size_t i = 1; i + 1 < konton.size(); ++i)
            ASSERT_EQ(konton[i]->number, static_cast<int>(i) * 7) << count;
        // Inserted after the merge, out of order again.
        EXPECT_TRUE(insert(8));
        EXPECT_FALSE(insert(8));
        EXPECT_EQ(reader.GetKonton()[2]->number, 8);
    }
}

TEST(SieImport, PeriodBalancesAndBudgetOnlyWithoutObjectsInsideTheYear)
{
    const std::string path = WriteTemp("psaldo.se",
        "#SIETYP 2\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n"
        "#KONTO 3010 Försäljning\r\n"
        "#PSALDO 0 202401 3010 {} -100.00\r\n"
        "#PSALDO 0 202412 3010 {} -50.00\r\n"
        "#PSALDO 0 202501 3010 {} -7.00\r\n"          // after the year
        "#PSALDO 0 202402 3010 {1 \"A\"} -9.00\r\n"   // with an object
        "#PSALDO -1 202306 3010 {} -30.00\r\n"
        "#PBUDGET 0 202403 3010 {} -20.00\r\n"
        "#PBUDGET 0 202403 3010 {1 \"A\"} -1.00\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024()));
    EXPECT_TRUE(reader.IsPeriodBalanceMode());
    const CImpKonto* konto = reader.FindImpKonto(3010);
    EXPECT_EQ(Cents(konto->openingBased), "-150.00");
    EXPECT_EQ(Cents(konto->previousOpeningBased), "-30.00");
    EXPECT_EQ(Cents(konto->budget), "-20.00");
}

TEST(SieImport, ChartTypeFromKptypMatchesAnyYear)
{
    const struct
    {
        const char* field;
        int code;
    } cases[] = {
        {"BAS95", 1}, {"bas96", 1},       {"EUBAS97", 2}, {"BAS2000", 2}, {"bas2019", 2},
        {"BAS2026", 2}, {"BAS2031", 2},   {"EUBAS2017", 2}, {"EUBAS2030", 2}, {"NE2007", 3},
        {"NE2019", 3}, {"NE2027", 3},     {"NE2006", 0},  {"BAS", 0},     {"K1", 0},
        {"BAS20X9", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartTypeFromKptyp(c.field), c.code) << c.field;
    const std::string path = WriteTemp("kptyp.se", "#SIETYP 1\r\n#KPTYP NE2019\r\n#KONTO 1910 Kassa\r\n");
    CImportSIEKonto reader;
    int code = 1;
    ASSERT_TRUE(reader.ImportFile(path, &code, Year2024()));
    EXPECT_EQ(code, 3);
    const std::string none = WriteTemp("nokptyp.se", "#SIETYP 1\r\n#KONTO 1910 Kassa\r\n");
    code = 2;
    CImportSIEKonto second;
    ASSERT_TRUE(second.ImportFile(none, &code, Year2024()));
    EXPECT_EQ(code, 2);
}

TEST(SieImport, VoucherRowsWithTheirFieldsAndKinds)
{
    const std::string path = WriteTemp("ver.se", std::string(kHead) +
        "  #VER a 1 20240131 \"Kvitto 1\" 20240201 \"KL\"\r\n"  // indented, lower-case series
        "  {\r\n"
        "     #TRANS 3010 {1 \"100\" 6 \"P1\"} -1500.00 20240131 \"Försäljning\" 2 \"AB\"\r\n"
        "\t#RTRANS 1930 {} 1500.00 \"\" \"\" \"\" \"\"\r\n"
        "     #TRANS 1930 {} 1500.00 \"\" \"\" \"\" \"\"\r\n"   // the added row's copy
        "     #BTRANS 1910 {} 1500.00\r\n"
        "  }\r\n"
        "#VER A 2 20240201 \"Två lika\"\r\n{\r\n"
        "#TRANS 1930 {} 10.00\r\n#TRANS 1930 {} 10.00\r\n#TRANS 2010 {} -20.00\r\n}\r\n"
        "#VER A 3 20240202 \"Annan kopia\"\r\n{\r\n"
        "#RTRANS 1930 {} 10.00\r\n#TRANS 1930 {} 12.00\r\n#TRANS 2010 {} -22.00\r\n}\r\n"
        // As another program writes an added row: its copy has the
        // voucher's date and no signature.
        "#VER A 4 20240131 \"Tillagd rad\"\r\n{\r\n"
        "#RTRANS 1920 {} 1000 20240826 \"\" \"\" \"2 Christer Bengtsson\"\r\n"
        "#TRANS 1920 {} 1000 20240131 \"\"\r\n#TRANS 2440 {} -1000.00\r\n}\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024())) << reader.GetErrorText();
    const auto& vouchers = reader.GetStore().Vouchers();
    ASSERT_EQ(vouchers.size(), 4u);
    const CTrans& first = *vouchers[0];
    EXPECT_EQ(first.series, "A");
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.text, "Kvitto 1");
    EXPECT_EQ(first.signature, "KL");
    EXPECT_EQ(first.registrationDate.GetDay(), 1);
    ASSERT_EQ(first.GetRowCount(), 3);
    const CTransRad& sale = first.Rows()[0];
    EXPECT_EQ(sale.account, 3010);
    EXPECT_EQ(sale.objectList, "1 \"100\" 6 \"P1\"");
    EXPECT_EQ(Cents(sale.credit), "1500.00");
    EXPECT_EQ(Cents(sale.debit), "empty");
    EXPECT_EQ(sale.transDate.GetYear(), 2024);
    EXPECT_EQ(sale.transDate.GetMonth(), 1);
    EXPECT_EQ(sale.transDate.GetDay(), 31);
    EXPECT_EQ(sale.transText, "Försäljning");
    EXPECT_EQ(sale.quantity.FormatText(2, U'.', kNumSepNone), "2");
    EXPECT_EQ(sale.signature, "AB");
    EXPECT_EQ(first.Rows()[1].kind, CTransRad::kAdded);
    EXPECT_EQ(Cents(first.Rows()[1].debit), "1500.00");
    EXPECT_EQ(first.Rows()[2].kind, CTransRad::kRemoved);
    // Two equal #TRANS rows are two rows; a #TRANS after an #RTRANS that is
    // not its copy is a row of its own.
    EXPECT_EQ(vouchers[1]->GetRowCount(), 3);
    ASSERT_EQ(vouchers[2]->GetRowCount(), 3);
    EXPECT_EQ(vouchers[2]->Rows()[1].kind, CTransRad::kOrdinary);
    ASSERT_EQ(vouchers[3]->GetRowCount(), 2) << "the added row's copy counted as a row";
    EXPECT_EQ(vouchers[3]->Rows()[0].kind, CTransRad::kAdded);
    EXPECT_EQ(vouchers[3]->Rows()[0].signature, "2 Christer Bengtsson");
}

// A #VER without a block is a voucher cut off: it is named and, when the
// user takes the rest, left out; the line after it is still read as a
// record of its own, also when that is another #VER without a block.
TEST(SieImport, AVoucherWithoutABlockIsNamedAndLeftOut)
{
    const std::string path = WriteTemp("noblock.se", std::string(kHead) +
        "#VER A 1 20240105 \"Ett\"\r\n"
        "#VER A 2 20240106 \"Tv\xC3\xA5\"\r\n"
        "#VER A 3 20240107 \"Tre\"\r\n{\r\n#TRANS 1930 {} 5.00\r\n#TRANS 2010 {} -5.00\r\n}\r\n"
        "#VER A 4 20240108 \"Fyra\"\r\n"
        "#KONTO 1930 \"Bank\"\r\n");
    for (const int answer : {2, 1})
    {
        SCOPED_TRACE(answer == 1 ? "the rest taken" : "refused");
        CRecordingPresenter presenter;
        presenter.answer = answer;
        CScopedMessagePresenter scope(&presenter);
        CImportSIEKonto reader;
        EXPECT_EQ(reader.ImportFile(path, nullptr, Year2024()), answer == 1) << reader.GetErrorText();
        const std::string said = answer == 1 ? reader.GetWarningText() : reader.GetErrorText();
        for (const char* named : {"rad 5: verifikation A 1 har inget block", "rad 6: verifikation A 2 har inget block",
                                  "rad 12: verifikation A 4 har inget block"})
            EXPECT_NE(said.find("'" + path + "' " + named), std::string::npos) << said;
        EXPECT_EQ(said.find("A 3"), std::string::npos) << said;
        if (answer != 1)
            continue;
        const auto& vouchers = reader.GetStore().Vouchers();
        ASSERT_EQ(vouchers.size(), 1u);
        EXPECT_EQ(vouchers[0]->number, 3);
        EXPECT_EQ(vouchers[0]->text, "Tre");
        EXPECT_EQ(vouchers[0]->GetRowCount(), 2);
        EXPECT_EQ(reader.GetBadVoucherCount(), 3);
        ASSERT_NE(reader.FindImpKonto(1930), nullptr);
        EXPECT_EQ(reader.FindImpKonto(1930)->name, "Bank");
    }
}

// Rows and vouchers that repeat a signature or object list share it; a
// changed one must not reach the rows read before it.
TEST(SieImport, RepeatedSignaturesAndObjectListsStayTheirOwnPerRow)
{
    const std::string path = WriteTemp("shared.se", std::string(kHead) +
        "#VER A 1 20240105 \"\" 20240105 \"AB\"\r\n{\r\n"
        "#TRANS 1930 {1 \"10\"} 5.00 \"\" \"\" 0 \"KL\"\r\n#TRANS 3010 {1 \"10\"} -5.00 \"\" \"\" 0 \"KL\"\r\n}\r\n"
        "#VER A 2 20240106 \"\" 20240106 \"AB\"\r\n{\r\n"
        "#TRANS 1930 {1 \"20\"} 5.00 \"\" \"\" 0 \"MN\"\r\n#TRANS 3010 {} -5.00\r\n}\r\n"
        "#VER A 3 20240107 \"\" 20240107 \"CD\"\r\n{\r\n"
        "#TRANS 1930 {1 \"10\"} 5.00 \"\" \"\" 0 \"KL\"\r\n#TRANS 3010 {} -5.00\r\n}\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024())) << reader.GetErrorText();
    const auto& vouchers = reader.GetStore().Vouchers();
    ASSERT_EQ(vouchers.size(), 3u);
    const struct
    {
        const char* signature;
        const char* objects[2];
        const char* rowSignatures[2];
    } expected[] = {
        {"AB", {"1 \"10\"", "1 \"10\""}, {"KL", "KL"}},
        {"AB", {"1 \"20\"", ""}, {"MN", ""}},
        {"CD", {"1 \"10\"", ""}, {"KL", ""}},
    };
    for (size_t v = 0; v < 3; ++v)
    {
        const CTrans& trans = *vouchers[v];
        EXPECT_EQ(trans.signature, expected[v].signature) << v;
        ASSERT_EQ(trans.GetRowCount(), 2) << v;
        for (int r = 0; r < 2; ++r)
        {
            EXPECT_EQ(trans.Rows()[r].objectList, expected[v].objects[r]) << v << " " << r;
            EXPECT_EQ(trans.Rows()[r].signature, expected[v].rowSignatures[r]) << v << " " << r;
        }
    }
    // A row changed afterwards keeps the others as they were.
    vouchers[0]->Rows()[0].signature = "XY";
    EXPECT_EQ(vouchers[0]->Rows()[1].signature, "KL");
    EXPECT_EQ(vouchers[2]->Rows()[0].signature, "KL");
}

TEST(SieImport, BadValuesNameFileAndLineAndLeaveTheVoucherOut)
{
    const std::string path = WriteTemp("bad.se", std::string(kHead) +                    // lines 1-4
        "#KONTO 1930 Bank\r\n"                                                           // 5
        "#UB 0 1930 12,50\r\n"                                                           // 6
        "#VER A 1 20240105 \"Fel konto\"\r\n{\r\n#TRANS FEL {} 10.00\r\n"                 // 7-9
        "#TRANS 1930 {} -10.00\r\n}\r\n"                                                 // 10-11
        "#VER A 2 20240106 \"Bra\"\r\n{\r\n#TRANS 1930 {} 5.00\r\n#TRANS 2010 {} -5.00\r\n}\r\n" // 12-16
        "#VER A 3 20231231 \"Förra året\"\r\n{\r\n#TRANS 1930 {} 1.00\r\n}\r\n"           // 17-20
        "#VER A 4 2024x \"Datum\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n"                                          // 21-23
        "#VER A \"\" 20240107 \"Utan nummer\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n");                            // 24-26
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024()));
    const auto& vouchers = reader.GetStore().Vouchers();
    // The voucher without number takes the next free number of its series.
    ASSERT_EQ(vouchers.size(), 2u);
    EXPECT_EQ(vouchers[0]->number, 2);
    EXPECT_EQ(vouchers[1]->number, 3);
    EXPECT_EQ(Cents(reader.FindImpKonto(1930)->closingBalance), "empty");
    const std::string& warning = reader.GetWarningText();
    EXPECT_NE(warning.find("'" + path + "' rad 6: ogiltigt belopp \"12,50\"."), std::string::npos) << warning;
    EXPECT_NE(warning.find("'" + path + "' rad 9: ogiltigt konto \"FEL\" i en verifikationsrad. Verifikation A 1 lästes inte in."),
              std::string::npos) << warning;
    EXPECT_NE(warning.find("'" + path + "' rad 21: ogiltigt datum \"2024x\"."), std::string::npos) << warning;
    EXPECT_NE(warning.find("Följande 1 verifikationer ligger utanför räkenskapsåret och lästes inte in: A 3 (20231231, rad 17)"),
              std::string::npos) << warning;
    EXPECT_EQ(reader.GetBadVoucherCount(), 2);
    EXPECT_EQ(reader.GetOutOfYearCount(), 1);
}

TEST(SieImport, JunkIsRefusedAndNothingIsUsable)
{
    const struct
    {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"page.html", "<!DOCTYPE html>\n<html><body>#KONTO</body></html>\n", "är ingen SIE-fil: den innehåller inga SIE-poster."},
        {"binary.se", std::string("#SIETYP 4\r\n#KONTO 1910 Kassa\r\n\x7f" "ELF\x01\x00\x00\x02", 38),
         "är ingen SIE-fil: rad 3 innehåller binära data (NUL-tecken)."},
        {"empty.se", "", "är ingen SIE-fil: den innehåller inga SIE-poster."},
    };
    for (const auto& c : cases)
    {
        const std::string path = WriteTemp(c.name, c.bytes);
        CImportSIEKonto reader;
        EXPECT_FALSE(reader.ImportFile(path, nullptr, Year2024())) << c.name;
        EXPECT_EQ(reader.GetErrorText(), "'" + path + "' " + c.expected) << c.name;
        EXPECT_FALSE(reader.IsComplete());
        CTransHanterare store(true);
        EXPECT_FALSE(reader.MoveVouchersToStore(store, nullptr));
    }
    CImportSIEKonto reader;
    EXPECT_FALSE(reader.ImportFile(testing::TempDir() + "no_such_file.se", nullptr, Year2024()));
    EXPECT_NE(reader.GetErrorText().find("Kan inte läsa"), std::string::npos);
}

TEST(SieImport, EncodingIsDetectedAndNamed)
{
    // "Kassa Åäö" in the three encodings; PC8 bytes 8F 84 94.
    const struct
    {
        const char* name;
        std::string nameBytes;
        std::string format;
        ESieEncoding encoding;
    } cases[] = {
        {"pc8.se", "Kassa \x8F\x84\x94", "PC8", ESieEncoding::Pc8},
        {"latin1.se", "Kassa \xC5\xE4\xF6", "PC8", ESieEncoding::Latin1},
        {"utf8.se", "Kassa \xC3\x85\xC3\xA4\xC3\xB6", "PC8", ESieEncoding::Utf8},
        {"latin1format.se", "Kassa \xC5\xE4\xF6", "ISO8859-15", ESieEncoding::Latin1},
        // A "#FORMAT" naming UTF-8 over bytes that are not UTF-8.
        {"latin1saysutf8.se", "Kassa \xC5\xE4\xF6", "UTF-8", ESieEncoding::Latin1},
    };
    for (const auto& c : cases)
    {
        const std::string path = WriteTemp(c.name, std::string("#FLAGGA 0\r\n#FORMAT ") + c.format +
                                                       "\r\n#SIETYP 1\r\n#KONTO 1910 \"" + c.nameBytes + "\"\r\n");
        CImportSIEKonto reader;
        ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024())) << c.name;
        EXPECT_EQ(reader.GetEncoding(), c.encoding) << c.name;
        EXPECT_EQ(reader.FindImpKonto(1910)->name, "Kassa Åäö") << c.name;
    }
    EXPECT_EQ(SieEncodingName(ESieEncoding::Utf8), "UTF-8");
    EXPECT_EQ(SieEncodingName(ESieEncoding::Latin1), "ISO-8859-1");
    EXPECT_EQ(SieEncodingName(ESieEncoding::Pc8), "PC8 (CP437)");
}

TEST(SieImport, SeriesChecksOfAnSie4File)
{
    const std::string onlyEmpty = WriteTemp("series1.se", std::string(kHead) +
        "#VER \"\" 1 20240105 \"x\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n#VER \"\" 2 20240105 \"y\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(onlyEmpty, nullptr, Year2024()));
    for (const auto& trans : reader.GetStore().Vouchers())
        EXPECT_EQ(trans->series, "A");
    const std::string both = WriteTemp("series2.se", std::string(kHead) +
        "#VER \"\" 1 20240105 \"x\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n#VER A 2 20240105 \"y\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n");
    CImportSIEKonto second;
    EXPECT_FALSE(second.ImportFile(both, nullptr, Year2024()));
    EXPECT_NE(second.GetErrorText().find("både en namnlös serie och en serie med namnet \"A\""), std::string::npos);
    CSieImportOptions options = Year2024();
    options.notBookedSeries = "x";
    const std::string used = WriteTemp("series3.se", std::string(kHead) + "#VER X 1 20240105 \"x\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n");
    CImportSIEKonto third;
    EXPECT_FALSE(third.ImportFile(used, nullptr, options));
    EXPECT_NE(third.GetErrorText().find("(x) förekommer även som serie"), std::string::npos);
}

TEST(SieImport, FiscalYearQuestionAndTooLongAccounts)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    presenter.answer = IDCANCEL;
    const std::string path = WriteTemp("year.se", "#SIETYP 1\r\n#RAR 0 20230101 20231231\r\n#KONTO 1234567 X\r\n"
                                                  "#SRU 1234567 7201\r\n#KONTO 1910 Kassa\r\n");
    CSieImportOptions options = Year2024();
    options.silent = false;
    CImportSIEKonto reader;
    EXPECT_FALSE(reader.ImportFile(path, nullptr, options));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("Filens period är 20230101-20231231 för innevarande år."), std::string::npos);
    presenter.texts.clear();
    presenter.answer = IDOK;
    CImportSIEKonto second;
    std::string fiscalYear;
    EXPECT_TRUE(second.ImportFile(path, nullptr, options, &fiscalYear));
    EXPECT_EQ(fiscalYear, "20230101-20231231");
    // One box for the long number, however often it comes, and the list.
    int longBoxes = 0;
    for (const std::string& text : presenter.texts)
        longBoxes += text.rfind("Kan ej spara konto 1234567 från '" + path + "' rad 3 ", 0) == 0;
    EXPECT_EQ(longBoxes, 1);
    EXPECT_NE(second.GetWarningText().find("Följande konton gick ej att importera: 1234567"), std::string::npos);
}

TEST(SieImport, NumberListsAndPeriodBounds)
{
    EXPECT_EQ(FormatNumberList({1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(FormatNumberList({1, 2, 3, 4, 5, 6, 7, 8, 9}), "1, 2, 3, 4, 5, 6, 7, 8, 9");
    EXPECT_EQ(FormatNumberList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "1, 2, 3, 4, 5, 6, 7, 8, 9 ... m fl.");
    EXPECT_EQ(FormatPeriodBound(CPDate(2024, 3, 31), CPDate()), "202403");
    EXPECT_TRUE(IsDateInPeriod(CPDate(2024, 5, 2), "202405", "202412"));
    EXPECT_FALSE(IsDateInPeriod(CPDate(2024, 4, 30), "202405", "202412"));
    EXPECT_FALSE(IsDateInPeriod(CPDate(2025, 1, 1), "202405", "202412"));
}

TEST(SieImport, AmountsOfEveryLength)
{
    // Twelve whole digits and more, six decimals and more, signs.
    const std::string path = WriteTemp("amounts.se",
        "#SIETYP 1\r\n"
        "#UB 0 1910 123456789012.25\r\n"
        "#UB 0 1911 -1234567890123.50\r\n"
        "#UB 0 1912 99999999999999999999999\r\n"
        "#UB 0 1913 0.005\r\n"
        "#UB 0 1914 -0.004\r\n"
        "#UB 0 1915 12\r\n"
        "#UB 0 1916 1.\r\n"
        "#UB 0 1917 .5\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024()));
    EXPECT_EQ(Cents(reader.FindImpKonto(1910)->closingBalance), "123456789012.25");
    EXPECT_EQ(Cents(reader.FindImpKonto(1911)->closingBalance), "-1234567890123.50");
    EXPECT_EQ(reader.FindImpKonto(1912), nullptr); // too large: reported, left out
    EXPECT_NE(reader.GetWarningText().find("ogiltigt belopp \"99999999999999999999999\""), std::string::npos);
    EXPECT_EQ(Cents(reader.FindImpKonto(1913)->closingBalance), "0.01"); // half away from zero
    EXPECT_EQ(Cents(reader.FindImpKonto(1914)->closingBalance), "0.00");
    EXPECT_EQ(Cents(reader.FindImpKonto(1915)->closingBalance), "12.00");
}

TEST(SieImport, ObjectListsThatCannotStandBetweenBracesAreReported)
{
    const struct
    {
        const char* list;
        bool valid;
    } cases[] = {
        {"", true}, {"1 \"100\" 6 \"P1\"", true}, {"1 \"a}b\"", true}, {"1 \"a\\\"b\"", true},
        {"1 \"100", false}, {"1 {2}", false}, {"#{", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidObjectList(c.list), c.valid) << c.list;
    const std::string path = WriteTemp("objects.se", std::string(kHead) +
        "#VER A 1 20240105 \"x\"\r\n{\r\n#TRANS 1930 {1 \"A} 10.00\r\n#TRANS 3010 {} -10.00\r\n}\r\n" // line 5-9
        "#KONTO 1930 Bank\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024()));
    EXPECT_EQ(reader.GetStore().GetCount(), 0);
    EXPECT_NE(reader.GetWarningText().find("'" + path + "' rad 7: ogiltig objektlista"), std::string::npos)
        << reader.GetWarningText();
}

TEST(SieImport, ExportedClosingTransactionsAreNoticed)
{
    CTransHanterare store(false);
    EXPECT_FALSE(HasExportedClosingTransactions(store));
    auto trans = std::make_unique<CTrans>(&store);
    trans->state = CTrans::kNotBooked;
    store.AppendTrans(std::move(trans));
    EXPECT_FALSE(HasExportedClosingTransactions(store));
    auto exported = std::make_unique<CTrans>(&store);
    exported->state = CTrans::kExported;
    store.AppendTrans(std::move(exported));
    EXPECT_TRUE(HasExportedClosingTransactions(store));
}

// A record line's fields: quoted texts without quotes (escapes removed), a
// brace group's text, and the line's own bytes otherwise.
// More dates than the reader keeps at hand, each read as itself: the
// vouchers' dates repeat, their registration dates are every day of twelve
// years.
TEST(SieImport, EveryDateOfAFileReadsAsItselfHoweverManyThereAre)
{
    std::string text = kHead;
    std::vector<CPDateEx> dates;
    CPDateEx registered(2013, 1, 1);
    for (int i = 0; registered.GetYear() < 2025; ++i)
    {
        const CPDateEx date(2024, 1 + i % 12, 1 + i % 28);
        char line[128];
        std::snprintf(line, sizeof line, "#VER A %d %04d%02d%02d \"V\" %04d%02d%02d\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n", i + 1,
                      date.GetYear(), date.GetMonth(), date.GetDay(), registered.GetYear(), registered.GetMonth(),
                      registered.GetDay());
        text += line;
        dates.push_back(registered);
        registered = registered + 1;
    }
    ASSERT_GT(dates.size(), 4096u);
    const std::string path = WriteTemp("dates.se", text);
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024())) << reader.GetErrorText();
    const auto& vouchers = reader.GetStore().Vouchers();
    ASSERT_EQ(vouchers.size(), dates.size());
    for (size_t i = 0; i < vouchers.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CTrans& voucher = *vouchers[i];
        EXPECT_EQ(voucher.date.GetMonth(), 1 + static_cast<int>(i) % 12);
        EXPECT_EQ(voucher.date.GetDay(), 1 + static_cast<int>(i) % 28);
        ASSERT_EQ(voucher.registrationDate.GetJulianDay(), dates[i].GetJulianDay());
    }
}

// A row's account is a decimal number above zero, whatever its length: the
// four-digit form and the edge characters next to the digits ('/' and ':').
TEST(SieImport, RowAccountsAreWholeNumbersAboveZero)
{
    const struct
    {
        const char* text;
        int account; // 0: the voucher is left out
    } cases[] = {
        {"1930", 1930}, {"0000", 0}, {"0019", 19}, {"9999", 9999}, {"19/0", 0}, {"19:0", 0}, {"/930", 0},
        {"193:", 0},    {"-193", 0}, {"193", 193}, {"19300", 19300}, {"1a30", 0}, {"193 ", 193},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string path = WriteTemp("acct.se", std::string(kHead) + "#VER A 1 20240105 \"Rad\"\r\n{\r\n" +
                                                          "#TRANS " + c.text + " {} 1.00\r\n#TRANS 2010 {} -1.00\r\n}\r\n");
        CImportSIEKonto reader;
        ASSERT_TRUE(reader.ImportFile(path, nullptr, Year2024()) || c.account == 0) << reader.GetErrorText();
        const auto& vouchers = reader.GetStore().Vouchers();
        if (c.account == 0)
        {
            EXPECT_TRUE(vouchers.empty());
            continue;
        }
        ASSERT_EQ(vouchers.size(), 1u);
        EXPECT_EQ(vouchers[0]->Rows()[0].account, c.account);
    }
}

TEST(SieImport, RecordLinesSplitIntoTheirFields)
{
    const struct
    {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"#TRANS 1930 {} 100.50 20240105 \"Rad ett\" \"\" \"AB\"",
         {"#TRANS", "1930", "", "100.50", "20240105", "Rad ett", "", "AB"}},
        {"#TRANS 3010 {1 \"10\" 2 \"a}b\"} -100", {"#TRANS", "3010", "1 \"10\" 2 \"a}b\"", "-100"}},
        {"#VER A 1 20240105 \"Text \\\"citat\\\" och \\\\\" 20240106",
         {"#VER", "A", "1", "20240105", "Text \"citat\" och \\", "20240106"}},
        {"#KONTO 1930 \"Bank\"x y", {"#KONTO", "1930", "Bankx", "y"}},
        {"#KONTO 1930 \"öppen", {"#KONTO", "1930", "öppen"}},
        {"#OBJEKT 1 {öppen \"}\"", {"#OBJEKT", "1", "öppen \"}\""}},
        {"a\"b c", {"a\"b", "c"}},
        {"x\"y z\" w", {"x\"y", "z\"", "w"}},
        {"#TRANS 1 {} 1 \"a b\"c d", {"#TRANS", "1", "", "1", "a bc", "d"}},
        {"{a}b c", {"a", "b", "c"}},
        {"\"", {""}},
        {std::string(40, 'x') + " \"" + std::string(20, 'y') + "\" z", {std::string(40, 'x'), std::string(20, 'y'), "z"}},
        // Fields at and across the 64th byte, where the search by bit masks
        // gives way to the search of the bytes.
        {std::string(63, 'p') + " q", {std::string(63, 'p'), "q"}},
        {std::string(64, 'p') + " q", {std::string(64, 'p'), "q"}},
        {std::string(60, 'a') + " \"b c\" " + std::string(10, 'd') + " \"e\\\"f\" g",
         {std::string(60, 'a'), "b c", std::string(10, 'd'), "e\"f", "g"}},
    };
    std::vector<std::string_view> views;
    std::string scratch;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        size_t count = 99;
        SplitSieFieldViews(c.line, views, count, scratch);
        ASSERT_EQ(count, c.fields.size());
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(views[i], c.fields[i]) << i;
    }
}

