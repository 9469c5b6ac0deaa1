// The closing check over real templates, accounts and closing transactions.

#include "check/closing_check_context.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "check/check.h"
#include "check/check_runner.h"
#include "closing/bokf_data.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"

using namespace tpl_test;

namespace
{
const char kBalanceSheet[] =
    "#VERSION 1\r\n"
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIVÅ 1\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 16\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Aktiekapital\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2081\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

struct Fixture
{
    Fixture()
    {
        BrRr().accounts = &accounts;
        BrRr().regime = 2;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
    }
    void Account(int number, double balance)
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Konto " + std::to_string(number);
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
        konto->m_fgSaldo = balance;
    }
    std::vector<int> Run()
    {
        BrRr().balanceSheet.DeleteAll();
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        RebuildAccountRows(BrRr().balanceSheet);
        accounts.InvalidateResultat();
        CClosingCheckContext context(closing, accounts, &transactions);
        CCheckList list;
        CCheckRunner runner(context, list);
        runner.CheckBalanceAndIncome(true, false);
        runner.CheckClosingTransactions();
        std::vector<int> codes;
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
                if (!f->IsHeader())
                    codes.push_back(f->GetCheckCode());
        return codes;
    }

    StateGuard guard;
    TempFolder folder;
    CBokfData closing;
    CKontoHanterare accounts;
    CTransHanterare transactions{false};
};
} // namespace

TEST(ClosingCheck, AnUnbalancedBalanceSheetAnUnbookedResultAndAnUnbalancedTransaction)
{
    Fixture f;
    f.Account(1930, 1000);
    f.Account(2081, -1000);
    EXPECT_EQ(f.Run(), std::vector<int>{}) << "balanced, nothing to book";

    f.Account(2390, -200);
    f.Account(3010, 200); // income booked against a debt: the year's result is 200 and not booked
    // The imbalance left after rounding is also an unplaced rounding difference
    // (27), and 3010 has no row (8): this closing has no income statement.
    EXPECT_EQ(f.Run(), (std::vector<int>{8, 25, 26, 27, 29}));

    CTrans* trans = f.transactions.NewTrans("A");
    CTransRad& debit = trans->AddRow();
    debit.account = 8999;
    debit.debit = 200;
    CTransRad& credit = trans->AddRow();
    credit.account = 2099;
    credit.credit = 150;
    f.transactions.SortIndex(false);
    const std::vector<int> codes = f.Run();
    EXPECT_EQ(codes.back(), 34) << "the voucher differs by 50";
}

// The dates of digital filing are asked for whenever the closing is filed
// digitally: the one digital filing choice the start guide and the company
// page set decides it, whatever the old electronic filing field holds.
TEST(ClosingCheck, TheDigitalFilingChoiceDecidesTheFilingsDateRules)
{
    struct SCase
    {
        bool digitalChoice;
        int oldElectronicFiling;
        bool asked;
    };
    for (const SCase& c : {SCase{true, 0, true}, SCase{false, 1, false}, SCase{false, 0, false}})
    {
        SCOPED_TRACE(std::to_string(c.digitalChoice) + "/" + std::to_string(c.oldElectronicFiling));
        Fixture f;
        f.closing.m_kFrameworkReport = c.digitalChoice;
        f.closing.m_eFiling = c.oldElectronicFiling;
        CClosingCheckContext context(f.closing, f.accounts, &f.transactions);
        EXPECT_EQ(context.IsDigitalFilingChosen(), c.asked);
        EXPECT_EQ(context.GetSigningFacts().digitalFiling, c.asked);
    }
}
