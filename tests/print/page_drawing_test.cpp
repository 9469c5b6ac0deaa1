#include "print/cairo_dc.h"
#include "print/page_drawing.h"
#include "print/pdf_writer.h"
#include "print/print_handler.h"
#include "print/recorded_page.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr int kWidth = 298; // A4 at 36 dpi
constexpr int kHeight = 421;

CPrintFont Font(int height, bool bold, bool italic = false)
{
    CPrintFont font;
    font.height = height;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// The pixels of an A4 image (36 dpi) after `draw` has drawn on it in points.
std::string Pixels(const std::function<void(cairo_t*)>& draw)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, 0.5, 0.5);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    std::string pixels(reinterpret_cast<const char*>(cairo_image_surface_get_data(image)),
                       static_cast<std::size_t>(cairo_image_surface_get_stride(image)) * kHeight);
    cairo_surface_destroy(image);
    return pixels;
}

std::string PagePixels(const CRecordedPage& page, int scale = 100)
{
    return Pixels([&](cairo_t* cr) { EXPECT_TRUE(page.Replay(cr, scale, scale)); });
}

bool AllWhite(const std::string& pixels)
{
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4)
        if ((pixels[i] & 0xFF) != 0xFF || (pixels[i + 1] & 0xFF) != 0xFF || (pixels[i + 2] & 0xFF) != 0xFF)
            return false;
    return true;
}

// A page as a report draws it: texts in several fonts and colours, a
// printing offset, frames solid and dotted, a filled band and a fill that
// covers a text drawn before it.
void DrawSample(CCairoDC& dc)
{
    dc.SetPrintingOffset(120, -60);
    dc.SelectFont(Font(200, false));
    CPrintRect title{1000, 1000, 10000, 1400};
    dc.DrawText("Specifikation till årsbokslutet", title, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
    dc.DrawTextLine("Kundfordringar och övriga fordringar", 1000, 2000);
    dc.DrawTextLine("1 234 567,00", 8000, 2000);
    dc.FillRect(CPrintRect{7900, 1950, 11000, 2300}, 0xFFFFFF); // hides the amount
    dc.SetTextColor(0x0000C0);
    dc.DrawTextLine("Effektiv ränta – fiffig", 1000, 2600);
    dc.SelectFont(Font(260, true, true));
    CPrintRect wrapped{1000, 3200, 6000, 6000};
    dc.DrawText("Styrelsen föreslår att årets resultat balanseras i ny räkning.", wrapped,
                DT_WORDBREAK | DT_NOPREFIX | DT_RIGHT);
    dc.SetPrintingOffset(0, 0);
    dc.FillRect(CPrintRect{1000, 6400, 11000, 6700}, 0xC0C0C0);
    dc.DrawLine(1000, 7000, 11000, 7000, 0, kLineSolid, 0);
    dc.DrawLine(1000, 7300, 11000, 7300, 0x00FF00, 1, 30);
    dc.DrawLine(1000, 7600, 11000, 7600, 0, kLineNone, 0);
}
}

// The page drawn straight onto cairo and the page kept in a page file and
// played from it: every pixel the same, batched or not, at full and half
// scale, and a page played again shows the same once more.
TEST(PageDrawingTest, AStoredPagePlaysWhatTheContextDraws)
{
    for (const bool batched : {false, true})
    {
        SCOPED_TRACE(batched ? "batched" : "line by line");
        auto file = std::make_shared<CPageFile>();
        CPageDrawing drawing(*file);
        {
            CCairoDC dc(drawing, CCairoDC::PaperCaps());
            dc.SetTextBatching(batched);
            DrawSample(dc);
        }
        ASSERT_FALSE(drawing.IsUnlistable());
        const CRecordedPage stored(21000, 29700, file, file->Store(drawing.GetBytes()));
        EXPECT_TRUE(stored.IsStored());
        EXPECT_TRUE(stored.IsValid());
        EXPECT_EQ(stored.CreateTwipsContext(), nullptr) << "a stored page is finished";
        EXPECT_GT(file->GetFileSize(), 0u) << "the drawing is in the file, not in memory";

        CRecordedPage recording(21000, 29700);
        cairo_t* cr = recording.CreateTwipsContext();
        ASSERT_NE(cr, nullptr);
        {
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            dc.SetTextBatching(batched);
            DrawSample(dc);
        }
        cairo_destroy(cr);

        for (const int scale : {100, 50})
        {
            const std::string played = PagePixels(stored, scale);
            EXPECT_FALSE(AllWhite(played));
            EXPECT_TRUE(played == PagePixels(recording, scale)) << "scale " << scale;
            EXPECT_TRUE(played == PagePixels(stored, scale)) << "played twice, scale " << scale;
        }
    }
}

