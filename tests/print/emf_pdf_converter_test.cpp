/*
 * Turns metafiles into PDF pages or drawings on cairo surfaces and checks where text, shapes and
 * clips land and which error number a damaged input or a misplaced call gives. The fixture's tests
 * use CEmfPdfConverter, which is opened, given metafiles page by page and closed before the file
 * is read back with command line tools. The player tests run CEmfPlayer directly on a draw state,
 * a font cache and a cairo context, then look at pixels, ink or the mapping that Play left behind.
 * Small metafiles come from CBuilder as record numbers with 32-bit fields.
 */
#include "print/emf_pdf_converter.h"

#include "print/cairo_dc.h"
#include "print/emf_dc.h"
#include "print/line_print.h"
#include "print/pdf_writer.h"
#include "print/print_data.h"
#include "print/print_state.h"
#include "print/recorded_page.h"
#include "tests/print/emf_builder.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using testemf::CBuilder;

// A record of a 1 x 1 white bitmap stretched to 2000 x 2000 units at 0, 0.
const std::vector<std::int64_t> kWhitePixel = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 80, 40, 120, 4, 0, 0xCC0020, 2000, -2000,
                                               40, 1, 1, 1 | (24 << 16), 0, 0, 0, 0, 0, 0, 0xFFFFFF};

// Prints accounts 3001 to 3070 with the amounts i * 1250, so the last row holds 3070 and 87500,00.
// Seventy rows run past one page, which the comparison of page sequences needs.
class CStatement : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        SetTitle("Resultaträkning");
        SetTextStyle(0);
        for (int i = 1; i <= 70; ++i)
        {
            PrintAt(0, "Konto " + std::to_string(3000 + i) + " Försäljning", 0);
            PrintRight(100, std::to_string(i * 1250) + ",00", 1);
            if (i % 10 == 0)
                DrawHorizontalLine(0, 100, 1, 0);
        }
        return 1;
    }
};

// A file that cannot be opened gives an empty string, so callers check for that before they use
// the bytes.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test an empty folder of its own. The process id in the name keeps test programs
// running at the same time apart, and the error cases depend on the folder being empty to show
// that no PDF was left behind.
class EmfPdfConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("emf_pdf_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The metafile as a one-page PDF; the error number thrown, 0 for none.
    int Convert(const std::string& metafile, const std::string& name = "page.pdf")
    {
        // A converter for each call, so nothing carries over from one metafile to the next.
        CEmfPdfConverter converter;
        try
        {
            EXPECT_TRUE(converter.Open((folder / name).string(), -1, -1));
            float w = 0, h = 0;
            CEmfPdfConverter::PageSizeOf(metafile, w, h);
            converter.AddPage(metafile, w, h);
            converter.Close();
        }
        catch (const CEmfPdfError& error)
        {
            // The converter has to be closed by the time the exception arrives; the caller has no
            // cleaning up to do.
            EXPECT_FALSE(converter.IsOpen());
            return error.number;
        }
        return 0;
    }

    fs::path folder;
};

