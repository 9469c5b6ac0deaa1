/*
 * Rebuilds a digital annual report on the newest template of its regime without touching the live
 * report until the new one is filled. UpgradeArTemplate first collects the old values in both
 * languages, then lets CVisitorFindUsedDocsConvert tick documents in the contents tree of a
 * separate report, creates those documents and has CVisitorInsertValuesx fill them. Only after
 * that does the live report load the template and take over the finished data. The adapters and
 * visitors hold references to the collected values, so those must live until the writer is done.
 */
#include "report/templates/upgrade/ar_template_upgrade.h"

#include <memory>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/ar_s_tree.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/upgrade/statement_rows_upgrade.h"
#include "report/templates/upgrade_name_maps.h"
#include "report/values/visitor_get_data.h"
#include "util/value/char_case.h"

namespace
{
constexpr int kRegimeK2 = 2;
constexpr int kRegimeK3 = 3;

// Documents every digital report has, whatever the old one held.
const char* const kFixedDocuments[] = {"Försättsblad årsredovisning", "Fastställelseintyg", "Balansräkning",
                                       "Resultaträkning", "Underskrifter"};
constexpr const char* kAbridgedTurnover = "Nettoomsättning i resultaträkning i förkortad form";

// Puts the earlier template version back unless the upgrade commits.
class CVersionGuard
{
public:
    // The stored version is read here, so the guard must be made before the version is changed.
    explicit CVersionGuard(ArTemplateVersion& version)
        : m_version(version), m_stored(version.GetStoredVersion())
    {
    }
    ~CVersionGuard()
    {
        if (m_keep)
            return;
        // A stored version of -1 means there was none to put back, and the reset alone restores
        // that state.
        m_version.ResetVersion();
        if (m_stored != -1)
            m_version.SetVersion(m_stored);
    }
    void Keep() { m_keep = true; }

private:
    ArTemplateVersion& m_version;
    int m_stored;
    bool m_keep = false;
};
} // namespace

bool COldReportValuesOf::HasDocument(const std::string& documentId) const
{
    return m_data.HasDocument(documentId);
}

bool COldReportValuesOf::GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                                 std::string& value) const
{
    return m_data.GetDocumentValueForYear(documentId, key, year, value);
}

void CVisitorFindUsedDocsConvert::Mark(const CReportRub& heading)
{
    // Compares addresses, not ids or texts, and stops at the first match. A heading with no item
    // in the tree changes nothing.
    for (int i = 0; i < m_tree.GetCount(); ++i)
    {
        const CArSItem* item = m_tree.GetItem(i);
        if (item && item->node && item->node->m_heading == &heading)
        {
            // A document is added under its parents, so they come too. The
            // notes' heading only groups the notes: each of them comes when
            // the old report had it.
            if (TextEqualsNoCase(heading.GetDocId(), "NoterAbstract"))
                m_tree.CheckItemAndParents(i);
            else
                m_tree.CheckItemAndSubItems(i);
            m_tree.CheckParents(i);
            // Counts marks, not ticked items: a sub-heading ticked along with its parent counts
            // again when the walk reaches it and marks it itself.
            ++m_markedCount;
            return;
        }
    }
}

void CVisitorFindUsedDocsConvert::VisitRub(CReportRub& heading)
{
    m_documentId = heading.GetDocId();
    ++m_headingNumber;
    const std::string text = heading.GetHeadingText(0);
    // Tested before the other rules, and the return also keeps the walk away from its
    // sub-headings.
    if (FindNoCase(text, kAbridgedTurnover) != std::string::npos)
        return;
    for (const char* fixed : kFixedDocuments)
    {
        if (TextEqualsNoCase(text, fixed))
        {
            // Matched by heading text, so these documents come even if the old report holds no
            // values for them.
            Mark(heading);
            return;
        }
    }
    // The value writer maps the id in the same way, so a document chosen here is later looked up
    // under the id it was found by. The walk goes on below an unmarked heading too, as a
    // sub-heading may have been used on its own.
    if (m_swedish.HasDocument(MapDocumentId(m_documentId)))
        Mark(heading);
    // Only the headings matter here: the alternatives are not visited.
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        if (CReportRub* sub = heading.GetSubHeading(i))
            VisitRub(*sub);
}

