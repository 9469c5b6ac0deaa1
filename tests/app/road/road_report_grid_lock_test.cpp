// The report grids of the running program follow the open closing: while
// its annual report is locked, or the closing may not be edited, every cell
// of a report grid is read-only and takes no text; unlocked it takes one.
#include <gtest/gtest.h>

#include <string>

#include "closing/bokf_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "ui/grid/ar_grid_model.h"

namespace
{
// A report grid's table of one cell.
class COneCellTable : public CArGridModel
{
public:
    int GetColCount() override { return 1; }
    int GetArRowCount() override { return 1; }
    void GetArCellText(std::string& out, int, int) override { out = m_text; }
    bool StoreArCell(int, int, const std::string& text) override
    {
        m_text = text;
        return true;
    }
    std::string m_text;
};

class RoadReportGridLockTest : public CRoadProgramTest
{
};
} // namespace

TEST_F(RoadReportGridLockTest, ReportGridCellsAreReadOnlyWhileTheReportIsLockedOrTheClosingReadOnly)
{
    ASSERT_NE(Start(), nullptr);
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    closing.m_closingLocked = 0;
    closing.m_reportLocked = 0;
    COneCellTable table;
    EXPECT_FALSE(table.IsCellReadOnly(0, 0));
    EXPECT_TRUE(table.StoreCellText(0, 0, "före"));

    const struct
    {
        const char* name;
        int reportLocked;
        int closingLocked;
        bool writeAccess;
    } cases[] = {{"report locked", 1, 0, true}, {"closing locked", 1, 1, true}, {"read-only start", 0, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        closing.m_reportLocked = c.reportLocked;
        closing.m_closingLocked = c.closingLocked;
        closing.m_writeAccess = c.writeAccess;
        EXPECT_TRUE(table.IsCellReadOnly(0, 0));
        EXPECT_FALSE(table.StoreCellText(0, 0, "under"));
        EXPECT_EQ(table.m_text, "före");
        EXPECT_EQ(GetReportEditState().reportLocked, c.reportLocked != 0 || !c.writeAccess);
        EXPECT_EQ(GetReportEditState().closingLocked, c.closingLocked != 0 || !c.writeAccess);
        closing.m_reportLocked = 0;
        closing.m_closingLocked = 0;
        closing.m_writeAccess = true;
        EXPECT_FALSE(table.IsCellReadOnly(0, 0));
    }
    EXPECT_TRUE(table.StoreCellText(0, 0, "efter"));
    EXPECT_EQ(table.m_text, "efter");
    closing.SetModified(false);
}
