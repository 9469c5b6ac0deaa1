// Fuzz target of the iXBRL tool's records file, written through the iXBRL
// writer with a small names table: the writer's document is always read
// back by the fact reader, with one fact per value written.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "xbrl/ixbrl_facts.h"
#include "xbrl/tools/ixbrl_records.h"

namespace {

const xbrl::CTaxonomyNames& Names()
{
    // Built by the lambda on the first call and kept for the life of the process, so later inputs
    // don't parse the table again.
    static const xbrl::CTaxonomyNames names = [] {
        xbrl::CTaxonomyNames n;
        std::string error;
        // The rows mix instant and duration periods with monetary, string and pure types, so
        // records can reach both numeric and text facts.
        n.AddTable("name\tprefix\tnamespace\tperiod_type\tdata_type\tabstract\tkind\tlabel_sv\n"
                   "KassaBank\tse-gen-base\thttp://x/gen\tinstant\txbrli:monetaryItemType\tfalse\titem\tKassa & bank\n"
                   "Nettoomsattning\tse-gen-base\thttp://x/gen\tduration\txbrli:monetaryItemType\tfalse\titem\tN\n"
                   "ForetagetsSate\tse-cd-base\thttp://x/cd\tduration\txbrli:stringItemType\tfalse\titem\tS\n"
                   "Soliditet\tse-gen-base\thttp://x/gen\tinstant\txbrli:pureItemType\tfalse\titem\tSol\n",
                   "names", error);
        return n;
    }();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built with the explicit size, so NUL bytes in the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    xbrl::CIxbrlReport report;
    std::string error;
    if (!xbrl::tools::ReadIxbrlRecords(text, "fuzz.tsv", report, error))
    {
        // rfind from position 0 matches only at the start: "fuzz.tsv: x" passes, "x fuzz.tsv"
        // aborts.
        fuzz::Check(error.rfind("fuzz.tsv", 0) == 0, "a refusal names the file");
        return 0;
    }
    xbrl::CIxbrlResult result;
    // The writer may refuse a report that the records reader accepted; that input ends here with
    // no check on the message.
    if (!xbrl::WriteIxbrl(report, Names(), result, error))
        return 0;
    xbrl::CXBRLFacts facts;
    const bool readBack = facts.ReadIxbrlText(result.text, "out.xhtml", error);
    // Printed before the check, which aborts with only its own fixed text.
    if (!readBack)
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), result.text.c_str());
    fuzz::Check(readBack, "the writer's document reads back");
    // Two numeric facts and one text fact need writtenFacts to be 3, so a lost or doubled fact
    // aborts.
    fuzz::Check(static_cast<int>(facts.numerics.size() + facts.nonNumerics.size()) == result.writtenFacts,
                "one fact per value written");
    return 0;
}
