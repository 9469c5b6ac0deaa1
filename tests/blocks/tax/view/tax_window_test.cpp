// The tax allocation reserve appendix on its layout: the window shows the
// page (a screenshot), and the printed page holds the labels, the year heads
// and the computed values (a PDF read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk062_063.h"
#include "blocks/tax/blk064.h"
#include "blocks/tax/blk064_variants.h"
#include "blocks/tax/blk_schablon_pfond.h"
#include "closing/constants/constant_handler.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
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

// Removes blanks, line breaks, page breaks and no-break spaces, so that a figure printed with
// grouped digits, such as "950 000", is found as "950000" wherever the gaps ended up in the
// extracted text.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // A no-break space is the two bytes C2 A0 in UTF-8. At the last byte compare sees only
        // what is left and reports a difference, so nothing is read past the end.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            // Steps over the first of the two bytes; the loop's own increment passes the second.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A fixed closing from 31 December 2024 to 31 December 2025, so the dates, the company and the
// user do not vary with the day or the machine the tests run on.
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// Sets up what the blocks and the printing look up outside themselves: the closing, the registered
// block classes, the print renderer and the tax facts. gtest makes a new fixture for each test, so
// each one starts with its own collection and with a renderer in place, even after a test that
// took the renderer away.
class TaxWindow : public ::testing::Test
{
protected:
    TaxWindow()
    {
        // Only the address is handed over. All members are complete before the constructor's body
        // runs, although closing is declared further down.
        SetBlkClosingInfo(&closing);
        RegisterTaxBlockClasses();
        blk_render::InstallPrintRenderer();
        CTaxFacts facts;
        // A constant result, so that the figures expected on the printed page can be worked out by
        // hand.
        facts.resultBeforeAllocation = [] { return CNum2(1000000); };
        facts.chartKind = [] { return 2; };
        SetTaxFacts(std::move(facts));
    }
    ~TaxWindow() override
    {
        // The destructor's body runs before the members are destroyed, so the shared closing
        // pointer is cleared while closing still exists. The facts are emptied as well, to keep
        // them from carrying over into other tests.
        SetTaxFacts({});
        SetBlkClosingInfo(nullptr);
    }
    // Makes the reserve block for the year 2025 with five typed figures and leaves it
    // recalculated. The block stays in the fixture's collection, so the caller gets a reference
    // and must not delete it.
    CBlk060& Make()
    {
        const int index = blocks.CreateBlock(kBlk060Type, false, true);
        auto& block = *dynamic_cast<CBlk060*>(blocks.GetBlockData(kBlk060Type, index));
        // The date is set before the header cells are refreshed, since the year heads looked for
        // in the print, such as 2019 and 2031, go with a closing in 2025.
        block.ClosingDate() = CPDate(2025, 12, 31);
        block.SetAllocationsFromAccounts(false);
        block.RefreshHeaderCells();
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {11080, "100000"}, {11020, "80000"}, {10009, "50000"}, {10017, "200000"}, {10020, "150000"}})
        {
            // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do
            // not compile in a function that returns a reference. A refused entry is reported with
            // its cell number and the next ones are still tried.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    CClosing2025 closing;
    CScriptedPresenter presenter;
    // Takes the address of presenter, which therefore has to be declared before it. Members are
    // destroyed in reverse order, so blocks goes first, then this scope, and the presenter after
    // it.
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

// Takes one block down two roads: first the window, from frame to screenshot, then the printer,
// from print source through a recorded page to a PDF whose text is read back.
TEST_F(TaxWindow, TheReserveAppendixShowsAndPrintsItsPage)
{
    CBlk060& block = Make();
    // Made with new and ended with Destroy, not delete; events are processed after Destroy and
    // before the same block is printed.
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    // Gives the window 200 ms of event handling to draw itself before the picture is taken.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "tax_block_060").empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    // The skip returns from the test here. The window part has already run, so a failure in it
    // still counts.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    const std::string pdf = (folder / "tax_block_060.pdf").string();
    CPdfWriter writer;
    // A4 in points of 1/72 inch: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89.
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    // The same A4 sheet in hundredths of a millimetre, 210.00 by 297.00 mm. The two sizes have to
    // describe one paper.
    CRecordedPage page(21000, 29700);
    cairo_t* cr = page.CreateTwipsContext();
    CCairoDC dc(cr, CCairoDC::PaperCaps());
    source.DrawBlockPage(dc, 1, 0);
    // Gives up this test's hold on the context once the drawing is done and before the page is
    // added to the PDF. Nothing may be drawn through dc after this point.
    cairo_destroy(cr);
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    EXPECT_EQ(source.EndPrint(), 1);
    // Takes away the renderer that the fixture's constructor installed; the next test gets it back
    // from its own constructor.
    CBlkPrintSource::SetPageRenderer(nullptr);
    // Closed before the text is read, because pdftotext needs the finished file.
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    // Labels are looked for in the text as it came, since their blanks matter, and figures in the
    // squeezed copy.
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"ÅRETS ÅTERFÖRING AV PERIODISERINGSFONDER", "ÅRETS AVSÄTTNING TILL PERIODISERINGSFOND",
                              "SAMMANSTÄLLNING AV AVSÄTTNINGAR OCH ÅTERFÖRINGAR", "Återstående avsättning",
                              "Årets återföring 2025", "Beskattningsår*",
                              "*) Beskattningsår avser det år då räkenskapsårets sista dag infaller."})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // The base 950 000 and its 25 % (237 500); 4 % of the 150 000 reversed;
    // the reserve account of 2019 (2129) in the oldest column.
    for (const char* value : {"950000", "237500", "6000", "2019", "2031", "2129"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(TaxWindow, TheAdjustmentAppendixShowsAndPrintsItsPage)
{
    const int index = blocks.CreateBlock(kBlk064Type, false, true);
    auto& block = *dynamic_cast<CBlk064*>(blocks.GetBlockData(kBlk064Type, index));
    // 10148 lowers the sum by 12 000, 10150 raises it by 4 000, 800 is the base of which 0,40 %
    // gives 400, and 10184 takes off 500, while 10147 only holds a name. Together they give the -8
    // 100 looked for in the print.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {10147, "Aktier i Dotter AB"}, {10148, "12000"}, {10150, "4000"}, {800, "100000"}, {10184, "500"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    // The -1 ends the list, so the comparison also proves that no fourth layout follows.
    EXPECT_EQ(block.GetLayoutList(), (std::vector<int>{158, 255, 156, -1}));
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "tax_block_064").empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / "tax_block_064.pdf").string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    CRecordedPage page(21000, 29700);
    cairo_t* cr = page.CreateTwipsContext();
    CCairoDC dc(cr, CCairoDC::PaperCaps());
    source.DrawBlockPage(dc, 1, 0);
    cairo_destroy(cr);
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    EXPECT_EQ(source.EndPrint(), 1);
    CBlkPrintSource::SetPageRenderer(nullptr);
    ASSERT_TRUE(writer.Close());
    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Avyttring av delägarrätter", "Andel i handelsbolag", "4.7.a", "4.14.c", "SUMMA",
                              "Aktier i Dotter AB", "Skattemässigt tillägg vid återföring av periodiseringsfond"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // - 12 000 + 4 000 + 400 (0,40 % of 100 000) - 500 = -8 100.
    for (const char* value : {"12000,00", "400,00", "-8100,00"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(TaxWindow, TheStandardIncomeAppendixShowsAndPrintsItsPage)
{
    // One store serves the whole process, so it is emptied here and again at the end; otherwise
    // constants could pass between this test and others.
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.Clear();
    store.SetProgramYear(2026);
    store.SetReportFunc([](const std::string&) {});
    // Answers any number with the same constants file, found two levels above the test data
    // folder.
    store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    const int index = blocks.CreateBlock(kBlkSchablonPFondType, false, true);
    auto& block = *dynamic_cast<CBlkSchablonPFond*>(blocks.GetBlockData(kBlkSchablonPFondType, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    // Called by hand because the date was assigned straight to the block, without going through
    // OnCellChanged and Recalculate.
    block.UpdatePeriod();
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "tax_block_110").empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    // An if and not GTEST_SKIP, since the skip would return from the test and pass over the
    // clean-up of the store at the end.
    if (testsupport::HasPdfToText())
    {
        CBlkPrintSource source(block);
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / "tax_block_110.pdf").string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        CRecordedPage page(21000, 29700);
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(&page, -1, -1));
        EXPECT_EQ(source.EndPrint(), 1);
        CBlkPrintSource::SetPageRenderer(nullptr);
        ASSERT_TRUE(writer.Close());
        const std::string text = testsupport::PdfText(pdf);
        for (const char* label : {"Beräkning av skattepliktig schablonintäkt på periodiseringsfonder",
                                  "Följande schablonintäkt ska tas upp som inkomst vid beskattningsår 2025",
                                  "(statslåneränta)", "Justering pga annat räkenskapsår:"})
            EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
        EXPECT_NE(Squeezed(text).find("365"), std::string::npos) << text;
    }
    store.Clear();
    // The path function goes too, so that a later test does not load this constants file unasked.
    store.SetPathFunc(nullptr);
}

TEST_F(TaxWindow, TheItemisedListAppendicesShowAndPrintTheirPages)
{
    // Each round carries the block type, the file name shared by picture and PDF, and the heading
    // that tells the two pages apart.
    for (const auto& [type, shot, label] : {std::tuple{kBlk062Type, "tax_block_062", "Specifikation av andra intäkter"},
                                            std::tuple{kBlk063Type, "tax_block_063", "Specifikation av andra kostnader"}})
    {
        const int index = blocks.CreateBlock(type, false, true);
        // The cast goes to a class common to both types, which lets one loop body serve them.
        auto& block = *dynamic_cast<CBlkNonTaxSpec*>(blocks.GetBlockData(type, index));
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {11000, "Representation"}, {11200, "1500"}})
        {
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, shot).empty());
        frame->Destroy();
        windowtest::ProcessEvents();
        // Moves on instead of skipping, so that the second type still has its window checked.
        if (!testsupport::HasPdfToText())
            continue;
        // Needed in each round: the round before ended by setting the renderer to null, and the
        // fixture's constructor runs only once per test.
        blk_render::InstallPrintRenderer();
        CBlkPrintSource source(block);
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / (std::string(shot) + ".pdf")).string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        CRecordedPage page(21000, 29700);
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(&page, -1, -1));
        EXPECT_EQ(source.EndPrint(), 1);
        CBlkPrintSource::SetPageRenderer(nullptr);
        ASSERT_TRUE(writer.Close());
        const std::string text = testsupport::PdfText(pdf);
        EXPECT_NE(text.find(label), std::string::npos) << text;
        EXPECT_NE(text.find("Representation"), std::string::npos) << text;
        // Typed as 1500, printed with two decimals and a decimal comma.
        EXPECT_NE(Squeezed(text).find("1500,00"), std::string::npos) << text;
    }
}

