#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "util/file/dbf_file.h"

namespace
{
namespace fs = std::filesystem;

// The fixtures are written by tests/data/dbf/make_fixtures.py:
//   konto.dbf  fields KONTO N4, NAMN C20 (stored as "Namn"), SALDO N12.2,
//              DATUM D8, AKTIV L1, NOTERING M10; records 0 live (1910 Kassa,
//              memo block 1), 1 deleted (1920), 2 live (2440
//              Leverantörsskulder, memo block 2), 3 live (3001, a NUL inside
//              the name); Windows-1252 text, 0x1A after the last record
//   empty.dbf  the same fields, record count 0
//   konto.dbt  512-byte memo blocks 1 and 2; memo1024.dbt a 1024-byte block 1
std::string Fixture(const char* name)
{
    return std::string(TAMRELL_TEST_DATA_DIR) + "/dbf/" + name;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DbfFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dbf_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::string m_folder;
};

struct CRow
{
    int index;
    std::string konto;
    std::string namn;
};

// Reads every live record's KONTO and NAMN the way the converters do; stops
// after `guard` calls so a reader that never ends fails instead of hanging.
std::vector<CRow> ReadAll(CDbfFile& table, int guard = 100000)
{
    std::vector<CRow> rows;
    std::string value;
    char type;
    uint8_t decimals;
    for (int i = 0; guard-- > 0 && table.GetFieldValue(i, "KONTO", value, type, decimals); ++i)
    {
        CRow row{i, value, {}};
        int same = -1;
        table.GetFieldValue(same, "namn", row.namn, type, decimals);
        rows.push_back(row);
    }
    EXPECT_GT(guard, 0) << "reading did not end";
    return rows;
}

std::string Le16(unsigned v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

std::string Le32(uint32_t v)
{
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

// A header with the given counts and one character field NAME of `fieldLength`.
std::string TinyTable(uint32_t records, unsigned headerLength, unsigned recordLength, unsigned fieldLength)
{
    std::string bytes = std::string("\x03\x7c\x0c\x1f", 4) + Le32(records) + Le16(headerLength) +
                        Le16(recordLength) + std::string(20, '\0');
    std::string d = std::string("NAME") + std::string(7, '\0') + "C" + std::string(4, '\0');
    d += static_cast<char>(fieldLength);
    d += std::string(15, '\0');
    return bytes + d + "\r";
}
}

TEST_F(DbfFile, ReadsFieldsWithTypesAndTrimmedText)
{
    CDbfFile table;
    ASSERT_TRUE(table.Open(Fixture("konto.dbf")));
    EXPECT_EQ(table.GetRecordCount(), 4u);
    ASSERT_EQ(table.GetFields().size(), 6u);
    EXPECT_EQ(table.GetFields()[1].name, "NAMN");

    struct Case
    {
        int index;
        const char* field;
        const char* value;
        char type;
        int decimals;
    };
    const Case cases[] = {
        {0, "KONTO", "1910", 'N', 0},
        {0, "namn", "Kassa", 'C', 0},
        {0, "Saldo", "1234.50", 'N', 2},
        {0, "DATUM", "20231231", 'D', 0},
        {0, "AKTIV", "T", 'L', 0},
        {0, "NOTERING", "1", 'M', 0},
        {2, "NAMN", "Leverantörsskulder", 'C', 0},
        {2, "SALDO", "-98765.25", 'N', 2},
        {3, "NAMN", "Försäljning", 'C', 0}, // the text ends at a NUL
        {3, "DATUM", "", 'D', 0},
        {3, "SALDO", "0", 'N', 2},
    };
    for (const Case& c : cases)
    {
        int index = c.index;
        std::string value = "stale";
        char type = 'x';
        uint8_t decimals = 7;
        ASSERT_TRUE(table.GetFieldValue(index, c.field, value, type, decimals)) << c.field;
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(value, c.value) << c.field;
        EXPECT_EQ(type, c.type) << c.field;
        EXPECT_EQ(decimals, c.decimals) << c.field;
    }
}

TEST_F(DbfFile, SkipsDeletedRecordsAndMovesTheIndex)
{
    CDbfFile table;
    ASSERT_TRUE(table.Open(Fixture("konto.dbf")));
    int index = 1; // deleted
    std::string value;
    char type;
    uint8_t decimals;
    ASSERT_TRUE(table.GetFieldValue(index, "KONTO", value, type, decimals));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(value, "2440");

    // -1 reuses the buffer.
    int current = -1;
    ASSERT_TRUE(table.GetFieldValue(current, "NAMN", value, type, decimals));
    EXPECT_EQ(current, -1);
    EXPECT_EQ(value, "Leverantörsskulder");

    const std::vector<CRow> rows = ReadAll(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].konto, "1910");
    EXPECT_EQ(rows[1].index, 2);
    EXPECT_EQ(rows[2].konto, "3001");

    int past = 4;
    EXPECT_FALSE(table.GetFieldValue(past, "KONTO", value, type, decimals));
    int negative = -2;
    EXPECT_FALSE(table.ReadRecord(negative));
    int one = 1;
    EXPECT_TRUE(table.ReadRecord(one));
    EXPECT_EQ(one, 2);
}

TEST_F(DbfFile, MissingFieldClearsTheOutputs)
{
    CDbfFile table;
    ASSERT_TRUE(table.Open(Fixture("konto.dbf")));
    int index = 0;
    std::string value = "stale";
    char type = 'C';
    uint8_t decimals = 2;
    EXPECT_FALSE(table.GetFieldValue(index, "ORGNR", value, type, decimals));
    EXPECT_EQ(value, "");
    EXPECT_EQ(type, CDbfFile::kNoType);
    EXPECT_EQ(decimals, CDbfFile::kNoDecimals);
}

TEST_F(DbfFile, EmptyTableOpensWithoutRecords)
{
    CDbfFile table;
    ASSERT_TRUE(table.Open(Fixture("empty.dbf")));
    int index = 0;
    std::string value;
    char type;
    uint8_t decimals;
    EXPECT_FALSE(table.GetFieldValue(index, "KONTO", value, type, decimals));
    int current = -1; // nothing in the buffer
    EXPECT_FALSE(table.GetFieldValue(current, "KONTO", value, type, decimals));
}

TEST_F(DbfFile, OpenRefusesWhatDoesNotFit)
{
    CDbfFile table;
    EXPECT_FALSE(table.Open(m_folder + "/missing.dbf"));

    // The header claims three descriptors, the file holds one.
    EXPECT_FALSE(table.Open(Write("short.dbf", TinyTable(0, 32 + 3 * 32 + 1, 11, 10))));
    EXPECT_FALSE(table.IsOpen());
    // A header length inside the header itself.
    EXPECT_FALSE(table.Open(Write("header.dbf", TinyTable(0, 31, 11, 10))));
    // A record without even its deletion mark.
    EXPECT_FALSE(table.Open(Write("norecord.dbf", TinyTable(0, 65, 0, 10))));
    // Record 0 announced but missing.
    EXPECT_FALSE(table.Open(Write("norow.dbf", TinyTable(1, 65, 11, 10))));
    // After a failure the object is reusable.
    EXPECT_TRUE(table.Open(Fixture("konto.dbf")));
    table.CloseTable();
    EXPECT_FALSE(table.IsOpen());
    int index = 0;
    std::string value;
    char type;
    uint8_t decimals;
    EXPECT_FALSE(table.GetFieldValue(index, "KONTO", value, type, decimals));
}

TEST_F(DbfFile, FieldLongerThanTheRecordIsCut)
{
    // NAME claims 200 bytes, the record holds 6.
    const std::string path = Write("long.dbf", TinyTable(1, 65, 6, 200) + " Hello" + "\x1a");
    CDbfFile table;
    ASSERT_TRUE(table.Open(path));
    int index = 0;
    std::string value;
    char type;
    uint8_t decimals;
    ASSERT_TRUE(table.GetFieldValue(index, "NAME", value, type, decimals));
    EXPECT_EQ(value, "Hello");
}

TEST_F(DbfFile, AllDeletedTableEnds)
{
    std::string bytes = TinyTable(3, 65, 4, 3);
    bytes += "*abc*def*ghi";
    CDbfFile table;
    ASSERT_TRUE(table.Open(Write("deleted.dbf", bytes)));
    EXPECT_TRUE(ReadAll(table).empty());
}

TEST_F(DbfFile, TruncationAtEveryOffsetNeverCrashes)
{
    const std::string full = ReadBytes(Fixture("konto.dbf"));
    ASSERT_EQ(full.size(), 450u);
    const size_t headerLength = 225;
    const size_t recordLength = 56;
    for (size_t size = 0; size <= full.size(); ++size)
    {
        const std::string path = Write("cut.dbf", full.substr(0, size));
        CDbfFile table;
        const bool opened = table.Open(path);
        EXPECT_EQ(opened, size >= headerLength + recordLength) << size;
        if (!opened)
            continue;
        // Only whole records are read; the deleted one (1) is skipped.
        const size_t whole = (size - headerLength) / recordLength;
        const size_t expected = whole - (whole >= 2 ? 1 : 0);
        EXPECT_EQ(ReadAll(table).size(), expected) << size;
    }
}

TEST_F(DbfFile, DamagedBytesNeverCrashOrHang)
{
    const std::string full = ReadBytes(Fixture("konto.dbf"));
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round)
    {
        std::string bytes = full;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int c = 0; c < changes; ++c)
        {
            // Header and descriptors more often: that is where lengths live.
            const size_t at = random() % 2 ? random() % 240 : random() % bytes.size();
            bytes[at] = static_cast<char>(random() % 256);
        }
        const std::string path = Write("damaged.dbf", bytes);
        CDbfFile table;
        if (!table.Open(path))
            continue;
        ReadAll(table, 5000);
        std::string value;
        char type;
        uint8_t decimals;
        for (const CDbfFile::CField& field : std::vector<CDbfFile::CField>(table.GetFields()))
        {
            int current = -1;
            table.GetFieldValue(current, field.name, value, type, decimals);
        }
    }
}

