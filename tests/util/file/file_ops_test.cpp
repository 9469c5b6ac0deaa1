/*
 * Exercises file and folder operations on real entries below a temporary root: path states, making
 * and removing trees, deleting by mask, repairing names, temporary folders and atomic saves.
 * Failures of the system calls are provoked with posix::CScopedFileFault, which makes a chosen
 * operation fail with a given errno while it is in scope. The working directory and the program
 * log are shared by the whole process, so the fixture puts both back after a test.
 */
#include "util/file/file_ops.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix_file.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/log_file.h"
#include "util/file/path.h"

namespace
{
class FileOpsTest : public CTempFolderTest
{
protected:
    // One test changes the working directory into a folder that it then deletes. Without the chdir
    // here, later tests in the same process would start from wherever it ended.
    void TearDown() override
    {
        if (!m_cwd.empty())
        {
            EXPECT_EQ(chdir(m_cwd.c_str()), 0);
        }
        ResetAppLog();
        CTempFolderTest::TearDown();
    }
    // Read when the fixture object is built, which is before the test body can call chdir.
    // Googletest builds a new fixture for each test.
    std::string m_cwd = GetCurrentFolder();
};

TEST_F(FileOpsTest, PathStates)
{
    WriteFile("f/a.txt", "x");
    EXPECT_EQ(GetPathState(Path("f")), kPathFolder);
    EXPECT_EQ(GetPathState(Path("f/a.txt")), kPathFile);
    EXPECT_EQ(GetPathState(Path("f/missing.txt")), kPathNotFound);
    EXPECT_EQ(GetPathState(Path("f/a.txt/x")), kPathError); // a file in the way
    // FileExists is true for a folder too, so it means that something has this name; FolderExists
    // is the narrower question.
    EXPECT_TRUE(FileExists(Path("f")));
    // The mask is taken as a literal name: f/a.txt would match it, yet the answer is false.
    EXPECT_FALSE(FileExists(Path("f/*.txt")));
    EXPECT_TRUE(FolderExists(Path("f/")));
    EXPECT_FALSE(FolderExists(Path("f/a.txt")));
}

TEST_F(FileOpsTest, CreateFolderTree)
{
    EXPECT_TRUE(CreateFolderTree(Path("a/b/c/")));
    EXPECT_TRUE(FolderExists(Path("a/b/c")));
    EXPECT_TRUE(CreateFolderTree(Path("a/b"))); // exists already
    EXPECT_FALSE(CreateFolderTree(""));
    WriteFile("file", "x");
    EXPECT_FALSE(CreateFolderTree(Path("file/sub")));
}

TEST_F(FileOpsTest, RemoveFolderTreeNeverFollowsLinks)
{
    WriteFile("keep/precious.txt", "x");
    WriteFile("tree/a.txt", "x");
    WriteFile("tree/sub/b.txt", "x");
    chmod(Path("tree/sub/b.txt").c_str(), 0444); // read-only files go too
    ASSERT_EQ(symlink(Path("keep").c_str(), Path("tree/sub/link").c_str()), 0);
    ASSERT_EQ(symlink(Path("keep/precious.txt").c_str(), Path("tree/filelink").c_str()), 0);
    EXPECT_TRUE(RemoveFolderTree(Path("tree")));
    EXPECT_FALSE(Exists(Path("tree")));
    EXPECT_TRUE(Exists(Path("keep/precious.txt")));
    // A missing tree counts as removed, while an empty path is refused.
    EXPECT_TRUE(RemoveFolderTree(Path("missing")));
    EXPECT_FALSE(RemoveFolderTree(""));

    // A link given as the tree itself is removed, not entered.
    ASSERT_EQ(symlink(Path("keep").c_str(), Path("alias").c_str()), 0);
    // With a trailing slash the system resolves the link and acts on the folder behind it, so the
    // slash has to go before the link itself can be removed.
    EXPECT_TRUE(RemoveFolderTree(Path("alias/")));
    EXPECT_FALSE(Exists(Path("alias")));
    EXPECT_TRUE(Exists(Path("keep/precious.txt")));
}

TEST_F(FileOpsTest, RemoveFolderTreeLeavesTheCurrentDirectory)
{
    WriteFile("parent/cwd/x.txt", "x");
    ASSERT_EQ(chdir(Path("parent/cwd").c_str()), 0);
    EXPECT_TRUE(RemoveFolderTree(Path("parent/cwd/")));
    EXPECT_FALSE(Exists(Path("parent/cwd")));
    // The process is moved to the parent when its own folder is removed; otherwise it would be
    // left in a folder that no longer exists.
    EXPECT_EQ(GetCurrentFolder() + "/", Path("parent/"));
}

TEST_F(FileOpsTest, EmptyTreeRemovals)
{
    WriteFile("t/deep/x/file.txt", "x");
    CreateFolderTree(Path("t/empty1/e"));
    EXPECT_FALSE(RemoveEmptyFolderTree(Path("t/deep")));
    EXPECT_TRUE(Exists(Path("t/deep/x/file.txt")));
    // False means that the top folder is still there, not that nothing was done: t/empty1 and its
    // subfolder are gone, and t/deep stays because of the file in it.
    EXPECT_FALSE(RemoveEmptyFolders(Path("t")));
    EXPECT_FALSE(Exists(Path("t/empty1")));
    EXPECT_TRUE(Exists(Path("t/deep/x/file.txt")));
    EXPECT_FALSE(FolderTreeHasNoFiles(Path("t")));
    CreateFolderTree(Path("u/v/w"));
    EXPECT_TRUE(FolderTreeHasNoFiles(Path("u")));
    // IsFolderEmpty looks at direct entries, so the subfolder v is enough to make u non-empty,
    // while FolderTreeHasNoFiles counts files at any depth and ignores folders.
    EXPECT_FALSE(IsFolderEmpty(Path("u")));
    EXPECT_TRUE(IsFolderEmpty(Path("u/v/w")));
    EXPECT_TRUE(RemoveEmptyFolders(Path("u")));
    EXPECT_FALSE(Exists(Path("u")));
}

TEST_F(FileOpsTest, DeleteFilesInFolderByMaskAndLogsFailures)
{
    WriteFile("d/a.pdf", "x");
    WriteFile("d/b.PDF", "x");
    WriteFile("d/c.txt", "x");
    WriteFile("d/sub/e.pdf", "x");
    chmod(Path("d/a.pdf").c_str(), 0444);
    EXPECT_TRUE(DeleteFilesInFolder(Path("d"), "*.pdf", false));
    EXPECT_FALSE(Exists(Path("d/a.pdf")));
    EXPECT_FALSE(Exists(Path("d/b.PDF")));
    EXPECT_TRUE(Exists(Path("d/c.txt")));
    EXPECT_TRUE(Exists(Path("d/sub/e.pdf")));
    EXPECT_TRUE(DeleteFilesInFolder(Path("d"), "*.pdf", true));
    EXPECT_FALSE(Exists(Path("d/sub/e.pdf")));
    EXPECT_FALSE(DeleteFilesInFolder(Path("nothing"), "*.pdf", false));

    WriteFile("d/f.pdf", "x");
    WriteFile("d/g.pdf", "x");
    {
        // The fault hits one unlink, and the loop must still go on to the other file. The result
        // is false although one deletion succeeded.
        posix::CScopedFileFault fault(posix::EFileOp::Unlink, EIO);
        EXPECT_FALSE(DeleteFilesInFolder(Path("d"), "*.pdf", false));
    }
    // One of the two went, the other is still there and named in the log.
    EXPECT_NE(Exists(Path("d/f.pdf")), Exists(Path("d/g.pdf")));
    const std::string left = Exists(Path("d/f.pdf")) ? Path("d/f.pdf") : Path("d/g.pdf");
    ResetAppLog();
    // EIO has the value 5, which is the number in the logged line.
    EXPECT_NE(ReadFile(GetAppLogPath()).find("Can't delete file '" + left + "', errorcode 5.\r\n"),
              std::string::npos);
}

TEST_F(FileOpsTest, DeleteFileNotifyRespectsReadOnly)
{
    const std::string path = WriteFile("ro.txt", "x");
    chmod(path.c_str(), 0444);
    // POSIX lets the owner of a folder unlink a read-only file in it, so this refusal has to come
    // from a test of the file's mode, not from unlink.
    EXPECT_FALSE(DeleteFileNotify(path, false));
    EXPECT_TRUE(Exists(path));
    EXPECT_TRUE(DeleteFileNotify(path, true));
    EXPECT_FALSE(Exists(path));
    EXPECT_TRUE(DeleteFileNotify(path, false)); // already gone
}

TEST(FileNameTest, ValidityAndRepair)
{
    EXPECT_FALSE(IsValidFileName(""));
    EXPECT_FALSE(IsValidFileName("name "));
    EXPECT_TRUE(IsValidFileName(" name"));
    EXPECT_FALSE(IsValidFileName("a|b"));
    EXPECT_FALSE(IsValidFileName(".."));
    EXPECT_TRUE(IsValidFileName("Bokslut 2024 åäö.tam"));
    EXPECT_EQ(GetIllegalFileNameChars().size(), 12u);

    EXPECT_EQ(MakeValidFileName(" a:b "), "a_b");
    EXPECT_EQ(MakeValidFileName(""), "_");
    EXPECT_EQ(MakeValidFileName("."), "_._");
    EXPECT_EQ(MakeValidFileName(".."), "_.._");
    // The limit is 255 bytes, not letters, which matters for names outside ASCII.
    EXPECT_EQ(MakeValidFileName(std::string(300, 'x')), std::string(255, 'x'));
    // 254 ASCII bytes and a two-byte letter: the letter would be split, so it goes.
    EXPECT_EQ(MakeValidFileName(std::string(254, 'x') + "å"), std::string(254, 'x'));
}

TEST_F(FileOpsTest, FindFreeNameAndTempFolders)
{
    CreateFolderTree(Path("w/~tmp1"));
    WriteFile("w/~tmp2", "x");
    // A folder holds number 1 and a file number 2; both count as taken, so the first free number
    // is 3.
    EXPECT_EQ(FindFreeName(Path("w"), "~tmp"), "~tmp3");
    EXPECT_EQ(FindFreeName(Path("none"), "~tmp"), "");

    const std::string first = CreateTempFolder(CTextOrId("work"), 718, true);
    const std::string second = CreateTempFolder(CTextOrId("work"), 718, true);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second); // never reused
    EXPECT_EQ(first.back(), '/');
    EXPECT_EQ(GetFileNamePart(first.substr(0, first.size() - 1)).substr(0, 4), "work");
    struct stat info{};
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(CreateTempFolder(CTextOrId("bad/name"), 718, true), "");
}

