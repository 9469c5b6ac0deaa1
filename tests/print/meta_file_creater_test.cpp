/*
 * Prints a two-page object through CMetaFileCreater into a temporary file and checks the raw bytes
 * that come out. The block is a page count, then a length and a metafile for each page, then a
 * closing mark of 0xFFFFFFFF. The returned positions tie the two halves together: they point at
 * each metafile's first byte, and the last one at the closing mark.
 */
#include "print/meta_file_creater.h"

#include "print/print_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
class CTwoPages : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        SetTextStyle(0);
        PrintAt(0, "Första sidan", 1);
        DrawHorizontalLine(0, 100, 1, 0);
        RequestPageBreak();
        PrintAt(0, "Andra sidan", 1);
        return 1;
    }
    int EndPrint() override
    {
        ++ended;
        return 1;
    }
    int ended = 0;
};

// Builds a little-endian value from the highest byte down: 01 02 00 00 gives 0x201. The cast keeps
// bytes from 0x80 up from being sign-extended. The caller must see to it that at + 3 lies inside
// bytes.
std::uint32_t Read32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST(MetaFileCreaterTest, PageBlockHoldsOneWellFormedMetafilePerPage)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("XY", file); // the block starts at the file's current position
    CTwoPages object;
    CMetaFileCreater creater;
    std::vector<long> positions;
    ASSERT_EQ(creater.WritePages(file, &object, 0, positions), 2);
    EXPECT_FALSE(creater.Failed());
    EXPECT_EQ(object.ended, 1);
    EXPECT_EQ(object.GetEngine(), nullptr);

    // The writer leaves the file position at the end of the block, so ftell gives the size, "XY"
    // included; it must be read before the rewind.
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);

    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(Read32(bytes, 2), 2u);
    const std::uint32_t l1 = Read32(bytes, positions[0] - 4);
    const std::uint32_t l2 = Read32(bytes, positions[1] - 4);
    EXPECT_EQ(bytes.size(), 2 + 4 + (4 + l1) + (4 + l2) + 4);
    EXPECT_EQ(positions[2], static_cast<long>(bytes.size() - 4));
    EXPECT_EQ(Read32(bytes, positions[2]), 0xFFFFFFFFu);

    for (int page = 0; page < 2; ++page)
    {
        const std::size_t start = positions[page];
        const std::uint32_t length = page == 0 ? l1 : l2;
        ASSERT_GT(length, 108u);
        EXPECT_EQ(Read32(bytes, start), 1u) << "header record first";
        EXPECT_EQ(Read32(bytes, start + 40), 0x464D4520u) << "signature";
        EXPECT_EQ(Read32(bytes, start + 48), length) << "size in the header";
        // The records chain exactly to the end, the last one the end record.
        std::size_t at = start;
        std::uint32_t records = 0, lastType = 0;
        bool sawText = false;
        while (at < start + length)
        {
            const std::uint32_t size = Read32(bytes, at + 4);
            // Must stop the test, since a record of size 0 would keep the loop from ever ending.
            ASSERT_TRUE(size >= 8 && size % 4 == 0) << "record " << records;
            lastType = Read32(bytes, at);
            sawText = sawText || lastType == 84;
            at += size;
            ++records;
        }
        EXPECT_EQ(at, start + length);
        EXPECT_EQ(lastType, 14u);
        EXPECT_EQ(Read32(bytes, start + 52), records);
        EXPECT_TRUE(sawText);
    }
}
}
