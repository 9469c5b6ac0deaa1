// A block on its shipped layouts printed through the print source into a
// PDF page and an image: the page's labels and the block's values appear.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/text_amount_block.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

namespace
{
namespace fs = std::filesystem;

const auto RunCapture = &testsupport::CommandOutput;

// The text with its spaces (plain and no-break) and line breaks taken out.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

TEST(BlkPagePdf, TextAndAmountBlockPrintsItsLayoutAndValues)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    CBlkCollection blocks;
    blocks.CreateBlock(2, false, true); // text rows with amounts on the layout 101
    CBlkData* block = blocks.GetBlockData(2, 0);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->OnCellChanged(1000, "Kassa i handkassan", true), 1);
    ASSERT_EQ(block->OnCellChanged(1100, "1500", true), 1);
    ASSERT_EQ(block->OnCellChanged(1001, "Bankgiro", true), 1);
    ASSERT_EQ(block->OnCellChanged(1101, "-250,5", true), 1);
    block->RecalculateAll();

    blk_render::InstallPrintRenderer();
    CBlkPrintSource source(*block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    CRecordedPage page(21000, 29700);
    ASSERT_TRUE(page.IsValid());
    {
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        cairo_destroy(cr);
    }
    EXPECT_EQ(source.EndPrint(), 1);
    CBlkPrintSource::SetPageRenderer(nullptr);

    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    const std::string pdf = (folder / "block_layout_101_print.pdf").string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    ASSERT_TRUE(writer.Close());
    EXPECT_TRUE(page.WritePng((folder / "block_layout_101_print.png").string(), 100));

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    // Labels of the header, the body and the footer layouts.
    for (const char* label : {"Bilaga", "Bokslutsdatum", "Belopp", "Upprättad av", "Datum"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // The values; the sum row adds the two amounts.
    for (const char* value : {"Kassaihandkassan", "Bankgiro", "1500,00", "-250,50", "1249,50"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
    // The button that adds a page is a screen control, not printed.
    EXPECT_EQ(text.find("Lägg till sida"), std::string::npos) << text;
    // The first text lies above the second on the page.
    EXPECT_LT(text.find("Kassa i handkassan"), text.find("Bankgiro"));
}
} // namespace
