#include "closing/constants/constant_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "util/value/codepage.h"

namespace
{
namespace fs = std::filesystem;

// A store that reads one fixture and collects what it reports.
class ConstantStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("tamrell-constants-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        m_store.SetProgramYear(2025);
        m_store.SetReportFunc([this](const std::string& text) { m_reports.push_back(text); });
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Writes UTF-8 lines as the Windows-1252 file the program reads.
    std::string WriteFixture(const std::string& utf8)
    {
        const std::string path = (m_folder / "procent.mal").string();
        std::ofstream out(path, std::ios::binary);
        out << EncodeFromUtf8(utf8, ECodePage::Windows1252);
        return path;
    }
    std::string AllReports() const
    {
        std::string all;
        for (const std::string& text : m_reports)
            all += text + "\n";
        return all;
    }

    fs::path m_folder;
    CConstantHandler m_store;
    std::vector<std::string> m_reports;
};

const char* const kGrammarFixture =
    "#TEXT \"Löneskatt SPP\"\r\n"
    "#löneskattspp 2025 0.242600\r\n"
    "#LÖNESKATTSPP 2024 0.242600\r\n"
    "#LÖNESKATTSPP 2024 0.999999\r\n"
    "#LÖNESKATTSPP 2026 0.300000\r\n"
    "\r\n"
    "#text \"Borttagen beskrivning\"\r\n"
    "#OKÄNTNYCKELORD 2025 1\r\n"
    "#Text \"Lönebasen\"\r\n"
    "#LÖNESKATTSPPBAS 2025 #\r\n"
    "#LÖNESKATTSPPBAS 2024\r\n"
    "#PRISBASBELOPP(PBB) 2023 52,500.000000\r\n";
} // namespace

TEST_F(ConstantStoreTest, ReadsTheGrammarAndReportsDuplicatesAndGaps)
{
    ASSERT_TRUE(m_store.ReadRatesFile(WriteFixture(kGrammarFixture)));

    // Case-blind keywords; the first of two lines for a key and year counts,
    // and the second one is reported.
    EXPECT_DOUBLE_EQ(0.2426, m_store.GetConstant(0, 2025).value());
    EXPECT_DOUBLE_EQ(0.2426, m_store.GetConstant(0, 2024).value());
    EXPECT_NE(AllReports().find("LÖNESKATTSPP för år 2024"), std::string::npos) << AllReports();
    EXPECT_NE(AllReports().find("rad 4"), std::string::npos) << AllReports();

    // Past the program year: not stored, and said to be a year this version
    // does not use, not a rate the file lacks.
    m_reports.clear();
    EXPECT_FALSE(m_store.GetConstant(0, 2026).has_value());
    ASSERT_EQ(1u, m_reports.size());
    EXPECT_NE(m_reports[0].find("använder inte procentsatser för år efter 2025"), std::string::npos) << m_reports[0];
    EXPECT_EQ(m_reports[0].find("saknas"), std::string::npos) << m_reports[0];

    // "#", an empty value and a missing year are no value, never 0.
    m_reports.clear();
    EXPECT_FALSE(m_store.GetConstant(1, 2025).has_value());
    EXPECT_FALSE(m_store.GetConstant(1, 2024).has_value());
    EXPECT_FALSE(m_store.GetConstant(0, 2019).has_value());
    ASSERT_EQ(3u, m_reports.size());
    EXPECT_NE(m_reports[2].find("LÖNESKATTSPP saknas för år 2019"), std::string::npos) << m_reports[2];
    // Reported once per key and year.
    m_store.GetConstant(0, 2019);
    EXPECT_EQ(3u, m_reports.size());

    // An id no key stands for is reported as such.
    EXPECT_FALSE(m_store.GetConstant(999, 2025).has_value());
    EXPECT_NE(m_reports.back().find("nummer 999"), std::string::npos) << m_reports.back();

    // Grouping is tolerated in amounts.
    EXPECT_DOUBLE_EQ(52500.0, m_store.GetConstant(31, 2023).value());

    // A description that no rate line follows is dropped.
    EXPECT_EQ(2, m_store.GetTextCount());
    EXPECT_EQ("Löneskatt SPP", m_store.GetText(0));
    EXPECT_EQ("Lönebasen", m_store.GetText(1));
    EXPECT_EQ("", m_store.GetText(2));
    EXPECT_EQ(2023, m_store.GetMinYear());
    EXPECT_EQ(2025, m_store.GetMaxYear());
}

