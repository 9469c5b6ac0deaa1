// The SIE file list's header scan, the choice checks of the list and
// two-file dialogs, and what the open dialogs read of the folders.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "closing/closing_folder.h"
#include "sie/open_folders.h"
#include "sie/sie_file_list.h"

namespace fs = std::filesystem;

namespace
{
// Makes an empty folder for one test. The process id in the path keeps simultaneous runs apart,
// and the folder is wiped first because a stray file from an earlier run would become an extra
// row. The path returned ends in a slash, since the tests append file names to it directly.
std::string NewFolder(const std::string& name)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("sie_choice_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string() + "/";
}

// Creates the parent folders too, so a test can name a nested path with no setup. Binary mode
// keeps CR LF and the single-byte letters exactly as given, and the temporary stream is closed at
// the end of the statement, so the bytes are on disk before a scan reads them.
void Write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The record file holds a single byte: the listing tests need only its presence in the bin folder,
// not valid contents.
void MakeClosing(const std::string& companyFolder, const std::string& name)
{
    Write(companyFolder + name + "/" + kBinFolderName + "/" + kRecordFileName, "x");
}
} // namespace

TEST(SieFileList, HeaderRowsOfAFolder)
{
    // The two .se files differ in the case of the ending, in encoding and in which header lines
    // they have, so one scan covers full and partial rows.
    const std::string folder = NewFolder("rows");
    // "Åkes Bygg" in PC8: Å is 0x8F.
    Write(folder + "A.SE", std::string("#FLAGGA 0\r\n#SIETYP 4\r\n#FNAMN \"\x8F") +
                               "kes Bygg\"\r\n#ORGNR 556677-8899\r\n#RAR 0 20230101 20231231\r\n"
                               "#RAR -1 20220101 20221231\r\n#KPTYP EUBAS97\r\n#KONTO 1930 \"Bank\"\r\n"
                               "#FNAMN \"Not a header line\"\r\n");
    // UTF-8 bytes, although the format asks for PC8.
    Write(folder + "b.se", "#FNAMN \"Östra Ängen AB\"\r\n#RAR 0 20240101 20241231\r\n");
    // Three near misses follow: an ending that is longer, one that is shorter, and a directory
    // with the right ending.
    Write(folder + "c.sie", "#SIETYP 4\r\n");
    Write(folder + "d.si", "#SIETYP 4\r\n");
    fs::create_directories(folder + "folder.se");

    // A null start date switches the fiscal year filter off.
    const std::vector<CSieFileRow> rows = ScanSieFolder(folder, nullptr);
    ASSERT_EQ(rows.size(), 2u) << "only names ending in .se, any case, and no folders";
    EXPECT_EQ(rows[0].companyName, "Åkes Bygg");
    EXPECT_EQ(rows[0].orgNo, "556677-8899");
    // The years lose their century and the two #RAR ranges are joined with "och": 20230101
    // 20231231 becomes "230101 - 231231".
    EXPECT_EQ(rows[0].fiscalYears, "230101 - 231231 och 220101 - 221231");
    EXPECT_EQ(rows[0].chartType, "EUBAS97");
    EXPECT_EQ(rows[0].type, "SIE 4");
    EXPECT_EQ(rows[0].GetSieType(), 4);
    EXPECT_EQ(rows[0].fileDate.size(), 10u);
    // The file date depends on when the test runs, so it is taken from the row itself; above only
    // its length is checked.
    EXPECT_EQ(rows[0].ToText(), "Åkes Bygg\t556677-8899\t230101 - 231231 och 220101 - 221231\tA.SE\t" +
                                    rows[0].fileDate + "\tEUBAS97\tSIE 4");
    EXPECT_EQ(rows[1].companyName, "Östra Ängen AB");
    EXPECT_EQ(rows[1].type, "SIE ") << "no #SIETYP";
    EXPECT_EQ(rows[1].GetSieType(), -1);

    // With a start date only files of that fiscal year remain. 2024-01-01 is the start in b.se,
    // while A.SE has years starting in 2023 and 2022.
    const CPDate start(2024, 1, 1);
    const std::vector<CSieFileRow> year = ScanSieFolder(folder, &start);
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].fileName, "b.se");
    EXPECT_TRUE(SieFileMatchesFiscalYear(folder + "b.se", start));
    EXPECT_FALSE(SieFileMatchesFiscalYear(folder + "A.SE", start));
}