// The PDF rendered at 96 dots per inch; null when it cannot be.
cairo_surface_t* Raster(const fs::path& pdf)
{
    // The name goes without its ending because pdftoppm adds ".png" itself: drawing.pdf becomes
    // drawing_raster.png.
    const fs::path png = pdf.parent_path() / (pdf.stem().string() + "_raster");
    testsupport::CommandOutput("pdftoppm -r 96 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    cairo_surface_t* image = cairo_image_surface_create_from_png((png.string() + ".png").c_str());
    // Cairo reports a missing or unreadable file through the status of a surface object and not
    // with a null pointer, so that object is destroyed before null is returned.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

// The colour 0xRRGGBB at a pixel.
std::uint32_t Pixel(cairo_surface_t* image, int x, int y)
{
    // Drawing may still be pending in cairo; the pixel memory is valid to read after a flush.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // A row is stride bytes long, which may be more than four times the width. The mask drops the
    // top byte, which is alpha or unused depending on the format.
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
}

// A colour near the expected one (the rasteriser smooths edges).
bool Near(std::uint32_t colour, std::uint32_t expected)
{
    // Each channel may differ by 24 at most: against 0xFF0000, 0xE70000 passes (255 - 231 = 24)
    // and 0xE60000 does not.
    for (int shift : {0, 8, 16})
        if (std::abs(int((colour >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

// The words of the PDF with their boxes (points), as pdftotext -bbox reads them.
struct CWord
{
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
// Gives an empty list when the tool prints nothing that matches, so callers assert the count
// before they index the words.
std::vector<CWord> Words(const fs::path& pdf)
{
    const std::string html = testsupport::CommandOutput("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    std::vector<CWord> words;
    // The groups are the four box edges and then the text, while CWord starts with the text; that
    // is why group 5 comes first below.
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return words;
}
} // namespace

// The program's own metafile pages (the audit set's) convert to a PDF that
// reads exactly as the PDF of the same laid-out pages recorded for print.
TEST_F(EmfPdfConverterTest, OwnMetafilePagesReadAsTheRecordedPages)
{
    ASSERT_TRUE(testsupport::HasPdfToText());
    const CDeviceCaps caps = CCairoDC::PaperCaps();
    CLinePrint engine;
    // Measures text without a cairo context to draw on. The same caps go to the metafile and to
    // the recorded page later, so the line layout made here suits both.
    CCairoDC measuring(nullptr, caps);
    engine.BeginDocument(&measuring);
    CStatement statement;
    {
        CScopedCurrentPrintData current(&statement);
        statement.SetEngine(&engine);
        ASSERT_TRUE(statement.BeginPrint(0, nullptr));
        statement.PrintContents(0);
    }
    // Done before the pages are counted, since the count steers the loop below and is compared
    // with the PDF's own.
    engine.DropEmptyLastPage();
    const int pages = engine.GetPageCount();
    ASSERT_GE(pages, 2);
    // Twips to hundredths of a millimetre, 1440 twips being 2540 of them: an A4 width of 11906
    // gives 21000 after the fraction is cut.
    const int frameWidth = static_cast<int>(static_cast<long long>(engine.GetPageWidth()) * 2540 / 1440);
    const int frameHeight = static_cast<int>(static_cast<long long>(engine.GetPageHeight()) * 2540 / 1440);

    const std::string fromEmf = (folder / "emf.pdf").string();
    const std::string recorded = (folder / "recorded.pdf").string();
    CEmfPdfConverter converter;
    ASSERT_TRUE(converter.Open(fromEmf, -1, -1));
    converter.SetOrigin(0, 0);
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(recorded, -1, -1));
    for (int p = 1; p <= pages; ++p)
    {
        // The page is played twice from the same engine, into a metafile for the converter and
        // onto a recorded page for the writer, so a difference in the texts can only arise after
        // the layout.
        CEmfDC emf(caps, "Tamrell");
        engine.PlayPage(emf, p, 0);
        const std::string metafile = emf.Finish(frameWidth, frameHeight);
        float w = 0, h = 0;
        CEmfPdfConverter::PageSizeOf(metafile, w, h);
        converter.SetPageScale(100, 100);
        ASSERT_TRUE(converter.AddPage(metafile, w, h));

        CRecordedPage page(frameWidth, frameHeight);
        cairo_t* cr = page.CreateTwipsContext();
        ASSERT_NE(cr, nullptr);
        {
            // The inner scope ends the drawing context before the cairo context under it is
            // destroyed.
            CCairoDC dc(cr, caps);
            engine.PlayPage(dc, p, 0);
        }
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(&page, page.GetWidthPt(), page.GetHeightPt()));
    }
    ASSERT_TRUE(converter.Close());
    EXPECT_FALSE(converter.IsOpen());
    EXPECT_TRUE(converter.Close()) << "closing again does nothing";
    ASSERT_TRUE(writer.Close());

    const std::string emfText = testsupport::PdfText(fromEmf);
    EXPECT_NE(emfText.find("Konto 3070 Försäljning"), std::string::npos) << emfText;
    EXPECT_EQ(emfText, testsupport::PdfText(recorded));
    const std::string info = testsupport::CommandOutput("pdfinfo '" + fromEmf + "'");
    ASSERT_NE(info.find("Pages:"), std::string::npos) << info;
    // The 6 skips the word "Pages:", and atoi passes over the blanks that follow it.
    EXPECT_EQ(std::atoi(info.c_str() + info.find("Pages:") + 6), pages) << info;
}

// A drawing the office suite wrote as EMF (tests/data/print/emf/README.md):
// its shapes and text land where the independent EMF reader of the
// distribution (emf2svg-conv) puts them.
TEST_F(EmfPdfConverterTest, AnotherProgramsMetafileMatchesAnIndependentReader)
{
    ASSERT_TRUE(testsupport::HasPdfToText());
    const std::string source = std::string(TAMRELL_TEST_DATA_DIR) + "/print/emf/drawing.emf";
    const std::string metafile = ReadAll(source);
    ASSERT_FALSE(metafile.empty());
    ASSERT_EQ(Convert(metafile, "drawing.pdf"), 0);

    // The reference: the reader's SVG (pixels at 96 per inch).
    const fs::path svgPath = folder / "drawing.svg";
    ASSERT_EQ(std::system(("emf2svg-conv -i '" + source + "' -o '" + svgPath.string() + "' 2>/dev/null").c_str()),
              0);
    const std::string svg = ReadAll(svgPath);
    struct CShape
    {
        std::uint32_t fill;
        // The mean of the corner points lies inside a rectangle or a triangle, also when a closing
        // point is listed twice, so it is a spot where the fill must show.
        double x = 0, y = 0; // the centre of the outline's points
    };
    std::vector<CShape> shapes;
    // Matches paths that have a six-digit fill colour after their outline; a path without one adds
    // no shape to the list.
    const std::regex path("<path[^>]*d=\"M ([^\"]*)\"[^>]*fill=\"#([0-9A-F]{6})\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), path), end; it != end; ++it)
    {
        // Command letters and commas become blanks, so the stream can read the numbers in pairs.
        std::istringstream points(std::regex_replace(std::string((*it)[1]), std::regex("[MLZ,]"), " "));
        double x = 0, y = 0, sx = 0, sy = 0;
        int n = 0;
        while (points >> x >> y)
        {
            sx += x;
            sy += y;
            ++n;
        }
        // Without a single point the division below would give no centre.
        ASSERT_GT(n, 0);
        shapes.push_back({static_cast<std::uint32_t>(std::stoul((*it)[2], nullptr, 16)), sx / n, sy / n});
    }
    ASSERT_EQ(shapes.size(), 2u) << svg; // the red rectangle and the blue triangle
    std::smatch text;
    ASSERT_TRUE(std::regex_search(svg, text, std::regex("<text[^>]* x=\"([0-9.]+)\" y=\"([0-9.]+)\"[^>]*><!\\[CDATA\\[([^\\]]*)\\]")));
    // Pixels at 96 per inch to points at 72: 72 / 96 = 0.75, so 100 pixels are 75 points. The
    // shapes need no such step, as the raster is made at 96 too.
    const double textX = std::stod(text[1]) * 0.75, baseline = std::stod(text[2]) * 0.75;
    EXPECT_EQ(text[3], "Tamrell ritning");

    cairo_surface_t* image = Raster(folder / "drawing.pdf");
    ASSERT_NE(image, nullptr);
    // 378 pixels at 96 per inch are 100 mm.
    EXPECT_NEAR(cairo_image_surface_get_width(image), 378, 2);
    for (const CShape& shape : shapes)
        EXPECT_TRUE(Near(Pixel(image, int(shape.x), int(shape.y)), shape.fill))
            << std::hex << Pixel(image, int(shape.x), int(shape.y)) << " at " << std::dec << shape.x << "," << shape.y;
    // Between them the paper stays white; the line runs under both.
    EXPECT_TRUE(Near(Pixel(image, 160, 56), 0xFFFFFF));
    EXPECT_TRUE(Near(Pixel(image, 160, 113), 0x000000)) << std::hex << Pixel(image, 160, 113);
    cairo_surface_destroy(image);

    const std::vector<CWord> words = Words(folder / "drawing.pdf");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Tamrell");
    EXPECT_EQ(words[1].text, "ritning");
    // The word boxes reach from above the baseline to below it, so the baseline is checked to fall
    // between the edges rather than on one of them.
    EXPECT_NEAR(words[0].xMin, textX, 1.5);
    EXPECT_LT(words[0].yMin, baseline);
    EXPECT_GT(words[0].yMax, baseline);
    EXPECT_NEAR(words[0].yMax - words[0].yMin, 18 * 1.15, 3) << "an 18-point font";
}

// Where a logical point lands in each map mode, with and without the window
// origin, and how big fonts and zero-width pens are.
TEST(EmfPlayerTest, MapModesPlacePointsOnThePage)
{
    struct CCase
    {
        const char* name;
        // The record number with its fields. The fields are 64 bits wide so that negative
        // coordinates and values such as 0x80000008 fit in one list; the low 32 bits are what gets
        // written.
        std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>> records;
        double x, y;    // the logical point
        double px, py;  // where it lands, points
        double font;    // the size of a font 100 units high
    };
    // At 96 dpi 96 units are 72 points. A twip is a twentieth of a point and y counts upwards, so
    // (1440, -1440) lands at (72, 72); with the origin at 1440 it takes 2880 to get there. With
    // 2540 units on 96 pixels, 1270 is half an inch, 36 points. In the isotropic case y alone
    // would use 96 / 1270 and land at 144; the smaller 96 / 2540 gives 72 for both.
    const std::vector<CCase> cases = {
        {"MM_TEXT at 96 dpi, origin ignored", {{17, {1}}, {10, {500, 500}}}, 96, 192, 72, 144, 75},
        {"MM_TWIPS", {{17, {6}}}, 1440, -1440, 72, 72, 5},
        {"MM_TWIPS with the window origin", {{17, {6}}, {10, {1440, -1440}}}, 2880, -2880, 72, 72, 5},
        {"MM_ANISOTROPIC without extents is twips", {{17, {8}}}, 2000, 1000, 100, 50, 5},
        {"MM_ANISOTROPIC in hundredths of a millimetre",
         {{17, {8}}, {9, {2540, 2540}}, {11, {96, 96}}},
         2540, 1270, 72, 36, 100 * 72 / 2540.0},
        {"MM_ANISOTROPIC with the window origin",
         {{17, {8}}, {9, {2540, 2540}}, {11, {96, 96}}, {10, {-2540, 0}}},
         0, 0, 72, 0, 100 * 72 / 2540.0},
        {"MM_ISOTROPIC takes the smaller scale",
         {{17, {7}}, {9, {2540, 1270}}, {11, {96, 96}}},
         2540, 2540, 72, 72, 100 * 72 / 2540.0},
        {"MM_LOMETRIC draws everything at 0", {{17, {2}}}, 1000, 1000, 0, 0, 8},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A metafile of A4 on a 96-dpi device (the micrometres give 3.7795 units a millimetre).
        CBuilder builder(21000, 29700, 794, 1123);
        for (const auto& [type, fields] : c.records)
        {
            std::string body;
            for (std::int64_t v : fields)
                testemf::Put32(body, static_cast<std::uint32_t>(v));
            builder.AddBody(type, body);
        }
        const std::string bytes = builder.Bytes();
        CEmfDrawState state;
        CEmfFontCache fonts;
        // Ten pixels are enough, since the test asks for the mapping and never looks at the
        // drawing.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
        cairo_t* cr = cairo_create(surface);
        CEmfPlayer player(state, fonts, cr);
        ASSERT_TRUE(player.Play(bytes));
        // Asked after Play, because the records of the metafile are what set the mapping.
        EXPECT_NEAR(player.ToPageX(c.x), c.px, 0.05);
        EXPECT_NEAR(player.ToPageY(c.y), c.py, 0.05);
        EXPECT_NEAR(player.FontUnitsToPoints(100), c.font, 0.05);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    // A zero-width pen is one reference pixel in every mode.
    CEmfDrawState state;
    state.referenceDpi = 144;
    CEmfFontCache fonts;
    // Converting a pen width draws nothing, so no cairo context is given.
    CEmfPlayer player(state, fonts, nullptr);
    // One pixel at 144 dpi is 72 / 144 = 0.5 points.
    EXPECT_DOUBLE_EQ(player.PenWidthToPoints(0), 0.5);
    // The player looks at the state it was given and not at a copy, so a change here shows in its
    // next answer.
    state.attributes.mapMode = emf::MM_TWIPS;
    EXPECT_DOUBLE_EQ(player.PenWidthToPoints(0), 0.5);
    EXPECT_DOUBLE_EQ(player.PenWidthToPoints(40), 2.0);
    state.attributes.mapMode = emf::MM_LOMETRIC;
    // Pen widths do not collapse in this mode as coordinates do: 40 units still give a point, half
    // of what they give in twips.
    EXPECT_DOUBLE_EQ(player.PenWidthToPoints(40), 1.0);
}

// What is drawn and what the clips keep, on an image of the page at one
// pixel a point: a black page filled through the clip, white where drawn.
TEST(EmfPlayerTest, ShapesAndClipsDrawWhereTheyShould)
{
    // In MM_TWIPS with y upwards a point (x, y) is at (x/20, -y/20).
    const std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>> twips = {{17, {6}}};
    // The brush is made as object 1 and then selected by that handle; the order matters because a
    // selection looks the handle up.
    const std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>> whiteBrush = {
        {39, {1, 0, 0xFFFFFF, 0}}, {37, {1}}, {37, {0x80000008}}};
    struct CCase
    {
        const char* name;
        std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>> records;
        // Pixels are compared exactly, so the points keep clear of edges, where smoothing would
        // mix in grey.
        std::vector<std::pair<int, int>> white;
        std::vector<std::pair<int, int>> black;
    };
    // Takes the first list by value and extends the copy, which leaves twips and base as they were
    // for the next case.
    const auto with = [](std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>> a,
                         const std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto base = with(twips, whiteBrush);
    // Divide by 20 to follow a case. The rectangle covers 10 to 50 across and 10 to 30 down, so
    // (45, 25) is white and (55, 35) stays black. The rectangle clip keeps 20 to 40. The region
    // clip ends at 1900 / 20 = 95, and a tenth more makes 104.5, so x = 100 is drawn and 107 is
    // not; downwards it ends at 50. The polygon is the triangle (0, 0), (100, 0), (0, 100), which
    // holds (20, 20) but not (90, 90). The pattern copy starts at 20 and is 20 wide.
    const std::vector<CCase> cases = {
        {"rectangle", with(base, {{43, {200, -200, 1000, -600}}}), {{20, 20}, {45, 25}}, {{5, 5}, {55, 35}}},
        {"rectangle clip",
         with(base, {{30, {400, -400, 800, -800}}, {43, {0, 0, 2000, -2000}}}),
         {{25, 25}, {35, 35}},
         {{15, 25}, {45, 25}, {25, 15}}},
        {"region clip, a tenth wider to the right",
         with(base, {{75, {32, 5, 32, 1, 1, 16, 0, 0, 1900, -1000}}, {43, {0, 0, 4000, -4000}}}),
         {{2, 2}, {100, 10}},
         {{107, 10}, {10, 55}}},
        {"region clip replaced by none",
         with(base, {{75, {32, 5, 32, 1, 1, 16, 0, 0, 20, 20}}, {75, {0, 5}}, {43, {0, 0, 2000, -2000}}}),
         {{60, 60}},
         {}},
        {"ellipse", with(base, {{42, {0, 0, 1999, -999}}}), {{50, 25}}, {{3, 3}, {97, 3}}},
        {"round rectangle",
         with(base, {{44, {0, 0, 2000, -2000, 800, 800}}}),
         {{50, 50}, {50, 3}},
         {{1, 1}, {98, 98}}},
        {"polygon with a dashed pen is filled",
         with(twips, {{39, {1, 0, 0xFFFFFF, 0}}, {37, {1}}, {38, {2, 1, 0, 0, 0x0000FF}}, {37, {2}},
                      {3, {0, 0, 0, 0, 3, 0, 0, 2000, 0, 0, -2000}}}),
         {{20, 20}},
         {{90, 90}}},
        {"stretched bitmap", with(twips, {{81, kWhitePixel}}), {{50, 50}}, {{150, 150}, {50, 150}}},
        {"a bitmap of ten billion pixels is not drawn",
         with(twips, {{81, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 80, 40, 120, 4, 0, 0xCC0020, 2000, -2000, 40, 100000, 100000,
                             1 | (1 << 16), 0, 0, 0, 0, 0, 0, 0xFFFFFF}}}),
         {},
         {{50, 50}}},
        {"a pattern copy fills with the brush",
         with(base, {{76, {0, 0, 0, 0, 400, -400, 400, -400, 0x00F00021}}}),
         {{25, 25}},
         {{10, 10}, {50, 50}}},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBuilder builder;
        for (const auto& [type, fields] : c.records)
        {
            std::string body;
            for (std::int64_t v : fields)
                testemf::Put32(body, static_cast<std::uint32_t>(v));
            builder.AddBody(type, body);
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        CEmfDrawState state;
        CEmfFontCache fonts;
        CEmfPlayer player(state, fonts, cr);
        // Play succeeds for the oversized bitmap as well: leaving it out is not an error.
        ASSERT_TRUE(player.Play(builder.Bytes()));
        cairo_destroy(cr);
        for (const auto& [x, y] : c.white)
            EXPECT_EQ(Pixel(surface, x, y), 0xFFFFFFu) << x << "," << y;
        for (const auto& [x, y] : c.black)
            EXPECT_EQ(Pixel(surface, x, y), 0u) << x << "," << y;
        cairo_surface_destroy(surface);
    }
}

// Text: the font's ascent below the reference point, rotated by the
// escapement, "Times" drawn in full; one face per face, weight and slant.
TEST(EmfPlayerTest, TextIsPlacedAndFontsAreMadeOncePerFace)
{
    // In twips the fonts are 12, 24 and 12 points high. The escapement 900 is in tenths of a
    // degree, a quarter turn that makes the text run upwards. Text at 1440 starts 72 points in,
    // text at 2880 starts at 144.
    CBuilder builder;
    builder.Add(17, {6})
        .Font(1, 240, "Times")
        .Add(37, {1})
        .Text(1440, -1440, "Tamrell")
        .Font(2, 480, "Times", 400, 900)
        .Add(37, {2})
        .Text(2880, -2880, "UNN")
        .Font(3, 240, "times", 700)
        .Add(37, {3})
        .Text(0, 0, "x");
    CEmfDrawState state;
    CEmfFontCache fonts;
    // A recording surface without extents is unbounded, so the ink is measured in full wherever it
    // falls.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    CEmfPlayer player(state, fonts, cr);
    ASSERT_TRUE(player.Play(builder.Bytes()));
    // "Times" and "Times" at another height share a face; "times" bold is another.
    EXPECT_EQ(fonts.FaceCount(), 2u);
    // Metrics depend on the height too: Times at 240, Times at 480 and bold times at 240 make
    // three, where the faces make two.
    EXPECT_EQ(fonts.MetricsCount(), 3u);
    CEmfLogFont times;
    times.SetFace(u"Times New Roman");
    // Negative as in the font records, where the builder writes the height with its sign turned.
    times.height = -240;
    EXPECT_NE(fonts.FindMetrics(times), nullptr) << "Times is measured as Times New Roman";
    CEmfLogFont lower;
    lower.SetFace(u"times");
    lower.weight = 700;
    EXPECT_NE(fonts.FindFace(lower), nullptr) << "times keeps its name";
    cairo_destroy(cr);

    // The ink: "x" from 0, 0 and "UNN" going up from (144, 144), its
    // baseline one ascent to the right.
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(surface, &x, &y, &w, &h);
    EXPECT_NEAR(x, 0, 2) << "the x at 0, 0";
    EXPECT_GT(y, 1) << "below its reference point";
    CEmfLogFont turned = times;
    turned.height = -480;
    ASSERT_NE(fonts.FindMetrics(turned), nullptr);
    // The capitals have nothing below their baseline, so the right edge of the turned text's ink
    // is the baseline itself. The ascent is in twips, and dividing by 20 makes it points.
    EXPECT_NEAR(x + w, 144 + fonts.FindMetrics(turned)->ascent / 20, 2.5);
    EXPECT_LT(y + h, 146) << "nothing below the turned text's start";
    cairo_surface_destroy(surface);
    const CEmfFontMetrics* metrics = fonts.FindMetrics(times);
    ASSERT_NE(metrics, nullptr);
    // Bounds the ascent within the height of 240 twips, so a value in points (at most 12) would be
    // caught.
    EXPECT_GT(metrics->ascent, 150);
    EXPECT_LT(metrics->ascent, 240);
}

// Starts a metafile in the map mode where every coordinate lands at 0, so a bitmap added to it is
// stretched to nothing.
CBuilder Lometric()
{
    CBuilder builder;
    builder.Add(17, {2});
    return builder;
}

// Every error number a broken input or a wrong call gives, and the
// converter closed after each with no file left.
TEST_F(EmfPdfConverterTest, BrokenInputGivesTheErrorNumbers)
{
    // The unharmed metafile has to convert first; then the errors below come from the damage done
    // to its copies.
    const std::string good = CBuilder().Add(17, {6}).Add(43, {0, 0, 1440, -1440}).Bytes();
    ASSERT_EQ(Convert(good), 0);
    EXPECT_TRUE(fs::exists(folder / "page.pdf"));
    // Removed because the cases below expect an empty folder.
    fs::remove(folder / "page.pdf");

    // The end record is 20 bytes long, so 8 remain: its type and a size that promises more than is
    // there.
    std::string truncated = good.substr(0, good.size() - 12);
    std::string pastEnd = good;
    // The header takes 108 bytes and the map mode record 12, then come the rectangle's type and
    // size, four bytes each. Sizes are little-endian, so byte 7 is the highest: 24 (0x18) becomes
    // 0x7F000018.
    pastEnd[108 + 12 + 7] = '\x7F'; // the rectangle's size far beyond the file
    std::string oddSize = good;
    // The lowest byte of the same size, which turns 24 into 26.
    oddSize[108 + 12 + 4] = 26;
    const std::string shortRecord = CBuilder().Add(17, {6}).Add(43, {0}).Bytes(); // a rectangle of one field
    // Claims 0x7FFFFFFF points with two fields behind the count, so the count has to be held
    // against the record's size before points are read.
    const std::string hugeCount = CBuilder().Add(3, {0, 0, 0, 0, 0x7FFFFFFF, 0, 0}).Bytes();
    // 206 bytes, more than the 108 of a header, so it is refused for its content and not for being
    // short.
    const std::string notMetafile = "GIF89a" + std::string(200, 'x');

    struct CCase
    {
        const char* name;
        std::string bytes;
        int error;
    };
    // An ellipse whose right edge 9 lies just before its left edge 10 counts as having no width.
    // It gives 6, the number for a division by zero, as a window extent of 0 does. The last two
    // cases differ in the end record alone, and that decides between 12 and 3.
    const std::vector<CCase> cases = {
        {"truncated file", truncated, 3},
        {"record past the end", pastEnd, 3},
        {"size not a multiple of four", oddSize, 3},
        {"record shorter than its fields", shortRecord, 3},
        {"huge point count", hugeCount, 3},
        {"not a metafile", notMetafile, 3},
        {"ellipse of no width", CBuilder().Add(17, {6}).Add(42, {10, 0, 9, 100}).Bytes(), 6},
        {"ellipse of no height", CBuilder().Add(17, {6}).Add(42, {0, 10, 100, 9}).Bytes(), 6},
        {"window extent of zero", CBuilder().Add(17, {8}).Add(9, {0, 0}).Add(11, {96, 96}).Add(43, {0, 0, 10, 10}).Bytes(), 6},
        {"coordinate beyond the drawing library",
         CBuilder().Add(17, {8}).Add(9, {1, 1}).Add(11, {0x7FFFFFFF, 0x7FFFFFFF}).Add(43, {0, 0, 0x7FFFFFFF, 10}).Bytes(),
         7},
        {"bitmap stretched to nothing, the last record", Lometric().Add(81, kWhitePixel).Bytes(false), 12},
        {"bitmap stretched to nothing, then more records", Lometric().Add(81, kWhitePixel).Bytes(), 3},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.bytes), c.error);
        // By now the converter has created its PDF, so an empty folder means the unfinished file
        // was deleted.
        EXPECT_TRUE(fs::is_empty(folder)) << "no file left";
        EXPECT_NE(EmfPdfErrorText(c.error, "x.pdf").find("x.pdf"), std::string::npos);
    }

    EXPECT_EQ(EmfPdfErrorText(3, "/hem/sidor.pdf"),
              "PDF-filen /hem/sidor.pdf kunde inte skapas av metafilens sidor.\n"
              "Metafilen är skadad: en post är avkortad eller når förbi filens slut. (3)");

    // Calls out of order and a file that cannot be made.
    const auto thrown = [](const std::function<void()>& call) {
        // Catches the converter's own error type and no other. A result of 0 means that the call
        // returned, whether with true or false.
        try
        {
            call();
        }
        catch (const CEmfPdfError& error)
        {
            return error.number;
        }
        return 0;
    };
    // One converter takes the calls below in this order. A failure leaves it closed, so the next
    // call meets a closed converter and not a half-open one.
    CEmfPdfConverter converter;
    EXPECT_EQ(thrown([&] { converter.AddPage(good, -1, -1); }), 9) << "not open";
    EXPECT_TRUE(converter.AddPage(std::string(), -1, -1)) << "no metafile, no page";
    // Refused with false and no exception, unlike the empty path (9) and the missing folder (2)
    // that follow.
    EXPECT_FALSE(converter.Open("bad\xFF.pdf", -1, -1)) << "a path that is not UTF-8";
    EXPECT_EQ(thrown([&] { converter.Open("", -1, -1); }), 9);
    EXPECT_EQ(thrown([&] { converter.Open((folder / "missing" / "x.pdf").string(), -1, -1); }), 2);
    EXPECT_EQ(thrown([&] { converter.SetReferenceDevice(CDeviceCaps{}); }), 9);
    ASSERT_TRUE(converter.Open((folder / "twice.pdf").string(), -1, -1));
    // Opening while open fails and also gives up the file already begun, which the empty folder
    // confirms.
    EXPECT_EQ(thrown([&] { converter.Open((folder / "twice.pdf").string(), -1, -1); }), 9);
    EXPECT_FALSE(converter.IsOpen()) << "a failure closes";
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(thrown([&] { converter.AddPage(good, -1, -1); }), 9) << "after the failure";

    // The faults' numbers.
    EXPECT_EQ(MapFaultToError(EEmfFault::Memory), 1);
    EXPECT_EQ(MapFaultToError(EEmfFault::DivideByZero), 6);
    EXPECT_EQ(MapFaultToError(EEmfFault::Overflow), 7);
    // Overflow and underflow share a number, so 7 alone does not tell which of them happened.
    EXPECT_EQ(MapFaultToError(EEmfFault::Underflow), 7);
    EXPECT_EQ(MapFaultToError(EEmfFault::InvalidHandle), 9);
    EXPECT_EQ(MapFaultToError(EEmfFault::InvalidOperation), 10);
    EXPECT_EQ(MapFaultToError(EEmfFault::Other), 12);
}

// The state that carries from page to page and what each page starts
// afresh with; the page size from the header.
TEST_F(EmfPdfConverterTest, PagesCarryTheAttributesButNotTheObjects)
{
    const std::string first = CBuilder(10000, 5000).Add(17, {6}).Add(38, {3, 0, 20, 0, 0xFF}).Add(37, {3}).Bytes();
    // Selects object 3 without making it. The table is empty when this page starts, so the
    // selection finds nothing and the pen kept from the first page stays in force.
    const std::string second = CBuilder().Add(37, {3}).Add(54, {1440, -1440}).Bytes();
    float w = 0, h = 0;
    CEmfPdfConverter::PageSizeOf(first, w, h);
    // The builder writes the frame's last unit, 10000 - 1 = 9999 hundredths of a millimetre, which
    // is 283.44 points.
    EXPECT_NEAR(w, 9999 * 72 / 2540.0, 0.01);
    EXPECT_NEAR(h, 4999 * 72 / 2540.0, 0.01);
    // An unreadable header throws nothing here; the size falls back to A4, 210 x 297 mm in points.
    CEmfPdfConverter::PageSizeOf("broken", w, h);
    EXPECT_NEAR(w, 595.2756, 0.001);
    EXPECT_NEAR(h, 841.8898, 0.001);

    CEmfPdfConverter converter;
    ASSERT_TRUE(converter.Open((folder / "two.pdf").string(), -1, -1));
    ASSERT_TRUE(converter.AddPage(first, -1, -1));
    // The state can be read between pages, while the PDF is still open.
    EXPECT_EQ(converter.State().attributes.penColor, 0xFFu);
    EXPECT_EQ(converter.State().objects.size(), 1u);
    ASSERT_TRUE(converter.AddPage(second, 200, 100));
    EXPECT_EQ(converter.State().attributes.mapMode, emf::MM_TWIPS) << "the map mode carries over";
    EXPECT_EQ(converter.State().attributes.penColor, 0xFFu) << "the selected pen carries over";
    EXPECT_TRUE(converter.State().objects.empty()) << "the table starts empty";
    // The current position is kept in logical units, not in the 72 points it maps to.
    EXPECT_EQ(converter.State().attributes.currentX, 1440);
    EXPECT_EQ(converter.GetPageCount(), 2);
    ASSERT_TRUE(converter.Close());
    // Limits pdfinfo to page 2, so the size found is that of the page given as 200 x 100 and not
    // the first page's.
    const std::string info = testsupport::CommandOutput("pdfinfo -f 2 -l 2 '" + (folder / "two.pdf").string() + "'");
    EXPECT_NE(info.find("200 x 100 pts"), std::string::npos) << info;
}
