// Every asset block on its layouts: the window shows the page (a
// screenshot of each), and the printed page holds the labels and values
// (a PDF page of each, read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"
#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/schedule_block.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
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

// Runs each asset block code in the case table through two outputs: the frame on screen, saved as
// a screenshot, and the printed page, written to a PDF and read back as text. The fixture
// registers the block classes and the print renderer, then builds a block by typing the case's
// cells one at a time. The window test checks that the frame builds and that a picture is saved,
// while the print test compares words and amounts. Both tests take their block from the same
// method, so they start from equal content.
struct SBlockCase
{
    const char* code;
    // Typed in the listed order with a recalculation after each, so a cell that governs later ones
    // has to come first.
    std::vector<std::pair<int, const char*>> typed; // cell, text
    std::vector<const char*> labels;                // layout texts on the page
    std::vector<const char*> values;                // printed, spaces taken out
};

// Takes the grouping out of printed amounts, so that "100 000" is found as "100000" whether the
// gap is a space, a line break or a no-break space. Expected values must therefore be written
// without spaces, as in "Tomten1:2".
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            // The no-break space is two bytes in UTF-8: this skips the first and the loop's own
            // increment the second.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A static inside the function is built on first call, so the list is ready when the suite is
// instantiated during static initialization.
const std::vector<SBlockCase>& Cases()
{
    // Five years' depreciation of 100 000 kr held the whole year: 20 000.
    static const std::vector<SBlockCase> cases = {
        // Without the closing dates neither rule's percentage is known: "#",
        // never 100 %.
        {"020", {{1015, "100000"}, {1020, "50000"}},
         {"Alternativ 1: 30 %-regeln (huvudregeln)", "Beskattningsår", "ger det lägsta skattemässiga restvärdet:"},
         {"150000", "50000", "#"}},
        {"040", {{10005, "-50000"}},
         {"Planenliga avskrivningar", "Maximala överavskrivningar", "Vald avsättning (+)/upplösning (-)"},
         {"-50000,00"}},
        {"126", {{32646, "1000000"}}, {"Underlag för fastighetsavgift", "UB skuldkonto fastighetsavgift/skatt"},
         {"1000000"}},
        {"127", {{1050, "Tomten 1:2"}, {1350, "800000"}, {1250, "100"}},
         {"Fastighetsbeteckning", "Hela", "SUMMA"}, {"Tomten1:2", "800000"}},
        {"129", {{1050, "Bygget 3:1"}, {1350, "500000"}}, {"Fastighetsbeteckning", "SUMMA"}, {"Bygget3:1", "500000"}},
        {"130", {{1050, "Huset 2:7"}, {1100, "6"}, {1350, "9000000"}},
         {"Fastighetsbeteckning", "lägenheter", "SUMMA"}, {"Huset2:7", "9000000"}},
        {"022", {{1035, "J"}, {1080, "Svarv"}, {1150, "100000"}, {1280, "5"}},
         {"Konto för anskaffningsvärde:", "Avskrivning anges i:", "Beskrivning", "SUMMA"},
         {"Svarv", "100000", "20000", "80000"}},
        {"022Plan", {{1035, "J"}, {1900, "Bil"}, {1150, "100000"}, {1950, "5"}},
         {"Konto för ackumulerad avskrivning:", "antal månader", "SUMMA"}, {"Bil", "100000", "20000", "80000"}},
        {"022DPlan", {{1035, "J"}, {1900, "Lagerhus"}, {1150, "100000"}, {1950, "5"}},
         {"Konto för avskrivning i resultaträkning:", "% per år", "SUMMA"},
         {"Lagerhus", "100000", "20000", "80000"}},
    };
    return cases;
}

class AssetBlocksWindow : public ::testing::TestWithParam<SBlockCase>
{
protected:
    // Runs for every test, and before any block is created, because MakeBlock looks its type up by
    // code.
    AssetBlocksWindow()
    {
        RegisterAssetBlockClasses();
        blk_render::InstallPrintRenderer();
    }
    CBlkData& MakeBlock()
    {
        const int type = FindBlockTypeByCode(GetParam().code);
        const int index = blocks.CreateBlock(type, false, true);
        CBlkData& block = *blocks.GetBlockData(type, index);
        block.SetCreateParameter(std::string(GetParam().code) + ".B");
        // Only blocks derived from CBlkData2 get the date; others are left as created.
        if (auto* common = dynamic_cast<CBlkData2*>(&block))
            common->ClosingDate() = CPDate(2025, 12, 31);
        // Comes after the closing date, so that the period is refreshed with the date in place,
        // and before the cells are typed.
        if (auto* schedule = dynamic_cast<CScheduleBlock*>(&block))
            schedule->RefreshPeriod();
        for (const auto& [cell, text] : GetParam().typed)
        {
            // A refused cell is reported by its number and the remaining cells are still typed.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    // Declared before the scoped presenter that takes its address, so it is also destroyed after
    // it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};

std::string FileName(const SBlockCase& c) { return std::string("asset_block_") + c.code; }
} // namespace

TEST_P(AssetBlocksWindow, WindowShowsThePage)
{
    CBlkData& block = MakeBlock();
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    // Gives the frame time to lay out and paint before the picture is taken.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, FileName(GetParam())).empty());
    frame->Destroy();
    // wxWidgets defers deleting a top-level window, so events are run here while the block the
    // frame was given still exists.
    windowtest::ProcessEvents();
}

TEST_P(AssetBlocksWindow, PrintedPageHoldsLabelsAndValues)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkData& block = MakeBlock();
    CBlkPrintSource source(block);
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
    // The renderer is static state shared by all sources; the next test's constructor installs it
    // again.
    CBlkPrintSource::SetPageRenderer(nullptr);

    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    const std::string pdf = (folder / (FileName(GetParam()) + ".pdf")).string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    // The file must be complete on disk before pdftotext reads it.
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    // Labels are sought in the text as extracted, spaces included, and values in the squeezed
    // copy. The full page text is printed on a miss.
    for (const char* label : GetParam().labels)
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    for (const char* value : GetParam().values)
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
    EXPECT_EQ(text.find("Lägg till sida"), std::string::npos) << "a screen control";
    EXPECT_EQ(text.find("Gå till"), std::string::npos) << "a screen control";
}

INSTANTIATE_TEST_SUITE_P(Blocks, AssetBlocksWindow, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SBlockCase>& info) {
                             // Test names may hold only letters and digits and must be unique,
                             // which gives for example "Block022Plan".
                             return std::string("Block") + info.param.code;
                         });
