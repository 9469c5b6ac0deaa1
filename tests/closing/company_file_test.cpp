#include "closing/company_file.h"

#include <gtest/gtest.h>

#include "tests/closing/closing_test_support.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
class CompanyFileTest : public ::testing::Test
{
protected:
    CompanyFileTest() : m_folder(m_tmp.Create()) {}

    CRecordingPresenter presenter;
    CScopedMessagePresenter scopedPresenter{&presenter};
    CTmpDirectory m_tmp;
    std::string m_folder;
};

TEST_F(CompanyFileTest, BytesOnDisk)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Bolaget", "#BOLAG Bolaget\r\n#COMPANYTYPE 1\r\n"},
        {"Åkeri AB", "#BOLAG \"\xc5keri AB\"\r\n#COMPANYTYPE 1\r\n"},
        {"Citat \"AB\"", "#BOLAG \"Citat \\\"AB\\\"\"\r\n#COMPANYTYPE 1\r\n"},
        {"A\\B C", "#BOLAG \"A\\\\B C\"\r\n#COMPANYTYPE 1\r\n"},
        {"", "#BOLAG \r\n#COMPANYTYPE 1\r\n"},
        // A control character at the end would be trimmed from the line.
        {"Bolag\x0b", "#BOLAG \"Bolag\x0b\"\r\n#COMPANYTYPE 1\r\n"},
    };
    for (const auto& [name, bytes] : cases)
    {
        ASSERT_TRUE(WriteCompanyFile(m_folder, name, 1));
        EXPECT_EQ(FileBytes(m_folder + "BOLAG.BIN"), bytes) << name;
        EXPECT_EQ(ReadCompanyName(m_folder), name);
        EXPECT_EQ(ReadCompanyType(m_folder), "1");
    }
}

TEST_F(CompanyFileTest, MissingItemsReadAsEmpty)
{
    EXPECT_EQ(ReadCompanyName(m_folder), "");
    EXPECT_EQ(ReadCompanyType(m_folder), "");
    WriteFileAtomically(m_folder + "BOLAG.BIN", "#BOLAG Ett\r\n");
    EXPECT_EQ(ReadCompanyType(m_folder), "");
    ASSERT_TRUE(WriteCompanyFile(m_folder, "Ett", 0));
    EXPECT_EQ(ReadCompanyType(m_folder), "0");
    EXPECT_TRUE(presenter.texts.empty());
    // The folder text may lack its trailing separator.
    std::string bare = m_folder;
    RemoveTrailingSlash(bare);
    EXPECT_EQ(ReadCompanyName(bare), "Ett");
}

TEST_F(CompanyFileTest, ReplacingTheFormKeepsEveryOtherByte)
{
    const std::string text = "#BOLAG \"Handels HB\"\r\n#COMPANYTYPE 3\r\n#EXTRA COMPANYTYPE 31\r\n";
    WriteFileAtomically(m_folder + "BOLAG.BIN", text);
    ASSERT_TRUE(ReplaceCompanyType(m_folder, 3, 1));
    EXPECT_EQ(FileBytes(m_folder + "BOLAG.BIN"),
              "#BOLAG \"Handels HB\"\r\n#COMPANYTYPE 1\r\n#EXTRA COMPANYTYPE 31\r\n");
    EXPECT_FALSE(ReplaceCompanyType(m_folder + "saknas/", 3, 1));
}

// The form line is found as the reader finds it, whatever the keyword's
// case; a name that holds the same text keeps it, and a file without the
// old form is not reported as changed.
TEST_F(CompanyFileTest, ReplacingTheFormTouchesOnlyTheFormLine)
{
    WriteFileAtomically(m_folder + "BOLAG.BIN", "#BOLAG \"COMPANYTYPE 3 AB\"\r\n#CompanyType 3\r\n");
    ASSERT_TRUE(ReplaceCompanyType(m_folder, 3, 4));
    EXPECT_EQ(FileBytes(m_folder + "BOLAG.BIN"), "#BOLAG \"COMPANYTYPE 3 AB\"\r\n#CompanyType 4\r\n");
    EXPECT_EQ(ReadCompanyName(m_folder), "COMPANYTYPE 3 AB");
    EXPECT_EQ(ReadCompanyType(m_folder), "4");
    EXPECT_FALSE(ReplaceCompanyType(m_folder, 3, 1));
    EXPECT_EQ(ReadCompanyType(m_folder), "4");
}

TEST_F(CompanyFileTest, AnUnreadableFileIsReportedByName)
{
    // A folder where the file should be cannot be read as one.
    CreateFolderTree(m_folder + "BOLAG.BIN/");
    bool damaged = false;
    EXPECT_EQ(ReadCompanyName(m_folder, kCompanyFileName, &damaged), "");
    EXPECT_TRUE(damaged);
    EXPECT_TRUE(presenter.Saw("Företagsfilen '" + m_folder + "BOLAG.BIN' är skadad"));
}
}

// A client's closing lies in the company's "Tamrell" folder: the form comes
// from the company file one level up; any other folder without a company
// file has no form.
TEST_F(CompanyFileTest, TheFormOfAClientsClosingFolderIsTheCompanys)
{
    ASSERT_TRUE(WriteCompanyFile(m_folder, "Klientbolaget", 3));
    const std::string clients = MakeFolderPath(m_folder, "Tamrell");
    const std::string other = MakeFolderPath(m_folder, "Annat");
    ASSERT_TRUE(CreateFolderTree(clients));
    ASSERT_TRUE(CreateFolderTree(other));
    EXPECT_EQ(ReadCompanyFormCached(m_folder), 3);
    EXPECT_EQ(ReadCompanyFormCached(clients), 3);
    EXPECT_EQ(ReadCompanyFormCached(clients.substr(0, clients.size() - 1)), 3) << "without its separator";
    EXPECT_EQ(ReadCompanyFormCached(other), 0);
}
