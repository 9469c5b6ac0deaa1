/*
 * Checks the questions the editor asks about a report: which values its basic-data tables hold,
 * whether a document is present, which documents are mandatory for digital filing, and whether one
 * may be deleted. The reports are built in memory from headings with an id, and the lookups walk
 * those headings in report order. The rules for mandatory documents depend on a
 * CDigitalDocContext, and the delete check combines that context with the filing choice and the
 * content of the report. A small separate test covers the key commands.
 */
#include "report/editor/editor_keys.h"
#include "report/editor/report_lookups.h"

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
// A heading whose active alternative holds one two-column table of rows.
std::unique_ptr<CReportRub> TableHeading(const std::string& docId, const std::vector<std::vector<std::string>>& rows)
{
    auto heading = std::make_unique<CReportRub>(docId);
    // Elsewhere in these tests the constructor is given a heading text, so the id that the lookups
    // compare is set separately.
    heading->m_docId = docId;
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Uppgift", 63040, 50, "");
    table->InsertColumn(-1, "Värde", 63040, 50, "");
    for (std::size_t j = 0; j < rows.size(); ++j)
    {
        // The row gets as many cells as it has texts, so a list with one text makes a row without
        // a second cell, which the key search below relies on.
        auto row = std::make_unique<CRepTabellRad>(static_cast<int>(rows[j].size()));
        table->AppendRow(std::move(row));
        // The row now belongs to the table and the local pointer is empty, so the texts are set
        // through GetRow.
        for (std::size_t i = 0; i < rows[j].size(); ++i)
            table->GetRow(static_cast<int>(j))->SetCellText(static_cast<int>(i), rows[j][i]);
    }
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}
} // namespace

TEST(ReportLookups, BasicDataValuesByKey)
{
    CReportDoc doc("Årsredovisning");
    // Two key rows in one table: one match from it.
    doc.AppendHeading(TableHeading("S4300", {{"Ort", "Lund"}, {"ValtRevisionsbolagsnamn", "Revisorerna AB"},
                                             {"valtrevisionsbolagsnamn", "Annan AB"}}));
    // Same key outside the basic-data documents: not read.
    doc.AppendHeading(TableHeading("S1000", {{"ValtRevisionsbolagsnamn", "Fel AB"}}));
    // A key row without its second cell still counts, with an empty value.
    doc.AppendHeading(TableHeading("s4307", {{"VALTREVISIONSBOLAGSNAMN"}}));
    doc.AppendHeading(TableHeading("S4308", {{"ValtRevisionsbolagsnamn", "Tredje AB"}}));

    CRepVisitorGetValues values("ValtRevisionsbolagsnamn");
    values.VisitDoc(doc);
    // S4300 counts once despite its two key rows, S1000 not at all, s4307 and S4308 once each: 1 +
    // 0 + 1 + 1 = 3. Both the document id and the key match regardless of case.
    EXPECT_EQ(values.GetMatchCount(), 3);
    EXPECT_EQ(values.GetFirstValue(), "Revisorerna AB");
    // The second match is the short row in s4307; its missing cell reads as empty and does not
    // pass the turn to "Tredje AB".
    EXPECT_EQ(values.GetSecondValue(), "");

    CRepVisitorGetValues none("Saknas");
    none.VisitDoc(doc);
    EXPECT_EQ(none.GetMatchCount(), 0);
}

TEST(ReportLookups, ChosenAuditFirmIsTheFirstMatchOfTheBasicData)
{
    CReportDoc doc("Årsredovisning");
    // No match gives an empty name, and a null report at the end of the test does the same.
    EXPECT_EQ(ChosenAuditFirmName(&doc), "");
    doc.AppendHeading(TableHeading("S1000", {{"ValtRevisionsbolagsnamn", "Fel AB"}}));
    EXPECT_EQ(ChosenAuditFirmName(&doc), "") << "only the basic-data documents hold it";
    doc.AppendHeading(TableHeading("S4307", {{"Ort", "Lund"}, {"valtrevisionsbolagsnamn", "Revisorerna AB"}}));
    doc.AppendHeading(TableHeading("S4308", {{"ValtRevisionsbolagsnamn", "Andra AB"}}));
    // S4307 comes before S4308 in the report, so its name wins, even though the key is in the
    // second row of its table.
    EXPECT_EQ(ChosenAuditFirmName(&doc), "Revisorerna AB");
    EXPECT_EQ(ChosenAuditFirmName(nullptr), "");
}

TEST(ReportLookups, DocumentPresenceIsExactAtEveryDepth)
{
    CReportDoc doc("Årsredovisning");
    auto notes = std::make_unique<CReportRub>("Noter");
    notes->m_docId = "NoterAbstract";
    auto inner = std::make_unique<CReportRub>("Not Personal");
    inner->m_docId = "NotPersonal";
    notes->AddSubHeading(std::move(inner));
    doc.AppendHeading(std::move(notes));
    EXPECT_TRUE(ReportHasDocument(&doc, "NotPersonal"));
    EXPECT_TRUE(ReportHasDocument(&doc, "NoterAbstract"));
    // Case matters here, unlike in the mandatory check below, where "noterabstract" is accepted.
    EXPECT_FALSE(ReportHasDocument(&doc, "noterabstract"));
    EXPECT_FALSE(ReportHasDocument(nullptr, "NoterAbstract"));
}

