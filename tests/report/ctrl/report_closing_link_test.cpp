/*
 * Tests the object that ties a report controller to a closing. Attach puts the link into the
 * closing's hooks and into the global report accessors; after that Write, Load and Reset move the
 * report between memory and ArDok.bin, called either directly or through the closing's own Save
 * and Open. The tests use real files in a temporary folder that the closing and the link share.
 * Message boxes go to a recorder, so an empty record means that the user was told of no error.
 */
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/element_id_check.h"
#include "closing/record_io.h"
#include "platform/posix_file.h"
#include "report/ctrl/report_closing_link.h"
#include "report/fields/amount_unit.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "util/file/cache_file.h"

namespace
{
class ClosingLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.Environment().closingFolder = where.root + "/";
        closing.m_framework = 2;
        closing.m_units[0] = 7;
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2from2016.mal"),
                            DefinitionText("\\MALLFIL", "\\K2TAMRELL", Heading("A", "Std", "Text A", "\\K2ALT")));
    }
    // The amount unit state is global and outlives the fixture. Without this, a unit set up in one
    // test would be seen by the next.
    void TearDown() override { AmountUnitState() = CAmountUnitState(); }

    CTestLocations where;
    CBokfData closing;
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
};

TEST_F(ClosingLink, AttachRegistersHooksAndServesTheClosing)
{
    {
        CReportClosingLink link(closing, where.root + "/mall/");
        ASSERT_TRUE(link.Attach());
        EXPECT_EQ(closing.Hooks().report, &link);
        EXPECT_EQ(&GetReportClosing(), &link);
        EXPECT_EQ(GetReportFieldSource(), &link);
        EXPECT_EQ(CurrentReportRegime(), 2);
        EXPECT_EQ(GetAmountUnitText(false), "Tkr");
        EXPECT_EQ(closing.GetAmountUnitText(2, true), "MSEK");
        EXPECT_EQ(link.GetBinFilePath("ArDok.bin"), where.root + "/bin/ArDok.bin");
        EXPECT_FALSE(closing.HasReportData());
    }
    // The link has just gone out of scope, and its destructor must have taken the pointers back
    // out. The closing lives on in the fixture, so a hook left here would point at a dead object.
    EXPECT_EQ(closing.Hooks().report, nullptr);
    EXPECT_EQ(GetReportFieldSource(), nullptr);
    for (IClosingSideFile* slot : closing.Hooks().sideFiles)
        EXPECT_EQ(slot, nullptr);
}

TEST_F(ClosingLink, SideFileWritesTheReportAndAnEmptyFileReadsAsNoReport)
{
    CReportClosingLink link(closing, where.root + "/mall/");
    ASSERT_TRUE(link.Attach());
    const std::string path = where.GetBinFilePath("ArDok.bin");
    // No report yet: an empty side file, which opens as a closing without a report.
    {
        CPWriteFile file;
        ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        EXPECT_TRUE(link.Write(file));
        EXPECT_TRUE(file.Close());
    }
    EXPECT_TRUE(ReadBytes(path).empty());
    EXPECT_TRUE(link.Load(path, 280));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_TRUE(link.Ctrl().HasTemplateDoc());
    ASSERT_TRUE(link.Ctrl().LoadTemplateAndCreateData());
    {
        CPWriteFile file;
        ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        EXPECT_TRUE(link.Write(file));
        EXPECT_TRUE(file.Close());
    }
    // Reset drops the report from memory, so the heading checked below must have come from the
    // file and not from the earlier LoadTemplateAndCreateData.
    link.Reset();
    EXPECT_FALSE(closing.HasReportData());
    EXPECT_TRUE(link.Load(path, 280));
    EXPECT_TRUE(closing.HasReportData());
    EXPECT_EQ(link.Ctrl().GetDataDoc()->GetHeading(0)->GetName(), "A");
}

// A report file that opens is saved as a file that opens to the same
// report, even one as thin as a heading without a name.
TEST_F(ClosingLink, AnOpenedReportSavesAsAFileThatOpens)
{
    CReportClosingLink link(closing, where.root + "/mall/");
    ASSERT_TRUE(link.Attach());
    const std::string path = where.GetBinFilePath("ArDok.bin");
    // The length 39 takes in the text up to and including the last space. It must be counted anew
    // when the text changes: too small a number cuts off the end, too large a number reads past
    // the literal.
    WriteFileAtomically(path, std::string("\\FORMATVERSION \"\"\\DATAFIL\"\" \"\"\r\\RUB1\"\" ", 39));
    ASSERT_TRUE(link.Load(path, 280));
    ASSERT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    ASSERT_TRUE(closing.HasReportData());
    // Taken before the first save, so both rounds are held against the report as it was first
    // read.
    const std::string first = link.Ctrl().DataFileBytes();
    for (int round = 0; round < 2; ++round)
    {
        {
            CPWriteFile file;
            ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
            EXPECT_TRUE(link.Write(file));
            EXPECT_TRUE(file.Close());
        }
        link.Reset();
        ASSERT_TRUE(link.Load(path, 280)) << round;
        EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
        ASSERT_TRUE(closing.HasReportData());
        EXPECT_EQ(link.Ctrl().DataFileBytes(), first) << round;
    }
}

