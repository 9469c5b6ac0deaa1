/*
 * Exercises the grid model behind the column dialog: fixed titles and lists, cell stores, menu
 * items, row commands, column count changes and the heading placeholders. Most tests build a fresh
 * three-column table with Model(), change it through the model and read the outcome back from
 * Rows(). The current row belongs to the caller and is passed by reference, so the commands can
 * move it. The last test works on a report field source installed for the whole program, which has
 * to be in place before the fields are loaded.
 */
#include "report/editor/ar_def_alt_grid_model.h"

#include "report/fields/ar_field_man.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kText = 63040;
constexpr int kNumber = 63041;
constexpr int kNumber1 = 63080;

using Col = CArDefAltRows;

CArDefAltGridModel Model(bool digitalFiling = false, bool signature = false)
{
    // The -1 widths are filled in by the rows themselves: each number column gets 17 and the text
    // column the rest, 100 - 2 * 17 = 66.
    return CArDefAltGridModel({{"A", "", kText, -1}, {"B", "Aktuellt", kNumber, -1}, {"C", "Föregående", kNumber, -1}},
                              0, false, digitalFiling, signature);
}

std::vector<int> Widths(const CArDefAltGridModel& model)
{
    std::vector<int> widths;
    // Result() holds only the shown rows, so comparing the whole vector also checks how many
    // columns are visible.
    for (const CArDefAltRad& row : model.Rows().Result())
        widths.push_back(row.width);
    return widths;
}

std::vector<std::string> Headings(const CArDefAltGridModel& model)
{
    std::vector<std::string> headings;
    for (const CArDefAltRad& row : model.Rows().Result())
        headings.push_back(row.heading);
    return headings;
}
} // namespace

TEST(ArDefAltGridModel, ColumnsTitlesControlsAndLists)
{
    const struct
    {
        int column;
        const char* title;
        int control;
    } columns[] = {{Col::kColHeading, "Kolumnrubrik", 63094},
                   {Col::kColPeriod, "År", 63030},
                   {Col::kColType, "Typ", 63040},
                   {Col::kColWidth, "Bredd(%)", 64160}};
    for (const auto& c : columns)
    {
        EXPECT_EQ(CArDefAltGridModel::ColumnTitle(c.column), c.title);
        EXPECT_EQ(CArDefAltGridModel::CellControl(c.column), c.control) << c.title;
    }
    // The list starts with a line break, which makes its first choice empty: that is how a period
    // is cleared. The type list has no such entry.
    EXPECT_EQ(CArDefAltGridModel::ChoiceList(Col::kColPeriod),
              "\nAktuellt\nFöregående\nFFöregående\nFFFöregående\nFFFFöregående");
    EXPECT_EQ(CArDefAltGridModel::ChoiceList(Col::kColType),
              "Text\nTal\nTal ingen decimal\nTal 1 decimal\nTal 2 decimaler\nBelopp ingen decimal\nTalText\nNotRef\n"
              "Lista med val\nDatum");
    // A heading is free text, so its list is empty.
    EXPECT_EQ(CArDefAltGridModel::ChoiceList(Col::kColHeading), "");
}

TEST(ArDefAltGridModel, StoresFollowTheTypeAndWidthRules)
{
    CArDefAltGridModel model = Model();
    std::string message;
    EXPECT_EQ(Widths(model), (std::vector<int>{66, 17, 17}));
    // A number kind for another keeps the width; text resets and recomputes it.
    EXPECT_TRUE(model.Store(1, Col::kColWidth, "20", message));
    // The widths now add up to 66 + 20 + 17 = 103: a width typed by hand is not balanced against
    // the other columns.
    EXPECT_TRUE(model.Store(1, Col::kColType, "Tal 1 decimal", message));
    EXPECT_EQ(model.Rows().Result()[1].type, kNumber1);
    EXPECT_EQ(Widths(model), (std::vector<int>{66, 20, 17}));
    // Two text columns share what the remaining number column leaves: (100 - 17) / 2 = 41, rounded
    // down.
    EXPECT_TRUE(model.Store(1, Col::kColType, "Text", message));
    EXPECT_EQ(Widths(model), (std::vector<int>{41, 41, 17}));
    // Letters are no width: the column is sized again at once.
    EXPECT_TRUE(model.Store(2, Col::kColWidth, "bred", message));
    EXPECT_EQ(Widths(model), (std::vector<int>{41, 41, 17}));
    EXPECT_TRUE(model.Store(0, Col::kColWidth, "abc", message));
    EXPECT_EQ(model.Rows().Result()[0].width, 41);
    // An unknown period is dropped without a word.
    EXPECT_TRUE(model.Store(0, Col::kColPeriod, "Nästa år", message));
    // CArDefAltRows::StoreCell answers false for such a period, but Store still answers true, so
    // its result does not tell whether the cell took the text.
    EXPECT_EQ(model.Rows().CellText(0, Col::kColPeriod), "");
    EXPECT_TRUE(message.empty());
    // Rows count from 0, so 3 is the first index past the three columns.
    EXPECT_FALSE(model.Store(3, Col::kColHeading, "D", message)) << "no such row";
}

TEST(ArDefAltGridModel, DigitalFilingRefusesEveryStoreWithTheMessage)
{
    CArDefAltGridModel model = Model(true);
    std::string message;
    EXPECT_FALSE(model.Store(0, Col::kColHeading, "Ny", message));
    EXPECT_EQ(message, "Ändringar i denna dialog får inte göras när digital inlämning är vald.");
    // The refusal leaves the row as it was, not just the message set.
    EXPECT_EQ(model.Rows().CellText(0, Col::kColHeading), "A");
}

