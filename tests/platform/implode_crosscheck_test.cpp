// The codec against another implementation of the format: the streams under
// tests/data/platform/implode were written by tools/implode_crosscheck.mjs
// (see the README there), which also checked that every stream of ours
// decompresses to its original with the other implementation.
#include "platform/explode.h"
#include "platform/implode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/platform/implode/";

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct StreamCase
{
    const char* original;
    const char* mode;
    ImplodeLiteralMode literalMode;
    unsigned dictionary;
    bool hasReference; // the other compressor could not read back its own stream for the rest
};

std::vector<StreamCase> Cases()
{
    std::vector<StreamCase> cases;
    for (const char* original : {"text.txt", "all_bytes.bin", "long_matches.bin"})
        for (const bool ascii : {false, true})
            for (const unsigned dictionary : {1024u, 2048u, 4096u})
                cases.push_back({original, ascii ? "ascii" : "binary",
                                 ascii ? ImplodeLiteralMode::Ascii : ImplodeLiteralMode::Binary, dictionary,
                                 !(ascii && std::string(original) == "long_matches.bin")});
    return cases;
}

std::string StreamName(const StreamCase& c)
{
    return std::string(c.original) + "." + c.mode + "." + std::to_string(c.dictionary) + ".imp";
}

} // namespace

TEST(ImplodeCrossCheck, ReferenceStreamsExplodeToTheirOriginals)
{
    for (const StreamCase& c : Cases())
    {
        if (!c.hasReference)
            continue;
        SCOPED_TRACE(StreamName(c));
        const std::vector<uint8_t> original = ReadBytes(kFolder + "originals/" + c.original);
        const std::vector<uint8_t> stream = ReadBytes(kFolder + "reference/" + StreamName(c));
        ASSERT_FALSE(stream.empty());
        std::vector<uint8_t> out;
        EXPECT_EQ(ExplodeBuffer(stream.data(), stream.size(), out), ExplodeResult::Ok);
        EXPECT_TRUE(out == original) << out.size() << " bytes against " << original.size();
    }
}

// The streams of ours that the other implementation decompressed: the
// compressor must still write exactly them.
TEST(ImplodeCrossCheck, ImplodeWritesTheStreamsTheOtherDecoderRead)
{
    for (const StreamCase& c : Cases())
    {
        SCOPED_TRACE(StreamName(c));
        const std::vector<uint8_t> original = ReadBytes(kFolder + "originals/" + c.original);
        const std::vector<uint8_t> checked = ReadBytes(kFolder + "ours/" + StreamName(c));
        ASSERT_FALSE(checked.empty());
        const std::vector<uint8_t> stream = ImplodeBuffer(original.data(), original.size(), c.literalMode, c.dictionary);
        EXPECT_TRUE(stream == checked) << "a stream of " << stream.size() << " bytes against " << checked.size();
        std::vector<uint8_t> out;
        EXPECT_EQ(ExplodeBuffer(checked.data(), checked.size(), out), ExplodeResult::Ok);
        EXPECT_TRUE(out == original);
    }
}
