// The broken-year forms with the yield taxes on their layouts: the window
// shows the first page (a screenshot) and both printed pages hold the labels
// and the computed values (a PDF read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blocks/blk_collection.h"
#include "blocks/payroll_tax/blk_021nb_2008.h"
#include "blocks/payroll_tax/blk_021nb_2009.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/view/blk_view.h"
#include "closing/constants/constant_handler.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/payroll_tax/payroll_tax_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace
{
namespace fs = std::filesystem;

// Drops spaces, line breaks, form feeds and no-break spaces, so an amount printed as "16 702" is
// found as "16702" whichever space separates the thousands.
std::string WithoutSpaces(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // A no-break space is two bytes in UTF-8. The extra increment skips the second one;
        // otherwise a stray byte would stay between the digits.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

class BrokenYearYieldWindow : public ::testing::Test
{
protected:
    // The block classes, the closing and the rate file must be in place before Make creates a
    // form, since its values are computed from them.
    BrokenYearYieldWindow()
    {
        RegisterPayrollTaxBlockClasses();
        blk_render::InstallPrintRenderer();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~BrokenYearYieldWindow() override
    {
        // The closing is a member of this fixture, so the global pointer to it is dropped before
        // it is destroyed. The shared store is emptied for the next test.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Adds a new block of the type to the shared collection and types the same three amounts into
    // each form, which lets one set of expected values serve for the four types.
    CBlkData2& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
        for (const auto& [cell, text] : {std::pair{1006, "20000"}, {1030, "100000"}, {26010, "250000"}})
        {
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            // Recalculates after each typed cell, so the printed values rest on the three inputs
            // together.
            block.Recalculate(0, cell);
        }
        return block;
    }
    void Show(CBlkData2& block, const std::string& name)
    {
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        // Gives the window time to appear and paint before the screenshot is taken.
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, name).empty());
        // The frame is given up through Destroy, not delete, and events are processed once more so
        // that pending work is done before the next form opens.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    // Draws both pages into recordings, writes them to a PDF and returns the text read back from
    // it. The file must be closed before it is read.
    std::string PrintedText(CBlkData2& block, const std::string& name)
    {
        // Installed again on each call because the end of this function removes the renderer, and
        // the test prints several forms in a row.
        blk_render::InstallPrintRenderer();
        CBlkPrintSource source(block);
        EXPECT_TRUE(source.BeginPrint(0, nullptr));
        const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
        fs::create_directories(folder);
        const std::string pdf = (folder / (name + ".pdf")).string();
        CPdfWriter writer;
        EXPECT_TRUE(writer.Open(pdf, 595.28, 841.89));
        // Owns the recorded pages until the function returns, so they outlive writer.Close(); the
        // writer receives plain pointers.
        std::vector<std::unique_ptr<CRecordedPage>> recorded;
        for (int n = 1; n <= 2; ++n)
        {
            recorded.push_back(std::make_unique<CRecordedPage>(21000, 29700));
            cairo_t* cr = recorded.back()->CreateTwipsContext();
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            // Page numbers start at 1, as in the loop.
            source.DrawBlockPage(dc, n, 0);
            cairo_destroy(cr);
            EXPECT_TRUE(writer.AddPage(recorded.back().get(), -1, -1));
        }
        EXPECT_EQ(source.EndPrint(), 1);
        CBlkPrintSource::SetPageRenderer(nullptr);
        EXPECT_TRUE(writer.Close());
        return testsupport::PdfText(pdf);
    }
    // 2009-05-01 to 2010-04-30.
    CPayrollClosing closing{CPDate(2009, 4, 30), CPDate(2010, 4, 30)};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(BrokenYearYieldWindow, EveryFormShowsAndPrintsBothPages)
{
    // Pairs each form type with a label to look for on that form; the other expected texts are
    // common to the four.
    const std::pair<int, const char*> forms[] = {{kBlk021NBType, "Varav lönedelar över 7,5 inkomstbasbelopp"},
                                                 {kBlk021NB2008Type, "Lönesumma för perioden < 7,5 inkomstbasbelopp"},
                                                 {kBlk021NB2009Type, "Lönesumma för arbetare, yngre än"},
                                                 {kBlk021NB2009_2Type, "upp till 7,5 ink.basbelopp per anställd"}};
    for (const auto& [type, label] : forms)
    {
        CBlkData2& block = Make(type);
        // The type in the name keeps the screenshots and PDFs of the forms from overwriting each
        // other.
        const std::string name = "payroll_tax_block_" + std::to_string(type);
        Show(block, name);
        // Checked after the window has been shown, so the screenshot step needs no pdftotext. The
        // skip leaves the whole test, not just this round of the loop.
        if (!testsupport::HasPdfToText())
            GTEST_SKIP() << "pdftotext is not installed";
        const std::string text = PrintedText(block, name);
        for (const char* expected :
             {label, "Underlag för löneskatt på pensionskostnader", "Skuld löneskatt",
              "Underlag för avkastningsskatt på utländska kapitalförsäkringar",
              "Specifikation avs. ITP-premier (SPP/Alecta m.fl.)", "2009-05-01 - 2009-12-31",
              "* TrL betyder Tryggandelagen (1967:531)"})
            EXPECT_NE(text.find(expected), std::string::npos) << type << ": " << expected << "\n" << text;
        // 20 000 less 100 000 x 3.88 % x 85 % = 16 702, tax 24.26 %: 4 051;
        // the yield-tax bases 3 800 and 9 700, the tax on the second 2 619.
        const std::string squeezed = WithoutSpaces(text);
        // The wage tax is cut, not rounded: 16 702 x 24.26 % = 4 051.9 prints as 4 051. The search
        // uses the squeezed text, while the labels above are sought with their spaces.
        for (const char* value : {"16702", "4051", "3800", "9700", "2619"})
            EXPECT_NE(squeezed.find(value), std::string::npos) << type << ": " << value << "\n" << text;
    }
}
