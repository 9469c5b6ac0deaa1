// The annual-report templates the program ships: each digital one reads as
// a template and reads again as the program writes it, and the names of the
// values in the newest ones are published taxonomy names; the K2 template a
// closing's report starts from holds the notes and the signatures.

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "report/ctrl/report_ctrl.h"
#include "report/definition/report_file.h"
#include "report/editor/standard_docs.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/upgrade_name_maps.h"
#include "tests/report/report_test_support.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"

namespace
{
const std::string kRoot = std::string(TAMRELL_TEST_DATA_DIR) + "/../../";

std::set<std::string> TaxonomyNames(const std::string& table)
{
    std::set<std::string> names;
    std::ifstream in(kRoot + "resources/tables/" + table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
        names.insert(LowerText(line.substr(0, line.find('\t'))));
    return names;
}

// The name to look up: own names ("_...") and empty ones are skipped, an
// opening-balance suffix and list parts are left out.
std::string CheckedName(std::string name)
{
    if (name.empty() || name[0] == '_')
        return std::string();
    name = name.substr(0, name.find_first_of("#:"));
    const std::string suffix = "_Ingaende";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

// The names of every alternative's values, or of the active alternative's
// alone (the one the writer writes).
void CollectNames(CReportRub& heading, std::vector<std::string>& names, bool everyAlternative = true)
{
    for (int a = 0; a < heading.GetAlternativeCount(); ++a)
    {
        CReportAlt* alt = everyAlternative ? heading.GetAlternative(a) : heading.GetActiveAlt();
        if (!everyAlternative && a > 0)
            break;
        if (!alt)
            continue;
        for (int p = 0; p < alt->GetPartCount(); ++p)
        {
            if (auto* text = dynamic_cast<CRepText*>(alt->GetPart(p)))
                names.push_back(text->GetElementName());
            else if (auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(p)))
            {
                for (int c = 0; c < table->GetColumnCount(); ++c)
                    names.push_back(table->GetColumn(c)->m_xbrlElement);
                for (int r = 0; r < table->GetRowCount(); ++r)
                {
                    names.push_back(table->GetRow(r)->m_elementName);
                    for (int c = 0; c < table->GetRow(r)->GetCellCount(); ++c)
                        names.push_back(table->GetRow(r)->GetCell(c)->elementName);
                }
            }
        }
    }
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        CollectNames(*heading.GetSubHeading(i), names, everyAlternative);
}

TEST(ShippedArTemplates, ReadAgainAsWrittenAndNameTaxonomyElements)
{
    // file, regime, version, taxonomy tables (empty: the older names are not checked)
    const std::tuple<const char*, int, int, std::vector<const char*>> cases[] = {
        {"ardokk2digital21.mal", 2, 21, {"taxonomy-names.tsv"}},
        {"ardokk3digital21.mal", 3, 33, {"taxonomy-names-k3.tsv", "taxonomy-names.tsv"}},
        {"ardokk2digital.mal", 2, 20, {}},
    };
    for (const auto& [file, regime, version, tables] : cases)
    {
        CReportTestScope scope;
        scope.closing.SetRegime(regime, true, version);
        const std::string path = kRoot + "resources/mall/" + file;
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(path)) << file;
        // Written and read again, the headings keep their ids and names
        // (the writer writes the active alternative of each heading).
        std::vector<std::string> activeNames;
        for (int i = 0; i < report.GetTemplateDoc()->GetHeadingCount(); ++i)
            CollectNames(*report.GetTemplateDoc()->GetHeading(i), activeNames, false);
        const std::string written = WriteReportDefinition(*report.GetTemplateDoc());
        // A name of this process's own: other builds on the machine run the same test.
        const std::string copy = testing::TempDir() + "ardok_copy_" + std::to_string(getpid()) + ".mal";
        ASSERT_TRUE(WriteFileAtomically(copy, written));
        CReportCtrl again;
        ASSERT_TRUE(again.LoadTemplate(copy)) << file;
        EXPECT_EQ(WriteReportDefinition(*again.GetTemplateDoc()), written) << file;
        std::remove(copy.c_str());
        std::vector<std::string> namesAgain;
        for (int i = 0; i < again.GetTemplateDoc()->GetHeadingCount(); ++i)
            CollectNames(*again.GetTemplateDoc()->GetHeading(i), namesAgain, false);
        EXPECT_EQ(namesAgain, activeNames) << file;

        std::set<std::string> known;
        for (const char* table : tables)
            known.merge(TaxonomyNames(table));
        if (known.empty())
            continue;
        std::vector<std::string> names;
        for (int i = 0; i < report.GetTemplateDoc()->GetHeadingCount(); ++i)
            CollectNames(*report.GetTemplateDoc()->GetHeading(i), names);
        int checked = 0;
        for (const std::string& name : names)
        {
            const std::string lookup = CheckedName(name);
            if (lookup.empty())
                continue;
            ++checked;
            EXPECT_TRUE(known.count(LowerText(lookup))) << file << ": " << name;
        }
        EXPECT_GT(checked, 10) << file;
    }
}

// The templates of a report that is not filed digitally (K2 from 2016, K2
// of earlier years, K3): the notes of the regime under their heading,
// numbered notes each with its title, the accounting principles citing the
// rule the template's years follow, and the signatures table that prints the
// board's seat and the board.
TEST(ShippedArTemplates, ThePaperTemplatesHoldTheNotesAndTheSignatures)
{
    const std::vector<std::string> k2Notes = {"Redovisningsprinciper",
                                              "Medelantalet anställda",
                                              "Byggnader och mark",
                                              "Maskiner och andra tekniska anläggningar",
                                              "Inventarier, verktyg och installationer",
                                              "Långfristiga skulder",
                                              "Ställda säkerheter och eventualförpliktelser"};
    std::vector<std::string> k3Notes = k2Notes;
    k3Notes.insert(k3Notes.end() - 1, "Checkräkningskredit");
    struct SCase
    {
        const char* file;
        int regime;
        const char* cites;
        const char* citesNot;
        std::vector<std::string> notes;
    };
    const SCase cases[] = {
        {"ardokk2from2016.mal", 2, "BFNAR 2016:10", "BFNAR 2008:1", k2Notes},
        {"ardokk2.mal", 2, "BFNAR 2008:1", "BFNAR 2016:10", k2Notes},
        {"ardokk3.mal", 3, "BFNAR 2012:1", "(K2)", k3Notes},
    };
    for (const SCase& c : cases)
    {
        const char* file = c.file;
        CReportTestScope scope;
        scope.closing.SetRegime(c.regime, false);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + file)) << file;
        CReportDoc& doc = *report.GetTemplateDoc();
        std::vector<std::string> titles;
        CReportRub* notes = nullptr;
        CReportRub* signatures = nullptr;
        for (int i = 0; i < doc.GetHeadingCount(); ++i)
        {
            CReportRub* heading = doc.GetHeading(i);
            titles.push_back(heading->GetSwedishText());
            if (heading->GetSwedishText() == "Noter")
                notes = heading;
            if (TextEqualsNoCase(heading->GetDocId(), "S1880"))
                signatures = heading;
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"Försättsblad", "Förvaltningsberättelse", "Resultaträkning",
                                                    "Balansräkning", "Noter", "Underskrifter"}))
            << file;
        ASSERT_NE(notes, nullptr) << file;
        std::vector<std::string> noteTitles;
        for (int i = 0; i < notes->GetSubHeadingCount(); ++i)
        {
            EXPECT_EQ(notes->GetSubHeading(i)->GetNoteFlag(), 1) << file << " " << i;
            noteTitles.push_back(notes->GetSubHeading(i)->GetSwedishText());
        }
        EXPECT_EQ(noteTitles, c.notes) << file;
        ASSERT_GT(notes->GetSubHeadingCount(), 0) << file;
        ASSERT_NE(notes->GetSubHeading(0)->GetActiveAlt(), nullptr) << file;
        auto* principles = dynamic_cast<CRepText*>(notes->GetSubHeading(0)->GetActiveAlt()->GetPart(0));
        ASSERT_NE(principles, nullptr) << file;
        EXPECT_NE(principles->GetSwedishText().find(c.cites), std::string::npos) << file << ": " << principles->GetSwedishText();
        EXPECT_EQ(principles->GetSwedishText().find(c.citesNot), std::string::npos) << file << ": " << principles->GetSwedishText();
        ASSERT_NE(signatures, nullptr) << file;
        ASSERT_NE(signatures->GetActiveAlt(), nullptr);
        auto* table = dynamic_cast<CRepTabell*>(signatures->GetActiveAlt()->GetPart(0));
        ASSERT_NE(table, nullptr) << file;
        EXPECT_EQ(table->GetColumnCount(), 4);
        EXPECT_EQ(table->GetCellText(0, 1), "#Styrelsens säte#");

        // The equity changes: a column for each equity row of the balance
        // sheet, the reserve fund's too, and no row of other changes that
        // would balance the columns away (the check names what is missing).
        CReportRub* directors = doc.GetHeading(1);
        CReportRub* equity = nullptr;
        for (int i = 0; i < directors->GetSubHeadingCount(); ++i)
            if (TextEqualsNoCase(directors->GetSubHeading(i)->GetDocId(), "S0024"))
                equity = directors->GetSubHeading(i);
        ASSERT_NE(equity, nullptr) << file;
        ASSERT_NE(equity->GetActiveAlt(), nullptr) << file;
        auto* changes = dynamic_cast<CRepTabell*>(equity->GetActiveAlt()->GetPart(0));
        ASSERT_NE(changes, nullptr) << file;
        EXPECT_EQ(changes->GetColumnHeading(2, true), "Reservfond") << file;
        EXPECT_EQ(changes->GetCellText(0, 0), "Belopp vid årets ingång") << file;
        EXPECT_EQ(changes->GetCellText(0, changes->GetRowCount() - 1), "Belopp vid årets utgång") << file;
        for (int r = 0; r < changes->GetRowCount(); ++r)
            EXPECT_EQ(changes->GetCellText(0, r).find("Övriga förändringar"), std::string::npos) << file << " " << r;

        // The business: the seat alone by default, and an alternative with a
        // paragraph of its own for the description before the seat.
        CReportRub* business = nullptr;
        for (int i = 0; i < directors->GetSubHeadingCount(); ++i)
            if (TextEqualsNoCase(directors->GetSubHeading(i)->GetDocId(), "S0021"))
                business = directors->GetSubHeading(i);
        ASSERT_NE(business, nullptr) << file;
        ASSERT_EQ(business->GetAlternativeCount(), 2) << file;
        ASSERT_NE(business->GetActiveAlt(), nullptr) << file;
        EXPECT_EQ(business->GetActiveAlt()->GetName(), "Standard") << file;
        CReportAlt* described = business->GetAlternative(1);
        EXPECT_EQ(described->GetName(), "Verksamhetens art och inriktning") << file;
        ASSERT_EQ(described->GetPartCount(), 2) << file;
        auto* description = dynamic_cast<CRepText*>(described->GetPart(0));
        auto* seat = dynamic_cast<CRepText*>(described->GetPart(1));
        ASSERT_TRUE(description && seat) << file;
        EXPECT_EQ(description->GetSwedishText(), "") << file;
        EXPECT_EQ(seat->GetSwedishText(), "Bolaget har sitt säte i #Styrelsens säte#.") << file;
    }
}

