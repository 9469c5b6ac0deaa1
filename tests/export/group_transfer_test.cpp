// The group program's files: copies of the templates, the function rows and
// the index that says which of them were written.
#include "export/group_transfer.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads in binary, so CRLF and the code page stay visible. A file that cannot be opened gives an
// empty string, which fails the comparisons with expected text below.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(GroupTransfer, CopiesWhatThereIsAndTheIndexSaysWhichFailed)
{
    const fs::path root = fs::temp_directory_path() / ("group_transfer_test_" + std::to_string(::getpid()));
    fs::create_directories(root / "bin");
    fs::create_directories(root / "out");
    // Just the income statement's template exists; the missing "Br.bin" is what makes the balance
    // sheet's copy fail. The temporary stream is closed at the end of the statement, so the file
    // is complete before the transfer reads it.
    std::ofstream(root / "bin" / "Rr.bin", std::ios::binary) << "#RUBRIK Intäkter\r\n#FILSLUT\r\n";
    CGroupTransferInput input;
    input.header.programVersion = "1";
    input.header.today = CPDateEx(2025, 1, 15);
    input.exportFolder = (root / "out").string() + "/";
    input.binFolder = (root / "bin").string() + "/";
    // Stands in for the writer of the function rows: it fills the path it is given and reports
    // success, which the index shows as 1.
    input.writeFunctionRows = [](const std::string& path) {
        std::ofstream(path, std::ios::binary) << "#FILSLUT\r\n";
        return true;
    };
    // The second run meets the files of the first and must give the same result, so existing
    // targets are replaced and nothing is appended.
    for (int run = 0; run < 2; ++run)
    {
        const CGroupTransferResult result = WriteGroupTransferFiles(input);
        EXPECT_TRUE(result.indexWritten);
        // One failed copy gives one warning and does not stop the other files or the index.
        EXPECT_EQ(result.warnings,
                  std::vector<std::string>{"Export av Balansräkningsmallen till Larnex Vadrik misslyckades."});
        // The copy has the same bytes as the UTF-8 source above: templates are copied as they are,
        // whereas the index is written in Windows-1252, as the escapes below show.
        EXPECT_EQ(Read(root / "out" / "Trl2KonRr.bin"), "#RUBRIK Intäkter\r\n#FILSLUT\r\n");
        EXPECT_EQ(Read(root / "out" / "Trl2KonRrFunk.bin"), "#FILSLUT\r\n");
        const std::string index = Read(root / "out" / "Trl2Kon.xse");
        EXPECT_NE(index.find("#TYP TLR2KON \"\xD6verf\xF6ring fr\xE5n Larnex Tamrell till Larnex Vadrik\"\r\n"),
                  std::string::npos);
        // The number after each record name tells whether that file was written: 0 for the balance
        // sheet, 1 for the income statement and its function rows. The failed file keeps its
        // record.
        EXPECT_NE(index.find("\r\n\r\n#BRFIL 0 Trl2KonBr.bin\r\n#RRFIL 1 Trl2KonRr.bin\r\n"
                             "#RRFUNKFIL 1 Trl2KonRrFunk.bin\r\n#SLUT\r\n"),
                  std::string::npos)
            << index;
        EXPECT_FALSE(fs::exists(root / "out" / "Trl2KonBr.bin"));
    }
    fs::remove_all(root);
}

// Links planted in the export folder, in place of the temporary names (this
// version's and an earlier one's) and of a target, are replaced: the file
// they point to stays as it was.
TEST(GroupTransfer, WritesThroughNoLinkPlantedInTheExportFolder)
{
    const fs::path root = fs::temp_directory_path() / ("group_transfer_links_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "out");
    std::ofstream(root / "bin" / "Br.bin", std::ios::binary) << "#RUBRIK Tillgångar\r\n";
    std::ofstream(root / "bin" / "Rr.bin", std::ios::binary) << "#RUBRIK Intäkter\r\n";
    const fs::path outside = root / "utanfor.txt";
    std::ofstream(outside, std::ios::binary) << "orörd";
    // The links cover the temporary names of both copies, and "Trl2KonRr.bin" is also planted as a
    // finished target. The balance sheet's target is left free, so both situations are tried in
    // one run.
    for (const char* name : {"Trl2KonBr.bin.tmp", "~PTMP~Trl2KonBr.bin~PTMP~", "Trl2KonRr.bin.tmp",
                             "~PTMP~Trl2KonRr.bin~PTMP~", "Trl2KonRr.bin"})
        fs::create_symlink(outside, root / "out" / name);
    CGroupTransferInput input;
    input.header.today = CPDateEx(2025, 1, 15);
    input.exportFolder = (root / "out").string() + "/";
    input.binFolder = (root / "bin").string() + "/";
    // No writer of function rows is set in this input; the index is written all the same.
    const CGroupTransferResult result = WriteGroupTransferFiles(input);
    EXPECT_TRUE(result.indexWritten);
    // This check has to go with the next ones: a write through the link would also let
    // "Trl2KonRr.bin" read back with the right text, but would change this file.
    EXPECT_EQ(Read(outside), "orörd");
    EXPECT_EQ(Read(root / "out" / "Trl2KonBr.bin"), "#RUBRIK Tillgångar\r\n");
    EXPECT_EQ(Read(root / "out" / "Trl2KonRr.bin"), "#RUBRIK Intäkter\r\n");
    // is_symlink looks at the entry itself, so this shows that a regular file has taken the link's
    // place.
    EXPECT_FALSE(fs::is_symlink(root / "out" / "Trl2KonRr.bin"));
    fs::remove_all(root);
}

} // namespace
