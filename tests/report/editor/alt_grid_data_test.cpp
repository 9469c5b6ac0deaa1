/*
 * Checks how the grid over a report table shows, stores, locks, colours and translates its cells.
 * A test builds a small table, fills a context with the document id, regime and digital settings,
 * and asks the grid about single cells. Grid row 0 holds the column titles, table row n is grid
 * row n + 1, and an ordinary table ends with one extra line for typing a new row. Table calls take
 * column before row while grid calls take row before column, so the same cell has its indices
 * swapped. Signature tables also get rows generated from people supplied through an interface.
 */
#include "report/editor/alt_grid_data.h"

#include "report/editor/alt_grid_context.h"
#include "report/editor/alt_grid_translate.h"
#include "report/editor/ar_font_settings.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "tests/util/file/scripted_presenter.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
// Columns: text, one-decimal number, two-decimal number, amount, date, note
// reference; one row.
std::unique_ptr<CRepTabell> KindsTable()
{
    // The first heading holds two languages divided by ^^, and the grid shows the part before it,
    // "Post", as the title. The other headings have a single part.
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post^^Item", RepType::kText, 0, "");
    table->AddColumn("Tal 1", RepType::kNumber1, 0, "");
    table->AddColumn("Tal 2", RepType::kNumber2, 0, "");
    table->AddColumn("Belopp", RepType::kAmount, 0, "");
    table->AddColumn("Datum", RepType::kDate, 0, "");
    table->AddColumn("Not", RepType::kNoteRef, 0, "");
    table->AddRow();
    return table;
}

const std::string kNbsp = "\xC2\xA0";
} // namespace

TEST(AltGridData, FormatsCellsByKind)
{
    auto table = KindsTable();
    CAltGridContext context;
    // Each entry pairs the text shown in a note cell with the id stored in the table. The first
    // entry is the empty choice.
    context.notes = {{"", ""}, {"Not 3  Anställda", "S3100"}};
    CAltGridData grid(table.get(), context);
    // One title row, one table row and the new-row line make three.
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColCount(), 6);
    EXPECT_EQ(grid.GetCellText(0, 0), "Post");
    const struct
    {
        int column;
        const char* stored;
        std::string shown;
    } cases[] = {
        {0, "1234,5", "1234,5"},             // text kind shows as typed
        {1, "1234,50", "1" + kNbsp + "234,5"},
        {1, "2,25", "2,25"},                 // more decimals than the kind: default form
        {2, "1234,5", "1" + kNbsp + "234,50"},
        {3, "-1000000", "-1" + kNbsp + "000" + kNbsp + "000"},
        {3, "ingen siffra", "ingen siffra"},
        {4, "20250301", "2025-03-01"},
        {4, "2025-02-30", "#"},
        {4, "", ""},
        {5, "s3100", "Not 3  Anställda"},
        {5, "S9999", ""},
    };
    for (const auto& c : cases)
    {
        // The same cell is overwritten for each case and read through the grid that already
        // exists, so the grid has to take its text from the table at every call. Amounts are
        // grouped with a no-break space: "1234,5" under two decimals becomes "1 234,50". An
        // impossible date gives "#", an unknown note id gives an empty text, and ids match
        // whatever their case.
        table->SetCellText(c.column, 0, c.stored);
        EXPECT_EQ(grid.GetCellText(1, c.column), c.shown) << c.column << " " << c.stored;
    }
}

TEST(AltGridData, StoresTitlesNewRowsNotesAndDigitalSums)
{
    auto table = KindsTable();
    CAltGridContext context;
    context.docId = "S4003";
    context.notes = {{"", ""}, {"Not 3  Anställda", "S3100"}};
    CAltGridData grid(table.get(), context);
    // The document id S4003 is what makes this dash turn into a line break.
    EXPECT_TRUE(grid.StoreCellText(0, 0, "Ingående-Utgående")); // 17 characters, "-" in the middle
    EXPECT_EQ(table->GetColumnHeading(0, true), "Ingående\r\nUtgående");
    // The last argument selects the English side. The Swedish title stored just before is a
    // separate text.
    EXPECT_TRUE(grid.StoreCellTextEx(0, 0, "Item", true));
    EXPECT_EQ(table->GetColumnHeading(0, false), "Item");

    // Typing into the new-row line appends a row.
    EXPECT_TRUE(grid.StoreCellText(2, 0, "Ny rad"));
    EXPECT_EQ(table->GetRowCount(), 2);
    // The new row takes the place of the typing line, and a fresh line appears below it, so the
    // count goes from 3 to 4.
    EXPECT_EQ(grid.GetRowCount(), 4);
    // The user types the note's shown text and the table receives its id. The comparison ignores
    // case, including that of the Swedish letter.
    EXPECT_TRUE(grid.StoreCellText(2, 5, "not 3  anställda"));
    EXPECT_EQ(table->GetCellText(5, 1), "S3100");
    EXPECT_TRUE(grid.StoreCellTextEx(1, 0, "Row", true));
    EXPECT_EQ(table->GetCellTextEnglish(0, 0), "Row");

    // A second grid on the same table, now with digital filing. A typed "summa" is stored with a
    // blank after it, and a typed #SUM# leaves the amount cell empty although the call reports
    // success.
    CAltGridContext digital;
    digital.digital = true;
    digital.regime = 2;
    CAltGridData digitalGrid(table.get(), digital);
    EXPECT_TRUE(digitalGrid.StoreCellText(1, 0, "summa"));
    EXPECT_EQ(table->GetCellText(0, 0), "summa ");
    EXPECT_TRUE(digitalGrid.StoreCellText(1, 3, "#SUM#"));
    EXPECT_EQ(table->GetCellText(3, 0), "");
}

