/*
 * Tests the control balance sheet from its figures to its printout. A small balance sheet template
 * and four accounts go in; the handler keeps parallel lists of balances, adjustments and control
 * amounts, and Recalculate carries an adjustment into the sums and books the difference against
 * equity. The grids edit the same data object that the handler and the print document read, so a
 * stored cell shows up in the sums. The template and accounts are reached through the global
 * BrRr(), which the fixture must fill before a handler is created.
 */
#include "check/kbbr_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "accounts/konto_hanterare.h"
#include "check/kb_grids.h"
#include "check/kb_print.h"
#include "check/kontroll_balans_data.h"
#include "print/line_print.h"
#include "print/print_handler.h"
#include "print/rtf/font_name_collection.h"
#include "report/templates/template_loading.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
// Assets under their marked top row; equity with its own sum above the
// liabilities.
const char kBalanceSheet[] =
    "#VERSION 1\r\n"
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Omsättningstillgångar\r\n#ID 11\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar\r\n#ID 12\r\n#NIVÅ 2\r\n#INTERVALL 1510..1519\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIVÅ 2\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#SUMMA \"Summa omsättningstillgångar\"\r\n#ID 15\r\n#NIVÅ 2\r\n#SLUT\r\n"
    "#SUMMA \"Summa tillgångar\"\r\n#ID 16\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK \"Eget kapital\"\r\n#ID 24\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK Aktiekapital\r\n#ID 21\r\n#NIVÅ 2\r\n#INTERVALL 2081\r\n#SLUT\r\n"
    "#SUMMA \"Summa eget kapital\"\r\n#ID 25\r\n#NIVÅ 2\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

// Sets up a sheet that balances: assets 3 000 + 7 000 against equity 6 000 and liabilities 4 000.
// Credit balances are stored as negative numbers and shown as positive ones. The guard is declared
// first and so is destroyed last, after the accounts that the global state points to.
struct Fixture
{
    Fixture()
    {
        for (const auto& [number, balance] : {std::pair{1510, 3000.0}, {1930, 7000.0}, {2081, -6000.0},
                                              {2390, -4000.0}})
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto";
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
        }
        // The global state gets a plain pointer to the fixture's accounts, so it must not be used
        // once the fixture is gone.
        BrRr().accounts = &accounts;
        BrRr().regime = 2;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        // Comes last, when both the accounts and the template rows are in place.
        RebuildAccountRows(BrRr().balanceSheet);
    }
    // Turns a template id into a list position, the form in which Recalculate reports the equity
    // row. Ids do not follow the row order: 24 stands before 21.
    int Index(CKBBRHandler& handler, int id)
    {
        return handler.Adjustments().IndexOf(handler.Adjustments().FindRowById(id));
    }
    // Formats with a decimal point and no thousands separator, so the expected strings are plain,
    // such as 1000.00. The row pointer is used unchecked, so the id must exist in the template.
    std::string Adjustment(CKBBRHandler& handler, int id)
    {
        return handler.Adjustments().FindRowById(id)->m_current.FormatText(0, U'.', kNumSepNone);
    }
    std::string Control(CKBBRHandler& handler, int id)
    {
        return handler.Controls().FindRowById(id)->m_current.FormatText(0, U'.', kNumSepNone);
    }

    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    CKontrollBalansData data;
};

} // namespace

TEST(KBBRHandler, WithoutAdjustmentsTheControlColumnIsTheBookedOne)
{
    Fixture f;
    CKBBRHandler handler(f.data);
    const int equity = handler.Recalculate(-1);
    // The return value is the position of the equity sum, the row with id 25, and not the row's
    // id.
    EXPECT_EQ(equity, f.Index(handler, 25));
    EXPECT_EQ(f.Adjustment(handler, 25), "0.00");
    EXPECT_EQ(f.Adjustment(handler, 16), "0.00");
    EXPECT_EQ(f.Adjustment(handler, 23), "0.00");
    EXPECT_EQ(f.Control(handler, 12), "3000.00");
    EXPECT_EQ(f.Control(handler, 15), "10000.00");
    EXPECT_EQ(f.Control(handler, 16), "10000.00") << "a title in mixed case matches";
}

