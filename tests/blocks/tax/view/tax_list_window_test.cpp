// The tax family's list and form appendices on their layouts: each window
// shows its page (a screenshot), and the printed page holds the captions and
// the typed and computed values (a PDF read back with pdftotext).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/tax/blk049.h"
#include "blocks/tax/blk068_069.h"
#include "blocks/tax/blk071_076.h"
#include "blocks/tax/blk075.h"
#include "blocks/tax/blk102.h"
#include "blocks/tax/blk112_113.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/tax_blocks.h"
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

// Checks a table of list and form appendices with one test body, which fills a block from its row,
// opens and closes its window, prints it to a PDF and searches the text read back. The fixture
// sets no tax or ledger facts, so the expected sums follow from what the row types. Whitespace,
// including the UTF-8 non-breaking space, is taken out of the page text before the search, so
// grouped digits and broken captions still match.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // The pair of bytes is skipped as one character; copying either half would leave broken
        // UTF-8 in the result.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The closing date here is the one the test also sets on each block by hand.
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// A row needs a unique name, since the screenshot, the PDF and the test itself are named from it.
struct SPage
{
    const char* name;
    int type;
    // Typed from first to last, with the block recalculated after each cell.
    std::vector<std::pair<int, const char*>> typed;
    std::vector<const char*> labels;
    // Written without spaces, because the test searches for them as they stand in the squeezed
    // text.
    std::vector<const char*> values;
};

// Most rows hold a computed amount besides the typed ones. 112: 1 500 000 + 250 000 = 1 750 000.
// 049: 1 000 000 plus the rise from 50 000 to 60 000 is 1 010 000, which is 20 000 more than the
// 990 000 typed against it. 075: 400 000 - 300 000 = 100 000, at 20.6 % 20 600. 069: 1 234,50 +
// 100 = 1 334,50. 071: 5 000 - 1 000 = 4 000.
const SPage kPages[] = {
    {"tax_block_112",
     kBlk112Type,
     {{1000, "Handelsbanken"}, {1200, "1500000"}, {1235, "250000"}, {1501, "4321"}},
     {"STÄLLDA PANTER", "Panthavares namn och adress", "Företagsinteckning", "Annan ställd pant", "SUMMA"},
     {"Handelsbanken", "1750000", "4321"}},
    {"tax_block_113",
     kBlk113Type,
     {{1000, "Kommunen"}, {1300, "80000"}, {1335, "7000"}},
     {"ANSVARSFÖRBINDELSER", "Borgensförbindelser", "Pensionsåtagande", "SUMMA"},
     {"Kommunen", "87000"}},
    {"tax_block_049",
     kBlk049Type,
     {{1000, "50000"}, {1100, "60000"}, {1030, "1000000"}, {1340, "990000"}},
     {"IB Löneskuld", "UB semesterlöneskuld", "Periodens kostnad", "ENLIGT KOSTNADSKONTO", "Diff"},
     {"1010000", "990000", "20000"}},
    {"tax_block_102",
     kBlk102Type,
     {{2100, "41000"}, {4600, "39000"}},
     {"Januari", "Juni", "December", "Summa", "Avgift %", "Bruttolöner enl bokf > 1000 kr", "Bet dag"},
     {"41000", "39000", "80000"}},
    {"tax_block_075",
     kBlk075Type,
     {{2100, "Byggnader"}, {2200, "400000"}, {2300, "300000"}},
     {"UPPSKJUTEN SKATT", "Ökning (+)/minskning (-)", "Inventering 2023-01-01 - 2023-12-31", "Skattemässigt värde",
      "Summa temporära skillnader", "Skattesats"},
     {"Byggnader", "100000", "20,60", "20600"}},
    {"tax_block_121",
     kBlk121Type,
     {{2120, "1000000"}, {2250, "250"}},
     {"Underlag för avkastningsskatt på svenska försäkringar", "Svenska pensionsmedel", "Svensk kapitalförsäkring",
      "Utländsk pensionsförsäkring", "Avgår avräknad preliminär F-skatt", "Konto Kredit",
      "TrL betyder Tryggandelagen (1967:531)"},
     {"1000000", "250"}},
    {"tax_block_069",
     kBlk069Type,
     {{1100, "Kassa"}, {1300, "1234,5"}, {1336, "100"}},
     {"Kontonamn/Beskrivning", "Saldo", "SUMMA"},
     {"Kassa", "1234,50", "1334,50"}},
    {"tax_block_071",
     kBlk071Type,
     {{1200, "5000"}, {1300, "1000"}, {1500, "J"}},
     {"Intyg angående värdering av varulager", "Sammanställning över varulager", "Råvaror och förnödenheter",
      "Summa", "att varje varupost upptagits", "anskaffningsvärdet.", "Två underskrifter", "/Namn/"},
     {"5000,00", "1000,00", "4000,00"}},
    {"tax_block_076",
     kBlk076Type,
     {{150, "Lund"}},
     {"Intyg angående fysisk inventering av varulager", "Härmed försäkras på heder och samvete",
      "att inventeringen påbörjades den", "att hänsyn tagits till ankommande och utgående varor.", "Ort", "Datum"},
     {"Lund", "7."}},
};

