// Previews of Base64 documents through files in the closing's Temp folder.
#include <unistd.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sie/sie_preview.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/shell.h"
#include "util/value/base64.h"

namespace fs = std::filesystem;

namespace
{
// Starts from an empty folder so that the numbering of the previews begins at 1. No Temp folder is
// made here; the preview has to create it.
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
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    std::vector<std::string> opened;
    // Takes the place of the desktop's opener: it notes the path and reports success, so no
    // program is started.
    auto open = [&](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    // Every byte of the document, a NUL and CR LF included.
    const std::string document("<html>\r\n\0<p>190101-1234</p>", 28);
    ASSERT_TRUE(OpenIXBRL(closing, Base64EncodeString(document), open));
    ASSERT_TRUE(OpenIXBRL(closing, Base64EncodeString("two"), open));
    ASSERT_EQ(opened, (std::vector<std::string>{closing + "Temp/tmp1.xhtml", closing + "Temp/tmp2.xhtml"}));
    EXPECT_EQ(Read(opened[0]), document);
    struct stat st{};
    ASSERT_EQ(::stat(opened[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file may hold personal numbers";
    EXPECT_TRUE(IsOpenableDocument(opened[1])) << "the desktop's opener takes an .xhtml file";
    // Frees number 1 while tmp2 is still there. The lowest free number is used again, and each
    // ending is counted by itself, so a pdf also gets 1.
    fs::remove(opened[0]);
    EXPECT_EQ(MakeUniqueTempFileName(closing + "Temp/", "xhtml"), closing + "Temp/tmp1.xhtml");
    EXPECT_EQ(MakeUniqueTempFileName(closing + "Temp/", "pdf"), closing + "Temp/tmp1.pdf");
    EXPECT_TRUE(presenter.boxes.empty());

    // One file is removed, tmp2, since tmp1 was deleted above. Asking for a unique name has thus
    // left no files of its own behind.
    EXPECT_EQ(RemovePreviewFiles(closing), 1);
    EXPECT_FALSE(fs::exists(closing + "Temp/tmp2.xhtml"));
}

TEST(SiePreview, FailuresEndInOneMessage)
{
    const std::string closing = NewClosingFolder("failures");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    bool opened = false;
    // The assignment is also the return value, so the callback reports success if it is ever
    // called.
    auto open = [&](const std::string&) { return opened = true; };

    EXPECT_FALSE(OpenIXBRL(closing, "", open));
    EXPECT_TRUE(presenter.boxes.empty()) << "an empty text says nothing";

    // Base64 works in groups of four: "QUJD" is the three bytes "ABC", and the lone R left over
    // holds six bits, too few for a byte.
    EXPECT_FALSE(OpenIXBRL(closing, "QUJDR", open)) << "five characters";
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Gick inte att förhandsgranska filen.");
    EXPECT_FALSE(fs::exists(closing + "Temp/tmp1.xhtml"));

    // A closing folder that is a file: no Temp folder can be made.
    {
        std::ofstream(closing + "file", std::ios::binary) << "x";
    }
    EXPECT_FALSE(OpenIXBRL(closing + "file/", Base64EncodeString("doc"), open));
    // The second box comes from the folder that could not be made, so each failed preview adds
    // exactly one message.
    EXPECT_EQ(presenter.boxes.size(), 2u);
    // Checked once at the end, as the opener must not have been called by any of the three
    // attempts.
    EXPECT_FALSE(opened);
}
