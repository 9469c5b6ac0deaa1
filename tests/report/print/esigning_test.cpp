// The digital-signing step: the login page and file name it makes, the
// signing copy's flag while it prints, and the hand-over to the desktop,
// through a recording desk and through the desktop's opener replaced by a
// local script.

#include "report/print/esigning.h"

#include "print/print_data.h"
#include "util/file/shell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{
// An address that can't be used gives an empty page, while an empty affiliate code still gives a
// page, with nothing after the equals sign. A slash that ends the address is not doubled in the
// result.
TEST(ESigning, TheLoginPageIsTheServiceAddressWithTheAffiliateCode)
{
    struct Case
    {
        const char* address;
        const char* affiliate;
        const char* page;
    };
    const Case cases[] = {
        {"https://sign.example.test", "TRV1", "https://sign.example.test/sv/login?affiliate=TRV1"},
        {"https://sign.example.test/", "TRV1", "https://sign.example.test/sv/login?affiliate=TRV1"},
        {"https://127.0.0.1:8080", "", "https://127.0.0.1:8080/sv/login?affiliate="},
        // Plain http is refused, as for every other address of the program.
        {"http://sign.example.test", "TRV1", ""},
        // The code is a query value: anything else is percent-encoded.
        {"https://sign.example.test", "a&b=c d", "https://sign.example.test/sv/login?affiliate=a%26b%3Dc%20d"},
        // Nothing to open without an address, or with one the browser must not get.
        {"", "TRV1", ""},
        {"file:///etc/passwd", "TRV1", ""},
        {"javascript:alert(1)", "", ""},
        {"https://sign.example.test/?next=x", "TRV1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ESigningLoginPage({c.address, c.affiliate}), c.page) << c.address;
}

TEST(ESigning, TheSignedFileIsNamedByTitleYearCompanyAndTime)
{
    std::tm now{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March and the name says
    // 2026-03-05.
    now.tm_year = 2026 - 1900;
    now.tm_mon = 2;
    now.tm_mday = 5;
    now.tm_hour = 9;
    now.tm_min = 7;
    // A period inside one calendar year gives that year alone; one that crosses New Year, as
    // below, gives both, 2024-2025. Hours and minutes are padded to two digits.
    EXPECT_EQ(MakeDatedPdfName("Årsredovisning", "2025-01-01", "2025-12-31", "Provbolaget AB", now),
              "Årsredovisning 2025 Provbolaget AB (2026-03-05 09.07).pdf");
    EXPECT_EQ(MakeDatedPdfName("Årsredovisning", "2024-07-01", "2025-06-30", "Provbolaget AB", now),
              "Årsredovisning 2024-2025 Provbolaget AB (2026-03-05 09.07).pdf");
    // A company name never makes the file land in another folder.
    EXPECT_EQ(MakeDatedPdfName("Utskrift", "2025-01-01", "2025-12-31", "A/B ../x", now),
              "Utskrift 2025 A-B ..-x (2026-03-05 09.07).pdf");
}

// Prints one line and remembers whether it printed as the signing copy.
std::vector<bool> g_signingCopy;

class SigningPage : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        // Read in the middle of the run, as the flag is off again by the time RunESigning has
        // returned.
        g_signingCopy.push_back(ESigningPrintFlag());
        PrintAt(0, "Underskrifter", 1);
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

// Notes each folder and page it is asked to open, and opens nothing. folderOk is the answer
// OpenFolder gives, so a test can play a desktop that fails to show the folder.
class RecordingDesk : public IESigningDesk
{
public:
    bool OpenFolder(const std::string& folder) override
    {
        folders.push_back(folder);
        return folderOk;
    }
    bool OpenPage(const std::string& url) override
    {
        pages.push_back(url);
        return true;
    }
    bool folderOk = true;
    std::vector<std::string> folders;
    std::vector<std::string> pages;
};

// Asks the shell whether qpdf can be found; a status of 0 means that it can.
bool HasMerger()
{
    return std::system("command -v qpdf >/dev/null 2>&1") == 0;
}

// Gives a test a folder named by the process id, a target path in it, and options, registry and
// context for a run with one chosen report, printed by a SigningPage. The plan is made from
// options inside each test, so a test that changes them must do so before it calls PlanPrintRun.
class ESigningRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp at once, but TearDown still runs. The folder path is then empty,
        // and remove_all finds nothing to remove.
        if (!HasMerger())
            GTEST_SKIP() << "qpdf is not installed";
        folder = fs::temp_directory_path() / ("esigning_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = (folder / "Årsredovisning 2025.pdf").string();
        options.ArsRedovisning.Vald = true;
        options.ArsRedovisning.DocumentList.selected = {true};
        registry.Register(EPrintReport::AnnualReport, [](const PrintOptionSet&, const CPrintRunRow&) {
            std::vector<CPrintRunPart> parts;
            parts.push_back({"Årsredovisning", 0, std::make_unique<SigningPage>(), nullptr, false, {}, {}});
            return parts;
        });
        context.annualReportLoaded = true;
        // The record is global and would otherwise still hold the prints of the test before.
        g_signingCopy.clear();
    }
    void TearDown() override
    {
        // The opener is set for the whole process, so it is cleared before the script it may name
        // goes away with the folder.
        SetShellOpenProgram({});
        fs::remove_all(folder);
    }

    fs::path folder;
    std::string target;
    PrintOptionSet options;
    CPrintRunRegistry registry;
    CPrintRunContext context;
};

TEST_F(ESigningRun, TheSigningCopyIsMergedThenItsFolderAndTheLoginPageOpen)
{
    RecordingDesk desk;
    const CESigningResult result = RunESigning(PlanPrintRun(options, context), options, registry, target,
                                               {"https://sign.example.test", "TRV1"}, desk);
    EXPECT_TRUE(result.run.merged);
    EXPECT_TRUE(fs::exists(target));
    // A single true means that the page was laid out exactly once, with the flag on.
    EXPECT_EQ(g_signingCopy, std::vector<bool>{true});
    EXPECT_FALSE(ESigningPrintFlag()); // off again after the run
    EXPECT_EQ(desk.folders, std::vector<std::string>{folder.string()});
    EXPECT_EQ(desk.pages, std::vector<std::string>{"https://sign.example.test/sv/login?affiliate=TRV1"});
    EXPECT_TRUE(result.message.empty()) << result.message;
}

TEST_F(ESigningRun, WithoutAServiceAddressTheUserIsToldWhereTheFileIs)
{
    RecordingDesk desk;
    // Both steps after the merge fail here, the folder by this answer and the page by the empty
    // address. The run still counts as merged, and the one message must hold both reasons.
    desk.folderOk = false;
    const CESigningResult result =
        RunESigning(PlanPrintRun(options, context), options, registry, target, {"", "TRV1"}, desk);
    EXPECT_TRUE(result.run.merged);
    EXPECT_TRUE(desk.pages.empty());
    EXPECT_NE(result.message.find("'Årsredovisning 2025.pdf' är skapad"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("ESignAddress"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("Kan inte öppna mappen '" + folder.string() + "'"), std::string::npos)
        << result.message;
}

TEST_F(ESigningRun, NothingChosenOpensNothing)
{
    RecordingDesk desk;
    options.ArsRedovisning.Vald = false;
    options.Konto.Vald = true; // chosen, but nobody prints it
    const CESigningResult result = RunESigning(PlanPrintRun(options, context), options, registry, target,
                                               {"https://sign.example.test", "TRV1"}, desk);
    // The registry has no entry for Konto, so there is no part to merge. The desk must then stay
    // untouched, and the user gets a message instead.
    EXPECT_FALSE(result.run.merged);
    EXPECT_TRUE(desk.folders.empty());
    EXPECT_TRUE(desk.pages.empty());
    EXPECT_FALSE(result.message.empty());
}

TEST_F(ESigningRun, TheDesktopsOpenerGetsTheFolderAndThePage)
{
    // The desktop's opener is a local script that writes down what it is given.
    const fs::path opened = folder / "opened.txt";
    const fs::path script = folder / "opener";
    // The script is run once for the folder and once for the page, so it appends. The unnamed
    // stream closes at the end of the statement; Linux refuses to run a file that is still open
    // for writing.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    SetShellOpenProgram(script.string());
    CShellESigningDesk desk;
    const CESigningResult result = RunESigning(PlanPrintRun(options, context), options, registry, target,
                                               {"https://sign.example.test", "TRV1"}, desk);
    EXPECT_TRUE(result.folderOpened);
    EXPECT_TRUE(result.pageOpened);
    std::string text;
    // The opener may still be working when RunESigning returns, so its file is polled, at most 100
    // times with 50 ms between, about five seconds. The word looked for stands only in the page
    // address, the second of the two lines expected.
    for (int i = 0; i < 100; ++i)
    {
        std::ifstream in(opened);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (text.find("affiliate") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(text, folder.string() + "\nhttps://sign.example.test/sv/login?affiliate=TRV1\n");
}
} // namespace
