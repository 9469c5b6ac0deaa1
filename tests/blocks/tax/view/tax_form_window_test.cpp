// The field-code appendices 072 and 073 and the older reserve appendices
// 037 and 036 on their layouts: each window shows its page (a screenshot),
// and the printed page holds the captions and the typed and computed values
// (a PDF read back with pdftotext), not the screen-only notes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/tax/blk036.h"
#include "blocks/tax/blk037.h"
#include "blocks/tax/blk072_073.h"
#include "blocks/tax/tax_facts.h"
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

// Runs one test body over a table of pages: each row names a block type, the cells to type and the
// texts the printed page must hold. The body makes the block, types the cells, shows the window,
// prints to a PDF and searches its text. Captions and values are squeezed in the same way as the
// page text, so neither digit grouping nor a line break inside a caption matters. The fixture
// supplies the field-code accounts that 072 and 073 list.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f')
            continue;
        // Both bytes of a UTF-8 non-breaking space are dropped: one here, one by the loop's own
        // step.
        if (text.compare(i, 2, "\xC2\xA0") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// One row of the table. The name also becomes the file name of the screenshot and the PDF, and its
// tail the name of the test, so it must be unique.
struct SPage
{
    const char* name;
    int type;
    // Cell number and text, entered in this order with a recalculation after each.
    std::vector<std::pair<int, const char*>> typed;
    std::vector<const char*> labels;
    std::vector<const char*> values;
};

// The values mix typed and computed amounts. 072: 10 000 on account 8250 and the typed 300 make 10
// 300. 073: 25 % of 400 is 100, with the 700 makes 800, and with 12 345,50 on account 6072 makes
// 13 145,50. 037: 100 000 + 5 000 - 3 000 = 102 000, and a quarter of that is 25 500.
const SPage kPages[] = {
    {"tax_block_072",
     kBlk072Type,
     {{1400, "Skadestånd"}, {1500, "300"}},
     {"Fältkod", "Text på INK2 / Kontonamn", "Saldo Fältkod", "Ackordsvinster", "Andra bokförda intäkter", "SUMMA",
      "Specifikation av andra intäkter (Fältkod 4.5.c)", "Typ av intäkt", "Bokfört belopp", "Ej skattepliktig"},
     {"8250", "Utdelning på aktier", "10000,00", "Skadestånd", "10300,00"}},
    {"tax_block_073",
     kBlk073Type,
     {{1400, "Representation"}, {1500, "700"}, {1600, "25"}, {1650, "400"}},
     {"Fältkod", "Saldo konto", "Andra bokförda kostnader", "Nedskrivning av finansiella tillgångar", "SUMMA",
      "Typ av kostnad", "Ej avdragsgill del", "Moms på ej avdragsgill del", "Underlag", "Summa"},
     {"6072", "12345,50", "Representation", "100,00", "800,00", "13145,50"}},
    {"tax_block_037",
     kBlk037Type,
     {{1000, "1997"}, {1010, "100000"}, {1220, "5000"}, {1350, "3000"}},
     {"PERIODISERINGSFOND", "års taxering", "Årets vinst före skatt och före avsättning till periodiseringsfond",
      "Tillkommer ej avdragsgilla kostnader", "Avgår ej skattepliktiga intäkter m m",
      "Årets maximala avsättning till periodiseringsfond", "Årets avsättning till periodiseringsfond"},
     {"1997", "100000", "102000", "25500"}},
    {"tax_block_036",
     kBlk036Type,
     {{1010, "100000"}, {1020, "80000"}, {1030, "40000"}},
     {"ÅTERFÖRING AV SURV", "SURV-avsättning vid taxeringen 1993", "Varav skattepliktigt att återföra",
      "Minsta återföring", "Återföring av SURV, 2001 års tax", "Sammanställning återföring",
      "Återstående belopp att återföra"},
     {"74000", "26000", "80000"}},
};

class TaxFormWindow : public ::testing::TestWithParam<SPage>
{
protected:
    TaxFormWindow()
    {
        SetBlkClosingInfo(&closing);
        RegisterTaxBlockClasses();
        CTaxFacts facts;
        // Signs follow the ledger: income is a negative credit, costs a positive debit. 072 still
        // prints its 10 000 without a minus.
        facts.sumBySru = [](int sru) {
            return sru == 7753 ? CNum2(-10000) : sru == 7653 ? CNum2(12345.50) : CNum2(0);
        };
        // Must agree with the sums above: one account per field code, carrying the whole amount of
        // that code.
        facts.accountsOfSru = [](int sru) {
            std::vector<CTaxSruAccount> list;
            if (sru == 7753)
                list.push_back({8250, "Utdelning på aktier", CNum2(-10000)});
            if (sru == 7653)
                list.push_back({6072, "Representation", CNum2(12345.50)});
            return list;
        };
        SetTaxFacts(std::move(facts));
        blk_render::InstallPrintRenderer();
    }
    ~TaxFormWindow() override
    {
        // The closing is a member of this fixture, so its address must not stay behind.
        SetBlkClosingInfo(nullptr);
        SetTaxFacts({});
    }
    CClosing2025 closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_P(TaxFormWindow, ShowsAndPrintsItsPage)
{
    const SPage& p = GetParam();
    const int index = blocks.CreateBlock(p.type, false, true);
    // The rows hold different block classes; the base class they share is all the steps below
    // need.
    auto& block = *dynamic_cast<CBlkData2*>(blocks.GetBlockData(p.type, index));
    block.ClosingDate() = CPDate(2025, 12, 31);
    block.RefreshHeaderCells();
    // An entry that is refused is reported with its cell, and the remaining cells are still typed.
    for (const auto& [cell, text] : p.typed)
    {
        EXPECT_EQ(block.OnCellChanged(cell, text, true), 1) << cell;
        block.RecalculateAfterEdit(cell, true);
    }
    auto* frame = new CBlkFrame(nullptr, block);
    // Stops here on failure, as there would be no page to show or print.
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, p.name).empty());
    frame->Destroy();
    windowtest::ProcessEvents();

    // The window has been checked by now, so a missing tool costs only the checks of the printed
    // page.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBlkPrintSource source(block);
    ASSERT_TRUE(source.BeginPrint(0, nullptr));
    const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
    fs::create_directories(folder);
    const std::string pdf = (folder / (std::string(p.name) + ".pdf")).string();
    CPdfWriter writer;
    ASSERT_TRUE(writer.Open(pdf, 595.28, 841.89));
    CRecordedPage page(21000, 29700);
    cairo_t* cr = page.CreateTwipsContext();
    CCairoDC dc(cr, CCairoDC::PaperCaps());
    source.DrawBlockPage(dc, 1, 0);
    // Ends the drawing before the recorded page goes into the PDF.
    cairo_destroy(cr);
    ASSERT_TRUE(writer.AddPage(&page, -1, -1));
    EXPECT_EQ(source.EndPrint(), 1);
    // The renderer is a static hook shared by the print sources; the next fixture installs it
    // again.
    CBlkPrintSource::SetPageRenderer(nullptr);
    ASSERT_TRUE(writer.Close());

    const std::string text = testsupport::PdfText(pdf);
    const std::string squeezed = Squeezed(text);
    for (const char* label : p.labels)
        EXPECT_NE(squeezed.find(Squeezed(label)), std::string::npos) << label << "\n" << text;
    for (const char* value : p.values)
        EXPECT_NE(squeezed.find(Squeezed(value)), std::string::npos) << value << "\n" << text;
    // These texts belong to the screen, so finding one on paper is the failure. The list is
    // checked against each page, whichever block a text comes from.
    for (const char* screenOnly : {"Ny bilaga", "Återgå", "Återföringen gäller", "Skatteberäkning"})
        EXPECT_EQ(text.find(screenOnly), std::string::npos) << screenOnly << " is not printed";
}

// Cuts the ten characters of "tax_block_" so the tests are called 072, 073 and so on. A row name
// shorter than ten characters would make substr throw.
INSTANTIATE_TEST_SUITE_P(Pages, TaxFormWindow, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name).substr(10); });
