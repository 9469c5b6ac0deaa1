/*
 * Checks deleting the annual report of a closing at two levels. The first fixture calls the delete
 * function directly with a fake closing and a copy callback, to show when a copy is taken and what
 * a failed one prevents. The second runs the whole command on a closing saved to disk, with its
 * questions and scripted answers. In both, a delete drops the report from memory at once while
 * ArDok.bin stays; the second goes on to show that the next save removes it.
 */
#include "app/guide/model/annual_report_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/record_io.h"
#include "report/ctrl/report_closing_link.h"
#include "report/fields/amount_unit.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "util/file/cache_file.h"

namespace {

const std::string kTemplate = DefinitionText(
    "\\MALLFIL", "\\K2TAMRELL", Heading("A", "Std", "Förvaltningsberättelse", "\\K2ALT") + Heading("B", "Std", "Noter", "\\K2ALT"));

// The members are built in declaration order and destroyed in reverse, so where and closing must
// stay above report and installed, which are given pointers to them.
class AnnualReportCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.SetRegime(2);
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"), kTemplate);
        ASSERT_TRUE(report.LoadTemplateAndCreateData());
        report.ApplyTemplate();
        // The report is saved first so that ArDok.bin exists and the tests can tell a delete in
        // memory from one on disk.
        ASSERT_TRUE(report.SaveDataIfModified());
        ASSERT_TRUE(FileExists(DataPath()));
        bokf.Clear();
    }
    std::string DataPath() const { return where.GetBinFilePath("ArDok.bin"); }

    CTestLocations where;
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
    CReportCtrl report{&where};
    CBokfData bokf;
};

} // namespace

TEST(AnnualReportFiles, TemplateFileAndCopyNames)
{
    // Regimes 2 and 3 put K2 or K3 before the file name, while 0 and -1 give plain ArDok.usr. The
    // separator is added only when the folder lacks one, so /data/prog and /data/prog/ lead to the
    // same mall folder.
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog", 2), "/data/prog/mall/K2ArDok.usr");
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog/", 3), "/data/prog/mall/K3ArDok.usr");
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog/", 0), "/data/prog/mall/ArDok.usr");
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog/", -1), "/data/prog/mall/ArDok.usr");
    EXPECT_EQ(DeletedReportCopyPath("/d/556000-0001", "556000-0001", "2024-12-31"),
              "/d/556000-0001/Dokument/Årsredovisning 556000-0001 2024-12-31 Elektronisk inlämning.rtf");
}

TEST_F(AnnualReportCommandsTest, DeleteStartsAnewFromTheTemplate)
{
    // A set marker is what asks for a copy; the copy succeeds here, so the delete goes through and
    // both markers end at 0.
    bokf.m_startGuideB = 1;
    std::vector<std::string> copies;
    const auto copy = [&](const std::string& path) {
        copies.push_back(path);
        return true;
    };
    ASSERT_TRUE(DeleteAnnualReport(bokf, report, where.root + "/kopia.rtf", copy));
    EXPECT_EQ(copies, (std::vector<std::string>{where.root + "/kopia.rtf"}));
    EXPECT_TRUE(report.HasNoDataDoc());
    EXPECT_TRUE(report.HasTemplateDoc());
    // The file goes with the next save of the closing, not before.
    EXPECT_TRUE(FileExists(DataPath()));
    EXPECT_TRUE(report.IsStoredDataDropped());
    EXPECT_EQ(bokf.m_startGuideA.GetValue(), 0);
    EXPECT_EQ(bokf.m_startGuideB.GetValue(), 0);
    EXPECT_TRUE(bokf.IsModified());
}

TEST_F(AnnualReportCommandsTest, NoMarkerNoCopyAndAFailedCopyKeepsTheReport)
{
    int copies = 0;
    // Without a marker the path is not used.
    const auto fails = [&](const std::string&) {
        ++copies;
        return false;
    };
    bokf.m_startGuideA = 1;
    // The copy comes before the delete, so its failure leaves the report, the file and marker A as
    // they were.
    EXPECT_FALSE(DeleteAnnualReport(bokf, report, where.root + "/kopia.rtf", fails));
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(report.HasNoDataDoc());
    EXPECT_TRUE(FileExists(DataPath()));
    EXPECT_EQ(bokf.m_startGuideA.GetValue(), 1);

    bokf.m_startGuideA = 0;
    EXPECT_TRUE(DeleteAnnualReport(bokf, report, where.root + "/kopia.rtf", fails));
    // Still 1 from the first call: with the marker cleared, the callback that would have failed is
    // not called and the delete succeeds.
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(report.HasNoDataDoc());
}

