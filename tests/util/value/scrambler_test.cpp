#include <gtest/gtest.h>

#include <string>

#include "util/value/hex.h"
#include "util/value/scrambler.h"

TEST(TextScrambler, KeyCells)
{
    TextScrambler s;
    EXPECT_FALSE(s.SetKey(""));
    EXPECT_EQ(s.GetCellCount(), 0u);
    EXPECT_TRUE(s.SetKey("k"));
    EXPECT_EQ(s.GetCellCount(), 1u);
    EXPECT_TRUE(s.SetKey("key12"));
    EXPECT_EQ(s.GetCellCount(), 3u);
    EXPECT_FALSE(s.SetKey("")); // keeps the old cells
    EXPECT_EQ(s.GetCellCount(), 3u);

    // A key of 218 characters scrambles as its first 217 do.
    const std::string longKey(218, 'x');
    TextScrambler a;
    TextScrambler b;
    a.SetKey(longKey);
    b.SetKey(longKey.substr(0, 217));
    EXPECT_EQ(a.GetCellCount(), 109u);
    EXPECT_EQ(a.ToHexadecimal("same text"), b.ToHexadecimal("same text"));
}

TEST(TextScrambler, RoundTripNeedsTheSameStartState)
{
    TextScrambler s;
    EXPECT_FALSE(s.Scramble(nullptr, 0)); // no key
    s.SetKey(20251231);
    std::string plain = "Bokslut 2025 åäö";
    std::string buffer = plain;
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    ASSERT_TRUE(s.Scramble(bytes, buffer.size()));
    EXPECT_NE(buffer, plain);

    std::string copy = buffer;
    s.Unscramble(reinterpret_cast<unsigned char*>(copy.data()), copy.size()); // no reset
    EXPECT_NE(copy, plain);

    s.Reset();
    s.Unscramble(bytes, buffer.size());
    EXPECT_EQ(buffer, plain);
}

TEST(TextScrambler, HexadecimalForms)
{
    TextScrambler writer;
    writer.SetKey("nyckel");
    const std::string hex = writer.ToHexadecimal("abc");
    EXPECT_EQ(hex.size(), 6u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    TextScrambler reader;
    reader.SetKey("nyckel");
    EXPECT_EQ(reader.FromHexadecimal(hex), "abc");

    TextScrambler plain; // no key: bytes pass through
    EXPECT_EQ(plain.ToHexadecimal("AB"), "4142");
    EXPECT_EQ(plain.FromHexadecimal("41427"), "AB"); // odd last digit ignored
    EXPECT_EQ(plain.FromHexadecimal("4G"), "");
    EXPECT_EQ(plain.ToHexadecimal(""), "");
}

TEST(Hex, DigitsAndBytes)
{
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('g'), -1);
    EXPECT_EQ(BytesToHex(std::string("\x00\xff\x10", 3)), "00FF10");
    std::string bytes;
    EXPECT_TRUE(HexToBytes("00ff10", bytes));
    EXPECT_EQ(bytes, std::string("\x00\xff\x10", 3));
    EXPECT_FALSE(HexToBytes("0x", bytes));
    EXPECT_TRUE(bytes.empty());
}
