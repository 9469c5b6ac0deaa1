#pragma once

#include <string>
#include <string_view>

// The taxonomy decisions the program asks while it builds or submits a
// digital annual report: the taxonomy version of a template version, the
// template version text of the submission service, and which note elements
// are written as note tables (repeated entries) rather than as text notes.
// Every name comparison here ignores letter case.
namespace xbrl {

// What the decisions read of a closing. Regime: 0 or -1 none, 2 K2, 3 K3.
// Template version: 20, 21, 31, 33 or -1.
struct CTaxonomyFacts
{
    int regime = 0;
    int templateVersion = -1;
    bool digitalReport = false; // the report is made with the digital templates
    bool digitalFiling = false; // the closing is to be filed digitally
};

bool HasRegime(const CTaxonomyFacts& facts);
// A regime set, the digital-report flag on and template version 21 or 33.
bool IsLatestDigitalTemplate(const CTaxonomyFacts& facts);

// "K2(2017-09-30)" for 20, "K2(2021-10-31)" for 21, "K3(2018-12-17)" for
// 31, "K3(2021-10-31)" for 33; empty for every other version.
std::string GetTaxonomyVersionName(int templateVersion);
// The name of the closing's template version while a regime is set and the
// report is digital; else empty.
std::string GetTaxonomyVersionName(const CTaxonomyFacts& facts);

// "2.0" for the new template format, else "1.0".
std::string GetTemplateVersionText(bool newFormat);
// "2.0" for a digital K3 report of template version 33, else "1.0".
std::string GetTemplateVersionText(const CTaxonomyFacts& facts);

// Whether element `name` is written as a note table. While the closing is
// filed digitally a fixed list of notes counts with K3 or the latest
// digital template, and "NotOvrigaRorelseintakter" with the digital K2
// template of 2021; a name longer than "Tuple" that ends in it always does.
bool IsNoteTableElement(std::string_view name, const CTaxonomyFacts& facts);
// The same with the K3-or-latest test already made by the caller (the
// editor keeps that answer itself).
bool IsNoteTableElement(std::string_view name, bool digitalFiling, bool k3OrLatestTemplate, int regime,
                        bool digitalReport, int templateVersion);

// The facts of the open closing. A closing with the digital-report flag on
// but no regime loses the flag here.
CTaxonomyFacts CurrentTaxonomyFacts();
std::string GetCurrentTaxonomyVersionName();
std::string GetCurrentTemplateVersionText();
bool IsNoteTableElement(std::string_view name);

} // namespace xbrl
