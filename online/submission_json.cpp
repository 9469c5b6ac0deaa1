/*
 * Builds the JSON text of a digital filing by hand, section by section, and the message that lists
 * what must be mended first. A template pass collects the standard texts, the closing's rows are
 * compared with them to find overrides, and the data pass then collects the values. The assembly
 * step joins the sections in a fixed order. Commas are split between the section writers and the
 * assembly, so a change to the end of one section must be matched there.
 */
#include "online/submission_json.h"

#include <cctype>

#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/values/json_text.h"
#include "util/value/char_case.h"
#include "util/value/orgno.h"
#include "util/value/str_util.h"

namespace
{
// Takes raw text and does the one escaping it gets; text that is already escaped would be escaped
// twice.
std::string Quoted(const std::string& text)
{
    return "\"" + EscapeJsonText(text) + "\"";
}

// The comma is part of the result, so this fits only a member that another one follows in the same
// object.
std::string Member(const char* name, const std::string& text)
{
    return std::string("\"") + name + "\": " + Quoted(text) + ",";
}

// Counts digits only, so a hyphen or blank in a typed number does not matter. The cast is needed
// because std::isdigit is undefined for the negative char values that UTF-8 bytes can have.
int DigitCount(const std::string& text)
{
    int n = 0;
    for (const char c : text)
        n += std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0;
    return n;
}

// Keys ending in "Tuple" that HeaderKey sends unchanged, without the "_Header" suffix.
const char* const kKeptTuples[] = {"PerioderingsfonderSpecifikationTuple",
                                   "ErsattningsfonderTuple",
                                   "AndraObeskattadeReserverTuple",
                                   "SpecifikationForslagUtdelningAktieslagTuple",
                                   "StalldaSakerheterEgnaSkulderAvsattningarTuple",
                                   "OvrigaStalldaSakerheterEgnaSkulderAvsattningarTuple",
                                   "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagTuple",
                                   "StalldaSakerheterFormanAndraTuple"};

// A tuple's own row text is sent as its header element.
std::string HeaderKey(const std::string& key)
{
    // For example "XTuple" becomes "XTuple_Header", while "X" and "AndraObeskattadeReserverTuple"
    // stay as they are. Both comparisons ignore case.
    if (!EndsWithNoCase(key, "Tuple"))
        return key;
    for (const char* kept : kKeptTuples)
        if (TextEqualsNoCase(key, kept))
            return key;
    return key + "_Header";
}

// Splits at the first two tabs only, so a tab inside the row text stays in the third field:
// "a\tb\tc\td" gives "a", "b" and "c\td".
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (const char c : line)
    {
        if (c == '\t' && fields.size() < 3)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    // Pads a short line: "a" gives "a", "" and "". Callers can index fields 0 to 2 without
    // checking the size.
    fields.resize(3);
    return fields;
}
} // namespace

std::string FormatIdNumberForJson(const std::string& text, bool personal)
{
    CPOrgNo number;
    // Parse is tried only on non-empty text, and a parsed number must also hold a value. Both
    // forms below then compare the digits typed with the form the number was read as, so a
    // ten-digit personal number gives "#".
    const bool parsed = !text.empty() && number.Parse(text, false) && number.HasValue();
    if (personal)
        return parsed && DigitCount(text) == 12 && number.IsTwelveDigits() ? number.ToText(4) : "#";
    // ToText(4) is the long form, whose first two characters are dropped to leave ten digits. A
    // number typed with twelve digits is not shortened here but gives an empty text.
    if (parsed && DigitCount(text) == 10 && number.IsTenDigits())
        return number.ToText(4).substr(2);
    return std::string();
}

std::string WriteReconciliationPeriods(const SSubmissionMetadata& m)
{
    std::string out;
    // Level 0, because WriteSubmissionMetadata passes the whole array to AppendJsonLine at level
    // 2, which indents this first line.
    AppendJsonLine(0, "\"ReconciliationPeriods\": [", out);
    bool first = true;
    for (int k = 0; k < 4; ++k)
    {
        // A period with invalid dates is left out, but the others keep their index as YearId: with
        // periods 0 and 2 valid, the ids written are 0 and 2, not 0 and 1.
        if (!AreDatesValid(m.periodStart[k], m.periodEnd[k]))
            continue;
        // The comma goes before an element rather than after it, since it is not known here
        // whether a later period will be valid.
        if (!first)
            AppendJsonLine(2, ",", out);
        first = false;
        AppendJsonLine(2, "{", out);
        AppendJsonLine(3, "\"YearId\": " + std::to_string(k) + ",", out);
        AppendJsonLine(3, "\"StartDate\": " + Quoted(m.periodStart[k]) + ",", out);
        AppendJsonLine(3, "\"EndDate\": " + Quoted(m.periodEnd[k]), out);
        AppendJsonLine(2, "}", out);
    }
    AppendJsonLine(2, "]", out);
    return out;
}

