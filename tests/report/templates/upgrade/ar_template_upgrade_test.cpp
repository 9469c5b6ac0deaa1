// The move of an older digital K2 annual report to the newest template: the
// documents the old report used are chosen, its values and English texts
// written into the new report, and nothing changes unless the new report is
// complete. The old report is made from the shipped older template.

#include "report/templates/upgrade/ar_template_upgrade.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/visitor_get_data.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"

namespace
{
// Ends in a slash because file names are appended to it directly.
const std::string kShippedTemplates = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

// Searches depth first: a sub-heading is compared before the ones below it, and the first match
// wins. The heading passed in is not itself compared, so a caller that wants it included must
// check it first, as the overload for a whole document does. Gives null when nothing matches.
CReportRub* FindByDocId(const CReportRub& heading, const std::string& id)
{
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
    {
        CReportRub* sub = heading.GetSubHeading(i);
        if (sub->GetDocId() == id)
            return sub;
        if (CReportRub* below = FindByDocId(*sub, id))
            return below;
    }
    return nullptr;
}

CReportRub* FindByDocId(const CReportDoc& doc, const std::string& id)
{
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
    {
        CReportRub* heading = doc.GetHeading(i);
        if (heading->GetDocId() == id)
            return heading;
        if (CReportRub* below = FindByDocId(*heading, id))
            return below;
    }
    return nullptr;
}

// Gives the first table in the heading's active alternative, or null if the heading, an active
// alternative or a table is missing. Parts of alternatives that are not active are not looked at,
// so selecting another alternative can change the answer.
CRepTabell* TableOf(CReportDoc& doc, const std::string& id)
{
    CReportRub* heading = FindByDocId(doc, id);
    CReportAlt* alt = heading ? heading->GetActiveAlt() : nullptr;
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        if (auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(i)))
            return table;
    return nullptr;
}

// Works as TableOf does, but for the first text part; a table standing before it is passed over by
// the cast.
CRepText* TextOf(CReportDoc& doc, const std::string& id)
{
    CReportRub* heading = FindByDocId(doc, id);
    CReportAlt* alt = heading ? heading->GetActiveAlt() : nullptr;
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        if (auto* text = dynamic_cast<CRepText*>(alt->GetPart(i)))
            return text;
    return nullptr;
}

std::string Cell(CRepTabell* table, int row, int column)
{
    if (!table || !table->GetRow(row) || !table->GetRow(row)->GetCell(column))
        return "<none>";
    return table->GetRow(row)->GetCell(column)->text;
}

// Writes both languages at once: a call without the last argument also empties the cell's English
// text. The cell must already exist; if not, the test fails and nothing is written.
void SetCell(CRepTabell* table, int row, int column, const std::string& text, const std::string& english = "")
{
    ASSERT_TRUE(table && table->GetRow(row) && table->GetRow(row)->GetCell(column));
    table->GetRow(row)->GetCell(column)->text = text;
    table->GetRow(row)->GetCell(column)->english = english;
}

