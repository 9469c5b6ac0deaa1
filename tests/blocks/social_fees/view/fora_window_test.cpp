// The Fora appendix on its three layouts: the window shows the first page
// (a screenshot), and the printed pages hold the labels and the computed
// values (a PDF of every page, read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/social_fees/blk_fora.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011b.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_one_page.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "blocks/view/blk_view.h"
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

// Strips blanks, line feeds, form feeds and no-break spaces so that a printed "9 000" can be found
// as "9000" whichever separator the PDF text carries. Neighbouring numbers run together as well,
// so the result is meant for substring searches, not for splitting into columns.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // The no-break space is two bytes in UTF-8. At the last byte compare looks at the one
        // character left, which cannot equal two, so it does not read past the end.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            // This step and the loop's own increment together pass over both bytes.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Holds the collection that owns the blocks and a scripted presenter that records message boxes.
// Each test makes its form here, fills the cells as a user would and then opens a window on it,
// prints it, or both.
class ForaWindow : public ::testing::Test
{
protected:
    ForaWindow()
    {
        // The classes are registered before any block is created, since the tests cast what
        // CreateBlock makes to the family's own classes.
        RegisterSocialFeeBlockClasses();
        // Installed for every test because the printing tests set the renderer back to null when
        // they are done.
        blk_render::InstallPrintRenderer();
    }
    // Makes a Fora form with input for all three pages. The collection owns the block, so the
    // reference is good for as long as the fixture lives.
    CBlkFora& Make()
    {
        const int index = blocks.CreateBlock(kBlkForaType, false, true);
        auto& block = *dynamic_cast<CBlkFora*>(blocks.GetBlockData(kBlkForaType, index));
        // The date is in place before the first cell is changed, so every recalculation below runs
        // with it.
        block.ClosingDate() = CPDate(2025, 12, 31);
        // The amounts give round premiums: 100 000 at 0,1 % is 100 and 200 000 at 4,5 % is 9 000,
        // together 9 100. On page 2, 100 000 at 0,5 % is 500, and 1 300 set against it leaves a
        // claim of 800. On page 3, 20 000 at 4,5 % is 900.
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {1040, "N"}, {1050, "N"}, {1130, "100000"}, {1140, "0,1"}, {1430, "200000"}, {1440, "4,5"},
                 {3110, "100000"}, {3120, "0,5"}, {3280, "1300"}, {4100, "20000"}, {4330, "4,5"}})
        {
            // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in
            // a function that returns a reference. The cell number in the message tells which
            // input was refused.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    CScriptedPresenter presenter;
    // Declared after presenter, whose address it takes, and therefore destroyed before it.
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(ForaWindow, WindowShowsThePage)
{
    CBlkFora& block = Make();
    // The frame works on the block by reference while the collection keeps ownership, so
    // destroying the frame leaves the block usable.
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    // Gives the window time to lay out and paint before the screenshot is taken.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "fees_block_138").empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(ForaWindow, PrintedPagesHoldLabelsAndValues)
{
    // Checked first, since everything this test verifies on the pages is read back through
    // pdftotext. The skip returns from the test.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkFora& block = Make();
    CBlkPrintSource source(block);
    // Pages are drawn between BeginPrint and EndPrint; a failed start ends the test before any
    // page is drawn.
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    const std::string pdf = (folder / "fees_block_138.pdf").string();
    CPdfWriter writer;
    // A4 in points. The recorded pages below are A4 in hundredths of a millimetre, and the two
    // agree: 21000 / 2540 x 72 = 595.28.
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    // The recorded pages stay alive until the test ends, thus past the writer's Close.
    std::vector<std::unique_ptr<CRecordedPage>> pages;
    // Page numbers count from 1.
    for (int n = 1; n <= 3; ++n)
    {
        pages.push_back(std::make_unique<CRecordedPage>(21000, 29700));
        cairo_t* cr = pages.back()->CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, n, 0);
        // The context's reference is given back before the page is handed to the writer.
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(pages.back().get(), -1, -1));
    }
    EXPECT_EQ(source.EndPrint(), 1);
    CBlkPrintSource::SetPageRenderer(nullptr);
    // The file is closed before it is read back, so that the PDF is complete on disk.
    ASSERT_TRUE(writer.Close());

    // Labels are searched in the text as extracted, because their spaces matter. Amounts are
    // searched in the squeezed copy, because their separators do not.
    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Beräkning skuld premier Fora arbetare", "Kollektivavtalade avgifter",
                              "Beräkning skuld premier Fora tjänstemän (årsavräkning)",
                              "Summa fordran Fora", "Årets deklarationspost"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // TGL 100, SAF-LO 9 000, the white-collar claim 800, page 3's 900.
    for (const char* value : {"100000", "9000", "9100", "800", "900", "9900"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(ForaWindow, CalendarYearFormShowsAndPrintsBothPages)
{
    const int index = blocks.CreateBlock(kBlkSocAvg2011Type, false, true);
    auto& block = *dynamic_cast<CBlkUpplupnaSocAvg_2011*>(blocks.GetBlockData(kBlkSocAvg2011Type, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    // Page 1: 100 000 at 0,1 % is 100 and 100 000 at 4,5 % is 4 500, together 4 600; with 5 000
    // paid that leaves -400 in all and -500 for the pension part. Page 2: 20 000 at 4,5 % is 900.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1010, "N"}, {1050, "100000"}, {1280, "0,1"}, {1110, "100000"}, {1330, "4,5"}, {1770, "5000"},
             {3090, "20000"}, {3320, "4,5"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "fees_block_124").empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    // The window part has already run at this point, so a machine without pdftotext still checks
    // the screen.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / "fees_block_124.pdf").string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    std::vector<std::unique_ptr<CRecordedPage>> pages;
    // This form prints two pages, one fewer than the Fora form.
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
    for (const char* label : {"Beräkning skuld premier Fora (årsavräkning)", "Summa fordran avtalspens Fora deklarationspost",
                              "Beräkning upplupen skuld premier Fora på upplupen lön och semesterlöneskuld"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // TGL 100, SAF-LO 4 500 less 5 000 paid: a pension claim of 500; page 2's 900.
    for (const char* value : {"4600", "-400", "500", "900"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

// A percentage typed into the calendar-year form's window outside 0-100 %
// is refused with the range, on both pages, and the premium stays: 200 % of
// a wage sum of 1 000 is no fee of 2 000. A percentage within it is taken.
TEST_F(ForaWindow, APercentageTypedOutsideItsRangeIsRefused)
{
    const int index = blocks.CreateBlock(kBlkSocAvg2011Type, false, true);
    auto& block = *dynamic_cast<CBlkUpplupnaSocAvg_2011*>(blocks.GetBlockData(kBlkSocAvg2011Type, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    // The rates typed (not from the rates file); wage sums of 1 000.
    for (const auto& [cell, text] :
         std::initializer_list<std::pair<int, const char*>>{{1010, "N"}, {1050, "1000"}, {1100, "1000"}, {3130, "1000"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    // Each entry names a percentage cell and the premium cell that depends on it. The texts cover
    // a value below the range, one above it and one with grouped digits.
    blockwindow::ExpectRefused(frame,
                               {{"TGL, page 1", 1280, 1490},
                                {"another union's transition insurance, page 1", 1320, 1540},
                                {"the free row of page 2", 3350, 3570}},
                               {"-20", "200", "1 234 567"}, presenter, "Ange en procentsats mellan 0 och 100.");
    // The refusals above have left their boxes behind; without clearing them the check for no
    // message would fail.
    presenter.boxes.clear();
    // 2,5 % of 1 000 is 25, and the percentage itself is shown with two decimals.
    ASSERT_TRUE(blockwindow::TypeAndEnter(*frame, 1320, "2,5"));
    // The streamed message is evaluated when the check fails, that is when there is at least one
    // box, so the index is valid.
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    EXPECT_EQ(block.GetCellText(1320), "2,50");
    EXPECT_EQ(block.GetCellText(1540), "25");
    frame->Destroy();
    windowtest::ProcessEvents();
}

// The percentages of the older forms, the broken-year form and the Fora
// form (rates from the rates file switched off, so that the user types
// them) are refused outside 0-100 % from the window, on each of their
// pages; a percentage within the range is taken.
TEST_F(ForaWindow, EveryFormRefusesAPercentageOutsideItsRange)
{
    // One form under test: its name for the trace, its block type, the cell that switches the
    // rates file off and the percentage cells to try.
    struct SForm
    {
        const char* name;
        int type, ratesSwitch;
        std::vector<blockwindow::STypedCell> cells;
    };
    // The switch is taken from each form's own class, since its cell differs between the families.
    // Where a number stands twice, as in 1330, 1330, the percentage cell is also the cell that is
    // watched.
    const SForm forms[] = {
        {"116", kBlkSocAvg2010Type, COldFeeForm::kUpdateRates, {{"SAF-LO", 1105, 1205}, {"the accrual page", 2130, 2130}}},
        {"118", kBlkSocAvg2010bType, COldFeeForm::kUpdateRates, {{"SAF-LO", 1105, 1205}, {"page 2", 3105, 3205}}},
        {"125", kBlkSocAvg2011bType, CBlkUpplupnaSocAvg_2011b::kUpdateRates, {{"page 1", 1330, 1330}, {"page 2", 3320, 3320}}},
        {"138", kBlkForaType, CBlkFora::kUpdateRates, {{"page 1", 1140, 1140}, {"page 2", 3120, 3120}}},
    };
    for (const SForm& form : forms)
    {
        // Puts the form's name on every failure of this round, including those raised inside the
        // shared helpers.
        SCOPED_TRACE(form.name);
        const int index = blocks.CreateBlock(form.type, false, true);
        // CFeeBlock is the base that all four forms share, so one loop body serves them.
        auto& block = *dynamic_cast<CFeeBlock*>(blocks.GetBlockData(form.type, index));
        block.ClosingDate() = CPDate(2025, 6, 30);
        block.RefreshHeaderCells();
        // Done before the window opens, so that the percentages are open for typing when the frame
        // builds its view.
        EXPECT_EQ(block.OnCellChanged(form.ratesSwitch, "N", true), 1);
        block.Recalculate(0, form.ratesSwitch);
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        windowtest::ProcessEvents();
        blockwindow::ExpectRefused(frame, form.cells, {"-20", "200"}, presenter, "Ange en procentsats mellan 0 och 100.");
        presenter.boxes.clear();
        // The first percentage cell stands for the form in the accepted case; the refusals above
        // went through all of them.
        const int cell = form.cells.front().cell;
        ASSERT_TRUE(blockwindow::TypeAndEnter(*frame, cell, "4,5"));
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        EXPECT_EQ(block.GetCellText(cell), "4,50");
        // Closed within the round, so that the next form's window is the one that gets the typed
        // keys.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
}

// The older forms 116 (two pages) and 118 (three pages): window and print.
TEST_F(ForaWindow, OlderFormsShowAndPrintEveryPage)
{
    // name serves both the screenshot and the PDF, so the forms do not overwrite each other's
    // files.
    for (const auto& [type, pageCount, name] :
         {std::tuple{kBlkSocAvg2010Type, 2, "fees_block_116"}, std::tuple{kBlkSocAvg2010bType, 3, "fees_block_118"}})
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<COldFeeForm*>(blocks.GetBlockData(type, index));
        block.ClosingDate() = CPDate(2024, 12, 31);
        block.RefreshHeaderCells();
        // 100 000 at 4,5 % is 4 500, and 5 000 paid turns it into a claim of 500. 20 000 at 4,5 %
        // is the 900 of the accrual page. Both forms use the same cell numbers for these inputs.
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {1640, "N"}, {1005, "100000"}, {1105, "4,5"}, {1450, "5000"}, {2010, "20000"}, {2080, "4,5"},
                 {1406, "0"}})
        {
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt()) << name;
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, name).empty());
        frame->Destroy();
        windowtest::ProcessEvents();

        // continue and not GTEST_SKIP, which would leave the test and drop the window check of the
        // second form.
        if (!testsupport::HasPdfToText())
            continue;
        // The previous round ended by setting the renderer to null, so it has to be installed
        // again before this form prints.
        blk_render::InstallPrintRenderer();
        CBlkPrintSource source(block);
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / (std::string(name) + ".pdf")).string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        std::vector<std::unique_ptr<CRecordedPage>> pages;
        for (int n = 1; n <= pageCount; ++n)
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
        for (const char* label : {"Ny bilaga finns under Skapa ny bilaga.", "Schablonberäkning upplupen skuld till FORA",
                                  "Summa fordran avtalspens FORA deklarationspost", "Årets deklarationspost"})
            EXPECT_NE(text.find(label), std::string::npos) << name << ": " << label << "\n" << text;
        // SAF-LO 4 500 less 5 000 paid: a pension claim of 500; page 2's
        // 900 on accrued wages; the declaration item 900 - 500 = 400.
        for (const char* value : {"4500", "500", "900", "400"})
            EXPECT_NE(squeezed.find(value), std::string::npos) << name << ": " << value << "\n" << text;
        // This heading belongs to the three-page form, so it is looked for there and not on 116.
        if (type == kBlkSocAvg2010bType)
        {
            EXPECT_NE(text.find("Beräkning skuld premier för avtalspension SAF-LO för arbetare"), std::string::npos);
        }
    }
}

TEST_F(ForaWindow, BrokenYearFormShowsAndPrintsThreePages)
{
    const int index = blocks.CreateBlock(kBlkSocAvg2011bType, false, true);
    auto& block = *dynamic_cast<CBlkUpplupnaSocAvg_2011b*>(blocks.GetBlockData(kBlkSocAvg2011bType, index));
    // A year end of 30 June makes this a broken financial year, the case the form is for.
    block.ClosingDate() = CPDate(2025, 6, 30);
    block.RefreshHeaderCells();
    // One wage sum and rate per page, all at 4,5 %: 100 000 gives 4 500 on page 1, 40 000 gives 1
    // 800 on page 2 and 20 000 gives 900 on page 3. The 5 000 in cell 1770 is what has been paid
    // against page 1.
    for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
             {1010, "N"}, {1110, "100000"}, {1330, "4,5"}, {1770, "5000"}, {3090, "40000"}, {3320, "4,5"},
             {6170, "20000"}, {6420, "4,5"}})
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.Recalculate(0, cell);
    }
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "fees_block_125").empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    blk_render::InstallPrintRenderer();
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / "fees_block_125.pdf").string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    std::vector<std::unique_ptr<CRecordedPage>> pages;
    for (int n = 1; n <= 3; ++n)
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
    // The text of all three pages comes back as one string, so the searches below do not tell
    // which page a label or value stands on.
    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    for (const char* label : {"Beräkning skuld premier Fora (årsavräkning)",
                              "Beräkning skuld premier för avtalspension SAF-LO för arbetare",
                              "Beräkning upplupen skuld premier Fora på upplupen lön och semesterlöneskuld",
                              "Förändring deklarationspost, ej skattepliktiga intäkter (INK2S, INK3R, INK4)"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // SAF-LO 4 500 less 5 000 paid: a claim of 500; page 2's 1 800, page
    // 3's 900; the declaration item 900 - 500 + 1 800 = 2 200.
    for (const char* value : {"4500", "500", "1800", "900", "2200"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(ForaWindow, OnePageFormsShowAndPrint)
{
    // Both one-page forms take the same cells and must print the same labels and amounts, so they
    // share one body.
    for (const auto& [type, name] :
         {std::pair{kBlkSocAvgFirstType, "fees_block_109"}, std::pair{kBlkSocAvgSecondType, "fees_block_109_2"}})
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<COnePageFeeForm*>(blocks.GetBlockData(type, index));
        block.ClosingDate() = CPDate(2024, 12, 31);
        // 100 000 at 4,5 % is 4 500, less 4 000 paid leaves 500. 20 000 at 4,5 % is 900, and 500 +
        // 900 gives the total 1 400.
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {1940, "N"}, {1003, "100000"}, {1103, "4,5"}, {1330, "4000"}, {1401, "20000"}, {1405, "4,5"}})
        {
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            // These forms get the changed cell as both arguments, where the other forms in these
            // tests get 0 as the first.
            block.Recalculate(cell, cell);
        }
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt()) << name;
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, name).empty());
        frame->Destroy();
        windowtest::ProcessEvents();

        // The window of this form has been checked by now; the loop goes on to the next form
        // without printing.
        if (!testsupport::HasPdfToText())
            continue;
        blk_render::InstallPrintRenderer();
        CBlkPrintSource source(block);
        ASSERT_TRUE(source.BeginPrint(0, nullptr));
        const std::string pdf = (fs::path(TAMRELL_SCREENSHOT_DIR) / (std::string(name) + ".pdf")).string();
        CPdfWriter writer;
        ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
        // With a single page there is no need for a vector; the page lives on the stack until the
        // round ends, after the writer is closed.
        CRecordedPage page(21000, 29700);
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        cairo_destroy(cr);
        ASSERT_TRUE(writer.AddPage(&page, -1, -1));
        EXPECT_EQ(source.EndPrint(), 1);
        // Leaves no renderer behind for whatever runs next; the following round installs its own.
        CBlkPrintSource::SetPageRenderer(nullptr);
        ASSERT_TRUE(writer.Close());
        const std::string text = testsupport::PdfText(pdf);
        const std::string squeezed = Squeezed(text);
        for (const char* label : {"Premier för AFA-försäkringarna och Avtalspension SAF-LO",
                                  "Upplupna/schablonmässig beräkning av AFA-avgifter",
                                  "Total skuld/fordran AFA-avgifter (+ skuld/- fordran)"})
            EXPECT_NE(text.find(label), std::string::npos) << name << ": " << label << "\n" << text;
        // SAF-LO 4 500 less 4 000 paid: 500 to pay; the accrual 900; the total 1 400.
        for (const char* value : {"4500", "500", "900", "1400"})
            EXPECT_NE(squeezed.find(value), std::string::npos) << name << ": " << value << "\n" << text;
    }
}