TEST_F(ConstantStoreTest, ProgramYearOutsideTheCenturyKeepsEveryYear)
{
    m_store.SetProgramYear(1999);
    ASSERT_TRUE(m_store.ReadRatesFile(WriteFixture(kGrammarFixture)));
    EXPECT_DOUBLE_EQ(0.3, m_store.GetConstant(0, 2026).value());
}

// A bad line costs its own value only: it is reported by file and line, and
// the other lines of the file stay.
TEST_F(ConstantStoreTest, BadLineIsReportedAndOnlyItsValueGoesMissing)
{
    struct Case
    {
        const char* line; // read between two good lines
        const char* report;
        int missingYear;  // the year the bad line stood for (0: none)
    };
    const Case cases[] = {
        {"#LÖNESKATT 20x5 0.2426", "rad 2: årtalet '20x5' är felaktigt", 0},
        {"#LÖNESKATT", "rad 2: årtalet '' är felaktigt", 0},
        {"#LÖNESKATT -99999999 0.2426", "rad 2: årtalet '-99999999' är felaktigt (ett år 1900-2099", 0},
        {"#LÖNESKATT 1899 0.2426", "rad 2: årtalet '1899'", 0},
        {"#LÖNESKATT 2100 0.2426", "rad 2: årtalet '2100'", 0},
        {"#LÖNESKATT 2023 tjugo", "rad 2: värdet 'tjugo' är felaktigt. Procentsatsen LÖNESKATT saknas för år 2023", 2023},
        // A decimal comma is no grouping: never read as 3142 or 0.
        {"#LÖNESKATT 2023 0,3142", "rad 2: värdet '0,3142'", 2023},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        m_reports.clear();
        const std::string path =
            WriteFixture(std::string("#LÖNESKATT 2024 0.2426\r\n") + c.line + "\r\n#LÖNESKATT 2022 0.1\r\n");
        EXPECT_TRUE(m_store.ReadRatesFile(path));
        ASSERT_EQ(m_reports.size(), 1u) << AllReports();
        EXPECT_NE(m_reports[0].find("'" + path + "' " + c.report), std::string::npos) << m_reports[0];
        EXPECT_DOUBLE_EQ(0.2426, m_store.GetConstant(7, 2024).value());
        EXPECT_DOUBLE_EQ(0.1, m_store.GetConstant(7, 2022).value());
        EXPECT_EQ(m_store.GetEntries().size(), c.missingYear != 0 ? 3u : 2u);
        if (c.missingYear != 0)
        {
            EXPECT_FALSE(m_store.GetConstant(7, c.missingYear).has_value());
        }
    }
}

// The years a rate line may name, at both ends (a program year outside
// 2000-2038 drops no later line).
TEST_F(ConstantStoreTest, RateYearsRunFrom1900To2099)
{
    m_store.SetProgramYear(0);
    ASSERT_TRUE(m_store.ReadRatesFile(WriteFixture("#LÖNESKATT 1899 0.1\r\n#LÖNESKATT 1900 0.2\r\n"
                                                   "#LÖNESKATT 2099 0.3\r\n#LÖNESKATT 2100 0.4\r\n")));
    EXPECT_FALSE(m_store.GetConstant(7, 1899).has_value());
    EXPECT_DOUBLE_EQ(0.2, m_store.GetConstant(7, 1900).value());
    EXPECT_DOUBLE_EQ(0.3, m_store.GetConstant(7, 2099).value());
    EXPECT_FALSE(m_store.GetConstant(7, 2100).has_value());
    EXPECT_EQ(1900, m_store.GetMinYear());
    EXPECT_EQ(2099, m_store.GetMaxYear());
    EXPECT_NE(AllReports().find("rad 1: årtalet '1899'"), std::string::npos) << AllReports();
    EXPECT_NE(AllReports().find("rad 4: årtalet '2100'"), std::string::npos) << AllReports();
}

