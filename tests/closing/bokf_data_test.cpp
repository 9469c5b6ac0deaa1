/*
 * Drives a CBokfData through company fields, placeholders, masking, activation history, reset and
 * locks, and compares the results with exact texts and numbers. The fixture hooks a CTestStartData
 * into the closing, so what the closing writes there can be read back, and what a test puts there
 * shows up in the closing's answers. Year dates go in through SetYear and come out as text through
 * Placeholder.
 */
#include "closing/bokf_data.h"

#include <gtest/gtest.h>

#include "tests/closing/closing_test_support.h"
#include "util/value/clock.h"

namespace
{
class BokfDataTest : public ::testing::Test
{
protected:
    BokfDataTest()
    {
        // The hook has to be in place before Clear, because Clear also writes company fields into
        // the start data.
        closing.Hooks().startData = &startData;
        closing.Clear();
    }
    // Index 0 is the current year and 1 the year before it. The period end is set to the year end,
    // so the period covers the full year.
    void SetYear(int index, const char* start, const char* end)
    {
        closing.m_yearStart[index].Parse(start);
        closing.m_yearEnd[index].Parse(end);
        closing.m_periodEnd[index].Parse(end);
    }
    std::string Placeholder(int index, int type = 0)
    {
        std::string name;
        std::string value;
        closing.GetPlaceholder(index, name, value, type);
        return value;
    }