// The title split of document "S4003" counts characters, not bytes.
TEST(AltGridData, S4003TitlesBreakAtAMiddleDashCountedInCharacters)
{
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Ingående-Avslutad", "Ingående\r\nAvslutad"},   // 17 characters, 18 bytes
        {"Ingaende-Avslutad", "Ingaende\r\nAvslutad"},   // 17 characters of one byte
        {"Ingående-Avslutade", "Ingående-Avslutade"},     // 18 characters, "-" the middle byte of 19
        {"Ingående- Avslutad", "Ingående- Avslutad"},     // even length
        {"Årets-Sista", "Årets-Sista"},                   // shorter than 13
    };
    // A dash is in the middle only when the length is odd: with 17 characters, eight stand on each
    // side of it. The third text would pass if bytes were counted, as its dash is byte 10 of 19,
    // but its 18 characters have no middle. The id is given in lower case here, so it is matched
    // without regard to case.
    for (const auto& c : cases)
    {
        auto table = KindsTable();
        CAltGridContext context;
        context.docId = "s4003";
        CAltGridData grid(table.get(), context);
        EXPECT_TRUE(grid.StoreCellText(0, 0, c.typed));
        EXPECT_EQ(table->GetColumnHeading(0, true), c.stored) << c.typed;
    }
}

TEST(AltGridData, ReadOnlyRulesWithDigitalFiling)
{
    // Three kinds of cell are set up in table row 0: column 3 has an ordinary element name, column
    // 1 has one that ends in Abstract, and the others have none.
    auto table = KindsTable();
    table->GetCell(3, 0)->elementName = "se:Belopp";
    table->GetCell(1, 0)->elementName = "se:RubrikAbstract";
    CAltGridContext plain;
    // Without digital filing the element names do not matter, so titles and cells are open alike.
    CAltGridData open(table.get(), plain);
    EXPECT_FALSE(open.IsCellReadOnly(0, 0));
    EXPECT_FALSE(open.IsCellReadOnly(1, 2));

    CAltGridContext digital;
    digital.digital = true;
    digital.regime = 2;
    digital.templateVersion = 21;
    CAltGridData grid(table.get(), digital);
    EXPECT_TRUE(grid.IsCellReadOnly(0, 3));  // title row
    EXPECT_FALSE(grid.IsCellReadOnly(1, 3)); // element set
    EXPECT_TRUE(grid.IsCellReadOnly(1, 1));  // ...Abstract
    EXPECT_TRUE(grid.IsCellReadOnly(1, 2));  // no element at all
    EXPECT_TRUE(grid.IsCellReadOnly(2, 3));  // new-row line

    // A fixed statement such as S1900 may be edited even where the cell has no element name.
    digital.docId = "S1900";
    CAltGridData fixed(table.get(), digital);
    EXPECT_FALSE(fixed.IsCellReadOnly(1, 2));
    // This document id opens the first column of a row that has no element name there.
    digital.docId = "MedelDisponeraAbstract";
    CAltGridData disposition(table.get(), digital);
    EXPECT_FALSE(disposition.IsCellReadOnly(1, 0));

    // Sum texts match in any case but only as whole phrases. "Summa kvar" begins with the same
    // word and is still no sum row.
    EXPECT_TRUE(IsSumRowText("SUMMA"));
    EXPECT_TRUE(IsSumRowText("Summa specifikation uppskjuten skatt"));
    EXPECT_FALSE(IsSumRowText("Summa kvar"));
    EXPECT_TRUE(IsFixedStatementDocId("s1980"));
}

TEST(AltGridData, WidthsAreCompletedWithoutTouchingTheTable)
{
    auto table = KindsTable();
    CAltGridContext context;
    CAltGridData grid(table.get(), context);
    // Three numeric columns get 17 each; text, date and note reference share
    // the remaining 49 (16 each).
    EXPECT_EQ(grid.GetColumnWidths(), (std::vector<int>{16, 17, 17, 17, 16, 16}));
    // The stored width stays 0: the grid works out the missing widths for display and does not
    // write them back.
    EXPECT_EQ(table->GetColumnWidth(0), 0);
}

namespace
{
// Stands in for the people and dates behind a signatures page. A test fills the public lists
// directly, and the grid sees them through the interface. Of the setters only the one for the
// deviation text keeps its value.
class CFakeSignatures : public ISignatureData
{
public:
    // The flag is ignored, so both of its values give the same people.
    std::vector<CPerson> GetSigners(bool) const override { return signers; }
    std::vector<CPerson> GetAuditors(bool) const override { return auditors; }
    int GetAuditorSetting() const override { return 1; }
    bool IsAuditFirm() const override { return false; }
    std::string GetAuditFirmName() const override { return {}; }
    std::string GetAuditReportDate() const override { return {}; }
    std::string GetDeviationText() const override { return deviation; }
    bool IsDatedFromJuly2024() const override { return true; }
    void SetDeviationText(const std::string& text) override { deviation = text; }
    // Accepts any text and keeps nothing, so a date refused in a test must have been refused by
    // the grid before it got here.
    bool SetSignerDate(int, const std::string&) override { return true; }
    bool SetAuditReportDate(const std::string&) override { return true; }

    std::vector<CPerson> signers;
    // One auditor is present by default, which gives a signatures page an auditor even when the
    // test names no signers.
    std::vector<CPerson> auditors{{"Dan Lind", "Revisor", ""}};
    std::string deviation;
};

// Text, amount and choice-list columns; rows "Intäkter", "Summa" (sum row).
std::unique_ptr<CRepTabell> ThreeColumnTable()
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", RepType::kText, 0, "");
    table->AddColumn("Belopp", RepType::kAmount, 0, "");
    table->AddColumn("Val", RepType::kChoiceList, 0, "");
    table->AddRow();
    // The rows become grid rows 1 and 2. Their amounts are placeholders and not numbers, which the
    // menu and translation tests rely on or overwrite.
    table->SetCellText(0, 0, "Intäkter");
    table->SetCellText(1, 0, "#KF3000#");
    table->AddRow();
    table->SetCellText(0, 1, "Summa");
    table->SetCellText(1, 1, "#SUM#");
    return table;
}

// Flattens a menu to its command numbers, with 0 for a separator, so that order and grouping can
// be compared in one step.
std::vector<int> Commands(const std::vector<CAltMenuItem>& menu)
{
    std::vector<int> commands;
    for (const CAltMenuItem& item : menu)
        commands.push_back(item.separator ? 0 : item.command);
    return commands;
}

