// What a closing copied from the year before drops before it becomes the
// next year's closing.

#include <gtest/gtest.h>

#include <string>

#include "closing/bokf_data.h"
#include "closing/function_statement.h"
#include "closing/new_year.h"

namespace
{
// Counts the Clear calls, so a test can tell one clearing from none or from two. Save and Load
// just report success.
class CCountingRecord : public IClosingRecord
{
public:
    void Clear() override { ++cleared; }
    bool Save(CPCacheFile&) override { return true; }
    bool Load(CPCacheFile&) override { return true; }
    int cleared = 0;
};

// A side file known only by the name given at construction. Its count shows whether ClearSideFile
// reached this object or another one.
class CCountingSideFile : public IClosingSideFile
{
public:
    explicit CCountingSideFile(std::string name) : m_name(std::move(name)) {}
    std::string GetFileName() const override { return m_name; }
    void Clear() override { ++cleared; }
    bool Write(CPCacheFile&) override { return true; }
    bool Load(const std::string&, int) override { return true; }
    int cleared = 0;

private:
    std::string m_name;
};
} // namespace

// Every lock and every stamp goes, the ones the closing's own reset keeps
// (F90, F95, F96) too, with the submission texts and both signing records.
TEST(NewYearRecords, LocksStampsAndSigningRecordsAreCleared)
{
    CBokfData closing;
    CCountingRecord first, second;
    closing.Hooks().signing[0] = &first;
    closing.Hooks().signing[1] = &second;
    closing.m_closingLocked = 1;
    closing.m_reportLocked = 1;
    closing.m_oldLockUser = "Anna";
    for (CDString& stamp : closing.m_stamps)
        stamp = "2024-03-01 Anna";
    // Filled beforehand, so that the check after the call cannot pass on a text that was empty
    // from the start.
    closing.m_digitalIds[2] = "SIGN-7";
    closing.m_digitalText = "Inlämnad";
    closing.m_closingName = "2024";

    ClearRecordsForNewYear(closing);

    EXPECT_EQ(closing.m_closingLocked.GetValue(), 0);
    EXPECT_EQ(closing.m_reportLocked.GetValue(), 0);
    EXPECT_TRUE(static_cast<const std::string&>(closing.m_oldLockUser).empty());
    for (int i = 0; i < CBokfData::kStampCount; ++i)
        EXPECT_TRUE(static_cast<const std::string&>(closing.m_stamps[i]).empty()) << i;
    EXPECT_TRUE(closing.m_digitalIds[2].empty());
    EXPECT_TRUE(static_cast<const std::string&>(closing.m_digitalText).empty());
    // Exactly one call for each record: one that is skipped or cleared twice fails here.
    EXPECT_EQ(first.cleared, 1);
    EXPECT_EQ(second.cleared, 1);
    EXPECT_TRUE(closing.IsModified());
    // What the year does not own stays.
    EXPECT_EQ(static_cast<const std::string&>(closing.m_closingName), "2024");
}

TEST(NewYearRecords, KeyValuesMoveOneYearBack)
{
    // Row 0 goes in with 500 for this year and 400 for the last. The move puts 500 in the previous
    // column, drops the 400 and empties the current column, while the flag and the intervals stay
    // with the row.
    CFunctionStatementTable table;
    table.Row(0).current = CNum2(500);
    table.Row(0).previous = CNum2(400);
    table.Row(0).flag = true;
    table.Row(0).intervals = "3000-3799";
    table.Row(23).previous = CNum2(7); // no amount this year: last year's becomes empty
    MoveFunctionStatementYearBack(table);
    EXPECT_EQ(table.Row(0).previous, CNum2(500));
    EXPECT_TRUE(table.Row(0).current.IsEmpty());
    EXPECT_TRUE(table.Row(0).flag);
    EXPECT_EQ(table.Row(0).intervals, "3000-3799");
    // Row 23 had no amount to move, yet the 7 must still give way, or it would stand as an amount
    // two years old.
    EXPECT_FALSE(table.Row(23).previous == CNum2(7));
    EXPECT_TRUE(table.Row(23).current.IsEmpty());
}

TEST(NewYearRecords, OnlyTheNamedSideFileIsCleared)
{
    CBokfData closing;
    CCountingSideFile control("Kb.bin"), templates("Br.bin");
    // The wanted file sits in the second slot, so a lookup that took the first one without
    // comparing names would clear the wrong object.
    closing.Hooks().sideFiles[0] = &templates;
    closing.Hooks().sideFiles[1] = &control;
    EXPECT_TRUE(ClearSideFile(closing, "Kb.bin"));
    EXPECT_EQ(control.cleared, 1);
    EXPECT_EQ(templates.cleared, 0);
    // No slot holds this name, and the result tells the caller so.
    EXPECT_FALSE(ClearSideFile(closing, "Saknas.bin"));
}
