// The other fillers of the imported-account list and the transfers of what
// a reader holds into the account register and the imported-voucher store.
#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "sie/import_sie_konto.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"

namespace
{
// Answers both kinds of box at once with 1, so no test waits for a user, and keeps their texts in
// one list in the order shown.
class CPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    // The list is not cleared between calls. Tests with several steps therefore read back() for
    // the latest text, while a size check shows that nothing else was reported.
    std::vector<std::string> texts;
};

// An empty amount and a zero are different results in these tests. Giving the empty one a word
// that no number formats to keeps the two apart in a comparison of texts.
std::string Text(const CNum& amount)
{
    if (amount.IsEmpty())
        return "empty";
    return amount.FormatText(0, U'.', kNumSepNone);
}

// The process id in the name keeps test processes that run side by side from writing to one
// another's files. Within one process a repeated name overwrites the earlier file, as the loop
// over the voucher cases does with move.se.
std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + "sie_transfer_" + std::to_string(::getpid()) + "_" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a reader opens the path. Binary mode leaves the \r\n line ends as written.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Quiets the import itself. The steps called afterwards still report through the presenter, which
// the balance and voucher tests depend on.
CSieImportOptions Silent()
{
    CSieImportOptions options;
    options.silent = true;
    return options;
}
} // namespace

TEST(SieAccountText, LinesWithCreditLinksRepeatsAndRefusals)
{
    CPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CImportSIEKonto reader;
    // Account 1510 takes up two lines: the first ends in "d", and the next one, with its first two
    // columns empty, holds 2420, 7368 and 7369 for the credit side. The empty line further down
    // ends the reading, so 2010 after it is never taken in.
    reader.ReadAccountText("1510\tKundfordringar\t1510\t7251\t0\t100.00\t90.00\t\t\td\r"
                           "\n\t\t2420\t7368\t7369\r"
                           "1930\tBank\t1930\t7281\t0\t5.50\r"
                           "1930\tBank igen\r"
                           "1234567\tFör långt\r"
                           "\r"
                           "2010\tEfter tom rad\r");
    const CImpKonto* kund = reader.FindImpKonto(1510);
    ASSERT_NE(kund, nullptr);
    EXPECT_EQ(kund->baseAccount, 1510);
    EXPECT_EQ(kund->sru1, 7251);
    EXPECT_EQ(Text(kund->closingBalance), "100.00");
    EXPECT_EQ(Text(kund->pairValue), "90.00");
    // An amount the text does not give stays empty and does not become zero.
    EXPECT_EQ(Text(kund->openingBased), "empty");
    EXPECT_EQ(kund->baseAccountCredit, 2420);
    EXPECT_EQ(kund->sru1Credit, 7368);
    EXPECT_EQ(kund->sru2Credit, 7369);
    // The first line of a repeated account wins: "Bank igen" is reported as a repeat but does not
    // replace the name.
    EXPECT_EQ(reader.FindImpKonto(1930)->name, "Bank");
    EXPECT_EQ(reader.FindImpKonto(2010), nullptr);
    EXPECT_EQ(reader.GetKonton().size(), 2u);
    // Refused and repeated accounts are gathered into a single box, with both lists in the same
    // text.
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("Följande konton i kontotexten gick ej att importera: 1234567"), std::string::npos);
    EXPECT_NE(presenter.texts[0].find("Följande konton i kontotexten förekom flera gånger: 1930"), std::string::npos);

    // With true the first amount goes to the previous year's opening balance, and the second one,
    // 3.00 for 1930, is ignored: the budget is still empty afterwards.
    reader.AddBalancesFromText("1930\t10.00\t3.00\r1510\t1.00\r9999\t5.00\r", true);
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->previousOpeningBased), "10.00");
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->budget), "empty");
    // With false the same line fills this year's opening balance, and the second amount becomes
    // the budget.
    reader.AddBalancesFromText("1930\t10.00\t3.00\r", false);
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->openingBased), "10.00");
    EXPECT_EQ(Text(reader.FindImpKonto(1930)->budget), "3.00");
}

