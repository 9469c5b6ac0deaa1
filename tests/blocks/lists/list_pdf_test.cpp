// Every list appendix printed on its layouts into a PDF page: the page's
// labels and the typed and computed values appear.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/lists/list_test_support.h"
#include "tests/support/pdf_text.h"

namespace
{
namespace fs = std::filesystem;

// The text without spaces (plain and no-break) and line breaks.
std::string Squeezed(const std::string& text)
{
    // Amounts may be printed with spaces between groups of digits, and text taken from a PDF can
    // break at other places than the layout does. Without its spacing, "1 250,00" is found as
    // "1250,00".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // These two bytes are the no-break space in UTF-8. The extra ++i skips the second one,
        // which would otherwise stay behind as a stray byte. At the end of the text compare sees a
        // shorter piece and reports no match.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

struct SPrintCase
{
    int type;
    const char* code;
    const char* label;   // a text of the block's own layout
    int cell;            // typed into, then the block recalculated
    const char* typed;
    const char* shown;   // expected on the page (spaces taken out)
};

// Where typed and shown differ in more than decimals, the shown value is computed: 1000 net prints
// 1250,00 for type 12, and 800 prints 1000,00 for type 13. Cell 0 means that nothing is typed; the
// empty expected text then matches any page, so the label decides that case.
const SPrintCase kCases[] = {
    {4, "003", "SUMMA LIKVIDA MEDEL", 1300, "1500", "1500,00"},
    {5, "004", "Beteckning", 1500, "700", "700"},
    {6, "005", "Räntefot", 1400, "800", "800"},
    {12, "011", "Växelbetalare", 1200, "1000", "1250,00"},
    {13, "012", "Kostnadskonto", 1800, "800", "1000,00"},
    {18, "042", "Saldo enligt kundreskontra", 1010, "900", "900,00"},
    {19, "043", "Saldo enligt leverantörsreskontra", 1010, "900", "900,00"},
    {21, "013443e", "AMF-FÖRSÄKRINGARNA", 1000, "1000", "1000,00"},
    {23, "014415", "TOTALT", 1600, "60", "60,00"},
    {24, "014425a", "Bilaga", 0, "", ""},
    {25, "014425d", "Typ av maskin eller inventarie", 1400, "5", "5,00"},
    {26, "014445b", "SUMMA UPPLUPNA LÖNER", 1200, "20", "20,00"},
    {27, "014445c", "SUMMA SEMESTERLÖNESKULD", 1000, "Anna Andersson", "AnnaAndersson"},
    {38, "029", "Växelutställare", 1200, "40", "40,00"},
    {39, "030", "Kreditgivare", 1380, "400", "400,00"},
    {48, "039", "Belopp", 1200, "50", "50,00"},
    {49, "101", "Redovisningsperioder", 1050, "70", "70,00"},
    {51, "103", "Kommentarer", 1000, "80", "80,00"},
    {52, "201", "Företagsinteckning", 1300, "90", "90,00"},
    {53, "202", "Borgensförbindelse", 1300, "91", "91,00"},
    {54, "901", "Bilaga", 1000, "Fritt skriven text", "Frittskriventext"},
    {55, "902", "SUMMA", 1100, "92", "92,00"},
    {56, "903", "SUMMA", 1200, "93", "93,00"},
    {57, "L006", "Anskaffningsvärde", 1150, "94", "94,00"},
    {68, "035B", "Summa eget kapital", 1040, "95", "95,00"},
    {69, "022PLAN2", "Restvärde", 1250, "96", "96"},
};
} // namespace

TEST(ListPdf, EveryListAppendixPrintsItsLayoutAndValues)
{
    // The PDFs can only be judged through pdftotext, so the test is skipped before it writes any.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CListClosing closing;
    // The renderer is set for the whole process, which is why it is taken out again at the end.
    blk_render::InstallPrintRenderer();
    // The folder comes from the build settings and is not emptied afterwards, so the printed pages
    // can be looked at.
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    for (const SPrintCase& c : kCases)
    {
        SCOPED_TRACE(c.code);
        CBlkCollection blocks;
        blocks.CreateBlock(c.type, false, true);
        // Each case has its own collection, so the block just created has index 0.
        CBlkData* block = blocks.GetBlockData(c.type, 0);
        ASSERT_NE(block, nullptr);
        if (c.cell != 0)
        {
            ASSERT_EQ(block->OnCellChanged(c.cell, c.typed, true), 1);
            // Needed for the computed values: without it the page could show the typed cell but
            // not what follows from it.
            block->RecalculateAfterEdit(c.cell, true);
        }

        CBlkPrintSource source(*block);
        // The source is opened before any page is drawn and closed after the last one; both
        // answers are checked.
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        // A4 in hundredths of a millimetre; the PDF below is opened with the same size in points,
        // 595.28 by 841.89.
        CRecordedPage page(21000, 29700);
        ASSERT_TRUE(page.IsValid());
        {
            cairo_t* cr = page.CreateTwipsContext();
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            source.DrawBlockPage(dc, 1, 0);
            // The context made for this page is given back here, before the recorded page goes to
            // the writer.
            cairo_destroy(cr);
        }
        EXPECT_EQ(source.EndPrint(), 1);
        const std::string pdf = (folder / ("list_block_" + std::string(c.code) + ".pdf")).string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        ASSERT_TRUE(writer.AddPage(&page, -1, -1));
        // Closing finishes the file, so it has to come before the text is read back from it.
        ASSERT_TRUE(writer.Close());
        const std::string text = testsupport::PdfText(pdf);
        // The label is squeezed like the page text. The shown value is used as it stands and so
        // must be written without spaces in the table, as "AnnaAndersson" is.
        EXPECT_NE(Squeezed(text).find(Squeezed(c.label)), std::string::npos) << c.label << "\n" << text;
        EXPECT_NE(Squeezed(text).find(c.shown), std::string::npos) << c.shown << "\n" << text;
    }
    CBlkPrintSource::SetPageRenderer(nullptr);
}
