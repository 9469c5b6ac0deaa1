/*
 * Follows recorded pages on their way to the system's printing, with a recording function as the
 * submitter so that no job leaves the test. The fixture installs a printer system and the recorder
 * before each test and takes both out afterwards. A printer context collects pages between
 * StartDoc and EndDoc, and the submitter then gets them in one call. The recorder keeps the facts
 * of the job in g_jobs, or fails with a text when g_refuse is set; both are file-wide, because a
 * free function has no state of its own.
 */
#include "print/page_store.h"
#include "print/print_handler.h"
#include "print/view/gtk_printer.h"
#include "tests/support/window_test.h"
#include "util/file/message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// What the recorder keeps of one job. The recorder fills the first six fields by position, so
// their order here must match its initialiser list.
struct CSubmitted
{
    std::string name;
    int pages = 0;
    double widthPt = 0;
    double heightPt = 0;
    wxDuplexMode duplex = wxDUPLEX_SIMPLEX;
    wxString printer;
    bool inked = false; // the first page drew something dark
};
std::vector<CSubmitted> g_jobs;
bool g_refuse = false;

bool RecordingSubmitter(const wxPrintData& data, const std::string& name, const std::vector<cairo_surface_t*>& pages,
                        double widthPt, double heightPt, std::string& error)
{
    // A refused job is not recorded.
    if (g_refuse)
    {
        error = "refused";
        return false;
    }
    CSubmitted job{name, static_cast<int>(pages.size()), widthPt, heightPt, data.GetDuplex(), data.GetPrinterName()};
    // Replays the first page onto an image, as the printer's context gets it.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 595, 842);
    cairo_t* cr = cairo_create(image);
    // A new image surface is zeroed, which is black in this format; without the white ground every
    // page would count as inked.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Fits the page to the picture whatever its size; an upright A4 page of 595.28 points shrinks
    // by less than a thousandth.
    cairo_scale(cr, 595 / widthPt, 842 / heightPt);
    // Reads the first page unchecked, so a job needs at least one.
    cairo_set_source_surface(cr, pages[0], 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(image);
    const unsigned char* bytes = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // A pixel takes four bytes and its first one is tested, which is enough for black text on
    // white. The break leaves the inner loop, and job.inked then ends the outer one.
    for (int y = 0; y < 842 && !job.inked; ++y)
        for (int x = 0; x < 595; ++x)
            if (bytes[y * stride + x * 4] < 128)
            {
                job.inked = true;
                break;
            }
    cairo_surface_destroy(image);
    g_jobs.push_back(job);
    return true;
}

class CRows : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        // Enough rows for at least two pages, which the duplex check needs.
        for (int i = 1; i <= 140; ++i)
            PrintAt(0, "Rad " + std::to_string(i), 1);
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

class GtkPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_jobs.clear();
        g_refuse = false;
        CGtkPrinterContext::SetSubmitter(&RecordingSubmitter);
        SetPrinterSystem(&system);
    }
    void TearDown() override
    {
        // The fixture's `system` dies with the test, so the global pointer to it has to go first.
        SetPrinterSystem(nullptr);
        CGtkPrinterContext::SetSubmitter(nullptr);
    }
    CGtkPrinterSystem system;
};

TEST_F(GtkPrinter, SettingsSurviveTheWayThroughThePrintData)
{
    // The second row is landscape and still has width below length: the mode keeps the upright
    // paper and the orientation apart, and both must come back unchanged.
    const struct
    {
        int paper, width, length, orientation, duplex, copies;
    } cases[] = {{9, 2100, 2970, 1, 1, 1}, {8, 2970, 4200, 2, 2, 3}, {11, 1480, 2100, 1, 3, 20}};
    for (const auto& c : cases)
    {
        CPrinterNames names;
        names.device = "Kontor";
        CPrinterMode mode;
        mode.paperSize = c.paper;
        mode.paperWidth = c.width;
        mode.paperLength = c.length;
        mode.orientation = c.orientation;
        mode.duplex = c.duplex;
        mode.copies = c.copies;
        wxPrintData data;
        PrintDataFromPrinter(names, mode, data);
        CPrinterNames namesBack;
        CPrinterMode modeBack;
        PrinterFromPrintData(data, namesBack, modeBack);
        EXPECT_TRUE(SameDeviceNames(&names, &namesBack) || namesBack.device == "Kontor");
        EXPECT_EQ(modeBack.paperSize, c.paper);
        EXPECT_EQ(modeBack.paperWidth, c.width);
        EXPECT_EQ(modeBack.paperLength, c.length);
        EXPECT_EQ(modeBack.orientation, c.orientation);
        EXPECT_EQ(modeBack.duplex, c.duplex);
        EXPECT_EQ(modeBack.copies, c.copies);
    }
    double w = 0, h = 0;
    // The default paper is A4 upright. 297 mm / 25.4 * 72 = 841.89 points, which landscape turns
    // into the width.
    CPrinterMode landscape;
    landscape.orientation = 2;
    PaperSizePt(landscape, w, h);
    EXPECT_NEAR(w, 841.89, 0.01);
    EXPECT_NEAR(h, 595.28, 0.01);
}

