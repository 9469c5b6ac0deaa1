#include "report/editor/ar_ctrl.h"

#include "report/ctrl/ar_rub_man.h"
#include "report/ctrl/rep_diff_doc.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<CReportAlt> Alt(const std::string& name, const std::string& partKinds, int regime = -1)
{
    auto alt = std::make_unique<CReportAlt>(name);
    alt->m_regimeMarker = regime;
    for (char kind : partKinds)
    {
        if (kind == 'x')
        {
            auto text = std::make_unique<CRepText>();
            text->SetSwedishText(name + " text " + std::to_string(alt->GetPartCount()));
            alt->AddText(std::move(text));
        }
        else
        {
            auto table = std::make_unique<CRepTabell>(0);
            // Widths in hundredths of a per cent, as the report stores them.
            table->AddColumn("Post", 63040, 6000, "");
            table->InsertColumn(-1, "Belopp", 63043, 4000, "Aktuellt");
            table->AddRow();
            table->SetCellText(0, 0, name + " cell");
            alt->AddTable(std::move(table));
        }
    }
    return alt;
}

std::unique_ptr<CReportRub> Heading(const std::string& name, const std::string& docId = "")
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->m_docId = docId;
    return heading;
}

// Report: Förvaltningsberättelse { Verksamheten, Flerårsöversikt }, Noter, Egen text (E3).
std::unique_ptr<CReportDoc> Report()
{
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    auto fb = Heading("Förvaltningsberättelse", "S1000");
    auto verksamhet = Heading("Verksamheten", "S1001");
    verksamhet->AddAlternative(Alt("Standard", "x"));
    verksamhet->AddAlternative(Alt("Med tabell", "xt"));
    verksamhet->AddAlternative(Alt("Bara tabell", "t"));
    fb->AddSubHeading(std::move(verksamhet));
    fb->AddSubHeading(Heading("Flerårsöversikt", "S1002"));
    doc->AppendHeading(std::move(fb));
    doc->AppendHeading(Heading("Noter", "S3000"));
    auto own = Heading("Egen text", "E3");
    own->SetActiveAlt(Alt("Eget dokument", "x"));
    doc->AppendHeading(std::move(own));
    doc->MarkAsData();
    doc->StartTracking();
    return doc;
}

int NodeOf(const CArCtrl& ctrl, const std::string& name)
{
    for (int i = 0; i < ctrl.GetNodeCount(); ++i)
    {
        if (ctrl.GetNode(i)->heading->GetName() == name)
            return i;
    }
    return -1;
}

std::vector<std::string> Names(const CReportDoc& doc)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
        names.push_back(doc.GetHeading(i)->GetName());
    return names;
}
} // namespace

