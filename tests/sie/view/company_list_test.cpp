/*
 * Checks the company list filter, the search for closing folders and the text shown for a company
 * choice. The search test builds a small data tree below the fixture's temporary folder, where a
 * closing is a folder with its own bin/BlkData.bin, while the filter and text tests work on
 * tab-separated strings alone.
 */
#include "sie/view/company_list.h"

#include "closing/company_file.h"
#include "tests/util/file/temp_folder_fixture.h"

#include <filesystem>

class CompanyListTest : public CTempFolderTest
{
protected:
    void Company(const std::string& folder, const std::string& name, int form)
    {
        std::filesystem::create_directories(Path("data/" + folder));
        ASSERT_TRUE(WriteCompanyFile(Path("data/" + folder + "/"), name, form));
    }
    void Closing(const std::string& company, const std::string& closing)
    {
        WriteFile("data/" + company + "/" + closing + "/bin/BlkData.bin", "x");
    }
};

TEST_F(CompanyListTest, FilterMatchesNameOrFolder)
{
    const std::string names = "Alfa AB\tBeta AB\tGamma";
    const std::string folders = "556000-0001\t802000-0002\t556111-0003";
    const auto filtered = FilterCompanyList("556*", folders, names, false);
    // "556*" matches the first and the third folder. The index 2 is the place in the whole list,
    // not in the filtered one.
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[0].text, "Alfa AB\t556000-0001");
    EXPECT_EQ(filtered[1].index, 2);
    EXPECT_EQ(FilterCompanyList("beta*", folders, names, false).size(), 1u);
    // With the last argument true, the three companies come back although "x" matches none of
    // them.
    EXPECT_EQ(FilterCompanyList("x", folders, names, true).size(), 3u);
    EXPECT_TRUE(FilterCompanyList("", "", "", false).empty());
}

TEST_F(CompanyListTest, ClosingsNewestFirstByFullName)
{
    Company("556000-0001", "Alfa AB", 1);
    Closing("556000-0001", "2023");
    Closing("556000-0001", "2024.1");
    // A folder without bin/BlkData.bin is no closing, so "tom" must be missing from both results.
    std::filesystem::create_directories(Path("data/556000-0001/tom"));
    EXPECT_EQ(SearchClosingFolders(Path("data/"), "556000-0001", true),
              (std::vector<std::string>{"2024.1", "2023"}));
    EXPECT_EQ(SearchClosingFolders(Path("data/556000-0001/"), "", false),
              (std::vector<std::string>{"2024.1", "2023"}));
}

TEST(CompanyChoiceText, NameAndFolderOrTheFolderAlone)
{
    EXPECT_EQ(CompanyChoiceText("Alfa AB\t556000-0001"), "Alfa AB (556000-0001)");
    // The scan's blank for a company file without a name.
    EXPECT_EQ(CompanyChoiceText(" \t556000-0003"), "556000-0003");
    EXPECT_EQ(CompanyChoiceText("\t556000-0004"), "556000-0004");
}