    // Declared before the closing, so it is destroyed after it and the hooked pointer stays valid
    // for the closing's whole life.
    CTestStartData startData;
    CBokfData closing;
};

TEST_F(BokfDataTest, CompanyFieldsAreFoundOnlyWhenSettable)
{
    EXPECT_EQ(closing.FindCompanyField("Adress"), 0);
    EXPECT_EQ(closing.FindCompanyField("Styrelsens säte"), 20);
    EXPECT_EQ(closing.FindCompanyField("Antal anst"), -1); // computed, readable only
    EXPECT_EQ(closing.FindCompanyField("adress"), -1);     // names compare exactly
    EXPECT_TRUE(closing.SetCompanyFieldByName("Ort", "Umeå"));
    EXPECT_EQ(startData.fields[1], "Umeå");
    EXPECT_FALSE(closing.SetCompanyFieldByName("Antal anst", "5"));
}

TEST_F(BokfDataTest, EmployeeCountsAreSumsWithTheLocaleDecimalSign)
{
    // Field 14 adds entries 16 and 18: 3 + 2.5 = 5.5, read with a point but shown with a comma.
    // Field 15 draws on entry 17, and a whole number gets no decimals.
    startData.fields[16] = "3";
    startData.fields[18] = "2.5";
    startData.fields[17] = "1";
    std::string name;
    std::string value;
    EXPECT_EQ(closing.GetCompanyField(14, name, value, false), 1);
    EXPECT_EQ(name, "Antal anst");
    EXPECT_EQ(value, "5,5");
    closing.GetCompanyField(15, name, value, false);
    EXPECT_EQ(value, "1");
}

TEST_F(BokfDataTest, FurtherCompanyFieldsFollowTheFixedOnes)
{
    startData.otherFields = {{"Bank", "Nordbanken"}, {"Bankgiro", "123-4567"}};
    std::string name;
    std::string value;
    EXPECT_EQ(closing.GetCompanyField(23, name, value, false), 1);
    EXPECT_EQ(name, "Bank");
    EXPECT_EQ(value, "Nordbanken");
    // Numbering runs on from 23, so two further fields take 23 and 24, and 25 is past the end. The
    // call then empties both texts, so "Bank" from the call before does not linger.
    EXPECT_EQ(closing.GetCompanyField(25, name, value, false), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(value, "");
    startData.parameterFields[0] = "Parametergatan 1";
    closing.GetCompanyField(0, name, value, true);
    EXPECT_EQ(value, "Parametergatan 1");
}

TEST_F(BokfDataTest, MaskingHidesTheLastFourDigitsOfEveryForm)
{
    // A hyphen stays where it was and the last four characters become X. A number shorter than
    // that gets one X per character, and an empty one stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"556677-8899", "556677-XXXX"},
        {"5566778899", "556677XXXX"},
        {"19500101-1234", "19500101-XXXX"},
        {"195001011234", "19500101XXXX"},
        {"123", "XXX"},
        {"", ""},
    };
    for (const auto& [number, masked] : cases)
    {
        startData.orgNo = number;
        EXPECT_EQ(closing.GetMaskedOrganisationNumber(), masked) << number;
    }
}

TEST_F(BokfDataTest, PeriodPlaceholders)
{
    SetYear(0, "2024-01-01", "2024-12-31");
    SetYear(1, "2023-01-01", "2023-12-31");
    EXPECT_EQ(Placeholder(2), "2024-01-01 - 2024-12-31");
    EXPECT_EQ(Placeholder(3), "2024");
    EXPECT_EQ(Placeholder(8), "2024");
    EXPECT_EQ(Placeholder(4), "2023");
    // Dates were set for years 0 and 1 alone, so 2020 here and 2020-12-31 for placeholder 24 have
    // to be counted back from them.
    EXPECT_EQ(Placeholder(7), "2020");
    EXPECT_EQ(Placeholder(21), "2023-12-31");
    EXPECT_EQ(Placeholder(24), "2020-12-31");
    EXPECT_EQ(Placeholder(13), "2024-01-01 - 2024-12-31");
    EXPECT_EQ(Placeholder(13, CBaseBokfData::kHeadingValueType), "2024-01-01-\r\n2024-12-31");
    closing.m_columnAddition[0] = "Koncern";
    EXPECT_EQ(Placeholder(13), "2024-01-01 - 2024-12-31\r\nKoncern");
    EXPECT_EQ(Placeholder(14), "2023-01-01 - 2023-12-31\r\nKoncern"); // only F15 set

    // A year that spans two calendar years changes form: placeholder 3 joins both years with a
    // slash, while 8 switches to the full dates.
    SetYear(0, "2023-07-01", "2024-06-30");
    EXPECT_EQ(Placeholder(3), "2023/2024");
    EXPECT_EQ(Placeholder(8), "2023-07-01 - 2024-06-30");

    std::string name;
    std::string value;
    // The return value tells three outcomes apart: 1 with the name filled in for index 0, 0 for
    // index 29 and -1 for index 18.
    EXPECT_EQ(closing.GetPlaceholder(18, name, value), -1);
    EXPECT_EQ(closing.GetPlaceholder(29, name, value), 0);
    EXPECT_EQ(closing.GetPlaceholder(0, name, value), 1);
    EXPECT_EQ(name, "Företagsnamn");
}

TEST_F(BokfDataTest, UnitDivisors)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1000}, {2, 1000000}, {3, 1}, {5, 100}, {6, 1000}, {7, 1000}};
    for (const auto& [code, divisor] : cases)
        EXPECT_EQ(CBaseBokfData::UnitDivisor(code), divisor) << code;
    closing.m_units[1] = 2;
    EXPECT_EQ(closing.GetAppropriationUnitDivisor(), 1000000);
}

TEST_F(BokfDataTest, ActivationHistoryMovesAPairToTheFront)
{
    // The front entry is the latest. After three calls the order is (3,1), (5,2), (7,0); repeating
    // (5,2) moves it forward instead of adding a fourth entry. Reading position 3 then gives
    // (-1,-1).
    closing.AddToActivationHistory(7, 0);
    closing.AddToActivationHistory(5, 2);
    closing.AddToActivationHistory(3, 1);
    closing.AddToActivationHistory(5, 2);
    closing.AddToActivationHistory(-1, 4); // ignored
    const std::pair<int, int> expected[] = {{5, 2}, {3, 1}, {7, 0}, {-1, -1}};
    for (int i = 0; i < 4; ++i)
    {
        int type = 0;
        int index = 0;
        closing.GetActivationHistoryEntry(i, type, index);
        EXPECT_EQ(type, expected[i].first) << i;
        EXPECT_EQ(index, expected[i].second) << i;
    }
    closing.RemoveIdPair(3, 1);
    EXPECT_EQ(closing.GetActivationHistoryLength(), 2);
}

