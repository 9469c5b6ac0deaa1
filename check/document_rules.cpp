/*
 * Turns what the report collector noted, and what the annual report's headings contain, into
 * findings about the report's documents. For a digital template FillTemplateDocumentIds has to run
 * first, since the mandatory list, the advice on equity values and the certificate finding read
 * the ids it stores in the facts. Most of the input comes from the collector; the certificate and
 * free-text checks walk the CReportDoc instead. The results differ in meaning: the bool checks
 * return true when passed, the entry checks 1 when they had nothing to go through, and
 * CheckUnfiledDocuments the number of warnings, so 0 is its good answer.
 */
#include "check/document_rules.h"

#include <functional>
#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/values/visitor_get_data.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
constexpr const char kSignaturesDocument[] = "UndertecknandeForetradareRevisionspateckningAbstract";

// The tab-separated fields of an entry, empty ones where they stand.
std::vector<std::string> Split(const std::string& entry)
{
    // Empty fields must be kept, because callers pick fields by position: in "id, tab, tab,
    // message" the message has to stay at index 2.
    std::vector<std::string> fields;
    SplitByChar(entry, fields, '	', true);
    return fields;
}

void AddReport(CCheckList& list, int kind, int code, int referenceId, const std::string& text, int advice, int group,
               const std::string& documentId)
{
    list.AddCheck(std::make_unique<CDigitalARCheck>(kind, code, "\t" + LoadResString(referenceId), text, advice, group,
                                                    documentId));
}

// Each entry with a message adds one finding for its document.
int EntryFindings(const std::vector<std::string>& entries, CCheckList& list, int code, int referenceId, int group,
                  int (*advice)(const std::string& message))
{
    for (const std::string& entry : entries)
    {
        const std::vector<std::string> fields = Split(entry);
        // The message is the last field, so entries of two and of three fields both work. An entry
        // without a tab has no message and is skipped; a message found here also guarantees that
        // fields[0] exists.
        const std::string message = fields.size() > 1 ? fields.back() : std::string();
        if (!message.empty())
            AddReport(list, kCheckError, code, referenceId, message, advice(message), group, fields[0]);
    }
    // The result follows the entries, not the findings: a list whose entries all lack a message
    // still gives 0.
    return entries.empty() ? 1 : 0;
}

// A mandatory document by its title in the template, else by the title the
// digital templates give it; the id only for a document neither knows.
std::string MandatoryDocumentTitle(const IReportCollector& collector, const std::string& id)
{
    const std::string title = collector.GetDocumentTitle(id);
    if (!title.empty())
        return title;
    // Keys are compared without regard to case, as the ids are in CheckMandatoryDocuments.
    static const std::pair<const char*, const char*> kTitles[] = {
        {"ForvaltningsberattelseAbstract", "Förvaltningsberättelse"},
        {"VerksamhetenAbstract", "Verksamheten"},
        {"AllmantVerksamheten", "Allmänt om verksamheten"},
        {"Flerarsoversikt", "Flerårsöversikt"},
        {"Flerarsoversikt2", "Flerårsöversikt, tabell"},
        {"BalansrakningAbstract", "Balansräkning"},
        {"NoterAbstract", "Noter"},
        {"RedovisningsprinciperAbstract", "Redovisningsprinciper"},
        {"RedovisningsVarderingsprinciper", "Redovisnings- och värderingsprinciper"},
        {kSignaturesDocument, "Undertecknande"},
    };
    for (const auto& [known, text] : kTitles)
        if (TextEqualsNoCase(known, id))
            return text;
    return id;
}
} // namespace

