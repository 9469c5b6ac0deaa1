/*
 * Checks the rules that look at the report's documents: which must exist, what the collector noted
 * about their values, how they are signed, and what is printed without being filed. Most rules
 * read a collector with canned answers, while two tests walk a real report document, one built by
 * hand and one loaded from the shipped templates. The results come back in two ways, as findings
 * added to a list and as a return value, and the meaning of the return value differs between the
 * rules.
 */
#include "check/document_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "check/check.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "tests/report/report_test_support.h"

namespace
{
// Answers from plain members that a test fills before calling a rule. The list getters return
// references to those members, so a change made between two calls is seen by the second. The
// document value queries have fixed empty answers, so a rule that comes to depend on them needs
// members here first.
class CCollector : public IReportCollector
{
public:
    bool HasDocument() const override { return signatures; }
    std::string GetValue(const std::string& name, bool& found) const override
    {
        const auto it = values.find(name);
        found = it != values.end();
        return found ? it->second : std::string();
    }
    std::string GetLatestSignDate() const override { return latest; }
    // Returns the same member as the latest date, so the report counts as signed on a single day.
    std::string GetEarliestSignDate() const override { return latest; }
    std::vector<std::string> GetDocumentIds() const override { return ids; }
    const std::vector<std::string>& GetValueWarnings() const override { return warnings; }
    const std::vector<std::string>& GetValueErrors() const override { return errors; }
    const std::vector<std::string>& GetValuesToReview() const override { return review; }
    const std::vector<std::string>& GetMissingColumnValues() const override { return missing; }
    const std::vector<std::string>& GetWrongDocuments() const override { return wrong; }
    bool AllSignersDated() const override { return dated; }
    bool HasDocumentId(const std::string&) const override { return false; }
    bool HasValueSet(const std::string&) const override { return false; }
    std::string GetDocumentValue(const std::string&, const std::string&) const override { return {}; }
    std::string GetDocumentValueForYear(const std::string&, const std::string&, int) const override { return {}; }
    std::string GetDocumentTitle(const std::string& id) const override
    {
        // Three cases: an id with a proper title, an id with an empty title, and ids that serve as
        // their own title. The empty one is needed to show where the name comes from when the
        // collector has none.
        return id == "AllmantVerksamheten" ? "Allmänt om verksamheten" : id == "Flerarsoversikt2" ? "" : id;
    }

    bool signatures = true, dated = true;
    std::map<std::string, std::string> values;
    std::string latest = "2025-03-01";
    std::vector<std::string> ids, warnings, errors, review, missing, wrong;
};

// The audit report is dated 2025-03-01, the same day as the collector's default signature date.
// The baseline thus sits exactly on the limit of the audit date rule.
SReportDocumentFacts Facts()
{
    SReportDocumentFacts facts;
    facts.reportLoaded = true;
    facts.digitalFiling = true;
    facts.hasAuditor = 1;
    facts.auditReportDate = CPDateEx(2025, 3, 1);
    facts.coverPageId = "Forsattsblad";
    facts.adoptionCertificateId = "Faststallelseintyg";
    facts.equityChangeId = "ForandringEgetKapital";
    return facts;
}

// Collects the texts in list order and follows the chain behind each entry, so a test compares
// wording, number and order in one expectation.
std::vector<std::string> Texts(const CCheckList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            texts.push_back(f->GetText());
    return texts;
}
} // namespace

TEST(DocumentRules, MandatoryDocumentsByRegime)
{
    CCollector collector;
    SReportDocumentFacts facts = Facts();
    facts.regime = 3;
    // The ids come from the rule's own function, which keeps the test from repeating the list. One
    // of them is put in lower case on the way.
    for (const std::string& id : GetMandatoryDocumentIds(facts))
        collector.ids.push_back(id == "NoterAbstract" ? "noterabstract" : id);
    CCheckList list;
    CheckMandatoryDocuments(collector, list, facts);
    EXPECT_EQ(list.GetSize(), 0) << "ids differing in case count as present";

    // The collector still holds the ids gathered for regime 3, and regime 2 asks for one more. The
    // list can be used again because the first run left it empty.
    facts.regime = 2;
    CheckMandatoryDocuments(collector, list, facts);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"Följande dokument måste skapas Allmänt om verksamheten"});

    // A mandatory document the template has no heading for is named by the
    // title the digital templates give it, never by its id.
    std::erase(collector.ids, std::string("Flerarsoversikt2"));
    // With two documents absent there is still one finding, its titles joined by a comma.
    CCheckList absent;
    CheckMandatoryDocuments(collector, absent, facts);
    EXPECT_EQ(Texts(absent), std::vector<std::string>{
                                 "Följande dokument måste skapas Allmänt om verksamheten, Flerårsöversikt, tabell"});
}