bool Enabled(const std::vector<CAltMenuItem>& menu, int command)
{
    for (const CAltMenuItem& item : menu)
    {
        if (!item.separator && item.command == command)
            return item.enabled;
    }
    // A missing command is recorded as a failure before false is returned. An expectation that the
    // item is disabled can therefore not pass just because the item is absent.
    ADD_FAILURE() << "no item " << command;
    return false;
}

// Shared by two of the cases below, which offer the same list in different columns of different
// documents.
const std::string kSecurities =
    "Företagsinteckningar\nFastighetsinteckningar\nTomträttsinteckningar\nSkeppsinteckningar\n"
    "Luftfartygsinteckningar\nAndra inteckningar\nTillgångar med äganderättsförbehåll\n"
    "Transportfordon med äganderättsförbehåll\nMaskiner och inventarier med äganderättsförbehåll\n"
    "Aktier i dotterbolag\nAktier i annat än dotterbolag\nObligationer och andra värdepapper\nVärdepapper\n"
    "Belånade fordringar\nKundfordringar\nBankräkningar\nSpärrade bankmedel\nVarulager\nAndra ställda säkerheter";
} // namespace

TEST(AltGridData, ChoiceListsFollowTheDocument)
{
    auto table = ThreeColumnTable();
    const struct
    {
        const char* docId;
        int column;
        std::string list;
    } cases[] = {
        {"NotErsattningRevisorer", 0,
         "Revisionsuppdrag\nÖvriga tjänster\nRevsionsverksamhet utöver revsionsuppdraget\nSkatterådgivning"},
        {"noterSATTNINGrevisorer", 2,
         "Revisionsuppdrag\nÖvriga tjänster\nRevsionsverksamhet utöver revsionsuppdraget\nSkatterådgivning"},
        {"StalldaSakerheterEgnaSkulderAvsattningarTuple", 0,
         "Avsättning för pensioner\nÖvriga skulder\nCheckräkningskredit\nÖvriga avsättningar\n"
         "Övriga skulder till kreditinstitut\nObligationslån"},
        {"StalldaSakerheterEgnaSkulderAvsattningarTuple", 1, kSecurities},
        {"StalldaSakerheterEgnaSkulderAvsattningarTuple", 2, ""},
        {"StalldaSakerheterFormanAndraTuple", 2, kSecurities},
        {"NotTillgangarAvsattningarSkulderAvserFleraPoster", 1, "Kortfristig\nLångfristig"},
        {"UpplysningModerforetagTuple", 0, "Moderföretag i den största koncernen\nModerföretag"},
        {"OvrigaAvsattningar_Typ_3", 1,
         "Förlustkontrakt\nAndra övriga avsättningar\nTvister\nGarantiåtaganden\nOmstruktureringsåtgärder\n"
         "Ersättning till anställda"},
        {"S1900", 2, ""},
        {"", 2, ""},
    };
    for (const auto& c : cases)
    {
        // The list depends on the document id, matched in any case, and for several documents also
        // on the column. The tuple for own debts, for instance, offers debts in column 0,
        // securities in column 1 and nothing in column 2. An id without a list, or no id, gives an
        // empty text.
        CAltGridContext context;
        context.docId = c.docId;
        CAltGridData grid(table.get(), context);
        EXPECT_EQ(grid.GetChoiceList(0, c.column), c.list) << c.docId << " " << c.column;
    }

    // Digital submission with the newest template: the element's own choices
    // after an empty entry.
    table->GetCell(2, 0)->elementName = "se:Valet";
    CAltGridContext digital;
    // This document has a fixed list of its own, so the check below also shows that the element's
    // choices come before it.
    digital.docId = "NotErsattningRevisorer";
    digital.regime = 2;
    digital.digitalSubmission = true;
    digital.newestTemplate = true;
    // Records the element name the grid asks for. The callback holds a reference to this variable,
    // so it is declared ahead of the grid that uses the callback.
    std::string asked;
    digital.elementChoices = [&asked](const std::string& element) {
        asked = element;
        return std::string("\nJa\nNej");
    };
    CAltGridData grid(table.get(), digital);
    // Grid row 1 is table row 0, the row whose choice cell was given an element name.
    EXPECT_EQ(grid.GetChoiceList(1, 2), "\nJa\nNej");
    EXPECT_EQ(asked, "se:Valet");
    EXPECT_EQ(grid.GetListEntries(1, 2), "\nJa\nNej");
}

// The editor's grid offers a list element's own choices with digital
// submission and the newest template, otherwise the document's fixed list.
TEST(AltGridData, EditorContextOffersTheListElementsChoices)
{
    // The regime and template version are not arguments of MakeEditorGridContext. They reach it
    // through this installed closing, which has to stay alive while the cases run.
    CNeutralReportClosing closing;
    CScopedReportClosing installed(&closing);
    // The leading line break stands for an empty first entry, so the user can clear the cell. The
    // fixed list has no such entry.
    const std::string elementChoices =
        "\nRevisionsuppdrag\nRevisionsverksamhet utöver revisionsuppdraget\nSkatterådgivning\nÖvriga tjänster";
    const std::string fixedList =
        "Revisionsuppdrag\nÖvriga tjänster\nRevsionsverksamhet utöver revsionsuppdraget\nSkatterådgivning";
    const struct
    {
        int regime;
        bool digital;
        int version;
        const char* element;
        std::string list;
    } cases[] = {
        {3, true, 33, "se-gen-base#RevisorerRevisionsforetagUppdragList", elementChoices},
        {2, true, 21, "RevisorerRevisionsforetagUppdragList", elementChoices},
        {3, true, 33, "se:IngenVallista", "\n"}, // the empty entry only
        {3, true, 31, "RevisorerRevisionsforetagUppdragList", fixedList},
        {3, false, -1, "RevisorerRevisionsforetagUppdragList", fixedList},
    };
    for (const auto& c : cases)
    {
        closing.m_version.SetDigital(c.digital);
        closing.m_version.SetRegime(c.regime);
        // A negative version marks a case that gives none, and SetVersion is then left out.
        if (c.version > 0)
            closing.m_version.SetVersion(c.version);
        CReportRub heading("Ersättning till revisorer");
        heading.m_docId = "NotErsattningRevisorer";
        auto alt = std::make_unique<CReportAlt>("Standard");
        auto table = ThreeColumnTable();
        table->GetCell(2, 0)->elementName = c.element;
        alt->AddTable(std::move(table));
        heading.SetActiveAlt(std::move(alt));
        // The heading owns the table after the moves above, so this pointer is valid only as long
        // as the heading and its active alternative are. The grid is declared last and goes away
        // first.
        auto* shown = static_cast<CRepTabell*>(heading.PeekActiveAlt()->GetPart(0));
        CAltGridData grid(shown, MakeEditorGridContext(nullptr, heading, 0, false, c.digital));
        EXPECT_EQ(grid.GetListEntries(1, 2), c.list) << c.regime << " " << c.version << " " << c.element;
    }
}

