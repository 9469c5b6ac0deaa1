/*
 * Checks copying and moving of files and folder trees where new content first gets a temporary
 * name and takes the final one by a rename. The tests build small src and dst folders, run one
 * operation, often with an injected system error, and then look at both the content and the names
 * left in the folder. Together they hold the operations to one rule: a failure leaves the old
 * target, or the source of a move, as it was and no temporary file behind.
 */
#include "util/file/copy_via_temp.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include "platform/posix_file.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace
{
class CopyViaTempTest : public CTempFolderTest
{
protected:
    // Sorted because a directory iterator gives no fixed order. Subfolders are listed by name but
    // not entered.
    std::vector<std::string> Names(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The marker is recognised at the end in either case, and the final name loses it at both ends.
// The temporary path stays in the target's own folder, so the closing rename does not cross file
// systems.
TEST(CopyNameTest, TemporaryNames)
{
    EXPECT_TRUE(IsTempCopyName("x.txt~PTMP~"));
    EXPECT_TRUE(IsTempCopyName("x.txt~ptmp~"));
    EXPECT_FALSE(IsTempCopyName("x.txt"));
    EXPECT_EQ(FinalNameOfTempCopy("x.txt~PTMP~"), "x.txt");
    EXPECT_EQ(FinalNameOfTempCopy("~PTMP~x.txt~PTMP~"), "x.txt");
    EXPECT_EQ(TempCopyPath("/a/b.dat"), "/a/~PTMP~b.dat~PTMP~");
    EXPECT_EQ(TempCopyPath("b.dat"), "~PTMP~b.dat~PTMP~");
}

TEST_F(CopyViaTempTest, ReplacesAReadOnlyTargetAndKeepsTheTime)
{
    const std::string source = WriteFile("src/a.dat", "new content");
    const std::string target = WriteFile("dst/a.dat", "old");
    // A read-only file cannot normally be opened for writing, but a rename over it needs write
    // access to the folder alone.
    chmod(target.c_str(), 0444);
    // A time well in the past, for access and modification, so that a copy stamped with the
    // current time would be noticed.
    const struct timeval times[2] = {{1600000000, 0}, {1600000000, 0}};
    utimes(source.c_str(), times);
    EXPECT_EQ(CopyFileViaTemp(source, target, true), 0);
    EXPECT_EQ(ReadFile(target), "new content");
    struct stat info{};
    stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mtim.tv_sec, 1600000000);
    EXPECT_EQ(Names("dst"), (std::vector<std::string>{"a.dat"}));
}

TEST_F(CopyViaTempTest, MissingSourceLeavesTheTarget)
{
    const std::string target = WriteFile("dst/a.dat", "old");
    // 2 is ENOENT, the system's own error code passed on to the caller.
    EXPECT_EQ(CopyFileViaTemp(Path("src/none"), target, true), 2);
    EXPECT_EQ(ReadFile(target), "old");
}

TEST_F(CopyViaTempTest, AnyFailureKeepsTheOldTargetAndNoTemporaryFile)
{
    const std::string source = WriteFile("src/a.dat", "new content");
    const std::string target = WriteFile("dst/a.dat", "old");
    // Each step fails in turn. The target is still "old" after every round, so the next one starts
    // from the same state.
    for (posix::EFileOp op : {posix::EFileOp::Copy, posix::EFileOp::Write, posix::EFileOp::Fsync,
                              posix::EFileOp::Close, posix::EFileOp::Rename})
    {
        posix::CScopedFileFault fault(op, EIO);
        EXPECT_EQ(CopyFileViaTemp(source, target, true), EIO);
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_EQ(Names("dst"), (std::vector<std::string>{"a.dat"}));
    }
}

TEST_F(CopyViaTempTest, VerificationComparesContent)
{
    const std::string source = WriteFile("src/a.dat", "abcdef");
    const std::string target = WriteFile("dst/a.dat", "old");
    // The second read of the source (the comparison) fails: the copy cannot
    // be shown to be right, so it must not replace the target.
    posix::CScopedFileFault fault(posix::EFileOp::Read, EIO, 2);
    // The result is -1 and not EIO: a failed comparison is told apart from a failed copy.
    EXPECT_EQ(CopyFileViaTemp(source, target, true), -1);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Names("dst"), (std::vector<std::string>{"a.dat"}));
}

TEST_F(CopyViaTempTest, MoveDeletesTheSourceOnlyAfterSuccess)
{
    const std::string source = WriteFile("src/a.dat", "x");
    // Made by hand because no file is written to dst beforehand.
    std::filesystem::create_directories(Path("dst"));
    {
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EIO);
        // The block ends the fault, so the second move below runs with a working rename from the
        // same source.
        EXPECT_NE(MoveFileViaTemp(source, Path("dst/a.dat"), true), 0);
    }
    EXPECT_TRUE(Exists(source));
    EXPECT_EQ(MoveFileViaTemp(source, Path("dst/a.dat"), true), 0);
    EXPECT_FALSE(Exists(source));
    EXPECT_EQ(ReadFile(Path("dst/a.dat")), "x");
}

