// The annual-report templates the program ships: each digital one reads as
// a template and reads again as the program writes it, and the names of the
// values in the newest ones are published taxonomy names; the K2 template a
// closing's report starts from holds the notes and the signatures.

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <cstdio>
#include <fstream>
#include <set>
#include <tuple>

#include "report/ctrl/report_ctrl.h"
#include "report/definition/report_file.h"
#include "report/editor/standard_docs.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/print/cell_number_text.h"
#include "report/templates/upgrade_name_maps.h"
#include "report/values/report_conditions.h"
#include "tests/report/report_test_support.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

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
                                              "Ställda säkerheter och eventualförpliktelser",
                                              "Händelser efter räkenskapsårets slut"};
    std::vector<std::string> k3Notes = k2Notes;
    k3Notes.insert(k3Notes.end() - 2, "Checkräkningskredit");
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
                                                    "Balansräkning", "Noter", "Underskrifter", "Årsstämmoprotokoll"}))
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
// Every annual-report template offers the general meeting's minutes: the
// document "Årsstämmoprotokoll" after the report's own, whose text fills in
// the company and its year, ending with the minutes' signatures
// ("s1880Stem", where the meeting's signers print).
TEST(ShippedArTemplates, EveryTemplateOffersTheGeneralMeetingsMinutes)
{
    const std::tuple<const char*, int, bool> cases[] = {
        {"ardokk.mal", 0, false},          {"ardokk2.mal", 2, false},         {"ardokk2from2016.mal", 2, false},
        {"ardokk3.mal", 3, false},         {"ardokk2digital.mal", 2, true},   {"ardokk2digital21.mal", 2, true},
        {"ardokk3digital.mal", 3, true},   {"ardokk3digital21.mal", 3, true},
    };
    for (const auto& [file, regime, digital] : cases)
    {
        SCOPED_TRACE(file);
        CReportTestScope scope;
        scope.closing.SetRegime(regime, digital);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + file));
        CReportDoc& doc = *report.GetTemplateDoc();
        ASSERT_GT(doc.GetHeadingCount(), 1);
        CReportRub* minutes = doc.GetHeading(doc.GetHeadingCount() - 1);
        EXPECT_EQ(minutes->GetDocId(), "_Arsstammoprotokoll");
        EXPECT_EQ(minutes->GetSwedishText(), "Årsstämmoprotokoll");
        ASSERT_NE(minutes->GetActiveAlt(), nullptr);
        auto* text = dynamic_cast<CRepText*>(minutes->GetActiveAlt()->GetPart(0));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetSwedishText().rfind("Protokoll fört vid årsstämma i #Företagsnamn#, #Orgnr#.", 0), 0u);
        EXPECT_TRUE(text->GetElementName().empty()) << "the minutes are filed with nothing";
        ASSERT_EQ(minutes->GetSubHeadingCount(), 1);
        EXPECT_EQ(minutes->GetSubHeading(0)->GetDocId(), "s1880Stem");
        // No other document of the template is the minutes or signs them.
        for (int i = 0; i + 1 < doc.GetHeadingCount(); ++i)
        {
            EXPECT_NE(doc.GetHeading(i)->GetSwedishText(), "Årsstämmoprotokoll");
            EXPECT_FALSE(TextEqualsNoCase(doc.GetHeading(i)->GetDocId(), "s1880Stem"));
        }
    }
}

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

namespace
{
// A closing whose conditions are tested as the program tests them, for a
// fiscal year beginning in `year`.
class CYearClosing : public CFakeReportClosing
{
public:
    explicit CYearClosing(int year) : m_year(year) {}
    bool TestCondition(const std::string& condition) override
    {
        CConditionFacts facts;
        facts.regime = 2;
        facts.fiscalYearStart = m_year;
        return IsConditionMet(facts, nullptr, nullptr, condition);
    }

private:
    int m_year;
};

CReportRub* FindByDocId(CReportRub& heading, const char* docId)
{
    if (TextEqualsNoCase(heading.GetDocId(), docId))
        return &heading;
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        if (CReportRub* found = FindByDocId(*heading.GetSubHeading(i), docId))
            return found;
    return nullptr;
}
} // namespace

