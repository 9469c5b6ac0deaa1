/*
 * Runs the cached file classes against real files in a temporary folder and compares exact bytes,
 * sizes on disk, positions and error state. Tests of field layout go through Written, which opens,
 * sets the cache mode, runs the given writer, closes and returns the bytes, so one expectation
 * holds for buffered and unbuffered writing alike. Tests of the buffer look at the size on disk
 * while the file is still open, because bytes held in memory do not show there. Failure tests set
 * a scoped fault after opening and keep it alive until Close or Flush has returned.
 */
#include "util/file/cache_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/posix_file.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/log_file.h"
#include "util/value/codepage.h"
#include "util/value/num_types.h"

namespace
{
// Adds to the temporary folder the resetting of state that outlives a test: the static caching
// switch and the application log.
class CacheFileTest : public CTempFolderTest
{
protected:
    void TearDown() override
    {
        // The switch is static, so a test that turns it off would otherwise leave later tests in
        // the same process running unbuffered.
        CPCacheFile::SetCachingEnabled(true);
        ResetAppLog();
        CTempFolderTest::TearDown();
    }

    // Writes with the given fields in the given cache mode, returns the bytes.
    template <class TWrite> std::string Written(int mode, TWrite write)
    {
        // The name is the same for each call, and modeCreate starts the file afresh, so the bytes
        // returned are those of the latest call. The file stays behind for tests that read it
        // back.
        const std::string path = Path("fields.bin");
        CPWriteFile file;
        EXPECT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
        file.SetCacheMode(mode);
        write(file);
        EXPECT_TRUE(file.Close());
        EXPECT_TRUE(file.IsOk());
        return ReadFile(path);
    }

    // Returned as text so that expectations compare with literals such as "9999". It asks the file
    // system, not the file object, so bytes still in the write buffer are not counted.
    static std::string OnDiskSize(const std::string& path)
    {
        // Zeroed first: if stat fails the result is "0", the same as for an empty file.
        struct stat info{};
        stat(path.c_str(), &info);
        return std::to_string(info.st_size);
    }
};

// Pins the layout with literal bytes. Short texts have a two-byte length, low byte first, the text
// and a closing zero; long texts have a four-byte length. Numbers are stored as short texts: "#"
// for invalid, no characters for empty, "12.50" for 12.5.
TEST_F(CacheFileTest, GoldenBytesOfTypedFields)
{
    // Both modes must give the same bytes; buffering may change when bytes reach the disk but not
    // what they are.
    for (int mode : {CPCacheFile::kCacheOff, CPCacheFile::kCacheWrite})
    {
        const std::string bytes = Written(mode, [](CPCacheFile& file) {
            CNum2 invalid, empty, half;
            invalid.SetInvalid();
            empty.SetEmpty();
            half = 12.5;
            file.WriteString("abc");
            file.WriteString("");
            file.WriteNumber(invalid);
            file.WriteNumber(empty);
            file.WriteNumber(half);
            file.WriteInt(280);
            file.WriteBool(true);
            file.WriteShort(-2);
            file.WriteLongString("åäö"); // Windows-1252 on disk: one byte each
        });
        // The explicit count 42 is needed because the data holds zero bytes, where a plain C
        // string would end. The literals are split after \x00 so that a following "a" or "1" is
        // not read as part of the hex escape. 280 is 0x118, hence 18 01 00 00, and -2 as a short
        // is FE FF.
        const std::string expected("\x03\x00" "abc\x00"
                                   "\x00\x00\x00"
                                   "\x01\x00#\x00"
                                   "\x00\x00\x00"
                                   "\x05\x00" "12.50\x00"
                                   "\x18\x01\x00\x00"
                                   "\x01\x00\x00\x00"
                                   "\xFE\xFF"
                                   "\x03\x00\x00\x00\xE5\xE4\xF6\x00",
                                   42);
        EXPECT_EQ(bytes, expected) << "mode " << mode;
    }
}

// Two decimals, a point and no digit grouping are stored, whatever the size or sign: 0 becomes
// "0.00" and -0.5 becomes "-0.50".
TEST_F(CacheFileTest, NumbersAreStoredAsTheirPlainTextInEveryMode)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00"}, {-0.5, "-0.50"}, {0.01, "0.01"}, {1234567.89, "1234567.89"}, {-98765432.1, "-98765432.10"}};
    for (int mode : {CPCacheFile::kCacheOff, CPCacheFile::kCacheWrite})
        for (const auto& [value, text] : cases)
        {
            // The init capture copies the value because a structured binding cannot be captured by
            // name in C++17.
            const std::string bytes = Written(mode, [value = value](CPCacheFile& file) {
                CNum2 number;
                number = value;
                file.WriteNumber(number);
            });
            const std::string plain(text);
            // One length byte and a zero high byte are enough here, as the longest text,
            // "-98765432.10", has 12 characters. A case of 256 or more would need a real high
            // byte.
            EXPECT_EQ(bytes, std::string(1, static_cast<char>(plain.size())) + std::string(1, '\0') + plain +
                                 std::string(1, '\0'))
                << "mode " << mode << ", " << text;
        }
}