TEST(KBBRHandler, AnAdjustmentIsBookedAgainstEquitySoTheSheetStillBalances)
{
    // The row that gets an adjustment of 1 000, and what the adjustment column should then show
    // for total assets, for total equity and liabilities, and for equity.
    struct Case
    {
        int row;
        const char* assets;
        const char* liabilities;
        const char* equity;
    };
    // Row 12 is an asset: assets rise by 1 000, equity rises as much, and both totals show 1 000.
    // Row 22 is a liability: it rises by 1 000 while equity falls by 1 000, so both totals stay at
    // 0.
    for (const Case& c : {Case{12, "1000.00", "1000.00", "1000.00"}, Case{22, "0.00", "0.00", "-1000.00"}})
    {
        Fixture f;
        f.data.StoreAdjustment(CNum2(1000), c.row);
        CKBBRHandler handler(f.data);
        handler.Recalculate(-1);
        EXPECT_EQ(f.Adjustment(handler, 16), c.assets) << c.row;
        EXPECT_EQ(f.Adjustment(handler, 23), c.liabilities) << c.row;
        EXPECT_EQ(f.Adjustment(handler, 25), c.equity) << c.row;
        if (c.row == 12)
        {
            EXPECT_EQ(f.Control(handler, 12), "4000.00");
            EXPECT_EQ(f.Control(handler, 16), "11000.00");
            EXPECT_EQ(f.Control(handler, 25), "7000.00") << "the booked equity 6 000 plus the adjustment";
            // The share capital row keeps its booked amount. The counter-entry lands in the equity
            // sum and not in a row beneath it.
            EXPECT_EQ(f.Control(handler, 21), "6000.00");
            EXPECT_EQ(f.Control(handler, 23), "11000.00") << "the equity adjustment reaches the grand total";
        }
    }
}

TEST(KBBRHandler, APureHeadingLosesItsAdjustment)
{
    Fixture f;
    // Row 11 has no account interval and is no sum, so there is nothing on it to adjust.
    f.data.StoreAdjustment(CNum2(500), 11);
    CKBBRHandler handler(f.data);
    handler.Recalculate(-1);
    EXPECT_TRUE(handler.Adjustments().FindRowById(11)->m_current.IsEmpty());
    EXPECT_EQ(f.data.m_adjustments["11"], "") << "the wiped adjustment is stored empty";
    EXPECT_EQ(f.Adjustment(handler, 25), "0.00");
}

TEST(KontrollBalansCheck, ReportsWhatIsMissingInOrder)
{
    Fixture f;
    // Four messages for empty data, in the order a user is to read them. No message about the
    // totals appears, since the fixture's sheet balances.
    EXPECT_EQ(CheckKontrollBalans(f.data),
              (std::vector<std::string>{"- Datum saknas för när Kontrollbalansräkning är upprättad.", "- Ort saknas.",
                                        "- Datum för underskrifter saknas.", "- Underskrift av styrelse saknas."}));
    f.data.m_date = CPDateEx(2025, 6, 30);
    f.data.m_signatureDate = CPDateEx(2025, 7, 1);
    f.data.m_signaturePlace = "Lund";
    f.data.m_boardSigners = {{"Anna Berg", "Ordförande"}};
    f.data.StoreAdjustment(CNum2(900), 12); // adjustments play no part
    EXPECT_TRUE(CheckKontrollBalans(f.data).empty());

    // Equity and liabilities now make 6 000 + 3 000 = 9 000 against assets of 10 000. The accounts
    // are changed between two calls with the same data, so the check has to read the balances
    // anew.
    f.accounts.GetOrCreateKonto(2390)->m_bokfSaldo = -3000;
    EXPECT_EQ(CheckKontrollBalans(f.data),
              std::vector<std::string>{"- Summa tillgångar överensstämmer inte med summa eget kapital och skulder."});
    // The line break stands between the lines and not after the last one, and an empty list gives
    // an empty string.
    EXPECT_EQ(JoinLines({"a", "b", "c"}), "a\r\nb\r\nc");
    EXPECT_EQ(JoinLines({}), "");
}

