// A bounded stand-in for the fuzzing engine, so the fuzz targets run in the
// ordinary test suite: every seed file as it is, then a fixed number of
// mutations of the seeds (flipped bits, cut ends, copied and random bytes).
//   <program> <runs> <seed file>...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <seed file>...\n", argv[0]);
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    std::vector<std::vector<uint8_t>> seeds;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(seeds.back().data(), seeds.back().size());
    }
    std::mt19937 rng(20251221);
    for (long run = 0; run < runs; ++run) {
        std::vector<uint8_t> input = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !input.empty(); ++e) {
            const std::size_t at = rng() % input.size();
            switch (rng() % 5) {
            case 0: input[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
            case 1: input[at] = static_cast<uint8_t>(rng()); break;
            case 2: input.resize(at); break;
            case 3: input.insert(input.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
            case 4: {
                const std::size_t from = rng() % input.size();
                const std::size_t n = std::min<std::size_t>(1 + rng() % 16, input.size() - std::max(from, at));
                std::copy_n(input.begin() + static_cast<long>(from), n, input.begin() + static_cast<long>(at));
                break;
            }
            }
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%ld runs done\n", runs);
    return 0;
}
