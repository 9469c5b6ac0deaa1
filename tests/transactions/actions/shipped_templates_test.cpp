/*
 * Reads the template files in the resources folder with the program's own readers and checks that
 * they hold together. The general and annual report templates must read without problems, and the
 * appendix template must match the account groups in the reference table, one entry for each named
 * group.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "transactions/actions/atgard_template.h"

namespace
{
const std::string kResources = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/";

// Group code -> name from the reference table.
std::map<int, std::string> BasGroups()
{
    std::map<int, std::string> groups;
    std::ifstream in(kResources + "tables/bas-groups.tsv");
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string level, code, name;
        std::getline(fields, level, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, name, '\t');
        // The other levels are skipped before std::stoi, which throws on a code that is not a
        // number.
        if (level == "group")
            groups[std::stoi(code)] = name;
    }
    return groups;
}

TEST(ShippedTemplatesTest, GeneralAndAnnualReportTemplatesRead)
{
    for (const char* name : {"RrKommD.mal", "ARatgarder.mal"})
    {
        std::vector<CAllaStandardAtgardPost> entries;
        std::string problems;
        ASSERT_TRUE(ReadStandardTemplate(kResources + "mall/" + name, entries, problems)) << problems;
        EXPECT_TRUE(problems.empty()) << problems;
        EXPECT_GE(entries.size(), 5u) << name;
        for (const auto& entry : entries)
        {
            EXPECT_TRUE(entry.numberValid) << name;
            // User actions are numbered from 10001, so template numbers below 10000 cannot collide
            // with them.
            EXPECT_LT(entry.number, 10000) << name;
            EXPECT_FALSE(entry.text.empty()) << name;
        }
    }
}

TEST(ShippedTemplatesTest, AppendixActionsCoverTheBasGroups)
{
    const std::map<int, std::string> groups = BasGroups();
    // Also catches a table that could not be opened: the map would then be empty, and the checks
    // below would have nothing to compare with.
    ASSERT_EQ(groups.size(), 80u);
    std::vector<CAllaBilageAtgardPost> entries;
    std::string problems;
    ASSERT_TRUE(ReadBilageTemplate(kResources + "mall/BilAtgD.mal", entries, problems)) << problems;
    EXPECT_TRUE(problems.empty()) << problems;
    size_t named = 0;
    // A name that starts with a parenthesis is not counted, and such a group is expected to have
    // no action.
    for (const auto& [code, name] : groups)
        named += name.rfind("(", 0) == 0 ? 0 : 1;
    ASSERT_EQ(entries.size(), named);
    for (const auto& entry : entries)
    {
        // Must come before groups.at below, which throws for an unknown code.
        ASSERT_TRUE(groups.count(entry.number)) << entry.number;
        // Group 19 covers 1900 to 1999; 1899 and 2000 must fall outside.
        const int first = entry.number * 100;
        EXPECT_TRUE(entry.ContainsAccount(first)) << entry.number;
        EXPECT_TRUE(entry.ContainsAccount(first + 99)) << entry.number;
        EXPECT_FALSE(entry.ContainsAccount(first - 1)) << entry.number;
        EXPECT_FALSE(entry.ContainsAccount(first + 100)) << entry.number;
        EXPECT_NE(entry.text.find(groups.at(entry.number)), std::string::npos) << entry.text;
    }
}
}