TEST(AltGridData, CellControlsByKindRowAndSetting)
{
    auto table = KindsTable();
    // The added choice list becomes column 6. PadRows then gives the existing row a cell for it.
    table->AddColumn("Val", RepType::kChoiceList, 0, "");
    table->PadRows();
    CAltGridContext plain;
    CAltGridContext k3Digital;
    k3Digital.regime = 3;
    k3Digital.digitalSubmission = true;
    k3Digital.digital = true; // every cell without an element is read-only
    CAltGridContext provisions;
    provisions.regime = 3;
    provisions.digitalSubmission = true;
    // For this document the new-row line is plain in column 1 but can be typed into in column 0,
    // while an ordinary row can be edited in column 1 too.
    provisions.docId = "OvrigaAvsattningar_Typ_1";
    const struct
    {
        const CAltGridContext* context;
        int row;
        int column;
        int control;
    } cases[] = {
        {&plain, 0, 0, AltGridControl::kEdit},       // the title row
        {&plain, 0, 5, AltGridControl::kEdit},       // a title over notes is typed
        {&plain, 1, 0, AltGridControl::kEdit},
        {&plain, 1, 5, AltGridControl::kNoteList},
        {&plain, 1, 6, AltGridControl::kChoiceList},
        {&plain, 2, 6, AltGridControl::kChoiceList}, // the new-row line takes the column's kind
        {&k3Digital, 1, 0, AltGridControl::kPlain},  // read-only
        {&provisions, 1, 1, AltGridControl::kEdit},
        {&provisions, 2, 1, AltGridControl::kPlain},
        {&provisions, 2, 0, AltGridControl::kEdit},
    };
    for (const auto& c : cases)
    {
        CAltGridData grid(table.get(), *c.context);
        EXPECT_EQ(grid.GetCellControl(c.row, c.column), c.control) << c.row << " " << c.column;
    }

    // The signatures page: the deviation cell is a list of the phrases.
    auto signatures = std::make_unique<CRepTabell>(0);
    signatures->AddColumn("", RepType::kText, 0, "");
    signatures->AddColumn("", RepType::kText, 0, "");
    // No signers are set, so the page consists of the auditor's part only; this is what places the
    // deviation cell in row 11.
    CFakeSignatures data;
    CAltGridContext page;
    page.docId = "UndertecknandeForetradareRevisionspateckningAbstract";
    page.alternativeName = "Underskrifter, årsredovisning vid avvikelse revisorspåteckning";
    page.signatures = &data;
    CAltGridData grid(signatures.get(), page);
    ASSERT_TRUE(grid.IsSignatureTable());
    // The table has no rows of its own yet. Row 11 is generated by the grid, and its texts come
    // from and go to the signature data.
    EXPECT_EQ(grid.GetCellControl(11, 0), AltGridControl::kDeviationList);
    const std::string list = grid.GetListEntries(11, 0);
    // Entries are separated by line breaks, so the part before the first break is the first
    // phrase.
    EXPECT_EQ(list.substr(0, list.find('\n')), "Jag har i denna avstyrkt att resultaträkningen och balansräkningen fastställs.");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 5); // six phrases outside the newest templates
    // The chosen phrase goes to the signature data, not to the table.
    EXPECT_TRUE(grid.StoreCellText(11, 0, "Jag har i denna avstyrkt att balansräkningen fastställs."));
    EXPECT_EQ(data.deviation, "Jag har i denna avstyrkt att balansräkningen fastställs.");
    // A cell of the table's own rows is stored into the table.
    signatures->AddRow();
    // The row was added after the grid was made, and the grid still finds it: table row 0 is grid
    // row 1.
    signatures->GetCell(1, 0)->elementName = "se:Ort";
    EXPECT_TRUE(grid.StoreCellText(1, 1, "Stad"));
    EXPECT_EQ(signatures->GetCellText(1, 0), "Stad");
}

