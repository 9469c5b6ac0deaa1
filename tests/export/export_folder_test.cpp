// The export folder, the transfer-file header and the naming helpers.
#include "export/export_folder.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "closing/bokf_data.h"
#include "export/closing_export.h"
#include "export/tax_transfer.h"
#include "util/file/sie_file.h"

namespace {

namespace fs = std::filesystem;

// Creates its folder when constructed and removes it with its contents at the end of the scope,
// also when an ASSERT leaves the test early. The path depends on the process alone, so two objects
// alive at once share one folder.
struct CTempFolder
{
    CTempFolder() { fs::create_directories(path); }
    ~CTempFolder() { fs::remove_all(path); }
    // The initializer runs before the constructor's body, so create_directories already has the
    // path. The process id keeps test programs running at the same time apart.
    fs::path path = fs::temp_directory_path() / ("export_folder_test_" + std::to_string(::getpid()));
};

TEST(ExportFolder, IsCreatedOnceAndFoundInAnyCase)
{
    CTempFolder temp;
    const std::string base = temp.path.string();
    EXPECT_EQ(GetExportFolder(base), base + "/SIE-Lager/");
    // A base that already ends in a slash must give the same path, without a double slash, and
    // must find the folder that the call before it made.
    EXPECT_EQ(GetExportFolder(base + "/"), base + "/SIE-Lager/");
    EXPECT_TRUE(fs::is_directory(temp.path / "SIE-Lager"));
    EXPECT_EQ(GetExportFolder(""), "");

    // This is the same directory as `temp`. Removing it also clears away the "SIE-Lager" made
    // above, so the lower-case folder is the one candidate left for the search.
    CTempFolder other;
    fs::remove_all(other.path);
    fs::create_directories(other.path / "sie-lager");
    EXPECT_EQ(GetExportFolder(other.path.string()), other.path.string() + "/sie-lager/");
    // This holds on a file system that tells upper and lower case apart: the existing folder was
    // used and no second one was made beside it.
    EXPECT_FALSE(fs::exists(other.path / "SIE-Lager"));
}

// A "SIE-Lager" that is a link (in any case of the name, dangling or not)
// is no export folder: nothing is made or written through it, and
// the refusal names it.
TEST(ExportFolder, ALinkInItsPlaceIsRefusedAndNamed)
{
    CTempFolder temp;
    fs::create_directories(temp.path / "annanstans");
    // Ends in a slash, so that `base + name` below is exactly the path the refusal should quote.
    const std::string base = temp.path.string() + "/";
    const std::pair<const char*, fs::path> planted[] = {
        {"SIE-Lager", temp.path / "annanstans"}, {"sie-lager", temp.path / "annanstans"},
        {"SIE-Lager", temp.path / "saknas"}};
    for (const auto& [name, target] : planted)
    {
        SCOPED_TRACE(name + (" -> " + target.string()));
        // create_symlink does not need an existing target, which is what makes the dangling case
        // with "saknas" possible.
        fs::create_symlink(target, temp.path / name);
        std::string refusal;
        EXPECT_EQ(GetExportFolder(base, &refusal), "");
        EXPECT_NE(refusal.find("'" + base + name + "' är en länk"), std::string::npos) << refusal;
        // The refusal text is optional: without the second argument the link is still refused.
        EXPECT_EQ(GetExportFolder(base), "");
        // Removes the link and not what it points to, and frees the name for the next case.
        fs::remove(temp.path / name);
    }
    EXPECT_FALSE(fs::exists(temp.path / "saknas"));
    EXPECT_TRUE(fs::is_empty(temp.path / "annanstans"));
}

// `reportLaw` is not set here, so a test that depends on it sets it. The empty customer number is
// what gives the `#FNR ""` record.
CExportHeaderFacts Facts()
{
    CExportHeaderFacts facts;
    facts.programVersion = "2025.1";
    facts.userName = "Anna";
    facts.today = CPDateEx(2025, 2, 3);
    facts.customerNumber = "";
    facts.orgNo = "556677-8899";
    facts.companyName = "Bolaget";
    facts.yearStart = CPDateEx(2024, 1, 1);
    facts.yearEnd = CPDateEx(2024, 12, 31);
    return facts;
}

// Writes a header to a file and returns its raw bytes, so that line ends and the code page can be
// compared too. It returns a value, and ASSERT macros work just in void functions, hence the
// EXPECTs.
std::string HeaderText(const CExportHeaderFacts& facts)
{
    CTempFolder temp;
    const std::string path = (temp.path / "h.xse").string();
    CSieFile file(true);
    EXPECT_TRUE(file.OpenWrite(path));
    EXPECT_TRUE(WriteExportHeader(file, facts, "TLR2REV", "Överföring från Larnex Tamrell till Larnex Nodra"));
    // Closed before it is read back, so that buffered text has reached the file.
    EXPECT_TRUE(file.CloseFile());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(ExportHeader, HasItsRecordsAndTheLawOnlyWhenKnown)
{
    CExportHeaderFacts facts = Facts();
    facts.reportLaw = 1;
    // Windows-1252: "Ö" is 0xD6.
    EXPECT_EQ(HeaderText(facts), "#PROGRAM \"Larnex Tamrell\" 2025.1\r\n#FORMAT ANSI 1\r\n#GEN 20250203 Anna\r\n"
                                 "#TYP TLR2REV \"\xD6verf\xF6ring fr\xE5n Larnex Tamrell till Larnex Nodra\"\r\n"
                                 "#FNR \"\"\r\n#ORGNR 556677-8899\r\n#FNAMN Bolaget\r\n#RAR 0 20240101 20241231\r\n"
                                 "#RAR -1 \"\" \"\"\r\n#TAXAR 2025 BFL\r\n\r\n");
    facts.reportLaw = 0;
    const std::string without = HeaderText(facts);
    EXPECT_EQ(without.find("TAXAR"), std::string::npos);
    // Nine characters are the two empty quoted fields with their space (5) and two CRLF pairs (4).
    // The header thus ends directly after the `#RAR -1` record, with the blank line still there.
    EXPECT_EQ(without.substr(without.size() - 9), "\"\" \"\"\r\n\r\n");
}

TEST(ExportNames, SuffixTitleAndTemplateKeys)
{
    CExportHeaderFacts facts = Facts();
    facts.yearEnd = CPDateEx(2024, 6, 30);
    // The suffix is the year end as an ISO date followed directly by the organisation number. The
    // hyphen is kept, while a space becomes an underscore, as "5566 77" shows below.
    EXPECT_EQ(GetExportFileSuffix(facts), "2024-06-30556677-8899");
    facts.orgNo = "";
    EXPECT_EQ(GetExportFileSuffix(facts), "2024-06-30");
    facts.orgNo = "5566 77";
    EXPECT_EQ(GetExportFileSuffix(facts), "2024-06-305566_77");
    // The title carries the year after the one the fiscal year ends in: 2024-12-31 gives 2025.
    EXPECT_EQ(GetTaxTransferTitle(CPDateEx(2024, 12, 31)), "Tamrell inför Tax 2025");

    // A key loses the leading "#" and the marks over its letters, and has a capital first letter
    // with the rest in lower case: "#ÅRETS RESULTAT" becomes "Arets resultat". Empty text gives an
    // empty key.
    const std::pair<const char*, const char*> keys[] = {
        {"#ÅRETS RESULTAT", "Arets resultat"}, {"Ägarlån", "Agarlan"}, {"Övrigt kapital", "Ovrigt kapital"},
        {"skuld", "Skuld"}, {"", ""}};
    for (const auto& [text, key] : keys)
        EXPECT_EQ(MakeTemplateKeyName(text), key) << text;
}

// The tax transfer of a closing into an export folder that is a link: the
// refusal names it and no transfer file lands where the link points.
TEST(ExportFolder, TheTaxTransferWritesNothingThroughALinkedExportFolder)
{
    const fs::path root = fs::temp_directory_path() / ("export_folder_link_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left; create_symlink would
    // fail on an existing name.
    fs::remove_all(root);
    fs::create_directories(root / "annanstans");
    fs::create_symlink(root / "annanstans", root / "SIE-Lager");
    CBokfData closing;
    closing.SetOpen(true);
    closing.m_yearStart[0].SetDate(2025, 1, 1);
    closing.m_yearEnd[0].SetDate(2025, 12, 31);
    CExportRunFacts run;
    run.baseFolder = root.string();
    const CTaxTransferResult result = WriteClosingTaxTransferFile(closing, run, false, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("'" + (root / "SIE-Lager").string() + "' är en länk"), std::string::npos)
        << result.error;
    EXPECT_TRUE(fs::is_empty(root / "annanstans"));
    // remove_all deletes a link as a link and does not follow it, so the order of the two entries
    // does not matter.
    fs::remove_all(root);
}

} // namespace