TEST(ArCtrlAlternatives, TemplateEntriesThenTheOwnOne)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ASSERT_TRUE(ctrl.SelectNode(NodeOf(ctrl, "Verksamheten")));
    CReportRub* heading = ctrl.GetSelectedHeading();
    // No own alternative yet: three entries, the default one shown read-only.
    EXPECT_EQ(ctrl.GetAlternativeEntryCount(), 3);
    EXPECT_EQ(ctrl.GetCurrentAlt(), heading->GetAlternative(0));
    EXPECT_FALSE(ctrl.IsCurrentAltOwn());

    ctrl.SelectAlternative(1, true);
    EXPECT_EQ(ctrl.GetPartKind(0), 1);
    EXPECT_EQ(ctrl.GetPartKind(1), 0);
    EXPECT_EQ(ctrl.GetPartKind(2), -1);
    // Writing into a template alternative first copies it to be the heading's own.
    ASSERT_TRUE(ctrl.SetPartText(0, "Bolaget driver handel.", true));
    ASSERT_TRUE(heading->HasActiveAlt());
    EXPECT_EQ(ctrl.GetCurrentAlt(), heading->PeekActiveAlt());
    EXPECT_EQ(heading->PeekActiveAlt()->GetName(), "Med tabell");
    EXPECT_EQ(ctrl.GetPartText(0, true), "Bolaget driver handel.");
    EXPECT_EQ(static_cast<const CRepText*>(heading->GetAlternative(1)->GetPart(0))->GetSwedishText(),
              "Med tabell text 0");
    EXPECT_TRUE(ctrl.IsCurrentAltModified());

    // Four entries now; the fourth is the own alternative.
    EXPECT_EQ(ctrl.GetAlternativeEntryCount(), 4);
    EXPECT_EQ(ctrl.GetOwnEntryIndex(), 3);
    ctrl.SelectAlternative(0, false);
    EXPECT_EQ(ctrl.GetCurrentAlt(), heading->GetAlternative(0));
    ctrl.SelectAlternative(3, false);
    EXPECT_EQ(ctrl.GetCurrentAlt(), heading->PeekActiveAlt());
    ctrl.SelectAlternative(7, false);
    EXPECT_EQ(ctrl.GetCurrentAlt(), nullptr);
    // Selecting the heading again shows its own alternative.
    ctrl.SelectNode(NodeOf(ctrl, "Verksamheten"), true);
    EXPECT_EQ(ctrl.GetCurrentAlt(), heading->PeekActiveAlt());

    // Without template alternatives the own entry is the first one.
    ctrl.SelectNode(NodeOf(ctrl, "Egen text"));
    EXPECT_EQ(ctrl.GetAlternativeEntryCount(), 1);
    EXPECT_EQ(ctrl.GetOwnEntryIndex(), 0);
    ctrl.SelectAlternative(5, false);
    EXPECT_NE(ctrl.GetCurrentAlt(), nullptr);
    EXPECT_TRUE(ctrl.IsCurrentAltOwn());

    // The root selects nothing; queries answer empty.
    ctrl.SelectNode(-1);
    EXPECT_EQ(ctrl.GetCurrentAlt(), nullptr);
    EXPECT_EQ(ctrl.GetAlternativeEntryCount(), 0);
    EXPECT_FALSE(ctrl.SetPartText(0, "x", true));
    EXPECT_EQ(ctrl.GetSelectedLevel(), -1);
}

TEST(ArCtrlAlternatives, TableEditsGoToTheOwnCopy)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ctrl.SelectNode(NodeOf(ctrl, "Verksamheten"));
    ctrl.SelectAlternative(2, true);
    CReportRub* heading = ctrl.GetSelectedHeading();
    EXPECT_EQ(ctrl.GetCellText(0, 0, 0, true), "Bara tabell cell");
    EXPECT_FALSE(ctrl.SetCellText(0, 5, 0, "x", true)); // no such row: nothing copied
    EXPECT_FALSE(heading->HasActiveAlt());
    ASSERT_TRUE(ctrl.AppendTableRow(0));
    ASSERT_TRUE(heading->HasActiveAlt());
    EXPECT_EQ(ctrl.GetTablePart(0)->GetRowCount(), 2);
    EXPECT_EQ(ctrl.GetTablePart(0)->GetRow(1)->GetCellCount(), 2);
    EXPECT_EQ(heading->GetAlternative(2)->GetPart(0)->IsTable(), true);
    EXPECT_EQ(static_cast<CRepTabell*>(heading->GetAlternative(2)->GetPart(0))->GetRowCount(), 1);
    EXPECT_TRUE(ctrl.SetCellText(0, 1, 1, "1 000", true));
    EXPECT_EQ(ctrl.GetCellText(0, 1, 1, true), "1 000");
    EXPECT_TRUE(ctrl.SetColumnWidth(0, 0, 7000));
    EXPECT_EQ(ctrl.GetColumnWidthSum(0), 11000);
    EXPECT_TRUE(ctrl.DeleteTableRow(0, 0));
    EXPECT_EQ(ctrl.GetCellText(0, 0, 1, true), "1 000");
}

