// The SIE writer: the exact lines of each export kind, refused exports that
// leave an old file alone, and the round trip of every public file through
// the reader, the closing's stores and an SIE 4 export.
#include "sie/exp_sie.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "accounts/konto_hanterare.h"
#include "sie/import_sie_konto.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"

namespace
{
// The bytes are taken unchanged, so tests can compare CRLF line ends and PC8 codes exactly. A file
// that can't be opened gives an empty string, which then fails the caller's comparison instead of
// stopping here.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Goes through the assignment from double, so that a fixture can build an amount inside an
// expression.
CNum2E Amount(double value)
{
    CNum2E amount;
    amount = value;
    return amount;
}

// A small closing: five accounts and two closing transactions.
struct CSmallClosing
{
    CSmallClosing() : imported(true), closing(false)
    {
        // hasBook and hasPrevious decide whether a balance is set at all. An unset balance is not
        // the same as zero: the exporter writes no line for it, as the kind 0 test shows for 1510
        // (no previous year) and 2099 (no closing balance).
        auto add = [&](int number, const char* name, int sru, double book, double previous, bool hasBook,
                       bool hasPrevious) {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = name;
            konto->m_faltkod1 = sru;
            if (hasBook)
                konto->m_bokfSaldo = Amount(book);
            if (hasPrevious)
                konto->m_fgSaldo = Amount(previous);
            return konto;
        };
        CKonto* kund = add(1510, "Kundfordringar", 7251, -10, 0, true, false);
        // The account has a second field code for a credit balance. Its balance is -10, so the
        // chart line is expected to carry 7368 and not 7251; with a positive balance here kChart
        // would no longer match.
        kund->m_baskontoKredit = 2420;
        kund->m_faltkod1Kredit = 7368;
        // The quotes in the name must come out escaped in the file and be plain quotes again when
        // the file is read back.
        add(1930, "Bank \"X\"", 7281, 1000, 900, true, true);
        add(2099, "Årets resultat", 0, 0, -50000, false, true);
        add(3010, "Försäljning", 0, -150000, -200000, true, true);
        // A five-digit number: 19100 belongs after 3010 in the file, which holds for numeric order
        // but not for an order by text.
        add(19100, "Bank i utlandet", 0, 500, 0, true, false);

        auto trans = std::make_unique<CTrans>(&closing);
        trans->number = 1;
        trans->date = CPDateEx(2024, 12, 31);
        trans->text = "Bokslut";
        // The row carries a result unit and a project. In a kind 2 export they become objects of
        // dimension 1 and 6, both inside the row's braces and as #OBJEKT lines. The credit of 100
        // is written as -100.00.
        CTransRad& sale = trans->AddRow();
        sale.account = 3010;
        sale.credit = Amount(100);
        sale.resultUnit = "100";
        sale.project = "P1";
        CTransRad& bank = trans->AddRow();
        bank.account = 1930;
        bank.debit = Amount(100);
        // An added row is written twice, as #RTRANS and then as an identical #TRANS. The optional
        // fields below are filled so that the line shows each of them in its place.
        bank.kind = CTransRad::kAdded;
        bank.transDate = CPDateEx(2024, 12, 31);
        bank.transText = "Rad";
        bank.quantity = 1.5;
        bank.signature = "KL";
        CTransRad& removed = trans->AddRow();
        removed.account = 1910;
        removed.debit = Amount(5);
        // A removed row is written as #BTRANS. Its 5.00 has no counterpart: the other two rows
        // alone balance at 100 against 100.
        removed.kind = CTransRad::kRemoved;
        closing.AppendTrans(std::move(trans));
        auto notBooked = std::make_unique<CTrans>(&closing);
        notBooked->number = 2;
        // This state keeps the transaction out of the kind 2 export, which reports one voucher,
        // while the kind 1 export counts two.
        notBooked->state = CTrans::kNotBooked;
        notBooked->date = CPDateEx(2024, 12, 31);
        notBooked->AddRow().account = 1930;
        closing.AppendTrans(std::move(notBooked));

        // The dimension is stored with its whole source line as text. Kind 1 writes that line back
        // as it stands, while kind 2 writes its own "#DIM 1 Resultatenhet".
        imported.AddDim(1, -1, "#DIM 1 Kostnadsställe");
        imported.AddObjekt(1, "100", "Centrum");

        source.companyName = "Testbolaget \"AB\"";
        // The customer number and the closing name are joined by a backslash in #FNR. The
        // backslash is escaped in the file, which therefore holds two of them between K1 and
        // Bokslut.
        source.customerNumber = "K1";
        source.closingName = "Bokslut 2024";
        source.orgNo = "556677-8899";
        source.address = "Gatan 1";
        source.postalAddress = "123 45 Staden";
        source.yearStart = CPDateEx(2024, 1, 1);
        source.yearEnd = CPDateEx(2024, 12, 31);
        source.previousYearStart = CPDateEx(2023, 1, 1);
        source.previousYearEnd = CPDateEx(2023, 12, 31);
        source.chartType = 2;
        // The source only points at the stores of this object. The object must outlive the
        // exporter that is given the source, and a copied CSmallClosing would still export the
        // stores of the one it was copied from.
        source.accounts = &accounts;
        source.importedVouchers = &imported;
        source.closingTransactions = &closing;
        source.programVersion = "1.0";
        // A fixed day, since it is written in #GEN; the real date would change the expected bytes
        // from day to day.
        source.today = CPDateEx(2025, 1, 15);
    }
    CKontoHanterare accounts;
    CTransHanterare imported;
    CTransHanterare closing;
    CSieExportSource source;
};

// The header lines that kinds 0 and 2 share. The three lines before them are put in front by each
// test because #SIETYP differs: 1 for kind 0 and 4 for kind 2. The first and last fields of
// #ADRESS are empty because the source sets only the two address lines.
const char kHeaderTail[] =
    "#PROGRAM \"Larnex Tamrell\" 1.0\r\n"
    "#GEN 20250115\r\n"
    "#FNAMN \"Testbolaget \\\"AB\\\"\"\r\n"
    "#FNR \"K1\\\\Bokslut 2024\"\r\n"
    "#ORGNR 556677-8899\r\n"
    "#ADRESS \"\" \"Gatan 1\" \"123 45 Staden\" \"\"\r\n"
    "#RAR 0 20240101 20241231\r\n"
    "#RAR -1 20230101 20231231\r\n"
    "#KPTYP EUBAS97\r\n";

// Accounts without a field code (2099, 3010, 19100) get no #SRU line.
const char kChart[] =
    "#KONTO 1510 \"Kundfordringar\"\r\n#SRU 1510 7368\r\n"
    "#KONTO 1930 \"Bank \\\"X\\\"\"\r\n#SRU 1930 7281\r\n"
    "#KONTO 2099 \"\x8Frets resultat\"\r\n"
    "#KONTO 3010 \"F\x94rs\x84ljning\"\r\n"
    "#KONTO 19100 \"Bank i utlandet\"\r\n";
} // namespace

