/*
 * Checks how the values of a report table are worked out and shown, from a single text formatted
 * by its column type to whole tables with sum markers, rounding differences and fields. The table
 * tests mostly build a small table with Column, run CalculateValues on it and compare what Values
 * reads back. The amount unit, the note sums and the processed heading are global, so the fixture
 * resets them around the tests, while the regime comes from a fake closing it installs. The last
 * test swaps in its own formula evaluator and must put the earlier one back.
 */
#include <gtest/gtest.h>

#include "report/elements/note_sums.h"
#include "report/fields/amount_unit.h"
#include "report/model/rep_tabell.h"
#include "report/values/report_formula.h"
#include "report/values/table_values.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"

namespace
{
// Joined to the digits as a string of its own, because a hex escape takes in every hex digit that
// follows: "\xA0" written directly before "234" would be read as one longer escape.
const std::string kSp = "\xC2\xA0"; // the locale's grouping character

class TableValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AmountUnitState() = CAmountUnitState();
        ResetNoteSums();
    }
    void TearDown() override
    {
        AmountUnitState() = CAmountUnitState();
        ResetNoteSums();
        // A heading left behind would keep later tests from placing their rounding difference.
        ProcessedHeadingDocId().clear();
    }

    // A label column and one column of the type; one row per text.
    static std::unique_ptr<CRepTabell> Column(int type, const std::vector<std::string>& texts,
                                              const std::string& period = "")
    {
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("", RepType::kText, 1000, "");
        table->AddColumn("", type, 1000, period);
        for (size_t j = 0; j < texts.size(); ++j)
        {
            table->AddRow();
            table->SetCellText(0, static_cast<int>(j), "Rad " + std::to_string(j));
            table->SetCellText(1, static_cast<int>(j), texts[j]);
        }
        return table;
    }
    static std::vector<std::string> Values(const CRepTabell& table, int column = 1)
    {
        // Collects the calculated values, not the cell texts, which still hold markers such as
        // #SUM#.
        std::vector<std::string> values;
        for (int j = 0; j < table.GetRowCount(); ++j)
            values.push_back(table.GetCellValue(column, j));
        return values;
    }

    // Declared before the object that installs it, so it exists when its address is handed over
    // and is destroyed after that object.
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CArFieldMan fields;
};

TEST_F(TableValues, FormatsByType)
{
    struct Case
    {
        int type;
        const char* text;
        bool unscaled;
        std::string expected;
    };
    // Halves round away from zero (2,5 to 3 and -2,5 to -3), and a negative number that rounds to
    // zero loses its sign. Zero becomes "-" for kNumber2 and kAmount. Words in an amount column
    // stay, but an impossible date becomes "#".
    const Case cases[] = {
        {RepType::kNumber, "1234,5000", false, "1" + kSp + "234,5"},
        {RepType::kNumber0, "2,5", false, "3"},
        {RepType::kNumber0, "-2,5", false, "-3"},
        {RepType::kNumber1, "1,25", false, "1,3"},
        // One decimal always: a whole ratio keeps its ",0".
        {RepType::kNumber1, "51", false, "51,0"},
        {RepType::kNumber1, "-0,04", false, "0,0"},
        {RepType::kNumber2, "1,5", false, "1,50"},
        {RepType::kNumber2, "0", false, "-"},
        {RepType::kNumber2, "0,00", false, "-"},
        {RepType::kAmount, "0", false, "-"},
        {RepType::kAmount, "12345,6", true, "12" + kSp + "346"},
        {RepType::kAmount, "ord", false, "ord"},
        {RepType::kDate, "20240131", false, "2024-01-31"},
        {RepType::kDate, "2024-13-01", false, "#"},
        {RepType::kDate, "", false, ""},
        {RepType::kText, "1234", false, "1234"},
    };
    for (const Case& c : cases)
    {
        // Formatting changes the string in place, so each case works on a copy.
        std::string text = c.text;
        FormatCellValueText(text, c.type, c.unscaled);
        EXPECT_EQ(text, c.expected) << c.type << " " << c.text;
    }
    // In thousands: 400 kronor show "0", not the zero text.
    AmountUnitState().reportCode = 1;
    std::string text = "400";
    FormatAmountText(text, false);
    EXPECT_EQ(text, "0");
    text = "1500";
    // 1500 / 1000 keeps its decimal here, where the formatting of plain amounts rounds to a whole
    // thousand.
    FormatAmountPerShareText(text, false);
    EXPECT_EQ(text, "1,5");
}

