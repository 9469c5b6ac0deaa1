#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "util/file/folder_ops.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

TEST(FolderOps, ClosingNameIsTheLastComponent)
{
    const struct
    {
        const char* folder;
        const char* name;
    } cases[] = {{"/data/556677-8899/Bokslut 2025/", "Bokslut 2025"},
                 {"/data/556677-8899/Bokslut 2025", "Bokslut 2025"}, // no trailing separator: nothing lost
                 {"/data/556677-8899/2024/", "2024"},
                 {"2024", "2024"},
                 {"C:\\Data\\2024\\", "2024"}};
    for (const auto& c : cases)
        EXPECT_EQ(folderops::ClosingNameFromFolder(c.folder), c.name) << c.folder;
}

TEST(FolderOps, FolderNames)
{
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {{"Bokslut 2025", true}, {"Bokslut-2025", true}, {"Bokslut.2025", false}, {"a/b", false},
                 {"a\\b", false},       {"a:b", false},          {"a*b", false},          {"a?b", false},
                 {"a\"b", false},       {"a<b", false},          {"a>b", false},          {"a|b", false},
                 {"Årsbokslut", true}};
    for (const auto& c : cases)
        EXPECT_EQ(folderops::IsValidFolderName(c.name), c.valid) << c.name;
}

class FolderOpsFiles : public CTempFolderTest
{
protected:
    void Write(const std::string& relative, const std::string& text = "x")
    {
        fs::create_directories(fs::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << text;
    }
};

TEST_F(FolderOpsFiles, ImportNamesTakeTheFirstGap)
{
    EXPECT_EQ(folderops::MakeImportFileName(Path("sie")), Path("sie/imp1.se"));
    Write("sie/imp1.se");
    Write("sie/imp3.se");
    EXPECT_EQ(folderops::MakeImportFileName(Path("sie/")), Path("sie/imp2.se"));
    Write("sie/imp2.se");
    EXPECT_EQ(folderops::MakeImportFileName(Path("sie")), Path("sie/imp4.se"));
    // A folder that is a link gives no name: the file would land elsewhere.
    ASSERT_EQ(symlink(Path("sie").c_str(), Path("lank").c_str()), 0);
    EXPECT_EQ(folderops::MakeImportFileName(Path("lank")), "");
    EXPECT_EQ(folderops::MakeImportFileName(Path("lank/")), "");
}

TEST_F(FolderOpsFiles, ClosingFilesAndLinkedDocumentsCopyOrTheCopyFails)
{
    Write("a/bin/BlkData.bin", "data");
    Write("a/bin/Br.bin", "br");
    Write("a/bin/LinkedDoc/avtal.pdf", "pdf");
    Write("a/Konto.dbf", "gammal");
    std::string failed;
    ASSERT_TRUE(folderops::CopyClosingFiles(Path("a"), Path("b"), failed)) << failed;
    for (const char* file : {"b/bin/BlkData.bin", "b/bin/Br.bin", "b/bin/LinkedDoc/avtal.pdf", "b/Konto.dbf"})
        EXPECT_TRUE(fs::exists(Path(file))) << file;

    // An earlier closing spelt in another case ("BIN/BLKDATA.BIN"), as a
    // copy from a system that ignores case leaves it, is copied under the
    // program's own names.
    Write("u/BIN/BLKDATA.BIN", "post");
    Write("u/BIN/br.bin", "rader");
    Write("u/BIN/linkeddoc/avtal.pdf", "pdf");
    ASSERT_TRUE(folderops::CopyClosingFiles(Path("u"), Path("v"), failed)) << failed;
    for (const char* file : {"v/bin/BlkData.bin", "v/bin/Br.bin", "v/bin/LinkedDoc/avtal.pdf"})
        EXPECT_TRUE(fs::exists(Path(file))) << file;

    // Without a record file there is no closing to copy.
    EXPECT_FALSE(folderops::CopyClosingFiles(Path("b/none"), Path("c"), failed));
    EXPECT_EQ(failed, Path("b/none/bin/BlkData.bin"));

    // A linked document that cannot be read fails the copy and is named.
    if (::geteuid() != 0)
    {
        fs::permissions(Path("a/bin/LinkedDoc/avtal.pdf"), fs::perms::none);
        EXPECT_FALSE(folderops::CopyClosingFiles(Path("a"), Path("d"), failed));
        EXPECT_NE(failed.find("LinkedDoc"), std::string::npos) << failed;
        fs::permissions(Path("a/bin/LinkedDoc/avtal.pdf"), fs::perms::owner_all);
    }
    // A target file that cannot be written fails the copy and names the source.
    Write("e/bin/Br.bin/blocker", "dir in the way");
    EXPECT_FALSE(folderops::CopyClosingFiles(Path("a"), Path("e"), failed));
    EXPECT_EQ(failed, Path("a/bin/Br.bin"));
}
