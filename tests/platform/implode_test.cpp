/*
 * Checks the compressor by sending its output through the decompressor and comparing the result
 * with the input, over many sizes, kinds of data, literal modes and dictionary sizes. Other tests
 * bound the packed size, pin one stream byte for byte, and drive the callback interface with a
 * reader and a writer of their own. The generated inputs come from fixed seeds or a fixed pattern,
 * so a failure on them can be repeated.
 */
#include "platform/explode.h"
#include "platform/implode.h"
#include "tests/platform/implode_test_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace implode_test_data;

namespace {

// Returns the decompressed bytes for the caller to compare. The checks inside are EXPECT because
// ASSERT cannot be used in a function that returns a value; after a failed one the function goes
// on and returns what it has. packedSize may be null.
std::vector<uint8_t> RoundTrip(const std::vector<uint8_t>& input, ImplodeLiteralMode mode, unsigned dict,
                               std::size_t* packedSize = nullptr)
{
    std::vector<uint8_t> packed = ImplodeBuffer(input.data(), input.size(), mode, dict);
    // This holds for empty input as well: a stream is never shorter than two bytes.
    EXPECT_GE(packed.size(), 2u);
    if (packedSize)
        *packedSize = packed.size();
    std::vector<uint8_t> out;
    EXPECT_EQ(ExplodeBuffer(packed.data(), packed.size(), out), ExplodeResult::Ok);
    return out;
}

struct SizeCase
{
    const char* name;
    std::size_t size;
};

} // namespace

TEST(Implode, RoundTripsEverySizeKindModeAndDictionary)
{
    // The sizes lie on both sides of the dictionaries: 900 is below the smallest, 1024, and 9000
    // above the largest, 4096, so matches must cope with a window that has slid past the start of
    // the data.
    const SizeCase sizes[] = {{"empty", 0}, {"one byte", 1}, {"two bytes", 2}, {"below dictionary", 900},
                              {"above dictionary", 9000}, {"several blocks", 200000}};
    const ImplodeLiteralMode modes[] = {ImplodeLiteralMode::Binary, ImplodeLiteralMode::Ascii};
    const unsigned dicts[] = {1024, 2048, 4096};
    for (const auto& size : sizes) {
        const std::vector<uint8_t> inputs[] = {RandomBytes(size.size, 7), RepeatedBytes(size.size),
                                               TextBytes(size.size, 3)};
        for (const auto& input : inputs) {
            for (auto mode : modes) {
                for (unsigned dict : dicts) {
                    SCOPED_TRACE(testing::Message() << size.name << " mode " << int(mode) << " dict " << dict);
                    EXPECT_EQ(RoundTrip(input, mode, dict), input);
                }
            }
        }
    }
}

