/*
 * Prints the analysis of one account, with its balances and the vouchers that touch it, and
 * inspects what is drawn. The tests put vouchers in a closing store, gather those for the account
 * with BuildKontoTransList(), and give the list and the account data to CPrintTrack. Layout runs
 * in a line print engine on fixed metrics, after which the tests either play the first page on a
 * target that records it or read the drawn texts page by page. They cover contents, headings after
 * a page break, the lines that mark added and removed rows, and texts too long for their columns.
 */
#include "transactions/printouts/print_track.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/drawn_texts.h"

namespace
{
// The printout laid out on a print context of fixed metrics, and its first
// page played on `target`.
void PlayFirstPage(CPrintTrack& print, CPrintDC& target)
{
    CFixedMetricsDC dc;
    CLinePrint engine;
    testsupport::LayOutOnFixedMetrics(print, engine, dc);
    engine.PlayPage(target, 1, 0);
}

// The context is returned by value, so the recorded texts and the line count remain available
// after the engine is gone.
CFixedMetricsDC PrintedFirstPage(CPrintTrack& print)
{
    CFixedMetricsDC target;
    PlayFirstPage(print, target);
    return target;
}

TEST(AccountAnalysisPrintTest, AccountBalancesAndVouchers)
{
    // Both stores are passed to the list builder; the imported one stays empty here, so what is
    // printed comes from the closing voucher.
    CTransHanterare closing(false);
    CTransHanterare imported(true);
    CTrans* trans = closing.NewTrans("A");
    trans->text = "Periodisering";
    trans->date = CPDateEx(2024, 12, 31);
    trans->state = CTrans::kNotExported;
    CTransRad& row = trans->AddRow();
    row.account = 5010;
    row.credit = 8000;
    row.transText = "Hyra jan";
    CPrintTrack::CAccount account;
    account.number = 5010;
    account.name = "Lokalhyra";
    // The balances are ready-made texts and are printed after their labels as they stand, while
    // the amounts of the rows are numbers that the printout formats itself: 8000 becomes "8
    // 000,00".
    account.balance = "88 000,00";
    account.previousBalance = "90 000,00";
    // Accounts on the rows get their names through this lookup, which returns an empty text for a
    // number it does not know.
    account.nameOf = [](int number) { return number == 5010 ? std::string("Lokalhyra") : std::string(); };
    CPrintTrack print(account, BuildKontoTransList(closing, imported, 5010), ',');

    std::vector<std::string> texts;
    for (const auto& drawn : PrintedFirstPage(print).drawn)
        texts.push_back(drawn.text);
    for (const char* expected : {"Konto 5010 Lokalhyra", "Utgående saldo:88 000,00", "Utgående saldo fg :90 000,00",
                                 "A1 2024-12-31", "Periodisering", "5010 Lokalhyra", "Hyra jan", "8 000,00"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

// The rows stand under the titles of the window's voucher card, on the
// first page and on every page the vouchers run on to.
TEST(AccountAnalysisPrintTest, EveryPageHeadsTheRowsWithTheirColumnTitles)
{
    CTransHanterare closing(false);
    CTransHanterare imported(true);
    // Sixty vouchers of two rows each give 120 rows, enough to run past one page on the fixed
    // metrics.
    for (int i = 0; i < 60; ++i)
    {
        CTrans* trans = closing.NewTrans("A");
        trans->text = "Hyra";
        trans->date = CPDateEx(2024, 12, 31);
        // The first row debits 5010 and the second credits 1930 with the same amount, so each
        // voucher balances.
        for (int side = 0; side < 2; ++side)
        {
            CTransRad& row = trans->AddRow();
            row.account = side == 0 ? 5010 : 1930;
            (side == 0 ? row.debit : row.credit) = 1000;
        }
    }
    CPrintTrack::CAccount account;
    account.number = 5010;
    account.name = "Lokalhyra";
    // No name lookup has been set on this account, so the printout has to manage without one.
    CPrintTrack print(account, BuildKontoTransList(closing, imported, 5010), ',');
    CFixedMetricsDC dc;
    CLinePrint engine;
    testsupport::LayOutWithPageTops(print, engine, dc);
    ASSERT_GE(engine.GetPageCount(), 2) << "the vouchers fit one page: nothing is shown";
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        const std::vector<std::string> texts = testsupport::DrawnTexts(engine, page);
        // The titles are looked up page by page, since a search over all pages would be satisfied
        // by the first one alone.
        for (const char* title : {"Konto", "Transaktionsinfo", "Debet", "Kredit"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << "page " << page << ": " << title;
    }
}

// An added row is underlined and a removed one struck through: each draws
// one line more than an ordinary row.
TEST(AccountAnalysisPrintTest, AddedAndRemovedRowsGetTheirLine)
{
    // Builds the same voucher anew for each kind and returns the number of lines drawn on the
    // first page. As nothing but the kind differs, a difference in the count comes from the
    // marking of the row.
    const auto linesOf = [](int kind) {
        CTransHanterare closing(false);
        CTransHanterare imported(true);
        CTrans* trans = closing.NewTrans("A");
        trans->text = "Rättelse";
        trans->date = CPDateEx(2024, 12, 31);
        CTransRad& row = trans->AddRow();
        row.account = 5010;
        row.debit = 500;
        row.kind = kind;
        CPrintTrack::CAccount account;
        account.number = 5010;
        account.name = "Lokalhyra";
        CPrintTrack print(account, BuildKontoTransList(closing, imported, 5010), ',');
        return PrintedFirstPage(print).lines;
    };
    // Measured and not written as a fixed number, so rules and frames common to the three
    // printouts cancel out.
    const int ordinary = linesOf(CTransRad::kOrdinary);
    EXPECT_EQ(linesOf(CTransRad::kAdded), ordinary + 1);
    EXPECT_EQ(linesOf(CTransRad::kRemoved), ordinary + 1);
}
}

namespace
{
// A row whose account name and row text are far longer than their columns:
// on the printed line every text ends before the next one begins, and the
// amounts print whole.
TEST(AccountAnalysisPrintTest, LongNamesKeepToTheirColumns)
{
    const std::string longName = "Förändring av periodiseringsfond avsatt vid taxering för räkenskapsåret före det";
    const std::string longText = "Återföring av avsättning till periodiseringsfond enligt beslut på årsstämman";
    CTransHanterare closing(false);
    CTransHanterare imported(true);
    CTrans* trans = closing.NewTrans("A");
    trans->text = "Bokslut";
    trans->date = CPDateEx(2024, 12, 31);
    // One row has its amount in debit and the other in credit, so both amount columns are tested
    // with seven digits. The zero in a pair means that the side is left unset.
    for (const auto& [debit, credit] : {std::pair{1234567, 0}, std::pair{0, 7654321}})
    {
        CTransRad& row = trans->AddRow();
        row.account = 2125;
        if (debit)
            row.debit = debit;
        else
            row.credit = credit;
        row.transText = longText;
    }
    CPrintTrack::CAccount account;
    account.number = 2125;
    account.name = longName;
    // Refers to longName in this function, which outlives the printout that calls the lookup.
    account.nameOf = [&](int) { return longName; };
    CPrintTrack print(account, BuildKontoTransList(closing, imported, 2125), ',');
    CFixedMetricsDC fixed;
    // Wraps the fixed context and records a box for each drawn text, which is needed to see where
    // a text ends and not just what it says.
    testsupport::CBoxRecordingDC recording(fixed);
    PlayFirstPage(print, recording);
    const CDeviceCaps page = fixed.GetDeviceCaps();
    // The faults are compared with an empty list instead of being counted, so a failing test
    // prints what they are.
    EXPECT_EQ(testsupport::DrawnTextFaults(recording.drawn, {0, 0, page.physWidth, page.physHeight}, 0),
              std::vector<std::string>{});
    std::vector<std::string> texts;
    for (const testsupport::SDrawnBox& drawn : recording.drawn)
        texts.push_back(drawn.text);
    // A long name may be cut to fit its column, so just its beginning is compared. The expected 2
    // is one per row; the page heading begins with "Konto" and is not counted.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.rfind("2125 Förändring", 0) == 0; }),
              2)
        << "the name begins as it is";
    // An amount must not be shortened as a name may be, since a cut figure would read as a
    // different sum.
    for (const char* amount : {"1 234 567,00", "7 654 321,00"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), amount), texts.end()) << amount;
}
} // namespace