TEST(SieFileList, AFileThatCannotBeReadIsLeftOutWithItsMessage)
{
    const std::string folder = NewFolder("unreadable");
    Write(folder + "ok.se", "#SIETYP 2\r\n");
    Write(folder + "locked.se", "#SIETYP 2\r\n");
    fs::permissions(folder + "locked.se", fs::perms::none);
    // A superuser can read the file whatever its permissions, and then no warning would come, so
    // the test probes first and skips.
    if (std::ifstream(folder + "locked.se").good())
        GTEST_SKIP() << "running with rights that read every file";
    std::vector<std::string> warnings;
    const std::vector<CSieFileRow> rows = ScanSieFolder(folder, nullptr, &warnings);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Kan inte läsa '" + folder + "locked.se'.");
}

TEST(SieFileList, TypeChecksOfTheChoice)
{
    // Requirement 0 takes types 2 and 3, requirement 1 takes type 4, and requirement 2 takes
    // anything, even a file whose type is unknown (-1).
    struct
    {
        int required;
        int type;
        const char* message;
    } cases[] = {{0, 2, ""},
                 {0, 3, ""},
                 {0, 4, "Du måste välja en SIE2- eller SIE3-fil."},
                 {0, -1, "Du måste välja en SIE2- eller SIE3-fil."},
                 {1, 4, ""},
                 {1, 2, "Du måste välja en SIE4-fil."},
                 {2, -1, ""},
                 {2, 1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckRequiredSieType(c.required, c.type), c.message) << c.required << " " << c.type;

    CSieFileRow row;
    for (const char* type : {"sie 1", "Sie 3", "SIE 4"})
    {
        row.type = type;
        // The digit is the fifth character, so "sie 1" gives '1' - '0' = 1. The letters may be in
        // either case.
        EXPECT_EQ(row.GetSieType(), type[4] - '0');
    }
    // Each of these breaks one part of the pattern: a digit out of range, no digit, a digit too
    // many, and a wrong prefix. All give -1.
    for (const char* type : {"SIE 5", "SIE ", "SIE 44", "XIE 4"})
    {
        row.type = type;
        EXPECT_EQ(row.GetSieType(), -1) << type;
    }
}

TEST(SieFileList, TwoFileChecks)
{
    // With neither file chosen the message is marked as information. A voucher file alone, the
    // next case, gets a message asking for the balance file instead.
    CSieFilePairCheck none = CheckSieFilePair("", "", false, 0);
    EXPECT_EQ(none.message, "Välj SIE-filer som ska importeras.");
    EXPECT_TRUE(none.info);
    EXPECT_EQ(CheckSieFilePair("", "/x/b.se", false, 0).message,
              "SIE2-fil måste vara vald för att kunna läsa in saldon.");
    EXPECT_FALSE(CheckSieFilePair("/x/a.se", "", false, 0).askVoucherLoss) << "no vouchers to lose";
    // The question about losing vouchers needs all of this at once: a balance file, no voucher
    // file, at least one voucher present, and the guide flag off. The cases around it each change
    // one of these.
    EXPECT_TRUE(CheckSieFilePair("/x/a.se", "", false, 3).askVoucherLoss);
    EXPECT_FALSE(CheckSieFilePair("/x/a.se", "", true, 3).askVoucherLoss) << "not in the new-closing guide";
    EXPECT_FALSE(CheckSieFilePair("/x/a.se", "/x/b.se", false, 3).askVoucherLoss);
}

TEST(OpenFolders, ClosingsOfACompanyLastFirst)
{
    const std::string company = NewFolder("company");
    MakeClosing(company, "2023");
    MakeClosing(company, "2024");
    // The 2022 folder has a bin folder but no record file, so it must be missing from the list.
    fs::create_directories(company + "2022/" + kBinFolderName);
    const std::vector<std::string> closings = ListClosingFolders(company);
    EXPECT_EQ(closings, (std::vector<std::string>{"2024", "2023"}));
    EXPECT_EQ(JoinClosingFolder(company, "2024"), company + "2024/");
    // The company folder without its final slash must give the same path, neither glued together
    // nor with a double slash.
    EXPECT_EQ(JoinClosingFolder(company.substr(0, company.size() - 1), "2024"), company + "2024/");
}

// The companies are the folders with a company file, in name order, as
// parallel tab-separated lists; a closing alone makes no company.
TEST(OpenFolders, CompaniesOfADataFolder)
{
    const std::string data = NewFolder("data");
    // The company file is Windows-1252: Å is 0xC5.
    Write(data + "5566778899/BOLAG.BIN", "#BOLAG \"  \xC5kes Bygg AB\"\r\n#COMPANYTYPE 1\r\n");
    MakeClosing(data + "5566778899/", "2024");
    Write(data + "556000-0002/BOLAG.BIN", "#BOLAG \"Beta AB\"\r\n#COMPANYTYPE 0\r\n");
    // A company file without a name line.
    Write(data + "556000-0003/BOLAG.BIN", "#COMPANYTYPE 2\r\n");
    // This folder has a closing but no company file, and the next one has nothing at all; neither
    // may be counted.
    MakeClosing(data + "1122334455/", "2024");
    fs::create_directories(data + "empty");

    const CCompanyScan scan = ScanCompanyFolder(data, ' ');
    EXPECT_EQ(scan.Count(), 3);
    EXPECT_EQ(scan.folders, "556000-0002\t556000-0003\t5566778899");
    // A company without a name holds its place with a single space, so that entry n of each list
    // is still the same company. The leading spaces of a name are kept here.
    EXPECT_EQ(scan.names, "Beta AB\t \t  Åkes Bygg AB");
    EXPECT_EQ(scan.forms, "0\t2\t1");
    // The display text drops the leading spaces, and a nameless company shows its folder alone,
    // without the separator.
    EXPECT_EQ(scan.display, "Beta AB 556000-0002\t556000-0003\tÅkes Bygg AB 5566778899");
    EXPECT_EQ(ScanCompanyFolder(data, '\r').display, "Beta AB\r556000-0002\t556000-0003\tÅkes Bygg AB\r5566778899");
    EXPECT_EQ(ScanCompanyFolder(data + "missing/", ' ').Count(), 0);
    EXPECT_EQ(CompanyBoxText("Åkes Bygg AB", "5566778899"), "Åkes Bygg AB (5566778899)");
}

TEST(OpenFolders, SignatureRule)
{
    // The limit counts characters, not bytes: ten of Å, Ä and Ö take 20 bytes in UTF-8 and still
    // pass. Eleven letters are refused but left as typed, not cut.
    struct
    {
        const char* typed;
        const char* kept;
        const char* message;
    } cases[] = {{"ABCDEFGHIJ", "ABCDEFGHIJ", ""},
                 {"  ABCDEFGHIJ  ", "ABCDEFGHIJ", ""},
                 {"ÅÄÖÅÄÖÅÄÖÅ", "ÅÄÖÅÄÖÅÄÖÅ", ""},
                 {"ABCDEFGHIJK", "ABCDEFGHIJK", "Signatur får ha maximalt 10 tecken."},
                 {"   ", "", "Signatur måste vara ifyllt."},
                 {"", "", "Signatur måste vara ifyllt."}};
    for (const auto& c : cases)
    {
        // CheckSignature trims its argument in place, so each case needs a string of its own to
        // compare afterwards.
        std::string signature = c.typed;
        EXPECT_EQ(CheckSignature(signature), c.message) << c.typed;
        EXPECT_EQ(signature, c.kept);
    }
}

TEST(OpenFolders, BrowsingStepsUpToTheDataFolder)
{
    const std::string data = NewFolder("browse");
    Write(data + "5566778899/BOLAG.BIN", "#BOLAG Bygg\r\n");
    // The old closing has only a KONTO.DBF and no bin folder, so it must be recognised in another
    // way than the 2024 one.
    Write(data + "5566778899/2019/KONTO.DBF", "old");
    MakeClosing(data + "5566778899/", "2024");
    EXPECT_EQ(StepUpToDataFolder(data + "5566778899/2019"), data) << "an old closing: up twice";
    EXPECT_EQ(StepUpToDataFolder(data + "5566778899/2024/"), data) << "a closing with its bin folder";
    EXPECT_EQ(StepUpToDataFolder(data + "5566778899/"), data);
    // The data folder itself is returned unchanged; stepping up once more would leave it.
    EXPECT_EQ(StepUpToDataFolder(data), data);
}