// A played page on a PDF keeps its texts as text, and a damaged list is
// reported instead of drawing half a page silently.
TEST(PageDrawingTest, StoredTextStaysTextAndADamagedListFails)
{
    auto file = std::make_shared<CPageFile>();
    CPageDrawing drawing(*file);
    {
        CCairoDC dc(drawing, CCairoDC::PaperCaps());
        dc.SetTextBatching(true);
        DrawSample(dc);
    }
    const std::string bytes = drawing.GetBytes();
    const CRecordedPage stored(21000, 29700, file, file->Store(bytes));

    if (testsupport::HasPdfToText())
    {
        const fs::path path = fs::temp_directory_path() / ("page_drawing_" + std::to_string(getpid()) + ".pdf");
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(path.string(), -1, -1));
        ASSERT_TRUE(writer.AddPage(&stored, stored.GetWidthPt(), stored.GetHeightPt()));
        ASSERT_TRUE(writer.Close());
        const std::string text = testsupport::PdfPlainText(path.string());
        fs::remove(path);
        EXPECT_NE(text.find("Specifikation till årsbokslutet"), std::string::npos) << text;
        EXPECT_NE(text.find("Effektiv ränta – fiffig"), std::string::npos) << "ligatures keep their letters";
    }

    for (const std::size_t cut : {std::size_t(1), bytes.size() / 2, bytes.size() - 1})
    {
        const CRecordedPage damaged(21000, 29700, file, file->Store(bytes.substr(0, cut)));
        EXPECT_FALSE(damaged.Replay(nullptr));
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
        cairo_t* cr = cairo_create(image);
        EXPECT_FALSE(damaged.Replay(cr)) << "cut at " << cut;
        cairo_destroy(cr);
        cairo_surface_destroy(image);
    }
}

namespace
{
class CLongReport : public CPrintData
{
public:
    explicit CLongReport(int sections, std::string picture = {}) : m_sections(sections), m_picture(std::move(picture))
    {
    }
    int PrintContents(unsigned) override
    {
        SetTitle("Huvudbok");
        if (!m_picture.empty())
            PrintPictureBlock(m_picture, 0, true, 100);
        for (int s = 1; s <= m_sections; ++s)
        {
            NeedLines(6);
            PrintHeading2("Avsnitt " + std::to_string(s), 0);
            SetTextStyle(0);
            for (int r = 0; r < 10; ++r)
            {
                PrintAt(0, "Konto " + std::to_string(1000 + s * 10 + r), 0);
                PrintRight(100, std::to_string((s * 10 + r) * 37) + ",00", 1);
            }
        }
        return 1;
    }

private:
    int m_sections;
    std::string m_picture;
};

// A job of the long report, laid out and recorded for the given pages (0, 0: all).
std::unique_ptr<CPrintHandler> LongJob(CLongReport& report, int first, int last)
{
    auto job = std::make_unique<CPrintHandler>();
    job->AddHeader("Tamrell AB", "", "", true, false, &report);
    job->AddPrintData(&report, 0);
    EXPECT_TRUE(job->PreparePrinterPages(first, last));
    return job;
}
}