TEST(SieTransfer, PeriodBalancesIntoANewRegister)
{
    // The file has no #UB for year 0, so the closing balances must be built from #IB plus the sum
    // of the #PSALDO months. Account 3010 has no #IB either and gets -20.00 from its one month.
    const std::string path = WriteTemp("sie2.se",
        "#SIETYP 2\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n"
        "#KONTO 1930 Bank\r\n#KONTO 2099 Resultat\r\n#KONTO 3010 Försäljning\r\n"
        "#IB 0 1930 100.00\r\n#PSALDO 0 202403 1930 {} 25.00\r\n#PSALDO 0 202404 1930 {} -5.00\r\n"
        "#UB -1 2099 -70.00\r\n"
        "#IB -1 1930 60.00\r\n#PSALDO -1 202305 1930 {} 40.00\r\n"
        "#PSALDO 0 202403 3010 {} -20.00\r\n#PBUDGET 0 202403 3010 {} -30.00\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Silent()));
    CKontoHanterare accounts;
    // This account is not in the file. It is given amounts beforehand to show that the transfer
    // empties what the register already held, and it is read through the same pointer afterwards,
    // so the transfer must keep the object alive.
    CKonto* old = accounts.GetOrCreateKonto(8999);
    old->m_namn = "Gammalt";
    old->m_bokfSaldo = 5.0;
    old->m_budget = 7.0;
    ASSERT_TRUE(reader.TransferToAccounts(accounts, 2));
    const CKonto* bank = accounts.FindKonto(1930);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->m_namn, "Bank");
    EXPECT_EQ(Text(bank->m_bokfSaldo), "120.00");         // 100 + 25 - 5
    EXPECT_EQ(Text(bank->m_fgSaldo), "100.00");           // #IB -1 and #PSALDO -1
    EXPECT_TRUE(bank->m_ingarBrRr);
    EXPECT_EQ(Text(accounts.FindKonto(3010)->m_bokfSaldo), "-20.00");
    EXPECT_EQ(Text(accounts.FindKonto(3010)->m_budget), "-30.00");
    // 2099 has no #IB -1 or #PSALDO -1 of its own: its #UB -1 is its
    // previous year, whatever the other accounts of the file hold.
    EXPECT_EQ(Text(accounts.FindKonto(2099)->m_fgSaldo), "-70.00");
    // Emptied, not set to zero: the file says nothing about this account, so no amount may remain
    // that looks like an imported one.
    EXPECT_EQ(Text(old->m_bokfSaldo), "empty");
    EXPECT_EQ(Text(old->m_budget), "empty");
}

// In copy mode an account of the closing copied from keeps its name; its
// balances, the previous year's too, are the file's (the copy's own were
// emptied by the year roll).
TEST(SieTransfer, CopyModeKeepsTheAccountTakesTheFilesBalancesAndChecksTheChartType)
{
    const std::string path = WriteTemp("copy.se", "#SIETYP 4\r\n#KONTO 1930 Bank\r\n#UB 0 1930 10.00\r\n"
                                                  "#UB -1 1930 8.00\r\n#KONTO 1940 Ny\r\n#UB 0 1940 1.00\r\n");
    CPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Silent()));
    CKontoHanterare accounts;
    // The register's name and previous-year balance differ from the file's ("Bankkonto" against
    // "Bank", 3.00 against 8.00), so the checks below can tell which side won for each field.
    CKonto* bank = accounts.GetOrCreateKonto(1930);
    bank->m_namn = "Bankkonto";
    bank->m_fgSaldo = 3.0;
    bank->m_baskonto = 1930;
    // The chart type of the import, 2, is compared with that of the closing copied from, 1. A
    // mismatch refuses the transfer before any balance is written, so 1930 still has no closing
    // balance after the message.
    EXPECT_FALSE(reader.TransferToAccounts(accounts, 2, true, 1));
    EXPECT_NE(presenter.texts.back().find("Kontoplanstypen i det tamrell du kopierar från"), std::string::npos);
    EXPECT_EQ(Text(bank->m_bokfSaldo), "empty");
    // With equal chart types the transfer goes through. Account 1940, which the register lacked,
    // is added from the file.
    ASSERT_TRUE(reader.TransferToAccounts(accounts, 2, true, 2));
    // Looked up anew, so that the checks read what the register holds after the transfer, whether
    // or not it kept the same object.
    bank = accounts.FindKonto(1930);
    EXPECT_EQ(bank->m_namn, "Bankkonto");
    EXPECT_EQ(bank->m_baskonto, 1930);
    EXPECT_EQ(Text(bank->m_bokfSaldo), "10.00");
    EXPECT_EQ(Text(bank->m_fgSaldo), "8.00");
    EXPECT_EQ(Text(accounts.FindKonto(1940)->m_bokfSaldo), "1.00");
}

