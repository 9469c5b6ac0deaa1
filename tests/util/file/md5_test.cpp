/*
 * Checks CPMd5 against known digests and holds it to its order of calls: AcquireContext,
 * CreateHash, the hashing calls, FinishHash, and then the digest as raw bytes or hex text. One
 * context serves several hashes, as a new CreateHash starts over. HexDigestOf does the whole run
 * in one call. A step out of order returns false and also files a report, unless the object was
 * made quiet.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/file/md5.h"
#include "util/value/format_report.h"

TEST(Md5, Rfc1321TestSuite)
{
    struct Case
    {
        const char* input;
        const char* digest;
    };
    // The lengths matter too: MD5 works in blocks of 64 bytes and pads with at least 9, so the
    // 62-byte input needs a second block for padding alone, and the 80-byte one for its data.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPMd5::HexDigestOf(c.input), c.digest) << c.input;
}

TEST(Md5, StepsInOrderAndPiecewiseInput)
{
    CPMd5 md5;
    EXPECT_EQ(md5.GetHexDigest(), "");
    ASSERT_TRUE(md5.AcquireContext());
    ASSERT_TRUE(md5.CreateHash());
    // Two pieces must give the digest of "message digest" in one go; the null piece of length 0 is
    // accepted and adds nothing.
    EXPECT_TRUE(md5.HashText("message "));
    EXPECT_TRUE(md5.HashData("digest", 6));
    EXPECT_TRUE(md5.HashData(nullptr, 0));
    EXPECT_EQ(md5.GetHexDigest(), ""); // not finished yet
    ASSERT_TRUE(md5.FinishHash());
    EXPECT_EQ(md5.GetDigest().size(), 16u);
    EXPECT_EQ(md5.GetHexDigest(), "f96b697d7cb7938d525a2f31aaf161d0");

    // No input at all; digest bytes below 16 keep their leading zero.
    ASSERT_TRUE(md5.CreateHash());
    ASSERT_TRUE(md5.FinishHash());
    EXPECT_EQ(md5.GetHexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
    // Two hex digits per byte: position 20 is byte 10, with the value 9.
    EXPECT_EQ(md5.GetHexDigest().substr(20, 2), "09");

    // Bytes are hashed as they are, NUL included.
    ASSERT_TRUE(md5.CreateHash());
    ASSERT_TRUE(md5.HashData("a\0b", 3));
    ASSERT_TRUE(md5.FinishHash());
    // Had hashing stopped at the NUL, this digest would equal that of "a".
    EXPECT_NE(md5.GetHexDigest(), CPMd5::HexDigestOf("a"));
    EXPECT_EQ(md5.GetHexDigest(), CPMd5::HexDigestOf(std::string("a\0b", 3)));
}

TEST(Md5, StepsOutOfOrderFailAndReport)
{
    CScopedAssertReportCapture capture;
    CPMd5 md5;
    EXPECT_FALSE(md5.CreateHash()); // no context
    EXPECT_FALSE(md5.HashText("x"));
    EXPECT_FALSE(md5.FinishHash());
    ASSERT_EQ(capture.Reports().size(), 3u);
    // The wording is matched to the space: two before "Error" in the first two reports, one in the
    // third.
    EXPECT_NE(capture.Reports()[0].find("CryptCreateHash failed,  Error=0x"), std::string::npos);
    EXPECT_NE(capture.Reports()[0].find("md5"), std::string::npos);
    EXPECT_NE(capture.Reports()[1].find("CryptHashData failed,  Error=0x"), std::string::npos);
    EXPECT_NE(capture.Reports()[2].find("CryptGetHashParam failed, Error=0x"), std::string::npos);

    // Finishing twice: the second has no hash object left.
    capture.Clear();
    ASSERT_TRUE(md5.AcquireContext());
    ASSERT_TRUE(md5.CreateHash());
    ASSERT_TRUE(md5.FinishHash());
    EXPECT_FALSE(md5.FinishHash());
    EXPECT_EQ(capture.Reports().size(), 1u);
    EXPECT_EQ(md5.GetHexDigest(), "d41d8cd98f00b204e9800998ecf8427e"); // the finished digest stays
}

TEST(Md5, AQuietObjectFailsTheSameWithoutReporting)
{
    CScopedAssertReportCapture capture;
    // False turns off the reports, not the checks: the return values are the same, and the object
    // still works once the steps come in order.
    CPMd5 md5(false);
    EXPECT_FALSE(md5.CreateHash()); // no context
    EXPECT_FALSE(md5.HashText("x"));
    EXPECT_FALSE(md5.FinishHash());
    EXPECT_TRUE(capture.Reports().empty());
    ASSERT_TRUE(md5.AcquireContext());
    ASSERT_TRUE(md5.CreateHash());
    ASSERT_TRUE(md5.HashText("abc"));
    ASSERT_TRUE(md5.FinishHash());
    EXPECT_EQ(md5.GetHexDigest(), "900150983cd24fb0d6963f7d28e17f72");
}