TEST(KbBalanceGrid, ShownRowsTextsAndWhatMayBeEdited)
{
    Fixture f;
    f.accounts.GetOrCreateKonto(1510)->m_bokfSaldo = 0; // nothing booked on the receivables
    CKBBRHandler handler(f.data);
    handler.Recalculate(-1);
    CKbBalanceGrid grid(handler, f.data, &f.accounts);
    // Reads the shown rows through GetListIndex, because a grid row number differs from the list
    // position as soon as rows are hidden. It must be called again after RebuildRows to see the
    // new selection.
    const auto shownIds = [&] {
        std::vector<int> ids;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            ids.push_back(handler.Balances().Row(grid.GetListIndex(r))->m_id);
        return ids;
    };
    grid.RebuildRows(true);
    // With true, the twelve template rows are shown, including row 12 with nothing booked on it.
    EXPECT_EQ(shownIds(), (std::vector<int>{10, 11, 12, 14, 15, 16, 20, 24, 21, 25, 22, 23}));

    grid.RebuildRows(false);
    const std::vector<int> used = shownIds();
    EXPECT_EQ(std::count(used.begin(), used.end(), 12), 0) << "a row without a balance is left out";
    f.data.SetNoteNumber("3", 12);
    grid.RebuildRows(false);
    const std::vector<int> withNote = shownIds();
    EXPECT_EQ(std::count(withNote.begin(), withNote.end(), 12), 1) << "a note reference shows the row";

    grid.RebuildRows(true);
    // Positions in the full grid, where the ids begin 10, 11, 12, 14, 15. They would be wrong
    // after RebuildRows(false), hence the call just above.
    const int cash = 3, sum = 4;
    // The text is indented by four blanks a level, so cash on level 2 gets eight. The sum row has
    // the same level but stands one step further out.
    EXPECT_EQ(grid.GetCellText(cash, CKbBalanceGrid::kColText), "        Kassa");
    EXPECT_EQ(grid.GetCellText(sum, CKbBalanceGrid::kColText), "    Summa omsättningstillgångar");
    // Grid amounts have no decimals, and a no-break space parts the thousands. An ordinary space
    // in the expected string would not compare equal.
    EXPECT_EQ(grid.GetCellText(cash, CKbBalanceGrid::kColBalance), "7\u00a0000");
    EXPECT_EQ(grid.GetCellText(1, CKbBalanceGrid::kColBalance), "") << "a plain heading shows no amount";
    EXPECT_FALSE(grid.IsCellReadOnly(cash, CKbBalanceGrid::kColAdjustment));
    EXPECT_TRUE(grid.IsCellReadOnly(cash, CKbBalanceGrid::kColBalance));
    // A sum's adjustment is worked out from its rows, so it cannot be typed in.
    EXPECT_TRUE(grid.IsCellReadOnly(sum, CKbBalanceGrid::kColAdjustment));
    EXPECT_TRUE(grid.IsCellBold(1, CKbBalanceGrid::kColText));
    EXPECT_FALSE(grid.IsCellBold(cash, CKbBalanceGrid::kColText));

    // Starts with a value that is no row position, so the comparison below proves that the call
    // filled it in.
    int equity = -2;
    // The amount is typed with an ordinary space and stored with a no-break one. Cash falls from 7
    // 000 to 4 500, and equity takes the same 2 500 off.
    ASSERT_TRUE(grid.StoreCellText(cash, CKbBalanceGrid::kColAdjustment, "-2 500", &equity));
    EXPECT_EQ(equity, f.Index(handler, 25));
    EXPECT_EQ(grid.GetCellText(cash, CKbBalanceGrid::kColControl), "4\u00a0500");
    EXPECT_EQ(f.Adjustment(handler, 25), "-2500.00");
    EXPECT_EQ(f.data.m_adjustments["14"], "-2\u00a0500");
    EXPECT_FALSE(grid.StoreCellText(cash, CKbBalanceGrid::kColBalance, "1"));
}

TEST(KbGrids, NotesAndSignersAreEditedInPlace)
{
    CKontrollBalansData data;
    CKbNotesGrid notes(data);
    // A note takes two rows, a heading with its number and the text beneath it. Row 3 is thus the
    // text of the second note, index 1.
    EXPECT_EQ(notes.GetRowCount(), 30);
    EXPECT_EQ(notes.GetCellText(0, 0), "1");
    EXPECT_EQ(notes.GetCellText(0, 1), "Redovisningsprinciper");
    EXPECT_TRUE(notes.IsCellReadOnly(0, 0));
    EXPECT_TRUE(notes.StoreCellText(3, 1, "Texten till not 2"));
    EXPECT_EQ(data.m_notes[1].text, "Texten till not 2");
    EXPECT_FALSE(notes.StoreCellText(3, 0, "x")) << "the text row has no number";
    // The valid rows are 0 to 29, so this one lies just past the end and is refused.
    EXPECT_FALSE(notes.StoreCellText(30, 1, "x"));

    // The grid edits the given vector in place and shows one empty row after the signers for
    // adding another: no signers give one row, two give three.
    CKbSignerGrid signers(data.m_boardSigners);
    EXPECT_EQ(signers.GetRowCount(), 1);
    // The role is entered before the name, so a signer can come into being from either column.
    ASSERT_TRUE(signers.StoreCellText(0, 1, "Ordförande"));
    ASSERT_TRUE(signers.StoreCellText(0, 0, "Anna Berg"));
    ASSERT_TRUE(signers.StoreCellText(1, 0, "Bo Ek"));
    EXPECT_EQ(signers.GetRowCount(), 3);
    EXPECT_EQ(signers.GetCellText(0, 1), "Ordförande");
    // The signer goes once both name and role are empty, and the next one moves up to index 0.
    ASSERT_TRUE(signers.StoreCellText(0, 0, ""));
    ASSERT_TRUE(signers.StoreCellText(0, 1, ""));
    ASSERT_EQ(data.m_boardSigners.size(), 1u) << "a signer with nothing left is removed";
    EXPECT_EQ(data.m_boardSigners[0].name, "Bo Ek");
}