TEST(SieTransfer, BalanceUpdateShowsOnlyChanges)
{
    const std::string path = WriteTemp("update.se", "#SIETYP 4\r\n#KONTO 1930 Bank\r\n#UB 0 1930 10.00\r\n");
    CPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CKontoHanterare accounts;
    CKonto* bank = accounts.GetOrCreateKonto(1930);
    bank->m_namn = "Bank";
    // The same amount as #UB in the file, so the first update finds nothing to change. It still
    // counts as a success, but tells the user so in a message and does not call the dialog
    // function.
    bank->m_bokfSaldo = 10.0;
    {
        CImportSIEKonto reader;
        ASSERT_TRUE(reader.ImportFile(path, nullptr, Silent()));
        bool dialogOpened = false;
        EXPECT_TRUE(reader.UpdateBalances(accounts, false, [&](CImportSIEKonto&, const auto&, bool) {
            dialogOpened = true;
            return true;
        }));
        EXPECT_FALSE(dialogOpened);
        EXPECT_EQ(presenter.texts.back(), "Importen/uppdateringen av saldon medförde inte någon förändring.");
    }
    // Now the register differs from the file, 4.00 against 10.00, and the dialog function has
    // something to show.
    bank->m_bokfSaldo = 4.0;
    accounts.GetOrCreateKonto(2010)->m_namn = "Eget kapital";
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Silent()));
    // Copied out of the callback, since the list is looked at after UpdateBalances has returned.
    std::vector<std::pair<int, int>> seen;
    // The callback decides: returning false cancels the update, and UpdateBalances then returns
    // false as well.
    EXPECT_FALSE(reader.UpdateBalances(accounts, false, [&](CImportSIEKonto&, const auto& changed, bool) {
        seen = changed;
        return false; // cancelled
    }));
    // Only 1930 changed (flag 4); 2010 came from the register itself.
    ASSERT_EQ(seen.size(), 1u);
    // The first number of a pair is an index into the reader's account list, not an account
    // number.
    EXPECT_EQ(reader.GetKonton()[static_cast<size_t>(seen[0].first)]->number, 1930);
    EXPECT_EQ(seen[0].second, 4);
    // A new reader is used, since the cancelled one has already taken in accounts from the
    // register. With no callback the update is carried out without asking, and 4.00 becomes 10.00.
    CImportSIEKonto again;
    ASSERT_TRUE(again.ImportFile(path, nullptr, Silent()));
    EXPECT_TRUE(again.UpdateBalances(accounts, false));
    EXPECT_EQ(Text(accounts.FindKonto(1930)->m_bokfSaldo), "10.00");
}

