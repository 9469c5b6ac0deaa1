/*
 * Takes print jobs through a handler: report objects are added, PreparePrinterPages lays them out
 * into the page store, and SaveAsPdf turns the stored pages into a file or a mail attachment. The
 * fixture gives a test an emptied folder and a presenter that collects messages, so their wording
 * can be checked. Saved PDFs are read back as text and with pdfinfo. Other tests replay recorded
 * pages into images to look at pixels, or install a fake printer and put the global print state
 * back themselves.
 */
#include "print/print_handler.h"

#include "print/pdf_writer.h"
#include "print/print_content_data.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Prints numbered rows with amounts: row 3 reads "Rad 3" and "300,00". The number of rows decides
// how many pages a job gets, and the counter shows how often the handler ended the object.
class CReport : public CPrintData
{
public:
    explicit CReport(int rows, std::function<void(CReport&)> extra = nullptr) : m_rows(rows), m_extra(std::move(extra))
    {
    }
    int PrintContents(unsigned) override
    {
        SetTitle("Kontoutdrag");
        // Runs before the first row, so a hook that cancels does so while the report has printed
        // nothing. A report made without a hook holds an empty function, which tests false.
        if (m_extra)
            m_extra(*this);
        SetTextStyle(0);
        for (int i = 1; i <= m_rows; ++i)
        {
            PrintAt(0, "Rad " + std::to_string(i), 0);
            PrintRight(100, std::to_string(i * 100) + ",00", 1);
        }
        return 1;
    }
    // Prints the same rows with or without settings, so a difference in scale between pages comes
    // from the handler.
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
    int EndPrint() override
    {
        ++endPrints;
        return 1;
    }
    int endPrints = 0;

private:
    int m_rows;
    std::function<void(CReport&)> m_extra;
};

const auto RunCommand = &testsupport::CommandOutput;

// The page count pdfinfo reads from the file; -1 when it cannot.
int PdfPageCount(const std::string& path)
{
    const std::string info = RunCommand("pdfinfo '" + path + "'");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Reads in binary, so the bytes come back unchanged; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrintHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("print_handler_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A job with a page header whose hooks print the report's title.
    std::unique_ptr<CPrintHandler> Job(int rows)
    {
        auto handler = std::make_unique<CPrintHandler>();
        // The fixture owns the report and the handler gets bare pointers to it. A second call
        // destroys the report of the first, so an earlier job must not be laid out again after
        // that.
        report = std::make_unique<CReport>(rows);
        handler->AddHeader("Årsbokslut 2025", "Tamrell AB", "Sammanställning", true, true, report.get());
        handler->AddPrintData(report.get(), 0);
        return handler;
    }

    std::unique_ptr<CReport> report;

    fs::path folder;
    CCollectingPresenter presenter;
    // Declared after the presenter, so it is made later and destroyed first, and the presenter is
    // there for as long as it is installed.
    CScopedMessagePresenter scoped{&presenter};
};

TEST_F(PrintHandlerTest, LayoutRecordsEveryPageOnce)
{
    auto job = Job(120);
    // The range 0 to 0 means the whole job and is read back as pages 1 to 10000.
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    const int pages = job->GetPageStore().GetPageCount();
    EXPECT_GE(pages, 3);
    EXPECT_EQ(job->GetFirstPage(), 1);
    EXPECT_EQ(job->GetLastPage(), 10000);

    auto ranged = Job(120);
    // Both ends belong to the range, so 2 to 3 records two pages.
    ASSERT_TRUE(ranged->PreparePrinterPages(2, 3));
    EXPECT_EQ(ranged->GetPageStore().GetPageCount(), 2);

    CPrintHandler empty;
    // The range is also reversed, yet the job succeeds with one page and its first page reads 1.
    EXPECT_TRUE(empty.PreparePrinterPages(5, 3)) << "an empty job still has its one page";
    EXPECT_EQ(empty.GetPageStore().GetPageCount(), 1);
    EXPECT_EQ(empty.GetFirstPage(), 1);
}

// The first layout leaves one page in the store. The cancelled one must return false although that
// store is not empty, and the count of 1 shows that it added no page. The report is still unbound
// and gets its EndPrint once.
TEST_F(PrintHandlerTest, CancelledJobRecordsNothingAndSaysSo)
{
    CPrintHandler handler;
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0)); // the store now holds a page
    CReport cancelling(50, [](CReport& r) { r.CancelPrinting(); });
    handler.AddPrintData(&cancelling, 0);
    EXPECT_FALSE(handler.PreparePrinterPages(0, 0)) << "not the old store's answer";
    EXPECT_TRUE(handler.WasCancelled());
    EXPECT_EQ(handler.GetPageStore().GetPageCount(), 1);
    EXPECT_EQ(cancelling.GetEngine(), nullptr) << "unbound after the layout";
    EXPECT_EQ(cancelling.endPrints, 1);
}

