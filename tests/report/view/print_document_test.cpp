#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "print/page_store.h"
#include "print/print_state.h"
#include "print/printer_system.h"
#include "print/recorded_page.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"
#include "report/view/print_document.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// Counts its layouts, so a test can tell a job that stopped at the question (0) from one laid out
// exactly once. The three lines come without a page break, which is why the preview holds one
// page.
class CountingReport : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        ++layouts;
        // The cancel comes before the first line, and the method still returns 1, so the run has
        // to notice the cancel itself and not the return value.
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
    // The openers capture locals of the test body by reference; left installed, they would be
    // called by a later test with those locals gone.
    void TearDown() override { SetPreviewPageOpener(nullptr); }

    std::unique_ptr<CPrintDocument> Document(int output)
    {
        auto document = CreatePrintDocument(output, -1);
        // The document is given only the address of the report. As a fixture member the report
        // outlives the document that the run takes over.
        document->AddPrintData(&report, 0);
        return document;
    }

    CountingReport report;
    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first.
    CScopedMessagePresenter scoped{&presenter};
};

TEST_F(PrintDocumentRun, CancelInTheOutputQuestionPrintsNothing)
{
    // Answers are button numbers counted from 1: 4 is "&Avbryt", the last of the four buttons
    // checked below.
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
    // The opener receives the document by value and so owns it; it is destroyed when the call
    // ends, so everything about it is checked in here.
    SetPreviewPageOpener([&](std::unique_ptr<CPrintDocument> document, int scale, int copies) {
        ++opened;
        pages = document->GetPageStore().GetPageCount();
        EXPECT_TRUE(document->IsPreview());
        EXPECT_EQ(scale, 75);
        EXPECT_EQ(copies, 2);
        return true;
    });
    // 3 chooses the printer set-up, which brings the question back, and 2 then chooses the
    // preview. The single layout counted below shows that nothing is laid out until the question
    // is settled.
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
    // This opener would answer true if it were called, so a false result from the run cannot stem
    // from the opener.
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
        // A break goes before every page but the first: 101 pages take 100 breaks, and no empty
        // page trails at the end.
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
    // The two sides of the limit: 100 pages pass without the question, 101 bring it up.
    for (const int pages : {100, 101})
    {
        presenter.boxes.clear();
        presenter.answers = {2};
        PagesReport report(pages);
        auto document = CreatePrintDocument(CPrintDocument::kAsk, 1);
        document->AddPrintData(&report, 0);
        const bool printed = FinishPrintJob(std::move(document), nullptr, 1, 0, 0, 1);
        bool asked = false;
        // Looks for the question by its text and does not count boxes, since a run may show other
        // messages too. For 100 pages only the absence of the question is checked, not the result.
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

namespace
{
// A printer with unequal resolutions (600 x 300 dpi) whose dialog picks
// "Skrivare 2"; laid out only, the printers opened are noted.
class CMatrixPrinters : public IPrinterSystem
{
public:
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names = current;
        mode = currentMode;
        return true;
    }
    bool ShowPrintDialog(CPrinterNames& names, CPrinterMode&) override
    {
        // Only the device name changes; nothing is stored here. The choice becomes current only
        // when the caller hands the names to SetCurrentPrinter.
        names.device = "Skrivare 2";
        return true;
    }
    void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode& mode) override
    {
        current = names;
        currentMode = mode;
    }
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames& names, const CPrinterMode& mode) override
    {
        // Offers the device measures a layout needs, but StartDoc fails and StartPage gives no
        // surface, so no output can come from it.
        struct CContext : IPrinterContext
        {
            CDeviceCaps caps;
            CDeviceCaps GetDeviceCaps() const override { return caps; }
            bool ResetMode(const CPrinterMode&) override { return true; }
            bool StartDoc(const std::string&) override { return false; }
            cairo_t* StartPage() override { return nullptr; }
            bool EndPage() override { return false; }
            bool EndDoc() override { return false; }
        };
        opened.push_back(names.device);
        auto context = std::make_unique<CContext>();
        context->caps = CapsFromMode(mode);
        return context;
    }
    bool OnePagePerDocument() override { return false; }

    CPrinterNames current{"", "Skrivare 1", "", true};
    CPrinterMode currentMode = [] {
        CPrinterMode mode;
        mode.printQuality = 600;
        mode.yResolution = 300;
        return mode;
    }();
    std::vector<std::string> opened;
};

// A page laid out in landscape.
class LandscapeReport : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        SetOrientation(2);
        PrintAt(0, "Tvärs", 1);
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

class PrintDocumentPrinters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPrinterSystem(&printers);
        folder = std::filesystem::temp_directory_path() / ("tamrell-print-document-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The value is copied because setenv may invalidate the pointer getenv returned. The
        // optional keeps "not set" apart from "set but empty", so TearDown can restore either.
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        saved = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override
    {
        SetPrinterSystem(nullptr);
        SetPreviewPageOpener(nullptr);
        // The orientation mode and lock are shared print state that a run can leave changed, so
        // the next test would inherit them.
        print_state::SetOrientationChangeMode(0);
        print_state::SetOrientationLocked(false);
        if (saved)
            setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder);
    }
    // Previews the landscape page beside the work pages; its width in points.
    double PreviewedWidth(int output = CPrintDocument::kPreview)
    {
        // Stays 0 when the opener is not called or the document has no pages, so a missing preview
        // fails the width check as well.
        double width = 0;
        SetPreviewPageOpener([&](std::unique_ptr<CPrintDocument> document, int, int) {
            if (document->GetPageStore().GetPageCount() > 0)
                width = document->GetPageStore().GetPage(0)->page->GetWidthPt();
            return true;
        });
        LandscapeReport report;
        auto document = CreatePrintDocument(output, -1);
        document->AddPrintData(&report, 0);
        document->SetModalPreview(false);
        EXPECT_TRUE(RunPrintDocument(std::move(document), nullptr, 0, 0, 100, 1));
        return width;
    }

    CMatrixPrinters printers;
    std::filesystem::path folder;
    std::optional<std::string> saved;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};
} // namespace

// "Skrivar&inställning" in the print question: the printer chosen there is
// the one the job is then laid out and printed for.
TEST_F(PrintDocumentPrinters, ThePrinterChosenInThePrintQuestionIsKept)
{
    presenter.answers = {3, 2};
    PreviewedWidth(CPrintDocument::kAsk);
    EXPECT_EQ(presenter.boxes.size(), 2u) << "asked again after the printer set-up";
    EXPECT_EQ(printers.current.device, "Skrivare 2");
    // Stops the test here if no printer was opened, as back() on an empty vector is undefined.
    ASSERT_FALSE(printers.opened.empty());
    EXPECT_EQ(printers.opened.back(), "Skrivare 2");
}

// "NoOrientChange" in the program's settings file: 0 lets a printer with
// unequal resolutions keep its paper upright, 1 never turns it, 2 turns it
// for a landscape page.
TEST_F(PrintDocumentPrinters, TheNoOrientChangeSettingDecidesWhetherThePaperTurns)
{
    const struct
    {
        int setting;
        // A4 in points: 210 mm / 25.4 * 72 = 595.3 upright, 297 mm / 25.4 * 72 = 841.9 turned.
        double width;
    } cases[] = {{0, 595.3}, {1, 595.3}, {2, 841.9}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.setting);
        // Written anew before each run, so a run that kept the value of the one before would fail
        // at setting 2.
        ASSERT_TRUE(IniWriteInt(kAppIniSection, "NoOrientChange", c.setting, kAppIniFile));
        EXPECT_NEAR(PreviewedWidth(), c.width, 0.5);
    }
}
