// Every public SIE file of tests/data/sie through the reader: each imports
// with balances of both years that agree with the file's own #UB and #RES
// lines of each year (read here by a separate, plain scan of the lines), with
// balanced vouchers, or is refused with a message that names the file and a
// line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "sie/import_sie_konto.h"

namespace
{
struct CFileFacts
{
    int sieType = 0;
    std::string yearStart; // YYYYMM
    std::string yearEnd;
    std::map<int, long long> closing; // last #UB 0 / #RES 0, in öre
    // #UB -1 and #RES -1: the previous year's closing of each account, of
    // its own kind (#RES from 3000 on) where it has one.
    std::map<int, long long> previousUb;
    std::map<int, long long> previousRes;
    std::map<int, long long> openingPlusPeriods;
    std::map<int, long long> voucherSums;
    int vouchers = 0;
};

long long Ore(const std::string& text)
{
    return std::llround(std::stod(text) * 100.0);
}

// A whole number, or false (the reader reports such fields, the scan
// leaves them out).
bool Whole(const std::string& text, int& value)
{
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
        return false;
    value = std::stoi(text);
    return true;
}

// A plain scan: blank-separated words of each line; the balance records
// hold no quoted fields before their amounts.
CFileFacts ScanFacts(const std::string& path)
{
    CFileFacts facts;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::map<int, long long> ib;
    std::map<int, long long> psaldo;
    bool inVoucher = false;
    bool voucherGood = true;
    std::map<int, long long> voucherRows;
    int account = 0;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        for (char& c : keyword)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string a, b, c, d;
        if (keyword == "#SIETYP")
            words >> facts.sieType;
        else if (keyword == "#RAR" && (words >> a >> b >> c) && a == "0")
        {
            facts.yearStart = b.substr(0, 6);
            facts.yearEnd = c.substr(0, 6);
        }
        else if ((keyword == "#UB" || keyword == "#RES") && (words >> a >> b >> c) && a == "0" &&
                 Whole(b, account))
            facts.closing[account] = Ore(c);
        else if ((keyword == "#UB" || keyword == "#RES") && (words >> a >> b >> c) && a == "-1" &&
                 Whole(b, account))
            (keyword == "#UB" ? facts.previousUb : facts.previousRes)[account] = Ore(c);
        else if (keyword == "#IB" && (words >> a >> b >> c) && a == "0" && Whole(b, account))
            ib[account] += Ore(c);
        else if (keyword == "#PSALDO" && (words >> a >> b >> c) && a == "0")
        {
            const size_t open = line.find('{');
            const size_t close = line.find('}');
            if (open == std::string::npos || close == std::string::npos)
                continue;
            const std::string objects = line.substr(open + 1, close - open - 1);
            if (objects.find_first_not_of(' ') != std::string::npos)
                continue;
            if (b < facts.yearStart || b > facts.yearEnd)
                continue;
            std::istringstream rest(line.substr(close + 1));
            rest >> d;
            if (Whole(c, account))
                psaldo[account] += Ore(d);
        }
        else if (keyword == "#VER")
        {
            inVoucher = true;
            voucherGood = true;
            voucherRows.clear();
            ++facts.vouchers;
        }
        else if (inVoucher && keyword == "}")
        {
            inVoucher = false;
            if (voucherGood)
                for (const auto& [number, amount] : voucherRows)
                    facts.voucherSums[number] += amount;
        }
        else if (inVoucher && keyword == "#TRANS" && (words >> a))
        {
            const size_t close = line.find('}');
            std::istringstream rest(line.substr(close + 1));
            rest >> d;
            if (Whole(a, account))
                voucherRows[account] += Ore(d);
            else
                voucherGood = false;
        }
    }
    for (const auto& [account, amount] : ib)
        facts.openingPlusPeriods[account] += amount;
    for (const auto& [account, amount] : psaldo)
        facts.openingPlusPeriods[account] += amount;
    return facts;
}

long long OreOf(const CNum& amount)
{
    return amount.IsValue() ? amount.GetRaw() / 10000 : 0;
}
} // namespace

TEST(SiePublicFiles, EveryFileImportsWithBalancesThatSum)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TAMRELL_TEST_DATA_DIR "/sie"))
    {
        const std::string path = entry.path().string();
        if (entry.path().filename() == "README.md")
            continue;
        ++files;
        SCOPED_TRACE(path);
        CImportSIEKonto reader;
        CSieImportOptions options;
        options.silent = true;
        if (!reader.ImportFile(path, nullptr, options))
        {
            // Refused: the message names the file and a line.
            EXPECT_NE(reader.GetErrorText().find("'" + path + "'"), std::string::npos) << reader.GetErrorText();
            EXPECT_NE(reader.GetErrorText().find(" rad "), std::string::npos) << reader.GetErrorText();
            continue;
        }
        // A value that does not parse is named by file and line.
        std::istringstream warnings(reader.GetWarningText());
        for (std::string line; std::getline(warnings, line);)
            if (line.find("ogiltig") != std::string::npos)
            {
                EXPECT_EQ(line.rfind("'" + path + "' rad ", 0), 0u) << line;
            }
        const CFileFacts facts = ScanFacts(path);
        EXPECT_EQ(reader.GetSieType(), facts.sieType);
        const bool periodMode = facts.sieType == 2 || facts.sieType == 3;
        for (const auto& [account, amount] : facts.closing)
        {
            const CImpKonto* konto = reader.FindImpKonto(account);
            ASSERT_NE(konto, nullptr) << account;
            EXPECT_EQ(OreOf(konto->closingBalance), amount) << account;
            if (periodMode)
            {
                EXPECT_EQ(OreOf(konto->GetCurrentBalance(true)), amount) << "opening plus periods of " << account;
            }
        }
        // The previous year is the file's own #UB -1 or #RES -1.
        for (const auto& [account, amount] : facts.previousUb)
            if (account < 3000 || !facts.previousRes.count(account))
            {
                ASSERT_NE(reader.FindImpKonto(account), nullptr) << account;
                EXPECT_EQ(OreOf(reader.FindImpKonto(account)->GetPreviousBalance(periodMode)), amount)
                    << "previous year of " << account;
            }
        for (const auto& [account, amount] : facts.previousRes)
            if (account >= 3000 || !facts.previousUb.count(account))
            {
                ASSERT_NE(reader.FindImpKonto(account), nullptr) << account;
                EXPECT_EQ(OreOf(reader.FindImpKonto(account)->GetPreviousBalance(periodMode)), amount)
                    << "previous year of " << account;
            }
        // Each voucher balances; together their kept rows (ordinary and
        // added) move each account by what the file's plain scan of #TRANS
        // lines adds up.
        std::map<int, long long> moved;
        for (const auto& trans : reader.GetStore().Vouchers())
        {
            long long sum = 0;
            for (const auto& row : trans->Rows())
            {
                if (row.IsRemoved())
                    continue;
                const long long amount = OreOf(row.debit) - OreOf(row.credit);
                sum += amount;
                // An added row stands in the plain scan as its #TRANS copy.
                moved[row.account] += amount;
            }
            EXPECT_EQ(sum, 0) << trans->FormatVerNr();
        }
        // Every voucher of the file is read or reported.
        EXPECT_EQ(reader.GetStore().GetCount() + reader.GetBadVoucherCount() + reader.GetOutOfYearCount() +
                      reader.GetVoucherErrorCount(),
                  facts.vouchers);
        for (const auto& [account, amount] : moved)
            EXPECT_EQ(amount, facts.voucherSums.at(account)) << account;
    }
    EXPECT_GE(files, 20);
}
