// A long print job lets the pages it has left behind go out of memory and
// brings them back when they are asked for. The printed result must not
// show it: the same job laid out with every page kept in memory gives the
// same pages, pixel for pixel, and the same PDF text.
#include "print/print_handler.h"

#include "platform/posix_file.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Sections of a heading, a wrapped paragraph, a framed and filled total and
// a table kept together in blocks, with a page number and its total on
// every section. Once the job is far on, it goes back to a page it left
// long ago, adds a line there and comes back; a text it points at is filled
// in only at its end.
class CLongReport : public CPrintData
{
public:
    explicit CLongReport(int sections) : m_sections(sections) {}

    int PrintContents(unsigned) override
    {
        SetTitle("Verifikationslista");
        auto total = std::make_shared<std::string>();
        const std::string paragraph =
            "Verifikationerna är sorterade i nummerordning och omfattar hela räkenskapsåret. "
            "Varje verifikation visar datum, text och konteringar med debet och kredit. ";
        int backX = 0, backY = 0, backPage = 0;
        for (int s = 1; s <= m_sections; ++s)
        {
            NeedLines(6);
            PrintHeading2("Serie A, del " + std::to_string(s), 0);
            int x = 0, y = 0, page = 0;
            GetPosition(x, y, page);
            PrintPageNumber(100, page + 1, true, false);
            NewLine(100);
            PrintWrappedText(s % 7 == 0 ? paragraph + paragraph + paragraph + paragraph : paragraph, nullptr, 10, 0,
                             100);
            NewLine(50);
            if (s == 3)
                GetPosition(backX, backY, backPage);
            for (int r = 0; r < 9; ++r)
            {
                CPCBlock* block = BeginBlock(3);
                const int number = s * 100 + r;
                PrintAt(0, std::to_string(number), 0);
                PrintAtFitted(12, 60, "Inköp av kontorsmaterial enligt faktura " + std::to_string(number), 0);
                PrintRight(80, std::to_string(number * 13) + ",00", 0);
                PrintRight(100, std::to_string(number * 7) + ",00", 1);
                EndBlock(block);
            }
            PrintBoxedText(60, 100, 0, 0, 0, 0, 0x922, "Summa " + std::to_string(s * 91) + ",00", 0xE0E0E0, 1,
                           false);
            PrintAt(0, "Antal sidor:", 0);
            PrintStringRef(40, std::shared_ptr<const std::string>(total));
            NewLine(100);
            DrawHorizontalLine(0, 100, 1, 0);
        }
        int endX = 0, endY = 0, endPage = 0;
        GetPosition(endX, endY, endPage);
        backPageFrozen = GetEngine()->IsPageFrozen(backPage);
        spillBytes = GetEngine()->GetSpillFileSize();
        movedBackTo = backPage;
        MoveTo(backX, backY, backPage);
        PrintAt(60, "Tillagt i efterhand", 0);
        MoveTo(endX, endY, endPage);
        NewLine(100);
        PrintAt(0, "Slut på listan", 1);
        *total = std::to_string(endPage + 1);
        return 1;
    }

    bool backPageFrozen = false;
    std::uint64_t spillBytes = 0;
    int movedBackTo = -1;

private:
    int m_sections;
};

struct CJobResult
{
    bool prepared = false;
    std::vector<std::string> pixels; // one per page
    std::string pdfText;
    bool backPageFrozen = false;
    std::uint64_t spillBytes = 0;
    int movedBackTo = -1;
};

std::string PagePixels(const CRecordedPage& page)
{
    constexpr int width = 298, height = 421; // A4 at 36 dpi
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, 0.5, 0.5);
    EXPECT_TRUE(page.Replay(cr));
    cairo_destroy(cr);
    cairo_surface_flush(image);
    std::string pixels(reinterpret_cast<const char*>(cairo_image_surface_get_data(image)),
                       static_cast<std::size_t>(cairo_image_surface_get_stride(image)) * height);
    cairo_surface_destroy(image);
    return pixels;
}

class PageFreezingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("page_freezing_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Lays the report out, records its pages and saves them as a PDF, the
    // way a printout goes; without a footer, whose clock would differ.
    // `fault`, when set, is installed for the layout and its recording.
    CJobResult Run(bool freezing, const std::string& name, std::optional<posix::EFileOp> fault = std::nullopt,
                   int skip = 0, bool sticky = false)
    {
        CLongReport report(kSections);
        CPrintHandler handler;
        handler.GetEngine().SetPageFreezing(freezing);
        handler.AddHeader("Tamrell AB 556000-0000", "", "", true, false, &report);
        handler.AddPrintData(&report, 0);
        CJobResult result;
        {
            std::optional<posix::CScopedFileFault> failing;
            if (fault)
                failing.emplace(*fault, *fault == posix::EFileOp::Write ? ENOSPC : EIO, skip, sticky);
            result.prepared = handler.PreparePrinterPages(0, 0);
        }
        EXPECT_TRUE(result.prepared);
        std::string path = (folder / name).string();
        EXPECT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, name));
        for (int i = 0; i < handler.GetPageStore().GetPageCount(); ++i)
            result.pixels.push_back(PagePixels(*handler.GetPageStore().GetPage(i)->page));
        result.pdfText = testsupport::PdfText(path);
        result.backPageFrozen = report.backPageFrozen;
        result.spillBytes = report.spillBytes;
        result.movedBackTo = report.movedBackTo;
        return result;
    }

    static constexpr int kSections = 90;
    fs::path folder;
    CCollectingPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};