// The signatures page's own rows follow the element-name rule: the
// generated name and title cells above rows without element names stay
// read-only, so no name is typed over a signing date.
TEST(AltGridData, SignatureTableOwnRowsFollowTheElementNameRule)
{
    CFakeSignatures data;
    data.signers = {{"Anna Berg", "Ordförande", ""}, {"Bo Ek", "Ledamot", ""}}; // row 13 the statement
    // The page exists in a layout with two columns and one with four. The right-hand member's name
    // is in column 1 of the first and column 2 of the second, where columns 1 and 3 hold dates.
    for (const int columns : {2, 4})
    {
        auto table = std::make_unique<CRepTabell>(0);
        for (int c = 0; c < columns; ++c)
            table->AddColumn("", RepType::kText, 0, "");
        for (int r = 0; r < 14; ++r)
            table->AddRow();
        const int dateColumn = columns == 4 ? 3 : 1;
        // Element names go on table rows 1, 3 and 4, which the cases below address as grid rows 2,
        // 4 and 5.
        table->GetCell(dateColumn, 1)->elementName = "se:UndertecknandeArsredovisningDatum";
        table->GetCell(0, 3)->elementName = "se:UndertecknandeArsredovisningOrt";
        table->GetCell(0, 4)->elementName = "se:UnderskrifterAbstract";
        CAltGridContext page;
        page.docId = "UndertecknandeForetradareRevisionspateckningAbstract";
        page.digital = true;
        page.signatures = &data;
        CAltGridData grid(table.get(), page);
        ASSERT_TRUE(grid.IsSignatureTable());
        // The titles and the 14 rows of the table take 15 lines. The generated rows reach further
        // down, so some of them lie over the table's own rows and some below.
        ASSERT_EQ(grid.GetRowCount(), 20);
        const struct
        {
            int row, column;
            bool readOnly;
        } cases[] = {
            {0, 0, true},                     // the titles
            {2, dateColumn, false},           // the date the contents were decided
            {4, 0, false},                    // the place
            {5, 0, true},                     // "...Abstract"
            {6, 0, true},                     // a board member's name
            {7, 0, true},                     // and title
            {6, columns == 4 ? 2 : 1, true},  // the right-hand member's name
            {13, 1, false},                   // the audit report's date
            {16, 0, true},                    // the auditor, below the table's own rows
        };
        // Rows 6 and 7 lie over table rows without element names, so the generated names and
        // titles there are locked. The audit report's date in row 13 stays open in spite of that.
        for (const auto& c : cases)
            EXPECT_EQ(grid.IsCellReadOnly(c.row, c.column), c.readOnly) << columns << ": " << c.row << "," << c.column;
        if (columns == 4)
        {
            // The signing dates above "Datum" stay editable.
            EXPECT_FALSE(grid.IsCellReadOnly(6, 1));
            EXPECT_FALSE(grid.IsCellReadOnly(6, 3));
            // The row below the signing dates is locked in the same column, so only the date line
            // itself is an exception.
            EXPECT_TRUE(grid.IsCellReadOnly(7, 1));
        }
    }
}