TEST_F(GtkPrinter, RecordedPagesGoToTheSystemAsOneJobPerDocument)
{
    CRows rows;
    CPrintHandler job;
    job.AddPrintData(&rows, 0);
    job.SetAskForPrinter(false);
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    const int pages = job.GetPageStore().GetPageCount();
    ASSERT_GE(pages, 2);

    EXPECT_EQ(job.GetPageStore().PrintToPrinterDirect(nullptr, "Bokslut"), pages);
    ASSERT_EQ(g_jobs.size(), 1u);
    EXPECT_EQ(g_jobs[0].name, "Bokslut");
    EXPECT_EQ(g_jobs[0].pages, pages);
    EXPECT_NEAR(g_jobs[0].widthPt, 595.28, 0.01);
    EXPECT_TRUE(g_jobs[0].inked) << "the page's drawing reaches the printer";

    // A page asking for duplex starts a job of its own with the new setting.
    g_jobs.clear();
    // Index 1 is the second page, so the first one stays in a simplex job and the next job begins
    // here. The pages behind it may split further, hence at least two jobs.
    job.GetPageStore().GetPage(1)->duplex = 2;
    EXPECT_EQ(job.GetPageStore().PrintToPrinterDirect(nullptr, "Bokslut"), pages);
    ASSERT_GE(g_jobs.size(), 2u);
    EXPECT_EQ(g_jobs[0].duplex, wxDUPLEX_SIMPLEX);
    EXPECT_EQ(g_jobs[1].duplex, wxDUPLEX_VERTICAL);

    // The application's printer is not changed by the job.
    CPrinterNames names;
    CPrinterMode mode;
    system.GetCurrentPrinter(names, mode);
    EXPECT_EQ(mode.duplex, 1);
}

TEST_F(GtkPrinter, ARefusedJobIsAFailure)
{
    CPrinterNames names;
    names.device = "Kontor";
    CGtkPrinterContext context(names, CPrinterMode{});
    EXPECT_EQ(context.StartPage(), nullptr) << "no page outside a document";
    ASSERT_TRUE(context.StartDoc("x"));
    EXPECT_FALSE(context.StartDoc("y")) << "one document at a time";
    ASSERT_NE(context.StartPage(), nullptr);
    EXPECT_TRUE(context.EndPage());
    // Set only now, because the submitter is called in EndDoc; the pages before it are recorded
    // without it.
    g_refuse = true;
    // Takes the message box in place of a window, which would wait for a click.
    struct : IMessagePresenter
    {
        void Beep() override {}
        int ShowMessageBox(CMessageBoxRequest& request) override
        {
            texts.push_back(request.text);
            return 1;
        }
        int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
        std::vector<std::string> texts;
    } boxes;
    // Declared after `boxes`, so the presenter is taken out again before the object it points to
    // is destroyed.
    CScopedMessagePresenter scoped(&boxes);
    EXPECT_FALSE(context.EndDoc());
    EXPECT_EQ(context.GetLastError(), "refused");
    ASSERT_EQ(boxes.texts.size(), 1u) << "the user hears of the failed job";
    EXPECT_EQ(boxes.texts[0], "Utskriften till skrivaren Kontor misslyckades: refused");
    EXPECT_FALSE(context.EndDoc()) << "the document is closed after a failure";
}
}

