// The iXBRL fact reader over a generated 20 MB document of 50,000 facts,
// beside a plain libxml2 parse of the same bytes in the same run: the
// reader should stay within twice the plain parse.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <string>

#include "xbrl/ixbrl_facts.h"

namespace {

// 50,000 facts, every fifth a text, padded with ordinary markup to about 20 MB.
const std::string& Document()
{
    // The text is built once, on the first call, and kept. Both benchmarks call Document before
    // their loops, so the building is not timed and both read the same bytes.
    static const std::string text = [] {
        std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:ix=\"http://www.xbrl.org/2013/inlineXBRL\" "
                        "xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:se-gen-base=\"http://x/gen\"><body>"
                        "<xbrli:context id=\"Period0\"><xbrli:entity><xbrli:identifier scheme=\"s\">5566778899"
                        "</xbrli:identifier></xbrli:entity><xbrli:period><xbrli:startDate>2025-01-01</xbrli:startDate>"
                        "<xbrli:endDate>2025-12-31</xbrli:endDate></xbrli:period></xbrli:context>"
                        "<xbrli:unit id=\"SEK\"><xbrli:measure>iso4217:SEK</xbrli:measure></xbrli:unit>\n";
        const std::string padding(300, 'x');
        for (int i = 0; i < 50000; ++i)
        {
            t += "<div class=\"rad\"><p>" + padding + "</p><td>";
            // Indexes 0, 5, 10 and so on give 10,000 texts, which leaves 40,000 numbers. For i = 7
            // the number reads "7 234,5" with scale 3: the comma is the decimal sign, so it stands
            // for 7,234,500.
            if (i % 5 == 0)
                t += "<ix:nonNumeric name=\"se-gen-base:Text" + std::to_string(i) +
                     "\" contextRef=\"Period0\">Förvaltningsberättelse &amp; text " + std::to_string(i) +
                     "</ix:nonNumeric>";
            else
                t += "<ix:nonFraction name=\"se-gen-base:Belopp" + std::to_string(i) +
                     "\" contextRef=\"Period0\" unitRef=\"SEK\" decimals=\"-3\" scale=\"3\" "
                     "format=\"ixt:num-comma-decimal\">" + std::to_string(i) + " 234,5</ix:nonFraction>";
            t += "</td></div>\n";
        }
        return t + "</body></html>\n";
    }();
    return text;
}

void BM_PlainLibxml2Parse(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state)
    {
        // XML_PARSE_HUGE lifts the parser's built-in size limits and XML_PARSE_NONET keeps the
        // network out of the run. The length is passed as an int, so the document must stay below
        // 2 GB.
        xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainLibxml2Parse)->Unit(benchmark::kMillisecond);

void BM_IxbrlFactReader(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state)
    {
        // A fresh object in each pass keeps facts from adding up between passes. Its destruction
        // falls inside the timed loop, as xmlFreeDoc does in the plain parse.
        xbrl::CXBRLFacts facts;
        std::string error;
        // The count catches a reader that is quick because it drops facts. It must follow the loop
        // count and the every-fifth rule in Document.
        if (!facts.ReadIxbrlText(text, "bench.xhtml", error) || facts.numerics.size() != 40000)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(facts);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IxbrlFactReader)->Unit(benchmark::kMillisecond);

} // namespace
