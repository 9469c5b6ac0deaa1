/*
 * Exercises the plain integer values CInt and CLong and the bound CDInt. The first tests run
 * tables of literals through parsing, state changes and formatting; the format tables go through
 * Fmt, which splits a directive into the arguments Format takes. The last tests connect a CDInt to
 * a recording control and count its refreshes, so that changes made by the program can be told
 * apart from edits arriving through the connector. Each test builds its own objects and needs
 * nothing from the others.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "util/value/int_value.h"

namespace
{
// Calls Format the way the formatter does: modifier is the character before
// the conversion when it is a modifier letter.
template <class T>
std::string Fmt(const T& value, const char* formatSpec)
{
    // The directive must not be empty, because its last character is read at length - 1.
    const int length = static_cast<int>(std::strlen(formatSpec));
    const char conversion = formatSpec[length - 1];
    // With fewer than three characters the one before the conversion is the percent sign, so "%d"
    // passes a space, while "%qd" passes q.
    const char before = length >= 3 ? formatSpec[length - 2] : ' ';
    const char modifier = IsFormatModifier(before) ? before : ' ';
    // Starting from old text makes the comparison fail if Format appends or leaves the string
    // untouched.
    std::string out = "stale";
    value.Format(out, formatSpec, length, conversion, modifier);
    return out;
}

// Counts hook calls.
class CCountingInt : public CInt
{
public:
    using CInt::operator=;
    // The using-declaration above is needed because the implicit operator= of this class would
    // hide the inherited ones, and i = 3 would not compile.
    void OnValueChanged() override { ++calls; }
    int calls = 0;
};
}

TEST(IntValue, ParseAcceptsOnlyPlainDecimalInRange)
{
    struct Case
    {
        const char* text;
        bool ok;
        int value;
    };
    // Both limits are probed from each side: 2147483647 passes and 2147483648 fails. The minimum
    // is written -2147483647 - 1 because 2147483648 does not fit an int, so negating that literal
    // would have a wider type.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-17", true, -17},
        {"-0", true, 0},
        {"000123", true, 123},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"+5", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"1 000", false, 0},
        {"1,5", false, 0},
        {"1.5", false, 0},
        {"-", false, 0}, // a lone minus is not a number
        {"--1", false, 0},
        {"12a", false, 0},
        {"\xEF\xBC\x91", false, 0}, // full-width digit one
    };
    for (const Case& c : cases)
    {
        // The start value 99 shows that a rejected text also clears the number: the table expects
        // 0, not the old value.
        CInt i(99);
        EXPECT_EQ(i.ParseText(c.text), c.ok) << c.text;
        EXPECT_EQ(i.GetValue(), c.value) << c.text;
        EXPECT_EQ(i.IsValid(), c.ok) << c.text;

        // CLong must keep the same 32-bit limits as CInt, so it shares the table.
        CLong l(99);
        EXPECT_EQ(l.ParseText(c.text), c.ok) << c.text;
        EXPECT_EQ(l.GetValue(), c.value) << c.text;
        EXPECT_EQ(l.GetState(), c.ok ? VALUESTATE_VALUE : VALUESTATE_INVALID) << c.text;
    }
}

TEST(IntValue, NullAndEmptyTexts)
{
    CInt i(5);
    // The cast gives the argument a definite pointer type for overload resolution. Null is an
    // error, whereas the empty text below is accepted.
    EXPECT_FALSE(i.ParseText(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(i.IsValid());
    EXPECT_EQ(i.ToText(), "#");

    EXPECT_TRUE(i.ParseText(""));
    EXPECT_TRUE(i.IsEmpty());
    EXPECT_TRUE(i.IsValid());
    // An empty value is valid but holds no number, so IsValid alone does not tell a blank from a
    // zero.
    EXPECT_FALSE(i.HasValue());
    EXPECT_EQ(i.ToText(), "");

    CLong l(5);
    EXPECT_TRUE(l.ParseText(""));
    EXPECT_EQ(l.GetState(), VALUESTATE_EMPTY);
    EXPECT_EQ(l.GetValue(), 0);
    EXPECT_EQ(l.ToText(), "");
}

TEST(IntValue, StatesClearTheValue)
{
    CInt i;
    EXPECT_EQ(i.GetState(), VALUESTATE_VALUE);
    EXPECT_TRUE(i.HasValue()); // default is zero, not empty
    i = 7;
    i.SetInvalid();
    EXPECT_EQ(i.GetValue(), 0);
    // Assigning a number is enough to leave the invalid state; no separate reset is needed.
    i = -3;
    EXPECT_TRUE(i.HasValue());
    EXPECT_EQ(i.ToText(), "-3");
    i.SetEmpty();
    EXPECT_EQ(i.GetValue(), 0);
    EXPECT_FALSE(i.HasValue());

    CLong l(8);
    l.SetInvalid();
    EXPECT_EQ(l.GetValue(), 0);
    EXPECT_EQ(l.ToText(), "#");
    EXPECT_EQ(CInt().GetTypeId(), 2);
    EXPECT_EQ(CLong().GetTypeId(), 4);
}

TEST(IntValue, HookRunsAfterEveryChange)
{
    CCountingInt i;
    i = 3;
    EXPECT_EQ(i.calls, 1);
    i.SetEmpty();
    EXPECT_EQ(i.calls, 2);
    i.calls = 0;
    i.ParseText("12");
    // Parsing may run the hook more than once, so only a lower bound is required here, while
    // assignment and SetEmpty above must give exactly one call.
    EXPECT_GE(i.calls, 1);
    i.calls = 0;
    i.ParseText("x");
    EXPECT_GE(i.calls, 1);
    i.calls = 0;
    i.ParseText("");
    EXPECT_GE(i.calls, 1);
}

TEST(IntValue, CIntFormatConversions)
{
    CInt value(42), negative(-1), empty, invalid;
    empty.SetEmpty();
    invalid.SetInvalid();
    struct Case
    {
        const CInt* value;
        const char* formatSpec;
        const char* expected;
    };
    // Unsigned conversions show the 32-bit pattern, so -1 becomes ffffffff or 4294967295. Empty
    // counts as 0 except under q, which writes NULL. Invalid gives "#" in display forms, 0 under m
    // and NULL under q. A directive that is not accepted gives "###" whatever the number is.
    const Case cases[] = {
        {&value, "%d", "42"},
        {&value, "%5d", "   42"},
        {&value, "%-5d|", "###"}, // conversion must end the directive
        {&value, "%-5d", "42   "},
        {&value, "%05i", "00042"},
        {&value, "%+d", "+42"},
        {&value, "%.4d", "0042"},
        {&value, "%o", "52"},
        {&value, "%#x", "0x2a"},
        {&value, "%X", "2A"},
        {&value, "%u", "42"},
        {&negative, "%x", "ffffffff"},
        {&negative, "%u", "4294967295"},
        {&empty, "%5d", "    0"},
        {&empty, "%md", "0"},
        {&empty, "%qd", "NULL"},
        {&value, "%qd", "42"},
        {&value, "%10qd", "42"}, // width is not applied to machine forms
        {&value, "%md", "42"},
        {&invalid, "%d", "#"},
        {&invalid, "%x", "#"},
        {&invalid, "%md", "0"},
        {&invalid, "%qd", "NULL"},
        {&value, "%qx", "###"},
        {&value, "%mi", "###"},
        {&value, "%ld", "###"},
        {&value, "%hd", "###"},
        {&value, "%N", "###"},
        {&value, "%s", "###"},
        {&value, "%*d", "###"},
        {&value, "%99999d", "###"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fmt(*c.value, c.formatSpec), c.expected) << c.formatSpec;
}

TEST(IntValue, CLongFormatConversions)
{
    CLong value(42), negative(-1), empty, invalid;
    empty.SetEmpty();
    invalid.SetInvalid();
    struct Case
    {
        const CLong* value;
        const char* formatSpec;
        const char* expected;
    };
    // Unlike CInt, an invalid CLong shows "###", l and L are accepted and m is refused. In "%qld"
    // the character before the conversion is l, so the q reaches Format only inside the directive
    // text.
    const Case cases[] = {
        {&value, "%d", "42"},
        {&value, "%ld", "42"},
        {&value, "%6Ld", "    42"},
        {&negative, "%lx", "ffffffff"}, // stays 32 bits
        {&empty, "%d", "0"},
        {&invalid, "%d", "###"},
        {&invalid, "%ld", "###"},
        {&empty, "%qd", "NULL"},
        {&invalid, "%qld", "NULL"},
        {&value, "%qld", "42"},
        {&value, "%qLd", "42"},
        {&value, "%qd", "42"},
        {&value, "%qx", "###"},
        {&value, "%md", "###"},
        {&value, "%hd", "###"},
        {&value, "%lld", "###"},
        {&value, "%E", "###"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fmt(*c.value, c.formatSpec), c.expected) << c.formatSpec;
}

namespace
{
// A control that records what it was asked to show.
class CRecordingCtrl : public CPCtrl
{
public:
    // Fetches the text through the connector instead of receiving it, and records an empty text
    // when no connector is attached.
    void UpdateCtrlFromValue() override
    {
        ++refreshes;
        shown = GetConnector() ? GetConnector()->GetText(true) : "";
    }
    // The user typed `text`.
    bool Type(const std::string& text) { return GetConnector()->SetText(text); }

    int refreshes = 0;
    std::string shown;
};
}

TEST(BoundInt, ProgramChangesRefreshTheControl)
{
    CDInt value;
    CRecordingCtrl ctrl;
    value.Connect(&ctrl);
    // Connecting may refresh the control by itself, so the count restarts here.
    ctrl.refreshes = 0;

    value = 42;
    EXPECT_GE(ctrl.refreshes, 1);
    EXPECT_EQ(ctrl.shown, "42");

    value.SetInvalid();
    EXPECT_EQ(ctrl.shown, "#");
    value.ParseText("");
    EXPECT_EQ(ctrl.shown, "");
    value.ParseText("-7");
    EXPECT_EQ(ctrl.shown, "-7");
}

TEST(BoundInt, EditsFromTheControlAreNotWrittenBack)
{
    CDInt value(1);
    CRecordingCtrl ctrl;
    value.Connect(&ctrl);
    ctrl.refreshes = 0;

    // Type goes through SetText. The value changes, but a refresh would replace the text the user
    // is still typing.
    EXPECT_TRUE(ctrl.Type("123"));
    EXPECT_EQ(value.GetValue(), 123);
    EXPECT_EQ(ctrl.refreshes, 0);

    // A rejected edit still makes the value invalid. Writing that back would put "#" in place of
    // the typed "12x".
    EXPECT_FALSE(ctrl.Type("12x"));
    EXPECT_FALSE(value.IsValid());
    EXPECT_EQ(ctrl.refreshes, 0);

    EXPECT_TRUE(value.SetInt(5));
    EXPECT_EQ(value.GetInt(), 5);
    // SetInt is treated as an edit from the control too, so the count stays at 0.
    EXPECT_EQ(ctrl.refreshes, 0);

    // Later program changes refresh again.
    value.SetEmpty();
    // Exactly one refresh: the suppression must end with the edit that caused it.
    EXPECT_EQ(ctrl.refreshes, 1);
}

TEST(BoundInt, ConnectorAnswers)
{
    CDInt value(9);
    EXPECT_EQ(value.GetTypeId(), 2);
    EXPECT_EQ(value.GetValueTypeId(), 2);
    EXPECT_EQ(value.GetText(false), "9");
    EXPECT_EQ(value.GetInvalidValueMessage(), "Felaktigt angivet heltal.");
    EXPECT_EQ(value.GetMaxLength(), -1);
    EXPECT_EQ(value.AsInt(), static_cast<CInt*>(&value));
    EXPECT_EQ(value.AsOrgNo(), nullptr);
    EXPECT_EQ(value.AsDate(), nullptr);
    // Going to the field connector and back must land on the same object. The cast selects the
    // base class whose pointer is compared.
    EXPECT_EQ(value.GetDBFieldConnector()->GetCtrlConnector(), static_cast<CPCtrlConnector*>(&value));
    EXPECT_EQ(value.GetIntValue(), 9);
    // No record connector: loading and storing fail and leave the value alone.
    EXPECT_FALSE(value.LoadFromRecord("KONTO"));
    EXPECT_FALSE(value.StoreToRecord("KONTO"));
    EXPECT_EQ(value.GetValue(), 9);
}

TEST(BoundInt, EitherSideMayBeDestroyedFirst)
{
    CRecordingCtrl ctrl;
    {
        // The value dies first here, so it has to clear the pointer the control keeps to it.
        CDInt value;
        value.Connect(&ctrl);
        EXPECT_EQ(ctrl.GetConnector(), &value);
    }
    EXPECT_EQ(ctrl.GetConnector(), nullptr);

    CDInt value;
    {
        CRecordingCtrl shortLived;
        value.Connect(&shortLived);
    }
    EXPECT_EQ(value.GetCtrl(), nullptr);
    // Assignment notifies the control, so a pointer left over from shortLived would be followed
    // here.
    value = 3; // no control left to refresh
    EXPECT_EQ(value.GetValue(), 3);

    // A copy takes the value, not the binding.
    value.Connect(&ctrl);
    // One control answers to one value; the copy starts unbound and ctrl still points at the
    // original.
    CDInt copy(value);
    EXPECT_EQ(copy.GetValue(), 3);
    EXPECT_EQ(copy.GetCtrl(), nullptr);
    EXPECT_EQ(ctrl.GetConnector(), &value);
}
