/*
 * Covers three conversions of older closings: year codes and reconcile flags in note tables, the
 * bond loan row in the balance-sheet template, and OLE appendices turned into linked documents.
 * Each conversion works against an interface, and the classes here implement it in memory or in a
 * temporary folder and record the calls. The note visitor keeps state between calls: the latest
 * note heading decides how the tables after it are changed. The OLE tests need the block
 * collection and the appendix list to agree on block ids, which also name the extracted files.
 */
#include "closing/closing_conversion.h"

#include <gtest/gtest.h>

#include <map>

#include "closing/bokf_data.h"
#include "tests/closing/appendix_model.h"
#include "tests/closing/closing_test_support.h"
#include "util/file/file_ops.h"

namespace
{
// A table of texts; the headings are row -1.
class CTextTable : public INoteTable
{
public:
    CTextTable(std::vector<std::string> headingTexts, std::vector<std::vector<std::string>> rows)
        : headings(std::move(headingTexts)), cells(std::move(rows))
    {
    }
    int GetColumnCount() const override { return static_cast<int>(headings.size()); }
    std::string GetColumnHeading(int column) const override { return headings[static_cast<size_t>(column)]; }
    void SetColumnHeading(int column, const std::string& heading) override
    {
        headings[static_cast<size_t>(column)] = heading;
    }
    int GetRowCount() const override { return static_cast<int>(cells.size()); }
    // A row may have fewer cells than there are headings. The result is then false and the text is
    // left as it was.
    bool GetCellText(int row, int column, std::string& text) const override
    {
        const auto& cellsOfRow = cells[static_cast<size_t>(row)];
        if (column >= static_cast<int>(cellsOfRow.size()))
            return false;
        text = cellsOfRow[static_cast<size_t>(column)];
        return true;
    }
    // Stores the flag as text per cell, so a test can check in one comparison both which cells
    // were flagged and for which year.
    bool SetReconcileFlag(int row, int column, bool previousYear) override
    {
        flags[{row, column}] = previousYear ? "FGSTÄMAVNOT" : "STÄMAVNOT";
        return true;
    }
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> cells;
    std::map<std::pair<int, int>, std::string> flags;
};

// Gives the visitor its row ids on demand: 210 and 220 count as balance sheet, 10 and 20 as income
// statement. The optional counter is held by pointer and must outlive the visitor.
CRepVisitorUpdateVersion::CRowIdBuilder RowIds(int* builds = nullptr)
{
    return [builds](CTemplateRowIds& ids) {
        if (builds)
            ++*builds;
        ids.balanceSheet = {"210", "220"};
        ids.incomeStatement = {"10", "20"};
    };
}

// Blanks and lower case in the codes are deliberate input: matching has to ignore them, while a
// table that is not converted must keep them character for character.
CTextTable NoteTable()
{
    return CTextTable({"Text", " #aktår# ", "#FGÅR#"}, {{"a", "1", "2"}, {"#sum#", "3", "4"}, {"x", "", ""}});
}

TEST(NoteTableConversionTest, YearFormsFollowTheStatementOfTheNote)
{
    struct
    {
        const char* references;
        const char* current;
        const char* previous;
    } const cases[] = {
        {"220", "#AKTÅRBR#", "#FGÅRBR#"},
        {" 20 , 10", "#AKTÅRRR#", "#FGÅRRR#"},
        {"10,210", "#AKTÅRBR#", "#FGÅRBR#"}, // both: the balance sheet's
        {"99", " #aktår# ", "#FGÅR#"},
        {",220", " #aktår# ", "#FGÅR#"}, // an empty part ends the list
    };
    for (const auto& c : cases)
    {
        // A new visitor and a new table per case, since the visitor remembers its note heading and
        // the table is changed in place.
        CRepVisitorUpdateVersion visitor(30, RowIds());
        visitor.VisitNoteHeading(c.references);
        CTextTable table = NoteTable();
        visitor.VisitTable(table);
        EXPECT_EQ(table.headings[1], c.current) << c.references;
        EXPECT_EQ(table.headings[2], c.previous) << c.references;
        EXPECT_TRUE(table.flags.empty()); // version 23-35: no reconcile flags
    }
}

TEST(NoteTableConversionTest, OldDataGetsReconcileFlagsOnTheLastSumRow)
{
    CRepVisitorUpdateVersion visitor(22, RowIds());
    CTextTable before = NoteTable();
    visitor.VisitTable(before); // before the first note: never changed
    EXPECT_EQ(before.headings[1], " #aktår# ");
    EXPECT_TRUE(before.flags.empty());

    visitor.VisitNoteHeading("210");
    CTextTable table = NoteTable();
    visitor.VisitTable(table);
    // Row 1 holds "#sum#", so the flags sit in that row: column 1 for the current year and column
    // 2 for the previous one.
    EXPECT_EQ(table.flags, (std::map<std::pair<int, int>, std::string>{{{1, 1}, "STÄMAVNOT"}, {{1, 2}, "FGSTÄMAVNOT"}}));
    EXPECT_EQ(table.headings[1], "#AKTÅRBR#");

    // Two current-year columns: no flags, both headings change.
    CTextTable twice({"#AKTÅR#", "#AKTÅR#", "#FGÅR#"}, {{"#SUM#", "1", "2"}});
    visitor.VisitTable(twice);
    EXPECT_TRUE(twice.flags.empty());
    EXPECT_EQ(twice.headings, (std::vector<std::string>{"#AKTÅRBR#", "#AKTÅRBR#", "#FGÅRBR#"}));
}

TEST(NoteTableConversionTest, RowIdsAreBuiltOnceAndNewerDataIsLeftAlone)
{
    int builds = 0;
    // 35 is the last version that is converted. Two tables are visited but the row ids are fetched
    // once, so the visitor keeps them after the first need.
    CRepVisitorUpdateVersion visitor(35, RowIds(&builds));
    visitor.VisitNoteHeading("10");
    CTextTable a = NoteTable(), b = NoteTable();
    visitor.VisitTable(a);
    visitor.VisitTable(b);
    EXPECT_EQ(builds, 1);

    // From 36 on the tables are skipped before the row ids are asked for, so the shared counter
    // stays at 1.
    CRepVisitorUpdateVersion newer(36, RowIds(&builds));
    newer.VisitNoteHeading("10");
    CTextTable c = NoteTable();
    newer.VisitTable(c);
    EXPECT_EQ(c.headings[1], " #aktår# ");
    EXPECT_EQ(builds, 1);
}

// The balance-sheet template as rows, and the appendix calls.
class CBondLoanTarget : public IBondLoanTarget
{
public:
    // Turns a row id into a position, or -1 when the row is missing. The interval methods index by
    // position without a check, so -1 must not be passed on to them.
    int FindTemplateRow(int rowId) const override
    {
        for (size_t i = 0; i < rows.size(); ++i)
        {
            if (rows[i].id == rowId)
                return static_cast<int>(i);
        }
        return -1;
    }
    std::string GetRowIntervals(int position) const override { return rows[static_cast<size_t>(position)].intervals; }
    void SetRowIntervals(int position, const std::string& intervals) override
    {
        rows[static_cast<size_t>(position)].intervals = intervals;
    }
    // The row that stood at the position moves one step back, and a position equal to the row
    // count appends.
    void InsertTemplateRow(int position, const CBalanceTemplateRow& row) override { rows.insert(rows.begin() + position, row); }
    void AddBondLoanAppendixNode() override { ++appendixNodes; }
    void RefreshMainAppendixLinks() override { ++refreshes; }

