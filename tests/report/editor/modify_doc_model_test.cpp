/*
 * Checks the model behind the dialog that changes a report document or creates a new one. Load()
 * fills a form from the heading selected in the control, the test edits a copy of it, and
 * Confirm() either returns a refusal text with the id of the field to focus, or an empty string.
 * Confirm() alone does not touch the report: the heading is then changed or created by
 * ApplyHeadingEdit() and its parts are written by StoreDocParts(), in that order.
 */
#include "report/editor/modify_doc_model.h"

#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<CReportRub> Heading(const std::string& name, const std::string& docId)
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->m_docId = docId;
    return heading;
}

// Förvaltningsberättelse { Verksamheten { Detalj } }, Noter (S1000), Underskrifter.
std::unique_ptr<CReportDoc> Report()
{
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    auto fb = Heading("Förvaltningsberättelse", "S1100");
    auto verksamhet = Heading("Verksamheten", "S1101");
    auto alt = std::make_unique<CReportAlt>("Standard");
    alt->AddText(std::make_unique<CRepText>());
    auto table = std::make_unique<CRepTabell>(1);
    table->AddColumn("Post", 63040, 6000, "");
    table->AddColumn("Belopp", 63043, 4000, "Aktuellt");
    // The text is added before the table, which is why the loaded form has textBefore and table
    // set but not textAfter.
    alt->AddTable(std::move(table));
    verksamhet->SetActiveAlt(std::move(alt));
    verksamhet->AddSubHeading(Heading("Detalj", "S1102"));
    fb->AddSubHeading(std::move(verksamhet));
    doc->AppendHeading(std::move(fb));
    doc->AppendHeading(Heading("Noter", "S1000"));
    doc->AppendHeading(Heading("Underskrifter", "s1880Stem"));
    doc->MarkAsData();
    doc->StartTracking();
    return doc;
}

// Finds a heading's node by its name; the first match wins, and -1 means there is none. The names
// in Report() are distinct, so each lookup has one answer.
int NodeOf(const CArCtrl& ctrl, const std::string& name)
{
    for (int i = 0; i < ctrl.GetNodeCount(); ++i)
    {
        if (ctrl.GetNode(i)->heading->GetName() == name)
            return i;
    }
    return -1;
}

std::vector<std::string> PlaceNames(const CModifyDocModel& model)
{
    std::vector<std::string> names;
    for (const CArPlaceEntry& entry : model.GetPlaces())
        names.push_back(entry.text);
    return names;
}

// Puts a report, the control, the heading manager and the model together the way the dialog needs
// them, with the loaded form ready for the tests to copy.
struct CFixture
{
    explicit CFixture(const std::string& selected, bool create, bool note = false)
        : doc(Report()), model((ctrl.Attach(doc.get()), ctrl), manager, create, note)
    {
        // The heading has to be selected before the manager is prepared from the control, and the
        // source set before Load() reads them.
        ctrl.SelectNode(selected.empty() ? -1 : NodeOf(ctrl, selected));
        ctrl.PrepareHeadingManager(manager);
        manager.SetSource(create);
        form = model.Load();
    }
    std::unique_ptr<CReportDoc> doc;
    CArCtrl ctrl;
    CArRubMan manager;
    CModifyDocModel model;
    CModifyDocForm form;
};
} // namespace

TEST(ModifyDocModel, ChangingOffersPlacesOutsideItsOwnBranch)
{
    CFixture f("Verksamheten", false);
    EXPECT_EQ(f.form.headingText, "Verksamheten");
    EXPECT_TRUE(f.form.textBefore);
    EXPECT_TRUE(f.form.table);
    EXPECT_FALSE(f.form.textAfter);
    EXPECT_TRUE(f.form.headingLine);
    ASSERT_EQ(f.form.columns.size(), 2u);
    EXPECT_FALSE(f.model.PrintSettingsApply()); // a sub-document
    // Verksamheten and its child Detalj are left out, since a heading cannot be placed under
    // itself or its own descendants. The first entry is the document itself, so place 2 is Noter.
    EXPECT_EQ(PlaceNames(f.model), (std::vector<std::string>{"Årsredovisning", "Förvaltningsberättelse", "Noter",
                                                              "Underskrifter"}));
    // The entry is used as an index right after, and -1 stands for no place chosen.
    ASSERT_GE(f.form.placeEntry, 0);
    EXPECT_EQ(f.model.GetPlaces()[f.form.placeEntry].text, "Förvaltningsberättelse");

    // Under Noter, without a table; the parts buffer is marked changed.
    CModifyDocForm form = f.form;
    form.placeEntry = 2;
    form.table = false;
    int focus = 0;
    EXPECT_EQ(f.model.Confirm(form, focus), "");
    EXPECT_TRUE(f.ctrl.GetDocParts().changed);
    EXPECT_FALSE(f.ctrl.GetDocParts().wantedTable);
    // The move takes the heading out of Förvaltningsberättelse and puts it under Noter, the second
    // top-level heading. Of its two parts only the text is left after storing, because the table
    // was deselected.
    CReportRub* moved = f.ctrl.ApplyHeadingEdit(f.manager);
    ASSERT_NE(moved, nullptr);
    f.ctrl.StoreDocParts();
    EXPECT_EQ(f.doc->GetHeading(1)->GetSubHeading(0), moved);
    EXPECT_EQ(f.doc->GetHeading(0)->GetSubHeadingCount(), 0);
    EXPECT_EQ(moved->GetSubHeadingCount(), 1); // its sub-heading goes with it
    EXPECT_EQ(moved->PeekActiveAlt()->GetPartCount(), 1);
}