// A far-off year never reaches the store, so saving writes the years
// between the real lines only (a thousand years back would be a line for
// every year and key).
TEST_F(ConstantStoreTest, FarOffYearDoesNotStretchTheSavedFile)
{
    ASSERT_TRUE(m_store.ReadRatesFile(WriteFixture("#LÖNESKATT 2024 0.2426\r\n#LÖNESKATT 1000 1\r\n")));
    const std::string copy = (m_folder / "kopia.mal").string();
    ASSERT_TRUE(m_store.WriteRatesFile(copy));
    EXPECT_LT(fs::file_size(copy), 20000u);
}

// A line that cannot be read leaves nothing behind.
TEST_F(ConstantStoreTest, UnreadableFileLoadsNothingAndNamesFileAndLine)
{
    const std::string path = WriteFixture(std::string("#LÖNESKATT 2024 0.2426\r\n#LÖNESKATT 2025 0.1") + '\0' + "\r\n");
    m_reports.clear();
    EXPECT_FALSE(m_store.ReadRatesFile(path));
    EXPECT_TRUE(m_store.IsEmpty());
    ASSERT_FALSE(m_reports.empty());
    EXPECT_NE(m_reports[0].find("'" + path + "' är skadad"), std::string::npos) << m_reports[0];
    EXPECT_NE(m_reports[0].find("rad 2"), std::string::npos) << m_reports[0];
}

// Later years are dropped exactly for program years 2000-2038.
TEST_F(ConstantStoreTest, ProgramYearsThatDropLaterLines)
{
    struct Case
    {
        int programYear;
        bool laterKept;
    };
    const Case cases[] = {{1999, true}, {2000, false}, {2038, false}, {2039, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.programYear);
        m_store.SetProgramYear(c.programYear);
        const std::string later = std::to_string(c.programYear + 1);
        ASSERT_TRUE(m_store.ReadRatesFile(WriteFixture("#LÖNESKATT " + std::to_string(c.programYear) +
                                                       " 0.5\r\n#LÖNESKATT " + later + " 0.25\r\n")));
        EXPECT_DOUBLE_EQ(0.5, m_store.GetConstant(7, c.programYear).value());
        EXPECT_EQ(m_store.GetConstant(7, c.programYear + 1).has_value(), c.laterKept);
    }
}

TEST_F(ConstantStoreTest, MissingFileIsReportedOnceAndRetried)
{
    const std::string path = (m_folder / "procent.mal").string();
    m_store.SetPathFunc([&](int) { return path; });
    EXPECT_FALSE(m_store.GetConstant(7, 2024).has_value());
    EXPECT_FALSE(m_store.GetConstant(7, 2023).has_value());
    EXPECT_EQ(1, std::count_if(m_reports.begin(), m_reports.end(), [](const std::string& t) {
                  return t.find("Hittar ej filen") != std::string::npos;
              }));
    // The next lookup reads the file once it is there.
    WriteFixture("#LÖNESKATT 2024 0.2426\r\n");
    EXPECT_DOUBLE_EQ(0.2426, m_store.GetConstant(7, 2024).value());
}

TEST_F(ConstantStoreTest, RegisteredKeysAreReadAndWritten)
{
    CConstantKeyTable keys;
    ASSERT_TRUE(keys.AddKey(1002, "ÅLDERSPENSIONSAVGIFT"));
    EXPECT_FALSE(keys.AddKey(1002, "ANNAT"));        // id taken
    EXPECT_FALSE(keys.AddKey(1003, "löneskatt"));    // keyword taken (without case)
    EXPECT_FALSE(keys.AddKey(1004, "TVÅ ORD"));      // blanks cannot be read back
    m_store.SetKeyTable(&keys);

    ASSERT_TRUE(m_store.ReadRatesFile(WriteFixture("#ålderspensionsavgift 2024 0.1021\r\n"
                                                   "#LÖNESKATT 2022 0.2426\r\n")));
    EXPECT_DOUBLE_EQ(0.1021, m_store.GetConstant(1002, 2024).value());

    // Written back: every key, every year of the range, gaps as "#".
    const std::string copy = (m_folder / "kopia.mal").string();
    ASSERT_TRUE(m_store.WriteRatesFile(copy));
    CConstantHandler reread;
    reread.SetProgramYear(2025);
    reread.SetKeyTable(&keys);
    reread.SetReportFunc([](const std::string&) {});
    ASSERT_TRUE(reread.ReadRatesFile(copy));
    EXPECT_EQ(static_cast<size_t>(48 * 3), reread.GetEntries().size());
    EXPECT_DOUBLE_EQ(0.1021, reread.GetConstant(1002, 2024).value());
    EXPECT_DOUBLE_EQ(0.2426, reread.GetConstant(7, 2022).value());
    EXPECT_FALSE(reread.GetConstant(7, 2023).has_value());
    EXPECT_EQ("LÖNESKATTSPP", reread.GetText(0));

    std::ifstream in(copy, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(EncodeFromUtf8("#LÖNESKATT 2022 0.242600\r\n", ECodePage::Windows1252)),
              std::string::npos);
    EXPECT_NE(bytes.find(EncodeFromUtf8("#LÖNESKATT 2023 #\r\n", ECodePage::Windows1252)), std::string::npos);
}