void FillTemplateDocumentIds(SReportDocumentFacts& facts, const IReportCollector* collector)
{
    // Without a digital template the ids stay as the caller left them, empty by default, and
    // CheckMandatoryDocuments passes over empty ids.
    if (!facts.digitalTemplate)
        return;
    // Picks the first candidate that has a title in the template and falls back on the first in
    // the list, also when there is no collector. The order is therefore the priority, and the list
    // must not be empty. The id is returned by value because the list is a temporary that ends
    // with the call.
    const auto held = [collector](const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            if (collector && !collector->GetDocumentTitle(id).empty())
                return id;
        return ids.front();
    };
    const int regime = facts.regime, version = facts.templateVersion;
    facts.coverPageId = held({GetCoverPageDocumentId(regime, version, true)});
    facts.adoptionCertificateId =
        held({GetAdoptionCertificateDocumentId(regime, version, true), "FaststallelseintygAbstract", "Faststallelseintyg"});
    facts.equityChangeId =
        held({GetEquityChangeDocumentId(regime, version, true), "ForandringEgetKapital", "ForandringEgetKapitalAbstract"});
}

std::vector<std::string> GetMandatoryDocumentIds(const SReportDocumentFacts& facts)
{
    // The order here is the order of the titles in the finding. Regimes 2 and 3 each get twelve
    // ids, one of them their own; another regime gets the eleven common ones.
    std::vector<std::string> ids = {facts.coverPageId, facts.adoptionCertificateId, "ForvaltningsberattelseAbstract",
                                    "VerksamhetenAbstract"};
    if (facts.regime == 2)
        ids.push_back("AllmantVerksamheten");
    for (const char* id : {"Flerarsoversikt", "Flerarsoversikt2"})
        ids.push_back(id);
    ids.push_back(facts.equityChangeId);
    for (const char* id : {"BalansrakningAbstract", "NoterAbstract", "RedovisningsprinciperAbstract"})
        ids.push_back(id);
    if (facts.regime == 3)
        ids.push_back("RedovisningsVarderingsprinciper");
    ids.push_back(kSignaturesDocument);
    return ids;
}

void CheckMandatoryDocuments(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts)
{
    if (!facts.reportLoaded)
        return;
    const std::vector<std::string> present = collector.GetDocumentIds();
    std::string titles;
    // Missing documents are gathered into one finding instead of one each. If the ids for
    // Verksamheten and Noter are absent and the template has no titles for them, the text gets
    // "Verksamheten, Noter".
    for (const std::string& id : GetMandatoryDocumentIds(facts))
    {
        bool found = false;
        for (const std::string& have : present)
            found = found || TextEqualsNoCase(have, id);
        if (found || id.empty())
            continue;
        titles += (titles.empty() ? "" : ", ") + MandatoryDocumentTitle(collector, id);
    }
    // The finding can cover several documents, so it carries no document id.
    if (!titles.empty())
        AddReport(list, kCheckError, 86, check_text::kMandatoryDocuments,
                  FormatArgs(LoadResString(check_text::kMandatoryDocumentsText), titles),
                  check_text::kAdviceMandatoryDocuments, 64, "");
}

// Expects three fields: document id, second text and message. An entry with fewer fields, or with
// an empty message, adds nothing.
void AddNoteDifferenceFinding(int kind, CCheckList& list, const std::string& entry, const SReportDocumentFacts& facts)
{
    const std::vector<std::string> fields = Split(entry);
    const std::string documentId = fields.empty() ? std::string() : fields[0];
    const std::string second = fields.size() > 1 ? fields[1] : std::string();
    const std::string message = fields.size() > 2 ? fields[2] : std::string();
    if (message.empty())
        return;
    // Only a message that mentions 'Redovisat värde' goes on to the note finding below, and not
    // even then if it names the document 'Övrig avsättning värden'. The choice rests on the
    // message's wording, so these literals must match what the collector writes.
    if (message.find("'Redovisat värde'") == std::string::npos ||
        message.find("Dokumentet 'Övrig avsättning värden' ") != std::string::npos)
    {
        const int advice = TextEqualsNoCase(documentId, facts.equityChangeId) ? check_text::kAdviceEquityValues
                                                                              : check_text::kAdviceReviewValues;
        AddReport(list, kind, 66, check_text::kReviewValues, message, advice, 39, documentId);
        return;
    }
    // The note finding shows the second text on a line of its own above the message.
    list.AddCheck(std::make_unique<CNotCheck>(kind, 4, "\t" + LoadResString(check_text::kNoteDifference),
                                              second + "\r\n" + message, check_text::kAdviceNoteDifference, 9, "",
                                              documentId));
}

