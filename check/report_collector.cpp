#include "check/report_collector.h"

#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/values/visitor_get_data.h"

CReportCollector::CReportCollector(CReportDoc& dataDoc, const SSubmissionFacts& facts)
{
    SGetDataSwitches switches;
    switches.checkMode = true;
    m_data = std::make_unique<CVisitorGetData>(switches, facts);
    m_data->VisitDoc(dataDoc);
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    m_signaturesId = GetSignaturesDocumentId(version.GetRegime(), version.GetVersion(), version.IsDigital());
}

CReportCollector::~CReportCollector() = default;

std::vector<std::string> CReportCollector::GetDocumentIds() const
{
    std::vector<std::string> ids;
    for (const CARDocument& doc : m_data->Documents())
        ids.push_back(doc.ElementName);
    return ids;
}

const std::vector<std::string>& CReportCollector::GetValueWarnings() const
{
    return m_data->RowAgreementErrors();
}

const std::vector<std::string>& CReportCollector::GetValueErrors() const
{
    return m_data->ValueErrors();
}

const std::vector<std::string>& CReportCollector::GetValuesToReview() const
{
    return m_data->CodeErrors();
}

const std::vector<std::string>& CReportCollector::GetMissingColumnValues() const
{
    return m_data->MissingValueErrors();
}

const std::vector<std::string>& CReportCollector::GetWrongDocuments() const
{
    return m_data->DocumentIdErrors();
}

bool CReportCollector::AllSignersDated() const
{
    for (const SSubmissionSigner& signer : m_data->Facts().representatives)
        if (signer.date.empty())
            return false;
    return true;
}

bool CReportCollector::HasDocumentId(const std::string& documentId) const
{
    return m_data->HasDocument(documentId) || m_data->WasDocumentVisited(documentId);
}

bool CReportCollector::HasValueSet(const std::string& setId) const
{
    for (const CDocumentValues& value : m_data->DocumentValues())
        if (value.DocumentId == setId || value.Key == setId)
            return true;
    return HasDocumentId(setId);
}

std::string CReportCollector::GetDocumentValue(const std::string& id, const std::string& key) const
{
    std::string value;
    m_data->GetDocumentValue(id, key, value);
    return value;
}

std::string CReportCollector::GetDocumentValueForYear(const std::string& id, const std::string& key, int year) const
{
    std::string value;
    m_data->GetDocumentValueForYear(id, key, year, value);
    return value;
}

bool CReportCollector::HasDocument() const
{
    return m_data->WasDocumentVisited(m_signaturesId) || m_data->WasDocumentVisited("S1880");
}

std::string CReportCollector::GetValue(const std::string& elementName, bool& found) const
{
    std::string value;
    found = m_data->GetDocumentValue(m_signaturesId, elementName, value);
    return value;
}

namespace
{
std::string SignDate(const std::vector<SSubmissionSigner>& signers, bool latest)
{
    std::string result;
    for (const SSubmissionSigner& signer : signers)
    {
        if (signer.date.empty())
            return std::string();
        if (result.empty() || (latest ? signer.date > result : signer.date < result))
            result = signer.date;
    }
    return result;
}
} // namespace

std::string CReportCollector::GetLatestSignDate() const
{
    return SignDate(m_data->Facts().representatives, true);
}

std::string CReportCollector::GetEarliestSignDate() const
{
    return SignDate(m_data->Facts().representatives, false);
}
