/*
 * Saves a small three-heading report, opens it again and runs the conversions for a given record
 * version over it, checking which steps ran and how ids, names and texts came out. The fixture
 * writes the template and the id file and installs a fake closing, whose regime the report code
 * consults. Most year-shift tests skip the disk: they build a table in memory, let the visitor
 * walk it and compare the cells. The last test reaches the same conversions through the closing
 * hook.
 */
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "report/convert/rep_convert.h"
#include "report/convert/report_conversion_hook.h"
#include "report/ctrl/report_closing_link.h"
#include "report/model/rep_tabell.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"

namespace
{
class Conversions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.SetRegime(2);
        // The flag is reached through a free function and is no member of the fixture, so it is
        // cleared here and again in TearDown. Otherwise one test could pass a set flag on to the
        // next.
        SetDataTreeChanged(false);
        // The tests address these headings by position: 0 is Förvaltningsberättelse, 1
        // Tilläggsupplysningar and 2 Egen not. A new order here would break OpenSaved and the
        // tests that call GetHeading.
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"),
                            DefinitionText("\\MALLFIL", "\\K2TAMRELL",
                                           Heading("Förvaltningsberättelse", "Std", "x", "\\K2ALT") +
                                               Heading("Tilläggsupplysningar", "Std", "y", "\\K2ALT") +
                                               Heading("Egen not", "Std", "z", "\\K2ALT")));
        WriteFileAtomically(where.GetTemplateFilePath("ARKONVID.MAL"),
                            FileBytes("#ID \"S0100\" ? \" Förvaltningsberättelse \"|#ANNAT \"x\"|"));
    }
    void TearDown() override { SetDataTreeChanged(false); }

    // A saved report from the template, opened again; the note heading has
    // no id, the notes heading the id S0720.
    void OpenSaved(CReportCtrl& ctrl)
    {
        {
            // The inner block ends the maker's life before ctrl opens the file, so ctrl sees only
            // what was written to disk.
            CReportCtrl maker(&where);
            ASSERT_TRUE(maker.LoadTemplateAndCreateData());
            maker.ApplyTemplate();
            maker.GetDataDoc()->GetHeading(1)->m_docId = "S0720";
            maker.GetDataDoc()->GetHeading(2)->m_noteFlag = 1;
            maker.GetDataDoc()->GetHeading(0)->m_noteFlag = 1;
            // A flagged heading that already has an id keeps it, and the number counts: with E7
            // here, the flagged heading 2 without an id becomes E8.
            maker.GetDataDoc()->GetHeading(0)->m_docId = "E7";
            ASSERT_TRUE(maker.SaveDataFile(where.GetBinFilePath("ArDok.bin")));
        }
        ASSERT_TRUE(ctrl.OpenReportData());
    }

    CTestLocations where;
    // Members are built from the top down and destroyed in reverse, so each scoped installer must
    // follow the fake it points to. The fake then exists for as long as it is installed.
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
};

// Runs the same saved report through versions on either side of the limits. At 55 the id file
// still applies: the first heading's E7 becomes S0100, no E id is left, and the note heading gets
// E1. At 56 the file is skipped, E7 stays and the note heading gets E8. So the ids from the file
// must be in place before the notes are numbered.
TEST_F(Conversions, VersionThresholds)
{
    struct Case
    {
        int version;
        bool docIdFile;  // ids from ARKONVID.MAL
        bool noteIds;    // E-ids for note headings
        bool renamed;    // K2 note heading names
        const char* steps;
    };
    const Case cases[] = {
        {35, true, true, true, "a s v t k"},
        {36, true, true, true, "a s t k"},
        {46, true, true, true, "a s t"},
        {55, true, true, true, "s t"},
        {56, false, true, true, "s t"},
        {57, false, true, true, "t"},
        {68, false, false, true, "t"},
        {133, false, false, true, ""},
        {148, false, false, false, ""},
        {149, false, false, false, ""},
    };
    for (const Case& c : cases)
    {
        CReportCtrl ctrl(&where);
        OpenSaved(ctrl);
        std::string steps;
        auto record = [&](const char* name) {
            // The blank goes before each name but the first, so no call leaves an empty string and
            // a single call gives "t" without a stray blank. The result can then be compared
            // directly with the steps column.
            return [&steps, name](CReportCtrl&) { steps += steps.empty() ? name : std::string(" ") + name; };
        };
        // The letters fill the hooks by position, so the member order of CReportConversionSteps
        // decides which step a letter stands for. The recorded string shows the order of the calls
        // as well as which ones were made.
        CReportConversionSteps hooks{record("a"), record("s"), record("v"), record("t"), record("k")};
        ConvertReportAfterOpen(ctrl, c.version, true, 2016, 2015, hooks);
        CReportDoc* data = ctrl.GetDataDoc();
        // A failed ASSERT in OpenSaved returns from that helper only, not from this loop, so the
        // report is checked before it is used.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(steps, c.steps) << c.version;
        // The file names the heading with blanks around it; the name is trimmed.
        EXPECT_EQ(data->FindHeadingByName("Förvaltningsberättelse")->GetDocId(), c.docIdFile ? "S0100" : "E7")
            << c.version;
        // Numbered on from the highest own id (E7 unless the file replaced it).
        const char* noteId = !c.noteIds ? "" : c.docIdFile ? "E1" : "E8";
        EXPECT_EQ(data->FindHeadingByName("Egen not")->GetDocId(), noteId) << c.version;
        // The template has no heading called Noter, so finding one means that the conversion
        // renamed a heading.
        EXPECT_EQ(data->FindHeadingByName("Noter") != nullptr, c.renamed) << c.version;
    }
}

