// The 2019 employer-contribution appendix on its layout: the window shows
// the first page (a screenshot), and the printed pages hold the captions
// and the computed values (a PDF of both pages, read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070.h"
#include "blocks/employer_contributions/blk070_2007.h"
#include "blocks/employer_contributions/blk070_2009.h"
#include "blocks/employer_contributions/blk070_2015.h"
#include "blocks/employer_contributions/blk070_2016.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/employer_contributions/blk070_gml.h"
#include "blocks/employer_contributions/blk070_ny.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/view/blk_view.h"
#include "closing/constants/constant_handler.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/view/typed_cell.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace
{
namespace fs = std::filesystem;

// Amounts are printed with a space between thousands and the text extraction adds line and page
// breaks, so "23 683" can be found as "23683" only after this. Neighbouring cells run together
// too, so a match shows that the digits stand in sequence, not which cell they came from.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // The non-breaking space is two bytes in UTF-8 and both must go, or half a character would
        // be left behind. At the last byte, compare sees a shorter piece and simply does not
        // match.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A fixed calendar year 2025, which gives two pages: January to June and July to December. The
// lock is left to the interface's own default.
class CYearClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return {2025, 12, 31}; }
    CPDate GetPreviousClosingDate() const override { return {2024, 12, 31}; }
    std::string GetUserName() const override { return "Anna"; }
};

// Shares the closing pointer, the constant store and the page renderer with the rest of the
// process, so the constructor sets them up afresh for each test and the destructor clears the
// first two.
class EmployerWindow : public ::testing::Test
{
protected:
    EmployerWindow()
    {
        RegisterEmployerContributionBlockClasses();
        // Needed for every test, because those that print take the renderer away again when they
        // are done.
        blk_render::InstallPrintRenderer();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~EmployerWindow() override
    {
        // Runs while closing still exists, so the shared pointer does not outlast the object.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Returns a filled 2019 block owned by the collection. The tests below rely on these entries,
    // among them the regional deduction of 7 100 in January.
    CBlk070_2019& Make()
    {
        const int index = blocks.CreateBlock(kBlk070_2019Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2019*>(blocks.GetBlockData(kBlk070_2019Type, index));
        block.RefreshHeaderCells();
        // Set before the entries, so the recalculation after each one already takes the regional
        // deduction into account.
        block.PageAt(0).RegionalOption().SetValue(true);
        // January: 100 000 in wages, 3 000 of it in the older band; July:
        // 50 000 and 15 000 paid.
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {1400, "100000"}, {1861, "3000"}, {2510, "23500"}, {101400, "50000"}, {102510, "15000"}})
        {
            // Ids from 100000 up address the second page: 101400 is cell 1400 in its first column,
            // July.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    // A screenshot of the window, then the printed pages as text (empty
    // without pdftotext).
    std::string ShowAndPrint(CBlkData2Multi& block, const std::string& name)
    {
        // The window part comes first and needs no external tool, so it is checked even where the
        // printed text cannot be.
        auto* frame = new CBlkFrame(nullptr, block);
        EXPECT_TRUE(frame->IsBuilt());
        frame->Show();
        // Gives the window time to paint before the screenshot is taken.
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, name).empty());
        frame->Destroy();
        windowtest::ProcessEvents();
        // Callers take the empty string as the sign to skip their text checks.
        if (!testsupport::HasPdfToText())
            return {};
        // The renderer is removed at the end of this function, so a test that calls it twice, once
        // per layout, needs it installed again here.
        blk_render::InstallPrintRenderer();
        CBlkPrintSource source(block);
        EXPECT_TRUE(source.BeginPrint(0, nullptr));
        // The name serves both the screenshot and the PDF, so each layout needs its own or it
        // overwrites another's output.
        const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / (name + ".pdf")).string();
        CPdfWriter writer;
        // A4 in points, 72 to the inch. The recorded pages below have the same size in hundredths
        // of a millimetre, 21000 by 29700.
        EXPECT_TRUE(writer.Open(pdf, 595.28, 841.89));
        // The writer receives bare pointers; this vector owns the pages and keeps them alive until
        // after Close.
        std::vector<std::unique_ptr<CRecordedPage>> pages;
        // Printed pages are numbered from 1, unlike the zero-based index of PageOf.
        for (int n = 1; n <= block.GetPageCount(); ++n)
        {
            pages.push_back(std::make_unique<CRecordedPage>(21000, 29700));
            cairo_t* cr = pages.back()->CreateTwipsContext();
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            source.DrawBlockPage(dc, n, 0);
            // The drawing context is released before the recorded page is handed to the writer.
            cairo_destroy(cr);
            EXPECT_TRUE(writer.AddPage(pages.back().get(), -1, -1));
        }
        EXPECT_EQ(source.EndPrint(), 1);
        // The renderer is shared by all print sources, so it is removed only after EndPrint has
        // finished with this one.
        CBlkPrintSource::SetPageRenderer(nullptr);
        // The file has to be complete before its text is read back on the next line.
        EXPECT_TRUE(writer.Close());
        return testsupport::PdfText(pdf);
    }

