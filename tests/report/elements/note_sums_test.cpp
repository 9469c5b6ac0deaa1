/*
 * Follows the cells of a note as they are worked out and checks which sums appear in the total
 * rows. A test sets the regime on a fake closing, starts a note by its heading and then feeds
 * cells in report order, since each total depends on the details before it. The tracker's state is
 * shared by the whole program, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "report/elements/note_sums.h"
#include "tests/report/report_test_support.h"

namespace
{
class NoteSums : public ::testing::Test
{
protected:
    void SetUp() override { ResetNoteSums(); }
    void TearDown() override { ResetNoteSums(); }

    // One cell: the value text the computation worked out; answers what the
    // tracker leaves in the cell.
    static std::string Cell(const char* element, const char* value, bool current = true)
    {
        std::string cell = value;
        // The cell starts as the value text and is passed on to be overwritten; an unchanged
        // result means the tracker left it alone.
        ProcessNoteSumCell(element, value, current, cell);
        return cell;
    }

    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
};

TEST_F(NoteSums, GateByRegimeAndVersion)
{
    struct Case
    {
        int regime;
        bool digital;
        int version;
        bool open;
    };
    const Case cases[] = {
        {3, true, 31, true}, {3, true, 33, true}, {2, true, 21, true},
        {2, true, 20, false}, {2, false, -1, false}, {3, false, -1, false},
    };
    for (const Case& c : cases)
    {
        closing.SetRegime(c.regime, c.digital, c.version);
        // Clears the note opened by the previous case, so that an active tracker can only come
        // from this one.
        ResetNoteSums();
        StartNoteSums("NotObeskattadeReserverPeriodiseringsfonder", 2);
        EXPECT_EQ(IsNoteSumActive(), c.open) << c.regime << "/" << c.version;
    }
    // Regime 0 clears a set digital flag and tracks nothing.
    closing.SetRegime(0, true);
    EXPECT_FALSE(NoteSumsGateOpen());
    // Asking the gate is what clears the flag, so this check has to come after the call above.
    EXPECT_FALSE(closing.m_digital);
}

TEST_F(NoteSums, TotalsSumTheirDetailRowsPerPeriod)
{
    closing.SetRegime(3, true, 31);
    StartNoteSums("notobeskattadereserverperiodiseringsfonder", 2);
    // The amounts for the current period make 100 + 50 = 150. Marker texts and empty cells add
    // nothing, and the 7 goes to a sum of its own for the other period.
    EXPECT_EQ(Cell("AckumuleradeOveravskrivningar", "100"), "100");
    EXPECT_EQ(Cell("Ersattningsfonder", "50"), "50");
    EXPECT_EQ(Cell("AndraObeskattadeReserver", "#SUM#"), "#SUM#");
    EXPECT_EQ(Cell("AndraObeskattadeReserver", ""), "");
    EXPECT_EQ(Cell("Ersattningsfonder", "7", false), "7");
    EXPECT_EQ(Cell("ObeskattadeReserver", "#SUM#"), "150");
    EXPECT_EQ(Cell("ObeskattadeReserver", "#SUM#", false), "7");
    // The total emptied its sum: a second total without details is empty.
    EXPECT_EQ(Cell("ObeskattadeReserver", "#SUM#"), "");
    // A heading of level 1 ends the note.
    StartNoteSums("Forvaltningsberattelse", 1);
    EXPECT_FALSE(IsNoteSumActive());
    EXPECT_EQ(Cell("ObeskattadeReserver", "x"), "x");
}

TEST_F(NoteSums, DividendIsSubtractedAndTheTotalIsGrouped)
{
    closing.SetRegime(3, true, 31);
    StartNoteSums("Resultatdisposition_Forvaltningsberattelse", 2);
    Cell("Overkursfond", "1000");
    Cell("BalanseratResultat", "200");
    Cell("AretsResultatEgetKapital", "300");
    Cell("UtdelningBeslutadExtraBolagsstamma", "100");
    // 1000 + 200 + 300 - 100 = 1400, grouped with a no-break space in UTF-8. The literal is split
    // because the hex escape would otherwise swallow the digits 400.
    EXPECT_EQ(Cell("FrittEgetKapitalEfterUtdelningBeslutadExtraBolagsstamma", ""), "1\xC2\xA0" "400");
}

TEST_F(NoteSums, TaxNoteIsNotTrackedInTheNewestK3Template)
{
    closing.SetRegime(3, true, 33);
    EXPECT_FALSE(IsTrackedNote("NotSkattPeriodensResultat"));
    closing.SetRegime(2, true, 21);
    EXPECT_TRUE(IsTrackedNote("NotSkattPeriodensResultat"));
    StartNoteSums("NotSkattPeriodensResultat", 2);
    Cell("AvstamningEffktivSkattEnligtGallandeSkattesats", "220");
    Cell("AvstamningEffktivSkattVasentligPost", "-20");
    // A running total keeps its sum.
    EXPECT_EQ(Cell("_AvstamningEffktivSkattVasentligPost", ""), "200");
    EXPECT_EQ(Cell("_AvstamningEffktivSkattVasentligPost", ""), "200");
}

TEST_F(NoteSums, AppropriationsNoteAddsEveryValueBeforeItsTotals)
{
    closing.SetRegime(3, true, 31);
    StartNoteSums("NotBokslutsdispositioner", 2);
    Cell("ForandringPeriodiseringsfond", "10");
    Cell("ForandringErsattningsfondAbstract", "");
    Cell("ForandringErsattningsfondAvsattning", "5");
    // The subtotal shows 5 and the next row 5 + 3 = 8, so the subtotal did not empty the sum. The
    // 10 given before the Abstract row is in neither.
    EXPECT_EQ(Cell("ForandringErsattningsfond", "#DELSUM#"), "5");
    EXPECT_EQ(Cell("OvrigaBokslutsdispositioner", "3"), "8");
}
} // namespace