TEST_F(Conversions, NoteHeadingRenameIsSavedAndReadBack)
{
    CReportCtrl ctrl(&where);
    OpenSaved(ctrl);
    ConvertReportAfterOpen(ctrl, 147, true, 2016, 2015);
    CReportRub* notes = ctrl.GetDataDoc()->FindHeadingByName("Noter");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->GetEnglishText(), "Notes");
    // The conversion has saved the report itself, so nothing is left modified. The second
    // controller confirms this by finding the new name in the file.
    EXPECT_FALSE(ctrl.IsDataModified());
    CReportCtrl again(&where);
    ASSERT_TRUE(again.OpenReportData());
    EXPECT_NE(again.GetDataDoc()->FindHeadingByName("Noter"), nullptr);

    // A previous year that started in 2016 keeps the name.
    CReportCtrl other(&where);
    // OpenSaved writes the report file anew, so this part starts from the old heading name again
    // and not from the file converted above.
    OpenSaved(other);
    ConvertReportAfterOpen(other, 147, true, 2017, 2016);
    EXPECT_NE(other.GetDataDoc()->FindHeadingByName("Tilläggsupplysningar"), nullptr);
}

// The Swedish text field is given an English text, which the visitor replaces with the Swedish
// one. The heading's name is left alone, so lookups by name still work afterwards.
TEST_F(Conversions, Version148RepairsEnglishSwedishTexts)
{
    CReportCtrl ctrl(&where);
    OpenSaved(ctrl);
    CReportRub* heading = ctrl.GetDataDoc()->GetHeading(1);
    heading->m_docId = "S1000";
    heading->SetSwedishText("Notes to the Income Statement");
    CRepVisitorConvertYear2UpdateNamesVERSION148 visitor;
    visitor.VisitCtrl(ctrl);
    EXPECT_TRUE(visitor.m_changed);
    EXPECT_EQ(heading->GetSwedishText(), "Noter till resultaträkning");
    EXPECT_EQ(heading->GetName(), "Tilläggsupplysningar");
}

TEST_F(Conversions, SignatureTableGetsItsDateCellAndIsSaved)
{
    CReportCtrl ctrl(&where);
    OpenSaved(ctrl);
    CReportRub* heading = ctrl.GetDataDoc()->GetHeading(2);
    heading->m_docId = "UndertecknandeForetradareRevisionspateckningAbstract";
    CReportAlt* alt = heading->GetActiveAlt();
    auto table = std::make_unique<CRepTabell>(0);
    for (int i = 0; i < 4; ++i)
        table->AddColumn("", RepType::kText, 1000, "");
    table->AppendRow(std::make_unique<CRepTabellRad>(4));
    // This row has two cells where the table has four columns. The visitor must widen it to four
    // before the last cell can carry the date element.
    table->AppendRow(std::make_unique<CRepTabellRad>(2));
    table->GetRow(1)->GetCell(0)->elementName = "undertecknandearsredovisningort";
    alt->AddTable(std::move(table));
    // Tracking starts and the modified mark is cleared after the table is in place, so the
    // modified state checked at the end comes from the visitor and not from this setup.
    ctrl.GetDataDoc()->StartTracking();
    ctrl.GetDataDoc()->ClearTreeModified();
    CRepVisitorConvertUnderskrift20240731 visitor;
    visitor.VisitCtrl(ctrl);
    // The alternative from the template already holds one part, so the added table is at index 1.
    // It is fetched again through the heading, which keeps the check valid even if the visitor has
    // replaced objects.
    CRepTabell* converted = dynamic_cast<CRepTabell*>(heading->GetActiveAlt()->GetPart(1));
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->GetRow(1)->GetCellCount(), 4);
    EXPECT_EQ(converted->GetRow(1)->GetCell(3)->elementName, "UndertecknandeArsredovisningDatum");
    EXPECT_TRUE(ctrl.IsDataModified());
}

