/*
 * Tests the account analysis: gathering the vouchers that touch an account, sorting that list by
 * column, and passing a focused account on to the analysis window. The list is built from two
 * stores, the closing's own vouchers and the imported ones, and each item points back to its
 * voucher. The window is replaced by a sink that records the calls made to it.
 */
#include "transactions/analysis/konto_analys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    // A removed row stays in the voucher, but its 999 must not reach the debit sum.
    struck.kind = CTransRad::kRemoved;
    // A voucher without the account, which must stay out of the list.
    imported.NewTrans(nullptr)->AddRow().account = 2440;
    CTrans* own = closing.NewTrans("A");
    own->text = "Bokslut";
    own->AddRow().account = 1930;
    own->Rows()[0].credit = 40;

    const std::vector<CKontoTransItem> items = BuildKontoTransList(closing, imported, 1930);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].trans, own) << "closing transactions first";
    EXPECT_FALSE(items[0].imported);
    // Column 3 is the debit and column 4 the credit.
    EXPECT_EQ(items[0].ColumnText(4, ','), "40,00");
    EXPECT_TRUE(items[1].imported);
    EXPECT_EQ(items[1].id, "B4");
    EXPECT_EQ(items[1].ColumnText(3, ','), "100,00") << "the struck row counts for nothing";
    // The fifth digit marks a sub-account and is dropped; a number as short as 999 comes back as
    // it is.
    EXPECT_EQ(GetMainAccountNumber(19301), 1930);
    EXPECT_EQ(GetMainAccountNumber(999), 999);
}

TEST(AccountAnalysisTest, ColumnsSortByTheirKind)
{
    std::vector<std::string> ids{"A10", "B1", "12", "A2", "A1"};
    // Column 0 sorts by series and then by number as a number, so A2 comes before A10. An id
    // without a series comes first.
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return CompareKontoTransTexts(0, a, b, ',') < 0; });
    EXPECT_EQ(ids, (std::vector<std::string>{"12", "A1", "A2", "A10", "B1"}));
    // Amounts are compared by value: as plain text "900,00" would come after "1 000,00".
    EXPECT_LT(CompareKontoTransTexts(3, "900,00", "1 000,00", ','), 0);
    EXPECT_LT(CompareKontoTransTexts(3, "", "5,00", ','), 0);
    // An empty amount against 0,00 must give the same result as in column 1.
    EXPECT_EQ(CompareKontoTransTexts(3, "", "0,00", ','), CompareKontoTransTexts(1, "", "0,00", ','));
    // Swedish order regardless of case: ä before ö, and both after z. Raw UTF-8 bytes would put Ö
    // (C3 96) before ä (C3 A4).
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
    // The items point into closing, which must outlive them. The imported store is an empty
    // temporary and adds no items.
    std::vector<CKontoTransItem> items = BuildKontoTransList(closing, CTransHanterare(true), 1930);
    // The third argument chooses descending order. Sorted as text, 1 000,00 would have come before
    // 5,00 here.
    SortKontoTransList(items, 3, false, ',');
    EXPECT_EQ(items[0].ColumnText(3, ','), "5,00");
    EXPECT_EQ(items[2].ColumnText(3, ','), "1 000,00");
    SortKontoTransList(items, 3, true, ',');
    EXPECT_EQ(items[0].ColumnText(3, ','), "1 000,00");
}
}

namespace
{
// The analysis as a record of what it was asked to do.
class CFakeAnalysis : public IKontoAnalysisSink
{
public:
    bool IsOpen() const override { return open; }
    int GetShownKonto() const override { return shown; }
    // Also updates the shown account, as a real window would, so a later GetShownKonto answers
    // with it.
    void SelectKonto(int account) override
    {
        shown = account;
        calls.push_back("select " + std::to_string(account));
    }
    void RefreshKonto() override { calls.push_back("refresh"); }
    void SetPendingKonto(int account) override { calls.push_back("pending " + std::to_string(account)); }
    bool open = false;
    int shown = 0;
    std::vector<std::string> calls;
};
} // namespace

TEST(AccountAnalysisTest, AFocusedAccountGoesToTheOpenWindowOrWaitsForIt)
{
    // Each row gives the window's state, the account, and the one call expected. An open window
    // gets a select, or a refresh when it already shows the account; a closed one gets a pending
    // account. The limit of 1000 is tested on the main account, but the full number is passed on:
    // 19301 passes as 1930 and is selected as 19301.
    struct Case
    {
        bool open;
        int shown, account;
        EKontoRoute route;
        const char* call; // "" none
    } cases[] = {
        {false, 0, 1930, EKontoRoute::Remembered, "pending 1930"},
        {true, 0, 1930, EKontoRoute::Shown, "select 1930"},
        {true, 2440, 1930, EKontoRoute::Shown, "select 1930"},
        {true, 1930, 1930, EKontoRoute::Shown, "refresh"}, // already shown: the lists again
        {true, 0, 19301, EKontoRoute::Shown, "select 19301"}, // a sub-account of 1930
        {false, 0, 99991, EKontoRoute::Remembered, "pending 99991"},
        {true, 0, 0, EKontoRoute::Ignored, ""},
        {false, 0, 0, EKontoRoute::Ignored, ""},
        {false, 0, -1930, EKontoRoute::Ignored, ""},
        {true, 0, 999, EKontoRoute::Ignored, ""}, // main account below 1000
        {false, 0, 999, EKontoRoute::Ignored, ""},
    };
    for (const Case& c : cases)
    {
        CFakeAnalysis analysis;
        analysis.open = c.open;
        analysis.shown = c.shown;
        EXPECT_EQ(ShowKontoInAnalysis(analysis, c.account), c.route) << c.account << " " << c.open;
        // For an ignored account the list must be empty, so even a harmless refresh would fail the
        // test.
        const std::vector<std::string> expected =
            *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{};
        EXPECT_EQ(analysis.calls, expected) << c.account << " " << c.open;
    }
}
