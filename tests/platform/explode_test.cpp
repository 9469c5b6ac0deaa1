/*
 * Feeds the decoder streams from a fixed sample, from the encoder and from bits written by hand,
 * and checks the text or the result code. The encoder gives valid streams to read back, cut short
 * or damage, while handwritten bits reach errors it would not produce. A stream starts with a mode
 * byte and a dictionary byte, then holds literals and matches packed from the lowest bit up.
 */
#include "platform/explode.h"
#include "platform/implode.h"
#include "platform/implode_codes.h"
#include "tests/platform/implode_test_data.h"

#include <gtest/gtest.h>

#include <random>

using namespace implode_test_data;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// The check does not end the test on a mismatch, and whatever was decoded is returned even when a
// failure is expected.
std::string ExplodeText(const std::vector<uint8_t>& packed, ExplodeResult expected = ExplodeResult::Ok)
{
    std::vector<uint8_t> out;
    EXPECT_EQ(ExplodeBuffer(packed.data(), packed.size(), out), expected);
    return {out.begin(), out.end()};
}

// Writes stream bits by hand, for streams our encoder would never make.
struct HandStream
{
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int count = 0;
    // Adds the low n bits above those still waiting and moves out full bytes, so fewer than 8 wait
    // between calls. Put(0, 1) then Put('A', 8) gives 0x41 << 1 = 0x82, one byte out and one zero
    // bit waiting. The bits above n must be zero, or they would spoil the next value.
    void Put(uint32_t bits, int n)
    {
        acc |= bits << count;
        count += n;
        while (count >= 8) {
            bytes.push_back(static_cast<uint8_t>(acc));
            acc >>= 8;
            count -= 8;
        }
    }
    // Unused high bits of the last byte are zero.
    std::vector<uint8_t> Finish()
    {
        if (count > 0)
            bytes.push_back(static_cast<uint8_t>(acc));
        return bytes;
    }
};

} // namespace

TEST(Explode, DecodesTheWellKnownSampleStream)
{
    // After the header, 0x82 holds a literal flag 0 and the low seven bits of 'A'. 'I' follows,
    // and a match at distance 2 makes the other eleven letters by copying from its own output.
    EXPECT_EQ(ExplodeText(Bytes({0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f})), "AIAIAIAIAIAIA");
}

TEST(Explode, ImplodeHeaderNamesModeAndDictionary)
{
    const uint8_t byte = 'x';
    struct Case { ImplodeLiteralMode mode; unsigned dict; uint8_t modeByte; uint8_t bitsByte; };
    // The dictionary byte is the power of two less 6: 1024 is 2 to the 10th and gives 4, 2048
    // gives 5 and 4096 gives 6.
    for (const Case& c : {Case{ImplodeLiteralMode::Binary, 1024, 0, 4}, Case{ImplodeLiteralMode::Ascii, 2048, 1, 5},
                          Case{ImplodeLiteralMode::Ascii, 4096, 1, 6}}) {
        auto packed = ImplodeBuffer(&byte, 1, c.mode, c.dict);
        ASSERT_GE(packed.size(), 3u);
        EXPECT_EQ(packed[0], c.modeByte);
        EXPECT_EQ(packed[1], c.bitsByte);
        EXPECT_EQ(ExplodeText(packed), "x");
    }
}

TEST(Explode, RefusesUnknownHeaders)
{
    // In turn: a mode above 1, a dictionary byte below 4, one above 6, and both bytes wrong.
    for (auto header : {Bytes({2, 4}), Bytes({0, 3}), Bytes({1, 7}), Bytes({0xff, 0xff})}) {
        // More data follows the header so that the refusal cannot come from the input being too
        // short.
        header.push_back(0x80);
        header.push_back(0x7f);
        ExplodeText(header, ExplodeResult::BadHeader);
    }
}