// The blank before the date goes too: "Styrelse 2021-12-31->" becomes "Styrelse". The visitor is
// called on a lone heading, without a controller or a report.
TEST_F(Conversions, SignatureAlternativeLosesItsDateSuffix)
{
    CReportRub heading("Underskrifter");
    heading.m_docId = "S1880";
    heading.SetActiveAlt(std::make_unique<CReportAlt>("Styrelse 2021-12-31->"));
    CRepVisitorConvertUnderskrift20211231 visitor;
    visitor.VisitRub(heading);
    EXPECT_EQ(heading.GetActiveAlt()->GetName(), "Styrelse");
}

// ---- Year shift ---------------------------------------------------------------

std::unique_ptr<CRepTabell> Table(const std::vector<std::string>& periods, const std::vector<std::vector<std::string>>& rows)
{
    // Column 0 holds the row's text and has no period; each entry of periods adds an amount column
    // after it. The first period is therefore column 1, and a row's texts start at column 0.
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", RepType::kText, 1000, "");
    for (const std::string& period : periods)
        table->AddColumn("", RepType::kAmount, 1000, period);
    for (const auto& texts : rows)
    {
        table->AddRow();
        const int j = table->GetRowCount() - 1;
        for (size_t i = 0; i < texts.size(); ++i)
            table->SetCellText(static_cast<int>(i), j, texts[i]);
    }
    return table;
}

class YearShift : public Conversions
{
protected:
    CArFieldMan fields;
};

// A typed amount moves and leaves its cell empty: 100 replaces 90. A formula stays for the new
// year while its value moves, so 150 replaces 5. A value of zero moves as an empty text, and an
// empty current cell also clears the older one, here the 7.
TEST_F(YearShift, ValuesMoveOneYearBack)
{
    fields.AddExtraField("Värde", "150");
    fields.AddExtraField("Noll", "0");
    auto table = Table({"Aktuellt", "Föregående"},
                       {{"Plain", "100", "90"}, {"Formel", "#Värde#", "5"}, {"Noll", "#Noll#", "5"}, {"Tom", "", "7"}});
    CRepVisitorConvertYear2 visitor(fields);
    visitor.VisitTabell(*table);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", "100"}, {"#Värde#", "150"}, {"#Noll#", ""}, {"", ""}};
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_EQ(table->GetCellText(1, j), expected[j].first) << j;
        EXPECT_EQ(table->GetCellText(2, j), expected[j].second) << j;
    }
}

// The multi-year overview's four years at the step into the next year:
// last year's amount, worked out from its formula, becomes the year before
// last, and the amounts typed for the earlier years move one year back, so
// the next report has them without typing; the oldest drops out. A year
// without an amount keeps its "-".
TEST_F(YearShift, TheOverviewsEarlierYearsMoveOneYearBack)
{
    fields.AddExtraField("Omsättning", "1200");
    fields.AddExtraField("Omsättning fg år", "1100");
    auto table = Table({"Aktuellt", "Föregående", "FFöregående", "FFFöregående"},
                       {{"Nettoomsättning", "#Omsättning#", "#Omsättning fg år#", "1 000", "900"},
                        {"Soliditet (%)", "#Omsättning#", "#Omsättning fg år#", "-", "-"}});
    // A formula in the Föregående column stays, unlike a typed amount there, and its value 1100
    // moves on to the third column. That column's old text must be read before it is overwritten:
    // 1 000 goes to the fourth column in the first row.
    CRepVisitorConvertYear2 visitor(fields);
    visitor.VisitTabell(*table);
    // Worked-out amounts are written as the cells print them, grouped with a
    // no-break space.
    const std::string lastYear = "1\u00A0100";
    const std::vector<std::vector<std::string>> expected = {
        {"#Omsättning#", "#Omsättning fg år#", lastYear, "1 000"},
        {"#Omsättning#", "#Omsättning fg år#", lastYear, "-"}};
    for (int j = 0; j < 2; ++j)
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(table->GetCellText(i, j), expected[j][i - 1]) << "row " << j << ", column " << i;
}

