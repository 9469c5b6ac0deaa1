#pragma once

#include <memory>

#include "check/document_rules.h"

class CReportDoc;
class CVisitorGetData;
struct SSubmissionFacts;

// The closing check's view of the digital-filing collection: the annual
// report's data document walked in check mode, so that the same element of
// the same year must carry one value in every document.
class CReportCollector : public IReportCollector
{
public:
    // The template document, when given, names the documents the report lacks.
    CReportCollector(CReportDoc& dataDoc, const SSubmissionFacts& facts, const CReportDoc* templateDoc = nullptr);
    ~CReportCollector() override;

    std::vector<std::string> GetDocumentIds() const override;
    const std::vector<std::string>& GetValueWarnings() const override;
    const std::vector<std::string>& GetValueErrors() const override;
    const std::vector<std::string>& GetValuesToReview() const override;
    const std::vector<std::string>& GetMissingColumnValues() const override;
    const std::vector<std::string>& GetWrongDocuments() const override;
    bool AllSignersDated() const override;
    bool HasDocumentId(const std::string& documentId) const override;
    bool HasValueSet(const std::string& setId) const override;
    std::string GetDocumentValue(const std::string& id, const std::string& key) const override;
    std::string GetDocumentValueForYear(const std::string& id, const std::string& key, int year) const override;
    std::string GetDocumentTitle(const std::string& documentId) const override;

    // ISignatureDocument: the signatures document of the collection.
    bool HasDocument() const override;
    std::string GetValue(const std::string& elementName, bool& found) const override;
    std::string GetLatestSignDate() const override;
    std::string GetEarliestSignDate() const override;

private:
    std::string CommonSignDate() const;

    std::unique_ptr<CVisitorGetData> m_data;
    std::string m_signaturesId;
    const CReportDoc& m_dataDoc;
    const CReportDoc* m_templateDoc;
};