// A contents line whose page number is filled in after the layout, by an
// object that is gone before the pages are drawn.
TEST_F(PrintHandlerTest, DeferredPageNumbersOutliveTheirContentsTable)
{
    class CContents : public CPrintData
    {
    public:
        int PrintContents(unsigned) override
        {
            auto pageNumber = std::make_shared<std::string>();
            PrintAt(0, "Noter", 0);
            // The string is still empty here and gets its value after the line has been laid out.
            // The reference shares ownership, so the string lives on when the local pointer goes
            // at the return; the 17 in the PDF shows that it is read late.
            PrintStringRef(100, std::shared_ptr<const std::string>(pageNumber));
            NewLine(100);
            *pageNumber = "17";
            return 1;
        }
    };
    CPrintHandler handler;
    CContents contents;
    handler.AddPrintData(&contents, 0);
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
    std::string path = (folder / "innehall.pdf").string();
    ASSERT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "innehall.pdf"));
    const std::string text = testsupport::PdfText(path);
    EXPECT_NE(text.find("Noter"), std::string::npos) << text;
    EXPECT_NE(text.find("17"), std::string::npos) << text;
}

TEST_F(PrintHandlerTest, PdfHoldsTheTextAndPagesThatPrint)
{
    auto job = Job(120);
    job->SetBookmarks({{"Kontoutdrag", 0, 0}, {"Sista sidan", 1, 2}});
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    const int pages = job->GetPageStore().GetPageCount();
    std::string path = (folder / "utskrift.pdf").string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "utskrift.pdf")) << testing::PrintToString(presenter.texts);

    const std::string info = RunCommand("pdfinfo '" + path + "'");
    EXPECT_EQ(PdfPageCount(path), pages);
    // A4 in points: 210 mm / 25.4 x 72 = 595.276 and 297 mm / 25.4 x 72 = 841.89.
    EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    const std::string text = testsupport::PdfText(path);
    // "Rad 1 " ends in a blank so that "Rad 10" cannot stand in for it. Row 120 is the last and
    // its amount is 120 x 100, printed as 12000,00.
    for (const char* expected : {"Årsbokslut 2025", "Kontoutdrag", "Kontoutdrag, forts.", "Rad 1 ", "Rad 120",
                                 "12000,00", "Sida 2", "Sammanställning", "Tamrell AB"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Looked for in the raw bytes of the file, since the extracted text does not show the outline.
    EXPECT_NE(ReadFile(path).find("/Outlines"), std::string::npos) << "bookmarks become the outline";

    // A page for a reviewer.
    fs::create_directories(TAMRELL_SCREENSHOT_DIR);
    // Checks that the picture can be written, not what it shows.
    EXPECT_TRUE(job->GetPageStore().GetPage(0)->page->WritePng(std::string(TAMRELL_SCREENSHOT_DIR) +
                                                                   "/print_page1.png",
                                                               100));
}

TEST_F(PrintHandlerTest, PdfSelection)
{
    auto job = Job(120);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    // The counts below rest on exactly three pages: without the even one, pages 1 and 3 remain and
    // "Sida 2" must be gone.
    ASSERT_EQ(job->GetPageStore().GetPageCount(), 3);
    CPageSelection odd;
    odd.evenPages = false;
    std::string path = (folder / "udda.pdf").string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &path, &odd, true, 0, 0, ""));
    EXPECT_EQ(PdfPageCount(path), 2);
    const std::string text = testsupport::PdfPlainText(path);
    EXPECT_EQ(text.find("Sida 2"), std::string::npos);
    EXPECT_NE(text.find("Sida 3"), std::string::npos);

    CPrintHandler single;
    ASSERT_TRUE(single.PreparePrinterPages(0, 0));
    CPageSelection even;
    // A job of one page has no even page, so the selection is empty. That is a failed save with a
    // message, and no file may be left at the path.
    even.oddPages = false;
    std::string none = (folder / "ingen.pdf").string();
    EXPECT_FALSE(single.SaveAsPdf(false, false, &none, &even, true, 0, 0, ""));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.texts[0], "Utskrift till PDF-fil misslyckades");
    EXPECT_FALSE(fs::exists(none));
}