TEST(ArCtrlParts, StoringRecomposesTheAlternative)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ctrl.SelectNode(NodeOf(ctrl, "Verksamheten"));
    ctrl.SelectAlternative(1, true); // text, table

    const CArPartsBuffer& loaded = ctrl.LoadDocParts(nullptr, false);
    EXPECT_TRUE(loaded.presentTextBefore);
    EXPECT_TRUE(loaded.presentTable);
    EXPECT_FALSE(loaded.presentTextAfter);
    ASSERT_EQ(loaded.columns.size(), 2u);
    EXPECT_EQ(loaded.columns[1], (CArPartColumn{"Belopp", "Aktuellt", 63043, 40}));

    // Text then table becomes table then text: the text before goes, an
    // empty one comes after; the table gets a third column and the line.
    CArPartsBuffer& parts = ctrl.GetDocParts();
    parts.wantedTextBefore = false;
    parts.wantedTable = true;
    parts.wantedTextAfter = true;
    parts.wantedHeadingLine = true;
    parts.columns[0].heading = "Post";
    parts.columns.push_back({"Föregående år", "Föregående", 63043, 20});
    parts.changed = true;
    ctrl.StoreDocParts();
    CReportRub* heading = ctrl.GetSelectedHeading();
    ASSERT_TRUE(heading->HasActiveAlt());
    const CReportAlt* alt = ctrl.GetCurrentAlt();
    ASSERT_EQ(alt, heading->PeekActiveAlt());
    ASSERT_EQ(alt->GetPartCount(), 2);
    ASSERT_TRUE(alt->IsTableAt(0));
    ASSERT_TRUE(alt->IsTextAt(1));
    EXPECT_EQ(ctrl.GetPartText(1, true), "");
    const CRepTabell* table = ctrl.GetTablePart(0);
    EXPECT_EQ(table->GetColumnCount(), 3);
    EXPECT_EQ(table->GetColumnHeading(2, true), "Föregående år");
    EXPECT_EQ(table->GetColumnPeriod(2), "Föregående");
    EXPECT_EQ(table->GetColumnWidth(2), 2000);
    EXPECT_EQ(table->GetRow(0)->GetCellCount(), 3);
    EXPECT_EQ(table->GetCellText(0, 0), "Med tabell cell");
    EXPECT_EQ(table->GetLines(), 1);
    // The template alternative is untouched.
    EXPECT_EQ(heading->GetAlternative(1)->GetPartCount(), 2);
    EXPECT_TRUE(heading->GetAlternative(1)->IsTextAt(0));

    // Without the changed mark nothing is stored.
    ctrl.LoadDocParts(nullptr, false);
    ctrl.GetDocParts().wantedTable = false;
    ctrl.StoreDocParts();
    EXPECT_EQ(ctrl.GetPartCount(), 2);
}

TEST(ArCtrlParts, ColumnsTakenOffOrAddedChangeTheCellsOfEveryRow)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ctrl.SelectNode(NodeOf(ctrl, "Verksamheten"));
    ctrl.SelectAlternative(2, true); // table only: Post, Belopp
    ctrl.LoadDocParts(nullptr, false);
    CArPartsBuffer& parts = ctrl.GetDocParts();
    ASSERT_EQ(parts.columns.size(), 2u);
    parts.wantedTable = true;
    parts.columns.pop_back();
    parts.changed = true;
    ctrl.StoreDocParts();
    CRepTabell* table = ctrl.GetTablePart(0);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 1);
    ASSERT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(table->GetRow(0)->GetCellCount(), 1);
    EXPECT_EQ(table->GetCellText(0, 0), "Bara tabell cell");

    // A column added back gets an empty cell in the row; the text stays.
    table->AddRow();
    ctrl.LoadDocParts(nullptr, false);
    ctrl.GetDocParts().wantedTable = true;
    ctrl.GetDocParts().columns.push_back({"Föregående år", "Föregående", 63043, 30});
    ctrl.GetDocParts().changed = true;
    ctrl.StoreDocParts();
    table = ctrl.GetTablePart(0);
    ASSERT_EQ(table->GetColumnCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(table->GetRow(row)->GetCellCount(), 2) << row;
    EXPECT_EQ(table->GetCellText(0, 0), "Bara tabell cell");
    EXPECT_EQ(table->GetCellText(1, 0), "");
}

