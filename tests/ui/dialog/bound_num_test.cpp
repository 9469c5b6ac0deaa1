#include "ui/dialog/bound_num.h"

#include <gtest/gtest.h>

#include "util/value/date_bound.h"
#include "util/value/orgno.h"

namespace
{
// A control that records what the value shows in it.
class CTextCtrlStub : public CPCtrl
{
public:
    void UpdateCtrlFromValue() override
    {
        ++refreshes;
        shown = GetConnector() ? GetConnector()->GetText(true) : std::string();
    }
    std::string shown;
    int refreshes = 0;
};

TEST(BoundNum, AssignmentRefreshesTheControlTypingDoesNot)
{
    CDNum2 amount;
    CTextCtrlStub ctrl;
    amount.Connect(&ctrl);
    amount = CNum2(1234.5);
    EXPECT_EQ(ctrl.shown, "1\u00A0234,50");
    const int before = ctrl.refreshes;
    EXPECT_TRUE(amount.SetText("1\u00A0000,25"));
    EXPECT_EQ(ctrl.refreshes, before);
    EXPECT_EQ(amount.GetRaw(), 1000250000);
    EXPECT_TRUE(amount.IsValid());
    EXPECT_FALSE(amount.SetText("12,3x"));
    EXPECT_FALSE(amount.IsValid());
}

TEST(BoundNum, IntAccessAndTypedAccessors)
{
    CDNum2 amount;
    amount.SetInt(3);
    EXPECT_EQ(amount.GetText(true), "3,00");
    EXPECT_EQ(amount.GetInt(), 3);
    EXPECT_EQ(amount.AsNum2(), &amount);
    EXPECT_EQ(amount.AsNum6(), nullptr);
    EXPECT_EQ(amount.GetValueTypeId(), 10);
    EXPECT_EQ(amount.GetMaxLength(), -1);

    CDNum6 rate;
    EXPECT_EQ(rate.AsNum6(), &rate);
    EXPECT_EQ(rate.GetValueTypeId(), 14);
}

TEST(BoundNum, InvalidMessageNamesTheSeparators)
{
    const std::string message = CDNum2().GetInvalidValueMessage();
    EXPECT_NE(message.find("'" + std::string(",") + "' som decimalavskiljare"), std::string::npos) << message;
    EXPECT_EQ(message.find("%c"), std::string::npos);
}

TEST(BoundNum, ConnectingTakesTheControlFromAnotherValue)
{
    CDNum2 first;
    CDNum2 second;
    CTextCtrlStub ctrl;
    first.Connect(&ctrl);
    second.Connect(&ctrl);
    EXPECT_EQ(first.GetCtrl(), nullptr);
    EXPECT_EQ(ctrl.GetConnector(), &second);
}

TEST(BoundValues, EmptyDateInputAndOrgNo)
{
    CDDate date;
    EXPECT_TRUE(date.SetText(""));
    EXPECT_TRUE(date.IsValid());
    EXPECT_TRUE(date.IsEmpty());

    CDOrgNo orgNo;
    EXPECT_TRUE(orgNo.SetText("5560360793"));
    EXPECT_EQ(orgNo.GetText(true), "556036-0793");
}
} // namespace