TEST(ArDefAltGridModel, MenuItemsAreOffUnderDigitalFilingAndForTheSignatureTable)
{
    const struct
    {
        bool digital, signature, hasItems, enabled;
    } cases[] = {{false, false, false, true}, {true, false, false, false}, {false, true, true, false},
                 {false, false, true, true}};
    for (const auto& c : cases)
    {
        std::vector<CDefAltMenuItem> expected;
        // An empty item comes first only when the menu already has entries, to set the row
        // commands apart from them.
        if (c.hasItems)
            expected.push_back({});
        expected.push_back({"&Skjut in rad ...\tCtrl+Ins", 506, c.enabled});
        expected.push_back({"&Ta bort rad ...\tCtrl+Del", 505, c.enabled});
        EXPECT_EQ(Model(c.digital, c.signature).MenuItems(c.hasItems), expected)
            << c.digital << c.signature << c.hasItems;
    }
}

TEST(ArDefAltGridModel, RowCommandsWorkOnTheCurrentRow)
{
    CArDefAltGridModel model = Model();
    int row = -1;
    // A row of -1 means that no cell is current, and both commands then refuse.
    EXPECT_FALSE(model.RunCommand(506, row)) << "no current cell";
    EXPECT_FALSE(model.RunCommand(505, row));
    row = 1;
    EXPECT_TRUE(model.RunCommand(506, row));
    // The new row takes index 1 and pushes "B" down, so the cursor stands on the empty row.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Headings(model), (std::vector<std::string>{"A", "", "B", "C"}));
    // The deleted row waits behind the shown ones; the cursor moves up.
    row = 2;
    EXPECT_TRUE(model.RunCommand(505, row));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Headings(model), (std::vector<std::string>{"A", "", "C"}));
    row = 0;
    EXPECT_TRUE(model.RunCommand(505, row));
    // From the top row the cursor cannot move up, so it stays at 0 and now points at the row that
    // moved into place.
    EXPECT_EQ(row, 0);
    EXPECT_TRUE(model.RunCommand(505, row));
    EXPECT_EQ(model.GetShownCount(), 1);
    EXPECT_FALSE(model.RunCommand(505, row)) << "the last column stays";
}

TEST(ArDefAltGridModel, ShrinkingMovesTheCurrentRowUpAndGrowingBringsRowsBack)
{
    CArDefAltGridModel model = Model();
    int row = 2;
    EXPECT_EQ(model.SetColumnCount(1, row), 1);
    // Row 2 is no longer shown, so the cursor goes to the last row that is. Growing again leaves
    // it there.
    EXPECT_EQ(row, 0);
    row = 0;
    EXPECT_EQ(model.SetColumnCount(3, row), 3);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(Headings(model), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(model.Rows().CellText(2, Col::kColPeriod), "Föregående");
}

namespace
{
// Serves fields from two plain lists. A getter answers 1 for an index in its list and 0 past the
// end, leaving name and value untouched.
class CFields : public IReportFieldSource
{
public:
    int GetStandardField(int index, std::string& name, std::string& value) const override
    {
        if (index >= static_cast<int>(standard.size()))
            return 0;
        name = standard[index].first;
        value = standard[index].second;
        return 1;
    }
    int GetCompanyField(int index, std::string& name, std::string& value) const override
    {
        if (index >= static_cast<int>(company.size()))
            return 0;
        name = company[index].first;
        value = company[index].second;
        return 1;
    }
    std::vector<CBoardMember> GetBoardMembers() const override { return {}; }
    std::vector<std::pair<std::string, std::string>> standard, company;
};
} // namespace

TEST(ArDefAltGridModel, PresetHeadingsAndFieldPlaceholdersComeFromTheFields)
{
    CFields source;
    source.standard = {{"Företagsnamn", "Bolaget AB"}, {"FgÅrBR", "2024-12-31"}, {"AktÅrBR", "2025-12-31\r\nslut"}};
    source.company = {{"Räkår", "2025"}};
    IReportFieldSource* previous = SetReportFieldSource(&source);
    CArFieldMan fields;
    fields.LoadStandardFields();
    fields.LoadCompanyFields();
    // Standard fields come first, then company fields, each group in the order of its source.
    EXPECT_EQ(CArDefAltGridModel::FieldPlaceholders(fields),
              (std::vector<std::string>{"#Företagsnamn#", "#FgÅrBR#", "#AktÅrBR#", "#Räkår#"}));
    // The period placeholders in their fixed order, values up to the line break.
    const std::vector<std::string> entries = HeadingPickEntries(fields);
    ASSERT_GE(entries.size(), 3u);
    // The source lists "FgÅrBR" before "AktÅrBR", so this order comes from the pick list. The
    // value "2025-12-31\r\nslut" is cut to "2025-12-31", and a tab parts the two columns named by
    // HeadingPickTitles().
    EXPECT_EQ(entries[0], "#AktÅrBR#\t2025-12-31");
    EXPECT_EQ(entries[1], "#FgÅrBR#\t2024-12-31");
    EXPECT_EQ(entries[2], "#Räkår#\t2025");
    // The company name is a valid placeholder, as checked above, but not one of the preset
    // headings.
    for (const std::string& entry : entries)
        EXPECT_EQ(entry.find("Företagsnamn"), std::string::npos);
    EXPECT_EQ(HeadingPickTitles(), "Förinställda kolumnrubriker\tGranskningstext");
    // The installed pointer refers to a local object, so the earlier source is put back before
    // that object goes away.
    SetReportFieldSource(previous);
}