TEST_F(CacheFileTest, TextsAreStoredAsTheCodePageEncodesThemInEveryMode)
{
    // Letters of one, two and three UTF-8 bytes, characters Windows-1252 has
    // no byte for, damaged UTF-8, and every two-byte sequence.
    std::vector<std::string> texts = {
        "Bokslut åäö ÅÄÖ é ü ß",
        "€ – “citat” … ‰ Œ ž Ÿ",
        "\xC2\xA0\xC2\xBF\xC3\x80\xC3\xBF",
        "\xC2\x80 \xC2\x81 \xC2\x9F",
        "Ω 中 😀",
        "\xC3 \xC3\xC3 \xC2\x41 \x80 \xFF \xE2\x82 \xF0\x9F\x98",
        "trailing lead \xC3",
        "abcdefgh12345678ä",
    };
    // Lead bytes C0 to DF announce two-byte sequences, and valid second bytes run from 80 to BF.
    // Going from 70 to C5 takes in values just outside both ends, so malformed pairs are tried
    // next to valid ones. Each lead gives one text of 86 pairs.
    for (unsigned lead = 0xC0; lead <= 0xDF; ++lead)
    {
        std::string all;
        for (unsigned next = 0x70; next <= 0xC5; ++next)
            all += {static_cast<char>(lead), static_cast<char>(next)};
        texts.push_back(all);
    }
    std::string expected;
    for (const std::string& text : texts)
    {
        // The expectation is built with EncodeFromUtf8, so this test holds WriteString to the same
        // result as that function, also for damaged input. The length counts encoded bytes, not
        // UTF-8 bytes: "åäö" is six bytes in UTF-8 but has length 3.
        const std::string encoded = EncodeFromUtf8(text, ECodePage::Windows1252);
        expected += {static_cast<char>(encoded.size() & 0xFF), static_cast<char>(encoded.size() >> 8)};
        expected += encoded;
        expected += '\0';
    }
    // Enough texts that some fill the write buffer and cross its end.
    const int rounds = 40;
    std::string all;
    for (int i = 0; i < rounds; ++i)
        all += expected;
    for (int mode : {CPCacheFile::kCacheOff, CPCacheFile::kCacheWrite})
    {
        const std::string bytes = Written(mode, [&](CPCacheFile& file) {
            for (int i = 0; i < rounds; ++i)
            {
                for (const std::string& text : texts)
                    EXPECT_TRUE(file.WriteString(text));
            }
        });
        EXPECT_EQ(bytes, all) << "mode " << mode;
    }
}

