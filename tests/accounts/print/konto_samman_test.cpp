/*
 * Checks the table model behind the account summary: which accounts it lists, its two column
 * layouts, the ready marks and the text for copying. One store and one empty ledger serve the
 * whole test, and the model is filled again with other flags between the checks, so each block
 * depends on the state left by the one before.
 */
#include "accounts/print/konto_samman.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/num_text.h"

namespace
{
CNum2E Amount(const char* text)
{
    CNum2E value;
    value.Parse(text, U'.', kNumSepNone);
    return value;
}

// Closing transactions: 2,500.00 debit on 6110 only.
class CEnv : public IKontoEnvironment
{
public:
    void SumKontoTrans(int number, CNum2& debit, CNum2& credit) const override
    {
        debit.SetEmpty();
        credit.SetEmpty();
        if (number == 6110)
            debit = CNum2(2500);
    }
};

TEST(KontoSammanTest, RowsReadyMarksAndCopy)
{
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    CEnv env;
    CKontoHanterare store;
    store.SetEnvironment(&env);
    CKonto* bank = store.GetOrCreateKonto(1930);
    bank->m_namn = "Bank";
    bank->m_bokfSaldo = Amount("1000");
    bank->m_status = kStatusReady;
    store.GetOrCreateKonto(6110)->m_namn = "Kontorsmateriel";
    store.GetOrCreateKonto(7010)->m_namn = "Löner";
    CTransHanterare ledger(true);

    CKontoSammanModel model(store, &ledger);
    // The first flag brings in unused accounts, which is why 7010 appears only after the next
    // Fill. The second chooses the layout: ten columns with debit and credit, six without.
    model.Fill(false, true);
    // 6110's only movement is a closing-transaction debit: it is used.
    ASSERT_EQ(model.GetRowCount(), 2);
    EXPECT_EQ(model.GetRow(0), (std::vector<std::string>{"1930  Bank", "", "", "", "1 000,00", "", "", "1 000,00", "",
                                                          "Klar"}))
        << "no imported vouchers: no opening balance";
    EXPECT_EQ(model.GetRow(1)[5], "2 500,00");
    EXPECT_EQ(model.GetRow(1)[7], "2 500,00");

    model.Fill(true, false);
    EXPECT_EQ(model.GetRowCount(), 3);
    EXPECT_EQ(model.GetRow(0).size(), 6u);
    EXPECT_EQ(model.GetRow(0)[5], "Klar") << "the mark moves to column 5";
    EXPECT_EQ(CKontoSammanModel::GetTitles(false)[2], "Saldo f. tamrl.tr.");

    // "Klar" toggles to none, "Ändrad" to "Klar".
    model.ToggleReady(0);
    // The toggle writes to the account in the store, and the row text follows without a new Fill.
    EXPECT_EQ(bank->m_status, kStatusNone);
    EXPECT_EQ(model.GetRow(0)[5], "");
    store.FindKonto(7010)->m_status = kStatusChanged;
    model.ToggleReady(model.FindRow(7010));
    EXPECT_EQ(store.FindKonto(7010)->m_status, kStatusReady);

    model.Fill(false, false);
    // Tabs separate the columns and CRLF the rows, with none after the last. 7010 is missing
    // although it is marked ready: a status does not make an account used.
    EXPECT_EQ(model.GetCopyText(), "1930  Bank\t\t1 000,00\t1 000,00\t\t\r\n6110  Kontorsmateriel\t\t\t2 500,00\t\t");
    CKontoSammanModel empty(store, &ledger);
    EXPECT_EQ(empty.GetCopyText(), "");
}
}
