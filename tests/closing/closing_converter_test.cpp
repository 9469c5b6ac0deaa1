/*
 * Exercises the conversion of an old table file from opening to clean-up. The fixture builds a
 * closing folder with a version 60 record file and a KONTO.DBF, and hooks a converter with one
 * table owner into the closing. Opening hands the rows to the owner and leaves the file on disk;
 * AfterSaved, called once Save has succeeded, deletes it. A failed open must leave AfterSaved with
 * nothing to delete.
 */
#include "closing/closing_converter.h"

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/old_tables.h"
#include "tests/closing/closing_test_support.h"
#include "tests/closing/old_file_builder.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
class CAccountsFromTables : public IOldTableOwner
{
public:
    // The fixture's record file is version 60, below this 75, and its table is expected to be
    // read.
    int GetOlderThan() const override { return 75; }
    std::vector<std::string> GetTableNames() const override { return {"KONTO.DBF"}; }
    bool LoadOldTables(const std::map<std::string, COldTable>& tables) override
    {
        // at() throws std::out_of_range if the table was not handed over, so its absence cannot
        // pass for an empty table.
        for (const auto& record : tables.at("KONTO.DBF").records)
            accounts.push_back(record.at("KONTO"));
        return true;
    }
    std::vector<std::string> accounts;
};

class ClosingConverterTest : public ::testing::Test
{
protected:
    ClosingConverterTest()
    {
        m_folder = MakeFolderPath(MakeFolderPath(m_tmp.Create(), "5566778899"), "Bokslut 1999");
        CreateFolderTree(m_folder + "bin/");
        WriteFileAtomically(m_folder + "bin/BlkData.bin", COldFileBuilder(60).Text(29, "A").Text(32, "BE").Build());
        WriteFileAtomically(m_folder + "KONTO.DBF",
                            FileBytes(std::string(TAMRELL_TEST_DATA_DIR) + "/dbf/konto.dbf"));
        m_converter.AddOldTableOwner(&m_owner);
        m_closing.Hooks().conversion = &m_converter;
        m_request.closingFolder = m_folder;
        m_request.interactive = false;
        m_request.allowOtherMode = true;
    }
    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_folder;
    CBokfData m_closing;
    // Constructed from m_closing, so it has to be declared after it.
    CClosingConverter m_converter{m_closing};
    CAccountsFromTables m_owner;
    CClosingOpenRequest m_request;
};

TEST_F(ClosingConverterTest, OldTablesAreReadOnOpeningAndDeletedOnlyAfterTheSave)
{
    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_EQ(m_owner.accounts, (std::vector<std::string>{"1910", "2440", "3001"}));
    EXPECT_TRUE(FileExists(m_folder + "KONTO.DBF")); // still the only copy
    EXPECT_TRUE(m_converter.HasOldTablesToDelete());

    ASSERT_TRUE(m_closing.Save(CStandardGetBin(m_folder)));
    EXPECT_TRUE(m_converter.AfterSaved());
    EXPECT_FALSE(FileExists(m_folder + "KONTO.DBF"));
    EXPECT_FALSE(m_converter.HasOldTablesToDelete());
}

TEST_F(ClosingConverterTest, ADamagedTableStopsTheOpen)
{
    // Replaces the readable table that the fixture put in place, so the record file is still good
    // and the table alone stops the open.
    WriteFileAtomically(m_folder + "KONTO.DBF", "trasig");
    EXPECT_NE(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_FALSE(m_closing.IsOpen());
    EXPECT_TRUE(FileExists(m_folder + "KONTO.DBF"));
    EXPECT_TRUE(m_converter.AfterSaved()); // nothing was read, nothing goes
    EXPECT_TRUE(FileExists(m_folder + "KONTO.DBF"));
}
} // namespace
