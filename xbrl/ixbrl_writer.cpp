/*
 * Writes a report's facts as an inline XBRL page, in two passes. The first checks each fact
 * against the taxonomy names, converts its value and puts it in `placed`, while collecting the
 * contexts, units, namespaces and documents actually used. The second writes the page from those
 * collections, so the header declares just what the facts refer to. Faults in the report as a
 * whole end the call with an error before any text is produced; a fault in a single fact only puts
 * a line in `notWritten`. Repeated values are tied to tuple instances by an id built from the
 * tuple's name and the instance number.
 */
#include "xbrl/ixbrl_writer.h"

#include <algorithm>
#include <map>
#include <set>

#include "xbrl/element_names.h"
#include "xbrl/ixbrl_amount.h"
#include "xbrl/text_lines.h"

namespace xbrl {

namespace {

constexpr const char* kXhtml = "http://www.w3.org/1999/xhtml";
constexpr const char* kIx = "http://www.xbrl.org/2013/inlineXBRL";
constexpr const char* kIxt = "http://www.xbrl.org/inlineXBRL/transformation/2020-02-12";
constexpr const char* kXbrli = "http://www.xbrl.org/2003/instance";
constexpr const char* kLink = "http://www.xbrl.org/2003/linkbase";
constexpr const char* kXlink = "http://www.w3.org/1999/xlink";
constexpr const char* kIso4217 = "http://www.xbrl.org/2003/iso4217";

// Fit for element content and for attributes in double quotes, the only kind written here; an
// apostrophe is left as it is.
std::string Escape(const std::string& raw)
{
    const std::string text = XmlSafeUtf8(raw);
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            out += c;
        }
    return out;
}

// A text value: the report's line breaks (LF, CR LF, or backslash and "n"
// as the collected values write them) become <br/>.
std::string TextContent(const std::string& value)
{
    std::string out, segment;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        // The CR of a CR LF pair is dropped and the LF that follows makes the break, so the pair
        // gives one <br/> and not two.
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            continue;
        if (value[i] == '\n' || (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n'))
        {
            // Each segment is escaped by itself, since escaping after joining would also turn the
            // inserted <br/> into visible text.
            out += Escape(segment) + "<br/>";
            segment.clear();
            // Steps over the "n" of the two-character form, which would otherwise start the next
            // line.
            if (value[i] == '\\')
                ++i;
            continue;
        }
        segment += value[i];
    }
    return out + Escape(segment);
}

// Checks the form "YYYY-MM-DD" only, digits and hyphens in their places, and not whether the day
// exists in the calendar.
bool ValidDate(const std::string& date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9')
            return false;
    return true;
}

std::string DigitsOnly(const std::string& text)
{
    // Separators vanish: "123456-7890" gives the ten digits WriteIxbrl asks for.
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

struct SUnit
{
    const char* id;
    const char* measure;
    int scale; // display power of ten of the unit itself
};

// The ids are both what a record's `unit` may name and what the page uses as unitRef. "procent"
// and "pure" share a measure but not a scale: a shown "12,5" in "procent" stands for 0.125.
const SUnit kUnits[] = {
    {"SEK", "iso4217:SEK", 0},
    {"procent", "xbrli:pure", -2},
    {"antal-aktier", "xbrli:shares", 0},
    {"pure", "xbrli:pure", 0},
};

const SUnit* FindUnit(const std::string& id)
{
    // Exact match including letter case; null for an unknown id, which WriteIxbrl checks before it
    // places a fact.
    for (const SUnit& unit : kUnits)
        if (id == unit.id)
            return &unit;
    return nullptr;
}

// Decides whether a value is written as a number or as text; a type missing here is written as
// ix:nonNumeric.
bool IsNumericType(const std::string& type)
{
    return type == "xbrli:monetaryItemType" || type == "xbrli:sharesItemType" || type == "xbrli:pureItemType" ||
           type == "xbrli:decimalItemType";
}

// Used when the record names no unit. Every id returned must exist in kUnits, or the fact would be
// left out as having an unknown unit.
std::string DefaultUnit(const std::string& type)
{
    if (type == "xbrli:monetaryItemType")
        return "SEK";
    if (type == "xbrli:sharesItemType")
        return "antal-aktier";
    if (type == "xbrli:pureItemType")
        return "procent"; // key ratios are shown in per cent
    return "pure";
}

// A fact that passed the checks, with all the second pass needs. The pointers borrow from `report`
// and `names`, so it may not outlive the call.
struct SPlacedFact
{
    const CIxbrlFact* fact;
    const CTaxonomyName* name;
    std::string context;
    // The second pass tells text from numbers by this field alone.
    std::string unit; // empty for text
    CDecimalAmount amount;
    // A member of a tuple: the tuple's row, the instance's id and the
    // member's place in it.
    const CTaxonomyName* tuple = nullptr;
    std::string tupleId;
    // Counted from 1; 0 for a fact outside tuples.
    int order = 0;
    std::string text; // a date's day, written instead of the record's value
};

// An element of the submission records: "Name", a repeated "Name:n", or
// "Tuple#Member:n" for the member of the n:th instance of a tuple.
struct SElementKey
{
    std::string tuple;
    std::string element;
    int index = -1; // -1 not repeated
};

// More instances than any report holds; far below what an int takes.
constexpr long long kMaxTupleIndex = 999999;

// False for a key whose instance number is too large to be one (a damaged
// record): such a key cannot be placed in any tuple.
bool ReadElementKey(const std::string& key, SElementKey& read)
{
    // "Tuple#Member:3" is taken apart from the end: first ":3" gives the index, then "#" parts
    // "Tuple" from "Member". A key with neither stays whole in `element`.
    read = SElementKey{};
    read.element = key;
    const std::size_t colon = read.element.rfind(':');
    // Only a colon followed by nothing but digits is an instance number; a name with another kind
    // of colon is left alone.
    if (colon != std::string::npos && colon + 1 < read.element.size() &&
        read.element.find_first_not_of("0123456789", colon + 1) == std::string::npos)
    {
        long long index = 0;
        for (std::size_t i = colon + 1; i < read.element.size(); ++i)
        {
            index = index * 10 + (read.element[i] - '0');
            // Testing after every digit keeps the number from overflowing, however long the digit
            // string is.
            if (index > kMaxTupleIndex)
                return false;
        }
        read.index = static_cast<int>(index);
        read.element.resize(colon);
    }
    const std::size_t hash = read.element.find('#');
    if (hash != std::string::npos)
    {
        read.tuple = read.element.substr(0, hash);
        read.element.erase(0, hash + 1);
    }
    return true;
}

std::string ContextId(bool instant, int year)
{
    // The second pass reads kind and year back from this id, so both words must keep their length
    // of six letters.
    return (instant ? "Balans" : "Period") + std::to_string(year);
}

} // namespace

bool WriteIxbrl(const CIxbrlReport& report, const CTaxonomyNames& names, CIxbrlResult& result, std::string& error)
{
    // Clears what an earlier call left, so a failed call returns an empty result.
    result = CIxbrlResult{};
    const std::string identifier = DigitsOnly(report.orgNumber);
    if (identifier.size() != 10)
    {
        error = "Organisationsnumret '" + report.orgNumber + "' har inte tio siffror.";
        return false;
    }
    if (report.schemaRef.empty())
    {
        error = "Taxonomins schemareferens saknas.";
        return false;
    }
    // Only the first year must have both dates; later years are checked when a fact uses them.
    if (report.years.empty() || !ValidDate(report.years[0].start) || !ValidDate(report.years[0].end))
    {
        error = "Räkenskapsårets datum saknas eller är felaktiga.";
        return false;
    }

    std::vector<SPlacedFact> placed;
    std::vector<std::string> documents;
    // Sets hold each id once and in sorted order, so the header does not depend on the order of
    // the facts.
    std::set<std::string> contexts, units;
    std::map<std::string, std::string> namespaces; // prefix -> namespace
    std::map<std::pair<std::string, std::string>, std::string> seen; // (element, context) -> value
    // Notes a fact that is not written, with tabs between document, element, year and reason; the
    // caller of the lambda then goes on with the next fact.
    auto leaveOut = [&](const CIxbrlFact& fact, const std::string& why) {
        result.notWritten.push_back(fact.document + "\t" + fact.element + "\t" + std::to_string(fact.year) + "\t" + why);
    };
    // A damaged key is a damaged document: nothing of it is written.
    std::vector<SElementKey> keys(report.facts.size());
    // All keys are read before any fact is placed, so a damaged one stops the call while the
    // result is still empty. Removing the prefixes from the whole key cleans both the tuple and
    // the member name.
    for (std::size_t i = 0; i < report.facts.size(); ++i)
        if (!ReadElementKey(WithoutTaxonomyPrefix(report.facts[i].element), keys[i]))
        {
            error = "Elementet '" + report.facts[i].element + "' i dokumentet '" + report.facts[i].document +
                    "' har ett löpnummer som inte kan läsas. Inget har skrivits.";
            return false;
        }
    std::map<std::string, int> tupleMembers; // tuple instance id -> members placed
    for (std::size_t i = 0; i < report.facts.size(); ++i)
    {
        const CIxbrlFact& fact = report.facts[i];
        const SElementKey& key = keys[i];
        const std::string& element = key.element;
        const CTaxonomyName* name = names.Find(element);
        if (!name)
        {
            leaveOut(fact, key.index >= 0 || !key.tuple.empty() ? "upprepade poster (tupler) skrivs inte"
                                                                : "elementet finns inte i taxonomin");
            continue;
        }
        if (name->abstract || name->kind == "tuple")
        {
            leaveOut(fact, "elementet bär inget värde");
            continue;
        }
        // A repeated value is written as the member of a tuple instance.
        const std::string tupleName = !key.tuple.empty() ? WithoutTaxonomyPrefix(key.tuple) : names.TupleOf(element);
        const CTaxonomyName* tuple = tupleName.empty() ? nullptr : names.Find(tupleName);
        // A fact with an instance number or a tuple name needs a known tuple with a namespace; a
        // plain element passes with `tuple` null.
        if ((key.index >= 0 || !tupleName.empty()) && (!tuple || tuple->kind != "tuple" || tuple->ns.empty()))
        {
            leaveOut(fact, "upprepade poster utan känd tupel skrivs inte");
            continue;
        }
        if (!name->periodKnown)
        {
            leaveOut(fact, "elementets periodtyp är okänd");
            continue;
        }
        if (name->ns.empty())
        {
            leaveOut(fact, "namnrymden för '" + name->prefix + "' är okänd");
            continue;
        }
        // The year is an index into `years`, so the range must be tested before the dates are
        // looked at. A balance item needs only the closing date, a period item both.
        if (fact.year < 0 || fact.year >= static_cast<int>(report.years.size()) ||
            !ValidDate(report.years[fact.year].end) || (!name->instant && !ValidDate(report.years[fact.year].start)))
        {
            leaveOut(fact, "året saknar datum");
            continue;
        }
        // The values follow the order of the fields in SPlacedFact; a field added there must be
        // added here too.
        SPlacedFact p{&fact, name, ContextId(name->instant, fact.year), {}, {}, nullptr, {}, 0, {}};
        if (tuple)
        {
            p.tuple = tuple;
            // A member without a number belongs to instance 0, so "Tuple#Member" and
            // "Tuple#Member:0" share the id "Tuple_0".
            p.tupleId = tuple->name + "_" + std::to_string(key.index < 0 ? 0 : key.index);
        }
        // Runs before the date and duplicate checks, because the canonical value below needs the
        // unit and the parsed amount.
        if (IsNumericType(name->dataType))
        {
            p.unit = fact.unit.empty() ? DefaultUnit(name->dataType) : fact.unit;
            if (!FindUnit(p.unit))
            {
                leaveOut(fact, "okänd enhet '" + fact.unit + "'");
                continue;
            }
            if (!ParseReportAmount(fact.value, p.amount))
            {
                if (fact.value.find_first_not_of(" \t") == std::string::npos)
                    continue; // an empty cell is no value
                leaveOut(fact, "'" + fact.value + "' är inget belopp");
                continue;
            }
        }
        else if (fact.value.empty())
            continue;
        if (name->dataType == "xbrli:dateItemType")
        {
            // A date is the day alone; the records may give it with the time
            // of day the service's format carries ("2025-05-20T00:00:00").
            p.text = fact.value.substr(0, 10);
            if (!ValidDate(p.text) || (fact.value.size() > 10 && fact.value[10] != 'T'))
            {
                leaveOut(fact, "'" + fact.value + "' är inget datum");
                continue;
            }
        }
        // The members of one tuple instance are one value each; a member
        // names the same element in every instance.
        const auto seenKey = std::make_pair(p.tupleId + "#" + element, p.context);
        // Amounts are compared by value and not by spelling: "1 234,50" and "1234,5" both give
        // "1234.5" and count as the same.
        const std::string canonical = !p.text.empty() ? p.text : p.unit.empty() ? fact.value : p.amount.ToPlainText();
        auto [it, added] = seen.emplace(seenKey, canonical);
        if (!added)
        {
            // The first value stands. An equal repetition is dropped without a note, a different
            // one is reported.
            if (it->second != canonical)
                leaveOut(fact, "annat värde än en tidigare post för samma element och period");
            continue;
        }
        // Keeps the documents in the order of their first placed fact; a document with no placed
        // fact gets no section.
        if (std::find(documents.begin(), documents.end(), fact.document) == documents.end())
            documents.push_back(fact.document);
        contexts.insert(p.context);
        if (!p.unit.empty())
            units.insert(p.unit);
        // The first namespace registered for a prefix is the one declared on the root element.
        namespaces.emplace(name->prefix, name->ns);
        if (p.tuple)
        {
            namespaces.emplace(p.tuple->prefix, p.tuple->ns);
            // The count starts at 1 for each instance. It must come after the duplicate check, or
            // a dropped repetition would leave a gap in the order, or an instance without its
            // first row.
            p.order = ++tupleMembers[p.tupleId];
        }
        placed.push_back(std::move(p));
    }

    std::string& out = result.text;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += std::string("<html xmlns=\"") + kXhtml + "\" xmlns:ix=\"" + kIx + "\" xmlns:ixt=\"" + kIxt +
           "\" xmlns:xbrli=\"" + kXbrli + "\" xmlns:link=\"" + kLink + "\" xmlns:xlink=\"" + kXlink +
           "\" xmlns:iso4217=\"" + kIso4217 + "\"";
    // Only taxonomies that occur in a placed fact or its tuple are declared.
    for (const auto& [prefix, ns] : namespaces)
        out += " xmlns:" + prefix + "=\"" + Escape(ns) + "\"";
    out += ">\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n";
    out += "<title>Årsredovisning " + Escape(report.companyName) + " " + Escape(report.orgNumber) + "</title>\n";
    out += "</head>\n<body>\n<div style=\"display:none\">\n<ix:header>\n<ix:references>\n";
    out += "<link:schemaRef xlink:type=\"simple\" xlink:href=\"" + Escape(report.schemaRef) + "\"/>\n";
    out += "</ix:references>\n<ix:resources>\n";
    for (const std::string& id : contexts)
    {
        // "Balans1" is an instant for year 1: the first six letters give the kind, the rest the
        // index. It is within `years`, since the first pass checked the range before making the
        // id.
        const bool instant = id.rfind("Balans", 0) == 0;
        const int year = std::stoi(id.substr(6));
        const CIxbrlPeriod& period = report.years[year];
        out += "<xbrli:context id=\"" + id + "\"><xbrli:entity><xbrli:identifier scheme=\"" +
               std::string(kIdentifierScheme) + "\">" + identifier + "</xbrli:identifier></xbrli:entity><xbrli:period>";
        if (instant)
            out += "<xbrli:instant>" + period.end + "</xbrli:instant>";
        else
            out += "<xbrli:startDate>" + period.start + "</xbrli:startDate><xbrli:endDate>" + period.end +
                   "</xbrli:endDate>";
        out += "</xbrli:period></xbrli:context>\n";
    }
    for (const std::string& id : units)
        out += "<xbrli:unit id=\"" + id + "\"><xbrli:measure>" + FindUnit(id)->measure +
               "</xbrli:measure></xbrli:unit>\n";
    out += "</ix:resources>\n</ix:header>\n</div>\n";

    for (const std::string& document : documents)
    {
        out += "<div class=\"dokument\" title=\"" + Escape(document) + "\">\n<table>\n";
        // Goes through all placed facts for each document, which keeps their order and brings
        // together those of one document even when they were mixed in the report.
        for (const SPlacedFact& p : placed)
        {
            if (p.fact->document != document)
                continue;
            // A tuple instance starts at its first member: its own row.
            if (p.tuple && p.order == 1)
                out += "<tr><td colspan=\"2\"><ix:tuple name=\"" + p.tuple->prefix + ":" + p.tuple->name +
                       "\" tupleID=\"" + p.tupleId + "\"/>" + Escape(p.tuple->label) + "</td></tr>\n";
            const std::string qname = p.name->prefix + ":" + p.name->name;
            const std::string member =
                p.tuple ? " tupleRef=\"" + p.tupleId + "\" order=\"" + std::to_string(p.order) + "\"" : std::string();
            out += "<tr><td>" + Escape(p.name->label) + "</td><td>";
            // TextContent can put <br/> elements in the value, so it is marked with escape="true";
            // a date is plain text and is written without it.
            if (p.unit.empty())
                out += "<ix:nonNumeric name=\"" + qname + "\" contextRef=\"" + p.context + "\"" + member +
                       (p.text.empty() ? " escape=\"true\">" + TextContent(p.fact->value) : ">" + Escape(p.text)) +
                       "</ix:nonNumeric>";
            else
            {
                const SUnit& unit = *FindUnit(p.unit);
                // Kronor are shown in the report's unit: with report.scale 3 a shown "1 234" gets
                // scale "3" and stands for 1234000. Other units use their own scale.
                const int scale = p.unit == "SEK" ? report.scale : unit.scale;
                std::string decimals = p.fact->decimals;
                // Kronor without a stated accuracy count as exact to the report's unit, "-3" for
                // thousands; other numbers as exact, "INF".
                if (decimals.empty())
                    decimals = p.unit == "SEK" ? std::to_string(-report.scale) : "INF";
                if (p.amount.negative)
                    out += "-"; // shown; the fact's own sign is its attribute
                out += "<ix:nonFraction name=\"" + qname + "\" contextRef=\"" + p.context + "\"" + member +
                       " unitRef=\"" + p.unit + "\" decimals=\"" + Escape(decimals) + "\" scale=\"" +
                       std::to_string(scale) + "\" format=\"ixt:num-comma-decimal\"";
                if (p.amount.negative)
                    out += " sign=\"-\"";
                // The display text has no sign and uses a decimal comma with blanks between
                // groups, in keeping with the num-comma-decimal format named above.
                out += ">" + p.amount.ToDisplayText() + "</ix:nonFraction>";
            }
            out += "</td></tr>\n";
            // Counts facts only; the row that opens a tuple is not included.
            ++result.writtenFacts;
        }
        out += "</table>\n</div>\n";
    }
    out += "</body>\n</html>\n";
    return true;
}

} // namespace xbrl
