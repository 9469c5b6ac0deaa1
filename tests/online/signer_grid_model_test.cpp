/*
 * Tests a grid model that joins two lists of signers into rows of three text columns and shrinks
 * to a single notice cell when both lists are empty. The first test fills the same model twice, so
 * it also shows that SetLists replaces the earlier rows instead of adding to them. The second puts
 * a scripted presenter in place of the message box; it answers the question and records what was
 * asked, so the button handling runs without a window.
 */
#include "online/signer_grid_model.h"

#include <gtest/gtest.h>

#include "tests/util/file/scripted_presenter.h"

namespace
{
TEST(SignerGridModel, BoardSignersComeFirstThenTheAuditors)
{
    CSignerGridModel grid;
    grid.SetLists({{"Anna Berg", "anna@exempel.se", ""}, {"Bo Ek", "bo@exempel.se", "Signerad"}},
                  {{"Cecilia Revisor", "cecilia@revision.se", "Väntar"}});
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_EQ(grid.GetCellText(0, 0), "Anna Berg");
    EXPECT_EQ(grid.GetCellText(1, 2), "Signerad");
    EXPECT_EQ(grid.GetCellText(2, 0), "Cecilia Revisor") << "the second list follows the first";
    EXPECT_EQ(grid.GetCellText(2, 1), "cecilia@revision.se");
    EXPECT_EQ(grid.GetCellText(3, 0), "") << "past the last row";
    // The shares must add up to exactly 100, so widening one column means narrowing another.
    EXPECT_EQ(grid.GetColumnPercent(0) + grid.GetColumnPercent(1) + grid.GetColumnPercent(2), 100);
    EXPECT_EQ(CSignerGridModel::GetColumnTitle(0), "Undertecknare");
    EXPECT_EQ(CSignerGridModel::GetColumnTitle(1), "E-postadress");
    EXPECT_EQ(CSignerGridModel::GetColumnTitle(2), "Status");
    EXPECT_EQ(CSignerGridModel::GetColumnTitle(3), "");

    // Only the second list: its persons start at row 0.
    grid.SetLists({}, {{"Dan", "dan@exempel.se", ""}});
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetCellText(0, 0), "Dan");
}

TEST(SignerGridModel, WithoutSignersOneCellSaysWhereToSetThemUp)
{
    CSignerGridModel grid;
    EXPECT_TRUE(grid.IsEmpty());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColCount(), 1);
    EXPECT_EQ(grid.GetColumnPercent(0), 100);
    EXPECT_EQ(grid.GetCellText(0, 0), "Inställning för underskrift finns under Grunduppgifter årsredovisning.");

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // Answers are used up in order. Button 2 opens the basic data, so the first call returns true;
    // button 1 is plain OK and makes the second return false.
    presenter.answers = {2, 1};
    EXPECT_TRUE(CSignerGridModel::AskOpenBasicData());
    EXPECT_FALSE(CSignerGridModel::AskOpenBasicData());
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Inställning för underskrifter finns under Grunduppgifter årsredovisning.");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&OK", "&Öppna Grunduppgifter årsredovisning"}));
}
} // namespace
