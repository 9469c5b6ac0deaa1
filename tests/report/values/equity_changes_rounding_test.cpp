#include "report/values/equity_changes_rounding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/model/rep_tabell.h"

namespace
{
// The changes in equity of the digital K2 template, each cell its formula's
// kind and the value the formula gave, whole kronor; "" an empty cell.
struct SRow
{
    const char* label;
    std::vector<std::string> texts; // formula of the columns 1..4
    std::vector<std::string> values;
};

CRepTabell Table(const std::vector<SRow>& rows)
{
    CRepTabell table(0);
    table.AddColumn("", RepType::kText, 28, "");
    for (const char* heading : {"Aktiekapital", "Reservfond", "Balanserat resultat", "Årets resultat"})
        table.AddColumn(heading, RepType::kAmount, 18, "Aktuellt");
    for (const SRow& row : rows)
    {
        table.AddRow();
        const int j = table.GetRowCount() - 1;
        table.GetRow(j)->GetCell(0)->text = row.label;
        for (int i = 1; i <= 4; ++i)
        {
            table.GetRow(j)->GetCell(i)->text = row.texts[static_cast<size_t>(i - 1)];
            table.GetRow(j)->GetCell(i)->value = row.values[static_cast<size_t>(i - 1)];
        }
    }
    return table;
}

// The amounts a row shows, their grouping left out.
std::vector<std::string> Shown(const CRepTabell& table, int row)
{
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i)
    {
        std::string digits;
        for (char c : table.GetCellValue(i, row))
            if ((c >= '0' && c <= '9') || c == '-')
                digits += c;
        shown.push_back(digits);
    }
    return shown;
}

const std::string kDisposition = "#Årets resultat fg år#-(#Årets resultat#-(#Resultaträkningens årets resultat#))";
const std::string kCarried = "-(" + kDisposition + ")";
const std::string kReduced = "-((#KD2081#-0))";
const std::string kIssued = "#Aktiekapital#-(#Aktiekapital fg år#)+(#KD2081#-0)";
} // namespace

// Balances only: the share capital went from 100 000 to 50 000 with no
// debit turnover in the file, and retained earnings took last year's result
// of 255 830,84, the dissolved reserve fund and the reduction, in öre. The
// decrease is a reduction into free equity, never a negative new issue. Last
// year's result moves in one amount: the same figure with opposite signs,
// whatever the rounded opening and closing amounts leave between them.
TEST(EquityChangesRounding, ADecreaseIsAReductionAndTheRowsAddUp)
{
    CRepTabell table = Table({
        {"Belopp vid årets ingång", {"#A#", "#R#", "#B#", "#Å#"}, {"100000", "20000", "396711", "255831"}},
        {"Disposition av föregående års resultat", {"", "", kDisposition, kCarried}, {"", "", "255831", "-255831"}},
        {"Minskning av aktiekapitalet till fritt eget kapital", {kReduced, "", "(#KD2081#-0)", ""}, {"", "", "", ""}},
        {"Förändring av reservfond", {"", "x", "x", ""}, {"", "-20000", "20000", ""}},
        {"Nyemission", {kIssued, "", "", ""}, {"-50000", "", "", ""}},
        {"Årets resultat", {"", "", "", "#RR#"}, {"", "", "", "-879870"}},
        {"Belopp vid årets utgång", {"#A#", "#R#", "#B#", "#Å#"}, {"50000", "", "722541", "-879870"}},
    });
    ASSERT_TRUE(ReconcileEquityChanges(table));
    EXPECT_EQ(Shown(table, 2), (std::vector<std::string>{"-50000", "", "50000", ""}));
    EXPECT_EQ(Shown(table, 4), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Shown(table, 1), (std::vector<std::string>{"", "", "255831", "-255831"}));
    // A typed issue is the user's: a table whose rows add up stays as it is.
    CRepTabell typed = Table({
        {"Belopp vid årets ingång", {"#A#", "", "", ""}, {"100000", "", "", ""}},
        {"Minskning av aktiekapitalet till fritt eget kapital", {"-70000", "", "70000", ""}, {"-70000", "", "70000", ""}},
        {"Nyemission", {"20000", "", "", ""}, {"20000", "", "", ""}},
        {"Belopp vid årets utgång", {"#A#", "", "#B#", ""}, {"50000", "", "70000", ""}},
    });
    ASSERT_TRUE(ReconcileEquityChanges(typed));
    EXPECT_EQ(Shown(typed, 2), (std::vector<std::string>{"20000", "", "", ""}));
    EXPECT_EQ(Shown(typed, 1), (std::vector<std::string>{"-70000", "", "70000", ""}));
    // The reduction typed by hand: the new issue the template works out
    // shows none of the decrease.
    CRepTabell byHand = Table({
        {"Belopp vid årets ingång", {"#A#", "", "#B#", ""}, {"100000", "", "", ""}},
        {"Minskning av aktiekapitalet till fritt eget kapital", {"-50000", "", "50000", ""}, {"-50000", "", "50000", ""}},
        {"Nyemission", {kIssued, "", "", ""}, {"-50000", "", "", ""}},
        {"Belopp vid årets utgång", {"#A#", "", "#B#", ""}, {"50000", "", "50000", ""}},
    });
    ASSERT_TRUE(ReconcileEquityChanges(byHand));
    EXPECT_EQ(Shown(byHand, 2), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Shown(byHand, 1), (std::vector<std::string>{"-50000", "", "50000", ""}));
}

// Last year's result never moved: 2099 holds 81 696 735,23 and the year's
// result is 1 586 291,28, so the balance sheet's 83 283 026,51 rounds up
// where both parts round down. The disposition worked out from the rounded
// amounts is 1 kr that did not happen: the row is left empty. The year's
// result stays the income statement's: the column's rounding stays between
// its rows and the balance sheet's closing amount.
TEST(EquityChangesRounding, NoRowIsMadeByRoundingAlone)
{
    CRepTabell table = Table({
        {"Belopp vid årets ingång", {"#A#", "#R#", "#B#", "#Å#"}, {"", "", "", "81696735"}},
        {"Disposition av föregående års resultat", {"", "", kDisposition, kCarried}, {"", "", "-1", "1"}},
        {"Årets resultat", {"", "", "", "#RR#"}, {"", "", "", "1586291"}},
        {"Belopp vid årets utgång", {"#A#", "#R#", "#B#", "#Å#"}, {"", "", "", "83283027"}},
    });
    ASSERT_TRUE(ReconcileEquityChanges(table));
    EXPECT_EQ(Shown(table, 1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Shown(table, 2), (std::vector<std::string>{"", "", "", "1586291"}));
    // A difference larger than rounding is the user's to see: left for the
    // closing check to name.
    CRepTabell wrong = Table({
        {"Belopp vid årets ingång", {"", "", "#B#", ""}, {"", "", "1000", ""}},
        {"Övriga förändringar", {"", "", "500", ""}, {"", "", "500", ""}},
        {"Belopp vid årets utgång", {"", "", "#B#", ""}, {"", "", "1200", ""}},
    });
    ASSERT_TRUE(ReconcileEquityChanges(wrong));
    EXPECT_EQ(Shown(wrong, 1), (std::vector<std::string>{"", "", "500", ""}));
    // Another table is no statement of changes in equity.
    CRepTabell other = Table({{"Ingående anskaffningsvärden", {"", "", "", ""}, {"", "", "", ""}}});
    EXPECT_FALSE(ReconcileEquityChanges(other));
}
