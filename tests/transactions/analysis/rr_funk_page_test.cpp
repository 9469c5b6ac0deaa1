/*
 * Drives CRRFunkPageModel, the logic behind a page for an income statement by function, without a
 * window. A fake statement stands in for the rows and amounts, and the fixture supplies the
 * context callbacks through which the model asks whether changes are allowed, reads and sets the
 * template choice, and reports a change. Edits go from the model to the statement, and the tests
 * read both ends: the statement's texts and counters, and the texts the model shows. The last test
 * covers the joining of Swedish and English texts, on which the row texts depend.
 */
#include "transactions/analysis/rr_funk_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "report/model/report_element.h"
#include "util/value/num_text.h"

namespace
{
// A statement of three rows: an account row, a manually entered row and a sum row.
class CFakeStatement : public IRRFunkStatement
{
public:
    // Column 0 is the row text and lives in text; cells is indexed by column number, so the
    // amounts begin at cells[1].
    struct CRow
    {
        std::string text;
        bool manual;
        std::string cells[8];
    };
    // The "^^" separates the Swedish text from the English one; a row without it has Swedish
    // alone.
    std::vector<CRow> rows = {{"Nettoomsättning^^Net sales", false, {}},
                              {"Kostnad för sålda varor", true, {}},
                              {"Bruttoresultat", false, {}}};
    int GetRowCount() const override { return static_cast<int>(rows.size()); }
    std::string GetRowText(int row, int column) const override
    {
        return column == 0 ? rows[static_cast<size_t>(row)].text : rows[static_cast<size_t>(row)].cells[column];
    }
    std::string GetColumnTitle(int column) const override { return column == 0 ? "Belopp i kr" : "Saldo"; }
    // A manual row takes its text and columns 1, 3 and 6. Other rows take the text alone, which
    // gives the model a cell to refuse before the statement is asked.
    bool IsCellEditable(int row, int column) const override
    {
        if (rows[static_cast<size_t>(row)].manual)
            return column == 0 || column == 1 || column == 3 || column == 6;
        return column == 0;
    }
    bool SetCellText(int row, int column, const std::string& text) override
    {
        // Column 3 is editable in a manual row, so this lets a test reach the case where the
        // statement itself turns down a value that the model let through.
        if (column == 3 && text == "fel")
            return false;
        (column == 0 ? rows[static_cast<size_t>(row)].text : rows[static_cast<size_t>(row)].cells[column]) = text;
        return true;
    }
    void GetRowTexts(int row, std::string& swedish, std::string& english) const override
    {
        SplitBilingualText(rows[static_cast<size_t>(row)].text, swedish, english);
    }
    void Recalculate() override { ++recalculated; }
    void GetDistributedTotals(CNum2& current, CNum2& previous) const override
    {
        current = distributed;
        previous = CNum2(0);
    }
    void GetAmountToDistribute(CNum2& current, CNum2& previous) const override
    {
        current = toDistribute;
        previous = CNum2(0);
    }
    void ResetToDefaultLayout() override { ++resets; }

    CNum2 toDistribute = CNum2(0);
    CNum2 distributed = CNum2(0);
    int recalculated = 0;
    int resets = 0;
};

class RRFunkPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separators are set here because the expected amounts, such as "-1 250,00", are
        // written with a decimal comma and a space between thousands.
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // The callbacks read the fixture's members when they are called, so a test can set locked
        // after the model has been built and the next call sees it.
        context.mayChange = [this] { return !locked; };
        context.newerTemplate = [this] { return newer; };
        context.setNewerTemplate = [this](bool on) { newer = on; };
        context.markChanged = [this] { ++changes; };
    }
    CFakeStatement statement;
    CRRFunkPageContext context;
    bool locked = false;
    bool newer = false;
    int changes = 0;
};

