#pragma once

#include <set>
#include <string>
#include <vector>

#include "report/model/rep_visitor.h"

class CReportDoc;

// Reads the basic-data tables of the report (documents S4300, S4307 and
// S4308) for the rows whose first cell is the key: the second cell of the
// first and of the second match. One match per table.
class CRepVisitorGetValues : public CRepVisitorAllData
{
public:
    explicit CRepVisitorGetValues(const std::string& key) : m_key(key) {}
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;

    const std::string& GetFirstValue() const { return m_first; }
    const std::string& GetSecondValue() const { return m_second; }
    int GetMatchCount() const { return m_count; }

private:
    std::string m_first;
    std::string m_second;
    std::string m_key;
    int m_count = 0;
};

// The key of the chosen audit firm's name in the basic-data tables.
inline constexpr const char* kChosenAuditFirmKey = "ValtRevisionsbolagsnamn";
// The chosen audit firm's name: the first match of that key in the data
// document's basic-data tables; empty without a data document or a match.
std::string ChosenAuditFirmName(CReportDoc* dataDoc);

// The document ids of every heading of a walked document, at every depth.
class CVisitorHasDocumnet : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    // Exact comparison: the letter case counts.
    bool HasDocument(const std::string& id) const { return m_ids.count(id) != 0; }

private:
    std::set<std::string> m_ids;
};

// Whether the data document holds a document with this id; false without one.
bool ReportHasDocument(CReportDoc* dataDoc, const std::string& id);

// What the list of documents a digitally filed report must keep depends on.
struct CDigitalDocContext
{
    int regime = 0;               // 2 K2, 3 K3
    bool digitalTemplates = false;
    int templateVersion = 0;
    std::string equityChangeId;   // the statement of changes in equity of the template
};

std::string GetCoverPageDocumentId(const CDigitalDocContext& c);
std::string GetAdoptionCertificateDocumentId(const CDigitalDocContext& c);
std::string GetSignaturesDocumentId(const CDigitalDocContext& c);

void GetMandatoryDigitalDocumentIds(std::vector<std::string>& list, const CDigitalDocContext& c);
// Compared without regard to case; the caller tells the user with
// MandatoryDocumentText().
bool IsMandatoryDigitalDocument(const std::string& id, const CDigitalDocContext& c);
std::string MandatoryDocumentText();

// Why a document may not be deleted, empty when it may: the profit
// disposition while its note exists (digital K3), a document a digitally
// filed report must keep, and the parts of the other provisions, which go
// with their document one level up.
std::string DocumentDeleteRefusal(const std::string& docId, const CDigitalDocContext& c, bool digitalFiling,
                                  CReportDoc* dataDoc);

// The amount of the balance the grid's menu offers to copy; the copy command
// empties it.
std::string& BalanceClipboardText();

// The context of the installed closing. The statement of changes in equity
// is "ForandringEgetKapital" in the digital templates (the one name the
// printout and the grid rules share); the classic templates name none here.
CDigitalDocContext CurrentDigitalDocContext();
