#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

CPrintFont Font(int height, bool bold)
{
    CPrintFont font;
    font.height = height;
    font.bold = bold;
    return font;
}

// The columns of an image that hold ink (any pixel darker than white).
std::vector<int> InkColumns(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::vector<int> columns;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF) != 0xFFFFFF)
            {
                columns.push_back(x);
                break;
            }
    return columns;
}

// Texts drawn through the context into a recorded page come out of the PDF
// as the same text: the glyphs carry their clusters, ligatures and Swedish
// letters included.
TEST(CairoDCTest, TextsComeBackOutOfThePdf)
{
    const fs::path folder = fs::temp_directory_path() / ("cairo_dc_test_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const struct
    {
        const char* text;
        int height;
        bool bold;
    } cases[] = {
        {"Årsredovisning för räkenskapsåret", 240, true},
        {"Effekter av finansiella fluktuationer och officiella flöden", 200, false},
        {"Kundfordringar 1 234 567", 180, false},
    };
    CRecordedPage page(21000, 29700);
    cairo_t* cr = page.CreateTwipsContext();
    ASSERT_NE(cr, nullptr);
    {
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        int top = 1000;
        for (const auto& c : cases)
        {
            dc.SelectFont(Font(c.height, c.bold));
            dc.DrawTextLine(c.text, 1000, top);
            top += 600;
        }
    }
    cairo_destroy(cr);
    CPdfWriter writer;
    const fs::path pdf = folder / "texter.pdf";
    ASSERT_TRUE(writer.Open(pdf.string(), page.GetWidthPt(), page.GetHeightPt()));
    ASSERT_TRUE(writer.AddPage(&page, page.GetWidthPt(), page.GetHeightPt()));
    ASSERT_TRUE(writer.Close());
    const fs::path text = folder / "texter.txt";
    ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    const std::string extracted = Slurp(text);
    for (const auto& c : cases)
        EXPECT_NE(extracted.find(c.text), std::string::npos) << c.text << "\n" << extracted;
    fs::remove_all(folder);
}

// On a target without text clusters (an image) the ink of a line lies where
// the context measured it, from its left edge to its measured width; a text
// with a character no font draws still shows (Pango's own drawing).
TEST(CairoDCTest, InkLiesWithinTheMeasuredWidth)
{
    for (const char* text : {"Resultaträkning 2025", "Not \xee\x80\x80 fordringar"})
    {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 60);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, 1.0 / 20, 1.0 / 20); // twips onto 72 dpi pixels
        int width = 0;
        {
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            dc.SelectFont(Font(240, false));
            width = dc.TextWidth(text);
            dc.DrawTextLine(text, 2000, 200);
        }
        cairo_destroy(cr);
        const std::vector<int> ink = InkColumns(image);
        cairo_surface_destroy(image);
        ASSERT_FALSE(ink.empty()) << text;
        // A pixel of slack each side for antialiasing and side bearings.
        EXPECT_GE(ink.front(), 2000 / 20 - 1) << text;
        EXPECT_LE(ink.back(), (2000 + width) / 20 + 1) << text;
        EXPECT_GT(ink.back() - ink.front(), width / 20 / 2) << text;
    }
}

// The page drawn once line by line and once with batched texts: every pixel
// the same, also where a fill drawn after a text covers it (the waiting
// texts are shown first) and where the font or the colour changes.
TEST(CairoDCTest, BatchedTextsDrawTheSamePixels)
{
    auto draw = [](bool batched) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, 1.0 / 20, 1.0 / 20);
        {
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            dc.SetTextBatching(batched);
            dc.SelectFont(Font(200, false));
            dc.DrawTextLine("Kundfordringar", 200, 200);
            dc.DrawTextLine("1 234 567", 4000, 200);
            dc.FillRect(CPrintRect{3900, 150, 6000, 500}, 0xFFFFFF); // hides the amount
            dc.SetTextColor(0x0000FF);
            dc.DrawTextLine("Övriga fordringar", 200, 800);
            dc.SelectFont(Font(240, true));
            dc.DrawTextLine("Summa fordringar", 200, 1400);
            dc.DrawLine(200, 1700, 6000, 1700, 0, kLineSolid, 0);
            dc.DrawTextLine("Effektiv ränta", 200, 2000);
        }
        cairo_destroy(cr);
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        std::string pixels(reinterpret_cast<const char*>(data),
                           static_cast<std::size_t>(cairo_image_surface_get_stride(image)) * 300);
        cairo_surface_destroy(image);
        return pixels;
    };
    // Whether the pixels of rows y0..y1, columns x0..x1 are all white.
    auto white = [](const std::string& pixels, int x0, int y0, int x1, int y1) {
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, 400);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((reinterpret_cast<const uint32_t*>(pixels.data() + y * stride)[x] & 0xFFFFFF) != 0xFFFFFF)
                    return false;
        return true;
    };
    const std::string single = draw(false);
    const std::string batched = draw(true);
    EXPECT_FALSE(white(batched, 0, 0, 400, 120)); // the texts are there
    EXPECT_TRUE(white(batched, 195, 7, 300, 25));  // the amount is covered
    EXPECT_TRUE(single == batched);
}
}