// A digital K2 report of a fiscal year before 2016 cites the K2 rule of
// its time, as the paper template of those years does; later years (and
// an unknown year) cite BFNAR 2016:10.
TEST(ShippedArTemplates, TheDigitalK2PrinciplesCiteTheRuleOfTheFiscalYear)
{
    const std::tuple<const char*, int, const char*> templates[] = {
        {"ardokk2digital21.mal", 21, "RedovisningsVarderingsprinciper"},
        {"ardokk2digital.mal", 20, "Redovisningsprinciper"},
    };
    const std::pair<int, const char*> years[] = {{2008, "BFNAR 2008:1"}, {2015, "BFNAR 2008:1"},
                                                 {2016, "BFNAR 2016:10"}, {2024, "BFNAR 2016:10"},
                                                 {0, "BFNAR 2016:10"}};
    for (const auto& [file, version, docId] : templates)
        for (const auto& [year, cites] : years)
        {
            SCOPED_TRACE(std::string(file) + " " + std::to_string(year));
            CYearClosing closing(year);
            closing.SetRegime(2, true, version);
            CScopedReportClosing scope(&closing);
            CReportCtrl report;
            ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + file));
            report.ApplyTemplate();
            ASSERT_NE(report.GetDataDoc(), nullptr);
            CReportRub* principles = nullptr;
            for (int i = 0; i < report.GetDataDoc()->GetHeadingCount() && !principles; ++i)
                principles = FindByDocId(*report.GetDataDoc()->GetHeading(i), docId);
            ASSERT_NE(principles, nullptr);
            ASSERT_NE(principles->GetActiveAlt(), nullptr);
            auto* text = dynamic_cast<CRepText*>(principles->GetActiveAlt()->GetPart(0));
            ASSERT_NE(text, nullptr);
            EXPECT_NE(text->GetSwedishText().find(cites), std::string::npos) << text->GetSwedishText();
            EXPECT_EQ(text->GetElementName(), docId);
        }
}

namespace
{
// A cell formula with its placeholders replaced as the report fills them:
// named values by their amount (a value without amount is 0 inside an
// expression), account terms by the books' amount or by nothing where no
// account matches.
CNum EvaluateWith(const std::map<std::string, std::string>& books, const std::string& formula)
{
    std::string text;
    for (size_t p = 0; p < formula.size();)
    {
        const size_t open = formula.find('#', p);
        const size_t close = open == std::string::npos ? open : formula.find('#', open + 1);
        if (close == std::string::npos)
        {
            text += formula.substr(p);
            break;
        }
        text += formula.substr(p, open - p);
        const std::string name = formula.substr(open + 1, close - open - 1);
        const auto found = books.find(name);
        const bool accountTerm = name.size() > 2 && name[0] == 'K' && std::isdigit(static_cast<unsigned char>(name.back()));
        text += found != books.end() ? found->second : accountTerm ? "" : "0";
        p = close + 1;
    }
    CNum value = EvaluateNumberExpression(text);
    EXPECT_FALSE(value.IsInvalid()) << formula << " -> " << text;
    return value.IsEmpty() ? CNum(0) : value;
}

CRepTabell* FindEquityTable(CReportRub& heading)
{
    if (CReportAlt* alt = heading.GetActiveAlt())
        for (int p = 0; p < alt->GetPartCount(); ++p)
            if (auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(p)))
                if (table->GetRowCount() > 2 && table->GetCellText(0, 0) == "Belopp vid årets ingång")
                    return table;
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        if (CRepTabell* table = FindEquityTable(*heading.GetSubHeading(i)))
            return table;
    return nullptr;
}
} // namespace

