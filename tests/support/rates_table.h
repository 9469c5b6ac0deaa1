#pragma once

// The public rates tables of resources/tables/ read on their own
// (tab-separated, quoted fields as in CSV), for tests that hold a shipped
// rates file, or what a window shows of it, against them: a fault of the
// generator or of the store's reading then shows as a difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ratestable
{
inline constexpr int kFirstYear = 2000, kLastYear = 2027;

using Row = std::map<std::string, std::string>;
using Values = std::map<std::pair<std::string, int>, double>;

inline std::string TablesFolder() { return TAMRELL_TEST_DATA_DIR "/../../resources/tables/"; }

inline std::vector<std::string> SplitRecord(const std::string& line)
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

inline std::vector<Row> ReadTable(const std::string& name)
{
    std::ifstream in(TablesFolder() + name);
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
inline Values ReadValues()
{
    Values values;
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

inline SKey ParseKey(const std::string& text)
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
inline std::optional<double> Expected(const std::string& keys, int year, const Values& values)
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
} // namespace ratestable