// Every heading's document id in template order.
void CollectDocIds(CReportRub& heading, std::vector<std::string>& ids)
{
    ids.push_back(LowerText(heading.GetDocId()));
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        CollectDocIds(*heading.GetSubHeading(i), ids);
}

// The documents digital filing requires are in each digital template, so a
// new report holds them and the create-documents list checks them. The list
// is the filing's, written out here; each id names the templates it belongs
// in: both taxonomies name some documents differently (the business text and
// the staff note), and the older K2 template holds a document under the name
// the upgrade maps the new one to.
TEST(ShippedArTemplates, EveryDocumentDigitalFilingRequiresIsInEachDigitalTemplate)
{
    enum EWhere
    {
        kAll,       // the three templates
        k2021,      // K2 and K3 on the 2021 taxonomy
        kK2,        // both K2 templates
        kK3,        // the K3 template
        kNone       // no shipped template: a K3 template's certificate before version 33
    };
    struct SRequired
    {
        const char* id;
        EWhere where;
        bool beforeNotes;    // required only above the notes
        bool k3Only = false; // required in K3 only
    };
    const SRequired required[] = {
        {"Faststallelseintyg", kNone, false},
        // The older template's certificate is "S1890".
        {"FaststallelseintygAbstract", k2021, false},
        {"ForvaltningsberattelseAbstract", kAll, false},
        {"VerksamhetenAbstract", kAll, false},
        {"VerksamhetenArtInriktning", kK3, false},
        {"AllmantVerksamheten", kK2, false},
        {"Flerarsoversikt", kAll, false},
        {"Flerarsoversikt2", kAll, false},
        // The older template keeps the definitions in the overview's own document.
        {"Nyckeltalsdefinitioner", k2021, false},
        {"ForandringEgetKapitalAbstract", kAll, false},
        {"ForandringEgetKapital", kAll, false},
        {"Resultatdisposition_Forvaltningsberattelse", kAll, false},
        {"MedelDisponeraAbstract", kAll, true},
        {"ForslagDispositionAbstract", kAll, true},
        {"StyrelsensYttrandeVinstutdelning", kAll, true},
        {"ResultatrakningKostnadsslagsindeladAbstract", kAll, false},
        {"BalansrakningAbstract", kAll, false},
        {"NoterAbstract", kAll, false},
        {"RedovisningsprinciperAbstract", kAll, false},
        {"RedovisningsVarderingsprinciper", k2021, false},
        {"NotPersonal", kK3, false},
        {"Table_MedelantaletAnstallda", kK3, false},
        {"S1900", kAll, false},
        {"S1920", kAll, false},
        // The older template has no notes on balance-sheet rows.
        {"NotLangfristigaSkulder", k2021, false},
        {"NotCheckrakningskredit", kK3, false, true},
    };
    struct STemplate
    {
        const char* file;
        int regime;
        int version;
        bool older;
    };
    for (const STemplate& t : {STemplate{"ardokk2digital21.mal", 2, 21, false},
                               STemplate{"ardokk3digital21.mal", 3, 33, false},
                               STemplate{"ardokk2digital.mal", 2, 20, true}})
    {
        CReportTestScope scope;
        scope.closing.SetRegime(t.regime, true, t.version);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + t.file)) << t.file;
        std::vector<std::string> ids;
        for (int i = 0; i < report.GetTemplateDoc()->GetHeadingCount(); ++i)
            CollectDocIds(*report.GetTemplateDoc()->GetHeading(i), ids);
        const auto notes = std::find(ids.begin(), ids.end(), "noterabstract");
        CStandardDocContext context;
        context.regime = t.regime;
        context.digital = true;
        context.digitalFiling = true;
        context.templateVersion = t.version;
        for (const SRequired& r : required)
        {
            // The list is the one the create-documents list checks by.
            const bool requiredHere = !r.k3Only || t.regime == 3;
            EXPECT_EQ(IsRequiredDigitalDocument(r.id, context, true), requiredHere) << t.file << ": " << r.id;
            EXPECT_EQ(IsRequiredDigitalDocument(r.id, context, false), requiredHere && !r.beforeNotes) << r.id;
            const bool belongs = r.where == kAll || (r.where == k2021 && !t.older) ||
                                 (r.where == kK2 && t.regime == 2) || (r.where == kK3 && t.regime == 3);
            if (!belongs)
                continue;
            const std::string id = LowerText(t.older ? MapDocumentId(r.id) : std::string(r.id));
            const auto found = std::find(ids.begin(), ids.end(), id);
            EXPECT_NE(found, ids.end()) << t.file << ": " << r.id;
            if (r.beforeNotes && found != ids.end())
            {
                EXPECT_LT(found, notes) << t.file << ": " << r.id << " is below the notes";
            }
        }
        // A smaller company's template holds none of the larger company's documents.
        for (const char* larger : {"FramtidaUtvecklingVasentligaRiskerOsakerhetsfaktorer", "FilialerUtlandet",
                                   "KassaflodesanalysAbstract", "Table_Loner", "Table_SocialaKostn"})
            EXPECT_EQ(std::find(ids.begin(), ids.end(), LowerText(larger)), ids.end()) << t.file << ": " << larger;
    }
}
} // namespace