// Written once with buffering and read in both modes, so the reader must not depend on how the
// file was produced.
TEST_F(CacheFileTest, FieldsReadBackInEveryMode)
{
    // The returned bytes are not needed; the call is made for the fields.bin it leaves in the
    // test's folder.
    Written(CPCacheFile::kCacheWrite, [](CPCacheFile& file) {
        CNum2 invalid, empty;
        invalid.SetInvalid();
        empty.SetEmpty();
        file.WriteString("Bokslut åäö €");
        file.WriteNumber(invalid);
        file.WriteNumber(empty);
        file.WriteNumber(CNum2(-1));
        file.WriteInt(-123456789);
        file.WriteShort(32767);
        file.WriteBool(false);
    });
    for (int mode : {CPCacheFile::kCacheOff, CPCacheFile::kCacheRead})
    {
        CPReadFile file;
        ASSERT_TRUE(file.Open(Path("fields.bin"), CPCacheFile::modeRead));
        file.SetCacheMode(mode);
        EXPECT_EQ(file.ReadString(), "Bokslut åäö €");
        // Invalid and empty must stay apart after the round trip, and neither may come back as
        // zero.
        EXPECT_TRUE(file.ReadNumber<CNum2>().IsInvalid());
        EXPECT_TRUE(file.ReadNumber<CNum2>().IsEmpty());
        const CNum2 minusOne = file.ReadNumber<CNum2>();
        EXPECT_EQ(minusOne.FormatText(0, U'.', kNumSepNone), "-1.00");
        EXPECT_EQ(file.ReadInt(), -123456789);
        EXPECT_EQ(file.ReadShort(), 32767);
        EXPECT_EQ(file.ReadBool(), 0);
        // Checked before the read past the end, to show that the fields used up the file without
        // an error of their own.
        EXPECT_TRUE(file.IsOk());
        // Past the end: an error, never a silent zero.
        EXPECT_EQ(file.ReadInt(), 0);
        EXPECT_FALSE(file.IsOk());
    }
}

TEST_F(CacheFileTest, ShortOrDamagedFieldsAreErrors)
{
    struct Case
    {
        std::string bytes;
        const char* what;
    };
    // The first case promises five characters and has two. The third has the length 0x7FFFFFFF,
    // over two thousand million, followed by a single byte, so a reader must check the length
    // against the file before relying on it.
    const Case cases[] = {
        {std::string("\x05\x00" "ab", 4), "text cut off"},
        {std::string("\x01", 1), "length cut off"},
        {std::string("\xFF\xFF\xFF\x7F" "x", 5), "long text longer than the file"},
        {std::string("\x01\x02", 2), "int cut off"},
    };
    for (const Case& c : cases)
    {
        WriteFile("bad.bin", c.bytes);
        CPReadFile file;
        ASSERT_TRUE(file.Open(Path("bad.bin"), CPCacheFile::modeRead));
        file.SetCacheMode(CPCacheFile::kCacheRead);
        // The reader is picked by the number of bytes: 5 means a long text, 2 an int, and 4 or 1 a
        // short text. A new case of 5 or 2 bytes therefore goes to that reader whatever its
        // description says.
        const bool isLong = c.bytes.size() == 5;
        const bool isInt = c.bytes.size() == 2;
        if (isLong)
            EXPECT_EQ(file.ReadLongString(), "");
        else if (isInt)
            EXPECT_EQ(file.ReadInt(), 0);
        else
            EXPECT_EQ(file.ReadString(), "");
        EXPECT_FALSE(file.IsOk()) << c.what;
        // rfind with start 0 can match at the very beginning alone, so this tests that the message
        // starts with the path and an offset.
        EXPECT_EQ(file.GetErrorText().rfind(Path("bad.bin") + ", offset ", 0), 0u)
            << file.GetErrorText();
    }
}

// The two-byte length ends at 65535. One character more must be refused whole, since a length cut
// to 16 bits would be 0 and make the following fields unreadable.
TEST_F(CacheFileTest, TooLongTextIsRefused)
{
    CPWriteFile file;
    ASSERT_TRUE(file.Open(Path("long.bin"), CPCacheFile::modeCreate | CPCacheFile::modeWrite));
    EXPECT_TRUE(file.WriteString(std::string(65535, 'x')));
    EXPECT_TRUE(file.IsOk());
    EXPECT_FALSE(file.WriteString(std::string(65536, 'x')));
    EXPECT_FALSE(file.IsOk());
    file.Close();
    // Two length bytes, 65535 characters and the closing zero: nothing of the refused text was
    // written.
    EXPECT_EQ(OnDiskSize(Path("long.bin")), std::to_string(2 + 65535 + 1));
}

