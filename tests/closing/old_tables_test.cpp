/*
 * Checks how old dBase tables in a closing's folder are read, handed to their owner and deleted.
 * The fixture puts one account table and its memo file in a temporary folder, and ReadOldTables
 * passes what it reads to an owner that records the calls. The cases run in one test share that
 * owner, so its load count carries over from step to step.
 */
#include "closing/old_tables.h"

#include <gtest/gtest.h>

#include "tests/closing/closing_test_support.h"
#include "util/file/file_ops.h"

namespace
{
std::string Fixture(const char* name)
{
    return FileBytes(std::string(TAMRELL_TEST_DATA_DIR) + "/dbf/" + name);
}

class CAccountTables : public IOldTableOwner
{
public:
    // The limit itself is excluded: a file of version 74 is loaded, one of version 75 is not.
    int GetOlderThan() const override { return 75; }
    std::vector<std::string> GetTableNames() const override { return {"KONTO.DBF", "VERRAD.DBF"}; }
    bool LoadOldTables(const std::map<std::string, COldTable>& tables) override
    {
        ++loads;
        received = tables;
        return accept;
    }
    int loads = 0;
    bool accept = true;
    std::map<std::string, COldTable> received;
};

class OldTablesTest : public ::testing::Test
{
protected:
    OldTablesTest() : m_folder(m_tmp.Create())
    {
        // Tables copied from other systems may carry lower-case names.
        WriteFileAtomically(m_folder + "konto.dbf", Fixture("konto.dbf"));
        // The memo file's name differs from the table's in case, and its texts must still be
        // found.
        WriteFileAtomically(m_folder + "Konto.dbt", Fixture("konto.dbt"));
    }
    CRecordingPresenter m_presenter;
    // Declared after the presenter it points to, so it is destroyed first.
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_folder;
    CAccountTables m_owner;
};

TEST_F(OldTablesTest, OwnersGetTheLiveRecordsWithTheirMemoTexts)
{
    ASSERT_TRUE(ReadOldTables(m_folder, 74, {&m_owner}));
    ASSERT_EQ(m_owner.loads, 1);
    const COldTable& accounts = m_owner.received.at("KONTO.DBF");
    ASSERT_EQ(accounts.records.size(), 3u);
    EXPECT_EQ(accounts.records[0].at("KONTO"), "1910");
    EXPECT_EQ(accounts.records[0].at("NAMN"), "Kassa");
    EXPECT_FALSE(accounts.records[0].at("NOTERING").empty());
    EXPECT_EQ(accounts.records[1].at("KONTO"), "2440");
    EXPECT_TRUE(m_owner.received.at("VERRAD.DBF").records.empty()); // missing: empty
    EXPECT_TRUE(m_presenter.texts.empty());
}

TEST_F(OldTablesTest, NewerFilesAndRefusalsAndDamage)
{
    // Having nothing to load counts as success.
    ASSERT_TRUE(ReadOldTables(m_folder, 75, {&m_owner}));
    EXPECT_EQ(m_owner.loads, 0);

    m_owner.accept = false;
    EXPECT_FALSE(ReadOldTables(m_folder, 10, {&m_owner}));

    m_owner.accept = true;
    // Twenty bytes are fewer than the 32 that a dBase header begins with.
    WriteFileAtomically(m_folder + "konto.dbf", Fixture("konto.dbf").substr(0, 20));
    EXPECT_FALSE(ReadOldTables(m_folder, 10, {&m_owner}));
    // The one load is the refused call above.
    EXPECT_EQ(m_owner.loads, 1); // the owner never sees a damaged table
    EXPECT_TRUE(m_presenter.Saw("konto.dbf"));
}

TEST_F(OldTablesTest, DeletingTakesOnlyTheOldTableFiles)
{
    WriteFileAtomically(m_folder + "VERIF.MDX", "x");
    WriteFileAtomically(m_folder + "TrLock.dat", "");
    EXPECT_TRUE(DeleteOldTableFiles(m_folder));
    EXPECT_FALSE(FileExists(m_folder + "konto.dbf"));
    EXPECT_FALSE(FileExists(m_folder + "VERIF.MDX"));
    EXPECT_TRUE(FileExists(m_folder + "TrLock.dat"));
}
} // namespace
