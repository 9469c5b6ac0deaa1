#include "report/editor/standard_docs.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CStandardDocLine> Lines()
{
    return {
        {"S0010", "Försättsblad", 1},
        {"", "Balansräkning", 1},
        {"s2018", "Anteckningar", 1, true, true},
        {"S1210", "Årsbokslut", 1},
        {"NoterAbstract", "Noter", 1},
        {"S3000", "Redovisningsprinciper", 2, true},
        {"S3001", "Värdering", 3},
        {"Table_Board", "Styrelse", 3},
        {"S3002", "Övrigt", 3},
        {"S3100", "Anställda", 2},
        {"S3101", "Medelantal", 3},
        {"MedelDisponeraAbstract", "Medel att disponera", 1},
        {"S1900", "Fastställelseintyg", 1},
    };
}

std::vector<std::string> Checked(const std::vector<CStandardDocLine>& lines)
{
    std::vector<std::string> ids;
    for (const auto& line : lines)
    {
        if (line.checked)
            ids.push_back(line.id);
    }
    return ids;
}
} // namespace

TEST(StandardDocs, FiltersByRegimeFilingAndReportKind)
{
    CStandardDocContext k2;
    k2.regime = 2;
    const auto lines = FilterStandardDocLines(Lines(), k2);
    ASSERT_EQ(lines.size(), 11u); // s2018 and, for an annual report, S1210 go
    EXPECT_EQ(lines[1].id, "Balansräkning");
    CStandardDocContext closing;
    closing.reportKind = 1;
    EXPECT_EQ(FilterStandardDocLines(Lines(), closing).size(), 13u);
}

TEST(StandardDocs, PreselectionAndSectionsLastOneOpeningOnly)
{
    CStandardDocContext k3;
    k3.regime = 3;
    k3.digital = true;
    k3.templateVersion = 33;
    k3.digitalFiling = true;
    auto lines = FilterStandardDocLines(Lines(), k3);
    PreselectStandardDocs(lines, k3);
    // The checked level-2 note opens a section: its deeper lines follow, the
    // staff table excepted; the required "NoterAbstract" is checked, and
    // "MedelDisponeraAbstract" no longer after it.
    EXPECT_EQ(Checked(lines), (std::vector<std::string>{"Balansräkning", "NoterAbstract", "S3000", "S3001", "S3002",
                                                         "S1900"}));

    // A second opening starts without the section of the first.
    std::vector<CStandardDocLine> again = {{"S3101", "Medelantal", 3}};
    PreselectStandardDocs(again, k3);
    EXPECT_FALSE(again[0].checked);

    CStandardDocContext none;
    auto plain = FilterStandardDocLines(Lines(), none);
    PreselectStandardDocs(plain, none);
    EXPECT_EQ(Checked(plain), (std::vector<std::string>{"Balansräkning", "s2018", "S1900"}));
}

TEST(StandardDocs, AbbreviatedBalanceSheetChecksTheGroupLineForItsNotes)
{
    // K2: a line is proposed when its condition holds.
    const std::vector<CStandardDocLine> lines = {
        {"S1330", "Immateriella tillgångar", 2, true},
        {"S7001", "Tillgångar", 2},
        {"S1340", "Byggnader", 3, true},
        {"S1400", "Annan not", 3, true},
        {"S7000", "Skulder", 2},
        {"S1560", "Skulder", 3, true},
    };
    CStandardDocContext k2;
    k2.regime = 2;
    auto plain = lines;
    PreselectStandardDocs(plain, k2);
    EXPECT_EQ(Checked(plain), (std::vector<std::string>{"S1330", "S1340", "S1400", "S1560"}));

    k2.abridgedBalanceSheet = true;
    auto abridged = lines;
    PreselectStandardDocs(abridged, k2);
    // Before any group line a member keeps its own check.
    EXPECT_EQ(Checked(abridged), (std::vector<std::string>{"S1330", "S7001", "S1400", "S7000"}));
}

TEST(StandardDocs, CheckingPropagatesDownAndUp)
{
    auto lines = Lines();
    SetStandardDocCheck(lines, 10, true); // S3101 under S3100 under Noter
    EXPECT_EQ(Checked(lines), (std::vector<std::string>{"NoterAbstract", "S3100", "S3101"}));
    SetStandardDocCheck(lines, 4, true);
    EXPECT_TRUE(lines[7].checked);
    SetStandardDocCheck(lines, 5, false);
    EXPECT_FALSE(lines[6].checked);
    EXPECT_FALSE(lines[8].checked);
    EXPECT_TRUE(lines[4].checked);
}