TEST_F(DbfFile, MemoTexts)
{
    const std::string dbt = Fixture("konto.dbt");
    EXPECT_EQ(CDbfFile::ReadMemo(dbt, 1), "Första raden\r\nandra raden");
    EXPECT_EQ(CDbfFile::ReadMemoKeepIndent(dbt, 2), "    indragen text\r\n    rad två");
    EXPECT_EQ(CDbfFile::ReadMemo(dbt, 2), "indragen text\r\n    rad två");
    EXPECT_EQ(CDbfFile::ReadMemoBlock1024(Fixture("memo1024.dbt"), 1), "Stort block");
    // Block 1 of the 1024 file read with 512-byte blocks lands in padding.
    EXPECT_EQ(CDbfFile::ReadMemo(Fixture("memo1024.dbt"), 1), "");

    EXPECT_EQ(CDbfFile::ReadMemo(dbt, 7), "");
    EXPECT_EQ(CDbfFile::ReadMemo(dbt, -1), "");
    EXPECT_EQ(CDbfFile::ReadMemo(m_folder + "/missing.dbt", 1), "");
}

TEST_F(DbfFile, MemoLengthPastTheEndGivesWhatIsThere)
{
    std::string bytes(512, '\0');
    bytes += std::string("\xff\xff\x08\x00", 4) + Le32(0xFFFFFFF0u) + "kort text";
    EXPECT_EQ(CDbfFile::ReadMemo(Write("huge.dbt", bytes), 1), "kort text");
}

