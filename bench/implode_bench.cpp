// Throughput of implode and explode on a few megabytes of text-like and of
// noisy data, in the archive's settings (ASCII literals, 2048-byte
// dictionary) and in binary mode with the largest dictionary.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/explode.h"
#include "platform/implode.h"

namespace {

// Builds the same bytes on each run, since the generator starts from a fixed seed; figures from
// two runs are thus measured on equal input.
std::vector<uint8_t> ReportText(std::size_t size)
{
    static const char* words[] = {"Balansräkning", "konto", "1930", "Summa", "tillgångar", "\r\n", "\t",
                                  "Eget kapital", "2099", "resultat", "0,00", " ", "Årets"};
    std::mt19937 rng(1);
    std::string text;
    while (text.size() < size) {
        // The 13 is the number of entries in words, so a change to the list must change it too.
        text += words[rng() % 13];
        if (rng() % 5 == 0)
            text += std::to_string(rng() % 100000);
    }
    // The last word can run past size, so the text is cut to the exact length, possibly inside a
    // multi-byte character.
    text.resize(size);
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Noise(std::size_t size)
{
    std::mt19937 rng(2);
    std::vector<uint8_t> out(size);
    // About one byte in 64 takes the low eight bits of a fresh draw; the rest stay within 0 to 15,
    // which leaves the packer a skewed distribution to use.
    for (auto& b : out)
        b = static_cast<uint8_t>(rng() % 64 == 0 ? rng() : rng() % 16);
    return out;
}

// Both 8,388,608-byte buffers are built on the first call, whichever kind is asked for, and later
// calls return the same ones.
const std::vector<uint8_t>& Input(int kind)
{
    static const auto text = ReportText(8 << 20);
    static const auto noise = Noise(8 << 20);
    return kind == 0 ? text : noise;
}

ImplodeLiteralMode Mode(int kind) { return kind == 0 ? ImplodeLiteralMode::Ascii : ImplodeLiteralMode::Binary; }
unsigned Dictionary(int kind) { return kind == 0 ? 2048 : 4096; }

void BM_Implode(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const auto& input = Input(kind);
    std::size_t packed = 0;
    for (auto _ : state) {
        auto out = ImplodeBuffer(input.data(), input.size(), Mode(kind), Dictionary(kind));
        packed = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    // Packed size over input size, so lower is better: 2 MiB from 8 MiB gives 0.25.
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(input.size());
}

void BM_Explode(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const auto& input = Input(kind);
    // Packed ahead of the loop, so that only the unpacking is timed.
    const auto packed = ImplodeBuffer(input.data(), input.size(), Mode(kind), Dictionary(kind));
    std::vector<uint8_t> out;
    out.reserve(input.size());
    for (auto _ : state) {
        if (ExplodeBuffer(packed.data(), packed.size(), out) != ExplodeResult::Ok)
            state.SkipWithError("explode failed");
        benchmark::DoNotOptimize(out.data());
    }
    // Counts unpacked bytes, as BM_Implode does, so the two rates can be compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

} // namespace

// 0: report text, 1: noisy binary data.
BENCHMARK(BM_Implode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Explode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
