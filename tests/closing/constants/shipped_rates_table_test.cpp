// The shipped rates file against the public tables it is written from: every
// constant and year the program can serve holds the value the tables give
// for it, and a year without a sourced value is missing. The tables are read
// here on their own (tab-separated, quoted fields as in CSV), so a fault of
// the generator or of the store's reading shows as a difference.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"

namespace
{
const char kTables[] = TAMRELL_TEST_DATA_DIR "/../../resources/tables/";
const char kRatesFile[] = TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal";
constexpr int kFirstYear = 2000, kLastYear = 2027;

using Row = std::map<std::string, std::string>;

std::vector<std::string> SplitRecord(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == '\t' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<Row> ReadTable(const std::string& name)
{
    std::ifstream in(kTables + name);
    EXPECT_TRUE(in) << name;
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> columns = SplitRecord(line);
    std::vector<Row> rows;
    while (std::getline(in, line))
    {
        if (line.empty())
            continue;
        const std::vector<std::string> fields = SplitRecord(line);
        EXPECT_EQ(columns.size(), fields.size()) << name << ": " << line;
        Row row;
        for (size_t i = 0; i < columns.size() && i < fields.size(); ++i)
            row[columns[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

// The accepted rows of rates.tsv as (key, year) -> the store's value:
// percentages and amounts per month in hundredths, kronor as they stand.
std::map<std::pair<std::string, int>, double> ReadValues()
{
    std::map<std::pair<std::string, int>, double> values;
    for (const Row& row : ReadTable("rates.tsv"))
    {
        if (row.at("status") == "unverified")
            continue;
        const std::string& unit = row.at("unit");
        double divisor = 0;
        if (unit == "percent" || unit == "SEK/month")
            divisor = 100;
        else if (unit == "SEK")
            divisor = 1;
        else
            continue; // counts, dates, rules: no constant takes them
        values[{row.at("key"), std::stoi(row.at("year"))}] = std::stod(row.at("value")) / divisor;
    }
    return values;
}

// One key of rate-ids.tsv: "name", then optionally "@YYYY" (that key year
// for every constant year), "(+n)" (key year Y gives constant year Y + n)
// and "[a-b]" / "[a-]" / "[a]" (only those constant years).
struct SKey
{
    std::string name;
    int fixedYear = 0, offset = 0, first = kFirstYear, last = kLastYear;
};

SKey ParseKey(const std::string& text)
{
    SKey key;
    size_t i = text.find_first_of("@([");
    key.name = text.substr(0, i);
    auto number = [&](size_t& at) {
        size_t used = 0;
        const int n = std::stoi(text.substr(at), &used);
        at += used;
        return n;
    };
    while (i < text.size())
    {
        const char c = text[i++];
        if (c == '@')
            key.fixedYear = number(i);
        else if (c == '(' && text[i] == '+')
        {
            ++i;
            key.offset = number(i);
            ++i; // ')'
        }
        else if (c == '[')
        {
            key.first = key.last = number(i);
            if (text[i] == '-')
                key.last = std::isdigit(static_cast<unsigned char>(text[++i])) ? number(i) : kLastYear;
            ++i; // ']'
        }
        else
            ADD_FAILURE() << "cannot read the key " << text;
    }
    return key;
}

// What the key column of rate-ids.tsv gives a constant in `year`.
std::optional<double> Expected(const std::string& keys, int year,
                               const std::map<std::pair<std::string, int>, double>& values)
{
    std::optional<double> found;
    size_t start = 0;
    while (start < keys.size())
    {
        const size_t end = std::min(keys.find(';', start), keys.size());
        const SKey key = ParseKey(keys.substr(start, end - start));
        start = end + 1;
        if (year < key.first || year > key.last)
            continue;
        const int source = key.fixedYear ? key.fixedYear : year - key.offset;
        const auto it = values.find({key.name, source});
        if (it == values.end())
            continue;
        EXPECT_FALSE(found.has_value()) << keys << ": two keys give " << year;
        found = it->second;
    }
    return found;
}
} // namespace

TEST(ShippedRatesTable, EveryConstantAndYearHoldsTheTablesValue)
{
    const auto values = ReadValues();
    CConstantHandler store;
    store.SetProgramYear(kLastYear);
    store.SetReportFunc([](const std::string&) {});
    ASSERT_TRUE(store.ReadRatesFile(kRatesFile));

    std::set<int> tableIds;
    for (const Row& row : ReadTable("rate-ids.tsv"))
    {
        const int id = std::stoi(row.at("id"));
        tableIds.insert(id);
        EXPECT_EQ(row.at("keyword"), CConstantKeyTable::Get().GetKeyword(id)) << id;
        for (int year = kFirstYear; year <= kLastYear; ++year)
        {
            const std::optional<double> expected = Expected(row.at("key"), year, values);
            const std::optional<double> served = store.GetConstant(id, year);
            ASSERT_EQ(expected.has_value(), served.has_value()) << "id " << id << ", " << year;
            if (expected)
            {
                EXPECT_NEAR(*expected, *served, 5e-7 * std::max(1.0, std::fabs(*expected)))
                    << "id " << id << ", " << year;
            }
        }
    }
    // The program serves no id the tables leave out.
    for (const CConstantKey& key : CConstantKeyTable::Get().GetKeys())
        EXPECT_TRUE(tableIds.count(key.id)) << key.id;
}

// Values the tables' sources state, checked by hand against the published
// figures: the swapped pair of the workers' AFA rates and rows added later.
TEST(ShippedRatesTable, HandCheckedValues)
{
    CConstantHandler store;
    store.SetProgramYear(kLastYear);
    store.SetReportFunc([](const std::string&) {});
    ASSERT_TRUE(store.ReadRatesFile(kRatesFile));
    struct Case
    {
        int id, year;
        std::optional<double> value;
    };
    const Case cases[] = {
        {19, 2010, 0.0032},     // AGS + TGL + TFA + AGB of the workers, 0.32 %
        {19, 2024, 0.0026},     // the same sum in 2024, 0.26 %
        {19, 2013, std::nullopt}, // one component lacks a source
        {1007, 2011, 0.0038},   // AGS alone, 0.38 %
        {1007, 2024, 0.0},      // AGS not charged: a sourced 0, not missing
        {2, 2024, 0.31},        // TGL 31 kr a month, kept in hundreds of kronor
        {4, 2000, 0.0557},      // borrowing rate of 30 November 1999
        {12, 2024, 0.198},      // employer without permanent establishment
        {12, 2025, std::nullopt}, // that year's row is unverified
        {17, 2023, 0.0005},     // TFA of the salaried
        {30, 2023, 0.011},      // painters' extra pension
        {38, 2010, 0.004},      // hyreshus site under construction
        {38, 2023, 0.004},      // the same in 2023 (Skatteverket's form help)
        {45, 2020, 1429.0},     // the hyreshus cap per dwelling of the year
        {45, 2021, 1027.0},     // from 2021 the base the program indexes
        {1012, 2026, 0.2081},   // young employees, April 2026 - September 2027
        {1012, 2025, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const std::optional<double> served = store.GetConstant(c.id, c.year);
        ASSERT_EQ(c.value.has_value(), served.has_value()) << c.id << " " << c.year;
        if (c.value)
        {
            EXPECT_NEAR(*c.value, *served, 1e-9) << c.id << " " << c.year;
        }
    }
}
