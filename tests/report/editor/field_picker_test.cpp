/*
 * Checks how the field picker builds its list of insertable fields and which rules apply when one
 * is inserted. A fake source is installed as the global report field source, CArFieldMan loads the
 * standard and company fields through it, and BuildFieldPickerLines() turns them into lines
 * followed by the officers. The rule functions at the end need neither source nor fixture.
 */
#include "report/editor/field_picker.h"

#include "report/fields/ar_field_man.h"

#include <gtest/gtest.h>

namespace
{
class CFakeSource : public IReportFieldSource
{
public:
    // The return value steers the caller's loop: 0 means past the last field, -1 a field without a
    // name, 1 a usable one. The nameless entry in the first test shows that -1 skips one field and
    // does not end the loading.
    int GetStandardField(int index, std::string& name, std::string& value) const override
    {
        if (index >= static_cast<int>(standard.size()))
            return 0;
        name = standard[index].name;
        value = standard[index].value;
        return name.empty() ? -1 : 1;
    }
    int GetCompanyField(int index, std::string& name, std::string& value) const override
    {
        if (index >= static_cast<int>(company.size()))
            return 0;
        name = company[index].name;
        value = company[index].value;
        return 1;
    }
    std::vector<CBoardMember> GetBoardMembers() const override { return board; }

    std::vector<CFieldPickerLine> standard, company;
    std::vector<CBoardMember> board;
};

class FieldPicker : public ::testing::Test
{
protected:
    // The source member is declared before previous, so it is already constructed when its address
    // is installed here. The destructor puts the old source back before the members go away, so
    // the global pointer does not dangle.
    FieldPicker() : previous(SetReportFieldSource(&source)) {}
    ~FieldPicker() override { SetReportFieldSource(previous); }
    // Loads from the fake source before building, so a test must fill in the source first.
    std::vector<std::string> Names(bool digitalFiling)
    {
        fields.LoadStandardFields();
        fields.LoadCompanyFields();
        std::vector<std::string> names;
        for (const CFieldPickerLine& line : BuildFieldPickerLines(fields, digitalFiling))
            names.push_back(line.name);
        return names;
    }
    CFakeSource source;
    IReportFieldSource* previous;
    CArFieldMan fields;
};
} // namespace

TEST_F(FieldPicker, FieldsThenOfficersNumberedPerRole)
{
    source.standard = {{"Företagsnamn", "Bolaget AB"}, {"", "ingen"}, {"Företagslogotyp", ""}};
    source.company = {{"Adress", "Storgatan 1\r\n123 45 Lund"}};
    // Lines and members are not one to one: these three people give five officer lines.
    source.board = {{"Anna", "Ek", 5, false}, {"Bo", "Al", 2, true}, {"Cia", "Lind", 5, false}};
    EXPECT_EQ(Names(false), (std::vector<std::string>{"Företagsnamn", "Företagslogotyp", "Adress", "VD",
                                                       "Styrelseordf.", "Aukt. rev 1", "Aukt. rev 2",
                                                       "Styrelseledamot 1"}));
    // Digital filing leaves the logos out; values lose their line breaks.
    EXPECT_EQ(Names(true)[1], "Adress");
    const std::vector<CFieldPickerLine> lines = BuildFieldPickerLines(fields, true);
    // The line break is removed without a space in its place, so "Storgatan 1" and "123 45 Lund"
    // run together.
    EXPECT_EQ(lines[1].value, "Storgatan 1123 45 Lund");
}

TEST(FieldPickerRules, AmountsLogosAndPlaceholders)
{
    // An empty value counts as a whole number and spaces between digits are accepted, but a minus
    // sign needs a digit after it.
    const struct
    {
        const char* value;
        bool whole;
    } values[] = {{"", true}, {"1200", true}, {"-35", true}, {"1 200", true}, {"abc", false}, {"12,5", false},
                  {"-", false}};
    for (const auto& v : values)
        EXPECT_EQ(IsWholeNumberValue(v.value), v.whole) << v.value;
    EXPECT_EQ(FieldTransferRefusal("Företagslogotyp", true),
              "Företagslogotyp kan endast infogas i dokument som innehåller tabeller.");
    EXPECT_EQ(FieldTransferRefusal("Företagslogotyp bakgrund", false), "");
    EXPECT_EQ(FieldTransferRefusal("Företagsnamn", true), "");
    EXPECT_EQ(FieldPlaceholder("Företagsnamn", false), "#Företagsnamn#");
    EXPECT_EQ(FieldPlaceholder("Omsättning", true), "#Omsättning.Belopp#");
}