class TaxListWindow : public ::testing::TestWithParam<SPage>
{
protected:
    TaxListWindow()
    {
        // Hands out the address of a member, which the destructor takes back before the member is
        // gone.
        SetBlkClosingInfo(&closing);
        RegisterTaxBlockClasses();
        // Needed anew for each row, since the test body clears the renderer once it has printed.
        blk_render::InstallPrintRenderer();
    }
    ~TaxListWindow() override { SetBlkClosingInfo(nullptr); }
    CClosing2025 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_P(TaxListWindow, ShowsAndPrintsItsPage)
{
    const SPage& p = GetParam();
    const int index = blocks.CreateBlock(p.type, false, true);
    // Seen through the common base class, as each row brings another kind of block.
    auto& block = *dynamic_cast<CBlkData2*>(blocks.GetBlockData(p.type, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    // Comes after the date is set, so the header cells are filled from the new date.
    block.RefreshHeaderCells();
    for (const auto& [cell, text] : p.typed)
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.RecalculateAfterEdit(cell, true);
    }
    auto* frame = new CBlkFrame(nullptr, block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    // Lets the window paint, so the screenshot shows the page with its typed values.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, p.name).empty());
    frame->Destroy();
    // Lets the closing of the frame finish before the same block is printed.
    windowtest::ProcessEvents();

    // Skips only the paper half of the test; the window half has already run.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    // Does nothing when the folder is there, so the rows can share it and run in any order.
    fs::create_directories(folder);
    const std::string pdf = (folder / (std::string(p.name) + ".pdf")).string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    // Drawing goes to a recording of the page first; AddPage then puts the recording into the PDF.
    CRecordedPage page(21000, 29700);
    cairo_t* cr = page.CreateTwipsContext();
    CCairoDC dc(cr, CCairoDC::PaperCaps());
    source.DrawBlockPage(dc, 1, 0);
    cairo_destroy(cr);
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    EXPECT_EQ(source.EndPrint(), 1);
    CBlkPrintSource::SetPageRenderer(nullptr);
    // Must come before the PDF is read: until the writer is closed the file may be incomplete.
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    // Captions lose their spaces here just as the page text did, so one that the layout breaks
    // over two lines is still found.
    for (const char* label : p.labels)
        EXPECT_NE(squeezed.find(Squeezed(label)), std::string::npos) << label << "\n" << text;
    for (const char* value : p.values)
        EXPECT_NE(squeezed.find(value), std::string::npos) << value << "\n" << text;
    // Searched in the raw text and for each row, whether or not its window carries the note.
    EXPECT_EQ(text.find("Ny bilaga finns"), std::string::npos) << "the note is shown on the screen only";
}

// Leaves the block number as the test name by dropping the ten characters "tax_block_"; GoogleTest
// accepts only letters, digits and underscores there, so new rows should keep the prefix.
INSTANTIATE_TEST_SUITE_P(Pages, TaxListWindow, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name).substr(10); });
