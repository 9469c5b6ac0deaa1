// The automation kinds that write the closing's own documents: the
// statement templates, the annual report as text and as data file, each
// answered with the file written or a Swedish reason and no path.
#include "export/automation/automation_documents.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "report/templates/brrr_tree_node_ptr_list.h"

namespace {

namespace fs = std::filesystem;

// Appends one row at level 1 and passes its ownership to the list. The text is what the test later
// looks for in the written templates file.
void AddRow(CBrRrTreeNodePtrList& list, int id, const std::string& text)
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = 1;
    row->m_kind = 0;
    row->m_id = id;
    row->m_text = text;
    list.Append(std::move(row));
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds a complete, working set of documents, so each test needs to change only what it wants to
// see fail. The folder is made before every test and removed after it, which means no file from
// one test can satisfy a check in another.
class AutomationDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(folder);
        AddRow(balanceSheet, 100, "Kassa och bank");
        AddRow(incomeStatement, 200, "Nettoomsättning");
        // The documents point at the fixture's own lists, so the lists must live as long as any
        // export that uses them.
        documents.balanceSheet = &balanceSheet;
        documents.incomeStatement = &incomeStatement;
        documents.hasReport = true;
        documents.writeReportText = [](const std::string& path, std::string&) {
            std::ofstream(path) << "{\\rtf1}";
            return true;
        };
        documents.writeReportData = [](const std::string& path) {
            std::ofstream(path) << "RUBRIK";
            return true;
        };
    }
    void TearDown() override { fs::remove_all(folder); }

    // Ends with a slash because file names are simply added to it, both here and in the expected
    // paths.
    const std::string folder =
        (fs::temp_directory_path() / ("automation_documents_" + std::to_string(::getpid()))).string() + "/";
    CBrRrTreeNodePtrList balanceSheet;
    CBrRrTreeNodePtrList incomeStatement;
    CAutomationDocuments documents;
    std::string path;
    std::string error;
};

TEST_F(AutomationDocuments, EachKindWritesItsFileInAnyLetterCase)
{
    struct CCase
    {
        const char* kind;
        const char* file;
    };
    // Two spellings of one kind lead to the same file name, so the path depends on the kind and
    // not on how the caller wrote it.
    for (const CCase& c : {CCase{"BrRrMall", "TRLCOMBrRrMallExport.mal"}, CCase{"brrrmall", "TRLCOMBrRrMallExport.mal"},
                           CCase{"ArsRedoText", "TRLCOMArsRedoTextExport.rtf"},
                           CCase{"ARSREDODATA", "TRLCOMArsRedoDataExport.usr"}})
    {
        ASSERT_TRUE(IsAutomationDocumentKind(c.kind)) << c.kind;
        EXPECT_TRUE(ExportAutomationDocument(c.kind, documents, folder, path, error)) << c.kind << error;
        EXPECT_EQ(path, folder + c.file);
        // One error variable serves all rounds, and a successful export must leave it empty.
        EXPECT_EQ(error, "");
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    // The templates file holds both statements.
    const std::string templates = ReadAll(folder + "TRLCOMBrRrMallExport.mal");
    // The row's text proves that the content was written, and the two end words that both the
    // balance sheet and the income statement were closed.
    EXPECT_NE(templates.find("Kassa och bank"), std::string::npos) << templates;
    EXPECT_NE(templates.find("BRSLUT"), std::string::npos) << templates;
    EXPECT_NE(templates.find("RRSLUT"), std::string::npos) << templates;
    EXPECT_FALSE(IsAutomationDocumentKind("PDF"));
}

TEST_F(AutomationDocuments, FailuresAnswerTheReasonAndNoPath)
{
    struct CCase
    {
        const char* kind;
        bool hasReport;
        bool writersFail;
        std::string error;
    };
    // With hasReport false the writers would have succeeded, so that answer must come from the
    // missing report alone. In the fourth case the text writer says yes but makes no file, and the
    // reason names the path that was expected.
    const CCase cases[] = {
        {"ArsRedoText", false, false, "Årsredovisningshandlingarna har inte skapats i detta företag ännu."},
        {"ArsRedoData", false, false, "Årsredovisningshandlingarna har inte skapats i detta företag ännu."},
        {"ArsRedoData", true, true, "Export av datafil misslyckades."},
        // A writer that answers yes without a file is not believed.
        {"ArsRedoText", true, true, "Kan ej skapa '" + folder + "TRLCOMArsRedoTextExport.rtf'."},
        {"PDF", true, false, "Felaktiga inparametrar."},
    };
    for (const CCase& c : cases)
    {
        // A copy, so the writers replaced for one case don't carry over to the next case or to the
        // checks after the loop.
        CAutomationDocuments given = documents;
        given.hasReport = c.hasReport;
        if (c.writersFail)
        {
            given.writeReportText = [](const std::string&, std::string&) { return true; };
            given.writeReportData = [](const std::string&) { return false; };
        }
        // Filled in beforehand, so the empty path afterwards shows that a failed export clears it
        // and doesn't just leave it untouched.
        path = "old";
        EXPECT_FALSE(ExportAutomationDocument(c.kind, given, folder, path, error)) << c.kind;
        EXPECT_EQ(error, c.error) << c.kind;
        EXPECT_EQ(path, "") << c.kind;
    }
    // Templates that cannot be written (no such folder).
    EXPECT_FALSE(ExportAutomationDocument("BrRrMall", documents, folder + "saknas/", path, error));
    EXPECT_EQ(error, "Ingen fil kunde skapas. Exporten avbröts");
    // The text writer's own reason is kept.
    documents.writeReportText = [](const std::string& target, std::string& reason) {
        // The writer is given the full target path and puts its reason into the second argument,
        // which must reach the caller unchanged.
        reason = "Kan ej skapa '" + target + "'.";
        return false;
    };
    EXPECT_FALSE(ExportAutomationDocument("ArsRedoText", documents, folder, path, error));
    EXPECT_EQ(error, "Kan ej skapa '" + folder + "TRLCOMArsRedoTextExport.rtf'.");
}

} // namespace
