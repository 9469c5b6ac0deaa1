/*
 * Turns the submission JSON into an iXBRL page for a local preview. ReadSubmissionForIxbrl maps
 * metadata, periods and values to a report, xbrl::CIxbrlWriter writes that report with the
 * taxonomy names, and WriteLocalIxbrlPreview then inserts a heading and a list of what was left
 * out into the written text. An empty result means that one of these steps failed.
 */
#include "online/local_ixbrl_preview.h"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace
{
using nlohmann::json;

// A missing key, null or a value of another type reads as empty, so a number under a text key is
// not converted.
std::string TextOf(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

constexpr std::string_view kOpeningSuffix = "_Ingaende";
constexpr std::string_view kClosingSuffix = "_Utgaende";

// The text must be longer than the suffix. A name that is nothing but the suffix does not match,
// so cutting a matched suffix never leaves an empty name.
bool EndsWith(const std::string& text, std::string_view end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// XML text: the five characters that markup gives meaning to.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    return out;
}
// Empty fields are kept so that positions hold: two tabs in a row give an empty field between
// them, and a line without tabs gives one field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start))
    {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The taxonomy's Swedish label of a document or element of the records
// ("Tuple#Member:n" by its member), else the name itself.
std::string LabelOf(const xbrl::CTaxonomyNames& names, std::string name)
{
    // The number after the last colon goes first, then everything up to the first '#':
    // "Tuple#Member:2" becomes "Tuple#Member" and then "Member". A name with neither is looked up
    // whole.
    name = name.substr(0, name.rfind(':') == std::string::npos ? name.size() : name.rfind(':'));
    name.erase(0, name.find('#') == std::string::npos ? 0 : name.find('#') + 1);
    const xbrl::CTaxonomyName* row = names.Find(name);
    return row && !row->label.empty() ? row->label : name;
}

// Years count backwards from the financial year, which is "0"; "2" gives "år -2".
std::string YearText(const std::string& year)
{
    if (year == "0")
        return "räkenskapsåret";
    if (year == "1")
        return "föregående år";
    return year.empty() ? std::string() : "år -" + year;
}

// What the preview leaves out, in Swedish: document, value, year and why.
std::string LeftOutSection(const std::vector<std::string>& notWritten, const xbrl::CTaxonomyNames& names)
{
    if (notWritten.empty())
        return std::string();
    std::string section = "<h2>Värden som förhandsgranskningen inte visar</h2>\n<ul>\n";
    for (const std::string& line : notWritten)
    {
        const std::vector<std::string> f = Fields(line);
        // The fields are document, value, year and reason. A line with fewer than four is shown as
        // it stands, which also keeps the indexes below in range.
        if (f.size() < 4)
        {
            section += "<li>" + Escaped(line) + "</li>\n";
            continue;
        }
        // Escaping runs once over the assembled text, so labels and reasons must come in
        // unescaped.
        section += "<li>" + Escaped(LabelOf(names, f[0]) + ": " + LabelOf(names, f[1]) + " (" + YearText(f[2]) +
                                     ") – " + f[3]) +
                   "</li>\n";
    }
    return section + "</ul>\n";
}
} // namespace

bool ReadSubmissionForIxbrl(const std::string& submissionJson, xbrl::CIxbrlReport& report, std::string& error)
{
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and ends
    // in the error below.
    const json document = json::parse(submissionJson, nullptr, false);
    const auto metadata = document.is_object() ? document.find("Metadata") : document.end();
    if (!document.is_object() || metadata == document.end() || !metadata->is_object())
    {
        error = "Inlämningsfilen kunde inte läsas för förhandsgranskningen.";
        return false;
    }
    // Filled apart from `report`, which is assigned only at the end and so keeps its content when
    // reading fails.
    xbrl::CIxbrlReport read;
    read.orgNumber = TextOf(*metadata, "OrganizationNumber");
    read.companyName = TextOf(*metadata, "CompanyName");
    // No entry point of the taxonomy is known here: the preview names its version.
    read.schemaRef = TextOf(*metadata, "TaxonomyVersion");
    // Amounts in thousands (TUSENTAL) get 3, the exponent of 1000; any other or missing format
    // gets 0.
    read.scale = TextOf(*metadata, "AmountFormatType") == "TUSENTAL" ? 3 : 0;
    if (const auto periods = metadata->find("ReconciliationPeriods"); periods != metadata->end() && periods->is_array())
        for (const json& period : *periods)
        {
            const auto year = period.is_object() ? period.find("YearId") : period.end();
            // YearId becomes an index into `years`, so the range 0 to 3 also bounds the resize.
            // Entries outside it, or without an integer id, are skipped.
            if (year == period.end() || !year->is_number_integer() || year->get<int>() < 0 || year->get<int>() > 3)
                continue;
            const size_t id = static_cast<size_t>(year->get<int>());
            // Periods may come in any order: a lone YearId 2 makes three entries, with 0 and 1
            // left empty. A repeated id overwrites the earlier dates.
            if (read.years.size() <= id)
                read.years.resize(id + 1);
            read.years[id] = {TextOf(period, "StartDate"), TextOf(period, "EndDate")};
        }
    if (const auto values = document.find("DocumentValues"); values != document.end() && values->is_array())
        for (const json& value : *values)
        {
            if (!value.is_object())
                continue;
            xbrl::CIxbrlFact fact;
            fact.document = TextOf(value, "DocumentId");
            fact.element = TextOf(value, "Key");
            fact.value = TextOf(value, "Value");
            const auto year = value.find("YearId");
            // A value without an integer year counts as belonging to the financial year.
            fact.year = year != value.end() && year->is_number_integer() ? year->get<int>() : 0;
            // A balance at a year's start or end is the element's balance at
            // that date: the opening one at the end of the year before.
            if (EndsWith(fact.element, kOpeningSuffix))
            {
                fact.element.resize(fact.element.size() - kOpeningSuffix.size());
                // A higher number is an earlier year: "X_Ingaende" of year 0 becomes X of year 1,
                // the same element and year as "X_Utgaende" of year 1.
                ++fact.year;
            }
            else if (EndsWith(fact.element, kClosingSuffix))
                fact.element.resize(fact.element.size() - kClosingSuffix.size());
            // A value without a Key has nothing to be reported under and is dropped.
            if (!fact.element.empty())
                read.facts.push_back(std::move(fact));
        }
    report = std::move(read);
    return true;
}

std::string WriteLocalIxbrlPreview(const std::string& submissionJson, const xbrl::CTaxonomyNames& names,
                                   std::string& error)
{
    xbrl::CIxbrlReport report;
    if (!ReadSubmissionForIxbrl(submissionJson, report, error))
        return std::string();
    xbrl::CIxbrlResult result;
    if (!xbrl::CIxbrlWriter(names).Write(report, result, error))
        return std::string();
    const std::string heading = "<h1>" + Escaped(kLocalPreviewHeading) + "</h1>\n";
    // The heading goes first in the visible body, after the hidden ix:header;
    // what was left out is said last.
    const std::string marker = "</ix:header>\n</div>\n";
    // The marker must match the writer's output to the letter, line breaks included; if that
    // layout changes, the preview ends in the error below.
    const size_t at = result.text.find(marker);
    const size_t end = result.text.rfind("</body>");
    if (at == std::string::npos || end == std::string::npos)
    {
        error = "Förhandsgranskningen kunde inte skrivas.";
        return std::string();
    }
    // The later position is filled first. Inserting the heading before it would shift the text and
    // make `end` point to the wrong place, while `at` is not moved by an insertion behind it.
    result.text.insert(end, LeftOutSection(result.notWritten, names));
    result.text.insert(at + marker.size(), heading);
    return result.text;
}