// The temporary folder of the program for the scope; empty: as it was.
class CScopedTempDir
{
public:
    explicit CScopedTempDir(const char* value)
    {
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        if (value)
            setenv("TMPDIR", value, 1);
    }
    ~CScopedTempDir()
    {
        if (m_old)
            setenv("TMPDIR", m_old->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> m_old;
};

TEST_F(PageFreezingTest, AFrozenJobPrintsWhatAJobKeptInMemoryPrints)
{
    const CJobResult kept = Run(false, "kept.pdf");
    ASSERT_GE(kept.pixels.size(), 20u);
    EXPECT_FALSE(kept.backPageFrozen);
    EXPECT_EQ(kept.spillBytes, 0u);

    enum class EInFile
    {
        All,
        Part,
        None,
    };
    struct CCase
    {
        const char* what;
        const char* tempDir;
        int writesBeforeFull; // -1: the disk never fills
        EInFile inFile;
    };
    std::uint64_t wholeSpill = 0;
    for (const CCase& c : {CCase{"spill file", nullptr, -1, EInFile::All},
                           CCase{"the disk fills: the rest kept in memory", nullptr, 4, EInFile::Part},
                           CCase{"no spill file can be made: kept in memory", "/nonexistent/tamrell", -1,
                                 EInFile::None}})
    {
        SCOPED_TRACE(c.what);
        CScopedTempDir temp(c.tempDir);
        const CJobResult frozen =
            c.writesBeforeFull < 0 ? Run(true, "frozen.pdf")
                                   : Run(true, "frozen.pdf", posix::EFileOp::Write, c.writesBeforeFull, true);
        EXPECT_TRUE(frozen.backPageFrozen) << "the page gone back to had left memory";
        switch (c.inFile)
        {
        case EInFile::All:
            wholeSpill = frozen.spillBytes;
            EXPECT_GT(wholeSpill, 0u);
            break;
        case EInFile::Part:
            EXPECT_GT(frozen.spillBytes, 0u);
            EXPECT_LT(frozen.spillBytes, wholeSpill);
            break;
        case EInFile::None: EXPECT_EQ(frozen.spillBytes, 0u); break;
        }
        ASSERT_EQ(frozen.pixels.size(), kept.pixels.size());
        for (std::size_t i = 0; i < kept.pixels.size(); ++i)
            EXPECT_TRUE(frozen.pixels[i] == kept.pixels[i]) << "page " << i + 1;
        EXPECT_EQ(frozen.pdfText, kept.pdfText);
        EXPECT_TRUE(presenter.texts.empty()) << testing::PrintToString(presenter.texts);
    }

    // What the pages show: the line added to a page long left, the page
    // numbers with the job's total and the text filled in at the end.
    const std::string total = std::to_string(kept.pixels.size());
    const std::string& text = kept.pdfText;
    EXPECT_NE(text.find("Tillagt i efterhand"), std::string::npos);
    EXPECT_NE(text.find("Slut på listan"), std::string::npos);
    EXPECT_NE(text.find("1(" + total + ")"), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("Antal sidor:"), std::string::npos);
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Antal sidor:", total})) << text.substr(0, 2000);
    // The added line sits on the page the job went back to, beside the
    // table it interrupted.
    const std::size_t pageStart = [&] {
        std::size_t at = 0;
        for (int p = 0; p < kept.movedBackTo && at != std::string::npos; ++p)
            at = text.find('\f', at + 1);
        return at;
    }();
    ASSERT_NE(pageStart, std::string::npos);
    const std::size_t pageEnd = text.find('\f', pageStart + 1);
    EXPECT_NE(text.substr(pageStart, pageEnd - pageStart).find("Tillagt i efterhand"), std::string::npos);
}

// A frozen page that cannot be read back (a failing disk) is not printed
// half: the user is told which page could not be made, the others print.
TEST_F(PageFreezingTest, APageThatCannotBeReadBackIsReported)
{
    const CJobResult whole = Run(true, "whole.pdf");
    // The first read of the layout brings back the page it goes back to.
    const CJobResult failed = Run(true, "failed.pdf", posix::EFileOp::Read);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.texts[0], "Sidan " + std::to_string(failed.movedBackTo + 1) + " kunde inte spelas in.");
    ASSERT_EQ(failed.pixels.size() + 1, whole.pixels.size());
    for (std::size_t i = 0, j = 0; i < whole.pixels.size(); ++i)
    {
        if (static_cast<int>(i) == failed.movedBackTo)
            continue;
        EXPECT_TRUE(failed.pixels[j++] == whole.pixels[i]) << "page " << i + 1;
    }
}
}