TEST(ReportLookups, MandatoryDigitalDocuments)
{
    CDigitalDocContext k2{2, true, 21, "ForandringEgetKapital"};
    std::vector<std::string> list;
    GetMandatoryDigitalDocumentIds(list, k2);
    // The whole vector is compared, so the order counts and an extra id fails the test.
    EXPECT_EQ(list, (std::vector<std::string>{"_Forsattsblad", "FaststallelseintygAbstract",
                                               "ForvaltningsberattelseAbstract", "VerksamhetenAbstract",
                                               "AllmantVerksamheten", "Flerarsoversikt", "Flerarsoversikt2",
                                               "ForandringEgetKapital", "BalansrakningAbstract", "NoterAbstract",
                                               "RedovisningsprinciperAbstract",
                                               "UndertecknandeForetradareRevisionspateckningAbstract"}));

    CDigitalDocContext k3{3, true, 30, "ForandringEgetKapital"};
    const struct
    {
        const char* id;
        // Refers to the contexts declared above, which therefore have to live as long as the table
        // of cases.
        const CDigitalDocContext& c;
        bool mandatory;
    } cases[] = {
        {"AllmantVerksamheten", k2, true},
        {"AllmantVerksamheten", k3, false},
        {"RedovisningsVarderingsprinciper", k3, true},
        {"RedovisningsVarderingsprinciper", k2, false},
        {"noterabstract", k2, true},
        {"Faststallelseintyg", k3, true},
        {"NotPersonal", k3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMandatoryDigitalDocument(c.id, c.c), c.mandatory) << c.id;

    // Without digital templates the fixed-page ids are the classic ones.
    CDigitalDocContext classic{2, false, 21, ""};
    // The list still holds the twelve ids from the first call; S0010 in front shows that the call
    // replaces the content and does not append to it.
    GetMandatoryDigitalDocumentIds(list, classic);
    EXPECT_EQ(list.front(), "S0010");
    EXPECT_EQ(list[1], "S1890");
    EXPECT_EQ(list.back(), "S1880");
}

TEST(EditorKeys, CtrlOAndAOnASwedishLayout)
{
    using editor_keys::CommandForKey;
    // The keys are the character codes of ö, Ö, ä and Ä, and both cases of a letter give the same
    // command. Ctrl has to be held alone: without it, or with Alt or Shift added, the result is 0.
    const struct
    {
        int key;
        bool ctrl, alt, shift;
        int command;
    } cases[] = {
        {0x00F6, true, false, false, 45023}, {0x00D6, true, false, false, 45023},
        {0x00E4, true, false, false, 40801}, {0x00C4, true, false, false, 40801},
        {0x00F6, false, false, false, 0},    {0x00F6, true, true, false, 0},
        {0x00E4, true, false, true, 0},      {0x00E5, true, false, false, 0}, // å has no command
        {'O', true, false, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandForKey(c.key, c.ctrl, c.alt, c.shift), c.command) << c.key;
}

TEST(ReportLookups, DocumentsThatMayNotBeDeleted)
{
    CReportDoc doc("Årsredovisning");
    auto note = std::make_unique<CReportRub>("Not Resultatdisposition");
    // This note is what blocks the deletion of the profit disposition in the first case; the same
    // call on a report without it is allowed at the end.
    note->m_docId = "Resultatdisposition_Not";
    doc.AppendHeading(std::move(note));
    const CDigitalDocContext k3{3, true, 30, "ForandringEgetKapital"};
    const CDigitalDocContext k2{2, true, 21, "ForandringEgetKapital"};
    // A mandatory document is refused only when the report is filed digitally, as the two
    // NoterAbstract cases show. For the provisions the ending of the id decides: _typ_1 and
    // _Table_0 are refused, _Summa is not.
    const struct
    {
        const char* id;
        const CDigitalDocContext& c;
        bool digitalFiling;
        const char* starts; // the refusal's first words, empty when allowed
    } cases[] = {
        {"Resultatdisposition_Forvaltningsberattelse", k3, false, "\"Resultatdisposition\" får inte"},
        {"Resultatdisposition_Forvaltningsberattelse", k2, false, ""},
        {"NoterAbstract", k3, true, "Dokumentet är obligatoriskt"},
        {"NoterAbstract", k3, false, ""},
        {"ovrigaavsattningar_typ_1", k2, true, "För att ta bort dokumentet"},
        {"OvrigaAvsattningar_Table_0", k2, true, "För att ta bort dokumentet"},
        {"OvrigaAvsattningar_Summa", k2, true, ""},
        {"NotPersonal", k2, true, ""},
    };
    for (const auto& c : cases)
    {
        const std::string refusal = DocumentDeleteRefusal(c.id, c.c, c.digitalFiling, &doc);
        EXPECT_EQ(refusal.substr(0, std::string(c.starts).size()), c.starts) << c.id;
        // Needed beside the check above, which an empty expected text always passes: the first 0
        // characters of any refusal are "".
        EXPECT_EQ(refusal.empty(), std::string(c.starts).empty()) << c.id;
    }
    // Without the note the profit disposition may go.
    CReportDoc empty("Årsredovisning");
    EXPECT_EQ(DocumentDeleteRefusal("Resultatdisposition_Forvaltningsberattelse", k3, false, &empty), "");
}
