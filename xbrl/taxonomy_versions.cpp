/*
 * Answers questions about template versions and note tables from a small set of facts about a
 * closing. The rules themselves work on a CTaxonomyFacts or plain arguments and keep no state; the
 * variants that take no facts gather them from the open closing through CurrentTaxonomyFacts and
 * pass them on. The facts are collected anew at each call, so a changed closing shows in the next
 * answer.
 */
#include "xbrl/taxonomy_versions.h"

#include "closing/bokf_data.h"
#include "util/value/char_case.h"

namespace xbrl {

namespace {

// Notes that may hold repeated entries in the K3 and latest digital templates.
constexpr std::string_view kNoteTables[] = {
    "NotErsattningRevisorer",
    "NotOvrigaRorelsekostnader",
    "NotDerivatinstrument",
    "NotLangfristigaSkulder",
    "NotEventualforpliktelser",
    "NotTillgangarAvsattningarSkulderAvserFleraPoster",
    "NotRattelseFel",
};
// The one further note table of the digital K2 template of 2021.
constexpr std::string_view kK2Version21NoteTable = "NotOvrigaRorelseintakter";
constexpr std::string_view kTupleEnding = "Tuple";

// The name must be longer than the ending, so "Tuple" alone fails and the substr start cannot wrap
// below zero; "NotXTuple" passes.
bool EndsInTuple(std::string_view name)
{
    return name.size() > kTupleEnding.size() &&
           TextEqualsNoCase(name.substr(name.size() - kTupleEnding.size()), kTupleEnding);
}

} // namespace

bool HasRegime(const CTaxonomyFacts& facts)
{
    return facts.regime > 0;
}

bool IsLatestDigitalTemplate(const CTaxonomyFacts& facts)
{
    return HasRegime(facts) && facts.digitalReport && (facts.templateVersion == 21 || facts.templateVersion == 33);
}

std::string GetTaxonomyVersionName(int templateVersion)
{
    switch (templateVersion)
    {
    case 20:
        return "K2(2017-09-30)";
    case 21:
        return "K2(2021-10-31)";
    case 31:
        return "K3(2018-12-17)";
    case 33:
        return "K3(2021-10-31)";
    default:
        return {};
    }
}

std::string GetTaxonomyVersionName(const CTaxonomyFacts& facts)
{
    // Without this guard the version number in the facts would give a name for a report that is
    // not digital.
    if (!HasRegime(facts) || !facts.digitalReport)
        return {};
    return GetTaxonomyVersionName(facts.templateVersion);
}

std::string GetTemplateVersionText(bool newFormat)
{
    return newFormat ? "2.0" : "1.0";
}

std::string GetTemplateVersionText(const CTaxonomyFacts& facts)
{
    // Version 21 also counts as a latest digital template but gets "1.0" here; only 33 under
    // regime 3 gives "2.0".
    return GetTemplateVersionText(facts.regime == 3 && facts.digitalReport && facts.templateVersion == 33);
}

bool IsNoteTableElement(std::string_view name, bool digitalFiling, bool k3OrLatestTemplate, int regime,
                        bool digitalReport, int templateVersion)
{
    if (digitalFiling)
    {
        if (k3OrLatestTemplate)
            for (std::string_view table : kNoteTables)
                if (TextEqualsNoCase(name, table))
                    return true;
        // Comes on top of the list above: a digital K2 closing on version 21 arrives from the
        // facts overload with k3OrLatestTemplate true.
        if (regime == 2 && digitalReport && templateVersion == 21 && TextEqualsNoCase(name, kK2Version21NoteTable))
            return true;
    }
    // Reached with digital filing off as well, when the ending is the sole test.
    return EndsInTuple(name);
}

bool IsNoteTableElement(std::string_view name, const CTaxonomyFacts& facts)
{
    const bool k3OrLatest = facts.regime == 3 || IsLatestDigitalTemplate(facts);
    return IsNoteTableElement(name, facts.digitalFiling, k3OrLatest, facts.regime, facts.digitalReport,
                              facts.templateVersion);
}

CTaxonomyFacts CurrentTaxonomyFacts()
{
    CBokfData& closing = GetClosing();
    CTaxonomyFacts facts;
    facts.regime = closing.m_framework;
    facts.digitalReport = closing.IsDigitalAnnualReport(); // clears the flag without a regime
    facts.templateVersion = closing.GetTemplateVersion();
    facts.digitalFiling = closing.IsDigitalFilingChosen();
    return facts;
}

std::string GetCurrentTaxonomyVersionName()
{
    return GetTaxonomyVersionName(CurrentTaxonomyFacts());
}

std::string GetCurrentTemplateVersionText()
{
    return GetTemplateVersionText(CurrentTaxonomyFacts());
}

bool IsNoteTableElement(std::string_view name)
{
    return IsNoteTableElement(name, CurrentTaxonomyFacts());
}

} // namespace xbrl
