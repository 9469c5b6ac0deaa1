/*
 * Checks the four result texts computed from a small chart: the profit, the booked result for this
 * year and last year, and the class nine total.
 */
#include "accounts/resultat_texts.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "util/value/num_text.h"

namespace
{
TEST(ResultatTextsTest, ProfitBookedResultAndClassNine)
{
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    CKontoHanterare store;
    auto add = [&](int number, int base, int balance, int fg) {
        CKonto* konto = store.GetOrCreateKonto(number);
        konto->m_baskonto = base;
        konto->m_bokfSaldo = CNum2(balance);
        if (fg != 0)
            konto->m_fgSaldo = CNum2(fg);
    };
    add(1930, 1930, 30000, 0);
    add(3010, 3010, -100000, 0);
    add(5010, 5010, 60000, 0);
    // Without accounts mapped to 8990/8999 the booked results are "-".
    std::array<std::string, 4> texts = GetResultatTexts(store);
    // Income of 100 000 less costs of 60 000; the bank account 1930 does not count.
    EXPECT_EQ(texts[0], "40 000,00") << "a profit is positive";
    EXPECT_EQ(texts[1], "-");
    EXPECT_EQ(texts[3], "-");

    add(8999, 8999, 0, -25000);
    add(9100, 9100, 1234, 0);
    // Called after the accounts change and before the texts are read again.
    store.InvalidateResultat();
    texts = GetResultatTexts(store);
    // A mapped account with a zero balance gives "0,00", as distinct from "-" without one.
    EXPECT_EQ(texts[1], "0,00");
    EXPECT_EQ(texts[2], "1 234,00");
    EXPECT_EQ(texts[3], "-25 000,00");
}
}
