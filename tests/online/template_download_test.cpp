/*
 * Runs the template set download against a fake server and a temporary folder, so no network is
 * used. The fixture puts an old template in the folder, and its fetch function answers from memory
 * while noting each address asked for. The tests then compare three things: the result's messages,
 * the files on disk and the noted addresses. Together they show that a set is installed whole or
 * not at all, apart from optional files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "online/template_download.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
class TemplateDownloadTest : public CTempFolderTest
{
protected:
    std::string Folder() { return Path("mall"); }
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        fs::create_directories(Folder());
        // The temporary stream closes at the end of the statement, so the old text is on disk
        // before a download starts.
        std::ofstream(Folder() + "/brk2.mal") << "gammal";
    }
    std::string Read(const std::string& name)
    {
        // A file that is missing reads as an empty string, so absence has to be tested with
        // fs::exists.
        std::ifstream in(Folder() + "/" + name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Serves every file but those in `missing`.
    templatedownload::Fetch Server(std::set<std::string> missing)
    {
        // `missing` is copied, since the parameter is gone when the function runs; `this` is not,
        // so the function must not outlive the fixture.
        return [this, missing](const std::string& url, std::string& body, std::string& error) {
            // Noted before the lookup, so a refused file counts as a request too.
            urls.push_back(url);
            const std::string name = url.substr(url.find_last_of('/') + 1);
            if (missing.count(name))
            {
                error = "404";
                return false;
            }
            body = "ny " + name;
            return true;
        };
    }
    std::vector<std::string> urls;
};

// These tests are of the set: every reply reads as its template.
bool AnyText(const std::string&, const std::string&, std::string&)
{
    return true;
}
} // namespace

TEST_F(TemplateDownloadTest, TheWholeSetIsInstalledAtOnce)
{
    const auto result = templatedownload::DownloadTemplateSet("https://mallar.example/", Folder(), Server({}), "K",
                                                                &AnyText);
    EXPECT_TRUE(result.installed);
    EXPECT_EQ(result.messages, (std::vector<std::string>{"Importen av mallarna är klar"}));
    EXPECT_EQ(urls.size(), 34u);
    EXPECT_EQ(urls.front(), "https://mallar.example/tamrell2025/br.mal");
    EXPECT_EQ(Read("brk2.mal"), "ny brk2.mal");
    EXPECT_EQ(Read("k3malltexts.mal"), "ny k3malltexts.mal");
}

TEST_F(TemplateDownloadTest, AnOptionalFileIsLeftOutAMandatoryOneKeepsTheOldSet)
{
    auto optional = templatedownload::DownloadTemplateSet("https://m", Folder(), Server({"brk2digital.mal"}), "K",
                                                          &AnyText);
    EXPECT_TRUE(optional.installed);
    // An assertion that ends the test, as the lines below index the messages.
    ASSERT_EQ(optional.messages.size(), 3u);
    EXPECT_EQ(optional.messages[0], "Kan ej hämta mallen från internet.\n\n404");
    EXPECT_EQ(optional.messages[1],
              "Importen av balansräkningsmallen för digital inlämning för K2-tamrell misslyckades");
    EXPECT_FALSE(fs::exists(Folder() + "/brk2digital.mal"));

    // The first download replaced this file with "ny brk2.mal"; the old text is put back so that
    // the second can be seen to leave it alone.
    std::ofstream(Folder() + "/brk2.mal") << "gammal";
    urls.clear();
    auto mandatory = templatedownload::DownloadTemplateSet("https://m", Folder(), Server({"rrk2.mal"}), "K",
                                                           &AnyText);
    EXPECT_FALSE(mandatory.installed);
    EXPECT_EQ(mandatory.messages.back(), "Importen av resultaträkningsmallen för K2-tamrell misslyckades");
    EXPECT_EQ(Read("brk2.mal"), "gammal"); // downloaded before the failure, yet not installed
    EXPECT_EQ(urls.size(), 11u);            // the download ended at the mandatory file
}

TEST_F(TemplateDownloadTest, WithoutAnAddressNothingIsFetched)
{
    const auto result = templatedownload::DownloadTemplateSet("", Folder(), Server({}), "LarnexTemplatesAddress",
                                                                &AnyText);
    EXPECT_FALSE(result.installed);
    EXPECT_TRUE(urls.empty());
    EXPECT_EQ(result.messages,
              (std::vector<std::string>{"Hämtning av mallar är avstängd: ingen adress är inställd under "
                                        "\"LarnexTemplatesAddress\"."}));
}
