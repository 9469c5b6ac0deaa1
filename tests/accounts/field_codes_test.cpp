/*
 * Checks the translation between field labels and SRU codes in both directions, and how the tables
 * follow company type and period. The tables are program-wide state: SelectFieldCodeTables
 * replaces what the lookups read from then on. A test that selects an older period would therefore
 * change the results of the next one, so the fixture puts the default selection back after every
 * test.
 */
#include "accounts/field_codes.h"
#include "closing/closing_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class FieldCodesTest : public ::testing::Test
{
protected:
    // A default-made CAccountTableGenerations is the selection the tests without a period of their
    // own rely on.
    ~FieldCodesTest() override { SelectFieldCodeTables(CAccountTableGenerations()); }
};

bool HasLabel(EFieldCodeTable table, const std::string& label)
{
    // The row with code -1 ends the table and is not itself compared, so the walk needs no row
    // count.
    for (const CFieldCodeRow* row = GetFieldCodeTable(table); row->code != -1; ++row)
        if (label == row->label)
            return true;
    return false;
}
} // namespace

TEST_F(FieldCodesTest, LabelsOfTheFormsGiveTheirSruCodesAndBack)
{
    struct Case
    {
        int companyType;
        const char* label;
        int code;
    };
    // Field labels and codes of the Tax Agency's returns INK2 (R and S),
    // INK3, INK4 and NE.
    const Case cases[] = {
        {1, "2.1", 7201},   {1, "2.26", 7281},  {1, "3.26", 7450},  {1, "3.27", 7550},
        {1, "4.1", 7650},   {1, "4.3.c/4.5.c", 76537754},           {1, "48", 48},
        {1, "5", 6021},     {3, "4.3.a", 7652}, {2, "5.1", 8720},   {2, "7.3a", 8787},
        {4, "B1", 7200},    {4, "R11", 7440},   {3, "2.1", 7201},   {3, "3.18", 7450},
    };
    for (const Case& c : cases)
    {
        // Both directions are checked from one row, so these labels must be the first with their
        // code and the code the first with its label.
        EXPECT_EQ(GetSruFromFieldCode(c.label, c.companyType), c.code) << c.label;
        bool found = false;
        EXPECT_EQ(GetSruFieldCodeText(c.code, c.companyType, &found), c.label) << c.code;
        EXPECT_TRUE(found);
    }
}

TEST_F(FieldCodesTest, BothSidesOfAFieldShareItsLabel)
{
    EXPECT_EQ(GetSruFromFieldCode("4.9", 1), 7666) << "the first row of the label";
    EXPECT_EQ(GetSruFieldCodeText(7666, 1), "4.9");
    EXPECT_EQ(GetSruFieldCodeText(7765, 1), "4.9");
    // The way back from a label is not unique: 7510 gives 3.2, but 3.2 gives 7411, so a round trip
    // can change the code.
    EXPECT_EQ(GetSruFromFieldCode("3.2", 1), 7411);
    EXPECT_EQ(GetSruFieldCodeText(7510, 1), "3.2");
}

TEST_F(FieldCodesTest, CaseTypedNumbersAndUnknownCodes)
{
    EXPECT_EQ(GetSruFromFieldCode("b1", 4), 7200);
    EXPECT_EQ(GetSruFromFieldCode("r11", 4), 7440);
    EXPECT_EQ(GetSruFromFieldCode("7201", 1), 7201);
    EXPECT_EQ(GetSruFromFieldCode("", 1), 0);
    EXPECT_EQ(GetSruFromFieldCode("okänd", 1), 0);
    // Code 0 counts as found although its text is empty. An unknown code such as 1234 comes back
    // as its own digits, and only the flag tells it from a label.
    bool found = true;
    EXPECT_EQ(GetSruFieldCodeText(0, 1, &found), "");
    EXPECT_TRUE(found);
    EXPECT_EQ(GetSruFieldCodeText(1234, 1, &found), "1234");
    EXPECT_FALSE(found);
    // Each company type searches its own tables first: 7201 is 2.1 of both
    // INK2 and INK4, and B1 is found for a corporation through NE.
    EXPECT_EQ(GetSruFromFieldCode("B1", 1), 7200);
}

TEST_F(FieldCodesTest, VersionsOfSectionFourByPeriod)
{
    struct Case
    {
        int periodCode;
        int code46d;
        int code414b;
        bool has414c;
    };
    // The periods stand on both sides of each change: 4.6.d differs between 20193 and 20194,
    // 4.14.b and 4.14.c between 20183 and 20184.
    const Case cases[] = {{20254, 7673, 7671, true}, {20194, 7673, 7671, true}, {20193, 7667, 7671, true},
                          {20184, 7667, 7671, true}, {20183, 7667, 7664, false}};
    for (const Case& c : cases)
    {
        SelectFieldCodeTables(AccountTablesForPeriodCode(c.periodCode));
        EXPECT_EQ(GetSruFromFieldCode("4.6.d", 1), c.code46d) << c.periodCode;
        EXPECT_EQ(GetSruFromFieldCode("4.14.b", 1), c.code414b) << c.periodCode;
        EXPECT_EQ(HasLabel(EFieldCodeTable::Ab2, "4.14.c"), c.has414c) << c.periodCode;
    }
    SelectFieldCodeTables(AccountTablesForPeriodCode(20254));
    // Counted before the next selection, since the count is taken from the tables selected at the
    // time. The older version is one row shorter, which fits the absent 4.14.c.
    const int newest = CountFieldCodeRows(EFieldCodeTable::Ab2);
    SelectFieldCodeTables(AccountTablesForPeriodCode(20183));
    EXPECT_EQ(CountFieldCodeRows(EFieldCodeTable::Ab2), newest - 1);
}

TEST_F(FieldCodesTest, TablesStartEmptyEndWithMinusOneAndAreChosenByCompanyType)
{
    for (EFieldCodeTable t : {EFieldCodeTable::Ab1, EFieldCodeTable::Ab2, EFieldCodeTable::Hb1, EFieldCodeTable::Hb2,
                              EFieldCodeTable::If1, EFieldCodeTable::If2, EFieldCodeTable::Ef1})
    {
        const CFieldCodeRow* rows = GetFieldCodeTable(t);
        EXPECT_STREQ(rows[0].label, "");
        EXPECT_EQ(rows[0].code, 0);
        // The count leaves out the blank first row and the end row, which is why NE comes to 16 +
        // 11 = 27 below.
        EXPECT_GT(CountFieldCodeRows(t), 10);
    }
    // NE: B1-B16 and R1-R11.
    EXPECT_EQ(CountFieldCodeRows(EFieldCodeTable::Ef1), 27);
    // Types 1 and 4 share the Ab tables here, and the second argument picks the first or second
    // table of the pair. A type without tables gives null, which a caller has to check.
    EXPECT_EQ(GetFieldCodeChoiceTable(1, 1), GetFieldCodeTable(EFieldCodeTable::Ab1));
    EXPECT_EQ(GetFieldCodeChoiceTable(4, 2), GetFieldCodeTable(EFieldCodeTable::Ab2));
    EXPECT_EQ(GetFieldCodeChoiceTable(3, 2), GetFieldCodeTable(EFieldCodeTable::Hb2));
    EXPECT_EQ(GetFieldCodeChoiceTable(2, 1), GetFieldCodeTable(EFieldCodeTable::If1));
    EXPECT_EQ(GetFieldCodeChoiceTable(5, 1), nullptr);
}
