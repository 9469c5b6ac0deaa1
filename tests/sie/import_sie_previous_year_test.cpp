// Both years of SIE 2 and 3 files, account by account: an account with
// #PSALDO lines of a year takes #IB plus them and is checked against the
// file's #UB/#RES of that year; one without takes the #UB/#RES itself and
// is listed as taken from UB where the file has opening data of the year.
#include "sie/import_sie_konto.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + "sie_previous_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string Text(const CNum& amount)
{
    if (amount.IsEmpty())
        return "empty";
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

// Both years of a balance account (1930) and a result account (3010):
// 2023 ends at 1930 100 and 3010 -500, 2024 at 150 and -700.
std::string File(int type, const std::string& previousLines)
{
    return "#FLAGGA 0\r\n#SIETYP " + std::to_string(type) +
           "\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n"
           "#KONTO 1930 Bank\r\n#KONTO 3010 \"F\x94rs\x84ljning\"\r\n"
           "#IB 0 1930 100.00\r\n#UB 0 1930 150.00\r\n#RES 0 3010 -700.00\r\n"
           "#UB -1 1930 100.00\r\n#RES -1 3010 -500.00\r\n"
           "#PSALDO 0 202402 1930 {} 50.00\r\n#PSALDO 0 202402 3010 {} -700.00\r\n" +
           previousLines;
}

const char kFromUb[] = "föregående år är taget från UB eller RES i filen: ";
const char kDiffers[] = "IB plus periodsaldona det året; IB plus periodsaldona används:\n";
} // namespace

TEST(SiePreviousYear, EachAccountTakesItsOwnRecordsOfBothYears)
{
    const struct
    {
        const char* name;
        std::string previousLines;
        const char* bank;      // 1930, previous year
        const char* sales;     // 3010, previous year
        const char* payables;  // 2440, previous year ("empty" without records)
        const char* fromUb;    // listed as taken from UB ("" none)
        const char* differing; // listed against its #UB/#RES -1 ("" none)
    } cases[] = {
        {"neither #IB -1 nor #PSALDO -1", "", "100.00", "-500.00", "empty", "", ""},
        // The shape that lost the previous year: #IB -1 without #PSALDO -1.
        {"#IB -1 without #PSALDO -1", "#IB -1 1930 80.00\r\n", "100.00", "-500.00", "empty", "1930, 3010\n", ""},
        // The file leaves out the #UB -1 of zero of an account it opened.
        // 2440 closed the year at zero: named as such, not as taken from UB.
        {"#IB -1 of an account without #UB -1", "#IB -1 1930 80.00\r\n#IB -1 2440 -30.00\r\n", "100.00",
         "-500.00", "0.00", "1930, 3010\n", ""},
        {"#IB -1 and #PSALDO -1 that agree",
         "#IB -1 1930 80.00\r\n#PSALDO -1 202306 1930 {} 20.00\r\n#PSALDO -1 202303 3010 {} -500.00\r\n", "100.00",
         "-500.00", "empty", "", ""},
        {"#PSALDO -1 of the result account only", "#PSALDO -1 202303 3010 {} -500.00\r\n", "100.00", "-500.00",
         "empty", "1930\n", ""},
        {"a doubled #PSALDO -1 line",
         "#IB -1 1930 80.00\r\n#PSALDO -1 202306 1930 {} 20.00\r\n#PSALDO -1 202303 3010 {} -500.00\r\n"
         "#PSALDO -1 202303 3010 {} -500.00\r\n",
         "100.00", "-1000.00", "empty", "", "3010: UB i filen -500,00, IB plus periodsaldon -1 000,00"},
        {"a doubled #IB -1 line", "#IB -1 1930 100.00\r\n#IB -1 1930 100.00\r\n", "100.00", "-500.00", "empty",
         "1930, 3010\n", ""},
    };
    for (const int type : {2, 3})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + ", SIE " + std::to_string(type));
            CImportSIEKonto reader;
            ASSERT_TRUE(reader.ImportFile(WriteTemp("table.se", File(type, c.previousLines)), nullptr, Year2024()))
                << reader.GetErrorText();
            const CImpKonto* bank = reader.FindImpKonto(1930);
            const CImpKonto* sales = reader.FindImpKonto(3010);
            ASSERT_NE(bank, nullptr);
            ASSERT_NE(sales, nullptr);
            // This year agrees with #UB 0/#RES 0 in every case.
            EXPECT_EQ(Text(bank->GetCurrentBalance(true)), "150.00");
            EXPECT_EQ(Text(sales->GetCurrentBalance(true)), "-700.00");
            EXPECT_EQ(Text(bank->GetPreviousBalance(true)), c.bank);
            EXPECT_EQ(Text(sales->GetPreviousBalance(true)), c.sales);
            const CImpKonto* payables = reader.FindImpKonto(2440);
            EXPECT_EQ(payables ? Text(payables->GetPreviousBalance(true)) : "empty", c.payables);
            const std::string& warning = reader.GetWarningText();
            const auto listed = [&](const char* head, const char* list) {
                const size_t at = warning.find(head);
                return *list ? at != std::string::npos && warning.find(head + std::string(list)) == at
                             : at == std::string::npos;
            };
            EXPECT_TRUE(listed(kFromUb, c.fromUb)) << warning;
            EXPECT_TRUE(listed(kDiffers, c.differing)) << warning;

            // The register of a new closing takes the same figures.
            CKontoHanterare accounts;
            ASSERT_TRUE(reader.TransferToAccounts(accounts, 2));
            EXPECT_EQ(Text(accounts.FindKonto(1930)->m_fgSaldo), c.bank);
            EXPECT_EQ(Text(accounts.FindKonto(3010)->m_fgSaldo), c.sales);
            // The register keeps a balance of zero empty.
            if (payables)
            {
                EXPECT_EQ(Text(accounts.FindKonto(2440)->m_fgSaldo), "empty");
            }
        }
}