// Kind 0 is the chart with balances and no vouchers, so the count must be 0 although the closing
// has two transactions.
TEST(SieExport, Kind0WritesChartAndBalancesInPc8)
{
    CSmallClosing c;
    // The process id in the name keeps test processes that run side by side from writing over each
    // other's file.
    const std::string path = testing::TempDir() + "sie_export_" + std::to_string(::getpid()) + "_kind0.se";
    CExpSIE exporter(c.source);
    // Starts at -1 so that a count the exporter never set can't pass for the expected 0.
    int count = -1;
    ASSERT_TRUE(exporter.Export(path, 0, count, false)) << exporter.GetErrorText();
    EXPECT_EQ(count, 0);
    // A balance account's previous closing balance is written twice, as last year's #UB and as
    // this year's #IB: 900.00 for 1930. The result account 3010 gets #RES for both years and no
    // #IB. An account with one balance set gets only the lines of that balance.
    const std::string expected = std::string("#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 1\r\n") + kHeaderTail + kChart +
                                 "#UB 0 1510 -10.00\r\n"
                                 "#UB 0 1930 1000.00\r\n#UB -1 1930 900.00\r\n#IB 0 1930 900.00\r\n"
                                 "#UB -1 2099 -50000.00\r\n#IB 0 2099 -50000.00\r\n"
                                 "#RES 0 3010 -150000.00\r\n#RES -1 3010 -200000.00\r\n"
                                 "#UB 0 19100 500.00\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
}

