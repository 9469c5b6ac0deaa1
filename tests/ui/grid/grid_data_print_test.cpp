/*
 * Prints small text tables through PrintContents into a line-print engine, then plays page 1 back
 * on a fixed-metrics device, so the tests judge the texts drawn and their x positions. The fixture
 * begins the document before each test, and its Print helper attaches the engine to the data only
 * while the contents are printed.
 */
#include <gtest/gtest.h>

#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/ui/grid/grid_test_support.h"

namespace
{
class CCheckData : public CTableData
{
public:
    using CTableData::CTableData;
    int GetCellControl(int, int c) override { return c == 1 ? GRIDCTRL_CHECK : GRIDCTRL_EDIT; }
    int GetColumnShare(int c) override { return shares[c]; }
    int GetFillColumn() override { return fill; }
    bool PrintColumnTitles() override { return true; }
    std::vector<int> shares{30, 20, 50};
    int fill = -1;
};

class GridPrintTest : public ::testing::Test
{
protected:
    void SetUp() override { engine.BeginDocument(&dc); }

    std::vector<CFixedMetricsDC::CDrawn> Print(CPGridData& data)
    {
        data.SetEngine(&engine);
        data.PrintContents(0);
        data.SetEngine(nullptr);
        CFixedMetricsDC target;
        engine.PlayPage(target, 1, 0);
        return target.drawn;
    }

    CFixedMetricsDC dc;
    CLinePrint engine;
};
} // namespace

TEST_F(GridPrintTest, CheckCellsPrintAsCrossOrNothing)
{
    CCheckData data({"Namn", "Vald", "Not"}, {{"a", "1", "x"}, {"b", "0", "y"}, {"c", "ja", "z"}});
    std::vector<std::string> texts;
    for (const auto& d : Print(data))
        texts.push_back(d.text);
    // In the check column "1" is drawn as X and "0" as a single blank, while "ja", which is
    // neither, is drawn as it stands.
    EXPECT_EQ(texts, (std::vector<std::string>{"Namn", "Vald", "Not", "a", "X", "x", "b", " ", "y", "c", "ja", "z"}));
}

TEST_F(GridPrintTest, SharesAboveHundredStayInsideTheTextArea)
{
    CCheckData data({"A", "B", "C"}, {{"a", "b", "c"}});
    // The shares add up to 270, so plain addition would start the third column at 180, well beyond
    // the right edge at 100.
    data.shares = {90, 90, 90};
    data.fill = 2;
    const int right = engine.ColumnToX(100);
    for (const auto& d : Print(data))
        EXPECT_LE(d.x, right) << d.text << " at " << d.x << ", right edge " << right;
}
