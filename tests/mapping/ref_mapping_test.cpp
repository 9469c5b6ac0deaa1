// One table being connected: the grid of row and cell mode, storing
// references with the question before a reference is used twice, the rows
// the drop-down offers, and what reaches the report on confirmation.
#include <gtest/gtest.h>

#include <memory>

#include "mapping/ref_mapping.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace {

// A report with one heading and one table: a text column, one value column per period and three
// rows. The document owns everything; heading and table are plain pointers into it, valid as long
// as the fixture lives.
struct CFixture
{
    // A rowLevel of 1 makes the mapping open in row mode, 0 in cell mode.
    CFixture(const std::vector<std::string>& periods, int rowLevel)
    {
        auto rub = std::make_unique<CReportRub>("Not");
        rub->SetSwedishText("Anläggningstillgångar");
        rub->m_linkRowLevel = rowLevel;
        rub->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
        auto owned = std::make_unique<CRepTabell>(0);
        owned->AddColumn("Text", 0, 40, "");
        for (const std::string& period : periods)
            owned->AddColumn(period + " kolumn", 1, 20, period);
        // The text #SUM# in the first cell makes the third row a sum row, which takes no
        // reference.
        for (const char* text : {"Ingående", "Inköp", "#SUM#"})
        {
            owned->AddRow();
            owned->GetRow(owned->GetRowCount() - 1)->SetCellText(0, text);
        }
        // The raw pointer is taken before the move. Moving the unique_ptr leaves the table where
        // it is, so the pointer stays valid.
        table = owned.get();
        rub->GetActiveAlt()->AddTable(std::move(owned));
        heading = rub.get();
        document.AppendHeading(std::move(rub));
    }
    CReportDoc document{"Data"};
    CReportRub* heading = nullptr;
    CRepTabell* table = nullptr;
};

TEST(RefMappingTest, CellModeShowsANameAndAReferenceColumnPerYearColumn)
{
    // Budget is not a year column and is skipped, while "aktuellt" counts despite its lower case.
    // That leaves three year columns: 1 text column + 3 × 2 = 7 grid columns, with references in
    // columns 2, 4 and 6.
    CFixture fixture({"Aktuellt", "Budget", "aktuellt", "Föregående"}, 0);
    CRefMapping mapping(*fixture.heading, *fixture.table);
    EXPECT_FALSE(mapping.rowMode);
    ASSERT_EQ(mapping.ColCount(), 7);
    // Cell mode puts the column headings in grid row 0, so table row n is grid row n + 1 and the
    // sum row is grid row 3. Row mode has no such row, and there the two numbers agree.
    EXPECT_EQ(mapping.RowCount(), 4);
    EXPECT_EQ(mapping.CellText(0, 1), "Aktuellt kolumn");
    EXPECT_EQ(mapping.CellText(0, 6), "Föregående kolumn");
    EXPECT_EQ(mapping.CellText(1, 0), "Ingående");
    EXPECT_EQ(mapping.ColumnTitle(0), "Rader i Larnex Tamrell");
    EXPECT_EQ(mapping.ColumnTitle(3), "Rader i Larnex Vadrik");
    EXPECT_EQ(mapping.ColumnTitle(4), "Koppla till RadID Larnex Vadrik");
    EXPECT_TRUE(mapping.IsReadOnly(0, 2)) << "the column headings";
    EXPECT_TRUE(mapping.IsReadOnly(1, 1)) << "a name column";
    EXPECT_FALSE(mapping.IsReadOnly(1, 2));
    EXPECT_TRUE(mapping.IsReadOnly(3, 2)) << "a sum row";
    EXPECT_FALSE(mapping.Store(3, 2, "S")) << "a sum row takes no reference";
    EXPECT_EQ(mapping.SeveralYearColumnsQuestion().rfind(
                  "Tabellen i dokumentet innehåller flera kolumner med 'Aktuellt' år.\r\n", 0),
              0u);

    CFixture plain({"Budget"}, 0);
    CRefMapping none(*plain.heading, *plain.table);
    EXPECT_EQ(none.ColCount(), 1) << "no year columns: the row texts alone";
    EXPECT_TRUE(none.SeveralYearColumnsQuestion().empty());
}

