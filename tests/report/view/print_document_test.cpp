#include <gtest/gtest.h>

#include "print/page_store.h"
#include "report/view/print_document.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class CountingReport : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        ++layouts;
        if (cancel)
            CancelPrinting();
        for (int i = 0; i < 3; ++i)
            PrintAt(0, "Rad " + std::to_string(i), 1);
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
    int layouts = 0;
    bool cancel = false;
};

class PrintDocumentRun : public ::testing::Test
{
protected:
    void TearDown() override { SetPreviewPageOpener(nullptr); }

    std::unique_ptr<CPrintDocument> Document(int output)
    {
        auto document = CreatePrintDocument(output, -1);
        document->AddPrintData(&report, 0);
        return document;
    }

    CountingReport report;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};

TEST_F(PrintDocumentRun, CancelInTheOutputQuestionPrintsNothing)
{
    presenter.answers = {4};
    EXPECT_FALSE(RunPrintDocument(Document(CPrintDocument::kAsk), nullptr, 0, 0, 100, 1));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Utskrift direkt till skrivare eller via f\xC3\xB6rhandsgranskning?");
    const std::vector<std::string> buttons = {"&Skrivare", "F&\xC3\xB6rhandsgranska", "Skrivar&inst\xC3\xA4llning",
                                              "&Avbryt"};
    EXPECT_EQ(presenter.boxes[0].buttons, buttons);
    EXPECT_EQ(report.layouts, 0);
}

TEST_F(PrintDocumentRun, PrinterSetupAsksAgainAndAPreviewBesideTheWorkPagesTakesTheDocument)
{
    int opened = 0;
    int pages = 0;
    SetPreviewPageOpener([&](std::unique_ptr<CPrintDocument> document, int scale, int copies) {
        ++opened;
        pages = document->GetPageStore().GetPageCount();
        EXPECT_TRUE(document->IsPreview());
        EXPECT_EQ(scale, 75);
        EXPECT_EQ(copies, 2);
        return true;
    });
    presenter.answers = {3, 2};
    auto document = Document(CPrintDocument::kAsk);
    document->SetModalPreview(false);
    EXPECT_TRUE(RunPrintDocument(std::move(document), nullptr, 0, 0, 75, 2));
    EXPECT_EQ(presenter.boxes.size(), 2u) << "asked again after the printer set-up";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(report.layouts, 1);
}

TEST_F(PrintDocumentRun, NothingLaidOutIsNoPreview)
{
    int opened = 0;
    SetPreviewPageOpener([&](std::unique_ptr<CPrintDocument>, int, int) { return ++opened > 0; });
    report.cancel = true;
    auto document = Document(CPrintDocument::kPreview);
    document->SetModalPreview(false);
    EXPECT_FALSE(RunPrintDocument(std::move(document), nullptr, 0, 0, 100, 1));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(CreatePrintDocument(CPrintDocument::kPrinter, -1)->GetCopies(), 0);
}
} // namespace

namespace
{
class PagesReport : public CPrintData
{
public:
    explicit PagesReport(int pages) : m_pages(pages) {}
    int PrintContents(unsigned) override
    {
        for (int p = 0; p < m_pages; ++p)
        {
            if (p > 0)
                RequestPageBreak();
            PrintAt(0, "Sida", 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    int m_pages;
};

TEST(FinishPrintJob, APrinterOutputOfMoreThanAHundredPagesAsksFirst)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    const std::string question = "Utskriften inneh\xC3\xA5ller 101 sidor. Vill du forts\xC3\xA4tta?";
    for (const int pages : {100, 101})
    {
        presenter.boxes.clear();
        presenter.answers = {2};
        PagesReport report(pages);
        auto document = CreatePrintDocument(CPrintDocument::kAsk, 1);
        document->AddPrintData(&report, 0);
        const bool printed = FinishPrintJob(std::move(document), nullptr, 1, 0, 0, 1);
        bool asked = false;
        for (const CMessageBoxRequest& box : presenter.boxes)
            asked = asked || box.text == question;
        EXPECT_EQ(asked, pages == 101) << pages;
        if (pages == 101)
        {
            EXPECT_FALSE(printed);
        }
    }
    EXPECT_FALSE(FinishPrintJob(CreatePrintDocument(CPrintDocument::kAsk, 1), nullptr, 5, 0, 0, 1));
}
} // namespace
