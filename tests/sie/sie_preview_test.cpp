// Preview files in the closing's Temp folder.
#include <unistd.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "sie/sie_preview.h"
#include "util/file/shell.h"

namespace fs = std::filesystem;

namespace
{
std::string NewClosingFolder(const std::string& name)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("sie_preview_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string() + "/";
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
} // namespace

TEST(SiePreview, NumberedFilesInTheTempFolder)
{
    const std::string closing = NewClosingFolder("numbers");
    // Every byte of the document, a NUL and CR LF included.
    const std::string document("<html>\r\n\0<p>190101-1234</p>", 28);
    const std::vector<std::string> written = {WriteTempXhtml(closing, document), WriteTempXhtml(closing, "two")};
    ASSERT_EQ(written, (std::vector<std::string>{closing + "Temp/tmp1.xhtml", closing + "Temp/tmp2.xhtml"}));
    EXPECT_EQ(Read(written[0]), document);
    struct stat st{};
    ASSERT_EQ(::stat(written[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file may hold personal numbers";
    EXPECT_TRUE(IsOpenableDocument(written[1])) << "the desktop's opener takes an .xhtml file";
    fs::remove(written[0]);
    EXPECT_EQ(MakeUniqueTempFileName(closing + "Temp/", "xhtml"), closing + "Temp/tmp1.xhtml");
    EXPECT_EQ(MakeUniqueTempFileName(closing + "Temp/", "pdf"), closing + "Temp/tmp1.pdf");

    EXPECT_EQ(RemovePreviewFiles(closing), 1);
    EXPECT_FALSE(fs::exists(closing + "Temp/tmp2.xhtml"));

    // A closing folder that is a file: no Temp folder can be made.
    {
        std::ofstream(closing + "file", std::ios::binary) << "x";
    }
    EXPECT_EQ(WriteTempXhtml(closing + "file/", "doc"), "");
}
