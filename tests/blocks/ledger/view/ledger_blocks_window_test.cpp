// Every block of the family on its layouts: the window shows the page (a
// screenshot of each), and the printed page holds the labels and values
// (a PDF page of each, read back with pdftotext).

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
#include "print/cairo_dc.h"
#include "print/pdf_writer.h"
#include "print/recorded_page.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace
{
namespace fs = std::filesystem;

// Entries in typed are applied in the order they stand, with a recalculation after each. An
// expected value has its spaces removed, so the typed "Kund AB" is listed as "KundAB", while
// labels keep theirs.
struct SBlockCase
{
    const char* code;
    std::vector<std::pair<int, const char*>> typed; // cell, text
    std::vector<const char*> labels;                // layout texts on the page
    std::vector<const char*> values;                // printed, spaces taken out
};

// Sits in the unnamed namespace, as do the other helpers here, so equal names in another test
// source do not clash at link time.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The form feed is what pdftotext puts at the end of a page.
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // Catches the UTF-8 no-break space, which the test for a plain space above does not see.
        // Its second byte is skipped by hand, the first by the loop.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// How some values arise: 019 spreads 18200 over the 182 days from 1 October to 31 March. 90 of
// them fall after the closing date, which gives 18200 x 90/182 = 9000. In 014 one day is 4.60 % of
// 30000 = 1380, and 5 + 12.5 days make 24150. In 010 the 3 counts for 500 each, so 1500 + 7 =
// 1507, and 250 more gives 1757.
const std::vector<SBlockCase>& Cases()
{
    // Further sums: 018 has 50000 - 30000 = 20000 left in value, so a price of 25000 gives a
    // profit of 5000. In 016, 120000 less 40000 + 21000 leaves 59000. 024 takes 3 % off 100000 and
    // prints 97000. 008Gml shows 1.5 % of 162033, 2430.495, as 2430. 015Gml lowers 10009 to 10000
    // before taking 28 %, which gives 2800.
    static const std::vector<SBlockCase> cases = {
        {"001", {{1000, "Hyresdeposition"}, {1100, "12500"}, {1001, "Förskott"}, {1101, "-500,5"}},
         {"Belopp", "SUMMA"}, {"Hyresdeposition", "12500,00", "-500,50", "11999,50"}},
        {"002", {{1000, "Lån Handelsbanken"}, {1100, "100000"}, {1300, "20000"}},
         {"Ingående saldo", "Ökning (+)", "Minskning (-)", "Utgående saldo"},
         {"LånHandelsbanken", "100000,00", "20000,00", "80000,00"}},
        {"002B", {{1000, "Spärrat konto"}, {1100, "3000"}, {1400, "4200"}},
         {"Ingående saldo", "Utgående saldo"}, {"Spärratkonto", "3000,00", "4200,00"}},
        {"006", {{1000, "Kund AB"}, {1100, "10042"}, {1200, "2025-11-30"}, {1300, "1000"}, {1400, "120"}},
         {"Kund", "Nettobelopp", "Momsbelopp", "Bruttobelopp"}, {"KundAB", "10042", "1000,00", "120,00", "1120,00"}},
        {"007", {{1000, "Kund HB"}, {1100, "A-17"}, {1300, "830"}},
         {"Kund", "Bruttobelopp", "SUMMA"}, {"KundHB", "A-17", "830,00"}},
        {"015", {{1010, "52000"}, {1020, "50000"}, {2150, "Återförd representation"}, {2160, "1200"}},
         {"Skattekostnad enl deklaration/slutskattesedel", "Skattemässigt resultat", "Årets skattekostnad"},
         {"52000", "50000", "2000", "Återfördrepresentation", "1200"}},
        {"019", {{1000, "V 118"}, {1100, "Hyra kv 1"}, {1200, "2025-10-01"}, {1300, "2026-03-31"}, {1500, "18200"}},
         {"Ver nr", "Avser", "SUMMA"}, {"V118", "Hyrakv1", "18200,00", "9000"}},
        {"013", {{1500, "V 40"}, {1600, "Löner december"}, {1700, "2025-12-01"}, {1800, "2025-12-31"},
                 {2000, "31000"}},
         {"Ver nr", "Namn", "Utbetalt", "SUMMA"}, {"V40", "Lönerdecember", "31000,00", "31000"}},
        {"008", {{1310, "400000"}, {1390, "12"}, {1395, "12"}},
         {"Summa semestergrundande löner", "SEMESTERLÖNESKULD", "SUMMA SEMESTERLÖNESKULD"},
         {"400000", "12,00", "48000"}},
        {"009", {{1000, "P-12"}, {1050, "2"}, {1060, "500"}, {1100, "10"}, {1110, "450"}},
         {"Använt material", "Nedlagt arbete", "Summa direkta och indirekta kostnader"},
         {"P-12", "1000,00", "4500,00", "5500,00"}},
        {"046", {{1010, "9000"}, {1020, "Bankavgift"}, {1030, "125"}},
         {"Saldo enligt kontoutdrag", "Av banken ej bokförda uttag", "Diff +/-"}, {"9000,00", "Bankavgift", "8875,00"}},
        {"047", {{1010, "4000"}, {1020, "501"}, {1030, "400"}},
         {"Ej inlösta checkar", "beviljad kredit"}, {"4000,00", "501", "3600,00"}},
        {"048", {{1010, "700"}, {1080, "Ränta"}, {1090, "1,50"}},
         {"Av PlusGirot ej bokförda uttag", "Diff +/-"}, {"700,00", "Ränta", "701,50"}},
        {"010", {{1020, "3"}, {1140, "7"}, {1200, "250"}},
         {"Enligt inventering", "Saldo enligt inventering", "Intygas"}, {"1500,00", "1507,00", "1757,00"}},
        {"023", {{1010, "Skruv M8"}, {1110, "10"}, {1310, "12,34"}, {1510, "100"}},
         {"Varubeskrivning", "Antal", "LVP"}, {"SkruvM8", "123,40", "100,00"}},
        {"024", {{1010, "Handelsvaror"}, {1210, "100000"}, {1310, "90000"}, {1350, "90000"}},
         {"LAGERVÄRDERING", "Lagervärde efter inkuransavdrag", "SUMMA LAGERVÄRDE"},
         {"Handelsvaror", "100000,00", "97000,00", "Huv.", "90000,00"}},
        {"014", {{1000, "Anna Berg"}, {1100, "30000"}, {1400, "4,60"}, {1200, "5"}, {1300, "12,5"}},
         {"Namn", "Månadslön", "SUMMA"}, {"AnnaBerg", "30000", "1380,00", "24150"}},
        {"016", {{1025, "100000"}, {1030, "20000"}, {1060, "40000"}, {1100, "21000"}},
         {"Årets inköp", "PLANENLIGT REDOVISAT VÄRDE"}, {"100000,00", "120000,00", "61000,00", "59000,00"}},
        {"008Gml", {{1310, "162033"}, {1390, "1,50"}},
         {"SEMESTERGRUNDANDE LÖNER", "SUMMA SEMESTERLÖNESKULD"}, {"162033", "1,50", "2430"}},
        {"013Gml", {{1200, "december"}, {1300, "700"}, {1301, "500"}},
         {"Konto nr", "Avser tiden", "SUMMA UPPLUPNA LÖNER"}, {"december", "700", "1200"}},
        {"023Gml", {{1010, "Virke"}, {1110, "3"}, {1310, "100"}},
         {"Varubeskrivning", "SUMMA/TRANSPORT"}, {"Virke", "300,00"}},
        {"024GML", {{1010, "Lager"}, {1210, "1000"}, {1310, "900"}},
         {"LAGERVÄRDERING", "SUMMA LAGERVÄRDE"}, {"Lager", "1000,00", "970,00", "900,00"}},
        {"015Gml", {{1050, "10009"}, {1510, "28"}, {1010, "3000"}},
         {"Årets vinst före skatt", "Förlustavdrag", "SUMMA"}, {"10009,00", "28,00", "10000", "2800,00"}},
        {"017", {{1000, "2025-04-01"}, {1100, "Svarvmaskin"}, {1200, "V 55"}, {1500, "48000"}},
         {"Datum", "Beskrivning", "Ver nr", "Såld/utrang."}, {"Svarvmaskin", "V55", "48000,00"}},
        {"012Gml", {{1000, "Kund AB"}, {1100, "F-88"}, {1300, "1000"}, {1400, "800"}},
         {"Kund", "Nettobelopp före", "Summa moms osäkra kundfordringar", "Ny bilaga finns"},
         {"KundAB", "F-88", "1000,00", "800,00"}},
        {"018", {{1150, "Bil Volvo"}, {1350, "50000"}, {1450, "30000"}, {1550, "25000"}},
         {"Konto för anskaffningsvärde:", "Försäljningspris", "Vinst vid avyttring av anläggningstillgångar"},
         {"BilVolvo", "50000,00", "30000,00", "25000,00", "5000,00"}},
    };
    // The table is built on the first call and then kept, so the reference stays valid after the
    // return.
    return cases;
}

class LedgerBlocksWindow : public ::testing::TestWithParam<SBlockCase>
{
protected:
    // No rates file is loaded for these blocks. Where a case needs a rate or a VAT amount for a
    // value it checks, such as the 120 in 006 or the 28 in 015Gml, it types it in.
    LedgerBlocksWindow()
    {
        RegisterLedgerBlockClasses();
        blk_render::InstallPrintRenderer();
    }
    // The returned reference points into blocks, so it is good for as long as the fixture lives.
    // The order inside matters: create parameter, closing date, then the cells.
    CBlkData& MakeBlock()
    {
        const int type = FindBlockTypeByCode(GetParam().code);
        const int index = blocks.CreateBlock(type, false, true);
        CBlkData& block = *blocks.GetBlockData(type, index);
        block.SetCreateParameter(std::string(GetParam().code) + ".A");
        // The date decides results such as the 9000 in 019, where the days after 31 December 2025
        // are counted. The cast lets blocks of another base class pass through without a date.
        if (auto* common = dynamic_cast<CBlkData2*>(&block))
            common->ClosingDate() = CPDate(2025, 12, 31);
        for (const auto& [cell, text] : GetParam().typed)
        {
            // A refused entry is reported with its cell id and the loop goes on, so one run shows
            // each cell that was not accepted.
            EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
            block.Recalculate(0, cell);
        }
        return block;
    }
    // Declared before scoped, which holds its address, and therefore destroyed after it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};

// The prefix keeps these screenshots and PDF files apart from those of the accrual blocks, which
// go to the same folder under their own prefix.
std::string FileName(const SBlockCase& c) { return std::string("ledger_block_") + c.code; }
} // namespace

TEST_P(LedgerBlocksWindow, WindowShowsThePage)
{
    CBlkData& block = MakeBlock();
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    // The window gets time to paint before the screenshot is taken.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, FileName(GetParam())).empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_P(LedgerBlocksWindow, PrintedPageHoldsLabelsAndValues)
{
    // Without the tool the printed text cannot be read back, so the test is skipped before it
    // prints, not failed.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkData& block = MakeBlock();
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    CRecordedPage page(21000, 29700);
    ASSERT_TRUE(page.IsValid());
    {
        // The page is drawn once into a recording, and the PDF writer then takes that recording as
        // its page. The checks below therefore see what the print code drew, not what the window
        // shows.
        cairo_t* cr = page.CreateTwipsContext();
        CCairoDC dc(cr, CCairoDC::PaperCaps());
        source.DrawBlockPage(dc, 1, 0);
        cairo_destroy(cr);
    }
    EXPECT_EQ(source.EndPrint(), 1);
    // Takes the renderer out of the class-wide setting again. The next test gets it back from its
    // fixture's constructor.
    CBlkPrintSource::SetPageRenderer(nullptr);

    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    // The folder must exist before the writer opens a file in it. The call does no harm when the
    // folder is already there.
    fs::create_directories(folder);
    const std::string pdf = (folder / (FileName(GetParam()) + ".pdf")).string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    for (const char* label : GetParam().labels)
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    for (const char* value : GetParam().values)
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
    // The buttons of the window belong to the screen and must not reach the paper, so their texts
    // are expected to be absent.
    EXPECT_EQ(text.find("Lägg till sida"), std::string::npos) << "a screen control";
    EXPECT_EQ(text.find("Gå till"), std::string::npos) << "a screen control";
}

INSTANTIATE_TEST_SUITE_P(Blocks, LedgerBlocksWindow, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SBlockCase>& info) {
                             // The result must be unique within the suite: 015 and 015Gml become
                             // Block015 and Block015Gml, which stay distinct because letters are
                             // kept.
                             std::string name = std::string("Block") + info.param.code;
                             name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }), name.end());
                             return name;
                         });