TEST(Explode, EveryCutOfAStreamIsTruncated)
{
    const auto input = TextBytes(3000, 4);
    for (auto mode : {ImplodeLiteralMode::Binary, ImplodeLiteralMode::Ascii}) {
        const auto packed = ImplodeBuffer(input.data(), input.size(), mode, 2048);
        // Starts at 0, so empty input counts as truncated too, and stops one byte short of the
        // whole stream.
        for (std::size_t cut = 0; cut < packed.size(); ++cut) {
            std::vector<uint8_t> out;
            EXPECT_EQ(ExplodeBuffer(packed.data(), cut, out), ExplodeResult::Truncated) << "cut at " << cut;
        }
    }
}

TEST(Explode, RefusesAMatchBeforeTheStart)
{
    using namespace implode_codes;
    HandStream s;
    s.Put(0, 8); // binary literals
    s.Put(4, 8); // 1024-byte dictionary
    // A 0 bit announces a literal and a 1 bit a match.
    s.Put(0, 1);
    s.Put('A', 8);
    // A match of length 3 at distance 2, one byte after the start.
    s.Put(1, 1);
    s.Put(LengthCodes()[0].bits, LengthCodes()[0].length);
    s.Put(DistanceCodes()[0].bits, DistanceCodes()[0].length);
    // With this dictionary the low 4 bits of the distance follow its code. High part 0 and low
    // part 1 give 0 * 16 + 1 + 1 = 2, while only one byte has been written.
    s.Put(1, 4);
    ExplodeText(s.Finish(), ExplodeResult::BadDistance);
}

TEST(Explode, DamagedStreamsEndWithAnAnswer)
{
    // Flipped bits and random tails must end in a result, whatever it is,
    // without reading outside the data.
    const auto input = TextBytes(20000, 8);
    const auto packed = ImplodeBuffer(input.data(), input.size(), ImplodeLiteralMode::Ascii, 4096);
    // The fixed seed gives the same damage on every run.
    std::mt19937 rng(99);
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
        auto damaged = packed;
        // The flips start at index 2 to keep the header valid, so the damage reaches the decoding
        // itself.
        for (int flips = 0; flips < 3; ++flips)
            damaged[2 + rng() % (damaged.size() - 2)] ^= static_cast<uint8_t>(1u << (rng() % 8));
        std::vector<uint8_t> out;
        // A stream that decodes without an error but to other bytes counts as a failure too.
        if (ExplodeBuffer(damaged.data(), damaged.size(), out) != ExplodeResult::Ok || out != input)
            ++failures;
    }
    // Not all 300 need to fail, since flips can hit the same bit twice and cancel out.
    EXPECT_GT(failures, 250);
    for (int round = 0; round < 300; ++round) {
        auto garbage = RandomBytes(1 + rng() % 2000, round);
        garbage[0] = static_cast<uint8_t>(rng() % 2);
        garbage[1] = static_cast<uint8_t>(4 + rng() % 3);
        std::vector<uint8_t> out;
        ExplodeBuffer(garbage.data(), garbage.size(), out);
    }
}

TEST(Explode, StopsWhenTheWriterDoes)
{
    // Must be large enough for the decoder to hand over its output in at least three pieces.
    const auto input = RepeatedBytes(1 << 20);
    const auto packed = ImplodeBuffer(input.data(), input.size(), ImplodeLiteralMode::Binary, 4096);
    std::size_t offset = 0;
    auto read = [&](uint8_t* buffer, std::size_t want) {
        std::size_t n = std::min(want, packed.size() - offset);
        std::copy_n(packed.begin() + offset, n, buffer);
        offset += n;
        return n;
    };
    int calls = 0;
    // Accepts two pieces and refuses the third.
    auto refuse = [&](const uint8_t*, std::size_t) { return ++calls < 3; };
    EXPECT_EQ(Explode(read, refuse), ExplodeResult::Aborted);
    // Exactly three: the writer is not called again once it has refused.
    EXPECT_EQ(calls, 3);
}