TEST(ArCtrlParts, NewTableTakesTheChosenHeadingLineAndExtraPartsStay)
{
    auto doc = Report();
    CReportRub* own = doc->FindHeadingByName("Egen text");
    // Text, text, text: a third text only a template could bring.
    own->SetActiveAlt(Alt("Eget dokument", "xxx"));
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ctrl.SelectNode(NodeOf(ctrl, "Egen text"));
    const CArPartsBuffer& loaded = ctrl.LoadDocParts(nullptr, false);
    EXPECT_TRUE(loaded.presentTextBefore);
    EXPECT_FALSE(loaded.presentTable);
    EXPECT_TRUE(loaded.presentTextAfter);

    CArPartsBuffer& parts = ctrl.GetDocParts();
    parts.wantedTextBefore = true;
    parts.wantedTable = true;
    parts.wantedTextAfter = true;
    parts.wantedHeadingLine = true;
    parts.columns = {{"Post", "", 63040, 70}, {"Belopp", "Aktuellt", 63043, 30}};
    parts.changed = true;
    ctrl.StoreDocParts();
    ASSERT_EQ(ctrl.GetPartCount(), 4);
    EXPECT_EQ(ctrl.GetPartText(0, true), "Eget dokument text 0");
    ASSERT_NE(ctrl.GetTablePart(1), nullptr);
    EXPECT_EQ(ctrl.GetTablePart(1)->GetLines(), 1);
    EXPECT_EQ(ctrl.GetTablePart(1)->GetColumnWidth(0), 7000);
    EXPECT_EQ(ctrl.GetPartText(2, true), "Eget dokument text 1");
    EXPECT_EQ(ctrl.GetPartText(3, true), "Eget dokument text 2");

    // The reset-only load leaves an empty buffer.
    const CArPartsBuffer& reset = ctrl.LoadDocParts(nullptr, true);
    EXPECT_FALSE(reset.presentTextBefore);
    EXPECT_TRUE(reset.columns.empty());
}

TEST(ArCtrlStructure, NewOwnDocumentGetsTheNextOwnIdAndItsAlternative)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ctrl.SelectNode(-1);
    CArRubMan manager;
    ctrl.PrepareHeadingManager(manager);
    manager.SetSource(true);
    manager.SetTargetParent(0); // the report itself
    // (the name check at the top needs the report controller; the dialog makes it)
    manager.GetWorkingHeading().SetName("Miljöpåverkan");
    CReportRub* created = ctrl.ApplyHeadingEdit(manager);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Names(*doc), (std::vector<std::string>{"Förvaltningsberättelse", "Noter", "Egen text", "Miljöpåverkan"}));
    EXPECT_EQ(created->GetDocId(), "E4"); // one above E3
    EXPECT_EQ(created->GetLevel(), 1);
    EXPECT_EQ(created->GetSwedishText(), "Miljöpåverkan");
    ASSERT_TRUE(created->HasActiveAlt());
    EXPECT_EQ(created->PeekActiveAlt()->GetName(), "Eget dokument");
    EXPECT_EQ(created->GetDataFlag(), 1);
    EXPECT_EQ(ctrl.GetSelectedHeading(), created);

    // In a report without own documents the first one is E1; in K2 its
    // alternative is a K2 one. It goes under the chosen parent.
    auto plain = std::make_unique<CReportDoc>("Årsredovisning");
    plain->AppendHeading(Heading("Noter", "S3000"));
    plain->MarkAsData();
    CNeutralReportClosing closing;
    CScopedReportClosing scope(&closing);
    closing.m_version.SetRegime(2);
    CArCtrl second;
    second.Attach(plain.get());
    CArRubMan secondManager;
    second.PrepareHeadingManager(secondManager);
    secondManager.SetSource(true);
    secondManager.SetTargetParent(1); // "Noter"
    ASSERT_TRUE(secondManager.SetName("Not Egen"));
    CReportRub* note = second.ApplyHeadingEdit(secondManager);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetDocId(), "E1");
    EXPECT_EQ(plain->GetHeading(0)->GetSubHeading(0), note);
    EXPECT_EQ(note->PeekActiveAlt()->m_regimeMarker, 2);
}

TEST(ArCtrlStructure, MovingAHeadingToAnotherParent)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ctrl.SelectNode(NodeOf(ctrl, "Flerårsöversikt"));
    CArRubMan manager;
    ctrl.PrepareHeadingManager(manager);
    manager.SetSource(false);
    ASSERT_TRUE(manager.CanMoveTo(0));
    manager.SetTargetParent(0);
    CReportRub* moved = ctrl.ApplyHeadingEdit(manager);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetName(), "Flerårsöversikt");
    EXPECT_EQ(doc->GetHeading(0)->GetSubHeadingCount(), 1);
    EXPECT_EQ(Names(*doc).back(), "Flerårsöversikt");
    EXPECT_EQ(ctrl.GetSelectedHeading(), moved);
    EXPECT_EQ(ctrl.GetSelectedLevel(), 1);
}

