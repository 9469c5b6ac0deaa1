/*
 * Checks the list model without any window, judging sorting, searching, selection and footer text
 * by what its methods return. Rows are strings whose columns are split by tabs, and a header
 * layout decides which columns may be sorted. RecordingList stands in for the real control by
 * counting selection notices and beeps, and the fixture joins one to a two-column header. The
 * tests outside the fixture use a list with no header.
 */
#include "ui/ctrl/list_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The COLALIGN_END row closes the table. The columns before it can be sorted until a test clears
// their sortable flag.
const CPColumnDef kNameAndNumber[] = {
    {COLALIGN_LEFT, 50, 1, 1, 0, "Namn", nullptr, 0},
    {COLALIGN_LEFT, 50, 1, 1, 0, "Nr", nullptr, 0},
    {COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0},
};

class RecordingList : public CPListModel
{
public:
    int selChanges = 0;
    int beeps = 0;
    using CPListModel::RememberOnDestroy;

protected:
    void OnSelChangeNotify() override { ++selChanges; }
    void OnBeep() override { ++beeps; }
};

class ListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        header.AddColumns(kNameAndNumber);
        header.OnSize(300, 22);
        list.SetHeader(&header);
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetCount(); ++i)
            texts.push_back(list.GetItemColumnText(i, column));
        return texts;
    }

    // Declared before the list, which gets its address in SetUp: members are destroyed in reverse
    // order, so the header is still there while the list goes.
    CListHeaderLayout header;
    RecordingList list;
};

} // namespace

TEST_F(ListFixture, SortIsStableAndFollowsTheSwedishOrder)
{
    // V and W weigh the same in this order, so Vallin and Wallin tie and show whether equal keys
    // keep the order they were added in. The letters å, ä and ö come after z, and case does not
    // push abel behind the capitals.
    for (const char* item : {"Zorn\t1", "Vallin\t2", "Ärlig\t3", "Wallin\t4", "abel\t5", "Öberg\t6", "Åkesson\t7"})
        list.AddString(item);
    list.SortByColumn(0, false);
    EXPECT_EQ((std::vector<std::string>{"abel", "Vallin", "Wallin", "Zorn", "Åkesson", "Ärlig", "Öberg"}), Column(0));
    list.SortByColumn(0, true);
    // Descending reverses unequal keys only: Vallin and Wallin keep their order.
    EXPECT_EQ((std::vector<std::string>{"Öberg", "Ärlig", "Åkesson", "Zorn", "Vallin", "Wallin", "abel"}), Column(0));
    EXPECT_EQ(-1, header.GetColumn(0)->sortMark);
    EXPECT_EQ(0, header.GetColumn(1)->sortMark);
}

TEST_F(ListFixture, SortKeepsTheCurrentItemAndItsDistanceFromTheTop)
{
    for (const char* item : {"e\t5", "d\t4", "c\t3", "b\t2", "a\t1", "f\t6", "g\t7"})
        list.AddString(item);
    list.SetTopIndex(1);
    list.SetCurSel(3); // "b", two rows below the top
    // "b" moves from row 3 to row 1. Staying two rows below the top would need top row -1, so the
    // top index stops at 0.
    list.SortByColumn(1, false);
    EXPECT_EQ("b\t2", list.GetItemText(list.GetCurSel()));
    EXPECT_EQ(1, list.GetCurSel());
    EXPECT_EQ(0, list.GetTopIndex());
    EXPECT_EQ(1, list.selChanges);
}

TEST_F(ListFixture, SortKeepsTheSelectedSetOfAMultipleSelectionList)
{
    list.SetSingleSelection(false);
    for (const char* item : {"c", "a", "b"})
        list.AddString(item);
    list.SetSel(0, true); // c
    list.SetSel(2, true); // b
    list.SortByColumn(0, false);
    EXPECT_FALSE(list.GetSel(0));
    EXPECT_TRUE(list.GetSel(1));
    EXPECT_TRUE(list.GetSel(2));
}

TEST_F(ListFixture, SortNeedsASortableHeaderColumn)
{
    for (const char* item : {"b", "a"})
        list.AddString(item);
    // Three cases leave the rows as they were: column 5 does not exist, column 0 is marked
    // unsortable, and the bare list has no header.
    list.SortByColumn(5, false);
    header.GetColumn(0)->sortable = 0;
    list.SortByColumn(0, false);
    RecordingList bare;
    bare.AddString("b");
    bare.AddString("a");
    bare.SortByColumn(0, false);
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), Column(0));
    EXPECT_EQ("b", bare.GetItemText(0));
}