TEST(RefMappingTest, AReferenceUsedTwiceIsAskedForOncePerStore)
{
    CFixture fixture({"Aktuellt", "Föregående"}, 1);
    CRefMapping mapping(*fixture.heading, *fixture.table);
    ASSERT_TRUE(mapping.rowMode);
    int questions = 0;
    bool answer = false;
    // The answer is captured by reference, so the test can change the reply between calls to
    // Store.
    mapping.ask = [&](const std::string& question) {
        EXPECT_EQ(question, "Referensen finns redan vald för annan rad. Vill du fortsätta?");
        ++questions;
        return answer;
    };
    ASSERT_TRUE(mapping.Store(0, 2, "R1"));
    EXPECT_EQ(questions, 0);
    // In row mode one reference covers the whole row, so it is counted for both years.
    EXPECT_EQ(mapping.currentYear, (CRefUsage{{"R1", 1}}));
    EXPECT_EQ(mapping.previousYear, (CRefUsage{{"R1", 1}}));
    // A refused question leaves both the cell and the usage counts as they were.
    EXPECT_FALSE(mapping.Store(1, 2, "R1")) << "Avbryt";
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(mapping.CellText(1, 2), "");
    EXPECT_EQ(mapping.currentYear, (CRefUsage{{"R1", 1}}));
    answer = true;
    EXPECT_TRUE(mapping.Store(1, 2, "R1"));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(mapping.currentYear, (CRefUsage{{"R1", 2}}));
    EXPECT_EQ(mapping.previousYear, (CRefUsage{{"R1", 2}}));
    // Storing the value a cell already holds succeeds without a question and without counting
    // again. The count is still 2 here, which is why clearing the cell below brings it to 1.
    EXPECT_TRUE(mapping.Store(1, 2, "R1")) << "the same reference again changes nothing";
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(mapping.Store(1, 2, "")) << "clearing asks nothing";
    EXPECT_EQ(mapping.currentYear, (CRefUsage{{"R1", 1}}));
    EXPECT_EQ(questions, 2);
    // Nothing reached the report yet.
    EXPECT_EQ(fixture.table->GetRow(0)->m_linkReference, "");
}

TEST(RefMappingTest, CellModeCountsEachYearOnItsOwn)
{
    CFixture fixture({"Aktuellt", "Föregående"}, 0);
    CRefMapping mapping(*fixture.heading, *fixture.table);
    int questions = 0;
    // The reply is yes, so an unwanted question would not make Store fail; only the counter
    // reveals it.
    mapping.ask = [&](const std::string&) { return ++questions, true; };
    ASSERT_TRUE(mapping.Store(1, 2, "R"));
    // Column 2 belongs to the current year and column 4 to the previous one. Each year has its own
    // usage count, so R can be used once in each before anything is asked.
    ASSERT_TRUE(mapping.Store(2, 4, "R")) << "previous year: not taken there";
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(mapping.currentYear, (CRefUsage{{"R", 1}}));
    EXPECT_EQ(mapping.previousYear, (CRefUsage{{"R", 1}}));
}

TEST(RefMappingTest, OffersTheChosenRowsAndWritesTheConnectionBack)
{
    CFixture fixture({"Aktuellt", "Föregående"}, 1);
    CRefMapping mapping(*fixture.heading, *fixture.table);
    // The lists are linked by start positions. The heading's Swedish text matches document 1,
    // whose alternatives start at 2: Kort and Lång. Lång carries the default flag, and its rows
    // start at 3, so L1 and L2 are offered.
    mapping.lists.documents = {{0, "Övrigt", 0, 0, "X"}, {0, "Anläggningstillgångar", 2, 0, "S1010"}};
    mapping.lists.alternatives = {{"A", 0, false}, {"B", 1, false}, {"Kort", 2, false}, {"Lång", 3, true}};
    mapping.lists.rows = {{0, "Övrig rad", "O1"}, {0, "Annan", "O2"}, {0, "Kort rad", "K1"}, {0, "Inköp", "L1"},
                          {0, "Utgående", "L2"}};
    const int document = mapping.MatchingDocument();
    ASSERT_EQ(document, 1);
    mapping.selectedDocument = document;
    mapping.selectedAlternative = mapping.DefaultAlternative(document);
    // The index counts within the document's own alternatives: 1 means Lång, not B.
    EXPECT_EQ(mapping.selectedAlternative, 1);
    const std::vector<CNotRadInfo> rows = mapping.ReferenceRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].KopplingsRef, "L1");
    EXPECT_EQ(rows[1].KopplingsRef, "L2");
    mapping.groupForm = false;
    // In note form the rows start at the document's own Pos, whatever alternative is selected; 3
    // again gives L1 and L2.
    mapping.lists.documents[1].Pos = 3;
    EXPECT_EQ(mapping.ReferenceRows().size(), 2u) << "note form: the document's own rows";

    ASSERT_TRUE(mapping.Store(1, 2, "L1"));
    // Column 1 shows the name of the row that L1 refers to, looked up in the lists.
    EXPECT_EQ(mapping.CellText(1, 1), "Inköp") << "the group row name";
    mapping.groupAlternativeIndex = 1;
    // Switching to cell mode gives 1 + 2 × 2 = 5 columns but keeps the reference stored in row
    // mode, which WriteBack still puts on the table row.
    mapping.SetRowMode(false);
    EXPECT_EQ(mapping.ColCount(), 5);
    // Only now does the report change: the row reference, the chosen group alternative and the
    // mode, where 0 stands for cell mode.
    mapping.WriteBack();
    EXPECT_EQ(fixture.table->GetRow(1)->m_linkReference, "L1");
    EXPECT_EQ(fixture.heading->m_linkAltIndex, 1);
    EXPECT_EQ(fixture.heading->m_linkRowLevel, 0);
}

} // namespace