    CYearClosing closing;
    // Stands in for message boxes and records them in boxes, which lets a test check that a box
    // came, or that none did. It must stay above scoped, which holds its address.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

// Covers the window alone, so it also runs on machines where the printing tests are skipped.
TEST_F(EmployerWindow, WindowShowsThePage)
{
    CBlk070_2019& block = Make();
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "employer_block_070_2019").empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(EmployerWindow, PrintedPagesHoldCaptionsAndValues)
{
    // Nothing but the PDF is checked here, so the test can stop before any work is done.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlk070_2019& block = Make();
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    // No screenshot is taken in this test, so the folder may not exist yet and is created before
    // the PDF is opened.
    fs::create_directories(folder);
    const std::string pdf = (folder / "employer_block_070_2019.pdf").string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    std::vector<std::unique_ptr<CRecordedPage>> pages;
    // A twelve-month year always fills two pages of six columns, so the count is written out.
    for (int n = 1; n <= 2; ++n)
    {
        pages.push_back(std::make_unique<CRecordedPage>(21000, 29700));
        cairo_t* cr = pages.back()->CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, n, 0);
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(pages.back().get(), -1, -1));
    }
    EXPECT_EQ(source.EndPrint(), 1);
    CBlkPrintSource::SetPageRenderer(nullptr);
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    // Labels are looked for in the text as extracted, since their spaces matter; the amounts
    // further down use the squeezed copy. A failure prints the whole text to show what was there.
    for (const char* label : {"Denna blankett är avsedd för avstämning", "Löneperioder", "Jan 2025",
                              "Uträkning av arbetsgivaravgift", "Summa redovisade arbetsgivaravgifter",
                              "Avstämt mot kontrolluppgifter:", "Arbetsgivaravgifter för födda 1938-1958"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // January: 97 000 at 31.42 % = 30 477, 3 000 at 10.21 % = 306, less the
    // regional 7 100: 23 683 reported, 183 more than paid. July: 15 710
    // less 5 000 regional, 10 710 reported, 4 290 less than paid; the
    // year's difference -4 107.
    for (const char* value : {"30477", "306", "7100", "23683", "183", "15710", "10710", "-4290", "-4107"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, FirstLayoutShowsAndPrintsBothPages)
{
    // The block is created here because Make builds only the 2019 layout.
    const int index = blocks.CreateBlock(kBlk070Type, false, true);
    auto& block = *dynamic_cast<CBlk070*>(blocks.GetBlockData(kBlk070Type, index));
    block.RefreshHeaderCells();
    // January 2025: 100 000 in wages; the company-support base of 100 000
    // at 5 % is capped at 3 090.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1400, "100000"}, {2506, "25000"}, {101400, "40000"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "employer_block_070").empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    // Placed after the window checks, so they still count when the tool is missing.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / "employer_block_070.pdf").string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    std::vector<std::unique_ptr<CRecordedPage>> pages;
    for (int n = 1; n <= 2; ++n)
    {
        pages.push_back(std::make_unique<CRecordedPage>(21000, 29700));
        cairo_t* cr = pages.back()->CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, n, 0);
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(pages.back().get(), -1, -1));
    }
    EXPECT_EQ(source.EndPrint(), 1);
    CBlkPrintSource::SetPageRenderer(nullptr);
    ASSERT_TRUE(writer.Close());
    const std::string text = testsupport::PdfText(pdf);
    // The year 2025 falls under the parameters from 2005, so January's 5 000 is held at 3 090.
    // July's 5 % of 40 000 is 2 000, which stays below the maximum and is printed whole.
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Ny bilaga för 2006 finns under Skapa ny bilaga.", "Löneperioder",
                              "Avdrag (företagsstöd), enligt % eller max kr(-)*", "Fr o m 2005-01-01"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 100 000 at 31.42 %, less 3 090: 28 330 reported, 3 330 more than the
    // 25 000 paid; July: 40 000 at 31.42 % = 12 568, less 2 000.
    for (const char* value : {"31420", "-3090", "28330", "3330", "12568", "-2000", "10568"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, NewLayoutShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlk070NyType, false, true);
    auto& block = *dynamic_cast<CBlk070Ny*>(blocks.GetBlockData(kBlk070NyType, index));
    block.RefreshHeaderCells();
    // January 2025: 100 000 in wages and 50 000 of extended company-support
    // base; July: 40 000.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1400, "100000"}, {4211, "50000"}, {101400, "40000"}})
    {
        // Each entry is recalculated before the next, and the last one renews July on the second
        // page.
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    const std::string text = ShowAndPrint(block, "employer_block_070Ny");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The extended base of 50 000 gives a deduction of 5 000, which is 10 % of it, on top of the
    // ordinary one capped at 3 090. January's 23 330 and July's 10 568 make up the year's 33 898.
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Löneperioder", "Summa", "Utvidgat företagsstöd (-)", "Ålderspensionsavgift",
                              "Avdrag för utvidgat företagsstöd görs med"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 31 420 less 3 090 and 5 000: 23 330; July 12 568 less 2 000: 10 568;
    // the year's reported sum 33 898.
    for (const char* value : {"31420", "-3090", "-5000", "23330", "12568", "10568", "33898"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, OldLayoutShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlk070GmlType, false, true);
    auto& block = *dynamic_cast<CBlk070Gml*>(blocks.GetBlockData(kBlk070GmlType, index));
    block.RefreshHeaderCells();
    // January 2025: 100 000 in wages, 20 000 of them in a support area.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{{1400, "100000"}, {1861, "20000"}})
    {
        // Cell 1861 takes part of the wages in 1400 and does not add to them: 80 000 remain at the
        // full rate.
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    const std::string text = ShowAndPrint(block, "employer_block_070Gml");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The lower rate is the full one less 8 points, 31.42 - 8 = 23.42. Here the maximum is 3 550
    // even in 2025, where the first layout uses 3 090. The sum is 25 136 + 4 684 - 3 550 = 26 270.
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Ny bilaga finns under Skapa ny bilaga.", "Lägre arbetsgivaravgift i stödområde (- 8%)",
                              "kr(-)*"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 80 000 at 31.42 % = 25 136; 20 000 at 23.42 % = 4 684; 5 % of
    // 100 000 capped at 3 550: 26 270 reported.
    for (const char* value : {"25136", "4684", "-3550", "26270"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, SplitLayoutsOf2007And2008ShowAndPrint)
{
    // Both layouts get the same wages and must print the same amounts; they differ in the id of
    // one input cell and in one label.
    for (const auto& [type, name] : std::initializer_list<std::pair<int, const char*>>{
             {kBlk070_2007Type, "employer_block_070_2007"}, {kBlk070_2008Type, "employer_block_070_2008"}})
    {
        const int index = blocks.CreateBlock(type, false, true);
        // The common base class is enough here, as only members shared by the two layouts are
        // used.
        auto& block = *dynamic_cast<CSplitLayoutBlock*>(blocks.GetBlockData(type, index));
        block.RefreshHeaderCells();
        // January 2025: 100 000 in wages, 10 000 of them at the special
        // payroll tax.
        for (const auto& [cell, text] :
             std::initializer_list<std::pair<int, const char*>>{{1400, "100000"}, {1862 + (type == kBlk070_2008Type), "10000"}})
        {
            // The comparison in the id counts as 0 or 1, so the special payroll tax is typed into
            // 1862 for 2007 and 1863 for 2008.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        const std::string text = ShowAndPrint(block, name);
        if (text.empty())
            GTEST_SKIP() << "pdftotext is not installed";
        // 2.50 % of 90 000 would be 2 250, hence the cap. The reported amount is 28 278 + 2 426 -
        // 1 545 = 29 159.
        const std::string squeezed = Squeezed(text);
        for (const char* label : {"Löneperioder", "Utvidgat företagsstöd (-)", "Särskild löneskatt för födda t o m 1937"})
            EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
        // 90 000 at 31.42 % = 28 278; 10 000 at 24.26 % = 2 426; 2.50 % of
        // 90 000 capped at 1 545.
        for (const char* value : {"28278", "2426", "-1545", "29159"})
            EXPECT_NE(squeezed.find(value), std::string::npos) << name << " " << value << "\n" << text;
        // The reconciliation heading is expected of the 2008 layout; nothing is asserted about it
        // for 2007.
        if (type == kBlk070_2008Type)
        {
            EXPECT_NE(text.find("Avstämt mot kontrolluppgifter:"), std::string::npos) << text;
        }
    }
}

TEST_F(EmployerWindow, Layout2016ShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlk070_2016Type, false, true);
    auto& block = *dynamic_cast<CBlk070_2016*>(blocks.GetBlockData(kBlk070_2016Type, index));
    block.RefreshHeaderCells();
    // The option is set on the first page and before the entries, so that the recalculations
    // include the regional deduction.
    block.PageOf(0).RegionalOption().SetValue(true);
    // January 2016: 100 000 in wages, 20 000 of them under 26.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{{1400, "100000"}, {1861, "20000"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    const std::string text = ShowAndPrint(block, "employer_block_070_2016");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The deduction is worked out on the 80 000 at the full rate, not on all wages: 8 000, held at
    // 7 100. Then 25 136 + 5 092 - 7 100 = 23 128.
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Löneperioder", "Arbetsgivaravgifter ej fyllt 26 år", "Avdrag för födda 1951 - 1989",
                              "Avstämt mot kontrolluppgifter:"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 80 000 at 31.42 % = 25 136; 20 000 at 25.46 % = 5 092; regional 10 %
    // of 80 000 capped at 7 100: 23 128 reported.
    for (const char* value : {"25136", "5092", "-7100", "23128"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, Layout2009ShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlk070_2009Type, false, true);
    auto& block = *dynamic_cast<CBlk070_2009*>(blocks.GetBlockData(kBlk070_2009Type, index));
    block.RefreshHeaderCells();
    // Setting the option does not recalculate by itself here; the deduction appears through the
    // entry and Recalculate below.
    block.PageOf(0).OlderOption().SetValue(true);
    // January 2025: 100 000 in wages.
    EXPECT_EQ(block.OnCellChanged(1400, "100000", true), 1);
    block.Recalculate(0, 1400);
    const std::string text = ShowAndPrint(block, "employer_block_070_2009");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Löneperioder", "För födda 1944 - 1982 är avdraget 10%", "Procentsatsen är olika",
                              "Avstämt mot kontrolluppgifter:"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 10 % of 100 000 is 10 000, held at 7 100, and 31 420 - 7 100 = 24 320 is left.
    for (const char* value : {"31420", "-7100", "24320"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, RevisedLayout2009ShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlk070_2009_1Type, false, true);
    // The revised layout uses the same class as the one before it and is told apart by its type
    // id.
    auto& block = *dynamic_cast<CBlk070_2009*>(blocks.GetBlockData(kBlk070_2009_1Type, index));
    block.RefreshHeaderCells();
    block.PageOf(0).ResearchOption().SetValue(true);
    // January 2025 at the rates of 2014: 100 000 in wages, research 10 %.
    EXPECT_EQ(block.OnCellChanged(1400, "100000", true), 1);
    block.Recalculate(0, 1400);
    const std::string text = ShowAndPrint(block, "employer_block_070_2009_1");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Forskning och utveckling (-)", "För födda 1949 - 1987", "Procentsatsen är olika",
                              "Avstämt mot kontrolluppgifter:"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // The research deduction is printed as the full 10 000, above the 7 100 that limits the other
    // 2009 layout: 31 420 - 10 000 = 21 420.
    for (const char* value : {"31420", "-10000", "21420"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(EmployerWindow, Layout2015ShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlk070_2015Type, false, true);
    auto& block = *dynamic_cast<CBlk070_2015*>(blocks.GetBlockData(kBlk070_2015Type, index));
    block.RefreshHeaderCells();
    // January 2015: 24 690 in wages, 12 345 of them born 1990-1991.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{{1400, "24690"}, {1862, "12345"}})
    {
        // The second entry takes half of the first, leaving 12 345 in each group.
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    const std::string text = ShowAndPrint(block, "employer_block_070_2015");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Anställda födda 1990-1991", "Avdrag för ungdomar", "Avstämt mot kontrolluppgifter:"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 12 345 at 31.42 % is 3 878.799 and is printed as 3 878, so the fraction is cut and not
    // rounded. With 1 912 for the younger group the sum is 5 790.
    for (const char* value : {"3878", "1912", "5790"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

// The first layout's company-support percentages (until 2004 and from 2005)
// are refused outside 0-100 % from the window, and the deduction stays; a
// percentage within the range is taken.
TEST_F(EmployerWindow, TheFirstLayoutRefusesASupportPercentageOutsideItsRange)
{
    using Page = CBlk070Variabler;
    const int index = blocks.CreateBlock(kBlk070Type, false, true);
    auto& block = *dynamic_cast<CBlk070*>(blocks.GetBlockData(kBlk070Type, index));
    block.RefreshHeaderCells();
    // Typed before the window opens, so there is a deduction that a refused percentage could have
    // disturbed.
    EXPECT_EQ(block.OnCellChanged(Page::Base(0), "100000", true), 1);
    block.Recalculate(0, Page::Base(0));
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    // Each entry names the case, the cell typed into and the cell whose value must stay. The
    // until-2004 percentage is paired with itself, because the columns of 2025 take their
    // deduction from the other one.
    blockwindow::ExpectRefused(frame,
                               {{"until 2004", Page::kPercentUntil2004, Page::kPercentUntil2004},
                                {"from 2005", Page::kPercentFrom2005, Page::Recon(0) + 3}},
                               {"-20", "200"}, presenter, "Ange en procentsats mellan 0 och 100.");
    // The refusals above left their boxes in the presenter; without this the check for no box
    // would fail.
    presenter.boxes.clear();
    ASSERT_TRUE(blockwindow::TypeAndEnter(*frame, Page::kPercentFrom2005, "2"));
    // The text after the check is evaluated only on failure, so boxes[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    // Cell text uses the decimal comma and two decimals, whatever form was typed.
    EXPECT_EQ(block.GetCellText(Page::kPercentFrom2005), "2,00");
    frame->Destroy();
    windowtest::ProcessEvents();
}

// A rate typed into the window's rate table outside 0-100 % is refused with
// the range, on either page: the cell keeps its rate and the contributions
// stay as they were. A rate within the range is taken.
TEST_F(EmployerWindow, ARateTypedOutsideItsRangeIsRefused)
{
    using Page = CBlk070_2019Variabler;
    CBlk070_2019& block = Make();
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    // March is column index 2 on the first page, and July is column 0 one page step further on.
    // The second id is the contribution worked out at that rate.
    blockwindow::ExpectRefused(
        frame,
        {{"the own rate of March", Page::RateOf(2) + 4, Page::Compute(2) + 4},
         {"the own rate of July", kPageIdStep + Page::RateOf(0) + 4, kPageIdStep + Page::Compute(0) + 4}},
        {"-20", "200", "1 234 567"}, presenter, "Ange en procentsats mellan 0 och 100.");
    presenter.boxes.clear();
    // The upper limit itself belongs to the range and must be accepted.
    ASSERT_TRUE(blockwindow::TypeAndEnter(*frame, Page::RateOf(2) + 4, "100"));
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    EXPECT_EQ(block.GetCellText(Page::RateOf(2) + 4), "100,00");
    frame->Destroy();
    windowtest::ProcessEvents();
}

// The regional-support percentage is shown, not typed: with the option
// ticked, whatever is typed into its cell leaves 10 % and January's
// deduction of 7 100 as they were, and no box appears.
TEST_F(EmployerWindow, TheRegionalPercentageTakesNothingTyped)
{
    using Page = CBlk070_2019Variabler;
    CBlk070_2019& block = Make();
    // Cell text separates thousands with a non-breaking space, so an ordinary space would not
    // match.
    const std::string deduction = "7\u00a0100";
    // Makes sure the deduction is there before typing starts; otherwise an unchanged cell would
    // prove nothing.
    ASSERT_EQ(block.GetCellText(Page::Compute(0) + 7), deduction);
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    // -20 and 150 lie outside the percentage range but 5 lies within it, so this shows a cell
    // closed to typing and not one that checks limits. Had 5 been taken, 5 % of 97 000 = 4 850
    // would have replaced the 7 100.
    for (const char* typed : {"-20", "150", "5"})
    {
        ASSERT_TRUE(blockwindow::TypeAndEnter(*frame, Page::kRegionalPercent, typed)) << typed;
        // Checked after the attempt, when the cell edit still stands where the typing was tried.
        EXPECT_FALSE(frame->GetView()->CellEdit().IsEditable()) << typed;
        EXPECT_EQ(block.GetCellText(Page::kRegionalPercent), "10,00") << typed;
        EXPECT_EQ(block.GetCellText(Page::Compute(0) + 7), deduction) << typed;
        EXPECT_TRUE(presenter.boxes.empty()) << typed << ": " << presenter.boxes[0].text;
    }
    frame->Destroy();
    windowtest::ProcessEvents();
}