TEST_F(BokfDataTest, ClearGivesTheValuesOfANewClosing)
{
    // The mapping save date is taken from the clock during Clear, so the clock must be fixed
    // before that call for the date check to hold.
    CScopedFixedClock clock(CClockReading{2025, 3, 14, 10, 0, 0, 0});
    closing.SetOpen(true);
    closing.SetModified(true);
    closing.m_numberSeries = "X";
    closing.m_roundingRows[2] = 7;
    closing.m_shareText = "100 aktier";
    closing.m_abbreviatedRows[0].swedish = "Annat";
    closing.m_signingSettings[1].daysValid = 3;
    closing.m_framework = 3;
    closing.AddToActivationHistory(1, 1);
    // Clear does not just empty this field: it copies the parameter value over it, which is why
    // "Kvar" must be gone at the end.
    startData.fields[0] = "Kvar";
    startData.parameterFields[0] = "Från parametrarna";
    closing.Clear();
    EXPECT_FALSE(closing.IsOpen());
    EXPECT_FALSE(closing.IsModified());
    EXPECT_EQ(closing.m_numberSeries.Text(), "A");
    EXPECT_EQ(closing.m_notPostedSeries.Text(), "BE");
    EXPECT_EQ(closing.m_roundingRows[2], -1);
    EXPECT_EQ(closing.m_storedInt2, 2);
    EXPECT_EQ(closing.m_shareText, "xx aktier");
    EXPECT_EQ(closing.m_abbreviatedRows[0].swedish, "Bruttovinst\tBruttoförlust");
    EXPECT_EQ(closing.m_abbreviatedRows[12].accounts, "2410-2999");
    EXPECT_EQ(closing.m_signingSettings[1].daysValid, 14);
    EXPECT_EQ(closing.m_framework, 2);
    EXPECT_EQ(closing.m_reportKind, -1);
    EXPECT_EQ(closing.GetActivationHistoryLength(), 0);
    EXPECT_EQ(closing.m_mappingSaveDate.ToText(), "2025-03-14");
    EXPECT_TRUE(closing.m_yearStart[0].IsEmpty());
    EXPECT_EQ(startData.fields[0], "Från parametrarna");
}

TEST_F(BokfDataTest, KFrameworkSetterAlsoSetsTheDigitalFlagAndFullForms)
{
    closing.m_incomeStatementForm = 2;
    closing.m_balanceSheetForm = 1;
    closing.SetKFrameworkReport(true);
    EXPECT_TRUE(closing.m_digitalReport);
    EXPECT_EQ(closing.m_incomeStatementForm.GetValue(), 0);
    EXPECT_EQ(closing.m_balanceSheetForm.GetValue(), 0);
    closing.SetKFrameworkReport(false);
    EXPECT_TRUE(closing.m_digitalReport); // only setting it on touches the others
}

TEST_F(BokfDataTest, ClearLocksEmptiesTheLockAndExportStampsOnly)
{
    closing.m_closingLocked = 1;
    closing.m_reportLocked = 1;
    for (int i = 0; i < CBokfData::kStampCount; ++i)
        closing.m_stamps[i] = "s";
    closing.ClearLocks();
    EXPECT_EQ(closing.m_closingLocked.GetValue(), 0);
    EXPECT_EQ(closing.m_reportLocked.GetValue(), 0);
    // F76-F89, F93 and F94 go; the start-page stamp F90 and F95, F96 stay.
    for (int i = 0; i < CBokfData::kStampCount; ++i)
    {
        // Stamp indexes run on from F76 at 0, which puts F90 at 14. F91 and F92 have no index
        // here, so F93 is 15, F94 is 16, and F95 and F96 are 17 and 18.
        const bool kept = i == 14 || i == 17 || i == 18;
        EXPECT_EQ(closing.m_stamps[i].Text(), kept ? "s" : "") << i;
    }
}

TEST_F(BokfDataTest, TheProgramClosingCanBeReplaced)
{
    // Taken before the replacement, so the last check can tell that leaving the inner scope brings
    // back the same object.
    CBokfData& program = GetClosing();
    {
        CScopedClosing scoped(closing);
        EXPECT_EQ(&GetClosing(), &closing);
    }
    EXPECT_EQ(&GetClosing(), &program);
}
}