TEST_F(PrintHandlerTest, FailedSaveLeavesNoPartialFileAndKeepsTheUsersFile)
{
    auto job = Job(10);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));

    // A name longer than the file system allows is refused, not cut.
    std::string longName = (folder / (std::string(300, 'a') + ".pdf")).string();
    EXPECT_FALSE(job->SaveAsPdf(false, false, &longName, nullptr, true, 0, 0, ""));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("kan inte användas"), std::string::npos) << presenter.texts[0];

    // A long path that the file system accepts is used whole.
    const fs::path deep = folder / std::string(120, 'k') / std::string(120, 'l');
    fs::create_directories(deep);
    std::string deepPath = (deep / "resultatrakning.pdf").string();
    ASSERT_GT(deepPath.size(), 254u);
    EXPECT_TRUE(job->SaveAsPdf(false, false, &deepPath, nullptr, true, 0, 0, ""));
    EXPECT_TRUE(fs::exists(deep / "resultatrakning.pdf"));
    // Must go before the entries are counted further down, where this folder would be taken for a
    // leftover.
    fs::remove_all(folder / std::string(120, 'k'));

    // The target is taken only when the file is complete: when it cannot be
    // taken, what was there stays and no temporary file is left behind.
    const fs::path taken = folder / "upptagen.pdf";
    // A folder with something in it stands where the file should go, so the finished PDF cannot
    // take its place.
    fs::create_directories(taken / "inuti");
    std::string path = taken.string();
    EXPECT_FALSE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""));
    EXPECT_TRUE(fs::is_directory(taken / "inuti"));
    // Counts whatever lies in the folder besides the blocked target, so a remnant of the refused
    // long name would show here too.
    int entries = 0;
    for (auto& e : fs::directory_iterator(folder))
        entries += e.path() != taken;
    EXPECT_EQ(entries, 0) << "no temporary file left";

    // A successful save replaces an existing file whole.
    const fs::path existing = folder / "gammal.pdf";
    // The unnamed stream closes at the end of the statement, so the old content is on disk before
    // the save starts.
    std::ofstream(existing) << "gammal";
    std::string again = existing.string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &again, nullptr, true, 0, 0, ""));
    EXPECT_EQ(ReadFile(existing).substr(0, 5), "%PDF-");
}

TEST_F(PrintHandlerTest, MailModeUsesAPrivateFolderAndCleansUp)
{
    // Stands in for the mail program and notes the path and whether the file was there at the
    // moment of sending. The test cannot look later, since the folder is removed before SaveAsPdf
    // returns.
    struct CMailUi : IPdfSaveUi
    {
        bool ChooseSaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                            std::string&) override
        {
            return false;
        }
        int SendMailWithAttachment(const std::string& path, bool& handedOver) override
        {
            attached = path;
            existed = fs::exists(path);
            // Tells the caller that the mail program did not take the file over; with this answer
            // the private folder is expected to be gone afterwards.
            handedOver = false;
            return answer;
        }
        std::string attached;
        bool existed = false;
        int answer = 0;
    } ui;
    // The handler keeps this pointer for all jobs, so it must be set back to null before the local
    // object goes out of scope.
    CPrintHandler::SetPdfSaveUi(&ui);
    auto job = Job(5);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    // No path and no dialog are needed: the file gets the name Utskrift.pdf in a folder of its
    // own.
    EXPECT_TRUE(job->SaveAsPdf(true, false, nullptr, nullptr, false, 0, 0, ""));
    EXPECT_TRUE(ui.existed);
    EXPECT_EQ(fs::path(ui.attached).filename(), "Utskrift.pdf");
    EXPECT_NE(fs::path(ui.attached).parent_path().filename().string().find("pdfmail-"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(ui.attached).parent_path())) << "the private folder is removed";

    // An answer of 0 counted as sent; 2 makes the save fail with the message about the mail
    // program.
    ui.answer = 2;
    EXPECT_FALSE(job->SaveAsPdf(true, false, nullptr, nullptr, false, 0, 0, ""));
    EXPECT_EQ(presenter.texts.back(), "Det gick inte att starta något e-postprogram.");
    CPrintHandler::SetPdfSaveUi(nullptr);
}