// The statement of changes in equity of every shipped K2 and K3 template
// reconciles with the balance sheet in each column, and each row's total
// is the sum of its cells: a share capital reduced into free equity and a
// reserve fund dissolved or allocated show on both sides, new shares booked
// without vouchers stand as a net change, and last year's result that the
// books never moved on is no disposition (its row prints nothing).
TEST(ShippedArTemplates, TheEquityChangesReconcileWithTheBalanceSheet)
{
    struct SBooks
    {
        const char* what;
        std::map<std::string, std::string> values;
        bool dispositionShown;
    };
    const SBooks books[] = {
        {"reduction and dissolution",
         {{"Aktiekapital fg år", "100000"}, {"Aktiekapital", "50000"}, {"KD2081", "50000"},
          {"Reservfond fg år", "20000"}, {"Reservfond", "0"}, {"KD2086", "20000"},
          {"Balanserat resultat fg år", "140182"}, {"Årets resultat fg år", "-70001"},
          {"Balanserat resultat", "140181"}, {"Årets resultat", "-247510"},
          {"Resultaträkningens årets resultat", "-247510"}},
         true},
        {"last year's result never moved",
         {{"Aktiekapital fg år", "100000"}, {"Aktiekapital", "100000"}, {"Balanserat resultat fg år", "140182"},
          {"Balanserat resultat", "140182"}, {"Årets resultat fg år", "355937"}, {"Årets resultat", "368282"},
          {"Resultaträkningens årets resultat", "12345"}},
         false},
        {"new shares without vouchers, a reserve allocated",
         {{"Aktiekapital fg år", "50000"}, {"Aktiekapital", "100000"}, {"Reservfond", "5000"},
          {"KC2086", "5000"}, {"Balanserat resultat fg år", "10000"}, {"Årets resultat fg år", "20000"},
          {"Balanserat resultat", "25000"}, {"Årets resultat", "8000"}, {"Resultaträkningens årets resultat", "8000"}},
         true},
    };
    for (const auto& [file, regime, digital, version] :
         {std::tuple{"ardokk2from2016.mal", 2, false, -1}, std::tuple{"ardokk2.mal", 2, false, -1},
          std::tuple{"ardokk3.mal", 3, false, -1}, std::tuple{"ardokk2digital21.mal", 2, true, 21},
          std::tuple{"ardokk3digital21.mal", 3, true, 33}})
    {
        CReportTestScope scope;
        scope.closing.SetRegime(regime, digital, version);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + file)) << file;
        CRepTabell* table = nullptr;
        for (int i = 0; i < report.GetTemplateDoc()->GetHeadingCount() && !table; ++i)
            table = FindEquityTable(*report.GetTemplateDoc()->GetHeading(i));
        ASSERT_NE(table, nullptr) << file;
        const int last = table->GetRowCount() - 1;
        const int columns = table->GetColumnCount();
        const bool total = TrimWhite(table->GetColumnHeading(columns - 1, true)) == "Totalt";
        EXPECT_EQ(total, !digital) << file;
        for (const SBooks& b : books)
        {
            SCOPED_TRACE(std::string(file) + ": " + b.what);
            const auto cell = [&](int column, int row) { return EvaluateWith(b.values, table->GetCellText(column, row)); };
            for (int c = 1; c < columns; ++c)
            {
                CNum sum(0);
                for (int r = 0; r < last; ++r)
                    sum += cell(c, r);
                EXPECT_EQ(sum.Compare(cell(c, last)), 0) << table->GetColumnHeading(c, true) << ": " << sum.FormatText()
                                                         << " against " << cell(c, last).FormatText();
            }
            for (int r = 0; total && r <= last; ++r)
            {
                CNum sum(0);
                for (int c = 1; c < columns - 1; ++c)
                    sum += cell(c, r);
                EXPECT_EQ(sum.Compare(cell(columns - 1, r)), 0) << table->GetCellText(0, r);
            }
            int disposition = -1;
            for (int r = 0; r <= last; ++r)
                if (table->GetCellText(0, r) == "Disposition av föregående års resultat")
                    disposition = r;
            ASSERT_GE(disposition, 0);
            bool shown = false;
            for (int c = 1; c < columns; ++c)
                shown = shown || cell(c, disposition).Compare(CNum(0)) != 0;
            EXPECT_EQ(shown, b.dispositionShown);
        }
    }
}

// The staff note of the digital templates has the years over its columns,
// which stand where the other notes' years stand.
TEST(ShippedArTemplates, TheStaffNoteHasTheYearsOfTheOtherNotes)
{
    for (const auto& [file, regime, version, staffId] :
         {std::tuple{"ardokk2digital21.mal", 2, 21, "NotMedelantaletAnstallda"},
          std::tuple{"ardokk3digital21.mal", 3, 33, "Table_MedelantaletAnstallda"}})
    {
        SCOPED_TRACE(file);
        CReportTestScope scope;
        scope.closing.SetRegime(regime, true, version);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + file));
        CReportRub* staff = nullptr;
        CReportRub* machines = nullptr;
        for (int i = 0; i < report.GetTemplateDoc()->GetHeadingCount(); ++i)
        {
            staff = staff ? staff : FindByDocId(*report.GetTemplateDoc()->GetHeading(i), staffId);
            machines = machines ? machines
                                : FindByDocId(*report.GetTemplateDoc()->GetHeading(i), "NotMaskinerAndraTekniskaAnlaggningar");
        }
        ASSERT_TRUE(staff && machines);
        auto* staffTable = dynamic_cast<CRepTabell*>(staff->GetActiveAlt()->GetPart(0));
        auto* machinesTable = dynamic_cast<CRepTabell*>(machines->GetActiveAlt()->GetPart(0));
        ASSERT_TRUE(staffTable && machinesTable);
        ASSERT_EQ(staffTable->GetColumnCount(), 3);
        ASSERT_EQ(machinesTable->GetColumnCount(), 3);
        for (int c = 0; c < 3; ++c)
        {
            EXPECT_EQ(staffTable->GetColumnHeading(c, true), machinesTable->GetColumnHeading(c, true)) << c;
            EXPECT_EQ(staffTable->GetColumn(c)->GetWidth(), machinesTable->GetColumn(c)->GetWidth()) << c;
            EXPECT_EQ(staffTable->GetColumn(c)->GetPeriod(), machinesTable->GetColumn(c)->GetPeriod()) << c;
        }
        EXPECT_EQ(staffTable->GetColumnHeading(1, true), "#Räkår#");
    }
}

