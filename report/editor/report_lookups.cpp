/*
 * Answers questions about a report by document id: values in its basic-data tables, whether a
 * document exists, and which documents must stay. The lookups walk the data document with visitors
 * that collect while they go. The rules for digital filing work on a small context of regime,
 * template version and digital flag, which CurrentDigitalDocContext fills from the closing; the
 * deletion check combines both kinds of lookup.
 */
#include "report/editor/report_lookups.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

void CRepVisitorGetValues::VisitRub(CReportRub& heading)
{
    const std::string& id = heading.GetDocId();
    // The base visit runs for these three ids alone, so the walk goes no deeper into other
    // headings.
    if (TextEqualsNoCase(id, "S4300") || TextEqualsNoCase(id, "S4307") || TextEqualsNoCase(id, "S4308"))
        CRepVisitorAllData::VisitRub(heading);
}

void CRepVisitorGetValues::VisitTabell(CRepTabell& table)
{
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        const CRepTabellRad* row = table.GetRow(j);
        const int cells = row ? row->GetCellCount() : 0;
        const std::string key = cells > 0 ? table.GetCellText(0, j) : std::string();
        if (!TextEqualsNoCase(key, m_key))
            continue;
        // A matching row with a single cell still counts as a match, with an empty value.
        const std::string value = cells > 1 ? table.GetCellText(1, j) : std::string();
        if (m_count == 0)
            m_first = value;
        else if (m_count == 1)
            m_second = value;
        // From the third match on only the count grows; the two stored values stay.
        ++m_count;
        return;
    }
}

std::string ChosenAuditFirmName(CReportDoc* dataDoc)
{
    if (!dataDoc)
        return std::string();
    CRepVisitorGetValues values(kChosenAuditFirmKey);
    values.VisitDoc(*dataDoc);
    return values.GetFirstValue();
}

void CVisitorHasDocumnet::VisitRub(CReportRub& heading)
{
    m_ids.insert(heading.GetDocId());
    CRepVisitorAllData::VisitRub(heading);
}

bool ReportHasDocument(CReportDoc* dataDoc, const std::string& id)
{
    if (!dataDoc)
        return false;
    CVisitorHasDocumnet visitor;
    visitor.VisitDoc(*dataDoc);
    return visitor.HasDocument(id);
}

namespace
{
bool DigitalK3OrK2Version21(const CDigitalDocContext& c)
{
    // For regime 3 the version does not matter, for regime 2 it must be 21.
    return c.digitalTemplates && (c.regime == 3 || (c.regime == 2 && c.templateVersion == 21));
}
} // namespace

std::string GetCoverPageDocumentId(const CDigitalDocContext& c)
{
    return DigitalK3OrK2Version21(c) ? "_Forsattsblad" : "S0010";
}

std::string GetAdoptionCertificateDocumentId(const CDigitalDocContext& c)
{
    // This test has to come before the general one for regime 3: version 33 gets the abstract id,
    // another regime 3 version the plain one. Regime 2 with a version other than 21 falls through
    // to S1890.
    if (c.digitalTemplates && ((c.regime == 3 && c.templateVersion == 33) || (c.regime == 2 && c.templateVersion == 21)))
        return "FaststallelseintygAbstract";
    if (c.digitalTemplates && c.regime == 3)
        return "Faststallelseintyg";
    return "S1890";
}

std::string GetSignaturesDocumentId(const CDigitalDocContext& c)
{
    return DigitalK3OrK2Version21(c) ? "UndertecknandeForetradareRevisionspateckningAbstract" : "S1880";
}

void GetMandatoryDigitalDocumentIds(std::vector<std::string>& list, const CDigitalDocContext& c)
{
    list.clear();
    list.push_back(GetCoverPageDocumentId(c));
    list.push_back(GetAdoptionCertificateDocumentId(c));
    list.push_back("ForvaltningsberattelseAbstract");
    list.push_back("VerksamhetenAbstract");
    if (c.regime == 2)
        list.push_back("AllmantVerksamheten");
    list.push_back("Flerarsoversikt");
    list.push_back("Flerarsoversikt2");
    // An empty entry in the list would make a document without an id count as mandatory.
    if (!c.equityChangeId.empty())
        list.push_back(c.equityChangeId);
    list.push_back("BalansrakningAbstract");
    list.push_back("NoterAbstract");
    list.push_back("RedovisningsprinciperAbstract");
    if (c.regime == 3)
        list.push_back("RedovisningsVarderingsprinciper");
    list.push_back(GetSignaturesDocumentId(c));
}

bool IsMandatoryDigitalDocument(const std::string& id, const CDigitalDocContext& c)
{
    std::vector<std::string> list;
    GetMandatoryDigitalDocumentIds(list, c);
    for (const std::string& entry : list)
    {
        if (TextEqualsNoCase(entry, id))
            return true;
    }
    return false;
}

std::string MandatoryDocumentText()
{
    return LoadResString(27200);
}

namespace
{
bool StartsWithNoCase(const std::string& text, std::string_view prefix)
{
    // The length test comes first, so a text shorter than the prefix is refused without a
    // comparison.
    return text.size() >= prefix.size() && TextEqualsNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}
} // namespace

std::string DocumentDeleteRefusal(const std::string& docId, const CDigitalDocContext& c, bool digitalFiling,
                                  CReportDoc* dataDoc)
{
    // This refusal stands before the filing test and so applies even when the report is not filed
    // digitally. The search for the note minds letter case, while the comparison of docId does
    // not.
    if (c.regime == 3 && c.digitalTemplates && TextEqualsNoCase(docId, "Resultatdisposition_Forvaltningsberattelse") &&
        ReportHasDocument(dataDoc, "Resultatdisposition_Not"))
        return LoadResString(27201);
    if (!digitalFiling)
        return {};
    if (IsMandatoryDigitalDocument(docId, c))
        return MandatoryDocumentText();
    // Matching by prefix also catches ids that carry a suffix after these names.
    if (StartsWithNoCase(docId, "OvrigaAvsattningar_Typ") || StartsWithNoCase(docId, "OvrigaAvsattningar_Table"))
        return LoadResString(27202);
    return {};
}

std::string& BalanceClipboardText()
{
    // Callers share this one text and change it through the reference.
    static std::string text;
    return text;
}

CDigitalDocContext CurrentDigitalDocContext()
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    // The result is a copy of the values at this moment; fetch it again after the closing or its
    // template changes.
    CDigitalDocContext c;
    c.regime = version.GetRegime();
    c.digitalTemplates = version.IsDigital();
    c.templateVersion = version.GetVersion();
    if (c.digitalTemplates)
        c.equityChangeId = "ForandringEgetKapital";
    return c;
}