TEST(PdfWriterTest, InvalidCallsAndDefaults)
{
    CPdfWriter writer;
    // The pointer is just something that is not null. No document is open, so the call has to be
    // refused before the page is looked at.
    EXPECT_FALSE(writer.AddPage(reinterpret_cast<const CRecordedPage*>(&writer), -1, -1));
    EXPECT_EQ(writer.GetError(), CPdfWriter::kInvalidCall);
    EXPECT_FALSE(writer.Open("", -1, -1));
    EXPECT_EQ(writer.GetError(), CPdfWriter::kInvalidCall);
    EXPECT_TRUE(writer.AddPage(nullptr, -1, -1)) << "a missing page adds nothing";

    // A page without a size falls back to the width of A4.
    CRecordedPage noFrame(0, 0);
    EXPECT_DOUBLE_EQ(noFrame.GetWidthPt(), 595.2756);
    CRecordedPage a4(21000, 29700);
    EXPECT_NEAR(a4.GetWidthPt(), 595.2756, 1e-3);
    EXPECT_NEAR(a4.GetHeightPt(), 841.8898, 1e-3);
}
}

namespace
{
// The colour of one pixel of a page replayed into an image at 72 dpi.
struct CPixel
{
    int r, g, b;
};

// Gives the colours in the order of the points. Each point must lie inside the 596 x 842 image,
// which is A4 in points rounded up, because the pixel is read without a bounds check.
std::vector<CPixel> Replayed(const CRecordedPage& page, int scaleX, const std::vector<std::pair<int, int>>& points)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 596, 842);
    cairo_t* cr = cairo_create(image);
    // A new image is all zero, which is black in this format, so the paper has to be painted white
    // first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    page.Replay(cr, scaleX, 100);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly from memory.
    cairo_surface_flush(image);
    std::vector<CPixel> pixels;
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (auto [x, y] : points)
    {
        // The stride counts bytes, so the row is added before the cast and x after it, in whole
        // 32-bit pixels. Red lies in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
        const auto* p = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
        pixels.push_back({int((*p >> 16) & 0xFF), int((*p >> 8) & 0xFF), int(*p & 0xFF)});
    }
    // Frees the pixel memory as well, so the colours have been copied out before this.
    cairo_surface_destroy(image);
    return pixels;
}

TEST(RecordedPageTest, ReplayShowsWhatPrints)
{
    CRecordedPage page(21000, 29700);
    cairo_t* cr = page.CreateTwipsContext();
    ASSERT_NE(cr, nullptr);
    {
        // The inner scope ends the device context before the cairo context it draws on is
        // destroyed.
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        // A grey band across the page (points 0..596 wide, 100..120 high) and
        // a dotted frame line lower down.
        CPCFillRect(CPrintRect{0, 2000, 11906, 2400}, 0xC0C0C0).Play(dc, 0);
        // Twenty twips make a point, so the frame runs from x = 50 to 500 and its top border lies
        // at y = 300.
        CPCRect(CPrintRect{1000, 6000, 10000, 8000}, 5, 1, 5, 5).Play(dc, 0);
    }
    cairo_destroy(cr);
    // Both points lie in the band, near its left and right parts; 0xC0 is 192.
    const auto full = Replayed(page, 100, {{50, 110}, {450, 110}});
    EXPECT_EQ(full[0].r, 192) << "the grey is the grey that prints";
    EXPECT_EQ(full[1].r, 192);
    // Only the width is halved: the band now ends near x = 298, so 50 is still grey and 450 is
    // white paper. The height stays at 100 %, which keeps y = 110 inside the band.
    const auto half = Replayed(page, 50, {{50, 110}, {450, 110}});
    EXPECT_EQ(half[0].r, 192);
    EXPECT_EQ(half[1].r, 255) << "a page scaled to 50 % covers half the width";

    // The dotted top border of the frame at y = 300 pt shows as dashes.
    std::vector<std::pair<int, int>> along;
    // From 60 to 479, inside the frame's 50 to 500, so that its side borders do not count as dark
    // pixels.
    for (int x = 60; x < 480; ++x)
        along.push_back({x, 300});
    int dark = 0, light = 0;
    for (const CPixel& p : Replayed(page, 100, along))
        (p.r < 250 ? dark : light)++;
    EXPECT_GT(dark, 100);
    EXPECT_GT(light, 20) << "with gaps: dotted, not solid";
}
}

namespace
{
// A printer with unequal resolutions (600 x 300 dpi), laid out only.
class CUnevenPrinter : public IPrinterSystem
{
public:
    // Changes just the device name and the two resolutions and leaves the other fields as the
    // caller set them.
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names.device = "Matris";
        mode.printQuality = 600;
        mode.yResolution = 300;
        return true;
    }
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode&) override { return false; }
    void SetCurrentPrinter(const CPrinterNames&, const CPrinterMode&) override {}
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode& mode) override
    {
        // Answers questions about the device and refuses documents and pages, which is enough for
        // a layout.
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
        auto context = std::make_unique<CContext>();
        context->caps = CapsFromMode(mode);
        return context;
    }
    bool OnePagePerDocument() override { return false; }
};

