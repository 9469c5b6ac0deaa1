// The VAT and reconciliation appendices printed on their layouts into PDF
// pages: labels and values appear.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/vat/blk111_2.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/pdf_text.h"

namespace
{
// Removes spaces, line breaks, form feeds and no-break spaces. The text taken from a PDF may be
// broken or spaced differently from the label in the code, so both are squeezed before they are
// compared.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // A no-break space is two bytes in UTF-8. The extra step skips the second one, which would
        // otherwise end up alone in the result. At the end of the text compare looks only at the
        // bytes that remain.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

TEST(VatPdf, EveryVatAppendixPrintsItsLayoutAndValues)
{
    // The printed text is read back with an external program, so without it there is nothing to
    // check.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    RegisterVatBlockClasses();
    blk_render::InstallPrintRenderer();
    // The PDF files stay in this folder after the run, one for each block code, and can be opened
    // to look at a layout.
    const std::filesystem::path folder(TAMRELL_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    // One row for each block: a label its layout must print, a cell, what is typed there and how
    // it must appear. Blocks 050 and 061 print two decimals with a comma, so 1500 is sought as
    // "1500,00"; the others print whole amounts.
    struct
    {
        int type;
        const char* code;
        const char* label;
        int cell;
        const char* typed;
        const char* shown; // spaces taken out
    } cases[] = {
        {120, "111_2", "G49 Moms att betala eller få tillbaka.", 1510, "1000", "1000"},
        {77, "066", "Avstämt mot kontrolluppgifter:", 1100, "12000", "12000"},
        {64, "050", "ÖVRIGA BANKKONTON", 1000, "1500", "1500,00"},
        {128, "128", "Underlag till årsmoms", 1050, "106", "106"},
        {72, "061", "Konton för likvida medel", 10079, "750", "750,00"},
        {102, "111", "Redovisningsperioder (månad)", 1300, "1000", "1000"},
        {78, "067", "Redovisningsperioder", 1160, "10000", "10000"},
        {131, "131", "Beräkning rättelse av moms", 1100, "1000", "1000"},
        {132, "132", "Enligt mervärdesskattedeklaration", 1040, "200", "200"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        // A new collection for each row, so the block just created is the one at index 0.
        CBlkCollection blocks;
        blocks.CreateBlock(c.type, false, true);
        CBlkData* block = blocks.GetBlockData(c.type, 0);
        ASSERT_NE(block, nullptr);
        // The value goes in as text, as from the keyboard, and must be accepted before the
        // recalculation that follows an edit.
        ASSERT_EQ(block->OnCellChanged(c.cell, c.typed, true), 1);
        block->RecalculateAfterEdit(c.cell, true);
        CBlkPrintSource source(*block);
        // Drawing has to take place between BeginPrint and EndPrint.
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        CRecordedPage page(21000, 29700);
        {
            cairo_t* cr = page.CreateTwipsContext();
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            source.DrawBlockPage(dc, 1, 0);
            // The test asked for this context and has to release it. The page keeps the recorded
            // drawing, which the PDF writer uses below.
            cairo_destroy(cr);
        }
        EXPECT_EQ(source.EndPrint(), 1);
        const std::string pdf = (folder / ("vat_block_" + std::string(c.code) + ".pdf")).string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        ASSERT_TRUE(writer.AddPage(&page, -1, -1));
        // The file must be finished before its text can be extracted.
        ASSERT_TRUE(writer.Close());
        const std::string text = Squeezed(testsupport::PdfText(pdf));
        // The whole extracted text is shown on failure, since it tells whether the label is
        // missing or only written differently.
        EXPECT_NE(text.find(Squeezed(c.label)), std::string::npos) << c.label << "\n" << text;
        EXPECT_NE(text.find(c.shown), std::string::npos) << c.shown << "\n" << text;
    }
    // The renderer is installed for the whole program, so it is taken away again for the tests
    // that follow.
    CBlkPrintSource::SetPageRenderer(nullptr);
}
