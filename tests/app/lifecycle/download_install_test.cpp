/*
 * Tests on a real temporary folder that a set of downloaded files is installed as a whole or not
 * at all, judging by file contents and by the number of files left. A table test apart from this
 * checks how stored document names become paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/lifecycle/download_install.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
class DownloadInstallTest : public CTempFolderTest
{
protected:
    std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The stream is a temporary, so the file is closed and written out when the statement ends.
    void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::size_t FileCount(const std::string& folder)
    {
        std::size_t count = 0;
        // Goes into sub-folders and counts files only, so leftovers in a sub-folder are found too.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            count += entry.is_regular_file();
        return count;
    }
};
} // namespace

TEST_F(DownloadInstallTest, TheWholeSetReplacesTheOldFiles)
{
    fs::create_directories(Path("mall"));
    Write(Path("mall/brk2.mal"), "gammal br");
    Write(Path("mall/rrk2.mal"), "gammal rr");
    std::string error;
    ASSERT_TRUE(InstallDownloadedFiles({{Path("mall/brk2.mal"), "ny br"}, {Path("mall/rrk2.mal"), "ny rr"}}, error));
    EXPECT_EQ(Read(Path("mall/brk2.mal")), "ny br");
    EXPECT_EQ(Read(Path("mall/rrk2.mal")), "ny rr");
    EXPECT_EQ(FileCount(Path("mall")), 2u);
}

// One file of the set cannot be written: none of the old files changes and
// nothing temporary stays.
TEST_F(DownloadInstallTest, AFileThatCannotBeWrittenKeepsTheOldSet)
{
    fs::create_directories(Path("mall"));
    Write(Path("mall/brk2.mal"), "gammal br");
    // The folder is never created, which makes the write fail. The file stands second in the set,
    // so the first one, which could have been written, has to keep its old text as well.
    const std::string missingFolder = Path("saknas/rrk2.mal");
    std::string error;
    EXPECT_FALSE(InstallDownloadedFiles({{Path("mall/brk2.mal"), "ny br"}, {missingFolder, "ny rr"}}, error));
    EXPECT_EQ(error, missingFolder);
    EXPECT_EQ(Read(Path("mall/brk2.mal")), "gammal br");
    EXPECT_EQ(FileCount(Path("mall")), 1u);
}

TEST(LinkedDocuments, StoredNamesAreBareNamesUnderTheClosing)
{
    // Only what follows the last slash or backslash is used: "../../etc/passwd" becomes passwd
    // below LinkedDoc. A name that leaves nothing usable, such as ".." or one ending in a
    // separator, gives an empty path.
    const struct
    {
        const char* stored;
        const char* path;
    } cases[] = {
        {"avtal.pdf", "/d/Bokslut/bin/LinkedDoc/avtal.pdf"},
        {"../../etc/passwd", "/d/Bokslut/bin/LinkedDoc/passwd"},
        {"C:\\Dokument\\avtal.pdf", "/d/Bokslut/bin/LinkedDoc/avtal.pdf"},
        {"/usr/bin/xterm", "/d/Bokslut/bin/LinkedDoc/xterm"},
        {"..", ""},
        {"mapp/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkedDocumentPath("/d/Bokslut", c.stored), c.path) << c.stored;
}