TEST_F(TaxWindow, ThePartnershipAndFoundationAdjustmentsShowAndPrintTheirPages)
{
    // The heading looked for names the tax form, and it differs between the two variants: INK4S
    // for the first and INK3 for the second.
    for (const auto& [type, shot, label] :
         {std::tuple{kBlk064HBType, "tax_block_064HB", "Redovisning på INK4S"},
          std::tuple{kBlk064StiftType, "tax_block_064Stift", "Redovisning på INK3"}})
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<CBlk064Variant*>(blocks.GetBlockData(type, index));
        // One typed amount is enough here: it has to come back from the print as 25000,00, on a
        // page that also holds the SUMMA caption.
        EXPECT_EQ(block.OnCellChanged(10160, "25000", true), 1);
        block.Recalculate(0, 10160);
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, shot).empty());
        frame->Destroy();
        windowtest::ProcessEvents();
        if (!testsupport::HasPdfToText())
            continue;
        // Puts back the renderer that the first round removed after printing.
        blk_render::InstallPrintRenderer();
        CBlkPrintSource source(block);
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / (std::string(shot) + ".pdf")).string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        CRecordedPage page(21000, 29700);
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(&page, -1, -1));
        EXPECT_EQ(source.EndPrint(), 1);
        CBlkPrintSource::SetPageRenderer(nullptr);
        ASSERT_TRUE(writer.Close());
        const std::string text = testsupport::PdfText(pdf);
        EXPECT_NE(text.find(label), std::string::npos) << text;
        EXPECT_NE(text.find("SUMMA"), std::string::npos) << text;
        EXPECT_NE(Squeezed(text).find("25000,00"), std::string::npos) << text;
    }
}
