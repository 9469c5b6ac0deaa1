/*
 * Exports small tables to text files, the clipboard and spreadsheet workbooks, and compares the
 * resulting bytes. The data object drives the export and turns to CFakeExportUi for file names,
 * the clipboard, errors and the offer to open, so no dialog appears. File tests work in a
 * temporary folder of their own, which lets them check that nothing but the finished file remains.
 * A workbook of several sheets needs one writer passed through the calls in part order, and the
 * target appears with the last part.
 */
#include "ui/grid/grid_export.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/ui/grid/grid_test_support.h"
#include "tests/util/command_output.h"

namespace fs = std::filesystem;

namespace
{
class CFakeExportUi : public CExportUi
{
public:
    bool AskSaveFile(const std::string&, const std::string& extension, const std::string&, std::string& path) override
    {
        ++asked;
        lastExtension = extension;
        // An empty queue of answers plays the user cancelling the dialog. Otherwise each call uses
        // up the first answer.
        if (answers.empty())
            return false;
        path = answers.front();
        answers.erase(answers.begin());
        return true;
    }
    bool SetClipboardText(const std::string& text) override
    {
        clipboard = text;
        return true;
    }
    void OfferToOpen(const std::string& path) override { offered = path; }
    void ShowError(const std::string& message) override { error = message; }

