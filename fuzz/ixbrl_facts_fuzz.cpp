// Fuzz target of the iXBRL fact reader: any bytes as a document. A refused
// document adds nothing and says why by file; a read one has every fact's
// context (and a numeric fact's unit) declared, and its values can be asked
// for in every period and unit.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "xbrl/ixbrl_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    xbrl::CXBRLFacts facts;
    std::string error;
    if (!facts.ReadIxbrlText(text, "fuzz.xhtml", error))
    {
        fuzz::Check(error.find("fuzz.xhtml") != std::string::npos, "a refusal names the file");
        fuzz::Check(facts.numerics.empty() && facts.nonNumerics.empty() && facts.contexts.empty(),
                    "a refused document adds nothing");
        return 0;
    }
    for (const xbrl::CXBRLNumeric& fact : facts.numerics)
    {
        fuzz::Check(facts.contexts.count(fact.context) && facts.units.count(fact.unit), "references resolve");
        for (int selector : {0, 1, 2})
            facts.GetFactValue(fact.name, selector, 3);
    }
    for (const xbrl::CXBRLNonNumeric& fact : facts.nonNumerics)
    {
        fuzz::Check(facts.contexts.count(fact.context) > 0, "references resolve");
        facts.HasFact(fact.name);
    }
    return 0;
}