// The memo text ends at its first NUL even when the stored length runs on:
// what follows is the rest of a block reused from an older, longer text.
TEST_F(DbfFile, MemoEndsAtItsFirstNul)
{
    struct Case
    {
        std::string text; // the stored bytes, as many as the length field says
        const char* expected;
    };
    const Case cases[] = {
        {std::string("ny text\0gammal l\xe5ng text", 24), "ny text"},
        {std::string("\0allt efter", 11), ""},
        {std::string("  indrag\0\0\0", 11), "indrag"},
        {std::string("utan nolla"), "utan nolla"},
    };
    for (const Case& c : cases)
    {
        std::string bytes(512, '\0');
        bytes += std::string("\xff\xff\x08\x00", 4) + Le32(static_cast<uint32_t>(c.text.size())) + c.text;
        bytes += std::string(1024 - bytes.size(), 'x');
        EXPECT_EQ(CDbfFile::ReadMemo(Write("nul.dbt", bytes), 1), c.expected) << c.expected;
    }
}

TEST_F(DbfFile, MemoTruncationAtEveryOffset)
{
    const std::string full = ReadBytes(Fixture("konto.dbt"));
    const std::string whole = CDbfFile::ReadMemoKeepIndent(Fixture("konto.dbt"), 2);
    for (size_t size = 0; size <= full.size(); size += 7)
    {
        const std::string path = Write("cut.dbt", full.substr(0, size));
        for (int block = 0; block < 4; ++block)
            CDbfFile::ReadMemo(path, block);
        const std::string part = CDbfFile::ReadMemoKeepIndent(path, 2);
        EXPECT_EQ(whole.compare(0, part.size(), part), 0) << size;
    }
}
