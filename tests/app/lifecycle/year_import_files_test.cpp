/*
 * Writes small SIE files and mapping tables into a temporary folder and checks which of them are
 * picked for a fiscal year. A SIE file is chosen by the #RAR records inside it, a mapping table by
 * the two dates in its name, so the tables here hold just "x". FindYearImportFiles answers with
 * bare file names for a folder and a year, SieFileStartsOn judges one file by its full path.
 * Message boxes land in the scripted presenter, where the tests count them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/lifecycle/year_import_files.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace
{
CPDate Date(int y, int m, int d)
{
    CPDate date;
    date.SetDate(y, m, d);
    return date;
}

class YearFilesTest : public CTempFolderTest
{
protected:
    // `rar` goes in unchanged between the fixed records, so it must bring its own \r\n. Binary
    // mode keeps those line ends as written.
    void Sie(const std::string& name, const std::string& rar)
    {
        std::ofstream(Path(name), std::ios::binary) << "#FLAGGA 0\r\n#SIETYP 4\r\n" << rar << "#KONTO 1930 \"Bank\"\r\n";
    }
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
};
} // namespace

TEST_F(YearFilesTest, TheYearsSieFilesAndMappingTable)
{
    Sie("a.se", "#RAR 0 20250101 20251231\r\n#RAR -1 20240101 20241231\r\n");
    Sie("b.SE", "#RAR 0 20250101 20251231\r\n");
    Sie("c.se", "#RAR 0 20240101 20241231\r\n");
    Sie("d.se", "#RAR -1 20250101 20251231\r\n"); // only the previous year
    std::ofstream(Path("Kopplingstabell_20250101_20251231.IKT")) << "x";
    std::ofstream(Path("Kopplingstabell_20240101_20241231.IKT")) << "x";
    const yearfiles::SYearFiles files = yearfiles::FindYearImportFiles(Path(""), Date(2025, 1, 1), Date(2025, 12, 31));
    EXPECT_EQ(files.sieName, "b.SE"); // the last of the two, in name order
    EXPECT_TRUE(files.several);
    EXPECT_EQ(files.mappingName, "Kopplingstabell_20250101_20251231.IKT");
    EXPECT_TRUE(m_presenter.boxes.empty());

    // The same folder asked for 2024: a.se names that year only in its -1 record, so c.se is the
    // single match and `several` stays false.
    const yearfiles::SYearFiles older = yearfiles::FindYearImportFiles(Path(""), Date(2024, 1, 1), Date(2024, 12, 31));
    EXPECT_EQ(older.sieName, "c.se");
    EXPECT_FALSE(older.several);
    EXPECT_EQ(older.mappingName, "Kopplingstabell_20240101_20241231.IKT");
}

TEST_F(YearFilesTest, TheLastCurrentYearRecordCounts)
{
    Sie("two.se", "#RAR 0 20240101 20241231\r\n#RAR 0 20250101 20251231\r\n");
    EXPECT_TRUE(yearfiles::SieFileStartsOn(Path("two.se"), Date(2025, 1, 1)));
    EXPECT_FALSE(yearfiles::SieFileStartsOn(Path("two.se"), Date(2024, 1, 1)));
    EXPECT_FALSE(yearfiles::SieFileStartsOn(Path("missing.se"), Date(2025, 1, 1)));
    // The one box comes from missing.se; a readable file that starts on another date gives false
    // silently.
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Kan inte läsa '" + Path("missing.se") + "'.");
}

// A file with the mapping table's beginning and extension whose dates do
// not read is passed out by name (the first in name order); other files,
// and tables of other years, are no damaged tables.
TEST_F(YearFilesTest, AMappingTableWhoseNameDoesNotReadIsPassedOut)
{
    const struct
    {
        const char* name;
        std::vector<std::string> files;
        // An empty string means that no such file is expected. Month 13 in 20251301 and the seven
        // digits of 2025011 are what make the first two names unreadable.
        const char* bad;
        const char* mapping;
    } cases[] = {
        {"a damaged date", {"Kopplingstabell_20251301_20251231.IKT"}, "Kopplingstabell_20251301_20251231.IKT", ""},
        {"a date too short", {"kopplingstabell_2025011_20251231.ikt"}, "kopplingstabell_2025011_20251231.ikt", ""},
        {"the first of two, beside the year's table",
         {"Kopplingstabell_y.IKT", "Kopplingstabell_x.IKT", "Kopplingstabell_20250101_20251231.IKT"},
         "Kopplingstabell_x.IKT", "Kopplingstabell_20250101_20251231.IKT"},
        {"no table's name",
         {"Kopplingstabell.txt", "tabell_20250101_20251231.IKT", "Kopplingstabell_20240101_20241231.IKT"}, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Path("y"));
        std::filesystem::create_directories(Path("y"));
        // Files are created in the order listed, y before x in the third case, so getting x back
        // shows the choice goes by name.
        for (const std::string& file : c.files)
            std::ofstream(Path("y/" + file)) << "x";
        const yearfiles::SYearFiles files =
            yearfiles::FindYearImportFiles(Path("y/"), Date(2025, 1, 1), Date(2025, 12, 31));
        EXPECT_EQ(files.badMappingName, c.bad);
        EXPECT_EQ(files.mappingName, c.mapping);
    }
    EXPECT_TRUE(m_presenter.boxes.empty());
}
