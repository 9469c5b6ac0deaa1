/*
 * Checks how note references are parsed, kept and written back as ids or names, and how the field
 * table exchanges values with the closing. The fixtures hold a CReportTestScope whose closing
 * supplies the statement rows, function keys and company fields that the model code looks up. A
 * reference therefore resolves only against what the test has put there. Some tests also read the
 * data tree's changed flag, which needs tracking and the data flag set on the element first.
 */
#include <gtest/gtest.h>

#include "report/model/rep_field_tab.h"
#include "report/model/rep_not_def.h"
#include "report/model/report_rub.h"
#include "tests/report/report_test_support.h"

namespace
{
class NoteDefinitionTest : public ::testing::Test
{
protected:
    NoteDefinitionTest()
    {
        scope.closing.rows = {{1010, "@Goodwill"}, {3010, "@Nettoomsattning"}};
        scope.closing.functionKeys = {"77", "@77"};
    }
    CReportTestScope scope;
};

TEST_F(NoteDefinitionTest, CommaListsAreNormalised)
{
    // "a" repeats "A" without regard to case and the second "B" is dropped too, but the empty item
    // before it leaves a trailing separator. Trailing commas alone, as in "A,,,", leave none.
    EXPECT_EQ(NormaliseCommaList("A, a , B,, B"), "A, B, ");
    EXPECT_EQ(NormaliseCommaList(",A"), "A");
    EXPECT_EQ(NormaliseCommaList("A,,,"), "A");
    EXPECT_EQ(NormaliseCommaList(""), "");
}

TEST_F(NoteDefinitionTest, ReferencesResolveAgainstTheStatementRows)
{
    // Empty text gives -1 but blanks give 0, so the two are not interchangeable. Names are trimmed
    // and matched without regard to case, "@77" is found through the function keys, and a number
    // is read up to its first non-digit, so "4711x" gives 4711.
    struct
    {
        const char* text;
        int id;
    } cases[] = {{"", -1}, {"   ", 0}, {" @goodwill ", 1010}, {"@Nettoomsattning", 3010}, {"@77", 77},
                 {"@Okand", -1}, {"4711x", 4711}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseElementRef(c.text), c.id) << "'" << c.text << "'";
    EXPECT_EQ(NameForElementId(1010), "@Goodwill");
    EXPECT_EQ(NameForElementId(77), "@77");
    // An id with no row or key falls back to its digits.
    EXPECT_EQ(NameForElementId(999), "999");
    EXPECT_TRUE(IsKnownElementName("@GOODWILL"));
    EXPECT_FALSE(IsKnownElementName("1010"));

    CRepNotReference unknown;
    unknown.SetName("@Okand");
    // The unresolved id -1 is written as an unsigned 32-bit number, hence 4294967295.
    EXPECT_EQ(unknown.GetIdText(), "4294967295");
}

TEST_F(NoteDefinitionTest, IdsTextKeepsZeroAndDropsRepeats)
{
    CRepNotDef notes;
    notes.SetIdsText("12, 0, 12");
    EXPECT_EQ(notes.GetIdsText(), "12, 0");
    ASSERT_EQ(notes.GetReferenceCount(), 2);
    EXPECT_EQ(notes.GetReferenceId(0), 12);
    EXPECT_EQ(notes.GetReferenceId(1), 0);
    // An index past the last reference gives -1, the same value as an unresolved name.
    EXPECT_EQ(notes.GetReferenceId(2), -1);
}

TEST_F(NoteDefinitionTest, NamesTextStopsAtTheFirstEmptyItem)
{
    CRepNotDef notes;
    notes.SetNamesText("@Goodwill, , @Nettoomsattning");
    ASSERT_EQ(notes.GetReferenceCount(), 1);
    EXPECT_EQ(notes.GetReferenceId(0), 1010);
    EXPECT_EQ(notes.GetIdsText(), "1010");

    // An unknown name and a 0 are both left out here, whereas SetIdsText keeps a 0.
    notes.SetNamesText("@Goodwill, 3010, Okänd, 0");
    ASSERT_EQ(notes.GetReferenceCount(), 2);
    EXPECT_EQ(notes.GetReferenceId(1), 3010);
    EXPECT_EQ(notes.GetIdsText(), "1010, 3010");
}

TEST_F(NoteDefinitionTest, NamesRebuiltFromReferencesDropOnlyADirectRepeat)
{
    // Id 2 is dropped from the names because "p" equals the "P" just before it, ignoring case. Id
    // 4 stays because "Q" stands between. The ids themselves are untouched.
    scope.closing.rows = {{1, "P"}, {2, "p"}, {3, "Q"}, {4, "P"}};
    CRepNotDef notes;
    for (int id : {1, 2, 3, 4})
        notes.AddReference(id);
    EXPECT_EQ(notes.GetNamesText(), "P, Q, P");
    EXPECT_EQ(notes.GetIdsText(), "1, 2, 3, 4");
}

TEST_F(NoteDefinitionTest, AddingAPresentIdChangesNothing)
{
    CReportRub heading("Not 1");
    heading.SetTracking(1);
    heading.SetDataFlag(1);
    CRepNotDef& notes = heading.GetNoteDefinition();
    EXPECT_TRUE(notes.AddReference(1010));
    EXPECT_TRUE(IsDataTreeChanged());
    // The flag is lowered so that the next check sees only the effect of the repeated add.
    SetDataTreeChanged(false);
    EXPECT_FALSE(notes.AddReference(1010));
    EXPECT_FALSE(IsDataTreeChanged());
    EXPECT_TRUE(notes.RemoveReference(1010));
    EXPECT_FALSE(notes.RemoveReference(1010));
    EXPECT_EQ(notes.GetNamesText(), "");
}

TEST_F(NoteDefinitionTest, CopiedHeadingRebuildsItsNotesFromNames)
{
    CReportRub heading("Not");
    heading.SetNoteIds("1010, 3010");
    EXPECT_EQ(heading.GetNoteDefinition().GetNamesText(), "@Goodwill, @Nettoomsattning");
    CReportRub copy(heading, false);
    EXPECT_EQ(copy.GetNoteDefinition().GetIdsText(), "1010, 3010");
}

class FieldTableTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(FieldTableTest, KeysAreExactAndNewKeysReachTheClosing)
{
    scope.closing.companyFields = {{"Ort", "Lund"}};
    CRepFieldTab fields;
    EXPECT_EQ(fields.GetCursor(), -1);
    fields.ResetCursor();
    // An empty table has no valid cursor position, so a reset leaves it at -1; once a key exists,
    // a reset gives 0.
    EXPECT_EQ(fields.GetCursor(), -1);
    fields.SetValue("Ort", "Växjö");
    EXPECT_EQ(scope.closing.companyFields["Ort"], "Växjö");
    // The first SetValue added the key and wrote through to the closing. Now the key is present,
    // so only the table changes and the closing keeps "Växjö".
    fields.SetValue("Ort", "Malmö");
    EXPECT_EQ(scope.closing.companyFields["Ort"], "Växjö");
    EXPECT_EQ(fields.GetValue("Ort"), "Malmö");
    EXPECT_EQ(fields.GetValue("ort"), "");
    fields.ResetCursor();
    EXPECT_EQ(fields.GetCursor(), 0);
    EXPECT_FALSE(fields.RemoveKey("ort"));
    EXPECT_TRUE(fields.RemoveKey("Ort"));
}

TEST_F(FieldTableTest, RefreshKeepsValuesOverEmptyCompanyFields)
{
    CRepFieldTab fields;
    fields.SetValue("Ort", "Lund");
    fields.SetValue("Adress", "Storgatan 1");
    // An empty company field must not wipe a value the table already has, while a filled one
    // replaces it.
    scope.closing.companyFields = {{"Ort", ""}, {"Adress", "Lilla gatan 2"}};
    fields.RefreshFromClosing();
    EXPECT_EQ(fields.GetValue("Ort"), "Lund");
    EXPECT_EQ(fields.GetValue("Adress"), "Lilla gatan 2");
}

TEST_F(FieldTableTest, ClearOfATrackingDataTableIsAChange)
{
    CRepFieldTab fields;
    fields.SetTracking(1);
    fields.SetDataFlag(1);
    // The table holds no keys here, yet clearing it still counts as a change.
    fields.Clear();
    EXPECT_TRUE(IsDataTreeChanged());
}
} // namespace