TEST_F(RRFunkPageTest, TheAmountLeftIsTheAmountToDistributeLessWhatIsDistributed)
{
    // Set before the model is built, so its first figures already include the amount; later
    // changes to the statement are followed by Refresh().
    statement.distributed = CNum2(1250);
    CRRFunkPageModel model(statement, context);
    // No balances on 7000-7899: 0,00 to distribute and minus the distributed total left.
    EXPECT_EQ(model.GetAmountText(CRRFunkPageModel::kToDistribute), "0,00");
    EXPECT_EQ(model.GetAmountText(CRRFunkPageModel::kLeft), "-1 250,00");
    statement.toDistribute = CNum2(48000);
    model.Refresh();
    // 48000 to distribute less the 1250 already distributed leaves 46750.
    EXPECT_EQ(model.GetAmountText(CRRFunkPageModel::kLeft), "46 750,00");
    // An invalid amount to distribute makes the remainder invalid as well, though the distributed
    // total is still good.
    statement.toDistribute.SetInvalid();
    model.Refresh();
    EXPECT_EQ(model.GetAmountText(CRRFunkPageModel::kToDistribute), "#");
    EXPECT_EQ(model.GetAmountText(CRRFunkPageModel::kLeft), "#");
}

TEST_F(RRFunkPageTest, TypedTextsKeepTheOtherLanguageAndALockedClosingTakesNothing)
{
    CRRFunkPageModel model(statement, context);
    // Typing in the text column replaces the Swedish half and leaves "Net sales" in place;
    // StoreTranslation() below replaces both halves.
    ASSERT_TRUE(model.StoreCellText(0, 0, "Intäkter"));
    EXPECT_EQ(statement.rows[0].text, "Intäkter^^Net sales");
    ASSERT_TRUE(model.StoreTranslation(0, "Intäkter", "Revenue"));
    EXPECT_EQ(statement.rows[0].text, "Intäkter^^Revenue");
    ASSERT_TRUE(model.StoreCellText(1, 3, "1250"));
    EXPECT_FALSE(model.StoreCellText(1, 3, "fel")) << "the row refuses it";
    EXPECT_FALSE(model.StoreCellText(0, 3, "1")) << "an account row takes its text only";
    // The three successful stores are counted: the text, the translation and the amount. The two
    // refused ones must not mark the closing as changed.
    EXPECT_EQ(changes, 3);
    locked = true;
    // This cell took an amount a moment ago, so it is the lock and not the row that makes it
    // read-only.
    EXPECT_TRUE(model.IsReadOnly(1, 3));
    EXPECT_FALSE(model.StoreCellText(1, 0, "Varukostnad"));
    EXPECT_EQ(statement.rows[1].text, "Kostnad för sålda varor");
}

TEST_F(RRFunkPageTest, SwitchingTheTemplateTwiceComesBack)
{
    CRRFunkPageModel model(statement, context);
    // The button names what a press would do, not the template in use: the older one is active at
    // the start, so it offers the update.
    EXPECT_EQ(model.GetTemplateButtonText(), "Uppdatera mall");
    ASSERT_TRUE(model.SwitchTemplate());
    EXPECT_EQ(model.GetTemplateButtonText(), "Byt till äldre mall");
    ASSERT_TRUE(model.SwitchTemplate());
    EXPECT_EQ(model.GetTemplateButtonText(), "Uppdatera mall");
    // Each switch restores the default layout once and marks one change. The refused switch below
    // leaves the reset count at 2.
    EXPECT_EQ(statement.resets, 2);
    EXPECT_EQ(changes, 2);
    locked = true;
    EXPECT_FALSE(model.SwitchTemplate());
    EXPECT_EQ(statement.resets, 2);
}

TEST(TextPairTest, JoinAndSplit)
{
    // Without an English text no separator is written, so a text in one language is stored as it
    // is.
    EXPECT_EQ(JoinTextPair("Kassa", ""), "Kassa");
    EXPECT_EQ(JoinTextPair("Kassa", "Cash"), "Kassa^^Cash");
    // The joined text splits back with the report's own split.
    std::string sv, en;
    SplitBilingualText(JoinTextPair("Kassa", "Cash"), sv, en);
    EXPECT_EQ(sv, "Kassa");
    EXPECT_EQ(en, "Cash");
    SplitBilingualText(JoinTextPair("Kassa", ""), sv, en);
    EXPECT_EQ(en, "");
}
}