TEST_F(CacheFileTest, WriteBufferHoldsLessThanItsSize)
{
    const std::string path = Path("buffer.bin");
    CPWriteFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
    file.SetCacheMode(CPCacheFile::kCacheWrite);
    const std::string block(10000, 'a');
    file.Write(block.data(), 9999);
    EXPECT_EQ(OnDiskSize(path), "0"); // held in memory
    // Position and length include the pending bytes, although the disk still shows 0.
    EXPECT_EQ(file.GetPosition(), 9999u);
    EXPECT_EQ(file.GetLength(), 9999u);
    file.Write(block.data(), 1); // pending would reach 10000: the 9999 go first
    EXPECT_EQ(OnDiskSize(path), "9999");
    EXPECT_EQ(file.GetPosition(), 10000u);
    // One byte is pending here and must go out before the large block to keep the order: 9999 + 1
    // + 10000 = 20000.
    file.Write(block.data(), 10000); // large writes go straight through
    EXPECT_EQ(OnDiskSize(path), "20000");
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(OnDiskSize(path), "20000");
}

TEST_F(CacheFileTest, ReadBufferFillsAndSeeks)
{
    std::string content;
    for (int i = 0; i < 30000; ++i)
        content += static_cast<char>('A' + i % 26);
    WriteFile("read.bin", content);
    CPReadFile file;
    ASSERT_TRUE(file.Open(Path("read.bin"), CPCacheFile::modeRead));
    file.SetCacheMode(CPCacheFile::kCacheRead);
    std::string buffer(25000, '\0');
    EXPECT_EQ(file.Read(buffer.data(), 25000), 25000u);
    EXPECT_EQ(buffer, content.substr(0, 25000));
    // 30000 - 25000 leaves 5000. A raw Read that comes up short returns its count without marking
    // an error, as the IsOk check further down shows, while typed reads treat missing bytes as
    // one.
    EXPECT_EQ(file.Read(buffer.data(), 25000), 5000u);

    EXPECT_EQ(file.Seek(-10, CPCacheFile::end), 29990u);
    char tail[10];
    EXPECT_EQ(file.Read(tail, 10), 10u);
    EXPECT_EQ(std::string(tail, 10), content.substr(29990));
    EXPECT_EQ(file.Seek(100, CPCacheFile::begin), 100u);
    // Counted from the caller's position, 100 + 5, not from how far the buffer has read ahead in
    // the file.
    EXPECT_EQ(file.Seek(5, CPCacheFile::current), 105u);
    char one;
    file.Read(&one, 1);
    EXPECT_EQ(one, content[105]);
    EXPECT_EQ(file.GetPosition(), 106u);
    EXPECT_TRUE(file.IsOk());
    // An unknown origin returns kSeekFailed and also marks the file as failed, so it is tried
    // last.
    EXPECT_EQ(file.Seek(5, 7), CPCacheFile::kSeekFailed);
    EXPECT_FALSE(file.IsOk());
}

TEST_F(CacheFileTest, SwitchOffKeepsFilesUnbuffered)
{
    CPCacheFile::SetCachingEnabled(false);
    CPWriteFile file;
    ASSERT_TRUE(file.Open(Path("plain.bin"), CPCacheFile::modeCreate | CPCacheFile::modeWrite));
    // With the switch off the request for write caching has no effect: the mode stays kCacheOff
    // and the int's four bytes are on disk before any Close.
    file.SetCacheMode(CPCacheFile::kCacheWrite);
    EXPECT_EQ(file.GetCacheMode(), CPCacheFile::kCacheOff);
    file.WriteInt(1);
    EXPECT_EQ(OnDiskSize(Path("plain.bin")), "4");
}

