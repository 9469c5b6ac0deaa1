#include "util/file/shell.h"

#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
// Puts a recording script in the opener's place: it writes its arguments to
// a file and exits with the given code.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("shell_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        UseOpenerExitCode(0);
    }
    void TearDown() override
    {
        SetShellOpenProgram({});
        fs::remove_all(folder);
    }
    void UseOpenerExitCode(int code)
    {
        const fs::path script = folder / ("opener" + std::to_string(code));
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (folder / "opened").string()
                              << "'\nexit " << code << "\n";
        fs::permissions(script, fs::perms::owner_all);
        SetShellOpenProgram(script.string());
    }
    std::string Opened()
    {
        std::ifstream in(folder / "opened");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(folder / "opened");
        return all;
    }
    std::string Make(const std::string& name, const std::string& content = "data", bool executable = false)
    {
        const fs::path path = folder / name;
        std::ofstream(path) << content;
        if (executable)
            fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }

    fs::path folder;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(ShellTest, OnlyWebAndMailAddressesAreOpened)
{
    const struct { const char* url; bool allowed; } cases[] = {
        {"https://www.example.se/bokslut", true}, {"HTTP://example.se", true}, {"mailto:info@example.se", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"/usr/bin/xterm", false},
        {"ftp://example.se", false}, {"https://", false}, {"http://a\nb", false}, {"", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << c.url;
        EXPECT_EQ(OpenUrlInBrowser(c.url), c.allowed) << c.url;
    }
    EXPECT_EQ(Opened(), "https://www.example.se/bokslut\nHTTP://example.se\nmailto:info@example.se\n");
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(ShellTest, FailedBrowserStartIsExplained)
{
    UseOpenerExitCode(3);
    EXPECT_FALSE(OpenUrlInBrowser("https://example.se"));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("Sidan du sökte kunde inte öppnas.\r\n", 0), 0u);
    EXPECT_EQ(presenter.boxes[0].iconKind, kIconNone);
}

TEST_F(ShellTest, DocumentsOfKnownKindsOnly)
{
    const std::string pdf = Make("Årsredovisning 2025.pdf");
    const std::string script = Make("run.sh", "#!/bin/sh\n", true);
    const std::string desktop = Make("start.desktop", "[Desktop Entry]\n");
    const std::string disguised = Make("report.pdf", "#!/bin/sh\nrm -rf ~\n");
    const std::string elf = Make("bild.png", std::string("\x7F" "ELF", 4));
    const std::string executablePdf = Make("x.pdf", "%PDF", true);
    const std::string noKind = Make("README");

    EXPECT_EQ(ShellOpenFile(pdf), kShellOpenOk);
    EXPECT_EQ(ShellOpenFile(folder.string()), kShellOpenOk); // folders open in the file manager
    for (const std::string& refused : {script, desktop, disguised, elf, executablePdf, noKind, std::string("/bin/sh")})
        EXPECT_EQ(ShellOpenFile(refused), SE_ERR_ACCESSDENIED) << refused;
    EXPECT_EQ(ShellOpenFile((folder / "saknas.pdf").string()), SE_ERR_FNF);
    EXPECT_EQ(ShellOpenFile("file://" + pdf), SE_ERR_ACCESSDENIED);
    EXPECT_EQ(ShellOpenFile(pdf, "--print"), SE_ERR_ACCESSDENIED);
    // A relative name goes to the opener as a full path, never as an option.
    const std::string dashed = Make("-x.pdf");
    EXPECT_EQ(ShellOpenFile("-x.pdf", {}, folder.string()), kShellOpenOk);
    EXPECT_EQ(Opened(), pdf + "\n" + folder.string() + "\n" + dashed + "\n");

    UseOpenerExitCode(4);
    EXPECT_EQ(ShellOpenFile(pdf), SE_ERR_NOASSOC);
}

TEST_F(ShellTest, RunProgramAndWaitResults)
{
    int code = -1;
    EXPECT_EQ(RunProgramAndWait("sh", {"-c", "exit 5"}, {}, 5000, &code), WAIT_OBJECT_0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(RunProgramAndWait("sleep", {"3"}, {}, 0), WAIT_TIMEOUT);
    EXPECT_EQ(RunProgramAndWait("no-such-program-xyz", {}, {}, 1000), WAIT_ABANDONED);
    EXPECT_EQ(RunProgramAndWait("sh", {"-c", "test \"$(pwd)\" = '" + fs::canonical(folder).string() + "'"},
                                folder.string(), 5000, &code),
              WAIT_OBJECT_0);
    EXPECT_EQ(code, 0);

    EXPECT_EQ(GetAppPathFromRegistry("sh").empty(), false);
    EXPECT_TRUE(GetAppPathFromRegistry("../sh").empty());
}
}