    std::vector<CBalanceTemplateRow> rows;
    int appendixNodes = 0;
    int refreshes = 0;
};

// Supplies the template version that the bond loan step asks the closing's report hook for. The
// version can be changed, so a test can also try one that does not qualify.
class CVersion33Report : public IReportDocumentHook
{
public:
    void Reset() override {}
    bool HasReportData() const override { return true; }
    std::string GetAmountUnitText(int, bool) const override { return std::string(); }
    int GetTemplateVersion() const override { return version; }
    int version = 33;
};

class BondLoanTest : public ::testing::Test
{
protected:
    // Sets up a closing that meets the conditions for the step: framework 3, a digital report and
    // template version 33. A test then changes just the condition it is about.
    BondLoanTest()
    {
        m_closing.Hooks().report = &m_report;
        m_closing.m_framework = 3;
        m_closing.m_digitalReport = true;
        CBalanceTemplateRow row358, row370;
        row358.id = 358;
        row370.id = 370;
        row370.intervals = kOld370;
        m_target.rows = {row358, row370};
    }
    // The range 2810..2859 includes account 2841. The step recognises this text by exact
    // comparison, so one extra blank is enough for it to leave the row as it is.
    static constexpr const char* kOld370 = "2490..2491,2493..2499,2600..2699,2700..2799,2810..2859,2880..2899";
    CVersion33Report m_report;
    CBokfData m_closing;
    CBondLoanTarget m_target;
};

TEST_F(BondLoanTest, TheBasisOfANewClosingGetsTheRowAfter358)
{
    // Row 358 is at position 0, so the new row goes in at 1 and row 370 moves to 2. Account 2841
    // is cut out of 2810..2859, leaving 2810..2840 and 2842..2859, so that it belongs to one row
    // and is not counted twice.
    EXPECT_TRUE(AddBondLoanRows(m_closing, true, m_target));
    ASSERT_EQ(m_target.rows.size(), 3u);
    EXPECT_EQ(m_target.rows[1].id, 374);
    EXPECT_EQ(m_target.rows[1].intervals, "2841");
    EXPECT_EQ(m_target.rows[1].elementName, "ObligationslanKortfristiga");
    EXPECT_EQ(m_target.rows[2].intervals,
              "2490..2491,2493..2499,2600..2699,2700..2799,2810..2840,2842..2859,2880..2899");
    EXPECT_EQ(m_target.appendixNodes, 1);
    EXPECT_EQ(m_target.refreshes, 1);

    // Done once: row 374 exists now.
    EXPECT_FALSE(AddBondLoanRows(m_closing, true, m_target));
    EXPECT_EQ(m_target.rows.size(), 3u);
}

TEST_F(BondLoanTest, OnlyForTheBasisOfADigitalK3Version33Report)
{
    EXPECT_FALSE(AddBondLoanRows(m_closing, false, m_target));
    m_report.version = 31;
    EXPECT_FALSE(AddBondLoanRows(m_closing, true, m_target));
    EXPECT_EQ(m_target.rows.size(), 2u);
    EXPECT_EQ(m_target.appendixNodes, 0);
}

TEST_F(BondLoanTest, WithoutRow358OnlyRow370AndTheAppendixChange)
{
    // With 358 gone, row 370 is at position 0 and there is no place to insert after. The result is
    // still true, because the appendix node is added regardless.
    m_target.rows.erase(m_target.rows.begin());
    m_target.rows[0].intervals = std::string(kOld370) + " ";
    EXPECT_TRUE(AddBondLoanRows(m_closing, true, m_target));
    ASSERT_EQ(m_target.rows.size(), 1u);
    EXPECT_EQ(m_target.rows[0].intervals, std::string(kOld370) + " "); // any other text stays
    EXPECT_EQ(m_target.appendixNodes, 1);
}

// The OLE store and the extractor: writes the documents it is told to.
class COleHost : public IOleConversionHost
{
public:
    explicit COleHost(CModelCollection& blocks) : m_blocks(blocks) {}
    void EnsureOleDocument() override {}
    // Writes the compound file under the base path without an extension. A block listed in noItem
    // fails here, before the extractor comes into play.
    bool ExtractOleContent(int blockId, const std::string& basePath) override
    {
        if (noItem.count(blockId))
            return false;
        WriteFileAtomically(basePath, "compound");
        return true;
    }
    bool RunExtractor(const std::string& basePath, const std::string&) override
    {
        if (!extractorRuns)
            return false;
        // The part after the last slash is the block id as text, which is the key a test uses to
        // say which documents appear beside the compound file.
        const auto it = extracted.find(basePath.substr(basePath.rfind('/') + 1));
        if (it != extracted.end())
        {
            for (const std::string& extension : it->second)
                WriteFileAtomically(basePath + extension, "document");
        }
        // True means that the extractor ran, not that it found a document. The conversion has to
        // look for the files itself to tell the two apart.
        return true;
    }
    std::string GetExtractorPath() const override { return "/opt/ole-extract"; }
    // Notes whether the OLE block still exists before it can fail, so the order of creating and
    // deleting is recorded for refused attempts too.
    bool CreateLinkedDocumentBlock(int, int oleIndex, const std::string& documentName) override
    {
        // The OLE block is still there when its successor is made.
        oleBlockPresentAtCreate.push_back(m_blocks.GetBlock(kOleBlockType, oleIndex) != nullptr);
        if (failCreate)
            return false;
        m_blocks.Add(kLinkedDocumentBlockType);
        linkedDocuments.push_back(documentName);
        return true;
    }
    void ReleaseOleItem(int blockId) override { released.push_back(blockId); }
    std::string DescribeBlock(int oleIndex) const override { return "Bilaga " + std::to_string(oleIndex); }

