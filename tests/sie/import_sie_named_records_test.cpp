// The import of chosen SIE files as the import window runs it, over records
// that would change a figure without a word: each is named in the result
// window by file and line, and what is taken is what the file says.
#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "sie/sie_import_run.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans_hanterare.h"

namespace
{
std::string Write(const std::string& name, const std::string& text)
{
    const std::string path = testing::TempDir() + "sie_named_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string Amount(const CNum& value)
{
    return value.IsEmpty() ? "empty" : value.FormatText(0, U'.', kNumSepNone);
}

class SieNamedRecords : public ::testing::Test
{
protected:
    SieNamedRecords() : scope(&presenter) { SetYear(2024, 1, 2024, 12); }
    void SetYear(int startYear, int startMonth, int endYear, int endMonth)
    {
        closing.m_yearStart[0].SetDate(startYear, startMonth, 1);
        closing.m_yearEnd[0].SetDate(endYear, endMonth, endMonth == 6 ? 30 : 31);
        closing.m_periodEnd[0] = closing.m_yearEnd[0];
        closing.m_yearStart[1].SetDate(startYear - 1, startMonth, 1);
        closing.m_yearEnd[1].SetDate(endYear - 1, endMonth, endMonth == 6 ? 30 : 31);
        closing.m_periodEnd[1] = closing.m_yearEnd[1];
    }
    // The import of a balance file (and voucher file) with the previous
    // year's values asked for or not; the result window's text.
    std::string Import(const std::string& balances, const std::string& vouchers, bool previousYear)
    {
        presenter.answers = {previousYear ? 1 : 2};
        CSieImportResult result;
        EXPECT_TRUE(ImportSieFiles({&closing, &accounts, &imported, &closingTransactions}, balances, vouchers, {},
                                   result))
            << FormatSieImportResult(result);
        return FormatSieImportResult(result);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    CBokfData closing;
    CKontoHanterare accounts;
    CTransHanterare imported{true};
    CTransHanterare closingTransactions{false};
};

// Six lines before the one a case adds (line 7); 1930 closes at 100.
const char kHead[] = "#FLAGGA 0\n#SIETYP 4\n#KPTYP BAS2024\n#RAR 0 20240101 20241231\n#KONTO 1930 \"Bank\"\n"
                     "#UB 0 1930 100.00\n";
} // namespace

TEST_F(SieNamedRecords, ARecordThatWouldBeLostOrChangedIsNamed)
{
    const struct
    {
        const char* name;
        const char* line;
        const char* named; // after "'<file>' rad 7: "
        const char* bank;  // 1930 taken
        const char* other; // 1940 taken ("none": not in the register)
    } cases[] = {
        // Year indexes that are no year: the index left out, fields swapped.
        {"no index", "#UB 1940 1100.00", "ogiltigt årsindex \"1940\"", "100.00", "none"},
        {"swapped", "#UB 1940 0 632095.00", "ogiltigt årsindex \"1940\"", "100.00", "none"},
        {"a later year", "#UB 2 1940 5.00", "ogiltigt årsindex \"2\"", "100.00", "none"},
        {"a sign", "#IB +0 1940 5.00", "ogiltigt årsindex \"+0\"", "100.00", "none"},
        {"a period's index", "#PSALDO x 202401 1940 {} 5.00", "ogiltigt årsindex \"x\"", "100.00", "none"},
        // A period balance whose object list is left out or stands before the
        // account: its place holds one field, no list of objects.
        {"a period's list left out", "#PSALDO 0 202401 1940 5.00", "ogiltig objektlista \"5.00\"", "100.00", "none"},
        {"a period's list moved", "#PSALDO 0 202401 {} 1940 5.00", "ogiltig objektlista \"1940\"", "100.00",
         "none"},
        {"a period's object code alone", "#PSALDO -1 202301 1940 {\"A\"} 5.00", "ogiltig objektlista \"\"A\"\"",
         "100.00", "none"},
        // Something before the '#': a byte-order mark where two files were
        // joined, a stray character.
        {"a mark in mid-file", "\xEF\xBB\xBF#UB 0 1940 5.00", "raden har tecken före \"#\"", "100.00", "none"},
        {"a stray character", "x#UB 0 1940 5.00", "raden har tecken före \"#\"", "100.00", "none"},
        // A name cut off inside its quotes: taken as it stands, named.
        {"an open quote", "#KONTO 1940 \"Plusgi", "en text inom citattecken avslutas inte", "100.00", "empty"},
        // An amount of more decimals than öre.
        {"rounded", "#UB 0 1940 1100.005", "beloppet \"1100.005\" har fler decimaler än ören och avrundades till "
                                           "1 100,01",
         "100.00", "1100.01"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        accounts.Clear();
        const std::string path = Write("case.se", std::string(kHead) + c.line + "\n#KONTO 1950 \"Kassa\"\n");
        const std::string shown = Import(path, "", false);
        EXPECT_NE(shown.find("'" + path + "' rad 7: " + c.named), std::string::npos) << shown;
        ASSERT_TRUE(accounts.KontoExists(1930)) << shown;
        EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), c.bank);
        const CKonto* other = accounts.FindKonto(1940);
        EXPECT_EQ(other ? Amount(other->m_bokfSaldo) : "none", c.other);
        EXPECT_TRUE(accounts.KontoExists(1950)) << "the records after it are read";
    }
}

TEST_F(SieNamedRecords, ANameKeepsNoControlCharacter)
{
    // A CR inside the quotes of a file of line feeds, and a tab.
    const std::string path =
        Write("cr.se", std::string(kHead) + "#KONTO 1940 \"Plus\rgiro\"\n#KONTO 1950 \"Kassa\t \"\n");
    Import(path, "", false);
    ASSERT_TRUE(accounts.KontoExists(1940));
    EXPECT_EQ(accounts.FindKonto(1940)->m_namn, "Plus giro");
    EXPECT_EQ(accounts.FindKonto(1950)->m_namn, "Kassa");
}

TEST_F(SieNamedRecords, NoToThePreviousYearLeavesItOutOfANewRegister)
{
    const std::string path = Write("previous.se", "#FLAGGA 0\n#SIETYP 4\n#KPTYP BAS2024\n#RAR 0 20240101 20241231\n"
                                                  "#RAR -1 20230101 20231231\n#KONTO 1930 \"Bank\"\n"
                                                  "#UB 0 1930 100.00\n#UB -1 1930 80.00\n");
    for (const bool previousYear : {false, true})
    {
        SCOPED_TRACE(previousYear ? "Ja" : "Nej");
        accounts.Clear();
        Import(path, "", previousYear);
        ASSERT_TRUE(accounts.KontoExists(1930));
        EXPECT_EQ(presenter.boxes.front().text, "Ska även föregående års värden importeras?");
        EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "100.00");
        EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_fgSaldo), previousYear ? "80.00" : "empty");
        presenter.boxes.clear();
    }
}