std::string ArUpgradeTemplateName(int regime)
{
    if (regime == kRegimeK2)
        return "ardokk2digital21.mal";
    if (regime == kRegimeK3)
        return "ardokk3digital21.mal";
    return std::string();
}

EArUpgradeOutcome UpgradeArTemplate(CReportCtrl& report, IReportClosing& closing, CBrRrTreeNodePtrList* balanceSheet,
                                    CBrRrTreeNodePtrList* incomeStatement)
{
    ArTemplateVersion& version = closing.TemplateVersion();
    if (!version.IsDigital())
        return EArUpgradeOutcome::kNotDigital;
    const int regime = version.GetRegime();
    const std::string templateName = ArUpgradeTemplateName(regime);
    if (templateName.empty())
        return EArUpgradeOutcome::kNoRegime;
    // Collected before anything changes, while the report still holds its old data.
    std::unique_ptr<CVisitorGetData> swedishData = CollectReportValues(report, true);
    std::unique_ptr<CVisitorGetData> englishData = CollectReportValues(report, false);
    if (!swedishData || !englishData)
        return EArUpgradeOutcome::kNoReport;

    // The new report is made under the newest version; the guard puts the
    // old one back unless it commits.
    CVersionGuard guard(version);
    version.SetLatestVersion();

    const IReportFileLocations* locations = report.GetLocations();
    const std::string path = locations ? locations->GetTemplateFilePath(templateName) : templateName;
    CReportCtrl aside(locations);
    if (!aside.LoadTemplate(path) || !aside.GetTemplateDoc())
        return EArUpgradeOutcome::kTemplateUnreadable;
    if (ReportCtrlHooks().translateTexts)
        ReportCtrlHooks().translateTexts(*aside.GetTemplateDoc(), 1);
    // An empty data document: the chosen documents are all it receives.
    aside.AdoptDataDocument(std::make_unique<CReportDoc>(*aside.GetTemplateDoc()));

    CArCtrl structure;
    structure.Attach(&aside);
    CArSTree& contents = structure.BuildStructureTree();
    const COldReportValuesOf swedish(*swedishData);
    const COldReportValuesOf english(*englishData);
    CVisitorFindUsedDocsConvert finder(swedish, contents);
    finder.VisitDoc(*aside.GetTemplateDoc());
    // With nothing chosen, the data document stays as empty as it was adopted.
    if (contents.HasChoice())
        aside.ApplyTemplate();
    CReportDoc* newData = aside.GetDataDoc();
    if (!newData)
        return EArUpgradeOutcome::kTemplateUnreadable;
    CVisitorInsertValuesx writer(swedish, english, regime);
    // Runs over the data document, not the template, so values reach only the documents created
    // from the choice.
    writer.VisitDoc(*newData);

    // The global owner takes the new template first: should it not read,
    // the old report is still whole.
    if (!report.LoadTemplate(path))
        return EArUpgradeOutcome::kTemplateUnreadable;
    // The live report has loaded its own copy of the template, so the translation done on the
    // separate one does not reach it.
    if (ReportCtrlHooks().translateTexts && report.GetTemplateDoc())
        ReportCtrlHooks().translateTexts(*report.GetTemplateDoc(), 1);
    UpgradeStatementTemplatesForTaxonomy(balanceSheet, incomeStatement, version.IsDigital(), true, regime);
    // No outcome other than kDone is possible from here on. The old data goes before the new
    // document is adopted, and the release hands over ownership, so the document outlives the
    // local report it was built in.
    report.DeleteData();
    report.AdoptDataDocument(aside.ReleaseDataDocument());
    report.RenumberNotes();
    // Last of all, so that each earlier return puts the old version back.
    guard.Keep();
    return EArUpgradeOutcome::kDone;
}
