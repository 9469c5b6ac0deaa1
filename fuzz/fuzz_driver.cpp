// A bounded stand-in for the fuzzing engine, so the fuzz targets run in the
// ordinary test suite of a build without libFuzzer (gcc, and the sanitizer
// build): every seed as it is, then a fixed number of mutations of the seeds
// (flipped bits, cut ends, copied and random bytes), the same ones each run.
// One program holds the targets of a group and replays them in turn:
//   <program> (<target> <runs> <max length> <seed file or folder>... --)...
// A seed longer than the max length (0: no limit) is cut to it, as libFuzzer
// does with -max_len.

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "fuzz/fuzz_scratch.h"

namespace
{
using Target = int (*)(const uint8_t* data, size_t size);

// Replays one target: 0 when done, 2 when its seeds cannot be read.
int Replay(const char* name, Target target, long runs, std::size_t maxLength,
           const std::vector<const char*>& seedArgs)
{
    std::vector<std::filesystem::path> files;
    for (const char* arg : seedArgs) {
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> inFolder;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file())
                    inFolder.push_back(entry.path());
            std::sort(inFolder.begin(), inFolder.end());
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else
            files.emplace_back(arg);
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
        target(seeds.back().data(), seeds.back().size());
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
        target(input.data(), input.size());
    }
    std::printf("%s: %ld runs done\n", name, runs);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // What the targets write into the temporary folder lands in a folder of
    // this run's own; a file a target leaves there fails the run.
    fuzz::CScratchFolder scratch;
    if (!scratch.Made()) {
        std::fprintf(stderr, "cannot make a temporary folder for the run\n");
        return 2;
    }
    int replayed = 0;
    for (int i = 1; i < argc;) {
        if (argc - i < 4) {
            std::fprintf(stderr, "usage: %s (<target> <runs> <max length> <seed file or folder>... --)...\n", argv[0]);
            return 2;
        }
        const char* name = argv[i];
        Target target = nullptr;
        for (std::size_t t = 0; t < kFuzzTargetCount; ++t)
            if (std::strcmp(kFuzzTargets[t].name, name) == 0)
                target = kFuzzTargets[t].run;
        if (!target) {
            std::fprintf(stderr, "no fuzz target %s in this program\n", name);
            return 2;
        }
        const long runs = std::strtol(argv[i + 1], nullptr, 10);
        const std::size_t maxLength = std::strtoul(argv[i + 2], nullptr, 10);
        std::vector<const char*> seeds;
        for (i += 3; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
            seeds.push_back(argv[i]);
        if (i < argc)
            ++i; // the "--"
        if (const int result = Replay(name, target, runs, maxLength, seeds); result != 0)
            return result;
        ++replayed;
    }
    if (!scratch.LeftEmpty())
        return 1;
    return replayed > 0 ? 0 : 2;
}