TEST(ShippedRatesFile, HoldsTheSourcedValues)
{
    CConstantHandler store;
    store.SetProgramYear(2025);
    std::vector<std::string> reports;
    store.SetReportFunc([&](const std::string& text) { reports.push_back(text); });
    ASSERT_TRUE(store.ReadRatesFile(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"));
    EXPECT_TRUE(reports.empty()) << reports.front();

    EXPECT_DOUBLE_EQ(58800, store.GetConstant(31, 2025).value());  // price base amount
    EXPECT_DOUBLE_EQ(80600, store.GetConstant(32, 2025).value());  // income base amount
    EXPECT_DOUBLE_EQ(0.3142, store.GetConstant(8, 2021).value());  // employer contributions
    EXPECT_DOUBLE_EQ(0.3282, store.GetConstant(8, 2001).value());
    EXPECT_DOUBLE_EQ(0.2426, store.GetConstant(7, 2019).value());  // payroll tax on pensions
    EXPECT_DOUBLE_EQ(0.0049, store.GetConstant(4, 2018).value());  // borrowing rate Nov 2017
    EXPECT_DOUBLE_EQ(0.3242, store.GetConstant(8, 2008).value());  // two sources since the table's update
    // No sourced value: missing, not 0 (the table has no row for the
    // old-age pension fee before 2007, and key 0 has a value for 2021 only).
    EXPECT_FALSE(store.GetConstant(10, 2006).has_value());
    EXPECT_FALSE(store.GetConstant(0, 2025).has_value());
    // Past the program year.
    EXPECT_FALSE(store.GetConstant(31, 2026).has_value());
    // Description i is that of key i.
    EXPECT_EQ("Prisbasbelopp", store.GetText(31));
    EXPECT_EQ(CConstantKeyTable::Get().GetKeys().size(), static_cast<size_t>(store.GetTextCount()));
    // Every keyword of the file is one the store knows (a misspelt one
    // would be skipped and its values lost).
    std::set<int> ids;
    for (const auto& entry : store.GetEntries())
        ids.insert(entry->id);
    EXPECT_EQ(CConstantKeyTable::Get().GetKeys().size(), ids.size());
}

// The program's own rates file: read where no downloaded or saved file
// exists, and never once one does.
TEST_F(ConstantStoreTest, TheShippedFileIsReadWhereNoOwnFileExists)
{
    const std::string shipped = (m_folder / "shipped.mal").string();
    std::ofstream(shipped, std::ios::binary) << "#Text x\r\n#L\xD6NESKATTSPP 2025 0.100000\r\n";
    const std::string own = (m_folder / "procent.mal").string();
    m_store.SetPathFunc([&](int) { return own; });
    m_store.SetShippedFile(shipped);
    EXPECT_EQ(m_store.GetReadPath(1), shipped);
    EXPECT_EQ(m_store.GetReadPath(0), own) << "the closing's own copy has no fallback";
    EXPECT_DOUBLE_EQ(0.1, m_store.GetConstant(0, 2025).value());
    WriteFixture(kGrammarFixture);
    EXPECT_EQ(m_store.GetReadPath(1), own);
    ASSERT_TRUE(m_store.ReadRatesFile());
    EXPECT_DOUBLE_EQ(0.2426, m_store.GetConstant(0, 2025).value());
}

