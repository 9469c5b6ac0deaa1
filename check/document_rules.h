#pragma once

#include <string>
#include <vector>

#include "check/date_rules.h"
#include "report/model/rep_visitor.h"

class CCheckList;
class CReportDoc;

// What the digital-filing data collector noted while it walked the annual
// report. Entries are tab-separated: document id, (second text,) message.
class IReportCollector : public ISignatureDocument
{
public:
    virtual std::vector<std::string> GetDocumentIds() const = 0;
    virtual const std::vector<std::string>& GetValueWarnings() const = 0;
    virtual const std::vector<std::string>& GetValueErrors() const = 0;
    virtual const std::vector<std::string>& GetValuesToReview() const = 0;
    virtual const std::vector<std::string>& GetMissingColumnValues() const = 0;
    virtual const std::vector<std::string>& GetWrongDocuments() const = 0;
    virtual bool AllSignersDated() const = 0;
    // Documents and value sets by id (without regard to case).
    virtual bool HasDocumentId(const std::string& documentId) const = 0;
    virtual bool HasValueSet(const std::string& setId) const = 0;
    virtual std::string GetDocumentValue(const std::string& id, const std::string& key) const = 0;
    // year 0 current, 1 previous.
    virtual std::string GetDocumentValueForYear(const std::string& id, const std::string& key, int year) const = 0;
    // The Swedish title of the template's heading with a document id; empty
    // when the template has none.
    virtual std::string GetDocumentTitle(const std::string& /*documentId*/) const { return {}; }
};

// The documents of a digital filing and their template titles.
struct SReportDocumentFacts
{
    bool reportLoaded = false;
    bool digitalFiling = false;
    int regime = 2;
    bool digitalTemplate = false;
    int templateVersion = 0;
    int hasAuditor = 0;
    CPDateEx auditReportDate;
    bool closingBefore20240701 = false;
    std::string coverPageId, adoptionCertificateId, equityChangeId;
};

// The cover page's, the adoption certificate's and the equity changes' ids
// of a digital template: the one the template's version names, or the other
// name of the same document where the template (or the report) holds that.
void FillTemplateDocumentIds(SReportDocumentFacts& facts, const IReportCollector* collector);
std::vector<std::string> GetMandatoryDocumentIds(const SReportDocumentFacts& facts);
void CheckMandatoryDocuments(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts);
void AddNoteDifferenceFinding(int kind, CCheckList& list, const std::string& entry, const SReportDocumentFacts& facts);
int CheckNoteDifferences(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts);
int CheckWrongDocuments(const IReportCollector& collector, CCheckList& list);
int CheckMissingColumnValues(const IReportCollector& collector, CCheckList& list);
int CheckValuesToReview(const IReportCollector& collector, CCheckList& list);
bool CheckAuditReportDate(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts);
bool CheckSignaturePlaceAndDate(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts);
bool CheckSignatureDates(const IReportCollector& collector, CCheckList& list);

// Walks the adoption certificate: not approved ("INTE") and whether a new
// disposition follows.
class CVisitorFastIntyg : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    void VisitText(CRepText& text) override;
    bool HasNewDisposition() const { return m_newDisposition; }
    bool IsNotApproved() const { return m_notApproved; }

private:
    bool m_notApproved = false;
    bool m_newDisposition = true;
};

bool CheckAdoptionCertificateDisposition(CCheckList& list, CReportDoc* dataDoc, const SReportDocumentFacts& facts);
// A warning for each document of a digital report that prints the user's
// text but that the filing has no element for (the free text): it is
// signed on paper, never filed. An unwritten one prints nothing: no finding.
int CheckUnfiledDocuments(CCheckList& list, CReportDoc* dataDoc, const SReportDocumentFacts& facts);