TEST_F(TableValues, ColumnNumbersByColumnType)
{
    struct Case
    {
        int type;
        const char* text;
        bool localeSign;
        std::string expected;
    };
    // Text that is no number becomes "0" here, while an empty text stays empty. Without the locale
    // sign the decimal sign is a point, in the input as in the result.
    const Case cases[] = {
        {RepType::kAmount, "1234,5", true, "1" + kSp + "235"},
        {RepType::kNumber1, "2.25", false, "2.3"},
        {RepType::kNumber1, "51", true, "51,0"},
        {RepType::kNumber2, "7", true, "7,00"},
        {RepType::kNumber, "0,500", true, "0,5"},
        {RepType::kNumber, "ord", true, "0"},
        {RepType::kNumber, "", true, ""},
    };
    for (const Case& c : cases)
    {
        auto table = Column(c.type, {});
        EXPECT_EQ(FormatColumnNumber(*table, c.text, 1, c.localeSign), c.expected) << c.type << " " << c.text;
    }
    auto table = Column(RepType::kAmount, {"1500"});
    std::string text = "1500";
    AmountUnitState().reportCode = 1;
    // The column type is kAmount, which would round to whole thousands. The element name marks an
    // amount per share, so the decimal is kept.
    FormatCellValue(*table, "SpecifikationForslagUtdelningAktieslagTuple#ForslagUtdelningBeloppAktie", text, 1, 0,
                    false);
    EXPECT_EQ(text, "1,5");
}

TEST_F(TableValues, SumMarkers)
{
    // #SUM# below a #DELSUM# leaves the sub-total out; a second #DELSUM#
    // sums only the rows after the first.
    auto table = Column(RepType::kNumber0, {"10", "20", "#DELSUM#", "5", "6", "#DELSUM#", "#SUM#"});
    CalculateValues(*table, fields, true);
    // The final sum is 10 + 20 + 5 + 6 = 41; counting the sub-totals 30 and 11 as well would
    // double it to 82.
    EXPECT_EQ(Values(*table), (std::vector<std::string>{"10", "20", "30", "5", "6", "11", "41"}));

    // A new-sum row starts a block: a #SUM# on it sums an empty range.
    auto block = Column(RepType::kNumber0, {"10", "#SUM#", "3", "#SUM#"});
    block->GetRow(1)->m_newSum = 1;
    CalculateValues(*block, fields, true);
    // The sum over no rows is empty and not "0". The last sum starts after the new-sum row and
    // gives 3, leaving out the 10 above it.
    EXPECT_EQ(Values(*block), (std::vector<std::string>{"10", "", "3", "3"}));
}

TEST_F(TableValues, RowsLeftOutOfSumsStayInRowSums)
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", RepType::kText, 1000, "");
    for (int i = 0; i < 3; ++i)
        table->AddColumn("", RepType::kNumber0, 1000, "");
    const std::vector<std::vector<std::string>> rows = {
        {"a", "1", "2", "#RADSUM#"}, {"b", "4", "8", "#RADSUM#"}, {"Summa", "#SUM#", "#SUM#", "#SUM#"}};
    for (size_t j = 0; j < rows.size(); ++j)
    {
        table->AddRow();
        for (int i = 0; i < 4; ++i)
            table->SetCellText(i, static_cast<int>(j), rows[j][i]);
    }
    // Row b drops out of the column sums, which give 1 instead of 1 + 4, but its own row sum is
    // still 4 + 8 = 12.
    table->GetRow(1)->m_notInSum = 1;
    CalculateValues(*table, fields, true);
    EXPECT_EQ(table->GetCellValue(3, 0), "3");
    EXPECT_EQ(table->GetCellValue(3, 1), "12");
    EXPECT_EQ(table->GetCellValue(1, 2), "1");
    // A row-sum cell counts with its row's sum in the column sum.
    EXPECT_EQ(table->GetCellValue(3, 2), "3");
}

TEST_F(TableValues, RoundingDifferenceGoesToOneCell)
{
    // Stays in force for all the blocks below, so each 1400 shows as 1 and the exact sum is 4,2.
    AmountUnitState().reportCode = 1;
    {
        // 3 x 1 400 kr in thousands: 1 + 1 + 1 shown, exact 4,2 rounds to 4;
        // the lowest non-zero cell above takes the difference.
        auto table = Column(RepType::kAmount, {"1400", "1400", "1400", "#SUM#"});
        CalculateValues(*table, fields, true);
        // The shown cells add up to 3 and the sum to 4, so the missing 1 goes to the third cell.
        EXPECT_EQ(Values(*table), (std::vector<std::string>{"1", "1", "2", "4"}));
    }
    {
        // A cell marked for the difference takes it.
        auto table = Column(RepType::kAmount, {"1400", "1400", "1400", "#SUM#"});
        // The mark outranks position: the first cell becomes 2 and the lowest one stays 1.
        table->GetCell(1, 0)->roundingCell = 1;
        CalculateValues(*table, fields, true);
        EXPECT_EQ(Values(*table), (std::vector<std::string>{"2", "1", "1", "4"}));
    }
    {
        // Opening balances of a digital K3 report take no difference: the sum
        // shows the sum of the shown values.
        closing.SetRegime(3, true, 31);
        auto table = Column(RepType::kAmount, {"1400", "1400", "1400", "#SUM#"});
        for (int j = 0; j < 3; ++j)
            table->SetCellText(0, j, "Ingående värde " + std::to_string(j));
        // The labels have replaced "Rad 0" and so on by now; they are what makes these rows
        // opening balances.
        CalculateValues(*table, fields, true);
        EXPECT_EQ(Values(*table), (std::vector<std::string>{"1", "1", "1", "3"}));
        // The regime is cleared so that the next block depends on the heading alone.
        closing.SetRegime(0);
    }
    {
        // No difference is placed under the appropriation of profits.
        ProcessedHeadingDocId() = "medeldisponeraabstract";
        auto table = Column(RepType::kAmount, {"1400", "1400", "1400", "#SUM#"});
        CalculateValues(*table, fields, true);
        EXPECT_EQ(Values(*table), (std::vector<std::string>{"1", "1", "1", "3"}));
    }
}