TEST_F(ClosingLink, TheReportIsSavedAndOpenedWithTheClosing)
{
    const std::string arDok = where.GetBinFilePath("ArDok.bin");
    std::string saved;
    {
        CReportClosingLink link(closing, where.root + "/mall/");
        ASSERT_TRUE(link.Attach());
        closing.SetOpen(true);
        ASSERT_TRUE(link.Ctrl().LoadTemplateAndCreateData());
        ASSERT_TRUE(closing.Save(CStandardGetBin(closing.Environment().closingFolder)));
        saved = ReadBytes(arDok);
        // An empty file stands for no report, so the comparison after the failed save would prove
        // little without this.
        ASSERT_FALSE(saved.empty());

        // A save that fails while the set is put in place keeps the old report.
        link.Ctrl().GetDataDoc()->GetHeading(0)->SetSwedishText("Ändrad");
        link.Ctrl().GetDataDoc()->SetModified();
        {
            // Rename and exchange are both made to fail, so the set cannot be put in place by
            // either route. Both failures end with the block, before the file is read back.
            posix::CScopedFileFault fault(posix::EFileOp::Rename, EIO, 0, true);
            posix::CScopedFileFault exchange(posix::EFileOp::Exchange, EIO, 0, true);
            EXPECT_FALSE(closing.Save(CStandardGetBin(closing.Environment().closingFolder)));
        }
        EXPECT_EQ(ReadBytes(arDok), saved);
    }
    CBokfData read;
    read.Environment().closingFolder = closing.Environment().closingFolder;
    // The first link is gone by now, so this one can take over the global accessors. Attach comes
    // before Open, because the closing reaches the report through its hooks.
    CReportClosingLink link(read, where.root + "/mall/");
    ASSERT_TRUE(link.Attach());
    CPReadFile file;
    ASSERT_TRUE(file.Open(where.GetBinFilePath("BlkData.bin"), CPCacheFile::modeRead));
    ASSERT_EQ(read.Open(file, false, true, true, nullptr, nullptr, false, "", "", false), kReadOk);
    ASSERT_TRUE(read.HasReportData());
    EXPECT_EQ(link.Ctrl().GetDataDoc()->GetHeading(0)->GetName(), "A");
    EXPECT_FALSE(link.Ctrl().IsDataModified());
}

TEST_F(ClosingLink, HeadingWalkGivesDocumentIdsAndNames)
{
    CReportClosingLink link(closing, where.root + "/mall/");
    ASSERT_TRUE(link.Attach());
    ASSERT_TRUE(link.Ctrl().LoadTemplate(where.GetTemplateFilePath("ardokk2from2016.mal")));
    ASSERT_TRUE(link.Ctrl().LoadTemplateAndCreateData() || link.Ctrl().GetDataDoc());
    CReportRub* a = link.Ctrl().GetDataDoc()->GetHeading(0);
    a->m_docId = "S0100";
    auto sub = std::make_unique<CReportRub>("Under");
    sub->SetName("Under");
    sub->m_docId = "S0101";
    a->AddSubHeading(std::move(sub));
    struct CCollect : IReportHeadingVisitor
    {
        bool VisitHeading(const std::string& element, const std::string& text) override
        {
            seen.push_back(element + "=" + text);
            // The return value tells the walk whether to go into the subheadings: with descend
            // true both S0100 and S0101 are seen, with false the walk stops at S0100.
            return descend;
        }
        std::vector<std::string> seen;
        bool descend = true;
    } collect;
    closing.Hooks().report->VisitHeadings(collect);
    EXPECT_EQ(collect.seen, (std::vector<std::string>{"S0100=A", "S0101=Under"}));
    collect.seen.clear();
    collect.descend = false;
    link.VisitHeadings(collect);
    EXPECT_EQ(collect.seen, (std::vector<std::string>{"S0100=A"}));
}
} // namespace