    std::vector<std::string> answers;
    int asked = 0;
    std::string lastExtension, clipboard, offered, error;
};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The second row holds the awkward values: "abc" in a number column, an empty count and a line
// break inside a text.
class Ledger : public CTableData
{
public:
    Ledger()
        : CTableData({"Konto", "Belopp", "Antal", "Text"},
                     {{"1910", "1 234,50", "12", "Kassa\tbok"}, {"2440", "abc", "", "rad1\r\nrad2"}})
    {
        kinds = {1, GRIDKIND_NUM2, GRIDKIND_LONG, 1};
    }
};

struct TempDir
{
    // The process id keeps test processes running side by side out of each other's folder.
    // Leftovers under the same name are removed first, since some tests count the files here.
    TempDir() : path(fs::temp_directory_path() / ("tamrell_grid_export_" + std::to_string(::getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};
} // namespace

TEST(GridExport, TextFileBytes)
{
    TempDir dir;
    Ledger data;
    CFakeExportUi ui;
    CExportOptions options;
    options.fileName = (dir.path / "ut.txt").string();
    options.kind = EXPORT_TEXT_FILE;
    ASSERT_EQ(data.ExportGrid(&ui, options), 1);
    // Grouping dropped, invalid numbers "#", CLong written as text, tabs and
    // line breaks inside cells flattened, CRLF line ends, Windows-1252 bytes.
    EXPECT_EQ(ReadBytes(options.fileName), "Konto\tBelopp\tAntal\tText\r\n"
                                           "1910\t1234,50\t12\tKassa bok\r\n"
                                           "2440\t#\t\trad1 rad2\r\n");
    EXPECT_EQ(ui.asked, 0);

    CTableData swedish({"Ö"}, {{"å"}});
    ASSERT_TRUE(swedish.ExportTextFile((dir.path / "sv.txt").string(), true));
    // Each letter takes two bytes in the UTF-8 source text but one in Windows-1252: 0xD6 and 0xE5.
    EXPECT_EQ(ReadBytes(dir.path / "sv.txt"), "\xD6\r\n\xE5\r\n");
}

TEST(GridExport, ClipboardGetsTitleAndRows)
{
    CTableData data({"A", "B"}, {{"1", "2"}, {"3", "4"}});
    CFakeExportUi ui;
    CExportOptions options;
    options.kind = EXPORT_CLIPBOARD;
    ASSERT_EQ(data.ExportGrid(&ui, options), 1);
    EXPECT_EQ(ui.clipboard, "A\tB\r\n1\t2\r\n3\t4\r\n");
}

TEST(GridExport, ColumnSelection)
{
    CTableData data({"A", "B", "C"}, {{"1", "2", "3"}});
    CFakeExportUi ui;
    CExportOptions options;
    options.kind = EXPORT_CLIPBOARD;
    // Column numbers count from 0 and each is followed by a tab. The selection applies to the
    // titles as well as to the rows.
    options.columns = "0\t2\t";
    ASSERT_EQ(data.ExportGrid(&ui, options), 1);
    EXPECT_EQ(ui.clipboard, "A\tC\r\n1\t3\r\n");

    struct Case
    {
        const char* selection;
        int column;
        bool selected;
    } cases[] = {{"ALL", 5, true}, {"all", 0, true}, {"", 0, false}, {"1\t12\t", 2, false}, {"1\t12\t", 12, true}};
    // In "1\t12\t" the characters "2\t" occur as the tail of 12, so column 2 must be matched as a
    // whole number and not as a substring. "ALL" works in either case, and an empty selection
    // chooses nothing.
    for (const Case& c : cases)
    {
        CExportOptions o;
        o.columns = c.selection;
        EXPECT_EQ(IsColumnSelected(o, c.column), c.selected) << c.selection << " " << c.column;
    }
}

TEST(GridExport, CancelledDialogWritesNothingAndKeepsTheOldFile)
{
    TempDir dir;
    const fs::path target = dir.path / "old.txt";
    std::ofstream(target) << "keep me";
    Ledger data;
    CFakeExportUi ui;
    CExportOptions options;
    options.fileName = target.string();
    options.askForFile = true;
    options.kind = EXPORT_TEXT_FILE;
    // The result 2 stands for a cancelled dialog, as distinct from 1 for done and 0 for failed.
    EXPECT_EQ(data.ExportGrid(&ui, options), 2);
    EXPECT_EQ(ui.lastExtension, "*.txt");
    EXPECT_EQ(ReadBytes(target), "keep me");

    // A choice equal to the extension asks again.
    ui.answers = {"*.TXT", target.string()};
    EXPECT_EQ(data.ExportGrid(&ui, options), 1);
    // One question came from the cancelled export and two from this one, because "*.TXT" is
    // compared with "*.txt" without regard to case and turned down as a file name.
    EXPECT_EQ(ui.asked, 3);
    EXPECT_EQ(ReadBytes(target).substr(0, 5), "Konto");
}

TEST(GridExport, FailureIsReportedAndLeavesNoTemporaryFiles)
{
    TempDir dir;
    Ledger data;
    CFakeExportUi ui;
    CExportOptions options;
    // The folder "missing" does not exist, so the file cannot be created.
    options.fileName = (dir.path / "missing" / "ut.txt").string();
    EXPECT_EQ(data.ExportGrid(&ui, options), 0);
    EXPECT_FALSE(ui.error.empty());
    options.kind = EXPORT_SPREADSHEET;
    options.fileName = (dir.path / "missing" / "ut.xlsx").string();
    EXPECT_EQ(data.ExportGrid(&ui, options), 0);
    // An empty folder shows that no temporary file stayed behind and that the export did not
    // create "missing" either.
    EXPECT_TRUE(fs::is_empty(dir.path));
}

TEST(GridExport, SpreadsheetWritesAWorkbookWithNumbers)
{
    TempDir dir;
    const fs::path target = dir.path / "ut.xlsx";
    std::ofstream(target) << "old";
    Ledger data;
    data.SetTitle("Konton: 2025/26 [utkast]");
    CFakeExportUi ui;
    CExportOptions options;
    options.fileName = target.string();
    options.kind = EXPORT_SPREADSHEET;
    options.offerToOpen = true;
    ASSERT_EQ(data.ExportGrid(&ui, options), 1);
    EXPECT_EQ(ui.offered, target.string());
    const std::string bytes = ReadBytes(target);
    ASSERT_GE(bytes.size(), 4u);
    // A workbook is a ZIP archive and starts with "PK", so these bytes also show that the old
    // content was replaced.
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    // Only the workbook is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

    const std::string command = "unzip -p '" + target.string() + "' xl/workbook.xml xl/worksheets/sheet1.xml "
                                "xl/sharedStrings.xml 2>/dev/null";
    const std::string xml = testsupport::CommandOutput(command);
    // No output can simply mean that unzip is not installed, so the test is skipped, not failed.
    if (xml.empty())
        GTEST_SKIP() << "unzip could not read the workbook";
    // Colon, slash and square brackets are not allowed in sheet names and are dropped from the
    // title.
    EXPECT_NE(xml.find("name=\"Konton 202526 utkast\""), std::string::npos);
    // "1 234,50" becomes a real number cell, without the grouping blank and with a decimal point.
    EXPECT_NE(xml.find("<v>1234.5</v>"), std::string::npos);
    // The tab inside the cell survives here, whereas the text export turns it into a blank because
    // tabs separate its columns.
    EXPECT_NE(xml.find("Kassa\tbok"), std::string::npos);
}

TEST(GridExport, SheetNames)
{
    struct Case
    {
        const char* name;
        const char* expected;
    } cases[] = {{"Balans: 2025/26", "Balans 202526"},
                 {"a*b?c[d]e\\f", "abcdef"},
                 {"", "Blad1"},
                 {"'Citat'", "Citat"},
                 {"Åtta ord som blir längre än trettioett tecken", "Åtta ord som blir längre än tre"}};
    // The long name is cut to 31 characters, the limit for sheet names. Its å and ä take two bytes
    // each in UTF-8, so the cut must count characters and not bytes. An empty name falls back to
    // "Blad1".
    for (const Case& c : cases)
        EXPECT_EQ(MakeSheetName(c.name, 0), c.expected) << c.name;
}

TEST(GridExport, SeveralGridsBecomeSheetsOfOneWorkbook)
{
    TempDir dir;
    const fs::path target = dir.path / "bok.xlsx";
    CTableData balance({"Konto"}, {{"1910"}});
    CTableData result({"Konto"}, {{"3010"}});
    CFakeExportUi ui;
    CExportOptions options;
    options.fileName = target.string();
    options.kind = EXPORT_SPREADSHEET;
    // This one writer carries the unfinished workbook from the first call to the second. The
    // numbers passed after it are the count of parts, 2, and the index of the part, 0 and then 1.
    CPExport writer;
    ASSERT_EQ(balance.ExportGridWith(&ui, options, writer, 2, 0, "Balans"), 1);
    EXPECT_FALSE(fs::exists(target)); // nothing replaces the file before the last part
    ASSERT_EQ(result.ExportGridWith(&ui, options, writer, 2, 1, "Balans"), 1);
    ASSERT_TRUE(fs::exists(target));
    const std::string xml = testsupport::CommandOutput("unzip -p '" + target.string() + "' xl/workbook.xml 2>/dev/null");
    if (xml.empty())
        GTEST_SKIP() << "unzip could not read the workbook";
    EXPECT_NE(xml.find("name=\"Balans\""), std::string::npos);
    // Both parts ask for "Balans", but sheet names must be unique within a workbook, so the second
    // gets a number.
    EXPECT_NE(xml.find("name=\"Balans (2)\""), std::string::npos);
}

TEST(GridExport, AbandonedWorkbookLeavesTheOldFile)
{
    TempDir dir;
    const fs::path target = dir.path / "bok.xlsx";
    std::ofstream(target) << "old";
    {
        // The inner block matters: the writer is destroyed at its end, and the checks below look
        // at the folder after that clean-up.
        CTableData data({"Konto"}, {{"1910"}});
        CExportOptions options;
        options.fileName = target.string();
        options.kind = EXPORT_SPREADSHEET;
        CPExport writer;
        ASSERT_EQ(data.ExportGridWith(nullptr, options, writer, 2, 0, "Del 1"), 1); // the second part never comes
    }
    EXPECT_EQ(ReadBytes(target), "old");
    // The one entry left is the old workbook, so the unfinished one has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}