TEST(KbGrids, SignersComeFromTheBoard)
{
    CKontrollBalansData data;
    // The third field tells whether the person signs and the fourth holds the role code. The rows
    // pair signing with not signing for members and for deputy auditors, so both outcomes are
    // covered.
    const std::vector<SBoardMemberForSigning> board = {
        {"Anna", "Berg", true, 1, "Ordförande", false},
        {"Bo", "Ek", false, 2, "Ledamot", false},
        {"Cia", "Lund", true, 2, "Ledamot", true},
        {"Dan", "Revisor", false, 5, "Auktoriserad revisor", false},
        {"Eva", "Suppleant", false, 7, "Revisorssuppleant", false},
        {"Fia", "Suppleant", true, 7, "Revisorssuppleant", false},
    };
    ImportKontrollBalansSigners(data, board);
    // The second member does not sign and is left out. The last flag of the third one replaces the
    // role Ledamot with Verkställande direktör.
    ASSERT_EQ(data.m_boardSigners.size(), 2u);
    EXPECT_EQ(data.m_boardSigners[0].name, "Anna Berg");
    EXPECT_EQ(data.m_boardSigners[1].role, "Verkställande direktör");
    // An auditor with role 5 is taken although the signing flag is false, whereas role 7 needs it.
    ASSERT_EQ(data.m_auditorSigners.size(), 2u);
    EXPECT_EQ(data.m_auditorSigners[0].name, "Dan Revisor");
    EXPECT_EQ(data.m_auditorSigners[1].name, "Fia Suppleant") << "a deputy auditor only when signing";
}

TEST(KbPrint, TheDocumentPrintsItsPartsAndExportsAsRtf)
{
    Fixture f;
    f.data.m_date = CPDateEx(2025, 6, 30);
    f.data.m_signaturePlace = "Lund";
    f.data.m_signatureDate = CPDateEx(2025, 7, 1);
    f.data.m_boardSigners = {{"Anna Berg", "Ordförande"}, {"Bo Ek", "Ledamot"}, {"Cia Lund", "Ledamot"}};
    f.data.StoreAdjustment(CNum2(1000), 12);
    CKbDocumentPrint document(f.data, "Exempel AB", "556000-0000");

    CFixedMetricsDC dc;
    CLinePrint engine;
    engine.BeginDocument(&dc);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    // The document borrows the engine through a raw pointer. It is set back to null after
    // printing, so the document does not hold on to a local object.
    document.SetEngine(&engine);
    // No print job drives this test, so the page top is called by hand. It has to come before the
    // contents for the company name to be first in the texts.
    document.OnPageTop(0, 1);
    document.PrintContents(0);
    document.SetEngine(nullptr);
    std::vector<std::string> texts;
    // Pages are numbered from 1. Playing them into a fresh device records the drawn texts page by
    // page.
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        CFixedMetricsDC target;
        engine.PlayPage(target, page, 0);
        for (const auto& drawn : target.drawn)
            texts.push_back(drawn.text);
    }
    // The three amounts after Kundfordringar are the balance, the adjustment and the control
    // amount: 3 000 + 1 000 = 4 000.
    const std::vector<std::string> expected = {
        "Exempel AB", "556000-0000", "Kontrollbalansräkning 2025-06-30", "Belopp i kr", "Balansräkning", "Not 1",
        "Kundfordringar", "3\u00a0000", "1\u00a0000", "4\u00a0000", "Noter", "Not 1 Redovisningsprinciper",
        "Underskrifter", "Lund 2025-07-01", "Anna Berg", "Bo Ek", "Cia Lund"};
    // The search goes on from just after the last hit, so the texts must come in this order while
    // others may stand between them.
    size_t at = 0;
    for (const std::string& text : expected)
    {
        const auto found = std::find(texts.begin() + static_cast<long>(at), texts.end(), text);
        ASSERT_NE(found, texts.end()) << text;
        at = static_cast<size_t>(found - texts.begin()) + 1;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Revisorspåteckning"), 0) << "no auditors, no auditor part";

    CFontNameCollection fonts;
    fonts.SetNames({"Arial"});
    // The file is opened before the fonts, header texts and body are written, and it is read back
    // after CloseRtf has succeeded.
    ASSERT_TRUE(document.OpenRtf(f.folder / "kb.rtf"));
    document.AddRtfFonts(fonts);
    document.SetFontCollection(&fonts);
    document.SetRtfHeaderTexts("Exempel AB", "556000-0000");
    document.WriteRtfBody();
    ASSERT_TRUE(document.CloseRtf());
    const std::string rtf = ReadBytes(f.folder / "kb.rtf");
    // The pieces hold plain ASCII letters, because RTF writes other letters as escapes and a
    // search for them would fail.
    for (const char* piece : {"Belopp i kr", "Kundfordringar", "Anna Berg", "Noter"})
        EXPECT_NE(rtf.find(piece), std::string::npos) << piece;
}

