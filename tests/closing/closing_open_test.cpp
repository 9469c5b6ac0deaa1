#include "closing/closing_open.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "closing/closing_folder.h"
#include "tests/closing/closing_test_support.h"
#include "tests/closing/old_file_builder.h"
#include "util/file/path.h"

namespace
{
// True when another process could take the folder's lock now.
bool OtherProcessCanLock(const std::string& folder)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        CBokfData other;
        other.Environment().closingFolder = folder;
        other.Environment().automationServer = true;
        _exit(other.LockFolder() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class CCheckingBackup : public IConversionBackup
{
public:
    bool BackupBeforeConvert(const std::string& folder, int version) override
    {
        calledFor = version;
        lockedDuringBackup = !OtherProcessCanLock(folder);
        return succeed;
    }
    int calledFor = -1;
    bool lockedDuringBackup = false;
    bool succeed = true;
};

class ClosingOpenTest : public ::testing::Test
{
protected:
    ClosingOpenTest()
    {
        m_closingFolder = MakeFolderPath(MakeFolderPath(m_tmp.Create(), "5566778899"), "Bokslut 2024");
        CreateFolderTree(m_closingFolder + "bin/");
        m_request.closingFolder = m_closingFolder;
        m_request.interactive = false;
        m_request.allowOtherMode = true;
        m_request.backup = &m_backup;
    }
    void PutRecordFile(const std::string& bytes) { WriteFileAtomically(m_closingFolder + "bin/BlkData.bin", bytes); }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_closingFolder;
    CCheckingBackup m_backup;
    CClosingOpenRequest m_request;
    CBokfData m_closing;
};

TEST_F(ClosingOpenTest, ASavedClosingOpensUnderItsFoldersNameAndStaysLocked)
{
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.SetOpen(true);
    saved.m_closingName = "Annat namn";
    saved.m_shareText = "2000 aktier";
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));

    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_TRUE(m_closing.IsOpen());
    EXPECT_EQ(m_closing.m_closingName.Text(), "Bokslut 2024");
    EXPECT_EQ(m_closing.m_shareText, "2000 aktier");
    EXPECT_EQ(m_backup.calledFor, -1); // a current closing needs no backup
    EXPECT_TRUE(m_closing.IsLockHeld());
    EXPECT_FALSE(OtherProcessCanLock(m_closingFolder));
}

TEST_F(ClosingOpenTest, SideFilesAreReadWithTheRecordFile)
{
    CTestSideFile savedKeys("fn.bin");
    savedKeys.content = "fördelningsnycklar";
    CBokfData saved;
    saved.Environment().closingFolder = m_closingFolder;
    saved.Hooks().sideFiles[0] = &savedKeys;
    saved.SetOpen(true);
    ASSERT_TRUE(saved.Save(CStandardGetBin(m_closingFolder)));

    CTestSideFile keys("fn.bin");
    m_closing.Hooks().sideFiles[0] = &keys;
    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_EQ(keys.loaded, "fördelningsnycklar");

    // A side file that cannot be read fails the open.
    CTestSideFile missing("Kb.bin");
    missing.failMissing = true;
    m_closing.Hooks().sideFiles[1] = &missing;
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    EXPECT_FALSE(m_closing.IsOpen());
}

TEST_F(ClosingOpenTest, AnOlderClosingIsBackedUpUnderTheLock)
{
    PutRecordFile(COldFileBuilder(200).Text(29, "A").Text(32, "BE").Build());
    ASSERT_EQ(OpenClosingFolder(m_closing, m_request), kReadOk);
    EXPECT_EQ(m_backup.calledFor, 200);
    EXPECT_TRUE(m_backup.lockedDuringBackup);

    // Without its backup the closing is not converted, and the folder is free.
    m_backup.succeed = false;
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadStopped);
    EXPECT_FALSE(m_closing.IsOpen());
    EXPECT_FALSE(m_closing.IsLockHeld());
    EXPECT_TRUE(OtherProcessCanLock(m_closingFolder));
}

TEST_F(ClosingOpenTest, FailuresOpenNothingAndReleaseTheFolder)
{
    // No record file.
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    EXPECT_TRUE(m_presenter.Saw("Kan inte öppna '" + m_closingFolder + "bin/BlkData.bin'."));
    EXPECT_FALSE(m_closing.IsLockHeld());

    // A damaged one.
    m_presenter.texts.clear();
    const std::string bytes = COldFileBuilder(280).Text(29, "A").Text(32, "BE").Build();
    PutRecordFile(bytes.substr(0, bytes.size() - 3));
    EXPECT_EQ(OpenClosingFolder(m_closing, m_request), kReadFailed);
    // Told once, by the reader, with the file named.
    ASSERT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_TRUE(m_presenter.Saw("är skadad eller ofullständig"));
    EXPECT_TRUE(m_presenter.Saw(m_closingFolder + "bin/BlkData.bin"));
    EXPECT_FALSE(m_closing.IsOpen());
    EXPECT_FALSE(m_closing.IsLockHeld());

    // One locked by another holder.
    CBokfData holder;
    holder.Environment().closingFolder = m_closingFolder;
    ASSERT_TRUE(holder.LockFolder());
    m_presenter.texts.clear();
    PutRecordFile(bytes);
    CBokfData second;
    EXPECT_EQ(OpenClosingFolder(second, m_request), kReadStopped);
    EXPECT_TRUE(m_presenter.Saw("Eventuellt används filerna redan av en annan användare."));
}
}
