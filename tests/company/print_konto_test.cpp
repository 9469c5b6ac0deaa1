/*
 * Prints allocation rows through a line-print engine on a device context with fixed metrics and
 * compares the drawn texts, in order, with the expected table. PrintedTexts runs one printout, Num
 * makes the amounts, and After picks the cells that follow a label. The cases cover rounding,
 * empty shares, and rows without percentages or without accounts.
 */
#include "company/print_konto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/drawn_texts.h"

namespace
{
std::vector<std::string> PrintedTexts(CPrintKonto& print, bool withHeader)
{
    CFixedMetricsDC dc;
    CLinePrint engine;
    engine.BeginDocument(&dc);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    print.SetEngine(&engine);
    if (withHeader)
        print.OnPageTop(0, 1);
    print.PrintContents(0);
    // The engine ends with this function while print lives on in the caller, so the pointer must
    // not stay behind.
    print.SetEngine(nullptr);
    return testsupport::DrawnTexts(engine);
}

CNum2E Num(const char* text)
{
    CNum2E value;
    value.Parse(text, U'.', kNumSepNone);
    return value;
}

// The `count` texts drawn after `from`.
std::vector<std::string> After(const std::vector<std::string>& texts, const std::string& from, size_t count)
{
    const auto at = std::find(texts.begin(), texts.end(), from);
    if (at == texts.end())
        return {};
    // Fewer than count texts may follow the label; the min keeps the range inside the vector.
    return std::vector<std::string>(at + 1, at + 1 + std::min<size_t>(count, texts.end() - at - 1));
}
} // namespace

// Three accounts of 10.01 at 50/50: each splits 5.00 + 5.01 (the remainder
// of 5.005 + 5.005 goes to the first function), so the sums are 15.00 and
// 15.03, as the row in the table shows.
TEST(PrintKonto, SumLinesEqualTheRowsOfTheTable)
{
    CKonto a, b, c;
    a.m_nummer = 5010;
    a.m_namn = "Lokalhyra";
    b.m_nummer = 5020;
    b.m_namn = "El";
    c.m_nummer = 5030;
    c.m_namn = "Värme";
    std::vector<CFordRad> rows;
    rows.emplace_back("Lokal", "5000..5099", 1);
    rows[0].Procent(0) = Num("50");
    rows[0].Procent(1) = Num("50");
    for (CKonto* konto : {&a, &b, &c})
        rows[0].AddKonto(konto, Num("10.01"));
    rows.emplace_back("Tom", "6000", 2); // no accounts: left out
    rows.emplace_back("Utan procent", "7000", 3);
    rows[2].AddKonto(&a, Num("1234.50"));

    CPrintKonto print(rows);
    const std::vector<std::string> texts = PrintedTexts(print, true);
    for (const char* expected : {"Fördelningsnycklar", "Kostnad sålda varor", "Övriga kostnader", "Lokal",
                                 "5010 Lokalhyra", "5030 Värme"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Tom"), texts.end());
    // Empty shares draw nothing.
    EXPECT_EQ(After(texts, "5020 El", 4), (std::vector<std::string>{"10,01", "5,00", "5,01", "5030 Värme"}));
    // Halving the sum 30.03 would give 15.015 a share. The sum line instead adds the rounded
    // account shares: 3 x 5.00 = 15.00 and 3 x 5.01 = 15.03.
    EXPECT_EQ(After(texts, "Summa Lokal", 5), (std::vector<std::string>{"30,03", "15,00", "15,03", "0,00", "0,00"}));
    EXPECT_EQ(rows[0].GetCellText(2), "15,00");
    EXPECT_EQ(rows[0].GetCellText(4), "15,03");
    // Empty percentages: the balance and zero shares.
    EXPECT_EQ(After(texts, "Summa Utan procent", 5),
              (std::vector<std::string>{"1\u00a0234,50", "0,00", "0,00", "0,00", "0,00"}));
}

TEST(PrintKonto, NoAccountsPrintsNoRow)
{
    std::vector<CFordRad> rows;
    rows.emplace_back("Tom", "6000", 1);
    CPrintKonto print(rows);
    const std::vector<std::string> texts = PrintedTexts(print, false);
    // all_of is true for an empty list too, so drawing nothing and drawing only empty texts both
    // pass. The page header is left out, as its titles would fail the check.
    EXPECT_TRUE(std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); }));
}
