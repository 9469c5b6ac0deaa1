#pragma once

#include <functional>
#include <string>

#include "report/model/rep_visitor.h"
#include "report/templates/upgrade/insert_old_values.h"

class CArSTree;
class CBrRrTreeNodePtrList;
class CReportCtrl;
class CVisitorGetData;
class IReportClosing;

// The values an old report held, as the value writer reads them.
class COldReportValuesOf : public IOldReportValues
{
public:
    explicit COldReportValuesOf(const CVisitorGetData& data) : m_data(data) {}
    bool HasDocument(const std::string& documentId) const override;
    bool GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                 std::string& value) const override;

private:
    const CVisitorGetData& m_data;
};

// Chooses in the contents tree of the new template the documents that the
// old report used: the cover page, adoption certificate, statements and
// signatures always, the abridged net-turnover document never, every other
// heading whose old document id the old report holds. A chosen heading
// takes its sub-headings and its parents with it; the walk does not go below the fixed
// documents. Tree items are found by their template heading, so the walk
// must run over the template the tree was built from.
class CVisitorFindUsedDocsConvert : public CRepVisitorAllData
{
public:
    CVisitorFindUsedDocsConvert(const IOldReportValues& swedish, CArSTree& contentsTree)
        : m_swedish(swedish), m_tree(contentsTree)
    {
    }
    void VisitRub(CReportRub& heading) override;
    int GetMarkedCount() const { return m_markedCount; }
    int GetHeadingNumber() const { return m_headingNumber; }

private:
    void Mark(const CReportRub& heading);

    const IOldReportValues& m_swedish;
    CArSTree& m_tree;
    std::string m_documentId;
    int m_headingNumber = -1;
    int m_markedCount = 0;
};

enum class EArUpgradeOutcome
{
    kDone,
    kNotDigital,        // the report is not filed digitally
    kNoRegime,          // neither K2 nor K3
    kNoReport,          // the closing has no annual report yet
    kTemplateUnreadable, // the newest template could not be read
    kCancelled           // the user did not go on (never from UpgradeArTemplate)
};

// The upgrade template of the regime: "ardokk2digital21.mal" (K2),
// "ardokk3digital21.mal" (K3), empty for any other.
std::string ArUpgradeTemplateName(int regime);

// Moves the closing's digitally filed annual report to the newest template
// of its regime. The new report is built aside from the old one's values
// (Swedish and English texts), the documents it used and the new template;
// only when it is complete do the statement template rows (when given) get
// their upgrade, the template version become the newest and the new report
// replace the old one. Any other outcome leaves report, rows and version as
// they were. The caller saves the closing: its file of the report is
// written with the next save, never deleted beforehand.
EArUpgradeOutcome UpgradeArTemplate(CReportCtrl& report, IReportClosing& closing, CBrRrTreeNodePtrList* balanceSheet,
                                    CBrRrTreeNodePtrList* incomeStatement);