// Kind 2 holds the chart without balances and the closing transactions to be booked, here one of
// two.
TEST(SieExport, Kind2WritesTheTransactionsToBeBookedAsBlocks)
{
    CSmallClosing c;
    const std::string path = testing::TempDir() + "sie_export_" + std::to_string(::getpid()) + "_kind2.se";
    CExpSIE exporter(c.source);
    int count = -1;
    ASSERT_TRUE(exporter.Export(path, 2, count, true)) << exporter.GetErrorText();
    EXPECT_EQ(count, 1);
    // The rows' objects are listed with their code as name, "100" and "P1"; the imported name
    // "Centrum" is not used here. The voucher has no series of its own and is written in series A.
    // Optional fields left empty at the end of a row still leave their blanks, which is why two
    // lines end in spaces.
    const std::string expected = std::string("#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 4\r\n") + kHeaderTail +
                                 "#DIM 1 Resultatenhet\r\n#DIM 6 Projekt\r\n"
                                 "#OBJEKT 1 \"100\" \"100\"\r\n#OBJEKT 6 \"P1\" \"P1\"\r\n" + kChart +
                                 "#VER A 1 20241231 \"Bokslut\"\r\n"
                                 "{\r\n"
                                 "#TRANS 3010 { 1 \"100\"  6 \"P1\" } -100.00    \r\n"
                                 "#RTRANS 1930 {} 100.00 20241231 \"Rad\" 1.5 \"KL\"\r\n"
                                 "#TRANS 1930 {} 100.00 20241231 \"Rad\" 1.5 \"KL\"\r\n"
                                 "#BTRANS 1910 {} 5.00    \r\n"
                                 "}\r\n";
    EXPECT_EQ(ReadBytes(path), expected);

    // Read back: one voucher, the added row once, the objects as written.
    CImportSIEKonto reader;
    CSieImportOptions options;
    options.silent = true;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, options)) << reader.GetErrorText();
    ASSERT_EQ(reader.GetStore().GetCount(), 1);
    const CTrans& trans = *reader.GetStore().Vouchers()[0];
    ASSERT_EQ(trans.GetRowCount(), 3);
    // The list is kept as the text between the braces (blank runs shrunk).
    EXPECT_EQ(trans.Rows()[0].objectList, " 1 \"100\" 6 \"P1\" ");
    // The file has four row lines, but the #RTRANS and the #TRANS after it come back as one added
    // row. That gives the three rows counted above.
    EXPECT_EQ(trans.Rows()[1].kind, CTransRad::kAdded);
    EXPECT_EQ(trans.Rows()[2].kind, CTransRad::kRemoved);
    EXPECT_EQ(reader.FindImpKonto(1930)->name, "Bank \"X\"");
}

// Kind 1 counts both closing transactions, the one not booked as well: the imported store has
// dimensions here but no vouchers, so the 2 can come from nowhere else.
TEST(SieExport, Kind1KeepsImportedDimensionLines)
{
    CSmallClosing c;
    const std::string path = testing::TempDir() + "sie_export_" + std::to_string(::getpid()) + "_kind1.se";
    CExpSIE exporter(c.source);
    int count = 0;
    ASSERT_TRUE(exporter.Export(path, 1, count, false));
    EXPECT_EQ(count, 2);
    // Decoded first, so that the texts looked for can be written with their Swedish letters.
    const std::string text = DecodeToUtf8(ReadBytes(path), ECodePage::Cp437);
    EXPECT_NE(text.find("#DIM 1 Kostnadsställe\r\n#DIM 6 Projekt\r\n#OBJEKT 1 \"100\" \"Centrum\"\r\n"),
              std::string::npos);
    // Dimension 1 must not be declared a second time under the exporter's own name when the
    // imported line is kept.
    EXPECT_EQ(text.find("#DIM 1 Resultatenhet"), std::string::npos);
}