TEST_F(CopyViaTempTest, FolderTreeReplacesTheTarget)
{
    WriteFile("src/a.txt", "new a");
    WriteFile("src/sub/c.txt", "new c");
    WriteFile("dst/a.txt", "old a");
    WriteFile("dst/b.txt", "old b");
    EXPECT_EQ(CopyFolderTree(Path("src"), Path("dst"), true, true), 0);
    // b.txt is gone: the target tree is replaced by the source, not merged with it.
    EXPECT_EQ(Names("dst"), (std::vector<std::string>{"a.txt", "sub"}));
    EXPECT_EQ(ReadFile(Path("dst/a.txt")), "new a");
    EXPECT_EQ(ReadFile(Path("dst/sub/c.txt")), "new c");
}

TEST_F(CopyViaTempTest, FailedTreeCopyLeavesOldFilesAndNoTemporaries)
{
    WriteFile("src/a.txt", "new a");
    WriteFile("src/b.txt", "new b");
    WriteFile("dst/a.txt", "old a");
    {
        // One file has been copied when the error comes, yet neither it nor a replaced a.txt shows
        // in dst. Renaming must therefore wait until the whole tree is copied.
        posix::CScopedFileFault fault(posix::EFileOp::Write, ENOSPC, 1); // the second file fails
        EXPECT_EQ(CopyFolderTree(Path("src"), Path("dst"), false, true), ENOSPC);
    }
    EXPECT_EQ(Names("dst"), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(ReadFile(Path("dst/a.txt")), "old a");
}

TEST_F(CopyViaTempTest, LeftoverTemporariesAreRenamedOrRemoved)
{
    // One leftover has the marker at the end and the other at both ends; renaming must give plain
    // names for both and leave keep.txt alone.
    WriteFile("d/x.txt~PTMP~", "1");
    WriteFile("d/~PTMP~y.txt~PTMP~", "2");
    WriteFile("d/keep.txt", "3");
    EXPECT_EQ(RenameTreeTemps(Path("d"), false), 0);
    EXPECT_EQ(Names("d"), (std::vector<std::string>{"keep.txt", "x.txt", "y.txt"}));
    // Written after the renaming so that it is still a temporary when the delete runs. It lies in
    // a subfolder to show that the tree is searched; the emptied folder itself stays.
    WriteFile("d/sub/z~PTMP~", "4");
    EXPECT_EQ(DeleteTreeTemps(Path("d")), 0);
    EXPECT_EQ(Names("d/sub"), std::vector<std::string>{});
    EXPECT_EQ(Names("d"), (std::vector<std::string>{"keep.txt", "sub", "x.txt", "y.txt"}));
}

TEST_F(CopyViaTempTest, MoveFolderTreeEmptiesTheSource)
{
    WriteFile("src/a.txt", "a");
    WriteFile("src/s/b.txt", "b");
    EXPECT_EQ(MoveFolderTree(Path("src"), Path("dst")), 0);
    EXPECT_EQ(ReadFile(Path("dst/s/b.txt")), "b");
    // Files are moved but folders are left: src still has its empty subfolder s.
    EXPECT_EQ(Names("src"), (std::vector<std::string>{"s"}));
    EXPECT_EQ(Names("src/s"), std::vector<std::string>{});
}
} // namespace
