// The tax calculation 074 and the older tax computation 065 on their
// layouts: the window shows the page (a screenshot), and the printed page
// holds the labels and the computed values (a PDF read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/tax/blk065.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_ledger.h"
#include "blocks/view/blk_view.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace
{
namespace fs = std::filesystem;

// Takes one tax block at a time from typed cells to a window and on to a printed page, then looks
// for captions and amounts in the text of that page. ShowAndPrint does the window and the PDF and
// returns the text; an empty text makes the test skip its page checks, after the window has been
// checked. Amounts are searched in a squeezed copy without spaces, line breaks, form feeds or
// non-breaking spaces, so "800 000" on paper matches "800000".
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // A non-breaking space is two bytes in UTF-8; the extra step skips the second one. Near
        // the end of the text compare looks only at what is left, so it does not read past it.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Fixed dates and names, so what the blocks ask of the closing is the same on each run.
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

class TaxCalculationWindow : public ::testing::Test
{
protected:
    TaxCalculationWindow()
    {
        SetBlkClosingInfo(&closing);
        RegisterTaxBlockClasses();
        // ShowAndPrint takes the renderer away when it has printed, so a test that prints twice
        // must install it again.
        blk_render::InstallPrintRenderer();
        // Credit is negative and debit positive, so the balances below net to -800 000: the profit
        // of 800 000 that both tests start from.
        CTaxLedger ledger;
        // A profit of 1 000 000 and an allocation of 200 000.
        ledger.baseBalances = [] { return std::map<int, CNum2>{{3000, CNum2(-1000000)}, {8811, CNum2(200000)}}; };
        SetTaxLedger(std::move(ledger));
    }
    ~TaxCalculationWindow() override
    {
        SetTaxLedger({});
        SetBlkClosingInfo(nullptr);
    }
    // Shows the block's window, saves a screenshot and prints its page to a
    // PDF; the PDF's text.
    std::string ShowAndPrint(CBlkData2& block, const std::string& name)
    {
        // Not deleted here: Destroy closes the frame, and the events processed after it let that
        // finish before the block is printed.
        auto* frame = new CBlkFrame(nullptr, block);
        EXPECT_TRUE(frame->IsBuilt());
        frame->Show();
        // Gives the window time to paint before the screenshot is taken.
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, name).empty());
        frame->Destroy();
        windowtest::ProcessEvents();
        // Without the tool there is no way to read the PDF back, so printing is left out and the
        // caller gets an empty text.
        if (!testsupport::HasPdfToText())
            return {};
        CBlkPrintSource source(block);
        EXPECT_TRUE(source.BeginPrint(0, nullptr));
        const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
        fs::create_directories(folder);
        const std::string pdf = (folder / (name + ".pdf")).string();
        CPdfWriter writer;
        EXPECT_TRUE(writer.Open(pdf, 595.28, 841.89));
        // The same A4 sheet as the writer's 595.28 x 841.89 points, here in hundredths of a
        // millimetre; the two sizes must go together.
        CRecordedPage page(21000, 29700);
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        // The drawing context is released before the recorded page is handed to the writer.
        cairo_destroy(cr);
        EXPECT_TRUE(writer.AddPage(&page, -1, -1));
        EXPECT_EQ(source.EndPrint(), 1);
        CBlkPrintSource::SetPageRenderer(nullptr);
        // The file must be closed before its text is read back.
        EXPECT_TRUE(writer.Close());
        return testsupport::PdfText(pdf);
    }
    CClosing2025 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(TaxCalculationWindow, TheTaxCalculationShowsAndPrintsItsPage)
{
    const int index = blocks.CreateBlock(kBlk074Type, false, true);
    auto& block = *dynamic_cast<CBlk074*>(blocks.GetBlockData(kBlk074Type, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    block.RefreshHeaderCells();
    // The cells go in one by one, each with its own recalculation, as when a user types them; the
    // proposal command after the loop works on the finished figures.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {5540, "Kupongskatt"}, {5062, "1000"}, {5092, "100000"}, {10256, "2026"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.RecalculateAfterEdit(cell, true);
    }
    block.OnCellCommand(CBlk074::kPropose);
    const std::string text = ShowAndPrint(block, "tax_block_074");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string squeezed = Squeezed(text);
    // Captions are searched in the raw text with their spaces, so each must come out on one line
    // of it.
    for (const char* label : {"Simulering 1", "Bokfört resultat", "Skattemässiga justeringar:",
                              "Sammanställning slutlig skatt", "Skatt att betala på förfallodag", "Kupongskatt",
                              "12 febr", "3 maj"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // The caption of the on-screen proposal button stays off the paper.
    EXPECT_EQ(text.find("Föreslå"), std::string::npos) << text;
    // 800 000 taxable, 164 800 tax at 20.6 %, 65 800 left to pay after the
    // 100 000 paid: 35 800 and 30 000.
    for (const char* value : {"800000", "-164800", "165800", "65800", "35800", "30000", "20,60"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(TaxCalculationWindow, TheOlderTaxComputationShowsAndPrintsItsPage)
{
    const int index = blocks.CreateBlock(kBlk065Type, false, true);
    auto& block = *dynamic_cast<CBlk065*>(blocks.GetBlockData(kBlk065Type, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    block.RefreshHeaderCells();
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {10199, "-10000"}, {10200, "Utdelning"}, {10232, "-200000"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.RecalculateAfterEdit(cell, true);
    }
    const std::string text = ShowAndPrint(block, "tax_block_065");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Ny bilaga finns under Skapa ny bilaga", "Justering för skatt",
                              "Årets skattekostnad (28 %)", "Utdelning", "Simulering"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 800 000 booked, 790 000 simulated: taxes of 224 000 and 221 200.
    for (const char* value : {"800000", "-224000", "790000", "-221200"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}