TEST_F(ListFixture, TypeAheadSearch)
{
    for (const char* item : {"Stål\t1", "Staffan\t2", "Ärlig\t3"})
        list.AddString(item);
    list.SearchColumn(0, "sta");
    EXPECT_EQ(1, list.GetCurSel()); // å is not a
    list.SearchColumn(0, "STÅ");
    EXPECT_EQ(0, list.GetCurSel()); // case is ignored
    list.SearchColumn(0, "St"); // the current item still matches: it stays
    EXPECT_EQ(0, list.GetCurSel());
    const int notified = list.selChanges;
    list.SearchColumn(0, "x");
    EXPECT_EQ(1, list.beeps);
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_EQ(notified, list.selChanges);
    list.SearchColumn(0, "");
    EXPECT_EQ(-1, list.GetCurSel());
    EXPECT_EQ(notified + 1, list.selChanges);
}

TEST_F(ListFixture, CancelledSearchRestoresTheStart)
{
    for (const char* item : {"a", "b", "c", "d"})
        list.AddString(item);
    list.SetCurSel(1);
    list.SetTopIndex(1);
    list.SaveSearchStart();
    list.SearchColumn(0, "d");
    list.SetTopIndex(3);
    EXPECT_EQ(3, list.GetCurSel());
    list.RestoreSearchStart();
    EXPECT_EQ(1, list.GetCurSel());
    EXPECT_EQ(1, list.GetTopIndex());
}

TEST(ListItemsTest, DataStringsAndSelectionByData)
{
    RecordingList list;
    // Tabs part the items and a bar parts text from data. The empty piece between the two tabs
    // adds no row, which leaves three. Moms carries no data, so its data string is empty, as it is
    // for row 7 beyond the end.
    list.AddItemsWithData("Kassa|1910\tBank|1930\t\tMoms");
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ("1930", list.GetItemDataString(1));
    EXPECT_EQ("", list.GetItemDataString(2));
    EXPECT_EQ("", list.GetItemDataString(7));
    EXPECT_EQ(1, list.SelectByData("1930"));
    int value = 0;
    EXPECT_EQ(1, list.GetCurSelDataInt(value));
    EXPECT_EQ(1930, value);
    EXPECT_EQ(-1, list.SelectByData("2440"));
    EXPECT_EQ(-1, list.GetCurSel());
    list.AddString("Aaa", true);
    EXPECT_EQ("Aaa", list.GetItemText(0));
}

TEST(ListItemsTest, RequiredStateAndTextAfterTheWindowIsGone)
{
    RecordingList list;
    list.SetRequired(true);
    list.AddString("Bank");
    EXPECT_EQ(3, list.GetCtrlState());
    list.SetCurSel(0);
    EXPECT_EQ(2, list.GetCtrlState());
    // Has to run before the rows go: it keeps the chosen text and the state, which would otherwise
    // be 3 again, as for a required list with no choice.
    list.RememberOnDestroy();
    list.ResetContent();
    EXPECT_EQ("Bank", list.GetCurSelText());
    EXPECT_EQ(2, list.GetCtrlState());
}

TEST(ListItemsTest, FooterFieldsAreRebuiltOneByOne)
{
    RecordingList list;
    // Setting column 2 first fills the columns before it with empty fields, hence the two leading
    // tabs. Column 0 can then be set without moving Summa.
    list.SetFooterColumnText(2, "Summa");
    EXPECT_EQ("\t\tSumma", list.GetFooterText());
    list.SetFooterColumnText(0, "x");
    EXPECT_EQ("x\t\tSumma", list.GetFooterText());
    EXPECT_EQ("Summa", list.GetFooterColumnText(2));
}

TEST(ListItemsTest, DestroyingTheListOnlyDisconnectsItsValue)
{
    CDString value;
    {
        auto list = std::make_unique<RecordingList>();
        value.Connect(list.get());
        ASSERT_EQ(list.get(), value.GetCtrl());
    }
    EXPECT_EQ(nullptr, value.GetCtrl());
    value = "still alive";
    EXPECT_EQ("still alive", value.GetText(false));
}