// With no older column to receive it, a typed amount is just cleared, while a formula stays for
// the new year.
TEST_F(YearShift, TablesWithoutAnOlderColumn)
{
    auto only = Table({"Aktuellt"}, {{"a", "100", ""}, {"b", "#Värde#"}});
    CRepVisitorConvertYear2 visitor(fields);
    visitor.VisitTabell(*only);
    EXPECT_EQ(only->GetCellText(1, 0), "");
    EXPECT_EQ(only->GetCellText(1, 1), "#Värde#");

    // Letter case of the period counts: this column is not the current year.
    auto lower = Table({"aktuellt", "Föregående"}, {{"a", "100", "90"}});
    visitor.VisitTabell(*lower);
    EXPECT_EQ(lower->GetCellText(1, 0), "100");

    // Here the period is set on the table and the columns have none. Only the cell with a number
    // is emptied: 12 goes, while the words beside it stay.
    auto period = Table({"", ""}, {{"Text", "12", "ord"}});
    period->SetPeriod("0");
    visitor.VisitTabell(*period);
    EXPECT_EQ(period->GetCellText(0, 0), "Text");
    EXPECT_EQ(period->GetCellText(1, 0), "");
    EXPECT_EQ(period->GetCellText(2, 0), "ord");
}

// The text after the slashes replaces the whole cell, without the blank that follows them. When
// nothing comes after them, the cell keeps its text, slashes included.
TEST_F(YearShift, TextAfterDoubleSlash)
{
    auto table = Table({""}, {{"Förra // Nästa", "kvar//"}});
    CRepVisitorConvertYear2::TakeTextAfterDoubleSlash(*table);
    EXPECT_EQ(table->GetCellText(0, 0), "Nästa");
    EXPECT_EQ(table->GetCellText(1, 0), "kvar//");
}

TEST_F(YearShift, RefusedCellsAreCountedAndReported)
{
    closing.SetRegime(2, true, 21);
    CReportCtrl ctrl(&where);
    ASSERT_TRUE(ctrl.LoadTemplateAndCreateData());
    auto table = Table({"Aktuellt", "Föregående"}, {{"a", "100", "90"}});
    // A text in an amount cell: a digital closing's cells refuse it.
    closing.SetRegime(2, false);
    table->SetCellText(1, 0, "ej tal");
    closing.SetRegime(2, true, 21);
    ctrl.GetDataDoc()->GetHeading(0)->GetActiveAlt()->AddTable(std::move(table));
    // The text has to go from the Aktuellt cell into the Föregående cell, which refuses it under
    // the digital regime. That is one refused cell, so the count is 1 and the user is told.
    EXPECT_EQ(ShiftReportYear(ctrl), 1);
    EXPECT_TRUE(boxes.Showed("kunde inte flyttas ett år bakåt"));
}

TEST_F(Conversions, ClosingHookRunsTheStepsByTheRecordFileVersion)
{
    CBokfData bokf;
    bokf.Environment().closingFolder = where.root + "/";
    bokf.m_framework = 2;
    bokf.m_yearStart[0].SetDate(2016, 1, 1);
    // The previous year must start before 2016 here, or the note heading would keep its old name.
    bokf.m_yearStart[1].SetDate(2015, 1, 1);
    WriteFileAtomically(where.GetTemplateFilePath("ardokk2from2016.mal"), ReadBytes(where.GetTemplateFilePath("ardokk2.mal")));
    {
        CReportCtrl maker(&where);
        ASSERT_TRUE(maker.LoadTemplateAndCreateData());
        maker.GetDataDoc()->GetHeading(1)->m_docId = "S0720";
        ASSERT_TRUE(maker.SaveDataFile(where.GetBinFilePath("ArDok.bin")));
    }
    CReportClosingLink link(bokf, where.root + "/mall/");
    ASSERT_TRUE(link.Attach());
    ASSERT_TRUE(link.Load(where.GetBinFilePath("ArDok.bin"), 147));
    CReportConversionHook hook(link);
    int steps = 0;
    // Steps gives access to the hook's own steps, so one can be replaced after the hook is built,
    // as long as it is done before ConvertAfterRead.
    hook.Steps().translateTexts = [&](CReportCtrl&) { ++steps; };
    EXPECT_TRUE(hook.ConvertAfterRead(147));
    EXPECT_EQ(steps, 0);
    EXPECT_NE(link.Ctrl().GetDataDoc()->FindHeadingByName("Noter"), nullptr);
    // The same loaded report is converted again as an older version. The step is skipped at 147
    // and runs once at 100, so its limit lies between the two.
    EXPECT_TRUE(hook.ConvertAfterRead(100));
    EXPECT_EQ(steps, 1);
}
} // namespace