TEST(ArCtrlStructure, DeleteAndMove)
{
    auto doc = Report();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    // Moving the first sub-heading up or the last one down changes nothing.
    ctrl.SelectNode(NodeOf(ctrl, "Verksamheten"));
    ctrl.MoveDocumentUp();
    EXPECT_EQ(doc->GetHeading(0)->GetSubHeading(0)->GetName(), "Verksamheten");
    ctrl.MoveDocumentDown();
    EXPECT_EQ(doc->GetHeading(0)->GetSubHeading(0)->GetName(), "Flerårsöversikt");
    EXPECT_EQ(ctrl.GetSelectedHeading()->GetName(), "Verksamheten");
    ctrl.MoveDocumentDown();
    EXPECT_EQ(doc->GetHeading(0)->GetSubHeading(1)->GetName(), "Verksamheten");
    ctrl.SelectNode(NodeOf(ctrl, "Noter"));
    ctrl.MoveDocumentUp();
    EXPECT_EQ(Names(*doc), (std::vector<std::string>{"Noter", "Förvaltningsberättelse", "Egen text"}));

    // Deleting a document selects the node that takes its place; deleting
    // the last one selects the new last node.
    ctrl.SelectNode(NodeOf(ctrl, "Förvaltningsberättelse"));
    const int at = ctrl.GetSelectedNode();
    EXPECT_EQ(ctrl.DeleteCurrentDocument(), at);
    EXPECT_EQ(ctrl.GetSelectedHeading()->GetName(), "Egen text");
    EXPECT_EQ(Names(*doc), (std::vector<std::string>{"Noter", "Egen text"}));
    EXPECT_EQ(ctrl.DeleteCurrentDocument(), 0);
    EXPECT_EQ(ctrl.GetSelectedHeading()->GetName(), "Noter");
    EXPECT_EQ(ctrl.GetCurrentAlt(), nullptr);
    EXPECT_EQ(ctrl.DeleteCurrentDocument(), -1);
    EXPECT_EQ(doc->GetHeadingCount(), 0);
}

TEST(ArSTree, RegimeFilterAndMarking)
{
    // Template: A { B { C (K2) }, D (K3) }, E (all alternatives K3-only).
    CReportRub a("A"), b("B"), c("C"), d("D"), e("E");
    c.AddAlternative(Alt("K2", "x", 2));
    d.AddAlternative(Alt("K3", "x", 3));
    auto k3only = Alt("Bara K3", "x", 3);
    k3only->m_k3Only = 1;
    e.AddAlternative(std::move(k3only));
    CRepDiffDoc comparison;
    CRepDiffRub* na = comparison.AddItem();
    na->m_heading = &a;
    CRepDiffRub* nb = na->AddChild();
    nb->m_heading = &b;
    nb->m_parent = na;
    CRepDiffRub* nc = nb->AddChild();
    nc->m_heading = &c;
    nc->m_parent = nb;
    CRepDiffRub* nd = na->AddChild();
    nd->m_heading = &d;
    nd->m_parent = na;
    CRepDiffRub* ne = comparison.AddItem();
    ne->m_heading = &e;

    const struct
    {
        int regime;
        std::vector<std::string> names;
        std::vector<int> levels;
    } cases[] = {
        {2, {"A", "B", "C"}, {1, 2, 3}},
        {3, {"A", "D", "E"}, {1, 2, 1}},
        {0, {"A", "B", "C", "D"}, {1, 2, 3, 2}},
    };
    CArSTree tree;
    for (const auto& c2 : cases)
    {
        tree.Build(comparison, c2.regime);
        std::vector<std::string> names;
        std::vector<int> levels;
        for (int i = 0; i < tree.GetCount(); ++i)
        {
            names.push_back(tree.GetName(i));
            levels.push_back(tree.GetLevel(i));
        }
        EXPECT_EQ(names, c2.names) << c2.regime;
        EXPECT_EQ(levels, c2.levels) << c2.regime;
        EXPECT_TRUE(tree.HasItems());
        EXPECT_FALSE(tree.HasChoice());
    }

    tree.Build(comparison, 2);
    ASSERT_TRUE(tree.CheckItemAndParents(1)); // B
    EXPECT_TRUE(tree.HasChoice());
    EXPECT_TRUE(tree.IsChosen(0));
    EXPECT_TRUE(tree.IsChosen(1));
    EXPECT_FALSE(tree.IsChosen(2));
    EXPECT_FALSE(tree.CheckItemAndParents(3));

    na->m_chosen = nb->m_chosen = 0;
    tree.CheckParents(2);
    EXPECT_TRUE(tree.IsChosen(0));
    EXPECT_TRUE(tree.IsChosen(1));
    EXPECT_FALSE(tree.IsChosen(2));

    na->m_chosen = nb->m_chosen = 0;
    tree.CheckItemAndSubItems(0);
    EXPECT_TRUE(tree.IsChosen(2));
    EXPECT_EQ(nd->m_chosen, 1); // below, even where the regime hides it
}