TEST_F(CacheFileTest, ReopenKeepsModeAndDropsData)
{
    WriteFile("a.bin", std::string("\x01\x00\x00\x00", 4));
    WriteFile("b.bin", std::string("\x02\x00\x00\x00", 4));
    CPReadFile file;
    ASSERT_TRUE(file.Open(Path("a.bin"), CPCacheFile::modeRead));
    file.SetCacheMode(CPCacheFile::kCacheRead);
    // Leaves the last two bytes of a.bin unread. If they survived the next Open, ReadInt would see
    // 00 00 02 00 and return 131072 instead of 2.
    EXPECT_EQ(file.ReadShort(), 1);
    ASSERT_TRUE(file.Open(Path("b.bin"), CPCacheFile::modeRead));
    EXPECT_TRUE(file.IsReadCached());
    EXPECT_EQ(file.ReadInt(), 2);
    EXPECT_FALSE(file.Open(Path("missing.bin"), CPCacheFile::modeRead));
    EXPECT_FALSE(file.IsOk());
}

// OpenForSave keeps the new content apart until Close has written, synced, closed and renamed it.
// A fault at any of these four steps must leave the old content in place.
TEST_F(CacheFileTest, SaveReplacesTheFileOnlyWhenEverythingWorked)
{
    const std::string path = WriteFile("closing.dat", "old");
    struct Fault
    {
        posix::EFileOp op;
        const char* what;
    };
    for (const Fault& f : {Fault{posix::EFileOp::Write, "write"}, Fault{posix::EFileOp::Fsync, "sync"},
                           Fault{posix::EFileOp::Close, "close"}, Fault{posix::EFileOp::Rename, "rename"}})
    {
        CPWriteFile file;
        ASSERT_TRUE(file.OpenForSave(path));
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        file.WriteString("new content");
        // Set after the text was buffered, so the error arises inside Close. Declared after the
        // file, it is also removed before the file is destroyed.
        posix::CScopedFileFault fault(f.op, ENOSPC);
        EXPECT_FALSE(file.Close()) << f.what;
        EXPECT_FALSE(file.IsOk()) << f.what;
        EXPECT_EQ(file.GetLastError(), ENOSPC) << f.what;
        EXPECT_EQ(ReadFile(path), "old") << f.what;
    }
    {
        // Never closed: an unfinished save, discarded.
        CPWriteFile file;
        ASSERT_TRUE(file.OpenForSave(path));
        file.WriteString("half");
    }
    EXPECT_EQ(ReadFile(path), "old");
    int entries = 0;
    // Looks at the files directly in the folder, where closing.dat must be alone after four failed
    // saves and one abandoned save.
    for (const auto& entry : std::filesystem::directory_iterator(m_root))
        entries += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1) << "no temporary file is left";

    CPWriteFile file;
    ASSERT_TRUE(file.OpenForSave(path));
    file.SetCacheMode(CPCacheFile::kCacheWrite);
    file.WriteString("new");
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadFile(path), std::string("\x03\x00new\x00", 6));
}

