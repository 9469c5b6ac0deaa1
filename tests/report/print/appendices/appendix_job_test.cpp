#include "report/print/appendices/appendix_job.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2.h"
#include "blocks/ole/blk_ole_file.h"
#include "print/pdf_merge.h"
#include "print/print_handler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/blocks/ole/cfb_builder.h"

namespace
{
using Step = CAppendixJobStep;

// A target that records the documents it was given and takes them or not.
class CRecordingTarget : public IAppendixPdfTarget
{
public:
    explicit CRecordingTarget(bool takes) : m_takes(takes) {}
    bool AddDocument(CBlkData& appendix, int level) override
    {
        documents.push_back(appendix.GetType());
        levels.push_back(level);
        return m_takes;
    }
    std::vector<int> documents, levels;

private:
    bool m_takes;
};

std::string Describe(const std::vector<Step>& steps)
{
    std::string text;
    for (const Step& step : steps)
        text += step.kind == Step::kHeader ? "H " : step.kind == Step::kHeaderOff ? "E " : std::to_string(step.flags) + " ";
    return text;
}
} // namespace

// The flag values: a main closing appendix 2k (accounts) and 2k+1 (with the
// actions) between a page header with empty titles and an empty header
// record, any other appendix 1000k+1; an embedded-object appendix needs a
// second target.
TEST(AppendixJob, FlagValuesAndResultsByKindModeAndTargets)
{
    struct Case
    {
        int type, mode;
        bool first, second;
        int k;
        int result;
        const char* steps;
    } cases[] = {
        {1, 1, false, false, 0, 2, "H 0 E "},    {1, 1, true, false, 0, 2, "H 0 1 E "},
        {1, 1, true, true, 1, 2, "H 2 3 E "},    {1, 0, false, false, 1, 2, "H 2 E "},
        {1, 0, true, false, 1, 2, "H 3 E "},     {1, 2, true, false, 0, 2, "H 1 E "},
        {1, 2, false, true, 0, 2, "H 0 E "},     {12, 1, true, true, 0, 2, "1 "},
        {12, 0, false, false, 1, 2, "1001 "},    {134, 0, false, false, 2, 2, "2001 "},
        {70, 0, true, false, 0, 3, ""},          {70, 1, false, true, 0, 1, "1 "},
        {70, 0, false, true, 1, 1, "1001 "},
    };
    for (const Case& c : cases)
    {
        std::vector<Step> steps{{Step::kHeaderOff, 9}};
        EXPECT_EQ(PlanAppendixJob(c.type, c.mode, c.first, c.second, c.k, steps), c.result)
            << c.type << " mode " << c.mode << " k " << c.k;
        EXPECT_EQ(Describe(steps), c.steps) << c.type << " mode " << c.mode << " k " << c.k;
    }
}

TEST(AppendixJob, WhatIsAddedByKindOfBlock)
{
    // The blocks outlive the jobs that print them.
    CBlkData ole;
    ole.SetType(kOleAppendixType);
    CBlkData other;
    other.SetType(12);
    // A second target that takes no documents: the embedded object is printed.
    CRecordingTarget documents(false);
    CPrintHandler job;
    EXPECT_EQ(AddAppendixToPrintJob(job, nullptr, 0, nullptr, &documents, 0), kAppendixNone);

    EXPECT_EQ(AddAppendixToPrintJob(job, &ole, 0, nullptr, nullptr, 0), kAppendixOleRefused);
    EXPECT_FALSE(job.ContainsOle());
    EXPECT_EQ(AddAppendixToPrintJob(job, &ole, 0, nullptr, &documents, 0), kAppendixOleAdded);
    EXPECT_TRUE(job.ContainsOle());
    EXPECT_EQ(documents.documents, std::vector<int>{kOleAppendixType}) << "offered first";

    CPrintHandler second;
    EXPECT_EQ(AddAppendixToPrintJob(second, &other, 0, nullptr, nullptr, 1), kAppendixAdded);
    EXPECT_FALSE(second.ContainsOle());
}

// An external document goes to the second target when that takes it; a
// target that takes none leaves it to the job as its layout.
TEST(AppendixJob, ExternalDocumentsGoToTheSecondTarget)
{
    CBlkData linked;
    linked.SetType(kLinkAppendixType);
    for (const bool takes : {true, false})
    {
        CRecordingTarget documents(takes);
        CPrintHandler job;
        EXPECT_EQ(AddAppendixToPrintJob(job, &linked, 0, nullptr, &documents, 0, 2), kAppendixAdded);
        EXPECT_EQ(documents.documents, std::vector<int>{kLinkAppendixType});
        EXPECT_EQ(documents.levels, std::vector<int>{2});
    }
}