TEST(Implode, RoundTripsSeveralMegabytesAndARealFile)
{
    const auto text = TextBytes(3 << 20, 11);
    for (unsigned dict : {1024u, 2048u, 4096u})
        EXPECT_EQ(RoundTrip(text, ImplodeLiteralMode::Ascii, dict), text);

    std::ifstream self("/proc/self/exe", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> program((std::istreambuf_iterator<char>(self)), std::istreambuf_iterator<char>());
    // Without this check a file that failed to open would give an empty input, and the round trips
    // below would pass without testing anything.
    ASSERT_GT(program.size(), 100000u);
    EXPECT_EQ(RoundTrip(program, ImplodeLiteralMode::Binary, 4096), program);
    EXPECT_EQ(RoundTrip(program, ImplodeLiteralMode::Ascii, 2048), program);
}

TEST(Implode, CompressesRedundantDataAndBarelyGrowsNoise)
{
    std::size_t packed = 0;
    const auto runs = RepeatedBytes(100000);
    RoundTrip(runs, ImplodeLiteralMode::Binary, 4096, &packed);
    // The runs are 700 equal bytes long, so 100000 bytes must shrink to less than 2000.
    EXPECT_LT(packed, runs.size() / 50);

    const auto text = TextBytes(100000, 5);
    RoundTrip(text, ImplodeLiteralMode::Ascii, 2048, &packed);
    EXPECT_LT(packed, text.size() * 2 / 5);

    // Noise: at worst 9 bits a byte in binary mode.
    const auto noise = RandomBytes(100000, 9);
    RoundTrip(noise, ImplodeLiteralMode::Binary, 2048, &packed);
    // For 100000 bytes the bound is 112500 plus 8 spare bytes for what the stream holds besides
    // the literals.
    EXPECT_LE(packed, noise.size() * 9 / 8 + 8);
}

TEST(Implode, ReachesBackTheWholeDictionaryAndNoFurther)
{
    for (unsigned dict : {1024u, 2048u, 4096u}) {
        for (std::size_t block : {std::size_t(dict - 8), std::size_t(dict + 8)}) {
            SCOPED_TRACE(testing::Message() << "dict " << dict << " block " << block);
            // The block is noise, so the only long match is its own copy, exactly one block length
            // back. With a dictionary of 1024 the blocks are 1016 and 1032 bytes: the first copy
            // is within reach, the second is not.
            auto input = RandomBytes(block, dict);
            input.insert(input.end(), input.begin(), input.end());
            std::size_t packed = 0;
            EXPECT_EQ(RoundTrip(input, ImplodeLiteralMode::Binary, dict, &packed), input);
            // The repeat is one match chain when it lies within reach, else noise.
            if (block < dict)
                EXPECT_LT(packed, block * 9 / 8 + 64);
            else
                EXPECT_GT(packed, 2 * block);
        }
    }
}

TEST(Implode, CodesTheWellKnownSampleAsTheReferenceStream)
{
    const std::string text = "AIAIAIAIAIAIA";
    auto packed = ImplodeBuffer(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                ImplodeLiteralMode::Binary, 1024);
    // A round trip cannot notice a change made alike in compressor and decompressor; fixed bytes
    // can.
    EXPECT_EQ(packed, (std::vector<uint8_t>{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}));
}

TEST(Implode, OutputDoesNotDependOnHowTheInputArrives)
{
    const auto input = TextBytes(50000, 21);
    const auto whole = ImplodeBuffer(input.data(), input.size(), ImplodeLiteralMode::Ascii, 2048);
    std::size_t offset = 0;
    auto trickle = [&](uint8_t* buffer, std::size_t want) -> std::size_t {
        if (offset == input.size() || want == 0)
            return 0;
        // The reader hands out little at a time: from offset 0 the pieces are 1, 2 and 4 bytes,
        // and at offset 7 the pattern starts over, unless less is wanted or left. A short read
        // must not be taken for the end; only zero means that.
        std::size_t n = std::min<std::size_t>({want, 1 + offset % 7, input.size() - offset});
        std::copy_n(input.begin() + offset, n, buffer);
        offset += n;
        return n;
    };
    std::vector<uint8_t> streamed;
    auto collect = [&](const uint8_t* data, std::size_t n) {
        streamed.insert(streamed.end(), data, data + n);
        return true;
    };
    ASSERT_EQ(Implode(trickle, collect, ImplodeLiteralMode::Ascii, 2048), ImplodeResult::Ok);
    EXPECT_EQ(streamed, whole);
}

TEST(Implode, RefusesOtherDictionarySizesAndStopsWhenTheWriterDoes)
{
    auto none = [](uint8_t*, std::size_t) -> std::size_t { return 0; };
    auto sink = [](const uint8_t*, std::size_t) { return true; };
    for (unsigned dict : {0u, 512u, 3000u, 8192u})
        EXPECT_EQ(Implode(none, sink, ImplodeLiteralMode::Binary, dict), ImplodeResult::BadDictionarySize);

    // Noise hardly shrinks, so the output is large enough for the writer to be called more than
    // once.
    const auto input = RandomBytes(500000, 1);
    std::size_t offset = 0;
    auto read = [&](uint8_t* buffer, std::size_t want) {
        std::size_t n = std::min(want, input.size() - offset);
        std::copy_n(input.begin() + offset, n, buffer);
        offset += n;
        return n;
    };
    int calls = 0;
    // The first call is accepted (1 < 2) and the second refused (2 < 2), so the stop comes in the
    // middle of a stream.
    auto refuse = [&](const uint8_t*, std::size_t) { return ++calls < 2; };
    EXPECT_EQ(Implode(read, refuse, ImplodeLiteralMode::Binary, 4096), ImplodeResult::Aborted);
}