namespace
{
// The accounts of the "#K...#" terms of a cell formula (this year's balances).
std::set<int> TermAccounts(const std::string& formula)
{
    std::set<int> accounts;
    for (size_t at = formula.find("#K"); at != std::string::npos; at = formula.find("#K", at + 1))
    {
        const size_t end = formula.find('#', at + 1);
        const std::string term = formula.substr(at + 2, end - at - 2);
        if (term.empty() || !std::isdigit(static_cast<unsigned char>(term[0])))
            continue;
        const size_t dots = term.find("..");
        const int low = std::atoi(term.c_str());
        const int high = dots == std::string::npos ? low : std::atoi(term.c_str() + dots + 2);
        for (int n = low; n <= high; ++n)
            accounts.insert(n);
        at = end;
    }
    return accounts;
}
} // namespace

// Every fixed-asset note of the shipped templates shows the cost, the
// accumulated depreciation (the accounts ending in 9) and the accumulated
// write-downs (ending in 8) apart, and together they are the book value of
// the balance-sheet row.
TEST(ShippedArTemplates, TheFixedAssetNotesShowCostDepreciationAndWriteDownsApart)
{
    for (const auto& [file, regime, digital, version] :
         {std::tuple{"ardokk2from2016.mal", 2, false, -1}, std::tuple{"ardokk2.mal", 2, false, -1},
          std::tuple{"ardokk3.mal", 3, false, -1}, std::tuple{"ardokk2digital21.mal", 2, true, 21},
          std::tuple{"ardokk3digital21.mal", 3, true, 33}})
    {
        CReportTestScope scope;
        scope.closing.SetRegime(regime, digital, version);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(kRoot + "resources/mall/" + file)) << file;
        int notes = 0;
        std::vector<CReportRub*> pending;
        for (int i = 0; i < report.GetTemplateDoc()->GetHeadingCount(); ++i)
            pending.push_back(report.GetTemplateDoc()->GetHeading(i));
        while (!pending.empty())
        {
            CReportRub* heading = pending.back();
            pending.pop_back();
            for (int i = 0; i < heading->GetSubHeadingCount(); ++i)
                pending.push_back(heading->GetSubHeading(i));
            CReportAlt* alt = heading->GetActiveAlt();
            auto* table = alt && alt->GetPartCount() > 0 ? dynamic_cast<CRepTabell*>(alt->GetPart(0)) : nullptr;
            if (!table || table->GetCellText(0, 0) != "Ingående anskaffningsvärden")
                continue;
            SCOPED_TRACE(std::string(file) + ": " + heading->GetSwedishText());
            ++notes;
            std::map<std::string, std::set<int>> rows;
            for (int r = 0; r < table->GetRowCount(); ++r)
                rows[table->GetCellText(0, r)] = TermAccounts(table->GetCellText(1, r));
            const std::set<int>& cost = rows["Utgående anskaffningsvärden"];
            const std::set<int>& depreciation = rows["Utgående ackumulerade avskrivningar"];
            const std::set<int>& writeDowns = rows["Utgående ackumulerade nedskrivningar"];
            const std::set<int>& value = rows["Redovisat värde"];
            ASSERT_FALSE(cost.empty() || depreciation.empty() || writeDowns.empty() || value.empty());
            std::set<int> together = cost;
            for (const std::set<int>* part : {&depreciation, &writeDowns})
                for (int account : *part)
                    EXPECT_TRUE(together.insert(account).second) << account << " counted twice";
            EXPECT_EQ(together, value);
            for (int account : depreciation)
                EXPECT_EQ(account % 10, 9) << account;
            for (int account : writeDowns)
                EXPECT_EQ(account % 10, 8) << account;
            for (int account : cost)
                EXPECT_LT(account % 10, 8) << account;
        }
        EXPECT_EQ(notes, 3) << file;
    }
}