    std::set<int> noItem;
    bool extractorRuns = true;
    bool failCreate = false;
    std::map<std::string, std::vector<std::string>> extracted; // by block id
    std::vector<bool> oleBlockPresentAtCreate;
    std::vector<std::string> linkedDocuments;
    std::vector<int> released;

private:
    CModelCollection& m_blocks;
};

class OleConversionTest : public ::testing::Test
{
protected:
    // The folder path is built from m_tmp, so m_tmp must stay declared before m_folder: members
    // are initialised in declaration order, whatever this list says.
    OleConversionTest() : m_folder(m_tmp.Create() + "bin/LinkedDoc/")
    {
        m_closing.Hooks().blockCollection = &m_blocks;
    }
    // Puts the appendix in both the collection and the list under the same block id. With one of
    // them missing, the conversion could not get from the list entry to its block.
    int AddOle(const std::string& name)
    {
        const int id = m_blocks.Add(kOleBlockType).GetBlockId();
        m_list.entries.push_back({kAppendixEntryBlock, 3, 1, kOleBlockType, id, true, name});
        return id;
    }

    CRecordingPresenter m_presenter;
    // Declared after the presenter it points to, so it is destroyed first.
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_folder;
    CModelCollection m_blocks;
    CModelAppendixList m_list;
    CBokfData m_closing;
    COleHost m_host{m_blocks};
};

TEST_F(OleConversionTest, ConvertsByCreatingTheNewBlockFirstAndPrefersThePdf)
{
    const int id = AddOle("Avtal");
    // The PDF comes second on purpose: it must be chosen for its type, not for its place in the
    // order. The linked document gets the block id as its name, with the extension added.
    m_host.extracted[std::to_string(id)] = {".DOCX", ".PDF"};
    const COleConversionResult result = ConvertOleBilagor(m_closing, m_list, m_host, m_folder);
    EXPECT_EQ(result.converted, 1);
    EXPECT_TRUE(result.notConverted.empty());
    EXPECT_EQ(m_host.oleBlockPresentAtCreate, (std::vector<bool>{true}));
    EXPECT_EQ(m_host.linkedDocuments, (std::vector<std::string>{std::to_string(id) + ".PDF"}));
    EXPECT_EQ(m_blocks.GetBlockCount(kOleBlockType), 0);
    EXPECT_EQ(m_host.released, (std::vector<int>{id}));
    EXPECT_FALSE(FileExists(m_folder + std::to_string(id))); // the compound file is gone
    EXPECT_TRUE(FileExists(m_folder + std::to_string(id) + ".PDF"));
    EXPECT_TRUE(m_presenter.texts.empty());
}

TEST_F(OleConversionTest, AFailureKeepsTheOleAppendixAndListsIt)
{
    const int noItem = AddOle("Utan innehåll");
    AddOle("Inget dokument");
    const int refused = AddOle("Vägrar");
    // The three appendices fail at different steps: the first has no content to extract, the
    // second yields no document, and the third gets an .XLS but its new block is refused. A
    // failure does not stop the ones after it, so three descriptions are listed in order.
    m_host.noItem.insert(noItem);
    m_host.extracted[std::to_string(refused)] = {".XLS"};
    m_host.failCreate = true;

    const COleConversionResult result = ConvertOleBilagor(m_closing, m_list, m_host, m_folder);
    EXPECT_EQ(result.converted, 0);
    EXPECT_EQ(result.notConverted, (std::vector<std::string>{"Bilaga 0", "Bilaga 1", "Bilaga 2"}));
    EXPECT_EQ(m_blocks.GetBlockCount(kOleBlockType), 3);
    EXPECT_TRUE(m_host.released.empty());
}

TEST_F(OleConversionTest, AnExtractorThatCannotRunStopsEverythingWithoutAList)
{
    AddOle("Första");
    AddOle("Andra");
    // A failed start concerns the extractor and not one appendix, so the run ends with stopped
    // set, both OLE blocks in place and no message shown.
    m_host.extractorRuns = false;
    const COleConversionResult result = ConvertOleBilagor(m_closing, m_list, m_host, m_folder);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(m_blocks.GetBlockCount(kOleBlockType), 2);
    EXPECT_TRUE(m_presenter.texts.empty());
}

TEST(ConversionListTest, ClosingUnprintedAsksFirst)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    EXPECT_TRUE(MayCloseConversionList(true));
    EXPECT_TRUE(presenter.texts.empty());
    // Answer 2 keeps the list open and answer 1 lets it close. Each unprinted attempt asks once,
    // hence two texts, while a printed list closes without a question.
    presenter.answers = {2, 1};
    EXPECT_FALSE(MayCloseConversionList(false));
    EXPECT_TRUE(MayCloseConversionList(false));
    EXPECT_EQ(presenter.texts.size(), 2u);
}
} // namespace