// The main appendix's printouts lay out into pages.
TEST(AppendixJob, TheMainAppendixPrintsBothPrintouts)
{
    CBlk000 main;
    main.SetType(kBlk000Type);
    main.SetTitleText("Kassa och bank");
    CRecordingTarget actions(false);
    CPrintHandler job;
    EXPECT_EQ(AddAppendixToPrintJob(job, &main, 1, &actions, nullptr, 0), kAppendixAdded);
    ASSERT_TRUE(job.PreparePrinterPages(1, 100));
    EXPECT_GE(job.GetPageStore().GetPageCount(), 1);
    EXPECT_TRUE(actions.documents.empty());
}

// A run's merge takes an external document's PDF copy under its bookmark;
// anything else it leaves to the job. The job-only target takes nothing.
TEST(AppendixJob, TheMergeTargetTakesExternalDocuments)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("appendix_job_merge_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "bin";
    fs::create_directories(bin / "LinkedDoc");
    std::ofstream(bin / "LinkedDoc" / "Protokoll.pdf", std::ios::binary) << "%PDF-1.4 protokoll";
    SetLinkedDocBinFolder([bin] { return bin.string(); });
    CBlkLinkBilaga linked;
    linked.SetFileName("Protokoll.pdf");
    linked.AppendixNumber().SetText("7");
    linked.Heading().SetText("Styrelseprotokoll");
    CBlkData other;
    other.SetType(12);
    {
        CPPdfMerge merge((root / "merge").string());
        ASSERT_TRUE(merge.AddBookmark("Bilagor"));
        CMergeDocumentTarget target(merge);
        EXPECT_FALSE(target.AddDocument(other, 1));
        EXPECT_FALSE(JobOnlyTarget().AddDocument(linked, 1));
        CPrintHandler job;
        EXPECT_EQ(AddAppendixToPrintJob(job, &linked, 0, nullptr, &target, 0, 1), kAppendixAdded);
        ASSERT_EQ(merge.GetParts().size(), 2u);
        EXPECT_EQ(merge.GetParts()[1].title, "7 Styrelseprotokoll");
        EXPECT_EQ(merge.GetParts()[1].level, 1);
    }
    SetLinkedDocBinFolder(nullptr);
    fs::remove_all(root);
}

// The file an embedded object holds joins the merge as a PDF under the
// appendix's bookmark; an object whose storage holds no file is left to the
// job.
TEST(AppendixJob, TheMergeTargetTakesTheFileOfAnEmbeddedObject)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("appendix_job_ole_" + std::to_string(getpid()));
    fs::remove_all(root);
    const std::string pdf = "%PDF-1.4 avtal";
    COleHandler embedded;
    embedded.NewDocument();
    COleItemImage item;
    item.appendixId = 5;
    item.storage = cfbtest::Build({{"CONTENTS", std::vector<std::uint8_t>(pdf.begin(), pdf.end())}});
    embedded.AddItem(item);
    item.appendixId = 6;
    item.storage = cfbtest::Build({{"Annat", {1, 2, 3}}});
    embedded.AddItem(item);
    CBlkData2 contract;
    contract.SetType(kOleAppendixType);
    contract.SetId(5);
    contract.AppendixNumber().SetText("9");
    contract.Heading().SetText("Hyresavtal");
    CBlkData2 empty;
    empty.SetType(kOleAppendixType);
    empty.SetId(6);
    {
        CPPdfMerge merge((root / "merge").string());
        ASSERT_TRUE(merge.AddBookmark("Bilagor"));
        EXPECT_FALSE(CMergeDocumentTarget(merge).AddDocument(contract, 1)) << "without the closing's objects";
        CMergeDocumentTarget target(merge, &embedded);
        CPrintHandler job;
        EXPECT_EQ(AddAppendixToPrintJob(job, &contract, 0, nullptr, &target, 0, 1), kAppendixOleAdded);
        EXPECT_FALSE(job.ContainsOle()) << "nothing of it is in the job";
        ASSERT_EQ(merge.GetParts().size(), 2u);
        EXPECT_EQ(merge.GetParts()[1].title, "9 Hyresavtal");
        EXPECT_EQ(merge.GetParts()[1].level, 1);
        std::ifstream in(merge.GetParts()[1].path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), pdf);

        EXPECT_EQ(AddAppendixToPrintJob(job, &empty, 0, nullptr, &target, 0, 1), kAppendixOleAdded);
        EXPECT_TRUE(job.ContainsOle());
        EXPECT_EQ(merge.GetParts().size(), 2u);
    }
    fs::remove_all(root);
}