std::string WriteSubmissionMetadata(const SSubmissionMetadata& m)
{
    std::string out;
    AppendJsonLine(1, "\"Metadata\": {", out);
    AppendJsonLine(2, Member("DiarDataVersion", "0.3"), out);
    AppendJsonLine(2, Member("DiarTemplateVersion", m.templateFormatVersion), out);
    AppendJsonLine(2, Member("TaxonomyVersion", m.taxonomyVersion), out);
    AppendJsonLine(2, Member("ProgramName", "Larnex Tamrell"), out);
    AppendJsonLine(2, Member("ProgramVersion", m.programVersion), out);
    AppendJsonLine(2, Member("CreatedUtc", m.createdUtc), out);
    // A line break inside the name would only split the heading of the filing.
    std::string name;
    for (const char c : m.companyName)
        if (c != '\r' && c != '\n')
            name += c;
    AppendJsonLine(2, Member("CompanyName", name), out);
    // The false flag asks for the organisation form, empty when the number is not valid; the two
    // personal numbers below fall back to "#" instead.
    AppendJsonLine(2, Member("OrganizationNumber", FormatIdNumberForJson(m.organizationNumber, false)), out);
    AppendJsonLine(2, Member("AmountFormatType", m.amountScale == 3 ? "TUSENTAL" : "NORMALFORM"), out);
    AppendJsonLine(2, Member("SubmittingPersonalIdentificationNumber", FormatIdNumberForJson(m.submitterNumber, true)),
                   out);
    AppendJsonLine(2, Member("ApprovingPersonalIdentificationNumber", FormatIdNumberForJson(m.approverNumber, true)),
                   out);
    AppendJsonLine(2, "\"NotificationEmailAddresses\": [" + Quoted(m.notificationEmail) + "],", out);
    AppendJsonLine(2, "\"ReceiptEmailAddresses\": [" + Quoted(m.receiptEmail) + "],", out);
    AppendJsonLine(2, Member("PrintCurrencyType", m.unitText), out);
    AppendJsonLine(2, Member("PrintCurrencyTypeMultiyearReview", m.multiYearUnitText), out);
    AppendJsonLine(2, Member("PrintCurrencyTypeAppropriationOfProfit", m.appropriationUnitText), out);
    // The array ends without a comma because it is the last member of the metadata object. A
    // member added after it needs one here.
    AppendJsonLine(2, WriteReconciliationPeriods(m), out);
    AppendJsonLine(1, "},", out);
    return out;
}

std::string WriteDocuments(const std::vector<CARDocument>& documents)
{
    std::string out;
    AppendJsonLine(1, "\"Documents\": [", out);
    for (size_t i = 0; i < documents.size(); ++i)
    {
        AppendJsonLine(2, "{", out);
        AppendJsonLine(3, "\"ElementName\": " + Quoted(documents[i].ElementName), out);
        AppendJsonLine(2, i + 1 == documents.size() ? "}" : "},", out);
    }
    // This section brings its own trailing comma, as the metadata does; the two value sections and
    // the note references do not.
    AppendJsonLine(1, "],", out);
    return out;
}

std::string WriteDocumentValues(const std::vector<CDocumentValues>& values, bool k3)
{
    // The rows to write are chosen first, so that the comma test below can compare with the real
    // last row. The pointers refer into `values`, which must not change meanwhile.
    std::vector<const CDocumentValues*> kept;
    bool effectSeen = false;
    for (const CDocumentValues& v : values)
    {
        // Comes before the K3 test, so an effect row with an empty value neither gets written nor
        // lets the adjusted rows through.
        if (v.Value.empty())
            continue;
        if (k3 && TextEqualsNoCase(v.DocumentId, "ForandringEgetKapitalAbstract"))
        {
            // The filter depends on the order of the rows. With an adjusted row, an effect row and
            // another adjusted row, the first is dropped and the other two are kept; rows already
            // passed are not looked at again.
            if (EndsWithNoCase(v.Key, "EffektByteRedovisningsprincip") || EndsWithNoCase(v.Key, "EffektRattelseFel"))
                effectSeen = true;
            if (!effectSeen && StartsWithNoCase(v.Key, "ForandringEgetKapitalJusterad"))
                continue;
        }
        kept.push_back(&v);
    }
    std::string out;
    AppendJsonLine(1, "\"DocumentValues\": [", out);
    for (size_t i = 0; i < kept.size(); ++i)
    {
        AppendJsonLine(2, "{", out);
        AppendJsonLine(3, "\"DocumentId\": " + Quoted(kept[i]->DocumentId) + ",", out);
        AppendJsonLine(3, "\"Key\": " + Quoted(kept[i]->Key) + ",", out);
        AppendJsonLine(3, "\"Value\": " + Quoted(kept[i]->Value) + ",", out);
        AppendJsonLine(3, "\"YearId\": " + std::to_string(kept[i]->YearId), out);
        AppendJsonLine(2, i + 1 == kept.size() ? "}" : "},", out);
    }
    AppendJsonLine(1, "]", out);
    return out;
}

