// A bounded stand-in for the fuzzing engine, so the fuzz targets run in the
// ordinary test suite of a build without libFuzzer (gcc, and the sanitizer
// build): every seed as it is, then a fixed number of mutations of the seeds
// (flipped bits, cut ends, copied and random bytes), the same ones each run.
//   <program> <runs> <max length> <seed file or folder>...
// A seed longer than the max length (0: no limit) is cut to it, as libFuzzer
// does with -max_len.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <runs> <max length> <seed file or folder>...\n", argv[0]);
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    const std::size_t maxLength = std::strtoul(argv[2], nullptr, 10);
    std::vector<std::filesystem::path> files;
    for (int i = 3; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i])) {
            std::vector<std::filesystem::path> inFolder;
            for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
                if (entry.is_regular_file())
                    inFolder.push_back(entry.path());
            std::sort(inFolder.begin(), inFolder.end());
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else
            files.emplace_back(argv[i]);
    }
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 2;
        }
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (maxLength && seeds.back().size() > maxLength)
            seeds.back().resize(maxLength);
        LLVMFuzzerTestOneInput(seeds.back().data(), seeds.back().size());
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds\n");
        return 2;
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