TEST(DocumentRules, CollectorEntriesBecomeFindings)
{
    CCollector collector;
    // An entry has three fields separated by tabs. The finding shows the second and third with a
    // blank between them; the first, such as Not5, does not appear in the text.
    collector.warnings = {"Not5\tVarulager\tSkillnad mot 'Redovisat värde' 200 kr",
                          "ForandringEgetKapital\tEget kapital\tKolumnen stämmer inte",
                          "Not7\tAvsättningar\tDokumentet 'Övrig avsättning värden' 'Redovisat värde' avviker"};
    // These entries have two fields, and the second one has nothing after its tab.
    collector.missing = {"S1\tRaden saknar värde i första kolumnen", "S2\t"};
    CCheckList list;
    // Returns 0 although three findings are added, so the return value is no count of findings.
    EXPECT_EQ(CheckNoteDifferences(collector, list, Facts()), 0);
    std::vector<int> codes;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            codes.push_back(f->GetCheckCode());
    // The codes follow the order of the warnings: the first gives 4 and the two after it 66.
    EXPECT_EQ(codes, (std::vector<int>{4, 66, 66}));
    // The findings list shows one line per finding: the document's name and
    // the message read on, a blank between them.
    EXPECT_EQ(list.GetAt(0)->GetText(), "Varulager Skillnad mot 'Redovisat värde' 200 kr");

    CCheckList missing;
    EXPECT_EQ(CheckMissingColumnValues(collector, missing), 0);
    ASSERT_EQ(missing.GetSize(), 1) << "an entry without a message adds nothing";
    EXPECT_EQ(missing.GetAt(0)->GetAdviceTextId(), 60239);
    // The collector has no wrong documents here and the answer is 1, so in this rule 1 means that
    // nothing was found.
    EXPECT_EQ(CheckWrongDocuments(collector, missing), 1);
}

TEST(DocumentRules, SignaturesAndTheAuditReportDate)
{
    CCollector collector;
    SReportDocumentFacts facts = Facts();
    CCheckList list;
    EXPECT_TRUE(CheckAuditReportDate(collector, list, facts)) << "on the day of the latest signature";
    facts.auditReportDate = CPDateEx(2025, 2, 28);
    EXPECT_FALSE(CheckAuditReportDate(collector, list, facts));
    // An empty date gets a message of its own instead of counting as too early. The three calls
    // leave two texts, since the passing one adds none.
    facts.auditReportDate = CPDateEx();
    EXPECT_FALSE(CheckAuditReportDate(collector, list, facts));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{
                               "Datum för revisionsberättelse måste vara samma datum som underskrift av årsredovisning eller senare.",
                               "Dokumentet 'Underskrifter' saknar information om datum för revisionsberättelsen."}));

    collector.dated = false;
    CCheckList signatures;
    EXPECT_FALSE(CheckSignatureDates(collector, signatures));
    EXPECT_FALSE(CheckSignaturePlaceAndDate(collector, signatures, facts));
    // Two things change before the rule passes: the signers are dated and the place has a value.
    collector.dated = true;
    collector.values["UndertecknandeArsredovisningOrt"] = "Lund";
    EXPECT_TRUE(CheckSignaturePlaceAndDate(collector, signatures, facts));
}

