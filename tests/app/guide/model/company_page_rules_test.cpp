/*
 * Checks the rules for choosing a company and for reading and writing its files. The page checks
 * are plain functions that return a message, where empty text means the user may go on. The file
 * rules work on real files in a temporary folder, and they return false and fill an error text
 * when a file cannot be read or written.
 */
#include "app/guide/model/company_page_rules.h"

#include "closing/company_file.h"
#include "tests/util/file/temp_folder_fixture.h"

TEST(CompanyPageRules, NextChecks)
{
    struct Case
    {
        bool newCompany;
        int selected;
        const char* key;
        int form;
        const char* messagePart;
    };
    // An existing company needs just a selected row, so index 0 passes with no number and no form.
    // A new company needs both a form and a number, and the number must not be "." or "..", which
    // as folder names would point at the folder itself or its parent.
    const Case cases[] = {
        {false, -1, "", 0, "välja ett företag"},
        {false, 0, "", 0, ""},
        {true, -1, "556000-0001", 0, "företagsform"},
        {true, -1, "556000-0001", 1, ""},
        {true, -1, "..", 1, "Organisationsnummret får ej vara '.' eller '..'"},
        {true, -1, ".", 1, "Organisationsnummret får ej vara '.' eller '..'"},
        {true, -1, "556/01", 1, "siffror och bindestreck"},
        {true, -1, "", 1, "siffror och bindestreck"},
    };
    for (const Case& c : cases)
    {
        const std::string message = CheckCompanyPage(c.newCompany, c.selected, c.key, c.form);
        // Every text contains the empty string, so a find would pass for any message; a row
        // without a part needs its own comparison.
        if (*c.messagePart == '\0')
            EXPECT_EQ(message, "") << c.key;
        else
            EXPECT_NE(message.find(c.messagePart), std::string::npos) << c.key << ": " << message;
    }
    EXPECT_NE(CheckSourcePage(true, -1).find("välja ett tamrell"), std::string::npos);
    EXPECT_EQ(CheckSourcePage(false, -1), "");
    // Exactly one slash joins the parts and one ends the result, whichever side brought slashes
    // along.
    EXPECT_EQ(JoinEarlierClosingFolder("/d/556/", "2024.1"), "/d/556/2024.1/");
    EXPECT_EQ(JoinEarlierClosingFolder("/d/556", "/2024"), "/d/556/2024/");
}

class CompanyFileRulesTest : public CTempFolderTest
{
};

TEST_F(CompanyFileRulesTest, SieOrgNoAndUnreadableFile)
{
    const std::string sie = WriteFile("a.se", "#FLAGGA 0\r\n#SIETYP 4\r\n#FNAMN \"Alfa AB\"\r\n#ORGNR 556000-0001\r\n");
    std::string error;
    EXPECT_TRUE(SieOrgNoMatches(sie, "556000-0001", &error));
    EXPECT_FALSE(SieOrgNoMatches(sie, "556000-0002", &error));
    // An unreadable file gives false just as a different number does; the error naming the file
    // tells the caller which it was.
    EXPECT_FALSE(SieOrgNoMatches(Path("missing.se"), "556000-0001", &error));
    EXPECT_NE(error.find("missing.se"), std::string::npos);
}

TEST_F(CompanyFileRulesTest, ChosenFormIsWrittenOrReported)
{
    std::filesystem::create_directories(Path("data/556000-0001"));
    std::string error;
    ASSERT_TRUE(SaveChosenCompanyForm(Path("data/"), "556000-0001", "Alfa AB", 3, error));
    // The form goes in as the number 3 and is read back as the text "3".
    EXPECT_EQ(ReadCompanyType(Path("data/556000-0001/")), "3");
    EXPECT_EQ(ReadCompanyName(Path("data/556000-0001/")), "Alfa AB");
    // A folder that cannot hold the file: the data folder is a file.
    WriteFile("plain", "x");
    EXPECT_FALSE(SaveChosenCompanyForm(Path("plain/"), "556000-0001", "Alfa AB", 1, error));
    EXPECT_NE(error.find("sparades inte"), std::string::npos);
}