// The heading's table-empty flag follows the first table of the current
// alternative: only cell texts count, column headings do not.
TEST(ArCtrlAlternatives, TableEmptyFlagLooksAtTheCellsOfTheFirstTable)
{
    // Each table: rows of cell texts (two columns titled "Post" and "Belopp").
    using Table = std::vector<std::vector<std::string>>;
    auto alternative = [](const std::string& name, const std::vector<Table>& tables, bool leadingText) {
        auto alt = std::make_unique<CReportAlt>(name);
        if (leadingText)
        {
            auto text = std::make_unique<CRepText>();
            text->SetSwedishText("Inledning");
            alt->AddText(std::move(text));
        }
        for (const Table& rows : tables)
        {
            auto table = std::make_unique<CRepTabell>(0);
            table->AddColumn("Post", 63040, 6000, "");
            table->InsertColumn(-1, "Belopp", 63043, 4000, "Aktuellt");
            for (const std::vector<std::string>& cells : rows)
            {
                table->AddRow();
                const int row = table->GetRowCount() - 1;
                for (int column = 0; column < static_cast<int>(cells.size()); ++column)
                    table->SetCellText(column, row, cells[static_cast<std::size_t>(column)]);
            }
            alt->AddTable(std::move(table));
        }
        return alt;
    };
    struct Case
    {
        const char* name;
        std::vector<Table> tables;
        bool leadingText;
        bool empty;
    };
    const std::vector<Case> cases = {
        {"Bara text", {}, true, true},
        {"Tabell utan rader", {Table{}}, false, true},
        {"Tomma celler", {Table{{"", ""}, {"", ""}}}, false, true},
        {"Text i sista cellen", {Table{{"", ""}, {"", "1 000"}}}, true, false},
        {"Text i första cellen", {Table{{"Varulager", ""}}}, false, false},
        {"Text bara i andra tabellen", {Table{{"", ""}}, Table{{"Kassa", "5"}}}, false, true},
        {"Första tabellen har text", {Table{{"", "x"}}, Table{{"", ""}}}, false, false},
    };
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    auto heading = Heading("Noter", "S3000");
    for (const Case& c : cases)
        heading->AddAlternative(alternative(c.name, c.tables, c.leadingText));
    CReportRub* shown = heading.get();
    doc->AppendHeading(std::move(heading));
    doc->MarkAsData();
    CArCtrl ctrl;
    ctrl.Attach(doc.get());
    ASSERT_TRUE(ctrl.SelectNode(NodeOf(ctrl, "Noter")));
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
    {
        SCOPED_TRACE(cases[static_cast<std::size_t>(i)].name);
        // Start from the opposite answer, so that every case sets the flag.
        shown->m_tableEmpty = !cases[static_cast<std::size_t>(i)].empty;
        ctrl.SelectAlternative(i, true);
        ctrl.UpdateTableEmptyFlag();
        EXPECT_EQ(shown->m_tableEmpty, cases[static_cast<std::size_t>(i)].empty);
    }
    // Without a current alternative there is no table.
    shown->m_tableEmpty = false;
    ctrl.SelectAlternative(99, true);
    ASSERT_EQ(ctrl.GetCurrentAlt(), nullptr);
    ctrl.UpdateTableEmptyFlag();
    EXPECT_TRUE(shown->m_tableEmpty);
    // The report itself has no flag: nothing changes.
    ctrl.SelectNode(-1);
    shown->m_tableEmpty = false;
    ctrl.UpdateTableEmptyFlag();
    EXPECT_FALSE(shown->m_tableEmpty);
}