// A typed signing or audit-report date that is no date is refused with a
// warning naming the text; a real date or an emptied cell stores quietly.
TEST(AltGridData, SignatureDatesThatAreNoDatesAreRefusedWithAWarning)
{
    CFakeSignatures data;
    data.signers = {{"Anna Berg", "Ordförande", ""}, {"Bo Ek", "Ledamot", ""}}; // row 13 the statement
    // The table has four columns and no rows, so all rows addressed below are generated ones.
    // Columns 1 and 3 of row 6 are the two signers' dates.
    auto table = std::make_unique<CRepTabell>(0);
    for (int c = 0; c < 4; ++c)
        table->AddColumn("", RepType::kText, 0, "");
    CAltGridContext page;
    page.docId = "UndertecknandeForetradareRevisionspateckningAbstract";
    page.signatures = &data;
    CAltGridData grid(table.get(), page);
    ASSERT_TRUE(grid.IsSignatureTable());
    const struct
    {
        int row, column;
        const char* typed;
        bool stored;
        const char* message;
    } cases[] = {
        {6, 1, "i morgon", false, "'i morgon' är inget datum."},   // a signer's date
        {6, 3, " 2025-02-30 ", false, "'2025-02-30' är inget datum."},
        {13, 1, "2025-13-01", false, "'2025-13-01' är inget datum."}, // the audit report's date
        {6, 1, "20250305", true, ""},
        {13, 1, "2025-04-30", true, ""},
        {6, 3, "", true, ""},
    };
    for (const auto& c : cases)
    {
        // A new presenter for each case starts with an empty list, so a count of one belongs to
        // this case alone.
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        EXPECT_EQ(grid.StoreCellText(c.row, c.column, c.typed), c.stored) << c.typed;
        // An empty expected message means that no box may appear at all.
        if (*c.message)
        {
            ASSERT_EQ(presenter.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(presenter.boxes[0].text, c.message);
        }
        else
        {
            EXPECT_TRUE(presenter.boxes.empty()) << c.typed;
        }
    }
}

TEST(AltGridData, CellsAreColouredInDigitalAndSignatureTables)
{
    auto table = ThreeColumnTable();
    // The only cell with an element name, and so the only editable one once digital filing is on.
    table->GetCell(1, 0)->elementName = "se:Intakter";
    const struct
    {
        int regime;
        bool submission;
        bool filing;
        const char* docId;
        bool coloured;
    } cases[] = {
        {2, false, false, "S1000", false}, {2, true, false, "S1000", false}, {3, true, false, "S1000", true},
        {2, false, true, "S1000", true},   {0, false, false, "s1880Stem", true},
    };
    for (const auto& c : cases)
    {
        // Digital submission alone colours the cells in K3 but not in K2, while digital filing
        // colours them in K2 as well. The s1880Stem table is coloured without any of these
        // settings. The title row follows the same choice, with a lighter grey when coloured.
        CAltGridContext context;
        context.regime = c.regime;
        context.digitalSubmission = c.submission;
        context.digital = c.filing;
        context.docId = c.docId;
        CAltGridData grid(table.get(), context);
        const CAltCellLook look = grid.GetCellLook(1, 1, false);
        EXPECT_EQ(look.coloured, c.coloured) << c.regime << c.submission << c.filing << c.docId;
        EXPECT_EQ(grid.GetCellLook(0, 0, false).background,
                  c.coloured ? AltRgb(227, 227, 227) : AltRgb(210, 210, 210));
    }

    // Digital filing: the one editable cell is light yellow with grey edges
    // towards its read-only neighbours below and to the right.
    CAltGridContext digital;
    digital.regime = 2;
    digital.digital = true;
    CAltGridData grid(table.get(), digital);
    // These two are preconditions: the grey edges are drawn where an editable cell meets a locked
    // one, so the check means nothing unless the states differ.
    ASSERT_FALSE(grid.IsCellReadOnly(1, 1));
    ASSERT_TRUE(grid.IsCellReadOnly(2, 1));
    const CAltCellLook editable = grid.GetCellLook(1, 1, false);
    EXPECT_EQ(editable.background, AltRgb(255, 255, 224));
    EXPECT_TRUE(editable.bottomEdge);
    EXPECT_TRUE(editable.rightEdge);
    EXPECT_EQ(editable.borderBottom, AltRgb(192, 192, 192));
    // A locked cell is white and its border has the same colour, so no line is seen around it.
    const CAltCellLook readOnly = grid.GetCellLook(2, 0, false);
    EXPECT_EQ(readOnly.background, AltRgb(255, 255, 255));
    EXPECT_EQ(readOnly.borderTop, AltRgb(255, 255, 255));
    EXPECT_EQ(grid.GetCellTextColor(2, 0), 0u); // black, not grey, with digital filing
}

TEST(AltGridData, FontsAlignmentMarksAndIndentFromTheFormats)
{
    auto table = ThreeColumnTable();
    table->AddRow();
    // This mark on the third row is what gives its text an indent of 8 further down. Rows without
    // it get 0.
    table->GetRow(2)->m_subSubHeading = 1;
    table->GetCell(0, 0)->placement = "Höger";
    table->GetCell(0, 0)->bold = 1;
    // Bold is set on one cell and italic on its whole row, to tell the two levels apart.
    table->GetRow(0)->m_italic = 1;
    ArFontSettings fonts; // sum rows bold, heading row italic
    CAltGridContext context;
    context.fonts = &fonts;
    CAltGridData grid(table.get(), context);

    // The italic comes from the settings for the heading row. It is not a format of the row
    // itself, so no row mark is shown.
    const CAltCellLook title = grid.GetCellLook(0, 1, false);
    EXPECT_TRUE(title.italic);
    EXPECT_FALSE(title.bold);
    EXPECT_FALSE(title.rowMark);
    // Alignment 2 is right and 0 is left. The cell's own "Höger" wins over the left alignment that
    // its text column would give.
    const CAltCellLook own = grid.GetCellLook(1, 0, false);
    EXPECT_TRUE(own.bold);
    EXPECT_TRUE(own.italic); // the row's own setting
    EXPECT_EQ(own.alignment, 2);
    EXPECT_TRUE(own.cellMark);
    EXPECT_TRUE(own.rowMark);
    EXPECT_EQ(grid.GetCellLook(1, 0, true).alignment, 0); // the current cell is edited from the left
    // The neighbour has no format of its own, so it gets no cell mark even though its row is
    // italic.
    EXPECT_FALSE(grid.GetCellLook(1, 1, false).cellMark);
    // By column type: amounts right, text and choice lists left.
    EXPECT_EQ(grid.GetCellLook(2, 1, false).alignment, 2);
    EXPECT_EQ(grid.GetCellLook(2, 2, false).alignment, 0);
    EXPECT_TRUE(grid.GetCellLook(2, 1, false).bold); // the sum row
    EXPECT_EQ(grid.GetCellLook(3, 0, false).indent, 8);
    EXPECT_EQ(grid.GetCellLook(2, 0, false).indent, 0);

    // Signature-like tables keep the plain look and left alignment.
    context.docId = "s1880Stem";
    CAltGridData stem(table.get(), context);
    // The same cell was bold and right-aligned in the grid above; with this document id its own
    // formats are passed over.
    EXPECT_FALSE(stem.GetCellLook(1, 0, false).bold);
    EXPECT_EQ(stem.GetCellLook(1, 0, false).alignment, 0);
}

TEST(AltGridData, ContextMenuItemsAndTheirEnabling)
{
    auto table = ThreeColumnTable();
    CAltMenuRequest request;
    // The clicked row and the current cell are separate inputs, and the later cases vary one
    // without the other.
    request.clickedRow = 1;
    request.currentRow = 1;
    request.currentColumn = 0;
    request.englishTranslation = 1;
    std::string copied;
    {
        CAltGridContext plain;
        CAltGridData grid(table.get(), plain);
        const std::vector<CAltMenuItem> menu = grid.BuildContextMenu(request, copied);
        // Without digital filing all groups are there: row commands, the clipboard group with the
        // picture item, cell and row settings, and styles with translation last. A 0 marks the
        // line between two groups.
        EXPECT_EQ(Commands(menu), (std::vector<int>{506, 505, 45014, 0, 45008, 45009, 45015, 45026, 0, 45003, 45004, 0,
                                                    45010, 45011, 45016, 45023}));
        // The part after the tab is the shortcut, kept in the same string as the label.
        EXPECT_EQ(menu[0].text, "Skjut &in rad ...\tCtrl+Ins");
        EXPECT_EQ(menu.back().text, "Översätt ...\tCtrl+Ö");
        EXPECT_TRUE(Enabled(menu, 506));
        // Nothing is offered for copying from a text cell, so the output string is left empty.
        EXPECT_TRUE(copied.empty());
    }
    // Row commands and styles with digital filing.
    const struct
    {
        const char* docId;
        bool tuple;
        int clickedRow;
        bool enabled;
    } cases[] = {
        {"NotX", true, 2, false},  // the closing sum row of a tuple table
        {"NotX", true, 1, true},
        {"NotY", false, 1, false}, // neither a tuple table nor a fixed statement
        {"S1900", false, 1, true},
    };
    for (const auto& c : cases)
    {
        CAltGridContext digital;
        digital.regime = 2;
        digital.digital = true;
        digital.docId = c.docId;
        digital.tupleTable = c.tuple;
        // With digital filing the row commands and styles are open in tuple tables and fixed
        // statements. In a tuple table the closing sum row is still locked, as inserting or
        // deleting there would disturb the end of the table.
        CAltGridData grid(table.get(), digital);
        // Works on a copy, so that the row chosen for one case does not carry over to the request
        // used later.
        CAltMenuRequest at = request;
        at.clickedRow = c.clickedRow;
        const std::vector<CAltMenuItem> menu = grid.BuildContextMenu(at, copied);
        for (int command : {506, 505, 45014, 45010, 45011, 45016})
            EXPECT_EQ(Enabled(menu, command), c.enabled) << c.docId << " " << c.clickedRow << " " << command;
    }
    // Signature-like tables: no row commands, no picture.
    CAltGridContext stem;
    stem.docId = "s1880Stem";
    CAltGridData stemGrid(table.get(), stem);
    const std::vector<CAltMenuItem> stemMenu = stemGrid.BuildContextMenu(request, copied);
    // The items are still in the menu but disabled; had they been left out, the helper would
    // report a failure.
    EXPECT_FALSE(Enabled(stemMenu, 506));
    EXPECT_FALSE(Enabled(stemMenu, 45026));
    // Without a current cell: the first two groups only; no translation in
    // K3 with digital submission; the JSON item only with its setting.
    CAltGridContext k3;
    k3.regime = 3;
    k3.digitalSubmission = true;
    k3.digital = true;
    CAltGridData k3Grid(table.get(), k3);
    CAltMenuRequest none = request;
    // A value of -1 means that there is no current cell.
    none.currentRow = none.currentColumn = -1;
    none.showCreateJson = true;
    EXPECT_EQ(Commands(k3Grid.BuildContextMenu(none, copied)),
              (std::vector<int>{506, 505, 45014, 0, 45008, 45009, 45015, 45030}));
    const std::vector<int> k3Commands = Commands(k3Grid.BuildContextMenu(request, copied));
    // 45023 is the translation item that closed the first menu. Here a current cell exists, so its
    // absence comes from the K3 settings.
    EXPECT_EQ(std::count(k3Commands.begin(), k3Commands.end(), 45023), 0);
}

TEST(AltGridData, CopyBalanceItemFromTheEvaluatedPlaceholder)
{
    auto table = ThreeColumnTable();
    CAltGridContext context;
    CAltGridData grid(table.get(), context);
    CAltMenuRequest request;
    request.clickedRow = request.currentRow = 1;
    request.currentColumn = 1; // "#KF3000#"
    std::string evaluated;
    std::string answer;
    // Records the formula and returns whatever the current case has put in answer. Both are held
    // by reference, so the one callback serves all cases.
    request.evaluate = [&](const std::string& formula) {
        evaluated = formula;
        return answer;
    };
    const struct
    {
        const char* result;
        std::string shown; // empty: no item
    } cases[] = {
        {"1234567,5", "1" + kNbsp + "234" + kNbsp + "567,50"},
        {"12000", "12" + kNbsp + "000"},
        {"0", "0"},
        {"-250,25", "-250,25"},
        {"-", ""},
        {"", ""},
        {"ingen siffra", "#"},
    };
    for (const auto& c : cases)
    {
        answer = c.result;
        // A marker value: when no item is offered, the output string must be left as it was and
        // not be emptied.
        std::string copied = "kvar";
        const std::vector<CAltMenuItem> menu = grid.BuildContextMenu(request, copied);
        const auto item = std::find_if(menu.begin(), menu.end(), [](const CAltMenuItem& i) { return i.command == 45031; });
        EXPECT_EQ(evaluated, "#KF3000#");
        if (c.shown.empty())
        {
            EXPECT_EQ(item, menu.end()) << c.result;
            EXPECT_EQ(copied, "kvar");
            continue;
        }
        ASSERT_NE(item, menu.end()) << c.result;
        // After the tab comes the placeholder without its # signs, in the place where other items
        // have their shortcut.
        EXPECT_EQ(item->text, c.shown + " (kopiera saldo genom att klicka på raden)\tKF3000");
        std::string plain = c.shown;
        // Takes out the no-break spaces one at a time until none is found. The copied text is thus
        // the shown amount without grouping, "1234567,50" for the first case.
        for (std::size_t at; (at = plain.find(kNbsp)) != std::string::npos;)
            plain.erase(at, kNbsp.size());
        EXPECT_EQ(copied, plain);
    }
    // A placeholder naming a sum, in any case, is never offered.
    table->SetCellText(1, 0, "#summaIntakter#");
    // Must be emptied first, since it still holds the formula from the loop. Staying empty then
    // proves that the sum was turned away before any evaluation.
    evaluated.clear();
    std::string copied;
    const std::vector<int> commands = Commands(grid.BuildContextMenu(request, copied));
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 45031), 0);
    EXPECT_TRUE(evaluated.empty());
}

