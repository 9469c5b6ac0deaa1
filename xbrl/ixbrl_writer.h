#pragma once

#include <string>
#include <vector>

#include "xbrl/taxonomy_names.h"

// Writes the values of a digital annual report as an inline XBRL document
// (XHTML): the header with the schema reference, one context per year and
// period type, the units, and every value as ix:nonFraction or
// ix:nonNumeric in a section of its document.
namespace xbrl {

// One value of the report, as the submission records hold it.
struct CIxbrlFact
{
    std::string document; // the document (heading) id the value belongs to
    std::string element;  // element name, prefix and tuple index allowed
    int year = 0;         // 0 the closing's year, 1 the year before, ...
    std::string value;    // the text the report shows ("-1 234", "Text")
    std::string unit;     // empty: by the element's type ("SEK", "procent", "antal-aktier", "pure")
    std::string decimals; // empty: the report's unit decides ("0", "-3")
};

struct CIxbrlPeriod
{
    std::string start; // yyyy-mm-dd
    std::string end;
};

struct CIxbrlReport
{
    std::string orgNumber; // "556677-8899" or ten digits
    std::string companyName;
    std::string schemaRef; // the taxonomy entry point
    std::vector<CIxbrlPeriod> years; // index = year id
    // The report's amount unit as a power of ten: 0 kr, 3 tkr, 6 mkr.
    int scale = 0;
    std::vector<CIxbrlFact> facts;
};

// The scheme of the organisation number in contexts.
inline constexpr const char* kIdentifierScheme = "http://www.bolagsverket.se";

struct CIxbrlResult
{
    std::string text;                   // the document, UTF-8
    std::vector<std::string> notWritten; // a line for each value left out, in Swedish
    int writtenFacts = 0;
};

// False with `error` set when the report as a whole cannot be written (no
// organisation number, schema reference or dates of the closing's year);
// a single value that cannot be written is listed in `notWritten`.
bool WriteIxbrl(const CIxbrlReport& report, const CTaxonomyNames& names, CIxbrlResult& result, std::string& error);

// The writer over one set of names tables, for callers that write several
// documents (the tool, the previews of the submission page and the online
// tests' local service).
class CIxbrlWriter
{
public:
    explicit CIxbrlWriter(const CTaxonomyNames& names) : m_names(names) {}
    bool Write(const CIxbrlReport& report, CIxbrlResult& result, std::string& error) const
    {
        return WriteIxbrl(report, m_names, result, error);
    }

private:
    const CTaxonomyNames& m_names;
};

} // namespace xbrl
