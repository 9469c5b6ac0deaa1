/*
 * Sends report documents from one report to another through a real file, with the user's part
 * scripted. The file chooser gives the same path for export and import, so what the source report
 * writes is what the target report reads. The presenter holds the answers to the questions and
 * records each box shown, which is how the tests see why something was refused. The commands are
 * not handed the closing or the presenter; they reach them through the two scope objects of the
 * fixture, so a test sets the regime on the closing before it calls a command.
 */
#include "report/editor/document_commands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "report/ctrl/report_ctrl.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for the file dialogs: the paths are set in advance, and the name the export proposes
// is kept so that a test can check it.
class CFixedFiles : public IDocumentFileChooser
{
public:
    std::string ChooseExportPath(const std::string& defaultName) override
    {
        offeredName = defaultName;
        return exportPath;
    }
    std::string ChooseImportPath() override { return importPath; }
    std::string exportPath, importPath, offeredName;
};

// Builds a heading with an active alternative and one body text, so that a round trip can show
// that the content comes along and not just the heading.
std::unique_ptr<CReportRub> Heading(const std::string& text, const std::string& docId, bool note = false,
                                    int level = 1)
{
    auto heading = std::make_unique<CReportRub>(text);
    heading->SetLevel(level);
    heading->SetSwedishText(text);
    heading->m_docId = docId;
    heading->m_noteFlag = note ? 1 : 0;
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto body = std::make_unique<CRepText>();
    body->SetSwedishText(text + " brödtext");
    alt->AddText(std::move(body));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}

// Förvaltningsberättelse, Noter (S1000) { Not Personal, Not Skulder }.
std::unique_ptr<CReportDoc> Report(const std::string& firstNote = "Not Personal")
{
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    doc->AppendHeading(Heading("Förvaltningsberättelse", "S1100"));
    auto notes = Heading("Noter", "S1000");
    notes->AddSubHeading(Heading(firstNote, "S3100", true, 2));
    notes->AddSubHeading(Heading("Not Skulder", "S3200", true, 2));
    doc->AppendHeading(std::move(notes));
    return doc;
}

// The process id keeps test runs at the same time from sharing a file. The extension matters too,
// since import refuses a file by its extension.
std::string TempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()) + ".usd")).string();
}

class DocumentCommands : public ::testing::Test
{
protected:
    // Both reports have two notes, and only the first differs, so "Not Skulder" with the id S3200
    // exists on both sides and importing it raises the question of replacing.
    DocumentCommands()
    {
        source.AdoptDataDocument(Report());
        target.AdoptDataDocument(Report("Not Ställda säkerheter"));
        files.exportPath = files.importPath = TempPath("document_commands");
    }
    // Removes the file of the export path. A test may point importPath elsewhere without leaving
    // this file behind, and removing a file that was never written is no error.
    ~DocumentCommands() override { std::filesystem::remove(files.exportPath); }
    // Relies on Report() putting the notes second among the headings. The pointer is borrowed; the
    // report owns the heading.
    CReportRub* Notes(CReportCtrl& ctrl) { return ctrl.GetDataDoc()->GetHeading(1); }

    CNeutralReportClosing closing;
    // Each scope takes a pointer to the member declared just before it, so closing and presenter
    // must be built first and outlive their scopes. The controllers come later and are destroyed
    // while both scopes still stand.
    CScopedReportClosing scopeClosing{&closing};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CReportCtrl source, target;
    CFixedFiles files;
};
} // namespace

TEST_F(DocumentCommands, ANoteTravelsIntoTheNotesOfAnotherReport)
{
    CReportRub* note = Notes(source)->GetSubHeading(1); // Not Skulder
    presenter.answers = {1, 1};                         // "Fortsätt...", "OK"
    ASSERT_TRUE(ExportReportDocument(source, *note, *Notes(source), false, files));
    EXPECT_EQ(files.offeredName, "Not Skulder.usd");
    EXPECT_EQ(presenter.boxes.back().text, "Export av dokument klar.");
    // The source still has both headings and both notes, so export works without moving the note
    // out of its report.
    EXPECT_EQ(source.GetDataDoc()->GetHeadingCount(), 2); // the closing's report is unchanged
    EXPECT_EQ(Notes(source)->GetSubHeadingCount(), 2);

    // The target has a note of the same heading text: a renamed copy goes beside it.
    target.GetDataDoc()->GetHeading(1)->GetSubHeading(1)->SetSwedishText("Not Skulder");
    presenter.boxes.clear();
    // The buttons are answered by number: 2 makes a copy and 3 further down cancels.
    presenter.answers = {2}; // "&Nej, skapa kopia"
    CReportRub* placed = ImportReportDocument(target, false, files);
    ASSERT_NE(placed, nullptr);
    CReportRub* notes = Notes(target);
    ASSERT_EQ(notes->GetSubHeadingCount(), 3);
    // The copy lands directly after the note it clashed with, here also the end of the list, and
    // the returned pointer is the heading inside the report.
    EXPECT_EQ(notes->GetSubHeading(2), placed);
    EXPECT_EQ(placed->GetDocId(), "S3200");
    EXPECT_EQ(placed->GetSubHeadingCount(), 0);
    ASSERT_NE(placed->PeekActiveAlt(), nullptr);
    // The cast holds because Heading() puts a CRepText first in the alternative. The body keeps
    // its text although the copy's heading is renamed.
    EXPECT_EQ(static_cast<const CRepText*>(placed->PeekActiveAlt()->GetPart(0))->GetSwedishText(),
              "Not Skulder brödtext");
    ASSERT_GE(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "'Not Skulder' finns redan.\r\nVill du ersätta originaldokumentet?");
    EXPECT_EQ(presenter.boxes.back().text, "Import av dokument är klar.");
    EXPECT_EQ(placed->GetDataFlag(), 1);

    // Avbryt at the question imports nothing.
    presenter.answers = {3};
    // Cancelling returns null and leaves the count at 3, the two original notes and the copy made
    // above.
    EXPECT_EQ(ImportReportDocument(target, false, files), nullptr);
    EXPECT_EQ(notes->GetSubHeadingCount(), 3);
}