class ArTemplateUpgrade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.SetRegime(2, true, 20);
        // The tests work on copies, so one of them can delete a template without touching the
        // shipped file.
        for (const char* name : {"ardokk2digital.mal", "ardokk2digital21.mal", "ardokk3digital21.mal"})
            std::filesystem::copy_file(kShippedTemplates + name, where.GetTemplateFilePath(name));
        where.templateName = "ardokk2digital.mal";
        // The changed flag lives outside the fixture, so it is cleared before and after each test
        // to keep one test's result from reaching the next.
        SetDataTreeChanged(false);
    }
    void TearDown() override { SetDataTreeChanged(false); }

    // An old report with every document of the older template but the
    // parent-company note, filled in as a user would.
    void MakeOldReport()
    {
        // Must come first: the headings, tables and texts looked up below exist only once the
        // template has been loaded.
        ASSERT_TRUE(report.LoadTemplateAndCreateData());
        CReportDoc& old = *report.GetDataDoc();
        CReportRub* notes = old.FindHeadingByName("Noter");
        // With this note gone from the old report, the test of a finished upgrade can check that
        // the new report does not get its counterpart either.
        ASSERT_TRUE(notes && notes->RemoveSubHeading(FindByDocId(old, "NotUpplysningModerforetag")));

        CRepText* business = TextOf(old, "AllmantVerksamheten");
        ASSERT_TRUE(business);
        // Holds a line break and Swedish letters, which are expected to arrive unchanged in the
        // new report.
        business->SetSwedishText("Bolaget säljer cyklar.\r\nI Växjö.");
        business->SetEnglishText("The company sells bicycles.");
        TextOf(old, "Redovisningsprinciper")->SetSwedishText("Enligt K2.");

        CRepTabell* overview = TableOf(old, "Flerarsoversikt");
        // Columns 1 to 4 of the first row get 1000 to 1003, a different value in each, so a value
        // moved to the wrong year would show.
        for (int year = 0; year < 4; ++year)
            SetCell(overview, 0, 1 + year, std::to_string(1000 + year));
        SetCell(TableOf(old, "ForandringEgetKapitalAbstract"), 0, 1, "50 000");   // share capital, opening
        // Row and column are those of the old table; the new one is expected to hold this value in
        // column 3 of the same row.
        SetCell(TableOf(old, "ForandringEgetKapitalAbstract"), 2, 2, "20 000");   // contribution (old name)
        SetCell(TableOf(old, "ForandringEgetKapitalAbstract"), 3, 1, "-10 000");  // repayment (old name)
        SetCell(TableOf(old, "ForslagDispositionAbstract"), 0, 1, "30 000");      // dividend (old name)
        // A formula in place of an amount: unlike the dividend above it, it is not expected to be
        // carried over.
        SetCell(TableOf(old, "ForslagDispositionAbstract"), 1, 1, "#SUM#");

        CRepTabell* free = TableOf(old, "S1900");
        SetCell(free, 0, 0, "Miljö", "Environment");
        SetCell(free, 0, 1, "Inga tillstånd", "No permits");
        // The row has to be inserted before its cells are filled, since SetCell demands an
        // existing cell. The second row then tests that an added row follows along with its
        // English texts.
        free->InsertRow(1);
        SetCell(free, 1, 0, "Forskning", "Research");
        SetCell(free, 1, 1, "Ingen", "None");
        // Selects an alternative by name, so the upgrade has a choice to carry over as well as
        // values.
        ASSERT_TRUE(FindByDocId(old, "S1910")->SelectAlternativeByName("Väsentliga händelser"));
    }

    // The order of these members matters. The report takes a pointer to the locations and is built
    // after the closing has been installed; as members are destroyed in reverse, it also goes away
    // while both still exist.
    CTestLocations where;
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CReportCtrl report{&where};
};

TEST_F(ArTemplateUpgrade, TheNewReportHoldsTheUsedDocumentsWithTheOldValues)
{
    MakeOldReport();
    // Kept only to compare addresses: after a finished upgrade the report must hold another
    // document, so this pointer is not followed again.
    const CReportDoc* oldData = report.GetDataDoc();
    // Null for both row lists is accepted: the report is upgraded without any statement rows to
    // repair.
    ASSERT_EQ(UpgradeArTemplate(report, closing, nullptr, nullptr), EArUpgradeOutcome::kDone);
    EXPECT_EQ(closing.TemplateVersion().GetStoredVersion(), 21);
    CReportDoc* doc = report.GetDataDoc();
    ASSERT_TRUE(doc);
    EXPECT_NE(doc, oldData);

    // Chosen: the fixed documents (under their new ids) and those the old
    // report used; never the abridged turnover, nor the note it lacked.
    for (const char* id : {"_Forsattsblad", "FaststallelseintygAbstract", "ResultatrakningKostnadsslagsindeladAbstract",
                           "BalansrakningAbstract", "EgetKapitalSkulderAbstract",
                           "UndertecknandeForetradareRevisionspateckningAbstract", "Flerarsoversikt2",
                           "ForandringEgetKapital", "RedovisningsprinciperAbstract", "NotMedelantaletAnstallda",
                           "S1900", "S1910"})
        EXPECT_NE(FindByDocId(*doc, id), nullptr) << id;
    EXPECT_EQ(FindByDocId(*doc, "NotResultatrakningForkortadForm"), nullptr);
    EXPECT_EQ(FindByDocId(*doc, "UppgiftNarmasteModerforetagTuple"), nullptr);

    CRepText* business = TextOf(*doc, "AllmantVerksamheten");
    ASSERT_TRUE(business);
    EXPECT_EQ(business->GetSwedishText(), "Bolaget säljer cyklar.\r\nI Växjö.");
    EXPECT_EQ(business->GetEnglishText(), "The company sells bicycles.");
    ASSERT_TRUE(TextOf(*doc, "RedovisningsVarderingsprinciper"));
    // The text was entered under "Redovisningsprinciper" and is found under another id here, so
    // values must follow a document that has been renamed.
    EXPECT_EQ(TextOf(*doc, "RedovisningsVarderingsprinciper")->GetSwedishText(), "Enligt K2.");

    CRepTabell* overview = TableOf(*doc, "Flerarsoversikt2");
    for (int year = 0; year < 4; ++year)
        EXPECT_EQ(Cell(overview, 0, 1 + year), std::to_string(1000 + year));
    CRepTabell* equity = TableOf(*doc, "ForandringEgetKapital");
    EXPECT_EQ(Cell(equity, 0, 1), "50 000");
    // The contribution stays in retained earnings, behind the reserve fund's column.
    EXPECT_EQ(Cell(equity, 2, 3), "20 000");
    // Column 1 lies before the added column, so this amount keeps its place while the contribution
    // moves from column 2 to 3.
    EXPECT_EQ(Cell(equity, 3, 1), "-10 000");
    EXPECT_EQ(Cell(TableOf(*doc, "ForslagDispositionAbstract"), 0, 1), "30 000");
    // A sum typed in the old report gives way to the new template's own formula.
    EXPECT_EQ(Cell(TableOf(*doc, "ForslagDispositionAbstract"), 1, 1), "#Balanserat resultat#+#Årets resultat#");

    CRepTabell* free = TableOf(*doc, "S1900");
    ASSERT_TRUE(free);
    // Exactly two rows: the one filled in and the one inserted, with no empty row left over.
    ASSERT_EQ(free->GetRowCount(), 2);
    EXPECT_EQ(Cell(free, 1, 0), "Forskning");
    EXPECT_EQ(free->GetRow(1)->GetCell(1)->english, "None");
    EXPECT_EQ(FindByDocId(*doc, "S1910")->GetActiveAlt()->GetName(), "Väsentliga händelser");
    EXPECT_TRUE(IsDataTreeChanged());
}