TEST(AltGridData, ChangesGoToTheTableTheEditorHandsOut)
{
    auto shown = ThreeColumnTable();
    // A copy of the shown table plays the editor's own version, so that the test can tell which of
    // the two is written to.
    auto own = std::make_unique<CRepTabell>(*shown);
    bool refuse = false;
    std::vector<bool> changes;
    CAltGridContext context;
    // Called before a change to learn which table to write to; null means that the change is not
    // allowed.
    context.beginChange = [&]() -> CRepTabell* { return refuse ? nullptr : own.get(); };
    context.changed = [&](bool rowAdded) { changes.push_back(rowAdded); };
    CAltGridData grid(shown.get(), context);
    EXPECT_TRUE(grid.StoreCellText(1, 0, "Rörelsens intäkter"));
    EXPECT_EQ(own->GetCellText(0, 0), "Rörelsens intäkter");
    EXPECT_EQ(shown->GetCellText(0, 0), "Intäkter");
    // After the first change the grid has moved over to the table it was handed and reads from it
    // from then on.
    EXPECT_EQ(grid.GetTable(), own.get());
    // The table has two rows, so grid row 3 is the new-row line and a row is appended.
    EXPECT_TRUE(grid.StoreCellText(3, 0, "Ny"));
    EXPECT_EQ(own->GetRowCount(), 3);
    // One notice for each successful store: false for changing an existing cell, true when a row
    // was added.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    refuse = true;
    // With no table to write to, the store fails and the earlier text remains.
    EXPECT_FALSE(grid.StoreCellText(1, 0, "Nej"));
    EXPECT_EQ(own->GetCellText(0, 0), "Rörelsens intäkter");
}