TEST(ModifyDocModel, ConfirmRefusals)
{
    CFixture f("Verksamheten", false);
    int focus = 0;
    CModifyDocForm form = f.form;
    // Each refusal starts again from the loaded form, so one error is tested at a time.
    form.placeEntry = -1;
    EXPECT_EQ(f.model.Confirm(form, focus), "Du måste ange var dokumentet ska ligga.");
    EXPECT_EQ(focus, CModifyDocModel::kIdPlace);

    form = f.form;
    // A heading text of nothing but spaces counts as missing.
    form.headingText = "  ";
    EXPECT_EQ(f.model.Confirm(form, focus), "Du måste ange en ledtext som är unik under kopplat dokument.");
    EXPECT_EQ(focus, CModifyDocModel::kIdHeadingText);

    form = f.form;
    // The last value of each column is its width: 60 + 60 = 120, over the limit of 100.
    form.columns = {{"A", "", 63040, 60}, {"B", "", 63043, 60}};
    EXPECT_EQ(f.model.Confirm(form, focus), "Summan av kolumnbredderna (120) får inte vara större än 100.");
    EXPECT_EQ(focus, CModifyDocModel::kIdColumns);

    // Nothing differs: the parts stay as they are.
    EXPECT_EQ(f.model.Confirm(f.form, focus), "");
    // This also shows that the three refused attempts above left no mark on the parts buffer.
    EXPECT_FALSE(f.ctrl.GetDocParts().changed);
}

TEST(ModifyDocModel, TopLevelPrintSettingsAndNewNotesUnderTheNotes)
{
    CFixture top("Underskrifter", false);
    EXPECT_TRUE(top.model.PrintSettingsApply());
    CModifyDocForm form = top.form;
    // These two print settings are written to the heading itself, as 1 in its integer flags.
    form.pageHeader = true;
    form.newPage = true;
    int focus = 0;
    ASSERT_EQ(top.model.Confirm(form, focus), "");
    CReportRub* heading = top.ctrl.ApplyHeadingEdit(top.manager);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->m_showPageHeader, 1);
    EXPECT_EQ(heading->m_pageBreak, 1);

    // A new own note goes under the notes heading by default, as a new
    // document with its own alternative and the chosen parts.
    CFixture note("Verksamheten", true, true);
    EXPECT_EQ(note.form.headingText, "Ny Rubrik");
    // Six places are the document and its five headings. Nothing is excluded, as a new heading has
    // no branch of its own yet.
    EXPECT_EQ(PlaceNames(note.model).size(), 6u); // creating: every node is offered
    ASSERT_GE(note.form.placeEntry, 0);
    EXPECT_EQ(note.model.GetPlaces()[note.form.placeEntry].text, "Noter");
    form = note.form;
    form.headingText = "Not Ställda säkerheter";
    form.textBefore = true;
    ASSERT_EQ(note.model.Confirm(form, focus), "");
    CReportRub* created = note.ctrl.ApplyHeadingEdit(note.manager);
    ASSERT_NE(created, nullptr);
    note.ctrl.StoreDocParts();
    // Noter had no sub-headings, so the new note is its first. Only textBefore was set, which
    // gives a single part, and the report assigns it the id E1.
    EXPECT_EQ(note.doc->GetHeading(1)->GetSubHeading(0), created);
    EXPECT_EQ(created->GetSwedishText(), "Not Ställda säkerheter");
    EXPECT_EQ(created->PeekActiveAlt()->GetName(), "Eget dokument");
    EXPECT_EQ(created->PeekActiveAlt()->GetPartCount(), 1);
    EXPECT_EQ(created->GetDocId(), "E1");
}

TEST(ModifyDocModel, ChangePermission)
{
    CFixture signatures("Underskrifter", false);
    std::string notice;
    // The signatures document refuses a new heading text but still allows the page break setting,
    // so permission depends on the field and not only on the document.
    EXPECT_EQ(signatures.model.ChangeRefusal(CModifyDocModel::kIdHeadingText, false, notice),
              "Ändringar i denna dialog får inte göras för detta dokument.");
    EXPECT_EQ(signatures.model.ChangeRefusal(CModifyDocModel::kIdNewPage, false, notice), "");
    EXPECT_EQ(notice, "");
    CFixture plain("Noter", false);
    EXPECT_EQ(plain.model.ChangeRefusal(CModifyDocModel::kIdHeadingText, false, notice), "");
    EXPECT_EQ(plain.model.ChangeRefusal(CModifyDocModel::kIdHeadingText, true, notice),
              "Ändringar i denna dialog får inte göras när digital inlämning är vald.");
    // With digital filing the page break may still be changed, but a notice is returned beside the
    // empty refusal. Callers have to look at both.
    EXPECT_EQ(plain.model.ChangeRefusal(CModifyDocModel::kIdNewPage, true, notice), "");
    EXPECT_EQ(notice.substr(0, 13), "Sidbrytningen");

    // The column count is held within 1 to 10: 15 becomes 10, while 0 and -3 become 1.
    EXPECT_EQ(CModifyDocModel::ClampColumnCount(15), 10);
    EXPECT_EQ(CModifyDocModel::ClampColumnCount(0), 1);
    EXPECT_EQ(CModifyDocModel::ClampColumnCount(-3), 1);
    EXPECT_EQ(CModifyDocModel::ClampColumnCount(4), 4);
}
