/*
 * Drives the report controller through opening, saving, importing and exporting, with real files
 * in a temporary folder. The usual path runs from a template file to a template document, from
 * there to a data document, on to ArDok.bin and back through a new controller. The fixture
 * installs a fake closing that gives the regime, and a recorder that answers message boxes from a
 * script. File failures are injected for the length of a block, to check that the old file and the
 * changed flag survive. The last tests feed hand-written files to the parser to check its limits
 * on texts and tables.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "platform/posix_file.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"

namespace
{
// Two headings, A and B, each with one alternative marked \K2ALT. The heading count of 2 and the
// heading indexes 0 and 1 used in the tests rest on this.
const std::string kTemplate =
    DefinitionText("\\MALLFIL", "\\K2TAMRELL", Heading("A", "Std", "Text A", "\\K2ALT") + Heading("B", "Std", "Text B", "\\K2ALT"));

class ReportCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.SetRegime(2);
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"), kTemplate);
        // The flag lives outside the fixture, so it is cleared both before and after a test to
        // keep the changes of one test from reaching the next.
        SetDataTreeChanged(false);
    }
    void TearDown() override { SetDataTreeChanged(false); }

    std::string DataPath() const { return where.GetBinFilePath("ArDok.bin"); }

    // A saved report made from the template.
    void SaveReport()
    {
        CReportCtrl ctrl(&where);
        ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
        ctrl.ApplyTemplate();
        ASSERT_TRUE(ctrl.SaveDataIfModified());
        ASSERT_TRUE(FileExists(DataPath()));
    }

    // Members are destroyed in reverse order: the two scoped installers go before the objects they
    // point at, and the folder is removed last.
    CTestLocations where;
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
};

TEST_F(ReportCtrl, ClosingWithoutReportFileOpensWithTemplateOnly)
{
    CReportCtrl ctrl(&where);
    EXPECT_TRUE(ctrl.OpenReportData());
    EXPECT_TRUE(ctrl.HasTemplateDoc());
    EXPECT_TRUE(ctrl.HasNoDataDoc());
    EXPECT_FALSE(ctrl.IsDataModified());
    // Having nothing to save counts as success, and no empty ArDok.bin is created for a closing
    // without a report.
    EXPECT_TRUE(ctrl.SaveDataIfModified());
    EXPECT_FALSE(FileExists(DataPath()));
}

TEST_F(ReportCtrl, SavedReportOpensUnchangedAndNamedDataOut)
{
    SaveReport();
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.OpenReportData());
    ASSERT_NE(ctrl.GetDataDoc(), nullptr);
    EXPECT_EQ(ctrl.GetDataDoc()->GetName(), "DataOut");
    EXPECT_EQ(ctrl.GetDataDoc()->GetHeadingCount(), 2);
    EXPECT_FALSE(ctrl.IsDataModified());
    const std::string before = ReadBytes(DataPath());
    EXPECT_TRUE(ctrl.SaveDataIfModified());
    EXPECT_EQ(ReadBytes(DataPath()), before);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ReportCtrl, FailedSaveKeepsTheOldFileAndTheChangedFlag)
{
    SaveReport();
    const std::string before = ReadBytes(DataPath());
    struct Case
    {
        posix::EFileOp op;
        int error;
        const char* message;
    };
    // A row makes one step of the save fail and gives a part of the expected message. The text
    // follows the error as well as the step: a write that fails with ENOSPC reports a full disk,
    // while EIO gives the hardware message from both write and fsync.
    const Case cases[] = {
        {posix::EFileOp::Write, ENOSPC, "full disk"},
        {posix::EFileOp::Write, EIO, "hårdvarufel"},
        {posix::EFileOp::Fsync, EIO, "hårdvarufel"},
        {posix::EFileOp::Rename, EACCES, "Nekad åtkomst till datafil."},
        {posix::EFileOp::Open, EMFILE, "Fel under öppnande eller utskrift till datafil."},
    };
    for (const Case& c : cases)
    {
        // A new controller reads the report again for each row. The file is still the one
        // SaveReport wrote, since no earlier row managed to save.
        CReportCtrl ctrl(&where);
        ASSERT_TRUE(ctrl.OpenReportData());
        ctrl.GetDataDoc()->GetHeading(0)->SetSwedishText("Ändrad");
        ASSERT_TRUE(ctrl.IsDataModified());
        boxes.texts.clear();
        {
            // Set up after OpenReportData and dropped before the checks, so that the save alone
            // meets the failure. In the EMFILE row the opening of the report could otherwise fail
            // as well.
            posix::CScopedFileFault fault(c.op, c.error);
            EXPECT_FALSE(ctrl.SaveDataIfModified()) << c.message;
        }
        EXPECT_EQ(ReadBytes(DataPath()), before) << c.message;
        // The flag has to stay set after a failed save, or a later SaveDataIfModified would take
        // the report as saved and drop the change.
        EXPECT_TRUE(ctrl.IsDataModified()) << c.message;
        EXPECT_TRUE(boxes.Showed(c.message)) << c.message;
        // Nothing but the report file is left in the bin folder.
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(where.root + "/bin"))
            files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1) << c.message;
    }
    // The next save without a fault writes the change.
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.OpenReportData());
    ctrl.GetDataDoc()->GetHeading(0)->SetSwedishText("Ändrad");
    EXPECT_TRUE(ctrl.SaveDataIfModified());
    EXPECT_NE(ReadBytes(DataPath()), before);
    EXPECT_FALSE(ctrl.IsDataModified());
}

TEST_F(ReportCtrl, SaveGuardHoldsWhileTheSaveShowsAMessage)
{
    SaveReport();
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.OpenReportData());
    ctrl.GetDataDoc()->GetHeading(0)->SetSwedishText("Ändrad");
    // Three outcomes can be told apart: -1 means that no box was shown, 0 that the inner save was
    // turned down, 1 that it succeeded. A save with nothing to write returns true, so 0 cannot
    // come from an unmodified report.
    int nested = -1;
    boxes.whileShown = [&] { nested = ctrl.SaveDataIfModified() ? 1 : 0; };
    posix::CScopedFileFault fault(posix::EFileOp::Write, EIO);
    EXPECT_FALSE(ctrl.SaveDataIfModified());
    // The save started from inside the message box did not run.
    EXPECT_EQ(nested, 0);
}

TEST_F(ReportCtrl, DamagedReportFile)
{
    const std::string damaged = "\\FORMATVERSION \"1\"\r\n\\DATAFIL \"1\"\r\nnonsens";
    WriteFileAtomically(DataPath(), damaged);
    {
        // "Nej": the closing is not opened and the file is untouched.
        CReportCtrl ctrl(&where);
        boxes.answers = {2};
        EXPECT_FALSE(ctrl.OpenReportData());
        EXPECT_EQ(ReadBytes(DataPath()), damaged);
    }
    // The first pass moves the damaged file to ArDok1.bi_. The last line of the loop writes it
    // anew, so the second pass finds number 1 taken and uses ArDok2.bi_, and the block after the
    // loop also starts with a damaged file.
    for (const char* backup : {"ArDok1.bi_", "ArDok2.bi_"})
    {
        CReportCtrl ctrl(&where);
        boxes.answers = {1, 1};
        boxes.texts.clear();
        EXPECT_TRUE(ctrl.OpenReportData()) << backup;
        EXPECT_TRUE(ctrl.HasNoDataDoc());
        EXPECT_TRUE(ctrl.HasTemplateDoc());
        EXPECT_FALSE(FileExists(DataPath()));
        EXPECT_EQ(ReadBytes(where.GetBinFilePath(backup)), damaged) << backup;
        WriteFileAtomically(DataPath(), damaged);
    }
    {
        // A failed move keeps the file and does not open the closing.
        CReportCtrl ctrl(&where);
        boxes.answers = {1, 1};
        boxes.texts.clear();
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EACCES);
        EXPECT_FALSE(ctrl.OpenReportData());
        EXPECT_EQ(ReadBytes(DataPath()), damaged);
        EXPECT_TRUE(boxes.Showed("kunde inte flyttas till"));
    }
}

TEST(ReportBackupName, FirstFreeNumberWithinBound)
{
    CTestLocations where;
    const std::string folder = where.root + "/bin";
    EXPECT_EQ(MakeReportBackupName(folder), folder + "/ArDok1.bi_");
    EXPECT_EQ(MakeReportBackupName(folder + "/"), folder + "/ArDok1.bi_");
    // The files made here take the numbers 1 to 998, which leaves 999 as the last free one.
    for (int n = 1; n <= 998; ++n)
        std::ofstream(folder + "/ArDok" + std::to_string(n) + ".bi_");
    EXPECT_EQ(MakeReportBackupName(folder), folder + "/ArDok999.bi_");
    std::ofstream(folder + "/ArDok999.bi_");
    // With 1 to 999 all in use the search ends and gives no name, instead of going on to 1000.
    EXPECT_EQ(MakeReportBackupName(folder), "");
}

TEST_F(ReportCtrl, LoadRefusesTheWrongKind)
{
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.LoadTemplate(where.GetTemplateFilePath("ardokk2.mal")));
    CReportDoc* first = ctrl.GetTemplateDoc();
    const std::string data = where.root + "/data.usr";
    WriteFileAtomically(data, DefinitionText("\\DATAFIL \"1\" \"Test\"", "\\K2TAMRELL", Heading("X", "Std", "x")));
    EXPECT_FALSE(ctrl.LoadTemplate(data));
    EXPECT_EQ(ctrl.GetTemplateDoc(), first);
    EXPECT_FALSE(ctrl.LoadDataFile(where.GetTemplateFilePath("ardokk2.mal")));
    EXPECT_TRUE(ctrl.HasNoDataDoc());
    EXPECT_FALSE(ctrl.LoadTemplate(where.root + "/saknas.mal"));
    // The message names the file that is missing.
    EXPECT_TRUE(boxes.Showed("Mallfilen hittades inte.\n" + where.root + "/saknas.mal"));
}

TEST_F(ReportCtrl, ImportRegimeChecks)
{
    struct Case
    {
        int regime;
        const char* marks;
        bool passes;
        const char* message;
    };
    // Regimes 2 and 3 accept a file with their own mark and refuse one with the other's, while
    // regime 0 refuses both marks. For example, \K3TAMRELL passes under 3 but is refused under 2
    // and 0, with a message that names K2 under 2 and K3 under 0.
    const Case cases[] = {
        {2, "", false, "inte anpassad för K2-tamrell"},
        {2, "\\K3TAMRELL", false, "inte anpassad för K2-tamrell"},
        {2, "\\K2TAMRELL", true, ""},
        {3, "", false, "inte anpassad för K3-tamrell"},
        {3, "\\K2TAMRELL", false, "inte anpassad för K3-tamrell"},
        {3, "\\K3TAMRELL", true, ""},
        {0, "\\K2TAMRELL", false, "är anpassad för K2-tamrell"},
        {0, "\\K3TAMRELL", false, "är anpassad för K3-tamrell"},
        {0, "", true, ""},
    };
    const std::string path = where.root + "/import.usd";
    for (const Case& c : cases)
    {
        closing.SetRegime(c.regime);
        WriteFileAtomically(path, DefinitionText("\\DATAFIL \"1\" \"Test\"", c.marks, Heading("Ny", "Std", "ny")));
        CReportCtrl ctrl(&where);
        ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
        // An accepted import puts another report in place, so this pointer is compared just in the
        // refused branch.
        CReportDoc* before = ctrl.GetDataDoc();
        boxes.texts.clear();
        bool k2 = false, k3 = false;
        EXPECT_EQ(ctrl.ImportFile(path, k2, k3, false), c.passes) << c.regime << " " << c.marks;
        const std::string marks = c.marks;
        // The two flags tell which marks the file has and are set also when the import is refused:
        // with \K3TAMRELL under regime 2, ImportFile returns false and leaves k2 false and k3
        // true.
        EXPECT_EQ(k2, marks.find("K2") != std::string::npos);
        EXPECT_EQ(k3, marks.find("K3") != std::string::npos);
        if (c.passes)
        {
            ASSERT_NE(ctrl.GetDataDoc(), nullptr);
            EXPECT_EQ(ctrl.GetDataDoc()->GetHeading(0)->GetName(), "Ny");
            EXPECT_TRUE(boxes.texts.empty());
        }
        else
        {
            // A refused import leaves the report as it was.
            EXPECT_EQ(ctrl.GetDataDoc(), before) << c.regime << " " << c.marks;
            EXPECT_TRUE(boxes.Showed(c.message)) << c.regime << " " << c.marks;
            boxes.texts.clear();
            // With the last argument true the same refusal shows no message. The record is cleared
            // first, or the message from the call above would still be in it.
            EXPECT_FALSE(ctrl.ImportFile(path, k2, k3, true));
            EXPECT_TRUE(boxes.texts.empty());
        }
    }
}

TEST_F(ReportCtrl, ImportOfBrokenOrTemplateFileKeepsTheReport)
{
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    CReportDoc* before = ctrl.GetDataDoc();
    bool k2 = false, k3 = false;
    EXPECT_FALSE(ctrl.ImportFile(where.GetTemplateFilePath("ardokk2.mal"), k2, k3, false));
    EXPECT_TRUE(boxes.Showed("Filen som lästes var av fel typ. Importen avbryts."));
    const std::string broken = where.root + "/broken.usd";
    // The file kind and the regime mark are well formed, and the loose x at the end is the error.
    // The message is therefore about the content, unlike the one for the template file above,
    // whose kind is wrong.
    WriteFileAtomically(broken, FileBytes("\\FORMATVERSION \"1\"|\\DATAFIL \"1\" \"T\"||\\K2TAMRELL||x"));
    EXPECT_FALSE(ctrl.ImportFile(broken, k2, k3, false));
    EXPECT_TRUE(boxes.Showed("Fel i mallfilen. Importen avbryts."));
    EXPECT_FALSE(ctrl.ImportFile(where.root + "/saknas.usd", k2, k3, false));
    EXPECT_TRUE(boxes.Showed("Importfilen hittades inte."));
    EXPECT_EQ(ctrl.GetDataDoc(), before);
}

TEST_F(ReportCtrl, ExportKeepsTheChangedFlag)
{
    CReportCtrl ctrl(&where);
    // Starts as true, so the check below shows that ExportData sets it even when there is no
    // report to export.
    bool pictures = true;
    EXPECT_FALSE(ctrl.ExportData(where.root + "/ut.usr", pictures));
    EXPECT_FALSE(pictures);
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    ctrl.ApplyTemplate();
    ASSERT_TRUE(ctrl.IsDataModified());
    EXPECT_TRUE(ctrl.ExportData(where.root + "/ut.usr", pictures));
    // An export writes a copy elsewhere while ArDok.bin still lacks the report. If the flag were
    // cleared here, the next SaveDataIfModified would skip the change.
    EXPECT_TRUE(ctrl.IsDataModified());
    // The export reads back as a data file.
    CReportCtrl other(&where);
    EXPECT_TRUE(other.LoadDataFile(where.root + "/ut.usr"));
}

TEST_F(ReportCtrl, CreateDataAsksBeforeReplacing)
{
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    CReportDoc* before = ctrl.GetDataDoc();
    boxes.answers = {2};
    ctrl.CreateDataFromTemplate();
    EXPECT_EQ(ctrl.GetDataDoc(), before);
    EXPECT_TRUE(boxes.Showed("Filen är ej sparad. Vill du förlora editerade data?"));
}

TEST_F(ReportCtrl, AReportMadeFromTheTemplateKeepsTheTemplatesFields)
{
    WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"),
                        DefinitionText("\\MALLFIL", "\\K2TAMRELL",
                                       Heading("A", "Std", "Text A", "\\K2ALT") +
                                           "\\FÄLTDEF \"Ort\" \"Växjö\"|\\FÄLTDEF \"Logotyp\" \"\"|"));
    {
        CReportCtrl ctrl(&where);
        ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
        const CRepFieldTab& fields = ctrl.GetDataDoc()->GetFieldTable();
        ASSERT_EQ(fields.GetCount(), 2);
        // FileBytes stores the template as Windows-1252, where Växjö takes 5 bytes, while the
        // UTF-8 form compared with here takes 7. Equality thus shows that the text was converted
        // when it was read.
        EXPECT_EQ(fields.GetValue("Ort"), "Växjö");
        EXPECT_EQ(fields.GetKey(1), "Logotyp");
        EXPECT_EQ(fields.GetDataFlag(), 1);
        EXPECT_EQ(fields.GetTracking(), 1);
        ctrl.ApplyTemplate();
        ASSERT_TRUE(ctrl.SaveDataIfModified());
    }
    // The saved report reads them back.
    CReportCtrl again(&where);
    ASSERT_TRUE(again.OpenReportData());
    ASSERT_NE(again.GetDataDoc(), nullptr);
    EXPECT_EQ(again.GetDataDoc()->GetFieldTable().GetValue("Ort"), "Växjö");
    EXPECT_TRUE(again.GetDataDoc()->GetFieldTable().HasKey("Logotyp"));
}

TEST_F(ReportCtrl, FieldsRoundTripThroughTheDataDocument)
{
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    // The field goes from the manager to the document and back: AddExtraField changes the manager,
    // StoreFieldsInData writes to the document's field table, and a new RefreshFieldManager picks
    // the field up again. The count of 1 shows that it was neither lost nor added twice.
    CArFieldMan& fields = ctrl.RefreshFieldManager();
    EXPECT_TRUE(fields.AddExtraField("Eget fält", "värde"));
    ctrl.StoreFieldsInData();
    EXPECT_EQ(ctrl.GetDataDoc()->GetFieldTable().GetValue("Eget fält"), "värde");
    CArFieldMan& again = ctrl.RefreshFieldManager();
    EXPECT_EQ(again.GetExtraCount(), 1);
}

TEST_F(ReportCtrl, MaxOwnDocumentNumber)
{
    CReportCtrl ctrl(&where);
    EXPECT_EQ(ctrl.GetMaxOwnDocumentNumber(), 0);
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    ctrl.GetDataDoc()->GetHeading(0)->m_docId = "E3";
    ctrl.GetDataDoc()->GetHeading(1)->m_docId = "E12";
    // What follows the E is compared as a number. As text, E3 would sort after E12 and the answer
    // would be 3.
    EXPECT_EQ(ctrl.GetMaxOwnDocumentNumber(), 12);
    ctrl.GetDataDoc()->GetHeading(1)->m_docId = "Efoo";
    // Efoo holds no number and is passed over, which leaves E3 as the highest.
    EXPECT_EQ(ctrl.GetMaxOwnDocumentNumber(), 3);
}
} // namespace

namespace
{
// An alternative with three texts: the file's last part, where alone a
// third text may stand.
const std::string kThreeTextsAtTheEnd = "\\FORMATVERSION \"2.0\"|\\DATAFIL \"4711\" \"Bokslut 2024\"|\\RUB1 \"R\" \"\"|"
                                        "\\ALT* \"A\"|\\BRÖDTEXT|x\\TEXTSLUT|\\ALT \"B\"|\\BRÖDTEXT|x\\TEXTSLUT|"
                                        "\\BRÖDTEXT|y\\TEXTSLUT|\\BRÖDTEXT|z\\TEXTSLUT|";

// The texts of every heading's active alternative, in reading order.
std::vector<std::string> ActiveTexts(CReportDoc& document)
{
    std::vector<std::string> texts;
    for (int h = 0; h < document.GetHeadingCount(); ++h)
    {
        CReportAlt* alt = document.GetHeading(h)->GetActiveAlt();
        // The alt test lets a heading without an active alternative add nothing. IsTextAt has to
        // come before the cast, since a part can also be a table and static_cast does not check.
        for (int i = 0; alt && i < alt->GetPartCount(); ++i)
            if (alt->IsTextAt(i))
                texts.push_back(document.GetHeading(h)->GetName() + ": " +
                                static_cast<CRepText*>(alt->GetPart(i))->GetSwedishText());
    }
    return texts;
}
} // namespace

// The report read from such a file, saved by the program and opened again,
// is the report that was read: its texts all there, each on its own, the
// alternative where it was, also with an alternative or a heading after it;
// and the saved file reads back to the same bytes.
TEST_F(ReportCtrl, AnAlternativeWithThreeTextsIsSavedAsItOpensWhateverFollowsIt)
{
    const struct
    {
        const char* name;
        std::function<void(CReportDoc&)> change; // the user's change before the save
    } cases[] = {
        {"as read", [](CReportDoc&) {}},
        {"a heading after it",
         [](CReportDoc& document) {
             // A heading of the top level with its own K2 alternative, as
             // the editor makes an own document.
             auto heading = std::make_unique<CReportRub>("Eget dokument");
             heading->m_level = 1;
             auto alt = std::make_unique<CReportAlt>("Eget dokument");
             alt->m_regimeMarker = 2;
             alt->m_k2NoDefault = 1;
             alt->InsertNewText(0);
             heading->SetActiveAlt(std::move(alt));
             document.AppendHeading(std::move(heading));
         }},
        {"another alternative after it",
         [](CReportDoc& document) {
             CReportRub* heading = document.GetHeading(0);
             // SetActiveAlt comes last because the lines before it read the alternative that it
             // replaces. Afterwards the heading has the same content as both its active and its
             // saved alternative.
             auto active = std::make_unique<CReportAlt>(*heading->GetActiveAlt());
             heading->SetSavedAlt(*heading->GetActiveAlt());
             heading->SetActiveAlt(std::move(active));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteFileAtomically(DataPath(), FileBytes(kThreeTextsAtTheEnd));
        std::vector<std::string> read;
        {
            CReportCtrl ctrl(&where);
            ASSERT_TRUE(ctrl.LoadDataFile(DataPath()));
            ASSERT_NE(ctrl.GetDataDoc(), nullptr);
            c.change(*ctrl.GetDataDoc());
            // Taken after the change and before the save, so it is what both later readings must
            // match. The added heading can bring a text of its own, which is why the list may be
            // longer than three.
            read = ActiveTexts(*ctrl.GetDataDoc());
            ASSERT_TRUE(ctrl.SaveDataFile(DataPath()));
        }
        ASSERT_GE(read.size(), 3u);
        // These are the texts of alternative B; the starred A holds a single x. In this file the
        // active alternative is thus the last one and not the starred one.
        EXPECT_EQ(std::vector<std::string>(read.begin(), read.begin() + 3),
                  (std::vector<std::string>{"R: x", "R: y", "R: z"}))
            << "every text a part of its own";
        CReportCtrl again(&where);
        ASSERT_TRUE(again.LoadDataFile(DataPath())) << (boxes.texts.empty() ? "" : boxes.texts.back());
        EXPECT_EQ(ActiveTexts(*again.GetDataDoc()), read);
        ASSERT_TRUE(again.SaveDataFile(DataPath()));
        // The bytes compared come from the second and the third save. The hand-written input need
        // not be spelled the way the program writes it, so no save is held against it.
        const std::string saved = ReadBytes(DataPath());
        CReportCtrl third(&where);
        ASSERT_TRUE(third.LoadDataFile(DataPath()));
        EXPECT_EQ(ActiveTexts(*third.GetDataDoc()), read);
        ASSERT_TRUE(third.SaveDataFile(DataPath()));
        EXPECT_EQ(ReadBytes(DataPath()), saved);
    }
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// A second table is refused also where it ends the file, with the message
// that names the limit: no other place of a file could carry it.
TEST_F(ReportCtrl, ASecondTableOfAnAlternativeIsRefusedAlsoAtTheEndOfTheFile)
{
    // Appended twice below. A single table of this form loads in
    // EveryTextOfAnAlternativeKeepsItsFormatAndItsPlace, so the refusal here comes from the
    // repetition.
    const std::string table = "\\TABELL|\\KOLUMN \\TEXT \"a\"|\\RAD \"1\"|";
    for (const std::string& after : {std::string(), std::string("\\RUB1 \"S\" \"\"|")})
    {
        SCOPED_TRACE(after.empty() ? "at the end" : "before a heading");
        WriteFileAtomically(DataPath(), FileBytes("\\FORMATVERSION \"2.0\"|\\DATAFIL \"4711\" \"Bokslut 2024\"|"
                                                  "\\RUB1 \"R\" \"\"|\\ALT \"B\"|" +
                                                  table + table + after));
        boxes.texts.clear();
        CReportCtrl ctrl(&where);
        EXPECT_FALSE(ctrl.LoadDataFile(DataPath()));
        EXPECT_TRUE(boxes.Showed("Max antal tabeller (2 st) har redan parsats"));
    }
}

namespace
{
// Each part of the heading's active alternative: "table" or the text with
// its font, size and bold mark.
std::vector<std::string> ActiveParts(CReportDoc& document, int heading)
{
    std::vector<std::string> parts;
    CReportAlt* alt = document.GetHeading(heading)->GetActiveAlt();
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
    {
        if (!alt->IsTextAt(i))
        {
            parts.push_back("table");
            continue;
        }
        const auto* text = static_cast<CRepText*>(alt->GetPart(i));
        // The bold mark is added for the value 1 alone, so the first text below comes out as "a
        // Arial 10" and the last as "c Courier 16 bold".
        parts.push_back(text->GetSwedishText() + " " + text->GetFont() + " " + std::to_string(text->GetSize()) +
                        (text->GetBold() == 1 ? " bold" : ""));
    }
    return parts;
}
} // namespace

// An alternative of text, text, table and text keeps each text with its own
// format in its place, read, saved and read again, with a heading after it
// or at the end of the file; a fourth text is refused with the message that
// names the limit, also where it ends the file.
TEST_F(ReportCtrl, EveryTextOfAnAlternativeKeepsItsFormatAndItsPlace)
{
    const std::string head = "\\FORMATVERSION \"2.0\"|\\DATAFIL \"4711\" \"Bokslut 2024\"|\\RUB1 \"R\" \"\"|\\ALT* \"A\"|";
    // The format stands after the text it belongs to, and the table lies between b and c. The
    // font, size and bold mark of c differ from those of a and b, so a format that slips from c to
    // another text, or the other way, shows in the comparison.
    const std::string parts =
        "\\BRÖDTEXT|a\\TEXTSLUT \\TYPSNITT \"Arial\" \\STORLEK \"10\"|"
        "\\BRÖDTEXT|b\\TEXTSLUT \\TYPSNITT \"Arial\" \\STORLEK \"10\"|"
        "\\TABELL|\\KOLUMN \\TEXT \"k\"|\\RAD \"1\"|"
        "\\BRÖDTEXT|c\\TEXTSLUT \\TYPSNITT \"Courier\" \\STORLEK \"16\" \\FET \"Ja\"|";
    const std::vector<std::string> expected = {"a Arial 10", "b Arial 10", "table", "c Courier 16 bold"};
    for (const std::string& after : {std::string(), std::string("\\RUB1 \"S\" \"\"|\\ALT* \"B\"|\\BRÖDTEXT|s\\TEXTSLUT|")})
    {
        SCOPED_TRACE(after.empty() ? "at the end" : "before a heading");
        boxes.texts.clear();
        WriteFileAtomically(DataPath(), FileBytes(head + parts + after));
        {
            CReportCtrl ctrl(&where);
            ASSERT_TRUE(ctrl.LoadDataFile(DataPath())) << (boxes.texts.empty() ? "" : boxes.texts.back());
            EXPECT_EQ(ActiveParts(*ctrl.GetDataDoc(), 0), expected);
            ASSERT_TRUE(ctrl.SaveDataFile(DataPath()));
        }
        CReportCtrl again(&where);
        ASSERT_TRUE(again.LoadDataFile(DataPath())) << (boxes.texts.empty() ? "" : boxes.texts.back());
        EXPECT_EQ(ActiveParts(*again.GetDataDoc(), 0), expected);
        // The heading after the alternative must be neither swallowed by it nor dropped.
        EXPECT_EQ(again.GetDataDoc()->GetHeadingCount(), after.empty() ? 1 : 2);
        EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();

        boxes.texts.clear();
        // The table does not count towards the limit: a, b and c are three texts, and d, though
        // the fifth part, is the fourth text and is refused.
        WriteFileAtomically(DataPath(), FileBytes(head + parts + "\\BRÖDTEXT|d\\TEXTSLUT|" + after));
        CReportCtrl four(&where);
        EXPECT_FALSE(four.LoadDataFile(DataPath()));
        EXPECT_TRUE(boxes.Showed("Max antal texter (3 st) har redan parsats"));
    }
}