TEST_F(SieNamedRecords, AMonthThirteenInABrokenYearIsNamedAndNotCounted)
{
    // July to June: "202413" lies between 202407 and 202506 as text.
    SetYear(2024, 7, 2025, 6);
    const std::string path = Write("month13.se", "#FLAGGA 0\n#SIETYP 2\n#KPTYP BAS2024\n#RAR 0 20240701 20250630\n"
                                                 "#KONTO 1930 \"Bank\"\n#IB 0 1930 100.00\n"
                                                 "#PSALDO 0 202408 1930 {} 20.00\n"
                                                 "#PSALDO 0 202413 1930 {} 50.00\n");
    const std::string shown = Import(path, "", false);
    EXPECT_NE(shown.find("'" + path + "' rad 8: ogiltig period \"202413\""), std::string::npos) << shown;
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "120.00");
}

TEST_F(SieNamedRecords, AnAccountOfOnlyAnOpeningLastYearIsNamedWithTheRuleThatClosedIt)
{
    // 2610 and 2640 of the public file have an #IB -1 and no #UB -1 where
    // the file closes the previous year for its other accounts: they closed
    // it at zero; no #UB or #RES was taken for them.
    SetYear(2009, 7, 2010, 6);
    const std::string shown = Import(TAMRELL_TEST_DATA_DIR "/sie/BL0001_typ2.SE", "", true);
    const std::string atZero = "Följande konton har #IB -1 men inget UB eller RES föregående år i filen, som har UB "
                               "eller RES för andra konton; deras saldo föregående år är satt till noll: 2610, 2640";
    EXPECT_NE(shown.find(atZero), std::string::npos) << shown;
    const size_t fromUb = shown.find("föregående år är taget från UB eller RES i filen: ");
    if (fromUb != std::string::npos)
    {
        const std::string list = shown.substr(fromUb, shown.find('\n', fromUb) - fromUb);
        EXPECT_EQ(list.find("2610"), std::string::npos) << list;
        EXPECT_EQ(list.find("2640"), std::string::npos) << list;
    }
    EXPECT_EQ(Amount(accounts.FindKonto(2610)->m_fgSaldo), "empty") << "closed at zero";
}

TEST_F(SieNamedRecords, AVoucherIsSummedOverItsAddedRowsAndListedWhateverTheSignOfItsDifference)
{
    const std::string path = Write(
        "sums.se",
        std::string(kHead) + "#KONTO 3010 \"Försäljning\"\n#RES 0 3010 -100.00\n"
                             // line 9: rows sum to -2.00
                             "#VER A 1 20240105 \"Under noll\"\n{\n#TRANS 1930 {} 10.00\n#TRANS 3010 {} -12.00\n}\n"
                             // line 14: balanced by its added row (the row after it is its copy)
                             "#VER A 2 20240105 \"Tillagd\"\n{\n#TRANS 1930 {} 100.00\n#RTRANS 3010 {} -100.00\n"
                             "#TRANS 3010 {} -100.00\n}\n"
                             // line 20: an added row that leaves it 5.00 under
                             "#VER A 3 20240105 \"Tillagd fel\"\n{\n#TRANS 1930 {} 20.00\n#RTRANS 3010 {} -25.00\n"
                             "#TRANS 3010 {} -25.00\n}\n"
                             // line 26: a removed row is no part of the sum
                             "#VER A 4 20240105 \"Struken\"\n{\n#TRANS 1930 {} 30.00\n#TRANS 3010 {} -30.00\n"
                             "#BTRANS 3010 {} -30.00\n}\n");
    const std::string shown = Import(path, path, false);
    EXPECT_EQ(imported.GetCount(), 4) << shown;
    const size_t head = shown.find("Följande verifikationer balanserar inte");
    ASSERT_NE(head, std::string::npos) << shown;
    const std::string list = shown.substr(head);
    EXPECT_NE(list.find("A 1 2024-01-05: differens -2,00 (rad 9)"), std::string::npos) << list;
    EXPECT_NE(list.find("A 3 2024-01-05: differens -5,00 (rad 20)"), std::string::npos) << list;
    EXPECT_EQ(list.find("A 2 "), std::string::npos) << list;
    EXPECT_EQ(list.find("A 4 "), std::string::npos) << list;
}