// A long job keeps every page in its page file. Its pages come out as a job
// of a part of them draws them, each page played again is the same, the
// pages differ from one another, and the PDF of a selection has its pages.
TEST(PageDrawingTest, ALongJobsPagesComeOutWhole)
{
    CLongReport report(400);
    auto job = LongJob(report, 0, 0);
    CMetaHandleStorage& store = job->GetPageStore();
    const int pages = store.GetPageCount();
    ASSERT_GT(pages, 60);
    for (int i = 0; i < pages; ++i)
    {
        ASSERT_TRUE(store.GetPage(i)->page->IsStored()) << "page " << i + 1;
    }
    EXPECT_GT(store.GetPageFile()->GetFileSize(), 0u);

    CLongReport again(400);
    auto part = LongJob(again, 40, 42);
    ASSERT_EQ(part->GetPageStore().GetPageCount(), 3) << "the page range";
    std::string previous;
    for (int i = 0; i < 3; ++i)
    {
        const std::string whole = PagePixels(*store.GetPage(39 + i)->page);
        EXPECT_TRUE(whole == PagePixels(*part->GetPageStore().GetPage(i)->page)) << "page " << 40 + i;
        EXPECT_TRUE(whole == PagePixels(*store.GetPage(39 + i)->page)) << "played twice";
        EXPECT_FALSE(whole == previous) << "each page its own";
        previous = whole;
    }

    const fs::path path = fs::temp_directory_path() / ("long_job_" + std::to_string(getpid()) + ".pdf");
    CPageSelection odd;
    odd.first = 10;
    odd.last = 29;
    odd.evenPages = false;
    std::string target = path.string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &target, &odd, true, 0, 0, ""));
    if (testsupport::HasPdfToText())
    {
        const std::string text = testsupport::PdfPlainText(path.string());
        EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 10) << "pages 11, 13 ... 29";
    }
    fs::remove(path);
}

// A page with a picture stays a cairo recording and shows the picture;
// the job's other pages still go to the page file.
TEST(PageDrawingTest, APageWithAPictureKeepsItsRecording)
{
    const fs::path picture = fs::temp_directory_path() / ("page_picture_" + std::to_string(getpid()) + ".png");
    {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 20);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 0, 0, 0.5);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(image, picture.string().c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(image);
    }
    CLongReport report(20, picture.string());
    auto job = LongJob(report, 0, 0);
    fs::remove(picture); // the recording holds the picture itself
    CMetaHandleStorage& store = job->GetPageStore();
    ASSERT_GE(store.GetPageCount(), 2);
    const CRecordedPage& first = *store.GetPage(0)->page;
    EXPECT_FALSE(first.IsStored());
    EXPECT_TRUE(first.IsValid());
    EXPECT_TRUE(store.GetPage(1)->page->IsStored());
    const std::string pixels = PagePixels(first);
    bool blue = false;
    for (std::size_t i = 0; i + 4 <= pixels.size() && !blue; i += 4)
        blue = (pixels[i] & 0xFF) > 100 && (pixels[i + 1] & 0xFF) < 30 && (pixels[i + 2] & 0xFF) < 30;
    EXPECT_TRUE(blue) << "the picture is on the page";
}

// While a job is open the shaped-text cache gives texts up past its bound
// (two generations of 20,000 texts a font) instead of growing with the job:
// a text measured early and dropped since measures and draws as it did.
TEST(PageDrawingTest, TextsDroppedFromTheCacheDuringAJobComeBackTheSame)
{
    CCairoDC measuring(nullptr, CCairoDC::PaperCaps()); // the job's measuring context
    measuring.SelectFont(Font(200, false));
    const std::string early = "Kundfordringar 1";
    const int width = measuring.TextWidth(early);
    auto draw = [&](CCairoDC& dc) {
        dc.SelectFont(Font(200, false));
        dc.DrawTextLine(early, 1000, 1000);
    };
    auto file = std::make_shared<CPageFile>();
    CPageDrawing before(*file);
    {
        CCairoDC dc(before, CCairoDC::PaperCaps());
        draw(dc);
    }
    for (int i = 2; i <= 45000; ++i)
        measuring.TextWidth("Kundfordringar " + std::to_string(i));
    EXPECT_EQ(measuring.TextWidth(early), width);
    CPageDrawing after(*file);
    {
        CCairoDC dc(after, CCairoDC::PaperCaps());
        draw(dc);
    }
    const CRecordedPage first(21000, 29700, file, file->Store(before.GetBytes()));
    const CRecordedPage second(21000, 29700, file, file->Store(after.GetBytes()));
    const std::string pixels = PagePixels(first);
    EXPECT_FALSE(AllWhite(pixels));
    EXPECT_TRUE(pixels == PagePixels(second));
}