int CheckNoteDifferences(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts)
{
    // Entries matter only to a digital filing; otherwise the check passes even if the collector
    // holds some.
    if (!facts.digitalFiling || (collector.GetValueWarnings().empty() && collector.GetValueErrors().empty()))
        return 1;
    for (const std::string& entry : collector.GetValueWarnings())
        AddNoteDifferenceFinding(kCheckWarning, list, entry, facts);
    for (const std::string& entry : collector.GetValueErrors())
        AddNoteDifferenceFinding(kCheckError, list, entry, facts);
    return 0;
}

int CheckWrongDocuments(const IReportCollector& collector, CCheckList& list)
{
    return EntryFindings(collector.GetWrongDocuments(), list, 81, check_text::kWrongDocument, 59,
                         [](const std::string&) { return check_text::kAdviceWrongDocument; });
}

int CheckMissingColumnValues(const IReportCollector& collector, CCheckList& list)
{
    // The advice follows the message's wording: "första" anywhere in it gives the advice for the
    // first column, any other message that for the second.
    return EntryFindings(collector.GetMissingColumnValues(), list, 73, check_text::kMissingColumnValue, 50,
                         [](const std::string& message) {
                             return message.find("första") != std::string::npos ? check_text::kAdviceFirstColumn
                                                                                : check_text::kAdviceSecondColumn;
                         });
}

int CheckValuesToReview(const IReportCollector& collector, CCheckList& list)
{
    return EntryFindings(collector.GetValuesToReview(), list, 72, check_text::kReviewValues, 49,
                         [](const std::string&) { return check_text::kAdviceReviewCode; });
}

bool CheckAuditReportDate(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts)
{
    if (facts.hasAuditor != 1)
        return true;
    if (facts.auditReportDate.IsEmpty())
    {
        AddReport(list, kCheckError, 63, check_text::kAuditDateMissing, LoadResString(check_text::kAuditDateMissingText),
                  check_text::kAdviceAuditDateMissing, 57, kSignaturesDocument);
        return false;
    }
    // A missing document or signing date passes here, since there is nothing to compare with;
    // CheckSignatureDates reports those cases.
    const std::string latest = collector.GetLatestSignDate();
    if (!collector.HasDocument() || latest.empty())
        return true;
    const CPDateEx signed_(latest.substr(0, 10).c_str());
    // A date that can't be read counts as wrong instead of being skipped. Equal dates give 0 days,
    // so an audit report dated on the last signing day passes.
    const bool valid = !signed_.IsEmpty() && signed_.IsValid() && facts.auditReportDate.IsValid();
    if (valid && CPDate::DaysBetween(facts.auditReportDate, signed_) >= 0)
        return true;
    AddReport(list, kCheckError, 63, check_text::kAuditDateWrong, LoadResString(check_text::kAuditDateWrongText),
              check_text::kAdviceAuditDateWrong, 57, kSignaturesDocument);
    return false;
}

bool CheckSignaturePlaceAndDate(const IReportCollector& collector, CCheckList& list, const SReportDocumentFacts& facts)
{
    // A missing signatures document is accepted only outside digital filing; in a digital filing
    // it falls through to the finding.
    if (!collector.HasDocument() && !facts.digitalFiling)
        return true;
    // Template version 33 of regime 3 names the place element with a leading underscore. The plain
    // name is used for the others.
    const bool newestK3 = facts.regime == 3 && facts.digitalTemplate && facts.templateVersion == 33;
    bool found = false;
    const std::string place =
        collector.GetValue(newestK3 ? "_UndertecknandeArsredovisningOrt" : "UndertecknandeArsredovisningOrt", found);
    if (collector.HasDocument() && !place.empty() && collector.AllSignersDated())
        return true;
    AddReport(list, kCheckError, 63, check_text::kPlaceDateMissing, LoadResString(check_text::kPlaceDateMissingText),
              check_text::kAdvicePlaceDateMissing, 38, kSignaturesDocument);
    return false;
}