TEST_F(TableValues, FieldsAndLanguage)
{
    fields.AddExtraField("Belopp", "2500");
    auto table = Column(RepType::kAmount, {"#Belopp#", "Text"});
    table->SetColumnType(1, RepType::kAmount);
    table->SetCellTextEnglish(1, 1, "English");
    // With false as the last argument a cell's English text is used where it has one. The first
    // row has none, so its ordinary text is read and the field in it replaced by 2500.
    CalculateValues(*table, fields, false);
    EXPECT_EQ(table->GetCellValue(1, 0), "2" + kSp + "500");
    EXPECT_EQ(table->GetCellValue(1, 1), "English");
}

TEST_F(TableValues, NoteTotalsOfDigitalReports)
{
    closing.SetRegime(3, true, 31);
    StartNoteSums("NotObeskattadeReserverPeriodiseringsfonder", 2);
    auto table = Column(RepType::kAmount, {"100", "50", "#SUM#"}, "Aktuellt");
    table->GetRow(0)->m_elementName = "AckumuleradeOveravskrivningar";
    table->GetRow(1)->m_elementName = "Ersattningsfonder";
    table->GetRow(2)->m_elementName = "ObeskattadeReserver";
    CalculateValues(*table, fields, true);
    // With a note under way and element names on the rows, the total is still the plain sum of the
    // rows above it.
    EXPECT_EQ(Values(*table), (std::vector<std::string>{"100", "50", "150"}));
    // The cell text is never changed.
    EXPECT_EQ(table->GetCellText(1, 2), "#SUM#");
}

// Calls back into the formula functions with the very text they are working on, as a formula that
// refers to itself would, and keeps what the nested call returned.
class CCyclicEvaluator : public CFieldFormulaEvaluator
{
public:
    explicit CCyclicEvaluator(CReportCtrl& ctrl) : m_ctrl(ctrl) {}
    bool EvaluateInPlace(std::string& text, CArFieldMan& fields) override
    {
        // Only this one text nests. If the nested call got back here with it, the two would call
        // each other without end.
        if (text == "#Själv#")
            inner = EvaluateFormulaText(m_ctrl, text);
        return CFieldFormulaEvaluator::EvaluateInPlace(text, fields);
    }
    std::vector<std::string> TracedAccounts(const std::string& text, CArFieldMan&) override
    {
        if (text == "#Själv#")
            innerUses = FormulaUsesAccountTexts(m_ctrl, text, {"1930"}) ? 1 : 0;
        // The same two accounts whatever the text, so the checks with "x" below depend only on the
        // accounts asked for.
        return {"1930", "2440"};
    }
    CReportCtrl& m_ctrl;
    // Start values that no nested call is expected to return, so the test can tell that the call
    // took place.
    std::string inner = "unset";
    int innerUses = -1;
};

TEST_F(TableValues, FormulaThatLeadsBackToItselfIsReported)
{
    CTestLocations where;
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown(&boxes);
    CReportCtrl ctrl(&where);
    CCyclicEvaluator evaluator(ctrl);
    // The evaluator is local, so the earlier one is kept and put back at the end.
    IReportFormulaEvaluator* previous = SetReportFormulaEvaluator(&evaluator);
    EXPECT_EQ(EvaluateFormulaText(ctrl, "1234,50 "), "1" + kSp + "234,5");
    EXPECT_TRUE(boxes.texts.empty());
    EvaluateFormulaText(ctrl, "#Själv#");
    // The nested evaluation gives an empty text, and the message is shown once control is back
    // here.
    EXPECT_EQ(evaluator.inner, "");
    EXPECT_TRUE(boxes.Showed("hänvisar till sig själv"));
    // Cleared so that the next message check can't be met by the message from the evaluation
    // above.
    boxes.texts.clear();
    // The outer call still finds 2440 among the traced accounts; only the nested one is cut short
    // and answers no.
    EXPECT_TRUE(FormulaUsesAccountTexts(ctrl, "#Själv#", {"2440"}));
    EXPECT_EQ(evaluator.innerUses, 0);
    EXPECT_TRUE(boxes.Showed("hänvisar till sig själv"));
    EXPECT_TRUE(FormulaUsesAccountNumbers(ctrl, "x", {1930}));
    EXPECT_FALSE(FormulaUsesAccountNumbers(ctrl, "x", {1910}));
    // A blank formula uses no accounts, even though this evaluator would name 1930 for it.
    EXPECT_FALSE(FormulaUsesAccountNumbers(ctrl, "  ", {1930}));
    SetReportFormulaEvaluator(previous);
}
} // namespace
