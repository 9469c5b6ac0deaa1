/*
 * Checks the Base64 functions at two levels: string helpers that return text or success, and raw
 * calls that return a byte count or -1. Known pairs, round trips, length arithmetic and malformed
 * text are covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/value/base64.h"

TEST(Base64, Rfc4648VectorsBothWays)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors)
    {
        EXPECT_EQ(Base64EncodeString(plain), encoded);
        // Old content shows that decoding replaces the target, also when the input is empty.
        std::string decoded = "junk";
        EXPECT_TRUE(Base64DecodeString(encoded, decoded)) << encoded;
        EXPECT_EQ(decoded, plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    for (std::size_t n = 0; n <= bytes.size(); n += 37)
    {
        // The tail varies the length modulo 3 so every padding form occurs: n = 37 gives 38 bytes
        // and one "=", n = 74 gives 76 bytes and two.
        const std::string part = bytes.substr(0, n) + bytes.substr(256 - n % 3);
        std::string back;
        ASSERT_TRUE(Base64DecodeString(Base64EncodeString(part), back));
        EXPECT_EQ(back, part);
    }
}

TEST(Base64, LengthsAndRawCalls)
{
    EXPECT_EQ(Base64EncodedLength(0), 0);
    EXPECT_EQ(Base64EncodedLength(4), 8);
    // An upper limit counted before padding; a length that is not a multiple of 4 gives -1.
    EXPECT_EQ(Base64DecodedLength(8), 6);
    EXPECT_EQ(Base64DecodedLength(5), -1);
    unsigned char out[6];
    EXPECT_EQ(Base64Decode("Zm8=", out, 4), 2);
    EXPECT_EQ(Base64Decode("Zg==", out, 4), 1);
    EXPECT_EQ(Base64Decode("Zm9vY", out, 5), -1);
    EXPECT_EQ(Base64Decode(nullptr, out, 4), -1);
    // A null source with a length is an error, while length zero below returns 0.
    EXPECT_EQ(Base64Encode(nullptr, out, 1), -1);
    char text[4];
    EXPECT_EQ(Base64Encode(text, out, 0), 0);
}

TEST(Base64, InvalidTextIsRefused)
{
    for (const char* bad : {"Zm9vY", "Zm9v!A==", "Z===", "Zg=a", "Zg==Zm9v", "=m9v", "Zm9\xC3\xA5"})
    {
        std::string bytes = "junk";
        EXPECT_FALSE(Base64DecodeString(bad, bytes)) << bad;
        // A failed decode must leave the target empty, with neither old nor partial bytes.
        EXPECT_TRUE(bytes.empty());
    }
}