// Two kinds of invalid amount are tried against one existing file: an account balance in a kind 0
// export and a voucher row in a kind 2 export. Both must fail before the target is replaced.
TEST(SieExport, InvalidAmountsRefuseTheExportAndKeepTheOldFile)
{
    const std::string path = testing::TempDir() + "sie_export_" + std::to_string(::getpid()) + "_refused.se";
    {
        // The stream has a scope of its own, so the text is flushed and the file closed before an
        // exporter touches the path.
        std::ofstream old(path, std::ios::binary);
        old << "old file";
    }
    {
        CSmallClosing c;
        c.accounts.FindKonto(3010)->m_bokfSaldo.SetInvalid();
        CExpSIE exporter(c.source);
        int count = 0;
        EXPECT_FALSE(exporter.Export(path, 0, count, false));
        EXPECT_EQ(exporter.GetErrorText(), "Kontot 3010 har ett ogiltigt belopp. SIE-filen skapades inte.");
    }
    {
        CSmallClosing c;
        // The row belongs to account 3010, and kind 2 writes no balances. The refusal must
        // therefore come from the check of the voucher rows and name the row's account.
        c.closing.Vouchers()[0]->Rows()[0].credit.SetInvalid();
        CExpSIE exporter(c.source);
        int count = 0;
        EXPECT_FALSE(exporter.Export(path, 2, count, false));
        EXPECT_NE(exporter.GetErrorText().find("ogiltigt belopp på konto 3010"), std::string::npos)
            << exporter.GetErrorText();
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(ReadBytes(path), "old file");
    // No temporary file is left beside it.
    int files = 0;
    // Looks for the target's own name followed by the temporary suffix. As the name contains the
    // process id, files of other test processes are not counted.
    for (const auto& entry : std::filesystem::directory_iterator(testing::TempDir()))
        files += entry.path().filename().string().find(std::filesystem::path(path).filename().string() + ".~tmp") != std::string::npos;
    EXPECT_EQ(files, 0);
}

namespace
{
// Texts as they come back from a PC8 file.
std::string Pc8(const std::string& text)
{
    // Encoding and decoding once gives a text the same losses as a trip through the file. A
    // character that PC8 lacks turns into its replacement, so both sides of a comparison have it.
    return DecodeToUtf8(EncodeFromUtf8(text, ECodePage::Cp437), ECodePage::Cp437);
}

// The raw value has four digits below the öre, so 1.00 has raw 1000000 and gives 100. The division
// drops those digits. An amount without a value counts as 0, so comparisons made through this
// helper don't tell empty from zero.
long long Ore(const CNum& amount)
{
    return amount.IsValue() ? amount.GetRaw() / 10000 : 0;
}

// Gives the date as SIE writes it: 1 March 2024 becomes 20240000 + 300 + 1, "20240301". A missing
// date gives an empty text.
std::string DateText(const CPDate& date)
{
    return date.HasValue() ? std::to_string(date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay())
                           : std::string();
}

// Flattens each voucher with its rows into one text, so that two stores can be compared as lists.
// Pass pc8 as true for texts that haven't been through a PC8 file yet, and false for those read
// back from one. Debit and credit become one signed amount, as in the file.
std::vector<std::string> VoucherTexts(const CTransHanterare& store, bool pc8)
{
    auto t = [pc8](const std::string& s) { return pc8 ? Pc8(s) : s; };
    std::vector<std::string> out;
    for (const auto& trans : store.Vouchers())
    {
        std::string text = t(trans->series) + "|" + std::to_string(trans->number) + "|" + DateText(trans->date) +
                           "|" + t(trans->text) + "|" + DateText(trans->registrationDate) + "|" +
                           t(trans->signature);
        for (const auto& row : trans->Rows())
            text += "\n" + std::to_string(row.kind) + " " + std::to_string(row.account) + " " +
                    std::to_string(Ore(row.debit) - Ore(row.credit)) + " {" + t(row.objectList) + "} " +
                    DateText(row.transDate) + " " + t(row.transText) + " " +
                    row.quantity.FormatText(2, U'.', kNumSepNone) + " " + t(row.signature);
        out.push_back(text);
    }
    // Sorted because the order of vouchers in the store is not part of the comparison. The order
    // of rows inside a voucher still is.
    std::sort(out.begin(), out.end());
    return out;
}

// A text that isn't eight characters long or isn't a date gives a date without a value.
CPDateEx Date8(const std::string& text)
{
    CPDateEx date;
    CPDate parsed;
    if (text.size() == 8 && parsed.Parse(text, kDateRangeFull))
        date = parsed;
    return date;
}
} // namespace

// Each public file is read, moved into the stores of a closing, exported as kind 1 and read again;
// the second reading must agree with the first. A file added to the folder is covered without a
// change here.
TEST(SieExport, EveryPublicFileRoundTripsThroughAnSie4Export)
{
    for (const auto& entry : std::filesystem::directory_iterator(TAMRELL_TEST_DATA_DIR "/sie"))
    {
        if (entry.path().filename() == "README.md")
            continue;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        CSieImportOptions options;
        options.silent = true;
        CImportSIEKonto first;
        if (!first.ImportFile(path, nullptr, options))
            continue; // refused files are the other test's
        // Must be taken before the vouchers are moved below: the move empties the reader's store.
        const std::vector<std::string> vouchers = VoucherTexts(first.GetStore(), true);
        std::vector<std::string> dims;
        for (const auto& dim : first.GetStore().Dims())
            dims.push_back(Pc8(dim->text));
        std::vector<std::string> objects;
        for (const auto& objekt : first.GetStore().Objekts())
            objects.push_back(std::to_string(objekt->dimension) + Pc8(objekt->code) + "|" + Pc8(objekt->name));

        CKontoHanterare accounts;
        ASSERT_TRUE(first.TransferToAccounts(accounts, 2));
        CTransHanterare imported(true);
        ASSERT_TRUE(first.MoveVouchersToStore(imported, nullptr));
        EXPECT_EQ(first.GetStore().GetCount(), 0);

        CSieExportSource source;
        source.accounts = &accounts;
        source.importedVouchers = &imported;
        const std::string& year = first.GetFiscalYearText();
        // Seventeen characters are two dates of eight digits with one separator between them,
        // hence the second date from position 9. With a text of another length the source keeps
        // its dates unset.
        if (year.size() == 17)
        {
            source.yearStart = Date8(year.substr(0, 8));
            source.yearEnd = Date8(year.substr(9));
        }
        source.today = CPDateEx(2025, 1, 15);
        const std::string out = testing::TempDir() + "sie_roundtrip_" + std::to_string(::getpid()) + ".se";
        CExpSIE exporter(source);
        int count = 0;
        ASSERT_TRUE(exporter.Export(out, 1, count, false)) << exporter.GetErrorText();
        // The source has no closing transactions, so the imported vouchers are the whole count.
        EXPECT_EQ(count, imported.GetCount());

        CImportSIEKonto second;
        ASSERT_TRUE(second.ImportFile(out, nullptr, options)) << second.GetErrorText();
        EXPECT_EQ(second.GetWarningText().find("ogiltig"), std::string::npos) << second.GetWarningText();
        // Equal counts together with the lookup of each account below show that none was lost and
        // none was added.
        EXPECT_EQ(static_cast<int>(second.GetKonton().size()), accounts.GetKontoCount());
        for (const auto& konto : accounts.GetKonton())
        {
            const CImpKonto* back = second.FindImpKonto(konto->m_nummer);
            ASSERT_NE(back, nullptr) << konto->m_nummer;
            EXPECT_EQ(back->name, Pc8(konto->m_namn)) << konto->m_nummer;
            EXPECT_EQ(Ore(back->closingBalance), Ore(konto->m_bokfSaldo)) << konto->m_nummer;
            EXPECT_EQ(Ore(back->pairValue), Ore(konto->m_fgSaldo)) << konto->m_nummer;
        }
        std::vector<std::string> dimsBack;
        for (const auto& dim : second.GetStore().Dims())
            dimsBack.push_back(dim->text);
        // Dimensions and objects are compared unsorted, so the export must keep their order too.
        EXPECT_EQ(dimsBack, dims);
        std::vector<std::string> objectsBack;
        for (const auto& objekt : second.GetStore().Objekts())
            objectsBack.push_back(std::to_string(objekt->dimension) + objekt->code + "|" + objekt->name);
        EXPECT_EQ(objectsBack, objects);
        EXPECT_EQ(VoucherTexts(second.GetStore(), false), vouchers);
    }
}

// A character that PC8 lacks does not stop the export. It is written as "?" and the notice names
// where: accounts, vouchers and other texts each have their own sentence.
TEST(SieExport, TextsWithoutAPc8FormAndRepeatedIdsAreNamed)
{
    CSmallClosing c;
    c.accounts.FindKonto(3010)->m_namn = "Försäljning €"; // ö is PC8, € is not
    c.accounts.FindKonto(1930)->m_namn = "Bank ✓";
    c.source.companyName = "Ångström € AB";
    c.source.address = "Storgatan 1";
    c.source.postalAddress = "Łódź";
    c.imported.AddObjekt(1, "K€", "Kassa");
    c.imported.AddObjekt(6, "P7", "Projekt ☕");
    // Å has a PC8 form, so P2 must stay out of the notice. The line break after "P7" in the text
    // looked for proves that the list ends there.
    c.imported.AddObjekt(6, "P2", "Projekt Åre");
    // Only the second voucher has a character without a PC8 form, while the three together make B
    // 1 a repeated number. The same id is thus expected in two different sentences.
    for (const char* text : {"Hyra", "Kaffe ☕", "Hyra"})
    {
        auto trans = std::make_unique<CTrans>(&c.imported);
        trans->series = "B";
        trans->number = 1; // one id for all three
        trans->date = CPDateEx(2024, 3, 1);
        trans->text = text;
        trans->AddRow().account = 1930;
        c.imported.AppendTrans(std::move(trans));
    }
    const std::string path = testing::TempDir() + "sie_export_" + std::to_string(::getpid()) + "_notice.se";
    CExpSIE exporter(c.source);
    int count = 0;
    ASSERT_TRUE(exporter.Export(path, 1, count, false)) << exporter.GetErrorText();
    const std::string bytes = ReadBytes(path);
    // Only the euro sign is replaced; ö and ä keep their PC8 codes.
    EXPECT_NE(bytes.find("#KONTO 3010 \"F\x94rs\x84ljning ?\""), std::string::npos);
    const std::string& notice = exporter.GetNoticeText();
    EXPECT_NE(notice.find("Följande konton har tecken i namnet som saknas i teckentabellen PC8 och skrevs som \"?\": "
                          "1930, 3010"),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("skrevs som \"?\": B 1"), std::string::npos) << notice;
    EXPECT_NE(notice.find("Följande texter har tecken som saknas i teckentabellen PC8 och skrevs som \"?\": "
                          "företagsnamnet, adressen, objekt 1 \"K€\", objekt 6 \"P7\"\n"),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("Följande verifikationsnummer förekommer flera gånger i filen: B 1"), std::string::npos)
        << notice;
    // A closing whose texts all have a PC8 form says nothing.
    CSmallClosing plain;
    // Writes over the file of the first export, which is no longer needed: its bytes were read
    // above.
    CExpSIE quiet(plain.source);
    ASSERT_TRUE(quiet.Export(path, 1, count, false));
    EXPECT_EQ(quiet.GetNoticeText(), "");
}
