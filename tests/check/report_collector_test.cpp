// The closing check's collection of the annual report: in check mode one
// element of one year must have one value in every document.

#include "check/report_collector.h"

#include <gtest/gtest.h>

#include "check/check.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/values/submission_facts.h"
#include "tests/report/report_test_support.h"

namespace
{
// Adds a level-1 document with a single table row. The row carries the element name Lan whatever
// the id is, so two calls with different amounts give one element two values for the same year.
void AddAmountHeading(CReportDoc& doc, const std::string& id, const std::string& amount)
{
    auto heading = std::make_unique<CReportRub>("Rubrik " + id);
    heading->m_docId = id;
    heading->m_level = 1;
    auto alt = std::make_unique<CReportAlt>("A");
    alt->m_regimeMarker = 2;
    heading->AddAlternative(std::move(alt));
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", 63040, 10, "");
    table->AddColumn("Belopp", 63043, 10, "Aktuellt");
    table->AddRow();
    table->GetRow(0)->m_elementName = "Lan";
    table->GetRow(0)->GetCell(0)->text = "Lån";
    table->GetRow(0)->GetCell(1)->text = amount;
    // The alternative has been handed over to the heading by now, so the table must go in through
    // GetActiveAlt, after AddAlternative has run.
    heading->GetActiveAlt()->AddTable(std::move(table));
    doc.AppendHeading(std::move(heading));
}

TEST(ReportCollector, OneElementDiffersBetweenDocuments)
{
    CReportTestScope scope;
    scope.closing.SetRegime(2, true, 21);
    CReportDoc doc("Data");
    // The order matters for the expectations: the first document sets the value 100, and the
    // second is the one reported for its 120.
    AddAmountHeading(doc, "NotLan", "100");
    AddAmountHeading(doc, "NotSkulder", "120");
    SSubmissionFacts facts;
    facts.periodStart[0] = "2024-01-01";
    facts.periodEnd[0] = "2024-12-31";
    facts.representatives.push_back({"Anna", "Berg", "Styrelseledamot", "2025-03-01"});
    facts.representatives.push_back({"Per", "Ek", "Styrelseledamot", "2025-03-04"});
    const CReportCollector collector(doc, facts);
    EXPECT_EQ(collector.GetDocumentIds(), (std::vector<std::string>{"NotLan", "NotSkulder"}));
    // Two documents that disagree give one error, not one from each side.
    ASSERT_EQ(collector.GetValueErrors().size(), 1u);
    // A match at position 0 means that the line starts with the document id and a tab.
    EXPECT_EQ(collector.GetValueErrors()[0].rfind("NotSkulder\t", 0), 0u) << collector.GetValueErrors()[0];
    EXPECT_NE(collector.GetValueErrors()[0].find("Se följande dokument: Rubrik NotLan.") + 0,
              std::string::npos) << collector.GetValueErrors()[0];
    EXPECT_EQ(collector.GetDocumentValueForYear("NotLan", "Lan", 0), "100");
    EXPECT_TRUE(collector.AllSignersDated());
    EXPECT_EQ(collector.GetLatestSignDate(), "2025-03-04");
    EXPECT_EQ(collector.GetEarliestSignDate(), "2025-03-01");
}

// Searches depth first, the heading itself before its sub-headings, and returns the first match or
// null. The pointer refers into the document, which keeps ownership, so the caller can change the
// heading in place.
CReportRub* FindHeading(CReportRub& heading, const std::string& id)
{
    if (heading.GetDocId() == id)
        return &heading;
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        if (CReportRub* found = FindHeading(*heading.GetSubHeading(i), id))
            return found;
    return nullptr;
}

// Joins the texts of all chains, one per line. An empty string thus means no finding, and
// comparing with one exact line also proves that there is no second finding.
std::string Findings(const CCheckList& list)
{
    std::string texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            texts += f->GetText() + "\n";
    return texts;
}

// A report made from a shipped digital template holds every mandatory
// document, sub-headings, cover page, adoption certificate and equity
// changes included; one the report lacks is named by the template's title.
TEST(ReportCollector, TheShippedDigitalTemplatesHoldTheMandatoryDocuments)
{
    // One row is one mandatory document to remove. The regime and version go both to the closing
    // and to the facts of the check, so the two agree.
    struct SCase
    {
        const char* file;
        int regime, version;
        const char* dropped; // a mandatory sub-heading taken out of the report
        const char* title;
    };
    for (const SCase& c : {SCase{"ardokk2digital21.mal", 2, 21, "AllmantVerksamheten", "Allmänt om verksamheten"},
                           SCase{"ardokk3digital21.mal", 3, 33, "RedovisningsVarderingsprinciper",
                                 "Redovisnings- och värderingsprinciper"},
                           SCase{"ardokk3digital21.mal", 3, 33, "Flerarsoversikt2", "Flerårsöversikt, tabell"},
                           SCase{"ardokk2digital21.mal", 2, 21, "_Forsattsblad", "Försättsblad årsredovisning"},
                           SCase{"ardokk3digital21.mal", 3, 33, "_Forsattsblad", "Försättsblad årsredovisning"},
                           SCase{"ardokk2digital21.mal", 2, 21, "FaststallelseintygAbstract", "Fastställelseintyg"},
                           SCase{"ardokk3digital21.mal", 3, 21, "FaststallelseintygAbstract", "Fastställelseintyg"},
                           SCase{"ardokk2digital21.mal", 2, 21, "ForandringEgetKapital",
                                 "Förändringar i eget kapital, tabell"},
                           SCase{"ardokk3digital21.mal", 3, 33, "ForandringEgetKapitalAbstract",
                                 "Förändringar i eget kapital"}})
    {
        CReportTestScope scope;
        scope.closing.SetRegime(c.regime, true, c.version);
        const std::string path = std::string(TAMRELL_RESOURCE_DIR) + "/mall/" + c.file;
        CReportCtrl shipped, report;
        // The template is loaded twice because the report is altered below. The shipped copy must
        // stay whole, as the check takes the title of a lacking document from it.
        ASSERT_TRUE(shipped.LoadTemplate(path)) << path;
        ASSERT_TRUE(report.LoadTemplate(path)) << path;
        SSubmissionFacts submission;
        submission.periodStart[0] = "2024-01-01";
        submission.periodEnd[0] = "2024-12-31";
        SReportDocumentFacts facts;
        facts.reportLoaded = true;
        facts.digitalFiling = true;
        facts.digitalTemplate = true;
        facts.regime = c.regime;
        facts.templateVersion = c.version;

        CCheckList whole;
        {
            // This first round runs on the untouched report. It must come before the id is
            // cleared, because the document ids filled into the facts here are used again in the
            // second round.
            const CReportCollector collector(*report.GetTemplateDoc(), submission, shipped.GetTemplateDoc());
            FillTemplateDocumentIds(facts, &collector);
            CheckMandatoryDocuments(collector, whole, facts);
        }
        EXPECT_EQ(Findings(whole), "") << c.file;
        // The ids differ between templates, for example ForandringEgetKapital in one and
        // ForandringEgetKapitalAbstract in the other, so the test asks only that they were found.
        for (const std::string& id : {facts.coverPageId, facts.adoptionCertificateId, facts.equityChangeId})
            EXPECT_FALSE(id.empty()) << c.file;

        CReportRub* heading = nullptr;
        for (int i = 0; !heading && i < report.GetTemplateDoc()->GetHeadingCount(); ++i)
            heading = FindHeading(*report.GetTemplateDoc()->GetHeading(i), c.dropped);
        // Stops the test before the pointer is used, and tells when a template no longer has the
        // document that the row names.
        ASSERT_NE(heading, nullptr) << c.file << " " << c.dropped;
        // Clearing the id is enough to make the document lacking. The heading and its sub-headings
        // stay in the tree, so nothing else goes missing with it.
        heading->m_docId.clear();
        CCheckList lacking;
        // A new collector is built since the first one read the report before the change. The
        // temporary lives until the whole call has ended.
        CheckMandatoryDocuments(CReportCollector(*report.GetTemplateDoc(), submission, shipped.GetTemplateDoc()),
                                lacking, facts);
        EXPECT_EQ(Findings(lacking), std::string("Följande dokument måste skapas ") + c.title + "\n") << c.file;
    }
}
} // namespace