// Takes no facts, so a missing signatures document is a finding here even when the filing isn't
// digital.
bool CheckSignatureDates(const IReportCollector& collector, CCheckList& list)
{
    if (collector.HasDocument() && collector.AllSignersDated())
        return true;
    AddReport(list, kCheckError, 63, check_text::kSignDateMissing, LoadResString(check_text::kSignDateMissingText),
              check_text::kAdviceSignDateMissing, 38, kSignaturesDocument);
    return false;
}

// Reads the certificate heading and goes on to the base class's visit only when the text says
// "INTE". Other headings are left at once, so an approved certificate never gets its disposition
// judged through this path.
void CVisitorFastIntyg::VisitRub(CReportRub& heading)
{
    if (!TextEqualsNoCase(heading.GetName(), "Fastställelseintyg"))
        return;
    std::string text;
    // Only the first text part of the active alternative is read. Without an active alternative
    // the text stays empty, which counts as approved. IsTextAt has to come before the cast, which
    // checks nothing itself.
    if (CReportAlt* alt = heading.GetActiveAlt())
        for (int i = 0; i < alt->GetPartCount(); ++i)
            if (alt->IsTextAt(i))
            {
                text = static_cast<CRepText*>(alt->GetPart(i))->GetSwedishText();
                break;
            }
    // The spaces around the word make it match as a separate, upper-case word, not as part of
    // another one.
    m_notApproved = text.find(" INTE ") != std::string::npos;
    if (m_notApproved)
        CRepVisitorAllData::VisitRub(heading);
}

void CVisitorFastIntyg::VisitText(CRepText& text)
{
    const std::string& body = text.GetSwedishText();
    m_newDisposition = !body.empty() && body.find("/*") == std::string::npos;
}

bool CheckAdoptionCertificateDisposition(CCheckList& list, CReportDoc* dataDoc, const SReportDocumentFacts& facts)
{
    if (!dataDoc)
        return true;
    CVisitorFastIntyg visitor;
    visitor.VisitDoc(*dataDoc);
    // The flag starts as true, so a report where no text was visited passes: an approved
    // certificate, or none at all.
    if (visitor.HasNewDisposition())
        return true;
    AddReport(list, kCheckError, 83, check_text::kCertificateDisposition,
              LoadResString(check_text::kCertificateDispositionText), check_text::kAdviceCertificateDisposition, 61,
              facts.adoptionCertificateId);
    return false;
}

int CheckUnfiledDocuments(CCheckList& list, CReportDoc* dataDoc, const SReportDocumentFacts& facts)
{
    if (!dataDoc || !facts.digitalFiling || !facts.digitalTemplate)
        return 0;
    int found = 0;
    // A std::function, since the lambda has to call itself by name. It goes on below a heading
    // that matched too, so nested free-text documents each get their own warning.
    const std::function<void(CReportRub&)> visit = [&](CReportRub& heading) {
        if (TextEqualsNoCase(heading.GetDocId(), "S1920") && !IsUnwrittenUserDocument(heading))
        {
            // The Swedish text is preferred as the title; the heading's name stands in when that
            // is empty.
            const std::string title = heading.GetSwedishText().empty() ? heading.GetName() : heading.GetSwedishText();
            AddReport(list, kCheckWarning, 98, check_text::kUnfiledDocument,
                      FormatArgs(LoadResString(check_text::kUnfiledDocumentText), title),
                      check_text::kAdviceUnfiledDocument, 98, heading.GetDocId());
            ++found;
        }
        for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
            visit(*heading.GetSubHeading(i));
    };
    for (int i = 0; i < dataDoc->GetHeadingCount(); ++i)
        visit(*dataDoc->GetHeading(i));
    return found;
}