std::string WriteHeaderOverrides(const std::vector<std::string>& overrides)
{
    std::vector<std::vector<std::string>> lines;
    // Empty lines are removed before the loop that writes, so its last-element comma test holds.
    for (const std::string& line : overrides)
        if (!line.empty())
            lines.push_back(SplitTabs(line));
    std::string out;
    AppendJsonLine(1, "\"HeaderOverrides\": [", out);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& doc = lines[i][0];
        const std::string& key = lines[i][1];
        AppendJsonLine(2, "{", out);
        AppendJsonLine(3, "\"DocumentId\": " + Quoted(doc) + ",", out);
        // A line whose document and key are the same, ignoring case, concerns the document's own
        // heading and is sent with the JSON value null, unquoted. Other keys go through HeaderKey.
        AppendJsonLine(3, "\"Key\": " + (TextEqualsNoCase(doc, key) ? std::string("null") : Quoted(HeaderKey(key))) + ",",
                       out);
        AppendJsonLine(3, "\"Value\": " + Quoted(lines[i][2]), out);
        AppendJsonLine(2, i + 1 == lines.size() ? "}" : "},", out);
    }
    AppendJsonLine(1, "]", out);
    return out;
}

std::string WriteNoteReferences(const std::vector<CDocumentValues>& values,
                                const std::vector<CNoteReferenceValues>& references, bool hasBalanceSheet,
                                bool hasIncomeStatement)
{
    // A heading key ending in "Abstract" is always wanted; another key must occur among the
    // document values, ignoring case, so that no reference points at a row the collection does not
    // have.
    auto wanted = [&](const std::string& key) {
        if (EndsWithNoCase(key, "Abstract"))
            return true;
        for (const CDocumentValues& v : values)
            if (TextEqualsNoCase(v.Key, key))
                return true;
        return false;
    };
    std::string out;
    AppendJsonLine(1, "\"NoteReferences\": [", out);
    bool any = false;
    for (const CNoteReferenceValues& ref : references)
    {
        // Kind 1 needs the balance sheet and kind 2 the income statement; references of other
        // kinds are tested by key alone.
        if ((ref.Kind == 1 && !hasBalanceSheet) || (ref.Kind == 2 && !hasIncomeStatement) || !wanted(ref.Key))
            continue;
        any = true;
        AppendJsonLine(2, "{", out);
        AppendJsonLine(3, "\"Key\": " + Quoted(ref.Key) + ",", out);
        // A wanted row without notes is still sent, with null instead of an empty array.
        if (ref.Notes.empty())
            AppendJsonLine(3, "\"Notes\": null", out);
        else
        {
            AppendJsonLine(3, "\"Notes\": [", out);
            for (size_t n = 0; n < ref.Notes.size(); ++n)
                AppendJsonLine(4, Quoted(ref.Notes[n]) + (n + 1 == ref.Notes.size() ? "" : ","), out);
            AppendJsonLine(3, "]", out);
        }
        AppendJsonLine(2, "},", out);
    }
    // Each object was written with a comma, as later references may be skipped. This removes the
    // last one, and relies on that comma being the final character: AppendJsonLine must not put a
    // line break after its text.
    if (any)
        out.pop_back();
    AppendJsonLine(1, "]", out);
    return out;
}

std::string SubmissionFindingsText(const std::vector<std::string>& findings)
{
    // A finding is stored as its key fields and its message, TAB-separated;
    // the user reads the message.
    std::vector<std::string> messages;
    for (const std::string& line : findings)
    {
        // The message follows the last tab, however many key fields come before it. A line without
        // a tab is taken as the message itself, and one with a blank message is not counted.
        const size_t tab = line.rfind('\t');
        std::string message = TrimWhite(tab == std::string::npos ? line : line.substr(tab + 1));
        if (!message.empty())
            messages.push_back(std::move(message));
    }
    if (messages.empty())
        return std::string();
    constexpr size_t kShown = 10;
    std::string text = "Årsredovisningen kan inte lämnas in digitalt förrän följande är rättat:";
    for (size_t i = 0; i < messages.size() && i < kShown; ++i)
        text += "\r\n\r\n" + messages[i];
    // With 13 messages, ten are shown and the text continues with "... och 3 fel till.".
    if (messages.size() > kShown)
        text += "\r\n\r\n... och " + std::to_string(messages.size() - kShown) + " fel till.";
    return text + "\r\n\r\nSe tamrellskontrollen för fel.";
}

