#include "closing/constants/constant_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "closing/constants/constant_handler.h"

namespace
{
const char kRateIds[] = TAMRELL_TEST_DATA_DIR "/../../resources/tables/rate-ids.tsv";
const char kRatesFile[] = TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal";

// The id and keyword columns of the table the rates file is written from.
std::vector<CConstantKey> ReadRateIds()
{
    std::ifstream in(kRateIds);
    std::vector<CConstantKey> keys;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(0u, line.rfind("id\tkeyword\t", 0)) << line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string id, keyword;
        std::getline(fields, id, '\t');
        std::getline(fields, keyword, '\t');
        keys.push_back({std::stoi(id), keyword});
    }
    return keys;
}
} // namespace

TEST(ConstantKeys, ProgramTableIsTheRatesTablesList)
{
    const std::vector<CConstantKey> table = ReadRateIds();
    const std::vector<CConstantKey> program = CConstantKeyTable::Get().GetKeys();
    ASSERT_EQ(table.size(), program.size());
    for (size_t i = 0; i < table.size(); ++i)
    {
        EXPECT_EQ(table[i].id, program[i].id) << i;
        EXPECT_EQ(table[i].keyword, program[i].keyword) << i;
    }
    // The classic keys keep their positions; the added ones start at 1000.
    EXPECT_EQ(CConstantKeyTable::kClassicKeyCount + CConstantKeyTable::AddedKeys().size(), program.size());
    for (const CConstantKey& key : CConstantKeyTable::AddedKeys())
        EXPECT_GE(key.id, 1000) << key.keyword;
    EXPECT_EQ(1100, CConstantKeyTable::Get().FindId("momssats"));
    // A table of its own holds the classic keys only.
    EXPECT_FALSE(CConstantKeyTable().HasId(1100));
}

TEST(ConstantKeys, AddedKeyCannotTakeAnIdOrKeywordTwice)
{
    CConstantKeyTable keys;
    EXPECT_TRUE(keys.AddKey(1100, "MOMSSATS"));
    EXPECT_FALSE(keys.AddKey(1100, "ANNAN"));
    EXPECT_FALSE(keys.AddKey(1101, "Momssats"));
    EXPECT_FALSE(keys.AddKey(1102, "TVÅ ORD"));
    EXPECT_EQ("MOMSSATS", keys.GetKeyword(1100));
}

// A store that reads the shipped file first, before any appendix asked for a
// rate, keeps the added keys' lines.
TEST(ConstantKeys, ShippedFileKeepsTheAddedKeysOnTheFirstRead)
{
    CConstantHandler store;
    store.SetProgramYear(2026);
    std::vector<std::string> reports;
    store.SetReportFunc([&](const std::string& text) { reports.push_back(text); });
    ASSERT_TRUE(store.ReadRatesFile(kRatesFile));
    EXPECT_TRUE(reports.empty()) << reports.front();

    // VAT 25 % (the table's moms_normal, percent / 100) in every year it has.
    for (int year : {2000, 2013, 2024, 2026})
        EXPECT_DOUBLE_EQ(0.25, store.GetConstant(1100, year).value()) << year;
    // The old-age pension fee of 2020 (10.21 %) through its added key.
    EXPECT_DOUBLE_EQ(0.1021, store.GetConstant(1002, 2020).value());
    // An added key without any sourced value is missing, never 0.
    EXPECT_FALSE(store.GetConstant(1008, 2024).has_value());
    // A key year shifted by one: the 30 November rate of 2023 is the 2024 constant.
    EXPECT_DOUBLE_EQ(0.0262, store.GetConstant(4, 2024).value());

    std::set<int> ids;
    for (const auto& entry : store.GetEntries())
        ids.insert(entry->id);
    EXPECT_EQ(CConstantKeyTable::Get().GetKeys().size(), ids.size());
    EXPECT_EQ(static_cast<int>(ids.size()), store.GetTextCount());
    EXPECT_EQ("Mervärdesskatt, normalskattesats", store.GetText(store.GetTextCount() - 1));
}
