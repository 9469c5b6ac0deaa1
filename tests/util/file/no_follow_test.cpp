// Writing below a checked folder never follows a link planted there: the
// folder checks, fresh files, moves and tree copies, each with a link in
// place of what they write and a file or folder outside that must stay as
// it was.
#include "util/file/no_follow.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_file.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/copy_via_temp.h"

namespace
{
class NoFollowTest : public CTempFolderTest
{
protected:
    // A file outside the folders written into, and a link to it at `link`.
    std::string PlantLink(const std::string& link)
    {
        const std::string outside = WriteFile("utanfor/hemlig.txt", "orörd");
        std::filesystem::create_directories(std::filesystem::path(Path(link)).parent_path());
        EXPECT_EQ(symlink(outside.c_str(), Path(link).c_str()), 0);
        return outside;
    }
};

TEST_F(NoFollowTest, EnsureRealFolderMakesOneLevelAndRefusesWhatIsNoFolder)
{
    EXPECT_TRUE(EnsureRealFolder(Path("ny")));
    EXPECT_TRUE(IsRealFolder(Path("ny/")));
    EXPECT_TRUE(EnsureRealFolder(Path("ny/")));
    EXPECT_FALSE(EnsureRealFolder(Path("saknas/under")));
    EXPECT_FALSE(Exists(Path("saknas")));

    std::filesystem::create_directories(Path("utanfor"));
    ASSERT_EQ(symlink(Path("utanfor").c_str(), Path("lank").c_str()), 0);
    ASSERT_EQ(symlink(Path("finns-inte").c_str(), Path("dinglande").c_str()), 0);
    WriteFile("fil", "x");
    const std::pair<const char*, int> refused[] = {{"lank", ELOOP}, {"lank/", ELOOP}, {"dinglande", ELOOP},
                                                   {"fil", ENOTDIR}};
    for (const auto& [name, error] : refused)
    {
        SCOPED_TRACE(name);
        errno = 0;
        EXPECT_FALSE(EnsureRealFolder(Path(name)));
        EXPECT_EQ(errno, error);
        EXPECT_FALSE(IsRealFolder(Path(name)));
    }
    EXPECT_TRUE(IsSymbolicLink(Path("dinglande")));
    EXPECT_FALSE(Exists(Path("finns-inte")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("utanfor")));
}

TEST_F(NoFollowTest, AFreshFileReplacesALinkInsteadOfWritingThroughIt)
{
    const std::string outside = PlantLink("mapp/fil.tmp");
    const int fd = CreateFreshFile(Path("mapp/fil.tmp"));
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(posix::WriteAll(fd, "ny", 2));
    ASSERT_TRUE(posix::Close(fd));
    EXPECT_FALSE(IsSymbolicLink(Path("mapp/fil.tmp")));
    EXPECT_EQ(ReadFile(Path("mapp/fil.tmp")), "ny");
    EXPECT_EQ(ReadFile(outside), "orörd");
}

// A move that cannot rename (another file system) copies beside the target:
// links planted under the temporary names of this and of earlier versions,
// and in the target's place, are replaced, never written through.
TEST_F(NoFollowTest, AMoveAcrossFileSystemsWritesThroughNoLink)
{
    const std::string source = WriteFile("gjord/revision_1.KTR", "revision");
    const std::string target = Path("vald/revision_1.KTR");
    for (const std::string& planted : {target + ".tmp", TempCopyPath(target), target})
    {
        SCOPED_TRACE(planted);
        WriteFile("gjord/revision_1.KTR", "revision");
        std::filesystem::remove_all(Path("vald"));
        const std::string outside = PlantLink(planted.substr(m_root.size()));
        {
            posix::CScopedFileFault crossDevice(posix::EFileOp::Rename, EXDEV);
            EXPECT_EQ(MoveFileOver(source, target), 0);
        }
        EXPECT_EQ(ReadFile(target), "revision");
        EXPECT_FALSE(IsSymbolicLink(target));
        EXPECT_FALSE(Exists(source));
        EXPECT_EQ(ReadFile(outside), "orörd");
    }
}

// A tree copy into a folder that is a link, or a move out of one, is named
// and changes nothing where the link points.
TEST_F(NoFollowTest, TreeCopiesRefuseAFolderThatIsALink)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    WriteFile("bin/BlkData.bin", "data");
    const std::string outside = WriteFile("utanfor/egen.txt", "egen");
    ASSERT_EQ(symlink(Path("utanfor").c_str(), Path("kopia").c_str()), 0);
    EXPECT_EQ(CopyFolderTree(Path("bin"), Path("kopia"), true, true), ELOOP);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("'" + Path("kopia/") + "' är en länk"), std::string::npos)
        << presenter.boxes[0].text;
    EXPECT_EQ(MoveFolderTree(Path("kopia"), Path("flyttad")), ELOOP);
    EXPECT_FALSE(Exists(Path("flyttad")));

    // A sub-folder of the target that is a link fails the copy as a file would.
    std::filesystem::create_directories(Path("bin/LinkedDoc"));
    WriteFile("bin/LinkedDoc/avtal.pdf", "%PDF");
    std::filesystem::create_directories(Path("kopia2"));
    ASSERT_EQ(symlink(Path("utanfor").c_str(), Path("kopia2/LinkedDoc").c_str()), 0);
    EXPECT_NE(CopyFolderTree(Path("bin"), Path("kopia2"), true, true), 0);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path("utanfor")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"egen.txt"});
    EXPECT_EQ(ReadFile(outside), "egen");
}
} // namespace
