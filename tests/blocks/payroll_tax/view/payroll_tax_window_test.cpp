// The payroll-tax appendices on their layouts: the window shows the first
// page (a screenshot), and the printed pages hold the labels and the
// computed values (a PDF of every page, read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blocks/blk_collection.h"
#include "blocks/payroll_tax/blk_021.h"
#include "blocks/payroll_tax/blk_021nb_2010.h"
#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/blk_021nh_2010.h"
#include "blocks/payroll_tax/blk_021nh_2011.h"
#include "blocks/payroll_tax/blk_021nh_2025.h"
#include "blocks/payroll_tax/blk_021nh_early.h"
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

// pdftotext may give an amount with group spaces, plain or no-break, so "39 300" becomes "39300"
// and can be searched for as bare digits. Line and page breaks go as well, which runs neighbouring
// texts together: the result suits substring searches only, and the tests look up labels in the
// unsqueezed text.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // A no-break space is two bytes in UTF-8. At the last byte of the text compare() has just
        // one byte to look at, so it cannot match or read past the end.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            // This steps onto the second byte, and the loop's own increment then moves past it.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Sets up the shared state the forms depend on (closing dates, page renderer, constants) and takes
// a form through Make, Show and PrintedText in that order. gtest builds a new fixture for each
// test, so blocks and dates start afresh. A test that needs other dates than the default ones
// changes `closing` before it calls Make.
class PayrollTaxWindow : public ::testing::Test
{
protected:
    PayrollTaxWindow()
    {
        RegisterPayrollTaxBlockClasses();
        blk_render::InstallPrintRenderer();
        // Members are built before this body runs, so the pointer leads to a finished object.
        // Because it is a pointer, dates a test assigns to `closing` later are seen through it
        // too.
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // The store outlives the fixture, so anything an earlier test left in it is dropped before
        // the year and the callbacks are set.
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // The argument is ignored: whichever path is asked for, the answer is the same constants
        // file, located from the test data folder.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~PayrollTaxWindow() override
    {
        // The destructor body runs before the members are destroyed, so the shared pointer is
        // cleared while `closing` still exists.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // `Block` must be the class registered for `type`, since the result of the cast is
    // dereferenced at once. The block is held through `blocks`; the caller gets a reference and
    // must not delete it.
    template <class Block>
    Block& Make(int type, std::initializer_list<std::pair<int, const char*>> typed)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<Block*>(blocks.GetBlockData(type, index));
        for (const auto& [cell, text] : typed)
        {
            // Entries are typed in list order and each is recalculated before the next one, so a
            // later cell meets a form that is up to date. A refused entry fails the test and names
            // its cell, but the rest are still typed.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    // ASSERT_TRUE returns from this function alone: a window that is not built fails the test, yet
    // the caller carries on to the printing.
    void Show(CBlkData2& block, const char* name)
    {
        auto* frame = new CBlkFrame(nullptr, block);
        ASSERT_TRUE(frame->IsBuilt());
        frame->Show();
        // The window gets time to paint before its picture is taken.
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, name).empty());
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    // Prints pages 1 to `pages` into one PDF and returns its text; the caller has to know the
    // form's page count. The checks are EXPECT_ ones because gtest's ASSERT_ macros work only in
    // functions that return void.
    std::string PrintedText(CBlkData2& block, const char* name, int pages)
    {
        CBlkPrintSource source(block);
        EXPECT_TRUE(source.BeginPrint(0, nullptr));
        const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
        fs::create_directories(folder);
        const std::string pdf = (folder / (std::string(name) + ".pdf")).string();
        CPdfWriter writer;
        // A4 in points, matching the recorded pages below in hundredths of a millimetre: 21000 is
        // 210 mm, and 210 / 25.4 * 72 = 595.28.
        EXPECT_TRUE(writer.Open(pdf, 595.28, 841.89));
        std::vector<std::unique_ptr<CRecordedPage>> recorded;
        for (int n = 1; n <= pages; ++n)
        {
            recorded.push_back(std::make_unique<CRecordedPage>(21000, 29700));
            cairo_t* cr = recorded.back()->CreateTwipsContext();
            CCairoDC dc(cr, CCairoDC::PaperCaps());
            source.DrawBlockPage(dc, n, 0);
            cairo_destroy(cr);
            // The writer is handed a raw pointer, so the pages stay in `recorded` until after
            // Close().
            EXPECT_TRUE(writer.AddPage(recorded.back().get(), -1, -1));
        }
        EXPECT_EQ(source.EndPrint(), 1);
        // The renderer is shared by all print sources and the constructor installs it once per
        // test, so a test that prints again must install it again first.
        CBlkPrintSource::SetPageRenderer(nullptr);
        // The file has to be finished before PdfText reads it.
        EXPECT_TRUE(writer.Close());
        return testsupport::PdfText(pdf);
    }
    // A broken financial year, July 2011 to June 2012, used unless a test assigns other dates.
    CPayrollClosing closing{CPDate(2011, 6, 30), CPDate(2012, 6, 30)};
    CScriptedPresenter presenter;
    // Must follow `presenter`, which it points to. Members are destroyed in reverse order, so
    // `blocks` goes first, while the presenter is still in place.
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(PayrollTaxWindow, BrokenYearFormShowsAndPrintsItsThreePages)
{
    // The default dates apply, and the printed period is the part of the year before New Year. The
    // 100 000 enters the base at 4.3 %, the other two amounts in full.
    auto& block = Make<CBlk021NB_2011>(kBlk021NB2011Type, {{3130, "100000"}, {1070, "5000"}, {5120, "30000"}});
    Show(block, "payroll_tax_block_123");
    // The skip comes after Show, so the window and its screenshot are tested even without the
    // tool.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PrintedText(block, "payroll_tax_block_123", 3);
    for (const char* label : {"Underlag för särskild löneskatt på pensionskostnader", "Summa beskattningsunderlag",
                              "Specifikation avseende pensionspremier för arbetare",
                              "Specifikation beräkning av underlag ITP-premier", "2011-07-01 - 2011-12-31"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 4 300 premium, base 4 300 + 5 000 + 30 000 = 39 300, tax 24.26 %: 9 534.
    const std::string squeezed = Squeezed(text);
    // 24.26 % of 39 300 is 9 534.18; a substring search for the whole kronor matches with or
    // without decimals.
    for (const char* value : {"4300", "39300", "9534"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(PayrollTaxWindow, CalendarYearFormShowsAndPrintsBothPages)
{
    // Assigned before Make, so that the block is created and calculated with these dates.
    closing.previous = CPDate(2024, 12, 31);
    closing.closing = CPDate(2025, 12, 31);
    // Both amounts count in full: 10 000 + 20 000 = 30 000.
    auto& block = Make<CBlk021NH_2025>(kBlk021NH2025Type, {{1020, "10000"}, {5120, "20000"}});
    Show(block, "payroll_tax_block_139");
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PrintedText(block, "payroll_tax_block_139", 2);
    for (const char* label : {"Underlag för löneskatt på pensionskostnader", "Summa särskild löneskatt",
                              "Specifikation beräkning av underlag ITP-premier", "2025-01-01 - 2025-12-31"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // Base 30 000 at 24.26 %: 7 278.
    const std::string squeezed = Squeezed(text);
    for (const char* value : {"30000", "7278"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(PayrollTaxWindow, The2011CalendarYearFormShowsAndPrintsBothPages)
{
    closing.previous = CPDate(2010, 12, 31);
    closing.closing = CPDate(2011, 12, 31);
    auto& block = Make<CBlk021NH_2011>(kBlk021NH2011Type, {{1020, "10000"}, {1330, "20000"}});
    Show(block, "payroll_tax_block_122");
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PrintedText(block, "payroll_tax_block_122", 2);
    for (const char* label : {"Underlag för löneskatt på pensionskostnader", "Kalenderår:",
                              "14. Avgår ing. balans", "2011-01-01 - 2011-12-31"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // Base 30 000 at 24.26 %: 7 278.
    const std::string squeezed = Squeezed(text);
    for (const char* value : {"30000", "7278", "2011"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(PayrollTaxWindow, The2010CalendarYearFormShowsAndPrintsBothPages)
{
    closing.previous = CPDate(2009, 12, 31);
    closing.closing = CPDate(2010, 12, 31);
    // The two amounts feed separate taxes: 50 000 is the payroll-tax base itself, while 500 000
    // gives a yield-tax base of 3.1 %, 15 500.
    auto& block = Make<CBlk021NH_2010>(kBlk021NH2010Type, {{1020, "50000"}, {2190, "500000"}});
    Show(block, "payroll_tax_block_117");
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PrintedText(block, "payroll_tax_block_117", 2);
    for (const char* label : {"Underlag för särskild löneskatt på pensionskostnader", "Specifikation ITP-avgift",
                              "Avkastningsskatt på utländsk kapitalförsäkring", "2010-01-01 - 2010-12-31"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 50 000 at 24.26 %: 12 130; the capital-insurance base 15 500 at 27 %: 4 185.
    const std::string squeezed = Squeezed(text);
    for (const char* value : {"12130", "15500", "4185"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(PayrollTaxWindow, The2010BrokenYearFormShowsAndPrintsItsThreePages)
{
    closing.previous = CPDate(2010, 6, 30);
    closing.closing = CPDate(2011, 6, 30);
    // The same 100 000 gave 4 300 on the 2011 form, so the premium also shows that this form
    // applies its own rate.
    auto& block = Make<CBlk021NB_2010>(kBlk021NB2010Type, {{3130, "100000"}, {2190, "500000"}});
    Show(block, "payroll_tax_block_119");
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PrintedText(block, "payroll_tax_block_119", 3);
    for (const char* label : {"Underlag för särskild löneskatt på pensionskostnader Fora",
                              "Specifikation av ITP premier", "Avkastningsskatt på utländsk kapitalförsäkring",
                              "2010-07-01 - 2010-12-31"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 4.1 % of 100 000: 4 100; the capital-insurance base 15 500 at 27 %: 4 185.
    const std::string squeezed = Squeezed(text);
    for (const char* value : {"4100", "15500", "4185"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
}

TEST_F(PayrollTaxWindow, TheCalendarYearFormsOf2007To2009ShowAndPrintBothPages)
{
    closing.previous = CPDate(2007, 12, 31);
    closing.closing = CPDate(2008, 12, 31);
    struct SCase
    {
        int type;
        const char* name;
        // The three forms share a class, the typed amounts and the expected figures, so this label
        // is what proves that the right layout was printed.
        const char* pageTwo; // a label only that form's page 2 has
    };
    for (const SCase& c : {SCase{kBlk021NHType, "payroll_tax_block_021NH", "Pensionsmedförande årslönesumma"},
                           SCase{kBlk021NH2008Type, "payroll_tax_block_021NH_2008", "För helåret 2007"},
                           SCase{kBlk021NH2009Type, "payroll_tax_block_021NH_2009",
                                 "Lönesumma för arbetare över 7,5 ink.basbelopp"}})
    {
        // 50 000 + 20 000 make the payroll-tax base, and 4.12 % of 500 000 is the 20 600.
        auto& block = Make<CBlk021NHEarly>(c.type, {{1006, "50000"}, {26010, "500000"}, {1060, "20000"}});
        Show(block, c.name);
        // Skipping leaves the whole test, so without the tool the loop ends after the first form's
        // window.
        if (!testsupport::HasPdfToText())
            GTEST_SKIP() << "pdftotext is not installed";
        blk_render::InstallPrintRenderer(); // each print uninstalls it
        const std::string text = PrintedText(block, c.name, 2);
        for (const char* label : {"Underlag för löneskatt på pensionskostnader", "Skuld löneskatt",
                                  "Underlag för avkastningsskatt på utländska kapitalförsäkringar",
                                  "Specifikation avs. ITP-premier", c.pageTwo})
            EXPECT_NE(text.find(label), std::string::npos) << c.name << ": " << label << "\n" << text;
        // Base 70 000 at 24.26 %: 16 982; the capital-insurance base
        // 20 600 at 27 %: 5 562.
        const std::string squeezed = Squeezed(text);
        for (const char* value : {"70000", "16982", "20600", "5562"})
            EXPECT_NE(squeezed.find(value), std::string::npos) << c.name << ": " << value << "\n" << text;
    }
}

TEST_F(PayrollTaxWindow, TheFirstFormsShowAndPrintTheirPages)
{
    closing.previous = CPDate(2023, 6, 30);
    closing.closing = CPDate(2024, 6, 30);
    // 1.46 % of 2 000 000 is the yield-tax base of 29 200.
    auto& block = Make<CBlk021>(kBlk021Type, {{1050, "40000"}, {1410, "2000000"}});
    Show(block, "payroll_tax_block_021");
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PrintedText(block, "payroll_tax_block_021", 2);
    for (const char* label : {"Premier till AMF", "SUMMA SÄRSKILD LÖNESKATT", "Sida 2", "SUMMA AVKASTNINGSSKATT",
                              "2023-07-01 - 2023-12-31"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    // 40 000 at 24.26 %: 9 704; the yield-tax base 29 200 at 15 %: 4 380.
    std::string squeezed = Squeezed(text);
    for (const char* value : {"40000", "9704", "29200", "4380"})
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;

    // The first block is finished with by now, so the shared dates can move to the older form's
    // year.
    closing.previous = CPDate(1998, 6, 30);
    closing.closing = CPDate(1999, 6, 30);
    auto& old = Make<CBlk021Gml>(kBlk021GmlType, {{1050, "40000"}});
    Show(old, "payroll_tax_block_021Gml");
    blk_render::InstallPrintRenderer(); // the first print uninstalled it
    const std::string oldText = PrintedText(old, "payroll_tax_block_021Gml", 1);
    for (const char* label : {"Premier till AMF", "SD2/SD3/BL4", "Avkastningsskatt", "1998-07-01 - 1998-12-31"})
        EXPECT_NE(oldText.find(label), std::string::npos) << label << "\n" << oldText;
    // The total's caption belongs to the newer form; finding it here would mean the wrong layout
    // was printed.
    EXPECT_EQ(oldText.find("SUMMA SÄRSKILD LÖNESKATT"), std::string::npos);
    squeezed = Squeezed(oldText);
    EXPECT_NE(squeezed.find("9704"), std::string::npos) << oldText;
}