namespace
{
// A saved closing with its annual report, the report attached as the bin
// folder's side file as in the program.
class DeleteReportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.Environment().closingFolder = where.root + "/";
        closing.m_framework = 2;
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2from2016.mal"),
                            DefinitionText("\\MALLFIL", "\\K2TAMRELL", Heading("A", "Std", "Text A", "\\K2ALT")));
        ASSERT_TRUE(link.Attach());
        closing.SetOpen(true);
        ASSERT_TRUE(link.Ctrl().LoadTemplateAndCreateData());
        ASSERT_TRUE(Save());
        saved = ReadBytes(DataPath());
        ASSERT_FALSE(saved.empty());
        // Cleared after the save so that a later IsModified tells of a change made by the test
        // itself.
        closing.SetModified(false);
    }
    // The amount unit state outlives the fixture, so it is reset to keep one test from affecting
    // the next.
    void TearDown() override { AmountUnitState() = CAmountUnitState(); }

    std::string DataPath() const { return where.GetBinFilePath("ArDok.bin"); }
    bool Save() { return closing.Save(CStandardGetBin(closing.Environment().closingFolder)); }
    // Counts the confirmations and answers them with confirmAnswer, so a case can tell a question
    // not asked from one answered no.
    bool Delete(bool writable)
    {
        return RunDeleteAnnualReport(closing, link.Ctrl(), writable, std::string(), [this] {
            ++confirms;
            return confirmAnswer;
        }, nullptr);
    }
    // Whether the closing as it lies on disk opens with a report.
    bool StoredClosingHasReport()
    {
        // A second closing and link read the folder, so the state in memory does not colour the
        // answer. The link is attached before Open, so that the report can be read with the
        // closing.
        CBokfData read;
        read.Environment().closingFolder = closing.Environment().closingFolder;
        CReportClosingLink readLink(read, where.root + "/mall/");
        EXPECT_TRUE(readLink.Attach());
        CPReadFile file;
        EXPECT_TRUE(file.Open(where.GetBinFilePath("BlkData.bin"), CPCacheFile::modeRead));
        EXPECT_EQ(read.Open(file, false, true, true, nullptr, nullptr, false, "", "", false), kReadOk);
        return read.HasReportData();
    }

    CTestLocations where;
    CBokfData closing;
    CReportClosingLink link{closing, where.root + "/mall/"};
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
    std::string saved;
    int confirms = 0;
    bool confirmAnswer = true;
};
} // namespace

// Nothing is asked or deleted in a closing that may not be written; a
// locked report is deleted only after the user unlocked it, and the delete
// question comes after that.
TEST_F(DeleteReportCommandTest, RefusedOrAskedBeforeAnythingChanges)
{
    const std::string folderName = std::filesystem::path(where.root).filename().string();
    const std::string readOnly =
        "Tamrellet \"" + folderName + "\" är skrivskyddat eller låst av någon annan och kan inte ändras.";
    const std::string unlock = "Årsredovisningen är låst. Vill du låsa upp och börja ändra?";
    // In the read-only and locked case the queued answer 1 goes unused: the write check comes
    // first and only its message is shown.
    const struct
    {
        const char* name;
        bool writable;
        bool locked;
        std::deque<int> answers; // to the unlock question: 1 yes, 2 no
        bool confirmAnswer;
        std::vector<std::string> texts;
        int confirms;
        bool deleted;
    } cases[] = {
        {"read-only", false, false, {}, true, {readOnly}, 0, false},
        {"read-only and locked", false, true, {1}, true, {readOnly}, 0, false},
        {"locked, not unlocked", true, true, {2}, true, {unlock}, 0, false},
        {"the delete question answered no", true, false, {}, false, {}, 1, false},
        {"locked, unlocked and deleted", true, true, {1}, true, {unlock}, 1, true},
        {"deleted", true, false, {}, true, {}, 1, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An earlier case may have deleted the report, as the fifth does before the sixth, so one
        // is made anew unless it is still there.
        ASSERT_TRUE(link.Ctrl().LoadTemplateAndCreateData() || link.Ctrl().GetDataDoc());
        closing.m_reportLocked = c.locked ? 1 : 0;
        boxes.texts.clear();
        boxes.answers = c.answers;
        confirms = 0;
        confirmAnswer = c.confirmAnswer;
        EXPECT_EQ(Delete(c.writable), c.deleted);
        EXPECT_EQ(boxes.texts, c.texts);
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(link.Ctrl().HasNoDataDoc(), c.deleted);
        // A refused or cancelled delete leaves the lock as the case set it; only the case that
        // unlocks and deletes goes from 1 to 0.
        EXPECT_EQ(closing.m_reportLocked.GetValue() != 0, c.locked && !c.deleted);
        EXPECT_EQ(ReadBytes(DataPath()), saved) << "the file on disk is the last save's";
    }
}

// A deleted report stays deleted in memory, while the file on disk is the
// last save's until the closing is saved again: a closing left unsaved
// opens with its report, a saved one without.
TEST_F(DeleteReportCommandTest, TheFileGoesWithTheNextSave)
{
    ASSERT_TRUE(Delete(true));
    ASSERT_TRUE(link.Ctrl().OpenReportData());
    EXPECT_TRUE(link.Ctrl().HasNoDataDoc()) << "the old file is not read again";
    EXPECT_TRUE(closing.IsModified());
    EXPECT_EQ(ReadBytes(DataPath()), saved);
    EXPECT_TRUE(StoredClosingHasReport()) << "closed without saving";

    ASSERT_TRUE(Save());
    EXPECT_TRUE(ReadBytes(DataPath()).empty());
    EXPECT_FALSE(StoredClosingHasReport());

    // A report made anew after the delete is saved as usual.
    ASSERT_TRUE(link.Ctrl().LoadTemplateAndCreateData());
    ASSERT_TRUE(Save());
    EXPECT_FALSE(ReadBytes(DataPath()).empty());
    EXPECT_TRUE(StoredClosingHasReport());
}