SSubmissionJson AssembleSubmissionJson(const CVisitorGetData& v, const SSubmissionMetadata& metadata, int regime,
                                       int version, bool digital)
{
    const std::string m = WriteSubmissionMetadata(metadata);
    const std::string d = WriteDocuments(v.Documents());
    // Only regime 3 turns on the filter for adjusted equity rows.
    const std::string values = WriteDocumentValues(v.DocumentValues(), regime == 3);
    const std::string n = WriteNoteReferences(v.DocumentValues(), v.NoteReferences(),
                                              v.HasDocument("BalansrakningAbstract"),
                                              v.HasDocument("ResultatrakningKostnadsslagsindeladAbstract"));
    SSubmissionJson out;
    // Metadata and documents already end in a comma, so only the later sections get one here. All
    // three conditions must hold to leave out the overrides; version 20 of another regime, or one
    // that is not digital, still has them.
    if (regime == 2 && digital && version == 20)
        out.json = "{\r\n" + m + "\r\n" + d + "\r\n" + values + ",\r\n" + n + "\r\n}";
    else
        out.json = "{\r\n" + m + "\r\n" + d + "\r\n" + values + ",\r\n" + WriteHeaderOverrides(v.HeaderOverrides()) +
                   ",\r\n" + n + "\r\n}";
    // Rows that disagree with a statement do not stop a submission.
    std::vector<std::string> findings;
    // The order of the lists decides which findings are among the ten shown. The JSON is filled in
    // even when there are findings, so a caller has to look at errorText before sending it.
    for (const std::vector<std::string>* list : {&v.DocumentIdErrors(), &v.ValueErrors(), &v.CodeErrors(),
                                                  &v.MissingValueErrors()})
        findings.insert(findings.end(), list->begin(), list->end());
    out.errorText = SubmissionFindingsText(findings);
    return out;
}

SSubmissionJson BuildSubmissionJson(CReportDoc* templateDoc, CReportDoc* dataDoc, bool digitalFiling,
                                    const SSubmissionFacts& facts, const SSubmissionMetadata& metadata,
                                    const std::vector<SStatementRowTexts>& templateRows,
                                    const std::vector<SStatementRowTexts>& closingRows)
{
    // Both texts are empty here, so an empty errorText alone does not mean that there is something
    // to send.
    if (!digitalFiling || !dataDoc)
        return {};
    std::map<std::string, std::string> texts;
    SGetDataSwitches templateSwitches;
    templateSwitches.templatePass = true;
    templateSwitches.headingTextMap = &texts;
    templateSwitches.buildMode = true;
    if (templateDoc)
    {
        // The template pass gets the periods but none of the other facts, which belong to the
        // closing.
        SSubmissionFacts none;
        for (int k = 0; k < 4; ++k)
        {
            none.periodStart[k] = facts.periodStart[k];
            none.periodEnd[k] = facts.periodEnd[k];
        }
        CVisitorGetData templatePass(templateSwitches, none);
        templatePass.VisitDoc(*templateDoc);
    }
    // Runs after the template visit, so a statement row's text replaces one the visit stored under
    // the same document and element.
    for (const SStatementRowTexts& row : templateRows)
        if (!row.elementName.empty())
            texts[row.documentId + "\t" + row.elementName] = row.text;

    // The copy keeps the pointer to the same `texts` map, so the data pass works against the
    // template's texts. The map must therefore live until the data visit is done.
    SGetDataSwitches dataSwitches = templateSwitches;
    dataSwitches.templatePass = false;
    CVisitorGetData data(dataSwitches, facts);
    for (const SStatementRowTexts& row : closingRows)
    {
        if (row.elementName.empty())
            continue;
        const std::string key = row.documentId + "\t" + row.elementName;
        const auto found = texts.find(key);
        // A row missing from the template counts as having an empty text: it becomes an override
        // if the closing has a text, and is skipped if that is empty too. A difference in case
        // alone gives no override. The three tab-separated parts are what SplitTabs takes apart
        // later.
        if (!TextEqualsNoCase(found == texts.end() ? std::string() : found->second, row.text))
            data.HeaderOverrides().push_back(key + "\t" + row.text);
    }
    data.VisitDoc(*dataDoc);
    // Regime and version come from the open report closing, not from the two documents passed in.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    return AssembleSubmissionJson(data, metadata, version.GetRegime(), version.GetVersion(), version.IsDigital());
}
