#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/value/str_fields.h"

using Fields = std::vector<std::string>;

TEST(StrFields, CountFields)
{
    struct Case
    {
        const char* text;
        bool trailing;
        int expected;
    };
    const Case cases[] = {
        {"a;;b;;", false, 3}, {"a;;b;;", true, 5}, {";a", false, 2}, {";;", false, 0},
        {";;", true, 3},      {"", true, 0},       {"abc", false, 1}, {"a;b;c", false, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CountFieldsByChar(c.text, ';', c.trailing), c.expected);
        EXPECT_EQ(CountFieldsByString(c.text, ";", c.trailing), c.expected);
    }
    EXPECT_EQ(CountFieldsByString("a, b, c", ", ", true), 3);
    EXPECT_EQ(CountFieldsByString("a;b", "", true), 1);
    EXPECT_EQ(CountFieldsByChar("a;b", '\0', true), 1);
}

TEST(StrFields, Split)
{
    Fields fields{"old"};
    EXPECT_EQ(SplitByChar("a;b;c", fields, ';', true, 2), 2);
    EXPECT_EQ(fields, (Fields{"a", "b"}));
    EXPECT_EQ(SplitByChar("a;b;;", fields, ';', false), 2);
    EXPECT_EQ(fields, (Fields{"a", "b"}));
    EXPECT_EQ(SplitByChar("a;b;;", fields, ';', true), 4);
    EXPECT_EQ(fields, (Fields{"a", "b", "", ""}));
    EXPECT_EQ(SplitByString(";x::y", fields, "::", true), 2);
    EXPECT_EQ(fields, (Fields{";x", "y"}));
    EXPECT_EQ(SplitByString("a", fields, "", true), 0);
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(SplitByChar("", fields, ';', true), 0);
    // Multi-byte characters stay whole in their fields.
    EXPECT_EQ(SplitByChar("\xC3\xA5r\t\xC3\xB6", fields, '\t', true), 2);
    EXPECT_EQ(fields, (Fields{"\xC3\xA5r", "\xC3\xB6"}));
}

TEST(StrFields, GetField)
{
    EXPECT_EQ(GetDelimitedField("a;b;c", 1, ';'), "b");
    EXPECT_EQ(GetDelimitedField("a;b;c", 3, ';'), "");
    EXPECT_EQ(GetDelimitedField("a;b;c", -1, ';'), "");
    EXPECT_EQ(GetDelimitedField("abc", 0, ';'), "abc");
    EXPECT_EQ(GetDelimitedField("a\tb", 1), "b");
    EXPECT_EQ(GetDelimitedFieldByString("a--b--c", 2, "--"), "c");
    EXPECT_EQ(GetDelimitedFieldByString("a--b", 1, ""), "");

    std::string field = "stale";
    EXPECT_EQ(GetTabField("x\t\xC3\xA5\xC3\xA4\xC3\xB6\ty", 1, field, 2), 1);
    EXPECT_EQ(field, "\xC3\xA5\xC3\xA4"); // two characters, not two bytes
    EXPECT_EQ(GetTabField("x\ty", 2, field, 10), 0);
    EXPECT_EQ(field, "");
}

TEST(StrFields, RemoveAndSetField)
{
    struct Case
    {
        const char* list;
        int index;
        bool ok;
        const char* removed; // the list after RemoveField
        const char* set;     // the list after SetField(.., "x")
    };
    const Case cases[] = {
        {"a;b;c", 0, true, "b;c", "x;b;c"}, {"a;b;c", 1, true, "a;c", "a;x;c"}, {"a;b;c", 2, true, "a;b", "a;b;x"},
        {"abc", 0, true, "", "x"},          {"a;b", 2, false, "a;b", "a;b"},    {"a;b", -1, false, "a;b", "a;b"},
        {"a;;", 2, true, "a;", "a;;x"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.list << " @" << c.index);
        std::string list = c.list;
        EXPECT_EQ(RemoveField(list, c.index, ";"), c.ok);
        EXPECT_EQ(list, c.removed);
        list = c.list;
        EXPECT_EQ(SetField(list, c.index, "x", ';'), c.ok);
        EXPECT_EQ(list, c.set);
    }
    std::string tabs = "a\tb";
    EXPECT_TRUE(RemoveField(tabs, 0));
    EXPECT_EQ(tabs, "b");
}

TEST(StrFields, FindFieldIndex)
{
    EXPECT_EQ(FindFieldIndex("a;b;c", "b", ';', true), 1);
    EXPECT_EQ(FindFieldIndex("a;b;c", "b", ";", true, 2), -1);
    EXPECT_EQ(FindFieldIndex("a;b;c", "c", ";", true, 2), 2);
    EXPECT_EQ(FindFieldIndex("a;b;c", "B", ';', true), -1);
    EXPECT_EQ(FindFieldIndex("a;b;c", "B", ';', false), 1);
    EXPECT_EQ(FindFieldIndex("abc;ab", "ab", ';', true), 1); // whole fields only
    EXPECT_EQ(FindFieldIndex("a;;b", "", ';', true), 1);
    EXPECT_EQ(FindFieldIndex("a;b", "b", ';', true, 5), -1);
    EXPECT_EQ(FindFieldIndex("a;b", "a", ';', true, -3), 0);
    EXPECT_EQ(FindFieldIndex("\xC3\xA5r;\xC3\x85R", "\xC3\x85R", ';', false), 0);
}

TEST(StrFields, SortFields)
{
    std::string list = "\xC3\xB6;a;Z"; // ö;a;Z
    EXPECT_TRUE(SortFields(list, ';'));
    EXPECT_EQ(list, "a;Z;\xC3\xB6");
    EXPECT_TRUE(SortFields(list, ";", true));
    EXPECT_EQ(list, "\xC3\xB6;Z;a");

    list = "b,,a";
    EXPECT_TRUE(SortFields(list, ","));
    EXPECT_EQ(list, ",a,b"); // the empty field sorts first

    list = "single";
    EXPECT_FALSE(SortFields(list, ';'));
    EXPECT_EQ(list, "single");
    list = "";
    EXPECT_FALSE(SortFields(list, ';'));
}
