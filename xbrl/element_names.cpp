/*
 * Shortens names by erasing fixed pieces, in place or on a copy taken by value; nothing is kept
 * between calls.
 */
#include "xbrl/element_names.h"

#include <string_view>

#include "util/value/char_case.h"

namespace xbrl {

void StripTaxonomyPrefix(std::string& name)
{
    static constexpr std::string_view kPrefixes[] = {"se-gen-base:", "se-cd-base:",  "se-misc-base:",
                                                     "se-bol-base:", "se-ar-base:", "se-comp-base:"};
    // Searching again from the erased position also catches a prefix that moved up to it; each
    // round shortens the name, so the loop ends.
    for (std::string_view prefix : kPrefixes)
        for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
            name.erase(at, prefix.size());
}

std::string WithoutTaxonomyPrefix(std::string name)
{
    StripTaxonomyPrefix(name);
    return name;
}

std::string NoteDocumentIdOfRow(const std::string& elementName)
{
    static constexpr std::string_view kAbstract = "Abstract";
    // A taxonomy prefix stays in the id. "SumAbstract" gives "NotSum".
    std::string id = elementName;
    for (std::size_t at = FindNoCase(id, kAbstract); at != std::string::npos; at = FindNoCase(id, kAbstract, at))
        id.erase(at, kAbstract.size());
    return "Not" + id;
}

} // namespace xbrl