// A failure leaves the old report, its version and the statement rows as
// they were.
TEST_F(ArTemplateUpgrade, NothingChangesWhenTheUpgradeCannotBeMade)
{
    CBrRrTreeNodePtrList rows;
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_kind = kNodeRoot;
    row->m_level = 0;
    // The lone carriage return is a marker. A successful upgrade turns it into CR LF, so finding
    // the text as it was shows that the rows were not touched.
    row->m_text = "Rad\rett";
    // The list owns the row from here on and the local pointer is empty, so the text is later read
    // through the list.
    rows.Append(std::move(row));

    // no report at all
    EXPECT_EQ(UpgradeArTemplate(report, closing, &rows, &rows), EArUpgradeOutcome::kNoReport);

    MakeOldReport();
    const CReportDoc* oldData = report.GetDataDoc();
    // Removed only after the old report has been made, so the old template loads as usual and just
    // the new one cannot be read.
    std::filesystem::remove(where.GetTemplateFilePath("ardokk2digital21.mal"));
    EXPECT_EQ(UpgradeArTemplate(report, closing, &rows, &rows), EArUpgradeOutcome::kTemplateUnreadable);
    // The same address as before means that the old document is still in place, not replaced by an
    // equal one.
    EXPECT_EQ(report.GetDataDoc(), oldData);
    EXPECT_EQ(closing.TemplateVersion().GetStoredVersion(), 20);
    EXPECT_EQ(rows.Row(0)->m_text, "Rad\rett");

    // The newer template is still missing here, yet the expected outcome is kNotDigital: a closing
    // that is not digital is reported ahead of an unreadable template.
    closing.SetRegime(2, false, 20);
    EXPECT_EQ(UpgradeArTemplate(report, closing, &rows, &rows), EArUpgradeOutcome::kNotDigital);
    EXPECT_EQ(report.GetDataDoc(), oldData);
}

// The counterpart of the failure test, with the same row text. Only the first list is given and
// the second is null, so each can be left out on its own. The seven characters of "Rad\rett"
// become eight, as a line feed is put in after the carriage return.
TEST_F(ArTemplateUpgrade, StatementRowsAreRepairedWhenTheUpgradeSucceeds)
{
    MakeOldReport();
    CBrRrTreeNodePtrList rows;
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_kind = kNodeRoot;
    row->m_level = 0;
    row->m_text = "Rad\rett";
    rows.Append(std::move(row));
    ASSERT_EQ(UpgradeArTemplate(report, closing, &rows, nullptr), EArUpgradeOutcome::kDone);
    EXPECT_EQ(rows.Row(0)->m_text, "Rad\r\nett");
}
} // namespace