// Change modes 0 and 1 lock the orientation while mode 2 leaves it free. PreparePrinterPages sets
// the lock, so a fresh handler is laid out for each mode before it is read.
TEST(PrintJobTest, OrientationLockFollowsTheChangeModeAndThePrinter)
{
    CUnevenPrinter printer;
    SetPrinterSystem(&printer);
    const struct
    {
        int mode;
        bool locked;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases)
    {
        print_state::SetOrientationChangeMode(c.mode);
        CPrintHandler handler;
        ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
        EXPECT_EQ(print_state::IsOrientationLocked(), c.locked) << "mode " << c.mode;
        // The page is A4 whatever the resolutions.
        EXPECT_NEAR(handler.GetPageStore().GetPage(0)->page->GetWidthPt(), 595.2756, 0.1);
    }
    // The mode, the lock and the printer system are global. No fixture restores them here, and the
    // printer is a local object that must not stay installed after the test.
    print_state::SetOrientationChangeMode(0);
    print_state::SetOrientationLocked(false);
    SetPrinterSystem(nullptr);
}

// The two reports come out on a page each. The 50 and 80 of the first must not carry over to the
// second, which has no settings and goes back to 100. Both get their EndPrint exactly once.
TEST(PrintJobTest, ObjectWithoutSettingsAfterAScaledOneIsUnscaled)
{
    CPrintHandler handler;
    CReport scaled(3), plain(3);
    auto settings = std::make_unique<CPrintInfoStruct>();
    settings->scaleX = 50;
    settings->scaleY = 80;
    handler.AddPrintDataWithSettings(&scaled, std::move(settings));
    handler.AddPrintData(&plain, 0);
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
    ASSERT_EQ(handler.GetPageStore().GetPageCount(), 2);
    EXPECT_EQ(handler.GetPageStore().GetPage(0)->scaleX, 50);
    EXPECT_EQ(handler.GetPageStore().GetPage(0)->scaleY, 80);
    EXPECT_EQ(handler.GetPageStore().GetPage(1)->scaleX, 100);
    EXPECT_EQ(scaled.endPrints, 1);
    EXPECT_EQ(plain.endPrints, 1);
}
}

namespace
{
TEST_F(PrintHandlerTest, TextBlockContentPrintsThroughAJob)
{
    struct CMessages : CPrintContent
    {
        int PrintContent() override
        {
            PrintTextBlock("Varning: kontot 1930 saknar ingående balans.", "Arial", 10, 0, 100);
            PrintTextBlock("Varning: verifikation 17 är obalanserad.", "", 10, 10, 100);
            return 1;
        }
    } messages;
    // Wraps the content so that it can be added like any other print object; the content is bound
    // to a printer only during the layout.
    CPrintContentData data(messages);
    CPrintHandler handler;
    handler.AddPrintData(&data, 0);
    ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
    EXPECT_EQ(messages.GetPrinter(), nullptr) << "unbound after printing";
    std::string path = (folder / "meddelanden.pdf").string();
    ASSERT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""));
    const std::string text = testsupport::PdfPlainText(path);
    EXPECT_NE(text.find("kontot 1930 saknar"), std::string::npos) << text;
    EXPECT_NE(text.find("verifikation 17"), std::string::npos) << text;

    // The built-in printer lays out but prints no paper.
    EXPECT_FALSE(PrintContentOnPrinter(messages));
}
}

namespace
{
// The file is saved in both cases and the same message is shown, so false here means that the user
// answered 1, not that the save failed. The second round writes over the file of the first.
TEST_F(PrintHandlerTest, QuestionAfterSavingDecidesWhetherThePreviewCloses)
{
    auto job = Job(5);
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    const struct
    {
        int answer;
        bool result;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& c : cases)
    {
        // Set before the save, because the question is put while SaveAsPdf runs.
        presenter.answer = c.answer;
        std::string path = (folder / "fråga.pdf").string();
        EXPECT_EQ(job->SaveAsPdf(false, true, &path, nullptr, true, 0, 0, ""), c.result) << c.answer;
        EXPECT_EQ(presenter.texts.back(), "Utskrift till PDF-fil är klar.");
    }
}
}
