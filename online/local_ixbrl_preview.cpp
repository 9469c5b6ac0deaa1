#include "online/local_ixbrl_preview.h"

#include <string_view>

#include <nlohmann/json.hpp>

namespace
{
using nlohmann::json;

std::string TextOf(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

constexpr std::string_view kOpeningSuffix = "_Ingaende";
constexpr std::string_view kClosingSuffix = "_Utgaende";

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
} // namespace

bool ReadSubmissionForIxbrl(const std::string& submissionJson, xbrl::CIxbrlReport& report, std::string& error)
{
    const json document = json::parse(submissionJson, nullptr, false);
    const auto metadata = document.is_object() ? document.find("Metadata") : document.end();
    if (!document.is_object() || metadata == document.end() || !metadata->is_object())
    {
        error = "Inlämningsfilen kunde inte läsas för förhandsgranskningen.";
        return false;
    }
    xbrl::CIxbrlReport read;
    read.orgNumber = TextOf(*metadata, "OrganizationNumber");
    read.companyName = TextOf(*metadata, "CompanyName");
    // No entry point of the taxonomy is known here: the preview names its version.
    read.schemaRef = TextOf(*metadata, "TaxonomyVersion");
    read.scale = TextOf(*metadata, "AmountFormatType") == "TUSENTAL" ? 3 : 0;
    if (const auto periods = metadata->find("ReconciliationPeriods"); periods != metadata->end() && periods->is_array())
        for (const json& period : *periods)
        {
            const auto year = period.is_object() ? period.find("YearId") : period.end();
            if (year == period.end() || !year->is_number_integer() || year->get<int>() < 0 || year->get<int>() > 3)
                continue;
            const size_t id = static_cast<size_t>(year->get<int>());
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
            fact.year = year != value.end() && year->is_number_integer() ? year->get<int>() : 0;
            // A balance at a year's start or end is the element's balance at
            // that date: the opening one at the end of the year before.
            if (EndsWith(fact.element, kOpeningSuffix))
            {
                fact.element.resize(fact.element.size() - kOpeningSuffix.size());
                ++fact.year;
            }
            else if (EndsWith(fact.element, kClosingSuffix))
                fact.element.resize(fact.element.size() - kClosingSuffix.size());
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
    std::string heading = "<h1>" + Escaped(kLocalPreviewHeading) + "</h1>\n";
    if (!result.notWritten.empty())
    {
        heading += "<p>Värden som inte kom med:</p>\n<ul>\n";
        for (const std::string& line : result.notWritten)
            heading += "<li>" + Escaped(line) + "</li>\n";
        heading += "</ul>\n";
    }
    // The heading goes first in the visible body, after the hidden ix:header.
    const std::string marker = "</ix:header>\n</div>\n";
    const size_t at = result.text.find(marker);
    if (at == std::string::npos)
    {
        error = "Förhandsgranskningen kunde inte skrivas.";
        return std::string();
    }
    result.text.insert(at + marker.size(), heading);
    return result.text;
}