TEST_F(DocumentCommands, RefusalsLeaveBothReportsAsTheyWere)
{
    // A sub-document that is no note cannot go alone.
    CReportDoc* doc = source.GetDataDoc();
    doc->GetHeading(0)->AddSubHeading(Heading("Verksamheten", "S1101", false, 2));
    // The refusal comes before anything is written, which the missing file below confirms.
    EXPECT_FALSE(ExportReportDocument(source, *doc->GetHeading(0)->GetSubHeading(0), *doc->GetHeading(0), false, files));
    EXPECT_EQ(presenter.boxes.back().text.substr(0, 13), "Underdokument");
    EXPECT_FALSE(std::filesystem::exists(files.exportPath));
    // Digital filing: no export at all.
    EXPECT_FALSE(ExportReportDocument(source, *doc->GetHeading(0), *doc->GetHeading(0), true, files));
    EXPECT_EQ(presenter.boxes.back().text, "Export av dokument stöds inte för digitala tamrell");

    // A K2 file does not go into a report without a regime; a wrong
    // extension is refused before reading.
    closing.m_version.SetRegime(2);
    presenter.answers = {1, 1};
    ASSERT_TRUE(ExportReportDocument(source, *doc->GetHeading(0), *doc->GetHeading(0), false, files));
    EXPECT_EQ(files.offeredName, "K2 Förvaltningsberättelse.usd");
    // The file was written under regime 2 and the closing is switched to 3 before the import, so
    // the marks in the file no longer fit the report.
    closing.m_version.SetRegime(3);
    EXPECT_EQ(ImportReportDocument(target, false, files), nullptr);
    EXPECT_EQ(presenter.boxes.back().text.substr(0, 60),
              std::string("Dokumentet du försöker importera är inte anpassat för ett K3-tamrell.").substr(0, 60));
    EXPECT_EQ(target.GetDataDoc()->GetHeadingCount(), 2);

    // Only importPath is changed. The test writes no such file, so the answer must rest on the
    // name.
    files.importPath = "/tmp/dokument.txt";
    EXPECT_EQ(ImportReportDocument(target, false, files), nullptr);
    EXPECT_EQ(presenter.boxes.back().text, "Felaktig filtyp. Importen avbryts.");
}

// A damaged file has no regime marks to go by: the user is told what the
// parser found, with its line, and the report stays as it was.
TEST_F(DocumentCommands, ADamagedFileIsNamedWithTheParsersMessage)
{
    CReportDoc* doc = source.GetDataDoc();
    // The regime stays at 2 for both export and import, so a mismatch cannot be the reason for the
    // refusal and only the damage is left.
    closing.m_version.SetRegime(2);
    presenter.answers = {1, 1};
    ASSERT_TRUE(ExportReportDocument(source, *doc->GetHeading(0), *doc->GetHeading(0), false, files));
    std::string bytes;
    {
        // Binary mode keeps the line ends as they are in the file. The inner block closes the
        // stream before the file is opened again for writing.
        std::ifstream in(files.importPath, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Line 3 becomes a stray word where a keyword or string must stand.
    std::size_t at = 0;
    for (int line = 0; line < 2; ++line)
        at = bytes.find('\n', at) + 1;
    bytes.insert(at, "trasig\r\n");
    {
        // The block ends the stream's life, so the bytes are flushed to the file before the import
        // reads it.
        std::ofstream out(files.importPath, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    presenter.boxes.clear();
    EXPECT_EQ(ImportReportDocument(target, false, files), nullptr);
    // The boxes from the export were cleared, so this one is all the import showed: it stops at
    // the damage without asking anything.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    const std::string& text = presenter.boxes[0].text;
    const std::string fileName = std::filesystem::path(files.importPath).filename().string();
    // rfind with start 0 can match only at the beginning, so this tests that the message starts
    // with the text.
    EXPECT_EQ(text.rfind("Filen " + fileName + " är skadad och kan inte importeras.", 0), 0u) << text;
    EXPECT_NE(text.find("på rad 3"), std::string::npos) << text;
    // The regime refusal must not appear, since a file that cannot be parsed says nothing about
    // its regime.
    EXPECT_EQ(text.find("K2-tamrell"), std::string::npos) << text;
    EXPECT_EQ(target.GetDataDoc()->GetHeadingCount(), 2);
    EXPECT_EQ(Notes(target)->GetSubHeadingCount(), 2);
}