TEST_F(CacheFileTest, FailedBufferedWriteIsReported)
{
    CPWriteFile file;
    ASSERT_TRUE(file.Open(Path("x.bin"), CPCacheFile::modeCreate | CPCacheFile::modeWrite));
    file.SetCacheMode(CPCacheFile::kCacheWrite);
    // The int stays in memory, so this call meets no fault; the error first shows when Flush
    // writes it out.
    file.WriteInt(1);
    posix::CScopedFileFault fault(posix::EFileOp::Write, EIO);
    EXPECT_FALSE(file.Flush());
    EXPECT_FALSE(file.IsOk());
    // Close must fail too, so that a caller who checks nothing but Close still learns that data
    // was lost.
    EXPECT_FALSE(file.Close());
}
// Write-outs gathered into larger runs leave the same file as when each goes
// as it comes, whatever comes between them (a large write, a seek back to
// patch a field, a length asked); the runs the observer sees make up the
// file, and the system gets a few large writes instead of many small ones.
TEST_F(CacheFileTest, GatheredWriteOutsLeaveTheSameFileInFewerWrites)
{
    // Rebuilds the file from the runs reported, putting each at its offset. A later run over the
    // same place replaces the earlier bytes, as a write to disk would.
    struct CRuns : IWrittenBytes
    {
        std::string bytes;
        void Written(const void* data, uint32_t count, uint64_t offset) override
        {
            // Grows but never shrinks, because the patch near the start ends far before the end of
            // what is already held.
            if (bytes.size() < offset + count)
                bytes.resize(offset + count);
            bytes.replace(offset, count, static_cast<const char*>(data), count);
        }
        void Unseen() override {}
    };
    const auto write = [&](uint32_t gather, CRuns& runs, int& systemWrites) {
        const std::string path = Path(gather ? "gathered.bin" : "plain.bin");
        // Declared before the file so that it also records the writes made by Close.
        posix::CScopedOperationLog log;
        CPWriteFile file;
        EXPECT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        file.SetWrittenBytes(&runs);
        file.GatherWriteOuts(gather);
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        for (int i = 0; i < 6000; ++i)
        {
            file.WriteString("Konto " + std::to_string(i) + " Kassa och bank");
            file.WriteInt(i);
            file.WriteNumber(CNum2(i * 7 + 1));
            if (i == 3000)
            {
                file.Write(std::string(20000, 'x').data(), 20000); // past the buffer: written straight
                EXPECT_EQ(file.GetLength(), file.GetPosition());
            }
        }
        const uint64_t end = file.GetPosition();
        // Offset 4 lies inside the first text: after two length bytes and "Ko", the int replaces
        // "nto ". The size is unchanged, so SeekToEnd must return the earlier end.
        EXPECT_EQ(file.Seek(4, CPCacheFile::begin), 4u);
        file.WriteInt(-1);
        EXPECT_EQ(file.SeekToEnd(), end);
        file.WriteString("slut");
        EXPECT_TRUE(file.Close());
        systemWrites = 0;
        for (const posix::COperation& op : log.Operations())
            systemWrites += op.op == posix::EFileOp::Write ? 1 : 0;
        return ReadFile(path);
    };
    CRuns plainRuns, gatheredRuns;
    int plainWrites = 0, gatheredWrites = 0;
    const std::string plain = write(0, plainRuns, plainWrites);
    const std::string gathered = write(64 << 10, gatheredRuns, gatheredWrites);
    ASSERT_GT(plain.size(), 250000u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both files, each over 250 000
    // bytes.
    EXPECT_TRUE(gathered == plain);
    EXPECT_TRUE(gatheredRuns.bytes == gathered) << "the runs seen make up the file";
    EXPECT_TRUE(plainRuns.bytes == plain);
    // About 275 000 bytes are written. Runs of just under 10 000 bytes need more than 25 writes;
    // runs of 64 KiB need about five, plus a few for the large block and the patch.
    EXPECT_GT(plainWrites, 25);
    EXPECT_LT(gatheredWrites, 12);
}

// A gathered run that cannot be written fails the file, names the offset the
// run began at, and the save leaves the old file.
TEST_F(CacheFileTest, AGatheredRunThatFailsNamesItsOffset)
{
    // Keeps the end of the latest run reported. As the second run fails, that is where the first
    // ended and the failed one began.
    struct CFirstRun : IWrittenBytes
    {
        uint64_t end = 0;
        void Written(const void*, uint32_t count, uint64_t offset) override { end = offset + count; }
        void Unseen() override {}
    } firstRun;
    const std::string path = WriteFile("closing.dat", "old");
    CPWriteFile file;
    ASSERT_TRUE(file.OpenForSave(path));
    file.SetWrittenBytes(&firstRun);
    file.GatherWriteOuts(64 << 10);
    file.SetCacheMode(CPCacheFile::kCacheWrite);
    // The 1 lets one write through before the fault strikes.
    posix::CScopedFileFault fault(posix::EFileOp::Write, ENOSPC, 1); // the second run fails
    for (int i = 0; i < 20000; ++i)
        file.WriteInt(i); // 80 000 bytes: two runs
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.GetLastError(), ENOSPC);
    // Shows that the first run really was gathered: a single buffer would end below 10 000.
    ASSERT_GT(firstRun.end, 50000u);
    EXPECT_NE(file.GetErrorText().find(", offset " + std::to_string(firstRun.end) + ": "), std::string::npos)
        << file.GetErrorText();
    EXPECT_EQ(ReadFile(path), "old");
}
} // namespace
