/*
 * Checks the archive_format functions against literal values: clock stamps, stored names turned
 * into relative paths, the Windows-1252 form of names, and the marker that sets info entries apart
 * from modules.
 */
#include "backup/archive_format.h"

#include <gtest/gtest.h>

using namespace archive_format;

TEST(ArchiveFormat, TimeStampIsFourteenDigitsAndANul)
{
    // The explicit length 15 keeps the closing NUL in the expected string. The year 12345 does not
    // fit four digits and turns the whole stamp into the start of 1970.
    EXPECT_EQ(FormatTimeStamp({2024, 1, 1, 7, 5, 9}), std::string("20240101070509\0", 15));
    EXPECT_EQ(FormatTimeStamp({12345, 1, 1, 0, 0, 0}), std::string("19700101000000\0", 15));

    const CClockReading back = ParseTimeStamp(std::string("20240101070509\0", 15));
    EXPECT_EQ(back.year, 2024);
    EXPECT_EQ(back.month, 1);
    EXPECT_EQ(back.day, 1);
    EXPECT_EQ(back.hour, 7);
    EXPECT_EQ(back.minute, 5);
    EXPECT_EQ(back.second, 9);
}

TEST(ArchiveFormat, UnreadableStampDateBecomesToday)
{
    // The fixed clock makes "today" 2025-06-07. Just the date falls back to it: the 12 in
    // 18991231120000 is still read as the hour.
    CScopedFixedClock clock({2025, 6, 7, 1, 2, 3});
    for (const char* stamp : {"18991231120000", "2024ab01120000", "", "00000000120000"}) {
        const CClockReading t = ParseTimeStamp(stamp);
        EXPECT_EQ(t.year, 2025) << stamp;
        EXPECT_EQ(t.month, 6) << stamp;
        EXPECT_EQ(t.day, 7) << stamp;
    }
    EXPECT_EQ(ParseTimeStamp("18991231120000").hour, 12);
}

TEST(ArchiveFormat, StoredNamesStayInsideTheModuleFolder)
{
    struct Case
    {
        const char* stored;
        const char* expected; // nullptr: refused
    };
    // Leading backslashes are dropped, but a leading slash is refused. A colon is refused as the
    // second character, so "a:b" fails while "ab:c" passes.
    const Case cases[] = {
        {"BlkData.bin", "BlkData.bin"},
        {"2024\\bin\\BlkData.bin", "2024/bin/BlkData.bin"},
        {"\\\\leading\\x", "leading/x"},
        {"Årsredovisning 2024.pdf", "Årsredovisning 2024.pdf"},
        {"ab:c", "ab:c"},
        {"a:b", nullptr},
        {"..\\evil", nullptr},
        {"a\\..\\..\\evil", nullptr},
        {"a\\.\\b", nullptr},
        {"a\\\\b", nullptr},
        {"C:\\Windows\\x", nullptr},
        {"c:x", nullptr},
        {"a/../../evil", nullptr},
        {"/etc/passwd", nullptr},
        {"dir\\", nullptr},
        {"", nullptr},
        {"\\", nullptr},
        {"..", nullptr},
    };
    for (const auto& c : cases) {
        const auto result = ToSafeRelativePath(c.stored);
        if (c.expected == nullptr)
            EXPECT_FALSE(result.has_value()) << c.stored;
        else
            EXPECT_EQ(result.value_or("<refused>"), c.expected) << c.stored;
    }
    // The length 3 carries the NUL into the name; a plain literal would end after "a" and be
    // accepted.
    EXPECT_FALSE(ToSafeRelativePath(std::string("a\0b", 3)).has_value());
}

TEST(ArchiveFormat, NamesAreStoredInWindows1252)
{
    EXPECT_EQ(ToStoredText("Åkeri"), "\xC5keri");
    // Reading stops at the first NUL, so the four bytes after it are ignored.
    EXPECT_EQ(FromStoredText(std::string("\xC5keri\0junk", 10)), "Åkeri");
    // A character outside Windows-1252 becomes one underscore, although it takes three bytes in
    // UTF-8.
    EXPECT_EQ(ToStoredText("a\u4E2Db"), "a_b");
    EXPECT_EQ(ToArchivePath("2024/bin/x.bin"), "2024\\bin\\x.bin");
}

TEST(ArchiveFormat, InfoEntriesAreKnownByTheirFirstField)
{
    EXPECT_TRUE(IsInfoModuleName(MakeInfoModuleName("Key", "Value")));
    EXPECT_EQ(MakeInfoModuleName("Key", "Value"), "^~iNfO~^\tKey\tValue");
    // The marker counts without any fields after it, but it must stand first and match in case.
    EXPECT_TRUE(IsInfoModuleName("^~iNfO~^"));
    EXPECT_FALSE(IsInfoModuleName("^~info~^\tKey\tValue"));
    EXPECT_FALSE(IsInfoModuleName("x^~iNfO~^\tKey"));
}