TEST(AltGridTranslateItem, CellTextsAndTheFirstColumnRule)
{
    auto table = ThreeColumnTable();
    table->GetCell(0, 0)->english = "Income";
    const struct
    {
        int regime;
        bool submission;
        bool newest;
        int column;
        int mayChange;
    } cases[] = {
        {2, false, false, 0, 1}, {3, false, false, 0, 0}, {3, false, false, 1, 1},
        {2, true, true, 0, 0},   {2, true, false, 0, 1},
    };
    for (const auto& c : cases)
    {
        CAltGridContext context;
        context.regime = c.regime;
        context.digitalSubmission = c.submission;
        context.newestTemplate = c.newest;
        CAltGridData grid(table.get(), context);
        CAltGridTranslateItem item(grid, 1, c.column);
        EXPECT_EQ(item.MayChange(), c.mayChange) << c.regime << c.submission << c.newest << c.column;
    }
    CAltGridContext plain;
    CAltGridData grid(table.get(), plain);
    CAltGridTranslateItem first(grid, 1, 0);
    std::string swedish, english;
    int kind = 0;
    first.GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "Intäkter");
    EXPECT_EQ(english, "Income");
    EXPECT_EQ(kind, 1);
    EXPECT_TRUE(first.SetEnglishText("Revenue"));
    EXPECT_EQ(table->GetCellTextEnglish(0, 0), "Revenue");
    // An amount given back as shown keeps its stored form.
    table->SetCellText(1, 0, "1234");
    CAltGridTranslateItem amount(grid, 1, 1);
    // The item hands out the text as the grid shows it, grouped with a no-break space. Writing
    // that same text back must not replace "1234" with the formatted form.
    amount.GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "1" + kNbsp + "234");
    EXPECT_TRUE(amount.SetSwedishText(swedish));
    EXPECT_EQ(table->GetCellText(1, 0), "1234");
    // The change-text side: the same Swedish text and the cell's element name.
    table->GetCell(0, 0)->elementName = "se:Intakter";
    // The item is used through its other interface here, with the same cell behind it, so a text
    // set this way is found in the table afterwards.
    ArChangeTextInterface::CArChangeTextInterface& change = first;
    std::string name;
    change.GetElementName(name);
    EXPECT_EQ(name, "se:Intakter");
    change.SetText("Rörelsens intäkter");
    change.GetText(name);
    EXPECT_EQ(name, "Rörelsens intäkter");
    EXPECT_EQ(table->GetCellText(0, 0), "Rörelsens intäkter");
    // The variable still holds the text from above. A title has no element name, so it must be
    // overwritten with an empty one.
    CAltGridTranslateItem(grid, 0, 0).GetElementName(name);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(CAltGridTranslateItem(grid, 0, 0).CanTranslate()); // a column title, without digital filing
    // Grid row 3 is the new-row line below two table rows, where there is no cell to translate
    // yet.
    EXPECT_FALSE(CAltGridTranslateItem(grid, 3, 0).CanTranslate());
}

TEST(AltGridTranslateItem, WhichCellsMayBeTranslated)
{
    const std::string sums = "Summor kan inte översättas. ";
    const std::string type = "Belopp som ska översättas måste ha typ Text eller Taltext.\r\n"
                             "Högerklicka och välj Egenskaper cell för att välja Typ.";
    struct SCase
    {
        const char* what;
        bool digital;
        int row;
        int column;
        const char* swedish; // stored into column `column` of the first table row
        const char* english;
        int cellType;        // -1: the column's type
        bool answer;
        std::string message;
    };
    // A digital title is refused without a message. Sum placeholders are refused only with digital
    // filing, in any case of letters. A number such as "1234" is refused when neither the cell nor
    // the column has a text type, unless an English text already exists; "Se not 3" is no number
    // and passes.
    const SCase cases[] = {
        {"title row", false, 0, 1, "1", "", -1, true, ""},
        {"title row, digital", true, 0, 1, "1", "", -1, false, ""},
        {"sum in lower case, digital", true, 1, 1, "#sum#", "", -1, false, sums},
        {"part sum, digital", true, 1, 1, "#DELSUM#", "", -1, false, sums},
        {"sum without digital filing", false, 1, 1, "#sum#", "", -1, true, ""},
        {"amount with English", false, 1, 1, "1234", "1234", -1, true, ""},
        {"amount without English", false, 1, 1, "1234", "", -1, false, type},
        {"empty amount cell", false, 1, 1, "", "", -1, true, ""},
        {"amount in a text cell", false, 1, 1, "1234", "", RepType::kText, true, ""},
        {"amount in a number-text cell", false, 1, 1, "1234", "", RepType::kNumberText, true, ""},
        {"text in an amount column", false, 1, 1, "Se not 3", "", -1, true, ""},
        {"text column", false, 1, 0, "1234", "", -1, true, ""},
    };
    for (const SCase& c : cases)
    {
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        auto table = ThreeColumnTable();
        // The texts and type always go to table row 0, also for the title cases, where the grid
        // looks at row 0 and so does not use them.
        table->SetCellText(c.column, 0, c.swedish);
        table->SetCellTextEnglish(c.column, 0, c.english);
        table->GetCell(c.column, 0)->type = c.cellType;
        CAltGridContext context;
        context.digital = c.digital;
        CAltGridData grid(table.get(), context);
        EXPECT_EQ(CAltGridTranslateItem(grid, c.row, c.column).CanTranslate(), c.answer) << c.what;
        // The count is a hard check because the next step reads the first box, which must exist.
        ASSERT_EQ(presenter.boxes.size(), c.message.empty() ? 0u : 1u) << c.what;
        if (!c.message.empty())
        {
            EXPECT_EQ(presenter.boxes[0].text, c.message) << c.what;
        }
    }
}

TEST(AltGridData, StoredWidthsAreHundredthsOfAPerCent)
{
    auto table = ThreeColumnTable();
    // 6000 hundredths are 60 per cent. The three widths add up to 100, so nothing is left for the
    // grid to fill in.
    table->SetColumnWidth(0, 6000);
    table->SetColumnWidth(1, 2000);
    table->SetColumnWidth(2, 2000);
    CAltGridContext context;
    CAltGridData grid(table.get(), context);
    EXPECT_EQ(grid.GetColumnWidths(), (std::vector<int>{60, 20, 20}));
}
