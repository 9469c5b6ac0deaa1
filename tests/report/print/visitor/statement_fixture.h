/*
 * Gives statement tests a ready-made closing whose amounts can be checked by hand. Creating the
 * object clears the templates' shared state, fills the account register, points the shared state
 * at it and then reads both templates through a temporary file. Destroying it clears the state
 * again. As that state is global, two such objects must not be alive at once, and a test that
 * replaces a template afterwards writes into the same shared lists.
 */
#pragma once

// A small closing for the statement printouts: accounts whose books
// balance and balance-sheet and income-statement templates over them, put
// into the templates' shared state for as long as the object lives.
//
// Assets 100 000 (60 000 last year) against share capital 50 000, this
// year's result 30 000 (5 000) and payables 20 000 (5 000); sales 130 000
// (65 000) less costs 100 000 (60 000).

#include "accounts/konto_hanterare.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/print/brrr_print.h"
#include "report/templates/template_loading.h"
#include "tests/report/print/visitor/report_fixture.h"
#include "util/value/num_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace report_fixture
{
// Windows-1252 bytes of the Swedish letters the templates use.
inline std::string Ansi(std::string utf8)
{
    const std::pair<const char*, const char*> map[] = {{"Å", "\xC5"}, {"Ä", "\xC4"}, {"Ö", "\xD6"},
                                                       {"å", "\xE5"}, {"ä", "\xE4"}, {"ö", "\xF6"}};
    // Each letter is two bytes in UTF-8 and one byte afterwards, so the text shrinks as it goes.
    // The search can resume at the same position because the new byte never begins one of the
    // letters searched for.
    for (const auto& [from, to] : map)
        for (std::size_t at = utf8.find(from); at != std::string::npos; at = utf8.find(from, at))
            utf8.replace(at, std::string(from).size(), to);
    return utf8;
}

// Each account range picks up one account of the closing, so 20 000 + 80 000 gives total assets of
// 100 000, and 50 000 + 30 000 + 20 000 gives the same on the other side. The "xx" is where the
// printout puts the number of shares.
inline const char kBalanceSheet[] =
    "#RUBRIK TILLGÅNGAR ASSETS\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar \"Trade receivables\"\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1510..1519\r\n#SLUT\r\n"
    "#RUBRIK \"Kassa och bank\" \"Cash and bank\"\r\n#ID 12\r\n#NIVÅ 1\r\n#INTERVALL 1900..1999\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\" \"TOTAL ASSETS\"\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\" \"EQUITY AND LIABILITIES\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK \"Aktiekapital xx aktier\" \"Share capital\"\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2081\r\n#SLUT\r\n"
    "#RUBRIK \"Årets resultat\" \"Profit for the year\"\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2099\r\n#SLUT\r\n"
    "#RUBRIK Leverantörsskulder \"Trade payables\"\r\n#ID 23\r\n#NIVÅ 1\r\n#INTERVALL 2440..2449\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\" \"TOTAL EQUITY AND LIABILITIES\"\r\n#ID 24\r\n#NIVÅ 1\r\n"
    "#SLUT\r\n#FILSLUT\r\n";
// 3000..3799 takes account 3010 and 5000..6999 takes 5010, so the sum is 130 000 - 100 000 = 30
// 000, the amount also booked on 2099.
inline const char kIncomeStatement[] =
    "#RUBRIK RESULTATRÄKNING\r\n#ID 200\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Nettoomsättning \"Net sales\"\r\n#ID 201\r\n#NIVÅ 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n"
    "#RUBRIK \"Övriga externa kostnader\" \"Other external costs\"\r\n#ID 202\r\n#NIVÅ 1\r\n"
    "#INTERVALL 5000..6999\r\n#SLUT\r\n"
    "#SUMMA \"Årets resultat\" \"Profit for the year\"\r\n#ID 203\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";

// Reads a template text into the list (emptied first) with its account rows.
inline bool ReadTestTemplate(CBrRrTreeNodePtrList& list, const std::string& text, bool balanceSheet)
{
    const auto folder = TempFolder("templates");
    const std::string path = (folder / "mall.mal").string();
    // Binary mode keeps the \r\n line ends exactly as written, and the temporary stream is closed
    // before the template is read back.
    std::ofstream(path, std::ios::binary) << Ansi(text);
    list.DeleteAll();
    const bool read = list.ReadTemplate(path, balanceSheet, false);
    std::filesystem::remove_all(folder);
    RebuildAccountRows(list);
    return read;
}

class CSmallClosingStatements
{
public:
    CSmallClosingStatements()
    {
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        ResetBrRrState();
        ResetBrRrPrintContext();
        // number, balance, last year's balance
        const std::tuple<int, int, int> konton[] = {{1510, 20000, 10000},   {1930, 80000, 50000},
                                                    {2081, -50000, -50000}, {2099, -30000, -5000},
                                                    {2440, -20000, -5000},  {3010, -130000, -65000},
                                                    {5010, 100000, 60000}};
        // Debits are positive and credits negative. The balance accounts add up to zero: 20 000 +
        // 80 000 - 50 000 - 30 000 - 20 000.
        for (const auto& [number, balance, previous] : konton)
            AddAccount(number, balance, previous);
        // The register must be in place before the templates are read, because reading them also
        // builds their account rows.
        BrRr().accounts = &accounts;
        // If the balance sheet fails, the income statement is not read at all; in both cases read
        // ends up false, so tests check it first.
        read = ReadTestTemplate(BrRr().balanceSheet, kBalanceSheet, true) &&
               ReadTestTemplate(BrRr().incomeStatement, kIncomeStatement, false);
    }
    ~CSmallClosingStatements()
    {
        ResetBrRrState();
        ResetBrRrPrintContext();
    }
    // The shared state points at this object's own register, so a copy would leave it pointing at
    // the wrong one.
    CSmallClosingStatements(const CSmallClosingStatements&) = delete;
    CSmallClosingStatements& operator=(const CSmallClosingStatements&) = delete;

    // Using a number again overwrites that account instead of adding a second one, so a test may
    // call this repeatedly with the same values.
    void AddAccount(int number, int balance, int previous)
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Konto" + std::to_string(number);
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
        konto->m_fgSaldo = previous;
    }

    CKontoHanterare accounts;
    bool read = false;
};
} // namespace report_fixture
