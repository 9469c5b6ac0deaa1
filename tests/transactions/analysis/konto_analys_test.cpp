#include "transactions/analysis/konto_analys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
TEST(AccountAnalysisTest, VouchersOfTheAccountFromBothStores)
{
    CTransHanterare imported(true);
    CTransHanterare closing(false);
    CTrans* ledger = imported.NewTrans(nullptr);
    ledger->series = "B";
    ledger->number = 4;
    CTransRad& plain = ledger->AddRow();
    plain.account = 1930;
    plain.debit = 100;
    CTransRad& struck = ledger->AddRow();
    struck.account = 1930;
    struck.debit = 999;
    struck.kind = CTransRad::kRemoved;
    imported.NewTrans(nullptr)->AddRow().account = 2440;
    CTrans* own = closing.NewTrans("A");
    own->text = "Bokslut";
    own->AddRow().account = 1930;
    own->Rows()[0].credit = 40;

    const std::vector<CKontoTransItem> items = BuildKontoTransList(closing, imported, 1930);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].trans, own) << "closing transactions first";
    EXPECT_FALSE(items[0].imported);
    EXPECT_EQ(items[0].ColumnText(4, ','), "40,00");
    EXPECT_TRUE(items[1].imported);
    EXPECT_EQ(items[1].id, "B4");
    EXPECT_EQ(items[1].ColumnText(3, ','), "100,00") << "the struck row counts for nothing";
    EXPECT_EQ(GetMainAccountNumber(19301), 1930);
    EXPECT_EQ(GetMainAccountNumber(999), 999);
}

TEST(AccountAnalysisTest, ColumnsSortByTheirKind)
{
    std::vector<std::string> ids{"A10", "B1", "12", "A2", "A1"};
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return CompareKontoTransTexts(0, a, b, ',') < 0; });
    EXPECT_EQ(ids, (std::vector<std::string>{"12", "A1", "A2", "A10", "B1"}));
    EXPECT_LT(CompareKontoTransTexts(3, "900,00", "1 000,00", ','), 0);
    EXPECT_LT(CompareKontoTransTexts(3, "", "5,00", ','), 0);
    EXPECT_EQ(CompareKontoTransTexts(3, "", "0,00", ','), CompareKontoTransTexts(1, "", "0,00", ','));
    EXPECT_LT(CompareKontoTransTexts(2, "ärende", "Öppning", ','), 0);
    EXPECT_LT(CompareKontoTransTexts(2, "Zon", "ärende", ','), 0);

    CTransHanterare closing(false);
    for (int amount : {1000, 900, 5})
    {
        CTrans* trans = closing.NewTrans("A");
        CTransRad& row = trans->AddRow();
        row.account = 1930;
        row.debit = amount;
    }
    std::vector<CKontoTransItem> items = BuildKontoTransList(closing, CTransHanterare(true), 1930);
    SortKontoTransList(items, 3, false, ',');
    EXPECT_EQ(items[0].ColumnText(3, ','), "5,00");
    EXPECT_EQ(items[2].ColumnText(3, ','), "1 000,00");
    SortKontoTransList(items, 3, true, ',');
    EXPECT_EQ(items[0].ColumnText(3, ','), "1 000,00");
}
}