TEST(DocumentRules, TheCertificateNeedsANewDispositionWhenNotApproved)
{
    CReportTestScope scope;
    // Builds the smallest report the rule can read: one heading whose active alternative holds the
    // certificate text as its first part and the disposition as its second. Ownership moves into
    // the document at each step, so the raw pointers are not used after the move. The document
    // lives on the lambda's stack, and only the size of the list leaves it.
    const auto run = [](const char* certificate, const char* disposition) {
        CReportDoc doc("d");
        auto heading = std::make_unique<CReportRub>("Fastställelseintyg");
        auto alt = std::make_unique<CReportAlt>("Alt");
        auto first = std::make_unique<CRepText>();
        first->SetSwedishText(certificate);
        alt->AddText(std::move(first));
        auto second = std::make_unique<CRepText>();
        second->SetSwedishText(disposition);
        alt->AddText(std::move(second));
        heading->SetActiveAlt(std::move(alt));
        doc.AppendHeading(std::move(heading));
        CCheckList list;
        CheckAdoptionCertificateDisposition(list, &doc, Facts());
        return list.GetSize();
    };
    // A text that is still just a bracketed comment counts as no disposition. A written one clears
    // the finding, and an approved proposal needs none even when the text is empty.
    EXPECT_EQ(run("Stämman har INTE godkänt förslaget.", "/* ny disposition */"), 1);
    EXPECT_EQ(run("Stämman har INTE godkänt förslaget.", "Balanseras i ny räkning 100 000 kr."), 0);
    EXPECT_EQ(run("Stämman har godkänt förslaget.", ""), 0);
}

// The free text of the shipped digital templates prints what the user
// writes but has no element to be filed under: written, the check names it
// by its title as a warning (never an error, the filing goes on); as the
// template leaves it, unwritten and left out of the print, no finding.
TEST(DocumentRules, AWrittenFreeTextIsNamedAsPrintedButNotFiled)
{
    for (const auto& [file, regime, version] :
         {std::tuple{"ardokk2digital21.mal", 2, 21}, std::tuple{"ardokk3digital21.mal", 3, 33}})
    {
        SCOPED_TRACE(file);
        // Created inside the loop, so the regime set for the first template does not carry over to
        // the second.
        CReportTestScope scope;
        scope.closing.SetRegime(regime, true, version);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(std::string(TAMRELL_RESOURCE_DIR) + "/mall/" + file));
        report.ApplyTemplate();
        // The pointer belongs to the report controller, which must stay alive for as long as the
        // document is used below.
        CReportDoc* doc = report.GetDataDoc();
        ASSERT_NE(doc, nullptr);
        SReportDocumentFacts facts = Facts();
        facts.digitalTemplate = true;
        facts.regime = regime;
        facts.templateVersion = version;
        {
            // The first run looks at the template before anything is written in it, which shows
            // that the finding further down comes from the text.
            CCheckList list;
            EXPECT_EQ(CheckUnfiledDocuments(list, doc, facts), 0);
            EXPECT_EQ(list.GetSize(), 0);
        }
        CReportRub* freeText = nullptr;
        // Finds the heading by its document id, so the test does not depend on where a template
        // places it.
        for (int i = 0; i < doc->GetHeadingCount(); ++i)
            if (doc->GetHeading(i)->GetDocId() == "S1920")
                freeText = doc->GetHeading(i);
        ASSERT_NE(freeText, nullptr);
        ASSERT_NE(freeText->GetActiveAlt(), nullptr);
        // The cast gives null if the first part is not a text, and the assertion then stops the
        // test before the pointer is used.
        auto* text = dynamic_cast<CRepText*>(freeText->GetActiveAlt()->GetPart(0));
        ASSERT_NE(text, nullptr);
        // A text of blanks alone counts as unwritten.
        text->SetSwedishText("   ");
        {
            CCheckList list;
            EXPECT_EQ(CheckUnfiledDocuments(list, doc, facts), 0);
        }
        text->SetSwedishText("Bolaget firar 50 år.");
        CCheckList list;
        EXPECT_EQ(CheckUnfiledDocuments(list, doc, facts), 1);
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_EQ(list.GetAt(0)->GetKind(), kCheckWarning);
        EXPECT_EQ(Texts(list), std::vector<std::string>{"Dokumentet 'Fri text' skrivs ut men lämnas inte in digitalt."});
        // On paper nothing is filed, so nothing is left out of the filing.
        facts.digitalFiling = false;
        // The written text is still in place, so the zero comes from digital filing being switched
        // off.
        CCheckList paper;
        EXPECT_EQ(CheckUnfiledDocuments(paper, doc, facts), 0);
    }
}
