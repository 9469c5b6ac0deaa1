// The record of what was last sent for signing: its bytes, a round trip,
// damaged records and the service's "NoAccess" marker.

#include "closing/signing_submission.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "util/file/cache_file.h"

namespace
{
// Write returns the raw bytes a record saves, and Read loads a record from bytes made by hand,
// both through the same temporary file. Layout and loading can so be tested separately.
class SigningSubmissionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = (std::filesystem::temp_directory_path() / ("signing_" + std::to_string(getpid()) + ".bin")).string();
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::string Write(CSigningSubmission& record)
    {
        {
            // The inner block ends the cache file's life before the bytes are read back.
            CPCacheFile file;
            EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
            EXPECT_TRUE(record.Save(file));
            EXPECT_TRUE(file.Close());
        }
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool Read(const std::string& bytes, CSigningSubmission& record)
    {
        // The temporary stream is closed here, so the bytes are on file before the cache file
        // opens it.
        std::ofstream(m_path, std::ios::binary) << bytes;
        CPCacheFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
        return record.Load(file);
    }
    std::string m_path;
};

// One stored string: a two-byte length with the low byte first, the text, then a zero byte that
// the length does not count. "d-42" gives 04 00, the four characters and 00; an empty text gives
// three zero bytes.
std::string Field(const std::string& text)
{
    std::string out;
    out += static_cast<char>(text.size() & 0xff);
    out += static_cast<char>(text.size() >> 8);
    return out + text + '\0';
}

TEST_F(SigningSubmissionTest, BytesAndRoundTrip)
{
    CSigningSubmission sent;
    ASSERT_TRUE(sent.SetSent("d-42", "ABC", "2025-03-01 14.05.09"));
    const std::string bytes = Write(sent);
    // The time is stored before the sender, although SetSent takes the sender first.
    EXPECT_EQ(bytes, Field("d-42") + Field("2025-03-01 14.05.09") + Field("ABC"));
    CSigningSubmission read;
    ASSERT_TRUE(Read(bytes, read));
    EXPECT_EQ(read.GetDocumentId(), "d-42");
    EXPECT_EQ(read.GetSentAt(), "2025-03-01 14.05.09");
    EXPECT_EQ(read.GetSentBy(), "ABC");

    CSigningSubmission empty;
    EXPECT_EQ(Write(empty), Field("") + Field("") + Field(""));
    // read still holds the values from above, so loading empty fields must overwrite them.
    ASSERT_TRUE(Read(Field("") + Field("") + Field(""), read));
    EXPECT_FALSE(read.HasBeenSent());
    EXPECT_EQ(read.GetSentAt(), "");
}

TEST_F(SigningSubmissionTest, DamagedRecordsFailAndChangeNothing)
{
    const std::string whole = Field("d-1") + Field("2025-03-01 14.05.09") + Field("ABC");
    const std::pair<const char*, std::string> cases[] = {
        {"cut inside the last field", whole.substr(0, whole.size() - 2)},
        {"cut after the id", Field("d-1")},
        {"a length past the end", std::string("\xff\xff", 2) + "abc"},
    };
    for (const auto& [what, bytes] : cases)
    {
        CSigningSubmission record;
        EXPECT_FALSE(Read(bytes, record)) << what;
        EXPECT_FALSE(record.HasBeenSent()) << what;
    }
}

TEST_F(SigningSubmissionTest, SentAtThatIsNoTimeIsReadAsEmpty)
{
    // Month 13, wrong separators, 29 February in a year that is not a leap year, and a word. Only
    // the time is dropped; the load succeeds and keeps the other fields.
    for (const char* sentAt : {"2025-13-01 14.05.09", "2025-03-01T14:05:09", "2025-02-29 10.00.00", "igår"})
    {
        CSigningSubmission record;
        ASSERT_TRUE(Read(Field("d-1") + Field(sentAt) + Field("ABC"), record)) << sentAt;
        EXPECT_EQ(record.GetDocumentId(), "d-1") << sentAt;
        EXPECT_EQ(record.GetSentAt(), "") << sentAt;
        EXPECT_EQ(record.GetSentBy(), "ABC") << sentAt;
    }
}

TEST_F(SigningSubmissionTest, NoAccessMarkerIsNoSend)
{
    CSigningSubmission record;
    ASSERT_TRUE(record.SetSent("d-1", "ABC", "2025-03-01 14.05.09"));
    // A refused call returns false and leaves the earlier submission untouched, as the checks
    // below show.
    EXPECT_FALSE(record.SetSent("noaccess", "XYZ", "2025-03-02 10.00.00"));
    EXPECT_FALSE(record.SetSent("", "XYZ", "2025-03-02 10.00.00"));
    EXPECT_EQ(record.GetDocumentId(), "d-1");
    EXPECT_EQ(record.GetSentBy(), "ABC");
    EXPECT_TRUE(IsSigningTimeText(CurrentSigningTimeText()));
}
} // namespace