TEST(SieTransfer, VouchersMoveIntoTheStoreWithTheirCount)
{
    // The message takes three forms: balances with a count, even when the count is 0; a single
    // voucher, written as a word; and several, written in digits. The vouchers must balance, as
    // 1.00 and -1.00 do, or a lone row of 0.00.
    const struct
    {
        const char* body;
        int count;
        const char* message;
    } cases[] = {
        // A file with balances says so; one of vouchers only does not.
        {"#UB 0 1930 1.00\r\n", 0, "Saldon och 0 verifikationer är inlästa."},
        {"#VER A 1 20240105 \"x\"\r\n{\r\n#TRANS 1930 {} 1.00\r\n#TRANS 3010 {} -1.00\r\n}\r\n", 1,
         "En verifikation är inläst."},
        {"#VER A 1 20240105 \"x\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n#VER A 2 20240105 \"y\"\r\n{\r\n#TRANS 1930 {} 0.00\r\n}\r\n", 2,
         "2 verifikationer är inlästa."},
    };
    for (const auto& c : cases)
    {
        // The names are UTF-8 here, and the file is read as such.
        const std::string path = WriteTemp("move.se", std::string("#SIETYP 4\r\n#DIM 1 \"Ställe\"\r\n"
                                                                  "#OBJEKT 1 \"10\" \"Tio\"\r\n") + c.body);
        CPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        CImportSIEKonto reader;
        ASSERT_TRUE(reader.ImportFile(path, nullptr, Silent()));
        CTransHanterare imported(true);
        // A voucher left from an earlier import. The count afterwards equals that of the file
        // alone, so the move replaces the contents of the store and does not add to them, even
        // when the file has no vouchers.
        auto stale = std::make_unique<CTrans>(&imported);
        stale->number = 99;
        imported.AppendTrans(std::move(stale));
        ASSERT_TRUE(reader.MoveVouchersToStore(imported, nullptr));
        EXPECT_EQ(imported.GetCount(), c.count);
        // The vouchers are moved, not copied: the reader's own store is empty afterwards. The
        // dimension and its object come along to the new store.
        EXPECT_EQ(reader.GetStore().GetCount(), 0);
        ASSERT_EQ(imported.Dims().size(), 1u);
        EXPECT_EQ(imported.Objekts().size(), 1u);
        ASSERT_FALSE(presenter.texts.empty());
        EXPECT_EQ(presenter.texts.back(), std::string(c.message) + "\n\nFilen lästes med teckenkodningen UTF-8.");
    }
}

TEST(SieTransfer, BaseAccountsFromTheMappingTable)
{
    // Declared before the service, which is given its path, so the directory is destroyed last.
    // The table in turn points to the service and must not outlive it.
    CTmpDirectory tmp;
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, tmp.Create());
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    CKopplingsTabellData table(false, CMappingContext(), &service);
    const std::string path = WriteTemp("base.se", "#SIETYP 1\r\n#KONTO 1930 Bank\r\n#KONTO 19305 Underkonto\r\n"
                                                  "#KONTO 4010 Inköp\r\n");
    CImportSIEKonto reader;
    ASSERT_TRUE(reader.ImportFile(path, nullptr, Silent()));
    // Set by hand to a value the table would not propose, so that the two calls below differ: with
    // false the filled account is left alone, with true it is replaced by the proposal.
    reader.FindImpKonto(4010)->baseAccount = 4010;
    reader.CompleteBaseAccounts(false, &table);
    // A sub-account of five digits takes the proposal of its main account.
    EXPECT_EQ(reader.FindImpKonto(1930)->baseAccount, 1930);
    EXPECT_EQ(reader.FindImpKonto(1930)->sru1, 7281);
    EXPECT_EQ(reader.FindImpKonto(19305)->baseAccount, 1930);
    EXPECT_EQ(reader.FindImpKonto(4010)->baseAccount, 4010) << "not overwritten";
    reader.CompleteBaseAccounts(true, &table);
    EXPECT_EQ(reader.FindImpKonto(4010)->baseAccount, 4000) << "4010 is no BAS account";
}
