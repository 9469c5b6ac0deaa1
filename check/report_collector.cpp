/*
 * Walks the data document once, in the constructor, and answers the check's questions from what
 * that walk gathered. Document ids, values and findings come from the one visitor, while titles
 * are looked up in the heading trees of the template and the report. The signing dates rest on a
 * fallback: a signer's own date first, then the common date of the signatures document.
 */
#include "check/report_collector.h"

#include <algorithm>

#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/values/visitor_get_data.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

CReportCollector::CReportCollector(CReportDoc& dataDoc, const SSubmissionFacts& facts, const CReportDoc* templateDoc)
    : m_dataDoc(dataDoc), m_templateDoc(templateDoc)
{
    SGetDataSwitches switches;
    switches.checkMode = true;
    m_data = std::make_unique<CVisitorGetData>(switches, facts);
    m_data->VisitDoc(dataDoc);
    // The id of the signatures document depends on the open closing's template, so the template
    // version must be set before a collector is built.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    m_signaturesId = GetSignaturesDocumentId(version.GetRegime(), version.GetVersion(), version.IsDigital());
}

CReportCollector::~CReportCollector() = default;

// The documents the submission files and, after them, the headings within
// them that hold their values (the digital templates' sub-headings), each once.
std::vector<std::string> CReportCollector::GetDocumentIds() const
{
    // An id found in both lists keeps its place from the first; entries without an element name
    // are left out.
    std::vector<std::string> ids;
    for (const std::vector<CARDocument>* list : {&m_data->Documents(), &m_data->VisitedDocuments()})
        for (const CARDocument& doc : *list)
            if (!doc.ElementName.empty() && std::find(ids.begin(), ids.end(), doc.ElementName) == ids.end())
                ids.push_back(doc.ElementName);
    return ids;
}

namespace
{
const CReportRub* FindHeading(const CReportRub& heading, const std::string& documentId)
{
    // Depth first, the heading before its sub-headings, so an outer match wins over one nested
    // inside it.
    if (TextEqualsNoCase(heading.GetDocId(), documentId))
        return &heading;
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        if (const CReportRub* found = FindHeading(*heading.GetSubHeading(i), documentId))
            return found;
    return nullptr;
}

const CReportRub* FindHeading(const CReportDoc* doc, const std::string& documentId)
{
    // A null document has no headings, which lets GetDocumentTitle search without a template.
    for (int i = 0; doc && i < doc->GetHeadingCount(); ++i)
        if (const CReportRub* found = FindHeading(*doc->GetHeading(i), documentId))
            return found;
    return nullptr;
}
} // namespace

std::string CReportCollector::GetDocumentTitle(const std::string& documentId) const
{
    const CReportRub* heading = FindHeading(m_templateDoc, documentId);
    if (!heading)
        heading = FindHeading(&m_dataDoc, documentId);
    if (!heading)
        return std::string();
    return heading->GetSwedishText().empty() ? heading->GetName() : heading->GetSwedishText();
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

// The signatures table's own date, which dates every signature of a
// table without a date column for each signer.
std::string CReportCollector::CommonSignDate() const
{
    if (!m_data->TableSignDate().empty())
        return m_data->TableSignDate();
    for (const char* name : {"UndertecknandeArsredovisningDatum", "_UndertecknandeArsredovisningDatum"})
    {
        std::string value;
        // A value of blanks only counts as missing, and the next name is tried. Ten characters
        // keep the day: "2024-03-15T10:30" gives "2024-03-15".
        if (m_data->GetDocumentValue(m_signaturesId, name, value) && !TrimWhite(value).empty())
            return TrimWhite(value).substr(0, 10);
    }
    return std::string();
}

bool CReportCollector::AllSignersDated() const
{
    // One common date is enough for every signer; with no signers at all the answer is true.
    const std::string common = CommonSignDate();
    for (const SSubmissionSigner& signer : m_data->Facts().representatives)
        if (signer.date.empty() && common.empty())
            return false;
    return true;
}

bool CReportCollector::HasDocumentId(const std::string& documentId) const
{
    return m_data->HasDocument(documentId) || m_data->WasDocumentVisited(documentId);
}

bool CReportCollector::HasValueSet(const std::string& setId) const
{
    // The id may be a document id or a value's key; failing both, a document that was only visited
    // still counts.
    for (const CDocumentValues& value : m_data->DocumentValues())
        if (value.DocumentId == setId || value.Key == setId)
            return true;
    return HasDocumentId(setId);
}

std::string CReportCollector::GetDocumentValue(const std::string& id, const std::string& key) const
{
    std::string value;
    // The visitor's answer on whether the value exists is dropped here; GetValue hands it on
    // through found.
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
// A signer without a date of their own signs on the table's common date.
std::string SignDate(const std::vector<SSubmissionSigner>& signers, const std::string& common, bool latest)
{
    std::string result;
    for (const SSubmissionSigner& signer : signers)
    {
        const std::string& date = signer.date.empty() ? common : signer.date;
        // One signer without any date makes the result empty, since the earliest or latest of the
        // rest would not hold for all.
        if (date.empty())
            return std::string();
        // Compared as text, which follows the calendar only for dates written year first with
        // fixed width. With one signer dated 2024-03-05, one undated and the common date
        // 2024-03-01, the latest is 2024-03-05 and the earliest 2024-03-01.
        if (result.empty() || (latest ? date > result : date < result))
            result = date;
    }
    return result;
}
} // namespace

std::string CReportCollector::GetLatestSignDate() const
{
    return SignDate(m_data->Facts().representatives, CommonSignDate(), true);
}

std::string CReportCollector::GetEarliestSignDate() const
{
    return SignDate(m_data->Facts().representatives, CommonSignDate(), false);
}