TEST(SiePreviousYear, AClosingMadeFromTheSie4FileIsNotChangedByItsSie2File)
{
    // The register as the company's SIE 4 file gave it; then the balance
    // update with the previous year from its SIE 2 file with #IB -1.
    CKontoHanterare accounts;
    CKonto* bank = accounts.GetOrCreateKonto(1930);
    bank->m_namn = "Bank";
    bank->m_bokfSaldo = 150.0;
    bank->m_fgSaldo = 100.0;
    CKonto* sales = accounts.GetOrCreateKonto(3010);
    sales->m_namn = "F\xC3\xB6rs\xC3\xA4ljning";
    sales->m_bokfSaldo = -700.0;
    sales->m_fgSaldo = -500.0;
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(WriteTemp("update.se", File(2, "#IB -1 1930 80.00\r\n")), nullptr, Year2024()));
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    ASSERT_TRUE(reader.UpdateBalances(accounts, true));
    EXPECT_EQ(Text(accounts.FindKonto(1930)->m_fgSaldo), "100.00");
    EXPECT_EQ(Text(accounts.FindKonto(3010)->m_fgSaldo), "-500.00");
    // Nothing changed, and the user is told so.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("medförde inte någon förändring"), std::string::npos)
        << presenter.boxes[0].text;
}

TEST(SiePreviousYear, AClosingOfSomeMonthsTakesThoseMonthsOfThePreviousYear)
{
    // A closing of January to June: the previous year's figure is #IB -1 plus
    // its first six periods; the file's #UB -1 is checked against the whole
    // year and agrees.
    CSieImportOptions options = Year2024();
    options.periodEnd = CPDateEx(2024, 6, 30);
    options.previousPeriodEnd = CPDateEx(2023, 6, 30);
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(WriteTemp("months.se", File(2, "#IB -1 1930 80.00\r\n"
                                                                 "#PSALDO -1 202303 1930 {} 5.00\r\n"
                                                                 "#PSALDO -1 202309 1930 {} 15.00\r\n")),
                                  nullptr, options))
        << reader.GetErrorText();
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->GetPreviousBalance(true)), "85.00");
    EXPECT_EQ(reader.GetWarningText().find("1930: UB i filen"), std::string::npos) << reader.GetWarningText();
}

namespace
{
// The file's own #UB -1 and #RES -1 lines by a plain scan, each account's of
// its own kind (#RES from 3000 on) where it has one; an account of an #IB -1
// without them has its #IB 0, or zero where the file has none.
std::map<int, long long> PreviousClosings(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::map<int, long long> ub;
    std::map<int, long long> res;
    std::map<int, long long> opened;
    for (std::string line; std::getline(in, line);)
    {
        std::istringstream words(line);
        std::string keyword, index, account, amount;
        if (!(words >> keyword >> index >> account >> amount) || (keyword != "#UB" && keyword != "#RES" && keyword != "#IB"))
            continue;
        const long long ore = std::llround(std::stod(amount) * 100.0);
        if (keyword == "#UB" && index == "-1")
            ub[std::stoi(account)] = ore;
        else if (keyword == "#RES" && index == "-1")
            res[std::stoi(account)] = ore;
        else if (keyword == "#IB" && index == "-1")
            opened.emplace(std::stoi(account), 0);
        else if (keyword == "#IB" && index == "0")
            opened[std::stoi(account)] = ore;
    }
    std::map<int, long long> closings = ub;
    for (const auto& [account, amount] : res)
        if (account >= 3000 || !closings.count(account))
            closings[account] = amount;
    for (const auto& [account, amount] : ub)
        if (account >= 3000 && !res.count(account))
            closings[account] = amount;
    for (const auto& [account, amount] : opened)
        closings.emplace(account, amount);
    return closings;
}
} // namespace

TEST(SiePreviousYear, PublicPeriodFilesGiveTheirOwnPreviousYear)
{
    // Two files with #IB -1 and no #PSALDO -1 (all balance and result
    // accounts; 2610 and 2640 have an #IB -1 and no #UB -1), one with
    // #PSALDO -1 and no #IB -1.
    for (const char* name : {"BL0001_typ2.SE", "BL0001_typ3.SE", "Sie 1+2.se"})
    {
        SCOPED_TRACE(name);
        const std::string path = std::string(TAMRELL_TEST_DATA_DIR "/sie/") + name;
        CImportSIEKonto reader;
        CSieImportOptions options;
        options.silent = true;
        ASSERT_TRUE(reader.ImportFile(path, nullptr, options)) << reader.GetErrorText();
        ASSERT_TRUE(reader.IsPeriodBalanceMode());
        const std::map<int, long long> closings = PreviousClosings(path);
        ASSERT_GT(closings.size(), 10u);
        for (const auto& [account, amount] : closings)
        {
            const CImpKonto* konto = reader.FindImpKonto(account);
            ASSERT_NE(konto, nullptr) << account;
            const CNum2E& previous = konto->GetPreviousBalance(true);
            EXPECT_EQ(previous.IsValue() ? previous.GetRaw() / 10000 : 0, amount) << account;
        }
    }
}