// Given its print settings, the job prints the control balance sheet itself
// (before, the settings route printed nothing: a blank page).
TEST(KbPrint, WithItsPrintSettingsTheJobPrintsTheSheet)
{
    Fixture f;
    f.data.m_date = CPDateEx(2025, 6, 30);
    CKbDocumentPrint document(f.data, "Exempel AB", "556000-0000");
    CPrintHandler job;
    // The same object serves as page header and as contents. The job receives its address, and the
    // document is declared first so that it outlives the job.
    job.AddHeaderHookA(&document, 0);
    // The settings are handed over for good, as the unique_ptr is moved into the job.
    job.AddPrintDataWithSettings(&document, std::make_unique<CPrintInfoStruct>());
    ASSERT_TRUE(job.PreparePrinterPages(1, 100));
    std::string path = f.folder / "kb.pdf";
    ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "kb.pdf"));
    const std::string text = testsupport::PdfPlainText(path);
    for (const char* piece : {"Kontrollbalansräkning 2025-06-30", "Kundfordringar", "Noter"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

// Every page starts with the company name, one line per line of the name
// whatever line ends it was typed with, and the organisation number under
// its last line.
TEST(KbPrint, ThePageHeaderPrintsEveryLineOfTheCompanyName)
{
    // The test reads its lines with an external program, so it is skipped rather than failed where
    // that is not installed.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* name : {"Exempel AB\r\nFilial Lund", "Exempel AB\nFilial Lund"})
    {
        Fixture f;
        f.data.m_date = CPDateEx(2025, 6, 30);
        CKbDocumentPrint document(f.data, name, "556000-0000");
        CPrintHandler job;
        job.AddHeaderHookA(&document, 0);
        job.AddPrintData(&document, 0);
        ASSERT_TRUE(job.PreparePrinterPages(1, 100));
        std::string path = f.folder / "kb.pdf";
        ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "kb.pdf"));
        // Gathers the first four lines that hold text. Leading blanks and form feeds are cut off,
        // since pdftotext places text by padding and marks page breaks with a form feed.
        std::vector<std::string> lines;
        std::istringstream text(testsupport::PdfText(path));
        for (std::string line; std::getline(text, line) && lines.size() < 4;)
            if (line.find_first_not_of(" \f") != std::string::npos)
                lines.push_back(line.substr(line.find_first_not_of(" \f")));
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "Exempel AB") << name;
        EXPECT_EQ(lines[1], "Filial Lund") << name;
        EXPECT_EQ(lines[2], "556000-0000") << name;
        // Searching backwards from position 0 can match only at the start of the line, so other
        // text may follow the title on it.
        EXPECT_EQ(lines[3].rfind("Kontrollbalansräkning 2025-06-30", 0), 0u) << lines[3];
    }
}

