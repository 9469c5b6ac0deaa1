/*
 * Checks how Swedish organisation and personal numbers are parsed, classified, shown and bound to
 * a control. Parsing reduces accepted input to ten digits for an organisation or twelve for a
 * person, and the queries, display styles and format directives work from that stored text and its
 * state. Century, age and the '+' separator depend on today's date, so a fixed clock has to be in
 * place before such numbers are parsed or shown. CPOrgNoEx also keeps short text that is no
 * number, and CDOrgNo passes changes on to a connected control.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "util/value/clock.h"
#include "util/value/mod10.h"
#include "util/value/orgno.h"

namespace
{
// "Today" for every test here unless it installs its own clock.
const CClockReading kMidJune2026{2026, 6, 15, 12, 0, 0, 0};

// Splits a directive the way Format expects it: the last character is the conversion, and the one
// before it is passed as modifier only if IsFormatModifier accepts it. "%qO" gives 'O' with 'q',
// "%O" gives 'O' with a blank. The directive must not be empty. The initial "stale" reveals a
// Format that appends or leaves the output untouched.
std::string Fmt(const CPOrgNo& value, const char* directive)
{
    const int length = static_cast<int>(std::strlen(directive));
    const char before = length >= 3 ? directive[length - 2] : ' ';
    std::string out = "stale";
    value.Format(out, directive, length, directive[length - 1], IsFormatModifier(before) ? before : ' ');
    return out;
}

// Counts change notifications, so a test can see that a parse reported itself.
class CCountingOrgNo : public CPOrgNoEx
{
public:
    void OnChanged() override { ++calls; }
    int calls = 0;
};
}

TEST(OrgNo, ParseStoresCanonicalDigits)
{
    CScopedFixedClock clock(kMidJune2026);
    struct Case
    {
        const char* text;
        const char* stored; // nullptr: refused
    };
    // The check digit covers the last ten digits, never the century. For 811218-987 every other
    // digit is doubled from the first, with digit sums of 7+1+2+2+2+8+9+8+5 = 44, so 6 completes
    // it to 50. The coordination form has day 78, which makes the sum 47 and the check digit 3.
    // February 29 passes for 2000 but not for 2001.
    const Case cases[] = {
        // Organisation numbers keep ten digits.
        {"5560360793", "5560360793"},
        {"556036-0793", "5560360793"},
        // Personal numbers get their century.
        {"8112189876", "198112189876"},
        {"811218-9876", "198112189876"},
        {"811218+9876", "188112189876"},
        {"198112189876", "198112189876"},
        {"19811218-9876", "198112189876"},
        {"000229-1235", "200002291235"},
        // Born today: this century; later this year: the previous one, '+' or not.
        {"260615-1237", "202606151237"},
        {"260616-1236", "192606161236"},
        {"260616+1236", "192606161236"},
        {"2601011238", "202601011238"},
        // Coordination numbers and month 00 are kept as typed.
        {"811278-9873", "198112789873"},
        {"19810012-9876", "198100129876"},
        // Refused.
        {"010229-1234", nullptr},     // no such date
        {"20261224-1238", nullptr},   // born after today
        {"17811218-9876", nullptr},   // century 17
        {"21011218-9876", nullptr},   // century 21
        {"811218-9875", nullptr},     // check digit
        {"5560360794", nullptr},
        {"165560360793", nullptr},    // 12-digit form of an organisation number
        {"811218 9876", nullptr},
        {"81121-89876", nullptr},     // separator in the wrong place
        {"811218*9876", nullptr},
        {"811218987", nullptr},
        {"19811218-98761", nullptr},
        {"19000000-1234", nullptr},   // month and day 0
        {"", nullptr},
    };
    for (const Case& c : cases)
    {
        CPOrgNo no;
        const bool accepted = no.Parse(c.text, false);
        EXPECT_EQ(accepted, c.stored != nullptr) << c.text;
        // A refused text is not kept: the stored text is empty and only the state tells it from an
        // empty number.
        EXPECT_EQ(no.GetStoredText(), c.stored ? c.stored : "") << c.text;
        EXPECT_EQ(no.GetState(), c.stored ? ORGNO_VALID : ORGNO_INVALID) << c.text;
    }
}

TEST(OrgNo, CoordinationDayCountsAsItsBirthDayForTheCentury)
{
    // A child born earlier this month with a coordination number (day + 60)
    // belongs to this century, not to the one before.
    CScopedFixedClock clock({2026, 12, 21, 9, 0, 0, 0});
    CPOrgNo no;
    // Day 65 means 5 December, already past on the 21st. Comparing 65 itself with today would give
    // 1926 and an age of 100.
    ASSERT_TRUE(no.Parse("261265-4562", false));
    EXPECT_EQ(no.GetStoredText(), "202612654562");
    EXPECT_EQ(no.GetAge(), 0);
}

TEST(OrgNo, EmptyNullAndStates)
{
    CPOrgNo no;
    EXPECT_TRUE(no.IsEmpty());
    // Empty counts as valid, so HasValue is the query that tells whether there is a number.
    EXPECT_TRUE(no.IsValid());
    EXPECT_FALSE(no.HasValue());
    EXPECT_EQ(no.GetTypeId(), 16);

    EXPECT_TRUE(no.Parse("", true));
    EXPECT_TRUE(no.IsEmpty());
    // A null pointer is refused here even when empty input is allowed.
    EXPECT_FALSE(no.Parse(static_cast<const char*>(nullptr), true));
    EXPECT_FALSE(no.IsValid());
    EXPECT_EQ(no.ToText(0), "#");

    CCountingOrgNo counted;
    counted.Parse("5560360793", false);
    // Only a lower bound, since one parse may notify more than once. The failed parse below must
    // notify too, because it changes the state.
    EXPECT_GE(counted.calls, 1);
    const int before = counted.calls;
    counted.Parse("x", false);
    EXPECT_GT(counted.calls, before);
}

TEST(OrgNo, KindQueries)
{
    CScopedFixedClock clock(kMidJune2026);
    CPOrgNo company, person, coordination, leadingOne;
    company.Parse("556036-0793", false);
    person.Parse("811218-9876", false);
    coordination.Parse("811278-9873", false);
    // Digits three and four are 20, which is no month, so this cannot be taken for a birth date
    // and keeps ten digits with the 1 in front.
    const std::string leadingOneDigits = std::string("122030405") + ComputeMod10CheckDigit("122030405");
    ASSERT_TRUE(leadingOne.Parse(leadingOneDigits, false));

    EXPECT_TRUE(company.IsTenDigits());
    EXPECT_FALSE(company.IsTwelveDigits());
    EXPECT_FALSE(company.HasLeadingOne());
    // An organisation has no birth date, and -1 is the age that says so.
    EXPECT_EQ(company.GetAge(), -1);
    EXPECT_FALSE(company.GetBirthDate().HasValue());

    EXPECT_TRUE(person.IsTwelveDigits());
    EXPECT_FALSE(person.IsCoordinationNumber());
    // The digit before the check digit is 7, and odd means male.
    EXPECT_TRUE(person.IsMale());
    EXPECT_EQ(person.GetBirthDate(), CPDate(1981, 12, 18));
    // The age goes up on the birthday itself, not the day after.
    EXPECT_EQ(person.GetAgeAt(CPDate(2026, 12, 17)), 44);
    EXPECT_EQ(person.GetAgeAt(CPDate(2026, 12, 18)), 45);
    EXPECT_EQ(person.GetAge(), 44);

    EXPECT_TRUE(coordination.IsCoordinationNumber());
    // Day 78 less 60 gives the 18th.
    EXPECT_EQ(coordination.GetBirthDate(), CPDate(1981, 12, 18));

    CPOrgNo monthZero;
    ASSERT_TRUE(monthZero.Parse("19810012-9876", false));
    // With month 00 the day is dropped as well: day 12 still gives 1 January.
    EXPECT_EQ(monthZero.GetBirthDate(), CPDate(1981, 1, 1));

    EXPECT_EQ(OrgNoBirthDateFromText("19810012"), CPDate(1981, 1, 1));
    // The text must have eight digits and a possible month; otherwise the date has no value.
    EXPECT_FALSE(OrgNoBirthDateFromText("1981001").HasValue());
    EXPECT_FALSE(OrgNoBirthDateFromText("19811318").HasValue());

    EXPECT_TRUE(leadingOne.HasLeadingOne());
    EXPECT_FALSE(person.HasLeadingOne()); // stored with its century
}

TEST(OrgNo, DisplayStyles)
{
    CScopedFixedClock clock(kMidJune2026);
    CPOrgNo company, person, old, almostHundred;
    company.Parse("5560360793", false);
    person.Parse("8112189876", false);
    old.Parse("811218+9876", false);
    almostHundred.Parse("260616-1236", false);
    struct Case
    {
        const CPOrgNo* value;
        int style;
        const char* expected;
    };
    // Style 0 is the short form, 1 adds the century, 2 is the stored digits, and 3 and 4 are
    // twelve-digit forms with and without separator. Organisations have no century, so 3 and 4 put
    // 16 in front and 1 looks like 0. Style 7 falls back to the short form.
    const Case cases[] = {
        {&company, 0, "556036-0793"},   {&company, 1, "556036-0793"},
        {&company, 2, "5560360793"},    {&company, 3, "16556036-0793"},
        {&company, 4, "165560360793"},  {&company, 7, "556036-0793"},
        {&person, 0, "811218-9876"},    {&person, 1, "19811218-9876"},
        {&person, 2, "198112189876"},   {&person, 3, "19811218-9876"},
        {&person, 4, "198112189876"},
        {&old, 0, "811218+9876"},       {&old, 1, "18811218+9876"},
        {&almostHundred, 0, "260616-1236"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value->ToText(c.style), c.expected) << c.value->GetStoredText() << " style " << c.style;

    // The same person reaches 100 the next day.
    CScopedFixedClock later({2026, 6, 16, 0, 0, 0, 0});
    // The separator is worked out on display and not stored: 1926-06-16 is 99 years back under the
    // first clock and 100 under this one, without a new parse.
    EXPECT_EQ(almostHundred.ToText(0), "260616+1236");
}

TEST(OrgNo, FormatterConversion)
{
    CScopedFixedClock clock(kMidJune2026);
    CPOrgNo company, empty, invalid;
    company.Parse("5560360793", false);
    invalid.Parse("nonsense", false);
    EXPECT_EQ(Fmt(company, "%O"), "556036-0793");
    EXPECT_EQ(Fmt(empty, "%O"), "");
    EXPECT_EQ(Fmt(invalid, "%O"), "###");
    // The quoted form uses twelve digits, so an organisation gets its 16. Empty and invalid stay
    // apart: '' against NULL.
    EXPECT_EQ(Fmt(company, "%qO"), "'165560360793'");
    EXPECT_EQ(Fmt(empty, "%qO"), "''");
    EXPECT_EQ(Fmt(invalid, "%qO"), "NULL");
    // An unsupported modifier, a width or another conversion letter gives the error marker even
    // for a valid number.
    EXPECT_EQ(Fmt(company, "%hO"), "###");
    EXPECT_EQ(Fmt(company, "%5O"), "###");
    EXPECT_EQ(Fmt(company, "%d"), "###");
}

TEST(OrgNo, EqualityNeedsValidValues)
{
    CPOrgNo a, b, c, bad1, bad2;
    a.Parse("556036-0793", false);
    b.Parse("5560360793", false);
    c.Parse("", true);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(c == CPOrgNo());
    bad1.Parse("x", false);
    bad2.Parse("x", false);
    // Both hold the same empty stored text, so equality has to look at the state too.
    EXPECT_FALSE(bad1 == bad2);
}

TEST(OrgNoEx, KeepsShortOtherText)
{
    CScopedFixedClock clock(kMidJune2026);
    struct Case
    {
        const char* text;
        bool allowEmpty;
        bool accepted;
        int state;
        const char* shown; // style 0
    };
    // The limit is twelve characters, not bytes: twelve of these Swedish letters take 24 bytes in
    // UTF-8 and pass, while thirteen characters fail. 165560360793, which CPOrgNo refuses, fits
    // and is kept as other text.
    const Case cases[] = {
        {"556036-0793", false, true, ORGNO_VALID, "556036-0793"},
        {"165560360793", false, true, ORGNO_OTHER_TEXT, "165560360793"},
        {"DE 123456", false, true, ORGNO_OTHER_TEXT, "DE 123456"},
        {"åäöåäöåäöåäö", false, true, ORGNO_OTHER_TEXT, "åäöåäöåäöåäö"}, // 12 characters
        {"åäöåäöåäöåäöx", false, false, ORGNO_INVALID, ""},
        {"ABCDEFGHIJKLM", false, false, ORGNO_INVALID, ""},
        {"", false, false, ORGNO_INVALID, ""},
        {"", true, true, ORGNO_EMPTY, ""},
    };
    for (const Case& c : cases)
    {
        CPOrgNoEx no;
        EXPECT_EQ(no.Parse(c.text, c.allowEmpty), c.accepted) << c.text;
        EXPECT_EQ(no.GetState(), c.state) << c.text;
        // Invalid shows as nothing here, where CPOrgNo shows "#".
        EXPECT_EQ(no.ToText(0), c.shown) << c.text;
    }
    CPOrgNoEx none;
    EXPECT_FALSE(none.Parse(static_cast<const char*>(nullptr), false));
    EXPECT_TRUE(none.Parse(static_cast<const char*>(nullptr), true));
    // An allowed null ends as other text with nothing stored, whereas an allowed "" ends as
    // ORGNO_EMPTY.
    EXPECT_EQ(none.GetState(), ORGNO_OTHER_TEXT);
    EXPECT_EQ(none.GetStoredText(), "");
}

TEST(OrgNoEx, OtherTextIsNoNumber)
{
    CPOrgNoEx ten;
    ASSERT_TRUE(ten.Parse("1234-ABCDE", false)); // ten characters, not digits
    EXPECT_TRUE(ten.IsValid());
    EXPECT_TRUE(ten.HasValue());
    // The length alone would say yes, so the digit queries must also check the state.
    EXPECT_FALSE(ten.IsTenDigits());
    EXPECT_FALSE(ten.HasLeadingOne());
    EXPECT_FALSE(ten.IsTwelveDigits());
    EXPECT_EQ(Fmt(ten, "%O"), "1234-ABCDE");
}

TEST(OrgNoEx, SqlFormEscapesQuotes)
{
    CPOrgNoEx text;
    ASSERT_TRUE(text.Parse("O'1; DROP", false));
    // Free text can hold a quote, so each one is doubled inside the literal; a lone quote becomes
    // four characters.
    EXPECT_EQ(Fmt(text, "%qO"), "'O''1; DROP'");
    ASSERT_TRUE(text.Parse("'", false));
    EXPECT_EQ(Fmt(text, "%qO"), "''''");
}

TEST(OrgNoEx, ConvertsFromPlainValue)
{
    CPOrgNo plain;
    plain.Parse("5560360793", false);
    CPOrgNoEx ex(plain);
    EXPECT_EQ(ex.GetStoredText(), "5560360793");
    EXPECT_TRUE(ex == plain);
}

namespace
{
// Stands in for an input control. A refresh pulls the text from the connector, and Type pushes
// text the other way as a user would. Type needs a connected value; a refresh without one shows
// nothing.
class CRecordingCtrl : public CPCtrl
{
public:
    void UpdateCtrlFromValue() override
    {
        ++refreshes;
        shown = GetConnector() ? GetConnector()->GetText(true) : "";
    }
    bool Type(const std::string& text) { return GetConnector()->SetText(text); }
    int refreshes = 0;
    std::string shown;
};
}

TEST(BoundOrgNo, ControlShowsDisplayStyle)
{
    CScopedFixedClock clock(kMidJune2026);
    CDOrgNo value;
    CRecordingCtrl ctrl;
    // Connecting comes first, so that the parse below reaches the control.
    value.Connect(&ctrl);

    value.Parse("8112189876", false);
    EXPECT_EQ(ctrl.shown, "811218-9876");
    value.SetDisplayStyle(1);
    EXPECT_EQ(ctrl.shown, "19811218-9876");

    ctrl.refreshes = 0;
    EXPECT_TRUE(ctrl.Type("556036-0793"));
    EXPECT_EQ(value.GetStoredText(), "5560360793");
    // Typed text updates the value without refreshing the control, which would otherwise overwrite
    // what the user is writing. This holds for refused text too.
    EXPECT_EQ(ctrl.refreshes, 0);
    EXPECT_TRUE(ctrl.Type(""));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_FALSE(ctrl.Type("far too long a text"));
    EXPECT_FALSE(value.IsValid());
    EXPECT_EQ(ctrl.refreshes, 0);
}

TEST(BoundOrgNo, ConnectorAnswers)
{
    CDOrgNo value;
    EXPECT_EQ(value.GetValueTypeId(), 16);
    EXPECT_EQ(value.GetTypeId(), 16);
    // The integer side of the connector is closed: -1 on reading, refusal on writing and no
    // integer pointer.
    EXPECT_EQ(value.GetInt(), -1);
    EXPECT_FALSE(value.SetInt(5));
    EXPECT_EQ(value.GetInvalidValueMessage(), "Felaktigt organisations- eller personnummer.");
    EXPECT_EQ(value.GetMaxLength(), -1);
    // The cast picks the CPOrgNo part of the object, so the pointers compare as the same base
    // type.
    EXPECT_EQ(value.AsOrgNo(), static_cast<CPOrgNo*>(&value));
    EXPECT_EQ(value.AsInt(), nullptr);
    EXPECT_FALSE(value.LoadFromRecord("ORGNR"));
    EXPECT_FALSE(value.StoreToRecord("ORGNR"));
    // The database side leads back to the control side of this same object.
    EXPECT_EQ(value.GetDBFieldConnector()->GetCtrlConnector(), static_cast<CPCtrlConnector*>(&value));
}
