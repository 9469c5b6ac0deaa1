/*
 * Runs the converters against a shell script that plays the office program, so that arguments,
 * profile and failures can be checked without a real suite. Each test has a temporary folder
 * holding the source, the script and its recorded arguments. A conversion that succeeds must
 * produce the target, and one that fails must leave an existing target as it was. The last test
 * uses the installed suite, if there is one.
 */
#include "print/office_pdf.h"

#include "util/file/file_ops.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// comparison.
std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class OfficePdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("office_pdf_test_" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        source = folder / "Avtal.docx";
        std::ofstream(source) << "text";
    }
    void TearDown() override { fs::remove_all(folder); }

    // A stand-in for the office program: records its arguments and behaves
    // as `body` says (it sees the output folder as $OUT and the source as $SRC).
    std::string FakeOffice(const std::string& body)
    {
        // Each call replaces the script. It writes one argument per line to args.txt, which lets
        // the tests match whole arguments by their line end. The loop shifts until one argument
        // remains, so the source has to come last on the command line.
        const fs::path script = folder / "fake-office";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$@\" > '" << (folder / "args.txt").string() << "'\n"
                              << "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && OUT=$2; shift; done\n"
                              << "SRC=$1\n"
                              << body << "\n";
        chmod(script.c_str(), 0755);
        return script.string();
    }

    fs::path folder;
    fs::path source;
};

TEST_F(OfficePdf, ConvertsThroughAPrivateProfileWithMacrosOff)
{
    CPWordApp word;
    // The shell's printf turns %% into a single %, so the file starts with %PDF-.
    word.SetProgram(FakeOffice("printf '%%PDF-1.7 fake' > \"$OUT/Avtal.pdf\""));
    const fs::path target = folder / "Avtal.pdf";
    ASSERT_TRUE(word.ConvertToPdf(source.string(), target.string()));
    EXPECT_EQ(Slurp(target), "%PDF-1.7 fake");

    const std::string args = Slurp(folder / "args.txt");
    const std::string profile = word.GetProfileFolder();
    ASSERT_FALSE(profile.empty());
    EXPECT_NE(args.find("-env:UserInstallation=file://" + profile + "\n"), std::string::npos) << args;
    EXPECT_NE(args.find("--headless\n"), std::string::npos);
    EXPECT_NE(args.find(source.string() + "\n"), std::string::npos) << "the source is one argument";
    EXPECT_EQ(profile.find(folder.string()), std::string::npos) << "the profile is private, not beside the files";
    const std::string settings = Slurp(fs::path(profile) / "user" / "registrymodifications.xcu");
    EXPECT_NE(settings.find("DisableMacrosExecution"), std::string::npos);
    EXPECT_NE(settings.find("<value>3</value>"), std::string::npos);
}

TEST_F(OfficePdf, FailuresLeaveTheTargetAlone)
{
    const fs::path target = folder / "Befintlig.pdf";
    std::ofstream(target) << "%PDF-old";
    // Each case fails in one way only: a proper PDF but exit code 3, exit code 0 but no file, and
    // exit code 0 with a file that holds an error text.
    const struct
    {
        const char* name;
        const char* body;
    } cases[] = {{"exit code", "printf '%%PDF-1.7' > \"$OUT/Avtal.pdf\"; exit 3"},
                 {"no output", "exit 0"},
                 {"not a PDF", "printf 'Error: source file could not be loaded' > \"$OUT/Avtal.pdf\""}};
    for (const auto& c : cases)
    {
        CPExcelApp excel;
        excel.SetProgram(FakeOffice(c.body));
        EXPECT_FALSE(excel.ConvertToPdf(source.string(), target.string())) << c.name;
        EXPECT_EQ(Slurp(target), "%PDF-old") << c.name;
    }

    CPWordApp slow;
    // With exec the sleep takes over the shell's process, so stopping the started program stops
    // the sleep too. It would last 30 seconds against a limit of 300 ms.
    slow.SetProgram(FakeOffice("exec sleep 30"));
    slow.SetTimeoutMs(300);
    EXPECT_FALSE(slow.ConvertToPdf(source.string(), target.string())) << "stopped at the time-out";

    CPWordApp missing;
    missing.SetProgram(FakeOffice("exit 0"));
    EXPECT_FALSE(missing.ConvertToPdf((folder / "saknas.docx").string(), target.string()));

    CPWordApp none;
    none.SetProgram("/nonexistent/soffice");
    EXPECT_FALSE(none.IsAvailable());
    EXPECT_FALSE(none.ConvertToPdf(source.string(), target.string()));
}

// With the real office suite installed, a small RTF becomes a one-page PDF.
TEST_F(OfficePdf, RealOfficeSuite)
{
    CPWordApp word;
    if (!word.IsAvailable())
        GTEST_SKIP() << "no office suite (soffice) installed";
    const fs::path rtf = folder / "Brev.rtf";
    // \'e5 is the RTF escape for å, which the extracted text must hold as UTF-8.
    std::ofstream(rtf) << "{\\rtf1\\ansi {\\fonttbl\\f0 Liberation Sans;}\\f0 Hej fr\\'e5n bokslutet.\\par}";
    const fs::path target = folder / "Brev.pdf";
    ASSERT_TRUE(word.ConvertToPdf(rtf.string(), target.string()));
    EXPECT_EQ(Slurp(target).substr(0, 5), "%PDF-");
    // The text came through with its Swedish letter.
    const fs::path text = folder / "Brev.txt";
    // Needs pdftotext on the machine as well; without it the command's status is not 0 and the
    // test fails.
    ASSERT_EQ(std::system(("pdftotext '" + target.string() + "' '" + text.string() + "'").c_str()), 0);
    EXPECT_NE(Slurp(text).find("Hej från bokslutet."), std::string::npos) << Slurp(text);
}
}
