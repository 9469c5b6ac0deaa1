// The supplier-debt, accrual, work-in-progress and equity appendices on their
// layouts: the window shows the page (a screenshot of each), and the printed
// page holds the labels and values (a PDF page of each, read back with
// pdftotext).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/view/blk_view.h"
#include "closing/constants/constant_handler.h"
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace
{
namespace fs = std::filesystem;

// The code picks the block type and also goes into the create parameter, the file names and the
// test name, so it must be unique among the cases.
struct SBlockCase
{
    const char* code;
    std::vector<std::pair<int, const char*>> typed; // cell, text
    std::vector<const char*> labels;                // layout texts on the page
    std::vector<const char*> values;                // printed, spaces taken out
};

// Amounts may be printed with plain or no-break spaces between digit groups, and the extracted
// text may break lines anywhere. Taking these out lets "1 000,00" match the expected "1000,00".
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // The no-break space is two bytes in UTF-8. The extra step here and the loop's own step
        // skip both. On the last byte compare sees a shorter piece and reports no match, so
        // nothing is read past the end.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Some sums behind the values: 031 adds 25 % VAT, 1000 + 250 = 1250, and the second row's 12 makes
// 1262. In 034 the interest is 100000 x 5 % x 31/365 = 424.66, printed as 425, so both 1 and 31
// December count. In 035 the share capital is 1000 x 100 = 100000, and 50000 - 20000 brings the
// total to 130000.
const std::vector<SBlockCase>& Cases()
{
    // In 033 the fee is 31.42 % of 1000 = 314.20, then 0.17 % of 200000 = 340 and 100 x 3 = 300.
    // With the 52000 that is 52954.20, printed as 52954. In 053 the parts 1 and 2 become 33.33 and
    // 66.67 percent.
    static const std::vector<SBlockCase> cases = {
        {"031", {{1000, "Lev AB"}, {1100, "F-881"}, {1800, "2025-11-30"}, {1200, "1000"}, {1301, "12"}},
         {"Leverantör", "Nettobelopp", "Momsbelopp", "Bruttobelopp", "SUMMA"},
         {"LevAB", "F-881", "1000,00", "250,00", "1250,00", "12,00", "1262,00"}},
        {"032", {{1000, "Lev HB"}, {1100, "2025-12-01/77"}, {1200, "830"}},
         {"Leverantör", "Bruttobelopp", "SUMMA"}, {"LevHB", "2025-12-01/77", "830,00"}},
        {"034", {{1000, "Nordbanken"}, {1100, "L-1"}, {1400, "100000"}, {1300, "5"}, {1200, "2025-12-01"}},
         {"Bank/kreditinstitut", "Lån nr", "Skuldbelopp", "Belopp", "SUMMA"},
         {"Nordbanken", "L-1", "2025-12-01", "5,00", "100000,00", "425"}},
        {"033", {{1000, "december"}, {1010, "52000"}, {1040, "1000"}, {1050, "31,42"}, {1160, "200000"},
                 {1180, "0,17"}, {1530, "100"}, {1540, "3"}},
         {"Redovisning för", "Arbetsgivaravgifter på löneskulder", "AFA-AVGIFTER", "TGL-premie",
          "SUMMA UPPLUPNA SOCIALA AVGIFTER"},
         {"december", "52000,00", "314,20", "52314,20", "340,00", "300,00", "52954"}},
        {"035", {{1020, "1000"}, {1030, "100"}, {1040, "100000"}, {1600, "50000"}, {1670, "-20000"}},
         {"Aktiekapital", "Reservfond", "Balanserad vinst / ansamlad förlust", "Summa eget kapital"},
         {"1000", "100,00", "100000,00", "50000,00", "-20000,00", "30000,00", "130000,00"}},
        {"038", {{1020, "P-1 Tak"}, {1120, "100"}, {1220, "200"}, {1320, "50"}, {1520, "120"}},
         {"Konto för pågående arbete:", "Konto för förskott:", "Projektnr/benämning", "SUMMA"},
         {"P-1Tak", "100,00", "200,00", "50,00", "350,00", "120,00"}},
        {"051", {{1050, "100000"}, {1090, "300000"}, {1110, "40000"}, {1320, "80000"}, {1390, "7"}},
         {"Aktiekapital", "Aktieägartillskott, erhållna", "Vid årets slut", "Sammanställning av Eget Kapital",
          "Totalt eget kapital"},
         {"100000,00", "40000,00", "80000,00", "420000,00"}},
        {"052", {{1000, "Anna Berg"}, {1100, "50000"}, {1200, "-20000"}, {1400, "60000"}},
         {"Namn", "Ingående", "Redovisat", "SUMMA"}, {"AnnaBerg", "50000,00", "-20000,00", "60000,00", "90000,00"}},
        {"053", {{1060, "5000"}, {1230, "-200"}, {1350, "Anna"}, {1380, "1"}, {1381, "2"}},
         {"Inbetalda", "Utdelning", "Specifikation delägare:", "Del av rörelsen i %"},
         {"5000,00", "-200,00", "4800,00", "Anna", "33,33", "66,67", "100,00"}},
    };
    return cases;
}

class AccrualBlocksWindow : public ::testing::TestWithParam<SBlockCase>
{
protected:
    // The renderer is installed for each test because the print test sets it to null when it is
    // done. The constant store is shared by the whole process, so it is emptied before this
    // fixture gives it a year and a file.
    AccrualBlocksWindow()
    {
        RegisterLedgerBlockClasses();
        blk_render::InstallPrintRenderer();
        // The rates of the shipped rates file (VAT of 031).
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // The path function ignores which file is asked for and answers with the same rates file
        // each time.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    // The store outlives the fixture, so its contents and the path function are taken out again
    // for the tests that follow.
    ~AccrualBlocksWindow() override
    {
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    CBlkData& MakeBlock()
    {
        const int type = FindBlockTypeByCode(GetParam().code);
        const int index = blocks.CreateBlock(type, false, true);
        CBlkData& block = *blocks.GetBlockData(type, index);
        block.SetCreateParameter(std::string(GetParam().code) + ".A");
        // The closing date must be there before the first cell is typed, as results such as the
        // interest in 034 are counted up to it. A block that is not a CBlkData2 is left without
        // one.
        if (auto* common = dynamic_cast<CBlkData2*>(&block))
            common->ClosingDate() = CPDate(2025, 12, 31);
        for (const auto& [cell, text] : GetParam().typed)
        {
            // EXPECT is needed here: the ASSERT macros return without a value and do not compile
            // in a function that returns a reference.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};

std::string FileName(const SBlockCase& c) { return std::string("accrual_block_") + c.code; }
} // namespace

TEST_P(AccrualBlocksWindow, WindowShowsThePage)
{
    CBlkData& block = MakeBlock();
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, FileName(GetParam())).empty());
    // The frame was built on a block that the fixture owns. It is destroyed and the remaining
    // events are run while that block still exists.
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_P(AccrualBlocksWindow, PrintedPageHoldsLabelsAndValues)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkData& block = MakeBlock();
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    // A4 in hundredths of a millimetre. The PDF page below has the same size in points, 595.28 x
    // 841.89.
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
    const std::string pdf = (folder / (FileName(GetParam()) + ".pdf")).string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    // The file has to be closed before pdftotext reads it, or its end could be missing.
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    // Labels are looked up in the text as extracted, so their inner spaces must match. Values are
    // looked up in the squeezed text and must be written without spaces.
    for (const char* label : GetParam().labels)
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    for (const char* value : GetParam().values)
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
    EXPECT_EQ(text.find("Lägg till sida"), std::string::npos) << "a screen control";
    EXPECT_EQ(text.find("Gå till"), std::string::npos) << "a screen control";
}

INSTANTIATE_TEST_SUITE_P(Blocks, AccrualBlocksWindow, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SBlockCase>& info) {
                             // GoogleTest does not accept punctuation or spaces in a parameter
                             // name, so such characters are dropped. The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string name = std::string("Block") + info.param.code;
                             name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }), name.end());
                             return name;
                         });