TEST_F(FileOpsTest, TmpDirectoryRemovesItsFolder)
{
    std::string path;
    {
        CTmpDirectory temp;
        path = temp.Create();
        ASSERT_FALSE(path.empty());
        // WriteFile takes a path relative to m_root, so the root is cut off the front. This relies
        // on the temporary folder being made below m_root.
        WriteFile(path.substr(m_root.size()) + "sub/file.txt", "x");
    }
    EXPECT_FALSE(Exists(path));
}

TEST_F(FileOpsTest, FileStatus)
{
    const std::string path = WriteFile("s.txt", "12345");
    CPFileStatus status;
    ASSERT_TRUE(GetFileStatus(path, status));
    EXPECT_EQ(status.size, 5u);
    EXPECT_EQ(status.fullPath, path);
    EXPECT_GE(status.modificationTime.GetDate().GetYear(), 2020);
    // The status still holds the values of s.txt here; a failed call must clear them, so that size
    // goes from 5 to 0.
    EXPECT_FALSE(GetFileStatus(Path("missing"), status));
    EXPECT_EQ(status.size, 0u);
    EXPECT_EQ(status.fullPath, "");
}

TEST_F(FileOpsTest, AtomicWriteKeepsTheOldFileOnFailure)
{
    const std::string path = WriteFile("save.dat", "old");
    // Each round breaks a different step of the save. The new content may take the target's name
    // only in the rename, so a failure in any of the four leaves "old" readable.
    for (posix::EFileOp op : {posix::EFileOp::Write, posix::EFileOp::Fsync, posix::EFileOp::Close,
                              posix::EFileOp::Rename})
    {
        posix::CScopedFileFault fault(op, EIO);
        int error = 0;
        EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
        EXPECT_EQ(error, EIO);
        EXPECT_EQ(ReadFile(path), "old");
    }
    // No temporary file is left behind.
    EXPECT_TRUE(IsFolderEmpty(Path("")) == false);
    // Four failed saves have run by now. Apart from the folder "tmp", only save.dat may remain, so
    // a leftover temporary file would raise the count above 1.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_root))
        entries += entry.path().filename() != "tmp" ? 1 : 0;
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
}
} // namespace
