/*
 * Checks a date value that is bound to an edit control and a record column. Changes made by the
 * program travel from the value to the control as refreshes, while typed text travels the other
 * way through SetText and must cause none. The record side reads and writes dates as text in a
 * map, and adding a field loads it at once. The tests also fix what clearing, copying and
 * assigning do to the date and to its binding.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/util/value/date_test_fixture.h"
#include "util/value/date_bound.h"

namespace
{
// A date control: shows its connector's text and counts the refreshes.
class CDateEditCtrl : public CPCtrl
{
public:
    void UpdateCtrlFromValue() override
    {
        ++refreshes;
        // The connector is used without a null test, so this control must be bound whenever it is
        // refreshed.
        shown = GetConnector()->GetText(true);
    }
    // The user types into the control and leaves it.
    bool Type(const std::string& text)
    {
        // Stored before the value sees it, so that a refresh would overwrite it and be noticed:
        // "241231" would turn into "2024-12-31".
        shown = text;
        return GetConnector()->SetText(text);
    }

    int refreshes = 0;
    std::string shown;
};

// A record of date columns.
class CDateRecord : public CPDBConnector
{
public:
    bool ReadIntField(const std::string&, int&) override { return false; }
    bool WriteIntField(const std::string&, int) override { return false; }
    bool ReadNumField(const std::string&, CNum&) override { return false; }
    bool WriteNumField(const std::string&, const CNum&) override { return false; }
    bool ReadTextField(const std::string&, std::string&) override { return false; }
    bool WriteTextField(const std::string&, const std::string&) override { return false; }
    bool ReadDateField(const std::string& name, CPDate& value) override
    {
        const auto it = dates.find(name);
        // A missing column and a stored text that does not parse both count as a failed read.
        return it != dates.end() && value.Parse(it->second);
    }
    bool WriteDateField(const std::string& name, const CPDate& value) override
    {
        // Style 2 writes the year in full, so the text can be parsed again by ReadDateField
        // whatever the century mode.
        dates[name] = value.ToText(2, '-');
        return true;
    }

    std::map<std::string, std::string> dates;
};

class BoundDate : public DateTestBase
{
};

TEST_F(BoundDate, ChangesRefreshTheControlButTypingDoesNotEchoBack)
{
    CDDate field;
    CDateEditCtrl ctrl;
    field.Connect(&ctrl);
    EXPECT_EQ(ctrl.shown, "");
    const int afterConnect = ctrl.refreshes;

    field.SetDate(2024, 12, 31);
    EXPECT_EQ(ctrl.shown, "2024-12-31");
    // The step crosses the year's end, from 2024-12-31 to 2025-01-01.
    field += 1;
    EXPECT_EQ(ctrl.shown, "2025-01-01");
    field.SetDate(CPDateEx());
    EXPECT_EQ(ctrl.shown, "");
    // Three changes must give exactly three refreshes; a change that notified twice would fail
    // here even with the right text on show.
    EXPECT_EQ(ctrl.refreshes, afterConnect + 3);

    // What the user typed stays in the control, valid or not.
    const int beforeTyping = ctrl.refreshes;
    EXPECT_TRUE(ctrl.Type("241231"));
    EXPECT_EQ(Describe(field), "2024-12-31");
    EXPECT_EQ(ctrl.shown, "241231");
    // Month 13 makes the field invalid, but the typed text is kept so that it can still be shown.
    EXPECT_FALSE(ctrl.Type("2024-13-01"));
    EXPECT_FALSE(field.IsValid());
    EXPECT_EQ(ctrl.shown, "2024-13-01");
    EXPECT_EQ(field.GetTypedText(), "2024-13-01");
    EXPECT_EQ(ctrl.refreshes, beforeTyping);
    EXPECT_EQ(field.GetInvalidValueMessage(), "Ogiltigt datum. Ange datum på formen ÅÅÅÅ-MM-DD.");
}

TEST_F(BoundDate, ClearedTextTakesTheFallbackDate)
{
    CDDate field(CPDateEx(2024, 5, 5));
    // Without a fallback date, cleared text gives an empty date, which counts as valid.
    EXPECT_TRUE(field.SetText(""));
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_TRUE(field.IsValid());

    field.SetFallbackDate(CPDate(2024, 1, 1));
    EXPECT_TRUE(field.SetText(""));
    EXPECT_EQ(Describe(field), "2024-01-01");

    // The style affects only the text: the field still holds the year 2023 while GetText shows
    // "23".
    field.SetDisplayStyle(1);
    field.SetFallbackDate(CPDate(2023, 7, 1));
    EXPECT_TRUE(field.SetText(""));
    EXPECT_EQ(Describe(field), "2023-07-01");
    EXPECT_EQ(field.GetText(true), "23-07-01");

    // An empty fallback empties the field again.
    field.SetFallbackDate(CPDateEx());
    EXPECT_TRUE(field.SetText(""));
    EXPECT_TRUE(field.IsEmpty());
}

TEST_F(BoundDate, ConnectorFacts)
{
    CDDate field;
    EXPECT_EQ(field.GetValueTypeId(), TYPEID_DATE);
    EXPECT_EQ(field.GetTypeId(), TYPEID_DATE);
    EXPECT_EQ(field.GetInt(), -1);
    // AsDate and GetCtrlConnector give different base parts of one object, whose addresses may
    // differ, so each is compared with the field cast to that same base.
    EXPECT_EQ(field.AsDate(), static_cast<CPDate*>(&field));
    EXPECT_EQ(field.GetDBFieldConnector()->GetCtrlConnector(), static_cast<CPCtrlConnector*>(&field));
    EXPECT_EQ(field.GetMaxLength(), -1);

    // The field outlives its control without a dangling pointer.
    {
        CDateEditCtrl ctrl;
        field.Connect(&ctrl);
    }
    EXPECT_EQ(field.GetCtrl(), nullptr);
    // Would call into the destroyed control if the field still held its pointer.
    field.SetDate(2024, 1, 1);

    // A copy is not bound to the original's control.
    CDateEditCtrl ctrl;
    field.Connect(&ctrl);
    CDDate copy(field);
    EXPECT_EQ(copy.GetCtrl(), nullptr);
    EXPECT_EQ(Describe(copy), "2024-01-01");
    CDDate other;
    other.SetDate(2030, 3, 3);
    // Assignment takes over the date but not the binding: the field keeps its own control and
    // refreshes it.
    field = other;
    EXPECT_EQ(ctrl.shown, "2030-03-03");
    EXPECT_EQ(field.GetCtrl(), &ctrl);
}

TEST_F(BoundDate, LoadsAndStoresThroughTheRecord)
{
    CDDate field;
    // Loading and storing fail as long as the field belongs to no record.
    EXPECT_FALSE(field.LoadFromRecord("Datum"));
    EXPECT_FALSE(field.StoreToRecord("Datum"));

    CDateRecord record;
    record.dates["Datum"] = "2024-02-29";
    CDateEditCtrl ctrl;
    field.Connect(&ctrl);
    ASSERT_TRUE(record.AddField(&field, "Datum"));
    EXPECT_EQ(Describe(field), "2024-02-29");
    EXPECT_EQ(ctrl.shown, "2024-02-29");

    field.SetDate(2025, 3, 1);
    EXPECT_TRUE(record.WriteAll());
    EXPECT_EQ(record.dates["Datum"], "2025-03-01");
    // Being registered under "Datum" does not help here: the name passed in is the one looked up.
    EXPECT_FALSE(field.LoadFromRecord("Saknas"));
}
}