// The year's result belongs to equity whether or not it is booked: before
// "Boka resultat" the equity totals of the control balance sheet hold it,
// and a notice says so; booked, the totals are the same and no notice.
TEST(KBBRHandler, TheUnbookedResultOfTheYearCountsInEquity)
{
    struct Case
    {
        bool booked;
        const char* notice;
    };
    for (const Case& c : {Case{false, "Årets resultat 1\u00a0000 är inte bokat. Det ingår i summa eget kapital."},
                          Case{true, ""}})
    {
        Fixture f;
        // A profit of 1 000 in the bank; booked, it lies on 2099 and 8999.
        f.accounts.GetOrCreateKonto(1930)->m_bokfSaldo = 8000;
        // Income of 1 000 is stored as -1000. Booked, 2099 takes -1000 and 8999 takes +1000, which
        // cancel out, so the accounts add up to zero in both cases.
        for (const auto& [number, balance] : {std::pair{3010, -1000.0}, {2099, c.booked ? -1000.0 : 0.0},
                                              {8999, c.booked ? 1000.0 : 0.0}})
        {
            CKonto* konto = f.accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto";
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
        }
        f.data.StoreAdjustment(CNum2(500), 12);
        CKBBRHandler handler(f.data);
        const int equity = handler.Recalculate(-1);
        SCOPED_TRACE(c.booked ? "booked" : "not booked");
        // Unbooked, the balance of the equity sum is 6 000 + 1 000 = 7 000.
        EXPECT_EQ(handler.Balances().FindRowById(25)->m_current.FormatText(0, U'.', kNumSepNone),
                  c.booked ? "6000.00" : "7000.00")
            << "2099 lies outside this template's equity rows: booked, the result is not in them";
        if (!c.booked)
        {
            EXPECT_EQ(f.Control(handler, 25), "7500.00") << "booked equity 6 000, the result 1 000, adjustment 500";
            // The position returned by Recalculate leads to the same row in the control list as id
            // 25 does, so the lists can share one index.
            EXPECT_EQ(handler.Controls().Row(equity)->m_current.FormatText(0, U'.', kNumSepNone), "7500.00");
            // Equity 7 500 plus liabilities 4 000 makes 11 500, the same as assets of 3 000 + 8
            // 000 + 500.
            EXPECT_EQ(f.Control(handler, 23), "11500.00") << "the sheet balances with the result counted";
            EXPECT_EQ(f.Control(handler, 16), "11500.00");
        }
        // The notice is read after Recalculate and is empty once the result is booked.
        EXPECT_EQ(UnbookedResultNotice(handler), c.notice);
    }
}

// The printout's rows carry the closing's amounts whatever the template's
// own rows were last computed for (the print centre prints without the
// control balance sheet's page having been opened).
TEST(KbPrint, DetailRowsPrintTheirAmountsWithoutTheTemplateComputed)
{
    Fixture f;
    // Clears the mark on the template's rows that they have values, which puts them in the state
    // of a template not yet computed.
    for (int i = 0; i < BrRr().balanceSheet.GetCount(); ++i)
        BrRr().balanceSheet.Row(i)->m_hasValues = 0;
    CKbDocumentPrint document(f.data, "Exempel AB", "556000-0000");
    CFixedMetricsDC dc;
    CLinePrint engine;
    engine.BeginDocument(&dc);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    document.SetEngine(&engine);
    document.OnPageTop(0, 1);
    document.PrintContents(0);
    document.SetEngine(nullptr);
    std::vector<std::string> texts;
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        CFixedMetricsDC target;
        engine.PlayPage(target, page, 0);
        for (const auto& drawn : target.drawn)
            texts.push_back(drawn.text);
    }
    // Covers both sides of the sheet: the last two rows are booked as -6000 and -4000 and must
    // print without a sign.
    for (const auto& [row, amount] : {std::pair{"Kundfordringar", "3\u00a0000"}, {"Kassa", "7\u00a0000"},
                                      {"Aktiekapital", "6\u00a0000"}, {"Skulder", "4\u00a0000"}})
    {
        auto at = std::find(texts.begin(), texts.end(), row);
        ASSERT_NE(at, texts.end()) << row;
        // Skips empty texts, such as a row without a note reference, to reach the first amount.
        // Starting at at + 1 is valid because the assertion above has ruled out the end.
        at = std::find_if(at + 1, texts.end(), [](const std::string& text) { return !text.empty(); });
        ASSERT_NE(at, texts.end()) << row;
        EXPECT_EQ(*at, amount) << row << ": the balance";
    }
}
