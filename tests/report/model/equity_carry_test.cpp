/*
 * Checks how one column of an equity-change table is summed and how the text carried forward is
 * kept between calls. The sum tests pass in cells with a regime and a version and compare the
 * formatted total. The context test works on state shared by the whole module: SetTableContext
 * fills it, CarriedForwardText reads it and ResetTableContext empties it, so the test resets
 * before and after use. The last test covers when an edited own text reaches its store callback.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "report/model/equity_carry.h"

using equity::SEquityCell;

namespace
{
// The locale's decimal sign as a point, for comparing.
std::string Plain(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}
// Cells evaluate to their own text.
std::string Same(const std::string& text)
{
    return text;
}
} // namespace

TEST(EquityCarry, SumTable)
{
    const SEquityCell result{true, "100", "AretsResultatEgetKapital"};
    const SEquityCell resultOpening{true, "100", "AretsResultatEgetKapital_Ingaende"};
    const SEquityCell dividend{true, "-30", "ForandringEgetKapitalAretsResultatUtdelning"};
    const SEquityCell fund{true, "5", "ForandringEgetKapitalAretsResultatReservfond"};
    const SEquityCell other{true, "7", "Annat"};
    // A result row restarts the running sum: -30 + 5 is dropped at 100, and the later -30 gives
    // 70.00. With no regime the element list is not applied, so 100 + 7 gives 107.00. An amount
    // that cannot be read turns the whole answer into "#" instead of a partial sum.
    const struct
    {
        const char* name;
        std::vector<SEquityCell> cells;
        int regime;
        int version;
        const char* sum;
    } cases[] = {
        {"K2: result then changes", {result, dividend, fund}, 2, 20, "75.00"},
        {"K2: the result replaces what came before", {dividend, fund, result, dividend}, 2, 20, "70.00"},
        {"K2 version 21 takes the opening form only", {result, resultOpening, dividend}, 2, 21, "70.00"},
        {"K2 leaves elements outside its list", {result, other}, 2, 20, "100.00"},
        {"no regime list: every row", {result, other}, 0, 0, "107.00"},
        {"only sums and empty cells: zero", {{true, "#SUM#", "X"}, {true, "", "X"}, {false, "9", "X"}}, 2, 20, "0.00"},
        {"#DELSUM# counts 0 and still resets", {dividend, {true, "#DELSUM#", "AretsResultatEgetKapital"}, fund}, 2, 20,
         "5.00"},
        {"an unreadable amount", {result, {true, "abc", "ForandringEgetKapitalAretsResultatUtdelning"}}, 2, 20, "#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain(equity::SumEquityChangeColumn(c.cells, c.regime, true, c.version, Same)), c.sum) << c.name;
}

TEST(EquityCarry, TableContextPerRegimeAndDocument)
{
    const std::vector<SEquityCell> cells = {{true, "100", "AretsResultatEgetKapital"}};
    equity::ResetTableContext();
    bool digital = true;
    equity::SetTableContext("s1880", "S1880", 0, digital, 20, cells, Same);
    EXPECT_FALSE(digital); // no regime: the flag is cleared, nothing computed
    EXPECT_EQ(equity::CarriedForwardText(), "");
    // With the flag off on entry nothing is computed, even though regime and document id fit.
    digital = false;
    equity::SetTableContext("S1880", "S1880", 2, digital, 20, cells, Same);
    EXPECT_EQ(equity::CarriedForwardText(), "");
    digital = true;
    // The two ids must name the same document, compared without regard to case: S0001 yields
    // nothing, while s1880 below matches S1880.
    equity::SetTableContext("S0001", "S1880", 2, digital, 20, cells, Same);
    EXPECT_EQ(equity::CarriedForwardText(), "");
    equity::SetTableContext("s1880", "S1880", 2, digital, 20, cells, Same);
    EXPECT_EQ(Plain(equity::CarriedForwardText()), "100.00");
    equity::ResetTableContext();
    EXPECT_EQ(equity::CarriedForwardText(), "");
}

// An own text changed only in letter case is stored like any other change.
TEST(EquityCarry, OwnTextChangesAreStored)
{
    const struct
    {
        const char* opening;
        const char* edited;
        bool stored;
    } cases[] = {{"aktiekapital", "Aktiekapital", true}, {"Eget", "Eget", false}, {"", "Ny", true}, {"Gammal", "", true}};
    for (const auto& c : cases)
    {
        // The "-" is a sentinel: if it survives, the callback was not called. An edit to empty
        // text must overwrite it with "".
        std::string stored = "-";
        EXPECT_EQ(equity::ApplyOwnText(c.opening, c.edited, [&](const std::string& t) { stored = t; }), c.stored);
        EXPECT_EQ(stored, c.stored ? c.edited : "-");
    }
}
