/*
 * Tests the grid model that shows one empty row after the real ones and guards its stores.
 * StoreCellText checks the report lock, passes the text on to StoreArCell and reports a
 * modification only when that accepts it. The lock and the edit permission are shared state
 * outside the model.
 */
#include "ui/grid/ar_grid_model.h"

#include <gtest/gtest.h>

#include "tests/ui/grid/grid_test_support.h"

namespace
{
class CNotes : public CArGridModel
{
public:
    int GetArRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return 2; }
    void GetArCellText(std::string& out, int r, int c) override
    {
        out = r < GetArRowCount() ? rows[r][c] : std::string();
    }
    bool StoreArCell(int r, int c, const std::string& text) override
    {
        // Tries to store in another model while this store is still running, and keeps the answer
        // for the test.
        if (nested)
        {
            nestedAnswer = nested->StoreCellText(0, 0, "inre");
        }
        if (text == "nej")
            return false;
        // The row after the last one is the extra row; storing there first appends a real row, so
        // that the assignment below has a place to write.
        if (r == GetArRowCount())
            rows.push_back({"", ""});
        rows[r][c] = text;
        return true;
    }
    std::vector<std::vector<std::string>> rows{{"Not 1", "Redovisningsprinciper"}, {"Not 2", "Anställda"}};
    CNotes* nested = nullptr;
    bool nestedAnswer = true;
};
} // namespace

TEST(ArGridModel, ExtraRowAppendsAndModifiedOnlyAfterAcceptedStores)
{
    CNotes notes;
    int modified = 0;
    notes.m_setModified = [&](bool) { ++modified; };
    // Two notes and the extra row.
    EXPECT_EQ(notes.GetRowCount(), 3);
    std::string text;
    notes.GetCellText(text, 2, 0);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(notes.StoreCellText(2, 0, "Not 3"));
    EXPECT_EQ(notes.GetRowCount(), 4);
    EXPECT_EQ(modified, 1);
    EXPECT_FALSE(notes.StoreCellText(0, 1, "nej"));
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(notes.rows[0][1], "Redovisningsprinciper");
}

TEST(ArGridModel, LockedReportAndNestedStoresAreRefused)
{
    CNotes notes, other;
    GetReportEditState().reportLocked = true;
    EXPECT_TRUE(notes.IsCellReadOnly(0, 0));
    EXPECT_EQ(StoreThroughData(notes, &notes, 0, 1, "x"), EStoreResult::ReadOnly);
    EXPECT_FALSE(notes.StoreCellText(0, 1, "x")); // the direct path checks the lock too
    // The state is shared by all models, so each setting is put back before the next step and for
    // later tests.
    GetReportEditState().reportLocked = false;
    GetReportEditState().mayEdit = false;
    EXPECT_TRUE(notes.IsCellReadOnly(0, 0));
    GetReportEditState().mayEdit = true;

    notes.nested = &other;
    EXPECT_TRUE(notes.StoreCellText(0, 1, "Ändrad"));
    // The inner store is refused although it goes to a different object, so the guard against
    // nested stores is not kept per model.
    EXPECT_FALSE(notes.nestedAnswer);
    EXPECT_EQ(other.rows[0][0], "Not 1");
}
