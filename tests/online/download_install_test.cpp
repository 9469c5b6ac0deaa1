/*
 * Tests that downloaded files replace the old ones as a set or not at all, and that a rates
 * download reports why it failed. Each test works in a temporary folder with real files, writes
 * old content first and reads it back afterwards. The network and the content check are lambdas
 * passed to DownloadRates, so a row can make either of them fail. Counting files shows whether an
 * install left anything behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "online/download_install.h"
#include "online/rates_download.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
// Read and Write use binary mode so that the comparison is of exact bytes, without any translation
// of line ends. Read gives an empty string for a file that cannot be opened.
class DownloadInstallTest : public CTempFolderTest
{
protected:
    std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The temporary stream is closed at the end of the statement, so the content is on disk when
    // Write returns.
    void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::size_t FileCount(const std::string& folder)
    {
        std::size_t count = 0;
        // Goes through subfolders too, so a temporary file left at any depth is counted.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            count += entry.is_regular_file();
        return count;
    }
};

constexpr char kFailed[] = "Importen misslyckades.";
constexpr char kCannotFetch[] = "Kan ej hämta procentsatser från internet.\n\n";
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
    // The folder is never created, so opening a file in it fails. It comes second in the set,
    // which means the first file could already have been prepared when the failure is found.
    const std::string missingFolder = Path("saknas/rrk2.mal");
    std::string error;
    EXPECT_FALSE(InstallDownloadedFiles({{Path("mall/brk2.mal"), "ny br"}, {missingFolder, "ny rr"}}, error));
    // The error is the bare path of the file that failed; the rates download puts the sentence
    // around it.
    EXPECT_EQ(error, missingFolder);
    EXPECT_EQ(Read(Path("mall/brk2.mal")), "gammal br");
    EXPECT_EQ(FileCount(Path("mall")), 1u);
}

// Every way a download can fail keeps the old rates file and says why,
// ending with the failure text; a good reply replaces the file quietly (the
// caller tells the done text).
TEST_F(DownloadInstallTest, ARatesDownloadThatFailsKeepsTheOldFileAndSaysWhy)
{
    const std::string target = Path("procent.mal");
    const std::string unwritable = Path("saknas/procent.mal");
    const struct
    {
        const char* what;
        bool fetched;
        const char* reply;   // the body served, or the fetch's error
        bool passesCheck;
        bool unwritableTarget;
        std::vector<std::string> messages;
    } cases[] = {
        {"fetch fails", false, "timeout", true, false, {std::string(kCannotFetch) + "timeout", kFailed}},
        {"empty reply", true, "", true, false, {std::string(kCannotFetch) + "Svaret från servern var tomt.", kFailed}},
        {"no rates file", true, "<html>", false, false, {std::string(kCannotFetch) + "rad 1", kFailed}},
        {"cannot be saved", true, "#Text ny", true, true,
         {"De hämtade filerna kunde inte sparas: " + unwritable + ". De tidigare filerna är kvar.", kFailed}},
        {"good reply", true, "#Text ny", true, false, {}},
    };
    for (const auto& c : cases)
    {
        // Written again for each row, so the check of the old content does not depend on what
        // earlier rows did to the file.
        std::ofstream(target, std::ios::binary) << "#Text gammal";
        std::vector<std::string> urls;
        // The reply goes into the body or into the error, depending on whether the row's fetch
        // succeeds.
        const auto fetch = [&](const std::string& url, std::string& body, std::string& error) {
            urls.push_back(url);
            (c.fetched ? body : error) = c.reply;
            return c.fetched;
        };
        const auto check = [&](const std::string&, std::string& error) {
            // Set even when the check passes. The good reply expects no messages, so the text may
            // count only when the check returns false.
            error = "rad 1";
            return c.passesCheck;
        };
        const auto result = ratesdownload::DownloadRates("https://satser.example/", c.unwritableTarget ? unwritable : target,
                                                         fetch, check, "K");
        EXPECT_EQ(result.messages, c.messages) << c.what;
        EXPECT_EQ(result.installed, c.messages.empty()) << c.what;
        // The base address ends in a slash here, and the path must be joined without doubling it.
        // One entry also means that a failed fetch is not tried again.
        EXPECT_EQ(urls, std::vector<std::string>{"https://satser.example/tamrell2025/procent.mal"}) << c.what;
        EXPECT_EQ(Read(target), c.messages.empty() ? "#Text ny" : "#Text gammal") << c.what;
        // The missing folder must not be created in order to save the file.
        EXPECT_FALSE(fs::exists(Path("saknas"))) << c.what;
    }
}

TEST_F(DownloadInstallTest, ARatesDownloadWithoutAnAddressOrACheckTakesNothing)
{
    std::ofstream(Path("procent.mal"), std::ios::binary) << "#Text gammal";
    int fetches = 0;
    const auto fetch = [&](const std::string&, std::string& body, std::string&) {
        ++fetches;
        body = "#Text ny";
        return true;
    };
    // Both the address and the check are missing, and the message is about the address, with the
    // setting's name taken from the last argument. The fetch must not run.
    const auto off = ratesdownload::DownloadRates("", Path("procent.mal"), fetch, nullptr, "RatesAddress");
    EXPECT_FALSE(off.installed);
    EXPECT_EQ(off.messages, std::vector<std::string>{"Hämtning av procentsatser är avstängd: ingen adress är inställd "
                                                     "under \"RatesAddress\"."});
    EXPECT_EQ(fetches, 0);

    // The fetch would succeed, but without a check its reply cannot be accepted, so the old file
    // stays. The messages carry no reason after the first text.
    const auto unchecked = ratesdownload::DownloadRates("https://satser.example", Path("procent.mal"), fetch, nullptr, "K");
    EXPECT_FALSE(unchecked.installed);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(unchecked.messages, (std::vector<std::string>{kCannotFetch, kFailed}));
    EXPECT_EQ(Read(Path("procent.mal")), "#Text gammal");
}
