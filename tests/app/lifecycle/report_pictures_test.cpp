/*
 * Checks that CopyAnnualReportPictures copies from one folder to another just the pictures named
 * in a report's table cells. The tests work on real files below the system's temporary folder,
 * which SetUp fills and TearDown removes. CSmallReport builds the report in memory from a list of
 * cell texts, and the target folder's content afterwards decides the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/lifecycle/report_pictures.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace fs = std::filesystem;

namespace
{
// The temporary stream is closed at the end of the statement, so the file is complete on disk when
// the function returns.
void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// directory_iterator promises no order; the set gives a sorted one that can be compared.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A report whose table cells name pictures, one of them in a sub-heading.
class CSmallReport : public CReportCtrlBase
{
public:
    // subCell puts one more table under a sub-heading, to show that the search also goes below the
    // top headings. When it is empty there is no sub-heading.
    explicit CSmallReport(const std::vector<std::string>& cells, const std::string& subCell = {})
    {
        m_doc = std::make_unique<CReportDoc>("Årsredovisning");
        auto heading = std::make_unique<CReportRub>("Förvaltningsberättelse");
        heading->AddAlternative(Alternative(cells));
        if (!subCell.empty())
        {
            auto sub = std::make_unique<CReportRub>("Bilder");
            sub->AddAlternative(Alternative({subCell}));
            heading->AddSubHeading(std::move(sub));
        }
        m_doc->AppendHeading(std::move(heading));
    }
    CReportDoc* GetDataDoc() override { return m_doc.get(); }

private:
    // A table of two columns holding the cells row by row.
    static std::unique_ptr<CReportAlt> Alternative(const std::vector<std::string>& cells)
    {
        auto alt = std::make_unique<CReportAlt>("Standard");
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("A", RepType::kText, 40, "");
        table->AddColumn("B", RepType::kText, 40, "");
        // Cell i goes to column i % 2 and row i / 2, and each even i first adds its row: cells 0
        // and 1 fill row 0, cell 2 opens row 1.
        for (size_t i = 0; i < cells.size(); ++i)
        {
            if (i % 2 == 0)
                table->AddRow();
            table->SetCellText(static_cast<int>(i % 2), static_cast<int>(i / 2), cells[i]);
        }
        alt->AddTable(std::move(table));
        return alt;
    }
    // Owned by the report; the pointer from GetDataDoc is valid only as long as the report lives.
    std::unique_ptr<CReportDoc> m_doc;
};

class ReportPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("report_pictures_" + std::to_string(::getpid()));
        // Files left by an earlier run under the same process id would change the folder listings.
        fs::remove_all(m_root);
        fs::create_directories(m_source);
        fs::create_directories(m_target);
        WriteAll(m_source / "Bild1j.jpg", "jpeg one");
        WriteAll(m_source / "Bild2b.BMP", "bitmap two");
        WriteAll(m_source / "Bild5j.jpg", "not named by the report");
        WriteAll(m_root / "secret.jpg", "outside the folder");
        // Same name as a source picture but other content, so a replaced file can be told from an
        // untouched one.
        WriteAll(m_target / "Bild1j.jpg", "last year's picture");
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
    // Spells out the path of m_root again, since m_root gets its value only in SetUp. The process
    // id keeps test processes running side by side apart.
    fs::path m_source = fs::temp_directory_path() / ("report_pictures_" + std::to_string(::getpid())) / "2024";
    fs::path m_target = fs::temp_directory_path() / ("report_pictures_" + std::to_string(::getpid())) / "2025";
};
} // namespace

// The pictures the cells name are copied under their names, an existing one
// replaced; plain texts, missing pictures and names that are no picture
// names copy nothing.
TEST_F(ReportPicturesTest, CopiesTheNamedPicturesOnly)
{
    // "#Bild2b#,50" shows that text may follow the second #, and "#../secret#" points at a file
    // that does exist beside the folders. "#bild1J#" must not give a second copy under another
    // spelling.
    CSmallReport report({"#Bild1j#", "Text", "#Bild4j#", "#../secret#", "#Bild2b#,50", ""}, "#bild1J#");
    std::vector<std::string> failed;
    EXPECT_TRUE(CopyAnnualReportPictures(report, m_source.string(), m_target.string(), &failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(Names(m_target), (std::set<std::string>{"Bild1j.jpg", "Bild2b.BMP"}));
    EXPECT_EQ(ReadAll(m_target / "Bild1j.jpg"), "jpeg one");
    EXPECT_EQ(ReadAll(m_target / "Bild2b.BMP"), "bitmap two");
}

TEST_F(ReportPicturesTest, NothingToCopyAndACopyThatFails)
{
    CSmallReport plain({"Text", "#Bild9j#"});
    EXPECT_FALSE(CopyAnnualReportPictures(plain, m_source.string(), m_target.string()));
    EXPECT_EQ(Names(m_target), std::set<std::string>{"Bild1j.jpg"});

    // The new closing's folder is gone: the copy fails and names the file.
    CSmallReport named({"#Bild2b#"});
    // The result is false both when there is nothing to copy and when a copy fails; the list tells
    // the two apart and holds the source path.
    std::vector<std::string> failed;
    EXPECT_FALSE(CopyAnnualReportPictures(named, m_source.string(), (m_root / "missing").string(), &failed));
    EXPECT_EQ(failed, std::vector<std::string>{(m_source / "Bild2b.BMP").string()});
}
